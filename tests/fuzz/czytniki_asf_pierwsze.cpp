// The first ASF register's batch readers: the order file into an empty batch of the
// district's ASF month file, and the laboratory's result file by the general reader and by
// voivodeship "16"'s.
#include "czytniki.h"

#include "core/exchange/linie.h"
#include "platform/errors.h"
#include "programmes/asf/wymiana_asf.h"
#include "test_asf_wspolne.h"

namespace tavrel::fuzz {

namespace {

// Batch 3 with a herd seat and two samples, and batch 7 empty, of a district of
// voivodeship "30".
struct AsfPierwszePartie {
    test::Asf a{QStringLiteral("3014")};
    AsfPierwszePartie() {
        test::Asf::partia(g().BazaProgramu, 3, test::MarzecAsf, {{"POWIAT", "3014"}});
        g().BazaProgramu.insert(QStringLiteral("PartiaG"), {{"PartiaG", 21}, {"Partia", 3}, {"NrGospod", "123456789-001"}});
        test::Asf::probka(g().BazaProgramu, 21, 1, 1, QStringLiteral("K1"));
        test::Asf::probka(g().BazaProgramu, 21, 2, 2, QStringLiteral("K2"));
        test::Asf::partia(g().BazaProgramu, 7, test::MarzecAsf, {{"POWIAT", "3014"}});
    }
};

Czytnik czytnik(const QString& nazwa, std::function<bool(const QString&)> czytaj) {
    return NaFixture<AsfPierwszePartie>(
        nazwa, [](AsfPierwszePartie&) { return QList<const sql::Database*>{&g().BazaProgramu, &g().BazaStale}; },
        [czytaj](AsfPierwszePartie&, const QString& plik) { return czytaj(plik); });
}

Czytnik wyniki(const QString& nazwa, const QString& kod) {
    return czytnik(nazwa, [kod](const QString& plik) {
        return Odmowa([&] {
            return wspolne::WczytajWynikiSwin(asf::OpisWynikowAsf(), g().BazaProgramu, wymiana::CzytajLinie(plik), kod,
                                              test::MarzecAsf, 3, QDate(2024, 3, 20))
                .isEmpty();
        });
    });
}

}  // namespace

QList<Czytnik> CzytnikiAsfPierwsze() {
    return {czytnik(QStringLiteral("ASF (pierwszy rejestr): plik zamówienia"),
                    [](const QString& plik) {
                        return Odmowa([&] {
                            asf::WczytajPlikPartiiAsf(g().BazaProgramu, wymiana::CzytajLinie(plik), 7);
                            return false;
                        });
                    }),
            wyniki(QStringLiteral("ASF (pierwszy rejestr): plik wyników"), QStringLiteral("3014")),
            wyniki(QStringLiteral("ASF (pierwszy rejestr): plik wyników (16)"), QStringLiteral("1601"))};
}

}  // namespace tavrel::fuzz
