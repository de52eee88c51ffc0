#include "core/robocze.h"
#include "db/stado.h"
#include "platform/report/report.h"
#include "programmes/asf/summaries/FormZestawienieAsf.h"
#include "programmes/asf/summaries/zestawienia_asf.h"
#include "programmes/summaries/dyspozytor.h"
#include "support/testmain.h"
#include "zestawienia_asf_wspolne.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QRadioButton>

using namespace tavrel;
using namespace tavrel::test;
using tavrel::asf::FormZestawienieAsf;

namespace {

// The ASF window over the summaries' fixture, its printouts kept instead of printed.
struct OknoAsf : OknoZestawien<ZestawieniaAsf, FormZestawienieAsf> {
    explicit OknoAsf(const QString& kod = "1401", const QString& data = "15.03.2024") {
        kodPiw = kod;
        if (kod != "1401") dodaj("PIW", {{"IDPIW", kod}, {"Miasto", "Inne"}});
        otworzOkno(kod, data);
    }
    // The year's herd registers the commune reports read.
    void rejestry() {
        rejestr("Stado");
        rejestr("StadoM");
    }
};



}  // namespace

class ZestawieniaAsfOknoTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void filtersShownPerOptionSequence_data() {
        KolumnyFiltrow();
        QTest::newRow("animals by age") << QStringList{"OptWiekZw"} << false << false;
        QTest::newRow("age then PCR collective") << QStringList{"OptWiek", "OptZbiorczyPCR"} << false << false;
        QTest::newRow("counts then PCR collective") << QStringList{"OptIloscStad", "OptZbiorczyPCR"} << true << true;
        QTest::newRow("counts then status per seat") << QStringList{"OptIloscStad", "OptStatusSiedziba"} << false << true;
        QTest::newRow("repeated then ELISA collective") << QStringList{"OptPowtSiedzibyStad", "OptZbiorczy"} << true << true;
        QTest::newRow("age then herds per range") << QStringList{"OptWiek", "OptLiczbaStad"} << true << true;
    }
    void filtersShownPerOptionSequence() {
        OknoAsf o;
        o.filtryWiersza();
        for (const char* n : {"ComboRodzaj", "ComboStatus", "ComboPlatne", "CheckNaUzdr"}) QVERIFY(o.widac(n));
    }

    void aHiddenFilterDoesNotApply() {
        OknoAsf o;
        o.k<QLineEdit>("TextNrGospod")->setText("PL1");
        o.k<QComboBox>("ComboMiejscowosc")->setEditText("Wola");
        o.wybierz("OptWiek");
        o.wybierz("OptZawieszone");  // leaves them hidden
        o.drukuj();
        QCOMPARE(o.wydruki.size(), 1);
        QCOMPARE(o.wydruki.first().title, "W OKRESIE OD  01.03.2024  DO  31.03.2024, POWIAT: 1401");
    }

    void activationPerRegion_data() {
        QTest::addColumn<QString>("kod");
        QTest::addColumn<QString>("data");
        QTest::addColumn<int>("statusow");
        QTest::addColumn<QString>("rok");
        QTest::addColumn<QStringList>("lata");
        QTest::newRow("1401") << "1401" << "15.03.2024" << 12 << "2023"
                              << QStringList{"2024", "2023", "2022", "2021", "2020", "2019", "2018", "2017", "2016", "2015",
                                             "2014", "2013", "2012", "2011", "2010", "2009", "2008"};
        QTest::newRow("3001") << "3001" << "02.01.2008" << 12 << "2007" << QStringList{"2008"};
        QTest::newRow("1204") << "1204" << "02.01.2009" << 13 << "2008" << QStringList{"2009", "2008"};
    }
    void activationPerRegion() {
        QFETCH(QString, kod);
        QFETCH(QString, data);
        QFETCH(int, statusow);
        QFETCH(QString, rok);
        QFETCH(QStringList, lata);
        OknoAsf o(kod, data);
        QCOMPARE(o.w->objectName(), "FormZestawienieAsf");
        QCOMPARE(o.w->windowTitle(), "Wydruk");
        QCOMPARE(o.k<QLabel>("LabTytul")->text(), "ZESTAWIENIA BADAŃ W KIERUNKU ASF");
        QCOMPARE(o.k<QRadioButton>("OptZbiorczy")->text(), "Raport zbiorczy (PIW, stad, próbek)  - ELISA");
        QCOMPARE(o.k<QRadioButton>("OptZbiorczyPCR")->text(), "Raport zbiorczy (PIW, stad, próbek)  - PCR");
        QCOMPARE(o.w->findChild<QGroupBox*>("Frame2")->findChildren<QRadioButton*>().size(), 21);
        for (QRadioButton* r : o.w->findChild<QGroupBox*>("Frame2")->findChildren<QRadioButton*>()) QVERIFY2(!r->isHidden(), qPrintable(r->objectName()));
        o.miesciSie();
        // An ASF batch has no sampling round: the frame stays hidden, "30" or not.
        QVERIFY(!o.widac("FrameProbkobranie"));
        QCOMPARE(o.k<QComboBox>("ComboStatus")->count(), statusow);
        QCOMPARE(o.k<QComboBox>("ComboRok")->currentText(), rok);
        QCOMPARE(PozycjeListy(o.k<QComboBox>("ComboRok")), lata);
        QCOMPARE(PozycjeListy(o.k<QComboBox>("ComboRokAllDo")), lata);
        QCOMPARE(o.k<QComboBox>("ComboRokAllOd")->currentText(), lata.first());
        QCOMPARE(o.k<QLabel>("LabIDPIW")->text(), kod);
        QCOMPARE(o.k<QComboBox>("ComboGatunek")->currentText(), "Świnia");
        QVERIFY(!o.k<QComboBox>("ComboPIW")->isEnabled());
        // Reopening resets the herd filters and the option but keeps the herd number.
        o.wybierz("OptLiczbaStad");
        o.otworzPonownie();
    }

    void periodChecksInTheirWords_data() {
        OkresyOdmowione("15.03.2024", "10.03.2024", "01.12.2023", "10.01.2024");
    }
    void periodChecksInTheirWords() {
        QFETCH(QString, od);
        QFETCH(QString, do_);
        QFETCH(QString, komunikat);
        OknoAsf o;
        o.okresOdmowiony(od, do_, komunikat);
    }

    // The reports that print, over an empty year: title with the whole filter caption in the
    // window's order, header lines (or those of the report before), template.
    void printRequestTitlesHeadersAndTemplates_data() {
        KolumnyWydrukow();
        const QString filtry = ", POWIAT: %1, GATUNEK: Świnia, MIEJSCOWOŚĆ: O'Hara, NR SIEDZIBY STADA: PL1, RODZAJ STADA: o "
                               "pełnym cyklu produkcji, BADANIA: niepłatne, BADANIE NA UZDROWIENIU";
        const QString okres = "W OKRESIE OD  01.03.2024  DO  31.03.2024";
        const QStringList poprzednie{"POPRZEDNI", "", ""};
        QTest::newRow("counts") << "1401" << "OptIloscStad" << "ASFIloscStad"
                                << "ASF - RAPORT ILOŚCI OGÓŁEM\rOKRES OD 01.03.2024 DO 31.03.2024" + filtry.arg("1401") << poprzednie;
        QTest::newRow("counts 30") << "3001" << "OptIloscStad" << "AujIloscStadU1U2"
                                   << "ASF - RAPORT ILOŚCI OGÓŁEM\rOKRES OD 01.03.2024 DO 31.03.2024" + filtry.arg("3001") << poprzednie;
        QTest::newRow("result date") << "1401" << "OptStatusDataWyniku" << "AujStatusDataWyniku" << okres + filtry.arg("1401")
                                     << QStringList{"ASF - STATUS STADA - DATA WYNIKU", "", "Powiat"};
        QTest::newRow("result date 1204") << "1204" << "OptStatusDataWyniku" << "AujStatusDataWyniku" << okres + filtry.arg("1204")
                                          << QStringList{"STATUS STADA - DATA WYNIKU", "", "Miejscowość"};
        QTest::newRow("suspended") << "1401" << "OptZawieszone" << "AujIloscStatus" << okres + filtry.arg("1401")
                                   << QStringList{"ASF - ILOŚĆ STAD ZAWIESZONYCH", "", "Powód zawieszenia stada"};
        QTest::newRow("herd types") << "1401" << "OptPopulacjaPTZ" << "AujIloscPopulacjaPTZ"
                                    << "ASF - POPULACJA W STADACH\r" + okres + filtry.arg("1401") << poprzednie;
        QTest::newRow("commune and locality") << "1401" << "OptGminaMiejscowosc" << "AujGminaMiejscowosc" << okres + filtry.arg("1401")
                                              << QStringList{"RAPORT ILOŚCI ASF - PODZIAŁ NA GMINĘ / MIEJSCOWOŚĆ", "", ""};
        QTest::newRow("commune and type") << "1401" << "OptGminaRodzajStada" << "AujGminaRodzajStada" << okres + filtry.arg("1401")
                                          << QStringList{"RAPORT ILOŚCI ASF - PODZIAŁ NA GMINĘ / RODZAJ STADA", "", ""};
        QTest::newRow("herds per range") << "1401" << "OptLiczbaStad" << "AujLiczbaStad" << okres + filtry.arg("1401") << poprzednie;
        QTest::newRow("by sex") << "1401" << "OptPlec" << "AujIloscPlec" << okres + filtry.arg("1401")
                                << QStringList{"ASF - ILOŚĆ ZBADANYCH SZTUK W PODZIALE NA PŁEĆ", "", ""};
        QTest::newRow("by status") << "1401" << "OptStatus" << "AujIloscStatus"
                                   << "W OKRESIE OD  01.03.2024  DO  31.03.2024, POWIAT: 1401, GATUNEK: Świnia, MIEJSCOWOŚĆ: O'Hara, "
                                      "NR SIEDZIBY STADA: PL1, RODZAJ STADA: o pełnym cyklu produkcji, BADANIA: niepłatne, BADANIE "
                                      "NA UZDROWIENIU"
                                   << QStringList{"ASF - ILOŚĆ STAD/ZWIERZĄT WG STATUSU STADA", "", "Status stada"};
        QTest::newRow("status per herd seat") << "1401" << "OptStatusSiedziba" << "AujStatusSiedziba"
                                              << "W OKRESIE OD  01.03.2024  DO  31.03.2024, POWIAT: 1401, MIEJSCOWOŚĆ: O'Hara, NR "
                                                 "SIEDZIBY STADA: PL1, RODZAJ STADA: o pełnym cyklu produkcji, BADANIA: niepłatne, "
                                                 "BADANIE NA UZDROWIENIU"
                                              << QStringList{"RAPORT ILOŚCIOWY WG STATUSU", "", ""};
        const QString bezGatunku = "W OKRESIE OD  01.03.2024  DO  31.03.2024, POWIAT: 1401, RODZAJ STADA: o pełnym cyklu "
                                   "produkcji, BADANIA: niepłatne, BADANIE NA UZDROWIENIU";
        QTest::newRow("samples by age") << "1401" << "OptWiek" << "GrIloscWiek" << bezGatunku
                                        << QStringList{"ASF - ILOŚĆ POBRANYCH PRÓBEK W PODZIALE NA GRUPY WIEKOWE", "", ""};
        QTest::newRow("animals by age") << "1401" << "OptWiekZw" << "GrIloscWiek" << bezGatunku
                                        << QStringList{"ILOŚĆ ZWIERZĄT ZBADANYCH W KIERUNKU ASF W PODZIALE NA GRUPY WIEKOWE", "", ""};
        QTest::newRow("collective ELISA") << "1401" << "OptZbiorczy" << "AujZbiorczy" << okres + filtry.arg("1401")
                                          << QStringList{"ASF - RAPORT ZBIORCZY WYKONANIA BADAŃ KONTROLNYCH METODĄ ELISA", "", ""};
        QTest::newRow("collective PCR") << "1401" << "OptZbiorczyPCR" << "AujZbiorczy" << okres + filtry.arg("1401")
                                        << QStringList{"ASF - RAPORT ZBIORCZY WYKONANIA BADAŃ KONTROLNYCH METODĄ PCR", "", ""};
        QTest::newRow("positive and doubtful") << "1401" << "OptSzczegolDodWat" << "" << "" << QStringList{};
        QTest::newRow("missing results") << "1401" << "OptWynikBrak" << "" << "" << QStringList{};
        QTest::newRow("population") << "1401" << "OptPopulacja" << "AujIloscPopulacja"
                                    << "ASF - POPULACJA W STADACH\r" + okres + filtry.arg("1401") << poprzednie;
        QTest::newRow("population by class") << "1401" << "OptPopulacjaPlec" << "AujIloscPlec" << okres + filtry.arg("1401")
                                             << QStringList{"ASF - POPULACJA W STADACH W PODZIALE NA PŁEĆ", "", "Suppress"};
    }
    void printRequestTitlesHeadersAndTemplates() {
        QFETCH(QString, kod);
        QFETCH(QString, opcja);
        QFETCH(QString, szablon);
        QFETCH(QString, tytul);
        QFETCH(QStringList, naglowki);
        OknoAsf o(kod);
        o.rejestry();
        WpiszNaglowki("POPRZEDNI", "", "", "", "", "", "", "");
        o.wybierz("OptIloscStad");  // the species, locality and herd number shown
        o.wybierz(opcja);
        o.filtryTytulu();
        o.drukuj();
        if (szablon.isEmpty()) {  // a listing over an empty year: nothing to print
            QCOMPARE(o.fx.messages.texts(), QStringList{zestawienia::BrakDanych});
            QVERIFY(o.wydruki.isEmpty());
            QVERIFY(!o.widac("FrameCzekaj"));
            return;
        }
        o.wydrukowano(szablon, tytul, naglowki);
        QVERIFY(QFileInfo::exists(report::Reports(g().KatalogRaporty).templateLocal(szablon)));
        if (szablon == "AujZbiorczy") {  // nothing counted: the placeholder row, and the zones' short labels
            QCOMPARE(ZestawieniaAsf::kolumna("IloscStadZwBadan", "PIW"), QStringList{"-"});
            QCOMPARE(OknoAsf::naglowek(4), "Obszar objęty ogranicz. I (niebieski)");
            QCOMPARE(OknoAsf::naglowek(7), "Obszar wolny od ASF (biały)");
        }
    }

    void suspendedAndStatusReportsRefusedUnlessEveryStatus_data() {
        QTest::addColumn<QString>("opcja");
        QTest::newRow("suspended") << "OptZawieszone";
        QTest::newRow("status") << "OptStatus";
    }
    void suspendedAndStatusReportsRefusedUnlessEveryStatus() {
        QFETCH(QString, opcja);
        OknoAsf o;
        WpiszNaglowki("POPRZEDNI", "", "", "", "", "", "", "");
        o.wybierz(opcja);
        o.k<QComboBox>("ComboStatus")->setCurrentIndex(1);  // "status nieznany"
        o.drukuj();
        QCOMPARE(o.fx.messages.texts(), QStringList{"Wybrane zestawienie posiada wewnętrzny podział wg statusu stada!\rUstaw status "
                                                    "stada na: 'wszystkie' i wykonaj ponownie."});
        QCOMPARE(o.fx.messages.titles(), QStringList{"INFORMACJA"});
        QVERIFY(o.wydruki.isEmpty());
        QCOMPARE(OknoAsf::naglowek(1), "POPRZEDNI");
        QCOMPARE(QApplication::focusWidget(), o.k("ComboStatus"));
        QVERIFY(!o.widac("FrameCzekaj"));
    }

    void historyChecksInTheirWords_data() {
        QTest::addColumn<QString>("opcja");
        QTest::addColumn<QString>("rok");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("komunikat");
        QTest::newRow("year empty") << "OptHistoriaSiedziba" << "" << 0 << "Wybierz prawidłowy rok do którego ma sięgać historia!";
        QTest::newRow("year 20a4") << "OptHistoriaSiedziba" << "20a4" << 1
                                   << "Wybierz prawidłowy rok do którego ma sięgać historia!";
        QTest::newRow("a status") << "OptHistoriaSiedziba" << "2023" << 1
                                  << "Dla zaznaczonego zestawienia: \rPróbkobranie, Status stada, Rodzaj stada, Badania\rmuszą być "
                                     "ustawione na 'wszystkie'\rPopraw!";
        QTest::newRow("years") << "OptHistoriaSiedzibaAll" << "" << 0 << "Wybierz prawidłowy zakres lat, których ma sięgać historia!";
    }
    void historyChecksInTheirWords() {
        QFETCH(QString, opcja);
        QFETCH(QString, rok);
        QFETCH(int, status);
        QFETCH(QString, komunikat);
        OknoAsf o;
        o.wybierz(opcja);
        o.k<QComboBox>("ComboRok")->setEditText(rok);
        o.k<QComboBox>("ComboRokAllOd")->setEditText(rok);
        o.k<QComboBox>("ComboStatus")->setCurrentIndex(status);
        o.drukuj();
        QCOMPARE(o.fx.messages.texts(), QStringList{komunikat});
        QVERIFY(o.wydruki.isEmpty());
        QVERIFY(!o.widac("FrameCzekaj"));
    }

    void historyPrintsWithTheZonesLabels() {
        OknoAsf o;
        auto mar = o.asf(2024, 3);
        ZestawieniaAsf::partiaAsf(mar, 1, QDate(2024, 3, 10), ZestawieniaAsf::Strefa1);
        ZestawieniaAsf::siedzibaAsf(mar, 10, 1, "PL1");
        o.wybierz("OptHistoriaSiedziba");
        o.drukuj();
        QCOMPARE(o.wydruki.size(), 1);
        QCOMPARE(o.wydruki.first().title, "W OKRESIE OD 01.03.2024 DO 31.03.2024 ORAZ ICH HISTORIA OD ROKU 2023, POWIAT: 1401");
        QCOMPARE(o.wydruki.first().templateName, "AujHistoriaSiedziba");
        QCOMPARE(OknoAsf::naglowek(1), "HISTORIA SIEDZIB STAD ZBADANYCH W KIERUNKU ASF");
        QCOMPARE(OknoAsf::naglowek(4), "Obszar objęty ograniczeniami I (niebieski)");
        QCOMPARE(OknoAsf::naglowek(7), "Obszar wolny od ASF (biały)");
        QCOMPARE(tavrel::asf::OpcjeZestawieniaAsf().size(), 21);
    }

    // The repeated herd seats take no filter and say when there is nothing to list.
    void repeatedHerdSeatsWithoutACaptionOrData() {
        OknoAsf o;
        WpiszNaglowki("POPRZEDNI", "", "", "", "", "", "", "");
        o.wybierz("OptPowtSiedzibyStad");
        o.k<QComboBox>("ComboRodzaj")->setCurrentIndex(1);
        o.drukuj();
        QCOMPARE(o.fx.messages.texts(), QStringList{zestawienia::BrakDanych});
        QVERIFY(o.wydruki.isEmpty());
        QCOMPARE(OknoAsf::naglowek(1), "");  // the eight lines written empty
        auto mar = o.asf(2024, 3);
        for (int p = 1; p <= 2; ++p) {
            ZestawieniaAsf::partiaAsf(mar, p, QDate(2024, 3, p), ZestawieniaAsf::Strefa1);
            ZestawieniaAsf::siedzibaAsf(mar, p * 10, p, "PL1");
        }
        o.fx.messages.clear();
        o.drukuj();
        QCOMPARE(o.wydruki.size(), 1);
        QCOMPARE(o.wydruki.first().title, "RAPORT SIEDZIB STAD WYSTĘPUJĄCYCH WIELOKROTNIE \rW OKRESIE OD 01.03.2024 DO 31.03.2024");
        QCOMPARE(o.wydruki.first().templateName, "StadoWielokrotnie");
    }

    // Without the year's herd register a builder's error prints nothing, but a commune
    // report prints what was gathered: an empty report after its box.
    void aBuilderErrorPrintsNothingButACommuneReport_data() {
        QTest::addColumn<QString>("opcja");
        QTest::addColumn<int>("wydrukow");
        QTest::newRow("status") << "OptStatusDataWyniku" << 0;
        QTest::newRow("commune and locality") << "OptGminaMiejscowosc" << 1;
        QTest::newRow("commune and type") << "OptGminaRodzajStada" << 1;
    }
    void aBuilderErrorPrintsNothingButACommuneReport() {
        QFETCH(QString, opcja);
        QFETCH(int, wydrukow);
        OknoAsf o;  // no herd register for the year
        o.wybierz(opcja);
        o.drukuj();
        QCOMPARE(o.wydruki.size(), wydrukow);
        QCOMPARE(o.fx.messages.texts().size(), 1);
        QVERIFY(!o.widac("FrameCzekaj"));
        QVERIFY(o.k<QPushButton>("ComDrukuj")->isEnabled());
    }

    void countsPrintWhatTheMonthFilesHold() {
        OknoAsf o;
        auto mar = o.asf(2024, 3);
        ZestawieniaAsf::partiaAsf(mar, 1, QDate(2024, 3, 10), ZestawieniaAsf::Strefa1);
        ZestawieniaAsf::siedzibaAsf(mar, 10, 1, "PL1", {{"Ogolem", 12}});
        ZestawieniaAsf::probkaAsf(mar, 10, 1, "dodatni", "T", "ujemny", "T");
        o.drukuj();
        QCOMPARE(o.wydruki.size(), 1);
        QCOMPARE(ZestawieniaAsf::liczba("GRIloscStad", "Kl1Dod"), 1);
        QCOMPARE(ZestawieniaAsf::liczba("GRIloscStad", "Kl5Ujem"), 1);
        QCOMPARE(ZestawieniaAsf::liczba("GRIloscStad", "IloscOgolem"), 12);
    }

    void localityListRebuild() {
        OknoAsf o;
        auto mar = o.asf(2024, 3);
        ZestawieniaAsf::partiaAsf(mar, 1, QDate(2024, 3, 10), ZestawieniaAsf::Strefa1);
        ZestawieniaAsf::siedzibaAsf(mar, 10, 1, "PL1", {{"MiejscowoscPobr", "Zalesie"}});
        ZestawieniaAsf::siedzibaAsf(mar, 11, 1, "PL2", {{"MiejscowoscPobr", "Bielin"}});
        auto c = o.k<QComboBox>("ComboMiejscowosc");
        o.fx.messages.answer(msg::Answer::No);
        o.k<QPushButton>("ComUzMiejscowosc")->click();
        QCOMPARE(c->count(), 0);
        QCOMPARE(o.fx.messages.titles(), QStringList{"Wysyłanie!"});
        o.fx.messages.answer(msg::Answer::Yes);
        o.k<QPushButton>("ComUzMiejscowosc")->click();
        QCOMPARE(PozycjeListy(c), (QStringList{"wszystkie", "Bielin", "Zalesie"}));
        QCOMPARE(c->currentText(), "wszystkie");
        QVERIFY(!o.widac("FrameCzekaj"));
    }
};

TAVREL_TEST(ZestawieniaAsfOknoTest)
#include "test_zestawienia_asf_okno.moc"
