// A window's control found by its objectName for a test: the test stops (qFatal naming
// the control) when the window has no such control of that type, so a renamed control
// fails loudly instead of as a null pointer.
#pragma once
#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QObject>
#include <QStringList>
#include <QWidget>
#include <QString>
#include <QSpontaneKeyEvent>
#include <QWheelEvent>
#include <QWindow>
#include <QtGlobal>
#include <cstdlib>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

namespace tavrel::test {

// A control of the window itself comes before one of the same name in a window made over
// it (a sample window over its register), whatever order raising frames left them in.
template <typename T>
T* Kontrolka(const QObject* okno, const char* nazwa) {
    const QString n = QString::fromLatin1(nazwa);
    T* w = okno->findChild<T*>(n);
    if (!w) qFatal("Brak kontrolki %s", nazwa);
    const auto* o = qobject_cast<const QWidget*>(okno);
    const auto* k = qobject_cast<const QWidget*>(w);
    if (o && o->isWindow() && k && k->window() != o)
        for (T* inny : okno->findChildren<T*>(n))
            if (const auto* ki = qobject_cast<const QWidget*>(inny); ki && ki->window() == o) return inny;
    return w;
}

// A right press on `pole`: the entries ("-" for a separator) of the window's menu
// `nazwaMenu` when the press showed it, none when it did not; the menu is hidden again.
inline QStringList WpisyMenuPoPrawymKliku(const QObject* okno, QWidget* pole, const char* nazwaMenu) {
    auto* menu = Kontrolka<QMenu>(okno, nazwaMenu);
    QMouseEvent prawy(QEvent::MouseButtonPress, QPointF(2, 2), pole->mapToGlobal(QPointF(2, 2)), Qt::RightButton,
                      Qt::RightButton, Qt::NoModifier);
    QCoreApplication::sendEvent(pole, &prawy);
    QStringList wpisy;
    if (!menu->isVisible()) return wpisy;
    for (QAction* a : menu->actions()) wpisy << (a->isSeparator() ? QStringLiteral("-") : a->text());
    menu->hide();
    return wpisy;
}

// A turn of the mouse wheel by `zabki` notches (positive: away from the clerk) over the
// middle of `w`, as the window system delivers it: to the widget lying there (also one over
// `w`), one event a notch, going on to its parents while they ignore it. Whether some
// widget took it.
inline bool ObrotKolka(QWidget* w, int zabki) {
    QWidget* okno = w->window();
    const QPoint srodek = w->mapTo(okno, w->rect().center());
    QWidget* cel = okno->childAt(srodek);
    if (!cel) cel = okno;
    const QPointF tam = cel->mapFrom(okno, srodek);
    bool wziety = false;
    for (int i = 0; i < std::abs(zabki); ++i) {
        QWheelEvent e(tam, cel->mapToGlobal(tam), QPoint(), QPoint(0, zabki > 0 ? 120 : -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
        QSpontaneKeyEvent::setSpontaneous(&e);
        qApp->notify(cel, &e);
        wziety = wziety || e.isAccepted();
    }
    return wziety;
}

// Runs `dzialanie` on the modal window that the next call shows, as soon as it is up:
// the first modal window (that `warunek`, when given, accepts) other than those already
// shown when this was called.
inline void gdyModalne(std::function<void(QWidget*)> dzialanie, std::function<bool(QWidget*)> warunek = {}) {
    QWidget* byl = QApplication::activeModalWidget();
    auto* zegar = new QTimer;
    zegar->setInterval(5);
    auto proby = std::make_shared<int>(0);
    QObject::connect(zegar, &QTimer::timeout, [=] {
        QWidget* w = QApplication::activeModalWidget();
        const bool gotowe = w && w != byl && (!warunek || warunek(w));
        if (!gotowe && ++*proby < 2000) return;
        zegar->stop();
        zegar->deleteLater();
        if (!gotowe) return;
        dzialanie(w);
        // A check that failed inside must not leave the modal window waiting for ever.
        if (QTest::currentTestFailed() && w->isVisible()) w->hide();
    });
    zegar->start();
}

// The focus given to `pole` as the clerk gives it, its window brought to the front first (a
// box of a window in the background takes no keys): whether it has the focus now. Keys a
// test types go to the box with the focus, never to one beside it.
// The window brought to the front, as the clerk's click on it does (offscreen, a window the
// platform reports active before the application has heard of it is made the active one by
// the application).
inline void NaWierzch(QWidget* okno) {
    if (okno->isActiveWindow()) return;
    okno->activateWindow();
    if (!QTest::qWaitForWindowActive(okno, 1000) || !okno->isActiveWindow()) QApplication::setActiveWindow(okno);
}

inline bool DajFokus(QWidget* pole, Qt::FocusReason powod = Qt::OtherFocusReason) {
    NaWierzch(pole->window());
    if (!pole->hasFocus()) pole->setFocus(powod);
    return pole->hasFocus();
}

// `tekst` typed key by key into `pole`, given the focus first.
inline bool WpiszZFokusem(QWidget* pole, const QString& tekst) {
    if (!DajFokus(pole)) return false;
    QTest::keyClicks(pole, tekst);
    return true;
}

// `tekst` typed on after what the box holds (a proposal the window put there): the box given
// the focus, End pressed, then the keys.
inline bool Dopisz(QWidget* pole, const QString& tekst) {
    if (!DajFokus(pole)) return false;
    QTest::keyClick(pole, Qt::Key_End);
    QTest::keyClicks(pole, tekst);
    return true;
}

// One key as the clerk presses it, to the control that has the focus: "\n" is Enter, "\b"
// Backspace, "\x1b" Escape, "→", "←", "↑" and "↓" the arrows, any other character the key
// that types it. False (nothing pressed) when no control has the focus.
inline bool NacisnijDoFokusu(QChar c) {
    QWidget* f = QApplication::focusWidget();
    if (!f) return false;
    if (c == u'\n') QTest::keyClick(f, Qt::Key_Return);
    else if (c == u'\b') QTest::keyClick(f, Qt::Key_Backspace);
    else if (c == u'\x1b') QTest::keyClick(f, Qt::Key_Escape);
    else if (c == u'→') QTest::keyClick(f, Qt::Key_Right);
    else if (c == u'←') QTest::keyClick(f, Qt::Key_Left);
    else if (c == u'↑') QTest::keyClick(f, Qt::Key_Up);
    else if (c == u'↓') QTest::keyClick(f, Qt::Key_Down);
    else QTest::keyClicks(f, QString(c));
    return true;
}

// The control a key goes to as the window system delivers it: the open popup's (a drop-down
// or a completion list standing in for its box) where one is open, else the control with
// the focus.
inline QWidget* CelKlawisza() {
    if (QWidget* w = QApplication::activePopupWidget()) return w->focusWidget() ? w->focusWidget() : w;
    return QApplication::focusWidget();
}
// A key pressed as the clerk presses it, delivered so (CelKlawisza), the events it posted
// handled; false when nothing would take it.
inline bool KlawiszZKlawiatury(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
    QWidget* w = CelKlawisza();
    if (w) QTest::keyClick(w, k, m);
    QApplication::processEvents();
    return w;
}
// Text typed key by key so (a letter beyond ASCII, which has no key code of its own, as its
// text alone).
inline bool PiszZKlawiatury(const QString& tekst) {
    for (const QChar c : tekst) {
        QWidget* w = CelKlawisza();
        if (!w) return false;
        if (c.unicode() < 0x80) QTest::keyClick(w, char(c.unicode()));
        else QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
        QApplication::processEvents();
    }
    return true;
}
// A click with the left button at `p` of `w` as the window system delivers it: through its
// window, to the control lying there, an open popup closed by it first.
inline void KlikZMyszy(QWidget* w, QPoint p) {
    QWidget* okno = w->window();
    if (!okno->windowHandle()) return;
    QTest::mouseClick(okno->windowHandle(), Qt::LeftButton, Qt::NoModifier, w->mapTo(okno, p));
    QApplication::processEvents();
}

// The same while a popup (an open completion list) holds the pointer: the press to the
// popup's own window, as the window system gives it there, the letting go through the window
// under the pointer.
inline void KlikPrzyOtwartejLiscie(QWidget* w, QPoint p) {
    QWidget* lista = QApplication::activePopupWidget();
    QWidget* okno = w->window();
    if (!lista || !lista->windowHandle() || !okno->windowHandle()) return;
    const QPoint naEkranie = w->mapToGlobal(p);
    QTest::mousePress(lista->windowHandle(), Qt::LeftButton, Qt::NoModifier, lista->mapFromGlobal(naEkranie));
    QApplication::processEvents();
    QTest::mouseRelease(okno->windowHandle(), Qt::LeftButton, Qt::NoModifier, okno->mapFromGlobal(naEkranie));
    QApplication::processEvents();
}

// The keys pressed one after another now, each to the control that has the focus then.
inline bool PiszDoFokusu(const QString& klawisze) {
    for (const QChar c : klawisze)
        if (!NacisnijDoFokusu(c)) return false;
    return true;
}

// The keys pressed one at a time as the event loop turns (whichever loop runs: a modal window
// a key opened takes the keys after it once it has the focus), as a clerk's arrive while the
// program works. Returns at once; the flag turns true after the last key (or when no control
// had the focus for a key).
inline std::shared_ptr<bool> PiszPoKolei(const QString& klawisze) {
    auto koniec = std::make_shared<bool>(false);
    auto* zegar = new QTimer;
    zegar->setInterval(1);
    auto i = std::make_shared<qsizetype>(0);
    QObject::connect(zegar, &QTimer::timeout, [=] {
        if (*i < klawisze.size() && NacisnijDoFokusu(klawisze[*i])) {
            if (++*i < klawisze.size()) return;
        }
        zegar->stop();
        zegar->deleteLater();
        *koniec = true;
    });
    zegar->start();
    return koniec;
}

}  // namespace tavrel::test
