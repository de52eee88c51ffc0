// The avian influenza readers: the order file into an empty batch of the month, and the
// laboratory's result file into the month.
#include "czytniki.h"

#include "core/exchange/linie.h"
#include "platform/errors.h"
#include "programmes/aiv/wymiana_aiv.h"
#include "test_aiv_wspolne.h"

namespace tavrel::fuzz {

namespace {

// The month's file with batch 7 empty.
struct AivFermy {
    test::Aiv s;
    AivFermy() { g().BazaProgramu.insert(QStringLiteral("Partia"), {{"Partia", 7}, {"POWIAT", "1401"}}); }
};

}  // namespace

QList<Czytnik> CzytnikiAiv() {
    return {NaFixture<AivFermy>(
        QStringLiteral("AIV: plik zamówienia"),
        [](AivFermy&) { return QList<const sql::Database*>{&g().BazaProgramu, &g().BazaStale}; },
        [](AivFermy&, const QString& plik) {
            return Odmowa([&] {
                aiv::WczytajPlikPartiiAiv(g().BazaProgramu, wymiana::CzytajLinie(plik), 7);
                return false;
            });
        }),
        NaFixture<AivFermy>(
            QStringLiteral("AIV: plik wyników"),
            [](AivFermy&) { return QList<const sql::Database*>{&g().BazaProgramu, &g().BazaStale}; },
            [](AivFermy&, const QString& plik) {
                return Odmowa([&] {
                    const QStringList linie = wymiana::CzytajLinie(plik);
                    const auto n = aiv::ZnajdzNaglowekWynikowAiv(linie);
                    if (n.linia < 0) return true;
                    const auto w = wspolne::WczytajWynikiWProbkach(g().BazaProgramu, linie, n.linia + 1, aiv::UkladWynikowAiv());
                    return w.koniec != wspolne::WynikiWProbkach::KoniecDanych;
                });
            })};
}

}  // namespace tavrel::fuzz
