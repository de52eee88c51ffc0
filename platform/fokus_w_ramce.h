// The focus kept in what is open: a frame, an editor or a choice that opens over its window
// takes the focus to its own first control, and Tab and Shift+Tab go round its controls
// until it closes, never out to the window's lists and switches beside it.
#pragma once
#include <QList>

class QWidget;

namespace tavrel {

// Whether the entry frame stands open for a record: one of its own "Zapisz" or "Anuluj"
// (Com(Zapisz|Anuluj)…) shown and enabled; a register panel inside a frame, its buttons
// hidden until a row of it is edited, is read as a part of the frame.
bool RamkaOtwartaDoWpisu(const QWidget* ramka);

// The frame's controls the keyboard reaches (visible, enabled, taking Tab), in its window's
// Tab order.
QList<QWidget*> PolaRamkiWKolejnosci(const QWidget* ramka);

// The frame just opened: the focus to its first control, unless the window gave it to one of
// the frame's already (its own first field, a field the opening chose).
void FokusDoRamki(QWidget* ramka);

// Tab (or Shift+Tab, `wstecz`) pressed in `w`, a control of the open frame `ramka`: where it
// would leave the frame, the focus goes round to the frame's first control (its last);
// whether it did so (the key then taken).
bool TabWRamce(QWidget* ramka, QWidget* w, bool wstecz);

}  // namespace tavrel
