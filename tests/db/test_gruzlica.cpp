/*
 * Exercises a tuberculosis month file from its creation to its cleaning. TworzBazyGr creates,
 * completes or upgrades the file of a district and month and leaves it open in g().BazaProgramu;
 * the entry ComGruzlica and the command menCzyszcGr are expected to end on that same file. The
 * tests go from the chain and the conversion of older layouts, through the entry's checks and what
 * it hands to the batch window, to the removal of readings. Callbacks stand in for the windows and
 * are global, so they are unset after the tests that set them.
 */
#include "db/deklaracje.h"
#include "db/gruzlica.h"
#include "db/kolumna.h"
#include "db/tabele.h"
#include "dictionaries/okna.h"
#include "mainwindow/porzadki_zbiorow.h"
#include "programmes/common/wejscia.h"
#include "platform/desktop/okna/messages.h"
#include "platform/sql/lacze_serwera.h"
#include "support/fixture.h"
#include "support/serwer.h"
#include "support/stare_bazy.h"
#include "support/testmain.h"
#include "support/zrzut.h"

#include <QDir>
#include <QLabel>
#include <QTest>

using namespace tavrel;
using namespace tavrel::db;
using sql::Column;
using sql::Typ;

namespace {

using test::zrzut;

// The path is built from the values of pazdziernik(): the folder of the year 2023, then G, the
// district 1426, PIW and the year with the month, 202310. The day 15 has no part in it.
const QString Sciezka = QStringLiteral(R"(R:\Dane\2023\G1426PIW202310.mdb)");

Okres pazdziernik(const QString& kod = QStringLiteral("1426")) {
    return {QDate(2023, 10, 15), kod, QStringLiteral("PAŹDZIERNIK")};
}

// A tuberculosis month of an older version: the present tables without the given ones and
// without the given columns.
sql::Database staraBaza(const QString& sciezka, const QStringList& bezTabel, const QMap<QString, QStringList>& bez) {
    // The tables come from the program's present declarations, so a column added there later is
    // also in these older files unless a test names it in bez. Partia is declared for district
    // 1426, so a path of another district would not match its columns.
    return test::StaraBaza(sciezka,
                           {{"Badanie", KolumnyBadanieGr()}, {"Partia", KolumnyPartiaGr("1426")}, {"PartiaG", KolumnyPartiaGGr()},
                            {"Klucz1", KolumnyBoviAvi("Klucz1")}, {"Klucz2", KolumnyBoviAvi("Klucz2")},
                            {"Klucz3", KolumnyBoviAvi("Klucz3")}},
                           bezTabel, bez);
}

// A month of the layout with one herd per batch: the batch kept its herd.
sql::Database jednoStado(const QString& sciezka) {
    // Without PartiaG there is no place for herds of their own, so the herd's columns go into
    // Partia, one herd to a batch. RestrukturyzujBazyGr has to move them out again.
    auto b = staraBaza(sciezka, {"PartiaG"}, {});
    for (auto k : {kol::Tekst("NrGospod", 13), kol::Tekst("Wlasciciel", 30), kol::Tekst("MiejscowoscPobr", 30),
                   kol::Tekst("NrPosesja", 20), kol::Poj("IlAmpulekB"), kol::Poj("IlAmpulekA")})
        b.addColumn("Partia", k);
    return b;
}

}  // namespace

class GruzlicaTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void cleanup() {
        // The callback set by a test captures a local of that test by reference, so it must not
        // outlive it. Cleanup runs after a failed test too.
        slowniki::UstawOknoRestrukturyzacjiGr(nullptr);
        // The timeout is shared by the whole process; putting back 3000 ms keeps one test's
        // setting from reaching the next.
        sql::Database::setBusyTimeoutMs(3000);
    }

    void noFileIsAnnouncedCreatedAndOpened() {
        test::Fixture fx;
        // One call makes the folder of the year, the file and its tables, and opens it. The order
        // of the two texts below shows that the clerk is told before the creation and again after
        // it.
        QVERIFY(TworzBazyGr(pazdziernik()));
        QVERIFY(QDir(fx.local(R"(R:\Dane\2023)")).exists());
        QCOMPARE(fx.messages.texts(),
                 (QStringList{"Brak bazy danych w module gruźlicy, dla powiatu: 1426, na m-c PAŹDZIERNIK, " +
                                  sql::miejsceBazy(fx.local(R"(R:\Dane\2023\G1426PIW202310.mdb)")) +
                                  "\nPo kliknięciu OK, utworzę nową bazę!",
                              "Tworzenie nowej bazy danych w module gruźlicy, dla powiatu: 1426, na m-c PAŹDZIERNIK, " +
                                  sql::miejsceBazy(fx.local(R"(R:\Dane\2023\G1426PIW202310.mdb)")) + " zakończone powodzeniem!"}));
        QCOMPARE(fx.messages.titles(), (QStringList{"INFORMACJA", "INFORMACJA"}));
        QCOMPARE(g().BazaProgramu.path(), fx.local(Sciezka));
        // the next opening probes the nine columns and finds them all
        fx.messages.clear();
        // The dump taken before and after the second call must be equal: opening a complete month
        // changes nothing in it.
        const QString przed = zrzut(g().BazaProgramu);
        QVERIFY(TworzBazyGr(pazdziernik()));
        QVERIFY(fx.messages.entries.isEmpty());
        QCOMPARE(zrzut(g().BazaProgramu), przed);
    }

    void newFileHasTheSixTables_data() {
        QTest::addColumn<QString>("tabela");
        QTest::addColumn<int>("kolumn");
        // The counts are fixed numbers, not taken from the declarations, so a column added or
        // dropped there by mistake fails here.
        QTest::newRow("Partia") << "Partia" << 14;
        QTest::newRow("PartiaG") << "PartiaG" << 13;
        QTest::newRow("Badanie") << "Badanie" << 13;  // with the age's text
        QTest::newRow("Klucz1") << "Klucz1" << 7;
        QTest::newRow("Klucz2") << "Klucz2" << 13;
        QTest::newRow("Klucz3") << "Klucz3" << 13;
    }
    void newFileHasTheSixTables() {
        QFETCH(QString, tabela);
        QFETCH(int, kolumn);
        test::Fixture fx;
        QVERIFY(TworzBazyGr(pazdziernik()));
        // The rows of the test look at one table at a time, so this total is what catches a table
        // too many.
        QCOMPARE(g().BazaProgramu.tables().size(), 6);
        QCOMPARE(g().BazaProgramu.columns(tabela).size(), kolumn);
    }

    void readingsTableByName() {
        QCOMPARE(KolumnyBoviAvi("Klucz1").size(), 7);
        // Klucz2 has 13 columns in a new file, but with a small k the name does not match and the
        // short list of 7 comes back, the same length as for Klucz1. A caller has to pass the
        // exact spelling.
        QCOMPARE(KolumnyBoviAvi("klucz2").size(), 7);  // the name is compared exactly
        QCOMPARE(KolumnyBoviAvi("Klucz3").size(), 13);
        QCOMPARE(KolumnyBoviAvi("Klucz3").last().name, QStringLiteral("Wynik"));
    }

    void districtFixesTheFormOfPowiat_data() {
        QTest::addColumn<QString>("kod");
        QTest::addColumn<int>("typ");
        // A leading zero survives as text, while 0612 kept as a number would become 612. 1426
        // loses nothing and is kept as an Integer.
        QTest::newRow("0612") << "0612" << int(Typ::Text);
        QTest::newRow("1426") << "1426" << int(Typ::Integer);
    }
    void districtFixesTheFormOfPowiat() {
        QFETCH(QString, kod);
        QFETCH(int, typ);
        test::Fixture fx;
        QVERIFY(TworzBazyGr(pazdziernik(kod)));
        QCOMPARE(int(g().BazaProgramu.column("Partia", "POWIAT")->type), typ);
    }

    void olderFileIsUpgradedAndKeepsItsValues() {
        test::Fixture fx;
        {
            // Seven columns are left out over three tables. The handle is closed at the end of the
            // block, before the chain opens the file, and the two rows written here must come
            // through the upgrade.
            auto b = staraBaza(Sciezka, {}, {{"Partia", {"LECZNICA", "LEKARZ"}},
                                             {"PartiaG", {"MiejscowoscPobr1", "NrPosesja1", "IlAmpulekBU", "IlAmpulekAU"}},
                                             {"Badanie", {"DataUr"}}});
            b.exec("INSERT INTO Partia (Partia, Badaj) VALUES (3, '2')");
            b.exec("INSERT INTO PartiaG (PartiaG, Partia, IlAmpulekB) VALUES (1, 3, 1.5)");
        }
        QVERIFY(TworzBazyGr(pazdziernik()));
        QVERIFY(fx.messages.entries.isEmpty());
        const auto& b = g().BazaProgramu;
        // Compares the whole declaration, so a column added with another length or type fails as
        // well as a missing one.
        QCOMPARE(*b.column("Partia", "LECZNICA"), kol::Tekst("LECZNICA", 100));
        // An old row has Null in the added column, not an empty text.
        QVERIFY(b.scalar("SELECT LECZNICA FROM Partia").isNull());
        QCOMPARE(b.column("PartiaG", "IlAmpulekAU")->type, Typ::Single);
        QCOMPARE(*b.column("Badanie", "DataUr"), kol::Tekst("DataUr", 10));
        QCOMPARE(b.scalar("SELECT IlAmpulekB FROM PartiaG").toDouble(), 1.5);
        QCOMPARE(b.scalar("SELECT Badaj FROM Partia").toString(), QStringLiteral("2"));
    }

    void olderLayoutBringsUpTheRestructuring() {
        test::Fixture fx;
        jednoStado(Sciezka);
        int pokazane = 0;
        slowniki::UstawOknoRestrukturyzacjiGr([&] { ++pokazane; });
        QVERIFY(!TworzBazyGr(pazdziernik()));
        QCOMPARE(pokazane, 2);  // the table is missing: both probes bring the window up
        // A missing table is normally made on opening, as fileWithoutItsBatchTableIsCompleted
        // shows for Partia. PartiaG must not be: the herds still sit in Partia, and an empty
        // PartiaG would make the month look converted while its herds were nowhere to be seen.
        QVERIFY(!g().BazaProgramu.hasTable("PartiaG"));
        // without the window's library: a plain notice, and still no going on
        slowniki::UstawOknoRestrukturyzacjiGr(nullptr);
        QVERIFY(!TworzBazyGr(pazdziernik()));
        // One notice for each of the two probes, as with the window above.
        QCOMPARE(fx.messages.entries.size(), 2);
        QCOMPARE(fx.messages.titles()[0], QStringLiteral("INFORMACJA"));
    }

    void restructuringConvertsTheYearsFiles() {
        test::Fixture fx;
        {
            auto b = jednoStado(Sciezka);
            // Batches 3 and 7 carry their herds themselves. The conversion has to make one row of
            // PartiaG for each, numbered as its batch: batch 3 gives PartiaG 3 with Partia 3.
            b.exec("INSERT INTO Partia (Partia, NrGospod, Wlasciciel, IlAmpulekB, IlAmpulekA) VALUES"
                   " (3, '123456789-001', 'Nowak', 2, 0.5), (7, '987654321-002', 'Kowalska', 1, 0)");
            b.exec("INSERT INTO Badanie (Partia, NrProbki) VALUES (3, 1)");
            // another month whose PartiaG lacks the new columns but has a row of batch 4
            auto c = staraBaza(R"(R:\Dane\2023\G1426PIW202303.mdb)", {},
                               {{"PartiaG", {"PartiaG", "IlAmpulekB", "IlAmpulekA", "IlAmpulekBU", "IlAmpulekAU"}}});
            // The owner is known in Partia alone and the herd's number in PartiaG alone. Both have
            // to be in the one row afterwards, which shows that the existing row was filled in and
            // not replaced.
            c.addColumn("Partia", kol::Tekst("Wlasciciel", 30));
            c.exec("INSERT INTO Partia (Partia, Wlasciciel) VALUES (4, 'Wiśniewski')");
            c.exec("INSERT INTO PartiaG (Partia, NrGospod) VALUES (4, '111111111-001')");
        }
        // Two files of 2023 belong to district 1426, and both are counted.
        QCOMPARE(RestrukturyzujBazyGr(2023, "1426"), 2);
        QVERIFY2(fx.messages.entries.isEmpty(), qPrintable(fx.messages.texts().join('|')));
        auto b = OtworzBaze(Sciezka);
        QCOMPARE(b.columns("PartiaG").size(), 13);
        const auto w = b.select("SELECT * FROM PartiaG ORDER BY PartiaG");
        QCOMPARE(w.size(), 2);
        QCOMPARE(w[0]["PartiaG"].toInt(), 3);
        QCOMPARE(w[0]["Partia"].toInt(), 3);
        QCOMPARE(w[0].text("NrGospod"), QStringLiteral("123456789-001"));
        QCOMPARE(w[0].text("Wlasciciel"), QStringLiteral("Nowak"));
        QCOMPARE(w[0]["IlAmpulekA"].toDouble(), 0.5);
        auto c = OtworzBaze(R"(R:\Dane\2023\G1426PIW202303.mdb)");
        // A second row here would mean that batch 4 got a new herd beside the one it had.
        QCOMPARE(c.scalar("SELECT count(*) FROM PartiaG").toInt(), 1);
        QCOMPARE(c.scalar("SELECT Wlasciciel FROM PartiaG WHERE Partia = 4").toString(), QStringLiteral("Wiśniewski"));
        QCOMPARE(c.scalar("SELECT NrGospod FROM PartiaG WHERE Partia = 4").toString(), QStringLiteral("111111111-001"));
        // converted: the chain goes on
        QVERIFY(TworzBazyGr(pazdziernik()));
        QVERIFY(fx.messages.entries.isEmpty());
    }

    void restructuringLeavesAMonthOfThePresentLayoutAlone() {
        test::Fixture fx;
        {
            // the working month, still of the older layout
            auto b = jednoStado(Sciezka);
            b.exec("INSERT INTO Partia (Partia, NrGospod) VALUES (1, '123456789-001')");
            // a month made by the present version: herd seats numbered on their own, and
            // batch 2 without a herd seat yet
            auto c = staraBaza(R"(R:\Dane\2023\G1426PIW202311.mdb)", {}, {});
            c.exec("INSERT INTO Partia (Partia) VALUES (1), (2)");
            // Herd seats 1 and 2 both belong to batch 1. Taking the seat's number for the batch's
            // would go wrong here: a seat made for batch 2 under the number 2 would meet
            // 222222222-001.
            c.exec("INSERT INTO PartiaG (PartiaG, Partia, NrGospod) VALUES (1, 1, '111111111-001'), "
                   "(2, 1, '222222222-001')");
        }
        // The month left alone is counted too, so the result is the number of files gone through,
        // not of files changed.
        QCOMPARE(RestrukturyzujBazyGr(2023, "1426"), 2);
        auto c = OtworzBaze(R"(R:\Dane\2023\G1426PIW202311.mdb)");
        // Still 2: batch 2 had no herd seat and gets none from the conversion.
        QCOMPARE(c.scalar("SELECT count(*) FROM PartiaG").toInt(), 2);
        QCOMPARE(c.scalar("SELECT count(*) FROM PartiaG WHERE PartiaG = 2").toInt(), 1);
        QCOMPARE(c.scalar("SELECT NrGospod FROM PartiaG WHERE PartiaG = 2").toString(), QStringLiteral("222222222-001"));
        auto b = OtworzBaze(Sciezka);
        // The older month in the same run is converted: its batch 1 gives herd seat 1.
        QCOMPARE(b.scalar("SELECT NrGospod FROM PartiaG WHERE PartiaG = 1").toString(), QStringLiteral("123456789-001"));
    }

    void damagedOrLockedFileIsReportedAndTheOldDatabaseStays_data() {
        test::UszkodzonaLubZablokowana();
    }
    void damagedOrLockedFileIsReportedAndTheOldDatabaseStays() {
        QFETCH(bool, zablokowany);
        if (test::naSerwerze()) QSKIP("a damaged file and SQLite's whole-file lock");
        test::Fixture fx;
        // September is opened first so that there is a previous database for the failed opening to
        // leave in place.
        QVERIFY(TworzBazyGr({QDate(2023, 9, 1), "1426", "WRZESIEŃ"}));
        const QString poprzednia = g().BazaProgramu.path();
        sql::Database inna;
        if (zablokowany) {
            staraBaza(Sciezka, {}, {});
            // inna is declared outside the branch so that its open transaction, with one row not
            // yet committed, holds the file during the call below.
            inna = test::ZablokowanaBaza(Sciezka, "INSERT INTO Partia (Partia) VALUES (1)");
        } else {
            fx.write(Sciezka, "to nie jest baza danych");
        }
        fx.messages.clear();
        QVERIFY(!TworzBazyGr(pazdziernik()));
        QTest::qWait(0);  // the clerk's next step (the act given up at the lock sends nothing more)
        // A file another workstation holds is said as every window says it.
        QCOMPARE(fx.messages.titles(), QStringList{zablokowany ? TytulBazyZajetej : QStringLiteral("Tworzenie nowej bazy!")});
        // BazaProgramu still points to September: a failed opening must not leave the program
        // without a database or on the bad file.
        QCOMPARE(g().BazaProgramu.path(), poprzednia);
        if (zablokowany) {
            // The other workstation can still finish its work, and its one row is there: the
            // failed opening disturbed nothing in the file.
            inna.exec("COMMIT");
            QCOMPARE(inna.scalar("SELECT count(*) FROM Partia").toInt(), 1);
        }
    }

    void creationThatFailsLeavesNoFile() {
        test::Fixture fx;
        QVERIFY(!TworzBazyGr(pazdziernik("X426")));
        // A file left behind would no longer count as a missing month, and the next opening would
        // not announce it as new.
        QVERIFY(!PlikIstnieje(R"(R:\Dane\2023\GX426PIW202310.mdb)"));
        QCOMPARE(fx.messages.entries.size(), 2);  // the notice and the creator's error; no success
        QVERIFY(fx.messages.texts()[1].startsWith("13"));
    }
};
TAVREL_TEST(GruzlicaTest)

