// The walk over the month databases of a programme: the summaries, the plan execution and
// the lookups read a district's month files one by one, newest first. A month's file is
// found and opened only by its computed name (db::SciezkaMiesiaca), so the walk works the
// same whether the months are files or, on a server, schemas of one database.
//
// What a walk does with a month follows the rule of sql::Database::transaction(): it
// reads each table it needs once per month (one statement, the columns it uses) and
// joins the rows in memory, never one query per row; a report is built from one walk
// (kinds, passes and counting sets kept in memory, not a walk each); what it writes
// into the working database goes in one transaction at the end.
#pragma once
#include "platform/sql/database.h"

#include <QDate>
#include <QHash>
#include <QVariant>
#include <QList>
#include <QString>
#include <functional>
#include <optional>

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
// One year whose files the step may write to (a column an older file lacks is added before
// it is read): each file opened for writing, once; `coMiesiac` is told of every month of
// the walk, December first, whether its file exists or not, before its step.
void PrzejdzRokDoZapisu(const QString& prefiks, const QString& kodPiw, int rok, const KrokMiesiaca& krok,
                        const std::function<void(const QDate& miesiac)>& coMiesiac = {});

// The walk over a programme's yearly files "<prefiks><kodPiw>PIW<yyyy>" (R:\Dane\<yyyy>\...)
// of the years from `rokDo` down to `rokOd` (newest first), as PrzejdzMiesiace: the window
// repaints before each year, a year without a file is passed over without a word, each
// file is opened for reading and closed before the next, errors end the walk.
using KrokRoku = std::function<void(const sql::Database& baza, int rok)>;
void PrzejdzLata(const QString& prefiks, const QString& kodPiw, int rokOd, int rokDo, const KrokRoku& krok);

// One statement asked of a programme's months at once, where the months are schemas of the
// server (see sql::razem: tables named in braces, "{Badanie}", the columns read
// named): the rows month by month in the order of `miesiace`, each with its month. Nothing
// when the months are files, or when one of them lacks a table or column the statement
// names: the caller then walks the months one by one.
struct WierszMiesiaca {
    QDate miesiac;
    sql::Row wiersz;
};
std::optional<QList<WierszMiesiaca>> MiesiaceRazem(const QString& prefiks, const QString& kodPiw,
                                                   const QList<QDate>& miesiace,
                                                   const std::function<QString(const sql::Database&)>& zapytanie,
                                                   const QVariantList& params = {});

// A step that can end the walk: false stops it (the months after it are not opened).
using KrokMiesiacaDopoki = std::function<bool(const sql::Database& baza, const QDate& miesiac)>;
// The walk of one year that stops when the step says so; true when it was stopped.
bool PrzejdzRokDopoki(const QString& prefiks, const QString& kodPiw, int rok, const KrokMiesiacaDopoki& krok);

}  // namespace tavrel::db

namespace tavrel::db {

// One herd seat of a month's batch database as the plan's execution reads it: its herd
// number, the date of its batch (PARTIA's `kolumnaDaty`), how many samples it has and, per
// flag column asked for, how many of them have that flag "T".
struct SiedzibaMiesiaca {
    QString nrGospod;
    QVariant data;
    int probek = 0;
    QList<int> flagi;
};
// The herd seats of a month's PARTIAG in the order of herd number, then of entry, each with
// its batch date and its sample counts from BADANIE (linked by its column `linkProbki`:
// "PartiaG", or "Partia" in the tuberculosis database). One statement per file.
QList<SiedzibaMiesiaca> SiedzibyMiesiaca(const sql::Database& baza, const QString& kolumnaDaty,
                                         const QString& linkProbki, const QStringList& flagi = {});

// The first herd seat of each herd number and how many herd seats the number has.
struct PierwszaSiedziba {
    SiedzibaMiesiaca pierwsza;
    int wierszy = 0;
};
QHash<QString, PierwszaSiedziba> PierwszeSiedziby(const QList<SiedzibaMiesiaca>& siedziby);

}  // namespace tavrel::db
