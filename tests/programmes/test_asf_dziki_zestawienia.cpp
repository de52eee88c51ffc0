// The wild-boar summaries: the three builders over yearly register files the tests write
// (a period across a year end, a missing year, both kinds) and the window driven through
// its objectNames, its printouts caught before the preview and its sheet saved through the
// dialog recorder and compared byte for byte.
#include "core/robocze.h"
#include "db/deklaracje.h"
#include "db/tabele.h"
#include "db/tabele_robocze.h"
#include "programmes/asf/wildboar_summaries/FormZestawienieASF14dziki.h"
#include "programmes/asf/wildboar_summaries/zestawienia_dzikow.h"
#include "platform/codepage.h"
#include "platform/desktop/okna/desktop.h"
#include "platform/sheets/spreadsheet.h"
#include "support/testmain.h"
#include "support/strona.h"
#include "test_asf_pojedyncze_wspolne.h"

#include <QFileInfo>
#include <QTest>
#include <QPainter>
#include <QRadioButton>

using namespace tavrel;
using namespace tavrel::asf;
using test::Pojedyncze;

namespace {

// The district 1415 with its 2021 register (the working year) and a 2019 one; no 2020.
struct Dziki {
    // Built before the constructor body runs, which needs the work database behind g() and the
    // message recorder in p.s.fx.
    Pojedyncze p{QStringLiteral("1415"), QDate(2021, 1, 5)};
    Dziki() {
        const db::Okres o{QDate(2019, 12, 1), QStringLiteral("1415"), db::MiesiacWielkimi(12)};
        // A failure here aborts the whole test program: probka() writes into the 2019 file by its
        // path, so no test using that year could go on without it.
        if (!db::programy::OtworzBazeASF14(QString(), o)) qFatal("Brak pliku roku 2019");
        db::UtworzTabeleRobocze(g().BazaRobot);
        db::utworzBrakujaceTabele(g().BazaRobot, db::tabeleRobot());
        // Tests compare the complete list of messages, so anything said while the files were being
        // set up must not be left in it.
        p.s.fx.messages.clear();
    }
    // Puts one sample straight into a year's register file, past the program's own entry code. rok
    // picks the file and fills KodRok, and nothing checks it against data, so the caller must keep
    // the two in step. The defaults can be overridden through inne.
    void probka(int rok, const QString& tabela, int nr, const QDate& data, const QVariantMap& inne = {}) const {
        sql::Database b = db::OtworzBaze(db::SciezkaRoku(QStringLiteral("ASF"), QStringLiteral("1415"), rok));
        QVariantMap w{{"NrProbki", nr},   {"KodWoj", "14"},   {"KodPIW", "1415"},
                      {"KodRok", QString::number(rok)}, {"Gmina", "Dobra"}, {"DataPobr", data}};
        // insert() replaces the value of a key that is already there, so a test can blank a
        // default: {"Gmina", ""} takes the place of "Dobra".
        for (auto it = inne.begin(); it != inne.end(); ++it) w.insert(it.key(), it.value());
        b.insert(tabela, w);
        b.close();
    }
    // One field of every row as text. The query has no ORDER BY, so the expected lists rest on the
    // rows coming back in the order the builder added them. The table name is joined into the SQL
    // as it is; pass fixed names only.
    QStringList kolumna(const QString& tabela, const QString& pole) const {
        QStringList l;
        for (const sql::Row& r : g().BazaRobot.select(QStringLiteral("SELECT * FROM ") + tabela)) l << r.text(pole);
        return l;
    }
    // The period touches three calendar years, 2019, 2020 and 2021, and the middle one has no
    // file. The window tests type the same two dates, 15.12.2019 and 10.01.2021, so their samples
    // can be chosen against the same limits.
    static OkresDzikow okres(const QString& rodzaj = QStringLiteral("DO")) {
        return {QStringLiteral("1415"), rodzaj, QDate(2019, 12, 15), QDate(2021, 1, 10)};
    }
};

}  // namespace

