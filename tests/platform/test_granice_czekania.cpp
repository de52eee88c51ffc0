// The waits' bounds: the program's figures, shorter ones only under the tests' setting
// (TAVREL_TEST_GRANICE with TAVREL_TESTING=1), a part of it that cannot be read keeping the
// program's figure, the statement's bound past the wait behind a lock and never under the
// finding of a mute server; and a wait keeps the bound the setting gives.
#include "platform/sql/czekanie_na_blokade.h"
#include "platform/sql/czekanie_na_serwer.h"
#include "platform/sql/granice_czekania.h"
#include "platform/sql/lacze_serwera.h"
#include "support/krotkie_granice.h"
#include "support/testmain.h"

#include <QElapsedTimer>
#include <QList>
#include <QScopeGuard>
#include <QTest>
#include <atomic>
#include <chrono>
#include <thread>

using namespace tavrel;
using namespace tavrel::sql;

namespace {

// Every bound in force, in the setting's order, the shortest and the statement's last.
QList<int> graniceWeWladzy() {
    return {progOknaLaczeniaMs(),  granicaMilczeniaMs(), granicaPytaniaOZycieMs(), progPytaniaOBlokadeMs(),
            odstepPytanOBlokadeMs(), progPrzerwaniaMs(),  zwlokaAnulowaniaMs(),      zapasPoleceniaMs(),
            granicaLaczeniaMs(),   najkrotszaGranicaPoleceniaMs(), granicaPoleceniaMs()};
}

}  // namespace

class GraniceCzekaniaTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cleanup() {
        qunsetenv("TAVREL_TEST_GRANICE");
        qputenv("TAVREL_TESTING", "1");
        wczytajGraniceCzekania();
        ustawCzekanieMs(0);
    }

    void theSettingShortensOnlyUnderTheTests_data() {
        QTest::addColumn<QByteArray>("testy");
        QTest::addColumn<QByteArray>("ustawienie");
        QTest::addColumn<int>("czekanie");  // the wait behind a lock, ms (0: the program's 30 s)
        QTest::addColumn<QList<int>>("oczekiwane");
        QTest::addColumn<QStringList>("zle");
        const QList<int> wlasne{500, 10000, 2000, 150, 1000, 10000, 1000, 5000, 10000, 13000, 35000};
        QTest::newRow("the program's figures") << QByteArray("1") << QByteArray() << 0 << wlasne << QStringList();
        QTest::newRow("a short wait behind a lock: the shortest bound")
            << QByteArray("1") << QByteArray() << 2000 << QList<int>{500, 10000, 2000, 150, 1000, 10000, 1000, 5000, 10000, 13000, 13000}
            << QStringList();
        QTest::newRow("the tests' setting, blanks and commas")
            << QByteArray("1") << QByteArray(" milczenie=1000, przerwij=1500 anulowanie=300,zapas=1000 ") << 2000
            << QList<int>{500, 1000, 2000, 150, 1000, 1500, 300, 1000, 10000, 4000, 4000} << QStringList();
        QTest::newRow("every bound set, a long wait behind a lock")
            << QByteArray("1")
            << QByteArray("okno=100 milczenie=700 pytanie=400 blokada=50 odstep=200 przerwij=900 anulowanie=150 zapas=600 "
                          "laczenie=3000")
            << 5000 << QList<int>{100, 700, 400, 50, 200, 900, 150, 600, 3000, 2100, 5600} << QStringList();
        QTest::newRow("what cannot be read keeps the program's figure")
            << QByteArray("1") << QByteArray("milczenie=0 przerwij=1500 cisza=5 pytanie=abc okno zapas=3600001") << 0
            << QList<int>{500, 10000, 2000, 150, 1000, 1500, 1000, 5000, 10000, 13000, 35000}
            << QStringList{"milczenie=0", "cisza=5", "pytanie=abc", "okno", "zapas=3600001"};
        QTest::newRow("the program itself: never shorter")
            << QByteArray() << QByteArray("milczenie=1000 przerwij=1500 anulowanie=300 zapas=1000") << 2000
            << QList<int>{500, 10000, 2000, 150, 1000, 10000, 1000, 5000, 10000, 13000, 13000} << QStringList();
    }
    void theSettingShortensOnlyUnderTheTests() {
        QFETCH(QByteArray, testy);
        QFETCH(QByteArray, ustawienie);
        QFETCH(int, czekanie);
        QFETCH(QList<int>, oczekiwane);
        QFETCH(QStringList, zle);
        if (testy.isEmpty()) qunsetenv("TAVREL_TESTING");
        else qputenv("TAVREL_TESTING", testy);
        qputenv("TAVREL_TEST_GRANICE", ustawienie);
        ustawCzekanieMs(czekanie);
        QCOMPARE(wczytajGraniceCzekania(), zle);
        QCOMPARE(graniceWeWladzy(), oczekiwane);
    }

    // A call the server leaves unanswered, the server answering no new link: cut once the
    // silence the setting gives has passed (a second, not ten).
    void aWaitKeepsTheBoundTheSettingGives() {
        const test::KrotkieGranice krotkie(QStringLiteral("milczenie=1000"));
        Serwer s;
        s.host = QStringLiteral("serwer.piw.local");
        s.port = 5432;
        s.baza = QStringLiteral("tavrel");
        std::atomic<bool> uciete{false};
        QElapsedTimer czas;
        czas.start();
        const bool zrobione = czekajNaSerwer(
            s, Oczekiwanie::Polecenie,
            [&] {
                while (!uciete && czas.elapsed() < 20000) std::this_thread::sleep_for(std::chrono::milliseconds(5));
            },
            [] { return false; }, [&] { uciete = true; });
        const qint64 trwalo = czas.elapsed();
        QVERIFY(!zrobione);
        QVERIFY2(trwalo >= 1000 && trwalo < 3000, qPrintable(QString::number(trwalo)));
    }
};
TAVREL_TEST(GraniceCzekaniaTest)

#include "test_granice_czekania.moc"
