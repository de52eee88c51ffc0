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
//   once in the order its layouts set it out (WadyCzytania); every frame a click opens (an
//   entry frame, a choice of the settlement lists, a bill frame, the outbreak report's next
//   page) holds the focus from its opening on, and Escape closes it alone (WadyFokusuRamki,
//   EscapeZamykaRamki);
// - Enter moves on: pressed from the first field of each state to the last, the focus moves
//   forward every time, and no button is pressed, no window or frame opens or closes, no
//   message appears;
// - a list showing no choice takes its first entry at the first Down, closed or open, and
//   Enter in it open picks and moves on (WadyPierwszegoWpisu); a value the window proposes in
//   the box it focuses is typed over (WadyPropozycjiWPolu);
// - every box typed into keeps the cursor after what was typed, a key at a time, and keys
//   typed ahead with the focus go in in their order (WadyKursoraWPolach);
// - Tab goes along every row of buttons left to right as it is laid out (WadyRzedowPrzyciskow);
// - what is typed at once after a click on a box lands in that box, the box left keeping what
//   it held, the keys handed as a window manager holding the click hands them (WadyPisaniaPoKliku,
//   in the same pass as the clicks' cursor).
#include "kazde_okno.h"
#include "platform/desktop/pola/oznaczenie_pola.h"
#include "platform/desktop/pola/pola_edycji.h"
#include "support/na_ekranie.h"
#include "support/pisanie_po_kliku.h"
#include "support/testmain.h"
#include "test_amain_pomoc.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QScopeGuard>
#include <QSpontaneKeyEvent>
#include <QTextEdit>

#include <optional>

using namespace tavrel;

