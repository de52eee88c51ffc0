// A focus the program gives a turn of the event loop later (a frame's first box once the
// frame is laid out): the keys typed at once after the press that opened the frame, before
// the loop turned, are typed into the box that focus lands in, in their order, as the same
// keys are once it has landed; those of another window go their way at once, and a focus
// that is not given after all keeps none of them.
#include "platform/desktop/klawisze/fokus_odlozony.h"
#include "support/testmain.h"

#include <QApplication>
#include <QFrame>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

using namespace tavrel;

namespace {

// A window with a button opening a frame of two boxes, whose first box takes the focus a turn
// later (and with `dwaRuchy` a turn after that, as the move asks for another).
struct OknoZRamkaOdlozona {
    QWidget okno;
    QPushButton* przycisk = new QPushButton(QStringLiteral("Dodaj"), &okno);
    QFrame* ramka = new QFrame(&okno);
    QLineEdit* pierwsze = new QLineEdit(ramka);
    QLineEdit* drugie = new QLineEdit(ramka);
    int nacisniecia = 0;

    OknoZRamkaOdlozona(bool wylacza, bool dwaRuchy) {
        auto* uklad = new QVBoxLayout(&okno);
        uklad->addWidget(przycisk);
        uklad->addWidget(ramka);
        auto* wRamce = new QVBoxLayout(ramka);
        wRamce->addWidget(pierwsze);
        wRamce->addWidget(drugie);
        ramka->hide();
        QObject::connect(przycisk, &QPushButton::clicked, &okno, [this, wylacza, dwaRuchy] {
            ++nacisniecia;
            // (the button disabled while its frame stands open, before it shows: the focus
            // then stands nowhere)
            if (wylacza) przycisk->setEnabled(false);
            ramka->show();
            // the first box, unless the focus stands in the frame already
            const auto doPierwszego = [this] {
                if (!ramka->isAncestorOf(QApplication::focusWidget())) pierwsze->setFocus(Qt::OtherFocusReason);
            };
            FokusOdlozony(ramka, [this, dwaRuchy, doPierwszego] {
                if (dwaRuchy) FokusOdlozony(ramka, doPierwszego);
                else doPierwszego();
            });
        });
        okno.show();
        QApplication::setActiveWindow(&okno);
        przycisk->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
    }
};

// The keys one after another where the window system sends them (the window itself where
// its focus stands nowhere), before the loop turns.
void piszPrzedFokusem(QWidget* okno, const QString& klawisze) {
    for (const QChar c : klawisze) {
        QWidget* w = QApplication::focusWidget();
        if (c == u'\t') QTest::keyClick(w ? w : okno, Qt::Key_Tab);
        else QTest::keyClick(w ? w : okno, char(c.unicode()));
    }
}

// A window whose first focus is given a turn later, onto its first box, while a button before
// it in the Tab order may hold the focus the window system gave first.
struct OknoZFokusemOdlozonym {
    QWidget okno;
    QPushButton* przycisk = new QPushButton(QStringLiteral("Szukaj"), &okno);
    QLineEdit* pierwsze = new QLineEdit(&okno);
    QLineEdit* drugie = new QLineEdit(&okno);
    int nacisniecia = 0;

    OknoZFokusemOdlozonym() {
        auto* uklad = new QVBoxLayout(&okno);
        uklad->addWidget(przycisk);
        uklad->addWidget(pierwsze);
        uklad->addWidget(drugie);
        QObject::connect(przycisk, &QPushButton::clicked, &okno, [this] { ++nacisniecia; });
    }
    void pokaz() {
        okno.show();
        const auto czeka = [this] { return !okno.focusWidget() || okno.focusWidget() == przycisk; };
        FokusOdlozony(&okno, [this, czeka] {
            FokusOdlozony(&okno, [this] {
                if (!okno.focusWidget() || okno.focusWidget() == przycisk) pierwsze->setFocus(Qt::OtherFocusReason);
            }, czeka);
        }, czeka);
    }
};

}  // namespace

class FokusOdlozonyTest : public QObject {
    Q_OBJECT
private Q_SLOTS:

