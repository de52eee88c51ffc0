/*
 * Keeps a table's rows in memory and mirrors them in an item model, where model row i stands for
 * `wiersze_[i]`. Binding reads the rows, fills the model and then sets the position; refreshing
 * repeats this with the remembered query. The position can change from the code (ustawPozycje) or
 * from the grid (zGrida), and both announce it with wierszZmieniony. The flag `ustawianie_` marks
 * changes made by the code, so that the grid's echo of them is ignored.
 */
#include "programmes/common/zrodlo_danych.h"

#include "core/siatka.h"
#include "core/wiek.h"
#include "db/maszyneria.h"
#include "db/naglowki.h"
#include "platform/dateformat.h"
#include "platform/liczby.h"
#include "platform/kwoty.h"
#include "platform/sql/gdy_serwer_odpowie.h"
#include "platform/sql/niepewny_zapis.h"

#include <QHash>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QStandardItemModel>
#include <QTableView>

namespace tavrel::wspolne {

QString TekstWartosci(const QVariant& v, sql::Typ typ) {
    if (v.isNull() || !v.isValid()) return {};
    if (typ == sql::Typ::Date) return dataTekstWartosci(v);
    if (typ == sql::Typ::Single || typ == sql::Typ::Double) return liczby().toString(v.toDouble());
    return v.toString();
}

namespace {

// A grid's text of a value: an amount of money (a number in a field that holds one) with
// two decimals, anything else as TekstWartosci writes it.
QString tekstWSiatce(const QVariant& v, sql::Typ typ, const QString& pole) {
    const bool liczba = typ == sql::Typ::Single || typ == sql::Typ::Double || typ == sql::Typ::Currency;
    // Currency alone is not enough for two decimals: the field's name must also be known as an
    // amount, otherwise the value takes the general path.
    if (liczba && !v.isNull() && v.isValid() && db::JestPolemKwoty(pole)) return kwotaTekst(v.toDouble());
    return TekstWartosci(v, typ);
}

}  // namespace

ZrodloDanych::ZrodloDanych(const QString& nazwa, QList<Kolumna> kolumny, QObject* rodzic)
    : QObject(rodzic), kolumny_(std::move(kolumny)), model_(new QStandardItemModel(this)) {
    setObjectName(nazwa);
    model_->setColumnCount(int(kolumny_.size()));
    for (int i = 0; i < kolumny_.size(); ++i) {
        model_->setHeaderData(i, Qt::Horizontal, db::NaglowekKolumny(kolumny_[i].podpis, kolumny_[i].pole));
        // The field's name is kept under its own role, so a column can be recognised whatever its
        // caption says.
        model_->setHeaderData(i, Qt::Horizontal, kolumny_[i].pole, db::RolaPola);
    }
    QHash<QString, QString> podpisy;
    for (int i = 0; i < kolumny_.size(); ++i)
        podpisy.insert(kolumny_[i].pole.toLower(), model_->headerData(i, Qt::Horizontal).toString());
    odczytane_.ustawPodpisy(podpisy);
    // (the age's text is read in the age's box, with it)
    odczytane_.ustawRazem({{KolumnaTekstuWieku.toLower(), QStringLiteral("wiek")}});
    // A refusal of a correction of a row shown: its line shows what is stored.
    odczytane_.poOdczytaniuPonownym([this](int i, const sql::Row& r) {
        // The index comes from outside this class, so it is checked against the rows held now.
        if (i < 0 || i >= wiersze_.size()) return;
        wiersze_[i] = r;
        wypelnijWiersz(i);
        DopasujKolumny(siatka_);
    });
    // A save into its database whose commit went unanswered: its rows read again once the
    // server can say what it holds, the current row kept.
    sql::poNiepewnymZapisie(this, [this](const QString& sciezka) {
        // The notice carries only a path, so a source bound to another database, or to none,
        // ignores it. The binding is tested again inside the inner callback because the source may
        // have been cleared while waiting for the server.
        if (!baza_.isOpen() || baza_.path() != sciezka) return;
        sql::gdySerwerOdpowie(this, sciezka, [this] {
            if (baza_.isOpen()) odswiez(id() >= 0 ? std::optional<qint64>(id()) : std::nullopt);
        });
    });
}

// The grid must not be null. The model is set before the connection because setModel gives the
// view a new selection model, and a connection to the earlier one would miss the changes of row.
void ZrodloDanych::ustawSiatke(QTableView* siatka) {
    siatka_ = siatka;
    siatka_->setModel(model_);
    siatka_->setSelectionBehavior(QAbstractItemView::SelectRows);
    siatka_->setSelectionMode(QAbstractItemView::SingleSelection);
    siatka_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    connect(siatka_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& biezacy) { zGrida(biezacy.isValid() ? biezacy.row() : -1); });
}

