#include "platform/dateformat.h"
#include "support/testmain.h"

#include <QSettings>
#include <QTest>

using namespace tavrel;

class DateFormatTest : public QObject {
    Q_OBJECT

    static QVariant usersSetting() {
        QSettings s(QStringLiteral("Tavrel"), QStringLiteral("tavrel"));
        return s.value(QStringLiteral("format/data"));
    }

private Q_SLOTS:
    void init() { resetFormatDaty(); }
    void cleanup() { resetFormatDaty(); }

    void defaultIsDayMonthYear() { QCOMPARE(PodajFormatDaty(), QStringLiteral("dd.MM.yyyy")); }

    void setOnlyWhenDifferentIgnoringCase() {
        const QVariant before = usersSetting();
        UstawFormatDaty(QStringLiteral("yyyy-MM-dd"));
        QCOMPARE(PodajFormatDaty(), QStringLiteral("yyyy-MM-dd"));
        // The same format in other letter case is not a change.
        UstawFormatDaty(QStringLiteral("YYYY-mm-DD"));
        QCOMPARE(PodajFormatDaty(), QStringLiteral("yyyy-MM-dd"));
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
        QTest::newRow("no leap day") << dmy << "29.02.2023" << QDate();
        QTest::newRow("no such day") << dmy << "31.04.2024" << QDate();
        QTest::newRow("month 13") << dmy << "01.13.2024" << QDate();
        QTest::newRow("short numbers") << dmy << "5.3.2024" << QDate();
        QTest::newRow("two-digit year") << dmy << "05.03.24" << QDate();
        QTest::newRow("trailing text") << dmy << "05.03.2024r" << QDate();
        QTest::newRow("other format") << dmy << "2024-03-05" << QDate();
        QTest::newRow("empty") << dmy << "" << QDate();
        QTest::newRow("empty mask") << dmy << "__.__.____" << QDate();
        QTest::newRow("year first") << "yyyy-MM-dd" << "2024-03-05" << QDate(2024, 3, 5);
        QTest::newRow("year first refuses dmy") << "yyyy-MM-dd" << "05.03.2024" << QDate();
    }
    void datesInTheFormat() {
        QFETCH(QString, format);
        QFETCH(QString, text);
        QFETCH(QDate, date);
        UstawFormatDaty(format);
        QCOMPARE(dataZTekstu(text), date);
        if (date.isValid()) QCOMPARE(dataTekst(date), text.trimmed());
    }

    void missingDateIsEmptyText() { QCOMPARE(dataTekst(QDate()), QString()); }

    void numbersHaveADecimalComma() {
        const QLocale l = liczby();
        bool ok = false;
        QCOMPARE(l.toDouble(QStringLiteral("1,5"), &ok), 1.5);
        QVERIFY(ok);
        l.toDouble(QStringLiteral("1.5"), &ok);
        QVERIFY(!ok);
        QCOMPARE(l.toString(1.5), QStringLiteral("1,5"));
        QCOMPARE(l.toString(1234.5, 'f', 2), QStringLiteral("1234,50"));
        QCOMPARE(l.toString(-0.25), QStringLiteral("-0,25"));
        QCOMPARE(l.decimalPoint(), QStringLiteral(","));
    }
};

TAVREL_TEST(DateFormatTest)

#include "test_dateformat.moc"
