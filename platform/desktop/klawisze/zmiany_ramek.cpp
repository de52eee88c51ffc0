#include "platform/desktop/klawisze/zmiany_ramek.h"

#include "platform/desktop/geometria/ekran.h"
#include "platform/desktop/klawisze/escape.h"
#include "platform/desktop/klawisze/fokus_odlozony.h"
#include "platform/desktop/klawisze/fokus_w_ramce.h"
#include "platform/desktop/klawisze/kolejnosc_ramki.h"
#include "platform/desktop/okna/messages.h"
#include "platform/desktop/okna/okno_qt.h"
#include "platform/desktop/filtr_aplikacji.h"
#include "platform/desktop/znak_strazy.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QHash>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>
#include <QShortcutEvent>
#include <QVariant>
#include <QWidget>

#include <algorithm>
#include <optional>

namespace tavrel {

namespace {

// The values of a frame's boxes, lists and switches, each by its control.
using StanRamki = QHash<const QWidget*, QVariant>;

// The value of a box, a list, a number box or a switch; nothing for any other control
// (nor for the text of a list, which is the list's). `zapisywalne`: a box that cannot be
// typed into counts for nothing either.
std::optional<QVariant> wartoscKontrolki(const QWidget* w, bool zapisywalne) {
    if (auto* e = qobject_cast<const QLineEdit*>(w)) {
        if ((zapisywalne && e->isReadOnly()) || qobject_cast<const QComboBox*>(e->parentWidget())) return std::nullopt;
        return e->text();
    }
    if (auto* c = qobject_cast<const QComboBox*>(w)) return c->currentText();
    if (auto* n = qobject_cast<const QAbstractSpinBox*>(w)) {
        if (zapisywalne && n->isReadOnly()) return std::nullopt;
        return n->text();
    }
    if (auto* t = qobject_cast<const QPlainTextEdit*>(w)) {
        if (zapisywalne && t->isReadOnly()) return std::nullopt;
        return t->toPlainText();
    }
    if (auto* b = qobject_cast<const QAbstractButton*>(w); b && b->isCheckable()) return b->isChecked();
    return std::nullopt;
}

StanRamki stanRamki(const QWidget* ramka) {
    StanRamki s;
    for (const QWidget* w : ramka->findChildren<QWidget*>())
        if (const auto v = wartoscKontrolki(w, false)) s.insert(w, *v);
    return s;
}

// The guard of one frame: the first key or click inside the open frame keeps its state.
class StrazZmian : public QObject {
public:
    explicit StrazZmian(QWidget* ramka) : QObject(ramka), ramka_(ramka) {
        ramka->installEventFilter(this);
        for (QWidget* w : ramka->findChildren<QWidget*>()) w->installEventFilter(this);
    }
    static StrazZmian* z(const QWidget* ramka) {
        return ZnakNa<StrazZmian>(ramka, Nazwa);
    }
    static constexpr char Nazwa[] = "StrazZmian";
    void zapomnij() { poczatek_.reset(); }
    bool zmieniona() const { return poczatek_ && *poczatek_ != stanRamki(ramka_); }

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        switch (e->type()) {
        case QEvent::Show:
        case QEvent::Hide:
            if (o == ramka_) zapomnij();
            break;
        case QEvent::KeyPress:
        case QEvent::ShortcutOverride:
        case QEvent::MouseButtonPress:
            if (!poczatek_ && ramka_->isVisible()) poczatek_ = stanRamki(ramka_);
            break;
        default:
            break;
        }
        return false;
    }

private:
    QWidget* ramka_;
    std::optional<StanRamki> poczatek_;
};

// What "Anuluj" drops: the innermost plain frame or group around it that holds a field, or
// its whole window.
QWidget* zakresAnulowania(const QWidget* przycisk) {
    for (QWidget* p = przycisk->parentWidget(); p && !p->isWindow(); p = p->parentWidget()) {
        if (p->metaObject() != &QFrame::staticMetaObject && !qobject_cast<QGroupBox*>(p)) continue;
        for (QWidget* w : p->findChildren<QWidget*>())
            if (w->isVisibleTo(p) && (qobject_cast<QLineEdit*>(w) || qobject_cast<QPlainTextEdit*>(w) || qobject_cast<QComboBox*>(w) ||
                                      qobject_cast<QAbstractSpinBox*>(w)))
                return p;
    }
    return przycisk->window();
}

// The event that presses the button now: the left button let go over it, Space let go,
// its Alt letter (not one it shares with another button: that only takes the focus to it).
// (Enter on a button is turned into Space.)
bool zdarzenieNaciskaPrzycisk(QAbstractButton* b, QEvent* e) {
    switch (e->type()) {
    case QEvent::MouseButtonRelease: {
        auto* m = static_cast<QMouseEvent*>(e);
        return b->isDown() && m->button() == Qt::LeftButton && b->rect().contains(m->position().toPoint());
    }
    case QEvent::KeyRelease: {
        auto* k = static_cast<QKeyEvent*>(e);
        return b->isDown() && k->key() == Qt::Key_Space && !k->isAutoRepeat();
    }
    case QEvent::Shortcut: return !static_cast<QShortcutEvent*>(e)->isAmbiguous();
    default: return false;
    }
}

bool pytanieOPorzucenie() {
    return msg::ask({QStringLiteral("PORZUCENIE ZMIAN"), QStringLiteral("Czy porzucić wprowadzone zmiany?"), msg::Icon::Question,
                     msg::Buttons::YesNo, msg::Answer::No}) == msg::Answer::Yes;
}

// The property of a window (or of a field or frame) whose typing is not guarded.
constexpr char BezPilnowania[] = "tavrelBezPilnowaniaZmian";

// The value of a field the clerk types into or chooses in; nothing for any other control.
std::optional<QVariant> wartoscPola(const QWidget* w) { return wartoscKontrolki(w, true); }

// The field a key or a click on `w` goes to (the text of a list or of a number box is the
// list's or the box's), if the window's typing is guarded there.
QWidget* pilnowanePole(QWidget* w) {
    if (!w || w->isWindow()) return nullptr;
    if (qobject_cast<QLineEdit*>(w) && w->parentWidget() && !w->parentWidget()->isWindow() &&
        (qobject_cast<QComboBox*>(w->parentWidget()) || qobject_cast<QAbstractSpinBox*>(w->parentWidget())))
        w = w->parentWidget();
    if (!wartoscPola(w) || NiePilnowane(w)) return nullptr;
    for (QWidget* p = w->parentWidget(); p && !p->isWindow(); p = p->parentWidget())
        if (qobject_cast<QAbstractItemView*>(p)) return nullptr;  // a cell's editor
    const QWidget* okno = w->window();
    if (okno->windowType() != Qt::Window && okno->windowType() != Qt::Dialog) return nullptr;
    if (OknoQt(okno)) return nullptr;
    return w;
}

// What the fields of one window held when the clerk first touched each (a key or a click
// on it) since it was last shown: a field still shown with another value now holds a typed
// change. A field hidden again (its frame closed) is forgotten, so that the frame opened
// anew and filled by the window starts clean; so is the whole window as it is shown or
// hidden. The values the window itself puts into fields the clerk has not touched (a
// record shown as its row is chosen) are never counted.
class PolaOkna : public QObject {
public:
    explicit PolaOkna(QWidget* okno) : QObject(okno), okno_(okno) {
        okno->installEventFilter(this);
    }
    static PolaOkna* z(QWidget* okno, bool utworz) {
        if (!utworz) return ZnakNa<PolaOkna>(okno, "PolaOkna");
        return ZnakStrazy<PolaOkna>(okno, "PolaOkna", [okno] { return new PolaOkna(okno); });
    }
    void dotkniete(QWidget* pole) {
        odrzucUkryte();
        if (poczatek_.contains(pole)) return;
        poczatek_.insert(pole, *wartoscPola(pole));
        // a field gone is forgotten as it goes
        if (!obserwowane_.contains(pole)) {
            obserwowane_.insert(pole);
            connect(pole, &QObject::destroyed, this, [this, pole] {
                obserwowane_.remove(pole);
                poczatek_.remove(pole);
            });
        }
    }
    // `zakres`: only the fields inside it (a frame) count.
    bool zmienione(const QWidget* zakres = nullptr) {
        odrzucUkryte();
        for (auto it = poczatek_.cbegin(); it != poczatek_.cend(); ++it)
            if ((!zakres || zakres->isAncestorOf(it.key())) && wartoscPola(it.key()) != it.value()) return true;
        return false;
    }
    // `oprocz`: the fields inside these frames are kept.
    void zapomnij(const QWidget* ramka = nullptr, const QList<QWidget*>& oprocz = {}) {
        const auto wRamce = [](const QWidget* r, const QWidget* pole) { return r == pole || r->isAncestorOf(pole); };
        for (auto it = poczatek_.begin(); it != poczatek_.end();) {
            const bool zostaje = std::any_of(oprocz.cbegin(), oprocz.cend(), [&](const QWidget* r) { return wRamce(r, it.key()); });
            it = !zostaje && (!ramka || wRamce(ramka, it.key())) ? poczatek_.erase(it) : std::next(it);
        }
    }
    // The fields no longer shown, or no longer in the window, are forgotten (those gone were
    // as they went). Run at every key and click: the few fields touched are looked at, not
    // the whole window.
    void odrzucUkryte() {
        const auto wOknie = [this](const QWidget* w) {
            for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget())
                if (p == okno_) return true;
            return false;
        };
        for (auto it = poczatek_.begin(); it != poczatek_.end();)
            it = wOknie(it.key()) && it.key()->isVisibleTo(okno_) ? std::next(it) : poczatek_.erase(it);
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        // a frame's further page keeps its typing for the frame, which forgets it as it closes
        if (o == okno_ && (e->type() == QEvent::Show || e->type() == QEvent::Hide) && !RamkaStrony(okno_)) zapomnij();
        return false;
    }

private:
    QWidget* okno_;
    QHash<const QWidget*, QVariant> poczatek_;
    QSet<const QWidget*> obserwowane_;
};

