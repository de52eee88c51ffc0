// Classical swine fever: the month file of batches, herd seats (or hunters) and samples,
// and the one table of the yearly single-sample registers (CSF, CSF-D, FMD and SVD).
#include "db/programy/deklaracje.h"

namespace tavrel::db::programy {
using namespace dekl;

sql::Table PartiaCSF(const QString& kodPiw) {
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
        Tekst("Platne", 1),
        Tekst("Wyniki", 1),
        Data("DataWyniki"),
        Tekst("CSF", 6),
        Memo("Uwagi"),
    });
}

// The herd seats of a CSF batch are kept exactly as those of the first ASF register.
sql::Table PartiaGCSF() { return PartiaGASF(); }

sql::Table BadanieCSF() {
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
        Tekst("MasaCialaKg", 5),
        Tekst("Uzytkowosc", 20),
        Tekst("Stwierdzono", 100),
        Tekst("Zachowanie", 50),
        Tekst("StatusZdrowotny", 100),
        Tekst("OpisOkolicznosci", 255),
        Tekst("Zgospodarstwa", 100),
        Tekst("Znalezione", 50),
        Tekst("NieBadaj", 1),
        Tekst("Elisa", 8),
        Tekst("Wynik", 8),
        Memo("Uwagi"),
    });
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

}  // namespace tavrel::db::programy
