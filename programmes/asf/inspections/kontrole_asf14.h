// The controls made during a farm inspection (PerlustracjaKontrola) and the shortcomings
// found in each control (PerlustracjaUchybienia), both in the year's ASF farm file: the
// number boxes' refusals, the numbering (within the inspection, within the control), the
// writes that check a number against the other rows in the same transaction, the deletes
// that take a control's shortcomings along, and the list of typical shortcomings the
// inspectorate keeps in a workbook (Uchybienia.xls in the program folder's Import folder).
#pragma once
#include "platform/sql/database.h"
#include "platform/errors.h"
#include "platform/desktop/okna/odmowa.h"

#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <optional>

namespace tavrel::asf {

// The two kinds of numbered rows: a control within its inspection, a shortcoming within
// its control.
enum class RodzajWpisu { Kontrola, Uchybienie };

// The number box read: a whole number (blanks around it and a sign allowed); anything else
// is refused with "Nieprawidłowy numer kontroli. Popraw!" (or "... uchybienia ...") in the
// plain box, the focus on the box. A whole number outside -32768..32767 raises Blad 6.
std::optional<Odmowa> SprawdzNumerWpisu(RodzajWpisu r, const QString& tekst);
qint16 NumerWpisu(const QString& tekst);
// "Nr kontroli: <typed> już istnieje! Popraw!" under "KONTROLA POPRAWNOŚCI".
msg::Box OstrzezenieNumeruWpisu(RodzajWpisu r, const QString& wpisany);

// The next control of the inspection and the next shortcoming of a control: the highest
// number + 1, 1 when there is none.
qint64 NastepnyNrKontroli(const sql::Database& baza, qint64 nrPerlustracji);
qint64 NastepnyNrUchybienia(const sql::Database& baza, qint64 nrPerlustracji, qint64 nrKontroli);

// Writes a control (a new row when `id` is -1, else the row `id`) numbered `nr`, unless
// another control of the inspection holds that number (then nothing is written and nothing
// is returned); checked and written in one transaction. A renumbered control takes its
// shortcomings along. The id of the row written.
std::optional<qint64> ZapiszKontrole(const sql::Database& baza, qint64 nrPerlustracji, QVariantMap wartosci, qint64 nr,
                                     qint64 id);
// The same for a shortcoming of the control `nrKontroli`.
std::optional<qint64> ZapiszUchybienie(const sql::Database& baza, qint64 nrPerlustracji, qint64 nrKontroli,
                                       QVariantMap wartosci, qint64 nr, qint64 id);
// Deletes a control with its shortcomings, or one shortcoming, in one transaction.
void UsunKontrole(const sql::Database& baza, qint64 id);
void UsunUchybienie(const sql::Database& baza, qint64 id);

// The shortcomings grid's caption.
QString PodpisUchybien(const QString& nrKontroli, int ile);

// The typical shortcomings: column A of the workbook's first sheet from row 1, each value
// trimmed, up to the first empty one (at most 500 000 rows). A failure (no file, a damaged
// workbook, an error value in a cell) keeps the entries read before it and is given back.
struct ListaUchybien {
    QStringList wpisy;
    std::optional<Blad> blad;
};
ListaUchybien CzytajUchybienia(const QString& sciezkaLokalna);
// The workbook's place: C:\Tavrel\Import\Uchybienia.xls.
QString PlikUchybien();
// The box that says the import failed ("IMPORT").
msg::Box KomunikatImportuUchybien(const Blad& b);

}  // namespace tavrel::asf
