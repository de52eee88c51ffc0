// A caption or value label cut by its room (a value longer than its cell, a label its window
// makes no wider than it sets): drawn with an ellipsis at its end, and its whole text shown as
// its tooltip, so that the clerk sees the text is longer and can read it; never cut mid-word
// with no sign of it. The window guard (ekran.h) does it for every single-line label.
#pragma once

class QHelpEvent;
class QLabel;

namespace tavrel {

// Whether the label shows one line of plain text longer than its room.
bool NapisUciety(const QLabel* etykieta);
// The cut label drawn with its text ended by an ellipsis; whether it was drawn (false: a label
// its text fits, drawn by its own).
bool RysujUciety(QLabel* etykieta);
// The cut label's whole text shown as its tooltip (under a tooltip of its own); whether shown.
bool PodpowiedzUcietego(QLabel* etykieta, const QHelpEvent* e);

}  // namespace tavrel
