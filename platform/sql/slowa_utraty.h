// The words of a lost link to the server and of a statement stopped on it, as the clerk reads
// them: the cause (the server named, what became of the call), then what became of the work,
// in the words of the act under way (rodzaj_czynnosci.h). The layer's own makers of these
// errors are in slowa_utraty_p.h.
#pragma once
#include "platform/errors.h"

#include <QString>
#include <functional>

namespace tavrel::sql {

// The cause alone of a lost link's message (the server named and what became of the call:
// "Utracono połączenie z serwerem bazy danych (<host>:<port>, baza <baza>).", or the call
// stopped past its bound or by the clerk), without its words of what became of the work, for
// an act that tells that itself step by step.
QString przyczynaUtraty(const Blad& b);
// Whether a box telling the error of number `numer` (platform/errors.h; 0: none) tells the
// failure the act under way was given up with (aktPorzucony): its kind, not its words, decides
// (a lost link or a call stopped, nr::UtraconeLacze and nr::NiepewnyZapis; a file held past the
// act's wait, nr::Zablokowany), so that a message reworded tells the same. False outside an act
// given up.
bool mowiOPorzuceniu(int numer);
// What a call of the act under way, one of whose calls was given up (aktPorzucony), ends
// with now, sent to nobody: the cause that call met (the server mute, its bound, the clerk's
// "Przerwij", a file held past the act's wait) and that nothing was saved, in the words of the
// act under way (a save keeps what was typed).
Blad bladPorzuconegoAktu();
// The box of the act under way named by its button (nazwijAkt, akt.h), its failure told as it
// stands now, or none.
std::function<void()> pudloNazwanegoAktu();

}  // namespace tavrel::sql
