#include "core/globals.h"
#include "db/deklaracje.h"
#include "db/maszyneria.h"
#include "db/przeniesienie.h"
#include "db/rachunki.h"
#include "db/serologia.h"
#include "db/stado.h"
#include "db/tabele.h"
#include "platform/sql/database.h"
#include "platform/places.h"
#include "platform/report/report.h"
#include "programmes/common/wydruk_protokolu.h"
#include "support/fixture.h"
#include "support/serwer.h"
#include "support/strona.h"
#include "support/testmain.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTest>

using namespace tavrel;
using namespace tavrel::sql;

// The move of an installation's files onto the server.
class PrzeniesienieTest : public QObject {
    Q_OBJECT

    static QString dane(const test::Fixture& fx) { return fx.local(R"(R:\Dane)"); }

    // A small installation: the constants, one month with an empty table, the working
    // database (which stays local).
    static void instalacja(const test::Fixture& fx) {
        QDir().mkpath(dane(fx) + "/2024");
        test::bezSerwera([&] {
            Database s = Database::create(dane(fx) + "/Stale.mdb");
            s.createTable({"Lekarz", {{"Nazwisko", Typ::Text, 30, false}, {"Data", Typ::Date}, {"Ile", Typ::Integer},
                                      {"Tak", Typ::Boolean}, {"Kwota", Typ::Currency}}});
            for (int i = 0; i < 450; ++i)
                s.exec("INSERT INTO Lekarz (Nazwisko, Data, Ile, Tak, Kwota) VALUES (?, ?, ?, ?, ?)",
                       {QStringLiteral("Łukasiewicz %1").arg(i), QDate(2024, 1, 1).addDays(i), i % 300, i % 2 == 0, 12.5});
            s.exec("DELETE FROM Lekarz WHERE Ile = 7");  // identities with gaps keep their order
            Database m = Database::create(dane(fx) + "/2024/Ser1426PIW202403.mdb");
            m.createTable({"Partia", {{"Partia", Typ::Integer}, {"Uwagi", Typ::Memo}}});
            m.createTable({"Badanie", {{"NrKolczyka", Typ::Text, 14}}});
            m.exec("INSERT INTO Partia (Partia, Uwagi) VALUES (2, 'druga'), (1, 'pierwsza')");
            Database::create(dane(fx) + "/Robot.mdb").createTable({"X", {{"A", Typ::Long}}});
        });
    }

    static QStringList wiersze(const Database& d, const QString& sql) {
        QStringList r;
        for (const Row& w : d.select(sql)) {
            QStringList pola;
            for (int i = 0; i < w.count(); ++i) pola << w.value(i).toString();
            r << pola.join('|');
        }
        return r;
    }

    // --- An installation as the program makes it, for the merge of a lone one -------------

    static constexpr int Rok = 2026;
    static const QDate& Grudzien() {
        static const QDate d(Rok, 12, 1);
        return d;
    }
    static QString kod() { return QStringLiteral("1426"); }
    static QString stalePlik(const test::Fixture& fx) { return dane(fx) + "/Stale.mdb"; }
    static QString miesiacPlik() { return places::local(db::SciezkaMiesiaca(QStringLiteral("Ser"), kod(), Grudzien())); }
    static QString rachunkiPlik() { return places::local(db::SciezkaRoku(QStringLiteral("Rachunek"), kod(), Rok)); }
    static QString rejestrPlik() { return places::local(db::SciezkaRoku(QStringLiteral("Stado"), kod(), Rok)); }

