/*
 * Turns a box into the words that name it by trying sources in a fixed order and stopping at the
 * first that answers. EtykietaPola picks a label by buddy, by object name, by layout and last by
 * geometry; PodpisWOknie builds text from that label and its column heading, or falls back to the
 * tooltip or the group's title. NaglowekSekcji uses the same label search twice: to find the box's
 * own caption and to rule out the captions of other boxes. Nothing is cached, so each call reads
 * the widgets as they stand.
 */
#include "platform/desktop/pola/podpis_pola.h"

#include "platform/desktop/geometria/najmniejsze_okno.h"
#include "platform/desktop/okna/widzety.h"

#include "platform/desktop/pola/oznaczenie_pola.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QLatin1String>
#include <QLayout>
#include <QWidget>

#include <algorithm>
#include <utility>

namespace tavrel {

namespace {

QString czysty(QString t) {
    // "&Gmina :" becomes "Gmina :", then "Gmina " once the colon is chopped; the closing trim
    // takes off the space that stood before the colon.
    t.remove(u'&');
    t = t.simplified();
    while (t.endsWith(u':')) t.chop(1);
    return t.trimmed();
}

bool zTekstem(const QLabel* l) {
    return l && !czysty(l->text()).isEmpty();
}

QLabel* poNazwie(const QWidget* pole) {
    // One prefix at most is taken off: "MaskEdBoxGodzOd" leaves "GodzOd" and looks for "LabGodzOd"
    // anywhere in the window.
    QString n = pole->objectName();
    for (const QLatin1String przedrostek :
         {QLatin1String("MaskEdBox"), QLatin1String("Text"), QLatin1String("Combo"), QLatin1String("MEB"), QLatin1String("Meb")})
        if (n.startsWith(przedrostek)) {
            n = n.mid(przedrostek.size());
            break;
        }
    // An unchanged name had none of the prefixes, and an empty rest means the name was a bare
    // prefix or not set; neither can point to a label.
    if (n.isEmpty() || n == pole->objectName()) return nullptr;
    QLabel* l = pole->window()->findChild<QLabel*>(QStringLiteral("Lab") + n);
    // A label with blank text is not accepted, so the caller goes on to the layout.
    return zTekstem(l) ? l : nullptr;
}

// The layout that holds the box directly (a nested one too).
QLayout* ukladPola(const QWidget* pole) { return pole->parentWidget() ? UkladZ(pole->parentWidget()->layout(), pole) : nullptr; }

// The label on the box's line of a grid or form, before it.
QLabel* wUkladzie(const QWidget* pole) {
    QLayout* l = ukladPola(pole);
    if (!l) return nullptr;
    const int i = l->indexOf(const_cast<QWidget*>(pole));
    int wSiatce = -1;
    if (QGridLayout* g = SiatkaPola(pole, l, &wSiatce)) {
        int w = 0, k = 0, rw = 0, rk = 0;
        g->getItemPosition(wSiatce, &w, &k, &rw, &rk);
        // Walks left from the box's column, passing over gaps, spacers and other boxes, so the
        // nearest label of the row wins. Finding none ends the layout search, and the caller turns
        // to geometry.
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
    // In other layouts the order of the items stands for position: the closest label added before
    // the box is taken.
    for (int j = i - 1; j >= 0; --j)
        if (auto* e = qobject_cast<QLabel*>(l->itemAt(j)->widget())) return e;
    return nullptr;
}

// The nearest label on its left on the same line, else the one right above it.
QLabel* podpisObok(const QWidget* pole) {
    const QWidget* rodzic = pole->parentWidget();
    if (!rodzic) return nullptr;
    QLabel* zLewej = nullptr;
    QLabel* nad = nullptr;
    const QRect p = pole->geometry();
    for (QLabel* l : rodzic->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly)) {
        // Asks about visibility within the parent, so the answer holds even before the window
        // itself is shown.
        if (!l->isVisibleTo(rodzic)) continue;
        const QRect r = l->geometry();
        // Sharing any part of the box's height counts as the same line; of several such labels the
        // one reaching furthest right is nearest.
        if (r.right() <= p.left() && r.bottom() >= p.top() && r.top() <= p.bottom()) {
            if (!zLewej || r.right() > zLewej->geometry().right()) zLewej = l;
        } else if (r.bottom() <= p.top() && p.top() - r.bottom() <= r.height() && r.right() >= p.left() && r.left() <= p.right()) {
            if (!nad || r.bottom() > nad->geometry().bottom()) nad = l;
        }
    }
    return zLewej ? zLewej : nad;
}

// The heading of the box's column in a table of boxes: the first item of its column in the
// grid, a label of that column alone above the box, when the box's line has its own label
// on its left.
QString naglowekKolumny(const QWidget* pole, const QLabel* etykieta) {
    int indeks = -1;
    QGridLayout* g = SiatkaPola(pole, ukladPola(pole), &indeks);
    if (!g || !etykieta) return {};
    int w = 0, k = 0, rw = 0, rk = 0;
    g->getItemPosition(indeks, &w, &k, &rw, &rk);
    const int e = g->indexOf(const_cast<QLabel*>(etykieta));
    // The label may have been found by buddy, name or geometry and so lie outside this grid, where
    // row and column mean nothing.
    if (e < 0) return {};
    int we = 0, ke = 0, rwe = 0, rke = 0;
    g->getItemPosition(e, &we, &ke, &rwe, &rke);
    if (we != w || ke >= k) return {};
    // The topmost widget of the column decides alone: if it is a box, a blank label or a label
    // spanning several columns, there is no heading, and lower rows are not tried.
    for (int wiersz = 0; wiersz < w; ++wiersz) {
        QLayoutItem* it = g->itemAtPosition(wiersz, k);
        if (!it || !it->widget()) continue;
        auto* n = qobject_cast<QLabel*>(it->widget());
        int wn = 0, kn = 0, rwn = 0, rkn = 0;
        g->getItemPosition(g->indexOf(it->widget()), &wn, &kn, &rwn, &rkn);
        return n && rkn == 1 && zTekstem(n) ? czysty(n->text()) : QString();
    }
    return {};
}

bool jestPolem(const QWidget* w) {
    return qobject_cast<const QLineEdit*>(w) || qobject_cast<const QPlainTextEdit*>(w) || qobject_cast<const QTextEdit*>(w) ||
           qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractSpinBox*>(w);
}

// A box without a label in a titled group: the group's title, with the box's line among the
// group's boxes without labels when there are several.
QString wGrupie(const QWidget* pole) {
    const auto* grupa = qobject_cast<const QGroupBox*>(pole->parentWidget());
    if (!grupa || czysty(grupa->title()).isEmpty() || !jestPolem(pole)) return {};
    QList<const QWidget*> pola;
    for (const QWidget* w : grupa->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (jestPolem(w) && !EtykietaPola(w)) pola << w;
    // In the order the group shows them: by their place in its layout, else line by line.
    const QLayout* l = grupa->layout();
    // The position in this list becomes the number shown to the clerk, so creation order must not
    // decide it; hidden boxes are counted too.
    std::stable_sort(pola.begin(), pola.end(), [&](const QWidget* a, const QWidget* b) {
        if (l && l->indexOf(const_cast<QWidget*>(a)) >= 0 && l->indexOf(const_cast<QWidget*>(b)) >= 0)
            return l->indexOf(const_cast<QWidget*>(a)) < l->indexOf(const_cast<QWidget*>(b));
        return std::pair(a->y(), a->x()) < std::pair(b->y(), b->x());
    });
    const QString tytul = czysty(grupa->title());
    if (pola.size() < 2) return tytul;
    // The list holds `pole` because the caller comes here only when EtykietaPola found nothing for
    // it; the fourth box gives "(linia 4)".
    return QStringLiteral("%1 (linia %2)").arg(tytul).arg(pola.indexOf(pole) + 1);
}

}  // namespace

QLabel* EtykietaPola(const QWidget* pole) {
    if (!pole) return nullptr;
    // (the first caption of the window, as findChildren lists them, whose buddy it is)
    QLabel* kumpel = nullptr;
    const bool jest = KazdyWidzet<QLabel>(pole->window(), [&kumpel, pole](QLabel* l) {
        if (l->buddy() != pole) return false;
        kumpel = l;
        return true;
    });
    // A buddy is final even when its text is blank, unlike a label found by name.
    if (jest) return kumpel;
    if (QLabel* l = poNazwie(pole)) return l;
    if (QLabel* l = wUkladzie(pole)) return l;
    return podpisObok(pole);
}

QString PodpisWOknie(const QWidget* pole) {
    if (!pole) return {};
    if (const auto* przycisk = qobject_cast<const QAbstractButton*>(pole); przycisk && przycisk->isCheckable())
        if (const QString t = czysty(przycisk->text()); !t.isEmpty()) return t;
    const QLabel* l = EtykietaPola(pole);
    if (zTekstem(l)) {
        const QString naglowek = naglowekKolumny(pole, l);
        return naglowek.isEmpty() ? czysty(l->text()) : QStringLiteral("%1 (%2)").arg(czysty(l->text()), naglowek);
    }
    // While a box is marked its tooltip holds the reason of the refusal, which must not be read as
    // its name.
    if (!PoleOznaczone(pole) && !pole->toolTip().isEmpty()) return czysty(pole->toolTip());
    // A label that exists but is blank leaves the caption empty; only a box with no label at all
    // takes the group's title.
    return l ? QString() : wGrupie(pole);
}

QString NaglowekSekcji(const QWidget* pole) {
    if (!pole) return {};
    const QWidget* ramka = pole->parentWidget();
    while (ramka && !qobject_cast<const QGroupBox*>(ramka) && !ramka->isWindow()) ramka = ramka->parentWidget();
    if (!ramka) return {};
    const auto miejsce = [ramka](const QWidget* w) { return QRect(w->mapTo(ramka, QPoint(0, 0)), w->size()); };
    const QLabel* podpis = EtykietaPola(pole);
    QRect obszar = miejsce(pole);
    // mapTo needs an ancestor, so a caption outside the frame is left out. With the caption joined
    // in, a label between it and the box cannot pass for a heading.
    if (podpis && ramka->isAncestorOf(podpis)) obszar |= miejsce(podpis);
    // The captions of the frame's boxes the clerk sees head no section.
    QList<const QLabel*> podpisy;
    // The box's own caption needs no place in this list: it lies inside `obszar` and fails the
    // test of standing above it.
    for (const QWidget* w : ramka->findChildren<QWidget*>())
        if (w != pole && jestPolem(w) && w->isVisibleTo(ramka))
            if (const QLabel* l = EtykietaPola(w)) podpisy << l;
    const QLabel* naglowek = nullptr;
    int odstep = 0;
    for (const QLabel* l : ramka->findChildren<QLabel*>()) {
        if (!l->isVisibleTo(ramka) || !zTekstem(l) || podpisy.contains(l)) continue;
        const QRect r = miejsce(l);
        if (r.bottom() > obszar.top() || r.right() < obszar.left() || r.left() > obszar.right()) continue;
        // The smallest gap wins: with the area's top at 100, a label ending at 80 beats one ending
        // at 40. On a tie the first found stays.
        if (!naglowek || obszar.top() - r.bottom() < odstep) {
            naglowek = l;
            odstep = obszar.top() - r.bottom();
        }
    }
    if (naglowek) return czysty(naglowek->text());
    if (const auto* g = qobject_cast<const QGroupBox*>(ramka)) return czysty(g->title());
    return {};
}

QString PodpisPola(const QWidget* pole) {
    if (!pole) return {};
    if (const QString p = PodpisWOknie(pole); !p.isEmpty()) return p;
    return pole->objectName();
}

QString KolumnaZNazwyPola(const QString& nazwaPola) {
    for (const QLatin1String p : {QLatin1String("Text"), QLatin1String("Combo")})
        if (nazwaPola.startsWith(p) && nazwaPola.size() > p.size()) return nazwaPola.mid(p.size());
    return {};
}

}  // namespace tavrel
