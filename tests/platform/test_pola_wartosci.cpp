// Boxes show their values: the windows' guard makes a box of a fixed form (a mask, an hour
// box) as wide as its whole form, even where the window's design made it narrower, and a
// box whose value is longer than it shows the value's start while the clerk is elsewhere
// (after the program puts a value in, and once she leaves the box), her own place in the
// box kept while she is in it, and a box too narrow for its value gives it whole as its
// tooltip.
#include "platform/desktop/geometria/ekran.h"
#include "platform/desktop/geometria/napis_uciety.h"
#include "platform/desktop/pola/pola_wartosci.h"
#include "support/testmain.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QTest>
#include <QTimer>
#include <QToolTip>
#include <QHelpEvent>

using namespace tavrel;

class PolaWartosciTest : public QObject {
    Q_OBJECT
private Q_SLOTS:

    void aFormIsReadFromTheMaskOrTheName_data() {
        QTest::addColumn<QString>("nazwa");
        QTest::addColumn<QString>("maska");
        QTest::addColumn<QString>("wzor");
        QTest::newRow("hour mask") << QStringLiteral("MaskEdBox1") << QStringLiteral("99:99;_") << QStringLiteral("00:00");
        QTest::newRow("date mask") << QStringLiteral("MaskEdBox2") << QStringLiteral("99.99.9999") << QStringLiteral("00.00.0000");
        QTest::newRow("letters, case, escaped literal") << QString() << QStringLiteral(">AA\\-9999;#") << QStringLiteral("WW-0000");
        QTest::newRow("hour box by its name") << QStringLiteral("MaskEdBoxGodzOd") << QString() << QStringLiteral("00:00");
        QTest::newRow("free text") << QStringLiteral("TextWlasciciel") << QString() << QString();
    }
    void aFormIsReadFromTheMaskOrTheName() {
        QFETCH(QString, nazwa);
        QFETCH(QString, maska);
        QFETCH(QString, wzor);
        QLineEdit pole;
        pole.setObjectName(nazwa);
        pole.setInputMask(maska);
        QCOMPARE(WzorPola(&pole), wzor);
    }

    // A box designed narrower than its form ("8:00" shown of 08:00) is widened as shown.
    void aBoxOfAFixedFormShowsItWhole_data() {
        QTest::addColumn<QString>("nazwa");
        QTest::addColumn<QString>("maska");
        QTest::addColumn<QString>("wartosc");
        QTest::newRow("hour box") << QStringLiteral("MaskEdBoxGodzOd") << QString() << QStringLiteral("08:00");
        QTest::newRow("masked hour") << QStringLiteral("MaskEdBox1") << QStringLiteral("99:99;_") << QStringLiteral("10:30");
        QTest::newRow("masked date") << QStringLiteral("MaskEdBox2") << QStringLiteral("99.99.9999;_") << QStringLiteral("31.12.2026");
    }
    void aBoxOfAFixedFormShowsItWhole() {
        QFETCH(QString, nazwa);
        QFETCH(QString, maska);
        QFETCH(QString, wartosc);
        QWidget okno;
        auto* siatka = new QGridLayout(&okno);
        auto* pole = new QLineEdit(&okno);
        pole->setObjectName(nazwa);
        pole->setInputMask(maska);
        pole->setMaximumWidth(20);
        pole->setText(wartosc);
        siatka->addWidget(new QLabel(QStringLiteral("w godz. od"), &okno), 0, 0);
        siatka->addWidget(pole, 0, 1);
        okno.show();
        QApplication::processEvents();
        const int trzeba = SzerokoscTekstuPola(pole, WzorPola(pole));
        QVERIFY2(pole->width() >= trzeba, qPrintable(QStringLiteral("%1 of %2").arg(pole->width()).arg(trzeba)));
        QVERIFY(pole->width() >= SzerokoscTekstuPola(pole, wartosc));
        // a box of free text keeps the width it was given
        QLineEdit wolne;
        wolne.setMaximumWidth(20);
        PelnaMaska(&wolne);
        QCOMPARE(wolne.maximumWidth(), 20);
    }

