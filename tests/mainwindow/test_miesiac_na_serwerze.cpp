// A workstation whose server goes mute, or whose server processes are stopped, as the main
// window makes a new month (the working date moved on: the tuberculosis month, then the
// serology month; or the serology month made by its programme's opening): at each step one
// box says what happened, naming the server and never a path on this machine, no chain of
// the month goes on after the server cut it, and once the server answers the next opening
// makes the month whole, every database of it, before its window opens; the tuberculosis
// month made before the serology one is cut, the box says that it stands and the rest is to
// come. And the sessions' pulse due while the server is mute or its processes stopped, no act
// of the clerk's under way: no waiting window, no box, the windows' timers going on. The
// month's making is looked at on the tests' short bounds (support/krotkie_granice.h): the
// program's figures have their own tests.
#include "db/maszyneria.h"
#include "mainwindow/sesje.h"
#include "platform/sql/czekanie_na_serwer.h"
#include "platform/sql/gdy_serwer_odpowie.h"
#include "support/krotkie_granice.h"
#include "support/stanowisko_serwera.h"
#include "support/testmain.h"
#include "support/zegar_z_watku.h"
#include "test_amain_pomoc.h"

#include <QApplication>
#include <QFileInfo>
#include <QPushButton>
#include <QScopeGuard>
#include <QThreadPool>
#include <QTimer>
#include <optional>

using namespace tavrel;
using namespace tavrel::test;

namespace {

// When the server is cut off from the workstation during the month's making: mute as a
// box shows (its OK the next step), mute as a database's commit goes (its answer never
// comes), or the workstation's server processes stopped as a box shows (waited out to the
// bound, or "Przerwij" pressed as the waiting window offers it).
enum class Odciecie { NiemyPrzyKomunikacie, NiemyPrzyZatwierdzeniu, ZatrzymanyPrzyKomunikacie, ZatrzymanyPrzerwany };

// The waiting window while it shows.
QWidget* oknoCzekania() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("OknoLaczenia") && w->isVisible()) return w;
    return nullptr;
}

// Its "Przerwij" pressed once it is offered.
void nacisnijPrzerwij() {
    if (QWidget* o = oknoCzekania())
        if (auto* b = o->findChild<QPushButton*>(QStringLiteral("ComPrzerwij")); b && b->isVisible() && b->isEnabled())
            QTest::mouseClick(b, Qt::LeftButton);
}

}  // namespace

Q_DECLARE_METATYPE(Odciecie)

class TworzenieMiesiacaNaSerwerzeTest : public QObject, StanowiskoWlasnegoSerwera {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { start(); }
    void init() { nowyPrzypadek(); }
    void cleanup() {
        sql::ustawPunktyZatwierdzenia({}, {});
        sprzataj();
    }

