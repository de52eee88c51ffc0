#include "platform/desktop/pola/wartosc_do_nadpisania.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLineEdit>

namespace tavrel {

// A box the window gave the focus to itself (its own jump, a frame opening, the window
// opening or active again) holding a value the program put there, untouched, with the cursor
// where the program leaves it (at its start): the value selected, as Tab selects it, so that
// what the clerk types replaces it ("12" over a proposed "1" gives "12", not "121"). A box
// whose window put the cursor elsewhere (after a prefix to be continued, "PL005") or where the
// clerk placed it or typed keeps it; so do masked boxes (a mask's blanks are typed over) and
// the boxes of spinners and of a grid's cells.
void DoNadpisania(QWidget* pole) {
    auto* e = qobject_cast<QLineEdit*>(pole);
    if (auto* c = qobject_cast<QComboBox*>(pole)) e = c->isEditable() ? c->lineEdit() : nullptr;
    if (!e || !e->isEnabled() || e->isReadOnly() || !e->inputMask().isEmpty() || e->text().isEmpty() || e->isModified() ||
        e->hasSelectedText() || e->cursorPosition() != 0)
        return;
    for (const QWidget* p = e->parentWidget(); p && !p->isWindow(); p = p->parentWidget())
        if (qobject_cast<const QAbstractSpinBox*>(p) || qobject_cast<const QAbstractItemView*>(p)) return;
    e->selectAll();
}

}  // namespace tavrel
