// The words of a lost link to the server fit the act that met it and are the program's
// Polish ones: a month's database being made, an import running, the move of an
// installation's files onto the server (nothing typed: no "typed data kept", the act to be
// repeated, a month whose commit went unanswered told as not known, with how to see it), a
// month's tables and columns being completed at its opening (what was added stays, the next
// opening completes the rest: never "nothing saved"); a month's creation says it in the box
// every lost link is said in. On a server of this test's own, stopped, mute or its link cut.
#include "core/exchange/przebieg.h"
#include "db/deklaracje.h"
#include "db/gruzlica.h"
#include "db/maszyneria.h"
#include "db/przeniesienie.h"
#include "db/serologia.h"
#include "platform/sql/database.h"
#include "platform/sql/lacze_serwera.h"
#include "support/fixture.h"
#include "support/krotkie_granice.h"
#include "support/opis_bledu.h"
#include "support/serwer_wlasny.h"
#include "support/stare_bazy.h"
#include "support/testmain.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

using namespace tavrel;
using namespace tavrel::sql;

class SlowaUtratyTest : public QObject {
    Q_OBJECT

    std::unique_ptr<test::WlasnySerwer> s;
    std::optional<Serwer> poprzedni;
    static constexpr const char* Baza = "biuro";

    // The workstation on the server: every database but its working one.
    void naSerwer() {
        Serwer w;
        w.host = s->gniazdo();
        w.port = s->port();
        w.baza = Baza;
        w.uzytkownik = test::WlasnySerwer::superuzytkownik();
        ustawSerwer(w, [](const QString& p) { return !QFileInfo(p).fileName().contains("Robot", Qt::CaseInsensitive); });
    }
    static db::Okres marzec() { return {QDate(2024, 3, 15), QStringLiteral("0805"), QStringLiteral("MARZEC")}; }
    static QString blad(const std::function<void()>& f) { return test::OpisBledu(f); }

    // A lone installation's files, made on this workstation, in `dane`: the constants with
    // `lekarzy` vets, and the serology months 1 to `miesiecy` of 2024 with two batches each;
    // then the workstation on the server.
    void plikiInstalacji(const QTemporaryDir& dane, int lekarzy, int miesiecy) {
        QDir().mkpath(dane.filePath("2024"));
        ustawSerwer(std::nullopt);
        {
            Database st = Database::create(dane.filePath("Stale.mdb"));
            st.createTable({"Lekarz", {{"Nazwisko", Typ::Text, 30}, {"Ile", Typ::Integer}}});
            for (int i = 0; i < lekarzy; ++i)
                st.exec("INSERT INTO Lekarz (Nazwisko, Ile) VALUES (?, ?)", {QStringLiteral("Łoś %1").arg(i), i});
            for (int m = 1; m <= miesiecy; ++m) {
                Database d = Database::create(dane.filePath(QStringLiteral("2024/Ser1426PIW20240%1.mdb").arg(m)));
                d.createTable({"Partia", {{"Partia", Typ::Integer}, {"Uwagi", Typ::Memo}}});
                d.exec("INSERT INTO Partia (Partia, Uwagi) VALUES (1, 'pierwsza'), (2, 'druga')");
            }
        }
        naSerwer();
    }

    // The words of the client library and of Qt's driver that no line may hold.
    static QString angielskie(const QString& linia) {
        static const QRegularExpression slowa(
            QStringLiteral("\\b(connection|server|failed|FATAL|QPSQL|Unable|database system|terminat\\w*|SSL|closed|"
                           "recovery|refused|socket)\\b"),
            QRegularExpression::CaseInsensitiveOption);
        return slowa.match(linia).captured(0);
    }

    // What a line of the move shows that is no word for the administrator: a number the
    // program made for its errors, or a mark doubled (".)." after a cause that ends in a full
    // stop); empty for a line in words alone.
    static QString nieSlowa(const QString& linia) {
        for (const int n : {nr::UtraconeLacze, nr::NiepewnyZapis, nr::BrakPolaczenia})
            if (linia.contains(QRegularExpression(QStringLiteral("\\b%1\\b").arg(n)))) return QString::number(n);
        static const QRegularExpression podwojne(QStringLiteral("[.!?,;:][)\\s]*[.!?,;:]"));
        return podwojne.match(linia).captured(0);
    }

private Q_SLOTS:
    void initTestCase() {
        if (test::WlasnySerwer::katalogProgramow().isEmpty()) QSKIP("the server's programs are not installed");
        s = std::make_unique<test::WlasnySerwer>();
        QVERIFY2(s->ok(), qPrintable(s->blad()));
        QVERIFY2(s->uruchom(), qPrintable(s->blad()));
        QVERIFY(s->sql(QStringLiteral("CREATE DATABASE %1").arg(Baza)));
        poprzedni = serwer();
    }
    // Each case on a server database without the databases of the case before.
    void init() {
        if (!s->dziala()) QVERIFY2(s->uruchom(), qPrintable(s->blad()));
        QVERIFY(s->sql(QStringLiteral("DO $$ DECLARE n name; BEGIN FOR n IN SELECT nspname FROM pg_namespace WHERE "
                                      "nspname NOT LIKE 'pg\\_%' AND nspname NOT IN ('public', 'information_schema') "
                                      "LOOP EXECUTE format('DROP SCHEMA %I CASCADE', n); END LOOP; END $$"),
                       nullptr, Baza));
    }
    void cleanup() {
        ustawPunktyZatwierdzenia({}, {});
        ustawSerwer(poprzedni);
    }

