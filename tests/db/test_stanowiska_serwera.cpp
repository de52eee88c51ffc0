// The office's server as the README sets it up, on a throw-away server of this test's own:
// the set-up script run against it (run again, it keeps the server's certificate), a server without encryption refused, each common cause
// of a failed connection said in Polish, and two new workstations starting on the empty
// server database over an encrypted, verified link: each first start works, each keeps its
// own local working database (none goes to the server), and protocols printed at the same
// time from both show each its own batch.
#include "core/config.h"
#include "core/globals.h"
#include "db/maszyneria.h"
#include "db/serologia.h"
#include "mainwindow/aMain.h"
#include "mainwindow/pierwszystart.h"
#include "platform/sql/database.h"
#include "platform/desktop/okna/messages.h"
#include "platform/sql/lacze_serwera.h"
#include "platform/places.h"
#include "platform/report/report.h"
#include "programmes/common/wydruk_protokolu.h"
#include "support/dziecko.h"
#include "support/fixture.h"
#include "support/serwer.h"
#include "support/serwer_wlasny.h"
#include "support/strona.h"
#include "support/testmain.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QScopeGuard>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <cstdio>

using namespace tavrel;
using namespace tavrel::sql;

namespace {

const QString RolaBiura = QStringLiteral("piw");
const QString BazaBiura = QStringLiteral("tavrel");
const QString HasloBiura = QStringLiteral("Tajne 1:\\x");  // a blank, a colon and a backslash, as .pgpass escapes them
const QString KodBiura = QStringLiteral("1401");
const QDate DzienBiura(2024, 3, 15);

// A .pgpass line's field, escaped as the client library reads it.
QString poleHaselBiura(QString s) { return s.replace(u'\\', QStringLiteral("\\\\")).replace(u':', QStringLiteral("\\:")); }

void zapiszPlikBiura(const QString& sciezka, const QByteArray& tresc, QFileDevice::Permissions prawa) {
    QFile f(sciezka);
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    f.write(tresc);
    f.close();
    f.setPermissions(prawa);
}

// A port nobody listens on now.
int wolnyPortBiura() {
    QTcpServer s;
    return s.listen(QHostAddress::LocalHost, 0) ? s.serverPort() : 1;
}

constexpr QFileDevice::Permissions PrawaWlasciciela = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

// One new workstation (a child process): the program folder `a[0]` is also its data drive,
// as the default layout has it; the server is the one the environment names, decided by the
// program's own rule. Its first start, its settings read, then batch `a[1]` of the month with
// a herd of owner `a[2]`; ready (a file "<a[4]>/<a[1]>") it waits for the other workstation
// (`a[3]`'s file), and both print the batch's protocol over and over. Exit code 0 when every
// protocol showed its own owner and never the other's (`a[3]`, the other's owner in `a[5]`).
int stanowisko(const QStringList& a) {
    const QString program = a.value(0);
    const int nr = a.value(1).toInt();
    const QString wlasciciel = a.value(2);
    const QString bariera = a.value(4);
    const QString obcy = a.value(5);
    QDir().mkpath(program);
    places::setRoots(program);
    sql::wczytajUstawieniaSerwera();
    msg::Recorder pudla;
    const auto pokaz = [&](const char* gdzie) {
        for (const QString& t : pudla.texts()) std::fprintf(stderr, "%s: %s\n", gdzie, qPrintable(t));
    };
    int wynik = 0;
    try {
        PierwszyStart(test::RaportyZrodla());
        WczytajParametry();
        for (const auto& e : pudla.entries)
            if (e.kind == msg::Recorder::Entry::BoxKind && e.box.icon != msg::Icon::Information) wynik = 3;
        const QString robot = places::local(QStringLiteral("C:\\Tavrel\\Dane\\Robot.mdb"));
        if (!wynik && (!g().BazaRobot.isOpen() || g().BazaRobot.silnik() != Silnik::SQLite || !QFileInfo(robot).isFile() ||
                       !g().BazaStale.isOpen() || g().BazaStale.silnik() != Silnik::PostgreSQL))
            wynik = 4;
        if (!wynik) {
            const Database& stale = g().BazaStale;
            if (!stale.first(QStringLiteral("SELECT 1 FROM PIW WHERE IDPIW = ?"), {KodBiura})) {
                stale.addColumn(QStringLiteral("PIW"), {QStringLiteral("W"), Typ::Text, 50, true});
                stale.insert(QStringLiteral("PIW"), {{"IDPIW", KodBiura}, {"NAZWA", "Powiatowy Inspektorat Weterynarii"},
                                                     {"Miasto", QStringLiteral("Łódź")}, {"W", QStringLiteral("Łodzi")}});
            }
            g().DataRobocza = DzienBiura;
            if (!db::ComTworzBazy({DzienBiura, KodBiura, db::MiesiacWielkimi(DzienBiura.month())})) wynik = 5;
        }
        if (!wynik) {
            const Database& b = g().BazaProgramu;
            const int partiaG = nr * 10;
            b.insert(QStringLiteral("Partia"), {{"Partia", nr}, {"POWIAT", KodBiura}, {"IlProbek", "1"}, {"Oznaczenie", ""},
                                                {"LECZNICA", ""}, {"LEKARZ", ""}, {"KODKRAJ", "PL"},
                                                {"NazTkanka", "surowica"}, {"DataPobr", DzienBiura}, {"NaUzdrowieniu", "N"},
                                                {"Uwagi", ""}});
            b.insert(QStringLiteral("PartiaG"), {{"PartiaG", partiaG}, {"Partia", nr}, {"NrGospod", "111111111-001"},
                                                 {"Wlasciciel", wlasciciel}, {"MiejscowoscPobr", "Zgierz"},
                                                 {"NrPosesja", "Polna 1"}, {"MiejscowoscPobr1", ""}, {"NrPosesja1", ""},
                                                 {"Uwagi", ""}, {"Status", ""}});
            b.insert(QStringLiteral("Badanie"), {{"PartiaG", partiaG}, {"NrStado", 1}, {"NrProbki", 1},
                                                 {"NrKolczyka", QStringLiteral("PL%1").arg(nr, 12, 10, QChar('0'))},
                                                 {"Gatunek", "bydło"}, {"Plec", "krowa"}, {"Wiek", 36}, {"WiekTyp", "m-c"}});
            b.insert(QStringLiteral("Br"), {{"Partia", partiaG}, {"NrProbki", 1}, {"OKAP", "ujemny"}});
            pudla.clear();
            zapiszPlikBiura(bariera + u'/' + QString::number(nr), {}, PrawaWlasciciela);
            QElapsedTimer t;
            t.start();
            while (!QFileInfo::exists(bariera + u'/' + a.value(3)) && t.elapsed() < 120000) QThread::msleep(20);
            const report::Reports raporty(test::RaportyZrodla());
            for (int i = 0; i < 15 && !wynik; ++i) {
                const auto r = wspolne::PrzygotujProtokol(wspolne::Test::Br, {QString::number(nr), KodBiura, "N"}, KodBiura);
                if (!r) {
                    wynik = 6;
                    break;
                }
                const QString tekst = raporty.render(*r, g().BazaRobot)->pagesText().join(u'\n');
                const QString partie =
                    g().BazaRobot.scalar(QStringLiteral("SELECT group_concat(Partia) FROM Partia")).toString();
                if (!tekst.contains(wlasciciel) || tekst.contains(obcy) || partie != QString::number(nr)) {
                    std::fprintf(stderr, "protocol %d of batch %d shows batches %s:\n%s\n", i, nr, qPrintable(partie),
                                 qPrintable(tekst.left(600)));
                    wynik = 7;
                }
            }
        }
    } catch (const KoniecProgramu&) {
        wynik = 8;
    } catch (const Blad& b) {
        std::fprintf(stderr, "%d %s\n", b.numer, qPrintable(b.opis));
        wynik = 9;
    }
    if (wynik) pokaz("box");
    ZwolnijStanProgramu();
    return wynik;
}
TAVREL_CHILD(stanowisko, stanowisko)

}  // namespace

