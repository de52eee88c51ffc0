// The preparation of a month's serology and tuberculosis settlement ("&OK" of the rates
// window), timed over a full month: 2,000 tuberculin herd seats of 10 animals (20,000
// animals) and 3,000 serology herd seats of 10 samples (30,000 samples) in 100 batches
// each. Half of the serology herd seats are herds tuberculin-tested the same day, so they
// join those rows and look their ear tags up among the tested animals. Timed: the
// tuberculosis scan, the serology scan and the tiering, separately and together.
#include "core/globals.h"
#include "db/deklaracje.h"
#include "db/maszyneria.h"
#include "db/tabele.h"
#include "platform/sql/database.h"
#include "platform/places.h"
#include "platform/desktop/okna/messages.h"
#include "programmes/billing/dane_sgr.h"
#include "programmes/billing/rozliczenie_sgr.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include "bench/instalacja.h"
#include "bench/uruchom.h"

#include <benchmark/benchmark.h>

using namespace tavrel;
using namespace tavrel::rozliczenia;

namespace {

const QString Kod = QStringLiteral("1401");
const QDate Data(2024, 5, 15);
constexpr int Partii = 100;

QString kolczyk(int n) { return QStringLiteral("PL%1").arg(n, 12, 10, QLatin1Char('0')); }
QString stado(int n) { return QStringLiteral("%1-001").arg(n, 9, 10, QLatin1Char('0')); }

sql::Database miesiac(const QString& prefiks) {
    const QString plik = places::local(db::SciezkaMiesiaca(prefiks, Kod, Data));
    QDir().mkpath(QFileInfo(plik).path());
    auto b = sql::Database::create(plik);
    const bool ser = prefiks == QLatin1String("Ser");
    b.createTable({QStringLiteral("Partia"), ser ? db::KolumnyPartiaSer(Kod) : db::KolumnyPartiaGr(Kod)});
    b.createTable({QStringLiteral("PartiaG"), ser ? db::KolumnyPartiaGSer() : db::KolumnyPartiaGGr()});
    b.createTable({QStringLiteral("Badanie"), ser ? db::KolumnyBadanieSer() : db::KolumnyBadanieGr()});
    return b;
}

// Herd seat h of a programme: batch h % 100 + 1, sampled on day (batch % 28) + 1.
void wypelnij(const sql::Database& b, bool ser, int siedzib) {
    b.transaction([&] {
        for (int p = 1; p <= Partii; ++p)
            b.insert(QStringLiteral("Partia"), {{QStringLiteral("Partia"), p},
                                                {ser ? QStringLiteral("DataPobr") : QStringLiteral("DataBadania"),
                                                 QDate(2024, 5, p % 28 + 1)},
                                                {QStringLiteral("POWIAT"), Kod.toInt()},
                                                {QStringLiteral("LEKARZ"), QStringLiteral("Lekarz %1").arg(p % 7)},
                                                {QStringLiteral("NaUzdrowieniu"), QStringLiteral("N")}});
        for (int h = 0; h < siedzib; ++h) {
            // serology herd seats 0 .. 1999 are the tuberculin herds; the rest are others
            b.insert(QStringLiteral("PartiaG"), {{QStringLiteral("PartiaG"), h + 1},
                                                 {QStringLiteral("Partia"), h % Partii + 1},
                                                 {QStringLiteral("NrGospod"), stado(h)},
                                                 {QStringLiteral("Wlasciciel"), QStringLiteral("Właściciel %1").arg(h)},
                                                 {QStringLiteral("MiejscowoscPobr"), QStringLiteral("Wieś %1").arg(h % 60)},
                                                 {QStringLiteral("NrPosesja"), QString::number(h)}});
            for (int i = 0; i < 10; ++i) {
                QVariantMap w{{ser ? QStringLiteral("PartiaG") : QStringLiteral("Partia"), h + 1},
                              {QStringLiteral("NrProbki"), i + 1},
                              // the serology samples of the first herd seats carry the tested
                              // animals' ear tags from the 6th sample on
                              {QStringLiteral("NrKolczyka"), kolczyk(ser && i < 5 ? 900000 + h * 10 + i : h * 10 + i)}};
                if (ser) {
                    w.insert(QStringLiteral("BadajEBB"), QStringLiteral("T"));
                    w.insert(QStringLiteral("BadajBr"), i % 2 ? QStringLiteral("T") : QStringLiteral("N"));
                }
                b.insert(QStringLiteral("Badanie"), w);
            }
        }
    });
}

struct Zestaw : bench::Katalogi {
    bench::OknoGlowne glowne{Kod, QStringLiteral("15.05.2024"), QStringLiteral("MAJ")};
    Zestaw() {
        bench::NowaBazaRobocza();
        wypelnij(miesiac(QStringLiteral("G")), false, 2000);
        wypelnij(miesiac(QStringLiteral("Ser")), true, 3000);
    }
    OkresRozliczenia okres() const {
        return {{Data, Kod, QStringLiteral("MAJ")}, QDate(2024, 5, 1), QDate(2024, 5, 31), WszyscyLekarze};
    }
};

Zestaw* zestaw = nullptr;

StawkiRozliczenia stawki() {
    return {*Stawka::z("23,40"), *Stawka::z("11,70"), *Stawka::z("9,36"),
            *Stawka::z("23,40"), *Stawka::z("7,02"),  *Stawka::z("5,304")};
}

void sprawdz(benchmark::State& s, int wierszy) {
    const int n = g().BazaRobot.scalar(QStringLiteral("SELECT count(*) FROM WyliczeniowySGr")).toInt();
    if (n != wierszy) s.SkipWithError(qPrintable(QStringLiteral("rows: %1").arg(n)));
    if (!zestaw->komunikaty.entries.isEmpty()) s.SkipWithError(qPrintable(zestaw->komunikaty.texts().join(u'|')));
}

void BM_PrzygotujDaneGr(benchmark::State& s) {
    for (auto _ : s) PrzygotujDaneGr(g().BazaRobot, zestaw->okres());
    sprawdz(s, 2000);
}
BENCHMARK(BM_PrzygotujDaneGr)->Unit(benchmark::kMillisecond);

void BM_PrzygotujDaneSer(benchmark::State& s) {
    for (auto _ : s) {
        s.PauseTiming();
        PrzygotujDaneGr(g().BazaRobot, zestaw->okres());
        s.ResumeTiming();
        PrzygotujDaneSer(g().BazaRobot, zestaw->okres());
    }
    sprawdz(s, 3000);
}
BENCHMARK(BM_PrzygotujDaneSer)->Unit(benchmark::kMillisecond);

void BM_LiczKwotyStad(benchmark::State& s) {
    PrzygotujDaneGr(g().BazaRobot, zestaw->okres());
    PrzygotujDaneSer(g().BazaRobot, zestaw->okres());
    for (auto _ : s) LiczKwotyStad(g().BazaRobot, stawki(), Kod);
    sprawdz(s, 3000);
}
BENCHMARK(BM_LiczKwotyStad)->Unit(benchmark::kMillisecond);

// "&OK" and the opening of the settlement: both scans and the tiering.
void BM_OkIRozliczenie(benchmark::State& s) {
    for (auto _ : s) {
        PrzygotujDaneGr(g().BazaRobot, zestaw->okres());
        PrzygotujDaneSer(g().BazaRobot, zestaw->okres());
        LiczKwotyStad(g().BazaRobot, stawki(), Kod);
    }
    sprawdz(s, 3000);
}
BENCHMARK(BM_OkIRozliczenie)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return tavrel::bench::UruchomZZestawem(argc, argv, zestaw, "month files"); }
