// A full disk under the monthly export (the export folder on a small filesystem), under the
// archive of the year's databases (the archive folder) and under the first start (the
// program folder): nothing is reported as done, no empty or partial file or archive is
// left, the earlier file or archive stays, the clerk reads in Polish which file could not
// be written and why; once space is freed the same action succeeds.
#include "core/config.h"
#include "db/serologia.h"
#include "exports/wysylka_miesieczna.h"
#include "exports/konserwacja.h"
#include "exports/eksport_wspolne.h"
#include "mainwindow/pierwszystart.h"
#include "pelny_dysk_wspolne.h"
#include "support/maly_dysk.h"
#include "support/testmain.h"

#include <QDir>
#include <QFile>

using namespace tavrel;
using namespace tavrel::test;

namespace {

// The month's one batch, for the export to have a line to write.
void miesiacZPartia() {
    db::ComTworzBazy(OkresMarzec2024);
    wstaw("Partia", {{"Partia", 5}, {"Powiat", 1401}, {"IlProbek", "2"}, {"Oznaczenie", "A1"}, {"Lecznica", "Vet-Med"},
                     {"Lekarz", "Jan Kos"}, {"KODKRAJ", "PL"}, {"NazTkanka", "surowica"}, {"DataPobr", Marzec2024}});
}

// The folders (hidden ones too) of a folder, but the filler of the small filesystem.
QStringList folderyW(const QString& folder) {
    return QDir(folder).entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

bool zakonczyl(const std::function<void()>& f) {
    try {
        f();
    } catch (const KoniecProgramu&) {
        return true;
    }
    return false;
}

const QByteArray NowyIni = "STALE=R:\\Dane\\\r\nROBOT=C:\\Tavrel\\Dane\\\r\nRAPORTY=C:\\Tavrel\\Raporty\\\r\n";

}  // namespace

// Run in a child of its own, where the small filesystems are mounted.
class PelnyDyskEksportu : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void monthlyExport() {
        Glowne m;
        miesiacZPartia();
        MalyDysk dysk(m.fx.local(R"(C:\Tavrel\Eksport)"), 256);
        const QString cel = m.dzien() + "/PIW1401-Łódź_Serologia_Miesiac_03-2024";
        wczesniejszyPlik(dysk, cel);
        m.tak = {"Czy wysłać dane"};
        dysk.zapelnij();
        m.pliki.choose(cel);
        m.fx.messages.clear();
        eksport::Eksportuj(eksport::Serologia());
        const QStringList teksty = m.fx.messages.texts();
        QVERIFY2(!ktorysZawiera(teksty, QStringLiteral("Plik przygotowano")), qPrintable(teksty.join(" | ")));
        QVERIFY2(mowiOPelnymDysku(teksty, cel), qPrintable(teksty.join(" | ")));
        QCOMPARE(Glowne::czytaj(cel), Wczesniejszy);
        QCOMPARE(plikiFolderu(m.dzien()), QStringList{QFileInfo(cel).fileName()});

        dysk.zwolnij();
        m.pliki.choose(cel);
        m.fx.messages.clear();
        eksport::Eksportuj(eksport::Serologia());
        QVERIFY2(ktorysZawiera(m.fx.messages.texts(), QStringLiteral("Plik przygotowano w katalogu: ") + cel),
                 qPrintable(m.fx.messages.texts().join(" | ")));
        QVERIFY(Glowne::czytaj(cel).startsWith("[Partia]|1401|"));
    }

