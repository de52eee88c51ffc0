#include "platform/desktop/klawisze/fokus_w_ramce.h"

#include "platform/desktop/filtr_aplikacji.h"
#include "platform/desktop/klawisze/kolejnosc_ramki.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QHash>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QTabBar>
#include <QTextDocument>
#include <QTextEdit>
#include <QThread>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <memory>

namespace tavrel {

namespace {

bool doTabu(const QWidget* w, const QWidget* ramka) {
    return w->isVisibleTo(ramka) && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus) && !w->focusProxy();
}

// The control Tab (or Shift+Tab) reaches from `w` in its window: the next one of the focus
// chain that takes Tab.
QWidget* obok(QWidget* w, bool wstecz) {
    QWidget* okno = w->window();
    for (QWidget* n = wstecz ? w->previousInFocusChain() : w->nextInFocusChain(); n && n != w;
         n = wstecz ? n->previousInFocusChain() : n->nextInFocusChain())
        if (n != okno && n->window() == okno && doTabu(n, okno)) return n;
    return nullptr;
}

// A plain frame or a group of a window of the program's own: what may open inside it (a
// scrolled page's frame is none, nor anything of a message box or a standard dialog).
bool ramkaOkna(const QWidget* w) {
    if (!w || w->isWindow()) return false;
    if (w->metaObject() != &QFrame::staticMetaObject && !qobject_cast<const QGroupBox*>(w)) return false;
    const QWidget* okno = w->window();
    return !qobject_cast<const QMessageBox*>(okno) && !okno->inherits("QFileDialog") && !okno->inherits("QAbstractPrintDialog") &&
           !okno->inherits("QPrintPreviewDialog") && !okno->inherits("QInputDialog");
}

// The list of rows (not a header) that `w` is or lies in, within its window.
QAbstractItemView* listaZ(QWidget* w) {
    for (QWidget* p = w; p && !p->isWindow(); p = p->parentWidget())
        if (auto* l = qobject_cast<QAbstractItemView*>(p); l && !qobject_cast<QHeaderView*>(l)) return l;
    return nullptr;
}

// The open choice of the window that `lista` stands under (outside it), none when the window
// has none open.
QWidget* wyborNadLista(const QAbstractItemView* lista) {
    QWidget* r = OtwartaRamkaOkna(lista->window());
    return r && RamkaWyboru(r) && !r->isAncestorOf(lista) ? r : nullptr;
}

// Whether the row `wiersz` (in the list's viewport) shows whole and clear of the frame `ramka`
// (of any frame: none given).
bool wierszWidoczny(const QAbstractItemView* lista, const QRect& wiersz, const QWidget* ramka) {
    const QWidget* v = lista->viewport();
    if (!v->rect().contains(QRect(0, wiersz.top(), 1, wiersz.height()))) return false;
    if (!ramka || !ramka->isVisible()) return true;
    const QRect nad(v->mapFrom(ramka->window(), ramka->mapTo(ramka->window(), QPoint(0, 0))), ramka->size());
    return !nad.intersects(QRect(0, wiersz.top(), v->width(), wiersz.height()));
}

}  // namespace

void BiezaceWierszeWidoczne(QWidget* okno, const QWidget* ramka) {
    if (QLayout* u = okno->layout()) u->activate();
    for (QAbstractItemView* lista : okno->findChildren<QAbstractItemView*>()) {
        if (qobject_cast<QHeaderView*>(lista) || !lista->isVisible() || (ramka && ramka->isAncestorOf(lista))) continue;
        const QModelIndex biezacy = lista->currentIndex();
        QItemSelectionModel* zaznaczenie = lista->selectionModel();
        if (!biezacy.isValid() || !zaznaczenie) continue;
        const bool wiersze = lista->selectionBehavior() == QAbstractItemView::SelectRows;
        if (wiersze ? !zaznaczenie->isRowSelected(biezacy.row(), biezacy.parent()) : !zaznaczenie->isSelected(biezacy))
            zaznaczenie->select(biezacy, QItemSelectionModel::ClearAndSelect |
                                             (wiersze ? QItemSelectionModel::Rows : QItemSelectionModel::NoUpdate));
        for (const auto gdzie : {QAbstractItemView::EnsureVisible, QAbstractItemView::PositionAtTop, QAbstractItemView::PositionAtCenter,
                                 QAbstractItemView::PositionAtBottom}) {
            lista->scrollTo(biezacy, gdzie);
            if (wierszWidoczny(lista, lista->visualRect(biezacy), ramka)) break;
        }
    }
}

