// The words of a lost link to the server fit the act that met it: a month's database being
// made, an import running (nothing typed: no "typed data kept", the act to be repeated), a
// month's tables and columns being completed at its opening (what was added stays, the next
// opening completes the rest: never "nothing saved"); a month's creation says it in the box
// every lost link is said in. On a server of this test's own, stopped or its link cut.
#include "core/exchange/przebieg.h"
#include "db/deklaracje.h"
#include "db/maszyneria.h"
#include "db/serologia.h"
#include "platform/database.h"
#include "platform/lacze_serwera.h"
#include "support/fixture.h"
#include "support/serwer_wlasny.h"
#include "support/stare_bazy.h"
#include "support/testmain.h"

#include <QFileInfo>
#include <QScopeGuard>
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
    static QString blad(const std::function<void()>& f) {
        try {
            f();
        } catch (const Blad& b) {
            return b.opis;
        }
        return {};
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
    // said in (its title and icon, the number before the text), no typing kept; the next
    // try makes the month.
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
        QVERIFY2(utrata->text().startsWith("3152Utracono połączenie z serwerem bazy danych"), qPrintable(utrata->text()));
        QVERIFY2(utrata->text().contains("Można powtórzyć tę czynność") || utrata->text().contains("powtórzysz tę czynność"),
                 qPrintable(utrata->text()));
        for (const QString& t : fx.messages.texts()) QVERIFY2(!t.contains("Wpisane dane"), qPrintable(t));
        fx.messages.clear();
        QVERIFY(db::ComTworzBazy(marzec()));
        QVERIFY(g().BazaProgramu.hasTable("Partia"));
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
};
TAVREL_TEST(SlowaUtratyTest)

#include "test_slowa_utraty.moc"
