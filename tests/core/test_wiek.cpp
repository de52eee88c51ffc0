/*
 * Checks an age from three sides: formed from a birth date and a test date, kept as a number with
 * its text beside it, and filled into a window's fields. The text is needed because a decimal
 * number cannot tell 9,10 (nine years, ten months) from 9,1. ObliczWiek is tried on plain dates,
 * TekstWieku, WpiszWiek and KopiujWiek on values, rows and maps, and WiekPoDacie on real widgets
 * set up by OknoWieku. Qt Test runs a slot once per row of its _data twin. The slots share one
 * fixture, so init() empties its messages before every run.
 */
#include "platform/errors.h"
#include "core/wiek.h"
#include "support/fixture.h"
#include "support/testmain.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSqlField>
#include <QSqlRecord>
#include <QTest>

using namespace tavrel;

namespace {
// A window with the fields the age is formed in, its test date 10.06.2023 and an age typed.
struct OknoWieku {
    // Has to stay the first member: members are built in the order of declaration, and the widgets
    // below take its address as their parent. As the parent it also deletes them, which is why the
    // plain pointers need no destructor.
    QWidget okno;
    QLineEdit* dataUr = new QLineEdit(&okno);
    QLineEdit* wiek = new QLineEdit(&okno);
    QComboBox* jednostka = new QComboBox(&okno);
    QLabel* dataBadania = new QLabel(QStringLiteral("10.06.2023"), &okno);
    OknoWieku() {
        // WiekPoDacie is handed nothing but the window, so these object names are what marks the
        // two line edits, the list and the label apart.
        dataUr->setObjectName("TextDataUr");
        wiek->setObjectName("TextWiek");
        jednostka->setObjectName("ComboWiek");
        dataBadania->setObjectName("LabData");
        // The items go in before setCurrentText below, which on a list that is not editable can
        // select only an entry already there.
        jednostka->addItems({"tyg", "m-c", "lat"});
        wiek->setText("7");
        jednostka->setCurrentText("lat");
    }
    // The birth date typed by the clerk, as the keys change the box.
    void wpiszDate(const QString& d) {
        // Key events count as the user's own editing for a QLineEdit, which setText does not;
        // aDateReadWithItsRecordFormsNothing relies on that difference. With an empty text no key
        // is sent and the box is just cleared.
        dataUr->clear();
        QTest::keyClicks(dataUr, d);
    }
    // The age typed over by the clerk.
    void wpiszWiek(const QString& w) {
        wiek->clear();
        QTest::keyClicks(wiek, w);
    }
};

// A stored row of the columns given (a Null where the value is invalid).
sql::Row wierszWieku(const QList<std::pair<QString, QVariant>>& kolumny) {
    QSqlRecord r;
    for (const auto& [nazwa, wartosc] : kolumny) {
        // An invalid QVariant has no type to give its column, so such a column is declared as text
        // and its value reads as Null.
        QSqlField f(nazwa, wartosc.isValid() ? wartosc.metaType() : QMetaType::fromType<QString>());
        f.setValue(wartosc);
        r.append(f);
    }
    return sql::Row(r);
}

const QVariant BezWieku;                                            // no value (Null)
// Null like BezWieku, yet isValid() is true here because it carries a type. tekstWieku() uses that
// difference to decide whether a row without the text's column is tried too.
const QVariant TekstWiekuNull = QVariant(QMetaType::fromType<QString>());  // a Null text
}  // namespace

// QTest::addColumn accepts only types declared to Qt's meta-type system. The macro specialises a
// Qt template, so it has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(std::optional<QString>)
Q_DECLARE_METATYPE(tavrel::sql::Row)

class WiekTest : public QObject {
    Q_OBJECT
    test::Fixture fx;

private Q_SLOTS:
    // Qt Test calls this before every slot and every data row.
    void init() { fx.messages.clear(); }

