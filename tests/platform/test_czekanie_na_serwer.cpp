// The trial link made while the clerk sees the wait for the server: the client library
// reads its description back as the server's settings stand, blanks, quotes and
// backslashes in the values and the connect options included, as the real connection
// (Qt's driver) gets them. A long call to the server keeps the windows drawn and holds the
// program's timers until it ends, shows the waiting window after half a second, drops what
// is typed meanwhile, tells no other window of the focus the waiting window takes, runs
// what was posted to run after the act, or outside a wait (a frame's first focus), only once
// the wait has ended, and is cut when the server stays silent and answers no new link, or
// leaves that question unanswered past its bound (the silence the tests' short one:
// support/krotkie_granice.h). A modal window of an act (a question, a file dialog, a message
// box) does not end it.
#include "platform/desktop/klawisze/fokus_odlozony.h"
#include "platform/desktop/okna/messages.h"
#include "platform/errors.h"
#include "platform/sql/akt.h"
#include "platform/sql/czekanie_na_serwer.h"
#include "platform/sql/lacze_serwera.h"
#include "platform/sql/opis_polaczenia.h"
#include "platform/sql/slowa_czekania.h"
#include "support/krotkie_granice.h"
#include "support/testmain.h"
#include "support/zegar_z_watku.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QThread>
#include <QVBoxLayout>
#include <QTest>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <libpq-fe.h>
#include <memory>
#include <optional>
#include <thread>
#include <utility>

using namespace tavrel;
using namespace tavrel::sql;

Q_DECLARE_METATYPE(tavrel::sql::Oczekiwanie)

