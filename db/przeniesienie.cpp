#include "db/przeniesienie.h"

#include "platform/database.h"
#include "platform/errors.h"

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

namespace tavrel::db {

namespace {

// Rows go to the server in statements of this many rows.
constexpr int WierszyNaZapytanie = 200;

bool bazaDoPrzeniesienia(const QFileInfo& fi) {
    const QString n = fi.fileName();
    if (n.startsWith('.') || n.startsWith(QLatin1String("Robot"), Qt::CaseInsensitive)) return false;
    return n.endsWith(QLatin1String(".mdb"), Qt::CaseInsensitive) || n.endsWith(QLatin1String(".db"), Qt::CaseInsensitive);
}

// A stored date as the server takes it. SQLite keeps what it was given: ISO text with or
// without a time, or a number of another era's tools; anything else stops the file.
QVariant dataNaSerwer(const QVariant& v, const QString& tabela, const QString& kolumna) {
    if (v.isNull()) return v;
    if (v.typeId() == QMetaType::QDate || v.typeId() == QMetaType::QDateTime) return v;
    const QString t = v.toString().trimmed();
    if (t.isEmpty()) return QVariant();
    QDateTime dt = QDateTime::fromString(t, Qt::ISODateWithMs);
    if (!dt.isValid()) dt = QDateTime::fromString(t, Qt::ISODate);
    if (!dt.isValid()) dt = QDateTime::fromString(t, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    if (!dt.isValid()) {
        const QDate d = QDate::fromString(t.left(10), Qt::ISODate);
        if (d.isValid() && t.size() == 10) dt = d.startOfDay();
    }
    if (!dt.isValid())
        throw Blad(nr::KonwersjaTypu,
                   QStringLiteral("Wartość '%1' w polu %2 tabeli %3 nie jest datą.").arg(t, kolumna, tabela));
    return dt;
}

struct Przeniesiona {
    int tabele = 0;
    qint64 wiersze = 0;
};

Przeniesiona przenies(const sql::Database& zrodlo, const QString& sciezka) {
    Przeniesiona w;
    sql::Database::createWith(sciezka, [&](const sql::Database& cel) {
        for (const QString& tabela : zrodlo.tables()) {
            const QList<sql::Column> kolumny = zrodlo.columns(tabela);
            cel.createTable({tabela, kolumny});
            ++w.tabele;
            QStringList nazwy{cel.id()};
            for (const sql::Column& k : kolumny) nazwy << sql::Database::q(k.name);
            const QString wstaw = QStringLiteral("INSERT INTO %1 (%2) VALUES ").arg(sql::Database::q(tabela), nazwy.join(','));
            const QString znaki = QStringLiteral("(") + QStringList(QList<QString>(nazwy.size(), QStringLiteral("?"))).join(',') + ')';
            // The identity keeps the file's row order, which windows and reports follow.
            const auto wiersze = zrodlo.select(QStringLiteral("SELECT %1 AS %2, * FROM %3 ORDER BY %1")
                                                   .arg(zrodlo.id(), sql::Wiersz, sql::Database::q(tabela)));
            QStringList grupy;
            QVariantList wartosci;
            auto wyslij = [&] {
                if (grupy.isEmpty()) return;
                cel.exec(wstaw + grupy.join(','), wartosci);
                grupy.clear();
                wartosci.clear();
            };
            for (const sql::Row& r : wiersze) {
                wartosci << r.value(sql::Wiersz);
                for (const sql::Column& k : kolumny) {
                    const QVariant v = r.value(k.name);
                    wartosci << (k.type == sql::Typ::Date ? dataNaSerwer(v, tabela, k.name) : v);
                }
                grupy << znaki;
                ++w.wiersze;
                if (grupy.size() >= WierszyNaZapytanie) wyslij();
            }
            wyslij();
            if (cel.silnik() == sql::Silnik::PostgreSQL && !wiersze.isEmpty())
                cel.scalar(QStringLiteral("SELECT setval(pg_get_serial_sequence(?, ?), (SELECT max(%1) FROM %2))")
                               .arg(cel.id(), sql::Database::q(tabela)),
                           {sql::Database::q(tabela), cel.id()});
        }
    });
    return w;
}

// Whether the server's schema holds what the file holds (tables and their row counts).
bool takaSama(const sql::Database& zrodlo, const sql::Database& cel) {
    QStringList a = zrodlo.tables(), b = cel.tables();
    if (a.size() != b.size()) return false;
    for (const QString& t : a) {
        if (!cel.hasTable(t)) return false;
        const auto ile = [&](const sql::Database& d) {
            return d.scalar(QStringLiteral("SELECT count(*) FROM %1").arg(sql::Database::q(t))).toLongLong();
        };
        if (ile(zrodlo) != ile(cel)) return false;
    }
    return true;
}

}  // namespace

QStringList PlikiDoPrzeniesienia(const QString& folderDanych) {
    QStringList pliki;
    QDirIterator it(folderDanych, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo fi(it.next());
        if (bazaDoPrzeniesienia(fi)) pliki << fi.absoluteFilePath();
    }
    pliki.sort();
    return pliki;
}

WynikPrzeniesienia PrzeniesNaSerwer(const QString& folderDanych, const std::function<void(const QString&)>& raport) {
    WynikPrzeniesienia wynik;
    if (!sql::serwer()) {
        raport(QStringLiteral("Nie wskazano serwera bazy danych (ustawienie baza/silnik = postgresql)."));
        ++wynik.bledy;
        return wynik;
    }
    for (const QString& plik : PlikiDoPrzeniesienia(folderDanych)) {
        const QString schemat = sql::nazwaSchematu(plik);
        try {
            const sql::Database zrodlo = sql::Database::openLocal(plik);
            if (sql::Database::exists(plik)) {
                if (takaSama(zrodlo, sql::Database::open(plik))) {
                    ++wynik.wczesniej;
                    raport(QStringLiteral("%1: już na serwerze (schemat %2), bez zmian.").arg(plik, schemat));
                } else {
                    ++wynik.bledy;
                    raport(QStringLiteral("%1: schemat %2 istnieje na serwerze i różni się od pliku; plik pominięto.")
                               .arg(plik, schemat));
                }
                continue;
            }
            const Przeniesiona p = przenies(zrodlo, plik);
            ++wynik.przeniesione;
            wynik.wiersze += p.wiersze;
            raport(QStringLiteral("%1: przeniesiono do schematu %2 (tabel: %3, wierszy: %4).")
                       .arg(plik, schemat)
                       .arg(p.tabele)
                       .arg(p.wiersze));
        } catch (const Blad& b) {
            ++wynik.bledy;
            raport(QStringLiteral("%1: nie przeniesiono, na serwerze nic nie zmieniono (%2 %3).").arg(plik).arg(b.numer).arg(b.opis));
        }
    }
    return wynik;
}

}  // namespace tavrel::db
