// Where the focus stands as a window over it closes: a window, a preview or a choice window
// closed gives the focus back to the control it was opened from (the button being pressed,
// through the questions that press asks), and a message box to where the clerk stood as it
// came up (the button pressed by its key, the box its Alt letter was pressed in), once the
// code that opened it has gone on and unless that code placed the focus itself; a frame closed
// with the focus in it gives it back to the button that opened it; a button its own press
// disables has the focus back once it is enabled again, unless something placed it meanwhile;
// a control hidden with the frame or choice it stood in hands it on to the button that opened
// that frame, and with the page a tab hides, to the page the tab shows (else the tab), never on
// to a save. Held by the frames' guard (PilnujRamek, fokus_w_ramce.h), which hands it the
// windows and frames shown and closed.
#include "platform/desktop/klawisze/fokus_oddany.h"

#include "platform/desktop/klawisze/fokus_pokazany.h"
#include "platform/desktop/klawisze/fokus_w_ramce.h"
#include "platform/desktop/klawisze/fokus_odlozony.h"
#include "platform/desktop/klawisze/kolejnosc_ramki.h"

#include <QAbstractButton>
#include <QApplication>
#include <QHash>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTabBar>
#include <QThread>
#include <QWidget>

#include <memory>

namespace tavrel {

namespace {

// What is known of a window opened over another: the control it was opened from (the button
// being pressed, else the focus of the window that held the keys), and the depth of the event
// loops as it showed (a window with a loop of its own closes one deeper, before the code that
// opened it goes on).
struct OtwarcieOkna {
    QPointer<QWidget> kontrolka;
    QPointer<QWidget> okno;
    int poziom = 0;
};

// The focus of a window waiting to be given back as a window over it closed: where it stood
// then, and whether that control was disabled or hidden since (the window system then moved
// the focus on by itself, which is not the window's own placing of it).
struct Oddanie {
    QPointer<QWidget> przedtem;
    bool utracony = false;
};

class OddawanieFokusu : public QObject {
public:
    static OddawanieFokusu* oddawanie() {
        static OddawanieFokusu* o = nullptr;
        if (!o) o = new OddawanieFokusu(qApp);
        return o;
    }
    QHash<const QWidget*, OtwarcieOkna> okna;                 // an open window, whence it opened
    QHash<const QWidget*, QPointer<QWidget>> przyciskiRamek;  // a frame, the button that opened it last

