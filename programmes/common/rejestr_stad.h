// The herd register of the year (the file Stado<district>PIW<yyyy>, one table per
// species: BYDLO, SWINIE, ...) as the batch windows consult it for a typed herd number.
#pragma once
#include "platform/database.h"

#include <QDate>
#include <QHash>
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

// The herd seats a collector file names: looked up in one species table of the year's
// herd register (the file at `rejestr`, read once, on the first lookup), else in the
// constants' Gospodarstwo. Owner: the trimmed surname or name, a blank and the trimmed
// first name, cut to 30; locality cut to 30; street, house and flat, trimmed and joined by
// blanks, cut to 20; commune cut to 50 (empty where Gospodarstwo has none). Nothing found:
// all empty. Errors (Blad, a register that cannot be opened) go to the caller.
struct SiedzibaRejestru {
    QString wlasciciel, miejscowosc, nrPosesja, gmina;
};
class RejestrKolektora {
public:
    RejestrKolektora(const sql::Database& stale, QString rejestr, QString tabela);
    SiedzibaRejestru szukaj(const QString& nrGospod);

private:
    const sql::Database& stale_;
    QString rejestr_, tabela_;
    std::optional<QHash<QString, SiedzibaRejestru>> wczytane_;
};

}  // namespace tavrel::wspolne
