// The laboratory exchange of a serology month, timed on full-size data: a 10,000-line
// result file read into a month of 10,000 samples, a 2,000-sample order file with its
// duplicate scan, a collector file of 2,000 animals in 200 herd seats against a herd
// register of 20,000 cattle herds, and the writing of a 2,000-sample batch.
#include "core/exchange/linie.h"
#include "dictionaries/komunikaty_bazy.h"
#include "core/globals.h"
#include "db/maszyneria.h"
#include "db/serologia.h"
#include "db/stado.h"
#include "platform/sql/database.h"
#include "platform/desktop/okna/messages.h"
#include "platform/places.h"
#include "programmes/common/duplikaty.h"
#include "programmes/common/import_wynikow.h"
#include "programmes/common/kolektor.h"
#include "programmes/common/cattle/plik_partii_serologii.h"
#include "programmes/serology/wyniki_laboratorium.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace tavrel;
using namespace tavrel::serologia;
using namespace tavrel::wspolne;

namespace {

// Times four file operations of the exchange on generated data. Miesiac builds a month once and
// kopia hands out a fresh copy as the program's current database, so that imports do not pile up
// from pass to pass. Each benchmark first makes its input lines in memory, with numbers chosen to
// match the month or to stay clear of it. The roots, the permanent database and the message
// recorder are set up in main and must exist before a benchmark runs.
const QString Kod = QStringLiteral("3001");
const QDate Data(2024, 3, 15);

// Twelve digits with leading zeros, so kolczyk(205) is PL000000000205; equal arguments give equal
// tags in the month and in the files.
QString kolczyk(int i) { return QStringLiteral("PL%1").arg(i, 12, 10, QLatin1Char('0')); }
QString nrGospod(int s) { return QStringLiteral("%1-001").arg(s, 9, 10, QLatin1Char('0')); }

// A month of `siedzib` herd seats in batch 1 with `naSiedzibe` samples each asking EBB,
// each with its empty EBB row; saved once and copied for every run.
class Miesiac {
public:
    Miesiac(int siedzib, int naSiedzibe) {
        wzor = dir.path() + "/wzor.mdb";
        db::TworzBaze(wzor, {Data, Kod, db::MiesiacWielkimi(3)});
        const sql::Database b = sql::Database::open(wzor);
        // A single transaction matters here: with 100 seats of 100 samples there are over 20,000
        // inserts, each of which would otherwise be its own commit.
        b.transaction([&] {
            b.insert("Partia", {{"Partia", 1}, {"Powiat", Kod}, {"DataPobr", Data}});
            for (int s = 1; s <= siedzib; ++s) {
                b.insert("PartiaG", {{"PartiaG", s}, {"Partia", 1}, {"NrGospod", nrGospod(s)}, {"Wlasciciel", "Kowalski"}});
                for (int n = 1; n <= naSiedzibe; ++n) {
                    // Sample numbers run on through the batch while n restarts in each seat: with
                    // 100 per seat, seat 3 and n 5 give 205.
                    const int nr = (s - 1) * naSiedzibe + n;
                    b.insert("Badanie", {{"PartiaG", s}, {"NrStado", n}, {"NrProbki", nr}, {"NrKolczyka", kolczyk(nr)},
                                         {"Gatunek", "Bydło"}, {"BadajEBB", "T"}, {"BadajBr", "N"}, {"Wiek", 3.5}});
                    // The Partia column of EBB takes the herd seat's number s here, not the batch
                    // number 1.
                    b.insert("EBB", {{"Partia", s}, {"NrProbki", nr}});
                }
            }
        });
    }
    // A fresh copy opened as the month's database.
    sql::Database kopia() {
        // The global database is closed before its file is replaced; Windows refuses to delete an
        // open file, and elsewhere the old connection would keep reading the deleted one.
        g().BazaProgramu.close();
        const QString p = dir.path() + "/miesiac.mdb";
        // QFile::copy fails if the target exists, which would leave the previous pass's data in
        // place.
        QFile::remove(p);
        QFile::copy(wzor, p);
        // The copy becomes the global database too, so code that uses g().BazaProgramu and code
        // that is given the returned one work on the same month.
        g().BazaProgramu = sql::Database::open(p);
        return g().BazaProgramu;
    }
    QTemporaryDir dir;
    QString wzor;
};

void BM_PlikWynikow(benchmark::State& state) {
    Miesiac m(100, 100);
    QStringList linie{"[WynikPartia]||" + Kod + "||||||01.03.2024|"};
    for (int s = 1; s <= 100; ++s) {
        linie << "[PartiaG]|" + nrGospod(s) + "|";
        for (int n = 1; n <= 100; ++n) {
            // The list starts as 44 empty fields, so positions not set below stay empty but keep
            // their separators.
            QStringList p(44);
            const int nr = (s - 1) * 100 + n;
            p[0] = QString::number(n);
            p[1] = QString::number(nr);
            // Seat, sample number and tag are computed as in Miesiac, so every line has its sample
            // in the month.
            p[3] = kolczyk(nr);
            p[4] = "Bydło";
            p[12] = "T";
            p[23] = "ujemny";
            // join puts separators only between fields; the last one closes field 44.
            linie << p.join('|') + '|';
        }
    }
    for (auto _ : state) {
        state.PauseTiming();
        const sql::Database b = m.kopia();
        state.ResumeTiming();
        const auto w = wspolne::WczytajWyniki(b, linie, 1, UkladWynikowSerologii());
        // 100 seats with 100 lines each; fewer matches would mean that less work was timed.
        if (w.dopasowane != 10000) state.SkipWithError("not every line matched");
        wspolne::KompletWynikow(b, 1, UkladWynikowSerologii(), {});
    }
}

void BM_PlikZamowienia(benchmark::State& state) {
    Miesiac m(100, 100);
    QStringList linie{"[Partia]|" + Kod + "|"};
    for (int s = 0; s < 100; ++s) {
        // Seats 1000 to 1099 and tags 20001 to 22000 lie outside the month's seats 1 to 100 and
        // tags 1 to 10000, so the scan runs through without a duplicate.
        linie << "[PartiaG]|" + nrGospod(1000 + s) + "|Wieś|";
        for (int n = 1; n <= 20; ++n) {
            QStringList p{QString::number(n), QString::number(s * 20 + n), "", kolczyk(20000 + s * 20 + n), "Bydło"};
            while (p.size() < 22) p << "T";
            // The five given fields have been filled up with T to 22 before the line is joined.
            linie << wymiana::ZlozLinie(p);
        }
    }
    for (auto _ : state) {
        state.PauseTiming();
        const sql::Database b = m.kopia();
        // The import below stores into batch 2, so its row is added first, outside the measured
        // time.
        b.insert("Partia", {{"Partia", 2}, {"Powiat", Kod}, {"DataPobr", Data}});
        state.ResumeTiming();
        // The scan goes before the import; afterwards the file's own samples would be in the month
        // and count as duplicates.
        wspolne::SzukajDuplikatow(b, linie, {}, [](const wspolne::Duplikat&) { return true; });
        WczytajPlikPartiiZWynikami(b, linie, 2, Data, Kod, Data);
    }
}

void BM_PlikKolektora(benchmark::State& state) {
    Miesiac m(100, 100);
    const QString rejestr = db::SciezkaRoku("Stado", Kod, 2024);
    QDir().mkpath(QFileInfo(places::local(rejestr)).path());
    db::TworzBazeStado(rejestr);
    {
        // r lives only in this block, and the planning step later gets the register by its path.
        const sql::Database r = db::OtworzBaze(rejestr);
        r.transaction([&] {
            for (int i = 1; i <= 20000; ++i)
                r.insert("BYDLO", {{"NR_STADA", nrGospod(i)}, {"NAZWISKOLUBNAZWA", "Nowak"}, {"IMIELUBNAZWASKROCONA", "Jan"},
                                   {"MIEJSCOWOSC", "Wieś"}, {"ULICA", "Polna"}, {"POSESJA", "1"}, {"LOKAL", ""}});
        });
    }
    QStringList linie{"[Partia]|" + Kod + "|L1|15.03.2024"};
    for (int s = 0; s < 200; ++s) {
        // Seats go from 5000 to 14950 in steps of 50, so each is found in the register of 1 to
        // 20000, spread over its middle.
        linie << "[PartiaG]|" + nrGospod(5000 + s * 50) + "|";
        for (int n = 0; n < 10; ++n)
            linie << kolczyk(50000 + s * 10 + n) + "|bydło|XX|HF|czarna|01.01.2020||||x|x||x|K";
    }
    for (auto _ : state) {
        state.PauseTiming();
        const sql::Database b = m.kopia();
        state.ResumeTiming();
        wspolne::SzukajDuplikatow(b, linie, UkladDuplikatowKolektora(), [](const wspolne::Duplikat&) { return true; });
        // Planning is not given the month database; only ZapiszKolektor receives it together with
        // the finished plan.
        const PlanKolektora plan = PlanujKolektor(linie, Kod, Data, g().BazaStale, rejestr);
        ZapiszKolektor(b, plan);
    }
}

void BM_ZapisPartii(benchmark::State& state) {
    Miesiac m(100, 20);
    // One copy serves all passes, since each pass writes the same batch to the same text file.
    const sql::Database b = m.kopia();
    const auto partia = b.first("SELECT * FROM Partia");
    QList<qint64> siedziby;
    // These are the PartiaG keys that Miesiac gave its 100 seats.
    for (int s = 1; s <= 100; ++s) siedziby << s;
    const QString plik = m.dir.path() + "/partia.txt";
    for (auto _ : state) {
        const auto l = LiniePlikuPartiiZUwagami(b, *partia, siedziby);
        ZapiszPlikPartii(b, plik, std::get<LiniePartii>(l));
    }
}

}  // namespace

