#include "core/globals.h"
#include "core/zajetosc.h"
#include "db/deklaracje.h"
#include "db/maszyneria.h"
#include "db/rachunki.h"
#include "db/serologia.h"
#include "platform/sql/database.h"
#include "platform/desktop/okna/messages.h"
#include "platform/places.h"
#include "platform/sql/porzucone.h"
#include "programmes/common/partia_reguly.h"
#include "support/dziecko.h"
#include "support/fixture.h"
#include "support/podczas_czekania.h"
#include "support/serwer.h"
#include "support/testmain.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QSqlQuery>
#include <QProcess>
#include <QScopeGuard>
#include <QTest>
#include <QThread>
#include <cstdio>
#include <functional>

using namespace tavrel;

namespace {

constexpr int Zapisow = 60;
const QString Kod = QStringLiteral("1401");

// Saves one new batch with the month's next number, proposed again when another process
// took it meanwhile. 0 when saved; 3 when no number could be taken; 5 when the save gave up
// waiting for another's lock and `ponawiaj` is false (true: it tries again); 4 on another error.
int zapiszNastepnaPartie(const sql::Database& baza, bool ponawiaj) {
    for (int proba = 0; proba < 200; ++proba) {
        wspolne::DanePartii d;
        d.nr = QString::number(wspolne::ProponowanyNrPartii(baza));
        d.powiat = Kod;
        d.tkanka = QStringLiteral("surowica");
        try {
            if (!wspolne::ZapiszPartie(baza, d, Kod, std::nullopt).odmowa) return 0;
        } catch (const Blad& b) {
            if (b.numer == nr::Zablokowany && ponawiaj) continue;  // waited too long: try again
            std::fprintf(stderr, "%d %s\n", b.numer, qPrintable(b.opis));
            return b.numer == nr::Zablokowany ? 5 : 4;
        }
    }
    return 3;
}

// A child's work: `Zapisow` new batches, each with the month's next number; a number
// another process took meanwhile is refused at the write and tried again.
int zapisujPartie(const QStringList& a) {
    const sql::Database baza = sql::Database::open(a.value(0));
    for (int i = 0; i < Zapisow; ++i)
        if (const int w = zapiszNastepnaPartie(baza, true)) return w;
    return 0;
}
TAVREL_CHILD(zapisujPartie, zapisujPartie)

// A workstation that saves `Ile` batches, waiting at most `limit` ms for another's lock;
// it announces itself (a file "<database>.<name>") just before its first save. Its exit code:
// 0 when every save went through, 5 when one was refused for the wait.
int zapiszPartieCzekajac(const QStringList& a) {
    const QString sciezka = a.value(0);
    sql::Database::setBusyTimeoutMs(a.value(1).toInt());
    const int ile = a.value(2).toInt();
    const sql::Database baza = sql::Database::open(sciezka);
    QFile znak(sciezka + u'.' + a.value(3));
    znak.open(QIODevice::WriteOnly);
    znak.close();
    for (int i = 0; i < ile; ++i)
        if (const int w = zapiszNastepnaPartie(baza, false)) return w;
    return 0;
}
TAVREL_CHILD(zapiszPartieCzekajac, zapiszPartieCzekajac)

// Another workstation in the middle of its save: it holds the database's write lock (a
// transaction that has written a row, and a batch numbered by its third argument when
// given) for `ms` milliseconds, announced by the file "<database>.trzyma" once it holds it.
int trzymajZapis(const QStringList& a) {
    const QString sciezka = a.value(0);
    const sql::Database baza = sql::Database::open(sciezka);
    baza.transaction([&] {
        baza.exec(QStringLiteral("UPDATE Partia SET Uwagi = 'x' WHERE Partia = 0"));
        // A batch of its own, saved with the held save when its number is given.
        if (!a.value(2).isEmpty())
            baza.insert(QStringLiteral("Partia"), {{QStringLiteral("Partia"), a.value(2).toInt()},
                                                   {QStringLiteral("POWIAT"), Kod},
                                                   {QStringLiteral("NazTkanka"), QStringLiteral("surowica")}});
        QFile znak(sciezka + QStringLiteral(".trzyma"));
        znak.open(QIODevice::WriteOnly);
        znak.close();
        QThread::msleep(a.value(1).toULong());
    });
    return 0;
}
TAVREL_CHILD(trzymajZapis, trzymajZapis)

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

wspolne::DanePartii partia(int nr) {
    wspolne::DanePartii d;
    d.nr = QString::number(nr);
    d.powiat = Kod;
    d.tkanka = QStringLiteral("surowica");
    return d;
}

// The day two workstations open a programme for the first time in its year and month.
const QDate PierwszyDzien(2024, 3, 15);

db::Okres okresPierwszegoOtwarcia() { return {PierwszyDzien, Kod, db::MiesiacWielkimi(PierwszyDzien.month())}; }

// The chain's database of that day: the year's bills or the serology month.
QString bazaLancucha(const QString& lancuch) {
    return places::local(lancuch == QLatin1String("rachunek") ? db::SciezkaRoku(QStringLiteral("Rachunek"), Kod, PierwszyDzien.year())
                                                              : db::SciezkaMiesiaca(QStringLiteral("Ser"), Kod, PierwszyDzien));
}

// A workstation's first opening of the day's database by its chain (`lancuch`: "rachunek",
// the bills, or "serologia", the month), then a row of its own (bill or batch number `nr`).
// What it says besides the chain's own information is on standard error; "" when it went on.
QString pierwszeOtwarcie(const QString& lancuch, int nr, msg::Recorder& pudla) {
    g().DataRobocza = PierwszyDzien;
    const db::Okres okres = okresPierwszegoOtwarcia();
    bool poszlo = false;
    sql::Database baza;
    if (lancuch == QLatin1String("rachunek")) {
        // A new bills file is made by the chain and opened by its next call.
        poszlo = db::ComRachunek(okres) && db::ComRachunek(okres);
        baza = g().BazaRachunek;
    } else {
        poszlo = db::ComTworzBazy(okres);
        baza = g().BazaProgramu;
    }
    QStringList inne;
    for (const QString& t : pudla.texts())
        if (!t.startsWith(QStringLiteral("Brak bazy danych dla powiatu")) && !t.contains(QStringLiteral("zakończone powodzeniem")))
            inne << t;
    if (!poszlo || !baza.isOpen() || !inne.isEmpty())
        return QStringLiteral("the chain stopped (%1): %2").arg(poszlo).arg(inne.join(u'|'));
    try {
        if (lancuch == QLatin1String("rachunek")) baza.insert(QStringLiteral("Rachunek"), {{"RachNr", nr}});
        else if (wspolne::ZapiszPartie(baza, partia(nr), Kod, std::nullopt).odmowa) return QStringLiteral("batch refused");
    } catch (const Blad& b) {
        return QStringLiteral("%1 %2").arg(b.numer).arg(b.opis);
    }
    return {};
}

// The other workstation (a child): its first opening of the day's database by the chain
// `a[2]` on the shared data folder (`a[0]` the program folder, `a[1]` the data drive), a row
// numbered `a[3]` of its own, then the start's removal of what killed creations left in the
// year's folder, which must find nothing to remove. 0 when all that went so.
int otworzPierwszyRaz(const QStringList& a) {
    places::setRoots(a.value(0), a.value(1));
    msg::Recorder pudla;
    const QString blad = pierwszeOtwarcie(a.value(2), a.value(3).toInt(), pudla);
    resetGlobals();  // the databases closed before the process ends
    if (!blad.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(blad));
        return 3;
    }
    const int usuniete = sql::usunPorzuconeRobocze(QFileInfo(bazaLancucha(a.value(2))).path(), 0);
    if (usuniete) {
        std::fprintf(stderr, "removed %d working files of a creation still running\n", usuniete);
        return 4;
    }
    return 0;
}
TAVREL_CHILD(otworzPierwszyRaz, otworzPierwszyRaz)

