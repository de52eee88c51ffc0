// A date box is never squeezed below a whole date: the guard that fits the windows widens
// each date box (named TextData… or masked as a date) of a window as it is shown, so a
// grid short of room keeps the dates whole and gives up the room elsewhere; other boxes
// are left as they are.
#include "platform/desktop/geometria/ekran.h"
#include "support/testmain.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

using namespace tavrel;

class PelneDatyTest : public QObject {
    Q_OBJECT
private Q_SLOTS:

    void aDateBoxKeepsAWholeDate_data() {
        QTest::addColumn<QString>("nazwa");
        QTest::addColumn<QString>("maska");
        QTest::addColumn<bool>("data");
        QTest::newRow("named") << QStringLiteral("TextDataOdstrz") << QString() << true;
        QTest::newRow("masked") << QStringLiteral("MaskEdBox1") << QStringLiteral("99.99.9999;_") << true;
        QTest::newRow("another box") << QStringLiteral("TextNazwisko") << QString() << false;
    }
    void aDateBoxKeepsAWholeDate() {
        QFETCH(QString, nazwa);
        QFETCH(QString, maska);
        QFETCH(bool, data);
        QWidget okno;
        auto* siatka = new QGridLayout(&okno);
        auto* pole = new QLineEdit(&okno);
        pole->setObjectName(nazwa);
        pole->setInputMask(maska);
        siatka->addWidget(new QLabel(QStringLiteral("Data odstrzału"), &okno), 0, 0);
        siatka->addWidget(pole, 0, 1);
        siatka->addWidget(new QLabel(QStringLiteral("Dokładny adres zamieszkania"), &okno), 0, 2);
        siatka->addWidget(new QLineEdit(&okno), 0, 3);
        okno.show();
        // the window as narrow as its layout lets it be
        okno.resize(1, okno.height());
        QApplication::processEvents();
        QCOMPARE(PoleNaDate(pole), data);
        if (data) QVERIFY2(pole->width() >= SzerokoscDaty(pole), qPrintable(QString::number(pole->width())));
        else QVERIFY(pole->width() < SzerokoscDaty(pole));
        // a box narrower at most than a date by its design is made as wide as one
        if (data) {
            pole->setFixedWidth(30);
            PelneDaty(&okno);
            QCOMPARE(pole->width(), SzerokoscDaty(pole));
        }
    }
};

TAVREL_TEST(PelneDatyTest)
#include "test_pelne_daty.moc"
