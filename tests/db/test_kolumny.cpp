#include "db/kolumna.h"
#include "db/kolumny.h"
#include "db/maszyneria.h"
#include "support/fixture.h"
#include "support/testmain.h"

#include <QTest>

using namespace tavrel;
using namespace tavrel::db;
using sql::Column;
using sql::Typ;

namespace {
QStringList nazwy(const QList<Column>& kolumny) {
    QStringList r;
    for (const Column& c : kolumny) r << c.name;
    return r;
}
}  // namespace

class ZmienDlugPolaTest : public QObject {
    Q_OBJECT

    // A table T (Id, Pole, Inne) with one row per value.
    static sql::Database tabela(const Column& pole, const QVariantList& wartosci) {
        CreateDB(R"(R:\z.mdb)");
        auto baza = OtworzBaze(R"(R:\z.mdb)");
        baza.createTable({"T", {kol::Dlugi("Id"), pole, kol::Tekst("Inne", 5)}});
        for (int i = 0; i < wartosci.size(); ++i)
            baza.exec("INSERT INTO T (Id, Pole, Inne) VALUES (?, ?, 'x')", {i, wartosci[i]});
        return baza;
    }

private Q_SLOTS:
    void change_data() {
        QTest::addColumn<int>("typ0");
        QTest::addColumn<int>("rozmiar0");
        QTest::addColumn<QVariantList>("wartosci");
        QTest::addColumn<int>("typ");
        QTest::addColumn<int>("rozmiar");
        QTest::addColumn<bool>("zmieniona");
        QTest::addColumn<QVariantList>("po");
        QTest::addColumn<QString>("blad");  // start of the error box's title, empty: none
        const int T = int(Typ::Text), S = int(Typ::Single), L = int(Typ::Long), I = int(Typ::Integer);
        const QVariantList numery{"1234567890", "9876543210", QVariant()};
        QTest::newRow("same length: nothing") << T << 10 << numery << T << 10 << false << numery << "";
        QTest::newRow("Text(10) to Text(13)") << T << 10 << QVariantList{"1234567890", ""} << T << 13 << true
                                             << QVariantList{"1234567890", ""} << "";
        QTest::newRow("text to Single") << T << 5 << QVariantList{"12", "3,5", "0.25", QVariant()} << S << 0 << true
                                        << QVariantList{12.0, 3.5, 0.25, QVariant()} << "";
        QTest::newRow("letters do not convert")
            << T << 5 << QVariantList{"12", "abc"} << S << 0 << false << QVariantList{"12", "abc"} << "ZmienDlugPola-3421";
        QTest::newRow("already Single") << S << 0 << QVariantList{1.5} << S << 0 << false << QVariantList{1.5} << "";
        QTest::newRow("Integer to Long") << I << 0 << QVariantList{1, -5} << L << 4 << true << QVariantList{1, -5} << "";
        QTest::newRow("Long to Integer overflows 16 bits")
            << L << 0 << QVariantList{1, 40000} << I << 2 << false << QVariantList{1, 40000} << "ZmienDlugPola-3349";
        QTest::newRow("narrowing refuses a long value")
            << T << 8 << QVariantList{"T", "TAK"} << T << 1 << false << QVariantList{"T", "TAK"} << "ZmienDlugPola-3163";
        QTest::newRow("narrowing of short values") << T << 8 << QVariantList{"T", "N", QVariant()} << T << 1 << true
                                                   << QVariantList{"T", "N", QVariant()} << "";
        QTest::newRow("empty table") << T << 4 << QVariantList{} << T << 8 << true << QVariantList{} << "";
        QTest::newRow("Memo is size 0 like Single") << int(Typ::Memo) << 0 << QVariantList{"x"} << S << 0 << false
                                                    << QVariantList{"x"} << "";
        QTest::newRow("Byte is size 1 like Text(1)") << int(Typ::Byte) << 0 << QVariantList{1} << T << 1 << false
                                                     << QVariantList{1} << "";
    }
    void change() {
        QFETCH(int, typ0);
        QFETCH(int, rozmiar0);
        QFETCH(QVariantList, wartosci);
        QFETCH(int, typ);
        QFETCH(int, rozmiar);
        QFETCH(bool, zmieniona);
        QFETCH(QVariantList, po);
        QFETCH(QString, blad);
        test::Fixture fx;
        const Column stara{"Pole", Typ(typ0), rozmiar0, true};
        auto baza = tabela(stara, wartosci);
        const bool ok = ZmienDlugPola(baza, "T", "Pole", Typ(typ), true, rozmiar);
        QCOMPARE(ok, blad.isEmpty());
        if (blad.isEmpty()) {
            QVERIFY(fx.messages.entries.isEmpty());
        } else {
            QCOMPARE(fx.messages.entries.size(), 1);
            QVERIFY2(fx.messages.titles()[0].startsWith(blad), qPrintable(fx.messages.titles()[0]));
            QCOMPARE(fx.messages.entries[0].box.icon, msg::Icon::Warning);
        }
        const auto kolumny = baza.columns("T");
        if (zmieniona) {
            QCOMPARE(nazwy(kolumny), (QStringList{"Id", "Inne", "Pole"}));  // the changed column comes last
            QCOMPARE(kolumny[2].type, Typ(typ));
            if (Typ(typ) == Typ::Text) QCOMPARE(kolumny[2].size, rozmiar);
        } else {
            QCOMPARE(nazwy(kolumny), (QStringList{"Id", "Pole", "Inne"}));
            QCOMPARE(kolumny[1], stara);
        }
        const auto wiersze = baza.select("SELECT Pole, Inne FROM T ORDER BY Id");
        QCOMPARE(wiersze.size(), po.size());
        for (int i = 0; i < po.size(); ++i) {
            QCOMPARE(wiersze[i].value(0).isNull(), po[i].isNull());
            if (!po[i].isNull()) QCOMPARE(wiersze[i].value(0).toString(), po[i].toString());
            QCOMPARE(wiersze[i].text("Inne"), QStringLiteral("x"));
        }
    }

