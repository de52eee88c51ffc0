// The move of a single workstation's shared databases onto the server: every database
// file under the data drive's Dane folder (the constants database, the period databases
// in the year folders, the record of who is working; not the working database) becomes
// its schema on the server with the same tables, columns and rows, in the same order.
//
// Each file moves as one step: a failure half way leaves its schema as it was (absent),
// and the other files go on. A file whose schema already exists (the office's server holds
// the month from other workstations) is compared row by row, each table's rows by their key
// (db/deklaracje.h): the rows the server lacks are written, as one transaction, and a row
// whose key the server holds with other values is named as a clash, and then nothing of
// that file is written, for the administrator to mend and run the move again. So a second
// run changes nothing. The record of who is working (Pracuja.db) does not move.
#pragma once
#include <QString>
#include <QStringList>
#include <functional>

namespace tavrel::db {

struct WynikPrzeniesienia {
    int przeniesione = 0;  // files moved by this run
    int wczesniej = 0;     // files found on the server already, row for row
    int uzupelnione = 0;   // files whose schema was there and got the rows it lacked
    int bledy = 0;         // files that failed or conflict
    qint64 wiersze = 0;    // rows written by this run
};

struct OpcjePrzeniesienia {
    // A batch of the file whose number the server's month holds for another batch (the
    // same number typed at two installations) gets, in the file and on the server, the
    // next free number of the month (with its herd seats, samples and results), and the
    // report lists each old and new number. Without it such a file clashes.
    bool noweNumeryPartii = false;
};

// Moves the files found under `folderDanych` (the local Dane folder). The server must be
// set (sql::ustawSerwer). `raport` receives one line per file, in Polish.
WynikPrzeniesienia PrzeniesNaSerwer(const QString& folderDanych, const std::function<void(const QString&)>& raport,
                                    const OpcjePrzeniesienia& opcje = {});

// The files that would move, in the order they move.
QStringList PlikiDoPrzeniesienia(const QString& folderDanych);

}  // namespace tavrel::db
