// A focus the program gives a turn of the event loop later (a frame's first box once the
// frame is laid out): the keys typed at once after the press that opened the frame, before
// the loop turned, are typed into the box that focus lands in, in their order, as the same
// keys are once it has landed; those of another window go their way at once, and a focus
// that is not given after all keeps none of them. The hold begins with the press itself: the
// keys typed while the button is held down (the pointer, Space) or between its access key and
// the click a moment after go there too, or into a window the press opens; a press that gives
// no focus holds them only while it lasts. A box only its button fills hands its keys to the
// window the button's click opens, the key that asked for the click first. The keys typed at
// once after a click on a box go into that box, where the click put the cursor, whether they
// come after the click or, as under a window manager holding the click, before it; the box
// left keeps what it held.
#include "platform/desktop/klawisze/fokus_odlozony.h"
#include "support/klik_i_klawisze.h"
#include "support/testmain.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFocusEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include <optional>

using namespace tavrel;

namespace {

// A window with a button opening a frame of two boxes, whose first box takes the focus a turn
// later (and with `dwaRuchy` a turn after that, as the move asks for another).
struct OknoZRamkaOdlozona {
    QWidget okno;
    QPushButton* przycisk = new QPushButton(QStringLiteral("&Dodaj"), &okno);
    QFrame* ramka = new QFrame(&okno);
    QLineEdit* pierwsze = new QLineEdit(ramka);
    QLineEdit* drugie = new QLineEdit(ramka);
    int nacisniecia = 0;

    OknoZRamkaOdlozona(bool wylacza, bool dwaRuchy) {
        auto* uklad = new QVBoxLayout(&okno);
        uklad->addWidget(przycisk);
        uklad->addWidget(ramka);
        auto* wRamce = new QVBoxLayout(ramka);
        wRamce->addWidget(pierwsze);
        wRamce->addWidget(drugie);
        ramka->hide();
        QObject::connect(przycisk, &QPushButton::clicked, &okno, [this, wylacza, dwaRuchy] {
            ++nacisniecia;
            // (the button disabled while its frame stands open, before it shows: the focus
            // then stands nowhere)
            if (wylacza) przycisk->setEnabled(false);
            ramka->show();
            // the first box, unless the focus stands in the frame already
            const auto doPierwszego = [this] {
                if (!ramka->isAncestorOf(QApplication::focusWidget())) pierwsze->setFocus(Qt::OtherFocusReason);
            };
            FokusOdlozony(ramka, [this, dwaRuchy, doPierwszego] {
                if (dwaRuchy) FokusOdlozony(ramka, doPierwszego);
                else doPierwszego();
            });
        });
        okno.show();
        QApplication::setActiveWindow(&okno);
        przycisk->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
    }
};

// The keys one after another where the window system sends them (the window itself where
// its focus stands nowhere), before the loop turns.
void piszPrzedFokusem(QWidget* okno, const QString& klawisze) {
    for (const QChar c : klawisze) {
        QWidget* w = QApplication::focusWidget();
        if (c == u'\t') QTest::keyClick(w ? w : okno, Qt::Key_Tab);
        else QTest::keyClick(w ? w : okno, char(c.unicode()));
    }
}

// A window whose first focus is given a turn later, onto its first box, while a button before
// it in the Tab order may hold the focus the window system gave first.
struct OknoZFokusemOdlozonym {
    QWidget okno;
    QPushButton* przycisk = new QPushButton(QStringLiteral("Szukaj"), &okno);
    QLineEdit* pierwsze = new QLineEdit(&okno);
    QLineEdit* drugie = new QLineEdit(&okno);
    int nacisniecia = 0;

    OknoZFokusemOdlozonym() {
        auto* uklad = new QVBoxLayout(&okno);
        uklad->addWidget(przycisk);
        uklad->addWidget(pierwsze);
        uklad->addWidget(drugie);
        QObject::connect(przycisk, &QPushButton::clicked, &okno, [this] { ++nacisniecia; });
    }
    void pokaz() {
        okno.show();
        const auto czeka = [this] { return !okno.focusWidget() || okno.focusWidget() == przycisk; };
        FokusOdlozony(&okno, [this, czeka] {
            FokusOdlozony(&okno, [this] {
                if (!okno.focusWidget() || okno.focusWidget() == przycisk) pierwsze->setFocus(Qt::OtherFocusReason);
            }, czeka);
        }, czeka);
    }
};

// A window with a box and a button that opens nothing, or a window of two boxes (`okno`)
// shown beside it, whose first box takes the focus as it opens.
struct OknoZSzukaniem {
    QWidget okno;
    QLineEdit* pole = new QLineEdit(&okno);
    QPushButton* przycisk = new QPushButton(QStringLiteral("&Szukaj"), &okno);
    QWidget otwierane;
    QLineEdit* pierwsze = new QLineEdit(&otwierane);
    QLineEdit* drugie = new QLineEdit(&otwierane);
    int nacisniecia = 0;

