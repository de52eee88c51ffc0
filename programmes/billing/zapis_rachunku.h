// Saving a bill of a bill editor into the year's bills database: the checks that refuse a
// bill before anything is written, the columns written from the editor's boxes (one list
// per billing programme, in the order they are set), the "same work billed before" query,
// and the write itself, in which the check that a new bill's number is free and the insert
// are one write transaction, so that two workstations cannot store one number twice.
// Also the defaults row of the constants database that new bills are filled from.
#pragma once
#include "platform/sql/database.h"
#include "platform/desktop/okna/odmowa.h"
#include "programmes/billing/edytor_rachunku.h"

#include <QList>
#include <QString>
#include <QVariant>
#include <optional>

namespace tavrel::rozliczenia {

// How a column is written from its box or label.
enum class Regula {
    Zawsze,      // the text as it stands
    NiePusty,    // a date caption: only when not empty (as the date it reads as)
    Liczba,      // a whole number: only when the box reads as a number
    Nic,         // no value
    TakNic,      // a check box: "T" when ticked, else no value
    DataLubNic,  // a date when the box reads as one, else no value
    ZeroGdyPuste,  // the text as it stands, an empty box as "0"
};

struct KolumnaZapisu {
    QString kolumna;
    QString pole;  // the box, label, combo box or check box of the editor
    Regula regula = Regula::Zawsze;
    // A check box the column belongs to: unticked, the column gets no value (so that
    // unticking it on a stored bill clears what it held).
    QString warunek = {};
};

// The 90 columns of a serology and tuberculosis bill (table Rachunek), in the order the
// save sets them.
const QList<KolumnaZapisu>& KolumnyZapisuSGr();

// The values of a bill row from the editor. A column whose rule skips it is absent (a
// changed row keeps its value, a new one leaves it empty); the caption dates and whole
// numbers are converted here, so that a caption that is no date raises Blad (13).
QVariantMap WartosciZapisu(const ModelRachunku& m, const QList<KolumnaZapisu>& kolumny);

// A refusal of the save (platform/desktop/okna/odmowa.h): its box, and the box that gets the focus.
using tavrel::Odmowa;

// The checks of the boxes in their order (date of issue, vet number, the consumables of
// lines 1 to 3 and their total, the technical staff of a bill that has it, the visit to an
// empty herd of a bill that has it (SprawdzStadoPuste), the hours in
// district "1415": a bill of one section compares its sampling hours, else the injection,
// reading and sampling pairs, then the total to pay (SprawdzRazem), then the bill's number
// (SprawdzNumerRachunku)); nothing when the bill passes.
std::optional<Odmowa> SprawdzRachunek(const ModelRachunku& m, const QString& kodPiw);
// The bill's number (TextRachNr) given and a whole number from 1 to 32767, as its column holds
// it: "Wprowadź nr rachunku!", else "Nieprawidłowy nr rachunku! …", the box focused; nothing
// for a number the save can store.
std::optional<Odmowa> SprawdzNumerRachunku(const PolaRachunku& m);
// A bill is never stored or printed without its total to pay, nor with a box of numbers
// holding no value that box takes: a total that is no amount is refused where one of its
// parts `czesci` is no amount either, naming the first such; then the first box of
// PolaKwotRachunku (the total typed over among them) that is neither empty nor a value it
// takes, named by its caption. The refused box takes the focus, its text selected. The bill
// editors' saves and the settlements' in-window bills' prints ask it alike, after
// PolaRachunku::ustalKwoty.
std::optional<Odmowa> SprawdzRazem(const PolaRachunku& m, const QStringList& czesci);
// A bill of a visit to an empty herd (CheckStadoPuste ticked), before its number is
// checked: minutes, price and value numbers or empty, then minutes given ("Wprowadź
// ilość!"). Nothing for another bill.
std::optional<Odmowa> SprawdzStadoPuste(const ModelRachunku& m);
// The same bill once its number passed: the visit date, the herd number and the locality
// given.
std::optional<Odmowa> SprawdzWizyte(const ModelRachunku& m);
// The refusal of a new bill's number that a stored bill carries.
Odmowa NumerZajety(const QString& numer);

// The first stored bill of the same herd, locality, month, the counts `liczby` (columns
// whose boxes are "Text" + column; a count that is no number matches the bills without
// one) and, of the caption dates `daty`, those that read as dates; its number, or nothing.
std::optional<int> TaSamaPraca(const sql::Database& baza, const QString& tabela, const ModelRachunku& m,
                               const QStringList& liczby, const QStringList& daty);

// Whether a bill of that number is stored.
bool NumerIstnieje(const sql::Database& baza, const QString& tabela, int numer);

// Writes the bill. New: in one write transaction the number is checked and, when free, the
// row is inserted (false when the number is taken, nothing written). Saved: the row the
// editor loaded (`wiersz`, its row id) is changed, or without it the rows of that number
// (Blad 3021 when it is no longer there). Column errors raise Blad and leave the table
// unchanged.
bool ZapiszRachunek(const sql::Database& baza, const QString& tabela, const ModelRachunku& m,
                    const QList<KolumnaZapisu>& kolumny, bool nowy, std::optional<qint64> wiersz = std::nullopt);

// The editor's number as a whole number (blanks around it ignored); Blad 13 when it is no
// whole number.
int NumerRachunku(const ModelRachunku& m);

// The defaults row of the constants database (its first row, added when the table is
// empty): place of issue, office, vet number, rate per km (only when it reads as a number),
// engine, remarks and the prices of lines 1 to 3; `Dla` cleared.
void ZapamietajDomyslne(const sql::Database& stale, const ModelRachunku& m);

}  // namespace tavrel::rozliczenia
