/*
 * Drives the bluetongue summaries window through its named controls and checks what the user would
 * see: control states, visible filters, messages and print titles. Each test builds its own
 * OknoBTV, so window state and captured printouts never pass from one test to the next. Tests that
 * need data write it into a month database first, then set filters and press print or rebuild.
 * Expected results are read back from the kept printouts, the message texts and the filled result
 * table.
 */
#include "core/robocze.h"
#include "platform/report/report.h"
#include "programmes/bluetongue/summaries/FormZestawienieBTV.h"
#include "programmes/bluetongue/summaries/zestawienia_btv.h"
#include "programmes/summaries/dyspozytor.h"
#include "support/testmain.h"
#include "zestawienia_btv_wspolne.h"

#include <QComboBox>
#include <QRadioButton>

using namespace tavrel;
using namespace tavrel::test;
using bluetongue::FormZestawienieBTV;

namespace {

// The bluetongue window over the summaries' fixture, its printouts kept instead of printed.
struct OknoBTV : OknoZestawien<ZestawieniaBTV, FormZestawienieBTV> {
    // The defaults matter to the print tests: 15.03.2024 opens the window on the whole month,
    // which is why titles read 01.03.2024 to 31.03.2024, and 1401 becomes their POWIAT.
    explicit OknoBTV(const QString& kod = "1401", const QString& data = "15.03.2024") { otworzOkno(kod, data); }
};


}  // namespace