    void archive() {
        Glowne m;
        miesiacZPartia();
        MalyDysk dysk(m.fx.local(R"(C:\Tavrel\Archiwum)"), 1024);
        QVERIFY(dysk.zamontowany());
        // An earlier archive, made while there was room.
        const auto wczesniejsze = eksport::Archiwizuj(Marzec2024, QTime(10, 11, 12));
        QVERIFY(wczesniejsze);
        const QString stare = m.fx.local(*wczesniejsze);
        const QByteArray staleWczesniej = Glowne::czytaj(stare + "/Stale.mdb");
        QVERIFY(!staleWczesniej.isEmpty());
        m.tak = {"Czy na pewno wykonać archiwum"};
        dysk.zapelnij();
        m.fx.messages.clear();
        eksport::ComArchiwizacja();
        const QStringList teksty = m.fx.messages.texts();
        QVERIFY2(!ktorysZawiera(teksty, QStringLiteral("powodzeniem")), qPrintable(teksty.join(" | ")));
        QVERIFY2(ktorysZawiera(teksty, dysk.folder()) && ktorysZawiera(teksty, QLatin1String(BrakMiejsca)),
                 qPrintable(teksty.join(" | ")));
        QVERIFY2(!ktorysZawiera(teksty, QStringLiteral("disk is full")), qPrintable(teksty.join(" | ")));
        // Nothing but the earlier archive, as it was.
        QCOMPARE(folderyW(dysk.folder()), QStringList{QFileInfo(stare).fileName()});
        QCOMPARE(Glowne::czytaj(stare + "/Stale.mdb"), staleWczesniej);

        dysk.zwolnij();
        m.fx.messages.clear();
        const auto nowe = eksport::Archiwizuj(Marzec2024, QTime(10, 11, 13));
        QVERIFY(nowe);
        QCOMPARE(folderyW(dysk.folder()).size(), 2);
        sql::Database kopia = sql::Database::openLocal(m.fx.local(*nowe) + "/Stale.mdb", true);
        QCOMPARE(kopia.scalar("SELECT Miasto FROM PIW").toString(), QString("Łódź"));
    }

    void firstStart() {
        test::Fixture fx;
        MalyDysk dysk(fx.program(), 4096);
        QVERIFY(dysk.zamontowany());
        dysk.zapelnij();
        const QString ini = fx.local("C:\\Tavrel\\Tavrel.ini");
        QVERIFY(zakonczyl([] { PierwszyStart(QString()); }));
        const QStringList teksty = fx.messages.texts();
        QVERIFY2(mowiOPelnymDysku(teksty, ini), qPrintable(teksty.join(" | ")));
        QVERIFY2(!ktorysZawiera(teksty, QStringLiteral("Cannot")), qPrintable(teksty.join(" | ")));
        QCOMPARE(plikiFolderu(fx.program()), QStringList());

        // The next start, with room, makes the whole installation; the start-up then reads it
        // and the first administrator is asked for.
        dysk.zwolnij();
        fx.messages.clear();
        PierwszyStart(QString());
        QCOMPARE(fx.messages.texts(), QStringList());
        QCOMPARE(Glowne::czytaj(ini), NowyIni);
        QVERIFY(QFileInfo(fx.local("C:\\Tavrel\\Dane\\Robot.mdb")).size() > 0);
        WczytajParametry();
        QCOMPARE(fx.messages.texts(), QStringList());
        QVERIFY(g().BazaStale.isOpen());
        QVERIFY(BrakOperatorow());
        g().BazaStale = {};
        g().BazaRobot = {};
    }

    // A Tavrel.ini an earlier start left empty is written again, not taken for a working
    // installation.
    void emptyIniOfAnEarlierStart() {
        test::Fixture fx;
        const QString ini = fx.local("C:\\Tavrel\\Tavrel.ini");
        QDir().mkpath(fx.program());
        wpisz(ini, QByteArray());
        PierwszyStart(QString());
        QCOMPARE(fx.messages.texts(), QStringList());
        QCOMPARE(Glowne::czytaj(ini), NowyIni);
        WczytajParametry();
        QVERIFY(g().BazaStale.isOpen());
        QVERIFY(BrakOperatorow());
        g().BazaStale = {};
        g().BazaRobot = {};
    }
};
TAVREL_W_MALYM_DYSKU(PelnyDyskEksportu)

class PelnyDyskEksportuTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void exportArchiveAndFirstStartOnAFullDisk() { UruchomWMalymDysku("PelnyDyskEksportu"); }
};
TAVREL_TEST(PelnyDyskEksportuTest)

#include "test_pelny_dysk_eksport.moc"
