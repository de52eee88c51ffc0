// The main window's start-up as a whole: on an empty program folder (the first
// administrator, then the login) and on an installation in use; what it opens and
// creates, the options it loads, the record of the session; and the single running copy.
#include "db/maszyneria.h"
#include "platform/singleinstance.h"
#include "support/testmain.h"
#include "test_amain_pomoc.h"

#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>
#include <QDir>
#include <QDirIterator>
#include <QLocalServer>
#include <QLockFile>
#include <QSignalSpy>

using namespace tavrel;

namespace {

// Answers the start-up's windows as they come up: the first administrator, then the login.
class Operator : public QObject {
public:
    bool administrator = false;
    Operator() {
        auto* t = new QTimer(this);
        connect(t, &QTimer::timeout, this, [this, t] {
            QWidget* okno = QApplication::activeModalWidget();
            if (!okno) return;
            if (okno->objectName() == "FormPierwszyAdministrator") {
                okno->findChild<QLineEdit*>("TextNazw")->setText("Kowalski Jan");
                okno->findChild<QLineEdit*>("TextLogin")->setText("jan");
                okno->findChild<QLineEdit*>("TextPass1")->setText("Tajne1");
                okno->findChild<QLineEdit*>("TextPass2")->setText("Tajne1");
                okno->findChild<QPushButton*>("ComZapisz")->click();
                administrator = true;
            } else if (okno->objectName() == "frmLoginLab") {
                t->stop();
                auto* login = okno->findChild<QLineEdit*>("TextLogin");
                login->insert("jan");
                QTest::keyClick(login, Qt::Key_Return);
                okno->findChild<QLineEdit*>("txtPassword")->insert("Tajne1");
                okno->findChild<QPushButton*>("cmdOK")->click();
            }
        });
        t->start(5);
    }
};

// The database files under a folder (names relative to it).
QStringList bazy(const QString& folder) {
    QStringList l;
    QDirIterator it(folder, {"*.mdb"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) l << QDir(folder).relativeFilePath(it.next());
    l.sort();
    return l;
}

QVariant parametr(const QString& klucz, const char* kolumna) {
    return g().BazaStale.scalar(QStringLiteral("SELECT %1 FROM PARAMETRY WHERE KLUCZ = ?").arg(kolumna), {klucz});
}

QString rr() { return QString::number(QDate::currentDate().year()); }
QString rrmm() { return QDate::currentDate().toString("yyyyMM"); }

}  // namespace

class StartTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void freshFolder() {
        test::Przebieg p;
        places::setRoots(p.fx.program() + "/nowy", p.fx.data() + "/nowy");
        QDir().mkpath(p.fx.data() + "/nowy");
        Operator op;
        aMain w;
        w.Laduj();
        QVERIFY(op.administrator);
        QVERIFY(g().Zalogowany);
        QCOMPARE(p.fx.messages.entries.size(), 0);
        // no district yet: the labels empty, no period database opened or created
        QCOMPARE(test::Etykieta(w, "LabelKodPiw"), QString());
        QCOMPARE(test::Etykieta(w, "LabelMailLab"), QString());
        QCOMPARE(test::Etykieta(w, "LabelData"), QDate::currentDate().toString("dd.MM.yyyy"));
        QCOMPARE(test::Etykieta(w, "LabMonth"), db::MiesiacWielkimi(QDate::currentDate().month()));
        QVERIFY(!g().BazaProgramu.isOpen());
        QVERIFY(!g().BazaStado.isOpen());
        QCOMPARE(bazy(places::local("R:\\")), QStringList{"Dane/Stale.mdb"});
        // the institution record the first start delivers, with the version written
        QCOMPARE(g().BazaStale.scalar("SELECT count(*) FROM PODATNIK").toInt(), 1);
        QCOMPARE(g().BazaStale.scalar("SELECT Wersja FROM PODATNIK").toString(), test::Etykieta(w, "LabelVer"));
        QCOMPARE(g().BazaStale.scalar("SELECT DrukSzerokiAuj FROM PODATNIK").toString(), QStringLiteral("1"));
        // the options: the two option rows made with the flag off, the compaction row made
        // on, and no compaction at this start
        QCOMPARE(parametr("PobPlan", "PARAM3").toBool(), false);
        QCOMPARE(parametr("Szyfr7z", "PARAM3").toBool(), false);
        QCOMPARE(parametr("DefragRobo", "PARAM3").toBool(), true);
        QCOMPARE(parametr("DefragRobo", "PARAM1").toInt(), QDate::currentDate().month());
        QVERIFY(!QFileInfo::exists(places::local("C:\\Tavrel\\Import\\Robot.mdb")));
        auto* szyfr = FormOpcje::instancja()->findChild<QCheckBox*>("CheckSzyfr7z");
        QVERIFY(!szyfr->isChecked());
        QVERIFY(!szyfr->isEnabled());  // enabled from the next activation on
        FormOpcje::instancja()->Aktywuj();
        QVERIFY(szyfr->isEnabled());
        // the sex dictionary's additions
        QCOMPARE(g().BazaStale.scalar("SELECT count(*) FROM PLEC WHERE IDGatunek = 4 AND NazPlec IN ('Locha', "
                                      "'Tucznik', 'Prosię', 'Warchlak', 'Wieprzek', 'Dzik', 'Świniodzik')")
                     .toInt(),
                 7);
        QCOMPARE(g().BazaStale.scalar("SELECT count(*) FROM PLEC WHERE NazPlec IN ('Świnia', 'Wałah')").toInt(), 0);
        // the session is recorded under the login and the workstation
        const auto sesje = glowne::AktywneSesje();
        QCOMPARE(sesje.size(), 1);
        QCOMPARE(sesje.first().login, QStringLiteral("jan"));
        QCOMPARE(w.panel(2)->text(), QStringLiteral("Kowalski Jan"));
    }

