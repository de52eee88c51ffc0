/*
 * Shows the rows of one table in a read-only grid and keeps a current row in it. Opening stores
 * the database, table, filter and order; every later reading builds its query from those stored
 * values and goes through wczytaj, which fills the model, picks the row to stand on and emits one
 * signal for the whole reading. Rows are found again by their identity, not by their position,
 * since a reading may move them. Navigator buttons, deletions and lookups by identity set the
 * current row through ustawPozycje, which keeps it within the list.
 */
#include "dictionaries/lista.h"

#include "platform/errors.h"
#include "core/siatka.h"
#include "db/naglowki.h"
#include "platform/dateformat.h"
#include "platform/liczby.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QTableView>
#include <QPushButton>
#include <QToolButton>

namespace tavrel::slowniki {

using sql::Database;

// ---------------------------------------------------------------- model

ModelListy::ModelListy(QList<KolumnaListy> kolumny, QObject* parent)
    : QAbstractTableModel(parent), kolumny_(std::move(kolumny)) {}

// A flat table: a valid parent is a cell, and cells have no children, hence 0 here and in
// columnCount.
int ModelListy::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(wiersze_.size()); }
int ModelListy::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(kolumny_.size()); }

QVariant ModelListy::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::ToolTipRole)) return {};
    const sql::Row& r = wiersze_[index.row()];
    const QString& pole = kolumny_[index.column()].pole;
    // A field the row does not have gives no value at all, while a Null in an existing field gives
    // an empty text. Dates and doubles then get the program's own format; the rest is plain
    // toString.
    if (!r.has(pole)) return {};
    const QVariant v = r.value(pole);
    if (v.isNull()) return QString();
    if (v.typeId() == QMetaType::QDate) return dataTekst(v.toDate());
    if (v.typeId() == QMetaType::Double) return liczby().toString(v.toDouble());
    return v.toString();
}

QVariant ModelListy::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= kolumny_.size()) return {};
    const KolumnaListy& k = kolumny_[section];
    if (role == Qt::DisplayRole) return db::NaglowekKolumny(k.naglowek, k.pole);
    // Under this extra role the header gives the field name, so code that holds just the grid can
    // tell which field a column shows.
    if (role == db::RolaPola) return k.pole;
    return {};
}

// A reset makes the view drop its current row and selection, so whoever calls this must set the
// current row afterwards, as wczytaj does.
void ModelListy::ustaw(QList<sql::Row> wiersze) {
    beginResetModel();
    wiersze_ = std::move(wiersze);
    endResetModel();
}

void ModelListy::ustawWiersz(int i, const sql::Row& wiersz) {
    if (i < 0 || i >= wiersze_.size()) return;
    wiersze_[i] = wiersz;
    // Announces one changed line instead of a reset, so the current row, the selection and the
    // scrolling stay as they are.
    Q_EMIT dataChanged(index(i, 0), index(i, columnCount() - 1));
}

// ---------------------------------------------------------------- list

