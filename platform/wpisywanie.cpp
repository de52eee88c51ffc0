#include "platform/filtr_aplikacji.h"
#include "platform/wpisywanie.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QEvent>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPointer>
#include <QRegularExpression>

namespace tavrel {

bool LiczbaProponowana(const QLineEdit* pole) {
    if (!pole || pole->isReadOnly() || !pole->isEnabled() || pole->text().isEmpty()) return false;
    if (const auto* s = qobject_cast<const QAbstractSpinBox*>(pole->parentWidget()))
        return !qobject_cast<const QDateTimeEdit*>(s) && !s->isReadOnly();
    if (pole->isModified() || !pole->inputMask().isEmpty()) return false;
    static const QRegularExpression liczba(QStringLiteral(R"(^\s*[-+]?\d+([.,]\d+)?\s*$)"));
    return liczba.match(pole->text()).hasMatch();
}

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

// The text box that takes a click: the box itself, or a spin box's text.
QLineEdit* poleTekstu(QObject* o) {
    if (auto* e = qobject_cast<QLineEdit*>(o)) return e;
    if (auto* s = qobject_cast<QAbstractSpinBox*>(o)) return s->findChild<QLineEdit*>(QString(), Qt::FindDirectChildrenOnly);
    return nullptr;
}

class Wpisywanie : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* o, QEvent* e) override {
        switch (e->type()) {
        case QEvent::Polish:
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
        case QEvent::FocusIn:
            if (static_cast<QFocusEvent*>(e)->reason() == Qt::MouseFocusReason) {
                QLineEdit* pole = poleTekstu(o);
                if (LiczbaProponowana(pole)) klikniete = pole;
            }
            break;
        case QEvent::FocusOut:
            if (o == klikniete || poleTekstu(o) == klikniete) klikniete = nullptr;
            break;
        case QEvent::MouseButtonRelease:
            // The click that gave the focus has placed the cursor by now: the proposal is
            // selected instead, unless the clerk dragged over a part of it.
            if (o == klikniete) {
                if (!klikniete->hasSelectedText()) klikniete->selectAll();
                klikniete = nullptr;
            }
            break;
        default:
            break;
        }
        return false;
    }

private:
    QPointer<QLineEdit> klikniete;  // took the focus by the click still under way
};

}  // namespace

void PilnujWpisywania(bool wlacz) {
    PrzelaczFiltrAplikacji<Wpisywanie>(wlacz);
}

}  // namespace tavrel
