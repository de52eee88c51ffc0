// The regional rules of the district code: the office's town, the blank protocol and the
// herd-status field in voivodeship "30", the plan-preparation items by user kind, and the
// monthly tuberculosis reminder; all programme entries stay offered in every district.
#include "mainwindow/profil.h"
#include "support/testmain.h"
#include "test_amain_pomoc.h"

#include <QComboBox>
#include <QRadioButton>

using namespace tavrel;

namespace {

// The text has to equal the shown message character for character, line break included, because
// przypomnienia() counts equal strings.
const QString Przypomnienie = QStringLiteral(
    "Przypomnienie o wysłaniu do DAD danych dotyczących\nbadań gruźlicy wykonanych w poprzednim miesiącu!");

// The main window with the user kind chosen in the institution window, and a stand-in for
// the serology batch window's herd-status field.
struct Okno {
    // Members are destroyed in reverse order, so partia and the main window go before the
    // installation in p that they were built on.
    test::Przebieg p;
    std::unique_ptr<aMain> w;
    QWidget partia;
    // The dictionary row goes in before any code is set. The expected label "  PIW Warszawa" takes
    // its town from Miasto; NAZWA holds the different form "PIW w Warszawie".
    Okno(bool piw) {
        test::Instalacja(p.fx, {});
        test::PoZalogowaniu();
        p.stale().insert("PIW", {{"IDPIW", "1412"}, {"NAZWA", "PIW w Warszawie"}, {"Miasto", "Warszawa"}});
        w = std::make_unique<aMain>();
        // The kind is ticked here, before a test calls UstawKodPowiatu, so that the change of code
        // already works with it.
        FormUzytkownik::instancja()->findChild<QRadioButton*>(piw ? "OptionUzytkPIW" : "OptionUzytkLek")->setChecked(true);
        // Both controls are children of partia, which deletes them, and are found by object name.
        auto* status = new QComboBox(&partia);
        status->setObjectName("ComboStatus");
        auto* etykieta = new QLabel(&partia);
        etykieta->setObjectName("LabStatus");
        glowne::UstawOkno("FormPartia", [](const glowne::UstawieniaOkna&) {}, [this] { return &partia; });
    }
    // An action's visibility is its own flag, so it can be read although these tests do not show
    // the main window.
    bool widoczna(const char* pozycja) const { return w->findChild<QAction*>(pozycja)->isVisible(); }
    // partia is not shown, so isVisible() would be false whatever the rules did. isHidden() tells
    // only whether the field itself was hidden; a child of an unshown parent starts out not
    // hidden, so false here means that a rule hid it.
    bool status() const { return !partia.findChild<QWidget*>("ComboStatus")->isHidden(); }
    QString nazwa() const { return test::Etykieta(*w, "LabelAktywPiwNazwa"); }
    // A running total since the Okno was made, which is why later checks in one test expect 2 and
    // then 3.
    int przypomnienia() const { return p.fx.messages.texts().count(Przypomnienie); }
};

}  // namespace

class ProfilRegionalnyTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Only the first two digits separate the districts here. In these rows "plany" equals "piw",
    // "pusty" needs 30, the reminder needs both 14 and PIW, and the office name needs 14 with
    // either kind: "1412" with a vet gives the name but no reminder.
    void rules_data() {
        QTest::addColumn<QString>("kod");
        QTest::addColumn<bool>("piw");
        QTest::addColumn<bool>("plany");
        QTest::addColumn<bool>("pusty");
        QTest::addColumn<bool>("przypomnienie");
        QTest::addColumn<bool>("nazwa");
        QTest::newRow("no code, PIW") << "" << true << true << false << false << false;
        QTest::newRow("no code, vet") << "" << false << false << false << false << false;
        QTest::newRow("14, PIW") << "1412" << true << true << false << true << true;
        QTest::newRow("14, vet") << "1412" << false << false << false << false << true;
        QTest::newRow("30") << "3005" << true << true << true << false << false;
        QTest::newRow("02") << "0201" << true << true << false << false << false;
        QTest::newRow("16") << "1601" << false << false << false << false << false;
        QTest::newRow("24") << "2401" << true << true << false << false << false;
        QTest::newRow("28") << "2801" << true << true << false << false << false;
    }
    void rules() {
        QFETCH(QString, kod);
        QFETCH(bool, piw);
        // The rules are computed from the code and the kind alone, so this part needs neither a
        // window nor a database.
        const glowne::Profil p = glowne::ProfilRegionalny(kod, piw);
        QTEST(p.planyPrzygotowania, "plany");
        QTEST(p.pustyProtokol, "pusty");
        QTEST(p.przypomnienieGr, "przypomnienie");
        QTEST(p.nazwaUrzedu, "nazwa");
    }

    // The same rows drive both tests, so a rule changed in the table is checked in the function
    // and in the window.
    void appliedByTheMainWindow_data() { rules_data(); }
    void appliedByTheMainWindow() {
        QFETCH(QString, kod);
        QFETCH(bool, piw);
        QFETCH(bool, plany);
        QFETCH(bool, pusty);
        QFETCH(bool, przypomnienie);
        QFETCH(bool, nazwa);
        Okno o(piw);
        o.w->UstawKodPowiatu("9999");  // any other code first, so the change runs
        o.w->UstawKodPowiatu(kod);
        QCOMPARE(o.widoczna("menPrzygPlanMonChA"), plany);
        QCOMPARE(o.widoczna("menPrzygPlanChA"), plany);
        QCOMPARE(o.widoczna("menPustyProtokol"), pusty);
        // The herd-status field has no column of its own, as it is expected to follow the blank
        // protocol.
        QCOMPARE(o.status(), pusty);
        QCOMPARE(o.przypomnienia(), przypomnienie ? 1 : 0);
        QCOMPARE(o.nazwa(), nazwa ? QStringLiteral("  PIW Warszawa") : QString());
        // every programme entry is offered whatever the code
        for (const char* b : {"Command1", "ComGruzlica", "ComAuj", "ComBTV", "ComWlosien", "ComSzczep", "ComCSF",
                              "ComWscieklizna", "ComASF", "ComAIV"})
            QVERIFY2(!o.w->findChild<QPushButton*>(b)->isHidden(), b);
        for (const char* m : {"Men2Red", "men2Gruzlica", "men2Auj", "menBTV", "menWlosien", "menCSF", "menWscieklizna",
                              "menSVD", "menFMD", "menPlanBadan", "menPlanBadanMonCha"})
            QVERIFY2(o.widoczna(m), m);
    }

    // One window goes through 30, 14, 30 and 14, so each change must also undo what the previous
    // district switched on.
    void switchingBetweenDistricts() {
        Okno o(true);
        o.w->UstawKodPowiatu("3005");
        QVERIFY(o.widoczna("menPustyProtokol"));
        QVERIFY(o.status());
        o.w->UstawKodPowiatu("1412");
        QVERIFY(!o.widoczna("menPustyProtokol"));
        QVERIFY(!o.status());
        QCOMPARE(o.nazwa(), QStringLiteral("  PIW Warszawa"));
        o.w->UstawKodPowiatu("3005");
        QVERIFY(o.widoczna("menPustyProtokol"));
        QCOMPARE(o.nazwa(), QString());
        // a district of voivodeship "14" the dictionary lacks: no town
        o.w->UstawKodPowiatu("1499");
        // "1499" still falls under the office-name rule; the label is empty because no town is
        // found, and no bare "  PIW " is left.
        QCOMPARE(o.nazwa(), QString());
    }

    void reminderOncePerMonth() {
        Okno o(true);
        // Reads the row anew at each call, so every comparison sees what the latest reminder
        // stored.
        const auto param1 = [&] {
            return g().BazaStale.scalar("SELECT PARAM1 FROM PARAMETRY WHERE KLUCZ = 'SendInfoGr'").toString();
        };
        // no row: shown, and the row made with today's date
        o.w->UstawKodPowiatu("1412");
        QCOMPARE(o.przypomnienia(), 1);
        QCOMPARE(param1(), QDate::currentDate().toString("dd.MM.yyyy"));
        // the same month again (another start, another district and back): nothing
        o.w->UstawKodPowiatu("1434");
        QCOMPARE(o.przypomnienia(), 1);
        // December, then January of the next year, then February
        g().BazaStale.exec("UPDATE PARAMETRY SET PARAM1 = '15.12.2023' WHERE KLUCZ = 'SendInfoGr'");
        // Passing the date directly puts "today" under the test's control. From 15.12.2023 to
        // 10.01.2024 the month number falls from 12 to 1, so the year has to count as well.
        glowne::PrzypomnienieGr(QDate(2024, 1, 10));
        QCOMPARE(o.przypomnienia(), 2);
        QCOMPARE(param1(), QStringLiteral("10.01.2024"));
        glowne::PrzypomnienieGr(QDate(2024, 1, 31));
        QCOMPARE(o.przypomnienia(), 2);
        // One day after 31.01 the reminder is due again: the calendar month decides, not the
        // number of days passed.
        glowne::PrzypomnienieGr(QDate(2024, 2, 1));
        QCOMPARE(o.przypomnienia(), 3);
    }

    void reminderRowThatIsNoDate_data() {
        QTest::addColumn<QString>("param1");
        QTest::newRow("empty") << "";
        QTest::newRow("text") << "wczoraj";
        // This value is a valid date, but later than both the fixed date below and the current
        // one; it must not make the reminder due.
        QTest::newRow("later month") << "01.03.2099";
    }
    void reminderRowThatIsNoDate() {
        QFETCH(QString, param1);
        // The decision is checked alone with a fixed date first, then through the window with the
        // real one.
        QVERIFY(!glowne::PrzypomnienieNalezne(param1, QDate(2024, 1, 10)));
        Okno o(true);
        // The row must be there before the code is set, since setting "1412" for a PIW runs the
        // reminder.
        o.p.stale().insert("PARAMETRY", {{"KLUCZ", "SendInfoGr"}, {"PARAM1", param1}});
        o.w->UstawKodPowiatu("1412");
        QCOMPARE(o.przypomnienia(), 0);
        // An existing row that gives no reminder keeps its content, unlike a missing row, which is
        // created with today's date.
        QCOMPARE(g().BazaStale.scalar("SELECT PARAM1 FROM PARAMETRY WHERE KLUCZ = 'SendInfoGr'").toString(), param1);
    }

    void aBrokenDictionaryDoesNotStopTheRules() {
        Okno o(true);
        // The tables are dropped only after the window is built, so the failures fall within the
        // change of code: the town lookup needs PIW and the reminder needs PARAMETRY, one message
        // each.
        g().BazaStale.dropTable("PIW");
        g().BazaStale.dropTable("PARAMETRY");
        o.w->UstawKodPowiatu("1412");
        // both failures reported; the items still follow the rules
        QCOMPARE(o.p.fx.messages.entries.size(), 2);
        QVERIFY(o.widoczna("menPrzygPlanChA"));
        QVERIFY(!o.widoczna("menPustyProtokol"));
        QCOMPARE(o.nazwa(), QString());
    }
};
TAVREL_TEST(ProfilRegionalnyTest)

#include "test_amain_profil.moc"