namespace {

// `zamykaj` is told whether it may close the window (opened by the walk) or must leave it
// open (one of the windows tried, which are shown again for the next).
using Zamykaj = std::function<QStringList(QWidget*, const QString&, bool zostaw)>;
using OgladajStan = std::function<QStringList(QWidget*, const QString&)>;

// Every state of the registered windows from the `od`-th on, every `co`-th, looked at by
// `ogladaj`, and each window by `zamykaj` before it is closed (with `escape` each frame the
// walk opens left by Escape, EscapeZamykaRamki): no fault found (each printed in full, as
// the failure's own message is cut short), and enough windows tried.
void wStanach(const OgladajStan& ogladaj, const Zamykaj& zamykaj, int od, int co, bool escape = false) {
    const test::Pulpit pulpit(QSize(1280, 800));
    QStringList wady;
    std::optional<test::EscapeZamykaRamki> wyjscie;
    if (escape) wyjscie.emplace(wady);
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

void klawiszeTab(int od, int co) {
    wStanach([](QWidget* w, const QString& stan) { return test::WadyFokusuRamki(w, stan) + test::WadyKlawiszyTab(w, stan); },
             Zostaw, od, co, true);
}

void czytanie(int od, int co) { wStanach(test::WadyCzytania, Zostaw, od, co); }

void listy(int od, int co) { wStanach(test::WadyPierwszegoWpisu, Zostaw, od, co); }

void propozycje(int od, int co) { wStanach(test::WadyPropozycjiWPolu, Zostaw, od, co); }

// The checks of what the clerk typed or clicked, each with how many controls it tried (the
// walk must have reached some).
using Proba = QStringList (*)(QWidget*, const QString&, int*);
void proby(Proba proba, int od, int co, int ile, const char* czego) {
    int n = 0;
    wStanach([&](QWidget* w, const QString& stan) { return proba(w, stan, &n); }, Zostaw, od, co);
    qInfo("%d %s", n, czego);
    QVERIFY(n > ile / co);
}

// The boxes clicked: the cursor where the click points, and the keys typed at once after a
// click in the box clicked (one pass over the states for both).
QStringList klikniecia(QWidget* okno, const QString& stan, int* pola) {
    int poKliku = 0;
    QStringList wady = test::WadyKlikniecWPola(okno, stan, pola);
    wady << test::WadyPisaniaPoKliku(okno, stan, &poKliku);
    if (pola) *pola += poKliku;
    return wady;
}

}  // namespace

class KlawiaturaWOknachTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void typingIsNeverDroppedWithoutAQuestion() { pilnowanieZmian(0, 2); }
    void enterMovesOnInEveryState() { enterWStanach(0, 2); }
    void tabRunsThroughAnOpenFrameFirst() { kolejnoscRamek(0, 2); }
    void tabAndShiftTabWalkAnOpenFrameByTheKeys() { klawiszeTab(0, 2); }
    void tabReadsAnOpenFrameAsItIsLaidOut() { czytanie(0, 2); }
    void aListOpenedWithNothingChosenMarksItsFirstEntryAtTheFirstDown() { listy(0, 2); }
    void aValueProposedInTheFocusedBoxIsTypedOver() { propozycje(0, 2); }
    void aTypedListKeepsWhatWasTyped() { proby(test::WadyWpisanychList, 0, 2, 20, "typed lists"); }
    void aClickPutsTheCursorWhereItPointsAndTheKeysTypedAfterIt() { proby(klikniecia, 0, 2, 20, "boxes clicked"); }
    void anOpenListMarksTheEntryItShows() { proby(test::WadyZaznaczeniaListy, 0, 2, 20, "lists opened"); }
    void theCursorStaysAfterWhatIsTypedAndKeysTypedAheadKeepTheirOrder() { proby(test::WadyKursoraWPolach, 0, 2, 40, "boxes typed into"); }
    void tabGoesAlongARowOfButtonsLeftToRight() { proby(test::WadyRzedowPrzyciskow, 0, 2, 40, "rows of buttons"); }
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
    void aListOpenedWithNothingChosenMarksItsFirstEntryAtTheFirstDown() { listy(1, 2); }
    void aValueProposedInTheFocusedBoxIsTypedOver() { propozycje(1, 2); }
    void aTypedListKeepsWhatWasTyped() { proby(test::WadyWpisanychList, 1, 2, 20, "typed lists"); }
    void aClickPutsTheCursorWhereItPointsAndTheKeysTypedAfterIt() { proby(klikniecia, 1, 2, 20, "boxes clicked"); }
    void anOpenListMarksTheEntryItShows() { proby(test::WadyZaznaczeniaListy, 1, 2, 20, "lists opened"); }
    void theCursorStaysAfterWhatIsTypedAndKeysTypedAheadKeepTheirOrder() { proby(test::WadyKursoraWPolach, 1, 2, 40, "boxes typed into"); }
    void tabGoesAlongARowOfButtonsLeftToRight() { proby(test::WadyRzedowPrzyciskow, 1, 2, 40, "rows of buttons"); }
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

namespace {

// The multi-line boxes whose window says Enter types the line break there. Named "window/box".
const QStringList MemoZLamaniem{
    "FormRaportPLWedycja2/TextInformacjeDodatkowe",   // the outbreak report's "Informacje dodatkowe"
    "FormASF14PerlustracjaKontrola/TextUchybienia",  // the ASF control's shortcoming
    "FormASF14PerlustracjaKontrola/TextUwagiU",      // and its remarks
    "FormGatunek/TextUwagi",
    "FormTkanka/TextUwagi",
    "FormChoroba/TextNorma",
    "FormLabor/TextUwagi",
    "FormLekarz/TextUwagi",
    "FormZaklad/TextUwagi",
    "FormMetBadStr/TextNorma1",
    "FormMetBadStr/TextNorma2",
    "FormBadanie/TextUwagiW",                 // the serology results' remarks
    "FormBadanieASF14/TextWywiad",
    "FormBadanieAIV/TextWywiad",
    "FormProbkaASF14/TextDanePlatnika",
    "FormBadanieCSF/TextOpisOkolicznosci",
    "FormBadanieASF/TextOpisOkolicznosci",
    "FormRaportSalmonella/TextUwagiS",        // the flock's remarks
    "FormRaportSalmonellaCd/TextUwagiB",      // the test's remarks
    "FormModLiczSzczepL123/TextUwagi",        // the vaccination bill's remarks
};

// Those no walk of a fresh installation reaches (a record must stand in the window first): tried
// in their windows by the programmes' tests (MemoTest, RaportyPlwTest).
const QStringList MemoPozaObchodem{
    "FormRaportPLWedycja2/TextInformacjeDodatkowe", "FormASF14PerlustracjaKontrola/TextUchybienia",
    "FormASF14PerlustracjaKontrola/TextUwagiU",     "FormMetBadStr/TextNorma1",
    "FormMetBadStr/TextNorma2",                     "FormBadanie/TextUwagiW",
    "FormBadanieASF14/TextWywiad",                  "FormProbkaASF14/TextDanePlatnika",
    "FormRaportSalmonella/TextUwagiS",              "FormRaportSalmonellaCd/TextUwagiB",
    "FormModLiczSzczepL123/TextUwagi",
};

// The multi-line boxes whose window says Enter breaks no line and keeps the text and the caret
// as they were at the end of the text (the caret put to the end of the text or of its line, or
// left where it is), the focus staying there. Every multi-line box in neither list takes the
// program's one default: no line break, the focus on.
const QStringList MemoBezZmian{
    "FormPartia/TextUwagi",  // the serology batch's remarks
    "FormPartiaGr/TextUwagi", "FormPartiaAuj/TextUwagi", "FormPartiaBTV/TextUwagi", "FormPartiaBTV/TextUwagiG",
    "FormPartiaCSF/TextUwagi", "FormPartiaCSF/TextUwagiG", "FormPartiaASF/TextUwagi", "FormPartiaASF/TextUwagiG",
    "FormPartiaAIV/TextUwagi", "FormPartiaAIV/TextUwagiG", "FormPartiaASF14/TextUwagi", "FormPartiaWlosien/TextUwagi",
    "FormPartiaWscieklizna/TextUwagi", "FormPartiaSzczep/TextUwagi",
    // the samples' remarks
    "FormBadanie/TextUwagi", "FormBadanieAIV/TextUwagi", "FormBadanieASF/TextUwagi", "FormBadanieAuj/TextUwagi",
    "FormBadanieBTV/TextUwagi", "FormBadanieCSF/TextUwagi", "FormBadanieASF14/TextUwagi",
    "FormProbkaCSF14/TextUwagi", "FormProbkaASF14/TextUwagi",
    "FormPodp/TxtMet",  // a remark hint
    "FormASF14PerlustracjaKontrola/TextUwagi", "FormASF14Perlustracja/TextUwagi",
};

// Of those, the ones the walks reach (the others stand behind a frame a row opens).
const QStringList MemoBezZmianWObchodzie{
    "FormPartia/TextUwagi",         "FormPartiaGr/TextUwagi",        "FormPartiaAuj/TextUwagi",
    "FormPartiaBTV/TextUwagi",      "FormPartiaCSF/TextUwagi",       "FormPartiaWlosien/TextUwagi",
    "FormPartiaWscieklizna/TextUwagi", "FormBadanieAIV/TextUwagi",   "FormBadanieASF/TextUwagi",
    "FormBadanieAuj/TextUwagi",     "FormBadanieBTV/TextUwagi",      "FormBadanieCSF/TextUwagi",
    "FormProbkaCSF14/TextUwagi",    "FormPodp/TxtMet",
};

// "a", Enter, "b" typed into the box as a clerk does; what the box then holds, whether it kept
// the focus, and whether the text and the caret stood after Enter as before it. The box is
// given back its text.
struct PoEnterzeWPolu {
    QString tekst;
    bool zostal = false;
    bool bezZmian = false;
};
PoEnterzeWPolu aEnterB(QPlainTextEdit* t) {
    const QString przed = t->toPlainText();
    QWidget* okno = t->window();
    okno->activateWindow();
    QApplication::setActiveWindow(okno);
    t->setFocus(Qt::TabFocusReason);
    t->clear();
    QTest::keyClicks(t, QStringLiteral("a"));
    QTest::keyClick(t, Qt::Key_Return);
    const bool zostal = QApplication::focusWidget() == t;
    const bool bezZmian = t->toPlainText() == QStringLiteral("a") && t->textCursor().position() == 1;
    // where the focus moved on, the clerk comes back to type on
    t->setFocus(Qt::TabFocusReason);
    t->moveCursor(QTextCursor::End);
    QTest::keyClicks(t, QStringLiteral("b"));
    const QString po = t->toPlainText();
    t->setPlainText(przed);
    return {po, zostal, bezZmian};
}

}  // namespace

// Every multi-line box of every window state (as the walks reach them) typed into: "a", Enter,
// "b" gives "a", a line break and "b", the focus still there, in the boxes whose window says
// so; "ab" in every other, Enter keeping the text and the caret and the focus there where the
// window says so, and moving the focus on everywhere else.
class MemoWOknachTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void enterBreaksALineOnlyWhereTheWindowGivesItNoOtherMeaning() {
        const test::Pulpit pulpit(QSize(1280, 800));
        QStringList wady, wyprobowane;
        QSet<QString> zLamaniem, bezZmianSpotkane;
        const test::Ogladaj stan = [&](QWidget* w, const QString&) {
            msg::Recorder cicho;
            for (QPlainTextEdit* t : w->findChildren<QPlainTextEdit*>()) {
                const QString nazwa = t->window()->objectName() + QLatin1Char('/') + t->objectName();
                if (!t->isVisibleTo(w) || !t->isEnabled() || t->isReadOnly() || wyprobowane.contains(nazwa)) continue;
                wyprobowane << nazwa;
                const auto [tekst, zostal, bezZmian] = aEnterB(t);
                if (MemoZLamaniem.contains(nazwa)) {
                    zLamaniem.insert(nazwa);
                    if (tekst != QStringLiteral("a\nb") || !zostal)
                        wady << QStringLiteral("%1: \"a\", Enter, \"b\" gave \"%2\"%3")
                                    .arg(nazwa, tekst, zostal ? QString() : QStringLiteral(", the focus gone"));
                    continue;
                }
                if (tekst != QStringLiteral("ab"))
                    wady << QStringLiteral("%1: \"a\", Enter, \"b\" gave \"%2\" where Enter breaks no line").arg(nazwa, tekst);
                if (MemoBezZmian.contains(nazwa)) {
                    bezZmianSpotkane.insert(nazwa);
                    if (!zostal || !bezZmian)
                        wady << QStringLiteral("%1: Enter at the end of \"a\" %2").arg(nazwa, zostal ? QStringLiteral("changed the text or the caret")
                                                                                                   : QStringLiteral("moved the focus on"));
                } else if (zostal) {
                    wady << QStringLiteral("%1: Enter kept the focus where the window says nothing of it").arg(nazwa);
                }
            }
        };
        test::KazdeOkno(0, 1, [&](QWidget* w, const QString& nazwa) {
            stan(w, nazwa);
            test::ObejdzStany(w, nazwa, stan, 2);
        });
        for (const QString& m : MemoZLamaniem)
            if (!zLamaniem.contains(m) && !MemoPozaObchodem.contains(m)) wady << m + QStringLiteral(": never reached");
        for (const QString& m : MemoBezZmianWObchodzie)
            if (!bezZmianSpotkane.contains(m)) wady << m + QStringLiteral(": never reached");
        qInfo("%s", qPrintable(wyprobowane.join(QLatin1Char(' '))));
        QVERIFY2(wady.isEmpty(), qPrintable(wady.join(QLatin1Char('\n'))));
    }
};
TAVREL_TEST(MemoWOknachTest)

