// The keys of an open drop-down or completion list, and the keys a field never types:
// - Alt with a character is a command in every field (alt_w_polach.h);
// - a command key (Alt or Ctrl with a key: a button's or a menu's) closes an open completion
//   list, which would keep it from the window;
// - Escape on an open drop-down or completion list (the key as escape.h's EscapeWLiscie reads
//   it) closes it and leaves the box as it was when the list opened (the arrows write each
//   entry they pass into the box); only Enter or a click picks;
// - while a list's drop-down or completion list is open, Enter chooses the entry marked,
//   closes it and moves on, as from the list closed (unless the choice sent the focus
//   elsewhere);
// - a typed list's drop-down opens with the entry its text shows marked (not the entry last
//   chosen, which the window or the clerk wrote another text over since), so that Down and
//   Enter go on from what the clerk sees; a text that is no entry marks none;
// - a drop-down list opened with nothing marked (nothing chosen, a typed text no entry bears)
//   marks its first entry at the first Down (of every kind of list alike), never the second.
#pragma once

namespace tavrel {

// The guard of these keys on the application (with false off again); installed among the
// application's guards (PilnujWpisywania, straze.h).
void PilnujKlawiszyList(bool wlacz);

}  // namespace tavrel