namespace {

// The labels of the main window that the entry and the commands read, and the operator
// who logged in, with or without the right to the module.
struct OknoGlowne {
    QWidget okno;
    // Build it after the Fixture, because the constants database is laid down at a local path, and
    // keep it alive while the entry or a command runs, because g().OknoGlowne points to its
    // widget.
    explicit OknoGlowne(const QString& kod, const QString& mail = QStringLiteral("lab@example.pl"),
                        const QString& prawo = QStringLiteral("T")) {
        QDir().mkpath(places::local(R"(R:\Dane)"));
        g().BazaStale = sql::Database::create(places::local(R"(R:\Dane\Stale.mdb)"));
        utworzBrakujaceTabele(g().BazaStale, tabeleStale());
        // The right is stored in the row of the login set in the next line; the two have to name
        // the same operator.
        g().BazaStale.exec("INSERT INTO OPERATORZY (OP_LOGIN, UprGruzlica) VALUES ('adam', ?)", {prawo});
        g().OperatorLogin = QStringLiteral("adam");
        for (auto [nazwa, tekst] : {std::pair{"LabelData", QStringLiteral("15.10.2023")}, {"LabelKodPiw", kod},
                                    {"LabMonth", QStringLiteral("PAŹDZIERNIK")}, {"LabelMailLab", mail}}) {
            auto* l = new QLabel(tekst, &okno);
            // The labels are told apart by object name, so these names must match exactly what the
            // program looks for. The window is their parent and deletes them.
            l->setObjectName(QString::fromLatin1(nazwa));
        }
        g().OknoGlowne = &okno;
    }
};

}  // namespace

