// The programme entries of the main window: the right to the module, the institution data,
// the period database made current by the programme's chain, and what the programme
// window is handed; driven through the buttons and menu items.
#include "db/maszyneria.h"
#include "db/serologia.h"
#include "mainwindow/wpisy.h"
#include "programmes/common/okna_programow.h"
#include "support/testmain.h"
#include "test_amain_pomoc.h"

#include <QDir>

using namespace tavrel;
using test::Okna;

namespace {

// Starts with a carriage return, not the line feed the institution notices use. The tests compare
// whole message texts, so the character counts: a refusal reads "Brak uprawnień do modułu", the
// module's words, "!", then this.
const QString DopiskOdmowy = QStringLiteral("\rW celu nadania uprawnień skontaktuj się z administratorem systemu!");
// The two wordings differ in the words "badania włośnia" after "laboratorium", and the brzmienie
// column picks one per entry. Both close with "Uzupełnij dane użytkownika!", the part
// entriesOfTheModules checks with endsWith.
const QString BrzmienieG =
    QStringLiteral("Aby prawidłowo definiować próbki wprowadź 4-cyfrowy kod powiatu oraz e-mail laboratorium!\n"
                   "Uzupełnij dane użytkownika!");
const QString BrzmienieW = QStringLiteral(
    "Aby prawidłowo definiować próbki wprowadź 4-cyfrowy kod powiatu oraz e-mail laboratorium badania włośnia!\n"
    "Uzupełnij dane użytkownika!");

// Every window name the tests expect from nazwy() is in this list. FormProbkaCSF14 serves three
// entries: foot-and-mouth disease, vesicular disease and swine fever in voivodeship 14.
const QStringList OknaProgramow{"FormPartia",    "FormPartiaGr", "FormPartiaAuj",         "FormPartiaBTV",   "FormPartiaCSF",
                                "FormProbkaCSF14", "FormPartiaWlosien",   "FormPartiaWscieklizna", "FormUzytkownik"};

// The main window after a login, on a working date, a district and a laboratory address;
// the programme windows recorded.
struct GlowneZWpisami {
    // Members are destroyed in reverse order, so the recorder goes first, then the window, and the
    // fixture with its files and messages last. Keep p at the top.
    test::Przebieg p;
    std::unique_ptr<aMain> w;
    std::unique_ptr<Okna> okna;
    // The code and the address are given twice: to the installation, and then to the finished
    // window through its setters. With prawa left out the operator has all the rights, so a test
    // about refusal has to pass a shortened list.
    GlowneZWpisami(const QString& kod, const QString& mail, const QDate& data, const QStringList& prawa = test::WszystkiePrawa()) {
        test::Instalacja(p.fx, {{"KodPIW1", kod}, {"MailLab", mail}}, prawa);
        test::PoZalogowaniu();
        w = std::make_unique<aMain>();
        okna = std::make_unique<Okna>(OknaProgramow);
        w->UstawDateRobocza(data);  // no district yet: no database opened
        w->UstawKodPowiatu(kod);
        w->UstawMaile(QString(), mail);
        // Starts the test with no current programme database, so that isOpen() afterwards tells
        // what the press did and not what an earlier fixture left in the globals.
        g().BazaProgramu = sql::Database();
        // Drops whatever the set-up reported. The tests count messages and look at the first one,
        // so the list must hold nothing from before the press.
        p.fx.messages.clear();
    }
    // Names of the files in the year's data folder, sorted so that a whole list can be compared. A
    // folder that does not exist gives an empty list too, so "nothing created" holds whether or
    // not the folder is there.
    QStringList plikiRoku(int rok) const {
        return QDir(p.fx.local("R:\\Dane\\" + QString::number(rok))).entryList(QDir::Files, QDir::Name);
    }
};

}  // namespace