    // The herd seat `partiaG` of batch `partia`, its samples (each with a Br result `wynik`),
    // as the batch and sample windows write them.
    struct Siedziba {
        int partia, partiaG;
        QString nrGospod, wlasciciel;
        QList<int> probki;
    };
    static QString kolczyk(const QString& przedrostek, const Siedziba& s, int nr) {
        return QStringLiteral("PL%1%2%3").arg(przedrostek).arg(s.partiaG).arg(nr, 3, 10, QChar('0'));
    }
    // The constants, December and the year's bills of one installation: its operators (login,
    // number), species and sexes (number, name), its institution record, bill defaults and bill.
    struct Instalacja {
        QList<std::pair<QString, QString>> operatorzy;
        QList<std::pair<int, QString>> gatunki;
        QList<std::pair<int, QString>> plcie;  // the species' number, the sex
        QVariantMap podatnik, piw, rachunekStaly;
        int nrRachunku;
        QList<Siedziba> siedziby;
        QString przedrostek, wynik, oznaczenie;  // the ear tags', the results' and the batches' mark
        // The vets (number, surname, identification number), the herd register's herds (table,
        // herd number, the vet's number) and the bill's vet's identification number.
        struct Lekarz {
            int id;
            QString nazwisko, nrPiw;
        };
        QList<Lekarz> lekarze = {};
        struct Stado {
            QString tabela, nr;
            QVariant lekarz;
        };
        QList<Stado> stada = {};
        QString lekarzRachunku = {};
    };
    static void zbuduj(const test::Fixture& fx, const Instalacja& i) {
        QDir().mkpath(QFileInfo(miesiacPlik()).path());
        Database s = Database::create(stalePlik(fx));
        db::utworzBrakujaceTabele(s, db::tabeleStale());
        s.addColumn("PIW", {"W", Typ::Text, 50, true});
        s.createTable({"Rachunek", db::KolumnyRachunekStale()});
        s.createTable({"Gospodarstwo", db::KolumnyGospodarstwo()});
        for (const auto& [login, numer] : i.operatorzy)
            s.insert("OPERATORZY", {{"OP_LOGIN", login}, {"OP_NUMER", numer}, {"OP_NAZWISKO", login.toUpper()}});
        for (const auto& [id, nazwa] : i.gatunki) s.insert("GATUNEK", {{"IDGatunek", id}, {"NazGatunek", nazwa}});
        for (const auto& [id, nazwa] : i.plcie) s.insert("PLEC", {{"IDGatunek", id}, {"NazPlec", nazwa}});
        s.insert("TKANKA", {{"IDTkanka", 1}, {"NazTkanka", "surowica"}});
        s.insert("PODATNIK", i.podatnik);
        s.insert("PIW", i.piw);
        s.insert("Rachunek", i.rachunekStaly);
        s.addColumn("Lekarz", {"LekarzNr", Typ::Text, 10, true});
        for (const Instalacja::Lekarz& l : i.lekarze)
            s.insert("Lekarz", {{"IDLekarz", l.id}, {"NAZWA", "Lecznica " + l.nazwisko}, {"Nazwisko", l.nazwisko}, {"Imie", "Jan"},
                                {"LekarzNr", l.nrPiw}});
        if (!i.stada.isEmpty()) {
            QVERIFY(db::TworzBazeStado(rejestrPlik()));
            const Database r = Database::open(rejestrPlik());
            for (const Instalacja::Stado& st : i.stada)
                r.insert(st.tabela, {{"NR_STADA", st.nr}, {"IDLekarz", st.lekarz}, {"Lekarz", st.lekarz.isNull() ? QString() : "Jan"}});
        }
        g().BazaStale = s;
        QVERIFY(db::ComTworzBazy({Grudzien(), kod(), db::MiesiacWielkimi(12)}));
        const Database& m = g().BazaProgramu;
        QSet<int> partie;
        for (const Siedziba& z : i.siedziby) {
            if (!partie.contains(z.partia))
                m.insert("Partia", {{"Partia", z.partia}, {"POWIAT", kod().toInt()}, {"IlProbek", "3"}, {"Oznaczenie", i.oznaczenie},
                                    {"LECZNICA", ""}, {"LEKARZ", ""}, {"KODKRAJ", "PL"}, {"NazTkanka", "surowica"},
                                    {"DataPobr", Grudzien().addDays(z.partia % 20)}, {"NaUzdrowieniu", "N"}, {"Uwagi", ""}});
            partie << z.partia;
            m.insert("PartiaG", {{"PartiaG", z.partiaG}, {"Partia", z.partia}, {"NrGospod", z.nrGospod}, {"Wlasciciel", z.wlasciciel},
                                 {"MiejscowoscPobr", "Zgierz"}, {"NrPosesja", "Polna 1"}, {"MiejscowoscPobr1", ""},
                                 {"NrPosesja1", ""}, {"Uwagi", ""}, {"Status", ""}});
            for (int n : z.probki) {
                m.insert("Badanie", {{"PartiaG", z.partiaG}, {"NrStado", n}, {"NrProbki", n}, {"NrKolczyka", kolczyk(i.przedrostek, z, n)},
                                     {"Gatunek", "bydło"}, {"Plec", "krowa"}, {"Wiek", 36}, {"WiekTyp", "m-c"}});
                m.insert("Br", {{"Partia", z.partiaG}, {"NrProbki", n}, {"OKAP", i.wynik}});
            }
        }
        QVERIFY(db::TworzBazeRachunek(rachunkiPlik()));
        Database::open(rachunkiPlik()).insert("Rachunek", {{"RachNr", i.nrRachunku}, {"Mc", "12"}, {"Rok", "2026"},
                                                             {"Wlasciciel", i.siedziby.first().wlasciciel},
                                                             {"LekarzNr", i.lekarzRachunku}});
        g().BazaProgramu = Database();
        g().BazaStale = Database();
    }
    // Every row of every table of a database, with its identity: "table|identity|values".
    static QStringList stan(const Database& d) {
        QStringList r;
        for (const QString& t : d.tables())
            for (const QString& w : wiersze(d, "SELECT " + d.idSelect() + ", * FROM " + Database::q(t) + " ORDER BY " + d.id()))
                r << t + '|' + w;
        return r;
    }
    // The samples of the server's month with their batch, herd seat, owner and Br result.
    static QStringList probkiMiesiaca(const Database& m) {
        QStringList r = wiersze(m, "SELECT p.Partia, p.NrGospod, p.Wlasciciel, b.NrProbki, b.NrKolczyka, w.OKAP FROM Badanie b "
                                   "JOIN PartiaG p ON p.PartiaG = b.PartiaG "
                                   "LEFT JOIN Br w ON w.Partia = b.PartiaG AND w.NrProbki = b.NrProbki");
        r.sort();
        return r;
    }
    static QStringList oczekiwane(const Instalacja& i) {
        QStringList r;
        for (const Siedziba& z : i.siedziby)
            for (int n : z.probki)
                r << QStringLiteral("%1|%2|%3|%4|%5|%6").arg(z.partia).arg(z.nrGospod, z.wlasciciel).arg(n).arg(kolczyk(i.przedrostek, z, n), i.wynik);
        return r;
    }
    // The office's server: operator adam, species with their own numbers, the institution
    // record with empty texts, December typed at two workstations, a bill.
    static Instalacja serwerBiura() {
        return {{{"adam", "001"}},
                {{1, QStringLiteral("bydło")}, {2, QStringLiteral("kozy")}},
                {{1, QStringLiteral("krowa")}, {2, QStringLiteral("kozioł")}},
                {{"TX2", "Powiatowy Lekarz Weterynarii"}, {"TX3", ""}, {"KodPIW", kod()}, {"MailLab", ""}, {"Miejsc", ""}},
                {{"IDPIW", kod()}, {"NAZWA", "Powiatowy Inspektorat Weterynarii"}, {"Miasto", "Łódź"}, {"W", "Łodzi"}, {"Email", ""}},
                {{"Miejscowosc", "Łódź"}, {"Dla", ""}, {"NrRachunku", 9}},
                3,
                {{101, 1, "444444444-001", QStringLiteral("Kos Maria"), {1, 2}},
                 {101, 2, "555555555-001", QStringLiteral("Dudek Adam"), {3}},
                 {102, 3, "666666666-001", QStringLiteral("Zięba Ola"), {1, 2}}},
                "1",
                "dodatni",
                "biuro"};
    }
    // The lone installation: two batches, three herd seats numbered from 1 as the server's
    // are, two operators (one with adam's number), a species the server lacks with its sex,
    // the institution record with no values where the server has empty texts.
    static Instalacja samotna() {
        return {{{"ewa", "001"}, {"jan", "002"}},
                {{1, QStringLiteral("bydło")}, {2, QStringLiteral("owce")}},
                {{1, QStringLiteral("krowa")}, {2, QStringLiteral("tryk")}},
                {{"TX2", "Powiatowy Lekarz Weterynarii"}, {"KodPIW", kod()}, {"MailLab", "lab@piw.lodz.pl"}},
                {{"IDPIW", kod()}, {"NAZWA", "Powiatowy Inspektorat Weterynarii"}, {"Miasto", "Łódź"}, {"W", "Łodzi"}},
                {{"Miejscowosc", "Łódź"}, {"NrRachunku", 5}},
                7,
                {{301, 1, "111111111-001", QStringLiteral("Lis Anna"), {1, 2}},
                 {301, 2, "222222222-001", QStringLiteral("Sowa Piotr"), {3}},
                 {302, 3, "333333333-001", QStringLiteral("Wilk Jan"), {1}}},
                "9",
                "ujemny",
                "stanowisko"};
    }
    // What a server workstation prints as batch `nr`'s Br protocol.
    static QString protokol(const test::Fixture& fx, int nr) {
        g().BazaStale = Database::open(stalePlik(fx));
        g().BazaProgramu = Database::open(miesiacPlik());
        QDir().mkpath(fx.local(R"(C:\\Tavrel\\Dane)"));
        g().BazaRobot = Database::create(fx.local(R"(C:\\Tavrel\\Dane\\Robot.mdb)"));
        const auto r = wspolne::PrzygotujProtokol(wspolne::Test::Br, {QString::number(nr), kod(), "N"}, kod());
        if (!r) return QStringLiteral("(no protocol)");
        const QString tekst = report::Reports(test::RaportyZrodla()).render(*r, g().BazaRobot)->pagesText().join('\n');
        g().BazaProgramu = Database();
        g().BazaStale = Database();
        g().BazaRobot = Database();
        return tekst;
    }
    // The program's own move, as the administrator starts it ("tavrel --przenies-na-serwer"),
    // against this run's server; empty when the program is not built beside the tests.
    static std::optional<std::pair<int, QString>> program(const test::Fixture& fx, const QStringList& opcje = {}) {
        const QString program = qEnvironmentVariable("TAVREL_TEST_PROGRAM");
        if (!QFileInfo(program).isExecutable()) return std::nullopt;
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("TAVREL_PROGRAM_DIR", fx.program());
        env.insert("TAVREL_DATA_DRIVE", fx.data());
        env.insert("TAVREL_DB_ENGINE", "postgresql");
        env.insert("TAVREL_DB_HOST", qEnvironmentVariable("TAVREL_TEST_PG_HOST"));
        env.insert("TAVREL_DB_PORT", qEnvironmentVariable("TAVREL_TEST_PG_PORT"));
        env.insert("TAVREL_DB_NAME", test::bazaSerwera());
        env.insert("TAVREL_DB_USER", qEnvironmentVariable("TAVREL_TEST_PG_USER", "tavrel"));
        p.setProcessEnvironment(env);
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(program, QStringList{"--przenies-na-serwer"} + opcje);
        if (!p.waitForFinished(120000)) p.kill(), p.waitForFinished();
        return std::pair{p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromUtf8(p.readAll())};
    }

private Q_SLOTS:
    void listsTheSharedFilesOnly() {
        test::Fixture fx;
        instalacja(fx);
        const QStringList pliki = db::PlikiDoPrzeniesienia(dane(fx));
        // The constants first: the herd registers name their vets by the constants' numbers.
        QCOMPARE(pliki.size(), 2);
        QVERIFY(pliki[0].endsWith("/Stale.mdb"));
        QVERIFY(pliki[1].endsWith("/2024/Ser1426PIW202403.mdb"));
    }

