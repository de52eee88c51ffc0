// The date and time pickers the windows open from a button beside a field. Each picker
// window is loaded at its first use and then only hidden, so it keeps its last date or
// selection between uses; closing one through the window system unloads it.
#pragma once
#include "core/okno_wyboru.h"

#include <QDate>
#include <QString>
#include <optional>

class QAbstractButton;
class QLineEdit;

namespace tavrel {

// The date picker the data windows place beside their date field (move it through
// FormKalendarz1::instancja() before the call). When the text is a date of the program's
// range it is rewritten with the program's date separator and the calendar opens on it;
// otherwise the calendar opens on the date it showed last. Returns the date picked (a day
// clicked, Enter in the calendar, a date typed into it and Enter); closed without a pick
// (its title bar's ×, Escape) an invalid date, and the caller leaves its box as it was.
// The focus goes back to the button the picker was opened from, and after a pick on from
// there as Tab goes (to the field after the box): the caller writes the date in and runs
// its own check, and moves the focus itself only where that check refuses the date.
QDate PokazKalendarz1(QString& dataTekst, const QString& tytul);

// The same on the picker with "Zatwierdź" and "Anuluj"; "Anuluj", as Escape and the ×, gives
// no date. The focus goes back to where it was, and stays there after a pick.
QDate PokazKalendarz(QString& dataTekst, const QString& tytul);

// The time picker: opens on the hour and minute of the text ("hh:mm"; the current time
// when it holds no whole hour, the text left as it is) and returns "hh:mm" from the two
// lists once the clerk picks; nothing when she closes it without a pick (its ×, Escape).
// The focus as after the date picker.
std::optional<QString> WybierzGodzine(const QString& czasTekst);

// A date box that only the calendar button beside it fills: it reads as display-only (no
// caret, the window's colour behind its text) and a click in it, or a key that would type
// or erase, opens the calendar as the button does (once the click or key is over). The keys
// typed are the calendar's first keys, none dropped: a date typed into the box and Enter
// pick that date. Tab, Enter, Escape and the arrows go on as in any box.
void PoleZKalendarza(QLineEdit* pole, QAbstractButton* przycisk);
// Whether the box was made so.
bool JestPolemZKalendarza(const QLineEdit* pole);

}  // namespace tavrel
