// What the bill editor windows of the billing programmes and their rates windows do alike
// with their controls: a refusal of the save shown with the focus on its box, the
// kilometre rate question of the engine class, the date pickers, and the keyboard rules
// of the editor (the kilometre box selected on entry, Enter ending the remarks, and in
// voivodeship "14" the boxes filled by the openers or computed passing the focus on).
#pragma once
#include "programmes/billing/edytor_rachunku.h"
#include "programmes/billing/zapis_rachunku.h"

#include <QString>

class QDialog;
class QEvent;
class QLineEdit;
class QObject;
class QWidget;

namespace tavrel::rozliczenia {

// The refusal's box; the focus to its box of `okno` when there is one.
void PokazOdmowe(const Odmowa& o, QWidget* okno);

// The engine class chosen in ComboSilnik: in voivodeship "30" a rate per km that does not
// fit it is questioned (Yes, the default, puts the right one in TextDojazdStawka) and the
// focus goes to ComZapamietaj.
void PytajOStawkeSilnika(QWidget* okno, ModelRachunku& m, const QString& kodPiw);

// The date picker placed below `przycisk`, starting on the date of `pole`; the date chosen
// written into it (dd.MM.yyyy).
void WybierzDatePola(QLineEdit* pole, QWidget* przycisk);
// The same for a box of the editor's model; the date chosen, or an invalid one. The focus
// moves on.
QDate WybierzDateEdytora(QDialog* okno, ModelRachunku& m, const QString& pole);

// The keyboard rules of an editor for an event of one of its boxes (TextDojazdKm,
// TextUwagi, or one it asked to pass on in "14"); true when the event is consumed.
bool ZdarzenieEdytora(QDialog* okno, QObject* o, QEvent* e, const QString& kodPiw);

}  // namespace tavrel::rozliczenia
