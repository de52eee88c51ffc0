#include "platform/sql/czekanie_na_serwer.h"

#include "platform/watki.h"

#include "platform/sql/akt_p.h"
#include "platform/sql/czuwanie_p.h"
#include "platform/sql/rodzaj_czynnosci.h"
#include "platform/sql/slowa_czekania.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFutureWatcher>
#include <QPromise>
#include <QScopeGuard>
#include <QThreadPool>
#include <atomic>
#include <chrono>
#include <memory>
#include <utility>

namespace tavrel::sql {

namespace {
std::atomic<WidokCzekania*> widokCzekania{nullptr};
}  // namespace

void ustawWidokCzekania(WidokCzekania* widok) { widokCzekania = widok; }

namespace {

// How long a call is waited for before the windows are drawn meanwhile.
constexpr int PierwszaChwilaMs = 50;

// `praca` on a thread of the waits' pool (platform/watki.h), as a future.
QFuture<void> naPuli(std::function<void()> praca) {
    auto obietnica = std::make_shared<QPromise<void>>();
    QFuture<void> wynik = obietnica->future();
    obietnica->start();
    pulaCzekan().start([obietnica, praca = std::move(praca)] {
        try {
            praca();
        } catch (...) {
            obietnica->setException(std::current_exception());
        }
        obietnica->finish();
    });
    return wynik;
}

// The view the waits on this thread show, or null.
WidokCzekania* widokWatku() {
    WidokCzekania* const w = widokCzekania.load();
    return w && w->zOknami() ? w : nullptr;
}

CzekaniaOkien znakiCzekan;
// While it stands on the thread of the windows, that thread is marked as in a wait.
struct ZnakCzekania {
    const bool okien = watekOkien();
    static qint64 teraz() { return std::chrono::steady_clock::now().time_since_epoch().count(); }
    ZnakCzekania() {
        if (!okien) return;
        if (znakiCzekan.trwa == 0) znakiCzekan.czas = znakiCzekan.czas - teraz();
        ++znakiCzekan.poczete;
        ++znakiCzekan.trwa;
    }
    ~ZnakCzekania() {
        if (!okien) return;
        if (znakiCzekan.trwa == 1) znakiCzekan.czas = znakiCzekan.czas + teraz();
        --znakiCzekan.trwa;
    }
    ZnakCzekania(const ZnakCzekania&) = delete;
    ZnakCzekania& operator=(const ZnakCzekania&) = delete;
};
}  // namespace
const CzekaniaOkien& czekaniaOkien() { return znakiCzekan; }

bool czekanieZOknem() { return widokWatku() != nullptr; }

KoniecCzekania czekajNaSerwer(const Serwer& s, Oczekiwanie co, std::function<void()> praca, const Wezwanie& jak,
                              bool* zostawione) {
    const ZnakCzekania znak;
    if (zostawione) *zostawione = false;
    const auto c = std::make_shared<TrwajaceCzekanie>();
    c->co = co;
    c->czynnosc = RodzajCzynnosci::biezaca();
    c->jak = jak;
    c->tekst = tekstCzekania(co, false, c->czynnosc);
    c->naWatku = [](TrwajaceCzekanie::Wiesc) {};
    // The call's end as its thread reaches it, its failure with it, for the first moment
    // waited for without any event turned: a quick call's caller goes on as soon as the call
    // has returned, not once the thread has also told its future (a second wake-up of the
    // caller, as often as not). A call left before it began never begins.
    auto zadanie = [praca = std::move(praca), c] {
        const auto koniec = qScopeGuard([&] {
            c->zrobione();
            c->gotowe.release();
        });
        if (c->zostawione.load()) return;
        try {
            praca();
        } catch (...) {
            c->blad = std::current_exception();
        }
    };
    c->czas.start();
    QFuture<void> wywolanie = jak.uruchom ? jak.uruchom(std::move(zadanie)) : naPuli(std::move(zadanie));
    dodajDoCzuwania(c);
    auto wypisz = qScopeGuard([&] { usunZCzuwania(c); });
    // A call refused before it ran (its connection closed) fails at once, in its future
    // alone: nothing of it is waited for.
    const bool juz = c->gotowe.tryAcquire();
    if (!juz && wywolanie.isFinished()) wywolanie.waitForFinished();
    // Most calls end within a few milliseconds, no event turned meanwhile.
    if (!juz && !c->gotowe.tryAcquire(1, PierwszaChwilaMs)) {
        // The receiver of what the watch tells this wait, and the loop the wait turns.
        QEventLoop petla;
        ustawOdbiorce(*c, &petla);
        const auto bezOdbiorcy = qScopeGuard([&] { ustawOdbiorce(*c, nullptr); });
        std::unique_ptr<WidokCzekania::Okno> okno;
        bool oknoNalezne = false;
        // Whether this wait itself ended the loop that returned last.
        bool wlasneWyjscie = false;
        const auto wyjdz = [&] {
            wlasneWyjscie = true;
            petla.quit();
        };
        c->naWatku = [&](TrwajaceCzekanie::Wiesc w) {
            switch (w) {
            case TrwajaceCzekanie::Wiesc::Okno:
                oknoNalezne = true;
                wyjdz();
                break;
            case TrwajaceCzekanie::Wiesc::Co:
                if (okno) okno->ustawCo(coMowiOkno(*c));
                break;
            case TrwajaceCzekanie::Wiesc::Przerwij:
                if (okno) okno->pokazPrzerwij();
                break;
            case TrwajaceCzekanie::Wiesc::Zostawione: wyjdz(); break;
            }
        };
        QFutureWatcher<void> obserwator;
        QObject::connect(&obserwator, &QFutureWatcherBase::finished, &petla, wyjdz);
        obserwator.setFuture(wywolanie);
        const auto trwa = [&] { return !wywolanie.isFinished() && !c->zostawione.load(); };
        // The act goes on while it waits (the wait's own turns end no act), and the program's
        // work posted to run outside a wait waits for the end of this one.
        const CzekanieWAkcie wAkcie;
        // A call made inside another's wait (what a test posts to run there) shows no second
        // window over the one standing.
        const bool wewnatrz = wAkcie.wewnatrz();
        // The program's end ends every loop of the thread (and lets none run after it): the
        // call is then waited for without them, its bounds kept by the watch as before.
        bool bezPetli = false;
        const auto obrot = [&](QEventLoop::ProcessEventsFlags jak) {
            if (bezPetli || !trwa()) return;
            wlasneWyjscie = false;
            petla.exec(jak);
            if (!wlasneWyjscie && trwa()) bezPetli = true;
        };
        // Until the window is due the windows are drawn, and what the clerk types waits for
        // the call's end (a quick call's typing goes on).
        constexpr auto bezZegarow = QEventLoop::X11ExcludeTimers;
        obrot(bezZegarow | QEventLoop::ExcludeUserInputEvents);
        if (trwa() && oknoNalezne && !bezPetli) {
            WidokCzekania* const widok = wewnatrz || jak.bezOkna ? nullptr : widokWatku();
            if (widok)
                okno = widok->pokaz(!jak.naglowek.isEmpty()         ? jak.naglowek
                                    : co == Oczekiwanie::Polaczenie ? tekstLaczenia(s)
                                                                    : tekstOczekiwania(s),
                                    coMowiOkno(*c), [c] { c->przerwanePrzezUrzednika = true; });
            // Then one loop until the call ends or is left: the windows drawn, the program's
            // timers held, and the clerk's input dropped by the window (with none, left for
            // later).
            obrot(okno ? bezZegarow : bezZegarow | QEventLoop::ExcludeUserInputEvents);
        }
        const auto wypiszTeraz = [&] {
            wypisz.dismiss();
            usunZCzuwania(c);
        };
        if (!bezPetli) wypiszTeraz();
        if (okno) {
            // What was typed or clicked while the wait stood and still waits in the window
            // system's queue goes the same way, before the window goes.
            QCoreApplication::processEvents(bezZegarow);
            okno.reset();
        }
        if (bezPetli) {
            while (!c->zostawione.load() && !c->gotowe.tryAcquire(1, 20)) {
            }
            wypiszTeraz();
        }
        c->naWatku = [](TrwajaceCzekanie::Wiesc) {};
        if (c->zostawione.load()) {
            if (zostawione) *zostawione = true;
            return c->koniec();
        }
        // (a call refused before it ran, its connection closed as it was handed over, fails
        // in its future alone)
        wywolanie.waitForFinished();
    }
    if (c->blad) std::rethrow_exception(c->blad);
    return c->koniec();
}

bool czekajNaSerwer(const Serwer& s, Oczekiwanie co, const std::function<void()>& praca, const std::function<bool()>& zyje,
                    const std::function<void()>& utnij) {
    Wezwanie jak;
    jak.zyje = zyje;
    jak.utnij = utnij;
    return czekajNaSerwer(s, co, [&praca] { praca(); }, jak) == KoniecCzekania::Zrobione;
}

}  // namespace tavrel::sql