    void withoutAServerNothingMoves() {
        test::Fixture fx;
        instalacja(fx);
        QStringList raport;
        test::bezSerwera([&] {
            const auto w = db::PrzeniesNaSerwer(dane(fx), [&](const QString& l) { raport << l; });
            QCOMPARE(w.przeniesione, 0);
            QCOMPARE(w.bledy, 1);
        });
        QCOMPARE(raport.size(), 1);
    }

    void everyTableAndRowArrivesAndASecondRunChangesNothing() {
        if (!test::naSerwerze()) QSKIP("needs the test run's database server");
        test::Fixture fx;
        instalacja(fx);
        const QString stale = dane(fx) + "/Stale.mdb";
        QStringList przed;
        test::bezSerwera([&] {
            przed = wiersze(Database::open(stale), "SELECT Nazwisko, Ile, Tak, Kwota FROM Lekarz ORDER BY rowid");
        });
        QStringList raport;
        auto w = db::PrzeniesNaSerwer(dane(fx), [&](const QString& l) { raport << l; });
        QCOMPARE(w.przeniesione, 2);
        QCOMPARE(w.bledy, 0);
        QCOMPARE(w.wiersze, 448 + 2);
        QCOMPARE(raport.size(), 2);

        const Database s = Database::open(stale);
        QCOMPARE(s.silnik(), Silnik::PostgreSQL);
        QCOMPARE(wiersze(s, "SELECT Nazwisko, Ile, Tak, Kwota FROM Lekarz ORDER BY " + s.id()), przed);
        QCOMPARE(s.columns("Lekarz").at(0), (Column{"Nazwisko", Typ::Text, 30, false}));
        QCOMPARE(s.columns("Lekarz").at(3).type, Typ::Boolean);
        QCOMPARE(s.scalar("SELECT Data FROM Lekarz WHERE Ile = 3").toDate(), QDate(2024, 1, 4));
        // New rows come after the moved ones.
        const qint64 nowy = s.insert("Lekarz", {{"Nazwisko", "Nowy"}});
        QCOMPARE(s.scalar("SELECT Nazwisko FROM Lekarz ORDER BY " + s.id() + " DESC LIMIT 1").toString(), QStringLiteral("Nowy"));
        QVERIFY(nowy > 450);
        const Database m = Database::open(dane(fx) + "/2024/Ser1426PIW202403.mdb");
        QCOMPARE(m.tables(), (QStringList{"Badanie", "Partia"}));
        QCOMPARE(wiersze(m, "SELECT Partia, Uwagi FROM Partia ORDER BY " + m.id()), (QStringList{"2|druga", "1|pierwsza"}));

        // Again: the month is found as it was; the constants hold a row more on the server
        // (added there), and every row of the file: nothing is written either.
        raport.clear();
        w = db::PrzeniesNaSerwer(dane(fx), [&](const QString& l) { raport << l; });
        QCOMPARE(w.przeniesione, 0);
        QCOMPARE(w.uzupelnione, 0);
        QCOMPARE(w.wczesniej, 2);
        QCOMPARE(w.bledy, 0);
        QCOMPARE(s.scalar("SELECT count(*) FROM Lekarz").toInt(), 449);
        for (const QString& l : raport) QVERIFY2(l.endsWith("bez zmian."), qPrintable(l));
    }

