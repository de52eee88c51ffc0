// Every window the main window opens by name, opened on a desktop of 1280×800 and of
// 1024×768 with the guard the program installs, in each state its own buttons reach on a
// fresh installation (the frame for a new record, an inline panel, a register or editor a
// button opens): the window with the frame a window manager adds (its title bar and edges)
// and each of its buttons lie inside the screen's working area (a window whose content is
// taller than the screen shows it in a scroll area, whose page holds the buttons), nothing
// scrolls sideways, and every caption, button, box and list shows its text whole (a date
// box a whole date; a closed list its value, or its value as a tooltip). With TAVREL_ZRZUTY
// set each state's picture is saved there.
#include "mainwindow/otwieranie.h"
#include "support/na_ekranie.h"
#include "support/testmain.h"
#include "test_amain_pomoc.h"

using namespace tavrel;

namespace {

// The registered windows from the `od`-th on, every `co`-th: the walk split among the test
// classes below so that they run side by side.
void oknaNaEkranie(QSize ekran, int od, int co) {
    test::Przebieg p;
    test::Instalacja(p.fx, {{"KodPIW1", "1426"}});
    test::PoZalogowaniu();
    aMain glowne;
    glowne.UstawKodPowiatu(QStringLiteral("1426"));
    const test::Pulpit pulpit(ekran);
    const QStringList nazwy = glowne::ZarejestrowaneOkna();
    QVERIFY(nazwy.size() > 20);
    QStringList wady;
    int sprawdzone = 0;
    for (qsizetype i = od; i < nazwy.size(); i += co) {
        const QString& nazwa = nazwy[i];
        p.fx.messages.clear();
        sprawdzone += test::PrzyOknieZarejestrowanym(nazwa, [&](QWidget* w, bool modalnie) {
            QPointer<QWidget> okno = w;
            wady << test::WadyWStanach(w, nazwa, ekran);
            if (okno && modalnie) okno->close();
            else if (okno) okno->hide();
        }) ? 1 : 0;
    }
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

#include "test_okna_na_ekranie.moc"
