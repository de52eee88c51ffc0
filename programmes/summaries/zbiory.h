// The counting sets of a summary run (herd numbers in StadoTMP and its siblings, ear tags
// in ZwierzeTMP and its siblings, localities with their district in MiejscowoscTMP): a
// value counts when its set does not hold it yet. A set is kept in memory while a builder
// walks the months and lives in its work table between builders, so a builder that reads
// the set of the one before (the collective tuberculosis report) finds it there.
#pragma once
#include "platform/sql/database.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariantMap>

namespace tavrel::zestawienia {

class ZbiorLiczacy {
public:
    // The set of the work table `tabela`, one value per row in `pole` (a locality set
    // keeps "<locality>" and its district in `pole2`).
    ZbiorLiczacy(QString tabela, QString pole, QString pole2 = {});

    // Takes the values the work table holds now (left by an earlier builder of the run).
    void wczytaj(const sql::Database& robot);
    bool ma(const QString& wartosc, const QString& wartosc2 = {}) const;
    // Adds the value; true when it was not there (it counts).
    bool dodaj(const QString& wartosc, const QString& wartosc2 = {});
    // Writes the values added since wczytaj() into the work table, in the order added.
    void zapisz(const sql::Database& robot);

private:
    QString tabela, pole, pole2;
    QSet<QString> klucze;
    QList<QPair<QString, QString>> nowe;
};

// The counter rows of a work table found by a key column (a district's row of the
// collective report, a category row of ZbadanoWiek): kept in memory while a builder walks
// the months, the rows the table held and those added written back in one go. A key is
// compared as the database compares texts (letter case ignored); the first row wins.
class TabelaLicznikow {
public:
    TabelaLicznikow(QString tabela, QString klucz);
    // Takes the rows the table holds now, in stored order.
    void wczytaj(const sql::Database& robot);
    // The row of the key, -1 when there is none.
    int znajdz(const QVariant& klucz) const;
    // The row of the key, added (with the key and `nowy`) when there is none.
    int wiersz(const QVariant& klucz, const QVariantMap& nowy = {});
    void dodaj(int wiersz, const QString& kolumna, qint64 ile = 1);
    qint64 wartosc(int wiersz, const QString& kolumna) const;
    // Adds the counts to the stored rows and inserts the new ones (the caller's transaction).
    void zapisz(const sql::Database& robot);

private:
    struct Wiersz {
        qint64 id = -1;  // the stored row's identity; -1 new
        QVariantMap nowy;
        QHash<QString, qint64> liczniki;
    };
    QString tabela, klucz;
    QList<Wiersz> wiersze;
    QHash<QString, int> indeks;
};

}  // namespace tavrel::zestawienia
