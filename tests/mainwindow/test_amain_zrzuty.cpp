// Pictures of the main window, the institution window and the options window after a
// start-up, of the serology batch window with a herd seat and the sample window with its
// entry frame and its result frame open, of the tuberculosis sample window with its entry
// frame open and of the Aujeszky batch window. With TAVREL_ZRZUTY set to a folder the pictures are saved there as PNG files
// (run under a real display, e.g. xvfb-run with QT_QPA_PLATFORM=xcb, for the documentation).
#include "core/frmLoginLab.h"
#include "core/operatorzy.h"
#include "core/globals.h"
#include "mainwindow/FormOpcje.h"
#include "mainwindow/FormUzytkownik.h"
#include "mainwindow/aMain.h"
#include "mainwindow/pierwszystart.h"
#include "platform/database.h"
#include "platform/dateformat.h"
#include "programmes/test_aujeszky_wspolne.h"
#include "programmes/test_badanie_wspolne.h"
#include "programmes/test_gruzlica_wspolne.h"
#include "programmes/test_partia_wspolne.h"
#include "support/fixture.h"
#include "support/testmain.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

using namespace tavrel;

class ZrzutyTest : public QObject {
    Q_OBJECT

    static void zapisz(QWidget* w, const QString& nazwa) {
        QApplication::processEvents();
        const QPixmap obraz = w->grab();
        QVERIFY(!obraz.isNull());
        const QString katalog = qEnvironmentVariable("TAVREL_ZRZUTY");
        if (!katalog.isEmpty()) QVERIFY(obraz.save(QDir(katalog).filePath(nazwa + ".png")));
    }

private Q_SLOTS:
    void windowsAfterStartUp() {
        test::Fixture fx;
        resetFormatDaty();
        PierwszyStart(QString());
        {
            sql::Database b = sql::Database::open(fx.local("R:\\Dane\\Stale.mdb"));
            b.insert("OPERATORZY", {{"OP_NUMER", "001"}, {"OP_NAZWISKO", "Kowalska Anna"}, {"OP_LOGIN", "anna"},
                                    {"OP_RODZAJ", "Administrator"}, {"OP_HASLO", KodujHaslo("Tajne1")}});
            b.exec("UPDATE PODATNIK SET KodPIW1 = '1412', KodPIW2 = '1434', MailDAD = 'wiw@wiw.waw.pl', "
                   "MailLab = 'lab@piw.pl', MailLabAuj = 'auj@piw.pl', Uzytkownik = 'PIW', "
                   "TX2 = 'Powiatowy Inspektorat Weterynarii', TX3 = 'w Warszawie', TX4 = 'ul. Przykładowa 1', "
                   "TX5 = '00-001 Warszawa', TX6 = 'tel. 22 000 00 00', Miejsc = 'Warszawa', DrukSzerokiAuj = '2'");
            b.insert("PIW", {{"IDPIW", "1412"}, {"NAZWA", "PIW Warszawa"}, {"Miasto", "Warszawa"}});
            b.insert("PARAMETRY", {{"KLUCZ", "SendInfoGr"}, {"PARAM1", QDate::currentDate().toString("dd.MM.yyyy")}});
        }
        QTimer::singleShot(0, [] {
            frmLoginLab* w = frmLoginLab::instance();
            auto* login = w->findChild<QLineEdit*>("TextLogin");
            login->insert("anna");
            QTest::keyClick(login, Qt::Key_Return);
            w->findChild<QLineEdit*>("txtPassword")->insert("Tajne1");
            w->findChild<QPushButton*>("cmdOK")->click();
        });
        {
            aMain w;
            w.Laduj();
            w.resize(1280, 800);
            w.show();
            QVERIFY(QTest::qWaitForWindowExposed(&w));
            zapisz(&w, "aMain");

            FormUzytkownik* u = FormUzytkownik::instancja();
            u->show();
            QVERIFY(QTest::qWaitForWindowExposed(u));
            zapisz(u, "FormUzytkownik");
            u->hide();

            FormOpcje* o = FormOpcje::instancja();
            o->show();
            QVERIFY(QTest::qWaitForWindowExposed(o));
            zapisz(o, "FormOpcje");
            o->hide();
        }
        frmLoginLab::zwolnij();
        resetFormatDaty();
    }

