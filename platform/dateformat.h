// The short date format in which the program reads, shows and writes dates, and the readers
// of stored and file dates (a typed date has its own reader, data_wpisana.h; numbers stand in
// liczby.h).
//
// The format is the program's own setting (QSettings "Tavrel"/"tavrel", key
// "format/data"), kept apart from the desktop's locale, which the program never changes:
// the login makes it the program's own ("dd.MM.yyyy", the setting's default) and the main
// window's "Koniec" puts the one it found back. Every date the program writes or reads is in
// the current format, PodajFormatDaty(): the one name of the date format (the program's own
// is named only here, for the setting's default and the login).
// Patterns are those of a Windows short date format (d, dd, M, MM, yy, yyyy; quoted text),
// which Qt's date patterns read the same way. Under tests (TAVREL_TESTING=1) the value is
// kept in memory only, so that tests never touch the user's settings.
#pragma once
#include <QDate>
#include <QString>
#include <QVariant>
#include <optional>

namespace tavrel {

// The current short date format; the program's own when it has never been set.
QString PodajFormatDaty();
// Sets the short date format when it differs from the current one (compared without
// regard to letter case). An empty format is not a format and changes nothing.
void UstawFormatDaty(const QString& format);
// Tests: forgets the in-memory format (back to "never set").
void resetFormatDaty();
// Whether `format` is the program's own ("dd.MM.yyyy"), letter case aside: the one the typed
// date's step-by-step rule reads.
bool FormatWlasny(const QString& format);
// Whether `format` writes today's date as the program's own format does: the login's test of
// the current one.
bool PiszeJakFormatWlasny(const QString& format);
// The program's own format made the current one (UstawFormatDaty with it).
void UstawFormatWlasny();

// A date written in the current format; the empty text for an invalid (missing) date.
QString dataTekst(const QDate& d);
// A stored date (a date, a date with its time, or a text beginning with an ISO date) written
// so; a text that holds no such date as it stands.
QString dataTekstWartosci(const QVariant& v);
// A stored date value (a date, a date and time, or its ISO text) as a date; an invalid date
// for a missing value or another text.
QDate DataZWartosci(const QVariant& v);
// A date the program wrote, as an exchange file, a sheet or a stored text carries it: the
// current format, its day and month also written with one digit ("1.6.2026" for
// "dd.MM.yyyy"), blanks around it ignored; nothing for a text that holds none. A box's
// text, whatever wrote it, is read by the one reader of a typed date (DataPola,
// data_wpisana.h), never by this.
std::optional<QDate> CzytajDate(const QString& tekst);
// A stored moment (a date, a date with its time, or its text: ISO with or without the
// milliseconds, "yyyy-MM-dd HH:mm:ss", or a text beginning with an ISO date, taken at its
// midnight) as a date with its time; an invalid one for a missing value or another text.
QDateTime ChwilaZWartosci(const QVariant& v);
// A text that is wholly a stored moment's ISO form, as it stands (no blanks around it): a
// date alone, taken at its midnight, or a date with its time ("T" or a blank between, the
// seconds' fractions and a zone if any), as a date with its time; an invalid one for any
// other text. The one parsing of ISO text: the stored values, a workbook's date cells, the
// values a move to the server takes and the program's own records of moments all read
// through it (or through ChwilaZWartosci and DataZWartosci, which stand on it).
QDateTime ChwilaIso(const QString& tekst);

}  // namespace tavrel
