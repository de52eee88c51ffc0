// The remembered bill settings shared by every bill window of the program and every
// workstation: the first row of the table Rachunek of the constants database (place of
// issue, the office billed, travel rate, drug names, and the seven lines of the bill's
// issuer), and the number a new bill of a year is proposed under.
#pragma once
#include "platform/sql/database.h"
#include "platform/sql/poprawki.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>

namespace tavrel::rozliczenia {

struct UstawieniaRachunku {
    QString miejscowosc;   // Miejscowosc: place of issue
    QString w;             // W: the office billed, after "Dla Powiatowego Inspektoratu Weterynarii w"
    QVariant dojazdStawka; // DojazdStawka: rate per km (Null when none is stored)
    QString nazZuzLek[3];  // NazZuzLek1..3: names of the drug lines
    QStringList linie;     // W1..W7: the issuer's lines ("" for a Null)
};

// The first row of the table; none when the table has no row. Errors (Blad) to the caller.
std::optional<UstawieniaRachunku> WczytajUstawieniaRachunku(const sql::Database& stale);

// Remembers the defaults of a bill frame in the first row (added when the table is
// empty): the place, the office and the drug names as given, the travel rate only when
// its text is a number (otherwise the stored one stays). The row's other columns keep
// their values.
void ZapamietajUstawieniaRachunku(const sql::Database& stale, const QString& miejscowosc, const QString& w,
                                  const QString& dojazdStawka, const QStringList& nazZuzLek);

// Writes the values into the first row, or adds a row when the table is empty; the row's
// other columns keep their values.
void ZapiszWierszUstawien(const sql::Database& stale, const QVariantMap& wartosci);

// The issuer's seven lines written into the first row (added when the table is empty),
// exactly as given ("" stored for an empty line).
void ZapiszLinieWystawcy(const sql::Database& stale, const QStringList& linie);
// The issuer's lines as their window reads them when it opens, into its holder: their save
// then compares with them (the other defaults, remembered with every bill, are not).
void OdczytajLinieWystawcy(const sql::Database& stale, sql::WierszeOdczytane& odczyt);

// The number a new bill is proposed under: the highest RachNr of the year's bills table
// plus 1, or 1 for an empty table.
int NastepnyNumerRachunku(const sql::Database& rachunki, const QString& tabela = QStringLiteral("Rachunek"));

}  // namespace tavrel::rozliczenia
