// The batch windows' common machinery on bare controls: the toggled print frame, Escape
// cancelling the open frame alone, the question before typing is dropped by Escape or the
// window's close, an opening frame scrolled to its top, Enter in the remarks boxes, the herd-seat boxes (cleared,
// read, filled, the address copied while the switch is on), a refusal's box and focus, the
// switch's colour mark and the working month's check.
#include "programmes/common/ramki_okna.h"
#include "programmes/common/klawisze_ramek.h"
#include "programmes/common/opcje_okna.h"
#include "programmes/common/ramki_pod_listami.h"
#include "programmes/common/szukanie_siedziby.h"
#include "platform/desktop/pola/dlugosc_pola.h"
#include "platform/desktop/klawisze/enter_w_uwagach.h"
#include "platform/desktop/klawisze/wyjscie_z_pola.h"
#include "platform/desktop/okna/messages.h"
#include "platform/desktop/okna/odmowa.h"
#include "support/testmain.h"
#include "support/kontrolki.h"

#include <QCheckBox>
#include <QComboBox>
#include <QApplication>
#include <QDialog>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>

using namespace tavrel;
using namespace tavrel::wspolne;

namespace {

// Hands each event of the object it watches to `co`.
class ZdarzeniaPola : public QObject {
public:
    explicit ZdarzeniaPola(std::function<void(QEvent*)> co) : co_(std::move(co)) {}
    bool eventFilter(QObject*, QEvent* e) override {
        co_(e);
        return false;
    }

private:
    std::function<void(QEvent*)> co_;
};

struct SiedzibaOkna {
    QString nrGospod, wlasciciel, miejscowosc, nrPosesja, miejscowosc1, nrPosesja1, uwagi;
};

// A dialog with the herd-seat boxes.
struct OknoPartiiTestu {
    QDialog w;
    QLineEdit* nr = pole("TextNrGospodarstwa");
    QLineEdit* wlasciciel = pole("TextWlasciciel");
    QLineEdit* miejscowosc = pole("TextMiejscowoscPobr");
    QLineEdit* posesja = pole("TextNrPosesja");
    QLineEdit* miejscowosc1 = pole("TextMiejscowoscPobr1");
    QLineEdit* posesja1 = pole("TextNrPosesja1");
    QPlainTextEdit* uwagi = new QPlainTextEdit(&w);
    QCheckBox* wstaw = new QCheckBox(&w);
    PolaSiedziby p{nr, wlasciciel, miejscowosc, posesja, miejscowosc1, posesja1, uwagi, wstaw};

    QLineEdit* pole(const char* nazwa) {
        auto* e = new QLineEdit(&w);
        e->setObjectName(QString::fromLatin1(nazwa));
        return e;
    }
};

}  // namespace

class OknoPartiiTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // A divider stands along the middle of the room the controls leave it, a pixel clear of
    // them on either side; a room too narrow for that gets no line at all.
    void aDividerStandsInTheMiddleOfItsRoom_data() {
        QTest::addColumn<int>("kierunek");
        QTest::addColumn<QRect>("przerwa");
        QTest::addColumn<int>("grubosc");
        QTest::addColumn<QRect>("linia");
        QTest::newRow("across") << int(Qt::Horizontal) << QRect(0, 100, 800, 20) << 3 << QRect(0, 108, 800, 3);
        QTest::newRow("upright") << int(Qt::Vertical) << QRect(500, 120, 25, 300) << 1 << QRect(512, 120, 1, 300);
        QTest::newRow("a pixel either side") << int(Qt::Horizontal) << QRect(0, 50, 300, 3) << 1 << QRect(0, 51, 300, 1);
        QTest::newRow("too low") << int(Qt::Horizontal) << QRect(0, 50, 300, 4) << 3 << QRect();
        QTest::newRow("no room") << int(Qt::Vertical) << QRect(300, 0, 0, 300) << 1 << QRect();
        QTest::newRow("controls overlapping") << int(Qt::Vertical) << QRect(300, 0, -20, 300) << 1 << QRect();
        QTest::newRow("no length") << int(Qt::Vertical) << QRect(300, 200, 30, -40) << 1 << QRect();
    }
    void aDividerStandsInTheMiddleOfItsRoom() {
        QFETCH(int, kierunek);
        QFETCH(QRect, przerwa);
        QFETCH(int, grubosc);
        QFETCH(QRect, linia);
        const QRect r = MiejsceLinii(Qt::Orientation(kierunek), przerwa, grubosc);
        QCOMPARE(r.isEmpty(), linia.isEmpty());
        if (!linia.isEmpty()) QCOMPARE(r, linia);
        QWidget okno;
        auto* l = new QWidget(&okno);
        UlozLinie(l, Qt::Orientation(kierunek), przerwa, grubosc);
        QCOMPARE(l->geometry().isEmpty(), linia.isEmpty());
    }

    // An open frame at the foot of a window 1000 px wide (its lower edge at 700) covers each
    // control wholly or not at all: centred when it cuts none, else moved sideways as little as
    // it takes (6 px clear of the control it passes, or over it with 6 px to spare), else grown
    // over the controls it cuts, within the window.
    void anOpenFrameCoversAControlWhollyOrNotAtAll_data() {
        QTest::addColumn<QSize>("rozmiar");
        QTest::addColumn<QList<QRect>>("kontrolki");
        QTest::addColumn<QRect>("miejsce");
        const QSize ramka(600, 300);
        QTest::newRow("nothing beside: centred") << ramka << QList<QRect>{} << QRect(200, 400, 600, 300);
        QTest::newRow("covered whole where it stands")
            << ramka << QList<QRect>{QRect(300, 500, 100, 30), QRect(10, 100, 900, 200)} << QRect(200, 400, 600, 300);
        QTest::newRow("a column cut at its right: moved clear of it")
            << ramka << QList<QRect>{QRect(760, 450, 110, 28), QRect(760, 490, 110, 28)} << QRect(154, 400, 600, 300);
        QTest::newRow("cut at its left: over it with room to spare")
            << ramka << QList<QRect>{QRect(150, 600, 110, 28)} << QRect(144, 400, 600, 300);
        QTest::newRow("a control across its top: grown over it")
            << ramka << QList<QRect>{QRect(100, 380, 800, 40)} << QRect(100, 380, 800, 320);
        QTest::newRow("no room beside: grown over both")
            << QSize(900, 300) << QList<QRect>{QRect(20, 500, 110, 28), QRect(880, 500, 110, 28)} << QRect(20, 400, 970, 300);
        QTest::newRow("wider than the window") << QSize(1200, 300) << QList<QRect>{} << QRect(0, 400, 1000, 300);
    }
    void anOpenFrameCoversAControlWhollyOrNotAtAll() {
        QFETCH(QSize, rozmiar);
        QFETCH(QList<QRect>, kontrolki);
        QFETCH(QRect, miejsce);
        const QRect okno(0, 0, 1000, 706);
        const QRect r = MiejsceRamki(okno, 700, rozmiar, kontrolki);
        QCOMPARE(r, miejsce);
        QVERIFY(okno.contains(r));
        for (const QRect& k : kontrolki) QVERIFY2(!r.intersects(k) || r.contains(k), qPrintable(QStringLiteral("%1,%2").arg(k.x()).arg(k.y())));
    }

    void printFrameToggles() {
        QDialog w;
        auto* ramka = new QGroupBox(&w);
        ramka->hide();
        QVERIFY(PrzelaczRamke(ramka));
        QVERIFY(!ramka->isHidden());
        QVERIFY(!PrzelaczRamke(ramka));
        QVERIFY(ramka->isHidden());
        PokazRamke(ramka, QStringLiteral("NOWA PARTIA"));
        QCOMPARE(ramka->title(), QStringLiteral("NOWA PARTIA"));
        QVERIFY(!ramka->isHidden());
    }

    // Escape through its rule: the open frame alone is cancelled by its "Anuluj", the
    // innermost around the focus; another key is left to the window; with nothing open the
    // window closes.
    void escapeCancelsTheOpenFrameAlone() {
        QDialog w;
        QStringList anulowane;
        QList<QGroupBox*> ramki;
        for (const char* n : {"a", "b"}) {
            auto* r = new QGroupBox(&w);
            auto* pole = new QLineEdit(r);
            pole->setObjectName(QStringLiteral("Text") + QLatin1String(n));
            auto* anuluj = new QPushButton(QStringLiteral("&Anuluj"), r);
            anuluj->setObjectName(QStringLiteral("ComAnulujFr") + QLatin1String(n));
            QObject::connect(anuluj, &QPushButton::clicked, r, [&anulowane, r, n] {
                anulowane << QLatin1String(n);
                r->hide();
            });
            auto* l = new QVBoxLayout(r);
            l->addWidget(pole);
            l->addWidget(anuluj);
            r->move(0, ramki.size() * 80);
            r->hide();
            ramki << r;
        }
        w.resize(300, 200);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        PokazRamke(ramki[1], QStringLiteral("B"));
        QApplication::processEvents();
        QLineEdit* pole = ramki[1]->findChild<QLineEdit*>();
        QVERIFY(DajFokus(pole));
        QTest::keyClick(pole, Qt::Key_Return);
        QCOMPARE(anulowane, QStringList{});
        QTest::keyClick(pole, Qt::Key_Escape);
        QCOMPARE(anulowane, QStringList{"b"});
        QVERIFY(w.isVisible());
        QVERIFY(ramki[0]->isHidden());
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &w, Qt::Key_Escape);
        QCOMPARE(anulowane, QStringList{"b"});
        QVERIFY(!w.isVisible());  // nothing open: the window closes
    }

    // A guarded frame: Escape drops it at once while nothing was typed (the values the window
    // put in are no change), asks while something was, Nie (the default) keeping the frame
    // with what was typed; a frame filled anew starts without changes.
    void escapeAsksBeforeDroppingTypedChanges_data() {
        QTest::addColumn<QString>("wpis");       // what is typed ("" nothing)
        QTest::addColumn<bool>("przelacz");      // a switch of the frame clicked
        QTest::addColumn<int>("odpowiedz");      // the answer to the question
        QTest::addColumn<bool>("pytanie");
        QTest::addColumn<bool>("anulowana");
        QTest::newRow("nothing typed") << QString() << false << int(msg::Answer::No) << false << true;
        QTest::newRow("typed, No keeps it") << "PL005123" << false << int(msg::Answer::No) << true << false;
        QTest::newRow("typed, Yes drops it") << "PL005123" << false << int(msg::Answer::Yes) << true << true;
        QTest::newRow("switch clicked") << QString() << true << int(msg::Answer::No) << true << false;
    }
    void escapeAsksBeforeDroppingTypedChanges() {
        QFETCH(QString, wpis);
        QFETCH(bool, przelacz);
        QFETCH(int, odpowiedz);
        QFETCH(bool, pytanie);
        QFETCH(bool, anulowana);
        msg::Recorder r;
        r.answer(msg::Answer(odpowiedz));
        QDialog w;
        auto* ramka = new QGroupBox(&w);
        auto* pole = new QLineEdit(ramka);
        auto* opcja = new QCheckBox(ramka);
        auto* anuluj = new QPushButton(QStringLiteral("&Anuluj"), ramka);
        anuluj->setObjectName(QStringLiteral("ComAnulujFr"));
        auto* l = new QVBoxLayout(ramka);
        for (QWidget* k : {static_cast<QWidget*>(pole), static_cast<QWidget*>(opcja), static_cast<QWidget*>(anuluj)}) l->addWidget(k);
        int anulowano = 0;
        QObject::connect(anuluj, &QPushButton::clicked, ramka, [&] {
            ++anulowano;
            ramka->hide();
        });
        ramka->hide();
        PilnujZmian({ramka});
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        PokazRamke(ramka, QStringLiteral("NOWA PRÓBKA"));
        pole->setText(QStringLiteral("PL005"));  // the window's proposal
        if (!wpis.isEmpty()) QVERIFY(Dopisz(pole, wpis.mid(5)));
        else QVERIFY(DajFokus(pole));
        if (przelacz) QTest::mouseClick(opcja, Qt::LeftButton, {}, QPoint(6, opcja->height() / 2));  // on its box
        QCOMPARE(RamkaZmieniona(ramka), pytanie);
        QVERIFY(DajFokus(pole));
        QTest::keyClick(pole, Qt::Key_Escape);
        QCOMPARE(anulowano, anulowana ? 1 : 0);
        QVERIFY(w.isVisible());
        QCOMPARE(r.texts(), pytanie ? QStringList{"Czy porzucić wprowadzone zmiany?"} : QStringList{});
        if (pytanie) {
            QCOMPARE(r.entries[0].box.buttons, msg::Buttons::YesNo);
            QCOMPARE(r.entries[0].box.defaultAnswer, msg::Answer::No);
        }
        QCOMPARE(pole->text(), anulowana ? pole->text() : wpis.isEmpty() ? QStringLiteral("PL005") : wpis);
        // Shown again and filled anew: no change until the user types.
        PokazRamke(ramka, QStringLiteral("NOWA PRÓBKA"));
        pole->setText(QStringLiteral("PL005"));
        QVERIFY(!RamkaZmieniona(ramka));
    }

    // The guard on the window: an Escape that reaches the window (which closes it, or cancels
    // the frame) and the window's close ask before typed changes go; Nie keeps the window,
    // the frame and what was typed, Tak lets the window go on, asking no second time.
    void closingTheWindowAsksBeforeDroppingTyping_data() {
        QTest::addColumn<bool>("escape");         // Escape, else the window's close
        QTest::addColumn<bool>("ramkaAnuluje");   // the window's Escape cancels the frame
        QTest::addColumn<bool>("wpis");           // something typed
        QTest::addColumn<int>("odpowiedz");
        QTest::addColumn<bool>("pytanie");
        QTest::addColumn<bool>("oknoZostaje");
        QTest::addColumn<bool>("ramkaZostaje");
        const int tak = int(msg::Answer::Yes), nie = int(msg::Answer::No);
        QTest::newRow("Escape closing, nothing typed") << true << false << false << nie << false << false << true;
        QTest::newRow("Escape closing, Nie") << true << false << true << nie << true << true << true;
        QTest::newRow("Escape closing, Tak") << true << false << true << tak << true << false << true;
        QTest::newRow("Escape cancelling, Nie") << true << true << true << nie << true << true << true;
        QTest::newRow("Escape cancelling, Tak") << true << true << true << tak << true << true << false;
        QTest::newRow("close, nothing typed") << false << false << false << nie << false << false << true;
        QTest::newRow("close, Nie") << false << false << true << nie << true << true << true;
        QTest::newRow("close, Tak") << false << false << true << tak << true << false << true;
    }
    void closingTheWindowAsksBeforeDroppingTyping() {
        QFETCH(bool, escape);
        QFETCH(bool, ramkaAnuluje);
        QFETCH(bool, wpis);
        QFETCH(int, odpowiedz);
        QFETCH(bool, pytanie);
        QFETCH(bool, oknoZostaje);
        QFETCH(bool, ramkaZostaje);
        msg::Recorder r;
        r.answer(msg::Answer(odpowiedz));
        // A window whose Escape cancels its frame (by its "Anuluj", as the batch windows' frames), or closes it.
        struct OknoZRamka : QDialog {
            QGroupBox* ramka = new QGroupBox(this);
        } w;
        auto* pole = new QLineEdit(w.ramka);
        auto* l = new QVBoxLayout(w.ramka);
        l->addWidget(pole);
        if (ramkaAnuluje) {
            auto* anuluj = new QPushButton(QStringLiteral("&Anuluj"), w.ramka);
            anuluj->setObjectName(QStringLiteral("ComAnulujFr"));
            l->addWidget(anuluj);
            QObject::connect(anuluj, &QPushButton::clicked, w.ramka, &QWidget::hide);
        }
        pole->setObjectName(QStringLiteral("TextGmina"));
        w.ramka->hide();
        PilnujZmian({w.ramka});
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        PokazRamke(w.ramka, QStringLiteral("NOWA PRÓBKA"));
        QVERIFY(DajFokus(pole));
        if (wpis) QTest::keyClicks(pole, QStringLiteral("Dobra"));
        if (escape) QTest::keyClick(pole, Qt::Key_Escape);
        else w.close();
        QCOMPARE(r.texts(), pytanie ? QStringList{"Czy porzucić wprowadzone zmiany?"} : QStringList{});
        QCOMPARE(w.isVisible(), oknoZostaje);
        QCOMPARE(!w.ramka->isHidden(), ramkaZostaje);
        if (oknoZostaje && ramkaZostaje) {
            QCOMPARE(pole->text(), QStringLiteral("Dobra"));
            // still guarded: the next try asks again
            r.clear();
            QTest::keyClick(pole, Qt::Key_Escape);
            QCOMPARE(r.texts(), QStringList{"Czy porzucić wprowadzone zmiany?"});
        }
    }

    // A frame that opens starts at the top of its scrolling content, wherever the last
    // record left it, and the box the window focuses is brought into view; a frame already
    // open (the next entry of a series) keeps its place.
    void anOpeningFrameStartsAtItsTop_data() {
        QTest::addColumn<QString>("fokus");  // the box focused after the opening
        QTest::addColumn<bool>("otwarta");   // the frame was open already
        QTest::addColumn<bool>("naGorze");
        QTest::newRow("focus at the top") << "TextNr" << false << true;
        QTest::newRow("focus at the foot") << "TextUwagi" << false << false;
        QTest::newRow("shown again while open") << "" << true << false;
    }
    void anOpeningFrameStartsAtItsTop() {
        QFETCH(QString, fokus);
        QFETCH(bool, otwarta);
        QFETCH(bool, naGorze);
        QDialog w;
        w.resize(300, 200);
        auto* ramka = new QGroupBox(&w);
        ramka->setGeometry(0, 0, 300, 200);
        auto* przewijanie = new QScrollArea(ramka);
        przewijanie->setGeometry(0, 20, 300, 180);
        auto* strona = new QWidget;
        strona->resize(600, 1000);
        auto* nr = new QLineEdit(strona);
        nr->setObjectName(QStringLiteral("TextNr"));
        nr->setGeometry(5, 5, 100, 24);
        auto* uwagi = new QLineEdit(strona);
        uwagi->setObjectName(QStringLiteral("TextUwagi"));
        uwagi->setGeometry(150, 950, 100, 24);
        przewijanie->setWidget(strona);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // the last record was left at the foot of the frame, at its right
        for (QScrollBar* b : {przewijanie->verticalScrollBar(), przewijanie->horizontalScrollBar()})
            b->setValue(b->maximum());
        QVERIFY(przewijanie->verticalScrollBar()->value() > 0);
        QVERIFY(przewijanie->horizontalScrollBar()->value() > 0);
        if (!otwarta) ramka->hide();
        PokazRamke(ramka, QStringLiteral("NOWA PRÓBKA"));
        if (!fokus.isEmpty()) w.findChild<QWidget*>(fokus)->setFocus();
        QApplication::processEvents();
        const int v = przewijanie->verticalScrollBar()->value();
        QCOMPARE(v == 0 && przewijanie->horizontalScrollBar()->value() == 0, naGorze);
        if (fokus.isEmpty()) return;
        QWidget* f = w.findChild<QWidget*>(fokus);
        QCOMPARE(w.focusWidget(), f);
        const QRect widac(QPoint(0, 0), przewijanie->viewport()->size());
        QVERIFY(widac.contains(QRect(f->mapTo(przewijanie->viewport(), QPoint(0, 0)), f->size())));
    }

    // The batch windows' remarks as a batch window states them (the batch's keep text and
    // caret, the herd seat's move on), another multi-line box of the window left to the
    // default (on), a letter typed as ever: through the event loop, with the guards.
    void enterInRemarks_data() {
        QTest::addColumn<int>("ktory");  // 0 the batch remarks, 1 the herd seat's, 2 another box
        QTest::addColumn<int>("klawisz");
        QTest::addColumn<bool>("zostaje");  // the focus stays in the box
        QTest::addColumn<QString>("tekst");
        QTest::newRow("batch remarks Return") << 0 << int(Qt::Key_Return) << true << "ab";
        QTest::newRow("herd-seat remarks Enter") << 1 << int(Qt::Key_Enter) << false << "ab";
        QTest::newRow("remarks letter") << 0 << int(Qt::Key_A) << true << "aba";
        QTest::newRow("other box Return") << 2 << int(Qt::Key_Return) << false << "ab";
    }
    void enterInRemarks() {
        QFETCH(int, ktory);
        QFETCH(int, klawisz);
        QFETCH(bool, zostaje);
        QFETCH(QString, tekst);
        QDialog w;
        auto* l = new QVBoxLayout(&w);
        QPlainTextEdit* o[] = {new QPlainTextEdit, new QPlainTextEdit, new QPlainTextEdit};
        for (QPlainTextEdit* t : o) l->addWidget(t);
        l->addWidget(new QLineEdit);
        PilnujUwag(o[0], {PoEnterze::Nic});
        PilnujUwag(o[1], {PoEnterze::Dalej});
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QApplication::setActiveWindow(&w);
        QPlainTextEdit* t = o[ktory];
        t->setFocus();
        QTest::keyClicks(t, QStringLiteral("ab"));
        QTest::keyClick(t, Qt::Key(klawisz), Qt::NoModifier);
        QTRY_COMPARE(QApplication::focusWidget() == t, zostaje);
        QCOMPARE(t->toPlainText(), tekst);
    }

    void focusLeftWithinWindow() {
        QFocusEvent tab(QEvent::FocusOut, Qt::TabFocusReason);
        QFocusEvent okno(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
        QFocusEvent popup(QEvent::FocusOut, Qt::PopupFocusReason);
        QFocusEvent wejscie(QEvent::FocusIn, Qt::TabFocusReason);
        QVERIFY(WyjscieZPola(&tab));
        QVERIFY(!WyjscieZPola(&okno));
        QVERIFY(!WyjscieZPola(&popup));
        QVERIFY(!WyjscieZPola(&wejscie));
        // leaving for the frame's "Anuluj" looks nothing up; for another button it does
        QWidget okno2;
        QLineEdit pole(&okno2);
        QPushButton anuluj(&okno2), zapisz(&okno2);
        anuluj.setObjectName(QStringLiteral("ComAnulujFr"));
        zapisz.setObjectName(QStringLiteral("ComZapiszFr"));
        okno2.show();
        QApplication::setActiveWindow(&okno2);
        for (auto [przycisk, szuka] : {std::pair{&anuluj, false}, std::pair{&zapisz, true}}) {
            QVERIFY(DajFokus(&pole));
            bool szukane = false;
            ZdarzeniaPola obserwator([&](QEvent* e) { szukane = szukane || WyjscieZPola(e); });
            pole.installEventFilter(&obserwator);
            przycisk->setFocus(Qt::TabFocusReason);
            pole.removeEventFilter(&obserwator);
            QCOMPARE(szukane, szuka);
        }
    }

    // The address is copied while the switch is on (at once when it is switched on), not
    // after it is switched off; clearing empties every box, reading takes every box.
    void herdSeatBoxes() {
        OknoPartiiTestu o;
        PolaczKopieAdresu(&o.w, o.p);
        WpiszSiedzibe(o.p, "PL123", "Kowalski", "Lipno", "Polna 1");
        QVERIFY(o.miejscowosc1->text().isEmpty());
        o.wstaw->setChecked(true);
        QCOMPARE(o.miejscowosc1->text(), QStringLiteral("Lipno"));
        QCOMPARE(o.posesja1->text(), QStringLiteral("Polna 1"));
        o.posesja->setText("Polna 2");
        QCOMPARE(o.posesja1->text(), QStringLiteral("Polna 2"));
        o.wstaw->setChecked(false);
        o.miejscowosc->setText("Rypin");
        QCOMPARE(o.miejscowosc1->text(), QStringLiteral("Lipno"));
        o.uwagi->setPlainText("uwaga");

        SiedzibaOkna d;
        CzytajSiedzibe(o.p, d);
        QCOMPARE(QStringList({d.nrGospod, d.wlasciciel, d.miejscowosc, d.nrPosesja, d.miejscowosc1, d.nrPosesja1, d.uwagi}),
                 QStringList({"PL123", "Kowalski", "Rypin", "Polna 2", "Lipno", "Polna 2", "uwaga"}));
        WyczyscSiedzibe(o.p);
        CzytajSiedzibe(o.p, d);
        for (const QString& t : {d.nrGospod, d.wlasciciel, d.miejscowosc, d.nrPosesja, d.miejscowosc1, d.nrPosesja1, d.uwagi})
            QVERIFY(t.isEmpty());
    }

    // The refusal's box is shown when it has a text; its control takes the focus, with the
    // text selected (unless the refusal puts the cursor at its end).
    void refusalShownAndFocused() {
        OknoPartiiTestu o;
        o.w.show();
        o.w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&o.w));
        msg::Recorder r;
        o.wlasciciel->setText("Nowak");
        PokazOdmowe(&o.w, OdmowaOstrzezenie(3, "Wpisz właściciela!", "TextWlasciciel"));
        QCOMPARE(r.texts(), QStringList{"Wpisz właściciela!"});
        QCOMPARE(o.w.focusWidget(), o.wlasciciel);
        QCOMPARE(o.wlasciciel->selectedText(), QStringLiteral("Nowak"));

        Odmowa cicha{4, {}, QStringLiteral("TextNrGospodarstwa"), true};
        o.nr->setText("PL1");
        PokazOdmowe(&o.w, cicha);
        QCOMPARE(r.entries.size(), 1);
        QCOMPARE(o.w.focusWidget(), o.nr);
        QCOMPARE(o.nr->selectedText(), QStringLiteral("PL1"));

        // A name no control bears is the check's fault: logged (and, by default under
        // tests, the end of the program); the box is shown and the focus stays.
        const bool konczy = ZlaKontrolkaOdmowyKonczy(false);
        o.w.setObjectName(QStringLiteral("OknoProby"));
        QTest::ignoreMessage(QtCriticalMsg, "Odmowa wskazuje kontrolkę NieMaTakiego, której okno OknoProby nie ma.");
        PokazOdmowe(&o.w, OdmowaInformacja(5, "Brak pola", "NieMaTakiego"));
        ZlaKontrolkaOdmowyKonczy(konczy);
        QCOMPARE(r.entries.size(), 2);
        QCOMPARE(o.w.focusWidget(), o.nr);
    }

    // A refusal's control takes the focus with its text as the refusal says, a list's typed
    // text as a box's; the length refusal is shown so, on a list as on a box.
    void aRefusalSelectsTheTextOrPutsTheCursorAtItsEnd_data() {
        QTest::addColumn<QString>("kontrolka");
        QTest::addColumn<QString>("jak");  // zaznacz, koniec, dlugosc
        for (const char* k : {"QLineEdit", "QComboBox", "QPlainTextEdit"})
            for (const char* j : {"zaznacz", "koniec", "dlugosc"})
                if (QLatin1String(k) != QLatin1String("QPlainTextEdit") || QLatin1String(j) != QLatin1String("dlugosc"))
                    QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(QLatin1String(k), QLatin1String(j))))
                        << QString::fromLatin1(k) << QString::fromLatin1(j);
    }
    void aRefusalSelectsTheTextOrPutsTheCursorAtItsEnd() {
        QFETCH(QString, kontrolka);
        QFETCH(QString, jak);
        QDialog w;
        auto* l = new QVBoxLayout(&w);
        auto* inne = new QLineEdit(&w);
        l->addWidget(inne);
        QWidget* pole = nullptr;
        QLineEdit* tekst = nullptr;
        QPlainTextEdit* wiele = nullptr;
        if (kontrolka == u"QLineEdit") pole = tekst = new QLineEdit(QStringLiteral("Kowalski"), &w);
        if (kontrolka == u"QComboBox") {
            auto* c = new QComboBox(&w);
            c->setEditable(true);
            c->setEditText(QStringLiteral("Kowalski"));
            pole = c;
            tekst = c->lineEdit();
        }
        if (kontrolka == u"QPlainTextEdit") pole = wiele = new QPlainTextEdit(QStringLiteral("Kowalski"), &w);
        pole->setObjectName(QStringLiteral("PoleOdmowy"));
        l->addWidget(pole);
        w.show();
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        inne->setFocus();
        if (tekst) tekst->setCursorPosition(2);
        msg::Recorder r;
        if (jak == u"dlugosc") {
            UstawDlugoscKolumny(pole, 5, QStringLiteral("Właściciel"));
            QVERIFY(!DlugosciPolPrzyjete(&w));
            QCOMPARE(r.titles(), QStringList{QStringLiteral("INFORMACJA")});
        } else {
            Odmowa o = OdmowaOstrzezenie(1, QStringLiteral("Popraw!"), QStringLiteral("PoleOdmowy"));
            o.zaznacz = jak == u"zaznacz";
            o.naKoniec = jak == u"koniec";
            PokazOdmowe(&w, o);
            QCOMPARE(r.texts(), QStringList{QStringLiteral("Popraw!")});
        }
        QVERIFY(pole->hasFocus());
        const bool zaznaczony = jak != u"koniec";
        if (tekst) {
            QCOMPARE(tekst->selectedText(), zaznaczony ? QStringLiteral("Kowalski") : QString());
            if (!zaznaczony) QCOMPARE(tekst->cursorPosition(), 8);
        } else {
            QCOMPARE(wiele->textCursor().selectedText(), zaznaczony ? QStringLiteral("Kowalski") : QString());
            if (!zaznaczony) QVERIFY(wiele->textCursor().atEnd());
        }
    }

    void colourMark() {
        QCheckBox c;
        KolorCheck(&c, true, QColor(0, 0, 255));
        QCOMPARE(c.palette().color(QPalette::WindowText), QColor(0, 0, 255));
        QCOMPARE(c.palette().color(QPalette::ButtonText), QColor(0, 0, 255));
        KolorCheck(&c, false, QColor(0, 0, 255));
        QCOMPARE(c.palette().color(QPalette::WindowText), QColor(Qt::black));
    }

    void workingMonth_data() {
        QTest::addColumn<QDate>("data");
        QTest::addColumn<QString>("robocza");
        QTest::addColumn<bool>("zgodna");
        QTest::newRow("same month") << QDate(2026, 3, 31) << "01.03.2026" << true;
        QTest::newRow("next month") << QDate(2026, 4, 1) << "31.03.2026" << false;
        QTest::newRow("same month other year") << QDate(2025, 3, 5) << "05.03.2026" << false;
        QTest::newRow("no date picked") << QDate() << "05.03.2026" << false;
    }
    void workingMonth() {
        QFETCH(QDate, data);
        QFETCH(QString, robocza);
        QFETCH(bool, zgodna);
        QLabel l(" " + robocza + " ");
        QCOMPARE(WMiesiacuRoboczym(data, &l), zgodna);
    }
};

TAVREL_TEST(OknoPartiiTest)
#include "test_okno_partii.moc"
