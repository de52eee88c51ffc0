#include "platform/desktop/klawisze/alt_w_polach.h"

#include "platform/desktop/pola/rodzaje_pol.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>

namespace tavrel {

namespace {

// A field the clerk types into: a line or masked box, a number or date box, a list (typed
// or not: a list not typed into seeks its entries by the letters), a multi-line box.
bool poleDoPisania(const QObject* o) {
    return qobject_cast<const QLineEdit*>(o) || qobject_cast<const QAbstractSpinBox*>(o) || qobject_cast<const QComboBox*>(o) ||
           PoleWieloliniowe(o);
}

}  // namespace

bool AltWPolu(const QObject* o, const QKeyEvent& k) {
    const auto mod = k.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    return mod == Qt::AltModifier && !k.text().isEmpty() && k.text().at(0).isPrint() && poleDoPisania(o);
}

}  // namespace tavrel