    void obliczWiek_data() {
        // The values of a row must follow the columns in order and type; a plain string literal is
        // taken as a QString.
        QTest::addColumn<QDate>("urodzenie");
        QTest::addColumn<QDate>("badanie");
        QTest::addColumn<QString>("liczba");
        QTest::addColumn<QString>("jednostka");
        auto d = [](const char* s) { return QDate::fromString(s, "dd.MM.yyyy"); };
        // Weeks are expected as the Sundays after the birth up to and including the test date: 15,
        // 22 and 29 January and 5 February give 4, although the 26 days hold just three full
        // weeks.
        QTest::newRow("weeks") << d("10.01.2023") << d("05.02.2023") << "4" << "tyg";
        // Tuesday to Thursday with no Sunday between gives 0, and the change of calendar month
        // does not turn it into a month.
        QTest::newRow("across month end") << d("31.01.2023") << d("02.02.2023") << "0" << "tyg";
        // May to March is 10 calendar months, but the 25th is not reached on the 20th, so 9 are
        // complete. The days differ by 5, less than 15, and that adds the half: 9,5.
        QTest::newRow("half month") << d("25.05.2022") << d("20.03.2023") << "9,5" << "m-c";
        QTest::newRow("day difference 15+") << d("05.05.2022") << d("20.03.2023") << "10" << "m-c";
        QTest::newRow("two and a half") << d("20.01.2023") << d("10.04.2023") << "2,5" << "m-c";
        // Here the 20th lies 15 days past the 5th: 5 calendar months less the unfinished one leave
        // 4, and a difference of 15 no longer adds a half.
        QTest::newRow("born 20th, tested 5th") << d("20.01.2022") << d("05.06.2022") << "4" << "m-c";
        QTest::newRow("same day of month") << d("10.01.2022") << d("10.06.2022") << "5" << "m-c";
        QTest::newRow("two years") << d("01.01.2021") << d("01.01.2023") << "2" << "lat";
        // 39 calendar months less the unfinished one are 38, that is 3 years and 2 months. From
        // two years on the part after the comma is a count of months, and no half is added.
        QTest::newRow("years and months") << d("15.03.2020") << d("10.06.2023") << "3,2" << "lat";
        QTest::newRow("23 months") << d("01.02.2021") << d("01.01.2023") << "23" << "m-c";
        // 24 calendar months, but the 10th is not reached, so 23 are complete and the age stays in
        // months; the row of two years above shows where years begin.
        QTest::newRow("23,5 months") << d("10.01.2021") << d("01.01.2023") << "23,5" << "m-c";
        QTest::newRow("one day") << d("04.02.2023") << d("05.02.2023") << "1" << "tyg";
        // Eight Sundays but not yet two completed months: still counted in weeks.
        QTest::newRow("gap of the rules") << d("01.01.2023") << d("26.02.2023") << "8" << "tyg";
        // Every rest of months after the years: a number of months, not a fraction.
        const QDate test(2026, 12, 28);
        // With reszta 10 the birth is 118 months back, 28.02.2017, and the age reads 9,10; with
        // reszta 1 it reads 9,1. Comparing texts keeps the two apart where numbers would not.
        for (int reszta = 0; reszta < 12; ++reszta)
            QTest::addRow("9 years and %d months", reszta)
                << test.addMonths(-(9 * 12 + reszta)) << test
                << (reszta ? QStringLiteral("9,%1").arg(reszta) : QStringLiteral("9")) << "lat";
        QTest::newRow("the tester's animal") << d("14.02.2017") << d("28.12.2026") << "9,10" << "lat";
    }
    void obliczWiek() {
        QFETCH(QDate, urodzenie);
        QFETCH(QDate, badanie);
        QFETCH(QString, liczba);
        QFETCH(QString, jednostka);
        const auto w = ObliczWiek(urodzenie, badanie);
        // Ends the slot when no age came back, so the lines below never reach into an empty
        // result.
        QVERIFY(w);
        QCOMPARE(w->liczba, liczba);
        QCOMPARE(w->jednostka, jednostka);
    }
    void obliczWiekRefusesBirthNotBeforeTest() {
        // Equal dates are refused as well, not just a birth after the test.
        QVERIFY(!ObliczWiek(QDate(2023, 1, 1), QDate(2023, 1, 1)));
        QVERIFY(!ObliczWiek(QDate(2023, 1, 2), QDate(2023, 1, 1)));
    }

