// The installation the program completes at every start: the program folder with its
// folders, the data folder R:\Dane\, Tavrel.ini, the constants and working databases with
// their tables and the report templates. Each is made only when it is missing, so an
// empty program folder becomes a working installation and a partly made one is completed;
// nothing that exists is ever overwritten, save a Tavrel.ini holding not a byte (what a
// start on a full disk left), which is written again. What a creation killed half way left behind (its
// hidden working files, see sql::usunPorzuconeRobocze) is removed from the data and working
// folders.
#pragma once
#include "platform/sql/database.h"

#include <QList>
#include <QString>
#include <functional>

namespace tavrel {

// The report templates shipped with the program: installed beside the binary
// (<bin>/../share/tavrel/reports or <bin>/reports), or the source tree's reports/ when the
// program runs from its build folder (<bin>/../reports). Empty when none is there.
QString KatalogWzorcowRaportow();

// Makes what is missing. A failure (no permission, a full disk) is reported in a box that
// names the path, nothing half written is left behind, and the program ends
// (KoniecProgramu). The data folder and the constants database are made only while drive
// R: is reachable and belongs to this program: the data drive check of the start-up then
// reports the drive, rather than a new empty database standing in for the shared one.
void PierwszyStart(const QString& wzorceRaportow = KatalogWzorcowRaportow());

// Creates a database file (Windows-form path) with the tables (and the rows `wypelnij`
// adds, in the same transaction) when the file is missing and its folder exists. The file
// is built under a working name and takes its own name only when complete; on a failure
// the working file is removed, the box names the path and the program ends.
void UtworzBazeDanych(const QString& winPath, const QList<sql::Table>& tabele,
                      const std::function<void(const sql::Database&)>& wypelnij = {});

// Whether the operators table of the open constants database has no row yet (then the
// first administrator has to be made before anyone can log in). False when the database
// is not open or cannot be read: the login reports that.
bool BrakOperatorow();

}  // namespace tavrel
