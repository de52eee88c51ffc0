// The windows' side of the corrections saved at two workstations at once
// (platform/sql/poprawki.h, which compares, writes and words the refusal): a frame's save
// that repeats itself, the refusal's box it shows, and each column told by the box of the
// window that shows it (given to the database layer as its WidokOdmowyPoprawki).
#pragma once
#include "platform/sql/poprawki.h"

#include <QString>
#include <functional>

class QAbstractButton;
class QObject;
class QWidget;

namespace tavrel {

// The text the clerk reads at a refused correction: the message, each field whose stored
// value differs from what was typed, with both values, named as the clerk reads its box in
// the window (its caption, or the one box of the window that shows what was typed; a tick as
// ticked or not; a value chosen among option buttons by its frame's title and its option's
// caption, platform/desktop/pola/wybor_opcji.h; a column captioned empty, as a password's code, left
// out), each box once, in the order the window is read (its Tab order), every row refused,
// and the choice.
QString TekstOdmowyPoprawki(const sql::OdmowaPoprawki& o);

// A frame's whole save (its checks, the write, the frame closed), run so that a correction
// it refused repeats itself: `zapis` runs; a correction refused within it is raised to the
// frame's handlers as an error they show nothing of (Blad::pokazujeWywolujacy), and once
// `zapis` has ended its box is shown here, titled with the title of `okno`'s window (else
// "ZAPIS"). A record gone is only said (OK): the frame stays with what was typed. A record
// changed asks whether to save over the stored values, which become the ones a second save
// compares with: Tak runs `zapis` once more, writing what was typed; Nie leaves the frame
// with it for a second try. True unless the last run ended with a correction refused.
// Once a run has written a correction, what the frame of `okno` (a frame's Zapisz, else the
// window) holds is stored: closing or cancelling it asks nothing until the clerk types again
// (ZapisanoZmiany).
// A correction refused outside such a save is raised with the whole box's text (and that
// Zapisz pressed again writes over), for its handler to show as any error.
// Pressed within an act given up on the server (sql::aktPorzucony: the look-up of the box the
// press left), `zapis` does not run: the act's one box names the save, and false.
bool ZapisPonawiany(const std::function<void()>& zapis, const QWidget* okno = nullptr);
// `przycisk` (a frame's Zapisz) saves its frame so while `kontekst` lives.
void PolaczZapis(QAbstractButton* przycisk, QObject* kontekst, std::function<void()> zapis);

// Gives the database layer's refusals the window's boxes to name each column by, from now
// on: called once as the program starts.
void NazywajPolaOdmow();

}  // namespace tavrel
