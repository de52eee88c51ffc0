#include "platform/desktop/filtr_aplikacji.h"
#include "platform/desktop/klawisze/escape.h"
#include "platform/desktop/klawisze/kolejnosc_ramki.h"
#include "platform/desktop/klawisze/wpisywanie.h"
#include "platform/desktop/pola/podpis_pola.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QHash>
#include <QSignalBlocker>
#include <QDateTimeEdit>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>

#include <algorithm>

namespace tavrel {

namespace {

// A list or a number box: the boxes the wheel would change.
bool zmienianyKolkiem(const QObject* o) {
    return qobject_cast<const QComboBox*>(o) || qobject_cast<const QAbstractSpinBox*>(o);
}

// The box or a part of it (the text of an editable list or a spin box) has the focus.
bool maFokus(const QWidget* w) {
    const QWidget* f = QApplication::focusWidget();
    return f && (f == w || w->isAncestorOf(f));
}

// A blank for every tab in an editable multi-line box, whatever put it there (a paste, a
// drop, a window's own key): a tab would split the line of every file the value goes into.
void bezTabulatorow(QWidget* pole) {
    QTextDocument* d = nullptr;
    if (auto* p = qobject_cast<QPlainTextEdit*>(pole); p && !p->isReadOnly()) d = p->document();
    if (auto* t = qobject_cast<QTextEdit*>(pole); t && !t->isReadOnly()) d = t->document();
    if (!d || !d->toPlainText().contains(u'\t')) return;
    for (QTextCursor c = d->find(QStringLiteral("\t")); !c.isNull(); c = d->find(QStringLiteral("\t"), c))
        c.insertText(QStringLiteral(" "));
}

// The property of a completer whose list matches what is typed in any case, made to match
// the exact case alone while its box is left (bezWyboruPrzyWyjsciu).
constexpr char WKazdejWielkosci[] = "tavrelWKazdejWielkosci";

// A typed list being left (Tab, a click elsewhere, a save by its key, a window coming up over
// it, its own drop-down opening) keeps its text as typed and makes no choice. Qt takes the
// leaving for a choice of the entry its text names in any case ("Samiec" becomes the entry
// "samiec") and emits it, and what a choice runs (the lists it fills, the focus it sends on)
// would run on a mere pass through the list: the focus one box past the one clicked, a list
// whose text must be one of its entries given the entry for another text. So, before Qt sees
// the leaving: a text that is an entry as it stands stands on that entry, quietly; a text
// that is none holds no choice (the entry last chosen no longer shows), quietly too, and Qt
// matches it in its exact case alone until the box has the focus again (its completer's case,
// which the matching follows). Only the clerk's own pick (Down onto an entry, Enter in the
// open list, a click on an entry) chooses.
void bezWyboruPrzyWyjsciu(QComboBox* c, Qt::FocusReason powod) {
    if (!c || !c->isEditable() || !c->lineEdit()) return;
    QLineEdit* e = c->lineEdit();
    // (its own completion list coming up as the clerk types leaves nothing: the box types on)
    if (powod == Qt::PopupFocusReason && e->completer() && QApplication::activePopupWidget() == e->completer()->popup()) return;
    if (QCompleter* d = e->completer(); d && d->caseSensitivity() == Qt::CaseInsensitive) {
        d->setProperty(WKazdejWielkosci, true);
        d->setCaseSensitivity(Qt::CaseSensitive);
    }
    const QString tekst = e->text();
    if (tekst.isEmpty() || c->itemText(c->currentIndex()) == tekst) return;
    const int i = c->findText(tekst, Qt::MatchExactly | Qt::MatchCaseSensitive);
    const int kursor = e->cursorPosition();
    const bool zmienione = e->isModified();
    const QSignalBlocker cicho(c);
    const QSignalBlocker cichoPole(e);
    c->setCurrentIndex(i);
    // (no choice empties the box: its text goes back as it stood)
    if (e->text() != tekst) e->setText(tekst);
    e->setModified(zmienione);
    e->setCursorPosition(kursor);
}

// The box has the focus again: its completer offers what is typed in any case, as before.
void wKazdejWielkosci(QObject* o) {
    QLineEdit* e = qobject_cast<QLineEdit*>(o);
    if (auto* c = qobject_cast<QComboBox*>(o)) e = c->lineEdit();
    QCompleter* d = e ? e->completer() : nullptr;
    if (!d || !d->property(WKazdejWielkosci).toBool()) return;
    d->setProperty(WKazdejWielkosci, QVariant());
    d->setCaseSensitivity(Qt::CaseInsensitive);
}

// The property of a completer holding the entry its list marked, being written into the box.
constexpr char WpisZListy[] = "tavrelWpisZListy";

// A completion is offered as a list under the box, never written into it: Qt's typed list
// completes what is typed inline ("krew" grows into "krew pełna", the rest selected), and
// whatever leaves the box then (Tab, a click elsewhere, a save by its key) keeps the
// completion the clerk never took. Offered as a list, it is written only when she takes it
// (Down onto it, Enter in the open list, a click on it); what she typed stays otherwise.
// An entry taken by Down in the list is the clerk's choice, as if typed (Qt writes it into the
// box as the program's own text: bezWyboruPrzyWyjsciu keeps it as it stands).
void dopelnianieListy(QLineEdit* e) {
    QCompleter* d = e ? e->completer() : nullptr;
    if (!d || d->completionMode() != QCompleter::InlineCompletion) return;
    d->setCompletionMode(QCompleter::PopupCompletion);
    // a press beside it is given on by klikObokDopelnienia alone
    d->popup()->setAttribute(Qt::WA_NoMouseReplay);
    if (d->property(WpisZListy).isValid()) return;
    d->setProperty(WpisZListy, QString());
    QObject::connect(d, qOverload<const QString&>(&QCompleter::highlighted), e, [d](const QString& t) { d->setProperty(WpisZListy, t); });
    QObject::connect(e, &QLineEdit::textChanged, d, [d, e](const QString& t) {
        if (e->completer() != d) return;
        if (!t.isEmpty() && t == d->property(WpisZListy).toString()) e->setModified(true);
        d->setProperty(WpisZListy, QString());
    });
}
void dopelnianieListy(QObject* o) {
    if (auto* c = qobject_cast<QComboBox*>(o)) dopelnianieListy(c->lineEdit());
    else dopelnianieListy(qobject_cast<QLineEdit*>(o));
}

// The open completion list of `o`: `o` itself, or the box (a line box, a typed list) it
// completes; none.
QAbstractItemView* otwarteDopelnienie(QObject* o) {
    QLineEdit* e = qobject_cast<QLineEdit*>(o);
    if (auto* c = qobject_cast<QComboBox*>(o)) e = c->lineEdit();
    if (auto* v = qobject_cast<QAbstractItemView*>(o); v && v->isWindow() && v->focusProxy()) {
        e = qobject_cast<QLineEdit*>(v->focusProxy());
        if (auto* c = qobject_cast<QComboBox*>(v->focusProxy())) e = c->lineEdit();
    }
    QCompleter* d = e ? e->completer() : nullptr;
    QAbstractItemView* v = d ? d->popup() : nullptr;
    return v && v->isVisible() && (o == v || !qobject_cast<QAbstractItemView*>(o)) ? v : nullptr;
}

// The completion list of a box closed as the box is left (the list stands in for the box's
// focus, and a box left other than by a key into the list, by the window's own jump, would
// leave it open over the window), and as a command key comes (Alt or Ctrl with a key: a
// button's or a menu's, which an open list would keep from the window).
void zamknijDopelnienie(QObject* o) {
    if (QAbstractItemView* v = otwarteDopelnienie(o)) v->hide();
}

// A press beside an open completion list: the list closes and the press goes on to the
// control under the pointer, which takes the focus and the cursor as from any click (the
// window system would give the press to the list alone, or give it on only where it can
// grab the pointer). Whether the press was so handled.
bool klikObokDopelnienia(QObject* o, QMouseEvent* m) {
    QAbstractItemView* v = o->isWidgetType() ? otwarteDopelnienie(o) : nullptr;
    if (!v || o != v || v->rect().contains(m->position().toPoint())) return false;
    const QPoint gdzie = m->globalPosition().toPoint();
    QWidget* okno = v->focusProxy() ? v->focusProxy()->window() : nullptr;
    v->hide();
    QWidget* cel = QApplication::widgetAt(gdzie);
    if (!cel && okno) cel = okno->childAt(okno->mapFromGlobal(gdzie));
    if (cel && (!QApplication::activeModalWidget() || cel->window() == QApplication::activeModalWidget())) {
        // the focus to the control a click gives it to (the press given on is none of the
        // window system's, which alone moves the focus by itself)
        for (QWidget* w = cel; w; w = w->isWindow() ? nullptr : w->parentWidget())
            if (w->isEnabled() && (w->focusPolicy() & Qt::ClickFocus)) {
                w->setFocus(Qt::MouseFocusReason);
                break;
            }
        QMouseEvent dalej(QEvent::MouseButtonPress, cel->mapFromGlobal(m->globalPosition()), m->globalPosition(), m->button(),
                          m->buttons(), m->modifiers(), m->pointingDevice());
        QApplication::sendEvent(cel, &dalej);
    }
    return true;
}

// A typed list whose text is blank (the window cleared it, the clerk erased it) holds no
// choice: its index goes too, quietly (nothing was chosen), so that the first Down picks its
// first entry and the list opens with nothing marked, as a list never chosen from does. Qt
// keeps the index of the entry last shown, and Down would go on from there to the next. A
// blank entry of its own stays chosen: it is what the list shows.
void bezWyboru(QComboBox* c) {
    if (!c->isEditable() || c->currentIndex() < 0 || !c->currentText().isEmpty() || c->itemText(c->currentIndex()).isEmpty()) return;
    const QSignalBlocker cicho(c);
    c->setCurrentIndex(-1);
}

// A box the window gave the focus to itself (its own jump, a frame opening, the window
// opening or active again) holding a value the program put there, untouched, with the cursor
// where the program leaves it (at its start): the value selected, as Tab selects it, so that
// what the clerk types replaces it ("12" over a proposed "1" gives "12", not "121"). A box
// whose window put the cursor elsewhere (after a prefix to be continued, "PL005") or where the
// clerk placed it or typed keeps it; so do masked boxes (a mask's blanks are typed over) and
// the boxes of spinners and of a grid's cells.
void doNadpisania(QWidget* pole) {
    auto* e = qobject_cast<QLineEdit*>(pole);
    if (auto* c = qobject_cast<QComboBox*>(pole)) e = c->isEditable() ? c->lineEdit() : nullptr;
    if (!e || !e->isEnabled() || e->isReadOnly() || !e->inputMask().isEmpty() || e->text().isEmpty() || e->isModified() ||
        e->hasSelectedText() || e->cursorPosition() != 0)
        return;
    for (const QWidget* p = e->parentWidget(); p && !p->isWindow(); p = p->parentWidget())
        if (qobject_cast<const QAbstractSpinBox*>(p) || qobject_cast<const QAbstractItemView*>(p)) return;
    e->selectAll();
}

// The property of a multi-line box already watched for tabs.
constexpr char BezTabow[] = "tavrelBezTabulatorow";
// The property of a list already watched for a blank text.
constexpr char PilnowanaLista[] = "tavrelBezWyboru";
// The property of a control whose window keeps its focus policy as it set it.
constexpr char WlasnyFokus[] = "tavrelWlasnyFokus";

class Wpisywanie : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* o, QEvent* e) override {
        switch (e->type()) {
        case QEvent::Polish:
            // A multi-line box passes Tab and Shift+Tab on as every field does, and never
            // keeps a tab in its text.
            if (PoleWieloliniowe(o) && !o->property(BezTabow).toBool()) {
                o->setProperty(BezTabow, true);
                auto* w = static_cast<QWidget*>(o);
                if (auto* p = qobject_cast<QPlainTextEdit*>(o)) {
                    p->setTabChangesFocus(true);
                    connect(p, &QPlainTextEdit::textChanged, p, [w] { bezTabulatorow(w); });
                } else if (auto* t = qobject_cast<QTextEdit*>(o)) {
                    t->setTabChangesFocus(true);
                    connect(t, &QTextEdit::textChanged, t, [w] { bezTabulatorow(w); });
                }
                bezTabulatorow(w);
            }
            dopelnianieListy(o);
            if (auto* c = qobject_cast<QComboBox*>(o); c && !c->property(PilnowanaLista).toBool()) {
                c->setProperty(PilnowanaLista, true);
                connect(c, &QComboBox::editTextChanged, c, [c] { bezWyboru(c); });
                bezWyboru(c);
            }
            // A scroll area shows nothing of a focus it would hold (a Tab stop where the clerk
            // sees none, the window opening with its focus there): its fields take the focus,
            // and it follows them.
            if (auto* s = qobject_cast<QScrollArea*>(o); s && !s->property(WlasnyFokus).toBool()) s->setFocusPolicy(Qt::NoFocus);
            // A list of rows passes Tab and Shift+Tab on as every field does (its cells are
            // moved between by the arrows): with rows in it, Tab would go round its cells and
            // never leave it. A cell's editor keeps its own Tab.
            if (auto* v = qobject_cast<QAbstractItemView*>(o)) v->setTabKeyNavigation(false);
            // A list or number box would take the focus from a mere turn of the wheel over it,
            // and change with it; it takes the focus by a click or Tab instead.
            if (zmienianyKolkiem(o)) {
                auto* w = static_cast<QWidget*>(o);
                if (w->focusPolicy() == Qt::WheelFocus) w->setFocusPolicy(Qt::StrongFocus);
            }
            break;
        case QEvent::Wheel:
            // Ignored by a box without the focus, the turn goes on to the box's parents.
            if (zmienianyKolkiem(o) && !maFokus(static_cast<QWidget*>(o))) {
                e->ignore();
                return true;
            }
            break;
        case QEvent::FocusIn: {
            // (a list made editable since it was first shown completes inline again)
            dopelnianieListy(o);
            wKazdejWielkosci(o);
            // A click puts the cursor where it points, whatever the box holds: the clerk
            // clicked there to put it there. Only the keyboard (Tab) or the window's own
            // focus on a value it proposes selects the whole value.
            const Qt::FocusReason powod = static_cast<QFocusEvent*>(e)->reason();
            if (powod != Qt::MouseFocusReason && o->isWidgetType()) {
                // Reached by anything but a click (Tab, Enter, a refusal sending the clerk
                // back, the window's own jump, a frame opening, the window coming back after
                // a message or a look-up): shown whole with its caption, once the scroll area
                // has done its own (which shows an edge of it only, and only for Tab). The
                // next keys go where the clerk sees them.
                QWidget* pole = static_cast<QWidget*>(o);
                if (zmienianyKolkiem(pole->parentWidget())) pole = pole->parentWidget();  // a list's text
                QPointer<QWidget> w = pole;
                const bool tabem = powod == Qt::TabFocusReason;
                QTimer::singleShot(0, this, [w, tabem] {
                    if (w && maFokus(w)) PokazZPodpisem(w, tabem);
                });
                if (powod == Qt::OtherFocusReason || powod == Qt::ActiveWindowFocusReason) doNadpisania(pole);
            }
            break;
        }
        case QEvent::FocusOut:
            // (not for the completion list itself taking the focus a moment)
            if (static_cast<QFocusEvent*>(e)->reason() != Qt::PopupFocusReason) zamknijDopelnienie(o);
            bezWyboruPrzyWyjsciu(qobject_cast<QComboBox*>(o), static_cast<QFocusEvent*>(e)->reason());
            break;
        case QEvent::Hide:
            if (!qobject_cast<QAbstractItemView*>(o)) zamknijDopelnienie(o);
            break;
        case QEvent::MouseButtonPress:
            return klikObokDopelnienia(o, static_cast<QMouseEvent*>(e));
        default:
            break;
        }
        return false;
    }
};

