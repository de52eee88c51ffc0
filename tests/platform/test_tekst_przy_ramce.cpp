// The walks' rules for a frame as it opens, tried on small windows laid out as the program's
// are: a check box's or a label's text reaching the border of the frame about it is a fault
// (TekstyPrzyRamce), one kept off it by the frame's margins none, nor one in a frame drawing no
// border; a scroll area scrolled as the window opens is a fault (PrzewinieteNaStarcie), but
// not one scrolled to show the box the window gives the focus to, nor to the button the
// clerk opened the state by.
#include "support/tekst_przy_ramce.h"
#include "support/testmain.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>

using namespace tavrel;

class TekstPrzyRamceTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void aTextAgainstItsFramesBorderIsAFault_data() {
        QTest::addColumn<QString>("ramka");
        QTest::addColumn<bool>("etykieta");
        QTest::addColumn<int>("margines");
        QTest::addColumn<int>("brak");
        QTest::addColumn<bool>("wada");
        QTest::newRow("check box cut at a group box's border") << "group" << false << 0 << 20 << true;
        QTest::newRow("check box within a group box's margins") << "group" << false << 9 << 0 << false;
        QTest::newRow("right-aligned label at a boxed frame's border") << "box" << true << 0 << 0 << true;
        QTest::newRow("right-aligned label within a boxed frame's margins") << "box" << true << 9 << 0 << false;
        QTest::newRow("check box cut in a frame without a border") << "none" << false << 0 << 20 << false;
        QTest::newRow("check box cut in a flat group box") << "flat" << false << 0 << 20 << false;
    }
    void aTextAgainstItsFramesBorderIsAFault() {
        QFETCH(QString, ramka);
        QFETCH(bool, etykieta);
        QFETCH(int, margines);
        QFETCH(int, brak);
        QFETCH(bool, wada);
        QWidget okno;
        okno.setObjectName(QStringLiteral("Okno"));
        auto* uklad = new QVBoxLayout(&okno);
        QFrame* f = nullptr;
        QWidget* r = nullptr;
        if (ramka == QLatin1String("group") || ramka == QLatin1String("flat")) {
            auto* g = new QGroupBox(QStringLiteral("NOWA PARTIA"), &okno);
            g->setFlat(ramka == QLatin1String("flat"));
            r = g;
        } else {
            f = new QFrame(&okno);
            f->setFrameShape(ramka == QLatin1String("box") ? QFrame::Box : QFrame::NoFrame);
            r = f;
        }
        r->setObjectName(QStringLiteral("FramePartia"));
        auto* w = new QVBoxLayout(r);
        w->setContentsMargins(margines, margines, margines, margines);
        QWidget* tekst = nullptr;
        const QString t = QStringLiteral("Wszystkie próbki w partii mają przypisane wyniki");
        if (etykieta) {
            auto* l = new QLabel(t, r);
            l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            tekst = l;
        } else {
            tekst = new QCheckBox(t, r);
        }
        w->addWidget(tekst);
        uklad->addWidget(r);
        okno.show();
        // the frame as wide as its text with its margins, or `brak` px narrower
        r->setFixedWidth(tekst->sizeHint().width() + 2 * margines + (f ? 2 * f->frameWidth() : 6) - brak);
        QApplication::processEvents();
        const QStringList wady = test::TekstyPrzyRamce(&okno);
        QVERIFY2(wady.isEmpty() != wada, qPrintable(wady.join(QLatin1Char('\n'))));
        if (wada) QVERIFY2(wady.first().contains(QLatin1String("FramePartia")), qPrintable(wady.first()));
    }

    void aPageScrolledAsItOpensIsAFault_data() {
        QTest::addColumn<int>("przewiniecie");
        QTest::addColumn<bool>("fokusNaDole");
        QTest::addColumn<QString>("stan");
        QTest::addColumn<bool>("wada");
        QTest::newRow("at its start") << 0 << false << "Okno" << false;
        QTest::newRow("scrolled a few pixels") << 6 << false << "Okno/ComDodajPr" << true;
        QTest::newRow("scrolled to the box in focus") << -1 << true << "Okno" << false;
        QTest::newRow("scrolled to the button clicked") << 6 << false << "Okno/ComDodajK@1024x768" << false;
    }
    void aPageScrolledAsItOpensIsAFault() {
        QFETCH(int, przewiniecie);
        QFETCH(bool, fokusNaDole);
        QFETCH(QString, stan);
        QFETCH(bool, wada);
        QWidget okno;
        auto* uklad = new QVBoxLayout(&okno);
        auto* s = new QScrollArea(&okno);
        s->setWidgetResizable(true);
        auto* strona = new QWidget;
        auto* w = new QVBoxLayout(strona);
        QList<QLineEdit*> pola;
        for (int i = 0; i < 12; ++i) w->addWidget(pola.emplace_back(new QLineEdit(strona)));
        pola[6]->setObjectName(QStringLiteral("ComDodajK"));
        s->setWidget(strona);
        uklad->addWidget(s);
        okno.resize(300, 150);
        okno.show();
        QApplication::processEvents();
        QLineEdit* fokus = fokusNaDole ? pola.last() : pola.first();
        okno.activateWindow();
        fokus->setFocus();
        if (fokusNaDole) s->ensureWidgetVisible(fokus);
        else s->verticalScrollBar()->setValue(przewiniecie);
        QApplication::processEvents();
        const QStringList wady = test::PrzewinieteNaStarcie(&okno, stan);
        QVERIFY2(wady.isEmpty() != wada, qPrintable(wady.join(QLatin1Char('\n'))));
    }
};
TAVREL_TEST(TekstPrzyRamceTest)

#include "test_tekst_przy_ramce.moc"
