// The ASF farm readers: the order file into an empty batch and the laboratory's result
// file (its header, then the sample-row reader), on the fixture of the window's tests.
#include "czytniki.h"

#include "core/exchange/linie.h"
#include "platform/codepage.h"
#include "platform/errors.h"
#include "programmes/asf/wymiana_asf14.h"
#include "test_asf_wymiana_wspolne.h"

namespace tavrel::fuzz {

namespace {

// Batch 5 of the window tests with its farms and samples, and batch 7 empty.
struct AsfFermy {
    // A member is constructed before the constructor body runs, so the window tests' data is in
    // place by the time batch 7 is added.
    test::WymianaAsf w;
    AsfFermy() { test::Asf::partia(g().BazaProgramu, 7); }
};

// Adapts a reader that needs only the file path to the shape NaFixture expects, dropping the
// fixture argument. The function is captured by value because the returned reader is used after
// this call has ended. The databases are looked up through g() when the lambda runs, not when the
// reader is built.
Czytnik czytnik(const QString& nazwa, std::function<bool(const QString&)> czytaj) {
    return NaFixture<AsfFermy>(
        nazwa, [](AsfFermy&) { return QList<const sql::Database*>{&g().BazaProgramu, &g().BazaStale}; },
        [czytaj](AsfFermy&, const QString& plik) { return czytaj(plik); });
}

}  // namespace

// The seed lists stand in the same order as the readers, so a reader added in the middle needs its
// seed list at the same place.
QList<Czytnik> CzytnikiAsf() {
    return ZeZiarnami({
        czytnik("ASF: plik zamówienia",
                [](const QString& plik) {
                    // The lambda answers true for a refused file and false for one that was read.
                    return Odmowa([&] {
                        const QStringList linie = wymiana::CzytajLinie(plik);
                        // The duplicate scan comes before the write, so a file it refuses leaves
                        // batch 7 empty.
                        if (OdmowaSkanu(linie, asf::UkladDuplikatowAsf14())) return true;
                        const auto w = asf::WczytajPlikPartiiAsf14(g().BazaProgramu, linie, 7);
                        // The seat count comes from the reader's own result, while the keys are
                        // read back from batch 7 in the database.
                        Zapisano({int(w.siedziby.size()), KluczeSiedzib(g().BazaProgramu, 7), TekstPliku(plik)});
                        return false;
                    });
                }),
        czytnik("ASF: plik wyników",
                [](const QString& plik) {
                    return Odmowa([&] {
                        const QStringList linie = wymiana::CzytajLinie(plik);
                        const auto n = asf::ZnajdzNaglowekWynikowAsf14(linie);
                        if (n.linia < 0) return true;
                        const auto w =
                            wspolne::WczytajWynikiWProbkach(g().BazaProgramu, linie, n.linia + 1, asf::UkladWynikowAsf14());
                        return w.koniec != wspolne::WynikiWProbkach::KoniecDanych;
                    });
                }),
    }, {{{"zamowienie_partii_asf14.txt", {"123456789-001", "123456789-002", "123456789-003"}}}, {{"wyniki_asf.txt", {}}}});
}

void ZapiszZiarnaAsf(const QString& folder) {
    // The first field restarts at 1 under the second farm while the second runs on: 1|1 and 3|3,
    // then 1|4. The second farm line stops after its number, so the seed also covers a line with
    // its trailing fields left off.
    cp1250::writeLines(folder + QStringLiteral("/wyniki_asf.txt"),
                       {QStringLiteral("[WynikPartiaASF]||1401||||||15.03.2024||16.03.2024|18.03.2024|||20.03.2024|4|2|"),
                        QStringLiteral("[PartiaG]|123456789-001|||||||01.03.2024|"),
                        QStringLiteral("1|1|||||||||z pliku||||ujemny|ujemny|"), QStringLiteral("3|3|||||||||||||dodatni||"),
                        QStringLiteral("[PartiaG]|123456789-003|"), QStringLiteral("1|4||||||||||||||ujemny|")});
}

}  // namespace tavrel::fuzz