// Calls the three builders directly, without a window, and reads the work tables they fill. Each
// test makes its own Dziki, so no rows pass from one test to the next.
class AsfDzikiZestawieniaTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Newest year first, only the period's days (both ends in), a missing year passed over,
    // the kind's own table.
    void listWalksTheYearsNewestFirst() {
        Dziki d;
        // Samples 2 and 3 lie exactly on the first and last day, 1 and 4 one day outside them.
        // Sample 5 is within the period but in the other kind's table, so the DO list must be 3,
        // then 2.
        d.probka(2019, "ASFDO", 1, QDate(2019, 12, 14));
        d.probka(2019, "ASFDO", 2, QDate(2019, 12, 15));
        d.probka(2021, "ASFDO", 3, QDate(2021, 1, 10));
        d.probka(2021, "ASFDO", 4, QDate(2021, 1, 11));
        d.probka(2021, "ASFDP", 5, QDate(2021, 1, 2));
        PrzedDrDzikiOdstrzelone(g().BazaRobot, Dziki::okres());
        QCOMPARE(d.kolumna("ProbkaASF14", "NrProbki"), (QStringList{"3", "2"}));
        // Not emptied by the builder; the other kind reads its own table.
        PrzedDrDzikiOdstrzelone(g().BazaRobot, Dziki::okres("DP"));
        // The second call adds 5 after the rows of the first. Emptying the table is therefore the
        // caller's job, which the window does before it prints.
        QCOMPARE(d.kolumna("ProbkaASF14", "NrProbki"), (QStringList{"3", "2", "5"}));
        // The absent 2020 file is not worth a message to the user.
        QCOMPARE(d.p.s.fx.messages.texts(), QStringList{});
    }

    void listCopiesValuesAndLeavesNullsAtTheirDefaults() {
        Dziki d;
        // Kolo is given as an empty string and Wynik is not given at all; the two must still
        // differ after the copy.
        d.probka(2021, "ASFDO", 7, QDate(2021, 1, 3), {{"Kolo", ""}, {"Obwod", "12"}, {"Plec", "samica"}});
        PrzedDrDzikiOdstrzelone(g().BazaRobot, Dziki::okres());
        const auto r = g().BazaRobot.first(QStringLiteral("SELECT * FROM ProbkaASF14"));
        QVERIFY(r);
        QCOMPARE(r->value("Kolo").toString(), QString(""));
        // toString() gives an empty text for a null as well, so the comparison above cannot tell
        // them apart and this check is needed.
        QVERIFY(!r->value("Kolo").isNull());
        QCOMPARE(r->text("Obwod"), QString("12"));
        QCOMPARE(r->text("Plec"), QString("samica"));
        QVERIFY(r->value("Wynik").isNull());
    }

    // A kind that is not the register's own names no table.
    void anotherKindIsRefused() {
        Dziki d;
        // The text begins with the valid kind DO, so comparing only the beginning would let it
        // through. The kind has to match as a whole before it becomes part of a table name.
        QVERIFY_THROWS_EXCEPTION(Blad, PrzedDrDzikiOdstrzelone(g().BazaRobot, Dziki::okres("DO; DROP TABLE x")));
    }

    // Each row gives the place fields of a sample and the text expected in MIEJSCOWOSCPOBR. Parts
    // are divided by a bare carriage return, and seconds are carried as typed, so "12.5" stays
    // "12.5".
    void positiveResults_data() {
        QTest::addColumn<QVariantMap>("pola");
        QTest::addColumn<QString>("miejscowosc");
        const QVariantMap stopnie{{"EStopnie", "21"}, {"EMinuty", "5"}, {"ESekundy", "12.5"},
                                  {"NStopnie", "52"}, {"NMinuty", "10"}, {"NSekundy", "3"}};
        QVariantMap zMiejscowoscia = stopnie;
        zMiejscowoscia.insert("Miejscowosc", "Dobra");
        QTest::newRow("locality and degrees") << zMiejscowoscia << "Dobra\rE 21°5'12.5\"\rN 52°10'3\"";
        // Without a locality the text starts at the E line, with no carriage return before it.
        QTest::newRow("degrees only") << stopnie << "E 21°5'12.5\"\rN 52°10'3\"";
        // Decimal coordinates come latitude first (52.1, then 21.2), the reverse of the degree
        // form, which puts E before N.
        QTest::newRow("decimal coordinates")
            << QVariantMap{{"Miejscowosc", "Dobra"}, {"GPSszerokosc", "52.1"}, {"GPSdlugosc", "21.2"}} << "Dobra\r52.1\r21.2";
        // With no place data a single carriage return is left, not an empty text.
        QTest::newRow("nothing") << QVariantMap{{"EStopnie", ""}} << "\r";
    }
    // Runs once for each data row. Sample 11 is positive and sample 12 negative on the same day,
    // so the result alone decides that one row comes out.
    void positiveResults() {
        QFETCH(QVariantMap, pola);
        QFETCH(QString, miejscowosc);
        Dziki d;
        QVariantMap w = pola;
        w.insert("Wynik", "DODATNI");
        // The outer blanks here and in the zone show where trimming happens. UwagiBadanie joins
        // both with one blank and trims the whole to "uwaga strefa III", while UwagiPartia keeps
        // the leading blank of " uwaga".
        w.insert("Uwagi", " uwaga");
        w.insert("StrefaProgramu", "strefa III ");
        w.insert("Plec", "samiec");
        d.probka(2021, "ASFDO", 11, QDate(2021, 1, 4), w);
        d.probka(2021, "ASFDO", 12, QDate(2021, 1, 4), {{"Wynik", "ujemny"}});
        PrzedDrDzikiSzczegolDodWat(g().BazaRobot, Dziki::okres());
        const auto wiersze = g().BazaRobot.select(QStringLiteral("SELECT * FROM SerWynik"));
        QCOMPARE(wiersze.size(), 1);
        const sql::Row& r = wiersze.first();
        QCOMPARE(r.text("NrProbki"), QString("11"));
        QCOMPARE(r.text("MIEJSCOWOSCPOBR"), miejscowosc);
        QCOMPARE(r.text("UwagiBadanie"), QString("uwaga strefa III"));
        QCOMPARE(r.text("UwagiPartia"), QString(" uwaga"));
        QCOMPARE(r.text("PIW"), QString("1415"));
        QCOMPARE(r.text("Gatunek"), QString("dzik"));
        QCOMPARE(r.text("Plec"), QString("samiec"));
        QCOMPARE(r.text("Wynik"), QString("DODATNI"));
        QCOMPARE(r.value("DataPobr").toDate(), QDate(2021, 1, 4));
    }

    // Null and empty results both count; the carriage return before the zone stays.
    void missingResults() {
        // Sample 21 has an empty result, 22 has none at all and 23 has one, so two rows are
        // expected. The 2021 sample comes first because the newer year is read first.
        Dziki d;
        d.probka(2019, "ASFDO", 21, QDate(2019, 12, 20),
                 {{"Wynik", ""}, {"StrefaProgramu", "strefa II"}, {"LiczbaProbek", "2"}, {"NStopnie", "52"}, {"NMinuty", "1"}});
        d.probka(2021, "ASFDO", 22, QDate(2021, 1, 8), {{"Uwagi", "zwłoki "}, {"StrefaProgramu", "strefa I"}});
        d.probka(2021, "ASFDO", 23, QDate(2021, 1, 8), {{"Wynik", "ujemny"}});
        PrzedDrDzikiWynikBrak(g().BazaRobot, Dziki::okres());
        const auto wiersze = g().BazaRobot.select(QStringLiteral("SELECT * FROM SerWynik"));
        QCOMPARE(wiersze.size(), 2);
        QCOMPARE(wiersze[0].text("Partia"), QString("22"));
        // Notes and zone are joined by a carriage return without trimming: the blank after
        // "zwłoki" stays, and sample 21, which has no notes, starts with the carriage return.
        QCOMPARE(wiersze[0].text("UwagiBadanie"), QString("zwłoki \rstrefa I"));
        // W1 is the month of the sampling date in two digits: 8 January gives 01, 20 December
        // gives 12.
        QCOMPARE(wiersze[0].text("W1"), QString("01"));
        QCOMPARE(wiersze[0].text("UwagiPartia"), QString("\r"));
        QCOMPARE(wiersze[1].text("Partia"), QString("21"));
        QCOMPARE(wiersze[1].text("UwagiBadanie"), QString("\rstrefa II"));
        QCOMPARE(wiersze[1].text("W1"), QString("12"));
        QCOMPARE(wiersze[1].text("IlProbek"), QString("2"));
        // Only the N degrees and minutes were given. The seconds are empty but their mark is still
        // written, and the absent E part leaves nothing but the carriage return in front.
        QCOMPARE(wiersze[1].text("UwagiPartia"), QString("\rN 52°1'\""));
        QCOMPARE(wiersze[1].value("DataRozpBad").toDate(), QDate(2019, 12, 20));
    }
};
TAVREL_TEST(AsfDzikiZestawieniaTest)

