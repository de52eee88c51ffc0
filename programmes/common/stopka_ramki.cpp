#include "programmes/common/stopka_ramki.h"

#include "platform/desktop/geometria/kolumny_zawijane.h"
#include "platform/desktop/klawisze/kolejnosc_ramki.h"

#include <QAbstractButton>
#include <QBoxLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLayoutItem>
#include <QSpacerItem>
#include <QRegularExpression>
#include <QScrollArea>
#include <QWidget>

#include <algorithm>

namespace tavrel::wspolne {

namespace {

// The layout among `l` and the layouts within it holding `w` as one of its own items.
QLayout* ukladZ(QLayout* l, QWidget* w) {
    if (l->indexOf(w) >= 0) return l;
    for (int i = 0; i < l->count(); ++i)
        if (QLayout* pod = l->itemAt(i)->layout())
            if (QLayout* z = ukladZ(pod, w)) return z;
    return nullptr;
}

// The layout among `l` and those within it holding `pod` as one of its items.
QLayout* rodzicUkladu(QLayout* l, QLayout* pod) {
    for (int i = 0; i < l->count(); ++i)
        if (QLayout* p = l->itemAt(i)->layout()) {
            if (p == pod) return l;
            if (QLayout* z = rodzicUkladu(p, pod)) return z;
        }
    return nullptr;
}

// The line holds only buttons and spacing.
bool samePrzyciski(QLayout* l) {
    for (int i = 0; i < l->count(); ++i) {
        QLayoutItem* it = l->itemAt(i);
        if (it->spacerItem()) continue;
        if (!it->widget() || !qobject_cast<QAbstractButton*>(it->widget())) return false;
    }
    return true;
}

// The frame's tab order as it stands: moving its buttons would put them at the end of it.
QList<QWidget*> porzadekRamki(QWidget* ramka) {
    QList<QWidget*> porzadek;
    for (QWidget* w = ramka->nextInFocusChain(); w && w != ramka; w = w->nextInFocusChain())
        if (ramka->isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus)) porzadek << w;
    return porzadek;
}

// The controls of the item (a control, or every one of a layout's) marked as standing in
// the frame's `kolumna`-th column of rows.
void naKolumnie(QLayoutItem* it, int kolumna) {
    if (QWidget* w = it->widget()) KolumnaCzytania(w, kolumna);
    if (QLayout* l = it->layout())
        for (int i = 0; i < l->count(); ++i) naKolumnie(l->itemAt(i), kolumna);
}

void przywrocPorzadek(const QList<QWidget*>& porzadek) {
    for (qsizetype i = 1; i < porzadek.size(); ++i) QWidget::setTabOrder(porzadek[i - 1], porzadek[i]);
}

}  // namespace

