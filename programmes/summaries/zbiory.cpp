/*
 * Remembers values and counts in memory and writes them to work tables in one go. Both classes
 * follow the same path: wczytaj() fills the memory from the table, the builder then adds to it,
 * and zapisz() stores what was added. ZbiorLiczacy tells whether a value is new, and
 * TabelaLicznikow finds a row by its key and sums counts per column in it. Lookups go through
 * Klucz(), while the texts written to the table are the ones given.
 */
#include "programmes/summaries/zbiory.h"

#include "programmes/summaries/reguly.h"

namespace tavrel::zestawienia {

using sql::Database;

namespace {
// A set of one column keeps the value's key alone (no second part to build per value).
QString klucz(const QString& a, const QString& b, bool dwa) { return dwa ? Klucz(a) + QChar(0x1f) + Klucz(b) : Klucz(a); }
}  // namespace

ZbiorLiczacy::ZbiorLiczacy(QString tabela, QString pole, QString pole2)
    : tabela(std::move(tabela)), pole(std::move(pole)), pole2(std::move(pole2)) {}

void ZbiorLiczacy::wczytaj(const sql::Database& robot) {
    // Both lists are emptied first, so values added but not yet written are dropped by a reload.
    klucze.clear();
    nowe.clear();
    QString kolumny = Database::q(pole);
    if (!pole2.isEmpty()) kolumny += QStringLiteral(", ") + Database::q(pole2);
    for (const sql::Row& w : robot.select(QStringLiteral("SELECT %1 FROM %2").arg(kolumny, Database::q(tabela))))
        klucze.insert(klucz(w.value(0).toString(), pole2.isEmpty() ? QString() : w.value(1).toString(), !pole2.isEmpty()));
}

bool ZbiorLiczacy::ma(const QString& wartosc, const QString& wartosc2) const {
    return klucze.contains(klucz(wartosc, wartosc2, !pole2.isEmpty()));
}

bool ZbiorLiczacy::dodaj(const QString& wartosc, const QString& wartosc2) {
    const QString k = klucz(wartosc, wartosc2, !pole2.isEmpty());
    // The insert itself is the test: a set does not grow on a duplicate, so an unchanged size
    // means the value was already held. One hash lookup fewer than asking ma() first.
    const qsizetype przed = klucze.size();
    klucze.insert(k);
    if (klucze.size() == przed) return false;
    nowe.append({wartosc, wartosc2});
    return true;
}

void ZbiorLiczacy::zapisz(const sql::Database& robot) {
    if (nowe.isEmpty()) return;
    QStringList kolumny{pole};
    if (!pole2.isEmpty()) kolumny << pole2;
    QList<QVariantList> wiersze;
    wiersze.reserve(nowe.size());
    for (const auto& [a, b] : nowe) wiersze.append(pole2.isEmpty() ? QVariantList{a} : QVariantList{a, b});
    robot.insertAll(tabela, kolumny, wiersze);
    nowe.clear();
}

TabelaLicznikow::TabelaLicznikow(QString tabela, QString klucz) : tabela(std::move(tabela)), klucz(std::move(klucz)) {}

void TabelaLicznikow::wczytaj(const sql::Database& robot) {
    wiersze.clear();
    indeks.clear();
    for (const sql::Row& w : robot.select(QStringLiteral("SELECT %1, %2 FROM %3 ORDER BY %4")
                                              .arg(robot.idSelect(), Database::q(klucz), Database::q(tabela), robot.id()))) {
        const QString k = Klucz(w.value(1).toString());
        // A repeated key keeps the index of its first row. With keys A, B, A the index holds A=0
        // and B=1, yet three rows are kept, so positions in `wiersze` still match the rows read.
        if (!indeks.contains(k)) indeks.insert(k, int(wiersze.size()));
        wiersze.append({w.value(sql::Wiersz).toLongLong(), {}, {}});
    }
}

int TabelaLicznikow::znajdz(const QVariant& k) const { return indeks.value(Klucz(k.toString()), -1); }

int TabelaLicznikow::wiersz(const QVariant& k, const QVariantMap& nowy) {
    int i = znajdz(k);
    if (i >= 0) return i;
    i = int(wiersze.size());
    Wiersz w;
    w.nowy = nowy;
    // The key goes in after `nowy`, so it wins over an entry of the same name there.
    w.nowy.insert(klucz, k);
    wiersze.append(w);
    indeks.insert(Klucz(k.toString()), i);
    return i;
}

void TabelaLicznikow::dodaj(int i, const QString& kolumna, qint64 ile) { wiersze[i].liczniki[kolumna] += ile; }

qint64 TabelaLicznikow::wartosc(int i, const QString& kolumna) const { return wiersze[i].liczniki.value(kolumna); }

void TabelaLicznikow::zapisz(const sql::Database& robot) {
    QList<QVariantMap> nowe;
    for (Wiersz& w : wiersze) {
        // A row without an identity is gathered for the insert, even with no counts. A count
        // replaces a starting value of the same column.
        if (w.id < 0) {
            QVariantMap m = w.nowy;
            for (auto it = w.liczniki.cbegin(); it != w.liczniki.cend(); ++it) m.insert(it.key(), it.value());
            nowe.append(m);
            continue;
        }
        if (w.liczniki.isEmpty()) continue;
        QStringList zmiany;
        QVariantList p;
        for (auto it = w.liczniki.cbegin(); it != w.liczniki.cend(); ++it) {
            const QString c = Database::q(it.key());
            // A column that is NULL counts as zero: NULL plus 3 is stored as 3, where a plain sum
            // would stay NULL.
            zmiany << QStringLiteral("%1 = COALESCE(%1, 0) + ?").arg(c);
            p << it.value();
        }
        // The identity is bound last because its placeholder stands in WHERE, after those of SET.
        p << w.id;
        robot.exec(QStringLiteral("UPDATE %1 SET %2 WHERE %3 = ?").arg(Database::q(tabela), zmiany.join(QStringLiteral(", ")), robot.id()), p);
        w.liczniki.clear();
    }
    if (!nowe.isEmpty()) robot.insertAll(tabela, nowe);
    // What was written is stored now: a second write adds only what comes after.
    wczytaj(robot);
}

}  // namespace tavrel::zestawienia
