#include "platform/desktop/klawisze/fokus_odlozony.h"

#include "platform/desktop/filtr_aplikacji.h"
#include "platform/sql/czekanie_na_serwer.h"

#include <QApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QWidget>

#include <algorithm>
#include <deque>
#include <memory>
#include <unordered_map>

namespace tavrel {

namespace {

// What waits in one window: how many moves of its focus are still to run, and the keys that
// reached it meanwhile, in their order.
struct Oczekujace {
    QPointer<QWidget> okno;
    int ruchy = 0;
    std::deque<std::unique_ptr<QEvent>> klawisze;
    QList<QPointer<QWidget>> ramki;  // what the moves give the focus into (the frames among them)
    // of the moves, those into the window itself (its first focus as it opens); whether
    // something gave its focus meanwhile (the first focus then landed), and whether the focus
    // standing there now is still to be moved
    int ruchyOkna = 0;
    bool fokusDany = false;
    std::function<bool()> czeka;
    // a key that goes in at once while the window's first focus is awaited
    std::function<bool(const QEvent*)> przepusc;
};

// Whether the window's first focus is still awaited.
bool czekaOkno(const Oczekujace& c) { return c.ruchyOkna > 0 && !c.fokusDany; }
// Whether the keys reaching the window wait for a move still to run.
bool czynne(const Oczekujace& c) { return c.ruchy > c.ruchyOkna || czekaOkno(c); }

// Holds the keys of the windows whose focus is still to be given. It stands in front of every
// guard while something waits, so that a key goes through the guards once, when it is handed
// on (Tab kept in the frame, Enter moving on, Escape), as it does once the focus has landed.
class KlawiszeDoFokusu : public QObject {
public:
    static KlawiszeDoFokusu* ten() {
        static QPointer<KlawiszeDoFokusu> k;
        if (!k && qApp) k = new KlawiszeDoFokusu(qApp);
        return k;
    }

    void odloz(QWidget* ramka, std::function<void()> nadaj, std::function<bool()> czeka, std::function<bool(const QEvent*)> przepusc) {
        QWidget* okno = ramka->window();
        Oczekujace& o = okna_[okno];
        o.okno = okno;
        const bool calego = ramka == okno;
        if (calego) {
            // (the window opened anew: its first focus awaited again)
            if (o.ruchyOkna == 0) o.fokusDany = false;
            ++o.ruchyOkna;
            o.czeka = czeka ? std::move(czeka) : std::function<bool()>([] { return true; });
            o.przepusc = std::move(przepusc);
        } else {
            o.ramki << ramka;
        }
        ++o.ruchy;
        wlacz();
        // (never inside a wait on the server that begins before the turn: after it)
        sql::pozaCzekaniem(this, [this, okno, calego, r = QPointer<QWidget>(ramka), nadaj = std::move(nadaj)] {
            if (r) nadaj();
            zrobione(okno, r, calego);
        });
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        const QEvent::Type t = e->type();
        if (t == QEvent::FocusIn) {
            fokusWszedl(o, static_cast<QFocusEvent*>(e)->reason());
            return false;
        }
        if (t != QEvent::ShortcutOverride && t != QEvent::KeyPress && t != QEvent::KeyRelease && t != QEvent::InputMethod)
            return false;
        if (!o->isWidgetType()) return false;
        auto* w = static_cast<QWidget*>(o);
        const auto it = okna_.find(w->window());
        if (it == okna_.end()) return false;
        Oczekujace& c = it->second;
        // (a key handed on from those held goes its way)
        if (!czynne(c) && (oddaje_ > 0 || c.klawisze.empty())) return false;
        // the focus in what a move gives it into already stays there, and a move into what
        // closed again gives none: the keys go in at once (on their way from the focus to the
        // window too), unless some wait before them
        const QWidget* f = w->window()->focusWidget();
        const bool czekaNaFokus =
            std::any_of(c.ramki.cbegin(), c.ramki.cend(), [](const QPointer<QWidget>& r) { return r && r->isVisible(); });
        const bool wRamce = f && std::any_of(c.ramki.cbegin(), c.ramki.cend(), [f](const QPointer<QWidget>& r) {
                                return r && (r == f || r->isAncestorOf(f));
                            });
        // (a key aimed into it, and the same key on its way up from there, go in too)
        const auto wNiej = [&c](const QWidget* k) {
            return std::any_of(c.ramki.cbegin(), c.ramki.cend(), [k](const QPointer<QWidget>& r) { return r && r->isAncestorOf(k); });
        };
        const bool dalej = e == przepuszczony_ && przepuszczonyDo_ && (w == przepuszczonyDo_ || w->isAncestorOf(przepuszczonyDo_));
        const bool doRamek = c.ruchy == c.ruchyOkna || !czekaNaFokus || wRamce || dalej || wNiej(w);
        // the window's first focus awaited: a key where the window system sends it (the control
        // with the window's focus, on its way up from there, the window itself) waits while the
        // focus standing there is still to be moved; one aimed at another control goes in
        // (Escape that closes the window does so wherever its focus stands: it goes in)
        const bool escape = c.przepusc && c.przepusc(e);
        const bool tamGdzieFokus = !escape && (w == w->window() || (f && (w == f || w->isAncestorOf(f))));
        const bool doOkna = !czekaOkno(c) || dalej || !tamGdzieFokus || !c.czeka();
        if (c.klawisze.empty() && doRamek && doOkna) {
            if (!dalej) {
                przepuszczony_ = e;
                przepuszczonyDo_ = w;
            }
            return false;
        }
        // a shortcut is not looked for: its key waits in its place with the others
        e->accept();
        if (t != QEvent::ShortcutOverride) c.klawisze.emplace_back(e->clone());
        return true;
    }

public:
    bool wToku(const QWidget* okno) const {
        const auto it = okna_.find(okno);
        return it != okna_.end() && it->second.ruchy > 0;
    }

private:
    using QObject::QObject;