    // The link cut as the new month's database is committed: the box every lost link is
    // said in (its title and icon, no number of the program's own before the text), naming
    // the database not made as the server holds it, no typing kept; the next try makes the
    // month.
    void aMonthsCreationMeetingALostLinkSaysSoInItsBox() {
        test::Fixture fx;
        naSerwer();
        bool uciete = false;
        ustawPunktyZatwierdzenia(
            [&](const Database& b) {
                if (uciete) return;
                uciete = true;
                const QString pid = b.scalar("SELECT pg_backend_pid()").toString();
                QVERIFY(s->sql(QStringLiteral("SELECT pg_terminate_backend(%1, 5000)").arg(pid), nullptr, Baza));
            },
            {});
        QVERIFY(!db::ComTworzBazy(marzec()));
        QVERIFY(uciete);
        ustawPunktyZatwierdzenia({}, {});
        const auto& wpisy = fx.messages.entries;
        const auto utrata = std::find_if(wpisy.begin(), wpisy.end(),
                                         [](const msg::Recorder::Entry& e) { return e.text().contains("Utracono połączenie"); });
        QVERIFY2(utrata != wpisy.end(), qPrintable(fx.messages.texts().join('\n')));
        QCOMPARE(utrata->box.title, QStringLiteral("BRAK POŁĄCZENIA Z SERWEREM"));
        QCOMPARE(utrata->box.icon, msg::Icon::Warning);
        QVERIFY2(utrata->text().startsWith("Utracono połączenie z serwerem bazy danych"), qPrintable(utrata->text()));
        QVERIFY2(utrata->text().contains(QStringLiteral("Nie utworzono bazy danych: serwer bazy danych %1, port %2, baza biuro, "
                                                        "schemat ser0805piw202403, miesiąc MARZEC 2024.")
                                             .arg(s->gniazdo())
                                             .arg(s->port())),
                 qPrintable(utrata->text()));
        QVERIFY2(utrata->text().contains("Można powtórzyć tę czynność") || utrata->text().contains("powtórzysz tę czynność"),
                 qPrintable(utrata->text()));
        for (const QString& t : fx.messages.texts()) QVERIFY2(!t.contains("Wpisane dane"), qPrintable(t));
        fx.messages.clear();
        QVERIFY(db::ComTworzBazy(marzec()));
        QVERIFY(g().BazaProgramu.hasTable("Partia"));
    }

    // A month's database not yet on the server: its boxes (not found, then made) name the
    // server, its database and the schema after the month, never a folder of this machine.
    void aMonthOnTheServerIsNamedByTheServerNotAFolder_data() {
        QTest::addColumn<bool>("gruzlica");
        QTest::newRow("serology") << false;
        QTest::newRow("tuberculosis") << true;
    }
    void aMonthOnTheServerIsNamedByTheServerNotAFolder() {
        QFETCH(bool, gruzlica);
        test::Fixture fx;
        naSerwer();
        QVERIFY(gruzlica ? db::TworzBazyGr(marzec()) : db::ComTworzBazy(marzec()));
        const QString miejsce =
            QStringLiteral(", na serwerze bazy danych %1, port %2, baza biuro, w schemacie %3").arg(s->gniazdo()).arg(s->port());
        const QString schemat = gruzlica ? QStringLiteral("g0805piw202403") : QStringLiteral("ser0805piw202403");
        const QString modul = gruzlica ? QStringLiteral(" w module gruźlicy,") : QString();
        QCOMPARE(fx.messages.texts(),
                 (QStringList{QStringLiteral("Brak bazy danych%1 dla powiatu: 0805, na m-c MARZEC%2\nPo kliknięciu OK, "
                                             "utworzę nową bazę!")
                                  .arg(modul, miejsce.arg(schemat)),
                              QStringLiteral("Tworzenie nowej bazy danych%1 dla powiatu: 0805, na m-c %2%3 zakończone "
                                             "powodzeniem!")
                                  .arg(modul, QStringLiteral("MARZEC"), miejsce.arg(schemat))}));
        for (const QString& t : fx.messages.texts()) QVERIFY2(!t.contains(fx.program()), qPrintable(t));
    }

