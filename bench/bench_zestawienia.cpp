// The year summaries of serology and tuberculosis, timed over 12 serology and 12
// tuberculosis month files of 10,000 samples each (100 batches of 5 herd seats of 20
// samples), 1,000 ear tags of which are sampled again in every month: the collective
// reports and the repeated-tag listings of a whole year.
#include "core/globals.h"
#include "db/gruzlica.h"
#include "db/maszyneria.h"
#include "db/serologia.h"
#include "db/tabele.h"
#include "platform/sql/database.h"
#include "platform/desktop/okna/messages.h"
#include "platform/places.h"
#include "programmes/serology/summaries/zestawienia_ser.h"
#include "programmes/summaries/wspolne.h"
#include "programmes/tuberculosis/summaries/zestawienia_gr.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include "bench/instalacja.h"
#include "bench/uruchom.h"

#include <benchmark/benchmark.h>

using namespace tavrel;

namespace {

// Times year reports over month files that are generated once. miesiac fills one month for either
// programme, and Dane calls it for all twelve months after making the permanent and working
// databases. The reports are registered during static initialisation, each with a preparation step
// and a query for its counter. They reach the data through zestaw only when they run, because the
// pointer is still null at registration.
constexpr int Rok = 2024;
const QString Kod = QStringLiteral("1401");

// One month: 100 batches, 500 herd seats, 10,000 samples; the first 1,000 samples of the
// month carry the tags shared by every month, the rest tags of their own.
void miesiac(const QString& prefiks, int m) {
    const bool ser = prefiks == QLatin1String("Ser");
    auto b = bench::NowyMiesiac(prefiks, Kod, Rok, m, ser ? &db::TworzBaze : &db::TworzBazeGr);
    const QString data = ser ? QStringLiteral("DataPobr") : QStringLiteral("DataBadania");
    // The column of BADANIE that points to the herd seat is named differently: in tuberculosis
    // months Partia there holds the seat number, not the batch number.
    const QString siedziba = ser ? QStringLiteral("PartiaG") : QStringLiteral("Partia");
    const auto seq = [](int n) { return bench::Liczby(n); };
    b.transaction([&] {
        const QString badaj = ser ? QString() : QStringLiteral(", Badaj");
        const QString rodzaj = ser ? QString() : QStringLiteral(", (i % 3) + 1");
        // The first arg call fills %1 to %3, and the later ones take the lowest marker left, so
        // their order must stay year, month, rodzaj. The space in "i % 28" keeps it from being
        // read as a marker. Dates run from the 1st to the 28th and so fit February too.
        b.exec(seq(100) + QStringLiteral("INSERT INTO PARTIA (Partia, Powiat, %1, LEKARZ%2) SELECT i + 1, %3, "
                                         "date('%4-%5-01', '+' || (i % 28) || ' days'), 'Lekarz'%6 FROM s")
                              .arg(data, badaj, Kod)
                              .arg(Rok)
                              .arg(m, 2, 10, QLatin1Char('0'))
                              .arg(rodzaj));
        // Seat numbers shift by 37 each month: January has 37 to 536 after the prefix, February 74
        // to 573, so neighbouring months share 463 herds.
        b.exec(seq(500) + QStringLiteral("INSERT INTO PARTIAG (PartiaG, Partia, NrGospod, MiejscowoscPobr) "
                                         "SELECT i + 1, i / 5 + 1, '14010' || (i + %1) || '-001', 'Wola' FROM s")
                              .arg(m * 37));
        const QString mm = QStringLiteral("%1").arg(m, 2, 10, QLatin1Char('0'));
        // For i below 1000 the tag does not depend on the month; above that the month number is
        // part of it, so i 1000 in March gives PL030000001000.
        b.exec(seq(10000) + QStringLiteral("INSERT INTO BADANIE (") + siedziba +
               (ser ? QStringLiteral(", BadajEBB") : QString()) +
               QStringLiteral(", NrProbki, NrKolczyka, Gatunek) SELECT i / 20 + 1") + (ser ? QStringLiteral(", 'T'") : QString()) +
               QStringLiteral(", i % 20 + 1, CASE WHEN i < 1000 THEN 'PL9' || printf('%011d', i) ELSE 'PL") + mm +
               QStringLiteral("' || printf('%010d', i) END, 'Bydło' FROM s"));
        // Each Klucz table gets a row for every sample. NrProbki restarts in each seat, so one
        // sample in 20 is positive, 500 in a month.
        if (!ser)
            for (int k = 1; k <= 3; ++k)
                b.exec(QStringLiteral("INSERT INTO Klucz%1 (Partia, NrProbki, Wynik) SELECT Partia, NrProbki, "
                                      "CASE WHEN NrProbki = 1 THEN 'dodatni' ELSE 'ujemny' END FROM BADANIE")
                           .arg(k));
    });
}

// The repeated-tag notices of the collective report are answered.
struct Dane : bench::Katalogi {
    Dane() {
        bench::NowaBazaStale(Kod);
        bench::NowaBazaRobocza();
        for (int m = 1; m <= 12; ++m) {
            miesiac(QStringLiteral("Ser"), m);
            miesiac(QStringLiteral("G"), m);
        }
        // Messages from building the files are dropped, so that those recorded later come from the
        // reports.
        komunikaty.clear();
    }
    zestawienia::Zadanie rok() const { return bench::ZadanieRoku(Kod, Rok); }
};

Dane* zestaw = nullptr;

// Each preparation empties the report's tables before filling them, otherwise rows of an earlier
// pass would enter the counter. The EBB condition of the first report fits the data, where every
// serology sample has BadajEBB set to T.
const bool raporty = bench::RejestrujRaporty(
    {{"BM_SerZbiorczyRok", [](const zestawienia::Zadanie& z) { serologia::CzyscTabeleZbiorczy(); serologia::PrzedDrZbiorczy(z); }, "probek",
      QStringLiteral("SELECT IlProbek FROM IloscStadZwBadan"), true,
      [](zestawienia::Zadanie& z) { zestawienia::DodajWarunekBadania(z.warunki, QStringLiteral("EBB")); }},
     {"BM_GrZbiorczyRok", [](const zestawienia::Zadanie& z) { gruzlica::CzyscTabeleZbiorczy(); gruzlica::PrzedDrZbiorczyRodzaje(z); }, "wierszy",
      QStringLiteral("SELECT count(*) FROM IloscStadZwBadan")},
     {"BM_SerPowtKolczykiRok", [](const zestawienia::Zadanie& z) { zestawienia::CzyscTabeleRaportu(); serologia::PrzedDrPowtKolczyki(z); }, "linii",
      QStringLiteral("SELECT count(*) FROM SerWynik")},
     {"BM_GrPowtKolczykiRok", [](const zestawienia::Zadanie& z) { zestawienia::CzyscTabeleRaportu(); gruzlica::PrzedDrPowtKolczyki(z); }, "linii",
      QStringLiteral("SELECT count(*) FROM SerWynik")}},
    [] { return zestaw->rok(); }, []() -> msg::Recorder& { return zestaw->komunikaty; });

}  // namespace

int main(int argc, char** argv) { return tavrel::bench::UruchomZZestawem(argc, argv, zestaw, "24 month files of 10000 samples"); }
