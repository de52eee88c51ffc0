// What the column probe (SprBrakKol, kolumny.h) brings into a file of an older version
// besides a column: the tables later versions introduced (Gospodarstwo and Rachunek of the
// constants database, with the bill defaults' row, and the tuberculosis herd-seat table) and
// the result column each disease gets (KolWynik). They stand here, apart from the databases
// they belong to, because those databases' own upgrades run the probe.
#pragma once
#include "platform/sql/database.h"

#include <QString>

namespace tavrel::db {

// The two tables older installations lack (their creators, as every table creator).
bool CreateTableGospodarstwo(const QString& sciezka, const QString& nazTab);
bool CreateTableRachunek(const QString& sciezka, const QString& nazTab);
// The default row of the bill defaults: the first row of Rachunek (added when the table is
// empty) gets the installation's town and place of issue and the travel rate 0.8358.
void DomyslnyWierszRachunku(const sql::Database& baza);

// The tuberculosis herd-seat table (the table is named `nazTab`).
bool CreateTablePartiaGGr(const QString& sciezka, const QString& nazTab);

// The result column of a serology test table: "WynikOgolny" for EBB, Br and BrOK,
// "Wynik" for IBRIPV, NZK and Par, "OWDmiano" for Nos, Q and ZSt, "brak" for any other
// name (compared exactly).
QString KolWynik(const QString& tabela);

}  // namespace tavrel::db
