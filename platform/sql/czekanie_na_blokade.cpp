#include "platform/sql/czekanie_na_blokade.h"

#include "platform/sql/czekanie_na_serwer.h"
#include "platform/sql/granice_czekania.h"

#include "platform/desktop/okna/desktop.h"

#include <QCoreApplication>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <iterator>
#include <libpq-fe.h>
#include <memory>
#include <mutex>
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
int granicaPoleceniaMs() { return std::max(czekanieMs() + zapasPoleceniaMs(), najkrotszaGranicaPoleceniaMs()); }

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
    bool nieudane = false;  // it could not be made: not tried again during the wait
    ~LaczePytan() {
        if (polaczenie) PQfinish(polaczenie);
    }
};

}  // namespace

std::function<bool()> pytanieOBlokade(const QByteArray& opis, int pid) {
    auto lacze = std::make_shared<LaczePytan>();
    const QByteArray sql = QByteArrayLiteral("SELECT cardinality(pg_blocking_pids(") + QByteArray::number(pid) +
                           QByteArrayLiteral(")) > 0");
    return [lacze, opis, sql] {
        const std::lock_guard<std::mutex> l(lacze->m);
        if (lacze->nieudane) return false;
        if (!lacze->polaczenie) {
            lacze->polaczenie = PQconnectdb(opis.constData());
            if (PQstatus(lacze->polaczenie) != CONNECTION_OK) {
                PQfinish(lacze->polaczenie);
                lacze->polaczenie = nullptr;
                lacze->nieudane = true;
                return false;
            }
        }
        PGresult* const r = PQexec(lacze->polaczenie, sql.constData());
        const bool tak = PQresultStatus(r) == PGRES_TUPLES_OK && PQntuples(r) == 1 && qstrcmp(PQgetvalue(r, 0, 0), "t") == 0;
        PQclear(r);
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
