// The district's own office row made from the institution's header lines (PowiatZNaglowkow),
// wherever on the lines the clerk put the street, the postal code with the town and the
// telephone: each part in its column, the name whole up to its column's width and ending in
// "…" where it must be cut, so that the office's line in the batch frames reads whole.
#include "mainwindow/FormUzytkownik.h"
#include "support/testmain.h"

#include <QTest>

using namespace tavrel;

class PowiatZNaglowkowTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void officeRowTakesEachPartWhereverTheLinesHoldIt_data() {
        QTest::addColumn<QStringList>("linie");
        QTest::addColumn<QStringList>("wiersz");  // NAZWA, Ulica, KodPocztowy, Miasto, Telefon, W
        QTest::newRow("a line for each part") << QStringList{QStringLiteral("Powiatowy Inspektorat Weterynarii"), QStringLiteral("w Lipnie"),
                                                             QStringLiteral("ul. Polna 1"), QStringLiteral("87-600 Lipno"),
                                                             QStringLiteral("tel. 54 000 00 00")}
                                              << QStringList{QStringLiteral("Powiatowy Inspektorat Weterynarii w Lipnie"), QStringLiteral("ul. Polna 1"),
                                                             QStringLiteral("87-600"), QStringLiteral("Lipno"), QStringLiteral("tel. 54 000 00 00"),
                                                             QStringLiteral("Lipnie")};
        QTest::newRow("the street after the name, the town with the telephone")
            << QStringList{QStringLiteral("Powiatowy Inspektorat Weterynarii"), QStringLiteral("w Grodzisku Mazowieckim ul. Jana Kochanowskiego 1"),
                           QStringLiteral("05-825 Grodzisk Mazowiecki, tel. 22 755 11 22, fax 22 755 11 23"), QStringLiteral("e-mail: piw@grodzisk.pl"),
                           QString()}
            << QStringList{QStringLiteral("Powiatowy Inspektorat Weterynarii w Grodzisku Mazowieckim"), QStringLiteral("ul. Jana Kochanowskiego 1"),
                           QStringLiteral("05-825"), QStringLiteral("Grodzisk Mazowiecki"), QStringLiteral("tel. 22 755 11 22"),
                           QStringLiteral("Grodzisku Mazowieckim")};
        const QString dluga = QStringLiteral("Powiatowy Inspektorat Weterynarii Zakład Higieny Weterynaryjnej i Ochrony Zdrowia Zwierząt Gospodarskich");
        QTest::newRow("a name longer than its column")
            << QStringList{dluga, QStringLiteral("w Lipnie"), QStringLiteral("ul. Polna 1"), QStringLiteral("87-600 Lipno"), QString()}
            << QStringList{(dluga + QStringLiteral(" w Lipnie")).left(99) + QStringLiteral("…"), QStringLiteral("ul. Polna 1"), QStringLiteral("87-600"),
                           QStringLiteral("Lipno"), QString(), QStringLiteral("Lipnie")};
    }
    void officeRowTakesEachPartWhereverTheLinesHoldIt() {
        QFETCH(QStringList, linie);
        QFETCH(QStringList, wiersz);
        const QVariantMap w = PowiatZNaglowkow(linie, QString());
        const QStringList kolumny{QStringLiteral("NAZWA"), QStringLiteral("Ulica"), QStringLiteral("KodPocztowy"),
                                  QStringLiteral("Miasto"), QStringLiteral("Telefon"), QStringLiteral("W")};
        for (int i = 0; i < kolumny.size(); ++i) QCOMPARE(w.value(kolumny[i]).toString(), wiersz[i]);
        QVERIFY(w.value(QStringLiteral("NAZWA")).toString().size() <= 100);
    }
};
TAVREL_TEST(PowiatZNaglowkowTest)

#include "test_powiat_z_naglowkow.moc"