class AsfDzikiOknoTest : public QObject {
    Q_OBJECT
private:
    // The window over a fresh district, with a print callback that collects the reports instead of
    // showing them. The callback is static to the form class, so it outlives any one window and
    // has to be taken off again.
    struct Okno {
        Dziki d;
        FormZestawienieASF14dziki* w = nullptr;
        QList<report::Report> druki;
        Okno() {
            // The callback holds this object's address and writes to druki, so it must not stay
            // set after the object is gone.
            FormZestawienieASF14dziki::UstawDrukarke([this](const report::Report& r) { druki << r; });
            w = new FormZestawienieASF14dziki(&d.p.s.glowne);
            // The fields are found by object name, and the dates are typed as day.month.year, the
            // form that also appears in the printed titles.
            w->findChild<QLineEdit*>("MebOd")->setText("15.12.2019");
            w->findChild<QLineEdit*>("MebDo")->setText("10.01.2021");
            d.p.s.fx.messages.clear();
        }
        ~Okno() {
            // Clears the callback before druki is destroyed. The window goes next, while d, which
            // owns the main window handed to it, is still alive.
            FormZestawienieASF14dziki::UstawDrukarke({});
            delete w;
        }
        // Radio buttons and push buttons both derive from QAbstractButton, so one helper serves
        // for choosing an option and for starting the print or the sheet.
        void klik(const char* n) const { test::Kontrolka<QAbstractButton>(w, n)->click(); }
        // Reads the heading the print stored in the work database. The row is used without a
        // check, so call this only after a print that got far enough to write it.
        QString naglowek() const { return g().BazaRobot.first("SELECT Naglowek1 FROM OGOLNE")->text("Naglowek1"); }
    };

private Q_SLOTS:
    void printsTheChosenReport_data() {
        QTest::addColumn<QString>("opcja");
        QTest::addColumn<QString>("rodzaj");
        QTest::addColumn<QString>("naglowek");
        QTest::addColumn<QString>("tytul");
        QTest::addColumn<QString>("szablon");
        QTest::addColumn<QString>("tabela");
        QTest::addColumn<int>("wierszy");
        // The counts belong to the four samples the test writes. The list takes no notice of the
        // result: three DO samples and one DP sample.
        QTest::newRow("list DO") << "OptDzikiOdstrzelone" << "OptASFDO" << "DZIKI ODSTRZELONE PRZEZ DANE KOŁO"
                                 << "OKRES OD 15.12.2019 DO 10.01.2021" << "ASF14DO" << "ProbkaASF14" << 3;
        QTest::newRow("list DP") << "OptDzikiOdstrzelone" << "OptASFDP" << "DZIKI ODSTRZELONE PRZEZ DANE KOŁO"
                                 << "OKRES OD 15.12.2019 DO 10.01.2021" << "ASF14DO" << "ProbkaASF14" << 1;
        // These titles have two blanks around each date where the list title has one; the
        // comparison is exact, so both spellings matter.
        QTest::newRow("positive DO") << "OptSzczegolDodWat" << "OptASFDO"
                                     << "RAPORT SZCZEGÓŁOWY WYNIKÓW DODATNICH W KIERUNKU ASF-DO"
                                     << "W OKRESIE OD  15.12.2019  DO  10.01.2021" << "SerSzczegolDodWat" << "SerWynik" << 1;
        // The only DP sample is negative, so no row is found, yet the report is still handed to
        // the printer. The missing-results report behaves differently and stops with a message.
        QTest::newRow("positive DP, none") << "OptSzczegolDodWat" << "OptASFDP"
                                           << "RAPORT SZCZEGÓŁOWY WYNIKÓW DODATNICH W KIERUNKU ASF-DP"
                                           << "W OKRESIE OD  15.12.2019  DO  10.01.2021" << "SerSzczegolDodWat" << "SerWynik" << 0;
        // Counts sample 2, which has no result, and sample 3, whose result is empty.
        QTest::newRow("missing DO") << "OptWynikBrak" << "OptASFDO" << "RAPORT BRAKUJĄCYCH WYNIKÓW W KIERUNKU ASF-DO"
                                    << "W OKRESIE OD  15.12.2019  DO  10.01.2021" << "AujWynikBrak" << "SerWynik" << 2;
    }
    void printsTheChosenReport() {
        QFETCH(QString, opcja);
        QFETCH(QString, rodzaj);
        QFETCH(QString, naglowek);
        QFETCH(QString, tytul);
        QFETCH(QString, szablon);
        QFETCH(QString, tabela);
        QFETCH(int, wierszy);
        Okno o;
        // Written in small letters here and in capitals in the builder test above; both spellings
        // count as positive.
        o.d.probka(2019, "ASFDO", 1, QDate(2019, 12, 15), {{"Wynik", "dodatni"}});
        o.d.probka(2021, "ASFDO", 2, QDate(2021, 1, 3));
        o.d.probka(2021, "ASFDO", 3, QDate(2021, 1, 9), {{"Wynik", ""}});
        o.d.probka(2021, "ASFDP", 4, QDate(2021, 1, 9), {{"Wynik", "ujemny"}});
        // What an earlier print left is emptied first.
        g().BazaRobot.insert("SerWynik", {{"Partia", 99}});
        // If this row stayed, the counts below would be one too high, for example 4 instead of 3
        // for the DO list.
        g().BazaRobot.insert("ProbkaASF14", {{"NrProbki", 99}});
        o.klik(rodzaj.toLatin1().constData());
        // The label must follow the chosen kind at once: the last two letters of OptASFDO are DO.
        QCOMPARE(test::Kontrolka<QLabel>(o.w, "LabKierunek")->text(), rodzaj.right(2));
        o.klik(opcja.toLatin1().constData());
        o.klik("ComDrukuj");
        QCOMPARE(o.d.p.s.fx.messages.texts(), QStringList{});
        QCOMPARE(o.druki.size(), 1);
        QCOMPARE(o.druki[0].templateName, szablon);
        QCOMPARE(o.druki[0].title, tytul);
        QCOMPARE(o.naglowek(), naglowek);
        QCOMPARE(g().BazaRobot.first("SELECT COUNT(*) AS n FROM " + tabela)->value("n").toInt(), wierszy);
        // isHidden() is true only if the frame itself was hidden. isVisible() would prove nothing,
        // as it is false for any child of a window that was not shown.
        QVERIFY(test::Kontrolka<QWidget>(o.w, "FrameCzekaj")->isHidden());
    }

