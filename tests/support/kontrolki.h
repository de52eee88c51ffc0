// A window's control found by its objectName for a test: the test stops (qFatal naming
// the control) when the window has no such control of that type, so a renamed control
// fails loudly instead of as a null pointer.
#pragma once
#include <QObject>
#include <QString>
#include <QtGlobal>

namespace tavrel::test {

template <typename T>
T* Kontrolka(const QObject* okno, const char* nazwa) {
    T* w = okno->findChild<T*>(QString::fromLatin1(nazwa));
    if (!w) qFatal("Brak kontrolki %s", nazwa);
    return w;
}

}  // namespace tavrel::test
