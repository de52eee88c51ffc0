// The Aujeszky exchange over prepared data: a result file of 10,000 sample lines read into
// a month of 10,000 samples (500 batches, 2,500 herd seats) with the batch's completeness,
// a collector file of 2,000 samples (500 herd seats of the year's register) planned and
// written into a month, and the second-sampling list over 12 month files of 500 batches
// and 2,000 herd seats each.
#include "bench/instalacja.h"
#include "bench/uruchom.h"
#include "db/deklaracje.h"
#include "db/maszyneria.h"
#include "db/programy/tabele_programow.h"
#include "db/tabele.h"
#include "platform/sql/database.h"
#include "platform/places.h"
#include "programmes/aujeszky/kolektor_auj.h"
#include "programmes/aujeszky/wyniki_auj.h"
#include "programmes/common/terminy.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <functional>

using namespace tavrel;

namespace {

// The result lines, the collector header and the date range in BM_Termin2Roku spell out 2024, and
// both file headers spell out 1401, so a change to Rok or Kod has to be made in those strings too.
constexpr int Rok = 2024;
const QString Kod = QStringLiteral("1401");

// Pads to nine digits: 12 gives "000000012-001".
QString nrGospod(int i) { return QStringLiteral("%1-001").arg(i, 9, 10, QLatin1Char('0')); }

// A month of `partii` batches (round "1" and "2" in turn), `siedzib` herd seats over them
// (the same herd numbers every month) and `probek` samples.
void miesiac(int m, int partii, int siedzib, int probek) {
    const QString plik = places::local(db::SciezkaMiesiaca(QStringLiteral("Auj"), Kod, QDate(Rok, m, 1)));
    QDir().mkpath(QFileInfo(plik).path());
    sql::Database::remove(plik);
    sql::Database::createWith(plik, [&](const sql::Database& b) {
        // The tables have to exist before the inserts below.
        for (const sql::Table& t : db::programy::UkladAuj(Kod)) b.createTable(t);
        const QDate data(Rok, m, 10);
        bench::Wstaw(b, QStringLiteral("Partia"), QStringLiteral("Partia, POWIAT, DataPobr, BadanieNr"), QStringLiteral("(?,?,?,?)"),
                     partii, [&](int i) { return QVariantList{i, Kod, data, i % 2 ? QStringLiteral("1") : QStringLiteral("2")}; });
        // Integer division, so siedzib should be a whole multiple of partii: 2,500 / 500 gives 5
        // and seat 6 falls in batch 2. A remainder would put the last seats in batches that were
        // never inserted, and fewer seats than batches would divide by zero.
        const int naPartie = siedzib / partii;
        // The step of 7 shares no factor with the moduli used here, 4,000 and 5,000, so no herd
        // number repeats within a month. Seat 1 of March gets (7 + 3) % 5000 = 10,
        // "000000010-001".
        bench::Wstaw(b, QStringLiteral("PartiaG"), QStringLiteral("PartiaG, Partia, NrGospod, Wlasciciel, Rodzaj"),
                     QStringLiteral("(?,?,?,?,?)"), siedzib, [&](int i) {
                         return QVariantList{i, (i - 1) / naPartie + 1, nrGospod((i * 7 + m) % (siedzib * 2)),
                                             QStringLiteral("Kowalski %1").arg(i), QStringLiteral("tuczne")};
                     });
        // March has 10,000 / 2,500 = 4 samples a seat, the other months one. With four, sample 10
        // belongs to seat 3 as its number 2, while NrProbki runs on through the whole month.
        const int naSiedzibe = probek / siedzib;
        bench::Wstaw(b, QStringLiteral("Badanie"), QStringLiteral("PartiaG, NrStado, NrProbki"), QStringLiteral("(?,?,?)"), probek,
                     [&](int i) { return QVariantList{(i - 1) / naSiedzibe + 1, (i - 1) % naSiedzibe + 1, i}; });
    });
}

// Members are destroyed in reverse order, so the database handles go before katalog removes the
// directory.
struct Zestaw {
    QTemporaryDir katalog;
    sql::Database marzec, robot, stale;
    QStringList wyniki, kolektor;
    QString rejestr;
    Zestaw() {
        // Has to precede the first miesiac call, which resolves its path through places::local.
        places::setRoots(katalog.path() + QStringLiteral("/Tavrel"), katalog.path() + QStringLiteral("/R"));
        for (int m = 1; m <= 12; ++m)
            if (m != 3) miesiac(m, 500, 2000, 2000);
        miesiac(3, 500, 2500, 10000);
        marzec = db::OtworzBaze(db::SciezkaMiesiaca(QStringLiteral("Auj"), Kod, QDate(Rok, 3, 1)));
        // The herd numbers of March's herd seats, as the month file holds them.
        QStringList numery;
        // The order by PartiaG makes list index s stand for seat s + 1, which the sample numbers
        // below rely on.
        for (const sql::Row& r : marzec.select(QStringLiteral("SELECT NrGospod FROM PartiaG ORDER BY PartiaG")))
            numery << r.text(QStringLiteral("NrGospod"));
        wyniki << QStringLiteral("[WynikPartiaAuj]||1401||||||15.03.2024|16.03.2024|17.03.2024|18.03.2024|||");
        for (int s = 0; s < numery.size(); ++s) {
            wyniki << QStringLiteral("[PartiaG]|") + numery[s] + QStringLiteral("|");
            // Repeats the numbering miesiac gave March: s = 2 and p = 2 yield sample 10. The count
            // of four has to stay equal to March's samples per seat.
            for (int p = 1; p <= 4; ++p)
                wyniki << QStringLiteral("%1|%2||||||||0,12|ujemny||").arg(p).arg(s * 4 + p);
        }
        QDir().mkpath(places::local(QStringLiteral("C:\\Tavrel")));
        robot = sql::Database::create(places::local(QStringLiteral("C:\\Tavrel\\Robot.mdb")));
        db::utworzBrakujaceTabele(robot, db::tabeleRobot());
        // The collector: one batch of 500 herd seats of the register, four pigs each.
        stale = sql::Database::create(places::local(QStringLiteral("C:\\Tavrel\\Stale.mdb")));
        db::utworzBrakujaceTabele(stale, db::tabeleStale());
        stale.createTable({QStringLiteral("Gospodarstwo"), db::KolumnyGospodarstwo()});
        // Adds to an existing table, so it comes after the tables of Stale.mdb are made.
        stale.addColumn(QStringLiteral("Lekarz"), {QStringLiteral("LekarzNr"), sql::Typ::Text, 10, true});
        // Kept as SciezkaRoku returns it; places::local is applied just for creating the file, and
        // the planner receives the unmapped path.
        rejestr = db::SciezkaRoku(QStringLiteral("Stado"), Kod, Rok);
        sql::Database::createWith(places::local(rejestr), [&](const sql::Database& b) {
            b.createTable({QStringLiteral("SWINIE"), db::KolumnyStado()});
            // Herds 1 to 500 are the same numbers the collector lines use, so each collector seat
            // has its owner here.
            bench::Wstaw(b, QStringLiteral("SWINIE"), QStringLiteral("NR_STADA, NAZWISKOLUBNAZWA, IMIELUBNAZWASKROCONA, MIEJSCOWOSC"),
                         QStringLiteral("(?,?,?,?)"), 500, [&](int i) {
                             return QVariantList{nrGospod(i), QStringLiteral("Nowak"), QStringLiteral("Jan"), QStringLiteral("Wola")};
                         });
        });
        kolektor << QStringLiteral("[PARTIAAUJ]|1401|77|14.03.2024|P1|");
        for (int i = 1; i <= 500; ++i) {
            kolektor << QStringLiteral("[PARTIAG]|") + nrGospod(i) + QStringLiteral("|7|tuczarnia|120|2|1|60|5|50|");
            // One arg call fills both %1 places. Seat 12, pig 3 gives K123 and IND123; p stays
            // below 10, so no code repeats.
            for (int p = 1; p <= 4; ++p) kolektor << QStringLiteral("K%1|locha||1.5|m-c|IND%1|").arg(i * 10 + p);
        }
    }
};
Zestaw* zestaw = nullptr;

// Each pass loads the same lines into the same March samples, so from the second pass on they
// already hold results. The expected 10,000 is 2,500 seats times four.
void BM_WynikiMiesiaca(benchmark::State& s) {
    for (auto _ : s) {
        const auto w = aujeszky::WczytajWynikiAuj(zestaw->marzec, zestaw->wyniki, 1, aujeszky::DopasowanieWynikow::PoBudynku);
        if (w.zapisane != 10000) s.SkipWithError("not every sample written");
        benchmark::DoNotOptimize(aujeszky::KompletWynikowAuj(zestaw->marzec, *w.partia));
    }
}
BENCHMARK(BM_WynikiMiesiaca)->Unit(benchmark::kMillisecond);

// The loop deletes nothing from March, so what a pass writes is still there for the next one. A
// single notice in the plan fails the case, which ties the collector lines to the register rows
// made in Zestaw.
void BM_Kolektor2000(benchmark::State& s) {
    for (auto _ : s) {
        const auto plan = aujeszky::PlanujKolektorAuj(zestaw->kolektor, Kod, QDate(Rok, 3, 15), zestaw->stale, zestaw->rejestr, {});
        const auto z = aujeszky::ZapiszKolektorAuj(zestaw->marzec, plan, {});
        if (z.partia < 0 || !plan.komunikaty.isEmpty()) s.SkipWithError("not written cleanly");
    }
}
BENCHMARK(BM_Kolektor2000)->Unit(benchmark::kMillisecond);

// Checks just that some herd is listed, not how many, since the figure depends on the generated
// herd numbers and rounds.
void BM_Termin2Roku(benchmark::State& s) {
    for (auto _ : s) {
        const auto w = wspolne::ZnajdzStadaTermin(zestaw->robot, Kod, QStringLiteral("01.01.2024"), QStringLiteral("31.12.2024"),
                                                  wspolne::TerminAuj2(), QDate(2025, 1, 1));
        if (w.blad || w.stad == 0) s.SkipWithError("no list");
    }
}
BENCHMARK(BM_Termin2Roku)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return bench::UruchomZZestawem(argc, argv, zestaw, "12 month files and a result file");
}
