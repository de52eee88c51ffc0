/*
 * Declares two tables as function-local statics: each is built on the first call and returned by
 * reference, so every caller shares one constant object that lasts until the program ends.
 */
#include "db/tabele_slowniki.h"

#include "db/kolumna.h"

namespace tavrel::db {

using namespace kol;

const sql::Table& TabelaRasa() {
    static const sql::Table t{QStringLiteral("RASA"), {Dlugi("IDGatunek"), Tekst("KodRasa", 4), Tekst("NazRasa", 50)}};
    return t;
}

const sql::Table& TabelaSerWynik() {
    static const sql::Table t{QStringLiteral("SerWynik"),
                              {Tekst("UwagiPartia", 255), Tekst("UwagiBadanie", 255), Dlugi("Partia"), Dlugi("W2"),
                               Tekst("W1", 50), Data("DataRozpBad"), Dlugi("PIW"), Tekst("NazPIW", 255)}};
    return t;
}

}  // namespace tavrel::db
