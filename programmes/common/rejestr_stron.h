// The batch windows' file sides (their exchange files' buttons: order files out and in,
// results, collectors, the laboratory system's XML). A programme's side is registered under
// its window's name by the programme's …Pliki.cpp, which the program asks of every
// programme at its start (glowne::ZarejestrujStronyPlikowe); each batch window attaches the
// side registered under its name as it is made (DolaczStronePlikowa). One way for every
// programme, and no window stands on its file side.
#pragma once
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
// Registers (or, empty, forgets) the side of the windows named `okno`.
void UstawStronePlikowa(const QString& okno, PodlaczenieStrony podlacz);
// The side `Strona` (a class over the window `Okno`, DolaczStrone) registered under `okno`.
template <class Strona, class Okno>
void UstawStronePlikowa(const QString& okno) {
    UstawStronePlikowa(okno, [](QDialog& o) { DolaczStrone<Strona>(static_cast<Okno&>(o)); });
}

// The names the sides are registered under, in alphabetical order.
QStringList ZarejestrowaneStronyPlikowe();

// Attaches to the window being made the side registered under its name (objectName): true.
// Without one its file buttons stay unconnected and its name is kept for
// ZabierzOknaBezStronyPlikowej.
bool DolaczStronePlikowa(QDialog& okno);
// The names of the windows made without a side registered under them since the last call,
// each once; the list is emptied. The test programs fail on any.
QStringList ZabierzOknaBezStronyPlikowej();

}  // namespace tavrel::wspolne
