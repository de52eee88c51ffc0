// The columns of the tables of the core databases, in the order they are created: the
// serology and tuberculosis months, the herd registers, the bills of a year, and the two
// tables that later versions added to the constants database. One declaration per table;
// the creators in serologia.h, gruzlica.h, stado.h, rachunki.h and stale_aktualizacja.h
// make the tables from them.
#pragma once
#include "platform/sql/database.h"

#include <QList>
#include <QStringList>

namespace tavrel::db {

// Serology month (Ser<district>PIW<yyyymm>.mdb).
QList<sql::Column> KolumnyBadanieSer();
QList<sql::Column> KolumnyPartiaGSer();
QList<sql::Column> KolumnyPartiaSer(const QString& kodPiw);  // POWIAT by the district code
QList<sql::Column> KolumnyEBB();
QList<sql::Column> KolumnyBr(const QString& nazTab);  // "Br": 9 columns, any other name 6
QList<sql::Column> KolumnyIBRIPViNZKiPar();
QList<sql::Column> KolumnyNosiQiZST();

// Tuberculosis month (G<district>PIW<yyyymm>.mdb).
QList<sql::Column> KolumnyBadanieGr();
QList<sql::Column> KolumnyPartiaGr(const QString& kodPiw);  // POWIAT by the district code
QList<sql::Column> KolumnyPartiaGGr();
QList<sql::Column> KolumnyBoviAvi(const QString& nazTab);  // "Klucz2", "Klucz3": 13 columns, else 7

// Herd registers (Stado and StadoM<district>PIW<yyyy>.mdb): the four species tables.
QList<sql::Column> KolumnyStado();

// Bills of a year (Rachunek<district>PIW<yyyy>.mdb).
QList<sql::Column> KolumnyFaktura();        // Rachunek
QList<sql::Column> KolumnyFakturaAuj();     // RachunekAuj
QList<sql::Column> KolumnyFakturaBTV();     // RachunekBTV
QList<sql::Column> KolumnyFakturaAsf();     // RachunekASF
QList<sql::Column> KolumnyFakturaSzczep();  // RachunekSzczep
QList<sql::Column> KolumnyFakturaWsc();     // RachunekWsc

// Constants database: the local herd-seat register and the bill defaults, as their
// creators make them (the start-up's column probes add the rest).
QList<sql::Column> KolumnyGospodarstwo();
QList<sql::Column> KolumnyRachunekStale();

// How a row of a stored table is the same row in another copy of its file (the move of an
// installation onto the office's server, db/przeniesienie.h): by what the clerk knows it by,
// never by a number the program counts by itself. One declaration per table layout:
// - `kolumny`: the key (a batch by its number, a herd seat by its batch and herd-seat number,
//   a sample by its herd seat or batch and sample number, a result by its sample, a bill by
//   its number, an operator by login, a dictionary row by its code or name); empty: the row
//   is named by all its values but `numer`;
// - `numer`: the row's own internal number, which other rows hold to point at it (PartiaG,
//   a dictionary's ID); a row the other copy lacks gets that copy's next free number
//   (`wlasny`: keeps its own while it is free there, as an operator's number), and is
//   compared without it;
// - `odwolania`: the columns holding another table's number (`tabela`.`cel`): they follow
//   when that row gets another number, and they are compared by that row; `plik` names the
//   file holding `tabela` when it is another file (the constants' vets, whose numbers the
//   herd registers hold): that file moves first, and the reference follows the numbers its
//   rows hold on the server, whether they arrived in this run or were found there;
// - `jedenWiersz`: a table of one record (the institution record): never doubled;
// - `nowyNumer`: the key is a number the clerk gives (the batch number), which the move
//   may replace by a free one when the same number stands for another row;
// - `rozpoznanie`: more columns the table must have for the declaration to hold.
// A table may be declared more than once (the months' sample tables name their herd seat
// differently): the first declaration whose columns the table has, and whose referenced
// tables the file has, holds. A table not declared has its rows named by all their values.
struct Odwolanie {
    QString kolumna;
    QString tabela;
    QString cel;
    QString plik = {};  // another file's name (letter case ignored), or empty: this file
};
struct KluczWiersza {
    QString tabela;
    QStringList kolumny;
    QString numer = {};
    bool wlasny = false;
    QList<Odwolanie> odwolania = {};
    bool jedenWiersz = false;
    bool nowyNumer = false;
    QStringList rozpoznanie = {};
};
const QList<KluczWiersza>& KluczeWierszy();
// The declaration that holds for that table with those columns in a file holding the tables
// `tabele` (names ignore letter case; a reference into another file asks only for its
// column); nullptr when none.
// The names of the files other files' rows point into (lower case), which move first.
QStringList PlikiWskazywane();
const KluczWiersza* KluczTabeli(const QString& tabela, const QList<sql::Column>& kolumny, const QStringList& tabele);

}  // namespace tavrel::db