    void folderInUse() {
        test::Przebieg p;
        test::Instalacja(p.fx, {{"KodPIW1", "1426"}, {"MailLab", "lab@piw.pl"}, {"Uzytkownik", "LEKARZ"}});
        {  // the first start of the month creates the month's databases and the herd register
            test::PrzyLogowaniu();
            aMain w;
            w.Laduj();
            QCOMPARE(bazy(places::local("R:\\Dane\\") + rr()),
                     (QStringList{"G1426PIW" + rrmm() + ".mdb", "Ser1426PIW" + rrmm() + ".mdb",
                                  "Stado1426PIW" + rr() + ".mdb"}));
            QCOMPARE(p.fx.messages.entries.size(), 4);  // two notices and two confirmations
            w.close();
        }
        frmLoginLab::zwolnij();
        FormUzytkownik::zwolnij();
        FormOpcje::zwolnij();
        p.fx.messages.clear();
        sql::Database::open(p.fx.local("R:\\Dane\\Stale.mdb"))
            .exec("UPDATE PARAMETRY SET PARAM1 = ? WHERE KLUCZ = 'DefragRobo'",
                  {QDate::currentDate().addMonths(-1).month()});
        // a working database of an older version lacks a work table printed from now
        sql::Database::open(p.fx.local("C:\\Tavrel\\Dane\\Robot.mdb")).dropTable("BadanieGr");
        {  // the next start finds them: no notice; it compacts the working database (the
            // row's flag is on), the serology month is current and the herd register open
            test::PrzyLogowaniu();
            aMain w;
            w.Laduj();
            QCOMPARE(p.fx.messages.entries.size(), 0);
            QCOMPARE(test::Plik(g().BazaProgramu), "Ser1426PIW" + rrmm() + ".mdb");
            QCOMPARE(test::Plik(g().BazaStado), "Stado1426PIW" + rr() + ".mdb");
            QVERIFY(QFileInfo::exists(places::local("C:\\Tavrel\\Import\\Robot.mdb")));
            QCOMPARE(parametr("DefragRobo", "PARAM1").toInt(), QDate::currentDate().month());
            QVERIFY(g().BazaRobot.isOpen());
            QVERIFY(g().BazaRobot.hasTable("BadanieGr"));
            QCOMPARE(test::Etykieta(w, "LabelMailLab"), QStringLiteral("lab@piw.pl"));
        }
    }

