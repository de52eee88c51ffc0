// A guard's mark on a widget: what a guard listens with on one widget (its connections, a
// filter of its on the widget or on the list the widget is the box of, an object of its own
// that keeps what it knows of the widget) hangs on the mark, a child object of the widget's,
// so that taking the mark away takes all of it and nothing of the guard's runs on the widget
// any more. A mark is found by its name alone, whatever its class (one of no meta-object of
// its own is any object to a search by type), and a widget bears one mark of a name. A guard
// switched off takes every mark of its away (ZdejmijZnakiStrazy), and puts one back as it
// meets the widget again once on.
#pragma once
#include <QObject>
#include <QString>

namespace tavrel {

// The mark named `nazwa` that `w` bears; null for none.
QObject* ZnakNa(const QObject* w, const char* nazwa);
// The same, as the class the guard made it of.
template <class T>
T* ZnakNa(const QObject* w, const char* nazwa) {
    return static_cast<T*>(ZnakNa(w, nazwa));
}

// The mark named `nazwa` put on `w`: the new mark, for what the guard listens with on `w` to
// hang on; null where `w` bears that mark already (the guard listens on it once).
QObject* ZnakStrazy(QObject* w, const char* nazwa);

// The mark named `nazwa` of `w` as an object of the guard's own: the one `w` bears, else the
// one `nowy()` makes (a child of `w`'s), given the mark's name.
template <class T, class Nowy>
T* ZnakStrazy(QObject* w, const char* nazwa, Nowy&& nowy) {
    if (QObject* z = ZnakNa(w, nazwa)) return static_cast<T*>(z);
    T* z = nowy();
    z->setObjectName(QLatin1String(nazwa));
    return z;
}

// Every widget's mark named `nazwa` taken away, with all that hung on it.
void ZdejmijZnakiStrazy(const char* nazwa);

}  // namespace tavrel
