// Every window the main window opens by name, opened on a desktop of 1280×800 and of
// 1024×768 with the guard the program installs: the window with the frame a window manager
// adds (its title bar and edges) and each of its buttons lie inside the screen's working
// area (a window whose content is taller than the screen shows it in a scroll area, whose
// page holds the buttons). With TAVREL_ZRZUTY set each window's picture is saved there.
#include "mainwindow/otwieranie.h"
#include "support/na_ekranie.h"
#include "support/testmain.h"
#include "test_amain_pomoc.h"

using namespace tavrel;

class OknaNaEkranieTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void everyRegisteredWindowFitsTheScreen_data() {
        QTest::addColumn<QSize>("ekran");
        QTest::newRow("1280x800") << QSize(1280, 800);
        QTest::newRow("1024x768") << QSize(1024, 768);
    }
    void everyRegisteredWindowFitsTheScreen() {
        QFETCH(QSize, ekran);
        const QString rozmiar = QStringLiteral("_%1x%2").arg(ekran.width()).arg(ekran.height());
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
        for (const QString& nazwa : nazwy) {
            p.fx.messages.clear();
            if (QWidget* w = glowne::InstancjaOkna(nazwa)) {
                w->show();
                QApplication::processEvents();
                wady << test::PozaEkranem(w, nazwa);
                test::ZapiszObraz(w, nazwa + rozmiar);
                w->hide();
                ++sprawdzone;
                continue;
            }
            // A window its opener shows modally: looked at while it is up.
            QTimer czujka;
            czujka.setInterval(0);
            QObject::connect(&czujka, &QTimer::timeout, [&] {
                QWidget* m = QApplication::activeModalWidget();
                if (!m) return;
                czujka.stop();
                wady << test::PozaEkranem(m, nazwa);
                test::ZapiszObraz(m, nazwa + rozmiar);
                ++sprawdzone;
                m->close();
            });
            czujka.start();
            glowne::UstawieniaOkna u;
            u.okno = nazwa;
            glowne::OtworzOkno(u);
            czujka.stop();
        }
        QVERIFY2(wady.isEmpty(), qPrintable(wady.join('\n')));
        QVERIFY(sprawdzone > 20);
    }
};
TAVREL_TEST(OknaNaEkranieTest)

#include "test_okna_na_ekranie.moc"