    void aMonthCutMidwayIsMadeWholeAtTheNextOpening_data() {
        QTest::addColumn<bool>("zData");    // made as the working date moves on (else by the serology opening)
        QTest::addColumn<Odciecie>("jak");
        QTest::addColumn<QString>("gdzie");  // the box's text, or the commit's database file, it happens at
        QTest::addColumn<QString>("przyczyna");  // what the box says happened
        QTest::addColumn<bool>("grStoi");        // the tuberculosis month known made before the cut
        const QString utracono = QStringLiteral("Utracono połączenie z serwerem bazy danych (127.0.0.1:%1, baza biuro).");
        QTest::newRow("the tuberculosis month announced, the server mute at its OK")
            << true << Odciecie::NiemyPrzyKomunikacie << "Brak bazy danych w module gruźlicy" << utracono << false;
        QTest::newRow("the tuberculosis month's commit unanswered")
            << true << Odciecie::NiemyPrzyZatwierdzeniu << "G1426" << utracono << false;
        QTest::newRow("the tuberculosis month made, its box standing")
            << true << Odciecie::NiemyPrzyKomunikacie << "Tworzenie nowej bazy danych w module gruźlicy" << utracono << true;
        QTest::newRow("the serology month's commit unanswered") << true << Odciecie::NiemyPrzyZatwierdzeniu << "Ser1426" << utracono << true;
        QTest::newRow("the tuberculosis month announced, the server processes stopped at its OK")
            << true << Odciecie::ZatrzymanyPrzyKomunikacie << "Brak bazy danych w module gruźlicy"
            << QStringLiteral("Serwer bazy danych (127.0.0.1:%1, baza biuro) <granica>, więc zostało przerwane.") << false;
        QTest::newRow("the tuberculosis month announced, the server processes stopped at its OK, Przerwij pressed")
            << true << Odciecie::ZatrzymanyPrzerwany << "Brak bazy danych w module gruźlicy"
            << QStringLiteral("Przerwano polecenie wysłane do serwera bazy danych (127.0.0.1:%1, baza biuro).") << false;
        QTest::newRow("the serology opening's month announced, the server mute at its OK")
            << false << Odciecie::NiemyPrzyKomunikacie << "Brak bazy danych dla powiatu" << utracono << false;
    }
    void aMonthCutMidwayIsMadeWholeAtTheNextOpening() {
        QFETCH(bool, zData);
        QFETCH(Odciecie, jak);
        QFETCH(QString, gdzie);
        QFETCH(QString, przyczyna);
        QFETCH(bool, grStoi);
        sql::Database::setBusyTimeoutMs(2000);
        // (the statement's bound in force, in the clerk's words)
        przyczyna = przyczyna.arg(serwer_->port()).replace(QLatin1String("<granica>"), slowaGranicyPolecenia());
        naSerwer();
        GlowneZPodatnikiem m({{"KodPIW1", "1426"}, {"MailLab", "lab@piw.pl"}});
        m.w->UstawMaile(QStringLiteral("dad@piw.pl"), QStringLiteral("lab@piw.pl"));
        auto& komunikaty = m.p.fx.messages;
        const QString gr = QStringLiteral("g1426piw202612"), ser = QStringLiteral("ser1426piw202612");
        Okna okna({QStringLiteral("FormPartia")});
        // the serology opening's own month: the working date moved on with no district yet
        if (!zData) {
            m.w->UstawKodPowiatu(QString());
            m.w->UstawDateRobocza(QDate(2026, 12, 3));
            m.w->UstawKodPowiatu(QStringLiteral("1426"));
        }
        komunikaty.clear();
        // the clerk's act comes from the event loop (the acts before it have ended)
        QTest::qWait(0);

        std::optional<Zatrzymane> zatrzymane;
        bool odciete = false;
        const auto odetnij = [&] {
            if (std::exchange(odciete, true)) return;
            if (jak == Odciecie::ZatrzymanyPrzyKomunikacie || jak == Odciecie::ZatrzymanyPrzerwany)
                zatrzymane.emplace(procesyStanowiska());
            else QVERIFY(serwer_->wstrzymaj());
        };
        if (jak == Odciecie::NiemyPrzyZatwierdzeniu)
            sql::ustawPunktyZatwierdzenia(
                [&](const sql::Database& d) {
                    if (QFileInfo(d.path()).fileName().startsWith(gdzie, Qt::CaseInsensitive)) odetnij();
                },
                {});
        else
            komunikaty.onBox = [&](const msg::Box& b) -> std::optional<msg::Answer> {
                if (b.text.startsWith(gdzie)) odetnij();
                return std::nullopt;
            };
        ZegarZWatku przerwij(100, [] { nacisnijPrzerwij(); });
        if (jak == Odciecie::ZatrzymanyPrzerwany) przerwij.start();
        if (zData) m.w->UstawDateRobocza(QDate(2026, 12, 3));
        else m.w->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
        przerwij.stop();
        // what the act's end shows has come
        QTest::qWait(100);
        sql::ustawPunktyZatwierdzenia({}, {});
        komunikaty.onBox = {};
        serwer_->wznow();
        if (zatrzymane) zatrzymane->wznow();
        QVERIFY(odciete);
        QTRY_VERIFY_WITH_TIMEOUT(nicNieTrwa(), 15000);

        // One box of the cut, naming the server, after the boxes of the steps before it; no
        // box names a path on this machine, each naming the month (a chain's notice, the cut's
        // database) names it as the main window does, in words.
        const QStringList teksty = komunikaty.texts();
        QStringList utraty;
        for (const auto& e : komunikaty.entries)
            if (e.title() == TytulBrakuPolaczenia) utraty << e.text();
        QVERIFY2(utraty.size() == 1 && komunikaty.titles().last() == TytulBrakuPolaczenia, qPrintable(teksty.join(QStringLiteral("\n"))));
        QVERIFY2(utraty[0].startsWith(przyczyna), qPrintable(utraty[0] + QStringLiteral("\n") + przyczyna));
        // The tuberculosis month made before the cut stands, and the box says so; cut before it
        // was made (or its commit unanswered), the box says nothing of it.
        const QString stoi = przyczyna + QStringLiteral(" Utworzono bazę danych w module gruźlicy dla powiatu: 1426, na m-c "
                                                        "GRUDZIEŃ. ");
        QVERIFY2(utraty[0].startsWith(stoi) == grStoi, qPrintable(utraty[0]));
        const QString folder = QFileInfo(m.p.fx.local(QStringLiteral("R:\\Dane"))).absoluteFilePath();
        for (const QString& t : teksty) {
            QVERIFY2(!t.contains(folder) && !t.contains(QLatin1String(".mdb")), qPrintable(t));
            if (t.contains(QLatin1String("na m-c "))) QVERIFY2(t.contains(QStringLiteral("na m-c GRUDZIEŃ")), qPrintable(t));
            if (t.contains(QStringLiteral("miesiąc "))) QVERIFY2(t.contains(QStringLiteral("miesiąc GRUDZIEŃ 2026")), qPrintable(t));
        }
        QVERIFY(okna.otwarte.isEmpty());
        if (zData) QVERIFY2(tabeleSchematu(ser) <= 0 || tabeleSchematu(gr) == 6, "the serology month made, the tuberculosis one not");

        // Once the server answers (asked again a second after it was found mute), the next
        // opening makes the month whole, announcing what it makes, then opens the window.
        QTest::qWait(1100);
        komunikaty.clear();
        m.w->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
        for (const auto& e : komunikaty.entries)
            QVERIFY2(e.title() == QLatin1String("INFORMACJA"), qPrintable(e.title() + u' ' + e.text()));
        QCOMPARE(okna.nazwy(), QStringList{QStringLiteral("FormPartia")});
        QCOMPARE(tabeleSchematu(ser), 12);
        if (zData) QCOMPARE(tabeleSchematu(gr), 6);
        QCOMPARE(Plik(g().BazaProgramu), QStringLiteral("Ser1426PIW202612.mdb"));
        // and whole, the month is not made again
        komunikaty.clear();
        m.w->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
        QVERIFY2(komunikaty.entries.isEmpty(), qPrintable(komunikaty.texts().join(QStringLiteral("\n"))));
        QCOMPARE(okna.otwarte.size(), 2);
    }
};
TAVREL_TEST(TworzenieMiesiacaNaSerwerzeTest)

