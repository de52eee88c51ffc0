// A content a few pixels higher than its room closes up instead of scrolling: a scroll bar
// for less than a line of a box hides next to nothing and costs the clerk a scroll. Rows laid
// out by a layout give up some of the gaps between them; a panel placing its controls itself
// gives up the empty bands its hidden controls leave. What really does not fit still scrolls.
#pragma once
#include <QList>

class QWidget;

namespace tavrel {

// Less than a line of a box: a content overflowing its room by fewer pixels takes the room of
// its own gaps rather than scroll.
constexpr int KilkaPikseli = 30;

// The rows of `w` (every layout of it and of the panels in it) drawn closer together so that
// its layout needs `brak` px less in height: the spacing between rows and the margins above
// and below them each made smaller, a pixel at a time and never below 2 px, until that is
// gained. Whatever it was drawn closer before is given back first; rows that cannot gain as
// much stay as laid out. The height gained (`brak` or more, else 0).
int BlizszeRzedy(QWidget* w, int brak);
// The rows of `w` as far apart as laid out again (after BlizszeRzedy).
void RzedyJakUlozone(QWidget* w);

// The controls of `w` (a panel placing them itself, no layout) moved up over each empty band
// across it, a height where no control it shows stands (hidden controls leave such bands),
// so that no band is higher than `odstep`; the band above the first control and below the
// last stay. The panel made lower by as much; the height given up.
int ZamknijPustePasy(QWidget* w, int odstep);

// The controls `wiersze` of `panel` (a panel placing its controls itself, no layout), rows of
// it, shown or hidden: hidden, the controls drawn below them move up by the height they took
// (from their top to the next control's below them) and the panel is made lower by as much, so
// that they leave no empty band; shown again, every control is back where it stood and the
// panel as high as it was. Once either way (a second call alike does nothing); the height the
// panel gave up (negative: took back).
int PokazWiersze(QWidget* panel, const QList<QWidget*>& wiersze, bool widoczne);

}  // namespace tavrel
