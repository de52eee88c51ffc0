// The entry boxes of every window meet the wheel and the click as the clerk expects: a list,
// a number box or a date box changes by the wheel only while it has the focus, the wheel
// scrolling the panel beneath otherwise; a number the program proposed is selected when its
// box takes the focus by a click or by Tab, so that typing replaces it, while a box the clerk
// typed in, a text, or a click inside the box being edited keep the cursor where it falls.
#include "platform/podpis_pola.h"
#include "platform/wpisywanie.h"
#include "support/kontrolki.h"
#include "support/testmain.h"

#include <QAbstractItemView>
#include <QClipboard>
#include <QComboBox>
#include <QCompleter>
#include <QDateEdit>
#include <QDialog>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QPushButton>
#include <QTextEdit>
#include <QToolButton>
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

// A dialog of one field of each kind between two line boxes, its default button out of the
// way: the keyboard of each kind tried on it.
struct Rodzaje {
    Rodzaje() {
        auto* l = new QVBoxLayout(&okno);
        przed = new QLineEdit(&okno);
        uwagi = new QPlainTextEdit(&okno);
        opis = new QTextEdit(&okno);
        lista = new QComboBox(&okno);
        lista->addItems({QStringLiteral("Bydło"), QStringLiteral("Owce"), QStringLiteral("Kozy")});
        wpisywana = new QComboBox(&okno);
        wpisywana->setEditable(true);
        wpisywana->addItems({QStringLiteral("Bydło"), QStringLiteral("Owce"), QStringLiteral("Kozy")});
        podpowiadana = new QLineEdit(&okno);
        podpowiadana->setCompleter(new QCompleter(QStringList{QStringLiteral("Kowalski"), QStringLiteral("Kowalczyk")}, podpowiadana));
        przycisk = new QPushButton(QStringLiteral("Licz"), &okno);
        narzedzie = new QToolButton(&okno);
        narzedzie->setText(QStringLiteral("..."));
        narzedzie->setFocusPolicy(Qt::StrongFocus);
        siatka = new QTableWidget(2, 2, &okno);
        po = new QLineEdit(&okno);
        domyslny = new QPushButton(QStringLiteral("OK"), &okno);
        domyslny->setDefault(true);
        kolejno = {przed, uwagi, opis, lista, wpisywana, podpowiadana, przycisk, narzedzie, siatka, po, domyslny};
        for (QWidget* w : std::as_const(kolejno)) l->addWidget(w);
        for (QAbstractButton* b : std::initializer_list<QAbstractButton*>{przycisk, narzedzie, domyslny})
            QObject::connect(b, &QAbstractButton::clicked, [this, b] { wcisniete << b; });
        okno.show();
        okno.activateWindow();
    }
    QWidget* pole(const QString& n) const {
        const QHash<QString, QWidget*> pola{{"uwagi", uwagi}, {"opis", opis}, {"lista", lista}, {"wpisywana", wpisywana},
                                            {"podpowiadana", podpowiadana}, {"przycisk", przycisk}, {"narzedzie", narzedzie}};
        return pola.value(n);
    }
    // the field Tab reaches from `w`, or Shift+Tab
    QWidget* obok(QWidget* w, int o) const { return kolejno.value(kolejno.indexOf(w) + o); }
    QDialog okno;
    QList<QWidget*> kolejno;
    QLineEdit *przed, *podpowiadana, *po;
    QPlainTextEdit* uwagi;
    QTextEdit* opis;
    QComboBox *lista, *wpisywana;
    QPushButton *przycisk, *domyslny;
    QToolButton* narzedzie;
    QTableWidget* siatka;
    QList<QAbstractButton*> wcisniete;
};

// The field with the focus (a list's, not its text's).
QWidget* fokus() {
    QWidget* f = QApplication::focusWidget();
    return f && qobject_cast<QComboBox*>(f->parentWidget()) ? f->parentWidget() : f;
}

