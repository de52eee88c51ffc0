// The search for batches across the months of the working year, walked to its end (every
// hit answered "search on"): twelve serology months of 100 batches, 500 herd seats and
// 10,000 samples each. By an ear tag's beginning that 1,000 samples of each month have,
// and by an owner's beginning that every herd seat has.
#include "bench/uruchom.h"
#include "core/globals.h"
#include "db/maszyneria.h"
#include "db/serologia.h"
#include "platform/sql/database.h"
#include "platform/desktop/okna/messages.h"
#include "platform/places.h"
#include "programmes/common/szukanie_partii.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

using namespace tavrel;

namespace {

// Times one search over a year of month files that are built once and then only searched. Zestaw
// creates the files under temporary roots and fills them with SQL number sequences, so the number
// of hits is known beforehand. Each benchmark sets one criterion and hands it to szukaj, which
// counts the hits and compares them with that number.
constexpr int Rok = 2024;
const QString Kod = QStringLiteral("3012");

struct Zestaw {
    QTemporaryDir katalog;
    msg::Recorder komunikaty;
    Zestaw() {
        // The roots come first because the month paths below are resolved through places::local.
        places::setRoots(katalog.path() + QStringLiteral("/Tavrel"), katalog.path() + QStringLiteral("/R"));
        const auto seq = [](int n) {
            // The sequence starts at 0 and stops at n - 1, so seq(100) gives the 100 values 0 to
            // 99.
            return QStringLiteral("WITH RECURSIVE s(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM s WHERE i < %1) ").arg(n - 1);
        };
        for (int m = 1; m <= 12; ++m) {
            const QDate data(Rok, m, 10);
            const QString win = db::SciezkaMiesiaca(QStringLiteral("Ser"), Kod, data);
            // The month's folder has to exist before TworzBaze can create a file in it.
            QDir().mkpath(QFileInfo(places::local(win)).path());
            db::TworzBaze(win, {data, Kod, QString()});
            auto b = db::OtworzBaze(win);
            b.transaction([&] {
                b.exec(seq(100) + QStringLiteral("INSERT INTO PARTIA (Partia, Powiat, DataPobr, LEKARZ) "
                                                 "SELECT i + 1, %1, '%2', 'Lekarz' FROM s")
                                      .arg(Kod, data.toString(Qt::ISODate)));
                // Integer division puts five seats in a batch: i 0 to 4 go to batch 1, i 499 to
                // batch 100.
                b.exec(seq(500) + QStringLiteral("INSERT INTO PARTIAG (PartiaG, Partia, NrGospod, Wlasciciel, MiejscowoscPobr) "
                                                 "SELECT i + 1, i / 5 + 1, '30120' || i || '-001', 'Kowalski ' || i, 'Wola' FROM s"));
                // Seats get 20 samples each, so i 9999 falls in seat 500. Every tenth tag begins
                // with PL9, which gives 1,000 of 10,000.
                b.exec(seq(10000) + QStringLiteral("INSERT INTO BADANIE (PartiaG, NrStado, NrProbki, NrKolczyka, Gatunek) "
                                                   "SELECT i / 20 + 1, i % 20 + 1, i % 20 + 1, "
                                                   "CASE WHEN i % 10 = 0 THEN 'PL9' ELSE 'PL3' END || printf('%011d', i), "
                                                   "'Bydło' FROM s"));
            });
        }
    }
};

Zestaw* zestaw = nullptr;

void szukaj(benchmark::State& s, const wspolne::KryteriaSzukania& k, int oczekiwane) {
    for (auto _ : s) {
        int trafien = 0;
        wspolne::SzukajPartii(wspolne::SzukanieSerologii, k, Kod, Rok, [&](const wspolne::Trafienie&) {
            ++trafien;
            // True asks for the next hit; stopping at the first would leave most months
            // unsearched.
            return true;
        });
        // The recorded messages go into the error text, cut to 300 characters, because a month
        // that failed to open may explain a wrong count.
        if (trafien != oczekiwane)
            s.SkipWithError(qPrintable(QStringLiteral("%1 hits; %2").arg(trafien).arg(zestaw->komunikaty.texts().join(u'|').left(300))));
        s.counters["trafien"] = trafien;
    }
}

void BM_SzukajPoKolczyku(benchmark::State& s) {
    wspolne::KryteriaSzukania k;
    // The stored tags have capital letters, so the expected count is reached only if the search
    // ignores case.
    k.nrKolczyka = QStringLiteral("pl9");
    szukaj(s, k, 12 * 1000);
}
BENCHMARK(BM_SzukajPoKolczyku)->Unit(benchmark::kMillisecond);

void BM_SzukajPoWlascicielu(benchmark::State& s) {
    wspolne::KryteriaSzukania k;
    k.wlasciciel = QStringLiteral("kowalski");
    // Hits are counted per herd seat, not per batch: 500 in each month, 6,000 in all.
    szukaj(s, k, 12 * 500);
}
BENCHMARK(BM_SzukajPoWlascicielu)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return bench::UruchomZZestawem(argc, argv, zestaw, "twelve months");
}
