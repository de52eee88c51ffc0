// The trichinella order file and sample save over a batch of 2,000 samples: writing the
// batch's order file and reading it back into a new batch, and the ten checks of a sample's
// save in that batch.
#include "core/globals.h"
#include "core/exchange/linie.h"
#include "db/maszyneria.h"
#include "db/programy/bazy_programow.h"
#include "db/tabele.h"
#include "platform/sql/database.h"
#include "platform/desktop/okna/messages.h"
#include "platform/places.h"
#include "programmes/trichinella/plik_wlosien.h"
#include "programmes/trichinella/probki_wlosien.h"
#include "uruchom.h"

#include <QDir>
#include <QTemporaryDir>

using namespace tavrel;

namespace {

// Times a file round trip and a sample check against one month database held in the program's
// globals. Zestaw creates the permanent and the month database, stores batch 1 and picks the path
// of the order file. The round trip writes batch 1 out and stores it again as batch 2, while the
// check reads the database and adds no sample. Both use the same open database, so rows left by
// one are there for the other.
constexpr int Probek = 2000;
const QString Kod = QStringLiteral("1401");

struct Zestaw {
    QTemporaryDir katalog;
    msg::Recorder komunikaty;  // the month file's creation says so in a box
    Zestaw() {
        places::setRoots(katalog.path() + QStringLiteral("/Tavrel"), katalog.path() + QStringLiteral("/R"));
        // SQLite creates a file but not its folder, so the folders are made before Stale.mdb and
        // the order file are written.
        QDir().mkpath(places::local(QStringLiteral(R"(R:\Dane)")));
        QDir().mkpath(places::local(QStringLiteral(R"(C:\Tavrel)")));
        g().BazaStale = sql::Database::create(places::local(QStringLiteral(R"(R:\Dane\Stale.mdb)")));
        db::utworzBrakujaceTabele(g().BazaStale, db::tabeleStale());
        g().BazaStale.insert(QStringLiteral("ZAKLAD"), {{"IdRzezni", "PL14011234"}, {"Nazwa", "Rzeźnia"}, {"KodPIW", Kod}});
        // The same period gives the path and the content of the month file, and the sampling date
        // of 20 May below lies within it.
        const db::Okres o{QDate(2024, 5, 1), Kod, db::MiesiacWielkimi(5)};
        const QString sciezka = db::programy::SciezkaPliku(db::programy::PlikProgramu::Wlosien, o);
        db::programy::TworzBazyWlosien(sciezka, o);
        g().BazaProgramu = db::OtworzBaze(sciezka);
        const sql::Database& b = g().BazaProgramu;
        b.insert(QStringLiteral("Partia"), {{"Partia", 1}, {"WNI", "PL14011234"}, {"KodPIW", Kod},
                                           {"DataPobr", QDate(2024, 5, 20)}, {"IlProbek", QString::number(Probek)}});
        // Trays change at multiples of 50: samples 1 to 49 are on tray 1, sample 50 on tray 2 and
        // sample 2000 on tray 41. Sample codes are padded to four digits, so sample 1 has 0001.
        QList<QVariantMap> probki;
        for (int i = 1; i <= Probek; ++i)
            probki << QVariantMap{{"Partia", 1},
                                  {"NrProbki", i},
                                  {"IDProbkiWNI", "PL14011234"},
                                  {"IDProbkiNr", QStringLiteral("%1").arg(i, 4, 10, QChar(u'0'))},
                                  {"IDProbkiData", "20052024"},
                                  {"NrTacy", i / 50 + 1},
                                  {"NazTkanka", "filary przepony"},
                                  {"Gatunek", "Świnie"},
                                  {"Plec", "locha"},
                                  {"Uwagi", "bez uwag"}};
        // One transaction spares a commit for each of the 2,000 rows.
        b.transaction([&] { b.insertAll(QStringLiteral("Badanie"), probki); });
        plik = places::local(QStringLiteral(R"(C:\Tavrel\zlecenie)"));
    }
    QString plik;
};
Zestaw* zestaw = nullptr;

// The file of batch 1 written, read back and its samples stored under batch 2.
void BM_PlikZlecenia_2000(benchmark::State& s) {
    const sql::Database& b = g().BazaProgramu;
    // The dereference relies on batch 1 from the setup; the row is read once, outside the timed
    // loop.
    const sql::Row partia = *b.first(QStringLiteral("SELECT * FROM Partia WHERE Partia = 1"));
    for (auto _ : s) {
        // Each pass stores the samples under batch 2 again, so those of the pass before must go
        // first. The deletion is part of the measured time, and the last pass leaves its 2,000
        // rows in Badanie.
        b.exec(QStringLiteral("DELETE FROM Badanie WHERE Partia = 2"));
        // A true result means that the file was not written properly; SkipWithError does not leave
        // the loop body, so the reading below still runs in that pass.
        if (wlosnie::ZapiszPlikWlosien(zestaw->plik, wlosnie::LiniePlikuWlosien(b, g().BazaStale, partia)))
            s.SkipWithError("separator");
        const QStringList linie = wymiana::CzytajLinie(zestaw->plik);
        // The header is tested first, and samples are stored only when it is accepted.
        if (!wlosnie::NaglowekWlosien(linie) || wlosnie::WczytajProbkiWlosien(b, linie, 2).probek != Probek)
            s.SkipWithError("not read back");
    }
}
BENCHMARK(BM_PlikZlecenia_2000)->Unit(benchmark::kMillisecond);

// A new sample with a free number and code in the batch of 2,000: all ten checks.
void BM_ZapisProbki_kontrole(benchmark::State& s) {
    const wlosnie::KontekstProbkiWlosien k{g().BazaProgramu, 1, true, {}};
    wlosnie::ProbkaWlosien p;
    // Number and code follow the last stored sample, 2000, and tray 41 is that sample's tray.
    // Nothing is inserted in the loop, so 2001 stays free for every pass.
    p.nrProbki = QStringLiteral("2001");
    p.nrTacy = QStringLiteral("41");
    p.wni = QStringLiteral("PL14011234");
    p.nr = QStringLiteral("2001");
    p.data = QStringLiteral("20052024");
    p.tkanka = QStringLiteral("filary przepony");
    p.gatunek = QStringLiteral("Świnie");
    p.plec = QStringLiteral("locha");
    for (auto _ : s)
        if (wlosnie::SprawdzProbkeWlosien(p, k)) s.SkipWithError("refused");
}
BENCHMARK(BM_ZapisProbki_kontrole)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    return bench::UruchomZZestawem(argc, argv, zestaw, "a batch of 2,000 trichinella samples");
}
