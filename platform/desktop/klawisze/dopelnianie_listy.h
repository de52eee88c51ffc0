// A typed list (and a box with a completer) offers the entries that complete what is typed as
// a list under the box, never written into it: what leaves the box (Tab, a click elsewhere, a
// save by its key) keeps the typed text ("krew" stays "krew", not the entry "krew pełna"); an
// entry is written only when the clerk takes it (Down onto it, Enter in the open list, a click
// on it). The list closes as the box is left or hidden and as a command key comes, and a press
// beside it goes on to the control under the pointer, its letting go too, so that one click
// does there what it does with the list closed.
#pragma once

class QMouseEvent;
class QObject;

namespace tavrel {

// The box `o` (a line box, a typed list) completing as a list (once; again for a list made
// editable since).
void DopelnianieListy(QObject* o);
// The completion list of `o` (the list itself, or the box it completes) closed if open.
void ZamknijDopelnienie(QObject* o);
// A press beside an open completion list `o`: the list closed and the press given on to the
// control under the pointer. Whether the press was so handled.
bool KlikObokDopelnienia(QObject* o, QMouseEvent* m);
// A release reaching `o`: the letting go of such a press, which Qt would drop (the list that
// took the press from the window system closed), given to the control pressed. Whether it was
// so handled.
bool PuszczenieObokDopelnienia(QObject* o, QMouseEvent* m);

}  // namespace tavrel
