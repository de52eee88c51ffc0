// The vaccination settlement and bills file timed: "&OK" of the rate window with the
// opening of the settlement list (the collection, the pricing and the locality list) over
// a month of 5,000 vaccination records in 2,000 herd seats, and the month's bills file of
// 1,000 bills written and read back into an empty year (one lookup per line).
#include "core/globals.h"
#include "db/deklaracje.h"
#include "db/maszyneria.h"
#include "db/programy/bazy_programow.h"
#include "db/tabele.h"
#include "platform/sql/database.h"
#include "platform/desktop/okna/messages.h"
#include "platform/places.h"
#include "programmes/billing/rachunki_zapisane.h"
#include "programmes/billing/rozliczenie_sgr.h"
#include "programmes/vaccination/billing/rachunek_szczep.h"
#include "programmes/vaccination/billing/rozliczenie_szczep.h"

#include <QDir>
#include <QLabel>
#include "bench/instalacja.h"
#include "bench/rachunki.h"
#include "bench/uruchom.h"

#include <benchmark/benchmark.h>

using namespace tavrel;
using namespace tavrel::rozliczenia;
using namespace tavrel::rozliczenia::szczep;

namespace {

const QString Kod = QStringLiteral("1401");
const QDate Data(2024, 5, 15);
constexpr int Zapisow = 5000, Siedzib = 2000, Rachunkow = 1000;

// The constructor prepares both benchmarks: it fills the month file, makes the bills and keeps
// them in memory, then runs the settlement once to learn how many lines to expect.
struct Zestaw : bench::Katalogi {
    bench::OknoGlowne glowne{Kod, QStringLiteral("15.05.2024"), QStringLiteral("MAJ")};
    int linii = 0;
    QList<sql::Row> rachunki;
    Zestaw() {
        g().DataRobocza = Data;
        // The year's folder has to exist before the month file is created in it.
        QDir().mkpath(places::local(QStringLiteral("R:\\Dane\\2024")));
        bench::NowaBazaRobocza();
        const db::Okres o{Data, Kod, QStringLiteral("MAJ")};
        const QString sciezka = db::SciezkaMiesiaca(QStringLiteral("Szczep"), Kod, Data);
        db::programy::TworzBazySzczep(sciezka, o);
        komunikaty.clear();  // the creation's notices
        const sql::Database b = db::OtworzBaze(sciezka);
        b.transaction([&] {
            // Each herd seat vaccinated on two days; a thousand of them twice on the first, so that
            // the day's second record joins its line.
            for (int z = 0; z < Zapisow; ++z) {
                // Records 0 to 1999 visit each seat once, 2000 to 3999 again, and 4000 to 4999
                // return to seats 0 to 999.
                const int h = z % Siedzib;
                // The day is 1 + h % 3 in the first and third pass and 10 + h % 3 in the second.
                // Seat 5 gets 3 May (z = 5), 12 May (z = 2005) and 3 May again (z = 4005). Vet,
                // owner and place depend on h alone, so the repeated record differs only in its
                // batch number and, for most seats, the animals vaccinated.
                b.insert(QStringLiteral("Partia"),
                         {{"Partia", z + 1}, {"DataSzczep", QDate(2024, 5, (z / Siedzib) % 2 * 9 + 1 + h % 3)},
                          {"LEKARZ", QStringLiteral("Lekarz %1").arg(h % 7)}, {"POWIAT", 1401},
                          {"NrGospod", QStringLiteral("PL%1").arg(h, 9, 10, QLatin1Char('0'))},
                          {"Wlasciciel", QStringLiteral("Właściciel %1").arg(h)}, {"MiejscowoscPobr", QStringLiteral("Wieś %1").arg(h % 80)},
                          {"NrPosesja", QString::number(h)}, {"BadanieNr", "1"}, {"Zaszczepiono", 10 + z % 30},
                          {"SzczepionkaNazwa", "Suvaxyn"}, {"SzczepionkaZuzyto", 3}});
            }
        });
        bench::RokRachunkow(TabelaRachunkowSzczep, db::KolumnyFakturaSzczep());
        g().BazaRachunek.transaction([&] {
            for (int n = 1; n <= Rachunkow; ++n) {
                QVariantMap w;
                // Every column of the file gets a filler first; the inserts below then replace
                // some of them, so this loop must stay ahead of them.
                for (const QString& k : PlikRachunkowSzczep().kolumny) w.insert(k, QStringLiteral("x"));
                w.insert("RachNr", n);
                w.insert("IloscStad", 1);
                w.insert("LiczbaZ1", n % 40);
                // The remainder keeps the day within 1 to 28: bill 28 falls on 1 May and bill 1000
                // on 21 May.
                w.insert("LabDataPobr", QDate(2024, 5, n % 28 + 1));
                w.insert("LabDataSzczep", QDate(2024, 5, n % 28 + 1));
                w.insert("Mc", "05");
                w.insert("Rok", "2024");
                w.insert("LabNRGOSPOD", QStringLiteral("PL%1").arg(n));
                w.insert("WartZuzLek1", "3,625");
                w.insert("RazemUslugi", "14,52");
                w.insert("RazemUslugiL1", "14,52");
                g().BazaRachunek.insert(TabelaRachunkowSzczep, w);
            }
        });
        // The bills are read back through the database, so the file is later written from real
        // rows, in number order.
        rachunki = g().BazaRachunek.select(QStringLiteral("SELECT * FROM RachunekSzczep ORDER BY RachNr"));
        // The rows stay in the rachunki list; the table is emptied because the reading benchmark
        // starts from a year without bills.
        g().BazaRachunek.exec(QStringLiteral("DELETE FROM RachunekSzczep"));
        okSettlement();
        // The baseline for BM_OkIRozliczenie, taken after one full settlement.
        linii = g().BazaRobot.scalar(QStringLiteral("SELECT count(*) FROM WyliczeniowySGr")).toInt();
    }
    static OkresRozliczenia okres() { return {{Data, Kod, QStringLiteral("MAJ")}, QDate(2024, 5, 1), QDate(2024, 5, 31), WszyscyLekarze}; }
    // Shared by the constructor and the benchmark, so the expected count comes from the very steps
    // being timed. Collection comes first, as the pricing works on the lines it leaves in the work
    // database.
    static void okSettlement() {
        PrzygotujDaneSzczep(g().BazaRobot, okres());
        LiczKwoty(g().BazaRobot, *Stawka::z("1,21"));
        PrzygotujMiejscowosci(g().BazaRobot);
    }
};

// Null until the run sets it up; the benchmarks dereference it without a test.
Zestaw* zestaw = nullptr;

// "&OK" and the opening of the settlement list.
void BM_OkIRozliczenie(benchmark::State& s) {
    for (auto _ : s) Zestaw::okSettlement();
    const int n = g().BazaRobot.scalar(QStringLiteral("SELECT count(*) FROM WyliczeniowySGr")).toInt();
    // Equal counts show that repeated runs replace the lines and do not pile them up. The floor of
    // one line per seat keeps two equally empty results from passing.
    if (n != zestaw->linii || n < Siedzib) s.SkipWithError(qPrintable(QStringLiteral("lines: %1").arg(n)));
    // Any recorded message fails the run too, even when the line count is right.
    if (!zestaw->komunikaty.entries.isEmpty()) s.SkipWithError(qPrintable(zestaw->komunikaty.texts().join(u'|')));
    s.counters["linie"] = n;
}
BENCHMARK(BM_OkIRozliczenie)->Unit(benchmark::kMillisecond);

// The month's file of 1,000 bills written, then read back into the empty year.
void BM_PlikRachunkowZapisIOdczyt(benchmark::State& s) {
    for (auto _ : s) {
        const QStringList linie = LiniePlikuRachunkow(PlikRachunkowSzczep(), zestaw->rachunki, "2024", "05", "v");
        // Fresh for each pass, so wczytane counts the bills of this pass alone.
        WczytanieRachunkow stan;
        // The callbacks keep the reading unattended: the first answers true to whatever text it is
        // given, the second ignores its row.
        WczytajPlikRachunkow(g().BazaRachunek, TabelaRachunkowSzczep, PlikRachunkowSzczep(), linie,
                             [](const QString&) { return true; }, [](const QVariantMap&) {}, stan);
        if (stan.wczytane != Rachunkow) s.SkipWithError("bills lost");
        s.PauseTiming();
        // Each pass must leave the year empty again, or the next would meet the same 1,000 bills
        // already saved. The clearing is not timed.
        g().BazaRachunek.exec(QStringLiteral("DELETE FROM RachunekSzczep"));
        s.ResumeTiming();
    }
    s.counters["rachunki"] = Rachunkow;
}
BENCHMARK(BM_PlikRachunkowZapisIOdczyt)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return tavrel::bench::UruchomZZestawem(argc, argv, zestaw, "vaccination month"); }
