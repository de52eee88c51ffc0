/*
 * Checks the date format held for the whole process, and the functions that read and write dates,
 * amounts and numbers as a clerk types or sees them. Most checks are tables: a `_data` function
 * fills the rows and the slot of the same name runs once for each row. The format is state the
 * tests share, so it is put back to its default around them. Tables write a refusal as an invalid
 * date, an empty text or "-", and the slots turn an empty result into that same mark before
 * comparing. The number tables run one text through several grammars, so a change to one grammar
 * shows up beside the others.
 */
#include "platform/dateformat.h"
#include "platform/liczby.h"
#include "platform/kwoty.h"
#include "support/testmain.h"

#include <QDateTime>
#include <QSettings>
#include <QTest>
#include <limits>

using namespace tavrel;

class DateFormatTest : public QObject {
    Q_OBJECT

    static QVariant usersSetting() {
        // The organisation and application are named here, so the lookup does not depend on what
        // the test program calls itself. Where the key was not set, the value is an invalid
        // QVariant, and comparing two of those still works.
        QSettings s(QStringLiteral("Tavrel"), QStringLiteral("tavrel"));
        return s.value(QStringLiteral("format/data"));
    }

private Q_SLOTS:
    // QTest calls this before each test function and, for a table, before each row, so a row that
    // sets "yyyy-MM-dd" does not change what the next one reads.
    void init() { resetFormatDaty(); }
    // This runs after a failed check too: QCOMPARE only returns from the test function.
    void cleanup() { resetFormatDaty(); }

    void defaultIsDayMonthYear() { QCOMPARE(PodajFormatDaty(), QStringLiteral("dd.MM.yyyy")); }

    void setOnlyWhenDifferentIgnoringCase() {
        // Taken before the first change, so that the comparison at the end can notice a write made
        // by any of the setter calls between.
        const QVariant before = usersSetting();
        UstawFormatDaty(QStringLiteral("yyyy-MM-dd"));
        QCOMPARE(PodajFormatDaty(), QStringLiteral("yyyy-MM-dd"));
        // The same format in other letter case is not a change.
        UstawFormatDaty(QStringLiteral("YYYY-mm-DD"));
        // The first spelling has to stay, because letter case has a meaning in Qt's patterns: `MM`
        // is the month and `mm` the minutes. Taking over "YYYY-mm-DD" would leave a format that
        // writes no month.
        QCOMPARE(PodajFormatDaty(), QStringLiteral("yyyy-MM-dd"));
        // An empty format is ignored; it neither clears the current one nor brings back the
        // default.
        UstawFormatDaty(QString());
        QCOMPARE(PodajFormatDaty(), QStringLiteral("yyyy-MM-dd"));
        UstawFormatDaty(QStringLiteral("dd.MM.yyyy"));
        QCOMPARE(PodajFormatDaty(), QStringLiteral("dd.MM.yyyy"));
        // Tests never write the user's settings.
        QCOMPARE(usersSetting(), before);
        resetFormatDaty();
        QCOMPARE(PodajFormatDaty(), QStringLiteral("dd.MM.yyyy"));
    }

