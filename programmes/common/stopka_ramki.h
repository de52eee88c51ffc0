// A scrolling entry frame's foot and its use of the window's room: the frame's own buttons that finish or drop the record
// ("Zapisz", "Anuluj"; objectNames Com(Zapisz|Anuluj)…) taken out of its scrolled page into a
// fixed row under it, so that they are in view whatever part of the record the clerk is in.
// They stay children of the frame, after its fields in its tab order.
#pragma once

class QWidget;

namespace tavrel::wspolne {

// The frame whose content scrolls (moved onto a page by PrzewijajZawartosc) given its fixed
// row of buttons at its foot, outside the page: the line of the page's layout holding them
// when it holds nothing else than buttons and spacing (as laid out, "cd..." beside them
// included), else the buttons alone in a new row on the right. The frame's tab order kept
// as it was. Once per frame; nothing for a frame without such buttons or a scrolled page.
void PrzyciskiPodPrzewijaniem(QWidget* ramka);

// A frame of one column of rows (a caption and its box each) too low for the window but
// narrow beside it: its grid's lower rows moved beside the upper ones, two columns of rows
// side by side, when the frame so folded is no wider than `szerokosc`. The tab order then runs
// as it is read: down the first column, then down the second. Whether it was folded; once per frame.
bool RzedyObok(QWidget* ramka, int szerokosc);

// The height the frame's fixed row takes under its scrolled page, with the spacing above it
// (0 for a frame without one).
int WysokoscStopki(const QWidget* ramka);

}  // namespace tavrel::wspolne
