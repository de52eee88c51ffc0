// The edit boxes' guards: a click into a masked box lands at its first empty place, and a
// key or a paste past a box's length, or giving a box of numbers a place more than it takes,
// is refused alone (a beep and the box marked, no message box), the value never cut.
#include "platform/desktop/okna/messages.h"
#include "platform/desktop/pola/miejsca_pola.h"
#include "platform/desktop/pola/oznaczenie_pola.h"
#include "platform/desktop/pola/pola_edycji.h"
#include "support/testmain.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QScopeGuard>
#include <QTest>
#include <QVBoxLayout>

using namespace tavrel;

class PolaEdycjiTest : public QObject {
    Q_OBJECT
private Q_SLOTS:

    // A click anywhere past what is typed starts at the first empty place; one inside
    // the typed part stays where it lands.
    void aMaskedBoxStartsAtItsFirstEmptyPlace_data() {
        QTest::addColumn<QString>("maska");
        QTest::addColumn<QString>("wpisane");
        QTest::addColumn<QString>("klawisze");
        QTest::addColumn<QString>("widac");
        QTest::newRow("postal code, empty") << "00-000;_" << "" << "96320" << "96-320";
        QTest::newRow("postal code, two typed") << "00-000;_" << "96" << "320" << "96-320";
        // (an hour box has no mask: the program's hour rule takes its place)
        QTest::newRow("date, empty") << "99.99.9999;_" << "" << "31122026" << "31.12.2026";
    }
    void aMaskedBoxStartsAtItsFirstEmptyPlace() {
        QFETCH(QString, maska);
        QFETCH(QString, wpisane);
        QFETCH(QString, klawisze);
        QLineEdit pole;
        pole.setInputMask(maska);
        pole.setText(wpisane);
        pole.resize(200, 24);
        pole.show();
        QVERIFY(QTest::qWaitForWindowExposed(&pole));
        QTest::mouseClick(&pole, Qt::LeftButton, {}, QPoint(pole.width() - 10, pole.height() / 2));
        QCOMPARE(pole.cursorPosition(), PierwszeWolneMiejsce(&pole));
        QTest::keyClicks(&pole, klawisze);
        QTEST(pole.displayText(), "widac");
    }

    void theFirstEmptyPlace() {
        QLineEdit bez;
        QCOMPARE(PierwszeWolneMiejsce(&bez), -1);
        QLineEdit kod;
        kod.setInputMask("00-000;_");
        QCOMPARE(PierwszeWolneMiejsce(&kod), 0);
        kod.setText("96");
        QCOMPARE(PierwszeWolneMiejsce(&kod), 3);
        kod.setText("96320");
        QCOMPARE(PierwszeWolneMiejsce(&kod), 6);
    }

    // A herd number longer than its box: typed past the end or pasted whole, refused with
    // the box marked and no message; the box keeps what it had. (The refusal was once a
    // message box, whose closing Enter ate the keys after it.)
    void aValueLongerThanItsBoxIsRefused() {
        msg::Recorder r;
        QLineEdit pole;
        pole.setMaxLength(13);
        pole.show();
        QVERIFY(QTest::qWaitForWindowExposed(&pole));
        pole.setFocus();
        const QString poprzedni = QGuiApplication::clipboard()->text();
        const auto przywroc = qScopeGuard([&] { QGuiApplication::clipboard()->setText(poprzedni); });
        QGuiApplication::clipboard()->setText(QStringLiteral("PL012345678-001"));
        QTest::keySequence(&pole, QKeySequence::Paste);
        QCOMPARE(pole.text(), QString());
        const QString odmowa =
            QStringLiteral("Wartość jest za długa i nie zostanie wpisana: to pole mieści najwyżej 13 znaków.");
        QCOMPARE(PowodOznaczenia(&pole), odmowa);
        QTest::keyClicks(&pole, QStringLiteral("PL012345678-0"));
        QCOMPARE(pole.text(), QStringLiteral("PL012345678-0"));
        QVERIFY(!PoleOznaczone(&pole));  // edited again
        QTest::keyClick(&pole, Qt::Key_0);
        QCOMPARE(pole.text(), QStringLiteral("PL012345678-0"));
        QCOMPARE(PowodOznaczenia(&pole), odmowa);
        // A paste over the selection that fits is taken.
        pole.selectAll();
        QGuiApplication::clipboard()->setText(QStringLiteral("PL0123456789"));
        QTest::keySequence(&pole, QKeySequence::Paste);
        QCOMPARE(pole.text(), QStringLiteral("PL0123456789"));
        QVERIFY(!PoleOznaczone(&pole));
        QVERIFY(r.texts().isEmpty());
    }

