#include "platform/sql/czekanie_na_blokade.h"

#include "platform/sql/akt.h"
#include "platform/sql/bledy_silnika.h"
#include "platform/sql/czekanie_na_serwer.h"
#include "platform/sql/granice_czekania.h"
#include "platform/sql/serwer.h"
#include "platform/watki.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFuture>
#include <QObject>
#include <QPromise>
#include <QScopeGuard>
#include <QThread>
#include <QThreadPool>
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <iterator>
#include <libpq-fe.h>
#include <memory>
#include <mutex>
#include <poll.h>
#include <utility>
#include <vector>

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

// What the act under way on the thread of the windows has of its waits on files: the time
// they took so far (forgotten as the act ends), and the failure it was given up with (while
// the act is given up: aktPorzucony).
struct AktNaPlikach {
    qint64 czekal = 0;
    bool liczony = false;
    std::optional<Blad> porzucony;
};
AktNaPlikach& aktNaPlikach() {
    static AktNaPlikach a;
    return a;
}
// The act under way, its waits on files counted from now until it ends.
AktNaPlikach& liczonyAkt() {
    AktNaPlikach& a = aktNaPlikach();
    if (!a.liczony) {
        a.liczony = true;
        poKoncuAktu([] {
            aktNaPlikach().czekal = 0;
            aktNaPlikach().liczony = false;
        });
    }
    return a;
}
// The act under way given up at a file's lock: the wait ended so (`k`), and `b` what it and its
// later statements on files fail with.
void porzucAkt(KoniecCzekania k, const Blad& b) {
    oznaczAktPorzucony(k);
    aktNaPlikach().porzucony = b;
}

// What the waiting window says of a wait on the file `baza`: its first line, and what waits.
QString naglowekPliku(const QString& baza) { return QStringLiteral("Oczekiwanie na bazę danych %1 …").arg(baza); }
Oczekiwanie czekanieNaPlik(bool odczyt) { return odczyt ? Oczekiwanie::BlokadaOdczytu : Oczekiwanie::Blokada; }

// The pause before the next try: short first (a commit usually ends within milliseconds),
// then a tenth of a second.
std::chrono::milliseconds krok(int proba) {
    static constexpr int Kroki[] = {1, 2, 5, 10, 15, 20, 25, 25, 25, 50, 50, 100};
    return std::chrono::milliseconds(proba < int(std::size(Kroki)) ? Kroki[proba] : 100);
}
// How many tries the thread of the windows makes in place, nothing else running (about 20 ms,
// within the first moment of a wait for the server that runs nothing either), before the wait;
// a task of a PracaNaPlikach makes as many before it tells its waiting thread.
constexpr int ProbyNaMiejscu = 4;

// One wait's tries made on the waiting thread, paced by the wait's call on a thread of the
// pool: the call posts a try to the waiting thread (run there by the wait's loop, between its
// drawing of the windows) and waits for its answer, until a try goes through or the wait is
// cut (past its bound, "Przerwij"); it holds nothing of the caller's but this.
struct Ponawianie {
    std::mutex m;
    std::condition_variable cv;
    bool koniec = false, odpowiedziano = false, przeszlo = false;
    QObject* odbiorca = nullptr;                   // on the waiting thread, while the wait stands
    const std::function<bool()>* proba = nullptr;  // run on that thread alone, while it stands

    void sprobuj() {
        {
            const std::lock_guard<std::mutex> l(m);
            if (koniec) return;
        }
        bool tak = true;
        try {
            tak = (*proba)();
        } catch (...) {
        }
        {
            const std::lock_guard<std::mutex> l(m);
            odpowiedziano = true;
            if (tak) przeszlo = true;
        }
        cv.notify_all();
    }
    void zakoncz() {
        {
            const std::lock_guard<std::mutex> l(m);
            koniec = true;
        }
        cv.notify_all();
    }
    // The call: from the `od`-th pause on.
    static void tempo(const std::shared_ptr<Ponawianie>& s, int od) {
        for (int i = od;; ++i) {
            std::unique_lock<std::mutex> l(s->m);
            if (s->cv.wait_for(l, krok(i), [&] { return s->koniec; })) return;
            s->odpowiedziano = false;
            QMetaObject::invokeMethod(s->odbiorca, [s] { s->sprobuj(); }, Qt::QueuedConnection);
            s->cv.wait(l, [&] { return s->odpowiedziano || s->koniec; });
            if (s->przeszlo || s->koniec) return;
        }
    }
};

}  // namespace

