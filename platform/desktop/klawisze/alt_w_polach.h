// Alt with a letter (or any character) never types into a line, masked, number or date box, a
// list or a multi-line box: it is a command, and what no enabled button or menu took goes on to
// the window as a field's unused key does; AltGr, which types the Polish letters, is not Alt
// (nor is Ctrl+Alt, its other form).
#pragma once

class QKeyEvent;
class QObject;

namespace tavrel {

// Whether the key `k` pressed in `o` is such an Alt with a character in a field the clerk types
// into: a key the field must not type.
bool AltWPolu(const QObject* o, const QKeyEvent& k);

}  // namespace tavrel
