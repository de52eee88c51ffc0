// The batch windows' file sides (their exchange files' buttons: order files out and in,
// results, collectors, the laboratory system's XML). A programme's side is registered for
// its window's class by the programme's …Pliki.cpp, all of them as the windows are registered
// (glowne::ZarejestrujStronyPlikowe, in mainwindow/rejestr_okien.cpp); each batch window
// attaches the side registered for its class as it is made (DolaczStronePlikowa). One way for
// every programme, no window stands on its file side, and side and window meet by their
// types: a side registered for another class than its window's does not compile; a window
// made without a side for its class is kept by its class (ZabierzOknaBezStronyPlikowej),
// and the test programs fail naming it. The program itself says nothing of one: its file
// buttons stay unconnected.
#pragma once
#include <QMetaObject>
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>

class QDialog;

namespace tavrel::wspolne {

// A window's file side (a class over the window, with its `podlacz()` connecting the
// buttons) made for the window and dropped with it.
template <class Strona, class Okno>
void DolaczStrone(Okno& okno) {
    auto* strona = new Strona(okno);
    QObject::connect(&okno, &QObject::destroyed, [strona] { delete strona; });
    strona->podlacz();
}

// What connects a window's file side, given the window as it is made.
using PodlaczenieStrony = std::function<void(QDialog& okno)>;
// Registers (or, empty, forgets) the side of the windows of the class `okno`.
void UstawStronePlikowa(const QMetaObject& okno, PodlaczenieStrony podlacz);
// The side `Strona` (a class over the window `Okno`, DolaczStrone) registered for `Okno`:
// only a window of that class is ever handed to it.
template <class Strona, class Okno>
void UstawStronePlikowa() {
    UstawStronePlikowa(Okno::staticMetaObject, [](QDialog& o) { DolaczStrone<Strona>(static_cast<Okno&>(o)); });
}

// The classes the sides are registered for (their names without the namespace), in
// alphabetical order.
QStringList ZarejestrowaneStronyPlikowe();

// Attaches to the window `okno`, being made as a window of the class `klasa` (Okno, or
// the class a kit's window is declared for), the side registered for that class: true.
// Without one (or without a class) its file buttons stay unconnected and its class is kept
// for ZabierzOknaBezStronyPlikowej.
bool DolaczStronePlikowa(QDialog& okno, const QMetaObject* klasa);
template <class Okno>
bool DolaczStronePlikowa(Okno& okno) {
    return DolaczStronePlikowa(okno, &Okno::staticMetaObject);
}
// The windows made without a side registered for their class since the last call, each
// once by its class's name (the window's name where it had no class); the list is emptied.
// The test programs fail on any.
QStringList ZabierzOknaBezStronyPlikowej();

}  // namespace tavrel::wspolne
