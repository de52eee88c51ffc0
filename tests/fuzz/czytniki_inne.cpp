// The readers outside the batch windows: the plan import from a ";" file and from a
// workbook (the file taken as .xlsx, .xls and as the program's tab sheet), the plants list;
// none leaving a row without its key.
#include "czytniki.h"

#include "dictionaries/zaklady.h"
#include "plan_wspolne.h"
#include "plans/import_planu.h"
#include "platform/codepage.h"
#include "platform/errors.h"
#include "platform/sheets/spreadsheet.h"
#include "core/exchange/linie.h"
#include "core/globals.h"
#include "programmes/trichinella/plik_wlosien.h"
#include "support/sheetwriter.h"
#include "test_wlosnie_wspolne.h"

#include <QFile>

namespace tavrel::fuzz {

namespace {

// The plan fixture with one herd seat in the cattle table.
struct PlanZSiedziba : test::Plan {
    // PL1-001 is also the first herd of the plan seeds, so an import meets a herd already in the
    // table beside a new one, PL1-002.
    PlanZSiedziba() { dodaj("BYDLO", "PL1-001", "Stary", "Lipno"); }
};

// Wraps a plan or plants reader, which returns true for a refused file. BazaStale is listed beside
// the herd register because the plants list writes there. The function is captured by value, since
// the parameter is gone once planu returns.
Czytnik planu(const QString& nazwa, std::function<bool(const sql::Database&, const QString&)> czytaj) {
    return NaFixture<PlanZSiedziba>(
        nazwa, [](PlanZSiedziba& p) { return QList<const sql::Database*>{&p.stado, &g().BazaStale}; },
        [czytaj](PlanZSiedziba& p, const QString& plik) {
            // A refused file ends here, before the herd keys are collected.
            if (czytaj(p.stado, plik)) return true;
            ZapisanoKlucze(p.stado, QStringLiteral("SELECT NR_STADA FROM BYDLO"));
            return false;
        });
}

// The plan import from a workbook with the file's bytes under the extension.
bool arkusz(const sql::Database& stado, const QString& plik, const QString& rozszerzenie) {
    // The extension is appended, not swapped, so plan_xlsx becomes plan_xlsx.xlsx.
    const QString kopia = plik + rozszerzenie;
    // QFile::copy does not overwrite, so a copy left by an earlier run would make the next line
    // fail.
    QFile::remove(kopia);
    // A failed copy counts as a refusal, as the register has not been touched yet.
    if (!QFile::copy(plik, kopia)) return true;
    return Odmowa([&] {
        const spreadsheet::Sheet s = spreadsheet::Workbook::open(kopia).sheet(1);
        // The header is not counted as a data row: the seed's 3 rows give 2. An empty sheet would
        // give -1, which qMax raises to 0.
        const auto w = plany::ImportujArkusz(stado, QStringLiteral("BYDLO"), s, qMax(0, s.rowCount() - 1), false);
        // A missing column or a missing header is a refusal; other endings count as taken, and
        // planu then collects the keys.
        return w.koniec == plany::WynikArkusza::Koniec::BrakKolumn || w.koniec == plany::WynikArkusza::Koniec::BrakNaglowka;
    });
}

}  // namespace

// The seed lists at the end stand in the order of the readers, so a reader added or moved needs
// its list at the same place.
QList<Czytnik> CzytnikiInne() {
    return ZeZiarnami({
        // The trichinella order file: its header, then its samples into batch 1.
        NaFixture<test::Wlosnie>(
            QStringLiteral("włośnie: plik zlecenia"),
            [](test::Wlosnie&) { return QList<const sql::Database*>{&g().BazaProgramu, &g().BazaStale}; },
            [](test::Wlosnie&, const QString& plik) {
                return Odmowa([&] {
                    const QStringList linie = wymiana::CzytajLinie(plik);
                    // The header is checked before the samples are read into the database, so a
                    // file without one is refused with nothing written.
                    if (!wlosnie::NaglowekWlosien(linie)) return true;
                    if (!wlosnie::WczytajProbkiWlosien(g().BazaProgramu, linie, 1).naglowek) return true;
                    ZapisanoKlucze(g().BazaProgramu, QStringLiteral("SELECT NrProbki FROM Badanie"));
                    return false;
                });
            }),
        planu("plan: plik tekstowy",
              [](const sql::Database& stado, const QString& plik) {
                  return Odmowa([&] {
                      const auto w = plany::ImportujPlikTekstowy(stado, QStringLiteral("BYDLO"), plik);
                      return w.koniec == plany::WynikImportu::Koniec::BrakKolumn ||
                             w.koniec == plany::WynikImportu::Koniec::PustyPlik;
                  });
              }),
        planu("plan: skoroszyt .xlsx", [](const sql::Database& s, const QString& p) { return arkusz(s, p, ".xlsx"); }),
        planu("plan: skoroszyt .xls", [](const sql::Database& s, const QString& p) { return arkusz(s, p, ".xls"); }),
        planu("zakłady: wykaz",
              [](const sql::Database&, const QString& plik) {
                  return Odmowa([&] {
                      // No ending is tested here, so the function itself reports no refusal, even
                      // for a list that yields no plants.
                      slowniki::DodajZaklady(g().BazaStale, slowniki::CzytajZaklady(plik));
                      ZapisanoKlucze(g().BazaStale, QStringLiteral("SELECT IdRzezni FROM ZAKLAD"));
                      return false;
                  });
              }),
    }, {{{"zlecenie_wlosnie", {}}}, {{"plan.txt", {}}}, {{"plan_xlsx", {}}}, {{"plan_xls", {}}}, {{"zaklady.txt", {}}}});
}

void ZapiszZiarnaInne(const QString& folder) {
    {
        test::Wlosnie w;
        test::Wlosnie::partia(g().BazaProgramu, 5);
        // The line break in Uwagi makes the seed carry a note of two lines.
        for (int nr : {1, 2}) test::Wlosnie::probka(g().BazaProgramu, 5, nr, {{"Uwagi", "a\r\nb"}});
        // The dereference relies on the batch inserted above.
        const auto partia = g().BazaProgramu.first(QStringLiteral("SELECT * FROM Partia"));
        const auto linie = wlosnie::LiniePlikuWlosien(g().BazaProgramu, g().BazaStale, *partia);
        wlosnie::ZapiszPlikWlosien(folder + QStringLiteral("/zlecenie_wlosnie"), linie);
        // The same order from a client the register lacks.
        if (const auto* l = std::get_if<wymiana::Linie>(&linie)) {
            QStringList klient = *l;
            QStringList naglowek = klient.value(0).split(u'|');
            // The trichinella window reader lists PL14019999 as the key expected from this seed,
            // and PL14018888 for the next one, so the numbers must change in both places.
            if (naglowek.size() > wlosnie::PoleKlienta) naglowek[wlosnie::PoleKlienta] = QStringLiteral("PL14019999");
            klient[0] = naglowek.join(u'|');
            wlosnie::ZapiszPlikWlosien(folder + QStringLiteral("/zlecenie_wlosnie_klient"), klient);
            // And of another month: the window adds the client, then drops the new batch.
            if (naglowek.size() > wlosnie::PoleKlienta) naglowek[wlosnie::PoleKlienta] = QStringLiteral("PL14018888");
            naglowek[8] = QStringLiteral("20.01.2024");
            // The header edited above is used again, so this seed differs from the previous one in
            // the client and the date alone.
            klient[0] = naglowek.join(u'|');
            wlosnie::ZapiszPlikWlosien(folder + QStringLiteral("/zlecenie_wlosnie_inny_miesiac"), klient);
        }
    }
    // The two herds give their animals in different ways: PL1-001 has 12 in LICZBA and empty age
    // columns, PL1-002 has LICZBA empty and 5, 7 and 1 by age.
    cp1250::writeLines(folder + QStringLiteral("/plan.txt"),
                       {QStringLiteral("NR_STADA;IMIELUBNAZWASKROCONA;NAZWISKOLUBNAZWA;MIEJSCOWOSC;LICZBA;WIEK_6T_12M;"
                                       "WIEK_12_24M;WIEK_POW_24M"),
                        QStringLiteral("PL1-001;Jan;Kowalski;Lipno;12;;;"), QStringLiteral("PL1-002;Ewa;Nowak;Lipno;;5;7;1")});
    // Here the age is one text column, once as an interval and once as a single age, and LICZBA
    // holds numbers, not text.
    const QList<QVariantList> wiersze{{"NR_STADA", "IMIELUBNAZWASKROCONA", "NAZWISKOLUBNAZWA", "MIEJSCOWOSC", "LICZBA", "WIEK"},
                                      {"PL1-001", "Jan", "Kowalski", "Lipno", 5, "(6 tygodni - 6 miesiecy>"},
                                      {"PL1-002", "Ewa", "Nowak", "Lipno", 7, "(1 rok)"}};
    // Both workbooks hold the same rows, and their names have no extension because arkusz adds it.
    test::writeXlsx(folder + QStringLiteral("/plan_xlsx"), {test::TestSheet{"Arkusz1", wiersze}});
    test::writeXls(folder + QStringLiteral("/plan_xls"), {test::TestSheet{"Arkusz1", wiersze}});
    // The fields go by position, and each x keeps a place: counted from 0, the name is field 9,
    // the postal code 10, the town 12 and the street 13. Removing one shifts all that follow.
    cp1250::writeLines(folder + QStringLiteral("/zaklady.txt"),
                       {QStringLiteral("PL1401001;x;x;x;x;x;x;x;x;Ubojnia Lipno;87-600;x;Lipno;Polna 1;x;x;x;x;x;x;x;54 000 00 00;uwagi;")});
}

}  // namespace tavrel::fuzz
