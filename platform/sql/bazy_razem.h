// One statement asked of several databases of the same kind at once (a programme's months,
// newest first). Where they are all schemas of the server, the statement goes there once for
// all of them that exist (UNION ALL): one round trip instead of a connection and a statement
// per month. Where they are files (SQLite opens each file on its own), or where one of them
// lacks a table or column the statement names, nothing is asked: the caller walks the
// databases one by one, which gives what each of them holds and their errors month by month.
#pragma once
#include "platform/sql/database.h"

#include <QList>
#include <QStringList>
#include <functional>
#include <optional>

namespace tavrel::sql {

// A row of the statement: the position of its database in the list asked, and the row.
struct WierszBazy {
    int baza = -1;
    Row wiersz;
};

// `zapytanie` writes the statement for one database, given an open database of the server
// (for id() and the text conditions); its tables are named in braces ("{Badanie}") and it
// names the columns it reads (the months' tables may differ in others). `params` are its
// values, the same for every database. The rows come database by database in the order of
// `sciezki` (local paths), each database's rows in its statement's own order.
std::optional<QList<WierszBazy>> razem(const QStringList& sciezki,
                                       const std::function<QString(const Database&)>& zapytanie,
                                       const QVariantList& params = {});

// The statement written for razem() as one database's own: its tables named as they are.
QString tabeleWprost(const QString& zapytanie);

}  // namespace tavrel::sql
