// Trichinella month file: orders from slaughterhouses and other clients, and carcass samples.
#include "db/programy/deklaracje.h"
#include "db/programy/tabele_programow.h"

namespace tavrel::db::programy {
using namespace dekl;

sql::Table PartiaWlosien() {
    return Tabela("Partia", {
        Dlugi("Partia"),
        Tekst("NrTac", 20),
        Tekst("IlProbek", 7),
        Tekst("WNI", 14),
        Tekst("TypWNI", 30),
        Tekst("KodPIW", 4),
        Tekst("MiejscowoscPobr", 30),
        Data("DataUboju"),
        Data("DataPobr"),
        Tekst("GodzPobr", 5),
        Tekst("Lekarz", 50),
        Memo("Uwagi"),
    });
}

sql::Table BadanieWlosien() {
    return Tabela("Badanie", {
        Dlugi("Partia"),
        Calk("NrProbki"),
        Tekst("IDProbkiWNI", 14),
        Tekst("IDProbkiNr", 5),
        Tekst("IDProbkiData", 8),
        Calk("NrTacy"),
        Tekst("NazTkanka", 50),
        Tekst("Gatunek", 20),
        Tekst("Plec", 10),
        Memo("Uwagi"),
    });
}

// The tables in the order the file's create procedure makes them.
QList<sql::Table> UkladWlosien() { return {PartiaWlosien(), BadanieWlosien()}; }

}  // namespace tavrel::db::programy