class PulsSesjiNaSerwerzeTest : public QObject, StanowiskoWlasnegoSerwera {
    Q_OBJECT

    QString puls() {
        QString w;
        serwer_->sql(QStringLiteral("SELECT Puls FROM pracuja.sesje"), &w, QStringLiteral("biuro"));
        return w.trimmed();
    }

private Q_SLOTS:
    void initTestCase() { start(); }
    void init() { wyczyscSchematy(); }
    void cleanup() { sprzataj(); }

    // The pulse due every 300 ms for three seconds, the server mute or the workstation's
    // processes stopped (the pulse's own link among them: it pulsed once before): no waiting
    // window and no box, the windows' own 50 ms timer turning all through; once the server
    // goes on, the pulse ends and the heartbeat is renewed.
    void thePulseWaitsNowhereTheClerkSees_data() {
        QTest::addColumn<bool>("niemy");
        QTest::newRow("the server mute") << true;
        QTest::newRow("the workstation's server processes stopped") << false;
    }
    void thePulseWaitsNowhereTheClerkSees() {
        QFETCH(bool, niemy);
        sql::Database::setBusyTimeoutMs(2000);
        naSerwer();
        GlowneZPodatnikiem m({{"KodPIW1", "1426"}});
        glowne::RozpocznijSesje();
        QVERIFY(glowne::SesjaRozpoczeta());
        // one pulse first, its link left to the pool
        QVERIFY(glowne::PulsSesji());
        QTRY_VERIFY(!glowne::PulsSesjiTrwa());
        const QString przed = puls();
        QVERIFY(!przed.isEmpty());
        QTest::qWait(1100);  // the heartbeat is kept to the second
        auto* zegar = m.w->findChild<QTimer*>(QStringLiteral("PulsSesji"));
        QVERIFY(zegar);
        zegar->setInterval(300);
        m.p.fx.messages.clear();

        std::optional<Zatrzymane> zatrzymane;
        if (niemy) QVERIFY(serwer_->wstrzymaj());
        else zatrzymane.emplace(procesyStanowiska());
        zegar->start();
        int tykniecia = 0;
        bool okno = false, trwal = false;
        QTimer tik;
        tik.setInterval(50);
        connect(&tik, &QTimer::timeout, this, [&] {
            ++tykniecia;
            okno = okno || oknoCzekania();
            trwal = trwal || glowne::PulsSesjiTrwa();
        });
        tik.start();
        QTest::qWait(3000);
        tik.stop();
        zegar->stop();
        serwer_->wznow();
        if (zatrzymane) zatrzymane->wznow();
        qInfo("%d turns of the windows' timer in 3 s", tykniecia);
        QVERIFY(trwal);
        QVERIFY(!okno);
        QVERIFY2(tykniecia >= 40, qPrintable(QString::number(tykniecia)));
        QVERIFY2(m.p.fx.messages.entries.isEmpty(), qPrintable(m.p.fx.messages.texts().join(QStringLiteral("\n"))));
        // the pulse under way ends once the server goes on (a mute server's link cut unseen
        // meanwhile), and the next renews the heartbeat
        QTRY_VERIFY_WITH_TIMEOUT(!glowne::PulsSesjiTrwa(), 20000);
        QTest::qWait(1100);
        QVERIFY(glowne::PulsSesji());
        QTRY_VERIFY_WITH_TIMEOUT(!glowne::PulsSesjiTrwa(), 20000);
        QVERIFY2(puls() > przed, qPrintable(puls() + QStringLiteral(" / ") + przed));
        QVERIFY(m.p.fx.messages.entries.isEmpty());
        glowne::ZakonczSesje();
    }