// What closes a window or drops what it holds: Escape that reaches the window itself (no
// control took it), and the window's close. Either asks before typed changes are dropped:
// those of a guarded frame open in the window (on any close), and, while every window is
// guarded, those of the window's fields (on the close by the title bar's × or Alt+F4, the
// window system's close; the window's own close after a save or by its "Zamknij" goes on).
// Nie keeps the window, the frame and its typing; Tak lets the window go on as it would
// (cancelling the frame or closing), without a second question. One filter on the
// application, so that it runs before the windows' own handlers of the same events.
class StrazPorzucenia : public QObject {
public:
    static StrazPorzucenia* straz() {
        // the guarded frames are kept whether the guard is on or not; it goes onto the
        // application only where the guards are installed (PilnujZmianWOknach)
        static StrazPorzucenia* s = nullptr;
        if (!s) s = new StrazPorzucenia(qApp);
        return s;
    }
    // The guarded frames open in `okno` that lie within `zakres` or hold it.
    QList<QWidget*> ramkiZakresu(const QWidget* okno, const QWidget* zakres) const {
        QList<QWidget*> ramki;
        for (QWidget* r : std::as_const(ramki_))
            if (r->isVisible() && r->window() == okno && (r == zakres || zakres->isAncestorOf(r) || r->isAncestorOf(zakres))) ramki << r;
        return ramki;
    }
    static void pilnuj(QWidget* ramka) {
        StrazPorzucenia* s = straz();
        s->ramki_ << ramka;
        QObject::connect(ramka, &QObject::destroyed, s, [s, r = ramka] { s->ramki_.removeAll(r); });
    }
    bool wOknach = false;

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        const QEvent::Type typ = e->type();
        if (!o->isWidgetType()) return false;
        auto* w = static_cast<QWidget*>(o);
        // a frame opened or closed starts its further pages clean
        if (typ == QEvent::ShowToParent || typ == QEvent::HideToParent)
            for (QWidget* s : StronyRamki(w))
                if (PolaOkna* p = PolaOkna::z(s, false)) p->zapomnij();
        // Any key or click in the window (a shortcut, a button) first forgets the fields hidden
        // since, so that a frame it opens again starts clean.
        if (wOknach && (typ == QEvent::KeyPress || typ == QEvent::ShortcutOverride || typ == QEvent::MouseButtonPress)) {
            if (QWidget* pole = pilnowanePole(w)) PolaOkna::z(pole->window(), true)->dotkniete(pole);
            else if (PolaOkna* p = PolaOkna::z(w->window(), false)) p->odrzucUkryte();
        }
        // "Anuluj" asks as Escape does before typed changes of what it drops go. Once asked,
        // the button is let up and the event goes on without a click (the Alt letter is
        // taken): Tak clicks it itself. The press the event would end may be gone by then,
        // on a desktop, as the question's window took the focus and the pointer.
        if (wOknach && (typ == QEvent::MouseButtonRelease || typ == QEvent::KeyRelease || typ == QEvent::Shortcut) && PrzyciskAnuluj(w) &&
            w->isEnabled() && zdarzenieNaciskaPrzycisk(static_cast<QAbstractButton*>(w), e)) {
            QPointer<QAbstractButton> b = static_cast<QAbstractButton*>(w);
            const Anulowanie a = anulowanie(b);
            if (a == Anulowanie::Tak && b) b->click();
            if (a != Anulowanie::BezPytania) return !b || typ == QEvent::Shortcut;
        }
        if (typ != QEvent::KeyPress && typ != QEvent::Close) return false;
        if (!w->isWindow()) return false;
        auto* okno = w;
        // a key: Escape, when it closes the window (escape.h decides)
        if (typ == QEvent::KeyPress && !EscapeZamykaOkno(okno, e)) return false;
        // a frame's further page closed is only hidden: its typing stays the frame's
        if (RamkaStrony(okno)) return false;
        QList<QWidget*> otwarte;
        for (QWidget* r : std::as_const(ramki_))
            if (r->window() == okno && r->isVisible()) otwarte << r;
        bool zmiany = false;
        for (QWidget* r : std::as_const(otwarte)) zmiany |= RamkaZmieniona(r);
        PolaOkna* pola = wOknach ? PolaOkna::z(okno, false) : nullptr;
        const bool zOkna = typ == QEvent::KeyPress || e->spontaneous();
        if (!zmiany && !(pola && zOkna && pola->zmienione())) return false;
        if (pytanieOPorzucenie()) {
            // A window whose Escape cancels a frame cancels the first open one; one that
            // closes drops them all (and forgets them as they are hidden).
            if (typ == QEvent::KeyPress) otwarte = otwarte.mid(0, 1);
            for (QWidget* r : std::as_const(otwarte)) ZapomnijZmiany(r);
            if (pola) pola->zapomnij();
            return false;
        }
        e->ignore();
        if (typ == QEvent::KeyPress) e->accept();
        return true;
    }