    // The stored age read back: the text beside the number while it is that number.
    void tekstWieku_data() {
        // Both are QVariant columns, since the rows mix doubles, Singles, texts and the two kinds
        // of Null.
        QTest::addColumn<QVariant>("wiek");
        QTest::addColumn<QVariant>("tekst");
        QTest::addColumn<QString>("odczyt");
        // This row and the next hold the same number, 9.1; the text alone decides between 9,10 and
        // 9,1.
        QTest::newRow("ten months") << QVariant(9.1) << QVariant("9,10") << "9,10";
        QTest::newRow("one month") << QVariant(9.1) << QVariant("9,1") << "9,1";
        QTest::newRow("eleven months") << QVariant(9.11) << QVariant("9,11") << "9,11";
        QTest::newRow("whole years") << QVariant(9.0) << QVariant("9") << "9";
        QTest::newRow("half a month") << QVariant(10.5) << QVariant("10,5") << "10,5";
        // float(9.1) widened to a double is no longer equal to 9.1, so the text has to be matched
        // to the number with the rounding of a Single allowed for.
        QTest::newRow("held as a Single") << QVariant(float(9.1)) << QVariant("9,10") << "9,10";
        QTest::newRow("blanks around the text") << QVariant(3.2) << QVariant(" 3,2 ") << "3,2";
        QTest::newRow("a file made before: 9.1") << QVariant(9.1) << BezWieku << "9,1";
        QTest::newRow("a file made before: 9.1 as a Single") << QVariant(float(9.1)) << BezWieku << "9,1";
        QTest::newRow("text Null") << QVariant(9.1) << TekstWiekuNull << "9,1";
        // "9,10" stands for 9.1, not for 5, so the text is passed over and the number is read.
        // That keeps an old text from hiding a newer number.
        QTest::newRow("number changed without its text") << QVariant(5.0) << QVariant("9,10") << "5";
        QTest::newRow("text no number") << QVariant(4.0) << QVariant("abc") << "4";
        QTest::newRow("no number") << BezWieku << QVariant("9,10") << "";
        QTest::newRow("age column of text") << QVariant("do 1 roku") << BezWieku << "do 1 roku";
    }
    void tekstWieku() {
        QFETCH(QVariant, wiek);
        QFETCH(QVariant, tekst);
        QFETCH(QString, odczyt);
        QCOMPARE(TekstWieku(wiek, tekst), odczyt);
        // a row read with both columns, and one of a file without the text's column
        QCOMPARE(TekstWieku(wierszWieku({{"Wiek", wiek}, {KolumnaTekstuWieku, tekst}})), odczyt);
        // Rows with TekstWiekuNull are skipped here, because their value is valid; they are
        // checked with the column present.
        if (!tekst.isValid()) QCOMPARE(TekstWieku(wierszWieku({{"Wiek", wiek}})), odczyt);
    }
    void tekstWiekuOfARowWithoutAge() { QCOMPARE(TekstWieku(wierszWieku({{"Gatunek", QVariant("Bydło")}})), QString()); }

    void wpiszWiek_data() {
        QTest::addColumn<QString>("wpisany");
        QTest::addColumn<bool>("zapisany");
        QTest::addColumn<double>("liczba");
        QTest::addColumn<QVariant>("tekst");
        QTest::newRow("ten months") << "9,10" << true << 9.1 << QVariant("9,10");
        QTest::newRow("one month") << "9,1" << true << 9.1 << QVariant("9,1");
        QTest::newRow("blanks around") << " 3,2 " << true << 3.2 << QVariant("3,2");
        QTest::newRow("weeks") << "4" << true << 4.0 << QVariant("4");
        // The number is kept in full while the text becomes Null, so reading it back gives "12"
        // and the digits far behind the comma are not shown.
        QTest::newRow("longer than its column") << "12,000000001" << true << 12.000000001 << TekstWiekuNull;
        QTest::newRow("empty") << "" << false << 0.0 << BezWieku;
        QTest::newRow("no number") << "abc" << false << 0.0 << BezWieku;
    }
    void wpiszWiek() {
        QFETCH(QString, wpisany);
        QFETCH(bool, zapisany);
        QFETCH(double, liczba);
        QFETCH(QVariant, tekst);
        // The map starts with a foreign entry, so a refused age can be shown to leave the record
        // as it was.
        QVariantMap w{{QStringLiteral("Gatunek"), QStringLiteral("Bydło")}};
        QCOMPARE(WpiszWiek(w, wpisany), zapisany);
        if (!zapisany) {
            // Comparing the keys also catches an age added as Null, which a look at the values
            // could miss.
            QCOMPARE(w.keys(), QStringList{"Gatunek"});
            return;
        }
        QCOMPARE(w.value("Wiek").toDouble(), liczba);
        // Checked apart from the text, since a Null turned into a string is empty and would look
        // like an empty text.
        QCOMPARE(w.value(KolumnaTekstuWieku).isNull(), tekst.isNull());
        if (!tekst.isNull()) QCOMPARE(w.value(KolumnaTekstuWieku).toString(), tekst.toString());
        // read back as it was typed (the text too long for its column by its number)
        QCOMPARE(TekstWieku(w.value("Wiek"), w.value(KolumnaTekstuWieku)),
                 tekst.isNull() ? QStringLiteral("12") : wpisany.trimmed());
    }

