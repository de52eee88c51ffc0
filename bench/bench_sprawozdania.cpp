// The counts of the Aujeszky monthly reports, timed over 12 Aujeszky month files of 1,000
// batches (a quarter of them monitoring batches with results dates spread over the year),
// 4,000 herd seats and 20,000 samples each: the examined herds of a monitoring month
// (twelve files read) and the tested and positive counts of one month's round.
#include "core/globals.h"
#include "db/maszyneria.h"
#include "db/programy/bazy_programow.h"
#include "db/tabele.h"
#include "exports/sprawozdania/liczenie.h"
#include "exports/sprawozdania/sprawozdania.h"
#include "platform/sql/database.h"
#include "platform/desktop/okna/messages.h"
#include "platform/places.h"

#include <QDir>
#include <QTemporaryDir>
#include "bench/instalacja.h"
#include "bench/uruchom.h"

#include <benchmark/benchmark.h>

using namespace tavrel;

namespace {

constexpr int Rok = 2024;
const QString Kod = QStringLiteral("1401");

QString seq(int n) {
    return QStringLiteral("WITH RECURSIVE s(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM s WHERE i < %1) ").arg(n - 1);
}

// One month: batches 1..1000 (every fourth a monitoring batch of examination 1 or 2 whose
// results date walks over the year, the others of rounds 1 to 3), four herd seats per
// batch (herd numbers repeating over 3,000 herds), five samples per herd seat, every tenth
// positive.
void miesiac(int m) {
    const QString win = sprawozdania::PlikAujeszky(Kod, Rok, m);
    QDir().mkpath(QFileInfo(places::local(win)).path());
    db::programy::TworzBazyAuj(win, {QDate(Rok, m, 1), Kod, db::MiesiacWielkimi(m)});
    auto b = db::OtworzBaze(win);
    b.transaction([&] {
        b.exec(seq(1000) + QStringLiteral(
                               "INSERT INTO Partia (Partia, BadanieNr, BadanieNrX, DataWyniki) SELECT i + 1, "
                               "CASE WHEN i % 4 = 0 THEN 'M' ELSE CAST(i % 3 + 1 AS TEXT) END, "
                               "CASE WHEN i % 8 = 0 THEN '1' WHEN i % 4 = 0 THEN '2' ELSE NULL END, "
                               "date('%1-01-01', '+' || ((i * 7 + %2) % 365) || ' days') FROM s")
                               .arg(Rok)
                               .arg(m));
        b.exec(seq(4000) + QStringLiteral("INSERT INTO PartiaG (PartiaG, Partia, NrGospod, Ogolem) SELECT i + 1, i / 4 + 1, "
                                          "'PL' || printf('%07d', (i * 13 + %1) % 3000) || '-001', i % 50 + 1 FROM s")
                               .arg(m));
        b.exec(seq(20000) + QStringLiteral("INSERT INTO Badanie (PartiaG, NrProbki, Wynik) SELECT i / 5 + 1, i % 5 + 1, "
                                           "CASE WHEN i % 10 = 0 THEN 'dodatni' ELSE 'ujemny' END FROM s"));
    });
}

// The chains' notices of new files are answered.
struct Dane : bench::Katalogi {
    Dane() {
        bench::NowaBazaStale();
        bench::NowaBazaRobocza();
        for (int m = 1; m <= 12; ++m) miesiac(m);
        g().BazaProgramu.close();
        komunikaty.clear();
    }
};

Dane* zestaw = nullptr;

void BM_ZbadaneMonitoringuRok(benchmark::State& s) {
    sprawozdania::Zliczenie z;
    for (auto _ : s) {
        sprawozdania::CzyscTabeleLiczenia(g().BazaRobot);
        z = sprawozdania::LiczZbadaneStada(Kod, Rok, 6, QStringLiteral("1"), g().BazaRobot);
    }
    s.counters["stad"] = double(z.stada);
    s.counters["zwierzat"] = double(z.zwierzeta);
}
BENCHMARK(BM_ZbadaneMonitoringuRok)->Unit(benchmark::kMillisecond);

void BM_ZbadanoIDodatnieMiesiaca(benchmark::State& s) {
    const QString plik = sprawozdania::PlikAujeszky(Kod, Rok, 6);
    sprawozdania::Zliczenie zb, dod;
    for (auto _ : s) {
        sprawozdania::CzyscTabeleLiczenia(g().BazaRobot);
        zb = sprawozdania::PrzeliczZbadano(plik, QStringLiteral("1"), g().BazaRobot);
        sprawozdania::CzyscTabeleLiczenia(g().BazaRobot);
        dod = sprawozdania::PrzeliczDodatnie(plik, QStringLiteral("1"), g().BazaRobot);
    }
    s.counters["stad"] = double(zb.stada);
    s.counters["probek"] = double(zb.probki);
    s.counters["dodatnich"] = double(dod.probki);
}
BENCHMARK(BM_ZbadanoIDodatnieMiesiaca)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return bench::UruchomZZestawem(argc, argv, zestaw, "12 Aujeszky months of 1,000 batches, 4,000 herd seats, 20,000 samples");
}
