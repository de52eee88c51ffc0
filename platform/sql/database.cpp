#include "platform/sql/database.h"

#include "platform/sql/bledy_silnika.h"
#include "platform/sql/czekanie_na_blokade.h"
#include "platform/sql/database_p.h"
#include "platform/sql/kolacja_polska.h"
#include "platform/sql/miejsca_bazy.h"
#include "platform/sql/niepewny_zapis.h"
#include "platform/sql/polecenia_serwera_p.h"
#include "platform/sql/ponowne_otwarcie_p.h"
#include "platform/sql/rodzaj_polecenia.h"
#include "platform/sql/stan_lacza_p.h"
#include "platform/sql/ustawienia_serwera_p.h"
#include "platform/sql/watek_polaczenia_p.h"

#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>
#include <utility>

namespace tavrel::sql {

// ---------------------------------------------------------------- connection

Database::Conn::~Conn() {
    przygotowane.clear();  // before the connection they belong to goes
    if (silnik == Silnik::PostgreSQL) {
        // A server connection is closed on its own thread, or handed to the pool with it.
        if (depth > 0 || !oddajDoPuli(name)) zamknijSerwerowe(name);
        return;
    }
    {
        QSqlDatabase db = QSqlDatabase::database(name, false);
        if (db.isValid()) db.close();
    }
    QSqlDatabase::removeDatabase(name);
}

namespace {

// Before a statement on a server connection: its lost link reopened (see przywrocLacze).
void przywroc(const Database& d, Utracone co) {
    if (d.silnik() == Silnik::PostgreSQL) przywrocLacze(d.connectionName(), co);
}

std::function<void(const QString&)> punktTworzenia;

}  // namespace

Blad juzIstnieje(const QString& path) { return Blad(nr::BazaIstnieje, QStringLiteral("Baza danych już istnieje: %1").arg(path)); }

UkladBazy ukladBazy(const Database& d) {
    UkladBazy u;
    for (const QString& t : d.tables()) u.insert(t.toLower(), d.columns(t));
    return u;
}

bool tenSamUklad(const QString& path, const UkladBazy& uklad) {
    // An empty file is no database made by anyone (the engine would read it as one).
    if (!naSerwerze(path) && QFileInfo(path).size() == 0) return false;
    try {
        return ukladBazy(Database::open(path, true)) == uklad;
    } catch (const Blad&) {
        return false;
    }
}

QString nazwaRoboczaBazy(const QString& nazwa) {
    return QStringLiteral(".") + nazwa + QStringLiteral(".") + QUuid::createUuid().toString(QUuid::Id128).left(12);
}

void przedNadaniemNazwy(const QString& path) {
    if (punktTworzenia) punktTworzenia(path);
}

void ustawPunktTworzenia(std::function<void(const QString&)> punkt) { punktTworzenia = std::move(punkt); }

Database Database::open(const QString& path, bool readOnly) {
    sprawdzUstawieniaBaz();
    if (naSerwerze(path)) return otworzSchemat(path, readOnly);
    return openLocal(path, readOnly);
}

Database Database::create(const QString& path) {
    sprawdzUstawieniaBaz();
    if (naSerwerze(path)) return utworzSchemat(path);
    return utworzPlik(path, false);
}

// Each engine makes the database whole under a working name nobody opens, then gives it its
// name in one step that two makers cannot both take (a file renamed only where no file
// stands, a schema renamed under the lock of its name). The maker that finds the name taken
// undoes its own work alone; what the other made is never touched.
Database Database::createWith(const QString& path, const std::function<void(const Database&)>& fill) {
    sprawdzUstawieniaBaz();
    return naSerwerze(path) ? utworzSchematZ(path, fill, false) : utworzPlikZ(path, fill, false);
}

Database Database::createOrTake(const QString& path, const std::function<void(const Database&)>& fill) {
    sprawdzUstawieniaBaz();
    return naSerwerze(path) ? utworzSchematZ(path, fill, true) : utworzPlikZ(path, fill, true);
}

bool Database::exists(const QString& path) {
    if (naSerwerze(path)) return istniejeSchemat(path);
    return QFileInfo(path).isFile();
}

void Database::remove(const QString& path) {
    if (naSerwerze(path)) {
        usunSchemat(path);
        return;
    }
    if (QFileInfo::exists(path) && !QFile::remove(path))
        throw Blad(nr::DostepDoPliku, QStringLiteral("Błąd dostępu do ścieżki/pliku: %1").arg(path));
}

// 0 or less restores the 30 s.
void Database::setBusyTimeoutMs(int ms) { ustawCzekanieMs(ms); }

bool Database::isOpen() const {
    if (!c) return false;
    return c->silnik == Silnik::PostgreSQL ? otwarte(c->name) : QSqlDatabase::database(c->name, false).isOpen();
}
QString Database::path() const { return c ? c->path : QString(); }
void Database::close() { c.reset(); }
QSqlDatabase Database::qt() const {
    if (!c) return QSqlDatabase();
    // A server connection belongs to its own thread (Qt's rule): anywhere else it is refused.
    if (c->silnik == Silnik::PostgreSQL) wymagajWatku(c->name);
    return QSqlDatabase::database(c->name, false);
}
QString Database::connectionName() const { return c ? c->name : QString(); }
Silnik Database::silnik() const { return c ? c->silnik : Silnik::SQLite; }

QString Database::id() const { return silnik() == Silnik::PostgreSQL ? IdSerwera : QStringLiteral("rowid"); }

QString Database::containsText(const QString& col) const {
    if (silnik() == Silnik::PostgreSQL)
        return QStringLiteral("strpos(upper(%1) COLLATE \"C\", upper((?)::text COLLATE %2) COLLATE \"C\") > 0").arg(col, KolacjaSerwera);
    return QStringLiteral("instr(upper(%1), upper(?)) > 0").arg(col);
}

QString Database::startsWithText(const QString& col) const {
    if (silnik() == Silnik::PostgreSQL)
        return QStringLiteral("strpos(upper(%1) COLLATE \"C\", upper((?)::text COLLATE %2) COLLATE \"C\") = 1").arg(col, KolacjaSerwera);
    return QStringLiteral("instr(upper(%1), upper(?)) = 1").arg(col);
}

QString Database::q(const QString& name) {
    QString n = name.toLower();
    n.replace('"', QLatin1String("\"\""));
    return '"' + n + '"';
}

// The database named as the clerk knows it: a server's by the server and its schema.
Blad Database::mapError(const QSqlError& e, const QString& context) { return bladSilnika(e, opisBazy(context)); }

// ---------------------------------------------------------------- statements

Wykonanie Database::wykonaj(RodzajPolecenia r, const QString& sql, const QVariantList& params, int depth,
                            Przygotowane* przygotowane) const {
    przywroc(*this, coUtracone(r));
    if (!isOpen()) throw Blad(nr::Inny, QStringLiteral("Baza danych nie jest otwarta."));
    if (silnik() == Silnik::PostgreSQL) return wykonajWSchemacie(r, sql, params, depth);
    return wykonajWPliku(r, sql, params, depth, przygotowane);
}

namespace {

// A "*" on the server lists the identity column too; the program's rows never carry it
// under that name (code selects it as sql::Wiersz). Its place in the record, or -1.
int miejsceIdentyfikatora(const QSqlRecord& r) {
    const int i = r.indexOf(IdSerwera);
    return i >= 0 && r.fieldName(i) == IdSerwera ? i : -1;
}

// The rows of an executed statement: the names read once, then only the values of each row.
class Czytnik {
public:
    explicit Czytnik(Wykonanie& w) : w(w) {}
    std::optional<Row> nastepny() {
        if (!w.next()) return std::nullopt;
        if (!nag) {
            QSqlRecord nazwy = w.record();
            const int bez = w.serwer ? miejsceIdentyfikatora(nazwy) : -1;
            for (int i = 0; i < nazwy.count(); ++i)
                if (i != bez) zrodla.append(i);
            if (bez >= 0) nazwy.remove(bez);
            nag = std::make_shared<const Row::Naglowek>(std::move(nazwy));
        }
        // The server's row is taken whole when it carries no column the rows leave out.
        if (w.serwer && zrodla.size() == w.wynik.wiersze[w.wiersz].size())
            return Row(nag, std::move(w.wynik.wiersze[w.wiersz]));
        QVariantList wartosci;
        wartosci.reserve(zrodla.size());
        for (int i : zrodla) wartosci.append(w.value(i));
        return Row(nag, std::move(wartosci));
    }

private:
    Wykonanie& w;
    std::shared_ptr<const Row::Naglowek> nag;
    QList<int> zrodla;  // the statement's columns the rows keep
};
}  // namespace

QList<Row> Database::select(const QString& sql, const QVariantList& params) const {
    Wykonanie w = wykonaj(RodzajPolecenia::Odczyt, sql, params, c ? c->depth : 0, c ? &c->przygotowane : nullptr);
    Czytnik czytnik(w);
    QList<Row> rows;
    while (auto r = czytnik.nastepny()) rows.append(std::move(*r));
    return rows;
}

std::optional<Row> Database::first(const QString& sql, const QVariantList& params) const {
    Wykonanie w = wykonaj(RodzajPolecenia::Odczyt, sql, params, c ? c->depth : 0, c ? &c->przygotowane : nullptr);
    return Czytnik(w).nastepny();
}

QVariant Database::scalar(const QString& sql, const QVariantList& params) const {
    Wykonanie w = wykonaj(RodzajPolecenia::Odczyt, sql, params, c ? c->depth : 0, c ? &c->przygotowane : nullptr);
    return w.next() ? w.value(0) : QVariant();
}

int Database::exec(const QString& sql, const QVariantList& params) const {
    Wykonanie w = wykonaj(RodzajPolecenia::Zapis, sql, params, c ? c->depth : 0, c ? &c->przygotowane : nullptr);
    return w.numRowsAffected();
}

void Database::ustawienie(const QString& sql) const {
    wykonaj(RodzajPolecenia::Ustawienie, sql, {}, c ? c->depth : 0, c ? &c->przygotowane : nullptr);
}

void Database::blokada(const QString& sql, const QVariantList& params) const {
    wykonaj(RodzajPolecenia::Blokada, sql, params, c ? c->depth : 0, c ? &c->przygotowane : nullptr);
}

qint64 Database::insert(const QString& table, const QVariantMap& values) const {
    QStringList cols, marks;
    QVariantList params;
    for (auto it = values.begin(); it != values.end(); ++it) {
        cols << q(it.key());
        marks << QStringLiteral("?");
        params << it.value();
    }
    const QString wstaw = values.isEmpty()
                              ? QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(q(table))
                              : QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(q(table), cols.join(','), marks.join(','));
    if (silnik() == Silnik::PostgreSQL) {
        Wykonanie w = wykonaj(RodzajPolecenia::Zapis, wstaw + QStringLiteral(" RETURNING ") + IdSerwera, params,
                              c ? c->depth : 0, c ? &c->przygotowane : nullptr);
        return w.next() ? w.value(0).toLongLong() : 0;
    }
    Wykonanie w = wykonaj(RodzajPolecenia::Zapis, wstaw, params, c ? c->depth : 0, c ? &c->przygotowane : nullptr);
    return w.q->lastInsertId().toLongLong();
}

void Database::insertAll(const QString& table, const QStringList& columns, const QList<QVariantList>& rows) const {
    if (rows.isEmpty()) return;
    if (columns.isEmpty()) {
        transaction([&] {
            for (qsizetype i = 0; i < rows.size(); ++i) insert(table, {});
        });
        return;
    }
    QStringList cols;
    for (const QString& k : columns) cols << q(k);
    const QString wstaw = QStringLiteral("INSERT INTO %1 (%2) VALUES ").arg(q(table), cols.join(u','));
    const QString znaki = u'(' + QStringList(columns.size(), QStringLiteral("?")).join(u',') + u')';
    const auto sprawdz = [&](const QVariantList& w) {
        if (w.size() != columns.size())
            throw Blad(nr::Inny, QStringLiteral("Liczba wartości nie odpowiada liczbie kolumn tabeli %1").arg(table));
    };
    transaction([&] {
        if (silnik() == Silnik::PostgreSQL)
            wstawWSchemacie(wstaw, znaki, columns.size(), rows, sprawdz);
        else
            wstawWPliku(wstaw + znaki, rows, sprawdz);
    });
}

void Database::insertAll(const QString& table, const QList<QVariantMap>& rows) const {
    if (rows.isEmpty()) return;
    transaction([&] {
        // Consecutive rows of the same columns go together, so the order stays as given.
        QStringList kolumny;
        QList<QVariantList> grupa;
        const auto wypisz = [&] {
            insertAll(table, kolumny, grupa);
            grupa.clear();
        };
        const auto teSameKolumny = [&](const QVariantMap& w) {
            if (w.size() != kolumny.size()) return false;
            qsizetype i = 0;
            for (auto it = w.keyBegin(); it != w.keyEnd(); ++it, ++i)
                if (*it != kolumny[i]) return false;
            return true;
        };
        for (const QVariantMap& w : rows) {
            if (!teSameKolumny(w)) {
                if (!grupa.isEmpty()) wypisz();
                kolumny = w.keys();
            }
            grupa.append(w.values());
        }
        wypisz();
    });
}

int Database::update(const QString& table, qint64 rowId, const QVariantMap& values) const {
    QStringList sets;
    QVariantList params;
    for (auto it = values.begin(); it != values.end(); ++it) {
        sets << q(it.key()) + QStringLiteral(" = ?");
        params << it.value();
    }
    params << rowId;
    return exec(QStringLiteral("UPDATE %1 SET %2 WHERE %3 = ?").arg(q(table), sets.join(','), id()), params);
}

void Database::sterowanie(RodzajPolecenia r, const QString& sql) const { wykonaj(r, sql, {}, 0); }

void Database::wycofaj() const {
    try {
        sterowanie(RodzajPolecenia::Wycofanie, QStringLiteral("ROLLBACK"));
    } catch (...) {
    }
    if (silnik() == Silnik::PostgreSQL) ustawTransakcje(connectionName(), false);
}

void Database::transaction(const std::function<void()>& work) const {
    przywroc(*this, Utracone::Niezapisane);
    if (!isOpen()) throw Blad(nr::Inny, QStringLiteral("Baza danych nie jest otwarta."));
    const int level = c->depth;
    const QString sp = QStringLiteral("tavrel_sp%1").arg(level);
    const bool serwer = c->silnik == Silnik::PostgreSQL;
    // The statements kept for reuse live as long as the outermost transaction.
    const std::shared_ptr<Conn> polaczenie = c;
    // What a nested transaction undone had waiting for the commit goes with it; the
    // outermost one leaves nothing waiting, whichever way it ends.
    const qsizetype czekajace = c->poZatwierdzeniu.size();
    const auto koniec = qScopeGuard([&] {
        if (level == 0) {
            polaczenie->przygotowane.clear();
            polaczenie->poZatwierdzeniu.clear();
        }
    });
    // A savepoint is marked by one of a few statements, run again for every nested one
    // (one per saved row in a loop).
    const auto znacznik = [&](RodzajPolecenia r, const QString& tekst) {
        if (serwer)
            sterowanie(r, tekst);
        else
            wykonaj(r, tekst, {}, level, &c->przygotowane);
    };
    if (level == 0) {
        if (serwer)
            zacznijWSchemacie();
        else
            zacznijWPliku();
    } else {
        znacznik(RodzajPolecenia::Punkt, QStringLiteral("SAVEPOINT ") + sp);
    }
    ++c->depth;
    try {
        work();
    } catch (...) {
        --c->depth;
        if (level == 0) {
            wycofaj();
        } else {
            c->poZatwierdzeniu.resize(czekajace);
            try {
                znacznik(RodzajPolecenia::PowrotDoPunktu, QStringLiteral("ROLLBACK TO SAVEPOINT ") + sp);
                znacznik(RodzajPolecenia::Punkt, QStringLiteral("RELEASE SAVEPOINT ") + sp);
            } catch (...) {
            }
        }
        throw;
    }
    --c->depth;
    if (level == 0 && serwer) {
        try {
            zatwierdzWSchemacie();
        } catch (const Blad& b) {
            // the windows showing the database read it again once the server can tell
            if (b.numer == nr::NiepewnyZapis) zglosNiepewnyZapis(path());
            throw;
        }
    } else if (level == 0) {
        try {
            sterowanie(RodzajPolecenia::Zatwierdzenie, QStringLiteral("COMMIT"));
        } catch (...) {
            wycofaj();
            throw;
        }
    } else {
        znacznik(RodzajPolecenia::Punkt, QStringLiteral("RELEASE SAVEPOINT ") + sp);
    }
    if (level == 0) {
        const QList<std::function<void()>> po = std::exchange(c->poZatwierdzeniu, {});
        for (const auto& f : po) f();
    }
}

void Database::poZatwierdzeniuTransakcji(std::function<void()> po) const {
    if (c && c->depth > 0) c->poZatwierdzeniu.append(std::move(po));
    else po();
}

void Database::snapshot(const std::function<void()>& work) const {
    przywroc(*this, Utracone::NicDoZapisu);
    if (!isOpen()) throw Blad(nr::Inny, QStringLiteral("Baza danych nie jest otwarta."));
    if (c->depth > 0) {
        work();
        return;
    }
    const std::shared_ptr<Conn> polaczenie = c;
    const auto koniec = qScopeGuard([&] {
        polaczenie->przygotowane.clear();
        polaczenie->poZatwierdzeniu.clear();  // nothing is written in a snapshot
    });
    // SQLite's deferred transaction keeps the snapshot of its first read; the server's
    // repeatable-read one does the same without waiting for any writer.
    sterowanie(RodzajPolecenia::PoczatekOdczytu, c->silnik == Silnik::PostgreSQL
                                                     ? QStringLiteral("BEGIN ISOLATION LEVEL REPEATABLE READ READ ONLY")
                                                     : QStringLiteral("BEGIN"));
    if (c->silnik == Silnik::PostgreSQL) ustawTransakcje(c->name, true, true);
    ++c->depth;
    try {
        work();
    } catch (...) {
        --c->depth;
        wycofaj();
        throw;
    }
    --c->depth;
    try {
        sterowanie(RodzajPolecenia::Zatwierdzenie, QStringLiteral("COMMIT"));
    } catch (...) {
        wycofaj();
        throw;
    }
    if (c->silnik == Silnik::PostgreSQL) ustawTransakcje(c->name, false);
}

}  // namespace tavrel::sql
