/*
 * Checks how database files are named and how files and tables are created, above all that a
 * failed creation leaves nothing behind. The creation tests start with a fixture, call a creator
 * on an R: path, then compare the messages the fixture gathered and, where a file should exist,
 * look into it again. Creators answer false and leave messages, whereas statements run on an
 * opened database throw Blad with a number, so the two kinds of failure are checked differently.
 */
#include "db/kolumna.h"
#include "db/maszyneria.h"
#include "support/fixture.h"
#include "support/serwer.h"
#include "support/testmain.h"

#include <QFile>
#include <QDir>
#include <QTest>

using namespace tavrel;
using namespace tavrel::db;
using sql::Column;
using sql::Typ;

class MaszyneriaTest : public QObject {
    Q_OBJECT

    static QList<Column> dziesiec(int zly) {
        // Ten Text 10 columns, K0 to K9, that accept empty text. A negative zly leaves them valid;
        // 1 to 9 makes that column repeat K0, so the table fails at a chosen place. With 0 the
        // name would not change and the list would stay valid.
        QList<Column> l;
        for (int i = 0; i < 10; ++i) l << Column{QStringLiteral("K%1").arg(i), Typ::Text, 10, true};
        if (zly >= 0) l[zly].name = QStringLiteral("K0");  // a name used twice
        return l;
    }

private Q_SLOTS:
    void periodFileNames_data() {
        QTest::addColumn<QString>("prefiks");
        QTest::addColumn<QString>("kod");
        QTest::addColumn<QDate>("data");
        QTest::addColumn<bool>("miesiac");
        QTest::addColumn<QString>("sciezka");
        // The year gives the folder, and the name is prefix, code, PIW and the period: Ser, 0612
        // and 15 March 2024 end in Ser0612PIW202403. The day plays no part, and the month keeps
        // its leading zero.
        QTest::newRow("serology 0612 March 2024") << "Ser" << "0612" << QDate(2024, 3, 15) << true
                                                  << R"(R:\Dane\2024\Ser0612PIW202403.mdb)";
        QTest::newRow("serology 0805") << "Ser" << "0805" << QDate(2024, 3, 15) << true
                                       << R"(R:\Dane\2024\Ser0805PIW202403.mdb)";
        QTest::newRow("tuberculosis 1426 October") << "G" << "1426" << QDate(2023, 10, 15) << true
                                                   << R"(R:\Dane\2023\G1426PIW202310.mdb)";
        QTest::newRow("tuberculosis new year") << "G" << "1426" << QDate(2024, 1, 1) << true
                                               << R"(R:\Dane\2024\G1426PIW202401.mdb)";
        QTest::newRow("herd register") << "Stado" << "0612" << QDate(2024, 3, 15) << false
                                       << R"(R:\Dane\2024\Stado0612PIW2024.mdb)";
        QTest::newRow("monitoring register") << "StadoM" << "0612" << QDate(2024, 12, 31) << false
                                             << R"(R:\Dane\2024\StadoM0612PIW2024.mdb)";
        QTest::newRow("bills") << "Rachunek" << "0805" << QDate(2024, 3, 15) << false
                               << R"(R:\Dane\2024\Rachunek0805PIW2024.mdb)";
        // An empty code adds nothing and leaves no gap: Rachunek is followed directly by PIW2024.
        QTest::newRow("bills without district") << "Rachunek" << "" << QDate(2024, 3, 15) << false
                                                << R"(R:\Dane\2024\RachunekPIW2024.mdb)";
    }
    void periodFileNames() {
        QFETCH(QString, prefiks);
        QFETCH(QString, kod);
        QFETCH(QDate, data);
        QFETCH(bool, miesiac);
        QFETCH(QString, sciezka);
        // A yearly file gets just the year of the date, so the month in those rows has no effect
        // on the path.
        QCOMPARE(miesiac ? SciezkaMiesiaca(prefiks, kod, data) : SciezkaRoku(prefiks, kod, data.year()), sciezka);
    }