// The property of a field (or of a frame or window holding it) whose Enter is its own.
constexpr char WlasnyEnter[] = "tavrelWlasnyEnter";

// A push or tool button whose Enter is not its own.
bool przyciskZEnterem(const QWidget* w) {
    if (!(qobject_cast<const QPushButton*>(w) || qobject_cast<const QToolButton*>(w)) || !w->isEnabled()) return false;
    for (const QWidget* p = w; p; p = p->isWindow() ? nullptr : p->parentWidget())
        if (p->property(WlasnyEnter).toBool()) return false;
    return true;
}

// Enter as Tab: the key goes to the field first; when the field leaves it (it reaches the
// field's parent, the focus still on the field), it moves the focus on instead of going to
// the window, whose default button or closing it would otherwise be.
class EnterJakoTab : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() != QEvent::KeyPress || !o->isWidgetType()) return false;
        auto* k = static_cast<QKeyEvent*>(e);
        auto* w = static_cast<QWidget*>(o);
        const bool enter = JestEnter(*k);
        // Enter on a button presses it, as Space does (a dialog would press its default one).
        if (enter && przyciskZEnterem(w)) {
            for (const QEvent::Type t : {QEvent::KeyPress, QEvent::KeyRelease}) {
                QKeyEvent spacja(t, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
                QApplication::sendEvent(w, &spacja);
            }
            return true;
        }
        // (a multi-line box is none of these fields: its Enter is its own rule's, enter_w_uwagach.h)
        if (EnterPrzechodzi(w)) {
            pole_ = nullptr;
            if (enter) {
                // An open drop-down list takes Enter as the choice of its item.
                auto* c = qobject_cast<QComboBox*>(w);
                if (!c && qobject_cast<QLineEdit*>(w)) c = qobject_cast<QComboBox*>(w->parentWidget());
                if (c && c->view() && c->view()->isVisible()) return false;
                // A typed list would take Enter as the choice of what is typed (running what
                // a choice runs): it moves on at once instead.
                if (c && c->isEditable()) {
                    NastepnePole();
                    return true;
                }
                pole_ = w;
                fokus_ = QApplication::focusWidget();
                return false;
            }
            return false;
        }
        if (!enter || !pole_ || !w->isAncestorOf(pole_)) return false;
        const bool tenSam = QApplication::focusWidget() == fokus_;
        pole_ = nullptr;
        if (!tenSam) return false;  // the field's own Enter moved the focus already
        NastepnePole();
        e->accept();
        return true;
    }

