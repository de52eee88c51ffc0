// The tuberculosis batch search by an ear tag found nowhere, over the twelve month files of
// the working year with 10,000 animals each, and one animal's save (its duplicate checks
// and the write of the animal with its reading) into a month of 10,000 animals.
#include "core/globals.h"
#include "db/deklaracje.h"
#include "db/indeksy.h"
#include "db/maszyneria.h"
#include "platform/database.h"
#include "platform/places.h"
#include "programmes/serology/szukanie.h"
#include "programmes/tuberculosis/probki_gr.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace tavrel;

namespace {

constexpr int Rok = 2024;
constexpr int Zwierzat = 10000;
constexpr int NaSiedzibe = 50;
const QString Kod = QStringLiteral("1415");

QString kolczyk(int m, int i) { return QStringLiteral("PL%1").arg(qint64(m) * 100000 + i, 12, 10, QLatin1Char('0')); }

// One month: 200 herd seats of 50 animals, each with its comparative reading.
sql::Database miesiac(int m) {
    const QString plik = places::local(db::SciezkaMiesiaca(QStringLiteral("G"), Kod, QDate(Rok, m, 1)));
    QDir().mkpath(QFileInfo(plik).path());
    sql::Database::remove(plik);
    sql::Database::createWith(plik, [&](const sql::Database& b) {
        b.createTable({QStringLiteral("Partia"), db::KolumnyPartiaGr(Kod)});
        b.createTable({QStringLiteral("PartiaG"), db::KolumnyPartiaGGr()});
        b.createTable({QStringLiteral("Badanie"), db::KolumnyBadanieGr()});
        b.createTable({QStringLiteral("Klucz2"), db::KolumnyBoviAvi(QStringLiteral("Klucz2"))});
        b.exec(QStringLiteral("INSERT INTO Partia (Partia, Badaj, DataBadania) VALUES (1, '2', ?)"), {QDate(Rok, m, 10)});
        for (int s = 1; s <= Zwierzat / NaSiedzibe; ++s)
            b.exec(QStringLiteral("INSERT INTO PartiaG (PartiaG, Partia, NrGospod) VALUES (?, 1, ?)"),
                   {s, QStringLiteral("%1-001").arg(s, 9, 10, QLatin1Char('0'))});
        for (int od = 0; od < Zwierzat; od += 500) {
            QStringList grupy, odczyty;
            QVariantList w, wo;
            for (int i = od; i < od + 500; ++i) {
                grupy << QStringLiteral("(?,?,?,'Bydło','HO','Krowa','czarno-biała',3,'lat','0')");
                w << i / NaSiedzibe + 1 << i % NaSiedzibe + 1 << kolczyk(m, i);
                odczyty << QStringLiteral("(?,?,'brak',5,6,1,5,6,1,0,'ujemny','ujemny','ujemny')");
                wo << i / NaSiedzibe + 1 << i % NaSiedzibe + 1;
            }
            b.exec(QStringLiteral("INSERT INTO Badanie (Partia, NrProbki, NrKolczyka, Gatunek, Rasa, Plec, Masc, Wiek, WiekTyp, "
                                  "Ciaza) VALUES %1")
                       .arg(grupy.join(',')),
                   w);
            b.exec(QStringLiteral("INSERT INTO Klucz2 (Partia, NrProbki, Obrzek, PrzedIniekcjaB, PoIniekcjaB, RoznicaB, "
                                  "PrzedIniekcjaA, PoIniekcjaA, RoznicaA, RoznicaBA, WynikB, WynikA, Wynik) VALUES %1")
                       .arg(odczyty.join(',')),
                   wo);
        }
    });
    const sql::Database b = db::OtworzBaze(db::SciezkaMiesiaca(QStringLiteral("G"), Kod, QDate(Rok, m, 1)));
    db::IndeksyMiesiacaGr(b);
    return b;
}

struct Zestaw {
    QTemporaryDir katalog;
    sql::Database marzec;
    Zestaw() {
        places::setRoots(katalog.path() + QStringLiteral("/Tavrel"), katalog.path() + QStringLiteral("/R"));
        for (int m = 1; m <= 12; ++m) {
            sql::Database b = miesiac(m);
            if (m == 3) marzec = b;
        }
    }
};

Zestaw* zestaw = nullptr;

void BM_SzukajKolczykaWRoku_brak(benchmark::State& s) {
    serologia::KryteriaSzukania k;
    k.nrKolczyka = QStringLiteral("PL999999999999");
    for (auto _ : s) {
        const auto w = wspolne::SzukajPartii(wspolne::SzukanieGruzlicy, k, Kod, Rok, [](const serologia::Trafienie&) { return true; });
        if (w.pokazano) s.SkipWithError("found");
    }
}
BENCHMARK(BM_SzukajKolczykaWRoku_brak)->Unit(benchmark::kMillisecond);

// Checks 15 to 18 and the write; the animal is deleted again after each pass, untimed.
void BM_ZapiszZwierze(benchmark::State& s) {
    gruzlica::DaneZwierzecia d;
    d.nrProbki = QStringLiteral("51");
    d.nrKolczyka = QStringLiteral("PL888888888888");
    d.gatunek = QStringLiteral("Bydło");
    d.plec = QStringLiteral("Krowa");
    d.wiek = QStringLiteral("3");
    d.wiekTyp = QStringLiteral("lat");
    d.ciaza = QStringLiteral("0");
    gruzlica::Odczyt o;
    o.obrzek = QStringLiteral("brak");
    o.przedB = QStringLiteral("5");
    o.poB = QStringLiteral("6");
    o.roznicaB = QStringLiteral("1");
    o.wynik = QStringLiteral("ujemny");
    gruzlica::KontekstZwierzecia k;
    k.dodawanie = true;
    k.partiaG = 100;
    k.badaj = QStringLiteral("2");
    k.kodAktywny = QStringLiteral("0000");
    const sql::Database& b = zestaw->marzec;
    for (auto _ : s) {
        const auto r = gruzlica::SprawdzPowtorzenia(
            d, k, b, [](const msg::Box&) { return true; }, [] { return QString(); });
        if (r) s.SkipWithError("refused");
        const qint64 id = gruzlica::ZapiszZwierze(b, d, 100, std::nullopt, QStringLiteral("2"), o);
        s.PauseTiming();
        gruzlica::UsunZwierze(b, id, 100, 51, QStringLiteral("2"));
        s.ResumeTiming();
    }
}
BENCHMARK(BM_ZapiszZwierze)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Zestaw z;
    zestaw = &z;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    zestaw = nullptr;
    return 0;
}
