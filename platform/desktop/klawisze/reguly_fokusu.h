// The rules of the focus given to the frames' guard (fokus_w_ramce.h), which hands them its
// events in its order: the focus drawn (fokus_pokazany.h), given back (fokus_oddany.h), on
// opening (fokus_otwarcia.h) and the rows a frame acts on kept in view (wiersze_w_widoku.h).
// The guard stands under them and calls none of their files; this file, above both, joins them.
#pragma once

namespace tavrel {

// The rules above given to the frames' guard (again: the same rules); with false taken back,
// the guard then handing its events to none of them.
void PodlaczRegulyFokusu(bool wlacz = true);

}  // namespace tavrel
