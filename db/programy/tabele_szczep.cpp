// Vaccination month file: vaccination records, the numbers of the vaccinated breeding
// animals and the four monthly report tables of the Aujeszky eradication programme; and
// the vaccine register of the constants database.
#include "db/programy/deklaracje.h"
#include "db/programy/tabele_programow.h"

namespace tavrel::db::programy {
using namespace dekl;

// kodPiw serves KolumnaPowiat alone: "0412" gives a Text(4) column, since a number would keep just
// 412, while "1412" gives an Integer one. Code that binds POWIAT has to allow for both types.
sql::Table PartiaSzczep(const QString& kodPiw) {
    // SzczepionkaNazwa, SzczepionkaSeria and SzczepionkaData have the widths 100, 20 and 10 of the
    // three columns in Szczepionka(), so a register entry fits when copied into a record. Widen
    // them together.
    return Tabela("Partia", Kolumny{
            Dlugi("Partia"),
            Tekst("Czystopis", 1),
            Data("DataSzczep"),
            Tekst("LECZNICA", 100),
            Tekst("LEKARZ", 100),
        }
        + gospodarstwoPobrania()
        + Kolumny{
            Tekst("Gmina", 50),
            KolumnaPowiat(kodPiw),
            Tekst("NazPowiat", 50),
            Tekst("Status", 100),
            Tekst("BadanieNr", 1),
            Bajt("SzczepienieNr"),
            Tekst("Rodzaj", 30),
            Dlugi("Ogolem"),
            Dlugi("Zaszczepiono"),
            Calk("Knurow1"),
            Calk("Knurow2"),
            Calk("KnurkowHod1"),
            Calk("KnurkowHod2"),
            Calk("Macior1"),
            Calk("Macior2"),
            Calk("LoszekHod1"),
            Calk("LoszekHod2"),
            Calk("Tucznikow1"),
            Calk("Tucznikow2"),
            Calk("Warchlakow1"),
            Calk("Warchlakow2"),
            Calk("Prosiat1"),
            Calk("Prosiat2"),
            Tekst("SzczepionkaNazwa", 100),
            Tekst("SzczepionkaSeria", 20),
            Tekst("SzczepionkaData", 10),
            Calk("SzczepionkaZuzyto"),
            Memo("Uwagi"),
        });
}

// Partia has the same type as in PartiaSzczep and ties the number to its record; one record can
// have many rows here.
sql::Table BadanieSzczep() {
    return Tabela("Badanie", {
        Dlugi("Partia"),
        Tekst("Typ", 15),
        Calk("Lp"),
        Tekst("Nr", 13),
    });
}

// Left out of UkladSzczep because the register lives in the constants database; listing it there
// would create a copy in every new month file.
sql::Table Szczepionka() {
    return Tabela("Szczepionka", {
        Tekst("Nazwa", 100),
        Tekst("Seria", 20),
        Tekst("DataWaznosci", 10),
    });
}

namespace {
// The four fields that begin every report table and identify its row.
QList<sql::Column> naglowekSprawozdania() {
    // KodPIW is text whatever the district, unlike POWIAT in PartiaSzczep, so the report tables
    // need no district code to be declared.
    return {Tekst("Typ", 11), Tekst("MC", 4), Tekst("KodPIW", 4), Tekst("NazPowiat", 50)};
}
}  // namespace

// ProcentZakazenia is stored beside the counts, so whoever changes IloscStad or Zakazonych has to
// write it again.
sql::Table SprStadSzczep() {
    return Tabela("Sprawozdanie", naglowekSprawozdania() + QList<sql::Column>{
        Dlugi("IloscStad"),
        Dlugi("Zakazonych"),
        Poj("ProcentZakazenia"),
        Dlugi("Szczepieniem"),
        Dlugi("NiezwlocznyUboj"),
        Dlugi("OdroczonyUboj"),
        Dlugi("WszystkieSzczepione"),
    });
}

// The endings are not uniform between groups: PrzewidzianoLiZwDoZb stands against ZbadanoLiZwZb.
// Column names therefore cannot be put together from a group prefix and a fixed ending.
sql::Table SprBadZwalcz() {
    return Tabela("BadanieZwalczanie", naglowekSprawozdania() + QList<sql::Column>{
        Tekst("Probobranie", 1),
        Dlugi("PrzewidzianoLiSt"),
        Dlugi("PrzewidzianoOgLiZw"),
        Dlugi("PrzewidzianoLiZwDoZb"),
        Dlugi("ZbadanoLiSt"),
        Dlugi("ZbadanoOgLiZw"),
        Dlugi("ZbadanoLiZwZb"),
        Dlugi("DodatniLiStZakazonych"),
        Dlugi("DodatniOgLiZw"),
        Dlugi("DodatniLiZwZWynikiemDod"),
        Dlugi("ZaszczepionoLiSt"),
        Dlugi("ZaszczepionoLiZw"),
        Dlugi("UbitoZabitoLiSt"),
        Dlugi("UbitoZabitoLiZwUbitych"),
        Dlugi("UbitoZabitoLiZwZabitych"),
    });
}

// DoZbadaniaLiSt, DoZbadaniaLiZw, ZbadaneLiSt and ZbadaneLiZw also exist in StalyMonitoring, as do
// the header fields, so a query joining the two must qualify them.
sql::Table Statusy() {
    return Tabela("Statusy", naglowekSprawozdania() + QList<sql::Column>{
        Dlugi("DoZbadaniaLiSt"),
        Dlugi("DoZbadaniaLiZw"),
        Dlugi("ZbadaneLiSt"),
        Dlugi("ZbadaneLiZw"),
        Dlugi("SeronegatywneLiSt"),
        Dlugi("SeronegatywneOgLiZw"),
        Dlugi("WolneSzczepioneLiSt"),
        Dlugi("WolneSzczepioneOgLiZw"),
        Dlugi("WolneLiSt"),
        Dlugi("WolneOgLiZw"),
        Dlugi("PonownieWynikDodLiSt"),
        Dlugi("PonownieWynikDodOgLiZw"),
    });
}

// BadanieNrX has the width of the Aujeszky batch column but is declared separately; a change to
// BadanieNrXAuj does not reach it.
sql::Table StalyMonitoring() {
    return Tabela("StalyMonitoring", naglowekSprawozdania() + QList<sql::Column>{
        Dlugi("OgolnaLiSt"),
        Dlugi("OgolnaLiStPustych"),
        Dlugi("OgolnaLiZw"),
        Dlugi("DoZbadaniaLiSt"),
        Dlugi("DoZbadaniaLiZw"),
        Dlugi("ZbadaneLiSt"),
        Dlugi("ZbadaneLiZw"),
        Dlugi("StatusWolnyLiSt"),
        Dlugi("StatusWolnyOgLiZw"),
        Dlugi("StatusZawieszonyLiSt"),
        Dlugi("StatusZawieszonyOgLiZw"),
        Tekst("BadanieNrX", 2),
    });
}

// The tables in the order the file's create procedure makes them.
QList<sql::Table> UkladSzczep(const QString& kodPiw) {
    return {PartiaSzczep(kodPiw), BadanieSzczep(), SprStadSzczep(), SprBadZwalcz(), Statusy(), StalyMonitoring()};
}

}  // namespace tavrel::db::programy