// pokazane keeps the settings the batch window would have been opened with and stays unset when it
// was not opened; uzytkownik counts the openings of the user data window.
class GruzlicaWejscieTest : public QObject {
    Q_OBJECT
    std::optional<UstawieniaPartiiGr> pokazane;
    int uzytkownik = 0;

private Q_SLOTS:
    void init() {
        // Qt Test runs all the test functions on one object, so what the previous one recorded has
        // to be cleared.
        pokazane.reset();
        uzytkownik = 0;
        slowniki::UstawOknoPartiaGr([this](const UstawieniaPartiiGr& u) { pokazane = u; });
        slowniki::UstawOknoUzytkownik([this] { ++uzytkownik; });
    }
    void cleanup() {
        // Both callbacks hold this, so they are taken back before the object can go away.
        slowniki::UstawOknoPartiaGr(nullptr);
        slowniki::UstawOknoUzytkownik(nullptr);
    }

    void operatorWithoutTheRightOpensNothing() {
        test::Fixture fx;
        OknoGlowne okno("1426", "lab@example.pl", "N");
        wspolne::ComGruzlica();
        QCOMPARE(fx.messages.entries.size(), 1);
        QVERIFY(fx.messages.texts()[0].startsWith("Brak uprawnień do modułu gruźlicy!"));
        QVERIFY(!pokazane);
        QCOMPARE(uzytkownik, 0);
        // The chain would have made this folder, so its absence shows that the refusal came before
        // any file was touched.
        QVERIFY(!QDir(fx.local(R"(R:\Dane\2023)")).exists());
        QVERIFY(!g().BazaProgramu.isOpen());
    }

