// The program's hour box: what typing leaves in a box (only "hh:mm", as the mask "##:##"
// shows it), which boxes are hour boxes, what a save is told of a box holding part of an
// hour, and how a stored hour prints (never completed into another hour).
#include "platform/desktop/pola/pole_godziny.h"
#include "support/godziny_wspolne.h"
#include "support/kontrolki.h"
#include "support/testmain.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVariant>
#include <QWidget>

using namespace tavrel;

class PoleGodzinyTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Key by key: each box of a window has its own rule and mark.
    void typingKeepsToTheMask() {
        QWidget okno;
        auto* od = new QLineEdit(&okno);
        auto* do_ = new QLineEdit(&okno);
        do_->setToolTip(QStringLiteral("Godzina zakończenia"));
        UstawPolaGodzin({od, do_});
        okno.show();
        QVERIFY(RegulaGodziny(od) && RegulaGodziny(do_) && RegulaGodziny(od) != RegulaGodziny(do_));
        test::SprawdzTypowanieGodzin(od);
        test::SprawdzTypowanieGodzin(do_);
        // one box marked, the other not; the marked one keeps its text when left
        QTest::keyClicks(od, QStringLiteral("25"));
        QVERIFY(RegulaGodziny(od)->oznaczone() && !RegulaGodziny(do_)->oznaczone());
        QVERIFY(tavrel::test::DajFokus(do_));
        QCOMPARE(od->text(), QStringLiteral("2"));
        // digits pasted over the colon's place get it too
        do_->insert(QStringLiteral("1030"));
        QCOMPARE(do_->text(), QStringLiteral("10:30"));
        // a text the program puts in takes the mark off
        od->setText(QStringLiteral("08:00"));
        QVERIFY(!RegulaGodziny(od)->oznaczone());
        QCOMPARE(od->toolTip(), QString());
    }

    // A box holding a whole hour, its cursor placed and typed over: a digit replaces the one
    // at the cursor (the colon passed over), only the digits typed so far are judged (`odmowa`:
    // the key refused, from 1; 0 none), and a box left holding no hour is marked.
    void aWholeHourIsTypedOver_data() {
        QTest::addColumn<int>("kursor");
        QTest::addColumn<QString>("klawisze");
        QTest::addColumn<int>("odmowa");
        QTest::addColumn<QString>("widac");
        QTest::addColumn<QString>("poWyjsciu");  // the mark's reason once left; empty: none
        QTest::newRow("a new hour") << 0 << "0930" << 0 << "09:30" << "";
        QTest::newRow("the hour alone") << 0 << "23" << 0 << "23:00" << "";
        QTest::newRow("the minutes") << 3 << "45" << 0 << "08:45" << "";
        QTest::newRow("before the colon") << 2 << "3" << 0 << "08:30" << "";
        QTest::newRow("a 25th hour") << 0 << "25" << 2 << "28:00" << "Nie ma godziny 25: godziny są od 00 do 23.";
        QTest::newRow("minutes from 6") << 3 << "6" << 1 << "08:00" << "Minuty są od 00 do 59: nie zaczynają się od 6.";
        QTest::newRow("left begun") << 0 << "2" << 0 << "28:00" << "Nie ma godziny 28: godziny są od 00 do 23.";
    }
    void aWholeHourIsTypedOver() {
        QFETCH(int, kursor);
        QFETCH(QString, klawisze);
        QFETCH(int, odmowa);
        QFETCH(QString, widac);
        QFETCH(QString, poWyjsciu);
        QWidget okno;
        auto* p = new QLineEdit(&okno);
        auto* dalej = new QLineEdit(&okno);
        dalej->move(0, 40);
        UstawPoleGodziny(p);
        okno.show();
        QVERIFY(QTest::qWaitForWindowExposed(&okno));
        p->setText(QStringLiteral("08:00"));
        p->setFocus();
        p->setCursorPosition(kursor);
        int odmowiony = 0;
        for (int i = 0; i < klawisze.size(); ++i) {
            QTest::keyClicks(p, klawisze.mid(i, 1));
            if (!odmowiony && RegulaGodziny(p)->oznaczone()) odmowiony = i + 1;
        }
        QCOMPARE(odmowiony, odmowa);
        QCOMPARE(p->text(), widac);
        dalej->setFocus();
        QCOMPARE(p->text(), widac);
        QCOMPARE(p->toolTip(), poWyjsciu);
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

    // A stored hour prints as it was stored unless it is unmistakably that same whole hour:
    // nothing is padded or completed into another hour.
    void aStoredHourPrintsAsStored_data() {
        QTest::addColumn<QString>("zapisana");
        QTest::addColumn<QString>("czytana");
        QTest::newRow("without the colon") << "0800" << "08:00";
        QTest::newRow("a one-digit hour with minutes") << "8:00" << "08:00";
        QTest::newRow("as it should be") << "08:00" << "08:00";
        QTest::newRow("the last minute") << "23:59" << "23:59";
        QTest::newRow("midnight") << "00:00" << "00:00";
        QTest::newRow("three digits stay") << "800" << "800";
        QTest::newRow("the hour alone stays") << "8" << "8";
        QTest::newRow("a refused 25 stays") << "2" << "2";
        QTest::newRow("a refused 0761 stays") << "07" << "07";
        QTest::newRow("an hour begun stays") << "07:" << "07:";
        QTest::newRow("no hour 25") << "25:00" << "25:00";
        QTest::newRow("no hour 24, without the colon") << "2400" << "2400";
        QTest::newRow("no minute 61") << "0761" << "0761";
        QTest::newRow("an empty mask") << "__:__" << "";
        QTest::newRow("a colon alone") << ":" << "";
        QTest::newRow("nothing") << "" << "";
        QTest::newRow("a note stays") << "ok. 8 rano" << "ok. 8 rano";
        QTest::newRow("no digit: nothing") << "rano" << "";
    }
    void aStoredHourPrintsAsStored() {
        QFETCH(QString, zapisana);
        QFETCH(QString, czytana);
        QCOMPARE(GodzinaDoDruku(zapisana), czytana);
    }

    // Which boxes are hour boxes: by their mask, their name or a declared property.
    void hourBoxesAreKnownByTheirMask_data() {
        QTest::addColumn<QString>("nazwa");
        QTest::addColumn<QString>("maska");
        QTest::addColumn<QVariant>("wlasnosc");
        QTest::addColumn<bool>("godzina");
        QTest::newRow("99:99") << "MaskEdBoxX" << "99:99" << QVariant() << true;
        QTest::newRow("00:00;_") << "MaskEdBoxX" << "00:00;_" << QVariant() << true;
        QTest::newRow("##:## as a Qt mask") << "MaskEdBoxX" << "99:99;_" << QVariant() << true;
        QTest::newRow("a date") << "MebOd" << "99.99.9999;_" << QVariant() << false;
        QTest::newRow("a postal code") << "MEBKodPoczt" << "99-999;_" << QVariant() << false;
        QTest::newRow("named as a bill's hour") << "MaskEdBoxGodzOdL1" << "" << QVariant() << true;
        QTest::newRow("named as a sampling hour") << "TextGodzPobr" << "" << QVariant() << true;
        QTest::newRow("free text") << "TextUwagi" << "" << QVariant() << false;
        QTest::newRow("declared one") << "TextX" << "" << QVariant(true) << true;
        QTest::newRow("declared none") << "TextGodzinaSlownie" << "" << QVariant(false) << false;
    }
    void hourBoxesAreKnownByTheirMask() {
        QFETCH(QString, nazwa);
        QFETCH(QString, maska);
        QFETCH(QVariant, wlasnosc);
        QFETCH(bool, godzina);
        QWidget okno;
        auto* p = new QLineEdit(&okno);
        p->setObjectName(nazwa);
        p->setInputMask(maska);
        if (wlasnosc.isValid()) p->setProperty("tavrelGodzina", wlasnosc);
        QCOMPARE(PoleGodziny(p), godzina);
        // the application's guard makes it the one hour box before it is shown
        okno.show();
        QCOMPARE(RegulaGodziny(p) != nullptr, godzina);
        if (godzina) {
            QCOMPARE(p->inputMask(), QString());
            QCOMPARE(p->text(), QString());
        }
    }

    // A masked hour box holding a value when the guard takes it over keeps the value as an
    // hour; an empty mask's prompts are nothing.
    void aMaskedBoxKeepsItsValue_data() {
        QTest::addColumn<QString>("maska");
        QTest::addColumn<QString>("wpisana");
        QTest::addColumn<QString>("widac");
        QTest::newRow("a whole hour") << "99:99" << "07:30" << "07:30";
        QTest::newRow("empty") << "99:99" << "" << "";
        QTest::newRow("empty with prompts") << "00:00;_" << "" << "";
        QTest::newRow("stored as digits") << "99:99" << "0730" << "07:30";
    }
    void aMaskedBoxKeepsItsValue() {
        QFETCH(QString, maska);
        QFETCH(QString, wpisana);
        QFETCH(QString, widac);
        QWidget okno;
        auto* p = new QLineEdit(&okno);
        p->setInputMask(maska);
        p->setText(wpisana);
        okno.show();
        QVERIFY(RegulaGodziny(p));
        QCOMPARE(p->text(), widac);
        p->setText(QStringLiteral("__:__"));
        QCOMPARE(p->text(), QString());
    }

    // What a save is told of each text an hour box may hold.
    void aSaveIsRefusedAnyPartOfAnHour_data() {
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<QString>("powod");
        const QString niepelna =
            QStringLiteral("Godzina 'od' jest niepełna: wpisz godzinę i minuty, np. 07:30, albo zostaw pole puste.");
        QTest::newRow("empty") << "" << "";
        QTest::newRow("a whole hour") << "07:30" << "";
        QTest::newRow("midnight") << "00:00" << "";
        QTest::newRow("a refused 25") << "2" << niepelna;
        QTest::newRow("a refused 0761") << "07" << niepelna;
        QTest::newRow("the colon typed") << "07:" << niepelna;
        QTest::newRow("one minute digit") << "07:3" << niepelna;
        QTest::newRow("no hour 25") << "25:00"
                                    << "Godzina 'od' nie jest godziną (25:00): wpisz godzinę od 00:00 do 23:59, np. 07:30, "
                                       "albo zostaw pole puste.";
        QTest::newRow("a mask's part") << "7_:__"
                                       << "Godzina 'od' nie jest godziną (7_:__): wpisz godzinę od 00:00 do 23:59, np. 07:30, "
                                          "albo zostaw pole puste.";
    }
    void aSaveIsRefusedAnyPartOfAnHour() {
        QFETCH(QString, tekst);
        QFETCH(QString, powod);
        QCOMPARE(PowodNiezapisaniaGodziny(tekst, QStringLiteral("od")), powod);
    }

    // The check every save passes: the first hour box shown holding part of an hour is
    // named, gets the focus, and the save does not go on; a hidden or read-only box counts
    // for nothing; the application's guard stops a "Zapisz" pressed by the mouse or its key.
    void theSaveCheckNamesTheBoxAndFocusesIt() {
        QWidget okno;
        auto* uklad = new QGridLayout(&okno);
        auto* podpis = new QLabel(QStringLiteral("Godz. pobrania:"), &okno);
        auto* pole = new QLineEdit(&okno);
        pole->setObjectName(QStringLiteral("TextGodzPobr"));
        podpis->setBuddy(pole);
        auto* ukryte = new QLineEdit(&okno);
        ukryte->setObjectName(QStringLiteral("MaskEdBoxGodzUkryta"));
        auto* inne = new QLineEdit(&okno);
        auto* zapisz = new QPushButton(QStringLiteral("&Zapisz"), &okno);
        int zapisano = 0;
        connect(zapisz, &QPushButton::clicked, &okno, [&] { ++zapisano; });
        for (QWidget* w : std::initializer_list<QWidget*>{podpis, pole, ukryte, inne, zapisz}) uklad->addWidget(w);
        okno.show();
        ukryte->setText(QStringLiteral("2"));
        ukryte->hide();
        QVERIFY(QTest::qWaitForWindowExposed(&okno));
        msg::Recorder rec;
        pole->setText(QStringLiteral("07"));
        QVERIFY(tavrel::test::DajFokus(inne));
        QVERIFY2(RegulaGodziny(pole) && pole->isVisibleTo(&okno) && pole->text() == "07", qPrintable(pole->text()));
        QVERIFY(!GodzinyDoZapisu(&okno));
        QCOMPARE(rec.texts(),
                 QStringList{"Godzina 'Godz. pobrania' jest niepełna: wpisz godzinę i minuty, np. 07:30, albo zostaw pole puste."});
        QCOMPARE(QApplication::focusWidget(), pole);
        // pressed by the mouse, by Space: nothing saved
        QTest::mouseClick(zapisz, Qt::LeftButton);
        QVERIFY(tavrel::test::DajFokus(zapisz));
        QTest::keyClick(zapisz, Qt::Key_Space);
        QCOMPARE(zapisano, 0);
        QCOMPARE(rec.texts().size(), 3);
        // an empty box saves as empty, a whole hour as it is
        for (const QString& t : {QString(), QStringLiteral("07:30")}) {
            pole->setText(t);
            QTest::mouseClick(zapisz, Qt::LeftButton);
        }
        QCOMPARE(zapisano, 2);
        QCOMPARE(rec.texts().size(), 3);
        pole->setReadOnly(true);
        pole->setText(QStringLiteral("2"));
        QVERIFY(GodzinyDoZapisu(&okno));
    }
};

TAVREL_TEST(PoleGodzinyTest)
#include "test_pole_godziny.moc"
