// Boxes that show their values: a masked box (an hour, a date) never narrower than its whole
// mask, and a line box whose value is longer than it can show showing the value's start while
// the clerk is elsewhere, and in the box she is in unless she typed it (a box scrolls to its
// cursor, which a value put in by the program leaves at the end). Done for every window by the
// windows' guard while it is on (PilnujOkienNaEkranie).
#pragma once
#include <QString>

class QLineEdit;
class QWidget;

namespace tavrel {

// The text a masked box shows when every place of its mask is filled ("00:00" for "99:99",
// "00.00.0000" for a date): its literals, each place by a wide sample of what it takes.
// Empty for a box without a mask.
QString WzorMaski(const QString& maska);

// Whether the box holds an hour: masked as one ("99:99", "00:00", "##:##"), named as the
// hour boxes are (MaskEdBoxGodz…, TextGodz…), or declared one by the property
// "tavrelGodzina"; a box declared otherwise by that property (false) is none. A box the
// rule is installed on stays one.
bool PoleGodziny(const QLineEdit* pole);

// The text the box shows with its whole value of a fixed form: its mask's (WzorMaski), else
// for an hour box (PoleGodziny, taking "hh:mm" through the program's hour rule) "00:00".
// Empty for a box of free text.
QString WzorPola(const QLineEdit* pole);

// The width the box needs to show `tekst` whole with its frame and inner margins, as the
// box lays its text out.
int SzerokoscTekstuPola(const QLineEdit* pole, const QString& tekst);

// The box made at least as wide as its whole form (WzorPola), its largest width raised to it
// where it was smaller; a box of free text is left as it is.
void PelnaMaska(QLineEdit* pole);

// Each box of a fixed form among the widget's children made as wide as it (PelnaMaska).
void PelneMaski(QWidget* w);

// Where the cursor stands after the program changed the clerk's edit at once (the edit left
// `wpisany` with the cursor at `kursor`; the program made it `teraz`): after what she typed.
// A character made another in its place keeps it where it was; a change after it (a value
// completed) leaves it; a change before it (a mask's character put in, a refused key taken
// back) moves it by as much; within the change, it stands after what replaced it.
int KursorPoZmianie(const QString& wpisany, int kursor, const QString& teraz);

// Whether the clerk is in the box: it (through its focus proxy, or the typed list it is the
// box of) holds its window's focus, the window active or not. Another window over it a
// while is no leaving of the box: a wait's window, a box the act asks her in, and another
// window she turned to take the application's focus, not her place in the box; Tab or a
// click into another box of the window leaves it.
bool FokusOknaWPolu(const QLineEdit* pole);

// The box shows the start of its value while the clerk is not in it: as it is shown, unless it
// has the application's focus; after each change of the value, unless it is her place in its
// window (FokusOknaWPolu); and when she leaves it. In the box the clerk is in too (a line box
// or a list's box, not a spinner's or a grid cell's editor), a value the program puts in (a
// pick, a load, a refusal's) shows from its start unless she is typing it (a change the
// program makes to her edit at once keeps the cursor after what she typed: KursorPoZmianie),
// and a whole value the program selects (a refusal's, the focus come by Tab) is selected from
// its end back to its start; what she types and selects herself stays as she made it, across
// a wait or a box her typing sets off too. Once per box (later calls only scroll it to its
// start again), until BezPoczatkuPol.
void PoczatekPola(QLineEdit* pole);

// Every box left as it is, nothing of PoczatekPola's rule listening on it any more (the windows'
// guard switched off), until PoczatekPola is called on it again.
void BezPoczatkuPol();

}  // namespace tavrel