    // Key by key past the length and on: each key judged on its own, no box ever shown, the
    // refused characters out, the others in, the box marked while its last key was refused.
    // "<" stands for Backspace.
    void keyByKeyPastTheLength_data() {
        QTest::addColumn<QString>("pole");
        QTest::addColumn<int>("dlugosc");
        QTest::addColumn<QString>("klawisze");
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<bool>("oznaczone");
        QTest::newRow("herd number") << "line" << 13 << "PL012345678-001" << "PL012345678-0" << true;
        QTest::newRow("refused, then made room") << "line" << 5 << "abcdef<<xy" << "abcxy" << false;
        QTest::newRow("refused, refused again") << "line" << 3 << "abcdefg" << "abc" << true;
        QTest::newRow("refused, edited, refused") << "line" << 3 << "abcd<ef" << "abe" << true;
        QTest::newRow("typed list") << "list" << 4 << "Owce i kozy" << "Owce" << true;
        QTest::newRow("fits") << "line" << 6 << "Zgierz" << "Zgierz" << false;
    }
    void keyByKeyPastTheLength() {
        QFETCH(QString, pole);
        QFETCH(int, dlugosc);
        QFETCH(QString, klawisze);
        msg::Recorder r;
        QWidget okno;
        QLineEdit* e = nullptr;
        if (pole == QLatin1String("list")) {
            auto* c = new QComboBox(&okno);
            c->setEditable(true);
            e = c->lineEdit();
        } else {
            e = new QLineEdit(&okno);
        }
        e->setMaxLength(dlugosc);
        okno.show();
        QVERIFY(QTest::qWaitForWindowExposed(&okno));
        e->setFocus();
        for (const QChar k : klawisze) {
            if (k == u'<') QTest::keyClick(e, Qt::Key_Backspace);
            else QTest::keyClicks(e, QString(k));
            QVERIFY(!QApplication::activeModalWidget());
        }
        QTEST(e->text(), "tekst");
        QTEST(PoleOznaczone(e), "oznaczone");
        if (PoleOznaczone(e)) QVERIFY(PowodOznaczenia(e).contains(QStringLiteral("najwyżej %1").arg(dlugosc)));
        QVERIFY(r.texts().isEmpty());
    }

    // A box of numbers of two places given keys a key at a time, the event loop turning between
    // them, or a paste: a key or paste that would give its number a third place is refused
    // alone, the box marked with why and no message box; a text that is no number yet (a point,
    // letters) is the save's to refuse; a number of more places the box already holds takes a
    // key that adds none. "<" stands for Backspace, "|" for the cursor put at the start.
    void aPlacePastTheBoxsPlacesIsRefusedAsItIsTyped_data() {
        QTest::addColumn<QString>("bylo");
        QTest::addColumn<QString>("klawisze");
        QTest::addColumn<QString>("wklejone");
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<bool>("oznaczone");
        QTest::newRow("a third place") << "" << "1,255" << "" << "1,25" << true;
        QTest::newRow("a third place, then on") << "" << "170,8057" << "" << "170,80" << true;
        QTest::newRow("refused, then made room") << "" << "12,345<6" << "" << "12,36" << false;
        QTest::newRow("a comma before three digits") << "12345" << "|," << "" << "12345" << true;
        QTest::newRow("two places") << "" << "12,34" << "" << "12,34" << false;
        QTest::newRow("a point") << "" << "12.345" << "" << "12.345" << false;
        QTest::newRow("an older amount of three places") << "1,255" << "|9" << "" << "91,255" << false;
        QTest::newRow("pasted") << "" << "" << "1,255" << "" << true;
        QTest::newRow("pasted, two places") << "" << "" << "1,25" << "1,25" << false;
    }
    void aPlacePastTheBoxsPlacesIsRefusedAsItIsTyped() {
        QFETCH(QString, bylo);
        QFETCH(QString, klawisze);
        QFETCH(QString, wklejone);
        msg::Recorder r;
        QLineEdit pole;
        UstawMiejscaPola(&pole, 2);
        pole.setText(bylo);
        pole.show();
        QVERIFY(QTest::qWaitForWindowExposed(&pole));
        pole.setFocus();
        pole.end(false);
        for (const QChar k : klawisze) {
            if (k == u'<') QTest::keyClick(&pole, Qt::Key_Backspace);
            else if (k == u'|') pole.home(false);
            else QTest::keyClicks(&pole, QString(k));
            QCoreApplication::processEvents();
        }
        if (!wklejone.isEmpty()) {
            const QString poprzedni = QGuiApplication::clipboard()->text();
            const auto przywroc = qScopeGuard([&] { QGuiApplication::clipboard()->setText(poprzedni); });
            QGuiApplication::clipboard()->setText(wklejone);
            QTest::keySequence(&pole, QKeySequence::Paste);
        }
        QTEST(pole.text(), "tekst");
        QTEST(PoleOznaczone(&pole), "oznaczone");
        if (PoleOznaczone(&pole))
            QCOMPARE(PowodOznaczenia(&pole), QStringLiteral("To pole przyjmuje najwyżej 2 miejsca po przecinku: kolejna cyfra nie zostanie wpisana."));
        QVERIFY(r.texts().isEmpty());
    }

