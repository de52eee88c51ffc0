#include "core/globals.h"
#include "db/deklaracje.h"
#include "db/maszyneria.h"
#include "db/serologia.h"
#include "platform/database.h"
#include "programmes/serology/partia_reguly.h"
#include "support/dziecko.h"
#include "support/fixture.h"
#include "support/serwer.h"
#include "support/testmain.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QTest>
#include <QThread>

using namespace tavrel;

namespace {

constexpr int Zapisow = 60;
const QString Kod = QStringLiteral("1401");

// A child's work: `Zapisow` new batches, each with the month's next number; a number
// another process took meanwhile is refused at the write and tried again.
int zapisujPartie(const QStringList& a) {
    const sql::Database baza = sql::Database::open(a.value(0));
    for (int i = 0; i < Zapisow; ++i) {
        for (int proba = 0;; ++proba) {
            if (proba >= 200) return 3;  // no number could be taken
            serologia::DanePartii d;
            d.nr = QString::number(serologia::ProponowanyNrPartii(baza));
            d.powiat = Kod;
            d.tkanka = QStringLiteral("surowica");
            try {
                if (!serologia::ZapiszPartie(baza, d, Kod, std::nullopt).odmowa) break;
            } catch (const Blad& b) {
                if (b.numer != nr::Zablokowany) return 4;  // waited too long: try again
            }
        }
    }
    return 0;
}
TAVREL_CHILD(zapisujPartie, zapisujPartie)

// A child that makes a month's database and stops for good half way through its tables,
// for its parent to kill it there.
int tworzIZatrzymaj(const QStringList& a) {
    const QString sciezka = a.value(0);
    sql::Database::createWith(sciezka, [&](const sql::Database& b) {
        b.createTable({QStringLiteral("Badanie"), db::KolumnyBadanieSer()});
        b.createTable({QStringLiteral("PartiaG"), db::KolumnyPartiaGSer()});
        QFile znak(sciezka + QStringLiteral(".znak"));
        znak.open(QIODevice::WriteOnly);
        znak.close();
        QThread::sleep(120);
    });
    return 0;
}
TAVREL_CHILD(tworzIZatrzymaj, tworzIZatrzymaj)

// A child process of this test program (it works in this process's server database).
QProcess* dziecko(QObject* rodzic, const QString& praca, const QStringList& argumenty) {
    auto* p = new QProcess(rodzic);
    p->setProcessChannelMode(QProcess::MergedChannels);
    p->start(test::childProgram(), test::childArguments(praca, argumenty));
    return p;
}

}  // namespace

// Two workstations saving into one month at once, and a workstation killed while it makes
// a month's database.
class WspolbieznoscTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void aKillDuringCreationLeavesNoDatabase() {
        test::Fixture fx;
        const QString win = QStringLiteral(R"(R:\Dane\2024\Ser1401PIW202403.mdb)");
        const QString sciezka = fx.local(win);
        QDir().mkpath(QFileInfo(sciezka).path());
        QProcess* p = dziecko(this, QStringLiteral("tworzIZatrzymaj"), {sciezka});
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(sciezka + QStringLiteral(".znak")), 60000);
        p->kill();
        QVERIFY(p->waitForFinished(10000));
        QVERIFY(!db::PlikIstnieje(win));
        // The next start makes the month whole.
        QVERIFY(db::ComTworzBazy({QDate(2024, 3, 15), Kod, QStringLiteral("MARZEC")}));
        QCOMPARE(db::OtworzBaze(win).tables().size(), 12);
    }

    void twoProcessesTakeNoNumberTwice() {
        test::Fixture fx;
        const QString sciezka = fx.local(R"(R:\Dane\2024\Ser1401PIW202403.mdb)");
        QDir().mkpath(QFileInfo(sciezka).path());
        {
            const sql::Database b = sql::Database::create(sciezka);
            b.createTable({QStringLiteral("Partia"), db::KolumnyPartiaSer(Kod)});
        }
        QList<QProcess*> procesy;
        for (int i = 0; i < 2; ++i) procesy << dziecko(this, QStringLiteral("zapisujPartie"), {sciezka});
        for (QProcess* p : procesy) {
            QVERIFY(p->waitForFinished(120000));
            QVERIFY2(p->exitCode() == 0, p->readAll().constData());
        }
        const sql::Database b = sql::Database::open(sciezka);
        QCOMPARE(b.scalar(QStringLiteral("SELECT count(*) FROM Partia")).toInt(), 2 * Zapisow);
        QCOMPARE(b.scalar(QStringLiteral("SELECT count(DISTINCT Partia) FROM Partia")).toInt(), 2 * Zapisow);
        QCOMPARE(b.scalar(QStringLiteral("SELECT max(Partia) FROM Partia")).toInt(), 2 * Zapisow);
    }
};
TAVREL_TEST(WspolbieznoscTest)

#include "test_wspolbieznosc.moc"
