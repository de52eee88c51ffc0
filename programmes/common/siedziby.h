// What every programme's herd-seat save shares (rows of PartiaG in a month file, under a
// batch): the id a new herd seat is offered, the write with its duplicate test and id
// re-check under one write lock, the duplicate building, the herd-seat register of the
// constants database, the deletes of a herd seat and of a batch, and the map page of a
// herd seat's address.
#pragma once
#include "platform/sql/database.h"
#include "platform/desktop/okna/odmowa.h"

#include <QVariantMap>
#include <functional>
#include <optional>

namespace tavrel::wspolne {

// The id a new herd seat is shown with: the month's highest PartiaG + 1, 1 when none.
qint64 ProponowanyNrSiedziby(const sql::Database& program);

struct WynikSiedziby {
    std::optional<Odmowa> odmowa;
    qint64 partiaG = 0;
    qint64 id = -1;
};

// The duplicate test of a programme, given the batch the herd seat belongs to.
using TestDuplikatu = std::function<std::optional<Odmowa>(qint64 partia)>;

// Writes the herd seat's `kolumny`: adding to batch `partia` under `proponowany` (replaced by
// the highest + 1 when that id is taken by now), or the row being edited (identity
// `edytowany`). The duplicate test and `razem` (what must be stored with the row, e.g. the
// register row) run inside the same transaction: a refusal or an error writes nothing.
WynikSiedziby ZapiszSiedzibe(const sql::Database& program, const QVariantMap& kolumny, qint64 partia,
                             qint64 proponowany, std::optional<qint64> edytowany, const TestDuplikatu& duplikat = {},
                             const std::function<void()>& razem = {});

// Adds the row `w` (NRGOSPOD, the trimmed herd number, among its columns) to the register
// Gospodarstwo of the constants database when that number is not there; an existing row
// is never changed, an empty number adds nothing. Whether it added the row.
bool DopiszDoRejestru(const sql::Database& stale, const QVariantMap& w);

// ZapiszSiedzibe of `kolumny` with the register's row `rejestr` added in the herd seat's
// transaction (DopiszDoRejestru). The register's row is the constants' own, over their link:
// it stands once its own transaction has committed, so a failure of the herd seat's commit
// after it tells that the row stands in the register of farms and the herd seat was not saved
// in its batch (sql::zapisanoWAkcie), and a failure later in the act that both stand.
WynikSiedziby ZapiszSiedzibeZWierszemRejestru(const sql::Database& program, const sql::Database& stale,
                                              const QVariantMap& kolumny, const QVariantMap& rejestr, qint64 partia,
                                              qint64 proponowany, std::optional<qint64> edytowany,
                                              const TestDuplikatu& duplikat);

// The address of a pig herd seat as it is written, each text trimmed: the owner, the
// commune and both addresses (the columns of PartiaG and of the register alike).
template <class Dane>
QVariantMap AdresSiedziby(const Dane& d) {
    return {{QStringLiteral("Wlasciciel"), d.wlasciciel.trimmed()},
            {QStringLiteral("Gmina"), d.gmina.trimmed()},
            {QStringLiteral("MiejscowoscPobr"), d.miejscowosc.trimmed()},
            {QStringLiteral("NrPosesja"), d.nrPosesja.trimmed()},
            {QStringLiteral("MiejscowoscPobr1"), d.miejscowosc1.trimmed()},
            {QStringLiteral("NrPosesja1"), d.nrPosesja1.trimmed()}};
}

// A pig herd seat written as ZapiszSiedzibe writes it, its trimmed herd number and address
// added to the register of `stale` in the same transaction (ZapiszSiedzibeZWierszemRejestru).
template <class Dane>
WynikSiedziby ZapiszSiedzibeZRejestrem(const sql::Database& program, const sql::Database& stale, const Dane& d,
                                       const QVariantMap& kolumny, qint64 partia, qint64 proponowany,
                                       std::optional<qint64> edytowany, const TestDuplikatu& duplikat) {
    QVariantMap rejestr = AdresSiedziby(d);
    rejestr.insert(QStringLiteral("NRGOSPOD"), d.nrGospod.trimmed());
    return ZapiszSiedzibeZWierszemRejestru(program, stale, kolumny, rejestr, partia, proponowany, edytowany, duplikat);
}

// A herd seat of batch `partia` other than the row `pominId` already has this herd number
// and building number: the refusal numbered `numer` ("KONTROLA POPRAWNOŚCI", exclamation
// icon, the focus to TextBudynekNr); nothing when the building is free.
std::optional<Odmowa> BudynekWPartii(const sql::Database& program, qint64 partia, const QString& nrGospod,
                                     const QString& budynekNr, std::optional<qint64> pominId, int numer);

// A herd seat of batch `partia` already has the herd number as typed: the refusal numbered
// `numer` ("KONTROLA POPRAWNOŚCI", exclamation icon, the focus to the herd number).
std::optional<Odmowa> SiedzibaWPartii(const sql::Database& program, qint64 partia, const QString& nrGospod, int numer);
// Another herd seat of the month has it: the warning ("OSTRZEŻENIE") naming the first one's
// batch; the save goes on after it.
std::optional<Odmowa> SiedzibaWMiesiacu(const sql::Database& program, const QString& nrGospod);

// Deletes the herd seat (the PartiaG row with the identity `id`, numbered `partiaG`) with
// its samples, all or nothing; and, when `zPartia`, the batch row `partiaId` as well once
// no herd seat of that batch is left (the last herd seat and its batch go together).
// Whether the batch row went.
bool UsunSiedzibe(const sql::Database& program, qint64 id, qint64 partiaG,
                  std::optional<qint64> partiaId = std::nullopt);
// Deletes the batch row `id` when no herd seat of number `partia` is left; true when it went.
bool UsunPartie(const sql::Database& program, qint64 id, qint64 partia);

// The map service's place page of a herd seat: the base address (`prefiks`, by default
// the program's setting), the voivodeship's name, "+", then the locality, "+" and the
// street, every blank of the address made "+". Nothing is encoded.
QString AdresMapy(const QString& wojewodztwo, const QString& miejscowosc, const QString& nrPosesja);
QString AdresMapy(const QString& prefiks, const QString& wojewodztwo, const QString& miejscowosc,
                  const QString& nrPosesja);

// The caption of a batch's herd-seat list: the batch's number and its count of herd seats.
QString NaglowekStad(const QString& partia, int ileStad);

}  // namespace tavrel::wspolne
