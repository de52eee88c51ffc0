// The year summaries of the ASF farm sampling, timed over 12 month files of the working year
// and 12 of the year before, each of 500 batches (every zone, a few of none), 2,000 herd seats
// and 10,000 samples, 1,000 herd numbers of which are sampled again in every month: the
// overall counts per zone, the collective report by zone, the repeated herd seats, the history
// back to the year before, the samples by herd type, size range and zone, and the herds per
// size range.
#include "core/globals.h"
#include "db/maszyneria.h"
#include "db/programy/bazy_programow.h"
#include "db/tabele.h"
#include "platform/database.h"
#include "platform/messages.h"
#include "platform/places.h"
#include "programmes/asf/summaries/zestawienia_asf.h"
#include "programmes/summaries/raporty_swin.h"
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

// One month: 500 batches over the four zones' names (every hundredth of none), 2,000 herd
// seats of the three herd types, 10,000 samples with ELISA and PCR results.
void miesiac(int rok, int m) {
    const QString win = db::SciezkaMiesiaca(QStringLiteral("ASF"), Kod, QDate(rok, m, 1));
    QDir().mkpath(QFileInfo(places::local(win)).path());
    const db::Okres o{QDate(rok, m, 1), Kod, QString()};
    db::programy::TworzBazyASF14_2019(win, o);
    auto b = db::OtworzBaze(win);
    const auto seq = [](int n) {
        return QStringLiteral("WITH RECURSIVE s(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM s WHERE i < %1) ").arg(n - 1);
    };
    const QString mm = QStringLiteral("%1").arg(m, 2, 10, QLatin1Char('0'));
    b.transaction([&] {
        b.exec(seq(500) + QStringLiteral("INSERT INTO PARTIA (Partia, Powiat, DataPobr, LEKARZ, StrefaProgramu) SELECT i + 1, %1, "
                                         "date('%2-%3-01', '+' || (i % 28) || ' days'), 'Lekarz', "
                                         "CASE WHEN i % 100 = 99 THEN '' WHEN i % 4 = 0 THEN 'obszar objęty ograniczeniami I (niebieski)' "
                                         "WHEN i % 4 = 1 THEN 'II Obszar objęty ograniczeniami (czerwony)' "
                                         "WHEN i % 4 = 2 THEN 'obszar objęty ograniczeniami III (czerwony)' "
                                         "ELSE 'obszar wolny od ASF (biały)' END FROM s")
                               .arg(Kod)
                               .arg(rok)
                               .arg(mm));
        b.exec(seq(2000) + QStringLiteral("INSERT INTO PARTIAG (PartiaG, Partia, NrGospod, MiejscowoscPobr, Ogolem, Loch, Knurow, "
                                          "Tucznikow, Rodzaj) SELECT i + 1, i / 4 + 1, CASE WHEN i < 1000 THEN 'PL9' || printf('%09d', i) "
                                          "ELSE 'PL%1' || printf('%08d', i) END, 'Wola' || (i % 50), 10 + i % 1500, i % 40, i % 3, "
                                          "i % 1200, CASE i % 3 WHEN 0 THEN 'tuczarnia' WHEN 1 THEN 'zarodowe' "
                                          "ELSE 'o pełnym cyklu produkcji' END FROM s")
                               .arg(mm));
        b.exec(seq(10000) + QStringLiteral("INSERT INTO BADANIE (PartiaG, NrProbki, Gatunek, Elisa, BadajElisa, PCR, BadajPCR) "
                                           "SELECT i / 5 + 1, i % 5 + 1, 'Świnia', CASE WHEN i % 10 = 0 THEN 'dodatni' ELSE 'ujemny' END, "
                                           "'T', CASE WHEN i % 7 = 0 THEN '' ELSE 'ujemny' END, 'T' FROM s"));
    });
}

struct Dane {
    QTemporaryDir katalog;
    msg::Recorder komunikaty;  // the notices of batches of no zone are answered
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

void BM_AsfIloscStadRok(benchmark::State& s) {
    const auto z = zestaw->rok();
    for (auto _ : s) {
        asf::CzyscTabeleIloscStad();
        asf::PrzedDrIloscStad(z);
        zestaw->komunikaty.clear();
    }
    s.counters["probek"] = g().BazaRobot.scalar(QStringLiteral("SELECT IloscZwierzat FROM GRIloscStad")).toInt();
}
BENCHMARK(BM_AsfIloscStadRok)->Unit(benchmark::kMillisecond);

int wierszy(const char* tabela) {
    return g().BazaRobot.scalar(QStringLiteral("SELECT count(*) FROM ") + QString::fromLatin1(tabela)).toInt();
}

void BM_AsfZbiorczyRok(benchmark::State& s) {
    const auto z = zestaw->rok();
    for (auto _ : s) {
        asf::CzyscTabeleZbiorczy();
        asf::PrzedDrZbiorczy(z, QStringLiteral("Elisa"));
    }
    s.counters["probek"] = g().BazaRobot.scalar(QStringLiteral("SELECT IlProbek + IlProbek2 + IlProbek3 + IlProbek4 FROM IloscStadZwBadan")).toInt();
}
BENCHMARK(BM_AsfZbiorczyRok)->Unit(benchmark::kMillisecond);

void BM_AsfStadoWielokrotnieRok(benchmark::State& s) {
    const auto z = zestaw->rok();
    for (auto _ : s) {
        zestawienia::CzyscTabeleRaportu();
        asf::PrzedDrStadoWielokrotnie(z);
    }
    s.counters["linii"] = wierszy("SerWynik");
}
BENCHMARK(BM_AsfStadoWielokrotnieRok)->Unit(benchmark::kMillisecond);

void BM_AsfHistoriaSiedzibaOdRoku(benchmark::State& s) {
    const auto z = zestaw->rok();
    for (auto _ : s) {
        zestawienia::CzyscTabeleRaportu();
        asf::PrzedDrHistoriaSiedziba(z);
    }
    s.counters["linii"] = wierszy("SerWynik");
}
BENCHMARK(BM_AsfHistoriaSiedzibaOdRoku)->Unit(benchmark::kMillisecond);

void BM_AsfPopulacjaPTZRok(benchmark::State& s) {
    const auto z = zestaw->rok();
    for (auto _ : s) {
        zestawienia::SiejBloki();
        asf::PrzedDrPopulacjaPTZ(z);
        zestaw->komunikaty.clear();
    }
    s.counters["probek"] = g().BazaRobot.scalar(QStringLiteral("SELECT sum(\"1\") + sum(\"2\") + sum(\"3\") + sum(\"M\") FROM ZbadanoWiek")).toInt();
}
BENCHMARK(BM_AsfPopulacjaPTZRok)->Unit(benchmark::kMillisecond);

void BM_AsfLiczbaStadRok(benchmark::State& s) {
    const auto z = zestaw->rok();
    for (auto _ : s) {
        zestawienia::SiejPrzedzialy();
        asf::PrzedDrLiczbaStad(z);
        zestaw->komunikaty.clear();
    }
    s.counters["stad"] = g().BazaRobot.scalar(QStringLiteral("SELECT count(*) FROM StadoTMP")).toInt();
}
BENCHMARK(BM_AsfLiczbaStadRok)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return tavrel::bench::UruchomZZestawem(argc, argv, zestaw, "24 ASF month files of 10000 samples");
}
