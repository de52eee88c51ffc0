// The plan import from ";" text files: the first line names the columns (the column
// table of kolumny_planu.h), every further line is one herd seat, added to the species
// table or, when the table holds its herd number already, written over it.
//
// The whole file is one transaction: a file refused for its header writes nothing; a stop
// at an empty line or at a line without its four required fields keeps the lines before
// it; a line without its herd number (its other fields given) is refused, written nowhere,
// and the lines around it read on; a failure (a value the database refuses, an age that is not a number) writes
// nothing at all, so the file can be mended and loaded again. A failure names the line or
// row it arose in ("Wiersz N: ..."), and a stop above lines or rows holding data tells
// where it stopped, so that nothing is left out without a word.
#pragma once
#include "platform/sql/database.h"
#include "platform/sheets/spreadsheet.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace tavrel::plany {

struct WynikImportu {
    enum class Koniec {
        Sukces,         // every line read
        BrakKolumn,     // the header lacks a required column: nothing written
        NiepelnaLinia,  // a line with its four required fields empty: the lines before it kept
        PustaLinia,     // an empty line or one of blanks: the lines before it kept
        PustyPlik,      // no line at all: nothing written
    };
    Koniec koniec = Koniec::Sukces;
    int linie = 0;           // data lines in the file (the counting pass)
    int zapisane = 0;        // herd seats written
    QString tabelaPliku;     // the species the file's count column names, else the table's
    int pustaLinia = 0;      // PustaLinia: its line of the file (1 the header) when lines below hold data
    QList<int> bezNumeru;    // the lines (1 the header) refused for their empty herd number, written nowhere
};

// The species a header names by its count column ("LICZBA_BYDLA" ... "LICZBA_SWIN", letter
// case counted, the last found wins); `domyslna` when it names none.
QString GatunekNaglowka(const QString& naglowek, const QString& domyslna);

// Loads the lines (the file's lines, header first) into the species table. `postep` is
// called with the number of the line being read (0 for the header). Errors (Blad) go to
// the caller with nothing written: 13 for an age that is not a number where the ages are
// summed, 6 for a sum beyond the 16-bit range, the database's own for a refused value.
WynikImportu ImportujLinie(const sql::Database& stado, const QString& tabela, const QStringList& linie,
                           const std::function<void(int)>& postep = {});
// The same for a file (Windows or local path, Windows-1250); Blad 75 when it cannot be read.
WynikImportu ImportujPlikTekstowy(const sql::Database& stado, const QString& tabela, const QString& sciezka,
                                  const std::function<void(int)>& postep = {});

// The plan import from the first sheet of a workbook (or of the program's own tab sheet):
// row 1 names the columns (columns 1 to 30; the workbook's further spellings and the
// columns PUSTE, MLODEEBB, MLODEBR, MLODEAUJ, UWAGI and WIEK count too), rows 2 to
// `wiersze` + 1 are herd seats (`wiersze`: the count of LiczWierszeXLS). With `sumuj` the counts of a herd seat's rows (and what
// the plan held before) are added up. One transaction, as the text import.
struct WynikArkusza {
    enum class Koniec {
        Sukces,
        BrakKolumn,     // the header lacks a required column: nothing written
        KoniecDanych,   // a row whose four key cells are empty: the rows above kept
        Niepelny,       // a row without its number, surname or locality: the rows above kept
        BrakNaglowka,   // no header row (an empty first cell)
    };
    Koniec koniec = Koniec::Sukces;
    int zapisane = 0;
    QStringList bezKryterium;  // the age texts of the rows that matched no age class, in order
    // The row that ended the reading while rows below it hold cells (they were not read):
    // a row of empty key cells (KoniecDanych), or the first row of an empty first cell
    // (the row count's end, Sukces). 0: nothing below was left.
    int zatrzymanyWiersz = 0;
    bool pustaPierwszaKomorka = false;  // which of the two
};
// The age group that an age text feeds ("WIEK_6T_12M" ...), empty for "(0-6 tygodni>", and
// std::nullopt for a text of no age class.
std::optional<QString> GrupaWieku(const QString& wiek);
WynikArkusza ImportujArkusz(const sql::Database& stado, const QString& tabela, const spreadsheet::Sheet& arkusz,
                            int wiersze, bool sumuj, const std::function<void(int)>& postep = {});

}  // namespace tavrel::plany
