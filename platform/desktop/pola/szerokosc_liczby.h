// A box of a number or a code (a batch's number, a district's code, a count) or of a fixed form
// (a date, an hour, a postal code) as wide as its longest value wherever a layout places it: no
// wider, so that the room its window gains goes to the names, addresses and remarks beside it,
// and no narrower, so that a window made small never cuts its value ("246" of "2461"). Done by
// the windows' guard (straz_okien.h)
// for every window as it is first shown and for every frame as it opens, before its least size
// is found (PilnujAplikacji gives it the rule).
#pragma once

class QLineEdit;
class QWidget;

namespace tavrel {

// The most characters a box of a number or a code takes (a name's column is longer).
constexpr int ZnakowLiczby = 15;

// The width the box (a line box or a typed list) needs for its longest value: a date box's
// (PoleNaDate, pole_daty.h) a whole date, an hour box's (PoleGodziny, pole_godziny.h) and a
// masked box's its whole form (WzorPola), and its placeholder whole ("gg:mm"); else as many
// digits as it takes (its own limit, no more than its column's, a whole-number column's digits
// where it has none, CyfryPola; a letter's more to spare for a code of more than
// six, which may hold capitals; a read-only box only the digits of the whole-number column it
// shows, as a herd seat's id); 0 for a box of a name, an address or remarks (taking more than
// ZnakowLiczby characters, or any number of them) and for a read-only box of no such column.
int SzerokoscLiczby(const QWidget* pole);

// The width a line box of a known length (its own limit, no more than its column's, DlugoscPola)
// needs for its longest value whatever the clerk types: that many of the widest character she
// may type in its font (a capital, "W", "Ś", or a sign, measured), with the box's frame and
// margins; 0 for a box of any length, a masked box and one hiding its characters.
int SzerokoscDlugosci(const QLineEdit* pole);

// Each line box of a number or a code of `w` and its children (a list is as wide as its
// entries, NajdluzszyWpisListy) marked so (OznaczLiczbe: one its window
// places itself keeps the width it was drawn), and one a layout places made so wide
// (SzerokoscLiczby), no wider, and no narrower than that or four digits (a longer number
// squeezed by a window too small shows from its start); a box whose width its window sets keeps it. A
// row of such boxes with their captions between ("14 / 1426 / 1"), holding nothing else that
// grows, keeps together at its start, the room it gains left at its end. Each box of a name
// and each list is marked with the widest it is of use at (OznaczNajszerszy: a line box its
// characters, a list bound to a column whose entries it holds that column's), so that a frame
// widening its names into the room it gains gives no box more than it can show; a list of
// numbers (the years) is made no wider than its longest. A box a grid places so held, with what
// stands in the cell right after it (its picker's button, "…" or "gg:mm", a unit such as "N"
// or "zł", a status it shows), takes a row of its own over their cells: each beside its box
// whatever width the grid's column takes, the room at the row's end. A line box of a name or an
// address of a known length a layout places is made no wider than its longest value
// (SzerokoscDlugosci; its least width kept), held the same way: a grid column or a
// window's room wider than that goes to the boxes of any length and to the row's end, and a row
// of captions and boxes holding it with nothing else growing without bound keeps each caption
// beside its box, the room at its end.
void LiczbyWedlugWartosci(QWidget* w);

}  // namespace tavrel
