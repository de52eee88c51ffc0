// The district's accounting settlement: four cost tables (KOSZTY, WYDATKI, WYDATKIP and
// FAKTYCZNE) of the current programme database, one row per district, paragraph and test
// direction, read from the settlement file another program writes, and deleted by
// district. Nothing else reads them.
//
// The file: text lines, each trimmed. Lines before the header are passed over; the
// header "ROZLICZENIEKSIEGOWE;PIW;<district>..." gives the district of the whole file (the
// four characters after the prefix). After it empty lines are skipped (sections may be
// set apart by them); "[TABELA]|<table>|" chooses the table (its name in any letter case)
// for the rows after it; every other line is a row of eleven fields, each closed by "|"
// (further fields ignored): KodChoroba, Koszty, NazwaParagraf, JM, IloscJednostek,
// KosztJedBrutto, KosztCalBrutto, KodParagraf, KosztCalNetto, Zobowiazania, Uwagi. A row
// whose district, paragraph code, paragraph name and test direction are in the table
// already overwrites that row, else it is added.
#pragma once
#include "platform/sql/database.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace tavrel::sprawozdania {

inline const QStringList TabeleKosztow{QStringLiteral("KOSZTY"), QStringLiteral("WYDATKI"), QStringLiteral("WYDATKIP"),
                                       QStringLiteral("FAKTYCZNE")};

// The declaration of a cost table (texts, the amounts as decimals, the paragraph code Long).
sql::Table TabelaKosztow(const QString& nazwa);

// Reads the file's lines into the cost tables of `baza` (creating a missing table), all in
// one transaction. The district code of the header, or nothing when the file has no header
// (nothing written). A failing line (a table line without its name or naming another
// table, a row before any table line or with fewer than eleven fields, a paragraph code or
// an amount that is no number) raises its Blad naming the line and field, and nothing of
// the file stays written.
std::optional<QString> WczytajRozliczenie(const sql::Database& baza, const QStringList& linie);

// Deletes the district's rows from the four tables, each on its own: a table that fails
// (missing, locked) is handed to `blad` with its title ("Usuwanie KOSZTY Where KodPIW =
// '<district>'") and the next is deleted all the same.
void UsunDanePIW(const sql::Database& baza, const QString& kodPiw,
                 const std::function<void(const QString& tytul)>& blad);

}  // namespace tavrel::sprawozdania