private:
    QPointer<QWidget> pole_;   // took the Enter now going up to its parents
    QPointer<QWidget> fokus_;  // had the focus when it did
};

// A field the clerk types into: a line or masked box, a number or date box, a list (typed
// or not: a list not typed into seeks its entries by the letters), a multi-line box.
bool poleDoPisania(const QObject* o) {
    return qobject_cast<const QLineEdit*>(o) || qobject_cast<const QAbstractSpinBox*>(o) || qobject_cast<const QComboBox*>(o) ||
           PoleWieloliniowe(o);
}

// The keys of a field whatever its window makes of Enter:
// - Alt with a letter (or any character) is a command, never typing: what no enabled button
//   or menu took goes on to the window as a field's unused key does, and nothing is typed;
//   AltGr, which types the Polish letters, is not Alt (nor is Ctrl+Alt, its other form);
// - Escape on an open drop-down or completion list (the key as escape.h's EscapeWLiscie reads
//   it) closes it and leaves the box as it was when the list opened (the arrows write each
//   entry they pass into the box); only Enter or a click picks;
// - Down in an open drop-down list with nothing chosen marks its first entry.
class KlawiszePol : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* o, QEvent* e) override {
        switch (e->type()) {
        case QEvent::ShortcutOverride: {
            auto* k = static_cast<QKeyEvent*>(e);
            if (k->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) zamknijDopelnienie(o);
            // a drop-down list chooses by Enter as the key is first offered to it
            if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) &&
                !(k->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier | Qt::ShiftModifier)))
                return wybierzIDalej(o, k);
            break;
        }
        case QEvent::KeyPress: {
            auto* k = static_cast<QKeyEvent*>(e);
            const auto mod = k->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
            if (mod == Qt::AltModifier && !k->text().isEmpty() && k->text().at(0).isPrint() && poleDoPisania(o)) {
                e->ignore();
                return true;
            }
            if (EscapeWLiscie(o, e, [this](QWidget* lista) { return zamknijListe(lista); })) return true;
            if (k->key() == Qt::Key_Down && !mod) return pierwszyWpis(o);
            if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && !mod && !(k->modifiers() & Qt::ShiftModifier))
                return wybierzIDalej(o, k);
            break;
        }
        case QEvent::Show:
            if (o->isWidgetType()) zapamietaj(static_cast<QWidget*>(o));
            break;
        case QEvent::Hide:
            zapomnij(o);
            break;
        default:
            break;
        }
        return false;
    }

