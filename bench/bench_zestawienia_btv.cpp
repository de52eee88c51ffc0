// The bluetongue year summaries and the settlement build, timed over 12 month files of the
// working year and 12 of the year before, each of 1,000 batches, 2,000 herd seats and
// 10,000 samples, 1,000 herd numbers of which are sampled again in every month: the
// overall counts, the collective report, the repeated herd seats, the history over two
// years, and the herd visits of one month for the settlement ("&OK").
#include "core/globals.h"
#include "db/maszyneria.h"
#include "db/programy/bazy_programow.h"
#include "db/tabele.h"
#include "platform/sql/database.h"
#include "platform/desktop/okna/messages.h"
#include "platform/places.h"
#include "programmes/bluetongue/billing/rozliczenie_btv.h"
#include "programmes/bluetongue/summaries/zestawienia_btv.h"
#include "programmes/summaries/budowy_swin.h"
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

// A bluetongue month written by statements that count through the rows: batches of the
// four rounds over the month's days, two herd seats a batch (the first 1,000 seats share
// their herd numbers with every month), five samples a herd seat, every tenth positive.
void miesiacBTV(int rok, int m) {
    const QDate pierwszy(rok, m, 1);
    auto b = bench::NowyMiesiac(QStringLiteral("BTV"), Kod, rok, m, &db::programy::TworzBazyBTV);
    const auto liczby = [](int n) { return bench::Liczby(n, QStringLiteral("n")); };
    b.transaction([&] {
        b.exec(liczby(1000) + QStringLiteral("INSERT INTO PARTIA (Partia, Powiat, DataPobr, LEKARZ, BadanieNr) SELECT i + 1, ?, "
                                             "date(?, '+' || (i % 28) || ' days'), 'Lekarz ' || (i % 7), "
                                             "substr('123M', i % 4 + 1, 1) FROM n"),
               {Kod.toInt(), pierwszy.toString(Qt::ISODate)});
        b.exec(liczby(2000) + QStringLiteral("INSERT INTO PARTIAG (PartiaG, Partia, NrGospod, Wlasciciel, MiejscowoscPobr, Ogolem) "
                                             "SELECT i + 1, i / 2 + 1, CASE WHEN i < 1000 THEN printf('PL9%09d', i) "
                                             "ELSE printf('PL%02d%08d', ?, i) END, 'Rolnik', 'Wola' || (i % 40), 5 + i % 300 FROM n"),
               {m});
        b.exec(liczby(10000) + QStringLiteral("INSERT INTO BADANIE (PartiaG, NrProbki, Gatunek, NrKolczyka, Wynik) SELECT i / 5 + 1, "
                                              "i % 5 + 1, 'Bydło', printf('PL%012d', i), CASE WHEN i % 10 = 0 THEN 'dodatni' "
                                              "ELSE 'ujemny' END FROM n"));
    });
}

// The history's doubled-sampling notices are answered.
struct DaneBTV : bench::Katalogi {
    DaneBTV() {
        bench::NowaBazaStale();
        bench::NowaBazaRobocza();
        for (int rok : {Rok, Rok - 1})
            for (int m = 1; m <= 12; ++m) miesiacBTV(rok, m);
        komunikaty.clear();
    }
    static zestawienia::Zadanie zadanie() { return bench::ZadanieRoku(Kod, Rok, true); }
};

DaneBTV* dane = nullptr;

qint64 wartosc(const QString& zapytanie) { return g().BazaRobot.scalar(zapytanie).toLongLong(); }

void BM_BtvIloscStad(benchmark::State& s) {
    for (auto _ : s) {
        bluetongue::CzyscTabeleIloscStad();
        bluetongue::PrzedDrIloscStad(DaneBTV::zadanie());
    }
    s.counters["probek"] = double(wartosc(QStringLiteral("SELECT IloscZwierzat FROM GRIloscStad")));
}
BENCHMARK(BM_BtvIloscStad)->Unit(benchmark::kMillisecond);

void BM_BtvZbiorczy(benchmark::State& s) {
    for (auto _ : s) {
        bluetongue::CzyscTabeleZbiorczy();
        zestawienia::ZbiorczyRund(bluetongue::UkladBTV(), DaneBTV::zadanie());
    }
    s.counters["zwierzat"] = double(wartosc(QStringLiteral("SELECT IlZwierzat FROM IloscStadZwBadan")));
}
BENCHMARK(BM_BtvZbiorczy)->Unit(benchmark::kMillisecond);

void BM_BtvStadoWielokrotnie(benchmark::State& s) {
    for (auto _ : s) {
        zestawienia::CzyscTabeleRaportu();
        zestawienia::StadoWielokrotnieRund(bluetongue::UkladBTV(), DaneBTV::zadanie());
    }
    s.counters["linii"] = double(wartosc(QStringLiteral("SELECT count(*) FROM SerWynik")));
}
BENCHMARK(BM_BtvStadoWielokrotnie)->Unit(benchmark::kMillisecond);

void BM_BtvHistoria(benchmark::State& s) {
    for (auto _ : s) {
        zestawienia::CzyscTabeleRaportu();
        bluetongue::PrzedDrHistoriaSiedziba(DaneBTV::zadanie());
        bluetongue::PrzedDrHistoriaSiedzibaRok(DaneBTV::zadanie());
        dane->komunikaty.clear();
    }
    s.counters["linii"] = double(wartosc(QStringLiteral("SELECT count(*) FROM SerWynik")));
}
BENCHMARK(BM_BtvHistoria)->Unit(benchmark::kMillisecond);

// The herd visits of June (2,000 herd seats) for the settlement.
void BM_BtvWizytyMiesiaca(benchmark::State& s) {
    const db::Okres okres{QDate(Rok, 6, 15), Kod, QStringLiteral("CZERWIEC")};
    const rozliczenia::OkresRozliczenia p{okres, QDate(Rok, 6, 1), QDate(Rok, 6, 30)};
    for (auto _ : s) rozliczenia::btv::TworzWyliczeniowySGr(g().BazaRobot, p);
    s.counters["linii"] = double(wartosc(QStringLiteral("SELECT count(*) FROM WyliczeniowySGr")));
}
BENCHMARK(BM_BtvWizytyMiesiaca)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return tavrel::bench::UruchomZZestawem(argc, argv, dane, "24 bluetongue month files of 10000 samples");
}