void ZrodloDanych::wyczysc() {
    baza_ = sql::Database();
    tabela_.clear();
    warunek_.clear();
    parametry_.clear();
    kolejnosc_.clear();
    wiersze_.clear();
    odczytane_.wyczysc();
    poz_ = -1;
    // Removing the model's rows can move the grid's current index; the flag keeps zGrida from
    // taking that for a choice of the user. One wierszZmieniony follows from ustawPozycje.
    ustawianie_ = true;
    model_->setRowCount(0);
    ustawianie_ = false;
    ustawPozycje(-1);
}

// `warunek` and `kolejnosc` go into the SQL as text, so values belong in `parametry`. Both are
// appended after arg() has run, so a % in a LIKE pattern is not taken for a placeholder.
void ZrodloDanych::powiaz(const sql::Database& baza, const QString& tabela, const QString& warunek,
                          const QVariantList& parametry, const QString& kolejnosc) {
    QString sql = QStringLiteral("SELECT %1, * FROM %2").arg(baza.idSelect(), sql::Database::q(tabela));
    if (!warunek.trimmed().isEmpty()) sql += QStringLiteral(" WHERE ") + warunek;
    if (!kolejnosc.trimmed().isEmpty()) sql += QStringLiteral(" ORDER BY ") + kolejnosc;
    // Read into a local list before any member changes: if the query throws, the former binding
    // and its rows stay as they were.
    QList<sql::Row> nowe = baza.select(sql, parametry);
    baza_ = baza;
    tabela_ = tabela;
    warunek_ = warunek;
    parametry_ = parametry;
    kolejnosc_ = kolejnosc;
    wiersze_ = std::move(nowe);
    odczytane_.wczytane(baza_, tabela_, wiersze_);
    // The kinds of the shown columns, so that dates are shown as dates.
    const QList<sql::Column> kolumnyTabeli = baza_.columns(db::NazwaTabeli(baza_, tabela_));
    // Runs parallel to `kolumny_`, one type per shown column; a field not found in the table
    // counts as text.
    typy_.clear();
    for (const Kolumna& k : kolumny_) {
        sql::Typ typ = sql::Typ::Text;
        for (const sql::Column& c : kolumnyTabeli)
            if (c.name.compare(k.pole, Qt::CaseInsensitive) == 0) typ = c.type;
        typy_ << typ;
    }
    poz_ = -1;
    ustawianie_ = true;
    // Emptied first so that no cell of the former binding survives, then sized to the new rows
    // before they are filled.
    model_->setRowCount(0);
    model_->setRowCount(int(wiersze_.size()));
    for (int i = 0; i < wiersze_.size(); ++i) wypelnijWiersz(i);
    DopasujKolumny(siatka_);
    ustawianie_ = false;
    ustawPozycje(wiersze_.isEmpty() ? -1 : 0);
}

// Row i must already exist in both `wiersze_` and the model. The model owns the items and deletes
// the one it replaces, so a row can be filled again at any time.
void ZrodloDanych::wypelnijWiersz(int i) {
    const sql::Row& r = wiersze_[i];
    for (int k = 0; k < kolumny_.size(); ++k) {
        const sql::Typ typ = typy_.value(k, sql::Typ::Text);
        const QVariant v = r.has(kolumny_[k].pole) ? r.value(kolumny_[k].pole) : QVariant();
        // the age as its text beside it holds it ("9,10")
        const bool wiek = kolumny_[k].pole.compare(QLatin1String("Wiek"), Qt::CaseInsensitive) == 0;
        auto* element = new QStandardItem(wiek ? TekstWieku(r) : tekstWSiatce(v, typ, kolumny_[k].pole));
        element->setEditable(false);
        model_->setItem(i, k, element);
    }
}

// Replaces the row in place: it is neither sorted again nor tested against `warunek_`, and
// wierszZmieniony is not sent. A row no longer in the table leaves the old values standing.
void ZrodloDanych::odswiezBiezacy() {
    if (poz_ < 0) return;
    const auto r = baza_.first(
        QStringLiteral("SELECT %1, * FROM %2 WHERE %3 = ?").arg(baza_.idSelect(), sql::Database::q(tabela_), baza_.id()), {id()});
    if (!r) return;
    wiersze_[poz_] = *r;
    odczytane_.wczytany(poz_, *r);
    wypelnijWiersz(poz_);
    DopasujKolumny(siatka_);
}