private:
    // The box under a list, as it was when the list opened.
    struct Przed {
        QPointer<QComboBox> lista;  // a drop-down list's
        QPointer<QLineEdit> pole;   // the box's (a typed list's text)
        int pozycja = -1;
        QString tekst;
        bool zmienione = false;
        QMetaObject::Connection wpisywanie;  // a completion list's box typed into
    };
    // A list opened: a list's drop-down, or a completion list of a box (whose focus it
    // stands in for).
    void zapamietaj(QWidget* w) {
        if (!w->isWindow()) return;
        Przed p;
        if (auto* lista = qobject_cast<QComboBox*>(w->parentWidget())) {
            p.lista = lista;
            p.pole = lista->lineEdit();
            p.pozycja = lista->currentIndex();
            zaznaczPokazany(lista);
        } else if (qobject_cast<QAbstractItemView*>(w) && w->focusProxy()) {
            QWidget* dla = w->focusProxy();
            QLineEdit* pole = qobject_cast<QLineEdit*>(dla);
            if (auto* lista = qobject_cast<QComboBox*>(dla)) pole = lista->lineEdit();
            if (!pole || !pole->completer() || pole->completer()->popup() != w) return;
            p.pole = pole;
        } else {
            return;
        }
        if (p.pole) {
            p.tekst = p.pole->text();
            p.zmienione = p.pole->isModified();
        }
        // a completion list stays open while the clerk types on: the box as she typed it
        if (!p.lista)
            p.wpisywanie = connect(p.pole, &QLineEdit::textEdited, this, [this, w](const QString& t) {
                if (const auto it = otwarte_.find(w); it != otwarte_.end()) {
                    it->tekst = t;
                    it->zmienione = true;
                }
            });
        otwarte_.insert(w, p);
    }
    void zapomnij(const QObject* lista) {
        if (const auto it = otwarte_.constFind(lista); it != otwarte_.cend()) {
            disconnect(it->wpisywanie);
            otwarte_.erase(it);
        }
    }
    // A typed list's drop-down opened: the entry marked is the one its text shows. Qt marks
    // the entry last chosen, which the text no longer shows once the window or the clerk
    // wrote another into the box, and Down and Enter would go on from the entry marked, not
    // from the one seen ("Krowa" shown, "Buhaj" marked, "Jałówka" taken). A text that is
    // no entry marks none: the first Down marks the first entry (pierwszyWpis).
    static void zaznaczPokazany(QComboBox* lista) {
        QAbstractItemView* v = lista->view();
        if (!lista->isEditable() || !v || !v->selectionModel() || !v->model()) return;
        const QString tekst = lista->currentText();
        int wiersz = lista->findText(tekst, Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (wiersz < 0 && !tekst.isEmpty()) wiersz = lista->findText(tekst, Qt::MatchFixedString);
        const QModelIndex stoi = v->currentIndex();
        if (wiersz >= 0 && stoi.isValid() && stoi.row() == wiersz && v->selectionModel()->isSelected(stoi)) return;
        QItemSelectionModel::SelectionFlags jak = QItemSelectionModel::ClearAndSelect;
        if (v->selectionBehavior() == QAbstractItemView::SelectRows) jak |= QItemSelectionModel::Rows;
        if (wiersz < 0) {
            v->selectionModel()->clear();
            return;
        }
        v->selectionModel()->setCurrentIndex(v->model()->index(wiersz, lista->modelColumn(), v->rootIndex()), jak);
    }
    // Escape in an open list: the list closed, its box as it was.
    bool zamknijListe(QWidget* okno) {
        const auto it = otwarte_.constFind(okno);
        if (it == otwarte_.cend() || !okno->isVisible()) return false;
        const Przed p = *it;
        if (p.lista) p.lista->hidePopup();
        else okno->hide();
        if (p.lista && p.lista->currentIndex() != p.pozycja) p.lista->setCurrentIndex(p.pozycja);
        if (p.pole && p.pole->text() != p.tekst) {
            p.pole->setText(p.tekst);
            p.pole->setModified(p.zmienione);
        }
        return true;
    }
    // Down in an open drop-down list with nothing marked (nothing chosen, or a typed text no
    // entry bears): its first entry marked. (The list takes its first entry as current,
    // unmarked, as it gets the focus, and Down would go on from there to the second.)
    // Whether the key was taken.
    bool pierwszyWpis(QObject* o) {
        auto* v = qobject_cast<QAbstractItemView*>(o);
        const auto it = v ? otwarte_.constFind(v->window()) : otwarte_.cend();
        if (it == otwarte_.cend() || !it->lista || !v->model() || !v->selectionModel()) return false;
        if (v->selectionModel()->isSelected(v->currentIndex())) return false;
        QAbstractItemModel* m = v->model();
        for (int w = 0; w < m->rowCount(v->rootIndex()); ++w) {
            const QModelIndex i = m->index(w, it->lista->modelColumn(), v->rootIndex());
            if (!(m->flags(i) & Qt::ItemIsEnabled) || !(m->flags(i) & Qt::ItemIsSelectable)) continue;
            v->selectionModel()->setCurrentIndex(i, QItemSelectionModel::ClearAndSelect);
            return true;
        }
        return false;
    }
    // Enter in an open drop-down or completion list: the list's own Enter chooses the entry
    // marked and closes it, then the focus moves on from its box as Enter does from every
    // field (one Enter, as the clerk types on), unless the choice itself sent the focus
    // elsewhere, the list stayed open (nothing marked) or the box's Enter is its own.
    // Whether the key was taken.
    bool wybierzIDalej(QObject* o, QKeyEvent* k) {
        auto* v = qobject_cast<QAbstractItemView*>(o);
        const auto it = v && !wybiera_ ? otwarte_.constFind(v->window()) : otwarte_.cend();
        if (it == otwarte_.cend()) return false;
        QPointer<QWidget> pole = it->lista ? static_cast<QWidget*>(it->lista.data()) : it->pole.data();
        // a typed list's completion list completes the list's text: the list holds the focus
        if (auto* c = pole ? qobject_cast<QComboBox*>(pole->parentWidget()) : nullptr; c && !it->lista) pole = c;
        if (!pole || !EnterPrzechodzi(pole)) return false;
        const QPointer<QWidget> lista = v->window();
        // A completion list offering its entries, none marked: the clerk took none. It closes
        // and Enter moves on from the box as typed (the box's own Enter would take the typed
        // text for a new entry of a typed list).
        if (!it->lista && !v->selectionModel()->isSelected(v->currentIndex())) {
            k->accept();
            if (k->type() == QEvent::ShortcutOverride) return true;
            lista->hide();
            NastepnePole(pole);
            return true;
        }
        wybiera_ = true;
        {
            // A typed list's completion list hands the key on to the list's box before it takes
            // the entry marked, and the box would take it for a choice of its text as well: the
            // window's rule for a choice would run twice (the focus sent on one box too far).
            const QSignalBlocker jedenWybor(!it->lista && qobject_cast<QComboBox*>(pole) ? it->pole.data() : nullptr);
            QApplication::sendEvent(o, k);
        }
        wybiera_ = false;
        const QWidget* f = QApplication::focusWidget();
        if (lista && lista->isVisible()) return true;
        if (pole && f && (f == pole || pole->isAncestorOf(f))) NastepnePole(pole);
        return true;
    }
    QHash<const QObject*, Przed> otwarte_;
    bool wybiera_ = false;  // the list's own Enter under way
};

}  // namespace

