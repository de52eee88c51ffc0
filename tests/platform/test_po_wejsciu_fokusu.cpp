// What a window does to a box as the focus comes into it (its whole value selected, the cursor
// put after a prefix) stands before the clerk's keys: keys typed ahead, handed over together
// with the focus before the event loop turns, are typed over what it left, in their order, as
// are keys typed once the focus has settled.
#include "platform/desktop/pola/po_wejsciu_fokusu.h"
#include "support/testmain.h"

#include <QApplication>
#include <QGridLayout>
#include <QLineEdit>
#include <QTest>

using namespace tavrel;

class PoWejsciuFokusuTest : public QObject {
    Q_OBJECT
private Q_SLOTS:

    void keysTypedAheadGoOverWhatTheFocusInLeft_data() {
        QTest::addColumn<int>("jak");
        QTest::addColumn<bool>("naraz");
        QTest::addColumn<bool>("doKonca");
        QTest::addColumn<QString>("wartosc");
        QTest::addColumn<QString>("wynik");
        QTest::newRow("Tab, keys at once") << 0 << true << false << QStringLiteral("0") << QStringLiteral("12");
        QTest::newRow("Tab, keys once settled") << 0 << false << false << QStringLiteral("0") << QStringLiteral("12");
        QTest::newRow("the window's focus, keys at once") << 1 << true << false << QStringLiteral("21") << QStringLiteral("12");
        QTest::newRow("a click, keys at once") << 2 << true << false << QStringLiteral("0,8358") << QStringLiteral("12");
        QTest::newRow("a click, keys once settled") << 2 << false << false << QStringLiteral("0,8358") << QStringLiteral("12");
        QTest::newRow("typed on after a prefix, at once") << 1 << true << true << QStringLiteral("PL005") << QStringLiteral("PL00512");
        QTest::newRow("typed on after a prefix, by Tab") << 0 << true << true << QStringLiteral("PL005") << QStringLiteral("PL00512");
    }
    void keysTypedAheadGoOverWhatTheFocusInLeft() {
        QFETCH(int, jak);
        QFETCH(bool, naraz);
        QFETCH(bool, doKonca);
        QFETCH(QString, wartosc);
        QFETCH(QString, wynik);
        QWidget okno;
        auto* siatka = new QGridLayout(&okno);
        auto* przed = new QLineEdit(&okno);
        auto* pole = new QLineEdit(&okno);
        siatka->addWidget(przed, 0, 0);
        siatka->addWidget(pole, 0, 1);
        if (doKonca) PoWejsciuFokusu(pole, [pole] { pole->end(false); });
        else ZaznaczPoWejsciu(pole);
        pole->setText(wartosc);
        okno.show();
        QApplication::setActiveWindow(&okno);
        przed->setFocus();
        QApplication::processEvents();
        QVERIFY(przed->hasFocus());
        switch (jak) {
        case 0: QTest::keyClick(przed, Qt::Key_Tab); break;
        case 1: pole->setFocus(Qt::OtherFocusReason); break;
        case 2: QTest::mouseClick(pole, Qt::LeftButton, {}, pole->rect().center()); break;
        }
        QVERIFY(pole->hasFocus());
        if (!naraz) QApplication::processEvents();
        // the keys one after another, before the loop turns
        QTest::keyClicks(pole, QStringLiteral("12"));
        QApplication::processEvents();
        QCOMPARE(pole->text(), wynik);
        QCOMPARE(pole->cursorPosition(), wynik.size());
        QVERIFY(!pole->hasSelectedText());
        // and again, the box left and come back to
        QTest::keyClick(pole, Qt::Key_Tab);
        QApplication::processEvents();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
        QVERIFY(pole->hasFocus());
        QTest::keyClicks(pole, QStringLiteral("7"));
        QApplication::processEvents();
        QCOMPARE(pole->text(), doKonca ? wynik + QStringLiteral("7") : QStringLiteral("7"));
    }
};

TAVREL_TEST(PoWejsciuFokusuTest)
#include "test_po_wejsciu_fokusu.moc"
