/*
 * Checks by table which database paths are sent to a server and which Polish sentence a failed
 * connection is given, then which password and certificate files are named when no other is set.
 * The path test sets the folder roots and the server setting first and asks about the path
 * afterwards, because the answer depends on both. The message test feeds in a failure text, an
 * error code, a password file made for the row and the connection settings, and compares the whole
 * sentence that comes back. The environment variable naming the password file is shared by the
 * whole process, so the test that changes it puts an earlier value back.
 */
#include "platform/sql/brak_polaczenia.h"
#include "platform/sql/database.h"
#include "platform/sql/lacze_serwera.h"
#include "support/fixture.h"
#include "support/serwer.h"
#include "support/testmain.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace tavrel;
using namespace tavrel::sql;

// What stays on the workstation when a server holds the shared databases, and what a
// workstation says when it cannot reach the server: the program's own rules over paths and
// the client library's messages, without a server.
class SerwerRegulyTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The program's rule with a server set and no rule of the tests': the working database
    // and every copy and temporary file of it stay local wherever the data drive is; the
    // shared files under the data drive's Dane folder go to the server.
    void workingDatabaseStaysLocal_data() {
        QTest::addColumn<bool>("dyskOsobno");  // the data drive apart from the program folder
        QTest::addColumn<QString>("plik");     // Windows form
        QTest::addColumn<bool>("wspolna");
        // Each path is tried under both layouts with the same expected answer: where the data
        // drive lies must not change what is shared.
        for (const bool osobno : {false, true}) {
            const char* uklad = osobno ? "data drive apart" : "data drive = program folder";
            // The layout goes into the row's name, as in "data drive apart: constants", so the
            // same path can appear twice under different names and a failure tells which layout
            // broke.
            const auto wiersz = [&](const char* opis, const char* plik, bool wspolna) {
                QTest::newRow(qPrintable(QStringLiteral("%1: %2").arg(uklad, opis))) << osobno << plik << wspolna;
            };
            wiersz("constants", "R:\\Dane\\Stale.mdb", true);
            wiersz("a month", "R:\\Dane\\2026\\Ser1426PIW202612.mdb", true);
            wiersz("who is working", "R:\\Dane\\Pracuja.db", true);
            wiersz("working database", "C:\\Tavrel\\Dane\\Robot.mdb", false);
            // The leading dot and the added suffix must not hide the working database: the name
            // still begins with Robot once the dot is taken off.
            wiersz("its working file while made", "C:\\Tavrel\\Dane\\.Robot.mdb.0123456789ab", false);
            wiersz("that file's journal", "C:\\Tavrel\\Dane\\.Robot.mdb.0123456789ab-journal", false);
            wiersz("its compacted copy", "C:\\Tavrel\\Dane\\Robot.mdb.nowy", false);
            wiersz("its spare copy", "C:\\Tavrel\\Import\\Robot.mdb", false);
            // Stale.mdb in this same folder is shared, so here the file's name outweighs its
            // folder, and the case of its letters does not count.
            wiersz("working database on the data drive", "R:\\Dane\\robot.MDB", false);
            // Two leading dots: a rule that took off just one would still see a dot before Robot
            // and would send this file to the server.
            wiersz("its working file there", "R:\\Dane\\..Robot.mdb.0123456789ab", false);
            // The same file name as in the constants row, but under Eksport: a shared name alone
            // does not make a file shared.
            wiersz("outside Dane", "R:\\Eksport\\Stale.mdb", false);
        }
    }
    // Asks about each path twice, once with a server set and once with none, and then checks
    // separately whether the path is recognised as the working database.
    void workingDatabaseStaysLocal() {
        QFETCH(bool, dyskOsobno);
        QFETCH(QString, plik);
        QFETCH(bool, wspolna);
        test::Fixture fx;
        // Done before any path is turned into a local one, so that the paths follow the layout the
        // row names.
        if (!dyskOsobno) places::setRoots(fx.program());
        // A failed check inside this lambda returns from the lambda alone, so the working database
        // check below it still runs for the row.
        test::bezSerwera([&] {
            Serwer s;
            // A socket path with nothing behind it. Shared rows still expect true, so the answer
            // must follow from the settings and the path, not from reaching a server.
            s.host = QStringLiteral("/nie/ma/takiego/gniazda");
            s.baza = QStringLiteral("tavrel");
            ustawSerwer(s);
            QCOMPARE(naSerwerze(places::local(plik)), wspolna);
            // With no server set even the shared rows must stay local: R:\Dane\Stale.mdb answers
            // true above and false here.
            ustawSerwer(std::nullopt);
            QVERIFY(!naSerwerze(places::local(plik)));
        });
        // The expected value is worked out from the file name because the shared column cannot
        // give it: R:\Eksport\Stale.mdb and Robot.mdb are both not shared, yet only the second is
        // a working database. For ..Robot.mdb.0123456789ab the dots go first, and what is left
        // begins with robot in any case of letters.
        QCOMPARE(bazaRobocza(places::local(plik)),
                 QFileInfo(places::local(plik)).fileName().remove(QRegularExpression("^\\.+")).startsWith("robot", Qt::CaseInsensitive));
    }

    // The rule with the whole disk as the shared folder (as the tests' server takes it).
    void sharedFolderRoot() {
        // The root already ends in a slash, so a rule that simply added another would look for
        // "//" and find nothing shared.
        QVERIFY(wspolnaWFolderze("/tmp/a/Stale.mdb", "/"));
        // Even with the whole disk shared, the working database's temporary file stays local.
        QVERIFY(!wspolnaWFolderze("/tmp/a/.Robot.mdb.0123456789ab", "/"));
        // The folder may be given with a closing slash, as here, or without one, as in the two
        // checks below.
        QVERIFY(wspolnaWFolderze("/srv/r/Dane/x.mdb", "/srv/r/Dane/"));
        // DaneInne begins with the same letters as Dane but is another folder, so the match has to
        // end at a path separator.
        QVERIFY(!wspolnaWFolderze("/srv/r/DaneInne/x.mdb", "/srv/r/Dane"));
        // The folder itself is not a file within it.
        QVERIFY(!wspolnaWFolderze("/srv/r/Dane", "/srv/r/Dane"));
    }

    // Each common cause of a failed connection in Polish after the server, port and
    // database; any other after them in the library's own words. Never a word of creating a file.
    void connectionFailureMessages_data() {
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<QString>("kod");
        // The test body turns this into a real file or its absence, since the same library text
        // can have different causes depending on it.
        QTest::addColumn<QString>("hasla");  // the password file's state: none, 600, 644
        // Only the cause: the heading with server, port and database is added when comparing, and
        // each %H there becomes the path of the row's password file.
        QTest::addColumn<QString>("przyczyna");
        QTest::addColumn<QString>("ustawienie");  // the workstation's other setting: "" or name=value
        QTest::newRow("wrong password") << "FATAL:  password authentication failed for user \"piw\"\nQPSQL: Unable to connect"
                                        << "28P01" << "600"
                                        << "Serwer nie przyjął hasła użytkownika \"piw\": hasło w pliku %H jest błędne." << "";
        // This row and the next two share one library text and an empty code, so only the state of
        // the password file tells them apart. The client library ignores a password file that
        // others may read, which is why the rights are blamed here and not the password.
        QTest::newRow("password file readable by others")
            << "fe_sendauth: no password supplied\n" << "" << "644"
            << "Plik haseł %H mogą czytać inni użytkownicy, więc hasło z niego nie zostało użyte. Nadaj mu prawa 600 "
               "(chmod 600 %H)." << "";
        QTest::newRow("no password file")
            << "fe_sendauth: no password supplied\n" << "" << "none"
            << "Nie podano hasła: brak pliku haseł %H. Zapisz w nim wiersz serwer.piw:5433:tavrel:piw:hasło i nadaj "
               "plikowi prawa 600 (chmod 600 %H)." << "";
        // The file written for this row does hold a line for this very server, so the sentence has
        // to follow from the library's refusal and the file's rights, not from reading its lines.
        QTest::newRow("no line for this server")
            << "fe_sendauth: no password supplied\n" << "" << "600"
            << "Plik haseł %H nie zawiera hasła dla tego serwera, portu, bazy i użytkownika (oczekiwano wiersza "
               "serwer.piw:5433:tavrel:piw:hasło)." << "";
        QTest::newRow("no such database") << "FATAL:  database \"tavrel\" does not exist" << "3D000" << "600"
                                          << "Na serwerze nie ma bazy danych \"tavrel\" (ustawienie baza/nazwa)." << "";
        // Code 28000 also comes with the pg_hba.conf and peer rows below, so the code alone cannot
        // choose the cause; the text has to.
        QTest::newRow("no such role") << "FATAL:  role \"piw\" does not exist" << "28000" << "600"
                                      << "Na serwerze nie ma użytkownika \"piw\" (ustawienie baza/uzytkownik)." << "";
        // Shared by three rows, a refused connection, an unknown host name and a timeout, which
        // all come without a code and must be recognised by their text.
        const QString nieDziala = "Serwer nie działa lub jest nieosiągalny z tego komputera: sprawdź nazwę serwera "
                                  "(serwer.piw) i port (5433), sieć i zaporę sieciową.";
        QTest::newRow("not running") << "connection to server at \"serwer.piw\" (10.0.0.5), port 5433 failed: Connection "
                                        "refused\n\tIs the server running on that host and accepting TCP/IP connections?"
                                     << "" << "600" << nieDziala << "";
        QTest::newRow("unknown host") << "could not translate host name \"serwer.piw\" to address: Name or service not known"
                                      << "" << "600" << nieDziala << "";
        QTest::newRow("no answer") << "connection to server at \"serwer.piw\" (10.0.0.5), port 5433 failed: timeout expired"
                                   << "" << "600" << nieDziala << "";
        QTest::newRow("certificate for another host")
            << "server certificate for \"inny.piw\" does not match host name \"serwer.piw\"" << "" << "600"
            << "Certyfikat serwera wystawiono dla innej nazwy komputera niż \"serwer.piw\": połącz się pod nazwą z "
               "certyfikatu albo wystaw serwerowi certyfikat na tę nazwę." << "";
        QTest::newRow("not signed by the authority")
            << "connection to server at \"serwer.piw\" (10.0.0.5), port 5433 failed: SSL error: certificate verify failed"
            << "" << "600"
            << "Certyfikat serwera nie jest podpisany przez urząd certyfikacji z pliku /etc/tavrel/ca.crt (ustawienie "
               "baza/sslrootcert)." << "";
        // This text also speaks of server certificate verification, so looser matching for the row
        // above could wrongly report an unsigned certificate instead of a missing file.
        QTest::newRow("authority file missing")
            << "connection to server at \"serwer.piw\" (10.0.0.5), port 5433 failed: root certificate file "
               "\"/etc/tavrel/ca.crt\" does not exist\nEither provide the file or change sslmode to disable server "
               "certificate verification."
            << "" << "600"
            << "Brak pliku certyfikatu urzędu certyfikacji /etc/tavrel/ca.crt (ustawienie baza/sslrootcert): skopiuj tam "
               "plik ca.crt urzędu." << "";
        QTest::newRow("server without encryption")
            << "connection to server at \"serwer.piw\" (10.0.0.5), port 5433 failed: server does not support SSL, but SSL "
               "was required"
            << "" << "600"
            << "Serwer nie szyfruje połączeń, a to stanowisko wymaga szyfrowania (ustawienie baza/sslmode = verify-full): "
               "włącz szyfrowanie na serwerze (ssl = on)." << "";
        QTest::newRow("unencrypted link refused")
            << "FATAL:  pg_hba.conf rejects connection for host \"10.0.0.7\", user \"piw\", database \"tavrel\", no encryption"
            << "28000" << "600"
            << "Serwer przyjmuje tylko połączenia szyfrowane, a to stanowisko łączy się bez szyfrowania (ustawienie "
               "baza/sslmode = verify-full): ustaw verify-full lub require." << "";
        // The text ends in "SSL encryption" where the row above has "no encryption": a search for
        // the bare word "encryption" would mix up the two causes.
        QTest::newRow("computer not let in")
            << "FATAL:  no pg_hba.conf entry for host \"10.0.0.7\", user \"piw\", database \"tavrel\", SSL encryption"
            << "28000" << "600"
            << "Serwer nie wpuszcza tego komputera, tego użytkownika lub tej bazy (brak wpisu w pliku pg_hba.conf "
               "serwera)." << "";
        QTest::newRow("too many clients") << "FATAL:  sorry, too many clients already" << "53300" << "600"
                                          << "Serwer ma już tyle połączeń, ile pozwala jego ustawienie max_connections: "
                                             "spróbuj ponownie za chwilę albo zwiększ to ustawienie na serwerze." << "";
        // A server stopped at once and starting again, as the move onto it met it.
        const QString wznawiany = "Serwer przerwał połączenie: został zatrzymany lub uruchamia się ponownie (odtwarza dane) "
                                  "i jeszcze nie przyjmuje połączeń. Spróbuj ponownie za chwilę.";
        // No code is given although the server itself answered, so a restart must be recognised
        // from the text as well as from a code.
        QTest::newRow("recovery mode") << "connection to server at \"127.0.0.1\", port 55488 failed: FATAL:  the database "
                                          "system is in recovery mode\nQPSQL: Unable to connect"
                                       << "" << "600" << wznawiany << "";
        QTest::newRow("closed while connecting")
            << "connection to server at \"127.0.0.1\", port 55488 failed: server closed the connection unexpectedly\n\tThis "
               "probably means the server terminated abnormally\n\tbefore or while processing the request.\nQPSQL: Unable "
               "to connect"
            << "" << "600" << wznawiany << "";
        QTest::newRow("not yet accepting") << "FATAL:  the database system is not yet accepting connections" << "57P03"
                                           << "600" << wznawiany << "";
        // Never the library's English: the cause is said to be unknown, with the server's code.
        QTest::newRow("any other") << "FATAL:  out of memory\nQPSQL: Unable to connect" << "53200" << "600"
                                   << "Serwer nie przyjął połączenia z przyczyny, której program nie rozpoznaje (kod błędu "
                                      "serwera 53200; opis biblioteki klienta serwera jest w dzienniku programu)." << "";
        // Nothing is left of the text once the driver's own line is set aside, and with no code
        // the sentence drops the part about it instead of showing an empty one.
        QTest::newRow("any other without a code") << "\nQPSQL: Unable to connect" << "" << "600"
                                                  << "Serwer nie przyjął połączenia z przyczyny, której program nie "
                                                     "rozpoznaje (opis biblioteki klienta serwera jest w dzienniku "
                                                     "programu)." << "";
        QTest::newRow("local socket refused by the peer rule")
            << "connection to server on socket \"/run/postgresql/.s.PGSQL.5433\" failed: FATAL:  Peer authentication failed "
               "for user \"piw\""
            << "28000" << "600"
            << "Przez gniazdo lokalne /run/postgresql (ustawienie baza/host) serwer wpuszcza użytkownika bazy \"piw\" tylko "
               "z konta systemu o tej samej nazwie (reguła peer w pliku pg_hba.conf serwera), a program działa z innego "
               "konta. Ustaw w baza/host nazwę serwera (np. localhost): połączenie pójdzie przez sieć z hasłem z pliku %H; "
               "albo uruchamiaj program z konta systemu \"piw\"."
            << "host=/run/postgresql";
        // Text and code are the same as in "unencrypted link refused"; only sslmode differs. Under
        // prefer the client may fall back to an unencrypted link, so the sentence puts the cause
        // on the server's switched-off encryption.
        QTest::newRow("server without encryption under prefer")
            << "FATAL:  pg_hba.conf rejects connection for host \"10.0.0.7\", user \"piw\", database \"tavrel\", no encryption"
            << "28000" << "600"
            << "Serwer nie szyfruje połączeń (ma wyłączone szyfrowanie: ssl = off), a przyjmuje tylko połączenia "
               "szyfrowane; ustawienie baza/sslmode = prefer szyfrowania nie wymusi. Włącz szyfrowanie na serwerze (ssl = "
               "on, jak robi to skrypt serwer.sh), a na stanowisku ustaw verify-full."
            << "sslmode=prefer";
    }

    // Builds the password file and the settings the row asks for, has the failure described, and
    // compares the full text, so any leftover of the library's English fails the row.
    void connectionFailureMessages() {
        QFETCH(QString, tekst);
        QFETCH(QString, kod);
        QFETCH(QString, hasla);
        QFETCH(QString, przyczyna);
        QFETCH(QString, ustawienie);
        // A fresh folder for each row, with its path handed over explicitly, keeps the user's own
        // password file out of the result.
        QTemporaryDir dom;
        const QString plik = dom.filePath(".pgpass");
        // For "none" the file is not made, but its path is still passed on, because the sentence
        // must name where the file is expected.
        if (hasla != "none") {
            QFile f(plik);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("serwer.piw:5433:tavrel:piw:Tajne1\n");
            f.close();
            // The rights are set explicitly so that the system's defaults for new files do not
            // decide the row: 600 is read and write for the owner, 644 adds reading for the group
            // and others.
            QVERIFY(f.setPermissions(hasla == "600" ? QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                    : QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                          QFileDevice::ReadGroup | QFileDevice::ReadOther));
        }
        // The expected sentences repeat these values literally, serwer.piw and 5433 among them, so
        // a change here needs the same change in the rows.
        Serwer s;
        s.host = "serwer.piw";
        s.port = 5433;
        s.baza = "tavrel";
        s.uzytkownik = "piw";
        s.sslmode = "verify-full";
        s.sslrootcert = "/etc/tavrel/ca.crt";
        // The number skips the name and its equals sign: "host=/run/postgresql" gives
        // "/run/postgresql", and below "sslmode=prefer" gives "prefer". An empty setting leaves
        // the values above.
        if (ustawienie.startsWith("host=")) s.host = ustawienie.mid(5);
        if (ustawienie.startsWith("sslmode=")) s.sslmode = ustawienie.mid(8);
        const QString opis = opisBrakuPolaczenia(s, tekst, kod, plik);
        QCOMPARE(opis, "Nie można połączyć się z serwerem bazy danych " + s.host + ", port 5433, baza tavrel.\n" +
                           QString(przyczyna).replace("%H", plik));
        // The comparison above already fixes the text, so this guards the table itself: a row
        // cannot be changed to expect that word.
        QVERIFY(!opis.contains("utworzyć"));
    }

    // The files a message names: the password file and the authority's certificate by default.
    void filesNamed() {
        // Kept so that the variable can be put back for whatever runs later in this process; if
        // there was none, it stays unset.
        const QByteArray byl = qgetenv("PGPASSFILE");
        qputenv("PGPASSFILE", "/srv/hasla");
        QCOMPARE(plikHasel(), QStringLiteral("/srv/hasla"));
        qunsetenv("PGPASSFILE");
        QCOMPARE(plikHasel(), QDir::homePath() + "/.pgpass");
        if (!byl.isEmpty()) qputenv("PGPASSFILE", byl);
        Serwer s;
        // The settings are left as constructed, with no certificate file given, so the default
        // under the home folder must be named.
        QCOMPARE(plikUrzedu(s), QDir::homePath() + "/.postgresql/root.crt");
    }
};
TAVREL_TEST(SerwerRegulyTest)

#include "test_serwer_reguly.moc"
