// African swine fever: the month file shared by the first register and the farm register,
// and the year file shared by the single-sample register and the farm inspection and
// pig-movement register.
#include "db/programy/deklaracje.h"
#include "db/programy/tabele_programow.h"

namespace tavrel::db::programy {
using namespace dekl;

// --- The month file as the first register needs it ---------------------------------------

sql::Table PartiaASF(const QString& kodPiw) {
    // This layout is merged with PartiaASF14 by Polacz, so a column that both declare must be
    // declared alike, or building the month file raises an error. The same holds for the PartiaG
    // and Badanie pairs.
    return Tabela("Partia", partiaZwierzat(kodPiw, 60) + Kolumny{Tekst("Platne", 1)} + wynikiPartii()
        + Kolumny{Tekst("ASF", 6)} + celIPobraniePartii());
}

sql::Table PartiaGASF() { return Tabela("PartiaG", siedzibaPartii() + Kolumny{Memo("Uwagi")}); }

// Shares NieBadaj, Elisa, PCR and Uwagi with BadanieASF14; changing the type or size of one of
// these means changing it in both places.
sql::Table BadanieASF() {
    return Tabela("Badanie", probkaZwierzecia({Tekst("NrIdentProbki", 20)}) + opisZwierzecia()
        + Kolumny{
            Tekst("NieBadaj", 1),
            Tekst("Elisa", 8),
            Tekst("PCR", 8),
            Tekst("Wynik", 8),
            Memo("Uwagi"),
        });
}

// --- The month file as the farm register needs it ----------------------------------------

namespace {
// The nine material columns, three lines of three entries.
QList<sql::Column> materialy(int rozmiar) {
    QList<sql::Column> l;
    // The outer loop runs over the lines and the inner one over the entries, giving
    // MaterialPobrany1A, 1B, 1C, 2A and so on to 3C. These names are built here, so a search for a
    // full name will not find its declaration.
    for (char wiersz : {'1', '2', '3'})
        for (char kolumna : {'A', 'B', 'C'})
            l << sql::Column{QStringLiteral("MaterialPobrany") + QChar(wiersz) + QChar(kolumna), sql::Typ::Text,
                             rozmiar, true};
    return l;
}
}  // namespace

// Used by both PartiaASF14 and PartiaAIV, so a column added here appears in the batch table of
// both programmes. What differs comes in as arguments: the size of the material columns, and the
// extra columns, which are placed so that Uwagi stays last.
Kolumny dekl::kolumnyPartiiFermowej(const QString& kodPiw, int rozmiarMaterialu, const Kolumny& przedUwagami) {
    return naglowekPartii(kodPiw) + Kolumny{Tekst("GodzDoLab", 5)} + datyBadania() + materialy(rozmiarMaterialu)
        + wynikiPartii()
        + Kolumny{
            Tekst("PobranoOd", 50),
            Tekst("Warunki", 50),
            Tekst("Informacje", 255),
            Tekst("ObszarZagrozeniaTN", 3),
            Tekst("StrefaProgramu", 50),
            Tekst("RodzajBadania", 100),
            Tekst("NumerSprawy", 50),
            Tekst("Laboratorium", 50),
            Calk("LiczbaAnalizPCR"),
        }
        + przedUwagami + Kolumny{Memo("Uwagi")};
}

sql::Table PartiaASF14(const QString& kodPiw) {
    // Material columns of size 30, and the count of ELISA analyses as the one extra column, next
    // to the PCR count that the shared list already has.
    return {QStringLiteral("Partia"), kolumnyPartiiFermowej(kodPiw, 30, {Calk("LiczbaAnalizELISA")})};
}

// Like PartiaGASF, this starts from siedzibaPartii and ends with Uwagi, so those columns meet in
// Polacz and are kept once.
sql::Table PartiaGASF14() {
    return Tabela("PartiaG", siedzibaPartii()
        + Kolumny{Tekst("Gmina", 50), Tekst("Status", 100), Tekst("Rodzaj", 30)}
        + budynkiSiedziby() + swinieSiedziby()
        + Kolumny{Tekst("Probkobranie", 20), Calk("DoPobrania"), Tekst("Obecnosc", 3), Tekst("CelBadania", 100)}
        + obszarOgniskaSiedziby() + Kolumny{Memo("Uwagi")});
}

sql::Table BadanieASF14() {
    return Tabela("Badanie", probkaZwierzecia()
        + Kolumny{
            Tekst("NieBadaj", 1),
            Tekst("BadajPCR", 1),
            Tekst("BadajElisa", 1),
            Tekst("Elisa", 8),
            Tekst("PCR", 8),
            Tekst("Wywiad", 255),
            Memo("Uwagi"),
        });
}

// --- The month file as it is made: both registers' columns --------------------------------

sql::Table Polacz(const sql::Table& a, const sql::Table& b) {
    // Starting from a copy of the first table keeps its name and column order; columns found only
    // in the second are added at the end, in their own order.
    sql::Table t = a;
    for (const sql::Column& kb : b.columns) {
        bool jest = false;
        // Names are compared without letter case, as SQL column names are: Uwagi and UWAGI could
        // not stand side by side in one table.
        for (const sql::Column& ka : a.columns)
            if (ka.name.compare(kb.name, Qt::CaseInsensitive) == 0) {
                // One name with two different declarations stops the merge. Keeping either of them
                // silently would leave one register with a column that does not fit what it
                // stores.
                if (!(ka == kb))
                    throw Blad(nr::PoleDwaRazy,
                               QStringLiteral("Kolumna %1 tabeli %2 zadeklarowana różnie").arg(kb.name, a.name));
                jest = true;
            }
        // A column declared alike in both is already in the copy, so it is not added a second
        // time.
        if (!jest) t.columns << kb;
    }
    return t;
}

// The farm layout comes first and sets the order. It ends with Uwagi, so the columns that only the
// first register has stand after Uwagi in the finished table. Code that reads by position rather
// than by name would depend on this order.
sql::Table PartiaAsfMiesiac(const QString& kodPiw) { return Polacz(PartiaASF14(kodPiw), PartiaASF(kodPiw)); }
sql::Table PartiaGAsfMiesiac() { return Polacz(PartiaGASF14(), PartiaGASF()); }
sql::Table BadanieAsfMiesiac() { return Polacz(BadanieASF14(), BadanieASF()); }

// --- The year file: single samples of wild boar and pigs ----------------------------------

sql::Table ProbkaASF14(const QString& nazwa) {
    // The name given by the caller is used only for the table itself; the columns are the same
    // whichever of the four tables is being built.
    QList<sql::Column> k{
        Calk("NrProbki"),
        Tekst("KodWoj", 2),
        Tekst("KodPIW", 4),
        Tekst("KodRok", 4),
        Tekst("NazwaProtokolu", 100),
        Tekst("PodstawaPrawna", 100),
        Tekst("KierunekBadania", 100),
        Tekst("StrefaProgramu", 50),
        Tekst("NumerSprawy", 50),
        Tekst("NrKolczykaTatuazu", 17),
        Tekst("WiekLat", 2),
        Tekst("WiekMc", 2),
        Tekst("Plec", 6),
        Tekst("Waga", 5),
        Data("DataPobr"),
        Tekst("GodzPobrania", 5),
        Tekst("Wojewodztwo", 50),
        Tekst("Powiat", 50),
        Tekst("Gmina", 50),
        Tekst("Miejscowosc", 50),
        Tekst("Obwod", 50),
        Tekst("Kolo", 50),
        Tekst("NrSiedziby", 17),
        Tekst("GPSszerokosc", 20),
        Tekst("GPSdlugosc", 20),
        Tekst("PadnieciePrzyczyna", 30),
        Tekst("PadnieciePowiat", 3),
        Data("DataPadniecia"),
        Tekst("Wlasciciel", 50),
        Tekst("Adres", 50),
        Tekst("Telefon", 20),
        Tekst("StanPoglowia", 10),
        Tekst("StanObjawy", 255),
        Data("DataDostarczeniaDoZakladu"),
        Tekst("GodzDostarczeniaDoZakladu", 5),
        Tekst("MiejscePobrania", 100),
        Tekst("Pobral", 50),
        Tekst("Podmiot", 100),
        Data("DataDostarczeniaDoPIW"),
        Tekst("GodzDostarczeniaDoPIW", 5),
    };
    // The generated columns cannot stand inside the braces, so the list is built in three parts.
    // The order of the parts is the column order: the nine MaterialPobrany columns come after
    // GodzDostarczeniaDoPIW and before ZmianySekcyjne.
    k << materialy(30);
    k << QList<sql::Column>{
        Tekst("ZmianySekcyjne", 100),
        Tekst("ZmianyAnatomopatologiczne", 100),
        Tekst("MetodaBadania", 30),
        Tekst("DanePlatnika", 255),
        Tekst("ImieNazwiskoPLW", 50),
        Tekst("TelefonPLW", 20),
        Tekst("Laboratorium", 50),
        Data("DataSprawozdania"),
        Calk("LiczbaBadanPCR"),
        Calk("LiczbaBadanELISA"),
        Calk("LiczbaBadanINNE"),
        Tekst("RodzajBadania", 100),
        Tekst("NStopnie", 2),
        Tekst("NMinuty", 2),
        Tekst("NSekundy", 6),
        Tekst("EStopnie", 2),
        Tekst("EMinuty", 2),
        Tekst("ESekundy", 6),
        Tekst("ZalacznikDoWzoru", 3),
        Tekst("PobranoOd", 50),
        Tekst("GodzPadniecia", 5),
        Tekst("LiczbaProbek", 50),
        Tekst("ProbkiPulowane", 255),
        Tekst("Informacje", 255),
        Tekst("Warunki", 50),
        Tekst("RodzajBadaniaInny", 100),
        Tekst("Ekspozycja", 3),
        Tekst("NrSprawozdaniaBadan", 20),
        Tekst("Wynik", 11),
        Tekst("WynikPCR", 11),
        Tekst("WynikELISA", 11),
        Tekst("WynikINNE", 11),
        Tekst("OdstrzalSanitarny", 3),
        Tekst("FakturaKolo", 3),
        Tekst("StopienRozkladu", 30),
        Memo("Uwagi"),
    };
    return {nazwa, k};
}

// --- The year file: farm inspections and pig movements ------------------------------------

namespace {
// An inspection and a movement are one layout but for the names of their first two fields.
sql::Table gospodarstwo(const char* nazwa, const char* numer, const char* data) {
    // Only the first two names vary: NrPerlustracji and DataPerlustracji, or NrWywoz and
    // DataWywoz. Any other change made here reaches both tables, in the layout of new files as
    // well as in the creators.
    return Tabela(nazwa, {
        Dlugi(numer),
        Data(data),
        Tekst("NRGOSPOD", 15),
        Tekst("WlascicielImie", 30),
        Tekst("WlascicielNazwisko", 50),
        Tekst("SiedzibaGmina", 50),
        Tekst("SiedzibaMiejscowosc", 50),
        Tekst("SiedzibaUlica", 30),
        Tekst("SiedzibaNrPosesji", 5),
        Tekst("SiedzibaNrBudynku", 10),
        Dlugi("LiczbaLoch"),
        Dlugi("LiczbaTucznikow"),
        Dlugi("LiczbaProsiat"),
        Dlugi("LiczbaWarchlakow"),
        Dlugi("LiczbaKnurow"),
        Dlugi("LiczbaSwin"),
        Dlugi("LiczbaBydla"),
        Dlugi("LiczbaOwiec"),
        Dlugi("LiczbaKoz"),
        Dlugi("LiczbaKoni"),
        Dlugi("LiczbaInne"),
        Tekst("Oswiadczenie", 3),
        Tekst("PlikOswiadczenie", 255),
        Tekst("Probkobranie", 20),
        Calk("DoPobrania"),
        Calk("LiczbaProbek"),
        Tekst("Kontrola", 3),
        Tekst("KontrolaUchybienia", 3),
        Tekst("DecyzjaKomisji", 30),
        Tekst("Rozporzadzenia", 30),
        Memo("Uwagi"),
    });
}

// The samples of an inspection and of a movement differ only in the first field's name.
sql::Table probkobranie(const char* nazwa, const char* numer) {
    // The first field has the same name and type as in the main table, NrPerlustracji or NrWywoz,
    // so samples can be matched to their inspection or movement by it.
    return Tabela(nazwa, {
        Dlugi(numer),
        Calk("NrStado"),
        Calk("NrProbki"),
        Tekst("KodKreskowy", 20),
        Tekst("KierunekBadania", 20),
        Tekst("Sztuka", 5),
        Tekst("Waga", 5),
        Tekst("RodzajProbki", 30),
        Tekst("NrKolczyka", 17),
        Tekst("Gatunek", 20),
        Tekst("Plec", 10),
        Poj("Wiek"),
        Tekst("WiekTyp", 3),
        ZapisWieku(),
        Tekst("Elisa", 8),
        Tekst("PCR", 8),
        Tekst("Wynik", 8),
        Memo("Uwagi"),
    });
}
}  // namespace

// The names given here are also the keys in the creators' list of SprBrakKolProgramu, where they
// are compared exactly, so a rename has to be made in both places.
sql::Table Perlustracja() { return gospodarstwo("Perlustracja", "NrPerlustracji", "DataPerlustracji"); }
sql::Table Wywoz() { return gospodarstwo("Wywoz", "NrWywoz", "DataWywoz"); }
sql::Table PerlustracjaProbkobranie() { return probkobranie("PerlustracjaProbkobranie", "NrPerlustracji"); }
// Passes the same number field as Wywoz does, so the two tables can be joined on NrWywoz.
sql::Table WywozProbkobranie() { return probkobranie("WywozProbkobranie", "NrWywoz"); }

sql::Table PerlustracjaKontrola() {
    // An inspection can have several rows here, told apart by NrKontroli. Uchybienia is a text of
    // three characters in this table, while the table of the same name below holds a Memo.
    return Tabela("PerlustracjaKontrola", {
        Dlugi("NrPerlustracji"),
        Calk("NrKontroli"),
        Tekst("Uchybienia", 3),
        Tekst("PlikSkanProtokoluASF", 255),
        Tekst("PlikWszczeciePostepowania", 255),
        Tekst("Decyzja", 50),
        Memo("Uwagi"),
    });
}

sql::Table PerlustracjaUchybienia() {
    // One level deeper: NrPerlustracji and NrKontroli repeat the numbers of the check, and
    // NrUchybienia counts within it. The layout declares no key, so the code that writes the rows
    // has to keep these numbers consistent.
    return Tabela("PerlustracjaUchybienia", {
        Dlugi("NrPerlustracji"),
        Calk("NrKontroli"),
        Calk("NrUchybienia"),
        Memo("Uchybienia"),
        Memo("Uwagi"),
    });
}

// The tables in the order the file's create procedure makes them.
QList<sql::Table> UkladAsfMiesiac(const QString& kodPiw) {
    // Each entry is already merged for both registers, so either of them can create the file and
    // the other finds its columns there. A conflict between the declarations shows up here, as an
    // error from Polacz, before any table is made.
    return {BadanieAsfMiesiac(), PartiaGAsfMiesiac(), PartiaAsfMiesiac(kodPiw)};
}
// Four tables with identical columns under different names; a column added to ProbkaASF14 appears
// in all of them.
QList<sql::Table> UkladASF14() {
    return {ProbkaASF14(QStringLiteral("ASFDO")), ProbkaASF14(QStringLiteral("ASFDP")),
            ProbkaASF14(QStringLiteral("ASFSZ")), ProbkaASF14(QStringLiteral("ASFSP"))};
}
// The second group of tables for the year file, kept as a list of its own beside UkladASF14. Each
// of the six also has its creator in the list of SprBrakKolProgramu, and a table added here needs
// one there if the probe is to make it.
QList<sql::Table> UkladASF14_New() {
    return {Perlustracja(), PerlustracjaProbkobranie(), PerlustracjaKontrola(), PerlustracjaUchybienia(),
            Wywoz(),        WywozProbkobranie()};
}

}  // namespace tavrel::db::programy
