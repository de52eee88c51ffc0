#include "exports/sprawozdania/liczenie.h"

#include "core/robocze.h"
#include "db/maszyneria.h"
#include "programmes/summaries/reguly.h"
#include "programmes/summaries/zbiory.h"

#include <QFile>
#include <QHash>
#include <QSet>

namespace tavrel::sprawozdania {

namespace {

struct Siedziba {
    qint64 partia = 0;
    QString nrGospod;
    qint64 ogolem = 0;
};

// The month's Aujeszky file read once: the batches of the round in stored order, and the
// herd seats by id and by batch, each in stored order.
struct Miesiac {
    QList<qint64> partie;
    QSet<qint64> partieRundy;
    QHash<qint64, Siedziba> siedziby;
    QHash<qint64, QList<qint64>> siedzibyPartii;
};

Miesiac wczytaj(const sql::Database& baza, const QString& runda) {
    Miesiac m;
    const QString kolejnosc = QStringLiteral(" ORDER BY ") + baza.id();
    for (const sql::Row& w : baza.select(QStringLiteral("SELECT Partia FROM Partia WHERE UPPER(BadanieNr) = UPPER(?)") +
                                             kolejnosc,
                                         {runda})) {
        const qint64 p = w.value(0).toLongLong();
        if (!m.partieRundy.contains(p)) m.partie << p;
        m.partieRundy.insert(p);
    }
    for (const sql::Row& w :
         baza.select(QStringLiteral("SELECT PartiaG, Partia, NrGospod, Ogolem FROM PartiaG") + kolejnosc)) {
        const qint64 id = w.value(0).toLongLong();
        Siedziba s{w.value(1).toLongLong(), w.value(2).toString(), w.value(3).toLongLong()};
        if (!m.siedziby.contains(id)) m.siedziby.insert(id, s);  // a sample finds the first of an id
        m.siedzibyPartii[s.partia] << id;
    }
    return m;
}

}  // namespace

void CzyscTabeleLiczenia(const sql::Database& robot) {
    CzyscTabele(robot, QStringLiteral("IloscStadZwBadan"), true);
    for (const char* t : {"ZwierzeTMP", "StadoTMP", "MiejscowoscTMP", "SerWynik"})
        CzyscTabele(robot, QString::fromLatin1(t), false);
}

Zliczenie PrzeliczZbadano(const QString& plik, const QString& runda, const sql::Database& robot) {
    Zliczenie z;
    if (!db::PlikIstnieje(plik)) return z;
    const sql::Database baza = db::OtworzBaze(plik, true);
    const Miesiac m = wczytaj(baza, runda);
    QHash<qint64, qint64> probek;
    for (const sql::Row& w : baza.select(QStringLiteral("SELECT PartiaG, COUNT(*) FROM Badanie GROUP BY PartiaG")))
        probek.insert(w.value(0).toLongLong(), w.value(1).toLongLong());
    zestawienia::ZbiorLiczacy stada(QStringLiteral("StadoTMP"), QStringLiteral("NrGospod"));
    for (qint64 p : m.partie) {
        for (qint64 id : m.siedzibyPartii.value(p)) {
            const Siedziba s = m.siedziby.value(id);
            if (stada.dodaj(s.nrGospod)) {
                ++z.stada;
                z.zwierzeta += s.ogolem;
            }
            z.probki += probek.value(id);
        }
    }
    robot.transaction([&] { stada.zapisz(robot); });
    return z;
}

Zliczenie PrzeliczDodatnie(const QString& plik, const QString& runda, const sql::Database& robot) {
    Zliczenie z;
    if (!db::PlikIstnieje(plik)) return z;
    const sql::Database baza = db::OtworzBaze(plik, true);
    const Miesiac m = wczytaj(baza, runda);
    zestawienia::ZbiorLiczacy stada(QStringLiteral("StadoTMP"), QStringLiteral("NrGospod"));
    QList<QVariantList> serWynik;
    for (const sql::Row& w :
         baza.select(QStringLiteral("SELECT PartiaG, NrProbki, Wynik FROM Badanie WHERE UPPER(Wynik) = UPPER(?) ORDER BY ") +
                         baza.id(),
                     {QStringLiteral("dodatni")})) {
        const auto s = m.siedziby.constFind(w.value(0).toLongLong());
        if (s == m.siedziby.cend() || !m.partieRundy.contains(s->partia)) continue;
        serWynik << QVariantList{s->nrGospod, w.value(1), w.value(2)};
        ++z.probki;
        if (stada.dodaj(s->nrGospod)) {
            ++z.stada;
            z.zwierzeta += s->ogolem;
        }
    }
    robot.transaction([&] {
        robot.insertAll(QStringLiteral("SerWynik"), {QStringLiteral("NRGOSPOD"), QStringLiteral("NrProbki"),
                                                     QStringLiteral("Wynik")},
                        serWynik);
        stada.zapisz(robot);
    });
    return z;
}

}  // namespace tavrel::sprawozdania
