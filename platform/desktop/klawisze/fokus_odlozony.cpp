#include "platform/desktop/klawisze/fokus_odlozony.h"

#include "platform/desktop/filtr_aplikacji.h"
#include "platform/sql/akt.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QCompleter>
#include <QElapsedTimer>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocument>
#include <QBasicTimer>
#include <QTimer>
#include <QTimerEvent>
#include <QPointer>
#include <QSet>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <deque>
#include <memory>
#include <optional>
#include <utility>
#include <unordered_map>
#include <vector>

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
    // the presses of its buttons under way, each with its start
    struct Nacisk {
        QPointer<QAbstractButton> przycisk;
        QElapsedTimer od;
    };
    QList<Nacisk> naciski;
    // a press let go with keys held, its click's moves still to be met: a window it opens
    // takes them (otwarte)
    bool poNacisku = false;
    QPointer<QWidget> otwarte;
    // the keys whose press is held (their letting go waits with them)
    QSet<int> wcisniete;
    // the clicks a box asked of its button still to be made (KlikPozniej), the button being
    // clicked, and the modal window its click opened
    int klikniecia = 0;
    QPointer<QAbstractButton> klikany;
    QPointer<QWidget> nad;
    // a click on a control of the window that keys typed after it overtook (taken back from
    // where they went, held among `klawisze`): the button held down, until it is let go
    Qt::MouseButton klik = Qt::NoButton;
    QElapsedTimer odKliku;
    // the click a box asked of its button asked no more (the key that asked it taken back)
    bool klikOdwolany = false;
    // the box that click left, and the control it gives the focus to
    QPointer<QWidget> opuszczone, klikniete;
};

// Whether the window's first focus is still awaited.
bool czekaOkno(const Oczekujace& c) { return c.ruchyOkna > 0 && !c.fokusDany; }
// Whether the keys reaching the window wait for a move still to run, a press, or a click.
bool czynne(const Oczekujace& c) {
    return c.ruchy > c.ruchyOkna || czekaOkno(c) || !c.naciski.isEmpty() || c.klikniecia > 0 || c.klik != Qt::NoButton;
}
// Whether what waits in the window stays, its keys handed on: a move or a click to come.
bool zostaje(const Oczekujace& c) { return c.ruchy > 0 || c.klikniecia > 0 || c.klikany; }

// How long a button may stay down holding the keys, not let go.
constexpr int NajdluzszyNacisk = 1000;
// Whether a press is over though its button was not let go as a button is: gone, hidden,
// disabled, up without its release, down past its bound.
bool zakonczony(const Oczekujace::Nacisk& n) {
    const QAbstractButton* b = n.przycisk;
    return !b || !b->isDown() || !b->isVisible() || !b->isEnabled() || n.od.elapsed() > NajdluzszyNacisk;
}


// ---- Keys that overtook a click.
// Under X a window manager holds the pointer's click on a window while it decides what the
// click does to its frame (its grab of the button): the click reaches the program only once
// the manager lets it go on, while the keys typed after it, which no manager holds, reach it
// at once. The first keys the clerk types after clicking a box so reach the box the focus is
// leaving, before the click that moves the focus. The window system's times tell them: a key
// stamped no earlier than the click it came before was typed after that click.

// How much later than a click a key typed after it may be stamped, and how long ago it may
// have reached the program, to be taken back for that click.
constexpr qint64 NajdluzejPrzedKlikiem = 2000;

// What a box held before a key reached it: its text, its cursor and selection, whether the
// clerk had changed it.
struct StanPola {
    QPointer<QWidget> pole;
    QString tekst;
    int kursor = 0;
    int kotwica = 0;  // the selection's other end (the cursor's own place when none)
    bool zmieniony = false;
};

// The box a key reaching `w` goes into: `w` itself, or the box an open completion list
// stands for.
QWidget* poleKlawisza(QWidget* w) {
    if (auto* v = qobject_cast<QAbstractItemView*>(w); v && v->isWindow() && v->focusProxy()) return v->focusProxy();
    return w;
}

QLineEdit* liniaPola(QWidget* w) {
    if (auto* c = qobject_cast<QComboBox*>(w)) return c->isEditable() ? c->lineEdit() : nullptr;
    return qobject_cast<QLineEdit*>(w);
}