// What the waiting thread of a PracaNaPlikach and its tasks share, under `m`.
struct PracaNaPlikach::Stan {
    // A file's wait on a task's thread, while it stands: what the waiting thread waits for.
    struct WstrzymanyPlik {
        QString baza;
        bool odczyt = false;
        int kolejnosc = 0;
        bool puszczony = false;  // by the waiting thread: no more tries (given up, or no longer needed)
        bool przeszlo = false;   // by the task: a try went through (or failed otherwise)
    };

    std::function<bool(int)> potrzebny;
    bool okien = false;  // the waiting thread is the thread of the windows
    std::mutex m;
    std::condition_variable cv;
    int zadan = 0, skonczonych = 0;
    std::vector<std::shared_ptr<WstrzymanyPlik>> wstrzymane;
    // once the act is given up: what every statement of the tasks on a file fails with
    std::optional<Blad> porzucona;
    bool ucieta = false;  // the waiting thread's wait under way was cut (its bound, "Przerwij")

    bool skonczona() const { return skonczonych == zadan; }
    // The held file waited for first (the earliest of the walk still needed), or none; those no
    // longer needed are let go.
    std::shared_ptr<WstrzymanyPlik> pierwszyWstrzymany() {
        std::shared_ptr<WstrzymanyPlik> pierwszy;
        for (const auto& w : wstrzymane) {
            if (w->puszczony) continue;
            if (potrzebny && !potrzebny(w->kolejnosc)) {
                w->puszczony = true;
                continue;
            }
            if (!pierwszy || w->kolejnosc < pierwszy->kolejnosc) pierwszy = w;
        }
        return pierwszy;
    }

    // The waiting thread's wait under way, as czekajNaSerwer hands its call over (Wezwanie's
    // uruchom): ended by the thread that finds what it waits for come (a task ended or held,
    // a held file gone through, a file answered, the wait cut), no thread waiting for it.
    struct Czekanie {
        std::shared_ptr<WstrzymanyPlik> biezacy;  // the held file it waits for, or none
        std::function<void()> wywolanie;
        std::shared_ptr<QPromise<void>> obietnica;
    };
    std::optional<Czekanie> czekanie;
    // Whether the wait for `biezacy` is over: the tasks have ended, the held file to wait for
    // first is another (it went through, an earlier one is held, one is held while none was),
    // or the wait was cut.
    bool poCzekaniu(const std::shared_ptr<WstrzymanyPlik>& biezacy) {
        return ucieta || skonczona() || (!porzucona && pierwszyWstrzymany() != biezacy);
    }
    // After a change made under `l`: the tasks told (a held file let go), and the waiting
    // thread's wait ended once it is over; `l` is released.
    void powiedz(std::unique_lock<std::mutex>& l) {
        std::optional<Czekanie> konczone;
        if (czekanie && poCzekaniu(czekanie->biezacy)) konczone = std::exchange(czekanie, std::nullopt);
        cv.notify_all();
        l.unlock();
        if (!konczone) return;
        konczone->wywolanie();
        konczone->obietnica->finish();
    }
    // The call of a wait of the waiting thread for the held file `biezacy` (none: the files
    // being read), as czekajNaSerwer hands it over: run once the wait is over.
    QFuture<void> uruchom(std::shared_ptr<WstrzymanyPlik> biezacy, std::function<void()> wywolanie) {
        auto obietnica = std::make_shared<QPromise<void>>();
        QFuture<void> wynik = obietnica->future();
        obietnica->start();
        std::unique_lock<std::mutex> l(m);
        czekanie = Czekanie{std::move(biezacy), std::move(wywolanie), std::move(obietnica)};
        powiedz(l);
        return wynik;
    }
};