// A child process of this test program (it works in this process's server database).
QProcess* dziecko(QObject* rodzic, const QString& praca, const QStringList& argumenty) {
    auto* p = new QProcess(rodzic);
    p->setProcessChannelMode(QProcess::MergedChannels);
    p->start(test::childProgram(), test::childArguments(praca, argumenty));
    return p;
}

// A month with its batch table, at a fixture's data drive.
QString miesiacPartii(const test::Fixture& fx) {
    const QString sciezka = fx.local(R"(R:\Dane\2024\Ser1401PIW202403.mdb)");
    QDir().mkpath(QFileInfo(sciezka).path());
    const sql::Database b = sql::Database::create(sciezka);
    b.createTable({QStringLiteral("Partia"), db::KolumnyPartiaSer(Kod)});
    return sciezka;
}

// Another workstation holding the write lock of the database for `ms`, once it holds it.
QProcess* trzymajacy(QObject* rodzic, const QString& sciezka, int ms, int nrPartii = -1) {
    QProcess* p = dziecko(rodzic, QStringLiteral("trzymajZapis"),
                          {sciezka, QString::number(ms), nrPartii < 0 ? QString() : QString::number(nrPartii)});
    if (!QTest::qWaitFor([&] { return QFileInfo::exists(sciezka + QStringLiteral(".trzyma")); }, 60000)) return nullptr;
    return p;
}

