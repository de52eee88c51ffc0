// The serology summaries' "clean copies only" filter over month files that hold the batch's
// Czystopis column and over files of an older version that lack it. Runs on both engines.
#include "programmes/serology/summaries/FormZestawienieSer.h"
#include "programmes/serology/summaries/zestawienia_ser.h"
#include "programmes/summaries/dyspozytor.h"
#include "programmes/summaries/odczyt.h"
#include "support/testmain.h"
#include "zestawienia_wspolne.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>

using namespace tavrel;
using namespace tavrel::test;

class ZestawieniaCzystopisTest : public QObject {
    Q_OBJECT

    // March 2024 with one batch of one herd seat of one leukosis sample; `stary`: the file of
    // an older version, without the batch's Czystopis.
    static sql::Database marzec(Okna& s, bool stary, const QVariant& czystopis = {}) {
        auto b = s.ser(2024, 3);
        QVariantMap partia{{"Partia", 1}};
        if (!czystopis.isNull()) partia.insert("Czystopis", czystopis);
        Zestawienia::partia(b, 1, QDate(2024, 3, 5), partia);
        Zestawienia::siedziba(b, 10, 1, "140100001-001");
        Zestawienia::probka(b, 10, 1, "PL000000000001", {{"BadajEBB", "T"}});
        if (stary)
            b.exec(QStringLiteral("ALTER TABLE %1 DROP COLUMN %2")
                       .arg(sql::Database::q(QStringLiteral("PARTIA")), sql::Database::q(QStringLiteral("Czystopis"))));
        return b;
    }

private Q_SLOTS:
    void theBatchTableDeclaresItsCleanCopyFlag() {
        Okna s;
        const auto b = s.ser(2024, 3);
        const auto k = b.column("PARTIA", "Czystopis");
        QVERIFY(k);
        QCOMPARE(k->type, sql::Typ::Text);
        QCOMPARE(k->size, 1);
        QVERIFY(k->allowEmpty);
    }

    // The history of herd seats through the window: with the box ticked only batches that
    // hold "T" count; none do, so it says there is nothing to count, on an old file as on a
    // new one. Unticked, the same file prints.
    void cleanCopiesOnlyOnAnOldAndANewFile_data() {
        QTest::addColumn<bool>("stary");
        QTest::addColumn<QVariant>("czystopis");
        QTest::addColumn<bool>("zaznaczony");
        QTest::addColumn<bool>("drukuje");
        QTest::newRow("new file, ticked") << false << QVariant() << true << false;
        QTest::newRow("new file, draft, ticked") << false << QVariant("N") << true << false;
        QTest::newRow("new file, clean copy, ticked") << false << QVariant("T") << true << true;
        QTest::newRow("old file, ticked") << true << QVariant() << true << false;
        QTest::newRow("old file, not ticked") << true << QVariant() << false << true;
    }
    void cleanCopiesOnlyOnAnOldAndANewFile() {
        QFETCH(bool, stary);
        QFETCH(QVariant, czystopis);
        QFETCH(bool, zaznaczony);
        QFETCH(bool, drukuje);
        Okna s;
        const auto b = marzec(s, stary, czystopis);
        QCOMPARE(b.column("PARTIA", "Czystopis").has_value(), !stary);
        serologia::FormZestawienieSer w;
        w.przygotujOtwarcie(true);
        for (const char* d : {"MebOd", "MebDo"}) kontrolka<QLineEdit>(&w, d)->setText("15.03.2024");
        w.show();
        kontrolka<QRadioButton>(&w, "OptHistoriaSiedzibaAll")->click();
        kontrolka<QCheckBox>(&w, "CheckCzystopis")->setChecked(zaznaczony);
        s.fx.messages.answer(msg::Answer::Ok);
        klik(&w, "ComDrukuj");
        QCOMPARE(s.fx.messages.texts(), drukuje ? QStringList{} : QStringList{zestawienia::BrakDanych});
        QCOMPARE(s.wydruki.size(), drukuje ? 1 : 0);
        if (drukuje) QCOMPARE(s.wydruki.first().title.endsWith(", CZYSTOPIS"), zaznaczony);
    }

    // The readers the other options use pass over an old month the same way: no batch,
    // no error.
    void readersPassOverAnOldMonth() {
        Okna s;
        const auto b = marzec(s, true);
        zestawienia::Filtry f;
        f.powiat = f.kodAktywny = "1401";
        f.czystopis = true;
        const auto w = zestawienia::ZbudujWarunki(f);
        QCOMPARE(w.flagiPartii, QStringList{"Czystopis"});
        QVERIFY(zestawienia::BrakFlagPartii(b, w));
        const auto& u = zestawienia::UkladSerologii();
        QVERIFY(zestawienia::CzytajPartie(b, u, QDate(2024, 3, 1), QDate(2024, 3, 31), w).isEmpty());
        QVERIFY(zestawienia::CzytajPowiazania(b, u, QDate(2024, 3, 1), QDate(2024, 3, 31), w, true).partie.isEmpty());
        f.czystopis = false;
        const auto bez = zestawienia::ZbudujWarunki(f);
        QVERIFY(!zestawienia::BrakFlagPartii(b, bez));
        QCOMPARE(zestawienia::CzytajPartie(b, u, QDate(2024, 3, 1), QDate(2024, 3, 31), bez).size(), 1);
        // The collective report runs on it and counts nothing.
        auto z = s.zadanie(QDate(2024, 3, 1), QDate(2024, 3, 31));
        z.kodBadania = "EBB";
        z.kolumnaWyniku = "WynikOgolny";
        z.warunki = w;
        const auto* o = zestawienia::Znajdz(serologia::OpcjeZestawieniaSer(), "OptZbiorczy");
        QVERIFY(o);
        const auto wynik = zestawienia::Wykonaj(*o, z);
        QVERIFY2(s.fx.messages.entries.isEmpty(), qPrintable(s.fx.messages.texts().join(" / ")));
        QVERIFY(wynik.raport);
        QVERIFY(wynik.raport->title.endsWith(", CZYSTOPIS"));
    }
};

TAVREL_TEST(ZestawieniaCzystopisTest)
#include "test_zestawienia_czystopis.moc"
