// The headings under which the grids show the stored fields. The tables name their fields
// for the program (NRGOSPOD, DataDoLab, IlAmpulekBU); a person reads "Nr siedziby stada",
// "Data do laboratorium", "Ilość ampułek Bovi (utylizacja)". One declaration per field,
// kept beside the table declarations: a field of the same name means the same thing in
// every table, so every grid over any table reads its headings from here.
//
// A grid column may bring its own caption (the windows that name a column's heading give
// it); a caption that is itself a field name is read through the declarations too, so
// that no grid heads a column with a field name.
#pragma once
#include <qnamespace.h>
#include <QString>
#include <QStringList>

namespace tavrel::db {

// The declared heading of a field (letter case of the name ignored); empty when the field
// has none.
QString NaglowekPola(const QString& pole);

// The heading a grid column shows: its caption when the window gives one that is not a
// field name, else the declared heading of the field the caption names (in any letter
// case: "LECZNICA" reads "Lecznica") or, with no caption, of the field the column shows;
// a field with no declared heading keeps its name.
QString NaglowekKolumny(const QString& podpis, const QString& pole);

// The headings of fields in order (NaglowekKolumny without captions; an empty field none).
QStringList NaglowkiPol(const QStringList& pola);

// Whether a text shown as a heading or a caption is a field name a person should not read:
// a declared field whose heading differs from its name (a trailing colon and the letter
// case are ignored, so "PartiaG:" and "NazGatunek" are, "Uwagi" and "Partia" are not).
bool JestNazwaPola(const QString& tekst);

// Whether a field holds an amount of money the grids show with two decimals ("23,40"):
// the settlement's amounts and a bill's sums. Rates and "n x rate" texts are no amounts.
bool JestPolemKwoty(const QString& pole);

// The header role under which a grid's model gives the field a column shows.
constexpr int RolaPola = Qt::UserRole + 1;

// Every field with a declared heading, for the tests.
QStringList PolaZNaglowkiem();

}  // namespace tavrel::db
