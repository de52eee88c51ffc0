/*
 * Builds the column lists of the serology tables: samples, herd seats, the batch and the result
 * tables. Each call returns a fresh list and touches no database, so the creators and upgrades
 * that take these lists decide when a table is made. The rows join by number: a sample carries the
 * PartiaG of its herd seat, the seat carries the Partia of its batch, and result rows carry Partia
 * and NrProbki without PartiaG.
 */
#include "db/deklaracje.h"
#include "db/kolumna.h"

namespace tavrel::db {

using namespace kol;

// The age stands as a number (Wiek) with its kind (WiekTyp), and its text comes last, where
// DodajZapisWieku also appends it to files that lack it.
QList<sql::Column> KolumnyBadanieSer() {
    return {Dlugi("PartiaG"),        Calk("NrStado"),          Calk("NrProbki"),        Tekst("KodKreskowy", 20),
            Tekst("NrKolczyka", 14), Tekst("Gatunek", 20),     Tekst("Rasa", 12),       Tekst("Plec", 8),
            Tekst("Masc", 21),       Tekst("DataUr", 10),      Poj("Wiek"),             Tekst("WiekTyp", 3),
            Tekst("Ciaza", 3),       Tekst("NieBadaj", 1),     Memo("Uwagi"),           Tekst("BadajEBB", 1),
            Tekst("BadajBr", 1),     Tekst("BadajNZK", 1),     Tekst("BadajZSt", 1),    Tekst("BadajNos", 1),
            Tekst("BadajQ", 1),      Tekst("BadajIBRIPV", 1),  Tekst("BadajPar", 1),    Tekst("BadajBrOK", 1),
            ZapisWieku()};
}

QList<sql::Column> KolumnyPartiaGSer() {
    return {Dlugi("PartiaG"),         Dlugi("Partia"),         Tekst("NrGospod", 13),   Tekst("Wlasciciel", 30),
            Tekst("MiejscowoscPobr", 30), Tekst("NrPosesja", 20), Tekst("MiejscowoscPobr1", 30),
            Tekst("NrPosesja1", 20),  Memo("Uwagi"),           Tekst("Status", 100)};
}

// Only the Powiat column depends on kodPiw; the rest of the layout is the same for every district.
QList<sql::Column> KolumnyPartiaSer(const QString& kodPiw) {
    return {Dlugi("Partia"),          Tekst("IlProbek", 7),     Tekst("Oznaczenie", 50),  Powiat(kodPiw),
            Tekst("LECZNICA", 100),   Tekst("LEKARZ", 100),     Tekst("KODKRAJ", 2),      Data("DataPobr"),
            Data("DataDoLab"),        Data("DataRozpBad"),      Data("DataZakBad"),       Tekst("NazTkanka", 30),
            Tekst("NaUzdrowieniu", 1), Tekst("PoPoronieniu", 1), Tekst("Wyjasniajace", 1), Tekst("Wyniki", 1),
            Data("DataWyniki"),       Tekst("CelBadania", 100), Tekst("ProbkePobrano", 100), Tekst("Plik1", 255),
            Tekst("Plik2", 255),      Memo("Uwagi"),            Tekst("Czystopis", 1)};
}

QList<sql::Column> KolumnyEBB() {
    return {Dlugi("Partia"), Calk("NrProbki"), Tekst("Elisa", 8), Tekst("ID", 8), Tekst("WynikOgolny", 8)};
}

QList<sql::Column> KolumnyBr(const QString& nazTab) {
    QList<sql::Column> k{Dlugi("Partia"), Calk("NrProbki"), Tekst("OKAP", 8)};
    // The name is compared with case, so exactly "Br" gets these three columns, nine in all;
    // another name gets six. They go in before OWDmiano, which keeps the shared columns in one
    // order.
    if (nazTab == QLatin1String("Br")) k << Tekst("OAmiano", 8) << Tekst("OAIU", 5) << Tekst("Elisa", 8);
    k << Tekst("OWDmiano", 8) << Tekst("OWDmjpwd", 5) << Tekst("WynikOgolny", 8);
    return k;
}

QList<sql::Column> KolumnyIBRIPViNZKiPar() { return {Dlugi("Partia"), Calk("NrProbki"), Tekst("Wynik", 8)}; }

// Holds both OWDmiano and Wynik; for Nos, Q and ZSt, KolWynik names OWDmiano as the result column.
QList<sql::Column> KolumnyNosiQiZST() {
    return {Dlugi("Partia"), Calk("NrProbki"), Tekst("OWDmiano", 8), Tekst("Wynik", 8)};
}

}  // namespace tavrel::db
