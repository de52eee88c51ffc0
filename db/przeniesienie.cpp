#include "db/przeniesienie.h"

#include "db/deklaracje.h"

#include "platform/dateformat.h"
#include "platform/sql/database.h"
#include "platform/errors.h"
#include "platform/sql/lacze_serwera.h"
#include "platform/sql/rodzaj_czynnosci.h"

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <algorithm>
#include <optional>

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
    const QDateTime dt = ChwilaIso(t);
    if (!dt.isValid())
        throw Blad(nr::KonwersjaTypu,
                   QStringLiteral("Wartość '%1' w polu %2 tabeli %3 nie jest datą.").arg(t, kolumna, tabela));
    return dt;
}

// A number as a reference holds it, whether kept as a number or as digits ("001" is 1).
QString numerTekst(const QVariant& v) {
    if (!v.isValid() || v.isNull()) return QString();
    bool ok = false;
    const qlonglong n = v.toString().trimmed().toLongLong(&ok);
    return ok ? QString::number(n) : v.toString().trimmed();
}

QString nazwaKolumny(const QString& tabela, const QString& kolumna) { return (tabela + u'.' + kolumna).toLower(); }

int indeks(const QList<sql::Column>& kolumny, const QString& nazwa) {
    for (int i = 0; i < kolumny.size(); ++i)
        if (kolumny[i].name.compare(nazwa, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

// The numbers the rows compared or moved so far hold on the server, per referenced column
// ("tabela.kolumna"; another file's "plik:tabela.kolumna"): the file's number (as
// numerTekst) -> the server's; and the next number nobody holds there.
struct Numery {
    QHash<QString, QHash<QString, QVariant>> mapy;
    QHash<QString, qlonglong> wolne;
    QSet<QString> nieprzeniesione;  // the files (lower case) whose rows did not reach the server
};

QString kluczOdwolania(const Odwolanie& o) {
    return (o.plik.isEmpty() ? QString() : o.plik.toLower() + u':') + nazwaKolumny(o.tabela, o.cel);
}

// A row's references as the server holds them: each the number the row it points at holds
// there, in the kind of the referencing column. A reference to none of the rows keeps pointing
// at none: at a number nobody holds there. A reference into a file whose rows did not reach
// the server stops the file (the number it holds there is not known).
void odwolaniaNaSerwer(const QString& tabela, const KluczWiersza* k, const QList<sql::Column>& kolumny, QVariantList& v,
                       Numery& numery) {
    if (!k) return;
    for (const Odwolanie& o : k->odwolania) {
        const int i = indeks(kolumny, o.kolumna);
        const QString n = numerTekst(v.value(i));
        if (i < 0 || n.isEmpty()) continue;
        if (!o.plik.isEmpty() && numery.nieprzeniesione.contains(o.plik.toLower()))
            throw Blad(nr::BrakElementu, QStringLiteral("tabela %1, kolumna %2 wskazuje wiersze tabeli %3 pliku %4, którego nie "
                                                        "przeniesiono: popraw najpierw ten plik i uruchom przenoszenie ponownie")
                                             .arg(tabela, o.kolumna, o.tabela, o.plik));
        const QString cel = kluczOdwolania(o);
        if (!numery.mapy.contains(cel)) continue;
        QHash<QString, QVariant>& mapa = numery.mapy[cel];
        if (!mapa.contains(n)) mapa.insert(n, numery.wolne[cel]++);
        const QVariant naSerwerze = mapa.value(n);
        v[i] = kolumny[i].type == sql::Typ::Text || kolumny[i].type == sql::Typ::Memo ? QVariant(numerTekst(naSerwerze)) : naSerwerze;
    }
}

struct Przeniesiona {
    int tabele = 0;
    qint64 wiersze = 0;
};

// A whole file onto the server: its rows keep their numbers (recorded in `wlasne`) and its
// references into its own rows their values; its references into files moved before
// (`innych`) follow the numbers those rows hold there.
Przeniesiona przenies(const sql::Database& zrodlo, const QString& sciezka, Numery innych, Numery& wlasne) {
    Przeniesiona w;
    const QStringList tabele = zrodlo.tables();
    sql::Database::createWith(sciezka, [&](const sql::Database& cel) {
        for (const QString& tabela : tabele) {
            const QList<sql::Column> kolumny = zrodlo.columns(tabela);
            const KluczWiersza* klucz = KluczTabeli(tabela, kolumny, tabele);
            const int nNumer = klucz && !klucz->numer.isEmpty() ? indeks(kolumny, klucz->numer) : -1;
            const QString kluczNumeru = nNumer >= 0 ? nazwaKolumny(tabela, klucz->numer) : QString();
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
                QVariantList v;
                for (const sql::Column& k : kolumny) v << r.value(k.name);
                odwolaniaNaSerwer(tabela, klucz, kolumny, v, innych);
                if (nNumer >= 0) {
                    const QString n = numerTekst(v[nNumer]);
                    wlasne.mapy[kluczNumeru].insert(n, v[nNumer]);
                    wlasne.wolne[kluczNumeru] = std::max(wlasne.wolne.value(kluczNumeru, 1), n.toLongLong() + 1);
                }
                for (int i = 0; i < kolumny.size(); ++i)
                    wartosci << (kolumny[i].type == sql::Typ::Date ? dataNaSerwer(v[i], tabela, kolumny[i].name) : v[i]);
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
// on one side and as a real on the other, are the same value; no value and the empty text
// are one value, as the program reads them.
QString porownywalna(const QVariant& v, const sql::Column& k, const QString& tabela) {
    if (!v.isValid() || v.isNull()) return QString();
    switch (k.type) {
    case sql::Typ::Date: {
        const QVariant d = dataNaSerwer(v, tabela, k.name);
        return d.isNull() ? QString() : d.toDateTime().toString(Qt::ISODate);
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

// A file's table as read: its columns, its declaration and its rows (the file's values).
struct TabelaPliku {
    QString nazwa;
    QList<sql::Column> kolumny;
    const KluczWiersza* klucz = nullptr;
    QList<QVariantList> wiersze;
};

// The tables of a file, those whose numbers others hold before those that hold them.
QList<TabelaPliku> czytajPlik(const sql::Database& zrodlo) {
    const QStringList nazwy = zrodlo.tables();
    QList<TabelaPliku> wszystkie;
    for (const QString& tabela : nazwy) {
        TabelaPliku t{tabela, zrodlo.columns(tabela), nullptr, {}};
        t.klucz = KluczTabeli(tabela, t.kolumny, nazwy);
        QStringList wybor;
        for (const sql::Column& k : t.kolumny) wybor << sql::Database::q(k.name);
        for (const sql::Row& w :
             zrodlo.select(QStringLiteral("SELECT %1 FROM %2 ORDER BY %3").arg(wybor.join(','), sql::Database::q(tabela), zrodlo.id()))) {
            QVariantList v;
            for (int i = 0; i < t.kolumny.size(); ++i) v << w.value(i);
            t.wiersze << v;
        }
        wszystkie << t;
    }
    QList<TabelaPliku> kolejne;
    QStringList gotowe;
    while (!wszystkie.isEmpty()) {
        const auto wolna = std::find_if(wszystkie.begin(), wszystkie.end(), [&](const TabelaPliku& t) {
            if (!t.klucz) return true;
            return std::all_of(t.klucz->odwolania.begin(), t.klucz->odwolania.end(), [&](const Odwolanie& o) {
                return !o.plik.isEmpty() || o.tabela.compare(t.nazwa, Qt::CaseInsensitive) == 0 ||
                       gotowe.contains(o.tabela, Qt::CaseInsensitive);
            });
        });
        const auto i = wolna == wszystkie.end() ? wszystkie.begin() : wolna;
        gotowe << i->nazwa;
        kolejne << *i;
        wszystkie.erase(i);
    }
    return kolejne;
}

// A row of the file whose key the server holds with other values.
struct Kolizja {
    QString tabela;
    int wiersz;
};

// What a file adds to its schema on the server: the rows the server lacks (their numbers
// the server's, their references following), the clashes, and what the report tells besides.
struct Roznica {
    struct Tabela {
        QString nazwa;
        QList<sql::Column> kolumny;
        bool nowa = false;  // the server's schema has no such table
        QList<QVariantList> wiersze;  // to be written, in the file's order
    };
    QList<Tabela> tabele;
    QStringList kolizje;
    QList<Kolizja> miejscaKolizji;
    QStringList uwagi;
    qint64 brakujace = 0;
    bool zmiany() const {
        return brakujace > 0 || std::any_of(tabele.begin(), tabele.end(), [](const Tabela& t) { return t.nowa; });
    }
};

// One comparison for every table, in the order of czytajPlik: a row is looked up on the
// server by its key (db/deklaracje.h), its references read as the numbers the server gives
// the rows they point at; a row found with the same values is there already (its number on
// the server is what references to it become), a row not found arrives with the server's
// next free number, and a row found with other values is a clash, named by its key. A
// table without a key has its rows named by all their values.
Roznica porownaj(const QList<TabelaPliku>& plik, const sql::Database& cel, Numery& numery) {
    Roznica r;
    const QChar Rozdzielnik(0x1f);
    for (const TabelaPliku& tp : plik) {
        const QString& tabela = tp.nazwa;
        const KluczWiersza* k = tp.klucz;
        Roznica::Tabela t{tabela, tp.kolumny, false, {}};
        const int nNumer = k && !k->numer.isEmpty() ? indeks(tp.kolumny, k->numer) : -1;
        const QString kluczNumeru = nNumer >= 0 ? nazwaKolumny(tabela, k->numer) : QString();
        // The file's values as the server takes them, references following.
        QList<QVariantList> wiersze;
        for (const QVariantList& w : tp.wiersze) {
            QVariantList v;
            for (int i = 0; i < tp.kolumny.size(); ++i)
                v << (tp.kolumny[i].type == sql::Typ::Date ? dataNaSerwer(w.value(i), tabela, tp.kolumny[i].name) : w.value(i));
            odwolaniaNaSerwer(tabela, k, tp.kolumny, v, numery);
            wiersze << v;
        }
        if (!cel.hasTable(tabela)) {
            t.nowa = true;
            t.wiersze = wiersze;
            if (nNumer >= 0) {
                qlonglong max = 0;
                for (const QVariantList& v : wiersze) {
                    numery.mapy[kluczNumeru].insert(numerTekst(v[nNumer]), v[nNumer]);
                    max = std::max(max, numerTekst(v[nNumer]).toLongLong());
                }
                numery.wolne[kluczNumeru] = max + 1;
            }
            r.brakujace += t.wiersze.size();
            r.tabele << t;
            continue;
        }
        bool kolumnyJest = true;
        for (const sql::Column& kol : t.kolumny)
            if (!cel.column(tabela, kol.name)) {
                r.kolizje << QStringLiteral("tabela %1: na serwerze brak kolumny %2").arg(tabela, kol.name);
                kolumnyJest = false;
            }
        if (!kolumnyJest) continue;
        QStringList wybor;
        for (const sql::Column& kol : t.kolumny) wybor << sql::Database::q(kol.name);
        const QList<sql::Row> serwera =
            cel.select(QStringLiteral("SELECT %1 FROM %2 ORDER BY %3").arg(wybor.join(','), sql::Database::q(tabela), cel.id()));
        const auto tekst = [&](const auto& wartosc, int i) { return porownywalna(wartosc(i), t.kolumny[i], tabela); };

        if (k && k->jedenWiersz) {
            // One record: the server's stays; what it leaves empty and the file fills is named.
            if (serwera.isEmpty()) {
                t.wiersze = wiersze;
            } else if (!wiersze.isEmpty()) {
                QStringList puste, inne;
                for (int i = 0; i < t.kolumny.size(); ++i) {
                    const QString p = tekst([&](int j) { return wiersze.first().value(j); }, i);
                    const QString sv = tekst([&](int j) { return serwera.first().value(j); }, i);
                    if (p.trimmed().isEmpty() || p == sv) continue;
                    (sv.trimmed().isEmpty() ? puste : inne) << QStringLiteral("%1 („%2”)").arg(t.kolumny[i].name, p);
                }
                if (!puste.isEmpty())
                    r.uwagi << QStringLiteral("w rekordzie %1 na serwerze puste, w pliku wypełnione: %2").arg(tabela, puste.join(QStringLiteral(", ")));
                if (!inne.isEmpty())
                    r.uwagi << QStringLiteral("w rekordzie %1 zostają wartości serwera zamiast z pliku: %2").arg(tabela, inne.join(QStringLiteral(", ")));
            }
            r.brakujace += t.wiersze.size();
            if (!t.wiersze.isEmpty()) r.tabele << t;
            continue;
        }

        QList<int> wKluczu, wCalosci;
        for (int i = 0; i < t.kolumny.size(); ++i)
            if (i != nNumer) wCalosci << i;
        if (k)
            for (const QString& n : k->kolumny) wKluczu << indeks(t.kolumny, n);
        const auto opis = [&](const auto& wartosc, QString* kluczTekst) {
            QStringList calosc, kl;
            for (int i : wCalosci) calosc << tekst(wartosc, i);
            for (int i : wKluczu) kl << tekst(wartosc, i);
            const QString c = calosc.join(Rozdzielnik);
            *kluczTekst = wKluczu.isEmpty() ? c : kl.join(Rozdzielnik);
            return c;
        };
        struct NaSerwerze {
            QString calosc;
            QVariant numer;
            bool uzyty = false;
        };
        QHash<QString, QList<NaSerwerze>> naSerwerze;  // key -> the server's rows under it
        QSet<QString> zajete;                           // the numbers held on the server or given
        qlonglong max = 0;
        for (const sql::Row& w : serwera) {
            QString kl;
            const QString c = opis([&](int i) { return w.value(i); }, &kl);
            naSerwerze[kl] << NaSerwerze{c, nNumer >= 0 ? w.value(nNumer) : QVariant()};
            if (nNumer >= 0) {
                zajete << numerTekst(w.value(nNumer));
                max = std::max(max, numerTekst(w.value(nNumer)).toLongLong());
            }
        }
        qlonglong& nastepny = numery.wolne[kluczNumeru];
        nastepny = max + 1;
        for (int wi = 0; wi < wiersze.size(); ++wi) {
            QVariantList& v = wiersze[wi];
            QString kl;
            const QString c = opis([&](int i) { return v.value(i); }, &kl);
            QList<NaSerwerze>& pod = naSerwerze[kl];
            const auto ten = std::find_if(pod.begin(), pod.end(), [&](const NaSerwerze& n) { return !n.uzyty && n.calosc == c; });
            if (ten != pod.end()) {
                ten->uzyty = true;
                if (nNumer >= 0) numery.mapy[kluczNumeru].insert(numerTekst(v[nNumer]), ten->numer);
                continue;
            }
            if (!pod.isEmpty() && !wKluczu.isEmpty()) {
                QStringList nazwany;
                for (int i : wKluczu) nazwany << QStringLiteral("%1 = %2").arg(t.kolumny[i].name, tp.wiersze[wi].value(i).toString());
                r.kolizje << QStringLiteral("tabela %1, wiersz %2: na serwerze ma inne wartości").arg(tabela, nazwany.join(QStringLiteral(", ")));
                r.miejscaKolizji << Kolizja{tabela, wi};
                continue;
            }
            if (nNumer >= 0) {
                const QVariant wPliku = v[nNumer];
                const QString n = numerTekst(wPliku);
                QVariant nowy;
                if (k->wlasny && !n.isEmpty() && !zajete.contains(n)) {
                    nowy = wPliku;
                } else {
                    while (zajete.contains(QString::number(nastepny))) ++nastepny;
                    const qlonglong numer = nastepny++;
                    // A number kept as digits keeps its width ("001").
                    nowy = t.kolumny[nNumer].type == sql::Typ::Text || t.kolumny[nNumer].type == sql::Typ::Memo
                               ? QVariant(QStringLiteral("%1").arg(numer, int(wPliku.toString().size()), 10, QLatin1Char('0')))
                               : QVariant(numer);
                    if (k->wlasny) {
                        QStringList kto;
                        for (int i : wKluczu) kto << v.value(i).toString();
                        r.uwagi << QStringLiteral("%1 %2: numer %3 jest już zajęty na serwerze, nadano numer %4")
                                       .arg(tabela, kto.join(u' '), wPliku.toString(), nowy.toString());
                    }
                }
                zajete << numerTekst(nowy);
                nastepny = std::max(nastepny, numerTekst(nowy).toLongLong() + 1);
                numery.mapy[kluczNumeru].insert(n, nowy);
                v[nNumer] = nowy;
            }
            t.wiersze << v;
        }
        r.brakujace += t.wiersze.size();
        if (!t.wiersze.isEmpty()) r.tabele << t;
    }
    return r;
}

// The batches (rows of a table whose key the clerk gives, db/deklaracje.h nowyNumer) the
// clashes belong to: a clashing row itself, or the row its references lead to. Empty when a
// clash belongs to none (a dictionary's, an operator's).
struct PartiaKolizji {
    QString tabela, kolumna;
    QVariant numer;
};
std::optional<QList<PartiaKolizji>> partieKolizji(const QList<TabelaPliku>& plik, const QList<Kolizja>& kolizje) {
    const auto tabela = [&](const QString& n) -> const TabelaPliku* {
        for (const TabelaPliku& t : plik)
            if (t.nazwa.compare(n, Qt::CaseInsensitive) == 0) return &t;
        return nullptr;
    };
    QList<PartiaKolizji> partie;
    for (const Kolizja& kol : kolizje) {
        const TabelaPliku* t = tabela(kol.tabela);
        QVariantList w = t->wiersze.value(kol.wiersz);
        bool znaleziona = false;
        for (int krok = 0; t && t->klucz && krok < 10; ++krok) {
            if (t->klucz->nowyNumer && t->klucz->kolumny.size() == 1) {
                const PartiaKolizji p{t->nazwa, t->klucz->kolumny.first(), w.value(indeks(t->kolumny, t->klucz->kolumny.first()))};
                if (std::none_of(partie.begin(), partie.end(), [&](const PartiaKolizji& q) {
                        return q.tabela == p.tabela && numerTekst(q.numer) == numerTekst(p.numer);
                    }))
                    partie << p;
                znaleziona = true;
                break;
            }
            if (t->klucz->odwolania.isEmpty() || !t->klucz->odwolania.first().plik.isEmpty()) break;
            const Odwolanie& o = t->klucz->odwolania.first();
            const QString wartosc = numerTekst(w.value(indeks(t->kolumny, o.kolumna)));
            const TabelaPliku* u = tabela(o.tabela);
            if (!u) break;
            const int c = indeks(u->kolumny, o.cel);
            const auto rodzic = std::find_if(u->wiersze.begin(), u->wiersze.end(),
                                             [&](const QVariantList& r) { return numerTekst(r.value(c)) == wartosc; });
            if (rodzic == u->wiersze.end()) break;
            t = u;
            w = *rodzic;
        }
        if (!znaleziona) return std::nullopt;
    }
    return partie;
}

// Gives the batches their next free numbers in the installation's file, every reference to
// them following, as one transaction; returns the lines "old → new".
QStringList noweNumeryPartii(const sql::Database& zrodlo, const sql::Database& cel, const QList<TabelaPliku>& plik,
                             const QList<PartiaKolizji>& partie) {
    QStringList zmiany;
    zrodlo.transaction([&] {
        QHash<QString, qlonglong> wolne;
        for (const PartiaKolizji& p : partie) {
            const QString klucz = nazwaKolumny(p.tabela, p.kolumna);
            if (!wolne.contains(klucz)) {
                const QString max = QStringLiteral("SELECT max(%1) FROM %2").arg(sql::Database::q(p.kolumna), sql::Database::q(p.tabela));
                wolne[klucz] = std::max(zrodlo.scalar(max).toLongLong(), cel.scalar(max).toLongLong()) + 1;
            }
            const qlonglong nowy = wolne[klucz]++;
            const QString zmien = QStringLiteral("UPDATE %1 SET %2 = ? WHERE %2 = ?");
            zrodlo.exec(zmien.arg(sql::Database::q(p.tabela), sql::Database::q(p.kolumna)), {nowy, p.numer});
            for (const TabelaPliku& t : plik)
                if (t.klucz)
                    for (const Odwolanie& o : t.klucz->odwolania)
                        if (o.plik.isEmpty() && o.tabela.compare(p.tabela, Qt::CaseInsensitive) == 0 &&
                            o.cel.compare(p.kolumna, Qt::CaseInsensitive) == 0)
                            zrodlo.exec(zmien.arg(sql::Database::q(t.nazwa), sql::Database::q(o.kolumna)), {nowy, p.numer});
            zmiany << QStringLiteral("%1 → %2").arg(p.numer.toString()).arg(nowy);
        }
    });
    return zmiany;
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

// A cause as a line of the move goes on after it: its lines joined by blanks, ending as a
// sentence does (a full stop added only where none ends it), so that the line reads as
// sentences, with no mark doubled.
QString zdaniaLinii(const QString& opis) {
    QString z = opis.simplified();
    while (z.endsWith(QLatin1String(".."))) z.chop(1);
    if (!z.isEmpty() && !z.endsWith(u'.') && !z.endsWith(u'!') && !z.endsWith(u'?')) z += u'.';
    return z;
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
    // The files others point into first, so that the numbers their rows hold on the server
    // are known when the others move.
    const QStringList wskazywane = PlikiWskazywane();
    std::stable_partition(pliki.begin(), pliki.end(),
                          [&](const QString& p) { return wskazywane.contains(QFileInfo(p).fileName().toLower()); });
    return pliki;
}

WynikPrzeniesienia PrzeniesNaSerwer(const QString& folderDanych, const std::function<void(const QString&)>& raport,
                                    const OpcjePrzeniesienia& opcje) {
    WynikPrzeniesienia wynik;
    // The files move as they stand: a lost link says nothing of typing kept.
    const sql::RodzajCzynnosci przenoszenie(sql::Czynnosc::BezWpisywania);
    if (!sql::serwer()) {
        raport(QStringLiteral("Nie wskazano serwera bazy danych (ustawienie baza/silnik = postgresql)."));
        ++wynik.bledy;
        return wynik;
    }
    // The numbers the rows of the files others point into hold on the server.
    Numery miedzyPlikami;
    const QStringList wskazywane = PlikiWskazywane();
    for (const QString& plik : PlikiDoPrzeniesienia(folderDanych)) {
        const QString schemat = sql::nazwaSchematu(plik);
        const QString nazwaPliku = QFileInfo(plik).fileName().toLower();
        Numery numery;
        bool naSerwerze = false;
        // The batches given new numbers in the file, told even when the server's write fails.
        QStringList przenumerowane;
        try {
            const sql::Database zrodlo = sql::Database::openLocal(plik);
            if (sql::Database::exists(plik)) {
                const sql::Database cel = sql::Database::open(plik);
                Roznica r;
                bool partieKolidujace = false;
                // Compared and written under the schema's write lock, so that no workstation
                // saves in between.
                cel.transaction([&] {
                    QList<TabelaPliku> tabele = czytajPlik(zrodlo);
                    numery = miedzyPlikami;
                    r = porownaj(tabele, cel, numery);
                    if (!r.kolizje.isEmpty()) {
                        const auto partie = partieKolizji(tabele, r.miejscaKolizji);
                        partieKolidujace = partie && !partie->isEmpty();
                        if (opcje.noweNumeryPartii && partieKolidujace) {
                            przenumerowane = noweNumeryPartii(zrodlo, cel, tabele, *partie);
                            tabele = czytajPlik(zrodlo);
                            numery = miedzyPlikami;
                            r = porownaj(tabele, cel, numery);
                        }
                    }
                    if (r.kolizje.isEmpty() && r.zmiany()) dopisz(cel, r);
                });
                naSerwerze = r.kolizje.isEmpty();
                QString uwagi;
                if (!przenumerowane.isEmpty())
                    uwagi += QStringLiteral(" Partie, których numery na serwerze oznaczają inne partie, dostały w pliku i na "
                                            "serwerze następne wolne numery: %1.")
                                 .arg(przenumerowane.join(QStringLiteral(", ")));
                if (!r.uwagi.isEmpty()) uwagi += QStringLiteral(" Uwagi: ") + r.uwagi.join(QStringLiteral("; ")) + u'.';
                if (!r.kolizje.isEmpty()) {
                    ++wynik.bledy;
                    QStringList nazwane = r.kolizje.mid(0, NazwanychKolizji);
                    if (r.kolizje.size() > NazwanychKolizji)
                        nazwane << QStringLiteral("i %1 innych").arg(r.kolizje.size() - NazwanychKolizji);
                    const QString rada =
                        partieKolidujace && !opcje.noweNumeryPartii
                            ? QStringLiteral("To partie wpisane osobno pod tymi samymi numerami: uruchom przenoszenie z opcją "
                                             "--nowe-numery-partii, a partie z pliku dostaną następne wolne numery.")
                            : QStringLiteral("Popraw te wiersze w pliku albo na serwerze i uruchom przenoszenie ponownie.");
                    raport(QStringLiteral("%1: nie przeniesiono, na serwerze nic nie zmieniono: schemat %2 ma pod tymi samymi "
                                          "kluczami inne wiersze (%3). %4")
                               .arg(plik, schemat, nazwane.join(QStringLiteral("; ")), rada));
                } else if (!r.zmiany()) {
                    ++wynik.wczesniej;
                    raport(QStringLiteral("%1: już na serwerze (schemat %2), bez zmian.%3").arg(plik, schemat, uwagi));
                } else {
                    ++wynik.uzupelnione;
                    wynik.wiersze += r.brakujace;
                    raport(QStringLiteral("%1: schemat %2 był już na serwerze; dopisano brakujące wiersze: %3 (%4).%5")
                               .arg(plik, schemat)
                               .arg(r.brakujace)
                               .arg(opisDopisanych(r), uwagi));
                }
            } else {
                const Przeniesiona p = przenies(zrodlo, plik, miedzyPlikami, numery);
                naSerwerze = true;
                ++wynik.przeniesione;
                wynik.wiersze += p.wiersze;
                raport(QStringLiteral("%1: przeniesiono do schematu %2 (tabel: %3, wierszy: %4).")
                           .arg(plik, schemat)
                           .arg(p.tabele)
                           .arg(p.wiersze));
            }
        } catch (const Blad& b) {
            ++wynik.bledy;
            // A link lost under the write says itself what became of it; a commit whose
            // answer never came may have gone through, and the move run again shows which
            // (a file on the server whole says "bez zmian", what it lacks is written).
            // (in words alone: the error's number is the program's own, never the clerk's)
            QString linia =
                b.numer == nr::NiepewnyZapis
                    ? QStringLiteral("%1: nie wiadomo, czy przeniesiono. %2 Gdy serwer znów odpowie, uruchom "
                                     "przenoszenie ponownie: plik, który jest już na serwerze, pokaże „bez zmian”, a "
                                     "czego na nim brak, zostanie dopisane.")
                          .arg(plik, zdaniaLinii(sql::przyczynaUtraty(b)))
                : b.numer == nr::UtraconeLacze
                    ? QStringLiteral("%1: przenoszenie przerwane. %2").arg(plik, zdaniaLinii(b.opis))
                    : QStringLiteral("%1: nie przeniesiono, na serwerze nic nie zmieniono. %2").arg(plik, zdaniaLinii(b.opis));
            if (!przenumerowane.isEmpty())
                linia += QStringLiteral(" W pliku partie mają już nowe numery: %1.").arg(przenumerowane.join(QStringLiteral(", ")));
            raport(linia);
        }
        if (!wskazywane.contains(nazwaPliku)) continue;
        if (!naSerwerze) {
            miedzyPlikami.nieprzeniesione << nazwaPliku;
            continue;
        }
        // This file's own numbers, as the files after it name them.
        for (auto m = numery.mapy.cbegin(); m != numery.mapy.cend(); ++m) {
            if (m.key().contains(u':')) continue;
            miedzyPlikami.mapy.insert(nazwaPliku + u':' + m.key(), m.value());
            miedzyPlikami.wolne.insert(nazwaPliku + u':' + m.key(), numery.wolne.value(m.key(), 1));
        }
    }
    return wynik;
}

}  // namespace tavrel::db
