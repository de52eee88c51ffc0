// The yearly sampling plan: the herd seats to be sampled, one species table (BYDLO, KOZY,
// OWCE, SWINIE) of a herd register, the year's general one or its Aujeszky monitoring
// twin. Here are the plan's rules that need no window: the species and their tables, the
// files and titles of the two plans, the caller codes that choose a plan, which grid
// columns each species shows, the plan's localities, and the lookups by herd number.
// The plan window, its imports and the execution side all read and write the species
// tables through these functions.
//
// A herd number is always a parameter; table names come from the code (the species list).
#pragma once
#include "platform/sql/database.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>

namespace tavrel::plany {

// A species as the window's combo names it and the table that holds its plan.
struct Gatunek {
    QString nazwa;   // "Bydło", "Kozy", "Owce", "Świnie"
    QString tabela;  // "BYDLO", "KOZY", "OWCE", "SWINIE"
};
// The four species in the combo's order.
const QList<Gatunek>& Gatunki();
// The table of a combo text; empty for any other text.
QString TabelaGatunku(const QString& nazwa);
// The combo text of a table; empty for any other name.
QString NazwaGatunku(const QString& tabela);

// The plan's order of rows (locality, surname or name, first name).
QString KolejnoscPlanu();

// The file of the year's plan (R:\Dane\<yyyy>\Stado<district>PIW<yyyy>.mdb) or of the
// Aujeszky monitoring plan (StadoM...).
QString PlikPlanu(bool monitoring, const QString& kodPiw, int rok);
// "SIEDZIBY STAD (PIW <district>) - PODZIAŁ NA ROK <yyyy>", or "... - MONITORING ChA <yyyy>".
QString TytulPlanu(bool monitoring, const QString& kodPiw, int rok);

// What a caller code makes the window show when it opens: the plan file, species and title
// of its group, or nothing (the empty code of the main window's register, "WscRachunek",
// any unknown code: the window keeps what it showed).
struct UstawienieKodu {
    bool monitoring = false;
    QString gatunek;  // combo text
    QString tabela;
};
std::optional<UstawienieKodu> UstawienieWywolania(const QString& kodWywolania);

// Whether a grid column is shown for the species table and the district code, or
// std::nullopt when the species rules leave the column as it is.
std::optional<bool> KolumnaWidoczna(const QString& pole, const QString& tabela, const QString& kodPiw);

// The grid's columns in their order: the caption and the field it shows.
struct KolumnaSiatki {
    QString naglowek;
    QString pole;
};
const QList<KolumnaSiatki>& KolumnySiatki();

// The distinct non-empty localities of the species table, in the database's order of text.
QStringList MiejscowosciPlanu(const sql::Database& stado, const QString& tabela);
// Adds to the work table MiejscowoscPIW of BazaRobot every locality of the table of the
// herd register at `nazwa` (a Windows path) that it does not list yet. A missing file adds
// nothing; other errors (Blad) go to the caller, keeping what was added.
void WypelnijMiejscowoscStado(const QString& nazwa, const QString& tabela);

// The identity of the first row (in plan order) of the table holding the herd number, as
// the database compares text (letter case ignored); std::nullopt when none does. With
// `pomin` that row is passed over (a correction compared with the other rows).
std::optional<qint64> ZnajdzSiedzibe(const sql::Database& stado, const QString& tabela, const QString& nrStada,
                                     std::optional<qint64> pomin = std::nullopt);
// One row of the table by its identity (Blad 3021 when it is gone).
sql::Row WierszPlanu(const sql::Database& stado, const QString& tabela, qint64 id);
// Every row of the table (with its identity) in plan order, or those of one locality.
QList<sql::Row> WierszePlanu(const sql::Database& stado, const QString& tabela,
                             const QString& miejscowosc = QString());
int IleSiedzib(const sql::Database& stado, const QString& tabela);
// Deletes every row of the species table; with rows left afterwards the message of
// CzyscTabele follows.
void UsunWszystkieSiedziby(const sql::Database& stado, const QString& tabela);

// A text column always written: an empty field writes the empty text, not a missing value.
QVariant WartoscPolaTekstowego(const QString& t);
// The working date the main window shows (LabelData), else the program's working date.
QDate DataRoboczaGlowna();

}  // namespace tavrel::plany
