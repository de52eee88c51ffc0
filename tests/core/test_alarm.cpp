#include "core/FormAlarm.h"
#include "platform/desktop/okna/messages.h"
#include "support/testmain.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace tavrel;

namespace {

// A clock the test moves by hand.
struct Zegar {
    qint64 teraz = 1000;
    std::function<qint64()> f() {
        return [this] { return teraz; };
    }
};

QLabel* obrazek(FormAlarm* w, const char* nazwa) { return w->findChild<QLabel*>(nazwa); }

// Runs a modal alarm on the screen (no recorder) with the given driver ticking beside it
// every 10 ms; a safety stop hides the window after 5 s so that a fault cannot hang the run.
void pokazNaEkranie(const msg::Alarm& a, std::function<void(FormAlarm*)> krok) {
    FormAlarm* w = FormAlarm::instancja();
    QTimer driver;
    driver.setInterval(10);
    QObject::connect(&driver, &QTimer::timeout, [&] { krok(w); });
    driver.start();
    QTimer stop;
    stop.setSingleShot(true);
    QObject::connect(&stop, &QTimer::timeout, w, [w] { w->hide(); });
    stop.start(5000);
    msg::setService(nullptr);  // the on-screen service, which calls the installed handler
    PokazAlarm(a.text, a.caption, a.seconds, a.closeButton);
}

}  // namespace

class AlarmTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() {
        InstalujOknoAlarmu();
        FormAlarm* w = FormAlarm::instancja();
        w->hide();
        w->timer()->stop();  // the tests tick by hand unless they show the window modally
    }
    void cleanup() {
        FormAlarm* w = FormAlarm::instancja();
        w->setZegar([] { return QDateTime::currentSecsSinceEpoch(); });
        w->timer()->start();
        msg::setService(nullptr);
    }

    void widthFollowsTheLongerText_data() {
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<QString>("tytul");
        QTest::addColumn<int>("szerokosc");
        QTest::addColumn<int>("lewa");
        QTest::newRow("38 znaków") << "Nieprawidłowe hasło, spróbuj ponownie!" << "ALARM!!!" << 8200 << 1700;
        QTest::newRow("24 znaki") << "Nie znasz hasła dostępu!" << "ALARM!!!" << 5400 << 3100;
        QTest::newRow("63 znaki") << "Ustaw poprawny format daty w ustawieniach regionalnych WINDOWS!"
                                  << "dd.mm.rrrr" << 10000 << 800;
        QTest::newRow("60 znaków") << QString(60, 'x') << "ALARM!!!" << 10000 << 800;
        QTest::newRow("5 znaków: minimum") << "abcde" << "ALARM!!!" << 3180 << 4210;
        QTest::newRow("dłuższy tytuł") << "ab" << QString(30, 'T') << 6600 << 2500;
        QTest::newRow("równe długości") << QString(20, 'a') << QString(20, 'b') << 4600 << 3500;
        QTest::newRow("pusty") << "" << "" << 3180 << 4210;
    }
    void widthFollowsTheLongerText() {
        QFETCH(QString, tekst);
        QFETCH(QString, tytul);
        QFETCH(int, szerokosc);
        QFETCH(int, lewa);
        const GeometriaAlarmu g = geometriaAlarmu(tekst, tytul);
        QCOMPARE(g.szerokosc, szerokosc);
        QCOMPARE(g.lewa, lewa);
    }

    void windowIsSizedAndFilled() {
        FormAlarm* w = FormAlarm::instancja();
        w->przygotuj({"Nieprawidłowe hasło, spróbuj ponownie!", "ALARM!!!", 1, false});
        QCOMPARE(w->width(), qRound(8200.0 / 15));
        QCOMPARE(w->findChild<QLabel*>("Label1")->width(), w->width());
        QCOMPARE(w->findChild<QLabel*>("Label1")->text(), QStringLiteral("Nieprawidłowe hasło, spróbuj ponownie!"));
        QCOMPARE(w->windowTitle(), QStringLiteral("ALARM!!!"));
        QCOMPARE(w->findChild<QLineEdit*>("MEBZwl")->text(), QStringLiteral("1"));
        QVERIFY(w->findChild<QPushButton*>("ComZamk")->isHidden());
        QCOMPARE(w->findChild<QPushButton*>("ComZamk")->text(), QStringLiteral("Zamknij"));

        w->przygotuj({"Ustaw poprawny format daty w ustawieniach regionalnych WINDOWS!", "dd.mm.rrrr", 15, true});
        QCOMPARE(w->width(), qRound(10000.0 / 15));
        QCOMPARE(w->findChild<QLineEdit*>("MEBZwl")->text(), QStringLiteral("15"));
        QVERIFY(!w->findChild<QPushButton*>("ComZamk")->isHidden());
        QVERIFY(obrazek(w, "Picture1")->isHidden());
        QVERIFY(obrazek(w, "Picture2")->isHidden());
        QCOMPARE(obrazek(w, "Picture1")->pixmap().size(), QSize(160, 160));
        QCOMPARE(obrazek(w, "Picture2")->pixmap().size(), QSize(40, 80));
    }

    // The window shows its text only: the display time's box is not shown, and the window
    // is as tall as its text (with the button's row under it when it has the button).
    void showsItsTextOnly_data() {
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<bool>("przycisk");
        QTest::newRow("one line") << "Nieprawidłowe hasło, spróbuj ponownie!" << false;
        QTest::newRow("wrapped") << QString("Nie masz uprawnień do pracy z tym programem!!! ").repeated(4) << false;
        QTest::newRow("with the button") << "Ustaw poprawny format daty w ustawieniach regionalnych WINDOWS!" << true;
    }
    void showsItsTextOnly() {
        QFETCH(QString, tekst);
        QFETCH(bool, przycisk);
        FormAlarm* w = FormAlarm::instancja();
        w->przygotuj({tekst, "ALARM!!!", 1, przycisk});
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QVERIFY(!w->findChild<QLineEdit*>("MEBZwl")->isVisible());
        const QLabel* l = w->findChild<QLabel*>("Label1");
        QVERIFY(l->isVisible());
        // The whole text fits, and the window is not taller than the text needs.
        QVERIFY(l->height() >= l->heightForWidth(l->width()));
        QVERIFY(w->rect().contains(l->geometry()));
        const QPushButton* b = w->findChild<QPushButton*>("ComZamk");
        int potrzebne = l->geometry().bottom() + 1 + 8;
        if (przycisk) {
            QVERIFY(b->isVisible());
            QVERIFY(w->rect().contains(b->geometry()));
            QVERIFY(b->geometry().top() > l->geometry().top() + l->heightForWidth(l->width()) - 1);
            potrzebne = b->geometry().bottom() + 1 + 8;
        }
        QVERIFY2(w->height() <= potrzebne, qPrintable(QString::number(w->height())));
        QVERIFY(w->height() < 276);
        w->hide();
    }

    // The phases tick by tick, with the clock moved by hand.
    void phasesOfOneShowing_data() {
        QTest::addColumn<QString>("czas");  // MEBZwl's text
        QTest::addColumn<int>("sekundy");   // the display time it stands for
        QTest::newRow("1 s") << "1" << 1;
        QTest::newRow("15 s") << "15" << 15;
        QTest::newRow("pusty = 1 s") << "" << 1;
    }
    void phasesOfOneShowing() {
        QFETCH(QString, czas);
        QFETCH(int, sekundy);
        Zegar zegar;
        FormAlarm* w = FormAlarm::instancja();
        w->setZegar(zegar.f());
        w->przygotuj({"Tekst", "ALARM!!!", 1, false});
        w->findChild<QLineEdit*>("MEBZwl")->setText(czas);

        w->Timer1_Timer();  // hidden: nothing happens
        QCOMPARE(w->czasStartu(), qint64(0));
        w->show();
        w->Timer1_Timer();  // the timing begins
        QCOMPARE(w->czasStartu(), qint64(1000));
        QCOMPARE(w->faza(), 1);
        w->Timer1_Timer();  // the same second: still phase 1
        QCOMPARE(w->faza(), 1);
        QVERIFY(obrazek(w, "Picture2")->isHidden());
        zegar.teraz = 1001;
        w->Timer1_Timer();
        QCOMPARE(w->faza(), 2);
        QVERIFY(!obrazek(w, "Picture2")->isHidden());
        QVERIFY(obrazek(w, "Picture1")->isHidden());
        zegar.teraz = 1000 + sekundy;  // not more than the display time yet
        w->Timer1_Timer();
        QCOMPARE(w->faza(), 2);
        zegar.teraz = 1000 + sekundy + 1;
        w->Timer1_Timer();
        QCOMPARE(w->faza(), 3);
        QVERIFY(!obrazek(w, "Picture1")->isHidden());
        QVERIFY(w->isVisible());
        w->Timer1_Timer();  // phase 3: hidden and reset
        QVERIFY(!w->isVisible());
        QCOMPARE(w->faza(), 1);
        QCOMPARE(w->czasStartu(), qint64(0));
        QVERIFY(obrazek(w, "Picture1")->isHidden());
        QVERIFY(obrazek(w, "Picture2")->isHidden());
    }

    // PokazAlarm on the screen: modal, returns once hidden, then one beep (through the
    // on-screen service). The clock moves one second at each reading.
    void modalAlarmEndsByItself() {
        FormAlarm* w = FormAlarm::instancja();
        qint64 teraz = 5000;
        QList<qint64> odczyty;
        w->setZegar([&] {
            odczyty << teraz;
            return teraz++;
        });
        w->timer()->start();
        bool widoczne = false;
        pokazNaEkranie({"Nie znasz hasła dostępu!", "ALARM!!!", 1, false},
                       [&](FormAlarm* a) { widoczne = widoczne || a->isVisible(); });
        QVERIFY(widoczne);
        QVERIFY(!w->isVisible());
        // Started at 5000, phase 2 at 5001, phase 3 at 5002, hidden at the next tick.
        QCOMPARE(odczyty, (QList<qint64>{5000, 5001, 5002}));
        QCOMPARE(w->faza(), 1);
        QCOMPARE(w->czasStartu(), qint64(0));
    }

    // The first alarm (15 s) closed with "Zamknij" after 3 s, then a 1-second alarm: the
    // second lasts as any other (the first leaves no timing behind).
    void twoAlarmsInARow() {
        FormAlarm* w = FormAlarm::instancja();
        Zegar zegar;
        w->setZegar(zegar.f());
        w->timer()->start();
        bool przesunieto = false;
        pokazNaEkranie({"Ustaw poprawny format daty w ustawieniach regionalnych WINDOWS!", "dd.mm.rrrr", 15, true},
                       [&](FormAlarm* a) {
                           if (a->czasStartu() != 0 && !przesunieto) {
                               zegar.teraz += 3;
                               przesunieto = true;
                           } else if (a->faza() == 2 && a->isVisible()) {
                               a->findChild<QPushButton*>("ComZamk")->click();
                           }
                       });
        QVERIFY(przesunieto);
        QVERIFY(!w->isVisible());
        QCOMPARE(w->faza(), 1);
        QCOMPARE(w->czasStartu(), qint64(0));
        QVERIFY(obrazek(w, "Picture2")->isHidden());

        qint64 teraz = 9000;
        QList<qint64> odczyty;
        w->setZegar([&] {
            odczyty << teraz;
            return teraz++;
        });
        pokazNaEkranie({"Nie znasz hasła dostępu!", "ALARM!!!", 1, false}, [](FormAlarm*) {});
        QVERIFY(!w->isVisible());
        QCOMPARE(odczyty, (QList<qint64>{9000, 9001, 9002}));
    }

    void escapeDoesNotCloseTheAlarm() {
        FormAlarm* w = FormAlarm::instancja();
        w->przygotuj({"Tekst", "ALARM!!!", 1, false});
        w->show();
        QTest::keyClick(w, Qt::Key_Escape);
        QVERIFY(w->isVisible());
        w->close();  // through the window system: hidden and reset like "Zamknij"
        QVERIFY(!w->isVisible());
        QCOMPARE(w->faza(), 1);
    }
};
TAVREL_TEST(AlarmTest)

#include "test_alarm.moc"
