// The declarations by which the move onto the server finds a row: every stored table of
// every file the program makes has one, and every column holding another table's own number
// is declared as a reference to it, so that it follows that row's new number.
#include "db/deklaracje.h"
#include "db/programy/tabele_programow.h"
#include "db/stale_aktualizacja.h"
#include "db/tabele.h"
#include "support/testmain.h"
#include "support/uklad.h"

#include <QTest>

using namespace tavrel;
using namespace tavrel::db;

namespace {

using Uklad = QList<sql::Table>;

// Layouts are lists of table names and columns put together in memory; no database file is opened.
// The tables added by one loop share a column list, so a change to that list reaches three tables
// of this layout at once.
Uklad ukladSerologii() {
    Uklad u{{"Badanie", KolumnyBadanieSer()}, {"PartiaG", KolumnyPartiaGSer()}, {"Partia", KolumnyPartiaSer("1426")},
            {"EBB", KolumnyEBB()},           {"Br", KolumnyBr("Br")},          {"BrOK", KolumnyBr("BrOK")}};
    for (const char* t : {"IBRIPV", "NZK", "Par"}) u << sql::Table{t, KolumnyIBRIPViNZKiPar()};
    for (const char* t : {"Nos", "Q", "ZST"}) u << sql::Table{t, KolumnyNosiQiZST()};
    return u;
}
// Unlike in the serology loops, the column function here gets the table's name, so the columns of
// these three tables may differ from one another.
Uklad ukladGruzlicy() {
    Uklad u{{"Badanie", KolumnyBadanieGr()}, {"PartiaG", KolumnyPartiaGGr()}, {"Partia", KolumnyPartiaGr("1426")}};
    for (const char* t : {"Klucz1", "Klucz2", "Klucz3"}) u << sql::Table{t, KolumnyBoviAvi(t)};
    return u;
}
Uklad ukladStalych() {
    Uklad u = tabeleStale();
    u << sql::Table{"Rachunek", KolumnyRachunekStale()} << sql::Table{"Gospodarstwo", KolumnyGospodarstwo()}
      << TabelaWykazChorob() << programy::Szczepionka();
    return u;
}
// A table named Rachunek stands both here and in the constants, with a different column function
// in each, so the name alone does not tell which of the two is meant.
Uklad ukladRachunkow() {
    return {{"Rachunek", KolumnyFaktura()},       {"RachunekAuj", KolumnyFakturaAuj()}, {"RachunekBTV", KolumnyFakturaBTV()},
            {"RachunekSzczep", KolumnyFakturaSzczep()}, {"RachunekASF", KolumnyFakturaAsf()}, {"RachunekWsc", KolumnyFakturaWsc()}};
}
Uklad ukladRejestruStad() {
    Uklad u;
    for (const char* t : {"BYDLO", "KOZY", "OWCE", "SWINIE"}) u << sql::Table{t, KolumnyStado()};
    return u;
}

}  // namespace

class KluczeWierszyTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void everyStoredTableIsDeclared_data() {
        QTest::addColumn<Uklad>("uklad");
        // The herd seat's table each sample and result table points at, where the file has one.
        QTest::addColumn<QStringList>("wskazujaSiedzibe");
        const QStringList wyniki{"Badanie", "EBB", "Br", "BrOK", "IBRIPV", "NZK", "Par", "Nos", "Q", "ZST"};
        // An empty list leaves the test's last loop nothing to check; the checks before it still
        // run for the layout.
        QTest::newRow("constants") << ukladStalych() << QStringList{};
        QTest::newRow("serology month") << ukladSerologii() << wyniki;
        QTest::newRow("tuberculosis month") << ukladGruzlicy() << QStringList{"Badanie", "Klucz1", "Klucz2", "Klucz3"};
        QTest::newRow("bills") << ukladRachunkow() << QStringList{};
        QTest::newRow("herd registers") << ukladRejestruStad() << QStringList{};
        // From here on the layouts come ready made from the programy functions; the five above are
        // put together by the helpers of this test.
        QTest::newRow("Aujeszky month") << programy::UkladAuj("1426") << QStringList{"Badanie"};
        QTest::newRow("trichinella month") << programy::UkladWlosien() << QStringList{};
        QTest::newRow("bluetongue month") << programy::UkladBTV("1426") << QStringList{"Badanie"};
        QTest::newRow("rabies year") << programy::UkladWscieklizna() << QStringList{};
        QTest::newRow("vaccination month") << programy::UkladSzczep("1426") << QStringList{};
        QTest::newRow("single samples") << programy::UkladCSF14() << QStringList{};
        QTest::newRow("outbreak reports") << programy::UkladRaportPLW() << QStringList{};
        QTest::newRow("Salmonella") << programy::UkladSalmonella() << QStringList{};
        QTest::newRow("ASF month") << programy::UkladAsfMiesiac("1426") << QStringList{"Badanie"};
        QTest::newRow("ASF single samples") << programy::UkladASF14() << QStringList{};
        QTest::newRow("ASF inspections") << programy::UkladASF14_New() << QStringList{};
        QTest::newRow("CSF month") << programy::UkladCSF("1426") << QStringList{"Badanie"};
        QTest::newRow("avian influenza month") << programy::UkladAIV("1426") << QStringList{"Badanie"};
    }
    void everyStoredTableIsDeclared() {
        QFETCH(Uklad, uklad);
        QFETCH(QStringList, wskazujaSiedzibe);
        const QStringList tabele = test::NazwyTabel(uklad);
        QHash<QString, const KluczWiersza*> klucze;
        for (const sql::Table& t : uklad) {
            // The lookup gets the columns and the names of all tables in the layout along with the
            // table's own name. QVERIFY2 leaves the test at the first null pointer, so the loops
            // below can follow the stored pointer of any table in this layout.
            const KluczWiersza* k = KluczTabeli(t.name, t.columns, tabele);
            QVERIFY2(k, qPrintable(t.name));
            // Keys are stored in lower case, so each later lookup has to lower its name first.
            klucze.insert(t.name.toLower(), k);
        }
        // A column named as another table's own number holds that number: declared so.
        for (const sql::Table& zrodlo : uklad) {
            const KluczWiersza* numerowana = klucze.value(zrodlo.name.toLower());
            // A table with no number of its own has nothing that another table's column could
            // hold.
            if (numerowana->numer.isEmpty()) continue;
            for (const sql::Table& t : uklad) {
                // Both loops run over the same list, so equal addresses mean the same table, whose
                // own number column is not a reference.
                if (&t == &zrodlo) continue;
                const bool ma = std::any_of(t.columns.begin(), t.columns.end(), [&](const sql::Column& c) {
                    return c.name.compare(numerowana->numer, Qt::CaseInsensitive) == 0;
                });
                // Two tables each numbering its own rows by a column of one name (the two hint lists).
                if (!ma || klucze.value(t.name.toLower())->numer.compare(numerowana->numer, Qt::CaseInsensitive) == 0) continue;
                const auto& o = klucze.value(t.name.toLower())->odwolania;
                QVERIFY2(std::any_of(o.begin(), o.end(),
                                     [&](const Odwolanie& od) {
                                         // For example, PartiaG numbers its rows by the column
                                         // PartiaG, so another table with a column of that name
                                         // must list a reference with kolumna PartiaG and tabela
                                         // PartiaG. Further references in the same list do no harm
                                         // here.
                                         return od.kolumna.compare(numerowana->numer, Qt::CaseInsensitive) == 0 &&
                                                od.tabela.compare(zrodlo.name, Qt::CaseInsensitive) == 0;
                                     }),
                         qPrintable(t.name + "." + numerowana->numer));
            }
        }
        // A column of another file named as a constants row's own number holds that number
        // (the herd registers' vets): declared as a reference into the constants.
        static const Uklad stale = ukladStalych();
        for (const sql::Table& zrodlo : stale) {
            const KluczWiersza* numerowana = KluczTabeli(zrodlo.name, zrodlo.columns, test::NazwyTabel(stale));
            // A constants table with no declaration is passed over here, because the "constants"
            // row reports it in the first loop. If the layout has a table of the same name, the
            // column belongs to that table and was checked above; for the "constants" row this
            // skips every table.
            if (!numerowana || numerowana->numer.isEmpty() || tabele.contains(zrodlo.name, Qt::CaseInsensitive)) continue;
            for (const sql::Table& t : uklad) {
                if (!std::any_of(t.columns.begin(), t.columns.end(), [&](const sql::Column& c) {
                        return c.name.compare(numerowana->numer, Qt::CaseInsensitive) == 0;
                    }))
                    continue;
                const auto& o = klucze.value(t.name.toLower())->odwolania;
                QVERIFY2(std::any_of(o.begin(), o.end(),
                                     [&](const Odwolanie& od) {
                                         // The file has to be named as well, since the target lies
                                         // outside the layout. The table name is compared exactly
                                         // here, while the check above ignores letter case.
                                         return od.kolumna.compare(numerowana->numer, Qt::CaseInsensitive) == 0 &&
                                                od.tabela == zrodlo.name && od.plik == "Stale.mdb";
                                     }),
                         qPrintable(t.name + "." + numerowana->numer));
            }
        }
        // Each sample and result follows its herd seat's new number.
        for (const QString& t : wskazujaSiedzibe) {
            const auto& o = klucze.value(t.toLower())->odwolania;
            // Exactly one reference is allowed, so declaring a second one for any of these tables
            // fails the test. A name in the row's list must be a table of its layout, or the
            // lookup gives a null pointer.
            QVERIFY2(o.size() == 1 && o[0].tabela == "PartiaG" && o[0].cel == "PartiaG", qPrintable(t));
        }
        if (tabele.contains("PartiaG")) QCOMPARE(klucze.value("partiag")->numer, QStringLiteral("PartiaG"));
    }
};
TAVREL_TEST(KluczeWierszyTest)

#include "test_klucze_wierszy.moc"
