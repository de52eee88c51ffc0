// The Aujeszky readers: the order file into an empty batch and the laboratory's result
// file, on the fixture of the batch window's tests.
#include "czytniki.h"

#include "core/exchange/linie.h"
#include "platform/errors.h"
#include "programmes/aujeszky/plik_partii_auj.h"
#include "programmes/aujeszky/wyniki_auj.h"
#include "test_partia_auj_wspolne.h"

namespace tavrel::fuzz {

namespace {

// Batch 5 of the window tests with its herd seats and samples, and batch 6 empty.
struct Aujeszky {
    test::WymianaAuj w;
    Aujeszky() { test::Auj::partia(g().BazaProgramu, 6); }
};

Czytnik czytnik(const QString& nazwa, std::function<bool(const QString&)> czytaj) {
    return NaFixture<Aujeszky>(
        nazwa, [](Aujeszky&) { return QList<const sql::Database*>{&g().BazaProgramu, &g().BazaStale}; },
        [czytaj](Aujeszky&, const QString& plik) { return czytaj(plik); });
}

}  // namespace

QList<Czytnik> CzytnikiAujeszky() {
    return {
        czytnik("Aujeszky: plik zamówienia",
                [](const QString& plik) {
                    return Odmowa([&] {
                        aujeszky::WczytajPlikPartiiAuj(g().BazaProgramu, wymiana::CzytajLinie(plik), 6, test::Marzec,
                                                       QStringLiteral("1401"), test::Marzec);
                        return false;
                    });
                }),
        czytnik("Aujeszky: plik wyników",
                [](const QString& plik) {
                    return Odmowa([&] {
                        const QStringList linie = wymiana::CzytajLinie(plik);
                        const auto n = aujeszky::ZnajdzNaglowekWynikowAuj(linie);
                        if (n.linia < 0) return true;
                        const auto w = aujeszky::WczytajWynikiAuj(g().BazaProgramu, linie, n.linia + 1,
                                                                  aujeszky::DopasowanieWynikow::PoBudynku);
                        return w.koniec != aujeszky::WczytaneWynikiAuj::KoniecDanych;
                    });
                }),
    };
}

}  // namespace tavrel::fuzz
