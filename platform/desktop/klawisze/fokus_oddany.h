// Where the focus stands as a window or a frame over it closes (fokus_oddany.cpp): back on the
// control it was opened from, a message box's back where the clerk stood as it came up. Its
// events come from the frames' guard (fokus_w_ramce.h), given it as one of the rules of the
// focus (reguly_fokusu.h).
#pragma once

class QEvent;
class QPushButton;
class QWidget;

namespace tavrel::fokusramek {

// The events of controls the rule follows: a button's press, a tab chosen, a control hidden
// or disabled while a window waits to give the focus back to it.
void ZdarzenieDoOddania(QWidget* w, QEvent* e);
// A window or a message box shown by the program: where the focus goes back as it closes.
void OknoOtwarte(QWidget* okno);
// Whether the window was opened over another (OknoOtwarte) and not closed since.
bool OknoOtwarteNad(const QWidget* okno);
// The window closed: the focus back where it was opened from.
void OknoZamkniete(QWidget* okno);
// The frame shown by the press of `przycisk` (a switch's too).
void RamkaOtwartaPrzyciskiem(QWidget* ramka, QPushButton* przycisk);
// The open frame closed, opened by `przycisk` (none: by a call): the focus back on it.
void RamkaZamknieta(QWidget* ramka, QWidget* przycisk);

}  // namespace tavrel::fokusramek