    void aLongValueShowsItsStartWhileTheClerkIsElsewhere() {
        QWidget okno;
        auto* siatka = new QGridLayout(&okno);
        auto* wlasciciel = new QLineEdit(&okno);
        auto* inne = new QLineEdit(&okno);
        wlasciciel->setFixedWidth(80);
        siatka->addWidget(wlasciciel, 0, 0);
        siatka->addWidget(inne, 0, 1);
        okno.show();
        QApplication::setActiveWindow(&okno);
        inne->setFocus();
        QApplication::processEvents();
        const QString dlugi = QStringLiteral("Przybyszewska-Wojciechowska Małgorzata (987654321-002)");
        // put in by the program
        wlasciciel->setText(dlugi);
        QCOMPARE(wlasciciel->cursorPosition(), 0);
        // typed by the clerk: her place kept while she is in the box, the start shown once
        // she leaves it
        wlasciciel->setFocus();
        QVERIFY(wlasciciel->hasFocus());
        wlasciciel->clear();
        const QString wpisany = QStringLiteral("Kowalska-Zadrozna Anna, ul. Polna 12, Zgierz");
        QTest::keyClicks(wlasciciel, wpisany);
        QCOMPARE(wlasciciel->cursorPosition(), wpisany.size());
        QTest::keyClick(wlasciciel, Qt::Key_Tab);
        QVERIFY(!wlasciciel->hasFocus());
        QCOMPARE(wlasciciel->cursorPosition(), 0);
        QCOMPARE(wlasciciel->text(), wpisany);
    }

    // A box too narrow for its value gives it whole as its tooltip, with the box's own tooltip
    // under it; a box showing its value whole, or hiding what is typed, gives only its own.
    void aCutBoxGivesItsValueAsItsTooltip_data() {
        QTest::addColumn<QString>("wartosc");
        QTest::addColumn<QString>("wlasna");
        QTest::addColumn<bool>("haslo");
        QTest::addColumn<QString>("podpowiedz");
        const QString dlugi = QStringLiteral("Grodzisk Mazowiecki Zachodni02");
        QTest::newRow("cut") << dlugi << QString() << false << dlugi;
        QTest::newRow("cut, a tooltip of its own") << dlugi << QStringLiteral("Wpisz miejscowość!") << false
                                                   << dlugi + QStringLiteral("\nWpisz miejscowość!");
        QTest::newRow("whole") << QStringLiteral("Wola") << QString() << false << QString();
        QTest::newRow("whole, a tooltip of its own") << QStringLiteral("Wola") << QStringLiteral("Wpisz miejscowość!") << false
                                                     << QStringLiteral("Wpisz miejscowość!");
        QTest::newRow("a password") << dlugi << QString() << true << QString();
    }
    void aCutBoxGivesItsValueAsItsTooltip() {
        QFETCH(QString, wartosc);
        QFETCH(QString, wlasna);
        QFETCH(bool, haslo);
        QFETCH(QString, podpowiedz);
        QWidget okno;
        auto* siatka = new QGridLayout(&okno);
        auto* pole = new QLineEdit(&okno);
        pole->setFixedWidth(90);
        pole->setToolTip(wlasna);
        if (haslo) pole->setEchoMode(QLineEdit::Password);
        siatka->addWidget(pole, 0, 0);
        okno.show();
        QApplication::processEvents();
        pole->setText(wartosc);
        QToolTip::hideText();
        QHelpEvent e(QEvent::ToolTip, pole->rect().center(), pole->mapToGlobal(pole->rect().center()));
        QApplication::sendEvent(pole, &e);
        const QString pokazana = QToolTip::isVisible() ? QToolTip::text() : QString();
        QToolTip::hideText();
        QCOMPARE(pokazana, podpowiedz);
        QCOMPARE(PodpowiedzPola(pole), haslo || pole->width() >= pole->fontMetrics().horizontalAdvance(wartosc) + 8 ? QString() : wartosc);
    }

