// The avian influenza sample window: the samples (Badanie rows) of the farm current in the
// batch window, in a grid sorted by a header click, and the sample frame in which one
// sample is entered or edited. The save runs the checks of probki_aiv.h and writes the
// sample with its numbers and bar code checked again under the write lock; a farm takes
// any number of samples; a series of saves walks new samples (next numbers, copied ear tag
// and age, the next bar code) or the listed samples (a bar-code reader's read-and-save
// cycle). The shared behaviour of the farm programmes' sample windows is the kit's
// (programmes/common/okno_probek.h).
//
// The window is made once and only hidden when closed, so its sort order and options last
// from one farm to the next; it sets itself up at every opening, whichever way it is
// opened.
#pragma once
#include <QDialog>
#include <QPointer>
#include <memory>

namespace Ui {
class FormBadanieAIV;
}
namespace tavrel::wspolne {
class RamkiPodListami;
struct OpcjeNastepnej;
class ZrodloDanych;
struct Odmowa;
struct KontekstProbki;
}  // namespace tavrel::wspolne

namespace tavrel::aiv {

class FormPartiaAIV;
struct ProbkaAiv;

class FormBadanieAIV : public QDialog {
    Q_OBJECT
public:
    explicit FormBadanieAIV(QWidget* rodzic = nullptr);
    ~FormBadanieAIV() override;

    static FormBadanieAIV* instancja();
    // Fills the labels and the list for the batch window's current farm; nothing happens
    // when that window lists no farm. Answers whether it was prepared.
    bool przygotuj(FormPartiaAIV& partie);
    // Prepares and shows the window modally.
    static void otworz(FormPartiaAIV& partie);

    void Klawisze(bool Funk, bool Funk1 = false);

private:
    void pierwszaAktywacja();
    void sortuj(int kolumna);
    void powiazListe(const QString& kolejnosc);
    void pokazOdmowe(const wspolne::Odmowa& o);
    qint64 partiaG() const;
    qint64 partia() const;
    ProbkaAiv probka() const;
    wspolne::KontekstProbki kontekst() const;
    wspolne::OpcjeNastepnej opcje() const;

    void dodaj();
    void popraw();
    void anuluj();
    void zapisz();
    void kolczykZNrGospod();
    void nieBadaj(bool z);
    void badaniePCR(bool z);

    std::unique_ptr<Ui::FormBadanieAIV> ui;
    wspolne::RamkiPodListami* ramki = nullptr;
    wspolne::ZrodloDanych* DataBad;
    QPointer<FormPartiaAIV> Partie;

    bool NowaProbka = false;
    QString StaryNrProbki, StaryNrStado, StaryKodKreskowy;
    QString SortowanieProbek;
};

}  // namespace tavrel::aiv
