// The bluetongue settlement: the rates window (its row "StawkiBTV", the guard's own note,
// the refusals of "&OK" as a table, the settlement window asked for by name only after a
// sound build), the month's herd visits gathered from the bluetongue file (one line per
// herd seat, the round, vet filter and cut, both district kinds), the tiers, and the
// month's bill file of the saved bills with the species at place 71.
#include "core/exchange/linie.h"
#include "db/deklaracje.h"
#include "db/tabele.h"
#include "programmes/bluetongue/billing/FormModLiczBTVStawki.h"
#include "programmes/bluetongue/billing/rozliczenie_btv.h"
#include "platform/report/report.h"
#include "platform/sql/lacze_serwera.h"
#include "platform/places.h"
#include "support/strona.h"
#include "support/testmain.h"
#include "test_rozliczenia_wspolne.h"

#include <QComboBox>
#include <QFile>
#include <QTest>

using namespace tavrel;
using namespace tavrel::test;
using namespace tavrel::rozliczenia;
using namespace tavrel::rozliczenia::btv;

namespace {

// The bluetongue billing of May 2024 over the month's file, batches of the first round
// unless a test says otherwise.
struct ModulBTV : ModulSwin<FormModLiczBTVStawki> {
    // Batches made through this fixture get BadanieNr "1" by default; a test overrides it through
    // the extra fields of partia(), as theBuildKeepsEveryHerdSeat does with "M". The district code
    // is "1401" unless the test passes another.
    explicit ModulBTV(const QString& kod = QStringLiteral("1401"))
        : ModulSwin(kod, &Rozliczenia::btv, QStringLiteral("Auj"), {{"BadanieNr", "1"}}) {}
};

// Writes the rates straight to the database, past the window, so it has to run before the window
// is opened and loads its boxes.
void stawkiBTV(const Stawki& s) { ZapiszStawki(g().BazaStale, KluczStawekBTV, s); }

}  // namespace

