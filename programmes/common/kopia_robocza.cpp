/*
 * Carries stored rows into a work table by column name. WartosciWiersza turns a row into a map
 * without its nulls, the caller may add values of its own, and Przepisz fits maps of differing
 * shape into one column list for a single bulk insert. Zwierzeta serves the step between, finding
 * a sample's details in memory instead of by a query per row.
 */
#include "programmes/common/kopia_robocza.h"

#include "core/wiek.h"
#include "platform/errors.h"

namespace tavrel::wspolne {

QVariantMap WartosciWiersza(const sql::Row& r) {
    QVariantMap w;
    const QSqlRecord& rek = r.record();
    for (int i = 0; i < rek.count(); ++i) {
        const QVariant v = rek.value(i);
        if (!v.isNull()) w.insert(rek.fieldName(i), v);
    }
    // Comes after the loop so that the raw column values cannot overwrite what it puts into the
    // map.
    KopiujWiek(w, r);
    return w;
}

// Rows {A: 1} and {a: 2, B: 3} give the columns A and B; the first row then takes B's default.
// Names are all checked before the insert, so an unknown one throws with nothing written.
int Przepisz(const sql::Database& robot, const QString& cel, const QList<QVariantMap>& wiersze) {
    if (wiersze.isEmpty()) return 0;
    // The work table's columns by name, letter case ignored as the engine does.
    QHash<QString, sql::Column> kolumnyCelu;
    for (const sql::Column& c : robot.columns(cel)) kolumnyCelu.insert(c.name.toLower(), c);

    QStringList nazwy;          // the union, as the work table spells them
    QHash<QString, int> miejsce;  // lower-case name -> position in `nazwy`
    for (const QVariantMap& w : wiersze)
        for (auto it = w.begin(); it != w.end(); ++it) {
            const QString klucz = it.key().toLower();
            if (miejsce.contains(klucz)) continue;
            const auto c = kolumnyCelu.constFind(klucz);
            if (c == kolumnyCelu.constEnd())
                throw Blad(nr::BrakElementu,
                           QStringLiteral("Element nie został odnaleziony w tej kolekcji: %1 (tabela %2)").arg(it.key(), cel));
            miejsce.insert(klucz, int(nazwy.size()));
            nazwy << c->name;
        }

    // The insert names the whole union for each row, so a column a row lacks needs an explicit
    // value: 0 where the table defaults to zero, otherwise null.
    QVariantList domyslne;
    for (const QString& n : nazwy) {
        const sql::Column& c = kolumnyCelu[n.toLower()];
        domyslne << (c.zeroDefault ? QVariant(0) : QVariant());
    }
    // The rows mostly spell a name alike: its place is found once per spelling.
    QHash<QString, int> wgPisowni;
    QList<QVariantList> wartosci;
    wartosci.reserve(wiersze.size());
    for (const QVariantMap& w : wiersze) {
        QVariantList r = domyslne;
        for (auto it = w.begin(); it != w.end(); ++it) {
            if (it.value().isNull()) continue;
            auto m = wgPisowni.constFind(it.key());
            if (m == wgPisowni.cend()) m = wgPisowni.insert(it.key(), miejsce.value(it.key().toLower()));
            r[m.value()] = it.value();
        }
        wartosci << r;
    }
    robot.insertAll(cel, nazwy, wartosci);
    return int(wartosci.size());
}

// Positions are stored rather than pointers, so the index stays valid when the object is copied.
Zwierzeta::Zwierzeta(const QList<sql::Row>& w, const QString& kolumnaSiedziby) : wiersze(w) {
    for (qsizetype i = 0; i < wiersze.size(); ++i) {
        const sql::Row& r = wiersze[i];
        const QPair<qint64, qint64> k{r.value(kolumnaSiedziby).toLongLong(), r.value(QStringLiteral("NrProbki")).toLongLong()};
        if (!indeks.contains(k)) indeks.insert(k, i);
    }
}

const sql::Row* Zwierzeta::znajdz(const QVariant& siedziba, const QVariant& nrProbki) const {
    // Converted to a number, a null would become 0 and could match a row numbered 0. The pointer
    // returned below leads into this object's own list and must not outlive it.
    if (siedziba.isNull() || nrProbki.isNull()) return nullptr;
    const auto it = indeks.constFind({siedziba.toLongLong(), nrProbki.toLongLong()});
    return it == indeks.constEnd() ? nullptr : &wiersze[*it];
}

}  // namespace tavrel::wspolne
