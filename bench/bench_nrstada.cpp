// The herd-number renumbering across the programme databases: 36 serology month files
// (three years) of 100 batches and 500 herd seats each, 150 herd seats of every file
// holding the number renumbered (5,400 occurrences). A run renumbers the old number to the
// new one and is then set back, untimed, by the renumbering the other way.
#include "core/globals.h"
#include "db/maszyneria.h"
#include "db/serologia.h"
#include "db/tabele.h"
#include "dictionaries/gospodarstwo.h"
#include "platform/sql/database.h"
#include "platform/desktop/okna/messages.h"
#include "platform/places.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QTemporaryDir>
#include "bench/instalacja.h"
#include "bench/uruchom.h"

#include <benchmark/benchmark.h>

using namespace tavrel;
using namespace tavrel::slowniki;

namespace {

const QString Kod = QStringLiteral("1401");
const QString Stary = QStringLiteral("140100001-001");
const QString Nowy = QStringLiteral("140199999-001");

struct Zestaw : bench::Katalogi {
    bench::OknoGlowne glowne{Kod, QStringLiteral("15.03.2026"), QString()};
    Zestaw() {
        bench::NowaBazaStale();
        bench::NowaBazaRobocza();
        const int rok = QDate::currentDate().year();
        for (int r = rok - 2; r <= rok; ++r)
            for (int m = 1; m <= 12; ++m) miesiac(QDate(r, m, 1));
        komunikaty.clear();
    }
    // 100 batches, 500 herd seats; every third herd seat of the first 450 holds the old number.
    static void miesiac(const QDate& d) {
        auto b = bench::NowyMiesiac(QStringLiteral("Ser"), Kod, d.year(), d.month(), &db::TworzBaze);
        const auto seq = [](int n) { return bench::Liczby(n); };
        b.transaction([&] {
            b.exec(seq(100) + QStringLiteral("INSERT INTO PARTIA (Partia, Powiat, DataPobr, LEKARZ) SELECT i + 1, %1, ?, 'Lekarz' FROM s")
                                  .arg(Kod),
                   {d});
            b.exec(seq(500) + QStringLiteral("INSERT INTO PARTIAG (PartiaG, Partia, NrGospod, Wlasciciel, MiejscowoscPobr) "
                                             "SELECT i + 1, i / 5 + 1, CASE WHEN i < 450 AND i % 3 = 0 THEN ? "
                                             "ELSE '14010' || (i + 1000) || '-001' END, 'Kowalski', 'Wola' FROM s"),
                   {Stary});
        });
    }
};

Zestaw* zestaw = nullptr;

void zamien(const QString& z, const QString& na) {
    const auto r = ZamienNrStada(z, na, std::nullopt);
    if (r) ZakonczZamiane(*r, [] {});
}

void BM_ZamienNrStada(benchmark::State& s) {
    for (auto _ : s) {
        ZamienNrStada(Stary, Nowy, std::nullopt);
        s.PauseTiming();
        // The record of the renumbering is closed, and the files set back.
        for (const sql::Row& w : g().BazaStale.select(QStringLiteral("SELECT ") + g().BazaStale.idSelect() +
                                                      QStringLiteral(" FROM ZamianaNrStada")))
            g().BazaStale.exec(QStringLiteral("DELETE FROM ZamianaNrStada WHERE ") + g().BazaStale.id() + QStringLiteral(" = ?"),
                               {w.value(sql::Wiersz)});
        s.counters["wystapien"] = g().BazaRobot.scalar(QStringLiteral("SELECT count(*) FROM SerWynik")).toInt();
        zamien(Nowy, Stary);
        s.ResumeTiming();
    }
    if (!zestaw->komunikaty.entries.isEmpty()) s.SkipWithError(qPrintable(zestaw->komunikaty.texts().join(u'|').left(300)));
}
BENCHMARK(BM_ZamienNrStada)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return tavrel::bench::UruchomZZestawem(argc, argv, zestaw, "36 month files"); }
