// The entry boxes of every window meet the wheel and the click as the clerk expects: a list,
// a number box or a date box changes by the wheel only while it has the focus, the wheel
// scrolling the panel beneath otherwise; a click puts the cursor where it points, whatever
// the box holds, a number the program proposed too, while Tab selects the proposal so that
// typing replaces it; a typed list keeps what was typed unless the clerk takes an entry the
// list offers, and opens marking the entry it shows.
#include "platform/desktop/pola/podpis_pola.h"
#include "platform/desktop/klawisze/enter_jak_tab.h"
#include "platform/desktop/klawisze/nastepne_pole.h"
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

// A batch frame's material: a typed list proposing a text that is none of its entries, a
// box after it, and a save by its key that records what the list holds then.
struct Material {
    Material() {
        auto* l = new QVBoxLayout(&okno);
        przed = new QLineEdit(QStringLiteral("Zgierz"), &okno);
        lista = new QComboBox(&okno);
        lista->setEditable(true);
        lista->addItems({QStringLiteral("krew pełna"), QStringLiteral("surowica krwi bydła"), QStringLiteral("węzły chłonne")});
        lista->setEditText(QStringLiteral("krew"));
        po = new QLineEdit(QStringLiteral("Lipno"), &okno);
        zapisz = new QPushButton(QStringLiteral("&Zapisz"), &okno);
        zapisz->setAutoDefault(false);
        QObject::connect(zapisz, &QPushButton::clicked, [this] { zapisane << lista->currentText(); });
        for (QWidget* w : std::initializer_list<QWidget*>{przed, lista, po, zapisz}) l->addWidget(w);
        okno.show();
        okno.activateWindow();
    }
    QAbstractItemView* dopelnienia() const { return lista->lineEdit()->completer()->popup(); }
    QDialog okno;
    QComboBox* lista;
    QLineEdit *przed, *po;
    QPushButton* zapisz;
    QStringList zapisane;
};

// A sample frame's sex: a typed list whose pick moves the focus on (the window's rule), the
// boxes after it, and a save by its key that records what the list holds then.
struct Plec {
    Plec() {
        auto* l = new QVBoxLayout(&okno);
        przed = new QLineEdit(&okno);
        lista = new QComboBox(&okno);
        lista->setEditable(true);
        lista->addItems({QStringLiteral("samiec"), QStringLiteral("samica")});
        lista->setCurrentIndex(-1);
        wiek = new QLineEdit(&okno);
        szerokosc = new QLineEdit(&okno);
        dlugosc = new QLineEdit(&okno);
        zapisz = new QPushButton(QStringLiteral("&Zapisz"), &okno);
        zapisz->setAutoDefault(false);
        QObject::connect(zapisz, &QPushButton::clicked, [this] { zapisane << lista->currentText(); });
        QObject::connect(lista, &QComboBox::activated, [this] {
            ++wybory;
            NastepnePole();
        });
        QObject::connect(lista, &QComboBox::currentIndexChanged, [this] { ++zmiany; });
        for (QWidget* w : std::initializer_list<QWidget*>{przed, lista, wiek, szerokosc, dlugosc, zapisz}) l->addWidget(w);
        okno.show();
        okno.activateWindow();
    }
    QDialog okno;
    QComboBox* lista;
    QLineEdit *przed, *wiek, *szerokosc, *dlugosc;
    QPushButton* zapisz;
    QStringList zapisane;
    int wybory = 0;
    int zmiany = 0;
};

// A frame with two typed lists (a material's, free, and a sex's, whose pick moves the focus
// on), a box, a list not typed into, and a save by a click that records what the typed lists
// hold then.
struct DwieListy {
    DwieListy() {
        auto* l = new QVBoxLayout(&okno);
        material = new QComboBox(&okno);
        material->setEditable(true);
        material->addItems({QStringLiteral("krew pełna"), QStringLiteral("surowica krwi bydła")});
        material->setCurrentIndex(-1);
        plec = new QComboBox(&okno);
        plec->setEditable(true);
        plec->addItems({QStringLiteral("samiec"), QStringLiteral("samica")});
        plec->setCurrentIndex(-1);
        QObject::connect(plec, &QComboBox::activated, [] { NastepnePole(); });
        pole = new QLineEdit(QStringLiteral("Lipno"), &okno);
        wybor = new QComboBox(&okno);
        wybor->addItems({QStringLiteral("tak"), QStringLiteral("nie")});
        zapisz = new QPushButton(QStringLiteral("&Zapisz"), &okno);
        zapisz->setAutoDefault(false);
        QObject::connect(zapisz, &QPushButton::clicked, [this] { zapisane << material->currentText() + u'|' + plec->currentText(); });
        // (what is clicked above the typed lists, clear of their completions opening under them)
        for (QWidget* w : std::initializer_list<QWidget*>{pole, wybor, zapisz, material, plec}) l->addWidget(w);
        okno.show();
        okno.activateWindow();
    }
    QDialog okno;
    QComboBox *material, *plec, *wybor;
    QLineEdit* pole;
    QPushButton* zapisz;
    QStringList zapisane;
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

