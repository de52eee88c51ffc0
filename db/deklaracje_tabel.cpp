/*
 * Compares lists of declared tables and columns with what a database or a staging table has, and
 * adds what is missing. Names are matched without regard to letter case throughout. The two
 * functions that change a database work inside one transaction each and only add; DolaczKolumny
 * changes just the list handed to it.
 */
#include "db/deklaracje_tabel.h"

#include "platform/errors.h"

#include <QStringList>
#include <algorithm>

namespace tavrel::db {

using sql::Column;
using sql::Table;
using T = sql::Typ;

namespace {
int szerokosc(const Column& c) { return c.size == 0 ? 255 : c.size; }
bool tekstowa(const Column& c) { return c.type == T::Text || c.type == T::Memo; }
}  // namespace

bool MiesciWartosci(const Column& cel, const Column& zrodlo) {
    if (!tekstowa(zrodlo) || cel.type == T::Memo) return true;
    if (cel.type != T::Text) return false;
    // With the width of 0 read as 255, a Text of 50 does not take a Text of 0. A Memo source fits
    // no Text column.
    return zrodlo.type == T::Text && szerokosc(cel) >= szerokosc(zrodlo);
}

void DolaczKolumny(QList<Column>& kolumny, const QList<Column>& zrodlo) {
    for (const Column& z : zrodlo) {
        const auto jest = std::find_if(kolumny.begin(), kolumny.end(),
                                       [&](const Column& k) { return k.name.compare(z.name, Qt::CaseInsensitive) == 0; });
        // Searched afresh for each source column, since appending may move the list's elements.
        // Widening never narrows: Text 30 meeting Text 50 becomes 50, and a later Text 20 leaves
        // it so.
        if (jest == kolumny.end()) {
            kolumny << z;
        } else if (jest->type == T::Text && !MiesciWartosci(*jest, z)) {
            if (z.type == T::Memo) jest->type = T::Memo;
            jest->size = z.type == T::Memo ? 0 : z.size;
        }
    }
}

// The reference points into the list, so the list must outlive its use.
const Table& tabela(const QList<Table>& lista, const QString& nazwa) {
    // Table names are told apart without regard to letter case, as the database does.
    for (const Table& t : lista)
        if (t.name.compare(nazwa, Qt::CaseInsensitive) == 0) return t;
    throw Blad(nr::BrakTabeli, QStringLiteral("Brak deklaracji tabeli %1").arg(nazwa));
}

void utworzBrakujaceTabele(const sql::Database& baza, const QList<Table>& lista) {
    // An existing table may be spelled in another letter case (older installations):
    // the database takes it for the same table, so it is not created again.
    baza.transaction([&] {
        const QStringList sa = baza.tables();
        for (const Table& t : lista)
            if (!sa.contains(t.name, Qt::CaseInsensitive)) baza.createTable(t);
    });
}

void uzupelnijKolumny(const sql::Database& baza, const QList<Table>& lista) {
    baza.transaction([&] {
        const QStringList sa = baza.tables();
        for (const Table& t : lista) {
            if (!sa.contains(t.name, Qt::CaseInsensitive)) {
                // A table made here already has its declared columns and needs no comparison.
                baza.createTable(t);
                continue;
            }
            // Only names are compared: a column present with another type or width stays as it is.
            QStringList obecne;
            for (const Column& c : baza.columns(t.name)) obecne << c.name;
            for (const Column& c : t.columns)
                if (!obecne.contains(c.name, Qt::CaseInsensitive)) baza.addColumn(t.name, c);
        }
    });
}

}  // namespace tavrel::db
