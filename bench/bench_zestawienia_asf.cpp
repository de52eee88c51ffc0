// The year summaries of the ASF farm sampling, timed over 12 month files of the working year
// and 12 of the year before, each of 500 batches (every zone, a few of none), 2,000 herd seats
// and 10,000 samples, 1,000 herd numbers of which are sampled again in every month: the
// overall counts per zone, the collective report by zone, the repeated herd seats, the history
// back to the year before, the samples by herd type, size range and zone, and the herds per
// size range.
#include "core/globals.h"
#include "db/maszyneria.h"
#include "db/programy/bazy_programow.h"
#include "db/tabele.h"
#include "platform/sql/database.h"
#include "platform/desktop/okna/messages.h"
#include "platform/places.h"
#include "programmes/asf/summaries/zestawienia_asf.h"
#include "programmes/summaries/raporty_swin.h"
#include "programmes/summaries/wspolne.h"

#include <QApplication>
#include <QDir>
#include "bench/instalacja.h"
#include "bench/uruchom.h"

#include <benchmark/benchmark.h>

using namespace tavrel;

namespace {

constexpr int Rok = 2024;
const QString Kod = QStringLiteral("1401");

// One month: 500 batches over the four zones' names (every hundredth of none), 2,000 herd
// seats of the three herd types, 10,000 samples with ELISA and PCR results.
void miesiac(int rok, int m) {
    auto b = bench::NowyMiesiac(QStringLiteral("ASF"), Kod, rok, m, &db::programy::TworzBazyASF14_2019);
    const auto seq = [](int n) { return bench::Liczby(n); };
    const QString mm = QStringLiteral("%1").arg(m, 2, 10, QLatin1Char('0'));
    b.transaction([&] {
        b.exec(seq(500) + QStringLiteral("INSERT INTO PARTIA (Partia, Powiat, DataPobr, LEKARZ, StrefaProgramu) SELECT i + 1, %1, "
                                         "date('%2-%3-01', '+' || (i % 28) || ' days'), 'Lekarz', "
                                         "CASE WHEN i % 100 = 99 THEN '' WHEN i % 4 = 0 THEN 'obszar objęty ograniczeniami I (niebieski)' "
                                         "WHEN i % 4 = 1 THEN 'II Obszar objęty ograniczeniami (czerwony)' "
                                         "WHEN i % 4 = 2 THEN 'obszar objęty ograniczeniami III (czerwony)' "
                                         "ELSE 'obszar wolny od ASF (biały)' END FROM s")
                               .arg(Kod)
                               .arg(rok)
                               .arg(mm));
        b.exec(seq(2000) + QStringLiteral("INSERT INTO PARTIAG (PartiaG, Partia, NrGospod, MiejscowoscPobr, Ogolem, Loch, Knurow, "
                                          "Tucznikow, Rodzaj) SELECT i + 1, i / 4 + 1, CASE WHEN i < 1000 THEN 'PL9' || printf('%09d', i) "
                                          "ELSE 'PL%1' || printf('%08d', i) END, 'Wola' || (i % 50), 10 + i % 1500, i % 40, i % 3, "
                                          "i % 1200, CASE i % 3 WHEN 0 THEN 'tuczarnia' WHEN 1 THEN 'zarodowe' "
                                          "ELSE 'o pełnym cyklu produkcji' END FROM s")
                               .arg(mm));
        b.exec(seq(10000) + QStringLiteral("INSERT INTO BADANIE (PartiaG, NrProbki, Gatunek, Elisa, BadajElisa, PCR, BadajPCR) "
                                           "SELECT i / 5 + 1, i % 5 + 1, 'Świnia', CASE WHEN i % 10 = 0 THEN 'dodatni' ELSE 'ujemny' END, "
                                           "'T', CASE WHEN i % 7 = 0 THEN '' ELSE 'ujemny' END, 'T' FROM s"));
    });
}

// The notices of batches of no zone are answered.
struct Dane : bench::DwaLata {
    Dane() : DwaLata(Kod, Rok, &miesiac) {}
    zestawienia::Zadanie rok() const { return zadanie(); }
};

Dane* zestaw = nullptr;

const bool raporty = bench::RejestrujRaporty(
    {{"BM_AsfIloscStadRok", [](const zestawienia::Zadanie& z) { asf::CzyscTabeleIloscStad(); asf::PrzedDrIloscStad(z); }, "probek",
      QStringLiteral("SELECT IloscZwierzat FROM GRIloscStad"), true},
     {"BM_AsfZbiorczyRok", [](const zestawienia::Zadanie& z) { asf::CzyscTabeleZbiorczy(); asf::PrzedDrZbiorczy(z, QStringLiteral("Elisa")); },
      "probek", QStringLiteral("SELECT IlProbek + IlProbek2 + IlProbek3 + IlProbek4 FROM IloscStadZwBadan")},
     {"BM_AsfStadoWielokrotnieRok", [](const zestawienia::Zadanie& z) { zestawienia::CzyscTabeleRaportu(); asf::PrzedDrStadoWielokrotnie(z); },
      "linii", QStringLiteral("SELECT count(*) FROM SerWynik")},
     {"BM_AsfHistoriaSiedzibaOdRoku", [](const zestawienia::Zadanie& z) { zestawienia::CzyscTabeleRaportu(); asf::PrzedDrHistoriaSiedziba(z); },
      "linii", QStringLiteral("SELECT count(*) FROM SerWynik")},
     {"BM_AsfPopulacjaPTZRok", [](const zestawienia::Zadanie& z) { zestawienia::SiejBloki(); asf::PrzedDrPopulacjaPTZ(z); }, "probek",
      QStringLiteral("SELECT sum(\"1\") + sum(\"2\") + sum(\"3\") + sum(\"M\") FROM ZbadanoWiek"), true},
     {"BM_AsfLiczbaStadRok", [](const zestawienia::Zadanie& z) { zestawienia::SiejPrzedzialy(); asf::PrzedDrLiczbaStad(z); }, "stad",
      QStringLiteral("SELECT count(*) FROM StadoTMP"), true}},
    [] { return zestaw->rok(); }, []() -> msg::Recorder& { return zestaw->komunikaty; });

}  // namespace

int main(int argc, char** argv) {
    return tavrel::bench::UruchomZZestawem(argc, argv, zestaw, "24 ASF month files of 10000 samples");
}