QString tekst(QWidget* w) {
    if (auto* p = qobject_cast<QPlainTextEdit*>(w)) return p->toPlainText();
    if (auto* t = qobject_cast<QTextEdit*>(w)) return t->toPlainText();
    if (auto* c = qobject_cast<QComboBox*>(w)) return c->currentText();
    if (auto* e = qobject_cast<QLineEdit*>(w)) return e->text();
    return {};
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

    // Tab and Shift+Tab pass every kind of field on and back and change nothing; Enter in a
    // field moves on without pressing a button, Enter on a button presses it alone.
    void everyKindOfFieldPassesTabShiftTabAndEnter_data() {
        QTest::addColumn<QString>("pole");
        for (const char* n : {"uwagi", "opis", "lista", "wpisywana", "podpowiadana", "przycisk", "narzedzie"}) QTest::newRow(n) << n;
    }
    void everyKindOfFieldPassesTabShiftTabAndEnter() {
        QFETCH(QString, pole);
        Rodzaje r;
        QVERIFY(QTest::qWaitForWindowActive(&r.okno));
        QWidget* w = r.pole(pole);
        QWidget* poprzednie = r.obok(w, -1);
        QWidget* nastepne = r.obok(w, 1);
        const QString przed = tekst(w);
        w->setFocus(Qt::TabFocusReason);
        QTest::keyClick(w, Qt::Key_Tab);
        QCOMPARE(fokus(), nastepne);
        w->setFocus(Qt::TabFocusReason);
        QTest::keyClick(w, Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(fokus(), poprzednie);
        QCOMPARE(tekst(w), przed);
        w->setFocus(Qt::TabFocusReason);
        QTest::keyClick(w, Qt::Key_Return);
        QVERIFY(r.okno.isVisible());
        if (qobject_cast<QAbstractButton*>(w)) {
            QCOMPARE(r.wcisniete, QList<QAbstractButton*>{static_cast<QAbstractButton*>(w)});
            QCOMPARE(fokus(), w);
        } else {
            QCOMPARE(r.wcisniete, QList<QAbstractButton*>());
            QCOMPARE(fokus(), nastepne);
            QCOMPARE(tekst(w), przed);
        }
    }

    // A list of rows passes Tab and Shift+Tab on from any of its cells, as every field does:
    // its cells are moved between by the arrows.
    void aGridPassesTabAndShiftTab() {
        Rodzaje r;
        QVERIFY(QTest::qWaitForWindowActive(&r.okno));
        for (const auto& [klawisz, cel] : {std::pair<Qt::Key, QWidget*>{Qt::Key_Tab, r.po}, std::pair<Qt::Key, QWidget*>{Qt::Key_Backtab, r.narzedzie}}) {
            r.siatka->setFocus(Qt::TabFocusReason);
            r.siatka->setCurrentCell(0, 0);
            QTest::keyClick(r.siatka, klawisz, klawisz == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
            QCOMPARE(fokus(), cel);
        }
    }

    // No tab and no line break enter a multi-line box by typing, Enter or a paste (a pasted
    // tab becomes a blank).
    void aMultiLineBoxTakesNoTab_data() {
        QTest::addColumn<QString>("pole");
        QTest::newRow("plain") << "uwagi";
        QTest::newRow("rich") << "opis";
    }
    void aMultiLineBoxTakesNoTab() {
        QFETCH(QString, pole);
        Rodzaje r;
        QVERIFY(QTest::qWaitForWindowActive(&r.okno));
        QWidget* w = r.pole(pole);
        for (const char* kawalek : {"h5", "h6", "h7"}) {
            w->setFocus(Qt::TabFocusReason);
            QTest::keyClicks(w, QString::fromLatin1(kawalek));
            QTest::keyClick(w, Qt::Key_Return);
            QVERIFY(QApplication::focusWidget() != w);
        }
        QCOMPARE(tekst(w), QStringLiteral("h5h6h7"));
        w->setFocus(Qt::TabFocusReason);
        QTest::keyClick(w, Qt::Key_Tab, Qt::ControlModifier);  // Ctrl+Tab types no tab either
        QApplication::clipboard()->setText(QStringLiteral(" a\tb\t"));
        QTest::keySequence(w, QKeySequence::Paste);
        QCOMPARE(tekst(w), QStringLiteral("h5h6h7 a b "));
    }

    // An open drop-down or completer takes Enter as the choice of its item and closes; the
    // next Enter moves on.
    void anOpenListChoosesByEnterThenMovesOn_data() {
        QTest::addColumn<QString>("pole");
        QTest::newRow("list") << "lista";
        QTest::newRow("typed list") << "wpisywana";
        QTest::newRow("completer") << "podpowiadana";
    }
    void anOpenListChoosesByEnterThenMovesOn() {
        QFETCH(QString, pole);
        Rodzaje r;
        QVERIFY(QTest::qWaitForWindowActive(&r.okno));
        QWidget* w = r.pole(pole);
        w->setFocus(Qt::TabFocusReason);
        QAbstractItemView* widok = nullptr;
        if (auto* c = qobject_cast<QComboBox*>(w)) {
            c->showPopup();
            widok = c->view();
            QTRY_VERIFY(widok->isVisible());
            widok->setCurrentIndex(widok->model()->index(1, 0));
            QTest::keyClick(widok, Qt::Key_Return);
            QCOMPARE(c->currentText(), QStringLiteral("Owce"));
        } else {
            auto* e = static_cast<QLineEdit*>(w);
            QTest::keyClicks(e, "Kowalc");
            widok = e->completer()->popup();
            QTRY_VERIFY(widok->isVisible());
            QTest::keyClick(widok, Qt::Key_Down);
            QTest::keyClick(widok, Qt::Key_Return);
            QCOMPARE(e->text(), QStringLiteral("Kowalczyk"));
        }
        QTRY_VERIFY(!widok->isVisible());
        QCOMPARE(fokus(), w);
        QTest::keyClick(w, Qt::Key_Return);
        QCOMPARE(fokus(), r.obok(w, 1));
        QVERIFY(r.wcisniete.isEmpty());
    }

    // A tall remarks box reached by Tab or Enter in a low scrolled frame is shown whole, its
    // caption beside it too (the scroll area alone shows an edge of it).
    void aFieldReachedByTheKeyboardIsShownWholeWithItsCaption_data() {
        QTest::addColumn<int>("klawisz");
        QTest::newRow("Tab") << int(Qt::Key_Tab);
        QTest::newRow("Enter") << int(Qt::Key_Return);
    }
    void aFieldReachedByTheKeyboardIsShownWholeWithItsCaption() {
        QFETCH(int, klawisz);
        QWidget okno;
        auto* przewijanie = new QScrollArea(&okno);
        auto* strona = new QWidget;
        auto* siatka = new QGridLayout(strona);
        auto* pierwsze = new QLineEdit(strona);
        siatka->addWidget(pierwsze, 0, 1);
        siatka->addItem(new QSpacerItem(10, 400), 1, 1);
        auto* podpis = new QLabel(QStringLiteral("Uwagi"), strona);
        auto* uwagi = new QPlainTextEdit(strona);
        uwagi->setFixedHeight(120);
        siatka->addWidget(podpis, 2, 0, Qt::AlignTop);
        siatka->addWidget(uwagi, 2, 1);
        siatka->addItem(new QSpacerItem(10, 400), 3, 1);
        przewijanie->setWidget(strona);
        przewijanie->setWidgetResizable(true);
        (new QVBoxLayout(&okno))->addWidget(przewijanie);
        okno.resize(300, 220);
        okno.show();
        okno.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&okno));
        pierwsze->setFocus(Qt::TabFocusReason);
        QTest::keyClick(pierwsze, Qt::Key(klawisz));
        QCOMPARE(QApplication::focusWidget(), uwagi);
        QCOMPARE(EtykietaPola(uwagi), podpis);
        QTest::qWait(20);
        const QRect widok = przewijanie->viewport()->rect();
        for (QWidget* w : std::initializer_list<QWidget*>{podpis, uwagi})
            QVERIFY2(widok.contains(QRect(w->mapTo(przewijanie->viewport(), QPoint(0, 0)), w->size())), qPrintable(w->metaObject()->className()));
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
