// Bringing an existing database file up to date column by column: the change of a
// column's type or length, and the probe that adds a missing column (with the one-time
// data migration that belongs to it) or creates a table that later versions introduced.
//
// Both work on the handle they are given and leave every handle as it was. Each change is
// all-or-nothing: a column change that fails half-way, or a migration that fails after its
// column was added, leaves the file as it was before the call.
#pragma once
#include "platform/sql/database.h"

#include <QVariant>

namespace tavrel::db {

// Changes the column `nazPole` of `tabela` to the type `typ` (with the Text length
// `rozmiar` and the empty-string flag `zerDlDozw`), keeping every row's value converted
// to the new type (texts of numbers read with a decimal comma or point). Nothing is done
// when the column already has the size asked for (for Single: when it already is Single);
// only the size is compared, as the old engine's programs did. A changed column becomes
// the table's last one.
//
// A failure (a value that does not convert or does not fit, a missing table or column, a
// locked file) is said as the error stopped at (db/widok_komunikatow.h) under "ZmienDlugPola-" followed by the error's
// number and description, and the table stays exactly as it was (a lost link to the server
// that a window tells itself, UtrataDoOkna, is raised on instead). Returns true when the
// column has the definition asked for afterwards.
//
// A column "TabelaTMP" left behind by an earlier program's interrupted change is dropped
// when it is empty; when it still holds values it is kept under the first free name
// "TabelaTMP1", "TabelaTMP2" ... so that nothing it holds is lost.
bool ZmienDlugPola(const sql::Database& baza, const QString& tabela, const QString& nazPole, sql::Typ typ,
                   bool zerDlDozw, int rozmiar);

// What a column probe found and did.
enum class Sprawdzenie {
    Jest,             // the column exists: nothing was changed
    Dodana,           // the column was added (and its migration run)
    TabelaUtworzona,  // the table was missing and is one that later versions introduced:
                      // it was created (the probed column comes with it or at the next probe)
    Pominieta,        // the table is missing and is not one to create: nothing happened
    Blad,             // the probe failed otherwise: shown under "SprBrakKol"
};

// The column probe: asks the database whether `tabela` has the column `nazBrakKol`. A
// missing column is added with its type, Text size and empty-string flag, together with
// the one-time migration that belongs to it (for the exact table and column names):
//   PartiaG.Wlasciciel (serology month): a herd seat gets the owner of its first sample
//     that has one, then NRGOSPOD, Rasa, Masc, Wiek and Ciaza get their present forms;
//   Podatnik.Uzytkownik: the institution record becomes "LEKARZ";
//   Choroba.Wynik: every disease gets the result column of its test (KolWynik);
//   Podatnik.DrukSzerokiAuj: "T"; Podatnik.MailLabASF, Podatnik.MailLabAIV: the default
//     laboratory addresses of the installation;
//   StalyMonitoring.BadanieNrX: "1" where empty;
//   OPERATORZY (any letter case) and a column beginning with "Upr": every operator "T".
// A missing table is created when it is one that later versions introduced (exact name):
// Gospodarstwo, Rachunek (with its default row) and, for the columns PartiaG and
// IlAmpulekB, the tuberculosis PartiaG. Another missing table is passed over silently.
// Any other failure of the probe is said as the error stopped at under "SprBrakKol" (a lost link to the
// server that a window tells itself, UtrataDoOkna, is raised on instead).
//
// The addition and its migration are one change: when either fails, the file is left as
// it was and the error (Blad) goes to the caller; the next probe tries again.
Sprawdzenie SprBrakKol(const sql::Database& baza, const QString& tabela, const QString& nazBrakKol, sql::Typ typ,
                       bool zerDlDozw, int rozmiar);

// The probe query alone: a comparison valid for every column of the type's family (0 for
// the numbers, a date for dates, '0' for the rest); raises 3061 for a missing column and
// 3078 for a missing table.
void SondaKolumny(const sql::Database& baza, const QString& tabela, const QString& kolumna, sql::Typ typ);

// The width probe: raises 3163 (the value would not fit) when the Text column `kolumna`
// is shorter than `dlugosc` characters, 3265 when the table has no such column and 3078
// when the table is missing; nothing is written.
void SondaSzerokosci(const sql::Database& baza, const QString& tabela, const QString& kolumna, int dlugosc);

// A stored value converted to a column type (Null stays Null, an empty or blank text
// becomes Null for a number or a date); Blad 3421 when it does not convert.
QVariant KonwertujWartosc(const QVariant& wartosc, sql::Typ typ);

}  // namespace tavrel::db
