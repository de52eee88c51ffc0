#include "platform/desktop/klawisze/enter_w_uwagach.h"

#include "platform/desktop/filtr_aplikacji.h"
#include "platform/desktop/klawisze/nastepne_pole.h"
#include "platform/desktop/pola/rodzaje_pol.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QKeyEvent>
#include <QObject>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextCursor>
#include <QTextEdit>
#include <QWidget>

namespace tavrel {

namespace {

// The rule a window stated for its box, held by the box.
class RegulaPolaWieloliniowego : public QObject {
public:
    RegulaPolaWieloliniowego(QWidget* pole, const RegulaUwag& r) : QObject(pole) { ustaw(r); }
    void ustaw(const RegulaUwag& r) {
        regula_ = r;
        cel_ = r.cel;
    }
    RegulaUwag regula() const {
        RegulaUwag r = regula_;
        r.cel = cel_;
        return r;
    }

private:
    RegulaUwag regula_;
    QPointer<QWidget> cel_;  // the control Enter moves on to, while it lives
};

RegulaPolaWieloliniowego* regulaPola(const QWidget* pole) {
    if (!pole) return nullptr;
    for (QObject* d : pole->children())
        if (auto* r = dynamic_cast<RegulaPolaWieloliniowego*>(d)) return r;
    return nullptr;
}

void kursorDo(QWidget* pole, QTextCursor::MoveOperation dokad) {
    if (auto* p = qobject_cast<QPlainTextEdit*>(pole)) p->moveCursor(dokad);
    else if (auto* t = qobject_cast<QTextEdit*>(pole)) t->moveCursor(dokad);
}

// The key `k` met by the multi-line box `pole`: what its rule makes of it. Whether it was taken.
bool klawiszWPolu(QWidget* pole, const QKeyEvent* k) {
    const RegulaUwag r = RegulaEnteru(pole);
    if (k->key() != Qt::Key_Return && k->key() != Qt::Key_Enter)
        return !r.odrzucane.isEmpty() && !k->text().isEmpty() && r.odrzucane.contains(k->text());
    // Alt with Enter is a command, never the box's typing
    if (k->modifiers() & (Qt::AltModifier | Qt::MetaModifier)) return false;
    if (r.enter == PoEnterze::NowyWiersz) return false;
    // Shift+Enter and Ctrl+Enter break no line either, and move nothing
    if (k->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier)) return true;
    switch (r.enter) {
    case PoEnterze::Dalej:
        if (r.cel) r.cel->setFocus(Qt::TabFocusReason);
        else NastepnePole(pole);
        break;
    case PoEnterze::NaKoniec:
        kursorDo(pole, QTextCursor::End);
        break;
    case PoEnterze::NaKoniecWiersza:
        kursorDo(pole, QTextCursor::EndOfBlock);
        break;
    case PoEnterze::Nic:
    case PoEnterze::NowyWiersz:
        break;
    }
    return true;
}

// The guard: every key press a multi-line box meets, before the box and its window's filters.
class EnterWPolachWieloliniowych : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() != QEvent::KeyPress || !PoleWieloliniowe(o)) return false;
        auto* pole = static_cast<QWidget*>(o);
        // a cell's editor in a list of rows: Enter ends the editing, as the list says
        for (const QWidget* w = pole->parentWidget(); w && !w->isWindow(); w = w->parentWidget())
            if (qobject_cast<const QAbstractItemView*>(w)) return false;
        return klawiszWPolu(pole, static_cast<const QKeyEvent*>(e));
    }
};

}  // namespace

void PilnujUwag(QWidget* uwagi, const RegulaUwag& r) {
    if (!uwagi) return;
    if (RegulaPolaWieloliniowego* jest = regulaPola(uwagi)) jest->ustaw(r);
    else new RegulaPolaWieloliniowego(uwagi, r);
}

RegulaUwag RegulaEnteru(const QWidget* pole) {
    if (const RegulaPolaWieloliniowego* r = regulaPola(pole)) return r->regula();
    return {};
}

void PilnujEnteraWUwagach(bool wlacz) { PrzelaczFiltrAplikacji<EnterWPolachWieloliniowych>(MiejsceStrazy::EnterWUwagach, wlacz); }

}  // namespace tavrel
