// The test run's database server. When the test script has started a throw-away server
// (TAVREL_TEST_PG_HOST, TAVREL_TEST_PG_PORT) and a test entry asks for it
// (TAVREL_TEST_SERWER=1), every database of the tests except the working one lives on it,
// in a database of this process's own that is dropped at the end.
#pragma once
#include <QString>
#include <functional>

namespace tavrel::test {

// Sets up the server for this process: true when the tests run against it. Returns
// false (and says why on standard error) when the entry asks for the server but none
// was started. On the test script's own server (TAVREL_TEST_PG_SZABLON=1: made for this
// run's build) the process's database is a copy of the run's template database, made by
// the first process that asks for it: `szablon` makes in it, under the folder it is given,
// the databases every process's first fixture would otherwise make the program's way (see
// wezSzablonowy).
bool przygotujSerwer(bool& pominiete, const std::function<void(const QString& folder)>& szablon = {});
void zakonczSerwer();
// Whether this run's databases are on the server.
bool naSerwerze();
// A case of a window's layout or keys alone, the same whichever engine holds the data the
// window reads (which the entry's other cases read on the server too): looked at once, on the
// local files, and skipped in the entry's run on the server.
#define TAVREL_UKLAD_NA_PLIKACH()                                                            \
    do {                                                                                    \
        if (::tavrel::test::naSerwerze()) QSKIP("the layout and keys alone, looked at on the local files"); \
    } while (false)
// This process's database on the server (empty without one); its child processes work in
// it too (TAVREL_TEST_PG_BAZA).
QString bazaSerwera();
// Drops every schema of this process's server database (a fixture's fresh start); a schema
// kept as a spare (zachowajSchemat) is set aside instead, for wezSchemat.
void wyczyscSerwer();
// Keeps the schema `schemat`, fresh as it is now, aside at each fixture's fresh start from
// now on (in a test process, not in its child processes); `wzor` makes once, when first
// needed, a schema of the same layout to copy tables from and names it (empty: none).
void zachowajSchemat(const QString& schemat, const std::function<QString()>& wzor);
// The schema set aside for `schemat` made the same as it was fresh (the same tables,
// columns, descriptions, indexes, sequences and rows) and given its name: true when that
// came out exactly so, false (the spare dropped) when not, or when there was none or the
// name is taken already.
bool wezSchemat(const QString& schemat);
// The file under `folder` that przygotujSerwer's `szablon` makes the database of schema
// `schemat` as, in the template database, for wezSzablonowy.
QString plikSzablonu(const QString& folder, const QString& schemat);
// The schema the template database made for `schemat` (plikSzablonu's), still as the template
// made it, given the name `schemat`: true then; false when there is none (a child process of
// a test takes none: its parent's fixtures would find it gone) or the name is taken.
bool wezSzablonowy(const QString& schemat);
// Ends every link of the program to this process's server database, as a restart of the
// server does, and waits until each is gone; false when the server could not be asked.
bool zerwijPolaczeniaSerwera();
// Runs `f` with every database a local file, then puts the server back.
void bezSerwera(const std::function<void()>& f);

}  // namespace tavrel::test
