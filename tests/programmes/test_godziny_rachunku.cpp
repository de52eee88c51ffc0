// The hour boxes of the bills: what typing leaves in a box (only "hh:mm", as the mask
// "##:##" shows it) and how an hour stored in another form reads on a bill.
#include "programmes/billing/godziny_rachunku.h"
#include "support/testmain.h"
#include "test_godziny_wspolne.h"

#include <QLineEdit>
#include <QTest>
#include <QWidget>

using namespace tavrel;
using namespace tavrel::rozliczenia;

class GodzinyRachunkuTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Key by key: each box of a window has its own rule and mark.
    void typingKeepsToTheMask() {
        QWidget okno;
        auto* od = new QLineEdit(&okno);
        auto* do_ = new QLineEdit(&okno);
        do_->setToolTip(QStringLiteral("Godzina zakończenia"));
        UstawPolaGodzin(&okno, {od, do_});
        okno.show();
        QVERIFY(RegulaGodziny(od) && RegulaGodziny(do_) && RegulaGodziny(od) != RegulaGodziny(do_));
        test::SprawdzTypowanieGodzin(od);
        test::SprawdzTypowanieGodzin(do_);
        // one box marked, the other not; the marked one keeps its text when left
        QTest::keyClicks(od, QStringLiteral("25"));
        QVERIFY(RegulaGodziny(od)->oznaczone() && !RegulaGodziny(do_)->oznaczone());
        do_->setFocus();
        QCOMPARE(od->text(), QStringLiteral("2"));
        // digits pasted over the colon's place get it too
        do_->insert(QStringLiteral("1030"));
        QCOMPARE(do_->text(), QStringLiteral("10:30"));
        // a text the program puts in takes the mark off
        od->setText(QStringLiteral("08:00"));
        QVERIFY(!RegulaGodziny(od)->oznaczone());
        QCOMPARE(od->toolTip(), QString());
    }

    // The reason the mark shows, for the text a refused key would have left.
    void theMarkSaysWhy_data() {
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<QString>("powod");
        const QString wzor = QStringLiteral(" Godzinę wpisuje się jako godziny i minuty, np. 08:30.");
        QTest::newRow("hour 25") << "25" << "Nie ma godziny 25: godziny są od 00 do 23.";
        QTest::newRow("hour 24 with minutes") << "2400" << "Nie ma godziny 24: godziny są od 00 do 23.";
        QTest::newRow("minutes from 6") << "12:6" << "Minuty są od 00 do 59: nie zaczynają się od 6.";
        QTest::newRow("a letter") << "1a" << QString("Znak \"a\" nie należy do godziny." + wzor);
        QTest::newRow("a colon first") << ":" << QString("Dwukropek stoi po dwóch cyfrach godziny." + wzor);
        QTest::newRow("past the minutes") << "10:305" << QString("Godzina jest już wpisana w całości." + wzor);
        QTest::newRow("an hour begun: no reason") << "1" << "";
        QTest::newRow("a whole hour: no reason") << "0800" << "";
    }
    void theMarkSaysWhy() {
        QFETCH(QString, tekst);
        QFETCH(QString, powod);
        QCOMPARE(PowodOdmowyGodziny(tekst), powod);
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
