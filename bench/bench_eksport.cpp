// The monthly files for the voivodeship office, timed over a full month: 500 batches,
// 2,000 herd seats, 10,000 samples and 10,000 rows each in EBB and Br for serology, and the
// same month of bluetongue (its file grouped per batch and herd seat). Each run reads the
// month and writes the file.
#include "core/globals.h"
#include "dictionaries/komunikaty_bazy.h"
#include "core/exchange/linie.h"
#include "db/programy/bazy_programow.h"
#include "db/serologia.h"
#include "exports/plik_miesieczny.h"
#include "platform/sql/database.h"
#include "platform/desktop/okna/messages.h"
#include "platform/places.h"

#include <QApplication>
#include <QDir>
#include "bench/instalacja.h"
#include <benchmark/benchmark.h>

using namespace tavrel;

namespace {

// Must stay in step with the number 1401 that wypelnij writes into Powiat.
const QString Kod = QStringLiteral("1401");
const QDate Data(2024, 3, 15);
// The counts divide evenly: 4 seats to a batch and 5 samples to a seat, hence the 20 samples
// stated in each batch row.
constexpr int Partii = 500, Siedzib = 2000, Probek = 10000;

// Rows in statements of 500 values each.
void wstawGrupami(const sql::Database& b, const QString& tabela, const QString& kolumny, int ile,
                  const std::function<QVariantList(int)>& wiersz) {
    // Each pass builds one INSERT with up to 500 groups of placeholders and binds its values in
    // the same order. Six columns make 3,000 bound values. The row function must return as many
    // values as kolumny names; the table and column names go into the SQL as text.
    b.transaction([&] {
        for (int od = 0; od < ile; od += 500) {
            QStringList grupy;
            QVariantList w;
            for (int i = od; i < std::min(ile, od + 500); ++i) {
                const QVariantList r = wiersz(i);
                QStringList znaki(r.size(), QStringLiteral("?"));
                grupy << u'(' + znaki.join(u',') + u')';
                // Appending a list to a list adds its elements, so w stays one flat run of values
                // matching the placeholders.
                w << r;
            }
            b.exec(QStringLiteral("INSERT INTO %1 (%2) VALUES %3").arg(tabela, kolumny, grupy.join(u',')), w);
        }
    });
}

void wypelnij(const sql::Database& b, bool serologia) {
    wstawGrupami(b, QStringLiteral("Partia"), QStringLiteral("Partia, Powiat, IlProbek, NazTkanka, DataPobr, Uwagi"),
                 Partii, [](int i) {
                     // The remark contains a line break, so the export meets one in every batch.
                     return QVariantList{i + 1, 1401, QStringLiteral("20"), QStringLiteral("surowica"), Data,
                                         QStringLiteral("uwagi\r\npartii")};
                 });
    wstawGrupami(b, QStringLiteral("PartiaG"), QStringLiteral("PartiaG, Partia, NrGospod, Wlasciciel, MiejscowoscPobr"),
                 Siedzib, [](int i) {
                     // Seats are dealt out to the batches in turn: i = 0 and i = 500 both fall in
                     // batch 1. Herd numbers repeat after 1,000 seats.
                     return QVariantList{i + 1, i % Partii + 1, QStringLiteral("123456789-%1").arg(i % 1000, 3, 10, QChar('0')),
                                         QStringLiteral("Kowalski Jan"), QStringLiteral("Zgierz")};
                 });
    const QString kolumny = serologia ? QStringLiteral("PartiaG, NrStado, NrProbki, NrKolczyka, Gatunek, Wiek, WiekTyp, BadajEBB, BadajBr")
                                      : QStringLiteral("PartiaG, NrStado, NrProbki, NrKolczyka, Gatunek, Wiek, WiekTyp, Wynik");
    wstawGrupami(b, QStringLiteral("Badanie"), kolumny, Probek, [serologia](int i) {
        // For i = 2001 this gives seat 2, NrStado 2 and sample number 2002; sample numbers run on
        // through the whole month.
        QVariantList r{i % Siedzib + 1, i / Siedzib + 1, i + 1, QStringLiteral("PL%1").arg(i, 12, 10, QChar('0')),
                       QStringLiteral("bydło"), 3.5, QStringLiteral("lat")};
        if (serologia) r << QStringLiteral("T") << QStringLiteral("T");
        else r << QStringLiteral("ujemny");
        return r;
    });
    // The bluetongue month is complete here, its result being already in Badanie.
    if (!serologia) return;
    for (const char* t : {"EBB", "Br"})
        wstawGrupami(b, QString::fromLatin1(t), QStringLiteral("Partia, NrProbki, WynikOgolny"), Probek, [](int i) {
            // Partia holds the seat number, computed as in Badanie, so seat and sample number
            // match in both tables.
            return QVariantList{i % Siedzib + 1, i + 1, QStringLiteral("ujemny")};
        });
}

// The base class is constructed first. Each handle is copied out of g().BazaProgramu right after
// its creating call, because the second call puts the bluetongue month in the same global.
struct Miesiac : bench::Katalogi {
    Miesiac() {
        const db::Okres o{Data, Kod, QStringLiteral("MARZEC")};
        db::ComTworzBazy(o);
        ser = g().BazaProgramu;
        wypelnij(ser, true);
        db::programy::ComTworzBazyBTV(o);
        btv = g().BazaProgramu;
        wypelnij(btv, false);
    }
    sql::Database ser, btv;
};

// Built on the first call, which comes from a timing's arguments, so the filling happens before
// its loop starts.
Miesiac& miesiac() {
    static Miesiac m;
    return m;
}

// Reading the month and writing the file are timed together; the same file is rewritten in each
// pass and its last size is reported.
void eksport(benchmark::State& state, const sql::Database& baza, const eksport::Deklaracja& d) {
    const QString plik = miesiac().katalog.path() + QStringLiteral("/plik");
    qint64 bajtow = 0;
    for (auto _ : state) {
        const QStringList linie = eksport::Linie(baza, d, Kod, QStringLiteral("Łódź"), Data);
        wymiana::ZapiszLinie(plik, linie);
        bajtow = QFileInfo(plik).size();
    }
    state.counters["bajtow"] = double(bajtow);
}

void BM_Serologia(benchmark::State& s) { eksport(s, miesiac().ser, eksport::Serologia()); }
void BM_BTV(benchmark::State& s) { eksport(s, miesiac().btv, eksport::Bluetongue()); }

}  // namespace

// A fixed five passes, instead of letting the library choose the number.
BENCHMARK(BM_Serologia)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_BTV)->Unit(benchmark::kMillisecond)->Iterations(5);

int main(int argc, char** argv) {
    // Created before the timings run, as the month is built only inside them.
    QApplication app(argc, argv);
    // What the data layer tells the clerk reaches the message service, as in the program.
    tavrel::slowniki::PokazujKomunikatyBazy();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
