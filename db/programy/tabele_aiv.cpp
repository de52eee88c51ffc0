// Avian influenza month file: batches, holdings and samples (PCR results only).
#include "db/programy/deklaracje.h"
#include "db/programy/tabele_programow.h"

namespace tavrel::db::programy {
using namespace dekl;

// Describes the three tables of the month file as lists of columns, put together from shared
// groups and a few columns of their own. UkladAIV gathers them in create order, and only Partia
// depends on kodPiw.
sql::Table PartiaAIV(const QString& kodPiw) {
    // The batch columns are shared with the farm register of the other disease; here the material
    // columns have size 40, and NrProbkiPIW goes in just before Uwagi.
    return {QStringLiteral("Partia"), kolumnyPartiiFermowej(kodPiw, 40, {Tekst("NrProbkiPIW", 50)})};
}

sql::Table PartiaGAIV() {
    return Tabela("PartiaG", siedzibaPartii()
        + Kolumny{
            Tekst("Gmina", 50),
            Tekst("GPSszerokosc", 20),
            Tekst("GPSdlugosc", 20),
            Tekst("CelBadania", 100),
            Tekst("Rodzaj", 30),
            Tekst("Uzytkowosc", 50),
            Tekst("Status", 100),
        }
        + budynkiSiedziby()
        + Kolumny{Calk("DoPobrania"), Tekst("Obecnosc", 3)}
        + obszarOgniskaSiedziby()
        + Kolumny{Data("DataZaladunku"), Tekst("GodzZaladunku", 5), Memo("Uwagi")});
}

sql::Table BadanieAIV() {
    return Tabela("Badanie", probkaZwierzecia({Tekst("NrIdentProbki", 20)})
        + Kolumny{
            Tekst("NieBadaj", 1),
            Tekst("BadajPCR", 1),
            Tekst("PCR", 8),
            Tekst("Wywiad", 255),
            Memo("Uwagi"),
        });
}

// The tables in the order the file's create procedure makes them.
QList<sql::Table> UkladAIV(const QString& kodPiw) { return {PartiaAIV(kodPiw), PartiaGAIV(), BadanieAIV()}; }

}  // namespace tavrel::db::programy
