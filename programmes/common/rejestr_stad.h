// The herd register of the year (the file Stado<district>PIW<yyyy>, one table per
// species: BYDLO, SWINIE, ...) as the batch windows consult it for a typed herd number.
#pragma once
#include "platform/database.h"

#include <QDate>
#include <QString>
#include <optional>

namespace tavrel::wspolne {

// A herd seat found by its number.
struct ZnalezionaSiedziba {
    QString nrGospod;
    QString wlasciciel;
    QString miejscowosc;
    QString nrPosesja;
    QString gmina;  // first 50 characters of the commune
};
// The plan's and the herd register's row turned into the four boxes (first 30 characters
// of the trimmed surname or name, a blank and the trimmed first name; first 30 characters
// of the locality; first 20 of the trimmed street, a blank, the house, a blank, the flat).
ZnalezionaSiedziba ZWierszaStada(const sql::Row& r);

// Seeks the herd number, as typed, in the table `tabela` of the herd register of the year
// of `data` for the district `kodPiw`; the register's file is created first when it is
// missing. Errors (Blad) go to the caller.
std::optional<ZnalezionaSiedziba> SzukajWRejestrzeStad(const QString& nrGospod, const QString& kodPiw,
                                                       const QDate& data, const QString& tabela);

}  // namespace tavrel::wspolne
