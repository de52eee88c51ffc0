// The column groups that several programmes' tables hold alike (see deklaracje.h).
#include "db/programy/deklaracje.h"
#include "db/programy/tabele_programow.h"

namespace tavrel::db::programy {
using namespace dekl;

// Column order here is the order in the created table, and partiaZwierzat puts this group in front
// of its own columns. A column added here reaches new files through the layout; a file already
// made needs an upgrade step for it.
Kolumny dekl::naglowekPartii(const QString& kodPiw) {
    return {
        Dlugi("Partia"),
        Tekst("IlProbek", 7),
        Tekst("Oznaczenie", 50),
        KolumnaPowiat(kodPiw),
        Tekst("LECZNICA", 100),
        Tekst("LEKARZ", 100),
        Tekst("KODKRAJ", 2),
        Data("DataPobr"),
        Data("DataDoLab"),
    };
}

Kolumny dekl::datyBadania() { return {Data("DataRozpBad"), Data("DataZakBad")}; }

// Nine header columns, two dates and these two make thirteen. The last pair is spelled
// Kolumny{...} because a bare braced list cannot be an operand of +.
Kolumny dekl::partiaZwierzat(const QString& kodPiw, int rozmiarTkanki) {
    return naglowekPartii(kodPiw) + datyBadania() +
           Kolumny{Tekst("NazTkanka", rozmiarTkanki), Tekst("NaUzdrowieniu", 1)};
}

Kolumny dekl::wynikiPartii() { return {Tekst("Wyniki", 1), Data("DataWyniki")}; }

Kolumny dekl::celIPobraniePartii() {
    return {Tekst("CelBadania", 100), Tekst("ProbkePobrano", 100), Memo("Uwagi")};
}

Kolumny dekl::gospodarstwoPobrania() {
    return {
        Tekst("NrGospod", 13),
        Tekst("Wlasciciel", 30),
        Tekst("MiejscowoscPobr", 30),
        Tekst("NrPosesja", 20),
        Tekst("MiejscowoscPobr1", 30),
        Tekst("NrPosesja1", 20),
    };
}

Kolumny dekl::siedzibaPartii() {
    return Kolumny{Dlugi("PartiaG"), Dlugi("Partia")} + gospodarstwoPobrania();
}

// aktualizacjaAuj adds PartiaG columns of these same four names, so a change of type or width has
// to be made in both places.
Kolumny dekl::budynkiSiedziby() {
    return {Dlugi("Ogolem"), Calk("Budynkow"), Tekst("BudynekNr", 10), Dlugi("WBudynku")};
}

Kolumny dekl::swinieSiedziby() {
    return {Dlugi("Tucznikow"), Dlugi("Loch"), Dlugi("Knurow"), Dlugi("Prosiat"), Dlugi("Warchlakow")};
}

Kolumny dekl::obszarOgniskaSiedziby() {
    return {Tekst("ObszarOdOgniskaTN", 3), Tekst("ObszarOdOgniska", 50), Tekst("ZalacznikDoWzoru", 3)};
}

// `poNumerze` lands between NrProbki and KodKreskowy; left empty, those two simply follow one
// another. The widths of NrKolczyka and NrIndywidualny (17) are the ones poszerzAuj brings older
// files to.
Kolumny dekl::probkaZwierzecia(const Kolumny& poNumerze) {
    return Kolumny{Dlugi("PartiaG"), Calk("NrStado"), Calk("NrProbki")} + poNumerze +
           Kolumny{
               Tekst("KodKreskowy", 20),
               Tekst("NrKolczyka", 17),
               Tekst("NrIndywidualny", 17),
               Tekst("Gatunek", 20),
               Tekst("Plec", 10),
               Poj("Wiek"),
               Tekst("WiekTyp", 3),
               ZapisWieku(),
           };
}

Kolumny dekl::opisZwierzecia() {
    return {
        Tekst("MasaCialaKg", 5),
        Tekst("Uzytkowosc", 20),
        Tekst("Stwierdzono", 100),
        Tekst("Zachowanie", 50),
        Tekst("StatusZdrowotny", 100),
        Tekst("OpisOkolicznosci", 255),
        Tekst("Zgospodarstwa", 100),
        Tekst("Znalezione", 50),
    };
}

}  // namespace tavrel::db::programy