private:
    using QObject::QObject;
    // Whether "Anuluj" goes on unasked (nothing typed in what it drops), or the answer to
    // the question: after either the button is up; Tak forgot what was typed, so that the
    // close or the cancel it runs does not ask again, Nie left the frame and the typing as
    // they were.
    enum class Anulowanie { BezPytania, Tak, Nie };
    Anulowanie anulowanie(const QPointer<QAbstractButton>& b) {
        QWidget* zakres = zakresAnulowania(b);
        QWidget* okno = b->window();
        const QList<QWidget*> ramki = ramkiZakresu(okno, zakres);
        bool zmiany = false;
        for (QWidget* r : std::as_const(ramki)) zmiany |= RamkaZmieniona(r);
        PolaOkna* pola = PolaOkna::z(okno, false);
        zmiany |= pola && pola->zmienione(zakres == okno ? nullptr : zakres);
        // and what was typed into the further pages of the frames it drops
        QList<PolaOkna*> strony;
        for (QWidget* s : okno->findChildren<QWidget*>())
            if (QWidget* r = s->isWindow() ? RamkaStrony(s) : nullptr; r && r->window() == okno && (r == zakres || zakres->isAncestorOf(r) || r->isAncestorOf(zakres)))
                if (PolaOkna* p = PolaOkna::z(s, false)) strony << p;
        for (PolaOkna* p : std::as_const(strony)) zmiany |= p->zmienione();
        if (!zmiany) return Anulowanie::BezPytania;
        const bool tak = pytanieOPorzucenie();
        if (b) b->setDown(false);
        if (!tak) return Anulowanie::Nie;
        for (QWidget* r : std::as_const(ramki)) ZapomnijZmiany(r);
        if (pola) pola->zapomnij(zakres == okno ? nullptr : zakres);
        for (PolaOkna* p : std::as_const(strony)) p->zapomnij();
        return Anulowanie::Tak;
    }
    QList<QWidget*> ramki_;
};

}  // namespace

