#include "platform/desktop/geometria/proporcje.h"
#include "platform/desktop/geometria/najmniejsze_okno.h"

#include <QAbstractSpinBox>
#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHash>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextEdit>

#include <algorithm>

namespace tavrel {

namespace {

// The boxes a caption names.
bool nazwanyPodpisem(const QWidget* k) {
    return qobject_cast<const QLineEdit*>(k) || qobject_cast<const QComboBox*>(k) || qobject_cast<const QAbstractSpinBox*>(k) ||
           qobject_cast<const QPlainTextEdit*>(k) || qobject_cast<const QTextEdit*>(k);
}

// The nearest control of the caption's panel standing at its right on its line (its left edge
// beyond the caption's right one, less `zachodzi` px), shown in `w`.
const QWidget* kontrolkaObok(const QLabel* l, const QWidget* w, int zachodzi) {
    const QRect r = l->geometry();
    const QWidget* obok = nullptr;
    for (const QWidget* c : l->parentWidget()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (c == l || c->isWindow() || !c->isVisibleTo(w)) continue;
        const QRect g = c->geometry();
        if (g.left() <= r.right() - zachodzi || r.center().y() < g.top() || r.center().y() > g.bottom()) continue;
        if (!obok || g.left() < obok->x()) obok = c;
    }
    return obok;
}

}  // namespace

bool MalyPrzycisk(const QPushButton* b) {
    const QString t = QString(b->text()).remove(QLatin1Char('&'));
    return !t.trimmed().isEmpty() && std::none_of(t.cbegin(), t.cend(), [](QChar c) { return c.isLetterOrNumber(); });
}

QString NapisBezSkrotu(const QString& napis) {
    // (made once: the windows' guards measure captions by the thousand)
    static const QRegularExpression skrot(QStringLiteral("&(?!&)"));
    return QString(napis).remove(skrot);
}

int SzerokoscNapisuPrzycisku(const QPushButton* b) {
    QStyleOptionButton o;
    o.initFrom(b);
    const int ramka = 2 * b->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &o, b);
    const int margines = b->style()->pixelMetric(QStyle::PM_ButtonMargin, &o, b);
    const QString tekst = NapisBezSkrotu(b->text());
    return b->fontMetrics().horizontalAdvance(tekst) + margines + ramka;
}

int NajwezszyPrzycisk(const QPushButton* b) {
    if (MalyPrzycisk(b)) return SzerokoscNapisuPrzycisku(b);
    QStyleOptionButton o;
    o.initFrom(b);
    return SzerokoscNapisuPrzycisku(b) + b->style()->pixelMetric(QStyle::PM_ButtonMargin, &o, b);
}

void PrzyciskiZMarginesami(QWidget* w) {
    for (QPushButton* b : w->findChildren<QPushButton*>()) {
        QWidget* rodzic = b->parentWidget();
        if (b->isWindow() || b->text().isEmpty() || MalyPrzycisk(b) || b->objectName().startsWith(QLatin1String("qt_")) || !rodzic ||
            !UkladZ(rodzic->layout(), b))
            continue;
        const int trzeba = NajwezszyPrzycisk(b);
        if (b->sizeHint().width() >= trzeba || b->minimumWidth() >= trzeba) continue;
        if (b->maximumWidth() < trzeba) b->setMaximumWidth(trzeba);
        b->setMinimumWidth(trzeba);
    }
}