void NastepnePole() { NastepnePole(QApplication::focusWidget()); }

void NastepnePole(QWidget* pole) {
    if (!pole) return;
    // A date box takes Tab for its next part (the month after the day): the box's parent
    // passes the focus on instead, as from any field.
    for (QWidget* w = pole; w && !w->isWindow(); w = w->parentWidget())
        if (qobject_cast<QAbstractSpinBox*>(w)) {
            pole = w->parentWidget();
            break;
        }
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier, QStringLiteral("\t"));
    QApplication::sendEvent(pole, &tab);
}

namespace {

// Whether no control the keyboard reaches lies under `pole` on the page `strona`: Tab takes
// the focus from it off the page.
bool ostatniNaStronie(const QWidget* pole, const QWidget* strona) {
    const int dol = pole->mapTo(strona, QPoint(0, pole->height())).y();
    for (const QWidget* k : strona->findChildren<QWidget*>()) {
        if (k == pole || pole->isAncestorOf(k) || k->isAncestorOf(pole) || !k->isVisibleTo(strona) || !k->isEnabled() ||
            !(k->focusPolicy() & Qt::TabFocus) || k->focusProxy())
            continue;
        if (k->mapTo(strona, QPoint(0, 0)).y() >= dol) return false;
    }
    return true;
}

}  // namespace

