// The classical swine fever sample window: the samples (Badanie rows) of the herd seat
// current in the batch window, in a grid sorted by a header click, and the sample frame in
// which one sample is entered or edited with its results and the circumstances of its
// taking. The save runs the checks of probki_csf.h (two of them questions) and writes the
// sample with its numbers and bar code checked again under the write lock; a series of
// saves walks new samples (next numbers, copied ear tag and age, the next bar code) or the
// listed samples (a bar-code reader's read-and-save cycle).
//
// The window is made once and only hidden when closed, so its sort order, species and
// options last from one herd seat to the next.
#pragma once
#include <QDialog>
#include <QPointer>
#include <memory>

class QComboBox;
namespace Ui {
class FormBadanieCSF;
}
namespace tavrel::wspolne {
class RamkiPodListami;
struct OpcjeNastepnej;
class ZrodloDanych;
struct Odmowa;
}  // namespace tavrel::wspolne

namespace tavrel::csf {

class FormPartiaCSF;
struct ProbkaCsf;
struct KontekstProbkiCsf;

class FormBadanieCSF : public QDialog {
    Q_OBJECT
public:
    explicit FormBadanieCSF(QWidget* rodzic = nullptr);
    ~FormBadanieCSF() override;

    static FormBadanieCSF* instancja();
    // Fills the labels and the list for the batch window's current herd seat; nothing
    // happens when that window lists none. Answers whether it was prepared.
    bool przygotuj(FormPartiaCSF& partie);
    // Prepares and shows the window modally.
    static void otworz(FormPartiaCSF& partie);

    void Klawisze(bool Funk, bool Funk1 = false);

private:
    void aktywacja();
    void plciGatunku();
    void sortuj(int kolumna);
    void powiazListe(const QString& kolejnosc);
    void uklad();
    void pokazOdmowe(const wspolne::Odmowa& o);
    qint64 partiaG() const;
    qint64 partia() const;
    ProbkaCsf probka() const;
    KontekstProbkiCsf kontekst() const;

    void dodaj();
    void popraw();
    void usun();
    void anuluj();
    void zapisz();
    void kolczykZNrGospod();
    void nastepnyKod();
    void zaznaczWszystkie(bool z);
    void nastepna(bool z);
    wspolne::OpcjeNastepnej opcje() const;
    void nieBadaj(bool z);
    void wyczyscOkolicznosci();

    std::unique_ptr<Ui::FormBadanieCSF> ui;
    wspolne::RamkiPodListami* ramki = nullptr;
    wspolne::ZrodloDanych* DataBad;
    QPointer<FormPartiaCSF> Partie;

    bool NowaProbka = false;
    QString StaryNrProbki, StaryNrStado, StaryKodKreskowy;
    QString Sortowanie;
};

}  // namespace tavrel::csf