    void missingResultsWithNoRowsSaysSoAndPrintsNothing() {
        Okno o;
        // The register is not empty, but its one sample has a result, so the missing-results
        // report finds nothing.
        o.d.probka(2021, "ASFDO", 2, QDate(2021, 1, 3), {{"Wynik", "ujemny"}});
        o.klik("OptWynikBrak");
        o.klik("ComDrukuj");
        QCOMPARE(o.d.p.s.fx.messages.texts(), QStringList{"Brak danych spełniających ustawione kryteria!"});
        QCOMPARE(o.d.p.s.fx.messages.titles(), QStringList{"INFORMACJA"});
        QVERIFY(o.druki.isEmpty());
    }

    void startAfterEndIsRefused() {
        Okno o;
        // One day after the end date of 10.01.2021, the smallest step that makes the period
        // invalid.
        test::Kontrolka<QLineEdit>(o.w, "MebOd")->setText("11.01.2021");
        o.klik("ComDrukuj");
        QCOMPARE(o.d.p.s.fx.messages.texts(), QStringList{"Nieprawidłowy zakres dat! Popraw!"});
        QCOMPARE(o.d.p.s.fx.messages.titles(), QStringList{"Data"});
        QVERIFY(o.druki.isEmpty());
        // Equal dates are a period of one day.
        test::Kontrolka<QLineEdit>(o.w, "MebOd")->setText("10.01.2021");
        // The register has no samples in this test, so the single report caught here also shows
        // that the list is printed without rows.
        o.klik("ComDrukuj");
        QCOMPARE(o.druki.size(), 1);
    }