    explicit OknoZSzukaniem(bool otwiera) {
        auto* uklad = new QVBoxLayout(&okno);
        uklad->addWidget(pole);
        uklad->addWidget(przycisk);
        auto* wOknie = new QVBoxLayout(&otwierane);
        wOknie->addWidget(pierwsze);
        wOknie->addWidget(drugie);
        QObject::connect(przycisk, &QPushButton::clicked, &okno, [this, otwiera] {
            ++nacisniecia;
            if (otwiera) otwierane.show();
        });
        okno.show();
        QApplication::setActiveWindow(&okno);
        pole->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
    }
};

// The button pressed as `jak` says ("litera": its access key, the click coming a moment
// later; "spacja": Space held down; "wskaznik": the pointer held down), `klawisze` typed
// where the window system sends them while it is (before the click), then let go.
void naciskajPiszac(QAbstractButton* b, const QString& jak, const QString& klawisze) {
    const auto pisz = [b] (const QString& k) { piszPrzedFokusem(b->window(), k); };
    if (jak == u"litera") {
        QWidget* f = QApplication::focusWidget();
        QTest::keyClick(f ? f : b->window(), b->shortcut()[0].key(), Qt::AltModifier);
        pisz(klawisze);
    } else if (jak == u"spacja") {
        b->setFocus(Qt::TabFocusReason);
        QTest::keyPress(b, Qt::Key_Space);
        pisz(klawisze);
        QTest::keyRelease(b, Qt::Key_Space);
    } else {
        QTest::mousePress(b, Qt::LeftButton);
        pisz(klawisze);
        QTest::mouseRelease(b, Qt::LeftButton);
    }
}

// A window with a box only its button fills (as a calendar-only date): a key typed into the
// box asks for the button's click, which opens a modal window with a box of its own
// (`otwiera`), or opens nothing and sends the focus on to the box after it.
struct OknoZPolemPrzycisku : public QObject {
    QWidget okno;
    QLineEdit* pole = new QLineEdit(&okno);
    QPushButton* przycisk = new QPushButton(QStringLiteral("..."), &okno);
    QLineEdit* dalej = new QLineEdit(&okno);
    QDialog wybor;
    QLineEdit* wpis = new QLineEdit(&wybor);
    int klikniecia = 0;

    explicit OknoZPolemPrzycisku(bool otwiera) {
        auto* uklad = new QVBoxLayout(&okno);
        for (QWidget* w : {static_cast<QWidget*>(pole), static_cast<QWidget*>(przycisk), static_cast<QWidget*>(dalej)})
            uklad->addWidget(w);
        (new QVBoxLayout(&wybor))->addWidget(wpis);
        pole->setReadOnly(true);
        pole->installEventFilter(this);
        QObject::connect(przycisk, &QPushButton::clicked, &okno, [this, otwiera] {
            ++klikniecia;
            if (!otwiera) return dalej->setFocus(Qt::OtherFocusReason);
            wpis->setFocus(Qt::OtherFocusReason);
            wybor.exec();
        });
        okno.show();
        QApplication::setActiveWindow(&okno);
        pole->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
    }
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() != QEvent::KeyPress) return false;
        KlikPozniej(przycisk, static_cast<QKeyEvent*>(e));
        return true;
    }
};

// A window of boxes of every kind the clerk types into, and a caption taking no focus.
struct OknoPol {
    QWidget okno;
    QLineEdit* miejscowosc = new QLineEdit(&okno);
    QLineEdit* numer = new QLineEdit(&okno);
    QComboBox* lista = new QComboBox(&okno);
    QPlainTextEdit* uwagi = new QPlainTextEdit(&okno);
    QLabel* podpis = new QLabel(QStringLiteral("Podpis"), &okno);