    // A list the clerk may type into shows the start of its value however the program put
    // it in, and a closed list too narrow for its value gives it whole as its tooltip.
    void aListShowsTheStartOfItsValue_data() {
        QTest::addColumn<int>("jak");
        QTest::newRow("chosen entry") << 0;
        QTest::newRow("edit text") << 1;
        QTest::newRow("its box's text") << 2;
        QTest::newRow("made editable after it was shown") << 3;
        QTest::newRow("entries filled after it was shown") << 4;
        QTest::newRow("read-only box") << 5;
        QTest::newRow("disabled") << 6;
        QTest::newRow("the same value put in again") << 7;
        QTest::newRow("put in with its signals held back") << 8;
        QTest::newRow("chosen while the clerk is in it, then left by Tab") << 9;
    }
    void aListShowsTheStartOfItsValue() {
        QFETCH(int, jak);
        QWidget okno;
        auto* siatka = new QGridLayout(&okno);
        auto* lista = new QComboBox(&okno);
        lista->setEditable(jak != 3);
        lista->setFixedWidth(90);
        auto* inne = new QLineEdit(&okno);
        siatka->addWidget(lista, 0, 0);
        siatka->addWidget(inne, 0, 1);
        const QString dlugi = QStringLiteral("urzędowa na skuteczność dezynfekcji");
        if (jak != 4) lista->addItems({QStringLiteral("urzędowa rutynowa"), dlugi});
        okno.show();
        QApplication::setActiveWindow(&okno);
        inne->setFocus();
        QApplication::processEvents();
        switch (jak) {
        case 0: lista->setCurrentIndex(1); break;
        case 1: lista->setEditText(dlugi); break;
        case 2: lista->lineEdit()->setText(dlugi); break;
        case 3: lista->setCurrentIndex(1); lista->setEditable(true); break;
        case 4: lista->addItems({QStringLiteral("urzędowa rutynowa"), dlugi}); lista->setCurrentIndex(1); break;
        case 5: lista->lineEdit()->setReadOnly(true); lista->setCurrentIndex(1); break;
        case 6: lista->setEnabled(false); lista->setCurrentIndex(1); break;
        case 7: lista->setCurrentIndex(1); lista->lineEdit()->setCursorPosition(0); lista->lineEdit()->setText(dlugi); break;
        case 8: {
            const QSignalBlocker cicho(lista->lineEdit());
            lista->lineEdit()->setText(dlugi);
            break;
        }
        case 9:
            lista->setFocus();
            QApplication::processEvents();
            lista->setCurrentIndex(1);
            QCOMPARE(lista->lineEdit()->cursorPosition(), 0);
            QTest::keyClick(lista, Qt::Key_Tab);
            QVERIFY(!lista->hasFocus());
            break;
        }
        QApplication::processEvents();
        QCOMPARE(lista->currentText(), dlugi);
        QVERIFY(lista->lineEdit());
        QCOMPARE(lista->lineEdit()->cursorPosition(), 0);
        QCOMPARE(PodpowiedzListy(lista), dlugi);
    }

