// The first ASF register's batch readers: the order file into an empty batch of the
// district's ASF month file, and the laboratory's result file by the general reader and by
// voivodeship "16"'s.
#include "czytniki.h"

#include "core/exchange/linie.h"
#include "platform/codepage.h"
#include "platform/errors.h"
#include "programmes/asf/wymiana_asf.h"
#include "test_asf_wspolne.h"

namespace tavrel::fuzz {

namespace {

// Batch 3 with a herd seat and two samples, and batch 7 empty, of district `Kod`.
template <int Kod>
struct AsfPierwszePartie {
    // Must stay above `a`: members are initialised in the order of declaration, and `a` is built
    // from this text.
    QString kod = QString::number(Kod);
    test::Asf a{kod};
    AsfPierwszePartie() {
        test::Asf::partia(g().BazaProgramu, 3, test::MarzecAsf, {{"POWIAT", kod}});
        // Seat 21 ties the herd to batch 3, and both samples below hang on 21, not on the batch
        // number. The result readers ask for batch 3, so these are the rows their files can meet.
        g().BazaProgramu.insert(QStringLiteral("PartiaG"), {{"PartiaG", 21}, {"Partia", 3}, {"NrGospod", "123456789-001"}});
        test::Asf::probka(g().BazaProgramu, 21, 1, 1, QStringLiteral("K1"));
        test::Asf::probka(g().BazaProgramu, 21, 2, 2, QStringLiteral("K2"));
        // Batch 7 gets the same district and month as batch 3 but no seat, so what the order
        // reader finds there afterwards came from the file.
        test::Asf::partia(g().BazaProgramu, 7, test::MarzecAsf, {{"POWIAT", kod}});
    }
};

// The district is a template parameter because it is part of the fixture's type: 3014 and 1601
// each get a fixture whose batches carry their own POWIAT.
template <int Kod>
Czytnik czytnikAsfPierwsze(const QString& nazwa, std::function<bool(const QString&)> czytaj) {
    using F = AsfPierwszePartie<Kod>;
    return NaFixture<F>(
        nazwa, [](F&) { return QList<const sql::Database*>{&g().BazaProgramu, &g().BazaStale}; },
        [czytaj](F&, const QString& plik) { return czytaj(plik); });
}

// Uses one code for both the fixture and the call to the reader, so the district asked for is the
// one the batches were stored with. The order reader needs no such text and goes through
// czytnikAsfPierwsze directly.
template <int Kod>
Czytnik wynikiAsfPierwsze(const QString& nazwa) {
    const QString kod = QString::number(Kod);
    return czytnikAsfPierwsze<Kod>(nazwa, [kod](const QString& plik) {
        return Odmowa([&] {
            // This reader reports through its returned value, and an empty one counts as a
            // refusal.
            return wspolne::WczytajWynikiSwin(asf::OpisWynikowAsf(), g().BazaProgramu, wymiana::CzytajLinie(plik), kod,
                                              test::MarzecAsf, 3, QDate(2024, 3, 20))
                .isEmpty();
        });
    });
}

}  // namespace

QList<Czytnik> CzytnikiAsfPierwsze() {
    return {ZZiarnami(czytnikAsfPierwsze<3014>(QStringLiteral("ASF (pierwszy rejestr): plik zamówienia"),
                    [](const QString& plik) {
                        return Odmowa([&] {
                            const QStringList linie = wymiana::CzytajLinie(plik);
                        // Refused here, the file never reaches the call that fills batch 7.
                        if (OdmowaSkanu(linie, asf::UkladDuplikatowAsf())) return true;
                        const auto w = asf::WczytajPlikPartiiAsf(g().BazaProgramu, linie, 7);
                            Zapisano({int(w.siedziby.size()), KluczeSiedzib(g().BazaProgramu, 7), TekstPliku(plik)});
                            return false;
                        });
                    }), {{"zamowienie_partii_asf.txt", {"123456789-001", "PL22"}}}),
            ZZiarnami(wynikiAsfPierwsze<3014>(QStringLiteral("ASF (pierwszy rejestr): plik wyników")), {{"wyniki_asf_pierwsze_3014.txt", {}}}),
            ZZiarnami(wynikiAsfPierwsze<1601>(QStringLiteral("ASF (pierwszy rejestr): plik wyników (16)")),
                      {{"wyniki_asf_pierwsze_1601.txt", {}}})};
}

void ZapiszZiarnaAsfPierwsze(const QString& folder) {
    // Joining puts a bar only between fields, so the closing one is added by hand: {"[PartiaG]",
    // "123456789-001"} becomes "[PartiaG]|123456789-001|".
    const auto l = [](const QStringList& p) { return p.join(u'|') + u'|'; };
    // The district code is the third field and the four dates are fields 9 to 12, so the empty
    // strings between them must keep their number.
    const auto nagl = [&](const QString& kod) {
        return l({"[WynikPartiaASF]", "", kod, "", "", "", "", "", "15.03.2024", "16.03.2024", "17.03.2024", "18.03.2024"});
    };
    // `wynik` lands in field 10 and `pcr` in field 14. Sample 1 is given "ujemny" in the first and
    // "dodatni" in the second, so a reader that took the wrong column would store a different
    // result.
    const auto probka = [&](int nrStado, int nr, const QString& wynik, const QString& pcr) {
        return l({QString::number(nrStado), QString::number(nr), "", "", "", "", "", "", "0,1", wynik, "z pliku", "", "", pcr});
    };
    cp1250::writeLines(folder + QStringLiteral("/wyniki_asf_pierwsze_3014.txt"),
                       {nagl("3014"), l({"[PartiaG]", "123456789-001"}), probka(1, 1, "ujemny", "dodatni"),
                        probka(2, 2, "ujemny", "ujemny")});
    // Two result blocks in one file, parted by an empty line, each with its own header and the
    // same herd. The second block's row has sample number 0 and no PCR result, which the 3014 seed
    // does not cover.
    cp1250::writeLines(folder + QStringLiteral("/wyniki_asf_pierwsze_1601.txt"),
                       {nagl("1601"), l({"[PartiaG]", "123456789-001"}), probka(1, 1, "ujemny", "dodatni"), QString(), nagl("1601"),
                        l({"[PartiaG]", "123456789-001"}), probka(2, 0, "ujemny", "")});
}

}  // namespace tavrel::fuzz
