// The program's date box: a key that would make a day or a month that does not exist is
// refused (the box keeps what it held, beeps, and is marked), in a box of free text and in a
// masked one alike; a date that exists goes in whole.
#include "platform/desktop/pola/oznaczenie_pola.h"
#include "platform/desktop/pola/pole_daty.h"
#include "support/daty_wspolne.h"
#include "support/testmain.h"
#include "support/kontrolki.h"

#include "platform/desktop/okna/messages.h"

#include <QLineEdit>
#include <QTest>
#include <QWidget>

using namespace tavrel;

namespace {

// A date box of the name and mask in `okno`, with a box after it to leave it for, shown.
QLineEdit* poleDaty(QWidget& okno, const char* nazwa, const QString& maska) {
    auto* p = new QLineEdit(&okno);
    p->setObjectName(QString::fromLatin1(nazwa));
    p->setInputMask(maska);
    (new QLineEdit(&okno))->move(0, 40);
    okno.show();
    return p;
}

}  // namespace

class PoleDatyTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void theRuleSaysWhy_data() {
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<QString>("powod");
        QTest::newRow("31 February") << "31.02" << "Nie ma dnia 31.02: ten miesiąc ma najwyżej 29 dni.";
        QTest::newRow("31 February, masked") << "31.02.____" << "Nie ma dnia 31.02: ten miesiąc ma najwyżej 29 dni.";
        QTest::newRow("31 April") << "31.04.2026" << "Nie ma dnia 31.04: ten miesiąc ma najwyżej 30 dni.";
        QTest::newRow("day 00") << "00" << "Nie ma dnia 00: dni miesiąca są od 01 do 31.";
        QTest::newRow("day 32") << "32" << "Nie ma dnia 32: dni miesiąca są od 01 do 31.";
        QTest::newRow("month 00") << "01.00" << "Nie ma miesiąca 00: miesiące są od 01 do 12.";
        QTest::newRow("month 13") << "12.13.2024" << "Nie ma miesiąca 13: miesiące są od 01 do 12.";
        QTest::newRow("29 February 2025")
            << "29.02.2025" << "Nie ma dnia 29.02.2025: rok 2025 nie jest przestępny, luty ma 28 dni.";
        QTest::newRow("29 February 2024") << "29.02.2024" << "";
        QTest::newRow("29 February, year begun") << "29.02.202" << "";
        QTest::newRow("a day begun") << "3" << "";
        QTest::newRow("a whole date") << "28.12.2026" << "";
        QTest::newRow("an empty mask") << "__.__.____" << "";
        QTest::newRow("nothing") << "" << "";
    }
    void theRuleSaysWhy() {
        QFETCH(QString, tekst);
        QFETCH(QString, powod);
        QCOMPARE(PowodOdmowyDaty(tekst), powod);
    }

    // Key by key, in a box of free text and in a box masked as a date: what the box shows
    // and whether it is marked ("!").
    void typingRefusesADayThatDoesNotExist_data() {
        QTest::addColumn<QString>("maska");
        QTest::addColumn<QString>("klawisze");
        QTest::addColumn<QString>("widac");
        for (const char* maska : {"", "99.99.9999;_"}) {
            const QString m = QString::fromLatin1(maska);
            const QString opis = m.isEmpty() ? QStringLiteral("free text") : QStringLiteral("masked");
            auto wiersz = [&](const char* nazwa, const char* klawisze, const char* wolny, const char* maskowany) {
                QTest::newRow(qPrintable(opis + QStringLiteral(": ") + QString::fromLatin1(nazwa)))
                    << m << QString::fromLatin1(klawisze) << QString::fromUtf8(m.isEmpty() ? wolny : maskowany);
            };
            wiersz("31.02.2026", "31.02.2026", "31.0!", "31.0_.____!");
            wiersz("00.01.2026", "00.01.2026", "0!", "0_.__.____!");
            wiersz("29.02.2025", "29.02.2025", "29.02.202!", "29.02.202_!");
            wiersz("29.02.2024", "29.02.2024", "29.02.2024", "29.02.2024");
            wiersz("mended by deleting", "31.02\b03.2026", "31.03.2026", "31.03.2026");
            // read as the calendar reads it: without dots, or with another separator
            wiersz("31022026, no dots", "31022026", "3102202!", "31.0_.____!");
            wiersz("31-02-2026", "31-02-2026", "31-0!", "31.0_.____!");
            wiersz("10062026, no dots", "10062026", "10062026", "10.06.2026");
        }
    }
    void typingRefusesADayThatDoesNotExist() {
        QFETCH(QString, maska);
        QFETCH(QString, klawisze);
        QFETCH(QString, widac);
        QWidget okno;
        QLineEdit* p = poleDaty(okno, "TextDataPobr", maska);
        QVERIFY(MaRegulaDaty(p));
        QVERIFY(tavrel::test::DajFokus(p));
        p->setCursorPosition(0);
        msg::Recorder rec;
        for (const QChar k : klawisze) {
            if (k == u'\b') QTest::keyClick(p, Qt::Key_Backspace);
            else if (k == u'.' && !maska.isEmpty()) continue;  // the mask's dots stand in their places
            else QTest::keyClicks(p, QString(k));
        }
        QCOMPARE(p->displayText() + (PoleOznaczone(p) ? QStringLiteral("!") : QString()), widac);
        if (PoleOznaczone(p)) QVERIFY(rec.beeps > 0);
        if (PoleOznaczone(p)) QVERIFY(p->toolTip().startsWith(QStringLiteral("Nie ma")));
    }

    // A masked box holding a date, clicked at its start (or with a part selected) and typed
    // over: the old digits right of the cursor are not yet typed; a key is refused only where
    // the clerk's own digits make the date impossible (`odmowa`: the key's number from 1, 0
    // for none), and what the box shows in the end.
    void typingOverADateJudgesWhatIsTyped_data() {
        QTest::addColumn<QString>("bylo");
        QTest::addColumn<int>("zaznaczone");  // characters selected from the start
        QTest::addColumn<QString>("klawisze");
        QTest::addColumn<int>("odmowa");
        QTest::addColumn<QString>("widac");
        for (const test::NadpisanieDaty& d : test::NadpisaniaDat())
            QTest::newRow(d.nazwa) << QString::fromLatin1(d.bylo) << 0 << QString::fromLatin1(d.klawisze) << d.odmowa
                                   << QString::fromLatin1(d.widac);
        QTest::newRow("day 00") << "29.12.2026" << 0 << "00" << 2 << "09.12.2026";
        QTest::newRow("month 13") << "29.12.2026" << 0 << "3113" << 4 << "31.12.2026";
        QTest::newRow("the day's first digit selected") << "29.12.2026" << 1 << "31" << 0 << "31.12.2026";
        QTest::newRow("the day selected") << "29.12.2026" << 2 << "3" << 0 << "3_.12.2026";
    }
    void typingOverADateJudgesWhatIsTyped() {
        QFETCH(QString, bylo);
        QFETCH(int, zaznaczone);
        QFETCH(QString, klawisze);
        QFETCH(int, odmowa);
        QFETCH(QString, widac);
        QWidget okno;
        QLineEdit* p = poleDaty(okno, "MebDo", QStringLiteral("99.99.9999;_"));
        QVERIFY(QTest::qWaitForWindowExposed(&okno));
        QVERIFY(MaRegulaDaty(p));
        msg::Recorder rec;
        if (zaznaczone == 0) {
            const QByteArray b = bylo.toLatin1(), k = klawisze.toLatin1(), w = widac.toLatin1();
            const QString wada = test::NadpiszDate(p, {"", b.constData(), k.constData(), odmowa, w.constData()});
            QVERIFY2(wada.isEmpty(), qPrintable(wada));
        } else {
            p->setText(bylo);
            p->setFocus();
            p->setSelection(0, zaznaczone);
            QTest::keyClicks(p, klawisze);
            QCOMPARE(p->displayText(), widac);
            QCOMPARE(PoleOznaczone(p), odmowa > 0);
        }
        if (odmowa) QVERIFY(p->toolTip().startsWith(QStringLiteral("Nie ma")));
        if (odmowa) QVERIFY(rec.beeps > 0);
    }

    // A box left holding a date the typing made impossible is marked as it is left; one the
    // program put in is not.
    void aBoxLeftWithNoDateIsMarked() {
        QWidget okno;
        QLineEdit* p = poleDaty(okno, "MebOd", QStringLiteral("99.99.9999;_"));
        auto* dalej = okno.findChildren<QLineEdit*>().value(1);
        QVERIFY(QTest::qWaitForWindowExposed(&okno));
        p->setText(QStringLiteral("29.12.2026"));
        p->setFocus();
        p->setCursorPosition(0);
        QTest::keyClicks(p, QStringLiteral("3"));
        QCOMPARE(p->displayText(), QStringLiteral("39.12.2026"));
        QVERIFY(!PoleOznaczone(p));
        dalej->setFocus();
        QVERIFY(PoleOznaczone(p));
        QCOMPARE(p->toolTip(), QStringLiteral("Nie ma dnia 39: dni miesiąca są od 01 do 31."));
        // typing goes on: the day mended takes the mark off
        p->setFocus();
        p->setCursorPosition(1);
        QTest::keyClicks(p, QStringLiteral("1"));
        QCOMPARE(p->displayText(), QStringLiteral("31.12.2026"));
        QVERIFY(!PoleOznaczone(p));
        p->setText(QStringLiteral("39.12.2026"));
        p->setFocus();
        dalej->setFocus();
        QVERIFY(!PoleOznaczone(p));
    }

    // A date the program puts in is shown as it is, and no box is marked by it.
    void aDatePutInIsShownAsItIs() {
        QWidget okno;
        QLineEdit* p = poleDaty(okno, "TextDataPobr", QString());
        msg::Recorder rec;
        p->setText(QStringLiteral("31.02.2026"));
        QCOMPARE(p->text(), QStringLiteral("31.02.2026"));
        QVERIFY(!PoleOznaczone(p));
        QCOMPARE(rec.beeps, 0);
    }
};

TAVREL_TEST(PoleDatyTest)
#include "test_pole_daty.moc"
