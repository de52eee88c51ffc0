// Layouts whose items move from one layout into another, spaced as their new layout spaces
// them. A page's columns that re-flow with the width they are given: as many side by side as the
// width holds, the others under them, so that a page of several columns (a report's form)
// never needs more width than its widest column. The columns keep their order, read down
// one column and on to the next: with fewer places than columns, neighbours share a place,
// one under another.
#pragma once
#include <QLayout>
#include <QList>
#include <QMap>

class QBoxLayout;

namespace tavrel {

class KolumnyZawijane : public QLayout {
public:
    KolumnyZawijane() = default;
    ~KolumnyZawijane() override;

    void addItem(QLayoutItem* item) override;
    int count() const override { return int(kolumny_.size()); }
    QLayoutItem* itemAt(int index) const override { return kolumny_.value(index); }
    QLayoutItem* takeAt(int index) override;
    Qt::Orientations expandingDirections() const override { return Qt::Horizontal | Qt::Vertical; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int szerokosc) const override;
    QSize minimumSize() const override;
    QSize sizeHint() const override;
    void setGeometry(const QRect& r) override;
    void invalidate() override;

    // How the columns stand at `szerokosc` (the layout's own width, margins included): for
    // each place from the left, how many neighbouring columns it holds.
    QList<int> miejsca(int szerokosc) const;

private:
    struct Uklad {
        QList<int> miejsca;     // columns per place
        QList<int> szerokosci;  // each place's width
        int wysokosc = 0;       // the tallest place's height, margins left out
        bool miesci = true;     // the places at their least fit the width
    };
    Uklad uklad(int szerokosc) const;
    Uklad rozloz(const QList<int>& miejsca, int szerokosc) const;
    int odstep() const;
    QList<QLayoutItem*> widoczne() const;  // the columns not hidden

    QList<QLayoutItem*> kolumny_;
    mutable QMap<int, Uklad> pamiec_;  // by width, until the columns change
};

// The horizontal box of columns `rzad` replaced, where it stands in its own parent box
// layout, by a KolumnyZawijane holding the same columns in the same order (their widgets,
// and so the Tab order, untouched). The new layout; null when `rzad` lies in no box layout.
KolumnyZawijane* ZawijajKolumny(QBoxLayout* rzad);

// An item moved from one layout into another (a row wrapped, a frame's rows folded): a
// nested layout taken out of its layout is left with no parent, and a layout with no parent
// spaces its items by the style alone, which here is nothing: its buttons would touch. The
// item just added to `uklad`: a nested layout without a parent made its child again, so that
// it spaces its items as `uklad` does (as KolumnyZawijane does with the columns it takes).
void PrzyjetyElement(QLayout* uklad, QLayoutItem* element);

}  // namespace tavrel
