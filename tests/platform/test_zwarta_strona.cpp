// A content a few pixels higher than its room closes up: rows laid out by layouts (a panel's
// within them too) drawn closer together by what is lacking, never below 2 px apart, given
// back as laid out; rows that cannot gain so much left as they are. A panel placing its
// controls itself moves them up over the empty bands its hidden controls leave.
#include "platform/desktop/geometria/zwarta_strona.h"
#include "support/testmain.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

using namespace tavrel;

namespace {

// A column of ten boxes and a row of two, the last four in a panel of their own; the row
// takes its spacing from the column.
struct Kolumna {
    QWidget w;
    QVBoxLayout* uklad;
    QHBoxLayout* rzad;
    QGridLayout* panelu;
    Kolumna() {
        uklad = new QVBoxLayout(&w);
        uklad->setSpacing(8);
        for (int i = 0; i < 6; ++i) uklad->addWidget(new QLineEdit(&w));
        rzad = new QHBoxLayout;
        uklad->addLayout(rzad);
        for (int i = 0; i < 2; ++i) rzad->addWidget(new QLineEdit(&w));
        auto* panel = new QGroupBox(QStringLiteral("Panel"), &w);
        panelu = new QGridLayout(panel);
        panelu->setVerticalSpacing(8);
        for (int i = 0; i < 4; ++i) panelu->addWidget(new QLineEdit(panel), i, 0);
        uklad->addWidget(panel);
    }
    int wysokosc() {
        w.layout()->activate();
        return w.sizeHint().height();
    }
};

}  // namespace

class ZwartaStronaTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void theRowsDrawCloserByWhatIsLacking_data() {
        QTest::addColumn<int>("brak");
        QTest::newRow("a pixel") << 1;
        QTest::newRow("a few pixels") << 15;
        // (more than the panel's rows alone give)
        QTest::newRow("less than a line") << 29;
    }
    void theRowsDrawCloserByWhatIsLacking() {
        QFETCH(int, brak);
        Kolumna k;
        const int byla = k.wysokosc();
        const int zyskane = BlizszeRzedy(&k.w, brak);
        QVERIFY2(zyskane >= brak, qPrintable(QString::number(zyskane)));
        QVERIFY(k.wysokosc() <= byla - brak);
        // still apart, the boxes of the row as far apart side by side
        QVERIFY(k.uklad->spacing() >= 2 && k.panelu->verticalSpacing() >= 2);
        QCOMPARE(k.rzad->spacing(), 8);
        // again for another lack: from the rows as laid out, not from the closer ones
        BlizszeRzedy(&k.w, 1);
        QVERIFY(k.uklad->spacing() >= 7);
        RzedyJakUlozone(&k.w);
        QCOMPARE(k.wysokosc(), byla);
        QCOMPARE(k.uklad->spacing(), 8);
        QCOMPARE(k.panelu->verticalSpacing(), 8);
    }

    void rowsThatCannotGainSoMuchStayAsLaidOut() {
        Kolumna k;
        const int byla = k.wysokosc();
        QCOMPARE(BlizszeRzedy(&k.w, 400), 0);
        QCOMPARE(k.wysokosc(), byla);
        QCOMPARE(k.uklad->spacing(), 8);
    }

    // Captions at 10, 40 and 160 (two hidden rows between): the band of 96 px under the
    // second is closed to 12 px, the rows below it moved up by the rest, the band
    // above the first kept; a panel without such a band is left alone.
    void aPlacedPanelClosesItsEmptyBands() {
        QWidget panel;
        panel.resize(300, 220);
        QList<QLabel*> l;
        for (int y : {10, 40, 70, 100, 160}) {
            l << new QLabel(QStringLiteral("Wiersz"), &panel);
            l.last()->setGeometry(20, y, 100, 24);
        }
        l[2]->hide();
        l[3]->hide();
        QCOMPARE(ZamknijPustePasy(&panel, 12), 160 - 64 - 12);
        QCOMPARE(panel.height(), 220 - 84);
        QCOMPARE(l[0]->y(), 10);
        QCOMPARE(l[1]->y(), 40);
        QCOMPARE(l[4]->y(), 64 + 12);
        // (hidden, they stay within the panel)
        for (QLabel* u : {l[2], l[3]}) QVERIFY(panel.rect().contains(u->geometry()));
        QCOMPARE(ZamknijPustePasy(&panel, 12), 0);
        QCOMPARE(panel.height(), 220 - 84);
    }
};
TAVREL_TEST(ZwartaStronaTest)

#include "test_zwarta_strona.moc"
