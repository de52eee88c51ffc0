#include "platform/sql/czekanie_na_serwer.h"

#include "platform/watki.h"

#include "platform/sql/granice_czekania.h"

#include "platform/sql/brak_polaczenia.h"
#include "platform/sql/rodzaj_czynnosci.h"
#include "platform/sql/serwer.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFutureWatcher>
#include <QList>
#include <QPointer>
#include <QPromise>
#include <QScopeGuard>
#include <QSemaphore>
#include <QStringList>
#include <QThread>
#include <QThreadPool>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <libpq-fe.h>
#include <mutex>
#include <utility>
#include <vector>

namespace tavrel::sql {

QByteArray opisPolaczenia(const Serwer& s, const QString& opcje) {
    const auto wartosc = [](QString v) {
        v.replace(u'\\', QStringLiteral("\\\\")).replace(u'\'', QStringLiteral("\\'"));
        return u'\'' + v + u'\'';
    };
    QStringList czesci;
    const auto dodaj = [&](const char* klucz, const QString& v) {
        if (!v.isEmpty()) czesci << QLatin1String(klucz) + u'=' + wartosc(v);
    };
    dodaj("host", s.host);
    dodaj("dbname", s.baza);
    dodaj("user", s.uzytkownik);
    if (s.port > -1) dodaj("port", QString::number(s.port));
    if (!opcje.isEmpty()) czesci << QString(opcje).replace(u';', u' ');
    return czesci.join(u' ').toLocal8Bit();
}

QString tekstLaczenia(const Serwer& s) {
    return QStringLiteral("Łączenie z serwerem bazy danych %1, port %2, baza %3 …")
        .arg(s.host.isEmpty() ? QStringLiteral("localhost") : s.host)
        .arg(s.port)
        .arg(s.baza);
}

QByteArray opisPytania(const Serwer& s, const QString& opcje) {
    const int sekundy = std::max(2, (granicaPytaniaOZycieMs() + 999) / 1000);
    return opisPolaczenia(s, opcje + QStringLiteral(";connect_timeout=%1").arg(sekundy));
}

bool serwerOdpowiada(const QByteArray& opis) { return PQping(opis.constData()) != PQPING_NO_RESPONSE; }

QString tekstOczekiwania(const Serwer& s) {
    return QStringLiteral("Oczekiwanie na serwer bazy danych %1, port %2, baza %3 …")
        .arg(s.host.isEmpty() ? QStringLiteral("localhost") : s.host)
        .arg(s.port)
        .arg(s.baza);
}

QString tekstCzekania(Oczekiwanie co, bool zyje, Czynnosc czynnosc) {
    switch (co) {
    case Oczekiwanie::Polaczenie: return QStringLiteral("Trwa łączenie z serwerem.");
    case Oczekiwanie::Zatwierdzenie: return QStringLiteral("Serwer zapisuje zmiany.");
    case Oczekiwanie::Blokada:
    case Oczekiwanie::BlokadaOdczytu:
        return QStringLiteral("Baza danych jest zajęta przez inne stanowisko: %1 czeka, aż tamto stanowisko skończy swój "
                              "zapis.")
            .arg(czynnosc == Czynnosc::Szukanie               ? QStringLiteral("szukanie")
                 : czynnosc == Czynnosc::Pobranie             ? QStringLiteral("pobranie danych")
                 : co == Oczekiwanie::BlokadaOdczytu ? QStringLiteral("odczyt")
                                                              : QStringLiteral("zapis"));
    case Oczekiwanie::Polecenie: break;
    }
    return zyje ? QStringLiteral("Serwer odpowiada, a polecenie wciąż trwa (być może czeka na dane zajęte przez inne "
                                 "stanowisko).")
                : QStringLiteral("Serwer wykonuje polecenie.");
}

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

// One wait under way, as its watch (below) keeps it: its call, its clock, and what the watch
// has found and done. The watch alone changes it, but for what the waiting thread marks
// atomically (the call's end, the clerk's "Przerwij").
struct TrwajaceCzekanie {
    Oczekiwanie co = Oczekiwanie::Polecenie;
    Czynnosc czynnosc = Czynnosc::Zapis;  // what the act waiting does, for the window's words
    Wezwanie jak;
    QElapsedTimer czas;
    QObject* odbiorca = nullptr;  // on the waiting thread, under the watch's lock: what the watch tells it is posted to it
    // What the watch tells, run on the waiting thread: the window due, the second line
    // changed, "Przerwij" offered, the call left.
    enum class Wiesc { Okno, Co, Przerwij, Zostawione };
    std::function<void(Wiesc)> naWatku;
    bool zarejestrowane = false;  // under the watch's lock: posted to only while it is
    // `skonczone`: the call has returned (set by its thread as it returns, before its future
    // ends), so the watch leaves it alone; `wynik`: how the wait ends, settled once by whichever
    // comes first, the call's end (Zrobione) or the watch's finding (oznacz), so that a call
    // that ended is never reported as cut, stopped or past its bound.
    std::atomic<bool> skonczone{false}, przerwanePrzezUrzednika{false};
    static constexpr int Trwa = -1;
    std::atomic<int> wynik{Trwa};
    std::atomic<bool> zostawione{false};
    // The call's end as its thread reaches it (see czekajNaSerwer).
    QSemaphore gotowe;
    qint64 sprawdzenie = granicaMilczeniaMs();  // when the server is next asked whether it lives
    bool pytanieTrwa = false, oBlokadeTrwa = false;
    qint64 pytanieOd = 0;  // when the question under way was asked
    int nrPytania = 0;     // its number: an answer past the question's bound is not heard
    qint64 nastepneOBlokade = progPytaniaOBlokadeMs();
    bool zablokowane = false, odpowiada = false, oknoPokazane = false, przerwijPokazane = false;
    QElapsedTimer konczone, odUciecia;  // since the call was told to end, since its link was cut
    bool uciete = false;
    QString tekst;  // under the watch's lock

