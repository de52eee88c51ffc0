// A window's content moved onto a scrolling page keeps the tab order the window gave it, and
// its page grows with what is opened on it later. The windows' guard: a window that grows
// for a frame is fitted onto the screen again; a closed list too narrow for its value shows
// it as its tooltip, a typed list shows its value from the start; a frame placed at its
// coordinates grows to hold its content; a list is as wide as its longest entry where its
// window has the room; a window the window system reports smaller than its least size (a late
// answer to an earlier resize) is kept at its least size.
#include "platform/desktop/geometria/ekran.h"
#include "platform/desktop/geometria/napis_uciety.h"
#include "platform/desktop/geometria/rosnace_okno.h"
#include "platform/desktop/pola/pola_wartosci.h"
#include "support/na_ekranie.h"
#include "support/testmain.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QAbstractItemView>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableView>
#include <QTest>
#include <QVBoxLayout>
#include <QWindow>

using namespace tavrel;
using tavrel::test::NiewidoczneStopyTab;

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

    // The field the window's opening gave the focus to keeps it on the page, laid out or placed
    // (the move would take it away, the window then opening with the focus on its first
    // control); the page itself takes no focus, and Tab passes it by.
    void theFocusSurvivesTheMoveAndThePageTakesNone_data() {
        QTest::addColumn<bool>("uklad");
        QTest::newRow("laid out") << true;
        QTest::newRow("placed") << false;
    }
    void theFocusSurvivesTheMoveAndThePageTakesNone() {
        QFETCH(bool, uklad);
        QWidget okno;
        QList<QLineEdit*> pola;
        auto* l = uklad ? new QVBoxLayout(&okno) : nullptr;
        for (int i = 0; i < 3; ++i) {
            pola << new QLineEdit(&okno);
            if (l) l->addWidget(pola.last());
            else pola.last()->setGeometry(10, 10 + 30 * i, 100, 24);
        }
        pola[1]->setFocus();
        PrzewijajZawartosc(&okno);
        okno.show();
        okno.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&okno));
        QCOMPARE(QApplication::focusWidget(), pola[1]);
        auto* s = okno.findChild<QScrollArea*>(QStringLiteral("PrzewijanieOkna"));
        QVERIFY(s);
        QCOMPARE(s->focusPolicy(), Qt::NoFocus);
        QCOMPARE(NiewidoczneStopyTab(&okno, QStringLiteral("okno")), QStringList{});
        pola[2]->setFocus(Qt::TabFocusReason);
        QTest::keyClick(pola[2], Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), pola[0]);
    }

    void thePageGrowsWithWhatOpensOnIt() {
        QWidget okno;
        auto* uklad = new QVBoxLayout(&okno);
        uklad->addWidget(new QLineEdit(&okno));
        auto* ramka = new QWidget(&okno);
        ramka->setMinimumWidth(900);
        ramka->hide();
        uklad->addWidget(ramka);
        okno.resize(400, 200);
        PrzewijajZawartosc(&okno);
        okno.show();
        ramka->show();
        QApplication::processEvents();
        auto* s = okno.findChild<QScrollArea*>(QStringLiteral("PrzewijanieOkna"));
        QVERIFY(s);
        QVERIFY2(s->widget()->width() >= 900, qPrintable(QString::number(s->widget()->width())));
        QVERIFY(ramka->width() >= 900);
    }

    // A window near the screen's foot grown by what opens in it: a panel its layout grows it
    // for, a frame of controls (whose least size the window is then given), one higher than
    // the screen (the window no higher than the area, its content scrolling); on both screens.
    void aWindowGrownForAFrameIsFittedAgain_data() {
        QTest::addColumn<QSize>("ekran");
        QTest::addColumn<bool>("ramkaKontrolek");
        QTest::addColumn<int>("wysokosc");
        for (const QSize e : {QSize(1280, 800), QSize(1024, 768)}) {
            const QString n = QStringLiteral("@%1x%2").arg(e.width()).arg(e.height());
            QTest::newRow(qPrintable(QStringLiteral("panel") + n)) << e << false << 700;
            QTest::newRow(qPrintable(QStringLiteral("frame of controls") + n)) << e << true << 650;
            QTest::newRow(qPrintable(QStringLiteral("frame higher than the screen") + n)) << e << true << 1000;
        }
    }
    void aWindowGrownForAFrameIsFittedAgain() {
        QFETCH(QSize, ekran);
        QFETCH(bool, ramkaKontrolek);
        QFETCH(int, wysokosc);
        const test::Pulpit pulpit(ekran);
        QWidget okno;
        auto* uklad = new QVBoxLayout(&okno);
        uklad->addWidget(new QLineEdit(&okno));
        QWidget* ramka = ramkaKontrolek ? new QGroupBox(QStringLiteral("NOWA PARTIA"), &okno) : new QWidget(&okno);
        if (ramkaKontrolek) {
            auto* w = new QVBoxLayout(ramka);
            auto* pole = new QLineEdit(ramka);
            pole->setMinimumHeight(wysokosc);
            w->addWidget(pole);
        } else {
            ramka->setMinimumHeight(wysokosc);
        }
        ramka->hide();
        uklad->addWidget(ramka);
        okno.setGeometry(100, 300, 400, 200);
        okno.show();
        QApplication::processEvents();
        QVERIFY(ObszarEkranu(&okno).contains(ZasiegOkna(&okno)));
        ramka->show();
        // (the window's least size found again with the frame a moment after it opens)
        QApplication::processEvents();
        QApplication::processEvents();
        const QRect z = ZasiegOkna(&okno);
        const QString opis = QStringLiteral("%1,%2 %3×%4").arg(z.x()).arg(z.y()).arg(z.width()).arg(z.height());
        QVERIFY2(ObszarEkranu(&okno).contains(z), qPrintable(opis));
        if (wysokosc < ekran.height() - 100) QVERIFY2(okno.height() >= wysokosc, qPrintable(opis));
    }

    void aCutListShowsItsValueAsItsTooltip() {
        const test::Pulpit pulpit(QSize(1280, 800));
        QWidget okno;
        const QString wartosc = QStringLiteral("kał ze zgarniaków i ściółka z kurnika");
        auto* lista = new QComboBox(&okno);
        lista->addItems({QStringLiteral("krew"), wartosc});
        lista->setCurrentIndex(1);
        lista->setGeometry(10, 10, 70, 24);
        auto* wpisywana = new QComboBox(&okno);
        wpisywana->setEditable(true);
        wpisywana->setGeometry(10, 40, 70, 24);
        okno.resize(300, 100);
        okno.show();
        QApplication::processEvents();
        QCOMPARE(PodpowiedzListy(lista), wartosc);
        QCOMPARE(test::PodpowiedzNaLiscie(lista), wartosc);
        // a typed list given its value by the program shows its start, and says the rest
        wpisywana->setCurrentText(wartosc);
        QCOMPARE(wpisywana->lineEdit()->cursorPosition(), 0);
        QCOMPARE(test::PodpowiedzNaLiscie(wpisywana), wartosc);
        // wide enough: no tooltip, and one of its own stays
        lista->resize(400, 24);
        QCOMPARE(PodpowiedzListy(lista), QString());
        QCOMPARE(test::PodpowiedzNaLiscie(lista), QString());
        // cut, a tooltip of its own said under the value
        lista->resize(70, 24);
        lista->setToolTip(QStringLiteral("Rodzaj próbki"));
        QCOMPARE(test::PodpowiedzNaLiscie(lista), wartosc + QStringLiteral("\nRodzaj próbki"));
        lista->resize(400, 24);
        QCOMPARE(test::PodpowiedzNaLiscie(lista), QStringLiteral("Rodzaj próbki"));
    }

    // A list told to ask for a few characters only (its window short of room for its entries)
    // is as wide as its longest entry where its window has the room, and where the window has
    // not it takes those few characters (the window no wider), showing the entry from its
    // start with the whole as its tooltip; a list left to its own width keeps it.
    void aListIsAsWideAsItsLongestEntryWhereThereIsRoom_data() {
        QTest::addColumn<int>("szerokosc");
        QTest::addColumn<bool>("wlasna");
        QTest::addColumn<bool>("cala");
        QTest::newRow("room") << 900 << false << true;
        QTest::newRow("no room") << 420 << false << false;
        QTest::newRow("its own width") << 900 << true << false;
    }
    void aListIsAsWideAsItsLongestEntryWhereThereIsRoom() {
        QFETCH(int, szerokosc);
        QFETCH(bool, wlasna);
        QFETCH(bool, cala);
        const test::Pulpit pulpit(QSize(1280, 800));
        const QString najdluzszy =
            QStringLiteral("WYGASZENIU PIERWOTNEGO OGNISKA I ZNIESIENIU ŚRODKÓW PODJĘTYCH W CELU ZWALCZANIA");
        QWidget okno;
        auto* uklad = new QHBoxLayout(&okno);
        // the clerk in the box before it
        auto* przed = new QLineEdit(&okno);
        uklad->addWidget(przed);
        uklad->addWidget(new QLabel(QStringLiteral("Raport:"), &okno));
        auto* lista = new QComboBox(&okno);
        lista->setEditable(true);
        lista->addItems({QStringLiteral("POWZIĘCIU PODEJRZENIA WYSTĄPIENIA"), najdluzszy});
        lista->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        lista->setMinimumContentsLength(20);
        if (wlasna) ListaWlasnejSzerokosci(lista);
        uklad->addWidget(lista);
        uklad->addStretch();
        okno.resize(szerokosc, 60);
        okno.show();
        QApplication::processEvents();
        QCOMPARE(okno.width(), szerokosc);
        przed->setFocus();
        lista->setCurrentIndex(1);
        QApplication::processEvents();
        QCOMPARE(lista->lineEdit()->width() >= SzerokoscTekstuPola(lista->lineEdit(), najdluzszy), cala);
        if (!cala) {
            QCOMPARE(lista->lineEdit()->cursorPosition(), 0);
            QCOMPARE(test::PodpowiedzNaLiscie(lista), najdluzszy);
        }
        QVERIFY(lista->minimumSizeHint().width() < 300);
    }

    // A list opened shows its entries within the screen's working area: as wide as its longest
    // entry but never wider than the area (a longer entry cut at its end, whole in its
    // tooltip), more entries than the area's height holds reached by its scroll bar; wherever
    // the list stands.
    void anOpenListStaysWithinTheScreen_data() {
        QTest::addColumn<int>("znakow");
        QTest::addColumn<int>("wpisow");
        QTest::addColumn<int>("x");
        QTest::newRow("wider than the screen") << 150 << 26 << 0;
        QTest::newRow("wider than the screen, at its right") << 150 << 26 << 900;
        QTest::newRow("higher than the screen") << 20 << 80 << 300;
        QTest::newRow("wider than its box") << 60 << 5 << 900;
    }
    void anOpenListStaysWithinTheScreen() {
        QFETCH(int, znakow);
        QFETCH(int, wpisow);
        QFETCH(int, x);
        const test::Pulpit pulpit(QSize(1024, 768));
        QWidget okno;
        auto* lista = new QComboBox(&okno);
        for (int i = 0; i < wpisow; ++i) lista->addItem(QStringLiteral("Lecznica %1 ").arg(i) + QString(znakow, QLatin1Char('w')));
        lista->setGeometry(4, 4, 110, 24);
        okno.setGeometry(x, 300, 120, 40);
        okno.show();
        QApplication::processEvents();
        lista->showPopup();
        // (as the list put it: the offscreen platform moves a window shown again by a frame of
        // its own, which it draws for none)
        QWidget* rozwinieta = lista->view()->window();
        const QRect obszar = ObszarEkranu(&okno);
        const QRect r = rozwinieta->geometry();
        QApplication::processEvents();
        const QString opis = QStringLiteral("%1,%2 %3×%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
        QVERIFY2(obszar.contains(r), qPrintable(opis));
        const int najszerszy = QFontMetrics(lista->view()->font()).horizontalAdvance(lista->itemText(wpisow - 1));
        if (najszerszy + 40 < obszar.width()) {
            QVERIFY2(lista->view()->viewport()->width() >= najszerszy, qPrintable(opis));
        } else {
            QVERIFY2(r.width() >= obszar.width() - 8, qPrintable(opis));
            // (an entry longer than the screen cut at its end, whole in its tooltip)
            QVERIFY2(r.width() >= obszar.width() - 8, qPrintable(opis));
            QCOMPARE(lista->view()->textElideMode(), Qt::ElideRight);
            QCOMPARE(lista->itemData(wpisow - 1, Qt::ToolTipRole).toString(), lista->itemText(wpisow - 1));
        }
        // every entry reached: those that do not fit by the scroll bar
        const int wiersz = lista->view()->sizeHintForRow(0);
        if (wiersz * wpisow > r.height()) {
            QVERIFY2(lista->view()->verticalScrollBar()->isVisible(), qPrintable(opis));
            QVERIFY(lista->view()->verticalScrollBar()->maximum() > 0);
        }
        lista->hidePopup();
    }

    // The window system's answer to a resize asked before the window's least size grew (a
    // frame opened meanwhile), coming late: the window is not left smaller than its least
    // size, laid out and drawn so until a later answer comes, but asks for its least size again.
    void aLateAnswerLeavesNoWindowBelowItsLeastSize() {
        QDialog okno;
        okno.resize(500, 400);
        okno.show();
        QVERIFY(QTest::qWaitForWindowExposed(&okno));
        okno.setMinimumSize(450, 350);
        QApplication::processEvents();
        okno.windowHandle()->resize(300, 200);
        QTest::qWait(20);
        QVERIFY2(okno.width() >= 450 && okno.height() >= 350, qPrintable(QStringLiteral("%1×%2").arg(okno.width()).arg(okno.height())));
        QVERIFY2(okno.windowHandle()->width() >= 450 && okno.windowHandle()->height() >= 350,
                 qPrintable(QStringLiteral("asked for %1×%2").arg(okno.windowHandle()->width()).arg(okno.windowHandle()->height())));
    }

    // A frame kept over a list, opened in a window at a size too small for it (its least size
    // without the frame), grows the window as it is shown: before anything is drawn, not a
    // moment later.
    void aFrameKeptOverAListGrowsItsWindowAsItShows() {
        QDialog okno;
        okno.resize(500, 400);
        auto* lista = new QTableView(&okno);
        lista->setGeometry(12, 12, 476, 376);
        auto* ramka = new QGroupBox(QStringLiteral("RAMKA"), &okno);
        ramka->setAutoFillBackground(true);
        ramka->setGeometry(12, 12, 300, 300);
        (new QLineEdit(ramka))->setGeometry(12, 30, 200, 24);
        ramka->hide();
        RamkaNadLista(ramka, lista);
        RosnijZOknem(&okno);
        okno.show();
        QVERIFY(QTest::qWaitForWindowExposed(&okno));
        okno.resize(1, 1);
        QApplication::processEvents();
        QVERIFY2(okno.height() < 300, qPrintable(QStringLiteral("the window's least size %1×%2").arg(okno.width()).arg(okno.height())));
        ramka->show();
        const QRect r(ramka->mapTo(&okno, QPoint(0, 0)), ramka->size());
        QVERIFY2(okno.height() >= r.bottom() + 1 && okno.width() >= r.right() + 1,
                 qPrintable(QStringLiteral("the window %1×%2 as the frame at %3,%4 %5×%6 shows")
                                .arg(okno.width()).arg(okno.height()).arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height())));
    }

    void aPlacedFrameGrowsToItsContent() {
        const test::Pulpit pulpit(QSize(1280, 800));
        QWidget okno;
        okno.resize(600, 300);
        auto* ramka = new QGroupBox(QStringLiteral("NOWA PRÓBKA"), &okno);
        auto* uklad = new QVBoxLayout(ramka);
        auto* napis = new QLabel(QStringLiteral("Kopiuj gatunek, rasę, maść do następnej próbki"), ramka);
        uklad->addWidget(napis);
        ramka->setGeometry(500, 10, 60, 40);
        ramka->hide();
        okno.show();
        ramka->show();
        QApplication::processEvents();
        QVERIFY(ramka->width() >= uklad->minimumSize().width());
        QVERIFY(napis->width() >= napis->minimumSizeHint().width());
        // moved back inside the window
        QVERIFY(okno.rect().contains(ramka->geometry()));
    }
};

TAVREL_TEST(PrzewijanieTest)
#include "test_przewijanie.moc"
