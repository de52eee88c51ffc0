#include "platform/sql/database.h"

#include "platform/sql/bez_kolejki_do_zapisu.h"
#include "platform/sql/czekanie_na_blokade.h"
#include "platform/sql/database_p.h"
#include "platform/sql/lacze_serwera_p.h"
#include "platform/sql/miejsca_bazy.h"
#include "platform/sql/niepewny_zapis.h"
#include "platform/sql/polecenia_serwera_p.h"
#include "platform/sql/ponowne_otwarcie_p.h"
#include "platform/sql/rodzaj_polecenia.h"
#include "platform/sql/slowa_utraty_p.h"
#include "platform/sql/stan_lacza_p.h"

#include <QDate>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QSet>
#include <QStringList>
#include <QThread>
#include <QTime>
#include <algorithm>
#include <atomic>
#include <memory>
#include <mutex>

namespace tavrel::sql {

namespace {

std::function<void(const Database&)> przedZatwierdzeniem, poZatwierdzeniu;

// The server connections whose transaction under way has run a statement that may have
// written (anything but a read, by its kind: coUtracone). A commit of a transaction
// that only read and locked is not preceded by the question for the transaction's number:
// it has none, and a lost reply to its commit loses nothing.
std::mutex zapisyMutex;
QSet<QString> zapisujace;

void oznaczZapis(const QString& name) {
    std::lock_guard<std::mutex> l(zapisyMutex);
    zapisujace.insert(name);
}
// Whether the transaction on `name` has written, forgotten with the asking.
bool zapisywalo(const QString& name) {
    std::lock_guard<std::mutex> l(zapisyMutex);
    return zapisujace.remove(name);
}

// One writer at a time per server database, as SQLite's write lock gives: another
// workstation's transaction on the same schema waits (up to the lock timeout, set again
// here as the limit now stands), the hourglass showing meanwhile; a save that checks before
// it writes (zapis_po_sprawdzeniu.h) leaves instead of waiting. Inside a transaction of `d`;
// the lock goes with the transaction.
void zablokujZapis(const Database& d, const QString& schemat) {
    if (d.scalar(QStringLiteral("SELECT pg_try_advisory_xact_lock(hashtext(?))"), {schemat}).toBool()) return;
    if (bezKolejkiDoZapisu()) throw ZapisInnegoTrwa{};
    d.ustawienie(QStringLiteral("SET LOCAL lock_timeout = %1").arg(czekanieMs()));
    d.blokada(QStringLiteral("SELECT pg_advisory_xact_lock(hashtext(?))"), {schemat});
}

// The database a creation found made by another maker at the same moment, which it takes
// instead of its own (thrown out of the server's transaction to undo the own one).
struct Zastana {};

// A value written into a server statement: the server reads a quoted literal as the type
// its place asks for (a column, an operand), as SQLite takes any value anywhere; Null
// stays Null, a Boolean is 1 or 0 as SQLite stores it, dates and times are written
// without a zone (they are the workstation's wall-clock times).
QString wartoscSerwera(const QVariant& v) {
    if (!v.isValid() || v.isNull()) return QStringLiteral("NULL");
    switch (v.typeId()) {
    case QMetaType::Bool: return v.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    case QMetaType::QDate: return literal(v.toDate().toString(Qt::ISODate));
    case QMetaType::QDateTime: return literal(v.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
    case QMetaType::QTime: return literal(v.toTime().toString(QStringLiteral("HH:mm:ss")));
    // Bytes in the server's hex form (the links keep standard_conforming_strings on).
    case QMetaType::QByteArray: return QStringLiteral("'\\x%1'").arg(QString::fromLatin1(v.toByteArray().toHex()));
    case QMetaType::Double:
    case QMetaType::Float: return literal(QString::number(v.toDouble(), 'g', 17));
    default: return literal(v.toString());
    }
}

// The statement with its "?" replaced by the values (a "?" inside a quoted text or name
// is left alone).
QString zWartosciami(const QString& sql, const QVariantList& params) {
    QString out;
    out.reserve(sql.size() + params.size() * 8);
    int i = 0;
    QChar cudzyslow;
    for (const QChar ch : sql) {
        if (!cudzyslow.isNull()) {
            if (ch == cudzyslow) cudzyslow = QChar();
            out += ch;
        } else if (ch == '\'' || ch == '"') {
            cudzyslow = ch;
            out += ch;
        } else if (ch == '?') {
            if (i >= params.size()) throw Blad(nr::Inny, QStringLiteral("Za mało wartości dla zapytania: %1").arg(sql));
            out += wartoscSerwera(params[i++]);
        } else {
            out += ch;
        }
    }
    if (i != params.size()) throw Blad(nr::Inny, QStringLiteral("Za dużo wartości dla zapytania: %1").arg(sql));
    return out;
}

// What the server says of the transaction `xid` whose commit's reply was lost on the link
// `name` ("committed", "aborted"; empty when not known): asked over the link opened again, and
// again every 200 ms for up to 5 s while it is in progress or the link cannot be made, all of
// it one call on the connection's thread waited for as one (the windows drawn, the waiting
// window after half a second saying the server saves the changes, bounded, "Przerwij"). The
// tries stop as soon as that wait has ended.
QString stanTransakcji(const QString& name, const QString& xid) {
    struct Pytanie {
        std::atomic<bool> dosc{false};
        QString stan;
    };
    const auto p = std::make_shared<Pytanie>();
    const QString sql = QStringLiteral("SELECT pg_xact_status('%1'::xid8)").arg(xid);
    const KoniecCzekania k = naLaczu(name, Oczekiwanie::Zatwierdzenie, [name, sql, p] {
        QElapsedTimer czas;
        czas.start();
        for (;;) {
            if (!zerwane(name) || otworzNaWatku(name)) {
                Wynik w;
                wykonajNaWatku(name, RodzajPolecenia::Odczyt, sql, false, w);
                const KoniecPolecenia k = koniecPolecenia(w);
                if (k == KoniecPolecenia::Zrobione && !w.wiersze.isEmpty()) {
                    const QString stan = w.wiersze[0].value(0).toString();
                    if (stan != QLatin1String("in progress")) {
                        p->stan = stan;
                        return;
                    }
                } else if (k == KoniecPolecenia::UtraconeWDrodze || k == KoniecPolecenia::Niewyslane) {
                    oznaczZerwane(name);
                } else {
                    return;
                }
            }
            for (int i = 0; i < 10; ++i) {
                if (p->dosc || czas.elapsed() > 5000) return;
                QThread::msleep(20);
            }
        }
    });
    p->dosc = true;
    return k == KoniecCzekania::Zrobione ? p->stan : QString();
}

}  // namespace

void ustawPunktyZatwierdzenia(std::function<void(const Database&)> przed, std::function<void(const Database&)> po) {
    przedZatwierdzeniem = std::move(przed);
    poZatwierdzeniu = std::move(po);
}

Database Database::naSerwerzeDla(const QString& path, const QString& schemat) {
    Database d;
    d.c = std::make_shared<Conn>();
    d.c->silnik = Silnik::PostgreSQL;
    d.c->path = QFileInfo(path).absoluteFilePath();
    d.c->schema = schemat;
    d.c->name = polaczSerwer(q(schemat));
    return d;
}

Database Database::otworzSchemat(const QString& path, bool readOnly) {
    Database d = naSerwerzeDla(path, nazwaSchematu(path));
    if (!schematIstnieje(d.c->name, d.c->schema))
        throw Blad(nr::BrakPliku, QStringLiteral("Nie można odnaleźć pliku '%1'.").arg(path));
    if (readOnly) {
        d.ustawienie(QStringLiteral("SET default_transaction_read_only = on"));
        ustawTylkoOdczyt(d.c->name);
    }
    return d;
}

Database Database::utworzSchemat(const QString& path) {
    Database d = naSerwerzeDla(path, nazwaSchematu(path));
    if (schematIstnieje(d.c->name, d.c->schema))
        throw juzIstnieje(path);
    d.exec(QStringLiteral("CREATE SCHEMA ") + q(d.c->schema));
    return d;
}

bool Database::istniejeSchemat(const QString& path) {
    Database d = naSerwerzeDla(path, QStringLiteral("public"));
    d.c->schema = nazwaSchematu(path);
    return schematIstnieje(d.c->name, d.c->schema);
}

void Database::usunSchemat(const QString& path) {
    Database d = naSerwerzeDla(path, QStringLiteral("public"));
    d.c->schema = nazwaSchematu(path);
    d.exec(QStringLiteral("DROP SCHEMA IF EXISTS %1 CASCADE").arg(q(d.c->schema)));
}

// The schema is made whole under a working name nobody opens, then given its name in one step
// that two makers cannot both take: renamed under the lock of its name. The maker that finds
// the name taken undoes its own work alone; what the other made is never touched.
Database Database::utworzSchematZ(const QString& path, const std::function<void(const Database&)>& fill, bool wezZastana) {
    const QString schemat = nazwaSchematu(path);
    const QString roboczy = nazwaRoboczaBazy(schemat);
    Database d = naSerwerzeDla(path, roboczy);
    try {
        d.transaction([&] {
            // Refused before the work when the database is there already.
            if (!wezZastana && schematIstnieje(d.c->name, schemat)) throw juzIstnieje(path);
            d.exec(QStringLiteral("CREATE SCHEMA ") + q(roboczy));
            if (fill) fill(d);
            przedNadaniemNazwy(path);
            zablokujZapis(d, schemat);
            if (schematIstnieje(d.c->name, schemat)) {
                // The own layout is read only when another maker's database took the
                // name: it is two round trips a table.
                if (wezZastana && tenSamUklad(path, ukladBazy(d))) throw Zastana();
                throw juzIstnieje(path);
            }
            d.exec(QStringLiteral("ALTER SCHEMA %1 RENAME TO %2").arg(q(roboczy), q(schemat)));
            // The link goes on under the name its commit gives, so that the database made
            // is handed over without a further round trip: a link lost after the commit is
            // not told as the creation's failure (the database stands whole).
            d.ustawienie(QStringLiteral("SET search_path TO ") + q(schemat));
        });
    } catch (const Zastana&) {
        d.close();
        return open(path);
    }
    d.c->schema = schemat;
    zapamietajLacze(d.c->name, q(schemat));
    return d;
}

void Database::zacznijWSchemacie() const {
    zapisywalo(c->name);  // nothing written yet
    sterowanie(RodzajPolecenia::Poczatek, QStringLiteral("BEGIN"));
    ustawTransakcje(c->name, true);
    try {
        zablokujZapis(*this, c->schema);
    } catch (...) {
        wycofaj();
        throw;
    }
}

// The outermost commit on the server. When the link goes as the commit is sent or its
// reply is awaited, the transaction's number, read before, tells on the reopened link
// whether the server committed it: a committed transaction is a success (saving it again
// would save it twice), one that was not is reported as not saved (nothing of it is on the
// server). While the server does not answer for a few seconds, or when it was found mute
// (not asked), the clerk is told that it is not known; so too for a commit stopped on the
// server.
void Database::zatwierdzWSchemacie() const {
    const QString name = connectionName();
    QString xid;
    try {
        if (zapisywalo(name)) {
            Wykonanie w = wykonaj(RodzajPolecenia::Odczyt, QStringLiteral("SELECT pg_current_xact_id_if_assigned()::text"), {}, 0);
            if (w.next()) xid = w.value(0).toString();
        }
    } catch (...) {
        wycofaj();
        throw;
    }
    bool zatwierdzone = false;
    try {
        if (przedZatwierdzeniem) przedZatwierdzeniem(*this);
        sterowanie(RodzajPolecenia::Zatwierdzenie, QStringLiteral("COMMIT"));
        zatwierdzone = true;
        if (poZatwierdzeniu) poZatwierdzeniu(*this);
        ustawTransakcje(name, false);
        return;
    } catch (...) {
        if (!zatwierdzone && !zerwane(name)) {
            wycofaj();
            throw;
        }
        // A commit stopped on the server (past its bound, or by the clerk) is not looked
        // up: its process holds it still, and the clerk is told that it is not known.
        if (!zatwierdzone && przerwane(name)) {
            ustawTransakcje(name, false);
            throw;
        }
        // A throw after the commit stands for its lost reply.
        oznaczZerwane(name);
    }
    ustawTransakcje(name, false);
    bool liczba = false;
    xid.toULongLong(&liczba);
    if (!liczba) return;  // the transaction wrote nothing: nothing is lost
    // The commit went to a server that answered nothing: it may yet be done when it answers.
    if (oniemiale(name)) throw bladUtraty(Utracone::NieWiadomo);
    const QString stan = stanTransakcji(name, xid);
    if (stan == QLatin1String("committed")) return;
    if (stan == QLatin1String("aborted")) throw bladUtraty(Utracone::Niezapisane);
    throw bladUtraty(Utracone::NieWiadomo);
}

Wykonanie Database::wykonajWSchemacie(RodzajPolecenia r, const QString& sql, const QVariantList& params, int depth) const {
    const QString name = connectionName();
    const QString tekst = zWartosciami(sql, params);
    if (depth == 0) {
        try {
            return Wykonanie(wykonajNaSerwerze(name, path(), r, tekst));
        } catch (const Blad& b) {
            if (b.numer == nr::NiepewnyZapis) zglosNiepewnyZapis(path());
            throw;
        }
    }
    if (coUtracone(r) == Utracone::Niezapisane) oznaczZapis(name);
    // Inside a transaction a failed statement must not spoil the statements before it
    // (as on SQLite, where the caller may go on after catching the failure): it runs
    // under a savepoint of its own, undone on its failure.
    Wynik w = wykonajCzekajac(name, r, tekst, true);
    if (w.ok) return Wykonanie(std::move(w));
    throw bladPolecenia(w, name, r, opisBazy(path()));
}

void Database::wstawWSchemacie(const QString& wstaw, const QString& znaki, qsizetype kolumn, const QList<QVariantList>& rows,
                               const std::function<void(const QVariantList&)>& sprawdz) const {
    // The server takes a group of rows in one statement; the group stays well
    // within the size of a statement.
    constexpr qsizetype Grupa = 200;
    for (qsizetype od = 0; od < rows.size(); od += Grupa) {
        const qsizetype ile = std::min(Grupa, rows.size() - od);
        QVariantList param;
        param.reserve(ile * kolumn);
        for (qsizetype i = od; i < od + ile; ++i) {
            sprawdz(rows[i]);
            param += rows[i];
        }
        exec(wstaw + QStringList(ile, znaki).join(u','), param);
    }
}

}  // namespace tavrel::sql
