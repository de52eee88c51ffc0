// Bluetongue month file: batches, herd seats and animal samples.
#include "db/programy/deklaracje.h"

namespace tavrel::db::programy {
using namespace dekl;

sql::Table PartiaBTV(const QString& kodPiw) {
    return Tabela("Partia", {
        Dlugi("Partia"),
        Tekst("IlProbek", 7),
        Tekst("Oznaczenie", 50),
        KolumnaPowiat(kodPiw),
        Tekst("LECZNICA", 100),
        Tekst("LEKARZ", 100),
        Tekst("KODKRAJ", 2),
        Data("DataPobr"),
        Data("DataDoLab"),
        Data("DataRozpBad"),
        Data("DataZakBad"),
        Tekst("NazTkanka", 30),
        Tekst("NaUzdrowieniu", 1),
        Tekst("BadanieNr", 1),
        Tekst("Wyniki", 1),
        Data("DataWyniki"),
        Tekst("CelBadania", 100),
        Tekst("ProbkePobrano", 100),
        Memo("Uwagi"),
    });
}

sql::Table PartiaGBTV() {
    return Tabela("PartiaG", {
        Dlugi("PartiaG"),
        Dlugi("Partia"),
        Tekst("NrGospod", 13),
        Tekst("Wlasciciel", 30),
        Tekst("MiejscowoscPobr", 30),
        Tekst("NrPosesja", 20),
        Tekst("MiejscowoscPobr1", 30),
        Tekst("NrPosesja1", 20),
        Dlugi("Ogolem"),
        Calk("Budynkow"),
        Tekst("BudynekNr", 10),
        Dlugi("WBudynku"),
        Dlugi("Obserwowane"),
        Memo("Uwagi"),
    });
}

sql::Table BadanieBTV() {
    return Tabela("Badanie", {
        Dlugi("PartiaG"),
        Calk("NrStado"),
        Calk("NrProbki"),
        Tekst("KodKreskowy", 20),
        Tekst("NrKolczyka", 17),
        Tekst("Gatunek", 20),
        Tekst("Rasa", 12),
        Tekst("Plec", 10),
        Tekst("Masc", 21),
        Tekst("DataUr", 10),
        Poj("Wiek"),
        Tekst("WiekTyp", 3),
        Tekst("Ciaza", 3),
        Tekst("PozaPlanem", 1),
        Tekst("NieBadaj", 1),
        Tekst("Elisa", 8),
        Tekst("Wynik", 8),
        Tekst("RTPCR", 8),
        Data("DataLikwidacji"),
        Memo("Uwagi"),
    });
}

}  // namespace tavrel::db::programy