    // A save met by a stopped server while an import runs: nothing typed is said kept, the
    // import is to be repeated; the same save outside an import keeps the typing.
    void anImportMeetingAStoppedServerIsToBeRepeated_data() {
        QTest::addColumn<bool>("import");
        QTest::newRow("within an import") << true;
        QTest::newRow("a clerk's save") << false;
    }
    void anImportMeetingAStoppedServerIsToBeRepeated() {
        QFETCH(bool, import);
        test::Fixture fx;
        naSerwer();
        const Database d = Database::create(fx.local(import ? "R:\\Dane\\Import.mdb" : "R:\\Dane\\Zapis.mdb"));
        d.createTable({"Partia", {{"Partia", Typ::Long}}});
        d.insert("Partia", {{"Partia", 1}});
        QString t;
        {
            std::optional<wymiana::PrzebiegImportu> przebieg;
            if (import) przebieg.emplace([](bool) {}, nullptr);
            QVERIFY(s->zatrzymaj());
            t = blad([&] { d.transaction([&] { d.insert("Partia", {{"Partia", 2}}); }); });
        }
        QVERIFY2(s->uruchom(), qPrintable(s->blad()));
        QVERIFY2(t.startsWith("Utracono połączenie z serwerem bazy danych"), qPrintable(t));
        if (import) {
            QVERIFY2(t.contains("Zmiany nie zostały zapisane. Można powtórzyć tę czynność, gdy serwer znów odpowie."), qPrintable(t));
            QVERIFY2(!t.contains("Wpisane dane"), qPrintable(t));
        } else {
            QVERIFY2(t.contains("Wpisane dane zostały zachowane"), qPrintable(t));
        }
        QCOMPARE(d.scalar("SELECT count(*) FROM Partia").toInt(), 1);
    }

    // An older month completed at its opening, the server stopped once its missing tables
    // and a first column are added: each box says that what was added stays and the next
    // opening completes the rest, never that nothing was saved; the next opening does.
    void aMonthsChainBrokenPartWaySaysWhatStays() {
        test::Fixture fx;
        naSerwer();
        const QString sciezka = db::SciezkaMiesiaca(QStringLiteral("Ser"), QStringLiteral("0805"), marzec().data);
        const QStringList bezKolumn{"NaUzdrowieniu", "CelBadania", "Plik1", "Plik2", "DataWyniki", "Wyniki", "Czystopis"};
        test::StaraBaza(sciezka,
                        {{"Badanie", db::KolumnyBadanieSer()}, {"PartiaG", db::KolumnyPartiaGSer()},
                         {"Partia", db::KolumnyPartiaSer("0805")}, {"EBB", db::KolumnyEBB()}, {"Br", db::KolumnyBr("Br")},
                         {"BrOK", db::KolumnyBr("BrOK")}, {"IBRIPV", db::KolumnyIBRIPViNZKiPar()},
                         {"NZK", db::KolumnyIBRIPViNZKiPar()}, {"Par", db::KolumnyIBRIPViNZKiPar()},
                         {"Nos", db::KolumnyNosiQiZST()}, {"Q", db::KolumnyNosiQiZST()}, {"ZST", db::KolumnyNosiQiZST()}},
                        {"Nos", "Q"}, {{"Partia", bezKolumn}});
        int zatwierdzone = 0;
        ustawPunktyZatwierdzenia({}, [&](const Database&) {
            if (++zatwierdzone == 2) QVERIFY(s->zatrzymaj());
        });
        db::ComTworzBazy(marzec());
        ustawPunktyZatwierdzenia({}, {});
        QVERIFY(zatwierdzone >= 2);
        QVERIFY2(s->uruchom(), qPrintable(s->blad()));
        QStringList utraty;
        for (const QString& t : fx.messages.texts())
            if (t.contains("Utracono połączenie")) utraty << t;
        QVERIFY2(!utraty.isEmpty(), qPrintable(fx.messages.texts().join('\n')));
        for (const QString& t : utraty) {
            QVERIFY2(t.contains("Tabele i kolumny dodane do bazy przed utratą połączenia zostają w niej; brakujące zostaną "
                                "dodane przy następnym otwarciu bazy, gdy serwer znów odpowie."),
                     qPrintable(t));
            QVERIFY2(!t.contains("Niczego nie zapisano") && !t.contains("Wpisane dane"), qPrintable(t));
        }
        // What was added stayed; the next opening completes the rest.
        const Database b = db::OtworzBaze(sciezka);
        QVERIFY(b.hasTable("Nos") && b.hasTable("Q"));
        fx.messages.clear();
        QVERIFY(db::ComTworzBazy(marzec()));
        for (const QString& k : bezKolumn) QVERIFY2(g().BazaProgramu.column("Partia", k), qPrintable(k));
    }

