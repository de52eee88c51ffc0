#include "db/programy/bazy_programow.h"
#include "db/programy/tabele_programow.h"
#include "programy_wspolne.h"
#include "support/fixture.h"
#include "support/serwer.h"
#include "support/stare_bazy.h"
#include "support/testmain.h"

#include <QDir>
#include <QGuiApplication>
#include <QTest>

using namespace tavrel;
using namespace tavrel::db;
using namespace tavrel::db::programy;
using sql::Column;
using sql::Typ;

namespace {

using test::Pazdziernik;

using test::txt;

sql::Table zmieniona(const sql::Table& t, const QList<Column>& zmien, const QStringList& usun = {}) {
    return test::StaraTabela(t, usun, zmien);
}

// A file of the given tables at a Windows-form path.
sql::Database plik(const QString& sciezka, const QList<sql::Table>& tabele) {
    QDir().mkpath(places::local(sciezka.left(sciezka.lastIndexOf('\\'))));
    auto b = sql::Database::create(places::local(sciezka));
    for (const sql::Table& t : tabele) b.createTable(t);
    return b;
}

sql::Database otworzStale() {
    QDir().mkpath(places::local(R"(R:\Dane)"));
    auto b = sql::Database::create(places::local(R"(R:\Dane\Stale.mdb)"));
    g().BazaStale = b;
    return b;
}

int rozmiar(const sql::Database& b, const QString& t, const QString& k) { return b.column(t, k)->size; }

bool maKlucz(const sql::Database& b, const QString& t) {
    if (b.silnik() != sql::Silnik::SQLite) return false;  // the server's tables have no keys of the program's
    for (const auto& r : b.select(QStringLiteral("PRAGMA table_info(%1)").arg(sql::Database::q(t))))
        if (r.value("pk").toInt() > 0) return true;
    return false;
}

}  // namespace

class ProgramyAktualizacjeTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Only what is too narrow for the ear tag or the sampling is widened; a wider column
    // keeps its width.
    void aujeszkyWidensOnlyNarrowColumns() {
        test::Fixture fx;
        const QString s = R"(R:\Dane\2023\Auj1401PIW202310.mdb)";
        plik(s, {zmieniona(BadanieAuj(), {txt("NrIndywidualny", 20)}), PartiaGAuj(),
                 zmieniona(PartiaAuj("1401"), {txt("BadanieNr", 1)})})
            .insert("Partia", {{"BadanieNr", "M"}});
        QVERIFY(TworzBazyAuj(s, Pazdziernik));
        QVERIFY(fx.messages.entries.isEmpty());
        const auto& b = g().BazaProgramu;
        QCOMPARE(rozmiar(b, "Partia", "BadanieNr"), 2);
        QCOMPARE(rozmiar(b, "Badanie", "NrKolczyka"), 17);
        QCOMPARE(rozmiar(b, "Badanie", "NrIndywidualny"), 20);
        QCOMPARE(b.scalar("SELECT BadanieNr FROM Partia").toString(), QStringLiteral("M"));
    }

    // A column that a step cannot change is reported and the list goes on.
    void aFailingColumnChangeIsShownAndTheListGoesOn() {
        test::Fixture fx;
        const QString s = R"(R:\Dane\2023\Auj1401PIW202310.mdb)";
        plik(s, {zmieniona(BadanieAuj(), {txt("Plec", 30)}, {"ObjawyChorobowe"}), PartiaGAuj(), PartiaAuj("1401")})
            .insert("Badanie", {{"Plec", "obojnak niewiadomego rodzaju"}});
        QVERIFY(TworzBazyAuj(s, Pazdziernik));
        QCOMPARE(fx.messages.titles().size(), 1);
        QVERIFY(fx.messages.titles().first().startsWith("ZmienDlugPola-3163"));
        const auto& b = g().BazaProgramu;
        QCOMPARE(rozmiar(b, "Badanie", "Plec"), 30);  // unchanged, with its value
        QCOMPARE(b.scalar("SELECT Plec FROM Badanie").toString(), QStringLiteral("obojnak niewiadomego rodzaju"));
        QVERIFY(b.column("Badanie", "ObjawyChorobowe"));  // a later step still ran
    }

    // A numeric animal number becomes text at once and the rest of the list runs in the
    // same opening; the vaccine register is made in the constants database.
    void vaccinationNumberBecomesTextAndTheListGoesOn() {
        test::Fixture fx;
        const auto stale = otworzStale();
        const QString s = R"(R:\Dane\2023\Szczep1401PIW202310.mdb)";
        auto b = plik(s, {PartiaSzczep("1401"), zmieniona(BadanieSzczep(), {{"Nr", Typ::Long, 0, false}}),
                          SprStadSzczep(), SprBadZwalcz(), zmieniona(StalyMonitoring(), {}, {"BadanieNrX"})});
        b.insert("Badanie", {{"Nr", 12345}});
        b.insert("StalyMonitoring", {{"Typ", "MC"}});
        QVERIFY(TworzBazySzczep(s, Pazdziernik));
        QVERIFY(fx.messages.entries.isEmpty());
        const auto& p = g().BazaProgramu;
        QCOMPARE(*p.column("Badanie", "Nr"), txt("Nr", 13));
        QCOMPARE(p.scalar("SELECT Nr FROM Badanie").toString(), QStringLiteral("12345"));
        QVERIFY(p.hasTable("Statusy"));
        // a monitoring row without a number belongs to monitoring 1
        QCOMPARE(p.scalar("SELECT BadanieNrX FROM StalyMonitoring").toString(), QStringLiteral("1"));
        QVERIFY(stale.hasTable("Szczepionka"));
        QCOMPARE(stale.columns("Szczepionka").size(), 3);
    }

    // A month file made now makes the vaccine register of the constants database too (a
    // first month would otherwise have none), and opening it again leaves the register be.
    void newVaccinationFileMakesTheVaccineRegister() {
        test::Fixture fx;
        const auto stale = otworzStale();
        QVERIFY(ComTworzBazySzczep(Pazdziernik));
        QVERIFY(stale.hasTable("Szczepionka"));
        QCOMPARE(stale.columns("Szczepionka"), Szczepionka().columns);
        stale.insert("Szczepionka", {{"Nazwa", "Akipor"}});
        fx.messages.clear();
        QVERIFY(ComTworzBazySzczep(Pazdziernik));
        QVERIFY(fx.messages.entries.isEmpty());
        QCOMPARE(stale.scalar("SELECT Nazwa FROM Szczepionka").toString(), QStringLiteral("Akipor"));
    }

    // The plants table: missing columns added, the veterinary number widened to 14 with the
    // delivered key dropped and every plant kept; the probe never leaves a row.
    void trichinellaBringsThePlantsTableUpToDate() {
        if (test::naSerwerze()) QSKIP("an older file's key is SQLite's");
        test::Fixture fx;
        const auto stale = otworzStale();
        stale.exec("CREATE TABLE Zaklad (IdRzezni VARCHAR(10) PRIMARY KEY, Nazwa VARCHAR(50))");
        stale.insert("Zaklad", {{"IdRzezni", "1401001"}, {"Nazwa", "Ubojnia Nowak"}});
        stale.insert("Zaklad", {{"IdRzezni", "1401002"}, {"Nazwa", "Ubojnia Kowal"}});

        QVERIFY(ComTworzBazyWlosien(Pazdziernik));
        QCOMPARE(fx.messages.entries.size(), 2);  // the notice and the confirmation of the new month
        const auto z = g().BazaStale;
        QCOMPARE(*z.column("Zaklad", "IdRzezni"), txt("IdRzezni", 14));
        QVERIFY(!maKlucz(z, "Zaklad"));
        for (const char* k : {"KodPIW", "TypWNI", "Miejscowosc"}) QVERIFY(z.column("Zaklad", k));
        QCOMPARE(z.scalar("SELECT count(*) FROM Zaklad").toInt(), 2);
        QCOMPARE(z.scalar("SELECT Nazwa FROM Zaklad WHERE IdRzezni = '1401002'").toString(),
                 QStringLiteral("Ubojnia Kowal"));
        z.insert("Zaklad", {{"IdRzezni", "PL14011234567A"}});  // 14 characters fit now

        fx.messages.clear();
        QVERIFY(ComTworzBazyWlosien(Pazdziernik));
        QVERIFY(fx.messages.entries.isEmpty());
        QCOMPARE(z.scalar("SELECT count(*) FROM Zaklad").toInt(), 3);
    }

    void trichinellaWithoutPlantsTableSaysSo() {
        test::Fixture fx;
        otworzStale();
        QVERIFY(!ComTworzBazyWlosien(Pazdziernik));
        QCOMPARE(fx.messages.titles().last(), QStringLiteral("Tworzenie nowej bazy!"));
        // the month's file is there and open all the same
        QCOMPARE(g().BazaProgramu.path(), fx.local(R"(R:\Dane\2023\Wlosien1401PIW202310.mdb)"));
    }

    // A rabies file without the age gets it at its present width, with no box.
    void rabiesAgeAddedAtItsPresentWidth() {
        test::Fixture fx;
        const QString s = R"(R:\Dane\2023\Wscieklizna1401PIW2023.mdb)";
        plik(s, {PartiaWscieklizna(), zmieniona(BadanieWscieklizna(), {}, {"Wiek"})});
        QVERIFY(TworzBazyWscieklizna(s, Pazdziernik));
        QVERIFY(fx.messages.entries.isEmpty());
        QCOMPARE(*g().BazaProgramu.column("Badanie", "Wiek"), txt("Wiek", 30));
    }

    // The storage conditions: Text(50) in a new year file, Text(100) from the next opening.
    void asfYearStorageConditionsWidenAtTheNextOpening() {
        test::Fixture fx;
        QVERIFY(OtworzBazeASF14("", Pazdziernik));
        QCOMPARE(rozmiar(g().BazaProgramu, "ASFDO", "Warunki"), 50);
        g().BazaProgramu.insert("ASFSP", {{"NrProbki", 7}, {"Warunki", "chłodnia 4°C"}});
        QVERIFY(OtworzBazeASF14("", Pazdziernik));
        for (const char* t : {"ASFDO", "ASFDP", "ASFSZ", "ASFSP"}) QCOMPARE(rozmiar(g().BazaProgramu, t, "Warunki"), 100);
        QCOMPARE(g().BazaProgramu.scalar("SELECT Warunki FROM ASFSP WHERE NrProbki = 7").toString(),
                 QStringLiteral("chłodnia 4°C"));
    }

    // One month file serves both ASF registers: whichever makes it, the other finds its
    // columns, and rows of either stay.
    void asfMonthServesBothRegisters() {
        test::Fixture fx;
        QVERIFY(ComTworzBazyASF14_2019(Pazdziernik));
        g().BazaProgramu.insert("Partia", {{"Partia", 1}, {"StrefaProgramu", "obszar objęty ograniczeniami I"}});
        fx.messages.clear();
        QVERIFY(ComTworzBazyASF(Pazdziernik));
        QVERIFY(fx.messages.entries.isEmpty());
        g().BazaProgramu.insert("Partia", {{"Partia", 2}, {"ASF", "dzików"}, {"NazTkanka", "krew"}});
        g().BazaProgramu.insert("Badanie", {{"PartiaG", 1}, {"NrIdentProbki", "A-1"}, {"BadajPCR", "T"}});
        QCOMPARE(g().BazaProgramu.scalar("SELECT count(*) FROM Partia").toInt(), 2);
    }

    // A vaccination report table that cannot be made ends the opening, once, with the
    // creator's message (no retrying).
    void vaccinationReportTableThatCannotBeMadeEndsTheOpening() {
        test::Fixture fx;
        const QString s = R"(R:\Dane\2023\Szczep1401PIW202310.mdb)";
        auto b = plik(s, {PartiaSzczep("1401"), BadanieSzczep(), SprStadSzczep(), SprBadZwalcz(), StalyMonitoring()});
        // a view of that name stands in the way of the table
        b.exec("CREATE VIEW Statusy AS SELECT 1 AS x");
        QVERIFY(!TworzBazySzczep(s, Pazdziernik));
        QCOMPARE(fx.messages.entries.size(), 1);
    }

    // A failing chain takes the waiting frame and the hourglass away before its box.
    void failureEndsTheWaiting() {
        test::Fixture fx;
        QWidget glowne;
        auto* ramka = new QWidget(&glowne);
        ramka->setObjectName("FrameCzekaj");
        g().OknoGlowne = &glowne;
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        bool widoczna = true;
        fx.messages.onBox = [&](const msg::Box& b) -> std::optional<msg::Answer> {
            if (b.title == "Tworzenie nowej bazy!") widoczna = !ramka->isHidden() || QGuiApplication::overrideCursor();
            return std::nullopt;
        };
        ramka->show();
        fx.write(R"(R:\Dane\2023)", "a file where the year folder should be");
        QVERIFY(!ComTworzBazyBTV(Pazdziernik));
        QVERIFY(!widoczna);
        g().OknoGlowne = nullptr;
    }

    void constantsColumnChange() {
        test::Fixture fx;
        const auto b = otworzStale();
        b.createTable({"Rachunek", {txt("Miejscowosc", 30), txt("W", 40)}});
        b.insert("Rachunek", {{"Miejscowosc", "Łódź"}, {"W", "ul. Piotrkowska 1"}});

        // already of the size: nothing at all
        QVERIFY(ZmienDlugPolaStale(b, "Rachunek", "Miejscowosc", Typ::Text, true, 30, false, QString()));
        QCOMPARE(b.columns("Rachunek").first().name, QStringLiteral("Miejscowosc"));

        QVERIFY(ZmienDlugPolaStale(b, "Rachunek", "W", Typ::Text, true, 100, false, QString()));
        QCOMPARE(*b.column("Rachunek", "W"), txt("W", 100));
        QCOMPARE(b.scalar("SELECT W FROM Rachunek").toString(), QStringLiteral("ul. Piotrkowska 1"));
        QVERIFY(!b.column("Rachunek", "TabelaTMP"));

        // with a new name
        QVERIFY(ZmienDlugPolaStale(b, "rachunek", "Miejscowosc", Typ::Text, true, 50, false, "MiejscowoscWyst"));
        QCOMPARE(b.scalar("SELECT MiejscowoscWyst FROM Rachunek").toString(), QStringLiteral("Łódź"));
        QVERIFY(fx.messages.entries.isEmpty());
    }

    // A change that cannot be made leaves the table as it was, key included.
    void constantsColumnChangeIsAllOrNothing() {
        if (test::naSerwerze()) QSKIP("an older file's key is SQLite's");
        test::Fixture fx;
        const auto b = otworzStale();
        b.exec("CREATE TABLE Zaklad (IdRzezni VARCHAR(20) PRIMARY KEY, Nazwa VARCHAR(50))");
        b.insert("Zaklad", {{"IdRzezni", "PL1401123456789012"}});
        QVERIFY(!ZmienDlugPolaStale(b, "Zaklad", "IdRzezni", Typ::Text, true, 14, true, QString()));
        QVERIFY(fx.messages.titles().first().startsWith("ZmienDlugPola-3163"));
        QVERIFY(maKlucz(b, "Zaklad"));
        QCOMPARE(b.column("Zaklad", "IdRzezni")->size, 20);
        QCOMPARE(b.scalar("SELECT IdRzezni FROM Zaklad").toString(), QStringLiteral("PL1401123456789012"));

        fx.messages.clear();
        QVERIFY(!ZmienDlugPolaStale(b, "Zaklad", "Brak", Typ::Text, true, 14, false, QString()));
        QVERIFY(fx.messages.titles().first().startsWith("ZmienDlugPola-3265"));
    }
};

TAVREL_TEST(ProgramyAktualizacjeTest)
#include "test_programy_aktualizacje.moc"