    // The pulse due while two windows wait for their databases to answer again (after a
    // commit whose reply was lost), on a machine of two cores: those tries never hold the
    // pulse's thread, which renews the heartbeat at once.
    void thePulseIsOnTimeWhileTwoDatabasesAreWaitedFor() {
        naSerwer();
        GlowneZPodatnikiem m({{"KodPIW1", "1426"}});
        glowne::RozpocznijSesje();
        QVERIFY(glowne::SesjaRozpoczeta());
        const QString przed = puls();
        QVERIFY(!przed.isEmpty());
        QThreadPool* const pula = QThreadPool::globalInstance();
        const int watki = pula->maxThreadCount();
        const auto przywroc = qScopeGuard([&] { pula->setMaxThreadCount(watki); });
        pula->setMaxThreadCount(2);
        // (databases that do not answer: tried again and again while their windows stand)
        QObject okna;
        bool odpowiedziala = false;
        for (const char* plik : {"Ser1426PIW209901.mdb", "Gr1426PIW209901.mdb"})
            sql::gdySerwerOdpowie(&okna, m.p.fx.local(QStringLiteral("R:\\Dane\\") + QLatin1String(plik)),
                                  [&] { odpowiedziala = true; });
        QTest::qWait(1100);  // the tries under way, the heartbeat kept to the second
        QElapsedTimer czas;
        czas.start();
        QVERIFY(glowne::PulsSesji());
        QTRY_VERIFY_WITH_TIMEOUT(!glowne::PulsSesjiTrwa(), 5000);
        qInfo("the pulse took %lld ms", czas.elapsed());
        QVERIFY2(czas.elapsed() < 2000, qPrintable(QString::number(czas.elapsed())));
        QVERIFY2(puls() > przed, qPrintable(puls() + QStringLiteral(" / ") + przed));
        QVERIFY(!odpowiedziala);
        glowne::ZakonczSesje();
    }
};
TAVREL_TEST(PulsSesjiNaSerwerzeTest)

#include "test_miesiac_na_serwerze.moc"
