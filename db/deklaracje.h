// The columns of the tables of the core databases, in the order they are created: the
// serology and tuberculosis months, the herd registers, the bills of a year, and the two
// tables that later versions added to the constants database. One declaration per table;
// the creators in serologia.h, gruzlica.h, stado.h, rachunki.h and stale_aktualizacja.h
// make the tables from them.
#pragma once
#include "platform/database.h"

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

// The columns that name a row of a core table: a batch by its number, a herd seat by its
// identity, a sample and a result row by its herd seat (or batch) and sample number, an
// operator by login. A table may be listed more than once (the months' sample tables name
// their herd seat differently); the first entry whose columns the table has holds. A table
// not listed (dictionaries, work tables) has its rows named by all their values.
struct KluczWiersza {
    QString tabela;
    QStringList kolumny;
};
const QList<KluczWiersza>& KluczeWierszy();
// The key of that table with those columns (names ignore letter case); empty when none.
QStringList KluczTabeli(const QString& tabela, const QList<sql::Column>& kolumny);

}  // namespace tavrel::db
