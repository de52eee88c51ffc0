// The refusals of the batch, herd-seat and sample frames, shared by the programmes' batch
// windows: a refusal as data (the box and the control that takes the focus), the number
// readings the checks make, and the search for a forbidden character (the exchange
// files' separator "|", a line break) over the frame's (caption, text) pairs. A date the
// checks read from a box is read as every typed date is (DataPola, platform/data_wpisana.h).
#pragma once
#include "platform/messages.h"

#include <QList>
#include <QString>
#include <optional>
#include <utility>

class QWidget;

namespace tavrel::wspolne {

// A refusal: the box to show and the control (objectName) that takes the focus; an empty
// name leaves the focus where it is. `zaznacz`: the control's whole text is selected.
struct Odmowa {
    int numer = 0;
    msg::Box okno;
    QString pole;
    bool zaznacz = false;
};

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

// The three boxes refusals come in: the plain box (OK only, no icon, the program's own
// title), the warning ("OSTRZEŻENIE") and the information ("INFORMACJA").
Odmowa OdmowaZwykla(int numer, const QString& tekst, const QString& pole = {});
Odmowa OdmowaOstrzezenie(int numer, const QString& tekst, const QString& pole = {});
Odmowa OdmowaInformacja(int numer, const QString& tekst, const QString& pole = {});
// A value of `ramka` longer than its column (SprawdzDlugosciPol) as a refusal: the
// information box naming the box, which takes the focus with its text selected. The saves
// ask for it after their own checks, which keep their refusals, texts and order.
std::optional<Odmowa> OdmowaDlugosci(const QWidget* ramka);
// The warning naming the field that holds the exchange files' separator "|".
msg::Box OstrzezenieZnaku(const QString& podpis);

}  // namespace tavrel::wspolne
