#include "platform/sql/lacze_bez_blokowania.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <libpq-fe.h>
#include <poll.h>

namespace tavrel::sql {

namespace {

// Waits on the link's socket to read (or to write, `zapis`) until `doKiedy` (finite); false
// past it or on a failure. A poll that ends by its own timeout is looked at again against the
// deadline (the system may end it a little early), interrupted ones likewise.
bool gotoweGniazdo(pg_conn* p, bool zapis, const QDeadlineTimer& doKiedy) {
    const int gniazdo = PQsocket(p);
    if (gniazdo < 0 || doKiedy.isForever()) return false;
    pollfd czeka{gniazdo, short(zapis ? POLLOUT : POLLIN), 0};
    for (;;) {
        const qint64 zostalo = doKiedy.remainingTime();
        if (zostalo <= 0) return false;
        const int r = ::poll(&czeka, 1, int(std::min<qint64>(zostalo, 60000)));
        if (r > 0) return true;
        if (r < 0 && errno != EINTR) return false;
    }
}

}  // namespace

LaczeBezBlokowania::~LaczeBezBlokowania() { zamknij(); }

void LaczeBezBlokowania::zamknij() {
    if (polaczenie_) PQfinish(polaczenie_);
    polaczenie_ = nullptr;
}

bool LaczeBezBlokowania::stoi() const { return polaczenie_ && PQstatus(polaczenie_) == CONNECTION_OK; }

bool LaczeBezBlokowania::polacz(const QByteArray& opis, const QDeadlineTimer& doKiedy) {
    zamknij();
    if (doKiedy.isForever()) return false;
    polaczenie_ = PQconnectStart(opis.constData());
    bool zrobione = polaczenie_ && PQstatus(polaczenie_) != CONNECTION_BAD;
    // (the first poll is for writing: the link's socket connecting)
    for (PostgresPollingStatusType stan = PGRES_POLLING_WRITING; zrobione && stan != PGRES_POLLING_OK;
         stan = PQconnectPoll(polaczenie_)) {
        zrobione = stan != PGRES_POLLING_FAILED && gotoweGniazdo(polaczenie_, stan == PGRES_POLLING_WRITING, doKiedy);
    }
    zrobione = zrobione && PQsetnonblocking(polaczenie_, 1) == 0;
    if (!zrobione) zamknij();
    return zrobione;
}

bool LaczeBezBlokowania::zapytaj(const QByteArray& sql, const QDeadlineTimer& doKiedy) {
    pg_conn* const p = polaczenie_;
    if (!p || doKiedy.isForever() || !PQsendQuery(p, sql.constData())) return false;
    for (int f = PQflush(p); f != 0; f = PQflush(p))
        if (f < 0 || !gotoweGniazdo(p, true, doKiedy)) return false;
    int wynikow = 0;
    bool tak = false;
    for (;;) {
        while (PQisBusy(p))
            if (!gotoweGniazdo(p, false, doKiedy) || !PQconsumeInput(p)) return false;
        PGresult* const r = PQgetResult(p);
        if (!r) break;
        ++wynikow;
        tak = odpowiedzTak(r);
        PQclear(r);
    }
    return wynikow == 1 && tak;
}

bool odpowiedzTak(const pg_result* wynik) {
    return wynik && PQresultStatus(wynik) == PGRES_TUPLES_OK && PQntuples(wynik) == 1 && PQnfields(wynik) == 1 &&
           !PQgetisnull(wynik, 0, 0) && std::strcmp(PQgetvalue(wynik, 0, 0), "t") == 0;
}

}  // namespace tavrel::sql