    void serologyWindows() {
        {
            test::Srodowisko s(QStringLiteral("1426"));
            test::Srodowisko::partia(g().BazaProgramu, 1, {{"POWIAT", 1426}, {"LECZNICA", "Lecznica Weterynaryjna Vet-Med"},
                                                           {"LEKARZ", "Jan Kowalski"},
                                                           {"NazTkanka", "surowica krwi bydła"}});
            test::Srodowisko::siedziba(g().BazaProgramu, 1, 1, QStringLiteral("123456789-001"),
                                       QStringLiteral("Wiśniewski Józef"), QStringLiteral("Lipno"));
            test::Srodowisko::siedziba(g().BazaProgramu, 2, 1, QStringLiteral("987654321-001"),
                                       QStringLiteral("Żółkowska Łucja"), QStringLiteral("Kikół"));
            s.otworz()->resize(1280, 800);
            QVERIFY(QTest::qWaitForWindowExposed(s.okno));
            zapisz(s.okno, "FormPartia");
        }
        test::Probki p;
        for (int i = 0; i < 6; ++i)
            p.dodajProbke(p.siedziba1, i + 1, i + 1, test::Kolczyk(i), i % 2 ? QStringList{"EBB", "Br"} : QStringList{"EBB"});
        p.otworz();
        p.w.resize(1280, 800);
        QVERIFY(QTest::qWaitForWindowExposed(&p.w));
        p.klik("ComDodajPr");
        QVERIFY(p.ramkaOtwarta());
        zapisz(&p.w, "FormBadanie_probka");
        p.klik("ComAnulujFr");
        p.klik("ComWynik");
        QVERIFY(p.ramkaWynikuOtwarta());
        zapisz(&p.w, "FormBadanie_wynik");
    }

    // The tuberculosis sample window with its entry frame open under the list, and the
    // Aujeszky batch window with a batch and its herd seats.
    void tuberculosisAndAujeszkyWindows() {
        {
            test::SrodowiskoGr s(QStringLiteral("1426"));
            s.partiaGr(1, QStringLiteral("2"));
            s.siedzibaGr(1, 1, QStringLiteral("123456789-001"));
            for (int i = 0; i < 6; ++i)
                s.zwierze(1, i + 1, test::Kolczyk(i), {{"DataUr", QDate(2021, 3, 1 + i)}});
            s.otworzGr()->resize(1280, 800);
            gruzlica::FormBadanieGr* p = s.probki();
            p->resize(1280, 800);
            QVERIFY(QTest::qWaitForWindowExposed(p));
            s.klikB("ComDodajPr");
            zapisz(p, "FormBadanieGr_probka");
            s.klikB("ComAnulujFr");
            p->hide();
        }
        test::Auj s(QStringLiteral("1426"));
        test::Auj::partia(g().BazaProgramu, 1, test::Marzec, {{"POWIAT", "1426"}, {"LECZNICA", "Lecznica Weterynaryjna Vet-Med"},
                                                              {"LEKARZ", "Jan Kowalski"}});
        test::Auj::siedziba(g().BazaProgramu, 1, 1, QStringLiteral("123456789-001"), QStringLiteral("Wiśniewski Józef"));
        test::Auj::siedziba(g().BazaProgramu, 2, 1, QStringLiteral("987654321-001"), QStringLiteral("Żółkowska Łucja"));
        s.otworz()->resize(1280, 800);
        QVERIFY(QTest::qWaitForWindowExposed(s.okno));
        zapisz(s.okno, "FormPartiaAuj");
        s.klik("ComDodajG");
        zapisz(s.okno, "FormPartiaAuj_siedziba");
        s.klik("ComAnulujFrNaPIW");
    }
};
TAVREL_TEST(ZrzutyTest)

#include "test_amain_zrzuty.moc"
