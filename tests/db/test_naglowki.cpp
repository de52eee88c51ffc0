// The headings of the fields: what a grid column shows for its caption and field, which
// texts count as field names, and that every column of the tables the billing grids show
// whole has a heading of its own.
#include "db/deklaracje.h"
#include "db/naglowki.h"
#include "db/tabele.h"
#include "support/testmain.h"

#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <algorithm>

using namespace tavrel;

class NaglowkiPolTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void columnHeading_data() {
        QTest::addColumn<QString>("podpis");
        QTest::addColumn<QString>("pole");
        QTest::addColumn<QString>("naglowek");
        QTest::newRow("no caption: the field's heading") << "" << "NRGOSPOD" << "Nr siedziby stada";
        QTest::newRow("no caption, letter case of the field ignored") << "" << "MiejscowoscPobr" << "Miejscowość";
        QTest::newRow("caption that is the field's name") << "DataDoLab" << "DataDoLab" << "Data do laboratorium";
        QTest::newRow("caption naming another field") << "PartiaG" << "PartiaG" << "Nr kolejny siedziby";
        QTest::newRow("caption in capitals: the heading's case") << "KODPOCZTOWY" << "KodPocztowy" << "Kod pocztowy";
        QTest::newRow("serology batch grid") << "LECZNICA" << "LECZNICA" << "Lecznica";
        QTest::newRow("plan grid") << "POCZTA" << "POCZTA" << "Poczta";
        QTest::newRow("saved bills' hour") << "GodzOd" << "GodzOdL1" << "Godz. od";
        QTest::newRow("saved bills' hour, end") << "GodzDo" << "GodzDoL1" << "Godz. do";
        QTest::newRow("a test's name") << "IBRIPV" << "BadajIBRIPV" << "IBR/IPV";
        QTest::newRow("a caption of the window's own stays") << "Ilość stad" << "IloscStad" << "Ilość stad";
        QTest::newRow("a caption that is a word stays") << "Uwagi" << "Uwagi" << "Uwagi";
        QTest::newRow("a word in capitals that is a field") << "RODZAJ" << "Rodzaj" << "Rodzaj";
        QTest::newRow("no caption, field without a heading") << "" << "Nieznane" << "Nieznane";
        QTest::newRow("caption with a colon") << "Imie:" << "Imie" << "Imię";
    }
    void columnHeading() {
        QFETCH(QString, podpis);
        QFETCH(QString, pole);
        QFETCH(QString, naglowek);
        QCOMPARE(db::NaglowekKolumny(podpis, pole), naglowek);
    }

    void fieldNames_data() {
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<bool>("nazwa");
        QTest::newRow("herd-seat id with a colon") << "PartiaG:" << true;
        QTest::newRow("species name field") << "NazGatunek" << true;
        QTest::newRow("species number field") << "IDGatunek" << true;
        QTest::newRow("sex without its letters") << "Plec" << true;
        QTest::newRow("any letter case") << "nrgospod" << true;
        QTest::newRow("a word that is also a field") << "Uwagi" << false;
        QTest::newRow("batch") << "Partia" << false;
        QTest::newRow("a heading") << "Nr siedziby stada" << false;
        QTest::newRow("empty") << "" << false;
    }
    void fieldNames() {
        QFETCH(QString, tekst);
        QFETCH(bool, nazwa);
        QCOMPARE(db::JestNazwaPola(tekst), nazwa);
    }

    // The settlement list shows every column of its table, and the saved bills most of the
    // bill's: each has a heading declared for it, and no heading is itself a field name.
    void wholeTablesHaveHeadings_data() {
        QTest::addColumn<QStringList>("pola");
        QStringList rozliczenie;
        for (const auto& c : db::tabela(db::tabeleRobot(), QStringLiteral("WyliczeniowySGr")).columns) rozliczenie << c.name;
        QTest::newRow("WyliczeniowySGr") << rozliczenie;
        // The bill's columns the saved-bills grid shows with no caption of its own.
        QStringList rachunek{"LabNRGOSPOD", "LabMIEJSCOWOSCPOBR", "LabLekarz", "LabDataPobr", "LabDataBadania",
                             "LabDataOdczytu", "RachNr", "LekarzNr", "Mc", "Rok", "DniaData", "GodzOdL1", "GodzDoL1",
                             "GodzOdL2L3", "GodzDoL2L3", "Sztuk", "DojazdStawka", "Razem", "Slownie", "Uwagi"};
        for (const char* p : {"1szt", "Kwota1", "2szt", "Kwota2", "6szt", "Kwota6"})
            rachunek << QString::fromLatin1(p) + "L1" << QString::fromLatin1(p) + "L2L3";
        for (const char* p : {"NazZuzLek", "IlZuzLek", "CenaZuzLek", "WartZuzLek"})
            for (int i = 1; i <= 3; ++i) rachunek << QString::fromLatin1(p) + QString::number(i);
        const QList<sql::Column> faktura = db::KolumnyFaktura();
        for (const QString& p : rachunek)
            QVERIFY2(std::any_of(faktura.begin(), faktura.end(), [&](const sql::Column& c) { return c.name == p; }),
                     qPrintable(p));
        QTest::newRow("Rachunek") << rachunek;
    }
    void wholeTablesHaveHeadings() {
        QFETCH(QStringList, pola);
        QVERIFY(!pola.isEmpty());
        for (const QString& p : pola) {
            const QString n = db::NaglowekPola(p);
            QVERIFY2(!n.isEmpty(), qPrintable(p));
            QVERIFY2(!db::JestNazwaPola(n), qPrintable(p + QStringLiteral(": ") + n));
        }
    }

    // No declared heading is the name of a field that needs one.
    void noHeadingIsAFieldName() {
        for (const QString& p : db::PolaZNaglowkiem())
            QVERIFY2(!db::JestNazwaPola(db::NaglowekPola(p)), qPrintable(p));
    }

    // The headings in one case: each begins with a capital (or a digit), and no word of
    // more than four letters is in capitals (short abbreviations such as "WNI", "PDF",
    // "IBR/IPV" are words of their own).
    void headingsInOneCase() {
        QStringList zle;
        for (const QString& p : db::PolaZNaglowkiem()) {
            const QString n = db::NaglowekPola(p);
            bool dobry = !n.isEmpty() && (n[0].isUpper() || n[0].isDigit());
            for (const QString& slowo : n.split(QRegularExpression(QStringLiteral("[^\\p{L}]+")), Qt::SkipEmptyParts))
                if (slowo.size() > 4 && slowo == slowo.toUpper()) dobry = false;
            if (!dobry) zle << p + QStringLiteral(": ") + n;
        }
        QVERIFY2(zle.isEmpty(), qPrintable(zle.join(u'\n')));
    }

    // Each field is declared once: a second declaration (in any letter case) would silently
    // give one of the two headings to every grid showing the field.
    void eachFieldDeclaredOnce() {
        QSet<QString> widziane;
        for (const QString& p : db::PolaZNaglowkiem()) {
            QVERIFY2(!widziane.contains(p.toLower()), qPrintable(p));
            widziane.insert(p.toLower());
        }
    }
};
TAVREL_TEST(NaglowkiPolTest)

#include "test_naglowki.moc"
