/*
 * Builds the column lists of the tuberculin test tables: the animals, the batch, its herd seats
 * and the readings. Partia ties all four together, and NrProbki pairs a reading with its animal.
 * The print work tables take these lists over by column name, so a column renamed here must be
 * renamed in their filters too.
 */
#include "db/deklaracje.h"
#include "db/kolumna.h"

namespace tavrel::db {

using namespace kol;

QList<sql::Column> KolumnyBadanieGr() {
    return {Dlugi("Partia"),       Calk("NrProbki"),    Tekst("NrKolczyka", 14), Tekst("Gatunek", 20),
            Tekst("Rasa", 12),     Tekst("Plec", 8),    Tekst("Masc", 21),       Tekst("DataUr", 10),
            Poj("Wiek"),           Tekst("WiekTyp", 3), Tekst("Ciaza", 3),       Memo("Uwagi"),
            ZapisWieku()};
}

QList<sql::Column> KolumnyPartiaGr(const QString& kodPiw) {
    return {Dlugi("Partia"),        Tekst("IlProbek", 7),      Powiat(kodPiw),        Data("DataBadania"),
            Data("DataOdczytu"),    Tekst("NaUzdrowieniu", 1), Tekst("SeriaTestB", 15), Data("DataWaznTB"),
            Tekst("SeriaTestA", 15), Data("DataWaznTA"),       Tekst("Badaj", 1),      Memo("Uwagi"),
            Tekst("LECZNICA", 100), Tekst("LEKARZ", 100)};
}

// The print table PartiaG takes from here the columns whose names start with IlAmpulek, so a new
// one with that prefix appears there as well.
QList<sql::Column> KolumnyPartiaGGr() {
    return {Dlugi("PartiaG"),   Dlugi("Partia"),          Tekst("NrGospod", 13),  Tekst("Wlasciciel", 30),
            Tekst("MiejscowoscPobr", 30), Tekst("NrPosesja", 20), Tekst("MiejscowoscPobr1", 30),
            Tekst("NrPosesja1", 20), Poj("IlAmpulekB"),    Poj("IlAmpulekA"),     Poj("IlAmpulekBU"),
            Poj("IlAmpulekAU"),     Memo("Uwagi")};
}

QList<sql::Column> KolumnyBoviAvi(const QString& nazTab) {
    // The match is exact, letter case included: Klucz2 and Klucz3 give 13 columns, other names the
    // 7 of the single test.
    const bool porownawcze = nazTab == QLatin1String("Klucz2") || nazTab == QLatin1String("Klucz3");
    QList<sql::Column> k{Dlugi("Partia"), Calk("NrProbki"), Tekst("Obrzek", 40), Poj("PrzedIniekcjaB"),
                         Poj("PoIniekcjaB"), Poj("RoznicaB")};
    if (porownawcze)
        k << Poj("PrzedIniekcjaA") << Poj("PoIniekcjaA") << Poj("RoznicaA") << Poj("RoznicaBA") << Tekst("WynikB", 8)
          << Tekst("WynikA", 8);
    k << Tekst("Wynik", 8);
    return k;
}

}  // namespace tavrel::db
