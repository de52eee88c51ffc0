/*
 * Makes a month's serology file the current programme database, creating it when it is missing and
 * upgrading it when it is old. TabeleMiesiacaSer serves both paths, as the contents of a new file
 * and as the checklist for an existing one. The upgrade keeps a fixed order: missing tables, the
 * age's text, width probes, added columns, indexes. BazaProgramu is the shared state: ComTworzBazy
 * sets it and UsunWynikiBezProbki works on whatever it holds, so the chain must have succeeded
 * first. Errors arrive as Blad and end in false, with a message unless UtrataDoOkna takes over the
 * loss of the link.
 */
#include "db/serologia.h"

#include "core/config.h"
#include "core/globals.h"
#include "db/deklaracje.h"
#include "db/indeksy.h"
#include "db/kolumny.h"
#include "db/utrata_do_okna.h"
#include "db/widok_komunikatow.h"
#include "db/zapis_wieku.h"
#include "platform/places.h"
#include "platform/sql/lacze_serwera.h"
#include "platform/sql/rodzaj_czynnosci.h"

namespace tavrel::db {

using sql::Typ;

bool CreateTableBadanie(const QString& sciezka, const QString& nazTab) {
    return UtworzTabele(sciezka, nazTab, [] { return KolumnyBadanieSer(); });
}
bool CreateTablePartiaG(const QString& sciezka, const QString& nazTab) {
    return UtworzTabele(sciezka, nazTab, [] { return KolumnyPartiaGSer(); });
}
// The one creator here whose columns depend on the district, so the code has to be handed in along
// with the table name.
bool CreateTablePartia(const QString& sciezka, const QString& nazTab, const QString& kodPiw) {
    return UtworzTabele(sciezka, nazTab, [&] { return KolumnyPartiaSer(kodPiw); });
}
bool CreateTableEBB(const QString& sciezka, const QString& nazTab) {
    return UtworzTabele(sciezka, nazTab, [] { return KolumnyEBB(); });
}
// The table name also goes to KolumnyBr, so unlike the other creators nazTab here can affect the
// columns as well as the name.
bool CreateTableBr(const QString& sciezka, const QString& nazTab) {
    return UtworzTabele(sciezka, nazTab, [&] { return KolumnyBr(nazTab); });
}
bool CreateTableIBRIPViNZKiPar(const QString& sciezka, const QString& nazTab) {
    return UtworzTabele(sciezka, nazTab, [] { return KolumnyIBRIPViNZKiPar(); });
}
bool CreateTableNosiQiZST(const QString& sciezka, const QString& nazTab) {
    return UtworzTabele(sciezka, nazTab, [] { return KolumnyNosiQiZST(); });
}

namespace {

// The columns later versions added, each probed at every opening of an existing month.
struct KolumnaDodanaSerologii {
    const char* tabela;
    const char* kolumna;
    Typ typ;
    int rozmiar;
    // Handed to SprBrakKol with the type; true for every Text entry below and false for the single
    // Date entry, whose size is 0.
    bool zerDlDozw;
};
// Each entry names a table that must already be there, which is why ComTworzBazy completes the
// tables before it walks this list.
const KolumnaDodanaSerologii kolumnyDodaneSerologii[] = {
    {"Partia", "NaUzdrowieniu", Typ::Text, 1, true},   {"PartiaG", "Wlasciciel", Typ::Text, 30, true},
    {"PartiaG", "NrPosesja", Typ::Text, 20, true},     {"Badanie", "DataUr", Typ::Text, 10, true},
    {"Badanie", "NieBadaj", Typ::Text, 1, true},       {"PartiaG", "MiejscowoscPobr1", Typ::Text, 30, true},
    {"PartiaG", "NrPosesja1", Typ::Text, 20, true},    {"Q", "Wynik", Typ::Text, 8, true},
    {"Nos", "Wynik", Typ::Text, 8, true},              {"Zst", "Wynik", Typ::Text, 8, true},
    {"Badanie", "KodKreskowy", Typ::Text, 20, true},   {"PartiaG", "Status", Typ::Text, 100, true},
    {"Partia", "PoPoronieniu", Typ::Text, 1, true},    {"Partia", "Wyniki", Typ::Text, 1, true},
    {"Partia", "DataWyniki", Typ::Date, 0, false},     {"Partia", "Wyjasniajace", Typ::Text, 1, true},
    {"Partia", "CelBadania", Typ::Text, 100, true},    {"Partia", "ProbkePobrano", Typ::Text, 100, true},
    {"Partia", "Plik1", Typ::Text, 255, true},         {"Partia", "Plik2", Typ::Text, 255, true},
    {"Partia", "Czystopis", Typ::Text, 1, true},
};

// The result columns that older files have too short, widened to eight characters.
const char* const poszerzane[][2] = {{"BrOK", "OWDmiano"}, {"Br", "OWDmiano"}, {"Br", "OAmiano"}, {"Nos", "OWDmiano"},
                                     {"Q", "OWDmiano"},    {"ZST", "OWDmiano"}, {"Badanie", "Plec"}};

}  // namespace

// The tables of a serology month, in the order a new file gets them.
QList<Tworca> TabeleMiesiacaSer(const QString& kod) {
    // The district code is captured by value because the returned list outlives this function's
    // parameter; a reference would dangle when the columns are asked for later. Br and BrOK share
    // one column function but pass it their own names.
    return {{QStringLiteral("Badanie"), [] { return KolumnyBadanieSer(); }},
                  {QStringLiteral("PartiaG"), [] { return KolumnyPartiaGSer(); }},
                  {QStringLiteral("Partia"), [kod] { return KolumnyPartiaSer(kod); }},
                  {QStringLiteral("EBB"), [] { return KolumnyEBB(); }},
                  {QStringLiteral("Br"), [] { return KolumnyBr(QStringLiteral("Br")); }},
                  {QStringLiteral("BrOK"), [] { return KolumnyBr(QStringLiteral("BrOK")); }},
                  {QStringLiteral("IBRIPV"), [] { return KolumnyIBRIPViNZKiPar(); }},
                  {QStringLiteral("NZK"), [] { return KolumnyIBRIPViNZKiPar(); }},
                  {QStringLiteral("Par"), [] { return KolumnyIBRIPViNZKiPar(); }},
                  {QStringLiteral("Nos"), [] { return KolumnyNosiQiZST(); }},
                  {QStringLiteral("Q"), [] { return KolumnyNosiQiZST(); }},
                  {QStringLiteral("ZST"), [] { return KolumnyNosiQiZST(); }}};
}

bool TworzBaze(const QString& sciezka, const Okres& okres) {
    const QString kod = okres.kodPiw;
    // The indexes are given along with the tables, so a new month does not wait for its next
    // opening to get them. On false no confirmation is shown here.
    const bool pelna = TworzBazeZTabel(sciezka, TabeleMiesiacaSer(kod), IndeksyMiesiacaSer);
    if (pelna)
        powiedz::informacja(QStringLiteral("Tworzenie nowej bazy danych dla powiatu: ") + kod + QStringLiteral(", na m-c ") +
                      okres.miesiac + QStringLiteral(", ") + sql::miejsceBazy(places::local(sciezka)) + QStringLiteral(" zakończone powodzeniem!"),
                  QStringLiteral("INFORMACJA"));
    return pelna;
}

bool ComTworzBazy(const Okres& okres) {
    try {
        // Checked before anything touches the disk, so a bad date leaves no year folder behind.
        if (!okres.data.isValid()) throw BladTypu();
        TworzKatalog(places::rokWin(okres.data.year()));
        const QString sciezka = SciezkaMiesiaca(QStringLiteral("Ser"), okres.kodPiw, okres.data);
        if (!PlikIstnieje(sciezka)) {
            powiedz::informacja(QStringLiteral("Brak bazy danych dla powiatu: ") + okres.kodPiw + QStringLiteral(", na m-c ") +
                          okres.miesiac + QStringLiteral(", ") + sql::miejsceBazy(places::local(sciezka)) +
                          QStringLiteral("\nPo kliknięciu OK, utworzę nową bazę!"),
                      QStringLiteral("INFORMACJA"));
            // A creation that stopped leaves here before the open, so BazaProgramu keeps its
            // former database.
            if (!TworzBaze(sciezka, okres)) return false;
            g().BazaProgramu = OtworzBaze(sciezka);
            UtrataDoOkna::otwarta(sciezka);
            return true;
        }
        const sql::Database baza = OtworzBaze(sciezka);
        // Set before the upgrade, so after a later failure BazaProgramu already points at this
        // month although the answer is false. Callers must go by the result and not by the handle.
        g().BazaProgramu = baza;
        // Tables and columns added one after another: a lost link keeps those added.
        const sql::RodzajCzynnosci uzupelnianie(sql::Czynnosc::UzupelnianieBazy);
        // Comes first because the steps below query and alter these tables by name. A refusal ends
        // the chain here without a further message from this function.
        if (!UzupelnijTabele(baza, TabeleMiesiacaSer(okres.kodPiw))) return false;
        // Before the column probes, whose migration of the oldest layout keeps its typed ages.
        DodajZapisWieku(baza, TabeleMiesiacaSer(okres.kodPiw));
        // Lives until the try block is left: it covers the widening in the inner handler too, and
        // is destroyed before the outer handler shows an error.
        Czekaj czekaj(QStringLiteral("Aktualizacja baz danych. Proszę czekać ..."));
        try {
            // Two columns stand for the whole set: if either is shorter than eight, all seven in
            // poszerzane are widened. With BrOK.OWDmiano at 8 and Badanie.Plec at 5, the second
            // probe fails and every listed column is set to 8; the next opening passes both probes
            // and goes on to the added columns.
            SondaSzerokosci(baza, QStringLiteral("BrOK"), QStringLiteral("OWDmiano"), 8);
            SondaSzerokosci(baza, QStringLiteral("Badanie"), QStringLiteral("Plec"), 8);
        } catch (const Blad& b) {
            // Only the width error is dealt with here; any other, such as a missing table or a
            // lost link, goes on to the outer handler.
            if (b.numer != nr::ZaDlugi) throw;
            // Older result columns are too short: widen them now; the column probes run at
            // the next opening.
            for (const auto& p : poszerzane)
                ZmienDlugPola(baza, QString::fromLatin1(p[0]), QString::fromLatin1(p[1]), Typ::Text, true, 8);
            IndeksyNaOtwarcie(baza, IndeksyMiesiacaSer);
            UtrataDoOkna::otwarta(sciezka);
            return true;
        }
        for (const KolumnaDodanaSerologii& d : kolumnyDodaneSerologii)
            SprBrakKol(baza, QString::fromLatin1(d.tabela), QString::fromLatin1(d.kolumna), d.typ, d.zerDlDozw, d.rozmiar);
        // The indexes once the columns they name are there (the bar code's is added above).
        IndeksyNaOtwarcie(baza, IndeksyMiesiacaSer);
        // Reported at each successful end of the chain and not before, so a month whose upgrade
        // broke off is not noted as standing open.
        UtrataDoOkna::otwarta(sciezka);
        return true;
    } catch (const Blad& b) {
        // Asked before any message: when it accepts the error, the loss is told elsewhere and a
        // second window here would repeat it.
        if (UtrataDoOkna::przejmij(b)) return false;
        powiedz::blad(biezacyBlad(), QStringLiteral("Tworzenie nowej bazy!"));
        return false;
    }
}

bool ComTworzBazyPowiatu(const Okres& okres, const QString& prosba) {
    // The code is part of the month's file name, so going on with an empty one would look for, and
    // offer to create, a file belonging to no district.
    if (okres.kodPiw.isEmpty()) {
        powiedz::informacja(prosba, QStringLiteral("INFORMACJA"));
        return false;
    }
    return ComTworzBazy(okres);
}

bool UsunWynikiBezProbki(const QString& tabela) {
    try {
        const sql::Database& baza = g().BazaProgramu;
        const QString t = N(tabela);
        baza.transaction([&] {
            // The two IS NOT NULL tests protect incomplete rows: a comparison with NULL never
            // matches, so NOT EXISTS would hold for them and they would be deleted. For example, a
            // result with Partia 12 and NrProbki 3 goes when Badanie has no row with PartiaG 12
            // and NrProbki 3, while one with Partia 12 and no NrProbki stays. The single arg call
            // fills every %1 with the table name.
            baza.exec(QStringLiteral("DELETE FROM %1 WHERE %1.Partia IS NOT NULL AND %1.NrProbki IS NOT NULL AND NOT EXISTS "
                                     "(SELECT 1 FROM BADANIE WHERE BADANIE.PartiaG = %1.Partia "
                                     "AND BADANIE.NrProbki = %1.NrProbki)")
                          .arg(t));
        });
        // True also when no row matched; the number of deleted rows is not reported.
        return true;
    } catch (const Blad&) {
        powiedz::blad(biezacyBlad(), QStringLiteral("Powiadom programistę!"));
        return false;
    }
}

}  // namespace tavrel::db