    void datesInTheFormat_data() {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QDate>("date");
        const QString dmy = QStringLiteral("dd.MM.yyyy");
        QTest::newRow("plain") << dmy << "05.03.2024" << QDate(2024, 3, 5);
        QTest::newRow("leap day") << dmy << "29.02.2024" << QDate(2024, 2, 29);
        QTest::newRow("blanks around") << dmy << " 31.12.1999 " << QDate(1999, 12, 31);
        // 2023 is not a leap year. The refusal has to be a missing value, not a day moved on to 1
        // March.
        QTest::newRow("no leap day") << dmy << "29.02.2023" << QDate();
        QTest::newRow("no such day") << dmy << "31.04.2024" << QDate();
        QTest::newRow("month 13") << dmy << "01.13.2024" << QDate();
        // The format's `dd` and `MM` do not demand leading zeros when reading, but its `yyyy` does
        // demand a full year: the next row is refused, not put into some century.
        QTest::newRow("short numbers") << dmy << "5.3.2024" << QDate(2024, 3, 5);
        QTest::newRow("two-digit year") << dmy << "05.03.24" << QDate();
        QTest::newRow("trailing text") << dmy << "05.03.2024r" << QDate();
        QTest::newRow("other format") << dmy << "2024-03-05" << QDate();
        QTest::newRow("empty") << dmy << "" << QDate();
        // What a box with an input mask holds before anything is typed; it is no date, just like
        // the empty text.
        QTest::newRow("empty mask") << dmy << "__.__.____" << QDate();
        QTest::newRow("year first") << "yyyy-MM-dd" << "2024-03-05" << QDate(2024, 3, 5);
        // Only the current format is tried. The same text is read as 5 March under "dd.MM.yyyy",
        // so the reader must not fall back to the default.
        QTest::newRow("year first refuses dmy") << "yyyy-MM-dd" << "05.03.2024" << QDate();
    }
    void datesInTheFormat() {
        QFETCH(QString, format);
        QFETCH(QString, text);
        QFETCH(QDate, date);
        UstawFormatDaty(format);
        // A refusal becomes an invalid QDate, which equals the `QDate()` written in the rows.
        QCOMPARE(CzytajDate(text).value_or(QDate()), date);
        // The text written need not be the text read: "5.3.2024" comes back as "05.03.2024", and
        // reading that must give the same day. An invalid date is left out, since its text is
        // empty and would be refused.
        if (date.isValid()) QCOMPARE(CzytajDate(dataTekst(date)), std::optional<QDate>(date));
    }

    void missingDateIsEmptyText() { QCOMPARE(dataTekst(QDate()), QString()); }

    // A stored moment's text: the ISO reader takes only a whole ISO text (what the move to the
    // server and a column's conversion refuse otherwise), the stored-value reader also one
    // with blanks around it or beginning with an ISO date (at its midnight).
    void storedMoments_data() {
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<QDateTime>("iso");
        QTest::addColumn<QDateTime>("wartosc");
        // The first moment of the day in local time, which is not 00:00 in a zone whose clocks
        // skip midnight.
        const QDateTime polnoc = QDate(2024, 3, 15).startOfDay();
        const QDateTime chwila(QDate(2024, 3, 15), QTime(10, 11, 12));
        QTest::newRow("a date alone") << "2024-03-15" << polnoc << polnoc;
        QTest::newRow("with its time") << "2024-03-15T10:11:12" << chwila << chwila;
        QTest::newRow("a blank for the T") << "2024-03-15 10:11:12" << chwila << chwila;
        QTest::newRow("milliseconds") << "2024-03-15T10:11:12.345" << chwila.addMSecs(345) << chwila.addMSecs(345);
        // QDateTime compares moments, so wherever local time differs from UTC this row fails if
        // the "Z" is dropped.
        QTest::newRow("in UTC") << "2024-03-15T10:11:12Z" << QDateTime(QDate(2024, 3, 15), QTime(10, 11, 12), Qt::UTC)
                                << QDateTime(QDate(2024, 3, 15), QTime(10, 11, 12), Qt::UTC);
        QTest::newRow("blanks around it") << " 2024-03-15 " << QDateTime() << polnoc;
        QTest::newRow("an ISO date and more") << "2024-03-15 rano" << QDateTime() << polnoc;
        // Refused although it is the current format at this point: stored texts are read without
        // regard to the format set for typing.
        QTest::newRow("the program's format") << "15.03.2024" << QDateTime() << QDateTime();
        // It is shaped like an ISO date but names no day, so the more lenient reader refuses it as
        // well.
        QTest::newRow("no day such") << "2024-02-30" << QDateTime() << QDateTime();
        QTest::newRow("empty") << "" << QDateTime() << QDateTime();
    }
    void storedMoments() {
        QFETCH(QString, tekst);
        QFETCH(QDateTime, iso);
        QFETCH(QDateTime, wartosc);
        QCOMPARE(ChwilaIso(tekst), iso);
        QCOMPARE(ChwilaZWartosci(tekst), wartosc);
    }

    void numbersHaveADecimalComma() {
        const QLocale l = liczby();
        bool ok = false;
        QCOMPARE(l.toDouble(QStringLiteral("1,5"), &ok), 1.5);
        QVERIFY(ok);
        // `ok` is still true from the reading above, so this also shows that a refusal clears it.
        // The point must not be skipped as a separator either, which would give 15.
        l.toDouble(QStringLiteral("1.5"), &ok);
        QVERIFY(!ok);
        QCOMPARE(l.toString(1.5), QStringLiteral("1,5"));
        // No separator between the thousands, so the text can be typed back into a box that
        // refuses blanks inside a number.
        QCOMPARE(l.toString(1234.5, 'f', 2), QStringLiteral("1234,50"));
        QCOMPARE(l.toString(-0.25), QStringLiteral("-0,25"));
        QCOMPARE(l.decimalPoint(), QStringLiteral(","));
    }

