// "Przerwij" pressed by the clerk's own pointer and keys on a real desktop (openbox on a
// virtual display), made by the X server and delivered by it and the window manager to the
// waiting window, never sent to the button by the test: a batch's save whose server processes
// are stopped while the server still answers ends within a second and a half of the press
// (a click, Space or Enter on the button the window gives the focus to, its access key
// Alt+P; Alt+P or Space after an Enter the clerk pressed before the button was offered, before
// the waiting window showed or while it stood without it) with one box saying that the statement was stopped and nothing saved, the typing
// kept; once the processes go on, the same save stores the batch once (over TCP: the local
// socket's stuck save is stopped by the button in NiemySerwerTest). The windows run in a
// child process on the display, the server of its own with them, and "Przerwij" is offered
// after the tests' short while (support/krotkie_granice.h), which the child takes from its
// environment.
#include "support/dziecko.h"
#include "support/krotkie_granice.h"
#include "support/pod_menedzerem.h"
#include "support/testmain.h"
#include "support/wejscie_x.h"
#include "test_csf_wspolne.h"
#include "test_gruzlica_wspolne.h"
#include "test_niemy_serwer_wspolne.h"
#include "platform/desktop/okna/messages.h"
#include "platform/desktop/podglad_zdarzen.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QPushButton>
#include <atomic>
#include <chrono>
#include <optional>
#include <csignal>
#include <functional>
#include <thread>

using namespace tavrel;
using namespace tavrel::test;

namespace {

enum class Nacisk { Wskaznik, Spacja, Enter, Litera };
struct SposobPrzerwania {
    const char* nazwa;
    Nacisk nacisk;
    // Enter pressed so far into the save, before "Przerwij" is offered (0: none): the clerk
    // pressing Enter again on "Zapisz", before the waiting window shows or while it stands.
    int enterPoMs = 0;
};
constexpr SposobPrzerwania SposobyPrzerwania[] = {
    {"Alt+P", Nacisk::Litera},
    {"Przerwij clicked", Nacisk::Wskaznik},
    {"Space on Przerwij", Nacisk::Spacja},
    {"Enter on Przerwij", Nacisk::Enter},
    {"Enter before the waiting window, then Alt+P", Nacisk::Litera, 200},
    {"Enter in the waiting window, then Alt+P", Nacisk::Litera, 1000},
    {"Enter in the waiting window, then Space", Nacisk::Spacja, 1000},
};

// Where "Przerwij" stands on the screen once the waiting window has drawn it, for the thread
// making the input (read on the program's thread as it paints), watched from its making on.
class PrzerwijNaEkranie : public PodgladZdarzen {
public:
    std::atomic<bool> jest{false};
    std::atomic<int> x{0}, y{0};

protected:
    void zdarzenie(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Paint && !jest && o->objectName() == QLatin1String("ComPrzerwij")) {
            auto* b = static_cast<QWidget*>(o);
            const QPoint p = b->mapToGlobal(b->rect().center());
            x = p.x();
            y = p.y();
            jest = true;
        }
    }
};

// What the thread making the clerk's input shares with the test: where "Przerwij" stands, the
// clock from its making on, when the button was pressed (-1: not yet) and whether the test is
// done waiting.
struct Reka {
    PrzerwijNaEkranie naEkranie;
    QElapsedTimer czas;
    std::atomic<qint64> nacisniety{-1};
    std::atomic<bool> koniec{false};
    Reka() { czas.start(); }
    // On the input's thread: whether "Przerwij" was drawn before the test stopped waiting (or a
    // minute went), a hand's pace gone after it (the button seen, then pressed), the press's
    // moment taken.
    bool przerwijWidac() {
        while (!koniec && !naEkranie.jest && czas.elapsed() < 60000) std::this_thread::sleep_for(std::chrono::milliseconds(20));
        if (koniec || !naEkranie.jest) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        nacisniety = czas.elapsed();
        return true;
    }
};

