// The typing guard every window has without asking for it: what the clerk typed is asked
// about before Escape or the title bar's close drops it, and nothing else is.
#include "platform/desktop/okna/messages.h"
#include "platform/desktop/klawisze/zmiany_ramek.h"
#include "support/fixture.h"
#include "support/testmain.h"

#include <QAbstractSpinBox>
#include <QCloseEvent>
#include <QDialog>
#include <QGroupBox>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <QWindow>
#include <memory>
#include <QtTest/qtestspontaneevent.h>

using namespace tavrel;

namespace {

const QString PytanieOZmianach = QStringLiteral("Czy porzucić wprowadzone zmiany?");

// A dialog with a box of its own and a frame with a box the dialog fills.
struct OknoZRamka {
    QDialog d;
    QLineEdit* pole = new QLineEdit(&d);
    QGroupBox* ramka = new QGroupBox(&d);
    QLineEdit* wRamce = new QLineEdit(ramka);
    OknoZRamka() {
        auto* l = new QVBoxLayout(&d);
        l->addWidget(pole);
        l->addWidget(ramka);
        (new QVBoxLayout(ramka))->addWidget(wRamce);
        d.show();
        d.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&d));
    }
    // the title bar's × as the window system sends it
    void zPaskaTytulu() {
        QCloseEvent e;
        QSpontaneKeyEvent::setSpontaneous(&e);
        QApplication::sendEvent(d.windowHandle(), &e);
    }
};

}  // namespace

class PilnowanieOkienTest : public QObject {
    Q_OBJECT
    test::Fixture fx;

private Q_SLOTS:
    void init() { fx.messages.clear(); }

    void typedTextIsAskedAboutBeforeEscapeOrTheTitleBarDropsIt_data() {
        QTest::addColumn<bool>("paskiem");
        QTest::addColumn<bool>("tak");
        QTest::newRow("Escape, Nie") << false << false;
        QTest::newRow("Escape, Tak") << false << true;
        QTest::newRow("title bar, Nie") << true << false;
        QTest::newRow("title bar, Tak") << true << true;
    }
    void typedTextIsAskedAboutBeforeEscapeOrTheTitleBarDropsIt() {
        QFETCH(bool, paskiem);
        QFETCH(bool, tak);
        OknoZRamka o;
        o.pole->setText(QStringLiteral("proponowane"));
        // (the program's value shows from its start: the clerk goes to its end to type on)
        QTest::keyClick(o.pole, Qt::Key_End);
        QTest::keyClicks(o.pole, QStringLiteral("x"));
        fx.messages.answer(tak ? msg::Answer::Yes : msg::Answer::No);
        if (paskiem) o.zPaskaTytulu();
        else QTest::keyClick(o.pole, Qt::Key_Escape);
        QCOMPARE(fx.messages.texts(), QStringList{PytanieOZmianach});
        QCOMPARE(o.d.isVisible(), !tak);
        QCOMPARE(o.pole->text(), QStringLiteral("proponowanex"));
    }

    // What the window itself puts into boxes, and what a frame closed since held, is no
    // typing: the window closes at once; so it does when the window closes itself.
    void nothingButTypingIsAskedAbout_data() {
        QTest::addColumn<int>("przypadek");
        QTest::newRow("nothing typed") << 0;
        QTest::newRow("filled by the window") << 1;
        QTest::newRow("typed into a frame closed since") << 2;
        QTest::newRow("a frame opened anew and filled") << 3;
        QTest::newRow("typed back as it was") << 4;
        QTest::newRow("the window's own close") << 5;
        QTest::newRow("a window left unguarded") << 6;
    }
    void nothingButTypingIsAskedAbout() {
        QFETCH(int, przypadek);
        OknoZRamka o;
        if (przypadek == 6) BezPilnowaniaZmian(&o.d);
        QTest::mouseClick(o.pole, Qt::LeftButton);
        if (przypadek == 1) o.wRamce->setText(QStringLiteral("z listy"));  // a box not touched
        if (przypadek == 2 || przypadek == 3) {
            QTest::keyClicks(o.wRamce, QStringLiteral("12"));
            o.ramka->hide();
            QTest::mouseClick(o.pole, Qt::LeftButton);  // the next record's button
            o.wRamce->setText(QStringLiteral("nowy"));
            if (przypadek == 3) o.ramka->show();
        }
        if (przypadek == 4) {
            QTest::keyClicks(o.pole, QStringLiteral("a"));
            QTest::keyClick(o.pole, Qt::Key_Backspace);
        }
        if (przypadek == 5 || przypadek == 6) QTest::keyClicks(o.pole, QStringLiteral("a"));
        if (przypadek == 5) o.d.close();
        else QTest::keyClick(o.pole, Qt::Key_Escape);
        QCOMPARE(fx.messages.texts(), QStringList{});
        QVERIFY(!o.d.isVisible());
    }

