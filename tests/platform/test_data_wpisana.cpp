// The one reader of a typed date, which the date box, the calendar's typing and the frames'
// checks before a save all call: what each text reads as, why a text is no date, which of
// the refusals a date box makes as the key goes in, and what a frame's check takes.
#include "platform/data_wpisana.h"
#include "platform/dateformat.h"
#include "support/testmain.h"

#include <QTest>

using namespace tavrel;

// Runs a table of typed texts through CzytajDateWpisana and compares the date, the refusal text
// and the flag for an impossible part with the row's values, then holds DataPola to the same date.
// The data method fills the rows, and Qt Test calls the checking method once for each of them. The
// date format is state shared by the whole program, so a row that needs another one sets it before
// reading, and it is put back after each row.
class DataWpisanaTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this after each row, also when a QCOMPARE has failed and left the method
    // early, so a format set by one row can't reach the next.
    void cleanup() { resetFormatDaty(); }

    void whatATypedDateReadsAs_data() {
        QTest::addColumn<QString>("format");  // empty: the program's own, dd.MM.yyyy
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<QDate>("data");
        QTest::addColumn<QString>("odmowa");
        // True needs a finished part that no further typing can mend; a text merely too short, too
        // long or out of the program's range has a refusal but false here.
        QTest::addColumn<bool>("niemozliwa");  // what a date box refuses as the key goes in
        const QDate zadna;
        const QString nieData = QStringLiteral("To nie jest data: %1. Wpisz datę w postaci dd.mm.rrrr, z kropkami lub bez.");
        const QString poza = QStringLiteral("Data %1 leży poza datami programu: od 01.01.1900 do 31.12.9999.");
        // The empty format is already streamed in, so a row goes on with the text, date, refusal
        // and flag, in the order of the columns.
        const auto wiersz = [](const char* nazwa) -> QTestData& { return QTest::newRow(nazwa) << QString(); };
        wiersz("dots") << "10.06.2026" << QDate(2026, 6, 10) << "" << false;
        wiersz("no dots") << "10062026" << QDate(2026, 6, 10) << "" << false;
        wiersz("blanks around") << " 10.06.2026 " << QDate(2026, 6, 10) << "" << false;
        wiersz("one-digit day and month") << "1.6.2026" << QDate(2026, 6, 1) << "" << false;
        wiersz("another separator") << "10-06-2026" << QDate(2026, 6, 10) << "" << false;
        wiersz("slashes") << "10/06/2026" << QDate(2026, 6, 10) << "" << false;
        wiersz("a leap day") << "29.02.2024" << QDate(2024, 2, 29) << "" << false;
        wiersz("first day") << "01.01.1900" << QDate(1900, 1, 1) << "" << false;
        wiersz("last day") << "31129999" << QDate(9999, 12, 31) << "" << false;
        wiersz("before the first") << "31.12.1899" << zadna << poza.arg("31.12.1899") << false;
        // The refusal shows the date as read, with dots, not the hyphens typed.
        wiersz("the date value zero") << "30-12-1899" << zadna << poza.arg("30.12.1899") << false;
        wiersz("year 0026") << "01.12.0026" << zadna << poza.arg("01.12.0026") << false;
        // QDate has no year 0, so this is no date at all, while year 0026 above is a real date
        // that lies out of range.
        wiersz("year 0000") << "01010000" << zadna << nieData.arg("01.01.0000") << false;
        wiersz("nothing") << "" << zadna << "Nie wpisano daty. Wpisz datę w postaci dd.mm.rrrr, z kropkami lub bez." << false;
        wiersz("blanks") << "   " << zadna << "Nie wpisano daty. Wpisz datę w postaci dd.mm.rrrr, z kropkami lub bez." << false;
        wiersz("letters") << "abc" << zadna << nieData.arg("abc") << false;
        wiersz("seven digits") << "1006202" << zadna << nieData.arg("1006202") << false;
        wiersz("nine digits") << "100620261" << zadna << nieData.arg("100620261") << false;
        wiersz("a part of a date") << "1206" << zadna << nieData.arg("1206") << false;
        wiersz("a part with dots") << "12.06" << zadna << nieData.arg("12.06") << false;
        // Could still become 30 or 31, so the key is not refused.
        wiersz("a day begun") << "3" << zadna << nieData.arg("3") << false;
        // Whether 29 February exists hangs on the full year: 202 leaves it open, while 2025 in the
        // last row of this group settles it.
        wiersz("29 February, year begun") << "29.02.202" << zadna << nieData.arg("29.02.202") << false;
        wiersz("an empty mask") << "__.__.____" << zadna << nieData.arg("__.__.____") << false;
        // The limit named is 29, not 28, as the same words serve 31.02 with no year typed yet.
        const QString luty = QStringLiteral("Nie ma dnia 31.02: ten miesiąc ma najwyżej 29 dni.");
        wiersz("31 February") << "31.02.2026" << zadna << luty << true;
        wiersz("31 February begun") << "31.02" << zadna << luty << true;
        wiersz("31 February, masked") << "31.02.____" << zadna << luty << true;
        wiersz("31 February, another separator") << "31-02-2026" << zadna << luty << true;
        wiersz("31 April") << "31.04.2026" << zadna << "Nie ma dnia 31.04: ten miesiąc ma najwyżej 30 dni." << true;
        wiersz("day 00") << "00" << zadna << "Nie ma dnia 00: dni miesiąca są od 01 do 31." << true;
        wiersz("day 32") << "32" << zadna << "Nie ma dnia 32: dni miesiąca są od 01 do 31." << true;
        wiersz("month 00") << "01.00" << zadna << "Nie ma miesiąca 00: miesiące są od 01 do 12." << true;
        // Without dots the digits split by position: 10, 13, 2026.
        wiersz("month 13, no dots") << "10132026" << zadna << "Nie ma miesiąca 13: miesiące są od 01 do 12." << true;
        wiersz("not leap") << "29022025" << zadna
                           << "Nie ma dnia 29.02.2025: rok 2025 nie jest przestępny, luty ma 28 dni." << true;
        // Another format: its dates, with or without its separators; its parts are not read.
        const auto inny = [](const char* nazwa) -> QTestData& { return QTest::newRow(nazwa) << QStringLiteral("yyyy-MM-dd"); };
        inny("other format") << "2026-06-10" << QDate(2026, 6, 10) << "" << false;
        inny("other format, no separators") << "20260610" << QDate(2026, 6, 10) << "" << false;
        inny("other format, dots") << "2026.06.10" << QDate(2026, 6, 10) << "" << false;
        // The flag stays false, though the same day typed in the program's own format gives true.
        inny("other format, 31 February")
            << "2026-02-31" << zadna << "To nie jest data: 2026-02-31. Wpisz datę w postaci rrrr-mm-dd, z kropkami lub bez." << false;
    }
    void whatATypedDateReadsAs() {
        QFETCH(QString, format);
        QFETCH(QString, tekst);
        QFETCH(QDate, data);
        QFETCH(QString, odmowa);
        QFETCH(bool, niemozliwa);
        resetFormatDaty();
        // Must come before the read, which is handed only the text.
        if (!format.isEmpty()) UstawFormatDaty(format);
        const DataWpisana d = CzytajDateWpisana(tekst);
        QCOMPARE(d.data, data);
        QCOMPARE(d.odmowa, odmowa);
        QCOMPARE(d.niemozliwa, niemozliwa);
        // a frame's check before its save takes the same date, or none
        QCOMPARE(DataPola(tekst), data.isValid() ? std::optional<QDate>(data) : std::nullopt);
    }
};

TAVREL_TEST(DataWpisanaTest)
#include "test_data_wpisana.moc"
