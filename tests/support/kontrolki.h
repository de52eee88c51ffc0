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
#include <QTest>
#include <QTimer>
#include <QtGlobal>
#include <functional>
#include <memory>

namespace tavrel::test {

template <typename T>
T* Kontrolka(const QObject* okno, const char* nazwa) {
    T* w = okno->findChild<T*>(QString::fromLatin1(nazwa));
    if (!w) qFatal("Brak kontrolki %s", nazwa);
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

}  // namespace tavrel::test
