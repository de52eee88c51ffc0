// The Salmonella register's exports and carry-over over a broiler year of 400 farms,
// 6,000 flocks, 18,000 tests and 1,600 henhouses: the report file, the sheet for the chief
// inspectorate, and "Pobierz" of the 400 farms with their 3,000 open flocks into an empty
// year.
#include "core/exchange/linie.h"
#include "core/globals.h"
#include "db/maszyneria.h"
#include "db/programy/bazy_programow.h"
#include "db/tabele.h"
#include "platform/sql/database.h"
#include "platform/desktop/okna/messages.h"
#include "platform/places.h"
#include "programmes/salmonella/arkusz_giw.h"
#include "programmes/salmonella/przeniesienie.h"
#include "programmes/salmonella/raport.h"
#include "uruchom.h"

#include <QDir>
#include <QTemporaryDir>

using namespace tavrel;

namespace {

// Builds two year files in a temporary folder, one filled and one left empty, and times three
// operations on that one shared fixture. The report and the sheet only read the filled year, while
// the carry-over writes into the empty one and has to clear it before each pass. Each benchmark
// compares its result with a count that follows from the fixture's loops, so a change to Ferm or
// to the rows per farm also means changing the literals 400, 402, 3000 and 6000 in those checks.
constexpr int Ferm = 400;
const QString Kod = QStringLiteral("1401");

struct Zestaw {
    // Declared first so that it is destroyed last: members go in reverse order, and the folder has
    // to outlive the two databases whose files lie in it.
    QTemporaryDir katalog;
    msg::Recorder komunikaty;  // the year files' creation says so in a box
    sql::Database rok, pusty;
    Zestaw() {
        // The roots come before any path is resolved, because places::local below, and the year
        // files after it, depend on them.
        places::setRoots(katalog.path() + QStringLiteral("/Tavrel"), katalog.path() + QStringLiteral("/R"));
        QDir().mkpath(places::local(QStringLiteral(R"(R:\Dane)")));
        QDir().mkpath(places::local(QStringLiteral(R"(C:\Tavrel)")));
        rok = plik(2024);
        pusty = plik(2025);
        QList<QVariantMap> fermy, stada, badania, kurniki;
        // The ids run on across farms instead of restarting, so they stay unique in each table:
        // farm 2 gets flocks 16 to 30 and henhouses 5 to 8.
        int idStado = 0, idBadanie = 0, idKurnik = 0;
        for (int f = 1; f <= Ferm; ++f) {
            fermy << QVariantMap{{"IdFerma", f},          {"Klasa", "kury"},       {"Podklasa", "brojlery"},
                                 {"WNI", 140000000 + f},  {"Nazwisko", "Kowalski"}, {"Imie", "Jan"},
                                 {"Ulica", "Polna 12"},   {"FermaUlica", "Leśna 3"}, {"Miejscowosc", "Łowicz"},
                                 {"LiczbaKurnikow", 4},   {"StadObjetychProgramem", 15}};
            for (int k = 1; k <= 4; ++k)
                kurniki << QVariantMap{{"IdKurnik", ++idKurnik}, {"IdFerma", f}, {"Kurnik", k}, {"MaksymalnaObsada", 20000}};
            for (int s = 1; s <= 15; ++s) {
                // Flocks rotate through the four henhouses, so flock 5 is back in henhouse 1,
                // while KolejneStado counts 1 to 15 over the whole farm. The last one is settled
                // 300 days after 1 January, on 27 October, still before the closing date used
                // below.
                QVariantMap st{{"IdStado", ++idStado}, {"IdFerma", f},  {"Kurnik", (s - 1) % 4 + 1},
                               {"KolejneStado", s},    {"Rok", "2024"}, {"StadoObjeteProgramem", "tak"},
                               {"DataWstawieniaStada", QDate(2024, 1, 1).addDays(s * 20)}};
                // 3,000 flocks of the year are still kept.
                if (s < 8 || (s == 8 && f % 2 == 1)) st.insert(QStringLiteral("DataLikwidacjiStada"), QDate(2024, 12, 1));
                // Odd farms close flocks 1 to 8 and keep 7, even farms close 1 to 7 and keep 8:
                // 200 * 7 + 200 * 8 = 3,000.
                stada << st;
                // A test row has no IdStado; it names its flock by farm, henhouse, KolejneStado
                // and year, so these expressions must stay the same as in the flock row above.
                for (int b = 1; b <= 3; ++b)
                    badania << QVariantMap{{"IdBadanie", ++idBadanie}, {"IdFerma", f},        {"Kurnik", (s - 1) % 4 + 1},
                                           {"KolejneStado", s},        {"Rok", "2024"},       {"Nazwisko", "Kowalski"},
                                           {"TypProbki", "urzędowa rutynowa"},                {"Wynik", "ujemny"},
                                           {"DataPobrania", QDate(2024, 3, 1).addDays(b)}, {"GodzPobrania", "08:30"}};
            }
        }
        // One transaction for all 26,000 rows, so the set-up pays for one commit.
        rok.transaction([&] {
            rok.insertAll(QStringLiteral("Ferma"), fermy);
            rok.insertAll(QStringLiteral("Stado"), stada);
            rok.insertAll(QStringLiteral("Badanie"), badania);
            rok.insertAll(QStringLiteral("Kurnik"), kurniki);
        });
        std::fprintf(stderr, "open flocks: %d\n",
                     rok.scalar(QStringLiteral("SELECT COUNT(*) FROM Stado WHERE DataLikwidacjiStada IS NULL")).toInt());
    }
    // The same period object gives both the path and the contents of the new file, so the two
    // agree; only its year differs between the two files.
    static sql::Database plik(int r) {
        const db::Okres o{QDate(r, 5, 1), Kod, {}};
        const QString sciezka = db::programy::SciezkaSalmonella(QStringLiteral("RaportSalmonellaKB"), o);
        db::programy::TworzBazyRaportSalmonella(sciezka, o);
        return db::OtworzBaze(sciezka);
    }
    QString cel(const char* n) const { return katalog.path() + u'/' + QString::fromLatin1(n); }
};
Zestaw* zestaw = nullptr;

void BM_PlikRaportu(benchmark::State& s) {
    const salmonella::NaglowekRaportu n{Kod, QStringLiteral("Łowicki"), QDate(2024, 12, 30),
                                        QStringLiteral("RAPORT - SALMONELLA - KURY BROJLERY")};
    for (auto _ : s) {
        const auto l = salmonella::RaportSalmonelli(zestaw->rok, n);
        // 26,004 lines are expected, four more than there are rows. The count is tested first, so
        // a wrong list is never written; a true result from ZapiszPola counts as a failure.
        if (l.linie.size() != 4 + 400 + 6000 + 18000 + 1600 || wymiana::ZapiszPola(zestaw->cel("raport"), l.linie))
            s.SkipWithError("file");
    }
}
BENCHMARK(BM_PlikRaportu)->Unit(benchmark::kMillisecond);

void BM_ArkuszGIW(benchmark::State& s) {
    for (auto _ : s) {
        const auto l = salmonella::LinieArkuszaGIW(zestaw->rok, {QStringLiteral("Łowicz"), "kury", "brojlery"});
        if (l.size() != 402) s.SkipWithError("sheet");
        wymiana::ZapiszLinie(zestaw->cel("giw"), l);
    }
}
BENCHMARK(BM_ArkuszGIW)->Unit(benchmark::kMillisecond);

void BM_Pobierz(benchmark::State& s) {
    for (auto _ : s) {
        // Emptying the target is left out of the measured time, but it has to happen on every
        // pass, or the next copy would meet the farms of the one before. Flocks go before farms,
        // so no flock is left naming a deleted farm.
        s.PauseTiming();
        zestaw->pusty.exec(QStringLiteral("DELETE FROM Stado"));
        zestaw->pusty.exec(QStringLiteral("DELETE FROM Ferma"));
        s.ResumeTiming();
        // The target is the first argument and the source the second.
        const auto p = salmonella::PobierzRok(zestaw->pusty, zestaw->rok);
        if (p.ferm != Ferm || p.stad != 3000) s.SkipWithError("copy");
    }
}
BENCHMARK(BM_Pobierz)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return bench::UruchomZZestawem(argc, argv, zestaw, "a broiler year of 400 farms, 6,000 flocks and 18,000 tests");
}
