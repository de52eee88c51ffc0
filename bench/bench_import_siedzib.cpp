// An order file of 10,000 herd seats (one sample each) read into a serology month that
// already holds 10,000 herd seats: each herd seat takes the next free id without a scan of
// the month's herd seats, so the import grows with the file, not with its square.
#include "core/exchange/linie.h"
#include "core/globals.h"
#include "db/maszyneria.h"
#include "db/serologia.h"
#include "platform/database.h"
#include "platform/messages.h"
#include "platform/places.h"
#include "programmes/serology/plik_partii.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace tavrel;

namespace {

const QString Kod = QStringLiteral("3001");
const QDate Data(2024, 3, 15);
constexpr int Siedzib = 10000;

QString nrGospod(int s) { return QStringLiteral("%1-001").arg(s, 9, 10, QLatin1Char('0')); }

void BM_ImportSiedzib(benchmark::State& state) {
    QTemporaryDir dir;
    const QString wzor = dir.path() + "/wzor.mdb";
    db::TworzBaze(wzor, {Data, Kod, db::MiesiacWielkimi(3)});
    {
        const sql::Database b = sql::Database::open(wzor);
        QList<QVariantList> siedziby;
        for (int s = 1; s <= Siedzib; ++s) siedziby << QVariantList{s, 1, nrGospod(s), QStringLiteral("Kowalski")};
        b.transaction([&] {
            b.insert("Partia", {{"Partia", 1}, {"Powiat", Kod}, {"DataPobr", Data}});
            b.insert("Partia", {{"Partia", 2}, {"Powiat", Kod}, {"DataPobr", Data}});
            b.insertAll("PartiaG", {"PartiaG", "Partia", "NrGospod", "Wlasciciel"}, siedziby);
        });
    }
    QStringList linie{"[Partia]|" + Kod + "|"};
    for (int s = 0; s < Siedzib; ++s) {
        linie << "[PartiaG]|" + nrGospod(100000 + s) + "|Wieś|";
        QStringList p{"1", QString::number(s + 1), "", QStringLiteral("PL%1").arg(s, 12, 10, QLatin1Char('0')), "Bydło"};
        while (p.size() < 22) p << "T";
        linie << wymiana::ZlozLinie(p);
    }
    const QString plik = dir.path() + "/miesiac.mdb";
    for (auto _ : state) {
        state.PauseTiming();
        g().BazaProgramu.close();
        QFile::remove(plik);
        QFile::copy(wzor, plik);
        const sql::Database b = sql::Database::open(plik);
        state.ResumeTiming();
        const auto w = serologia::WczytajPlikPartii(b, linie, 2, Data, Kod, Data);
        if (w.siedziby.size() != Siedzib || w.siedziby.last() != 2 * Siedzib) state.SkipWithError("herd seats numbered wrongly");
    }
}
BENCHMARK(BM_ImportSiedzib)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    places::setRoots(dir.path() + "/Tavrel", dir.path() + "/R");
    QDir().mkpath(dir.path() + "/R/Dane");
    msg::Recorder cisza;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
