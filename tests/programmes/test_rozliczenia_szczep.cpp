// The vaccination settlement: the rate window (the rate, the month's vets, the
// refusals of "&OK" in their order), the lines collected from the month's vaccination
// records (merging, first and last record, vet filter and cut, both district kinds,
// period edges), the one-rate pricing, and the settlement list driven through its
// controls (localities, orders, "Dojazd", printouts rendered to PDF).
#include "platform/dateformat.h"
#include "platform/report/report.h"
#include "programmes/billing/rozliczenie_sgr.h"
#include "programmes/common/zrodlo_danych.h"
#include "programmes/vaccination/billing/FormModLiczSzczep.h"
#include "programmes/vaccination/billing/FormModLiczSzczepStawki.h"
#include "programmes/vaccination/billing/rozliczenie_szczep.h"
#include "platform/sql/lacze_serwera.h"
#include "platform/places.h"
#include "support/podglad_wydruku.h"
#include "support/testmain.h"
#include "test_rozliczenia_wspolne.h"

#include <QComboBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QTableView>
#include <QTest>

using namespace tavrel;
using namespace tavrel::test;
using namespace tavrel::rozliczenia;
using namespace tavrel::rozliczenia::szczep;

namespace {

// The vaccination billing of May 2024: the month's file with the records each test puts in.
struct ModulSzczep : ModulSwin<FormModLiczSzczepStawki> {
    // The district code is text so that a code with a leading zero, such as "0611", survives;
    // several tests pass such codes.
    explicit ModulSzczep(const QString& kod = QStringLiteral("1401")) : ModulSwin(kod, &Rozliczenia::szczep, QString(), {}) {
        // Rendering in printouts() takes its templates from this global folder, so it has to be
        // set before a report is rendered.
        g().KatalogRaporty = Szablony("WyliczeniowySGrSzczep.rpt");
    }
    // A vaccination record of the day of May.
    void zapis(int nr, int dzien, const QVariant& nrGosp, const QVariant& sztuk, const QVariantMap& inne = {}) {
        // The defaults describe one complete record: district of the fixture, vet "Kos Jan",
        // locality "Zgierz", 40 doses used. Tests that filter or sort rely on these values, so
        // changing one here changes the expected herds, localities and orders further down.
        QVariantMap w{{"Partia", nr},           {"DataSzczep", QDate(2024, 5, dzien)}, {"LEKARZ", "Kos Jan"},
                      {"POWIAT", powiat()},     {"NrGospod", nrGosp},                  {"Wlasciciel", "Nowak Jan"},
                      {"MiejscowoscPobr", "Zgierz"}, {"NrPosesja", "Polna 1"},         {"BadanieNr", "1"},
                      {"Zaszczepiono", sztuk},  {"SzczepionkaNazwa", "Suvaxyn Aujeszky"}, {"SzczepionkaZuzyto", 40}};
        // QVariantMap::insert replaces the value under an existing key, so a test names just the
        // columns it cares about. An invalid QVariant() replaces the default too, which is how a
        // record gets an empty vet or locality.
        for (auto it = inne.begin(); it != inne.end(); ++it) w.insert(it.key(), it.value());
        miesiac.insert(QStringLiteral("Partia"), w);
    }
    // Goes the user's way: the rate window opens, "&OK" collects and prices, the list shows. The
    // shared list instance is returned whether or not it was shown, so callers that depend on it
    // check isVisible() themselves.
    FormModLiczSzczep* lista() {
        b(stawki(), "ComDrukuj")->click();
        return FormModLiczSzczep::instancja();
    }
};

// Reads the database directly instead of the text box, so a test can tell a stored rate from one
// that is merely displayed.
QString stawkaZapisanaSzczep() {
    return g().BazaStale.scalar("SELECT PARAM1 FROM PARAMETRY WHERE KLUCZ = 'StawkiSzcz'").toString();
}

}  // namespace

