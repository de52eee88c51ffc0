// Enter in every field of every kind but a multi-line box:
// - a line box, a masked or date box, a number box, a check or radio box: Enter (Return or the
//   keypad's Enter, without Ctrl, Alt or Shift) moves the focus on as Tab does, and never
//   reaches the window (its default button, its closing or saving). It acts only when the
//   field left the key alone: a field that takes Enter itself (a lookup) keeps it, and so do
//   the boxes of Qt's standard dialogs (a file name, the printer: Enter ends the dialog; the
//   print preview's page and zoom boxes);
// - a list (editable or not, with or without a completer): Enter takes the value shown and
//   moves on (an open drop-down or completion list's Enter is klawisze_list.h's);
// - a push or tool button: Enter on it presses it, as Space does; Enter in a field never
//   presses a button the focus is not on;
// lists of rows keep their own Enter, and so do the fields ZachowajEnter names (the
// exceptions: a field whose Enter does nothing, a lookup's). A multi-line box's Enter is its
// own rule's, by its window's word or the one default (enter_w_uwagach.h), whatever
// ZachowajEnter marks.
#pragma once
#include <QList>
#include <functional>

class QKeyEvent;
class QWidget;

namespace tavrel {

// Whether the key is Enter as every field reads it: Return or the keypad's Enter, without Ctrl,
// Alt or Shift (what moves on as Tab, presses a button, and what a window's own Enter of a
// field, KlawiszePola in escape.h, acts on).
bool JestEnter(const QKeyEvent& k);

// What Enter does in the field `pole` when its window says (a bar code saved, a lookup run):
// `enter` runs and the key is taken, before the field and whatever the field is marked
// (KlawiszePola, escape.h).
void EnterPola(QWidget* pole, std::function<void()> enter);

// The fields (and everything inside them: a whole window, a frame) whose Enter is their
// own: Enter there is not turned into a Tab. A multi-line box's Enter is not marked so: its
// window states it (PilnujUwag, enter_w_uwagach.h).
void ZachowajEnter(const QList<QWidget*>& pola);
// Whether Enter in `pole` moves the focus on as Tab (a field of the kinds above but a
// multi-line box, not kept by ZachowajEnter, not an editor inside a list of rows nor a box of
// Qt's standard dialogs).
bool EnterPrzechodzi(const QWidget* pole);

// The guard of the rule above on the application (with false off again); installed among the
// application's guards (PilnujWpisywania, straze.h).
void PilnujEnteraJakoTab(bool wlacz);

}  // namespace tavrel
