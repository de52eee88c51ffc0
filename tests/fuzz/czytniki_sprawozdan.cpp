// The accounting settlement reader of the monthly reports, on a month's vaccination file
// of the report tests' installation; and its seed file.
#include "czytniki.h"

#include "core/exchange/linie.h"
#include "db/programy/bazy_programow.h"
#include "eksport_wspolne.h"
#include "exports/sprawozdania/rozliczenie.h"
#include "exports/sprawozdania/sprawozdania.h"
#include "platform/codepage.h"

namespace tavrel::fuzz {

namespace {

// The report tests' installation is built first, then the month's vaccination database within it.
struct Miesiac {
    test::Glowne m;
    Miesiac() {
        const db::Okres o{test::Marzec2024, QStringLiteral("1401"), QStringLiteral("MARZEC")};
        // The year and month are given twice, in the period and as 2024 and 3 for the file name,
        // so they must be changed together.
        db::programy::TworzBazySzczep(sprawozdania::PlikMiesiaca(o.kodPiw, 2024, 3), o);
    }
};

}  // namespace

QList<Czytnik> CzytnikiSprawozdan() {
    return ZeZiarnami({NaFixture<Miesiac>(
        QStringLiteral("Sprawozdania: plik rozliczenia"),
        [](Miesiac&) { return QList<const sql::Database*>{&g().BazaProgramu}; },
        [](Miesiac&, const QString& plik) {
            // WczytajRozliczenie returns a true value on success, while Odmowa expects true for a
            // refusal, hence the negation.
            return Odmowa([&] { return !sprawozdania::WczytajRozliczenie(g().BazaProgramu, wymiana::CzytajLinie(plik)); });
        })}, {{{"rozliczenie.txt", {}}}});
}

void ZapiszZiarnaSprawozdan(const QString& folder) {
    // Two tables, one named in capitals and one in small letters. The amounts agree: 10 times 2,5
    // is 25, and 100 times 6 is 600.
    cp1250::writeLines(folder + QStringLiteral("/rozliczenie.txt"),
                       {QStringLiteral("ROZLICZENIEKSIEGOWE;PIW;1401;2024;"), QString(), QStringLiteral("[TABELA]|KOSZTY|"),
                        QStringLiteral("AUJ|K1|Badania|szt|10|2,5|25|4300|20|0|uwaga|"), QString(),
                        QStringLiteral("[TABELA]|wydatki|"), QStringLiteral("SER|W|Paliwo|l|100|6|600|4210|480|0||")});
}

}  // namespace tavrel::fuzz
