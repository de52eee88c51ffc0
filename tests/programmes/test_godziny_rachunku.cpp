// The hour boxes of the bills: what typing leaves in a box (only "hh:mm", as the mask
// "##:##" shows it) and how an hour stored in another form reads on a bill.
#include "programmes/billing/godziny_rachunku.h"
#include "support/testmain.h"

#include <QLineEdit>
#include <QTest>
#include <QWidget>

using namespace tavrel;
using namespace tavrel::rozliczenia;

class GodzinyRachunkuTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void typingKeepsToTheMask_data() {
        QTest::addColumn<QString>("wpisane");
        QTest::addColumn<QString>("pole");      // the box's text after typing
        QTest::addColumn<QString>("poEnterze");  // and after Enter (an hour begun completed)
        QTest::newRow("digits only: the colon in its place") << "0800" << "08:00" << "08:00";
        QTest::newRow("with the colon") << "12:45" << "12:45" << "12:45";
        QTest::newRow("a one-digit hour") << "9:30" << "09:30" << "09:30";
        QTest::newRow("a one-digit hour ended by its colon") << "1:30" << "01:30" << "01:30";
        QTest::newRow("the last minute of the day") << "2359" << "23:59" << "23:59";
        QTest::newRow("letters, a stray colon") << "ab:" << "" << "";
        QTest::newRow("no 25th hour") << "25" << "2" << "02:00";
        QTest::newRow("no 61st minute") << "0761" << "07:1" << "07:10";
        QTest::newRow("an hour alone") << "09" << "09" << "09:00";
        QTest::newRow("nothing past the minutes") << "10:305" << "10:30" << "10:30";
    }
    void typingKeepsToTheMask() {
        QFETCH(QString, wpisane);
        QFETCH(QString, pole);
        QFETCH(QString, poEnterze);
        QWidget okno;
        auto* od = new QLineEdit(&okno);
        auto* do_ = new QLineEdit(&okno);
        UstawPolaGodzin(&okno, {od, do_});
        QCOMPARE(od->validator(), do_->validator());
        QTest::keyClicks(od, wpisane);
        QCOMPARE(od->text(), pole);
        QVERIFY(od->text() != QStringLiteral("0800"));
        QTest::keyClick(od, Qt::Key_Return);
        QCOMPARE(od->text(), poEnterze);
        // Digits pasted over the colon's place get it too.
        do_->setFocus();
        do_->insert(QStringLiteral("1030"));
        QCOMPARE(do_->text(), QStringLiteral("10:30"));
    }

    void aStoredHourReadsAsAnHour_data() {
        QTest::addColumn<QString>("zapisana");
        QTest::addColumn<QString>("czytana");
        QTest::newRow("without the colon") << "0800" << "08:00";
        QTest::newRow("three digits") << "800" << "08:00";
        QTest::newRow("a one-digit hour") << "8:00" << "08:00";
        QTest::newRow("the hour alone") << "8" << "08:00";
        QTest::newRow("as it should be") << "08:00" << "08:00";
        QTest::newRow("an empty mask") << "__:__" << "";
        QTest::newRow("a colon alone") << ":" << "";
        QTest::newRow("nothing") << "" << "";
        QTest::newRow("a note stays") << "ok. 8 rano" << "ok. 8 rano";
        QTest::newRow("no digit: nothing") << "rano" << "";
    }
    void aStoredHourReadsAsAnHour() {
        QFETCH(QString, zapisana);
        QFETCH(QString, czytana);
        QCOMPARE(GodzinaRachunku(zapisana), czytana);
    }
};

TAVREL_TEST(GodzinyRachunkuTest)
#include "test_godziny_rachunku.moc"