    // The print control's "no rows" answer is the no-data box; another failure its description.
    void printFailures() {
        Okno o;
        // Takes the place of the collecting callback. Error 20534 is recognised by its number, so
        // its own text, "pusto", must not reach the user.
        FormZestawienieASF14dziki::UstawDrukarke([](const report::Report&) { throw Blad(20534, "pusto"); });
        o.klik("ComDrukuj");
        QCOMPARE(o.d.p.s.fx.messages.texts(), QStringList{"Brak danych spełniających ustawione kryteria!"});
        // Without this the second check would see both messages, as texts() returns the whole
        // record.
        o.d.p.s.fx.messages.clear();
        FormZestawienieASF14dziki::UstawDrukarke([](const report::Report&) { throw Blad(75, "Brak pliku szablonu"); });
        o.klik("ComDrukuj");
        QCOMPARE(o.d.p.s.fx.messages.texts(), QStringList{"Brak pliku szablonu"});
        QCOMPARE(o.d.p.s.fx.messages.titles(), QStringList{"Zestawienie"});
        // The waiting frame has to go away when the print throws too, or it would stay over the
        // window.
        QVERIFY(test::Kontrolka<QWidget>(o.w, "FrameCzekaj")->isHidden());
    }

    void theListTemplateRendersToPdf() {
        Okno o;
        o.d.probka(2021, "ASFDO", 2, QDate(2021, 1, 3), {{"Kolo", "Darz Bór"}, {"Obwod", "12"}, {"WiekLat", "2"}});
        // No option is clicked, so this also fixes what the window starts with: the list, for kind
        // DO.
        o.klik("ComDrukuj");
        QCOMPARE(o.druki.size(), 1);
        report::Reports raporty(test::RaportyZrodla());
        // The report is rendered from the work database, so the rows left by the click must still
        // be there. Both this and the PDF below use the same caught report.
        const auto druk = raporty.render(o.druki[0], g().BazaRobot);
        const QString tekst = druk->pagesText().join('\n');
        QVERIFY(tekst.contains("DZIKI ODSTRZELONE PRZEZ DANE KOŁO"));
        QVERIFY(tekst.contains("Darz Bór"));
        QVERIFY(tekst.contains("OKRES OD 15.12.2019 DO 10.01.2021"));
        const QString pdf = o.d.p.s.fx.local(R"(C:\Tavrel\ASF14DO.pdf)");
        raporty.toPdf(o.druki[0], g().BazaRobot, pdf);
        QVERIFY(QFileInfo(pdf).size() > 0);
        // The first page for the documentation, when TAVREL_DOCS names a folder.
        if (const QString docs = qEnvironmentVariable("TAVREL_DOCS"); !docs.isEmpty()) {
            const QSizeF strona = druk->document()->pageSize();
            QImage obraz(strona.toSize(), QImage::Format_RGB32);
            // A new QImage has undefined pixels and the document paints only its contents, so the
            // page needs a white ground first.
            obraz.fill(Qt::white);
            QPainter malarz(&obraz);
            // The rectangle covers one page from the top, which limits the drawing to the first
            // page.
            druk->document()->drawContents(&malarz, QRectF(QPointF(0, 0), strona));
            // The painter must be finished before the image it paints on is saved.
            malarz.end();
            obraz.save(docs + "/lista_dzikow_asf.png");
        }
    }
};
TAVREL_TEST(AsfDzikiOknoTest)

