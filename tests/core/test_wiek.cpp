#include "platform/errors.h"
#include "core/wiek.h"
#include "support/fixture.h"
#include "support/testmain.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTest>

using namespace tavrel;

namespace {
// A window with the three fields the age is computed in.
struct OknoWieku {
    QWidget okno;
    QLineEdit* dataUr = new QLineEdit(&okno);
    QLineEdit* wiek = new QLineEdit(&okno);
    QComboBox* jednostka = new QComboBox(&okno);
    OknoWieku() {
        dataUr->setObjectName("TextDataUr");
        wiek->setObjectName("TextWiek");
        jednostka->setObjectName("ComboWiek");
        jednostka->addItems({"tyg", "m-c", "lat"});
        wiek->setText("7");
        jednostka->setCurrentText("lat");
    }
};
}  // namespace

class WiekTest : public QObject {
    Q_OBJECT
    test::Fixture fx;

private Q_SLOTS:
    void init() { fx.messages.clear(); }

    void obliczWiek_data() {
        QTest::addColumn<QDate>("urodzenie");
        QTest::addColumn<QDate>("badanie");
        QTest::addColumn<QString>("liczba");
        QTest::addColumn<QString>("jednostka");
        auto d = [](const char* s) { return QDate::fromString(s, "dd.MM.yyyy"); };
        QTest::newRow("weeks") << d("10.01.2023") << d("05.02.2023") << "4" << "tyg";
        QTest::newRow("across month end") << d("31.01.2023") << d("02.02.2023") << "0" << "tyg";
        QTest::newRow("half month") << d("25.05.2022") << d("20.03.2023") << "9,5" << "m-c";
        QTest::newRow("day difference 15+") << d("05.05.2022") << d("20.03.2023") << "10" << "m-c";
        QTest::newRow("two and a half") << d("20.01.2023") << d("10.04.2023") << "2,5" << "m-c";
        QTest::newRow("born 20th, tested 5th") << d("20.01.2022") << d("05.06.2022") << "4" << "m-c";
        QTest::newRow("same day of month") << d("10.01.2022") << d("10.06.2022") << "5" << "m-c";
        QTest::newRow("two years") << d("01.01.2021") << d("01.01.2023") << "2" << "lat";
        QTest::newRow("years and months") << d("15.03.2020") << d("10.06.2023") << "3,2" << "lat";
        QTest::newRow("23 months") << d("01.02.2021") << d("01.01.2023") << "23" << "m-c";
        QTest::newRow("23,5 months") << d("10.01.2021") << d("01.01.2023") << "23,5" << "m-c";
        QTest::newRow("one day") << d("04.02.2023") << d("05.02.2023") << "1" << "tyg";
        // Eight Sundays but not yet two completed months: still counted in weeks.
        QTest::newRow("gap of the rules") << d("01.01.2023") << d("26.02.2023") << "8" << "tyg";
    }
    void obliczWiek() {
        QFETCH(QDate, urodzenie);
        QFETCH(QDate, badanie);
        QFETCH(QString, liczba);
        QFETCH(QString, jednostka);
        const auto w = ObliczWiek(urodzenie, badanie);
        QVERIFY(w);
        QCOMPARE(w->liczba, liczba);
        QCOMPARE(w->jednostka, jednostka);
    }
    void obliczWiekRefusesBirthNotBeforeTest() {
        QVERIFY(!ObliczWiek(QDate(2023, 1, 1), QDate(2023, 1, 1)));
        QVERIFY(!ObliczWiek(QDate(2023, 1, 2), QDate(2023, 1, 1)));
    }

    void liczWiekFillsTheWindowsFields() {
        OknoWieku o;
        o.dataUr->setText("15.03.2020");
        LiczWiek(&o.okno, "10.06.2023");
        QCOMPARE(o.wiek->text(), QStringLiteral("3,2"));
        QCOMPARE(o.jednostka->currentText(), QStringLiteral("lat"));
        o.dataUr->setText("10.01.2023");
        LiczWiek(&o.okno, "05.02.2023");
        QCOMPARE(o.wiek->text(), QStringLiteral("4"));
        QCOMPARE(o.jednostka->currentText(), QStringLiteral("tyg"));
        QCOMPARE(o.jednostka->count(), 3);
        QVERIFY(fx.messages.entries.isEmpty());
    }

    void liczWiekIgnoresABadBirthDate_data() {
        QTest::addColumn<QString>("dataUr");
        QTest::newRow("empty") << "";
        QTest::newRow("short") << "1.2.2023";
        QTest::newRow("not a date") << "31.02.2023";
        QTest::newRow("text") << "abcdefghij";
    }
    void liczWiekIgnoresABadBirthDate() {
        QFETCH(QString, dataUr);
        OknoWieku o;
        o.dataUr->setText(dataUr);
        LiczWiek(&o.okno, "10.06.2023");
        QCOMPARE(o.wiek->text(), QStringLiteral("7"));
        QCOMPARE(o.jednostka->currentText(), QStringLiteral("lat"));
        QVERIFY(fx.messages.entries.isEmpty());
    }

    void liczWiekWarnsWhenBornOnTheTestDay() {
        OknoWieku o;
        o.dataUr->setText("10.06.2023");
        LiczWiek(&o.okno, "10.06.2023");
        QCOMPARE(fx.messages.entries.size(), 1);
        const auto& box = fx.messages.entries[0].box;
        QCOMPARE(box.title, QStringLiteral("OSTRZEŻENIE"));
        QCOMPARE(box.icon, msg::Icon::Warning);
        QVERIFY(box.text.startsWith("Data urodzenia musi być mniejsza od aktualnie ustawionej daty badania/pobrania!"));
        QVERIFY(box.text.endsWith("Popraw!"));
        QCOMPARE(o.wiek->text(), QString());
        QCOMPARE(o.jednostka->currentText(), QStringLiteral("lat"));
    }

    void liczWiekWithABadTestDateRaisesTypeError() {
        OknoWieku o;
        o.dataUr->setText("15.03.2020");
        try {
            LiczWiek(&o.okno, "brak daty");
            QFAIL("no error");
        } catch (const Blad& b) {
            QCOMPARE(b.numer, nr::NiezgodnoscTypow);
        }
        QCOMPARE(o.wiek->text(), QStringLiteral("7"));
    }
};
TAVREL_TEST(WiekTest)

#include "test_wiek.moc"