    void asfVoivodeshipsOpenOnlyTheFarmMonth_data() {
        QTest::addColumn<QString>("kod");
        QTest::newRow("28") << "2801";
        QTest::newRow("20") << "2003";
        QTest::newRow("06") << "0610";
    }
    void asfVoivodeshipsOpenOnlyTheFarmMonth() {
        QFETCH(QString, kod);
        test::Przebieg p;
        test::Instalacja(p.fx, {{"KodPIW1", kod}});
        test::PrzyLogowaniu();
        aMain w;
        w.Laduj();
        QCOMPARE(bazy(places::local("R:\\Dane\\") + rr()),
                 (QStringList{"ASF" + kod + "PIW" + rrmm() + ".mdb", "Stado" + kod + "PIW" + rr() + ".mdb"}));
        QCOMPARE(test::Plik(g().BazaProgramu), "ASF" + kod + "PIW" + rrmm() + ".mdb");
    }

    void institutionAddressesReachTheInstitutionWindow() {
        test::Przebieg p;
        test::Instalacja(p.fx, {{"KodPIW1", ""},
                                {"Uzytkownik", "PIW"},
                                {"MailLabAuj", "auj@lab.pl"},
                                {"MailLabASF", "asf@lab.pl"},
                                {"ZhwWlosien", "ZHW Radom"},
                                {"Miejsc", "Radom"}});
        test::PrzyLogowaniu();
        aMain w;
        w.Laduj();
        FormUzytkownik* u = FormUzytkownik::instancja();
        QCOMPARE(u->parent(), &w);
        // the programme windows read them from the main window's children
        QCOMPARE(EtykietaGlowna("TextMailLabAuj"), QStringLiteral("auj@lab.pl"));
        QCOMPARE(EtykietaGlowna("TextZhwWlosien"), QStringLiteral("ZHW Radom"));
        QCOMPARE(EtykietaGlowna("TextMiejsc"), QStringLiteral("Radom"));
        QCOMPARE(w.findChild<QComboBox*>("ComboMailLabASF")->currentText(), QStringLiteral("asf@lab.pl"));
        QVERIFY(w.findChild<QRadioButton*>("OptionUzytkPIW")->isChecked());
        QVERIFY(!u->isVisible());
        QVERIFY(!FormOpcje::instancja()->isVisible());
        QCOMPARE(FormOpcje::instancja()->parent(), &w);
    }

    // A stored district code that is not four digits is taken for none, as an empty one:
    // nothing is made for it at start, and the first programme entry asks for the code and
    // opens "Użytkownik".
    void aStoredCodeOfOtherThanFourDigitsIsAskedFor_data() {
        QTest::addColumn<QString>("kod");
        QTest::newRow("empty") << "";
        QTest::newRow("letters") << "14ab";
        QTest::newRow("a slash") << "14/2";
        QTest::newRow("three digits") << "141";
    }
    void aStoredCodeOfOtherThanFourDigitsIsAskedFor() {
        QFETCH(QString, kod);
        test::Przebieg p;
        test::Instalacja(p.fx, {{"KodPIW1", kod}, {"KodPIW", kod}, {"MailLab", "lab@piw.pl"}});
        test::PrzyLogowaniu();
        aMain w;
        test::Okna okna({QStringLiteral("FormUzytkownik")});
        w.Laduj();
        QCOMPARE(test::Etykieta(w, "LabelKodPiw"), QString());
        if (!kod.isEmpty())
            for (const QString& f : p.fx.under(R"(R:\Dane)")) QVERIFY2(!f.contains(kod), qPrintable(f));
        p.fx.messages.clear();
        test::Kliknij(w, QStringLiteral("Command1"));
        QCOMPARE(p.fx.messages.titles(), QStringList{"INFORMACJA"});
        QVERIFY(p.fx.messages.texts().first().endsWith("Uzupełnij dane użytkownika!"));
        QCOMPARE(okna.nazwy(), QStringList{"FormUzytkownik"});
        w.close();
        FormUzytkownik::zwolnij();
        frmLoginLab::zwolnij();
    }

