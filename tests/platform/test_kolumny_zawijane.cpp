// A page's columns re-flowing with its width: all side by side when they fit, fewer places
// (neighbours one under another, the lowest way) when not, one when nothing else fits, a
// hidden column left out; never wider than the width given while a way fits, nothing
// overlapping, read down each place and on to the next. A box of columns replaced in its
// layout keeps its place there, its columns' order and the Tab order of their fields.
#include "platform/desktop/geometria/kolumny_zawijane.h"
#include "support/testmain.h"

#include <QBoxLayout>
#include <QLineEdit>
#include <QTest>
#include <QWidget>

using namespace tavrel;

namespace {

// Columns of the given least widths and heights, laid by a KolumnyZawijane of spacing 6.
struct Strona {
    QWidget okno;
    KolumnyZawijane* kolumny = new KolumnyZawijane;
    QList<QWidget*> k;
    explicit Strona(const QList<QSize>& rozmiary) {
        kolumny->setContentsMargins(0, 0, 0, 0);
        kolumny->setSpacing(6);
        okno.setLayout(kolumny);
        for (const QSize& s : rozmiary) {
            auto* w = new QWidget(&okno);
            w->setMinimumSize(s);
            w->setMaximumHeight(s.height());
            kolumny->addWidget(w);
            k << w;
        }
    }
};

}  // namespace

class KolumnyZawijaneTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void placesFollowTheWidth_data() {
        QTest::addColumn<int>("szerokosc");
        QTest::addColumn<int>("ukryta");
        QTest::addColumn<QList<int>>("miejsca");
        QTest::addColumn<int>("wysokosc");
        // columns 300×500, 400×300, 200×200
        QTest::newRow("all abreast") << 1000 << -1 << QList<int>{1, 1, 1} << 500;
        QTest::newRow("just abreast") << 912 << -1 << QList<int>{1, 1, 1} << 500;
        QTest::newRow("the last two share, the lower way") << 911 << -1 << QList<int>{1, 2} << 506;
        QTest::newRow("the first two share where the last two do not fit") << 700 << -1 << QList<int>{2, 1} << 806;
        QTest::newRow("one place") << 600 << -1 << QList<int>{3} << 1012;
        QTest::newRow("one place narrower than a column") << 250 << -1 << QList<int>{3} << 1012;
        QTest::newRow("a hidden column left out") << 750 << 1 << QList<int>{1, 1} << 500;
    }
    void placesFollowTheWidth() {
        QFETCH(int, szerokosc);
        QFETCH(int, ukryta);
        QFETCH(QList<int>, miejsca);
        QFETCH(int, wysokosc);
        Strona s({QSize(300, 500), QSize(400, 300), QSize(200, 200)});
        if (ukryta >= 0) s.k[ukryta]->hide();
        QCOMPARE(s.kolumny->miejsca(szerokosc), miejsca);
        QCOMPARE(s.kolumny->heightForWidth(szerokosc), wysokosc);
        s.kolumny->setGeometry(QRect(0, 0, szerokosc, wysokosc));
        QList<QRect> r;
        for (QWidget* w : std::as_const(s.k))
            if (!w->isHidden()) r << w->geometry();
        for (int i = 0; i < r.size(); ++i) {
            // no wider than the width while a way fits (one place may be too narrow)
            if (miejsca.size() > 1 || szerokosc >= 400) QVERIFY2(r[i].right() < szerokosc, qPrintable(QString::number(i)));
            QVERIFY(r[i].bottom() < wysokosc);
            for (int j = 0; j < i; ++j) {
                QVERIFY2(!r[i].intersects(r[j]), qPrintable(QStringLiteral("%1 over %2").arg(i).arg(j)));
                // read after the earlier ones: below one in its place, or in a place to the right
                QVERIFY(r[i].top() > r[j].bottom() || r[i].left() > r[j].right());
            }
        }
    }

    // The least width is the widest column's; the wish all columns abreast.
    void sizes() {
        Strona s({QSize(300, 500), QSize(400, 300), QSize(200, 200)});
        QCOMPARE(s.kolumny->minimumSize().width(), 400);
        QCOMPARE(s.kolumny->sizeHint().width(), 912);
        QVERIFY(s.kolumny->hasHeightForWidth());
    }

    void aBoxOfColumnsReplacedInPlace() {
        QWidget okno;
        auto* strona = new QVBoxLayout(&okno);
        auto* gora = new QLineEdit(&okno);
        strona->addWidget(gora);
        auto* rzad = new QHBoxLayout;
        strona->addLayout(rzad, 3);
        auto* dol = new QLineEdit(&okno);
        strona->addWidget(dol);
        QList<QWidget*> pola{gora};
        for (int i = 0; i < 3; ++i) {
            auto* kolumna = new QVBoxLayout;
            rzad->addLayout(kolumna);
            for (int j = 0; j < 2; ++j) {
                auto* e = new QLineEdit(&okno);
                e->setObjectName(QStringLiteral("e%1%2").arg(i).arg(j));
                e->setMinimumWidth(200);
                kolumna->addWidget(e);
                pola << e;
            }
        }
        pola << dol;
        // Tab through the fields as they were made
        for (int i = 1; i < pola.size(); ++i) QWidget::setTabOrder(pola[i - 1], pola[i]);
        KolumnyZawijane* k = ZawijajKolumny(rzad);
        QVERIFY(k);
        QCOMPARE(strona->indexOf(k), 1);
        QCOMPARE(strona->stretch(1), 3);
        QCOMPARE(k->count(), 3);
        for (int i = 0; i < 3; ++i) {
            QLayout* kolumna = k->itemAt(i)->layout();
            QVERIFY(kolumna);
            QCOMPARE(kolumna->parent(), k);
            QCOMPARE(kolumna->itemAt(0)->widget()->objectName(), QStringLiteral("e%1%2").arg(i).arg(0));
        }
        for (int i = 1; i < pola.size(); ++i) QCOMPARE(pola[i - 1]->nextInFocusChain(), pola[i]);
        okno.resize(300, 400);
        okno.show();
        QApplication::processEvents();
        // too narrow for two abreast: one place, its columns in order down the page
        for (int i = 1; i < pola.size(); ++i) QVERIFY(pola[i]->y() > pola[i - 1]->y());
        QVERIFY(!ZawijajKolumny(nullptr));
    }
};
TAVREL_TEST(KolumnyZawijaneTest)

#include "test_kolumny_zawijane.moc"
