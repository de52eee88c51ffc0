// The rabies summaries: the builder over yearly rabies files the tests write (a period
// across a year end, a missing year, a batch without samples, empty coordinates), and the
// window driven through its objectNames: the printout caught before the preview, the
// sheet saved through the dialog recorder and compared byte for byte, its refusals, and
// no file when the gathering fails.
#include "core/robocze.h"
#include "db/maszyneria.h"
#include "db/tabele_robocze.h"
#include "platform/codepage.h"
#include "platform/desktop/okna/desktop.h"
#include "programmes/rabies/summaries/FormZestawienieWsc.h"
#include "programmes/rabies/summaries/zestawienia_wsc.h"
#include "support/kontrolki.h"
#include "support/strona.h"
#include "support/testmain.h"
#include "test_wsc_wspolne.h"

#include <QFileInfo>
#include <QTest>

using namespace tavrel;
using namespace tavrel::test;
using namespace tavrel::wscieklizna;

namespace {

// District 1401: the 2024 rabies file of the fixture (the working year) and a 2023 one.
struct Lata {
    Wsc s;
    sql::Database rok2023, rok2024_;
    Lata() {
        rok2024_ = db::OtworzBaze(s.sciezka);
        const db::Okres o{QDate(2023, 1, 1), QStringLiteral("1401"), db::MiesiacWielkimi(1)};
        const QString sciezka = db::programy::SciezkaPliku(db::programy::PlikProgramu::Wscieklizna, o);
        db::programy::TworzBazyWscieklizna(sciezka, o);
        rok2023 = db::OtworzBaze(sciezka);
        db::UtworzTabeleRobocze(g().BazaRobot);
        s.fx.messages.clear();
    }
    ~Lata() {
        rok2023.close();
        rok2024_.close();
    }
    const sql::Database& rok2024() const { return rok2024_; }
    // The batches of both years: two samples shot on the first day (one without
    // coordinates), one the day before the period; in 2024 one on the last day, one the day
    // after, one without samples.
    void wypelnij() const {
        Wsc::partia(rok2023, 1, {{"DataOdstrz", QDate(2023, 12, 20)}});
        Wsc::probka(rok2023, 1, 1, {{"GPSszerokosc", "51.1"}, {"GPSdlugosc", "19.1"}});
        Wsc::probka(rok2023, 1, 2, {{"GPSszerokosc", QVariant()}, {"GPSdlugosc", ""}});
        Wsc::partia(rok2023, 2, {{"DataOdstrz", QDate(2023, 12, 19)}});
        Wsc::probka(rok2023, 2, 3);
        Wsc::partia(rok2024(), 5, {{"DataOdstrz", QDate(2024, 1, 10)}});
        Wsc::probka(rok2024(), 5, 1, {{"GPSszerokosc", "52,25"}, {"GPSdlugosc", "-18.5"}});
        Wsc::partia(rok2024(), 6, {{"DataOdstrz", QDate(2024, 1, 11)}});
        Wsc::probka(rok2024(), 6, 2);
        Wsc::partia(rok2024(), 7, {{"DataOdstrz", QDate(2024, 1, 5)}});
    }
    static QStringList wiersze() {
        QStringList l;
        for (const sql::Row& r : g().BazaRobot.select(QStringLiteral("SELECT * FROM Badanie ORDER BY ") + g().BazaRobot.id()))
            l << r.text("WiekWSC") + u'|' + r.text("GPSszerokosc") + u'|' + r.text("GPSdlugosc");
        return l;
    }
};

}  // namespace

class WscZestawieniaTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Newest year first, both days of the period in, each sample a row with its batch's
    // day as dd/mm/yy; a batch without samples adds nothing; Null coordinates stay Null.
    void theShootingPlacesOfThePeriod() {
        Lata l;
        l.wypelnij();
        PrzedDrWscGPS(g().BazaRobot, "1401", QDate(2023, 12, 20), QDate(2024, 1, 10));
        QCOMPARE(Lata::wiersze(), (QStringList{"10/01/24|52,25|-18.5", "20/12/23|51.1|19.1", "20/12/23||"}));
        const auto r = g().BazaRobot.select(QStringLiteral("SELECT * FROM Badanie ORDER BY ") + g().BazaRobot.id());
        QVERIFY(r[2].value("GPSszerokosc").isNull());
        QVERIFY(!r[2].value("GPSdlugosc").isNull());
        // Not emptied by the builder; a period of one day.
        PrzedDrWscGPS(g().BazaRobot, "1401", QDate(2024, 1, 11), QDate(2024, 1, 11));
        QCOMPARE(Lata::wiersze().size(), 4);
        QCOMPARE(l.s.fx.messages.texts(), QStringList{});
    }

    // Rows in the order the samples were stored, batch by batch as stored: neither the
    // batch numbers nor the sample numbers sort them, and two samples without a number keep
    // their order.
    void theRowsKeepTheStoredOrder() {
        Lata l;
        const QDate d(2024, 1, 10);
        Wsc::partia(l.rok2024(), 9, {{"DataOdstrz", d}});
        for (const auto& [nr, gps] : QList<std::pair<QVariant, QString>>{{QVariant(), "a"}, {QVariant(), "b"}, {2, "c"}, {1, "d"}})
            Wsc::probka(l.rok2024(), 9, 0, {{"NrProbki", nr}, {"GPSszerokosc", gps}});
        Wsc::partia(l.rok2024(), 8, {{"DataOdstrz", d}});
        Wsc::probka(l.rok2024(), 8, 1, {{"GPSszerokosc", "e"}});
        PrzedDrWscGPS(g().BazaRobot, "1401", d, d);
        QStringList gps;
        for (const QString& w : Lata::wiersze()) gps << w.section(u'|', 1, 1);
        QCOMPARE(gps, (QStringList{"a", "b", "c", "d", "e"}));
    }

    // A year without its file is passed over without a word; so is a district without any.
    void aMissingYearIsPassedOver() {
        Lata l;
        l.wypelnij();
        PrzedDrWscGPS(g().BazaRobot, "1401", QDate(2021, 12, 1), QDate(2023, 12, 31));
        QCOMPARE(Lata::wiersze(), (QStringList{"20/12/23|51.1|19.1", "20/12/23||", "19/12/23|51.7592|19.4560"}));
        PrzedDrWscGPS(g().BazaRobot, "1499", QDate(2023, 1, 1), QDate(2024, 12, 31));
        QCOMPARE(Lata::wiersze().size(), 3);
        QCOMPARE(l.s.fx.messages.texts(), QStringList{});
    }

    // The sheet's lines: a running number, the four test columns empty.
    void theSheetLines() {
        Lata l;
        l.wypelnij();
        PrzedDrWscGPS(g().BazaRobot, "1401", QDate(2023, 12, 20), QDate(2024, 1, 10));
        const QList<QStringList> w = WierszeArkuszaWsc(g().BazaRobot);
        QCOMPARE(w.size(), 3);
        QCOMPARE(w[0], (QStringList{"1", "", "10/01/24", "", "", "", "52,25", "-18.5"}));
        QCOMPARE(w[2], (QStringList{"3", "", "20/12/23", "", "", "", "", ""}));
        QCOMPARE(NaglowekArkuszaWsc().size(), 8);
        QCOMPARE(ArkuszWsc(g().BazaRobot, QDate(2024, 3, 5)).nazwa, QStringLiteral("Wscieklizna_MiejsceOdstrzału_2024-03-05"));
    }
};
TAVREL_TEST(WscZestawieniaTest)