    // Every amount of money shown or printed: two decimals after the comma.
    void amountsOfMoney_data() {
        QTest::addColumn<double>("wartosc");
        QTest::addColumn<QString>("tekst");
        QTest::newRow("one decimal") << 23.4 << "23,40";
        QTest::newRow("whole") << 34.0 << "34,00";
        QTest::newRow("three decimals") << 15.912 << "15,91";
        // The double nearest to 2.675 lies slightly below it, so plain rounding to two places
        // gives 2,67. The expected 2,68 needs rounding by the decimal value.
        QTest::newRow("half up") << 2.675 << "2,68";
        QTest::newRow("negative") << -0.5 << "-0,50";
        QTest::newRow("zero") << 0.0 << "0,00";
        QTest::newRow("large, no separator") << 123456.789 << "123456,79";
    }
    void amountsOfMoney() {
        QFETCH(double, wartosc);
        // QTEST fetches the named column itself and compares the result with it.
        QTEST(kwotaTekst(wartosc), "tekst");
    }
    // The one reader of a typed amount: what a box of two places, six digits and nine
    // characters (an amount of money) and one of four places taking a minus (a rate) make
    // of a text, and the words of its refusal naming the box.
    void typedAmounts_data() {
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<bool>("stawka");
        // For example "12,5" is 125000. A refused row holds 0 here, which is not compared.
        QTest::addColumn<qint64>("wartosc");  // ten-thousandths
        QTest::addColumn<QString>("odmowa");  // "" when read
        const QString zle = QStringLiteral("Wartość w polu „Pole” nie jest liczbą (cyfry z przecinkiem dziesiętnym, np. 12,50). Popraw!");
        QTest::newRow("comma") << "12,5" << false << qint64(125000) << "";
        QTest::newRow("blanks around, comma alone") << " 12, " << false << qint64(120000) << "";
        QTest::newRow("leading zeros") << "0007" << false << qint64(70000) << "";
        // Four places in a box of two, yet accepted, because the extra ones are zeros and change
        // nothing; "12,345" below is refused.
        QTest::newRow("zeros past the places") << "4,5000" << false << qint64(45000) << "";
        QTest::newRow("letters") << "xyz" << false << qint64(0) << zle;
        QTest::newRow("an exponent") << "1e308" << false << qint64(0) << zle;
        QTest::newRow("a decimal point") << "12.50" << false << qint64(0) << zle;
        QTest::newRow("a plus") << "+5" << false << qint64(0) << zle;
        QTest::newRow("blank") << " " << false << qint64(0) << zle;
        // The sign itself is refused, though the value would be zero. The next row reads the same
        // text where a minus is allowed.
        QTest::newRow("minus zero") << "-0" << false << qint64(0) << "Wartość w polu „Pole” nie może być ujemna. Popraw!";
        QTest::newRow("minus zero, a rate") << "-0" << true << qint64(0) << "";
        QTest::newRow("negative rate") << "-0,5" << true << qint64(-5000) << "";
        QTest::newRow("three places") << "12,345" << false << qint64(0)
                                      << "Wartość w polu „Pole” może mieć najwyżej 2 miejsca po przecinku. Popraw!";
        QTest::newRow("three places, a rate") << "12,345" << true << qint64(123450) << "";
        // Far more digits than a qint64 holds, so the length has to be noticed before the number
        // is built up; an overflow could pass for a small amount.
        QTest::newRow("forty digits") << QString(40, u'9') << false << qint64(0)
                                      << "Wartość w polu „Pole” jest zbyt duża lub zbyt długa: najwyżej 999999,99. Popraw!";
        // Six digits, the comma and two places make exactly the nine characters allowed. In
        // ten-thousandths the value is past 32 bits, hence qint64.
        QTest::newRow("the largest") << "999999,99" << false << qint64(9999999900) << "";
        // The same value as the row above, but the leading zero makes ten characters. Leading
        // zeros are accepted only while the text fits the width.
        QTest::newRow("beyond the column") << "0999999,99" << false << qint64(0)
                                           << "Wartość w polu „Pole” jest zbyt duża lub zbyt długa: najwyżej 999999,99. Popraw!";
    }
    void typedAmounts() {
        QFETCH(QString, tekst);
        QFETCH(bool, stawka);
        QFETCH(QString, odmowa);
        // The third number is the width in characters. The rate's 0 sets no such limit: "12,345"
        // is read with it.
        const MiaraKwoty miara = stawka ? MiaraKwoty{4, 4, 0, true} : MiaraKwoty2;
        const KwotaWpisana k = CzytajKwoteWpisana(tekst, miara);
        // The words quote the limits, so they must be made with the same measure the text was read
        // with.
        QCOMPARE(k.wada ? OpisWadyKwoty(*k.wada, miara, QStringLiteral("Pole")) : QString(), odmowa);
        if (k) QTEST(k.dziesieciotysieczne, "wartosc");
    }
    void aColumnNarrowerThanTheDigitsIsToldByItsWidth() {
        // "12345" fits the seven characters but has one digit too many before the comma. Four
        // digits, the comma and four places would need nine characters, so the refusal names the
        // width and not a largest amount that could not be typed.
        const MiaraKwoty cena{4, 4, 7, false};
        const KwotaWpisana k = CzytajKwoteWpisana(QStringLiteral("12345"), cena);
        // On failure this leaves the test, so the defect below is not dereferenced for an amount
        // that was read.
        QVERIFY(!k);
        QCOMPARE(OpisWadyKwoty(*k.wada, cena, QStringLiteral("Cena")),
                 QStringLiteral("Wartość w polu „Cena” jest zbyt długa: najwyżej 7 znaków. Popraw!"));
    }