// What the box `w` holds now; none for a control whose keys cannot be taken back (a list
// choosing by its keys, a button, a grid).
std::optional<StanPola> stanPola(QWidget* w) {
    StanPola s;
    s.pole = w;
    if (QLineEdit* e = liniaPola(w)) {
        if (e->isReadOnly()) return std::nullopt;
        s.tekst = e->text();
        s.kursor = e->cursorPosition();
        s.kotwica = s.kursor;
        if (e->hasSelectedText())
            s.kotwica = s.kursor == e->selectionStart() ? e->selectionStart() + int(e->selectedText().size()) : e->selectionStart();
        s.zmieniony = e->isModified();
        return s;
    }
    if (auto* p = qobject_cast<QPlainTextEdit*>(w); p && !p->isReadOnly()) {
        s.tekst = p->toPlainText();
        s.kursor = p->textCursor().position();
        s.kotwica = p->textCursor().anchor();
        s.zmieniony = p->document()->isModified();
        return s;
    }
    return std::nullopt;
}

// The box given back what it held, as the program puts a value in (no edit of the clerk's),
// an open completion list of it closed.
void przywroc(const StanPola& s) {
    QWidget* w = s.pole;
    if (!w) return;
    if (QLineEdit* e = liniaPola(w)) {
        if (QCompleter* d = e->completer(); d && d->popup()) d->popup()->hide();
        if (e->text() != s.tekst) e->setText(s.tekst);
        e->setModified(s.zmieniony);
        if (s.kotwica != s.kursor) e->setSelection(s.kotwica, s.kursor - s.kotwica);
        else e->setCursorPosition(s.kursor);
    } else if (auto* p = qobject_cast<QPlainTextEdit*>(w)) {
        if (p->toPlainText() != s.tekst) p->setPlainText(s.tekst);
        QTextCursor k = p->textCursor();
        k.setPosition(s.kotwica);
        k.setPosition(s.kursor, QTextCursor::KeepAnchor);
        p->setTextCursor(k);
        p->document()->setModified(s.zmieniony);
    }
}

// Whether the key `k` only types or edits in the box it reaches (a character, an erasure, a
// move of the cursor, an editing command, a modifier alone), so that taking back what it did
// there takes back all it did; Tab, Enter, Escape or a shortcut act beyond the box.
bool tylkoWPolu(const QKeyEvent* k) {
    switch (k->key()) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_CapsLock:
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Home:
    case Qt::Key_End:
        return !(k->modifiers() & (Qt::AltModifier | Qt::MetaModifier));
    default:
        break;
    }
    const Qt::KeyboardModifiers m = k->modifiers();
    if (m & Qt::MetaModifier) return false;
    // (Alt with Ctrl is AltGr on some keyboards: a Polish letter)
    if ((m & Qt::AltModifier) && !(m & Qt::ControlModifier)) return false;
    if ((m & Qt::ControlModifier) && !(m & Qt::AltModifier)) return k->key() >= Qt::Key_A && k->key() <= Qt::Key_Z;
    return !k->text().isEmpty() && k->text().at(0).isPrint();
}

// A key from the window system that went in at once, as it went: the box it reached and what
// the box held before it (none for a key that cannot be taken back).
struct WpisanyKlawisz {
    std::unique_ptr<QKeyEvent> klawisz;
    const QEvent* zdarzenie;  // (the same event on its way up to the box's parents is not another key)
    QPointer<QWidget> cel;
    bool cofalny = false;
    std::optional<StanPola> przed;
    qint64 doszedl = 0;  // when it reached the program, on the holder's clock
};

// The control a press on `w` gives the focus to, as Qt gives it: `w` or the nearest of its
// parents taking the focus by a click (through its focus proxy); none.
QWidget* doFokusuKliku(QWidget* w) {
    for (; w; w = w->isWindow() ? nullptr : w->parentWidget()) {
        QWidget* f = w;
        while (f->focusProxy()) f = f->focusProxy();
        if (w->isEnabled() && (w->focusPolicy() & Qt::ClickFocus) == Qt::ClickFocus &&
            (f == w || (f->focusPolicy() & Qt::ClickFocus) == Qt::ClickFocus))
            return f;
    }
    return nullptr;
}

// The window widget of the window system's window `w`; none.
QWidget* oknoWidzetu(const QWindow* w) {
    for (QWidget* t : QApplication::topLevelWidgets())
        if (t->windowHandle() == w) return t;
    return nullptr;
}

// The property of a button whose letting go ends its presses, and of a window whose end
// ends what waits in it.
constexpr char Sledzony[] = "tavrelPuszczenieSledzone";
constexpr char SledzoneOkno[] = "tavrelKlawiszeDoFokusuSledzone";