class WscZestawieniaOknoTest : public QObject {
    Q_OBJECT
private:
    struct Okno {
        Lata l;
        FormZestawienieWsc* w = nullptr;
        QList<report::Report> druki;
        desktop::Recorder pliki;
        const QString dzien = QDate::currentDate().toString("yyyyMMdd");
        const QString nazwa = "Wscieklizna_MiejsceOdstrzału_" + QDate::currentDate().toString("yyyy-MM-dd");
        Okno() {
            FormZestawienieWsc::UstawDrukarke([this](const report::Report& r) { druki << r; });
            w = new FormZestawienieWsc(&l.s.glowne);
            Kontrolka<QLineEdit>(w, "MebOd")->setText("20.12.2023");
            Kontrolka<QLineEdit>(w, "MebDo")->setText("10.01.2024");
            l.wypelnij();
            l.s.fx.messages.clear();
        }
        ~Okno() {
            FormZestawienieWsc::UstawDrukarke({});
            delete w;
        }
        void klik(const char* n) const { Kontrolka<QAbstractButton>(w, n)->click(); }
        msg::Recorder& komunikaty() { return l.s.fx.messages; }
        QString plik() const { return l.s.fx.local("C:\\Tavrel\\Eksport\\" + dzien + "\\" + nazwa); }
        static int wierszy() { return g().BazaRobot.scalar("SELECT count(*) FROM Badanie").toInt(); }
    };

private Q_SLOTS:
    void theWindowAsItOpens() {
        Okno o;
        QCOMPARE(o.w->windowTitle(), QStringLiteral("Wydruk"));
        QCOMPARE(Kontrolka<QLabel>(o.w, "Label1")->text(), QStringLiteral("ZESTAWIENIA - WŚCIEKLIZNA"));
        QCOMPARE(Kontrolka<QLabel>(o.w, "LabIDPIW")->text(), QStringLiteral("1401"));
        QVERIFY(!Kontrolka<QWidget>(o.w, "ComboPIW")->isEnabled());
        QVERIFY(Kontrolka<QAbstractButton>(o.w, "OptMiejsceOdstrzalu")->isChecked());
        QVERIFY(Kontrolka<QWidget>(o.w, "ComToPlik")->isEnabled());
        QCOMPARE(Kontrolka<QWidget>(o.w, "ComToPlik")->toolTip(), QStringLiteral("Zapisuje raport do pliku w formacie Excel"));
        QVERIFY(Kontrolka<QWidget>(o.w, "FrameCzekaj")->isHidden());
        // The whole window fits a 1024x768 screen.
        QVERIFY(o.w->sizeHint().width() <= 1024);
        QVERIFY(o.w->sizeHint().height() <= 768);
    }

    void printsTheShootingPlaces() {
        Okno o;
        // What an earlier print left is emptied first.
        g().BazaRobot.insert("Badanie", {{"WiekWSC", "01/01/20"}});
        o.klik("ComDrukuj");
        QCOMPARE(o.komunikaty().texts(), QStringList{});
        QCOMPARE(o.druki.size(), 1);
        QCOMPARE(o.druki[0].templateName, QStringLiteral("WscGPS"));
        QCOMPARE(o.druki[0].title, QStringLiteral("OKRES OD 20.12.2023 DO 10.01.2024"));
        QCOMPARE(g().BazaRobot.first("SELECT Naglowek1 FROM OGOLNE")->text("Naglowek1"), NaglowekWscGPS);
        // its preview titled with the heading the printout opens with, not the period under it
        g().KatalogRaporty = RaportyZrodla();
        const auto druk = report::Reports(g().KatalogRaporty).render(o.druki[0], g().BazaRobot);
        QCOMPARE(report::tytulWydruku(o.druki[0], *druk), NaglowekWscGPS);
        QCOMPARE(Lata::wiersze(), (QStringList{"10/01/24|52,25|-18.5", "20/12/23|51.1|19.1", "20/12/23||"}));
        QVERIFY(Kontrolka<QWidget>(o.w, "FrameCzekaj")->isHidden());
    }

    // The period checks of both buttons: the start after the end is refused with the
    // button's own words and nothing is emptied; a box holding no date gets the error box.
    void thePeriodIsChecked_data() {
        QTest::addColumn<QString>("przycisk");
        QTest::addColumn<QString>("odmowa");
        QTest::newRow("print") << "ComDrukuj" << "Nieprawidłowy zakres dat! Popraw!";
        QTest::newRow("sheet") << "ComToPlik" << "Źle ustawiony zakres dat! Popraw!";
    }
    void thePeriodIsChecked() {
        QFETCH(QString, przycisk);
        QFETCH(QString, odmowa);
        Okno o;
        g().BazaRobot.insert("Badanie", {{"WiekWSC", "01/01/20"}});
        Kontrolka<QLineEdit>(o.w, "MebOd")->setText("11.01.2024");
        o.klik(przycisk.toLatin1().constData());
        QCOMPARE(o.komunikaty().texts(), QStringList{odmowa});
        QCOMPARE(o.komunikaty().titles(), QStringList{"Data"});
        QCOMPARE(Okno::wierszy(), 1);
        o.komunikaty().clear();
        Kontrolka<QLineEdit>(o.w, "MebOd")->setText("31.02.2024");
        o.klik(przycisk.toLatin1().constData());
        QCOMPARE(o.komunikaty().titles(), QStringList{"Zestawienie"});
        QCOMPARE(Okno::wierszy(), 1);
        QVERIFY(o.druki.isEmpty());
        QVERIFY(o.pliki.dialogs.isEmpty());
        QVERIFY(Kontrolka<QWidget>(o.w, "FrameCzekaj")->isHidden());
    }

