// The plants list the voivodeship office window reads into the client register ZAKLAD: a
// text file in the system code page, one plant a line, fields separated by ";" and counted
// from 0. The plant's number is the first 8 characters of its line; field 9 is the name,
// 10 the postal code, 12 the town, 13 the street, 21 the telephone, 22 the remarks (a
// field past the end of the line is empty). Empty lines name no plant.
//
// The whole file is checked before anything is written, so that a file of another kind
// (a binary file, a list with other fields) adds no rows, and then stored in one
// transaction: all of its new plants or none.
#pragma once
#include "platform/sql/database.h"
#include "platform/errors.h"

#include <QList>
#include <QString>

namespace tavrel::slowniki {

struct ZakladZPliku {
    QString numer;  // IdRzezni
    QString nazwa, kodPocztowy, miasto, ulica, telefon, uwagi;
};

// A file that is not a plants list: `opis` names the file and the first line that does
// not fit, with the reason.
struct NieWykazZakladow : Blad {
    explicit NieWykazZakladow(const QString& opis) : Blad(nr::NieznanyFormat, opis) {}
};

// The plants of the file (Windows-form or local path), in file order, values as they stand
// in the line. Raises NieWykazZakladow when a line holds a control character (the file is
// no text), has fewer than 10 fields (no name) or has a ";" or nothing but blanks among its
// first 8 characters (no plant number); Blad 75 when the file cannot be read.
QList<ZakladZPliku> CzytajZaklady(const QString& sciezka);

// Adds to ZAKLAD, in one transaction, each plant whose number is not there yet (of two with
// one number, the first); existing rows are never changed. Returns the number of rows
// added. An error (Blad) leaves the register as it was.
int DodajZaklady(const sql::Database& baza, const QList<ZakladZPliku>& zaklady);

}  // namespace tavrel::slowniki