    // The office's server holds the month with its own batches: the installation's new
    // batch arrives with its herd seat, samples and result, and its new operator; a batch
    // whose number the server holds with other values stops its file, named; a second run
    // changes nothing.
    void theRowsTheServerLacksArriveAndAClashStopsItsFile() {
        if (!test::naSerwerze()) QSKIP("needs the test run's database server");
        test::Fixture fx;
        QDir().mkpath(dane(fx) + "/2026");
        const QString stale = dane(fx) + "/Stale.mdb", grudzien = dane(fx) + "/2026/Ser1426PIW202612.mdb",
                      listopad = dane(fx) + "/2026/Ser1426PIW202611.mdb";
        const auto stalych = [&](const QString& plik, const QStringList& loginy) {
            Database d = Database::create(plik);
            d.createTable({"OPERATORZY", {{"OP_LOGIN", Typ::Text, 20}, {"OP_NAZWISKO", Typ::Text, 50}}});
            for (const QString& l : loginy) d.insert("OPERATORZY", {{"OP_LOGIN", l}, {"OP_NAZWISKO", l.toUpper()}});
            // A dictionary without a key: its rows are named by all their values.
            d.createTable({"TKANKA", {{"NazTkanka", Typ::Text, 30}}});
            for (const QString& t : loginy.size() > 1 ? QStringList{"krew", "narządy"} : QStringList{"krew"})
                d.insert("TKANKA", {{"NazTkanka", t}});
        };
        // A month of batches, each with one herd seat (its identity given) and its samples.
        struct Partia {
            int numer, partiaG, probek;
            QString oznaczenie;
        };
        const auto miesiac = [&](const QString& plik, const QList<Partia>& partie) {
            Database d = Database::create(plik);
            d.createTable({"Partia", db::KolumnyPartiaSer("1426")});
            d.createTable({"PartiaG", db::KolumnyPartiaGSer()});
            d.createTable({"Badanie", db::KolumnyBadanieSer()});
            d.createTable({"EBB", db::KolumnyEBB()});
            for (const Partia& p : partie) {
                d.insert("Partia", {{"Partia", p.numer}, {"Oznaczenie", p.oznaczenie}, {"DataPobr", QDate(2026, 12, p.numer)}});
                d.insert("PartiaG", {{"PartiaG", p.partiaG}, {"Partia", p.numer}, {"NrGospod", "PL0123456789" + QString::number(p.numer)}});
                for (int n = 1; n <= p.probek; ++n) {
                    d.insert("Badanie", {{"PartiaG", p.partiaG}, {"NrStado", 1}, {"NrProbki", n}, {"NrKolczyka", QStringLiteral("PL%1").arg(p.numer * 100 + n)}});
                    d.insert("EBB", {{"Partia", p.partiaG}, {"NrProbki", n}, {"WynikOgolny", "ujemny"}});
                }
            }
        };
        // The server: the constants with one operator, December with batch 1, November with batch 5.
        stalych(stale, {"adam"});
        miesiac(grudzien, {{1, 1, 2, "biuro"}});
        miesiac(listopad, {{5, 1, 1, "biuro"}});
        // The installation: batch 1 as the server has it and a new batch 2; batch 5 of November
        // typed otherwise, and a batch 6; a new operator; its sessions record.
        test::bezSerwera([&] {
            stalych(stale, {"adam", "ewa"});
            miesiac(grudzien, {{1, 1, 2, "biuro"}, {2, 2, 3, "stanowisko"}});
            miesiac(listopad, {{5, 1, 1, "inaczej"}, {6, 2, 1, "stanowisko"}});
            Database::create(dane(fx) + "/Pracuja.db").createTable({"SESJE", {{"Id", Typ::Text, 40}}});
        });
        QStringList raport;
        auto w = db::PrzeniesNaSerwer(dane(fx), [&](const QString& l) { raport << l; });
        const QString r = raport.join('\n');
        QCOMPARE(w.przeniesione, 0);
        QCOMPARE(w.uzupelnione, 2);
        QCOMPARE(w.bledy, 1);
        QCOMPARE(w.wiersze, 1 + 1 + 1 + 1 + 3 + 3);
        QVERIFY2(!r.contains("Pracuja"), qPrintable(r));
        QVERIFY2(r.contains("Ser1426PIW202611.mdb: nie przeniesiono") && r.contains("tabela Partia, wiersz Partia = 5"), qPrintable(r));
        QVERIFY2(r.contains("Ser1426PIW202612.mdb: schemat ser1426piw202612 był już na serwerze; dopisano brakujące wiersze: 8"),
                 qPrintable(r));

        const Database s = Database::open(stale), g = Database::open(grudzien), l = Database::open(listopad);
        QCOMPARE(wiersze(s, "SELECT OP_LOGIN, OP_NAZWISKO FROM OPERATORZY ORDER BY " + s.id()), (QStringList{"adam|ADAM", "ewa|EWA"}));
        QCOMPARE(wiersze(s, "SELECT NazTkanka FROM TKANKA ORDER BY " + s.id()), (QStringList{"krew", "narządy"}));
        QCOMPARE(wiersze(g, "SELECT Partia, Oznaczenie, DataPobr FROM Partia ORDER BY " + g.id()),
                 (QStringList{"1|biuro|2026-12-01T00:00:00.000", "2|stanowisko|2026-12-02T00:00:00.000"}));
        QCOMPARE(wiersze(g, "SELECT PartiaG, Partia FROM PartiaG ORDER BY " + g.id()), (QStringList{"1|1", "2|2"}));
        QCOMPARE(wiersze(g, "SELECT PartiaG, NrProbki, NrKolczyka FROM Badanie WHERE PartiaG = 2 ORDER BY " + g.id()),
                 (QStringList{"2|1|PL201", "2|2|PL202", "2|3|PL203"}));
        QCOMPARE(g.scalar("SELECT count(*) FROM Badanie").toInt(), 5);
        QCOMPARE(g.scalar("SELECT count(*) FROM EBB WHERE Partia = 2").toInt(), 3);
        // Nothing of the clashing file: its batch 6 waits for the clash to be mended.
        QCOMPARE(wiersze(l, "SELECT Partia, Oznaczenie FROM Partia"), (QStringList{"5|biuro"}));
        QCOMPARE(l.scalar("SELECT count(*) FROM Badanie").toInt(), 1);

        raport.clear();
        w = db::PrzeniesNaSerwer(dane(fx), [&](const QString& l) { raport << l; });
        QCOMPARE(w.uzupelnione, 0);
        QCOMPARE(w.wczesniej, 2);
        QCOMPARE(w.bledy, 1);
        QCOMPARE(w.wiersze, 0);
        QVERIFY2(raport.filter("bez zmian.").size() == 2, qPrintable(raport.join('\n')));
        QCOMPARE(g.scalar("SELECT count(*) FROM Badanie").toInt(), 5);

        // Mended in the file, the clashing month's new rows arrive.
        test::bezSerwera([&] { Database::open(listopad).exec("UPDATE Partia SET Oznaczenie = 'biuro' WHERE Partia = 5"); });
        w = db::PrzeniesNaSerwer(dane(fx), [&](const QString&) {});
        QCOMPARE(w.bledy, 0);
        QCOMPARE(w.uzupelnione, 1);
        QCOMPARE(wiersze(l, "SELECT Partia, Oznaczenie FROM Partia ORDER BY " + l.id()), (QStringList{"5|biuro", "6|stanowisko"}));
    }