    void institutionDataMustBeFilledIn_data() {
        QTest::addColumn<QString>("kod");
        QTest::addColumn<QString>("mail");
        // One empty value is enough to be stopped, whichever of the two it is.
        QTest::newRow("no district") << "" << "lab@example.pl";
        QTest::newRow("no laboratory address") << "1426" << "";
    }
    void institutionDataMustBeFilledIn() {
        QFETCH(QString, kod);
        QFETCH(QString, mail);
        test::Fixture fx;
        OknoGlowne okno(kod, mail);
        wspolne::ComGruzlica();
        QCOMPARE(fx.messages.texts(), QStringList{"Aby prawidłowo definiować próbki wprowadź 4-cyfrowy kod powiatu oraz "
                                                  "e-mail laboratorium!\nUzupełnij dane użytkownika!"});
        // After the message the clerk is taken once to the window where the data can be filled in,
        // and the month is not created.
        QCOMPARE(uzytkownik, 1);
        QVERIFY(!pokazane);
        QVERIFY(!QDir(fx.local(R"(R:\Dane\2023)")).exists());
        QVERIFY(!g().BazaProgramu.isOpen());
    }

    void firstUseInTheMonth() {
        test::Fixture fx;
        OknoGlowne okno("1426");
        wspolne::ComGruzlica();
        QCOMPARE(fx.messages.entries.size(), 2);  // the chain's notice and its confirmation
        QVERIFY(pokazane);
        QCOMPARE(pokazane->labData, QStringLiteral("15.10.2023"));
        QCOMPARE(pokazane->kodPiw, QStringLiteral("1426"));
        // A new month has no batch, so the batch, the caption and the info stay unset, while the
        // herds' query still gets a value for its parameter, 0.
        QVERIFY(!pokazane->partia);
        QCOMPARE(pokazane->parametryGospodarstw, QVariantList{0});
        QVERIFY(!pokazane->podpisSiatki);
        QVERIFY(!pokazane->labInfo);
        QCOMPARE(g().BazaProgramu.path(), fx.local(Sciezka));
    }

