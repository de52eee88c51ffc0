// Rabies year file: orders (animal, hunter, place) and samples with their GPS position.
#include "db/programy/deklaracje.h"
#include "db/programy/tabele_programow.h"

namespace tavrel::db::programy {
using namespace dekl;

sql::Table PartiaWscieklizna() {
    return Tabela("Partia", {
        Dlugi("Partia"),
        Tekst("IlProbek", 7),
        Tekst("POWIAT", 4),
        Tekst("Nadsylajacy", 100),
        Tekst("Miejscowosc", 50),
        Tekst("Gmina", 50),
        Tekst("Obwod", 100),
        Tekst("IdZwierzecia", 30),
        Tekst("MysliwyNazwisko", 55),
        Tekst("MysliwyAdres", 65),
        Data("DataOdstrz"),
        Data("DataDoPIW"),
        Tekst("NazTkanka", 30),
        Tekst("NrPisPrzew", 30),
        Tekst("PlanPobierania", 255),
        Tekst("ProceduraPobierania", 255),
        Tekst("RodzajBadan", 100),
        Memo("Uwagi"),
    });
}

sql::Table BadanieWscieklizna() {
    return Tabela("Badanie", {
        Dlugi("Partia"),
        Calk("NrProbki"),
        Tekst("Gatunek", 20),
        Tekst("Plec", 6),
        Tekst("Wiek", 30),
        Tekst("GPSszerokosc", 20),
        Tekst("GPSdlugosc", 20),
        Memo("Uwagi"),
    });
}

// The tables in the order the file's create procedure makes them.
QList<sql::Table> UkladWscieklizna() { return {PartiaWscieklizna(), BadanieWscieklizna()}; }

}  // namespace tavrel::db::programy
