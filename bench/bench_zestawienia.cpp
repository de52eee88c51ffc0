// The year summaries of serology and tuberculosis, timed over 12 serology and 12
// tuberculosis month files of 10,000 samples each (100 batches of 5 herd seats of 20
// samples), 1,000 ear tags of which are sampled again in every month: the collective
// reports and the repeated-tag listings of a whole year.
#include "core/globals.h"
#include "db/gruzlica.h"
#include "db/maszyneria.h"
#include "db/serologia.h"
#include "db/tabele.h"
#include "platform/database.h"
#include "platform/messages.h"
#include "platform/places.h"
#include "programmes/serology/summaries/zestawienia_ser.h"
#include "programmes/summaries/wspolne.h"
#include "programmes/tuberculosis/summaries/zestawienia_gr.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include "bench/uruchom.h"

#include <benchmark/benchmark.h>

using namespace tavrel;

namespace {

constexpr int Rok = 2024;
const QString Kod = QStringLiteral("1401");

// One month: 100 batches, 500 herd seats, 10,000 samples; the first 1,000 samples of the
// month carry the tags shared by every month, the rest tags of their own.
void miesiac(const QString& prefiks, int m) {
    const QString win = db::SciezkaMiesiaca(prefiks, Kod, QDate(Rok, m, 1));
    QDir().mkpath(QFileInfo(places::local(win)).path());
    const db::Okres o{QDate(Rok, m, 1), Kod, QString()};
    const bool ser = prefiks == QLatin1String("Ser");
    ser ? db::TworzBaze(win, o) : db::TworzBazeGr(win, o);
    auto b = db::OtworzBaze(win);
    const QString data = ser ? QStringLiteral("DataPobr") : QStringLiteral("DataBadania");
    const QString siedziba = ser ? QStringLiteral("PartiaG") : QStringLiteral("Partia");
    const auto seq = [](int n) {
        return QStringLiteral("WITH RECURSIVE s(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM s WHERE i < %1) ").arg(n - 1);
    };
    b.transaction([&] {
        const QString badaj = ser ? QString() : QStringLiteral(", Badaj");
        const QString rodzaj = ser ? QString() : QStringLiteral(", (i % 3) + 1");
        b.exec(seq(100) + QStringLiteral("INSERT INTO PARTIA (Partia, Powiat, %1, LEKARZ%2) SELECT i + 1, %3, "
                                         "date('%4-%5-01', '+' || (i % 28) || ' days'), 'Lekarz'%6 FROM s")
                              .arg(data, badaj, Kod)
                              .arg(Rok)
                              .arg(m, 2, 10, QLatin1Char('0'))
                              .arg(rodzaj));
        b.exec(seq(500) + QStringLiteral("INSERT INTO PARTIAG (PartiaG, Partia, NrGospod, MiejscowoscPobr) "
                                         "SELECT i + 1, i / 5 + 1, '14010' || (i + %1) || '-001', 'Wola' FROM s")
                              .arg(m * 37));
        const QString mm = QStringLiteral("%1").arg(m, 2, 10, QLatin1Char('0'));
        b.exec(seq(10000) + QStringLiteral("INSERT INTO BADANIE (") + siedziba +
               (ser ? QStringLiteral(", BadajEBB") : QString()) +
               QStringLiteral(", NrProbki, NrKolczyka, Gatunek) SELECT i / 20 + 1") + (ser ? QStringLiteral(", 'T'") : QString()) +
               QStringLiteral(", i % 20 + 1, CASE WHEN i < 1000 THEN 'PL9' || printf('%011d', i) ELSE 'PL") + mm +
               QStringLiteral("' || printf('%010d', i) END, 'Bydło' FROM s"));
        if (!ser)
            for (int k = 1; k <= 3; ++k)
                b.exec(QStringLiteral("INSERT INTO Klucz%1 (Partia, NrProbki, Wynik) SELECT Partia, NrProbki, "
                                      "CASE WHEN NrProbki = 1 THEN 'dodatni' ELSE 'ujemny' END FROM BADANIE")
                           .arg(k));
    });
}

struct Dane {
    QTemporaryDir katalog;
    msg::Recorder komunikaty;  // the repeated-tag notices of the collective report are answered
    Dane() {
        places::setRoots(katalog.path() + QStringLiteral("/Tavrel"), katalog.path() + QStringLiteral("/R"));
        QDir().mkpath(places::local(QStringLiteral("R:\\Dane\\")));
        QDir().mkpath(places::local(QStringLiteral("C:\\Tavrel\\Dane\\")));
        g().BazaStale = sql::Database::create(places::local(QStringLiteral("R:\\Dane\\Stale.mdb")));
        db::utworzBrakujaceTabele(g().BazaStale, db::tabeleStale());
        g().BazaStale.insert(QStringLiteral("PIW"), {{QStringLiteral("IDPIW"), Kod}, {QStringLiteral("Miasto"), QStringLiteral("Ciechanów")}});
        g().BazaRobot = sql::Database::create(places::local(QStringLiteral("C:\\Tavrel\\Dane\\Robot.mdb")));
        db::uzupelnijKolumny(g().BazaRobot, db::tabeleRobot());
        for (int m = 1; m <= 12; ++m) {
            miesiac(QStringLiteral("Ser"), m);
            miesiac(QStringLiteral("G"), m);
        }
        komunikaty.clear();
    }
    zestawienia::Zadanie rok() const {
        zestawienia::Zadanie z;
        z.kodPiw = Kod;
        z.od = QDate(Rok, 1, 1);
        z.do_ = QDate(Rok, 12, 31);
        z.dataRobocza = QDate(Rok, 12, 31);
        return z;
    }
};

Dane* zestaw = nullptr;

int wierszy(const char* tabela) {
    return g().BazaRobot.scalar(QStringLiteral("SELECT count(*) FROM ") + QString::fromLatin1(tabela)).toInt();
}

void BM_SerZbiorczyRok(benchmark::State& s) {
    auto z = zestaw->rok();
    zestawienia::DodajWarunekBadania(z.warunki, QStringLiteral("EBB"));
    for (auto _ : s) {
        serologia::CzyscTabeleZbiorczy();
        serologia::PrzedDrZbiorczy(z);
        zestaw->komunikaty.clear();
    }
    s.counters["probek"] = g().BazaRobot.scalar(QStringLiteral("SELECT IlProbek FROM IloscStadZwBadan")).toInt();
}
BENCHMARK(BM_SerZbiorczyRok)->Unit(benchmark::kMillisecond);

void BM_GrZbiorczyRok(benchmark::State& s) {
    const auto z = zestaw->rok();
    for (auto _ : s) {
        gruzlica::CzyscTabeleZbiorczy();
        gruzlica::PrzedDrZbiorczyRodzaje(z);
    }
    s.counters["wierszy"] = wierszy("IloscStadZwBadan");
}
BENCHMARK(BM_GrZbiorczyRok)->Unit(benchmark::kMillisecond);

void BM_SerPowtKolczykiRok(benchmark::State& s) {
    const auto z = zestaw->rok();
    for (auto _ : s) {
        zestawienia::CzyscTabeleRaportu();
        serologia::PrzedDrPowtKolczyki(z);
    }
    s.counters["linii"] = wierszy("SerWynik");
}
BENCHMARK(BM_SerPowtKolczykiRok)->Unit(benchmark::kMillisecond);

void BM_GrPowtKolczykiRok(benchmark::State& s) {
    const auto z = zestaw->rok();
    for (auto _ : s) {
        zestawienia::CzyscTabeleRaportu();
        gruzlica::PrzedDrPowtKolczyki(z);
    }
    s.counters["linii"] = wierszy("SerWynik");
}
BENCHMARK(BM_GrPowtKolczykiRok)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return tavrel::bench::UruchomZZestawem(argc, argv, zestaw, "24 month files of 10000 samples"); }
