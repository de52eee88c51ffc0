/*
 * Gathers one test per farm into a map, then walks the farm table and writes back what that test
 * can supply. Both passes and the updates run inside a single transaction, so the tests read and
 * the farms written belong together. Farms without a test are passed over.
 */
#include "programmes/salmonella/adres.h"

#include "programmes/salmonella/ferma.h"

#include <QMap>

namespace tavrel::salmonella {

namespace {

// A masked postal code keeps its dash and underscores when nothing was typed, so a plain emptiness
// check would take it for a value. Text of blanks alone counts as empty too.
bool puste(const QString& t) { return t.trimmed().isEmpty() || t == QLatin1String("__-___"); }

}  // namespace

int UzupelnijAdresyFerm(const sql::Database& b) {
    int zmienionych = 0;
    b.transaction([&] {
        // The first test of each farm, read in one pass.
        QMap<qint64, sql::Row> pierwsze;
        // The order by IdBadanie within a farm matters: the map keeps the first row it meets for a
        // farm and ignores the later ones.
        for (const sql::Row& r : b.select(QStringLiteral("SELECT IdFerma, Nazwisko, Imie, Miejscowosc, Ulica, KodPocztowy, "
                                                         "Poczta FROM Badanie WHERE IdFerma IS NOT NULL "
                                                         "ORDER BY IdFerma, IdBadanie")))
            if (!pierwsze.contains(r.value(QStringLiteral("IdFerma")).toLongLong()))
                pierwsze.insert(r.value(QStringLiteral("IdFerma")).toLongLong(), r);
        const QStringList zawsze{QStringLiteral("Miejscowosc"), QStringLiteral("Ulica"), QStringLiteral("KodPocztowy"),
                                 QStringLiteral("Poczta")};
        const QStringList brakujace{QStringLiteral("Nazwisko"), QStringLiteral("Imie")};
        for (const sql::Row& f : b.select(QStringLiteral("SELECT IdFerma, Nazwisko, Imie FROM Ferma"))) {
            const qint64 id = f.value(QStringLiteral("IdFerma")).toLongLong();
            const auto t = pierwsze.constFind(id);
            if (t == pierwsze.cend()) continue;
            QVariantMap w;
            for (const QString& k : brakujace)
                if (puste(f.text(k)) && !puste(t->text(k))) w.insert(k, t->text(k));
            for (const QString& k : zawsze)
                if (!puste(t->text(k))) w.insert(k, t->text(k));
            // A farm whose test supplies nothing is neither written nor counted.
            if (w.isEmpty()) continue;
            ZmienWiersz(b, QStringLiteral("Ferma"), QStringLiteral("IdFerma"), id, w);
            ++zmienionych;
        }
    });
    return zmienionych;
}

}  // namespace tavrel::salmonella
