#include "platform/sql/polecenia_serwera_p.h"

#include "platform/sql/bledy_silnika.h"
#include "platform/sql/lacze_serwera_p.h"
#include "platform/sql/miejsca_bazy.h"
#include "platform/sql/ponowne_otwarcie_p.h"
#include "platform/sql/stan_lacza_p.h"
#include "platform/sql/watek_polaczenia_p.h"

#include <QScopeGuard>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlQuery>
#include <libpq-fe.h>
#include <memory>
#include <poll.h>

namespace tavrel::sql {

QString literal(const QString& s) {
    QString t = s;
    t.replace('\'', QLatin1String("''"));
    return '\'' + t + '\'';
}

QSqlDatabase bazaSerwera(const QString& name) {
    wymagajWatku(name);
    return QSqlDatabase::database(name, false);
}

// ---------------------------------------------------------------- on the connection's thread

namespace {

// The client library's connection behind a Qt connection (Qt's driver hands it out, named
// by its struct's name); null when the driver is not the server's or has none. On the
// connection's thread only.
PGconn* polaczenieBiblioteki(const QSqlDatabase& db) {
    const QVariant uchwyt = db.driver() ? db.driver()->handle() : QVariant();
    if (!uchwyt.isValid() || (qstrcmp(uchwyt.typeName(), "pg_conn*") != 0 && qstrcmp(uchwyt.typeName(), "PGconn*") != 0))
        return nullptr;
    return *static_cast<PGconn* const*>(uchwyt.constData());
}

// Whether the savepoint of the next statement inside the transaction stands already (per
// connection: each has its thread).
thread_local bool punktUstawiony = false;

}  // namespace

void poOtwarciu(const QString& name, const QSqlDatabase& db) {
    punktUstawiony = false;
    PGconn* const p = db.isOpen() ? polaczenieBiblioteki(db) : nullptr;
    if (const auto w = WatekPolaczenia::znajdz(name)) w->ustawLacze(p ? PQsocket(p) : -1, p ? PQbackendPID(p) : 0);
    ustawOtwarte(name, db.isOpen());
}

namespace {

// On the connection's thread after a statement: a link the client library has let go of (it
// closes its socket once it finds the link broken) has nothing left to cut, and the copy of
// its descriptor kept for a cut is closed with it.
void poPoleceniu(const QString& name, const QSqlDatabase& db) {
    PGconn* const p = polaczenieBiblioteki(db);
    if (p && PQsocket(p) >= 0) return;
    if (const auto w = WatekPolaczenia::znajdz(name)) w->ustawLacze(-1);
}

// Whether the server has ended the link while it stood idle (the server restarted, or ended
// this workstation's session): its last word, or the end of the stream, waits unread on the
// link, and the client library learns of it only when asked. A statement sent over such a
// link would be refused as lost although it never reached the server, so the link is looked
// at first, without a round trip: nothing waiting on an idle link means that it stands.
bool zakonczonePrzezSerwer(const QSqlDatabase& db) {
    PGconn* const polaczenie = polaczenieBiblioteki(db);
    if (!polaczenie) return false;
    if (PQstatus(polaczenie) != CONNECTION_OK) return true;
    const int gniazdo = PQsocket(polaczenie);
    if (gniazdo < 0) return true;
    // Whatever has come on the idle link is taken in, until nothing more waits: a notice the
    // server may send at any time, or its goodbye, then the link's end.
    for (int i = 0; i < 16; ++i) {
        pollfd czeka{gniazdo, POLLIN, 0};
        if (::poll(&czeka, 1, 0) <= 0) return false;
        if (!PQconsumeInput(polaczenie) || PQstatus(polaczenie) != CONNECTION_OK) return true;
    }
    return false;
}

}  // namespace

// A statement of the kind `r` run on the connection's thread, its whole result read there.
void wykonajNaWatku(const QString& name, RodzajPolecenia r, const QString& tekst, bool wlasnyPunkt, Wynik& w) {
    QSqlDatabase db = bazaSerwera(name);
    const auto poKoncu = qScopeGuard([&] { poPoleceniu(name, db); });
    if (!db.isOpen() || zakonczonePrzezSerwer(db)) {
        w.wyslane = false;
        w.zerwane = true;
        return;
    }
    const auto nieudane = [&](const QSqlQuery& q) {
        w.ok = false;
        w.blad = q.lastError();
        PGconn* const p = polaczenieBiblioteki(db);
        w.zerwane = p && PQstatus(p) == CONNECTION_BAD;
    };
    // A statement of its own inside a transaction runs under the savepoint tavrel_st, set
    // before it; the savepoint of the next statement is set in the same round trip as this
    // one (Qt's driver gives the first result of several statements sent as one, and the
    // server runs the rest only when the first succeeded). Statements that mark or end
    // savepoints of their own find none of it left standing.
    if (wlasnyPunkt && !punktUstawiony) {
        QSqlQuery punkt(db);
        if (!punkt.exec(QStringLiteral("SAVEPOINT tavrel_st"))) return nieudane(punkt);
        punktUstawiony = true;
    } else if (!wlasnyPunkt && punktUstawiony && oPunkcie(r)) {
        QSqlQuery punkt(db);
        if (!punkt.exec(QStringLiteral("RELEASE SAVEPOINT tavrel_st"))) return nieudane(punkt);
        punktUstawiony = false;
    }
    // A transaction's beginning sets the savepoint of its first statement in its round trip
    // (whatever an earlier transaction left said of its own).
    const bool zPoczatkiem = !wlasnyPunkt && zaczynaTransakcje(r);
    QSqlQuery q(db);
    // The whole result at once (not a row at a time), read here into memory.
    q.setForwardOnly(false);
    w.ok = q.exec(wlasnyPunkt    ? tekst + QStringLiteral("\n; RELEASE SAVEPOINT tavrel_st; SAVEPOINT tavrel_st")
                  : zPoczatkiem ? tekst + QStringLiteral("\n; SAVEPOINT tavrel_st")
                                : tekst);
    if (w.ok && zPoczatkiem) punktUstawiony = true;
    if (!w.ok) {
        nieudane(q);
        if (wlasnyPunkt && !w.zerwane)
            QSqlQuery(db).exec(QStringLiteral("ROLLBACK TO SAVEPOINT tavrel_st; RELEASE SAVEPOINT tavrel_st"));
        punktUstawiony = false;
        return;
    }
    // A transaction's end takes its savepoints with it.
    if (!wlasnyPunkt && punktUstawiony && konczyTransakcje(r)) punktUstawiony = false;
    w.zmienione = q.numRowsAffected();
    if (!q.isSelect()) return;
    w.rekord = q.record();
    const int n = w.rekord.count();
    w.wiersze.reserve(q.size() > 0 ? q.size() : 0);
    while (q.next()) {
        QVariantList v;
        v.reserve(n);
        for (int i = 0; i < n; ++i) v.append(q.value(i));
        w.wiersze.append(std::move(v));
    }
}

// ---------------------------------------------------------------- from the caller's thread

bool utraconeLaczeNa(const Wynik& w) {
    // The client library marks the connection bad once the link has gone, whatever words it
    // used for it.
    return w.zerwane || utraconeLacze(w.blad);
}

Wynik wyslijPolecenie(const QString& name, RodzajPolecenia r, const QString& tekst, bool wlasnyPunkt) {
    const auto w = std::make_shared<Wynik>();
    bool zostawione = false;
    const KoniecCzekania k = naLaczu(
        name, oczekiwanie(r), [name, r, tekst, wlasnyPunkt, w] { wykonajNaWatku(name, r, tekst, wlasnyPunkt, *w); },
        &zostawione);
    // A call left to its thread may still be writing its result: what it has not returned
    // is a link cut under it.
    Wynik wynik;
    if (zostawione) wynik.zerwane = true;
    else wynik = *w;
    wynik.koniec = k;
    if (k != KoniecCzekania::Zrobione) wynik.ok = false;
    return wynik;
}

Wynik wykonajCzekajac(const QString& name, RodzajPolecenia r, const QString& tekst, bool wlasnyPunkt) {
    const Wynik w = wyslijPolecenie(name, r, tekst, wlasnyPunkt);
    if (koniecPolecenia(w) != KoniecPolecenia::Niewyslane) return w;
    // The server ended the link while it stood idle: nothing was sent. Outside a transaction
    // the link is opened again and the statement sent over the new one.
    oznaczZerwane(name);
    if (wTransakcji(name) || !otworzPonownie(name)) return w;
    return wyslijPolecenie(name, r, tekst, wlasnyPunkt);
}

KoniecPolecenia koniecPolecenia(const Wynik& w) {
    switch (w.koniec) {
    case KoniecCzekania::PoGranicy:
    case KoniecCzekania::Przerwane: return KoniecPolecenia::Przerwane;
    case KoniecCzekania::Niemy: return KoniecPolecenia::Niemy;
    case KoniecCzekania::Zrobione: break;
    }
    if (w.ok) return KoniecPolecenia::Zrobione;
    if (!w.wyslane) return KoniecPolecenia::Niewyslane;
    return utraconeLaczeNa(w) ? KoniecPolecenia::UtraconeWDrodze : KoniecPolecenia::Odmowa;
}

Blad bladPolecenia(const Wynik& w, const QString& name, RodzajPolecenia r, const QString& kontekst) {
    const KoniecPolecenia k = koniecPolecenia(w);
    if (k == KoniecPolecenia::Odmowa || k == KoniecPolecenia::Zrobione) return bladSilnika(w.blad, kontekst);
    const bool transakcja = wTransakcji(name);
    // What a transaction standing on the link leaves: nothing of it is saved.
    const Utracone zTransakcja = odczytWTransakcji(name) ? Utracone::NicDoZapisu : Utracone::Niezapisane;
    if (k == KoniecPolecenia::Przerwane) {
        // The server cancelled the statement and said so: the link stands, the statement did
        // nothing. Otherwise its link was cut, and what it sent may yet be done.
        const bool anulowane = !w.zerwane && w.blad.nativeErrorCode() == QLatin1String("57014");
        oznaczPrzerwane(name, !anulowane);
        const bool zatwierdzenie = r == RodzajPolecenia::Zatwierdzenie;
        Utracone co = Utracone::NieWiadomo;
        if (transakcja && !zatwierdzenie) co = zTransakcja;
        else if (ponowialne(r) || (anulowane && !zatwierdzenie)) co = coUtracone(r);
        return bladPrzerwania(co, w.koniec == KoniecCzekania::Przerwane);
    }
    oznaczZerwane(name);
    if (transakcja) return bladUtraty(zTransakcja);
    // A write of its own sent to a mute server may yet be done once it answers; nothing was
    // sent over a link the server had ended; a write lost on its way is not saved.
    if (k == KoniecPolecenia::Niemy) return bladUtraty(ponowialne(r) ? coUtracone(r) : Utracone::NieWiadomo);
    if (k == KoniecPolecenia::Niewyslane || ponowialne(r)) return bladUtraty(coUtracone(r));
    return bladUtraty(Utracone::Niezapisane);
}

bool schematIstnieje(const QString& name, const QString& schema) {
    przywrocLacze(name, Utracone::NicDoZapisu);
    const Wynik w = wykonajCzekajac(name, RodzajPolecenia::Odczyt,
                                    QStringLiteral("SELECT 1 FROM pg_namespace WHERE nspname = ") + literal(schema));
    if (!w.ok) throw bladPolecenia(w, name, RodzajPolecenia::Odczyt, schema);
    return !w.wiersze.isEmpty();
}

Wynik wykonajNaSerwerze(const QString& name, const QString& sciezka, RodzajPolecenia r, const QString& tekst) {
    Wynik w = wykonajCzekajac(name, r, tekst);
    if (w.ok) return w;
    // A statement that writes nothing of itself (a read, a transaction's start) lost on its way
    // goes once more over the link opened again.
    if (koniecPolecenia(w) == KoniecPolecenia::UtraconeWDrodze && ponowialne(r) && !wTransakcji(name)) {
        oznaczZerwane(name);
        if (otworzPonownie(name)) {
            w = wykonajCzekajac(name, r, tekst);
            if (w.ok) return w;
        }
    }
    throw bladPolecenia(w, name, r, opisBazy(sciezka));
}

}  // namespace tavrel::sql
