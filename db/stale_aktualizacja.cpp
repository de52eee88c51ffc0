/*
 * Upgrades the constants database in BazaStale in two stages. The first walks a fixed table of
 * columns and has each missing one added; the second corrects the sex dictionary, widens a bill
 * field and creates the list of notifiable diseases. The same column table also answers which
 * columns an upgrade adds to a given table, so the two cannot drift apart. The steps look at the
 * present state before changing it, which lets them run at every start.
 */
#include "db/stale_aktualizacja.h"

#include "db/deklaracje.h"
#include "core/globals.h"
#include "db/instalacja.h"
#include "db/kolumny.h"
#include "db/maszyneria.h"

namespace tavrel::db {

namespace {

// One column to check for; the size is the Text width, and 0 for Memo.
struct Sonda {
    const char* tabela;
    const char* kolumna;
    sql::Typ typ;
    int rozmiar;
};
constexpr sql::Typ Tx = sql::Typ::Text;

// The columns later versions added to the constants database, in the order they are
// probed at every start.
const Sonda sondy[] = {
    {"Lekarz", "Rodzaj", Tx, 30},               {"Rachunek", "CenaZuzLek1", Tx, 7},
    {"Rachunek", "CenaZuzLek2", Tx, 7},         {"Rachunek", "CenaZuzLek3", Tx, 7},
    {"Podatnik", "Wersja", Tx, 20},             {"Podatnik", "Uzytkownik", Tx, 10},
    {"Lekarz", "LekarzNr", Tx, 10},             {"Gospodarstwo", "MiejscowoscPobr1", Tx, 30},
    {"Gospodarstwo", "NrPosesja1", Tx, 20},     {"Gospodarstwo", "NRGOSPOD", Tx, 13},
    {"Rachunek", "Miejscowosc", Tx, 30},        {"Rachunek", "LekarzNr", Tx, 10},
    {"Rachunek", "Silnik", Tx, 20},             {"Rachunek", "Uwagi", sql::Typ::Memo, 0},
    {"Choroba", "Wynik", Tx, 20},               {"PIW", "W", Tx, 50},
    {"Rachunek", "W1", Tx, 50},                 {"Rachunek", "W2", Tx, 50},
    {"Rachunek", "W3", Tx, 50},                 {"Rachunek", "W4", Tx, 50},
    {"Rachunek", "W5", Tx, 50},                 {"Rachunek", "W6", Tx, 50},
    {"Rachunek", "W7", Tx, 50},                 {"Podatnik", "MailLabAuj", Tx, 50},
    {"Podatnik", "DrukSzerokiAuj", Tx, 1},      {"Podatnik", "MailLabWlosien", Tx, 50},
    {"Podatnik", "ZhwWlosien", Tx, 100},        {"Podatnik", "MailLabBTV", Tx, 50},
    {"Podatnik", "MailLabCSF", Tx, 50},         {"Podatnik", "MailLabWscieklizna", Tx, 50},
    {"Podatnik", "MailLabASF", Tx, 50},         {"Podatnik", "MailLabAIV", Tx, 50},
    {"PIW", "NIP", Tx, 13},                     {"Operatorzy", "UprSerologia", Tx, 1},
    {"Operatorzy", "UprGruzlica", Tx, 1},       {"Operatorzy", "UprChA", Tx, 1},
    {"Operatorzy", "UprBTV", Tx, 1},            {"Operatorzy", "UprSzczepienia", Tx, 1},
    {"Operatorzy", "UprCSF", Tx, 1},            {"Operatorzy", "UprWscieklizna", Tx, 1},
    {"Operatorzy", "UprWlosien", Tx, 1},        {"Operatorzy", "UprSVD", Tx, 1},
    {"Operatorzy", "UprFMD", Tx, 1},            {"Operatorzy", "UprASF", Tx, 1},
    {"Gospodarstwo", "Gmina", Tx, 50},          {"PARAMETRY", "PARAM5", Tx, 50},
    {"Podatnik", "MailRaportSalmonella", Tx, 50},
};
// Adding or removing a probe stops the build here until the count is changed as well.
static_assert(std::size(sondy) == 47);

}  // namespace

// Letter case is ignored because the probes write "Podatnik" where the table definitions write
// "PODATNIK". Columns come in probe order: "PIW" gives W and NIP, and a table without probes gives
// an empty list.
QList<sql::Column> KolumnyDodane(const QString& tabela) {
    QList<sql::Column> k;
    for (const Sonda& s : sondy)
        if (tabela.compare(QLatin1String(s.tabela), Qt::CaseInsensitive) == 0)
            k.append({QString::fromLatin1(s.kolumna), s.typ, s.rozmiar});
    return k;
}

void AktualizujStale() {
    const sql::Database& baza = g().BazaStale;
    // A missing bill-defaults table is made before the probes, by a probe of a column it is
    // made with: the first probe (CenaZuzLek1) would otherwise create it without its own
    // column, and the bill editors, which write that column from the first session, would
    // fail until the next start.
    if (baza.isOpen() && !baza.hasTable(QStringLiteral("Rachunek")))
        SprBrakKol(baza, QStringLiteral("Rachunek"), QStringLiteral("Miejscowosc"), Tx, true, 30);
    // Rachunek exists by now if the database is open, so its CenaZuzLek1 probe adds a column to a
    // finished table. The later Miejscowosc probe then finds its column present, which is why the
    // width of 30 given above has to match the one in the list.
    for (const Sonda& s : sondy)
        SprBrakKol(baza, QString::fromLatin1(s.tabela), QString::fromLatin1(s.kolumna), s.typ, true, s.rozmiar);
}

// The mode picks the action, and nazwa and idGatunek count only when it is empty; the other two
// modes work on fixed names.
void PoprawPlec(const sql::Database& baza, const QString& nazwa, const QString& idGatunek, const QString& tryb) {
    // Picks the lowest key among the rows of one name, so the delete and the update touch a single
    // row per call. With "Świnia" under keys 5 and 9, one call removes 5 and the next removes 9.
    // With no such row min gives NULL, which equals no key, and nothing changes.
    const QString pierwszy = QStringLiteral("SELECT min(%1) FROM Plec WHERE NazPlec = ?").arg(baza.id());
    if (tryb.isEmpty()) {
        // Only the name is counted, whatever its species, so a name already entered under another
        // species is not added again.
        if (baza.scalar(QStringLiteral("SELECT count(*) FROM Plec WHERE NazPlec = ?"), {nazwa}).toInt() == 0)
            baza.exec(QStringLiteral("INSERT INTO Plec (NazPlec, IDGatunek) VALUES (?, ?)"), {nazwa, idGatunek});
    } else if (tryb == QStringLiteral("Świnia")) {
        baza.exec(QStringLiteral("DELETE FROM Plec WHERE %1 = (%2)").arg(baza.id(), pierwszy), {QStringLiteral("Świnia")});
    } else {
        // The values bind in the order of the question marks: the new name for SET first, then the
        // misspelt one sought by the inner query.
        baza.exec(QStringLiteral("UPDATE Plec SET NazPlec = ? WHERE %1 = (%2)").arg(baza.id(), pierwszy),
                  {QStringLiteral("Wałach"), QStringLiteral("Wałah")});
    }
}

void AktualizujStalePozne() {
    const sql::Database& baza = g().BazaStale;
    // Without Plec the corrections are skipped, but the widening and the disease list below still
    // run.
    bool jestPlec = false;
    for (const QString& t : baza.tables())
        if (t.compare(QLatin1String("Plec"), Qt::CaseInsensitive) == 0) jestPlec = true;
    if (jestPlec) {
        PoprawPlec(baza, QStringLiteral("Wałach"), QString(), QStringLiteral("Wałah"));
        // A database filled from the starting dictionaries already has these seven names, so
        // nothing is added to it.
        for (const char* n : {"Locha", "Tucznik", "Prosię", "Warchlak", "Wieprzek", "Dzik", "Świniodzik"})
            PoprawPlec(baza, QString::fromUtf8(n), QStringLiteral("4"), QString());
        // Comes after the additions: if one of them throws, the old "Świnia" row is still there.
        PoprawPlec(baza, QStringLiteral("Świnia"), QString(), QStringLiteral("Świnia"));
    }
    ZmienDlugPola(baza, QStringLiteral("Rachunek"), QStringLiteral("W"), sql::Typ::Text, true, 100);
    UtworzWykazChorob(baza);
}

// The starting names have to fit these widths; the longest full name has 31 characters of the 80.
sql::Table TabelaWykazChorob() {
    return {QStringLiteral("WykazChorob"),
            {{QStringLiteral("Skrot"), sql::Typ::Text, 30, true}, {QStringLiteral("Nazwa"), sql::Typ::Text, 80, true}}};
}

void UtworzWykazChorob(const sql::Database& baza) {
    // Only the table's existence counts, so a list the installation has emptied is not filled
    // again.
    if (baza.hasTable(QStringLiteral("WykazChorob"))) return;
    // The notifiable animal diseases an outbreak report names most often.
    static const std::pair<const char*, const char*> choroby[]{
        {"ASF", "afrykański pomór świń"},
        {"CSF", "klasyczny pomór świń"},
        {"FMD", "pryszczyca"},
        {"SVD", "choroba pęcherzykowa świń"},
        {"ChA", "choroba Aujeszky'ego"},
        {"EBB", "enzootyczna białaczka bydła"},
        {"BTV", "choroba niebieskiego języka"},
        {"HPAI", "wysoce zjadliwa grypa ptaków"},
        {"ND", "rzekomy pomór drobiu"},
        {"BSE", "gąbczasta encefalopatia bydła"},
        {"TB", "gruźlica bydła"},
        {"BR", "bruceloza"},
        {"RAB", "wścieklizna"},
        {"LSD", "choroba guzowatej skóry bydła"},
        {"PPR", "pomór małych przeżuwaczy"},
        {"SGP", "ospa owiec i ospa kóz"},
        {"AHS", "pomór koni"},
        {"EHD", "epizootyczna choroba krwotoczna"},
    };
    // Table and rows belong in one transaction: a table left behind by a failed insert would pass
    // the check above at the next start and its list would stay incomplete.
    baza.transaction([&] {
        baza.createTable(TabelaWykazChorob());
        for (const auto& [skrot, nazwa] : choroby)
            baza.insert(QStringLiteral("WykazChorob"),
                        {{QStringLiteral("Skrot"), QString::fromUtf8(skrot)}, {QStringLiteral("Nazwa"), QString::fromUtf8(nazwa)}});
    });
}

}  // namespace tavrel::db
