/*
 * Decides what a key press does in a remarks box before the box itself sees it: a window calls the
 * rule from its own filter, or PilnujUwag puts one on the box.
 */
#include "platform/desktop/enter_w_uwagach.h"

#include "platform/desktop/wpisywanie.h"

#include <QEvent>
#include <QKeyEvent>
#include <QObject>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextCursor>
#include <QWidget>

namespace tavrel {

bool KlawiszWUwagach(QObject* o, QEvent* e, const QObject* uwagi, const RegulaUwag& r) {
    if (!o || o != uwagi || e->type() != QEvent::KeyPress) return false;
    const auto* k = static_cast<const QKeyEvent*>(e);
    // An empty key text, as an arrow key gives, is ruled out first: contains() is true for it, and
    // the key would be swallowed.
    if (k->key() != Qt::Key_Return && k->key() != Qt::Key_Enter)
        return !r.odrzucane.isEmpty() && !k->text().isEmpty() && r.odrzucane.contains(k->text());
    auto* pole = qobject_cast<QPlainTextEdit*>(o);
    switch (r.enter) {
    case PoEnterze::Nic:
        break;
    case PoEnterze::NaKoniec:
        if (pole) pole->moveCursor(QTextCursor::End);
        break;
    case PoEnterze::NaKoniecWiersza:
        if (pole) pole->moveCursor(QTextCursor::EndOfBlock);
        break;
    case PoEnterze::Dalej:
        if (r.cel) r.cel->setFocus();
        else NastepnePole();
        break;
    }
    // Taken under Nic too: passed on, Enter would break the line.
    return true;
}

namespace {

class FiltrUwag : public QObject {
public:
    // The box as parent both owns the filter and is the object eventFilter compares with.
    FiltrUwag(QPlainTextEdit* uwagi, RegulaUwag r) : QObject(uwagi), regula_(std::move(r)) {}

protected:
    bool eventFilter(QObject* o, QEvent* e) override { return KlawiszWUwagach(o, e, parent(), regula_); }

private:
    RegulaUwag regula_;
};

}  // namespace

void PilnujUwag(QPlainTextEdit* uwagi, const RegulaUwag& r) { uwagi->installEventFilter(new FiltrUwag(uwagi, r)); }

}  // namespace tavrel
