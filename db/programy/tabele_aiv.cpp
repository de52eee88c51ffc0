// Avian influenza month file: batches, holdings and samples (PCR results only).
#include "db/programy/deklaracje.h"

namespace tavrel::db::programy {
using namespace dekl;

sql::Table PartiaAIV(const QString& kodPiw) {
    return {QStringLiteral("Partia"), kolumnyPartiiFermowej(kodPiw, 40, {Tekst("NrProbkiPIW", 50)})};
}

sql::Table PartiaGAIV() {
    return Tabela("PartiaG", {
        Dlugi("PartiaG"),
        Dlugi("Partia"),
        Tekst("NrGospod", 13),
        Tekst("Wlasciciel", 30),
        Tekst("MiejscowoscPobr", 30),
        Tekst("NrPosesja", 20),
        Tekst("MiejscowoscPobr1", 30),
        Tekst("NrPosesja1", 20),
        Tekst("Gmina", 50),
        Tekst("GPSszerokosc", 20),
        Tekst("GPSdlugosc", 20),
        Tekst("CelBadania", 100),
        Tekst("Rodzaj", 30),
        Tekst("Uzytkowosc", 50),
        Tekst("Status", 100),
        Dlugi("Ogolem"),
        Calk("Budynkow"),
        Tekst("BudynekNr", 10),
        Dlugi("WBudynku"),
        Calk("DoPobrania"),
        Tekst("Obecnosc", 3),
        Tekst("ObszarOdOgniskaTN", 3),
        Tekst("ObszarOdOgniska", 50),
        Tekst("ZalacznikDoWzoru", 3),
        Data("DataZaladunku"),
        Tekst("GodzZaladunku", 5),
        Memo("Uwagi"),
    });
}

sql::Table BadanieAIV() {
    return Tabela("Badanie", {
        Dlugi("PartiaG"),
        Calk("NrStado"),
        Calk("NrProbki"),
        Tekst("NrIdentProbki", 20),
        Tekst("KodKreskowy", 20),
        Tekst("NrKolczyka", 17),
        Tekst("NrIndywidualny", 17),
        Tekst("Gatunek", 20),
        Tekst("Plec", 10),
        Poj("Wiek"),
        Tekst("WiekTyp", 3),
        Tekst("NieBadaj", 1),
        Tekst("BadajPCR", 1),
        Tekst("PCR", 8),
        Tekst("Wywiad", 255),
        Memo("Uwagi"),
    });
}

}  // namespace tavrel::db::programy
