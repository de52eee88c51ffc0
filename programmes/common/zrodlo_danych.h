// A window's data source: the rows of one table of a database (optionally filtered and
// ordered) with a current row, shown by a grid through its model. Each row keeps the
// database's row identity, so the current row can be read, changed or deleted. Values
// are shown as the program shows them (dates in its short format). After a save into its
// database whose commit was not answered, it reads its rows again (keeping the current one)
// once the server answers (sql::gdySerwerOdpowie).
#pragma once
#include "platform/sql/database.h"
#include "platform/sql/poprawki.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <optional>

class QStandardItemModel;
class QTableView;

namespace tavrel::wspolne {

class ZrodloDanych : public QObject {
    Q_OBJECT
public:
    struct Kolumna {
        QString podpis;  // caption
        QString pole;    // bound field
    };
    // The rows it reads are the ones a correction of them is compared with
    // (sql::ZapiszPoprawke).
    ZrodloDanych(const QString& nazwa, QList<Kolumna> kolumny, QObject* rodzic);

    // Binds the source to the rows of `tabela` meeting `warunek` (values as parameters) in
    // the order `kolejnosc` (empty: the engine's order); the first row becomes current.
    void powiaz(const sql::Database& baza, const QString& tabela, const QString& warunek = {},
                const QVariantList& parametry = {}, const QString& kolejnosc = {});
    // Lets the rows go: no database, no rows, no current row (a month that could not be
    // opened shows nothing rather than the rows of the one before).
    void wyczysc();
    // Reads the current row again from the database and shows it where it stands.
    void odswiezBiezacy();
    // Binds the source again as it was last bound; the row `naId` becomes current when
    // it is there, else the first.
    void odswiez(std::optional<qint64> naId = std::nullopt);
    // The first row whose field equals the value (compared as numbers when both are), -1
    // when none.
    int znajdz(const QString& pole, const QVariant& wartosc) const;
    int znajdzId(qint64 id) const;
    QString kolejnosc() const { return kolejnosc_; }

    // The grid that shows the source; its current row and the source's follow each other.
    void ustawSiatke(QTableView* siatka);
    QTableView* siatka() const { return siatka_; }
    const QList<Kolumna>& kolumny() const { return kolumny_; }
    QStandardItemModel* model() const { return model_; }

    int ile() const { return int(wiersze_.size()); }
    bool pusty() const { return wiersze_.isEmpty(); }
    int pozycja() const { return poz_; }
    // Makes row `wiersz` current (-1 none); the grid follows and wierszZmieniony is sent.
    void ustawPozycje(int wiersz);
    std::optional<sql::Row> biezacy() const;
    // A field of the current row; a missing row or value gives an invalid QVariant.
    QVariant pole(const QString& nazwa) const;
    QString tekst(const QString& nazwa) const;  // the same as text, missing as ""
    qint64 id() const;                          // -1 when there is no current row
    // A field of the current row as this workstation knows it now (sql::ZnanyWiersz: the
    // stored values shown at a refused correction of it), else as read: what a correction of
    // the row goes on from.
    QVariant znanePole(const QString& nazwa) const;
    QString znanyTekst(const QString& nazwa) const;  // the same as text, missing as ""
    // Whether what the clerk typed for field `nazwa` (blanks at its ends left out) changes the
    // current row as this workstation knows it now (znanePole): what a save decides by a field
    // changed (a duplicate check, a renumbering, a move) goes by this, so that a save repeated
    // over another workstation's values decides by the values just shown.
    bool zmienione(const QString& nazwa, const QString& wpisany) const;
    const sql::Row& wiersz(int i) const { return wiersze_[i]; }

    bool isEnabled() const { return wlaczony_; }
    void setEnabled(bool w) { wlaczony_ = w; }

    const sql::Database& baza() const { return baza_; }
    QString tabela() const { return tabela_; }

Q_SIGNALS:
    // The current row changed (also after a binding).
    void wierszZmieniony();

private:
    void wypelnijWiersz(int i);
    void zGrida(int wiersz);

    QList<Kolumna> kolumny_;
    QStandardItemModel* model_;
    QTableView* siatka_ = nullptr;
    sql::Database baza_;
    QString tabela_;
    QString warunek_;
    QVariantList parametry_;
    QString kolejnosc_;
    QList<sql::Row> wiersze_;
    sql::WierszeOdczytane odczytane_;
    QList<sql::Typ> typy_;
    int poz_ = -1;
    bool wlaczony_ = true;
    bool ustawianie_ = false;
};

// A value as the grids show it: dates in the program's short format, a missing value empty.
QString TekstWartosci(const QVariant& v, sql::Typ typ);

}  // namespace tavrel::wspolne
