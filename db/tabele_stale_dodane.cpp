/*
 * Declares the columns of two tables of the constants database, built anew on each call.
 */
#include "db/deklaracje.h"
#include "db/kolumna.h"

namespace tavrel::db {

using namespace kol;

// The widths equal those of the herd-seat columns in KolumnyPartiaGSer, so an owner or address
// fits both tables without being cut.
QList<sql::Column> KolumnyGospodarstwo() {
    return {Tekst("NRGOSPOD", 13),        Tekst("Wlasciciel", 30), Tekst("MiejscowoscPobr", 30),
            Tekst("NrPosesja", 20),       Tekst("MiejscowoscPobr1", 30), Tekst("NrPosesja1", 20)};
}

QList<sql::Column> KolumnyRachunekStale() {
    return {Tekst("Miejscowosc", 30), Tekst("Dla", 20),        Tekst("W", 40),          Tekst("UwagiSamochod", 6),
            Poj("DojazdStawka"),      Tekst("NazZuzLek1", 30), Tekst("NazZuzLek2", 30), Tekst("NazZuzLek3", 30),
            Dlugi("NrRachunku"),      Tekst("Silnik", 20)};
}

}  // namespace tavrel::db
