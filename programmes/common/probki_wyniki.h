// A serology sample's rows in the month's database: the Badanie row and, for each test
// asked for, one row of the test's result table keyed by the herd seat's id (kept in the
// column Partia) and the sample number. A sample and its result rows change together:
// storing, renumbering and deleting a sample and saving its results each run all or
// nothing.
#pragma once
#include "platform/sql/database.h"
#include "programmes/common/probki_kontrole.h"
#include "programmes/common/probki_testy.h"

#include <QString>
#include <QStringList>
#include <functional>

namespace tavrel::wspolne {

// Creates the empty row of one test for the sample when the table has none; answers false
// (writing nothing) when one is there already.
bool UtworzWierszWyniku(const sql::Database& baza, const QString& tabela, const QVariant& partiaG,
                        const QVariant& nrProbki);
// Gives the first row of the sample (partiaG, stary) the number `nowy`.
void ZmienNrWyniku(const sql::Database& baza, const QString& tabela, const QVariant& partiaG, const QVariant& stary,
                   const QVariant& nowy);
// Deletes every row of the sample in the table.
void UsunWierszWyniku(const sql::Database& baza, const QString& tabela, const QVariant& partiaG,
                      const QVariant& nrProbki);

// The empty result rows of a sample that an import has just stored (the batch window's
// imports and the spreadsheet import of the sample window): for each flag "T" (flags in
// the order EBB, Br, NZK, ZSt, Nos, Q, IBRIPV, Par, BrOK), worked through in the order
// EBB, Br, NZK, IBRIPV, Par, ZSt, Nos, Q, BrOK, the row is created, or an information box
// says it exists ("Próbka: <n> w siedzibie stada: <herd>  w tabeli: <test> istnieje!").
// `nrPartiiG` is the herd-seat id as the batch window's TextNrPartiiG holds it. All rows of
// the call are created or none: a database error shows its box under "Powiadom
// programistę!" after `poBledzie` (the caller's commands enabled again), and the call
// returns normally.
void WpiszDoWynik(const QString& nrPartiiG, const QString& nrGospod, qint16 nrProbki,
                  const std::array<QString, LiczbaTestow>& flagi, const std::function<void()>& poBledzie = {});
// The same without the boxes and the error handling: answers the messages of the rows
// that existed; errors pass to the caller (to run inside the caller's transaction).
QStringList UtworzWierszeImportu(const sql::Database& baza, const QVariant& partiaG, const QString& nrGospod,
                                 qint16 nrProbki, const Flagi& flagi);

// How a sample is stored from the entry frame.
// What an edited sample's checks and save go on from: its identifiers and the tests asked for,
// from its row `id` as this workstation knows it now (sql::ZnanyWiersz: the stored values
// shown at a refused correction of it, when the clerk saves over them), else from
// `przeczytany`, the row the window's list read.
struct PoczatekEdycjiProbki {
    QString nrProbki, nrStado, kodKreskowy, nrKolczyka;
    Flagi badaj{};
};
PoczatekEdycjiProbki PoczatekEdycji(const sql::Database& baza, qint64 id, const sql::Row& przeczytany);

struct ZapisProbki {
    bool nowa = true;
    qint64 id = -1;           // the edited row (an edit only)
    QString partiaG;          // the herd seat's id (LabPartiaG), written for a new sample
    QString staryNrProbki;    // an edit: the sample number when the edit began
    Flagi stareBadaj{};       // an edit: the tests asked for when the edit began
    // A sample read by an import: its result rows are created as the imports create them
    // (their messages name the herd `nrGospod`).
    bool zImportu = false;
    QString nrGospod;
    // Given: the numbers are checked again (SprawdzNumeryProbki) inside the save, which
    // holds the database for this workstation alone from the check to the insert.
    const KontekstKontroliProbki* numery = nullptr;
};

// The tests that were asked for when the edit began and are not asked now, in the order
// the save asks about them (EBB, Br, NZK, ZSt, Nos, Par, IBRIPV, Q, BrOK).
QList<int> OdznaczoneTesty(const ZapisProbki& z, const Flagi& teraz);
// The question about one of them ("Odznaczono badanie <test>!" and the line that asks),
// under "Wysyłanie!", Yes/No with No the default.
msg::Box PytanieOdznaczenia(int test);

struct ZapisanaProbkaZWynikami {
    qint64 id = -1;           // the stored Badanie row
    QStringList istniejace;   // "Próbka: ... istnieje!" for result rows that were there already
    std::optional<Odmowa> odmowa;  // a number stored meanwhile elsewhere: nothing written
};

// Stores the sample and keeps its result rows in step, as one operation: the row is added
// (or the edited row rewritten); for a new sample the empty rows of the tests asked for are
// created; for an edit a changed sample number moves the rows of all nine tables, the
// unticked tests lose their rows (the caller has asked the operator about each of them),
// and the tests newly asked for get theirs. The texts are written as typed (an empty text
// as empty, NieBadaj "T" or Null, the flags "T" or "N", the birth date only when it is a
// date, the age only when given). With `z.numery` a number found taken inside the save
// comes back as the refusal, nothing written. Errors pass to the caller with nothing
// changed; a database another workstation held longer than the wait raises Blad 3260.
ZapisanaProbkaZWynikami ZapiszProbkeZWynikami(const sql::Database& baza, const Probka& p, const ZapisProbki& z);

// Deletes a sample with the rows of all nine result tables that carry its herd seat and
// number, as one operation.
void UsunProbkeZWynikami(const sql::Database& baza, qint64 id, const QVariant& partiaG, const QVariant& nrProbki);

// The results typed for one test, in the order of the test's result columns.
struct WynikiTestu {
    int test = 0;
    QStringList wartosci;
};
// Writes the results of the tests given (each test's first row of the sample, created when
// missing), in the order given, all or none.
void ZapiszWyniki(const sql::Database& baza, const QVariant& partiaG, const QVariant& nrProbki,
                  const QList<WynikiTestu>& wyniki);
// The first result row of the sample in the test's table, if any.
std::optional<sql::Row> WierszWyniku(const sql::Database& baza, int test, const QVariant& partiaG,
                                     const QVariant& nrProbki);

}  // namespace tavrel::wspolne
