// The sample window of the classical and African swine fever programmes: the kit's sample
// window (BazaOknaProbek.h) over the herd seat current in the batch window, whose frame
// holds the sample's results and the circumstances of its taking. The save runs the
// programme's checks (probki_opisowe.h; two of them questions) and writes the sample with
// its numbers and bar code checked again under the write lock. A programme's window is
// this class with a declaration (OpisOknaProbekSwin): its
// names, grid columns, whether it records the PCR result, the sample's identification
// number and the production type, its checks and its write.
//
// The window is made once and only hidden when closed, so its sort order, species and
// options last from one herd seat to the next.
#pragma once
#include "programmes/common/BazaOknaProbek.h"
#include "programmes/common/pigs/probki_opisowe.h"
#include "programmes/common/zrodlo_danych.h"

#include <QPointer>
#include <functional>
#include <memory>

class QComboBox;
namespace Ui {
class OknoProbekSwin;
}

namespace tavrel::wspolne {

class OknoPartiiSwin;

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

class OknoProbekSwin : public BazaOknaProbek {
    Q_OBJECT
public:
    OknoProbekSwin(OpisOknaProbekSwin opis, QWidget* rodzic);
    ~OknoProbekSwin() override;

    // Fills the labels and the list for the batch window's current herd seat; nothing
    // happens when that window lists none. Answers whether it was prepared.
    bool przygotuj(OknoPartiiSwin& partie);

private:
    void kazdaAktywacja() override;
    void otwarcie() override;
    void wyczyscWlasne(bool seria) override;
    void wczytaj() override;
    WynikProbki zapiszProbke() override;
    ProbkaOpisowa probka() const;
    KontekstProbkiOpisowej kontekst() const;

    OpisOknaProbekSwin OpisSwin;
    std::unique_ptr<Ui::OknoProbekSwin> ui;
    QPointer<OknoPartiiSwin> Partie;
};

}  // namespace tavrel::wspolne
