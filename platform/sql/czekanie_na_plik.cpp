#include "platform/sql/czekanie_na_plik.h"

#include "platform/sql/akt.h"
#include "platform/sql/bledy_silnika.h"
#include "platform/sql/czekanie_na_blokade.h"
#include "platform/sql/czekanie_na_plik_p.h"
#include "platform/sql/czekanie_na_serwer.h"
#include "platform/sql/serwer.h"
#include "platform/watki.h"

#include <QElapsedTimer>
#include <QObject>
#include <QScopeGuard>
#include <QThread>
#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <iterator>
#include <memory>
#include <mutex>

namespace tavrel::sql {

WatekNaPlikach& watekNaPlikach() {
    thread_local WatekNaPlikach w;
    return w;
}

MiejscePliku miejscePliku() {
    const WatekNaPlikach& w = watekNaPlikach();
    if (watekOkien()) return w.udzialOkien ? MiejscePliku::UdzialOkien : MiejscePliku::Okien;
    return w.praca && w.praca->dlaOkien() ? MiejscePliku::PracaDlaOkien : MiejscePliku::Inne;
}

namespace {
AktNaPlikach& aktNaPlikach() {
    static AktNaPlikach a;
    return a;
}
}  // namespace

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

void porzucAkt(KoniecCzekania k, const Blad& b) {
    oznaczAktPorzucony(k);
    aktNaPlikach().porzucony = b;
}

QString naglowekPliku(const QString& baza) { return QStringLiteral("Oczekiwanie na bazę danych %1 …").arg(baza); }
Oczekiwanie czekanieNaPlik(bool odczyt) { return odczyt ? Oczekiwanie::BlokadaOdczytu : Oczekiwanie::Blokada; }

std::chrono::milliseconds krokProby(int proba) {
    static constexpr int Kroki[] = {1, 2, 5, 10, 15, 20, 25, 25, 25, 50, 50, 100};
    return std::chrono::milliseconds(proba < int(std::size(Kroki)) ? Kroki[proba] : 100);
}

namespace {

// Whether the statement runs on the thread of the windows (on its own, or doing its share of a
// pool's work).
bool naWatkuOkien(MiejscePliku gdzie) { return gdzie == MiejscePliku::Okien || gdzie == MiejscePliku::UdzialOkien; }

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
            if (s->cv.wait_for(l, krokProby(i), [&] { return s->koniec; })) return;
            s->odpowiedziano = false;
            QMetaObject::invokeMethod(s->odbiorca, [s] { s->sprobuj(); }, Qt::QueuedConnection);
            s->cv.wait(l, [&] { return s->odpowiedziano || s->koniec; });
            if (s->przeszlo || s->koniec) return;
        }
    }
};

}  // namespace

void czekajNaPlik(const QString& baza, const std::function<bool()>& proba, bool odczyt) {
    const MiejscePliku gdzie = miejscePliku();
    if (gdzie == MiejscePliku::PracaDlaOkien) {
        watekNaPlikach().praca->czekajWPracy(baza, proba, odczyt, watekNaPlikach().kolejnosc);
        return;
    }
    if (gdzie == MiejscePliku::UdzialOkien) throw PlikDlaPuli{};
    const bool okien = gdzie == MiejscePliku::Okien;
    AktNaPlikach* const akt = okien ? &liczonyAkt() : nullptr;
    QElapsedTimer czas;
    czas.start();
    const qint64 limit = czekanieMs() - (akt ? akt->czekal : 0);
    const auto doliczone = qScopeGuard([&] {
        if (akt) akt->czekal += czas.elapsed();
    });
    int i = 0;
    for (; (!okien || i < ProbyNaMiejscu) && czas.elapsed() < limit; ++i) {
        QThread::msleep(ulong(std::min<qint64>(krokProby(i).count(), limit - czas.elapsed())));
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
    if (!naWatkuOkien(miejscePliku()) || !aktPorzucony()) return std::nullopt;
    return aktNaPlikach().porzucony;
}

void sprawdzAktNaPlikach(bool cofa) {
    if (!naWatkuOkien(miejscePliku())) {
        // a thread of a pool's work given up with its act
        if (PracaPlikow* praca = watekNaPlikach().praca; praca && !cofa)
            if (const auto b = praca->bladPorzucenia()) throw *b;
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

}  // namespace tavrel::sql