// Holds the keys of the windows whose focus is still to be given. It stands in front of every
// guard but the wait's, so that a key goes through the guards once, when it is handed on (Tab
// kept in the frame, Enter moving on, Escape), as it does once the focus has landed.
class KlawiszeDoFokusu : public QObject {
public:
    static KlawiszeDoFokusu* ten() {
        static QPointer<KlawiszeDoFokusu> k;
        if (!k && qApp) k = new KlawiszeDoFokusu(qApp);
        return k;
    }

    void nacisk(QAbstractButton* b) {
        QWidget* okno = b->window();
        Oczekujace& o = wpis(okno);
        for (const Oczekujace::Nacisk& n : std::as_const(o.naciski))
            if (n.przycisk == b) return;
        Oczekujace::Nacisk n{b, {}};
        n.od.start();
        o.naciski << n;
        // let go: the press ends at once where it held nothing, else once the moves its
        // click asks for (met by then) have run; the keys held then go their way
        if (!b->property(Sledzony).toBool()) {
            b->setProperty(Sledzony, true);
            connect(b, &QAbstractButton::released, this, [this, b] { puszczony(b->window(), b); });
        }
        if (!zegar_.isActive()) zegar_.start(50, this);
    }

    void odloz(QWidget* ramka, std::function<void()> nadaj, std::function<bool()> czeka, std::function<bool(const QEvent*)> przepusc) {
        QWidget* okno = ramka->window();
        Oczekujace& o = wpis(okno);
        const bool calego = ramka == okno;
        if (calego) {
            // (the window opened anew: its first focus awaited again)
            if (o.ruchyOkna == 0) o.fokusDany = false;
            ++o.ruchyOkna;
            o.czeka = czeka ? std::move(czeka) : std::function<bool()>([] { return true; });
            o.przepusc = std::move(przepusc);
            // a window a press opens takes the keys held since the press
            for (auto& [w, inne] : okna_)
                if (w != okno && (!inne.naciski.isEmpty() || inne.poNacisku)) inne.otwarte = okno;
        } else {
            o.ramki << ramka;
        }
        ++o.ruchy;
        // (never inside a wait on the server that begins before the turn: after it)
        sql::pozaCzekaniem(this, [this, okno, calego, r = QPointer<QWidget>(ramka), nadaj = std::move(nadaj)] {
            if (r) nadaj();
            zrobione(okno, r, calego);
        });
    }

    void klikPozniej(QAbstractButton* b, const QKeyEvent* pierwszy) {
        QWidget* okno = b->window();
        Oczekujace& o = wpis(okno);
        if (pierwszy) {
            o.klawisze.emplace_back(pierwszy->clone());
            if (pierwszy->type() == QEvent::KeyPress) o.wcisniete.insert(pierwszy->key());
        }
        if (o.klikniecia > 0 || o.klikany) return;
        ++o.klikniecia;
        sql::pozaCzekaniem(this, [this, okno, p = QPointer<QAbstractButton>(b)] { kliknij(okno, p); });
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        const QEvent::Type t = e->type();
        if ((t == QEvent::MouseButtonPress || t == QEvent::MouseButtonRelease) && o->isWindowType()) {
            klikniecie(static_cast<QWindow*>(o), static_cast<QMouseEvent*>(e));
            return false;
        }
        const bool wziety = trzymaj(o, e);
        if (!wziety && (t == QEvent::KeyPress || t == QEvent::KeyRelease) && o->isWidgetType())
            wpisany(static_cast<QWidget*>(o), static_cast<QKeyEvent*>(e));
        return wziety;
    }

