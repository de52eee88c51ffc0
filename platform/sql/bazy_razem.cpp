#include "platform/sql/bazy_razem.h"

#include "platform/sql/miejsca_bazy.h"
#include "platform/sql/ustawienia_serwera.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>

namespace tavrel::sql {

namespace {
const QRegularExpression TabelaWKlamrach(QStringLiteral("\\{([A-Za-z_][A-Za-z0-9_]*)\\}"));
}  // namespace

QString tabeleWprost(const QString& zapytanie) {
    QString r = zapytanie;
    return r.replace(TabelaWKlamrach, QStringLiteral("\\1"));
}

std::optional<QList<WierszBazy>> razem(const QStringList& sciezki, const std::function<QString(const Database&)>& zapytanie,
                                       const QVariantList& params) {
    if (sciezki.isEmpty() || !serwer()) return std::nullopt;
    for (const QString& p : sciezki)
        if (!naSerwerze(p)) return std::nullopt;
    // A connection of the server's pool on its public schema (every table below is named
    // with its schema), and the schemas among the databases that exist, in one question.
    const Database d = Database::open(QFileInfo(sciezki.first()).absolutePath() + QStringLiteral("/public.mdb"));
    QStringList schematy;
    QVariantList nazwy;
    for (const QString& p : sciezki) {
        schematy << nazwaSchematu(p);
        nazwy << schematy.last();
    }
    QSet<QString> istniejace;
    for (const Row& w : d.select(QStringLiteral("SELECT nspname FROM pg_namespace WHERE nspname IN (%1)")
                                     .arg(QStringList(nazwy.size(), QStringLiteral("?")).join(u',')),
                                 nazwy))
        istniejace.insert(w.value(0).toString());
    QList<WierszBazy> wynik;
    if (istniejace.isEmpty()) return wynik;

    // Each database's statement with its tables named in its schema, its rows numbered in
    // their own order; the whole ordered by the database's place, then by that number.
    const QString wzor = zapytanie(d);
    QStringList czesci;
    QVariantList wartosci;
    for (int i = 0; i < schematy.size(); ++i) {
        if (!istniejace.contains(schematy[i])) continue;
        QString jednej;
        qsizetype od = 0;
        for (auto it = TabelaWKlamrach.globalMatch(wzor); it.hasNext();) {
            const auto m = it.next();
            jednej += QStringView(wzor).mid(od, m.capturedStart() - od);
            jednej += Database::q(schematy[i]) + u'.' + Database::q(m.captured(1));
            od = m.capturedEnd();
        }
        jednej += QStringView(wzor).mid(od);
        czesci << QStringLiteral("SELECT t%1.*, %1 AS tavrel_baza, row_number() OVER () AS tavrel_poz FROM (%2) t%1").arg(i).arg(jednej);
        wartosci += params;
    }
    QList<Row> wiersze;
    try {
        wiersze = d.select(czesci.join(QStringLiteral(" UNION ALL ")) + QStringLiteral(" ORDER BY tavrel_baza, tavrel_poz"),
                           wartosci);
    } catch (const Blad& b) {
        // A table or column one of the months lacks (the statements then differ in their
        // columns or fail outright): the month-by-month asking says where.
        static const QList<int> brakujace{nr::BrakTabeli, nr::BrakKolumny, nr::BrakElementu, nr::Skladnia, nr::KonwersjaTypu};
        if (brakujace.contains(b.numer)) return std::nullopt;
        throw;
    }
    if (wiersze.isEmpty()) return wynik;
    // The rows without the last two columns (the database and the place).
    QSqlRecord nazwyKolumn = wiersze.first().record();
    const int kolumn = nazwyKolumn.count() - 2;
    nazwyKolumn.remove(kolumn + 1);
    nazwyKolumn.remove(kolumn);
    const auto nag = std::make_shared<const Row::Naglowek>(std::move(nazwyKolumn));
    wynik.reserve(wiersze.size());
    for (const Row& w : wiersze) {
        QVariantList v;
        v.reserve(kolumn);
        for (int i = 0; i < kolumn; ++i) v.append(w.value(i));
        wynik.append({w.value(kolumn).toInt(), Row(nag, std::move(v))});
    }
    return wynik;
}

}  // namespace tavrel::sql
