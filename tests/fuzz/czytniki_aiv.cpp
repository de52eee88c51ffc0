// The avian influenza reader: the order file into an empty batch of the month.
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
        })};
}

}  // namespace tavrel::fuzz
