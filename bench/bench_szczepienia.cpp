// The vaccination files over prepared data: the month file of 2,000 records and 8,000
// numbers written, and that file read into a month of 2,000 records of other herd seats
// (the pre-analysis over the month's herd numbers, then the import as one transaction;
// each run on a fresh copy of the month).
#include "bench/uruchom.h"
#include "core/exchange/linie.h"
#include "db/programy/tabele_programow.h"
#include "platform/sql/database.h"
#include "programmes/common/duplikaty.h"
#include "programmes/vaccination/plik_szczepien.h"

#include <QFile>
#include <QTemporaryDir>

using namespace tavrel;

namespace {

// Times an export and an import of one month against databases built once. miesiac fills a month;
// Zestaw builds a source month and a template month with it and turns the source into the text
// file. The export benchmark reads the template, while the import benchmark reads the text file
// into a copy of the template. Both reach this data through the zestaw pointer, so it must be set
// before a benchmark body runs.
const QString Kod = QStringLiteral("1401");
const QDate Marzec(2024, 3, 15);

// A month of 2,000 fair copies, four sow numbers each; the herd numbers from `od`.
void miesiac(const QString& plik, int od) {
    // Both inserts run inside createWith's callback, after the loop has created the tables they
    // fill.
    sql::Database::createWith(plik, [&](const sql::Database& b) {
        for (const sql::Table& t : db::programy::UkladSzczep(Kod)) b.createTable(t);
        QList<QVariantMap> partie, numery;
        for (int i = 1; i <= 2000; ++i) {
            partie << QVariantMap{{"Partia", i},          {"Czystopis", "T"},       {"DataSzczep", Marzec},
                                  {"LECZNICA", "Vet-Med"}, {"LEKARZ", "Jan Kos"},   {"NrGospod", QStringLiteral("%1-001").arg(od + i, 9, 10, QLatin1Char('0'))},
                                  {"Wlasciciel", "Kowalski Jan"}, {"MiejscowoscPobr", "Wola"}, {"NrPosesja", "5"},
                                  {"Gmina", "Zgierz"},    {"POWIAT", Kod},          {"Status", "zakażone"},
                                  {"BadanieNr", "1"},     {"SzczepienieNr", 2},     {"Rodzaj", "zarodowe"},
                                  {"Ogolem", 100},        {"Zaszczepiono", 10},     {"Macior1", 4},
                                  {"Tucznikow1", 6},      {"SzczepionkaNazwa", "Akipor"}, {"SzczepionkaZuzyto", 10},
                                  {"Uwagi", "bez uwag"}};
            // The factor 10 leaves room for n, so numbers never collide: record 1 gets PL11 to
            // PL14, record 2 PL21 to PL24.
            for (int n = 1; n <= 4; ++n)
                numery << QVariantMap{{"Partia", i}, {"Typ", "Macior1"}, {"Lp", n}, {"Nr", QStringLiteral("PL%1").arg(i * 10 + n)}};
        }
        b.insertAll(QStringLiteral("Partia"), partie);
        b.insertAll(QStringLiteral("Badanie"), numery);
    });
}

struct Zestaw {
    QTemporaryDir katalog;
    QString wzor, cel, plik;
    QStringList linie;
    Zestaw() {
        const QString zrodlo = katalog.filePath(QStringLiteral("zrodlo.mdb"));
        wzor = katalog.filePath(QStringLiteral("wzor.mdb"));
        cel = katalog.filePath(QStringLiteral("cel.mdb"));
        plik = katalog.filePath(QStringLiteral("miesiac.txt"));
        // With od 0 the herd numbers run from 000000001-001 to 000002000-001, with 100000 from
        // 000100001-001 to 000102000-001, so the two months share none.
        miesiac(zrodlo, 0);
        miesiac(wzor, 100000);
        const sql::Database b = sql::Database::openLocal(zrodlo);
        // std::get throws if LinieSzczepien returned its other alternative, so a failed export
        // stops the setup before a file is written.
        linie = std::get<wymiana::Linie>(
            szczepienia::LinieSzczepien(szczepienia::CzytajSzczepienia(b), szczepienia::ZnacznikMiesiaca(Marzec)));
        wymiana::ZapiszLinie(plik, linie);
    }
};
Zestaw* zestaw = nullptr;

void BM_ZapisMiesiaca(benchmark::State& s) {
    const sql::Database b = sql::Database::openLocal(zestaw->wzor);
    for (auto _ : s) {
        const auto w = szczepienia::LinieSzczepien(szczepienia::CzytajSzczepienia(b), szczepienia::ZnacznikMiesiaca(Marzec));
        const auto* l = std::get_if<wymiana::Linie>(&w);
        // 2,000 records and 4 numbers for each make 10,000 lines; the null test comes first
        // because l is null when no lines were returned.
        if (!l || l->size() != 10000) s.SkipWithError("not every line");
        else wymiana::ZapiszLinie(zestaw->cel + QStringLiteral(".txt"), *l);
    }
}
BENCHMARK(BM_ZapisMiesiaca)->Unit(benchmark::kMillisecond);

void BM_WczytanieMiesiaca(benchmark::State& s) {
    for (auto _ : s) {
        s.PauseTiming();
        {
            // QFile::copy does not overwrite, so without the removal each later pass would import
            // into a month that already holds the file's records.
            QFile::remove(zestaw->cel);
            QFile::copy(zestaw->wzor, zestaw->cel);
        }
        const sql::Database b = sql::Database::openLocal(zestaw->cel);
        s.ResumeTiming();
        const QStringList linie = wymiana::CzytajLinie(zestaw->plik);
        // The scan must precede the import, while the month still holds only the template's herd
        // numbers.
        if (wspolne::SzukajNaglowkow(b, linie, {szczepienia::ZnacznikSzczepien}, [](const sql::Row&) { return false; }) !=
            wspolne::WynikSkanu::Dalej)
            s.SkipWithError("pre-analysis refused");
        const auto w = szczepienia::WczytajSzczepienia(
            b, linie, Kod, Marzec, [](const szczepienia::IstniejacaSiedziba&) { return true; }, [](const QString&) {});
        // A lower count means that records were skipped, which would make the pass look faster
        // than a full import.
        if (w.zapisane != 2000) s.SkipWithError("not every record");
    }
}
BENCHMARK(BM_WczytanieMiesiaca)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return bench::UruchomZZestawem(argc, argv, zestaw, "two months of 2,000 records"); }
