#include "support/serwer_wlasny.h"
#include "support/testmain.h"

#include <QTest>

using namespace tavrel;

// The private server the tests of links to a server start, stop and set up themselves.
class SerwerWlasnyTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void startStopStart() {
        test::WlasnySerwer s;
        QVERIFY2(s.ok(), qPrintable(s.blad()));
        QVERIFY(!s.dziala());
        QVERIFY2(s.uruchom(), qPrintable(s.blad()));
        QVERIFY(s.dziala());
        QVERIFY(s.sql(QStringLiteral("CREATE TABLE t (a int); INSERT INTO t VALUES (7)")));
        QVERIFY(s.zatrzymaj());
        QVERIFY(!s.dziala());
        QString w;
        QVERIFY(!s.sql(QStringLiteral("SELECT 1"), &w));
        // Started again it holds what it held.
        QVERIFY2(s.uruchom(), qPrintable(s.blad()));
        QVERIFY(s.sql(QStringLiteral("SELECT a FROM t"), &w));
        QCOMPARE(w.trimmed(), QStringLiteral("7"));
    }
};
TAVREL_TEST(SerwerWlasnyTest)

#include "test_serwer_wlasny.moc"
