// The readers of the vaccination files: the pre-analysis, then the import into the month's
// vaccination file (every herd-seat question answered Yes); a file refused by either, or
// stopped at a record of another month, must leave the databases as they were, and one
// taken must leave no record without its number. And the vaccination bills file read back
// into a year's bills holding one bill (every replace question answered Yes), no bill left
// without its number.
#include "czytniki.h"

#include "core/exchange/linie.h"
#include "db/deklaracje.h"
#include "platform/codepage.h"
#include "programmes/common/duplikaty.h"
#include "programmes/vaccination/billing/rachunek_szczep.h"
#include "programmes/vaccination/plik_szczepien.h"
#include "support/fixture.h"
#include "test_szczepienia_wspolne.h"

#include <QDir>

namespace tavrel::fuzz {

namespace {

// The year's bills with bill 7 of March.
struct RachunkiSzczep {
    test::Fixture fx;
    RachunkiSzczep() {
        QDir().mkpath(fx.local(R"(R:\Dane\2024)"));
        g().BazaRachunek = sql::Database::create(fx.local(R"(R:\Dane\2024\Rachunek1401PIW2024.mdb)"));
        g().BazaRachunek.createTable({rozliczenia::szczep::TabelaRachunkowSzczep, db::KolumnyFakturaSzczep()});
        g().BazaRachunek.insert(rozliczenia::szczep::TabelaRachunkowSzczep,
                                {{"RachNr", 7}, {"Mc", "03"}, {"Rok", "2024"}, {"LabNRGOSPOD", "PL001"}, {"LiczbaZ1", 12},
                                 {"LabDataPobr", QDate(2024, 3, 4)}, {"WartZuzLek1", "3,63"}, {"Uwagi", "a\r\nb"}});
    }
};

}  // namespace

QList<Czytnik> CzytnikiSzczepien() {
    return ZeZiarnami({NaFixture<test::Szczep>(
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
                if (!w.innyMiesiac.isEmpty() || w.zapisane == 0) return true;
                // no record without its number
                ZapisanoKlucze(g().BazaProgramu, QStringLiteral("SELECT Partia FROM Partia"));
                return false;
            });
        }),
        NaFixture<RachunkiSzczep>(
            QStringLiteral("szczepienia: plik rachunków"), [](RachunkiSzczep&) { return QList<const sql::Database*>{&g().BazaRachunek}; },
            [](RachunkiSzczep&, const QString& plik) {
                return Odmowa([&] {
                    rozliczenia::WczytanieRachunkow stan;
                    rozliczenia::WczytajPlikRachunkow(g().BazaRachunek, rozliczenia::szczep::TabelaRachunkowSzczep,
                                                      rozliczenia::szczep::PlikRachunkowSzczep(), wymiana::CzytajLinie(plik),
                                                      [](const QString&) { return true; }, [](const QVariantMap&) {}, stan);
                    if (stan.koniec != rozliczenia::WczytanieRachunkow::Wczytano) return true;
                    // no bill without its number
                    ZapisanoKlucze(g().BazaRachunek, QStringLiteral("SELECT RachNr FROM ") + rozliczenia::szczep::TabelaRachunkowSzczep);
                    return false;
                });
            })}, {{{"szczepienia_miesiac.txt", {}}}, {{"szczepienia_rachunki.txt", {}}}});
}

void ZapiszZiarnaSzczepien(const QString& folder) {
    test::Szczep s;
    test::Szczep::rekord(1, {{"Macior1", 1}, {"Tucznikow1", 4}, {"Uwagi", "pilne\nważne"}});
    test::Szczep::numer(1, "Macior1", 1, "PL001");
    test::Szczep::rekord(2);
    const auto w = szczepienia::LinieSzczepien(szczepienia::CzytajSzczepienia(g().BazaProgramu),
                                               szczepienia::ZnacznikMiesiaca(test::MarzecSzcz));
    if (const auto* l = std::get_if<wymiana::Linie>(&w)) cp1250::writeLines(folder + QStringLiteral("/szczepienia_miesiac.txt"), *l);
    RachunkiSzczep r;
    cp1250::writeLines(folder + QStringLiteral("/szczepienia_rachunki.txt"),
                       rozliczenia::LiniePlikuRachunkow(rozliczenia::szczep::PlikRachunkowSzczep(),
                                                        g().BazaRachunek.select("SELECT * FROM RachunekSzczep"), "2024", "03", "Wersja 1"));
}

}  // namespace tavrel::fuzz