    void sledzKarty(QTabBar* karty);
    void otwarteOkno(QWidget* okno);
    void otwartyKomunikat(QWidget* okno);
    void zamknieteOkno(QWidget* okno);
    void zamknietaRamka(QWidget* ramka, const QPointer<QWidget>& przycisk);
    // `w` disabled or hidden: a focus waiting to be given back that stood in it was moved on
    // by the window system
    void utracony(const QWidget* w) {
        for (const auto& o : std::as_const(oddawane_))
            if (o->przedtem && (o->przedtem == w || w->isAncestorOf(o->przedtem))) o->utracony = true;
    }
    QPointer<QWidget> przedKarta;  // the focus as the clerk chose a tab (a click, a key, its Alt letter)
    // A button disabled while its own press ran, with the focus on it: the window system
    // moved the focus on (to `dokad`), and it comes back once the button is enabled again,
    // unless something placed it elsewhere meanwhile.
    struct Wylaczony {
        QPointer<QAbstractButton> przycisk;
        QPointer<QWidget> dokad;
    };
    Wylaczony wylaczony;
    void wlaczonyZnow(QAbstractButton* b);

private:
    using QObject::QObject;
    void sledzOkno(QWidget* okno);
    void pokazanaStrona(QTabBar* karty);
    void oddajPoOknie(const OtwarcieOkna& o, const std::shared_ptr<Oddanie>& oddanie, int proba);
    // The control to give the focus back to for `k`: itself while it takes it, else, hidden
    // with a frame that closed, the button that opened the frame (and so on out).
    QWidget* doOddania(QWidget* k) const;
    QList<std::shared_ptr<Oddanie>> oddawane_;  // the focus of windows waiting to be given back
};

void OddawanieFokusu::sledzKarty(QTabBar* karty) {
    // after the window's own answer to the choice (its page shown, the other hidden): made
    // once the window is polished, after the window's own connections
    connect(karty, &QTabBar::currentChanged, this, [this, karty] { pokazanaStrona(karty); });
}

void OddawanieFokusu::pokazanaStrona(QTabBar* karty) {
    // A control hidden with its page as the clerk chose another tab hands the focus to the
    // page shown (its first control the keys reach), else to the tab: never on to what
    // follows the pages (a save).
    const QPointer<QWidget> przed = std::exchange(przedKarta, nullptr);
    if (!przed || przed == karty || przed->window() != karty->window() || przed->isVisible() || !karty->isVisible()) return;
    QWidget* okno = karty->window();
    // the page hidden: the outermost hidden one around the control
    QWidget* ukryta = nullptr;
    for (QWidget* p = przed; p && p != okno; p = p->parentWidget())
        if (p->isHidden()) ukryta = p;
    QWidget* cel = nullptr;
    if (QWidget* rodzic = ukryta ? ukryta->parentWidget() : nullptr)
        for (QWidget* n = karty->nextInFocusChain(); n && n != karty && !cel; n = n->nextInFocusChain()) {
            if (n->window() != okno || !fokusramek::DoTabu(n, okno) || !fokusramek::PokazujeFokus(n) || PrzyciskKonczacy(n)) continue;
            // on a page beside the one hidden, shown now
            for (QWidget* p = n->parentWidget(); p && p != rodzic && !cel; p = p->parentWidget())
                if (p->parentWidget() == rodzic && p != ukryta) cel = n;
        }
    if (!cel) cel = karty;
    okno->setAttribute(Qt::WA_KeyboardFocusChange);
    cel->setFocus(Qt::TabFocusReason);
}

void OddawanieFokusu::wlaczonyZnow(QAbstractButton* b) {
    // once its press has put the window as it leaves it (a preview closed, the wait ended)
    FokusPozniej(b, [this, b] {
        if (wylaczony.przycisk != b) return;
        const QPointer<QWidget> dokad = wylaczony.dokad;
        wylaczony = {};
        QWidget* okno = b->window();
        // (the focus nowhere since, as the window system left it, is none placed either)
        if (!okno->isVisible() || !b->isVisible() || !b->isEnabled() || okno->focusWidget() != dokad.data()) return;
        // a frame the press opened holds it (a choice whose first button the focus moved on to)
        if (QWidget* r = RamkaWokol(dokad); r && !r->isAncestorOf(b)) return;
        okno->setAttribute(Qt::WA_KeyboardFocusChange);
        b->setFocus(Qt::OtherFocusReason);
    });
}

void OddawanieFokusu::zamknietaRamka(QWidget* ramka, const QPointer<QWidget>& przycisk) {
    // the focus, left on a hidden frame (its save, its "Anuluj", a choice), back on the
    // button that opened the frame, shown; the window's own focus (a message box or a preview
    // may stand over the window)
    QWidget* f = ramka->window()->focusWidget();
    if (!f || !ramka->isAncestorOf(f) || !przycisk) return;
    // (a button hidden with the choice it stood in: the one that opened the choice)
    const auto oddaj = [this, przycisk] {
        QWidget* cel = przycisk ? doOddania(przycisk) : nullptr;
        if (!cel) return false;
        cel->window()->setAttribute(Qt::WA_KeyboardFocusChange);
        cel->setFocus(Qt::OtherFocusReason);
        return true;
    };
    if (oddaj()) return;
    // a window that gives its buttons back once the frame is hidden: then, unless the clerk
    // is in another open frame by then
    FokusPozniej(przycisk, [oddaj] {
        if (!RamkaWokol(QApplication::focusWidget())) oddaj();
    });
}

void OddawanieFokusu::sledzOkno(QWidget* okno) {
    if (okno->property("tavrelOknoSledzone").toBool()) return;
    okno->setProperty("tavrelOknoSledzone", true);
    connect(okno, &QObject::destroyed, this, [this, okno] { okna.remove(okno); });
}

void OddawanieFokusu::otwarteOkno(QWidget* okno) {
    sledzOkno(okno);
    // the button being pressed, unless the clerk is in another modal window meanwhile (one its
    // press opened)
    QWidget* k = fokusramek::NaciskanyPozaOknem(okno);
    if (QWidget* m = QApplication::activeModalWidget();
        k && m && m != okno && m->isVisible() && m != k->window() && !qobject_cast<QMessageBox*>(m))
        k = nullptr;
    if (!k || k->window() == okno) {
        QWidget* a = QApplication::activeWindow();
        if (!a || a == okno || !a->isVisible()) a = okno->parentWidget() ? okno->parentWidget()->window() : nullptr;
        k = a && a != okno ? a->focusWidget() : nullptr;
    }
    if (k && (k->window() == okno || !k->window()->isVisible())) k = nullptr;
    okna.insert(okno, {k, k ? k->window() : nullptr, QThread::currentThread()->loopLevel()});
}

void OddawanieFokusu::otwartyKomunikat(QWidget* okno) {
    // A message box answers where the clerk stood as it came up: the focus of the window it
    // stands over (a button pressed by its key, the box a key or its Alt letter was pressed
    // in), given back once the code that raised the box has gone on, unless that code placed
    // the focus itself (a refusal on the box at fault); a focus the window system moved on
    // meanwhile (the button disabled while its press ran, a page hidden) counts as none placed.
    sledzOkno(okno);
    QWidget* pod = okno->parentWidget() ? okno->parentWidget()->window() : nullptr;
    if (!pod || !pod->isVisible()) pod = QApplication::activeWindow();
    QWidget* k = pod && pod != okno && pod->isVisible() ? pod->focusWidget() : nullptr;
    if (k && k->window() == okno) k = nullptr;
    okna.insert(okno, {k, k ? k->window() : nullptr, QThread::currentThread()->loopLevel()});
}

void OddawanieFokusu::zamknieteOkno(QWidget* okno) {
    const OtwarcieOkna o = okna.take(okno);
    if (!o.kontrolka || !o.okno || !o.okno->isVisible()) return;
    auto oddanie = std::make_shared<Oddanie>();
    oddanie->przedtem = o.okno->focusWidget();
    oddawane_ << oddanie;
    oddajPoOknie(o, oddanie, 0);
}

QWidget* OddawanieFokusu::doOddania(QWidget* k) const {
    for (int krok = 0; k && krok < 16; ++krok) {
        if (!k->window()->isVisible()) return nullptr;
        if (k->isVisible() && k->isEnabled() && k->focusPolicy() != Qt::NoFocus) return k;
        QWidget* dalej = nullptr;
        for (QWidget* p = k->parentWidget(); p && !p->isWindow() && !dalej; p = p->parentWidget())
            if (!p->isVisible()) dalej = przyciskiRamek.value(p);
        k = dalej;
    }
    return nullptr;
}

void OddawanieFokusu::oddajPoOknie(const OtwarcieOkna& o, const std::shared_ptr<Oddanie>& oddanie, int proba) {
    // once the code that opened the window has gone on from it (its own loop left), unless that
    // code placed the focus itself meanwhile (a pick moving on, a refused box); a control not
    // yet given back (its window enables its buttons again a moment later) is waited for a
    // little
    FokusPozniej(this, [this, o, oddanie, proba] {
        const auto dalej = [&](int ile) {
            if (proba < ile) oddajPoOknie(o, oddanie, proba + 1);
            else oddawane_.removeOne(oddanie);
        };
        if (!o.okno || !o.okno->isVisible() || !o.kontrolka) return dalej(0);
        if (QThread::currentThread()->loopLevel() > o.poziom) return dalej(200);
        QWidget* teraz = o.okno->focusWidget();
        if (!oddanie->utracony && teraz != oddanie->przedtem && teraz && teraz->isVisible() && teraz->isEnabled()) return dalej(0);
        QWidget* cel = doOddania(o.kontrolka);
        if (!cel) return dalej(16);
        oddawane_.removeOne(oddanie);
        if (cel == teraz) return;
        o.okno->setAttribute(Qt::WA_KeyboardFocusChange);
        cel->setFocus(Qt::OtherFocusReason);
    }, proba == 0 ? 0 : 25);
}

}  // namespace

void fokusramek::ZdarzenieDoOddania(QWidget* w, QEvent* e) {
    OddawanieFokusu* s = OddawanieFokusu::oddawanie();
    switch (e->type()) {
    case QEvent::Polish:
        if (auto* t = qobject_cast<QTabBar*>(w); t && !t->property("tavrelSledzony").toBool()) {
            t->setProperty("tavrelSledzony", true);
            s->sledzKarty(t);
        }
        break;
    case QEvent::Shortcut:
    case QEvent::MouseButtonPress:
        // a tab chosen: where the focus stood as the clerk chose it
        if (qobject_cast<QTabBar*>(w)) s->przedKarta = w->window()->focusWidget();
        break;
    case QEvent::FocusOut:
        // a button losing the focus as its own press disables it
        if (auto* b = qobject_cast<QAbstractButton*>(w); b && !b->isEnabled() && Naciskany(b)) s->wylaczony = {b, nullptr};
        break;
    case QEvent::HideToParent:
        s->utracony(w);
        break;
    case QEvent::EnabledChange:
        if (!w->isEnabled()) s->utracony(w);
        // the focus the window system moved on from that button moved on again, as what it
        // went to is disabled in turn (the press disabling a row of buttons)
        if (QWidget* d = s->wylaczony.dokad; !w->isEnabled() && d && w != s->wylaczony.przycisk && (d == w || w->isAncestorOf(d)))
            s->wylaczony.dokad = w->window()->focusWidget();
        if (auto* b = qobject_cast<QAbstractButton*>(w); b && b == s->wylaczony.przycisk) {
            // disabled: where the window system moved the focus; enabled again: back
            if (!b->isEnabled()) s->wylaczony.dokad = b->window()->focusWidget();
            else s->wlaczonyZnow(b);
        }
        break;
    default:
        break;
    }
}

void fokusramek::OknoOtwarte(QWidget* okno) {
    OddawanieFokusu* s = OddawanieFokusu::oddawanie();
    if (qobject_cast<QMessageBox*>(okno)) s->otwartyKomunikat(okno);
    else s->otwarteOkno(okno);
}

bool fokusramek::OknoOtwarteNad(const QWidget* okno) { return OddawanieFokusu::oddawanie()->okna.contains(okno); }

void fokusramek::OknoZamkniete(QWidget* okno) { OddawanieFokusu::oddawanie()->zamknieteOkno(okno); }

void fokusramek::RamkaOtwartaPrzyciskiem(QWidget* ramka, QPushButton* przycisk) {
    OddawanieFokusu* s = OddawanieFokusu::oddawanie();
    if (!s->przyciskiRamek.contains(ramka))
        QObject::connect(ramka, &QObject::destroyed, s, [s, ramka] { s->przyciskiRamek.remove(ramka); });
    s->przyciskiRamek.insert(ramka, przycisk);
}

void fokusramek::RamkaZamknieta(QWidget* ramka, QWidget* przycisk) { OddawanieFokusu::oddawanie()->zamknietaRamka(ramka, przycisk); }

}  // namespace tavrel
