// The entry boxes of every window meet the wheel and the click as the clerk expects: a list,
// a number box or a date box changes by the wheel only while it has the focus, the wheel
// scrolling the panel beneath otherwise; a number the program proposed is selected when its
// box takes the focus by a click or by Tab, so that typing replaces it, while a box the clerk
// typed in, a text, or a click inside the box being edited keep the cursor where it falls.
#include "platform/wpisywanie.h"
#include "support/kontrolki.h"
#include "support/testmain.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QTest>
#include <QVBoxLayout>

using namespace tavrel;
using namespace tavrel::test;

namespace {

// A low window over a tall panel of boxes, active, the focus on its first box.
struct Panel {
    Panel() {
        auto* strona = new QWidget;
        auto* uklad = new QVBoxLayout(strona);
        pierwsze = new QLineEdit(strona);
        uklad->addWidget(pierwsze);
        lista = new QComboBox(strona);
        lista->addItems({QString(), QStringLiteral("krew"), QStringLiteral("kość")});
        liczba = new QSpinBox(strona);
        liczba->setValue(5);
        data = new QDateEdit(QDate(2024, 3, 15), strona);
        proponowana = new QLineEdit(QStringLiteral("29"), strona);
        tekst = new QLineEdit(QStringLiteral("Kowalski"), strona);
        dzien = new QLineEdit(QStringLiteral("15.03.2024"), strona);
        for (QWidget* w : std::initializer_list<QWidget*>{lista, liczba, data, proponowana, tekst, dzien}) uklad->addWidget(w);
        uklad->addSpacing(2000);
        przewijanie = new QScrollArea(&okno);
        przewijanie->setWidget(strona);
        przewijanie->setWidgetResizable(true);
        (new QVBoxLayout(&okno))->addWidget(przewijanie);
        okno.resize(300, 200);
        okno.show();
        okno.activateWindow();
        pierwsze->setFocus();
    }
    int przewiniete() const { return przewijanie->verticalScrollBar()->value(); }

    QWidget okno;
    QScrollArea* przewijanie;
    QLineEdit* pierwsze;
    QComboBox* lista;
    QSpinBox* liczba;
    QDateEdit* data;
    QLineEdit *proponowana, *tekst, *dzien;
};

// What a box of the panel shows.
QString stan(const Panel& p, const QString& pole) {
    if (pole == QLatin1String("lista")) return p.lista->currentText();
    if (pole == QLatin1String("liczba")) return p.liczba->text();
    return p.data->text();
}
QWidget* pole(const Panel& p, const QString& nazwa) {
    if (nazwa == QLatin1String("lista")) return p.lista;
    if (nazwa == QLatin1String("liczba")) return p.liczba;
    return p.data;
}

}  // namespace

class WpisywanieTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void theWheelChangesOnlyTheBoxWithTheFocus_data() {
        QTest::addColumn<QString>("pole");
        QTest::newRow("list") << "lista";
        QTest::newRow("number box") << "liczba";
        QTest::newRow("date box") << "data";
    }
    void theWheelChangesOnlyTheBoxWithTheFocus() {
        QFETCH(QString, pole);
        Panel p;
        QVERIFY(QTest::qWaitForWindowActive(&p.okno));
        QWidget* w = ::pole(p, pole);
        p.przewijanie->ensureWidgetVisible(w);
        const QString przed = stan(p, pole);
        const int przewiniete = p.przewiniete();
        // without the focus: the box stays, the panel scrolls, the focus stays where it was
        ObrotKolka(w, -2);
        QCOMPARE(stan(p, pole), przed);
        QVERIFY(p.przewiniete() > przewiniete);
        QCOMPARE(QApplication::focusWidget(), p.pierwsze);
        // with the focus: the box changes and the panel stays
        p.przewijanie->ensureWidgetVisible(w);
        w->setFocus(Qt::TabFocusReason);
        const int teraz = p.przewiniete();
        QVERIFY(ObrotKolka(w, -1));
        QVERIFY(stan(p, pole) != przed);
        QCOMPARE(p.przewiniete(), teraz);
    }

    void aProposedNumberIsSelectedWhenTheBoxTakesTheFocus() {
        Panel p;
        QVERIFY(QTest::qWaitForWindowActive(&p.okno));
        // by a click: typing replaces the proposal
        QTest::mouseClick(p.proponowana, Qt::LeftButton, {}, QPoint(p.proponowana->width() - 4, 5));
        QCOMPARE(QApplication::focusWidget(), p.proponowana);
        QCOMPARE(p.proponowana->selectedText(), QStringLiteral("29"));
        QTest::keyClicks(p.proponowana, "1");
        QCOMPARE(p.proponowana->text(), QStringLiteral("1"));
        // a click inside the box being edited places the cursor
        QTest::mouseClick(p.proponowana, Qt::LeftButton, {}, QPoint(2, 5));
        QVERIFY(!p.proponowana->hasSelectedText());
        // the clerk's own number, left and clicked again: not selected
        p.pierwsze->setFocus(Qt::TabFocusReason);
        QTest::mouseClick(p.proponowana, Qt::LeftButton);
        QVERIFY(!p.proponowana->hasSelectedText());
        // a new proposal, reached by Tab: selected as well
        p.proponowana->setText(QStringLiteral("36"));
        p.pierwsze->setFocus(Qt::TabFocusReason);
        p.proponowana->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(p.proponowana, "4");
        QCOMPARE(p.proponowana->text(), QStringLiteral("4"));
        // a number box's value by a click
        p.pierwsze->setFocus(Qt::TabFocusReason);
        p.przewijanie->ensureWidgetVisible(p.liczba);
        QTest::mouseClick(p.liczba->findChild<QLineEdit*>(), Qt::LeftButton);
        QCOMPARE(p.liczba->findChild<QLineEdit*>()->selectedText(), QStringLiteral("5"));
    }

    void aTextOrADateIsNotSelectedByAClick_data() {
        QTest::addColumn<QString>("pole");
        QTest::newRow("text") << "tekst";
        QTest::newRow("date as text") << "dzien";
    }
    void aTextOrADateIsNotSelectedByAClick() {
        QFETCH(QString, pole);
        Panel p;
        QVERIFY(QTest::qWaitForWindowActive(&p.okno));
        QLineEdit* e = pole == QLatin1String("tekst") ? p.tekst : p.dzien;
        p.przewijanie->ensureWidgetVisible(e);
        QTest::mouseClick(e, Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), e);
        QVERIFY(!e->hasSelectedText());
    }

    void whatCountsAsAProposedNumber_data() {
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<bool>("liczba");
        QTest::newRow("count") << "291" << true;
        QTest::newRow("decimal comma") << "2,5" << true;
        QTest::newRow("signed") << "-3" << true;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("date") << "15.03.2024" << false;
        QTest::newRow("herd number") << "PL123" << false;
        QTest::newRow("words") << "Nowa Wieś" << false;
    }
    void whatCountsAsAProposedNumber() {
        QFETCH(QString, tekst);
        QLineEdit e(tekst);
        QTEST(LiczbaProponowana(&e), "liczba");
        e.setReadOnly(true);
        QVERIFY(!LiczbaProponowana(&e));
        e.setReadOnly(false);
        e.setModified(true);  // typed by the clerk
        QVERIFY(!LiczbaProponowana(&e));
    }
};

TAVREL_TEST(WpisywanieTest)
#include "test_wpisywanie.moc"