// One stuck save stopped by the press of the case; what differs from the clerk's expectation.
QStringList przerwanie(StanowiskoNaSerwerze& st, CsfOkna& s, const SposobPrzerwania& p) {
    const QString stan = QString::fromLatin1(p.nazwa) + QStringLiteral(": ");
    s.komunikaty().clear();
    // the clerk's next step comes from the event loop (the act before has ended)
    QTest::qWait(0);
    // the workstation's link opened again after the case before (its process stopped then)
    if (s.ile(QStringLiteral("Partia")) != 1 || st.partieNaSerwerze(s) != 1)
        return {stan + QStringLiteral("the first batch not on the server")};
    const StanowiskoNaSerwerze::Zatrzymane zatrzymane(st.procesyStanowiska());
    if (zatrzymane.procesy.isEmpty()) return {stan + QStringLiteral("no server process of the workstation")};

    Reka r;
    std::thread reka([&] {
        WejscieX x(false);
        if (p.enterPoMs > 0) {
            while (!r.koniec && r.czas.elapsed() < p.enterPoMs) std::this_thread::sleep_for(std::chrono::milliseconds(10));
            if (r.naEkranie.jest) return;
            x.klawisz(Qt::Key_Return);
        }
        if (!r.przerwijWidac()) return;
        switch (p.nacisk) {
        case Nacisk::Wskaznik: x.kliknijNaEkranie(QPoint(r.naEkranie.x, r.naEkranie.y)); break;
        case Nacisk::Spacja: x.klawisz(Qt::Key_Space); break;
        case Nacisk::Enter: x.klawisz(Qt::Key_Return); break;
        case Nacisk::Litera: x.klawisz(Qt::Key_P, Qt::AltModifier); break;
        }
    });
    s.klik("ComZapiszFr");
    const qint64 trwalo = r.czas.elapsed();
    r.koniec = true;
    reka.join();
    r.naEkranie.podgladaj(false);
    std::fprintf(stderr, "%s the save took %lld ms, Przerwij pressed at %lld ms\n", p.nazwa, trwalo, r.nacisniety.load());
    QStringList wady;
    if (r.nacisniety < 0) return {stan + QStringLiteral("Przerwij never shown (the save took %1 ms)").arg(trwalo)};
    if (trwalo - r.nacisniety > 1500)
        wady << stan + QStringLiteral("the save ended %1 ms after the press").arg(trwalo - r.nacisniety);
    const QStringList teksty = s.komunikaty().texts();
    if (teksty.size() != 1 || !teksty[0].contains(QStringLiteral("Przerwano polecenie wysłane do serwera bazy danych")) ||
        !(teksty[0].contains(QStringLiteral("Zmiany nie zostały zapisane")) ||
          teksty[0].contains(QStringLiteral("Niczego nie zapisano"))))
        wady << stan + QStringLiteral("boxes [%1]").arg(teksty.join(QStringLiteral(" | ")));
    if (oknoCzekania()) wady << stan + QStringLiteral("the waiting window stays");
    if (s.e("TextNrPartii")->text() != QLatin1String("2") || !s.c<QGroupBox>("FramePartia")->isVisible())
        wady << stan + QStringLiteral("the frame's typing lost");
    zatrzymane.wznow();
    if (!QTest::qWaitFor([&] { return st.nicNieTrwa(); }, 20000))
        wady << stan + QStringLiteral("the stopped statement still runs");
    if (st.partieNaSerwerze(s) != 1) wady << stan + QStringLiteral("the batch saved by the stopped save");
    return wady;
}

// The child's work `praca` on the CSF batch window of a workstation on a server of its own,
// the window as `przygotuj` leaves it, shown, framed by the manager and active; its answer
// (ZglosPodMenedzerem), or `obejrzane` windows looked at without the server's programs.
int zOknemNaSerwerze(int obejrzane, const std::function<void(StanowiskoNaSerwerze&, CsfOkna&)>& przygotuj,
                     const std::function<int(StanowiskoNaSerwerze&, CsfOkna&)>& praca) {
    if (!MenedzerDziecka()) return 0;
    if (WlasnySerwer::katalogProgramow().isEmpty()) return ZglosPodMenedzerem({}, obejrzane);
    StanowiskoNaSerwerze st;
    st.uruchomSerwer();
    if (!st.serwer_ || !st.serwer_->dziala()) return ZglosPodMenedzerem({QStringLiteral("the server did not start")}, 0);
    const auto sprzataj = qScopeGuard([&] { st.sprzataj(); });
    st.naSerwer();
    CsfOkna s;
    przygotuj(st, s);
    s.okno->show();
    if (RamkaNaEkranie(s.okno).isEmpty()) return ZglosPodMenedzerem({QStringLiteral("the batch window not framed")}, 0);
    s.okno->activateWindow();
    if (!QTest::qWaitForWindowActive(s.okno)) return ZglosPodMenedzerem({QStringLiteral("the batch window not active")}, 0);
    return praca(st, s);
}