void ZrodloDanych::odswiez(std::optional<qint64> naId) {
    // Copies are passed because powiaz takes references and assigns to these same members.
    const sql::Database baza = baza_;
    const QString tabela = tabela_, warunek = warunek_, kolejnosc = kolejnosc_;
    const QVariantList parametry = parametry_;
    if (!naId) return powiaz(baza, tabela, warunek, parametry, kolejnosc);
    // The binding without its first positioning, then straight onto the row.
    QSignalBlocker cisza(this);
    // While signals are blocked, the move to the first row goes unannounced, so listeners hear
    // once, about the final row. The grid still follows, since the model's own signals are not
    // blocked.
    powiaz(baza, tabela, warunek, parametry, kolejnosc);
    const int i = znajdzId(*naId);
    cisza.unblock();
    ustawPozycje(i >= 0 ? i : (wiersze_.isEmpty() ? -1 : 0));
}

// Text that reads as a number is compared by value: a stored "007" matches 7, while "7a" matches
// only the same text. The search ends with -1 at a row lacking the field.
int ZrodloDanych::znajdz(const QString& pole, const QVariant& wartosc) const {
    for (int i = 0; i < wiersze_.size(); ++i) {
        if (!wiersze_[i].has(pole)) return -1;
        const QVariant v = wiersze_[i].value(pole);
        bool a = false, b = false;
        const double x = v.toDouble(&a), y = wartosc.toDouble(&b);
        if (a && b ? x == y : v.toString() == wartosc.toString()) return i;
    }
    return -1;
}

int ZrodloDanych::znajdzId(qint64 id) const {
    for (int i = 0; i < wiersze_.size(); ++i)
        if (wiersze_[i].value(sql::Wiersz).toLongLong() == id) return i;
    return -1;
}

// A position past the end is cut to the last row: with 5 rows, 9 becomes 4. The signal is sent
// even when the position stays the same, as a rebinding may have put another row there.
void ZrodloDanych::ustawPozycje(int wiersz) {
    poz_ = wiersze_.isEmpty() || wiersz < 0 ? -1 : std::min(wiersz, int(wiersze_.size()) - 1);
    if (siatka_) {
        // setCurrentIndex calls zGrida at once; without the flag wierszZmieniony would be sent
        // twice.
        ustawianie_ = true;
        if (poz_ >= 0) siatka_->setCurrentIndex(model_->index(poz_, 0));
        else siatka_->selectionModel()->clearCurrentIndex();
        ustawianie_ = false;
    }
    Q_EMIT wierszZmieniony();
}

void ZrodloDanych::zGrida(int wiersz) {
    if (ustawianie_) return;
    poz_ = wiersz;
    Q_EMIT wierszZmieniony();
}

std::optional<sql::Row> ZrodloDanych::biezacy() const {
    // The upper bound matters too, since `wiersze_` can be replaced by a shorter list before
    // `poz_` is reset.
    if (poz_ < 0 || poz_ >= wiersze_.size()) return std::nullopt;
    return wiersze_[poz_];
}

QVariant ZrodloDanych::pole(const QString& nazwa) const {
    const auto r = biezacy();
    if (!r || !r->has(nazwa)) return {};
    return r->value(nazwa);
}

// Once a known row is found it alone decides: a field it lacks gives an invalid value, without
// falling back to the row as read.
QVariant ZrodloDanych::znanePole(const QString& nazwa) const {
    const auto r = id() >= 0 ? sql::ZnanyWiersz(baza_, tabela_, id()) : std::nullopt;
    if (!r) return pole(nazwa);
    return r->has(nazwa) ? r->value(nazwa) : QVariant();
}

QString ZrodloDanych::znanyTekst(const QString& nazwa) const {
    const QVariant v = znanePole(nazwa);
    return v.isNull() || !v.isValid() ? QString() : v.toString();
}

// A missing value counts as empty text, so blanks typed over a null are no change, nor is "12 "
// over "12".
bool ZrodloDanych::zmienione(const QString& nazwa, const QString& wpisany) const {
    return wpisany.trimmed() != znanyTekst(nazwa).trimmed();
}

QString ZrodloDanych::tekst(const QString& nazwa) const {
    const QVariant v = pole(nazwa);
    return v.isNull() || !v.isValid() ? QString() : v.toString();
}

qint64 ZrodloDanych::id() const {
    const auto r = biezacy();
    return r ? r->value(sql::Wiersz).toLongLong() : -1;
}

}  // namespace tavrel::wspolne
