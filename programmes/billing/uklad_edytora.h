// The bill editors' controls laid out as a bill reads, whatever form the programme drew
// them on: the bill number on one line, its parts ("RACHUNEK Nr", number, vet, month, year
// and the programme's symbol) each after a "/", their captions above them; the materials'
// headings over their columns; the notes the drafting writes wrapped; and every row that
// would be wider than the editor on the smallest desktop it is used on (1024 px less the
// window's frame) split into rows, a caption never parted from its box, so that nothing
// of a bill lies beyond the editor's right edge or scrolls sideways.
#pragma once

class QBoxLayout;
class QWidget;

namespace tavrel::rozliczenia {

// The width the content of a bill editor has on a desktop 1024 px wide, the window's frame,
// the editor's margins and its scroll bar taken off.
int SzerokoscTresciEdytora(const QWidget* okno);

// The whole layout of `okno`'s bill, once (later calls do nothing): the number line, the
// materials' table, the notes wrapped and the rows split (ZawinRzedy).
void UlozEdytor(QWidget* okno);

// A settlement window's own bill frame laid out alike, once: the materials' table, each
// caption beside its box, and its content scrolling within the frame, so that the window
// holding it stays on the screen.
void UlozRamkeRachunku(QWidget* ramka);

// Each row (a horizontal box) within `tresc` whose least width with its margins exceeds
// `szerokosc` split into two rows where the halves come out the most even, again while too
// wide; a caption, a tick box or a sign ("x", "=", "*") kept with the box it names and a
// button with the box it serves. Whether anything was split.
bool ZawinRzedy(QWidget* tresc, int szerokosc);

}  // namespace tavrel::rozliczenia
