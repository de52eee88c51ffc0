// The tab sheets the program writes for people to open in a spreadsheet program (the plan
// sheets, the summaries' lists): Windows-1250 text, one line per row, a tab after every
// field, CR LF, offered in the Save dialog under "Plik Excel (*.xls)" with a name that
// carries no extension. The program's own sheet reader reads them back.
//
// The save sequence is written once here: the day folder of today (the computer's clock,
// not the working date) made when missing, the Save dialog on the proposed name, the rows
// read only once a file is chosen, the file written whole or not at all, then the success
// box; a failure gets the export's box by its number and leaves no file behind.
#pragma once
#include "core/exchange/linie.h"
#include "core/exchange/plik.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

namespace tavrel::wymiana {

// The lines of a tab sheet: the header names, then one line per row; every field (the
// last included) followed by a tab; a tab or line break inside a value becomes a blank,
// and a value a spreadsheet would run as a formula goes after an apostrophe
// (spreadsheet::safeCell; the program's own sheet reader takes it off again).
// Each row is described by `rekordy` (OpiszLinie; the header is line 0), its fields named
// by their column headings.
Linie LinieArkusza(const QStringList& naglowek, const QList<QStringList>& wiersze, const RekordyLinii& rekordy = {});

// "All Files (*.*)|*.*|Plik Excel (*.xls)|*.xls", the second entry preselected.
Filtr FiltrArkusza();

// A sheet to save: its file name (no extension), its header and its rows, read when the
// operator has chosen the file (a failure raises Blad).
struct Arkusz {
    QString nazwa;
    QStringList naglowek;
    std::function<QList<QStringList>()> wiersze;
    RekordyLinii rekordy = {};  // what its rows stand for
};

// The save sequence of a sheet over `okno`: the day folder of `dzien` (today by default)
// created when missing (a missing export folder: the export's error box, no dialog); the
// Save dialog on "<day folder><name>" (cancelling ends it without a word); the rows read;
// the lines written (whole or nothing, replacing a file of that name); then "Zapis do
// pliku zakończony powodzeniem:" and the file's path under "INFORMACJA". Any failure
// shows PokazBladEksportu's box and writes nothing. The process's current folder and the
// pointer are as they were afterwards. Answers the path written, nothing otherwise.
std::optional<QString> ZapiszArkusz(QWidget* okno, const Arkusz& a, const QDate& dzien = {});

}  // namespace tavrel::wymiana