    // The print control's "no rows" answer is the no-data box; another failure its description.
    void printFailures() {
        Okno o;
        FormZestawienieWsc::UstawDrukarke([](const report::Report&) { throw Blad(20534, "pusto"); });
        o.klik("ComDrukuj");
        QCOMPARE(o.komunikaty().texts(), QStringList{"Brak danych spełniających ustawione kryteria!"});
        QCOMPARE(o.komunikaty().titles(), QStringList{"INFORMACJA"});
        o.komunikaty().clear();
        FormZestawienieWsc::UstawDrukarke([](const report::Report&) { throw Blad(75, "Brak pliku szablonu"); });
        o.klik("ComDrukuj");
        QCOMPARE(o.komunikaty().texts(), QStringList{"Brak pliku szablonu"});
        QCOMPARE(o.komunikaty().titles(), QStringList{"Zestawienie"});
        QVERIFY(Kontrolka<QWidget>(o.w, "FrameCzekaj")->isHidden());
    }

    // A builder's error is said and the print goes on with what the newer year gave.
    void aBuilderErrorPrintsWhatWasGathered() {
        Okno o;
        o.l.rok2023.exec("DROP TABLE Badanie");
        o.klik("ComDrukuj");
        QCOMPARE(o.komunikaty().titles(), QStringList{"Powiadom programistę!"});
        QCOMPARE(o.druki.size(), 1);
        QCOMPARE(Lata::wiersze(), QStringList{"10/01/24|52,25|-18.5"});
    }

    // The sheet: offered under its name in today's folder, 8 fields each followed by a tab,
    // CR LF, Windows-1250; then the success box with the path.
    void theSheetHasItsBytes() {
        Okno o;
        o.pliki.choose(o.plik());
        o.klik("ComToPlik");
        QCOMPARE(o.pliki.dialogs.size(), 1);
        QVERIFY(o.pliki.dialogs[0].dir.endsWith("Eksport/" + o.dzien + "/" + o.nazwa));
        QVERIFY(o.pliki.dialogs[0].filter.contains("Plik Excel (*.xls)"));
        QCOMPARE(o.komunikaty().texts(), QStringList{"Zapis do pliku zakończony powodzeniem:\r" + o.plik()});
        QCOMPARE(o.komunikaty().titles(), QStringList{"INFORMACJA"});
        const QString oczekiwany = QStringLiteral(
            "Lp.\tNr badania immunofluorescencji (lub inny numer pozwalający na identyfikację lisa, jeśli numer badania IF "
            "nie został nadany)\tData odstrzału (dd/mm/rr)\tWynik badania immunofluorescencji (+/-)\t"
            "Wynik badania na obecność tetracyklin (+/-)\tWynik badania ELISA (+/-)\tSzerokość geograficzna\t"
            "Długość geograficzna\t\r\n"
            "1\t\t10/01/24\t\t\t\t52,25\t-18.5\t\r\n"
            "2\t\t20/12/23\t\t\t\t51.1\t19.1\t\r\n"
            "3\t\t20/12/23\t\t\t\t\t\t\r\n");
        QCOMPARE(cp1250::readFile(o.plik()), cp1250::encode(oczekiwany));
        // Saved again the same day: the same name offered, the file replaced.
        Kontrolka<QLineEdit>(o.w, "MebOd")->setText("01.01.2024");
        o.pliki.choose(o.plik());
        o.klik("ComToPlik");
        QCOMPARE(o.pliki.dialogs[1].dir, o.pliki.dialogs[0].dir);
        QCOMPARE(cp1250::readFile(o.plik()),
                 cp1250::encode(oczekiwany.section("\r\n", 0, 0) + "\r\n1\t\t10/01/24\t\t\t\t52,25\t-18.5\t\r\n"));
        // A period with nothing shot: the header alone, and the success box.
        o.komunikaty().clear();
        Kontrolka<QLineEdit>(o.w, "MebOd")->setText("01.06.2024");
        Kontrolka<QLineEdit>(o.w, "MebDo")->setText("02.06.2024");
        o.pliki.choose(o.plik());
        o.klik("ComToPlik");
        QCOMPARE(cp1250::readFile(o.plik()), cp1250::encode(oczekiwany.section("\r\n", 0, 0) + "\r\n"));
        QCOMPARE(o.komunikaty().titles(), QStringList{"INFORMACJA"});
    }