    // The box full and a key past it refused, marked; the clerk leaving it (Tab, a click on
    // another box) holding the value it took takes the mark off, a line box's and a typed
    // list's; the window losing the focus to another window keeps it.
    void theMarkGoesAsTheClerkLeavesTheBox_data() {
        QTest::addColumn<QString>("pole");
        QTest::addColumn<QString>("jak");
        QTest::addColumn<bool>("oznaczone");
        for (const char* p : {"line", "list"}) {
            QTest::addRow("%s, Tab", p) << p << "tab" << false;
            QTest::addRow("%s, a click on another box", p) << p << "klik" << false;
            QTest::addRow("%s, another window", p) << p << "okno" << true;
        }
    }
    void theMarkGoesAsTheClerkLeavesTheBox() {
        QFETCH(QString, pole);
        QFETCH(QString, jak);
        msg::Recorder r;
        QWidget okno;
        auto* uklad = new QVBoxLayout(&okno);
        QLineEdit* e = nullptr;
        QWidget* w = nullptr;
        if (pole == QLatin1String("list")) {
            auto* c = new QComboBox(&okno);
            c->setEditable(true);
            e = c->lineEdit();
            w = c;
        } else {
            w = e = new QLineEdit(&okno);
        }
        auto* dalej = new QLineEdit(&okno);
        uklad->addWidget(w);
        uklad->addWidget(dalej);
        e->setMaxLength(4);
        okno.show();
        QApplication::setActiveWindow(&okno);
        QVERIFY(QTest::qWaitForWindowActive(&okno));
        w->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(e, QStringLiteral("Owce"));
        QVERIFY(!PoleOznaczone(e));
        QTest::keyClicks(e, QStringLiteral(" "));
        QCOMPARE(e->text(), QStringLiteral("Owce"));
        QVERIFY(PoleOznaczone(e));
        QWidget inne;
        if (jak == QLatin1String("tab")) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        } else if (jak == QLatin1String("klik")) {
            QTest::mouseClick(dalej, Qt::LeftButton);
        } else {
            inne.show();
            QApplication::setActiveWindow(&inne);
            QVERIFY(QTest::qWaitForWindowActive(&inne));
        }
        QTEST(PoleOznaczone(e), "oznaczone");
        QCOMPARE(e->text(), QStringLiteral("Owce"));
    }

    void theRefusalsWords_data() {
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("slowo");
        QTest::newRow("1") << 1 << "1 znak.";
        QTest::newRow("4") << 4 << "4 znaki.";
        QTest::newRow("13") << 13 << "13 znaków.";
        QTest::newRow("22") << 22 << "22 znaki.";
    }
    void theRefusalsWords() {
        QFETCH(int, n);
        QFETCH(QString, slowo);
        QLineEdit pole;
        pole.setMaxLength(n);
        QVERIFY(OdmowaDlugosci(&pole, n).isEmpty());
        QVERIFY(OdmowaDlugosci(&pole, n + 1).endsWith(QStringLiteral("najwyżej ") + slowo));
        QLineEdit wolne;
        QVERIFY(OdmowaDlugosci(&wolne, 40000).isEmpty());
    }
};
TAVREL_TEST(PolaEdycjiTest)

#include "test_pola_edycji.moc"