    // A click in the middle of a value puts the cursor there and what is typed goes in there:
    // a proposed number ("29" clicked between its digits, "1" typed: "219"), a text, a date
    // as text, a number box's value. Tab into a proposed number selects it: typing replaces it.
    void aClickPutsTheCursorWhereItPoints_data() {
        QTest::addColumn<QString>("pole");
        QTest::newRow("proposed number") << "proponowana";
        QTest::newRow("text") << "tekst";
        QTest::newRow("date as text") << "dzien";
        QTest::newRow("number box") << "liczba";
    }
    void aClickPutsTheCursorWhereItPoints() {
        QFETCH(QString, pole);
        Panel p;
        QVERIFY(QTest::qWaitForWindowActive(&p.okno));
        QLineEdit* e = pole == QLatin1String("proponowana") ? p.proponowana
                       : pole == QLatin1String("tekst")     ? p.tekst
                       : pole == QLatin1String("dzien")     ? p.dzien
                                                            : p.liczba->findChild<QLineEdit*>();
        p.przewijanie->ensureWidgetVisible(e);
        const QString wartosc = e->text();
        const int srodek = int(wartosc.size() / 2);
        int x = 0;
        while (x < e->width() && e->cursorPositionAt(QPoint(x, e->height() / 2)) < srodek) ++x;
        KlikZMyszy(e, QPoint(x + 1, e->height() / 2));
        QVERIFY(e->hasFocus());
        QVERIFY2(!e->hasSelectedText(), qPrintable(e->selectedText()));
        QCOMPARE(e->cursorPosition(), srodek);
        PiszZKlawiatury(QStringLiteral("1"));
        QCOMPARE(e->text(), wartosc.left(srodek) + "1" + wartosc.mid(srodek));
        // reached by Tab, a new proposal is selected whole
        if (e == p.proponowana) {
            e->setText(QStringLiteral("36"));
            p.tekst->setFocus(Qt::TabFocusReason);
            QTest::keyClick(p.tekst, Qt::Key_Backtab);
            QCOMPARE(QApplication::focusWidget(), e);
            PiszZKlawiatury(QStringLiteral("4"));
            QCOMPARE(e->text(), QStringLiteral("4"));
        }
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

    // An open drop-down or completer takes Enter as the choice of its item, closes and moves
    // on, as Enter does from the list closed: one Enter. A choice that sends the focus
    // elsewhere itself is not moved on from again, and a box whose Enter is its own keeps
    // the focus.
    void anOpenListChoosesByEnterAndMovesOn_data() {
        QTest::addColumn<QString>("pole");
        QTest::addColumn<QString>("jak");
        for (const char* p : {"lista", "wpisywana", "podpowiadana"})
            for (const char* j : {"", "the choice moves the focus", "its own Enter"}) QTest::addRow("%s%s%s", p, *j ? ", " : "", j) << p << j;
    }
    void anOpenListChoosesByEnterAndMovesOn() {
        QFETCH(QString, pole);
        QFETCH(QString, jak);
        Rodzaje r;
        QVERIFY(QTest::qWaitForWindowActive(&r.okno));
        QWidget* w = r.pole(pole);
        if (jak == QLatin1String("its own Enter")) ZachowajEnter({w});
        if (jak == QLatin1String("the choice moves the focus")) {
            if (auto* c = qobject_cast<QComboBox*>(w)) QObject::connect(c, &QComboBox::activated, [&r] { r.po->setFocus(); });
            else QObject::connect(static_cast<QLineEdit*>(w)->completer(), qOverload<const QString&>(&QCompleter::activated), [&r] { r.po->setFocus(); });
        }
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
        QWidget* gdzie = jak.isEmpty() ? r.obok(w, 1) : jak == QLatin1String("its own Enter") ? w : r.po;
        QCOMPARE(fokus(), gdzie);
        QVERIFY(r.wcisniete.isEmpty());
    }

    // Alt with a letter types nothing into any kind of field, whatever its Enter (a multi-line
    // box keeping its own too): a letter no button took goes on to the window unused, one a
    // button took presses it from every field. AltGr (and Ctrl+Alt, its other form) types
    // the Polish letters.
    void anAltLetterNeverTypes_data() {
        QTest::addColumn<QString>("pole");
        QTest::addColumn<bool>("wlasnyEnter");
        for (const char* n : {"przed", "uwagi", "opis", "lista", "wpisywana", "podpowiadana", "liczba"}) QTest::newRow(n) << n << false;
        QTest::newRow("uwagi, its own Enter") << "uwagi" << true;
        QTest::newRow("opis, its own Enter") << "opis" << true;
    }
    void anAltLetterNeverTypes() {
        QFETCH(QString, pole);
        QFETCH(bool, wlasnyEnter);
        Rodzaje r;
        auto* liczba = new QSpinBox(&r.okno);
        r.okno.layout()->addWidget(liczba);
        auto* zapisz = new QPushButton(QStringLiteral("&Zapisz"), &r.okno);
        r.okno.layout()->addWidget(zapisz);
        int zapisane = 0;
        QObject::connect(zapisz, &QPushButton::clicked, [&] { ++zapisane; });
        QVERIFY(QTest::qWaitForWindowActive(&r.okno));
        QWidget* w = pole == QLatin1String("przed") ? r.przed : pole == QLatin1String("liczba") ? liczba : r.pole(pole);
        if (wlasnyEnter) ZachowajEnter({w});
        // what reaches the window past its fields
        QStringList doOkna;
        struct Podsluch : QObject {
            QStringList* doOkna;
            bool eventFilter(QObject*, QEvent* e) override {
                if (e->type() == QEvent::KeyPress && !static_cast<QKeyEvent*>(e)->text().isEmpty())
                    *doOkna << QKeySequence(static_cast<QKeyEvent*>(e)->keyCombination()).toString();
                return false;
            }
        } podsluch;
        podsluch.doOkna = &doOkna;
        r.okno.installEventFilter(&podsluch);
        const auto tekstPola = [&] { return w == liczba ? liczba->text() : tekst(w); };
        const QString przed = tekstPola();
        w->setFocus(Qt::TabFocusReason);
        for (const Qt::Key k : {Qt::Key_A, Qt::Key_R}) QTest::keyClick(QApplication::focusWidget(), k, Qt::AltModifier);
        QCOMPARE(tekstPola(), przed);
        QCOMPARE(doOkna, (QStringList{QStringLiteral("Alt+A"), QStringLiteral("Alt+R")}));
        QCOMPARE(fokus(), w);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::AltModifier);
        QTRY_COMPARE(zapisane, 1);
        QCOMPARE(tekstPola(), przed);
        if (w == r.lista || w == liczba) return;
        // AltGr, as the window system gives it, and Ctrl+Alt
        w->setFocus(Qt::TabFocusReason);
        if (auto* e = qobject_cast<QLineEdit*>(w)) e->clear();
        if (auto* c = qobject_cast<QComboBox*>(w)) c->clearEditText();
        if (auto* t = qobject_cast<QPlainTextEdit*>(w)) t->clear();
        if (auto* t = qobject_cast<QTextEdit*>(w)) t->clear();
        for (const auto& [litera, mod] : {std::pair{QStringLiteral("ą"), Qt::KeyboardModifiers(Qt::GroupSwitchModifier)},
                                          std::pair{QStringLiteral("ł"), Qt::KeyboardModifiers(Qt::ControlModifier | Qt::AltModifier)}}) {
            QWidget* f = QApplication::focusWidget();
            for (const QEvent::Type t : {QEvent::KeyPress, QEvent::KeyRelease}) QTest::sendKeyEvent(t == QEvent::KeyPress ? QTest::Press : QTest::Release, f, Qt::Key_unknown, litera, mod);
        }
        QCOMPARE(tekstPola(), QStringLiteral("ął"));
    }

