/*
 * Checks how the program's information window closes: its button must only hide it, while a key
 * press must unload it. PokazInformacje() returns only after the window has closed, so each test
 * first queues a zero-delay timer whose lambda reads the window and closes it from inside that
 * call. The checks that follow use what the lambda left in the test's local variables and the
 * state of the shared instance.
 */
#include "core/FrmInfo.h"
#include "support/testmain.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace tavrel;

class FrmInfoTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // "Zamknij" hides the window and keeps it loaded; the next opening fills it again.
    void closeKeepsItLoaded() {
        QString tytul, wersja;
        // Queued before the call because nothing after PokazInformacje() runs while the window is
        // open; the locals captured by reference outlive the call.
        QTimer::singleShot(0, [&] {
            FrmInfo* w = FrmInfo::instancja();
            tytul = w->windowTitle();
            wersja = w->findChild<QLabel*>("lblPlatform")->text();
            w->findChild<QPushButton*>("cmdZamknij")->click();
        });
        PokazInformacje("Wersja 23.06.30");
        QCOMPARE(tytul, QStringLiteral("O programie ..."));
        QCOMPARE(wersja, QStringLiteral("Wersja 23.06.30"));
        // Asked before instancja(), which loads a window when there is none and would make this
        // check pass by itself.
        QVERIFY(FrmInfo::zaladowany());
        FrmInfo* w = FrmInfo::instancja();
        QVERIFY(!w->isVisible());
        QCOMPARE(w->findChild<QPushButton*>("cmdZamknij")->text(), QStringLiteral("&Zamknij"));

        QTimer::singleShot(0, [&] {
            wersja = w->findChild<QLabel*>("lblPlatform")->text();
            w->findChild<QPushButton*>("cmdZamknij")->click();
        });
        // A version other than the first, so a label left at "Wersja 23.06.30" would fail the
        // comparison.
        PokazInformacje("Wersja 24.01.02");
        QCOMPARE(wersja, QStringLiteral("Wersja 24.01.02"));
        QCOMPARE(FrmInfo::instancja(), w);
    }

    // A key pressed in the window (on the window or its button) closes and unloads it.
    void anyKeyUnloadsIt_data() {
        QTest::addColumn<bool>("naPrzycisku");
        QTest::addColumn<int>("klawisz");
        QTest::newRow("okno, litera") << false << int(Qt::Key_A);
        QTest::newRow("przycisk, Enter") << true << int(Qt::Key_Return);
        QTest::newRow("przycisk, Escape") << true << int(Qt::Key_Escape);
    }
    void anyKeyUnloadsIt() {
        QFETCH(bool, naPrzycisku);
        QFETCH(int, klawisz);
        QTimer::singleShot(0, [&] {
            FrmInfo* w = FrmInfo::instancja();
            // The cast gives both branches one type, as QPushButton* and FrmInfo* do not convert
            // to each other.
            QWidget* cel = naPrzycisku ? static_cast<QWidget*>(w->findChild<QPushButton*>("cmdZamknij")) : w;
            QTest::keyClick(cel, Qt::Key(klawisz));
        });
        PokazInformacje("Wersja 23.06.30");
        QVERIFY(!FrmInfo::zaladowany());
        // The next opening loads it afresh.
        QCOMPARE(FrmInfo::instancja()->findChild<QLabel*>("lblPlatform")->text(), QStringLiteral("Wersja 1..."));
    }
};
TAVREL_TEST(FrmInfoTest)

#include "test_frminfo.moc"
