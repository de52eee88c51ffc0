/*
 * Writes, renews and removes this copy's row in the SESJE table, and lists the rows that are still
 * fresh. The shared state is a function-static id and start time; an empty id means no session,
 * and renewal, pulse and ending then do nothing. Starting sets both only once its row is written,
 * and ending clears the id. Both kinds of renewal go through odswiez, the pulse on its own thread
 * with a DaneSesji copy. Every database operation opens its own connection through otworz.
 */
#include "mainwindow/sesje.h"

#include "core/globals.h"
#include "platform/dateformat.h"
#include "platform/sql/database.h"
#include "platform/errors.h"
#include "platform/watek_wlasny.h"

#include <QFileInfo>
#include <QHostInfo>
#include <QScopeGuard>
#include <QUuid>
#include <atomic>
#include <exception>

namespace tavrel::glowne {

namespace {

QString& identyfikator() {
    static QString id;
    return id;
}

QDateTime& poczatek() {
    static QDateTime t;
    return t;
}

// The widths fit what is written: a UUID without braces takes 36 of 40 characters and a time 19 of
// 20, while login, name and host name are cut to their column's width beforehand.
const sql::Table TabelaSesji{QStringLiteral("SESJE"),
                             {{QStringLiteral("Id"), sql::Typ::Text, 40, false},
                              {QStringLiteral("Login"), sql::Typ::Text, 20, true},
                              {QStringLiteral("Nazwisko"), sql::Typ::Text, 50, true},
                              {QStringLiteral("Stanowisko"), sql::Typ::Text, 255, true},
                              {QStringLiteral("Od"), sql::Typ::Text, 20, true},
                              {QStringLiteral("Puls"), sql::Typ::Text, 20, true}}};

// Times are kept as UTC text of one fixed form, so that they compare as text.
QString czas(const QDateTime& t) { return t.toUTC().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")); }
// The stored text names no zone, so setTimeSpec marks the parsed clock time as UTC without
// shifting it: 12:00:00 stays 12:00:00.
QDateTime zCzasu(const QString& t) {
    QDateTime d = ChwilaIso(t);
    d.setTimeSpec(Qt::UTC);
    return d;
}

// The session as this copy records it, read on the thread of the windows: what a renewal
// elsewhere needs of the program's state.
struct DaneSesji {
    QString plik, id, login, nazwisko;
    QDateTime od;
};
// The default id is read afresh at each call. RozpocznijSesje passes its new id instead, as
// identyfikator() is not set until the row is written.
DaneSesji biezaca(const QString& id = identyfikator()) {
    return {PlikSesji(), id, g().OperatorLogin.left(20), g().NazwiskoOperatora.left(50), poczatek()};
}

// The start is taken from od, not d.od, because at the start of a session poczatek() does not yet
// hold the new time.
void dopisz(const sql::Database& b, const DaneSesji& d, const QDateTime& od, const QDateTime& teraz) {
    b.insert(QStringLiteral("SESJE"), {{QStringLiteral("Id"), d.id},
                                       {QStringLiteral("Login"), d.login},
                                       {QStringLiteral("Nazwisko"), d.nazwisko},
                                       {QStringLiteral("Stanowisko"), QHostInfo::localHostName().left(255)},
                                       {QStringLiteral("Od"), czas(od)},
                                       {QStringLiteral("Puls"), czas(teraz)}});
}

sql::Database otworz(bool tworz, const QString& plik = PlikSesji()) {
    if (plik.isEmpty()) throw Blad(nr::BrakPliku, QStringLiteral("Baza stałych nie jest otwarta."));
    if (tworz && !sql::Database::exists(plik)) {
        try {
            return sql::Database::createWith(plik, [](const sql::Database& b) { b.createTable(TabelaSesji); });
        } catch (const Blad& b) {
            // When the file has appeared since the exists check, control falls through and opens
            // it like any existing one.
            if (b.numer != nr::BazaIstnieje) throw;  // another workstation made it meanwhile
        }
    }
    sql::Database b = sql::Database::open(plik);
    // Even with tworz false, a file lacking the table gets it here, so later statements can rely
    // on SESJE.
    if (!b.hasTable(TabelaSesji.name)) b.createTable(TabelaSesji);
    return b;
}

void usunNieaktualne(const sql::Database& b, const QDateTime& teraz) {
    // With teraz at 12:00:00 the limit is 11:55:00: a pulse of 11:54:59 is deleted, one of exactly
    // 11:55:00 stays, matching the >= in AktywneSesje. NULL needs its own test, since a comparison
    // with it never matches.
    b.exec(QStringLiteral("DELETE FROM SESJE WHERE Puls IS NULL OR Puls < ?"),
           {czas(teraz.addSecs(-60 * MinutyWaznosciSesji))});
}

// The heartbeat renewed on a connection of the calling thread's own. A record cleared
// meanwhile (this copy was taken for gone) is written again.
void odswiez(const DaneSesji& d, const QDateTime& teraz) {
    sql::Database b = otworz(false, d.plik);
    // Zero updated rows means the record is gone; the new one keeps the session's original start.
    if (b.exec(QStringLiteral("UPDATE SESJE SET Puls = ? WHERE Id = ?"), {czas(teraz), d.id}) == 0) dopisz(b, d, d.od, teraz);
}

// Whether a renewal of the pulse is under way on its thread.
std::atomic<bool> pulsTrwa{false};

// The pulse's thread, which nothing else holds (platform/watek_wlasny.h).
WatekWlasny& watekPulsu() {
    // Held by a pointer that is never deleted, so no destructor runs for it at program exit.
    static WatekWlasny* const w = new WatekWlasny(QStringLiteral("tavrel:puls"));
    return *w;
}

}  // namespace

QString PlikSesji() {
    if (!g().BazaStale.isOpen()) return {};
    return QFileInfo(g().BazaStale.path()).absolutePath() + QStringLiteral("/Pracuja.db");
}

void RozpocznijSesje(const QDateTime& teraz) {
    try {
        sql::Database b = otworz(true);
        const QString id = QUuid::createUuid().toString(QUuid::WithoutBraces);
        b.transaction([&] {
            usunNieaktualne(b, teraz);
            dopisz(b, biezaca(id), teraz, teraz);
        });
        // Reached only after the transaction succeeds; a failure leaves both values as they were.
        identyfikator() = id;
        poczatek() = teraz;
    } catch (const Blad& b) {
        qWarning("Zapis sesji pominięty: %s", qPrintable(b.opis));
    }
}

void OdswiezSesje(const QDateTime& teraz) {
    if (identyfikator().isEmpty()) return;
    try {
        odswiez(biezaca(), teraz);
    } catch (const Blad& b) {
        qWarning("Odświeżenie sesji pominięte: %s", qPrintable(b.opis));
    }
}

bool PulsSesji() {
    // The exchange must stay last: it sets the flag, and an earlier return for a missing session
    // or file would leave it set, blocking later pulses.
    if (identyfikator().isEmpty() || PlikSesji().isEmpty() || pulsTrwa.exchange(true)) return false;
    const DaneSesji d = biezaca();
    watekPulsu().zlec([d] {
        // Clears the flag however the task ends, so a failed renewal does not stop the next one.
        const auto koniec = qScopeGuard([] { pulsTrwa = false; });
        try {
            odswiez(d, QDateTime::currentDateTimeUtc());
        } catch (const Blad& b) {
            qWarning("Odświeżenie sesji pominięte: %s", qPrintable(b.opis));
        } catch (const std::exception& b) {
            qWarning("Odświeżenie sesji pominięte: %s", b.what());
        }
    });
    return true;
}

bool PulsSesjiTrwa() { return pulsTrwa; }

void ZakonczSesje() {
    if (identyfikator().isEmpty()) return;
    try {
        sql::Database b = otworz(false);
        b.exec(QStringLiteral("DELETE FROM SESJE WHERE Id = ?"), {identyfikator()});
    } catch (const Blad& b) {
        qWarning("Usunięcie sesji pominięte: %s", qPrintable(b.opis));
    }
    // Cleared even when the delete failed; a row left behind then simply goes stale.
    identyfikator().clear();
}

bool SesjaRozpoczeta() { return !identyfikator().isEmpty(); }

QList<Sesja> AktywneSesje(const QDateTime& teraz) {
    QList<Sesja> wynik;
    if (!sql::Database::exists(PlikSesji())) return wynik;
    sql::Database b = otworz(false);
    // Ordering by the text of Od is chronological because czas writes fixed-width fields, largest
    // unit first.
    for (const sql::Row& r :
         b.select(QStringLiteral("SELECT * FROM SESJE WHERE Puls >= ? ORDER BY Od, Login"),
                  {czas(teraz.addSecs(-60 * MinutyWaznosciSesji))})) {
        Sesja s;
        s.login = r.text(QStringLiteral("Login"));
        s.nazwisko = r.text(QStringLiteral("Nazwisko"));
        s.stanowisko = r.text(QStringLiteral("Stanowisko"));
        s.od = zCzasu(r.text(QStringLiteral("Od")));
        s.puls = zCzasu(r.text(QStringLiteral("Puls")));
        wynik.append(s);
    }
    return wynik;
}

QString TekstSesji(const QList<Sesja>& sesje) {
    QString t;
    for (const Sesja& s : sesje) {
        // Every line ends with CR LF, the last included; an empty list gives an empty text.
        t += s.login + QStringLiteral(" (") + s.nazwisko + QStringLiteral("), stanowisko ") + s.stanowisko +
             QStringLiteral(", od ") + s.od.toLocalTime().toString(PodajFormatDaty() + QStringLiteral(" HH:mm")) +
             QStringLiteral("\r\n");
    }
    return t;
}

}  // namespace tavrel::glowne