    // What a save stored counts as no typing: saved from the frame, its typing is forgotten
    // and the window's own box still asks; saved from the window's level, the window's box is
    // forgotten and the guarded frame open beside the save keeps its typing; typed again
    // after the save, the window asks once more.
    void aSaveForgetsTheTypingOfWhatItSaved_data() {
        QTest::addColumn<bool>("zRamki");
        QTest::addColumn<bool>("wRamce");
        QTest::addColumn<bool>("ponownie");
        QTest::newRow("saved from the frame") << true << true << false;
        QTest::newRow("saved from the window, nothing typed in the frame") << false << false << false;
        QTest::newRow("saved from the window, typed in the frame beside") << false << true << false;
        QTest::newRow("typed again after the save") << false << false << true;
    }
    void aSaveForgetsTheTypingOfWhatItSaved() {
        QFETCH(bool, zRamki);
        QFETCH(bool, wRamce);
        QFETCH(bool, ponownie);
        OknoZRamka o;
        auto* zapiszOkno = new QPushButton(QStringLiteral("Zapisz"), &o.d);
        auto* zapiszRamke = new QPushButton(QStringLiteral("Zapisz"), o.ramka);
        o.d.layout()->addWidget(zapiszOkno);
        o.ramka->layout()->addWidget(zapiszRamke);
        PilnujZmian({o.ramka});
        QTest::keyClicks(o.pole, QStringLiteral("a"));
        if (wRamce) QTest::keyClicks(o.wRamce, QStringLiteral("b"));
        ZapisanoZmiany(zRamki ? zapiszRamke : zapiszOkno);
        if (ponownie) QTest::keyClicks(o.pole, QStringLiteral("c"));
        QCOMPARE(RamkaZmieniona(o.ramka), wRamce && !zRamki);
        const bool pyta = zRamki || (wRamce && !zRamki) || ponownie;
        QCOMPARE(OknoZmienione(&o.d), pyta);
        fx.messages.answer(msg::Answer::No);
        QTest::keyClick(o.pole, Qt::Key_Escape);
        QCOMPARE(fx.messages.texts(), pyta ? QStringList{PytanieOZmianach} : QStringList{});
        QCOMPARE(o.d.isVisible(), pyta);
    }

    // Qt's own dialogs are none of the program's windows: what the clerk types into the print
    // dialog's copies or the print preview's page box is theirs, and Escape ends them with no
    // question.
    void qtsOwnDialogsAskNothing_data() {
        QTest::addColumn<int>("rodzaj");
        QTest::newRow("the print dialog") << 0;
        QTest::newRow("the print preview") << 1;
    }
    void qtsOwnDialogsAskNothing() {
        QFETCH(int, rodzaj);
        QPrinter drukarka(QPrinter::ScreenResolution);
        drukarka.setOutputFormat(QPrinter::PdfFormat);
        std::unique_ptr<QDialog> d;
        if (rodzaj == 0) d = std::make_unique<QPrintDialog>(&drukarka);
        else d = std::make_unique<QPrintPreviewDialog>(&drukarka);
        d->show();
        d->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(d.get()));
        QLineEdit* pole = nullptr;
        for (QLineEdit* e : d->findChildren<QLineEdit*>())
            if (e->isVisible() && e->isEnabled() && !e->isReadOnly() && qobject_cast<QAbstractSpinBox*>(e->parentWidget())) {
                pole = e;
                break;
            }
        if (!pole)
            for (QLineEdit* e : d->findChildren<QLineEdit*>())
                if (e->isVisible() && e->isEnabled() && !e->isReadOnly()) pole = e;
        QVERIFY(pole);
        QTest::mouseClick(pole, Qt::LeftButton);
        QTest::keyClick(pole, Qt::Key_End);
        QTest::keyClicks(pole, QStringLiteral("2"));
        QVERIFY(!OknoZmienione(d.get()));
        QTest::keyClick(pole, Qt::Key_Escape);
        QCOMPARE(fx.messages.texts(), QStringList{});
        QTRY_VERIFY(!d->isVisible());
    }
};
TAVREL_TEST(PilnowanieOkienTest)

#include "test_pilnowanie_okien.moc"
