// The rules of the district veterinary officer's outbreak reports: the report's binding to
// the controls of its two pages (one field per column of the year file's table, derived
// from its declaration), the disease lists and the unit <-> disease look-up, the number
// proposals, the report number's refusals, the save (number checked, ID taken and the row
// written in one transaction) and the print copy with the measures taken as sentences and
// the full report number. Everything here is callable without the window.
#pragma once
#include "platform/sql/database.h"
#include "platform/report/report.h"
#include "platform/desktop/okna/odmowa.h"
#include "programmes/common/probka_pojedyncza.h"
#include "programmes/common/rejestr_roczny.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <optional>

namespace tavrel::ognisko {

// The report's 105 fields in the table's order: each column's control (Text<column>, the
// lists Combo…, the time box MaskEdBoxGodzPrzekazania), read by its type (dates and whole
// numbers Null when empty, texts as typed, the time as its mask shows it); the number and
// ID are set apart.
const QList<wspolne::PolePojedynczej>& PolaRaportuPLW();

// The heading of a column in the list of reports (a short Polish caption).
QString NaglowekKolumnyRaportu(const QString& kolumna);

// The lists' items before the list of notifiable diseases is read.
const QStringList& JednostkiChorobDomyslne();
// The list's column (Skrot or Nazwa) of every notifiable disease in its order; nothing
// when the list is empty.
QStringList WykazChorob(const sql::Database& stale, const QString& kolumna);
// The full name of the first disease of a short name and the reverse; nothing when none.
std::optional<QString> NazwaChoroby(const sql::Database& stale, const QString& skrot);
std::optional<QString> SkrotChoroby(const sql::Database& stale, const QString& nazwa);

// The seat of the district's officer (PIW.W); nothing when the office is missing.
std::optional<QString> SiedzibaPLW(const sql::Database& stale, const QString& kodPiw);

// Steps 1 and 2 of the save: the refusal ("INFORMACJA", the focus to TextNrRaportu) of a
// number box that is empty or not a whole number the column can take; nothing when it passes.
std::optional<Odmowa> OdmowaNumeruRaportu(const QString& nrTekst);

// Writes the report (its values by column, the number's text as typed) as a new row, its
// ID the table's highest + 1, or into the row `wiersz`; a number another report holds
// leaves `zajety` set and nothing written.
wspolne::ZapisRekordu ZapiszRaportPLW(const sql::Database& baza, QVariantMap wartosci, const QString& nrTekst,
                                      bool nowy, const QString& staryNr, qint64 wiersz);

// The measures taken as sentences, one per entry whose number or date is filled, joined
// by a CR; and "<NrRaportu>/<Mc>/<JednostkaChorobowa>/<Rok>", each part in its place (an
// empty part empty, its "/" kept: "5//ASF/2024").
QString SrodkiZastosowane(const QVariantMap& raport);
QString NumerRaportu(const QVariantMap& raport);
// The outbreak's position as printed, `N 52° 10' 3", E 21° 5' 12,5"`; empty when none of
// its six boxes is filled.
QString PolozenieOgniska(const QVariantMap& raport);
// Whether an hour box's text is empty: blank, or only its mask's prompts and separator
// ("__:__", ":").
bool PustaGodzina(const QString& tekst);

// The print of report `id`: copied into the work table RaportPLW of `robot` with the two
// texts; the report of the template selecting its number. A failed copy raises its error
// (Blad) and prints nothing.
report::Report PrzygotujDrukRaportuPLW(const sql::Database& program, const sql::Database& robot, qint64 id);

}  // namespace tavrel::ognisko
