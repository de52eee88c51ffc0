#include "platform/desktop/klawisze/fokus_w_ramce.h"

#include "platform/desktop/filtr_aplikacji.h"
#include "platform/desktop/klawisze/fokus_odlozony.h"
#include "platform/desktop/klawisze/kolejnosc_ramki.h"
#include "platform/desktop/okna/okno_qt.h"
#include "platform/desktop/okna/widzety.h"
#include "platform/sql/akt.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QHash>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>
#include <QThread>
#include <QTimer>
#include <QWidget>

#include <algorithm>

namespace tavrel {

namespace {

bool doTabu(const QWidget* w, const QWidget* ramka) {
    return w->isVisibleTo(ramka) && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus) && !w->focusProxy();
}

// The control Tab (or Shift+Tab) reaches from `w` in its window: the next one of the focus
// chain that takes Tab.
QWidget* obokWKolejnosci(QWidget* w, bool wstecz) {
    QWidget* okno = w->window();
    for (QWidget* n = wstecz ? w->previousInFocusChain() : w->nextInFocusChain(); n && n != w;
         n = wstecz ? n->previousInFocusChain() : n->nextInFocusChain())
        if (n != okno && n->window() == okno && doTabu(n, okno)) return n;
    return nullptr;
}

// A plain frame or a group of a window of the program's own: what may open inside it (a
// scrolled page's frame is none, nor anything of one of Qt's own dialogs).
bool ramkaOkna(const QWidget* w) {
    if (!w || w->isWindow()) return false;
    if (w->metaObject() != &QFrame::staticMetaObject && !qobject_cast<const QGroupBox*>(w)) return false;
    return !OknoQt(w);
}

// The rules of the focus the guard hands its events to.
fokusramek::RegulyFokusu& regulyRamek() {
    static fokusramek::RegulyFokusu r;
    return r;
}

// What is known of a frame opened while its window stood shown: the button it was opened by
// (none for an entry frame a call opened), and when.
struct OtwarcieRamki {
    QPointer<QWidget> przycisk;
    qint64 kolejny = 0;  // the order of the openings
};

// The one guard of what is open: it knows the frames open and the presses under way, keeps
// Tab within an open frame, and hands every event to the rules of the focus
// (RegulyFokusu, given from above) in the order written in eventFilter; Escape, which meets the events
// after it, is its own guard's (escape.h).
class StrazRamek : public QObject {
public:
    static StrazRamek* straz() {
        // what windows said of their frames is kept whether the rule is on or not; the rule
        // goes onto the application only where the guards are installed (PilnujRamek)
        static StrazRamek* s = nullptr;
        if (!s) s = new StrazRamek(qApp);
        return s;
    }
    bool wlaczona = false;
    QHash<const QWidget*, OtwarcieRamki> otwarte;

