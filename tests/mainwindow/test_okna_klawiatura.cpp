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
//   buttons and back, changing nothing (WadyKlawiszyTab);
// - Enter moves on: pressed from the first field of each state to the last, the focus moves
//   forward every time, and no button is pressed, no window or frame opens or closes, no
//   message appears.
#include "kazde_okno.h"
#include "support/na_ekranie.h"
#include "support/testmain.h"
#include "test_amain_pomoc.h"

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

}  // namespace

class KlawiaturaWOknachTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void typingIsNeverDroppedWithoutAQuestion() { pilnowanieZmian(0, 2); }
    void enterMovesOnInEveryState() { enterWStanach(0, 2); }
    void tabRunsThroughAnOpenFrameFirst() { kolejnoscRamek(0, 2); }
    void tabAndShiftTabWalkAnOpenFrameByTheKeys() { klawiszeTab(0, 2); }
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
};
TAVREL_TEST(KlawiaturaWOknachDrugieTest)

#include "test_okna_klawiatura.moc"
