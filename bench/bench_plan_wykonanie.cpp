// The plan's execution over a year, timed on a 5,000-herd cattle plan: 12 months each of
// tuberculosis, serology and bluetongue files of 1,000 herd seats and 5,000 samples (the
// herd seats of a month are herds of the plan, a tenth of them twice) and a 1,000-row FMD
// register: the recalculation of examination dates and the young-animal update.
#include "core/globals.h"
#include "db/maszyneria.h"
#include "db/stado.h"
#include "db/tabele.h"
#include "platform/sql/database.h"
#include "platform/desktop/okna/messages.h"
#include "platform/places.h"
#include "plans/wykonanie.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include "bench/uruchom.h"

#include <benchmark/benchmark.h>

using namespace tavrel;

namespace {

// The year is also written out as 2024 in the folder path and the FMD dates in Dane, so all three
// have to change together.
constexpr int Rok = 2024;
// The FMD rows reach herd 999 * 5 = 4995, so a smaller plan would leave some of them without a
// herd.
constexpr int Stad = 5000;
const QString Kod = QStringLiteral("1401");

// Yields i = 0 .. n - 1: the recursion stops adding once i reaches n - 1, so seq(100) ends at 99.
// The seed row comes regardless, hence n below 1 still gives one row. The trailing space lets the
// INSERT follow directly.
QString seq(int n) {
    return QStringLiteral("WITH RECURSIVE s(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM s WHERE i < %1) ").arg(n - 1);
}
// Takes an SQL expression, not a value, and gives the 13 characters that NrGospod holds: 400
// becomes 000000400-001. Plan, month files and FMD register all build their numbers here, which is
// what makes them match. Fill the expression's own place markers before passing it in, as
// QString::arg would take the %09 for one.
QString nr(const QString& i) { return QStringLiteral("printf('%09d-001', ") + i + QStringLiteral(")"); }

void miesiac(const QString& prefiks, int m) {
    const QString win = db::SciezkaMiesiaca(prefiks, Kod, QDate(Rok, m, 1));
    QDir().mkpath(QFileInfo(places::local(win)).path());
    auto b = sql::Database::create(places::local(win));
    using T = sql::Typ;
    b.createTable({QStringLiteral("PARTIA"), {{QStringLiteral("Partia"), T::Long}, {QStringLiteral("DataPobr"), T::Date},
                                              {QStringLiteral("DataBadania"), T::Date}}});
    b.createTable({QStringLiteral("PARTIAG"), {{QStringLiteral("PartiaG"), T::Long}, {QStringLiteral("Partia"), T::Long},
                                               {QStringLiteral("NrGospod"), T::Text, 13}}});
    b.createTable({QStringLiteral("BADANIE"),
                   {{QStringLiteral("PartiaG"), T::Long}, {QStringLiteral("Partia"), T::Long}, {QStringLiteral("NrProbki"), T::Integer},
                    {QStringLiteral("BadajBr"), T::Text, 1}, {QStringLiteral("BadajEBB"), T::Text, 1},
                    {QStringLiteral("BadajQ"), T::Text, 1}, {QStringLiteral("BadajBrOK"), T::Text, 1}}});
    const bool gr = prefiks == QLatin1String("G");
    // Samples carry their herd seat's number, 1 to 1000, in Partia for the "G" files and in
    // PartiaG for the others; the other column stays null.
    const QString link = gr ? QStringLiteral("Partia") : QStringLiteral("PartiaG");
    // Dates stay within days 1 to 28, valid in February too. Each month starts 400 herds further
    // on: January takes herds 400 to 1299, December 4800 to 4999 and then 0 to 699, so the year
    // covers the whole plan. A repeated herd gets a second date: herd 400 in January is in batch 1
    // (the 1st) and, through i = 900, in batch 91 (the 7th).
    b.transaction([&] {
        b.exec(seq(100) + QStringLiteral("INSERT INTO PARTIA (Partia, %1) SELECT i + 1, date('%2-%3-01', '+' || (i % 28) || ' days') FROM s")
                              .arg(gr ? QStringLiteral("DataBadania") : QStringLiteral("DataPobr"))
                              .arg(Rok)
                              .arg(m, 2, 10, QLatin1Char('0')));
        // 1,000 herd seats: 900 herds of the month's share of the plan, 100 of them twice
        b.exec(seq(1000) + QStringLiteral("INSERT INTO PARTIAG (PartiaG, Partia, NrGospod) SELECT i + 1, i / 10 + 1, ") +
               nr(QStringLiteral("((CASE WHEN i < 900 THEN i ELSE i - 900 END) + %1) % %2").arg(m * 400).arg(Stad)) +
               QStringLiteral(" FROM s"));
        // Five samples per herd seat; seat 1 gets i = 0 to 4, with Br asked for at 0 and 3, EBB at
        // 0 and 4.
        b.exec(seq(5000) + QStringLiteral("INSERT INTO BADANIE (%1, NrProbki, BadajBr, BadajEBB) SELECT i / 5 + 1, i % 5 + 1, "
                                          "CASE WHEN i % 3 = 0 THEN 'T' ELSE 'N' END, CASE WHEN i % 4 = 0 THEN 'T' ELSE 'N' END FROM s")
                               .arg(link));
    });
}

// The roots are set before the first path is resolved. The folder is the first member, so it is
// destroyed after the open register.
struct Dane {
    QTemporaryDir katalog;
    msg::Recorder komunikaty;
    sql::Database stado;
    Dane() {
        places::setRoots(katalog.path() + QStringLiteral("/Tavrel"), katalog.path() + QStringLiteral("/R"));
        QDir().mkpath(places::local(QStringLiteral("R:\\Dane\\2024\\")));
        QDir().mkpath(places::local(QStringLiteral("C:\\Tavrel\\Dane\\")));
        g().BazaRobot = sql::Database::create(places::local(QStringLiteral("C:\\Tavrel\\Dane\\Robot.mdb")));
        db::uzupelnijKolumny(g().BazaRobot, db::tabeleRobot());
        const QString rejestr = db::SciezkaRoku(QStringLiteral("Stado"), Kod, Rok);
        db::TworzBazeStado(rejestr);
        stado = db::OtworzBaze(rejestr);
        stado.transaction([&] {
            stado.exec(seq(Stad) + QStringLiteral("INSERT INTO BYDLO (NR_STADA, LICZBA, MIEJSCOWOSC) SELECT ") +
                       nr(QStringLiteral("i")) + QStringLiteral(", 10, 'Wola' FROM s"));
        });
        for (int m = 1; m <= 12; ++m)
            for (const char* p : {"G", "Ser", "BTV"}) miesiac(QString::fromLatin1(p), m);
        const QString fmd = db::SciezkaRoku(QStringLiteral("FMD"), Kod, Rok);
        auto r = sql::Database::create(places::local(fmd));
        r.createTable({QStringLiteral("Probka"), {{QStringLiteral("NrProbki"), sql::Typ::Long}, {QStringLiteral("WNI"), sql::Typ::Text, 20},
                                                  {QStringLiteral("DataPobr"), sql::Typ::Date}}});
        // Every fifth herd, with dates running over 300 days and then starting again: row 301 is
        // herd 1500 on 1 January.
        r.exec(seq(1000) + QStringLiteral("INSERT INTO Probka (NrProbki, WNI, DataPobr) SELECT i + 1, ") + nr(QStringLiteral("i * 5")) +
               QStringLiteral(", date('2024-01-01', '+' || (i % 300) || ' days') FROM s"));
        r.close();
        komunikaty.clear();
    }
};

// Both benchmarks dereference this unchecked, so it must point to a built Dane before they run.
Dane* zestaw = nullptr;

// Nothing resets BYDLO between iterations: later passes work on the register as the previous one
// left it. The count is read after the loop, outside the timing.
void BM_PrzeliczTerminy(benchmark::State& s) {
    for (auto _ : s) plany::PrzeliczTerminy(zestaw->stado, QStringLiteral("BYDLO"), Kod, Rok);
    s.counters["z_data_Gr"] =
        zestaw->stado.scalar(QStringLiteral("SELECT count(*) FROM BYDLO WHERE DataZbadaniaGr IS NOT NULL")).toInt();
}
BENCHMARK(BM_PrzeliczTerminy)->Unit(benchmark::kMillisecond);

// Shares the register with BM_PrzeliczTerminy, so its starting state depends on whether that one
// ran first. The counters show the last pass only.
void BM_AktualizujMlode(benchmark::State& s) {
    plany::WynikMlodych w;
    for (auto _ : s) w = plany::AktualizujMlode(zestaw->stado, g().BazaRobot, QStringLiteral("BYDLO"), Kod, Rok);
    s.counters["wielokrotnych"] = w.wielokrotnych;
    s.counters["oznaczonych"] = w.oznaczonych;
}
BENCHMARK(BM_AktualizujMlode)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return tavrel::bench::UruchomZZestawem(argc, argv, zestaw, "plan and 36 month files"); }