void PrzyciskiPodPrzewijaniem(QWidget* ramka) {
    auto* przewijanie = ramka->findChild<QScrollArea*>(QStringLiteral("PrzewijanieOkna"), Qt::FindDirectChildrenOnly);
    auto* uklad = qobject_cast<QBoxLayout*>(ramka->layout());
    if (!przewijanie || !uklad || !przewijanie->widget() || ramka->property("tavrel_stopka").toBool()) return;
    QWidget* strona = przewijanie->widget();
    QLayout* tresc = strona->layout();
    // the frame's own (not a panel's within it), laid out by the page's layout or placed at
    // their places on a page without one
    static const QRegularExpression konczace(QStringLiteral("^Com(Zapisz|Anuluj)"));
    QList<QAbstractButton*> przyciski;
    for (QAbstractButton* b : strona->findChildren<QAbstractButton*>(QString(), Qt::FindDirectChildrenOnly))
        if (konczace.match(b->objectName()).hasMatch() && (!tresc || ukladZ(tresc, b))) przyciski << b;
    // or a row of their own (a plain widget holding buttons and spacing alone) on the page or
    // in a column of it, not in a panel
    QWidget* rzad = nullptr;
    QLayout* rzadW = nullptr;
    if (przyciski.isEmpty() && tresc)
        for (QWidget* w : strona->findChildren<QWidget*>()) {
            QWidget* p = w->parentWidget();
            bool wPanelu = false;
            for (QWidget* a = p; a && a != strona; a = a->parentWidget()) wPanelu |= qobject_cast<QGroupBox*>(a) != nullptr;
            if (wPanelu || w->metaObject() != &QWidget::staticMetaObject || !w->layout() || !samePrzyciski(w->layout()) ||
                !p->layout() || !ukladZ(p->layout(), w))
                continue;
            for (QAbstractButton* b : w->findChildren<QAbstractButton*>(QString(), Qt::FindDirectChildrenOnly))
                if (konczace.match(b->objectName()).hasMatch()) {
                    rzad = w;
                    rzadW = ukladZ(p->layout(), w);
                }
        }
    if (rzad) {
        ramka->setProperty("tavrel_stopka", true);
        const QList<QWidget*> porzadek = porzadekRamki(ramka);
        const bool ukryty = rzad->isHidden();
        rzadW->removeWidget(rzad);
        uklad->addWidget(rzad);
        rzad->setVisible(!ukryty);
        przywrocPorzadek(porzadek);
        return;
    }
    if (przyciski.isEmpty()) return;
    ramka->setProperty("tavrel_stopka", true);
    const QList<QWidget*> porzadek = porzadekRamki(ramka);
    QLayout* linia = tresc ? ukladZ(tresc, przyciski.first()) : nullptr;
    bool jednaLinia = linia && linia != tresc && samePrzyciski(linia);
    for (QAbstractButton* b : przyciski) jednaLinia &= tresc && ukladZ(tresc, b) == linia;
    // The whole line moves: its switches beside the buttons (moved to the frame, which hides
    // them until the events run) shown again at once, so that the frame is laid out to the
    // row's whole width, not to the buttons' alone.
    if (jednaLinia) {
        przyciski.clear();
        for (int i = 0; i < linia->count(); ++i)
            if (auto* b = qobject_cast<QAbstractButton*>(linia->itemAt(i)->widget())) przyciski << b;
    }
    QList<bool> ukryte;
    for (QAbstractButton* b : przyciski) ukryte << b->isHidden();
    if (jednaLinia) {
        rodzicUkladu(tresc, linia)->removeItem(linia);
        uklad->addLayout(linia);
    } else {
        // in the order they stood, left to right
        std::sort(przyciski.begin(), przyciski.end(), [](QAbstractButton* a, QAbstractButton* b) { return a->x() < b->x(); });
        auto* nowa = new QHBoxLayout;
        nowa->addStretch();
        for (QAbstractButton* b : przyciski) {
            if (tresc) ukladZ(tresc, b)->removeWidget(b);
            b->setMinimumSize(b->minimumSize().expandedTo(tresc ? QSize() : b->size()));
            nowa->addWidget(b);
        }
        uklad->addLayout(nowa);
        // a page without a layout as low as what is left on it
        if (!tresc) {
            QRect zasieg;
            // (a hidden control takes no room)
            for (QWidget* c : strona->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
                if (!c->isWindow() && !c->isHidden()) zasieg |= c->geometry();
            strona->setMinimumHeight(zasieg.bottom() + 7);
        }
    }
    for (qsizetype i = 0; i < przyciski.size(); ++i) przyciski[i]->setVisible(!ukryte[i]);
    przywrocPorzadek(porzadek);
}

bool RzedyObok(QWidget* ramka, int szerokosc) {
    auto* siatka = ramka->layout() ? ramka->layout()->findChild<QGridLayout*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
    if (auto* g = qobject_cast<QGridLayout*>(ramka->layout())) siatka = g;
    if (!siatka || ramka->property("tavrel_obok").toBool()) return false;
    const int wiersze = siatka->rowCount(), kolumny = siatka->columnCount();
    if (wiersze < 6) return false;
    struct Miejsce {
        QLayoutItem* it;
        int r, c, rs, cs;
    };
    QList<Miejsce> miejsca;
    for (int i = 0; i < siatka->count(); ++i) {
        Miejsce m{siatka->itemAt(i), 0, 0, 1, 1};
        siatka->getItemPosition(i, &m.r, &m.c, &m.rs, &m.cs);
        miejsca << m;
    }
    // the split in the middle, at a row no item crosses
    int podzial = (wiersze + 1) / 2;
    const auto przecina = [&](int r) {
        return std::any_of(miejsca.begin(), miejsca.end(), [r](const Miejsce& m) { return m.r < r && m.r + m.rs > r; });
    };
    while (podzial < wiersze && przecina(podzial)) ++podzial;
    if (podzial >= wiersze) return false;
    // folded, the frame as wide as two of its columns of rows side by side
    const int teraz = ramka->minimumSizeHint().width();
    if (2 * teraz > szerokosc) return false;
    ramka->setProperty("tavrel_obok", true);
    // the lower rows in a grid of their own beside the upper ones, so that the rows of one
    // column keep their own heights; what the taller column needs more goes under the rows
    // of the other
    auto* obok = new QGridLayout;
    obok->setContentsMargins(12, 0, 0, 0);
    for (const Miejsce& m : miejsca)
        if (m.r >= podzial) {
            siatka->removeItem(m.it);
            obok->addItem(m.it, m.r - podzial, m.c, m.rs, m.cs);
            PrzyjetyElement(obok, m.it);
            naKolumnie(m.it, 1);
        }
    obok->setRowStretch(wiersze - podzial, 1);
    siatka->setRowStretch(podzial, 1);
    siatka->addItem(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding), podzial, 0);
    siatka->addLayout(obok, 0, kolumny, podzial + 1, 1);
    ramka->layout()->activate();
    // read down the first column, then down the second
    UlozKolejnoscRamki(ramka);
    return true;
}

int WysokoscStopki(const QWidget* ramka) {
    if (!ramka->property("tavrel_stopka").toBool()) return 0;
    const QLayout* uklad = ramka->layout();
    // the row is the frame's layout's last item, under its scrolled page
    const QLayoutItem* rzad = uklad->itemAt(uklad->count() - 1);
    return rzad ? rzad->sizeHint().height() + std::max(0, uklad->spacing()) : 0;
}

}  // namespace tavrel::wspolne
