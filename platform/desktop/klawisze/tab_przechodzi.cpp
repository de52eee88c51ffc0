#include "platform/desktop/klawisze/tab_przechodzi.h"

#include "platform/desktop/pola/rodzaje_pol.h"

#include <QAbstractItemView>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

namespace tavrel {

namespace {

// A blank for every tab in an editable multi-line box, whatever put it there (a paste, a
// drop, a window's own key): a tab would split the line of every file the value goes into.
void bezTabulatorow(QWidget* pole) {
    QTextDocument* d = nullptr;
    if (auto* p = qobject_cast<QPlainTextEdit*>(pole); p && !p->isReadOnly()) d = p->document();
    if (auto* t = qobject_cast<QTextEdit*>(pole); t && !t->isReadOnly()) d = t->document();
    if (!d || !d->toPlainText().contains(u'\t')) return;
    for (QTextCursor c = d->find(QStringLiteral("\t")); !c.isNull(); c = d->find(QStringLiteral("\t"), c))
        c.insertText(QStringLiteral(" "));
}

// The property of a multi-line box already watched for tabs.
constexpr char BezTabow[] = "tavrelBezTabulatorow";

}  // namespace

void TabPrzechodzi(QObject* o) {
    // A multi-line box passes Tab and Shift+Tab on as every field does, and never
    // keeps a tab in its text.
    if (PoleWieloliniowe(o) && !o->property(BezTabow).toBool()) {
        o->setProperty(BezTabow, true);
        auto* w = static_cast<QWidget*>(o);
        if (auto* p = qobject_cast<QPlainTextEdit*>(o)) {
            p->setTabChangesFocus(true);
            QObject::connect(p, &QPlainTextEdit::textChanged, p, [w] { bezTabulatorow(w); });
        } else if (auto* t = qobject_cast<QTextEdit*>(o)) {
            t->setTabChangesFocus(true);
            QObject::connect(t, &QTextEdit::textChanged, t, [w] { bezTabulatorow(w); });
        }
        bezTabulatorow(w);
    }
    // A list of rows passes Tab and Shift+Tab on as every field does (its cells are
    // moved between by the arrows): with rows in it, Tab would go round its cells and
    // never leave it. A cell's editor keeps its own Tab.
    if (auto* v = qobject_cast<QAbstractItemView*>(o)) v->setTabKeyNavigation(false);
}

}  // namespace tavrel
