// A box of a name that a grid places is given the room of the value the program puts in where
// the grid has it (taken from the box beside it, which needs less) or its window may widen for
// it on the screen, gives it back once the program empties it, moves nothing while the clerk
// types (nor while she is in another box, the program filling it from what she types), and where
// neither has the room stays as it was, its value shown from its start and whole as its tooltip.
#include "platform/desktop/geometria/napis_uciety.h"
#include "platform/desktop/pola/miejsce_wartosci.h"
#include "platform/desktop/pola/pola_wartosci.h"
#include "support/testmain.h"

#include <QApplication>
#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace tavrel;

class MiejsceWartosciTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void theProgramsValueTakesTheRoomItsGridHas_data() {
        QTest::addColumn<QString>("jak");
        QTest::addColumn<bool>("miejsce");
        QTest::newRow("put in, the grid with the room") << "put in" << true;
        QTest::newRow("put in, the grid without it, the window of a fixed width") << "put in" << false;
        QTest::newRow("put in, the grid without it, the window widening") << "widened" << false;
        QTest::newRow("put in, then emptied") << "emptied" << true;
        QTest::newRow("typed by the clerk") << "typed" << true;
        QTest::newRow("put in while the clerk is in another box") << "beside" << true;
        QTest::newRow("put in while hidden, then shown") << "hidden" << true;
    }
    void theProgramsValueTakesTheRoomItsGridHas() {
        QFETCH(QString, jak);
        QFETCH(bool, miejsce);
        const QString dlugi = QStringLiteral("Grodzisk Mazowiecki Zachodni02");
        QWidget okno;
        auto* siatka = new QGridLayout(&okno);
        auto* miejscowosc = new QLineEdit(&okno);
        auto* ulica = new QLineEdit(&okno);
        auto* pobierz = new QPushButton(QStringLiteral("Pobierz"), &okno);
        siatka->addWidget(miejscowosc, 0, 0);
        siatka->addWidget(ulica, 0, 1);
        siatka->addWidget(pobierz, 1, 0);
        const int trzeba = SzerokoscTekstuPola(miejscowosc, dlugi);
        // room for the value beside a box of a few letters, or less than the value alone
        const QMargins m = siatka->contentsMargins();
        const int szer = (miejsce ? 2 * trzeba - 30 : trzeba - 20) + m.left() + m.right() + siatka->horizontalSpacing();
        const bool poszerzane = jak == QLatin1String("widened");
        if (poszerzane) {
            okno.setMinimumWidth(10);
            okno.resize(szer, 60);
        } else {
            okno.setFixedWidth(szer);
        }
        if (jak == QLatin1String("hidden")) okno.hide();
        okno.show();
        QApplication::setActiveWindow(&okno);
        // (the clerk's click on a button puts the value in)
        pobierz->setFocus();
        QVERIFY(QTest::qWaitForWindowExposed(&okno));
        PolaWedlugWartosci(&okno);
        QApplication::processEvents();
        const int bylo = miejscowosc->width();
        // (the grid sharing its row alike cuts the value as it stands)
        QVERIFY(bylo < trzeba);
        const QRect ulicaByla = ulica->geometry();
        if (jak == QLatin1String("typed")) {
            miejscowosc->setFocus();
            QTest::keyClicks(miejscowosc, dlugi);
            QApplication::processEvents();
            QCOMPARE(miejscowosc->width(), bylo);
            QCOMPARE(ulica->geometry(), ulicaByla);
            return;
        }
        if (jak == QLatin1String("beside")) {
            ulica->setFocus();
            QTest::keyClicks(ulica, QStringLiteral("ul. "));
            miejscowosc->setText(dlugi);
            QApplication::processEvents();
            QCOMPARE(miejscowosc->width(), bylo);
            QCOMPARE(ulica->geometry(), ulicaByla);
            return;
        }
        if (jak == QLatin1String("hidden")) {
            okno.hide();
            miejscowosc->setText(dlugi);
            okno.show();
            QVERIFY(QTest::qWaitForWindowExposed(&okno));
        } else {
            miejscowosc->setText(dlugi);
        }
        QTest::qWait(20);
        if (poszerzane) {
            QVERIFY2(miejscowosc->width() >= trzeba, qPrintable(QStringLiteral("%1 px of %2").arg(miejscowosc->width()).arg(trzeba)));
            QVERIFY(okno.width() > szer);
            return;
        }
        if (!miejsce) {
            QCOMPARE(miejscowosc->width(), bylo);
            QCOMPARE(miejscowosc->cursorPosition(), 0);
            QCOMPARE(PodpowiedzPola(miejscowosc), dlugi);
            return;
        }
        QVERIFY2(miejscowosc->width() >= trzeba, qPrintable(QStringLiteral("%1 px of %2").arg(miejscowosc->width()).arg(trzeba)));
        QVERIFY(ulica->width() < ulicaByla.width());
        QCOMPARE(PodpowiedzPola(miejscowosc), QString());
        if (jak == QLatin1String("emptied")) {
            miejscowosc->clear();
            QTest::qWait(20);
            QCOMPARE(miejscowosc->width(), bylo);
            QCOMPARE(ulica->geometry(), ulicaByla);
        }
    }
};
TAVREL_TEST(MiejsceWartosciTest)

#include "test_miejsce_wartosci.moc"
