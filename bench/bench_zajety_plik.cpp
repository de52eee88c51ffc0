// Small statements on a workstation's SQLite file: a write of one row (its own commit) and a
// read of the table's count, N times, first by one workstation alone, then by two at once on
// the same file (two processes), so that each meets the other's locks a few hundred times: a
// statement the engine refuses for the other's lock is tried again from the program's wait.
// Prints each run's whole time, the median, the 99th percentile and the worst statement, and
// the refusals (a wait given up, 3260), and checks that every row is in the file.
//
// tavrel_bench_zajety_plik [folder] [statements per workstation]
#include "bench/dwa_stanowiska.h"
#include "platform/errors.h"
#include "platform/sql/database.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>

using namespace tavrel;

namespace {

int pisz(const QString& sciezka, int ile, const char* kto) {
    const sql::Database baza = sql::Database::open(sciezka);
    QList<double> czasy;
    int odmowy = 0;
    QElapsedTimer calosc;
    calosc.start();
    for (int i = 0; i < ile; ++i) {
        for (const bool zapis : {true, false}) {
            QElapsedTimer t;
            t.start();
            try {
                if (zapis) baza.exec(QStringLiteral("INSERT INTO T (A) VALUES (?)"), {i});
                else baza.scalar(QStringLiteral("SELECT count(*) FROM T"));
            } catch (const Blad& b) {
                if (b.numer != nr::Zablokowany) throw;
                ++odmowy;
            }
            czasy << t.nsecsElapsed() / 1e6;
        }
    }
    const qint64 razem = calosc.elapsed();
    std::sort(czasy.begin(), czasy.end());
    std::printf("%s: %d statements in %lld ms, %d refused, median %.2f ms, 99%% %.1f ms, worst %.0f ms\n", kto,
                int(czasy.size()), razem, odmowy, czasy.at(czasy.size() / 2), czasy.at(czasy.size() * 99 / 100), czasy.last());
    std::fflush(stdout);
    return odmowy == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList a = app.arguments();
    if (a.value(1) == QLatin1String("--pisz")) return pisz(a.value(2), a.value(3).toInt(), "  one of two");
    QTemporaryDir tymczasowy;
    const QString folder = a.size() > 1 ? a.value(1) : tymczasowy.path();
    const int ile = a.size() > 2 ? a.value(2).toInt() : 2000;
    QDir().mkpath(folder);
    const QString sciezka = folder + QStringLiteral("/Ser1401PIW202403.mdb");
    sql::Database::remove(sciezka);
    sql::Database::create(sciezka).createTable({QStringLiteral("T"), {{QStringLiteral("A"), sql::Typ::Long}}});
    int wynik = pisz(sciezka, ile, "alone");
    QElapsedTimer oba;
    oba.start();
    wynik |= bench::DwaStanowiska(app, sciezka, ile);
    std::printf("two at once: %lld ms\n", oba.elapsed());
    const int wierszy = sql::Database::open(sciezka).scalar(QStringLiteral("SELECT count(*) FROM T")).toInt();
    std::printf("file: %d rows (expected %d)\n", wierszy, 3 * ile);
    return wynik || wierszy != 3 * ile ? 1 : 0;
}