class StanowiskaSerweraTest : public QObject {
    Q_OBJECT
    std::unique_ptr<test::WlasnySerwer> serwer;
    QTemporaryDir urzad;  // the office authority's folder
    QTemporaryDir pliki;  // password files, another authority

    QString ca() const { return urzad.filePath(QStringLiteral("ca.crt")); }
    // A password file with the role's line for `host` and the password given.
    QString plikHasel(const QString& nazwa, const QString& haslo, QFileDevice::Permissions prawa = PrawaWlasciciela) const {
        const QString p = pliki.filePath(nazwa);
        QByteArray t;
        for (const char* h : {"localhost", "127.0.0.1"})
            t += QStringLiteral("%1:%2:%3:%4:%5\n").arg(h).arg(serwer->port()).arg(BazaBiura, RolaBiura, poleHaselBiura(haslo)).toUtf8();
        zapiszPlikBiura(p, t, prawa);
        return p;
    }
    Serwer naszSerwer() const {
        Serwer s;
        s.host = QStringLiteral("localhost");
        s.port = serwer->port();
        s.baza = BazaBiura;
        s.uzytkownik = RolaBiura;
        s.sslmode = QStringLiteral("verify-full");
        s.sslrootcert = ca();
        return s;
    }
    // A new workstation's environment: this server over TCP with verify-full, the password
    // in `hasla`, neither the test run's server nor a data drive of the test's.
    QProcessEnvironment srodowiskoStanowiska(const QString& hasla) const {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char* z : {"TAVREL_TEST_SERWER", "TAVREL_TEST_PG_BAZA", "TAVREL_DATA_DRIVE"}) env.remove(z);
        env.insert("TAVREL_DB_ENGINE", "postgresql");
        env.insert("TAVREL_DB_HOST", "localhost");
        env.insert("TAVREL_DB_PORT", QString::number(serwer->port()));
        env.insert("TAVREL_DB_NAME", BazaBiura);
        env.insert("TAVREL_DB_USER", RolaBiura);
        env.insert("TAVREL_DB_SSLMODE", "verify-full");
        env.insert("TAVREL_DB_SSLROOTCERT", ca());
        env.insert("PGPASSFILE", hasla);
        return env;
    }
    // The office's script against the server; its exit code, its output in `wyjscie`.
    int skrypt(QString* wyjscie, const QString& host = QStringLiteral("localhost")) const {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("PGHOST", serwer->gniazdo());
        env.insert("TAVREL_SUPER", test::WlasnySerwer::superuzytkownik());
        env.insert("TAVREL_ADRESY", "127.0.0.1");
        env.insert("TAVREL_URZAD", urzad.path());
        env.insert("TAVREL_HASLO", HasloBiura);
        p.setProcessEnvironment(env);
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start("bash", {test::KatalogZrodel() + "/scripts/serwer.sh", serwer->dane(), QString::number(serwer->port()),
                         host, RolaBiura, BazaBiura});
        p.closeWriteChannel();
        if (!p.waitForFinished(120000)) p.kill(), p.waitForFinished();
        *wyjscie = QString::fromLocal8Bit(p.readAll());
        return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    }
    // What connecting to `s` says: empty when the link opened, else the error's number and text.
    static QString polacz(const Serwer& s, const QString& hasla) {
        test::Fixture fx;
        qputenv("PGPASSFILE", hasla.toLocal8Bit());
        QString wynik;
        test::bezSerwera([&] {
            ustawSerwer(s);
            try {
                Database::exists(fx.local(QStringLiteral("R:\\Dane\\Stale.mdb")));
            } catch (const Blad& b) {
                wynik = QStringLiteral("%1 %2").arg(b.numer).arg(b.opis);
            }
            ustawSerwer(std::nullopt);
        });
        qunsetenv("PGPASSFILE");
        return wynik;
    }
    // The server's certificate and key as the data folder holds them.
    QString certyfikatSerwera() const {
        QString w;
        serwer->jakoSerwer("cat", {serwer->dane() + "/tavrel_server.crt", serwer->dane() + "/tavrel_server.key"}, &w);
        return w;
    }
    // The server reads its changed settings (pg_hba.conf, ssl) again; new links take them.
    void przeladujSerwer() const {
        serwer->sql(QStringLiteral("SELECT pg_reload_conf()"));
        QThread::msleep(700);
    }
    QString schematy() const {
        QString w;
        serwer->sql(QStringLiteral("SELECT string_agg(nspname, ',' ORDER BY nspname) FROM pg_namespace WHERE nspname NOT "
                                   "LIKE 'pg\\_%' AND nspname NOT IN ('public', 'information_schema')"),
                    &w, BazaBiura);
        return w.trimmed();
    }

