// The ear-tag lookup in earlier months, timed over a full set of month files: four years of
// serology and tuberculosis months (96 files) of 2,000 samples each. It times the lookup of
// a tag that only the oldest file holds (every file is opened) and of a tag found nowhere,
// and the check of the working year (12 files). For comparison, the same 96 lookups made by
// the `sqlite3` program (the Debian package sqlite3; skipped when it is not installed) in
// one run over the same files, with SQLite's own case-insensitive comparison.
//
// With TAVREL_BENCH_PG_HOST and TAVREL_BENCH_PG_PORT (and TAVREL_BENCH_PG_DB, a database
// that may be emptied; TAVREL_BENCH_PG_USER) the months are schemas on that server.
#include "core/globals.h"
#include "dictionaries/komunikaty_bazy.h"
#include "db/deklaracje.h"
#include "db/indeksy.h"
#include "db/maszyneria.h"
#include "platform/sql/database.h"
#include "platform/sql/lacze_serwera.h"
#include "platform/places.h"
#include "programmes/common/probki_kolczyk.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace tavrel;

namespace {

constexpr int Rok = 2024;
constexpr int Probek = 2000;
const QString Kod = QStringLiteral("0805");

// The tag of sample i of file n (n = 0 .. 95).
QString kolczyk(int n, int i) { return QStringLiteral("PL%1").arg(qint64(n) * 100000 + i, 12, 10, QLatin1Char('0')); }

// One month's file with its sample and herd-seat tables, filled in one statement, indexed.
void miesiac(const QString& prefiks, int rok, int m, int n) {
    const QString plik = places::local(db::SciezkaMiesiaca(prefiks, Kod, QDate(rok, m, 1)));
    QDir().mkpath(QFileInfo(plik).path());
    const bool ser = prefiks == QLatin1String("Ser");
    sql::Database::remove(plik);
    sql::Database::createWith(plik, [&](const sql::Database& b) {
        b.createTable({QStringLiteral("Badanie"), ser ? db::KolumnyBadanieSer() : db::KolumnyBadanieGr()});
        b.createTable({QStringLiteral("PartiaG"), ser ? db::KolumnyPartiaGSer() : db::KolumnyPartiaGGr()});
        b.exec(QStringLiteral("INSERT INTO PartiaG (PartiaG, Partia, NrGospod) VALUES (1, 1, '123456789-001')"));
        const QString siedziba = ser ? QStringLiteral("PartiaG") : QStringLiteral("Partia");
        const QString kolumny = siedziba + QStringLiteral(", NrProbki, NrKolczyka, Gatunek, Rasa, Plec, Masc, DataUr") +
                                (ser ? QStringLiteral(", BadajEBB, BadajBr") : QString());
        // Rows in statements of 500, so that both engines fill a month in moments.
        for (int od = 1; od <= Probek; od += 500) {
            QStringList grupy;
            QVariantList w;
            for (int i = od; i < od + 500 && i <= Probek; ++i) {
                grupy << (ser ? QStringLiteral("(1,?,?,'Bydło','HO','Krowa','czarno-biała','01.01.2020','T','N')")
                              : QStringLiteral("(1,?,?,'Bydło','HO','Krowa','czarno-biała','01.01.2020')"));
                w << i << kolczyk(n, i);
            }
            b.exec(QStringLiteral("INSERT INTO Badanie (%1) VALUES %2").arg(kolumny, grupy.join(',')), w);
        }
        // Its indexes, as every month has them once the program has opened it, and the
        // statistics the engine keeps of its samples (the server gathers them by itself soon
        // after the rows came, SQLite when told).
        (ser ? db::IndeksyMiesiacaSer : db::IndeksyMiesiacaGr)(b);
        b.exec(QStringLiteral("ANALYZE Badanie"));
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
        wspolne::ZnajdzKolczyk(&zestaw->okno, tag, QStringLiteral("Ser"), dalej);
        if (zestaw->gatunek() != QStringLiteral("Bydło")) s.SkipWithError("not found");
    }
}
BENCHMARK(BM_ZnajdzKolczyk_najstarszy)->Unit(benchmark::kMillisecond);

// The oldest-file lookup's 96 statements by the sqlite3 program: one process opens the
// files in the lookup's order (serology, then tuberculosis, newest first) and asks each.
void BM_ZnajdzKolczyk_najstarszy_sqlite3(benchmark::State& s) {
    const QString program = QStandardPaths::findExecutable(QStringLiteral("sqlite3"));
    if (program.isEmpty()) {
        s.SkipWithError("the sqlite3 program is not installed");
        return;
    }
    const QString tag = kolczyk(95, 1234);
    QByteArray skrypt;
    for (const QString& prefiks : {QStringLiteral("Ser"), QStringLiteral("G")})
        for (int rok = Rok; rok > Rok - 4; --rok)
            for (int m = 12; m >= 1; --m) {
                skrypt += ".open '" + places::local(db::SciezkaMiesiaca(prefiks, Kod, QDate(rok, m, 1))).toUtf8() + "'\n";
                skrypt += "SELECT * FROM Badanie WHERE NrKolczyka = '" + tag.toUtf8() +
                          "' COLLATE NOCASE ORDER BY NrKolczyka COLLATE NOCASE;\n";
            }
    for (auto _ : s) {
        QProcess p;
        p.start(program, {QStringLiteral(":memory:")});
        p.write(skrypt);
        p.closeWriteChannel();
        p.waitForFinished(-1);
        if (p.exitCode() != 0 || !p.readAllStandardOutput().contains("Bydło")) s.SkipWithError("sqlite3 failed");
    }
}
BENCHMARK(BM_ZnajdzKolczyk_najstarszy_sqlite3)->Unit(benchmark::kMillisecond);

void BM_ZnajdzKolczyk_brak(benchmark::State& s) {
    const QString tag = QStringLiteral("PL999999999999");
    zestaw->okno.findChild<QLineEdit*>(QStringLiteral("TextNrKolczyka"))->setText(tag);
    for (auto _ : s) {
        bool dalej = true;
        wspolne::ZnajdzKolczyk(&zestaw->okno, tag, QStringLiteral("Ser"), dalej);
        if (dalej) s.SkipWithError("no second pass");
    }
}
BENCHMARK(BM_ZnajdzKolczyk_brak)->Unit(benchmark::kMillisecond);

// The check of the working year for a save (12 serology files), tag found nowhere.
void BM_RokZnajdzKolczyk_brak(benchmark::State& s) {
    for (auto _ : s) {
        const QString r = wspolne::RokZnajdzKolczyk(&zestaw->okno, QStringLiteral("PL999999999999"),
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
    // What the data layer tells the clerk reaches the message service, as in the program.
    tavrel::slowniki::PokazujKomunikatyBazy();
    if (!qEnvironmentVariableIsEmpty("TAVREL_BENCH_PG_HOST")) {
        sql::Serwer s;
        s.host = qEnvironmentVariable("TAVREL_BENCH_PG_HOST");
        s.port = qEnvironmentVariableIntValue("TAVREL_BENCH_PG_PORT");
        s.baza = qEnvironmentVariable("TAVREL_BENCH_PG_DB", QStringLiteral("tavrel_bench"));
        s.uzytkownik = qEnvironmentVariable("TAVREL_BENCH_PG_USER", QStringLiteral("tavrel"));
        sql::ustawSerwer(s);
        std::fprintf(stderr, "month databases on the server %s:%d/%s\n", qPrintable(s.host), s.port, qPrintable(s.baza));
    }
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