void PilnujZmian(std::initializer_list<QWidget*> ramki) {
    for (QWidget* r : ramki)
        if (!StrazZmian::z(r)) {
            ZnakStrazy<StrazZmian>(r, StrazZmian::Nazwa, [r] { return new StrazZmian(r); });
            StrazPorzucenia::pilnuj(r);
        }
}

void ZapomnijZmiany(QWidget* ramka) {
    if (StrazZmian* s = StrazZmian::z(ramka)) s->zapomnij();
    if (PolaOkna* p = ramka ? PolaOkna::z(ramka->window(), false) : nullptr) p->zapomnij(ramka);
}

void ZapisanoZmiany(const QWidget* zapis) {
    if (!zapis) return;
    QWidget* okno = zapis->window();
    QWidget* zakres = zapis->isWindow() ? okno : zakresAnulowania(zapis);
    // Saved from the window's own level, an entry frame open beside the save (one that does
    // not hold it) keeps its typing: that frame has a save of its own.
    QList<QWidget*> osobne;
    for (QWidget* r : StrazPorzucenia::straz()->ramkiZakresu(okno, zakres)) {
        if (zakres == okno && !r->isAncestorOf(zapis)) {
            osobne << r;
            continue;
        }
        if (StrazZmian* s = StrazZmian::z(r)) s->zapomnij();
    }
    if (PolaOkna* p = PolaOkna::z(okno, false)) p->zapomnij(zakres == okno ? nullptr : zakres, osobne);
}

