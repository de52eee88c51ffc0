// The Aujeszky laboratory's result file "[WynikPartiaAuj]": a header (district, dates),
// then per herd seat a "[PartiaG]" line followed by its sample lines carrying the Elisa
// value, the result, the not-tested mark and remarks. Every line is trimmed and padded with
// fifteen "|" before its fields are taken. The data end at the first empty line or at the
// end of the file, whichever comes first.
//
// Two ways of matching, by the district: a herd seat by its herd number and, when the
// month holds several, by building and place in the building, a sample by both its
// numbers; or (districts "16") a herd seat by its herd number alone and a sample by its
// number within the herd seat alone.
#pragma once
#include "platform/sql/database.h"
#include "programmes/common/wyniki_w_probkach.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace tavrel::aujeszky {

inline const QString ZnacznikWynikowAuj = QStringLiteral("[WynikPartiaAuj]");
constexpr int SeparatoryWynikowAuj = 15;

using NaglowekWynikowAuj = wspolne::NaglowekWynikowPartii;
// The first line beginning with the marker, before the end of the data, with its fields.
NaglowekWynikowAuj ZnajdzNaglowekWynikowAuj(const QStringList& linie);

enum class DopasowanieWynikow { PoBudynku, PoStadzie };

struct WczytaneWynikiAuj {
    enum Koniec { KoniecDanych, BrakSiedziby, UszkodzonaLinia } koniec = KoniecDanych;
    std::optional<qint64> partia;  // the batch of the last herd line that found a herd seat
    QList<qint64> partie;          // every batch written, in the order first matched
    QString nrGospod;              // the herd number of the last herd line
    int zapisane = 0;              // samples written
};
// Writes the sample lines after the header (from `od`) as one transaction: a refusal (a
// sample line with no herd seat found, a damaged line) or an error (Blad) leaves the
// database as it was.
WczytaneWynikiAuj WczytajWynikiAuj(const sql::Database& baza, const QStringList& linie, int od, DopasowanieWynikow d);

// Whether every sample of every herd seat of the batch has a result.
bool KompletWynikowAuj(const sql::Database& baza, qint64 partia);

}  // namespace tavrel::aujeszky
