// The trial link made while the clerk sees the wait for the server: the client library
// reads its description back as the server's settings stand, blanks, quotes and
// backslashes in the values and the connect options included, as the real connection
// (Qt's driver) gets them.
#include "platform/czekanie_na_serwer.h"
#include "platform/lacze_serwera.h"
#include "support/testmain.h"

#include <QMap>
#include <QTest>
#include <libpq-fe.h>

using namespace tavrel;
using namespace tavrel::sql;

class CzekanieNaSerwerTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void theTrialLinkIsTheConnectionAsSet_data() {
        QTest::addColumn<QString>("host");
        QTest::addColumn<QString>("baza");
        QTest::addColumn<QString>("uzytkownik");
        QTest::addColumn<QString>("sslmode");
        QTest::addColumn<QString>("sslrootcert");
        QTest::newRow("the office's server, verified")
            << "serwer.piw.local" << "tavrel" << "piw" << "verify-full" << "/etc/tavrel/ca.crt";
        QTest::newRow("blanks, quotes and backslashes")
            << "serwer" << "baza 'a'" << "jan\\kowalski" << "require" << "/home/a b/o'k\\.crt";
        QTest::newRow("a local socket") << "/run/postgresql" << "tavrel" << "piw" << "" << "";
        QTest::newRow("no host: the default socket") << "" << "tavrel" << "" << "" << "";
    }
    void theTrialLinkIsTheConnectionAsSet() {
        QFETCH(QString, host);
        QFETCH(QString, baza);
        QFETCH(QString, uzytkownik);
        QFETCH(QString, sslmode);
        QFETCH(QString, sslrootcert);
        Serwer s;
        s.host = host;
        s.port = 5433;
        s.baza = baza;
        s.uzytkownik = uzytkownik;
        if (!sslmode.isEmpty()) s.sslmode = sslmode;
        s.sslrootcert = sslrootcert;
        const QString opcje = opcjePolaczenia(s);
        char* blad = nullptr;
        PQconninfoOption* const opis = PQconninfoParse(opisPolaczenia(s, opcje).constData(), &blad);
        QVERIFY2(opis, blad);
        QMap<QString, QString> wartosci;
        for (PQconninfoOption* o = opis; o->keyword; ++o)
            if (o->val) wartosci.insert(QString::fromLatin1(o->keyword), QString::fromLocal8Bit(o->val));
        PQconninfoFree(opis);
        QMap<QString, QString> oczekiwane{{"port", "5433"}, {"connect_timeout", "10"}};
        if (!host.isEmpty()) oczekiwane.insert("host", host);
        // A link over the network is watched by the system as well.
        if (!host.isEmpty() && !host.startsWith('/'))
            oczekiwane.insert({{"keepalives", "1"}, {"keepalives_idle", "5"}, {"keepalives_interval", "2"},
                               {"keepalives_count", "3"}, {"tcp_user_timeout", "10000"}});
        if (!baza.isEmpty()) oczekiwane.insert("dbname", baza);
        if (!uzytkownik.isEmpty()) oczekiwane.insert("user", uzytkownik);
        if (!sslmode.isEmpty()) oczekiwane.insert("sslmode", sslmode);
        if (!sslrootcert.isEmpty()) oczekiwane.insert("sslrootcert", sslrootcert);
        QCOMPARE(wartosci, oczekiwane);
    }

    void theWindowNamesTheServer() {
        Serwer s;
        s.host = QStringLiteral("serwer.piw.local");
        s.port = 5432;
        s.baza = QStringLiteral("tavrel");
        QCOMPARE(tekstLaczenia(s), QStringLiteral("Łączenie z serwerem bazy danych serwer.piw.local, port 5432, baza tavrel …"));
        s.host.clear();
        QCOMPARE(tekstLaczenia(s), QStringLiteral("Łączenie z serwerem bazy danych localhost, port 5432, baza tavrel …"));
    }
};
TAVREL_TEST(CzekanieNaSerwerTest)

#include "test_czekanie_na_serwer.moc"
