// Every field of a window walked by Tab, as a clerk moves on from box to box: after each move
// the window answers within a second and its frames settle (no layout reacting to the change
// it made itself).
#pragma once
#include <QString>
#include <QStringList>

class QWidget;

namespace tavrel::test {

// Every field of the window as it stands, in its tab order from the first, each left by Tab
// (a window a field's leaving opens closed again at once): a move after which the window's
// layouts do not settle within a second, as a line headed by `stan`. A move the window does
// not answer within a second stops the test program with the state and the field named (a
// hung event loop never returns to be failed otherwise).
QStringList PrzejdzTabulatorem(QWidget* okno, const QString& stan);

// The window as it stands and in each state its buttons reach (ObejdzStany) walked so.
QStringList TabulatoremWStanach(QWidget* okno, const QString& nazwa, int glebokosc = 2);

}  // namespace tavrel::test
