// A window's control found by its objectName for a test: the test stops (qFatal naming
// the control) when the window has no such control of that type, so a renamed control
// fails loudly instead of as a null pointer.
#pragma once
#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QObject>
#include <QStringList>
#include <QWidget>
#include <QString>
#include <QtGlobal>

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

}  // namespace tavrel::test
