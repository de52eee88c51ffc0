// The mark of a box that refused something: the reason as its tooltip and a red frame while
// marked, drawn within the box (its size, its style and its place in its layout unchanged), and
// the box's own tooltip back once the mark is off, for every kind of box.
#include "platform/desktop/pola/oznaczenie_pola.h"
#include "support/testmain.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QApplication>
#include <QTest>

using namespace tavrel;

class OznaczeniePolaTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void theMarkComesOffAsTheBoxWas_data() {
        QTest::addColumn<QString>("rodzaj");
        QTest::newRow("line box") << "line";
        QTest::newRow("multi-line box") << "text";
        QTest::newRow("list") << "list";
        QTest::newRow("typed list") << "typed list";
    }
    void theMarkComesOffAsTheBoxWas() {
        QFETCH(QString, rodzaj);
        // (the box in a row of a window, a caption and another box beside it)
        QWidget okno;
        auto* uklad = new QHBoxLayout(&okno);
        auto* podpis = new QLabel(QStringLiteral("Nr siedziby"), &okno);
        QWidget* pole = nullptr;
        if (rodzaj == u"line") pole = new QLineEdit(&okno);
        else if (rodzaj == u"text") pole = new QPlainTextEdit(&okno);
        else {
            auto* c = new QComboBox(&okno);
            c->setEditable(rodzaj == u"typed list");
            c->addItems({QStringLiteral("krew"), QStringLiteral("surowica")});
            pole = c;
        }
        auto* obok = new QLineEdit(&okno);
        uklad->addWidget(podpis);
        uklad->addWidget(pole);
        uklad->addWidget(obok);
        pole->setToolTip(QStringLiteral("Numer siedziby"));
        pole->setStyleSheet(QStringLiteral("color: blue;"));
        okno.show();
        QVERIFY(QTest::qWaitForWindowExposed(&okno));
        const QRect byl = pole->geometry(), bylObok = obok->geometry(), bylPodpis = podpis->geometry();
        const QSize wskazowka = pole->sizeHint();

        OznaczPole(pole, QStringLiteral("Za długie"));
        QApplication::processEvents();
        QVERIFY(PoleOznaczone(pole));
        QVERIFY(ObrysOznaczenia(pole));
        QCOMPARE(PowodOznaczenia(pole), QStringLiteral("Za długie"));
        QCOMPARE(pole->toolTip(), QStringLiteral("Za długie"));
        QCOMPARE(pole->styleSheet(), QStringLiteral("color: blue;"));
        // the frame is red along the box's edge, drawn within it: nothing moves
        const QImage obraz = okno.grab().toImage();
        for (const QPoint p : {byl.topLeft() + QPoint(byl.width() / 2, 0), byl.topLeft() + QPoint(0, byl.height() / 2),
                               byl.bottomRight() - QPoint(byl.width() / 2, 0), byl.bottomRight() - QPoint(0, byl.height() / 2)})
            QCOMPARE(obraz.pixelColor(p * obraz.devicePixelRatio()), QColor(Qt::red));
        QCOMPARE(pole->sizeHint(), wskazowka);
        QCOMPARE(pole->geometry(), byl);
        QCOMPARE(obok->geometry(), bylObok);
        QCOMPARE(podpis->geometry(), bylPodpis);
        // (the frame lets the clerk's click through to the box)
        QCOMPARE(okno.childAt(byl.center()) == pole || pole->isAncestorOf(okno.childAt(byl.center())), true);
        QVERIFY(!okno.childAt(byl.center())->objectName().startsWith(QLatin1String("qt_tavrel")));

        // A second refusal changes the reason; the box's own values stay kept.
        OznaczPole(pole, QStringLiteral("Nie ma takiej godziny"));
        QCOMPARE(pole->toolTip(), QStringLiteral("Nie ma takiej godziny"));
        // and the frame follows the box's size
        okno.resize(okno.width() + 80, okno.height() + 20);
        QApplication::processEvents();
        QVERIFY(ObrysOznaczenia(pole));

        ZdejmijOznaczenie(pole);
        QApplication::processEvents();
        QVERIFY(!PoleOznaczone(pole));
        QVERIFY(!ObrysOznaczenia(pole));
        QVERIFY(PowodOznaczenia(pole).isEmpty());
        QCOMPARE(pole->toolTip(), QStringLiteral("Numer siedziby"));
        QCOMPARE(pole->styleSheet(), QStringLiteral("color: blue;"));
        ZdejmijOznaczenie(pole);  // unmarked: nothing changes
        QCOMPARE(pole->toolTip(), QStringLiteral("Numer siedziby"));
    }
};

TAVREL_TEST(OznaczeniePolaTest)
#include "test_oznaczenie_pola.moc"
