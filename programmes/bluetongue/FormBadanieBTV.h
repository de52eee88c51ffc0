// The bluetongue sample window: the samples (Badanie rows) of one herd seat of a
// bluetongue batch, in a grid sorted by a header click, and the sample frame in which one
// sample is entered or edited: the species' lists and proposals, the breed's colour in the
// voivodeship "12", the ear-tag verdict and the lookup of a new ear tag in earlier months,
// the age from the birth date. The save runs the checks of probki_btv.h and writes the
// sample with its bar code and numbers checked again under the write lock; with
// " Następna próbka" new samples follow one another (next numbers, optionally the species
// and the next bar code) and edits walk down the list (a bar-code reader's series).
// In the district "3012" an empty herd seat can be filled from an animal list worksheet.
//
// The window is made once and only hidden when closed, so its state (sort order, options)
// lasts from one herd seat to the next; every opening sets it up again (species, hints).
#pragma once
#include "platform/desktop/okna/ustawienie_otwarcia.h"

#include <QDialog>
#include <QString>
#include <functional>
#include <memory>

namespace Ui {
class FormBadanieBTV;
}
namespace tavrel {
struct Odmowa;
}  // namespace tavrel

namespace tavrel::wspolne {
class RamkiPodListami;
class ZrodloDanych;
struct PolaZwierzecia;
}  // namespace tavrel::wspolne

namespace tavrel::bluetongue {

struct ProbkaBTV;
struct KontekstProbkiBTV;

struct OtwarcieProbekBtv;  // what the batch window hands over (FormPartiaBTV.h)

class FormBadanieBTV : public QDialog {
    Q_OBJECT
public:
    explicit FormBadanieBTV(QWidget* rodzic = nullptr);
    ~FormBadanieBTV() override;

    static FormBadanieBTV* instancja();
    // Writes the header labels and the recovery mark the batch window gives, lists the herd
    // seat's samples by their numbers in the batch and asks the set-up of the next
    // activation.
    void przygotuj(const OtwarcieProbekBtv& o);
    // Prepares and shows the window modally.
    static void otworz(const OtwarcieProbekBtv& o);
    // The file chosen by "&Wczytaj" (tests answer it; empty: the dialog asks).
    static void UstawWyborPliku(std::function<QString()> wybor);

    void Klawisze(bool Funk, bool Funk1 = false);

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void aktywacja();
    void sortuj(int kolumna);
    void powiazListe(const QString& kolejnosc);
    void pokazOdmowe(const Odmowa& o);
    qint64 partiaG() const;
    qint64 partia() const;
    wspolne::PolaZwierzecia zwierze() const;
    ProbkaBTV probka() const;
    KontekstProbkiBTV kontekst() const;

    void dodaj();
    void popraw();
    void usun();
    void anuluj();
    void zapisz();
    void poZapisie(const ProbkaBTV& p);
    void wyborGatunku();
    void zmianaKolczyka();
    void sprawdzKolczyk();
    void kalendarz();
    void nastepna(bool z);
    void wczytaj();
    void fokus(const QString& pole);

    std::unique_ptr<Ui::FormBadanieBTV> ui;
    wspolne::RamkiPodListami* ramki = nullptr;
    wspolne::ZrodloDanych* DataBad;

    bool NowaProbka = false;
    QString PoprzNrStado, PoprzNrProbki, PoprzKodKreskowy, PoprzNrKolczyka;
    QString Sortowanie;
    UstawienieOtwarcia ustawienie_;
};

}  // namespace tavrel::bluetongue