void PokazZPodpisem(QWidget* pole, bool tabem) {
    const QLabel* podpis = EtykietaPola(pole);
    for (QWidget* p = pole->parentWidget(); p; p = p->parentWidget()) {
        auto* s = qobject_cast<QScrollArea*>(p);
        if (!s || !s->widget() || !s->widget()->isAncestorOf(pole)) continue;
        QRect r(pole->mapTo(s->widget(), QPoint(0, 0)), pole->size());
        // a caption standing outside the scrolled page (above a list, in another frame) is
        // not scrolled to
        if (podpis && s->widget()->isAncestorOf(podpis) && podpis->isVisibleTo(s->widget()))
            r |= QRect(podpis->mapTo(s->widget(), QPoint(0, 0)), podpis->size());
        // Tab to the page's last stop: what the page holds under it (a note at its foot, which
        // no key reaches) with it, as far as the view holds both
        if (tabem && ostatniNaStronie(pole, s->widget())) r.setBottom(std::max(r.bottom(), s->widget()->height() - 1));
        // its far edge first, then its near one: what does not fit shows from its start
        s->ensureVisible(r.right(), r.bottom(), 4, 4);
        s->ensureVisible(r.left(), r.top(), 4, 4);
    }
}

bool PoleWieloliniowe(const QObject* pole) {
    return qobject_cast<const QPlainTextEdit*>(pole) || qobject_cast<const QTextEdit*>(pole);
}