namespace {

// What a line box or a multi-line box holds.
QString trescPola(const QWidget* w) {
    if (auto* e = qobject_cast<const QLineEdit*>(w)) return e->text();
    if (auto* p = qobject_cast<const QPlainTextEdit*>(w)) return p->toPlainText();
    if (auto* t = qobject_cast<const QTextEdit*>(w)) return t->toPlainText();
    return {};
}

// Alt+A and Alt+R pressed in the box, given the focus, as no button of the window takes them
// (to the box with the focus, past the window's shortcuts): what the box then holds.
QString poAltAR(QWidget* pole) {
    QWidget* okno = pole->window();
    okno->activateWindow();
    QApplication::setActiveWindow(okno);
    pole->setFocus(Qt::TabFocusReason);
    for (const auto& [klawisz, litera] : {std::pair{Qt::Key_A, QStringLiteral("a")}, std::pair{Qt::Key_R, QStringLiteral("r")}})
        for (const QEvent::Type t : {QEvent::KeyPress, QEvent::KeyRelease}) {
            QKeyEvent k(t, klawisz, Qt::AltModifier, litera);
            QSpontaneKeyEvent::setSpontaneous(&k);
            if (QWidget* f = QApplication::focusWidget()) qApp->notify(f, &k);
        }
    return trescPola(pole);
}

}  // namespace

