// The reader fuzz driver's seeds (tests/fuzz): every seed is accepted by its reader on its
// fixture, writes the keys known to be in it, and a refusal changes no database. A seed or
// fixture gone stale would leave its reader stuck at its opening check in every fuzz run.
#include "czytniki.h"
#include "support/testmain.h"

#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

using namespace tavrel;

class FuzzZiarnaTest : public QObject {
    Q_OBJECT

    QTemporaryDir folder;

private Q_SLOTS:
    void initTestCase() {
        QVERIFY(folder.isValid());
        fuzz::ZapiszZiarna(folder.path());
    }

    void everyReaderHasSeedsThatExist() {
        QSet<QString> nazwy;
        for (const fuzz::Czytnik& c : fuzz::WszystkieCzytniki()) {
            QVERIFY2(!nazwy.contains(c.nazwa), qPrintable(c.nazwa));
            nazwy << c.nazwa;
            QVERIFY2(!c.ziarna.isEmpty(), qPrintable(c.nazwa));
            for (const QString& z : c.ziarna.keys()) QVERIFY2(QFile::exists(folder.filePath(z)), qPrintable(c.nazwa + ": " + z));
        }
    }

    void everySeedIsAcceptedByItsReader_data() {
        QTest::addColumn<int>("czytnik");
        QTest::addColumn<QString>("ziarno");
        const QList<fuzz::Czytnik> c = fuzz::WszystkieCzytniki();
        for (qsizetype i = 0; i < c.size(); ++i)
            for (const QString& z : c[i].ziarna.keys())
                QTest::newRow(qPrintable(c[i].nazwa + " / " + z)) << int(i) << z;
    }
    void everySeedIsAcceptedByItsReader() {
        QFETCH(int, czytnik);
        QFETCH(QString, ziarno);
        const fuzz::Czytnik c = fuzz::WszystkieCzytniki().at(czytnik);
        const fuzz::Odczyt o = fuzz::Czytaj(c, folder.filePath(ziarno), ziarno);
        QVERIFY2(o.blad.isEmpty(), qPrintable(o.blad));
        QVERIFY(!o.odmowa);
    }
};

TAVREL_TEST(FuzzZiarnaTest)
#include "test_fuzz_ziarna.moc"
