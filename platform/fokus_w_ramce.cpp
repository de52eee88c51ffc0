#include "platform/fokus_w_ramce.h"

#include "platform/filtr_aplikacji.h"
#include "platform/kolejnosc_ramki.h"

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
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QTabBar>
#include <QTextEdit>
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

// Whether the row `wiersz` (in the list's viewport) shows whole and clear of the frame `ramka`.
bool wierszWidoczny(const QAbstractItemView* lista, const QRect& wiersz, const QWidget* ramka) {
    const QWidget* v = lista->viewport();
    if (!v->rect().contains(QRect(0, wiersz.top(), 1, wiersz.height()))) return false;
    const QRect nad(v->mapFrom(ramka->window(), ramka->mapTo(ramka->window(), QPoint(0, 0))), ramka->size());
    return !nad.intersects(QRect(0, wiersz.top(), v->width(), wiersz.height()));
}

// The current row of each list of the window under the open choice `ramka` marked and in
// view, clear of the frame: the row the choice acts on.
void biezaceWierszePodWyborem(QWidget* ramka) {
    QWidget* okno = ramka->window();
    if (QLayout* u = okno->layout()) u->activate();
    for (QAbstractItemView* lista : okno->findChildren<QAbstractItemView*>()) {
        if (qobject_cast<QHeaderView*>(lista) || !lista->isVisible() || ramka->isAncestorOf(lista)) continue;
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

QAbstractScrollArea* ramkaFokusu(QObject* w);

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

    QPointer<QAbstractButton> naciskany_;  // the button whose press runs now
    QPointer<QWidget> wWyborze_;           // the control of an open choice the focus was on last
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
    connect(b, &QAbstractButton::pressed, this, [this, b] { naciskany_ = b; });
    connect(b, &QAbstractButton::released, this, [this, b] {
        QTimer::singleShot(0, this, [this, p = QPointer<QAbstractButton>(b)] {
            if (naciskany_ == p) naciskany_ = nullptr;
        });
    });
}

void StrazRamek::zapamietaj(QWidget* ramka) {
    // Opened by the push button being pressed (not a switch), outside the frame; a frame
    // shown inside an open frame by a button outside that one is a part of its opening.
    QPushButton* przycisk = qobject_cast<QPushButton*>(naciskany_.data());
    if (przycisk && (przycisk->isCheckable() || przycisk->window() != ramka->window() || ramka->isAncestorOf(przycisk)))
        przycisk = nullptr;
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
    QWidget* f = QApplication::focusWidget();
    const QPointer<QWidget> przycisk = it.value().przycisk;
    if (!f || !ramka->isAncestorOf(f) || !przycisk) return;
    const auto oddaj = [przycisk] {
        if (!przycisk || !przycisk->isVisible() || !przycisk->isEnabled()) return false;
        przycisk->window()->setAttribute(Qt::WA_KeyboardFocusChange);
        przycisk->setFocus(Qt::OtherFocusReason);
        return true;
    };
    if (oddaj()) return;
    // a window that gives its buttons back once the frame is hidden: then, unless the clerk
    // is in another open frame by then
    QTimer::singleShot(0, przycisk, [oddaj] {
        if (!RamkaWokol(QApplication::focusWidget())) oddaj();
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
            w->setAttribute(Qt::WA_KeyboardFocusChange);
            QTimer::singleShot(0, w, [w] { QTimer::singleShot(0, w, [w] { PokazFokus(w); }); });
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
                    // the row a choice acts on, in view once the window made room for it
                    if (RamkaWyboru(w)) biezaceWierszePodWyborem(w);
                });
            }
        }
        break;
    case QEvent::Hide:
        if (otwarta(w)) zamknieta(w);
        break;
    case QEvent::FocusIn:
        if (QWidget* r = RamkaWokol(w); r && RamkaWyboru(r)) wWyborze_ = w;
        [[fallthrough]];
    case QEvent::FocusOut:
        if (auto* a = qobject_cast<QAbstractScrollArea*>(w)) a->viewport()->update();
        break;
    case QEvent::Paint:
        // an empty list or a locked multi-line box holding the focus: a focus frame over its
        // page, drawn by the style as a button's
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
// own: a list without entries (no current one to mark), a box that cannot be typed into (no
// caret); its page is given a focus frame.
QAbstractScrollArea* ramkaFokusu(QObject* w) {
    auto* a = qobject_cast<QAbstractScrollArea*>(w->parent());
    if (!a || a->viewport() != w || !a->hasFocus() || !a->window()->testAttribute(Qt::WA_KeyboardFocusChange)) return nullptr;
    if (auto* v = qobject_cast<QAbstractItemView*>(a)) return !v->model() || v->model()->rowCount(v->rootIndex()) == 0 ? a : nullptr;
    if (auto* t = qobject_cast<QPlainTextEdit*>(a)) return t->isReadOnly() ? a : nullptr;
    if (auto* t = qobject_cast<QTextEdit*>(a)) return t->isReadOnly() ? a : nullptr;
    return nullptr;
}

}  // namespace

void PokazFokus(QWidget* okno) {
    if (!okno || !okno->isVisible() || qobject_cast<QMessageBox*>(okno)) return;
    okno->setAttribute(Qt::WA_KeyboardFocusChange);
    QWidget* f = okno->focusWidget();
    if (f && f->focusProxy()) f = f->focusProxy();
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
