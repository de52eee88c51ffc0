// The Aujeszky settlement ("&OK" of the rates window and the opening of the settlement
// list) timed over a full month: 1,000 batches, 4,000 herd seats and 10,000 samples (two
// or three a herd seat), a quarter of the herd seats sampled again in a second batch of
// the same day, so that they join a line. Timed: the preparation, the pricing with the
// locality list, and both together; and the save's checks of a new bill against a year of
// 3,000 saved bills (the number and the same work, one query each).
#include "core/globals.h"
#include "db/deklaracje.h"
#include "db/maszyneria.h"
#include "db/programy/bazy_programow.h"
#include "db/tabele.h"
#include "platform/sql/database.h"
#include "platform/desktop/okna/messages.h"
#include "platform/places.h"
#include "programmes/aujeszky/billing/rachunek_auj.h"
#include "programmes/aujeszky/billing/rozliczenie_auj.h"
#include "programmes/billing/rozliczenie_sgr.h"

#include <QDir>
#include <QLabel>
#include "bench/instalacja.h"
#include "bench/rachunki.h"
#include "bench/uruchom.h"

#include <benchmark/benchmark.h>

using namespace tavrel;
using namespace tavrel::rozliczenia;
using namespace tavrel::rozliczenia::aujeszky;

namespace {

const QString Kod = QStringLiteral("1401");
const QDate Data(2024, 5, 15);
constexpr int Partii = 1000, Siedzib = 4000;

struct Zestaw : bench::Katalogi {
    bench::OknoGlowne glowne{Kod, QStringLiteral("15.05.2024"), QStringLiteral("MAJ")};
    int linii = 0;
    Zestaw() {
        QDir().mkpath(places::local(QStringLiteral("R:\\Dane\\2024")));
        bench::NowaBazaRobocza();
        const db::Okres o{Data, Kod, QStringLiteral("MAJ")};
        const QString sciezka = db::SciezkaMiesiaca(QStringLiteral("Auj"), Kod, Data);
        db::programy::TworzBazyAuj(sciezka, o);
        komunikaty.clear();  // the creation's notices
        const sql::Database b = db::OtworzBaze(sciezka);
        bench::WizytyMaja(b, Partii, Siedzib, {{"POWIAT", Kod}, {"BadanieNr", "1"}}, [](int h) { return h % 2 ? 3 : 2; });
        bench::RokRachunkow(TabelaRachunkowAuj, db::KolumnyFakturaAuj(), 3000);
        PrzygotujWyliczeniowy(g().BazaRobot, okres());
        linii = g().BazaRobot.scalar(QStringLiteral("SELECT count(*) FROM WyliczeniowySGr")).toInt();
    }
    static OkresRozliczenia okres() { return {{Data, Kod, QStringLiteral("MAJ")}, QDate(2024, 5, 1), QDate(2024, 5, 31), WszyscyLekarze}; }
};

Zestaw* zestaw = nullptr;

void sprawdz(benchmark::State& s) {
    const int n = g().BazaRobot.scalar(QStringLiteral("SELECT count(*) FROM WyliczeniowySGr")).toInt();
    if (n != zestaw->linii || n < 3000) s.SkipWithError(qPrintable(QStringLiteral("lines: %1").arg(n)));
    if (!zestaw->komunikaty.entries.isEmpty()) s.SkipWithError(qPrintable(zestaw->komunikaty.texts().join(u'|')));
    s.counters["linie"] = n;
}

void wycen() {
    PrzeliczKwoty(g().BazaRobot, *Stawka::z("23,40"), *Stawka::z("7,02"), *Stawka::z("5,304"));
    PrzygotujMiejscowosci(g().BazaRobot);
}

void BM_PrzygotujWyliczeniowy(benchmark::State& s) {
    for (auto _ : s) PrzygotujWyliczeniowy(g().BazaRobot, Zestaw::okres());
    sprawdz(s);
}
BENCHMARK(BM_PrzygotujWyliczeniowy)->Unit(benchmark::kMillisecond);

void BM_WycenaIMiejscowosci(benchmark::State& s) {
    for (auto _ : s) wycen();
    sprawdz(s);
}
BENCHMARK(BM_WycenaIMiejscowosci)->Unit(benchmark::kMillisecond);

// "&OK" and the opening of the settlement list.
void BM_OkIRozliczenie(benchmark::State& s) {
    for (auto _ : s) {
        PrzygotujWyliczeniowy(g().BazaRobot, Zestaw::okres());
        wycen();
    }
    sprawdz(s);
}
BENCHMARK(BM_OkIRozliczenie)->Unit(benchmark::kMillisecond);

// The save's checks of a new bill against the year's bills.
void BM_SprawdzZapis(benchmark::State& s) {
    std::unique_ptr<ModelRachunku> m(NowyModelAuj(nullptr));
    bench::NowyRachunek(*m);
    for (auto _ : s) {
        benchmark::DoNotOptimize(SprawdzZapisAuj(*m, Kod, g().BazaRachunek, true));
        benchmark::DoNotOptimize(TaSamaPracaAuj(g().BazaRachunek, *m));
    }
}
BENCHMARK(BM_SprawdzZapis)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return tavrel::bench::UruchomZZestawem(argc, argv, zestaw, "Aujeszky month"); }
