// The reader of the vaccination files: the pre-analysis, then the import into the month's
// vaccination file (every herd-seat question answered Yes); a file refused by either, or
// stopped at a record of another month, must leave the databases as they were.
#include "czytniki.h"

#include "core/exchange/linie.h"
#include "platform/codepage.h"
#include "programmes/common/duplikaty.h"
#include "programmes/vaccination/plik_szczepien.h"
#include "test_szczepienia_wspolne.h"

namespace tavrel::fuzz {

QList<Czytnik> CzytnikiSzczepien() {
    return {NaFixture<test::Szczep>(
        QStringLiteral("szczepienia: plik partii, dnia, miesiąca"),
        [](test::Szczep&) { return QList<const sql::Database*>{&g().BazaProgramu, &g().BazaStale}; },
        [](test::Szczep&, const QString& plik) {
            return Odmowa([&] {
                const QStringList linie = wymiana::CzytajLinie(plik);
                if (wspolne::SzukajNaglowkow(g().BazaProgramu, linie, {szczepienia::ZnacznikSzczepien},
                                             [](const sql::Row&) { return true; }) != wspolne::WynikSkanu::Dalej)
                    return true;
                const auto w = szczepienia::WczytajSzczepienia(
                    g().BazaProgramu, linie, QStringLiteral("1401"), test::MarzecSzcz,
                    [](const szczepienia::IstniejacaSiedziba&) { return true; }, [](const QString&) {});
                return !w.innyMiesiac.isEmpty() || w.zapisane == 0;
            });
        })};
}

void ZapiszZiarnaSzczepien(const QString& folder) {
    test::Szczep s;
    test::Szczep::rekord(1, {{"Macior1", 1}, {"Tucznikow1", 4}, {"Uwagi", "pilne\nważne"}});
    test::Szczep::numer(1, "Macior1", 1, "PL001");
    test::Szczep::rekord(2);
    const auto w = szczepienia::LinieSzczepien(szczepienia::CzytajSzczepienia(g().BazaProgramu),
                                               szczepienia::ZnacznikMiesiaca(test::MarzecSzcz));
    if (const auto* l = std::get_if<QStringList>(&w)) cp1250::writeLines(folder + QStringLiteral("/szczepienia_miesiac.txt"), *l);
}

}  // namespace tavrel::fuzz
