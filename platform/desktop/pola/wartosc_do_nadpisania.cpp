#include "platform/desktop/pola/wartosc_do_nadpisania.h"

#include "platform/sql/akt.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLineEdit>
#include <QString>
#include <QVariant>

namespace tavrel {

// A box the window gave the focus to itself (its own jump, a frame opening, the window
// opening or active again) holding a value the program put there, untouched, with the cursor
// where the program leaves it (at its start): the value selected, as Tab selects it, so that
// what the clerk types replaces it ("12" over a proposed "1" gives "12", not "121"). A box
// whose window put the cursor elsewhere (after a prefix to be continued, "PL005") or where the
// clerk placed it or typed keeps it; so do masked boxes (a mask's blanks are typed over) and
// the boxes of spinners and of a grid's cells.
namespace {

// The property of a box holding the text to be continued, and of one the focus is coming
// into holding it.
constexpr char Przedrostek[] = "tavrelPrzedrostek";
constexpr char Wchodzi[] = "tavrelPrzedrostekWejscie";

// Whether the box holds its text to be continued alone, as the program put it.
bool samPrzedrostek(const QLineEdit* e) {
    const QVariant p = e->property(Przedrostek);
    return p.isValid() && !e->isModified() && e->text() == p.toString();
}

}  // namespace

void DoDopisania(QLineEdit* pole, const QString& przedrostek) {
    if (!pole) return;
    const bool nowe = !pole->property(Przedrostek).isValid();
    pole->setProperty(Przedrostek, przedrostek);
    if (!nowe) return;
    // (the box's own answer to Tab, its whole text selected, comes after the guard: undone as
    // it is made)
    QObject::connect(pole, &QLineEdit::selectionChanged, pole, [pole] {
        if (!pole->property(Wchodzi).toBool() || !pole->hasSelectedText() || !samPrzedrostek(pole)) return;
        pole->setProperty(Wchodzi, QVariant());
        pole->deselect();
        pole->end(false);
    });
}

void PrzedrostekPoWejsciu(QWidget* pole) {
    auto* e = qobject_cast<QLineEdit*>(pole);
    if (!e || !samPrzedrostek(e)) return;
    e->deselect();
    e->end(false);
    e->setProperty(Wchodzi, true);
    sql::pozaCzekaniem(e, [e] { e->setProperty(Wchodzi, QVariant()); });
}

void DoNadpisania(QWidget* pole) {
    auto* e = qobject_cast<QLineEdit*>(pole);
    if (auto* c = qobject_cast<QComboBox*>(pole)) e = c->isEditable() ? c->lineEdit() : nullptr;
    if (!e || !e->isEnabled() || e->isReadOnly() || !e->inputMask().isEmpty() || e->text().isEmpty() || e->isModified() ||
        e->hasSelectedText() || e->cursorPosition() != 0 || samPrzedrostek(e))
        return;
    for (const QWidget* p = e->parentWidget(); p && !p->isWindow(); p = p->parentWidget())
        if (qobject_cast<const QAbstractSpinBox*>(p) || qobject_cast<const QAbstractItemView*>(p)) return;
    e->selectAll();
}

}  // namespace tavrel
