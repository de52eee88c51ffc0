#include "platform/desktop/klawisze/fokus_odlozony.h"

#include "platform/desktop/filtr_aplikacji.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QTimer>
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
    QList<QPointer<QWidget>> ramki;  // what the moves give the focus into
};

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

    void odloz(QWidget* ramka, std::function<void()> nadaj) {
        QWidget* okno = ramka->window();
        Oczekujace& o = okna_[okno];
        o.okno = okno;
        o.ramki << ramka;
        ++o.ruchy;
        wlacz();
        QTimer::singleShot(0, this, [this, okno, r = QPointer<QWidget>(ramka), nadaj = std::move(nadaj)] {
            if (r) nadaj();
            zrobione(okno, r);
        });
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        const QEvent::Type t = e->type();
        if (t != QEvent::ShortcutOverride && t != QEvent::KeyPress && t != QEvent::KeyRelease && t != QEvent::InputMethod)
            return false;
        if (!o->isWidgetType()) return false;
        auto* w = static_cast<QWidget*>(o);
        const auto it = okna_.find(w->window());
        if (it == okna_.end()) return false;
        Oczekujace& c = it->second;
        // (a key handed on from those held goes its way)
        if (c.ruchy == 0 && (oddaje_ > 0 || c.klawisze.empty())) return false;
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
        if (c.klawisze.empty() && (!czekaNaFokus || wRamce || dalej || wNiej(w))) {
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

private:
    using QObject::QObject;

    void wlacz() {
        if (wlaczony_) return;
        wlaczony_ = true;
        FiltrPrzedStrazami(this, true);
    }

    void zrobione(QWidget* okno, const QPointer<QWidget>& ramka) {
        const auto it = okna_.find(okno);
        if (it == okna_.end()) return;
        Oczekujace& o = it->second;
        o.ramki.removeOne(ramka);
        o.ramki.removeAll(nullptr);
        if (--o.ruchy > 0) return;
        oddaj(okno);
        if (okna_.empty() && wlaczony_) {
            wlaczony_ = false;
            FiltrPrzedStrazami(this, false);
        }
    }

    // The keys held for the window handed, in their order, to where its focus now stands;
    // stopped where one of them asked for another move of the focus (the rest wait for it).
    void oddaj(QWidget* okno) {
        for (;;) {
            const auto it = okna_.find(okno);
            if (it == okna_.end()) return;
            Oczekujace& o = it->second;
            if (o.ruchy > 0) return;
            if (o.klawisze.empty() || !o.okno) {
                okna_.erase(it);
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

void FokusOdlozony(QWidget* ramka, std::function<void()> nadaj) {
    if (!ramka) return;
    if (KlawiszeDoFokusu* k = KlawiszeDoFokusu::ten()) k->odloz(ramka, std::move(nadaj));
    else QTimer::singleShot(0, ramka, std::move(nadaj));
}

}  // namespace tavrel
