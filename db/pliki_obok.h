// Reading many database files side by side: each file on a read-only connection of its
// own, opened, read and closed in one thread of a small pool (the look-up's, platform/watki.h:
// as many threads as the machine has cores, the calling thread one of them), so that a
// look-up over years of month files is not one file after another. The answer is the one a
// walk of the files in their order would give. The calling thread waits for the pool as for
// its own reads (sql::PracaNaPlikach): on the thread of the windows in the one wait, a file
// another workstation holds waited for with the waiting window naming it, "Przerwij" and the
// act's bound, as if that thread read it.
#pragma once
#include "platform/sql/database.h"

#include <QDate>
#include <QList>
#include <QStringList>
#include <functional>

namespace tavrel::db {

// What is asked of one file: true when the file answers (the walk in order would stop
// there). It runs in a thread of the pool or the calling thread, on the file's own
// connection, and may run again for the same file (begun on the thread of the windows, a file
// held is read anew by the pool); it writes only to what belongs to file `i` (a slot of the
// caller's list), shows nothing, and lets what its statements throw through.
using CzytajPlik = std::function<bool(int i, const sql::Database& baza)>;

// Asks the files of `sciezki` (local paths; a missing file is passed over) and returns the
// index of the first one, in the list's order, that answered, or -1. An error of a file
// before that one (opening it or reading it) is raised as the walk in order would raise
// it; errors of later files are not. Files after one that has answered may be left
// unread, and a held one among them is not waited for. A file held past the act's wait, or
// its wait stopped by the clerk, fails the look-up with 3260 naming it (the act given up).
// Paths on the server are asked one after another in the calling thread (its connections
// belong to this thread).
int PierwszyZPlikow(const QStringList& sciezki, const CzytajPlik& czytaj);

// The same over the month files "<prefiks><kodPiw>PIW<yyyymm>" of `miesiace` (R:\Dane\<yyyy>\...),
// `i` being the month's index in `miesiace`.
int PierwszyMiesiac(const QString& prefiks, const QString& kodPiw, const QList<QDate>& miesiace, const CzytajPlik& czytaj);

}  // namespace tavrel::db