    // Cancelling writes nothing and says nothing (the day folder stays); without the export
    // folder there is no dialog and the export's error box; a target that cannot be written
    // gets the path box; a gathering that fails writes no file and no success box.
    void theSheetsRefusals() {
        Okno o;
        o.klik("ComToPlik");
        QCOMPARE(o.pliki.dialogs.size(), 1);
        QVERIFY(o.komunikaty().entries.isEmpty());
        QVERIFY(QFileInfo(QFileInfo(o.plik()).path()).isDir());
        QVERIFY(!QFileInfo::exists(o.plik()));

        o.pliki.choose(o.l.s.fx.local("C:\\Tavrel\\Eksport\\brak\\" + o.nazwa));
        o.klik("ComToPlik");
        QCOMPARE(o.komunikaty().titles(), QStringList{"EKSPORT DO PLIKU"});
        QVERIFY(o.komunikaty().texts()[0].startsWith("Błąd dostępu do ścieżki/pliku!"));
        o.komunikaty().clear();

        QDir(o.l.s.fx.local("C:\\Tavrel\\Eksport")).removeRecursively();
        o.klik("ComToPlik");
        QCOMPARE(o.pliki.dialogs.size(), 2);
        QCOMPARE(o.komunikaty().titles(), QStringList{"EKSPORT DO PLIKU"});
        QVERIFY(o.komunikaty().texts()[0].startsWith("Błąd eksportu! "));
        o.komunikaty().clear();
        QDir().mkpath(o.l.s.fx.local("C:\\Tavrel\\Eksport"));

        o.l.rok2023.exec("DROP TABLE Badanie");
        o.pliki.choose(o.plik());
        o.klik("ComToPlik");
        QCOMPARE(o.komunikaty().titles(), QStringList{"Powiadom programistę!"});
        QCOMPARE(o.pliki.dialogs.size(), 2);
        QVERIFY(!QFileInfo::exists(o.plik()));
        QVERIFY(QDir(QFileInfo(o.plik()).path()).entryList(QDir::Files).isEmpty());
    }

    void theTemplateRendersToPdf() {
        Okno o;
        o.klik("ComDrukuj");
        QCOMPARE(o.druki.size(), 1);
        report::Reports raporty(test::RaportyZrodla());
        const auto druk = raporty.render(o.druki[0], g().BazaRobot);
        const QString tekst = druk->pagesText().join('\n');
        QVERIFY(tekst.contains(NaglowekWscGPS));
        QVERIFY(tekst.contains("OKRES OD 20.12.2023 DO 10.01.2024"));
        QVERIFY(tekst.contains("10/01/24"));
        QVERIFY(tekst.contains("52,25"));
        const QString pdf = o.l.s.fx.local(R"(C:\Tavrel\WscGPS.pdf)");
        raporty.toPdf(o.druki[0], g().BazaRobot, pdf);
        QVERIFY(QFileInfo(pdf).size() > 0);
        // The first page for the documentation, when TAVREL_DOCS names a folder.
        if (const QString docs = qEnvironmentVariable("TAVREL_DOCS"); !docs.isEmpty())
            ObrazStrony(*druk).save(docs + "/miejsca_odstrzalu_wscieklizna.png");
    }
};
TAVREL_TEST(WscZestawieniaOknoTest)

#include "test_wsc_zestawienia.moc"
