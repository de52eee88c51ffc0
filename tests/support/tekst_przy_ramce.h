// Two looks at a frame as a clerk first meets it: its scroll areas at their start as it opens,
// and the texts of its check boxes and labels clear of the border drawn about them.
#pragma once
#include <QStringList>

class QWidget;

namespace tavrel::test {

// Each visible scroll area of the window (the window's own page, a frame's) scrolled either
// way, but for one scrolled to bring the box holding the focus into view (that box would
// not show whole at the start), and one whose page holds the control the state was reached by
// (`stan`'s last step, a button the clerk scrolled to): a frame opening should show its
// beginning; one line each.
QStringList PrzewinieteNaStarcie(QWidget* okno, const QString& stan = {});

// Each visible check box, radio button and plain label of the window whose drawn text comes
// within 2 px of the inner edge of the nearest frame drawn about it (a group box's line, a
// boxed frame's border), or runs under it: one line each. Above and below are left out for a
// text on a page that scrolls up and down within the frame.
QStringList TekstyPrzyRamce(QWidget* okno);

}  // namespace tavrel::test
