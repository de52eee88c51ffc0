/*
 * Drives the plan windows through their real buttons to prove that a click reaches the right
 * operation. A fixture opens the district window on one species, collects the printed reports in a
 * list instead of sending them out, and keeps the messages for checking. The tests then click, and
 * look at the visible frames, the messages, the reports and the databases. Rows have to be added
 * before the window is opened on their species.
 */
#include "support/strona.h"
#include "core/wydruk.h"
#include "dictionaries/dict_fixture.h"
#include "plan_wspolne.h"
#include "plans/FormPlanLekarz.h"
#include "plans/FormPlanPIW.h"
#include "support/testmain.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QCheckBox>

using namespace tavrel;
using namespace tavrel::plany;
using msg::Answer;
using test::klik;
using test::kontrolka;

namespace {

// The plan window opened on a district's plan, with the printouts caught.
struct OknoPlanuPIW {
    // Must outlive the window, which is why the destructor deletes w by hand while this member
    // still exists.
    test::Plan p;
    FormPlanPIW* w = nullptr;
    QList<report::Report> wydruki;
    OknoPlanuPIW() {
        // The callback captures this, so it has to be withdrawn in the destructor before the list
        // it fills is gone.
        UstawWyjscieWydrukow([this](const report::Report& r) { wydruki << r; });
    }
    ~OknoPlanuPIW() {
        UstawWyjscieWydrukow({});
        delete w;
    }
    // Creates the window on the first call, after the test has added its rows, and then picks the
    // species as a user would. Startup messages are cleared at the end so that tests see only
    // those they cause.
    void otworz(const QString& gatunek = QStringLiteral("Bydło")) {
        if (!w) w = new FormPlanPIW;
        w->przygotujOtwarcie(true);
        w->show();
        QCoreApplication::processEvents();
        auto* c = kontrolka<QComboBox>(w, "ComboStado");
        c->setCurrentIndex(c->findText(gatunek));
        // setCurrentIndex does not emit activated, which Qt keeps for a user's choice, so the
        // signal is sent by hand.
        Q_EMIT c->activated(c->currentIndex());
        p.komunikaty().clear();
    }
    // isVisible is true only when the parents are shown as well, so this works only after otworz.
    bool widoczna(const char* n) const { return kontrolka(w, n)->isVisible(); }
};

}  // namespace

class WykonaniePodlaczenieTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void executionFrameButtonsRunTheirOperations() {
        OknoPlanuPIW o;
        // There is a BTV date but no laboratory file to support it, so a recalculation that really
        // ran must empty it.
        o.p.dodaj("BYDLO", "111111111-001", "Nowak", "Wola", {{"DataZbadaniaBTV", QDate(2024, 1, 1)}});
        o.otworz();
        klik(o.w, "ComWykonanie");
        QVERIFY(o.widoczna("FrameWykonanie"));
        QVERIFY(!kontrolka(o.w, "ComDodaj")->isEnabled());
        // The answer is queued before the click because the question is asked while the click is
        // being handled.
        o.p.komunikaty().answer(Answer::Yes);
        // the recalculation is in reach only where its frame is shown; run it by its button
        kontrolka<QPushButton>(o.w, "ComPrzeliczTermin")->click();
        QCOMPARE(o.p.komunikaty().titles(), QStringList{"PYTANIE"});
        QVERIFY(!o.widoczna("FrameWykonanie"));
        QVERIFY(kontrolka(o.w, "ComDodaj")->isEnabled());
        QVERIFY(o.p.stado.scalar("SELECT DataZbadaniaBTV FROM BYDLO").isNull());
        // "&Aktualizacja" for cattle asks its question; No changes nothing
        o.p.komunikaty().clear();
        klik(o.w, "ComAutoAktulaizuj");
        QCOMPARE(o.p.komunikaty().titles(), QStringList{"PYTANIE"});
    }

    void printPanelButtonsPrintAndTheBlankProtocol() {
        OknoPlanuPIW o;
        // The name has 36 characters on purpose; the protocol keeps the first 30, checked below in
        // PartiaG.
        o.p.dodaj("SWINIE", "222222222-001", "Kowalski Długie Nazwisko Właściciela", "Lipno",
                  {{"IMIELUBNAZWASKROCONA", "Jan"}, {"ULICA", "Polna"}, {"LICZBA", 40}});
        o.otworz("Świnie");
        klik(o.w, "ComDrukuj");
        QVERIFY(o.widoczna("FrameSpr"));
        klik(o.w, "ComDrZbiorczy");
        QCOMPARE(o.wydruki.size(), 1);
        QCOMPARE(o.wydruki[0].title, "PLAN BADAŃ (Świnie) - PODZIAŁ NA MIEJSCOWOŚCI");
        QVERIFY(!o.widoczna("FrameSpr"));
        // the blank protocol: its frame, the checks of the line count, the print
        klik(o.w, "ComDrukuj");
        klik(o.w, "ComDrProtokol");
        QVERIFY(o.widoczna("FrameProtokol"));
        QCOMPARE(kontrolka<QLineEdit>(o.w, "TextIlw")->text(), "10");
        // Another print button is refused while the protocol frame is open, and the message says
        // how to leave it.
        klik(o.w, "ComDrSzczegol");
        QCOMPARE(o.p.komunikaty().texts().last(), "Jesteś w trakcie tworzenia pustego protokołu ChA!\nKliknij OK lub Anuluj");
        // Text that is not a number keeps the frame open, so the user can correct it.
        kontrolka<QLineEdit>(o.w, "TextIlw")->setText("x");
        klik(o.w, "ComOk");
        QCOMPARE(o.p.komunikaty().texts().last(), "Nieprawidłowa liczba ilości drukowanych wierszy. Popraw!");
        QVERIFY(o.widoczna("FrameProtokol"));
        // A decimal comma is accepted, and 2,5 gives two blank lines, counted below in Badanie.
        kontrolka<QLineEdit>(o.w, "TextIlw")->setText("2,5");
        kontrolka<QCheckBox>(o.w, "CheckDrStado")->setChecked(true);
        auto* nr = kontrolka<QComboBox>(o.w, "ComboBadanieNr");
        nr->setCurrentText("M");
        klik(o.w, "ComOk");
        QVERIFY(!o.widoczna("FrameProtokol"));
        QVERIFY(!o.widoczna("FrameSpr"));
        QCOMPARE(o.wydruki.last().title, "PROTOKÓŁ POBRANIA PRÓB DO BADAŃ W KIERUNKU CHOROBY AUJESZKYEGO (M)");
        QCOMPARE(g().BazaRobot.scalar("SELECT count(*) FROM Badanie").toInt(), 2);
        QCOMPARE(g().BazaRobot.scalar("SELECT WLASCICIEL FROM PartiaG").toString(), "Kowalski Długie Nazwisko Właśc");
        QCOMPARE(g().BazaRobot.scalar("SELECT WgAgencji FROM PartiaG").toString(),
                 "Stan pogłowia w stadzie ogółem wg agencji: 40");
        // the page kept with the documentation
        const QString pdf = qEnvironmentVariable("TAVREL_PDF_DIR", o.p.fx.program()) + "/pusty_protokol_auj.pdf";
        // The report is rendered with the working database, so this has to come while the rows of
        // the last print are still there.
        report::Reports(tavrel::test::RaportyZrodla()).toPdf(o.wydruki.last(), g().BazaRobot, pdf);
    }

    void assignmentOpensTheVetWindowOnThePlanShown() {
        OknoPlanuPIW o;
        o.p.dodaj("OWCE", "333333333-001", "Nowak", "Wola");
        o.otworz("Owce");
        FormPlanLekarz* lekarz = nullptr;
        // Queued before the click, because the timer has to fire while klik is still running.
        // Hiding the window lets the click return; the pointer stays null if no events were
        // handled during it.
        QTimer::singleShot(0, [&] {
            lekarz = o.w->findChild<FormPlanLekarz*>();
            if (lekarz) lekarz->hide();
        });
        klik(o.w, "ComPlanLekarz");
        QVERIFY(lekarz);
        // The hidden window still exists as a child of the plan window, so its contents can be
        // read here.
        QCOMPARE(kontrolka<QLabel>(lekarz, "LabelStado")->text(), "Rodzaj stada: Owce");
        QCOMPARE(lekarz->stadaAll().ile(), 1);
        QVERIFY(kontrolka<QCheckBox>(lekarz, "CheckBadBr")->isEnabled());
    }
};

TAVREL_TEST(WykonaniePodlaczenieTest)
#include "test_wykonanie_podlaczenie.moc"
