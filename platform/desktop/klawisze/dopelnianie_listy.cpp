#include "platform/desktop/klawisze/dopelnianie_listy.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QCompleter>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>

#include <utility>

namespace tavrel {

namespace {

// The property of a completer holding the entry its list marked, being written into the box.
constexpr char WpisZListy[] = "tavrelWpisZListy";

// A press beside an open completion list given on to the control under the pointer: that
// control, which its letting go is given to as well.
struct NaciskObok {
    QPointer<QWidget> cel;
    Qt::MouseButton przycisk = Qt::NoButton;
};
NaciskObok& naciskObok() {
    static NaciskObok n;
    return n;
}

// A completion is offered as a list under the box, never written into it: Qt's typed list
// completes what is typed inline ("krew" grows into "krew pełna", the rest selected), and
// whatever leaves the box then (Tab, a click elsewhere, a save by its key) keeps the
// completion the clerk never took. Offered as a list, it is written only when she takes it
// (Down onto it, Enter in the open list, a click on it); what she typed stays otherwise.
// An entry taken by Down in the list is the clerk's choice, as if typed (Qt writes it into the
// box as the program's own text: BezWyboruPrzyWyjsciu, lista_bez_wyboru.h, keeps it as it stands).
void dopelnianieListy(QLineEdit* e) {
    QCompleter* d = e ? e->completer() : nullptr;
    if (!d || d->completionMode() != QCompleter::InlineCompletion) return;
    d->setCompletionMode(QCompleter::PopupCompletion);
    // a press beside it is given on by KlikObokDopelnienia alone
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

}  // namespace

void DopelnianieListy(QObject* o) {
    if (auto* c = qobject_cast<QComboBox*>(o)) dopelnianieListy(c->lineEdit());
    else dopelnianieListy(qobject_cast<QLineEdit*>(o));
}

// The completion list of a box closed as the box is left (the list stands in for the box's
// focus, and a box left other than by a key into the list, by the window's own jump, would
// leave it open over the window), and as a command key comes (Alt or Ctrl with a key: a
// button's or a menu's, which an open list would keep from the window).
void ZamknijDopelnienie(QObject* o) {
    if (QAbstractItemView* v = otwarteDopelnienie(o)) v->hide();
}

// A press beside an open completion list: the list closes and the press goes on to the
// control under the pointer, which takes the focus and the cursor as from any click (the
// window system would give the press to the list alone, or give it on only where it can
// grab the pointer). Whether the press was so handled.
bool KlikObokDopelnienia(QObject* o, QMouseEvent* m) {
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
        naciskObok() = {cel, m->button()};
        QMouseEvent dalej(QEvent::MouseButtonPress, cel->mapFromGlobal(m->globalPosition()), m->globalPosition(), m->button(),
                          m->buttons(), m->modifiers(), m->pointingDevice());
        QApplication::sendEvent(cel, &dalej);
    }
    return true;
}

// The letting go of a press KlikObokDopelnienia gave on: Qt drops it (no control took the
// press from the window system, the list that did closed since), and the control pressed
// would never be let go (a button stays down, unclicked, until a second click). Given to that
// control, as the press was, as it reaches the first window: a click on "Zapisz" saves at once.
bool PuszczenieObokDopelnienia(QObject* o, QMouseEvent* m) {
    if (!naciskObok().cel) return false;
    const NaciskObok n = std::exchange(naciskObok(), {});
    if (m->button() != n.przycisk || o == n.cel || !n.cel->isVisible() || !n.cel->isEnabled()) return false;
    QMouseEvent dalej(QEvent::MouseButtonRelease, n.cel->mapFromGlobal(m->globalPosition()), m->globalPosition(), m->button(),
                      m->buttons(), m->modifiers(), m->pointingDevice());
    QApplication::sendEvent(n.cel, &dalej);
    return true;
}

}  // namespace tavrel