    // A lone installation onto the office's server holding the same month: every lone row
    // arrives with the server's next free numbers and its references intact, the server's
    // rows stay as they were, one institution record, distinct operators' numbers; a second
    // run changes nothing and says so.
    void aLoneInstallationMergesIntoTheServersMonth() {
        if (!test::naSerwerze()) QSKIP("needs the test run's database server");
        test::Fixture fx;
        const Instalacja biuro = serwerBiura(), sama = samotna();
        zbuduj(fx, biuro);
        test::bezSerwera([&] { zbuduj(fx, sama); });
        if (QTest::currentTestFailed()) return;
        const Database s = Database::open(stalePlik(fx)), m = Database::open(miesiacPlik()), r = Database::open(rachunkiPlik());
        QCOMPARE(m.silnik(), Silnik::PostgreSQL);
        const QStringList przedS = stan(s), przedM = stan(m), przedR = stan(r);

        QStringList raport;
        auto w = db::PrzeniesNaSerwer(dane(fx), [&](const QString& l) { raport << l; });
        const QString tekst = raport.join('\n');
        QCOMPARE(w.bledy, 0);
        QCOMPARE(w.uzupelnione, 3);
        // Every server row as it was, under its own identity.
        for (const auto& [przed, baza] : {std::pair{przedS, s}, std::pair{przedM, m}, std::pair{przedR, r}}) {
            const QStringList po = stan(baza);
            for (const QString& l : przed) QVERIFY2(po.contains(l), qPrintable(l));
        }
        // Each sample under its own herd seat, each result on its own sample.
        QStringList wszystkie = oczekiwane(biuro) + oczekiwane(sama);
        wszystkie.sort();
        QCOMPARE(probkiMiesiaca(m), wszystkie);
        // The lone herd seats took the numbers after the server's.
        QCOMPARE(wiersze(m, "SELECT PartiaG, Partia, NrGospod FROM PartiaG ORDER BY PartiaG"),
                 (QStringList{"1|101|444444444-001", "2|101|555555555-001", "3|102|666666666-001", "4|301|111111111-001",
                              "5|301|222222222-001", "6|302|333333333-001"}));
        QCOMPARE(wiersze(m, "SELECT Partia FROM Partia ORDER BY Partia"), (QStringList{"101", "102", "301", "302"}));
        // One institution record, one set of bill defaults: the server's; the field it left
        // empty and the file fills is named.
        QCOMPARE(s.scalar("SELECT count(*) FROM PODATNIK").toInt(), 1);
        QCOMPARE(s.scalar("SELECT MailLab FROM PODATNIK").toString(), QString());
        QCOMPARE(s.scalar("SELECT count(*) FROM Rachunek").toInt(), 1);
        QCOMPARE(s.scalar("SELECT NrRachunku FROM Rachunek").toInt(), 9);
        QCOMPARE(s.scalar("SELECT count(*) FROM PIW").toInt(), 1);
        QVERIFY2(tekst.contains(QStringLiteral("w rekordzie PODATNIK na serwerze puste, w pliku wypełnione: MailLab („lab@piw.lodz.pl”)")),
                 qPrintable(tekst));
        QVERIFY2(tekst.contains(QStringLiteral("w rekordzie Rachunek zostają wartości serwera zamiast z pliku: NrRachunku („5”)")),
                 qPrintable(tekst));
        // No two operators with one number: ewa's was adam's, and jan's then ewa's.
        QCOMPARE(wiersze(s, "SELECT OP_LOGIN, OP_NUMER FROM OPERATORZY ORDER BY OP_NUMER"),
                 (QStringList{"adam|001", "ewa|002", "jan|003"}));
        QVERIFY2(tekst.contains(QStringLiteral("OPERATORZY ewa: numer 001 jest już zajęty na serwerze, nadano numer 002")), qPrintable(tekst));
        QVERIFY2(tekst.contains(QStringLiteral("OPERATORZY jan: numer 002 jest już zajęty na serwerze, nadano numer 003")), qPrintable(tekst));
        // The species the server lacked took its next number, and its sex follows it.
        QCOMPARE(wiersze(s, "SELECT g.IDGatunek, g.NazGatunek, p.NazPlec FROM PLEC p JOIN GATUNEK g ON g.IDGatunek = p.IDGatunek "
                            "ORDER BY g.IDGatunek"),
                 (QStringList{"1|bydło|krowa", "2|kozy|kozioł", "3|owce|tryk"}));
        QCOMPARE(s.scalar("SELECT count(*) FROM TKANKA").toInt(), 1);
        QCOMPARE(wiersze(r, "SELECT RachNr, Wlasciciel FROM Rachunek ORDER BY RachNr"),
                 (QStringList{"3|Kos Maria", "7|Lis Anna"}));

        // A server workstation prints a moved batch with its own herds and samples.
        const QString druk = protokol(fx, 301);
        for (const QString& jest : {QStringLiteral("Lis Anna"), QStringLiteral("Sowa Piotr"), kolczyk("9", sama.siedziby[0], 2),
                                    kolczyk("9", sama.siedziby[1], 3)})
            QVERIFY2(druk.contains(jest), qPrintable(jest + "\n" + druk));
        for (const QString& obcy : {QStringLiteral("Kos Maria"), QStringLiteral("Dudek Adam"), QStringLiteral("Wilk Jan")})
            QVERIFY2(!druk.contains(obcy), qPrintable(obcy + "\n" + druk));

        // Again, as the administrator runs it: nothing changes, and each file says so.
        const QStringList poS = stan(s), poM = stan(m), poR = stan(r);
        const auto p = program(fx);
        QStringList drugi;
        if (p) {
            QCOMPARE(p->first, 0);
            drugi = p->second.split('\n', Qt::SkipEmptyParts);
            QVERIFY2(drugi.last().startsWith(QStringLiteral("Przeniesiono plików: 0, uzupełniono: 0 (wierszy razem: 0), już na serwerze: 3, błędów: 0.")),
                     qPrintable(p->second));
            drugi.removeLast();
        } else {
            w = db::PrzeniesNaSerwer(dane(fx), [&](const QString& l) { drugi << l; });
            QCOMPARE(w.bledy, 0);
            QCOMPARE(w.wiersze, 0);
        }
        QCOMPARE(drugi.size(), 3);
        for (const QString& l : drugi) QVERIFY2(l.contains(QStringLiteral(", bez zmian.")), qPrintable(l));
        QCOMPARE(stan(s), poS);
        QCOMPARE(stan(m), poM);
        QCOMPARE(stan(r), poR);
    }