    // In the box the clerk is in, a value the program puts in (a pick from the list, a
    // lookup's load, a refusal's selection) shows from its start; what she types, and what
    // she selects, stays where she put it.
    void inTheBoxTheClerkIsInTheProgramsValueShowsItsStart_data() {
        QTest::addColumn<int>("jak");
        QTest::addColumn<bool>("odPoczatku");
        QTest::newRow("a clinic picked by the keys") << 0 << true;
        QTest::newRow("a line box loaded by a lookup of what was typed") << 1 << true;
        QTest::newRow("a refusal's whole value selected") << 2 << true;
        QTest::newRow("a line box entered by Tab") << 3 << true;
        QTest::newRow("loaded with the box's signals held back, as it is drawn") << 7 << true;
        QTest::newRow("typed by the clerk") << 4 << false;
        QTest::newRow("typed into a list that offers its completion") << 5 << false;
        QTest::newRow("selected whole by the clerk (Ctrl+A)") << 6 << false;
    }
    void inTheBoxTheClerkIsInTheProgramsValueShowsItsStart() {
        QFETCH(int, jak);
        QFETCH(bool, odPoczatku);
        const QString dlugi = QStringLiteral("Gabinet Weterynaryjny Animal - Bielsko-Biala - ul. Lipowa 5");
        QWidget okno;
        auto* siatka = new QGridLayout(&okno);
        auto* lista = new QComboBox(&okno);
        lista->setEditable(true);
        lista->addItems({QStringLiteral("Lecznica Azor — Żywiec — ul. Polna 1"), dlugi});
        lista->setCurrentIndex(-1);
        auto* pole = new QLineEdit(&okno);
        auto* inne = new QLineEdit(&okno);
        for (QWidget* w : {static_cast<QWidget*>(lista), static_cast<QWidget*>(pole)}) w->setFixedWidth(120);
        siatka->addWidget(inne, 0, 0);
        siatka->addWidget(lista, 0, 1);
        siatka->addWidget(pole, 0, 2);
        okno.show();
        QApplication::setActiveWindow(&okno);
        QApplication::processEvents();
        QLineEdit* e = jak == 0 || jak == 5 ? lista->lineEdit() : pole;
        if (jak == 3) {
            pole->setText(dlugi);
            inne->setFocus();
            QTest::keyClick(inne, Qt::Key_Tab);
            QTest::keyClick(lista, Qt::Key_Tab);
        } else {
            e->setFocus();
        }
        QApplication::processEvents();
        QVERIFY(e->hasFocus() || lista->hasFocus());
        switch (jak) {
        case 0:
            // the second clinic chosen by the arrow keys, as the clerk goes through the list
            QTest::keyClick(lista, Qt::Key_Down);
            QTest::keyClick(lista, Qt::Key_Down);
            QCOMPARE(lista->currentText(), dlugi);
            break;
        case 1:
            // typed a little, then the whole found by the program's lookup
            QTest::keyClicks(pole, QStringLiteral("Gab"));
            QTimer::singleShot(0, pole, [&] { pole->setText(dlugi); });
            QApplication::processEvents();
            break;
        case 2: pole->setText(dlugi); pole->selectAll(); break;
        case 3: break;
        case 4: QTest::keyClicks(pole, dlugi); break;
        case 5: QTest::keyClicks(lista, QStringLiteral("Gabinet Wet")); break;
        case 6: QTest::keyClicks(pole, dlugi); QTest::keyClick(pole, Qt::Key_A, Qt::ControlModifier); break;
        case 7: {
            const QSignalBlocker cicho(pole);
            pole->setText(dlugi);
            break;
        }
        }
        QApplication::processEvents();
        e->repaint();
        QVERIFY2(e == pole ? pole->hasFocus() : lista->hasFocus(), QApplication::focusWidget() ? QApplication::focusWidget()->metaObject()->className() : "none");
        // (a list offers what completes the typing, and holds what was typed)
        QCOMPARE(e->text(), jak == 5 ? QStringLiteral("Gabinet Wet") : dlugi);
        QCOMPARE(e->cursorPosition() == 0, odPoczatku);
        // a whole value selected stays selected whole
        if (jak == 2 || jak == 3 || jak == 6) QCOMPARE(e->selectedText(), dlugi);
        if (jak == 5) QCOMPARE(e->cursorPosition(), 11);
    }

    // The cursor after the program changed the clerk's edit at once stands after what she
    // typed.
    void theCursorStaysAfterWhatWasTyped_data() {
        QTest::addColumn<QString>("wpisany");
        QTest::addColumn<int>("kursor");
        QTest::addColumn<QString>("teraz");
        QTest::addColumn<int>("gdzie");
        QTest::newRow("a point made a comma at the end") << QStringLiteral("5.") << 2 << QStringLiteral("5,") << 2;
        QTest::newRow("a point made a comma in the middle") << QStringLiteral("5.50") << 2 << QStringLiteral("5,50") << 2;
        QTest::newRow("a letter made a capital in the middle") << QStringLiteral("kOwal") << 1 << QStringLiteral("KOWAL") << 1;
        QTest::newRow("a value completed after it") << QStringLiteral("Lu") << 2 << QStringLiteral("Lublin") << 2;
        QTest::newRow("a mask's character put in before it") << QStringLiteral("1230") << 3 << QStringLiteral("12:30") << 4;
        QTest::newRow("a separator put in where she typed") << QStringLiteral("123") << 3 << QStringLiteral("12.3") << 4;
        QTest::newRow("a refused key taken back") << QStringLiteral("12345") << 3 << QStringLiteral("1245") << 2;
        QTest::newRow("the text cleared") << QStringLiteral("7") << 1 << QString() << 0;
        QTest::newRow("blanks cut from its start") << QStringLiteral("  12") << 4 << QStringLiteral("12") << 2;
        QTest::newRow("a cursor past the text") << QStringLiteral("ab") << 9 << QStringLiteral("abc") << 2;
        QTest::newRow("the cursor within the change") << QStringLiteral("abcd") << 2 << QStringLiteral("aXYZd") << 4;
    }
    void theCursorStaysAfterWhatWasTyped() {
        QFETCH(QString, wpisany);
        QFETCH(int, kursor);
        QFETCH(QString, teraz);
        QFETCH(int, gdzie);
        QCOMPARE(KursorPoZmianie(wpisany, kursor, teraz), gdzie);
    }

