// The data-collector files of the batch windows (Aujeszky *.AUJ, bluetongue *.BTV): a
// sampling recorded outside the program. A batch header line, then per herd seat a
// herd-seat line followed by the sample lines of that herd seat; blank lines are passed
// over, markers compared in capitals, every line trimmed and padded with ten separators
// before its fields are taken.
//
// What the formats share is read here: the herd-seat line's herd number (field 1), whose
// owner and address come from one species table of the year's herd register (read once per
// import), its head count in all (field 4; a line without it gives the old-version notice
// and is kept), its buildings, building number and animals in the building (fields 5 to 7,
// each only when it is a number); the sample line's bar code and sex (fields 0, 1) and the
// age (fields 3, 4; computed from the birth date of field 2 at the batch's sampling date
// when either is empty). A programme declares its markers, its register table, the fields
// beyond these it keeps and what its batch header line does.
//
// The import is planned first (nothing written, the registers only read) and then written
// as one transaction with its numbers taken inside it: an error leaves the month as it was.
// The notices met on the way are gathered in the order of the file, for the window to show
// after the import.
#pragma once
#include "core/wiek.h"
#include "platform/sql/database.h"
#include "platform/desktop/okna/messages.h"
#include "programmes/common/plik_partii.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <functional>
#include <optional>

namespace tavrel::wspolne {

struct SiedzibaZKolektora {
    QVariantMap wiersz;          // the herd-seat columns but its id and its batch
    QList<QVariantMap> probki;   // the sample columns but the herd seat and the two numbers
};
struct PartiaZKolektora {
    QVariantMap wiersz;          // the batch columns but its number; empty: the window's current batch
    QList<SiedzibaZKolektora> siedziby;
};
struct PlanZKolektora {
    QList<PartiaZKolektora> partie;
    QList<msg::Box> komunikaty;  // in the order of the file
    bool przeczytane = false;    // a batch header (or a herd-seat line taken by the window's batch) was met
    QString miesiacOdrzucony;    // a batch of another month ended the plan: its two-digit month
};
// The window's current batch: its number and sampling date.
struct BiezacaPartia {
    qint64 partia;
    QDate dataPobr;
};

// A batch header line that opens a new batch: its columns and sampling date, or the
// two-digit month of a batch of another month, which ends the plan (the batches before it
// are kept).
struct NowaPartiaZKolektora {
    QVariantMap wiersz;
    QDate dataPobr;
    QString miesiacOdrzucony;
};

// What a programme declares of its collector file.
struct OpisKolektora {
    QString znacznikPartii;          // in capitals: "[PARTIAAUJ]", "[PARTIABTV]"
    QStringList znacznikiSiedziby;   // in capitals: "[PARTIAG]" and the programme's own
    QString tabelaRejestru;          // the herd register's species table: "SWINIE", "BYDLO"
    bool gospodarstwa = true;        // a herd number the register lacks is sought in the constants' Gospodarstwo
    QString kolumnaGminy;            // the herd seat's commune column; empty: none kept
    QList<PoleUkladu> siedzibaDalej; // the herd-seat fields from 8 on that are kept
    QList<PoleUkladu> probkaDalej;   // the sample fields from 5 on that are kept
    QString tabelaPartii = QStringLiteral("Partia");
    QString tabelaSiedzib = QStringLiteral("PartiaG");
    QString tabelaProbek = QStringLiteral("Badanie");
    // The herd number as stored, from field 1 (empty: as the file writes it).
    std::function<QString(const QString& pole)> nrGospod;
    // Each header line opens a new batch from its fields (`wiersz` the file's line number,
    // for an error to name); herd-seat lines before any header go to the window's batch.
    // Without it the first header only starts the reading into the window's batch: lines
    // before it are passed over and a second header is refused.
    std::function<NowaPartiaZKolektora(const QString& linia, int wiersz, QList<msg::Box>& komunikaty)> partia;
    // The programme's own columns of a herd-seat line, read after the register's (it may
    // refuse the line with Blad).
    std::function<void(const QString& linia, int wiersz, QVariantMap& siedziba)> siedzibaProgramu;
    // The programme's own columns of a sample under its herd seat.
    std::function<void(const QVariantMap& siedziba, QVariantMap& probka)> probkaProgramu;
};

// Plans the import of the lines: `stale` holds Lekarz and Gospodarstwo, `rejestr` is the
// year's herd register file (read once, when a herd-seat line first needs it). Errors (a
// sample line before the first herd seat, herd seats with no batch to take them, a second
// header where one batch is read, a programme's refusal, a register that cannot be opened)
// raise wymiana::OdmowaPoOstrzezeniach naming the file's line, with the notices gathered
// before it.
PlanZKolektora PlanujKolektorPartii(const QStringList& linie, const OpisKolektora& opis, const sql::Database& stale,
                                    const QString& rejestr, const std::optional<BiezacaPartia>& biezaca);

struct ZapisZKolektora {
    qint64 partia = -1, partiaG = -1;  // the last batch and herd seat written
};
// Writes the planned batches, herd seats and samples as one transaction: new batches and
// herd seats take the month's next numbers, the samples numbered from 1 within their herd
// seat and on from the batch's highest; a batch without columns is `biezaca`.
ZapisZKolektora ZapiszKolektorPartii(const sql::Database& baza, const OpisKolektora& opis, const PlanZKolektora& plan,
                                     const std::optional<BiezacaPartia>& biezaca);

// A collector line's age: its value (a point read as a comma) and unit, or, when either is
// empty, the age a 10-character birth date `dataUr` gives at `dataPobr`; a birth date not
// before the sampling adds the warning to `komunikaty` and empties the value (the unit
// stays as read).
Wiek WiekZKolektora(const QString& wiek, const QString& jednostka, const QString& dataUr, const QDate& dataPobr,
                    QList<msg::Box>& komunikaty);

// The practice and the veterinarian a collector's header names by the veterinarian's
// number (Lekarz.LekarzNr): "Nazwa—Miasto—Ulica" (em dashes, no blanks) and "Imie Nazwisko";
// nothing when no row has that number.
struct LekarzKolektora {
    QString lecznica, lekarz;
};
std::optional<LekarzKolektora> LekarzZKolektora(const sql::Database& stale, const QString& lekarzNr);

}  // namespace tavrel::wspolne
