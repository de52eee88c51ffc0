// Reading a combined sampling list from a spreadsheet: its header rows (the first cell
// beginning with "Numer"), the columns they name, and the data rows below them: the number
// in the herd, the sample number, the bar code, the ear tag, the species, the sex code, the
// birth date, the pregnancy, the marks of the EBB, bovine brucellosis and tuberculin tests,
// and the tuberculin readings (skin folds before and after, the oedema's character).
#pragma once
#include "platform/sheets/spreadsheet.h"
#include "programmes/common/probki_kontrole.h"
#include "programmes/common/probki_wyniki.h"

#include <QString>
#include <functional>
#include <utility>

class QWidget;

namespace tavrel::wspolne {

// Column numbers (from 1) found in header rows; 0 for a column not found.
struct KolumnyArkusza {
    int nrStado = 0, nrProbki = 0, kodKreskowy = 0, nrKolczyka = 0, dataUr = 0, plec = 0, ciaza = 0;
    int bruc = 0, ebb = 0, gruzl = 0, gatunek = 0;
    int przedB = 0, poB = 0, obrzek = 0, przedA = 0, poA = 0;
    // The four columns a header must name.
    bool wymagane() const { return nrStado && nrProbki && nrKolczyka && dataUr; }
};

// Whether a row whose column-A text is `a` is a header row.
bool WierszNaglowka(const QString& a);
// Reads the header row's columns 1 to 20 into `k` (a later column of the same name wins;
// names not in the row keep their earlier positions).
void CzytajNaglowek(const spreadsheet::Sheet& arkusz, int wiersz, KolumnyArkusza& k);

// A data row's values (texts trimmed, one leading apostrophe removed; "" for a missing
// column).
struct WierszArkusza {
    QString nrStado, nrProbki, kodKreskowy, nrKolczyka, dataUr, plec, ciaza, bruc, ebb, gruzl, gatunek;
    QString przedB, poB, obrzek, przedA, poA;
    // Every value that marks a row as data is empty: the end of the data.
    bool koniecDanych() const;
    // A serology row lacking a value it must have (a row with the tuberculin mark is not
    // judged).
    bool niekompletny() const;
    bool bezSerologii() const { return ebb.isEmpty() && bruc.isEmpty(); }
    // A row of no serology test lacking a value the tuberculin test needs.
    bool niekompletnyGr() const;
};
// Raises Blad 13 for a cell holding an error value.
WierszArkusza CzytajWiersz(const spreadsheet::Sheet& arkusz, int wiersz, const KolumnyArkusza& k);

// The sex written for a sex code: cattle "XY" a bull, "XX" a cow from two years of age
// (the age just computed), else a heifer; nothing for any other code or species.
QString PlecZKodu(const QString& kod, const QString& gatunek, const QString& wiek, const QString& wiekTyp);

// What the import of a sheet takes from its window.
struct ImportProbek {
    KontekstKontroliProbki kontekst;  // the herd seat's context (a new sample each row)
    ZapisProbki zapis;        // a new sample from an import: its herd seat and herd number
    // The age and its unit computed from a birth date as the entry frame computes them
    // (empty when it gives no number).
    std::function<std::pair<QString, QString>(const QString& dataUr)> wiek;
    std::function<void()> przedZapisem;  // before each sample is saved
    std::function<void()> ukryj;         // before a message of the import
};
// How the import ended: the rows up to the end of the sheet read (the window reports
// success), no header row at all, or stopped (a message already shown, or silently at the
// end of the data).
enum class KoniecImportu { Wczytany, BezNaglowka, Przerwany };

// Walks rows 1 to `ostatni` of a sampling list: a header row is read (one without a
// required column is said, "WCZYTYWANIE", and ends the walk), rows above the first header
// are passed over, and each data row below a header is judged: the end of the data ends
// the walk silently, an incomplete row is said and ends it, a row of neither serology test
// is passed over, and any other goes to `dane` with its number (false: stop). A sheet
// without a header row is said at the end. `ukryj` runs before each message; `wiersz`
// follows the row read (for an error's message).
KoniecImportu PrzejdzArkusz(const spreadsheet::Sheet& arkusz, int ostatni, const std::function<void()>& ukryj,
                            const std::function<bool(int, const WierszArkusza&)>& dane, int& wiersz);

// Reads rows 1 to `wierszy` of the sheet into the month as samples typed into the entry
// frame: each passes the sample checks and is saved with its result rows. The whole sheet
// is one transaction, so the lookups of the checks run against the month's indexes
// without another workstation writing in between; a refusal stops the import with the
// rows before it kept, an error (shown here) keeps none.
KoniecImportu WczytajProbki(const spreadsheet::Sheet& arkusz, int wierszy, const ImportProbek& imp);

// The message of an error of the import at a row of the sheet (0 before the first): a
// database another workstation holds, or "Błąd wczytania!" with the error.
void PokazBladImportu(const Blad& b, int wiersz);

// The workbook of a sampling list for a herd seat: none, after its message, when the herd
// seat already holds samples (`probek` above 0); else the file `wybor` names or, without
// it, the one chosen in the open dialog (the Excel filter preselected). Empty: no file.
QString PlikListyProbek(QWidget* okno, int probek, const std::function<QString()>& wybor);
// The age and its unit the window's age routine gives for a birth date, worked in the
// window's TextDataUr, TextWiek and ComboWiek (left holding them); empty texts when it
// gives no number.
std::pair<QString, QString> WiekWOknie(QWidget* okno, const QString& dataUr);

// The messages of the import.
QString TekstNiezgodnyFormat();     // a header without a required column
QString TekstNiepelneDane();        // an incomplete data row
QString TekstNiepoprawnyFormat();   // no header at all

}  // namespace tavrel::wspolne