void WlasnaPolitykaFokusu(QWidget* w) {
    if (w) w->setProperty(WlasnyFokus, true);
}

bool WyjscieZPola(const QEvent* e) {
    if (e->type() != QEvent::FocusOut) return false;
    const Qt::FocusReason powod = static_cast<const QFocusEvent*>(e)->reason();
    // the focus already stands on the control it goes to
    return powod != Qt::ActiveWindowFocusReason && powod != Qt::PopupFocusReason && !PrzyciskAnuluj(QApplication::focusWidget());
}

bool JestEnter(const QKeyEvent& k) {
    return (k.key() == Qt::Key_Return || k.key() == Qt::Key_Enter) &&
           !(k.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier));
}

void EnterPola(QWidget* pole, std::function<void()> enter) {
    KlawiszePola(pole, [enter = std::move(enter)](const QKeyEvent& k) {
        if (!JestEnter(k)) return false;
        enter();
        return true;
    });
}

void ZachowajEnter(const QList<QWidget*>& pola) {
    for (QWidget* w : pola)
        if (w) w->setProperty(WlasnyEnter, true);
}

bool EnterPrzechodzi(const QWidget* pole) {
    if (!pole) return false;
    // the text of a list or a number box is the list's or the box's
    if (qobject_cast<const QLineEdit*>(pole) &&
        (qobject_cast<const QComboBox*>(pole->parentWidget()) || qobject_cast<const QAbstractSpinBox*>(pole->parentWidget())))
        pole = pole->parentWidget();
    const bool rodzaj = qobject_cast<const QLineEdit*>(pole) || qobject_cast<const QComboBox*>(pole) ||
                        qobject_cast<const QAbstractSpinBox*>(pole) || qobject_cast<const QCheckBox*>(pole) ||
                        qobject_cast<const QRadioButton*>(pole);
    if (!rodzaj) return false;
    // the standard dialogs' boxes end the dialog by Enter (a file name, the print dialog's
    // printer: Enter prints), and the print preview's page and zoom boxes take it themselves
    const QWidget* okno = pole->window();
    for (const char* standardowe : {"QFileDialog", "QInputDialog", "QAbstractPrintDialog", "QPageSetupDialog", "QPrintPreviewDialog"})
        if (okno->inherits(standardowe)) return false;
    for (const QWidget* w = pole; w; w = w->isWindow() ? nullptr : w->parentWidget()) {
        if (w->property(WlasnyEnter).toBool()) return false;
        // a cell's editor in a list of rows: Enter ends the editing
        if (w != pole && qobject_cast<const QAbstractItemView*>(w)) return false;
    }
    return true;
}

void PilnujWpisywania(bool wlacz) {
    PrzelaczFiltrAplikacji<KlawiszePol>(wlacz);
    PrzelaczFiltrAplikacji<EnterJakoTab>(wlacz);
    PrzelaczFiltrAplikacji<Wpisywanie>(wlacz);
}

}  // namespace tavrel
