// The plan files' column table: the column names by which the plan imports recognise the
// columns of a ";" text file or of a workbook's header row, the plan column each fills,
// and how its value is written. One table serves both imports; the workbook knows further
// spellings and a few further columns.
#pragma once
#include <QList>
#include <QString>
#include <QStringList>

namespace tavrel::plany {

// How a file value is written into its plan column.
enum class Zapis {
    Tekst,        // blanks at both ends cut, then the first n characters; always written
    Liczba,       // LICZBA: when a number; else the sum of the three ages when above 0; else kept
    Wiek,         // an age count: when a number, else kept
    Flaga,        // "T" when the value is exactly "T", else kept
    Data,         // a date when the value reads as one, else cleared
    Uzdrowienie,  // "T" when the value (cut) is exactly "T", else cleared
    Numer,        // as read when not empty, else cleared (not shortened)
    Uwagi,        // as read when not empty, else kept
};

struct KolumnaPlanu {
    QString kolumna;       // the plan column written
    Zapis zapis;
    int dlugosc = 0;       // Tekst: the first n characters (0: not shortened)
    QStringList nazwy;     // header names of the ";" text file (the workbook reads them too)
    QStringList nazwyXls;  // names only the workbook recognises
};
const QList<KolumnaPlanu>& KolumnyPlanu();

// The four columns a plan file must name.
const QStringList& KolumnyWymagane();

// Which column of the table a header name (already in upper case) stands for in the text
// file (`xls` false) or the workbook (`xls` true); -1 for none.
int KolumnaNaglowka(const QString& nazwa, bool xls);

}  // namespace tavrel::plany