    // The copy a printout reads: the number and the text the age reads as.
    void kopiujWiek_data() {
        QTest::addColumn<sql::Row>("zrodlo");
        QTest::addColumn<QVariant>("tekst");  // invalid: no WiekTekst in the copy
        QTest::newRow("ten months") << wierszWieku({{"Wiek", 9.1}, {KolumnaTekstuWieku, "9,10"}}) << QVariant("9,10");
        QTest::newRow("a file made before") << wierszWieku({{"Wiek", 9.1}}) << QVariant("9,1");
        QTest::newRow("a stale text") << wierszWieku({{"Wiek", 5.0}, {KolumnaTekstuWieku, "9,10"}}) << QVariant("5");
        QTest::newRow("no age") << wierszWieku({{"Wiek", BezWieku}, {KolumnaTekstuWieku, "9,10"}}) << QVariant();
        QTest::newRow("age column of text") << wierszWieku({{"Wiek", "do 1 roku"}}) << QVariant();
    }
    void kopiujWiek() {
        QFETCH(sql::Row, zrodlo);
        QFETCH(QVariant, tekst);
        // A text from before is put in on purpose: where the row gives no age text, "przed" must
        // not survive the copy and stand beside another age.
        QVariantMap w{{KolumnaTekstuWieku, QStringLiteral("przed")}};
        KopiujWiek(w, zrodlo);
        QCOMPARE(w.value(KolumnaTekstuWieku), tekst);
        QCOMPARE(w.value("Wiek"), zrodlo.value("Wiek").isNull() ? QVariant() : zrodlo.value("Wiek"));
    }

    void wiekPoDacieFillsTheWindowsFields() {
        OknoWieku o;
        o.wpiszDate("15.03.2020");
        WiekPoDacie(&o.okno);
        QCOMPARE(o.wiek->text(), QStringLiteral("3,2"));
        QCOMPARE(o.jednostka->currentText(), QStringLiteral("lat"));
        // The same window is used again with a new test date, so the second call has to replace
        // both the number and the unit of the first.
        o.dataBadania->setText("05.02.2023");
        o.wpiszDate("10.01.2023");
        WiekPoDacie(&o.okno);
        QCOMPARE(o.wiek->text(), QStringLiteral("4"));
        QCOMPARE(o.jednostka->currentText(), QStringLiteral("tyg"));
        // The unit was chosen from the list, not added to it as a further entry.
        QCOMPARE(o.jednostka->count(), 3);
        QVERIFY(fx.messages.entries.isEmpty());
    }

    void wiekPoDacieIgnoresABadBirthDate_data() {
        QTest::addColumn<QString>("dataUr");
        QTest::newRow("empty") << "";
        QTest::newRow("short") << "1.2.2023";
        // Ten characters in the right shape but no such day, so neither length nor layout is
        // enough to accept a date.
        QTest::newRow("not a date") << "31.02.2023";
        QTest::newRow("text") << "abcdefghij";
    }
    void wiekPoDacieIgnoresABadBirthDate() {
        QFETCH(QString, dataUr);
        OknoWieku o;
        o.wpiszDate(dataUr);
        WiekPoDacie(&o.okno);
        QCOMPARE(o.wiek->text(), QStringLiteral("7"));
        QCOMPARE(o.jednostka->currentText(), QStringLiteral("lat"));
        QVERIFY(fx.messages.entries.isEmpty());
    }

