#include "programmes/common/import_wynikow.h"

#include "core/exchange/linie.h"
#include "db/indeksy.h"
#include "platform/dateformat.h"

#include <QHash>
#include <cmath>

namespace tavrel::wspolne {

namespace {

using wymiana::Pole;
using Q = sql::Database;

struct Probka {
    qint64 partiaG = 0;
    int nrStado = 0, nrProbki = 0;
    QString gatunek;
    QStringList flagi;  // by test index
};

struct Siedziba {
    qint64 partia = 0;
    QString nrGospod;
};

// Key of a result row: herd seat and sample number.
using Klucz = std::pair<qint64, qint64>;

// Everything the matching reads, loaded once per import.
class Pamiec {
public:
    Pamiec(const sql::Database& b, const UkladWynikow& u) : baza(b), uklad(u) {
        QString kolumny = QStringLiteral("PartiaG, NrStado, NrProbki, NrKolczyka, Gatunek");
        for (const TestWynikow& t : u.testy) kolumny += QStringLiteral(", ") + Q::q(t.flagaProbki);
        const auto wiersze = baza.select(QStringLiteral("SELECT ") + kolumny + QStringLiteral(" FROM ") + Q::q(u.tabelaProbek) +
                                         QStringLiteral(" ORDER BY ") + baza.id());
        for (const sql::Row& r : wiersze) {
            Probka p{r.value(0).toLongLong(), r.value(1).toInt(), r.value(2).toInt(), r.text(QStringLiteral("Gatunek")), {}};
            for (int i = 0; i < u.testy.size(); ++i) p.flagi << r.value(5 + i).toString();
            probki[r.text(QStringLiteral("NrKolczyka")).toLower()].append(p);
        }
        for (const sql::Row& r : baza.select(QStringLiteral("SELECT PartiaG, Partia, NrGospod FROM ") + Q::q(u.tabelaSiedzib) +
                                             QStringLiteral(" ORDER BY ") + baza.id())) {
            const qint64 id = r.value(0).toLongLong();
            if (!siedziby.contains(id)) siedziby.insert(id, {r.value(1).toLongLong(), r.text(QStringLiteral("NrGospod"))});
        }
    }

