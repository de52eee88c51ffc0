#include "programmes/common/stopka_ramki.h"

#include <QAbstractButton>
#include <QBoxLayout>
#include <QGridLayout>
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
    if (przyciski.isEmpty()) return;
    ramka->setProperty("tavrel_stopka", true);
    // the tab order as it stands: moving the buttons would put them at the end of it
    QList<QWidget*> porzadek;
    for (QWidget* w = ramka->nextInFocusChain(); w && w != ramka; w = w->nextInFocusChain())
        if (ramka->isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus)) porzadek << w;
    QList<bool> ukryte;
    for (QAbstractButton* b : przyciski) ukryte << b->isHidden();
    QLayout* linia = tresc ? ukladZ(tresc, przyciski.first()) : nullptr;
    bool jednaLinia = linia && linia != tresc && samePrzyciski(linia);
    for (QAbstractButton* b : przyciski) jednaLinia &= tresc && ukladZ(tresc, b) == linia;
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
            for (QWidget* c : strona->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
                if (!c->isWindow()) zasieg |= c->geometry();
            strona->setMinimumHeight(zasieg.bottom() + 7);
        }
    }
    for (qsizetype i = 0; i < przyciski.size(); ++i) przyciski[i]->setVisible(!ukryte[i]);
    for (qsizetype i = 1; i < porzadek.size(); ++i) QWidget::setTabOrder(porzadek[i - 1], porzadek[i]);
}

int WysokoscStopki(const QWidget* ramka) {
    if (!ramka->property("tavrel_stopka").toBool()) return 0;
    const QLayout* uklad = ramka->layout();
    // the row is the frame's layout's last item, under its scrolled page
    const QLayoutItem* rzad = uklad->itemAt(uklad->count() - 1);
    return rzad ? rzad->sizeHint().height() + std::max(0, uklad->spacing()) : 0;
}

}  // namespace tavrel::wspolne
