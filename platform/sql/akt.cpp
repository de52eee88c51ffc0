#include "platform/sql/akt.h"

#include "platform/sql/akt_p.h"

#include "platform/watki.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QList>
#include <QMetaObject>
#include <QPointer>
#include <QScopeGuard>
#include <QThread>
#include <memory>
#include <utility>
#include <vector>

namespace tavrel::sql {

namespace {

// An act on the thread of the windows: what it has met, and the depth of the event loops
// (QThread::loopLevel) whose turns it comes from.
struct Akt {
    std::optional<KoniecCzekania> porzucony;
    bool powiedziane = false;
    int poziom = 0;
    QList<std::function<void(bool)>> naKoncu;  // run once the act has ended (naKoncuAktu)
    std::optional<ZapisaneWAkcie> zapisane;     // what of it stands stored (zapisanoWAkcie)
    std::function<void(const Blad&)> pudlo;     // its box once given up, named by its button (nazwijAkt)
    Czynnosc czynnosc = Czynnosc::Zapis;        // the words of that box
};
// Work posted to run outside a wait (pozaCzekaniem) that came due inside one.
struct Odlozone {
    QPointer<QObject> kontekst;
    std::function<void()> f;
};
// The acts of the thread of the windows, kept on that thread alone: the act under way last,
// under it those whose code opened a loop of its own (a modal window's) that still turns.
struct Akty {
    std::vector<Akt> stos{Akt{}};
    QList<std::function<void()>> poKoncu;
    QList<Odlozone> poCzekaniu;
    int czekania = 0;  // the waits under way on the thread
    int dalsze = 0;    // the act's own steps posted and not yet run (wDalszymAkcie)
    bool sledzony = false;
    bool konczy = false;  // the work of the act's turn runs (poKoncuAktu): under the act it came from
};
Akty& akty() {
    static Akty a;
    return a;
}
// What waited for the act `a`'s end runs, told whether the clerk was told in it that a call of
// it was given up.
void zakonczAkt(Akt a) {
    for (const auto& f : std::as_const(a.naKoncu)) f(a.powiedziane);
}
// The acts of the loops that have ended since (deeper than the loop now turning) are over,
// the act that opened each going on.
void zdejmijZakonczone(Akty& a, int poziom) {
    while (a.stos.size() > 1 && a.stos.back().poziom > poziom) {
        Akt konczony = std::move(a.stos.back());
        a.stos.pop_back();
        zakonczAkt(std::move(konczony));
    }
}
// The act under way, as the loop now turning is: a loop begun inside the act (a message
// box's, a file dialog's, a question's, a window's of the program shown modally) has acts of
// its own. A wait's own loop is no loop of an act: inside a wait, the act goes on as it stood.
Akt& biezacy() {
    Akty& a = akty();
    if (a.czekania > 0 || a.konczy) return a.stos.back();
    const int poziom = QThread::currentThread()->loopLevel();
    zdejmijZakonczone(a, poziom);
    if (a.stos.back().poziom < poziom) a.stos.push_back(Akt{std::nullopt, false, poziom, {}, std::nullopt, {}, Czynnosc::Zapis});
    return a.stos.back();
}
// The act's end, as the thread turns its events (see poKoncuAktu): in the loop the act runs
// in, the clerk's next step comes; a loop deeper than the act's begins acts of its own.
void koniecAktu() {
    Akty& a = akty();
    if (a.czekania > 0) return;
    const int poziom = QThread::currentThread()->loopLevel();
    zdejmijZakonczone(a, poziom);
    {
        // (a look-up's box the act set off is told or not as that act was told)
        a.konczy = true;
        const auto koniec = qScopeGuard([&] { a.konczy = false; });
        while (!a.poKoncu.isEmpty()) {
            const std::function<void()> f = a.poKoncu.takeFirst();
            f();
        }
    }
    // the act goes on in a step of its own posted to run now
    if (a.dalsze > 0) return;
    if (a.stos.back().poziom < poziom) {
        a.stos.push_back(Akt{std::nullopt, false, poziom, {}, std::nullopt, {}, Czynnosc::Zapis});
        return;
    }
    zakonczAkt(std::exchange(a.stos.back(), Akt{std::nullopt, false, poziom, {}, std::nullopt, {}, Czynnosc::Zapis}));
}
// Watches the thread of the windows turn its events, once.
void sledzAkt() {
    Akty& a = akty();
    if (a.sledzony) return;
    QAbstractEventDispatcher* const d = QAbstractEventDispatcher::instance();
    if (!d) return;
    a.sledzony = true;
    QObject::connect(d, &QAbstractEventDispatcher::aboutToBlock, d, koniecAktu, Qt::DirectConnection);
    QObject::connect(d, &QAbstractEventDispatcher::awake, d, koniecAktu, Qt::DirectConnection);
}

// The one post of the program's work (its own, or that of the waits' callers) to run a turn
// later on the thread of `kontekst`: every such post goes through here, what it does when it
// comes inside a wait being the caller's `f` (held by pozaCzekaniem and wDalszymAkcie).
void wyslij(QObject* kontekst, std::function<void()> f) {
    QMetaObject::invokeMethod(kontekst, std::move(f), Qt::QueuedConnection);
}
// Whether `kontekst` lives on the thread of the windows, whose waits hold what is posted to it.
bool kontekstOkien(const QObject* kontekst) {
    const QCoreApplication* app = QCoreApplication::instance();
    return app && kontekst->thread() == app->thread();
}

// Posts `f` to run on the thread of the windows, `kontekst`'s, outside a wait (pozaCzekaniem),
// from any thread.
void wyslijPozaCzekaniem(QObject* kontekst, std::function<void()> f) {
    wyslij(
        kontekst,
        [k = QPointer<QObject>(kontekst), f = std::move(f)]() mutable {
            if (akty().czekania > 0) {
                akty().poCzekaniu.append(Odlozone{k, std::move(f)});
                return;
            }
            f();
        });
}
// The work that came due inside the waits now over, posted again in its order (before what
// the act posts after them).
void wyslijOdlozone() {
    const QList<Odlozone> odlozone = std::exchange(akty().poCzekaniu, {});
    for (const Odlozone& o : odlozone)
        if (o.kontekst) wyslijPozaCzekaniem(o.kontekst.data(), o.f);
}

}  // namespace

CzekanieWAkcie::CzekanieWAkcie() : okien_(watekOkien()), wewnatrz_(okien_ && akty().czekania > 0) {
    if (okien_) ++akty().czekania;
}

CzekanieWAkcie::~CzekanieWAkcie() {
    if (okien_ && --akty().czekania == 0) wyslijOdlozone();
}

std::optional<KoniecCzekania> aktPorzucony() {
    if (!watekOkien()) return std::nullopt;
    return biezacy().porzucony;
}

void oznaczAktPorzucony(KoniecCzekania k) {
    if (k == KoniecCzekania::Zrobione || !watekOkien()) return;
    sledzAkt();
    Akt& a = biezacy();
    if (!a.porzucony) a.porzucony = k;
}

bool powiedzianeWAkcie() {
    if (!watekOkien()) return false;
    sledzAkt();
    return std::exchange(biezacy().powiedziane, true);
}

void zapisanoWAkcie(const QString& zapisane, const QString& pozostale, bool powtorzenie) {
    if (!watekOkien()) return;
    sledzAkt();
    std::optional<ZapisaneWAkcie>& z = biezacy().zapisane;
    if (!z) z.emplace();
    z->zapisane << zapisane;
    z->pozostale = pozostale;
    z->powtorzenie = powtorzenie;
}

void nazwijAkt(Czynnosc czynnosc, std::function<void(const Blad&)> pudlo) {
    if (!watekOkien()) return;
    sledzAkt();
    Akt& a = biezacy();
    if (a.pudlo) return;
    a.pudlo = std::move(pudlo);
    a.czynnosc = czynnosc;
}

std::optional<NazwanyAkt> nazwanyAkt() {
    if (!watekOkien()) return std::nullopt;
    const Akt& a = biezacy();
    if (!a.pudlo) return std::nullopt;
    return NazwanyAkt{a.czynnosc, a.pudlo};
}

std::optional<ZapisaneWAkcie> zapisaneWAkcie() {
    if (!watekOkien()) return std::nullopt;
    return biezacy().zapisane;
}

void poKoncuAktu(std::function<void()> f) {
    if (!watekOkien()) {
        f();
        return;
    }
    sledzAkt();
    akty().poKoncu.append(std::move(f));
}

void pozaCzekaniem(QObject* kontekst, std::function<void()> f) {
    if (!kontekst) return;
    // (a context of another thread: no wait of the windows' stands between it and its loop)
    if (!kontekstOkien(kontekst)) {
        wyslij(kontekst, std::move(f));
        return;
    }
    wyslijPozaCzekaniem(kontekst, std::move(f));
}

void naKoncuAktu(std::function<void(bool powiedziane)> f) {
    if (!watekOkien()) {
        f(false);
        return;
    }
    sledzAkt();
    biezacy().naKoncu.append(std::move(f));
}

void poAkcie(QObject* kontekst, std::function<void()> f) {
    poKoncuAktu([k = QPointer<QObject>(kontekst), f = std::move(f)] {
        // run from the loop, not from within the act's end
        if (k) pozaCzekaniem(k.data(), f);
    });
}

namespace {

// A step of the act under way posted to run: while it lives (until it has run, or its
// context has gone with it unrun), the act does not end.
struct KrokAktu {
    QPointer<QObject> kontekst;
    std::function<void()> f;
    KrokAktu(QObject* k, std::function<void()> f) : kontekst(k), f(std::move(f)) { ++akty().dalsze; }
    ~KrokAktu() { --akty().dalsze; }
    KrokAktu(const KrokAktu&) = delete;
    KrokAktu& operator=(const KrokAktu&) = delete;
};
// Posted as the thread next turns its events outside a wait, after what the act posted
// before that turn; taken by a wait's loop (a wait begun by what was posted before it), it is
// posted again after that wait.
void wyslijKrok(const std::shared_ptr<KrokAktu>& krok) {
    akty().poKoncu.append([krok] {
        if (!krok->kontekst) return;
        wyslij(krok->kontekst.data(), [krok] {
            if (akty().czekania > 0) {
                wyslijKrok(krok);
                return;
            }
            const std::function<void()> f = std::move(krok->f);
            f();
        });
    });
}

}  // namespace

void wDalszymAkcie(QObject* kontekst, std::function<void()> f) {
    // (from another thread there is no act of the clerk's: posted outside a wait alone)
    if (!watekOkien()) {
        pozaCzekaniem(kontekst, std::move(f));
        return;
    }
    sledzAkt();
    wyslijKrok(std::make_shared<KrokAktu>(kontekst, std::move(f)));
}

}  // namespace tavrel::sql
