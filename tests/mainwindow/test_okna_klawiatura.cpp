// Every window the main window opens by name, on a fresh installation, in each state its own
// buttons reach (the frame for a new or an edited record, every editor from its settlement
// or register, every bill frame, every inline panel), tried from the keyboard as a clerk
// does:
// - nothing typed is lost without a question: typed into, Escape and the title bar's × ask
//   "Czy porzucić wprowadzone zmiany?", Nie keeps the window, its frame and the typing, and
//   each window, typed into and closed by the × answered Tak, closes (at once when it holds
//   nothing to type into);
// - "Anuluj" of a frame or an editor, typed into, asks the same question (WadyAnulowania);
// - Tab and Shift+Tab walk an open frame by the keys themselves, through its fields to its
//   buttons and back, changing nothing (WadyKlawiszyTab), reaching every field of the frame
//   once in the order its layouts set it out (WadyCzytania);
// - Enter moves on: pressed from the first field of each state to the last, the focus moves
//   forward every time, and no button is pressed, no window or frame opens or closes, no
//   message appears.
#include "kazde_okno.h"
#include "platform/oznaczenie_pola.h"
#include "platform/pola_edycji.h"
#include "support/na_ekranie.h"
#include "support/testmain.h"
#include "test_amain_pomoc.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QScopeGuard>

using namespace tavrel;

namespace {

// `zamykaj` is told whether it may close the window (opened by the walk) or must leave it
// open (one of the windows tried, which are shown again for the next).
using Zamykaj = std::function<QStringList(QWidget*, const QString&, bool zostaw)>;
using Ogladaj = std::function<QStringList(QWidget*, const QString&)>;

// Every state of the registered windows from the `od`-th on, every `co`-th, looked at by
// `ogladaj`, and each window by `zamykaj` before it is closed: no fault found (each printed
// in full, as the failure's own message is cut short), and enough windows tried.
void wStanach(const Ogladaj& ogladaj, const Zamykaj& zamykaj, int od, int co) {
    const test::Pulpit pulpit(QSize(1280, 800));
    QStringList wady;
    const test::Ogladaj stan = [&](QWidget* w, const QString& s) { wady << ogladaj(w, s); };
    const int sprawdzone = test::KazdeOkno(od, co, [&](QWidget* w, const QString& nazwa) {
        QPointer<QWidget> okno = w;
        stan(w, nazwa);
        test::ObejdzStany(w, nazwa, stan, 2, [&](QWidget* o, const QString& s) { wady << zamykaj(o, s, false); });
        if (okno && okno->isVisible()) wady << zamykaj(okno, nazwa, true);
    });
    for (const QString& w : std::as_const(wady)) qInfo("%s", qPrintable(w));
    QVERIFY2(wady.isEmpty(), qPrintable(wady.join('\n')));
    QVERIFY(sprawdzone > 20 / co);
}

const Zamykaj Zostaw = [](QWidget*, const QString&, bool) { return QStringList(); };

void pilnowanieZmian(int od, int co) {
    int zPolem = 0;
    wStanach(
        [&](QWidget* w, const QString& stan) {
            zPolem += test::PierwszePoleDoWpisania(w) ? 1 : 0;
            return test::WadyPilnowaniaZmian(w, stan) + test::WadyAnulowania(w, stan);
        },
        [](QWidget* w, const QString& stan, bool zostaw) { return test::WadyZamknieciaZmian(w, stan, zostaw); }, od, co);
    qInfo("%d states typed into", zPolem);
    QVERIFY(zPolem > 40 / co);
}

void enterWStanach(int od, int co) {
    int przejscia = 0;
    wStanach([&](QWidget* w, const QString& stan) { return test::WadyEntera(w, stan, &przejscia); }, Zostaw, od, co);
    qInfo("%d Enters", przejscia);
    QVERIFY(przejscia > 100 / co);
}

void kolejnoscRamek(int od, int co) { wStanach(test::WadyKolejnosciRamki, Zostaw, od, co); }

void klawiszeTab(int od, int co) { wStanach(test::WadyKlawiszyTab, Zostaw, od, co); }

void czytanie(int od, int co) { wStanach(test::WadyCzytania, Zostaw, od, co); }

}  // namespace

class KlawiaturaWOknachTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void typingIsNeverDroppedWithoutAQuestion() { pilnowanieZmian(0, 2); }
    void enterMovesOnInEveryState() { enterWStanach(0, 2); }
    void tabRunsThroughAnOpenFrameFirst() { kolejnoscRamek(0, 2); }
    void tabAndShiftTabWalkAnOpenFrameByTheKeys() { klawiszeTab(0, 2); }
    void tabReadsAnOpenFrameAsItIsLaidOut() { czytanie(0, 2); }
};
TAVREL_TEST(KlawiaturaWOknachTest)

// The other half of the registered windows.
class KlawiaturaWOknachDrugieTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void typingIsNeverDroppedWithoutAQuestion() { pilnowanieZmian(1, 2); }
    void enterMovesOnInEveryState() { enterWStanach(1, 2); }
    void tabRunsThroughAnOpenFrameFirst() { kolejnoscRamek(1, 2); }
    void tabAndShiftTabWalkAnOpenFrameByTheKeys() { klawiszeTab(1, 2); }
    void tabReadsAnOpenFrameAsItIsLaidOut() { czytanie(1, 2); }
};
TAVREL_TEST(KlawiaturaWOknachDrugieTest)

// A box of a window typed key by key past its length and on (Enter, the next field): the
// keys past the length refused alone, the box marked, no box on screen, and what is typed
// after the Enter lands in the next field.
class OdmowaKlawiszaWOknachTest : public QObject {
    Q_OBJECT

private Q_SLOTS:

    void aKeyPastTheLengthIsRefusedAlone_data() {
        QTest::addColumn<QString>("okno");
        QTest::addColumn<QString>("przycisk");  // opens the frame
        QTest::newRow("Aujeszky batch") << "FormPartiaAuj" << "ComDodajPr";
        QTest::newRow("CSF batch") << "FormPartiaCSF" << "ComDodajPr";
        QTest::newRow("Aujeszky sample") << "FormBadanieAuj" << "ComDodajPr";
    }
    void aKeyPastTheLengthIsRefusedAlone() {
        QFETCH(QString, okno);
        QFETCH(QString, przycisk);
        test::Przebieg p;
        test::Instalacja(p.fx, {{"KodPIW1", "1426"}});
        test::PoZalogowaniu();
        aMain glowne;
        glowne.UstawKodPowiatu(QStringLiteral("1426"));
        bool sprawdzone = false;
        QVERIFY(test::PrzyOknieZarejestrowanym(okno, [&](QWidget* w, bool modalnie) {
            const auto zamknij = qScopeGuard([&] {
                if (modalnie) w->close();
                else w->hide();
            });
            auto* b = w->findChild<QPushButton*>(przycisk);
            QVERIFY(b);
            b->click();
            QApplication::processEvents();
            // the frame's first box of a few characters that the clerk types into
            QLineEdit* e = nullptr;
            for (QLineEdit* k : w->findChildren<QLineEdit*>())
                if (!e && k->isVisible() && k->isEnabled() && !k->isReadOnly() && k->inputMask().isEmpty() && k->maxLength() < 20 &&
                    !qobject_cast<QComboBox*>(k->parentWidget()) && !qobject_cast<QAbstractSpinBox*>(k->parentWidget()))
                    e = k;
            QVERIFY(e);
            w->activateWindow();
            QApplication::setActiveWindow(w);
            e->setFocus(Qt::TabFocusReason);
            e->clear();
            msg::Recorder r;
            const QString miesci = QString(e->maxLength(), u'7');
            for (const QChar k : miesci + QStringLiteral("89")) {
                QTest::keyClicks(e, QString(k));
                QVERIFY(!QApplication::activeModalWidget() || QApplication::activeModalWidget() == w);
            }
            QVERIFY2(e->text() == miesci, qPrintable(e->objectName() + QStringLiteral(": ") + e->text()));
            QVERIFY(PoleOznaczone(e));
            QTest::keyClick(e, Qt::Key_Return);
            QWidget* dalej = QApplication::focusWidget();
            QVERIFY(dalej && dalej != e);
            QCOMPARE(e->text(), miesci);
            for (const QString& t : r.texts()) QVERIFY2(!t.contains(QStringLiteral("za długa")), qPrintable(t));
            sprawdzone = true;
        }));
        QVERIFY(sprawdzone);
    }
};
TAVREL_TEST(OdmowaKlawiszaWOknachTest)

#include "test_okna_klawiatura.moc"
