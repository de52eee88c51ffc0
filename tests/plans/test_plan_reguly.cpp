/*
 * Checks the plan rules that can be tried by plain calls, with no database or window opened here:
 * which table a caller code picks, how titles and paths are put together, which grid columns show,
 * how import headings map to plan columns and how typed numbers are read. Qt Test pairs a slot
 * with its "_data" twin and runs the slot once for each row, so a new case is normally one more
 * row. An expected value of "" or -1 means the rule gives no answer. The slots share no state and
 * can run in any order.
 */
#include "plans/import_planu.h"
#include "plans/kolumny_planu.h"
#include "plans/plan.h"
#include "platform/liczby.h"
#include "support/testmain.h"

#include <QTest>

using namespace tavrel;
using namespace tavrel::plany;

class PlanRegulyTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void callerCodesChooseThePlan_data() {
        QTest::addColumn<QString>("kod");
        QTest::addColumn<QString>("grupa");  // "", "bydlo", "swinie", "monitoring"
        for (const char* k : {"Gr", "Ser", "BTV", "BTVRachunek", "AIV"}) QTest::newRow(k) << k << "bydlo";
        for (const char* k : {"Auj", "AujRachunek", "Szczep", "CSF", "ASF", "ASF14Perlustracja", "ASF14Wywoz", "ASF14",
                              "AsfRachunek"})
            QTest::newRow(k) << k << "swinie";
        // A trailing M can change more than the flag: AIV belongs to cattle, while AIVM is
        // monitoring and is expected on the pig table.
        for (const char* k : {"AujM", "ASF14PerlustracjaM", "ASF14WywozM", "Asf14M", "AIVM"})
            QTest::newRow(k) << k << "monitoring";
        // Matching is by exact case, so "ser" is refused although "Ser" is known. WscRachunek
        // picks no plan here, yet WpiszWybor does fill a window for it. The blank code gets the
        // row name "empty" so that a failure can be traced to it.
        for (const char* k : {"", "WscRachunek", "ser", "AUJM", "Asf14m"}) QTest::newRow(*k ? k : "empty") << k << "";
    }
    void callerCodesChooseThePlan() {
        QFETCH(QString, kod);
        QFETCH(QString, grupa);
        const auto u = UstawienieWywolania(kod);
        QCOMPARE(u.has_value(), !grupa.isEmpty());
        // The line above has already matched an absent result with an empty group; returning here
        // keeps the checks below from reading an empty optional.
        if (!u) return;
        QCOMPARE(u->monitoring, grupa == "monitoring");
        // Pigs and monitoring share table and species, so only the flag tells the two groups
        // apart.
        QCOMPARE(u->tabela, grupa == "bydlo" ? QStringLiteral("BYDLO") : QStringLiteral("SWINIE"));
        QCOMPARE(u->gatunek, grupa == "bydlo" ? QStringLiteral("Bydło") : QStringLiteral("Świnie"));
    }

    void titlesFilesAndSpecies() {
        QCOMPARE(TytulPlanu(false, "1401", 2024), QStringLiteral("SIEDZIBY STAD (PIW 1401) - PODZIAŁ NA ROK 2024"));
        QCOMPARE(TytulPlanu(true, "1401", 2024), QStringLiteral("SIEDZIBY STAD (PIW 1401) - MONITORING ChA 2024"));
        QCOMPARE(PlikPlanu(false, "1401", 2024), QStringLiteral("R:\\Dane\\2024\\Stado1401PIW2024.mdb"));
        // The year stands both in the folder and in the file name. Monitoring adds an M after
        // "Stado", which keeps the two plans of one year in separate files.
        QCOMPARE(PlikPlanu(true, "1401", 2024), QStringLiteral("R:\\Dane\\2024\\StadoM1401PIW2024.mdb"));
        QStringList nazwy;
        for (const Gatunek& g : Gatunki()) nazwy << g.nazwa + "=" + g.tabela;
        QCOMPARE(nazwy, QStringList({"Bydło=BYDLO", "Kozy=KOZY", "Owce=OWCE", "Świnie=SWINIE"}));
        // An unknown species gives an empty table name, so a caller can test for it before
        // building SQL.
        QCOMPARE(TabelaGatunku("Konie"), QString());
    }

    void columnRules_data() {
        QTest::addColumn<QString>("pole");
        QTest::addColumn<QString>("tabela");
        QTest::addColumn<QString>("kod");
        // There are three states: 1 is shown, 0 is hidden, and -1 is an empty optional, meaning
        // the rule leaves the column as it was.
        QTest::addColumn<int>("widoczna");  // -1 untouched
        QTest::newRow("age pigs") << "WIEK_12_24M" << "SWINIE" << "1401" << 0;
        QTest::newRow("age sheep") << "WIEK_12_24M" << "OWCE" << "0201" << 1;
        QTest::newRow("EBB flag pigs") << "BadajEBB" << "SWINIE" << "1401" << 0;
        QTest::newRow("Q flag cattle") << "BadajQ" << "BYDLO" << "1401" << 1;
        QTest::newRow("IBR untouched") << "BadajIBRIPV" << "SWINIE" << "1401" << -1;
        QTest::newRow("Auj flag cattle") << "BadajAuj" << "BYDLO" << "1401" << 0;
        QTest::newRow("CSF flag pigs") << "BadajCSF" << "SWINIE" << "3001" << 1;
        // The "done" columns depend on the code as well as the species: EBB for cattle shows for
        // 1401 but not for 3001, and Auj for pigs shows for 1401 but not for 0201.
        QTest::newRow("done EBB 14 cattle") << "DataZbadaniaEBB" << "BYDLO" << "1401" << 1;
        QTest::newRow("done EBB 30 cattle") << "DataZbadaniaEBB" << "BYDLO" << "3001" << 0;
        QTest::newRow("done EBB 14 pigs") << "DataZbadaniaEBB" << "SWINIE" << "1401" << 0;
        QTest::newRow("done Auj 14 pigs") << "DataZbadaniaAuj" << "SWINIE" << "1401" << 1;
        QTest::newRow("done Auj 02 pigs") << "DataZbadaniaAuj" << "SWINIE" << "0201" << 0;
        QTest::newRow("done IBR untouched") << "DataZbadaniaIBRIPV" << "BYDLO" << "0201" << -1;
        QTest::newRow("young Auj goats") << "MlodeAuj" << "KOZY" << "1401" << 0;
        QTest::newRow("young Br goats") << "MlodeBr" << "KOZY" << "1401" << 1;
        QTest::newRow("remarks untouched") << "Uwagi" << "SWINIE" << "1401" << -1;
    }
    void columnRules() {
        QFETCH(QString, pole);
        QFETCH(QString, tabela);
        QFETCH(QString, kod);
        QFETCH(int, widoczna);
        const auto w = KolumnaWidoczna(pole, tabela, kod);
        QCOMPARE(w.has_value(), widoczna >= 0);
        if (w) QCOMPARE(int(*w), widoczna);
    }

    void gridListsEveryColumnOnce() {
        QStringList pola;
        for (const KolumnaSiatki& k : KolumnySiatki()) pola << k.pole;
        QCOMPARE(pola.size(), 48);
        // removeDuplicates returns how many entries it dropped, so 0 proves that the field names
        // are unique. It changes the list, hence the size check before it.
        QCOMPARE(pola.removeDuplicates(), 0);
        QCOMPARE(KolumnySiatki().at(28).naglowek, QStringLiteral("TERMIN BADANIA"));
    }

    void headerNames_data() {
        QTest::addColumn<QString>("nazwa");
        QTest::addColumn<bool>("xls");
        QTest::addColumn<QString>("kolumna");
        QTest::newRow("count alias") << "ILOSC_OWIEC" << false << "LICZBA";
        QTest::newRow("status") << "STATUS" << false << "STATUS_EPIZOOTYCZNY";
        QTest::newRow("age cattle name") << "BYDLO_POW_24M" << false << "WIEK_POW_24M";
        QTest::newRow("monitoring number") << "NRBADANIAM" << false << "BadanieNrX";
        // The spelling with a blank counts only for sheets: the same heading gives no column with
        // xls false and NR_STADA with xls true.
        QTest::newRow("sheet spelling in text") << "NR STADA" << false << "";
        QTest::newRow("sheet spelling") << "NR STADA" << true << "NR_STADA";
        QTest::newRow("polish first name") << "IMIĘ" << true << "IMIELUBNAZWASKROCONA";
        QTest::newRow("empty herd only in sheets") << "PUSTE" << false << "";
        QTest::newRow("remarks in sheets") << "UWAGI" << true << "Uwagi";
        QTest::newRow("unknown") << "RASA" << true << "";
    }
    void headerNames() {
        QFETCH(QString, nazwa);
        QFETCH(bool, xls);
        QFETCH(QString, kolumna);
        const int k = KolumnaNaglowka(nazwa, xls);
        // A negative index means an unknown heading and must not reach at(), which needs a valid
        // position.
        QCOMPARE(k >= 0 ? KolumnyPlanu().at(k).kolumna : QString(), kolumna);
    }

    void speciesOfTheHeader() {
        QCOMPARE(GatunekNaglowka("NR_STADA;LICZBA_SWIN;", "BYDLO"), QStringLiteral("SWINIE"));
        // With both sheep and goat counts in the header, sheep win.
        QCOMPARE(GatunekNaglowka("NR_STADA;LICZBA_OWIEC;LICZBA_KOZ;", "BYDLO"), QStringLiteral("OWCE"));
        // The second argument is the fallback table. The lower-case heading is not recognised, so
        // KOZY comes back although the text speaks of pigs.
        QCOMPARE(GatunekNaglowka("nr_stada;liczba_swin;", "KOZY"), QStringLiteral("KOZY"));
    }

    // A plan file's number: a sign, the decimal comma or point, an exponent.
    void numbers() {
        const auto liczba = [](const char* t) { return LiczbaWpisana(QString::fromLatin1(t), Gramatyka::ZWykladnikiemIKropka); };
        QCOMPARE(liczba(" 12 "), std::optional<double>(12));
        QCOMPARE(liczba("2,5"), std::optional<double>(2.5));
        QCOMPARE(liczba("2.5"), std::optional<double>(2.5));
        QCOMPARE(liczba("-3"), std::optional<double>(-3));
        QCOMPARE(liczba("1.5e3"), std::optional<double>(1500));
        QVERIFY(!liczba(""));
        QVERIFY(!liczba("12a"));
        QVERIFY(!liczba("inf"));
        // Either separator is accepted alone, but a text holding both is refused rather than cut
        // at the second one.
        QVERIFY(!liczba("1,5.3"));
    }
};

TAVREL_TEST(PlanRegulyTest)
#include "test_plan_reguly.moc"
