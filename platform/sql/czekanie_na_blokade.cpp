#include "platform/sql/czekanie_na_blokade.h"

#include "platform/sql/czekanie_na_serwer.h"

#include "platform/desktop/okna/desktop.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <iterator>
#include <libpq-fe.h>
#include <memory>
#include <mutex>
#include <poll.h>
#include <utility>
#include <sqlite3.h>

namespace tavrel::sql {

namespace {
// How long a statement waits for another workstation's lock (see Database::setBusyTimeoutMs).
constexpr int CzekanieDomyslne = 30000;
std::atomic<int> limitCzekania{CzekanieDomyslne};
}  // namespace

int czekanieMs() { return limitCzekania.load(); }
void ustawCzekanieMs(int ms) { limitCzekania = ms > 0 ? ms : CzekanieDomyslne; }

namespace {

struct Pokazana {
    Pokazana() { pokazKlepsydre(); }
    ~Pokazana() { ukryjKlepsydre(); }
};

// Held until the act's end (czekanie_na_serwer.h: the program's next turn outside a wait).
void trzymajDoNastepnejTury(std::shared_ptr<Pokazana> k) {
    poKoncuAktu([k] {});
}

}  // namespace

void klepsydraCzekania() {
    QCoreApplication* app = QCoreApplication::instance();
    if (!app || QThread::currentThread() != app->thread()) return;
    static std::weak_ptr<Pokazana> biezaca;
    if (biezaca.lock()) return;
    auto k = std::make_shared<Pokazana>();
    biezaca = k;
    trzymajDoNastepnejTury(std::move(k));
}

int czekajNaBlokade(void* p, int proba) {
    auto& c = *static_cast<Czekanie*>(p);
    // A new wait: the statement's first call, or one after a pause longer than any sleep here.
    if (proba == 0 || !c.od.isValid() || c.od.elapsed() - c.ostatnie > 1000) {
        c.od.start();
        c.ostatnie = 0;
        klepsydraCzekania();
    }
    const qint64 limit = czekanieMs();
    const qint64 minelo = c.od.elapsed();
    if (minelo >= limit) return 0;
    // Short sleeps first (a commit usually ends within milliseconds), then a tenth of a second.
    static constexpr int Kroki[] = {1, 2, 5, 10, 15, 20, 25, 25, 25, 50, 50, 100};
    const int krok = proba < int(std::size(Kroki)) ? Kroki[proba] : 100;
    sqlite3_sleep(int(std::min<qint64>(krok, limit - minelo)));
    c.ostatnie = c.od.elapsed();
    return 1;
}

namespace {

// The link the questions of one wait go over, closed with the last copy of the question.
struct LaczePytan {
    std::mutex m;
    PGconn* polaczenie = nullptr;
    // it could not be made, or a question outlasted its bound: not tried again during the wait
    bool nieudane = false;
    ~LaczePytan() { zamknij(); }
    void zamknij() {
        if (polaczenie) PQfinish(polaczenie);
        polaczenie = nullptr;
    }
};

// Waits for the link's socket to be readable (or writable) until `koniec`; false past it.
bool czekajNaGniazdo(PGconn* p, bool zapis, const QDeadlineTimer& koniec) {
    const int gniazdo = PQsocket(p);
    if (gniazdo < 0) return false;
    for (;;) {
        const qint64 zostalo = koniec.remainingTime();
        if (zostalo == 0) return false;
        pollfd czeka{gniazdo, short(zapis ? POLLOUT : POLLIN), 0};
        const int r = ::poll(&czeka, 1, int(zostalo));
        if (r > 0) return true;
        if (r == 0 || errno != EINTR) return false;
    }
}

// The question's link made, and the answer to `sql` read over it, by `koniec`: the client
// library's calls that would wait without a bound of the program's (the link's first word,
// the answer) made without blocking, the program waiting for the socket itself.
bool polacz(LaczePytan& l, const QByteArray& opis, const QDeadlineTimer& koniec) {
    l.polaczenie = PQconnectStart(opis.constData());
    if (!l.polaczenie || PQstatus(l.polaczenie) == CONNECTION_BAD) return false;
    PostgresPollingStatusType stan = PGRES_POLLING_WRITING;
    while (stan != PGRES_POLLING_OK) {
        if (stan == PGRES_POLLING_FAILED) return false;
        if (!czekajNaGniazdo(l.polaczenie, stan == PGRES_POLLING_WRITING, koniec)) return false;
        stan = PQconnectPoll(l.polaczenie);
    }
    return PQsetnonblocking(l.polaczenie, 1) == 0;
}
bool odpowiedzTak(PGconn* p, const QByteArray& sql, const QDeadlineTimer& koniec) {
    if (!PQsendQuery(p, sql.constData())) return false;
    for (int f = PQflush(p); f != 0; f = PQflush(p))
        if (f < 0 || !czekajNaGniazdo(p, true, koniec)) return false;
    bool tak = false, wynik = false;
    for (;;) {
        while (PQisBusy(p))
            if (!czekajNaGniazdo(p, false, koniec) || !PQconsumeInput(p)) return false;
        PGresult* const r = PQgetResult(p);
        if (!r) break;
        if (PQresultStatus(r) == PGRES_TUPLES_OK && PQntuples(r) == 1) {
            wynik = true;
            tak = qstrcmp(PQgetvalue(r, 0, 0), "t") == 0;
        }
        PQclear(r);
    }
    return wynik && tak;
}

}  // namespace

std::function<bool()> pytanieOBlokade(const QByteArray& opis, int pid) {
    auto lacze = std::make_shared<LaczePytan>();
    const QByteArray sql = QByteArrayLiteral("SELECT cardinality(pg_blocking_pids(") + QByteArray::number(pid) +
                           QByteArrayLiteral(")) > 0");
    return [lacze, opis, sql] {
        const std::lock_guard<std::mutex> l(lacze->m);
        if (lacze->nieudane) return false;
        // Bounded by the program (a server process that takes the question and answers
        // nothing holds no thread of the questions): past the bound, no lock is known.
        const QDeadlineTimer koniec(GranicaPytaniaOZycieMs);
        if (!lacze->polaczenie && !polacz(*lacze, opis, koniec)) {
            lacze->zamknij();
            lacze->nieudane = true;
            return false;
        }
        const bool tak = odpowiedzTak(lacze->polaczenie, sql, koniec);
        if (koniec.hasExpired() || PQstatus(lacze->polaczenie) != CONNECTION_OK) {
            lacze->zamknij();
            lacze->nieudane = true;
        }
        return tak;
    };
}

namespace {
thread_local bool bezKolejki = false;
}  // namespace

BezKolejkiDoZapisu::BezKolejkiDoZapisu() { bezKolejki = true; }
BezKolejkiDoZapisu::~BezKolejkiDoZapisu() { bezKolejki = false; }
bool bezKolejkiDoZapisu() { return std::exchange(bezKolejki, false); }

}  // namespace tavrel::sql
