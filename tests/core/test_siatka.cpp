#include "core/siatka.h"
#include "platform/desktop/klawisze/enter_jak_tab.h"
#include "platform/desktop/klawisze/nastepne_pole.h"
#include "support/fixture.h"
#include "support/testmain.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QHeaderView>
#include <QPushButton>
#include <QScrollBar>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>
#include <QVBoxLayout>

using namespace tavrel;
using sql::Typ;

namespace {
QStringList pozycje(const QComboBox& c) {
    QStringList r;
    for (int i = 0; i < c.count(); ++i) r << c.itemText(i);
    return r;
}

// A shown, active window with three line edits, a check box and a multi-line editor, in
// this tab order.
struct Okno {
    QWidget okno;
    QLineEdit* a = new QLineEdit(&okno);
    QCheckBox* b = new QCheckBox(&okno);
    QLineEdit* c = new QLineEdit(&okno);
    QPlainTextEdit* uwagi = new QPlainTextEdit(&okno);
    Okno() {
        auto* l = new QVBoxLayout(&okno);
        for (QWidget* w : std::initializer_list<QWidget*>{a, b, c, uwagi}) l->addWidget(w);
        okno.show();
        okno.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&okno));
    }
};
}  // namespace

class SiatkaTest : public QObject {
    Q_OBJECT
    test::Fixture fx;

private Q_SLOTS:
    void init() {
        fx.messages.clear();
        g().BazaStale.close();
    }

    void zaznaczWiersz() {
        QStandardItemModel model(4, 2);
        QTableView lista;
        lista.setModel(&model);
        auto zaznaczone = [&] {
            QList<int> r;
            for (const QModelIndex& i : lista.selectionModel()->selectedRows()) r << i.row();
            std::sort(r.begin(), r.end());
            return r;
        };
        ZaznaczWiersz(&lista);  // no current row: nothing
        QVERIFY(zaznaczone().isEmpty());
        lista.selectionModel()->setCurrentIndex(model.index(2, 1), QItemSelectionModel::NoUpdate);
        ZaznaczWiersz(&lista);
        QCOMPARE(zaznaczone(), QList<int>{2});
        lista.selectionModel()->setCurrentIndex(model.index(0, 0), QItemSelectionModel::NoUpdate);
        ZaznaczWiersz(&lista);
        QCOMPARE(zaznaczone(), QList<int>{0});

        QStandardItemModel pusty(0, 2);
        QTableView pustaLista;
        pustaLista.setModel(&pusty);
        ZaznaczWiersz(&pustaLista);
        QVERIFY(pustaLista.selectionModel()->selectedRows().isEmpty());
        ZaznaczWiersz(nullptr);
        QVERIFY(fx.messages.entries.isEmpty());
    }

    // The list's width goes to its values: at each width a list is given (opened, dragged
    // larger, maximised), the columns of names hold their longest value whole where the width
    // allows, each cut to one bound where it does not (never below its heading), a number
    // keeps its width, and the remarks take what is left after them.
    void theColumnsShareTheListsWidthByTheirValues_data() {
        QTest::addColumn<int>("szerokosc");
        QTest::addColumn<bool>("cale");
        QTest::newRow("maximised") << 1200 << true;
        QTest::newRow("as opened") << 700 << true;
        QTest::newRow("narrow") << 420 << false;
    }
    void theColumnsShareTheListsWidthByTheirValues() {
        QFETCH(int, szerokosc);
        QFETCH(bool, cale);
        QStandardItemModel m(2, 4);
        m.setHorizontalHeaderLabels({QStringLiteral("Numer"), QStringLiteral("Gatunek"), QStringLiteral("Kod"), QStringLiteral("Uwagi")});
        const QString gatunek = QStringLiteral("Jeleniowate hodowlane fermowe z odłowu w lasach państwowych");
        const QString uwagi = QStringLiteral("Badane corocznie w ramach programu zwalczania gruźlicy i brucelozy u jeleniowatych");
        const QStringList wiersze[] = {{QStringLiteral("1"), gatunek, QStringLiteral("JF"), uwagi},
                                       {QStringLiteral("2"), QStringLiteral("Bydło"), QStringLiteral("B"), QString()}};
        for (int w = 0; w < 2; ++w)
            for (int k = 0; k < 4; ++k) m.setItem(w, k, new QStandardItem(wiersze[w][k]));
        QTableView lista;
        lista.setModel(&m);
        lista.resize(300, 200);
        lista.show();
        DopasujKolumny(&lista);
        lista.resize(szerokosc, 200);
        QApplication::processEvents();
        const int potrzeba = lista.fontMetrics().horizontalAdvance(gatunek);
        QHeaderView* n = lista.horizontalHeader();
        QCOMPARE(n->sectionSize(1) >= potrzeba, cale);
        QVERIFY(n->sectionSize(1) >= n->sectionSizeHint(1));
        // the number and the code no wider than their headings and values ask
        QVERIFY(n->sectionSize(0) <= std::max(n->sectionSizeHint(0), lista.fontMetrics().horizontalAdvance(QStringLiteral("1")) + 20));
        QVERIFY(n->sectionSize(2) <= n->sectionSizeHint(2) + 20);
        // the remarks last: what the others leave, the whole width taken
        QVERIFY(n->sectionSize(3) >= n->sectionSizeHint(3));
        if (cale) QCOMPARE(n->length(), lista.viewport()->width());
    }

