// The single ASF sample register's reader: the laboratory's result file read by sample
// identifier into the shot wild boar of the year's register, on the fixture of its tests.
#include "czytniki.h"

#include "core/exchange/linie.h"
#include "platform/codepage.h"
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
    return {ZZiarnami(NaFixture<Pojedyncze>(
        QStringLiteral("ASF: wyniki próbek pojedynczych"),
        [](Pojedyncze&) { return QList<const sql::Database*>{&g().BazaProgramu}; },
        [](Pojedyncze&, const QString& plik) {
            return Odmowa([&] {
                const auto w = asf::WczytajWynikiProbekAsf(g().BazaProgramu, wymiana::CzytajLinie(plik),
                                                           QStringLiteral("ASFDO"), QStringLiteral("ASF DO"),
                                                           QStringLiteral("1415"), QStringLiteral("2015"));
                return w.koniec != asf::WynikiProbekAsf::Wczytano;
            });
        }), {{"wyniki_asf_pojedyncze.txt", {}}})};
}

void ZapiszZiarnaAsfPojedyncze(const QString& folder) {
    const auto linia = [](const QString& ident, const QString& pcr, const QString& elisa) {
        return QStringLiteral("1|1|%1||||||||||||%2|%3").arg(ident, pcr, elisa);
    };
    cp1250::writeLines(folder + QStringLiteral("/wyniki_asf_pojedyncze.txt"),
                       {QStringLiteral("naglowek programu"), QStringLiteral("[WynikPartiaASF]|2015-03-20|1415|||||||||20.03.2015|||SPR/7|"),
                        QStringLiteral("[PartiaG]|cokolwiek|"), linia("14/1415/2/2015/DO", "ujemny", "ujemny"),
                        linia("14/1415/3/2015/DO", "dodatni", "")});
}

}  // namespace tavrel::fuzz
