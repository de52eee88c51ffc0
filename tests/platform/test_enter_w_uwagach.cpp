// Enter in a remarks box, the one rule of the boxes whose remarks stay on one line: keys typed
// through the event loop into a shown box, with the program's guards, for each thing Enter may
// do there instead of a line break, and the characters a box does not take. The boxes keep
// their Enter from the guards' Enter as Tab (ZachowajEnter), as a window whose remarks are
// the rule's does.
#include "platform/desktop/enter_w_uwagach.h"
#include "platform/desktop/wpisywanie.h"
#include "support/testmain.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

using namespace tavrel;

Q_DECLARE_METATYPE(tavrel::PoEnterze)

class EnterWUwagachTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void enterInRemarks_data() {
        QTest::addColumn<PoEnterze>("enter");
        QTest::addColumn<QString>("odrzucane");
        QTest::addColumn<int>("klawisz");
        QTest::addColumn<QString>("tekst");    // after the key
        QTest::addColumn<int>("kursor");       // the caret after the key
        QTest::addColumn<QString>("fokus");    // the control holding the focus after it
        // the box holds "ab\ncd" with the caret after "a"
        QTest::newRow("Return: nothing") << PoEnterze::Nic << "" << int(Qt::Key_Return) << "ab\ncd" << 1 << "uwagi";
        QTest::newRow("keypad Enter: nothing") << PoEnterze::Nic << "" << int(Qt::Key_Enter) << "ab\ncd" << 1 << "uwagi";
        QTest::newRow("to the end") << PoEnterze::NaKoniec << "" << int(Qt::Key_Return) << "ab\ncd" << 5 << "uwagi";
        QTest::newRow("to the line's end") << PoEnterze::NaKoniecWiersza << "" << int(Qt::Key_Return) << "ab\ncd" << 2 << "uwagi";
        QTest::newRow("on to the next field") << PoEnterze::Dalej << "" << int(Qt::Key_Return) << "ab\ncd" << 1 << "nastepne";
        QTest::newRow("a letter typed") << PoEnterze::NaKoniec << ";" << int(Qt::Key_X) << "axb\ncd" << 2 << "uwagi";
        QTest::newRow("a refused character") << PoEnterze::NaKoniec << ";" << int(Qt::Key_Semicolon) << "ab\ncd" << 1 << "uwagi";
        QTest::newRow("a character others refuse") << PoEnterze::Nic << "" << int(Qt::Key_Semicolon) << "a;b\ncd" << 2 << "uwagi";
    }
    void enterInRemarks() {
        QFETCH(PoEnterze, enter);
        QFETCH(QString, odrzucane);
        QFETCH(int, klawisz);
        QFETCH(QString, tekst);
        QFETCH(int, kursor);
        QFETCH(QString, fokus);
        QWidget okno;
        auto* l = new QVBoxLayout(&okno);
        auto* uwagi = new QPlainTextEdit;
        uwagi->setObjectName(QStringLiteral("uwagi"));
        auto* nastepne = new QLineEdit;
        nastepne->setObjectName(QStringLiteral("nastepne"));
        l->addWidget(uwagi);
        l->addWidget(nastepne);
        ZachowajEnter({uwagi});
        PilnujUwag(uwagi, {enter, nullptr, odrzucane});
        okno.show();
        QVERIFY(QTest::qWaitForWindowExposed(&okno));
        QApplication::setActiveWindow(&okno);
        uwagi->setPlainText(QStringLiteral("ab\ncd"));
        QTextCursor c = uwagi->textCursor();
        c.setPosition(1);
        uwagi->setTextCursor(c);
        uwagi->setFocus();
        const QString znak = klawisz == Qt::Key_X ? QStringLiteral("x") : klawisz == Qt::Key_Semicolon ? QStringLiteral(";") : QString();
        QKeyEvent k(QEvent::KeyPress, klawisz, Qt::NoModifier, znak);
        QApplication::sendEvent(uwagi, &k);
        QTRY_COMPARE(QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(), fokus);
        QCOMPARE(uwagi->toPlainText(), tekst);
        QCOMPARE(uwagi->textCursor().position(), kursor);
    }

    // Enter moving on to a control the box names rather than to the next field.
    void enterOnToItsControl() {
        QWidget okno;
        auto* l = new QVBoxLayout(&okno);
        auto* uwagi = new QPlainTextEdit;
        auto* nastepne = new QLineEdit;
        auto* zapisz = new QPushButton(QStringLiteral("Zapisz"));
        l->addWidget(uwagi);
        l->addWidget(nastepne);
        l->addWidget(zapisz);
        ZachowajEnter({uwagi});
        PilnujUwag(uwagi, {PoEnterze::Dalej, zapisz});
        okno.show();
        QVERIFY(QTest::qWaitForWindowExposed(&okno));
        QApplication::setActiveWindow(&okno);
        uwagi->setFocus();
        QTest::keyClick(uwagi, Qt::Key_Return);
        QTRY_COMPARE(QApplication::focusWidget(), zapisz);
        QCOMPARE(uwagi->toPlainText(), QString());
    }

    // Another object's key, and an event that is no key, are not the rule's.
    void notTheBoxs() {
        QPlainTextEdit uwagi, inne;
        QKeyEvent k(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QVERIFY(KlawiszWUwagach(&uwagi, &k, &uwagi));
        QVERIFY(!KlawiszWUwagach(&inne, &k, &uwagi));
        QVERIFY(!KlawiszWUwagach(&uwagi, &k, nullptr));
        QKeyEvent puszczony(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier);
        QVERIFY(!KlawiszWUwagach(&uwagi, &puszczony, &uwagi));
    }
};

TAVREL_TEST(EnterWUwagachTest)
#include "test_enter_w_uwagach.moc"
