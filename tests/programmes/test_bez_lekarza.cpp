// A batch saved without a vet: it is saved, and the first such save of a day says once
// where the vets are entered; a save with a vet, another save that day, and an edit stay
// quiet; the next day says it again.
#include "programmes/common/bez_lekarza.h"
#include "support/testmain.h"
#include "test_partia_wspolne.h"

using namespace tavrel;
using namespace tavrel::test;

class BezLekarzaTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void onceADay_data() {
        QTest::addColumn<QStringList>("lekarze");  // the vets of the saves, in their order
        QTest::addColumn<QList<int>>("dni");       // the day of each save (days after the first)
        QTest::addColumn<int>("ile");              // how many reminders
        QTest::newRow("one save without a vet") << QStringList{""} << QList<int>{0} << 1;
        QTest::newRow("a vet: nothing") << QStringList{"Jan Kos"} << QList<int>{0} << 0;
        QTest::newRow("blanks are no vet") << QStringList{"   "} << QList<int>{0} << 1;
        QTest::newRow("twice the same day") << QStringList{"", ""} << QList<int>{0, 0} << 1;
        QTest::newRow("a vet between") << QStringList{"", "Jan Kos", ""} << QList<int>{0, 0, 0} << 1;
        QTest::newRow("the next day again") << QStringList{"", "", ""} << QList<int>{0, 0, 1} << 2;
    }
    void onceADay() {
        QFETCH(QStringList, lekarze);
        QFETCH(QList<int>, dni);
        QFETCH(int, ile);
        Srodowisko s;
        const QDate dzien(2024, 3, 18);
        for (int i = 0; i < lekarze.size(); ++i)
            wspolne::PrzypomnijOLekarzach(g().BazaStale, lekarze[i], dzien.addDays(dni[i]));
        QCOMPARE(s.fx.messages.entries.size(), ile);
        for (const auto& e : s.fx.messages.entries) {
            QCOMPARE(e.box.title, QStringLiteral("INFORMACJA"));
            QCOMPARE(e.box.text, wspolne::TekstBezLekarza);
            QCOMPARE(e.box.icon, msg::Icon::Information);
        }
    }

    // The day is kept with the installation: another start of the program the same day
    // stays quiet.
    void theDayIsKeptInTheConstantsDatabase() {
        Srodowisko s;
        const QDate dzien(2024, 3, 18);
        wspolne::PrzypomnijOLekarzach(g().BazaStale, QString(), dzien);
        const sql::Database ponownie = sql::Database::open(s.fx.local(R"(R:\Dane\Stale.mdb)"));
        wspolne::PrzypomnijOLekarzach(ponownie, QString(), dzien);
        QCOMPARE(s.fx.messages.entries.size(), 1);
    }

    // A database that cannot keep the day gives no reminder and no error: the batch is saved.
    void aReminderThatCannotBeKeptIsNotGiven() {
        Srodowisko s;
        g().BazaStale.exec(QStringLiteral("DROP TABLE PARAMETRY"));
        wspolne::PrzypomnijOLekarzach(g().BazaStale, QString(), QDate(2024, 3, 18));
        QVERIFY(s.fx.messages.entries.isEmpty());
    }

    // The serology batch window: a new batch without a vet is saved and the reminder
    // comes once; the second new batch of the day, and an edit, are quiet.
    void theBatchWindowSavesAndSaysOnce() {
        Srodowisko s;
        s.otworz();
        s.klik("ComDodajPr");
        s.combo("ComboTkanka")->setCurrentText(QStringLiteral("surowica"));
        s.klik("ComZapiszFr");
        QCOMPARE(Srodowisko::ile(g().BazaProgramu, "Partia"), 1);
        QCOMPARE(s.fx.messages.texts(), QStringList{wspolne::TekstBezLekarza});
        QVERIFY(!s.w("FramePartia")->isVisible());
        s.fx.messages.clear();
        s.klik("ComDodajPr");
        s.combo("ComboTkanka")->setCurrentText(QStringLiteral("surowica"));
        s.klik("ComZapiszFr");
        QCOMPARE(Srodowisko::ile(g().BazaProgramu, "Partia"), 2);
        QVERIFY2(s.fx.messages.entries.isEmpty(), qPrintable(s.fx.messages.texts().join(u'|')));
    }
};
TAVREL_TEST(BezLekarzaTest)

#include "test_bez_lekarza.moc"
