#include "core/globals.h"
#include "db/deklaracje.h"
#include "db/maszyneria.h"
#include "db/serologia.h"
#include "platform/database.h"
#include "programmes/serology/partia_reguly.h"
#include "support/fixture.h"
#include "support/serwer.h"
#include "support/testmain.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QTest>
#include <QThread>

using namespace tavrel;

// Two workstations saving into one month at once: two processes of this test program,
// each saving batches with the number the window proposes, as fast as they can.
class WspolbieznoscTest : public QObject {
    Q_OBJECT

    static constexpr int Zapisow = 60;
    static inline const QString Kod = QStringLiteral("1401");

    // The child's work: `Zapisow` new batches, each with the month's next number; a number
    // another process took meanwhile is refused at the write and tried again.
    static void zapisujPartie(const QString& sciezka) {
        const sql::Database baza = sql::Database::open(sciezka);
        for (int i = 0; i < Zapisow; ++i) {
            for (int proba = 0;; ++proba) {
                QVERIFY2(proba < 200, "no number could be taken");
                serologia::DanePartii d;
                d.nr = QString::number(serologia::ProponowanyNrPartii(baza));
                d.powiat = Kod;
                d.tkanka = QStringLiteral("surowica");
                try {
                    if (!serologia::ZapiszPartie(baza, d, Kod, std::nullopt).odmowa) break;
                } catch (const Blad& b) {
                    QCOMPARE(b.numer, nr::Zablokowany);  // waited too long: try again
                }
            }
        }
    }

    static QProcess* uruchomDziecko(QObject* rodzic, const test::Fixture& fx, const QString& funkcja,
                                    const QMap<QString, QString>& zmienne) {
        auto* p = new QProcess(rodzic);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (auto it = zmienne.begin(); it != zmienne.end(); ++it) env.insert(it.key(), it.value());
        env.insert(QStringLiteral("TAVREL_TEST_PG_BAZA"), test::bazaSerwera());
        env.insert(QStringLiteral("TAVREL_PROGRAM_DIR"), fx.program());
        env.insert(QStringLiteral("TAVREL_DATA_DRIVE"), fx.data());
        p->setProcessEnvironment(env);
        p->setProcessChannelMode(QProcess::MergedChannels);
        p->start(QCoreApplication::applicationFilePath(), {QStringLiteral("WspolbieznoscTest"), funkcja});
        return p;
    }

private Q_SLOTS:
    void dziecko() {
        const QString sciezka = qEnvironmentVariable("TAVREL_TEST_DZIECKO");
        if (sciezka.isEmpty()) QSKIP("run by twoProcessesTakeNoNumberTwice");
        zapisujPartie(sciezka);
    }

    // Makes a month's database and stops for good half way through its tables, for its
    // parent to kill it there.
    void dzieckoTworzace() {
        const QString sciezka = qEnvironmentVariable("TAVREL_TEST_TWORZENIE");
        if (sciezka.isEmpty()) QSKIP("run by aKillDuringCreationLeavesNoDatabase");
        sql::Database::createWith(sciezka, [&](const sql::Database& b) {
            b.createTable({QStringLiteral("Badanie"), db::KolumnyBadanieSer()});
            b.createTable({QStringLiteral("PartiaG"), db::KolumnyPartiaGSer()});
            QFile znak(sciezka + QStringLiteral(".znak"));
            znak.open(QIODevice::WriteOnly);
            znak.close();
            QThread::sleep(120);
        });
    }

    void aKillDuringCreationLeavesNoDatabase() {
        test::Fixture fx;
        const QString win = QStringLiteral(R"(R:\Dane\2024\Ser1401PIW202403.mdb)");
        const QString sciezka = fx.local(win);
        QDir().mkpath(QFileInfo(sciezka).path());
        QProcess* p = uruchomDziecko(this, fx, QStringLiteral("dzieckoTworzace"), {{QStringLiteral("TAVREL_TEST_TWORZENIE"), sciezka}});
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(sciezka + QStringLiteral(".znak")), 60000);
        p->kill();
        QVERIFY(p->waitForFinished(10000));
        QVERIFY(!db::PlikIstnieje(win));
        // The next start makes the month whole.
        db::Okres okres{QDate(2024, 3, 15), Kod, QStringLiteral("MARZEC")};
        QVERIFY(db::ComTworzBazy(okres));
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
        for (int i = 0; i < 2; ++i)
            procesy << uruchomDziecko(this, fx, QStringLiteral("dziecko"), {{QStringLiteral("TAVREL_TEST_DZIECKO"), sciezka}});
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
