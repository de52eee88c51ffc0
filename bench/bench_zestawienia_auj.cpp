// The year summaries of Aujeszky, timed over 12 month files of the working year and 12 of
// the year before, each of 1,000 batches, 4,000 herd seats and 10,000 samples, 1,000 herd
// numbers of which are sampled again in every month: the overall counts, the collective
// report, the repeated herd seats and the history from the year before.
#include "core/globals.h"
#include "db/maszyneria.h"
#include "db/programy/bazy_programow.h"
#include "db/tabele.h"
#include "platform/database.h"
#include "platform/messages.h"
#include "platform/places.h"
#include "programmes/aujeszky/summaries/zestawienia_auj.h"
#include "programmes/summaries/wspolne.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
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
    const QString win = db::SciezkaMiesiaca(QStringLiteral("Auj"), Kod, QDate(rok, m, 1));
    QDir().mkpath(QFileInfo(places::local(win)).path());
    const db::Okres o{QDate(rok, m, 1), Kod, QString()};
    db::programy::TworzBazyAuj(win, o);
    auto b = db::OtworzBaze(win);
    const auto seq = [](int n) {
        return QStringLiteral("WITH RECURSIVE s(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM s WHERE i < %1) ").arg(n - 1);
    };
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

struct Dane {
    QTemporaryDir katalog;
    msg::Recorder komunikaty;  // the history's repeated-round notices are answered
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
            miesiac(Rok, m);
            miesiac(Rok - 1, m);
        }
        komunikaty.clear();
    }
    zestawienia::Zadanie rok() const {
        zestawienia::Zadanie z;
        z.kodPiw = Kod;
        z.od = QDate(Rok, 1, 1);
        z.do_ = QDate(Rok, 12, 31);
        z.odTekst = QStringLiteral("01.01.2024");
        z.doTekst = QStringLiteral("31.12.2024");
        z.dataRobocza = QDate(Rok, 12, 31);
        z.rokTekst = QString::number(Rok - 1);
        return z;
    }
};

Dane* zestaw = nullptr;

int wierszy(const char* tabela) {
    return g().BazaRobot.scalar(QStringLiteral("SELECT count(*) FROM ") + QString::fromLatin1(tabela)).toInt();
}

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

void BM_AujZbiorczyRok(benchmark::State& s) {
    const auto z = zestaw->rok();
    for (auto _ : s) {
        aujeszky::CzyscTabeleZbiorczy();
        aujeszky::PrzedDrZbiorczy(z);
    }
    s.counters["stad"] = g().BazaRobot.scalar(QStringLiteral("SELECT IlStad FROM IloscStadZwBadan")).toInt();
}
BENCHMARK(BM_AujZbiorczyRok)->Unit(benchmark::kMillisecond);

void BM_AujStadoWielokrotnieRok(benchmark::State& s) {
    const auto z = zestaw->rok();
    for (auto _ : s) {
        zestawienia::CzyscTabeleRaportu();
        aujeszky::PrzedDrStadoWielokrotnie(z);
    }
    s.counters["linii"] = wierszy("SerWynik");
}
BENCHMARK(BM_AujStadoWielokrotnieRok)->Unit(benchmark::kMillisecond);

void BM_AujHistoriaSiedzibaOdRoku(benchmark::State& s) {
    const auto z = zestaw->rok();
    for (auto _ : s) {
        zestawienia::CzyscTabeleRaportu();
        aujeszky::PrzedDrHistoriaSiedziba(z);
        zestaw->komunikaty.clear();
    }
    s.counters["linii"] = wierszy("SerWynik");
}
BENCHMARK(BM_AujHistoriaSiedzibaOdRoku)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return tavrel::bench::UruchomZZestawem(argc, argv, zestaw, "24 Aujeszky month files of 10000 samples");
}
