// Enter in a multi-line box, the one rule of every such box: keys typed through the event loop
// into a shown box, with the program's guards, for each thing a window may say Enter does there
// and for the default where it says nothing, and the characters a box does not take. The
// window's own filter on the box, and a mark of the other fields' Enter (ZachowajEnter), change
// nothing of it.
#include "platform/desktop/klawisze/enter_w_uwagach.h"
#include "platform/desktop/klawisze/enter_jak_tab.h"
#include "support/testmain.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

using namespace tavrel;

Q_DECLARE_METATYPE(tavrel::PoEnterze)

namespace {

// The window's remarks box "uwagi" and, after it, the line box "nastepne".
QPlainTextEdit* uwagiINastepne(QWidget& okno) {
    auto* l = new QVBoxLayout(&okno);
    auto* uwagi = new QPlainTextEdit;
    uwagi->setObjectName(QStringLiteral("uwagi"));
    auto* nastepne = new QLineEdit;
    nastepne->setObjectName(QStringLiteral("nastepne"));
    l->addWidget(uwagi);
    l->addWidget(nastepne);
    return uwagi;
}

}  // namespace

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
        QTest::newRow("a line break") << PoEnterze::NowyWiersz << "" << int(Qt::Key_Return) << "a\nb\ncd" << 2 << "uwagi";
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
        QPlainTextEdit* uwagi = uwagiINastepne(okno);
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
        PilnujUwag(uwagi, {PoEnterze::Dalej, zapisz});
        okno.show();
        QVERIFY(QTest::qWaitForWindowExposed(&okno));
        QApplication::setActiveWindow(&okno);
        uwagi->setFocus();
        QTest::keyClick(uwagi, Qt::Key_Return);
        QTRY_COMPARE(QApplication::focusWidget(), zapisz);
        QCOMPARE(uwagi->toPlainText(), QString());
    }

    // A box its window says nothing of follows the one default: Enter breaks no line and
    // moves on, Shift+Enter and Ctrl+Enter break none and stay; whatever the window's own filter on the box
    // would make of Enter, and whether the box is marked as a field whose Enter is its own,
    // the rule the window states, or the default, decides.
    void theDefaultAndTheWindowsOwnFilter_data() {
        QTest::addColumn<int>("regula");        // 0 the window says nothing, 1 it states "nothing", 2 a rule with nothing in it
        QTest::addColumn<bool>("oznaczone");    // ZachowajEnter on the box
        QTest::addColumn<int>("modyfikator");
        QTest::addColumn<QString>("fokus");
        QTest::newRow("the default") << 0 << false << int(Qt::NoModifier) << "nastepne";
        QTest::newRow("the default, the box marked") << 0 << true << int(Qt::NoModifier) << "nastepne";
        QTest::newRow("the default, Shift") << 0 << false << int(Qt::ShiftModifier) << "uwagi";
        QTest::newRow("the default, Ctrl") << 0 << false << int(Qt::ControlModifier) << "uwagi";
        QTest::newRow("the window's rule") << 1 << false << int(Qt::NoModifier) << "uwagi";
        QTest::newRow("the window's rule, Shift") << 1 << false << int(Qt::ShiftModifier) << "uwagi";
        QTest::newRow("a rule stated with nothing in it: the default") << 2 << false << int(Qt::NoModifier) << "nastepne";
    }
    void theDefaultAndTheWindowsOwnFilter() {
        QFETCH(int, regula);
        QFETCH(bool, oznaczone);
        QFETCH(int, modyfikator);
        QFETCH(QString, fokus);
        // a window's own filter that would break the line itself
        struct WlasnyFiltr : QObject {
            int enter = 0;
            bool eventFilter(QObject* o, QEvent* e) override {
                if (e->type() != QEvent::KeyPress) return false;
                const int k = static_cast<QKeyEvent*>(e)->key();
                if (k != Qt::Key_Return && k != Qt::Key_Enter) return false;
                ++enter;
                static_cast<QPlainTextEdit*>(o)->insertPlainText(QStringLiteral("\n"));
                return true;
            }
        } filtr;
        QWidget okno;
        QPlainTextEdit* uwagi = uwagiINastepne(okno);
        uwagi->installEventFilter(&filtr);
        if (oznaczone) ZachowajEnter({uwagi});
        if (regula == 1) PilnujUwag(uwagi, {PoEnterze::Nic});
        if (regula == 2) PilnujUwag(uwagi);
        QCOMPARE(RegulaEnteru(uwagi).enter, regula == 1 ? PoEnterze::Nic : PoEnterze::Dalej);
        okno.show();
        QVERIFY(QTest::qWaitForWindowExposed(&okno));
        QApplication::setActiveWindow(&okno);
        uwagi->setFocus();
        QTest::keyClicks(uwagi, QStringLiteral("ab"));
        QTest::keyClick(uwagi, Qt::Key_Return, Qt::KeyboardModifiers(modyfikator));
        QTRY_COMPARE(QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(), fokus);
        QCOMPARE(uwagi->toPlainText(), QStringLiteral("ab"));
        QCOMPARE(uwagi->textCursor().position(), 2);
        QCOMPARE(filtr.enter, 0);
    }
};

TAVREL_TEST(EnterWUwagachTest)
#include "test_enter_w_uwagach.moc"
