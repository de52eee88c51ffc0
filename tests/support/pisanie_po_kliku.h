// What the clerk types at once after clicking a box lands in that box: in the state a window
// stands in (its open frame, else the window itself), each box it types into left for the
// next one (the first for the last) by a click at the start of that box's text, "12" typed at
// once after the click and handed to the program as a window manager holding the click hands
// them under X (KlikIKlawisze, klik_i_klawisze.h: the keys first, stamped after the click).
#pragma once
#include <QList>
#include <QPoint>
#include <QString>
#include <QStringList>

class QWidget;

namespace tavrel::test {

// The boxes so tried in the state the window stands in, in its Tab order.
QList<QWidget*> PolaPisaniaStanu(QWidget* okno);
// The control a click at the start of the box `pole`'s text lands on, and where in it.
QWidget* CelKlikuPola(QWidget* pole);
QPoint MiejsceKlikuPola(QWidget* pole);
// The box brought into view in its scroll area, as the clerk scrolls to it before she clicks
// it; whether a click lands on it there.
bool PoleNaWidoku(QWidget* pole, QWidget* okno);
// The text the box holds.
QString TekstPola(QWidget* pole);

// The boxes so tried (line boxes and typed lists the clerk can type into, multi-line boxes;
// not a masked box, a spinner, a box of a grid, a box only its button fills): the box left
// must hold what it held, the focus must stand in the box clicked, and that box must show
// what the same keys give it typed a key at a time once the click has settled (the focus and
// the text not compared where the window refused a value meanwhile, which sends the focus to
// the box it names, nor the text of a box the window fills from the one left). Every box
// given back its value; one line per fault, headed by `stan`; `pola` counts the clicks.
QStringList WadyPisaniaPoKliku(QWidget* okno, const QString& stan, int* pola = nullptr);

}  // namespace tavrel::test
