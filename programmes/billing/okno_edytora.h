// What the bill editor windows of the billing programmes and their rates windows do alike
// with their controls: a refusal of the save shown with the focus on its box, the
// kilometre rate question of the engine class, the date pickers, and the keyboard rules
// of the editor (the kilometre box selected on entry, Enter ending the remarks, and in
// voivodeship "14" the boxes filled by the openers or computed passing the focus on, and
// passed over by Tab and Enter).
#pragma once
#include "programmes/billing/edytor_rachunku.h"
#include "programmes/billing/okno_rachunkow.h"
#include "programmes/billing/zapis_rachunku.h"

#include <QString>
#include <functional>
#include <optional>

class QDialog;
class QEvent;
class QLineEdit;
class QObject;
class QWidget;

namespace tavrel::rozliczenia {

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

// The save of a bill editor ("&Zapisz") over its programme's saved bills, in its steps:
// the refusals before the number (`sprawdz`), for a new bill the question about the same
// work billed before (herd, locality, month, LiczbaZ1 and the sampling date when given),
// the refusals after it (`poNumerze`, when given), the write (a new
// bill's number checked again inside it; a saved one rewritten through the row it was
// loaded from, `wiersz`, when known), the register reading that bill again (OdswiezZapisanyRachunek), the print on
// the printer when `drukuj` (a new bill or, without `nastepny`, the saved one made
// current), the editor hidden and, for a saved bill with `nastepny`, the register's next
// bill opened. A refusal or error leaves the editor open; an error shows "Błąd eksportu! ".
struct ZapisEdytora {
    QString tabela;
    const QList<KolumnaZapisu>* kolumny = nullptr;
    std::function<std::optional<Odmowa>(bool nowy)> sprawdz;
    std::function<std::optional<Odmowa>()> poNumerze = {};
    std::optional<qint64> wiersz = std::nullopt;
    // Whether a new bill is compared with the same work billed before (a bill of herds and
    // localities); a bill without them (rabies) is not.
    bool taSamaPraca = true;
    // Whether the register reloads (highest number first) on a new bill once it is saved,
    // printed or not; without it only the print reloads it.
    bool rejestrPoNowym = false;
    // Whether the bill is a new one, as the editor was opened (NowyRachunek).
    bool nowy = false;
};
// The register standing on the saved bill just rewritten (the row `wiersz`, else the bill
// numbered `numer`) reads it again: edited again, the bill opens with what was stored.
void OdswiezZapisanyRachunek(OknoRachunkowZapisanych& rejestr, int numer, std::optional<qint64> wiersz = std::nullopt);
// Whether the bill was written.
bool ZapiszZEdytora(QDialog* okno, ModelRachunku& m, OknoRachunkowZapisanych& rejestr, const ZapisEdytora& z, bool drukuj,
                    bool nastepny);
// The error box of an editor's save or defaults: "Błąd eksportu! ", the number and the
// description with no separator, under "EKSPORT DO PLIKU".
void BladZapisuEdytora();

// The keyboard rules of an editor for an event of one of its boxes (TextDojazdKm,
// TextUwagi, or one it asked to pass on in "14"); true when the event is consumed.
bool ZdarzenieEdytora(QDialog* okno, QObject* o, QEvent* e, const QString& kodPiw);

}  // namespace tavrel::rozliczenia
