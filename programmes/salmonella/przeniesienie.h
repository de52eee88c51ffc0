// The start of a new year's Salmonella register from the previous year's file of the same
// category: "Pobierz" copies, into a register still without farms, every farm that has
// flocks without a liquidation date together with those flocks, their numbers kept;
// "Pobierz fermy" copies at any time the farms whose WNI the year does not hold yet (a
// Null WNI the same as an empty one), each keeping its number when it is free, else the
// highest number + 1. A row is copied column by column of the same name, a Null skipped.
//
// Each button's copy is read first and written in one transaction, so a failure leaves
// the year as it was and the button can simply be pressed again.
#pragma once
#include "platform/sql/database.h"

#include <QDate>
#include <QList>
#include <QString>
#include <functional>

namespace tavrel::salmonella {

// R:\Dane\<yyyy-1>\RaportSalmonella<XX><district>PIW<yyyy-1>.mdb of the working date.
QString SciezkaPoprzedniegoRoku(const QString& kodKategorii, const QString& kodPiw, const QDate& robocza);

// What "Pobierz" copied; `istniejace` the farm numbers added again (their notice).
struct Pobrane {
    int ferm = 0;
    int stad = 0;
    QList<qint64> istniejace;
};
// The copy of farms with open flocks and those flocks from `zrodlo` into `cel`, one
// transaction; `przedZapisem` is called with the numbers already present before anything
// is written (the notices).
Pobrane PobierzRok(const sql::Database& cel, const sql::Database& zrodlo,
                   const std::function<void(const QList<qint64>&)>& przedZapisem = {});
// The copy of the farms whose WNI `cel` lacks; one transaction. Returns the farms added.
int PobierzFermy(const sql::Database& cel, const sql::Database& zrodlo);

// The two buttons with their questions and closing messages: `wierszyFerm` the farm
// list's rows, `sciezka` the previous year's file (Windows form). True when something may
// have changed (the lists are to be read again once).
bool ComPobierzOldRok(const sql::Database& cel, const QString& sciezka, int wierszyFerm);
bool ComPobierzFermy(const sql::Database& cel, const QString& sciezka);

}  // namespace tavrel::salmonella
