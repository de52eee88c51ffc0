// The tuberculosis month's database (R:\Dane\<yyyy>\G<district>PIW<yyyymm>.mdb): its six
// tables, the open-or-create chain, the probe that recognises a file of the older layout
// and the conversion of such files, the cleaning of the readings, and the programme entry.
#pragma once
#include "db/maszyneria.h"

namespace tavrel::db {

// Table creators (the table is named `nazTab`).
bool CreateTableBadanieGr(const QString& sciezka, const QString& nazTab);
bool CreateTablePartiaGr(const QString& sciezka, const QString& nazTab, const QString& kodPiw);
bool CreateTablePartiaGGr(const QString& sciezka, const QString& nazTab);
bool CreateTableBoviAvi(const QString& sciezka, const QString& nazTab);  // Klucz1, Klucz2, Klucz3

}  // namespace tavrel::db
