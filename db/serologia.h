// The serology month's database (R:\Dane\<yyyy>\Ser<district>PIW<yyyymm>.mdb): its
// twelve tables, the open-or-create chain that makes it the current programme database,
// and the removal of results whose sample is gone.
#pragma once
#include "db/tabele_sond.h"
#include "db/maszyneria.h"

namespace tavrel::db {

// Table creators (the table is named `nazTab`).
bool CreateTableBadanie(const QString& sciezka, const QString& nazTab);
bool CreateTablePartiaG(const QString& sciezka, const QString& nazTab);
bool CreateTablePartia(const QString& sciezka, const QString& nazTab, const QString& kodPiw);
bool CreateTableEBB(const QString& sciezka, const QString& nazTab);
bool CreateTableBr(const QString& sciezka, const QString& nazTab);  // "Br", "BrOK"
bool CreateTableIBRIPViNZKiPar(const QString& sciezka, const QString& nazTab);
bool CreateTableNosiQiZST(const QString& sciezka, const QString& nazTab);

// The tables of a serology month, in the order a new file gets them.
QList<Tworca> TabeleMiesiacaSer(const QString& kod);

// Creates the file with its twelve tables (Badanie, PartiaG, Partia, EBB, Br, BrOK, IBRIPV,
// NZK, Par, Nos, Q, ZST) and confirms it under "INFORMACJA"; stops at the first table that
// fails. True when all twelve were made.
bool TworzBaze(const QString& sciezka, const Okres& okres);

// The serology chain: makes the month's file of the district the current programme
// database BazaProgramu. A missing file is announced ("... Po kliknięciu OK, utworzę nową
// bazę!"), created and opened; an existing one is opened and brought up to date (the column
// of the age's text, db/zapis_wieku.h, then two width probes whose failure widens the result
// columns, then twenty-one column probes).
//
// Returns true when BazaProgramu is the month's file, complete. False after a failure the
// chain has shown under "Tworzenie nowej bazy!" (the file cannot be created or opened,
// is damaged or locked, a probe found a table missing), or after a creation that stopped
// half-way. When the file could not be opened, BazaProgramu is left as it was: the caller
// must not go on with it. A lost link to the server while a window tells it itself
// (UtrataDoOkna) shows nothing and ends the chain at once, false, the database noted there
// when it was made and when it stood open.
bool ComTworzBazy(const Okres& okres = OkresRoboczy());

// The serology chain of an entry that works on the district's month: with no district set
// (a new installation) `prosba` asks the clerk for it under "INFORMACJA", no month is
// offered or made, and the answer is false; otherwise ComTworzBazy.
bool ComTworzBazyPowiatu(const Okres& okres, const QString& prosba);

// Deletes from the result table `tabela` of BazaProgramu the rows whose sample (the row of
// Badanie with their herd seat and sample number) no longer exists. All or nothing; an
// error is shown under "Powiadom programistę!" and gives false.
bool UsunWynikiBezProbki(const QString& tabela);

}  // namespace tavrel::db