// Each test presses a control of a fresh main window and reads the traces it leaves: the messages
// shown, the windows recorded, the files in the year's folder and the database left in
// g().BazaProgramu. The slots ending in _data supply the rows for the slot of the same name, which
// QtTest runs once per row.
class WpisyProgramowTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Every entry of the table, by its button or menu item: its right, its module words,
    // its wording of the institution notice, its file and its window.
    void entries_data() {
        QTest::addColumn<QString>("obiekt");
        QTest::addColumn<QString>("prawo");
        // The words start with a space because they are joined straight onto "Brak uprawnień do
        // modułu".
        QTest::addColumn<QString>("modul");
        QTest::addColumn<QString>("brzmienie");
        // The name is built from a prefix, the district code, "PIW" and the period. On 15 October
        // 2023 in district 0201 a monthly module gives Ser0201PIW202310.mdb, while the yearly ones
        // (rabies, foot-and-mouth, vesicular disease) end in 2023 with no month.
        QTest::addColumn<QString>("plik");
        QTest::addColumn<QString>("okno");
        QTest::newRow("Serologia") << "Command1" << "UprSerologia" << " serologii" << BrzmienieG
                                   << "Ser0201PIW202310.mdb" << "FormPartia";
        QTest::newRow("menu Serologia") << "Men2Red" << "UprSerologia" << " serologii" << BrzmienieG
                                        << "Ser0201PIW202310.mdb" << "FormPartia";
        QTest::newRow("Aujeszky") << "ComAuj" << "UprChA" << " choroby Aujeszky'ego" << BrzmienieG
                                  << "Auj0201PIW202310.mdb" << "FormPartiaAuj";
        QTest::newRow("menu Aujeszky") << "men2Auj" << "UprChA" << " choroby Aujeszky'ego" << BrzmienieG
                                       << "Auj0201PIW202310.mdb" << "FormPartiaAuj";
        QTest::newRow("Niebieski język") << "ComBTV" << "UprBTV" << " choroby niebieskiego języka" << BrzmienieG
                                         << "BTV0201PIW202310.mdb" << "FormPartiaBTV";
        QTest::newRow("menu BTV") << "menBTV" << "UprBTV" << " choroby niebieskiego języka" << BrzmienieG
                                  << "BTV0201PIW202310.mdb" << "FormPartiaBTV";
        // The window and the monthly file hold for district 0201. A code beginning with 14 leads
        // to another window and a yearly file, which swineFeverInVoivodeship14AsksForWildBoar
        // covers.
        QTest::newRow("CSF") << "ComCSF" << "UprCSF" << " klasycznego pomoru świń" << BrzmienieG
                             << "CSF0201PIW202310.mdb" << "FormPartiaCSF";
        QTest::newRow("menu CSF") << "menCSF" << "UprCSF" << " klasycznego pomoru świń" << BrzmienieG
                                  << "CSF0201PIW202310.mdb" << "FormPartiaCSF";
        QTest::newRow("Włośnie") << "ComWlosien" << "UprWlosien" << " badania na obecność włośni" << BrzmienieW
                                 << "Wlosien0201PIW202310.mdb" << "FormPartiaWlosien";
        QTest::newRow("menu Włośnie") << "menWlosien" << "UprWlosien" << " badania na obecność włośni" << BrzmienieW
                                      << "Wlosien0201PIW202310.mdb" << "FormPartiaWlosien";
        QTest::newRow("Wścieklizna") << "ComWscieklizna" << "UprWscieklizna" << " wścieklizny" << BrzmienieW
                                     << "Wscieklizna0201PIW2023.mdb" << "FormPartiaWscieklizna";
        QTest::newRow("menu Wścieklizna") << "menWscieklizna" << "UprWscieklizna" << " wścieklizny" << BrzmienieW
                                          << "Wscieklizna0201PIW2023.mdb" << "FormPartiaWscieklizna";
        QTest::newRow("Pryszczyca") << "menFMD" << "UprFMD" << " pryszczycy bydła" << BrzmienieW
                                    << "FMD0201PIW2023.mdb" << "FormProbkaCSF14";
        QTest::newRow("SVD") << "menSVD" << "UprSVD" << " choroby pęcherzykowej świń" << BrzmienieW
                             << "SVD0201PIW2023.mdb" << "FormProbkaCSF14";
    }

    // Runs one table row through three situations, each in its own block with its own
    // installation: right missing, institution data missing, all present. The first two must leave
    // the year's folder empty, which shows that the checks come before the database chain.
    void entries() {
        QFETCH(QString, obiekt);
        QFETCH(QString, prawo);
        QFETCH(QString, modul);
        QFETCH(QString, brzmienie);
        QFETCH(QString, plik);
        QFETCH(QString, okno);
        const QDate data(2023, 10, 15);

        {  // Every right but this one: refused with the module's words, nothing opened.
            QStringList prawa = test::WszystkiePrawa();
            // Taking one right from the full set shows that the entry depends on exactly this one.
            // A misspelt name in the table would remove nothing, the window would open and the row
            // would fail.
            prawa.removeAll(prawo);
            GlowneZWpisami m("0201", "lab@piw.pl", data, prawa);
            test::Kliknij(*m.w, obiekt);
            QCOMPARE(m.p.fx.messages.titles(), QStringList{"INFORMACJA"});
            QCOMPARE(m.p.fx.messages.texts().first(), "Brak uprawnień do modułu" + modul + "!" + DopiskOdmowy);
            QVERIFY(m.okna->otwarte.isEmpty());
            QVERIFY(!g().BazaProgramu.isOpen());
            QCOMPARE(m.plikiRoku(2023), QStringList{});
        }
        // Each pair lacks one value and has the other, so either gap alone must stop the entry,
        // and both give the same notice.
        for (const auto& [kod, mail] : QList<QPair<QString, QString>>{{"", "lab@piw.pl"}, {"0201", ""}}) {
            // The right, but no district code or no laboratory address: the notice and the
            // institution window, nothing else.
            GlowneZWpisami m(kod, mail, data);
            test::Kliknij(*m.w, obiekt);
            QCOMPARE(m.p.fx.messages.texts(), QStringList{brzmienie});
            QCOMPARE(m.okna->nazwy(), QStringList{"FormUzytkownik"});
            // The institution window is recorded with inicjuj false, a programme window with
            // inicjuj true.
            QVERIFY(!m.okna->otwarte.first().inicjuj);
            QVERIFY(!g().BazaProgramu.isOpen());
            QCOMPARE(m.plikiRoku(2023), QStringList{});
        }
        {  // Everything in place: the period file is created after its notice and the window
            // opens on it with the working date.
            GlowneZWpisami m("0201", "lab@piw.pl", data);
            test::Kliknij(*m.w, obiekt);
            QVERIFY(m.plikiRoku(2023).contains(plik));
            QCOMPARE(m.okna->nazwy(), QStringList{okno});
            // A reference into the recorder's list. The second press below appends to that list
            // and may move its elements, so o must not be used after it.
            const auto& o = m.okna->otwarte.first();
            QCOMPARE(o.bazaProgramu, plik);
            QVERIFY(o.inicjuj);
            QCOMPARE(o.u.pole("LabData"), QStringLiteral("15.10.2023"));
            QVERIFY(!o.u.zrodla.isEmpty());
            // The notice has to be the first message. Later ones, if there are some, are not
            // checked here.
            QVERIFY(m.p.fx.messages.texts().first().contains("Po kliknięciu OK, utworzę nową bazę!"));
            // a second press finds the file: no notice
            m.p.fx.messages.clear();
            test::Kliknij(*m.w, obiekt);
            QCOMPARE(m.p.fx.messages.entries.size(), 0);
            // The recorder keeps earlier openings, so the second press brings the count to two.
            QCOMPARE(m.okna->otwarte.size(), 2);
        }
    }

    void operatorWithoutRowIsRefusedSilently() {
        GlowneZWpisami m("0201", "lab@piw.pl", QDate(2023, 10, 15));
        // The login is changed after the window is built, so the refusal shows that the operator
        // is looked up at the press. Unlike a right that is not "T", a missing operator gives no
        // message at all.
        g().OperatorLogin = "nikt";
        test::Kliknij(*m.w, "Command1");
        QCOMPARE(m.p.fx.messages.entries.size(), 0);
        QVERIFY(m.okna->otwarte.isEmpty());
    }

    void rightOtherThanTIsRefused_data() {
        QTest::addColumn<QVariant>("wartosc");
        QTest::newRow("N") << QVariant("N");
        QTest::newRow("empty") << QVariant("");
        // A QVariant without a value is bound as SQL NULL, a case apart from the empty string in
        // the row above.
        QTest::newRow("Null") << QVariant();
        QTest::newRow("lower t") << QVariant("t");
    }
    void rightOtherThanTIsRefused() {
        QFETCH(QVariant, wartosc);
        GlowneZWpisami m("0201", "lab@piw.pl", QDate(2023, 10, 15));
        // With no WHERE the value goes to every operator, so the test need not know which one is
        // logged in. It is written after the login, so the press has to read the right from the
        // table again.
        m.p.stale().exec("UPDATE OPERATORZY SET UprChA = ?", {wartosc});
        test::Kliknij(*m.w, "ComAuj");
        QCOMPARE(m.p.fx.messages.texts(), QStringList{"Brak uprawnień do modułu choroby Aujeszky'ego!" + DopiskOdmowy});
        QVERIFY(m.okna->otwarte.isEmpty());
    }

    void serologyBindsTheNewestBatch() {
        GlowneZWpisami m("0201", "lab@piw.pl", QDate(2023, 10, 15));
        // an empty month: empty lists, the information line keeps its text
        test::Kliknij(*m.w, "Command1");
        // Taking the record out leaves the list empty, so the next press is again found at the
        // front.
        auto o = m.okna->otwarte.takeFirst();
        QCOMPARE(o.u.zrodla.size(), 2);
        QCOMPARE(o.u.zrodla[0].sql, QStringLiteral("SELECT * FROM PARTIA ORDER BY PARTIA DESC"));
        // With no batch in the month there is no newest number, and the herd seats are asked for
        // batch 0, which gives an empty list.
        QCOMPARE(o.u.zrodla[1].sql, QStringLiteral("SELECT * FROM PARTIAG WHERE PARTIA = 0"));
        // The field is not handed over at all here. With batches present it is handed over even
        // when its text is empty, as the second round of the loop below expects.
        QVERIFY(!o.u.ma("LabiNFO"));
        QCOMPARE(o.u.pole("LabelKodPiw"), QStringLiteral("0201"));
        // two batches: the newest one's herd seats, its number in the caption, and the
        // recovery notice exactly when it is flagged
        for (const bool uzdrowienie : {true, false}) {
            // The database is still the month file opened by the first press. Clearing the table
            // lets both rounds insert 7 and 12 afresh instead of adding a second pair.
            g().BazaProgramu.exec("DELETE FROM PARTIA");
            g().BazaProgramu.insert("PARTIA", {{"PARTIA", 7}, {"NaUzdrowieniu", "N"}});
            // Batch 7 is "N" in both rounds and 12 alone changes, so the notice must follow the
            // newest batch's flag.
            g().BazaProgramu.insert("PARTIA", {{"PARTIA", 12}, {"NaUzdrowieniu", uzdrowienie ? "T" : "N"}});
            test::Kliknij(*m.w, "Command1");
            o = m.okna->otwarte.takeFirst();
            QCOMPARE(o.u.zrodla[1].sql,
                     QStringLiteral("SELECT * FROM PARTIAG WHERE PARTIA = ? ORDER BY MIEJSCOWOSCPOBR, NRGOSPOD"));
            // The number travels as a bound parameter and not inside the SQL text, so it is
            // checked apart from the statement.
            QCOMPARE(o.u.zrodla[1].parametry, QVariantList{12});
            QCOMPARE(o.u.pole("DBGridPartiaG"), QStringLiteral("GOSPODARSTWA NALEŻĄCE DO ZLECENIA 12"));
            QCOMPARE(o.u.pole("LabiNFO"),
                     uzdrowienie ? QStringLiteral("UWAGA: BADANIE STAD NA UZDROWIENIU") : QString());
        }
    }

    void batchWindowsTakeHeadingAndEmptyHerdList() {
        GlowneZWpisami m("0201", "lab@piw.pl", QDate(2023, 10, 15));
        test::Kliknij(*m.w, "ComAuj");
        const auto o = m.okna->otwarte.takeFirst();
        QCOMPARE(o.u.pole("Label9"), QStringLiteral("REDAGOWANIE ZLECENIA AUJESZKY"));
        QCOMPARE(o.u.pole("LabiNFO"), QString());
        // Checks that the empty text above was really handed over, which blanks the line; serology
        // in an empty month leaves the field out.
        QVERIFY(o.u.ma("LabiNFO"));
        QVERIFY(!o.u.ma("LabelKodPiw"));
        QCOMPARE(o.u.zrodla.size(), 2);
        // trichinella: the batches alone, with the district
        test::Kliknij(*m.w, "ComWlosien");
        const auto t = m.okna->otwarte.takeFirst();
        QCOMPARE(t.u.zrodla.size(), 1);
        QCOMPARE(t.u.pole("LabelKodPiw"), QStringLiteral("0201"));
        QCOMPARE(t.u.pole("Label9"), QStringLiteral("REDAGOWANIE ZLECENIA"));
    }

    void swineFeverInVoivodeship14AsksForWildBoar_data() {
        QTest::addColumn<bool>("dziki");
        QTest::addColumn<QString>("plik");
        QTest::addColumn<QString>("ewidencja");
        QTest::addColumn<QString>("kod");
        // A "Yes" changes the prefix to CSF-D, so wild boar and pigs are kept in separate yearly
        // files: CSF-D1412PIW2023.mdb and CSF1412PIW2023.mdb.
        QTest::newRow("Yes: wild boar") << true << "CSF-D1412PIW2023.mdb" << "KLASYCZNY POMÓR ŚWIŃ U DZIKÓW - CSF-D"
                                        << "CSF-D";
        QTest::newRow("No (default): pigs") << false << "CSF1412PIW2023.mdb" << "KLASYCZNY POMÓR ŚWIŃ U ŚWIŃ - CSF"
                                            << "CSF";
    }
    void swineFeverInVoivodeship14AsksForWildBoar() {
        QFETCH(bool, dziki);
        QFETCH(QString, plik);
        QFETCH(QString, ewidencja);
        QFETCH(QString, kod);
        GlowneZWpisami m("1412", "lab@piw.pl", QDate(2023, 10, 15));
        // An answer is prepared for "Yes" alone. In the other row the box falls back on its
        // default, which is No.
        if (dziki) m.p.fx.messages.answer(msg::Answer::Yes);
        test::Kliknij(*m.w, "menCSF");
        // The question must be the very first message, ahead of the notice about a new file, since
        // the answer decides which file is opened.
        const auto& pytanie = m.p.fx.messages.entries.first().box;
        QCOMPARE(pytanie.title, QStringLiteral("PYTANIE"));
        QCOMPARE(pytanie.text, QStringLiteral("Czy pokazać dane dotyczące dzików?"));
        QCOMPARE(pytanie.buttons, msg::Buttons::YesNo);
        QCOMPARE(pytanie.defaultAnswer, msg::Answer::No);
        QCOMPARE(m.okna->nazwy(), QStringList{"FormProbkaCSF14"});
        const auto& o = m.okna->otwarte.first();
        QCOMPARE(o.bazaProgramu, plik);
        // Compares the first four fields together with their order; a field inserted before them
        // breaks the test. The district label further on is looked up by name instead.
        QCOMPARE(o.u.pola.mid(0, 4),
                 (QList<QPair<QString, QString>>{{"LabEwidencja", ewidencja},
                                                 {"ComboKierunek", dziki ? "klasyczny pomór świń u dzików"
                                                                         : "klasyczny pomór świń u świń"},
                                                 {"ComboLaboratorium", "PIW-PIB w Puławach"},
                                                 {"LabKierunek", kod}}));
        QCOMPARE(o.u.pole("LabelKodPiw"), QStringLiteral("1412"));
        QCOMPARE(o.u.zrodla.first().sql, QStringLiteral("SELECT * FROM PROBKA ORDER BY NrProbki DESC"));
    }

    // Codes from three other voivodeships, told apart by their first two digits. Each must give
    // the monthly file, for instance CSF3005PIW202310.mdb for 3005.
    void swineFeverElsewhereOpensTheMonth_data() {
        QTest::addColumn<QString>("kod");
        QTest::newRow("02") << "0201";
        QTest::newRow("16") << "1601";
        QTest::newRow("30") << "3005";
    }
    void swineFeverElsewhereOpensTheMonth() {
        QFETCH(QString, kod);
        GlowneZWpisami m(kod, "lab@piw.pl", QDate(2023, 10, 15));
        test::Kliknij(*m.w, "ComCSF");
        QCOMPARE(m.okna->nazwy(), QStringList{"FormPartiaCSF"});
        QCOMPARE(m.okna->otwarte.first().bazaProgramu, "CSF" + kod + "PIW202310.mdb");
        QVERIFY(!m.p.fx.messages.texts().contains("Czy pokazać dane dotyczące dzików?"));
    }

    void registersOfFootAndMouthAndVesicularDisease() {
        GlowneZWpisami m("0201", "lab@piw.pl", QDate(2023, 10, 15));
        test::Kliknij(*m.w, "menFMD");
        test::Kliknij(*m.w, "menSVD");
        // Records stand in the order of the presses: index 0 is foot-and-mouth disease, index 1
        // vesicular disease. Both use the same window class, so the register fields and the file
        // are what distinguishes them.
        QCOMPARE(m.okna->otwarte[0].u.pola.mid(0, 4),
                 (QList<QPair<QString, QString>>{{"LabEwidencja", "PRYSZCZYCA - FMD"},
                                                 {"ComboKierunek", "pryszczyca"},
                                                 {"ComboLaboratorium", "PIW-PIB Zakład Pryszczycy w Zduńskiej Woli"},
                                                 {"LabKierunek", "FMD"}}));
        QCOMPARE(m.okna->otwarte[1].u.pole("LabEwidencja"), QStringLiteral("CHOROBA PĘCHERZYKOWA ŚWIŃ - SVD"));
        QCOMPARE(m.okna->otwarte[1].u.pole("LabKierunek"), QStringLiteral("SVD"));
        QCOMPARE(m.okna->otwarte[1].bazaProgramu, QStringLiteral("SVD0201PIW2023.mdb"));
    }

    void aNewYearCreatesTheYearFiles() {
        GlowneZWpisami m("0201", "lab@piw.pl", QDate(2024, 1, 3));
        test::Kliknij(*m.w, "ComWscieklizna");
        test::Kliknij(*m.w, "menFMD");
        // The whole list is compared, in name order, so a further file made in the new year's
        // folder would fail the test as well.
        QCOMPARE(m.plikiRoku(2024), (QStringList{"FMD0201PIW2024.mdb", "Wscieklizna0201PIW2024.mdb"}));
    }

    void aWindowNotYetAvailableIsSaidPlainly() {
        GlowneZWpisami m("0201", "lab@piw.pl", QDate(2023, 10, 15));
        // Has to come after the fixture is built, because the constructor sets up the recorder's
        // windows and this call removes them again.
        glowne::WyczyscOkna();
        test::Kliknij(*m.w, "ComAuj");
        // the checks have run, the chain has not: no month file is made for a window that
        // is not there, and the box names the module, not the window's class
        QVERIFY(!m.plikiRoku(2023).contains("Auj0201PIW202310.mdb"));
        QCOMPARE(m.p.fx.messages.texts().last(),
                 QStringLiteral("Okno modułu choroby Aujeszky'ego nie jest jeszcze dostępne w tej wersji programu."));
    }

    void aFailingChainOpensNoWindow() {
        GlowneZWpisami m("0201", "lab@piw.pl", QDate(2023, 10, 15));
        // the month's file is not a database
        m.p.fx.write("R:\\Dane\\2023\\Ser0201PIW202310.mdb", "to nie jest baza danych");
        test::Kliknij(*m.w, "Command1");
        QVERIFY(m.okna->otwarte.isEmpty());
        QVERIFY(!g().BazaProgramu.isOpen());
        // Some message is required, but its wording is left open.
        QVERIFY(!m.p.fx.messages.entries.isEmpty());
    }

    void institutionAndPigMovementEntriesHaveNoChecks() {
        // No code, no address and an empty list of rights: each of these would stop a programme
        // entry, and neither control here may be held up by them.
        GlowneZWpisami m("", "", QDate(2023, 10, 15), {});
        test::Kliknij(*m.w, "ComWczytaj");
        test::Kliknij(*m.w, "Men2Uzytkownik");
        QCOMPARE(m.okna->nazwy(), (QStringList{"FormUzytkownik", "FormUzytkownik"}));
        QCOMPARE(m.p.fx.messages.entries.size(), 0);
    }

    // The entries whose modules carry their own checks are run by their buttons and items.
    void entriesOfTheModules_data() {
        QTest::addColumn<QString>("obiekt");
        QTest::addColumn<QString>("prawo");
        QTest::addColumn<QString>("modul");
        QTest::addColumn<QString>("plik");
        QTest::addColumn<int>("okno");  // the programme window the entry needs; -1: one that is there
        using O = wspolne::OknoProgramu;
        QTest::newRow("Gruźlica") << "ComGruzlica" << "UprGruzlica" << " gruźlicy" << "G0201PIW202310.mdb" << -1;
        QTest::newRow("menu Gruźlica") << "men2Gruzlica" << "UprGruzlica" << " gruźlicy" << "G0201PIW202310.mdb" << -1;
        QTest::newRow("Szczepienia") << "ComSzczep" << "UprSzczepienia" << " szczepień" << "Szczep0201PIW202310.mdb"
                                     << int(O::PartiaSzczep);
        // An empty prawo means that no right is tried for the entry, and entriesOfTheModules skips
        // its refusal block.
        QTest::newRow("AIV") << "ComAIV" << "" << "" << "AIV0201PIW202310.mdb" << int(O::PartiaAIV);
        QTest::newRow("Raport PLW") << "menRaportPLW" << "" << "" << "Raport0201PIW2023.mdb" << int(O::RaportPLW);
        QTest::newRow("Salmonella") << "menRaportSalmonellaKuryNioski" << "" << ""
                                    << "RaportSalmonellaKN0201PIW2023.mdb" << int(O::RaportSalmonella);
    }
    void entriesOfTheModules() {
        QFETCH(QString, obiekt);
        QFETCH(QString, prawo);
        QFETCH(QString, modul);
        QFETCH(QString, plik);
        QFETCH(int, okno);
        const QDate data(2023, 10, 15);
        if (!prawo.isEmpty()) {
            QStringList prawa = test::WszystkiePrawa();
            prawa.removeAll(prawo);
            GlowneZWpisami m("0201", "lab@piw.pl", data, prawa);
            test::Kliknij(*m.w, obiekt);
            QCOMPARE(m.p.fx.messages.texts(), QStringList{"Brak uprawnień do modułu" + modul + "!" + DopiskOdmowy});
            QCOMPARE(m.plikiRoku(2023), QStringList{});
        }
        {
            // The district code alone is missing. The closing sentence is enough here, as the
            // table has no column for the full wording.
            GlowneZWpisami m("", "lab@piw.pl", data);
            test::Kliknij(*m.w, obiekt);
            QVERIFY(m.p.fx.messages.texts().first().endsWith("Uzupełnij dane użytkownika!"));
            QCOMPARE(m.okna->nazwy(), QStringList{"FormUzytkownik"});
            QCOMPARE(m.plikiRoku(2023), QStringList{});
        }
        if (okno >= 0) {
            // Its window not there yet: said, and no file made for it.
            GlowneZWpisami m("0201", "lab@piw.pl", data);
            // The empty function takes the window away, which is how an unavailable one is set up
            // for this block.
            wspolne::UstawOknoProgramu(wspolne::OknoProgramu(okno), {});
            test::Kliknij(*m.w, obiekt);
            QVERIFY(m.p.fx.messages.texts().last().endsWith(" nie jest jeszcze dostępne w tej wersji programu."));
            QVERIFY(!m.p.fx.messages.texts().last().contains("Form"));
            QVERIFY(!m.plikiRoku(2023).contains(plik));
        }
        {
            GlowneZWpisami m("0201", "lab@piw.pl", data);
            if (okno >= 0)
                wspolne::UstawOknoProgramu(wspolne::OknoProgramu(okno), [](const wspolne::UstawieniaOkna&) {});
            test::Kliknij(*m.w, obiekt);
            // The function was set through a free call and would outlive m. It is removed before
            // the checks because a failing QVERIFY returns at once and would leave it in place for
            // the next rows.
            if (okno >= 0) wspolne::UstawOknoProgramu(wspolne::OknoProgramu(okno), {});
            QVERIFY(m.plikiRoku(2023).contains(plik));
            // Beyond the file being there, it must also be the one made current for the programme.
            QCOMPARE(test::Plik(g().BazaProgramu), plik);
        }
    }

    void everyEntryOfTheTableIsWired() {
        test::Przebieg p;
        aMain w;
        // Walks the table itself, so an entry added later is covered without touching the test. An
        // object name may belong to a button or to a menu action, and on failure the name is
        // printed.
        for (const glowne::WpisProgramu& e : glowne::WpisyProgramow())
            for (const QString& o : e.obiekty)
                QVERIFY2(w.findChild<QPushButton*>(o) || w.findChild<QAction*>(o), qPrintable(o));
        // A button and its menu item must lead to the same entry, compared by pointer. The
        // tuberculosis button is not in this table, so its lookup gives a null pointer that
        // callers have to expect.
        QCOMPARE(glowne::WpisObiektu("menBTV"), glowne::WpisObiektu("ComBTV"));
        QCOMPARE(glowne::WpisObiektu("ComGruzlica"), nullptr);
    }
};
TAVREL_TEST(WpisyProgramowTest)

#include "test_amain_wpisy.moc"