// Every line box and multi-line box of every window state (as the walks reach them): Alt+A and
// Alt+R, letters no button of the window takes there, type nothing into it (its window's
// Enter whatever it is).
class AltWOknachTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void altWithALetterTypesNothingIntoAnyBox() {
        const test::Pulpit pulpit(QSize(1280, 800));
        QStringList wady;
        QSet<QString> wyprobowane;
        int memo = 0;
        const test::Ogladaj stan = [&](QWidget* w, const QString& s) {
            msg::Recorder cicho;
            for (QWidget* pole : w->findChildren<QWidget*>()) {
                auto* e = qobject_cast<QLineEdit*>(pole);
                const bool wieloliniowe = qobject_cast<QPlainTextEdit*>(pole) || qobject_cast<QTextEdit*>(pole);
                if ((!e && !wieloliniowe) || !pole->isVisibleTo(w) || !pole->isEnabled()) continue;
                if (e && (e->isReadOnly() || qobject_cast<QComboBox*>(e->parentWidget()) || qobject_cast<QAbstractSpinBox*>(e->parentWidget())))
                    continue;
                if (wieloliniowe && pole->property("readOnly").toBool()) continue;
                const QString nazwa = pole->window()->objectName() + QLatin1Char('/') + pole->objectName();
                if (wyprobowane.contains(nazwa)) continue;
                wyprobowane.insert(nazwa);
                memo += wieloliniowe ? 1 : 0;
                const QString przed = trescPola(pole);
                const QString po = poAltAR(pole);
                if (po != przed) wady << QStringLiteral("%1 (%2): Alt+A, Alt+R made \"%3\" of \"%4\"").arg(nazwa, s, po, przed);
                if (!cicho.texts().isEmpty())
                    wady << QStringLiteral("%1 (%2): Alt+A, Alt+R brought up \"%3\"").arg(nazwa, s, cicho.texts().join(QStringLiteral(" | ")));
                cicho.clear();
            }
        };
        test::KazdeOkno(0, 1, [&](QWidget* w, const QString& nazwa) {
            stan(w, nazwa);
            test::ObejdzStany(w, nazwa, stan, 2);
        });
        qInfo("%lld boxes tried, %d of them multi-line", qsizetype(wyprobowane.size()), memo);
        QVERIFY2(wady.isEmpty(), qPrintable(wady.join(QLatin1Char('\n'))));
        QVERIFY(wyprobowane.size() > 300);
        QVERIFY(memo > 10);
    }
};
TAVREL_TEST(AltWOknachTest)

