// Ten workstations saving batches into one month on the server at once: each of ten
// processes saves 100 new batches (the next free number, as the batch window proposes it),
// every statement through its connection's thread and the wait on it. Prints the time from
// the first save to the last, each workstation's median save, and checks that the month
// holds every batch once.
//
// tavrel_bench_stanowiska_serwer [workstations] [saves per workstation]
// The server: TAVREL_DB_HOST, TAVREL_DB_PORT, TAVREL_DB_NAME, TAVREL_DB_USER (or the test
// run's TAVREL_TEST_PG_HOST, TAVREL_TEST_PG_PORT, TAVREL_TEST_PG_USER, database postgres).
#include "db/deklaracje.h"
#include "platform/errors.h"
#include "platform/sql/database.h"
#include "platform/sql/lacze_serwera.h"
#include "programmes/common/partia_reguly.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <algorithm>
#include <cstdio>

using namespace tavrel;

namespace {

const QString KodSerwera = QStringLiteral("1401");
const QString MiesiacSerwera = QStringLiteral("/dane/Ser1401PIW202403.mdb");

bool ustawSerwerBenchmarku() {
    sql::Serwer s;
    const auto zmienna = [](const char* a, const char* b, const QString& domyslna) {
        const QString v = qEnvironmentVariable(a);
        if (!v.isEmpty()) return v;
        const QString w = qEnvironmentVariable(b);
        return w.isEmpty() ? domyslna : w;
    };
    s.host = zmienna("TAVREL_DB_HOST", "TAVREL_TEST_PG_HOST", QString());
    if (s.host.isEmpty()) return false;
    s.port = zmienna("TAVREL_DB_PORT", "TAVREL_TEST_PG_PORT", QStringLiteral("5432")).toInt();
    s.baza = zmienna("TAVREL_DB_NAME", "TAVREL_DB_NAME", QStringLiteral("postgres"));
    s.uzytkownik = zmienna("TAVREL_DB_USER", "TAVREL_TEST_PG_USER", qEnvironmentVariable("USER"));
    s.sslmode = zmienna("TAVREL_DB_SSLMODE", "TAVREL_DB_SSLMODE", QStringLiteral("disable"));
    sql::ustawSerwer(s, [](const QString&) { return true; });
    return true;
}

int piszNaSerwerze(int ile) {
    const sql::Database baza = sql::Database::open(MiesiacSerwera);
    QList<double> czasy;
    int powtorki = 0;
    for (int i = 0; i < ile; ++i) {
        QElapsedTimer t;
        t.start();
        for (;;) {
            wspolne::DanePartii d;
            d.powiat = KodSerwera;
            d.tkanka = QStringLiteral("surowica");
            d.nr = QString::number(wspolne::ProponowanyNrPartii(baza));
            if (!wspolne::ZapiszPartie(baza, d, KodSerwera, std::nullopt).odmowa) break;
            ++powtorki;  // the number was taken meanwhile: the next one is proposed
        }
        czasy << t.nsecsElapsed() / 1e6;
    }
    std::sort(czasy.begin(), czasy.end());
    std::printf("%lld: %d saves, %d numbers taken meanwhile, median %.1f ms, worst %.0f ms\n",
                qint64(QCoreApplication::applicationPid()), ile, powtorki, czasy.at(czasy.size() / 2), czasy.last());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (!ustawSerwerBenchmarku()) {
        std::printf("no server: set TAVREL_DB_HOST (or TAVREL_TEST_PG_HOST)\n");
        return 77;
    }
    const QStringList a = app.arguments();
    try {
        if (a.value(1) == QLatin1String("--pisz")) return piszNaSerwerze(a.value(2).toInt());
        const int stanowisk = a.size() > 1 ? a.value(1).toInt() : 10;
        const int ile = a.size() > 2 ? a.value(2).toInt() : 100;
        sql::Database::remove(MiesiacSerwera);
        sql::Database::create(MiesiacSerwera).createTable({QStringLiteral("Partia"), db::KolumnyPartiaSer(KodSerwera)});
        std::printf("%d workstations on the server, %d saves each\n", stanowisk, ile);
        std::fflush(stdout);
        QElapsedTimer razem;
        razem.start();
        QList<QProcess*> procesy;
        for (int i = 0; i < stanowisk; ++i) {
            auto* p = new QProcess(&app);
            p->setProcessChannelMode(QProcess::ForwardedChannels);
            p->start(app.applicationFilePath(), {QStringLiteral("--pisz"), QString::number(ile)});
            procesy << p;
        }
        int wynik = 0;
        for (QProcess* p : procesy) {
            p->waitForFinished(-1);
            wynik |= p->exitCode();
        }
        const double sekundy = razem.nsecsElapsed() / 1e9;
        const sql::Database b = sql::Database::open(MiesiacSerwera);
        const int wierszy = b.scalar(QStringLiteral("SELECT count(*) FROM Partia")).toInt();
        const int roznych = b.scalar(QStringLiteral("SELECT count(DISTINCT Partia) FROM Partia")).toInt();
        std::printf("all saves: %.2f s; month: %d batches, %d distinct numbers (expected %d)\n", sekundy, wierszy, roznych,
                    stanowisk * ile);
        sql::Database::remove(MiesiacSerwera);
        return wynik || wierszy != stanowisk * ile || roznych != wierszy ? 1 : 0;
    } catch (const Blad& b) {
        std::printf("%d %s\n", b.numer, qPrintable(b.opis));
        return 1;
    }
}
