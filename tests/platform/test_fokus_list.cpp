// A list of rows holding the focus shows it as plainly as a box does: along its whole outline,
// whether a row of it is marked or it holds none; a box's focus is so shown too (the measure
// the window walks judge every grid by).
#include "support/na_ekranie.h"
#include "support/kontrolki.h"
#include "support/testmain.h"

#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>
#include <QVBoxLayout>

using namespace tavrel;

class FokusListTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void aListShowsItsFocusAlongItsOutline_data() {
        QTest::addColumn<QString>("rodzaj");
        QTest::addColumn<int>("wierszy");
        QTest::newRow("a grid, its row marked") << "grid" << 3;
        QTest::newRow("an empty grid") << "grid" << 0;
        QTest::newRow("a list, its entry marked") << "list" << 3;
        QTest::newRow("a box") << "box" << 0;
    }
    void aListShowsItsFocusAlongItsOutline() {
        QFETCH(QString, rodzaj);
        QFETCH(int, wierszy);
        QDialog okno;
        auto* uklad = new QVBoxLayout(&okno);
        auto* przed = new QLineEdit(&okno);
        uklad->addWidget(przed);
        QWidget* pole = nullptr;
        QStandardItemModel model(wierszy, 3);
        for (int r = 0; r < wierszy; ++r)
            for (int c = 0; c < 3; ++c) model.setItem(r, c, new QStandardItem(QStringLiteral("w%1k%2").arg(r).arg(c)));
        if (rodzaj == QLatin1String("grid")) {
            auto* t = new QTableView(&okno);
            t->setModel(&model);
            t->setSelectionBehavior(QAbstractItemView::SelectRows);
            if (wierszy) t->selectRow(1);
            pole = t;
        } else if (rodzaj == QLatin1String("list")) {
            auto* l = new QListWidget(&okno);
            for (int r = 0; r < wierszy; ++r) l->addItem(QStringLiteral("wpis %1").arg(r));
            l->setCurrentRow(1);
            pole = l;
        } else {
            pole = new QLineEdit(QStringLiteral("wartość"), &okno);
        }
        uklad->addWidget(pole);
        okno.resize(400, 300);
        okno.show();
        QVERIFY(QTest::qWaitForWindowExposed(&okno));
        QVERIFY(test::DajFokus(przed));
        // reached by Tab, as the clerk reaches it
        QTest::keyClick(przed, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), pole);
        QVERIFY(test::FokusObrysem(pole));
    }
};
TAVREL_TEST(FokusListTest)

#include "test_fokus_list.moc"
