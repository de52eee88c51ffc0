// The values of the frames' fields as their checks read them: numbers as the program reads
// numbers, and the search for a forbidden character (the exchange files' separator "|", a
// line break) over the frame's (caption, text) pairs, with the warning naming its field. A date the checks read from a box is
// read as every typed date is (DataPola, platform/data_wpisana.h).
#pragma once
#include "platform/desktop/okna/messages.h"
#include "platform/liczby.h"

#include <QList>
#include <QString>
#include <optional>
#include <utility>

namespace tavrel::wspolne {

// Whether the text reads as a number of the grammar a rule names (liczby.h); the frames'
// checks name the one with a sign and an exponent (Gramatyka::ZWykladnikiem).
using tavrel::CzyLiczba;
// The number as the 16-bit conversion takes it (rounded half to even), by the grammar with
// a sign and an exponent; nullopt when the text is not a number or lies outside -32768 ..
// 32767.
std::optional<int> NaCalkowita16(const QString& tekst);
// A number a clerk gives whole (a sample's, a carcass's, a tray's) within the 16-bit column:
// no decimal comma at all (Gramatyka::CalaZWykladnikiem), so that "12,5" is refused rather
// than stored rounded.
std::optional<int> NumerCaly16(const QString& tekst);
// The whole number a text reads as by the grammar with a sign and an exponent (blanks around
// it allowed, no fraction) within the bounds; nothing otherwise.
std::optional<qint64> CalkowitaWZakresie(const QString& tekst, qint64 od, qint64 doo);

// The caption of the last (caption, text) pair whose text holds `znak`; empty when none
// does. A line break ("\r" or "\n") is found as either of the two.
using PodpisTekst = std::pair<QString, QString>;
QString PodpisZeZnakiem(const QList<PodpisTekst>& pola, const QString& znak = QStringLiteral("|"));
// The warning naming the field that holds `znak` (by default the exchange files' separator).
msg::Box OstrzezenieZnaku(const QString& podpis, const QString& znak = QStringLiteral("|"));

}  // namespace tavrel::wspolne
