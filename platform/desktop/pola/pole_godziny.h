// The program's one hour box: every box that holds an hour ("hh:mm": a bill's hours, the
// sampling, sending and delivery hours) takes an hour as the mask "##:##" shows it and
// nothing else, shows a whole hour or nothing, is never saved holding part of an hour, and
// what it stored prints as it was stored. A layout gives the box a whole hour's width and no
// more (the boxes' width rule, SzerokoscLiczby in szerokosc_liczby.h).
#pragma once
#include "platform/desktop/pola/pola_wartosci.h"

#include <QList>
#include <QString>
#include <QValidator>

class QLineEdit;
class QWidget;

namespace tavrel {

// An hour box's rule: empty, or an hour 00-23, a colon and minutes 00-59. While it is typed
// the colon stands in its place: a digit typed where it stands goes after it ("0800" typed
// gives "08:00"), and it cannot be taken out. A box left with an hour the clerk began is
// completed ("8" → "08:00", "08:3" → "08:30"); a part of an hour the program put in (a
// stored "07") stays as it is, for the save to refuse. A text without a digit put in by the program (an
// empty mask's "__:__" or ":" stored by an earlier version) is no hour: the box is empty.
//
// Each box has its own rule, which watches the box's keys: a key the rule refuses leaves the
// box as it was, beeps, and marks the box (a red frame, the reason as its tooltip). While
// marked the box takes no key that would go on from what the refusal left (of a refused
// "25" the "2" stays "2", and neither ":" nor Enter makes an hour of it); editing the box
// again (deleting, typing over a selection, typing into it emptied) takes the mark off.
// A colon typed where the colon already stands is passed over without a signal. A box
// holding a whole hour types over it, judging only the digits typed so far (the mask's way:
// "0930" typed from its start over 08:00 gives 09:30); left holding no hour, it is marked.
class WalidatorGodziny : public QValidator {
    Q_OBJECT
public:
    // The rule of `pole` (its parent; installed on it by UstawPoleGodziny).
    explicit WalidatorGodziny(QLineEdit* pole);
    State validate(QString& tekst, int& pozycja) const override;
    void fixup(QString& tekst) const override;
    // The box completed as leaving it completes it ("07:" the clerk typed is 07:00); a box
    // whose text it would not change (a whole hour, a text the program put in, what a
    // refusal left) stays as it is.
    void uzupelnij() const;
    // Whether the box is marked by a refused key (a mark the program took off with the
    // box's frame is none), and why.
    bool oznaczone() const;
    QString powod() const { return powod_; }

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    bool odmow(const QString& wstawiane);  // true: the key is taken away from the box
    void oznacz(const QString& powod);
    void zdejmijZnak();

    QLineEdit* pole_;
    QString wpisany_;  // the text as the clerk's last edit left it
    bool oznaczone_ = false;
    bool zostawione_ = false;  // left holding no hour: marked, typing goes on
    bool nadpisuje_ = false;   // a digit typed over a whole hour is going in
    QString powod_;
};

// Why an hour box refuses the text a key would leave in it ("25", "12:6", "1a"): the
// reason the mark shows; empty when the text is an hour or the beginning of one.
QString PowodOdmowyGodziny(const QString& tekst);

// The rule of an hour box, when it has one (nullptr otherwise).
const WalidatorGodziny* RegulaGodziny(const QLineEdit* pole);

// Whether the box holds an hour is PoleGodziny (pola_wartosci.h), which the boxes' forms ask
// too.

// The box made the one hour box: its mask (if any) taken off, at most 5 characters, the
// rule installed; what it held stays, an empty mask's prompts as nothing. A box with the rule
// given a mask again loses it again.
void UstawPoleGodziny(QLineEdit* pole);
void UstawPolaGodzin(const QList<QLineEdit*>& pola);

// The box's text as its mask shows it, as the records that keep a masked box's text as
// shown store it: a masked box's shown text; an hour box whose mask the hour rule took
// over, when empty, the empty mask ("__:__" of "00:00;_"), else its text.
QString TekstJakMaska(const QLineEdit* pole);

// Whether a text is a whole hour "hh:mm" (00:00 to 23:59).
bool PelnaGodzina(const QString& tekst);

// Why a box's text may not be saved as an hour: empty for nothing typed (no digit) or a
// whole hour; otherwise the message naming the box by `podpis`.
QString PowodNiezapisaniaGodziny(const QString& tekst, const QString& podpis);


// The hour boxes shown in `zakres` (a window, a frame), editable, judged as the clerk sees
// them: each first completed as leaving it would complete it (uzupelnij), so that the save
// never refuses what the box is about to show; those still holding something not a whole
// hour: the first one's message is shown, the focus put there (the box showing what was
// refused), and false returned (the save must not go on). True when every hour box may be
// saved. Every save passes it: the application's guard calls it before any "Zapisz" button
// acts, and a window saving without one calls it itself.
bool GodzinyDoZapisu(QWidget* zakres);

// A stored hour as it is printed and shown again: a whole hour as it stands, an hour
// written without its colon or with a one-digit hour that is unmistakably the same hour
// ("0800", "8:00") as "hh:mm"; empty for a text without a digit (an empty mask's prompts);
// anything else exactly as stored, never padded or completed into another hour ("2", "07",
// "800", "25:00" stay).
QString GodzinaDoDruku(const QString& tekst);

// Installs (or with false removes) on the application: every hour box (PoleGodziny) gets
// the rule before it is first shown, every date box the date rule (UstawPoleDaty), a box
// the program shows or hides with its frame ("Dodaj", "Popraw", "Anuluj") loses the mark of
// an earlier refusal (OznaczPole), and a button "Zapisz" pressed (the mouse, Space, Enter,
// its Alt letter) acts only when GodzinyDoZapisu lets its window save.
void PilnujGodzinIDat(bool wlacz = true);

}  // namespace tavrel
