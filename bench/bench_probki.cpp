// The import of a sample sheet: 10,000 rows read into an empty herd seat of a serology
// month that already holds 10,000 samples (100 batches of 5 herd seats of 20 samples).
// Every row passes the sample checks and is saved with its result rows. The month is
// made again before each run.
#include "core/globals.h"
#include "dictionaries/komunikaty_bazy.h"
#include "core/tekst.h"
#include "platform/dateformat.h"
#include "core/wiek.h"
#include "db/maszyneria.h"
#include "db/serologia.h"
#include "db/tabele.h"
#include "platform/sql/database.h"
#include "platform/desktop/okna/messages.h"
#include "platform/places.h"
#include "programmes/common/probki_import.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace tavrel;

namespace {

// Both the number of data rows written to the sheet and the count the import has to leave in the
// herd seat, so a single refused row fails the run.
constexpr int Wierszy = 10000;
const QString Kod = QStringLiteral("3012");
const QDate Data(2024, 3, 10);

// Made once in main and shared by both benchmarks. The constructor builds what stays the same
// between runs (folders, dictionary file, sheet); miesiac() builds the month, which each run
// fills.
struct Zestaw {
    QTemporaryDir katalog;
    msg::Recorder komunikaty;
    spreadsheet::Sheet arkusz;
    Zestaw() {
        places::setRoots(katalog.path() + QStringLiteral("/Tavrel"), katalog.path() + QStringLiteral("/R"));
        QDir().mkpath(places::local(QStringLiteral("R:\\Dane\\")));
        g().BazaStale = sql::Database::create(places::local(QStringLiteral("R:\\Dane\\Stale.mdb")));
        db::utworzBrakujaceTabele(g().BazaStale, db::tabeleStale());
        g().BazaStale.insert(QStringLiteral("GATUNEK"), {{QStringLiteral("NazGatunek"), QStringLiteral("Bydło")}});
        g().BazaStale.insert(QStringLiteral("PLEC"), {{QStringLiteral("NazPlec"), QStringLiteral("Krowa")}});
        spreadsheet::SheetBuilder b(QStringLiteral("Arkusz1"), QStringLiteral("probki.xlsx"));
        const char* const naglowek[] = {"Numer w stadzie", "Nr próbki", "KOD KRESKOWY", "Nr kolczyka", "Data urodzenia",
                                        "Płeć", "Ciąża", "Bad.bruc.", "Bad. EBB", "Bad.gruźl.", "Gatunek"};
        // Every cell is text, the numbers and dates too, so the import has to parse them itself.
        const auto tekst = [](const QString& t) {
            spreadsheet::Cell c;
            c.type = spreadsheet::CellType::Text;
            c.text = t;
            return c;
        };
        // Sheet rows and columns count from 1, with the headings in row 1. The bound 11 must match
        // the length of naglowek.
        for (int k = 0; k < 11; ++k) b.set(1, k + 1, tekst(QString::fromUtf8(naglowek[k])));
        // Sample i goes to sheet row i + 1, below the headings. Columns 3, 7, 8 and 10 are left
        // unset.
        for (int i = 1; i <= Wierszy; ++i) {
            const int w = i + 1;
            b.set(w, 1, tekst(QString::number(i)));
            b.set(w, 2, tekst(QString::number(i)));
            // The tag is PL7 and eleven digits: row 1 gives PL700000000001. The month's own tags
            // start with PL3, so no imported tag repeats one already there.
            b.set(w, 4, tekst(QStringLiteral("PL7%1").arg(i, 11, 10, QLatin1Char('0'))));
            b.set(w, 5, tekst(QStringLiteral("01.03.2020")));
            b.set(w, 6, tekst(QStringLiteral("XX")));
            b.set(w, 9, tekst(QStringLiteral("x")));
            b.set(w, 11, tekst(QStringLiteral("Bydło")));
        }
        arkusz = b.take();
    }
    // The month of 10,000 samples, with batch 101 and its empty herd seat 501 to import into.
    sql::Database miesiac() const {
        const QString win = db::SciezkaMiesiaca(QStringLiteral("Ser"), Kod, Data);
        QDir().mkpath(QFileInfo(places::local(win)).path());
        // The file of the previous run goes first, otherwise its imported samples would still be
        // in seat 501.
        sql::Database::remove(places::local(win));
        db::TworzBaze(win, {Data, Kod, QString()});
        auto b = db::OtworzBaze(win);
        const auto seq = [](int n) {
            // Gives the rows 0 to n - 1: seq(101) stops at 100, which i + 1 turns into batches 1
            // to 101. The starting 0 is there for any n, so n must be at least 1.
            return QStringLiteral("WITH RECURSIVE s(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM s WHERE i < %1) ").arg(n - 1);
        };
        b.transaction([&] {
            b.exec(seq(101) + QStringLiteral("INSERT INTO PARTIA (Partia, Powiat, DataPobr, LEKARZ) "
                                             "SELECT i + 1, %1, '2024-03-10', 'Lekarz' FROM s").arg(Kod));
            // Integer division puts five seats in a batch: i = 499 is seat 500 of batch 100, and i
            // = 500 is seat 501, alone in batch 101.
            b.exec(seq(501) + QStringLiteral("INSERT INTO PARTIAG (PartiaG, Partia, NrGospod, MiejscowoscPobr) "
                                             "SELECT i + 1, i / 5 + 1, '30120' || i || '-001', 'Wola' FROM s"));
            // The last sample, i = 9999, falls in seat 9999 / 20 + 1 = 500 with number 20, which
            // leaves seat 501 empty.
            b.exec(seq(10000) + QStringLiteral("INSERT INTO BADANIE (PartiaG, NrStado, NrProbki, NrKolczyka, Gatunek, BadajEBB) "
                                               "SELECT i / 20 + 1, i % 20 + 1, i % 20 + 1, 'PL3' || printf('%011d', i), "
                                               "'Bydło', 'T' FROM s"));
        });
        return b;
    }
};

// Points at a local of main and is set only while the benchmarks run; they use it without a null
// test.
Zestaw* zestaw = nullptr;

void BM_ImportArkusza(benchmark::State& s) {
    for (auto _ : s) {
        // Building the month and filling in the context stay outside the measured time.
        s.PauseTiming();
        wspolne::ImportProbek imp;
        imp.kontekst.baza = zestaw->miesiac();
        imp.kontekst.bazaStale = g().BazaStale;
        imp.kontekst.kodPiw = Kod;
        imp.kontekst.dataRobocza = Data;
        // Batch 101 and seat 501 are the ones miesiac() leaves without samples. The seat is given
        // twice, to the checks and to the save, and the two must agree.
        imp.kontekst.partia = QStringLiteral("101");
        imp.kontekst.partiaG = QStringLiteral("501");
        imp.zapis.partiaG = QStringLiteral("501");
        imp.zapis.nrGospod = QStringLiteral("301200500-001");
        // The date is dereferenced untested, which relies on every row holding the readable
        // 01.03.2020. Where no age comes out, the pair is empty.
        imp.wiek = [](const QString& dataUr) -> std::pair<QString, QString> {
            const auto w = ObliczWiek(*CzytajDate(dataUr), Data);
            return w ? std::pair{w->liczba, w->jednostka} : std::pair<QString, QString>{};
        };
        zestaw->komunikaty.clear();
        s.ResumeTiming();
        // The last row is 10,001 because the heading row is counted.
        const auto koniec = wspolne::WczytajProbki(zestaw->arkusz, Wierszy + 1, imp);
        s.PauseTiming();
        // Seat 501 started empty, so this count is exactly what the import saved.
        const int probek = imp.kontekst.baza.scalar(QStringLiteral("SELECT count(*) FROM Badanie WHERE PartiaG = 501")).toInt();
        if (koniec != wspolne::KoniecImportu::Wczytany || probek != Wierszy)
            s.SkipWithError(qPrintable(QStringLiteral("%1 samples; %2").arg(probek).arg(zestaw->komunikaty.texts().join(u'|').left(300))));
        s.counters["probek"] = probek;
        // Closed here so that the next miesiac() can delete and remake the file.
        imp.kontekst.baza.close();
        s.ResumeTiming();
    }
}
// One iteration is fixed; otherwise the library would pick the count itself and rebuild the month
// for each.
BENCHMARK(BM_ImportArkusza)->Unit(benchmark::kMillisecond)->Iterations(1);

// For comparison, the way the rows were saved before: each row checked against the month
// without its indexes and saved in a transaction of its own (the list's reload after each
// row, which the window also did, left out). Its time grows with the square of the rows,
// so it is timed for the first `range(0)` rows.
void BM_ImportWierszPoWierszu(benchmark::State& s) {
    const int wierszy = int(s.range(0));
    for (auto _ : s) {
        s.PauseTiming();
        wspolne::KontekstKontroliProbki k;
        k.baza = zestaw->miesiac();
        k.bazaStale = g().BazaStale;
        k.kodPiw = Kod;
        k.dataRobocza = Data;
        k.partia = QStringLiteral("101");
        k.partiaG = QStringLiteral("501");
        wspolne::ZapisProbki z;
        z.partiaG = QStringLiteral("501");
        z.nrGospod = QStringLiteral("301200500-001");
        z.zImportu = true;
        // z keeps a pointer to k, so k has to outlive it; both live for one iteration.
        z.numery = &k;
        zestaw->komunikaty.clear();
        s.ResumeTiming();
        for (int i = 1; i <= wierszy; ++i) {
            wspolne::Probka p;
            p.nrStado = p.nrProbki = QString::number(i);
            // The same tag as the sheet import reads, from row i + 1, column 4.
            p.nrKolczyka = zestaw->arkusz.text(i + 1, 4);
            p.dataUr = QStringLiteral("01.03.2020");
            const auto w = ObliczWiek(*CzytajDate(p.dataUr), Data);
            p.wiek = w->liczba;
            p.wiekTyp = w->jednostka;
            p.gatunek = QStringLiteral("Bydło");
            p.plec = wspolne::PlecZKodu(QStringLiteral("XX"), p.gatunek, p.wiek, p.wiekTyp);
            p.ciaza = QStringLiteral("0");
            p.badaj[wspolne::EBB] = true;
            // The order matters: the save runs only when the check returned nothing, and a refusal
            // by either ends the run.
            if (wspolne::SprawdzProbke(p, k) || wspolne::ZapiszProbkeZWynikami(k.baza, p, z).odmowa) {
                s.SkipWithError("refused");
                // SkipWithError does not leave this inner loop by itself; after the break the
                // month is still closed.
                break;
            }
        }
        s.PauseTiming();
        k.baza.close();
        s.ResumeTiming();
    }
}
// The second size doubles the first, so the growth shows: a purely quadratic cost would take four
// times as long.
BENCHMARK(BM_ImportWierszPoWierszu)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
    // Qt reads the platform when the application is made, so this must come before QApplication;
    // no display is then needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // What the data layer tells the clerk reaches the message service, as in the program.
    tavrel::slowniki::PokazujKomunikatyBazy();
    benchmark::Initialize(&argc, argv);
    Zestaw z;
    zestaw = &z;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // Cleared before z is destroyed, so the pointer never outlives its target.
    zestaw = nullptr;
    return 0;
}
