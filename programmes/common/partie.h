// What every programme's batch save shares: the voivodeship a district code lies in, the
// number a new batch is offered, and the refusal of a number the month already holds.
#pragma once
#include "platform/sql/database.h"
#include "platform/desktop/okna/odmowa.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <utility>
#include <QVariantMap>

namespace tavrel::wspolne {

// The two fixed lists of a batch frame in voivodeship "30": the aim of the test and how the
// sample was taken, in list order.
QStringList CeleBadania();
QStringList SposobyPobrania();

// The voivodeship of a district code: its first two characters.
inline QString Wojewodztwo(const QString& kodPiw) { return kodPiw.left(2); }

// A batch of the month already has the number: the refusal numbered `numer` ("Partia o
// numerze: N już istnieje." and the advice, "Zwiększ nr partii o 1!" unless given,
// exclamation icon, the program's own title; the focus to TextNrPartii); nothing when the
// number is free.
std::optional<Odmowa> PartiaIstnieje(const sql::Database& program, int nrPartii, int numer,
                                     const QString& rada = QStringLiteral("Zwiększ nr partii o 1!"));
// The number a new batch starts with: the month's highest + 1, 1 in an empty month.
qint64 ProponowanyNrPartii(const sql::Database& program);

// The batch frame's texts searched for "|", in their fixed order: the caption of the last
// one holding it, empty when none does.
QString ZnakWPartii(const QString& iloscProbek, const QString& oznaczenie, const QString& powiat,
                    const QString& lecznica, const QString& lekarz, const QString& kodKraju, const QString& tkanka,
                    const QString& uwagi);
// The first refusal of every batch save: the frame's district is not the active one
// (warning, the focus to ComAnulujFr); an empty district is left to the check of its code,
// which names its box.
std::optional<Odmowa> InnyPowiat(const QString& powiat, const QString& kodAktywny);

// The batch number and district of a batch frame, in their fixed order (`pierwszy` numbers
// the first): a number given, offices defined in PIW, the district known there (its box
// wholly selected), the number numeric, the district given. Plain boxes; the first that
// applies, or nothing.
std::optional<Odmowa> NumerIPowiat(const QString& nr, const QString& powiat, const sql::Database& stale, int pierwszy);

// The checks that follow the number and district in the pig batch frames, in their order
// (`pierwszy` numbers the first): in voivodeship "02" a clinic, then a veterinarian
// (warnings), a material, a sampling date (the focus to ComDataPobr) and, when every sample
// is marked as having its result, a results date ("INFORMACJA", the focus to
// ComDataWyniki). The first that applies, or nothing.
std::optional<Odmowa> LekarzMaterialDaty(const QString& kodAktywny, const QString& lecznica, const QString& lekarz,
                                         const QString& tkanka, const QString& dataPobr, bool wyniki,
                                         const QString& dataWyniki, int pierwszy);

// A batch frame's row written: the row `edytowany` changed (neither Partia nor Powiat
// written), or a new row with the typed number `nrPartii` (16-bit, Blad 6 otherwise) and the
// trimmed district, the number checked again in the same step: one another workstation
// saved meanwhile moves the batch on to the month's highest + 1. Returns the row's
// identity and the number the batch has.
std::pair<qint64, qint64> ZapiszWierszPartii(const sql::Database& program, QVariantMap wiersz,
                                             std::optional<qint64> edytowany, const QString& nrPartii, const QString& powiat);

// The district office's label for a district code: "Nazwa, KodPocztowy Miasto, Ulica"
// (a missing field empty); empty when the PIW register has no such office.
QString NazwaPowiatu(const sql::Database& stale, const QString& kod);

}  // namespace tavrel::wspolne
