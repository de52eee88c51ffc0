#include "core/siatka.h"

#include "core/globals.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QResizeEvent>
#include <QLineEdit>
#include <QHeaderView>
#include <QRadioButton>
#include <QStyleOptionViewItem>
#include <QTableView>

#include <limits>

namespace tavrel {

namespace {
// The rows a column is fitted to at most (a month's lists hold far fewer).
constexpr int NajwiecejMierzonychWierszy = 2000;
}  // namespace

using sql::Database;

void ZaznaczWiersz(QAbstractItemView* lista) {
    if (!lista) return;
    QItemSelectionModel* zaznaczenie = lista->selectionModel();
    const QModelIndex biezacy = lista->currentIndex();
    if (!zaznaczenie || !biezacy.isValid()) return;
    const QModelIndexList zaznaczone = zaznaczenie->selectedRows();
    if (!zaznaczone.isEmpty())
        zaznaczenie->select(zaznaczone.first(), QItemSelectionModel::Deselect | QItemSelectionModel::Rows);
    zaznaczenie->select(biezacy, QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

namespace {

// Each column's width as its heading and its longest value need, kept on the list by the last
// fitting, so that the list's width shared out again as it changes needs no new measure.
constexpr char PotrzebneSzerokosci[] = "tavrelPotrzebneSzerokosci";
constexpr char NaglowkoweSzerokosci[] = "tavrelNaglowkoweSzerokosci";
// Set on a list whose columns are shared out again as its width changes (RozdzialKolumn).
constexpr char RozdzielaneKolumny[] = "tavrelRozdzielaneKolumny";
// The least width a value column is cut to while the list has no room for them all.
constexpr int NajwezszaCieta = 240;

// A column of remarks: the last to be given room.
bool kolumnaUwag(const QAbstractItemModel* m, int k) {
    return m->headerData(k, Qt::Horizontal, Qt::DisplayRole).toString().trimmed().startsWith(QLatin1String("Uwagi"), Qt::CaseInsensitive);
}

// The list's width shared among its columns: every column of names and values its longest
// value where they all fit, else each cut to one common bound (the longer ones alone, no
// lower than NajwezszaCieta nor its heading); the remarks columns what is left after them,
// the last column taking the rest of the width.
void rozdzielKolumny(QTableView* lista) {
    const QAbstractItemModel* model = lista->model();
    QHeaderView* naglowek = lista->horizontalHeader();
    const QList<int> potrzeba = lista->property(PotrzebneSzerokosci).value<QList<int>>();
    const QList<int> naglowki = lista->property(NaglowkoweSzerokosci).value<QList<int>>();
    if (!model || potrzeba.size() != naglowek->count() || naglowki.size() != potrzeba.size()) return;
    QList<int> wartosci, uwagi;
    for (int k = 0; k < naglowek->count(); ++k)
        if (!naglowek->isSectionHidden(k)) (kolumnaUwag(model, k) ? uwagi : wartosci) << k;
    int miejsce = lista->viewport()->width();
    for (int k : uwagi) miejsce -= naglowki[k];
    int suma = 0;
    for (int k : wartosci) suma += potrzeba[k];
    int granica = std::numeric_limits<int>::max();
    if (suma > miejsce) {
        // (the bound found by halving: the widest bound at which the columns cut to it fit)
        int od = 0, do_ = 0;
        for (int k : wartosci) do_ = std::max(do_, potrzeba[k]);
        while (od < do_) {
            const int g = (od + do_ + 1) / 2;
            int s = 0;
            for (int k : wartosci) s += std::max(naglowki[k], std::min(potrzeba[k], g));
            if (s <= miejsce) od = g;
            else do_ = g - 1;
        }
        granica = std::max(od, NajwezszaCieta);
    }
    QList<int> rozmiar(naglowek->count(), 0);
    int zajete = 0;
    for (int k : wartosci) {
        rozmiar[k] = std::max(naglowki[k], std::min(potrzeba[k], granica));
        zajete += rozmiar[k];
    }
    // the remarks: what the values leave, their longest where it fits
    const int zostalo = lista->viewport()->width() - zajete;
    for (int k : uwagi) rozmiar[k] = std::max(naglowki[k], std::min(potrzeba[k], zostalo / int(uwagi.size())));
    // the last column over the rest of the width: set here with the others, from this width
    // alone (a column the header stretched keeps its stretched width as the list narrows
    // again, the list given back its width not giving its columns back theirs)
    int ostatnia = -1, przed = 0;
    for (int v = 0; v < naglowek->count(); ++v) {
        const int k = naglowek->logicalIndex(v);
        if (naglowek->isSectionHidden(k)) continue;
        if (ostatnia >= 0) przed += rozmiar[ostatnia];
        ostatnia = k;
    }
    if (ostatnia >= 0) rozmiar[ostatnia] = std::max(rozmiar[ostatnia], lista->viewport()->width() - przed);
    for (int k : wartosci + uwagi) naglowek->resizeSection(k, rozmiar[k]);
}

// The list's columns shared out again each time its width changes.
class RozdzialKolumn : public QObject {
public:
    RozdzialKolumn(QTableView* lista) : QObject(lista), lista_(lista) { lista->viewport()->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Resize && static_cast<QResizeEvent*>(e)->oldSize().width() != lista_->viewport()->width())
            rozdzielKolumny(lista_);
        return false;
    }

private:
    QTableView* lista_;
};

}  // namespace

void DopasujKolumny(QTableView* lista) {
    if (!lista || !lista->model()) return;
    lista->setTextElideMode(Qt::ElideRight);
    QHeaderView* naglowek = lista->horizontalHeader();
    // (the last column's stretch is the sharing's own: rozdzielKolumny)
    naglowek->setStretchLastSection(false);
    // Every row counts, not only those the list shows now: a list made low by an open frame,
    // or scrolled, still fits the row just added or changed.
    const QAbstractItemModel* model = lista->model();
    const int wiersze = std::min(model->rowCount(), NajwiecejMierzonychWierszy);
    QStyleOptionViewItem opcje;
    opcje.initFrom(lista);
    opcje.font = lista->font();
    opcje.fontMetrics = lista->fontMetrics();
    opcje.state &= ~QStyle::State_HasFocus;
    const int siatka = lista->showGrid() ? 1 : 0;
    QList<int> potrzeba, naglowki;
    for (int k = 0; k < naglowek->count(); ++k) {
        int szerokosc = naglowek->sectionSizeHint(k);
        if (!naglowek->isSectionHidden(k))
            for (int w = 0; w < wiersze; ++w) {
                const QModelIndex i = model->index(w, k);
                szerokosc = std::max(szerokosc, lista->itemDelegateForIndex(i)->sizeHint(opcje, i).width() + siatka);
            }
        potrzeba << szerokosc;
        // A long value is cut, never the column's heading.
        naglowki << naglowek->sectionSizeHint(k);
    }
    lista->setProperty(PotrzebneSzerokosci, QVariant::fromValue(potrzeba));
    lista->setProperty(NaglowkoweSzerokosci, QVariant::fromValue(naglowki));
    if (!lista->property(RozdzielaneKolumny).toBool()) {
        lista->setProperty(RozdzielaneKolumny, true);
        new RozdzialKolumn(lista);
    }
    rozdzielKolumny(lista);
}

void WypelnijPodpowiedzi(QWidget* okno, const QString& tabelaPodpowiedzi) {
    try {
        auto* combo = okno ? okno->findChild<QComboBox*>(QStringLiteral("ComboUwagi")) : nullptr;
        if (!combo) return;
        combo->clear();
        const auto wiersze = g().BazaStale.select(
            QStringLiteral("SELECT PODPOWIEDZ FROM %1 ORDER BY PODPOWIEDZ").arg(Database::q(tabelaPodpowiedzi)));
        for (const sql::Row& r : wiersze) {
            const QVariant v = r.value(0);
            if (v.isNull()) return;  // a hint without text ends the list, as any error does
            combo->addItem(v.toString());
        }
    } catch (const Blad&) {
    }
}

}  // namespace tavrel