    void missingColumnOrTableIsReported_data() {
        QTest::addColumn<QString>("tab");
        QTest::addColumn<QString>("pole");
        QTest::addColumn<QString>("tytul");
        QTest::newRow("column") << "T" << "Brak" << "ZmienDlugPola-3265";
        QTest::newRow("table") << "Brak" << "Pole" << "ZmienDlugPola-3078";
    }
    void missingColumnOrTableIsReported() {
        QFETCH(QString, tab);
        QFETCH(QString, pole);
        QFETCH(QString, tytul);
        test::Fixture fx;
        auto baza = tabela(kol::Tekst("Pole", 4), {"abcd"});
        QVERIFY(!ZmienDlugPola(baza, tab, pole, Typ::Text, true, 8));
        QCOMPARE(fx.messages.entries.size(), 1);
        QVERIFY(fx.messages.titles()[0].startsWith(tytul));
        QCOMPARE(baza.columns("T")[1], kol::Tekst("Pole", 4));
    }

    void namesAreFoundWithoutRegardToCase() {
        test::Fixture fx;
        auto baza = tabela(kol::Tekst("Pole", 4), {"abcd"});
        QVERIFY(ZmienDlugPola(baza, "t", "POLE", Typ::Text, true, 8));
        QCOMPARE(*baza.column("T", "Pole"), kol::Tekst("Pole", 8));
    }

    void leftoverTemporaryColumn_data() {
        QTest::addColumn<QVariant>("wTmp");
        QTest::addColumn<QStringList>("po");
        QTest::newRow("empty: dropped") << QVariant() << QStringList{"Id", "Inne", "Pole"};
        QTest::newRow("with values: kept") << QVariant("stare") << QStringList{"Id", "Inne", "TabelaTMP1", "Pole"};
    }
    void leftoverTemporaryColumn() {
        QFETCH(QVariant, wTmp);
        QFETCH(QStringList, po);
        test::Fixture fx;
        auto baza = tabela(kol::Tekst("Pole", 4), {"abcd"});
        baza.addColumn("T", kol::Tekst("TabelaTMP", 10));
        baza.exec("UPDATE T SET TabelaTMP = ?", {wTmp});
        QVERIFY(ZmienDlugPola(baza, "T", "Pole", Typ::Text, true, 8));
        QCOMPARE(nazwy(baza.columns("T")), po);
        QCOMPARE(baza.scalar("SELECT Pole FROM T").toString(), QStringLiteral("abcd"));
        if (!wTmp.isNull()) QCOMPARE(baza.scalar("SELECT TabelaTMP1 FROM T").toString(), QStringLiteral("stare"));
    }

    void otherHandlesStayAsTheyWere() {
        test::Fixture fx;
        auto baza = tabela(kol::Tekst("Pole", 4), {"abcd"});
        CreateDB(R"(R:\inna.mdb)");
        g().BazaProgramu = OtworzBaze(R"(R:\inna.mdb)");
        g().BazaStado = baza;
        QVERIFY(ZmienDlugPola(g().BazaStado, "T", "Pole", Typ::Text, true, 8));
        QCOMPARE(g().BazaProgramu.path(), fx.local(R"(R:\inna.mdb)"));
        QCOMPARE(g().BazaStado.path(), baza.path());
        QVERIFY(g().BazaStado.isOpen());
    }

    void conversions() {
        QCOMPARE(KonwertujWartosc("3,5", Typ::Single).toDouble(), 3.5);
        QCOMPARE(KonwertujWartosc(" 7 ", Typ::Long).toLongLong(), 7LL);
        QVERIFY(KonwertujWartosc("", Typ::Integer).isNull());
        QCOMPARE(KonwertujWartosc(2.5, Typ::Text).toString(), QStringLiteral("2,5"));
        QCOMPARE(KonwertujWartosc("15.03.2024", Typ::Date).toDate(), QDate(2024, 3, 15));
        bool blad = false;
        try {
            KonwertujWartosc("x", Typ::Date);
        } catch (const Blad& b) {
            blad = b.numer == nr::KonwersjaTypu;
        }
        QVERIFY(blad);
    }
};
TAVREL_TEST(ZmienDlugPolaTest)

#include "test_kolumny.moc"