// Whether the child has ended (or ends within a minute).
bool skonczony(QProcess* p) { return p->state() == QProcess::NotRunning || p->waitForFinished(60000); }

// The test's own wait for another workstation, restored afterwards.
struct UstawioneCzekanie {
    explicit UstawioneCzekanie(int ms) { sql::Database::setBusyTimeoutMs(ms); }
    ~UstawioneCzekanie() { sql::Database::setBusyTimeoutMs(0); }
};

// Whether the waiting window stood with its hourglass while `praca` ran, and went with it.
bool zOknemCzekania(const std::function<void()>& praca) {
    test::PodczasCzekania podczas(nullptr);
    podczas.start();
    const auto koniec = qScopeGuard([&] { podczas.stop(); });
    praca();
    podczas.stop();
    return podczas.oknoOd() >= 0 && podczas.zKlepsydra() && !test::OknoCzekania() && !test::Klepsydra();
}

}  // namespace

// Two workstations saving into one month at once, and a workstation killed while it makes
// a month's database.
class WspolbieznoscTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // A third workstation holds the write lock for seconds while two others save: every
    // save waits behind it and goes through, none is lost or numbered twice.
    void savesWaitBehindAnotherWorkstationsWrite() {
        test::Fixture fx;
        const QString sciezka = miesiacPartii(fx);
        constexpr int Ile = 20, Trzyma = 3000;
        QElapsedTimer zegar;
        zegar.start();
        QProcess* trzyma = trzymajacy(this, sciezka, Trzyma);
        QVERIFY(trzyma);
        QList<QProcess*> piszace;
        for (const QString& nazwa : {QStringLiteral("a"), QStringLiteral("b")})
            piszace << dziecko(this, QStringLiteral("zapiszPartieCzekajac"),
                               {sciezka, QStringLiteral("20000"), QString::number(Ile), nazwa});
        // Both are at their first save while the lock is still held.
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(sciezka + QStringLiteral(".a")) && QFileInfo::exists(sciezka + QStringLiteral(".b")),
                                 60000);
        QVERIFY2(zegar.elapsed() < Trzyma, "the writers started too late to meet the held lock");
        for (QProcess* p : piszace) {
            QVERIFY(p->waitForFinished(120000));
            QVERIFY2(p->exitCode() == 0, p->readAll().constData());
        }
        QVERIFY(skonczony(trzyma));
        QCOMPARE(trzyma->exitCode(), 0);
        QVERIFY(zegar.elapsed() >= Trzyma);
        const sql::Database b = sql::Database::open(sciezka);
        QCOMPARE(b.scalar(QStringLiteral("SELECT count(*) FROM Partia")).toInt(), 2 * Ile);
        QCOMPARE(b.scalar(QStringLiteral("SELECT count(DISTINCT Partia) FROM Partia")).toInt(), 2 * Ile);
        QCOMPARE(b.scalar(QStringLiteral("SELECT max(Partia) FROM Partia")).toInt(), 2 * Ile);
    }

    // A save waiting behind another workstation's save that takes the same number is
    // refused once that one commits, as a number taken (and nothing written twice); one of
    // another number goes through after it.
    void aSaveBehindAnotherOfTheSameNumberIsRefusedOnceItCommits_data() {
        QTest::addColumn<int>("nr");
        QTest::addColumn<bool>("odmowa");
        QTest::newRow("the number the other save takes") << 1 << true;
        QTest::newRow("another number") << 2 << false;
    }
    void aSaveBehindAnotherOfTheSameNumberIsRefusedOnceItCommits() {
        QFETCH(int, nr);
        QFETCH(bool, odmowa);
        test::Fixture fx;
        const QString sciezka = miesiacPartii(fx);
        const sql::Database baza = sql::Database::open(sciezka);
        constexpr int Trzyma = 1500;
        QElapsedTimer zegar;
        zegar.start();
        QProcess* trzyma = trzymajacy(this, sciezka, Trzyma, 1);
        QVERIFY(trzyma);
        const wspolne::WynikZapisu w = wspolne::ZapiszPartie(baza, partia(nr), Kod, std::nullopt);
        QVERIFY2(zegar.elapsed() >= Trzyma, "the save did not wait for the other workstation's");
        QCOMPARE(bool(w.odmowa), odmowa);
        if (odmowa) QCOMPARE(w.odmowa->numer, 16);
        QVERIFY(skonczony(trzyma));
        QCOMPARE(trzyma->exitCode(), 0);
        QCOMPARE(baza.scalar(QStringLiteral("SELECT count(*) FROM Partia")).toInt(), odmowa ? 1 : 2);
        QCOMPARE(baza.scalar(QStringLiteral("SELECT count(*) FROM Partia WHERE Partia = ?"), {nr}).toInt(), 1);
    }

    // Held past the limit, the save gives up after waiting the limit, the operator is told
    // the database is busy, and nothing is written.
    void aSaveHeldPastTheLimitIsRefusedAndWritesNothing() {
        test::Fixture fx;
        const QString sciezka = miesiacPartii(fx);
        const sql::Database baza = sql::Database::open(sciezka);
        UstawioneCzekanie czekanie(700);
        QProcess* trzyma = trzymajacy(this, sciezka, 4000);
        QVERIFY(trzyma);
        QElapsedTimer zegar;
        zegar.start();
        // The waiting window and its hourglass showed while it waited, and went with the wait.
        QVERIFY(zOknemCzekania([&] {
            try {
                wspolne::ZapiszPartie(baza, partia(1), Kod, std::nullopt);
                QFAIL("the save went through while another workstation held the lock");
            } catch (const Blad& b) {
                QCOMPARE(b.numer, nr::Zablokowany);
                QVERIFY2(zegar.elapsed() >= 600, qPrintable(QString::number(zegar.elapsed())));
                QVERIFY(BazaZajeta(b));
            }
        }));
        QCOMPARE(fx.messages.titles(), QStringList{"BAZA ZAJĘTA"});
        QTest::qWait(0);  // the clerk's next step: the act given up sends nothing more
        QVERIFY(skonczony(trzyma));
        QCOMPARE(baza.scalar(QStringLiteral("SELECT count(*) FROM Partia")).toInt(), 0);
    }

    // A read this workstation left in the middle of its rows keeps the file's shared lock;
    // carried into the save it made the write lock refused at once instead of awaited
    // (and the other workstation's commit waited for it meanwhile, so both gave up
    // together). The save finishes such a read first and waits as any save does.
    void aReadLeftOpenDoesNotTurnTheWaitIntoARefusal() {
        if (test::naSerwerze()) QSKIP("a read holds no lock on the server");
        test::Fixture fx;
        const QString sciezka = miesiacPartii(fx);
        const sql::Database baza = sql::Database::open(sciezka);
        for (int nr = 1; nr <= 3; ++nr) QVERIFY(!wspolne::ZapiszPartie(baza, partia(nr), Kod, std::nullopt).odmowa);
        QSqlQuery czytany(baza.qt());
        czytany.setForwardOnly(true);
        QVERIFY(czytany.exec(QStringLiteral("SELECT Partia FROM Partia")));
        QVERIFY(czytany.next());
        UstawioneCzekanie czekanie(20000);
        QProcess* trzyma = trzymajacy(this, sciezka, 1500);
        QVERIFY(trzyma);
        QVERIFY(zOknemCzekania([&] {
            try {
                QVERIFY(!wspolne::ZapiszPartie(baza, partia(4), Kod, std::nullopt).odmowa);
            } catch (const Blad& b) {
                QFAIL(qPrintable(QStringLiteral("%1 %2").arg(b.numer).arg(b.opis)));
            }
        }));
        QVERIFY(skonczony(trzyma));
        QCOMPARE(baza.scalar(QStringLiteral("SELECT count(*) FROM Partia")).toInt(), 4);
    }

    void aKillDuringCreationLeavesNoDatabase() {
        test::Fixture fx;
        const QString win = QStringLiteral(R"(R:\Dane\2024\Ser1401PIW202403.mdb)");
        const QString sciezka = fx.local(win);
        QDir().mkpath(QFileInfo(sciezka).path());
        QProcess* p = dziecko(this, QStringLiteral("tworzIZatrzymaj"), {sciezka});
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(sciezka + QStringLiteral(".znak")), 60000);
        // The working files of a creation, made to look old.
        const QString folder = QFileInfo(sciezka).path();
        const auto robocze = [&] {
            const QStringList r = QDir(folder).entryList({QStringLiteral(".Ser1401PIW202403.mdb.*")}, QDir::Files | QDir::Hidden);
            for (const QString& n : r) {
                QFile f(folder + u'/' + n);
                if (f.open(QIODevice::ReadWrite))
                    f.setFileTime(QDateTime::currentDateTime().addSecs(-600), QFileDevice::FileModificationTime);
            }
            return r;
        };
        const bool plikiLokalne = !test::naSerwerze();
        if (plikiLokalne) {
            QCOMPARE(robocze().size(), 2);  // the file and its journal
            // Still being made (its maker holds it): left alone.
            QCOMPARE(sql::usunPorzuconeRobocze(folder), 0);
        }
        p->kill();
        QVERIFY(p->waitForFinished(10000));
        if (plikiLokalne) {
            QCOMPARE(robocze().size(), 2);
            QCOMPARE(sql::usunPorzuconeRobocze(folder), 2);
            QCOMPARE(robocze().size(), 0);
        }
        QVERIFY(!db::PlikIstnieje(win));
        // The next start makes the month whole.
        QVERIFY(db::ComTworzBazy({QDate(2024, 3, 15), Kod, QStringLiteral("MARZEC")}));
        QCOMPARE(db::OtworzBaze(win).tables().size(), 12);
    }

    // Two workstations opening a programme for the first time in its year or month at the
    // same moment. The other makes the database while this one's creation is held just
    // before it gives the database its name (the file closed, which the other's start
    // removes when nobody holds it), while this one's clerk reads the chain's "Brak bazy
    // danych …" box, or, on the server, while this one's creation is being committed (the
    // other waiting for it). Both go on without a refusal, one database holds the rows of
    // both, nothing either made is removed and no working file or schema is left.
    void twoFirstOpeningsAtOnceBothGoOn_data() {
        QTest::addColumn<QString>("lancuch");
        QTest::addColumn<QString>("kiedy");
        QTest::newRow("bills, the other's made before this one's is named") << "rachunek" << "nazwanie";
        QTest::newRow("bills, the other waits for this one's commit") << "rachunek" << "zatwierdzenie";
        QTest::newRow("serology month, the other's made while the box is read") << "serologia" << "pudlo";
    }
    void twoFirstOpeningsAtOnceBothGoOn() {
        QFETCH(QString, lancuch);
        QFETCH(QString, kiedy);
        if (kiedy == "zatwierdzenie" && !test::naSerwerze()) QSKIP("only on the server one creation waits for another's");
        test::Fixture fx;
        const QString sciezka = bazaLancucha(lancuch);
        QProcess* inny = nullptr;
        // The other workstation, started once, at the moment the row names.
        const auto drugie = [&] {
            if (inny) return false;
            inny = dziecko(this, QStringLiteral("otworzPierwszyRaz"), {fx.program(), fx.data(), lancuch, QStringLiteral("2")});
            return true;
        };
        const auto bezPunktow = qScopeGuard([] {
            sql::ustawPunktTworzenia({});
            sql::ustawPunktyZatwierdzenia({}, {});
        });
        if (kiedy == "nazwanie")
            sql::ustawPunktTworzenia([&](const QString& p) {
                if (p == sciezka && drugie()) inny->waitForFinished(60000);
            });
        if (kiedy == "pudlo")
            fx.messages.onBox = [&](const msg::Box& b) -> std::optional<msg::Answer> {
                if (b.text.startsWith(QStringLiteral("Brak bazy danych dla powiatu")) && drugie()) inny->waitForFinished(60000);
                return std::nullopt;
            };
        if (kiedy == "zatwierdzenie")
            sql::ustawPunktyZatwierdzenia(
                [&](const sql::Database& b) {
                    if (!drugie()) return;
                    // Held until the other waits for this one's hold on the database's name.
                    const QString czeka = QStringLiteral(
                        "SELECT count(*) FROM pg_locks WHERE locktype = 'advisory' AND NOT granted AND "
                        "database = (SELECT oid FROM pg_database WHERE datname = current_database())");
                    QElapsedTimer t;
                    t.start();
                    while (inny->state() != QProcess::NotRunning && t.elapsed() < 60000 && b.scalar(czeka).toInt() == 0)
                        QThread::msleep(10);
                },
                {});
        const QString blad = pierwszeOtwarcie(lancuch, 1, fx.messages);
        QVERIFY2(inny, "the other workstation never started");
        QVERIFY2(blad.isEmpty(), qPrintable(blad));
        QVERIFY(skonczony(inny));
        QVERIFY2(inny->exitCode() == 0, inny->readAll().constData());
        const sql::Database b = sql::Database::open(sciezka);
        const bool rachunki = lancuch == "rachunek";
        QCOMPARE(b.scalar(rachunki ? QStringLiteral("SELECT count(*) FROM Rachunek WHERE RachNr IN (1, 2)")
                                   : QStringLiteral("SELECT count(*) FROM Partia WHERE Partia IN (1, 2)"))
                     .toInt(),
                 2);
        if (test::naSerwerze())
            QCOMPARE(b.scalar(QStringLiteral("SELECT count(*) FROM pg_namespace WHERE nspname LIKE '.%'")).toInt(), 0);
        else
            QCOMPARE(QDir(QFileInfo(sciezka).path()).entryList(QDir::Files | QDir::Hidden),
                     QStringList{QFileInfo(sciezka).fileName()});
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
