// The ASF farm exchange over prepared data: a result file of 10,000 sample lines read into
// a month of 10,000 samples (401 batches, 2,500 farms) with every batch examined; an order
// file of 2,000 samples (500 farms) scanned for known bar codes and read into an empty
// batch of such a month; and a batch of 2,000 samples written as the order file and as the
// laboratory system's XML. The order file's scan, import and writing are timed for avian
// influenza too, over a month of the same size.
#include "bench/instalacja.h"
#include "bench/uruchom.h"
#include "db/programy/tabele_programow.h"
#include "platform/codepage.h"
#include "platform/sql/database.h"
#include "platform/places.h"
#include "programmes/aiv/wymiana_aiv.h"
#include "programmes/asf/wymiana_asf14.h"
#include "programmes/common/celab.h"

#include <QTemporaryDir>
#include <functional>

using namespace tavrel;

namespace {

// Times import and export code against one shared Zestaw, reached through the zestaw pointer that
// main hands to UruchomZZestawem. It holds two month databases built by the same miesiac, marzec
// for ASF and grypa for avian influenza, and the input files as lists of lines. The order files
// come from the programmes' own export of batch 1, so the imports are fed what the export
// produces. The counts the benchmarks check follow from the formulas in miesiac and must change
// with them. The order imports delete what they added, so the next iteration starts from the same
// month.
const QString Kod = QStringLiteral("1401");

// Pads the number to nine digits, so farm 7 becomes 000000007-001. The database rows and the
// result file both take their herd numbers from here, and inneStada relies on the -001 ending.
QString nrGospod(int i) { return QStringLiteral("%1-001").arg(i, 9, 10, QLatin1Char('0')); }

struct Zestaw {
    // Declared first because the constructor builds the other members from its path, and so
    // destroyed last, after the database members that have their files in it.
    QTemporaryDir katalog;
    sql::Database marzec, grypa;
    QStringList wyniki, zamowienie, zamowienieAiv;
    QString cel;
    Zestaw() {
        places::setRoots(katalog.path() + QStringLiteral("/Tavrel"), katalog.path() + QStringLiteral("/R"));
        marzec = miesiac(QStringLiteral("/asf.mdb"), db::programy::UkladAsfMiesiac(Kod));
        grypa = miesiac(QStringLiteral("/aiv.mdb"), db::programy::UkladAIV(Kod));
        wyniki << QStringLiteral("[WynikPartiaASF]||1401||||||15.03.2024||16.03.2024|18.03.2024||||4|2|");
        for (int s = 1; s <= 2500; ++s) {
            wyniki << QStringLiteral("[PartiaG]|") + nrGospod(s) + QStringLiteral("|||||||01.03.2024|");
            // The second field repeats the NrProbki that miesiac gives the sample: farm 501,
            // sample 1 yields 500 * 4 + 1 = 2001, and the last line, farm 2500, sample 4, yields
            // 10000. Changing the samples per farm here means changing it there too.
            for (int p = 1; p <= 4; ++p)
                wyniki << QStringLiteral("%1|%2|||||||||||||ujemny|ujemny|").arg(p).arg((s - 1) * 4 + p);
        }
        // The order file of batch 1 (500 farms, 2,000 samples): its bar codes are the
        // month's, under other herd numbers, so the scan compares every one and asks nothing.
        zamowienie = inneStada(std::get<wymiana::Linie>(
            asf::LiniePlikuPartiiAsf14(marzec, *marzec.first("SELECT * FROM Partia WHERE Partia = 1"), siedzibyPartii(marzec, 1))));
        // std::get throws when the export returns something other than lines, so a refused export
        // stops the set-up instead of leaving an empty order file to be timed.
        zamowienieAiv = inneStada(std::get<wymiana::Linie>(
            aiv::LiniePlikuPartiiAiv(grypa, *grypa.first("SELECT * FROM Partia WHERE Partia = 1"), siedzibyPartii(grypa, 1))));
        cel = katalog.path() + QStringLiteral("/wynik");
    }
    // Works on its own copy of the list and changes only the farm lines: 000000007-001 becomes
    // 000000007-002, while the sample lines keep their bar codes.
    static QStringList inneStada(QStringList linie) {
        for (QString& l : linie)
            if (l.startsWith(QLatin1String("[PartiaG]|"))) l.replace(QLatin1String("-001|"), QLatin1String("-002|"));
        return linie;
    }
    sql::Database miesiac(const QString& nazwa, const QList<sql::Table>& uklad) {
        const QString plik = katalog.path() + nazwa;
        // Batch 1 holds farms 1 to 500 (the big one), batches 101 to 500 five farms each, every
        // farm 4 samples;
        // batch 501 is empty for the order file.
        sql::Database::createWith(plik, [&](const sql::Database& b) {
            for (const sql::Table& t : uklad) b.createTable(t);
            // Batch numbers run from 1 to 501. The IlProbek of 2000 is true of batch 1 alone (500
            // farms of 4 samples); the other batches carry the same text whatever they hold.
            bench::Wstaw(b, QStringLiteral("Partia"), QStringLiteral("Partia, POWIAT, DataPobr, LEKARZ, IlProbek"),
                         QStringLiteral("(?,?,?,?,?)"), 501,
                         [&](int i) { return QVariantList{i, Kod, QDate(2024, 3, 10), QStringLiteral("Jan Kos"), QStringLiteral("2000")}; });
            bench::Wstaw(b, QStringLiteral("PartiaG"),
                         QStringLiteral("PartiaG, Partia, NrGospod, Wlasciciel, MiejscowoscPobr, NrPosesja, Rodzaj, Ogolem, DoPobrania"),
                         QStringLiteral("(?,?,?,?,?,?,?,?,?)"), 2500, [&](int i) {
                             // Farm 501 goes to batch 500 / 5 + 1 = 101 and farm 2500 to 2499 / 5
                             // + 1 = 500. Batches 2 to 100 therefore get no farms, which leaves
                             // 401 batches with samples.
                             return QVariantList{i, i <= 500 ? 1 : (i - 1) / 5 + 1, nrGospod(i), QStringLiteral("Kowalski %1").arg(i),
                                                 QStringLiteral("Wola"), QStringLiteral("Polna 1"), QStringLiteral("tuczarnia"), 120, 4};
                         });
            bench::Wstaw(b, QStringLiteral("Badanie"), QStringLiteral("PartiaG, NrStado, NrProbki, KodKreskowy, Plec, Wiek, WiekTyp"),
                         QStringLiteral("(?,?,?,?,?,?,?)"), 10000, [&](int i) {
                             // Four consecutive samples share a farm: sample 2001 is number 1 in
                             // farm 501. Batch 1 thus owns samples 1 to 2000.
                             return QVariantList{(i - 1) / 4 + 1, (i - 1) % 4 + 1, i, QStringLiteral("K%1").arg(i),
                                                 QStringLiteral("locha"), 1.5, QStringLiteral("lat")};
                         });
        });
        // The handle given to the lambda serves only to fill the file; the benchmarks work through
        // this one, opened once the building is done.
        return sql::Database::open(plik);
    }
    // The identifiers in ascending order, 1 to 500 for batch 1. Static, since it depends on
    // nothing but the database passed in.
    static QList<qint64> siedzibyPartii(const sql::Database& baza, int partia) {
        QList<qint64> l;
        for (const sql::Row& r : baza.select(QStringLiteral("SELECT PartiaG FROM PartiaG WHERE Partia = ? ORDER BY PartiaG"),
                                               {partia}))
            l << r.value(0).toLongLong();
        return l;
    }
};
Zestaw* zestaw = nullptr;

// Nothing is put back between iterations: the same lines are read again, and samples that already
// have their result must still count as written for the check to pass.
void BM_WynikiMiesiaca(benchmark::State& s) {
    for (auto _ : s) {
        const auto w = wspolne::WczytajWynikiWProbkach(zestaw->marzec, zestaw->wyniki, 1, asf::UkladWynikowAsf14());
        if (w.zapisane != 10000 || w.partie.size() != 401) s.SkipWithError("not every sample written");
        for (qint64 p : w.partie) benchmark::DoNotOptimize(asf::KompletWynikowAsf14(zestaw->marzec, p));
    }
}
BENCHMARK(BM_WynikiMiesiaca)->Unit(benchmark::kMillisecond);

// An iteration covers both steps of taking in an order, the duplicate scan and then the import
// into batch 501.
void BM_Zamowienie2000(benchmark::State& s) {
    for (auto _ : s) {
        const auto skan = wspolne::SzukajDuplikatow(zestaw->marzec, zestaw->zamowienie, asf::UkladDuplikatowAsf14(),
                                                    [](const wspolne::Duplikat&) { return true; });
        if (skan != wspolne::WynikSkanu::Dalej) s.SkipWithError("scan refused");
        const auto w = asf::WczytajPlikPartiiAsf14(zestaw->marzec, zestaw->zamowienie, 501);
        if (w.siedziby.size() != 500) s.SkipWithError("not every farm read");
        s.PauseTiming();
        // The prepared farms end at 2500, so anything above came from this import. Without the
        // deletion batch 501 would grow with each iteration and the scan would search an ever
        // larger month. The timer is stopped meanwhile.
        zestaw->marzec.exec(QStringLiteral("DELETE FROM Badanie WHERE PartiaG > 2500"));
        zestaw->marzec.exec(QStringLiteral("DELETE FROM PartiaG WHERE PartiaG > 2500"));
        s.ResumeTiming();
    }
}
BENCHMARK(BM_Zamowienie2000)->Unit(benchmark::kMillisecond);

void BM_ZapisZamowienia2000(benchmark::State& s) {
    // The batch row and farm list are read before the loop, so only composing the lines and
    // writing the file are timed.
    const sql::Row partia = *zestaw->marzec.first(QStringLiteral("SELECT * FROM Partia WHERE Partia = 1"));
    const QList<qint64> siedziby = Zestaw::siedzibyPartii(zestaw->marzec, 1);
    for (auto _ : s) {
        const auto linie = asf::LiniePlikuPartiiAsf14(zestaw->marzec, partia, siedziby);
        wymiana::ZapiszLinie(zestaw->cel, std::get<wymiana::Linie>(linie));
    }
}
BENCHMARK(BM_ZapisZamowienia2000)->Unit(benchmark::kMillisecond);

void BM_ZamowienieAiv2000(benchmark::State& s) {
    for (auto _ : s) {
        const auto skan = wspolne::SzukajDuplikatow(zestaw->grypa, zestaw->zamowienieAiv, aiv::UkladDuplikatowAiv(),
                                                    [](const wspolne::Duplikat&) { return true; });
        if (skan != wspolne::WynikSkanu::Dalej) s.SkipWithError("scan refused");
        const auto w = aiv::WczytajPlikPartiiAiv(zestaw->grypa, zestaw->zamowienieAiv, 501);
        if (w.siedziby.size() != 500) s.SkipWithError("not every farm read");
        s.PauseTiming();
        // Same clean-up as for ASF, in the influenza month: identifiers above 2500 belong to the
        // import just timed.
        zestaw->grypa.exec(QStringLiteral("DELETE FROM Badanie WHERE PartiaG > 2500"));
        zestaw->grypa.exec(QStringLiteral("DELETE FROM PartiaG WHERE PartiaG > 2500"));
        s.ResumeTiming();
    }
}
BENCHMARK(BM_ZamowienieAiv2000)->Unit(benchmark::kMillisecond);

void BM_ZapisZamowieniaAiv2000(benchmark::State& s) {
    const sql::Row partia = *zestaw->grypa.first(QStringLiteral("SELECT * FROM Partia WHERE Partia = 1"));
    const QList<qint64> siedziby = Zestaw::siedzibyPartii(zestaw->grypa, 1);
    for (auto _ : s) {
        const auto linie = aiv::LiniePlikuPartiiAiv(zestaw->grypa, partia, siedziby);
        wymiana::ZapiszLinie(zestaw->cel, std::get<wymiana::Linie>(linie));
    }
}
BENCHMARK(BM_ZapisZamowieniaAiv2000)->Unit(benchmark::kMillisecond);

void BM_ZapisXml2000(benchmark::State& s) {
    const sql::Row partia = *zestaw->marzec.first(QStringLiteral("SELECT * FROM Partia WHERE Partia = 1"));
    const QList<sql::Row> siedziby =
        zestaw->marzec.select(QStringLiteral("SELECT * FROM PartiaG WHERE Partia = 1 ORDER BY PartiaG"));
    for (auto _ : s) {
        QString tekst = wspolne::NaglowekCelab({}, {});
        for (const sql::Row& g : siedziby) {
            // One query per farm, 500 in an iteration, and they are part of the measured time.
            const auto probki = zestaw->marzec.select(
                QStringLiteral("SELECT * FROM Badanie WHERE PartiaG = ? ORDER BY NrStado"), {g.value(QStringLiteral("PartiaG"))});
            tekst += wspolne::GrupaCelabTekst(asf::GrupaCelabAsf14(partia, g, probki, QStringLiteral("7251234567"), {}));
        }
        tekst += wspolne::KoniecCelab();
        // The whole document is gathered in memory and written once. The added extension keeps it
        // apart from the path the order files are written to.
        cp1250::writeText(zestaw->cel + QStringLiteral(".xml"), tekst);
    }
}
BENCHMARK(BM_ZapisXml2000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return bench::UruchomZZestawem(argc, argv, zestaw, "an ASF farm month, an avian influenza month and their files");
}
