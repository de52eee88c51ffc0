// The yearly register of single records (a single-sample register, the outbreak reports):
// one table of a year's file, listed newest first, each record entered or corrected in
// one edit frame while the window's buttons are off (Klawisze), numbered by the highest
// number + 1 and refused when another record holds its number, deleted after the
// "USUWANIE!" question, and printed by copying the current record into the work table of
// the same name (PrzedDr) before the template reads it.
//
// The number check and the write are one transaction on the year's file, so two
// workstations never store one number twice; a register that numbers its rows by a
// second column (ID) takes that number in the same transaction.
#pragma once
#include "platform/sql/database.h"

#include <QString>
#include <QVariantMap>
#include <functional>
#include <optional>

class QDialog;
class QLineEdit;
class QWidget;

namespace tavrel::report {
struct Report;
}
class QPlainTextEdit;
class QTableView;
class QWidget;

namespace tavrel::wspolne {

class ZrodloDanych;

// A register window's own set-up: resizable with its minimise and maximise buttons, its
// data source shown by its grid with the current row the only selected one, and no button
// taking Enter (no field of a register treats Enter as a click or a Tab).
void UstawOknoRejestru(QDialog* okno, ZrodloDanych* zrodlo, QTableView* siatka);

// Runs an operation of the edit frame ("&Dodaj", "&Popraw", "&Zapisz"): an error (Blad)
// turns the window's buttons on again (`klawisze(true)`) and shows its description under
// `tytul`; the frame stays as it is, for "&Anuluj" to close.
void WRamce(const std::function<void(bool)>& klawisze, const QString& tytul, const std::function<void()>& praca);
// The same for the frame's "&Zapisz": a refused save leaves the frame open, so the window's
// buttons stay as the open frame set them.
void WZapisie(const QString& tytul, const std::function<void()>& praca);

// The number "&Dodaj" proposes: "1" for an empty register, else the highest + 1 when
// `ostatni` (the number of the first row, highest first) is a whole number; otherwise the
// "INFORMACJA" box "Ostatni nr próbki: … Wprowadź ręcznie!" and "".
QString ProponowanyNumer(bool pusty, const QString& ostatni);
// The same over the register's table: its highest number read afresh (rows stored
// meanwhile by other workstations included); a table whose rows have no number gives the box.
QString ProponowanyNumer(const sql::Database& baza, const QString& tabela, const QString& kolumna);

// The register's table and its numbering columns.
struct RejestrRoczny {
    QString tabela;
    QString kolumnaNumeru;  // NrProbki, NrRaportu
    QString kolumnaId;      // a second running number taken by a new row (ID); empty: none
};

// What a save did: the row written (its identity and, with kolumnaId, the number taken),
// or nothing because another row holds the number.
struct ZapisRekordu {
    bool zajety = false;
    qint64 wiersz = -1;
    std::optional<qint64> id;
};

// Writes `wartosci` as a new row (`nowy`) or into the row `wiersz`, with the number `nr`.
// The number is checked when the record is new or `nrTekst` (trimmed) differs as text
// from `staryNr`: another row (the edited one left out) holding it, compared as a number,
// refuses the save and nothing is written. A new row with kolumnaId takes the column's
// highest + 1. The check, the numbering and the write are one transaction. Database
// errors (Blad) go to the caller.
ZapisRekordu ZapiszRekordRoczny(const sql::Database& baza, const RejestrRoczny& r, QVariantMap wartosci, int nr,
                                bool nowy, const QString& nrTekst, const QString& staryNr, qint64 wiersz);

// The duplicate's box: "<prefiks><nrTekst> już istnieje! Popraw!" under
// "KONTROLA POPRAWNOŚCI" with the exclamation icon.
void PokazZajetyNumer(const QString& prefiks, const QString& nrTekst);

// "&Usuń": with a current row, asks `pytanie` under "USUWANIE!" (No the default); on Yes
// deletes the row and reads the list again. A failing delete shows its error under
// "Powiadom programistę!" and leaves the list as it was. True when a row was deleted.
bool UsunBiezacy(ZrodloDanych& zrodlo, const QString& pytanie);

// PrzedDr: empties the work table of the register's table (`tabela`, its name) in `robot`
// and copies into it the rows of `program` whose `klucz` equals `wartosc` (as a number),
// each declared column that holds a value, under its declared name; `uzupelnij` then
// completes the first copied row with what only the printout needs. One transaction: a
// copy that fails leaves nothing to print and its error (Blad) goes to the caller.
// Returns the number of rows copied.
int PrzedDr(const sql::Database& program, const sql::Database& robot, const sql::Table& tabela, const QString& klucz,
            qint64 wartosc, const std::function<void(QVariantMap&)>& uzupelnij = {});

// "&Drukuj" of a register: with no row the warning "Brak danych do wydruku!" under
// "DRUKOWANIE"; otherwise, under the hourglass, `przygotuj` copies the current record and
// makes its report, which then runs over `okno`. A copy that failed prints nothing (a
// protocol of a half-copied record would be signed as if it were whole): its error shows
// under "Drukowanie" and `poBledzie` runs.
void DrukujBiezacy(ZrodloDanych& zrodlo, QWidget* okno, const std::function<report::Report()>& przygotuj,
                   const std::function<void()>& poBledzie);

// The date button beside a box: the calendar opens on the box's date, the picked date goes
// into the box and the focus moves on.
void DataZKalendarza(QLineEdit* pole);

// A ";" typed into the box is dropped at once (the saves would turn it into "," or refuse it).
void BezSrednika(QLineEdit* pole);
// The remarks box: a typed ";" is dropped and Enter adds no line break (the caret goes to
// the end of the text).
void UwagiBezSrednikaIEntera(QPlainTextEdit* uwagi);

}  // namespace tavrel::wspolne
