// The animal sheet read into a tuberculosis herd seat: the sheet's rows walked under their
// header rows into the animals to enter (those with the tuberculin mark) and how the walk
// ended; each animal becomes an entry of the sample window with its age from the birth
// date, its sex from the chromosome code and its raw readings.
#pragma once
#include "platform/sheets/spreadsheet.h"
#include "programmes/common/probki_import.h"
#include "programmes/tuberculosis/probki_gr.h"

#include <QDate>
#include <QList>

namespace tavrel::gruzlica {

struct PlanArkuszaGr {
    enum Koniec {
        Wczytany,         // the walk reached the last row after a header
        BezNaglowka,      // no header row among the rows read
        NiezgodnyFormat,  // a header row without a required column
        Niepelne,         // a row of no serology test lacking a value
        KoniecDanych,     // an empty row: the end, without a message
    };
    QList<wspolne::WierszArkusza> wiersze;  // the rows to enter, before the end
    Koniec koniec = Wczytany;
};
// Walks rows 1 to `wierszy` of the sheet.
PlanArkuszaGr PlanujArkuszGr(const spreadsheet::Sheet& arkusz, int wierszy);

// The entry of a sheet row tested on `dataBadania`: the age computed from a valid birth
// date (empty when the birth date is not before the test date), the sex by the code
// (nothing for another code or species: the window's default stands), "0" for an empty
// pregnancy, "brak" for an empty oedema.
WpisZwierzeciaGr WpisZArkusza(const wspolne::WierszArkusza& w, const QDate& dataBadania);

}  // namespace tavrel::gruzlica
