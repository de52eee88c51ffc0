#include "platform/desktop/klawisze/wiersze_w_widoku.h"

#include "platform/desktop/klawisze/fokus_w_ramce.h"
#include "platform/sql/akt.h"

#include <QAbstractItemView>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLayout>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>

namespace tavrel {

namespace {

// The list of rows (not a header) that `w` is or lies in, within its window.
QAbstractItemView* listaWierszyZ(QWidget* w) {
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

QPointer<QWidget>& wWyborze() {
    static QPointer<QWidget> w;  // the control of an open choice the focus was on last
    return w;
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

bool fokusramek::ZdarzenieWierszy(QWidget* w, QEvent* e) {
    if (e->type() == QEvent::FocusIn)
        if (QWidget* r = RamkaWokol(w); r && RamkaWyboru(r)) wWyborze() = w;
    // A list under an open choice keeps the row the choice acts on: what would change it
    // (a click, the keys that move through its rows) is not taken, and the focus a click
    // gave it goes back to the choice.
    if (!zmieniaBiezacy(e)) return false;
    QAbstractItemView* lista = listaWierszyZ(w);
    QWidget* r = lista ? wyborNadLista(lista) : nullptr;
    if (!r) return false;
    if (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonDblClick) {
        const QPointer<QWidget>& f = wWyborze();
        if (f && r->isAncestorOf(f) && f->isVisible() && f->isEnabled()) f->setFocus(Qt::OtherFocusReason);
        else FokusDoRamki(r);
    }
    e->accept();
    return true;
}

void fokusramek::WierszeRamki(QWidget* ramka) { BiezaceWierszeWidoczne(ramka->window(), ramka); }

void fokusramek::WierszePoZamknieciu(QWidget* okno) {
    // the row it acted on still marked and in view, once the window took back the room it gave
    sql::pozaCzekaniem(okno, [okno = QPointer<QWidget>(okno)] {
        if (okno && okno->isVisible()) BiezaceWierszeWidoczne(okno, OtwartaRamkaOkna(okno));
    });
}

}  // namespace tavrel
