#include "programmes/aujeszky/wyniki_auj.h"

#include "core/exchange/linie.h"
#include "programmes/common/import_wynikow.h"

#include <QHash>

namespace tavrel::aujeszky {

namespace {

using wymiana::Pole;

bool koniecDanych(const QString& linia) { return linia.trimmed().isEmpty(); }

// A refusal in the middle of the file: the transaction is given up.
struct Odmowa {};

struct Siedziba {
    qint64 partiaG, partia;
    QString budynekNr, wBudynku;
};

struct Probka {
    qint64 id;
    int nrStado, nrProbki;
    bool bezUwag;
};

}  // namespace

NaglowekWynikowAuj ZnajdzNaglowekWynikowAuj(const QStringList& linie) {
    NaglowekWynikowAuj n;
    for (int i = 0; i < linie.size(); ++i) {
        if (koniecDanych(linie[i])) return n;
        const QString l = wymiana::Dopelnij(linie[i], SeparatoryWynikowAuj);
        if (!wymiana::Znacznik(l, ZnacznikWynikowAuj)) continue;
        n.linia = i;
        n.powiat = Pole(l, 2);
        n.data = Pole(l, 8);
        n.dataDoLab = Pole(l, 9);
        n.dataRozpBad = Pole(l, 10);
        n.dataZakBad = Pole(l, 11);
        n.dataWynikow = Pole(l, 14);
        return n;
    }
    return n;
}

WczytaneWynikiAuj WczytajWynikiAuj(const sql::Database& baza, const QStringList& linie, int od, DopasowanieWynikow d) {
    WczytaneWynikiAuj w;
    const bool poBudynku = d == DopasowanieWynikow::PoBudynku;
    try {
        baza.transaction([&] {
            // The month's herd seats by herd number, in the table's order: read once.
            QHash<QString, QList<Siedziba>> siedziby;
            for (const sql::Row& r : baza.select(QStringLiteral("SELECT PartiaG, Partia, NrGospod, BudynekNr, WBudynku FROM PartiaG "
                                                                "ORDER BY ") + baza.id()))
                siedziby[r.text(QStringLiteral("NrGospod"))].append({r.value(0).toLongLong(), r.value(1).toLongLong(),
                                                                     r.text(QStringLiteral("BudynekNr")),
                                                                     r.text(QStringLiteral("WBudynku"))});
            std::optional<qint64> partiaG;
            QList<Probka> probki;  // the current herd seat's samples, in the table's order
            for (int i = od; i < linie.size(); ++i) {
                if (koniecDanych(linie[i])) return;
                const QString l = wymiana::Dopelnij(linie[i], SeparatoryWynikowAuj);
                if (wymiana::Znacznik(l, QStringLiteral("[PartiaG]"))) {
                    partiaG.reset();
                    w.nrGospod = Pole(l, 1);
                    const QList<Siedziba> kandydaci = siedziby.value(w.nrGospod);
                    const Siedziba* s = nullptr;
                    if (kandydaci.size() == 1 || (!poBudynku && !kandydaci.isEmpty())) {
                        s = &kandydaci.first();
                    } else {
                        const QString budynek = Pole(l, 12), miejsce = Pole(l, 14);
                        for (const Siedziba& k : kandydaci)
                            if (!miejsce.isEmpty() && k.budynekNr == budynek && k.wBudynku == miejsce) {
                                s = &k;
                                break;
                            }
                    }
                    if (!s) continue;
                    partiaG = s->partiaG;
                    w.partia = s->partia;
                    probki.clear();
                    for (const sql::Row& r : baza.select(QStringLiteral("SELECT ") + baza.idSelect() +
                                                             QStringLiteral(", NrStado, NrProbki, Uwagi FROM Badanie WHERE "
                                                                            "PartiaG = ? ORDER BY ") + baza.id(),
                                                         {*partiaG}))
                        probki.append({r.value(sql::Wiersz).toLongLong(), r.value(QStringLiteral("NrStado")).toInt(),
                                       r.value(QStringLiteral("NrProbki")).toInt(), r.text(QStringLiteral("Uwagi")).isEmpty()});
                    continue;
                }
                if (!partiaG) {
                    w.koniec = WczytaneWynikiAuj::BrakSiedziby;
                    throw Odmowa{};
                }
                if (poBudynku && l.left(10) == QString(10, wymiana::Separator)) {
                    w.koniec = WczytaneWynikiAuj::UszkodzonaLinia;
                    throw Odmowa{};
                }
                const auto calkowita = [&](int pole) {
                    return wymiana::WPolu(i + 1, pole + 1, [&] { return wspolne::Calkowita16(Pole(l, pole)); });
                };
                const int nrStado = calkowita(0);
                const int nrProbki = poBudynku ? calkowita(1) : 0;
                Probka* p = nullptr;
                for (Probka& k : probki)
                    if (k.nrStado == nrStado && (!poBudynku || k.nrProbki == nrProbki)) {
                        p = &k;
                        break;
                    }
                if (!p) continue;
                QVariantMap zmiany{{QStringLiteral("Elisa"), Pole(l, 8)},
                                   {QStringLiteral("Wynik"), Pole(l, 9)},
                                   {QStringLiteral("NieBadaj"), Pole(l, 2) == QLatin1String("T") ? QVariant(QStringLiteral("T"))
                                                                                                : QVariant()}};
                if (p->bezUwag) {
                    zmiany.insert(QStringLiteral("Uwagi"), Pole(l, 10));
                    p->bezUwag = Pole(l, 10).isEmpty();
                }
                wymiana::WPolu(i + 1, 0, [&] { baza.update(QStringLiteral("Badanie"), p->id, zmiany); });
                ++w.zapisane;
            }
        });
    } catch (const Odmowa&) {
        w.zapisane = 0;
    }
    return w;
}

bool KompletWynikowAuj(const sql::Database& baza, qint64 partia) {
    return baza
               .scalar(QStringLiteral("SELECT count(*) FROM Badanie b JOIN PartiaG g ON g.PartiaG = b.PartiaG "
                                      "WHERE g.Partia = ? AND (b.Wynik IS NULL OR b.Wynik = '')"),
                       {partia})
               .toInt() == 0;
}

}  // namespace tavrel::aujeszky