namespace {

// Whether the event, met by a list under an open choice, would change its current row (a
// press, a click or a drag of the mouse, a key that moves through the rows or searches them).
bool zmieniaBiezacy(const QEvent* e) {
    switch (e->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
        return true;
    case QEvent::MouseMove:
        return static_cast<const QMouseEvent*>(e)->buttons() != Qt::NoButton;
    case QEvent::KeyPress: {
        const auto* k = static_cast<const QKeyEvent*>(e);
        switch (k->key()) {
        case Qt::Key_Up: case Qt::Key_Down: case Qt::Key_Left: case Qt::Key_Right: case Qt::Key_PageUp:
        case Qt::Key_PageDown: case Qt::Key_Home: case Qt::Key_End: case Qt::Key_Space: case Qt::Key_Select:
            return true;
        default:
            return !k->text().isEmpty() && k->text().at(0).isPrint() && !(k->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
        }
    }
    default:
        return false;
    }
}

// What is known of a frame opened while its window stood shown: the button it was opened by
// (none for an entry frame a call opened), and when.
struct Otwarcie {
    QPointer<QWidget> przycisk;
    qint64 kolejny = 0;  // the order of the openings
};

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

// A window of the program's own (a main window or a dialog, not a message box or a standard
// dialog): one that opens with the focus on its first box and gives it back as it closes.
bool oknoProgramu(const QWidget* w) {
    if (!w || !w->isWindow() || (w->windowType() != Qt::Window && w->windowType() != Qt::Dialog)) return false;
    return !qobject_cast<const QMessageBox*>(w) && !w->inherits("QFileDialog") && !w->inherits("QAbstractPrintDialog") &&
           !w->inherits("QPrintPreviewDialog") && !w->inherits("QInputDialog") && !w->inherits("QPageSetupDialog");
}

QAbstractScrollArea* ramkaFokusu(QObject* w);
bool pokazujeFokus(const QWidget* w);
QWidget* pierwszyStop(QWidget* okno);
QWidget* pierwszePole(QWidget* okno, const QWidget* ramka);
void ramkaPrzyPustym(QAbstractScrollArea* a);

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
    QHash<const QWidget*, Otwarcie> otwarte;
    QHash<const QWidget*, std::function<void()>> zamykanie;
    QHash<const QWidget*, QPointer<QWidget>> strony;  // a further page, its frame
    QHash<const QWidget*, std::function<void()>> escapeOkien;
    QHash<const QWidget*, OtwarcieOkna> okna;                 // an open window, whence it opened
    QHash<const QWidget*, QPointer<QWidget>> przyciskiRamek;  // a frame, the button that opened it last
    QHash<const QWidget*, QPointer<QWidget>> fokusPrzyPokazaniu;  // a window showing, the focus its opening named

    bool otwarta(const QWidget* w) const { return otwarte.contains(w); }
    // The frame open in the window that Escape closes; none where Escape is the window's.
    QWidget* ramkaEscape(const QWidget* okno) const;
    // Whether Escape reaching the window is the rule's to act on (EscapeWRegule).
    bool bierzeEscape(const QWidget* okno) const;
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

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    using QObject::QObject;
    void zapamietaj(QWidget* ramka);
    void zamknieta(QWidget* ramka);
    bool tab(QWidget* w, QKeyEvent* k);
    bool escape(QWidget* okno);
    void sledzPrzycisk(QAbstractButton* b);
    void sledzKarty(QTabBar* karty);
    void pokazanaStrona(QTabBar* karty);
    void otwarteOkno(QWidget* okno);
    void otwartyKomunikat(QWidget* okno);
    void zamknieteOkno(QWidget* okno);
    void oddajPoOknie(const OtwarcieOkna& o, const std::shared_ptr<Oddanie>& oddanie, int proba);
    void sledzOkno(QWidget* okno);
    // `w` disabled or hidden: a focus waiting to be given back that stood in it was moved on
    // by the window system
    void utracony(const QWidget* w) {
        for (const auto& o : std::as_const(oddawane_))
            if (o->przedtem && (o->przedtem == w || w->isAncestorOf(o->przedtem))) o->utracony = true;
    }
    void fokusNaPierwszymPolu(QWidget* okno);
    // The control to give the focus back to for `k`: itself while it takes it, else, hidden
    // with a frame that closed, the button that opened the frame (and so on out).
    QWidget* doOddania(QWidget* k) const;

    QPointer<QAbstractButton> naciskany_;  // the button whose press runs now
    // the presses running, the innermost last, with the depth of the event loops as each began
    struct Nacisk {
        QPointer<QAbstractButton> przycisk;
        int poziom = 0;
    };
    QList<Nacisk> naciski_;
    void koniecNacisku(const QPointer<QAbstractButton>& p, int po);
    QList<std::shared_ptr<Oddanie>> oddawane_;  // the focus of windows waiting to be given back
    QPointer<QWidget> wWyborze_;           // the control of an open choice the focus was on last
    QPointer<QWidget> przedKarta_;         // the focus as the clerk chose a tab (a click, a key, its Alt letter)
    // A button disabled while its own press ran, with the focus on it: the window system
    // moved the focus on (to `dokad`), and it comes back once the button is enabled again,
    // unless something placed it elsewhere meanwhile.
    struct Wylaczony {
        QPointer<QAbstractButton> przycisk;
        QPointer<QWidget> dokad;
    };
    Wylaczony wylaczony_;
    bool naciskany(const QWidget* w) const {
        return std::any_of(naciski_.cbegin(), naciski_.cend(), [w](const Nacisk& n) { return n.przycisk == w; });
    }
    void wlaczonyZnow(QAbstractButton* b);
    qint64 licznik_ = 0;
    bool maluje_ = false;  // a list's page drawn before its focus frame
};

// The button pressed as the clerk presses it from the keyboard (Space down and up), so that
// every guard of the press (the question before typing is dropped) meets it as a key.
void nacisnij(QAbstractButton* b) {
    QKeyEvent wcisniety(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    QApplication::sendEvent(b, &wcisniety);
    QKeyEvent puszczony(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    if (b) QApplication::sendEvent(b, &puszczony);
}

// A button of the frame's own the clerk can press now (none of a frame nested in it) that
// `jaki` accepts.
QAbstractButton* przyciskRamki(QWidget* ramka, bool (*jaki)(const QAbstractButton*)) {
    for (QAbstractButton* b : ramka->findChildren<QAbstractButton*>()) {
        if (!b->isVisible() || !b->isEnabled() || !jaki(b)) continue;
        QWidget* p = b->parentWidget();
        while (p && p != ramka && !RamkaWpisu(p) && !RamkaOtwarta(p)) p = p->parentWidget();
        if (p == ramka) return b;
    }
    return nullptr;
}

bool anuluj(const QAbstractButton* b) { return PrzyciskAnuluj(b); }
// A panel's "Zamknij" (ComZamk…, or so captioned whatever its name).
bool zamknij(const QAbstractButton* b) {
    return b->objectName().startsWith(QLatin1String("ComZamk")) ||
           QString(b->text()).remove(u'&').trimmed() == QLatin1String("Zamknij");
}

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
    connect(b, &QAbstractButton::pressed, this, [this, b] {
        naciski_.removeIf([b](const Nacisk& n) { return !n.przycisk || n.przycisk == b; });
        naciski_.append({b, QThread::currentThread()->loopLevel()});
        naciskany_ = b;
    });
    connect(b, &QAbstractButton::released, this, [this, b] { koniecNacisku(b, 0); });
}

void StrazRamek::sledzKarty(QTabBar* karty) {
    // after the window's own answer to the choice (its page shown, the other hidden): made
    // once the window is polished, after the window's own connections
    connect(karty, &QTabBar::currentChanged, this, [this, karty] { pokazanaStrona(karty); });
}

void StrazRamek::pokazanaStrona(QTabBar* karty) {
    // A control hidden with its page as the clerk chose another tab hands the focus to the
    // page shown (its first control the keys reach), else to the tab: never on to what
    // follows the pages (a save).
    const QPointer<QWidget> przed = std::exchange(przedKarta_, nullptr);
    if (!przed || przed == karty || przed->window() != karty->window() || przed->isVisible() || !karty->isVisible()) return;
    QWidget* okno = karty->window();
    // the page hidden: the outermost hidden one around the control
    QWidget* ukryta = nullptr;
    for (QWidget* p = przed; p && p != okno; p = p->parentWidget())
        if (p->isHidden()) ukryta = p;
    QWidget* cel = nullptr;
    if (QWidget* rodzic = ukryta ? ukryta->parentWidget() : nullptr)
        for (QWidget* n = karty->nextInFocusChain(); n && n != karty && !cel; n = n->nextInFocusChain()) {
            if (n->window() != okno || !doTabu(n, okno) || !pokazujeFokus(n) || PrzyciskKonczacy(n)) continue;
            // on a page beside the one hidden, shown now
            for (QWidget* p = n->parentWidget(); p && p != rodzic && !cel; p = p->parentWidget())
                if (p->parentWidget() == rodzic && p != ukryta) cel = n;
        }
    if (!cel) cel = karty;
    okno->setAttribute(Qt::WA_KeyboardFocusChange);
    cel->setFocus(Qt::TabFocusReason);
}

void StrazRamek::wlaczonyZnow(QAbstractButton* b) {
    // once its press has put the window as it leaves it (a preview closed, the wait ended)
    QTimer::singleShot(0, b, [this, b] {
        if (wylaczony_.przycisk != b) return;
        const QPointer<QWidget> dokad = wylaczony_.dokad;
        wylaczony_ = {};
        QWidget* okno = b->window();
        if (!okno->isVisible() || !b->isVisible() || !b->isEnabled() || !dokad || okno->focusWidget() != dokad) return;
        // a frame the press opened holds it (a choice whose first button the focus moved on to)
        if (QWidget* r = RamkaWokol(dokad); r && !r->isAncestorOf(b)) return;
        okno->setAttribute(Qt::WA_KeyboardFocusChange);
        b->setFocus(Qt::OtherFocusReason);
    });
}

void StrazRamek::koniecNacisku(const QPointer<QAbstractButton>& p, int po) {
    QTimer::singleShot(po, this, [this, p] {
        const auto it = std::find_if(naciski_.begin(), naciski_.end(), [&p](const Nacisk& n) { return p && n.przycisk == p; });
        if (it != naciski_.end() && QThread::currentThread()->loopLevel() > it->poziom) return koniecNacisku(p, 50);
        if (it != naciski_.end()) naciski_.erase(it);
        naciski_.removeIf([](const Nacisk& n) { return !n.przycisk; });
        naciskany_ = naciski_.isEmpty() ? nullptr : naciski_.last().przycisk.data();
    });
}

void StrazRamek::zapamietaj(QWidget* ramka) {
    // Opened by the push button being pressed (not a switch), outside the frame; a frame
    // shown inside an open frame by a button outside that one is a part of its opening.
    QPushButton* przycisk = qobject_cast<QPushButton*>(naciskany_.data());
    if (przycisk && (przycisk->window() != ramka->window() || ramka->isAncestorOf(przycisk))) przycisk = nullptr;
    // the button the focus goes back to once the frame is gone, a switch's too
    if (przycisk) {
        if (!przyciskiRamek.contains(ramka) && !otwarte.contains(ramka))
            connect(ramka, &QObject::destroyed, this, [this, ramka] { przyciskiRamek.remove(ramka); });
        przyciskiRamek.insert(ramka, przycisk);
    }
    if (przycisk && przycisk->isCheckable()) przycisk = nullptr;
    if (QWidget* zewnatrz = RamkaWokol(ramka); przycisk && zewnatrz && !zewnatrz->isAncestorOf(przycisk)) przycisk = nullptr;
    if (!przycisk && !RamkaWpisu(ramka)) return;
    const bool nowa = !otwarte.contains(ramka);
    otwarte.insert(ramka, {przycisk, ++licznik_});
    if (nowa) connect(ramka, &QObject::destroyed, this, [this, ramka] {
            otwarte.remove(ramka);
            zamykanie.remove(ramka);
        });
}

void StrazRamek::zamknieta(QWidget* ramka) {
    // the focus, left on a hidden frame (its save, its "Anuluj", a choice), back on the
    // button that opened the frame, shown
    const auto it = otwarte.constFind(ramka);
    if (it == otwarte.cend() || !ramka->window()->isVisible()) return;
    // the row it acted on still marked and in view, once the window took back the room it gave
    if (it.value().przycisk)
        QTimer::singleShot(0, ramka->window(), [okno = QPointer<QWidget>(ramka->window())] {
            if (okno && okno->isVisible()) BiezaceWierszeWidoczne(okno, OtwartaRamkaOkna(okno));
        });
    // the window's own focus (a message box or a preview may stand over the window)
    QWidget* f = ramka->window()->focusWidget();
    const QPointer<QWidget> przycisk = it.value().przycisk;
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
    QTimer::singleShot(0, przycisk, [oddaj] {
        if (!RamkaWokol(QApplication::focusWidget())) oddaj();
    });
}

void StrazRamek::sledzOkno(QWidget* okno) {
    if (okno->property("tavrelOknoSledzone").toBool()) return;
    okno->setProperty("tavrelOknoSledzone", true);
    connect(okno, &QObject::destroyed, this, [this, okno] {
        okna.remove(okno);
        fokusPrzyPokazaniu.remove(okno);
    });
}

void StrazRamek::otwarteOkno(QWidget* okno) {
    sledzOkno(okno);
    fokusPrzyPokazaniu.insert(okno, okno->focusWidget());
    // the button being pressed (the innermost press whose window still stands: a question's
    // "Tak" that just closed its box is passed over for the press that asked it), unless the
    // clerk is in another modal window meanwhile (one its press opened)
    QWidget* k = nullptr;
    for (auto it = naciski_.crbegin(); it != naciski_.crend() && !k; ++it)
        if (it->przycisk && it->przycisk->window() != okno && it->przycisk->window()->isVisible()) k = it->przycisk;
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

void StrazRamek::otwartyKomunikat(QWidget* okno) {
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

void StrazRamek::zamknieteOkno(QWidget* okno) {
    // opened again, it opens as the first time: with no focus of its own left from before (its
    // opening places it, else its first box takes it) and its pages at their tops; a frame's
    // further page, hidden and not closed, keeps both
    if (!strony.contains(okno)) {
        if (QWidget* f = okno->focusWidget()) f->clearFocus();
        for (QScrollArea* s : okno->findChildren<QScrollArea*>()) {
            s->verticalScrollBar()->setValue(s->verticalScrollBar()->minimum());
            s->horizontalScrollBar()->setValue(s->horizontalScrollBar()->minimum());
        }
    }
    const OtwarcieOkna o = okna.take(okno);
    if (!o.kontrolka || !o.okno || !o.okno->isVisible()) return;
    auto oddanie = std::make_shared<Oddanie>();
    oddanie->przedtem = o.okno->focusWidget();
    oddawane_ << oddanie;
    oddajPoOknie(o, oddanie, 0);
}

void StrazRamek::fokusNaPierwszymPolu(QWidget* okno) {
    // a window whose opening named no control: its first box, not the first control the window
    // system gave the focus to (a button)
    if (!okno->isVisible() || !oknoProgramu(okno) || fokusPrzyPokazaniu.value(okno)) return;
    QWidget* f = okno->focusWidget();
    if (f && (RamkaWokol(f) || f != pierwszyStop(okno))) return;
    if (QWidget* p = pierwszePole(okno, nullptr); p && p != f) p->setFocus(Qt::OtherFocusReason);
}

QWidget* StrazRamek::doOddania(QWidget* k) const {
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

void StrazRamek::oddajPoOknie(const OtwarcieOkna& o, const std::shared_ptr<Oddanie>& oddanie, int proba) {
    // once the code that opened the window has gone on from it (its own loop left), unless that
    // code placed the focus itself meanwhile (a pick moving on, a refused box); a control not
    // yet given back (its window enables its buttons again a moment later) is waited for a
    // little
    QTimer::singleShot(proba == 0 ? 0 : 25, this, [this, o, oddanie, proba] {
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
    });
}

bool StrazRamek::tab(QWidget* w, QKeyEvent* k) {
    // Tab (or the Enter that acts as it) goes on as the frame reads now.
    UlozKolejnoscWokol(w);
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

QWidget* StrazRamek::ramkaEscape(const QWidget* okno) const {
    // an entry frame with neither a closing of its window's nor an "Anuluj": as nothing open
    QWidget* r = OtwartaRamkaOkna(okno);
    if (r && RamkaWpisu(r) && RamkaOtwartaDoWpisu(r) && !przyciskRamki(r, anuluj) && !zamykanie.contains(r)) return nullptr;
    return r;
}

bool StrazRamek::bierzeEscape(const QWidget* okno) const {
    return wlaczona && okno && (strony.contains(okno) || escapeOkien.contains(okno) || ramkaEscape(okno));
}

bool StrazRamek::escape(QWidget* okno) {
    // a further page of a frame: hidden as its collapse buttons hide it, holding what it holds
    if (strony.contains(okno)) {
        okno->hide();
        return true;
    }
    QWidget* r = ramkaEscape(okno);
    if (!r) {
        // nothing open: what the window said Escape does there, else the window's own
        if (const auto e = escapeOkien.value(okno)) {
            e();
            return true;
        }
        return false;
    }
    // as its window closes it, when it says how
    if (const auto z = zamykanie.value(r)) {
        z();
        return true;
    }
    // by its own "Anuluj" (which asks before typing goes), as the clerk presses it
    if (QAbstractButton* b = przyciskRamki(r, anuluj)) {
        nacisnij(b);
        return true;
    }
    // a panel by its own "Zamknij"; a choice as it opened, by its button pressed again
    QAbstractButton* b = przyciskRamki(r, zamknij);
    if (!b) b = qobject_cast<QAbstractButton*>(PrzyciskRamki(r));
    if (b && b->isVisible() && b->isEnabled()) nacisnij(b);
    if (r->isVisible()) r->hide();
    return true;
}

bool StrazRamek::eventFilter(QObject* o, QEvent* e) {
    if (!wlaczona || !o->isWidgetType()) return false;
    auto* w = static_cast<QWidget*>(o);
    switch (e->type()) {
    case QEvent::Polish:
        if (auto* b = qobject_cast<QAbstractButton*>(w); b && !b->property("tavrelSledzony").toBool()) {
            b->setProperty("tavrelSledzony", true);
            sledzPrzycisk(b);
        }
        if (auto* t = qobject_cast<QTabBar*>(w); t && !t->property("tavrelSledzony").toBool()) {
            t->setProperty("tavrelSledzony", true);
            sledzKarty(t);
        }
        break;
    case QEvent::Shortcut:
    case QEvent::MouseButtonPress:
        // a tab chosen: where the focus stood as the clerk chose it
        if (qobject_cast<QTabBar*>(w)) przedKarta_ = w->window()->focusWidget();
        break;
    case QEvent::Show:
        // An entry frame opened is gone through by Tab as it is read, its "Zapisz" and
        // "Anuluj" last: as it shows, and again once the layouts it asked for are done (a
        // scrolled page is laid out after); and the focus in it (to its first field, unless
        // its opening chose one of its own).
        if (RamkaWpisu(w)) {
            UlozKolejnoscRamki(w);
            QTimer::singleShot(0, w, [w] {
                if (!w->isVisible()) return;
                UlozKolejnoscRamki(w);
                if (RamkaOtwartaDoWpisu(w)) FokusDoRamki(w);
            });
        }
        // A window opens with its focus shown, once its own opening (and what that left to
        // the events after it) is done.
        if (w->isWindow() && (w->windowType() == Qt::Window || w->windowType() == Qt::Dialog)) {
            if (!e->spontaneous()) qobject_cast<QMessageBox*>(w) ? otwartyKomunikat(w) : otwarteOkno(w);
            w->setAttribute(Qt::WA_KeyboardFocusChange);
            QTimer::singleShot(0, w, [this, w] {
                QTimer::singleShot(0, w, [this, w] {
                    fokusNaPierwszymPolu(w);
                    PokazFokus(w);
                });
            });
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
                QTimer::singleShot(0, w, [w] {
                    if (!RamkaOtwarta(w)) return;
                    FokusDoRamki(w);
                    // the row the frame acts on (a choice's, a correction's), in view once
                    // the window made room for it
                    BiezaceWierszeWidoczne(w->window(), w);
                });
            }
        }
        break;
    case QEvent::Hide:
        if (otwarta(w)) zamknieta(w);
        if (w->isWindow() && !e->spontaneous() && (okna.contains(w) || oknoProgramu(w))) zamknieteOkno(w);
        break;
    case QEvent::FocusIn:
        if (QWidget* r = RamkaWokol(w); r && RamkaWyboru(r)) wWyborze_ = w;
        if (auto* a = qobject_cast<QAbstractScrollArea*>(w)) ramkaPrzyPustym(a);
        [[fallthrough]];
    case QEvent::FocusOut:
        if (auto* a = qobject_cast<QAbstractScrollArea*>(w)) a->viewport()->update();
        // a button losing the focus as its own press disables it
        if (auto* b = qobject_cast<QAbstractButton*>(w); b && e->type() == QEvent::FocusOut && !b->isEnabled() && naciskany(b))
            wylaczony_ = {b, nullptr};
        break;
    case QEvent::Paint:
        // a list of rows or an empty or locked multi-line box holding the focus: a focus frame
        // over its page, drawn by the style as a button's
        if (QAbstractScrollArea* a = maluje_ ? nullptr : ramkaFokusu(w)) {
            maluje_ = true;
            QApplication::sendEvent(w, e);
            maluje_ = false;
            QPainter p(w);
            QStyleOptionFocusRect r;
            r.initFrom(a);
            r.rect = w->rect().adjusted(1, 1, -1, -1);
            r.state |= QStyle::State_HasFocus | QStyle::State_KeyboardFocusChange;
            r.backgroundColor = a->palette().color(QPalette::Base);
            a->style()->drawPrimitive(QStyle::PE_FrameFocusRect, &r, &p, a);
            return true;
        }
        break;
    case QEvent::HideToParent:
        otwarte.remove(w);
        utracony(w);
        break;
    case QEvent::EnabledChange:
        if (!w->isEnabled()) utracony(w);
        if (auto* b = qobject_cast<QAbstractButton*>(w); b && b == wylaczony_.przycisk) {
            // disabled: where the window system moved the focus; enabled again: back
            if (!b->isEnabled()) wylaczony_.dokad = b->window()->focusWidget();
            else wlaczonyZnow(b);
        }
        break;
    default:
        break;
    }
    // A list under an open choice keeps the row the choice acts on: what would change it
    // (a click, the keys that move through its rows) is not taken, and the focus a click
    // gave it goes back to the choice.
    if (zmieniaBiezacy(e))
        if (QAbstractItemView* lista = listaZ(w))
            if (QWidget* r = wyborNadLista(lista)) {
                if (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonDblClick) {
                    if (wWyborze_ && r->isAncestorOf(wWyborze_) && wWyborze_->isVisible() && wWyborze_->isEnabled())
                        wWyborze_->setFocus(Qt::OtherFocusReason);
                    else FokusDoRamki(r);
                }
                e->accept();
                return true;
            }
    if (e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        if ((k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab) && !w->isWindow()) return tab(w, k);
        // Escape that no control took closes the innermost open frame, not its window
        if (k->key() == Qt::Key_Escape && k->modifiers() == Qt::NoModifier && w->isWindow() && escape(w)) {
            e->accept();
            return true;
        }
    }
    // a further page closed by the window system is hidden as by Escape, asking nothing
    if (e->type() == QEvent::Close && w->isWindow() && strony.contains(w) && e->spontaneous()) {
        e->ignore();
        w->hide();
        return true;
    }
    return false;
}

}  // namespace

bool RamkaOtwartaDoWpisu(const QWidget* ramka) {
    if (!ramka->isVisible()) return false;
    for (const QAbstractButton* b : ramka->findChildren<QAbstractButton*>())
        if (b->isVisibleTo(ramka) && b->isEnabled() && PrzyciskKonczacy(b)) return true;
    return false;
}

bool RamkaWyboru(const QWidget* w) {
    if (!ramkaOkna(w)) return false;
    int wybory = 0;
    for (const QWidget* k : w->findChildren<QWidget*>()) {
        if (!doTabu(k, w)) continue;
        if (!qobject_cast<const QPushButton*>(k) || PrzyciskKonczacy(k)) return false;
        ++wybory;
    }
    return wybory > 0;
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

void ZamykanieRamki(QWidget* ramka, std::function<void()> zamknij) {
    StrazRamek* s = StrazRamek::straz();
    if (!s->zamykanie.contains(ramka))
        QObject::connect(ramka, &QObject::destroyed, s, [s, ramka] { s->zamykanie.remove(ramka); });
    s->zamykanie.insert(ramka, std::move(zamknij));
}

void StronaRamki(QWidget* strona, QWidget* ramka) {
    StrazRamek* s = StrazRamek::straz();
    if (!s->strony.contains(strona))
        QObject::connect(strona, &QObject::destroyed, s, [s, strona] { s->strony.remove(strona); });
    s->strony.insert(strona, ramka);
}

QWidget* RamkaStrony(const QWidget* strona) { return StrazRamek::straz()->strony.value(strona); }

QList<QWidget*> StronyRamki(const QWidget* ramka) {
    QList<QWidget*> l;
    const StrazRamek* s = StrazRamek::straz();
    for (auto it = s->strony.cbegin(); it != s->strony.cend(); ++it)
        if (it.value() == ramka) l << const_cast<QWidget*>(it.key());
    return l;
}

bool EscapeWRegule(const QWidget* okno) { return StrazRamek::straz()->bierzeEscape(okno); }

void EscapeOkna(QWidget* okno, std::function<void()> escape) {
    StrazRamek* s = StrazRamek::straz();
    if (!s->escapeOkien.contains(okno))
        QObject::connect(okno, &QObject::destroyed, s, [s, okno] { s->escapeOkien.remove(okno); });
    s->escapeOkien.insert(okno, std::move(escape));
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
    QWidget* dalej = obok(w, wstecz);
    if (dalej && ramka->isAncestorOf(dalej)) return false;
    const QList<QWidget*> p = PolaRamkiWKolejnosci(ramka);
    if (p.isEmpty()) return false;
    QWidget* cel = wstecz ? p.last() : p.first();
    cel->setFocus(wstecz ? Qt::BacktabFocusReason : Qt::TabFocusReason);
    return true;
}

namespace {

// Whether the control shows the focus it holds as it is drawn (its window drawing the focus
// marks, PokazFokus): a box (its caret or frame), a list (its current entry, or the frame an
// empty one is given, ramkaFokusu), a list of values, a button, a switch or a tab; not a
// caption, a panel or a control of no size.
bool pokazujeFokus(const QWidget* w) {
    if (!w || !w->isVisible() || !w->isEnabled() || w->width() < 2 || w->height() < 2) return false;
    return qobject_cast<const QLineEdit*>(w) || qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QAbstractScrollArea*>(w) ||
           qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QTabBar*>(w);
}

// The list or multi-line box whose page `w` is, holding the focus and drawing none of its
// own as plain as a box's: a list of rows (its current cell's mark is lost beside its marked
// row, and an empty one has none), a box that cannot be typed into (no caret) or holds
// nothing (its caret, at the page's very edge, is lost in the border); its page is given a
// focus frame. (A drop-down's open list is none: it marks its entry.)
QAbstractScrollArea* ramkaFokusu(QObject* w) {
    auto* a = qobject_cast<QAbstractScrollArea*>(w->parent());
    if (!a || a->viewport() != w || !a->hasFocus() || !a->window()->testAttribute(Qt::WA_KeyboardFocusChange)) return nullptr;
    if (qobject_cast<QAbstractItemView*>(a)) return a->window()->windowType() == Qt::Popup || qobject_cast<QHeaderView*>(a) ? nullptr : a;
    if (auto* t = qobject_cast<QPlainTextEdit*>(a)) return t->isReadOnly() || t->document()->isEmpty() ? a : nullptr;
    if (auto* t = qobject_cast<QTextEdit*>(a)) return t->isReadOnly() || t->document()->isEmpty() ? a : nullptr;
    return nullptr;
}

// A multi-line box drawn anew whole as it comes to hold something or nothing, so that the
// focus frame of an empty one comes and goes whole.
void ramkaPrzyPustym(QAbstractScrollArea* a) {
    QTextDocument* d = nullptr;
    if (auto* t = qobject_cast<QPlainTextEdit*>(a)) d = t->document();
    else if (auto* t = qobject_cast<QTextEdit*>(a)) d = t->document();
    if (!d || a->property("tavrelPustySledzony").toBool()) return;
    a->setProperty("tavrelPustySledzony", true);
    auto pusty = std::make_shared<bool>(d->isEmpty());
    QObject::connect(d, &QTextDocument::contentsChanged, a, [a, d, pusty] {
        if (d->isEmpty() == *pusty) return;
        *pusty = d->isEmpty();
        a->viewport()->update();
    });
}

// The control the window system gives the focus to in a window that names none: the first of
// its Tab order.
QWidget* pierwszyStop(QWidget* okno) {
    for (QWidget* n = okno->nextInFocusChain(); n && n != okno; n = n->nextInFocusChain())
        if (n->window() == okno && doTabu(n, okno)) return n;
    return nullptr;
}

// The first box of the window's Tab order (within the frame `ramka` when given) that shows its
// focus: a box or a list before a button, and any control before a button that saves or
// cancels.
QWidget* pierwszePole(QWidget* okno, const QWidget* ramka) {
    QWidget* przycisk = nullptr;
    QWidget* konczacy = nullptr;
    for (QWidget* n = okno->nextInFocusChain(); n && n != okno; n = n->nextInFocusChain()) {
        if (n->window() != okno || !doTabu(n, okno) || (ramka && !ramka->isAncestorOf(n)) || !pokazujeFokus(n)) continue;
        if (!qobject_cast<QAbstractButton*>(n)) return n;
        if (PrzyciskKonczacy(n)) {
            if (!konczacy) konczacy = n;
        } else if (!przycisk) {
            przycisk = n;
        }
    }
    return przycisk ? przycisk : konczacy;
}

}  // namespace

void PokazFokus(QWidget* okno) {
    if (!okno || !okno->isVisible() || qobject_cast<QMessageBox*>(okno)) return;
    okno->setAttribute(Qt::WA_KeyboardFocusChange);
    QWidget* f = okno->focusWidget();
    if (f && f->focusProxy()) f = f->focusProxy();
    // a window opening on a button that saves or cancels: on its first box instead (one Space
    // must not end what the clerk came to do)
    if (f && f->window() == okno && PrzyciskKonczacy(f) && oknoProgramu(okno)) {
        if (QWidget* p = pierwszePole(okno, RamkaWokol(f)); p && p != f) {
            p->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
    if (pokazujeFokus(f) && f->window() == okno) return;
    // on from where it stands (from the window's start when it stands nowhere), within the
    // open frame that holds it
    QWidget* ramka = f ? RamkaWokol(f) : nullptr;
    QWidget* od = f && f->window() == okno ? f : okno;
    for (QWidget* n = od->nextInFocusChain(); n && n != od; n = n->nextInFocusChain()) {
        if (n == okno || n->window() != okno || !doTabu(n, okno) || (ramka && !ramka->isAncestorOf(n))) continue;
        if (!pokazujeFokus(n)) continue;
        n->setFocus(Qt::OtherFocusReason);
        return;
    }
}

namespace {

// What a window said of its own closing and keys (ZamykanieOkna, KlawiszeOkna): a filter on
// the window itself (and on its controls, for the keys met there first), which the
// application's guards, the frame rule and the question before typing is dropped among
// them, meet before it.
class WlasneOkna : public QObject {
public:
    static WlasneOkna* z(QWidget* okno) {
        // found by its name: a class without its own meta-object is any object to findChild
        auto* w = static_cast<WlasneOkna*>(okno->findChild<QObject*>(Nazwa(), Qt::FindDirectChildrenOnly));
        if (!w) {
            w = new WlasneOkna(okno);
            w->setObjectName(Nazwa());
            okno->installEventFilter(w);
        }
        return w;
    }
    std::function<void()> zamknij;
    std::function<bool(const QKeyEvent&)> klawisz;

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        auto* okno = static_cast<QWidget*>(parent());
        if (e->type() == QEvent::KeyPress) {
            const auto* k = static_cast<QKeyEvent*>(e);
            if (k->key() == Qt::Key_Escape && k->modifiers() == Qt::NoModifier) {
                // Escape the rule left to the window: its closing, where it said one
                if (o != okno || !zamknij) return false;
                zamknij();
                e->accept();
                return true;
            }
            if (!klawisz || !klawisz(*k)) return false;
            e->accept();
            return true;
        }
        if (e->type() == QEvent::Close && o == okno && zamknij && !zamyka_ && okno->isVisible()) {
            // a close() the window's closing calls itself closes as a dialog does
            zamyka_ = true;
            zamknij();
            zamyka_ = false;
            e->setAccepted(!okno->isVisible());
            return true;
        }
        return false;
    }

private:
    explicit WlasneOkna(QWidget* okno) : QObject(okno) {}
    static QString Nazwa() { return QStringLiteral("tavrelWlasneOkna"); }
    bool zamyka_ = false;
};

}  // namespace

void ZamykanieOkna(QWidget* okno, std::function<void()> zamknij) { WlasneOkna::z(okno)->zamknij = std::move(zamknij); }

void KlawiszeOkna(QWidget* okno, std::function<bool(const QKeyEvent&)> klawisz, bool zKontrolek) {
    WlasneOkna* w = WlasneOkna::z(okno);
    w->klawisz = std::move(klawisz);
    if (zKontrolek)
        for (QWidget* k : okno->findChildren<QWidget*>()) k->installEventFilter(w);
}

void PilnujRamek(bool wlacz) {
    StrazRamek::straz()->wlaczona = wlacz;
    FiltrNaAplikacji(StrazRamek::straz(), wlacz);
}

}  // namespace tavrel
