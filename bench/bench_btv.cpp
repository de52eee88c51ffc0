// The bluetongue batch search over prepared data: twelve month files of 500 batches, 2,000
// herd seats and 10,000 samples each. A bar code held only by one sample of January, sought
// by its beginning across the year and walked to its end (each month read whole, as the
// search does to pass over a file it cannot read), and a herd number held by one herd seat
// a month.
#include "bench/uruchom.h"
#include "core/globals.h"
#include "db/maszyneria.h"
#include "db/programy/bazy_programow.h"
#include "platform/database.h"
#include "platform/messages.h"
#include "platform/places.h"
#include "programmes/bluetongue/partia_btv.h"
#include "programmes/common/szukanie_partii.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

using namespace tavrel;

namespace {

constexpr int Rok = 2024;
const QString Kod = QStringLiteral("1401");

struct Zestaw {
    QTemporaryDir katalog;
    msg::Recorder komunikaty;
    Zestaw() {
        places::setRoots(katalog.path() + QStringLiteral("/Tavrel"), katalog.path() + QStringLiteral("/R"));
        const auto seq = [](int n) {
            return QStringLiteral("WITH RECURSIVE s(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM s WHERE i < %1) ").arg(n);
        };
        for (int m = 1; m <= 12; ++m) {
            const QDate data(Rok, m, 10);
            const db::Okres o{data, Kod, db::MiesiacWielkimi(m)};
            const QString win = db::programy::SciezkaPliku(db::programy::PlikProgramu::BTV, o);
            QDir().mkpath(QFileInfo(places::local(win)).path());
            db::programy::TworzBazyBTV(win, o);
            auto b = db::OtworzBaze(win);
            b.transaction([&] {
                b.exec(seq(500) + QStringLiteral("INSERT INTO Partia (Partia, Powiat, DataPobr, IlProbek, BadanieNr) "
                                                 "SELECT i, '%1', '%2', '20', '1' FROM s")
                                      .arg(Kod, data.toString(Qt::ISODate)));
                b.exec(seq(2000) + QStringLiteral("INSERT INTO PartiaG (PartiaG, Partia, NrGospod, Wlasciciel, MiejscowoscPobr, "
                                                  "Ogolem, Budynkow, BudynekNr, Obserwowane) SELECT i, (i - 1) / 4 + 1, "
                                                  "printf('%09d', i) || '-001', 'Kowalski ' || i, 'Wola', 20, 1, '1', 0 FROM s"));
                // Every month's bar codes are its own ("M<mm>..."); January alone holds "UNIKAT".
                b.exec(seq(10000) + QStringLiteral("INSERT INTO Badanie (PartiaG, NrStado, NrProbki, KodKreskowy, NrKolczyka, "
                                                   "Gatunek) SELECT (i - 1) / 5 + 1, (i - 1) % 5 + 1, i, "
                                                   "CASE WHEN %1 = 1 AND i = 7777 THEN 'UNIKAT01' ELSE 'M%2' || printf('%08d', i) END, "
                                                   "'PL' || printf('%012d', i), 'bydło' FROM s")
                                        .arg(m)
                                        .arg(m, 2, 10, QLatin1Char('0')));
            });
        }
    }
};
Zestaw* zestaw = nullptr;

void szukaj(benchmark::State& s, const wspolne::KryteriaSzukania& k, int oczekiwane) {
    for (auto _ : s) {
        int trafien = 0;
        wspolne::SzukajPartii(bluetongue::SzukanieBTV, k, Kod, Rok, [&](const wspolne::Trafienie&) {
            ++trafien;
            return true;
        });
        if (trafien != oczekiwane) s.SkipWithError(qPrintable(QStringLiteral("%1 hits").arg(trafien)));
        s.counters["trafien"] = trafien;
    }
}

void BM_KodTylkoWStyczniu(benchmark::State& s) {
    wspolne::KryteriaSzukania k;
    k.nrKolczyka = QStringLiteral("UNIKAT");
    szukaj(s, k, 1);
}
BENCHMARK(BM_KodTylkoWStyczniu)->Unit(benchmark::kMillisecond);

void BM_NumerSiedziby(benchmark::State& s) {
    wspolne::KryteriaSzukania k;
    k.nrGosp = QStringLiteral("000001234-001");
    szukaj(s, k, 12);
}
BENCHMARK(BM_NumerSiedziby)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return bench::UruchomZZestawem(argc, argv, zestaw, "twelve bluetongue months"); }
