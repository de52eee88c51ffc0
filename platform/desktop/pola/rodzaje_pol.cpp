/*
 * Stateless tests by runtime type and by the application's current focus.
 */
#include "platform/desktop/pola/rodzaje_pol.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QWidget>

namespace tavrel {

// Both are asked, as neither Qt class derives from the other.
bool PoleWieloliniowe(const QObject* pole) {
    return qobject_cast<const QPlainTextEdit*>(pole) || qobject_cast<const QTextEdit*>(pole);
}

// Date and time edits count too, being spin boxes.
bool ZmienianyKolkiem(const QObject* o) {
    return qobject_cast<const QComboBox*>(o) || qobject_cast<const QAbstractSpinBox*>(o);
}

// `w` must not be null; focus in a separate window it owns doesn't count.
bool MaFokus(const QWidget* w) {
    const QWidget* f = QApplication::focusWidget();
    return f && (f == w || w->isAncestorOf(f));
}

}  // namespace tavrel
