// Every window the main window opens by name, opened on a desktop of 1280×800 and of
// 1024×768 with the guard the program installs, in each state its own buttons reach on a
// fresh installation (the frame for a new record, an inline panel, a register or editor a
// button opens): the window with the frame a window manager adds (its title bar and edges)
// and each of its buttons lie inside the screen's working area (a window whose content is
// taller than the screen shows it in a scroll area, whose page holds the buttons), nothing
// scrolls sideways, and every caption, button, box and list shows its text whole (a date
// box a whole date; a closed list its value, or its value as a tooltip). With TAVREL_ZRZUTY
// set each state's picture is saved there.
#include "kazde_okno.h"
#include "support/na_ekranie.h"
#include "support/testmain.h"

#include <QApplication>
#include <QTest>

using namespace tavrel;

namespace {

// The registered windows from the `od`-th on, every `co`-th: the walk split among the test
// classes below so that they run side by side.
void oknaNaEkranie(QSize ekran, int od, int co) {
    QStringList wady;
    const test::Pulpit pulpit(ekran);
    const int sprawdzone = test::KazdeOkno(od, co, [&](QWidget* w, const QString& nazwa) {
        wady << test::WadyWStanach(w, nazwa, ekran);
    });
    QVERIFY2(wady.isEmpty(), qPrintable(wady.join('\n')));
    QVERIFY(sprawdzone > 20 / co);
}

void ekrany() {
    QTest::addColumn<QSize>("ekran");
    QTest::newRow("1280x800") << QSize(1280, 800);
    QTest::newRow("1024x768") << QSize(1024, 768);
}

}  // namespace

class OknaNaEkranieTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void everyRegisteredWindowFitsTheScreen_data() { ekrany(); }
    void everyRegisteredWindowFitsTheScreen() {
        QFETCH(QSize, ekran);
        oknaNaEkranie(ekran, 0, 2);
    }
};
TAVREL_TEST(OknaNaEkranieTest)

// The other half of the registered windows.
class OknaNaEkranieDrugieTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void everyRegisteredWindowFitsTheScreen_data() { ekrany(); }
    void everyRegisteredWindowFitsTheScreen() {
        QFETCH(QSize, ekran);
        oknaNaEkranie(ekran, 1, 2);
    }
};
TAVREL_TEST(OknaNaEkranieDrugieTest)

// The programmes' own windows, reached from the main window as on a clerk's first day.
class OknaProgramowNaEkranieTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void everyProgrammeWindowFitsTheScreen_data() { ekrany(); }
    void everyProgrammeWindowFitsTheScreen() {
        QFETCH(QSize, ekran);
        QStringList wady;
        int okien = 0;
        const test::Pulpit pulpit(ekran);
        test::KazdeOknoProgramow([&](QWidget* w, const QString& nazwa) {
            ++okien;
            // maximised as they open: the desktop less the frame a window manager adds
            // (offscreen a maximised window takes the whole virtual screen)
            w->setWindowState(Qt::WindowNoState);
            w->resize(ekran - QSize(16, 40));
            QApplication::processEvents();
            wady << test::WadyWStanach(w, nazwa, ekran);
        });
        QVERIFY2(wady.isEmpty(), qPrintable(wady.join('\n')));
        QCOMPARE(okien, 7);
    }
};
TAVREL_TEST(OknaProgramowNaEkranieTest)

#include "test_okna_na_ekranie.moc"
