// The list of a dictionary or register window: a read-only grid over the rows of a record
// set (one table of a database, optionally filtered and ordered), with its current row,
// and the record navigator under it. Opening a record set puts the list on its first
// row; every row is known by the engine's row identity, so that an edit or a deletion
// reaches the row it was started on, whatever the list shows by then.
#pragma once
#include "core/tabele.h"
#include "platform/sql/database.h"
#include "platform/sql/poprawki.h"

#include <QAbstractTableModel>
#include <QList>
#include <QObject>
#include <QString>
#include <optional>

class QTableView;
class QLabel;
class QWidget;

namespace tavrel::slowniki {

// One column of a grid: its header caption and the field it shows.
struct KolumnaListy {
    QString naglowek;
    QString pole;
};

class ModelListy : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit ModelListy(QList<KolumnaListy> kolumny, QObject* parent = nullptr);
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    void ustaw(QList<sql::Row> wiersze);
    // Row `i` read again, shown where it stands.
    void ustawWiersz(int i, const sql::Row& wiersz);
    const QList<sql::Row>& wiersze() const { return wiersze_; }
    const QList<KolumnaListy>& kolumny() const { return kolumny_; }

private:
    QList<KolumnaListy> kolumny_;
    QList<sql::Row> wiersze_;
};

class Lista : public QObject {
    Q_OBJECT
public:
    // `nawigator` is the (empty) widget that stands for the data source: it receives the
    // buttons to the first, previous, next and last row and the caption.
    // The rows it reads are the ones a correction of them is compared with
    // (sql::ZapiszPoprawke).
    Lista(QTableView* siatka, QWidget* nawigator, const QString& podpis, QList<KolumnaListy> kolumny);

    // Opens a record set on the database: the rows of `tabela` matching the filter, in
    // the given order (a text of column names written by the code). The list then stands
    // on its first row. Errors (Blad) pass to the caller; the list is then empty.
    void otworz(const sql::Database& baza, const QString& tabela, const Filtr& filtr = {},
                const QString& kolejnosc = {});
    // Reads the same record set again. The list stays on the row it stood on when that
    // row is still there, else on its first row.
    void odswiez();
    // Reads the record set again and puts the list on its first row.
    void odswiezNaPierwszy();

    bool otwarta() const { return otwarta_; }
    bool pusta() const { return model_->rowCount() == 0; }
    int ile() const { return model_->rowCount(); }
    int pozycja() const;  // -1: no current row
    void ustawPozycje(int wiersz);
    void pierwszy() { ustawPozycje(0); }
    void ostatni() { ustawPozycje(ile() - 1); }
    // Moves to the row with that identity; false when the list does not hold it.
    bool ustawNaId(qint64 id);
    // The current row's identity; none for an empty list.
    std::optional<qint64> biezacyId() const;
    // The current row as read (Blad 3021 when there is none).
    sql::Row wiersz() const;
    sql::Row wiersz(int i) const;
    // A field of the current row as text, a missing value (Null) as the empty text.
    QString tekst(const QString& pole) const;

    const sql::Database& baza() const { return baza_; }
    const QString& tabela() const { return tabela_; }
    const Filtr& filtr() const { return filtr_; }
    const QString& kolejnosc() const { return kolejnosc_; }

    // Deletes the current row from its table; the next row becomes current, or the last
    // when the deleted row was the last. Errors (Blad) pass to the caller.
    void usunBiezacy();
    // Deletes the current row (none: nothing) and puts the list on its first row.
    void usunBiezacyNaPierwszy();

    // Enables or disables the grid and its navigator together (a data source and its grid).
    void ustawWlaczona(bool wlacz);
    // A mouse event over this grid also sends `inny` to the back (a grid that the edit
    // frame lies over too).
    void obnizajRowniez(QWidget* inny) { obnizane_.append(inny); }
    QTableView* siatka() const { return siatka_; }
    QWidget* nawigator() const { return nawigator_; }
    ModelListy* model() const { return model_; }

Q_SIGNALS:
    // The current row changed (also when a record set is opened or read again).
    void zmianaWiersza();
    // A double click on a row of the grid.
    void podwojneKlikniecie();

protected:
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;

private:
    void wczytaj(std::optional<qint64> zostanNa);

    QTableView* siatka_;
    QWidget* nawigator_;
    QLabel* podpis_ = nullptr;
    ModelListy* model_;
    sql::Database baza_;
    QString tabela_;
    Filtr filtr_;
    QString kolejnosc_;
    bool otwarta_ = false;
    bool wczytywanie_ = false;
    sql::WierszeOdczytane odczytane_;
    QList<QWidget*> obnizane_;
};

}  // namespace tavrel::slowniki
