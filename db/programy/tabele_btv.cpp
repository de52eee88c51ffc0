// Bluetongue month file: batches, herd seats and animal samples.
#include "db/programy/deklaracje.h"
#include "db/programy/tabele_programow.h"

namespace tavrel::db::programy {
using namespace dekl;

// BadanieNr is one character wide here but two in the Aujeszky batch, so a value copied between
// the two files may not fit.
sql::Table PartiaBTV(const QString& kodPiw) {
    return Tabela("Partia", partiaZwierzat(kodPiw, 30) + Kolumny{Tekst("BadanieNr", 1)} + wynikiPartii()
        + celIPobraniePartii());
}

sql::Table PartiaGBTV() {
    return Tabela("PartiaG", siedzibaPartii() + budynkiSiedziby() + Kolumny{Dlugi("Obserwowane"), Memo("Uwagi")});
}

// The columns are written out in full instead of starting from probkaZwierzecia(), so a change to
// that shared list does not reach this table. ZapisWieku() stands as one element and gives one
// column, between WiekTyp and Ciaza.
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
        ZapisWieku(),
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

// The tables in the order the file's create procedure makes them.
QList<sql::Table> UkladBTV(const QString& kodPiw) { return {BadanieBTV(), PartiaGBTV(), PartiaBTV(kodPiw)}; }

}  // namespace tavrel::db::programy