    // The move of an installation's files onto the server, the server stopped at once as the
    // first file's write is committed: that file, and the files after it while the server is
    // down, are reported in the program's Polish words (never the client library's or Qt's
    // English, never "typed data kept"), the files after its restart move, and a second run
    // moves the rest, nothing twice.
    void aMoveBrokenByAServerStopSpeaksPolish() {
        QTemporaryDir dane;
        plikiInstalacji(dane, 50, 5);
        // The server stops at once as the first file's write is committed; it is started
        // again once two more files have met it stopped.
        bool zatrzymany = false;
        ustawPunktyZatwierdzenia(
            [&](const Database&) {
                if (zatrzymany) return;
                zatrzymany = true;
                QVERIFY(s->zatrzymaj());
            },
            {});
        QStringList linie;
        const auto w = db::PrzeniesNaSerwer(dane.path(), [&](const QString& l) {
            linie << l;
            if (linie.size() == 3) {
                ustawPunktyZatwierdzenia({}, {});
                QVERIFY2(s->uruchom(), qPrintable(s->blad()));
            }
        });
        QVERIFY(zatrzymany);
        QCOMPARE(linie.size(), 6);
        for (const QString& l : linie) {
            QVERIFY2(angielskie(l).isEmpty(), qPrintable(angielskie(l) + " in: " + l));
            QVERIFY2(nieSlowa(l).isEmpty(), qPrintable(nieSlowa(l) + " in: " + l));
            QVERIFY2(!l.contains("Wpisane dane"), qPrintable(l));
        }
        // The file under the stop (its commit sent, its answer never come: not known, the
        // move run again tells), then two files while the server was down.
        QVERIFY2(linie[0].contains("Stale.mdb: nie wiadomo, czy przeniesiono. Utracono połączenie z serwerem bazy "
                                   "danych") &&
                     linie[0].contains("uruchom przenoszenie ponownie: plik, który jest już na serwerze, pokaże „bez zmian”"),
                 qPrintable(linie[0]));
        for (int i = 1; i <= 2; ++i)
            QVERIFY2(linie[i].contains(": nie przeniesiono, na serwerze nic nie zmieniono. Nie można") &&
                         linie[i].contains("Nie można połączyć się z serwerem bazy danych"),
                     qPrintable(linie[i]));
        for (int i = 3; i < 6; ++i) QVERIFY2(linie[i].contains(": przeniesiono do schematu"), qPrintable(linie[i]));
        QCOMPARE(w.bledy, 3);
        QCOMPARE(w.przeniesione, 3);

        // Once the server answers, a second run moves the rest and nothing twice.
        linie.clear();
        const auto w2 = db::PrzeniesNaSerwer(dane.path(), [&](const QString& l) { linie << l; });
        QVERIFY2(w2.bledy == 0, qPrintable(linie.join('\n')));
        QCOMPARE(w2.przeniesione + w2.uzupelnione, 3);
        QCOMPARE(w2.wczesniej, 3);
        QCOMPARE(Database::open(dane.filePath("Stale.mdb")).scalar("SELECT count(*) FROM Lekarz").toInt(), 50);
        for (int m = 1; m <= 5; ++m)
            QCOMPARE(Database::open(dane.filePath(QStringLiteral("2024/Ser1426PIW20240%1.mdb").arg(m)))
                         .scalar("SELECT count(*) FROM Partia")
                         .toInt(),
                     2);
    }