Lista::Lista(QTableView* siatka, QWidget* nawigator, const QString& podpis, QList<KolumnaListy> kolumny)
    : QObject(siatka), siatka_(siatka), nawigator_(nawigator), model_(new ModelListy(std::move(kolumny), this)) {
    // Must come before the connection to selectionModel() below: setModel gives the view a new
    // selection model, and a connection made to an earlier one would never fire.
    siatka_->setModel(model_);
    siatka_->setSelectionBehavior(QAbstractItemView::SelectRows);
    siatka_->setSelectionMode(QAbstractItemView::SingleSelection);
    siatka_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    siatka_->setAlternatingRowColors(true);
    siatka_->verticalHeader()->setDefaultSectionSize(20);
    siatka_->horizontalHeader()->setStretchLastSection(true);
    siatka_->setMouseTracking(true);
    siatka_->viewport()->setMouseTracking(true);
    // An item view gets its mouse events on the viewport, so the filter is set there as well as on
    // the grid itself.
    siatka_->viewport()->installEventFilter(this);
    siatka_->installEventFilter(this);

    connect(siatka_->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] {
        // While a reading is in progress the row changes are passing states; wczytaj reports the
        // final one itself.
        if (wczytywanie_) return;
        ZaznaczWiersz(siatka_);
        Q_EMIT zmianaWiersza();
    });
    connect(siatka_, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& i) {
        if (i.isValid()) Q_EMIT podwojneKlikniecie();
    });

    // Captions are keyed by the field name in lower case.
    QHash<QString, QString> podpisy;
    for (const KolumnaListy& k : model_->kolumny()) podpisy.insert(k.pole.toLower(), db::NaglowekKolumny(k.naglowek, k.pole));
    odczytane_.ustawPodpisy(podpisy);
    // A refusal of a correction of a row shown: its line shows what is stored.
    odczytane_.poOdczytaniuPonownym([this](int i, const sql::Row& r) {
        model_->ustawWiersz(i, r);
        DopasujKolumny(siatka_);
    });

    if (nawigator_) {
        auto* uklad = new QHBoxLayout(nawigator_);
        uklad->setContentsMargins(0, 0, 0, 0);
        uklad->setSpacing(0);
        // Widgets enter the layout in the order of the calls, so the caption added between them
        // stands in the middle.
        auto przycisk = [&](const QString& nazwa, const QString& napis, auto dzialanie) {
            auto* b = new QToolButton(nawigator_);
            b->setObjectName(nawigator_->objectName() + nazwa);
            b->setText(napis);
            b->setAutoRaise(false);
            connect(b, &QToolButton::clicked, this, dzialanie);
            uklad->addWidget(b);
        };
        przycisk(QStringLiteral("Pierwszy"), QStringLiteral("|<"), [this] { pierwszy(); });
        przycisk(QStringLiteral("Poprzedni"), QStringLiteral("<"), [this] { ustawPozycje(std::max(0, pozycja() - 1)); });
        podpis_ = new QLabel(podpis, nawigator_);
        podpis_->setObjectName(nawigator_->objectName() + QStringLiteral("Podpis"));
        podpis_->setAlignment(Qt::AlignCenter);
        podpis_->setFrameShape(QFrame::Panel);
        podpis_->setFrameShadow(QFrame::Sunken);
        uklad->addWidget(podpis_, 1);
        // On the last of 5 rows this gives min(4, 5) = 4 and stays there; in an empty list it
        // gives -1, which ustawPozycje ignores.
        przycisk(QStringLiteral("Nastepny"), QStringLiteral(">"), [this] { ustawPozycje(std::min(ile() - 1, pozycja() + 1)); });
        przycisk(QStringLiteral("Ostatni"), QStringLiteral(">|"), [this] { ostatni(); });
        // The caption read whole: the navigator placed at a width of its window's drawing
        // grows to hold the buttons and the caption.
        if (nawigator_->width() < uklad->minimumSize().width()) nawigator_->resize(uklad->minimumSize().width(), nawigator_->height());
        // Its buttons as high as the window's buttons beside it (drawn lower than they are).
        int wysokosc = 0;
        for (const QPushButton* b : nawigator_->window()->findChildren<QPushButton*>())
            if (!nawigator_->isAncestorOf(b)) wysokosc = std::max(wysokosc, b->height());
        // Grows up to twice its height: a navigator 20 high beside a button of 25 becomes 25, but
        // beside one of 41 it stays at 20.
        if (wysokosc > nawigator_->height() && wysokosc <= 2 * nawigator_->height()) {
            nawigator_->resize(nawigator_->width(), wysokosc);
            for (QToolButton* b : nawigator_->findChildren<QToolButton*>()) b->setMinimumHeight(wysokosc);
        }
    }
}

bool Lista::eventFilter(QObject* obiekt, QEvent* zdarzenie) {
    // The edit frame lies over the grid: any mouse event over the grid sends it to the
    // back, so that the frame, when shown, stays in front of it.
    switch (zdarzenie->type()) {
    case QEvent::MouseMove:
    case QEvent::MouseButtonPress:
    case QEvent::Enter:
        siatka_->lower();
        for (QWidget* w : obnizane_) w->lower();
        break;
    default:
        break;
    }
    // The event is passed on, so the grid still handles the click or move itself.
    return QObject::eventFilter(obiekt, zdarzenie);
}

void Lista::otworz(const sql::Database& baza, const QString& tabela, const Filtr& filtr, const QString& kolejnosc) {
    baza_ = baza;
    tabela_ = tabela;
    filtr_ = filtr;
    kolejnosc_ = kolejnosc;
    otwarta_ = true;
    wczytaj(std::nullopt);
}

void Lista::odswiez() { wczytaj(biezacyId()); }
void Lista::odswiezNaPierwszy() { wczytaj(std::nullopt); }