    // A list made wide (maximised) and given back its width gives its columns back their
    // widths, its last one too, and its scroll bar back as it stood: the window's controls
    // placed by what the list shows stand where they stood.
    void theColumnsComeBackWithTheListsWidth_data() {
        QTest::addColumn<int>("szerokosc");
        QTest::newRow("cut, scrolling sideways") << 420;
        QTest::newRow("as opened") << 700;
    }
    void theColumnsComeBackWithTheListsWidth() {
        QFETCH(int, szerokosc);
        QStandardItemModel m(2, 4);
        m.setHorizontalHeaderLabels({QStringLiteral("Numer"), QStringLiteral("Gatunek"), QStringLiteral("Nazwa siedziby stada"), QStringLiteral("Kod")});
        const QStringList wiersze[] = {{QStringLiteral("1"), QStringLiteral("Jeleniowate hodowlane fermowe z odłowu w lasach państwowych"),
                                        QStringLiteral("Gospodarstwo rolne w Nowej Wsi Książęcej"), QStringLiteral("JF")},
                                       {QStringLiteral("2"), QStringLiteral("Bydło"), QStringLiteral("Ferma"), QStringLiteral("B")}};
        for (int w = 0; w < 2; ++w)
            for (int k = 0; k < 4; ++k) m.setItem(w, k, new QStandardItem(wiersze[w][k]));
        QTableView lista;
        lista.setModel(&m);
        lista.resize(szerokosc, 200);
        lista.show();
        DopasujKolumny(&lista);
        // (the scroll bars follow the columns once the list has laid out)
        const auto ustal = [] { QTest::qWait(20); };
        ustal();
        const auto szerokosci = [&] {
            QList<int> s;
            for (int k = 0; k < m.columnCount(); ++k) s << lista.horizontalHeader()->sectionSize(k);
            return s;
        };
        const QList<int> byly = szerokosci();
        const bool pasek = lista.horizontalScrollBar()->isVisible();
        lista.resize(1800, 200);
        ustal();
        // (the last column over the rest of the wide list)
        QCOMPARE(lista.horizontalHeader()->length(), lista.viewport()->width());
        lista.resize(szerokosc, 200);
        ustal();
        QCOMPARE(szerokosci(), byly);
        QCOMPARE(lista.horizontalScrollBar()->isVisible(), pasek);
    }

    void wypelnijPodpowiedzi() {
        g().BazaStale = sql::Database::create(fx.program() + "/Stale1.mdb");
        const auto& stale = g().BazaStale;
        stale.createTable({"UwagiPartia", {{"IDPODP", Typ::Integer}, {"PODPOWIEDZ", Typ::Text, 100}}});
        stale.createTable({"UwagiProbka", {{"IDPODP", Typ::Integer}, {"PODPOWIEDZ", Typ::Text, 100}}});
        stale.insert("UwagiPartia", {{"IDPODP", 1}, {"PODPOWIEDZ", "zwłoka"}});
        stale.insert("UwagiPartia", {{"IDPODP", 2}, {"PODPOWIEDZ", "Ąb"}});
        stale.insert("UwagiPartia", {{"IDPODP", 3}, {"PODPOWIEDZ", "ab"}});

        QWidget okno;
        auto* combo = new QComboBox(&okno);
        combo->setObjectName("ComboUwagi");
        combo->addItem("stara");
        WypelnijPodpowiedzi(&okno, "UwagiPartia");
        QCOMPARE(pozycje(*combo), (QStringList{"ab", "Ąb", "zwłoka"}));
        WypelnijPodpowiedzi(&okno, "UwagiProbka");
        QVERIFY(pozycje(*combo).isEmpty());
        combo->addItem("x");
        WypelnijPodpowiedzi(&okno, "BRAK");  // the combo is emptied, nothing reported
        QVERIFY(pozycje(*combo).isEmpty());
        QWidget bezCombo;
        WypelnijPodpowiedzi(&bezCombo, "UwagiPartia");
        g().BazaStale.close();
        combo->addItem("x");
        WypelnijPodpowiedzi(&okno, "UwagiPartia");
        QVERIFY(pozycje(*combo).isEmpty());
        QVERIFY(fx.messages.entries.isEmpty());
    }

