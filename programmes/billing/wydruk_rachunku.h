// The printing of a settlement window's bill frame: the frame copied into the work table
// Rachunek of the working database (one row, the bill being printed) with the issuer's
// lines from the remembered settings, and the template it prints with. Five settlement
// windows print the same table and templates; they differ only in the wording below.
#pragma once
#include "platform/sql/database.h"
#include "programmes/billing/ramka_rachunku.h"

#include <QString>
#include <functional>

namespace tavrel::rozliczenia {

// What a settlement window writes of its own into the printed bill.
struct OpisWydruku {
    QString badanieGatunek;  // "Badanie bydła", "Badanie świń" ...
    // BadanieNa from the kind of bill and the two task numbers (whole numbers, a blank as 0).
    std::function<QString(const QString& rodzaj, qint64 liczbaZ1, qint64 liczbaZ2)> badanieNa;
    bool zadanieDrugie = true;  // SymbolZ2 and LiczbaZ2 printed
};
// The wording of the serology and tuberculosis bills: "Badanie na gruźlicę" for "L1";
// for "L2L3" "Badanie na białaczkę" when only the second task has a number above 0, else
// "Badanie na brucelozę"; nothing for the other kinds.
const OpisWydruku& OpisWydrukuSGr();

// "RachunekL123Miejs" for a bill of a locality ("MiejsL1", "MiejsL2L3"), else "RachunekL123".
QString SzablonRachunku(const QString& rodzaj);

// Empties a print work table of the working database. A table that still holds rows
// afterwards (another copy of the program holds the database) shows "Przygotowanie danych
// do wydruku nie powiodło się. ..." and gives false.
bool OproznijTabeleWydruku(const sql::Database& robot, const QString& tabela);

// Empties the work table and fills its one row from the frame (the kind of bill in the
// frame's RodzajRachunku). A table still holding a row after the emptying shows
// "Przygotowanie danych do wydruku nie powiodło się. ..." and gives false (nothing to
// print). A task number that is not a whole number where the wording needs it, and
// database errors, raise Blad.
bool PrzygotujWydrukRachunku(const sql::Database& robot, const sql::Database& stale, const RamkaRachunku& r,
                             const OpisWydruku& opis);

}  // namespace tavrel::rozliczenia