    // Whether the key event `e` reaching `o` is held (or the focus coming in noted).
    bool trzymaj(QObject* o, QEvent* e) {
        const QEvent::Type t = e->type();
        if (t == QEvent::FocusIn) {
            fokusWszedl(o, static_cast<QFocusEvent*>(e)->reason());
            return false;
        }
        if (t != QEvent::ShortcutOverride && t != QEvent::KeyPress && t != QEvent::KeyRelease && t != QEvent::InputMethod)
            return false;
        if (!o->isWidgetType()) return false;
        auto* w = static_cast<QWidget*>(o);
        auto it = okna_.find(w->window());
        if (it == okna_.end()) return false;
        // a press that ended without its release (the button let up by a guard, hidden,
        // disabled, gone) holds no more: what it held goes in first
        if (std::any_of(it->second.naciski.cbegin(), it->second.naciski.cend(), zakonczony)) {
            konczNaciski(w->window());
            it = okna_.find(w->window());
            if (it == okna_.end()) return false;
        }
        Oczekujace& c = it->second;
        // (a key handed on from those held goes its way, with the keys its own work sends
        // into its window meanwhile: the Space that presses the "Anuluj" an Escape closes a
        // frame by, let go too, though that press holds what is still to be handed)
        if (oddaje_ > 0 && w->window() == oddawane_) return false;
        // the modal window a click a box asked for opened, standing: a key that still reaches
        // this window goes to it, after those it holds
        if (c.nad && c.nad->isVisible() && oddaje_ == 0) {
            e->accept();
            if (t == QEvent::ShortcutOverride) return true;
            QWidget* nad = c.nad;
            Oczekujace& tam = wpis(nad);
            tam.klawisze.emplace_back(e->clone());
            if (t == QEvent::KeyPress) tam.wcisniete.insert(static_cast<const QKeyEvent*>(e)->key());
            oddaj(nad);
            return true;
        }
        if (!czynne(c) && (oddaje_ > 0 || c.klawisze.empty())) return false;
        // a key let go, or repeated, whose press went in before the hold goes in at once (the
        // Space pressing the button, the letter of its access key)
        const auto* k = t == QEvent::InputMethod ? nullptr : static_cast<const QKeyEvent*>(e);
        if (k && oddaje_ == 0 && (t == QEvent::KeyRelease || k->isAutoRepeat()) && !c.wcisniete.contains(k->key())) return false;
        if (k && oddaje_ == 0 && t == QEvent::KeyRelease) c.wcisniete.remove(k->key());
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
        const bool doRamek = (c.naciski.isEmpty() || dalej) && (c.ruchy == c.ruchyOkna || !czekaNaFokus || wRamce || dalej || wNiej(w));
        // the window's first focus awaited: a key where the window system sends it (the control
        // with the window's focus, on its way up from there, the window itself) waits while the
        // focus standing there is still to be moved; one aimed at another control goes in
        // (Escape that closes the window does so wherever its focus stands: it goes in)
        const bool escape = c.przepusc && c.przepusc(e);
        const bool tamGdzieFokus = !escape && (w == w->window() || (f && (w == f || w->isAncestorOf(f))));
        const bool doOkna = !czekaOkno(c) || dalej || !tamGdzieFokus || !c.czeka();
        // (a click on its way holds every key of its window for the window it opens)
        if (c.klawisze.empty() && c.klikniecia == 0 && doRamek && doOkna) {
            if (!dalej) {
                przepuszczony_ = e;
                przepuszczonyDo_ = w;
            }
            return false;
        }
        // a shortcut is not looked for: its key waits in its place with the others
        e->accept();
        if (t != QEvent::ShortcutOverride) c.klawisze.emplace_back(e->clone());
        if (t == QEvent::KeyPress) c.wcisniete.insert(k->key());
        return true;
    }

    void timerEvent(QTimerEvent* e) override {
        if (e->timerId() != zegar_.timerId()) return QObject::timerEvent(e);
        // a press not let go as a button is (gone, hidden, disabled, up without its release,
        // down past its bound) ends all the same
        QList<QWidget*> okna;
        bool zostaja = false;
        for (const auto& [okno, o] : okna_)
            for (const Oczekujace::Nacisk& n : o.naciski) {
                if (zakonczony(n)) okna << const_cast<QWidget*>(okno);
                else zostaja = true;
            }
        // a click held down past its bound, or whose letting go never came, holds no more
        QList<QWidget*> klikniete;
        for (const auto& [okno, o] : okna_)
            if (o.klik != Qt::NoButton) {
                if (o.odKliku.elapsed() > NajdluzszyNacisk) klikniete << const_cast<QWidget*>(okno);
                else zostaja = true;
            }
        if (!zostaja) zegar_.stop();
        for (QWidget* okno : std::as_const(okna)) konczNaciski(okno);
        for (QWidget* okno : std::as_const(klikniete)) puszczonyKlik(okno);
    }

    // The presses of `okno` that ended without their release, ended.
    void konczNaciski(QWidget* okno) {
        for (;;) {
            const auto it = okna_.find(okno);
            if (it == okna_.end()) return;
            const auto n = std::find_if(it->second.naciski.cbegin(), it->second.naciski.cend(), zakonczony);
            if (n == it->second.naciski.cend()) return;
            puszczony(okno, n->przycisk, true);
        }
    }

public:
    bool wToku(const QWidget* okno) const {
        const auto it = okna_.find(okno);
        return it != okna_.end() && (it->second.ruchy > 0 || !it->second.naciski.isEmpty() || it->second.poNacisku ||
                                     it->second.klikniecia > 0 || it->second.klik != Qt::NoButton);
    }

private:
    using QObject::QObject;