    void anEmptyUserKindIsAFieldVet() {
        test::Przebieg p;
        test::Instalacja(p.fx, {{"Uzytkownik", ""}});
        test::PrzyLogowaniu();
        aMain w;
        w.Laduj();
        QVERIFY(w.findChild<QRadioButton*>("OptionUzytkLek")->isChecked());
        QVERIFY(!w.findChild<QAction*>("menPrzygPlanChA")->isVisible());
    }

    // The start makes the logins' unique index in a constants database that lacks it.
    void theStartKeepsLoginsUnique() {
        test::Przebieg p;
        test::Instalacja(p.fx, {});
        test::PrzyLogowaniu();
        aMain w;
        w.Laduj();
        QVERIFY(p.fx.messages.entries.isEmpty());
        try {
            g().BazaStale.insert("OPERATORZY", {{"OP_NUMER", "002"}, {"OP_LOGIN", "JAN"}});
            QFAIL("a second JAN was written");
        } catch (const Blad& b) {
            QCOMPARE(b.numer, nr::DuplikatKlucza);
        }
    }

    // Logins that already repeat are left as they are and the administrator is told.
    void repeatedLoginsAreReportedToTheAdministrator() {
        test::Przebieg p;
        test::Instalacja(p.fx, {});
        p.stale().insert("OPERATORZY", {{"OP_NUMER", "002"}, {"OP_NAZWISKO", "Janik"}, {"OP_LOGIN", "JAN"}});
        test::PrzyLogowaniu();
        aMain w;
        w.Laduj();
        QVERIFY(g().Zalogowany);
        QCOMPARE(p.fx.messages.titles(), QStringList{"OPERATORZY"});
        QVERIFY(p.fx.messages.texts()[0].contains("\"jan\", \"JAN\"") || p.fx.messages.texts()[0].contains("\"JAN\", \"jan\""));
        QCOMPARE(g().BazaStale.scalar("SELECT count(*) FROM OPERATORZY").toInt(), 2);
    }

    void theSessionEndsWithTheWindow() {
        test::Przebieg p;
        test::Instalacja(p.fx, {});
        test::PrzyLogowaniu();
        aMain w;
        w.Laduj();
        QVERIFY(glowne::SesjaRozpoczeta());
        const QString plik = glowne::PlikSesji();
        w.close();
        QVERIFY(!glowne::SesjaRozpoczeta());
        QCOMPARE(sql::Database::open(plik).scalar("SELECT count(*) FROM SESJE").toInt(), 0);
    }

    void oneRunningCopy() {
        const QString klucz = "tavrel-test-" + QString::number(QCoreApplication::applicationPid());
        SingleInstance pierwsza(klucz);
        QVERIFY(!ActivatePrevInstance(pierwsza));  // the only copy: it starts
        QSignalSpy naWierzch(&pierwsza, &SingleInstance::raiseRequested);
        {
            SingleInstance druga(klucz);
            QVERIFY(ActivatePrevInstance(druga));  // the running copy is found: this one ends
        }
        QVERIFY(naWierzch.wait(2000));
    }

    void aRunningCopyThatCannotBeFoundLetsThisOneStart() {
        const QString klucz = "tavrel-test-b-" + QString::number(QCoreApplication::applicationPid());
        SingleInstance sonda(klucz);
        // a copy holds the lock but listens nowhere
        QLockFile blokada(sonda.lockPath());
        QVERIFY(blokada.tryLock(0));
        QLocalServer::removeServer(sonda.serverName());
        QVERIFY(!ActivatePrevInstance(sonda));
        QVERIFY(!sonda.isPrimary());
    }
};
TAVREL_TEST(StartTest)

#include "test_amain_start.moc"
