// The act of a button pressed from a box: the press gives the focus before the button has the
// press, and the box the focus leaves does its work on leaving it (a look-up, which may wait on
// the server) inside that press, so that work is part of the act the press begins. A button
// that names its act (a frame's "Zapisz", zapis_ponawiany.h) names it so as the box is left
// for it (sql::nazwijAkt): once the look-up is given up ("Przerwij"), the one box is the
// button's, whenever the press's release comes. And the release that comes while the press
// still gives the focus (the button not yet down, the look-up's wait turning the events) is
// held and given to its window as the act's next step (sql::wDalszymAkcie), once the press has
// reached the button: the click completes as the clerk made it, the button not left drawn
// pressed.
#pragma once
#include "platform/errors.h"
#include "platform/sql/rodzaj_czynnosci.h"

#include <functional>

class QAbstractButton;
class QEvent;

namespace tavrel {

// `przycisk`'s press names the act it begins, its box once given up `pudlo` (told the act's
// failure in the words of `czynnosc`), while the button lives.
void NazywaAkt(QAbstractButton* przycisk, sql::Czynnosc czynnosc, std::function<void(const Blad&)> pudlo);

// A box left (`e`, its focus-out) for the button a press of the clerk's gives the focus to:
// the act under way is that button's (NazywaAkt), its release held while the press gives the
// focus. Nothing for another leaving.
void AktPrzyciskuPoWyjsciu(const QEvent* e);

}  // namespace tavrel
