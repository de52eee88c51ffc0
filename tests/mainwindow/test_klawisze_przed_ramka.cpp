// The keys a clerk types at once after pressing the button that opens a frame ("Dodaj" in a
// batch window, then the batch's number, before the program has turned to them) go into the
// box the frame gives the focus to, in their order, as the same keys do once the frame has
// settled: never into the button pressed nor anywhere else of the window. Over the frames the
// window walks open (a batch's and a sample's for a new record, a dictionary entry's for a new
// and an edited one), each opened by the button's Space, by a click and by its access key
// (Alt and its letter, the click coming a moment later): in every registered window, in the
// programmes' own windows, in the month's vaccination reports over a row to edit, and in
// every batch window the main window's entries open, its month's file holding a batch, the
// batch's correction too, each frame left by Escape and by its "Anuluj" as every frame is. In
// the programmes' own windows, the monthly reports and the batch windows the same pass types at
// once after a click on every box of each state (WadyPisaniaPoKliku): the keys land in the box
// clicked. The access key is pressed from the window's first box, list and grid as well, and
// the tuberculosis samples of a batch and the classical swine fever register are walked so
// too as the clerk reaches them (their "Dodaj" puts the focus in its frame itself).
#include "db/gruzlica.h"
#include "db/programy/bazy_programow.h"
#include "db/serologia.h"
#include "kazde_okno.h"
#include "spacer_wspolne.h"
#include "platform/desktop/klawisze/fokus_w_ramce.h"
#include "support/na_ekranie.h"
#include "support/pisanie_po_kliku.h"
#include "support/urzednik.h"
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

    void keysTypedAsAProgrammesFrameOpensGoIntoTheBoxItFocuses() {
        const test::Pulpit pulpit(QSize(1280, 800));
        QStringList wady;
        int ramki = 0;
        int pola = 0;
        test::KazdeOknoProgramow([&](QWidget* w, const QString& nazwa) {
            test::ObejdzStany(
                w, nazwa,
                [&](QWidget* o, const QString& stan) {
                    wady << test::WadyPisaniaPoKliku(o, stan, &pola);
                    wady << test::WadyKlawiszyPrzedRamka(o, stan, &ramki);
                },
                2);
        });
        for (const QString& w : std::as_const(wady)) qInfo("%s", qPrintable(w));
        qInfo("%d frames, %d boxes clicked", ramki, pola);
        QVERIFY2(wady.isEmpty(), qPrintable(wady.join('\n')));
        QVERIFY(ramki > 5);
        QVERIFY(pola > 50);
    }

    // The month's vaccination reports, each opened from its menu entry as the clerk opens it,
    // over the month's file holding a row of the report, so that "Edytuj" opens its frame.
    void keysTypedAsAMonthlyReportsFrameOpensGoIntoTheBoxItFocuses_data() {
        QTest::addColumn<QStringList>("menu");
        QTest::addColumn<QString>("okno");
        QTest::addColumn<QString>("tabela");
        const QString raporty = QStringLiteral("Raporty"), szczepienia = QStringLiteral("Szczepienia");
        QTest::newRow("Badanie/Zwalczanie") << QStringList{raporty, szczepienia, QStringLiteral("Badanie/Zwalczanie")}
                                            << "FormSzczepBadZwalcz" << "BadanieZwalczanie";
        QTest::newRow("Sprawozdanie") << QStringList{raporty, szczepienia, QStringLiteral("Sprawozdanie")} << "FormSzczepSpr"
                                      << "Sprawozdanie";
        QTest::newRow("Statusy") << QStringList{raporty, szczepienia, QStringLiteral("Statusy")} << "FormSzczepStatusy" << "Statusy";
        QTest::newRow("Stały monitoring") << QStringList{raporty, QStringLiteral("Stały monitoring")} << "FormSzczepStalyM"
                                          << "StalyMonitoring";
    }
    void keysTypedAsAMonthlyReportsFrameOpensGoIntoTheBoxItFocuses() {
        QFETCH(QStringList, menu);
        QFETCH(QString, okno);
        QFETCH(QString, tabela);
        test::Urzednik u;
        u.pierwszyDzien();
        const db::Okres o = db::OkresRoboczy();
        QVERIFY(prog::ComTworzBazySzczep(o));
        db::OtworzBaze(prog::SciezkaPliku(prog::PlikProgramu::Szczep, o))
            .insert(tabela, {{"Typ", "MC"}, {"MC", QString::number(o.data.month())}, {"KodPIW", o.kodPiw}});
        QStringList wady;
        int ramki = 0;
        QVERIFY(test::WOknie(okno, [&] { test::WybierzZMenu(&u.glowne(), menu); }, [&](QWidget* w) {
            test::ObejdzStany(
                w, okno,
                [&](QWidget* s, const QString& stan) {
                    wady << test::WadyPisaniaPoKliku(s, stan);
                    wady << test::WadyKlawiszyPrzedRamka(s, stan, &ramki);
                },
                1);
        }));
        for (const QString& w : std::as_const(wady)) qInfo("%s", qPrintable(w));
        QVERIFY2(wady.isEmpty(), qPrintable(wady.join('\n')));
        QCOMPARE(ramki, 1);
    }

    // The windows whose "Dodaj" gives its frame's focus itself, each reached as the clerk
    // reaches it: the tuberculosis samples of a batch saved with its herd seat and a sample,
    // and the classical swine fever register from the main window (no wild boar).
    void keysTypedAfterAnAccessKeyWhoseButtonGivesTheFocusGoInOnce_data() {
        QTest::addColumn<QString>("okno");
        QTest::newRow("tuberculosis samples") << "FormBadanieGr";
        QTest::newRow("CSF samples") << "FormProbkaCSF14";
    }
    void keysTypedAfterAnAccessKeyWhoseButtonGivesTheFocusGoInOnce() {
        QFETCH(QString, okno);
        test::Urzednik u;
        QStringList wady;
        int ramki = 0;
        QVERIFY(test::OknoProbekZeSwojaRamka(u, okno, [&](QWidget* w) {
            QVERIFY(test::KlikNaSrodku(w, "ComDodajPr"));
            wady << test::WadyKlawiszyPrzedRamka(w, okno + QStringLiteral("/ComDodajPr"), &ramki);
            // (the typing dropped)
            msg::Recorder tak;
            tak.onBox = [](const msg::Box&) { return std::optional<msg::Answer>(msg::Answer::Yes); };
            if (OtwartaRamkaOkna(w)) QVERIFY(test::KlikNaSrodku(w, "ComAnulujFr"));
            test::KlikNaSrodku(w, "ComZamk");
        }));
        for (const QString& w : std::as_const(wady)) qInfo("%s", qPrintable(w));
        QVERIFY2(wady.isEmpty(), qPrintable(wady.join('\n')));
        QCOMPARE(ramki, 1);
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
                        wady << test::WadyPisaniaPoKliku(o, stan);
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

// The same over every registered window (a class of its own, run beside the one above).
class KlawiszePrzedRamkaWOknachTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Every registered window, every frame its buttons open, two clicks deep.
    void keysTypedAsAnyFrameOpensGoIntoTheBoxItFocuses() {
        const test::Pulpit pulpit(QSize(1280, 800));
        QStringList wady;
        int ramki = 0;
        const int okna = test::KazdeOkno(0, 1, [&](QWidget* w, const QString& nazwa) {
            test::ObejdzStany(
                w, nazwa, [&](QWidget* o, const QString& stan) { wady << test::WadyKlawiszyPrzedRamka(o, stan, &ramki); }, 2);
        });
        for (const QString& w : std::as_const(wady)) qInfo("%s", qPrintable(w));
        qInfo("%d windows, %d frames", okna, ramki);
        QVERIFY2(wady.isEmpty(), qPrintable(wady.join('\n')));
        QVERIFY(okna > 60);
        QVERIFY(ramki > 30);
    }
};
TAVREL_TEST(KlawiszePrzedRamkaWOknachTest)

#include "test_klawisze_przed_ramka.moc"
