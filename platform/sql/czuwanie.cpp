#include "platform/sql/czuwanie_p.h"

#include "platform/watki.h"

#include "platform/sql/granice_czekania.h"
#include "platform/sql/slowa_czekania.h"

#include <QMetaObject>
#include <QObject>
#include <QThread>
#include <QThreadPool>
#include <QTimer>
#include <algorithm>
#include <mutex>
#include <utility>
#include <vector>

namespace tavrel::sql {

namespace {

// The watch over every wait under way, on a thread of its own: the bounds' timer runs there,
// not on the waiting thread, whose own timers are held while it waits. It tells the waiting
// thread what to show by calls posted to the wait's receiver, and ends a wait by ending its
// call (cut, cancelled) or, for a call that holds nothing of its caller's, by leaving it.
class Czuwanie {
public:
    static Czuwanie& ta() {
        static Czuwanie* const s = new Czuwanie;  // never destroyed: its thread outlives the statics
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
    Czuwanie() {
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

void dodajDoCzuwania(const std::shared_ptr<TrwajaceCzekanie>& c) { Czuwanie::ta().dodaj(c); }
void ustawOdbiorce(TrwajaceCzekanie& c, QObject* odbiorca) { Czuwanie::ta().ustawOdbiorce(c, odbiorca); }
void usunZCzuwania(const std::shared_ptr<TrwajaceCzekanie>& c) { Czuwanie::ta().usun(c); }
QString coMowiOkno(const TrwajaceCzekanie& c) { return Czuwanie::ta().tekst(c); }

}  // namespace tavrel::sql
