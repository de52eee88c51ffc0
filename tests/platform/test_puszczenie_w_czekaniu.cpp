// The release of a mouse button during a wait on the server: a button pressed before the wait
// (the press moving the focus out of a box whose look-up waits, or a wait begun after the
// press) is let go during it, and the click completes once the wait is over, once, never
// inside the wait nor inside a wait that follows it, in the act its press began; what the
// clerk presses and lets go during the wait, a key let go, and the release of a window gone
// meanwhile are dropped; a message box the look-up shows takes the release as it takes any
// click on the windows under it. Offscreen the input comes through the window system's
// interface as a platform's does (to the window's QWindow first); under openbox it is made by
// the X server (XTEST), a release waiting in the queue before the waiting window shows among it.
#include "platform/sql/czekanie_na_serwer.h"
#include "platform/sql/lacze_serwera.h"
#include "support/dziecko.h"
#include "support/pod_menedzerem.h"
#include "support/testmain.h"
#include "support/wejscie_x.h"
#include "support/zegar_z_watku.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QWindow>
#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

using namespace tavrel;
using namespace tavrel::sql;

namespace puszczenie {

QWidget* oknoCzekania() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("OknoLaczenia") && w->isVisible()) return w;
    return nullptr;
}

// A window with a box the focus stands in and a button ("Zapisz") beside it: leaving the box
// looks its value up in a call to the server of `szukanieMs` (none: no look-up), as a herd
// number's box does; what the look-up does after its call is `poSzukaniu`. The button's
// clicks are counted, with whether one came inside a wait and when the last came.
struct OknoZPrzyciskiem : QObject {
    std::unique_ptr<QWidget> okno = std::make_unique<QWidget>();
    QLineEdit* pole = new QLineEdit(okno.get());
    QPushButton* przycisk = new QPushButton(QStringLiteral("Zapisz"), okno.get());
    int szukanieMs = 0;
    std::function<void()> poSzukaniu;
    int czekania = 0;  // the waits under way
    int klikniecia = 0, kliknieciaWCzekaniu = 0;
    qint64 klikniete = -1, koniecCzekania = -1, nacisniete = -1;
    QElapsedTimer czas;

    OknoZPrzyciskiem() {
        auto* uklad = new QHBoxLayout(okno.get());
        uklad->addWidget(pole);
        uklad->addWidget(przycisk);
        pole->installEventFilter(this);
        QObject::connect(przycisk, &QPushButton::pressed, przycisk, [this] { nacisniete = czas.elapsed(); });
        QObject::connect(przycisk, &QPushButton::clicked, przycisk, [this] {
            ++klikniecia;
            if (czekania > 0) ++kliknieciaWCzekaniu;
            klikniete = czas.elapsed();
        });
        okno->resize(400, 80);
        okno->show();
        okno->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(okno.get()));
        // the focus where the window puts it as it shows, then in the box
        QTest::qWait(200);
        pole->setFocus();
        QTRY_VERIFY(pole->hasFocus());
        czas.start();
    }
    // A call to the server of `ms`, the windows turning meanwhile.
    void czekaj(int ms) {
        Serwer s;
        s.host = QStringLiteral("serwer.piw.local");
        ++czekania;
        czekajNaSerwer(s, Oczekiwanie::Polecenie, [ms] { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); });
        --czekania;
        koniecCzekania = czas.elapsed();
    }
    QWindow* okienko() const { return okno->windowHandle(); }
    QPoint naPrzycisku() const { return przycisk->mapTo(okno.get(), przycisk->rect().center()); }

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (o == pole && e->type() == QEvent::FocusOut && szukanieMs > 0) {
            czekaj(szukanieMs);
            if (poSzukaniu) poSzukaniu();
        }
        return false;
    }
};

enum class Poczatek { SzukanieZNacisku, CzekaniePoNacisku, Tab, Spacja };
// Where the release is sent, and what else happens during the wait.
enum class WCzekaniu { Puszczenie, KlikniecieCale, PuszczenieIZamkniecie, PuszczenieKlawisza };

}  // namespace puszczenie

using namespace puszczenie;
Q_DECLARE_METATYPE(puszczenie::Poczatek)
Q_DECLARE_METATYPE(puszczenie::WCzekaniu)

class PuszczenieWCzekaniuTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void aButtonPressedBeforeAWaitAndLetGoDuringItIsClickedAfterIt_data() {
        QTest::addColumn<Poczatek>("poczatek");
        QTest::addColumn<WCzekaniu>("wCzekaniu");
        // what the look-up does after its call: 0 nothing, 1 a second call posted, 2 a box
        QTest::addColumn<int>("potem");
        QTest::addColumn<int>("klikniecia");
        QTest::newRow("let go during the look-up its press set off")
            << Poczatek::SzukanieZNacisku << WCzekaniu::Puszczenie << 0 << 1;
        QTest::newRow("let go during a wait begun after the press")
            << Poczatek::CzekaniePoNacisku << WCzekaniu::Puszczenie << 0 << 1;
        QTest::newRow("let go during the look-up, a second wait posted after it")
            << Poczatek::SzukanieZNacisku << WCzekaniu::Puszczenie << 1 << 1;
        QTest::newRow("pressed and let go during the wait") << Poczatek::Tab << WCzekaniu::KlikniecieCale << 0 << 0;
        QTest::newRow("the window gone before the release is due")
            << Poczatek::CzekaniePoNacisku << WCzekaniu::PuszczenieIZamkniecie << 0 << 0;
        QTest::newRow("a key pressed before the wait let go during it")
            << Poczatek::Spacja << WCzekaniu::PuszczenieKlawisza << 0 << 0;
        QTest::newRow("the look-up's box standing as the release is due")
            << Poczatek::SzukanieZNacisku << WCzekaniu::Puszczenie << 2 << 0;
    }
    void aButtonPressedBeforeAWaitAndLetGoDuringItIsClickedAfterIt() {
        QFETCH(Poczatek, poczatek);
        QFETCH(WCzekaniu, wCzekaniu);
        QFETCH(int, potem);
        QFETCH(int, klikniecia);
        OknoZPrzyciskiem w;
        if (QTest::currentTestFailed()) return;
        constexpr int CzekanieMs = 900;
        QWindow* const okienko = w.okienko();
        const QPoint punkt = w.naPrzycisku();
        qint64 drugieDo = -1;
        if (poczatek == Poczatek::SzukanieZNacisku || poczatek == Poczatek::Tab) w.szukanieMs = CzekanieMs;
        if (potem == 1)
            w.poSzukaniu = [&] {
                QMetaObject::invokeMethod(qApp, [&] {
                    w.czekaj(600);
                    drugieDo = w.czas.elapsed();
                }, Qt::QueuedConnection);
            };
        bool pudlo = false;
        if (potem == 2)
            w.poSzukaniu = [&] {
                QMessageBox m(QMessageBox::Information, QStringLiteral("POBIERANIE DANYCH"), QStringLiteral("Próba."));
                pudlo = true;
                m.exec();
                pudlo = false;
            };
        // What the clerk does during the wait, once the waiting window stands.
        bool zrobione = false, bylOkno = false;
        test::ZegarZWatku zegar(20, [&] {
            if (zrobione || w.czekania == 0) {
                // the box closed a moment after it came up
                if (pudlo)
                    for (QWidget* t : QApplication::topLevelWidgets())
                        if (auto* m = qobject_cast<QMessageBox*>(t); m && m->isVisible() && w.czas.elapsed() > w.koniecCzekania + 300)
                            m->done(QMessageBox::Ok);
                return;
            }
            if (!oknoCzekania()) return;
            bylOkno = true;
            zrobione = true;
            switch (wCzekaniu) {
            case WCzekaniu::Puszczenie: QTest::mouseRelease(okienko, Qt::LeftButton, {}, punkt); break;
            case WCzekaniu::KlikniecieCale: QTest::mouseClick(okienko, Qt::LeftButton, {}, punkt); break;
            case WCzekaniu::PuszczenieIZamkniecie:
                QTest::mouseRelease(okienko, Qt::LeftButton, {}, punkt);
                w.okno.reset();
                break;
            case WCzekaniu::PuszczenieKlawisza: QTest::keyRelease(okienko, Qt::Key_Space); break;
            }
        });
        zegar.start();
        switch (poczatek) {
        case Poczatek::SzukanieZNacisku:
            // the press moves the focus out of the box: its look-up waits within the press
            QTest::mousePress(okienko, Qt::LeftButton, {}, punkt);
            break;
        case Poczatek::CzekaniePoNacisku:
            QTest::mousePress(okienko, Qt::LeftButton, {}, punkt);
            QVERIFY(w.przycisk->isDown());
            w.czekaj(CzekanieMs);
            break;
        case Poczatek::Tab: QTest::keyClick(okienko, Qt::Key_Tab); break;
        case Poczatek::Spacja:
            w.przycisk->setFocus();
            QTest::keyPress(okienko, Qt::Key_Space);
            QVERIFY(w.przycisk->isDown());
            w.czekaj(CzekanieMs);
            break;
        }
        QTRY_VERIFY(w.czekania == 0 && !pudlo);
        QTest::qWait(150);
        zegar.stop();
        QVERIFY2(bylOkno, "the waiting window never stood");
        QCOMPARE(w.klikniecia, klikniecia);
        QCOMPARE(w.kliknieciaWCzekaniu, 0);
        if (klikniecia > 0) {
            QVERIFY2(w.klikniete >= w.koniecCzekania, qPrintable(QStringLiteral("%1 < %2").arg(w.klikniete).arg(w.koniecCzekania)));
            if (potem == 1) QVERIFY2(drugieDo >= 0 && w.klikniete >= drugieDo, qPrintable(QString::number(drugieDo)));
            // the press delivered to the button before the click (the release held past it)
            QVERIFY2(w.nacisniete >= 0 && w.klikniete >= w.nacisniete,
                     qPrintable(QStringLiteral("pressed %1, clicked %2").arg(w.nacisniete).arg(w.klikniete)));
            QVERIFY(!w.przycisk->isDown());
        }
        if (w.okno && poczatek == Poczatek::Tab) {
            // the button the clerk pressed during the wait is not drawn pressed, and clicks after it
            QVERIFY(!w.przycisk->isDown());
            w.szukanieMs = 0;
            QTest::mouseClick(w.okienko(), Qt::LeftButton, {}, w.naPrzycisku());
            QTRY_COMPARE(w.klikniecia, 1);
        }
    }
};
TAVREL_TEST(PuszczenieWCzekaniuTest)

