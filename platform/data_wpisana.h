// A date the clerk types, read by one rule wherever one is typed: the date box as each key
// goes in (`pole_daty.*`), the calendar's typing (`core/pisanie_w_kalendarzu.*`) and the
// frames' checks before a save (`DataPola`). The text is a date in the program's format with
// its separators, with another separator in their place ("10-06-2026") or with none
// ("10062026"), and one of the program's dates; anything else is no date, and why is said in
// the clerk's words. A day or a month that does not exist is found as soon as it is typed
// ("31.02", "13" as a month), before the rest of the date.
#pragma once
#include <QDate>
#include <QString>
#include <optional>

namespace tavrel {

// The dates the program reads, shows and its calendars pick: from the first day after the
// date value zero to the last day a four-digit year writes. A calendar never opens on, shows
// or returns a date outside them, and a date typed outside them is no date.
inline QDate PierwszaDataProgramu() { return QDate(1900, 1, 1); }
inline QDate OstatniaDataProgramu() { return QDate(9999, 12, 31); }
inline bool WZakresieDatProgramu(const QDate& d) {
    return d.isValid() && d >= PierwszaDataProgramu() && d <= OstatniaDataProgramu();
}

// The program's date format as the clerk reads it in a message: "dd.mm.rrrr".
QString FormatDatyDlaUrzednika();
// The separator the program's date format writes between its parts ("." of dd.MM.yyyy).
QChar SeparatorDaty();
// The digits of one part of a typed date ("0_" of a date box's mask gives "0").
QString CyfryCzesciDaty(const QString& czesc);

// What a typed text reads as. Blanks around it are not read; a date box's mask blanks ("_")
// stand for digits not typed yet.
struct DataWpisana {
    QDate data;      // the date, when the text is a whole one
    QString odmowa;  // else why it is none
    // The refusal is a day or a month that does not exist, found already in the part of the
    // date typed so far: what a date box refuses as the key goes in. A text that may still
    // become a date, or one the rule does not read as parts (a format other than
    // "dd.MM.yyyy"), is never refused so.
    bool niemozliwa = false;
};
DataWpisana CzytajDateWpisana(const QString& tekst);

// A date typed in a box, as a frame's check before its save reads it: the date, or nothing
// when the text is no whole date.
std::optional<QDate> DataPola(const QString& tekst);

}  // namespace tavrel
