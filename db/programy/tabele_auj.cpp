// Aujeszky month file: batches, herd seats (with the sampled building) and pig samples.
#include "db/programy/deklaracje.h"

namespace tavrel::db::programy {
using namespace dekl;

sql::Table PartiaAuj(const QString& kodPiw) {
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
        Tekst("BadanieNr", 2),
        Tekst("BadanieNrX", 2),
        Tekst("Platne", 1),
        Tekst("Wyniki", 1),
        Data("DataWyniki"),
        Tekst("CelBadania", 100),
        Tekst("ProbkePobrano", 100),
        Memo("Uwagi"),
    });
}

sql::Table PartiaGAuj() {
    return Tabela("PartiaG", {
        Dlugi("PartiaG"),
        Dlugi("Partia"),
        Tekst("NrGospod", 13),
        Tekst("Wlasciciel", 30),
        Tekst("MiejscowoscPobr", 30),
        Tekst("NrPosesja", 20),
        Tekst("MiejscowoscPobr1", 30),
        Tekst("NrPosesja1", 20),
        Tekst("Wolne", 1),
        Tekst("Rodzaj", 30),
        Dlugi("Ogolem"),
        Calk("Budynkow"),
        Tekst("BudynekNr", 10),
        Dlugi("WBudynku"),
        Dlugi("LochKnur"),
        Dlugi("Tucznikow"),
        Dlugi("Loch"),
        Dlugi("Knurow"),
        Dlugi("Prosiat"),
        Dlugi("Warchlakow"),
        Tekst("Status", 100),
        Tekst("StatusPowod", 100),
        Memo("Uwagi"),
        Tekst("Powtorne", 1),
        Tekst("Szczepienie", 15),
        Tekst("Gmina", 50),
    });
}

sql::Table BadanieAuj() {
    return Tabela("Badanie", {
        Dlugi("PartiaG"),
        Calk("NrStado"),
        Calk("NrProbki"),
        Tekst("KodKreskowy", 20),
        Tekst("NrKolczyka", 17),
        Tekst("NrIndywidualny", 17),
        Tekst("Gatunek", 20),
        Tekst("Plec", 10),
        Poj("Wiek"),
        Tekst("WiekTyp", 3),
        Tekst("NieBadaj", 1),
        Tekst("Elisa", 8),
        Tekst("Wynik", 8),
        Tekst("ObjawyChorobowe", 30),
        Memo("Uwagi"),
    });
}

}  // namespace tavrel::db::programy