    // An amount typed and taken, written in the money format with the places past the second
    // its value needs; a stored one with a decimal point read as with the comma.
    void amountsInTheMoneyFormat_data() {
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<QString>("format");  // "" where the reader takes nothing
        QTest::newRow("one place") << "0,5" << "0,50";
        QTest::newRow("whole") << "12" << "12,00";
        QTest::newRow("three places") << "5,304" << "5,304";
        QTest::newRow("four places") << "0,1234" << "0,1234";
        // Zeros at the end are dropped only down to two places: "5,3040" becomes "5,304", while
        // "0,5" is filled up to "0,50".
        QTest::newRow("a zero past the places needed") << "5,3040" << "5,304";
        // Rounding to two places would lose both the amount and its sign.
        QTest::newRow("negative below a grosz") << "-0,001" << "-0,001";
        QTest::newRow("negative") << "-5,3" << "-5,30";
        QTest::newRow("a point") << "12.5" << "";
        QTest::newRow("a plus") << "+5" << "";
    }
    void amountsInTheMoneyFormat() {
        QFETCH(QString, tekst);
        QFETCH(QString, format);
        const auto v = WartoscWpisana(tekst);
        QCOMPARE(v ? kwotaTekstDokladny(*v) : QString(), format);
        // stored, a point stands for the comma
        const auto z = WartoscZapisana(QString(tekst).replace(u',', u'.'));
        // Of these rows only the one with a plus is refused as a stored value; "12.5", refused
        // when typed, is read here.
        QCOMPARE(z.has_value(), !tekst.startsWith(u'+'));
        // Both readings must give the same number. `*z` holds a value here, since the only row
        // without one gives no `v` either.
        if (v) QCOMPARE(*z, *v);
    }

    void amountsFromGrosze() {
        // The argument's type chooses the unit: the qint64 3400 is in grosze, while the double
        // 34.0 in the table above gives the same text. Keep the cast, as a plain int fits neither
        // type better.
        QCOMPARE(kwotaTekst(qint64(3400)), QStringLiteral("34,00"));
        // The whole part of -5 grosze is 0, which carries no sign, so the minus has to be written
        // separately.
        QCOMPARE(kwotaTekst(qint64(-5)), QStringLiteral("-0,05"));
    }