    void wiekPoDacieWarnsWhenBornOnTheTestDay() {
        OknoWieku o;
        o.wpiszDate("10.06.2023");
        WiekPoDacie(&o.okno);
        // Comes before entries[0] is read, as the slot ends here when no box was shown.
        QCOMPARE(fx.messages.entries.size(), 1);
        const auto& box = fx.messages.entries[0].box;
        QCOMPARE(box.title, QStringLiteral("OSTRZEŻENIE"));
        QCOMPARE(box.icon, msg::Icon::Warning);
        QVERIFY(box.text.startsWith("Data urodzenia musi być mniejsza od aktualnie ustawionej daty badania/pobrania!"));
        QVERIFY(box.text.endsWith("Popraw!"));
        // The 7 set by OknoWieku is gone: after this warning no age remains that would not fit the
        // date, while the unit is left alone. With a bad test date, in the next slot, the 7 stays.
        QCOMPARE(o.wiek->text(), QString());
        QCOMPARE(o.jednostka->currentText(), QStringLiteral("lat"));
    }

    void wiekPoDacieWithABadTestDateSaysSoAndChangesNothing() {
        OknoWieku o;
        o.dataBadania->setText("brak daty");
        o.wpiszDate("15.03.2020");
        WiekPoDacie(&o.okno);
        QCOMPARE(fx.messages.titles(), QStringList{"Powiadom programistę!"});
        QCOMPARE(o.wiek->text(), QStringLiteral("7"));
    }

    // The one rule, however the date comes in: an age typed over the formed one stays while
    // the birth date stays; another date forms it again.
    void aTypedAgeIsNeverFormedOver_data() {
        QTest::addColumn<std::optional<QString>>("nowaData");  // none: the date typed, then left
        QTest::addColumn<QString>("wiek");
        QTest::newRow("the box left unchanged") << std::optional<QString>() << "5";
        QTest::newRow("the same date picked or looked up") << std::optional<QString>("15.03.2020") << "5";
        // 15.03.2019 to 10.06.2023 is 50 completed months, 4 years and 2 months, which replaces
        // the typed 5.
        QTest::newRow("another date picked or looked up") << std::optional<QString>("15.03.2019") << "4,2";
    }
    void aTypedAgeIsNeverFormedOver() {
        QFETCH(std::optional<QString>, nowaData);
        QFETCH(QString, wiek);
        OknoWieku o;
        o.wpiszDate("15.03.2020");
        WiekPoDacie(&o.okno);
        QCOMPARE(o.wiek->text(), QStringLiteral("3,2"));
        o.wpiszWiek("5");
        WiekPoDacie(&o.okno, nowaData);
        QCOMPARE(o.wiek->text(), wiek);
        // A date handed over as the second argument is also written into the birth date box;
        // without one the box keeps what was typed.
        QCOMPARE(o.dataUr->text(), nowaData.value_or(QStringLiteral("15.03.2020")));
        // a date typed anew forms it again
        o.wpiszDate("15.03.2018");
        WiekPoDacie(&o.okno);
        QCOMPARE(o.wiek->text(), QStringLiteral("5,2"));
        QVERIFY(fx.messages.entries.isEmpty());
    }
    // A date the program put there with a record (the age read with it) is no change.
    void aDateReadWithItsRecordFormsNothing() {
        OknoWieku o;
        o.dataUr->setText("15.03.2020");
        // Differs from the 3,2 these dates would give, so an age formed by mistake would show.
        o.wiek->setText("9,10");
        WiekPoDacie(&o.okno);
        QCOMPARE(o.wiek->text(), QStringLiteral("9,10"));
        WiekPoDacie(&o.okno, QStringLiteral("15.03.2020"));
        QCOMPARE(o.wiek->text(), QStringLiteral("9,10"));
    }
};
TAVREL_TEST(WiekTest)

#include "test_wiek.moc"