    // What waits in `okno`, made where nothing did; a window destroyed takes what waited in it
    // along (a window made later in its place waits for nothing of it).
    Oczekujace& wpis(QWidget* okno) {
        if (!okno->property(SledzoneOkno).toBool()) {
            okno->setProperty(SledzoneOkno, true);
            connect(okno, &QObject::destroyed, this, [this, okno] { okna_.erase(okno); });
        }
        Oczekujace& o = okna_[okno];
        o.okno = okno;
        return o;
    }

    // The press of `b` in `okno` ended (`b` gone: every press gone of the window).
    void puszczony(QWidget* okno, const QPointer<QAbstractButton>& b, bool zOdpytania = false) {
        const auto it = okna_.find(okno);
        if (it == okna_.end()) return;
        Oczekujace& o = it->second;
        const qsizetype bylo = o.naciski.size();
        o.naciski.removeIf([&b](const Oczekujace::Nacisk& n) { return !n.przycisk || n.przycisk == b; });
        if (o.naciski.size() == bylo) return;
        if (o.klawisze.empty()) {
            // (nothing held: as if there had been no press)
            if (czynne(o)) return;
            o.otwarte = nullptr;
            o.wcisniete.clear();
            if (!zostaje(o)) okna_.erase(it);
            return;
        }
        // the click's moves are met as it runs, after its letting go: the keys held wait for
        // them, until the next turn (a press ended without its click hands them on at once)
        if (zOdpytania) {
            oddaj(okno);
            return;
        }
        o.poNacisku = true;
        sql::pozaCzekaniem(this, [this, okno] {
            if (const auto jt = okna_.find(okno); jt != okna_.end()) jt->second.poNacisku = false;
            oddaj(okno);
        });
    }

    // The click a box asked of `b` made: the focus on the button first, as the clerk's press
    // gives it, so that the window the click opens gives it back there.
    void kliknij(QWidget* okno, const QPointer<QAbstractButton>& b) {
        const auto it = okna_.find(okno);
        if (it == okna_.end()) return;
        Oczekujace& o = it->second;
        --o.klikniecia;
        if (std::exchange(o.klikOdwolany, false)) {
            if (!czynne(o) && !o.poNacisku) oddaj(okno);
            return;
        }
        if (b && b->isEnabled()) {
            o.klikany = b;
            // (run once the window the click opens is up, inside its loop)
            sql::pozaCzekaniem(this, [this, okno] { doOknaKliku(okno); });
            b->setFocus(Qt::OtherFocusReason);
            b->click();
        }
        konczKlik(okno);
    }

    // The modal window the click opened takes the keys held for its first focus.
    void doOknaKliku(QWidget* okno) {
        const auto it = okna_.find(okno);
        if (it == okna_.end() || !it->second.klikany) return;
        QWidget* m = QApplication::activeModalWidget();
        if (!m || m == okno) return;
        it->second.nad = m;
        przekaz(okno, m);
    }

    // The click over (its window closed, or none opened): the keys no window took are dropped.
    void konczKlik(QWidget* okno) {
        const auto it = okna_.find(okno);
        if (it == okna_.end()) return;
        Oczekujace& o = it->second;
        if (!o.nad) {
            o.klawisze.clear();
            o.wcisniete.clear();
        }
        o.klikany = nullptr;
        o.nad = nullptr;
        if (!czynne(o) && !o.poNacisku) oddaj(okno);
    }

    // The keys held for `okno` handed to the window `cel`, before what it holds itself, and
    // typed there once its own first focus has landed.
    void przekaz(QWidget* okno, QWidget* cel) {
        const auto it = okna_.find(okno);
        if (it == okna_.end()) return;
        std::deque<std::unique_ptr<QEvent>> klawisze = std::move(it->second.klawisze);
        it->second.klawisze.clear();
        const QSet<int> wcisniete = std::exchange(it->second.wcisniete, {});
        Oczekujace& tam = wpis(cel);
        for (auto k = klawisze.rbegin(); k != klawisze.rend(); ++k) tam.klawisze.push_front(std::move(*k));
        tam.wcisniete.unite(wcisniete);
        oddaj(cel);
    }