namespace {

// The window as opened, with nothing inside it open and nothing typed, left by Escape from
// the clerk's place (its list where it has one, else the focus as it opened): it must close,
// asking nothing; one line per fault.
QStringList WadyEscapeOkna(QWidget* w, const QString& nazwa) {
    QStringList wady;
    w->activateWindow();
    QApplication::setActiveWindow(w);
    QApplication::processEvents();
    for (QAbstractItemView* l : w->findChildren<QAbstractItemView*>())
        if (l->isVisible() && l->isEnabled() && (l->focusPolicy() & Qt::TabFocus) && l->window() == w) {
            l->setFocus(Qt::TabFocusReason);
            break;
        }
    QWidget* f = QApplication::focusWidget();
    const QString skad = f && f->window() == w ? f->objectName() : QStringLiteral("the window");
    if (qEnvironmentVariableIsSet("TAVREL_STANY")) qInfo("Escape in %s from %s", qPrintable(nazwa), qPrintable(skad));
    msg::Recorder r;
    QTest::keyClick(f && f->window() == w ? f : w, Qt::Key_Escape);
    QApplication::processEvents();
    if (w->isVisible()) wady << QStringLiteral("%1: Escape from %2 left the window open").arg(nazwa, skad);
    if (!r.texts().isEmpty()) wady << QStringLiteral("%1: Escape asked \"%2\"").arg(nazwa, r.texts().join(QStringLiteral(" | ")));
    return wady;
}

}  // namespace

