/*
 * Finds the label that captions an input box and makes plain text of it. The search goes from the
 * firmest sign to the weakest: buddy link, object name, place in the layout, then geometry, and
 * the first label found ends it. When no label with text comes of it, the caption falls back to
 * the tooltip or the object name.
 */
#include "platform/podpis_pola.h"

#include "platform/oznaczenie_pola.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLatin1String>
#include <QLayout>
#include <QWidget>

#include <functional>

namespace tavrel {

namespace {

// Blanks are squeezed before the colon is cut, so that one at the end cannot hide it, and trimmed
// again after: "&Gmina : " becomes "Gmina :", then "Gmina ", then "Gmina".
QString czysty(QString t) {
    t.remove(u'&');
    t = t.simplified();
    while (t.endsWith(u':')) t.chop(1);
    return t.trimmed();
}

bool zTekstem(const QLabel* l) {
    return l && !czysty(l->text()).isEmpty();
}

QLabel* poNazwie(const QWidget* pole) {
    QString n = pole->objectName();
    for (const QLatin1String przedrostek :
         {QLatin1String("MaskEdBox"), QLatin1String("Text"), QLatin1String("Combo"), QLatin1String("MEB"), QLatin1String("Meb")})
        if (n.startsWith(przedrostek)) {
            n = n.mid(przedrostek.size());
            break;
        }
    // No prefix matched, or the name is nothing but a prefix ("Text"): there is no label name to
    // build.
    if (n.isEmpty() || n == pole->objectName()) return nullptr;
    QLabel* l = pole->window()->findChild<QLabel*>(QStringLiteral("Lab") + n);
    // A label without text is passed over, so the search goes on to the layout.
    return zTekstem(l) ? l : nullptr;
}

// The label on the box's line of a grid or form, before it.
QLabel* wUkladzie(const QWidget* pole) {
    const QWidget* rodzic = pole->parentWidget();
    if (!rodzic || !rodzic->layout()) return nullptr;
    // The layout that holds the box directly (a nested one too).
    std::function<QLayout*(QLayout*)> trzymajacy = [&](QLayout* l) -> QLayout* {
        // This layout is tried before its nested ones, which are searched depth first.
        if (l->indexOf(const_cast<QWidget*>(pole)) >= 0) return l;
        for (int i = 0; i < l->count(); ++i)
            if (QLayout* pod = l->itemAt(i)->layout())
                if (QLayout* t = trzymajacy(pod)) return t;
        return nullptr;
    };
    QLayout* l = trzymajacy(rodzic->layout());
    if (!l) return nullptr;
    const int i = l->indexOf(const_cast<QWidget*>(pole));
    if (auto* g = qobject_cast<QGridLayout*>(l)) {
        int w = 0, k = 0, rw = 0, rk = 0;
        g->getItemPosition(i, &w, &k, &rw, &rk);
        // Walks left along the box's first row. Empty cells and other widgets are skipped, so in
        // "label, box, box" both boxes get the same label.
        for (int kol = k - 1; kol >= 0; --kol)
            if (QLayoutItem* it = g->itemAtPosition(w, kol))
                if (auto* e = qobject_cast<QLabel*>(it->widget())) return e;
        return nullptr;
    }
    if (auto* f = qobject_cast<QFormLayout*>(l)) {
        int w = 0;
        QFormLayout::ItemRole r{};
        f->getItemPosition(i, &w, &r);
        if (QLayoutItem* it = f->itemAt(w, QFormLayout::LabelRole)) return qobject_cast<QLabel*>(it->widget());
        return nullptr;
    }
    // Goes back through the items in layout order, so in a vertical layout this finds a label
    // above the box.
    for (int j = i - 1; j >= 0; --j)
        if (auto* e = qobject_cast<QLabel*>(l->itemAt(j)->widget())) return e;
    return nullptr;
}

// The nearest label on its left on the same line, else the one right above it.
QLabel* obok(const QWidget* pole) {
    const QWidget* rodzic = pole->parentWidget();
    if (!rodzic) return nullptr;
    QLabel* zLewej = nullptr;
    QLabel* nad = nullptr;
    const QRect p = pole->geometry();
    for (QLabel* l : rodzic->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly)) {
        // Asks whether the label would show if its parent did, which works before the window is
        // opened.
        if (!l->isVisibleTo(rodzic)) continue;
        const QRect r = l->geometry();
        // Both rectangles are in the parent's coordinates. Sharing any height with the box is
        // enough to be on its line; among such labels the one reaching furthest right wins.
        if (r.right() <= p.left() && r.bottom() >= p.top() && r.top() <= p.bottom()) {
            if (!zLewej || r.right() > zLewej->geometry().right()) zLewej = l;
        } else if (r.bottom() <= p.top() && p.top() - r.bottom() <= r.height() && r.right() >= p.left() && r.left() <= p.right()) {
            // The gap may be at most the label's own height: a label 16 high ending at 90 serves a
            // box starting at 100, but not one starting at 110.
            if (!nad || r.bottom() > nad->geometry().bottom()) nad = l;
        }
    }
    return zLewej ? zLewej : nad;
}

}  // namespace

QLabel* EtykietaPola(const QWidget* pole) {
    if (!pole) return nullptr;
    // Searches the whole window, so a buddy label may sit in another container than the box.
    for (QLabel* l : pole->window()->findChildren<QLabel*>())
        if (l->buddy() == pole) return l;
    if (QLabel* l = poNazwie(pole)) return l;
    if (QLabel* l = wUkladzie(pole)) return l;
    return obok(pole);
}

QString PodpisPola(const QWidget* pole) {
    if (!pole) return {};
    // The layout and geometry searches can return a label with no text, hence the second test
    // here.
    if (const QLabel* l = EtykietaPola(pole); zTekstem(l)) return czysty(l->text());
    if (!PoleOznaczone(pole) && !pole->toolTip().isEmpty()) return czysty(pole->toolTip());
    return pole->objectName();
}

QString KolumnaZNazwyPola(const QString& nazwaPola) {
    for (const QLatin1String p : {QLatin1String("Text"), QLatin1String("Combo")})
        if (nazwaPola.startsWith(p) && nazwaPola.size() > p.size()) return nazwaPola.mid(p.size());
    return {};
}

}  // namespace tavrel