    KoniecCzekania koniec() const {
        const int w = wynik.load();
        return w == Trwa ? KoniecCzekania::Zrobione : KoniecCzekania(w);
    }
    // Whether the watch has not settled the wait yet (nor has the call ended it).
    bool trwa() const { return wynik.load() == Trwa; }
    // The call's end, from its thread: the wait is done unless the watch settled it first.
    void zrobione() {
        skonczone = true;
        int t = Trwa;
        wynik.compare_exchange_strong(t, int(KoniecCzekania::Zrobione));
    }
    // Whether the watch has settled the wait (the call not ended before it).
    bool oznaczone() const {
        const int w = wynik.load();
        return w != Trwa && w != int(KoniecCzekania::Zrobione);
    }
    // The watch's finding `k`, unless the call has ended first (or another finding came).
    bool oznacz(KoniecCzekania k) {
        int t = Trwa;
        return wynik.compare_exchange_strong(t, int(k));
    }
    // A mute server found while the call's statement was being cancelled: the wait ends as mute.
    bool oznaczNiemy() {
        int w = wynik.load();
        while (w == int(KoniecCzekania::PoGranicy) || w == int(KoniecCzekania::Przerwane))
            if (wynik.compare_exchange_weak(w, int(KoniecCzekania::Niemy))) return true;
        return false;
    }
};

// The watch over every wait under way, on a thread of its own: the bounds' timer runs there,
// not on the waiting thread, whose own timers are held while it waits. It tells the waiting
// thread what to show by calls posted to the wait's receiver, and ends a wait by ending its
// call (cut, cancelled) or, for a call that holds nothing of its caller's, by leaving it.
class Straz {
public:
    static Straz& ta() {
        static Straz* const s = new Straz;  // never destroyed: its thread outlives the statics
        return *s;
    }

    // A wait added; the watch's thread is woken only when its timer stands (a second without
    // waits stops it), not for every call.
    void dodaj(const std::shared_ptr<TrwajaceCzekanie>& c) {
        bool uruchom = false;
        {
            std::lock_guard<std::mutex> l(m);
            c->zarejestrowane = true;
            czekania.push_back(c);
            uruchom = !zegarChodzi;
            zegarChodzi = true;
        }
        if (uruchom)
            QMetaObject::invokeMethod(obiekt, [this] {
                turyBezCzekan = 0;
                zegar->start();
            }, Qt::QueuedConnection);
    }
    // The loop the waiting thread turns, from its first turn on: what the watch tells the wait
    // is posted to it (before it, nothing is told: the watch tells nothing that early).
    void ustawOdbiorce(TrwajaceCzekanie& c, QObject* odbiorca) {
        std::lock_guard<std::mutex> l(m);
        c.odbiorca = odbiorca;
    }
    void usun(const std::shared_ptr<TrwajaceCzekanie>& c) {
        std::lock_guard<std::mutex> l(m);
        c->zarejestrowane = false;
        std::erase(czekania, c);
    }

private:
    Straz() {
        obiekt = new QObject;
        watek = nowyWatek(QStringLiteral("tavrel:czuwanie"), obiekt);
        QMetaObject::invokeMethod(obiekt, [this] {
            zegar = new QTimer(obiekt);
            zegar->setInterval(20);
            QObject::connect(zegar, &QTimer::timeout, obiekt, [this] { tura(); });
        }, Qt::BlockingQueuedConnection);
    }

