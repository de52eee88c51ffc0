// Aujeszky month file: batches, herd seats (with the sampled building) and pig samples.
#include "db/programy/deklaracje.h"
#include "db/programy/tabele_programow.h"
#include "db/kolumny.h"

namespace tavrel::db::programy {
using namespace dekl;

// The BadanieNrX column is built from BadanieNrXAuj, the same record DodajBadanieNrXAuj reads, so
// a new file and an upgraded one agree on its name, type and size.
sql::Table PartiaAuj(const QString& kodPiw) {
    return Tabela("Partia", partiaZwierzat(kodPiw, 30)
        + Kolumny{Tekst("BadanieNr", 2), BadanieNrXAuj.kolumnaTabeli(), Tekst("Platne", 1)}
        + wynikiPartii() + celIPobraniePartii());
}

// The pieces are joined in column order, so LochKnur falls between the building and the pig
// columns.
sql::Table PartiaGAuj() {
    return Tabela("PartiaG", siedzibaPartii() + Kolumny{Tekst("Wolne", 1), Tekst("Rodzaj", 30)}
        + budynkiSiedziby() + Kolumny{Dlugi("LochKnur")} + swinieSiedziby()
        + Kolumny{
            Tekst("Status", 100),
            Tekst("StatusPowod", 100),
            Memo("Uwagi"),
            Tekst("Powtorne", 1),
            Tekst("Szczepienie", 15),
            Tekst("Gmina", 50),
        });
}

sql::Table BadanieAuj() {
    return Tabela("Badanie", probkaZwierzecia()
        + Kolumny{
            Tekst("NieBadaj", 1),
            Tekst("Elisa", 8),
            Tekst("Wynik", 8),
            Tekst("ObjawyChorobowe", 30),
            Memo("Uwagi"),
        });
}

// Takes name, type and size from BadanieNrXAuj; a width typed in here by hand could drift from the
// one PartiaAuj declares. The names go through fromLatin1, so they have to stay within Latin-1.
void DodajBadanieNrXAuj(const sql::Database& miesiac) {
    SprBrakKol(miesiac, QString::fromLatin1(BadanieNrXAuj.tabela), QString::fromLatin1(BadanieNrXAuj.kolumna), BadanieNrXAuj.typ,
               true, BadanieNrXAuj.rozmiar);
}

// The tables in the order the file's create procedure makes them.
QList<sql::Table> UkladAuj(const QString& kodPiw) { return {BadanieAuj(), PartiaGAuj(), PartiaAuj(kodPiw)}; }

}  // namespace tavrel::db::programy
