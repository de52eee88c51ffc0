// The hours of a bill: its hour boxes take an hour as their mask "##:##" shows it, "hh:mm",
// and an hour stored in another form (a bill saved before the boxes held to it: "0800",
// "8:00") is read and printed as "hh:mm".
#pragma once
#include <QList>
#include <QString>
#include <QValidator>

class QLineEdit;
class QWidget;

namespace tavrel::rozliczenia {

// An hour box's rule: empty, or an hour 00-23, a colon and minutes 00-59. While it is typed
// the colon stands in its place: a digit typed where it stands goes after it ("0800" typed
// gives "08:00"), and it cannot be taken out. A box left with an hour begun is completed
// ("8" → "08:00", "08:3" → "08:30").
class WalidatorGodziny : public QValidator {
    Q_OBJECT
public:
    using QValidator::QValidator;
    State validate(QString& tekst, int& pozycja) const override;
    void fixup(QString& tekst) const override;
};

// Every given box of a bill window takes only "hh:mm" (one rule for the window).
void UstawPolaGodzin(QWidget* okno, const QList<QLineEdit*>& pola);

// A stored hour as the bill shows it: "hh:mm" for an hour written with or without its colon
// or with a one-digit hour ("0800", "800", "8:00", "8"); empty for a text without a digit
// (an empty mask's prompts); any other text as it stands.
QString GodzinaRachunku(const QString& tekst);

}  // namespace tavrel::rozliczenia
