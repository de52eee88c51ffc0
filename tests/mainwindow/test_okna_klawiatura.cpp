// Every window the main window opens by name, on a fresh installation, in each state its own
// buttons reach (the frame for a new or an edited record, every editor from its settlement
// or register, every bill frame, every inline panel), tried from the keyboard as a clerk
// does:
// - nothing typed is lost without a question: typed into, Escape and the title bar's × ask
//   "Czy porzucić wprowadzone zmiany?", Nie keeps the window, its frame and the typing, and
//   each window, typed into and closed by the × answered Tak, closes (at once when it holds
//   nothing to type into);
// - Enter moves on: pressed from the first field of each state to the last, the focus moves
//   forward every time, and no button is pressed, no window or frame opens or closes, no
//   message appears.
#include "mainwindow/otwieranie.h"
#include "support/na_ekranie.h"
#include "support/testmain.h"
#include "test_amain_pomoc.h"

using namespace tavrel;

namespace {

// What `ogladaj` finds in every state of the registered windows from the `od`-th on, every
// `co`-th, and `zamykaj` in each window before it is closed.
// `zamykaj` is told whether it may close the window (opened by the walk) or must leave it
// open (one of the windows tried, which are shown again for the next).
using Zamykaj = std::function<void(QWidget*, const QString&, bool zostaw)>;
QStringList wStanach(const test::Ogladaj& ogladaj, const Zamykaj& zamykaj, int od, int co, int& sprawdzone) {
    test::Przebieg p;
    test::Instalacja(p.fx, {{"KodPIW1", "1426"}});
    test::PoZalogowaniu();
    aMain glowne;
    glowne.UstawKodPowiatu(QStringLiteral("1426"));
    const test::Pulpit pulpit(QSize(1280, 800));
    const QStringList nazwy = glowne::ZarejestrowaneOkna();
    if (nazwy.size() <= 20) return {QStringLiteral("only %1 registered windows").arg(nazwy.size())};
    QStringList wady;
    for (qsizetype i = od; i < nazwy.size(); i += co) {
        const QString& nazwa = nazwy[i];
        p.fx.messages.clear();
        test::PrzyOknieZarejestrowanym(nazwa, [&](QWidget* w, bool) {
            QPointer<QWidget> okno = w;
            ogladaj(w, nazwa);
            test::ObejdzStany(w, nazwa, ogladaj, 2, [&](QWidget* o, const QString& stan) { zamykaj(o, stan, false); });
            if (okno && okno->isVisible()) zamykaj(okno, nazwa, true);
            if (okno && okno->isVisible()) okno->hide();
            ++sprawdzone;
        });
    }
    return wady;
}

void pilnowanieZmian(int od, int co) {
    QStringList wady;
    int sprawdzone = 0;
    const auto dopisz = [&](const QStringList& l) { wady << l; };
    int zPolem = 0;
    wady << wStanach(
        [&](QWidget* w, const QString& stan) {
            zPolem += test::PierwszePoleDoWpisania(w) ? 1 : 0;
            dopisz(test::WadyPilnowaniaZmian(w, stan));
        },
                     [&](QWidget* w, const QString& stan, bool zostaw) { dopisz(test::WadyZamknieciaZmian(w, stan, zostaw)); }, od,
                     co, sprawdzone);
    // every fault in full (the failure's own message is cut short)
    for (const QString& w : std::as_const(wady)) qInfo("%s", qPrintable(w));
    QVERIFY2(wady.isEmpty(), qPrintable(wady.join('\n')));
    QVERIFY(sprawdzone > 20 / co);
    qInfo("%d windows, %d states typed into", sprawdzone, zPolem);
    QVERIFY(zPolem > 40 / co);
}

void enterWStanach(int od, int co) {
    QStringList wady;
    int sprawdzone = 0, przejscia = 0;
    wady << wStanach([&](QWidget* w, const QString& stan) { wady << test::WadyEntera(w, stan, &przejscia); },
                     [](QWidget*, const QString&, bool) {}, od, co, sprawdzone);
    // every fault in full (the failure's own message is cut short)
    for (const QString& w : std::as_const(wady)) qInfo("%s", qPrintable(w));
    QVERIFY2(wady.isEmpty(), qPrintable(wady.join('\n')));
    QVERIFY(sprawdzone > 20 / co);
    qInfo("%d windows, %d Enters", sprawdzone, przejscia);
    QVERIFY(przejscia > 100 / co);
}

void kolejnoscRamek(int od, int co) {
    QStringList wady;
    int sprawdzone = 0;
    wady << wStanach([&](QWidget* w, const QString& stan) { wady << test::WadyKolejnosciRamki(w, stan); },
                     [](QWidget*, const QString&, bool) {}, od, co, sprawdzone);
    for (const QString& w : std::as_const(wady)) qInfo("%s", qPrintable(w));
    QVERIFY2(wady.isEmpty(), qPrintable(wady.join('\n')));
    QVERIFY(sprawdzone > 20 / co);
}

}  // namespace

class KlawiaturaWOknachTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void typingIsNeverDroppedWithoutAQuestion() { pilnowanieZmian(0, 2); }
    void enterMovesOnInEveryState() { enterWStanach(0, 2); }
    void tabRunsThroughAnOpenFrameFirst() { kolejnoscRamek(0, 2); }
};
TAVREL_TEST(KlawiaturaWOknachTest)

// The other half of the registered windows.
class KlawiaturaWOknachDrugieTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void typingIsNeverDroppedWithoutAQuestion() { pilnowanieZmian(1, 2); }
    void enterMovesOnInEveryState() { enterWStanach(1, 2); }
    void tabRunsThroughAnOpenFrameFirst() { kolejnoscRamek(1, 2); }
};
TAVREL_TEST(KlawiaturaWOknachDrugieTest)

#include "test_okna_klawiatura.moc"
