// The Aujeszky settlement: the rates window (rates, vets, the price-list guard, the
// period and rate refusals), the month's lines gathered from the Aujeszky file (merging,
// first and last herd seat, vet filter and cut, both district kinds), the tiers of each
// line, and the settlement list driven through its controls (localities, order, frames,
// printouts rendered to PDF).
#include "platform/dateformat.h"
#include "db/naglowki.h"
#include "platform/report/report.h"
#include "programmes/aujeszky/billing/FormModLiczAuj.h"
#include "programmes/aujeszky/billing/FormModLiczAujStawki.h"
#include "programmes/aujeszky/billing/rozliczenie_auj.h"
#include "programmes/common/zrodlo_danych.h"
#include "platform/sql/lacze_serwera.h"
#include "platform/places.h"
#include "support/kontrolki.h"
#include "support/na_ekranie.h"
#include "support/podglad_wydruku.h"
#include "support/testmain.h"
#include "support/serwer.h"
#include "test_rachunki_wspolne.h"
#include "test_rozliczenia_wspolne.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QTest>

using namespace tavrel;
using namespace tavrel::test;
using namespace tavrel::rozliczenia;
using namespace tavrel::rozliczenia::aujeszky;

namespace {

// The Aujeszky billing of May 2024: the month's file with the rows each test puts in.
struct ModulAuj : ModulSwin<FormModLiczAujStawki> {
    explicit ModulAuj(const QString& kod = QStringLiteral("1401"))
        : ModulSwin(kod, &Rozliczenia::auj, QStringLiteral("Auj"), {{"BadanieNr", "1"}}) {
        g().KatalogRaporty = Szablony("WyliczeniowySGrAuj.rpt");
    }
    FormModLiczAuj* lista() {
        b(stawki(), "ComDrukuj")->click();
        return FormModLiczAuj::instancja();
    }
};

void stawkiAuj(const Stawki& s) { ZapiszStawki(g().BazaStale, KluczStawekAuj, s); }

}  // namespace

class RozliczeniaAujTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void cleanup() {
        if (auto* l = FormModLiczAuj::instancja()) l->hide();
        FormModLiczAujStawki::instancja()->hide();
    }

    void ratesComeFromTheirRowOrTheDefaults() {
        ModulAuj m;
        m.partia(1, 6, "Kos Jan");
        m.partia(2, 7, "KOS JAN");
        m.partia(3, 8, QVariant());
        m.partia(4, 9, "Bąk Ewa", {{"POWIAT", 1402}});  // another district still names its vet
        auto* w = m.stawki();
        QCOMPARE(m.pola(w), (QStringList{"23,40", "7,02", "5,304", "34,00"}));
        QCOMPARE(WczytajStawki(g().BazaStale, KluczStawekAuj), StawkiDomyslne);
        auto* lekarz = ModulAuj::c<QComboBox>(w, "ComboLekarz");
        QCOMPARE(lekarz->currentText(), QStringLiteral("wszyscy..."));
        QVERIFY2(m.fx.messages.entries.isEmpty(), qPrintable(m.fx.messages.texts().join('|')));
        QCOMPARE(Rozliczenia::pozycje(lekarz), (QStringList{"wszyscy...", "", "Bąk Ewa", "Kos Jan"}));
        QVERIFY(m.fx.messages.entries.isEmpty());
    }

    void anEmptyLowestFeeShowsTheDefaultUnstored() {
        ModulAuj m;
        m.najnizszaPusta(KluczStawekAuj, {"19,5", "5,85", "4,42"});
        QCOMPARE(KluczStawekAuj, QStringLiteral("StawkiAuj"));
    }

    // A refused rate is never followed by a save: the rates stored stay as they were.
    void savingWarnsOfEachBadBoxAndStoresNothing() {
        ModulAuj m;
        auto* w = m.stawki();
        m.zapiszStawki(w, {{"Text2szt", "7.02"}, {"TextNizszeNiz", "x"}, {"Text6szt", "5,3040"}});
        QCOMPARE(m.fx.messages.texts(), (QStringList{"Błędna stawka od 2 do 5 sztuk. Popraw!",
                                                     "Błędna stawka za wynagrodzenie nie niższe niż. Popraw!"}));
        QCOMPARE(m.fx.messages.titles(), (QStringList{"INFORMACJA", "INFORMACJA"}));
        QCOMPARE(WczytajStawki(g().BazaStale, KluczStawekAuj), StawkiDomyslne);
    }

    // The guard of the price change and the refusals of "&OK", each stopping before the
    // settlement list is shown and leaving the work table as it was.
    void okRefusals_data() {
        KolumnyOk();
        QTest::addColumn<QString>("pierwszy");    // the first message's beginning
        QTest::addColumn<QStringList>("poTym");   // the boxes afterwards
        QTest::addColumn<bool>("lista");          // the list is shown
        const QStringList &nowe = ProgiNowe, &stare = ProgiStare;
        WierszOk("across the change", "01.08.2022", "31.08.2022", nowe, -1)
                                           << "Uwaga!\rPróbujesz wystawić rachunki z przełomu" << nowe << false;
        WierszOk("before, No", "01.08.2022", "10.08.2022", nowe, 0)
                                    << "Od dnia 11.08.2022 obowiązują nowe stawki odpowiednio: 23,40  ->  7,02  ->  5,304\r"
                                    << nowe << false;
        WierszOk("before, 19,5 is no old list", "01.08.2022", "10.08.2022", QStringList{"19,5", "5,85", "4,42"}, 0) << "Od dnia 11.08.2022 obowiązują nowe stawki odpowiednio: 23,40"
                                                     << QStringList{"19,5", "5,85", "4,42"} << false;
        WierszOk("from the change, No", "11.08.2022", "31.08.2022", stare, 0)
                                             << "Od dnia 11.08.2022 obowiązują nowe stawki odpowiednio:\r  23,40 - za pierwszą"
                                             << stare << false;
        WierszOk("start after end", "20.08.2022", "12.08.2022", nowe, -1)
                                         << "Nieprawidłowy zakres dat! Popraw!" << nowe << false;
        WierszOk("another month", "11.08.2022", "02.09.2022", nowe, -1)
                                       << "Aktualnie ustawiony miesiąc to: SIERPIEŃ\rMożesz utworzyć zestawienie w zakresie"
                                       << nowe << false;
        WierszOk("bad tier rate", "11.08.2022", "31.08.2022", QStringList{"23,40", "7,02", "abc"}, 0)
                                       << "Od dnia 11.08.2022 obowiązują nowe stawki" << QStringList{"23,40", "7,02", "abc"}
                                       << false;
        WierszOk("bad date", "11.08.2022", "31.13.2022", nowe, -1) << "Niezgodność typów" << nowe << false;
    }
    void okRefusals() {
        QFETCH(QString, od);
        QFETCH(QString, do_);
        QFETCH(QStringList, stawki);
        QFETCH(int, odpowiedz);
        QFETCH(QString, pierwszy);
        ModulAuj m(QStringLiteral("1401"));
        m.ustawDate(QDate(2022, 8, 15));
        Rozliczenia::wizyta({{"NRGOSPOD", "poprzednie"}});
        stawkiAuj({stawki[0], stawki[1], stawki[2], "34,00"});
        auto* w = m.stawki(od, do_);
        m.ok(w, odpowiedz);
        QVERIFY(!m.fx.messages.texts().isEmpty());
        QVERIFY2(m.fx.messages.texts().first().startsWith(pierwszy), qPrintable(m.fx.messages.texts().first()));
        QTEST(m.pola(w).mid(0, 3), "poTym");
        QTEST(FormModLiczAuj::instancja()->isVisible(), "lista");
        QCOMPARE(m.wiersze("NRGOSPOD").size(), 1);  // nothing prepared
    }

    void aBadTierRateStopsAfterItsMessage() {
        ModulAuj m;
        auto* w = m.stawki();
        stawkiAuj({"23,40", "7,02", "5,304", "34,00"});
        ModulAuj::e(w, "Text2sztAuj")->setText("siedem");
        m.fx.messages.answer(msg::Answer::No);  // the new-rates question the changed box brings
        ModulAuj::b(w, "ComDrukuj")->click();
        QCOMPARE(m.fx.messages.texts().size(), 1);
        QVERIFY(!FormModLiczAuj::instancja()->isVisible());
        // with the new list in place but a bad lowest fee, the settlement goes on
        ModulAuj::e(w, "Text2sztAuj")->setText("7,02");
        ModulAuj::e(w, "TextNizszeNizAuj")->setText("?");
        m.fx.messages.clear();
        ModulAuj::b(w, "ComDrukuj")->click();
        QVERIFY(m.fx.messages.entries.isEmpty());
        QVERIFY(FormModLiczAuj::instancja()->isVisible());
    }

    void earlierRatesAreRestoredUnsavedAndNewOnesSaved() {
        ModulAuj m;
        m.ustawDate(QDate(2022, 8, 1));
        m.kodPiw = "1401";
        m.data = QDate(2022, 8, 1);
        m.auj();
        m.fx.messages.clear();
        auto* w = m.stawki("01.08.2022", "10.08.2022");
        m.fx.messages.answer(msg::Answer::Yes);
        ModulAuj::b(w, "ComDrukuj")->click();
        QCOMPARE(m.fx.messages.titles().first(), QStringLiteral("UWAGA - ZMIANA CENNIKA!"));
        QCOMPARE(m.fx.messages.texts()[1], QStringLiteral("Poprzednie stawki zostały przywrócone!\rJeżeli chcesz je tymczasowo "
                                                          "zapisać kliknij przycisk: \r'Zapamiętaj aktualnie ustawione stawki'"));
        QCOMPARE(m.pola(w), (QStringList{"19,50", "5,85", "4,42", "34,00"}));
        QCOMPARE(WczytajStawki(g().BazaStale, KluczStawekAuj).za1, QStringLiteral("23,40"));
        QVERIFY(FormModLiczAuj::instancja()->isVisible());
        QCOMPARE(Rozliczenia::c<QLabel>(FormModLiczAuj::instancja(), "LabOpis")->text(),
                 QStringLiteral("DANE ZA OKRES OD 01.08.2022 DO 10.08.2022"));
        FormModLiczAuj::instancja()->hide();

        m.fx.messages.clear();
        ModulAuj::e(w, "MebOd")->setText("11.08.2022");
        ModulAuj::e(w, "MebDo")->setText("31.08.2022");
        m.fx.messages.answer(msg::Answer::Yes);
        ModulAuj::b(w, "ComDrukuj")->click();
        QCOMPARE(m.fx.messages.texts().size(), 2);
        QVERIFY(m.fx.messages.texts()[0].endsWith("    4,42 - powyżej 5 sztuk\r\rCzy zmienić automatycznie stawki na nowe teraz?"));
        QCOMPARE(m.fx.messages.texts()[1], QStringLiteral("Nowe stawki zostały ustawione!"));
        QCOMPARE(WczytajStawki(g().BazaStale, KluczStawekAuj), (Stawki{"23,40", "7,02", "5,304", "34,00"}));
        QVERIFY(FormModLiczAuj::instancja()->isVisible());
    }

    void aMissingMonthFileStopsTheSettlement() {
        ModulAuj m;
        m.miesiac = {};
        sql::Database::remove(m.fx.local(db::SciezkaMiesiaca("Auj", m.kodPiw, m.data)));
        Rozliczenia::wizyta({{"NRGOSPOD", "poprzednie"}});
        ModulAuj::b(m.stawki(), "ComDrukuj")->click();
        QCOMPARE(m.fx.messages.texts().size(), 1);
        QVERIFY(m.fx.messages.texts()[0].startsWith("Brak bazy danych w module Aujeszky, dla powiatu: 1401, na m-c MAJ, " +
                                                           sql::miejsceBazy(places::local("R:\\Dane\\2024\\Auj1401PIW202405.mdb"))));
        QVERIFY(m.fx.messages.texts()[0].endsWith("\rWprowadź dane do modułu Aujeszky i spróbuj ponownie!"));
        QVERIFY(!FormModLiczAuj::instancja()->isVisible());
        QCOMPARE(m.wiersze("NRGOSPOD").size(), 1);
    }

    // The lines of a month: the same herd on one day in two batches adds up in the line of
    // the herd seat met first; another day, another line; a herd seat without samples none.
    void preparationMergesHerdSeatsOfADay() {
        ModulAuj m;
        m.stadaDwochDni({{"BadanieNr", "2"}});
        QVERIFY(PrzygotujWyliczeniowy(g().BazaRobot, m.okresRozliczenia()));
        const auto w = m.wiersze();
        QCOMPARE(w.size(), 2);
        QCOMPARE(w[0].text("NRGOSPOD"), QStringLiteral("PL0001"));
        QCOMPARE(w[0].value("PartiaG").toInt(), 101);
        QCOMPARE(w[0].value("PartiaS").toInt(), 11);
        QCOMPARE(w[0].text("NaUzdrowieniu"), QStringLiteral("2"));
        QCOMPARE(w[0].text("Wlasciciel"), QStringLiteral("Pierwszy"));
        QCOMPARE(w[0].text("MIEJSCOWOSCPOBR"), QStringLiteral("Zgierz"));
        QCOMPARE(w[0].value("StadoZwierzatOgolem").toInt(), 12);
        QCOMPARE(w[0].value("OgolemS").toInt(), 5);
        QCOMPARE(w[0].value("IloscEBB").toInt(), 5);
        // the first batch has no vet: the later one's, trimmed and cut to 30
        QCOMPARE(w[0].text("Lekarz"), QStringLiteral("Kowalczyk-Wiśniewska Małgorzat"));
        QCOMPARE(tavrel::DataZWartosci(w[1].value("DataPobr")), QDate(2024, 5, 7));
        QCOMPARE(w[1].value("OgolemS").toInt(), 1);
        QCOMPARE(w[1].text("Lekarz"), QStringLiteral("Kos Jan"));
    }

    void preparationFilters_data() {
        QTest::addColumn<QString>("kod");
        QTest::addColumn<QString>("lekarz");
        QTest::addColumn<int>("od");
        QTest::addColumn<QStringList>("stada");
        QTest::newRow("number district, every vet") << "1401" << "wszyscy..." << 1 << QStringList{"A", "B"};
        QTest::newRow("text district") << "0611" << "wszyscy..." << 1 << QStringList{"A", "B"};
        QTest::newRow("one vet") << "1401" << "Bąk O'Neil" << 1 << QStringList{"B"};
        QTest::newRow("period") << "1401" << "wszyscy..." << 7 << QStringList{"B"};
        QTest::newRow("no batch") << "1401" << "Nikt" << 1 << QStringList{};
    }
    void preparationFilters() {
        QFETCH(QString, kod);
        QFETCH(QString, lekarz);
        QFETCH(int, od);
        ModulAuj m(kod);
        m.partia(1, 6, "Kos Jan");
        m.partia(2, 7, "Bąk O'Neil");
        m.partia(3, 7, "Kos Jan", {{"POWIAT", kod.startsWith('0') ? QVariant("0612") : QVariant(1402)}});
        m.siedziba(1, 1, "A", 1);
        m.siedziba(2, 2, "B", 1);
        m.siedziba(3, 3, "C", 1);
        QVERIFY(PrzygotujWyliczeniowy(g().BazaRobot, m.okresRozliczenia(od, 31, lekarz)));
        QTEST(m.stada(), "stada");
    }

    // The tiers at the default rates; amounts are not rounded.
    void pricing_data() {
        QTest::addColumn<int>("probek");
        QTest::addColumn<QStringList>("znaki");
        QTest::addColumn<double>("razem");
        QTest::newRow("0") << 0 << QStringList{"", "", ""} << 0.0;
        QTest::newRow("1") << 1 << QStringList{"1*23,40", "", ""} << 23.40;
        QTest::newRow("4") << 4 << QStringList{"1*23,40", "3*7,02", ""} << 44.46;
        QTest::newRow("5") << 5 << QStringList{"1*23,40", "4*7,02", ""} << 51.48;
        QTest::newRow("7") << 7 << QStringList{"1*23,40", "4*7,02", "2*5,304"} << 62.088;
    }
    void pricing() {
        QFETCH(int, probek);
        QFETCH(double, razem);
        ModulAuj m;
        Rozliczenia::wizyta({{"NRGOSPOD", "A"}, {"OgolemS", probek}});
        Rozliczenia::wizyta({{"NRGOSPOD", "B"}, {"Za2sztS", 1.5}});  // an untouched tier is summed as it stands
        PrzeliczKwoty(g().BazaRobot, *Stawka::z("23,40"), *Stawka::z("7,02"), *Stawka::z("5,304"));
        const auto w = m.wiersze();
        QTEST((QStringList{w[0].text("M1sztS"), w[0].text("M2sztS"), w[0].text("M6sztS")}), "znaki");
        QCOMPARE(w[0].value("RazemS").toDouble(), razem);
        QCOMPARE(w[0].value("Razem").toDouble(), razem);
        QCOMPARE(w[1].value("Razem").toDouble(), 1.5);
        if (probek == 7) QCOMPARE(w[0].value("Za6sztS").toDouble(), 10.608);
    }

    void ordersOfTheList_data() {
        QTest::addColumn<QString>("nazwa");
        QTest::addColumn<QString>("pola");
        QTest::newRow("start") << "Data pobrania, Lekarz, Miejscowość, Właściciel" << "DataPobr, Lekarz, MIEJSCOWOSCPOBR, Wlasciciel ASC";
        QTest::newRow("vet") << "Lekarz, Data pobrania, Miejscowość, Właściciel" << "Lekarz, DataPobr, MIEJSCOWOSCPOBR, Wlasciciel ASC";
        QTest::newRow("locality") << "Miejscowość, Data pobrania, Lekarz, Właściciel" << "MIEJSCOWOSCPOBR, DataPobr, Lekarz, Wlasciciel ASC";
        QTest::newRow("owner") << "Właściciel, Data pobrania, Lekarz, Miejscowość" << "Wlasciciel, DataPobr, Lekarz, MIEJSCOWOSCPOBR ASC";
        QTest::newRow("other") << "malejąco" << "DataPobr, Lekarz, MIEJSCOWOSCPOBR, Wlasciciel ASC";
    }
    void ordersOfTheList() {
        QFETCH(QString, nazwa);
        QTEST(Sortuj(nazwa), "pola");
    }

    void theSettlementList() {
        ModulAuj m;
        m.partia(1, 7, "Kos Jan");
        m.partia(2, 6, "Bąk Ewa");
        m.siedziba(1, 1, "A", 7, {{"Wlasciciel", "Adamski"}});
        m.siedziba(2, 2, "B", 1, {{"MiejscowoscPobr", QStringLiteral("Łódź")}});
        m.siedziba(3, 2, "C", 4, {{"MiejscowoscPobr", QVariant()}});
        auto* l = m.lista();
        QVERIFY(l->isVisible());
        QVERIFY(m.fx.messages.entries.isEmpty());
        auto* siatka = Rozliczenia::c<QTableView>(l, "DBGridPlan");
        int widoczne = 0;
        for (int i = 0; i < siatka->model()->columnCount(); ++i) widoczne += !siatka->isColumnHidden(i);
        QCOMPARE(siatka->model()->columnCount(), 27);
        QCOMPARE(widoczne, 10);
        QCOMPARE(siatka->model()->headerData(23, Qt::Horizontal).toString(), QStringLiteral("Kwota Aujeszky"));
        // ordered by date first: B and C of the 6th, then A
        QCOMPARE(l->dane()->ile(), 3);
        QCOMPARE(l->dane()->wiersz(2).text("NRGOSPOD"), QStringLiteral("A"));
        QCOMPARE(l->dane()->wiersz(2).value("Razem").toDouble(), 62.088);
        // Amounts of money show two decimals (the stored value keeps its own); the column of
        // the field by its header role.
        auto tekst = [&](int wiersz, const QString& pole) {
            for (int k = 0; k < siatka->model()->columnCount(); ++k)
                if (siatka->model()->headerData(k, Qt::Horizontal, db::RolaPola).toString() == pole)
                    return siatka->model()->index(wiersz, k).data().toString();
            return QStringLiteral("no column ") + pole;
        };
        QCOMPARE(tekst(2, "Razem"), QStringLiteral("62,09"));
        QCOMPARE(tekst(2, "RazemS"), QStringLiteral("62,09"));
        const int b = l->dane()->wiersz(0).text("NRGOSPOD") == QLatin1String("B") ? 0 : 1;
        QCOMPARE(tekst(b, "Razem"), QStringLiteral("23,40"));
        auto* miejs = Rozliczenia::c<QComboBox>(l, "ComboMiejs");
        QStringList miejscowosci;
        for (int i = 0; i < miejs->count(); ++i) miejscowosci << miejs->itemText(i);
        QCOMPARE(miejscowosci, (QStringList{"wszystkie...", QStringLiteral("Łódź"), "Zgierz"}));  // the line without one is passed over
        Rozliczenia::wybierz(miejs, "Zgierz");
        QCOMPARE(l->dane()->ile(), 1);
        Rozliczenia::wybierz(miejs, "wszystkie...");
        QCOMPARE(l->dane()->ile(), 3);
        Rozliczenia::wybierz(Rozliczenia::c<QComboBox>(l, "ComboSortuj"), "Właściciel, Data pobrania, Lekarz, Miejscowość");
        QCOMPARE(l->dane()->wiersz(0).text("Wlasciciel"), QStringLiteral("Adamski"));
        QVERIFY(Rozliczenia::c<QCheckBox>(l, "CheckNrGosp")->isChecked());
        QVERIFY(Rozliczenia::c<QPushButton>(l, "Com2Dojazd")->isHidden());
        QCOMPARE(m.fx.messages.entries.size(), 0);
    }

    void framesOpenAndCloseByTheirButtons() {
        ModulAuj m;
        m.partia(1, 7);
        m.siedziba(1, 1, "A", 2);
        auto* l = m.lista();
        auto* ramka = Rozliczenia::c<QGroupBox>(l, "FrameSpr2");
        QVERIFY(!ramka->isVisible());
        ModulAuj::b(l, "ComFaktura")->click();
        QVERIFY(ramka->isVisible());
        for (const char* n : {"ComZamk", "ComDrukuj", "ComRachunek"}) QVERIFY(!ModulAuj::b(l, n)->isEnabled());
        QVERIFY(ModulAuj::b(l, "ComFaktura")->isEnabled());
        ModulAuj::b(l, "ComFaktura")->click();
        QVERIFY(!ramka->isVisible());
        for (const char* n : {"ComZamk", "ComDrukuj", "ComRachunek", "ComFaktura"}) QVERIFY(ModulAuj::b(l, n)->isEnabled());
        // the saved bills are opened by name over the year's bills
        QList<OknoZNazwy> otwarte;
        UstawOtwieranieOkien([&](const OknoZNazwy& o) { otwarte << o; });
        ModulAuj::b(l, "ComFaktura")->click();
        ModulAuj::b(l, "Com2Faktury")->click();
        QCOMPARE(otwarte.size(), 1);
        QCOMPARE(otwarte[0].nazwa, QStringLiteral("FormModLiczAujFaktura"));
        QCOMPARE(otwarte[0].zrodloRachunkow, QStringLiteral("SELECT * FROM RachunekAuj ORDER BY RachNr DESC"));
        QVERIFY(!ramka->isVisible());
        ModulAuj::b(l, "ComZamk")->click();
        QVERIFY(!l->isVisible());
        QVERIFY(l->dane()->pusty());
    }

    void travelOnlyInTheDistrict0611_data() {
        PowiatyDojazdu();
    }
    void travelOnlyInTheDistrict0611() {
        QFETCH(QString, kod);
        ModulAuj m(kod);
        auto* l = m.lista();
        QVERIFY(m.fx.messages.entries.isEmpty());
        QTEST(!Rozliczenia::c<QPushButton>(l, "Com2Dojazd")->isHidden(), "dojazd");
        // an empty list: the printouts frame says so and stays shut
        ModulAuj::b(l, "ComDrukuj")->click();
        QCOMPARE(m.fx.messages.texts(), QStringList{"Brak danych do rachunku!"});
        QVERIFY(!Rozliczenia::c<QGroupBox>(l, "FrameDruk")->isVisible());
    }

    // Each print of the settlement's "Drukuj" choice, the preview closed by Escape: the
    // choice closed, the window's buttons enabled again, and Escape on the choice opened again
    // closing the choice only. (The ASF and bluetongue settlements are the same window.)
    void theSettlementsPrintChoiceClosesAfterEachPrint() {
        ModulAuj m;
        m.partia(1, 7, "Kos Jan");
        m.siedziba(1, 1, "A", 7);
        auto* w = m.stawki();
        ModulAuj::b(w, "ComDrukuj")->click();
        const QStringList wady = WadyDrukowZWyboru(FormModLiczAuj::instancja(), QStringLiteral("FrameDruk"));
        QVERIFY2(wady.isEmpty(), qPrintable(wady.join('\n')));
    }

    void theSettlementPrintouts() {
        ModulAuj m;
        m.partia(1, 7, "Kos Jan");
        m.siedziba(1, 1, "A", 7);
        m.siedziba(2, 1, "B", 1, {{"MiejscowoscPobr", QStringLiteral("Łódź")}});
        auto* w = m.stawki();
        Rozliczenia::c<QComboBox>(w, "ComboLekarz")->setCurrentText("Kos Jan");
        ModulAuj::b(w, "ComDrukuj")->click();
        auto* l = FormModLiczAuj::instancja();
        ModulAuj::b(l, "ComDrukuj")->click();
        ModulAuj::b(l, "ComDrIloscPr")->click();
        QVERIFY(m.fx.messages.entries.isEmpty());
        QCOMPARE(m.raporty.last().templateName, QStringLiteral("RozliczIloscAuj"));
        QCOMPARE(m.raporty.last().title,
                 QStringLiteral("ILOŚCI POBRANYCH PRÓBEK W KIERUNKU AUJESZKY, OKRES OD 01.05.2024 DO 31.05.2024, LEKARZ: Kos Jan"));
        QVERIFY(m.raporty.last().selection.isEmpty());
        QCOMPARE(g().BazaRobot.scalar("SELECT Naglowek1 FROM OGOLNE").toString(), QStringLiteral("Aujeszky"));
        QVERIFY(!Rozliczenia::c<QGroupBox>(l, "FrameDruk")->isVisible());
        m.pdf(m.raporty.last(), "RozliczIloscAuj");
        Rozliczenia::wybierz(Rozliczenia::c<QComboBox>(l, "ComboMiejs"), "Zgierz");
        ModulAuj::b(l, "ComDrukuj")->click();
        ModulAuj::b(l, "ComDrRozlicz")->click();
        const report::Report r = m.raporty.last();
        QCOMPARE(r.templateName, QStringLiteral("WyliczeniowySGrAuj"));
        QCOMPARE(r.title, QStringLiteral("ROZLICZENIE ILOŚCI WYKONANYCH BADAŃ W KIERUNKU AUJESZKY, OKRES OD 01.05.2024 DO "
                                         "31.05.2024, MIEJSCOWOŚĆ: Zgierz, LEKARZ: Kos Jan"));
        QCOMPARE(r.params, QVariantList{"Zgierz"});
        const QString tekst = report::Reports(g().KatalogRaporty).render(r, g().BazaRobot)->pagesText().join('\n');
        // Rates as typed, amounts of money with two decimals.
        QVERIFY(tekst.contains("2*5,304"));
        QVERIFY2(tekst.contains("62,09") && !tekst.contains("62,088"), qPrintable(tekst));
        QVERIFY(tekst.contains("10,61"));
        QVERIFY(!tekst.contains(QStringLiteral("Łódź")));
        m.pdf(r, "WyliczeniowySGrAuj");
    }

    // The window's own bill frame: a herd visit's bill, a locality's, printed with the
    // Aujeszky wording; the notice of the voivodeships "14" and "02".
    // "&Rachunek" → "Rachunek Aujeszky": the settlement window with its bill frame open on
    // a desktop keeps on the screen without scrolling sideways, every box and caption of
    // the bill whole and beside its box, the materials' headings over their columns.
    // Every state of the settlement window (its panels, its bill frame, the bill editor) tried
    // from the keyboard: typing asked about before Escape or the title bar's close drops it,
    // Enter moving on from field to field.
    void theSettlementFromTheKeyboard() {
        TAVREL_UKLAD_NA_PLIKACH();
        ModulAuj m(QStringLiteral("1001"));
        m.partia(1, 6);
        m.siedziba(1, 1, "A", 1, {{"Wlasciciel", "Adamski"}, {"NrPosesja", "Polna 2"}});
        auto* l = m.lista();
        int stany = 0;
        const QStringList wady = WadyKlawiatury(l, QStringLiteral("FormModLiczAuj"), 2, &stany);
        if (l->isVisible()) l->hide();
        QVERIFY2(wady.isEmpty(), qPrintable(wady.join('\n')));
        QVERIFY(stany >= 4);
    }

    void theInWindowBillFitsADesktop_data() { rachunki::DwaPulpity(); }
    void theInWindowBillFitsADesktop() {
        TAVREL_UKLAD_NA_PLIKACH();
        QFETCH(QSize, ekran);
        ModulAuj m(QStringLiteral("1001"));
        m.partia(1, 6);
        m.siedziba(1, 1, "A", 1, {{"Wlasciciel", "Adamski"}, {"NrPosesja", "Polna 2"}});
        const Pulpit pulpit(ekran);
        auto* l = m.lista();
        ModulAuj::b(l, "ComRachunek")->click();
        ModulAuj::b(l, "ComL1")->click();
        QVERIFY(Rozliczenia::c<QGroupBox>(l, "FramePrzedDr")->isVisible());
        const QStringList wady = rachunki::WadyEdytora(l, QStringLiteral("FormModLiczAuj_rachunek"), ekran);
        // the one window of the run left as the next test finds it
        ModulAuj::b(l, "ComAnuluj")->click();
        l->hide();
        QVERIFY2(wady.isEmpty(), qPrintable(wady.join('\n')));
    }

    // A bill typed into in the window's bill frame and dropped by Escape or the frame's
    // "Anuluj": the question asked once; Tak closes the frame alone, the settlement list
    // staying with its buttons back; Nie keeps the frame and the typing.
    void aTypedBillIsDroppedWithItsFrameAlone_data() {
        QTest::addColumn<bool>("escape");
        QTest::addColumn<bool>("tak");
        for (const bool escape : {true, false})
            for (const bool tak : {true, false})
                QTest::addRow("%s, %s", escape ? "Escape" : "Anuluj", tak ? "Tak" : "Nie") << escape << tak;
    }
    void aTypedBillIsDroppedWithItsFrameAlone() {
        QFETCH(bool, escape);
        QFETCH(bool, tak);
        ModulAuj m(QStringLiteral("1001"));
        m.partia(1, 6);
        m.siedziba(1, 1, "A", 1, {{"Wlasciciel", "Adamski"}});
        auto* l = m.lista();
        l->dane()->ustawPozycje(l->dane()->znajdz("NRGOSPOD", "A"));
        ModulAuj::b(l, "ComRachunek")->click();
        ModulAuj::b(l, "ComL1")->click();
        auto* ramka = Rozliczenia::c<QGroupBox>(l, "FramePrzedDr");
        QVERIFY(ramka->isVisible());
        QCOMPARE(ramka->title(), QStringLiteral("RACHUNEK L1/1"));
        QLineEdit* uwagi = Rozliczenia::e(l, "TextUwagi");
        QVERIFY(WpiszZFokusem(uwagi, QStringLiteral("pilne")));
        m.fx.messages.clear();
        m.fx.messages.answer(tak ? msg::Answer::Yes : msg::Answer::No);
        if (escape) QTest::keyClick(uwagi, Qt::Key_Escape);
        else QTest::mouseClick(ModulAuj::b(l, "ComAnuluj"), Qt::LeftButton);
        QCOMPARE(m.fx.messages.texts(), QStringList{QStringLiteral("Czy porzucić wprowadzone zmiany?")});
        QVERIFY(l->isVisible());
        QCOMPARE(ramka->isVisible(), !tak);
        if (tak) {
            for (const char* n : {"ComZamk", "ComDrukuj", "ComRachunek", "ComFaktura"}) QVERIFY2(ModulAuj::b(l, n)->isEnabled(), n);
            return;
        }
        QCOMPARE(uwagi->text(), QStringLiteral("pilne"));
        m.fx.messages.answer(msg::Answer::Yes);
        ModulAuj::b(l, "ComAnuluj")->click();
    }

    void inWindowBills_data() {
        QTest::addColumn<QString>("kod");
        QTest::addColumn<QString>("komunikat");
        QTest::newRow("1401") << "1401" << "Zgodnie z rozporządzeniem Wojewódzkiego Inspektoratu Weterynarii z siedzibą w ";
        QTest::newRow("0201") << "0201" << "Zgodnie z rozporządzeniem Wojewódzkiego Inspektoratu Weterynarii\robowiązuje wystawianie "
                                           "rachunków z poziomu przycisku 'Rachunek Aujeszky'\r";
        QTest::newRow("1001") << "1001" << "";
    }
    void inWindowBills() {
        QFETCH(QString, kod);
        QFETCH(QString, komunikat);
        ModulAuj m(kod);
        g().BazaStale.insert("Rachunek", {{"Miejscowosc", "Zgierz"}, {"W", "Zgierzu"}, {"DojazdStawka", 0.8358},
                                          {"NazZuzLek1", QStringLiteral("igłoprobówki")}});
        m.partia(1, 6);
        m.partia(2, 7);
        m.siedziba(1, 1, "A", 1, {{"Wlasciciel", "Adamski"}, {"NrPosesja", "Polna 2"}});
        m.siedziba(2, 2, "B", 7, {{"MiejscowoscPobr", "O'Brien"}});
        m.siedziba(3, 2, "C", 4, {{"MiejscowoscPobr", "O'Brien"}});
        auto* l = m.lista();
        ModulAuj::b(l, "ComRachunek")->click();
        if (komunikat.isEmpty()) QVERIFY(m.fx.messages.entries.isEmpty());
        else QVERIFY2(m.fx.messages.texts().last().startsWith(komunikat), qPrintable(m.fx.messages.texts().last()));
        QVERIFY(m.fx.messages.texts().isEmpty() || m.fx.messages.texts().last().endsWith("funkcję informująco-sprawdzającą!"));
        m.fx.messages.clear();
        l->dane()->ustawPozycje(l->dane()->znajdz("NRGOSPOD", "A"));
        ModulAuj::b(l, "ComL1")->click();
        QVERIFY(Rozliczenia::c<QGroupBox>(l, "FramePrzedDr")->isVisible());
        const QStringList oczekiwane{"Adamski  (A),  Zgierz Polna 2", "w kierunku Aujeszky, 1 szt.", "1 x 23,40", "23,40", "",
                                     "23,40", "chA", "RACHUNEK Nr ", "igłoprobówki", "0"};
        QStringList jest;
        for (const char* p : {"TextWlasciciel", "TextSztuk", "Text1szt", "TextKwota1", "Text2szt", "TextRazem", "TextSymbolZ1",
                              "TextRachNr", "TextNazZuzLek1", "TextDojazdKm"})
            jest << Rozliczenia::t(l, p);
        QCOMPARE(jest, oczekiwane);
        for (const char* n : {"ComZamk", "ComDrukuj", "ComRachunek", "ComFaktura"}) QVERIFY(!ModulAuj::b(l, n)->isEnabled());
        ModulAuj::b(l, "ComZapisz")->click();
        QCOMPARE(m.raporty.last().templateName, QStringLiteral("RachunekL123"));
        auto druk = g().BazaRobot.first("SELECT * FROM Rachunek");
        QCOMPARE(druk->text("BadanieNa"), QStringLiteral("Badanie Aujeszky"));
        QCOMPARE(druk->text("BadanieGatunek"), QStringLiteral("Badanie świń"));
        QCOMPARE(druk->text("L123"), QStringLiteral("L1"));
        QCOMPARE(druk->text("Razem"), QStringLiteral("23,40"));
        ModulAuj::b(l, "ComAnuluj")->click();

        // the locality of an apostrophe, its lines summed over the period
        Rozliczenia::wybierz(Rozliczenia::c<QComboBox>(l, "ComboMiejs"), "O'Brien");
        ModulAuj::b(l, "ComRachunek")->click();
        ModulAuj::b(l, "ComMiejsL1")->click();
        QStringList miejs;
        for (const char* p : {"TextWlasciciel", "TextSztuk", "Text1szt", "Text2szt", "Text6szt", "TextKwota6", "TextRazemUslugi",
                              "TextWykonaneDnia", "TextDniaM"})
            miejs << Rozliczenia::t(l, p);
        QCOMPARE(miejs, (QStringList{"O'Brien", "w kierunku Aujeszky 11 szt.", "2", "7", "2", "10,61", "106,55",
                                     "01.05.2024-31.05.2024", "O'Brien"}));
        QCOMPARE(Rozliczenia::c<QLabel>(l, "Lab1PrRoz")->text(), QStringLiteral("      Ilość [szt.]"));
        ModulAuj::b(l, "ComZapisz")->click();
        QCOMPARE(m.raporty.last().templateName, QStringLiteral("RachunekL123Miejs"));
        QCOMPARE(g().BazaRobot.scalar("SELECT count(*) FROM Rachunek").toInt(), 1);
        m.pdf(m.raporty.last(), "RachunekL123Miejs");
        ModulAuj::b(l, "ComAnuluj")->click();
    }

};

TAVREL_TEST(RozliczeniaAujTest)
#include "test_rozliczenia_auj.moc"
