// A window's content moved onto a scrolling page keeps the tab order the window gave it.
#include "platform/ekran.h"
#include "support/testmain.h"

#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

using namespace tavrel;

class PrzewijanieTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void theTabOrderSurvivesTheMove() {
        QWidget okno;
        auto* uklad = new QVBoxLayout(&okno);
        QList<QLineEdit*> pola;
        for (const char* n : {"a", "b", "c"}) {
            pola << new QLineEdit(&okno);
            pola.last()->setObjectName(QString::fromLatin1(n));
            uklad->addWidget(pola.last());
        }
        // b before a: not the order they were made
        QWidget::setTabOrder(pola[1], pola[0]);
        QCOMPARE(pola[1]->nextInFocusChain(), pola[0]);
        PrzewijajZawartosc(&okno);
        QVERIFY(pola[0]->parentWidget() != &okno);
        QCOMPARE(pola[1]->nextInFocusChain(), pola[0]);
        QCOMPARE(pola[0]->nextInFocusChain(), pola[2]);
    }
};

TAVREL_TEST(PrzewijanieTest)
#include "test_przewijanie.moc"
