// The bluetongue sample save's lookups (the ear tag in the herd seat and in the month, the
// bar code in the month, the number in the herd seat and in the batch), timed for one new
// sample over a month file of 1,000 batches, 2,000 herd seats and 10,000 samples, with the
// indexes the sample window makes on opening and without them.
#include "core/globals.h"
#include "db/maszyneria.h"
#include "db/programy/bazy_programow.h"
#include "db/tabele.h"
#include "platform/sql/database.h"
#include "platform/desktop/okna/messages.h"
#include "platform/places.h"
#include "programmes/bluetongue/probki_btv.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include "bench/uruchom.h"

#include <benchmark/benchmark.h>

using namespace tavrel;

namespace {

const QString Kod = QStringLiteral("1401");
const QDate Miesiac(2024, 3, 1);

struct MiesiacBTV {
    QTemporaryDir katalog;
    msg::Recorder komunikaty;
    sql::Database bez, z;  // the month without and with the indexes
    MiesiacBTV() {
        places::setRoots(katalog.path() + QStringLiteral("/Tavrel"), katalog.path() + QStringLiteral("/R"));
        QDir().mkpath(places::local(QStringLiteral("R:\\Dane\\2024")));
        g().BazaStale = sql::Database::create(places::local(QStringLiteral("R:\\Dane\\Stale.mdb")));
        db::utworzBrakujaceTabele(g().BazaStale, db::tabeleStale());
        bez = miesiac(QStringLiteral("1401"));
        z = miesiac(QStringLiteral("1402"));
        bluetongue::IndeksyProbekBTV(z);
    }
    static sql::Database miesiac(const QString& kod) {
        const QString win = db::SciezkaMiesiaca(QStringLiteral("BTV"), kod, Miesiac);
        db::programy::TworzBazyBTV(win, {Miesiac, kod, QString()});
        auto b = db::OtworzBaze(win);
        const auto liczby = [](int n) {
            return QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < %1) ").arg(n - 1);
        };
        b.transaction([&] {
            b.exec(liczby(1000) + QStringLiteral("INSERT INTO PARTIA (Partia, Powiat, DataPobr) SELECT i + 1, ?, ? FROM n"),
                   {Kod.toInt(), Miesiac.toString(Qt::ISODate)});
            b.exec(liczby(2000) + QStringLiteral("INSERT INTO PARTIAG (PartiaG, Partia, NrGospod, Wlasciciel) "
                                                 "SELECT i + 1, i / 2 + 1, printf('PL%09d', i), 'Rolnik' FROM n"));
            b.exec(liczby(10000) + QStringLiteral("INSERT INTO BADANIE (PartiaG, NrStado, NrProbki, Gatunek, NrKolczyka, "
                                                  "KodKreskowy) SELECT i / 5 + 1, i % 5 + 1, i % 10 + 1, 'Bydło', "
                                                  "printf('PL%012d', i), printf('K%09d', i) FROM n"));
        });
        return b;
    }
};

MiesiacBTV* dane = nullptr;

// A new sample of the last herd seat whose ear tag and bar code are new: every lookup
// reads through to its end.
void kontrole(benchmark::State& s, const sql::Database& baza) {
    bluetongue::ProbkaBTV p;
    p.nrStado = "6";
    p.nrProbki = "11";
    p.nrKolczyka = "PL999999999999";
    p.kodKreskowy = "K999999999";
    bluetongue::KontekstProbkiBTV k;
    k.baza = baza;
    k.partia = 1000;
    k.partiaG = 2000;
    const auto& lista = bluetongue::KontroleBTV();
    for (auto _ : s)
        for (int nr : {20, 21, 23, 24, 25})
            if (lista[nr - 1](p, k)) s.SkipWithError("refused");
}

void BM_BtvKontroleZapisu(benchmark::State& s) { kontrole(s, dane->z); }
BENCHMARK(BM_BtvKontroleZapisu)->Unit(benchmark::kMicrosecond);

void BM_BtvKontroleZapisuBezIndeksow(benchmark::State& s) { kontrole(s, dane->bez); }
BENCHMARK(BM_BtvKontroleZapisuBezIndeksow)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    return tavrel::bench::UruchomZZestawem(argc, argv, dane, "a bluetongue month of 10000 samples");
}
