// A caption or value label cut by its room (a value longer than its cell, a label its window
// makes no wider than it sets), a group's title cut by its group's width and the entry a closed
// list shows cut by the list's width: drawn with an
// ellipsis at its end, and its whole text shown as its tooltip, so that the clerk sees the text
// is longer and can read it; never cut mid-word with no sign of it. A label is measured and
// drawn as the toolkit draws it: one with an access key (a buddy and an "&" in its text,
// "Nazwa &pliku:") without its "&" and with its letter underlined, so that such a label sized
// to its text is whole, and a cut one keeps its underlined letter. The windows' guard (straz_okien.h)
// does it for every single-line label, every titled group and every list chosen from (a typed
// list's box shows its value from its start, its whole value as the list's tooltip), and for
// every line box whose value its width cuts (shown from its start, whole as its tooltip).
#pragma once
#include <QString>

class QComboBox;
class QGroupBox;
class QHelpEvent;
class QLabel;
class QLineEdit;

namespace tavrel {

// Whether the label draws its text's access key as one: its "&" not drawn, the letter after it
// underlined (a label with a buddy, as the toolkit's label does).
bool NapisZeSkrotem(const QLabel* etykieta);
// The label's text as the clerk reads it (its access key's "&" taken out where it draws one),
// and the width it takes drawn on one line.
QString TekstNapisu(const QLabel* etykieta);
int SzerokoscNapisu(const QLabel* etykieta);

// Whether the label shows one line of plain text longer than its room.
bool NapisUciety(const QLabel* etykieta);
// The cut label drawn with its text ended by an ellipsis, its access key underlined as the
// toolkit draws it; whether it was drawn (false: a label its text fits, drawn by its own).
bool RysujUciety(QLabel* etykieta);
// The cut label's whole text shown as its tooltip (under a tooltip of its own); whether shown.
bool PodpowiedzUcietego(QLabel* etykieta, const QHelpEvent* e);

// Whether the group's title reaches beyond the group's width less the indent it stands at.
bool TytulUciety(const QGroupBox* grupa);
// The group drawn with its cut title ended by an ellipsis; whether it was drawn.
bool RysujUcietyTytul(QGroupBox* grupa);
// The cut title's whole text shown as its tooltip, the pointer resting on the title (under
// the group's tooltip of its own); whether shown.
bool PodpowiedzUcietegoTytulu(QGroupBox* grupa, const QHelpEvent* e);

// The tooltip a line box shows: its value when the box is too narrow to show it whole (it shows
// its start while the clerk is elsewhere, pola_wartosci.h); empty when it shows it whole, or
// hides what is typed.
QString PodpowiedzPola(const QLineEdit* pole);
// The tooltip a closed list shows: its chosen value when the list is too narrow to show it
// whole (empty when it shows it whole).
QString PodpowiedzListy(const QComboBox* lista);
// The closed list (one chosen from, not typed into) drawn with the entry it shows ended by an
// ellipsis where the list is too narrow for it (its tooltip says it whole, PodpowiedzListy);
// whether it was drawn.
bool RysujUcietaListe(QComboBox* lista);

}  // namespace tavrel