// Qt Test runs the private slots as tests; a slot ending in _data supplies the rows for the test
// of the same name, which then runs once per row with a new ModulSzczep.
class RozliczeniaSzczepTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this after every test and after every data row. Both windows are single shared
    // instances, so one left open would still be visible in the next test, where okRefusals() and
    // others assert that the list is hidden.
    void cleanup() {
        FormModLiczSzczep::instancja()->hide();
        FormModLiczSzczepStawki::instancja()->hide();
    }

    // Starts with no stored rate. Records 1 and 2 differ in the letter case of the vet alone and
    // must give one entry, in the spelling met first; record 3 belongs to district 1402 and its
    // vet is listed all the same.
    void theRateIsCreatedAndTheVetsListedAsSpelled() {
        ModulSzczep m;
        m.zapis(1, 6, "A", 1, {{"LEKARZ", "Kos Jan"}});
        m.zapis(2, 7, "A", 1, {{"LEKARZ", "KOS JAN"}});
        m.zapis(3, 8, "A", 1, {{"LEKARZ", "O'Brien Anna"}, {"POWIAT", 1402}});  // another district still names its vet
        auto* w = m.stawki();
        QCOMPARE(ModulSzczep::t(w, "Text1sztAuj"), QStringLiteral("1,21"));
        // The default is written when the window opens, with no click on the save button.
        QCOMPARE(stawkaZapisanaSzczep(), QStringLiteral("1,21"));
        // Exactly one row may appear, with PARAM2 left NULL; a second one would make it unclear
        // which rate counts.
        QCOMPARE(g().BazaStale.scalar("SELECT count(*) FROM PARAMETRY WHERE KLUCZ = 'StawkiSzcz' AND PARAM2 IS NULL").toInt(), 1);
        QCOMPARE(ModulSzczep::t(w, "TextModTyp"), QStringLiteral("StawkiSzcz"));
        auto* lekarz = ModulSzczep::c<QComboBox>(w, "ComboLekarz");
        QCOMPARE(lekarz->currentText(), QStringLiteral("wszyscy..."));
        // Names are compared as the vet filter compares them, without regard to letter case.
        QCOMPARE(Rozliczenia::pozycje(lekarz), (QStringList{"wszyscy...", "Kos Jan", "O'Brien Anna"}));
        QVERIFY(m.fx.messages.entries.isEmpty());
    }

    // Two rows share the key "StawkiSzcz". The window shows the earlier one, and saving must
    // change that row alone, leaving "9,99" in the other.
    void theFirstStoredRateIsShownAndEdited() {
        ModulSzczep m;
        g().BazaStale.insert("PARAMETRY", {{"KLUCZ", "StawkiSzcz"}, {"PARAM1", "1,5"}, {"PARAM2", "inne"}});
        g().BazaStale.insert("PARAMETRY", {{"KLUCZ", "StawkiSzcz"}, {"PARAM1", "9,99"}});
        auto* w = m.stawki();
        QCOMPARE(ModulSzczep::t(w, "Text1sztAuj"), QStringLiteral("1,5"));
        ModulSzczep::e(w, "Text1sztAuj")->setText("abc");
        ModulSzczep::b(w, "ComZapiszStawki")->click();
        QCOMPARE(m.fx.messages.texts(), QStringList{"Błędna stawka za szczepienia. Popraw!"});
        QCOMPARE(m.fx.messages.titles(), QStringList{"INFORMACJA"});
        // The refused text "abc" has not reached the database; the earlier rate is still there.
        QCOMPARE(stawkaZapisanaSzczep(), QStringLiteral("1,5"));
        ModulSzczep::e(w, "Text1sztAuj")->setText("-0,5");  // zero and negative rates pass
        ModulSzczep::b(w, "ComZapiszStawki")->click();
        // Still one message, the one from "abc": saving "-0,5" raised no further one.
        QCOMPARE(m.fx.messages.texts().size(), 1);
        // Sorted by the row id, so index 0 is the row inserted first and the checks below don't
        // depend on the order the database happens to return.
        const auto wiersze = g().BazaStale.select("SELECT PARAM1, PARAM2 FROM PARAMETRY WHERE KLUCZ = 'StawkiSzcz' ORDER BY " +
                                                  g().BazaStale.id());
        QCOMPARE(wiersze[0].text("PARAM1"), QStringLiteral("-0,5"));
        QCOMPARE(wiersze[0].text("PARAM2"), QStringLiteral("inne"));  // no other column is written
        QCOMPARE(wiersze[1].text("PARAM1"), QStringLiteral("9,99"));
    }

    // The "wszyscy..." entry doesn't come from the records, so it is present and selected even
    // when the month has none.
    void anEmptyMonthListsNoVet() {
        ModulSzczep m;
        auto* lekarz = ModulSzczep::c<QComboBox>(m.stawki(), "ComboLekarz");
        QCOMPARE(Rozliczenia::pozycje(lekarz), QStringList{"wszyscy..."});
        QCOMPARE(lekarz->currentText(), QStringLiteral("wszyscy..."));
    }

    // The refusals of "&OK" in their order, each stopping before the collection and the list.
    void okRefusals_data() {
        QTest::addColumn<QString>("od");
        QTest::addColumn<QString>("do_");
        QTest::addColumn<QString>("stawka");
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<QString>("tytul");
        // Dates and rate are both wrong here, yet one message about the dates is expected; that
        // pins the range check ahead of the rate check.
        QTest::newRow("start after end, before a bad rate") << "20.05.2024" << "12.05.2024" << "abc"
                                                             << "Nieprawidłowy zakres dat! Popraw!" << "Data";
        // The end lies one day past May, so the month check has to look at the end date as well as
        // the start. The empty title means the title is not compared for this row.
        QTest::newRow("another month, before a bad rate")
            << "01.05.2024" << "01.06.2024" << "abc"
            << "Aktualnie ustawiony miesiąc to: MAJ\rMożesz utworzyć zestawienie w zakresie od 1-go do ostatniego dnia "
               "tego miesiąca!\rAby wykonać zestawienie za inny miesiąc, zmień datę systemową lub miesiąc!"
            << "";
        // The decimal separator is a comma: "1.21" is refused where "1,21" passes.
        QTest::newRow("bad rate") << "01.05.2024" << "31.05.2024" << "1.21" << "Błędna stawka. Popraw!" << "INFORMACJA";
        // The rate is valid, so the earlier refusals don't apply and the impossible 32 May
        // surfaces as a type mismatch under the module's own title.
        QTest::newRow("bad date") << "01.05.2024" << "32.05.2024" << "1,21" << "Niezgodność typów"
                                  << "Moduł rozliczeniowy";
    }
    void okRefusals() {
        QFETCH(QString, od);
        QFETCH(QString, do_);
        QFETCH(QString, stawka);
        ModulSzczep m;
        m.zapis(1, 6, "A", 3);
        // A marker line put into the settlement table beforehand. Finding it alone at the end
        // shows that the refusal came before the table was emptied or herd "A" was added.
        Rozliczenia::wizyta({{"NRGOSPOD", "poprzednie"}});
        auto* w = m.stawki(od, do_);
        ModulSzczep::e(w, "Text1sztAuj")->setText(stawka);
        ModulSzczep::b(w, "ComDrukuj")->click();
        // The count is checked first: QCOMPARE leaves the test on failure, so first() below is
        // never called on an empty list.
        QCOMPARE(m.fx.messages.texts().size(), 1);
        QTEST(m.fx.messages.texts().first(), "tekst");
        QFETCH(QString, tytul);
        if (!tytul.isEmpty()) QCOMPARE(m.fx.messages.titles().first(), tytul);
        QVERIFY(!FormModLiczSzczep::instancja()->isVisible());
        QCOMPARE(m.stada(), QStringList{"poprzednie"});
    }

    void aMissingMonthFileStopsTheSettlement() {
        ModulSzczep m;
        // The fixture's handle on the month is let go before the file is removed, since an open
        // database file may not be deletable on every platform.
        m.miesiac = {};
        sql::Database::remove(m.fx.local(db::SciezkaMiesiaca("Szczep", m.kodPiw, m.data)));
        Rozliczenia::wizyta({{"NRGOSPOD", "poprzednie"}});
        ModulSzczep::b(m.stawki(), "ComDrukuj")->click();
        QVERIFY(!m.fx.messages.texts().isEmpty());
        // Earlier messages are tolerated; the last one is what the user is left with, and its
        // beginning and end are compared separately.
        const QString t = m.fx.messages.texts().last();
        QVERIFY2(t.startsWith("Brak bazy danych w module szczepień, dla powiatu: 1401, na m-c MAJ, " +
                              sql::miejsceBazy(places::local("R:\\Dane\\2024\\Szczep1401PIW202405.mdb"))),
                 qPrintable(t));
        QVERIFY(t.endsWith("\rWprowadź dane do modułu szczepień i spróbuj ponownie!"));
        QVERIFY(!FormModLiczSzczep::instancja()->isVisible());
        QCOMPARE(m.stada(), QStringList{"poprzednie"});
    }

    // Records 10 to 12 share herd and day and become one line; record 13, a day later, stays
    // apart. The three differ in every column whose source matters, so each check below shows
    // which record the value was taken from.
    void recordsOfAHerdAndDayMerge() {
        ModulSzczep m;
        m.zapis(10, 6, "PL0001", 12,
                {{"LEKARZ", QVariant()}, {"Wlasciciel", "Pierwszy"}, {"BadanieNr", "2"},
                 {"SzczepionkaNazwa", "Suvaxyn Aujeszky 783 + O/W"}, {"SzczepionkaZuzyto", QVariant()}});
        m.zapis(11, 6, "PL0001", 30,
                {{"LEKARZ", "  Kowalczyk-Wiśniewska Małgorzata Anna  "}, {"Wlasciciel", "Drugi"}, {"SzczepionkaZuzyto", 7}});
        m.zapis(12, 6, "PL0001", QVariant(), {{"LEKARZ", "Bąk Ewa"}});
        m.zapis(13, 7, "PL0001", 5);
        QVERIFY(PrzygotujDaneSzczep(g().BazaRobot, m.okresRozliczenia()));
        const auto w = m.wiersze();
        QCOMPARE(w.size(), 2);
        QCOMPARE(w[0].text("NRGOSPOD"), QStringLiteral("PL0001"));
        // 12 + 30 + an empty count, which adds nothing and does not turn the sum into NULL, gives
        // 42. IloscEBB carries the same total.
        QCOMPARE(w[0].value("OgolemS").toInt(), 42);
        QCOMPARE(w[0].value("IloscEBB").toInt(), 42);
        // Owner, examination number and vaccine come from the first record, 10, although record 11
        // has other values for them.
        QCOMPARE(w[0].text("Wlasciciel"), QStringLiteral("Pierwszy"));
        QCOMPARE(w[0].text("NaUzdrowieniu"), QStringLiteral("2"));
        // The vaccine name is cut to 20 characters: "Suvaxyn Aujeszky 783 + O/W" loses " + O/W".
        QCOMPARE(w[0].text("NazZuzLek1"), QStringLiteral("Suvaxyn Aujeszky 783"));
        QCOMPARE(w[0].text("NazZuzLek1").size(), 20);
        QCOMPARE(w[0].value("IlZuzLek1").toString(), QString());  // the first record's doses, not summed
        // The batch number is the one from the last merged record, unlike the owner above.
        QCOMPARE(w[0].value("PartiaS").toInt(), 12);
        // Record 10 has no vet and record 12 has "Bąk Ewa", so the expected name is the first one
        // that isn't empty. Its outer spaces are trimmed before the cut to 30 characters, which
        // takes the final "a" of "Małgorzata" and the whole of "Anna".
        QCOMPARE(w[0].text("Lekarz"), QStringLiteral("Kowalczyk-Wiśniewska Małgorzat"));
        QCOMPARE(tavrel::DataZWartosci(w[1].value("DataPobr")), QDate(2024, 5, 7));
        QCOMPARE(w[1].value("OgolemS").toInt(), 5);
        QCOMPARE(w[1].text("IlZuzLek1"), QStringLiteral("40"));
        QVERIFY(w[0].value("Za1sztS").isNull());  // no amount before the list prices
    }

    void collectionFilters_data() {
        QTest::addColumn<QString>("kod");
        QTest::addColumn<QString>("lekarz");
        QTest::addColumn<int>("od");
        QTest::addColumn<int>("do_");
        QTest::addColumn<QStringList>("stada");
        QTest::newRow("number district, every vet") << "1401" << "wszyscy..." << 1 << 31 << QStringList{"A", "B", "D"};
        QTest::newRow("text district") << "0611" << "wszyscy..." << 1 << 31 << QStringList{"A", "B", "D"};
        // The apostrophe would end a quoted SQL string early if the name were pasted into the
        // query as it is.
        QTest::newRow("vet with an apostrophe") << "1401" << "Bąk O'Neil" << 1 << 31 << QStringList{"B"};
        QTest::newRow("vet in other letters") << "1401" << "KOS JAN" << 1 << 31 << QStringList{"A", "D"};
        QTest::newRow("unknown vet") << "1401" << "Nikt" << 1 << 31 << QStringList{};
        QTest::newRow("first day included") << "1401" << "wszyscy..." << 1 << 1 << QStringList{"A"};
        // Starting on 7 May keeps B, recorded that very day, and drops A of 1 May. Together with
        // the row above it shows that the start bound is inclusive.
        QTest::newRow("last day included") << "1401" << "wszyscy..." << 7 << 31 << QStringList{"B", "D"};
        // Start and end are the same day, and the record of that day is still found, so both
        // bounds are inclusive.
        QTest::newRow("one day") << "1401" << "wszyscy..." << 31 << 31 << QStringList{"D"};
        QTest::newRow("no record") << "1401" << "wszyscy..." << 8 << 30 << QStringList{};
    }
    // The records stand on days 1, 7 and 31 so that the period rows can touch each edge. C shares
    // its day and vet with others of the fixture's records and is kept out by its district alone.
    void collectionFilters() {
        QFETCH(QString, kod);
        QFETCH(QString, lekarz);
        QFETCH(int, od);
        QFETCH(int, do_);
        ModulSzczep m(kod);
        m.zapis(1, 1, "A", 1);
        m.zapis(2, 7, "B", 1, {{"LEKARZ", "Bąk O'Neil"}});
        // The foreign district has the same kind of value as the fixture's own: text "0612" beside
        // a code starting with zero, the number 1402 otherwise. C is thus rejected for its value
        // and not for a type that doesn't match.
        m.zapis(3, 7, "C", 1, {{"POWIAT", kod.startsWith('0') ? QVariant("0612") : QVariant(1402)}});
        m.zapis(4, 31, "D", 1);
        QVERIFY(PrzygotujDaneSzczep(g().BazaRobot, m.okresRozliczenia(od, do_, lekarz)));
        QTEST(m.stada(), "stada");
        // A period or vet without records is no error: the collection returns true, leaves the
        // table empty and shows no message.
        QVERIFY(m.fx.messages.entries.isEmpty());
    }

    // The formula text keeps the rate as typed ("1,2", not "1,20"), and the product isn't rounded
    // to two places: 7 * 1,215 stays 8.505.
    void pricing_data() {
        QTest::addColumn<QVariant>("sztuk");
        QTest::addColumn<QString>("stawka");
        QTest::addColumn<QString>("znak");
        QTest::addColumn<double>("razem");
        QTest::newRow("12 at 1,21") << QVariant(12) << "1,21" << "12*1,21" << 14.52;
        QTest::newRow("rate as typed") << QVariant(3) << "1,2" << "3*1,2" << 3.6;
        QTest::newRow("unrounded") << QVariant(7) << "1,215" << "7*1,215" << 8.505;
        // A zero count and an empty one price alike: no formula, no amount, totals of 0.
        QTest::newRow("none") << QVariant(0) << "1,21" << "" << 0.0;
        QTest::newRow("empty") << QVariant() << "1,21" << "" << 0.0;
    }
    void pricing() {
        QFETCH(QVariant, sztuk);
        QFETCH(QString, stawka);
        QFETCH(double, razem);
        ModulSzczep m;
        Rozliczenia::wizyta({{"NRGOSPOD", "A"}, {"OgolemS", sztuk}});
        // Prices the prepared line directly, without collection or windows. The parsed rate is
        // dereferenced unchecked, so each rate in the data rows has to be a valid one.
        LiczKwoty(g().BazaRobot, *Stawka::z(stawka));
        const auto w = m.wiersze();
        QTEST(w[0].text("M1sztS"), "znak");
        QCOMPARE(w[0].value("Za1sztS").isNull(), razem == 0.0);
        QCOMPARE(w[0].value("RazemS").toDouble(), razem);
        QCOMPARE(w[0].value("Razem").toDouble(), razem);
        // A single rate is in use, so the columns meant for further rates must stay untouched.
        QVERIFY(w[0].value("Za2sztS").isNull() && w[0].value("M6sztS").isNull());
    }

    // Three records chosen so that each order puts a different field to work: A is the latest, B
    // has the first vet and the first owner by alphabet, C has no animals and no locality.
    void theSettlementList() {
        ModulSzczep m;
        m.zapis(1, 7, "A", 12, {{"Wlasciciel", "Zieliński"}});
        m.zapis(2, 6, "B", 3, {{"MiejscowoscPobr", "Stare O'Kolo"}, {"LEKARZ", "Bąk Ewa"}, {"Wlasciciel", "Adamski"}});
        m.zapis(3, 6, "C", 0, {{"MiejscowoscPobr", QVariant()}});
        auto* l = m.lista();
        QVERIFY(l->isVisible());
        QVERIFY2(m.fx.messages.entries.isEmpty(), qPrintable(m.fx.messages.texts().join('|')));
        QCOMPARE(Rozliczenia::c<QLabel>(l, "LabOpis")->text(), QStringLiteral("DANE ZA OKRES OD 01.05.2024 DO 31.05.2024"));
        auto* siatka = Rozliczenia::c<QTableView>(l, "DBGridPlan");
        QCOMPARE(siatka->model()->columnCount(), 10);
        QCOMPARE(siatka->model()->headerData(5, Qt::Horizontal).toString(), QStringLiteral("Szczepienie po próbkobraniu nr"));
        QCOMPARE(l->dane()->ile(), 3);
        // the start order: date, vet, locality, owner
        QCOMPARE(l->dane()->wiersz(0).text("NRGOSPOD"), QStringLiteral("B"));
        // B and C share 6 May, and "Bąk Ewa" comes before "Kos Jan", giving B, C, A. The amount of
        // A is 12 * 1,21 = 14,52, at the rate created when the window opened.
        QCOMPARE(l->dane()->wiersz(2).text("NRGOSPOD"), QStringLiteral("A"));
        QCOMPARE(l->dane()->wiersz(2).value("Razem").toDouble(), 14.52);
        QCOMPARE(l->dane()->wiersz(1).value("Razem").toDouble(), 0.0);
        QCOMPARE(l->dane()->wiersz(0).text("M1sztS"), QStringLiteral("3*1,21"));
        auto* miejs = Rozliczenia::c<QComboBox>(l, "ComboMiejs");
        // The line without a locality is passed over, not the end of the list.
        QCOMPARE(Rozliczenia::pozycje(miejs), (QStringList{"wszystkie...", "Stare O'Kolo", "Zgierz"}));
        QCOMPARE(miejs->currentText(), QStringLiteral("wszystkie..."));
        // Narrows the list through a locality with an apostrophe, which the filter has to pass on
        // intact.
        Rozliczenia::wybierz(miejs, "Stare O'Kolo");
        QCOMPARE(l->dane()->ile(), 1);
        auto* sortuj = Rozliczenia::c<QComboBox>(l, "ComboSortuj");
        QCOMPARE(Rozliczenia::pozycje(sortuj), KolejnosciListy());
        // Back to all localities first; with one line left, the sorting below would prove nothing.
        Rozliczenia::wybierz(miejs, "wszystkie...");
        Rozliczenia::wybierz(sortuj, "Właściciel, Data pobrania, Lekarz, Miejscowość");
        QCOMPARE(l->dane()->wiersz(0).text("Wlasciciel"), QStringLiteral("Adamski"));
        Rozliczenia::wybierz(sortuj, "Lekarz, Data pobrania, Miejscowość, Właściciel");
        QCOMPARE(l->dane()->wiersz(0).text("Lekarz"), QStringLiteral("Bąk Ewa"));
        // isHidden() reads the button's own flag. isVisible() would also be false for a button
        // whose frame is closed, and would not tell a withheld button from one merely covered by
        // its parent.
        QVERIFY(Rozliczenia::c<QPushButton>(l, "Com2Dojazd")->isHidden());
        QVERIFY(!Rozliczenia::c<QPushButton>(l, "Com2Miejs")->isHidden());
        // closing lets the table go; the rate window's boxes stay
        ModulSzczep::b(l, "ComZamk")->click();
        QVERIFY(!l->isVisible());
        // Hiding the window isn't enough: the shared instance has to drop its rows too, or it
        // would keep the settlement table in use.
        QVERIFY(l->dane()->pusty());
    }

    // The rows come from a helper shared with the other settlements; it has to supply the columns
    // "kod" and "dojazd" fetched below.
    void travelOnlyInTheDistrict0611_data() {
        PowiatyDojazdu();
    }
    void travelOnlyInTheDistrict0611() {
        QFETCH(QString, kod);
        ModulSzczep m(kod);
        m.zapis(1, 6, "A", 2);
        auto* l = m.lista();
        QTEST(!Rozliczenia::c<QPushButton>(l, "Com2Dojazd")->isHidden(), "dojazd");
    }

    // With no lines the list still opens, but "Drukuj" answers with a message, and neither the
    // choice of printouts nor a report follows.
    void anEmptySettlementPrintsNothing() {
        ModulSzczep m;
        auto* l = m.lista();
        QVERIFY(l->isVisible());
        QVERIFY(l->dane()->pusty());
        ModulSzczep::b(l, "ComDrukuj")->click();
        QCOMPARE(m.fx.messages.texts(), QStringList{"Brak danych do rachunku!"});
        QCOMPARE(m.fx.messages.titles(), QStringList{"DRUKOWANIE"});
        QVERIFY(!Rozliczenia::c<QGroupBox>(l, "FrameDruk")->isVisible());
        QVERIFY(m.raporty.isEmpty());
    }

    // The two frames behave differently. While the print choice is open, closing and invoices are
    // disabled and "ComDrukuj" stays enabled, because a second click on it closes the choice. The
    // frame under "ComFaktura" disables none of the three.
    void framesOpenAndCloseByTheirButtons() {
        ModulSzczep m;
        m.zapis(1, 6, "A", 2);
        auto* l = m.lista();
        auto* druk = Rozliczenia::c<QGroupBox>(l, "FrameDruk");
        ModulSzczep::b(l, "ComDrukuj")->click();
        QVERIFY(druk->isVisible());
        QVERIFY(!ModulSzczep::b(l, "ComZamk")->isEnabled());
        QVERIFY(!ModulSzczep::b(l, "ComFaktura")->isEnabled());
        QVERIFY(ModulSzczep::b(l, "ComDrukuj")->isEnabled());
        ModulSzczep::b(l, "ComDrukuj")->click();
        QVERIFY(!druk->isVisible());
        for (const char* n : {"ComZamk", "ComDrukuj", "ComFaktura"}) QVERIFY(ModulSzczep::b(l, n)->isEnabled());
        auto* ramka = Rozliczenia::c<QGroupBox>(l, "FrameSpr2");
        ModulSzczep::b(l, "ComFaktura")->click();
        QVERIFY(ramka->isVisible());
        for (const char* n : {"ComZamk", "ComDrukuj", "ComFaktura"}) QVERIFY(ModulSzczep::b(l, n)->isEnabled());
        QList<OknoZNazwy> otwarte;
        // Requests to open a window by name are recorded instead of carried out, so the name and
        // the query handed to the invoice window can be checked without opening it.
        UstawOtwieranieOkien([&](const OknoZNazwy& o) { otwarte << o; });
        ModulSzczep::b(l, "Com2Faktury")->click();
        QCOMPARE(otwarte.size(), 1);
        QCOMPARE(otwarte[0].nazwa, QStringLiteral("FormModLiczSzczepFaktura"));
        QCOMPARE(otwarte[0].zrodloRachunkow, QStringLiteral("SELECT * FROM RachunekSzczep ORDER BY RachNr DESC"));
        QVERIFY(!ramka->isVisible());
    }

    void printouts_data() {
        QTest::addColumn<QString>("przycisk");
        QTest::addColumn<QString>("szablon");
        QTest::addColumn<QString>("tytul");
        QTest::newRow("counts") << "ComDrIloscPr" << "RozliczIloscAuj"
                                << "ILOŚĆ SZCZEPIEŃ W RAMACH REALIZACJI PROGRAMU ZWALCZANIA CHOROBY AUJESZKYEGO, OKRES OD "
                                   "01.05.2024 DO 31.05.2024, MIEJSCOWOŚĆ: Stare O'Kolo, LEKARZ: Bąk O'Neil";
        QTest::newRow("settlement") << "ComDrRozlicz" << "WyliczeniowySGrSzczep"
                                    << "ROZLICZENIE ILOŚCI SZCZEPIEŃ, OKRES OD 01.05.2024 DO 31.05.2024, MIEJSCOWOŚĆ: "
                                       "Stare O'Kolo, LEKARZ: Bąk O'Neil";
    }
    // A has both the chosen vet and the chosen locality, B the vet alone, C neither. The vet is
    // applied during collection, leaving A and B; the locality then narrows the list and has to
    // narrow the printout as well.
    void printouts() {
        QFETCH(QString, przycisk);
        QFETCH(QString, szablon);
        ModulSzczep m;
        m.zapis(1, 6, "A", 12, {{"LEKARZ", "Bąk O'Neil"}, {"MiejscowoscPobr", "Stare O'Kolo"}});
        m.zapis(2, 7, "B", 5, {{"LEKARZ", "Bąk O'Neil"}});
        m.zapis(3, 7, "C", 5);
        auto* w = m.stawki();
        ModulSzczep::c<QComboBox>(w, "ComboLekarz")->setCurrentText("Bąk O'Neil");
        ModulSzczep::b(w, "ComDrukuj")->click();
        auto* l = FormModLiczSzczep::instancja();
        QCOMPARE(l->dane()->ile(), 2);
        Rozliczenia::wybierz(Rozliczenia::c<QComboBox>(l, "ComboMiejs"), "Stare O'Kolo");
        ModulSzczep::b(l, "ComDrukuj")->click();
        ModulSzczep::b(l, przycisk.toLatin1().constData())->click();
        QVERIFY2(m.fx.messages.entries.isEmpty(), qPrintable(m.fx.messages.texts().join('|')));
        QCOMPARE(m.raporty.size(), 1);
        const report::Report r = m.raporty.last();
        QCOMPARE(r.templateName, szablon);
        QTEST(r.title, "tytul");
        // The locality travels as a bound parameter, so its apostrophe needs no escaping. The vet
        // is absent from the selection because the table already holds that vet's lines alone.
        QCOMPARE(r.selection, QStringLiteral("MIEJSCOWOSCPOBR = ?"));
        QCOMPARE(r.params, QVariantList{"Stare O'Kolo"});
        QVERIFY(!Rozliczenia::c<QGroupBox>(l, "FrameDruk")->isVisible());
        // B of "Zgierz" is still in the table, so its absence from the rendered pages proves that
        // the selection took effect in the report and not just in the grid.
        const QString tekst = report::Reports(g().KatalogRaporty).render(r, g().BazaRobot)->pagesText().join('\n');
        QVERIFY2(tekst.contains("Stare O'Kolo") && !tekst.contains("Zgierz"), qPrintable(tekst));
        if (szablon == QLatin1String("WyliczeniowySGrSzczep")) {
            QVERIFY2(tekst.contains("12*1,21") && tekst.contains("14,52"), qPrintable(tekst));
        } else {
            // The counts printout shows no amounts; what is checked instead is the heading stored
            // in OGOLNE.
            QCOMPARE(g().BazaRobot.scalar("SELECT Naglowek1 FROM OGOLNE").toString(), QStringLiteral("szczep."));
        }
        m.pdf(r, szablon);
    }

    // Each print of the settlement's "Drukuj" choice, the preview closed by Escape: the
    // choice closed, the window's buttons enabled again, and Escape on the choice opened again
    // closing the choice only.
    void theSettlementsPrintChoiceClosesAfterEachPrint() {
        // The helper walks through the prints and returns a list of the faults it found; an empty
        // list is a pass, and otherwise the joined list becomes the failure message.
        ModulSzczep m;
        m.zapis(1, 6, "PL001", 12);
        const QStringList wady = WadyDrukowZWyboru(m.lista(), QStringLiteral("FrameDruk"));
        QVERIFY2(wady.isEmpty(), qPrintable(wady.join('\n')));
    }
};

// The class with Q_OBJECT lives in a .cpp file, so the moc output has to be included here, after
// the class; without it the meta-object code would be missing at link time.
TAVREL_TEST(RozliczeniaSzczepTest)
#include "test_rozliczenia_szczep.moc"
