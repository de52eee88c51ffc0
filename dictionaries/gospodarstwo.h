// The rules of the herd-seat register (table Gospodarstwo of the constants database)
// that work without its window: the pick of a herd seat into the window that asked for
// it (by the caller code its opening was given), the walks that find a herd number in the
// programme databases of the active district and renumber it, the herd-number report,
// and the two bulk fills (from the batches of the month databases and from a workbook).
#pragma once
#include "platform/sql/database.h"

#include <QDate>
#include <QList>
#include <QPair>
#include <QString>
#include <exception>
#include <functional>
#include <optional>

class QWidget;

namespace tavrel::slowniki {

// A herd seat as the register hands it over (a missing value as an empty text).
struct SiedzibaStada {
    QString nrGospod, wlasciciel, miejscowosc, nrPosesja, gmina;
};
SiedzibaStada SiedzibaZWiersza(const sql::Row& r);

// ---------------------------------------------------------------- the pick

// The window a caller code writes into ("Ser" -> "FormPartia", "AujM" -> "FormPartiaAuj",
// "ASF14WywozM" -> "FormASF14Wywoz" ...); empty for a code of no window (the empty code,
// "Asf14M", "AIVM", codes other lookups left behind). Codes compare exactly.
QString OknoWyboruSiedziby(const QString& kodWywolania);
// Writes the herd seat into the boxes of the window that the caller code names (found in
// RejestrWyboru), in the order that window's boxes are written, as typing into them would.
// False, writing nothing, for a code of no window or a window that is not there.
bool PobierzSiedzibe(const QString& kodWywolania, const SiedzibaStada& s);

// ---------------------------------------------------------------- herd-number walks

// The programmes walked, in their order: file prefix, table searched, programme label.
struct ProgramNrStada {
    QString prefiks, tabela, etykieta;
};
const QList<ProgramNrStada>& ProgramyNrStada();

// The rows of one month file that a renumbering changed: the file (Windows form), the
// table, and each row's identity with the number it held before.
struct ZmianaPliku {
    QString sciezka;
    QString tabela;
    QList<QPair<qint64, QString>> wiersze;
};

// One programme's walk over the month files of the active district (the main window's
// LabelKodPiw) from `rokDo` down to `rokOd`, December to January: every row of `tabela`
// whose NrGospod equals `stary` (as the database compares text) adds a row to the work
// table SerWynik; with `zamien` its NrGospod becomes `nowy`. A file's changes are all or
// nothing: a failure inside a file leaves that file as it was and raises the error
// (Blad); the files changed before it are listed in `zmiany` (when given). `coMiesiac`
// runs once for every month examined (the window repaints meanwhile).
void WystapieniaNrStada(const QString& tabela, const QString& prefiks, int rokOd, int rokDo, const QString& stary,
                        const QString& nowy, bool zamien, QList<ZmianaPliku>* zmiany = nullptr,
                        const std::function<void()>& coMiesiac = {});

// Sets the rows of the listed files back to the numbers they held. Returns the files
// (Windows form) that could not be set back; an empty list when all were.
QStringList CofnijZmiany(const QList<ZmianaPliku>& zmiany);

// A renumbering under way. It is recorded in the constants database (table
// ZamianaNrStada) before the first file is touched and the record is removed in the
// transaction that writes the register, so that a program killed at any moment leaves a
// record behind, and the next start finishes it (DokonczZamianyNrStada).
struct ZamianaNrStada {
    qint64 zapis = -1;  // the record's identity
    QString stary, nowy;
    QString kodPiw;     // the district whose files are walked
    int rokOd = 0, rokDo = 0;
    std::optional<qint64> wierszRejestru;  // the register row that takes the new number
    QList<ZmianaPliku> zmiany;             // the files changed so far, to set them back
};

// The renumbering across the programme databases, from 2008 to the current year: the
// intent recorded first, then SerWynik emptied and filled by the five walks with
// replacement (its rows in one transaction). All or nothing: when any walk fails, every
// file it changed is set back, the record removed, the failure shown under "Powiadom
// programistę!" and the result is empty; otherwise the renumbering waits for
// ZakonczZamiane (or CofnijZamiane). A record that cannot be made stops it before any file.
std::optional<ZamianaNrStada> ZamienNrStada(const QString& stary, const QString& nowy,
                                            std::optional<qint64> wierszRejestru,
                                            const std::function<void()>& coMiesiac = {});
// Runs the register's write (`zapiszRejestr`, in the constants database) and removes the
// record, in one transaction. Errors pass to the caller with neither done.
void ZakonczZamiane(const ZamianaNrStada& z, const std::function<void()>& zapiszRejestr);
// Sets the files back (CofnijZmiany) and, when all were, removes the record. Returns the
// files that could not be set back: their record stays, and the next start finishes the
// renumbering.
QStringList CofnijZamiane(const ZamianaNrStada& z);
// The lines that name those files and say when the renumbering will be finished; empty
// when there are none.
QString TekstNieprzywroconych(const QStringList& nieudane);

// The start's repair of renumberings that a program left unfinished (killed, or the drive
// lost): the records of this workstation's user and those not kept fresh for a few minutes
// (another workstation's program that ended). Each is finished: in every file of its walk
// the old number becomes the new one, then the register row takes the new number and the
// record goes, in one transaction; an information box names it. One that cannot be
// finished keeps its record (tried again at the next start) and a warning names the
// failure. Returns the number finished.
int DokonczZamianyNrStada();

// The herd-number report over SerWynik: the header lines (title, "Kierunek"), with an
// empty table and `zawszeDrukuj` one placeholder row, settled and printed from
// "AujWynikBrak" in the reports folder. Errors (Blad) pass to the caller.
void DrukujRaportNrStada(const QString& tytul, bool zawszeDrukuj, QWidget* rodzic);

// The occurrence search: the five walks without replacement, from 2008 to the current
// year, into an emptied SerWynik (its rows in one transaction). An error of one walk is
// shown under "Powiadom programistę!", that walk adds no rows, and the next walk runs.
// Returns the number of occurrences found.
int SzukajWystapien(const QString& numer, const std::function<void()>& coMiesiac = {});

// ---------------------------------------------------------------- bulk fills

// The fill from the batches: the herd seats (PartiaG) of the serology and tuberculosis
// month files named for the years from `data`'s year down to 2005 (looked for in the
// folder of `data`'s year), December to January, serology before tuberculosis, each file
// by herd number; a herd number the register does not hold is added with its owner and
// address, the first sighting winning. Returns the number of herd seats added. A missing
// column leaves that column of the new herd seats empty; any other error stops the fill
// (Blad), the herd seats added before it staying.
int UzupelnijZPartii(const QDate& data, const QString& kodPiw);

// The columns a herd-seat workbook must have, as the format message lists them.
const QStringList& KolumnyArkuszaSiedzib();

// The spreadsheet import: reads the first worksheet of a workbook (.xls or .xlsx) whose
// row 1 names the seven columns (in any of the columns 1 to 20), and from row 2 on, up to
// the first row whose seven cells are empty or the sheet's last row, adds each herd number
// the register does not hold and updates the owner and address of those it holds. A row
// without a herd number (its other cells given) is refused and written nowhere, the rows
// around it read on (`bezNumeru`). All or nothing otherwise: a row that cannot be taken (a
// herd number longer than 13 characters, a cell holding an error value) stops the import
// with nothing written, its message beginning "Wiersz N:". Raises NiezgodnyArkusz when a
// column is missing (nothing read), Blad for a file that cannot be read or a row refused.
struct NiezgodnyArkusz : std::exception {
    const char* what() const noexcept override { return "brak kolumn arkusza"; }
};
struct WynikArkuszaSiedzib {
    std::optional<qint64> ostatni;  // the identity of the last herd seat written (none: no row)
    int wczytane = 0;               // rows read and written
    // The empty row the reading stopped at while rows below it hold cells (they were not
    // read); 0 when the reading went to the sheet's last row.
    int pustyWiersz = 0;
    QList<int> bezNumeru;  // the rows refused for their empty herd number, written nowhere
};
WynikArkuszaSiedzib WczytajArkuszSiedzib(const QString& sciezka);

}  // namespace tavrel::slowniki