    // The one conversion of a read number to a whole one: half to even, and nothing for
    // what no whole number holds.
    void wholeNumbers_data() {
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<QString>("calkowita");  // "" for none
        QTest::newRow("whole") << " 12 " << "12";
        // A tie goes to the even neighbour, so 2,5 gives 2 and 3,5 gives 4. Only an exact half is
        // a tie: 2,51 gives 3.
        QTest::newRow("half down to even") << "2,5" << "2";
        QTest::newRow("half up to even") << "3,5" << "4";
        QTest::newRow("negative half") << "-2,5" << "-2";
        QTest::newRow("above half") << "2,51" << "3";
        QTest::newRow("exponent") << "1,5E+3" << "1500";
        QTest::newRow("largest") << "9,2e18" << "9200000000000000000";
        QTest::newRow("smallest") << "-9223372036854775808" << "-9223372036854775808";
        // The largest qint64 is 2^63 - 1, which turns into 2^63 as a double. A check with `<=`
        // against it would let this value through, so the upper bound must be exclusive, while the
        // lower one, -2^63, is itself allowed.
        QTest::newRow("2^63") << "9223372036854775808" << "";
        QTest::newRow("1e19") << "1e19" << "";
        QTest::newRow("-1e19") << "-1e19" << "";
        // Too large for a double, so it must be refused and not carried on as infinity.
        QTest::newRow("past the double") << "1e400" << "";
        QTest::newRow("NaN") << "NaN" << "";
        QTest::newRow("nan") << "nan" << "";
        QTest::newRow("inf") << "inf" << "";
        QTest::newRow("-inf") << "-inf" << "";
        QTest::newRow("letters") << "abc" << "";
        QTest::newRow("empty") << "" << "";
        QTest::newRow("decimal point") << "1.5" << "";
    }
    void wholeNumbers() {
        QFETCH(QString, tekst);
        QFETCH(QString, calkowita);
        const auto n = CalkowitaWpisana(tekst, Gramatyka::ZWykladnikiem);
        QCOMPARE(n ? QString::number(*n) : QString(), calkowita);
    }

    // A whole number typed into a box or shown in a label, by the grammar of a typed number.
    // Each whole-number reading of a typed text: the boxes' (Gramatyka::Przecinkowa) and the
    // vaccination record's, which takes a plus and no comma at all (Gramatyka::CalaZeZnakiem).
    void typedWholeNumbers_data() {
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<QString>("calkowita");   // "" for none
        QTest::addColumn<QString>("zeZnakiem");  // "" for none
        QTest::newRow("whole") << " 12 " << "12" << "12";
        QTest::newRow("leading zeros") << "007" << "7" << "7";
        QTest::newRow("negative") << "-3" << "-3" << "-3";
        // The boxes accept a comma when only zeros follow it; the other grammar refuses the comma
        // itself, whatever comes after.
        QTest::newRow("zeros after the comma") << "12,00" << "12" << "";
        QTest::newRow("a comma alone after it") << "12," << "12" << "";
        QTest::newRow("eighteen digits") << "999999999999999999" << "999999999999999999" << "999999999999999999";
        // The limit is on digits, not on the type's range: 10^18 would fit a qint64, but it has
        // nineteen digits.
        QTest::newRow("nineteen digits") << "1000000000000000000" << "" << "";
        // No rounding here, unlike in the table above, where "2,5" gives 2: a fraction typed into
        // a box for whole numbers is an error.
        QTest::newRow("a fraction") << "12,5" << "" << "";
        QTest::newRow("a point") << "12.0" << "" << "";
        QTest::newRow("a plus") << "+12" << "" << "12";
        QTest::newRow("an exponent") << "1e3" << "" << "";
        QTest::newRow("a blank inside") << "1 2" << "" << "";
        QTest::newRow("a sign alone") << "-" << "" << "";
        QTest::newRow("blanks around a sign") << "  -3 " << "-3" << "-3";
        QTest::newRow("blanks only") << "   " << "" << "";
        QTest::newRow("a letter after it") << "12a" << "" << "";
        QTest::newRow("empty") << "" << "" << "";
    }
    void typedWholeNumbers() {
        QFETCH(QString, tekst);
        QFETCH(QString, calkowita);
        QFETCH(QString, zeZnakiem);
        const auto n = CalkowitaWpisana(tekst, Gramatyka::Przecinkowa);
        QCOMPARE(n ? QString::number(*n) : QString(), calkowita);
        const auto z = CalkowitaWpisana(tekst, Gramatyka::CalaZeZnakiem);
        QCOMPARE(z ? QString::number(*z) : QString(), zeZnakiem);
    }

