#include "core/siatka.h"

#include "core/globals.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QHeaderView>
#include <QRadioButton>
#include <QStyleOptionViewItem>
#include <QTableView>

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

void DopasujKolumny(QTableView* lista) {
    if (!lista || !lista->model()) return;
    lista->setTextElideMode(Qt::ElideRight);
    QHeaderView* naglowek = lista->horizontalHeader();
    naglowek->setStretchLastSection(true);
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
    const int najwyzej = std::max(240, lista->viewport()->width() / 2);
    for (int k = 0; k < naglowek->count(); ++k) {
        if (naglowek->isSectionHidden(k)) continue;
        int szerokosc = naglowek->sectionSizeHint(k);
        for (int w = 0; w < wiersze; ++w) {
            const QModelIndex i = model->index(w, k);
            szerokosc = std::max(szerokosc, lista->itemDelegateForIndex(i)->sizeHint(opcje, i).width() + siatka);
        }
        // A long value is cut at the bound, never the column's heading.
        naglowek->resizeSection(k, std::max(naglowek->sectionSizeHint(k), std::min(szerokosc, najwyzej)));
    }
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

bool SprCzyIstStale(const QString& tabela, const QString& kolumna, const QString& wartosc) {
    try {
        return g().BazaStale
            .first(QStringLiteral("SELECT 1 FROM %1 WHERE %2 = ?").arg(Database::q(tabela), Database::q(kolumna)), {wartosc})
            .has_value();
    } catch (const Blad&) {
        return false;
    }
}

}  // namespace tavrel