    // The same batch number typed at the lone installation and on the server: named, nothing
    // of that file written; moved with new numbers for the lone batches as the README says,
    // listed old and new; then found, with no change.
    void aBatchNumberTypedAtBothIsNamedThenGivenTheNextFreeNumber() {
        if (!test::naSerwerze()) QSKIP("needs the test run's database server");
        test::Fixture fx;
        Instalacja biuro = serwerBiura(), sama = samotna();
        sama.siedziby = {{101, 1, "111111111-001", QStringLiteral("Lis Anna"), {1, 2}},
                         {102, 2, "222222222-001", QStringLiteral("Sowa Piotr"), {1}},
                         {303, 3, "333333333-001", QStringLiteral("Wilk Jan"), {1}}};
        zbuduj(fx, biuro);
        test::bezSerwera([&] { zbuduj(fx, sama); });
        if (QTest::currentTestFailed()) return;
        const Database m = Database::open(miesiacPlik());
        const QStringList przed = stan(m);
        QStringList raport;
        auto w = db::PrzeniesNaSerwer(dane(fx), [&](const QString& l) { raport << l; });
        QCOMPARE(w.bledy, 1);
        const QString linia = raport.filter(QFileInfo(miesiacPlik()).fileName()).value(0);
        QVERIFY2(linia.contains("nie przeniesiono, na serwerze nic nie zmieniono") && linia.contains("tabela Partia, wiersz Partia = 101") &&
                     linia.contains("--nowe-numery-partii"),
                 qPrintable(linia));
        QCOMPARE(stan(m), przed);

        // As the README says: the move with new numbers for the batches typed at both.
        const auto p = program(fx, {"--nowe-numery-partii"});
        if (p) {
            QCOMPARE(p->first, 0);
            raport = p->second.split('\n');
        } else {
            raport.clear();
            w = db::PrzeniesNaSerwer(dane(fx), [&](const QString& l) { raport << l; }, {true});
            QCOMPARE(w.bledy, 0);
        }
        const QString nowa = raport.filter(QFileInfo(miesiacPlik()).fileName()).value(0);
        QVERIFY2(nowa.contains(QStringLiteral("następne wolne numery: 101 → 304, 102 → 305.")), qPrintable(nowa));
        for (const QString& l : przed) QVERIFY2(stan(m).contains(l), qPrintable(l));
        sama.siedziby[0].partia = 304;
        sama.siedziby[1].partia = 305;
        QStringList wszystkie = oczekiwane(biuro) + oczekiwane(sama);
        wszystkie.sort();
        QCOMPARE(probkiMiesiaca(m), wszystkie);
        // The file holds the new numbers too: the next run finds every row.
        test::bezSerwera([&] {
            QCOMPARE(wiersze(Database::open(miesiacPlik()), "SELECT Partia FROM Partia ORDER BY Partia"),
                     (QStringList{"303", "304", "305"}));
        });
        raport.clear();
        w = db::PrzeniesNaSerwer(dane(fx), [&](const QString& l) { raport << l; });
        QCOMPARE(w.bledy, 0);
        QCOMPARE(w.wiersze, 0);
        QCOMPARE(w.wczesniej, 3);
    }

