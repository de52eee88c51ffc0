// Every frame a button opens, a choice or an entry frame (a correction's), has the row it acts
// on marked and in view: each list of its window outside it has its current row marked
// (selected) and brought into view clear of the frame as it opens, and again in view once it
// closes. While a choice (RamkaWyboru, fokus_w_ramce.h) is open, each list of its window
// outside it keeps that row: a press, a drag or a key that moves through the rows is not taken
// there (the focus a press gave the list goes back to the choice). A choice that closes on a
// press elsewhere (ZamykajRamkeWyboru) closes first, and the list then takes the press.
// Held by the frames' guard (PilnujRamek).
#pragma once

class QEvent;
class QWidget;

namespace tavrel {

// The current row of each visible list of `okno` outside the frame `ramka` (none: any list)
// marked (selected) and scrolled into view, clear of that frame.
void BiezaceWierszeWidoczne(QWidget* okno, const QWidget* ramka = nullptr);

namespace fokusramek {

// Handed by the frames' guard: the events of a list under an open choice, whether the rule
// took it; a frame a button opened, opened (the rows it acts on marked and in view, clear of
// it); a frame a button opened closed in `okno` (its rows in view again once the window took
// back the room it gave).
bool ZdarzenieWierszy(QWidget* w, QEvent* e);
void WierszeRamki(QWidget* ramka);
void WierszePoZamknieciu(QWidget* okno);

}  // namespace fokusramek

}  // namespace tavrel
