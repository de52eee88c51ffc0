// Short forms for the column declarations of the database definitions: every Text and Memo
// column accepts the empty string, no other column has the flag.
#pragma once
#include "core/wiek.h"
#include "platform/sql/database.h"

namespace tavrel::db::kol {

inline sql::Column Tekst(const char* nazwa, int rozmiar) {
    return {QString::fromUtf8(nazwa), sql::Typ::Text, rozmiar, true};
}
inline sql::Column Memo(const char* nazwa) { return {QString::fromUtf8(nazwa), sql::Typ::Memo, 0, true}; }
inline sql::Column Dlugi(const char* nazwa) { return {QString::fromUtf8(nazwa), sql::Typ::Long, 0, false}; }
inline sql::Column Calk(const char* nazwa) { return {QString::fromUtf8(nazwa), sql::Typ::Integer, 0, false}; }
inline sql::Column Poj(const char* nazwa) { return {QString::fromUtf8(nazwa), sql::Typ::Single, 0, false}; }
inline sql::Column Data(const char* nazwa) { return {QString::fromUtf8(nazwa), sql::Typ::Date, 0, false}; }
// The age's text beside a sample's Single Wiek (core/wiek.h).
inline sql::Column ZapisWieku() { return {KolumnaTekstuWieku, sql::Typ::Text, DlugoscTekstuWieku, true}; }

}  // namespace tavrel::db::kol

namespace tavrel::db::kol {

// POWIAT of a batch table, whose form the district code fixes when the table is made: a
// code beginning with "0" (the voivodeships 02 to 08) is kept as Text(4) with its leading
// zero, any other digit makes it an Integer. A code that does not begin with a digit
// cannot be compared with 0: Blad 13.
inline sql::Column Powiat(const QString& kodPiw) {
    if (kodPiw.isEmpty() || !kodPiw[0].isDigit())
        throw BladTypu();
    if (kodPiw[0] == QLatin1Char('0')) return Tekst("POWIAT", 4);
    return Calk("POWIAT");
}

}  // namespace tavrel::db::kol