    void opensOnTheHighestBatch_data() {
        QTest::addColumn<QVariant>("uzdrowienie");
        QTest::addColumn<QString>("info");
        QTest::newRow("recovery") << QVariant("T") << "UWAGA: BADANIE STAD NA UZDROWIENIU";
        // Just 'T' brings the warning. The other values give an empty text that is set, unlike the
        // unset labInfo of a month without batches.
        QTest::newRow("N") << QVariant("N") << "";
        QTest::newRow("empty") << QVariant("") << "";
        QTest::newRow("Null") << QVariant() << "";
    }
    void opensOnTheHighestBatch() {
        QFETCH(QVariant, uzdrowienie);
        QFETCH(QString, info);
        test::Fixture fx;
        OknoGlowne okno("1426");
        QVERIFY(TworzBazyGr(OkresRoboczy()));
        // The highest number is neither first nor last, so taking either end by the order of
        // insertion would fail. Batches 3 and 7 are both 'T', so a warning read from the wrong
        // batch would show in the three cases that expect none.
        g().BazaProgramu.exec("INSERT INTO Partia (Partia, NaUzdrowieniu) VALUES (3, 'T'), (12, ?), (7, 'T')", {uzdrowienie});
        g().BazaProgramu.exec("INSERT INTO PartiaG (PartiaG, Partia) VALUES (1, 12), (2, 12), (3, 7)");
        wspolne::ComGruzlica();
        QVERIFY(pokazane);
        QCOMPARE(*pokazane->partia, 12LL);
        QCOMPARE(*pokazane->podpisSiatki, QStringLiteral("GOSPODARSTWA NALEŻĄCE DO ZLECENIA 12"));
        QCOMPARE(*pokazane->labInfo, info);
        // The query is run as the window would run it. Herds 1 and 2 belong to batch 12 and herd 3
        // to batch 7, so 2 rows come back.
        QCOMPARE(g().BazaProgramu.select(pokazane->sqlGospodarstwa, pokazane->parametryGospodarstw).size(), 2);
        // The list of batches starts with the highest too, in step with the batch the window opens
        // on.
        QCOMPARE(g().BazaProgramu.select(pokazane->sqlPartie).first()["Partia"].toInt(), 12);
    }

