// A value the program derives is formed again only when its source changed since it was last
// formed or put there by the program: the rule asked as a window asks it on leaving a source,
// the source typed into (keys through the event loop) or given a text by the program, or
// cleared by it for a new frame and typed anew.
#include "platform/desktop/pola/wartosc_pochodna.h"
#include "support/testmain.h"

#include <QLineEdit>
#include <QTest>

using namespace tavrel;

class WartoscPochodnaTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Each step: what happens to the source ("program:<text>" the program puts it, "typed:<text>"
    // the clerk types it over, "nothing"), then whether the rule says to form the value again.
    void formedAgainOnlyWhenTheSourceChanged_data() {
        QTest::addColumn<QStringList>("kroki");
        QTest::addColumn<QList<bool>>("zmienione");
        QTest::newRow("put by the program, passed") << QStringList{"program:01.02.2020", "nothing", "nothing"} << QList<bool>{false, false, false};
        QTest::newRow("typed, passed again") << QStringList{"typed:01.02.2020", "nothing"} << QList<bool>{true, false};
        QTest::newRow("typed the same again") << QStringList{"typed:01.02.2020", "typed:01.02.2020"} << QList<bool>{true, false};
        QTest::newRow("typed, then changed") << QStringList{"typed:01.02.2020", "typed:03.04.2021"} << QList<bool>{true, true};
        QTest::newRow("put by the program after a typing")
            << QStringList{"typed:01.02.2020", "program:03.04.2021", "nothing"} << QList<bool>{true, false, false};
        QTest::newRow("put by the program, then typed") << QStringList{"program:01.02.2020", "typed:03.04.2021"} << QList<bool>{false, true};
        // a new frame or a new sample clears the box ("clear", "empty": asked nothing then): the
        // date of the sample before typed anew is a change
        QTest::newRow("typed, cleared, the same typed again")
            << QStringList{"typed:22.01.2021", "clear", "typed:22.01.2021", "nothing"} << QList<bool>{true, true, false};
        QTest::newRow("typed, emptied, the same typed again")
            << QStringList{"typed:22.01.2021", "empty", "typed:22.01.2021"} << QList<bool>{true, true};
        QTest::newRow("put by the program, cleared, the same typed")
            << QStringList{"program:22.01.2021", "clear", "typed:22.01.2021"} << QList<bool>{false, true};
        QTest::newRow("typed, cleared twice, the same typed again")
            << QStringList{"typed:22.01.2021", "clear", "typed:22.01.2021", "clear", "typed:22.01.2021"} << QList<bool>{true, true, true};
        QTest::newRow("cleared, another typed, then the first again")
            << QStringList{"typed:22.01.2021", "clear", "typed:03.04.2021", "typed:22.01.2021"} << QList<bool>{true, true, true};
        QTest::newRow("a masked box cleared, the same typed again")
            << QStringList{"mask", "typed:22.01.2021", "clear", "typed:22.01.2021"} << QList<bool>{true, true};
    }
    void formedAgainOnlyWhenTheSourceChanged() {
        QFETCH(QStringList, kroki);
        QFETCH(QList<bool>, zmienione);
        QWidget okno;
        auto* zrodlo = new QLineEdit(&okno);
        auto* pochodna = new QLineEdit(&okno);
        pochodna->move(0, 40);
        okno.show();
        okno.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&okno));
        qsizetype pytanie = 0;
        for (const QString& k : std::as_const(kroki)) {
            if (k == QLatin1String("clear") || k == QLatin1String("empty") || k == QLatin1String("mask")) {
                if (k == QLatin1String("clear")) zrodlo->clear();
                else if (k == QLatin1String("empty")) zrodlo->setText(QString());
                else zrodlo->setInputMask(QStringLiteral("99.99.9999;_"));
                continue;
            }
            if (k.startsWith(QLatin1String("program:"))) {
                zrodlo->setText(k.mid(8));
            } else if (k.startsWith(QLatin1String("typed:"))) {
                zrodlo->setFocus(Qt::TabFocusReason);
                zrodlo->selectAll();
                // (a masked box types its dots itself)
                QTest::keyClicks(zrodlo, zrodlo->inputMask().isEmpty() ? k.mid(6) : QString(k.mid(6)).remove(u'.'));
            }
            QCOMPARE(zrodlo->text(), k.startsWith(QLatin1String("typed:")) ? k.mid(6) : zrodlo->text());
            if (pytanie >= zmienione.size()) QFAIL(qPrintable(k));
            QVERIFY2(ZrodlaZmienione(pochodna, {zrodlo}) == zmienione[pytanie++], qPrintable(k));
        }
        QCOMPARE(pytanie, zmienione.size());
    }

    // A value formed from several sources (a total from its parts): formed again when any of
    // them changed; two derived boxes of one source each keep their own account.
    void severalSourcesAndTwoDerivedBoxes() {
        QWidget okno;
        auto* a = new QLineEdit(&okno);
        auto* b = new QLineEdit(&okno);
        auto* razem = new QLineEdit(&okno);
        auto* inna = new QLineEdit(&okno);
        okno.show();
        a->setText(QStringLiteral("1"));
        b->setText(QStringLiteral("2"));
        QVERIFY(!ZrodlaZmienione(razem, {a, b}));
        QTest::keyClicks(b, QStringLiteral("5"));
        QVERIFY(ZrodlaZmienione(razem, {a, b}));
        QVERIFY(!ZrodlaZmienione(razem, {a, b}));
        QVERIFY(ZrodlaZmienione(inna, {b}));
        QVERIFY(!ZrodlaZmienione(inna, {b}));
    }
};

TAVREL_TEST(WartoscPochodnaTest)
#include "test_wartosc_pochodna.moc"
