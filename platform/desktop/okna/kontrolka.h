// A window's control reached by its name, for the code that builds the name (a test's tick
// box, a line of a grid of boxes, a control a declaration names): a name no control of the
// window bears stops the program at once with the window's and the control's names, where
// an unchecked pointer would fail later and elsewhere.
#pragma once
#include <QObject>
#include <QString>

namespace tavrel {

// Ends the program: the window `okno` has no control `nazwa` of the class `klasa`.
[[noreturn]] void BrakKontrolki(const QObject* okno, const QString& nazwa, const char* klasa);

// The control of the class T named `nazwa` among the window's children (never null).
template <class T>
T* Kontrolka(const QObject* okno, const QString& nazwa) {
    T* k = okno->findChild<T*>(nazwa);
    if (!k) BrakKontrolki(okno, nazwa, T::staticMetaObject.className());
    return k;
}

}  // namespace tavrel