// Every registered window, the settlement lists and the outbreak report, and the programmes'
// own windows their entries open, as opened with nothing inside them open and nothing typed:
// Escape closes each, asking nothing (WadyEscapeOkna).
class EscapeWOknachTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void escapeClosesEveryWindowWithNothingOpen() {
        const test::Pulpit pulpit(QSize(1280, 800));
        QStringList wady;
        const int okien = test::KazdeOkno(0, 1, [&](QWidget* w, const QString& nazwa) { wady << WadyEscapeOkna(w, nazwa); });
        for (const QString& w : std::as_const(wady)) qInfo("%s", qPrintable(w));
        QVERIFY2(wady.isEmpty(), qPrintable(wady.join('\n')));
        QVERIFY(okien > 40);
    }
    void escapeClosesEveryProgrammesWindowWithNothingOpen() {
        const test::Pulpit pulpit(QSize(1280, 800));
        QStringList wady;
        int okien = 0;
        test::KazdeOknoProgramow([&](QWidget* w, const QString& nazwa) {
            ++okien;
            wady << WadyEscapeOkna(w, nazwa);
        });
        for (const QString& w : std::as_const(wady)) qInfo("%s", qPrintable(w));
        QVERIFY2(wady.isEmpty(), qPrintable(wady.join('\n')));
        QVERIFY(okien >= 7);
    }
};
TAVREL_TEST(EscapeWOknachTest)

// Every registered window opens with the focus on a control that shows it as it is drawn
// (its first field where its opening names no other), so does every state its buttons open
// (a frame, a choice, a window), and in no state of it (as the walks reach them) does the Tab
// order stop where nothing shows the focus, nor a grid with a row marked show its focus
// less plainly than a box (along its whole outline); each frame left from inside it gives the focus
// back to the button that opened it, shown (FokusPoRamce): on both desktops (a window too
// large for the smaller one scrolls its page).
class FokusWOknachTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void everyWindowOpensWithAVisibleFocusAndNoTabStopHidesIt_data() { test::Pulpity(); }
    void everyWindowOpensWithAVisibleFocusAndNoTabStopHidesIt() {
        QFETCH(QSize, ekran);
        const test::Pulpit pulpit(ekran);
        QStringList wady;
        int stanow = 0;
        const test::FokusPoRamce poRamce(wady);
        const test::Ogladaj stan = [&](QWidget* w, const QString& s) {
            ++stanow;
            wady << test::NiewidoczneStopyTab(w, s);
            // every grid's focus, a row of it marked, as plain as a box's
            wady << test::NiewyraznyFokusList(w, s);
            // every frame, choice and window a click opened shows where the focus stands
            if (s.contains(QLatin1Char('/'))) wady << test::FokusPrzyOtwarciu(w, s);
        };
        const int okien = test::KazdeOkno(0, 1, [&](QWidget* w, const QString& nazwa) {
            wady << test::FokusPrzyOtwarciu(w, nazwa);
            stan(w, nazwa);
            test::ObejdzStany(w, nazwa, stan, 2);
        });
        qInfo("%d windows, %d states", okien, stanow);
        for (const QString& w : std::as_const(wady)) qInfo("%s", qPrintable(w));
        QVERIFY2(wady.isEmpty(), qPrintable(wady.join(QLatin1Char('\n'))));
        QVERIFY(okien > 40);
    }
};
TAVREL_TEST(FokusWOknachTest)

#include "test_okna_klawiatura.moc"
