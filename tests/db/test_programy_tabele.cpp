/*
 * Checks the table layouts declared for the programme databases, working on the declarations alone
 * without creating a database. The layouts are gathered into one map keyed by file label and table
 * name, and that map feeds the column counts, the column rules and the text dump compared with the
 * file in the source tree. Tests of creation order, district column and shared layouts call the
 * layout functions directly, because a sorted map cannot show order. The tests share no state. A
 * meant schema change has to be repeated in the dump and, where they are touched, in the count
 * list, the order lists and the fixed column positions.
 */
#include "db/programy/tabele_programow.h"
#include "support/strona.h"
#include "support/testmain.h"
#include "support/uklad.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QTest>

using namespace tavrel;
using namespace tavrel::db::programy;
using sql::Typ;

namespace {

// Every declared table, by "<file>.<table>".
QMap<QString, sql::Table> katalog(const QString& kod) {
    // QMap iterates in key order, so the dump comes out the same whatever the order of the calls
    // below.
    QMap<QString, sql::Table> m;
    const auto plik = [&](const QString& nazwa, const QList<sql::Table>& l) {
        // Inserting under an existing key replaces the earlier table. Layouts that repeat the
        // names Partia, PartiaG and Badanie therefore need a file label of their own, as the ASF
        // ones have.
        for (const sql::Table& t : l) m.insert(nazwa + '.' + t.name, t);
    };
    plik("Auj", UkladAuj(kod));
    plik("Wlosien", UkladWlosien());
    plik("BTV", UkladBTV(kod));
    plik("Wscieklizna", UkladWscieklizna());
    plik("Szczep", UkladSzczep(kod));
    plik("Stale", {Szczepionka()});
    plik("CSF14", UkladCSF14());
    plik("Raport", UkladRaportPLW());
    plik("RaportSalmonella", UkladSalmonella());
    plik("ASF-pierwszy", {PartiaASF(kod), PartiaGASF(), BadanieASF()});
    plik("ASF-fermy", {PartiaASF14(kod), PartiaGASF14(), BadanieASF14()});
    plik("ASF-miesiac", UkladAsfMiesiac(kod));
    plik("ASF-rok", UkladASF14() + UkladASF14_New());
    plik("CSF", UkladCSF(kod));
    plik("AIV", UkladAIV(kod));
    return m;
}

// Every declared table as text, one column a line: name, type, size, the empty-string flag
// and the zero default, which is all a table is made from. The whole catalogue for a
// district whose code begins with "0", then the tables another district declares otherwise.
QString zrzutDeklaracji() {
    // A type without a case here is written as its number, so it still shows up as a difference in
    // the dump.
    const auto typ = [](Typ t) {
        switch (t) {
        case Typ::Boolean: return QStringLiteral("Boolean");
        case Typ::Byte: return QStringLiteral("Byte");
        case Typ::Integer: return QStringLiteral("Integer");
        case Typ::Long: return QStringLiteral("Long");
        case Typ::Currency: return QStringLiteral("Currency");
        case Typ::Single: return QStringLiteral("Single");
        case Typ::Double: return QStringLiteral("Double");
        case Typ::Date: return QStringLiteral("Date");
        case Typ::Text: return QStringLiteral("Text");
        case Typ::LongBinary: return QStringLiteral("LongBinary");
        case Typ::Memo: return QStringLiteral("Memo");
        }
        return QString::number(int(t));
    };
    const auto tabela = [&](const QString& klucz, const sql::Table& t) {
        QString s = klucz + QStringLiteral(" (") + t.name + QStringLiteral(")\n");
        // Each flag brings its own leading blank, so a column without flags ends at its size: a
        // text district column gives "POWIAT Text 4 pusty", a numeric one "POWIAT Integer 0".
        for (const sql::Column& c : t.columns)
            s += QStringLiteral("  %1 %2 %3%4%5\n")
                     .arg(c.name, typ(c.type))
                     .arg(c.size)
                     .arg(c.allowEmpty ? QStringLiteral(" pusty") : QString(),
                          c.zeroDefault ? QStringLiteral(" zero") : QString());
        return s;
    };
    // One code starts with 0 and the other does not, which covers both forms of the POWIAT column.
    const auto zero = katalog("0201"), inny = katalog("1401");
    QString s = QStringLiteral("# powiat 0201\n");
    for (const auto& [klucz, t] : zero.asKeyValueRange()) s += tabela(klucz, t);
    s += QStringLiteral("# powiat 1401: tabele zadeklarowane inaczej\n");
    // Tables are compared by their dump text, so a table is repeated exactly when its lines would
    // differ. A batch table whose POWIAT goes from Text 4 to Integer 0 is written again in full,
    // with its unchanged columns too.
    for (const auto& [klucz, t] : inny.asKeyValueRange())
        if (!zero.contains(klucz) || tabela(klucz, zero.value(klucz)) != tabela(klucz, t)) s += tabela(klucz, t);
    return s;
}


}  // namespace