    void failedChainOpensNoWindow() {
        if (test::naSerwerze()) QSKIP("a damaged file");
        test::Fixture fx;
        OknoGlowne okno("1426");
        QVERIFY(TworzBazyGr({QDate(2023, 9, 1), "1426", "WRZESIEŃ"}));
        const QString wrzesien = g().BazaProgramu.path();
        fx.write(Sciezka, "uszkodzony plik");
        // The creation of September left its own two messages; without this they would be mixed
        // with the one checked below.
        fx.messages.clear();
        wspolne::ComGruzlica();
        QVERIFY(!pokazane);
        QCOMPARE(fx.messages.titles(), QStringList{"Tworzenie nowej bazy!"});
        QCOMPARE(g().BazaProgramu.path(), wrzesien);
    }

    // A file an older version left without some of its tables is completed when opened.
    void fileWithoutItsBatchTableIsCompleted() {
        test::Fixture fx;
        OknoGlowne okno("1426");
        // PartiaG is present, so nothing asks for the restructuring, and the two missing tables
        // are added without a message.
        staraBaza(Sciezka, {"Partia", "Klucz2"}, {});
        QVERIFY(TworzBazyGr(OkresRoboczy()));
        QVERIFY(fx.messages.entries.isEmpty());
        QVERIFY(OtworzBaze(Sciezka).hasTable("Partia"));
        QVERIFY(OtworzBaze(Sciezka).hasTable("Klucz2"));
    }

    void batchWindowNotAvailableYet() {
        test::Fixture fx;
        OknoGlowne okno("1426");
        QVERIFY(TworzBazyGr(OkresRoboczy()));
        fx.messages.clear();
        // init has set the callback, so it is taken back here to have the entry meet no window at
        // all.
        slowniki::UstawOknoPartiaGr(nullptr);
        wspolne::ComGruzlica();
        QCOMPARE(fx.messages.titles(), QStringList{"INFORMACJA"});
        QVERIFY(fx.messages.texts()[0].contains("nie jest jeszcze dostępne"));
    }
};
TAVREL_TEST(GruzlicaWejscieTest)

class CzyszczenieGrTest : public QObject {
    Q_OBJECT