// A failed query does not leave at once: the list is first emptied, the flag lowered and the
// change signalled, and only then is the error thrown. The grid therefore never keeps rows of the
// previous record set after a failure.
void Lista::wczytaj(std::optional<qint64> zostanNa) {
    wczytywanie_ = true;
    QList<sql::Row> wiersze;
    std::optional<Blad> blad;
    try {
        const QString gdzie = filtr_.warunek.trimmed().isEmpty() ? QString() : QStringLiteral(" WHERE ") + filtr_.warunek;
        // The row identity closes the order, so rows with equal values come in the same sequence
        // at each reading. With the order "Nazwa" the clause is Nazwa followed by the identity;
        // with none, the identity alone.
        const QString porzadek =
            kolejnosc_.trimmed().isEmpty() ? baza_.id() : kolejnosc_ + QStringLiteral(", ") + baza_.id();
        wiersze = baza_.select(QStringLiteral("SELECT %1, * FROM %2%3 ORDER BY %4")
                                   .arg(baza_.idSelect(), Database::q(tabela_), gdzie, porzadek),
                               filtr_.parametry);
    } catch (const Blad& b) {
        blad = b;
    }
    // Gets the same rows in the same sequence as the model, so a row number means the same line in
    // both.
    odczytane_.wczytane(baza_, tabela_, wiersze);
    model_->ustaw(wiersze);
    DopasujKolumny(siatka_);
    // Starts from the first row, or -1 for an empty list; the loop replaces it only if the wanted
    // identity is found.
    int gdzieStanac = wiersze.isEmpty() ? -1 : 0;
    if (zostanNa)
        for (int i = 0; i < wiersze.size(); ++i)
            if (wiersze[i].value(sql::Wiersz).toLongLong() == *zostanNa) {
                gdzieStanac = i;
                break;
            }
    siatka_->selectionModel()->clearSelection();
    if (gdzieStanac >= 0) siatka_->setCurrentIndex(model_->index(gdzieStanac, 0));
    // Lowered before the signal, so a handler that moves the current row is reported normally.
    wczytywanie_ = false;
    ZaznaczWiersz(siatka_);
    Q_EMIT zmianaWiersza();
    if (blad) throw *blad;
}

int Lista::pozycja() const {
    const QModelIndex i = siatka_->currentIndex();
    return i.isValid() ? i.row() : -1;
}

void Lista::ustawPozycje(int wiersz) {
    // A negative row is ignored and one past the end is cut to the last: 9 in a list of 5 becomes
    // 4. The current column is kept.
    if (pusta() || wiersz < 0) return;
    wiersz = std::min(wiersz, ile() - 1);
    siatka_->setCurrentIndex(model_->index(wiersz, std::max(0, siatka_->currentIndex().column())));
    siatka_->scrollTo(model_->index(wiersz, 0));
}

// Searches just the rows loaded, so a record left out by the filter gives false and the current
// row does not move.
bool Lista::ustawNaId(qint64 id) {
    const auto& w = model_->wiersze();
    for (int i = 0; i < w.size(); ++i)
        if (w[i].value(sql::Wiersz).toLongLong() == id) {
            ustawPozycje(i);
            return true;
        }
    return false;
}

std::optional<qint64> Lista::biezacyId() const {
    const int p = pozycja();
    if (p < 0) return std::nullopt;
    return model_->wiersze()[p].value(sql::Wiersz).toLongLong();
}

// Returns a copy, which stays usable after the list is read again.
sql::Row Lista::wiersz() const {
    const int p = pozycja();
    if (p < 0) throw BladBrakRekordu();
    return model_->wiersze()[p];
}

sql::Row Lista::wiersz(int i) const { return model_->wiersze().at(i); }

QString Lista::tekst(const QString& pole) const { return wiersz().text(pole); }

// Identity and position are taken before the deletion, because the reading puts the list on its
// first row. Deleting row 1 of 5 ends on row 1, the former row 2; deleting row 4 gives min(4, 3) =
// 3. When nothing is left the result is -1 and no row is set.
void Lista::usunBiezacy() {
    const auto id = biezacyId();
    if (!id) throw BladBrakRekordu();
    const int p = pozycja();
    baza_.exec(QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(Database::q(tabela_), baza_.id()), {*id});
    wczytaj(std::nullopt);
    ustawPozycje(std::min(p, ile() - 1));
}

void Lista::usunBiezacyNaPierwszy() {
    if (const auto id = biezacyId())
        baza_.exec(QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(Database::q(tabela_), baza_.id()), {*id});
    // Runs even when there was no row to delete, so the list is read again in either case.
    odswiezNaPierwszy();
}

void Lista::ustawWlaczona(bool wlacz) {
    siatka_->setEnabled(wlacz);
    if (nawigator_) nawigator_->setEnabled(wlacz);
}

}  // namespace tavrel::slowniki
