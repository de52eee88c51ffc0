// What the tests of a file another program holds share in serology's windows: the clerk's
// first batch of cattle serum with its herd seat, a new batch, the boxes as the clerk read
// them, and "Przerwij" pressed through the window system.
#pragma once
#include "spacer_wspolne.h"
#include "support/podczas_czekania.h"
#include "support/wejscie_x.h"

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTest>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <functional>
#include <thread>

namespace tavrel::test {

inline const QString Surowica = QStringLiteral("surowica krwi bydła");
inline const QString NrSiedziby = QStringLiteral("123456789-001");

// The boxes shown, in one line.
inline QString Pudla(const Urzednik& u) { return u.fx.messages.texts().join(QStringLiteral(" | ")); }

// The clerk's new batch of cattle serum: the frame opened, the material chosen (the number
// the frame proposes kept).
inline void NowaPartia(QWidget* partie) {
    KlikNaSrodku(partie, "ComDodajPr");
    Wybierz(partie, "ComboTkanka", Surowica);
}

// The first batch of the month saved through the batch window, with its herd seat.
inline void PierwszaPartia(QWidget* partie) {
    NowaPartia(partie);
    KlikNaSrodku(partie, "ComZapiszFr");
    KlikNaSrodku(partie, "ComDodajG");
    Siedziba(partie);
    KlikNaSrodku(partie, "ComZapiszFrNaPIW");
}

// The text of the box of a file held past the wait, as it begins.
inline QString ZajetyPoczatek(const QString& plik) {
    return QStringLiteral("Inne stanowisko zapisuje teraz dane w tej bazie (%1).").arg(plik);
}

// A hold of the file at the program's own bound, `TrzymanieMs` long, a test class of its own
// (so that such waits run side by side): `Sprawdz(TrzymanieMs)` says what is wrong.
template <QStringList (*Sprawdz)(int), int TrzymanieMs>
class ZaTrzymanymPlikiem : public QObject {
protected:
    void sprawdz() {
        const QStringList wady = Sprawdz(TrzymanieMs);
        QVERIFY2(wady.isEmpty(), qPrintable(wady.join(u'\n')));
    }
};

// How the clerk presses "Przerwij": by its access key, or by the X server's pointer on it.
enum class Nacisk { Wskaznik, Litera };
struct SposobPrzerwania {
    const char* nazwa;
    Nacisk nacisk;
};
inline constexpr SposobPrzerwania SposobyPrzerwania[] = {
    {"Alt+P", Nacisk::Litera},
    {"Przerwij clicked", Nacisk::Wskaznik},
};

// On the display under the window manager, an act the clerk stops: `akt` (the click or key
// that starts it) run on the program's thread while a hand of the test's own, on a thread of
// its own, presses "Przerwij" the way `sposob` says once `podczas` sees it drawn, a hand's pace
// after; the act's box, when one came, taken at the clerk's next step. What is wrong, each
// line headed by the way: "Przerwij" never offered, the act ended more than a second and a
// half after the press, the window undrawn for a second or more meanwhile, the waiting window
// standing after it; the figures on standard error.
inline QStringList WadyPrzerwania(PodczasCzekania& podczas, const SposobPrzerwania& sposob, const std::function<void()>& akt) {
    const QString stan = QString::fromLatin1(sposob.nazwa) + QStringLiteral(": ");
    QElapsedTimer czas;
    czas.start();
    podczas.start();
    std::atomic<qint64> nacisniety{-1};
    std::atomic<bool> koniec{false};
    std::thread reka([&] {
        WejscieX x(false);
        while (!koniec && !podczas.przerwijNaEkranie && czas.elapsed() < 60000)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        if (koniec || !podczas.przerwijNaEkranie) return;
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        nacisniety = czas.elapsed();
        if (sposob.nacisk == Nacisk::Wskaznik) x.kliknijNaEkranie(QPoint(podczas.przerwijX, podczas.przerwijY));
        else x.klawisz(Qt::Key_P, Qt::AltModifier);
    });
    akt();
    const qint64 trwalo = czas.elapsed();
    koniec = true;
    reka.join();
    podczas.stop();
    QTest::qWait(0);
    std::fprintf(stderr, "%s: the act took %lld ms, Przerwij pressed at %lld ms\n", sposob.nazwa, trwalo, nacisniety.load());
    if (nacisniety < 0) return {stan + QStringLiteral("Przerwij never shown (the act took %1 ms)").arg(trwalo)};
    QStringList wady;
    if (trwalo - nacisniety > 1500) wady << stan + QStringLiteral("the act ended %1 ms after the press").arg(trwalo - nacisniety);
    if (podczas.najdluzszaPrzerwa() >= 1000)
        wady << stan + QStringLiteral("the window undrawn for %1 ms").arg(podczas.najdluzszaPrzerwa());
    if (OknoCzekania()) wady << stan + QStringLiteral("the waiting window stays");
    return wady;
}

// The words a box of a wait on the file `plik` stopped by the clerk begins with.
inline QString PrzerwanyPoczatek(const QString& plik) {
    return QStringLiteral("Przerwano czekanie na bazę danych (%1), w której inne stanowisko zapisuje teraz dane.").arg(plik);
}

// Each way of pressing "Przerwij" in turn (WadyPrzerwania) on the act `akt` of the window
// `okno` behind the file `plik` another program holds, the clerk's next step `przed` first (the
// act before has ended): what is wrong, each line headed by the way; the act's one box that of
// a wait on the file stopped, saying `slowa`, and what `poPrzerwaniu` finds after it. `obejrzane`
// counts the ways tried.
inline QStringList KazdePrzerwanie(Urzednik& u, QWidget* okno, const QString& plik, const QString& slowa,
                                   const std::function<QStringList()>& przed, const std::function<void()>& akt,
                                   const std::function<QStringList(PodczasCzekania&)>& poPrzerwaniu, int& obejrzane) {
    QStringList wady;
    for (const SposobPrzerwania& sposob : SposobyPrzerwania) {
        const QString stan = QString::fromLatin1(sposob.nazwa) + QStringLiteral(": ");
        u.fx.messages.clear();
        wady << przed();
        PodczasCzekania podczas(okno);
        const QStringList wadyPrzerwania = WadyPrzerwania(podczas, sposob, akt);
        ++obejrzane;
        wady << wadyPrzerwania;
        if (podczas.przerwijOd() < 0) continue;
        const QStringList t = u.fx.messages.texts();
        if (u.fx.messages.titles() != QStringList{TytulBazyZajetej} || !t[0].startsWith(PrzerwanyPoczatek(plik)) ||
            !t[0].contains(slowa))
            wady << stan + QStringLiteral("boxes [%1]").arg(Pudla(u));
        for (const QString& w : poPrzerwaniu(podczas)) wady << stan + w;
    }
    return wady;
}

}  // namespace tavrel::test
