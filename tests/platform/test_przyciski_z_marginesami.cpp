// A push button's caption stands within its edges less the style's margin and frame on each
// side: a button whose size hint leaves less is widened by the window's proportions (a layout's
// button, and the others of its column with it), one its window places itself into the free
// room at its right; a button that fits, a sign's button and one placed against a neighbour
// keep their widths. The window's guard does it as a window is shown; the walks' check
// (NieczytelneKontrolki) reads the same rule.
#include "platform/desktop/geometria/proporcje.h"
#include "support/na_ekranie.h"
#include "support/testmain.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

using namespace tavrel;

namespace {

// The width the caption takes with the style's margin and frame on both sides.
int szerokoscPrzyciskuZMarginesami(const QPushButton* b) {
    QStyleOptionButton o;
    o.initFrom(b);
    const int bm = b->style()->pixelMetric(QStyle::PM_ButtonMargin, &o, b);
    const int fw = b->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &o, b);
    return b->fontMetrics().horizontalAdvance(QString(b->text()).remove(QLatin1Char('&'))) + 2 * (bm + fw);
}

}  // namespace

class PrzyciskiZMarginesamiTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void aLaidOutButtonKeepsTheStylesMarginsAroundItsCaption_data() {
        QTest::addColumn<QString>("napis");
        QTest::addColumn<bool>("kolumna");
        QTest::addColumn<bool>("szerszy");
        // (the style's least width of a captioned button holds a short caption with room)
        QTest::newRow("a short caption, as wide as it was") << "&Zamknij" << false << false;
        QTest::newRow("a sign alone, as narrow as it was") << "..." << false << false;
        QTest::newRow("a caption its hint holds with no margin, wider") << "&Rachunek L1-L2-L3" << false << true;
        QTest::newRow("the same in a column, the column with it") << "&Stada puste / miejscowość" << true << true;
    }
    void aLaidOutButtonKeepsTheStylesMarginsAroundItsCaption() {
        QFETCH(QString, napis);
        QFETCH(bool, kolumna);
        QFETCH(bool, szerszy);
        QWidget okno;
        okno.setObjectName(QStringLiteral("OknoPrzyciskow"));
        // (a row of two buttons, or a column of two, with the room beside them left empty)
        auto* l = new QHBoxLayout(&okno);
        QBoxLayout* przyciski = kolumna ? static_cast<QBoxLayout*>(new QVBoxLayout) : new QHBoxLayout;
        l->addLayout(przyciski);
        auto* b = new QPushButton(napis);
        b->setObjectName(QStringLiteral("ComTen"));
        przyciski->addWidget(b);
        auto* inny = new QPushButton(QStringLiteral("&Niezbadane"));
        inny->setObjectName(QStringLiteral("ComInny"));
        przyciski->addWidget(inny);
        l->addStretch();
        const int przed = b->sizeHint().width();
        // (the walks' check finds the caption against the edges as the layout places it at its
        // hint; the window's guard gives it its margins as it is shown)
        okno.layout()->activate();
        const QStringList przedWady = tavrel::test::NieczytelneKontrolki(&okno);
        QVERIFY2(przedWady.filter(QStringLiteral("ComTen")).isEmpty() != szerszy, qPrintable(przedWady.join(u'\n')));
        okno.show();
        QVERIFY(QTest::qWaitForWindowExposed(&okno));
        const QStringList wady = tavrel::test::NieczytelneKontrolki(&okno);
        QVERIFY2(wady.isEmpty(), qPrintable(wady.join(u'\n')));
        if (szerszy) {
            QCOMPARE(b->width(), szerokoscPrzyciskuZMarginesami(b));
            if (kolumna) QCOMPARE(inny->width(), b->width());
        } else {
            QCOMPARE(b->width(), b->text() == QLatin1String("...") ? b->width() : przed);
            QCOMPARE(b->minimumWidth(), 0);
        }
    }

    void aButtonPlacedByHandWidensIntoFreeRoomOnly_data() {
        QTest::addColumn<bool>("sasiad");
        QTest::newRow("free room at its right") << false;
        QTest::newRow("a button right beside it") << true;
    }
    void aButtonPlacedByHandWidensIntoFreeRoomOnly() {
        QFETCH(bool, sasiad);
        QWidget okno;
        okno.resize(400, 100);
        auto* b = new QPushButton(QStringLiteral("Pobierz fermy"), &okno);
        b->setGeometry(10, 10, 95, 25);
        auto* obok = new QPushButton(QStringLiteral("&Znajdź"), &okno);
        obok->setGeometry(sasiad ? 110 : 300, 10, 95, 25);
        NapisCaly(b);
        QCOMPARE(b->width(), sasiad ? 95 : std::max(95, szerokoscPrzyciskuZMarginesami(b)));
        QCOMPARE(obok->geometry(), QRect(sasiad ? 110 : 300, 10, 95, 25));
    }
};

TAVREL_TEST(PrzyciskiZMarginesamiTest)

#include "test_przyciski_z_marginesami.moc"
