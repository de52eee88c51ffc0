// The herd register of the year (the file Stado<district>PIW<yyyy>, one table per
// species: BYDLO, SWINIE, ...) as the batch windows consult it for a typed herd number.
#pragma once
#include "platform/sql/database.h"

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
// The same row with each joined text cut as a whole: the owner (trimmed surname or name, a
// blank, the trimmed first name) to 30, the locality to 30, the street (trimmed street,
// house and flat joined by blanks) to 20, the commune to 50; a missing value is empty.
ZnalezionaSiedziba ZWierszaStadaCalosc(const sql::Row& r);
// A row of the constants' register Gospodarstwo as a found herd seat (a missing owner,
// locality or street reads as empty; a register without the commune gives none).
ZnalezionaSiedziba ZRejestruGospodarstw(const sql::Row& r);

// Seeks the herd number, as typed, in the table `tabela` of the herd register of the year
// of `data` for the district `kodPiw`; the register's file is created first when it is
// missing. Errors (Blad) go to the caller.
std::optional<ZnalezionaSiedziba> SzukajWRejestrzeStad(const QString& nrGospod, const QString& kodPiw,
                                                       const QDate& data, const QString& tabela,
                                                       ZnalezionaSiedziba (*zWiersza)(const sql::Row&) = ZWierszaStada);

// A typed herd number looked up as the herd-seat frames do: the species table `tabela` of
// the year's herd register (created when missing), read by `zWiersza`; failing that the
// constants' Gospodarstwo. Nothing when neither knows it. Errors (Blad) go to the caller.
std::optional<ZnalezionaSiedziba> SzukajSiedziby(const sql::Database& stale, const QString& nrGospod,
                                                 const QString& kodPiw, const QDate& data, const QString& tabela,
                                                 ZnalezionaSiedziba (*zWiersza)(const sql::Row&) = ZWierszaStada);

// The herd seats a collector file names: looked up in one species table of the year's
// herd register (the file at `rejestr`, read once, on the first lookup), else in the
// constants' Gospodarstwo. Owner: the trimmed surname or name, a blank and the trimmed
// first name, cut to 30; locality cut to 30; street, house and flat, trimmed and joined by
// blanks, cut to 20; commune cut to 50 (empty where Gospodarstwo has none). Nothing found:
// all empty. With `gospodarstwa` false only the register is asked. Errors (Blad, a
// register that cannot be opened) go to the caller.
struct SiedzibaRejestru {
    QString wlasciciel, miejscowosc, nrPosesja, gmina;
};
class RejestrKolektora {
public:
    RejestrKolektora(const sql::Database& stale, QString rejestr, QString tabela, bool gospodarstwa = true);
    SiedzibaRejestru szukaj(const QString& nrGospod);

private:
    const sql::Database& stale_;
    QString rejestr_, tabela_;
    bool gospodarstwa_;
    std::optional<QHash<QString, SiedzibaRejestru>> wczytane_;
};

}  // namespace tavrel::wspolne
