// A refusal, as every window's checks give it back and every window shows it: the check's
// number, the box to show (its title, text and icon: a plain box, an information or a
// warning), the control that takes the focus and whether its whole text is then selected
// (as every refusal leaves it, to be typed over) or the cursor put at its end. The
// checks are plain functions returning a refusal (or none); PokazOdmowe shows it, one way for
// every window, the bill editors and the plans among them.
#pragma once
#include "platform/desktop/okna/messages.h"

#include <QString>
#include <optional>

class QWidget;

namespace tavrel {

struct Odmowa {
    int numer = 0;         // the check's number, 0 for none
    msg::Box okno;         // the box shown; one without a text is not shown
    QString pole;          // the control (objectName) that takes the focus; empty: it stays
    bool zaznacz = false;  // the control's whole text selected, to be typed over (so it is too
                           // where the refusal says nothing: its form for the checks that say so)
    bool naKoniec = false; // the cursor put at the end of the control's text instead
};

// The three boxes refusals come in: the plain box (OK only, no icon, the program's own
// title), the warning (by default "OSTRZEŻENIE") and the information (by default
// "INFORMACJA").
Odmowa OdmowaZwykla(int numer, const QString& tekst, const QString& pole = {});
Odmowa OdmowaOstrzezenie(int numer, const QString& tekst, const QString& pole = {},
                         const QString& tytul = QStringLiteral("OSTRZEŻENIE"));
Odmowa OdmowaInformacja(int numer, const QString& tekst, const QString& pole = {},
                        const QString& tytul = QStringLiteral("INFORMACJA"));

// A value of `ramka` longer than its column (SprawdzDlugosciPol) as a refusal: the
// information box naming the box, which takes the focus with its text selected. The saves
// ask for it after their own checks, which keep their refusals, texts and order.
std::optional<Odmowa> OdmowaDlugosci(const QWidget* ramka);

// Shows the refusal (none within an act given up on the server, sql::aktPorzucony): its box
// (when it has a text), then its control of `okno` focused and
// brought into view (PokazKontrolke), the cursor put at the end of its text where the refusal
// says so, else its whole text (a list's typed text too) selected. The control is found by its name among the
// controls a refusal focuses (a box, a list, a multi-line box, a button, a grid); a name
// none of `okno`'s controls bears is a fault of the check: it is logged as an error naming
// both and the focus stays; under tests (TAVREL_TESTING=1) it stops the program besides.
void PokazOdmowe(QWidget* okno, const Odmowa& o);
// Tests of that fault itself: whether it stops the program under tests (the default) or is
// only logged; answers the previous setting.
bool ZlaKontrolkaOdmowyKonczy(bool konczy);

// The values of `ramka` within their columns' lengths; else the length refusal
// (OdmowaDlugosci) shown by PokazOdmowe, and false.
bool DlugosciPolPrzyjete(const QWidget* ramka);

}  // namespace tavrel
