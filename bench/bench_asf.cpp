// The farm batch windows (ASF farms, avian influenza) over the working year: for each
// programme 12 month files of 500 batches, 2,000 farms and 10,000 samples each. It times a bar-code prefix search that only January holds
// (every file is read, December first), a herd-number search found nowhere, the uniqueness
// checks of a sample's save (bar code in the month, number in the farm, number in the
// batch) in one of those files, and the staging of a batch of 1,000 samples for the
// protocol.
#include "core/globals.h"
#include "db/maszyneria.h"
#include "db/programy/tabele_programow.h"
#include "db/tabele.h"
#include "platform/sql/database.h"
#include "platform/places.h"
#include "programmes/asf/partia_asf14.h"
#include "programmes/asf/probki_asf14.h"
#include "programmes/asf/protokol_asf14.h"
#include "programmes/aiv/partia_aiv.h"
#include "programmes/aiv/probki_aiv.h"
#include "programmes/aiv/protokol_aiv.h"
#include "programmes/common/szukanie_partii.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include "bench/instalacja.h"
#include "bench/uruchom.h"

#include <benchmark/benchmark.h>

using namespace tavrel;

namespace {

constexpr int Rok = 2024;
constexpr int Partii = 500, Ferm = 2000, Probek = 10000;
const QString Kod = QStringLiteral("1401");

// A farm programme as the timings see it: its month files, their tables and its search.
struct Program {
    QString plik;
    QList<sql::Table> (*uklad)(const QString& kodPiw);
    const wspolne::RodzajSzukania* szukanie;
};
const Program Programy[] = {{QStringLiteral("ASF"), db::programy::UkladAsfMiesiac, &asf::SzukanieAsf14},
                            {QStringLiteral("AIV"), db::programy::UkladAIV, &aiv::SzukanieAiv}};
enum { Asf = 0, Aiv = 1 };

QString kodKreskowy(int m, int i) { return QStringLiteral("AS%1").arg(qint64(m) * 1000000 + i, 10, 10, QLatin1Char('0')); }

// Batch 1 holds the first 200 farms and so 1,000 samples; the others share the rest.
int partiaFermy(int i) { return i <= 200 ? 1 : (i - 201) / 4 + 2; }

void miesiac(const Program& p, int m) {
    const QString plik = places::local(db::SciezkaMiesiaca(p.plik, Kod, QDate(Rok, m, 1)));
    QDir().mkpath(QFileInfo(plik).path());
    sql::Database::remove(plik);
    sql::Database::createWith(plik, [&](const sql::Database& b) {
        for (const sql::Table& t : p.uklad(Kod)) b.createTable(t);
        const QDate data(Rok, m, 10);
        bench::Wstaw(b, QStringLiteral("Partia"), QStringLiteral("Partia, POWIAT, DataPobr, MaterialPobrany1A, MaterialPobrany1B"),
                     QStringLiteral("(?,?,?,?,?)"), Partii,
                     [&](int i) { return QVariantList{i, Kod, data, QStringLiteral("kość"), QStringLiteral("udowa")}; });
        bench::Wstaw(b, QStringLiteral("PartiaG"), QStringLiteral("PartiaG, Partia, NrGospod, Wlasciciel, BudynekNr"),
                     QStringLiteral("(?,?,?,?,?)"), Ferm, [&](int i) {
                         return QVariantList{i, partiaFermy(i), QStringLiteral("%1-001").arg(m * 100000 + i, 9, 10, QLatin1Char('0')),
                                             QStringLiteral("Kowalski %1").arg(i), QStringLiteral("1")};
                     });
        // Five samples a farm, numbered in the farm and in the batch.
        bench::Wstaw(b, QStringLiteral("Badanie"), QStringLiteral("PartiaG, NrStado, NrProbki, KodKreskowy, NrKolczyka, Gatunek"),
                     QStringLiteral("(?,?,?,?,?,?)"), Probek, [&](int i) {
                         const int ferma = (i - 1) / 5 + 1;
                         return QVariantList{ferma, (i - 1) % 5 + 1, i, kodKreskowy(m, i),
                                             QStringLiteral("PL%1").arg(ferma * 10 + (i - 1) % 5), QStringLiteral("Świnia")};
                     });
    });
}

struct Zestaw {
    QTemporaryDir katalog;
    Zestaw() {
        places::setRoots(katalog.path() + QStringLiteral("/Tavrel"), katalog.path() + QStringLiteral("/R"));
        for (const Program& p : Programy)
            for (int m = 1; m <= 12; ++m) miesiac(p, m);
        QDir().mkpath(places::local(QStringLiteral(R"(C:\Tavrel)")));
        g().BazaRobot = sql::Database::create(places::local(QStringLiteral(R"(C:\Tavrel\Robot.mdb)")));
        g().BazaStale = sql::Database::create(places::local(QStringLiteral(R"(R:\Dane\Stale.mdb)")));
        db::utworzBrakujaceTabele(g().BazaStale, db::tabeleStale());
        g().BazaStale.addColumn(QStringLiteral("PIW"), {QStringLiteral("W"), sql::Typ::Text, 50, true});
        g().BazaStale.insert(QStringLiteral("PIW"), {{"IDPIW", Kod}, {"NAZWA", "PIW"}, {"W", "Łodzi"}});
    }
};

// June's file of the programme as the programme's database.
void czerwiec(int program) {
    g().BazaProgramu = db::OtworzBaze(places::local(db::SciezkaMiesiaca(Programy[program].plik, Kod, QDate(Rok, 6, 1))));
}

int trafienia(int program, const wspolne::KryteriaSzukania& k) {
    int n = 0;
    wspolne::SzukajPartii(*Programy[program].szukanie, k, Kod, Rok, [&](const wspolne::Trafienie&) {
        ++n;
        return true;
    });
    return n;
}

void BM_KodKreskowy_styczen(benchmark::State& s, int program) {
    wspolne::KryteriaSzukania k;
    k.nrKolczyka = kodKreskowy(1, 7777);
    for (auto _ : s)
        if (trafienia(program, k) != 1) s.SkipWithError("not found once");
}
BENCHMARK_CAPTURE(BM_KodKreskowy_styczen, asf, int(Asf))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_KodKreskowy_styczen, aiv, int(Aiv))->Unit(benchmark::kMillisecond);