// Every way of pressing "Przerwij", one stuck save each, then the save going through once.
int przerwijKazdymSposobem(StanowiskoNaSerwerze& st, CsfOkna& s) {
    QStringList wady;
    int obejrzane = 0;
    for (const SposobPrzerwania& p : SposobyPrzerwania) {
        wady << przerwanie(st, s, p);
        ++obejrzane;
    }
    // the same save, the server going on: the batch stored once
    s.komunikaty().clear();
    QTest::qWait(0);
    s.klik("ComZapiszFr");
    if (!s.komunikaty().entries.isEmpty())
        wady << QStringLiteral("the save after the server went on: [%1]").arg(s.komunikaty().texts().join(QStringLiteral(" | ")));
    if (st.partieNaSerwerze(s) != 2)
        wady << QStringLiteral("%1 batches on the server after the last save").arg(st.partieNaSerwerze(s));
    return ZglosPodMenedzerem(wady, obejrzane);
}

int przerwijPrzezSerwerX(const QStringList&) {
    return zOknemNaSerwerze(int(std::size(SposobyPrzerwania)), [](StanowiskoNaSerwerze& st, CsfOkna& s) { st.drugaPartia(s); },
                            przerwijKazdymSposobem);
}
TAVREL_CHILD(PrzerwijPrzezSerwerX, przerwijPrzezSerwerX)

