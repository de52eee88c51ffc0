// The ear-tag lookup in earlier months, timed over a full set of month files: four years of
// serology and tuberculosis months (96 files) of 2,000 samples each. It times the lookup of
// a tag that only the oldest file holds (every file is opened) and of a tag found nowhere,
// and the check of the working year (12 files).
#include "core/globals.h"
#include "db/deklaracje.h"
#include "db/maszyneria.h"
#include "platform/database.h"
#include "platform/places.h"
#include "programmes/serology/probki_kolczyk.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace tavrel;

namespace {

constexpr int Rok = 2024;
constexpr int Probek = 2000;
const QString Kod = QStringLiteral("0805");

// The tag of sample i of file n (n = 0 .. 95).
QString kolczyk(int n, int i) { return QStringLiteral("PL%1").arg(qint64(n) * 100000 + i, 12, 10, QLatin1Char('0')); }

// One month's file with its sample and herd-seat tables, filled in one statement.
void miesiac(const QString& prefiks, int rok, int m, int n) {
    const QString plik = places::local(db::SciezkaMiesiaca(prefiks, Kod, QDate(rok, m, 1)));
    QDir().mkpath(QFileInfo(plik).path());
    auto b = sql::Database::create(plik);
    const bool ser = prefiks == QLatin1String("Ser");
    b.createTable({QStringLiteral("Badanie"), ser ? db::KolumnyBadanieSer() : db::KolumnyBadanieGr()});
    b.createTable({QStringLiteral("PartiaG"), ser ? db::KolumnyPartiaGSer() : db::KolumnyPartiaGGr()});
    b.transaction([&] {
        b.exec(QStringLiteral("INSERT INTO PartiaG (PartiaG, Partia, NrGospod) VALUES (1, 1, '123456789-001')"));
        const QString siedziba = ser ? QStringLiteral("PartiaG") : QStringLiteral("Partia");
        QString testy, wartosci;
        if (ser) {
            testy = QStringLiteral(", BadajEBB, BadajBr");
            wartosci = QStringLiteral(", 'T', 'N'");
        }
        b.exec(QStringLiteral("WITH RECURSIVE s(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM s WHERE i < ") +
               QString::number(Probek) + QStringLiteral(") INSERT INTO Badanie (") + siedziba +
               QStringLiteral(", NrProbki, NrKolczyka, Gatunek, Rasa, Plec, Masc, DataUr") + testy +
               // The tag's twelve digits, zero-padded: the tail of 10^12 + the number.
               QStringLiteral(") SELECT 1, i, 'PL' || substr(CAST(1000000000000 + ") + QString::number(qint64(n) * 100000) +
               QStringLiteral(" + i AS TEXT), 2), 'Bydło', 'HO', 'Krowa', 'czarno-biała', '01.01.2020'") + wartosci +
               QStringLiteral(" FROM s"));
    });
}

struct Zestaw {
    QTemporaryDir katalog;
    QWidget glowne;
    QWidget okno;
    Zestaw() {
        places::setRoots(katalog.path() + QStringLiteral("/Tavrel"), katalog.path() + QStringLiteral("/R"));
        for (auto [n, t] : {std::pair{"LabelKodPiw", Kod}, {"LabelData", QStringLiteral("15.03.2024")}})
            (new QLabel(t, &glowne))->setObjectName(QString::fromLatin1(n));
        g().OknoGlowne = &glowne;
        okno.setObjectName(QStringLiteral("FormBadanie"));
        for (const char* n : {"TextNrKolczyka", "TextDataUr", "TextWiek"})
            (new QLineEdit(&okno))->setObjectName(QString::fromLatin1(n));
        for (const char* n : {"ComboGatunek", "ComboRasa", "ComboPlec", "ComboMasc", "ComboWiek"}) {
            auto* c = new QComboBox(&okno);
            c->setEditable(true);
            c->setObjectName(QString::fromLatin1(n));
        }
        (new QLabel(QStringLiteral("10.03.2024"), &okno))->setObjectName(QStringLiteral("LabData"));
        // Serology files are 0 .. 47 (December of the working year first), tuberculosis 48 .. 95.
        int n = 0;
        for (const QString& prefiks : {QStringLiteral("Ser"), QStringLiteral("G")})
            for (int rok = Rok; rok > Rok - 4; --rok)
                for (int m = 12; m >= 1; --m) miesiac(prefiks, rok, m, n++);
    }
    ~Zestaw() { g().OknoGlowne = nullptr; }
    QString gatunek() const { return okno.findChild<QComboBox*>(QStringLiteral("ComboGatunek"))->currentText(); }
};

Zestaw* zestaw = nullptr;

// A tag that only the oldest file of the search holds: tuberculosis, January three years
// before the working year. Both passes open all 96 files.
void BM_ZnajdzKolczyk_najstarszy(benchmark::State& s) {
    const QString tag = kolczyk(95, 1234);
    // The second pass reads the tag from the window's field, as the window holds it.
    zestaw->okno.findChild<QLineEdit*>(QStringLiteral("TextNrKolczyka"))->setText(tag);
    for (auto _ : s) {
        zestaw->okno.findChild<QComboBox*>(QStringLiteral("ComboGatunek"))->setEditText(QString());
        bool dalej = true;
        serologia::ZnajdzKolczyk(&zestaw->okno, tag, QStringLiteral("Ser"), dalej);
        if (zestaw->gatunek() != QStringLiteral("Bydło")) s.SkipWithError("not found");
    }
}
BENCHMARK(BM_ZnajdzKolczyk_najstarszy)->Unit(benchmark::kMillisecond);

void BM_ZnajdzKolczyk_brak(benchmark::State& s) {
    const QString tag = QStringLiteral("PL999999999999");
    zestaw->okno.findChild<QLineEdit*>(QStringLiteral("TextNrKolczyka"))->setText(tag);
    for (auto _ : s) {
        bool dalej = true;
        serologia::ZnajdzKolczyk(&zestaw->okno, tag, QStringLiteral("Ser"), dalej);
        if (dalej) s.SkipWithError("no second pass");
    }
}
BENCHMARK(BM_ZnajdzKolczyk_brak)->Unit(benchmark::kMillisecond);

// The check of the working year for a save (12 serology files), tag found nowhere.
void BM_RokZnajdzKolczyk_brak(benchmark::State& s) {
    for (auto _ : s) {
        const QString r = serologia::RokZnajdzKolczyk(&zestaw->okno, QStringLiteral("PL999999999999"),
                                                      QStringLiteral("Ser"), {QStringLiteral("BadajEBB")},
                                                      QStringLiteral("PartiaG"), QStringLiteral("123456789-001"));
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(BM_RokZnajdzKolczyk_brak)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    QElapsedTimer t;
    t.start();
    Zestaw z;
    zestaw = &z;
    std::fprintf(stderr, "96 month files of %d samples made in %lld ms\n", Probek, qint64(t.elapsed()));
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    zestaw = nullptr;
    return 0;
}
