// The avian influenza readers: the order file into an empty batch of the month, and the
// laboratory's result file into the month.
#include "czytniki.h"

#include "core/exchange/linie.h"
#include "platform/codepage.h"
#include "platform/errors.h"
#include "programmes/aiv/wymiana_aiv.h"
#include "test_aiv_wspolne.h"

namespace tavrel::fuzz {

namespace {

// The month's file with batch 5 (two farms, three samples) and batch 7 empty.
struct AivFermy {
    // Members are built before the constructor's body runs, so this has to stay a member: the body
    // writes to g().BazaProgramu straight away.
    test::Aiv s;
    AivFermy() {
        const sql::Database& b = g().BazaProgramu;
        // Both batches carry the same data, but no farm rows follow for batch 7, so herd seats
        // found there after a read came from the file.
        for (int nr : {5, 7})
            b.insert(QStringLiteral("Partia"), {{"Partia", nr}, {"POWIAT", "1401"}, {"IlProbek", "3"}, {"Oznaczenie", "AIV"},
                                                {"KODKRAJ", "PL"}, {"DataPobr", test::MarzecAiv}});
        // The order seed also brings 123456789-001, so after an accepted read that herd stands in
        // batch 5 and in batch 7.
        for (auto [id, nr] : {std::pair{1, "123456789-001"}, {2, "123456789-002"}})
            b.insert(QStringLiteral("PartiaG"), {{"PartiaG", id}, {"Partia", 5}, {"NrGospod", nr}, {"Wlasciciel", "Kowalski Jan"},
                                                 {"MiejscowoscPobr", "Nowa Wieś"}, {"BudynekNr", "1"}, {"Ogolem", 100}});
        // NrStado starts again in each farm while NrProbki runs on through the batch: {2, 1, 3} is
        // the first sample of the second farm and the third of the batch, bar code AIV003.
        for (auto [partiaG, nrStado, nr] : {std::tuple{1, 1, 1}, {1, 2, 2}, {2, 1, 3}})
            b.insert(QStringLiteral("Badanie"), {{"PartiaG", partiaG}, {"NrStado", nrStado}, {"NrProbki", nr},
                                                 {"KodKreskowy", QStringLiteral("AIV00%1").arg(nr)}, {"Gatunek", "kura"}});
    }
};

// The last field is closed by a separator too: {"a", "b"} gives "a|b|".
QString linia(const QStringList& pola) { return pola.join(u'|') + u'|'; }
// Values are told apart by position: the two numbers come first, "z pliku" is the eleventh field
// and the PCR result the fifteenth, so the empty strings between them must keep their count.
QString wynik(int nrStado, int nr, const QString& pcr) {
    return linia({QString::number(nrStado), QString::number(nr), "", "", "", "", "", "", "", "", "z pliku", "", "", "", pcr});
}

}  // namespace

QList<Czytnik> CzytnikiAiv() {
    return {ZZiarnami(NaFixture<AivFermy>(
        QStringLiteral("AIV: plik zamówienia"),
        [](AivFermy&) { return QList<const sql::Database*>{&g().BazaProgramu, &g().BazaStale}; },
        [](AivFermy&, const QString& plik) {
            return Odmowa([&] {
                const QStringList linie = wymiana::CzytajLinie(plik);
                        // A refusal by the scan ends the run before the import has touched batch
                        // 7.
                        if (OdmowaSkanu(linie, aiv::UkladDuplikatowAiv())) return true;
                        // The target must be the empty batch: KluczeSiedzib lists the batch's herd
                        // seats, and in batch 5 the fixture's own would be mixed with those read.
                        const auto w = aiv::WczytajPlikPartiiAiv(g().BazaProgramu, linie, 7);
                Zapisano({int(w.siedziby.size()), KluczeSiedzib(g().BazaProgramu, 7), TekstPliku(plik)});
                return false;
            });
        }), {{"zamowienie_partii_aiv.txt", {"123456789-001", "987654321-002"}}}),
        ZZiarnami(NaFixture<AivFermy>(
            QStringLiteral("AIV: plik wyników"),
            [](AivFermy&) { return QList<const sql::Database*>{&g().BazaProgramu, &g().BazaStale}; },
            [](AivFermy&, const QString& plik) {
                return Odmowa([&] {
                    const QStringList linie = wymiana::CzytajLinie(plik);
                    const auto n = aiv::ZnajdzNaglowekWynikowAiv(linie);
                    // A negative index means that no header was found; the read is refused before
                    // any row is tried.
                    if (n.linia < 0) return true;
                    // Rows are read from the line after the header, and the samples they name must
                    // already exist in the month, which is why the fixture fills batch 5.
                    const auto w = wspolne::WczytajWynikiWProbkach(g().BazaProgramu, linie, n.linia + 1, aiv::UkladWynikowAiv());
                    // Stopping anywhere but at the end of the data counts as a refusal, so such a
                    // read must leave both databases as they were. No record is set here, which is
                    // why the seed's key list is empty.
                    return w.koniec != wspolne::WynikiWProbkach::KoniecDanych;
                });
            }), {{"wyniki_aiv.txt", {}}})};
}

void ZapiszZiarnaAiv(const QString& folder) {
    // The rows repeat the fixture's pairs of NrStado and NrProbki under the same herd numbers: 1/1
    // and 2/2 in the first farm, 1/3 in the second. Changing one side alone would part the seed
    // from its samples.
    cp1250::writeLines(folder + QStringLiteral("/wyniki_aiv.txt"),
                       {linia({"[WynikPartiaAIV]", "", "1401", "", "", "", "", "", "15.03.2024", "", "16.03.2024", "18.03.2024", "",
                               "", "", "4"}),
                        linia({"[PartiaG]", "123456789-001", "", "", "", "", "", "", ""}), wynik(1, 1, "ujemny"), wynik(2, 2, "ujemny"),
                        linia({"[PartiaG]", "123456789-002", "", "", "", "", "", "", ""}), wynik(1, 3, "dodatni")});
}

}  // namespace tavrel::fuzz