    const QList<Probka> kandydaci(const QString& kolczyk) const { return probki.value(kolczyk.toLower()); }
    const Siedziba* siedziba(qint64 id) const {
        const auto it = siedziby.constFind(id);
        return it == siedziby.constEnd() ? nullptr : &*it;
    }
    // The identity of the first result row of the sample in the test's table, -1 when none.
    qint64 wiersz(int test, qint64 partiaG, qint64 nrProbki) {
        auto it = wyniki.find(test);
        if (it == wyniki.end()) {
            QHash<Klucz, qint64> h;
            for (const sql::Row& r : baza.select(QStringLiteral("SELECT ") + baza.idSelect() + QStringLiteral(", Partia, NrProbki FROM ") +
                                                 Q::q(uklad.testy[test].tabela) + QStringLiteral(" ORDER BY ") + baza.id())) {
                const Klucz k{r.value(1).toLongLong(), r.value(2).toLongLong()};
                if (!h.contains(k)) h.insert(k, r.value(0).toLongLong());
            }
            it = wyniki.insert(test, h);
        }
        return it->value({partiaG, nrProbki}, -1);
    }

private:
    const sql::Database& baza;
    const UkladWynikow& uklad;
    QHash<QString, QList<Probka>> probki;
    QHash<qint64, Siedziba> siedziby;
    QHash<int, QHash<Klucz, qint64>> wyniki;
};

struct Przerwanie {};

}  // namespace

int Calkowita16(const QString& tekst) {
    const auto r = calkowitaZTekstu(tekst);  // half to even
    if (!r) throw BladTypu();
    if (*r < -32768 || *r > 32767) throw Blad(nr::Przepelnienie, QStringLiteral("Przepełnienie"));
    return int(*r);
}

NaglowekWynikow ZnajdzNaglowek(const QStringList& linie, const UkladWynikow& u) {
    NaglowekWynikow n;
    for (int i = 0; i < linie.size(); ++i) {
        if (linie[i].trimmed().isEmpty()) {
            n.pustaLinia = true;
            return n;
        }
        const QString l = wymiana::Dopelnij(linie[i], u.separatory);
        if (!wymiana::Znacznik(l, u.znacznik)) continue;
        n.linia = i;
        n.powiat = Pole(l, u.polePowiatu);
        n.data = Pole(l, u.poleDaty);
        n.dataWynikow = Pole(l, u.poleDatyWynikow);
        return n;
    }
    return n;
}

WynikWczytania WczytajWyniki(const sql::Database& baza, const QStringList& linie, int od, const UkladWynikow& u) {
    WynikWczytania w;
    try {
        baza.transaction([&] {
            // The completeness check that follows looks result rows up one by one.
            db::Indeks(baza, u.tabelaProbek, QStringLiteral("PartiaG, NrStado"));
            for (const TestWynikow& t : u.testy) db::Indeks(baza, t.tabela, QStringLiteral("Partia, NrProbki"));
            Pamiec pamiec(baza, u);
            QString nrGospod;
            for (int i = od; i < linie.size(); ++i) {
                if (linie[i].trimmed().isEmpty()) {
                    w.koniec = WynikWczytania::PustaLinia;
                    return;
                }
                const QString l = wymiana::Dopelnij(linie[i], u.separatory);
                if (wymiana::Znacznik(l, u.znacznikSiedziby)) {
                    nrGospod = Pole(l, u.poleNrGospod);
                    continue;
                }
                const int wiersz = i + 1;
                const auto calkowita = [&](int pole) { return wymiana::WPolu(wiersz, pole + 1, [&] { return Calkowita16(Pole(l, pole)); }); };
                const int nrStado = calkowita(u.poleNrStado);
                const int nrProbki = calkowita(u.poleNrProbki);
                const QString kolczyk = Pole(l, u.poleKolczyka);
                const QString gatunek = Pole(l, u.poleGatunku);
                QList<int> zlecone;
                for (int t = 0; t < u.testy.size(); ++t)
                    if (Pole(l, u.testy[t].poleFlagi) == QLatin1String("T")) zlecone << t;
                const Probka* trafiona = nullptr;
                const QList<Probka> kandydaci = pamiec.kandydaci(kolczyk);
                for (const Probka& p : kandydaci) {
                    bool pasuje = true;
                    for (int t : zlecone) pasuje = pasuje && p.flagi[t] == QLatin1String("T");
                    if (!pasuje || p.nrStado != nrStado || p.nrProbki != nrProbki || p.gatunek != gatunek) continue;
                    const Siedziba* s = pamiec.siedziba(p.partiaG);
                    if (!s) continue;
                    if (s->nrGospod != nrGospod) {
                        w.koniec = WynikWczytania::Niezgodnosc;
                        w.kolczyk = kolczyk;
                        w.nrGospod = nrGospod;
                        throw Przerwanie{};
                    }
                    trafiona = &p;
                    if (!w.partie.contains(s->partia)) w.partie << s->partia;
                    break;
                }
                if (!trafiona) continue;
                ++w.dopasowane;
                for (int t : zlecone) {
                    const qint64 id = pamiec.wiersz(t, trafiona->partiaG, trafiona->nrProbki);
                    if (id < 0) continue;
                    QVariantMap wartosci;
                    for (const auto& [pole, kolumna] : u.testy[t].pola) wartosci.insert(kolumna, Pole(l, pole));
                    wymiana::WPolu(wiersz, 0, [&] { baza.update(u.testy[t].tabela, id, wartosci); });
                }
            }
        });
    } catch (const Przerwanie&) {
        w.partie.clear();
        w.dopasowane = 0;
    }
    return w;
}

QString PobierzWynikBadania(const sql::Database& baza, const QString& tabela, const QString& kolumna, qint64 partiaG,
                            qint64 nrProbki) {
    const auto r = baza.first(QStringLiteral("SELECT ") + Q::q(kolumna) + QStringLiteral(" FROM ") + Q::q(tabela) +
                                  QStringLiteral(" WHERE Partia = ? AND NrProbki = ? ORDER BY ") + baza.id(),
                              {partiaG, nrProbki});
    return r ? r->text(kolumna) : QString();
}

bool KompletWynikow(const sql::Database& baza, qint64 partia, const UkladWynikow& u, const std::function<void()>& blad) {
    QString kolumny = QStringLiteral("NrProbki");
    for (const TestWynikow& t : u.testy) kolumny += QStringLiteral(", ") + Q::q(t.flagaProbki);
    const auto siedziby = baza.select(QStringLiteral("SELECT PartiaG FROM ") + Q::q(u.tabelaSiedzib) +
                                          QStringLiteral(" WHERE Partia = ? ORDER BY ") + baza.id(),
                                      {partia});
    for (const sql::Row& s : siedziby) {
        const qint64 partiaG = s.value(0).toLongLong();
        bool komplet = true;
        const auto probki = baza.select(QStringLiteral("SELECT ") + kolumny + QStringLiteral(" FROM ") + Q::q(u.tabelaProbek) +
                                            QStringLiteral(" WHERE PartiaG = ? ORDER BY ") + baza.id(),
                                        {partiaG});
        for (const sql::Row& p : probki)
            for (int t : u.kolejnoscKompletu) {
                if (p.value(1 + t).toString() != QLatin1String("T")) continue;
                QString wynik;
                try {
                    wynik = PobierzWynikBadania(baza, u.testy[t].tabela, u.testy[t].kolumnaGlowna, partiaG, p.value(0).toLongLong());
                } catch (const Blad&) {
                    if (blad) blad();
                }
                if (wynik.isEmpty()) komplet = false;
            }
        if (!komplet) return false;
    }
    return true;
}

}  // namespace tavrel::wspolne
