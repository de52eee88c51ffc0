/*
 * Opens the herd register of a district and year, making the folder and file first when they are
 * missing, and brings an older register's columns up to date. One chain serves both the general
 * and the monitoring register, with a flag choosing the file name and the steps that only the
 * general one needs. The opened register goes into the global BazaStado before any upgrade,
 * because the field changes work on that global. Errors caught in the chain end as a false return.
 */
#include "db/stado.h"

#include "core/config.h"
#include "core/globals.h"
#include "db/deklaracje.h"
#include "db/kolumny.h"
#include "db/utrata_do_okna.h"
#include "db/widok_komunikatow.h"
#include "platform/places.h"

namespace tavrel::db {

using sql::Typ;

namespace {

const char* const tabeleGatunkow[] = {"BYDLO", "KOZY", "OWCE", "SWINIE"};

// The size counts for Text only and is 0 for Memo and Date. SprBrakKol takes the last two values
// the other way round: zero-length flag first, then size.
struct KolumnaDodanaStada {
    const char* kolumna;
    Typ typ;
    int rozmiar;
    bool zerDlDozw;
};
// The columns later versions added to the four tables, in the order they are added.
const KolumnaDodanaStada kolumnyDodaneStada[] = {
    {"NaUzdrowieniu", Typ::Text, 1, true},  {"Puste", Typ::Text, 1, true},
    {"MlodeEBB", Typ::Text, 1, true},       {"MlodeBr", Typ::Text, 1, true},
    {"Uwagi", Typ::Memo, 0, true},          {"MlodeAuj", Typ::Text, 1, true},
    {"DataDodania", Typ::Date, 0, false},   {"PusteData", Typ::Date, 0, false},
    {"DataZbadaniaEBB", Typ::Date, 0, false}, {"DataZbadaniaBr", Typ::Date, 0, false},
    {"DataZbadaniaGr", Typ::Date, 0, false},  {"DataZbadaniaBTV", Typ::Date, 0, false},
    {"DataZbadaniaFMD", Typ::Date, 0, false}, {"DataZbadaniaQ", Typ::Date, 0, false},
    {"DataZbadaniaIBRIPV", Typ::Date, 0, false}, {"DataZbadaniaAuj", Typ::Date, 0, false},
    {"DataZbadaniaCSF", Typ::Date, 0, false}, {"BadajBTV", Typ::Text, 1, true},
    {"BadajFMD", Typ::Text, 1, true},       {"BadajQ", Typ::Text, 1, true},
    {"BadajIBRIPV", Typ::Text, 1, true},    {"BadajAuj", Typ::Text, 1, true},
    {"BadajCSF", Typ::Text, 1, true},       {"Lekarz", Typ::Text, 50, true},
};

// Goes column by column through the four tables, 24 times 4 or 96 checks. A failure partway can
// therefore leave a column in some tables and not in others.
void dodajKolumny(const sql::Database& baza) {
    for (const KolumnaDodanaStada& d : kolumnyDodaneStada)
        for (const char* t : tabeleGatunkow)
            SprBrakKol(baza, QString::fromLatin1(t), QString::fromLatin1(d.kolumna), d.typ, d.zerDlDozw, d.rozmiar);
}

// A probe naming columns that older registers lack: a missing one brings the column
// upgrade, then the probe runs once more (a column still missing ends the chain).
void sonda(const sql::Database& baza, const QString& sql) {
    try {
        // The count itself is not used; the query runs only to see whether its columns exist.
        baza.scalar(sql);
    } catch (const Blad& b) {
        // Only a missing column can be cured here. Any other error, such as a missing table, goes
        // on to the handler in lancuch.
        if (b.numer != nr::BrakKolumny) throw;
        dodajKolumny(baza);
        baza.scalar(sql);
    }
}

bool lancuch(const Okres& okres, bool monitoring) {
    const int rok = okres.data.year();
    try {
        // Must come before the year is used in a path: QDate gives year 0 for an invalid date,
        // which would name a folder and a file.
        if (!okres.data.isValid()) throw BladTypu();
        TworzKatalog(places::rokWin(rok));
        const QString sciezka =
            SciezkaRoku(monitoring ? QStringLiteral("StadoM") : QStringLiteral("Stado"), okres.kodPiw, rok);
        if (!PlikIstnieje(sciezka)) TworzBazeStado(sciezka);
        const sql::Database baza = OtworzBaze(sciezka);
        g().BazaStado = baza;

        if (!monitoring) {
            sonda(baza, QStringLiteral("SELECT count(*) FROM BYDLO WHERE MlodeAuj = 'T'"));
            sonda(baza, QStringLiteral("SELECT count(*) FROM SWINIE WHERE DataDodania IS NULL"));
        }
        // Lekarz is the last column dodajKolumny adds, so an upgrade that broke off at an earlier
        // column is noticed here and run again.
        sonda(baza, QStringLiteral("SELECT count(*) FROM BYDLO WHERE Lekarz IS NULL"));

        if (!monitoring) {
            for (const char* t : tabeleGatunkow)
                for (const char* k : {"BadanieNr", "BadanieNrX"})
                    SprBrakKol(baza, QString::fromLatin1(t), QString::fromLatin1(k), Typ::Text, true, 2);
            auto rozmiar = [&](const QString& kolumna) {
                const auto pole = Pole(baza, QStringLiteral("SWINIE"), kolumna);
                if (!pole)
                    throw Blad(nr::BrakElementu,
                               QStringLiteral("Element nie został odnaleziony w tej kolekcji: %1").arg(kolumna));
                return RozmiarPola(*pole);
            };
            // LICZBA of SWINIE stands for both counts in all four tables: any size but the 4 of a
            // Long starts eight changes, and once it reads 4 later runs skip them.
            if (rozmiar(QStringLiteral("LICZBA")) != 4)
                for (const char* k : {"LICZBA", "LICZBAz"})
                    for (const char* t : tabeleGatunkow)
                        ZmienDlugPola(g().BazaStado, QString::fromLatin1(t), QString::fromLatin1(k), Typ::Long, false, 4);
        }

        const auto csf = Pole(g().BazaStado, QStringLiteral("SWINIE"), QStringLiteral("BadajCSF"));
        if (!csf)
            throw Blad(nr::BrakElementu, QStringLiteral("Element nie został odnaleziony w tej kolekcji: BadajCSF"));
        // This field is the last of the twenty that PoprawPolaBadaj changes, so a repair that
        // stopped partway still shows the old size here and is repeated on the next run.
        if (RozmiarPola(*csf) != 1) {
            PoprawPolaBadaj();
            // The chain still returns true after this, so a true result does not promise that
            // BazaStado is open.
            g().BazaStado = sql::Database();
        }
        UtrataDoOkna::otwarta(sciezka);
        return true;
    } catch (const Blad& b) {
        if (UtrataDoOkna::przejmij(b)) return false;
        powiedz::blad(biezacyBlad(), QStringLiteral("Tworzenie nowej bazy na rok ") + QString::number(rok));
        return false;
    }
}

}  // namespace

bool CreateTableStado(const QString& sciezka, const QString& nazTab) {
    return UtworzTabele(sciezka, nazTab, [] { return KolumnyStado(); });
}

bool TworzBazeStado(const QString& sciezka) {
    QList<Tworca> tabele;
    for (const char* t : tabeleGatunkow) tabele << Tworca{QString::fromLatin1(t), [] { return KolumnyStado(); }};
    return TworzBazeZTabel(sciezka, tabele);
}

// Works on the global BazaStado, which has to hold an open register. Keep BadajCSF as the last
// column and SWINIE as the last table, since lancuch takes that one field as the sign that the
// whole repair is done.
void PoprawPolaBadaj() {
    for (const char* k : {"BadajBTV", "BadajFMD", "BadajQ", "BadajIBRIPV", "BadajCSF"})
        for (const char* t : tabeleGatunkow)
            ZmienDlugPola(g().BazaStado, QString::fromLatin1(t), QString::fromLatin1(k), Typ::Text, true, 1);
}

bool ComTworzBazeStado(const Okres& okres) { return lancuch(okres, false); }
bool ComTworzBazeStadoM(const Okres& okres) { return lancuch(okres, true); }

}  // namespace tavrel::db