    // The program's own format: what the login asks of the current one and makes it.
    void theProgramsOwnFormat() {
        QVERIFY(FormatWlasny(PodajFormatDaty()));
        // Letter case is ignored, as it is when a format is set.
        QVERIFY(FormatWlasny(QStringLiteral("DD.mm.YYYY")));
        // The number of letters does count: this format writes 5.3.2024 where the program's own
        // writes 05.03.2024.
        QVERIFY(!FormatWlasny(QStringLiteral("d.M.yyyy")));
        QVERIFY(PiszeJakFormatWlasny(QStringLiteral("dd.MM.yyyy")));
        QVERIFY(!PiszeJakFormatWlasny(QStringLiteral("yyyy-MM-dd")));
        UstawFormatDaty(QStringLiteral("yyyy-MM-dd"));
        QVERIFY(!FormatWlasny(PodajFormatDaty()));
        UstawFormatWlasny();
        QCOMPARE(PodajFormatDaty(), QStringLiteral("dd.MM.yyyy"));
    }

    // One text under each grammar of a typed number: the value each reads, "-" for none. The
    // columns: the program's format, with a point, whole with a sign, a sign with a point, the
    // rules' with an exponent, whole with one, and with one and a point.
    void grammarsOfATypedNumber_data() {
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<QStringList>("wartosci");
        // The text is also the row's name, so a failure shows its input. Both are taken as UTF-8
        // because some rows hold characters outside ASCII.
        const auto w = [](const char* t, std::initializer_list<const char*> l) {
            QStringList o;
            for (const char* x : l) o << QString::fromUtf8(x);
            QTest::newRow(t) << QString::fromUtf8(t) << o;
        };
        //       text            Przec.  ZKropka  CalaZn  ZnKrop  ZWykl   CalaZW  ZWKrop
        w("12",                 {"12",   "12",    "12",   "12",   "12",   "12",   "12"});
        w(" 12 ",               {"12",   "12",    "12",   "12",   "12",   "12",   "12"});
        w("1,5",                {"1.5",  "1.5",   "-",    "1.5",  "1.5",  "-",    "1.5"});
        w("1.5",                {"-",    "1.5",   "-",    "1.5",  "-",    "-",    "1.5"});
        w(",5",                 {"0.5",  "0.5",   "-",    "0.5",  "0.5",  "-",    "0.5"});
        w("5,",                 {"5",    "5",     "-",    "5",    "5",    "-",    "5"});
        w("-3",                 {"-3",   "-3",    "-3",   "-3",   "-3",   "-3",   "-3"});
        w("+3",                 {"-",    "-",     "3",    "3",    "3",    "3",    "3"});
        // This is the typographic minus sign, not the hyphen of "-3" above; only the three
        // grammars with an exponent read it.
        w("−3",                 {"-",    "-",     "-",    "-",    "-3",   "-3",   "-3"});
        w("1e3",                {"-",    "-",     "-",    "-",    "1000", "1000", "1000"});
        // The value is whole, yet the whole-number grammar refuses it: it judges how the text is
        // written, not what it comes to.
        w("1,5E+3",             {"-",    "-",     "-",    "-",    "1500", "-",    "1500"});
        w("1.5e3",              {"-",    "-",     "-",    "-",    "-",    "-",    "1500"});
        w("10 000",             {"-",    "-",     "-",    "-",    "10000", "10000", "-"});
        // Two separators in one number are refused even by the grammars that take either of them.
        w("1,5.3",              {"-",    "-",     "-",    "-",    "-",    "-",    "-"});
        w("1 2",                {"-",    "-",     "-",    "-",    "-",    "-",    "-"});
        w("12a",                {"-",    "-",     "-",    "-",    "-",    "-",    "-"});
        w("-",                  {"-",    "-",     "-",    "-",    "-",    "-",    "-"});
        w("",                   {"-",    "-",     "-",    "-",    "-",    "-",    "-"});
        w("inf",                {"-",    "-",     "-",    "-",    "-",    "-",    "-"});
        w("NaN",                {"-",    "-",     "-",    "-",    "-",    "-",    "-"});
        w("1e400",              {"-",    "-",     "-",    "-",    "-",    "-",    "-"});
        // Arabic-Indic digits. A test for digits in the whole of Unicode would accept them, so the
        // grammars have to ask for 0 to 9.
        w("١٢",       {"-",    "-",     "-",    "-",    "-",    "-",    "-"});
    }
    void grammarsOfATypedNumber() {
        QFETCH(QString, tekst);
        QFETCH(QStringList, wartosci);
        const Gramatyka g[] = {Gramatyka::Przecinkowa,      Gramatyka::ZKropka,       Gramatyka::CalaZeZnakiem,
                               Gramatyka::ZeZnakiemIKropka, Gramatyka::ZWykladnikiem, Gramatyka::CalaZWykladnikiem,
                               Gramatyka::ZWykladnikiemIKropka};
        // Checked before the loop, because a row with too many entries would index past the end of
        // `g`.
        QCOMPARE(wartosci.size(), int(std::size(g)));
        for (int i = 0; i < wartosci.size(); ++i) {
            const auto v = LiczbaWpisana(tekst, g[i]);
            // Seventeen significant digits tell any two doubles apart, so a slightly wrong value
            // is not hidden. A new row should use a value that is exact in binary, like 1.5; 0.1
            // would print as 0.10000000000000001.
            QCOMPARE(v ? QString::number(*v, 'g', 17) : QStringLiteral("-"), wartosci[i]);
            // The yes-or-no check has to agree with the reader for each text and grammar.
            QCOMPARE(CzyLiczba(tekst, g[i]), v.has_value());
        }
    }

