// The vaccination protocol: the record and its numbers staged into the print work tables
// (the stamp flag empty, each breeding category's numbers joined in their ordinal order,
// a missing value not copied, a second print holding only its own record), the report
// rendered to PDF, and the print frame of the window opened and closed by "D&rukuj".
#include "core/globals.h"
#include "platform/report/report.h"
#include "programmes/vaccination/protokol_szczep.h"
#include "support/na_ekranie.h"
#include "support/podglad_wydruku.h"
#include "support/testmain.h"
#include "test_szczepienia_wspolne.h"
#include "test_wymiana_wspolne.h"

#include <QTest>

using namespace tavrel;
using namespace tavrel::szczepienia;
using namespace tavrel::test;

class SzczepieniaWydrukTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void theProtocolStagesTheRecordAndItsNumbers() {
        Szczep s;
        Szczep::rekord(7, {{"Uwagi", QVariant()}, {"Knurow1", 3}, {"Tucznikow1", 2}, {"Macior1", QVariant()}});
        Szczep::numer(7, "Knurow1", 2, "15");
        Szczep::numer(7, "Knurow1", 1, "22");
        Szczep::numer(7, "Knurow1", 3, "12");
        Szczep::rekord(8);
        Szczep::numer(8, "Macior1", 1, "PL8");
        const report::Report r = PrzygotujProtokolSzczep(7);
        QCOMPARE(r.templateName, QString("ProtokolSzczep"));
        QCOMPARE(r.params, QVariantList{7});
        const sql::Database& robot = g().BazaRobot;
        QCOMPARE(robot.scalar("SELECT count(*) FROM PartiaS").toInt(), 1);
        const auto w = robot.first("SELECT * FROM PartiaS");
        QCOMPARE(w->text("Knurow1c"), QString("22, 15, 12"));
        for (const char* k : {"Knurow2c", "KnurkowHod1c", "KnurkowHod2c", "Macior1c", "Macior2c", "LoszekHod1c", "LoszekHod2c"})
            QVERIFY2(w->text(k).isEmpty(), k);
        QVERIFY(!w->value("CzyPieczatka").isNull());
        QVERIFY(w->value("Uwagi").isNull());
        QCOMPARE(robot.scalar("SELECT count(*) FROM Badanie").toInt(), 3);

        const QString plik = qEnvironmentVariable("TAVREL_PDF_DIR", s.fx.program()) + "/protokol_szczepienia.pdf";
        const report::Reports szablony(tavrel::test::RaportyZrodla());
        szablony.toPdf(r, robot, plik);
        QVERIFY(czytaj(plik).startsWith("%PDF"));
        const QString tekst = szablony.render(r, robot)->pagesText().join('\n');
        QVERIFY(tekst.contains("PROTOKÓŁ SZCZEPIENIA ŚWIŃ PRZECIWKO CHOROBIE AUJESZKYEGO"));
        QVERIFY(!tekst.contains("AUJESZKY'EGO"));
        QVERIFY(tekst.contains("22, 15, 12"));
        QVERIFY(tekst.contains("Kowalski Jan"));

        // the next print holds only its own record
        PrzygotujProtokolSzczep(8);
        QCOMPARE(robot.scalar("SELECT Partia FROM PartiaS").toInt(), 8);
        QCOMPARE(robot.scalar("SELECT count(*) FROM Badanie").toInt(), 1);
        QCOMPARE(robot.first("SELECT * FROM PartiaS")->text("Macior1c"), QString("PL8"));
    }

    void thePrintFrameOpensAndCloses() {
        Szczep s;
        s.otworz();
        s.klik("ComDrukuj");
        QCOMPARE(s.fx.messages.texts(), QStringList{"Brak danych do wydruku!"});
        QCOMPARE(s.fx.messages.titles(), QStringList{"DRUKOWANIE"});
        Szczep::rekord(1);
        s.otworz();
        s.klik("ComDrukuj");
        QVERIFY(s.c<QWidget>("FrameWynik")->isVisible());
        QVERIFY(!s.c<QWidget>("ComDodajPr")->isEnabled());
        QVERIFY(s.c<QWidget>("ComDrukuj")->isEnabled());
        s.klik("ComDrukuj");
        QVERIFY(!s.c<QWidget>("FrameWynik")->isVisible());
        QVERIFY(s.c<QWidget>("ComDodajPr")->isEnabled());
        // opened beside the print button, it leaves the lists' scroll bars and every control free
        const QStringList zakryte = WyborWydrukuZakrywa(s.okno);
        QVERIFY2(zakryte.isEmpty(), qPrintable(zakryte.join('\n')));
        // printed into the preview by the keys, the choice closed after it
        const QStringList wady = WadyDrukowZWyboru(s.okno);
        QVERIFY2(wady.isEmpty(), qPrintable(wady.join('\n')));
    }
};

TAVREL_TEST(SzczepieniaWydrukTest)
#include "test_szczepienia_wydruk.moc"
