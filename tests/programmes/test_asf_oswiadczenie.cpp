// The printouts of the farm inspection and pig movement windows (also on the server): the
// inspection's statement and the movement's cover letter as the rows they write into the
// work table and as PDFs, the movement's print frame, the refusals of an empty list, and
// the statement's PDF path chosen and opened.
#include "support/strona.h"
#include "perlustracja_wspolne.h"
#include "programmes/asf/inspections/druki_asf14.h"
#include "support/testmain.h"

#include <QFile>
#include <QTest>

using namespace tavrel;
using namespace tavrel::test;

namespace {

const char* const PolaPisma[] = {"NrProbki",       "DataPobr",          "Miejscowosc",  "Wlasciciel",
                                 "Tekst1",         "NrSiedziby",        "OgolnaLiczbaZwierzat",
                                 "LiczbaKnurow",   "LiczbaLoch",        "LiczbaTucznikow", "LiczbaWarchlakow",
                                 "LiczbaProsiat",  "LiczbaBadanINNE",   "KierunekBadania", "RodzajProbki",
                                 "OpisProbek",     "DecyzjaKomisji",    "Rozporzadzenia", "NazwaProtokolu"};

sql::Row wierszRoboczy() {
    const auto w = g().BazaRobot.first(QStringLiteral("SELECT * FROM ProbkaASF14"));
    if (!w || g().BazaRobot.scalar(QStringLiteral("SELECT count(*) FROM ProbkaASF14")).toInt() != 1)
        qFatal("ProbkaASF14 nie ma jednego wiersza");
    return *w;
}

// The printout rendered to a PDF (and, when TAVREL_DOCS names a folder, its first page as a
// picture there); the text of its pages.
QString wPdf(const OknoPerlustracji& t, const report::Report& r, const QString& plik) {
    const report::Reports szablony(tavrel::test::RaportyZrodla());
    const QString pdf = qEnvironmentVariable("TAVREL_PDF_DIR", t.s.fx.program()) + u'/' + plik + QStringLiteral(".pdf");
    szablony.toPdf(r, g().BazaRobot, pdf);
    QFile f(pdf);
    if (!f.open(QIODevice::ReadOnly) || !f.read(4).startsWith("%PDF")) qFatal("Brak pliku PDF");
    const auto wydruk = szablony.render(r, g().BazaRobot);
    if (const QString docs = qEnvironmentVariable("TAVREL_DOCS"); !docs.isEmpty())
        ObrazStrony(*wydruk).save(docs + u'/' + plik + QStringLiteral(".png"));
    return wydruk->pagesText().join(u'\n');
}

// Movement 4 of 1 June 2015 with its pig counts and areas.
void wywoz4(const OknoPerlustracji& t) {
    t.rekord(4, {{"LiczbaLoch", 5}, {"LiczbaKnurow", 1}, {"LiczbaTucznikow", 20}, {"LiczbaWarchlakow", 3},
                 {"LiczbaProsiat", 0}, {"LiczbaSwin", 29}, {"DecyzjaKomisji", "obszar chroniony"},
                 {"Rozporzadzenia", "obszar zagrożony"}});
}

}  // namespace

class AsfOswiadczenieTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // "&Oświadczenie" or "D&rukuj" with an empty list: the warning, nothing printed, the
    // print frame hidden.
    void anEmptyListHasNothingToPrint_data() {
        QTest::addColumn<bool>("wywoz");
        QTest::addColumn<QString>("przycisk");
        QTest::newRow("statement") << false << "ComOswiadczenie";
        QTest::newRow("print frame") << true << "ComDrukuj";
    }
    void anEmptyListHasNothingToPrint() {
        QFETCH(bool, wywoz);
        QFETCH(QString, przycisk);
        OknoPerlustracji t(wywoz);
        t.otworz();
        QVERIFY(t.c<QPushButton>(qPrintable(przycisk))->isVisible());
        QVERIFY(!t.c<QPushButton>(wywoz ? "ComOswiadczenie" : "ComDrukuj")->isVisible());
        QCOMPARE(t.c<QPushButton>("ComKontrola")->isVisible(), !wywoz);
        t.klik(qPrintable(przycisk));
        QCOMPARE(t.s.fx.messages.texts(), QStringList{"Brak danych do wydruku!"});
        QCOMPARE(t.s.fx.messages.titles(), QStringList{"DRUKOWANIE"});
        QCOMPARE(t.s.fx.messages.entries[0].box.icon, msg::Icon::Warning);
        QVERIFY(t.wydruki.isEmpty());
        QVERIFY(t.c<QWidget>("FrameDrukuj")->isHidden());
        QVERIFY(t.c<QPushButton>("ComZamk")->isEnabled());
    }

    // The statement's row: the number, date, locality, owner and the address line with the
    // herd number, with and without a street; the buttons stay as they were.
    void theStatementWritesItsRow_data() {
        QTest::addColumn<QVariant>("ulica");
        QTest::addColumn<QString>("tekst1");
        QTest::newRow("street") << QVariant("Polna") << "Dobra Polna 12,PL123456789";
        QTest::newRow("no street") << QVariant() << "Dobra  12,PL123456789";
    }
    void theStatementWritesItsRow() {
        QFETCH(QVariant, ulica);
        QFETCH(QString, tekst1);
        OknoPerlustracji t;
        t.rekord(3, {{"SiedzibaUlica", ulica}});
        t.rekord(12345678, {{"SiedzibaUlica", ulica}, {"WlascicielImie", "Zofia"},
                           {"WlascicielNazwisko", QString(50, u'N')}});
        t.otworz();
        t.klik("ComOswiadczenie");
        QVERIFY(t.s.fx.messages.entries.isEmpty());
        QCOMPARE(t.wydruki.size(), 1);
        QCOMPARE(t.wydruki[0].templateName, QStringLiteral("ASF14Oswiadczenie"));
        QCOMPARE(t.wydruki[0].selection, QStringLiteral("NrProbki = ?"));
        QCOMPARE(t.wydruki[0].params, QVariantList{12345678});
        const sql::Row w = wierszRoboczy();
        QCOMPARE(w.value("NrProbki").toLongLong(), 12345678);
        QCOMPARE(w.value("DataPobr").toDate(), QDate(2015, 6, 1));
        QCOMPARE(w.text("Miejscowosc"), QStringLiteral("Dobra"));
        QCOMPARE(w.text("Wlasciciel"), QStringLiteral("Zofia ") + QString(50, u'N'));
        QCOMPARE(w.text("Tekst1"), tekst1);
        QVERIFY(w.value("NrSiedziby").isNull());
        QVERIFY(t.c<QPushButton>("ComDodajPr")->isEnabled());
        QVERIFY(t.c<QWidget>("DBGridProbka")->isEnabled());
    }

    // The cover letter's row by the movement's samples, a table: none, the last one alive,
    // dead, of another state.
    void theCoverLetterWritesItsRow_data() {
        QTest::addColumn<QStringList>("sztuki");
        QTest::addColumn<QString>("kierunek");
        QTest::addColumn<QString>("nazwa");
        QTest::newRow("no samples") << QStringList{} << "" << "LABORATORYJNYCH NR 1415/4/ASF-/01062015";
        QTest::newRow("last alive") << QStringList{"padła", "żywa"} << "ASF" << "LABORATORYJNYCH NR 1415/4/ASF-SŻ/01062015";
        QTest::newRow("last dead") << QStringList{"żywa", "padła"} << "ASF" << "LABORATORYJNYCH NR 1415/4/ASF-SP/01062015";
        QTest::newRow("another state") << QStringList{"żywa", "ŻYWA", "inna"} << "ASF"
                                       << "LABORATORYJNYCH NR 1415/4/ASF-/01062015";
    }
    void theCoverLetterWritesItsRow() {
        QFETCH(QStringList, sztuki);
        QFETCH(QString, kierunek);
        QFETCH(QString, nazwa);
        OknoPerlustracji t(true);
        wywoz4(t);
        int nr = 0;
        for (const QString& s : sztuki)
            t.b().insert("WywozProbkobranie", {{"NrWywoz", 4}, {"NrStado", 1}, {"NrProbki", ++nr}, {"Sztuka", s},
                                               {"KierunekBadania", kierunek}, {"RodzajProbki", "krew " + s}});
        // another movement's sample counts for nothing
        t.b().insert("WywozProbkobranie", {{"NrWywoz", 5}, {"NrStado", 1}, {"NrProbki", 1}, {"Sztuka", "padła"}});
        t.otworz();
        t.klik("ComDrukuj");
        QVERIFY(!t.c<QWidget>("FrameDrukuj")->isHidden());
        QVERIFY(!t.c<QPushButton>("ComZamk")->isEnabled());
        QVERIFY(t.c<QPushButton>("ComDrukuj")->isEnabled());
        t.klik("ComDrukujPismo");
        QVERIFY(t.s.fx.messages.entries.isEmpty());
        QCOMPARE(t.wydruki.size(), 1);
        QCOMPARE(t.wydruki[0].templateName, QStringLiteral("ASF14PismoPrzewodnie"));
        QCOMPARE(t.wydruki[0].params, QVariantList{4});
        // printed: the frame closed, the buttons back
        QVERIFY(t.c<QWidget>("FrameDrukuj")->isHidden());
        QVERIFY(t.c<QPushButton>("ComZamk")->isEnabled());
        const sql::Row w = wierszRoboczy();
        QCOMPARE(w.value("NrProbki").toInt(), 4);
        QCOMPARE(w.value("DataPobr").toDate(), QDate(2015, 6, 1));
        QCOMPARE(w.text("Wlasciciel"), QStringLiteral("Jan Kowalski"));
        QCOMPARE(w.text("Tekst1"), QStringLiteral("Dobra Polna 12"));
        QCOMPARE(w.text("NrSiedziby"), QStringLiteral("PL123456789"));
        QCOMPARE(w.value("OgolnaLiczbaZwierzat").toInt(), 29);
        QCOMPARE(w.value("LiczbaLoch").toInt(), 5);
        QCOMPARE(w.value("LiczbaTucznikow").toInt(), 20);
        QVERIFY(!w.value("LiczbaProsiat").isNull());
        QCOMPARE(w.value("LiczbaBadanINNE").toInt(), sztuki.size());
        QCOMPARE(w.text("OpisProbek"), QStringLiteral("1 - ") + QString::number(sztuki.size()));
        QCOMPARE(w.text("KierunekBadania"), kierunek);
        QCOMPARE(w.text("RodzajProbki"), sztuki.isEmpty() ? QString() : QStringLiteral("krew ") + sztuki.last());
        QCOMPARE(w.text("DecyzjaKomisji"), QStringLiteral("obszar chroniony"));
        QCOMPARE(w.text("Rozporzadzenia"), QStringLiteral("obszar zagrożony"));
        QCOMPARE(w.text("NazwaProtokolu"), nazwa);
    }

    // A printout that fails is said under "Drukowanie"; the buttons come back, the print
    // frame stays open for another try.
    void aFailedPrintoutIsSaid_data() {
        QTest::addColumn<bool>("wywoz");
        QTest::newRow("statement") << false;
        QTest::newRow("cover letter") << true;
    }
    void aFailedPrintoutIsSaid() {
        QFETCH(bool, wywoz);
        OknoPerlustracji t(wywoz);
        t.rekord(4);
        t.otworz();
        if (wywoz) t.klik("ComDrukuj");
        const sql::Database robot = g().BazaRobot;
        g().BazaRobot = sql::Database();
        t.klik(wywoz ? "ComDrukujPismo" : "ComOswiadczenie");
        g().BazaRobot = robot;
        QCOMPARE(t.s.fx.messages.titles(), QStringList{"Drukowanie"});
        QVERIFY(t.wydruki.isEmpty());
        QCOMPARE(t.c<QWidget>("FrameDrukuj")->isHidden(), !wywoz);
        QVERIFY(t.c<QPushButton>("ComZamk")->isEnabled());
    }

    // The protocol name's parts that may be missing.
    void theProtocolNameLeavesMissingPartsEmpty() {
        QCOMPARE(asf::NazwaProtokoluWywozu("1415", QVariant(), QVariant(), "żywa"),
                 QStringLiteral("LABORATORYJNYCH NR 1415//ASF-SŻ/"));
        QCOMPARE(asf::NazwaProtokoluWywozu("0201", 12, QDate(2026, 2, 1), "padła"),
                 QStringLiteral("LABORATORYJNYCH NR 0201/12/ASF-SP/01022026"));
    }

    // A work table of an older installation, its owner column narrower, is made anew.
    void anOlderWorkTableIsMadeAnew() {
        OknoPerlustracji t;
        g().BazaRobot.createTable({QStringLiteral("ProbkaASF14"),
                                   {{QStringLiteral("NrProbki"), sql::Typ::Long, 0, false},
                                    {QStringLiteral("Wlasciciel"), sql::Typ::Text, 50, true}}});
        t.rekord(1, {{"WlascicielNazwisko", QString(50, u'K')}, {"WlascicielImie", QString(30, u'J')}});
        t.otworz();
        t.klik("ComOswiadczenie");
        QVERIFY(t.s.fx.messages.entries.isEmpty());
        QCOMPARE(wierszRoboczy().text("Wlasciciel").size(), 81);
    }

    // The statement and the cover letter of a fixture as PDFs (and pictures for the docs).
    void thePrintoutsRenderToPdf() {
        {
            OknoPerlustracji t;
            t.rekord(17, {{"DataPerlustracji", QDate(2015, 6, 9)}});
            t.otworz();
            t.klik("ComOswiadczenie");
            const QString strony = wPdf(t, t.wydruki.value(0), QStringLiteral("oswiadczenie_asf_perlustracja"));
            QVERIFY2(strony.contains(QStringLiteral("OŚWIADCZENIE")), qPrintable(strony));
            QVERIFY(strony.contains(QStringLiteral("Jan Kowalski")));
            QVERIFY(strony.contains(QStringLiteral("Dobra Polna 12,PL123456789")));
            QVERIFY(strony.contains(QStringLiteral("09.06.2015")));
            QVERIFY(strony.contains(QStringLiteral("Perlustracja nr 17")));
        }
        OknoPerlustracji t(true);
        wywoz4(t);
        for (int n = 1; n <= 4; ++n)
            t.b().insert("WywozProbkobranie", {{"NrWywoz", 4}, {"NrStado", 1}, {"NrProbki", n}, {"Sztuka", "żywa"},
                                               {"KierunekBadania", "ASF"}, {"RodzajProbki", "krew"}});
        t.otworz();
        t.klik("ComDrukuj");
        t.klik("ComDrukujPismo");
        const QString strony = wPdf(t, t.wydruki.value(0), QStringLiteral("pismo_asf_wywoz"));
        QVERIFY2(strony.contains(QStringLiteral("PISMO PRZEWODNIE")), qPrintable(strony));
        QVERIFY(strony.contains(QStringLiteral("LABORATORYJNYCH NR 1415/4/ASF-SŻ/01062015")));
        QVERIFY(strony.contains(QStringLiteral("1 - 4")));
        QVERIFY(strony.contains(QStringLiteral("obszar chroniony")));
    }

    // The statement's PDF in the record frame: chosen (PDF preselected), a cancel keeps the
    // box, opened through the desktop (nothing for an empty box); stored only with the
    // record, a cancelled record keeps the stored path.
    void theStatementPdfIsChosenAndOpened() {
        OknoPerlustracji t;
        t.rekord(1, {{"PlikOswiadczenie", "/dok/stare.pdf"}});
        t.otworz();
        t.klik("ComPopraw");
        auto* pole = t.c<QLineEdit>("TextPlikOswiadczenie");
        QCOMPARE(pole->text(), QStringLiteral("/dok/stare.pdf"));
        QCOMPARE(t.c<QPushButton>("ComPlikOswiadczenie")->toolTip(), QStringLiteral("Wybierz plik"));
        t.pulpit.choose("/dok/nowe oświadczenie.pdf");
        t.klik("ComPlikOswiadczenie");
        QCOMPARE(pole->text(), QStringLiteral("/dok/nowe oświadczenie.pdf"));
        QCOMPARE(t.pulpit.dialogs.size(), 1);
        QVERIFY(t.pulpit.dialogs[0].filter.contains(QStringLiteral("PDF (*.pdf)")));
        t.klik("ComPlikOswiadczenie");
        QCOMPARE(pole->text(), QStringLiteral("/dok/nowe oświadczenie.pdf"));
        t.klik("ComOtworzPlikOswiadczenie");
        QCOMPARE(t.pulpit.urls, QList<QUrl>{QUrl::fromLocalFile("/dok/nowe oświadczenie.pdf")});
        t.klik("ComAnulujFr");
        QCOMPARE(t.b().first("SELECT PlikOswiadczenie FROM Perlustracja")->text("PlikOswiadczenie"),
                 QStringLiteral("/dok/stare.pdf"));
        t.klik("ComPopraw");
        pole->clear();
        t.klik("ComOtworzPlikOswiadczenie");
        QCOMPARE(t.pulpit.urls.size(), 1);
        QVERIFY(t.s.fx.messages.entries.isEmpty());
    }
};

TAVREL_TEST(AsfOswiadczenieTest)
#include "test_asf_oswiadczenie.moc"