class AsfDzikiArkuszTest : public QObject {
    Q_OBJECT
private:
    // The window for the sheet tests. No print callback is needed; pliki records the save dialogs
    // and gives the answers a test has prepared.
    struct Okno {
        Dziki d;
        FormZestawienieASF14dziki* w = nullptr;
        desktop::Recorder pliki;
        // The same day in two forms: 10 January 2021 would give the folder 20210110 and a file
        // name ending in 2021-01-10.
        const QString dzien = QDate::currentDate().toString("yyyyMMdd");
        const QString nazwa = "DzikiOdstrzelone_" + QDate::currentDate().toString("yyyy-MM-dd");
        Okno() {
            w = new FormZestawienieASF14dziki(&d.p.s.glowne);
            w->findChild<QLineEdit*>("MebOd")->setText("15.12.2019");
            w->findChild<QLineEdit*>("MebDo")->setText("10.01.2021");
            d.p.s.fx.messages.clear();
        }
        ~Okno() { delete w; }
        void klik(const char* n) const { test::Kontrolka<QAbstractButton>(w, n)->click(); }
        msg::Recorder& komunikaty() { return d.p.s.fx.messages; }
        // The message shows this same path, so tests use it for the dialog's answer, the expected
        // text and reading the file back.
        QString plik() const { return d.p.s.fx.local("C:\\Tavrel\\Eksport\\" + dzien + "\\" + nazwa); }
        // Counts the rows of the work table through g(), so it needs no object, but a fixture must
        // be alive when it is called.
        static int wierszy() { return g().BazaRobot.scalar("SELECT count(*) FROM ProbkaASF14").toInt(); }
    };
    // A sample with a value for nearly every column of the sheet; the number, the commune and the
    // sampling date come from probka(). Kolo begins with an equals sign to bring out the
    // apostrophe, and MaterialPobrany1B is left out on purpose to give the double blank in the
    // material text.
    static QVariantMap pelny() {
        return {{"NrKolczykaTatuazu", "PL-77"},
                {"DataPadniecia", QDate(2021, 1, 2)},
                {"DataDostarczeniaDoPIW", QDate(2021, 1, 4)},
                {"MaterialPobrany1A", "kość"},
                {"MaterialPobrany2A", "węzły chłonne"},
                {"MaterialPobrany2B", "nerkowe"},
                {"WiekLat", "2"},
                {"WiekMc", "6"},
                {"Waga", "85"},
                {"Plec", "samica"},
                {"Obwod", "12"},
                {"Kolo", "=Darz Bór"},
                {"Miejscowosc", "Dobra"},
                {"Wlasciciel", "Jan Las"},
                {"Pobral", "Anna Nowak"},
                {"DataDostarczeniaDoZakladu", QDate(2021, 1, 5)},
                {"Wynik", "ujemny"},
                {"NrSprawozdaniaBadan", "S/1/2021"},
                {"OdstrzalSanitarny", "tak"},
                {"FakturaKolo", "nie"},
                {"StrefaProgramu", "strefa II"},
                {"NStopnie", "52"},
                {"NMinuty", "10"},
                {"NSekundy", "3.5"},
                {"EStopnie", "21"},
                {"EMinuty", "5"},
                {"ESekundy", "12"}};
    }

private Q_SLOTS:
    // The material text: a blank after every A and B part, none after a C part, trimmed.
    void theMaterialText_data() {
        QTest::addColumn<QVariantMap>("czesci");
        QTest::addColumn<QString>("tekst");
        QTest::newRow("none") << QVariantMap{} << "";
        // Part 1B is missing but its blank is still written, so "kość" is followed by two blanks.
        // The trailing one after "nerkowe" is trimmed.
        QTest::newRow("A alone then A and B") << QVariantMap{{"MaterialPobrany1A", "kość"}, {"MaterialPobrany2A", "węzły chłonne"},
                                                              {"MaterialPobrany2B", "nerkowe"}}
                                              << "kość  węzły chłonne nerkowe";
        // After "a " and "b " comes "c" with no blank, so the next group's "d" joins it: "a b cd".
        QTest::newRow("C runs into the next A") << QVariantMap{{"MaterialPobrany1A", "a"}, {"MaterialPobrany1B", "b"},
                                                                {"MaterialPobrany1C", "c"}, {"MaterialPobrany2A", "d"}}
                                                << "a b cd";
        QTest::newRow("last group only") << QVariantMap{{"MaterialPobrany3C", "krew"}} << "krew";
    }
    void theMaterialText() {
        QFETCH(QVariantMap, czesci);
        QFETCH(QString, tekst);
        Dziki d;
        QVariantMap w = czesci;
        w.insert("NrProbki", 1);
        // The row goes straight into the work table, so only the making of the sheet's rows is
        // tested, without the builder or the window.
        g().BazaRobot.insert("ProbkaASF14", w);
        const QList<QStringList> l = WierszeArkuszaDzikow(g().BazaRobot);
        QCOMPARE(l.size(), 1);
        QCOMPARE(l[0].size(), 27);
        // Index 5 is the sixth column, headed "Materiał" in the sheet.
        QCOMPARE(l[0][5], tekst);
    }

