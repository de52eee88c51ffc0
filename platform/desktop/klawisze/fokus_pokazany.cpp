#include "platform/desktop/klawisze/fokus_pokazany.h"

#include "platform/desktop/klawisze/fokus_w_ramce.h"
#include "platform/desktop/klawisze/kolejnosc_ramki.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPlainTextEdit>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QTabBar>
#include <QTextDocument>
#include <QTextEdit>
#include <QWidget>

#include <memory>

namespace tavrel {

namespace {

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

bool malujeStrone = false;  // a list's page drawn before its focus frame

}  // namespace

bool fokusramek::PokazujeFokus(const QWidget* w) {
    // a box (its caret or frame), a list (its current entry, or the frame an empty one is
    // given, ramkaFokusu), a list of values, a button, a switch or a tab; not a caption, a
    // panel or a control of no size
    if (!w || !w->isVisible() || !w->isEnabled() || w->width() < 2 || w->height() < 2) return false;
    return qobject_cast<const QLineEdit*>(w) || qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QAbstractScrollArea*>(w) ||
           qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QTabBar*>(w);
}

bool fokusramek::ZdarzenieRysowania(QWidget* w, QEvent* e) {
    switch (e->type()) {
    case QEvent::FocusIn:
        if (auto* a = qobject_cast<QAbstractScrollArea*>(w)) ramkaPrzyPustym(a);
        [[fallthrough]];
    case QEvent::FocusOut:
        if (auto* a = qobject_cast<QAbstractScrollArea*>(w)) a->viewport()->update();
        return false;
    case QEvent::Paint: {
        // a list of rows or an empty or locked multi-line box holding the focus: a focus frame
        // over its page, drawn by the style as a button's
        QAbstractScrollArea* a = malujeStrone ? nullptr : ramkaFokusu(w);
        if (!a) return false;
        malujeStrone = true;
        QApplication::sendEvent(w, e);
        malujeStrone = false;
        QPainter p(w);
        QStyleOptionFocusRect r;
        r.initFrom(a);
        r.rect = w->rect().adjusted(1, 1, -1, -1);
        r.state |= QStyle::State_HasFocus | QStyle::State_KeyboardFocusChange;
        r.backgroundColor = a->palette().color(QPalette::Base);
        a->style()->drawPrimitive(QStyle::PE_FrameFocusRect, &r, &p, a);
        return true;
    }
    default:
        return false;
    }
}

QWidget* fokusramek::PierwszePole(QWidget* okno, const QWidget* ramka) {
    QWidget* przycisk = nullptr;
    QWidget* konczacy = nullptr;
    for (QWidget* n = okno->nextInFocusChain(); n && n != okno; n = n->nextInFocusChain()) {
        if (n->window() != okno || !DoTabu(n, okno) || (ramka && !ramka->isAncestorOf(n)) || !PokazujeFokus(n)) continue;
        if (!qobject_cast<QAbstractButton*>(n)) return n;
        if (PrzyciskKonczacy(n)) {
            if (!konczacy) konczacy = n;
        } else if (!przycisk) {
            przycisk = n;
        }
    }
    return przycisk ? przycisk : konczacy;
}

void PokazFokus(QWidget* okno) {
    if (!okno || !okno->isVisible() || qobject_cast<QMessageBox*>(okno)) return;
    okno->setAttribute(Qt::WA_KeyboardFocusChange);
    QWidget* f = okno->focusWidget();
    if (f && f->focusProxy()) f = f->focusProxy();
    // a window opening on a button that saves or cancels: on its first box instead (one Space
    // must not end what the clerk came to do)
    if (f && f->window() == okno && PrzyciskKonczacy(f) && fokusramek::OknoProgramu(okno)) {
        if (QWidget* p = fokusramek::PierwszePole(okno, RamkaWokol(f)); p && p != f) {
            p->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
    if (fokusramek::PokazujeFokus(f) && f->window() == okno) return;
    // on from where it stands (from the window's start when it stands nowhere), within the
    // open frame that holds it
    QWidget* ramka = f ? RamkaWokol(f) : nullptr;
    QWidget* od = f && f->window() == okno ? f : okno;
    for (QWidget* n = od->nextInFocusChain(); n && n != od; n = n->nextInFocusChain()) {
        if (n == okno || n->window() != okno || !fokusramek::DoTabu(n, okno) || (ramka && !ramka->isAncestorOf(n))) continue;
        if (!fokusramek::PokazujeFokus(n)) continue;
        n->setFocus(Qt::OtherFocusReason);
        return;
    }
}

}  // namespace tavrel
