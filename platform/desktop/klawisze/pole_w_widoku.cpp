#include "platform/desktop/klawisze/pole_w_widoku.h"

#include "platform/desktop/pola/podpis_pola.h"

#include <QLabel>
#include <QScrollArea>

#include <algorithm>

namespace tavrel {

namespace {

// Whether no control the keyboard reaches lies under `pole` on the page `strona`: Tab takes
// the focus from it off the page.
bool ostatniNaStronie(const QWidget* pole, const QWidget* strona) {
    const int dol = pole->mapTo(strona, QPoint(0, pole->height())).y();
    for (const QWidget* k : strona->findChildren<QWidget*>()) {
        if (k == pole || pole->isAncestorOf(k) || k->isAncestorOf(pole) || !k->isVisibleTo(strona) || !k->isEnabled() ||
            !(k->focusPolicy() & Qt::TabFocus) || k->focusProxy())
            continue;
        if (k->mapTo(strona, QPoint(0, 0)).y() >= dol) return false;
    }
    return true;
}

}  // namespace

void PokazZPodpisem(QWidget* pole, bool tabem) {
    const QLabel* podpis = EtykietaPola(pole);
    for (QWidget* p = pole->parentWidget(); p; p = p->parentWidget()) {
        auto* s = qobject_cast<QScrollArea*>(p);
        if (!s || !s->widget() || !s->widget()->isAncestorOf(pole)) continue;
        QRect r(pole->mapTo(s->widget(), QPoint(0, 0)), pole->size());
        // a caption standing outside the scrolled page (above a list, in another frame) is
        // not scrolled to
        if (podpis && s->widget()->isAncestorOf(podpis) && podpis->isVisibleTo(s->widget()))
            r |= QRect(podpis->mapTo(s->widget(), QPoint(0, 0)), podpis->size());
        // Tab to the page's last stop: what the page holds under it (a note at its foot, which
        // no key reaches) with it, as far as the view holds both
        if (tabem && ostatniNaStronie(pole, s->widget())) r.setBottom(std::max(r.bottom(), s->widget()->height() - 1));
        // its far edge first, then its near one: what does not fit shows from its start
        s->ensureVisible(r.right(), r.bottom(), 4, 4);
        s->ensureVisible(r.left(), r.top(), 4, 4);
    }
}

}  // namespace tavrel
