// The tuberculosis exchange files over a month of 10,000 animals (200 batches, 1,000 herd
// seats, comparative readings): the month file written, its check against a month of
// 10,000 other animals, its import into that month, and 500 collector animals saved
// through the save's checks into it.
#include "core/exchange/linie.h"
#include "db/deklaracje.h"
#include "db/indeksy.h"
#include "db/maszyneria.h"
#include "platform/database.h"
#include "platform/places.h"
#include "programmes/tuberculosis/plik_gr.h"
#include "programmes/tuberculosis/probki_gr.h"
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

QString kolczyk(int zestaw, int i) { return QStringLiteral("PL%1").arg(qint64(zestaw) * 100000 + i, 12, 10, QLatin1Char('0')); }

// A month of `Partii` batches, `Siedzib` herd seats and `Zwierzat` animals with their
// comparative readings; `zestaw` makes its ear tags and herd numbers its own.
sql::Database miesiac(const QString& plik, int zestaw) {
    QDir().mkpath(QFileInfo(plik).path());
    sql::Database::remove(plik);
    sql::Database::createWith(plik, [&](const sql::Database& b) {
        b.createTable({QStringLiteral("Partia"), db::KolumnyPartiaGr(Kod)});
        b.createTable({QStringLiteral("PartiaG"), db::KolumnyPartiaGGr()});
        b.createTable({QStringLiteral("Badanie"), db::KolumnyBadanieGr()});
        for (const char* t : {"Klucz1", "Klucz2", "Klucz3"})
            b.createTable({QString::fromLatin1(t), db::KolumnyBoviAvi(QString::fromLatin1(t))});
        for (int p = 1; p <= Partii; ++p)
            b.exec(QStringLiteral("INSERT INTO Partia (Partia, Powiat, IlProbek, Badaj, DataBadania, DataOdczytu, NaUzdrowieniu) "
                                  "VALUES (?, ?, '50', '2', ?, ?, 'N')"),
                   {p, Kod, Robocza, Robocza.addDays(3)});
        for (int s = 1; s <= Siedzib; ++s)
            b.exec(QStringLiteral("INSERT INTO PartiaG (PartiaG, Partia, NrGospod, Wlasciciel, MiejscowoscPobr, IlAmpulekB, "
                                  "IlAmpulekA) VALUES (?, ?, ?, 'Kowalski Jan', 'Zgierz', 0.5, 0.5)"),
                   {s, (s - 1) / (Siedzib / Partii) + 1, QStringLiteral("%1-001").arg(zestaw * 10000 + s, 9, 10, QLatin1Char('0'))});
        const int naSiedzibe = Zwierzat / Siedzib;
        for (int od = 0; od < Zwierzat; od += 500) {
            QStringList grupy, odczyty;
            QVariantList w, wo;
            for (int i = od; i < od + 500; ++i) {
                grupy << QStringLiteral("(?,?,?,'Bydło','HO','Krowa','czarno-biała',3.5,'lat','0')");
                w << i / naSiedzibe + 1 << i % naSiedzibe + 1 << kolczyk(zestaw, i);
                odczyty << QStringLiteral("(?,?,'brak',5,6.5,1.5,5,6,1,0.5,'ujemny','ujemny','ujemny')");
                wo << i / naSiedzibe + 1 << i % naSiedzibe + 1;
            }
            b.exec(QStringLiteral("INSERT INTO Badanie (Partia, NrProbki, NrKolczyka, Gatunek, Rasa, Plec, Masc, Wiek, WiekTyp, "
                                  "Ciaza) VALUES %1")
                       .arg(grupy.join(u',')),
                   w);
            b.exec(QStringLiteral("INSERT INTO Klucz2 (Partia, NrProbki, Obrzek, PrzedIniekcjaB, PoIniekcjaB, RoznicaB, "
                                  "PrzedIniekcjaA, PoIniekcjaA, RoznicaA, RoznicaBA, WynikB, WynikA, Wynik) VALUES %1")
                       .arg(odczyty.join(u',')),
                   wo);
        }
    });
    const sql::Database b = db::OtworzBaze(plik);
    db::IndeksyMiesiacaGr(b);
    return b;
}

struct Zestaw {
    QTemporaryDir katalog;
    sql::Database zrodlo, cel;
    QString plik;
    QStringList linie;
    Zestaw() {
        places::setRoots(katalog.path() + QStringLiteral("/Tavrel"), katalog.path() + QStringLiteral("/R"));
        zrodlo = miesiac(katalog.path() + QStringLiteral("/zrodlo.mdb"), 1);
        cel = miesiac(katalog.path() + QStringLiteral("/cel.mdb"), 2);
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
            d.nrKolczyka = kolczyk(3, i);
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
