/*
 * Lays out columns by trying every way of sharing them, in order, among side-by-side places and
 * keeping the lowest arrangement that fits the width. One arrangement is worked out per width and
 * remembered, so the height promised by heightForWidth and the rectangles set by setGeometry come
 * from the same choice. Adding, taking or invalidating clears that memory. Hidden columns take no
 * part, and the indices in an arrangement count visible columns only. ZawijajKolumny puts such a
 * layout in the place of an existing row.
 */
#include "platform/desktop/geometria/kolumny_zawijane.h"

#include <QBoxLayout>
#include <QWidget>
#include <algorithm>
#include <functional>

namespace tavrel {

namespace {

// A column's height at `szerokosc`, as its captions wrap there.
int wysokoscKolumny(const QLayoutItem* k, int szerokosc) {
    // The least height is a floor even where the column reports a smaller one for this width.
    const int najmniej = k->minimumSize().height();
    if (k->hasHeightForWidth()) return std::max(najmniej, k->heightForWidth(szerokosc));
    return std::max(najmniej, k->sizeHint().height());
}

// Every way of laying `kolumn` columns in order into `miejsc` places, each holding at least one.
QList<QList<int>> podzialy(int kolumn, int miejsc) {
    QList<QList<int>> wynik;
    QList<int> biezacy;
    std::function<void(int, int)> dalej = [&](int zostalo, int miejscZostalo) {
        if (miejscZostalo == 1) {
            biezacy << zostalo;
            wynik << biezacy;
            biezacy.removeLast();
            return;
        }
        // The upper bound leaves at least one column for each place still to fill. For 3 columns
        // in 2 places the first takes 1 or 2, giving {1,2} and {2,1}. Over all place counts, n
        // columns have 2^(n-1) arrangements, so the work doubles with each column added.
        for (int ile = 1; ile <= zostalo - miejscZostalo + 1; ++ile) {
            biezacy << ile;
            dalej(zostalo - ile, miejscZostalo - 1);
            biezacy.removeLast();
        }
    };
    if (kolumn >= miejsc && miejsc > 0) dalej(kolumn, miejsc);
    return wynik;
}

}  // namespace

// The layout owns its items, so those still in it are deleted with it; the widgets they stand for
// are not.
KolumnyZawijane::~KolumnyZawijane() {
    while (!kolumny_.isEmpty()) delete kolumny_.takeFirst();
}

void KolumnyZawijane::addItem(QLayoutItem* item) {
    // A nested layout must be this one's child to take its spacing and pass its changes upwards.
    if (QLayout* l = item->layout(); l && !l->parent()) addChildLayout(l);
    kolumny_ << item;
    invalidate();
}

QLayoutItem* KolumnyZawijane::takeAt(int index) {
    if (index < 0 || index >= kolumny_.size()) return nullptr;
    QLayoutItem* k = kolumny_.takeAt(index);
    // The caller now owns the item; without a parent, a nested layout can be added to another
    // layout.
    if (QLayout* l = k->layout(); l && l->parent() == this) l->setParent(nullptr);
    invalidate();
    return k;
}

void KolumnyZawijane::invalidate() {
    // Remembered arrangements rest on the columns' size hints and visibility, so they must go
    // whenever either may have changed.
    pamiec_.clear();
    QLayout::invalidate();
}

int KolumnyZawijane::odstep() const { return std::max(0, spacing()); }

QList<QLayoutItem*> KolumnyZawijane::widoczne() const {
    QList<QLayoutItem*> w;
    for (QLayoutItem* k : kolumny_)
        if (!k->isEmpty()) w << k;
    return w;
}

// The counts in `miejsca` must add up to the number of visible columns, since they index that list
// directly.
KolumnyZawijane::Uklad KolumnyZawijane::rozloz(const QList<int>& miejsca, int szerokosc) const {
    Uklad u;
    u.miejsca = miejsca;
    const QMargins m = contentsMargins();
    const int n = int(miejsca.size());
    const int dostepne = szerokosc - m.left() - m.right() - (n - 1) * odstep();
    const QList<QLayoutItem*> widoczne = this->widoczne();
    // each place as wide as its widest column needs, and as it would like
    QList<int> najmniej, chce;
    int od = 0;
    for (int ile : miejsca) {
        int a = 0, b = 0;
        for (int i = od; i < od + ile; ++i) {
            a = std::max(a, widoczne[i]->minimumSize().width());
            b = std::max(b, widoczne[i]->sizeHint().width());
        }
        najmniej << a;
        chce << std::max(a, b);
        od += ile;
    }
    int sumaNajmniej = 0, sumaBrak = 0;
    for (int i = 0; i < n; ++i) {
        sumaNajmniej += najmniej[i];
        sumaBrak += chce[i] - najmniej[i];
    }
    // the room beyond the least first to the places that want more, as much as each wants
    // more, then the rest to all alike
    u.miesci = sumaNajmniej <= dostepne;
    // With 200 px for places needing 100 and 50 and wanting 160 and 90, the spare 50 is shared by
    // the wants of 60 and 40, giving 130 and 70. With 300 px both wants are met and the remaining
    // 50 is halved, giving 185 and 115.
    const int zapas = std::max(0, dostepne - sumaNajmniej);
    int rozdane = 0;
    for (int i = 0; i < n; ++i) {
        int w = najmniej[i];
        // When no place wants more, `sumaBrak` is zero and must not be divided by; the 64-bit
        // product keeps the multiplication from overflowing.
        if (zapas <= sumaBrak) w += sumaBrak ? int(qint64(zapas) * (chce[i] - najmniej[i]) / sumaBrak) : 0;
        else w = chce[i] + (zapas - sumaBrak) / n;
        u.szerokosci << w;
        rozdane += w - najmniej[i];
    }
    // Integer division drops pixels; the last place takes them, so the widths add up to the
    // available room when the least widths fit.
    if (n > 0) u.szerokosci.last() += zapas - rozdane;
    od = 0;
    for (int p = 0; p < n; ++p) {
        int h = 0;
        for (int i = od; i < od + miejsca[p]; ++i) h += wysokoscKolumny(widoczne[i], u.szerokosci[p]) + (i > od ? odstep() : 0);
        u.wysokosc = std::max(u.wysokosc, h);
        od += miejsca[p];
    }
    return u;
}

KolumnyZawijane::Uklad KolumnyZawijane::uklad(int szerokosc) const {
    if (const auto it = pamiec_.constFind(szerokosc); it != pamiec_.cend()) return *it;
    const int widocznych = int(widoczne().size());
    // Of the ways the width holds (the columns of a place at their least side by side), the
    // lowest; of equally low ones, the one with more places. One place always stands.
    Uklad najlepszy;
    bool jest = false;
    // Going from most places to fewest with a strict comparison lets the arrangement with more
    // places win a tie. Within one count, the first split tried wins.
    for (int n = widocznych; n >= 1; --n)
        for (const QList<int>& p : podzialy(widocznych, n)) {
            const Uklad u = rozloz(p, szerokosc);
            // A single place is accepted even when too narrow, so there is a result whenever a
            // column is visible; with none visible the result is empty and its height zero.
            if (n > 1 && !u.miesci) continue;
            if (!jest || u.wysokosc < najlepszy.wysokosc) najlepszy = u;
            jest = true;
        }
    pamiec_.insert(szerokosc, najlepszy);
    return najlepszy;
}

QList<int> KolumnyZawijane::miejsca(int szerokosc) const { return uklad(szerokosc).miejsca; }

int KolumnyZawijane::heightForWidth(int szerokosc) const {
    const QMargins m = contentsMargins();
    return uklad(szerokosc).wysokosc + m.top() + m.bottom();
}

QSize KolumnyZawijane::minimumSize() const {
    QSize s;
    // The width is that of the widest single column, since all may stack in one place. The height
    // stacking needs is told by heightForWidth instead.
    for (QLayoutItem* k : kolumny_)
        if (!k->isEmpty()) s = s.expandedTo(k->minimumSize());
    const QMargins m = contentsMargins();
    return s + QSize(m.left() + m.right(), m.top() + m.bottom());
}

// As wide as all the columns side by side would like.
QSize KolumnyZawijane::sizeHint() const {
    int w = 0, h = 0, n = 0;
    for (QLayoutItem* k : kolumny_) {
        if (k->isEmpty()) continue;
        w += k->sizeHint().width();
        h = std::max(h, k->sizeHint().height());
        ++n;
    }
    const QMargins m = contentsMargins();
    return {w + std::max(0, n - 1) * odstep() + m.left() + m.right(), h + m.top() + m.bottom()};
}

void KolumnyZawijane::setGeometry(const QRect& r) {
    QLayout::setGeometry(r);
    // Asked with the full width, margins included, as heightForWidth is; `rozloz` takes the
    // margins off itself.
    const Uklad u = uklad(r.width());
    const QRect wnetrze = r.marginsRemoved(contentsMargins());
    const QList<QLayoutItem*> widoczne = this->widoczne();
    int x = wnetrze.x(), od = 0;
    for (int p = 0; p < u.miejsca.size(); ++p) {
        const int w = u.szerokosci[p];
        int y = wnetrze.y();
        for (int i = od; i < od + u.miejsca[p]; ++i) {
            // as high as it needs at its width (a grid stretched lower would part its rows)
            const int h = wysokoscKolumny(widoczne[i], w);
            widoczne[i]->setGeometry(QRect(x, y, w, h));
            y += h + odstep();
        }
        x += w + odstep();
        od += u.miejsca[p];
    }
}

KolumnyZawijane* ZawijajKolumny(QBoxLayout* rzad) {
    auto* rodzic = qobject_cast<QBoxLayout*>(rzad ? rzad->parent() : nullptr);
    const int gdzie = rodzic ? rodzic->indexOf(rzad) : -1;
    if (gdzie < 0) return nullptr;
    // The stretch must be read before the row leaves its parent, and is given to the layout that
    // replaces it.
    const int rozciaganie = rodzic->stretch(gdzie);
    auto* kolumny = new KolumnyZawijane;
    kolumny->setContentsMargins(rzad->contentsMargins());
    kolumny->setSpacing(rzad->spacing());
    while (QLayoutItem* k = rzad->takeAt(0)) kolumny->addItem(k);
    // The row is emptied first, so deleting it leaves its columns alive. The caller's `rzad`
    // pointer is invalid from here on.
    delete rodzic->takeAt(gdzie);
    rodzic->insertLayout(gdzie, kolumny, rozciaganie);
    return kolumny;
}

void PrzyjetyElement(QLayout* uklad, QLayoutItem* element) {
    if (QLayout* l = element ? element->layout() : nullptr; l && uklad && !l->parent()) l->setParent(uklad);
}

}  // namespace tavrel