void BM_NrGospod_brak(benchmark::State& s, int program) {
    wspolne::KryteriaSzukania k;
    k.nrGosp = QStringLiteral("PL999999999-001");
    for (auto _ : s)
        if (trafienia(program, k) != 0) s.SkipWithError("found");
}
BENCHMARK_CAPTURE(BM_NrGospod_brak, asf, int(Asf))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_NrGospod_brak, aiv, int(Aiv))->Unit(benchmark::kMillisecond);

// A new sample whose bar code and numbers are free: every lookup runs to its end.
void BM_ZapisProbki_kontrole(benchmark::State& s) {
    czerwiec(Asf);
    const wspolne::KontekstProbki k{g().BazaProgramu, 300, 1200, true, {}, {}, {}};
    asf::ProbkaAsf14 p;
    p.nrStado = QStringLiteral("30000");
    p.nrProbki = QStringLiteral("30000");
    p.kodKreskowy = QStringLiteral("AS9999999999");
    const auto& kontrole = asf::KontroleProbkiAsf14();
    for (auto _ : s)
        for (int i : {12, 13, 14})
            if (kontrole[i](p, k, {})) s.SkipWithError("refused");
}
BENCHMARK(BM_ZapisProbki_kontrole)->Unit(benchmark::kMillisecond);

// The same three lookups of an avian influenza sample (checks 11 to 13).
void BM_ZapisProbki_kontrole_aiv(benchmark::State& s) {
    czerwiec(Aiv);
    const wspolne::KontekstProbki k{g().BazaProgramu, 300, 1200, true, {}, {}, {}};
    aiv::ProbkaAiv p;
    p.nrStado = QStringLiteral("30000");
    p.nrProbki = QStringLiteral("30000");
    p.kodKreskowy = QStringLiteral("AS9999999999");
    const auto& kontrole = aiv::KontroleProbkiAiv();
    for (auto _ : s)
        for (int i : {10, 11, 12})
            if (kontrole[i](p, k)) s.SkipWithError("refused");
}
BENCHMARK(BM_ZapisProbki_kontrole_aiv)->Unit(benchmark::kMillisecond);

// The protocol of June's batch 1: 200 farms, 1,000 samples staged with their columns.
void BM_Protokol_1000_probek(benchmark::State& s) {
    czerwiec(Asf);
    for (auto _ : s) {
        const auto r = asf::PrzygotujProtokolAsf14(1, Kod, Kod);
        if (!r || g().BazaRobot.scalar(QStringLiteral("SELECT count(*) FROM Badanie")).toInt() != 1000)
            s.SkipWithError("not staged");
    }
}
BENCHMARK(BM_Protokol_1000_probek)->Unit(benchmark::kMillisecond);

void BM_Protokol_1000_probek_aiv(benchmark::State& s) {
    czerwiec(Aiv);
    for (auto _ : s) {
        const auto r = aiv::PrzygotujProtokolAiv(1, Kod, Kod);
        if (!r || g().BazaRobot.scalar(QStringLiteral("SELECT count(*) FROM Badanie")).toInt() != 1000)
            s.SkipWithError("not staged");
    }
}
BENCHMARK(BM_Protokol_1000_probek_aiv)->Unit(benchmark::kMillisecond);

Zestaw* zestaw = nullptr;

}  // namespace

int main(int argc, char** argv) { return tavrel::bench::UruchomZZestawem(argc, argv, zestaw, "24 month files"); }