    void periodFromTheMainWindowOrTheWorkingDate() {
        test::Fixture fx;
        g().DataRobocza = QDate(2024, 5, 7);
        const Okres o = OkresRoboczy();
        QCOMPARE(o.data, QDate(2024, 5, 7));
        QCOMPARE(o.miesiac, QStringLiteral("MAJ"));
        QCOMPARE(MiesiacWielkimi(10), QStringLiteral("PAŹDZIERNIK"));
        // A month number out of range gives an empty text, not an error.
        QCOMPARE(MiesiacWielkimi(13), QString());
        QVERIFY(fx.messages.entries.isEmpty());
    }

    void newFileHasNoTablesAndOpens() {
        test::Fixture fx;
        QVERIFY(CreateDB(R"(R:\nowa.mdb)"));
        QVERIFY(fx.messages.entries.isEmpty());
        // Opening the file again shows that it is a usable database and not merely a file on the
        // disk.
        QVERIFY(OtworzBaze(R"(R:\nowa.mdb)").tables().isEmpty());
    }

    void existingFileIsLeftUntouched() {
        if (test::naSerwerze()) QSKIP("a local file only");
        test::Fixture fx;
        // The content is plain text, not a database, so comparing it afterwards shows that the
        // refusal neither replaced nor altered the file.
        fx.write(R"(R:\jest.mdb)", "cokolwiek, co tu leży");
        QVERIFY(!CreateDB(R"(R:\jest.mdb)"));
        // The message names the local path, not the R: path that was passed in.
        QCOMPARE(fx.messages.texts(),
                 QStringList{fx.local(R"(R:\jest.mdb)") + " już istnieje! Skontaktuj się z programistą!"});
        QCOMPARE(fx.messages.entries[0].box.buttons, msg::Buttons::Ok);
        QVERIFY(fx.messages.entries[0].box.title.isEmpty());
        QFile f(fx.local(R"(R:\jest.mdb)"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("cokolwiek, co tu leży"));
    }

    void creationThatFailsSaysSoTwice() {
        if (test::naSerwerze()) QSKIP("a schema needs no folder");
        test::Fixture fx;
        QVERIFY(!CreateDB(R"(R:\brak\folderu.mdb)"));
        // The order matters to the checks below: first the error with its number, then the
        // sentence about the failed creation.
        QCOMPARE(fx.messages.entries.size(), 2);
        QVERIFY(fx.messages.texts()[0].startsWith(QString::number(nr::ZlaSciezka)));
        QCOMPARE(fx.messages.texts()[1], "Tworzenie nowej bazy " + fx.local(R"(R:\brak\folderu.mdb)") +
                                              " nie powiodło się! Usuwam zbędne informacje!");
        QVERIFY(!QFile::exists(fx.local(R"(R:\brak\folderu.mdb)")));
    }

    void tableCreatorMakesAllColumnsOrNothing() {
        test::Fixture fx;
        QVERIFY(CreateDB(R"(R:\t.mdb)"));
        QVERIFY(UtworzTabele(R"(R:\t.mdb)", "Dobra", [] { return dziesiec(-1); }));
        // The second column repeats K0, so the failure comes after a valid first column; the table
        // must still be absent afterwards.
        QVERIFY(!UtworzTabele(R"(R:\t.mdb)", "Zla", [] { return dziesiec(1); }));
        QCOMPARE(fx.messages.entries.size(), 2);  // the column's error, then the table's failure
        QVERIFY(fx.messages.texts()[0].startsWith(QString::number(nr::PoleDwaRazy)));
        QCOMPARE(fx.messages.texts()[1], QStringLiteral("Tworzenie nowej tabeli Zla nie powiodło się! Usuwam zbędne informacje!"));
        const auto baza = OtworzBaze(R"(R:\t.mdb)");
        QCOMPARE(baza.tables(), QStringList{"Dobra"});
        QCOMPARE(baza.columns("Dobra").size(), 10);
    }

    void tableCreatorRefusesAnExistingTable() {
        test::Fixture fx;
        QVERIFY(CreateDB(R"(R:\t.mdb)"));
        QVERIFY(UtworzTabele(R"(R:\t.mdb)", "T", [] { return QList<Column>{kol::Tekst("A", 5)}; }));
        OtworzBaze(R"(R:\t.mdb)").exec("INSERT INTO T (A) VALUES ('x')");
        QVERIFY(!UtworzTabele(R"(R:\t.mdb)", "T", [] { return QList<Column>{kol::Dlugi("B")}; }));
        // One message here, not the two of a creation that broke off. The clean-up after a failure
        // must not reach a table that was there before, which the surviving column and row
        // confirm.
        QCOMPARE(fx.messages.entries.size(), 1);
        QVERIFY(fx.messages.texts()[0].startsWith(QString::number(nr::TabelaIstnieje)));
        const auto baza = OtworzBaze(R"(R:\t.mdb)");
        QCOMPARE(baza.columns("T").size(), 1);
        QCOMPARE(baza.scalar("SELECT A FROM T").toString(), QStringLiteral("x"));
    }

    void textColumnsKeepTheirSizeAndEmptyFlag() {
        test::Fixture fx;
        QVERIFY(CreateDB(R"(R:\t.mdb)"));
        QVERIFY(UtworzTabele(R"(R:\t.mdb)", "T", [] {
            return QList<Column>{kol::Tekst("Z", 30), Column{"Bez", Typ::Text, 30, false}};
        }));
        const auto baza = OtworzBaze(R"(R:\t.mdb)");
        // Thirty letters outside ASCII, each two bytes in UTF-8, fill the column exactly, so the
        // size counts characters and not bytes.
        baza.exec("INSERT INTO T (Z, Bez) VALUES ('', ?)", {QString(30, QChar(0x105))});
        // Null would not satisfy this comparison, so a count of 1 proves that the empty text was
        // stored as such.
        QCOMPARE(baza.scalar("SELECT count(*) FROM T WHERE Z = ''").toInt(), 1);  // empty, not Null
        bool blad = false;
        try {
            baza.exec("INSERT INTO T (Z) VALUES (?)", {QString(31, 'x')});
        } catch (const Blad& b) {
            // Comparing the number, not just catching, keeps an unrelated error from passing the
            // test.
            blad = b.numer == nr::ZaDlugi;
        }
        QVERIFY(blad);
        // Reset, or the first refusal would let the second check pass by itself.
        blad = false;
        try {
            baza.exec("INSERT INTO T (Bez) VALUES ('')");
        } catch (const Blad& b) {
            blad = b.numer == nr::PustyTekst;
        }
        QVERIFY(blad);
    }

    void databaseCreatorMakesAllTablesOrNoFile() {
        test::Fixture fx;
        // The inner lambda copies zly because it is called later, when the outer call has ended.
        auto t = [](const char* n, int zly) { return Tworca{QString::fromUtf8(n), [zly] { return dziesiec(zly); }}; };
        // C repeats a name in its fourth column, when A and B come before it in the list; their
        // success must not save the file.
        QVERIFY(!TworzBazeZTabel(R"(R:\b.mdb)", {t("A", -1), t("B", -1), t("C", 3), t("D", -1)}));
        QVERIFY(!PlikIstnieje(R"(R:\b.mdb)"));
        QCOMPARE(fx.messages.entries.size(), 2);
        // Hidden files are listed too, so a leftover under a hidden name would be found.
        QVERIFY(QDir(fx.data()).entryList(QDir::Files | QDir::Hidden).isEmpty());  // no working copy left
        QVERIFY(TworzBazeZTabel(R"(R:\c.mdb)", {t("A", -1), t("B", -1)}));
        // an existing file: its message, no tables are added
        fx.messages.clear();
        // The refusal has to come before X is created, or the existing file would gain a table.
        QVERIFY(!TworzBazeZTabel(R"(R:\c.mdb)", {t("X", -1)}));
        QCOMPARE(fx.messages.entries.size(), 1);
        QCOMPARE(OtworzBaze(R"(R:\c.mdb)").tables(), (QStringList{"A", "B"}));
    }

    void sizesAsTheOldEngineReportedThem() {
        // Text gives its declared length, the numeric types their width in bytes, and Memo 0
        // because it has no fixed length.
        QCOMPARE(RozmiarPola(kol::Tekst("A", 13)), 13);
        QCOMPARE(RozmiarPola(kol::Dlugi("A")), 4);
        QCOMPARE(RozmiarPola(kol::Calk("A")), 2);
        QCOMPARE(RozmiarPola(kol::Poj("A")), 4);
        QCOMPARE(RozmiarPola(kol::Memo("A")), 0);
        QCOMPARE(RozmiarPola(Column{"A", Typ::Byte}), 1);
    }
};
TAVREL_TEST(MaszyneriaTest)

#include "test_maszyneria.moc"
