// The rabies printouts through the window: the print choice (refused for a batch without
// samples), the sampling protocol's work rows (one batch row with the working date and the
// office's form and town, its samples with the age class under WiekWSC), the office without
// its form, the count by species and age over the whole year, and both templates rendered to
// PDF.
#include "core/globals.h"
#include "db/tabele_robocze.h"
#include "platform/report/report.h"
#include "programmes/common/zrodlo_danych.h"
#include "programmes/rabies/protokol_wsc.h"
#include "programmes/common/okna_zewnetrzne.h"
#include "support/na_ekranie.h"
#include "support/strona.h"
#include "support/podglad_wydruku.h"
#include "support/testmain.h"
#include "test_wsc_wspolne.h"

#include <QFile>
#include <QTest>

using namespace tavrel;
using namespace tavrel::test;

namespace {

// Batch 12 with three samples, batch 3 with three; the office of district 1401.
struct WydrukWsc {
    WydrukWsc() {
        const sql::Database& b = g().BazaProgramu;
        Wsc::partia(b, 3);
        Wsc::partia(b, 12);
        Wsc::probka(b, 12, 2, {{"Wiek", "poniżej 1 roku"}, {"Plec", "samica"}});
        Wsc::probka(b, 12, 1, {{"Wiek", QVariant(QMetaType(QMetaType::QString))}});
        Wsc::probka(b, 12, 3, {{"Uwagi", "ucho"}});
        for (int nr : {1, 2, 3}) Wsc::probka(b, 3, nr);
        Wsc::probka(b, 3, 4, {{"Gatunek", "Jenot"}});
        g().BazaStale.addColumn(QStringLiteral("PIW"), {QStringLiteral("W"), sql::Typ::Text, 50, true});
        g().BazaStale.insert(QStringLiteral("PIW"), {{"IDPIW", "1401"}, {"NAZWA", "PIW Zgierz"}, {"Miasto", "Zgierz"},
                                                     {"W", "Zgierzu"}});
        db::UtworzTabeleRobocze(g().BazaRobot);
        g().BazaRobot.insert(QStringLiteral("Badanie"), {{"Partia", 99}, {"NrProbki", 99}});
        g().BazaRobot.insert(QStringLiteral("ZbadanoWiek"), {{"Gatunek", "stary"}});
        wspolne::UstawWyjscieRaportow([this](const report::Report& r) { uruchomione << r; });
    }
    ~WydrukWsc() { wspolne::UstawWyjscieRaportow({}); }
    void pdf(const report::Report& r, const QString& plik, const QString& oczekiwany) {
        const report::Reports szablony(tavrel::test::RaportyZrodla());
        const QString sciezka = qEnvironmentVariable("TAVREL_PDF_DIR", s.fx.program()) + u'/' + plik + QStringLiteral(".pdf");
        szablony.toPdf(r, g().BazaRobot, sciezka);
        QFile f(sciezka);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QVERIFY(f.read(4).startsWith("%PDF"));
        const auto wydruk = szablony.render(r, g().BazaRobot);
        QVERIFY(wydruk->pagesText().join(u'\n').contains(oczekiwany));
        if (const QString docs = qEnvironmentVariable("TAVREL_DOCS"); !docs.isEmpty() && plik == "ProtokolWscieklizna")
            test::ObrazStrony(*wydruk).save(docs + "/protokol_wscieklizna.png");
    }
    Wsc s;
    QList<report::Report> uruchomione;
};

}  // namespace

class WscWydrukiTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void theProtocolFillsTheWorkTablesAndRendersToPdf() {
        WydrukWsc w;
        w.s.otworz();
        w.s.klik("ComDrukuj");
        QVERIFY(w.s.c<QWidget>("FrameWynik")->isVisible());
        QVERIFY(w.s.c<QPushButton>("ComDrukuj")->isEnabled());
        QVERIFY(!w.s.c<QPushButton>("ComZamk")->isEnabled());
        QVERIFY(w.s.l("LabData")->isEnabled());
        w.s.klik("ComProtokol");
        QVERIFY(w.s.c<QWidget>("FrameWynik")->isHidden());
        QVERIFY(w.s.c<QPushButton>("ComZamk")->isEnabled());
        QVERIFY(w.s.fx.messages.entries.isEmpty());
        // opened beside the print button, it leaves the lists' scroll bars and every control free
        const QStringList zakryte = WyborWydrukuZakrywa(w.s.okno);
        QVERIFY2(zakryte.isEmpty(), qPrintable(zakryte.join('\n')));
        QCOMPARE(w.uruchomione.size(), 1);
        const report::Report& r = w.uruchomione[0];
        QCOMPARE(r.title, QStringLiteral("PROTOKÓŁ POBRANIA PRÓBEK"));
        QCOMPARE(r.templateName, QStringLiteral("ProtokolWscieklizna"));
        QCOMPARE(r.params, QVariantList{12});
        const sql::Database& robot = g().BazaRobot;
        QCOMPARE(Wsc::ile(robot, "Partia"), 1);
        const auto p = robot.first(QStringLiteral("SELECT * FROM Partia"));
        QCOMPARE(p->value("Partia").toInt(), 12);
        QCOMPARE(p->value("DataPobr").toDate(), MarzecWsc);
        QCOMPARE(p->text("PIW"), QStringLiteral("Zgierzu"));
        QCOMPARE(p->text("PIWmiasto"), QStringLiteral("Zgierz"));
        QCOMPARE(p->text("MysliwyNazwisko"), QStringLiteral("Kowalski Piotr"));
        QCOMPARE(p->value("DataOdstrz").toDate(), QDate(2024, 3, 10));
        QStringList nry, wiek;
        for (const sql::Row& b : robot.select(QStringLiteral("SELECT * FROM Badanie ORDER BY ") + robot.id())) {
            nry << b.text("NrProbki");
            wiek << b.text("WiekWSC");
            QVERIFY(b.value("Wiek").isNull());
        }
        QCOMPARE(nry, (QStringList{"2", "1", "3"}));
        QCOMPARE(wiek, (QStringList{"poniżej 1 roku", "", "powyżej 3 lat"}));
        w.pdf(r, QStringLiteral("ProtokolWscieklizna"), QStringLiteral("Kowalski Piotr"));
        // every print of the choice made into the preview by the keys: the choice closed after it
        const QStringList wady = WadyDrukowZWyboru(w.s.okno);
        QVERIFY2(wady.isEmpty(), qPrintable(wady.join(u'\n')));
    }

    // An office without its "w:" form: the notice, a single space, the protocol still printed;
    // a district the dictionary lacks: an empty town as well.
    void anOfficeWithoutItsFormStillPrints() {
        WydrukWsc w;
        g().BazaStale.exec(QStringLiteral("UPDATE PIW SET W = NULL"));
        w.s.otworz();
        w.s.klik("ComDrukuj");
        w.s.klik("ComProtokol");
        QCOMPARE(w.s.fx.messages.texts(), QStringList{"Uzupełnij: Definicje -> PIW -> Powiatowy Lekarz Weterynarii w:"});
        QCOMPARE(w.s.fx.messages.titles(), QStringList{"INFORMACJA"});
        QCOMPARE(w.uruchomione.size(), 1);
        QCOMPARE(g().BazaRobot.scalar(QStringLiteral("SELECT PIW FROM Partia")).toString(), QStringLiteral(" "));
        g().BazaProgramu.exec(QStringLiteral("UPDATE Partia SET POWIAT = '9999'"));
        w.s.klik("ComDrukuj");
        w.s.klik("ComProtokol");
        QCOMPARE(g().BazaRobot.scalar(QStringLiteral("SELECT PIWmiasto FROM Partia")).toString(), QString());
        QCOMPARE(w.uruchomione.size(), 2);
    }

    void theCountBySpeciesAndAgeCoversTheYear() {
        WydrukWsc w;
        w.s.otworz();
        w.s.klik("ComDrukuj");
        w.s.klik("ComDrIloscWiek");
        QVERIFY(w.s.c<QWidget>("FrameWynik")->isHidden());
        QCOMPARE(w.uruchomione.size(), 1);
        QCOMPARE(w.uruchomione[0].title, QStringLiteral("ILOŚĆ GATUNKU W PODZIALE NA WIEK"));
        QCOMPARE(w.uruchomione[0].selection, QString());
        QStringList wiersze;
        for (const sql::Row& r : g().BazaRobot.select(QStringLiteral("SELECT * FROM ZbadanoWiek ORDER BY Gatunek")))
            wiersze << r.text("Gatunek") + u' ' + r.text("Przedzial1") + u' ' + r.text("Przedzial2") + u' ' + r.text("Ogolem");
        QCOMPARE(wiersze, (QStringList{"Jenot 0 1 1", "Lis 1 5 6"}));
        w.pdf(w.uruchomione[0], QStringLiteral("WscIloscWiek"), QStringLiteral("Jenot"));
    }

    // A sample the work table cannot take stops the protocol: nothing is started, no batch
    // row is left staged without its samples, the box says why, the buttons come back.
    void aFailedCopyStopsTheProtocol() {
        WydrukWsc w;
        g().BazaProgramu.addColumn(QStringLiteral("Badanie"), {QStringLiteral("Obca"), sql::Typ::Text, 10, true});
        Wsc::probka(g().BazaProgramu, 12, 4, {{"Obca", "x"}});
        w.s.otworz();
        w.s.klik("ComDrukuj");
        w.s.klik("ComProtokol");
        QVERIFY(w.uruchomione.isEmpty());
        QCOMPARE(w.s.fx.messages.titles(), QStringList{"Drukowanie"});
        QCOMPARE(Wsc::ile(g().BazaRobot, "Badanie"), 0);
        QVERIFY(w.s.c<QPushButton>("ComZamk")->isEnabled());
        QVERIFY(!w.s.l("LabData")->isEnabled());
    }

    void aBatchWithoutSamplesHasNoPrintChoice() {
        Wsc s;
        Wsc::partia(g().BazaProgramu, 1);
        s.otworz();
        s.klik("ComDrukuj");
        QCOMPARE(s.fx.messages.texts(), QStringList{"Brak danych do wydruku!"});
        QCOMPARE(s.fx.messages.titles(), QStringList{"DRUKOWANIE"});
        QVERIFY(s.c<QWidget>("FrameWynik")->isHidden());
        QVERIFY(s.c<QPushButton>("ComZamk")->isEnabled());
    }
};
TAVREL_TEST(WscWydrukiTest)

#include "test_wsc_wydruki.moc"