namespace {

// The push buttons a layout places one under another (a box's column, a grid's column in
// rows one after another, of one span) or one beside another (a box's row), as groups of two
// or more of one kind (small buttons, MalyPrzycisk, apart from the others).
QList<QList<QPushButton*>> przyciskiUkladu(QLayout* l, Qt::Orientation kierunek) {
    QList<QList<QPushButton*>> grupy;
    const auto przycisk = [](QLayoutItem* it) -> QPushButton* {
        auto* b = it ? qobject_cast<QPushButton*>(it->widget()) : nullptr;
        // (hidden ones too: the window shows them as its state asks)
        return b && !b->text().isEmpty() ? b : nullptr;
    };
    if (auto* box = qobject_cast<QBoxLayout*>(l)) {
        const bool pion = box->direction() == QBoxLayout::TopToBottom || box->direction() == QBoxLayout::BottomToTop;
        if ((kierunek == Qt::Vertical) == pion) {
            // (buttons one right after another: anything else between begins another group)
            QList<QPushButton*> g;
            for (int i = 0; i <= box->count(); ++i) {
                QLayoutItem* it = i < box->count() ? box->itemAt(i) : nullptr;
                if (QPushButton* b = przycisk(it); b && (g.isEmpty() || kierunek == Qt::Horizontal || MalyPrzycisk(g.last()) == MalyPrzycisk(b))) {
                    g << b;
                    continue;
                }
                // (a row is the box's whole row, whatever stands between its buttons)
                if (it && ((it->widget() && it->widget()->isHidden()) || kierunek == Qt::Horizontal)) continue;
                if (g.size() > 1) grupy << g;
                g.clear();
                if (QPushButton* b = przycisk(it)) g << b;
            }
        }
    } else if (auto* siatka = qobject_cast<QGridLayout*>(l); siatka && kierunek == Qt::Vertical) {
        // (buttons of one column and one span, in rows one after another)
        for (int k = 0; k < siatka->columnCount(); ++k) {
            QList<QPushButton*> g;
            int span = 0;
            for (int r = 0; r <= siatka->rowCount(); ++r) {
                QPushButton* b = r < siatka->rowCount() ? przycisk(siatka->itemAtPosition(r, k)) : nullptr;
                int wiersz = 0, kolumna = 0, wierszy = 0, kolumn = 0;
                if (b) siatka->getItemPosition(siatka->indexOf(b), &wiersz, &kolumna, &wierszy, &kolumn);
                if (b && kolumna == k && wiersz == r && (g.isEmpty() || (kolumn == span && MalyPrzycisk(g.last()) == MalyPrzycisk(b)))) {
                    g << b;
                    span = kolumn;
                    continue;
                }
                if (g.size() > 1) grupy << g;
                g.clear();
                if (b && kolumna == k && wiersz == r) {
                    g << b;
                    span = kolumn;
                }
            }
        }
    }
    for (int i = 0; l && i < l->count(); ++i)
        if (QLayout* w = l->itemAt(i)->layout()) grupy << przyciskiUkladu(w, kierunek);
    return grupy;
}

}  // namespace

void PrzyciskiWedlugNapisow(QWidget* w) {
    for (QPushButton* b : w->findChildren<QPushButton*>()) {
        QWidget* rodzic = b->parentWidget();
        if (b->isWindow() || b->text().isEmpty() || b->objectName().startsWith(QLatin1String("qt_")) || !rodzic ||
            b->maximumWidth() < QWIDGETSIZE_MAX)
            continue;
        QLayout* l = UkladZ(rodzic->layout(), b);
        QSizePolicy p = b->sizePolicy();
        if (!l) continue;
        // a button of a sign alone ("...", "="): no wider than its sign needs, however wide the
        // style would make a button with a caption
        if (MalyPrzycisk(b) && b->minimumWidth() == 0)
            b->setMaximumWidth(std::max(SzerokoscNapisuPrzycisku(b), b->sizeHint().height()));
        if (!(p.horizontalPolicy() & QSizePolicy::GrowFlag)) continue;
        p.setHorizontalPolicy(QSizePolicy::Maximum);
        b->setSizePolicy(p);
        if (auto* siatka = qobject_cast<QGridLayout*>(l)) {
            const int i = siatka->indexOf(b);
            QLayoutItem* it = i >= 0 ? siatka->itemAt(i) : nullptr;
            if (it && !(it->alignment() & Qt::AlignHorizontal_Mask))
                siatka->setAlignment(b, (it->alignment() & Qt::AlignVertical_Mask) | Qt::AlignLeft);
        }
    }
}

namespace {

// The button made `wys` px high, where it is lower (its largest height raised with it).
void podnies(QPushButton* b, int wys) {
    if (b->maximumHeight() >= wys && b->minimumHeight() >= wys) return;
    b->setMaximumHeight(std::max(b->maximumHeight(), wys));
    b->setMinimumHeight(wys);
}

}  // namespace

