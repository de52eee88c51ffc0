/*
 * Opens the Aujeszky summaries window over test data, works its controls by object name and checks
 * what comes out: which filters show, what the lists hold, and which messages, header lines and
 * print requests an option leaves. A test builds an OknoAuj, writes month files or header lines if
 * it needs them, picks an option and calls drukuj. Print requests are kept in o.wydruki and
 * messages in o.fx.messages. The header lines and the working tables in g().BazaRobot lie outside
 * the window, so they are seeded before drukuj and read before another option runs. One test
 * leaves the window out and hands a serology option straight to the dispatcher.
 */
#include "core/robocze.h"
#include "platform/report/report.h"
#include "programmes/aujeszky/summaries/FormZestawienieAuj.h"
#include "programmes/aujeszky/summaries/zestawienia_auj.h"
#include "programmes/serology/summaries/zestawienia_ser.h"
#include "programmes/summaries/dyspozytor.h"
#include "support/testmain.h"
#include "zestawienia_auj_wspolne.h"

#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>

using namespace tavrel;
using namespace tavrel::test;
using tavrel::aujeszky::FormZestawienieAuj;

namespace {

// The Aujeszky window over the summaries' fixture, its printouts kept instead of printed.
struct OknoAuj : OknoZestawien<ZestawieniaAuj, FormZestawienieAuj> {
    // The date stands in for today: with 15.03.2024 the year lists run from 2024 downwards and
    // 2023 is the year chosen at opening.
    explicit OknoAuj(const QString& kod = "1401", const QString& data = "15.03.2024") { otworzOkno(kod, data); }
};


}  // namespace

