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
//
// Each box has its own rule, which watches the box's keys: a key the rule refuses leaves the
// box as it was, beeps, and marks the box (a red frame, the reason as its tooltip). While
// marked the box takes no key that would go on from what the refusal left (of a refused
// "25" the "2" stays "2", and neither ":" nor Enter makes an hour of it); editing the box
// again (deleting, typing over a selection, typing into it emptied) takes the mark off.
// A colon typed where the colon already stands is passed over without a signal.
class WalidatorGodziny : public QValidator {
    Q_OBJECT
public:
    // The rule of `pole` (its parent; installed on it by UstawPolaGodzin).
    explicit WalidatorGodziny(QLineEdit* pole);
    State validate(QString& tekst, int& pozycja) const override;
    void fixup(QString& tekst) const override;
    // Whether the box is marked by a refused key, and why.
    bool oznaczone() const { return oznaczone_; }
    QString powod() const { return powod_; }

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    bool odmow(const QString& wstawiane);  // true: the key is taken away from the box
    void oznacz(const QString& powod);
    void zdejmijZnak();

    QLineEdit* pole_;
    bool oznaczone_ = false;
    QString powod_;
};

// Why an hour box refuses the text a key would leave in it ("25", "12:6", "1a"): the
// reason the mark shows; empty when the text is an hour or the beginning of one.
QString PowodOdmowyGodziny(const QString& tekst);

// The rule of an hour box, when it has one (nullptr otherwise).
const WalidatorGodziny* RegulaGodziny(const QLineEdit* pole);

// Every given box of a bill window takes only "hh:mm", each with its rule and mark.
void UstawPolaGodzin(QWidget* okno, const QList<QLineEdit*>& pola);

// A stored hour as the bill shows it: "hh:mm" for an hour written with or without its colon
// or with a one-digit hour ("0800", "800", "8:00", "8"); empty for a text without a digit
// (an empty mask's prompts); any other text as it stands.
QString GodzinaRachunku(const QString& tekst);

}  // namespace tavrel::rozliczenia