    // Tells the waiting thread of `c` while it waits.
    void powiedz(const std::shared_ptr<TrwajaceCzekanie>& c, TrwajaceCzekanie::Wiesc w) {
        std::lock_guard<std::mutex> l(m);
        if (c->zarejestrowane && c->odbiorca)
            QMetaObject::invokeMethod(c->odbiorca, [c, w] { c->naWatku(w); }, Qt::QueuedConnection);
    }
    void pokazCo(const std::shared_ptr<TrwajaceCzekanie>& c) {
        {
            std::lock_guard<std::mutex> l(m);
            c->tekst = tekstCzekania(c->zablokowane ? Oczekiwanie::Blokada : c->co, c->odpowiada, c->czynnosc);
        }
        powiedz(c, TrwajaceCzekanie::Wiesc::Co);
    }

public:
    // What the window of `c` says it waits for, as the watch last found it.
    QString tekst(const TrwajaceCzekanie& c) {
        std::lock_guard<std::mutex> l(m);
        return c.tekst;
    }

private:

    void tura() {
        std::vector<std::shared_ptr<TrwajaceCzekanie>> teraz;
        {
            std::lock_guard<std::mutex> l(m);
            if (czekania.empty()) {
                if (++turyBezCzekan < TuryDoPostoju) return;
                zegarChodzi = false;
            } else {
                turyBezCzekan = 0;
                teraz = czekania;
            }
        }
        if (teraz.empty()) {
            // (a wait added from now on starts it again, after this)
            zegar->stop();
            return;
        }
        for (const auto& c : teraz) pilnuj(c);
    }

    void utnij(TrwajaceCzekanie& c) {
        if (c.uciete) return;
        c.uciete = true;
        c.odUciecia.start();
        if (c.jak.utnij) c.jak.utnij();
    }
    // Tells the wait to end for `dlaczego`: a mute server's call is cut at once, another has
    // its statement cancelled on the server first.
    void zakoncz(TrwajaceCzekanie& c, KoniecCzekania dlaczego) {
        if (c.oznacz(dlaczego)) {
            c.konczone.start();
            if (dlaczego == KoniecCzekania::Niemy || !c.jak.anulujNaSerwerze || !c.jak.anulujNaSerwerze()) utnij(c);
        } else if (dlaczego == KoniecCzekania::Niemy && c.oznaczNiemy()) {
            utnij(c);
        }
    }

    // Asks the server `pytanie` on a thread of the pool (a link of its own, which may take its
    // time); `odpowiedz` takes the answer on the watch's thread.
    using Odpowiedz = std::function<void(const std::shared_ptr<TrwajaceCzekanie>&, bool)>;
    void zapytaj(const std::shared_ptr<TrwajaceCzekanie>& w, std::function<bool()> pytanie, Odpowiedz odpowiedz) {
        pulaCzekan().start([this, w, pytanie = std::move(pytanie), odpowiedz = std::move(odpowiedz)] {
            const bool tak = pytanie();
            QMetaObject::invokeMethod(obiekt, [w, tak, odpowiedz] { odpowiedz(w, tak); }, Qt::QueuedConnection);
        });
    }

