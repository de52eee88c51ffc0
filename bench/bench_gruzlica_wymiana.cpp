// The tuberculosis exchange files over a month of 10,000 animals (200 batches, 1,000 herd
// seats, comparative readings): the month file written, its check against a month of
// 10,000 other animals, its import into that month, and 500 collector animals saved
// through the save's checks into it.
#include "core/exchange/linie.h"
#include "db/maszyneria.h"
#include "platform/sql/database.h"
#include "platform/places.h"
#include "programmes/tuberculosis/plik_gr.h"
#include "programmes/tuberculosis/probki_gr.h"
#include "miesiac_gr.h"
#include "uruchom.h"

#include <QDir>
#include <QTemporaryDir>

using namespace tavrel;

namespace {

constexpr int Partii = 200;
constexpr int Siedzib = 1000;
constexpr int Zwierzat = 10000;
const QDate Robocza(2024, 3, 15);
const QString Kod = QStringLiteral("1415");

struct Zestaw {
    QTemporaryDir katalog;
    sql::Database zrodlo, cel;
    QString plik;
    QStringList linie;
    Zestaw() {
        places::setRoots(katalog.path() + QStringLiteral("/Tavrel"), katalog.path() + QStringLiteral("/R"));
        zrodlo = bench::MiesiacGr(katalog.path() + QStringLiteral("/zrodlo.mdb"), Kod, Robocza, Partii, Siedzib, Zwierzat, 1);
        cel = bench::MiesiacGr(katalog.path() + QStringLiteral("/cel.mdb"), Kod, Robocza, Partii, Siedzib, Zwierzat, 2);
        plik = katalog.path() + QStringLiteral("/miesiac.txt");
        linie = std::get<gruzlica::LiniePlikuGr>(gruzlica::LinieMiesiacaGr(zrodlo, Robocza)).linie;
        wymiana::ZapiszLinie(plik, linie);
    }
    // The rows an import or a save added to the target month, dropped untimed.
    void przywroc() const {
        cel.transaction([&] {
            cel.exec(QStringLiteral("DELETE FROM Partia WHERE Partia > ?"), {Partii});
            cel.exec(QStringLiteral("DELETE FROM PartiaG WHERE PartiaG > ?"), {Siedzib});
            cel.exec(QStringLiteral("DELETE FROM Badanie WHERE Partia > ? OR NrProbki > ?"), {Siedzib, Zwierzat / Siedzib});
            cel.exec(QStringLiteral("DELETE FROM Klucz2 WHERE Partia > ? OR NrProbki > ?"), {Siedzib, Zwierzat / Siedzib});
        });
    }
};

Zestaw* zestaw = nullptr;

// The month's lines built and the file written.
void BM_PlikMiesiaca(benchmark::State& s) {
    const QString plik = zestaw->katalog.path() + QStringLiteral("/zapis.txt");
    for (auto _ : s) {
        const auto l = gruzlica::LinieMiesiacaGr(zestaw->zrodlo, Robocza);
        wymiana::ZapiszLinie(plik, std::get<gruzlica::LiniePlikuGr>(l).linie);
    }
}
BENCHMARK(BM_PlikMiesiaca)->Unit(benchmark::kMillisecond);

// The check of the file (read from disk) against a month of 10,000 other animals.
void BM_CzyWczytIstn(benchmark::State& s) {
    for (auto _ : s) {
        const QStringList linie = wymiana::CzytajLinie(zestaw->plik);
        if (gruzlica::OdmowaRodzaju(linie, u'M')) s.SkipWithError("refused");
        const auto w = wspolne::SzukajDuplikatow(zestaw->cel, linie, gruzlica::UkladDuplikatowGr(u'M'),
                                                 [](const wspolne::Duplikat&) { return false; });
        if (w != wspolne::WynikSkanu::Dalej) s.SkipWithError("duplicate");
    }
}
BENCHMARK(BM_CzyWczytIstn)->Unit(benchmark::kMillisecond);

// The month file imported into that month as one transaction.
void BM_ImportMiesiaca(benchmark::State& s) {
    for (auto _ : s) {
        const auto w = gruzlica::WczytajMiesiacGr(zestaw->cel, zestaw->linie, Robocza);
        if (w.zwierzat != Zwierzat) s.SkipWithError("short");
        s.PauseTiming();
        zestaw->przywroc();
        s.ResumeTiming();
    }
}
BENCHMARK(BM_ImportMiesiaca)->Unit(benchmark::kMillisecond);

// 500 collector animals into one herd seat, each through the save's repetition checks and
// the write of the animal with its reading.
void BM_Kolektor500(benchmark::State& s) {
    gruzlica::Odczyt o;
    o.obrzek = QStringLiteral("brak");
    o.przedB = QStringLiteral("5");
    o.poB = QStringLiteral("6");
    o.roznicaB = QStringLiteral("1");
    o.przedA = QStringLiteral("5");
    o.poA = QStringLiteral("5,5");
    o.roznicaA = QStringLiteral("0,5");
    o.roznicaBA = QStringLiteral("0,5");
    o.wynikB = o.wynikA = o.wynik = QStringLiteral("ujemny");
    gruzlica::KontekstZwierzecia k;
    k.dodawanie = true;
    k.partiaG = 1;
    k.badaj = QStringLiteral("2");
    k.kodAktywny = QStringLiteral("0000");
    for (auto _ : s) {
        for (int i = 0; i < 500; ++i) {
            gruzlica::DaneZwierzecia d;
            d.nrProbki = QString::number(100 + i);
            d.nrKolczyka = bench::KolczykGr(3, i);
            d.gatunek = QStringLiteral("Bydło");
            d.plec = QStringLiteral("Krowa");
            d.wiek = QStringLiteral("3");
            d.wiekTyp = QStringLiteral("lat");
            d.ciaza = QStringLiteral("0");
            if (gruzlica::SprawdzPowtorzenia(d, k, zestaw->cel, [](const msg::Box&) { return true; }, [] { return QString(); }))
                s.SkipWithError("refused");
            gruzlica::ZapiszZwierze(zestaw->cel, d, 1, std::nullopt, QStringLiteral("2"), o);
        }
        s.PauseTiming();
        zestaw->przywroc();
        s.ResumeTiming();
    }
}
BENCHMARK(BM_Kolektor500)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return bench::UruchomZZestawem(argc, argv, zestaw, "Two months of 10,000 animals"); }