    OknoPol() {
        lista->setEditable(true);
        lista->addItems({QStringLiteral("Kraków"), QStringLiteral("Wieś")});
        lista->setEditText(QString());
        auto* uklad = new QVBoxLayout(&okno);
        for (QWidget* w : {static_cast<QWidget*>(miejscowosc), static_cast<QWidget*>(numer), static_cast<QWidget*>(lista),
                           static_cast<QWidget*>(uwagi), static_cast<QWidget*>(podpis)})
            uklad->addWidget(w);
        okno.show();
        QApplication::setActiveWindow(&okno);
        QApplication::processEvents();
    }
    QWidget* pole(const QString& n) {
        if (n == u"miejscowosc") return miejscowosc;
        if (n == u"numer") return numer;
        if (n == u"lista") return lista;
        if (n == u"uwagi") return uwagi;
        return podpis;
    }
    static QString tekst(QWidget* w) {
        if (auto* e = qobject_cast<QLineEdit*>(w)) return e->text();
        if (auto* c = qobject_cast<QComboBox*>(w)) return c->currentText();
        if (auto* p = qobject_cast<QPlainTextEdit*>(w)) return p->toPlainText();
        return {};
    }
};

}  // namespace

class FokusOdlozonyTest : public QObject {
    Q_OBJECT
private Q_SLOTS:

