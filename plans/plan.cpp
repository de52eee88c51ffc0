/*
 * Gathers the plan's fixed choices (species, titles, caller codes, visible columns) and the
 * queries on the species tables. The queries put the table name into the SQL text through
 * Database::q, because a name can't be bound, and pass herd numbers, localities and row identities
 * as parameters. Rows are ordered by KolejnoscPlanu with the row identity as the last key, so that
 * a lookup and a listing agree on which of several equal rows comes first.
 */
#include "plans/plan.h"

#include "core/globals.h"
#include "core/robocze.h"
#include "db/maszyneria.h"
#include "platform/data_wpisana.h"

namespace tavrel::plany {

using sql::Database;

const QList<Gatunek>& Gatunki() {
    static const QList<Gatunek> g{{QStringLiteral("Bydło"), QStringLiteral("BYDLO")},
                                  {QStringLiteral("Kozy"), QStringLiteral("KOZY")},
                                  {QStringLiteral("Owce"), QStringLiteral("OWCE")},
                                  {QStringLiteral("Świnie"), QStringLiteral("SWINIE")}};
    return g;
}

// The comparison is exact, letter case and Polish letters included: "Świnie" gives "SWINIE", but
// "świnie" gives an empty text. Test for an empty result before using it as a table name in a
// query.
QString TabelaGatunku(const QString& nazwa) {
    for (const Gatunek& g : Gatunki())
        if (g.nazwa == nazwa) return g.tabela;
    return {};
}

QString NazwaGatunku(const QString& tabela) {
    for (const Gatunek& g : Gatunki())
        if (g.tabela == tabela) return g.nazwa;
    return {};
}

// A bare column list without ORDER BY, so that callers can add the row identity behind it. Rows
// equal in all three columns have no fixed order without that addition.
QString KolejnoscPlanu() { return QStringLiteral("MIEJSCOWOSC, NAZWISKOLUBNAZWA, IMIELUBNAZWASKROCONA"); }

QString PlikPlanu(bool monitoring, const QString& kodPiw, int rok) {
    return db::SciezkaRoku(monitoring ? QStringLiteral("StadoM") : QStringLiteral("Stado"), kodPiw, rok);
}

// The closing bracket after the district code belongs to both variants. With false, "1401" and
// 2024 the result is "SIEDZIBY STAD (PIW 1401) - PODZIAŁ NA ROK 2024".
QString TytulPlanu(bool monitoring, const QString& kodPiw, int rok) {
    return QStringLiteral("SIEDZIBY STAD (PIW ") + kodPiw +
           (monitoring ? QStringLiteral(") - MONITORING ChA ") : QStringLiteral(") - PODZIAŁ NA ROK ")) +
           QString::number(rok);
}

// Codes are matched whole and by letter case: "Asf14M" is found, "ASF14M" is not. No code stands
// in two lists, so the order of the tests doesn't matter; a code added to two lists would take the
// first match.
std::optional<UstawienieKodu> UstawienieWywolania(const QString& kod) {
    static const QStringList bydlo{"Gr", "Ser", "BTV", "BTVRachunek", "AIV"};
    static const QStringList swinie{"Auj", "AujRachunek", "Szczep", "CSF", "ASF", "ASF14Perlustracja",
                                    "ASF14Wywoz", "ASF14", "AsfRachunek"};
    static const QStringList monitoring{"AujM", "ASF14PerlustracjaM", "ASF14WywozM", "Asf14M", "AIVM"};
    if (bydlo.contains(kod)) return UstawienieKodu{false, QStringLiteral("Bydło"), QStringLiteral("BYDLO")};
    if (swinie.contains(kod)) return UstawienieKodu{false, QStringLiteral("Świnie"), QStringLiteral("SWINIE")};
    if (monitoring.contains(kod)) return UstawienieKodu{true, QStringLiteral("Świnie"), QStringLiteral("SWINIE")};
    return std::nullopt;
}

// Every table other than SWINIE follows the same rules, so goats and sheep show what cattle show.
// For "DataZbadaniaGr" with district "1401" the answer is true for BYDLO and false for SWINIE;
// with "0601" it is false for both. A field in none of the lists, such as "Uwagi" or
// "BadajIBRIPV", gives std::nullopt, which a caller must not read as false.
std::optional<bool> KolumnaWidoczna(const QString& pole, const QString& tabela, const QString& kodPiw) {
    const bool swinie = tabela == QLatin1String("SWINIE");
    // Only the start of the code counts: "1465" qualifies, "0614" does not.
    const bool region14 = kodPiw.startsWith(QLatin1String("14"));
    static const QStringList inneNizSwinie{"WIEK_6T_12M", "WIEK_12_24M", "WIEK_POW_24M", "BadajEBB", "BadajBr",
                                           "BadajGr",     "BadajBTV",    "BadajFMD",     "BadajQ",   "MlodeEBB",
                                           "MlodeBr"};
    static const QStringList tylkoSwinie{"BadajAuj", "BadajCSF", "MlodeAuj"};
    static const QStringList wykonanieInne{"DataZbadaniaEBB", "DataZbadaniaBr",  "DataZbadaniaGr",
                                           "DataZbadaniaBTV", "DataZbadaniaFMD", "DataZbadaniaQ"};
    static const QStringList wykonanieSwinie{"DataZbadaniaAuj", "DataZbadaniaCSF"};
    if (inneNizSwinie.contains(pole)) return !swinie;
    if (tylkoSwinie.contains(pole)) return swinie;
    if (wykonanieInne.contains(pole)) return region14 && !swinie;
    if (wykonanieSwinie.contains(pole)) return region14 && swinie;
    return std::nullopt;
}

const QList<KolumnaSiatki>& KolumnySiatki() {
    // The lambda runs once, and the order of its calls is the order of the grid's columns. The
    // field names must keep the spelling used in KolumnaWidoczna, which compares them by letter
    // case; a field spelled differently there would slip past the species rules.
    static const QList<KolumnaSiatki> k = [] {
        QList<KolumnaSiatki> r;
        auto dodaj = [&](const char* naglowek, const char* pole) {
            r.append({QString::fromUtf8(naglowek), QString::fromUtf8(pole)});
        };
        // These columns show the field name itself as the caption; the calls below give a caption
        // of their own.
        for (const char* p : {"NR_STADA", "LICZBA", "LICZBAz", "IMIELUBNAZWASKROCONA", "NAZWISKOLUBNAZWA", "POWIAT",
                              "GMINA", "MIEJSCOWOSC", "ULICA", "POSESJA", "LOKAL", "KOD_POCZTOWY", "POCZTA",
                              "STATUS_EPIZOOTYCZNY", "WIEK_6T_12M", "WIEK_12_24M", "WIEK_POW_24M", "IDLekarz", "Lekarz",
                              "BadajEBB", "BadajBr", "BadajGr", "BadajBTV", "BadajFMD", "BadajQ", "BadajIBRIPV",
                              "BadajAuj", "BadajCSF"})
            dodaj(p, p);
        dodaj("TERMIN BADANIA", "DataBad");
        dodaj("WYKONANIE EBB", "DataZbadaniaEBB");
        dodaj("WYKONANIE Br", "DataZbadaniaBr");
        dodaj("WYKONANIE Gr", "DataZbadaniaGr");
        dodaj("WYKONANIE BTV", "DataZbadaniaBTV");
        dodaj("WYKONANIE FMD", "DataZbadaniaFMD");
        dodaj("WYKONANIE Q", "DataZbadaniaQ");
        dodaj("WYKONANIE IBR/IPV", "DataZbadaniaIBRIPV");
        dodaj("WYKONANIE Auj", "DataZbadaniaAuj");
        dodaj("WYKONANIE CSF", "DataZbadaniaCSF");
        dodaj("Na Uzdrowieniu", "NaUzdrowieniu");
        dodaj("STADO PUSTE", "Puste");
        dodaj("PUSTE-DATA", "PusteData");
        dodaj("SZTUKI MŁODE EBB", "MlodeEBB");
        dodaj("SZTUKI MŁODE Br", "MlodeBr");
        dodaj("SZTUKI MŁODE Auj", "MlodeAuj");
        for (const char* p : {"BadanieNr", "BadanieNrX", "DataDodania", "Uwagi"}) dodaj(p, p);
        return r;
    }();
    return k;
}

QStringList MiejscowosciPlanu(const Database& stado, const QString& tabela) {
    QStringList r;
    for (const sql::Row& w : stado.select(QStringLiteral("SELECT DISTINCT MIEJSCOWOSC FROM %1 WHERE MIEJSCOWOSC IS NOT NULL AND MIEJSCOWOSC <> '' "
                                                         "ORDER BY MIEJSCOWOSC")
                                              .arg(Database::q(tabela))))
        r << w.text(QStringLiteral("MIEJSCOWOSC"));
    return r;
}

void WypelnijMiejscowoscStado(const QString& nazwa, const QString& tabela) {
    if (!db::PlikIstnieje(nazwa)) return;
    const Database plik = db::OtworzBaze(nazwa, true);
    const Database& robot = g().BazaRobot;
    // One read of the table in locality order; a locality already listed is not added
    // again (the work table may hold those of another window's earlier fill).
    QStringList sa;
    // Read before the inserts, so the loop can check against a list in memory instead of querying
    // the work table for each row.
    for (const sql::Row& w : robot.select(QStringLiteral("SELECT Miejscowosc FROM MiejscowoscPIW WHERE Miejscowosc IS NOT NULL")))
        sa << w.text(QStringLiteral("Miejscowosc"));
    // One transaction around the whole loop, so the inserts are not committed one by one.
    robot.transaction([&] {
        for (const sql::Row& w : plik.select(QStringLiteral("SELECT MIEJSCOWOSC FROM %1 WHERE MIEJSCOWOSC IS NOT NULL AND MIEJSCOWOSC <> '' ORDER BY "
                                                            "MIEJSCOWOSC")
                                                 .arg(Database::q(tabela)))) {
            const QString m = w.text(QStringLiteral("MIEJSCOWOSC"));
            // This comparison heeds letter case, so "Wola" and "WOLA" are added as two localities.
            if (sa.contains(m)) continue;
            robot.insert(QStringLiteral("MiejscowoscPIW"), {{QStringLiteral("Miejscowosc"), m}});
            // The query has no DISTINCT, so a locality comes back once for each of its herd seats.
            // Noting it here makes three rows of "Wola" add one entry.
            sa << m;
        }
    });
}

std::optional<qint64> ZnajdzSiedzibe(const Database& stado, const QString& tabela, const QString& nrStada,
                                     std::optional<qint64> pomin) {
    QString sql = QStringLiteral("SELECT %1 FROM %2 WHERE NR_STADA = ?").arg(stado.idSelect(), Database::q(tabela));
    QVariantList p{nrStada};
    if (pomin) {
        // The condition and its value are added together, after the herd number, so that the order
        // of the placeholders matches the order of the parameters.
        sql += QStringLiteral(" AND ") + stado.id() + QStringLiteral(" <> ?");
        p << *pomin;
    }
    // Several rows may hold the same herd number; the ordering makes the choice among them
    // repeatable.
    sql += QStringLiteral(" ORDER BY ") + KolejnoscPlanu() + QStringLiteral(", ") + stado.id();
    const auto w = stado.first(sql, p);
    if (!w) return std::nullopt;
    return w->value(sql::Wiersz).toLongLong();
}

sql::Row WierszPlanu(const Database& stado, const QString& tabela, qint64 id) {
    // The three texts go into a single arg() call, which fills all places in one pass; chained
    // calls would also replace a "%1" contained in a text inserted earlier.
    const auto w = stado.first(QStringLiteral("SELECT %1, * FROM %2 WHERE %3 = ?").arg(stado.idSelect(), Database::q(tabela), stado.id()),
                               {id});
    if (!w) throw BladBrakRekordu();
    return *w;
}

QList<sql::Row> WierszePlanu(const Database& stado, const QString& tabela, const QString& miejscowosc) {
    const QString porzadek = QStringLiteral(" ORDER BY ") + KolejnoscPlanu() + QStringLiteral(", ") + stado.id();
    // An empty locality means no filter, so rows whose own locality is empty can't be asked for
    // separately.
    if (miejscowosc.isEmpty())
        return stado.select(QStringLiteral("SELECT %1, * FROM %2").arg(stado.idSelect(), Database::q(tabela)) + porzadek);
    return stado.select(QStringLiteral("SELECT %1, * FROM %2 WHERE MIEJSCOWOSC = ?").arg(stado.idSelect(), Database::q(tabela)) +
                            porzadek,
                        {miejscowosc});
}

int IleSiedzib(const Database& stado, const QString& tabela) {
    return stado.scalar(QStringLiteral("SELECT COUNT(*) FROM ") + Database::q(tabela)).toInt();
}

void UsunWszystkieSiedziby(const Database& stado, const QString& tabela) { CzyscTabele(stado, tabela, true); }

// QString(0, QChar()) is empty but not null, whereas QString() is null, and Qt's SQL drivers bind
// a null string as NULL. A null `t` also counts as empty here and so becomes the empty text.
QVariant WartoscPolaTekstowego(const QString& t) { return t.isEmpty() ? QVariant(QString(0, QChar())) : QVariant(t); }

// The label's text is read back as a date; g().DataRobocza steps in when DataPola gets no date
// from it.
QDate DataRoboczaGlowna() {
    return DataPola(EtykietaGlowna(QStringLiteral("LabelData"))).value_or(g().DataRobocza);
}

}  // namespace tavrel::plany
