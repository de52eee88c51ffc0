// Table helpers every window uses on the program's databases: settle a work table before
// printing, ask whether a value is present, fill a combo box from a table, set a label to
// a looked-up value, and delete rows of a record set.
//
// Table and column names (and the optional filter's condition and an ORDER BY tail) come
// from the calling code only; every value goes into the statement as a parameter.
#pragma once
#include "platform/sql/database.h"

#include <QList>
#include <QString>
#include <QVariant>

class QComboBox;
class QLabel;

namespace tavrel {

// A condition written by the code, with "?" for each value, and the values.
struct Filtr {
    QString warunek;  // e.g. "PIW = ?"; empty: every row
    QVariantList parametry;
};

// The rows of one table (optionally filtered and ordered) that a window works on, with a
// current row: the program's record set. It keeps the identity of each row (see
// sql::Database::id()) in the order read, so a grid built from zapytanie() with the same parameters
// shows the same rows in the same order, and row i of the grid is row i of the set.
class Zestaw {
public:
    Zestaw() = default;
    Zestaw(sql::Database baza, QString tabela, Filtr filtr = {}, QString kolejnosc = {});

    // Reads the rows' identities again; the current row stays current when it still
    // exists, else the row now at its position (the next one) becomes current, or the
    // last row when it was past the end (-1 when there is none).
    void odswiez();
    // The statement that lists the set: the row identity as the first column (named
    // sql::Wiersz), then all columns of the table. Its parameters are parametry().
    QString zapytanie() const;
    const QVariantList& parametry() const { return filtr_.parametry; }

    int ile() const { return int(idy_.size()); }
    bool pusty() const { return idy_.isEmpty(); }
    int pozycja() const { return poz_; }  // -1: no current row
    void ustawPozycje(int wiersz);        // clamped to the rows; -1 for none
    qint64 id() const;                    // of the current row (Blad 3021 when none)
    sql::Row wiersz() const;              // the current row's columns (Blad 3021 when none)

    // Deletes the current row; when rows remain the next one becomes current, or the
    // last when the deleted row was the last. Blad 3021 when there is no current row.
    void usunBiezacy();
    // Deletes every row of the set, all or nothing.
    void usunWszystkie();

    const sql::Database& baza() const { return baza_; }
    const QString& tabela() const { return tabela_; }

private:
    sql::Database baza_;
    QString tabela_;
    Filtr filtr_;
    QString kolejnosc_;
    QList<qint64> idy_;
    int poz_ = -1;
};

// Reads the whole table once, so that a report printing from it finds it settled. An
// error shows its box under "Drukowanie-generuj sztuczny ruch: <tabela>".
void SztucznyRuch(const sql::Database& baza, const QString& tabela);

// Whether a row of the table has `wartosc` in `pole` (text compared as the database
// compares it, letter case ignored). An error shows its box under
// "Funkcja SprCzyIst<tabela>" and answers false.
bool SprCzyIst(const sql::Database& baza, const QString& tabela, const QString& pole, const QString& wartosc);

// Fills the combo with `pole` of every row ordered by `poleKolejnosci` (or `pole` when
// empty) and the ORDER BY tail `ogon` (e.g. " DESC"), after `pierwszaPozycja` when that
// is not empty. No rows: the combo is left as it was. An error (a Null value among them)
// shows "Nie mogę wypełnić Combo: <the combo's text>" and stops, keeping what was added.
void WypelnijCombo(QComboBox* combo, const sql::Database& baza, const QString& tabela, const QString& pole,
                   const QString& poleKolejnosci, const QString& ogon, const QString& pierwszaPozycja,
                   const Filtr& filtr = {});

// Fills the combo with "<pole1><separator><pole2>" of every row ordered by `pole1` (a Null
// counts as empty), or `pole1` alone when `pole2` is empty, after `pierwszaPozycja` when
// that is not empty. No rows: the combo is left as it was. A row that cannot be added (a
// Null `pole1` alone) shows the error box and is skipped; an error in reading stops.
void WypelnijComboPola(QComboBox* combo, const sql::Database& baza, const QString& tabela, const QString& pole1,
                       const QString& pole2, const QString& separator, const QString& pierwszaPozycja);

// Empties the combo, then adds "<pole1>[<sep><pole2>[<sep><pole3>]]" of every row ordered
// by the fields used (a third only with a second; Null counts as empty), skipping an item
// equal to the one just before it (and an empty first item).
void WypelnijComboUnikalne(QComboBox* combo, const sql::Database& baza, const QString& tabela, const QString& pole1,
                           const QString& pole2, const QString& pole3, const QString& separator);

// Sets the label to `polePokazane` of the first row whose `poleKlucza` equals `klucz`; no
// such row: the label keeps its text. An error (a Null value among them) shows
// "Nie mogę pobrać danych z Combo: " and the label keeps its text.
void UstawEtykiete(QLabel* etykieta, const sql::Database& baza, const QString& tabela, const QString& klucz,
                   const QString& poleKlucza, const QString& polePokazane);

// Deletes the set's current row after the question `pytanie` under `tytul` (No by
// default) when `pytaj`; answers false when the answer is not Yes. An empty set answers
// true without a question. Errors pass to the caller.
bool UsunRekord(Zestaw& zestaw, const QString& pytanie, bool pytaj, const QString& tytul);
// Deletes every row of the set. Errors pass to the caller.
void UsunWszystkie(Zestaw& zestaw);

}  // namespace tavrel
