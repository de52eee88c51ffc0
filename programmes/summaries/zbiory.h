// The counting sets of a summary run (herd numbers in StadoTMP and its siblings, ear tags
// in ZwierzeTMP and its siblings, localities with their district in MiejscowoscTMP): a
// value counts when its set does not hold it yet. A set is kept in memory while a builder
// walks the months and lives in its work table between builders, so a builder that reads
// the set of the one before (the collective tuberculosis report) finds it there.
#pragma once
#include "platform/database.h"

#include <QSet>
#include <QString>
#include <QStringList>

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

}  // namespace tavrel::zestawienia
