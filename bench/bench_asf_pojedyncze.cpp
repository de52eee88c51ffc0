// The register of single ASF samples over a kind table of 10,000 shot wild boar: the save's
// two searches (ear tag, number taken) with the write of a new sample, a result file of
// 2,000 sample lines read by sample identifier, and the map page of all 10,000 samples.
#include "core/globals.h"
#include "db/programy/tabele_programow.h"
#include "platform/sql/database.h"
#include "platform/places.h"
#include "programmes/asf/mapa_asf14.h"
#include "programmes/asf/pojedyncze_asf14.h"
#include "uruchom.h"

#include <QDir>
#include <QTemporaryDir>

using namespace tavrel;

namespace {

constexpr int Probek = 10000, Linii = 2000;

struct Zestaw {
    QTemporaryDir katalog;
    sql::Database b;
    QStringList wyniki;
    Zestaw() {
        places::setRoots(katalog.path() + QStringLiteral("/Tavrel"), katalog.path() + QStringLiteral("/R"));
        QDir().mkpath(katalog.path() + QStringLiteral("/R"));
        b = sql::Database::create(katalog.path() + QStringLiteral("/R/ASF1415PIW2015.mdb"));
        b.createTable(db::programy::ProbkaASF14(QStringLiteral("ASFDO")));
        asf::IndeksyProbekAsf(b);
        b.transaction([&] {
            for (int od = 1; od <= Probek; od += 250) {
                QStringList grupy;
                QVariantList w;
                for (int i = od; i < od + 250 && i <= Probek; ++i) {
                    grupy << QStringLiteral("(?,?,?,?,?,?,?,?,?,?,?,?,?)");
                    w << i << QStringLiteral("14") << QStringLiteral("1415") << QStringLiteral("2015")
                      << QStringLiteral("PL%1").arg(i) << QStringLiteral("52") << QString::number(i % 60)
                      << QStringLiteral("%1,5").arg(i % 60) << QStringLiteral("19") << QString::number((i / 60) % 60)
                      << QStringLiteral("12.25") << QStringLiteral("Miejscowość %1").arg(i) << QStringLiteral("Gmina Łąka");
                }
                b.exec(QStringLiteral("INSERT INTO ASFDO (NrProbki, KodWoj, KodPIW, KodRok, NrKolczykaTatuazu, NStopnie, "
                                      "NMinuty, NSekundy, EStopnie, EMinuty, ESekundy, Miejscowosc, Gmina) VALUES ") +
                           grupy.join(u','),
                       w);
            }
        });
        wyniki << QStringLiteral("[WynikPartiaASF]|2015-03-20|1415|||||||||20.03.2015|||SPR/7|");
        for (int i = 1; i <= Linii; ++i)
            wyniki << QStringLiteral("1|%1|14/1415/%2/2015/DO||||||||||||ujemny|ujemny|").arg(i).arg(i * 5);
    }
};
Zestaw* zestaw = nullptr;

// A new sample whose number is taken and whose ear tag another sample holds: both searches
// and the write; the row is taken out again between iterations.
void ZapisProbki(benchmark::State& st) {
    const QVariantMap w{{"NrKolczykaTatuazu", "PL5000"}, {"Gmina", "Dobra"}, {"KodWoj", "14"}};
    for (auto _ : st) {
        const auto z = asf::ZapiszProbkeAsf(zestaw->b, QStringLiteral("ASFDO"), w, QStringLiteral("5000"), true, {}, -1);
        st.PauseTiming();
        zestaw->b.exec(QStringLiteral("DELETE FROM ASFDO WHERE NrProbki = ?"), {z.nr});
        st.ResumeTiming();
    }
}
BENCHMARK(ZapisProbki)->Unit(benchmark::kMillisecond);

void PlikWynikow(benchmark::State& st) {
    for (auto _ : st) {
        const auto w = asf::WczytajWynikiProbekAsf(zestaw->b, zestaw->wyniki, QStringLiteral("ASFDO"), QStringLiteral("ASF DO"),
                                                   QStringLiteral("1415"), QStringLiteral("2015"));
        if (w.wczytane != Linii) st.SkipWithError("nie wszystkie linie");
    }
}
BENCHMARK(PlikWynikow)->Unit(benchmark::kMillisecond);

void StronaMapy(benchmark::State& st) {
    for (auto _ : st) {
        const auto wiersze = asf::WierszeMapy(zestaw->b, QStringLiteral("ASFDO"), asf::WyborMapy::Wszystkie, {});
        const auto s = asf::TworzStroneMapy(wiersze, 3, 10, {});
        if (s.pokazane != Probek) st.SkipWithError("nie wszystkie próbki");
        benchmark::DoNotOptimize(s.html.size());
    }
}
BENCHMARK(StronaMapy)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return bench::UruchomZZestawem(argc, argv, zestaw, "10,000 single ASF samples");
}