void PrzyciskiRowno(QWidget* w) {
    QList<QLayout*> uklady;
    if (w->layout()) uklady << w->layout();
    for (QWidget* k : w->findChildren<QWidget*>())
        if (k->layout() && !k->isWindow()) uklady << k->layout();
    for (QLayout* l : std::as_const(uklady)) {
        // stacked: of one width, the widest's (no wider than the column lets them be)
        for (const QList<QPushButton*>& g : przyciskiUkladu(l, Qt::Vertical)) {
            if (std::any_of(g.cbegin(), g.cend(), [](const QPushButton* b) { return b->maximumWidth() < QWIDGETSIZE_MAX && !MalyPrzycisk(b); }))
                continue;
            int szer = 0;
            for (const QPushButton* b : g)
                szer = std::max(szer, MalyPrzycisk(b) ? std::max(SzerokoscNapisuPrzycisku(b), b->sizeHint().height())
                                                      : std::max(b->sizeHint().width(), b->minimumWidth()));
            // each filling its column up to the widest's need (never raising the column's least
            // width): in a grid's cell from its left, not at the size its own caption asks
            for (QPushButton* b : g) {
                b->setMaximumWidth(szer);
                QSizePolicy p = b->sizePolicy();
                p.setHorizontalPolicy(QSizePolicy::Preferred);
                b->setSizePolicy(p);
                if (auto* siatka = qobject_cast<QGridLayout*>(UkladZ(l, b)))
                    siatka->setAlignment(b, siatka->itemAt(siatka->indexOf(b))->alignment() & Qt::AlignVertical_Mask);
            }
        }
        // in a row: of one height, the highest's
        for (const QList<QPushButton*>& g : przyciskiUkladu(l, Qt::Horizontal)) {
            int wys = 0;
            for (const QPushButton* b : g) wys = std::max({wys, b->sizeHint().height(), b->minimumHeight()});
            for (QPushButton* b : g) podnies(b, wys);
        }
    }
    // of the whole window: one height, its highest one-line button's, wherever a layout places
    // them (a row of the window's foot and a frame's column alike)
    QList<QPushButton*> okna;
    int wys = 0;
    for (QPushButton* b : w->findChildren<QPushButton*>()) {
        QWidget* rodzic = b->parentWidget();
        if (b->window() != w || b->text().isEmpty() || b->text().contains(QLatin1Char('\n')) || MalyPrzycisk(b) ||
            b->objectName().startsWith(QLatin1String("qt_")) || !rodzic || !UkladZ(rodzic->layout(), b))
            continue;
        okna << b;
        wys = std::max({wys, b->sizeHint().height(), b->minimumHeight()});
    }
    for (QPushButton* b : std::as_const(okna)) podnies(b, wys);
}

namespace {

// A caption with a word in it (not a separator such as "/").
bool napisZeSlowem(const QLayoutItem* it) {
    auto* l = it ? qobject_cast<const QLabel*>(it->widget()) : nullptr;
    if (!l || !l->pixmap().isNull()) return false;
    const QString t = l->text();
    return std::any_of(t.cbegin(), t.cend(), [](QChar c) { return c.isLetterOrNumber(); });
}

}  // namespace

void OdstepyWRzedach(QWidget* w) {
    QList<QBoxLayout*> rzedy;
    for (QBoxLayout* l : w->findChildren<QBoxLayout*>())
        if (l->direction() == QBoxLayout::LeftToRight || l->direction() == QBoxLayout::RightToLeft) rzedy << l;
    if (auto* l = qobject_cast<QBoxLayout*>(w->layout()); l && !rzedy.contains(l) && (l->direction() == QBoxLayout::LeftToRight || l->direction() == QBoxLayout::RightToLeft))
        rzedy << l;
    const int odstep = std::max(6, w->style()->pixelMetric(QStyle::PM_LayoutHorizontalSpacing));
    for (QBoxLayout* l : std::as_const(rzedy)) {
        if (l->spacing() >= 4) continue;
        // two buttons of the row, or two captions with words one right after the other
        bool stykaja = przyciskiUkladu(l, Qt::Horizontal).size() > 0;
        for (int i = 0; !stykaja && i + 1 < l->count(); ++i) stykaja = napisZeSlowem(l->itemAt(i)) && napisZeSlowem(l->itemAt(i + 1));
        if (stykaja) l->setSpacing(odstep);
    }
}

void UwagiDoKoncaWiersza(QWidget* w) {
    for (QWidget* k : w->findChildren<QWidget*>()) {
        QWidget* rodzic = k->parentWidget();
        if (!(qobject_cast<QPlainTextEdit*>(k) || qobject_cast<QTextEdit*>(k)) || k->isWindow() || !rodzic) continue;
        auto* siatka = qobject_cast<QGridLayout*>(UkladZ(rodzic->layout(), k));
        if (!siatka) continue;
        int wiersz = 0, kolumna = 0, wierszy = 0, kolumn = 0;
        siatka->getItemPosition(siatka->indexOf(k), &wiersz, &kolumna, &wierszy, &kolumn);
        const int koniec = siatka->columnCount();
        if (kolumna + kolumn >= koniec) continue;
        bool puste = true;
        for (int r = wiersz; r < wiersz + wierszy && puste; ++r)
            for (int c = kolumna + kolumn; c < koniec && puste; ++c) puste = !siatka->itemAtPosition(r, c);
        if (!puste) continue;
        const Qt::Alignment a = siatka->itemAt(siatka->indexOf(k))->alignment();
        siatka->removeWidget(k);
        siatka->addWidget(k, wiersz, kolumna, wierszy, koniec - kolumna, a);
    }
}