    void wlacz() {
        if (wlaczony_) return;
        wlaczony_ = true;
        FiltrPrzedStrazami(this, true);
    }

    void zrobione(QWidget* okno, const QPointer<QWidget>& ramka, bool calego) {
        if (const auto it = okna_.find(okno); it != okna_.end()) {
            Oczekujace& o = it->second;
            if (!calego) o.ramki.removeOne(ramka);
            o.ramki.removeAll(nullptr);
            --o.ruchy;
            if (calego) --o.ruchyOkna;
            if (!czynne(o)) oddaj(okno);
        }
        if (okna_.empty() && wlaczony_) {
            wlaczony_ = false;
            FiltrPrzedStrazami(this, false);
        }
    }

    // The focus given to a control of a window whose first focus is awaited, by anything but
    // the window system's activation (the window's own code, the guard's move, a click, a test): the
    // first focus has landed, and the keys held go there at the next turn, those arriving
    // meanwhile after them.
    void fokusWszedl(QObject* o, Qt::FocusReason powod) {
        // (the window itself taking it is no control's focus)
        if (!o->isWidgetType() || static_cast<QWidget*>(o)->isWindow() || powod == Qt::ActiveWindowFocusReason ||
            powod == Qt::PopupFocusReason)
            return;
        QWidget* okno = static_cast<QWidget*>(o)->window();
        const auto it = okna_.find(okno);
        if (it == okna_.end() || !czekaOkno(it->second)) return;
        Oczekujace& c = it->second;
        c.fokusDany = true;
        if (!c.klawisze.empty() && !czynne(c)) sql::pozaCzekaniem(this, [this, okno] { oddaj(okno); });
    }

    // The keys held for the window handed, in their order, to where its focus now stands;
    // stopped where one of them asked for another move of the focus (the rest wait for it).
    void oddaj(QWidget* okno) {
        for (;;) {
            const auto it = okna_.find(okno);
            if (it == okna_.end()) return;
            Oczekujace& o = it->second;
            if (czynne(o)) return;
            if (o.klawisze.empty() || !o.okno) {
                // (kept while the window's moves still run, its first focus landed before them)
                if (o.ruchy == 0 || !o.okno) okna_.erase(it);
                else o.klawisze.clear();
                return;
            }
            std::unique_ptr<QEvent> k = std::move(o.klawisze.front());
            o.klawisze.pop_front();
            // (the window gone meanwhile: to where the keyboard is now)
            QWidget* cel = QApplication::focusWidget();
            if (o.okno->isVisible() && (!cel || cel->window() != okno)) cel = o.okno->focusWidget();
            if (!cel && o.okno->isVisible()) cel = o.okno;
            if (!cel) continue;
            ++oddaje_;
            QCoreApplication::sendEvent(cel, k.get());
            --oddaje_;
        }
    }

    std::unordered_map<const QWidget*, Oczekujace> okna_;
    bool wlaczony_ = false;
    // the key let through last, and to what
    const QEvent* przepuszczony_ = nullptr;
    QPointer<QWidget> przepuszczonyDo_;
    int oddaje_ = 0;
};

}  // namespace

void FokusOdlozony(QWidget* ramka, std::function<void()> nadaj, std::function<bool()> czeka,
                   std::function<bool(const QEvent*)> przepusc) {
    if (!ramka) return;
    if (KlawiszeDoFokusu* k = KlawiszeDoFokusu::ten()) k->odloz(ramka, std::move(nadaj), std::move(czeka), std::move(przepusc));
    else sql::pozaCzekaniem(ramka, std::move(nadaj));
}

bool FokusOdlozonyWToku(const QWidget* okno) {
    const KlawiszeDoFokusu* k = KlawiszeDoFokusu::ten();
    return k && okno && k->wToku(okno);
}

}  // namespace tavrel
