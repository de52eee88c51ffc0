// The walks' check of a row of a list's record buttons (PrzyciskiRzeduRozdzielone): "Dodaj",
// "Popraw" and "Usuń" of one row standing in two lines are a fault, also where the window
// split the row, the buttons after the split in the row named after it (…Dalej); one row, or
// a second row of another name, is none.
#include "support/rozmiar_okna.h"
#include "support/testmain.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include <utility>

using namespace tavrel;

class PrzyciskiRzeduTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void recordButtonsOfOneRowInTwoLinesAreAFault_data() {
        QTest::addColumn<QString>("drugiRzad");
        QTest::addColumn<bool>("wada");
        QTest::newRow("one row") << QString() << false;
        QTest::newRow("the row split, its rest in its …Dalej row") << QStringLiteral("UkladRekordowDalej") << true;
        QTest::newRow("a row of another name below") << QStringLiteral("UkladInny") << false;
    }
    void recordButtonsOfOneRowInTwoLinesAreAFault() {
        QFETCH(QString, drugiRzad);
        QFETCH(bool, wada);
        QWidget okno;
        auto* kolumna = new QVBoxLayout(&okno);
        auto* rzad = new QHBoxLayout;
        rzad->setObjectName(QStringLiteral("UkladRekordow"));
        kolumna->addLayout(rzad);
        QBoxLayout* dalej = rzad;
        if (!drugiRzad.isEmpty()) {
            dalej = new QHBoxLayout;
            dalej->setObjectName(drugiRzad);
            kolumna->addLayout(dalej);
        }
        for (const auto& [nazwa, napis] : {std::pair{"ComDodajStado", "Dodaj"}, {"ComPoprawStado", "Popraw"}, {"ComUsunStado", "Usuń"}}) {
            auto* b = new QPushButton(QString::fromUtf8(napis));
            b->setObjectName(QString::fromLatin1(nazwa));
            (b->objectName() == QLatin1String("ComUsunStado") ? dalej : rzad)->addWidget(b);
        }
        okno.show();
        QVERIFY(QTest::qWaitForWindowExposed(&okno));
        const QStringList wady = test::PrzyciskiRzeduRozdzielone(&okno);
        if (!wada) {
            QVERIFY2(wady.isEmpty(), qPrintable(wady.join(u'\n')));
            return;
        }
        QCOMPARE(wady.size(), 1);
        QVERIFY2(wady.first().startsWith(QStringLiteral("ComPoprawStado \"Popraw\" and ComUsunStado \"Usuń\", next to each other in one "
                                                        "row, stand in two lines")),
                 qPrintable(wady.first()));
    }
};

TAVREL_TEST(PrzyciskiRzeduTest)

#include "test_przyciski_rzedu.moc"
