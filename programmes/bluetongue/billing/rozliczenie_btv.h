// The data of the bluetongue billing: the rates kept under "StawkiBTV" (the pig
// programmes' rates and price lists), the herd visits of the period gathered from the
// working month's bluetongue file into WyliczeniowySGr (one line per herd seat with
// samples, never merged, the batch's round in NaUzdrowieniu), and the month's bill file of
// the saved bills (the pig programmes' bill line with the species at place 71).
#pragma once
#include "programmes/billing/dane_sgr.h"
#include "programmes/billing/opis_rozliczenia_swin.h"
#include "programmes/billing/rachunki_zapisane.h"
#include "programmes/billing/wizyty_stad.h"
#include "programmes/billing/zapis_rachunku.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace tavrel::rozliczenia::btv {

inline const QString KluczStawekBTV = QStringLiteral("StawkiBTV");

// The bluetongue month file of the herd visits: every herd seat a line of its own.
inline const ZrodloWizyt ZrodloWizytBTV{QStringLiteral("BTV"), QStringLiteral("BTV"),
                                        QStringLiteral("Wprowadź dane do modułu BTV i spróbuj ponownie!"),
                                        QStringLiteral("BadanieNr"), false};

// The saved bluetongue bills of the year (the bills database's table).
inline const QString TabelaRachunkowBTV = QStringLiteral("RachunekBTV");

// The month's bill file of the saved bluetongue bills: the pig programmes' bill line under
// the marker "RACHUNEKBTV", the species (Gatunek) at place 71 and places 72 to 83 empty
// (bluetongue bills have no fourth to sixth consumable), named
// "Rachunki_BTV_Mc<mm>_<vet>_<yyyy>-<mm>-<dd>.txt".
const OpisPlikuRachunkow& PlikRachunkowBTV();
inline const QString ProgramPlikuRachunkowBTV = QStringLiteral("BTV");

// The species a bluetongue bill is for, as the editor's list offers them.
const QStringList& GatunkiRachunkuBTV();
// The save's refusal of a species not on that list (compared exactly, letter case
// included): "Wybierz gatunek którego dotyczy wystawiany rachunek!" under "OSTRZEŻENIE",
// the focus on ComboGatunek; nothing for a species of the list.
std::optional<Odmowa> SprawdzGatunekBTV(const QString& gatunek);

// The bluetongue declaration of the pig programmes' settlement, bill editor and saved
// bills: the texts "BTV", the table RachunekBTV, the plan code "BTVRachunek", the bill
// template RachunekL1L2L3BTV, the examination number column, no in-window bill nor
// empty-herd draft, the locality draft only in "0611" and travel everywhere, three
// consumable lines, the species (ComboGatunek) checked and saved, the 50 columns of the
// saved bills and the month's bill file.
const OpisRozliczeniaSwin& OpisRozliczeniaBTV();
// The columns the bluetongue save writes, in their order: the pig programmes' columns
// without the fourth to sixth consumables, the species before the due date.
const QList<KolumnaZapisu>& KolumnyZapisuBTV();

// The herd visits of the period in the working month's bluetongue file
// (PrzygotujWizytyStad). False, after saying why, when the settlement must not be shown.
bool TworzWyliczeniowySGr(const sql::Database& robot, const OkresRozliczenia& p);

}  // namespace tavrel::rozliczenia::btv
