// The print copies of a batch in the working database (Robot.mdb), through which every
// sampling protocol and result sheet is printed: the batch (Partia; a tuberculin test batch
// PartiaGr), its herd seats (PartiaG, shared by serology and tuberculosis), the samples
// (Badanie), the result rows of the leukosis and brucellosis protocols (EBB, Br), the
// tuberculin readings with each animal's identity (BadanieGr) and the batch of an
// examination card and the single-sample protocol (Probka) and the outbreak report
// (RaportPLW). They hold the columns of the month tables of the same names,
// what the printouts add (sample details, headings, counts, the report header) and the
// pig-herd columns of the Aujeszky protocol. Beside them, the staging of a protocol that belongs to no batch: one batch
// numbered 1 with one herd seat and a chosen number of empty sample rows.
#pragma once
#include "platform/sql/database.h"

#include <QList>
#include <optional>
#include <QString>
#include <QStringList>

namespace tavrel::db {

// The print work tables as this program declares them, one declaration per table.
const QList<sql::Table>& tabeleRoboczeProtokolu();

// Makes the working database ready for a printout: each work table that is missing is
// created, a table that an older installation holds without some of the columns gets
// them, one holding a column of another kind is made anew (empty), and one holding a text
// column narrower than declared is made anew with its rows. Errors (Blad) go to the
// caller.
void UtworzTabeleRobocze(const sql::Database& robot);

// The protocol that a blank print fills: its sample rows go into EBB or Br (linked to the
// herd seat by their Partia) or, for the Aujeszky and bluetongue protocols, into Badanie (by
// PartiaG).
enum class KierunekProtokolu { EBB, Br, Auj, BTV };

// The herd seat printed at the head of a blank protocol: all empty for a protocol filled
// in by hand, or a herd seat taken from the plan.
struct SiedzibaProtokolu {
    QString nrGospod, wlasciciel, miejscowoscPobr, nrPosesja, wgAgencji;
};

struct PustyProtokol {
    KierunekProtokolu kierunek = KierunekProtokolu::EBB;
    QString left2Piw;    // the voivodeship code (first two characters of the district)
    QString lekarz;      // the sampling vet as chosen
    bool drukujLp = false;         // CzyLP "" (printed) or "N"
    bool drukujPieczatke = false;  // CzyPieczatka "" or "N"
    QString badanieNr;   // Aujeszky, bluetongue: the sampling number; written only when not empty
    std::optional<QString> piw;  // the seat of the district officer, written when given
    SiedzibaProtokolu siedziba;
    int wiersze = 0;     // empty sample rows numbered 1..n; none when n <= 0
};

// Writes the blank protocol into the work tables of `robot` as one transaction: the
// direction's tables are emptied (Partia, PartiaG, Badanie and, for EBB and Br, the result
// table), then one batch row (Partia 1), one herd-seat row (Partia 1, PartiaG 1; the second
// address "...   " to fill in by hand; the Aujeszky herd counts left without a value) and
// `wiersze` sample rows (NrStado 1..n, no NrProbki). The tables are created or widened
// first. Errors (Blad) go to the caller; nothing is left half-written.
void PrzygotujPustyProtokol(const sql::Database& robot, const PustyProtokol& p);
// The sample table of a direction ("EBB", "Br", "Badanie") and the template that prints it.
QString TabelaProbekProtokolu(KierunekProtokolu k);
QString SzablonPustegoProtokolu(KierunekProtokolu k);

}  // namespace tavrel::db