void PolaPrzyNapisach(QWidget* w) {
    for (QWidget* k : w->findChildren<QWidget*>()) {
        QWidget* rodzic = k->parentWidget();
        if (!nazwanyPodpisem(k) || k->isWindow() || !rodzic || k->maximumWidth() >= QWIDGETSIZE_MAX || qobject_cast<QComboBox*>(rodzic) ||
            RosnacyWWierszu(k))
            continue;
        QLayout* l = UkladZ(rodzic->layout(), k);
        const int i = l ? l->indexOf(k) : -1;
        QLayoutItem* it = i >= 0 ? l->itemAt(i) : nullptr;
        if (it && !(it->alignment() & Qt::AlignHorizontal_Mask)) l->setAlignment(k, (it->alignment() & Qt::AlignVertical_Mask) | Qt::AlignLeft);
    }
}

void NapisyPrzyPolach(QWidget* w) {
    // the room a caption may leave between its own edge and its box
    constexpr int Odstep = 12;
    // a text ending this much before its box stands apart from it
    constexpr int Daleko = 40;
    for (QLabel* l : w->findChildren<QLabel*>()) {
        QWidget* panel = l->parentWidget();
        const Qt::Alignment a = l->alignment();
        if (!panel || l->isWindow() || !l->pixmap().isNull() || l->text().trimmed().isEmpty() ||
            l->textFormat() == Qt::RichText || (a & Qt::AlignHorizontal_Mask & ~Qt::AlignLeft) || !l->isVisibleTo(w))
            continue;
        // (a heading in capitals names no box; a caption ending with a colon does, "Q:")
        if (l->text() == l->text().toUpper() && !l->text().trimmed().endsWith(u':')) continue;
        // in a grid, a box in the cell right after it: its caption, whatever widths the grid
        // gives the two later (a caption broken over lines too, its lines ending by the box)
        // (the cells left empty between them its own too)
        auto* siatka = qobject_cast<QGridLayout*>(UkladZ(panel->layout(), l));
        if (l->wordWrap() && !siatka) continue;
        if (siatka) {
            int wiersz = 0, kolumna = 0, wierszy = 0, kolumn = 0;
            siatka->getItemPosition(siatka->indexOf(l), &wiersz, &kolumna, &wierszy, &kolumn);
            int k = kolumna + kolumn;
            while (k < siatka->columnCount() && !siatka->itemAtPosition(wiersz, k)) ++k;
            QLayoutItem* nastepny = k < siatka->columnCount() ? siatka->itemAtPosition(wiersz, k) : nullptr;
            // (a box standing in a row of its own over its cells, with its picker: the row's first)
            QWidget* pole = nastepny ? nastepny->widget() : nullptr;
            if (QLayout* rzad = nastepny ? nastepny->layout() : nullptr; rzad && rzad->count() > 0 && rzad->itemAt(0)->widget() &&
                                                                       RosnacyWWierszu(rzad->itemAt(0)->widget()))
                pole = rzad->itemAt(0)->widget();
            if (pole && nazwanyPodpisem(pole)) {
                const Qt::Alignment prawo = (a & Qt::AlignVertical_Mask) | Qt::AlignRight;
                l->setAlignment(prawo);
                if (k > kolumna + kolumn && wierszy == 1) {
                    siatka->removeWidget(l);
                    siatka->addWidget(l, wiersz, kolumna, 1, k - kolumna);
                }
                continue;
            }
        }
        const QRect r = l->geometry();
        const int tekst = l->fontMetrics().horizontalAdvance(l->text()) + 2 * l->margin() + 2 * l->frameWidth() + l->indent();
        if (r.width() - tekst <= Daleko) continue;
        const QWidget* obok = kontrolkaObok(l, w, 0);
        const int przerwa = obok ? obok->x() - r.right() - 1 : 0;
        if (!obok || !nazwanyPodpisem(obok) || przerwa > Odstep) continue;
        l->setAlignment((a & Qt::AlignVertical_Mask) | Qt::AlignRight);
        // (its text as far from the box as a layout's spacing sets a caption from its box:
        // an edge touching the box would leave no gap at all)
        const int odstep = std::max(6, l->style()->pixelMetric(QStyle::PM_LayoutHorizontalSpacing));
        // (an indent moves a caption drawn at its top or foot down or up as well)
        if (przerwa < odstep && !(a & (Qt::AlignTop | Qt::AlignBottom))) l->setIndent(odstep - przerwa);
    }
}