void PilnujZmianWOknach(bool wlacz) {
    StrazPorzucenia::straz()->wOknach = wlacz;
    FiltrNaAplikacji(MiejsceStrazy::ZmianyWOknach, StrazPorzucenia::straz(), wlacz);
}

void BezPilnowaniaZmian(QWidget* w) {
    if (w) w->setProperty(BezPilnowania, true);
}

bool NiePilnowane(const QWidget* w) {
    // what the clerk types into a search (its frame, whatever its name) only finds a row
    for (const QWidget* p = w; p; p = p->isWindow() ? nullptr : p->parentWidget())
        if (p->property(BezPilnowania).toBool() || RamkaSzukania(p)) return true;
    return false;
}

bool OknoZmienione(QWidget* okno) {
    PolaOkna* p = okno ? PolaOkna::z(okno->window(), false) : nullptr;
    return p && p->zmienione();
}

bool RamkaZmieniona(QWidget* ramka) {
    const StrazZmian* s = StrazZmian::z(ramka);
    return s && s->zmieniona();
}

bool PorzucicZmiany(QWidget* ramka) {
    return !RamkaZmieniona(ramka) || pytanieOPorzucenie();
}

void RamkaOdPoczatku(QWidget* ramka) {
    // Whatever the last record left scrolled, the new one is entered from the frame's top.
    const auto naGore = [ramka] {
        for (QScrollArea* s : ramka->findChildren<QScrollArea*>()) {
            s->horizontalScrollBar()->setValue(s->horizontalScrollBar()->minimum());
            s->verticalScrollBar()->setValue(s->verticalScrollBar()->minimum());
        }
    };
    naGore();
    // The window gives the focus after the frame is shown and filled: the box it chose is
    // brought into view once that is done (a focus given by a call does not scroll). The
    // top again first, whatever place a layout of the opening gave back to the page.
    FokusPozniej(ramka, [ramka, naGore] {
        naGore();
        QWidget* fokus = ramka->window()->focusWidget();
        if (ramka->isVisible() && fokus && ramka->isAncestorOf(fokus)) PokazKontrolke(fokus);
    });
}

}  // namespace tavrel