    void keysTypedBeforeTheFocusLandsGoWhereItLands_data() {
        QTest::addColumn<bool>("spacja");  // the button pressed by Space, else clicked
        QTest::addColumn<bool>("wylacza");
        QTest::addColumn<bool>("dwaRuchy");
        QTest::addColumn<QString>("klawisze");
        QTest::addColumn<QString>("wPierwszym");
        QTest::addColumn<QString>("wDrugim");
        QTest::newRow("Space, the button disabled") << true << true << false << "12" << "12" << "";
        QTest::newRow("a click, the button disabled") << false << true << false << "12" << "12" << "";
        QTest::newRow("Space, the button kept") << true << false << false << "1 2" << "1 2" << "";
        QTest::newRow("a click, the button kept") << false << false << false << "12" << "12" << "";
        QTest::newRow("the move asking for another") << true << true << true << "12" << "12" << "";
        QTest::newRow("Tab among the keys") << true << true << false << "1\t2" << "1" << "2";
    }
    void keysTypedBeforeTheFocusLandsGoWhereItLands() {
        QFETCH(bool, spacja);
        QFETCH(bool, wylacza);
        QFETCH(bool, dwaRuchy);
        QFETCH(QString, klawisze);
        QFETCH(QString, wPierwszym);
        QFETCH(QString, wDrugim);
        OknoZRamkaOdlozona o(wylacza, dwaRuchy);
        if (spacja) QTest::keyClick(o.przycisk, Qt::Key_Space);
        else QTest::mouseClick(o.przycisk, Qt::LeftButton);
        QCOMPARE(o.nacisniecia, 1);
        piszPrzedFokusem(&o.okno, klawisze);
        // nothing typed before the focus has landed
        QVERIFY(o.pierwsze->text().isEmpty());
        QApplication::processEvents();
        QApplication::processEvents();
        QCOMPARE(o.pierwsze->text(), wPierwszym);
        QCOMPARE(o.drugie->text(), wDrugim);
        QCOMPARE(o.nacisniecia, 1);
        // and the keys after typed at once, where the focus now stands
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("3"));
        QCOMPARE((wDrugim.isEmpty() ? o.pierwsze : o.drugie)->text(), (wDrugim.isEmpty() ? wPierwszym : wDrugim) + u'3');
    }

    void keysTypedBeforeAWindowsFirstFocusGoWhereItLands_data() {
        QTest::addColumn<QString>("gdzie");  // where the keys reach the window
        QTest::addColumn<QString>("klawisze");
        QTest::addColumn<QString>("wPierwszym");
        QTest::addColumn<QString>("wDrugim");
        QTest::addColumn<bool>("odrazu");  // typed at once, not held
        QTest::newRow("the window, its focus nowhere") << "okno" << "12" << "12" << "" << false;
        QTest::newRow("a Tab among them") << "okno" << "1\t2" << "1" << "2" << false;
        QTest::newRow("the button the window system focused") << "przycisk" << "1 2" << "1 2" << "" << false;
        QTest::newRow("the focus given meanwhile") << "dane" << "12" << "" << "12" << true;
        QTest::newRow("aimed at another box") << "inne" << "12" << "" << "12" << true;
    }
    void keysTypedBeforeAWindowsFirstFocusGoWhereItLands() {
        QFETCH(QString, gdzie);
        QFETCH(QString, klawisze);
        QFETCH(QString, wPierwszym);
        QFETCH(QString, wDrugim);
        QFETCH(bool, odrazu);
        OknoZFokusemOdlozonym o;
        if (gdzie == u"przycisk") o.przycisk->setFocus(Qt::OtherFocusReason);
        o.pokaz();
        if (gdzie == u"dane") o.drugie->setFocus(Qt::OtherFocusReason);
        for (const QChar c : klawisze) {
            QWidget* cel = gdzie == u"okno" ? &o.okno : gdzie == u"przycisk" ? static_cast<QWidget*>(o.przycisk) : o.drugie;
            if (gdzie == u"okno" && o.okno.focusWidget()) cel = o.okno.focusWidget();
            if (c == u'\t') QTest::keyClick(cel, Qt::Key_Tab);
            else QTest::keyClick(cel, char(c.unicode()));
        }
        // typed at once where the focus was given or the keys aimed, else nothing typed yet
        QCOMPARE(o.drugie->text().isEmpty() && o.pierwsze->text().isEmpty(), !odrazu);
        for (int i = 0; i < 3; ++i) QApplication::processEvents();
        QCOMPARE(o.pierwsze->text(), wPierwszym);
        QCOMPARE(o.drugie->text(), wDrugim);
        QCOMPARE(o.nacisniecia, 0);
    }

    void keysIntoTheFrameTheWindowFocusedGoInAtOnce() {
        // (the window's opening gave the focus into the frame itself)
        OknoZRamkaOdlozona o(true, false);
        QTest::keyClick(o.przycisk, Qt::Key_Space);
        o.drugie->setFocus(Qt::OtherFocusReason);
        QTest::keyClicks(o.drugie, QStringLiteral("12"));
        QCOMPARE(o.drugie->text(), QStringLiteral("12"));
        QApplication::processEvents();
        QVERIFY(o.drugie->hasFocus());
        QCOMPARE(o.drugie->text(), QStringLiteral("12"));
    }

    void keysOfAnotherWindowAreNotHeld() {
        OknoZRamkaOdlozona o(true, false);
        QLineEdit inne;
        inne.show();
        QTest::keyClick(o.przycisk, Qt::Key_Space);
        QTest::keyClicks(&inne, QStringLiteral("7"));
        QCOMPARE(inne.text(), QStringLiteral("7"));
        QApplication::processEvents();
        QVERIFY(o.pierwsze->text().isEmpty());
    }

    void aFocusNotGivenAfterAllKeepsNoKeys() {
        // the frame gone before the loop turned: the keys go to where the window's focus stands
        OknoZRamkaOdlozona o(false, false);
        QTest::keyClick(o.przycisk, Qt::Key_Space);
        QLineEdit* pole = new QLineEdit(&o.okno);
        o.okno.layout()->addWidget(pole);
        pole->show();
        pole->setFocus(Qt::OtherFocusReason);
        delete o.ramka;
        o.ramka = nullptr;
        QTest::keyClicks(pole, QStringLiteral("12"));
        QApplication::processEvents();
        QCOMPARE(pole->text(), QStringLiteral("12"));
        QTest::keyClicks(pole, QStringLiteral("3"));
        QCOMPARE(pole->text(), QStringLiteral("123"));
    }
};

TAVREL_TEST(FokusOdlozonyTest)
#include "test_fokus_odlozony.moc"
