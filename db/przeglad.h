// The walk over the month databases of a programme: the summaries, the plan execution and
// the lookups read a district's month files one by one, newest first. A month's file is
// found and opened only by its computed name (db::SciezkaMiesiaca), so the walk works the
// same whether the months are files or, on a server, schemas of one database.
#pragma once
#include "platform/database.h"

#include <QDate>
#include <QList>
#include <QString>
#include <functional>

namespace tavrel::db {

// The first days of the months of the years from `rokDo` down to `rokOd`, each year from
// December down to January. Nothing when `rokOd` is later than `rokDo`.
QList<QDate> MiesiaceOdNajnowszego(int rokOd, int rokDo);

// What one step of the walk gets: the month (its first day) and its database, opened on
// a connection of the walk's own that is closed before the next month is opened. The
// walk only reads through it.
using KrokMiesiaca = std::function<void(const sql::Database& baza, const QDate& miesiac)>;

// Walks the months of MiesiaceOdNajnowszego(rokOd, rokDo) of the files
// "<prefiks><kodPiw>PIW<yyyymm>" (R:\Dane\<yyyy>\...). Before each month the window system
// gets one turn (the window repaints); a month without a file is passed over without a
// word. Errors of opening or of the step pass to the caller and end the walk.
void PrzejdzMiesiace(const QString& prefiks, const QString& kodPiw, int rokOd, int rokDo, const KrokMiesiaca& krok);

// The walks the summaries ask for, by what sets their years:
// the years of a period (of its first and last date), whole;
void PrzejdzOkres(const QString& prefiks, const QString& kodPiw, const QDate& od, const QDate& do_, const KrokMiesiaca& krok);
// one year (the working year).
void PrzejdzRok(const QString& prefiks, const QString& kodPiw, int rok, const KrokMiesiaca& krok);

// A step that can end the walk: false stops it (the months after it are not opened).
using KrokMiesiacaDopoki = std::function<bool(const sql::Database& baza, const QDate& miesiac)>;
// The walk of one year that stops when the step says so; true when it was stopped.
bool PrzejdzRokDopoki(const QString& prefiks, const QString& kodPiw, int rok, const KrokMiesiacaDopoki& krok);

}  // namespace tavrel::db
