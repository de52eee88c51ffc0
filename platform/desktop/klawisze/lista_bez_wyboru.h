// A typed list holds no choice but the clerk's own pick (Down onto an entry, Enter in the open
// list, a click on an entry):
// - being left (Tab, a click elsewhere, a save by its key) it keeps its text as typed ("Samiec"
//   stays "Samiec", not the entry "samiec") and chooses nothing, so that what the window runs
//   on a choice (the focus sent on, other boxes filled) runs only on the clerk's pick;
// - its text blank (the window cleared it, the clerk erased it), it has nothing chosen, so that
//   Down on it closed takes its first entry and it opens with nothing marked.
#pragma once
#include <Qt>

class QComboBox;
class QObject;

namespace tavrel {

// A typed list `c` being left for the reason `powod`: a text that is an entry as it stands
// stands on that entry, a text that is none holds no choice, both quietly; its completer
// matches the exact case alone until the box has the focus again.
void BezWyboruPrzyWyjsciu(QComboBox* c, Qt::FocusReason powod);
// The box `o` has the focus again: its completer offers what is typed in any case, as before.
void DopelnianieWKazdejWielkosci(QObject* o);
// The list `o` watched, as it is first polished, for a blank text holding no choice.
void BezWyboruPustej(QObject* o);

}  // namespace tavrel
