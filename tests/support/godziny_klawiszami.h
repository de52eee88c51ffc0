// The hours typed key by key into an hour box, for every test that tries the program's one
// hour box (a window's walk, a save, a printout): what the box then shows, whether it is
// marked and whether "Zapisz" is refused.
#pragma once
#include <QString>
#include <QTest>

namespace tavrel::test {

// Keys typed into an emptied hour box ('\n' Enter), what the box then shows, whether it is
// marked, and whether a save is refused.
struct KlawiszeGodziny {
    const char* klawisze;
    const char* widac;
    bool oznaczone;
    bool odmowa;
};
inline constexpr KlawiszeGodziny Godziny[] = {
    {"25:00", "2", true, true},      {"24:00", "2", true, true},      {"07:61", "07:", true, true},
    {"0761", "07", true, true},      {"7\n", "07:00", false, false},  {"0800", "08:00", false, false},
    {"23:59", "23:59", false, false}, {"00:00", "00:00", false, false},
};

// The rows of a data-driven test over Godziny: "klawisze", "widac" and "zapisane" (what a
// save stores: empty where it is refused).
inline void WierszeGodzin() {
    QTest::addColumn<QString>("klawisze");
    QTest::addColumn<QString>("widac");
    QTest::addColumn<QString>("zapisane");
    for (const KlawiszeGodziny& g : Godziny) {
        const QString klawisze = QString::fromLatin1(g.klawisze);
        const QString nazwa = klawisze.endsWith(u'\n') ? klawisze.chopped(1) + QStringLiteral(", left by Enter") : klawisze;
        QTest::newRow(qPrintable(nazwa)) << klawisze << QString::fromLatin1(g.widac)
                                         << (g.odmowa ? QString() : QString::fromLatin1(g.widac));
    }
}

}  // namespace tavrel::test
