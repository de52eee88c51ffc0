// The first ASF register's batch reader: the order file into an empty batch of the
// district's ASF month file.
#include "czytniki.h"

#include "core/exchange/linie.h"
#include "platform/errors.h"
#include "programmes/asf/wymiana_asf.h"
#include "test_asf_wspolne.h"

namespace tavrel::fuzz {

namespace {

// Batch 7, empty, of a district of voivodeship "30".
struct AsfPierwszePartie {
    test::Asf a{QStringLiteral("3014")};
    AsfPierwszePartie() { test::Asf::partia(g().BazaProgramu, 7, test::MarzecAsf, {{"POWIAT", "3014"}}); }
};

}  // namespace

QList<Czytnik> CzytnikiAsfPierwsze() {
    return {NaFixture<AsfPierwszePartie>(
        QStringLiteral("ASF (pierwszy rejestr): plik zamówienia"),
        [](AsfPierwszePartie&) { return QList<const sql::Database*>{&g().BazaProgramu, &g().BazaStale}; },
        [](AsfPierwszePartie&, const QString& plik) {
            return Odmowa([&] {
                asf::WczytajPlikPartiiAsf(g().BazaProgramu, wymiana::CzytajLinie(plik), 7);
                return false;
            });
        })};
}

}  // namespace tavrel::fuzz