// Qt Test runs the private slots one by one. A slot ending in _data fills the rows for the slot of
// the same name without the ending, which then runs once for each row.
class ProgramyTabeleTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void columnCounts_data() {
        QTest::addColumn<QString>("tabela");
        QTest::addColumn<int>("kolumn");
        // every sample table with a Single age holds the age's text beside it (WiekTekst)
        const QList<QPair<const char*, int>> oczekiwane{
            {"Auj.Partia", 21},           {"Auj.PartiaG", 26},           {"Auj.Badanie", 16},
            {"Wlosien.Partia", 12},       {"Wlosien.Badanie", 10},       {"BTV.Partia", 19},
            {"BTV.PartiaG", 14},          {"BTV.Badanie", 21},           {"Wscieklizna.Partia", 18},
            {"Wscieklizna.Badanie", 8},   {"Szczep.Partia", 39},         {"Szczep.Badanie", 4},
            {"Szczep.Sprawozdanie", 11},  {"Szczep.BadanieZwalczanie", 19}, {"Szczep.Statusy", 16},
            {"Szczep.StalyMonitoring", 16}, {"Stale.Szczepionka", 3},    {"CSF14.Probka", 27},
            {"Raport.RaportPLW", 105},    {"RaportSalmonella.Ferma", 36}, {"RaportSalmonella.Stado", 32},
            {"RaportSalmonella.Badanie", 63}, {"RaportSalmonella.Kurnik", 6},
            {"ASF-pierwszy.Partia", 20},  {"ASF-pierwszy.PartiaG", 9},   {"ASF-pierwszy.Badanie", 25},
            {"ASF-fermy.Partia", 34},     {"ASF-fermy.PartiaG", 28},     {"ASF-fermy.Badanie", 18},
            // the month file serving both registers: the farm columns and the 6, 0 and 10
            // columns only the first register has
            {"ASF-miesiac.Partia", 40},   {"ASF-miesiac.PartiaG", 28},   {"ASF-miesiac.Badanie", 28},
            {"ASF-rok.ASFDO", 85},        {"ASF-rok.ASFDP", 85},         {"ASF-rok.ASFSZ", 85},
            {"ASF-rok.ASFSP", 85},        {"ASF-rok.Perlustracja", 31},  {"ASF-rok.PerlustracjaProbkobranie", 18},
            {"ASF-rok.PerlustracjaKontrola", 7}, {"ASF-rok.PerlustracjaUchybienia", 5}, {"ASF-rok.Wywoz", 31},
            {"ASF-rok.WywozProbkobranie", 18}, {"CSF.Partia", 18},       {"CSF.PartiaG", 9},
            {"CSF.Badanie", 23},          {"AIV.Partia", 34},            {"AIV.PartiaG", 27},
            {"AIV.Badanie", 17},
        };
        // The key doubles as the row's name, so a failure report says which table is meant.
        for (const auto& [t, n] : oczekiwane) QTest::newRow(t) << QString::fromUtf8(t) << n;
        // Equal sizes alone would not reveal a misspelt key. columnCounts does that by looking
        // each key up in the catalogue.
        QCOMPARE(oczekiwane.size(), katalog("1401").size());  // every declaration is listed
    }
    void columnCounts() {
        QFETCH(QString, tabela);
        QFETCH(int, kolumn);
        // The count must hold for both kinds of district: the code may change how POWIAT is
        // declared, but not how many columns there are.
        for (const QString& kod : {QStringLiteral("1401"), QStringLiteral("0201")}) {
            const auto m = katalog(kod);
            // Looked up first because value() on a missing key returns a default table, and the
            // failure would then read as a wrong count.
            QVERIFY2(m.contains(tabela), qPrintable(tabela));
            QCOMPARE(m.value(tabela).columns.size(), kolumn);
        }
    }

    // Names unique, Text sizes 1 to 255, the empty-string flag on Text and Memo only.
    void everyColumnIsWellFormed() {
        // Called on a temporary map, asKeyValueRange takes the map over, so the entries stay alive
        // for the whole loop.
        for (const auto& [nazwa, t] : katalog("0201").asKeyValueRange()) {
            QSet<QString> widziane;
            for (const sql::Column& c : t.columns) {
                const QString gdzie = nazwa + '.' + c.name;
                // Names are compared in lower case: "Powiat" beside "POWIAT" in one table counts
                // as a duplicate.
                QVERIFY2(!widziane.contains(c.name.toLower()), qPrintable(gdzie));
                widziane.insert(c.name.toLower());
                if (c.type == Typ::Text) QVERIFY2(c.size >= 1 && c.size <= 255, qPrintable(gdzie));
                else QVERIFY2(c.size == 0, qPrintable(gdzie));
                // The equality works both ways: a Text or Memo column without the flag fails just
                // as a Long column with it does.
                QCOMPARE(c.allowEmpty, c.type == Typ::Text || c.type == Typ::Memo);
            }
        }
    }

    // Every table of every programme file exactly as the checked-in dump has it (columns,
    // their order, types, sizes and flags): a schema changes only together with that file.
    // After a meant change, copy the dump this test writes on failure over the expected one.
    void declarationsMatchTheCheckedInDump() {
        // Opened without text translation, so a carriage return at a line's end stays in the line
        // and makes it differ from the dump.
        QFile plik((tavrel::test::RaportyZrodla() + QStringLiteral("/../tests/db/dane/schemat_programow.txt")));
        QVERIFY2(plik.open(QIODevice::ReadOnly), qPrintable(plik.fileName()));
        const QStringList oczekiwane = QString::fromUtf8(plik.readAll()).split(QLatin1Char('\n'));
        const QString zrzut = zrzutDeklaracji();
        // The dump ends in a newline, so its last element is an empty string. The expected file
        // must end in a newline as well, or the lists differ in length.
        const QStringList jest = zrzut.split(QLatin1Char('\n'));
        if (jest != oczekiwane) {
            QFile nowy(QDir::temp().filePath(QStringLiteral("schemat_programow.txt")));
            if (nowy.open(QIODevice::WriteOnly)) nowy.write(zrzut.toUtf8());
            int i = 0;
            while (i < jest.size() && i < oczekiwane.size() && jest[i] == oczekiwane[i]) ++i;
            QFAIL(qPrintable(QStringLiteral("wiersz %1: jest \"%2\", oczekiwano \"%3\" (zrzut w %4)")
                                 .arg(i + 1)
                                 .arg(jest.value(i), oczekiwane.value(i), nowy.fileName())));
        }
    }

    // List comparison depends on order, so two swapped tables fail even when the set of names is
    // right. The order is a property of each layout: Partia comes last for BTV and CSF but first
    // for Wlosien and AIV.
    void createOrders() {
        QCOMPARE(test::NazwyTabel(UkladAuj("1401")), QStringList({"Badanie", "PartiaG", "Partia"}));
        QCOMPARE(test::NazwyTabel(UkladWlosien()), QStringList({"Partia", "Badanie"}));
        QCOMPARE(test::NazwyTabel(UkladBTV("1401")), QStringList({"Badanie", "PartiaG", "Partia"}));
        QCOMPARE(test::NazwyTabel(UkladWscieklizna()), QStringList({"Partia", "Badanie"}));
        QCOMPARE(test::NazwyTabel(UkladSzczep("1401")), QStringList({"Partia", "Badanie", "Sprawozdanie", "BadanieZwalczanie",
                                                          "Statusy", "StalyMonitoring"}));
        QCOMPARE(test::NazwyTabel(UkladSalmonella()), QStringList({"Ferma", "Stado", "Badanie", "Kurnik"}));
        QCOMPARE(test::NazwyTabel(UkladAsfMiesiac("1401")), QStringList({"Badanie", "PartiaG", "Partia"}));
        QCOMPARE(test::NazwyTabel(UkladASF14()), QStringList({"ASFDO", "ASFDP", "ASFSZ", "ASFSP"}));
        QCOMPARE(test::NazwyTabel(UkladASF14_New()), QStringList({"Perlustracja", "PerlustracjaProbkobranie",
                                                       "PerlustracjaKontrola", "PerlustracjaUchybienia", "Wywoz",
                                                       "WywozProbkobranie"}));
        QCOMPARE(test::NazwyTabel(UkladCSF("1401")), QStringList({"Badanie", "PartiaG", "Partia"}));
        QCOMPARE(test::NazwyTabel(UkladAIV("1401")), QStringList({"Partia", "PartiaG", "Badanie"}));
    }

    // A code with a leading zero needs a text column, since 0201 kept as an integer would come
    // back as 201. Codes such as 1401 lose nothing as integers.
    void districtColumnFollowsTheFirstDigit_data() {
        QTest::addColumn<QString>("kod");
        QTest::addColumn<bool>("tekst");
        QTest::newRow("0201") << "0201" << true;
        QTest::newRow("0805") << "0805" << true;
        QTest::newRow("1401") << "1401" << false;
        QTest::newRow("3021") << "3021" << false;
    }
    void districtColumnFollowsTheFirstDigit() {
        QFETCH(QString, kod);
        QFETCH(bool, tekst);
        const sql::Column oczekiwana = tekst ? sql::Column{"POWIAT", Typ::Text, 4, true}
                                             : sql::Column{"POWIAT", Typ::Integer, 0, false};
        for (const sql::Table& t : {PartiaAuj(kod), PartiaBTV(kod), PartiaSzczep(kod), PartiaCSF(kod),
                                    PartiaASF(kod), PartiaASF14(kod), PartiaAIV(kod)}) {
            // Counted because a table without any POWIAT column would otherwise pass the loop
            // without a single comparison.
            int ile = 0;
            for (const sql::Column& c : t.columns)
                if (c.name == "POWIAT") {
                    QCOMPARE(c, oczekiwana);
                    ++ile;
                }
            QCOMPARE(ile, 1);
        }
        // the rabies order and the single-sample protocol keep the district as text always
        QCOMPARE(PartiaWscieklizna().columns.at(2), (sql::Column{"POWIAT", Typ::Text, 4, true}));
        QCOMPARE(ProbkaCSF14().columns.at(1), (sql::Column{"POWIAT", Typ::Text, 4, true}));
    }

    // The month file holds every column either register needs, declared as that register
    // declares it.
    void asfMonthTablesHoldBothRegisters() {
        // Both sides of the first pair use the same district code. With different codes POWIAT
        // could be text on one side and a number on the other, and the lookup would fail.
        const QList<QPair<sql::Table, QList<sql::Table>>> pary{
            {PartiaAsfMiesiac("0201"), {PartiaASF("0201"), PartiaASF14("0201")}},
            {PartiaGAsfMiesiac(), {PartiaGASF(), PartiaGASF14()}},
            {BadanieAsfMiesiac(), {BadanieASF(), BadanieASF14()}},
        };
        // contains() compares whole columns, so a matching name with another type does not count.
        // The totals are held by columnCounts: 34 farm columns and 6 from the first register alone
        // make the 40 of Partia.
        for (const auto& [razem, czesci] : pary)
            for (const sql::Table& czesc : czesci)
                for (const sql::Column& c : czesc.columns) QVERIFY2(razem.columns.contains(c), qPrintable(c.name));
        // a column declared differently in the two layouts is a programming error
        sql::Table inna = PartiaASF("0201");
        // Changes a local copy by position, so the index must follow NazTkanka if columns are
        // added before it.
        inna.columns[11].size = 30;  // NazTkanka
        sql::Table farmowa = PartiaASF14("0201");
        // Now both layouts carry NazTkanka, with size 60 here and 30 in the other, and merging
        // them must throw instead of picking one.
        farmowa.columns << sql::Column{"NazTkanka", Typ::Text, 60, true};
        QVERIFY_THROWS_EXCEPTION(Blad, Polacz(farmowa, inna));
    }

    void sharedLayoutsDifferOnlyWhereTheyShould() {
        // inspections and movements: only the names of the first fields differ
        const sql::Table p = Perlustracja(), w = Wywoz();
        QCOMPARE(w.columns.at(0).name, QStringLiteral("NrWywoz"));
        QCOMPARE(w.columns.at(1).name, QStringLiteral("DataWywoz"));
        // Everything from the third column on must be equal, order included: 29 of the 31 columns.
        // A column added to one table therefore has to be added to the other at the same place.
        QCOMPARE(w.columns.mid(2), p.columns.mid(2));
        QCOMPARE(WywozProbkobranie().columns.mid(1), PerlustracjaProbkobranie().columns.mid(1));
        // avian influenza batches: wider material columns, NrProbkiPIW in place of the ELISA count
        const sql::Table aiv = PartiaAIV("1401"), asf = PartiaASF14("1401");
        // These checks go by position, so a column inserted earlier in either layout shifts them.
        // Index 32 is the place where the two batch tables part.
        QCOMPARE(aiv.columns.at(12), (sql::Column{"MaterialPobrany1A", Typ::Text, 40, true}));
        QCOMPARE(aiv.columns.at(32), (sql::Column{"NrProbkiPIW", Typ::Text, 50, true}));
        QCOMPARE(asf.columns.at(32), (sql::Column{"LiczbaAnalizELISA", Typ::Integer, 0, false}));
        QCOMPARE(ProbkaASF14("ASFSP").name, QStringLiteral("ASFSP"));
    }
};

TAVREL_TEST(ProgramyTabeleTest)
#include "test_programy_tabele.moc"
