// A window that places its controls itself (drawn at fixed places, no layout) made to grow and
// shrink with its size as a laid-out one does: its lists and multi-line boxes take the room
// the window gains or gives up, its buttons, captions and line boxes keep their size and stay
// together beside them; and the edit frame such a window opens over its list kept over the
// whole list, wherever the list goes, with its own background.
#pragma once

class QWidget;

namespace tavrel {

// The controls of `okno` (its own, not a frame's) placed again at every size of the window,
// from where they were drawn at its size now:
// - each list (grid) and multi-line box stretches across the room it stands in: the window's
//   width (height) beyond its drawn one is shared among the stretches of the window's width
//   (height) the lists and multi-line boxes span, in proportion to their drawn lengths; a
//   window smaller than drawn shrinks them alike, to no less than a list's headings and two
//   rows (a multi-line box's two lines);
// - every other control keeps its size, and controls standing together (a column or row of
//   buttons, a caption and its box, less than a spacing apart) move as one: by as much as
//   the window before them grew, standing beside a stretch, or, standing within a stretch's
//   span (buttons under a list), with the nearer end of that stretch; groups drawn one under
//   another apart come no nearer each other than the window's buttons stand in a column (one
//   gap in a squeezed column of buttons), as far as the window's height allows; a caption
//   spanning a list's width stretches with it and holds no group together (the controls
//   under a title over the list move as they stand);
// - a frame kept over a list (RamkaNadLista) is left to follow its list, and a control its
//   window places itself (KladzionaPrzezOkno) to the window.
// The places follow from the window's size alone, whatever sizes it went through before.
// Once per window; a window whose content was put onto a scrolled page is left to the page.
void RosnijZOknem(QWidget* okno);

// The control `kontrolka` placed by its window itself at every size (a wait frame kept at the
// window's middle): the placement above neither moves it nor lets it stand with the others or
// keep them a gap away, so that where it was put at the size before decides nothing at this one.
void KladzionaPrzezOkno(QWidget* kontrolka);

// The frame `ramka` (placed by hand in the window holding `lista`) kept over the whole of
// `lista` whenever it is shown or the list moves or changes its size: at the list's place,
// as large as the list and no smaller than the frame was drawn, filling its own background so
// that nothing of the list shows through. A frame placing its controls itself keeps at its
// right the margin its controls keep at its left, at every width: its boxes of names, addresses
// and remarks (line boxes without a mask nor hidden characters, lists and multi-line boxes
// wider than a code's) whose
// right edge stands in its right column widened so far, no wider than the characters a line
// box takes, and the buttons at its right edge with the buttons of their row moved along; the
// rest stays as drawn.
void RamkaNadLista(QWidget* ramka, QWidget* lista);

// The box marked as holding a number or a code (the boxes' own room decides it,
// pola/szerokosc_liczby.h), and whether it is: the windows' and frames' placements here keep
// such a box as wide as it was drawn, never widened as a name's.
void OznaczLiczbe(QWidget* pole);
bool PoleLiczby(const QWidget* pole);
// The box of a name, an address or remarks marked with the widest it is of use at (the boxes'
// own room decides it, pola/szerokosc_liczby.h; 0 takes the mark off): the frames' placements
// here widen it no further, the room beyond left to the boxes beside it.
void OznaczNajszerszy(QWidget* pole, int szerokosc);

// A frame placing its controls itself (no layout) made wider than it was drawn, whatever sizes
// it (a window laying its entry frame across its width): each box of a name, an address or
// remarks (a line box without a mask, not a number's, a list or a multi-line box wider than a code's) widened
// into the room free at its right on its line, up to the characters a line box takes and to the
// margin the frame's controls keep at its left.
// Where a line box whose characters take more than it was drawn has another control right
// beside it (a right column's caption, its own button), the frame's right column (everything
// drawn from that control's place on, with what stands right before it on its line, as a
// button beside its pair) moves aside by what the left column's boxes want, no more than half
// the room gained while the right column's boxes want the rest, and never past the margin;
// the boxes are back as drawn and nothing stands moved as the frame narrows again to its
// drawn width. Once per frame.
void NazwyWRamce(QWidget* ramka);
// Whether NazwyWRamce widens the frame's boxes (the walks look at its lines).
bool NazwyRosnaWRamce(const QWidget* ramka);

// Whether the frame kept over a list (RamkaNadLista) reaches beyond the list now: the list
// smaller than the frame was drawn, the frame lying over what stands beside or under it.
bool RamkaPonadLista(const QWidget* ramka);

}  // namespace tavrel