    // A herd register and a bill name a vet of the constants: the lone installation's vet 1
    // takes a new number on the server (whose vet 1 is another), its vet 2 is the server's
    // vet 1 already; the register's herds then name their vets by the server's numbers, the
    // bill (naming its vet by the identification number the clerk gives) the same vet, and
    // the server's own rows stay. Whether the constants move in this run or moved before,
    // and whether the server holds a register of its own; a second run changes nothing.
    void theHerdRegistersVetsFollowTheirNumbersOnTheServer_data() {
        QTest::addColumn<bool>("staleWczesniej");
        QTest::addColumn<bool>("rejestrNaSerwerze");
        QTest::newRow("constants in the same run") << false << false;
        QTest::newRow("constants in the same run, a register on the server") << false << true;
        QTest::newRow("constants moved before") << true << false;
        QTest::newRow("constants moved before, a register on the server") << true << true;
    }
    void theHerdRegistersVetsFollowTheirNumbersOnTheServer() {
        if (!test::naSerwerze()) QSKIP("needs the test run's database server");
        QFETCH(bool, staleWczesniej);
        QFETCH(bool, rejestrNaSerwerze);
        test::Fixture fx;
        Instalacja biuro = serwerBiura(), sama = samotna();
        biuro.lekarze = {{1, QStringLiteral("Nowak"), "11"}, {2, QStringLiteral("Zając"), "12"}};
        if (rejestrNaSerwerze) biuro.stada = {{"BYDLO", "PL900", "1"}, {"BYDLO", "PL901", "2"}};
        sama.lekarze = {{1, QStringLiteral("Kowalski"), "21"}, {2, QStringLiteral("Nowak"), "11"}};
        sama.stada = {{"BYDLO", "PL001", "1"}, {"BYDLO", "PL002", "2"}, {"BYDLO", "PL003", QVariant()}, {"KOZY", "PL004", "1"}};
        sama.lekarzRachunku = "21";
        zbuduj(fx, biuro);
        const QStringList przedRejestru = rejestrNaSerwerze ? stan(Database::open(rejestrPlik())) : QStringList();
        test::bezSerwera([&] { zbuduj(fx, sama); });
        if (QTest::currentTestFailed()) return;
        const Database s = Database::open(stalePlik(fx));
        const QStringList przedStalych = stan(s);

        QStringList raport;
        const auto przenies = [&] {
            raport.clear();
            return db::PrzeniesNaSerwer(dane(fx), [&](const QString& l) { raport << l; });
        };
        if (staleWczesniej) {
            // The constants, the month and the bills first, the register moved in later.
            const QString obok = rejestrPlik() + ".odlozony";  // no database file: it stays
            QVERIFY(QFile::rename(rejestrPlik(), obok));
            QCOMPARE(przenies().bledy, 0);
            QVERIFY(QFile::rename(obok, rejestrPlik()));
        }
        auto w = przenies();
        QVERIFY2(w.bledy == 0, qPrintable(raport.join('\n')));
        QCOMPARE(w.przeniesione + w.uzupelnione + w.wczesniej, 4);

        // The vet the server lacked took its next number; the one it had stays one.
        QCOMPARE(wiersze(s, "SELECT IDLekarz, Nazwisko, LekarzNr FROM Lekarz ORDER BY IDLekarz"),
                 (QStringList{"1|Nowak|11", "2|Zając|12", "3|Kowalski|21"}));
        for (const QString& l : przedStalych) QVERIFY2(stan(s).contains(l), qPrintable(l));
        const Database r = Database::open(rejestrPlik());
        QStringList stada{"BYDLO|PL001|3", "BYDLO|PL002|1", "BYDLO|PL003|", "KOZY|PL004|3"};
        if (rejestrNaSerwerze) stada << "BYDLO|PL900|1" << "BYDLO|PL901|2";
        QStringList naSerwerze = wiersze(r, "SELECT 'BYDLO', NR_STADA, IDLekarz FROM BYDLO") + wiersze(r, "SELECT 'KOZY', NR_STADA, IDLekarz FROM KOZY");
        naSerwerze.sort();
        stada.sort();
        QCOMPARE(naSerwerze, stada);
        for (const QString& l : przedRejestru) QVERIFY2(stan(r).contains(l), qPrintable(l));
        // Each herd's vet as a server workstation finds it.
        QCOMPARE(wiersze(s, "SELECT Nazwisko FROM Lekarz WHERE IDLekarz = 3"), QStringList{"Kowalski"});
        const Database b = Database::open(rachunkiPlik());
        const QString nrLekarza = b.scalar("SELECT LekarzNr FROM Rachunek WHERE RachNr = 7").toString();
        QCOMPARE(s.scalar("SELECT Nazwisko FROM Lekarz WHERE LekarzNr = ?", {nrLekarza}).toString(), QStringLiteral("Kowalski"));

        // Again: every file is there as it was.
        const QStringList poS = stan(s), poR = stan(r);
        w = przenies();
        QCOMPARE(w.bledy, 0);
        QCOMPARE(w.wiersze, 0);
        QCOMPARE(w.wczesniej, 4);
        for (const QString& l : raport) QVERIFY2(l.contains(QStringLiteral(", bez zmian.")), qPrintable(l));
        QCOMPARE(stan(s), poS);
        QCOMPARE(stan(r), poR);
    }

