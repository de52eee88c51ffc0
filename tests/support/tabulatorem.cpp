/*
 * Sends Tab through a window field by field and after each key runs the event loop until a pass
 * brings no new layout request, move or resize. A second thread times each step from before the
 * key to the end of that settling and ends the process when a step overruns, since a hung main
 * thread could not. Meanwhile a timer closes windows that the moves open. The walk runs on the
 * window as it stands and again for each state handed to it by ObejdzStany.
 */
#include "support/tabulatorem.h"

#include "support/na_ekranie.h"
#include "platform/desktop/podglad_zdarzen.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QTest>
#include <QTimer>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>

namespace tavrel::test {

namespace {

constexpr int Sekunda = 1000;

// A thread watching the walk: a step begun (`krok`) and not ended within a second stops the
// program with its description. A step that hangs the event loop never returns to be
// failed otherwise.
class Czuwanie {
public:
    Czuwanie()
        : watek_([this] {
              std::unique_lock l(m_);
              while (!koniec_) {
                  // Between steps there is no deadline, so the thread sleeps until krok or the
                  // destructor notifies it.
                  if (!uzbrojone_) {
                      cv_.wait(l);
                      continue;
                  }
                  const auto pora = poczatek_ + std::chrono::milliseconds(Sekunda);
                  // koniecKroku does not notify: after a step that ended in time the wait still
                  // runs out, finds uzbrojone_ false and goes back to the untimed wait.
                  if (cv_.wait_until(l, pora) == std::cv_status::timeout && uzbrojone_ && std::chrono::steady_clock::now() >= pora) {
                      std::fprintf(stderr, "FAIL!  : %s: the window stops answering (no answer within a second)\n", opis_.c_str());
                      std::fflush(stderr);
                      // Ends the process without destructors or exit handlers, which could wait on
                      // the stuck main thread; the message is flushed first for that reason.
                      std::_Exit(1);
                  }
              }
          }) {}
    ~Czuwanie() {
        {
            // Set under the lock so that the thread cannot miss it between testing koniec_ and
            // starting to wait. The lock is released before join, as the thread needs it to wake.
            std::lock_guard l(m_);
            koniec_ = true;
        }
        cv_.notify_all();
        watek_.join();
    }
    void krok(const QString& opis) {
        {
            std::lock_guard l(m_);
            opis_ = opis.toStdString();
            poczatek_ = std::chrono::steady_clock::now();
            uzbrojone_ = true;
        }
        cv_.notify_all();
    }
    void koniecKroku() {
        std::lock_guard l(m_);
        uzbrojone_ = false;
    }

private:
    std::mutex m_;
    std::condition_variable cv_;
    bool koniec_ = false, uzbrojone_ = false;
    std::chrono::steady_clock::time_point poczatek_;
    std::string opis_;
    // Declared last: the thread starts in the constructor's initializer list and at once uses the
    // mutex, condition and flags above, which must already exist.
    std::thread watek_;
};

// Counts what a layout reacting to itself keeps making: layout requests, moves and resizes.
class Ruch : public PodgladZdarzen {
public:
    int ile = 0;

protected:
    void zdarzenie(QObject*, QEvent* e) override {
        const QEvent::Type t = e->type();
        if (t == QEvent::LayoutRequest || t == QEvent::Resize || t == QEvent::Move) ++ile;
    }
};

QString nazwaPola(const QWidget* w) {
    if (!w) return QStringLiteral("(none)");
    QString n = w->objectName();
    // An unnamed field takes the name of its nearest named ancestor; the result is empty when
    // there is none.
    for (const QWidget* p = w->parentWidget(); n.isEmpty() && p; p = p->parentWidget()) n = p->objectName();
    return n;
}

}  // namespace

QStringList PrzejdzTabulatorem(QWidget* okno, const QString& stan) {
    static Czuwanie czuwanie;
    QStringList wady;
    int pol = 0;
    QWidget* pierwsze = nullptr;
    // The focus chain is a ring, so coming back to `okno` ends the count.
    for (QWidget* w = okno->nextInFocusChain(); w && w != okno; w = w->nextInFocusChain())
        if (okno->isAncestorOf(w) && w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus)) {
            ++pol;
            if (!pierwsze) pierwsze = w;
        }
    if (!pierwsze) return wady;
    okno->activateWindow();
    QApplication::setActiveWindow(okno);
    pierwsze->setFocus(Qt::TabFocusReason);
    // A window a field's leaving opens (a register, a picker) closed again at once.
    const QList<QWidget*> przed = QApplication::topLevelWidgets();
    QTimer zamykanie;
    zamykanie.setInterval(20);
    // The timer also fires inside the nested event loop of a modal dialog opened by the key, which
    // lets keyClick return. It is declared after `przed`, so it is destroyed before the list its
    // lambda refers to.
    QObject::connect(&zamykanie, &QTimer::timeout, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && !przed.contains(w) && w != okno && !w->isAncestorOf(okno) && w->isWindow() &&
                (w->windowType() == Qt::Dialog || w->windowType() == Qt::Window)) {
                if (auto* d = qobject_cast<QDialog*>(w)) d->reject();
                else w->close();
            }
    });
    zamykanie.start();
    Ruch ruch;
    // One Tab more than there are fields: 3 fields give 4 steps, going round past the last one. A
    // window with 500 fields stops after 201.
    for (int i = 0; i <= std::min(pol, 200) && okno->isVisible(); ++i) {
        QWidget* pole = QApplication::focusWidget();
        if (!pole || !okno->isAncestorOf(pole)) pole = okno;
        const QString gdzie = QStringLiteral("%1: Tab from %2").arg(stan, nazwaPola(pole));
        czuwanie.krok(gdzie);
        if (qEnvironmentVariableIsSet("TAVREL_STANY")) qInfo("%s", qPrintable(gdzie));
        QTest::keyClick(pole, Qt::Key_Tab);
        // A list keeps Tab for its cells: the field after it taken as Tab leaves it.
        if (QApplication::focusWidget() == pole && qobject_cast<QAbstractItemView*>(pole))
            for (QWidget* w = pole->nextInFocusChain(); w && w != pole; w = w->nextInFocusChain())
                if (okno->isAncestorOf(w) && w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus)) {
                    w->setFocus(Qt::TabFocusReason);
                    break;
                }
        // settled: a pass of the event loop that lays nothing out any more
        QElapsedTimer czas;
        czas.start();
        bool ustalone = false;
        while (!ustalone && czas.elapsed() < Sekunda) {
            const int bylo = ruch.ile;
            QApplication::processEvents();
            // Settled means the count stood still over a whole pass: 10 before and 14 after asks
            // for another pass, 14 and 14 ends the loop.
            ustalone = ruch.ile == bylo;
        }
        czuwanie.koniecKroku();
        if (!ustalone) {
            wady << gdzie + QStringLiteral(": its layout does not settle within a second");
            break;
        }
    }
    return wady;
}

QStringList TabulatoremWStanach(QWidget* okno, const QString& nazwa, int glebokosc) {
    QStringList wady;
    const Ogladaj ogladaj = [&](QWidget* w, const QString& stan) { wady << PrzejdzTabulatorem(w, stan); };
    ogladaj(okno, nazwa);
    ObejdzStany(okno, nazwa, ogladaj, glebokosc);
    return wady;
}

}  // namespace tavrel::test