    void zrobione(QWidget* okno, const QPointer<QWidget>& ramka, bool calego) {
        if (const auto it = okna_.find(okno); it != okna_.end()) {
            Oczekujace& o = it->second;
            if (!calego) o.ramki.removeOne(ramka);
            o.ramki.removeAll(nullptr);
            --o.ruchy;
            if (calego) --o.ruchyOkna;
            if (!czynne(o) && !o.poNacisku) oddaj(okno);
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
            if (o.otwarte && o.otwarte != okno && o.otwarte->isVisible() && !o.klawisze.empty()) {
                // (a window the press opened)
                QWidget* cel = std::exchange(o.otwarte, nullptr);
                przekaz(okno, cel);
                continue;
            }
            o.otwarte = nullptr;
            if (o.klawisze.empty() || !o.okno) {
                o.wcisniete.clear();
                // (kept while the window's moves still run, its first focus landed before them)
                if (!zostaje(o) || !o.okno) okna_.erase(it);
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
            const QPointer<QWidget> przedtem = std::exchange(oddawane_, cel->window());
            QCoreApplication::sendEvent(cel, k.get());
            oddawane_ = przedtem;
            --oddaje_;
        }
    }

    // A key from the window system gone in at once (`k` reaching `w`), kept a moment with what
    // its box held before it, should a click it overtook come after it.
    void wpisany(QWidget* w, const QKeyEvent* k) {
        if (k->nativeScanCode() == 0 || k->timestamp() == 0) return;
        if (!zegarWpisow_.isValid()) zegarWpisow_.start();
        const qint64 teraz = zegarWpisow_.elapsed();
        while (!wpisane_.empty() && (teraz - wpisane_.front().doszedl > 2 * NajdluzejPrzedKlikiem || wpisane_.size() > 64))
            wpisane_.pop_front();
        // (on its way up from the box to its parents it is the same key)
        if (!wpisane_.empty()) {
            const WpisanyKlawisz& p = wpisane_.back();
            if (p.zdarzenie == k && p.klawisz->type() == k->type() && p.klawisz->timestamp() == k->timestamp() &&
                p.klawisz->key() == k->key() && p.cel && p.cel != w && w->isAncestorOf(p.cel))
                return;
        }
        WpisanyKlawisz z;
        z.klawisz.reset(static_cast<QKeyEvent*>(k->clone()));
        z.zdarzenie = k;
        z.cel = poleKlawisza(w);
        z.doszedl = teraz;
        if (k->type() == QEvent::KeyRelease) {
            z.cofalny = true;
        } else if (tylkoWPolu(k)) {
            z.przed = stanPola(z.cel);
            z.cofalny = z.przed.has_value();
        }
        wpisane_.push_back(std::move(z));
    }

    // A click from the window system reaching its window `w`: the keys typed after it that
    // reached the program before it (stamped no earlier) taken back from the boxes they went
    // into, each box given back what it held before the click is placed (what the keys did to
    // the window, a box they showed or hid, undone first), and typed, in their order, where
    // the click puts the focus once it is let go, the keys coming meanwhile after them (where
    // it stood, for a click that gives the focus to nothing). Nothing is taken back where one
    // of them did more than type in its box (Tab, Enter, a shortcut: the focus moved on, a
    // button pressed).
    void klikniecie(QWindow* w, const QMouseEvent* m) {
        if (!m->spontaneous()) return;
        if (m->type() == QEvent::MouseButtonRelease) {
            for (auto& [okno, o] : okna_)
                if (o.klik == m->button()) {
                    QWidget* ok = const_cast<QWidget*>(okno);
                    // (once its letting go has gone in)
                    sql::pozaCzekaniem(this, [this, ok] { puszczonyKlik(ok); });
                }
            return;
        }
        const auto czas = qint64(m->timestamp());
        if (czas == 0 || !zegarWpisow_.isValid()) return;
        const qint64 teraz = zegarWpisow_.elapsed();
        // (a key of the window system's stamped no earlier than the click, nor much later)
        const auto poKliku = [czas](const QEvent* e) {
            if (e->type() != QEvent::KeyPress && e->type() != QEvent::KeyRelease) return false;
            const auto* k = static_cast<const QKeyEvent*>(e);
            const qint64 pozniej = qint64(k->timestamp()) - czas;
            return k->nativeScanCode() != 0 && pozniej >= 0 && pozniej <= NajdluzejPrzedKlikiem;
        };
        auto od = wpisane_.end();
        while (od != wpisane_.begin() && poKliku(std::prev(od)->klawisz.get()) && teraz - std::prev(od)->doszedl <= NajdluzejPrzedKlikiem)
            --od;
        // a key after the click that did more than type (an access key's Alt, Enter, Space on
        // a button) ends what the click owns: the keys stamped from it on belong to what it
        // opens (a frame's first box, a window), held for its focus, and the click takes none
        // of them (the window system stamps a burst of keys alike: none stamped as it is)
        std::optional<qint64> koniecKliku;
        for (auto it = od; it != wpisane_.end() && !koniecKliku; ++it)
            if (!it->cofalny) koniecKliku = qint64(it->klawisz->timestamp());
        const auto doKliku = [&](const QEvent* e) {
            return poKliku(e) && (!koniecKliku || qint64(static_cast<const QKeyEvent*>(e)->timestamp()) < *koniecKliku);
        };
        const bool trzymane = std::any_of(okna_.cbegin(), okna_.cend(), [&](const auto& o) {
            return std::any_of(o.second.klawisze.cbegin(), o.second.klawisze.cend(), [&](const auto& k) { return doKliku(k.get()); });
        });
        if (od == wpisane_.end() && !trzymane) return;
        // the window whose focus the click gives (the one under a popup it closes)
        QWidget* okno = oknoWidzetu(w);
        if (okno && okno->windowType() == Qt::Popup && !okno->rect().contains(m->position().toPoint()))
            if (QWidget* pod = QApplication::widgetAt(m->globalPosition().toPoint())) okno = pod->window();
        if (!okno) okno = QApplication::activeWindow();
        if (!okno) {
            wpisane_.erase(od, wpisane_.end());
            return;
        }
        std::vector<std::unique_ptr<QEvent>> klawisze;
        if (std::all_of(od, wpisane_.end(), [](const WpisanyKlawisz& z) { return z.cofalny && z.cel; })) {
            // each box as it stood before the first of them
            QList<StanPola> stany;
            for (auto it = od; it != wpisane_.end(); ++it)
                if (it->przed && std::none_of(stany.cbegin(), stany.cend(), [&](const StanPola& s) { return s.pole == it->przed->pole; }))
                    stany << *it->przed;
            for (auto s = stany.crbegin(); s != stany.crend(); ++s) przywroc(*s);
            for (auto it = od; it != wpisane_.end(); ++it) klawisze.push_back(std::move(it->klawisz));
        }
        wpisane_.erase(od, wpisane_.end());
        // the keys typed after the click that another focus still to come holds (a frame's
        // first box, the window a box's button opens: a key that went in above asked that
        // button's click, which it asks no more)
        const auto tenSam = [&klawisze](const QEvent* e) {
            const auto* k = static_cast<const QKeyEvent*>(e);
            return std::any_of(klawisze.cbegin(), klawisze.cend(), [k](const std::unique_ptr<QEvent>& z) {
                const auto* j = static_cast<const QKeyEvent*>(z.get());
                return j->type() == k->type() && j->key() == k->key() && j->timestamp() == k->timestamp();
            });
        };
        for (auto& [ok, o] : okna_)
            for (auto it = o.klawisze.begin(); it != o.klawisze.end();) {
                if (!doKliku(it->get())) {
                    ++it;
                    continue;
                }
                if (it == o.klawisze.begin() && o.klikniecia > 0 && !o.klikany) o.klikOdwolany = true;
                if (!tenSam(it->get())) klawisze.push_back(std::move(*it));
                it = o.klawisze.erase(it);
            }
        if (klawisze.empty()) return;
        std::stable_sort(klawisze.begin(), klawisze.end(), [](const std::unique_ptr<QEvent>& a, const std::unique_ptr<QEvent>& b) {
            return static_cast<const QKeyEvent*>(a.get())->timestamp() < static_cast<const QKeyEvent*>(b.get())->timestamp();
        });
        Oczekujace& c = wpis(okno);
        for (std::unique_ptr<QEvent>& k : klawisze) {
            const int kod = static_cast<const QKeyEvent*>(k.get())->key();
            if (k->type() == QEvent::KeyPress) c.wcisniete.insert(kod);
            else c.wcisniete.remove(kod);
            c.klawisze.push_back(std::move(k));
        }
        c.klik = m->button();
        c.odKliku.start();
        // the box left, and the control the click gives the focus to, as the window stands
        // with the keys taken back
        c.opuszczone = QApplication::focusWidget();
        c.klikniete = nullptr;
        if (w == okno->windowHandle() || !okno->windowHandle()) {
            QWidget* pod = okno->childAt(m->position().toPoint());
            c.klikniete = doFokusuKliku(pod ? pod : okno);
        } else if (QWidget* pod = QApplication::widgetAt(m->globalPosition().toPoint())) {
            c.klikniete = doFokusuKliku(pod);
        }
        if (!zegar_.isActive()) zegar_.start(50, this);
    }

    // The click whose overtaking keys `okno` holds let go: the keys go where its focus landed.
    // The keys are never typed into the box the click left: where the work of leaving it
    // refused the leaving and kept the focus there (the click aimed at another control), they
    // were typed for a box the clerk did not reach, and are dropped with a beep.
    void puszczonyKlik(QWidget* okno) {
        const auto it = okna_.find(okno);
        if (it == okna_.end() || it->second.klik == Qt::NoButton) return;
        Oczekujace& c = it->second;
        c.klik = Qt::NoButton;
        const QPointer<QWidget> opuszczone = std::exchange(c.opuszczone, nullptr);
        const QPointer<QWidget> klikniete = std::exchange(c.klikniete, nullptr);
        if (opuszczone && klikniete && klikniete != opuszczone && QApplication::focusWidget() == opuszczone && !c.klawisze.empty()) {
            c.klawisze.clear();
            c.wcisniete.clear();
            QApplication::beep();
        }
        if (!czynne(c) && !c.poNacisku) oddaj(okno);
    }

    std::unordered_map<const QWidget*, Oczekujace> okna_;
    // the keys from the window system gone in lately, in their order
    std::deque<WpisanyKlawisz> wpisane_;
    QElapsedTimer zegarWpisow_;
    QBasicTimer zegar_;
    // the key let through last, and to what
    const QEvent* przepuszczony_ = nullptr;
    QPointer<QWidget> przepuszczonyDo_;
    int oddaje_ = 0;
    QPointer<QWidget> oddawane_;  // the window whose held keys are being handed on
};

}  // namespace