// Qt Test runs each private slot as a test and calls it once per row of the slot with the same
// name and the suffix _data. Each call builds a fresh window, so no choice made in one row reaches
// the next.
class ZestawieniaAujOknoTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The expected flags depend on the whole sequence, not on its last option. OptZawieszone after
    // OptWiek expects false and false, but after OptIloscStad it expects true and true, so the
    // option clicked before it still decides what is shown.
    void filtersShownPerOptionSequence_data() {
        KolumnyFiltrow();
        QTest::newRow("age") << QStringList{"OptWiek"} << false << false;
        QTest::newRow("age then suspended") << QStringList{"OptWiek", "OptZawieszone"} << false << false;
        QTest::newRow("counts then suspended") << QStringList{"OptIloscStad", "OptZawieszone"} << true << true;
        QTest::newRow("counts then status per seat") << QStringList{"OptIloscStad", "OptStatusSiedziba"} << false << true;
        QTest::newRow("repeated then herds per range") << QStringList{"OptPowtSiedzibyStad", "OptLiczbaStad"} << true << true;
    }
    void filtersShownPerOptionSequence() {
        OknoAuj o;
        o.filtryWiersza();
        // These four filters are expected after every sequence above, whatever the two flags of
        // the row say.
        for (const char* n : {"ComboRodzaj", "ComboStatus", "ComboPlatne", "CheckNaUzdr"}) QVERIFY(o.widac(n));
    }

    // The year lists run from the newest year down to 2008, and the chosen year is the one before
    // the opening date's. Opened on 15.03.2024 the list holds 17 years, 2024 to 2008, with 2023
    // chosen.
    void activationPerRegion_data() {
        QTest::addColumn<QString>("kod");
        QTest::addColumn<QString>("data");
        QTest::addColumn<bool>("uzdrawiajace");
        QTest::addColumn<int>("statusow");
        QTest::addColumn<QString>("rok");
        QTest::addColumn<QStringList>("lata");
        QTest::newRow("1401") << "1401" << "15.03.2024" << false << 12 << "2023"
                              << QStringList{"2024", "2023", "2022", "2021", "2020", "2019", "2018", "2017", "2016", "2015",
                                             "2014", "2013", "2012", "2011", "2010", "2009", "2008"};
        // On 02.01.2008 the list holds 2008 alone while the box shows 2007, so the current text
        // need not be an entry of the list.
        QTest::newRow("3001") << "3001" << "02.01.2008" << true << 12 << "2007" << QStringList{"2008"};
        // District 1204 has one status more than the other two rows, 13 instead of 12.
        QTest::newRow("1204") << "1204" << "02.01.2009" << false << 13 << "2008" << QStringList{"2009", "2008"};
    }
    void activationPerRegion() {
        QFETCH(QString, kod);
        QFETCH(QString, data);
        QFETCH(bool, uzdrawiajace);
        QFETCH(int, statusow);
        QFETCH(QString, rok);
        QFETCH(QStringList, lata);
        OknoAuj o(kod, data);
        o.miesciSie();
        QCOMPARE(o.widac("OptBadU1"), uzdrawiajace);
        QCOMPARE(o.widac("OptBadU2"), uzdrawiajace);
        QCOMPARE(o.k<QComboBox>("ComboStatus")->count(), statusow);
        // Index 12 is the thirteenth entry, which exists only where the row expects 13 statuses,
        // hence the condition.
        if (statusow == 13) QCOMPARE(o.k<QComboBox>("ComboStatus")->itemText(12), "stado zakażone - szczepione");
        QCOMPARE(o.k<QComboBox>("ComboRok")->currentText(), rok);
        QCOMPARE(PozycjeListy(o.k<QComboBox>("ComboRok")), lata);
        QCOMPARE(PozycjeListy(o.k<QComboBox>("ComboRokAllOd")), lata);
        // The upper end of the year range starts at the newest year of the list, unlike ComboRok,
        // which starts one year back.
        QCOMPARE(o.k<QComboBox>("ComboRokAllDo")->currentText(), lata.first());
        QCOMPARE(o.k<QLabel>("LabIDPIW")->text(), kod);
        QCOMPARE(o.k<QComboBox>("ComboGatunek")->currentText(), "Świnie");
        // The list of monitoring numbers follows the round: hidden at opening, shown with its 11
        // entries while OptBadM is chosen, and hidden again once another round is picked.
        QVERIFY(!o.widac("ComboBadanieNrX"));
        o.wybierz("OptBadM");
        QVERIFY(o.widac("ComboBadanieNrX"));
        QCOMPARE(PozycjeListy(o.k<QComboBox>("ComboBadanieNrX")).size(), 11);
        o.wybierz("OptBad2");
        QVERIFY(!o.widac("ComboBadanieNrX"));
        // reopening keeps the round and the herd number but resets the herd filters
        o.otworzPonownie();
        QVERIFY(o.k<QRadioButton>("OptBad2")->isChecked());
    }

    // The first pair of dates is in reverse order, 10.03 before 09.03.2024. The second is in order
    // but crosses the turn of the year, from 15.12.2023 to 10.01.2024.
    void periodChecksInTheirWords_data() {
        OkresyOdmowione("10.03.2024", "09.03.2024", "15.12.2023", "10.01.2024");
    }
    void periodChecksInTheirWords() {
        QFETCH(QString, od);
        // The name ends in an underscore because do is a C++ keyword. QFETCH looks the column up
        // by the variable's name, so the column has to be called do_ as well.
        QFETCH(QString, do_);
        QFETCH(QString, komunikat);
        OknoAuj o;
        o.okresOdmowiony(od, do_, komunikat);
    }

    void printRequestTitlesHeadersAndTemplates_data() {
        KolumnyWydrukow();
        // Filter words in the order the title lists them, with %1 for the district code. The
        // apostrophe in O'Hara would end an SQL text literal early if the locality were put into a
        // condition unescaped.
        const QString filtry = ", POWIAT: %1, PRÓBKOBRANIE PIERWSZE, GATUNEK: Świnie, MIEJSCOWOŚĆ: O'Hara, "
                               "NR SIEDZIBY STADA: PL1, RODZAJ STADA: o pełnym cyklu produkcji, STATUS STADA: status "
                               "nieznany, BADANIA: niepłatne, BADANIE NA UZDROWIENIU";
        QTest::newRow("counts") << "1401" << "OptIloscStad" << "AujIloscStad"
                                << "CHOROBA AUJESZKYEGO - RAPORT ILOŚCI OGÓŁEM\rOKRES OD 01.03.2024 DO 31.03.2024" + filtry.arg("1401")
                                << QStringList{"POPRZEDNI", ""};
        // District 3001 gets a template of its own, while the title differs only in the code.
        QTest::newRow("counts 30") << "3001" << "OptIloscStad" << "AujIloscStadU1U2"
                                   << "CHOROBA AUJESZKYEGO - RAPORT ILOŚCI OGÓŁEM\rOKRES OD 01.03.2024 DO 31.03.2024" + filtry.arg("3001")
                                   << QStringList{"POPRZEDNI", ""};
        QTest::newRow("age") << "1401" << "OptWiek" << "GrIloscWiek"
                             << "W OKRESIE OD  01.03.2024  DO  31.03.2024, POWIAT: 1401, PRÓBKOBRANIE PIERWSZE, RODZAJ "
                                "STADA: o pełnym cyklu produkcji, STATUS STADA: status nieznany, BADANIA: niepłatne, "
                                "BADANIE NA UZDROWIENIU"
                             << QStringList{"AUJESZKY - ILOŚĆ POBRANYCH PRÓBEK W PODZIALE NA GRUPY WIEKOWE", ""};
    }
    void printRequestTitlesHeadersAndTemplates() {
        QFETCH(QString, kod);
        QFETCH(QString, opcja);
        QFETCH(QString, szablon);
        QFETCH(QString, tytul);
        QFETCH(QStringList, naglowki);
        OknoAuj o(kod);
        WpiszNaglowki("POPRZEDNI", "", "", "", "", "", "", "");
        // The byte array from toLatin1 lives until the end of this statement, long enough for the
        // call. Keeping the pointer in a variable of its own would leave it dangling.
        o.wybierz(opcja.toLatin1().constData());
        o.wybierz("OptBad1");
        o.filtryTytulu();
        // Entry 1 is the status that the expected titles word as "status nieznany".
        o.k<QComboBox>("ComboStatus")->setCurrentIndex(1);
        o.drukuj();
        o.wydrukowano(szablon, tytul, naglowki);
    }

    // Every option over an empty year: its title, header lines, template, no-data stop and
    // the template rendering from what the option left.
    void everyOptionsTitleHeadersAndTemplate_data() {
        KolumnyWydrukow();  // header lines 1 to 3
        QTest::addColumn<QStringList>("komunikaty");
        const QString okres = "W OKRESIE OD  01.03.2024  DO  31.03.2024, POWIAT: %1";
        const QString brak = zestawienia::BrakDanych;
        // Header lines as seeded before printing. A row expecting these says the option wrote no
        // header, which differs from a row expecting three empty lines.
        const QStringList stare{"POPRZEDNI", "", ""};
        // Lines not given become null strings, which QCOMPARE treats as equal to empty ones.
        const auto n = [](const QString& a, const QString& b = {}, const QString& c = {}) { return QStringList{a, b, c}; };
        QTest::newRow("age") << "1401" << "OptWiek" << "GrIloscWiek" << okres.arg("1401")
                             << n("AUJESZKY - ILOŚĆ POBRANYCH PRÓBEK W PODZIALE NA GRUPY WIEKOWE") << QStringList{};
        // An empty template means that no print request is expected. The headers stay as seeded
        // here, so the stop comes without any header being written.
        QTest::newRow("detail") << "1401" << "OptSzczegolDodWat" << "" << "" << stare << QStringList{brak};
        QTest::newRow("sex") << "1401" << "OptPlec" << "AujIloscPlec" << okres.arg("1401") + ", GATUNEK: Świnie"
                             << n("AUJESZKY - ILOŚĆ ZBADANYCH SZTUK W PODZIALE NA PŁEĆ") << QStringList{};
        // This option also stops for want of data, but its headers are already written by then.
        QTest::newRow("missing") << "1401" << "OptWynikBrak" << "" << ""
                                 << n("RAPORT BRAKUJĄCYCH WYNIKÓW W KIERUNKU AUJESZKY", "Próbkobranie") << QStringList{brak};
        QTest::newRow("status") << "1401" << "OptStatus" << "AujIloscStatus" << okres.arg("1401") + ", GATUNEK: Świnie"
                                << n("AUJESZKY - ILOŚĆ STAD/ZWIERZĄT WG STATUSU STADA", "", "Status stada") << QStringList{};
        // The stop comes after the three lines were emptied, so the seeded word is gone although
        // nothing prints.
        QTest::newRow("repeated") << "1401" << "OptPowtSiedzibyStad" << "" << "" << n("", "", "") << QStringList{brak};
        QTest::newRow("status per seat") << "1401" << "OptStatusSiedziba" << "AujStatusSiedziba" << okres.arg("1401")
                                         << n("RAPORT ILOŚCIOWY WG STATUSU") << QStringList{};
        QTest::newRow("history") << "1401" << "OptHistoriaSiedziba" << "" << "" << stare << QStringList{brak};
        QTest::newRow("population") << "1401" << "OptPopulacja" << "AujIloscPopulacja"
                                    << "AUJESZKY - POPULACJA W STADACH\r" + okres.arg("1401") + ", GATUNEK: Świnie" << stare
                                    << QStringList{};
        QTest::newRow("history all") << "1401" << "OptHistoriaSiedzibaAll" << "" << "" << stare << QStringList{brak};
        // Shares its template with the sex report. The two are told apart by the header lines,
        // where the third is "Suppress" here and empty there.
        QTest::newRow("population by class") << "1401" << "OptPopulacjaPlec" << "AujIloscPlec" << okres.arg("1401") + ", GATUNEK: Świnie"
                                             << n("AUJESZKY - POPULACJA W STADACH W PODZIALE NA PŁEĆ", "", "Suppress") << QStringList{};
        // The message is compared by its title, because the box is not titled INFORMACJA. The
        // third header line names the level of grouping: Powiat for 1401, Miejscowość for 1204 in
        // the next row.
        QTest::newRow("result date") << "1401" << "OptStatusDataWyniku" << "" << ""
                                     << n("STATUS STADA - DATA WYNIKU", "", "Powiat") << QStringList{"Powiadom programistę!"};
        QTest::newRow("result date 1204") << "1204" << "OptStatusDataWyniku" << "" << ""
                                          << n("STATUS STADA - DATA WYNIKU", "", "Miejscowość") << QStringList{"Powiadom programistę!"};
        QTest::newRow("suspended") << "1401" << "OptZawieszone" << "AujIloscStatus" << okres.arg("1401") + ", GATUNEK: Świnie"
                                   << n("AUJESZKY - ILOŚĆ STAD ZAWIESZONYCH", "", "Powód zawieszenia stada") << QStringList{};
        QTest::newRow("herd type") << "1401" << "OptPopulacjaPTZ" << "AujIloscPopulacjaPTZ"
                                   << "AUJESZKY - POPULACJA W STADACH\r" + okres.arg("1401") + ", GATUNEK: Świnie" << stare
                                   << QStringList{};
        // the commune reports print what was gathered: here nothing
        QTest::newRow("commune locality") << "1401" << "OptGminaMiejscowosc" << "AujGminaMiejscowosc" << okres.arg("1401") + ", GATUNEK: Świnie"
                                          << n("RAPORT ILOŚCI CHA - PODZIAŁ NA GMINĘ / MIEJSCOWOŚĆ") << QStringList{""};
        QTest::newRow("commune type") << "1401" << "OptGminaRodzajStada" << "AujGminaRodzajStada" << okres.arg("1401") + ", GATUNEK: Świnie"
                                      << n("RAPORT ILOŚCI CHA - PODZIAŁ NA GMINĘ / RODZAJ STADA") << QStringList{""};
        QTest::newRow("herds per range") << "1401" << "OptLiczbaStad" << "AujLiczbaStad" << okres.arg("1401") + ", GATUNEK: Świnie"
                                         << stare << QStringList{};
        QTest::newRow("history 30") << "3001" << "OptHistoriaSiedziba" << "" << "" << stare << QStringList{brak};
    }
    void everyOptionsTitleHeadersAndTemplate() {
        QFETCH(QString, kod);
        QFETCH(QString, opcja);
        QFETCH(QString, szablon);
        QFETCH(QString, tytul);
        QFETCH(QStringList, naglowki);
        QFETCH(QStringList, komunikaty);
        OknoAuj o(kod);
        WpiszNaglowki("POPRZEDNI", "", "", "", "", "", "", "");
        o.wybierz(opcja.toLatin1().constData());
        o.drukuj();
        // an information box by its text, another by its title (no herd register of the year:
        // the reports needing one say so and print nothing, the commune reports an empty one)
        QStringList pokazane;
        for (const auto& e : o.fx.messages.entries) pokazane << (e.title() == "INFORMACJA" ? e.text() : e.title());
        QCOMPARE(pokazane, komunikaty);
        // Header lines are numbered from 1, the expected list from 0.
        for (int i = 0; i < 3; ++i) QCOMPARE(OknoAuj::naglowek(i + 1), naglowki[i]);
        QCOMPARE(o.wydruki.size(), szablon.isEmpty() ? 0 : 1);
        // The waiting frame must be gone after a refusal as well as after a print, so this is
        // checked before the early return.
        QVERIFY(!o.widac("FrameCzekaj"));
        if (szablon.isEmpty()) return;
        QCOMPARE(o.wydruki.first().templateName, szablon);
        QCOMPARE(o.wydruki.first().title, tytul);
        // Rendering reads the working tables as this option left them, so it has to follow drukuj
        // with no other option in between. One page is expected even without data rows.
        const auto druk = report::Reports(g().KatalogRaporty).render(o.wydruki.first(), g().BazaRobot);
        QVERIFY(druk->pageCount() >= 1);
    }

    // The first two rows fail on the year itself. The third has a valid year, 2020, but a round
    // other than all, and so gets the message about the filters. The last puts its bad year into
    // the lower end of the range.
    void historyChecksInTheirWords_data() {
        QTest::addColumn<QString>("opcja");
        QTest::addColumn<QString>("rok");
        QTest::addColumn<QString>("runda");
        QTest::addColumn<QString>("komunikat");
        const QString filtry = "Dla zaznaczonego zestawienia: \rPróbkobranie, Status stada, Rodzaj stada, Badania\rmuszą być "
                               "ustawione na 'wszystkie'\rPopraw!";
        QTest::newRow("two digits") << "OptHistoriaSiedziba" << "07" << "OptBadAll" << "Wybierz prawidłowy rok do którego ma sięgać historia!";
        QTest::newRow("word") << "OptHistoriaSiedziba" << "rok" << "OptBadAll" << "Wybierz prawidłowy rok do którego ma sięgać historia!";
        QTest::newRow("round") << "OptHistoriaSiedziba" << "2020" << "OptBad1" << filtry;
        QTest::newRow("years") << "OptHistoriaSiedzibaAll" << "20x0" << "OptBadAll"
                               << "Wybierz prawidłowy zakres lat, których ma sięgać historia!";
    }
    void historyChecksInTheirWords() {
        QFETCH(QString, opcja);
        QFETCH(QString, rok);
        QFETCH(QString, runda);
        QFETCH(QString, komunikat);
        OknoAuj o;
        o.auj(2024, 3);
        // Leaves exactly one known row in SerWynik. The count of 1 at the end then proves that the
        // refusal came before the builder cleared its table.
        CzyscTabele(g().BazaRobot, "SerWynik", false);
        g().BazaRobot.insert("SerWynik", {{"Partia", 1}});  // nothing is emptied by a refusal
        o.wybierz(opcja.toLatin1().constData());
        o.wybierz(runda.toLatin1().constData());
        // The text is typed rather than picked, since values such as 07 or 20x0 are not in the
        // list. Which box is read depends on the option: one year, or the start of a range.
        o.k<QComboBox>(opcja == "OptHistoriaSiedziba" ? "ComboRok" : "ComboRokAllOd")->setEditText(rok);
        o.drukuj();
        QCOMPARE(o.fx.messages.texts(), QStringList{komunikat});
        QVERIFY(o.wydruki.isEmpty());
        QCOMPARE(ZestawieniaAuj::ile("SerWynik"), 1);
    }

    void collectivePrintsAPlaceholderAndTheRoundCaptions() {
        OknoAuj o;
        o.wybierz("OptBad2");
        o.wybierz("OptZbiorczy");
        // Choosing the collective report moves the round from OptBad2 back to all, because the
        // report shows the rounds side by side.
        QVERIFY(o.k<QRadioButton>("OptBadAll")->isChecked());
        o.drukuj();
        QCOMPARE(o.wydruki.size(), 1);
        QCOMPARE(o.wydruki.first().templateName, "AujZbiorczy");
        // No month file was written, yet the report prints: a single row with "-" as the district
        // keeps the table from being empty.
        QCOMPARE(ZestawieniaAuj::kolumna("IloscStadZwBadan", "PIW"), QStringList{"-"});
        QCOMPARE(OknoAuj::naglowek(1), "RAPORT ZBIORCZY WYKONANIA BADAŃ KONTROLNYCH W KIERUNKU AUJESZKY");
        QCOMPARE(OknoAuj::naglowek(4), "BADANIE PIERWSZE");
        QCOMPARE(OknoAuj::naglowek(7), "MONITORING");
        const auto druk = report::Reports(g().KatalogRaporty).render(o.wydruki.first(), g().BazaRobot);
        QVERIFY(druk->pageCount() >= 1);
    }

    void aBuilderErrorPrintsNothing() {
        OknoAuj o;
        auto mar = o.auj(2024, 3);
        ZestawieniaAuj::partiaAuj(mar, 1, QDate(2024, 3, 10), "1");
        ZestawieniaAuj::siedzibaAuj(mar, 10, 1, "PL1");
        ZestawieniaAuj::probkaAuj(mar, 10, 1, "ujemny");
        // Only the February file loses the column, so the month files no longer agree in
        // structure. The March rows written above are complete, and still no part of the report
        // may be printed.
        o.auj(2024, 2).dropColumn("PARTIA", "Platne");
        o.k<QComboBox>("ComboPlatne")->setCurrentIndex(1);
        for (const char* opcja : {"OptIloscStad", "OptZbiorczy", "OptWiek"}) {
            // Without this the list would also hold the message of the previous option, and the
            // comparison with a single text would fail from the second pass on.
            o.fx.messages.clear();
            o.wybierz(opcja);
            o.drukuj();
            QCOMPARE(o.fx.messages.texts(), QStringList{zestawienia::RoznaStruktura});
            QVERIFY(o.wydruki.isEmpty());
            QVERIFY(!o.widac("FrameCzekaj"));
        }
    }

    void aSerologyBuilderErrorPrintsNothingEither() {
        Okna s;
        s.ser(2024, 3);
        const zestawienia::Opcja* o = zestawienia::Znajdz(serologia::OpcjeZestawieniaSer(), "OptSzczegolDodWat");
        // Znajdz hands back a pointer, which is checked here before it is dereferenced below.
        QVERIFY(o);
        auto z = s.zadanie(QDate(2024, 3, 1), QDate(2024, 3, 31));
        z.kodBadania = "EBB";
        z.kolumnaWyniku = "brak";  // a result column the month file lacks
        const auto w = zestawienia::Wykonaj(*o, z);
        QVERIFY(!w.raport);
        // The refusal carries its reason, so a failed build can be told from a period that merely
        // has no data.
        QVERIFY(w.odmowa == zestawienia::PowodOdmowy::Budowa);
        QCOMPARE(s.fx.messages.titles(), QStringList{"Powiadom programistę!"});
    }

    void localityListRebuild() {
        OknoAuj o;
        auto mar = o.auj(2024, 3);
        ZestawieniaAuj::partiaAuj(mar, 1, QDate(2024, 3, 10), "1");
        ZestawieniaAuj::siedzibaAuj(mar, 10, 1, "PL1", {{"MiejscowoscPobr", "Zalesie"}});
        ZestawieniaAuj::siedzibaAuj(mar, 11, 1, "PL2", {{"MiejscowoscPobr", "Bielin"}});
        auto c = o.k<QComboBox>("ComboMiejscowosc");
        // The answer has to be set before the click, because the question is asked while the click
        // is being handled. After No the list stays as it was, empty.
        o.fx.messages.answer(msg::Answer::No);
        o.k<QPushButton>("ComUzMiejscowosc")->click();
        QCOMPARE(c->count(), 0);
        QCOMPARE(o.fx.messages.titles(), QStringList{"Wysyłanie!"});
        o.fx.messages.answer(msg::Answer::Yes);
        o.k<QPushButton>("ComUzMiejscowosc")->click();
        // Two localities and the entry for all make three. On failure the text shows the messages
        // and the rebuilt table, which tells an error in the build from a list that was not
        // refilled.
        QVERIFY2(c->count() == 3, qPrintable(o.fx.messages.texts().join("|") + ZestawieniaAuj::kolumna("MiejscowoscPIW", "PIW").join(",")));
        // The localities were written as Zalesie, then Bielin, and come out in alphabetical order
        // after the entry for all.
        QCOMPARE(PozycjeListy(c), (QStringList{"wszystkie", "Bielin", "Zalesie"}));
        QCOMPARE(c->currentText(), "wszystkie");
    }
};

// The include below brings in the meta-object code of the test class. It is needed because a class
// with Q_OBJECT is declared in this source file rather than in a header.
TAVREL_TEST(ZestawieniaAujOknoTest)
#include "test_zestawienia_auj_okno.moc"
