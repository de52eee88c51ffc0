// The CSF batch readers: the order file into an empty batch and the laboratory's result
// file, by the general reader and by voivodeship "16"'s, on the fixture of the CSF tests.
#include "czytniki.h"

#include "core/exchange/linie.h"
#include "platform/codepage.h"
#include "platform/errors.h"
#include "test_csf_wspolne.h"

namespace tavrel::fuzz {

namespace {

// Batch 3 of the file tests with its herd seats and samples, and batch 7 empty.
struct CsfPartie {
    test::Csf c;
    // Batch 3 gives the result readers samples to meet, and batch 7 stays without seats so that
    // the order reader starts from nothing.
    CsfPartie() {
        c.partiaTrzy();
        c.partia(7);
    }
};

// Copies `czytaj` into the inner lambda, because the reader outlives this call, and hides the
// fixture, which no CSF reader uses directly.
Czytnik czytnikCsf(const QString& nazwa, std::function<bool(const QString&)> czytaj) {
    return NaFixture<CsfPartie>(
        nazwa, [](CsfPartie&) { return QList<const sql::Database*>{&g().BazaProgramu, &g().BazaStale}; },
        [czytaj](CsfPartie&, const QString& plik) { return czytaj(plik); });
}

// The two result readers differ only in the district code they pass. Both run on the same fixture
// and ask for batch 3, so a difference in what they store comes from the code and the seed file.
Czytnik wyniki(const QString& nazwa, const QString& kod) {
    return czytnikCsf(nazwa, [kod](const QString& plik) {
        return Odmowa([&] {
            // An empty return value is taken as a refusal.
            return csf::WczytajWynikiCsf(g().BazaProgramu, wymiana::CzytajLinie(plik), kod, test::MarzecCsf, 3,
                                         QDate(2024, 3, 20))
                .isEmpty();
        });
    });
}

}  // namespace

QList<Czytnik> CzytnikiCsf() {
    return ZeZiarnami({
        czytnikCsf("CSF: plik zamówienia",
                [](const QString& plik) {
                    return Odmowa([&] {
                        const QStringList linie = wymiana::CzytajLinie(plik);
                        // Runs on the lines alone, before the database is involved, so a refused
                        // file changes nothing in batch 7.
                        if (OdmowaSkanu(linie, csf::UkladDuplikatowCsf())) return true;
                        const auto w = csf::WczytajPlikPartiiCsf(g().BazaProgramu, linie, 7);
                        // The keys are fetched from batch 7 after the write, so they show what was
                        // stored and not what the reader claims.
                        Zapisano({int(w.siedziby.size()), KluczeSiedzib(g().BazaProgramu, 7), TekstPliku(plik)});
                        return false;
                    });
                }),
        czytnikCsf("CSF: nagłówek partii",
                [](const QString& plik) {
                    return Odmowa([&] {
                        const QStringList linie = wymiana::CzytajLinie(plik);
                        const int i = csf::NaglowekPlikuCsf(linie);
                        // Guards the subscript below, which would be out of range for a negative
                        // index.
                        if (i < 0) return true;
                        // Only the parsing is exercised here; the result is not kept and no batch
                        // is written.
                        csf::CzytajNaglowekPartiiCsf(linie[i]);
                        return false;
                    });
                }),
        wyniki("CSF: plik wyników", QStringLiteral("1401")),
        wyniki("CSF: plik wyników (16)", QStringLiteral("1601")),
    }, {{{"zamowienie_partii_csf.txt", {"123456789-001", "123456789-002", "123456789-003"}}}, {{"zamowienie_partii_csf.txt", {}}}, {{"wyniki_csf_1401.txt", {}}},
        {{"wyniki_csf_1601.txt", {}}}});
}

void ZapiszZiarnaCsf(const QString& folder) {
    // Both seeds have the same rows and differ only in the code, which goes into the file name and
    // the headers. Each reader thus gets a file that names its own district.
    for (const QString& kod : {QStringLiteral("1401"), QStringLiteral("1601")}) {
        // The code is field 3 and the dates fill fields 9 to 12. The same text heads both blocks
        // of the file.
        const QString naglowek = QStringLiteral("[WynikPartiaCSF]||") + kod + QStringLiteral("||||||15.03.2024|16.03.2024|17.03.2024|18.03.2024|");
        // The second block, after the empty line, repeats herd 123456789-001 with sample number 0.
        // Its row 1 says "dodatni" where row 1 of the first block says "ujemny", so the stored
        // result shows which row was applied.
        cp1250::writeLines(folder + QStringLiteral("/wyniki_csf_") + kod + QStringLiteral(".txt"),
                           {naglowek, QStringLiteral("[PartiaG]|123456789-001|||||||"),
                            QStringLiteral("1|1||||||||ujemny|z pliku|||"), QStringLiteral("2|2|T|||||||dodatni||||"),
                            QStringLiteral("[PartiaG]|123456789-003|"), QStringLiteral("1|3||||||||ujemny|"), QString(),
                            naglowek, QStringLiteral("[PartiaG]|123456789-001|"), QStringLiteral("1|0||||||||dodatni|")});
    }
}

}  // namespace tavrel::fuzz
