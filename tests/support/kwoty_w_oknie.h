// The boxes of money of a bill window's state typed over as a clerk types, for the walks
// over every bill window and the tests of the bill editors they do not reach.
#pragma once
#include <QString>
#include <QStringList>

class QWidget;

namespace tavrel::test {

// Every box of money of the state (`okno` as it stands) a clerk can type into, found by what
// makes a box one of money (CzyPolePieniedzy), given "12,345" key by key: the third place
// refused as it is typed (the box holding "12,34", marked with why, no message box); then
// "12,345" put in whole, as a drop puts it past the keys' guards, and the state's
// save or print pressed (its "Zapisz", or a rates window's "Zapamiętaj aktualnie ustawione
// stawki"; the bill given its date of issue and vet's number, a rates window its rates, first
// where they are empty): the box must keep what was put in, the save be refused once,
// "… najwyżej 2 miejsca po przecinku", naming the box by a caption of its own (not a
// control's name, not one another box of the state is named by), the focus on the box, and
// nothing be stored (the constants, bills and programme databases as they were); a refusal as
// it was put in must say the same. Each box is given back its text. One line per fault,
// headed by `stan`; `wpisanych` counts the boxes typed into. What is printed is the caller's to
// watch.
QStringList WadyKwotWOknie(QWidget* okno, const QString& stan, int* wpisanych = nullptr);

}  // namespace tavrel::test
