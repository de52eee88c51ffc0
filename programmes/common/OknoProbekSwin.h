// The sample window of the classical and African swine fever programmes: the samples
// (Badanie rows) of the herd seat current in the batch window, in a grid sorted by a header
// click, and the sample frame in which one sample is entered or edited with its results and
// the circumstances of its taking. The save runs the programme's checks (probki_opisowe.h;
// two of them questions) and writes the sample with its numbers and bar code checked again
// under the write lock; a series of saves walks new samples (next numbers, copied ear tag
// and age, the next bar code) or the listed samples (a bar-code reader's read-and-save
// cycle). A programme's window is this class with a declaration (OpisOknaProbekSwin): its
// names, grid columns, whether it records the PCR result, the sample's identification
// number and the production type, its checks and its write.
//
// The window is made once and only hidden when closed, so its sort order, species and
// options last from one herd seat to the next.
#pragma once
#include "programmes/common/probki_opisowe.h"
#include "programmes/common/zrodlo_danych.h"

#include <QDialog>
#include <QPointer>
#include <functional>
#include <memory>

class QComboBox;
namespace Ui {
class OknoProbekSwin;
}

namespace tavrel::wspolne {

class OknoPartiiSwin;
class RamkiPodListami;
struct OpisOknaPartiiSwin;
struct OpisOknaProbekSwin;
struct OpcjeNastepnej;

// What a programme's sample window declares.
struct OpisOknaProbekSwin {
    QString nazwa;  // the window's name ("FormBadanieCSF")
    QString kod;    // the programme's title over the list ("CSF")
    QString tytul;  // the window's caption
    QList<ZrodloDanych::Kolumna> kolumny;
    // ComboPCR, TextNrIdentProbki and ComboUzytkowosc are the programme's (shown, loaded,
    // cleared, closed to an "OPERATOR" with the other results).
    bool pcr = false;
    QStringList uzytkowosci;  // ComboUzytkowosc's list
    std::function<std::optional<Odmowa>(const ProbkaOpisowa&, const KontekstProbkiOpisowej&, const Pytaj&)> sprawdz;
    std::function<WynikProbki(const ProbkaOpisowa&, const KontekstProbki&, std::optional<qint64>)> zapisz;
};

class OknoProbekSwin : public QDialog {
    Q_OBJECT
public:
    OknoProbekSwin(OpisOknaProbekSwin opis, QWidget* rodzic);
    ~OknoProbekSwin() override;

    // Fills the labels and the list for the batch window's current herd seat; nothing
    // happens when that window lists none. Answers whether it was prepared.
    bool przygotuj(OknoPartiiSwin& partie);

    void Klawisze(bool Funk, bool Funk1 = false);

private:
    void aktywacja();
    void plciGatunku();
    void sortuj(int kolumna);
    void powiazListe(const QString& kolejnosc);
    void uklad();
    void pokazOdmowe(const Odmowa& o);
    qint64 partiaG() const;
    qint64 partia() const;
    QList<QComboBox*> wyniki() const;
    ProbkaOpisowa probka() const;
    KontekstProbkiOpisowej kontekst() const;

    void dodaj();
    void popraw();
    void usun();
    void anuluj();
    void zapisz();
    void kolczykZNrGospod();
    void nastepnyKod();
    void zaznaczWszystkie(bool z);
    void nastepna(bool z);
    OpcjeNastepnej opcje() const;
    void nieBadaj(bool z);
    void wyczyscOkolicznosci();

    OpisOknaProbekSwin Opis;
    std::unique_ptr<Ui::OknoProbekSwin> ui;
    RamkiPodListami* ramki = nullptr;
    ZrodloDanych* DataBad;
    QPointer<OknoPartiiSwin> Partie;

    bool NowaProbka = false;
    QString StaryNrProbki, StaryNrStado, StaryKodKreskowy;
    QString Sortowanie;
};

}  // namespace tavrel::wspolne
