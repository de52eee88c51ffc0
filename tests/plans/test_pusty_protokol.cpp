/*
 * Covers the blank sampling protocol, from reading the number of rows to the finished page.
 * Pressing ComDrukuj fills work tables in BazaRobot and passes a report to the output set with
 * UstawWyjscieWydrukow, which here collects reports in a list instead of printing them. The window
 * test is one continuous scenario: later steps rely on the choices and tables left by earlier
 * ones, so the order of its blocks matters.
 */
#include "support/strona.h"
#include "dictionaries/dict_fixture.h"
#include "plan_wspolne.h"
#include "plans/FormPustyProtokol.h"
#include "core/wydruk.h"
#include "support/testmain.h"

#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QPainter>
#include <QRadioButton>
#include <QTest>
#include <QCheckBox>

using namespace tavrel;
using namespace tavrel::plany;

class PustyProtokolTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void rowCounts_data() {
        QTest::addColumn<QString>("tekst");
        // An empty text means the count is accepted; otherwise it is the exact refusal the clerk
        // sees, and the count is expected to be 0.
        QTest::addColumn<QString>("odmowa");
        QTest::addColumn<int>("wiersze");
        QTest::newRow("13") << "13" << "" << 13;
        QTest::newRow("empty") << "" << "Wpisz liczbę drukowanych wierszy!" << 0;
        QTest::newRow("letters") << "1a" << "Nieprawidłowa liczba ilości drukowanych wierszy. Popraw!" << 0;
        // The decimal comma is accepted, and 2.5 goes to the even neighbour 2, where rounding
        // halves up would give 3.
        QTest::newRow("half to even") << "2,5" << "" << 2;
        QTest::newRow("blanks") << " 7 " << "" << 7;
        // The value does not fit a 32-bit int, whose largest value is 2147483647. It gets the same
        // refusal as letters instead of wrapping round.
        QTest::newRow("too large") << "99999999999" << "Nieprawidłowa liczba ilości drukowanych wierszy. Popraw!" << 0;
        QTest::newRow("negative") << "-3" << "" << -3;
    }
    void rowCounts() {
        QFETCH(QString, tekst);
        QFETCH(QString, odmowa);
        QFETCH(int, wiersze);
        const LiczbaWierszy l = SprawdzLiczbeWierszy(tekst);
        QCOMPARE(l.odmowa.value_or(QString()), odmowa);
        QCOMPARE(l.wiersze, wiersze);
    }

    void windowPrintsTheChosenDirection() {
        test::Plan p;
        // The doctors go in before the window is created and in reverse alphabetical order, so
        // finding Adamski first shows that the list is sorted.
        g().BazaStale.insert("Lekarz", {{"Nazwisko", "Zięba"}, {"Imie", "Ewa"}});
        g().BazaStale.insert("Lekarz", {{"Nazwisko", "Adamski"}, {"Imie", "Jan"}});
        QList<report::Report> raporty;
        // The handler holds a reference to the local list, so it has to be removed before this
        // function returns.
        UstawWyjscieWydrukow([&](const report::Report& r) { raporty << r; });
        FormPustyProtokol okno;
        auto* lekarz = test::kontrolka<QComboBox>(&okno, "ComboLekarz");
        // Two doctors and a leading blank entry make three.
        QCOMPARE(lekarz->count(), 3);
        QCOMPARE(lekarz->itemText(0), QStringLiteral(" "));
        QCOMPARE(lekarz->itemText(1), QStringLiteral("Adamski Jan"));
        QVERIFY(test::kontrolka<QRadioButton>(&okno, "OptBadEBB")->isChecked());
        // The window is never shown, so isVisible would be false for every control; isHidden tells
        // whether this one was hidden on purpose.
        QVERIFY(test::kontrolka(&okno, "ComboBadanieNr")->isHidden());
        QCOMPARE(test::kontrolka<QLineEdit>(&okno, "TextIlw")->text(), QStringLiteral("13"));

        test::klik(&okno, "ComDrukuj");
        QCOMPARE(raporty.size(), 1);
        QCOMPARE(raporty[0].templateName, QStringLiteral("ProtokolEbbKodKr"));
        QCOMPARE(raporty[0].title, QStringLiteral("PROTOKÓŁ POBRANIA PRÓB W KIERUNKU ENZOOTYCZNEJ BIAŁACZKI BYDŁA"));
        // The thirteen rows come from the default in TextIlw, which the test has not touched yet.
        QCOMPARE(g().BazaRobot.scalar("SELECT COUNT(*) FROM EBB").toInt(), 13);
        QCOMPARE(g().BazaRobot.scalar("SELECT CzyLP FROM Partia").toString(), QStringLiteral("N"));
        QCOMPARE(g().BazaRobot.scalar("SELECT Left2PIW FROM Partia").toString(), QStringLiteral("14"));

        test::kontrolka<QRadioButton>(&okno, "OptBadAuj")->setChecked(true);
        QVERIFY(!test::kontrolka(&okno, "ComboBadanieNr")->isHidden());
        // The number typed here should appear both in brackets at the end of the title and in the
        // BadanieNr column of Partia.
        test::kontrolka<QComboBox>(&okno, "ComboBadanieNr")->setEditText("2");
        test::kontrolka<QCheckBox>(&okno, "CheckDrLP")->setChecked(true);
        test::wpisz(&okno, "TextIlw", "4");
        test::klik(&okno, "ComDrukuj");
        QCOMPARE(raporty.size(), 2);
        QCOMPARE(raporty[1].templateName, QStringLiteral("ProtokolAuj"));
        QCOMPARE(raporty[1].title, QStringLiteral("PROTOKÓŁ POBRANIA PRÓB DO BADAŃ W KIERUNKU CHOROBY AUJESZKYEGO (2)"));
        QCOMPARE(g().BazaRobot.scalar("SELECT COUNT(*) FROM Badanie").toInt(), 4);
        QCOMPARE(g().BazaRobot.scalar("SELECT BadanieNr FROM Partia").toString(), QStringLiteral("2"));
        // Ticking CheckDrLP leaves CzyLP empty, while the unticked box gave "N" in the first
        // printout.
        QCOMPARE(g().BazaRobot.scalar("SELECT CzyLP FROM Partia").toString(), QString());

        // The blank Aujeszky protocol prints from its template (a picture of its page for the
        // documentation when TAVREL_DOCS names a folder).
        g().KatalogRaporty = tavrel::test::RaportyZrodla();
        const QString pdf = p.fx.local("C:\\Tavrel\\protokol_aujeszky.pdf");
        // Rendering reads the work tables again, so it has to happen while they still hold the
        // second printout's four rows.
        report::Reports(g().KatalogRaporty).toPdf(raporty[1], g().BazaRobot, pdf);
        QVERIFY(QFileInfo(pdf).size() > 1000);
        const auto wydruk = report::Reports(g().KatalogRaporty).render(raporty[1], g().BazaRobot);
        QCOMPARE(wydruk->pageCount(), 1);
        QVERIFY(wydruk->pagesText().first().contains("CHOROBY AUJESZKYEGO (2)"));
        if (const QString docs = qEnvironmentVariable("TAVREL_DOCS"); !docs.isEmpty()) {
            QFile::copy(pdf, docs + "/protokol_aujeszky.pdf");
            test::ObrazStrony(*wydruk).save(docs + "/protokol_aujeszky.png");
        }

        test::wpisz(&okno, "TextIlw", "");
        // Clearing first means the lists below hold only what this click produced.
        p.komunikaty().clear();
        test::klik(&okno, "ComDrukuj");
        QCOMPARE(p.komunikaty().texts(), QStringList{"Wpisz liczbę drukowanych wierszy!"});
        QCOMPARE(p.komunikaty().titles(), QStringList{"OSTRZEŻENIE"});
        // Still two reports: a refused count stops before anything reaches the output.
        QCOMPARE(raporty.size(), 2);
        UstawWyjscieWydrukow({});
    }
};

TAVREL_TEST(PustyProtokolTest)
#include "test_pusty_protokol.moc"
