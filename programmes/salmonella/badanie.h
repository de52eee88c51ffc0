// The tests of a Salmonella register flock: the test's binding to the controls of the test
// window and its continuation panel (one field per column of the table's declaration, read
// by the kit's single-record rules: whole numbers and dates Null when empty, texts as
// typed, the postcode and the hours as their masks show them), the save's refusals in
// their order and words, the planning reminder, the write (a new test's number taken in
// the write's own transaction, so two workstations never store one number), the owner a
// new test proposes, the flock flags a saved test sets, and the category's set-up of the
// test window.
//
// The refusals are given the window's texts keyed by the `Badanie` column names (an hour
// or postcode box as its mask shows it, "__:__" when empty).
#pragma once
#include "platform/sql/database.h"
#include "platform/desktop/okna/odmowa.h"
#include "programmes/common/probka_pojedyncza.h"
#include "programmes/salmonella/kategorie.h"

#include <QDate>
#include <QMap>
#include <QString>
#include <QStringList>
#include <optional>

namespace tavrel::salmonella {

using PolaBadania = QMap<QString, QString>;

// The test's 63 fields in the table's order, each with its control; the number, the farm
// and the WNI are set apart (the save takes them).
const QList<wspolne::PolePojedynczej>& PolaBadaniaOkna();
// The name of the control that shows a test column; empty for `IdFerma`.
QString KontrolkaBadania(const QString& kolumna);
// What the controls of the window (and of its panel, a child of it) hold, by column.
PolaBadania TekstyBadania(const QWidget* okno);

// The test grid's columns in their order (every column but the test's, the farm's and the
// WNI the lists above show, and the report and bill numbers and the month, which the
// continuation panel shows).
const QStringList& KolumnySiatkiBadan();

// The sample types the save accepts (the window's list and the older ones rows may hold).
const QStringList& TypyProbki();
// The sample types the window offers in a category.
QStringList TypyProbkiKategorii(const Kategoria& k);
// Whether a category keeps the production stage, the compensation and disinfection frames
// (the categories counting adult flocks) and the keeping type (all but slaughter turkeys).
bool EtapProdukcjiKategorii(const Kategoria& k);
bool TypUtrzymaniaKategorii(const Kategoria& k);
// The captions of the two compensation frames of birds and eggs.
std::pair<QString, QString> RamkiOdszkodowan(const Kategoria& k);

// The save's refusals up to the write, in their order (henhouse, flock number, number
// fields, birds at placement, laboratory, result, serotype of a positive result, sample
// type, order of dates and hours, year of the dates, broilers' egg boxes).
std::optional<Odmowa> SprawdzBadanie(const Kategoria& k, const PolaBadania& p, const QDate& dataRobocza);

// The reminder of a new test: a positive test of an official type already stored for the
// farm's henhouse.
bool PrzypomnienieOPlanowaniu(const sql::Database& b, qint64 idFerma, const QString& kurnik);
inline const QString TekstPrzypomnienia =
    QStringLiteral("Zaplanuj datę pobrania próbek w stadzie w wieku 24 +/- dwa tygodnie!");

// The number a new test is shown with: the table's highest + 1 ("1" for an empty table).
qint64 NastepnyNumerBadania(const sql::Database& b);

struct ZapisBadania {
    qint64 wiersz = -1;  // the row's identity
    qint64 idBadanie = 0;
};
// Writes the test: a new one (`wiersz` empty) takes the table's highest `IdBadanie` + 1 and
// the farm's number inside one transaction; a corrected one writes its row without its
// number or farm. The farm's WNI is written, not the window's. A corrected row that is
// gone raises 3021.
ZapisBadania ZapiszBadanie(const sql::Database& b, QVariantMap wartosci, qint64 idFerma, const QString& wniFermy,
                           std::optional<qint64> wiersz);

// The owner a new test proposes: the farm's six owner fields, each the selected test's
// value where the farm's is empty (a postcode "__-___" counts as empty) and the test's is
// not.
PolaBadania WlascicielNowegoBadania(const sql::Row& ferma, const std::optional<sql::Row>& badanie);

// After a stored test of an owner's or an official type: the question "Automatyczne
// zaznaczenie!" and, on Yes, the flock's flag "tak"; then the flag of both kinds when the
// flock holds both. The flock is the test's own (its farm, henhouse, flock number and
// year); a test tied to no flock asks nothing. A changed flag recounts the farm's totals
// of category `k` in the same transaction. Returns whether a flock was changed.
bool OznaczStado(const sql::Database& b, const Kategoria& k, qint64 idFerma, const QString& kurnik,
                 const QString& kolejne, const QString& rok, const QString& typProbki);

// The appending date list: the list with ", " and the date added, or nothing when the
// column's 100 characters would not hold it.
std::optional<QString> DopiszDate(const QString& lista, const QDate& data);

}  // namespace tavrel::salmonella
