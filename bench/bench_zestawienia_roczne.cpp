// The summaries over yearly files, timed: the wild-boar list over three yearly registers of
// 5,000 shot wild boar each (every material, age, place and coordinate filled) and its
// sheet; the rabies shooting places over three yearly rabies files of 1,000 batches of five
// samples each and their sheet. A period of the three years; the sheets go through the
// whole save sequence with the dialog answered.
#include "core/exchange/arkusz.h"
#include "core/globals.h"
#include "core/robocze.h"
#include "db/maszyneria.h"
#include "db/programy/bazy_programow.h"
#include "db/tabele.h"
#include "db/tabele_robocze.h"
#include "platform/sql/database.h"
#include "platform/desktop/okna/desktop.h"
#include "platform/desktop/okna/messages.h"
#include "platform/places.h"
#include "programmes/asf/wildboar_summaries/zestawienia_dzikow.h"
#include "programmes/rabies/summaries/zestawienia_wsc.h"

#include <QDir>
#include <QTemporaryDir>
#include "bench/uruchom.h"

#include <benchmark/benchmark.h>

using namespace tavrel;

namespace {

// Builds one temporary installation holding a wild-boar register and a rabies file for each year,
// then times two pairs of benchmarks against it. In each pair one benchmark only fills a work
// table, while the other fills the same table and also saves the sheet made from it, so the gap
// between the two is the cost of the sheet. They share the databases held in g() and the single
// Dane behind zestaw, which has to exist before they run.
const QString Kod = QStringLiteral("1401");
constexpr int RokOd = 2022, RokDo = 2024;

// The recursion adds a row while i is below n - 1, so seq(3) gives 0, 1 and 2. Row 0 comes from
// the first SELECT without a condition, so even n = 0 yields one row.
QString seq(int n) {
    return QStringLiteral("WITH RECURSIVE s(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM s WHERE i < %1) ").arg(n - 1);
}

// The day offset is at most 359, so even the latest date, delivery to the plant, falls no later
// than 28 December and each row stays within its own year. The remainder sign in the SQL needs the
// space after it: written as %8 it would be a place marker to arg().
void dziki(int rok) {
    const db::Okres o{QDate(rok, 1, 1), Kod, QString()};
    if (!db::programy::OtworzBazeASF14(QString(), o)) qFatal("Brak rejestru ASF %d", rok);
    auto b = db::OtworzBaze(db::SciezkaRoku(QStringLiteral("ASF"), Kod, rok));
    b.exec(seq(5000) + QStringLiteral(
        "INSERT INTO ASFDO (NrProbki, KodWoj, KodPIW, KodRok, NrKolczykaTatuazu, DataPobr, DataPadniecia, DataDostarczeniaDoPIW, "
        "DataDostarczeniaDoZakladu, MaterialPobrany1A, MaterialPobrany1B, MaterialPobrany2A, WiekLat, WiekMc, Waga, Plec, Obwod, "
        "Kolo, Miejscowosc, Gmina, Wlasciciel, Pobral, Wynik, NrSprawozdaniaBadan, OdstrzalSanitarny, FakturaKolo, "
        "StrefaProgramu, NStopnie, NMinuty, NSekundy, EStopnie, EMinuty, ESekundy) "
        "SELECT i + 1, '14', '%1', '%2', 'PL' || i, date('%2-01-01', '+' || (i % 360) || ' days'), "
        "date('%2-01-01', '+' || (i % 360) || ' days'), date('%2-01-02', '+' || (i % 360) || ' days'), "
        "date('%2-01-03', '+' || (i % 360) || ' days'), 'krew', 'z serca', 'kość', i % 8, i % 12, 40 + i % 60, "
        "CASE i % 2 WHEN 0 THEN 'samiec' ELSE 'samica' END, 'Obwód ' || (i % 40), 'Koło Darz Bór ' || (i % 30), "
        "'Wola ' || (i % 50), 'Gmina ' || (i % 10), 'Myśliwy ' || i, 'Lekarz ' || (i % 7), "
        "CASE WHEN i % 50 = 0 THEN '' ELSE 'ujemny' END, 'S/' || i, 'nie', 'tak', 'strefa II', '52', '10', '3.5', '21', '5', '12' "
        "FROM s").arg(Kod).arg(rok));
    b.close();
}

void wscieklizna(int rok) {
    const db::Okres o{QDate(rok, 1, 1), Kod, db::MiesiacWielkimi(1)};
    const QString sciezka = db::programy::SciezkaPliku(db::programy::PlikProgramu::Wscieklizna, o);
    db::programy::TworzBazyWscieklizna(sciezka, o);
    auto b = db::OtworzBaze(sciezka);
    b.transaction([&] {
        b.exec(seq(1000) + QStringLiteral("INSERT INTO Partia (Partia, POWIAT, DataOdstrz) "
                                          "SELECT i + 1, '%1', date('%2-01-01', '+' || (i % 360) || ' days') FROM s")
                               .arg(Kod)
                               .arg(rok));
        // Rows 0 to 4 go to batch 1 and rows 4995 to 4999 to batch 1000, so i / 5 + 1 meets just
        // the batches inserted above; the two counts have to change together. Sample numbers run
        // on across the batches, 1 to 5000.
        b.exec(seq(5000) + QStringLiteral("INSERT INTO Badanie (Partia, NrProbki, Gatunek, GPSszerokosc, GPSdlugosc) "
                                          "SELECT i / 5 + 1, i + 1, 'Lis', '51.' || i, '19.' || i FROM s"));
    });
    b.close();
}

struct Dane {
    QTemporaryDir katalog;
    msg::Recorder komunikaty;
    desktop::Recorder pliki;
    QString plik;
    Dane() {
        // The roots are set first because the paths taken from places::local below are to lie
        // under the temporary folder, which QTemporaryDir deletes together with this object.
        places::setRoots(katalog.path() + QStringLiteral("/Tavrel"), katalog.path() + QStringLiteral("/R"));
        QDir().mkpath(places::local(QStringLiteral("R:\\Dane\\")));
        QDir().mkpath(places::local(QStringLiteral("C:\\Tavrel\\Dane\\")));
        QDir().mkpath(places::local(QStringLiteral("C:\\Tavrel\\Eksport\\")));
        g().BazaStale = sql::Database::create(places::local(QStringLiteral("R:\\Dane\\Stale.mdb")));
        db::utworzBrakujaceTabele(g().BazaStale, db::tabeleStale());
        g().BazaRobot = sql::Database::create(places::local(QStringLiteral("C:\\Tavrel\\Dane\\Robot.mdb")));
        db::UtworzTabeleRobocze(g().BazaRobot);
        db::uzupelnijKolumny(g().BazaRobot, db::tabeleRobot());
        for (int r = RokOd; r <= RokDo; ++r) {
            dziki(r);
            wscieklizna(r);
        }
        plik = places::local(QStringLiteral("C:\\Tavrel\\Eksport\\arkusz"));
        // Drops what was recorded while the files were built, so the timed runs start from an
        // empty recorder.
        komunikaty.clear();
    }
    // The save dialog answered with the same file every time.
    void zapisz(const wymiana::Arkusz& a) {
        // The answer has to be in place before the save asks for it. Emptying both records
        // afterwards keeps them from growing with the number of iterations.
        pliki.choose(plik);
        if (!wymiana::ZapiszArkusz(nullptr, a)) qFatal("Arkusz nie zapisany");
        komunikaty.clear();
        pliki.dialogs.clear();
    }
};

// Null until a Dane is built; the sheet benchmarks dereference it without a check.
Dane* zestaw = nullptr;

// Initialised before main from Kod, which works because namespace-scope objects of one source file
// are initialised in the order of their definitions: Kod has to stay above.
const asf::OkresDzikow Okres{Kod, QStringLiteral("DO"), QDate(RokOd, 1, 1), QDate(RokDo, 12, 31)};

// The name is pasted into the statement as it is, so pass only a literal table name.
int wierszy(const char* tabela) {
    return g().BazaRobot.scalar(QStringLiteral("SELECT count(*) FROM ") + QString::fromLatin1(tabela)).toInt();
}

void BM_DzikiLista(benchmark::State& s) {
    for (auto _ : s) {
        CzyscTabele(g().BazaRobot, QStringLiteral("ProbkaASF14"), false);
        asf::PrzedDrDzikiOdstrzelone(g().BazaRobot, Okres);
    }
    // Read after the loop, so the count is not timed; it shows the rows left by the last run.
    s.counters["probek"] = wierszy("ProbkaASF14");
}
BENCHMARK(BM_DzikiLista)->Unit(benchmark::kMillisecond);

void BM_DzikiArkusz(benchmark::State& s) {
    for (auto _ : s) {
        CzyscTabele(g().BazaRobot, QStringLiteral("ProbkaASF14"), false);
        asf::PrzedDrDzikiOdstrzelone(g().BazaRobot, Okres);
        zestaw->zapisz(asf::ArkuszDzikow(g().BazaRobot, QDate::currentDate()));
    }
    s.counters["probek"] = wierszy("ProbkaASF14");
}
BENCHMARK(BM_DzikiArkusz)->Unit(benchmark::kMillisecond);

void BM_WscGPS(benchmark::State& s) {
    for (auto _ : s) {
        CzyscTabele(g().BazaRobot, QStringLiteral("Badanie"), false);
        wscieklizna::PrzedDrWscGPS(g().BazaRobot, Kod, QDate(RokOd, 1, 1), QDate(RokDo, 12, 31));
    }
    // Counts Badanie of the working database, not the table of the same name in the yearly files.
    s.counters["probek"] = wierszy("Badanie");
}
BENCHMARK(BM_WscGPS)->Unit(benchmark::kMillisecond);

void BM_WscArkusz(benchmark::State& s) {
    for (auto _ : s) {
        CzyscTabele(g().BazaRobot, QStringLiteral("Badanie"), false);
        wscieklizna::PrzedDrWscGPS(g().BazaRobot, Kod, QDate(RokOd, 1, 1), QDate(RokDo, 12, 31));
        zestaw->zapisz(wscieklizna::ArkuszWsc(g().BazaRobot, QDate::currentDate()));
    }
    s.counters["probek"] = wierszy("Badanie");
}
BENCHMARK(BM_WscArkusz)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // The BENCHMARK lines have registered their functions before main starts, while zestaw is
    // still null, so registration must not touch the data.
    return tavrel::bench::UruchomZZestawem(argc, argv, zestaw, "3 wild-boar registers and 3 rabies files");
}
