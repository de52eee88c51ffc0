// The ASF farm settlement ("&OK" of the rates window: the month's herd visits gathered
// from the ASF farm file, every line priced, the locality list rebuilt) timed over a month
// of 500 batches, 2,000 herd seats and 10,000 samples (five a herd seat), a quarter of the
// herd seats sampled again in a second batch of the same day, so that they join a line;
// and the save's checks of a new ASF bill against a year of 3,000 saved bills (the number
// and the same work, one query each).
#include "core/globals.h"
#include "db/deklaracje.h"
#include "db/maszyneria.h"
#include "db/programy/bazy_programow.h"
#include "db/tabele.h"
#include "platform/sql/database.h"
#include "platform/desktop/okna/messages.h"
#include "platform/places.h"
#include "programmes/asf/billing/rozliczenie_asf.h"
#include "programmes/billing/rachunek_swin.h"
#include "programmes/billing/rozliczenie_sgr.h"
#include "programmes/billing/wizyty_stad.h"

#include <QDir>
#include <QLabel>
#include "bench/instalacja.h"
#include "bench/rachunki.h"
#include "bench/uruchom.h"

#include <benchmark/benchmark.h>

using namespace tavrel;
using namespace tavrel::rozliczenia;
using namespace tavrel::rozliczenia::asf;

namespace {

const QString Kod = QStringLiteral("1401");
const QDate Data(2024, 5, 15);
constexpr int Partii = 500, Siedzib = 2000, ProbekNaSiedzibe = 5;

struct Zestaw : bench::Katalogi {
    bench::OknoGlowne glowne{Kod, QStringLiteral("15.05.2024"), QStringLiteral("MAJ")};
    int linii = 0;
    Zestaw() {
        QDir().mkpath(places::local(QStringLiteral("R:\\Dane\\2024")));
        bench::NowaBazaRobocza();
        const QString sciezka = db::SciezkaMiesiaca(QStringLiteral("ASF"), Kod, Data);
        db::programy::TworzBazyASF14_2019(sciezka, {Data, Kod, QStringLiteral("MAJ")});
        komunikaty.clear();  // the creation's notices
        const sql::Database b = db::OtworzBaze(sciezka);
        bench::WizytyMaja(b, Partii, Siedzib, {{"POWIAT", Kod.toInt()}, {"KODKRAJ", "PL"}}, [](int) { return ProbekNaSiedzibe; });
        bench::RokRachunkow(TabelaRachunkowAsf, db::KolumnyFakturaAsf(), 3000);
        ok();
        linii = g().BazaRobot.scalar(QStringLiteral("SELECT count(*) FROM WyliczeniowySGr")).toInt();
    }
    // "&OK": the build, the pricing at the default rates and the locality list.
    static void ok() {
        const OkresRozliczenia p{{Data, Kod, QStringLiteral("MAJ")}, QDate(2024, 5, 1), QDate(2024, 5, 31), WszyscyLekarze};
        PrzygotujDaneAsf(g().BazaRobot, p);
        WyliczKwoty(g().BazaRobot, *Stawka::z("23,40"), *Stawka::z("7,02"), *Stawka::z("5,304"));
        PrzygotujMiejscowosci(g().BazaRobot);
    }
};

Zestaw* zestaw = nullptr;

void BM_OkAsf(benchmark::State& s) {
    for (auto _ : s) Zestaw::ok();
    const int n = g().BazaRobot.scalar(QStringLiteral("SELECT count(*) FROM WyliczeniowySGr")).toInt();
    if (n != zestaw->linii || n < 1000) s.SkipWithError(qPrintable(QStringLiteral("lines: %1").arg(n)));
    if (!zestaw->komunikaty.entries.isEmpty()) s.SkipWithError(qPrintable(zestaw->komunikaty.texts().join(u'|')));
    s.counters["linie"] = n;
}
BENCHMARK(BM_OkAsf)->Unit(benchmark::kMillisecond);

// The save's checks of a new bill against the year's bills.
void BM_SprawdzZapisAsf(benchmark::State& s) {
    std::unique_ptr<ModelRachunku> m(NowyModelSwin(nullptr));
    bench::NowyRachunek(*m);
    for (auto _ : s) {
        benchmark::DoNotOptimize(SprawdzZapisSwin(*m, Kod, g().BazaRachunek, TabelaRachunkowAsf, true));
        benchmark::DoNotOptimize(TaSamaPracaSwin(g().BazaRachunek, TabelaRachunkowAsf, *m));
    }
}
BENCHMARK(BM_SprawdzZapisAsf)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return tavrel::bench::UruchomZZestawem(argc, argv, zestaw, "ASF month"); }