    // A month: batch 1 single test, batch 2 comparative, batch 3 without a kind; herd seat
    // 10 in batch 1, 20 in batch 2, 30 in batch 3; animals 10/1, 20/1, 30/1 and 40/1 (its
    // herd seat is gone).
    static void miesiac() {
        QVERIFY(TworzBazyGr(pazdziernik()));
        auto& b = g().BazaProgramu;
        b.exec("INSERT INTO Partia (Partia, Badaj) VALUES (1, '1'), (2, '2'), (3, NULL)");
        b.exec("INSERT INTO PartiaG (PartiaG, Partia) VALUES (10, 1), (20, 2), (30, 3)");
        // Partia in Badanie, and in the readings below, holds the herd seat's number, not the
        // batch's. The kind of test is reached in two steps: 20 is a seat of batch 2, and batch 2
        // has Badaj '2'.
        b.exec("INSERT INTO Badanie (Partia, NrProbki) VALUES (10, 1), (20, 1), (30, 1), (40, 1)");
    }
    static QStringList odczyty(const QString& t) {
        QStringList r;
        // Sorting by the row's own id gives the order of insertion, so the lists can be compared
        // as they were written. A Null herd seat comes out as empty text, "/1".
        for (const auto& w : g().BazaProgramu.select(QStringLiteral("SELECT Partia, NrProbki FROM %1 ORDER BY %2").arg(t, g().BazaProgramu.id())))
            r << w.text("Partia") + '/' + w.text("NrProbki");
        return r;
    }

private Q_SLOTS:
    void readingsThatNoLongerFitAreRemoved() {
        test::Fixture fx;
        miesiac();
        // Drops the two messages of the month's creation, so that the last check speaks of the
        // cleaning alone.
        fx.messages.clear();
        for (auto t : {"Klucz1", "Klucz2"})
            g().BazaProgramu.exec(
                QStringLiteral("INSERT INTO %1 (Partia, NrProbki) VALUES (10, 1), (20, 1), (30, 1), (40, 1), (10, 2), (NULL, 1)").arg(t));
        QVERIFY(CzyscOdczytyGr("Klucz1"));
        QVERIFY(CzyscOdczytyGr("Klucz2"));
        // 20/1 is of a comparative batch, 10/2 has no animal; 30/1 (no kind) and 40/1 (no herd seat) stay
        QCOMPARE(odczyty("Klucz1"), (QStringList{"10/1", "30/1", "40/1", "/1"}));
        // The same six readings give the mirror of Klucz1: 10/1 goes, being of a single test
        // batch, and 20/1 stays. 10/2 goes from both tables, and the reading with no herd seat
        // stays in both.
        QCOMPARE(odczyty("Klucz2"), (QStringList{"20/1", "30/1", "40/1", "/1"}));
        QVERIFY(fx.messages.entries.isEmpty());
    }

    void commandAsksFirst() {
        test::Fixture fx;
        OknoGlowne okno("1426");
        fx.messages.answer(msg::Answer::No);
        glowne::menCzyszcGr();
        QCOMPARE(fx.messages.texts(), QStringList{"Czy na pewno wykonać czyszczenie zbiorów dotyczących gruźlicy w m-cu: PAŹDZIERNIK?"});
        QCOMPARE(fx.messages.titles(), QStringList{"PYTANIE"});
        // No is the default here, unlike the compaction command's Yes, because this command
        // deletes readings.
        QCOMPARE(fx.messages.entries[0].box.defaultAnswer, msg::Answer::No);
        // The question comes before the month is opened, so a refusal does not even create its
        // folder.
        QVERIFY(!QDir(fx.local(R"(R:\Dane\2023)")).exists());
    }

    void commandOnAMonthWithoutItsFile() {
        test::Fixture fx;
        OknoGlowne okno("1426");
        fx.messages.answer(msg::Answer::Yes);
        glowne::menCzyszcGr();
        // The question, the two messages of the month's creation, and the success: the command
        // makes the missing month and then cleans it.
        QCOMPARE(fx.messages.entries.size(), 4);
        QCOMPARE(fx.messages.texts().last(), QStringLiteral("Czyszczenie zbiorów zakończone powodzeniem!"));
        QCOMPARE(g().BazaProgramu.path(), fx.local(Sciezka));
    }

    void commandReportsNoSuccessAfterAnError() {
        test::Fixture fx;
        OknoGlowne okno("1426");
        // Without NrProbki the readings of Klucz3 cannot be matched to animals. The opening says
        // nothing about it, so the error comes from the cleaning.
        staraBaza(Sciezka, {}, {{"Klucz3", {"NrProbki"}}});
        fx.messages.answer(msg::Answer::Yes);
        glowne::menCzyszcGr();
        // The list ends with the error: no message of success may follow a cleaning that broke
        // off.
        QCOMPARE(fx.messages.titles(), (QStringList{"PYTANIE", "Powiadom programistę!"}));
    }
};
TAVREL_TEST(CzyszczenieGrTest)

#include "test_gruzlica.moc"
