// The Database class's internals shared by its engine-neutral side (database.cpp) and each
// engine's (silnik_sqlite.cpp, silnik_serwera.cpp), for the database layer's own sources
// alone: a statement's run over either engine, and what the making of a database under a
// working name shares between them.
#pragma once
#include "platform/errors.h"
#include "platform/sql/polecenia_serwera_p.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QString>
#include <QVariant>
#include <functional>
#include <memory>

namespace tavrel::sql {

class Database;
struct Column;

using Przygotowane = QHash<QString, std::shared_ptr<QSqlQuery>>;

// A statement's run: on SQLite its query, on the server its whole result as the connection's
// thread read it. A statement kept for reuse is reset when its run is done with, so it holds
// no read cursor open between runs.
struct Wykonanie {
    std::shared_ptr<QSqlQuery> q;
    bool serwer = false;
    bool zachowane = false;
    Wynik wynik;
    qsizetype wiersz = -1;  // the server's row read now
    Wykonanie(std::shared_ptr<QSqlQuery> zapytanie, bool naSerwerze, bool doPonownego = false)
        : q(std::move(zapytanie)), serwer(naSerwerze), zachowane(doPonownego) {}
    explicit Wykonanie(Wynik w) : serwer(true), wynik(std::move(w)) {}
    Wykonanie(Wykonanie&& o) noexcept
        : q(std::move(o.q)), serwer(o.serwer), zachowane(o.zachowane), wynik(std::move(o.wynik)), wiersz(o.wiersz) {
        o.zachowane = false;
    }
    bool next() { return serwer ? ++wiersz < wynik.wiersze.size() : q->next(); }
    QSqlRecord record() const { return serwer ? wynik.rekord : q->record(); }
    QVariant value(int i) const { return serwer ? wynik.wiersze[wiersz].value(i) : q->value(i); }
    int numRowsAffected() const { return serwer ? wynik.zmienione : q->numRowsAffected(); }
    Wykonanie(const Wykonanie&) = delete;
    Wykonanie& operator=(const Wykonanie&) = delete;
    Wykonanie& operator=(Wykonanie&&) = delete;
    ~Wykonanie() {
        if (zachowane && q) q->finish();
    }
};

// The database at `path` already there (3204).
Blad juzIstnieje(const QString& path);
// A database's layout: its tables (by their names in lower case, as both engines match
// them) with their columns.
using UkladBazy = QMap<QString, QList<Column>>;
UkladBazy ukladBazy(const Database& d);
// Whether the database at `path` (made by another workstation) has the layout `uklad`; a
// file that is no database, or cannot be read, has none.
bool tenSamUklad(const QString& path, const UkladBazy& uklad);
// The working name of a database being made: its own (hidden) name with twelve random
// hexadecimal digits, unique to this creation.
QString nazwaRoboczaBazy(const QString& nazwa);
// The tests' point of a creation (ustawPunktTworzenia), run when one has made the whole
// database at `path` under its working name, just before it gives the database its name.
void przedNadaniemNazwy(const QString& path);

}  // namespace tavrel::sql
