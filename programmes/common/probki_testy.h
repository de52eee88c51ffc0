// The nine serology tests a sample can be sent for: the flag column of Badanie that asks
// for each, the check boxes of the sample window's two frames, the result table and its
// result columns. Flags and check boxes always come in the order of the flag columns of
// Badanie: EBB, Br, NZK, ZSt, Nos, Q, IBRIPV, Par, BrOK.
#pragma once
#include <QString>
#include <QStringList>
#include <array>

namespace tavrel::wspolne {

constexpr int LiczbaTestow = 9;

// Indexes in the order of the flag columns.
enum TestProbki : int { EBB = 0, Br, NZK, ZSt, Nos, Q, IBRIPV, Par, BrOK };

struct WynikTestu {
    QString kolumna;   // result column of the test's table
    QString kontrolka; // its control in the result frame
};

struct TestSerologiczny {
    QString nazwa;        // "EBB", "Br", ... as the sample window names the test
    QString flaga;        // "BadajEBB" ...
    QString checkProbki;  // the entry frame's check box ("CheckBadEBB")
    QString checkWyniku;  // the result frame's check box ("CheckBadEBBW")
    QString etykietaWyniku;  // the result frame's row label ("LabelEBB")
    QString tabela;       // the result table (names are matched without regard to case)
    QString tabelaEdycji; // the same table as an edit's result rows name it in their messages
    QString etykietaRoku; // the test's label in the answer of the ear-tag check of the year
    QList<WynikTestu> wyniki;  // result columns in the order they are written
};

// The main result of a test, the one that decides whether the test has its result: the
// last of its result columns (WynikOgolny or Wynik).
inline QString KolWynik(const TestSerologiczny& t) { return t.wyniki.back().kolumna; }

// The nine tests in the order of the flag columns.
const std::array<TestSerologiczny, LiczbaTestow>& TestyProbek();
inline const TestSerologiczny& TestNr(int i) { return TestyProbek()[size_t(i)]; }

// Nine flags, "T" for a test asked for; only the exact text "T" asks.
using Flagi = std::array<bool, LiczbaTestow>;
inline bool Zlecony(const QString& flaga) { return flaga == QLatin1String("T"); }

// The orders in which the operations work through the tests (each a permutation of the
// flag order): creating result rows, opening the result frame and saving results
// (EBB, Br, NZK, IBRIPV, Par, ZSt, Nos, Q, BrOK), and asking about unticked tests
// (EBB, Br, NZK, ZSt, Nos, Par, IBRIPV, Q, BrOK).
extern const std::array<int, LiczbaTestow> KolejnoscWynikow;
extern const std::array<int, LiczbaTestow> KolejnoscOdznaczania;

}  // namespace tavrel::wspolne
