/*
 * Holds the time bounds, in milliseconds, that govern waits on the server, and hands each out
 * through a small getter. The first getter called loads the table once, from any thread; later
 * calls read an atomic figure. Outside test mode the program's own figures stand, while in test
 * mode an environment setting may replace them by name. Two bounds are not stored but worked out
 * from the others at each call, so they follow any replaced figure.
 */
#include "platform/sql/granice_czekania.h"

#include "platform/sql/czekanie_na_blokade.h"

#include <QRegularExpression>
#include <QStringList>
#include <QDebug>
#include <QtGlobal>
#include <algorithm>
#include <array>
#include <atomic>
#include <mutex>

namespace tavrel::sql {

namespace {

// Each bound: its name in the tests' setting, the program's figure, and the figure in force.
struct GranicaCzekania {
    const char* nazwa;
    int wlasna;
    // Starts from wlasna, so wlasna must stay declared before it.
    std::atomic<int> ms{wlasna};
};
// The order must match the rows of graniceCzekania, which are found by position; Ile gives their
// number.
enum class KtoraGranica { Okno, Milczenie, Pytanie, Blokada, Odstep, Przerwij, Anulowanie, Zapas, Laczenie, Ile };
std::array<GranicaCzekania, size_t(KtoraGranica::Ile)> graniceCzekania{{
    {"okno", 500},
    {"milczenie", 10000},
    {"pytanie", 2000},
    {"blokada", 150},
    {"odstep", 1000},
    {"przerwij", 10000},
    {"anulowanie", 1000},
    {"zapas", 5000},
    {"laczenie", 10000},
}};

// The longest bound a test may give (an hour).
constexpr int NajdluzszaGranicaTestowMs = 3600000;

std::once_flag graniceWczytane;

QStringList wczytajGranice() {
    // Each load starts from the program's figures, so a name dropped from the setting loses its
    // earlier replacement.
    for (GranicaCzekania& g : graniceCzekania) g.ms = g.wlasna;
    if (qEnvironmentVariable("TAVREL_TESTING") != QLatin1String("1")) return {};
    QStringList zle;
    static const QRegularExpression odstepy(QStringLiteral("[,\\s]+"));
    for (const QString& czesc : qEnvironmentVariable("TAVREL_TEST_GRANICE").split(odstepy, Qt::SkipEmptyParts)) {
        const qsizetype rowna = czesc.indexOf(u'=');
        bool liczba = false;
        // An entry without "=" or with a figure too large for an int leaves liczba false and is
        // refused below.
        const int ms = rowna > 0 ? czesc.mid(rowna + 1).toInt(&liczba) : 0;
        GranicaCzekania* znana = nullptr;
        for (GranicaCzekania& g : graniceCzekania)
            if (czesc.left(rowna) == QLatin1String(g.nazwa)) znana = &g;
        if (!znana || !liczba || ms <= 0 || ms > NajdluzszaGranicaTestowMs) {
            zle << czesc;
            continue;
        }
        // A name given twice keeps its last valid figure.
        znana->ms = ms;
    }
    for (const QString& z : zle)
        qWarning("TAVREL_TEST_GRANICE: \"%s\" is not name=ms with a known name (okno, milczenie, pytanie, blokada, "
                 "odstep, przerwij, anulowanie, zapas, laczenie) and a figure from 1 to 3600000", qPrintable(z));
    return zle;
}

int granicaMs(KtoraGranica k) {
    std::call_once(graniceWczytane, [] { wczytajGranice(); });
    return graniceCzekania[size_t(k)].ms.load();
}

}  // namespace

int progOknaLaczeniaMs() { return granicaMs(KtoraGranica::Okno); }
int granicaMilczeniaMs() { return granicaMs(KtoraGranica::Milczenie); }
int granicaPytaniaOZycieMs() { return granicaMs(KtoraGranica::Pytanie); }
int progPytaniaOBlokadeMs() { return granicaMs(KtoraGranica::Blokada); }
int odstepPytanOBlokadeMs() { return granicaMs(KtoraGranica::Odstep); }
int progPrzerwaniaMs() { return granicaMs(KtoraGranica::Przerwij); }
int zwlokaAnulowaniaMs() { return granicaMs(KtoraGranica::Anulowanie); }
int zapasPoleceniaMs() { return granicaMs(KtoraGranica::Zapas); }
int granicaLaczeniaMs() { return granicaMs(KtoraGranica::Laczenie); }
int najkrotszaGranicaPoleceniaMs() { return granicaMilczeniaMs() + granicaPytaniaOZycieMs() + 1000; }
// With the program's figures the floor is 10000 + 2000 + 1000 = 13000: a lock wait of 3000 gives
// 13000, not 8000, and one of 20000 gives 25000.
int granicaPoleceniaMs() { return std::max(czekanieMs() + zapasPoleceniaMs(), najkrotszaGranicaPoleceniaMs()); }

QStringList wczytajGraniceCzekania() {
    // Uses up the flag first, so a getter called later cannot load again over this result.
    std::call_once(graniceWczytane, [] {});
    return wczytajGranice();
}

}  // namespace tavrel::sql
