// Reading a combined sampling list from a spreadsheet: its header rows (the first cell
// beginning with "Numer"), the columns they name, and the data rows below them. Only the
// serology side is read: the number in the herd, the sample number, the bar code, the ear
// tag, the species, the sex code, the birth date, the pregnancy and the marks of the EBB,
// bovine brucellosis and tuberculin tests.
#pragma once
#include "platform/spreadsheet.h"

#include <QString>

namespace tavrel::serologia {

// Column numbers (from 1) found in header rows; 0 for a column not found.
struct KolumnyArkusza {
    int nrStado = 0, nrProbki = 0, kodKreskowy = 0, nrKolczyka = 0, dataUr = 0, plec = 0, ciaza = 0;
    int bruc = 0, ebb = 0, gruzl = 0, gatunek = 0;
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
    // Every value that marks a row as data is empty: the end of the data.
    bool koniecDanych() const;
    // A serology row lacking a value it must have (a row with the tuberculin mark is not
    // judged).
    bool niekompletny() const;
    bool bezSerologii() const { return ebb.isEmpty() && bruc.isEmpty(); }
};
// Raises Blad 13 for a cell holding an error value.
WierszArkusza CzytajWiersz(const spreadsheet::Sheet& arkusz, int wiersz, const KolumnyArkusza& k);

// The sex written for a sex code: cattle "XY" a bull, "XX" a cow from two years of age
// (the age just computed), else a heifer; nothing for any other code or species.
QString PlecZKodu(const QString& kod, const QString& gatunek, const QString& wiek, const QString& wiekTyp);

// The messages of the import.
QString TekstNiezgodnyFormat();     // a header without a required column
QString TekstNiepelneDane();        // an incomplete data row
QString TekstNiepoprawnyFormat();   // no header at all

}  // namespace tavrel::serologia
