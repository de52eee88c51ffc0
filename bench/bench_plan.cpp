// The sampling plan timed on full-size data: a ";" plan file of 10,000 cattle herd seats
// loaded into an empty BYDLO, and the same file loaded again over the plan it made.
#include "core/globals.h"
#include "dictionaries/komunikaty_bazy.h"
#include "db/stado.h"
#include "plans/import_planu.h"
#include "platform/codepage.h"
#include "platform/sql/database.h"
#include "platform/desktop/okna/messages.h"
#include "platform/places.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace tavrel;

namespace {

QString katalog;

// The plan file: the header of a district's delivery and 10,000 herd seats in 200 localities.
QString plikPlanu() {
    const QString sciezka = katalog + "/plan.txt";
    if (QFile::exists(sciezka)) return sciezka;
    QStringList linie{"NR_STADA;LICZBA_BYDLA;IMIELUBNAZWASKROCONA;NAZWISKOLUBNAZWA;POWIAT;GMINA;MIEJSCOWOSC;ULICA;POSESJA;"
                      "LOKAL;KOD_POCZTOWY;POCZTA;STATUS_EPIZOOTYCZNY;BYDLO_6T_12M;BYDLO_12_24M;BYDLO_POW_24M;BADAJEBB;BADAJBR;"
                      "DATABAD;NAUZDROWIENIU"};
    for (int i = 1; i <= 10000; ++i)
        linie << QStringLiteral("%1-001;%2;Jan;Kowalski %1;lipnowski;Lipno;Wieś %3;Polna;%4;;87-600;Lipno;W;1;2;%2;T;;01.06.2024;")
                     .arg(i, 9, 10, QLatin1Char('0'))
                     .arg(i % 50 + 3)
                     .arg(i % 200)
                     .arg(i % 90);
    cp1250::writeLines(sciezka, linie);
    return sciezka;
}

sql::Database nowyPlan() {
    const QString p = katalog + "/Stado.mdb";
    QFile::remove(p);
    db::TworzBazeStado(p);
    return sql::Database::open(p);
}

void BM_ImportDoPustego(benchmark::State& state) {
    const QString plik = plikPlanu();
    for (auto _ : state) {
        state.PauseTiming();
        const sql::Database b = nowyPlan();
        state.ResumeTiming();
        const plany::WynikImportu w = plany::ImportujPlikTekstowy(b, "BYDLO", plik);
        if (w.zapisane != 10000) state.SkipWithError("nie wszystkie wiersze");
    }
}

void BM_ImportPonownie(benchmark::State& state) {
    const QString plik = plikPlanu();
    const sql::Database b = nowyPlan();
    plany::ImportujPlikTekstowy(b, "BYDLO", plik);
    for (auto _ : state) {
        const plany::WynikImportu w = plany::ImportujPlikTekstowy(b, "BYDLO", plik);
        if (w.zapisane != 10000) state.SkipWithError("nie wszystkie wiersze");
    }
    if (b.scalar("SELECT COUNT(*) FROM BYDLO").toInt() != 10000) state.SkipWithError("powtórzone siedziby");
}

}  // namespace

BENCHMARK(BM_ImportDoPustego)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ImportPonownie)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // What the data layer tells the clerk reaches the message service, as in the program.
    tavrel::slowniki::PokazujKomunikatyBazy();
    QTemporaryDir dir;
    katalog = dir.path();
    places::setRoots(dir.path() + "/Tavrel", dir.path() + "/R");
    msg::Recorder cisza;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