void FokusOdlozony(QWidget* ramka, std::function<void()> nadaj, std::function<bool()> czeka,
                   std::function<bool(const QEvent*)> przepusc) {
    if (!ramka) return;
    if (KlawiszeDoFokusu* k = KlawiszeDoFokusu::ten()) k->odloz(ramka, std::move(nadaj), std::move(czeka), std::move(przepusc));
    else sql::pozaCzekaniem(ramka, std::move(nadaj));
}

void FokusPoNacisku(QAbstractButton* przycisk) {
    if (!przycisk) return;
    if (KlawiszeDoFokusu* k = KlawiszeDoFokusu::ten()) k->nacisk(przycisk);
}

bool FokusOdlozonyWToku(const QWidget* okno) {
    const KlawiszeDoFokusu* k = KlawiszeDoFokusu::ten();
    return k && okno && k->wToku(okno);
}

void FokusPozniej(QObject* kontekst, std::function<void()> ruch, int zaMs) {
    if (zaMs > 0) QTimer::singleShot(zaMs, kontekst, std::move(ruch));
    else sql::pozaCzekaniem(kontekst, std::move(ruch));
}

void KlikPozniej(QAbstractButton* przycisk, const QKeyEvent* pierwszy) {
    if (!przycisk || !przycisk->isEnabled()) return;
    if (KlawiszeDoFokusu* k = KlawiszeDoFokusu::ten()) k->klikPozniej(przycisk, pierwszy);
}

void WpiszKlawisz(QWidget* cel, Qt::Key klawisz, bool tylkoWcisniety) {
    if (!cel) return;
    // (the characters of the keys the program types; another key types none)
    QString tekst;
    switch (klawisz) {
    case Qt::Key_Space: tekst = QStringLiteral(" "); break;
    case Qt::Key_Tab: tekst = QStringLiteral("\t"); break;
    case Qt::Key_Return:
    case Qt::Key_Enter: tekst = QStringLiteral("\r"); break;
    default: break;
    }
    const QPointer<QWidget> p(cel);
    QKeyEvent wcisniety(QEvent::KeyPress, klawisz, Qt::NoModifier, tekst);
    QCoreApplication::sendEvent(cel, &wcisniety);
    if (tylkoWcisniety || !p) return;
    QKeyEvent puszczony(QEvent::KeyRelease, klawisz, Qt::NoModifier, tekst);
    QCoreApplication::sendEvent(p, &puszczony);
}

void PilnujKlawiszyDoFokusu(bool wlacz) {
    if (KlawiszeDoFokusu* k = KlawiszeDoFokusu::ten()) FiltrNaAplikacji(MiejsceStrazy::KlawiszeDoFokusu, k, wlacz);
}

}  // namespace tavrel