    // The sheet: the period's samples of both years by sample number, 27 fields each
    // followed by a tab, CR LF, Windows-1250; a value a spreadsheet would run as a formula
    // after an apostrophe; an empty row gives empty fields and "," for the age.
    void theSheetHasItsBytes() {
        Okno o;
        // The builder gathers 9 before 4, as 2021 is read first; the sheet must turn them round to
        // 4, 9. Sample 11 is a day too late and 5 is of the other kind, so neither may appear.
        o.d.probka(2021, "ASFDO", 9, QDate(2021, 1, 3), pelny());
        o.d.probka(2019, "ASFDO", 4, QDate(2019, 12, 20), {{"Gmina", ""}});
        o.d.probka(2021, "ASFDO", 11, QDate(2021, 1, 11));
        o.d.probka(2021, "ASFDP", 5, QDate(2021, 1, 3));
        // The answer must be ready before the click, because the dialog is asked for while the
        // click is being handled.
        o.pliki.choose(o.plik());
        o.klik("ComToPlik");
        QCOMPARE(o.pliki.dialogs.size(), 1);
        QVERIFY(o.pliki.dialogs[0].dir.endsWith("Eksport/" + o.dzien + "/" + o.nazwa));
        QCOMPARE(o.komunikaty().texts(), QStringList{"Zapis do pliku zakończony powodzeniem:\r" + o.plik()});
        QCOMPARE(o.komunikaty().titles(), QStringList{"INFORMACJA"});
        // The date columns come from DataPadniecia, DataDostarczeniaDoPIW and
        // DataDostarczeniaDoZakladu. The sampling date only selects the rows, which is why sample
        // 4 has no date although it was taken on 20.12.2019. Age is years, comma, months: "2,6".
        const QString oczekiwany = QStringLiteral(
            "L.p.\tNr próby\tNr plomby\tData odstrzału\tData dostarczenia próbek\tMateriał\tWiek [lat],[mc]\tWaga [kg]\t"
            "Płeć\tObwód łowiecki\tKoło\tMiejscowosc\tGmina\tMyśliwy\tPobierający\tData wysłania próby\tWynik\t"
            "Nr sprawozdania z badań\tOdstrzał sanitarny\tWystawiono fakturę\tStrefa ASF\tN Stopnie\tN Minuty\t"
            "N Sekundy\tE Stopnie\tE Minuty\tE Sekundy\t\r\n"
            "1\t4\t\t\t\t\t,\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\r\n"
            "2\t9\tPL-77\t02.01.2021\t04.01.2021\tkość  węzły chłonne nerkowe\t2,6\t85\tsamica\t12\t'=Darz Bór\tDobra\t"
            "Dobra\tJan Las\tAnna Nowak\t05.01.2021\tujemny\tS/1/2021\ttak\tnie\tstrefa II\t52\t10\t3.5\t21\t5\t12\t\r\n");
        // Compared line by line first, so that a failure names the line that differs; the next
        // check then covers the exact bytes.
        QCOMPARE(cp1250::decode(cp1250::readFile(o.plik())).split("\r\n"), oczekiwany.split("\r\n"));
        QCOMPARE(cp1250::readFile(o.plik()), cp1250::encode(oczekiwany));
        // The program's own sheet reader takes the apostrophe off again.
        QCOMPARE(spreadsheet::Workbook::open(o.plik()).sheet(1).text(3, 11), QStringLiteral("=Darz Bór"));
    }

