// The bills database of a year (R:\Dane\<yyyy>\Rachunek<district>PIW<yyyy>.mdb): one table
// per billing programme (Rachunek for serology and tuberculosis, RachunekAuj, RachunekBTV,
// RachunekSzczep, RachunekWsc, RachunekASF) and its open-or-create chain.
#pragma once
#include "db/maszyneria.h"

namespace tavrel::db {

// Table creators (the table is named `nazTab`; the columns are the creator's).
bool CreateTableFaktura(const QString& sciezka, const QString& nazTab);        // Rachunek, 90 columns
bool CreateTableFakturaAuj(const QString& sciezka, const QString& nazTab);     // RachunekAuj, 73
bool CreateTableFakturaBTV(const QString& sciezka, const QString& nazTab);     // RachunekBTV, 74
bool CreateTableFakturaSzczep(const QString& sciezka, const QString& nazTab);  // RachunekSzczep, 48
bool CreateTableFakturaAsf(const QString& sciezka, const QString& nazTab);     // RachunekASF, 73
bool CreateTableFakturaWsc(const QString& sciezka, const QString& nazTab);     // RachunekWsc, 44

// Creates the file with its six tables, silently; stops at the first table that fails.
// True when all six were made.
bool TworzBazeRachunek(const QString& sciezka);

// The bills chain. A missing file of the working year is created with its six tables,
// silently, and not opened (the callers open it). An existing file is opened into
// BazaRachunek and brought up to date: its columns are probed, and a missing bill table is
// created (one per call, the call then ends; the next call goes on). A file whose
// Rachunek.IlZuzLek1 is shorter than five characters, or that has no table Rachunek, is
// opened and left as it is.
//
// Returns false after a failure shown under "Tworzenie nowej bazy na rok <yyyy>" (the
// folder or the file cannot be made or opened, the file is damaged or locked): BazaRachunek
// then holds what it held, or the file when it could be opened. True otherwise.
bool ComRachunek(const Okres& okres = OkresRoboczy());

}  // namespace tavrel::db