    void pilnuj(const std::shared_ptr<TrwajaceCzekanie>& w) {
        TrwajaceCzekanie& c = *w;
        if (c.skonczone || c.zostawione.load()) return;
        const qint64 minelo = c.czas.elapsed();
        if (!c.oknoPokazane && minelo >= progOknaLaczeniaMs()) {
            c.oknoPokazane = true;
            powiedz(w, TrwajaceCzekanie::Wiesc::Okno);
        }
        if (!c.przerwijPokazane && minelo >= progOknaLaczeniaMs() + progPrzerwaniaMs() &&
            (c.jak.utnij || c.jak.anulujNaSerwerze || c.jak.porzucalne)) {
            c.przerwijPokazane = true;
            powiedz(w, TrwajaceCzekanie::Wiesc::Przerwij);
        }
        if (c.przerwanePrzezUrzednika && c.trwa()) zakoncz(c, KoniecCzekania::Przerwane);
        if (c.oznaczone()) {
            // A cancelled statement the server does not end (its process stopped) has its link
            // cut; a call that holds nothing of its caller's and does not end even so (a
            // statement queued behind another) is left to its thread, at once when it cannot
            // be cut (a connection being made, a question).
            if (c.konczone.elapsed() >= zwlokaAnulowaniaMs()) utnij(c);
            if (c.uciete && c.jak.porzucalne && c.odUciecia.elapsed() >= (c.jak.utnij ? zwlokaAnulowaniaMs() : 0)) {
                c.zostawione.store(true);
                powiedz(w, TrwajaceCzekanie::Wiesc::Zostawione);
            }
            return;
        }
        if (c.jak.blokada && !c.oBlokadeTrwa && minelo >= c.nastepneOBlokade) {
            c.oBlokadeTrwa = true;
            zapytaj(w, c.jak.blokada, [this](const std::shared_ptr<TrwajaceCzekanie>& w, bool tak) {
                w->oBlokadeTrwa = false;
                w->nastepneOBlokade = w->czas.elapsed() + odstepPytanOBlokadeMs();
                if (tak == w->zablokowane) return;
                w->zablokowane = tak;
                pokazCo(w);
            });
        }
        if (c.jak.granicaMs > 0 && minelo >= c.jak.granicaMs) {
            zakoncz(c, KoniecCzekania::PoGranicy);
            return;
        }
        // A server that does not answer the question within its bound is mute, however long
        // the client library would go on trying (an address after another, a name looked up).
        if (c.pytanieTrwa && minelo - c.pytanieOd >= granicaPytaniaOZycieMs()) {
            c.pytanieTrwa = false;
            ++c.nrPytania;
            zakoncz(c, KoniecCzekania::Niemy);
            return;
        }
        if (c.jak.zyje && !c.pytanieTrwa && minelo >= c.sprawdzenie) {
            c.pytanieTrwa = true;
            c.pytanieOd = minelo;
            const int nr = ++c.nrPytania;
            zapytaj(w, c.jak.zyje, [this, nr](const std::shared_ptr<TrwajaceCzekanie>& w, bool tak) {
                if (nr != w->nrPytania) return;
                w->pytanieTrwa = false;
                if (w->skonczone || !w->trwa()) return;
                if (!tak) {
                    zakoncz(*w, KoniecCzekania::Niemy);
                    return;
                }
                w->sprawdzenie = w->czas.elapsed() + granicaMilczeniaMs();
                w->odpowiada = true;
                pokazCo(w);
            });
        }
    }

    QThread* watek = nullptr;
    QObject* obiekt = nullptr;  // on `watek`: its timer's and the questions' answers' context
    QTimer* zegar = nullptr;
    std::mutex m;
    std::vector<std::shared_ptr<TrwajaceCzekanie>> czekania;
    bool zegarChodzi = false;  // under `m`: the timer runs, or its start is posted
    static constexpr int TuryDoPostoju = 50;
    int turyBezCzekan = 0;  // on the watch's thread
};

}  // namespace

namespace {

// An act on the thread of the windows: what it has met, and the depth of the event loops
// (QThread::loopLevel) whose turns it comes from.
struct Akt {
    std::optional<KoniecCzekania> porzucony;
    bool powiedziane = false;
    int poziom = 0;
    QList<std::function<void(bool)>> naKoncu;  // run once the act has ended (naKoncuAktu)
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
    if (a.stos.back().poziom < poziom) a.stos.push_back(Akt{std::nullopt, false, poziom, {}});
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
        a.stos.push_back(Akt{std::nullopt, false, poziom, {}});
        return;
    }
    zakonczAkt(std::exchange(a.stos.back(), Akt{std::nullopt, false, poziom, {}}));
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

// Posts `f` to run on the thread of `kontekst` (pozaCzekaniem).
void wyslijPozaCzekaniem(QObject* kontekst, std::function<void()> f) {
    QMetaObject::invokeMethod(
        kontekst,
        [k = QPointer<QObject>(kontekst), f = std::move(f)]() mutable {
            if (akty().czekania > 0) {
                akty().poCzekaniu.append(Odlozone{k, std::move(f)});
                return;
            }
            f();
        },
        Qt::QueuedConnection);
}
// The work that came due inside the waits now over, posted again in its order (before what
// the act posts after them).
void wyslijOdlozone() {
    const QList<Odlozone> odlozone = std::exchange(akty().poCzekaniu, {});
    for (const Odlozone& o : odlozone)
        if (o.kontekst) wyslijPozaCzekaniem(o.kontekst.data(), o.f);
}

}  // namespace