class CzekanieNaSerwerTest : public QObject {
    Q_OBJECT
    // (two seconds: keys are typed a second into a wait)
    std::optional<test::KrotkieGranice> granice;

private Q_SLOTS:
    void initTestCase() { granice.emplace(QStringLiteral("milczenie=2000")); }
    void cleanupTestCase() { granice.reset(); }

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
        // the link names itself, as the connections and the questions' links do
        oczekiwane.insert("application_name", nazwaLaczy());
        QCOMPARE(wartosci, oczekiwane);
        PQconninfoOption* const pytanie = PQconninfoParse(opisPytania(s, opcje).constData(), &blad);
        QVERIFY2(pytanie, blad);
        QString nazwaPytania;
        for (PQconninfoOption* o = pytanie; o->keyword; ++o)
            if (o->val && qstrcmp(o->keyword, "application_name") == 0) nazwaPytania = QString::fromLocal8Bit(o->val);
        PQconninfoFree(pytanie);
        QCOMPARE(nazwaPytania, nazwaLaczy());
    }

    void theWindowNamesTheServer() {
        Serwer s;
        s.host = QStringLiteral("serwer.piw.local");
        s.port = 5432;
        s.baza = QStringLiteral("tavrel");
        QCOMPARE(tekstLaczenia(s), QStringLiteral("Łączenie z serwerem bazy danych serwer.piw.local, port 5432, baza tavrel …"));
        s.host.clear();
        QCOMPARE(tekstLaczenia(s), QStringLiteral("Łączenie z serwerem bazy danych localhost, port 5432, baza tavrel …"));
        QCOMPARE(tekstOczekiwania(s), QStringLiteral("Oczekiwanie na serwer bazy danych localhost, port 5432, baza tavrel …"));
    }

    // A call of `trwa` ms (a server that answers `zyje` when asked, the call ending at once
    // when cut) with a line box focused, keys typed into it a second into the wait, and a
    // timer of the program due 200 ms into it: it fires once the wait has ended, and the box
    // never hears of the focus leaving it.
    void aLongCallKeepsTheWindowsDrawnAndDropsInput_data() {
        QTest::addColumn<int>("trwa");
        QTest::addColumn<bool>("zyje");
        QTest::addColumn<bool>("odpowiedzial");
        QTest::addColumn<int>("najwyzejMs");
        QTest::addColumn<Oczekiwanie>("co");
        QTest::addColumn<QString>("czego");
        QTest::newRow("a commit of a second and a half")
            << 1500 << true << true << 2500 << Oczekiwanie::Zatwierdzenie << "Serwer zapisuje zmiany.";
        QTest::newRow("a mute server: cut after its silence")
            << 60000 << false << false << granicaMilczeniaMs() + 1500 << Oczekiwanie::Polecenie << "Serwer wykonuje polecenie.";
        QTest::newRow("a server that answers: waited for")
            << granicaMilczeniaMs() + 1500 << true << true << granicaMilczeniaMs() + 2500 << Oczekiwanie::Polecenie
            << "Serwer odpowiada, a polecenie wciąż trwa (być może czeka na dane zajęte przez inne stanowisko).";
        QTest::newRow("another workstation's lock")
            << 1500 << true << true << 2500 << Oczekiwanie::Blokada
            << "Baza danych jest zajęta przez inne stanowisko: zapis czeka, aż tamto stanowisko skończy swój zapis.";
    }
    void aLongCallKeepsTheWindowsDrawnAndDropsInput() {
        QFETCH(int, trwa);
        QFETCH(bool, zyje);
        QFETCH(bool, odpowiedzial);
        QFETCH(int, najwyzejMs);
        QFETCH(Oczekiwanie, co);
        QFETCH(QString, czego);
        Serwer s;
        s.host = QStringLiteral("serwer.piw.local");
        s.port = 5432;
        s.baza = QStringLiteral("tavrel");
        QLineEdit pole;
        pole.show();
        pole.activateWindow();
        pole.setFocus();
        QElapsedTimer czas;
        qint64 poprzednie = 0, przerwa = 0, okno = -1, zegarProgramu = -1;
        QString napis, ostatnie;
        bool wpisane = false;
        int wyjscia = 0;
        QObject::connect(&pole, &QLineEdit::editingFinished, &pole, [&] { ++wyjscia; });
        QTimer::singleShot(200, &pole, [&] { zegarProgramu = czas.elapsed(); });
        test::ZegarZWatku zegar(50, [&] {
            przerwa = std::max(przerwa, czas.elapsed() - poprzednie);
            poprzednie = czas.elapsed();
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->objectName() == QLatin1String("OknoLaczenia") && w->isVisible()) {
                    if (okno < 0) okno = czas.elapsed();
                    napis = w->findChild<QLabel*>(QStringLiteral("LabelLaczenie"))->text();
                    ostatnie = w->findChild<QLabel*>(QStringLiteral("LabelCzekanie"))->text();
                }
            if (!wpisane && czas.elapsed() >= 1000) {
                wpisane = true;
                QTest::keyClicks(&pole, QStringLiteral("abc"));
            }
        });
        std::atomic<bool> uciete{false};
        czas.start();
        zegar.start();
        const bool wynik = czekajNaSerwer(
            s, co,
            [&] {
                QElapsedTimer t;
                t.start();
                while (t.elapsed() < trwa && !uciete) std::this_thread::sleep_for(std::chrono::milliseconds(5));
            },
            [zyje] { return zyje; }, [&] { uciete = true; });
        const qint64 razem = czas.elapsed();
        zegar.stop();
        QCOMPARE(zegarProgramu, qint64(-1));
        QTRY_VERIFY(zegarProgramu >= razem);
        QCOMPARE(wyjscia, 0);
        QCOMPARE(wynik, odpowiedzial);
        QVERIFY2(razem < najwyzejMs, qPrintable(QString::number(razem)));
        if (!odpowiedzial) QVERIFY2(razem >= granicaMilczeniaMs(), qPrintable(QString::number(razem)));
        QVERIFY2(przerwa < 200, qPrintable(QString::number(przerwa)));
        QVERIFY2(okno >= progOknaLaczeniaMs() && okno < progOknaLaczeniaMs() + 200, qPrintable(QString::number(okno)));
        QCOMPARE(napis, tekstOczekiwania(s));
        QCOMPARE(ostatnie, czego);
        // What was typed during the wait never reached the box; typing afterwards does.
        QCOMPARE(pole.text(), QString());
        QVERIFY(!QApplication::overrideCursor());
        QTest::keyClicks(&pole, QStringLiteral("d"));
        QCOMPARE(pole.text(), QStringLiteral("d"));
    }

    // A timer's call due during a wait (the sessions' heartbeat) waits for the wait's end: the
    // windows go on being drawn, one waiting window stands, and the timer's call is made
    // after the first has ended, never inside its wait.
    void aTimerDueDuringAWaitMakesItsCallAfterIt() {
        Serwer s;
        s.host = QStringLiteral("serwer.piw.local");
        QElapsedTimer czas;
        qint64 poprzednie = 0, przerwa = 0, wewnetrzneOd = -1;
        int najwiecejOkien = 0;
        bool wewnetrzne = false;
        test::ZegarZWatku zegar(50, [&] {
            przerwa = std::max(przerwa, czas.elapsed() - poprzednie);
            poprzednie = czas.elapsed();
            int okna = 0;
            for (QWidget* w : QApplication::topLevelWidgets())
                okna += w->objectName() == QLatin1String("OknoLaczenia") && w->isVisible();
            najwiecejOkien = std::max(najwiecejOkien, okna);
        });
        QTimer::singleShot(700, [&] {
            wewnetrzneOd = czas.elapsed();
            wewnetrzne = czekajNaSerwer(s, Oczekiwanie::Polecenie, [] { std::this_thread::sleep_for(std::chrono::milliseconds(600)); });
        });
        czas.start();
        zegar.start();
        QVERIFY(czekajNaSerwer(s, Oczekiwanie::Polecenie, [] { std::this_thread::sleep_for(std::chrono::milliseconds(1500)); }));
        const qint64 pierwsze = czas.elapsed();
        QVERIFY(!wewnetrzne);
        QTRY_VERIFY(wewnetrzne);
        zegar.stop();
        QVERIFY2(wewnetrzneOd >= pierwsze, qPrintable(QStringLiteral("%1 < %2").arg(wewnetrzneOd).arg(pierwsze)));
        QCOMPARE(najwiecejOkien, 1);
        QVERIFY2(przerwa < 200, qPrintable(QString::number(przerwa)));
        QVERIFY(!QApplication::overrideCursor());
    }

    // A call that code posted before a wait makes inside it (a queued call the wait's loop
    // takes) shows no second waiting window over the first, and both calls end.
    void aCallMadeInsideAWaitShowsNoSecondWindow() {
        Serwer s;
        s.host = QStringLiteral("serwer.piw.local");
        int najwiecejOkien = 0;
        bool wewnetrzne = false, wyslane = false;
        test::ZegarZWatku zegar(50, [&] {
            int okna = 0;
            for (QWidget* w : QApplication::topLevelWidgets())
                okna += w->objectName() == QLatin1String("OknoLaczenia") && w->isVisible();
            najwiecejOkien = std::max(najwiecejOkien, okna);
        });
        test::ZegarZWatku wewnatrz(700, [&] {
            if (std::exchange(wyslane, true)) return;
            wewnetrzne = czekajNaSerwer(s, Oczekiwanie::Polecenie, [] { std::this_thread::sleep_for(std::chrono::milliseconds(900)); });
        });
        zegar.start();
        wewnatrz.start();
        QVERIFY(czekajNaSerwer(s, Oczekiwanie::Polecenie, [] { std::this_thread::sleep_for(std::chrono::milliseconds(1500)); }));
        wewnatrz.stop();
        zegar.stop();
        QVERIFY(wewnetrzne);
        QCOMPARE(najwiecejOkien, 1);
        QVERIFY(!QApplication::overrideCursor());
    }

    // Work posted to run after the act (a window's question once it stands) before a wait
    // of the same act: a zero-delay post would run inside the wait's loop; it runs once the
    // wait has ended, once, and not at all when its window has gone.
    void workPostedAfterTheActRunsAfterTheWaitThatFollows() {
        Serwer s;
        s.host = QStringLiteral("serwer.piw.local");
        QElapsedTimer czas;
        qint64 uruchomione = -1;
        int razy = 0;
        QObject okno;
        poAkcie(&okno, [&] {
            uruchomione = czas.elapsed();
            ++razy;
        });
        bool poZamknieciu = false;
        {
            auto* znika = new QObject;
            poAkcie(znika, [&] { poZamknieciu = true; });
            delete znika;
        }
        czas.start();
        QVERIFY(czekajNaSerwer(s, Oczekiwanie::Polecenie, [] { std::this_thread::sleep_for(std::chrono::milliseconds(1200)); }));
        const qint64 koniec = czas.elapsed();
        QCOMPARE(uruchomione, qint64(-1));
        QTRY_COMPARE(razy, 1);
        QVERIFY2(uruchomione >= koniec, qPrintable(QStringLiteral("%1 < %2").arg(uruchomione).arg(koniec)));
        QTest::qWait(50);
        QCOMPARE(razy, 1);
        QVERIFY(!poZamknieciu);
    }

    // Work another thread posts to run outside a wait (the end of the tries of a database that
    // did not answer, gdy_serwer_odpowie.h) on an object of the thread of the windows, posted
    // while a wait stands there: it runs once the wait is over, never inside it; to an object of
    // another thread it is a plain post, which runs there during the wait.
    void workPostedFromAnotherThreadRunsAfterTheWait() {
        Serwer s;
        s.host = QStringLiteral("serwer.piw.local");
        QObject okien;
        QObject watkowy;
        QThread inny;
        watkowy.moveToThread(&inny);
        inny.start();
        const auto koniec = qScopeGuard([&] {
            inny.quit();
            inny.wait();
            watkowy.moveToThread(QThread::currentThread());
        });
        std::atomic<bool> wCzekaniu{true}, doInnego{false};
        int wCzekaniuRazy = 0;
        bool zrobione = false;
        czekajNaSerwer(s, Oczekiwanie::Polecenie, [&] {
            std::thread t([&] {
                pozaCzekaniem(&okien, [&] {
                    zrobione = true;
                    wCzekaniuRazy += wCzekaniu.load();
                });
                pozaCzekaniem(&watkowy, [&] { doInnego = wCzekaniu.load(); });
            });
            t.join();
            // past the wait's first moment: its loop turns the events
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
        });
        wCzekaniu = false;
        QTRY_VERIFY(zrobione);
        QCOMPARE(wCzekaniuRazy, 0);
        QVERIFY(doInnego.load());
    }

    // A frame opened by the clerk's press gives its first box the focus a turn later, and the
    // press then looks something up on the server: the focus move, posted before the wait
    // (with the keys held for it, or a move alone), lands after it (whether the waiting
    // window came or not), the box the focus leaves doing its work as the focus leaves it
    // only then; work the press posts after the wait comes after the move, in the order posted.
    // A key that reaches the window while the waiting window stands is dropped, though keys
    // are held for the focus to come: never typed where it lands after the wait.
    void aFocusMovePostedBeforeAWaitLandsAfterIt_data() {
        QTest::addColumn<int>("trwa");
        QTest::addColumn<bool>("trzyma");  // the keys held for it (a frame's first focus), else a move alone
        QTest::newRow("a look-up of 300 ms, no waiting window") << 300 << true;
        QTest::newRow("a look-up of 900 ms, the waiting window shown") << 900 << true;
        QTest::newRow("a move alone, the waiting window shown") << 900 << false;
    }
    void aFocusMovePostedBeforeAWaitLandsAfterIt() {
        QFETCH(int, trwa);
        QFETCH(bool, trzyma);
        Serwer s;
        s.host = QStringLiteral("serwer.piw.local");
        QWidget okno;
        auto* uklad = new QVBoxLayout(&okno);
        auto* numer = new QLineEdit(&okno);
        auto* dodaj = new QPushButton(QStringLiteral("Dodaj"), &okno);
        dodaj->setFocusPolicy(Qt::NoFocus);
        auto* ramka = new QFrame(&okno);
        auto* pierwsze = new QLineEdit(ramka);
        (new QVBoxLayout(ramka))->addWidget(pierwsze);
        uklad->addWidget(numer);
        uklad->addWidget(dodaj);
        uklad->addWidget(ramka);
        ramka->hide();
        bool wCzekaniu = false;
        QElapsedTimer czas;
        qint64 koniecCzekania = -1, wyjscie = -1, fokus = -1, potem = -1;
        int wyjsciaWCzekaniu = 0, fokusWCzekaniu = 0;
        QObject::connect(numer, &QLineEdit::editingFinished, numer, [&] {
            wyjscie = czas.elapsed();
            wyjsciaWCzekaniu += wCzekaniu;
        });
        QObject::connect(dodaj, &QPushButton::clicked, &okno, [&] {
            ramka->show();
            const auto ruch = [&] {
                fokus = czas.elapsed();
                fokusWCzekaniu += wCzekaniu;
                pierwsze->setFocus(Qt::OtherFocusReason);
            };
            if (trzyma) FokusOdlozony(ramka, ruch);
            else FokusPozniej(ramka, ruch);
            wCzekaniu = true;
            czekajNaSerwer(s, Oczekiwanie::Polecenie, [trwa, numer] {
                // (a key the clerk types under the waiting window, shown after half a second)
                if (trwa >= 900) {
                    std::this_thread::sleep_for(std::chrono::milliseconds(trwa - 200));
                    QCoreApplication::postEvent(numer, new QKeyEvent(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, QStringLiteral("x")));
                    std::this_thread::sleep_for(std::chrono::milliseconds(200));
                } else {
                    std::this_thread::sleep_for(std::chrono::milliseconds(trwa));
                }
            });
            wCzekaniu = false;
            koniecCzekania = czas.elapsed();
            pozaCzekaniem(&okno, [&] { potem = czas.elapsed(); });
        });
        okno.show();
        QVERIFY(QTest::qWaitForWindowActive(&okno));
        numer->setFocus();
        QTRY_VERIFY(numer->hasFocus());
        QTest::keyClicks(numer, QStringLiteral("12"));
        czas.start();
        QTest::mouseClick(dodaj, Qt::LeftButton);
        QTRY_VERIFY(pierwsze->hasFocus());
        QTRY_VERIFY(potem >= 0);
        QCOMPARE(fokusWCzekaniu, 0);
        QCOMPARE(wyjsciaWCzekaniu, 0);
        QVERIFY2(fokus >= koniecCzekania && wyjscie >= koniecCzekania && potem >= fokus,
                 qPrintable(QStringLiteral("the wait ended at %1, the focus moved at %2, the box left at %3, the work after "
                                           "at %4").arg(koniecCzekania).arg(fokus).arg(wyjscie).arg(potem)));
        QCOMPARE(numer->text(), QStringLiteral("12"));
        QTest::qWait(20);
        QCOMPARE(pierwsze->text(), QString());
    }

    // A call of the act given up and told once; then the act asks the clerk something in a
    // modal window of its own: the window's loop does not end the act (a later lost link of
    // it is not told again once the window has gone), the steps the clerk takes in the window
    // are acts of their own, and the act ends at the clerk's next step after it.
    void aModalWindowOfTheActDoesNotEndIt_data() {
        QTest::addColumn<int>("rodzaj");
        QTest::newRow("a question of the program's own") << 0;
        QTest::newRow("a file dialog") << 1;
        QTest::newRow("a message box") << 2;
    }
    void aModalWindowOfTheActDoesNotEndIt() {
        QFETCH(int, rodzaj);
        msg::Recorder komunikaty;
        const Blad utrata(nr::UtraconeLacze, QStringLiteral("Utracono połączenie z serwerem bazy danych."));
        // (the clerk's previous step over)
        QTest::qWait(0);
        oznaczAktPorzucony(KoniecCzekania::Niemy);
        PokazBlad(utrata, QStringLiteral("ZAPIS"));
        QCOMPARE(komunikaty.entries.size(), 1);
        std::unique_ptr<QDialog> okno;
        switch (rodzaj) {
        case 0: {
            okno = std::make_unique<QDialog>();
            okno->setWindowTitle(QStringLiteral("Pytanie"));
            auto* uklad = new QVBoxLayout(okno.get());
            uklad->addWidget(new QLabel(QStringLiteral("Czy zapisać wydruk?"), okno.get()));
            uklad->addWidget(new QPushButton(QStringLiteral("Tak"), okno.get()));
            break;
        }
        case 1: {
            auto* pliki = new QFileDialog(nullptr, QStringLiteral("Zapisz plik"));
            pliki->setOption(QFileDialog::DontUseNativeDialog);
            okno.reset(pliki);
            break;
        }
        default:
            okno = std::make_unique<QMessageBox>(QMessageBox::Question, QStringLiteral("PYTANIE"), QStringLiteral("Czy dalej?"));
            break;
        }
        // The clerk's steps in the window: a few turns of its loop, then it is closed.
        int tury = 0;
        std::optional<std::optional<KoniecCzekania>> wOknie;
        test::ZegarZWatku zegar(30, [&] {
            if (QApplication::activeModalWidget() != okno.get() || ++tury < 4) return;
            if (!wOknie) wOknie = aktPorzucony();
            okno->reject();
        });
        zegar.start();
        okno->exec();
        zegar.stop();
        QVERIFY(wOknie.has_value());
        QCOMPARE(*wOknie, std::optional<KoniecCzekania>());
        // the act as it stood: its later lost link not told a second time
        QCOMPARE(aktPorzucony(), std::optional<KoniecCzekania>(KoniecCzekania::Niemy));
        PokazBlad(utrata, QStringLiteral("ZAPIS"));
        QCOMPARE(komunikaty.entries.size(), 1);
        // the clerk's next step
        QTest::qWait(0);
        QCOMPARE(aktPorzucony(), std::optional<KoniecCzekania>());
    }

    // The server silent past its bound, and the question whether it lives left unanswered
    // (a client library trying one address after another, a name looked up): the server is
    // mute once the question has outlasted its own bound, and the call is cut then.
    void anUnansweredLivenessQuestionFindsTheServerMute() {
        Serwer s;
        s.host = QStringLiteral("serwer.piw.local");
        const auto odpowiedz = std::make_shared<std::atomic<bool>>(false);
        const auto skonczone = std::make_shared<std::atomic<bool>>(false);
        Wezwanie jak;
        jak.zyje = [odpowiedz, skonczone] {
            while (!*odpowiedz) std::this_thread::sleep_for(std::chrono::milliseconds(10));
            *skonczone = true;
            return true;
        };
        std::atomic<bool> uciete{false};
        jak.utnij = [&] { uciete = true; };
        QElapsedTimer czas;
        czas.start();
        const KoniecCzekania k = czekajNaSerwer(s, Oczekiwanie::Polecenie, [&] {
            QElapsedTimer t;
            t.start();
            while (!uciete && t.elapsed() < 30000) std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }, jak);
        const qint64 trwalo = czas.elapsed();
        *odpowiedz = true;
        QTRY_VERIFY(*skonczone);
        qInfo("the call cut at %lld ms", trwalo);
        QCOMPARE(k, KoniecCzekania::Niemy);
        QVERIFY(uciete);
        QVERIFY2(trwalo >= granicaMilczeniaMs() + granicaPytaniaOZycieMs() && trwalo < granicaMilczeniaMs() + granicaPytaniaOZycieMs() + 600,
                 qPrintable(QString::number(trwalo)));
    }

    // A call that ends just before the watch finds it past its bound (or its server mute),
    // while the waiting thread is busy a moment and sees its end only after that finding: the
    // call is done, and nothing is cancelled or cut under it.
    void aCallEndingAsItsBoundFallsIsDone_data() {
        QTest::addColumn<int>("granica");
        QTest::addColumn<bool>("zyje");
        QTest::addColumn<int>("koniec");  // when the call ends
        QTest::newRow("its bound") << 600 << true << 570;
        QTest::newRow("its server found mute") << 0 << false << granicaMilczeniaMs() - 30;
    }
    void aCallEndingAsItsBoundFallsIsDone() {
        QFETCH(int, granica);
        QFETCH(bool, zyje);
        QFETCH(int, koniec);
        Serwer s;
        s.host = QStringLiteral("serwer.piw.local");
        std::atomic<int> anulowania{0}, uciecia{0};
        Wezwanie jak;
        jak.granicaMs = granica;
        jak.zyje = [zyje] { return zyje; };
        jak.utnij = [&] { ++uciecia; };
        jak.anulujNaSerwerze = [&] {
            ++anulowania;
            return true;
        };
        // (the waiting thread held from a moment before the call's end to well past the bound)
        QObject odbiorca;
        QElapsedTimer czas;
        czas.start();
        std::thread zajmij([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(koniec - 40));
            QMetaObject::invokeMethod(&odbiorca, [] { std::this_thread::sleep_for(std::chrono::milliseconds(250)); },
                                      Qt::QueuedConnection);
        });
        const KoniecCzekania k = czekajNaSerwer(s, Oczekiwanie::Polecenie, [&] {
            while (czas.elapsed() < koniec) std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }, jak);
        zajmij.join();
        QTest::qWait(100);
        QCOMPARE(k, KoniecCzekania::Zrobione);
        QCOMPARE(anulowania.load(), 0);
        QCOMPARE(uciecia.load(), 0);
    }

    // A call that ends within the first moments shows no window and takes no turn of events.
    void aQuickCallShowsNothing() {
        Serwer s;
        bool zrobione = false;
        QVERIFY(czekajNaSerwer(s, Oczekiwanie::Polecenie, [&] { zrobione = true; }));
        QVERIFY(zrobione);
        for (QWidget* w : QApplication::topLevelWidgets()) QVERIFY(w->objectName() != QLatin1String("OknoLaczenia"));
    }
};
TAVREL_TEST(CzekanieNaSerwerTest)

#include "test_czekanie_na_serwer.moc"
