#include "platform/sql/praca_na_plikach.h"

#include "platform/sql/bledy_silnika.h"
#include "platform/sql/czekanie_na_blokade.h"
#include "platform/sql/czekanie_na_plik.h"
#include "platform/sql/czekanie_na_plik_p.h"
#include "platform/sql/czekanie_na_serwer.h"
#include "platform/sql/serwer.h"
#include "platform/watki.h"

#include <QElapsedTimer>
#include <QFuture>
#include <QPromise>
#include <QScopeGuard>
#include <QThread>
#include <QThreadPool>
#include <algorithm>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

namespace tavrel::sql {

// What the waiting thread of a PracaNaPlikach and its tasks share, under `m`.
struct PracaNaPlikach::Stan final : PracaPlikow {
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
    bool dlaOkien() const override { return okien; }
    std::optional<Blad> bladPorzucenia() override {
        const std::lock_guard<std::mutex> l(m);
        return porzucona;
    }
    void czekajWPracy(const QString& baza, const std::function<bool()>& proba, bool odczyt, int kolejnosc) override;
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

// A statement of a task refused for another's lock, the waiting thread being the thread of
// the windows: tried in place a few times, then tried on as long as its waiting thread waits
// for it, told when to stop.
void PracaNaPlikach::Stan::czekajWPracy(const QString& baza, const std::function<bool()>& proba, bool odczyt, int kolejnosc) {
    Stan& s = *this;
    int i = 0;
    for (; i < ProbyNaMiejscu; ++i) {
        QThread::msleep(ulong(krokProby(i).count()));
        if (proba()) return;
    }
    const auto w = std::make_shared<WstrzymanyPlik>();
    w->baza = baza;
    w->odczyt = odczyt;
    w->kolejnosc = kolejnosc;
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
        if (s.cv.wait_for(l, krokProby(i), [&] { return w->puszczony; })) break;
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
        watekNaPlikach().praca = s.get();
        watekNaPlikach().kolejnosc = 0;
        try {
            zadanie();
        } catch (...) {
        }
        watekNaPlikach().praca = nullptr;
        std::unique_lock<std::mutex> l(s->m);
        ++s->skonczonych;
        s->powiedz(l);
    });
}

void PracaNaPlikach::czytajTutaj(const std::function<void()>& praca) {
    const bool bylo = std::exchange(watekNaPlikach().udzialOkien, stan_->okien);
    const auto przywroc = qScopeGuard([&] { watekNaPlikach().udzialOkien = bylo; });
    praca();
}

void PracaNaPlikach::czytanyPlik(int kolejnosc) { watekNaPlikach().kolejnosc = kolejnosc; }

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

}  // namespace tavrel::sql