    // A value the window put in a box and gives the focus to itself (its jump, the window
    // opening) is typed over; a prefix the window left the cursor after is typed on. A long
    // value selected shows from its start.
    void aValueTheWindowProposesInTheBoxItFocusesIsTypedOver_data() {
        QTest::addColumn<QString>("jak");
        QTest::addColumn<QString>("wartosc");
        QTest::addColumn<QString>("wpisane");
        QTest::addColumn<QString>("wynik");
        QTest::newRow("the window's jump") << "setFocus" << "1" << "12" << "12";
        QTest::newRow("the window opening") << "opening" << "400,00" << "410,00" << "410,00";
        QTest::newRow("a frame's box shown and focused") << "shown" << "Koty" << "Psy" << "Psy";
        QTest::newRow("a typed list's box") << "typed list" << "PL" << "DE" << "DE";
        QTest::newRow("a prefix to be continued") << "prefix" << "PL005" << "123" << "PL005123";
        QTest::newRow("a long value") << "setFocus" << "Gabinet Weterynaryjny Animal — Bielsko-Biała — ul. Lipowa 5" << "G" << "G";
    }
    void aValueTheWindowProposesInTheBoxItFocusesIsTypedOver() {
        QFETCH(QString, jak);
        QFETCH(QString, wartosc);
        QFETCH(QString, wpisane);
        QFETCH(QString, wynik);
        QWidget okno;
        auto* l = new QVBoxLayout(&okno);
        auto* przed = new QLineEdit(&okno);
        auto* pole = new QLineEdit(&okno);
        pole->setMaximumWidth(80);
        auto* lista = new QComboBox(&okno);
        lista->setEditable(true);
        lista->addItems({QStringLiteral("PL"), QStringLiteral("DE")});
        l->addWidget(przed);
        l->addWidget(pole);
        l->addWidget(lista);
        QLineEdit* e = jak == QLatin1String("typed list") ? lista->lineEdit() : pole;
        QWidget* cel = jak == QLatin1String("typed list") ? static_cast<QWidget*>(lista) : pole;
        if (jak == QLatin1String("opening")) {
            pole->setText(wartosc);
            pole->setFocus();
            okno.show();
            okno.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&okno));
        } else {
            if (jak == QLatin1String("shown")) pole->hide();
            okno.show();
            okno.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&okno));
            przed->setFocus();
            if (jak == QLatin1String("typed list")) {
                lista->setCurrentText(wartosc);
            } else {
                pole->setText(wartosc);
            }
            if (jak == QLatin1String("shown")) pole->show();
            cel->setFocus();
            if (jak == QLatin1String("prefix")) pole->end(false);
        }
        QApplication::processEvents();
        QCOMPARE(fokus(), cel);
        if (wynik == wpisane) {
            QCOMPARE(e->selectedText(), wartosc);
            QCOMPARE(e->cursorPosition(), 0);  // shown from its start
        }
        QTest::keyClicks(QApplication::focusWidget(), wpisane);
        QCOMPARE(e->text(), wynik);
    }

    // "krew" typed over the proposal of a typed list holding "krew pełna": the list offers
    // the entry under the box and keeps "krew" however it is left (Tab, Enter, a click on
    // another box, Escape, a save by its key); the entry is written when the clerk takes it
    // (Down onto it then Tab or Enter, a click on it), and only then.
    void aTypedListKeepsWhatWasTypedUntilAnEntryIsTaken_data() {
        QTest::addColumn<QString>("klawisze");  // after "krew": Tab, Enter, Down, Escape, Alt+Z; "klik": a click
        QTest::addColumn<QString>("wynik");
        QTest::addColumn<QString>("fokus");  // where the focus is then: the list, the box after it or the one clicked
        QTest::newRow("Tab") << "\t" << "krew" << "po";
        QTest::newRow("Enter") << "\n" << "krew" << "po";
        QTest::newRow("a click on another box") << "klik" << "krew" << "przed";
        QTest::newRow("Escape") << "\x1b" << "krew" << "lista";
        QTest::newRow("a save by its key") << "z" << "krew" << "lista";
        QTest::newRow("Down onto the entry, Tab") << "↓\t" << "krew pełna" << "po";
        QTest::newRow("Down onto the entry, Enter") << "↓\n" << "krew pełna" << "po";
        QTest::newRow("a click on the entry") << "wpis" << "krew pełna" << "lista";
    }
    void aTypedListKeepsWhatWasTypedUntilAnEntryIsTaken() {
        QFETCH(QString, klawisze);
        QFETCH(QString, wynik);
        QFETCH(QString, fokus);
        Material m;
        QVERIFY(QTest::qWaitForWindowActive(&m.okno));
        m.lista->setFocus(Qt::TabFocusReason);
        QCOMPARE(m.lista->lineEdit()->selectedText(), QStringLiteral("krew"));
        QVERIFY(PiszZKlawiatury(QStringLiteral("krew")));
        QCOMPARE(m.lista->currentText(), QStringLiteral("krew"));
        QAbstractItemView* widok = m.dopelnienia();
        QTRY_VERIFY(widok->isVisible());
        QCOMPARE(widok->model()->index(0, 0).data().toString(), QStringLiteral("krew pełna"));
        if (klawisze == QLatin1String("klik")) {
            KlikZMyszy(m.przed, m.przed->rect().center());
        } else if (klawisze == QLatin1String("wpis")) {
            KlikZMyszy(widok->viewport(), widok->visualRect(widok->model()->index(0, 0)).center());
        } else if (klawisze == QLatin1String("z")) {
            KlawiszZKlawiatury(Qt::Key_Z, Qt::AltModifier);
            QTRY_COMPARE(m.zapisane, QStringList{wynik});
        } else {
            for (const QChar k : klawisze)
                KlawiszZKlawiatury(k == u'\t' ? Qt::Key_Tab : k == u'\n' ? Qt::Key_Return : k == u'↓' ? Qt::Key_Down : Qt::Key_Escape);
        }
        QCOMPARE(m.lista->currentText(), wynik);
        QTRY_VERIFY(!widok->isVisible());
        // nothing the clerk typed became an entry of the list
        QCOMPARE(m.lista->count(), 3);
        QCOMPARE(::fokus(), fokus == QLatin1String("po") ? static_cast<QWidget*>(m.po) : fokus == QLatin1String("przed") ? static_cast<QWidget*>(m.przed) : m.lista);
        QCOMPARE(m.po->text(), QStringLiteral("Lipno"));
        QCOMPARE(m.przed->text(), QStringLiteral("Zgierz"));
    }

    // A list whose pick moves the focus on (the window's rule) left without a pick, its text an
    // entry in another case or the entry itself: the text stays as typed, no choice is made
    // and the focus goes where the clerk sent it (Tab and Enter to the next box, a click to
    // the box clicked, the next but one); only the clerk's own pick chooses and moves on.
    void aListLeftWithoutAPickKeepsItsTextAndChoosesNothing_data() {
        QTest::addColumn<QString>("wpisane");
        QTest::addColumn<QString>("klawisze");  // after the text: Tab, Enter, Down; "klik": a click on the next box but one; "z": Alt+Z
        QTest::addColumn<QString>("wynik");
        QTest::addColumn<int>("wybory");
        QTest::addColumn<QString>("fokus");
        for (const char* t : {"Samiec", "SAMICA", "samiec"}) {
            const QString w = QString::fromUtf8(t);
            QTest::addRow("%s, Tab", t) << w << "\t" << w << 0 << "wiek";
            QTest::addRow("%s, Enter", t) << w << "\n" << w << 0 << "wiek";
            QTest::addRow("%s, a click on the next box but one", t) << w << "klik" << w << 0 << "szerokosc";
            QTest::addRow("%s, a save by its key", t) << w << "z" << w << 0 << "lista";
        }
        QTest::newRow("Down onto an entry offered, Enter") << "Sam" << "↓\n" << "samiec" << 1 << "wiek";
        // (Down in the list offered writes the entry marked; leaving it so is no pick either)
        QTest::newRow("Down onto an entry offered, Tab") << "Sam" << "↓\t" << "samiec" << 0 << "wiek";
        QTest::newRow("Down in the list closed") << "" << "↓" << "samiec" << 1 << "wiek";
    }
    void aListLeftWithoutAPickKeepsItsTextAndChoosesNothing() {
        QFETCH(QString, wpisane);
        QFETCH(QString, klawisze);
        QFETCH(QString, wynik);
        QFETCH(int, wybory);
        QFETCH(QString, fokus);
        Plec p;
        QVERIFY(QTest::qWaitForWindowActive(&p.okno));
        p.lista->setFocus(Qt::TabFocusReason);
        QVERIFY(PiszZKlawiatury(wpisane));
        QCOMPARE(p.lista->currentText(), wpisane);
        if (klawisze == QLatin1String("klik")) {
            KlikZMyszy(p.szerokosc, p.szerokosc->rect().center());
        } else if (klawisze == QLatin1String("z")) {
            KlawiszZKlawiatury(Qt::Key_Z, Qt::AltModifier);
            QTRY_COMPARE(p.zapisane, QStringList{wynik});
        } else {
            for (const QChar k : klawisze) {
                if (k == u'↓') QTRY_VERIFY(wpisane.isEmpty() || p.lista->lineEdit()->completer()->popup()->isVisible());
                KlawiszZKlawiatury(k == u'\t' ? Qt::Key_Tab : k == u'\n' ? Qt::Key_Return : Qt::Key_Down);
            }
        }
        QApplication::processEvents();
        QCOMPARE(p.lista->currentText(), wynik);
        QCOMPARE(p.wybory, wybory);
        if (!wybory) QCOMPARE(p.zmiany, 0);
        QCOMPARE(p.lista->count(), 2);
        const QHash<QString, QWidget*> pola{{"wiek", p.wiek}, {"szerokosc", p.szerokosc}, {"lista", p.lista}};
        QCOMPARE(::fokus(), pola.value(fokus));
        QVERIFY(p.wiek->text().isEmpty() && p.szerokosc->text().isEmpty() && p.dlugosc->text().isEmpty());
        // the list given the focus again offers its entries for what is typed in any case
        p.lista->setFocus(Qt::TabFocusReason);
        p.lista->lineEdit()->selectAll();
        QVERIFY(PiszZKlawiatury(QStringLiteral("SAM")));
        QTRY_VERIFY(p.lista->lineEdit()->completer()->popup()->isVisible());
    }

    // One click while a typed list's completions stand open (each kind of typed list: free, and
    // one whose pick moves on), as the window system delivers it: the list closes, keeping what
    // was typed, and the click does at once what it does with the list closed: "Zapisz" saves
    // (once), a box takes the focus with the cursor where it points, a list opens.
    void oneClickWhileCompletionsStandOpenDoesWhatItPointsAt_data() {
        QTest::addColumn<QString>("lista");
        QTest::addColumn<QString>("wpisane");
        QTest::addColumn<QString>("gdzie");
        for (const char* l : {"material", "plec"})
            for (const char* g : {"zapisz", "pole", "wybor"}) QTest::addRow("%s, %s", l, g) << l << (l[0] == 'm' ? "krew" : "Samiec") << g;
    }
    void oneClickWhileCompletionsStandOpenDoesWhatItPointsAt() {
        QFETCH(QString, lista);
        QFETCH(QString, wpisane);
        QFETCH(QString, gdzie);
        DwieListy d;
        QVERIFY(QTest::qWaitForWindowActive(&d.okno));
        QComboBox* c = lista == u"material" ? d.material : d.plec;
        c->setFocus(Qt::TabFocusReason);
        QVERIFY(PiszZKlawiatury(wpisane));
        QAbstractItemView* widok = c->lineEdit()->completer()->popup();
        QTRY_VERIFY(widok->isVisible());
        QWidget* cel = gdzie == u"zapisz" ? static_cast<QWidget*>(d.zapisz) : gdzie == u"pole" ? static_cast<QWidget*>(d.pole) : d.wybor;
        KlikPrzyOtwartejLiscie(cel, gdzie == u"pole" ? QPoint(4, cel->height() / 2) : cel->rect().center());
        QVERIFY(!widok->isVisible());
        QCOMPARE(c->currentText(), wpisane);
        QCOMPARE(d.zapisane, gdzie == u"zapisz" ? QStringList{lista == u"material" ? QStringLiteral("krew|") : QStringLiteral("|Samiec")}
                                               : QStringList());
        QVERIFY(!d.zapisz->isDown());
        if (gdzie == u"pole") {
            QCOMPARE(::fokus(), d.pole);
            QCOMPARE(d.pole->cursorPosition(), 0);
            QVERIFY(!d.pole->hasSelectedText());
        }
        if (gdzie == u"wybor") QTRY_VERIFY(d.wybor->view()->isVisible());
        // the next click is a click as ever
        if (QApplication::activePopupWidget()) QApplication::activePopupWidget()->close();
        KlikZMyszy(d.zapisz, d.zapisz->rect().center());
        QCOMPARE(d.zapisane.size(), gdzie == u"zapisz" ? 2 : 1);
    }

    // A typed list whose text the window (or the clerk) made another entry than the one last
    // chosen opens marking the entry it shows, and Down and Enter go on from there; a text
    // no entry bears marks none, and the first Down marks the first entry.
    void anOpenListMarksTheEntryItShows_data() {
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<QString>("zaznaczony");  // marked as it opens
        QTest::addColumn<QString>("poDol");       // taken by Down and Enter
        QTest::newRow("an entry") << "Krowa" << "Krowa" << "Jałówka";
        QTest::newRow("an entry in other letters") << "krowa" << "Krowa" << "Jałówka";
        QTest::newRow("no entry") << "Kro" << "" << "Buhaj";
    }
    void anOpenListMarksTheEntryItShows() {
        QFETCH(QString, tekst);
        QFETCH(QString, zaznaczony);
        QFETCH(QString, poDol);
        Rodzaje r;
        QVERIFY(QTest::qWaitForWindowActive(&r.okno));
        QComboBox* c = r.wpisywana;
        c->clear();
        c->addItems({QStringLiteral("Buhaj"), QStringLiteral("Krowa"), QStringLiteral("Jałówka")});
        c->setCurrentIndex(0);
        c->setEditText(tekst);
        c->setFocus(Qt::TabFocusReason);
        KlawiszZKlawiatury(Qt::Key_Down, Qt::AltModifier);
        QAbstractItemView* widok = c->view();
        QTRY_VERIFY(widok->isVisible());
        const QModelIndex i = widok->currentIndex();
        const bool zaznaczone = i.isValid() && widok->selectionModel()->isSelected(i);
        QCOMPARE(zaznaczone ? i.data().toString() : QString(), zaznaczony);
        KlawiszZKlawiatury(Qt::Key_Down);
        KlawiszZKlawiatury(Qt::Key_Return);
        QTRY_VERIFY(!widok->isVisible());
        QCOMPARE(c->currentText(), poDol);
    }

    // A list whose text the window blanks (or the clerk erases) holds no choice: given the
    // focus and one Down it takes its first entry, and opened (Alt+Down, F4) it marks none,
    // Down marking its first; whichever entry it showed before. A list not typed into shows no
    // choice only with none.
    void aListShowingNoChoiceTakesItsFirstEntryAtTheFirstDown_data() {
        QTest::addColumn<QString>("pole");
        QTest::addColumn<QString>("jak");  // how the list came to show nothing
        QTest::addColumn<int>("klawisz");  // 0: Down on the closed list; else the key opening it
        for (const auto& [pole, jak] : {std::pair{"wpisywana", "setEditText"}, std::pair{"wpisywana", "setCurrentText"},
                                        std::pair{"wpisywana", "clear"}, std::pair{"wpisywana", "erased"},
                                        std::pair{"wpisywana", "blanked while hidden"}, std::pair{"lista", "setCurrentIndex"}})
            for (const auto& [nazwa, klawisz] : {std::pair{"closed", 0}, std::pair{"Alt+Down", int(Qt::Key_Down)}, std::pair{"F4", int(Qt::Key_F4)}})
                QTest::addRow("%s, %s, %s", pole, jak, nazwa) << pole << jak << klawisz;
    }
    void aListShowingNoChoiceTakesItsFirstEntryAtTheFirstDown() {
        QFETCH(QString, pole);
        QFETCH(QString, jak);
        QFETCH(int, klawisz);
        Rodzaje r;
        QVERIFY(QTest::qWaitForWindowActive(&r.okno));
        auto* c = static_cast<QComboBox*>(r.pole(pole));
        c->setCurrentIndex(2);  // "Kozy", chosen before
        if (jak == QLatin1String("setEditText")) c->setEditText(QString());
        if (jak == QLatin1String("setCurrentText")) c->setCurrentText(QString());
        if (jak == QLatin1String("clear")) c->lineEdit()->clear();
        if (jak == QLatin1String("setCurrentIndex")) c->setCurrentIndex(-1);
        if (jak == QLatin1String("blanked while hidden")) {
            r.okno.hide();
            c->setCurrentIndex(1);
            c->setEditText(QString());
            r.okno.show();
            r.okno.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&r.okno));
        }
        c->setFocus(Qt::TabFocusReason);
        if (jak == QLatin1String("erased"))
            for (int i = 0; i < 4; ++i) QTest::keyClick(c, Qt::Key_Backspace);
        QCOMPARE(c->currentText(), QString());
        QCOMPARE(c->currentIndex(), -1);
        QStringList wybrane;
        QObject::connect(c, &QComboBox::textActivated, [&](const QString& t) { wybrane << t; });
        if (klawisz == 0) {
            QTest::keyClick(c, Qt::Key_Down);
            QCOMPARE(c->currentText(), QStringLiteral("Bydło"));
            QCOMPARE(wybrane, QStringList{QStringLiteral("Bydło")});
            return;
        }
        QTest::keyClick(c, Qt::Key(klawisz), klawisz == Qt::Key_Down ? Qt::AltModifier : Qt::NoModifier);
        QAbstractItemView* widok = c->view();
        QTRY_VERIFY(widok->isVisible());
        QVERIFY(!widok->selectionModel()->hasSelection());
        QTest::keyClick(widok, Qt::Key_Down);
        QCOMPARE(widok->currentIndex().row(), 0);
        QVERIFY(widok->selectionModel()->isSelected(widok->currentIndex()));
        QTest::keyClick(widok, Qt::Key_Return);
        QTRY_VERIFY(!widok->isVisible());
        QCOMPARE(c->currentText(), QStringLiteral("Bydło"));
        QCOMPARE(wybrane, QStringList{QStringLiteral("Bydło")});
    }

    // A blank entry of the list's own is its choice: it stays, and Down goes on to the next.
    void aBlankEntryOfItsOwnStaysChosen() {
        Rodzaje r;
        QVERIFY(QTest::qWaitForWindowActive(&r.okno));
        r.wpisywana->insertItem(0, QString());
        r.wpisywana->setCurrentIndex(2);
        r.wpisywana->setEditText(QString());
        QCOMPARE(r.wpisywana->currentIndex(), -1);
        r.wpisywana->setCurrentIndex(0);
        QCOMPARE(r.wpisywana->currentIndex(), 0);
        r.wpisywana->setFocus(Qt::TabFocusReason);
        QTest::keyClick(r.wpisywana, Qt::Key_Down);
        QCOMPARE(r.wpisywana->currentText(), QStringLiteral("Bydło"));
    }

    // Escape on an open drop-down or completion list closes it and leaves the box as it was
    // when the list opened, though the arrows wrote the entries they passed into the box, or
    // the list stood on an entry the box did not show; nothing is chosen, the window stays.
    void escapeOnAnOpenListLeavesTheBoxAsItWas_data() {
        QTest::addColumn<QString>("pole");
        QTest::addColumn<QString>("wpisane");
        QTest::newRow("list") << "lista" << QString();
        QTest::newRow("typed list, left empty") << "wpisywana" << QString();
        QTest::newRow("typed list, typed into") << "wpisywana" << "Ow";
        QTest::newRow("completer") << "podpowiadana" << "Kowal";
    }
    void escapeOnAnOpenListLeavesTheBoxAsItWas() {
        QFETCH(QString, pole);
        QFETCH(QString, wpisane);
        Rodzaje r;
        QVERIFY(QTest::qWaitForWindowActive(&r.okno));
        QWidget* w = r.pole(pole);
        auto* c = qobject_cast<QComboBox*>(w);
        int wybrane = 0;
        if (c) {
            QObject::connect(c, &QComboBox::activated, [&] { ++wybrane; });
            // the list stands on its first entry, the box left empty (as a window leaves it)
            if (c->isEditable()) c->setEditText(QString());
        }
        w->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(w, wpisane);
        QLineEdit* e = c ? c->lineEdit() : static_cast<QLineEdit*>(w);
        const QString przed = tekst(w);
        QAbstractItemView* widok = nullptr;
        if (c) {
            QTest::keyClick(w, Qt::Key_Down, Qt::AltModifier);
            widok = c->view();
        } else {
            widok = e->completer()->popup();
        }
        QTRY_VERIFY(widok->isVisible());
        QCOMPARE(tekst(w), przed);
        // the entry as the list opened (a typed list whose text names an entry stands on it)
        const int pozycja = c ? c->currentIndex() : -1;
        const bool zmienione = e && e->isModified();
        wybrane = 0;
        QTest::keyClick(widok, Qt::Key_Down);
        QTest::keyClick(widok, Qt::Key_Down);
        // Escape is the key alone, in a list as in a window: Shift+Escape closes nothing
        const QString przejrzane = tekst(w);
        QTest::keyClick(widok, Qt::Key_Escape, Qt::ShiftModifier);
        QVERIFY(widok->isVisible());
        QCOMPARE(tekst(w), przejrzane);
        QTest::keyClick(widok, Qt::Key_Escape);
        QTRY_VERIFY(!widok->isVisible());
        QCOMPARE(tekst(w), przed);
        if (c) QCOMPARE(c->currentIndex(), pozycja);
        if (e) QCOMPARE(e->isModified(), zmienione);
        QCOMPARE(wybrane, 0);
        QVERIFY(r.okno.isVisible());
        QCOMPARE(fokus(), w);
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
};

TAVREL_TEST(WpisywanieTest)
#include "test_wpisywanie.moc"