namespace {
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
    // The call's end as its thread reaches it, for the first moment waited for without any
    // event turned; a call left before it began never begins.
    auto zadanie = [praca = std::move(praca), c] {
        const auto koniec = qScopeGuard([&] {
            c->zrobione();
            c->gotowe.release();
        });
        if (!c->zostawione.load()) praca();
    };
    c->czas.start();
    QFuture<void> wywolanie = jak.uruchom ? jak.uruchom(std::move(zadanie)) : naPuli(std::move(zadanie));
    Straz::ta().dodaj(c);
    auto wypisz = qScopeGuard([&] { Straz::ta().usun(c); });
    // Most calls end within a few milliseconds, no event turned meanwhile.
    if (!c->gotowe.tryAcquire(1, PierwszaChwilaMs)) {
        // The receiver of what the watch tells this wait, and the loop the wait turns.
        QEventLoop petla;
        Straz::ta().ustawOdbiorce(*c, &petla);
        const auto bezOdbiorcy = qScopeGuard([&] { Straz::ta().ustawOdbiorce(*c, nullptr); });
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
                if (okno) okno->ustawCo(Straz::ta().tekst(*c));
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
        const bool okien = watekOkien();
        // A call made inside another's wait (what a test posts to run there) shows no second
        // window over the one standing.
        const bool wewnatrz = okien && akty().czekania > 0;
        if (okien) ++akty().czekania;
        const auto poCzekaniu = qScopeGuard([&] {
            if (okien && --akty().czekania == 0) wyslijOdlozone();
        });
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
                                    Straz::ta().tekst(*c), [c] { c->przerwanePrzezUrzednika = true; });
            // Then one loop until the call ends or is left: the windows drawn, the program's
            // timers held, and the clerk's input dropped by the window (with none, left for
            // later).
            obrot(okno ? bezZegarow : bezZegarow | QEventLoop::ExcludeUserInputEvents);
        }
        const auto wypiszTeraz = [&] {
            wypisz.dismiss();
            Straz::ta().usun(c);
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
    }
    wywolanie.waitForFinished();  // its failure thrown here
    return c->koniec();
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
    if (!watekOkien() || QThread::currentThread() != kontekst->thread()) {
        QMetaObject::invokeMethod(kontekst, std::move(f), Qt::QueuedConnection);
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
        QMetaObject::invokeMethod(krok->kontekst.data(), [krok] {
            if (akty().czekania > 0) {
                wyslijKrok(krok);
                return;
            }
            const std::function<void()> f = std::move(krok->f);
            f();
        }, Qt::QueuedConnection);
    });
}

}  // namespace

void wDalszymAkcie(QObject* kontekst, std::function<void()> f) {
    if (!watekOkien()) {
        QMetaObject::invokeMethod(kontekst, std::move(f), Qt::QueuedConnection);
        return;
    }
    sledzAkt();
    wyslijKrok(std::make_shared<KrokAktu>(kontekst, std::move(f)));
}

bool czekajNaSerwer(const Serwer& s, Oczekiwanie co, const std::function<void()>& praca, const std::function<bool()>& zyje,
                    const std::function<void()>& utnij) {
    Wezwanie jak;
    jak.zyje = zyje;
    jak.utnij = utnij;
    return czekajNaSerwer(s, co, [&praca] { praca(); }, jak) == KoniecCzekania::Zrobione;
}

CzekanieNaSerwer::CzekanieNaSerwer(const Serwer& s, const QString& opcje, int granicaMs) {
    if (!widokWatku()) return;
    const QByteArray opis = opisPolaczenia(s, opcje);
    // (shared with the call by value: a link not made within the bounds is left to its thread)
    const auto blad = std::make_shared<std::optional<QString>>();
    Wezwanie jak;
    jak.zyje = [pytanie = opisPytania(s, opcje)] { return serwerOdpowiada(pytanie); };
    jak.granicaMs = granicaMs;
    jak.porzucalne = true;
    bool zostawione = false;
    czekajNaSerwer(s, Oczekiwanie::Polaczenie, [opis, blad] {
        const KomunikatyBibliotekiBezTlumaczenia angielskie;
        PGconn* const polaczenie = PQconnectdb(opis.constData());
        if (PQstatus(polaczenie) != CONNECTION_OK) *blad = QString::fromLocal8Bit(PQerrorMessage(polaczenie));
        PQfinish(polaczenie);
    }, jak, &zostawione);
    // (the client library's words for a link its connect timeout ended)
    blad_ = zostawione ? std::optional<QString>(QLatin1String("timeout expired")) : *blad;
}

CzekanieNaSerwer::~CzekanieNaSerwer() = default;

}  // namespace tavrel::sql