    // The move onto the server, the server going mute as a month's database has been made
    // whole under its working name (before it is given its name), as its commit goes (its
    // answer never comes) or once that was answered: the month's line says what stands, in
    // words alone (no number of the program's, no mark doubled): cut, not known and how to see
    // it (the move run again), or moved; the server let go as the line comes, the file after it
    // moves, and the move run again moves the month or says of every file that it is there
    // already, nothing twice. (The tests' short silence: support/krotkie_granice.h.)
    void aMoveMetByAMuteServerSaysWhatStands_data() {
        QTest::addColumn<bool>("przedNazwa");
        QTest::addColumn<bool>("odpowiedz");
        QTest::newRow("the month made, not named yet") << true << false;
        QTest::newRow("the month's commit unanswered") << false << false;
        QTest::newRow("the month's commit answered") << false << true;
    }
    void aMoveMetByAMuteServerSaysWhatStands() {
        QFETCH(bool, przedNazwa);
        QFETCH(bool, odpowiedz);
        const test::KrotkieGranice krotkie;
        QTemporaryDir dane;
        plikiInstalacji(dane, 1, 2);
        bool wstrzymany = false;
        const auto wstrzymajPlik = [&](const QString& sciezka) {
            if (wstrzymany || !QFileInfo(sciezka).fileName().contains("Ser1426PIW202401", Qt::CaseInsensitive)) return;
            wstrzymany = true;
            QVERIFY(s->wstrzymaj());
        };
        const auto wstrzymaj = [&](const Database& d) { wstrzymajPlik(d.path()); };
        if (przedNazwa) ustawPunktTworzenia(wstrzymajPlik);
        else if (odpowiedz) ustawPunktyZatwierdzenia({}, wstrzymaj);
        else ustawPunktyZatwierdzenia(wstrzymaj, {});
        const auto wznow = qScopeGuard([&] {
            ustawPunktTworzenia({});
            s->wznow();
        });
        QStringList linie;
        const auto w = db::PrzeniesNaSerwer(dane.path(), [&](const QString& l) {
            linie << l;
            if (!l.contains("Ser1426PIW202401")) return;
            ustawPunktyZatwierdzenia({}, {});
            ustawPunktTworzenia({});
            s->wznow();
            QTest::qWait(1100);  // a server found mute is asked again after a second
        });
        QVERIFY(wstrzymany);
        QCOMPARE(linie.size(), 3);
        for (const QString& l : linie) {
            QVERIFY2(angielskie(l).isEmpty(), qPrintable(angielskie(l) + " in: " + l));
            QVERIFY2(nieSlowa(l).isEmpty(), qPrintable(nieSlowa(l) + " in: " + l));
        }
        QVERIFY2(linie[0].contains("Stale.mdb: przeniesiono do schematu"), qPrintable(linie[0]));
        if (przedNazwa) {
            QVERIFY2(linie[1].contains("Ser1426PIW202401.mdb: przenoszenie przerwane. Utracono połączenie z serwerem "
                                       "bazy danych"),
                     qPrintable(linie[1]));
        } else if (odpowiedz) {
            QVERIFY2(linie[1].contains("Ser1426PIW202401.mdb: przeniesiono do schematu"), qPrintable(linie[1]));
        } else {
            QVERIFY2(linie[1].contains("Ser1426PIW202401.mdb: nie wiadomo, czy przeniesiono. Utracono połączenie z "
                                       "serwerem bazy danych") &&
                         linie[1].contains("Gdy serwer znów odpowie, uruchom przenoszenie ponownie: plik, który jest już na "
                                           "serwerze, pokaże „bez zmian”, a czego na nim brak, zostanie dopisane."),
                     qPrintable(linie[1]));
            QVERIFY2(!linie[1].contains("Niczego nie zapisano") && !linie[1].contains("nie zostały zapisane"),
                     qPrintable(linie[1]));
        }
        QVERIFY2(linie[2].contains("Ser1426PIW202402.mdb: przeniesiono do schematu"), qPrintable(linie[2]));
        QCOMPARE(w.bledy, odpowiedz ? 0 : 1);

        // Run again: what stands says so, nothing twice (a commit the server had taken when
        // it went mute is done once it goes on).
        linie.clear();
        const auto w2 = db::PrzeniesNaSerwer(dane.path(), [&](const QString& l) { linie << l; });
        QVERIFY2(w2.bledy == 0, qPrintable(linie.join('\n')));
        QVERIFY2(linie[1].contains("Ser1426PIW202401.mdb: już na serwerze (schemat ser1426piw202401), bez zmian.") ||
                     (!odpowiedz && linie[1].contains("Ser1426PIW202401.mdb: przeniesiono do schematu")),
                 qPrintable(linie[1]));
        QVERIFY2(linie[2].contains("bez zmian"), qPrintable(linie[2]));
        for (int m = 1; m <= 2; ++m)
            QCOMPARE(Database::open(dane.filePath(QStringLiteral("2024/Ser1426PIW20240%1.mdb").arg(m)))
                         .scalar("SELECT count(*) FROM Partia")
                         .toInt(),
                     2);
    }
};
TAVREL_TEST(SlowaUtratyTest)

#include "test_slowa_utraty.moc"
