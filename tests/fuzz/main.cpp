// The reader fuzz driver: each file given is read by every reader of outside files, each on
// a fresh fixture. A sanitizer's report ends the run; so does a refusal that changed a
// database, an accepted file that wrote other than it should (tests/fuzz/przebieg.cpp), and
// a read that runs over the time limit (a hang).
//
//   tavrel_fuzz_czytniki [--limit SECONDS] [--celowane] PLIK...
//                                    reads the files; exit 1 at the first fault. With
//                                    --celowane a file named "NNN_SEED" (a mutant of the
//                                    seed SEED) is read only by the readers of that seed.
//   tavrel_fuzz_czytniki --ziarna DIR   writes the seed files into DIR
//   tavrel_fuzz_czytniki --lista        names the readers, one a line, each with its seeds
//                                       (tab between)
// After the files (or at a fault), one line per reader: "licznik<TAB>NAME<TAB>tried<TAB>past the opening
// check" (the runner adds them up). With TAVREL_FUZZ_DEBUG set, every refusal is named on
// stderr (which reader refused what).
#include "czytniki.h"

#include "core/operatorzy.h"
#include "mainwindow/strony_plikowe.h"
#include "platform/jezyk.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <unistd.h>

using namespace tavrel;

namespace {

// The read under way, for the watchdog: its start (steady-clock seconds, 0 for none) and what it reads.
std::atomic<long long> poczatek{0};
char opis[1024];

long long teraz() {
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// A read that runs longer than the limit is a hang: named, and the run ends at once.
void straznik(int limit) {
    std::thread([limit] {
        for (;;) {
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            const long long p = poczatek.load();
            if (p != 0 && teraz() - p > limit) {
                std::fprintf(stderr, "FAULT: hang: %s (over %d s)\n", opis, limit);
                std::fflush(stderr);
                _exit(3);
            }
        }
    }).detach();
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("TAVREL_TESTING", "1");
    QTemporaryDir ustawienia;
    qputenv("TAVREL_TEST_USTAWIENIA", ustawienia.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", ustawienia.path().toLocal8Bit());
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    UstawKosztHasha(KosztHasha::Testowy);
    PolskiJakoSystemowy();
    QApplication app(argc, argv);
    UstawJezykPolski();
    // Every batch window's file side, as the program's start registers them.
    glowne::ZarejestrujStronyPlikowe();
    QStringList args = app.arguments().mid(1);
    if (args.value(0) == QLatin1String("--ziarna")) {
        fuzz::ZapiszZiarna(args.value(1));
        return 0;
    }
    const QList<fuzz::Czytnik> czytniki = fuzz::WszystkieCzytniki();
    if (args.value(0) == QLatin1String("--lista")) {
        for (const fuzz::Czytnik& c : czytniki)
            std::printf("%s\t%s\n", qPrintable(c.nazwa), qPrintable(c.ziarna.keys().join(u'\t')));
        return 0;
    }
    int limit = 30;
    if (args.value(0) == QLatin1String("--limit")) {
        limit = qMax(1, args.value(1).toInt());
        args = args.mid(2);
    }
    bool celowane = false;
    if (args.value(0) == QLatin1String("--celowane")) {
        celowane = true;
        args = args.mid(1);
    }
    straznik(limit);
    QList<int> proby(czytniki.size()), przyjete(czytniki.size());
    const auto liczniki = [&] {
        for (qsizetype i = 0; i < czytniki.size(); ++i)
            std::printf("licznik\t%s\t%d\t%d\n", qPrintable(czytniki[i].nazwa), proby[i], przyjete[i]);
        std::fflush(stdout);
    };
    int odmowy = 0, przebiegi = 0;
    for (const QString& plik : args) {
        for (qsizetype i = 0; i < czytniki.size(); ++i) {
            const fuzz::Czytnik& c = czytniki[i];
            if (celowane && !c.ziarna.contains(QFileInfo(plik).fileName().section(u'_', 1))) continue;
            std::snprintf(opis, sizeof opis, "%s reading %s", qPrintable(c.nazwa), qPrintable(plik));
            poczatek = teraz();
            QElapsedTimer zegar;
            zegar.start();
            const fuzz::Odczyt o = fuzz::Czytaj(c, plik);
            poczatek = 0;
            if (qEnvironmentVariableIsSet("TAVREL_FUZZ_DEBUG"))
                std::fprintf(stderr, "%lld ms: %s\n", static_cast<long long>(zegar.elapsed()), qPrintable(c.nazwa));
            ++przebiegi;
            ++proby[i];
            if (!o.blad.isEmpty()) {
                std::fprintf(stderr, "FAULT: %s on %s: %s\n", qPrintable(c.nazwa), qPrintable(plik), qPrintable(o.blad));
                liczniki();
                return 1;
            }
            if (!o.odmowa) {
                ++przyjete[i];
                continue;
            }
            ++odmowy;
            if (qEnvironmentVariableIsSet("TAVREL_FUZZ_DEBUG")) std::fprintf(stderr, "refused: %s\n", qPrintable(c.nazwa));
        }
    }
    liczniki();
    std::printf("%lld files, %d reads, %d refusals, no fault\n", static_cast<long long>(args.size()), przebiegi, odmowy);
    return 0;
}
