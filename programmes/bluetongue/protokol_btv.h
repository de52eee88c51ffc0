// The bluetongue sampling protocol: the batch, its herd seats and their samples staged into
// the protocol work tables of the working database (the copied batch's sample count that of
// the samples copied, the seat of the district officer, the voivodeship, the cover-letter
// reference), and the blank protocol of a chosen number of lines; both printed through
// ProtokolBTV.rpt, whose ordinal numbers and stamp follow the two printing flags.
#pragma once
#include "platform/desktop/okna/messages.h"
#include "platform/desktop/okna/odmowa.h"
#include "platform/report/report.h"

#include <QDate>
#include <QString>
#include <optional>

class QWidget;

namespace tavrel::bluetongue {

// What the protocol reads of the batch selected in the window.
struct PartiaProtokoluBtv {
    QString numer;          // LabPartia
    QString powiat;         // Powiat
    QString badanieNr;      // BadanieNr
    QString naUzdrowieniu;  // NaUzdrowieniu
    QDate dataPobr;         // DataPobr (may be invalid)
};

// "PROTOKÓŁ POBRANIA PRÓB DO BADAŃ W KIERUNKU CHOROBY NIEBIESKIEGO JĘZYKA", with
// ", STADO NA UZDROWIENIU" for a batch on recovery (exact "T"), else " (<sampling number>)".
QString TytulProtokoluBtv(const QString& naUzdrowieniu, const QString& badanieNr);
// The cover-letter reference: district/sampling number/year of sampling/BTV (a missing
// value an empty part).
QString NrPismaPrzewodniegoBtv(const PartiaProtokoluBtv& p);

// Writes what the printing flags print: the ordinal number of every staged sample (LpDruk,
// its NrStado) unless left out, and the stamp line (PieczatkaDruk) unless left out.
void UstawDrukLpIPieczatki(bool lp, bool pieczatka);

// Stages the protocol of batch `p` and returns the report to start; nullopt when a copying
// step failed (its box has been shown): no protocol from a partial copy. Other errors
// (Blad) go to the caller.
std::optional<report::Report> PrzygotujProtokolBtv(const PartiaProtokoluBtv& p, const QString& kodAktywny);

// What the blank protocol's frame holds.
struct PustyProtokolBtv {
    QString wiersze;    // TextIlw
    QString badanieNr;  // ComboBadanieNr
    QString lekarz;     // ComboLekarzProtokol
    bool drukujLp = false;
    bool drukujPieczatke = false;
    // The herd seat selected in the window, printed when asked (all empty otherwise).
    QString nrGospod, wlasciciel, miejscowosc, nrPosesja;
};
// The refusals of "&OK" in their order: the number of lines empty or no number (warnings,
// the focus to TextIlw), the sampling number empty or longer than one character
// ("INFORMACJA", the focus to ComboBadanieNr). Nothing when it may print.
std::optional<Odmowa> SprawdzPustyProtokolBtv(const PustyProtokolBtv& p);
// The blank protocol staged (batch 1, herd seat 1, the lines numbered from 1, the seat of the
// active district's officer when the office is known) and the report to start.
report::Report PrzygotujPustyProtokolBtv(const PustyProtokolBtv& p, const QString& kodAktywny);

}  // namespace tavrel::bluetongue