private Q_SLOTS:
    void initTestCase() {
        if (test::WlasnySerwer::katalogProgramow().isEmpty()) QSKIP("PostgreSQL's server programs are not installed");
        serwer = std::make_unique<test::WlasnySerwer>();
        QVERIFY2(serwer->ok(), qPrintable(serwer->blad()));
        QVERIFY2(serwer->uruchom({QStringLiteral("listen_addresses='127.0.0.1'")}), qPrintable(serwer->blad()));
        QVERIFY(urzad.isValid() && pliki.isValid());
    }

    // Before the set-up the server does not encrypt: a workstation that requires it is refused.
    void serverWithoutEncryptionIsRefused() {
        Serwer s = naszSerwer();
        s.sslmode = QStringLiteral("require");
        s.sslrootcert.clear();
        const QString w = polacz(s, plikHasel("przed", HasloBiura));
        QVERIFY2(w.startsWith(QStringLiteral("3151 Nie można połączyć się z serwerem bazy danych localhost, port %1, baza "
                                             "tavrel.\nSerwer nie szyfruje połączeń")
                                  .arg(serwer->port())),
                 qPrintable(w));
    }

    // The office's script: the role, the database with ICU's Polish collation, the
    // encryption; run again, it changes nothing.
    void officeScriptSetsUpTheServer() {
        QString wyjscie;
        QCOMPARE(skrypt(&wyjscie), 0);
        QVERIFY2(wyjscie.contains("Ready: database tavrel"), qPrintable(wyjscie));
        QString w;
        QVERIFY(serwer->sql(QStringLiteral("SELECT datlocprovider::text || ' ' || daticulocale || ' ' || pg_get_userbyid(datdba) "
                                           "FROM pg_database WHERE datname = 'tavrel'"),
                            &w));
        QCOMPARE(w.trimmed(), QStringLiteral("i pl-PL piw"));
        QVERIFY(serwer->sql(QStringLiteral("SHOW ssl"), &w));
        QCOMPARE(w.trimmed(), QStringLiteral("on"));
        QVERIFY(QFileInfo(ca()).isFile());
        QVERIFY(!(QFileInfo(urzad.filePath("ca.key")).permissions() & (QFileDevice::ReadOther | QFileDevice::ReadGroup)));
        // A working schema an older version left (its printouts shared) goes with the next run.
        QVERIFY(serwer->sql(QStringLiteral("CREATE SCHEMA \".robot.mdb\"; CREATE TABLE \".robot.mdb\".partia (a int)"),
                            nullptr, BazaBiura));
        const QString certyfikat = certyfikatSerwera();
        QVERIFY(certyfikat.contains("BEGIN CERTIFICATE"));
        QString znowu;
        QCOMPARE(skrypt(&znowu), 0);
        QVERIFY2(!schematy().contains(QStringLiteral("robot")), qPrintable(schematy()));
        // The certificate still valid for the name is kept, with its key.
        QVERIFY2(znowu.contains("Kept: the server's certificate for localhost"), qPrintable(znowu));
        QCOMPARE(certyfikatSerwera(), certyfikat);
        // For another name the server gets a new one; back under its name, another again.
        QCOMPARE(skrypt(&znowu, QStringLiteral("127.0.0.1")), 0);
        QVERIFY2(!znowu.contains("Kept:") && certyfikatSerwera() != certyfikat, qPrintable(znowu));
        QCOMPARE(skrypt(&znowu), 0);
        QVERIFY2(!znowu.contains("Kept:"), qPrintable(znowu));
        QVERIFY(serwer->sql(QStringLiteral("SHOW hba_file"), &w));
        QString hba;
        QVERIFY(serwer->jakoSerwer("cat", {w.trimmed()}, &hba) == 0);
        QCOMPARE(hba.count("hostssl tavrel piw all scram-sha-256"), 1);
        // The role's password is the server's SCRAM hash, never the text.
        QVERIFY(serwer->sql(QStringLiteral("SELECT left(rolpassword, 14) FROM pg_authid WHERE rolname = 'piw'"), &w));
        QCOMPARE(w.trimmed(), QStringLiteral("SCRAM-SHA-256$"));
        // A workstation with verify-full reaches it over TCP, encrypted.
        QCOMPARE(polacz(naszSerwer(), plikHasel("dobre", HasloBiura)), QString());
    }

    // Each common cause of a failed connection, met on the server, is said in Polish after
    // the server, port and database; the file to mend is named.
    void connectionFailuresSayTheCause_data() {
        QTest::addColumn<QString>("zmiana");
        QTest::addColumn<QString>("przyczyna");
        QTest::newRow("wrong password") << "haslo" << "Serwer nie przyjął hasła użytkownika \"piw\": hasło w pliku %P jest błędne.";
        QTest::newRow("password file readable by others")
            << "644" << "Plik haseł %P mogą czytać inni użytkownicy, więc hasło z niego nie zostało użyte. Nadaj mu prawa 600";
        QTest::newRow("no such database") << "baza" << "Na serwerze nie ma bazy danych \"brak\" (ustawienie baza/nazwa).";
        QTest::newRow("no such role") << "rola" << "Na serwerze nie ma użytkownika \"nikt\" (ustawienie baza/uzytkownik).";
        QTest::newRow("server not running") << "port" << "Serwer nie działa lub jest nieosiągalny z tego komputera";
        QTest::newRow("certificate for another host")
            << "host" << "Certyfikat serwera wystawiono dla innej nazwy komputera niż \"127.0.0.1\"";
        QTest::newRow("not signed by the authority")
            << "inny" << "Certyfikat serwera nie jest podpisany przez urząd certyfikacji z pliku %I";
        QTest::newRow("authority file missing") << "brak" << "Brak pliku certyfikatu urzędu certyfikacji %B";
        QTest::newRow("an unencrypted link") << "disable" << "Serwer przyjmuje tylko połączenia szyfrowane";
        QTest::newRow("local socket refused by the peer rule")
            << "peer" << "Przez gniazdo lokalne %G (ustawienie baza/host) serwer wpuszcza użytkownika bazy \"piw\" tylko z "
                         "konta systemu o tej samej nazwie (reguła peer w pliku pg_hba.conf serwera)";
        QTest::newRow("server without encryption under prefer")
            << "prefer" << "Serwer nie szyfruje połączeń (ma wyłączone szyfrowanie: ssl = off), a przyjmuje tylko połączenia "
                           "szyfrowane; ustawienie baza/sslmode = prefer szyfrowania nie wymusi";
    }
    void connectionFailuresSayTheCause() {
        QFETCH(QString, zmiana);
        QFETCH(QString, przyczyna);
        Serwer s = naszSerwer();
        QString hasla = plikHasel("dobre", HasloBiura);
        const QString inny = pliki.filePath("inny.crt");
        const QString brak = pliki.filePath("brak/ca.crt");
        if (zmiana == "haslo") hasla = plikHasel("zle", QStringLiteral("Inne2"));
        if (zmiana == "644")
            hasla = plikHasel("czytelne", HasloBiura, PrawaWlasciciela | QFileDevice::ReadGroup | QFileDevice::ReadOther);
        if (zmiana == "baza") s.baza = QStringLiteral("brak");
        if (zmiana == "rola") s.uzytkownik = QStringLiteral("nikt");
        if (zmiana == "port") s.port = wolnyPortBiura();
        if (zmiana == "host") s.host = QStringLiteral("127.0.0.1");
        if (zmiana == "inny") {
            QProcess o;
            o.setStandardErrorFile(QProcess::nullDevice());
            o.start("openssl", {"req", "-new", "-x509", "-days", "1", "-nodes", "-subj", "/CN=Inny", "-keyout",
                                pliki.filePath("inny.key"), "-out", inny});
            QVERIFY(o.waitForFinished(60000) && o.exitCode() == 0);
            s.sslrootcert = inny;
        }
        if (zmiana == "brak") s.sslrootcert = brak;
        if (zmiana == "disable") s.sslmode = QStringLiteral("disable");
        // The server's own settings for one case, given back after it.
        QString hba, bylo;
        QVERIFY(serwer->sql(QStringLiteral("SHOW hba_file"), &hba));
        hba = hba.trimmed();
        QVERIFY(serwer->jakoSerwer("cat", {hba}, &bylo) == 0);
        const auto przywroc = qScopeGuard([&] {
            if (zmiana == "peer") serwer->jakoSerwer("sh", {"-c", "printf '%s' \"$1\" > \"$2\"", "sh", bylo, hba});
            if (zmiana == "prefer") serwer->sql(QStringLiteral("ALTER SYSTEM SET ssl = on"));
            przeladujSerwer();
        });
        if (zmiana == "peer") {
            // Debian's rule for the local socket: a role only for the system account of its name.
            QVERIFY(serwer->jakoSerwer("sh", {"-c", "printf 'local tavrel piw peer\\n%s' \"$1\" > \"$2\"", "sh", bylo, hba}) == 0);
            przeladujSerwer();
            s.host = serwer->gniazdo();
        }
        if (zmiana == "prefer") {
            QVERIFY(serwer->sql(QStringLiteral("ALTER SYSTEM SET ssl = off")));
            przeladujSerwer();
            s.sslmode = QStringLiteral("prefer");
            s.sslrootcert.clear();
        }
        const QString w = polacz(s, hasla);
        const QString naglowek = QStringLiteral("3151 Nie można połączyć się z serwerem bazy danych %1, port %2, baza %3.\n")
                                     .arg(s.host)
                                     .arg(s.port)
                                     .arg(s.baza);
        QVERIFY2(w.startsWith(naglowek + przyczyna.replace("%P", hasla).replace("%I", inny).replace("%B", brak).replace("%G", s.host)),
                 qPrintable(w));
        QVERIFY(!w.contains(QStringLiteral("utworzyć")));
    }

    // A workstation's first start that cannot reach the server says why, and no word of
    // making a file.
    void firstStartNamesTheServer() {
        test::Fixture fx;
        places::setRoots(fx.program());
        qputenv("PGPASSFILE", plikHasel("zle", QStringLiteral("Inne2")).toLocal8Bit());
        test::bezSerwera([&] {
            ustawSerwer(naszSerwer());
            try {
                PierwszyStart(test::RaportyZrodla());
                QFAIL("the first start went on");
            } catch (const KoniecProgramu&) {
            }
            ustawSerwer(std::nullopt);
        });
        qunsetenv("PGPASSFILE");
        QCOMPARE(fx.messages.entries.size(), 1);
        const msg::Box& b = fx.messages.entries[0].box;
        QCOMPARE(b.icon, msg::Icon::Critical);
        QVERIFY2(b.text.startsWith(QStringLiteral("Nie można połączyć się z serwerem bazy danych localhost, port %1, baza "
                                                  "tavrel.\nSerwer nie przyjął hasła użytkownika \"piw\"")
                                       .arg(serwer->port())),
                 qPrintable(b.text));
        QVERIFY(b.text.endsWith(QStringLiteral("\nProgram kończy pracę.")));
        QVERIFY(!b.text.contains(QStringLiteral("utworzyć")));
        // Nothing of the working database went to the server.
        QVERIFY(!schematy().contains(QStringLiteral("robot")));
    }

    // Two new workstations on the empty server database, one started after the other: each
    // first start works, each keeps its own local working database, the server holds only
    // the shared schemas, and the protocols both print at the same time show each its own batch.
    void twoNewWorkstations() {
        QString wyjscie;
        QCOMPARE(skrypt(&wyjscie), 0);  // in place already when the cases above ran: it changes nothing
        serwer->sql(QStringLiteral("DROP SCHEMA IF EXISTS stale CASCADE"), nullptr, BazaBiura);
        QCOMPARE(schematy(), QString());
        QTemporaryDir biuro;
        const QString bariera = biuro.filePath("bariera");
        QDir().mkpath(bariera);
        const QString hasla = plikHasel("dobre", HasloBiura);
        const QStringList wlasciciele{QStringLiteral("Żółć Łukasz"), QStringLiteral("Nowak Ewa")};
        QList<QProcess*> stanowiska;
        for (int i = 0; i < 2; ++i) {
            const QString folder = biuro.filePath(QStringLiteral("stanowisko%1").arg(i + 1));
            QDir().mkpath(folder + "/ustawienia");
            QProcessEnvironment env = srodowiskoStanowiska(hasla);
            env.insert("TAVREL_TEST_USTAWIENIA", folder + "/ustawienia");
            env.insert("XDG_CONFIG_HOME", folder + "/ustawienia");
            auto* p = new QProcess(this);
            p->setProcessEnvironment(env);
            p->setProcessChannelMode(QProcess::MergedChannels);
            const int nr = i + 1;
            p->start(test::childProgram(),
                     test::childArguments("stanowisko", {folder + "/Tavrel", QString::number(nr), wlasciciele[i],
                                                         QString::number(2 - i), bariera, wlasciciele[1 - i]}));
            QVERIFY(p->waitForStarted());
            stanowiska << p;
            // The second starts once the first has made the shared databases and its batch.
            if (i == 0) {
                QElapsedTimer t;
                t.start();
                while (!QFileInfo::exists(bariera + "/1") && p->state() == QProcess::Running && t.elapsed() < 120000)
                    p->waitForFinished(50);
                QVERIFY2(QFileInfo::exists(bariera + "/1"), qPrintable(QString::fromLocal8Bit(p->readAll())));
            }
        }
        for (int i = 0; i < 2; ++i) {
            QProcess* p = stanowiska[i];
            if (!p->waitForFinished(180000)) p->kill(), p->waitForFinished();
            const QString wyjscie = QString::fromLocal8Bit(p->readAll());
            QVERIFY2(p->exitStatus() == QProcess::NormalExit && p->exitCode() == 0,
                     qPrintable(QStringLiteral("workstation %1, exit %2:\n%3").arg(i + 1).arg(p->exitCode()).arg(wyjscie)));
            const QString robot = biuro.filePath(QStringLiteral("stanowisko%1/Tavrel/Dane/Robot.mdb").arg(i + 1));
            QVERIFY2(QFileInfo(robot).isFile(), qPrintable(robot));
            QVERIFY(!Database::openLocal(robot, true).tables().isEmpty());
        }
        // Only the shared files' schemas: the constants and the month.
        const QString s = schematy();
        QVERIFY2(!s.contains(QStringLiteral("robot"), Qt::CaseInsensitive), qPrintable(s));
        QVERIFY2(s.split(',').contains(QStringLiteral("stale")) && s.contains(QStringLiteral("ser1401piw202403")), qPrintable(s));
        // Both batches in the one month.
        QString w;
        QVERIFY(serwer->sql(QStringLiteral("SELECT string_agg(partia::text, ',' ORDER BY partia) FROM ser1401piw202403.partia"),
                            &w, BazaBiura));
        QCOMPARE(w.trimmed(), QStringLiteral("1,2"));
    }

    // The program itself started twice, as two new workstations on the emptied server
    // database: the first start asks for the first administrator, the second logs in with
    // that administrator; each goes through to its main window and ends with status 0, no
    // box speaking of a failure (each box is written on standard error), and each keeps its
    // working database local.
    void theProgramStartsTwiceOnAnEmptyServer() {
        const QString program = qEnvironmentVariable("TAVREL_TEST_PROGRAM");
        if (!QFileInfo(program).isExecutable()) QSKIP("the program is not built beside the tests");
        QVERIFY(serwer->sql(QStringLiteral("SET client_min_messages = warning; DO $$DECLARE n text; BEGIN FOR n IN SELECT "
                                           "nspname FROM pg_namespace WHERE nspname NOT LIKE 'pg\\_%' AND nspname NOT IN "
                                           "('public', 'information_schema') LOOP EXECUTE format('DROP SCHEMA %I CASCADE', n); "
                                           "END LOOP; END$$"),
                            nullptr, BazaBiura));
        QCOMPARE(schematy(), QString());
        QTemporaryDir biuro;
        const QString hasla = plikHasel("dobre", HasloBiura);
        for (int i = 1; i <= 2; ++i) {
            const QString folder = biuro.filePath(QStringLiteral("stanowisko%1").arg(i));
            QDir().mkpath(folder + "/wlasne");
            QFile::setPermissions(folder + "/wlasne", QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
            QProcessEnvironment env = srodowiskoStanowiska(hasla);
            env.insert("TAVREL_TESTING", "1");
            env.insert("QT_QPA_PLATFORM", "offscreen");
            for (const char* z : {"XDG_CONFIG_HOME", "XDG_RUNTIME_DIR", "TMPDIR"}) env.insert(z, folder + "/wlasne");
            env.insert("TAVREL_PROGRAM_DIR", folder + "/Tavrel");
            QProcess p;
            p.setProcessEnvironment(env);
            p.start(program, {"--wejscie-testowe"});
            QVERIFY(p.waitForStarted());
            p.write(QStringLiteral("admin\nKot-Plot7\nComEnd\nKowalski Jan\n").toUtf8());
            p.closeWriteChannel();
            const bool skonczyl = p.waitForFinished(180000);
            if (!skonczyl) p.kill(), p.waitForFinished();
            const QString wyjscie = QString::fromLocal8Bit(p.readAllStandardOutput() + p.readAllStandardError());
            QVERIFY2(skonczyl && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0,
                     qPrintable(QStringLiteral("workstation %1, exit %2:\n%3").arg(i).arg(p.exitCode()).arg(wyjscie)));
            for (const char* zle : {"Nie można", "Brak tymczasowej bazy roboczej", "utworzyć"})
                QVERIFY2(!wyjscie.contains(QString::fromUtf8(zle)), qPrintable(wyjscie));
            QVERIFY2(QFileInfo(folder + "/Tavrel/Dane/Robot.mdb").isFile(), qPrintable(wyjscie));
            // The one administrator, made by the first.
            QString w;
            QVERIFY(serwer->sql(QStringLiteral("SELECT count(*) FROM stale.operatorzy"), &w, BazaBiura));
            QCOMPARE(w.trimmed(), QStringLiteral("1"));
        }
        const QString po = schematy();
        QVERIFY2(!po.contains(QStringLiteral("robot"), Qt::CaseInsensitive), qPrintable(po));
        QVERIFY2(po.split(',').contains(QStringLiteral("stale")), qPrintable(po));
    }
};
TAVREL_TEST(StanowiskaSerweraTest)

#include "test_stanowiska_serwera.moc"
