// The ASF farm sample window: the samples (Badanie rows) of the farm current in the batch
// window, in a grid sorted by a header click, and the sample frame in which one sample is
// entered or edited. The save runs the checks of probki_asf14.h and writes the sample with
// its numbers and bar code checked again under the write lock; "&Dodaj" keeps to the
// farm's number of samples to take; a series of saves walks new samples (next numbers,
// copied ear tag and age, the next bar code) or the listed samples (a bar-code reader's
// read-and-save cycle).
//
// The window is made once and only hidden when closed, so its sort order and options last
// from one farm to the next.
#pragma once
#include <QDialog>
#include <QPointer>
#include <memory>

class QComboBox;
namespace Ui {
class FormBadanieASF14;
}
namespace tavrel::wspolne {
class RamkiPodListami;
struct OpcjeNastepnej;
class ZrodloDanych;
struct Odmowa;
struct KontekstProbki;
}  // namespace tavrel::wspolne

namespace tavrel::asf {

class FormPartiaASF14;
struct ProbkaAsf14;

class FormBadanieASF14 : public QDialog {
    Q_OBJECT
public:
    explicit FormBadanieASF14(QWidget* rodzic = nullptr);
    ~FormBadanieASF14() override;

    static FormBadanieASF14* instancja();
    // Fills the labels and the list for the batch window's current farm; nothing happens
    // when that window lists no farm. Answers whether it was prepared.
    bool przygotuj(FormPartiaASF14& partie);
    // Prepares and shows the window modally.
    static void otworz(FormPartiaASF14& partie);

    void Klawisze(bool Funk, bool Funk1 = false);

private:
    void pierwszaAktywacja();
    void plciGatunku();
    void sortuj(int kolumna);
    void powiazListe(const QString& kolejnosc);
    void uklad();
    void pokazOdmowe(const wspolne::Odmowa& o);
    qint64 partiaG() const;
    qint64 partia() const;
    ProbkaAsf14 probka() const;
    wspolne::KontekstProbki kontekst() const;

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
    void badanie(bool z, QWidget* check, QWidget* ramka, QComboBox* wynik);

    std::unique_ptr<Ui::FormBadanieASF14> ui;
    wspolne::RamkiPodListami* ramki = nullptr;
    wspolne::ZrodloDanych* DataBad;
    QPointer<FormPartiaASF14> Partie;

    bool NowaProbka = false;
    QString StaryNrProbki, StaryNrStado, StaryKodKreskowy;
    bool MoznaDodac = true;
    QString Sortowanie;
};

}  // namespace tavrel::asf
