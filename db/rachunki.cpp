/*
 * Opens or creates one year's bills database and brings an older file up to the present tables and
 * columns. ComRachunek drives it: a missing file is built from the list in tabele(), while an
 * existing one is put into the shared BazaRachunek and probed against the list in dodane(). The
 * probes signal by throwing Blad, and the handler reads the error number to choose between
 * creating a table, leaving the file alone and showing a failure. An error ends the pass, and a
 * repeated call starts the probes from the top.
 */
#include "db/rachunki.h"

#include "core/config.h"
#include "core/globals.h"
#include "db/deklaracje.h"
#include "db/kolumny.h"
#include "db/widok_komunikatow.h"
#include "platform/places.h"
#include "platform/sql/rodzaj_czynnosci.h"

namespace tavrel::db {

using sql::Typ;

// The column functions used by these six creators are the ones tabele() lists, so a column added
// to one of them reaches both ways of making a table. A file that already exists gets it only
// through a probe in ComRachunek, usually by an entry in dodane().
bool CreateTableFaktura(const QString& sciezka, const QString& nazTab) {
    return UtworzTabele(sciezka, nazTab, [] { return KolumnyFaktura(); });
}
bool CreateTableFakturaAuj(const QString& sciezka, const QString& nazTab) {
    return UtworzTabele(sciezka, nazTab, [] { return KolumnyFakturaAuj(); });
}
bool CreateTableFakturaBTV(const QString& sciezka, const QString& nazTab) {
    return UtworzTabele(sciezka, nazTab, [] { return KolumnyFakturaBTV(); });
}
bool CreateTableFakturaSzczep(const QString& sciezka, const QString& nazTab) {
    return UtworzTabele(sciezka, nazTab, [] { return KolumnyFakturaSzczep(); });
}
bool CreateTableFakturaAsf(const QString& sciezka, const QString& nazTab) {
    return UtworzTabele(sciezka, nazTab, [] { return KolumnyFakturaAsf(); });
}
bool CreateTableFakturaWsc(const QString& sciezka, const QString& nazTab) {
    return UtworzTabele(sciezka, nazTab, [] { return KolumnyFakturaWsc(); });
}

namespace {

// The bill tables in the order a new file gets them.
QList<Tworca> tabele() {
    // The names must match those given to sonda in ComRachunek: its handler finds the creator by
    // comparing them, and a name without a match creates nothing.
    return {{QStringLiteral("Rachunek"), &KolumnyFaktura},
            {QStringLiteral("RachunekAuj"), &KolumnyFakturaAuj},
            {QStringLiteral("RachunekBTV"), &KolumnyFakturaBTV},
            {QStringLiteral("RachunekSzczep"), &KolumnyFakturaSzczep},
            {QStringLiteral("RachunekWsc"), &KolumnyFakturaWsc},
            {QStringLiteral("RachunekASF"), &KolumnyFakturaAsf}};
}

// One column to look for in an existing file; the fields become the arguments of SprBrakKol in
// ComRachunek.
struct Dodana {
    QString tabela;
    QString kolumna;
    Typ typ;
    int rozmiar;
};

// The columns later versions added, probed in this order (the last after RachunekBTV's
// table probe).
QList<Dodana> dodane() {
    QList<Dodana> d;
    // Text entries carry their length, Date and Integer entries carry 0.
    auto t = [&](const char* tab, const char* kol, Typ typ, int rozmiar) {
        d << Dodana{QString::fromLatin1(tab), QString::fromLatin1(kol), typ, rozmiar};
    };
    t("Rachunek", "DataKosztu", Typ::Date, 0);
    t("RachunekAuj", "DataKosztu", Typ::Date, 0);
    t("RachunekBTV", "DataKosztu", Typ::Date, 0);
    t("RachunekAuj", "IlPomoc", Typ::Text, 10);
    t("RachunekAuj", "CenaPomoc", Typ::Text, 7);
    t("RachunekAuj", "WartPomoc", Typ::Text, 9);
    t("RachunekAuj", "StadoPusteTN", Typ::Text, 1);
    t("RachunekAuj", "MinutStadoPuste", Typ::Integer, 0);
    t("RachunekAuj", "CenaStadoPuste", Typ::Text, 7);
    t("RachunekAuj", "WartStadoPuste", Typ::Text, 9);
    t("Rachunek", "LiczbaZ4", Typ::Integer, 0);
    t("Rachunek", "NaUzdrowieniu", Typ::Text, 1);
    t("Rachunek", "LiczbaZ5", Typ::Integer, 0);
    t("Rachunek", "LiczbaZ6", Typ::Integer, 0);
    t("Rachunek", "WykonaneDniaL1odczyt", Typ::Text, 255);
    t("Rachunek", "GodzOdL1odczyt", Typ::Text, 5);
    t("Rachunek", "GodzDoL1odczyt", Typ::Text, 5);
    // Adds twelve columns to each of the three tables, 36 in all. For Rachunek the order is
    // NazZuzLek4, 5, 6, then IlZuzLek4, 5, 6, then the same numbers for CenaZuzLek and WartZuzLek.
    for (const char* tab : {"Rachunek", "RachunekAuj", "RachunekBTV"}) {
        for (int i = 4; i <= 6; ++i) d << Dodana{QString::fromLatin1(tab), QStringLiteral("NazZuzLek%1").arg(i), Typ::Text, 50};
        for (int i = 4; i <= 6; ++i) d << Dodana{QString::fromLatin1(tab), QStringLiteral("IlZuzLek%1").arg(i), Typ::Text, 10};
        for (int i = 4; i <= 6; ++i) d << Dodana{QString::fromLatin1(tab), QStringLiteral("CenaZuzLek%1").arg(i), Typ::Text, 7};
        for (int i = 4; i <= 6; ++i) d << Dodana{QString::fromLatin1(tab), QStringLiteral("WartZuzLek%1").arg(i), Typ::Text, 9};
    }
    for (const char* tab : {"RachunekAuj", "RachunekBTV", "RachunekASF"})
        for (const char* kol : {"NizszeNiz", "UslugiPlus15", "UslugiPlus20"}) t(tab, kol, Typ::Text, 9);
    for (const char* kol : {"UslugiL1", "NizszeNizL1", "UslugiPlus15L1", "UslugiPlus20L1", "UslugiL2L3", "NizszeNizL2L3",
                            "UslugiPlus15L2L3", "UslugiPlus20L2L3"})
        t("Rachunek", kol, Typ::Text, 9);
    // Must stay the last entry, because ComRachunek takes it with last() after probing
    // RachunekBTV. New columns go above it.
    t("RachunekBTV", "Gatunek", Typ::Text, 20);
    return d;
}

}  // namespace

bool TworzBazeRachunek(const QString& sciezka) { return TworzBazeZTabel(sciezka, tabele()); }

bool ComRachunek(const Okres& okres) {
    // Taken outside the try because the handler's message needs it too.
    const int rok = okres.data.year();
    QString sondowana;  // the bill table being probed, when a probe finds it missing
    try {
        if (!okres.data.isValid()) throw BladTypu();
        TworzKatalog(places::rokWin(rok));
        const QString sciezka = SciezkaRoku(QStringLiteral("Rachunek"), okres.kodPiw, rok);
        if (!PlikIstnieje(sciezka)) return TworzBazeRachunek(sciezka);
        const sql::Database baza = OtworzBaze(sciezka);
        // Set before the probes because the handler creates a missing table through
        // g().BazaRachunek; the local baza is out of scope there.
        g().BazaRachunek = baza;
        // Columns added one after another: a lost link keeps those added.
        const sql::RodzajCzynnosci uzupelnianie(sql::Czynnosc::UzupelnianieBazy);

        // Runs before the first sonda, so sondowana is still empty if Rachunek is missing, and the
        // handler then matches no creator.
        SondaSzerokosci(baza, QStringLiteral("Rachunek"), QStringLiteral("IlZuzLek1"), 5);
        auto sonda = [&](const QString& tabela) {
            // Noted before the query, so the handler knows which table the failing query named.
            sondowana = tabela;
            // The count is thrown away; the query is run for the error that a missing table
            // raises.
            baza.scalar(QStringLiteral("SELECT count(*) FROM %1").arg(N(tabela)));
        };
        const QList<Dodana> kolumny = dodane();
        sonda(QStringLiteral("RachunekAuj"));
        // Handles the first 70 of the 71 entries. The flag after the type is true for Text and
        // false for Date and Integer.
        for (int i = 0; i < kolumny.size() - 1; ++i)
            SprBrakKol(baza, kolumny[i].tabela, kolumny[i].kolumna, kolumny[i].typ, kolumny[i].typ == Typ::Text,
                       kolumny[i].rozmiar);
        sonda(QStringLiteral("RachunekBTV"));
        SprBrakKol(baza, kolumny.last().tabela, kolumny.last().kolumna, kolumny.last().typ, true, kolumny.last().rozmiar);
        sonda(QStringLiteral("RachunekSzczep"));
        // The vaccination bill's technical staff, stored since it counts in the total.
        for (const auto& [kolumna, rozmiar] : {std::pair{"IlPomoc", 10}, std::pair{"CenaPomoc", 7}, std::pair{"WartPomoc", 9}})
            SprBrakKol(baza, QStringLiteral("RachunekSzczep"), QString::fromLatin1(kolumna), Typ::Text, true, rozmiar);
        // RachunekWsc has no added columns, so this table probe is its whole check.
        sonda(QStringLiteral("RachunekWsc"));
        sonda(QStringLiteral("RachunekASF"));
        return true;
    } catch (const Blad& b) {
        // If the probe of RachunekWsc failed, only that one of the six entries goes to
        // UzupelnijTabele, and RachunekASF waits for the next call.
        if (b.numer == nr::BrakTabeli) {
            // A bill table missing: created now, and the call ends (the next one goes on).
            // Without Rachunek itself the file is left as it is.
            for (const Tworca& t : tabele())
                if (!sondowana.isEmpty() && t.nazwa == sondowana) UzupelnijTabele(g().BazaRachunek, {t});
            return true;
        }
        // When the width probe at the top raises this, no column has been added yet, so the file
        // stays entirely in its old layout.
        if (b.numer == nr::ZaDlugi) return true;  // an old quantity column: left as it is
        powiedz::blad(biezacyBlad(), QStringLiteral("Tworzenie nowej bazy na rok ") + QString::number(rok));
        return false;
    }
}

}  // namespace tavrel::db