    void nastepnePoleActsAsTab() {
        Okno o;
        o.a->setFocus();
        QCOMPARE(QApplication::focusWidget(), o.a);
        NastepnePole();
        QCOMPARE(QApplication::focusWidget(), o.b);
        o.uwagi->setFocus();
        NastepnePole();  // a multi-line box passes the focus on as every field does
        QCOMPARE(QApplication::focusWidget(), o.a);
        QCOMPARE(o.uwagi->toPlainText(), QString());
    }
    void nastepnePoleFromTheLastFieldWraps() {
        QWidget okno;
        auto* a = new QLineEdit(&okno);
        auto* b = new QLineEdit(&okno);
        auto* l = new QVBoxLayout(&okno);
        l->addWidget(a);
        l->addWidget(b);
        okno.show();
        okno.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&okno));
        b->setFocus();
        NastepnePole();
        QCOMPARE(QApplication::focusWidget(), a);
    }

    void enterActsAsTab() {
        // installed on the whole program, no window asking for it
        Okno o;
        o.a->setFocus();
        QTest::keyClick(o.a, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), o.b);
        QTest::keyClick(o.b, Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(QApplication::focusWidget(), o.c);
        QTest::keyClick(o.c, Qt::Key_Return, Qt::ControlModifier);  // not plain Enter
        QCOMPARE(QApplication::focusWidget(), o.c);
        QTest::keyClick(o.c, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), o.uwagi);
        QTest::keyClick(o.uwagi, Qt::Key_Return);  // no new line in the remarks: on
        QCOMPARE(QApplication::focusWidget(), o.a);
        QCOMPARE(o.uwagi->toPlainText(), QString());
    }

    // In a dialog Enter in a field moves on and never presses the default button; a field
    // kept by ZachowajEnter, or one whose own Enter moves the focus, keeps it.
    void enterInADialogNeverPressesItsDefaultButton() {
        QDialog d;
        auto* l = new QVBoxLayout(&d);
        auto* pole = new QLineEdit(&d);
        auto* lista = new QComboBox(&d);
        lista->addItems({QStringLiteral("a"), QStringLiteral("b")});
        auto* znacznik = new QCheckBox(&d);
        auto* data = new QDateEdit(&d);
        auto* wlasny = new QLineEdit(&d);
        auto* przycisk = new QPushButton(QStringLiteral("Kalendarz"), &d);
        for (QWidget* w : std::initializer_list<QWidget*>{pole, lista, znacznik, data, wlasny, przycisk}) l->addWidget(w);
        przycisk->setDefault(true);
        int wcisniete = 0;
        connect(przycisk, &QPushButton::clicked, [&] { ++wcisniete; });
        ZachowajEnter({wlasny});
        d.show();
        d.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&d));
        pole->setFocus();
        for (QWidget* nastepny : std::initializer_list<QWidget*>{lista, znacznik, data, wlasny}) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            QCOMPARE(QApplication::focusWidget() == data ? static_cast<QWidget*>(data) : QApplication::focusWidget(), nastepny);
        }
        QCOMPARE(wcisniete, 0);
        QVERIFY(d.isVisible());
        QVERIFY(!EnterPrzechodzi(wlasny));
        QTest::keyClick(wlasny, Qt::Key_Return);  // its own: the dialog's default button
        QCOMPARE(wcisniete, 1);
    }
};
TAVREL_TEST(SiatkaTest)

#include "test_siatka.moc"
