// The single ASF sample register's reader: the laboratory's result file read by sample
// identifier into the shot wild boar of the year's register, on the fixture of its tests.
#include "czytniki.h"

#include "core/exchange/linie.h"
#include "programmes/asf/pojedyncze_asf14.h"
#include "test_asf_pojedyncze_wspolne.h"

namespace tavrel::fuzz {

namespace {

// Samples 2 and 3 of the shot wild boar of district 1415, 2015.
struct Pojedyncze {
    test::Pojedyncze p;
    Pojedyncze() {
        p.probka(QStringLiteral("ASFDO"), 2);
        p.probka(QStringLiteral("ASFDO"), 3, {{"WynikPCR", "ujemny"}});
    }
};

}  // namespace

QList<Czytnik> CzytnikiAsfPojedyncze() {
    return {NaFixture<Pojedyncze>(
        QStringLiteral("ASF: wyniki próbek pojedynczych"),
        [](Pojedyncze&) { return QList<const sql::Database*>{&g().BazaProgramu}; },
        [](Pojedyncze&, const QString& plik) {
            return Odmowa([&] {
                const auto w = asf::WczytajWynikiProbekAsf(g().BazaProgramu, wymiana::CzytajLinie(plik),
                                                           QStringLiteral("ASFDO"), QStringLiteral("ASF DO"),
                                                           QStringLiteral("1415"), QStringLiteral("2015"));
                return w.koniec != asf::WynikiProbekAsf::Wczytano;
            });
        })};
}

}  // namespace tavrel::fuzz
