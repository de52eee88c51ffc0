// The year summaries of Aujeszky, timed over 12 month files of the working year and 12 of
// the year before, each of 1,000 batches, 4,000 herd seats and 10,000 samples, 1,000 herd
// numbers of which are sampled again in every month: the overall counts, the collective
// report, the repeated herd seats and the history from the year before.
#include "core/globals.h"
#include "db/maszyneria.h"
#include "db/programy/bazy_programow.h"
#include "db/tabele.h"
#include "platform/sql/database.h"
#include "platform/desktop/okna/messages.h"
#include "platform/places.h"
#include "programmes/aujeszky/summaries/zestawienia_auj.h"
#include "programmes/summaries/wspolne.h"

#include <QApplication>
#include <QDir>
#include "bench/instalacja.h"
#include "bench/uruchom.h"

#include <benchmark/benchmark.h>

using namespace tavrel;

namespace {

constexpr int Rok = 2024;
const QString Kod = QStringLiteral("1401");

// One month: 1,000 batches of the four control rounds, 4,000 herd seats, 10,000 samples
// (every tenth positive); the first 1,000 herd seats carry the herd numbers shared by every
// month, the rest numbers of their own.
void miesiac(int rok, int m) {
    auto b = bench::NowyMiesiac(QStringLiteral("Auj"), Kod, rok, m, &db::programy::TworzBazyAuj);
    const auto seq = [](int n) { return bench::Liczby(n); };
    const QString mm = QStringLiteral("%1").arg(m, 2, 10, QLatin1Char('0'));
    b.transaction([&] {
        b.exec(seq(1000) + QStringLiteral("INSERT INTO PARTIA (Partia, Powiat, DataPobr, LEKARZ, BadanieNr) SELECT i + 1, %1, "
                                          "date('%2-%3-01', '+' || (i % 28) || ' days'), 'Lekarz', "
                                          "CASE i % 4 WHEN 0 THEN '1' WHEN 1 THEN '2' WHEN 2 THEN '3' ELSE 'M' END FROM s")
                               .arg(Kod)
                               .arg(rok)
                               .arg(mm));
        b.exec(seq(4000) + QStringLiteral("INSERT INTO PARTIAG (PartiaG, Partia, NrGospod, MiejscowoscPobr, Ogolem, Rodzaj) "
                                          "SELECT i + 1, i / 4 + 1, CASE WHEN i < 1000 THEN 'PL9' || printf('%09d', i) "
                                          "ELSE 'PL%1' || printf('%08d', i) END, 'Wola' || (i % 50), 10 + i % 900, "
                                          "'tuczarnia' FROM s")
                               .arg(mm));
        b.exec(seq(10000) + QStringLiteral("INSERT INTO BADANIE (PartiaG, NrProbki, Gatunek, Wynik) SELECT i * 2 / 5 + 1, i % 3 + 1, "
                                           "'Świnie', CASE WHEN i % 10 = 0 THEN 'dodatni' ELSE 'ujemny' END FROM s"));
    });
}

// The history's repeated-round notices are answered.
struct Dane : bench::DwaLata {
    Dane() : DwaLata(Kod, Rok, &miesiac) {}
    zestawienia::Zadanie rok() const { return zadanie(); }
};

Dane* zestaw = nullptr;

void BM_AujIloscStadRok(benchmark::State& s) {
    const auto z = zestaw->rok();
    for (auto _ : s) {
        aujeszky::CzyscTabeleIloscStad();
        aujeszky::PrzedDrIloscStad(z);
    }
    s.counters["probek"] = g().BazaRobot.scalar(QStringLiteral("SELECT IloscZwierzat FROM GRIloscStad")).toInt();
    s.counters["komunikatow"] = zestaw->komunikaty.entries.size();
}
BENCHMARK(BM_AujIloscStadRok)->Unit(benchmark::kMillisecond);

const bool raporty = bench::RejestrujRaporty(
    {{"BM_AujZbiorczyRok", [](const zestawienia::Zadanie& z) { aujeszky::CzyscTabeleZbiorczy(); aujeszky::PrzedDrZbiorczy(z); }, "stad",
      QStringLiteral("SELECT IlStad FROM IloscStadZwBadan")},
     {"BM_AujStadoWielokrotnieRok", [](const zestawienia::Zadanie& z) { zestawienia::CzyscTabeleRaportu(); aujeszky::PrzedDrStadoWielokrotnie(z); },
      "linii", QStringLiteral("SELECT count(*) FROM SerWynik")},
     {"BM_AujHistoriaSiedzibaOdRoku", [](const zestawienia::Zadanie& z) { zestawienia::CzyscTabeleRaportu(); aujeszky::PrzedDrHistoriaSiedziba(z); },
      "linii", QStringLiteral("SELECT count(*) FROM SerWynik"), true}},
    [] { return zestaw->rok(); }, []() -> msg::Recorder& { return zestaw->komunikaty; });

}  // namespace

int main(int argc, char** argv) {
    return tavrel::bench::UruchomZZestawem(argc, argv, zestaw, "24 Aujeszky month files of 10000 samples");
}
