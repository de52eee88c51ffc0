// How the entry boxes of every window meet the mouse and the keyboard, installed once on the
// application so that no window has to ask for it:
// - a list (combo box) or a number box (spin box, date box) changes by the mouse wheel only
//   while it has the focus; over any other one the wheel scrolls what lies beneath (the
//   panel), so that scrolling a long frame changes nothing by accident;
// - a click in a box puts the cursor where it points, whatever the box holds (a number the
//   program proposed too: a click right of "3" in "30" and "0" typed give "300"); only Tab
//   selects a box's whole value, or the window's own focus on a value it put there;
// - a value the program put in a box (untouched, the cursor at its start as the program
//   leaves it) is selected when the window gives the box the focus itself (its own jump, a
//   frame opening, the window opening or active again), as a Tab selects it: typing replaces
//   it; a box whose window put the cursor after a prefix to be continued keeps it there;
// - one keyboard per kind of field:
//   - a line box, a masked or date box, a number box, a check or radio box: Enter (Return or
//     the keypad's Enter, without Ctrl, Alt or Shift) moves the focus on as Tab does, and never
//     reaches the window (its default button, its closing or saving). It acts only when the
//     field left the key alone: a field that takes Enter itself (a lookup) keeps it, and so
//     do the boxes of Qt's standard dialogs (a file name, the printer: Enter ends the dialog;
//     the print preview's page and zoom boxes);
//   - a list (editable or not, with or without a completer): Enter takes the value shown and
//     moves on; while its drop-down or completer is open Enter chooses the item marked, closes
//     it and moves on, as from the list closed (unless the choice sent the focus elsewhere);
//   - a multi-line box: Tab and Shift+Tab move on and back, and no tab stays in its text
//     however it came (typed, pasted: a blank instead); its Enter is its own rule's, by its
//     window's word or the one default (enter_w_uwagach.h), whatever ZachowajEnter marks;
//   - a push or tool button: Enter on it presses it, as Space does; Enter in a field never
//     presses a button the focus is not on;
//   - a list of rows (a grid): Tab and Shift+Tab move on and back from any cell (the
//     arrows move between its cells; a cell's editor keeps its own Tab);
//   lists of rows keep their own Enter, and so do the fields ZachowajEnter names (the
//   exceptions: a field whose Enter does nothing, a lookup's);
// - a scroll area takes no focus (nothing would show it there): its fields take it, Tab
//   passes it by, and a window whose first control it is opens with the focus on its first
//   field;
// - a field that takes the focus by anything but a click (the keyboard, a refusal, the
//   window's own jump, a frame opening, the window active again) is scrolled wholly into view
//   with its caption;
// - Alt with a letter never types into a line, masked, number or date box, a list or a
//   multi-line box: the letter a button took presses it, any other (its button off while a
//   frame is open) goes on to the window unused; AltGr, which types the Polish letters, is
//   not Alt;
// - a typed list (and a box with a completer) offers the entries that complete what is typed
//   as a list under the box, never written into it: what leaves the box (Tab, a click
//   elsewhere, a save by its key) keeps the typed text ("krew" stays "krew", not the entry
//   "krew pełna"; "Samiec" stays "Samiec", not the entry "samiec") and chooses nothing, so
//   that what the window runs on a choice (the focus sent on, other boxes filled) runs only
//   on the clerk's own pick; an entry is written only when the clerk takes it (Down onto it,
//   Enter in the open list, a click on it); the list closes as the box is left;
// - Escape on an open drop-down or completion list closes the list and leaves its box as it
//   was when the list opened; only Enter or a click picks;
// - a typed list's drop-down opens with the entry its text shows marked (not the entry last
//   chosen, which the window or the clerk wrote another text over since), so that Down and
//   Enter go on from what the clerk sees; a text that is no entry marks none;
// - a drop-down list opened with nothing marked (nothing chosen, a typed text no entry bears)
//   marks its first entry at the first Down (of every kind of list alike), never the second; a typed list whose text is blank (the window
//   cleared it, the clerk erased it) has nothing chosen, so that Down on it closed takes its
//   first entry too and it opens with nothing marked.
#pragma once
#include <QList>
#include <functional>

class QEvent;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QObject;
class QWidget;

namespace tavrel {

// Moves the focus on from the focused field exactly as a Tab keystroke would (the last
// field of a window passes it to the first).
void NastepnePole();
// The same from `pole`, which holds its window's focus (also while the window is not yet
// active again, as just after a modal window over it has closed).
void NastepnePole(QWidget* pole);

// The field, with its caption, scrolled wholly into view in every scroll area holding it (its
// start shown first when it is larger than the view). Done for every field the focus comes
// to but by a click. Reached by Tab (`tabem`) as the last Tab stop of a page (none lies under
// it), the page's foot too: what is written under it no key would bring into view.
void PokazZPodpisem(QWidget* pole, bool tabem = false);

// Whether the control is a multi-line box (plain or rich text).
bool PoleWieloliniowe(const QObject* pole);

// The control (a scroll area that should take the focus) whose focus policy is its
// window's own: the rule above leaves it as the window set it. Called before it is shown.
void WlasnaPolitykaFokusu(QWidget* w);

// Whether the key is Enter as every field reads it: Return or the keypad's Enter, without Ctrl,
// Alt or Shift (what moves on as Tab, presses a button, and what a window's own Enter of a
// field, KlawiszePola in escape.h, acts on).
bool JestEnter(const QKeyEvent& k);

// What Enter does in the field `pole` when its window says (a bar code saved, a lookup run):
// `enter` runs and the key is taken, before the field and whatever the field is marked
// (KlawiszePola, escape.h).
void EnterPola(QWidget* pole, std::function<void()> enter);

// Whether the event `e` is the clerk leaving a field for another control of its window (a
// focus-out by Tab, Enter, a click, the window's own jump): not the window losing the focus
// (to a message box, another window or program), not a popup taking it a moment, nor a move
// to the "Anuluj" that drops what was typed (a lookup of what is being dropped would only
// stand in the way). The one test of "leaving a box" every window's work on it goes through
// (a lookup, a check, a value derived from it), whatever the box.
bool WyjscieZPola(const QEvent* e);

// The fields (and everything inside them: a whole window, a frame) whose Enter is their
// own: Enter there is not turned into a Tab. A multi-line box's Enter is not marked so: its
// window states it (PilnujUwag, enter_w_uwagach.h).
void ZachowajEnter(const QList<QWidget*>& pola);
// Whether Enter in `pole` moves the focus on as Tab (a field of the kinds above but a
// multi-line box, not kept by ZachowajEnter, not an editor inside a list of rows nor a box of
// Qt's standard dialogs).
bool EnterPrzechodzi(const QWidget* pole);

// The behaviour above on every window of the application (once; later calls do nothing).
// `wlacz` false removes it again (tests).
void PilnujWpisywania(bool wlacz = true);

}  // namespace tavrel
