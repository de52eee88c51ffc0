#include "platform/kolejnosc_ramki.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QGroupBox>
#include <QRegularExpression>
#include <QScrollArea>
#include <QVariant>
#include <QWidget>

#include <algorithm>

namespace tavrel {

namespace {

constexpr char Wlasna[] = "tavrelKolejnoscWlasna";
constexpr char Kolumna[] = "tavrelKolumnaCzytania";

const QRegularExpression& konczace() {
    static const QRegularExpression r(QStringLiteral("^Com(Zapisz|Anuluj)"));
    return r;
}

bool ramkaLubGrupa(const QWidget* w) {
    return !w->isWindow() && (w->metaObject() == &QFrame::staticMetaObject || qobject_cast<const QGroupBox*>(w));
}

// The innermost frame or group around `w` holding finishing buttons of its own.
QWidget* ramkaZ(const QWidget* w) {
    for (QWidget* p = w->parentWidget(); p && !p->isWindow(); p = p->parentWidget())
        if (RamkaWpisu(p)) return p;
    return nullptr;
}

// The column of rows the control stands in: its own mark or its nearest ancestor's.
int kolumna(const QWidget* w, const QWidget* ramka) {
    for (const QWidget* p = w; p && p != ramka; p = p->parentWidget())
        if (const QVariant k = p->property(Kolumna); k.isValid()) return k.toInt();
    return 0;
}

struct Miejsce {
    QWidget* w;
    int kolumna;
    QRect r;  // in the frame's coordinates
};

// Top to bottom by their middles, a column of rows after the one before it; a control
// joins the row begun above when its middle lies within half the height of the lower of the
// two from the middle of the row's first; each row left to right.
QList<QWidget*> poRzedach(QList<Miejsce> pola) {
    std::stable_sort(pola.begin(), pola.end(), [](const Miejsce& a, const Miejsce& b) {
        if (a.kolumna != b.kolumna) return a.kolumna < b.kolumna;
        return a.r.center().y() < b.r.center().y();
    });
    QList<QWidget*> wynik;
    for (qsizetype i = 0; i < pola.size();) {
        const Miejsce& poczatek = pola[i];
        qsizetype j = i + 1;
        while (j < pola.size() && pola[j].kolumna == poczatek.kolumna &&
               std::abs(pola[j].r.center().y() - poczatek.r.center().y()) * 2 <=
                   std::min(pola[j].r.height(), poczatek.r.height()))
            ++j;
        std::stable_sort(pola.begin() + i, pola.begin() + j, [](const Miejsce& a, const Miejsce& b) { return a.r.x() < b.r.x(); });
        for (qsizetype k = i; k < j; ++k) wynik << pola[k].w;
        i = j;
    }
    return wynik;
}

}  // namespace

bool RamkaWpisu(const QWidget* w) {
    if (!w || !ramkaLubGrupa(w)) return false;
    for (const QAbstractButton* b : w->findChildren<QAbstractButton*>())
        if (konczace().match(b->objectName()).hasMatch()) return true;
    return false;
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
        const Miejsce m{w, kolumna(w, ramka), QRect(w->mapTo(ramka, QPoint(0, 0)), w->size())};
        if (qobject_cast<QAbstractButton*>(w) && konczace().match(w->objectName()).hasMatch() && ramkaZ(w) == ramka)
            przyciski << m;
        else
            pola << m;
    }
    QList<QWidget*> wynik = poRzedach(pola);
    wynik << poRzedach(przyciski);
    return wynik;
}

void UlozKolejnoscRamki(QWidget* ramka) {
    if (MaKolejnoscWlasna(ramka)) return;
    const QList<QWidget*> porzadek = PolaWKolejnosciCzytania(ramka);
    for (qsizetype i = 1; i < porzadek.size(); ++i) QWidget::setTabOrder(porzadek[i - 1], porzadek[i]);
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

void KolumnaCzytania(QWidget* w, int kolumna) {
    if (w) w->setProperty(Kolumna, kolumna);
}

}  // namespace tavrel
