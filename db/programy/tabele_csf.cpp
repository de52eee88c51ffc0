// Classical swine fever: the month file of batches, herd seats (or hunters) and samples,
// and the one table of the yearly single-sample registers (CSF, CSF-D, FMD and SVD).
#include "db/programy/deklaracje.h"
#include "db/programy/tabele_programow.h"

namespace tavrel::db::programy {
using namespace dekl;

sql::Table PartiaCSF(const QString& kodPiw) {
    return Tabela("Partia", partiaZwierzat(kodPiw, 30) + Kolumny{Tekst("Platne", 1)} + wynikiPartii()
        + Kolumny{Tekst("CSF", 6), Memo("Uwagi")});
}

// The herd seats of a CSF batch are kept exactly as those of the first ASF register.
sql::Table PartiaGCSF() { return PartiaGASF(); }

sql::Table BadanieCSF() {
    return Tabela("Badanie", probkaZwierzecia() + opisZwierzecia()
        + Kolumny{Tekst("NieBadaj", 1), Tekst("Elisa", 8), Tekst("Wynik", 8), Memo("Uwagi")});
}

sql::Table ProbkaCSF14() {
    return Tabela("Probka", {
        Calk("NrProbki"),
        Tekst("POWIAT", 4),
        Tekst("PismoNr", 30),
        Tekst("PismoZDnia", 20),
        Data("DataPobr"),
        Tekst("GodzPobr", 5),
        Tekst("Laboratorium", 50),
        Tekst("MaterialPobranyZOd", 50),
        Tekst("Kraj", 20),
        Tekst("Wiek", 5),
        Tekst("WiekTyp", 4),
        Tekst("Plec", 11),
        Tekst("IdentyfikacjaZwierzecia", 20),
        Tekst("NrKolczyka", 17),
        Tekst("KierunekUzytkowania", 50),
        Tekst("NazTkanka", 50),
        Tekst("WielkoscProbki", 5),
        Tekst("MiaraProbki", 4),
        Tekst("Miejscowosc", 50),
        Tekst("Wlasciciel", 50),
        Tekst("NazwaFirmy", 100),
        Tekst("Gmina", 50),
        Tekst("KodPocztowy", 6),
        Tekst("Poczta", 30),
        Tekst("WNI", 17),
        Tekst("TypWNI", 30),
        Memo("Uwagi"),
    });
}

// The tables in the order the file's create procedure makes them.
QList<sql::Table> UkladCSF14() { return {ProbkaCSF14()}; }
QList<sql::Table> UkladCSF(const QString& kodPiw) { return {BadanieCSF(), PartiaGCSF(), PartiaCSF(kodPiw)}; }

}  // namespace tavrel::db::programy