    bool otwarta(const QWidget* w) const { return otwarte.contains(w); }
    QWidget* ostatnia(const QWidget* okno) const {
        const QWidget* wynik = nullptr;
        qint64 kolejny = -1;
        for (auto it = otwarte.cbegin(); it != otwarte.cend(); ++it)
            if (it.key()->window() == okno && it.value().kolejny > kolejny && RamkaOtwarta(it.key())) {
                wynik = it.key();
                kolejny = it.value().kolejny;
            }
        return const_cast<QWidget*>(wynik);
    }
    // the presses running, the innermost last, with the depth of the event loops as each began
    struct Nacisk {
        QPointer<QAbstractButton> przycisk;
        int poziom = 0;
    };
    QList<Nacisk> naciski;
    bool naciskany(const QWidget* w) const {
        return std::any_of(naciski.cbegin(), naciski.cend(), [w](const Nacisk& n) { return n.przycisk == w; });
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    using QObject::QObject;
    void zapamietaj(QWidget* ramka);
    void zamknieta(QWidget* ramka);
    bool tab(QWidget* w, QKeyEvent* k);
    void sledzPrzycisk(QAbstractButton* b);
    // The press of `p` ended a turn later (outside a wait), once the events are back at its
    // depth (looked at again every 50 ms while a window it opened stands).
    void koniecNacisku(const QPointer<QAbstractButton>& p);
    void sprawdzKoniecNacisku(const QPointer<QAbstractButton>& p);

    QPointer<QAbstractButton> naciskany_;  // the button whose press runs now
    qint64 licznik_ = 0;
};

// Whether the frame holds a control the keyboard reaches.
bool maPole(const QWidget* ramka) {
    const QList<QWidget*> k = ramka->findChildren<QWidget*>();
    return std::any_of(k.cbegin(), k.cend(), [ramka](const QWidget* w) { return doTabu(w, ramka); });
}

void StrazRamek::sledzPrzycisk(QAbstractButton* b) {
    // A frame shown while a button's press runs (its click, by the pointer, a key or a call)
    // was opened by it: the press starts as the button goes down and ends once the events
    // of its letting go are done.
    // The press runs on through the loop of a window it opens (a question before the window it
    // opens after it): it ends once the events are back at the depth it started at.
    // A press inside that window (its question's "Tak") runs within it, and the outer one is
    // the press again once it ends.
    // The keys typed from the press on wait for the focus its click gives (a button of the
    // program's own windows: a message box's or a standard dialog's press gives none).
    connect(b, &QAbstractButton::pressed, this, [this, b] {
        naciski.removeIf([b](const Nacisk& n) { return !n.przycisk || n.przycisk == b; });
        naciski.append({b, QThread::currentThread()->loopLevel()});
        naciskany_ = b;
        if (fokusramek::OknoProgramu(b->window())) FokusPoNacisku(b);
    });
    connect(b, &QAbstractButton::released, this, [this, b] { koniecNacisku(b); });
}

void StrazRamek::koniecNacisku(const QPointer<QAbstractButton>& p) {
    sql::pozaCzekaniem(this, [this, p] { sprawdzKoniecNacisku(p); });
}

void StrazRamek::sprawdzKoniecNacisku(const QPointer<QAbstractButton>& p) {
    const auto it = std::find_if(naciski.begin(), naciski.end(), [&p](const Nacisk& n) { return p && n.przycisk == p; });
    if (it != naciski.end() && QThread::currentThread()->loopLevel() > it->poziom) {
        QTimer::singleShot(50, this, [this, p] { sprawdzKoniecNacisku(p); });
        return;
    }
    if (it != naciski.end()) naciski.erase(it);
    naciski.removeIf([](const Nacisk& n) { return !n.przycisk; });
    naciskany_ = naciski.isEmpty() ? nullptr : naciski.last().przycisk.data();
}

void StrazRamek::zapamietaj(QWidget* ramka) {
    // Opened by the push button being pressed (not a switch), outside the frame; a frame
    // shown inside an open frame by a button outside that one is a part of its opening.
    QPushButton* przycisk = qobject_cast<QPushButton*>(naciskany_.data());
    if (przycisk && (przycisk->window() != ramka->window() || ramka->isAncestorOf(przycisk))) przycisk = nullptr;
    // the button the focus goes back to once the frame is gone, a switch's too
    if (przycisk) regulyRamek().ramkaOtwartaPrzyciskiem(ramka, przycisk);
    if (przycisk && przycisk->isCheckable()) przycisk = nullptr;
    if (QWidget* zewnatrz = RamkaWokol(ramka); przycisk && zewnatrz && !zewnatrz->isAncestorOf(przycisk)) przycisk = nullptr;
    if (!przycisk && !RamkaWpisu(ramka)) return;
    const bool nowa = !otwarte.contains(ramka);
    otwarte.insert(ramka, {przycisk, ++licznik_});
    if (nowa) connect(ramka, &QObject::destroyed, this, [this, ramka] { otwarte.remove(ramka); });
}

void StrazRamek::zamknieta(QWidget* ramka) {
    const auto it = otwarte.constFind(ramka);
    if (it == otwarte.cend() || !ramka->window()->isVisible()) return;
    if (it.value().przycisk) regulyRamek().wierszePoZamknieciu(ramka->window());
    regulyRamek().ramkaZamknieta(ramka, it.value().przycisk);
}

bool StrazRamek::tab(QWidget* w, QKeyEvent* k) {
    // Tab (or the Enter that acts as it) goes on as the frame reads now, and along a row of
    // the window's buttons as it is laid out now.
    UlozKolejnoscWokol(w);
    if (fokusramek::OknoProgramu(w->window())) UlozRzedyPrzyciskow(w->window());
    if ((k->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) || w != QApplication::focusWidget()) return false;
    const bool wstecz = k->key() == Qt::Key_Backtab;
    // while a frame is open Tab and Shift+Tab go round it, never out of it
    if (QWidget* r = RamkaWokol(w)) return TabWRamce(r, w, wstecz);
    // and from outside an open choice into it
    QWidget* r = OtwartaRamkaOkna(w->window());
    if (!r || !RamkaWyboru(r)) return false;
    FokusDoRamki(r);
    return true;
}

bool StrazRamek::eventFilter(QObject* o, QEvent* e) {
    if (!wlaczona || !o->isWidgetType()) return false;
    auto* w = static_cast<QWidget*>(o);
    // the focus drawn (a list's page with its focus frame) and what the focus given back follows
    if (regulyRamek().zdarzenieRysowania(w, e)) return true;
    regulyRamek().zdarzenieDoOddania(w, e);
    switch (e->type()) {
    case QEvent::Polish:
        if (auto* b = qobject_cast<QAbstractButton*>(w); b && !b->property("tavrelSledzony").toBool()) {
            b->setProperty("tavrelSledzony", true);
            sledzPrzycisk(b);
        }
        break;
    case QEvent::Show:
        // An entry frame opened is gone through by Tab as it is read, its "Zapisz" and
        // "Anuluj" last: as it shows, and again once the layouts it asked for are done (a
        // scrolled page is laid out after); and the focus in it (to its first field, unless
        // its opening chose one of its own).
        if (RamkaWpisu(w)) {
            UlozKolejnoscRamki(w);
            FokusOdlozony(w, [w] {
                if (!w->isVisible()) return;
                UlozKolejnoscRamki(w);
                if (RamkaOtwartaDoWpisu(w)) FokusDoRamki(w);
            });
        }
        // A window's rows of buttons are gone through left to right, as they stand once it is
        // laid out.
        if (fokusramek::OknoProgramu(w) && !e->spontaneous()) {
            UlozRzedyPrzyciskow(w);
            sql::pozaCzekaniem(w, [w] { UlozRzedyPrzyciskow(w); });
        }
        // A window opens with its focus shown, once its own opening (and what that left to
        // the events after it) is done.
        if (w->isWindow() && (w->windowType() == Qt::Window || w->windowType() == Qt::Dialog)) {
            regulyRamek().oknoPokazane(w, e->spontaneous());
            if (!e->spontaneous()) regulyRamek().oknoOtwarte(w);
        }
        break;
    case QEvent::ShowToParent:
        // A frame a button shows over its window as it stands opens there, and takes the
        // focus to its first control once its opening is done (unless the opening chose one
        // of its own).
        if (w->isVisible() && ramkaOkna(w)) {
            zapamietaj(w);
            if (PrzyciskRamki(w)) {
                UlozKolejnoscRamki(w);
                FokusOdlozony(w, [w] {
                    if (!RamkaOtwarta(w)) return;
                    FokusDoRamki(w);
                    // the row the frame acts on (a choice's, a correction's), in view once
                    // the window made room for it
                    regulyRamek().wierszeRamki(w);
                });
            }
        }
        break;
    case QEvent::Hide:
        if (otwarta(w)) zamknieta(w);
        if (w->isWindow() && !e->spontaneous() && (regulyRamek().oknoOtwarteNad(w) || fokusramek::OknoProgramu(w))) {
            regulyRamek().otwieraJakPierwszy(w);
            regulyRamek().oknoZamkniete(w);
        }
        break;
    case QEvent::HideToParent:
        otwarte.remove(w);
        break;
    default:
        break;
    }
    // the rows an open choice acts on kept
    if (regulyRamek().zdarzenieWierszy(w, e)) return true;
    if (e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        if ((k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab) && !w->isWindow()) return tab(w, k);
    }
    return false;
}

}  // namespace

bool fokusramek::DoTabu(const QWidget* w, const QWidget* ramka) { return doTabu(w, ramka); }

bool fokusramek::OknoProgramu(const QWidget* w) {
    if (!w || !w->isWindow() || (w->windowType() != Qt::Window && w->windowType() != Qt::Dialog)) return false;
    return !OknoQt(w);
}

QAbstractButton* fokusramek::NaciskanyPozaOknem(const QWidget* okno) {
    const QList<StrazRamek::Nacisk>& n = StrazRamek::straz()->naciski;
    for (auto it = n.crbegin(); it != n.crend(); ++it)
        if (it->przycisk && it->przycisk->window() != okno && it->przycisk->window()->isVisible()) return it->przycisk;
    return nullptr;
}

bool fokusramek::Naciskany(const QWidget* w) { return StrazRamek::straz()->naciskany(w); }

void fokusramek::UstawRegulyFokusu(const RegulyFokusu& reguly) { regulyRamek() = reguly; }

bool RamkaOtwartaDoWpisu(const QWidget* ramka) {
    if (!ramka->isVisible()) return false;
    return KazdyWidzet<QAbstractButton>(
        ramka, [ramka](const QAbstractButton* b) { return b->isVisibleTo(ramka) && b->isEnabled() && PrzyciskKonczacy(b); });
}

bool RamkaWyboru(const QWidget* w) {
    if (!ramkaOkna(w)) return false;
    int wybory = 0;
    // (a control the keyboard reaches other than a push button, or one finishing a record,
    // and it is none)
    const bool inna = KazdyWidzet(w, [&wybory, w](const QWidget* k) {
        if (!doTabu(k, w)) return false;
        if (!qobject_cast<const QPushButton*>(k) || PrzyciskKonczacy(k)) return true;
        ++wybory;
        return false;
    });
    return !inna && wybory > 0;
}

bool RamkaOtwarta(const QWidget* w) {
    if (!ramkaOkna(w) || !w->isVisible()) return false;
    if (RamkaWpisu(w) && RamkaOtwartaDoWpisu(w)) return true;
    return PrzyciskRamki(w) && maPole(w);
}

QWidget* RamkaWokol(const QWidget* w) {
    for (QWidget* p = w ? w->parentWidget() : nullptr; p && !p->isWindow(); p = p->parentWidget())
        if (RamkaOtwarta(p)) return p;
    return nullptr;
}

QWidget* OtwartaRamkaOkna(const QWidget* okno) {
    if (!okno) return nullptr;
    okno = okno->window();
    if (QWidget* r = RamkaWokol(okno->focusWidget())) return r;
    if (QWidget* r = StrazRamek::straz()->ostatnia(okno)) return r;
    // a frame open since its window opened: the innermost
    QWidget* wynik = nullptr;
    for (QWidget* r : okno->findChildren<QWidget*>())
        if (RamkaOtwarta(r) && (!wynik || wynik->isAncestorOf(r))) wynik = r;
    return wynik;
}

QWidget* PrzyciskRamki(const QWidget* ramka) {
    return StrazRamek::straz()->otwarte.value(ramka).przycisk;
}

QList<QWidget*> PolaRamkiWKolejnosci(const QWidget* ramka) {
    QList<QWidget*> p;
    QWidget* okno = ramka->window();
    for (QWidget* w = okno->nextInFocusChain(); w && w != okno && !p.contains(w); w = w->nextInFocusChain())
        if (ramka->isAncestorOf(w) && doTabu(w, ramka)) p << w;
    return p;
}

void FokusDoRamki(QWidget* ramka) {
    if (!ramka->isVisible()) return;
    QWidget* f = ramka->window()->focusWidget();
    if (f && ramka->isAncestorOf(f) && f->isVisible() && f->isEnabled()) return;
    const QList<QWidget*> p = PolaRamkiWKolejnosci(ramka);
    if (!p.isEmpty()) p.first()->setFocus(Qt::OtherFocusReason);
}

bool TabWRamce(QWidget* ramka, QWidget* w, bool wstecz) {
    if (!ramka->isVisible() || !ramka->isAncestorOf(w)) return false;
    QWidget* dalej = obokWKolejnosci(w, wstecz);
    if (dalej && ramka->isAncestorOf(dalej)) return false;
    const QList<QWidget*> p = PolaRamkiWKolejnosci(ramka);
    if (p.isEmpty()) return false;
    QWidget* cel = wstecz ? p.last() : p.first();
    cel->setFocus(wstecz ? Qt::BacktabFocusReason : Qt::TabFocusReason);
    return true;
}

void PilnujRamek(bool wlacz) {
    StrazRamek::straz()->wlaczona = wlacz;
    FiltrNaAplikacji(MiejsceStrazy::Ramki, StrazRamek::straz(), wlacz);
}

}  // namespace tavrel
