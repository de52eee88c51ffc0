#include "platform/desktop/geometria/zwarta_strona.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QPoint>
#include <QVariant>
#include <QWidget>

#include <algorithm>
#include <limits>
#include <vector>

namespace tavrel {

namespace {

// A layout's spacing between rows and its margins above and below them as laid out, kept
// the first time its rows are drawn closer.
constexpr char OdstepUlozony[] = "tavrelOdstepUlozony";
constexpr char MarginesyUlozone[] = "tavrelMarginesyUlozone";
// The least gap left between rows, and above and below them.
constexpr int Najmniej = 2;

// Whether the layout lays out rows one under another (a grid, a column).
bool wPionie(const QLayout* l) {
    if (qobject_cast<const QGridLayout*>(l)) return true;
    auto* b = qobject_cast<const QBoxLayout*>(l);
    return b && (b->direction() == QBoxLayout::TopToBottom || b->direction() == QBoxLayout::BottomToTop);
}
int odstep(const QLayout* l) {
    if (auto* g = qobject_cast<const QGridLayout*>(l)) return g->verticalSpacing();
    return l->spacing();
}
void ustawOdstep(QLayout* l, int o) {
    if (odstep(l) == o) return;
    if (auto* g = qobject_cast<QGridLayout*>(l)) g->setVerticalSpacing(o);
    else l->setSpacing(o);
}

QList<QLayout*> uklady(QWidget* w) {
    QList<QLayout*> l = w->findChildren<QLayout*>();
    if (w->layout() && !l.contains(w->layout())) l.prepend(w->layout());
    return l;
}

int mniej(int byl, int o) { return byl <= Najmniej ? byl : std::max(Najmniej, byl - o); }

// Every layout of `w` drawn closer by `o` px a gap (0: as laid out).
void zastosuj(const QList<QLayout*>& l, int o) {
    // Each layout first given the spacing it takes now from the style or from the layout it
    // lies in, so that a row of buttons within a column drawn closer keeps its buttons apart.
    if (o > 0)
        for (QLayout* u : l) {
            if (u->property(MarginesyUlozone).isValid()) continue;
            const QMargins m = u->contentsMargins();
            u->setProperty(MarginesyUlozone, QPoint(m.top(), m.bottom()));
            if (wPionie(u)) u->setProperty(OdstepUlozony, odstep(u));
            if (auto* g = qobject_cast<QGridLayout*>(u)) {
                g->setHorizontalSpacing(g->horizontalSpacing());
                g->setVerticalSpacing(g->verticalSpacing());
            } else {
                u->setSpacing(u->spacing());
            }
        }
    for (QLayout* u : l) {
        if (!u->property(MarginesyUlozone).isValid()) continue;
        const QPoint m = u->property(MarginesyUlozone).toPoint();
        QMargins teraz = u->contentsMargins();
        if (teraz.top() != mniej(m.x(), o) || teraz.bottom() != mniej(m.y(), o)) {
            teraz.setTop(mniej(m.x(), o));
            teraz.setBottom(mniej(m.y(), o));
            u->setContentsMargins(teraz);
        }
        if (const QVariant s = u->property(OdstepUlozony); s.isValid()) ustawOdstep(u, mniej(s.toInt(), o));
    }
}

// The layouts' sizes worked out anew, inner ones first: a panel's layout changed leaves the
// size its parent's layout took from the panel stale until then.
void odswiez(QWidget* w, const QList<QLayout*>& l) {
    for (auto i = l.crbegin(); i != l.crend(); ++i) {
        (*i)->invalidate();
        if (QWidget* p = (*i)->parentWidget(); p && p != w && p->layout() == *i) p->updateGeometry();
    }
}

int wysokosc(QWidget* w, const QList<QLayout*>& l) {
    odswiez(w, l);
    return w->layout()->totalSizeHint().expandedTo(w->layout()->totalMinimumSize()).height();
}

}  // namespace

void RzedyJakUlozone(QWidget* w) {
    if (!w || !w->layout()) return;
    const QList<QLayout*> l = uklady(w);
    // (rows never drawn closer: nothing to give back, nothing laid out anew)
    if (std::none_of(l.begin(), l.end(), [](const QLayout* u) { return u->property(MarginesyUlozone).isValid(); })) return;
    zastosuj(l, 0);
    odswiez(w, l);
}

int BlizszeRzedy(QWidget* w, int brak) {
    if (!w || !w->layout()) return 0;
    const QList<QLayout*> l = uklady(w);
    zastosuj(l, 0);
    if (brak <= 0) {
        odswiez(w, l);
        return 0;
    }
    int najwiecej = 0;
    for (QLayout* u : l) {
        const QMargins m = u->contentsMargins();
        najwiecej = std::max({najwiecej, m.top() - Najmniej, m.bottom() - Najmniej, wPionie(u) ? odstep(u) - Najmniej : 0});
    }
    const int pelna = wysokosc(w, l);
    for (int o = 1; o <= najwiecej; ++o) {
        zastosuj(l, o);
        if (const int zyskane = pelna - wysokosc(w, l); zyskane >= brak) return zyskane;
    }
    zastosuj(l, 0);
    odswiez(w, l);
    return 0;
}

int PokazWiersze(QWidget* panel, const QList<QWidget*>& wiersze, bool widoczne) {
    if (!panel || panel->layout() || wiersze.isEmpty()) return 0;
    // (the height given up kept on the panel, and on each control moved up, under the rows'
    // first name: showing them again gives back what hiding them took, once)
    const QByteArray klucz = "tavrelWierszeUkryte_" + wiersze.first()->objectName().toUtf8();
    const int bylo = panel->property(klucz.constData()).toInt();
    for (QWidget* w : wiersze) w->setVisible(widoczne);
    if (widoczne == (bylo == 0)) return 0;
    const QList<QWidget*> kontrolki = panel->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    if (widoczne) {
        for (QWidget* c : kontrolki)
            if (c->property(klucz.constData()).toBool()) {
                c->move(c->x(), c->y() + bylo);
                c->setProperty(klucz.constData(), QVariant());
            }
        panel->resize(panel->width(), panel->height() + bylo);
        panel->setProperty(klucz.constData(), QVariant());
        return -bylo;
    }
    int gora = std::numeric_limits<int>::max(), dol = std::numeric_limits<int>::min();
    for (const QWidget* w : wiersze) {
        gora = std::min(gora, w->y());
        dol = std::max(dol, w->geometry().bottom());
    }
    // up to the next control below them
    QList<QWidget*> nizej;
    int nastepny = std::numeric_limits<int>::max();
    for (QWidget* c : kontrolki)
        if (!c->isWindow() && !wiersze.contains(c) && c->y() > dol) {
            nizej << c;
            nastepny = std::min(nastepny, c->y());
        }
    if (nizej.isEmpty()) return 0;
    const int pas = nastepny - gora;
    for (QWidget* c : std::as_const(nizej)) {
        c->move(c->x(), c->y() - pas);
        c->setProperty(klucz.constData(), true);
    }
    panel->resize(panel->width(), panel->height() - pas);
    panel->setProperty(klucz.constData(), pas);
    return pas;
}

int ZamknijPustePasy(QWidget* w, int odstep) {
    if (!w || w->layout()) return 0;
    std::vector<std::pair<int, int>> zajete;
    for (QWidget* c : w->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (!c->isWindow() && !c->isHidden()) zajete.emplace_back(c->y(), c->y() + c->height());
    if (zajete.empty()) return 0;
    // the heights the shown controls take, joined where they meet or overlap
    std::sort(zajete.begin(), zajete.end());
    std::vector<std::pair<int, int>> razem;
    for (const auto& z : zajete) {
        if (!razem.empty() && z.first <= razem.back().second) razem.back().second = std::max(razem.back().second, z.second);
        else razem.push_back(z);
    }
    // each band between them higher than the gap: what lies below moves up by its excess
    std::vector<std::pair<int, int>> przesuniecia;  // from this height on, by so much in all
    int wGore = 0;
    for (size_t i = 1; i < razem.size(); ++i) {
        if (const int pas = razem[i].first - razem[i - 1].second; pas > odstep) wGore += pas - odstep;
        przesuniecia.emplace_back(razem[i].first, wGore);
    }
    if (wGore == 0) return 0;
    const auto oIle = [&przesuniecia](int y) {
        int o = 0;
        for (const auto& [od, ile] : przesuniecia)
            if (y >= od) o = ile;
        return o;
    };
    // every control (a hidden one too, so that it stands among the others if shown)
    for (QWidget* c : w->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (!c->isWindow()) c->move(c->x(), c->y() - oIle(c->y()));
    w->resize(w->width(), w->height() - wGore);
    return wGore;
}

}  // namespace tavrel
