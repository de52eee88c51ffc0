// How a bill editor is opened, which its first activation and its save follow: on a saved
// bill the register of saved bills loaded (its next-bill tick offered; the save rewrites it),
// on a new bill whose opening sets the editor up for a new bill (a herd's bill, an empty
// herd's visit), or on a new bill its settlement drafted whole (a locality's, the travel),
// which the opening leaves as drafted.
#pragma once

namespace tavrel::rozliczenia {

enum class OtwarcieEdytora { Zapisany, Nowy, NowyWypelniony };

// Whether the opening asks the editor's set-up at its first activation.
inline bool UstawiaEdytor(OtwarcieEdytora o) { return o != OtwarcieEdytora::NowyWypelniony; }
// Whether the bill is a new one (its number checked as new, its row inserted).
inline bool NowyRachunek(OtwarcieEdytora o) { return o != OtwarcieEdytora::Zapisany; }

}  // namespace tavrel::rozliczenia