    void keysTypedBeforeTheFocusLandsGoWhereItLands_data() {
        QTest::addColumn<bool>("spacja");  // the button pressed by Space, else clicked
        QTest::addColumn<bool>("wylacza");
        QTest::addColumn<bool>("dwaRuchy");
        QTest::addColumn<QString>("klawisze");
        QTest::addColumn<QString>("wPierwszym");
        QTest::addColumn<QString>("wDrugim");
        QTest::newRow("Space, the button disabled") << true << true << false << "12" << "12" << "";
        QTest::newRow("a click, the button disabled") << false << true << false << "12" << "12" << "";
        QTest::newRow("Space, the button kept") << true << false << false << "1 2" << "1 2" << "";
        QTest::newRow("a click, the button kept") << false << false << false << "12" << "12" << "";
        QTest::newRow("the move asking for another") << true << true << true << "12" << "12" << "";
        QTest::newRow("Tab among the keys") << true << true << false << "1\t2" << "1" << "2";
    }
    void keysTypedBeforeTheFocusLandsGoWhereItLands() {
        QFETCH(bool, spacja);
        QFETCH(bool, wylacza);
        QFETCH(bool, dwaRuchy);
        QFETCH(QString, klawisze);
        QFETCH(QString, wPierwszym);
        QFETCH(QString, wDrugim);
        OknoZRamkaOdlozona o(wylacza, dwaRuchy);
        if (spacja) QTest::keyClick(o.przycisk, Qt::Key_Space);
        else QTest::mouseClick(o.przycisk, Qt::LeftButton);
        QCOMPARE(o.nacisniecia, 1);
        piszPrzedFokusem(&o.okno, klawisze);
        // nothing typed before the focus has landed
        QVERIFY(o.pierwsze->text().isEmpty());
        QApplication::processEvents();
        QApplication::processEvents();
        QCOMPARE(o.pierwsze->text(), wPierwszym);
        QCOMPARE(o.drugie->text(), wDrugim);
        QCOMPARE(o.nacisniecia, 1);
        // and the keys after typed at once, where the focus now stands
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("3"));
        QCOMPARE((wDrugim.isEmpty() ? o.pierwsze : o.drugie)->text(), (wDrugim.isEmpty() ? wPierwszym : wDrugim) + u'3');
    }

    void keysTypedBeforeAWindowsFirstFocusGoWhereItLands_data() {
        QTest::addColumn<QString>("gdzie");  // where the keys reach the window
        QTest::addColumn<QString>("klawisze");
        QTest::addColumn<QString>("wPierwszym");
        QTest::addColumn<QString>("wDrugim");
        QTest::addColumn<bool>("odrazu");  // typed at once, not held
        QTest::newRow("the window, its focus nowhere") << "okno" << "12" << "12" << "" << false;
        QTest::newRow("a Tab among them") << "okno" << "1\t2" << "1" << "2" << false;
        QTest::newRow("the button the window system focused") << "przycisk" << "1 2" << "1 2" << "" << false;
        QTest::newRow("the focus given meanwhile") << "dane" << "12" << "" << "12" << true;
        QTest::newRow("aimed at another box") << "inne" << "12" << "" << "12" << true;
    }
    void keysTypedBeforeAWindowsFirstFocusGoWhereItLands() {
        QFETCH(QString, gdzie);
        QFETCH(QString, klawisze);
        QFETCH(QString, wPierwszym);
        QFETCH(QString, wDrugim);
        QFETCH(bool, odrazu);
        OknoZFokusemOdlozonym o;
        if (gdzie == u"przycisk") o.przycisk->setFocus(Qt::OtherFocusReason);
        o.pokaz();
        if (gdzie == u"dane") o.drugie->setFocus(Qt::OtherFocusReason);
        for (const QChar c : klawisze) {
            QWidget* cel = gdzie == u"okno" ? &o.okno : gdzie == u"przycisk" ? static_cast<QWidget*>(o.przycisk) : o.drugie;
            if (gdzie == u"okno" && o.okno.focusWidget()) cel = o.okno.focusWidget();
            if (c == u'\t') QTest::keyClick(cel, Qt::Key_Tab);
            else QTest::keyClick(cel, char(c.unicode()));
        }
        // typed at once where the focus was given or the keys aimed, else nothing typed yet
        QCOMPARE(o.drugie->text().isEmpty() && o.pierwsze->text().isEmpty(), !odrazu);
        for (int i = 0; i < 3; ++i) QApplication::processEvents();
        QCOMPARE(o.pierwsze->text(), wPierwszym);
        QCOMPARE(o.drugie->text(), wDrugim);
        QCOMPARE(o.nacisniecia, 0);
    }

    // The keys typed from the press on (the button's access key, Space or the pointer held
    // down) go, in their order, where the focus its click gives lands: a frame's first box, the
    // first box of a window it opens; a press that gives none hands them to where the focus
    // stands once it is let go (the box the access key was pressed in; the button Space or the
    // pointer pressed, which types nothing, as once the press has ended).
    void keysTypedFromThePressOnGoWhereItsFocusLands_data() {
        QTest::addColumn<QString>("jak");
        QTest::addColumn<QString>("otwiera");  // "ramke": a frame, "okno": a window, "": nothing
        QTest::addColumn<QString>("klawisze");
        QTest::addColumn<QString>("wPierwszym");
        QTest::addColumn<QString>("wDrugim");
        for (const char* jak : {"litera", "spacja", "wskaznik"}) {
            QTest::addRow("%s, a frame", jak) << jak << "ramke" << "12" << "12" << "";
            QTest::addRow("%s, a frame, Tab among the keys", jak) << jak << "ramke" << "1\t2" << "1" << "2";
            QTest::addRow("%s, a window", jak) << jak << "okno" << "12" << "12" << "";
            QTest::addRow("%s, nothing", jak) << jak << "" << "12" << (jak[0] == 'l' ? "12" : "") << "";
        }
    }
    void keysTypedFromThePressOnGoWhereItsFocusLands() {
        QFETCH(QString, jak);
        QFETCH(QString, otwiera);
        QFETCH(QString, klawisze);
        QFETCH(QString, wPierwszym);
        QFETCH(QString, wDrugim);
        std::optional<OknoZRamkaOdlozona> r;
        std::optional<OknoZSzukaniem> p;
        QAbstractButton* przycisk = nullptr;
        QLineEdit *pierwsze = nullptr, *drugie = nullptr;
        int* nacisniecia = nullptr;
        if (otwiera == u"ramke") {
            r.emplace(true, false);
            przycisk = r->przycisk;
            pierwsze = r->pierwsze;
            drugie = r->drugie;
            nacisniecia = &r->nacisniecia;
        } else {
            p.emplace(otwiera == u"okno");
            przycisk = p->przycisk;
            pierwsze = otwiera == u"okno" ? p->pierwsze : p->pole;
            drugie = otwiera == u"okno" ? p->drugie : nullptr;
            nacisniecia = &p->nacisniecia;
        }
        QTRY_VERIFY(!FokusOdlozonyWToku(przycisk->window()));
        naciskajPiszac(przycisk, jak, klawisze);
        // nothing typed before the press has ended (the access key's click comes later)
        QVERIFY(pierwsze->text().isEmpty());
        QTRY_COMPARE(*nacisniecia, 1);
        QTRY_COMPARE(pierwsze->text(), wPierwszym);
        for (int i = 0; i < 3; ++i) QApplication::processEvents();
        QCOMPARE(pierwsze->text(), wPierwszym);
        if (drugie) QCOMPARE(drugie->text(), wDrugim);
        QCOMPARE(*nacisniecia, 1);
        QVERIFY(!FokusOdlozonyWToku(przycisk->window()));
        // the keys after typed at once, where the focus now stands
        QWidget* f = QApplication::focusWidget();
        if (f == przycisk) return;
        QVERIFY(f == pierwsze || f == drugie);
        QTest::keyClicks(f, QStringLiteral("3"));
        QCOMPARE(static_cast<QLineEdit*>(f)->text(), (f == pierwsze ? wPierwszym : wDrugim) + u'3');
    }

    // The keys typed into a box only its button fills (the first of them asking for the
    // button's click, the others before the window it opens is up) go, in their order, to the
    // focus of that window, and so do those that still reach the box's window while it stands;
    // a click that opens nothing, or a button disabled, types them nowhere.
    void keysTypedIntoABoxItsButtonFillsGoToTheWindowItOpens_data() {
        QTest::addColumn<bool>("otwiera");
        QTest::addColumn<bool>("wylaczony");
        QTest::addColumn<QString>("wOknie");  // what the opened window's box holds
        QTest::addColumn<int>("klikniecia");
        QTest::newRow("a modal window") << true << false << "123" << 1;
        QTest::newRow("nothing opened") << false << false << "" << 1;
        QTest::newRow("the button disabled") << true << true << "" << 0;
    }
    void keysTypedIntoABoxItsButtonFillsGoToTheWindowItOpens() {
        QFETCH(bool, otwiera);
        QFETCH(bool, wylaczony);
        QFETCH(QString, wOknie);
        QFETCH(int, klikniecia);
        OknoZPolemPrzycisku o(otwiera);
        o.przycisk->setEnabled(!wylaczony);
        // once the window is up: a key the window system still sends to the box, then closed
        QString przedZamknieciem;
        QTimer czujka;
        czujka.setInterval(10);
        QObject::connect(&czujka, &QTimer::timeout, [&] {
            if (!o.wybor.isVisible() || !QTest::qWaitFor([&] { return o.wpis->text().size() == 2; }, 2000)) return;
            czujka.stop();
            QTest::keyClicks(o.pole, QStringLiteral("3"));
            QTest::qWait(0);
            przedZamknieciem = o.wpis->text();
            o.wybor.accept();
        });
        czujka.start();
        QTest::keyClicks(o.pole, QStringLiteral("12"));
        QCOMPARE(o.klikniecia, 0);
        QTRY_COMPARE(o.klikniecia, klikniecia);
        for (int i = 0; i < 3; ++i) QApplication::processEvents();
        QVERIFY(!o.wybor.isVisible());
        QCOMPARE(przedZamknieciem, wOknie);
        QCOMPARE(o.wpis->text(), wOknie);
        QVERIFY(o.pole->text().isEmpty());
        QVERIFY(o.dalej->text().isEmpty());
        QVERIFY(!FokusOdlozonyWToku(&o.okno));
        // nothing held any more: a key goes in at once where the focus stands
        QTest::keyClicks(o.dalej, QStringLiteral("4"));
        QCOMPARE(o.dalej->text(), QStringLiteral("4"));
    }

    // A press a guard lets up without its release (a question before a cancel) holds the
    // keys no longer: those typed next go in at once.
    void aPressLetUpWithoutItsReleaseHoldsNothing() {
        OknoZSzukaniem p(false);
        QTRY_VERIFY(!FokusOdlozonyWToku(&p.okno));
        QTest::mousePress(p.przycisk, Qt::LeftButton);
        QVERIFY(FokusOdlozonyWToku(&p.okno));
        p.przycisk->setDown(false);
        QTest::keyClicks(p.pole, QStringLiteral("12"));
        QCOMPARE(p.pole->text(), QStringLiteral("12"));
        QVERIFY(!FokusOdlozonyWToku(&p.okno));
    }

    void keysIntoTheFrameTheWindowFocusedGoInAtOnce() {
        // (the window's opening gave the focus into the frame itself)
        OknoZRamkaOdlozona o(true, false);
        QTest::keyClick(o.przycisk, Qt::Key_Space);
        o.drugie->setFocus(Qt::OtherFocusReason);
        QTest::keyClicks(o.drugie, QStringLiteral("12"));
        QCOMPARE(o.drugie->text(), QStringLiteral("12"));
        QApplication::processEvents();
        QVERIFY(o.drugie->hasFocus());
        QCOMPARE(o.drugie->text(), QStringLiteral("12"));
    }

    void keysOfAnotherWindowAreNotHeld() {
        OknoZRamkaOdlozona o(true, false);
        QLineEdit inne;
        inne.show();
        QTest::keyClick(o.przycisk, Qt::Key_Space);
        QTest::keyClicks(&inne, QStringLiteral("7"));
        QCOMPARE(inne.text(), QStringLiteral("7"));
        QApplication::processEvents();
        QVERIFY(o.pierwsze->text().isEmpty());
    }

    // "Wieś" typed into a box, another clicked and the keys typed at once: they go into the box
    // clicked, whether they come after the click or before it, stamped after it, as a window
    // manager holding the click hands them; the box left holds what it held, unchanged. A click
    // on a caption gives the focus to nothing: the keys go where the focus stands.
    void keysTypedRightAfterAClickGoIntoTheBoxClicked_data() {
        QTest::addColumn<QString>("zostawione");
        QTest::addColumn<QString>("klikniete");
        QTest::addColumn<QString>("klawisze");  // "^A" Ctrl+A, "<" BackSpace
        QTest::addColumn<QString>("wKliknietym");
        QTest::addColumn<bool>("wstrzymany");
        struct Wiersz {
            const char* opis;
            const char* zostawione;
            const char* klikniete;
            const char* klawisze;
            const char* wKliknietym;
        };
        for (const Wiersz& w : {Wiersz{"a line box to a line box", "miejscowosc", "numer", "PL777", "PL777"},
                                Wiersz{"Ctrl+A and BackSpace first", "miejscowosc", "numer", "^A<PL1", "PL1"},
                                Wiersz{"Polish letters", "numer", "miejscowosc", "Kraków", "Kraków"},
                                Wiersz{"into a typed list", "miejscowosc", "lista", "Wieś", "Wieś"},
                                Wiersz{"from a multi-line box", "uwagi", "miejscowosc", "Chełm", "Chełm"},
                                Wiersz{"into a multi-line box", "lista", "uwagi", "serologia", "serologia"},
                                Wiersz{"a caption clicked", "miejscowosc", "podpis", "12", ""}})
            for (const bool wstrzymany : {false, true})
                QTest::addRow("%s, %s", w.opis, wstrzymany ? "the click held by the manager" : "in their order")
                    << w.zostawione << w.klikniete << w.klawisze << w.wKliknietym << wstrzymany;
    }
    void keysTypedRightAfterAClickGoIntoTheBoxClicked() {
        QFETCH(QString, zostawione);
        QFETCH(QString, klikniete);
        QFETCH(QString, klawisze);
        QFETCH(QString, wKliknietym);
        QFETCH(bool, wstrzymany);
        OknoPol o;
        QWidget* zostaw = o.pole(zostawione);
        QWidget* klik = o.pole(klikniete);
        // the box left typed into as the clerk did, a key at a time
        zostaw->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        test::KlawiszePrzezOkno(test::KlawiszeTekstu(QStringLiteral("Dąb")));
        test::Osiadz();
        QCOMPARE(OknoPol::tekst(zostaw), QStringLiteral("Dąb"));
        QList<test::KlawiszOkna> k;
        for (qsizetype i = 0; i < klawisze.size(); ++i) {
            if (klawisze[i] == u'^') k << test::KlawiszOkna{Qt::Key_A, Qt::ControlModifier, QStringLiteral("\x01")}, ++i;
            else if (klawisze[i] == u'<') k << test::KlawiszOkna{Qt::Key_Backspace, Qt::NoModifier, QStringLiteral("\b")};
            else k << test::KlawiszeTekstu(QString(klawisze[i]));
        }
        if (auto* e = qobject_cast<QLineEdit*>(klik); e && klawisze.startsWith(u'^')) e->setText(QStringLiteral("stare"));
        // (the caption clicked: the keys go on in the box left)
        const QString wZostawionym = klik == o.podpis ? QStringLiteral("Dąb") + klawisze : QStringLiteral("Dąb");
        for (int raz = 0; raz < 5; ++raz) {
            test::KlikIKlawisze(klik, k, wstrzymany ? test::KolejnoscKliku::KlikWstrzymany : test::KolejnoscKliku::PoKolei);
            test::Osiadz();
            QCOMPARE(OknoPol::tekst(zostaw), wZostawionym);
            if (klik != o.podpis) {
                QCOMPARE(OknoPol::tekst(klik), wKliknietym);
                QCOMPARE(QApplication::focusWidget(), klik);
            }
            // again, from the box left
            if (auto* e = qobject_cast<QLineEdit*>(klik); e && !klawisze.startsWith(u'^')) e->clear();
            if (auto* c = qobject_cast<QComboBox*>(klik)) c->setEditText(QString());
            if (auto* p = qobject_cast<QPlainTextEdit*>(klik)) p->clear();
            if (klik == o.podpis) break;
            zostaw->setFocus(Qt::TabFocusReason);
            QApplication::processEvents();
        }
    }

    // The work of leaving a box refusing the leaving (the focus kept in the box left): the keys
    // typed after a click elsewhere that reached the program before it are typed into neither
    // box, but dropped; what is typed after goes in where the focus stands.
    void keysTypedAfterAClickTheBoxLeftRefusedAreDropped() {
        OknoPol o;
        struct Odmowa : QObject {
            QLineEdit* pole;
            bool eventFilter(QObject* w, QEvent* e) override {
                if (w == pole && e->type() == QEvent::FocusOut && static_cast<QFocusEvent*>(e)->reason() == Qt::MouseFocusReason)
                    pole->setFocus(Qt::OtherFocusReason);
                return false;
            }
        } odmowa;
        odmowa.pole = o.miejscowosc;
        o.miejscowosc->installEventFilter(&odmowa);
        o.miejscowosc->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        test::KlawiszePrzezOkno(test::KlawiszeTekstu(QStringLiteral("Dąb")));
        test::Osiadz();
        test::KlikIKlawisze(o.numer, test::KlawiszeTekstu(QStringLiteral("PL7")), test::KolejnoscKliku::KlikWstrzymany);
        test::Osiadz();
        QCOMPARE(o.miejscowosc->text(), QStringLiteral("Dąb"));
        QCOMPARE(o.numer->text(), QString());
        QCOMPARE(QApplication::focusWidget(), o.miejscowosc);
        test::KlawiszePrzezOkno(test::KlawiszeTekstu(QStringLiteral("ek")));
        test::Osiadz();
        // (where the refusal left its cursor)
        QCOMPARE(o.miejscowosc->text().remove(QStringLiteral("ek")), QStringLiteral("Dąb"));
        QCOMPARE(o.numer->text(), QString());
    }

    // A box clicked and at once a button's access key and "12" typed: the access key ends what
    // the click owns, and the keys after it go once into the focus of the frame it opens, the
    // box clicked and the box left holding what they held; so whether the click comes first,
    // comes after the keys (a window manager holding it) before the loop turns, or only once
    // the frame has opened and its box taken the keys.
    void keysTypedAfterAnAccessKeyThatFollowedAClickGoOnceIntoItsFrame_data() {
        QTest::addColumn<bool>("tenSam");  // the box clicked is the one holding the focus
        // -1 in their order, else the click held so many milliseconds (1000: until the frame stands)
        QTest::addColumn<int>("kolejnosc");
        // the button's work disables the boxes and gives the focus itself
        QTest::addColumn<bool>("sam");
        for (const bool sam : {false, true})
            for (const bool tenSam : {true, false})
                for (const int kolejnosc : {-1, 0, 50, 1000})
                    QTest::addRow("%s, %d ms%s", tenSam ? "the box holding the focus clicked" : "another box clicked", kolejnosc,
                                  sam ? ", the focus given by the button's work" : "")
                        << tenSam << kolejnosc << sam;
    }
    void keysTypedAfterAnAccessKeyThatFollowedAClickGoOnceIntoItsFrame() {
        QFETCH(bool, tenSam);
        QFETCH(int, kolejnosc);
        QFETCH(bool, sam);
        OknoZRamkaOdlozona o(true, false);
        auto* miejsce = new QLineEdit(&o.okno);
        auto* inne = new QLineEdit(&o.okno);
        if (sam)
            QObject::connect(o.przycisk, &QPushButton::clicked, &o.okno, [&] {
                miejsce->setEnabled(false);
                inne->setEnabled(false);
                o.pierwsze->setFocus(Qt::OtherFocusReason);
            });
        o.okno.layout()->addWidget(miejsce);
        o.okno.layout()->addWidget(inne);
        miejsce->show();
        inne->show();
        miejsce->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        test::KlawiszePrzezOkno(test::KlawiszeTekstu(QStringLiteral("Lipno")));
        test::Osiadz();
        QCOMPARE(miejsce->text(), QStringLiteral("Lipno"));
        QList<test::KlawiszOkna> k{test::KlawiszOkna{Qt::Key_D, Qt::AltModifier, QStringLiteral("d")}};
        k << test::KlawiszeTekstu(QStringLiteral("12"));
        const auto osiadla = [&] { return QTest::qWaitFor([&] { return o.ramka->isVisible() && !FokusOdlozonyWToku(&o.okno); }, 3000); };
        test::KlikIKlawisze(tenSam ? miejsce : inne, k,
                            kolejnosc < 0 ? test::KolejnoscKliku::PoKolei : test::KolejnoscKliku::KlikWstrzymany, {-1, -1},
                            [&] {
                                if (kolejnosc >= 1000) (void)osiadla();
                                QTest::qWait(kolejnosc % 1000);
                            });
        QVERIFY(osiadla());
        for (int i = 0; i < 3; ++i) QApplication::processEvents();
        QTest::qWait(20);
        QCOMPARE(o.nacisniecia, 1);
        QCOMPARE(o.pierwsze->text(), QStringLiteral("12"));
        QCOMPARE(o.drugie->text(), QString());
        QCOMPARE(miejsce->text(), QStringLiteral("Lipno"));
        QCOMPARE(inne->text(), QString());
    }

    // The same with a button opening a window: the keys go to its first box.
    void keysTypedAfterAnAccessKeyThatFollowedAClickGoOnceIntoItsWindow_data() {
        QTest::addColumn<int>("wstrzymanie");
        for (const int w : {-1, 0, 50, 1000}) QTest::addRow("%d", w) << w;
    }
    void keysTypedAfterAnAccessKeyThatFollowedAClickGoOnceIntoItsWindow() {
        QFETCH(int, wstrzymanie);
        OknoZSzukaniem o(true);
        QTRY_VERIFY(!FokusOdlozonyWToku(&o.okno));
        test::KlawiszePrzezOkno(test::KlawiszeTekstu(QStringLiteral("Lipno")));
        test::Osiadz();
        QCOMPARE(o.pole->text(), QStringLiteral("Lipno"));
        QList<test::KlawiszOkna> k{test::KlawiszOkna{Qt::Key_S, Qt::AltModifier, QStringLiteral("s")}};
        k << test::KlawiszeTekstu(QStringLiteral("12"));
        const auto stoi = [&] { return QTest::qWaitFor([&] { return o.otwierane.isVisible() && !FokusOdlozonyWToku(&o.otwierane) && !FokusOdlozonyWToku(&o.okno); }, 3000); };
        test::KlikIKlawisze(o.pole, k, wstrzymanie < 0 ? test::KolejnoscKliku::PoKolei : test::KolejnoscKliku::KlikWstrzymany, {-1, -1}, [&] {
            if (wstrzymanie >= 1000) (void)stoi();
            QTest::qWait(wstrzymanie % 1000);
        });
        QVERIFY(stoi());
        QTest::qWait(20);
        QCOMPARE(o.nacisniecia, 1);
        QCOMPARE(o.pierwsze->text(), QStringLiteral("12"));
        QCOMPARE(o.pole->text(), QStringLiteral("Lipno"));
    }

    void aFocusNotGivenAfterAllKeepsNoKeys() {
        // the frame gone before the loop turned: the keys go to where the window's focus stands
        OknoZRamkaOdlozona o(false, false);
        QTest::keyClick(o.przycisk, Qt::Key_Space);
        QLineEdit* pole = new QLineEdit(&o.okno);
        o.okno.layout()->addWidget(pole);
        pole->show();
        pole->setFocus(Qt::OtherFocusReason);
        delete o.ramka;
        o.ramka = nullptr;
        QTest::keyClicks(pole, QStringLiteral("12"));
        QApplication::processEvents();
        QCOMPARE(pole->text(), QStringLiteral("12"));
        QTest::keyClicks(pole, QStringLiteral("3"));
        QCOMPARE(pole->text(), QStringLiteral("123"));
    }
};

TAVREL_TEST(FokusOdlozonyTest)
#include "test_fokus_odlozony.moc"
