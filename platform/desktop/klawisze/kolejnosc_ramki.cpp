#include "platform/desktop/klawisze/kolejnosc_ramki.h"
#include "platform/desktop/okna/widzety.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QBoxLayout>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QToolButton>
#include <QVariant>
#include <QWidget>

#include <QMap>
#include <QSet>

#include <algorithm>
#include <functional>
#include <tuple>

namespace tavrel {

namespace {

constexpr char Wlasna[] = "tavrelKolejnoscWlasna";
constexpr char Kolumna[] = "tavrelKolumnaCzytania";

bool ramkaLubGrupa(const QWidget* w) {
    return !w->isWindow() && (w->metaObject() == &QFrame::staticMetaObject || qobject_cast<const QGroupBox*>(w));
}

// The innermost frame or group around `w` holding finishing buttons of its own.
QWidget* ramkaZ(const QWidget* w) {
    for (QWidget* p = w->parentWidget(); p && !p->isWindow(); p = p->parentWidget())
        if (RamkaWpisu(p)) return p;
    return nullptr;
}


struct Miejsce {
    QWidget* w;
    int kolumna;
    QRect r;  // in the frame's coordinates
};

// Top to bottom by their middles, a column of rows after the one before it; a control
// joins the row begun above (JedenRzad) when it stands beside the row's first; each row left
// to right.
QList<QList<QWidget*>> rzedy(QList<Miejsce> pola) {
    std::stable_sort(pola.begin(), pola.end(), [](const Miejsce& a, const Miejsce& b) {
        if (a.kolumna != b.kolumna) return a.kolumna < b.kolumna;
        return a.r.center().y() < b.r.center().y();
    });
    QList<QList<QWidget*>> wynik;
    for (qsizetype i = 0; i < pola.size();) {
        const Miejsce& poczatek = pola[i];
        qsizetype j = i + 1;
        while (j < pola.size() && pola[j].kolumna == poczatek.kolumna && JedenRzad(pola[j].r, poczatek.r)) ++j;
        std::stable_sort(pola.begin() + i, pola.begin() + j, [](const Miejsce& a, const Miejsce& b) { return a.r.x() < b.r.x(); });
        QList<QWidget*> rzad;
        for (qsizetype k = i; k < j; ++k) rzad << pola[k].w;
        wynik << rzad;
        i = j;
    }
    return wynik;
}
QList<QWidget*> poRzedach(const QList<Miejsce>& pola) {
    QList<QWidget*> wynik;
    for (const QList<QWidget*>& r : rzedy(pola)) wynik << r;
    return wynik;
}

// Whether `w` stands in the layout item `it` (is its control, within it, or in its layout).
bool wElemencie(QLayoutItem* it, const QWidget* w) {
    if (QWidget* k = it->widget()) return k == w || k->isAncestorOf(w);
    if (QLayout* l = it->layout())
        for (int i = 0; i < l->count(); ++i)
            if (wElemencie(l->itemAt(i), w)) return true;
    return false;
}

// Where a field stands in a layout: the layout's key of the item holding it.
struct Pole {
    int blok, wiersz, kolumna;
    qsizetype przedtem;  // where it stood in the order given
};

// The fields of `wynik` standing in the layout `u`, keyed by `klucz` (item index → key; an
// item keyed as none leaves its fields where they are), gathered where the first of them
// stands and ordered by their keys, those of one item as they were.
void wedlugUkladu(QLayout* u, const std::function<bool(int, Pole&)>& klucz, QList<QWidget*>& wynik) {
    QList<qsizetype> miejsca;
    QList<Pole> pola;
    for (qsizetype k = 0; k < wynik.size(); ++k)
        for (int i = 0; i < u->count(); ++i) {
            if (!wElemencie(u->itemAt(i), wynik[k])) continue;
            Pole p{0, 0, 0, k};
            if (klucz(i, p)) {
                miejsca << k;
                pola << p;
            }
            break;
        }
    if (pola.size() < 2) return;
    std::stable_sort(pola.begin(), pola.end(),
                     [](const Pole& a, const Pole& b) { return std::tie(a.blok, a.wiersz, a.kolumna) < std::tie(b.blok, b.wiersz, b.kolumna); });
    QList<QWidget*> ulozone;
    for (const Pole& p : std::as_const(pola)) ulozone << wynik[p.przedtem];
    for (qsizetype k = 0; k < miejsca.size(); ++k) wynik[miejsca[k]] = nullptr;
    wynik.removeAll(nullptr);
    for (qsizetype k = 0; k < ulozone.size(); ++k) wynik.insert(miejsca.first() + k, ulozone[k]);
}

// A grid read cell by cell, row by row (top to bottom, each row left to right: two columns
// of caption–box pairs side by side too), each cell (a group box, a panel) wholly; the rows
// under column headings that name an address each (PodNaglowkamiKolumn) a heading's columns
// after the other's.
void wierszamiSiatki(QGridLayout* g, QList<QWidget*>& wynik) {
    const WierszePodNaglowkami pod = PodNaglowkamiKolumn(g);
    wedlugUkladu(
        g,
        [&](int i, Pole& p) {
            int rs, cs;
            g->getItemPosition(i, &p.wiersz, &p.kolumna, &rs, &cs);
            if (p.wiersz >= pod.od && p.wiersz <= pod.doWiersza)
                p = Pole{pod.od, pod.naglowek(p.kolumna, cs), p.wiersz * 1000 + p.kolumna, p.przedtem};
            else p.blok = p.wiersz;
            return true;
        },
        wynik);
}

// A row of panels or columns (a layout left to right) read a panel after the other, each
// wholly: a row of single fields reads so anyway.
void panelamiWRzedzie(QBoxLayout* b, QList<QWidget*>& wynik) {
    if (b->direction() != QBoxLayout::LeftToRight) return;
    wedlugUkladu(
        b,
        [](int i, Pole& p) {
            p.blok = i;
            return true;
        },
        wynik);
}

// How deep the layout stands below `ramka` (its parents: layouts and widgets).
int glebokosc(const QObject* o, const QWidget* ramka) {
    int n = 0;
    for (; o && o != ramka; o = o->parent()) ++n;
    return n;
}

}  // namespace

int WierszePodNaglowkami::naglowek(int kolumna, int kolumn) const {
    if (naglowki.isEmpty() || kolumna + kolumn - 1 < naglowki.first().first) return -1;
    for (qsizetype i = 0; i < naglowki.size(); ++i)
        if (kolumna >= naglowki[i].first && kolumna + kolumn - 1 <= naglowki[i].second) return int(i);
    return -2;
}

WierszePodNaglowkami PodNaglowkamiKolumn(const QGridLayout* g) {
    // each row's captions and everything else (boxes, switches, panels): their first column
    // and how many they take
    struct Miejsce {
        int kolumna, kolumn;
    };
    QMap<int, QList<Miejsce>> napisy, inne;
    for (int i = 0; i < g->count(); ++i) {
        QLayoutItem* it = g->itemAt(i);
        const QWidget* w = it->widget();
        if (it->spacerItem() || (w && w->isHidden())) continue;
        int r, c, rs, cs;
        g->getItemPosition(i, &r, &c, &rs, &cs);
        if (const auto* l = qobject_cast<const QLabel*>(w)) {
            if (!l->text().isEmpty()) napisy[r] << Miejsce{c, cs};
        } else inne[r] << Miejsce{c, cs};
    }
    for (auto n = napisy.cbegin(); n != napisy.cend(); ++n) {
        const int wiersz = n.key();
        // a row of two headings or more standing alone
        if (n.value().size() < 2 || inne.contains(wiersz)) continue;
        WierszePodNaglowkami pod;
        for (const Miejsce& m : n.value()) pod.naglowki << std::pair{m.kolumna, m.kolumna + m.kolumn - 1};
        std::sort(pod.naglowki.begin(), pod.naglowki.end());
        int nazwane = 0, ostatni = wiersz;
        for (int r = wiersz + 1; r < g->rowCount(); ++r) {
            const QList<Miejsce> pola = inne.value(r), podpisy = napisy.value(r);
            if (pola.isEmpty() && podpisy.isEmpty()) break;
            // every box under one heading wholly, every caption too or left of them all
            QSet<int> podNaglowkami;
            bool obce = false;
            for (const Miejsce& m : pola) {
                const int k = pod.naglowek(m.kolumna, m.kolumn);
                obce |= k < 0;
                podNaglowkami.insert(k);
            }
            for (const Miejsce& m : podpisy) obce |= pod.naglowek(m.kolumna, m.kolumn) == -2;
            if (obce) break;
            // a row named by its captions holds a box under every heading (a remark under the
            // first alone is a row of the frame's own)
            if (!pola.isEmpty() && !podpisy.isEmpty()) {
                if (podNaglowkami.size() != pod.naglowki.size()) break;
                ++nazwane;
            }
            ostatni = r;
        }
        if (nazwane >= 2) {
            pod.od = wiersz + 1;
            pod.doWiersza = ostatni;
            return pod;
        }
    }
    return {};
}

bool RamkaWpisu(const QWidget* w) {
    if (!w || !ramkaLubGrupa(w)) return false;
    return KazdyWidzet<QAbstractButton>(w, [](const QAbstractButton* b) { return PrzyciskKonczacy(b); });
}

bool PrzyciskKonczacy(const QObject* o) {
    const auto* b = qobject_cast<const QAbstractButton*>(o);
    if (!b) return false;
    static const QRegularExpression nazwa(QStringLiteral("^Com(Zapisz|Anuluj)"));
    if (nazwa.match(o->objectName()).hasMatch()) return true;
    const QString podpis = QString(b->text()).remove(u'&').trimmed();
    if (podpis != QLatin1String("Zapisz") && podpis != QLatin1String("Anuluj")) return false;
    for (const QWidget* p = b->parentWidget(); p; p = p->isWindow() ? nullptr : p->parentWidget())
        if (qobject_cast<const QDialogButtonBox*>(p)) return false;
    return true;
}

bool PrzyciskAnuluj(const QObject* o) {
    // Whatever its name (the vets' frame's is ComLaborRez), a frame's or an editor's button
    // captioned "Anuluj" drops what it holds; a standard dialog's answers that dialog only.
    if (!PrzyciskKonczacy(o)) return false;
    static const QRegularExpression nazwa(QStringLiteral("^ComAnuluj"));
    return nazwa.match(o->objectName()).hasMatch() ||
           QString(static_cast<const QAbstractButton*>(o)->text()).remove(u'&').trimmed() == QLatin1String("Anuluj");
}

bool RamkaSzukania(const QWidget* w) {
    if (!w || !ramkaLubGrupa(w)) return false;
    // (one button finishing a record other than by dropping it, and the rest need no look)
    bool szuka = false;
    const bool zapisuje = KazdyWidzet<QAbstractButton>(w, [&szuka](const QAbstractButton* b) {
        if (PrzyciskKonczacy(b) && !PrzyciskAnuluj(b)) return true;
        const QString podpis = QString(b->text()).remove(u'&').trimmed();
        szuka |= podpis == QStringLiteral("Znajdź") || podpis == QLatin1String("Szukaj");
        return false;
    });
    return szuka && !zapisuje;
}

QList<QWidget*> PolaWKolejnosciCzytania(const QWidget* ramka) {
    QList<Miejsce> pola, przyciski;
    for (QWidget* w : ramka->findChildren<QWidget*>()) {
        // a scrolled page's frame holds fields, and is none
        if (w->isWindow() || !(w->focusPolicy() & Qt::TabFocus) || qobject_cast<QScrollArea*>(w)) continue;
        bool wewnatrz = false;  // the box of a list, of a number box, a list's cell
        for (const QWidget* p = w->parentWidget(); p && p != ramka && !wewnatrz; p = p->parentWidget())
            wewnatrz = qobject_cast<const QComboBox*>(p) || qobject_cast<const QAbstractSpinBox*>(p) ||
                       qobject_cast<const QAbstractItemView*>(p) || p->isWindow();
        if (wewnatrz) continue;
        const Miejsce m{w, KolumnaCzytaniaPola(w, ramka), QRect(w->mapTo(ramka, QPoint(0, 0)), w->size())};
        if (PrzyciskKonczacy(w) && ramkaZ(w) == ramka)
            przyciski << m;
        else
            pola << m;
    }
    const QList<QWidget*> rzedami = poRzedach(pola);
    // the layouts' rows of panels and grids of caption–box pairs, the outer ones first; in a
    // frame whose columns of rows are marked, within each column alone (two panels side by
    // side in one column each read wholly, the columns still one after the other)
    QList<QLayout*> uklady;
    for (QLayout* u : ramka->findChildren<QLayout*>())
        if (u->parentWidget() && u->parentWidget()->window() == ramka->window() && (qobject_cast<QGridLayout*>(u) || qobject_cast<QBoxLayout*>(u)))
            uklady << u;
    std::stable_sort(uklady.begin(), uklady.end(),
                     [ramka](const QLayout* a, const QLayout* b) { return glebokosc(a, ramka) < glebokosc(b, ramka); });
    QList<QWidget*> wynik;
    for (qsizetype i = 0; i < rzedami.size();) {
        const int kolumna = KolumnaCzytaniaPola(rzedami[i], ramka);
        QList<QWidget*> kolumny;
        for (; i < rzedami.size() && KolumnaCzytaniaPola(rzedami[i], ramka) == kolumna; ++i) kolumny << rzedami[i];
        for (QLayout* u : std::as_const(uklady)) {
            if (auto* g = qobject_cast<QGridLayout*>(u)) wierszamiSiatki(g, kolumny);
            else panelamiWRzedzie(qobject_cast<QBoxLayout*>(u), kolumny);
        }
        wynik << kolumny;
    }
    wynik << poRzedach(przyciski);
    return wynik;
}

bool JedenRzad(const QRect& a, const QRect& b) {
    // their middles within half the lower one's height of each other, or the lower one
    // standing at the other's top with its middle within it (a hint list at the top of the
    // multi-line box it fills)
    const QRect& nizszy = a.height() <= b.height() ? a : b;
    const QRect& wyzszy = a.height() <= b.height() ? b : a;
    if (std::abs(a.center().y() - b.center().y()) * 2 <= nizszy.height()) return true;
    return std::abs(nizszy.top() - wyzszy.top()) * 2 < nizszy.height() && nizszy.center().y() <= wyzszy.bottom();
}

void UlozKolejnoscRamki(QWidget* ramka) {
    if (MaKolejnoscWlasna(ramka)) return;
    const QList<QWidget*> porzadek = PolaWKolejnosciCzytania(ramka);
    for (qsizetype i = 1; i < porzadek.size(); ++i) QWidget::setTabOrder(porzadek[i - 1], porzadek[i]);
}

void UlozRzedyPrzyciskow(QWidget* okno) {
    if (!okno || MaKolejnoscWlasna(okno)) return;
    // the controls Tab reaches of each panel outside the entry frames, by their places in the
    // window
    QHash<QWidget*, QList<Miejsce>> wPanelach;
    for (QWidget* w : okno->findChildren<QWidget*>()) {
        if (w->isWindow() || !w->isVisibleTo(okno) || !(w->focusPolicy() & Qt::TabFocus) || w->focusProxy() || ramkaZ(w) ||
            MaKolejnoscWlasna(w) || qobject_cast<QScrollArea*>(w))
            continue;
        bool wewnatrz = false;  // the box of a list, of a number box, a list's cell
        for (const QWidget* p = w->parentWidget(); p && p != okno && !wewnatrz; p = p->parentWidget())
            wewnatrz = qobject_cast<const QComboBox*>(p) || qobject_cast<const QAbstractSpinBox*>(p) || qobject_cast<const QAbstractItemView*>(p);
        if (!wewnatrz) wPanelach[w->parentWidget()] << Miejsce{w, 0, QRect(w->mapTo(okno, QPoint(0, 0)), w->size())};
    }
    const auto przycisk = [](const QWidget* w) { return qobject_cast<const QPushButton*>(w) || qobject_cast<const QToolButton*>(w); };
    for (const QList<Miejsce>& panel : std::as_const(wPanelach))
        for (const QList<QWidget*>& rzad : rzedy(panel))
            // each run of buttons side by side, with no box between them, one after another
            for (qsizetype i = 0; i < rzad.size();) {
                qsizetype j = i;
                while (j < rzad.size() && przycisk(rzad[j])) ++j;
                const QList<QWidget*> przyciski = rzad.mid(i, j - i);
                i = std::max(j, i + 1);
                bool poKolei = true;
                for (qsizetype k = 1; k < przyciski.size() && poKolei; ++k) poKolei = przyciski[k - 1]->nextInFocusChain() == przyciski[k];
                if (przyciski.size() < 2 || poKolei) continue;
                // (the row's left one where the first of the row stood in the order, the
                // others after it)
                QWidget* pierwszy = przyciski.first();
                for (QWidget* w = okno->nextInFocusChain(); w && w != okno; w = w->nextInFocusChain())
                    if (przyciski.contains(w)) {
                        pierwszy = w;
                        break;
                    }
                QWidget* przed = pierwszy->previousInFocusChain();
                if (przed && przed != okno && przed != przyciski.first()) QWidget::setTabOrder(przed, przyciski.first());
                for (qsizetype k = 1; k < przyciski.size(); ++k) QWidget::setTabOrder(przyciski[k - 1], przyciski[k]);
            }
}

void UlozKolejnoscWokol(QWidget* pole) {
    if (QWidget* r = pole ? ramkaZ(pole) : nullptr) UlozKolejnoscRamki(r);
}

void KolejnoscWlasna(QWidget* w) {
    if (w) w->setProperty(Wlasna, true);
}

bool MaKolejnoscWlasna(const QWidget* w) {
    for (const QWidget* p = w; p; p = p->isWindow() ? nullptr : p->parentWidget())
        if (p->property(Wlasna).toBool()) return true;
    return false;
}

bool MaKolumnyCzytania(const QWidget* ramka) {
    for (const QWidget* w : ramka->findChildren<QWidget*>())
        if (w->property(Kolumna).isValid()) return true;
    return false;
}

int KolumnaCzytaniaPola(const QWidget* w, const QWidget* ramka) {
    for (const QWidget* p = w; p && p != ramka; p = p->parentWidget())
        if (const QVariant k = p->property(Kolumna); k.isValid()) return k.toInt();
    return 0;
}

void KolumnaCzytania(QWidget* w, int kolumna) {
    if (w) w->setProperty(Kolumna, kolumna);
}

}  // namespace tavrel