    // The constants clash (one vet under one name with other values on both sides): the
    // register naming the vets does not move either, named, until the constants are mended.
    void aRegisterWaitsForTheConstantsItPointsInto() {
        if (!test::naSerwerze()) QSKIP("needs the test run's database server");
        test::Fixture fx;
        Instalacja biuro = serwerBiura(), sama = samotna();
        biuro.lekarze = {{1, QStringLiteral("Nowak"), "11"}};
        sama.lekarze = {{1, QStringLiteral("Nowak"), "19"}};
        sama.stada = {{"BYDLO", "PL001", "1"}};
        zbuduj(fx, biuro);
        test::bezSerwera([&] { zbuduj(fx, sama); });
        if (QTest::currentTestFailed()) return;
        QStringList raport;
        auto w = db::PrzeniesNaSerwer(dane(fx), [&](const QString& l) { raport << l; });
        QCOMPARE(w.bledy, 2);
        const QString rejestr = raport.filter(QFileInfo(rejestrPlik()).fileName()).value(0);
        QVERIFY2(rejestr.contains(QStringLiteral("nie przeniesiono, na serwerze nic nie zmieniono")) &&
                     rejestr.contains(QStringLiteral("kolumna IDLekarz wskazuje wiersze tabeli Lekarz pliku Stale.mdb, którego nie przeniesiono")),
                 qPrintable(rejestr));
        QVERIFY(!Database::exists(rejestrPlik()));

        // Mended in the file: the register follows.
        test::bezSerwera([&] { Database::open(stalePlik(fx)).exec("UPDATE Lekarz SET LekarzNr = '11'"); });
        w = db::PrzeniesNaSerwer(dane(fx), [&](const QString& l) { raport << l; });
        QCOMPARE(w.bledy, 0);
        QCOMPARE(wiersze(Database::open(rejestrPlik()), "SELECT NR_STADA, IDLekarz FROM BYDLO"), QStringList{"PL001|1"});
    }

    void aFileThatFailsHalfWayLeavesNoSchema() {
        if (!test::naSerwerze()) QSKIP("needs the test run's database server");
        test::Fixture fx;
        instalacja(fx);
        const QString zly = dane(fx) + "/2024/G1426PIW202403.mdb";
        test::bezSerwera([&] {
            Database g = Database::create(zly);
            g.createTable({"Partia", {{"Partia", Typ::Integer}}});
            g.exec("INSERT INTO Partia (Partia) VALUES (1)");
            g.createTable({"Badanie", {{"DataBad", Typ::Date}}});
            g.exec("INSERT INTO Badanie (DataBad) VALUES ('wczoraj')");
        });
        QStringList raport;
        const auto w = db::PrzeniesNaSerwer(dane(fx), [&](const QString& l) { raport << l; });
        QCOMPARE(w.przeniesione, 2);
        QCOMPARE(w.bledy, 1);
        QVERIFY(!Database::exists(zly));
        QVERIFY(raport.join('\n').contains("wczoraj"));
    }
};
TAVREL_TEST(PrzeniesienieTest)

#include "test_przeniesienie.moc"