namespace {

// What the thread runs for a PracaNaPlikach (a task of it), and which file of its walk it reads.
struct WPracy {
    PracaNaPlikach::Stan* stan = nullptr;
    int kolejnosc = 0;
};
thread_local WPracy wPracy;
// Whether the thread of the windows does its share of a PracaNaPlikach (czytajTutaj).
thread_local bool udzialOkien = false;

// A statement of a task refused for another's lock, the waiting thread being the thread of
// the windows: tried in place a few times, then tried on as long as its waiting thread waits
// for it, told when to stop.
void czekajWPracy(PracaNaPlikach::Stan& s, const QString& baza, const std::function<bool()>& proba, bool odczyt) {
    int i = 0;
    for (; i < ProbyNaMiejscu; ++i) {
        QThread::msleep(ulong(krok(i).count()));
        if (proba()) return;
    }
    const auto w = std::make_shared<PracaNaPlikach::Stan::WstrzymanyPlik>();
    w->baza = baza;
    w->odczyt = odczyt;
    w->kolejnosc = wPracy.kolejnosc;
    std::unique_lock<std::mutex> l(s.m);
    if (s.porzucona) throw *s.porzucona;
    s.wstrzymane.push_back(w);
    s.powiedz(l);
    // (once it stands no more: let go, or a try went through or failed otherwise)
    const auto wypisz = [&] {
        if (!l.owns_lock()) l.lock();
        std::erase(s.wstrzymane, w);
        s.powiedz(l);
    };
    for (;; ++i) {
        l.lock();
        if (s.cv.wait_for(l, krok(i), [&] { return w->puszczony; })) break;
        l.unlock();
        bool tak = true;
        try {
            tak = proba();
        } catch (...) {
            wypisz();
            throw;
        }
        if (tak) {
            l.lock();
            w->przeszlo = true;
            wypisz();
            return;
        }
    }
    // (not needed any more, its failure is nobody's; given up, the act's)
    const Blad b = s.porzucona.value_or(bladZajetejBazy(baza, false, odczyt));
    wypisz();
    throw b;
}

}  // namespace

void czekajNaPlik(const QString& baza, const std::function<bool()>& proba, bool odczyt) {
    const bool okien = watekOkien();
    if (!okien && wPracy.stan && wPracy.stan->okien) {
        czekajWPracy(*wPracy.stan, baza, proba, odczyt);
        return;
    }
    if (okien && udzialOkien) throw PracaNaPlikach::PlikDlaPuli{};
    AktNaPlikach* const akt = okien ? &liczonyAkt() : nullptr;
    QElapsedTimer czas;
    czas.start();
    const qint64 limit = czekanieMs() - (akt ? akt->czekal : 0);
    const auto doliczone = qScopeGuard([&] {
        if (akt) akt->czekal += czas.elapsed();
    });
    int i = 0;
    for (; (!okien || i < ProbyNaMiejscu) && czas.elapsed() < limit; ++i) {
        QThread::msleep(ulong(std::min<qint64>(krok(i).count(), limit - czas.elapsed())));
        if (proba()) return;
    }
    if (!okien) throw bladZajetejBazy(baza, false, odczyt);
    KoniecCzekania k = KoniecCzekania::PoGranicy;
    if (const qint64 zostalo = limit - czas.elapsed(); zostalo > 0) {
        const auto stan = std::make_shared<Ponawianie>();
        QObject odbiorca;
        stan->odbiorca = &odbiorca;
        stan->proba = &proba;
        Wezwanie jak;
        jak.granicaMs = int(zostalo);
        jak.utnij = [stan] { stan->zakoncz(); };
        jak.porzucalne = true;
        jak.naglowek = naglowekPliku(baza);
        k = czekajNaSerwer(Serwer{}, czekanieNaPlik(odczyt), [stan, i] { Ponawianie::tempo(stan, i); }, jak);
        stan->zakoncz();  // no try posted any more: `odbiorca` goes with what is posted to it
        // (a try that went through as the wait was cut went through)
        if (stan->przeszlo) return;
        if (k == KoniecCzekania::Zrobione) k = KoniecCzekania::PoGranicy;
    }
    const Blad b = bladZajetejBazy(baza, k == KoniecCzekania::Przerwane, odczyt);
    porzucAkt(k, b);
    throw b;
}

std::optional<Blad> bladAktuNaPlikach() {
    if (!watekOkien() || !aktPorzucony()) return std::nullopt;
    return aktNaPlikach().porzucony;
}

void sprawdzAktNaPlikach(bool cofa) {
    if (!watekOkien()) {
        // a task of a PracaNaPlikach given up with its act
        if (PracaNaPlikach::Stan* s = wPracy.stan; s && !cofa) {
            const std::lock_guard<std::mutex> l(s->m);
            if (s->porzucona) throw *s->porzucona;
        }
        return;
    }
    AktNaPlikach& a = aktNaPlikach();
    if (!a.porzucony) return;
    if (!aktPorzucony()) {
        a.porzucony.reset();
        return;
    }
    if (!cofa) throw *a.porzucony;
}