    // A box whose window changes what the clerk types as she types it (as a reading box makes
    // a point a comma, connected before the guard takes the box): typed a key at a time with
    // the loop turning and the box drawn, and typed ahead at once, the cursor after each key
    // stands after what was typed; a value put in from outside still shows from its start.
    void theWindowsChangeOfWhatIsTypedKeepsTheCursor_data() {
        QTest::addColumn<int>("zmiana");
        QTest::addColumn<QString>("poczatek");
        QTest::addColumn<int>("kursor");
        QTest::addColumn<bool>("naraz");
        QTest::addColumn<QString>("klawisze");
        QTest::addColumn<QString>("wynik");
        QTest::newRow("a point made a comma, a key at a time") << 0 << QString() << 0 << false << QStringLiteral("5.5") << QStringLiteral("5,5");
        QTest::newRow("a point made a comma, typed ahead") << 0 << QString() << 0 << true << QStringLiteral("5.5") << QStringLiteral("5,5");
        QTest::newRow("a point typed into the middle") << 0 << QStringLiteral("55") << 1 << false << QStringLiteral(".2") << QStringLiteral("5,25");
        QTest::newRow("a letter made a capital, in the middle") << 1 << QStringLiteral("ab") << 1 << false << QStringLiteral("xy") << QStringLiteral("AXYB");
        QTest::newRow("a letter made a capital, typed ahead") << 1 << QStringLiteral("ab") << 1 << true << QStringLiteral("xy") << QStringLiteral("AXYB");
    }
    void theWindowsChangeOfWhatIsTypedKeepsTheCursor() {
        QFETCH(int, zmiana);
        QFETCH(QString, poczatek);
        QFETCH(int, kursor);
        QFETCH(bool, naraz);
        QFETCH(QString, klawisze);
        QFETCH(QString, wynik);
        QWidget okno;
        auto* siatka = new QGridLayout(&okno);
        auto* pole = new QLineEdit(&okno);
        auto* inne = new QLineEdit(&okno);
        siatka->addWidget(pole, 0, 0);
        siatka->addWidget(inne, 0, 1);
        // the window's own reaction, connected as the window is built
        QObject::connect(pole, &QLineEdit::textChanged, pole, [pole, zmiana](const QString& t) {
            const QString nowy = zmiana == 0 ? QString(t).replace(u'.', u',') : t.toUpper();
            if (nowy == t) return;
            pole->setText(nowy);
        });
        okno.show();
        QApplication::setActiveWindow(&okno);
        pole->setFocus();
        QApplication::processEvents();
        QVERIFY(pole->hasFocus());
        pole->setText(poczatek);
        pole->setCursorPosition(kursor);
        QApplication::processEvents();
        int wpisane = 0;
        for (const QChar c : klawisze) {
            QTest::keyClick(pole, char(c.unicode()));
            ++wpisane;
            if (naraz) continue;
            QApplication::processEvents();
            pole->repaint();
            QCOMPARE(pole->cursorPosition(), kursor + wpisane);
        }
        QApplication::processEvents();
        pole->repaint();
        QCOMPARE(pole->text(), wynik);
        QCOMPARE(pole->cursorPosition(), kursor + wpisane);
        // put in from outside, as a load (and changed by the window as it comes): from its start
        pole->setText(QStringLiteral("kowal 7.5"));
        QApplication::processEvents();
        pole->repaint();
        QCOMPARE(pole->text(), zmiana == 0 ? QStringLiteral("kowal 7,5") : QStringLiteral("KOWAL 7.5"));
        QCOMPARE(pole->cursorPosition(), 0);
    }
};

TAVREL_TEST(PolaWartosciTest)
#include "test_pola_wartosci.moc"
