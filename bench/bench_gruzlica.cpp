// The tuberculosis batch search by an ear tag found nowhere, over the twelve month files of
// the working year with 10,000 animals each, and one animal's save (its duplicate checks
// and the write of the animal with its reading) into a month of 10,000 animals.
#include "core/globals.h"
#include "dictionaries/komunikaty_bazy.h"
#include "miesiac_gr.h"
#include "db/maszyneria.h"
#include "platform/sql/database.h"
#include "platform/places.h"
#include "programmes/common/szukanie_partii.h"
#include "programmes/tuberculosis/probki_gr.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace tavrel;

namespace {

constexpr int Rok = 2024;
constexpr int Zwierzat = 10000;
constexpr int NaSiedzibe = 50;
const QString Kod = QStringLiteral("1415");

struct Zestaw {
    QTemporaryDir katalog;
    sql::Database marzec;
    Zestaw() {
        places::setRoots(katalog.path() + QStringLiteral("/Tavrel"), katalog.path() + QStringLiteral("/R"));
        for (int m = 1; m <= 12; ++m) {
            sql::Database b = bench::MiesiacGr(places::local(db::SciezkaMiesiaca(QStringLiteral("G"), Kod, QDate(Rok, m, 1))),
                                               Kod, QDate(Rok, m, 10), 1, Zwierzat / NaSiedzibe, Zwierzat, m);
            if (m == 3) marzec = b;
        }
    }
};

Zestaw* zestaw = nullptr;

void BM_SzukajKolczykaWRoku_brak(benchmark::State& s) {
    wspolne::KryteriaSzukania k;
    k.nrKolczyka = QStringLiteral("PL999999999999");
    for (auto _ : s) {
        const auto w = wspolne::SzukajPartii(wspolne::SzukanieGruzlicy, k, Kod, Rok, [](const wspolne::Trafienie&) { return true; });
        if (w.pokazano) s.SkipWithError("found");
    }
}
BENCHMARK(BM_SzukajKolczykaWRoku_brak)->Unit(benchmark::kMillisecond);

// Checks 15 to 18 and the write; the animal is deleted again after each pass, untimed.
void BM_ZapiszZwierze(benchmark::State& s) {
    gruzlica::DaneZwierzecia d;
    d.nrProbki = QStringLiteral("51");
    d.nrKolczyka = QStringLiteral("PL888888888888");
    d.gatunek = QStringLiteral("Bydło");
    d.plec = QStringLiteral("Krowa");
    d.wiek = QStringLiteral("3");
    d.wiekTyp = QStringLiteral("lat");
    d.ciaza = QStringLiteral("0");
    gruzlica::Odczyt o;
    o.obrzek = QStringLiteral("brak");
    o.przedB = QStringLiteral("5");
    o.poB = QStringLiteral("6");
    o.roznicaB = QStringLiteral("1");
    o.wynik = QStringLiteral("ujemny");
    gruzlica::KontekstZwierzecia k;
    k.dodawanie = true;
    k.partiaG = 100;
    k.badaj = QStringLiteral("2");
    k.kodAktywny = QStringLiteral("0000");
    const sql::Database& b = zestaw->marzec;
    for (auto _ : s) {
        const auto r = gruzlica::SprawdzPowtorzenia(
            d, k, b, [](const msg::Box&) { return true; }, [] { return QString(); });
        if (r) s.SkipWithError("refused");
        const qint64 id = gruzlica::ZapiszZwierze(b, d, 100, std::nullopt, QStringLiteral("2"), o);
        s.PauseTiming();
        gruzlica::UsunZwierze(b, id, 100, 51, QStringLiteral("2"));
        s.ResumeTiming();
    }
}
BENCHMARK(BM_ZapiszZwierze)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // What the data layer tells the clerk reaches the message service, as in the program.
    tavrel::slowniki::PokazujKomunikatyBazy();
    Zestaw z;
    zestaw = &z;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    zestaw = nullptr;
    return 0;
}