void PodpisyKolumnyJednako(QWidget* w) {
    // a caption this near its box stands for it
    constexpr int Odstep = 12;
    struct Podpis {
        QLabel* l;
        int pole, przerwa;
    };
    QHash<QWidget*, QList<Podpis>> panele;
    for (QLabel* l : w->findChildren<QLabel*>()) {
        QWidget* panel = l->parentWidget();
        // (a caption broken over lines among them: its lines drawn as the others are)
        if (!panel || l->isWindow() || !l->pixmap().isNull() || l->text().trimmed().isEmpty() ||
            l->textFormat() == Qt::RichText || !l->isVisibleTo(w) || (l->alignment() & Qt::AlignHCenter))
            continue;
        const QRect r = l->geometry();
        const QWidget* obok = kontrolkaObok(l, w, 2);
        if (!obok || !nazwanyPodpisem(obok)) continue;
        // (a text in capitals, an abbreviation, stands for the box right beside it; a heading
        // in capitals has none there)
        if (l->text() == l->text().toUpper() && !l->text().trimmed().endsWith(u':') && obok->x() - r.right() - 1 > Odstep) continue;
        panele[panel] << Podpis{l, obok->x(), obok->x() - r.right() - 1};
    }
    const int odstep = std::max(6, w->style()->pixelMetric(QStyle::PM_LayoutHorizontalSpacing));
    for (const QList<Podpis>& podpisy : std::as_const(panele)) {
        // a column: the captions whose boxes begin at one place
        for (const Podpis& p : podpisy) {
            const auto wKolumnie = [&p](const Podpis& q) { return std::abs(q.pole - p.pole) <= 4; };
            const bool doPrawej = std::any_of(podpisy.cbegin(), podpisy.cend(), [&](const Podpis& q) {
                return wKolumnie(q) && q.l != p.l && (q.l->alignment() & Qt::AlignRight);
            });
            if (!doPrawej || (p.l->alignment() & Qt::AlignRight)) continue;
            const bool wUkladzie = UkladZ(p.l->parentWidget()->layout(), p.l);
            // (a caption its window places far from its box reaches to it, the room between
            // being free: nothing stands nearer its box on its line)
            if (p.przerwa > Odstep && wUkladzie) continue;
            const Qt::Alignment a = p.l->alignment();
            p.l->setAlignment((a & Qt::AlignVertical_Mask) | Qt::AlignRight);
            if (p.przerwa > Odstep) {
                QRect g = p.l->geometry();
                g.setRight(p.pole - 1 - odstep);
                p.l->setGeometry(g);
            } else if (p.przerwa < odstep && !(a & (Qt::AlignTop | Qt::AlignBottom))) {
                p.l->setIndent(odstep - p.przerwa);
            }
        }
    }
}

void NapisCaly(QWidget* k) {
    QWidget* panel = k->parentWidget();
    auto* l = qobject_cast<QLabel*>(k);
    const bool przelacznik = qobject_cast<QCheckBox*>(k) || qobject_cast<QRadioButton*>(k);
    auto* przycisk = qobject_cast<QPushButton*>(k);
    if (!panel || k->isWindow() || !(przelacznik || l || przycisk) || k->objectName().startsWith(QLatin1String("qt_")) ||
        UkladZ(panel->layout(), k))
        return;
    if (l && (l->wordWrap() || !l->pixmap().isNull() || l->text().trimmed().isEmpty() || (l->alignment() & (Qt::AlignRight | Qt::AlignHCenter))))
        return;
    if ((przelacznik || przycisk) && static_cast<QAbstractButton*>(k)->text().trimmed().isEmpty()) return;
    if (przycisk && MalyPrzycisk(przycisk)) return;
    const int trzeba = std::min(przycisk ? NajwezszyPrzycisk(przycisk) : k->sizeHint().width(), k->maximumWidth());
    if (k->width() >= trzeba) return;
    const QRect r(k->pos(), QSize(trzeba, k->height()));
    if (r.right() >= panel->width()) return;
    // (a button keeps a spacing off the next one: two buttons touching read as one)
    const QRect wolne = przycisk ? r.adjusted(0, 0, 6, 0) : r;
    for (const QWidget* c : panel->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (c != k && !c->isWindow() && !c->objectName().startsWith(QLatin1String("qt_")) && c->geometry().intersects(wolne) &&
            !c->geometry().intersects(k->geometry()))
            return;
    k->resize(r.size());
}

void NapisyCale(QWidget* w) {
    for (QWidget* k : w->findChildren<QWidget*>()) NapisCaly(k);
}

}  // namespace tavrel