// Qt Test runs the private slots in the order they are declared and pairs each X with its X_data
// by name, so the two must be renamed together. Nearly every slot builds its own ModulBTV; the
// rates window itself is shared through instancja().
class RozliczeniaBTVTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Runs after every test function and after every data row. The window is reached through
    // instancja(), not through the fixture, so without this it could stay visible into the next
    // test.
    void cleanup() { FormModLiczBTVStawki::instancja()->hide(); }

    // Opens the window with no rates stored beforehand and with two batches, one of them with a
    // Null vet.
    void theWindowIsTheBluetongueOne() {
        ModulBTV m;
        m.partia(1, 6, "Kos Jan");
        m.partia(2, 7, QVariant());
        auto* w = m.stawki();
        QCOMPARE(w->objectName(), QStringLiteral("FormModLiczBTVStawki"));
        QCOMPARE(w->windowTitle(), QStringLiteral("RAPORT"));
        QCOMPARE(Rozliczenia::c<QLabel>(w, "LabNaglowek")->text(), QStringLiteral("MODUŁ ROZLICZENIOWY - NIEBIESKI JĘZYK"));
        // First use: the row is made with the defaults.
        QCOMPARE(m.pola(w), (QStringList{"23,40", "7,02", "5,304", "34,00"}));
        // Reading the row back shows that opening the window stored the defaults and did not
        // merely display them.
        QCOMPARE(WczytajStawki(g().BazaStale, KluczStawekBTV), StawkiDomyslne);
        auto* lekarz = ModulBTV::c<QComboBox>(w, "ComboLekarz");
        // The batch with the Null vet gives the empty entry. The "wszyscy..." entry stands first
        // and is the one selected at the start.
        QCOMPARE(Rozliczenia::pozycje(lekarz), (QStringList{"wszyscy...", "", "Kos Jan"}));
        QCOMPARE(lekarz->currentText(), QStringLiteral("wszyscy..."));
    }

    void anEmptyLowestFeeShowsTheDefaultUnstored() {
        ModulBTV m;
        m.najnizszaPusta(KluczStawekBTV, {"19,50", "5,85", "4,42"});
        // Pins the literal key. Rates already stored are found by this name, so changing the
        // constant would make the program miss them.
        QCOMPARE(KluczStawekBTV, QStringLiteral("StawkiBTV"));
    }

    // Two saves in a row on the same window: the first is refused as a whole, the second is
    // accepted.
    void savingWarnsOfEachBadBoxAndStoresNothing() {
        ModulBTV m;
        auto* w = m.stawki();
        // Both boxes are wrong on purpose: the check must go on after the first bad box and give
        // one message per box, in box order.
        m.zapiszStawki(w, {{"Text2szt", "abc"}, {"Text6szt", "x"}});
        QCOMPARE(m.fx.messages.texts(),
                 (QStringList{"Błędna stawka od 2 do 5 sztuk. Popraw!", "Błędna stawka powyżej 5 sztuk:. Popraw!"}));
        QCOMPARE(WczytajStawki(g().BazaStale, KluczStawekBTV), StawkiDomyslne);
        // Dropped so that the empty list below speaks only for the second save.
        m.fx.messages.clear();
        m.zapiszStawki(w, {{"Text2szt", "7"}, {"Text6szt", "5,3"}});
        QVERIFY(m.fx.messages.entries.isEmpty());
        // The values are stored as typed: "7" does not become "7,00". The two boxes left alone
        // keep their defaults.
        QCOMPARE(WczytajStawki(g().BazaStale, KluczStawekBTV), (Stawki{"23,40", "7", "5,3", "34,00"}));
    }

    // The guard of the price change and the checks of "&OK" in their order.
    void okFlows_data() {
        // Adds the shared input columns that okFlows fetches (od, do_, stawki, odpowiedz), and
        // WierszOk fills them. The three columns added here hold the expected results and must
        // follow in this order, because << fills the columns in the order they were added.
        KolumnyOk();
        QTest::addColumn<QStringList>("teksty");
        QTest::addColumn<QStringList>("poTym");
        QTest::addColumn<bool>("rozliczenie");
        // Each list holds the three tier rates only; the lowest fee is not part of these cases.
        const QStringList &nowe = ProgiNowe, &stare = ProgiStare;
        const QString pytanieStare =
            "Od dnia 11.08.2022 obowiązują nowe stawki odpowiednio: 23,40  ->  7,02  ->  5,304\rRachunki przed tym okresem "
            "powinny być wystawione wg stawek: 19,50  ->  5,85  ->  4,42\rCzy przywrócić poprzednie (nieaktualne już) stawki teraz?";
        // The range contains 11.08.2022, so one set of rates cannot fit all of it. The user gets a
        // warning without a question (answer -1), the rates stay and nothing opens.
        WierszOk("across the change", "01.08.2022", "31.08.2022", nowe, -1)
            << QStringList{"Uwaga!\rPróbujesz wystawić rachunki z przełomu okresów obowiązywania stawek!\rOd dnia 11.08.2022 "
                           "obowiązują nowe stawki!\rRachunki przed tym okresem należy wystawić wg poprzednich stawek!\r\r"
                           "Zalecane jest wystawienie rachunków:\r1) za okres do 10.08.2022 wg starych stawek\r2) za okres od "
                           "11.08.2022 zgodnie z nowym cennikiem\r\rPo ustawieniu zakresu dat od 11.08.2022 i kliknięciu OK "
                           "zostanie zaproponowana automatyczna zmiana stawek!"}
            << nowe << false;
        // 10.08.2022 is the last day of the old rates. Answering No (0) keeps the new rates in the
        // boxes and also stops the settlement.
        WierszOk("before, No", "01.08.2022", "10.08.2022", nowe, 0) << QStringList{pytanieStare} << nowe << false;
        // Answering Yes (1) puts the old rates in the boxes and goes on to the settlement. The
        // second message tells the user that saving them is a separate step.
        WierszOk("before, Yes", "01.08.2022", "10.08.2022", nowe, 1)
                                     << QStringList{pytanieStare, "Poprzednie stawki zostały przywrócone!\rJeżeli chcesz je "
                                                                  "zapisać kliknij przycisk: \r'Zapamiętaj aktualnie ustawione stawki'"}
                                     << stare << true;
        // The rates already fit the period, so no message appears and the settlement opens at
        // once.
        WierszOk("before, already old", "01.08.2022", "10.08.2022", stare, -1) << QStringList{} << stare << true;
        // The null first text means that a question must appear but its wording is not compared;
        // okFlows skips empty expected texts.
        WierszOk("from the change, Yes", "11.08.2022", "31.08.2022", stare, 1)
                                              << QStringList{QString(), "Nowe stawki zostały ustawione!"} << nowe << true;
        // Both dates lie after the change and the rates are new, so the price guard has nothing to
        // say and the check of the date order is the one that answers.
        WierszOk("start after end", "20.08.2022", "12.08.2022", nowe, -1)
                                         << QStringList{"Nieprawidłowy zakres dat! Popraw!"} << nowe << false;
        // The start passes the price guard with the new rates; the end, 02.09.2022, falls outside
        // the August set by the fixture, so the OK is refused.
        WierszOk("another month", "11.08.2022", "02.09.2022", nowe, -1)
                                       << QStringList{"Aktualnie ustawiony miesiąc to: SIERPIEŃ\rMożesz utworzyć zestawienie w "
                                                      "zakresie od 1-go do ostatniego dnia tego miesiąca!\rAby wykonać zestawienie "
                                                      "za inny miesiąc, zmień datę systemową lub miesiąc!"}
                                       << nowe << false;
    }
    // Plays one row: store the rates, set the month, open the window on the dates, type the tiers,
    // press OK with the given answer, then compare messages, boxes and opened windows.
    void okFlows() {
        QFETCH(QString, od);
        QFETCH(QString, do_);
        QFETCH(QStringList, stawki);
        QFETCH(int, odpowiedz);
        QFETCH(QStringList, teksty);
        QFETCH(bool, rozliczenie);
        ModulBTV m;
        stawkiBTV({"23,40", "7,02", "5,304", "34,00"});
        m.sierpien2022();
        auto* w = m.stawki(od, do_);
        // Typed over the stored rates without saving, so the guard is tested on what the boxes
        // hold.
        m.wpiszProgi(w, stawki);
        m.ok(w, odpowiedz);
        const QStringList pokazane = m.fx.messages.texts();
        // A failed QCOMPARE leaves the function, so this check also keeps pokazane[i] in range in
        // the loop below.
        QCOMPARE(pokazane.size(), teksty.size());
        for (int i = 0; i < teksty.size(); ++i)
            if (!teksty[i].isEmpty()) QCOMPARE(pokazane[i], teksty[i]);
        // QTEST reads the expected column by its name, which is why "poTym" is not fetched above.
        // mid(0, 3) leaves out the fourth box, the lowest fee.
        QTEST(m.pola(w).mid(0, 3), "poTym");
        QCOMPARE(m.otwarte, rozliczenie ? QStringList{"FormModLiczBTV"} : QStringList{});
    }

    // A failed build stops the OK: no settlement window over the previous rows.
    void aMissingMonthFileStopsTheSettlement() {
        ModulBTV m;
        // The fixture lets go of its own handle to the month's file before that file is removed.
        m.miesiac = {};
        sql::Database::remove(m.fx.local(db::SciezkaMiesiaca("BTV", m.kodPiw, m.data)));
        // A row left from an earlier settlement. The last check finds it still there, so a missing
        // month file must be noticed before the work table is emptied.
        Rozliczenia::wizyta({{"NRGOSPOD", "poprzednie"}});
        ModulBTV::b(m.stawki(), "ComDrukuj")->click();
        QCOMPARE(m.fx.messages.texts().size(), 1);
        // The path in the message goes through places::local and miejsceBazy, so the test compares
        // the place as this machine shows it, not the raw drive path.
        QVERIFY2(m.fx.messages.texts()[0].startsWith("Brak bazy danych w module BTV, dla powiatu: 1401, na m-c MAJ, " +
                                                            sql::miejsceBazy(places::local("R:\\Dane\\2024\\BTV1401PIW202405.mdb"))),
                 qPrintable(m.fx.messages.texts()[0]));
        QVERIFY(m.fx.messages.texts()[0].endsWith("\rWprowadź dane do modułu BTV i spróbuj ponownie!"));
        QVERIFY(m.otwarte.isEmpty());
        QCOMPARE(m.wiersze("NRGOSPOD").size(), 1);
    }

    // One line per herd seat with samples, never merged; the round in NaUzdrowieniu.
    void theBuildKeepsEveryHerdSeat() {
        ModulBTV m;
        // The blanks around the name and its length are deliberate: the build has to trim first
        // and cut to 30 characters afterwards. Cutting first would keep only 28 letters of the
        // name.
        m.partia(10, 6, "  Kowalczyk-Wiśniewska Małgorzata Anna  ", {{"BadanieNr", "M"}});
        m.partia(11, 6, QVariant());
        // Seats 101 and 102 share a batch and a herd number and must still give two lines. Seat
        // 100 has no samples and drops out, which leaves three lines of the four seats.
        m.siedziba(101, 10, "PL0001", 7, {{"Wlasciciel", "Pierwszy"}, {"Ogolem", 12}});
        m.siedziba(100, 10, "PL0002", 0);
        m.siedziba(102, 10, "PL0001", 2);
        m.siedziba(110, 11, "pl0001", 1);
        QVERIFY(TworzWyliczeniowySGr(g().BazaRobot, m.okresRozliczenia()));
        // The build also leaves BazaProgramu on the month's file, a side effect that callers can
        // see.
        QCOMPARE(g().BazaProgramu.path(), m.miesiac.path());
        const auto w = m.wiersze();
        QCOMPARE(w.size(), 3);
        // PartiaG carries the number of the seat and PartiaS that of its batch.
        QCOMPARE(w[0].value("PartiaG").toInt(), 101);
        QCOMPARE(w[0].value("PartiaS").toInt(), 10);
        QCOMPARE(w[0].text("NaUzdrowieniu"), QStringLiteral("M"));
        QCOMPARE(w[0].text("Wlasciciel"), QStringLiteral("Pierwszy"));
        // The herd's size (12) and the number of samples (7) go to different columns; the samples
        // fill both OgolemS and IloscEBB.
        QCOMPARE(w[0].value("StadoZwierzatOgolem").toInt(), 12);
        QCOMPARE(w[0].value("OgolemS").toInt(), 7);
        QCOMPARE(w[0].value("IloscEBB").toInt(), 7);
        QCOMPARE(w[0].text("Lekarz"), QStringLiteral("Kowalczyk-Wiśniewska Małgorzat"));
        QCOMPARE(w[1].value("PartiaG").toInt(), 102);
        QCOMPARE(w[1].value("OgolemS").toInt(), 2);
        QCOMPARE(w[2].value("PartiaG").toInt(), 110);
        QCOMPARE(w[2].text("NaUzdrowieniu"), QStringLiteral("1"));
        // A Null vet stays Null in the work table and does not turn into an empty text.
        QVERIFY(w[2].value("Lekarz").isNull());
    }

    // Each row gives the district, the vet filter, the first day of the period and the herds that
    // must remain. The last day is 31 throughout.
    void theBuildFilters_data() {
        QTest::addColumn<QString>("kod");
        QTest::addColumn<QString>("lekarz");
        QTest::addColumn<int>("od");
        QTest::addColumn<QStringList>("stada");
        QTest::newRow("number district, every vet") << "1401" << "wszyscy..." << 1 << QStringList{"A", "B", "D"};
        QTest::newRow("text district") << "0611" << "wszyscy..." << 1 << QStringList{"A", "B", "D"};
        // The vet filter ignores case, unlike the species check further down.
        QTest::newRow("one vet, other case") << "1401" << "kos jan" << 1 << QStringList{"A"};
        QTest::newRow("period") << "1401" << "wszyscy..." << 7 << QStringList{"B", "D"};
        // A filter that matches nothing is not a failure: the build still returns true, shows no
        // message and leaves no herds.
        QTest::newRow("no batch") << "1401" << "Nikt" << 1 << QStringList{};
    }
    void theBuildFilters() {
        QFETCH(QString, kod);
        QFETCH(QString, lekarz);
        QFETCH(int, od);
        ModulBTV m(kod);
        m.stadaFiltrow(31);
        QVERIFY(TworzWyliczeniowySGr(g().BazaRobot, m.okresRozliczenia(od, 31, lekarz)));
        QTEST(m.stada(), "stada");
        QVERIFY(m.fx.messages.entries.isEmpty());
    }

    // The tiers of a herd seat at the bluetongue rates.
    void pricing_data() {
        QTest::addColumn<int>("probek");
        QTest::addColumn<double>("razem");
        // With no samples the total is zero; the first-sample rate is not charged as a minimum.
        QTest::newRow("0") << 0 << 0.0;
        QTest::newRow("1") << 1 << 23.40;
        // One at 23.40 and four at 7.02: 23.40 + 28.08 = 51.48.
        QTest::newRow("5") << 5 << 51.48;
        // From the sixth sample on each costs 5.304, and the total keeps its thousandths: 51.48 +
        // 5.304 = 56.784.
        QTest::newRow("6") << 6 << 56.784;
        QTest::newRow("7") << 7 << 62.088;
    }
    void pricing() {
        QFETCH(int, probek);
        QFETCH(double, razem);
        const Progi p = ProgiDomyslne(probek);
        QCOMPARE(p.razem().naDouble(), razem);
    }

    // A saved bluetongue bill prints through the work table: it holds every column.
    void thePrintTableHoldsEveryBillColumn() { DrukMaKolumny(db::KolumnyFakturaBTV()); }

    // The editor's species: one of four, compared exactly.
    void theSpeciesOfABill_data() {
        QTest::addColumn<QString>("gatunek");
        QTest::addColumn<bool>("odmowa");
        QTest::newRow("cattle monitoring") << QStringLiteral("Bydło-monitoring") << false;
        QTest::newRow("sheep import") << QStringLiteral("Owce-import") << false;
        QTest::newRow("other case") << QStringLiteral("bydło-import") << true;
        // The text is not trimmed before it is compared, so one extra blank is enough for a
        // refusal.
        QTest::newRow("trailing blank") << QStringLiteral("Owce-monitoring ") << true;
        QTest::newRow("empty") << QString() << true;
    }
    void theSpeciesOfABill() {
        QFETCH(QString, gatunek);
        QFETCH(bool, odmowa);
        // The result holds a value only when the species is refused: the message to show and the
        // name of the control it concerns.
        const auto o = SprawdzGatunekBTV(gatunek);
        QCOMPARE(o.has_value(), odmowa);
        // Accepted species end here, since there is no refusal to look into.
        if (!o) return;
        QCOMPARE(o->okno.text, QStringLiteral("Wybierz gatunek którego dotyczy wystawiany rachunek!"));
        QCOMPARE(o->okno.title, QStringLiteral("OSTRZEŻENIE"));
        QCOMPARE(o->okno.icon, msg::Icon::Warning);
        QCOMPARE(o->pole, QStringLiteral("ComboGatunek"));
    }

    // A saved bluetongue bill prints from its values (Null ones left out) in the one row of
    // RachunekL1L2L3 through its own template, species and all.
    void theBillPrintsThroughItsTemplate() {
        ModulBTV m;
        g().KatalogRaporty = Szablony("RachunekL1L2L3BTV.rpt");
        sql::Database rachunki = m.bazaRachunkow(TabelaRachunkowBTV, db::KolumnyFakturaBTV());
        // The amounts agree with the tiers for 7 samples: 23,40 + 28,08 + 10,61 = 62,09, where 2 x
        // 5,304 = 10,608 is rounded. With 3,50 for consumables and 10,03 for travel the bill comes
        // to 75,62.
        rachunki.insert(TabelaRachunkowBTV,
                        {{"RachNr", 12}, {"Mc", "05"}, {"Rok", "2024"}, {"LabLekarz", "Kos Jan"}, {"LekarzNr", "77"},
                         {"DniaM", "Zgierz"}, {"DniaData", "31.05.2024"}, {"Dla", "w"}, {"W", "Zgierzu"},
                         {"LabWlasciciel", "Właściciel"}, {"Wlasciciel", "Kowalski Jan  (PL001),  Zgierz Polna 1"},
                         {"WykonaneDniaL1", "06.05.2024"}, {"GodzOdL1", "08:00"}, {"GodzDoL1", "09:30"},
                         {"Gatunek", QStringLiteral("Bydło")}, {"IloscStad", 1}, {"LiczbaZ1", 7}, {"1sztL1", "1 x 23,40"},
                         {"Kwota1L1", "23,40"}, {"2sztL1", "4 x 7,02"}, {"Kwota2L1", "28,08"}, {"6sztL1", "2 x 5,304"},
                         {"Kwota6L1", "10,61"}, {"RazemUslugiL1", "62,09"}, {"RazemUslugi", "62,09"},
                         {"NazZuzLek1", QStringLiteral("igły")}, {"IlZuzLek1", "7"}, {"CenaZuzLek1", "0,50"},
                         {"WartZuzLek1", "3,50"}, {"RazemZuzyte", "3,50"}, {"DojazdKm", "12"}, {"DojazdStawka", "0,8358"},
                         {"RazemDojazd", "10,03"}, {"Silnik", "powyżej 900 cm3"}, {"Razem", "75,62"},
                         {"Slownie", QStringLiteral("siedemdziesiąt pięć  62/100  PLN")}, {"DataKosztu", QDate(2024, 6, 30)}});
        const auto rachunek = rachunki.select("SELECT * FROM RachunekBTV").first();
        const QVariantMap wiersz = WartosciRachunku(rachunek);
        QVERIFY(!wiersz.contains("Uwagi"));  // Null: not copied
        // Emptied first, because the report prints from this table and a leftover row would stand
        // beside the bill.
        g().BazaRobot.exec("DELETE FROM RachunekL1L2L3");
        // Each key of the map must be a column of the work table, which
        // thePrintTableHoldsEveryBillColumn guards.
        g().BazaRobot.insert("RachunekL1L2L3", wiersz);
        const report::Report r{QStringLiteral("RachunekL1L2L3BTV"), QString(), {}, {}};
        const auto wydruk = report::Reports(g().KatalogRaporty).render(r, g().BazaRobot);
        QCOMPARE(wydruk->pageCount(), 1);
        const QString tekst = wydruk->pagesText().join('\n');
        // The printed number is put together from RachNr, Mc and Rok.
        QVERIFY2(tekst.contains("RACHUNEK BTV (choroba niebieskiego języka) nr 12/05/2024"), qPrintable(tekst));
        QVERIFY(tekst.contains(QStringLiteral("Gatunek: Bydło")));
        QVERIFY(tekst.contains(QStringLiteral("siedemdziesiąt pięć  62/100  PLN")));
        m.pdf(r, "RachunekL1L2L3BTV");
        // Only when TAVREL_DOCS is set is the page also saved there as a picture; an ordinary run
        // skips this.
        const QString docs = qEnvironmentVariable("TAVREL_DOCS");
        if (!docs.isEmpty()) test::ObrazStrony(*wydruk).save(docs + "/RachunekL1L2L3BTV.png");
    }

    // The month's bill file of two bluetongue bills: the header with five "|", 92 places
    // per bill, the species at place 71, no fourth consumable, a remark's CR a blank.
    void theMonthBillFileHasItsBytes() {
        ModulBTV m;
        sql::Database rachunki = m.bazaRachunkow(TabelaRachunkowBTV, db::KolumnyFakturaBTV());
        // Almost every column is left Null here, so the line shows that a Null still takes its
        // place as an empty field.
        rachunki.insert(TabelaRachunkowBTV, {{"RachNr", 7}, {"Mc", "05"}, {"Rok", "2024"}, {"LiczbaZ1", "3"}});
        rachunki.insert(TabelaRachunkowBTV, {{"RachNr", 8}, {"Mc", "05"}, {"LabLekarz", QStringLiteral("Bąk/Ewa")},
                                             {"Uwagi", "a\r\nb"}, {"MinutStadoPuste", 45}, {"Gatunek", QStringLiteral("Bydło")},
                                             {"UslugiPlus15", "5,00"}, {"DataKosztu", QDate(2024, 6, 2)}});
        // The file is compared byte for byte, so the order of the bills has to be fixed.
        const auto wiersze = rachunki.select("SELECT * FROM RachunekBTV ORDER BY RachNr");
        const QString plik = m.fx.local(R"(C:\Tavrel\Dane\rachunki.txt)");
        wymiana::ZapiszLinie(plik, LiniePlikuRachunkow(PlikRachunkowBTV(), wiersze, "2024", "05", "Wersja 26.12.16"));
        QFile f(plik);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QByteArray oczekiwane = "RACHUNEKBTV;ROK;2024;MC;05|Wersja 26.12.16||||\r\n";
        const QByteArray siodmy = "||||||7||05|2024||||3|" + QByteArray(78, '|');
        // The bytes are Windows-1250: b9 is "ą" and b3 is "ł". The line feed of the remark stays
        // inside the record, while records end with CR LF. Rok was not given for this bill, so its
        // place is empty even though the header carries 2024.
        const QByteArray osmy = "||B\xb9k/Ewa||||8||05|" + QByteArray(52, '|') + "a \nb|" + QByteArray(7, '|') + "45|" +
                                QByteArray("Byd\xb3o|") + QByteArray(12, '|') + "02.06.2024||5,00||" + QByteArray(5, '|');
        oczekiwane += siodmy + "\r\n" + osmy + "\r\n";
        QCOMPARE(f.readAll(), oczekiwane);
        // Counts the separators of the expected text itself, to catch a slip in the hand-written
        // runs of "|": 14 + 78 = 92.
        QCOMPARE(siodmy.count('|'), 92);
        QCOMPARE(osmy.count('|'), 92);
        // The 87 columns leave five of the 92 places without one, matching the last five
        // separators in the eighth bill's line.
        QCOMPARE(PlikRachunkowBTV().kolumny.size(), 87);
        // Indexes start at zero, so 70 is place 71; adding or removing a column before it would
        // move the species.
        QCOMPARE(PlikRachunkowBTV().kolumny[70], QStringLiteral("Gatunek"));
        // The slash in the vet's name becomes "_" because it cannot stand in a file name; inside
        // the file it is kept, as bill 8 shows.
        QCOMPARE(NazwaPlikuRachunkow("05", QStringLiteral("Bąk/Ewa"), QDate(2024, 6, 3), ProgramPlikuRachunkowBTV),
                 QStringLiteral("Rachunki_BTV_Mc05_Bąk_Ewa_2024-06-03.txt"));
    }
};

// The class with Q_OBJECT is defined in this .cpp, so the moc output has to be included here,
// below the class definition.
TAVREL_TEST(RozliczeniaBTVTest)
#include "test_rozliczenia_btv.moc"