    // The parts of a number are the program's format's: a grammar with an exponent has none.
    void partsOnlyOfTheProgramsFormat() {
        // Blanks and leading zeros go, the sign is kept apart, and the zero at the end of "50"
        // stays, since the parts are text and not values.
        const auto l = RozbierzLiczbe(" -007,50 ", Gramatyka::Przecinkowa);
        QVERIFY(l && l->ujemna && l->przecinek);
        QCOMPARE(l->calkowite, QStringLiteral("7"));
        QCOMPARE(l->ulamek, QStringLiteral("50"));
        QVERIFY(RozbierzLiczbe("7.5", Gramatyka::ZKropka));
        // The grammar can still read a number with a comma, as "1,5" shows above; it only refuses
        // to split it into parts.
        QVERIFY(!RozbierzLiczbe("7,5", Gramatyka::ZWykladnikiem));
        QCOMPARE(CalkowitaWpisana32("2147483647", Gramatyka::CalaZeZnakiem), std::optional<int>(2147483647));
        // One past the largest 32-bit value must be refused, not wrapped round to a negative
        // number.
        QVERIFY(!CalkowitaWpisana32("2147483648", Gramatyka::CalaZeZnakiem));
        QCOMPARE(CalkowitaWpisana("2,5", Gramatyka::ZWykladnikiemIKropka), std::optional<qint64>(2));
        QCOMPARE(CalkowitaWpisana("3.5", Gramatyka::ZWykladnikiemIKropka), std::optional<qint64>(4));
        // A comma is refused here even before a zero. The next line reads "3.0" as 3, because that
        // grammar takes a fraction and the value is whole.
        QVERIFY(!CalkowitaWpisana("3,0", Gramatyka::CalaZWykladnikiem));
        QCOMPARE(CalkowitaWpisana("3.0", Gramatyka::ZeZnakiemIKropka), std::optional<qint64>(3));
    }

    void finiteNumbersOnly() {
        QCOMPARE(LiczbaWpisana(" 1,5 ", Gramatyka::ZWykladnikiem), std::optional<double>(1.5));
        // A finite double is enough here; turning the same text into a whole number is refused in
        // the table above.
        QCOMPARE(LiczbaWpisana("1e19", Gramatyka::ZWykladnikiem), std::optional<double>(1e19));
        for (const char* t : {"NaN", "inf", "-inf", "1e400", "", "  ", "x"}) QVERIFY2(!LiczbaWpisana(t, Gramatyka::ZWykladnikiem), t);
        // C++ leaves the conversion of NaN or infinity to an integer undefined, so both must be
        // caught before the cast.
        QVERIFY(!calkowita(std::numeric_limits<double>::quiet_NaN()));
        QVERIFY(!calkowita(std::numeric_limits<double>::infinity()));
        QCOMPARE(calkowita(-0.5), std::optional<qint64>(0));
        QCOMPARE(calkowita(0.5), std::optional<qint64>(0));
        QCOMPARE(calkowita(1.5), std::optional<qint64>(2));
    }
};

TAVREL_TEST(DateFormatTest)

#include "test_dateformat.moc"
