// The waits of one act on a file another program holds take the bound in all: a read that
// waited for the lock to go spends part of it, the act's next statement meeting the lock
// again waits what is left and is given up with it, and every statement of the act after
// that fails at once, with the same words, on any file (an undoing ROLLBACK alone runs);
// the clerk's next step waits the whole bound again. Off the thread of the windows each
// statement waits its own bound, nothing shown.
#include "platform/errors.h"
#include "platform/sql/database.h"
#include "support/dziecko.h"
#include "support/fixture.h"
#include "support/testmain.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTest>
#include <QThread>
#include <atomic>
#include <memory>
#include <thread>

using namespace tavrel;
using sql::Database;

namespace {

// Another program's holds of the file `a[0]`: its write lock taken whole for `a[1]` ms, let
// go for `a[2]` ms and taken again for `a[3]` ms; "<path>.trzyma" once it first holds it.
int trzymajDwaRazy(const QStringList& a) {
    const Database baza = Database::openLocal(a.value(0));
    baza.exec(QStringLiteral("BEGIN EXCLUSIVE"));
    QFile znak(a.value(0) + QStringLiteral(".trzyma"));
    znak.open(QIODevice::WriteOnly);
    znak.close();
    QThread::msleep(a.value(1).toULong());
    baza.exec(QStringLiteral("ROLLBACK"));
    QThread::msleep(a.value(2).toULong());
    baza.exec(QStringLiteral("BEGIN EXCLUSIVE"));
    QThread::msleep(a.value(3).toULong());
    baza.exec(QStringLiteral("ROLLBACK"));
    return 0;
}
TAVREL_CHILD(trzymajDwaRazy, trzymajDwaRazy)

struct Granica {
    explicit Granica(int ms) { Database::setBusyTimeoutMs(ms); }
    ~Granica() { Database::setBusyTimeoutMs(0); }
};

// How a statement ended: its number (0: done) and how long it took.
struct Koniec {
    int numer = 0;
    qint64 ms = 0;
    QString opis;
};
Koniec Czas(const std::function<void()>& f) {
    QElapsedTimer t;
    t.start();
    Koniec k;
    try {
        f();
    } catch (const Blad& b) {
        k.numer = b.numer;
        k.opis = b.opis;
    }
    k.ms = t.elapsed();
    return k;
}

}  // namespace

class CzekanieNaPlikTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void anActsWaitsOnFilesTakeTheBoundInAll() {
        test::Fixture fx;
        const QString plik = fx.local(QStringLiteral(R"(R:\zajety.mdb)"));
        const QString inny = fx.local(QStringLiteral(R"(R:\wolny.mdb)"));
        for (const QString& p : {plik, inny}) Database::create(p).createTable({QStringLiteral("T"), {{QStringLiteral("A"), sql::Typ::Long}}});
        const Database baza = Database::open(plik), wolna = Database::open(inny);
        const Granica granica(1000);
        QProcess p;
        p.setProcessChannelMode(QProcess::ForwardedChannels);
        p.start(test::childProgram(), test::childArguments(QStringLiteral("trzymajDwaRazy"), {plik, "600", "150", "4000"}));
        QVERIFY(QTest::qWaitFor([&] { return QFileInfo::exists(plik + QStringLiteral(".trzyma")); }, 60000));
        const auto czytaj = [&] { baza.scalar(QStringLiteral("SELECT count(*) FROM T")); };
        // waits for the first hold to go: about 600 ms of the bound spent
        const Koniec pierwsza = Czas(czytaj);
        QCOMPARE(pierwsza.numer, 0);
        QVERIFY2(pierwsza.ms >= 450 && pierwsza.ms < 900, qPrintable(QString::number(pierwsza.ms)));
        // (the second hold taken meanwhile, the act not waiting; the other file's transaction
        // of the act under way)
        QThread::msleep(400);
        Koniec druga, trzecia;
        const Koniec transakcja = Czas([&] {
            wolna.transaction([&] {
                wolna.exec(QStringLiteral("INSERT INTO T (A) VALUES (7)"));
                druga = Czas(czytaj);
                // given up: nothing more is sent, to that file or another, in the same words
                trzecia = Czas([&] { wolna.exec(QStringLiteral("INSERT INTO T (A) VALUES (1)")); });
                throw Blad(druga.numer, druga.opis);
            });
        });
        QCOMPARE(druga.numer, int(nr::Zablokowany));
        QVERIFY2(druga.ms >= 150 && druga.ms < 650, qPrintable(QString::number(druga.ms)));
        QVERIFY2(druga.opis.startsWith(QStringLiteral("Inne stanowisko zapisuje teraz dane w tej bazie (%1).").arg(plik)),
                 qPrintable(druga.opis));
        QCOMPARE(trzecia.numer, int(nr::Zablokowany));
        QVERIFY2(trzecia.ms < 50, qPrintable(QString::number(trzecia.ms)));
        QCOMPARE(trzecia.opis, druga.opis);
        QCOMPARE(transakcja.opis, druga.opis);
        // the clerk's next step: the file waited for the whole bound again, the other one free,
        // the transaction the act gave up undone (its undoing ran in the act given up: its
        // row is gone, and a new transaction begins on the file)
        QTest::qWait(0);
        QCOMPARE(Czas([&] { wolna.exec(QStringLiteral("INSERT INTO T (A) VALUES (1)")); }).numer, 0);
        QCOMPARE(wolna.scalar(QStringLiteral("SELECT count(*) FROM T WHERE A = 7")).toInt(), 0);
        QCOMPARE(Czas([&] { wolna.transaction([&] { wolna.exec(QStringLiteral("INSERT INTO T (A) VALUES (2)")); }); }).numer, 0);
        const Koniec czwarta = Czas(czytaj);
        QCOMPARE(czwarta.numer, int(nr::Zablokowany));
        QVERIFY2(czwarta.ms >= 950 && czwarta.ms < 1500, qPrintable(QString::number(czwarta.ms)));
        p.kill();
        p.waitForFinished();
        QTest::qWait(0);
    }

    // Off the thread of the windows the same statement waits its own bound each time.
    void offTheWindowsThreadEachStatementWaitsItsOwnBound() {
        test::Fixture fx;
        const QString plik = fx.local(QStringLiteral(R"(R:\zajety.mdb)"));
        Database::create(plik).createTable({QStringLiteral("T"), {{QStringLiteral("A"), sql::Typ::Long}}});
        const Granica granica(500);
        QList<int> numery;
        QList<qint64> czasy;
        std::atomic<bool> otwarta{false}, trzyma{false};
        std::thread watek([&] {
            const Database baza = Database::open(plik);
            otwarta = true;
            while (!trzyma) QThread::msleep(5);
            for (int i = 0; i < 2; ++i) {
                const Koniec k = Czas([&] { baza.scalar(QStringLiteral("SELECT count(*) FROM T")); });
                numery << k.numer;
                czasy << k.ms;
            }
        });
        while (!otwarta) QThread::msleep(5);
        QProcess p;
        p.setProcessChannelMode(QProcess::ForwardedChannels);
        p.start(test::childProgram(), test::childArguments(QStringLiteral("trzymajDwaRazy"), {plik, "4000", "0", "0"}));
        const bool wzial = QTest::qWaitFor([&] { return QFileInfo::exists(plik + QStringLiteral(".trzyma")); }, 60000);
        trzyma = true;
        watek.join();
        QVERIFY(wzial);
        QCOMPARE(numery, (QList<int>{nr::Zablokowany, nr::Zablokowany}));
        for (const qint64 ms : czasy) QVERIFY2(ms >= 450 && ms < 900, qPrintable(QString::number(ms)));
        p.kill();
        p.waitForFinished();
    }
};
TAVREL_TEST(CzekanieNaPlikTest)

#include "test_czekanie_na_plik.moc"
