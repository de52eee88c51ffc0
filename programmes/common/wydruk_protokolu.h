// The sampling protocols of a serology batch: the staging of the batch, its herd seats and
// the samples of one test from the month's database (BazaProgramu) into the work tables of
// the working database (BazaRobot), and the protocol of each of the nine tests (title,
// template, animal-identifier heading) printed from them.
#pragma once
#include "platform/report/report.h"

#include <QString>
#include <optional>

namespace tavrel::wspolne {

// Copies the rows of `tabela` whose `kolumnaKlucza` equals `klucz` (a number as text) into
// the work table of the same name. Per sample (`naProbke`: a result table, the key a herd
// seat's id) the rows go in order of NrProbki, each with the running number NrStado and
// the sample's details from Badanie. For the table Partia: the identifier heading
// NrKolczPaszp and the place of the district veterinary officer PIW (of the district
// `powiat`; an information box and a blank when it is missing). `klient`, when given, goes
// into Klient. An error is shown under "Drukowanie<tabela>" and ends the copy: false.
bool PrzedDrProtokolu(const QString& tabela, const QString& kolumnaKlucza, const QString& klucz, bool naProbke,
                      const QString& klient, const QString& naglowek, const QString& powiat);
// For each row of the result table `zrodlo` whose key column equals `klucz`, a row of the
// work table `cel` describing its sample (no result columns). Errors as PrzedDrProtokolu, under the
// source table's name.
bool PrzedDrInne(const QString& zrodlo, const QString& cel, const QString& kolumnaKlucza, const QString& klucz,
                 bool naProbke, const QString& klient);
// Counts per herd seat of the work PartiaG the rows of the work test table (examined) and
// of them positive ("dod"), negative ("uje") and doubtful ("wąt") by the first three
// characters of the trimmed result column; written into the herd seat's work row for the
// tables Br, EBB and BrOK. Errors as PrzedDrProtokolu.
bool LiczDodUjem(const QString& tabela, const QString& kolumnaWyniku);

// The nine tests of the print column, top to bottom.
enum class Test { BrOK, Par, IBRIPV, Q, Nos, ZSt, NZK, Br, EBB };
QList<Test> Testy();

struct OpisTestu {
    QString przycisk;       // objectName of its button
    QString podpis;         // the button's caption
    QString tabela;         // its result table in the month's database
    QString temat;          // the title's subject
    QString naglowek;       // the animal-identifier heading
    bool kolumnyDruku;      // Left2PIW, CzyLP, CzyPieczatka are written
};
OpisTestu Opis(Test t);
// The template (file name with ".rpt") by the voivodeship of the active district.
QString SzablonProtokolu(Test t, const QString& kodAktywny);
// "PROTOKÓŁ POBRANIA PRÓB W KIERUNKU <subject>[, STADO NA UZDROWIENIU]" (exact "T").
QString TytulProtokolu(Test t, const QString& naUzdrowieniu);

// Empties the work tables and stages the batch, its herd seats and the test's samples,
// with the counts of the cattle brucellosis protocol. Returns the report to start, or
// nullopt when a staging step failed (its error has been shown): no protocol is printed
// from a partial staging. Errors outside the staging steps (Blad) go to the caller.
struct Partia {
    QString numer;          // LabPartia
    QString powiat;         // the batch's district
    QString naUzdrowieniu;  // its NaUzdrowieniu
};
std::optional<report::Report> PrzygotujProtokol(Test t, const Partia& partia, const QString& kodAktywny);

// The staging of a pig batch's protocol (Aujeszky, classical swine fever): the work tables
// emptied, then the batch, its herd seats and each herd seat's samples copied; the copied
// batch's sample count made that of the samples copied, and the voivodeship of
// `kodAktywny`, the cover-letter reference `nrPisma` and the printing flags written into
// it. False when a copying step failed (its box has been shown): no protocol from a
// partial copy. Other errors (Blad) go to the caller.
bool PrzygotujPartieSwin(const QString& numer, const QString& powiat, const QString& kodAktywny, const QString& nrPisma);

}  // namespace tavrel::wspolne