// With a fixed count the library skips its trial calls, each of which would build the month, and
// for the collector the register, all over again.
BENCHMARK(BM_PlikWynikow)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_PlikZamowienia)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_PlikKolektora)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ZapisPartii)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char** argv) {
    // Qt picks its platform plugin when the application object is constructed, so the variable
    // must be set before that; offscreen needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // What the data layer tells the clerk reaches the message service, as in the program.
    tavrel::slowniki::PokazujKomunikatyBazy();
    QTemporaryDir dir;
    places::setRoots(dir.path() + "/Tavrel", dir.path() + "/R");
    QDir().mkpath(dir.path() + "/R/Dane");
    msg::Recorder cisza;
    g().BazaStale = sql::Database::create(dir.path() + "/R/Dane/Stale.mdb");
    g().BazaStale.createTable({"Lekarz", {{"LekarzNr", sql::Typ::Text, 10}, {"Nazwa", sql::Typ::Text, 50}, {"Miasto", sql::Typ::Text, 50},
                                          {"Ulica", sql::Typ::Text, 50}, {"Imie", sql::Typ::Text, 50}, {"Nazwisko", sql::Typ::Text, 50}}});
    g().BazaStale.createTable({"Gospodarstwo", {{"NrGospod", sql::Typ::Text, 13}, {"Wlasciciel", sql::Typ::Text, 30},
                                                {"MiejscowoscPobr", sql::Typ::Text, 30}, {"NrPosesja", sql::Typ::Text, 20}}});
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // Both databases are closed before dir goes out of scope and deletes the folder that holds
    // Stale.mdb.
    g().BazaProgramu.close();
    g().BazaStale.close();
    return 0;
}
