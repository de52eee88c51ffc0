// Two workstations saving batches into one month at once: each of two processes saves
// 1,000 new batches (the next free number, as the batch window proposes it) and times every
// save. Prints each workstation's refusals (a save that gave up waiting, 3260), median and
// worst save time, and checks that the month holds every batch once. Run it by hand while
// another process loads the disk (e.g. writing and syncing large files) to see the saves
// wait behind each other's commits instead of being refused.
//
// tavrel_bench_stanowiska [folder] [saves per workstation]
// (TAVREL_DB_WAIT, in seconds, sets how long a save waits, as the program's setting does.)
#include "bench/dwa_stanowiska.h"
#include "db/deklaracje.h"
#include "platform/sql/database.h"
#include "platform/errors.h"
#include "platform/sql/lacze_serwera.h"
#include "programmes/common/partia_reguly.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>

using namespace tavrel;

namespace {

const QString Kod = QStringLiteral("1401");

int pisz(const QString& sciezka, int ile) {
    const sql::Database baza = sql::Database::open(sciezka);
    QList<double> czasy;
    int odmowy = 0, powtorki = 0;
    for (int i = 0; i < ile; ++i) {
        QElapsedTimer t;
        t.start();
        for (;;) {
            wspolne::DanePartii d;
            d.powiat = Kod;
            d.tkanka = QStringLiteral("surowica");
            try {
                d.nr = QString::number(wspolne::ProponowanyNrPartii(baza));
                if (!wspolne::ZapiszPartie(baza, d, Kod, std::nullopt).odmowa) break;
                ++powtorki;  // the number was taken meanwhile: the next one is proposed
            } catch (const Blad& b) {
                if (b.numer != nr::Zablokowany) throw;
                ++odmowy;
                break;
            }
        }
        czasy << t.nsecsElapsed() / 1e6;
    }
    std::sort(czasy.begin(), czasy.end());
    std::printf("%lld: %d saves, %d refused, %d numbers taken meanwhile, median %.1f ms, worst %.0f ms\n",
                qint64(QCoreApplication::applicationPid()), ile, odmowy, powtorki, czasy.at(czasy.size() / 2),
                czasy.last());
    return odmowy == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    sql::wczytajUstawieniaSerwera();
    const QStringList a = app.arguments();
    if (a.value(1) == QLatin1String("--pisz")) return pisz(a.value(2), a.value(3).toInt());
    QTemporaryDir tymczasowy;
    const QString folder = a.size() > 1 ? a.value(1) : tymczasowy.path();
    const int ile = a.size() > 2 ? a.value(2).toInt() : 1000;
    QDir().mkpath(folder);
    const QString sciezka = folder + QStringLiteral("/Ser1401PIW202403.mdb");
    sql::Database::remove(sciezka);
    sql::Database::create(sciezka).createTable({QStringLiteral("Partia"), db::KolumnyPartiaSer(Kod)});
    std::printf("two workstations, %d saves each\n", ile);
    std::fflush(stdout);
    const int wynik = bench::DwaStanowiska(app, sciezka, ile);
    const sql::Database b = sql::Database::open(sciezka);
    const int wierszy = b.scalar(QStringLiteral("SELECT count(*) FROM Partia")).toInt();
    const int roznych = b.scalar(QStringLiteral("SELECT count(DISTINCT Partia) FROM Partia")).toInt();
    std::printf("month: %d batches, %d distinct numbers (expected %d)\n", wierszy, roznych, 2 * ile);
    return wynik || wierszy != 2 * ile || roznych != wierszy ? 1 : 0;
}