    // The other two reports have no sheet: the work table is emptied and nothing else done.
    void otherReportsWriteNoSheet() {
        Okno o;
        o.d.probka(2021, "ASFDO", 9, QDate(2021, 1, 3));
        // A count of 0 below shows two things: this old row was removed and sample 9 was not
        // gathered.
        g().BazaRobot.insert("ProbkaASF14", {{"NrProbki", 99}});
        o.klik("OptWynikBrak");
        o.klik("ComToPlik");
        QCOMPARE(Okno::wierszy(), 0);
        QVERIFY(o.pliki.dialogs.isEmpty());
        QVERIFY(o.komunikaty().entries.isEmpty());
    }

    // The start after the end: the warning, the work table as it was, no dialog.
    void startAfterEndIsRefused() {
        Okno o;
        g().BazaRobot.insert("ProbkaASF14", {{"NrProbki", 99}});
        test::Kontrolka<QLineEdit>(o.w, "MebOd")->setText("11.01.2021");
        o.klik("ComToPlik");
        QCOMPARE(o.komunikaty().texts(), QStringList{"Źle ustawiony zakres dat! Popraw!"});
        QCOMPARE(o.komunikaty().titles(), QStringList{"Data"});
        // The old row is still there, so the dates are checked before the table is emptied. The
        // warning's wording also differs from the one given when printing.
        QCOMPARE(Okno::wierszy(), 1);
        QVERIFY(o.pliki.dialogs.isEmpty());
    }

    // A register year that cannot be read: said, and no dialog, no file, no success box,
    // though the newer year was gathered.
    void aFailedGatheringWritesNoFile() {
        Okno o;
        o.d.probka(2021, "ASFDO", 9, QDate(2021, 1, 3));
        sql::Database b = db::OtworzBaze(db::SciezkaRoku(QStringLiteral("ASF"), QStringLiteral("1415"), 2019));
        // The 2019 file stays in place but lacks its table. That is an error, unlike the 2020
        // file, which does not exist and is passed over.
        b.exec("DROP TABLE ASFDO");
        b.close();
        // An answer is prepared although no dialog should come: if one did, the file would be
        // written and the check for its absence would fail.
        o.pliki.choose(o.plik());
        o.klik("ComToPlik");
        QCOMPARE(o.komunikaty().titles(), QStringList{"Powiadom programistę!"});
        QVERIFY(o.pliki.dialogs.isEmpty());
        QVERIFY(!QFileInfo::exists(o.plik()));
        // The 2021 sample was gathered before 2019 failed, and it stays in the work table.
        QCOMPARE(Okno::wierszy(), 1);
        QVERIFY(test::Kontrolka<QWidget>(o.w, "FrameCzekaj")->isHidden());
    }
};
TAVREL_TEST(AsfDzikiArkuszTest)

#include "test_asf_dziki_zestawienia.moc"
