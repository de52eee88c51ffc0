// The keys a clerk types at once after pressing the button that opens a frame ("Dodaj" in a
// batch window, then the batch's number, before the program has turned to them) go into the
// box the frame gives the focus to, in their order, as the same keys do once the frame has
// settled: never into the button pressed nor anywhere else of the window. Over the frames the
// window walks open (a batch's and a sample's for a new record, a dictionary entry's for a new
// and an edited one), each opened by the button's Space and by a click; and over every batch
// window the main window's entries open, its month's file holding a batch, the batch's
// correction too, each frame left by Escape and by its "Anuluj" as every frame is.
#include "kazde_okno.h"
#include "support/na_ekranie.h"
#include "support/testmain.h"

#include <QTest>
#include <QWidget>

using namespace tavrel;


class KlawiszePrzedRamkaTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void keysTypedAsAFrameOpensGoIntoTheBoxItFocuses_data() {
        QTest::addColumn<QString>("okno");
        QTest::addColumn<int>("ile");  // the frames its buttons open, at least
        QTest::newRow("serology batches") << "FormPartia" << 1;
        QTest::newRow("tuberculosis batches") << "FormPartiaGr" << 1;
        QTest::newRow("bluetongue batches") << "FormPartiaBTV" << 1;
        QTest::newRow("CSF batches") << "FormPartiaCSF" << 1;
        QTest::newRow("rabies batches") << "FormPartiaWscieklizna" << 1;
        QTest::newRow("tuberculosis samples") << "FormBadanieGr" << 1;
        QTest::newRow("bluetongue samples") << "FormBadanieBTV" << 1;
        QTest::newRow("species") << "FormGatunek" << 1;
        QTest::newRow("herds") << "FormGospodarstwo" << 1;
        QTest::newRow("laboratories") << "FormLabor" << 1;
        QTest::newRow("Aujeszky batches") << "FormPartiaAuj" << 1;
        QTest::newRow("Aujeszky samples") << "FormBadanieAuj" << 1;
        QTest::newRow("vets") << "FormLekarz" << 2;
        QTest::newRow("breeds") << "FormRasa" << 2;
    }
    void keysTypedAsAFrameOpensGoIntoTheBoxItFocuses() {
        QFETCH(QString, okno);
        QFETCH(int, ile);
        const test::Pulpit pulpit(QSize(1280, 800));
        QStringList wady;
        int ramki = 0;
        const int okna = test::KazdeOkno(
            0, 1,
            [&](QWidget* w, const QString& nazwa) {
                test::ObejdzStany(
                    w, nazwa, [&](QWidget* o, const QString& stan) { wady << test::WadyKlawiszyPrzedRamka(o, stan, &ramki); }, 1);
            },
            {okno});
        for (const QString& w : std::as_const(wady)) qInfo("%s", qPrintable(w));
        qInfo("%d frames", ramki);
        QVERIFY2(wady.isEmpty(), qPrintable(wady.join('\n')));
        QCOMPARE(okna, 1);
        QVERIFY(ramki >= ile);
    }

    void keysTypedAsABatchCorrectionOpensGoIntoTheBoxItFocuses_data() {
        test::WierszeOkienPartii();
    }
    void keysTypedAsABatchCorrectionOpensGoIntoTheBoxItFocuses() {
        QFETCH(QString, okno);
        const test::Pulpit pulpit(QSize(1280, 800));
        QStringList wady, ramki;
        const test::EscapeZamykaRamki escape(wady);
        const test::FokusPoRamce poRamce(wady);
        const int okna = test::KazdeOknoPartii(
            [&](QWidget* w, const QString& nazwa) {
                test::ObejdzStany(
                    w, nazwa,
                    [&](QWidget* o, const QString& stan) {
                        int n = 0;
                        wady << test::WadyKlawiszyPrzedRamka(o, stan, &n);
                        if (n) ramki << stan;
                    },
                    1);
            },
            test::PlikZPartia, {okno});
        for (const QString& w : std::as_const(wady)) qInfo("%s", qPrintable(w));
        qInfo("frames: %s", qPrintable(ramki.join(u' ')));
        QVERIFY2(wady.isEmpty(), qPrintable(wady.join('\n')));
        QCOMPARE(okna, 1);
        QVERIFY2(ramki.contains(okno + QStringLiteral("/ComPopraw")), qPrintable(ramki.join(u' ')));
    }
};
TAVREL_TEST(KlawiszePrzedRamkaTest)

#include "test_klawisze_przed_ramka.moc"