namespace puszczenie {

// Under openbox, the input made by the X server from a thread of the child's own while the
// program's thread waits: the press on "Zapisz" moving the focus out of the box whose look-up
// waits 1.2 s, its release `puszczenieMs` after the press (before the waiting window shows,
// or while it stands), or the wait begun by Tab and the button clicked whole during it.
int puszczeniePrzezSerwerX(const QStringList&) {
    if (!test::MenedzerDziecka()) return 0;
    struct Przypadek {
        const char* nazwa;
        bool tabem;
        int puszczenieMs, klikniecia;
    };
    constexpr Przypadek Przypadki[] = {
        {"let go while the waiting window stands", false, 900, 1},
        {"let go before the waiting window shows", false, 150, 1},
        {"clicked whole during the wait the Tab began", true, 900, 0},
    };
    QStringList wady;
    int obejrzane = 0;
    for (const Przypadek& p : Przypadki) {
        const QString stan = QString::fromLatin1(p.nazwa) + QStringLiteral(": ");
        OknoZPrzyciskiem w;
        if (!w.pole->hasFocus()) return test::ZglosPodMenedzerem({stan + QStringLiteral("the box without the focus")}, 0);
        w.szukanieMs = 1200;
        const QPoint punkt = w.przycisk->mapToGlobal(w.przycisk->rect().center());
        std::atomic<bool> wyslane{false};
        std::thread reka([&] {
            test::WejscieX x(false);
            if (p.tabem) {
                x.klawisz(Qt::Key_Tab);
                std::this_thread::sleep_for(std::chrono::milliseconds(p.puszczenieMs));
                x.kliknijNaEkranie(punkt);
            } else {
                x.wcisnijNaEkranie(punkt);
                std::this_thread::sleep_for(std::chrono::milliseconds(p.puszczenieMs));
                x.pusc();
            }
            wyslane = true;
        });
        // the program's thread turns its events as the clerk's input comes (the wait within them)
        if (!QTest::qWaitFor([&] { return wyslane && w.czekania == 0 && w.koniecCzekania >= 0; }, 10000))
            wady << stan + QStringLiteral("the input or the wait did not end");
        QTest::qWait(300);
        reka.join();
        std::fprintf(stderr, "%s: the wait ended at %lld ms, the click at %lld ms\n", p.nazwa, w.koniecCzekania, w.klikniete);
        if (w.koniecCzekania < 0) wady << stan + QStringLiteral("the look-up never waited");
        if (w.klikniecia != p.klikniecia) wady << stan + QStringLiteral("%1 clicks").arg(w.klikniecia);
        if (w.kliknieciaWCzekaniu) wady << stan + QStringLiteral("clicked inside the wait");
        if (w.klikniecia && w.klikniete < w.koniecCzekania) wady << stan + QStringLiteral("clicked before the wait's end");
        if (w.przycisk->isDown()) wady << stan + QStringLiteral("the button left drawn pressed");
        ++obejrzane;
    }
    return test::ZglosPodMenedzerem(wady, obejrzane);
}
TAVREL_CHILD(PuszczeniePrzezSerwerX, puszczeniePrzezSerwerX)

}  // namespace puszczenie

class PuszczeniePodMenedzeremTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void aButtonLetGoDuringAWaitIsClickedAfterItUnderAWindowManager() {
        test::SprawdzPodMenedzerem(QSize(1024, 768), QStringLiteral("PuszczeniePrzezSerwerX"), 3);
    }
};
TAVREL_TEST(PuszczeniePodMenedzeremTest)

#include "test_puszczenie_w_czekaniu.moc"
