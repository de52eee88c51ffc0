// Short forms for the column declarations of the database definitions: every Text and Memo
// column accepts the empty string, no other column has the flag.
#pragma once
#include "platform/database.h"

namespace tavrel::db::kol {

inline sql::Column Tekst(const char* nazwa, int rozmiar) {
    return {QString::fromUtf8(nazwa), sql::Typ::Text, rozmiar, true};
}
inline sql::Column Memo(const char* nazwa) { return {QString::fromUtf8(nazwa), sql::Typ::Memo, 0, true}; }
inline sql::Column Dlugi(const char* nazwa) { return {QString::fromUtf8(nazwa), sql::Typ::Long, 0, false}; }
inline sql::Column Calk(const char* nazwa) { return {QString::fromUtf8(nazwa), sql::Typ::Integer, 0, false}; }
inline sql::Column Poj(const char* nazwa) { return {QString::fromUtf8(nazwa), sql::Typ::Single, 0, false}; }
inline sql::Column Data(const char* nazwa) { return {QString::fromUtf8(nazwa), sql::Typ::Date, 0, false}; }

}  // namespace tavrel::db::kol
