#include "db/przeniesienie.h"

#include "db/deklaracje.h"

#include "platform/database.h"
#include "platform/errors.h"

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QHash>
#include <algorithm>

namespace tavrel::db {

namespace {

// Rows go to the server in statements of this many rows.
constexpr int WierszyNaZapytanie = 200;

bool bazaDoPrzeniesienia(const QFileInfo& fi) {
    const QString n = fi.fileName();
    if (n.startsWith(u'.') || sql::bazaRobocza(fi.filePath())) return false;
    // The record of who is working is each workstation's own while it runs: on the server
    // it is made by the first workstation that logs in there.
    if (n.compare(QLatin1String("Pracuja.db"), Qt::CaseInsensitive) == 0) return false;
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

// A value as it compares between the file and the server: by its column's kind, so that a
// date kept as text in the file and as a time on the server, or a number read as an integer
// on one side and as a real on the other, are the same value; no value is not the empty text.
QString porownywalna(const QVariant& v, const sql::Column& k, const QString& tabela) {
    static const QString Brak = QStringLiteral("\x01");
    if (!v.isValid() || v.isNull()) return Brak;
    switch (k.type) {
    case sql::Typ::Date: {
        const QVariant d = dataNaSerwer(v, tabela, k.name);
        return d.isNull() ? Brak : d.toDateTime().toString(Qt::ISODate);
    }
    case sql::Typ::Boolean: return v.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    case sql::Typ::Byte:
    case sql::Typ::Integer:
    case sql::Typ::Long: return QString::number(v.toLongLong());
    case sql::Typ::Single: return QString::number(v.toDouble(), 'g', 6);
    case sql::Typ::Currency:
    case sql::Typ::Double: return QString::number(v.toDouble(), 'g', 15);
    case sql::Typ::LongBinary: return QString::fromLatin1(v.toByteArray().toHex());
    default: return v.toString();
    }
}

// The rows of a file that the server's schema lacks, and the rows it holds under their key
// with other values.
struct Roznica {
    struct Tabela {
        QString nazwa;
        QList<sql::Column> kolumny;
        bool nowa = false;  // the server's schema has no such table
        QList<QVariantList> wiersze;  // to be written, in the file's order
    };
    QList<Tabela> tabele;
    QStringList kolizje;
    qint64 brakujace = 0;
    bool zmiany() const {
        return brakujace > 0 || std::any_of(tabele.begin(), tabele.end(), [](const Tabela& t) { return t.nowa; });
    }
};

// One comparison for every table: rows are grouped by the table's key (db/deklaracje.h),
// or by all their values where it has none. A group the server lacks is written; one the
// server holds as the file does (it may hold more rows beside) is there already; any other
// is a clash, named by its key.
Roznica porownaj(const sql::Database& zrodlo, const sql::Database& cel) {
    Roznica r;
    const QChar Rozdzielnik(0x1f);
    for (const QString& tabela : zrodlo.tables()) {
        Roznica::Tabela t{tabela, zrodlo.columns(tabela)};
        QStringList nazwy;
        for (const sql::Column& k : t.kolumny) nazwy << sql::Database::q(k.name);
        const QString wybor = nazwy.join(',');
        const auto wiersze = zrodlo.select(QStringLiteral("SELECT %1 FROM %2 ORDER BY %3").arg(wybor, sql::Database::q(tabela), zrodlo.id()));
        const auto doWpisu = [&](const sql::Row& w) {
            QVariantList v;
            for (int i = 0; i < t.kolumny.size(); ++i)
                v << (t.kolumny[i].type == sql::Typ::Date ? dataNaSerwer(w.value(i), tabela, t.kolumny[i].name) : w.value(i));
            return v;
        };
        if (!cel.hasTable(tabela)) {
            t.nowa = true;
            for (const sql::Row& w : wiersze) t.wiersze << doWpisu(w);
            r.brakujace += t.wiersze.size();
            r.tabele << t;
            continue;
        }
        bool kolumnyJest = true;
        for (const sql::Column& k : t.kolumny)
            if (!cel.column(tabela, k.name)) {
                r.kolizje << QStringLiteral("tabela %1: na serwerze brak kolumny %2").arg(tabela, k.name);
                kolumnyJest = false;
            }
        if (!kolumnyJest) continue;
        const QStringList klucz = KluczTabeli(tabela, t.kolumny);
        QList<int> wKluczu;
        for (const QString& n : klucz)
            for (int i = 0; i < t.kolumny.size(); ++i)
                if (t.kolumny[i].name.compare(n, Qt::CaseInsensitive) == 0) wKluczu << i;
        const auto opis = [&](const sql::Row& w, QString* kluczTekst) {
            QStringList wartosci, kl;
            for (int i = 0; i < t.kolumny.size(); ++i) wartosci << porownywalna(w.value(i), t.kolumny[i], tabela);
            for (int i : wKluczu) kl << wartosci[i];
            const QString calosc = wartosci.join(Rozdzielnik);
            *kluczTekst = klucz.isEmpty() ? calosc : kl.join(Rozdzielnik);
            return calosc;
        };
        QHash<QString, QHash<QString, int>> naSerwerze;  // key -> the rows under it, counted
        for (const sql::Row& w : cel.select(QStringLiteral("SELECT %1 FROM %2").arg(wybor, sql::Database::q(tabela)))) {
            QString k;
            const QString calosc = opis(w, &k);
            ++naSerwerze[k][calosc];
        }
        QStringList kolejnosc;
        QHash<QString, QList<int>> wPliku;  // key -> the file's rows under it
        QList<QString> calosci;
        for (int i = 0; i < wiersze.size(); ++i) {
            QString k;
            calosci << opis(wiersze[i], &k);
            if (!wPliku.contains(k)) kolejnosc << k;
            wPliku[k] << i;
        }
        QList<int> doDopisania;
        for (const QString& k : kolejnosc) {
            const QList<int>& pliku = wPliku[k];
            QHash<QString, int> serwera = naSerwerze.value(k);
            if (serwera.isEmpty()) {
                doDopisania += pliku;
                continue;
            }
            QList<int> brak;
            for (int i : pliku) {
                int& ile = serwera[calosci[i]];
                if (ile > 0) --ile;
                else brak << i;
            }
            if (brak.isEmpty()) continue;
            if (klucz.isEmpty()) {
                doDopisania += brak;  // more copies of a row than the server holds
                continue;
            }
            QStringList nazwany;
            const sql::Row& w = wiersze[brak.first()];
            for (int i : wKluczu) nazwany << QStringLiteral("%1 = %2").arg(t.kolumny[i].name, w.value(i).toString());
            r.kolizje << QStringLiteral("tabela %1, wiersz %2: na serwerze ma inne wartości").arg(tabela, nazwany.join(QStringLiteral(", ")));
        }
        std::sort(doDopisania.begin(), doDopisania.end());
        for (int i : doDopisania) t.wiersze << doWpisu(wiersze[i]);
        r.brakujace += t.wiersze.size();
        if (!t.wiersze.isEmpty()) r.tabele << t;
    }
    return r;
}

// Writes what the server's schema lacks, as one transaction.
void dopisz(const sql::Database& cel, const Roznica& r) {
    cel.transaction([&] {
        for (const Roznica::Tabela& t : r.tabele) {
            if (t.nowa) cel.createTable({t.nazwa, t.kolumny});
            QStringList kolumny;
            for (const sql::Column& k : t.kolumny) kolumny << k.name;
            cel.insertAll(t.nazwa, kolumny, t.wiersze);
        }
    });
}

QString opisDopisanych(const Roznica& r) {
    QStringList czesci;
    for (const Roznica::Tabela& t : r.tabele) czesci << QStringLiteral("%1: %2").arg(t.nazwa).arg(t.wiersze.size());
    return czesci.join(QStringLiteral(", "));
}

// How many clashes a file's report names; the rest are counted.
constexpr int NazwanychKolizji = 10;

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
                const sql::Database cel = sql::Database::open(plik);
                Roznica r;
                // Compared and written under the schema's write lock, so that no workstation
                // saves in between.
                cel.transaction([&] {
                    r = porownaj(zrodlo, cel);
                    if (r.kolizje.isEmpty() && r.zmiany()) dopisz(cel, r);
                });
                if (!r.kolizje.isEmpty()) {
                    ++wynik.bledy;
                    QStringList nazwane = r.kolizje.mid(0, NazwanychKolizji);
                    if (r.kolizje.size() > NazwanychKolizji)
                        nazwane << QStringLiteral("i %1 innych").arg(r.kolizje.size() - NazwanychKolizji);
                    raport(QStringLiteral("%1: nie przeniesiono, na serwerze nic nie zmieniono: schemat %2 ma pod tymi samymi "
                                          "kluczami inne wiersze (%3). Popraw te wiersze w pliku albo na serwerze i uruchom "
                                          "przenoszenie ponownie.")
                               .arg(plik, schemat, nazwane.join(QStringLiteral("; "))));
                } else if (!r.zmiany()) {
                    ++wynik.wczesniej;
                    raport(QStringLiteral("%1: już na serwerze (schemat %2), bez zmian.").arg(plik, schemat));
                } else {
                    ++wynik.uzupelnione;
                    wynik.wiersze += r.brakujace;
                    raport(QStringLiteral("%1: schemat %2 był już na serwerze; dopisano brakujące wiersze: %3 (%4).")
                               .arg(plik, schemat)
                               .arg(r.brakujace)
                               .arg(opisDopisanych(r)));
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