// Qt Test runs a slot ending in _data first and then calls its namesake once per row.
class ZestawieniaBTVOknoTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void creationAndActivation() {
        OknoBTV o;
        o.miesciSie();
        QCOMPARE(PozycjeListy(o.k<QComboBox>("ComboGatunek")), (QStringList{"wszystkie", "Bydło", "Kozy", "Owce"}));
        QCOMPARE(o.k<QComboBox>("ComboGatunek")->currentText(), "wszystkie");
        QCOMPARE(o.k<QComboBox>("ComboMiejscowosc")->currentText(), "wszystkie");
        // The text "wszystkie" stands in the edit field while the list itself is empty;
        // localityListRebuild covers filling it.
        QCOMPARE(o.k<QComboBox>("ComboMiejscowosc")->count(), 0);
        QVERIFY(!o.k<QComboBox>("ComboPIW")->isEnabled());
        QCOMPARE(o.k<QComboBox>("ComboPIW")->currentText(), "Ciechanów");
        QCOMPARE(o.k<QLabel>("LabIDPIW")->text(), "1401");
        QVERIFY(o.k<QRadioButton>("OptBadAll")->isChecked());
        QVERIFY(o.k<QRadioButton>("OptPozaPlanemAll")->isChecked());
        // No monitoring, herd type, status or paid filter.
        for (const char* n : {"OptBadM", "ComboRodzaj", "ComboStatus", "ComboPlatne", "CheckNaUzdr"})
            QVERIFY(!o.w->findChild<QWidget*>(n));
        // A second opening resets the plan but keeps the round and the herd number.
        o.wybierz("OptBad2");
        o.wybierz("OptPozaPlanemNie");
        o.k<QLineEdit>("TextNrGospod")->setText("PL5");
        o.w->hide();
        o.otworz();
        QVERIFY(o.k<QRadioButton>("OptBad2")->isChecked());
        QVERIFY(o.k<QRadioButton>("OptPozaPlanemAll")->isChecked());
        QCOMPARE(o.k<QLineEdit>("TextNrGospod")->text(), "PL5");
        // An activation without the flag (a return from the picker) sets nothing up.
        o.wybierz("OptPozaPlanemTak");
        // Sent straight to the window, so the check doesn't depend on a desktop granting focus.
        // Had the opening setup run again, the plan choice would be back at OptPozaPlanemAll.
        QEvent aktywacja(QEvent::WindowActivate);
        QApplication::sendEvent(o.w.get(), &aktywacja);
        QVERIFY(o.k<QRadioButton>("OptPozaPlanemTak")->isChecked());
    }

    void filtersShownPerOptionSequence_data() {
        KolumnyFiltrow();
        QTest::newRow("age") << QStringList{"OptWiek"} << false << false;
        QTest::newRow("age then foreign") << QStringList{"OptWiek", "OptSztukiZagraniczne"} << false << false;
        // Ends on the same option as the row above but expects other flags: the visible filters
        // depend on the path of clicks, not just on the last one.
        QTest::newRow("counts then foreign") << QStringList{"OptIloscStad", "OptSztukiZagraniczne"} << true << true;
        QTest::newRow("counts then history") << QStringList{"OptIloscStad", "OptHistoriaSiedziba"} << false << true;
        QTest::newRow("repeated then population") << QStringList{"OptPowtSiedzibyStad", "OptPopulacja"} << true << true;
    }
    void filtersShownPerOptionSequence() {
        OknoBTV o;
        o.filtryWiersza();
        // The round and plan frames stay visible in every row, so they are checked here and not in
        // the table.
        QVERIFY(o.widac("FrameProbkobranie"));
        QVERIFY(o.widac("FramePlan"));
    }

    void collectiveResetsTheRound() {
        OknoBTV o;
        o.wybierz("OptBad3");
        o.wybierz("OptZbiorczy");
        QVERIFY(o.k<QRadioButton>("OptBadAll")->isChecked());
    }

    void periodChecksInTheirWords_data() {
        OkresyOdmowione("10.03.2024", "09.03.2024", "31.12.2023", "05.01.2024");
    }
    void periodChecksInTheirWords() {
        QFETCH(QString, od);
        // QFETCH looks the column up by variable name, and "do" is a C++ keyword, hence the
        // underscore.
        QFETCH(QString, do_);
        QFETCH(QString, komunikat);
        OknoBTV o;
        o.okresOdmowiony(od, do_, komunikat);
    }

    // The window's filters reach the title: shown ones only, in their order.
    void printTitlesFromTheFilters() {
        OknoBTV o;
        auto mar = o.btv(2024, 3);
        ZestawieniaBTV::partiaBTV(mar, 1, QDate(2024, 3, 10), "1");
        // The apostrophe would end a quoted SQL literal, so this name must survive both the
        // filtering and the title.
        ZestawieniaBTV::siedziba(mar, 10, 1, "PL1", {{"MiejscowoscPobr", "Stara'Wieś"}});
        ZestawieniaBTV::probkaBTV(mar, 10, 1, "ujemny", {{"Gatunek", "Owce"}});
        o.wybierz("OptBad1");
        o.wybierz("OptPozaPlanemTak");
        // Padded with spaces, the word still means no species filter: the Owce sample is counted
        // and the title names no species.
        o.k<QComboBox>("ComboGatunek")->setEditText(" wszystkie ");
        o.k<QComboBox>("ComboMiejscowosc")->setEditText("Stara'Wieś");
        o.drukuj();
        QCOMPARE(o.wydruki.size(), 1);
        QCOMPARE(o.wydruki[0].title, "BTV - RAPORT ILOŚCI OGÓŁEM\rOKRES OD 01.03.2024 DO 31.03.2024, POWIAT: 1401, BADANIE "
                                     "PIERWSZE, MIEJSCOWOŚĆ: Stara'Wieś, SZTUKI ZGODNE Z PLANEM");
        QCOMPARE(ZestawieniaBTV::liczba("GRIloscStad", "IloscZwierzat"), 1);
        // Hidden filters add nothing; the repeated herd seats carry no filter words.
        o.k<QLineEdit>("TextNrGospod")->setText("PL9");
        // The locality and herd number keep their values but vanish from the title with this
        // option, while round and plan remain.
        o.wybierz("OptWiek");
        o.drukuj();
        QCOMPARE(o.wydruki.last().title, "W OKRESIE OD  01.03.2024  DO  31.03.2024, POWIAT: 1401, BADANIE PIERWSZE, SZTUKI ZGODNE Z PLANEM");
        o.wybierz("OptPowtSiedzibyStad");
        o.drukuj();
        QCOMPARE(o.wydruki.size(), 2);  // nothing repeated: the no-data stop
        QCOMPARE(o.fx.messages.texts().last(), "Brak danych spełniających ustawione kryteria!");
    }

    void localityListRebuild() {
        OknoBTV o;
        auto mar = o.btv(2024, 3);
        ZestawieniaBTV::partiaBTV(mar, 1, QDate(2024, 3, 10), "1");
        // Zalesie goes in before Bielin, so the expected list shows sorting and not insertion
        // order.
        ZestawieniaBTV::siedziba(mar, 10, 1, "PL1", {{"MiejscowoscPobr", "Zalesie"}});
        ZestawieniaBTV::siedziba(mar, 11, 1, "PL2", {{"MiejscowoscPobr", "Bielin"}});
        auto c = o.k<QComboBox>("ComboMiejscowosc");
        // The answer is queued before the click because the rebuild asks first; No must leave the
        // list empty.
        o.fx.messages.answer(msg::Answer::No);
        o.k<QPushButton>("ComUzMiejscowosc")->click();
        QCOMPARE(c->count(), 0);
        o.fx.messages.answer(msg::Answer::Yes);
        o.k<QPushButton>("ComUzMiejscowosc")->click();
        QCOMPARE(PozycjeListy(c), (QStringList{"wszystkie", "Bielin", "Zalesie"}));
        QCOMPARE(c->currentText(), "wszystkie");
    }
};

TAVREL_TEST(ZestawieniaBTVOknoTest)
#include "test_zestawienia_btv_okno.moc"
