// The values of the frames' fields as their checks read them: numbers as the program reads
// numbers, a date typed in a box, and the search for a forbidden character (the exchange
// files' separator "|", a line break) over the frame's (caption, text) pairs.
#pragma once
#include <QDate>
#include <QList>
#include <QString>
#include <optional>
#include <utility>

namespace tavrel::wspolne {

// Whether the text reads as a number as the program reads numbers (Polish: decimal comma,
// a sign and an exponent allowed; blanks around it ignored).
bool CzyLiczba(const QString& tekst);
// The number as the 16-bit conversion takes it (rounded half to even); nullopt when the
// text is not a number or lies outside -32768 .. 32767.
std::optional<int> NaCalkowita16(const QString& tekst);

// The caption of the last (caption, text) pair whose text holds `znak`; empty when none
// does. A line break ("\r" or "\n") is found as either of the two.
using PodpisTekst = std::pair<QString, QString>;
QString PodpisZeZnakiem(const QList<PodpisTekst>& pola, const QString& znak = QStringLiteral("|"));

// A date typed in a box: the program's format, or the same written with another
// separator; nothing when the text is no date.
std::optional<QDate> DataPola(const QString& tekst);

}  // namespace tavrel::wspolne
