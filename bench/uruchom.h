// The start shared by the timing programs that time work over one prepared data set: the
// application (offscreen), the benchmark library, the set made once (how long that took is
// printed, not timed), every benchmark, and the set dropped at the end.
#pragma once
#include "dictionaries/komunikaty_bazy.h"
#include "core/globals.h"

#include <QApplication>
#include <QElapsedTimer>
#include <benchmark/benchmark.h>
#include <cstdio>

namespace tavrel::bench {

template <class Zestaw>
int UruchomZZestawem(int argc, char** argv, Zestaw*& zestaw, const char* opis) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // What the data layer tells the clerk reaches the message service, as in the program.
    tavrel::slowniki::PokazujKomunikatyBazy();
    benchmark::Initialize(&argc, argv);
    QElapsedTimer t;
    t.start();
    {
        Zestaw z;
        zestaw = &z;
        std::fprintf(stderr, "%s made in %lld ms\n", opis, qint64(t.elapsed()));
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
        zestaw = nullptr;
    }
    // The databases the set left in the globals close while the application (and its
    // database drivers) still stand, not at exit after them.
    resetGlobals();
    return 0;
}

}  // namespace tavrel::bench