// A herd seat's frame with its number typed, the focus in the number's box, the server's
// processes of the workstation stopped: "Zapisz" pressed by the X server's pointer (the
// number's look-up waiting as the press leaves its box), let go a second into the wait while
// the waiting window stands. The processes going on half a second later: the look-up ends,
// and the click completes after it, the herd seat saved once, no box. Or (`przerwij`) the
// clerk's Alt+P on "Przerwij" as the window offers it: the look-up is stopped, the click
// completes after it, and its save, in the act given up, checks and sends nothing: one box
// names the save, the typing kept, nothing saved.
int zapiszPoSzukaniu(StanowiskoNaSerwerze& st, CsfOkna& s, bool przerwij) {
    QTest::qWait(200);
    auto* nr = s.e("TextNrGospodarstwa");
    if (!DajFokus(nr)) return ZglosPodMenedzerem({QStringLiteral("the number's box takes no focus")}, 0);
    const int przed = st.wierszeNaSerwerze(s, QStringLiteral("partiag"));
    s.komunikaty().clear();
    QTest::qWait(0);
    auto* zapisz = s.c<QPushButton>("ComZapiszFrNaPIW");
    const QPoint punkt = zapisz->mapToGlobal(zapisz->rect().center());
    QStringList wady;
    std::optional<StanowiskoNaSerwerze::Zatrzymane> zatrzymane(std::in_place, st.procesyStanowiska());
    if (zatrzymane->procesy.isEmpty()) return ZglosPodMenedzerem({QStringLiteral("no server process of the workstation")}, 0);
    Reka r;
    std::atomic<qint64> puszczony{-1}, wznowiony{-1};
    std::thread reka([&] {
        WejscieX x(false);
        x.wcisnijNaEkranie(punkt);
        std::this_thread::sleep_for(std::chrono::milliseconds(1000));
        puszczony = r.czas.elapsed();
        x.pusc();
        if (przerwij) {
            if (!r.przerwijWidac()) return;
            x.klawisz(Qt::Key_P, Qt::AltModifier);
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        wznowiony = r.czas.elapsed();
        zatrzymane->wznow();
    });
    bool zgodnie = false;
    if (przerwij) {
        // the act's one box has come, and the waiting window gone
        zgodnie = QTest::qWaitFor([&] { return r.nacisniety >= 0 && !s.komunikaty().entries.isEmpty() && !oknoCzekania(); }, 30000);
    } else {
        zgodnie = QTest::qWaitFor(
            [&] { return wznowiony >= 0 && st.wierszeNaSerwerze(s, QStringLiteral("partiag")) == przed + 1; }, 20000);
    }
    r.koniec = true;
    reka.join();
    r.naEkranie.podgladaj(false);
    QTest::qWait(300);
    std::fprintf(stderr, "released at %lld ms, the server going on at %lld ms, Przerwij pressed at %lld ms, done by %lld ms\n",
                 puszczony.load(), wznowiony.load(), r.nacisniety.load(), r.czas.elapsed());
    if (przerwij) {
        const QStringList teksty = s.komunikaty().texts();
        if (!zgodnie) wady << QStringLiteral("no box after Przerwij");
        if (teksty.size() != 1 || !teksty[0].startsWith(QStringLiteral("Przerwano polecenie wysłane do serwera bazy danych")) ||
            !teksty[0].contains(QStringLiteral("Wpisane dane zostały zachowane")) ||
            s.komunikaty().titles() != QStringList{TytulBrakuPolaczenia})
            wady << QStringLiteral("boxes [%1]").arg(teksty.join(QStringLiteral(" | ")));
        if (nr->text() != QLatin1String("PL9") || !s.c<QGroupBox>("FramePartiaG")->isVisible())
            wady << QStringLiteral("the frame's typing lost");
        zatrzymane->wznow();
        if (!QTest::qWaitFor([&] { return st.nicNieTrwa(); }, 20000)) wady << QStringLiteral("the stopped statement still runs");
        if (st.wierszeNaSerwerze(s, QStringLiteral("partiag")) != przed) wady << QStringLiteral("the herd seat saved");
    } else {
        if (!zgodnie)
            wady << QStringLiteral("the herd seat not saved after the look-up (%1 rows)")
                        .arg(st.wierszeNaSerwerze(s, QStringLiteral("partiag")) - przed);
        if (st.wierszeNaSerwerze(s, QStringLiteral("partiag")) > przed + 1) wady << QStringLiteral("the herd seat saved twice");
        if (!s.komunikaty().entries.isEmpty())
            wady << QStringLiteral("boxes [%1]").arg(s.komunikaty().texts().join(QStringLiteral(" | ")));
    }
    if (zapisz->isDown()) wady << QStringLiteral("Zapisz left drawn pressed");
    if (oknoCzekania()) wady << QStringLiteral("the waiting window stays");
    return ZglosPodMenedzerem(wady, 1);
}
int zapiszPoSzukaniuPrzezSerwerX(const QStringList&) {
    return zOknemNaSerwerze(1, [](StanowiskoNaSerwerze& st, CsfOkna& s) { st.przygotujZapis(s, QStringLiteral("partiag")); },
                            [](StanowiskoNaSerwerze& st, CsfOkna& s) { return zapiszPoSzukaniu(st, s, false); });
}
int zapiszPoPrzerwanymSzukaniuPrzezSerwerX(const QStringList&) {
    return zOknemNaSerwerze(1, [](StanowiskoNaSerwerze& st, CsfOkna& s) { st.przygotujZapis(s, QStringLiteral("partiag")); },
                            [](StanowiskoNaSerwerze& st, CsfOkna& s) { return zapiszPoSzukaniu(st, s, true); });
}
// How the X server's pointer clicks "Zapisz": at a hand's pace (let go a tenth of a second
// after its press), as a tool sends a click (press and release one request after the other,
// no pause), or twice so (a double click).
enum class KlikX { WTempieReki, OdRazu, Podwojny };

// The herd seat of the serology batch or of the tuberculosis batch (`wGruzlicy`), the other
// programme's month there, its number typed and the focus in its box, the server's processes
// of the workstation stopped: "Zapisz" clicked by the X server's pointer as `klik` says (the
// number's look-up across the files waiting as the press left its box), Alt+P on "Przerwij" as
// the window offers it: one box names the save, the typing kept, nothing saved, the button not
// left pressed.
int zapiszSiedzibeKliknieciemX(bool wGruzlicy, KlikX klik = KlikX::WTempieReki) {
    if (!MenedzerDziecka()) return 0;
    if (WlasnySerwer::katalogProgramow().isEmpty()) return ZglosPodMenedzerem({}, 1);
    StanowiskoNaSerwerze st;
    st.uruchomSerwer();
    if (!st.serwer_ || !st.serwer_->dziala()) return ZglosPodMenedzerem({QStringLiteral("the server did not start")}, 0);
    const auto sprzataj = qScopeGuard([&] { st.sprzataj(); });
    st.naSerwer(false);
    SrodowiskoGr s;
    QWidget* okno = s.oknoPartii(wGruzlicy);
    const sql::Database& baza = s.miesiacPartii(wGruzlicy);
    okno->show();
    if (RamkaNaEkranie(okno).isEmpty()) return ZglosPodMenedzerem({QStringLiteral("the batch window not framed")}, 0);
    okno->activateWindow();
    if (!QTest::qWaitForWindowActive(okno)) return ZglosPodMenedzerem({QStringLiteral("the batch window not active")}, 0);
    s.nowaSiedziba(okno, QStringLiteral("123456789-001"));
    auto* nr = s.w<QLineEdit>(okno, QStringLiteral("TextNrGospodarstwa"));
    QTest::qWait(200);
    if (!DajFokus(nr)) return ZglosPodMenedzerem({QStringLiteral("the number's box takes no focus")}, 0);
    const int przed = Srodowisko::ile(baza, QStringLiteral("PartiaG"));
    s.fx.messages.clear();
    QTest::qWait(0);
    auto* zapisz = s.w<QPushButton>(okno, QStringLiteral("ComZapiszFrNaPIW"));
    const QPoint punkt = zapisz->mapToGlobal(zapisz->rect().center());
    QStringList wady;
    StanowiskoNaSerwerze::Zatrzymane zatrzymane(st.procesyStanowiska());
    if (zatrzymane.procesy.isEmpty()) return ZglosPodMenedzerem({QStringLiteral("no server process of the workstation")}, 0);
    Reka r;
    std::thread reka([&] {
        WejscieX x(false);
        x.wcisnijNaEkranie(punkt);
        if (klik == KlikX::WTempieReki) std::this_thread::sleep_for(std::chrono::milliseconds(100));
        x.pusc();
        if (klik == KlikX::Podwojny) {
            x.wcisnijNaEkranie(punkt);
            x.pusc();
        }
        if (!r.przerwijWidac()) return;
        x.klawisz(Qt::Key_P, Qt::AltModifier);
    });
    const bool zgodnie =
        QTest::qWaitFor([&] { return r.nacisniety >= 0 && !s.fx.messages.entries.isEmpty() && !oknoCzekania(); }, 30000);
    const qint64 trwalo = r.czas.elapsed();
    r.koniec = true;
    reka.join();
    r.naEkranie.podgladaj(false);
    QTest::qWait(300);
    std::fprintf(stderr, "%s: Przerwij pressed at %lld ms, the box by %lld ms\n", wGruzlicy ? "tuberculosis" : "serology",
                 r.nacisniety.load(), trwalo);
    const QStringList teksty = s.fx.messages.texts();
    if (!zgodnie) wady << QStringLiteral("no box after Przerwij");
    if (teksty.size() != 1 || !teksty[0].startsWith(QStringLiteral("Przerwano polecenie wysłane do serwera bazy danych")) ||
        !teksty[0].contains(QStringLiteral("Wpisane dane zostały zachowane")) ||
        s.fx.messages.titles() != QStringList{TytulBrakuPolaczenia})
        wady << QStringLiteral("boxes [%1] titled [%2]").arg(teksty.join(QStringLiteral(" | ")), s.fx.messages.titles().join(QStringLiteral(" | ")));
    if (nr->text() != QLatin1String("123456789-001") || !s.w<QGroupBox>(okno, QStringLiteral("FramePartiaG"))->isVisible())
        wady << QStringLiteral("the frame's typing lost");
    if (zapisz->isDown()) wady << QStringLiteral("Zapisz left drawn pressed");
    zatrzymane.wznow();
    if (!QTest::qWaitFor([&] { return st.nicNieTrwa(); }, 20000)) wady << QStringLiteral("the stopped statement still runs");
    if (Srodowisko::ile(baza, QStringLiteral("PartiaG")) != przed) wady << QStringLiteral("the herd seat saved");
    return ZglosPodMenedzerem(wady, 1);
}
int zapiszSiedzibeSerKliknieciemX(const QStringList&) { return zapiszSiedzibeKliknieciemX(false); }
int zapiszSiedzibeGrKliknieciemX(const QStringList&) { return zapiszSiedzibeKliknieciemX(true); }
int zapiszSiedzibeSerKliknieciemOdRazuX(const QStringList&) { return zapiszSiedzibeKliknieciemX(false, KlikX::OdRazu); }
int zapiszSiedzibeGrKliknieciemOdRazuX(const QStringList&) { return zapiszSiedzibeKliknieciemX(true, KlikX::OdRazu); }
int zapiszSiedzibeSerPodwojnieX(const QStringList&) { return zapiszSiedzibeKliknieciemX(false, KlikX::Podwojny); }
TAVREL_CHILD(ZapiszSiedzibeSerKliknieciemOdRazuX, zapiszSiedzibeSerKliknieciemOdRazuX)
TAVREL_CHILD(ZapiszSiedzibeGrKliknieciemOdRazuX, zapiszSiedzibeGrKliknieciemOdRazuX)
TAVREL_CHILD(ZapiszSiedzibeSerPodwojnieX, zapiszSiedzibeSerPodwojnieX)
TAVREL_CHILD(ZapiszSiedzibeSerKliknieciemX, zapiszSiedzibeSerKliknieciemX)
TAVREL_CHILD(ZapiszSiedzibeGrKliknieciemX, zapiszSiedzibeGrKliknieciemX)
TAVREL_CHILD(ZapiszPoPrzerwanymSzukaniuPrzezSerwerX, zapiszPoPrzerwanymSzukaniuPrzezSerwerX)
TAVREL_CHILD(ZapiszPoSzukaniuPrzezSerwerX, zapiszPoSzukaniuPrzezSerwerX)

}  // namespace

class PrzerwijPodMenedzeremTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void przerwijPressedThroughTheWindowSystemStopsAStuckSave() {
        if (WlasnySerwer::katalogProgramow().isEmpty()) QSKIP("the server's programs are not installed");
        const KrotkieGranice krotkie;
        SprawdzPodMenedzerem(QSize(1280, 800), QStringLiteral("PrzerwijPrzezSerwerX"), int(std::size(SposobyPrzerwania)));
    }
};
TAVREL_TEST(PrzerwijPodMenedzeremTest)

class ZapiszPoSzukaniuPodMenedzeremTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void aSaveClickedAsTheNumbersLookUpWaitsRunsOnceAfterIt() {
        if (WlasnySerwer::katalogProgramow().isEmpty()) QSKIP("the server's programs are not installed");
        SprawdzPodMenedzerem(QSize(1280, 800), QStringLiteral("ZapiszPoSzukaniuPrzezSerwerX"), 1);
    }
    void aSaveClickedAsTheNumbersLookUpIsStoppedSaysOneThingAndSavesNothing() {
        if (WlasnySerwer::katalogProgramow().isEmpty()) QSKIP("the server's programs are not installed");
        SprawdzPodMenedzerem(QSize(1280, 800), QStringLiteral("ZapiszPoPrzerwanymSzukaniuPrzezSerwerX"), 1);
    }
    void aHerdSeatSaveClickedFromTheNumberBoxAcrossTheFilesNamesTheSave_data() {
        QTest::addColumn<QString>("praca");
        QTest::newRow("serology") << QStringLiteral("ZapiszSiedzibeSerKliknieciemX");
        QTest::newRow("tuberculosis") << QStringLiteral("ZapiszSiedzibeGrKliknieciemX");
        QTest::newRow("serology, clicked as a tool sends it") << QStringLiteral("ZapiszSiedzibeSerKliknieciemOdRazuX");
        QTest::newRow("tuberculosis, clicked as a tool sends it") << QStringLiteral("ZapiszSiedzibeGrKliknieciemOdRazuX");
        QTest::newRow("serology, double-clicked") << QStringLiteral("ZapiszSiedzibeSerPodwojnieX");
    }
    void aHerdSeatSaveClickedFromTheNumberBoxAcrossTheFilesNamesTheSave() {
        QFETCH(QString, praca);
        if (WlasnySerwer::katalogProgramow().isEmpty()) QSKIP("the server's programs are not installed");
        const KrotkieGranice krotkie;
        SprawdzPodMenedzerem(QSize(1280, 800), praca, 1);
    }
};
TAVREL_TEST(ZapiszPoSzukaniuPodMenedzeremTest)

#include "test_przerwij_pod_menedzerem.moc"
