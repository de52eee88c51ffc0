// Pictures of the main window, the institution window and the options window after a
// start-up, of the serology batch window with a herd seat and the sample window with its
// entry frame and its result frame open, of the tuberculosis sample window with its entry
// frame open and of the Aujeszky batch window, and of the settlement list and the saved
// bills of the serology and tuberculosis billing. With TAVREL_ZRZUTY set to a folder the pictures are saved there as PNG files
// (run under a real display, e.g. xvfb-run with QT_QPA_PLATFORM=xcb, for the documentation).
// The pictures of docs/ are made so, from the checkout's top folder (one command a line):
//
//   TAVREL_ZRZUTY=$PWD/docs QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1600x1000x24" build/tests/tavrel_tests_mainwindow ZrzutyTest
//
// The Aujeszky bill editor (FormModLiczAujL123.png) and the vaccination window with its
// vaccine register open (FormPartiaSzczep_szczepionka.png, saved by the test as
// …_1280x800.png) are those windows' own pictures on a desktop of 1280×800, made by their
// desktop tests:
//
//   TAVREL_ZRZUTY=$PWD/docs QT_QPA_PLATFORM=offscreen build/tests/tavrel_tests_programmes RachunkiAujOknaTest theEditorFitsADesktop:1280x800
//   TAVREL_ZRZUTY=$PWD/docs QT_QPA_PLATFORM=offscreen build/tests/tavrel_tests_programmes SzczepieniaOknoTest theVaccineRegisterKeepsTheRecordReadable:1280x800
#include "core/frmLoginLab.h"
#include "core/operatorzy.h"
#include "core/globals.h"
#include "db/rachunki.h"
#include "mainwindow/FormOpcje.h"
#include "mainwindow/FormUzytkownik.h"
#include "mainwindow/aMain.h"
#include "mainwindow/pierwszystart.h"
#include "platform/sql/database.h"
#include "platform/dateformat.h"
#include "programmes/test_aujeszky_wspolne.h"
#include "programmes/test_badanie_wspolne.h"
#include "programmes/billing/FormModLiczSGr.h"
#include "programmes/billing/FormModLiczSGrFaktura.h"
#include "programmes/billing/FormModLiczSerGr.h"
#include "programmes/billing/rozliczenie_sgr.h"
#include "programmes/billing/stawki.h"
#include "programmes/test_gruzlica_wspolne.h"
#include "programmes/test_partia_wspolne.h"
#include "programmes/test_rozliczenia_wspolne.h"
#include "support/kontrolki.h"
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
        test::gdyModalne([](QWidget*) {
            frmLoginLab* w = frmLoginLab::instance();
            auto* login = w->findChild<QLineEdit*>("TextLogin");
            login->insert("anna");
            QTest::keyClick(login, Qt::Key_Return);
            w->findChild<QLineEdit*>("txtPassword")->insert("Tajne1");
            w->findChild<QPushButton*>("cmdOK")->click();
        }, [](QWidget* m) { return m == frmLoginLab::instance(); });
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

    // The settlement of May 2024: two visits in Zgierz and one in Łódź, then two saved bills.
    void billingWindows() {
        test::Rozliczenia m;
        auto gr = m.gr();
        auto ser = m.ser();
        test::Rozliczenia::partia(gr, 1, QDate(2024, 5, 6));
        test::Rozliczenia::siedziba(gr, 1, 1, "PL0050136972", "Zgierz",
                                    {{"Wlasciciel", "Kowalski Jan"}, {"IlAmpulekB", 3}, {"IlAmpulekA", 0}});
        test::Rozliczenia::siedziba(gr, 2, 1, "PL0012345678", QStringLiteral("Łódź"),
                                    {{"Wlasciciel", QStringLiteral("Żak Ewa")}, {"IlAmpulekB", 1}, {"IlAmpulekA", 2}});
        test::Rozliczenia::zwierzeta(gr, 1, 8);
        test::Rozliczenia::zwierzeta(gr, 2, 1, 100);
        test::Rozliczenia::partia(ser, 5, QDate(2024, 5, 6));
        test::Rozliczenia::siedziba(ser, 50, 5, "PL0050136972", "Zgierz", {{"Wlasciciel", "Kowalski Jan"}});
        test::Rozliczenia::probki(ser, 50, 4, {"EBB", "Br"});
        rozliczenia::ZapiszStawki(g().BazaStale, rozliczenia::KluczStawekSer, {"23,40", "7,02", "5,304", "34,00"});
        rozliczenia::ZapiszStawki(g().BazaStale, rozliczenia::KluczStawekGr, {"23,40", "11,70", "9,36", "34,00"});
        auto* stawki = rozliczenia::FormModLiczSerGr::instancja();
        stawki->przygotujOtwarcie(true);
        stawki->show();
        test::Rozliczenia::e(stawki, "MebOd")->setText("01.05.2024");
        test::Rozliczenia::e(stawki, "MebDo")->setText("31.05.2024");
        test::Rozliczenia::b(stawki, "ComDrukuj")->click();
        auto* lista = rozliczenia::FormModLiczSGr::instancja();
        lista->resize(1280, 800);
        QVERIFY(QTest::qWaitForWindowExposed(lista));
        zapisz(lista, "FormModLiczSGr");
        lista->hide();
        stawki->hide();

        QVERIFY(db::ComRachunek(m.okres()));
        g().BazaRachunek = db::OtworzBaze(db::SciezkaRoku(QStringLiteral("Rachunek"), m.kodPiw, 2024));
        const auto rachunek = [](int nr, const char* gosp, const QString& miejsc, const char* razem) {
            g().BazaRachunek.insert("Rachunek", {{"RachNr", nr}, {"LekarzNr", "5"}, {"Mc", "05"}, {"Rok", "2024"},
                                                 {"LabNRGOSPOD", gosp}, {"LabMIEJSCOWOSCPOBR", miejsc},
                                                 {"LabLekarz", "Kos Jan"}, {"LabDataPobr", QDate(2024, 5, 6)},
                                                 {"DniaData", "20.05.2024"}, {"IloscStad", 1}, {"LiczbaZ1", 8},
                                                 {"Razem", razem}, {"Slownie", QStringLiteral("sto złotych  00/100  PLN")}});
        };
        rachunek(1, "PL0050136972", "Zgierz", "101,39");
        rachunek(2, "PL0012345678", QStringLiteral("Łódź"), "34,00");
        auto* zapisane = rozliczenia::FormModLiczSGrFaktura::instancja();
        zapisane->powiaz();
        zapisane->resize(1280, 800);
        zapisane->show();
        QVERIFY(QTest::qWaitForWindowExposed(zapisane));
        zapisz(zapisane, "FormModLiczSGrFaktura");
        zapisane->hide();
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
