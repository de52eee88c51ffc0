// The wait from the operator's "OK" in the login window to the main window loaded, on the
// first login of a month: each run in a fresh installation home in a temporary folder.
//  - nowy_miesiac: the installation was used the month before (its first start, the herd
//    register of the year and the monthly compaction's row made, the month's files gone),
//    so the login creates the month's tuberculosis and serology databases and compacts the
//    working database, as every first login of a month does;
//  - pierwsze: the installation's very first login (the herd register made as well).
// The password check (the hash at the program's own cost) is timed on its own as well, as
// the part of the wait that is meant to be slow.
#include "core/frmLoginLab.h"
#include "dictionaries/komunikaty_bazy.h"
#include "core/globals.h"
#include "core/operatorzy.h"
#include "mainwindow/aMain.h"
#include "mainwindow/pierwszystart.h"
#include "platform/sql/database.h"
#include "platform/desktop/okna/messages.h"
#include "platform/places.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <chrono>
#include <memory>

using namespace tavrel;

namespace {

const QString Kod = QStringLiteral("1426");

// The windows that live for a run, released as the program's end would.
void zwolnijOkna() {
    ZwolnijOknaProgramu();
    g().BazaStale.close();
    g().BazaRobot.close();
    g().BazaProgramu.close();
    g().BazaStado.close();
    g().BazaRachunek.close();
    resetGlobals();
}

// A new installation home with the operator "jan" (password "Tajne1", every right) and the
// district code in the institution row.
struct Dom {
    QTemporaryDir katalog;
    Dom() {
        for (const char* k : {"/Tavrel", "/R"}) QDir().mkpath(katalog.path() + QString::fromLatin1(k));
        places::setRoots(katalog.path() + QStringLiteral("/Tavrel"), katalog.path() + QStringLiteral("/R"));
        resetGlobals();
        PierwszyStart(QString());
        sql::Database b = sql::Database::open(places::local(QStringLiteral("R:\\Dane\\Stale.mdb")));
        QVariantMap op{{QStringLiteral("OP_NUMER"), QStringLiteral("001")},
                       {QStringLiteral("OP_NAZWISKO"), QStringLiteral("Kowalski Jan")},
                       {QStringLiteral("OP_LOGIN"), QStringLiteral("jan")},
                       {QStringLiteral("OP_RODZAJ"), QStringLiteral("Administrator")},
                       {QStringLiteral("OP_HASLO"), KodujHaslo(QStringLiteral("Tajne1"))}};
        for (const Uprawnienie& u : Uprawnienia()) op.insert(u.kolumna, QStringLiteral("T"));
        b.insert(QStringLiteral("OPERATORZY"), op);
        b.exec(QStringLiteral("UPDATE PODATNIK SET KodPIW1 = ?"), {Kod});
    }
};

// One start to the loaded main window, the login typed in as soon as its window is up;
// the seconds from the click on "OK" to the end of the loading (and in `poHasle` from the
// login window's closing, the password checked, to the same end).
double zaloguj(msg::Recorder& komunikaty, double* poHasle = nullptr) {
    QElapsedTimer t;
    qint64 zamkniete = 0;
    QTimer::singleShot(0, [&t, &zamkniete] {
        frmLoginLab* w = frmLoginLab::instance();
        w->findChild<QLineEdit*>(QStringLiteral("TextLogin"))->setText(QStringLiteral("jan"));
        w->findChild<QLineEdit*>(QStringLiteral("txtPassword"))->setText(QStringLiteral("Tajne1"));
        t.start();
        w->findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
        zamkniete = t.nsecsElapsed();
    });
    double s = 0;
    {
        aMain okno;
        okno.Laduj();
        s = double(t.nsecsElapsed()) / 1e9;
        if (poHasle) *poHasle = s - double(zamkniete) / 1e9;
        if (!g().Zalogowany || !g().BazaProgramu.isOpen()) s = -1;
        zwolnijOkna();
    }
    komunikaty.clear();
    return s;
}

// The installation as the month before left it: its first login done, then the month's
// files removed and the last compaction dated to the month before.
std::unique_ptr<Dom> domZMiesiacaPrzed(msg::Recorder& komunikaty) {
    auto dom = std::make_unique<Dom>();
    zaloguj(komunikaty);
    const QDate dzis = QDate::currentDate();
    for (const char* prefiks : {"G", "Ser"}) {
        const QString plik = places::local(QStringLiteral("R:\\Dane\\%1\\%2%3PIW%4.mdb")
                                               .arg(dzis.year())
                                               .arg(QString::fromLatin1(prefiks), Kod, dzis.toString(QStringLiteral("yyyyMM"))));
        QFile::remove(plik);
    }
    sql::Database::open(places::local(QStringLiteral("R:\\Dane\\Stale.mdb")))
        .exec(QStringLiteral("UPDATE PARAMETRY SET PARAM1 = ?, PARAM3 = ? WHERE KLUCZ = 'DefragRobo'"),
              {dzis.addMonths(-1).month(), false});
    return dom;
}

// Each run in the installation `przygotuj` makes (not timed); the share after the password
// check as the counter po_hasle_ms.
template <class Przygotuj>
void mierz(benchmark::State& s, Przygotuj przygotuj) {
    msg::Recorder komunikaty;
    double reszta = 0;
    for (auto _ : s) {
        const auto dom = przygotuj(komunikaty);
        double poHasle = 0;
        const double t = zaloguj(komunikaty, &poHasle);
        if (t < 0) s.SkipWithError("not logged in");
        s.SetIterationTime(t);
        reszta += poHasle;
    }
    s.counters["po_hasle_ms"] = benchmark::Counter(reszta * 1000, benchmark::Counter::kAvgIterations);
}

void BM_Logowanie_nowy_miesiac(benchmark::State& s) { mierz(s, domZMiesiacaPrzed); }
BENCHMARK(BM_Logowanie_nowy_miesiac)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_Logowanie_pierwsze(benchmark::State& s) {
    mierz(s, [](msg::Recorder&) { return std::make_unique<Dom>(); });
}
BENCHMARK(BM_Logowanie_pierwsze)->UseManualTime()->Unit(benchmark::kMillisecond);

// The password check alone, at the program's cost.
void BM_Logowanie_haslo(benchmark::State& s) {
    const QString hash = KodujHaslo(QStringLiteral("Tajne1"));
    for (auto _ : s)
        if (!SprawdzHaslo(QStringLiteral("Tajne1"), hash)) s.SkipWithError("no match");
}
BENCHMARK(BM_Logowanie_haslo)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // What the data layer tells the clerk reaches the message service, as in the program.
    tavrel::slowniki::PokazujKomunikatyBazy();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
