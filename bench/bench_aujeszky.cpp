// The Aujeszky batch search over the working year: 12 month files of 1,000 batches, 4,000
// herd seats and 10,000 samples each. It times a bar-code search that only January holds
// (every file is read, December first), a herd-number search found nowhere, and the
// uniqueness checks of a sample's save (bar code in the month, number in the herd seat,
// number in the batch) in one of those files.
#include "core/globals.h"
#include "db/maszyneria.h"
#include "db/programy/tabele_programow.h"
#include "platform/sql/database.h"
#include "platform/places.h"
#include "programmes/aujeszky/probki_auj.h"
#include "programmes/common/szukanie_partii.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include "bench/instalacja.h"
#include "bench/uruchom.h"

#include <benchmark/benchmark.h>

using namespace tavrel;

namespace {

constexpr int Rok = 2024;
constexpr int Partii = 1000, Siedzib = 4000, Probek = 10000;
const QString Kod = QStringLiteral("1401");

QString kodKreskowy(int m, int i) { return QStringLiteral("AJ%1").arg(qint64(m) * 1000000 + i, 10, 10, QLatin1Char('0')); }

void miesiac(int m) {
    const QString plik = places::local(db::SciezkaMiesiaca(QStringLiteral("Auj"), Kod, QDate(Rok, m, 1)));
    QDir().mkpath(QFileInfo(plik).path());
    sql::Database::remove(plik);
    sql::Database::createWith(plik, [&](const sql::Database& b) {
        for (const sql::Table& t : db::programy::UkladAuj(Kod)) b.createTable(t);
        const QDate data(Rok, m, 10);
        bench::Wstaw(b, QStringLiteral("Partia"), QStringLiteral("Partia, POWIAT, DataPobr"), QStringLiteral("(?,?,?)"), Partii,
                     [&](int i) { return QVariantList{i, Kod, data}; });
        bench::Wstaw(b, QStringLiteral("PartiaG"), QStringLiteral("PartiaG, Partia, NrGospod, Wlasciciel"),
                     QStringLiteral("(?,?,?,?)"), Siedzib, [&](int i) {
                         return QVariantList{i, (i - 1) / 4 + 1, QStringLiteral("%1-001").arg(m * 100000 + i, 9, 10, QLatin1Char('0')),
                                             QStringLiteral("Kowalski %1").arg(i)};
                     });
        bench::Wstaw(b, QStringLiteral("Badanie"), QStringLiteral("PartiaG, NrStado, NrProbki, KodKreskowy"),
                     QStringLiteral("(?,?,?,?)"), Probek, [&](int i) {
                         return QVariantList{(i - 1) / 3 % Siedzib + 1, i, i, kodKreskowy(m, i)};
                     });
    });
}

struct Zestaw {
    QTemporaryDir katalog;
    Zestaw() {
        places::setRoots(katalog.path() + QStringLiteral("/Tavrel"), katalog.path() + QStringLiteral("/R"));
        for (int m = 1; m <= 12; ++m) miesiac(m);
    }
};

int trafienia(const wspolne::KryteriaSzukania& k) {
    int n = 0;
    wspolne::SzukajPartii(wspolne::SzukanieAujeszky, k, Kod, Rok, [&](const wspolne::Trafienie&) {
        ++n;
        return true;
    });
    return n;
}

void BM_KodKreskowy_styczen(benchmark::State& s) {
    wspolne::KryteriaSzukania k;
    k.nrKolczyka = kodKreskowy(1, 7777);
    for (auto _ : s)
        if (trafienia(k) != 1) s.SkipWithError("not found once");
}
BENCHMARK(BM_KodKreskowy_styczen)->Unit(benchmark::kMillisecond);

void BM_NrGospod_brak(benchmark::State& s) {
    wspolne::KryteriaSzukania k;
    k.nrGosp = QStringLiteral("PL999999999-001");
    for (auto _ : s)
        if (trafienia(k) != 0) s.SkipWithError("found");
}
BENCHMARK(BM_NrGospod_brak)->Unit(benchmark::kMillisecond);

// A new sample whose bar code and numbers are free: every lookup runs to its end.
void BM_ZapisProbki_kontrole(benchmark::State& s) {
    const sql::Database b = db::OtworzBaze(places::local(db::SciezkaMiesiaca(QStringLiteral("Auj"), Kod, QDate(Rok, 6, 1))));
    aujeszky::KontekstProbkiAuj k{b, {}, 500, 2000, true, {}, {}, {}};
    aujeszky::ProbkaAuj p;
    p.nrStado = QStringLiteral("30000");
    p.nrProbki = QStringLiteral("30000");
    p.kodKreskowy = QStringLiteral("AJ9999999999");
    const auto& kontrole = aujeszky::KontroleProbki();
    for (auto _ : s)
        for (int i : {12, 13, 14})
            if (kontrole[i](p, k)) s.SkipWithError("refused");
}
BENCHMARK(BM_ZapisProbki_kontrole)->Unit(benchmark::kMillisecond);

Zestaw* zestaw = nullptr;

}  // namespace

int main(int argc, char** argv) { return tavrel::bench::UruchomZZestawem(argc, argv, zestaw, "12 month files"); }
