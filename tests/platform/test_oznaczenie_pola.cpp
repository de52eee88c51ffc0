// The mark of a box that refused something: the reason as its tooltip and a red frame while
// marked, and the box's own tooltip and style back once the mark is off, for every kind of box.
#include "platform/desktop/pola/oznaczenie_pola.h"
#include "support/testmain.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <memory>

using namespace tavrel;

class OznaczeniePolaTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void theMarkComesOffAsTheBoxWas_data() {
        QTest::addColumn<QString>("rodzaj");
        QTest::addColumn<QString>("selektor");
        QTest::newRow("line box") << "line" << "QLineEdit";
        QTest::newRow("multi-line box") << "text" << "QPlainTextEdit";
        QTest::newRow("list") << "list" << "QComboBox";
    }
    void theMarkComesOffAsTheBoxWas() {
        QFETCH(QString, rodzaj);
        QFETCH(QString, selektor);
        std::unique_ptr<QWidget> pole;
        if (rodzaj == u"line") pole = std::make_unique<QLineEdit>();
        else if (rodzaj == u"text") pole = std::make_unique<QPlainTextEdit>();
        else pole = std::make_unique<QComboBox>();
        pole->setToolTip(QStringLiteral("Numer siedziby"));
        pole->setStyleSheet(QStringLiteral("color: blue;"));

        OznaczPole(pole.get(), QStringLiteral("Za długie"));
        QVERIFY(PoleOznaczone(pole.get()));
        QCOMPARE(PowodOznaczenia(pole.get()), QStringLiteral("Za długie"));
        QCOMPARE(pole->toolTip(), QStringLiteral("Za długie"));
        QVERIFY(pole->styleSheet().startsWith(selektor + QStringLiteral(" {")));
        QVERIFY(pole->styleSheet().contains(u"red"));

        // A second refusal changes the reason; the box's own values stay kept.
        OznaczPole(pole.get(), QStringLiteral("Nie ma takiej godziny"));
        QCOMPARE(pole->toolTip(), QStringLiteral("Nie ma takiej godziny"));

        ZdejmijOznaczenie(pole.get());
        QVERIFY(!PoleOznaczone(pole.get()));
        QVERIFY(PowodOznaczenia(pole.get()).isEmpty());
        QCOMPARE(pole->toolTip(), QStringLiteral("Numer siedziby"));
        QCOMPARE(pole->styleSheet(), QStringLiteral("color: blue;"));
        ZdejmijOznaczenie(pole.get());  // unmarked: nothing changes
        QCOMPARE(pole->toolTip(), QStringLiteral("Numer siedziby"));
    }
};

TAVREL_TEST(OznaczeniePolaTest)
#include "test_oznaczenie_pola.moc"