PracaNaPlikach::PracaNaPlikach(std::function<bool(int)> potrzebny) : stan_(std::make_shared<Stan>()) {
    stan_->potrzebny = std::move(potrzebny);
    stan_->okien = watekOkien();
    if (stan_->okien) sprawdzAktNaPlikach();
}

PracaNaPlikach::~PracaNaPlikach() {
    // (only when czekaj was not reached: the tasks use what their caller holds)
    std::unique_lock<std::mutex> l(stan_->m);
    stan_->cv.wait(l, [this] { return stan_->skonczona(); });
}

void PracaNaPlikach::uruchom(QThreadPool& pula, std::function<void()> zadanie) {
    {
        const std::lock_guard<std::mutex> l(stan_->m);
        ++stan_->zadan;
    }
    pula.start([s = stan_, zadanie = std::move(zadanie)] {
        wPracy = WPracy{s.get(), 0};
        try {
            zadanie();
        } catch (...) {
        }
        wPracy = WPracy{};
        std::unique_lock<std::mutex> l(s->m);
        ++s->skonczonych;
        s->powiedz(l);
    });
}

void PracaNaPlikach::czytajTutaj(const std::function<void()>& praca) {
    const bool bylo = std::exchange(udzialOkien, stan_->okien);
    const auto przywroc = qScopeGuard([&] { udzialOkien = bylo; });
    praca();
}

void PracaNaPlikach::czytanyPlik(int kolejnosc) { wPracy.kolejnosc = kolejnosc; }

void PracaNaPlikach::zmiana() {
    std::unique_lock<std::mutex> l(stan_->m);
    stan_->powiedz(l);
}

void PracaNaPlikach::czekaj() {
    Stan& s = *stan_;
    if (!s.okien) {
        std::unique_lock<std::mutex> l(s.m);
        s.cv.wait(l, [&] { return s.skonczona(); });
        return;
    }
    for (;;) {
        std::shared_ptr<Stan::WstrzymanyPlik> w;
        {
            const std::lock_guard<std::mutex> l(s.m);
            if (s.skonczona()) break;
            if (!s.porzucona) w = s.pierwszyWstrzymany();
            s.cv.notify_all();  // (a held file no longer needed let go)
            s.ucieta = false;
            s.czekanie.reset();
        }
        Wezwanie jak;
        jak.uruchom = [st = stan_, w](std::function<void()> wywolanie) { return st->uruchom(w, std::move(wywolanie)); };
        if (!w) {
            // The files being read, nobody waited for (or, given up, the tasks ending): the
            // windows drawn, nothing shown, what the clerk types kept for the end.
            jak.bezOkna = true;
            czekajNaSerwer(Serwer{}, Oczekiwanie::Polecenie, [] {}, jak);
            continue;
        }
        // A held file, waited for as this thread's own statement on it would be.
        AktNaPlikach& akt = liczonyAkt();
        KoniecCzekania k = KoniecCzekania::PoGranicy;
        if (const qint64 zostalo = czekanieMs() - akt.czekal; zostalo > 0) {
            jak.granicaMs = int(zostalo);
            jak.utnij = [st = stan_] {
                std::unique_lock<std::mutex> l(st->m);
                st->ucieta = true;
                st->powiedz(l);
            };
            jak.porzucalne = true;
            jak.naglowek = naglowekPliku(w->baza);
            QElapsedTimer czas;
            czas.start();
            k = czekajNaSerwer(Serwer{}, czekanieNaPlik(w->odczyt), [] {}, jak);
            akt.czekal += czas.elapsed();
        }
        if (k == KoniecCzekania::Zrobione) continue;
        const Blad b = bladZajetejBazy(w->baza, k == KoniecCzekania::Przerwane, w->odczyt);
        std::unique_lock<std::mutex> l(s.m);
        // (a try that went through as the wait was cut went through; a file no longer needed
        // is nobody's failure)
        if (w->przeszlo || w->puszczony) continue;
        s.porzucona = b;
        for (const auto& x : s.wstrzymane) x->puszczony = true;
        s.powiedz(l);
        porzucAkt(k, b);
    }
    const std::lock_guard<std::mutex> l(s.m);
    if (s.porzucona) throw *s.porzucona;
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
        const QDeadlineTimer koniec(granicaPytaniaOZycieMs());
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
