/*
 * Drives the programme entry functions without any real window and checks what each one returns,
 * which database file becomes current and which settings the window would receive. A helper object
 * fills the global state the entries read (labels found by object name, a constants database, the
 * logged-in operator) and registers callbacks that record instead of showing. Each test builds the
 * fixture first and the helper second, registers the windows it expects, calls one entry, then
 * inspects the recorded settings, the messages and the current file. The labels put the date at
 * 15.10.2023, which is why the expected paths contain 2023 or 202310.
 */
#include "dictionaries/okna.h"
#include "db/tabele.h"
#include "programmes/common/okna_programow.h"
#include "programmes/common/wejscia.h"
#include "support/fixture.h"
#include "support/testmain.h"

#include <QDir>
#include <QLabel>
#include <QTest>

using namespace tavrel;
using namespace tavrel::db;
using namespace tavrel::db::programy;
using namespace tavrel::wspolne;

namespace {

// Compared with the whole list of messages, so the entry has to show exactly this text and nothing
// besides.
const QString DaneUzytkownika = QStringLiteral(
    "Aby prawidłowo definiować próbki wprowadź 4-cyfrowy kod powiatu oraz e-mail laboratorium!\nUzupełnij dane użytkownika!");

// The main window as the entries read it, the constants database with one operator, and
// the windows the entries open recorded instead of shown.
class SrodowiskoWejsc {
public:
    // Build it after the Fixture: locals are destroyed in reverse order, so the callbacks and the
    // main window pointer are withdrawn while the fixture still exists. The defaults describe an
    // operator who passes the user data and rights checks, and a test overrides only what it wants
    // refused.
    explicit SrodowiskoWejsc(const QString& kod, const QString& mail = QStringLiteral("lab@wiw.pl"),
                        const QStringList& prawa = {"UprSzczepienia", "UprASF"}) {
        for (const auto& [nazwa, tekst] : QList<QPair<QString, QString>>{{"LabelKodPiw", kod},
                                                                         {"LabelData", "15.10.2023"},
                                                                         {"LabMonth", "PAŹDZIERNIK"},
                                                                         {"LabelMailLab", mail}}) {
            // The main window is the parent, so the labels are deleted with it and need no cleanup
            // of their own.
            auto* l = new QLabel(tekst, &glowne);
            l->setObjectName(nazwa);
        }
        g().OknoGlowne = &glowne;
        // The folder has to exist before the constants database is created in it. The year folder
        // is left out on purpose, because tests check whether an entry makes it.
        QDir().mkpath(places::local(R"(R:\Dane)"));
        auto stale = sql::Database::create(places::local(R"(R:\Dane\Stale.mdb)"));
        utworzBrakujaceTabele(stale, tabeleStale());
        QVariantMap op{{"OP_LOGIN", "jan"}, {"OP_RODZAJ", "Operator"}};
        // A right is a column of the operator's row holding "T". With prawa {"UprASF"} the row has
        // no value for UprSzczepienia, which is how the refusal of the vaccination entry is set
        // up.
        for (const QString& p : prawa) op.insert(p, "T");
        stale.insert("OPERATORZY", op);
        g().BazaStale = stale;
        g().OperatorLogin = QStringLiteral("jan");
        // The callback keeps a pointer to this object, so the destructor has to unregister it; the
        // same goes for the callbacks set in zarejestruj.
        slowniki::UstawOknoUzytkownik([this] { ++oknoUzytkownika; });
    }
    ~SrodowiskoWejsc() {
        slowniki::UstawOknoUzytkownik(nullptr);
        // Clears every window from 0 to RaportPLW, registered or not, so no callback outlives this
        // object and the next test starts with none. This counts on RaportPLW being the highest
        // value; a window added after it would keep its callback.
        for (int o = 0; o <= int(OknoProgramu::RaportPLW); ++o) UstawOknoProgramu(OknoProgramu(o), nullptr);
        // Done in the destructor's body because the member window is destroyed only after the body
        // ends, and the global pointer must not outlive it.
        g().OknoGlowne = nullptr;
    }
    // Records the window's settings.
    void zarejestruj(OknoProgramu o) {
        // The settings are copied into the list, so they can be examined after the entry has
        // returned.
        UstawOknoProgramu(o, [this, o](const UstawieniaOkna& u) { pokazane.append({o, u}); });
    }
    QWidget glowne;
    int oknoUzytkownika = 0;
    QList<QPair<OknoProgramu, UstawieniaOkna>> pokazane;
};

// Converts the local path back to its Windows form, so the tests can compare it with literals such
// as R:\Dane\2023\Szczep1401PIW202310.mdb.
QString plikBiezacy() { return places::windows(g().BazaProgramu.path()); }

}  // namespace

// Qt Test runs each private slot as a test, and a slot ending in _data supplies the rows of the
// one it is named after. The global state lasts for the whole process, so each row builds its own
// fixture and helper.
class ProgramyWejsciaTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void vaccinationOpensTheRecordsWindowOnTheMonthsFile() {
        test::Fixture fx;
        SrodowiskoWejsc s("1401");
        s.zarejestruj(OknoProgramu::PartiaSzczep);
        QCOMPARE(ComSzczep(), Wejscie::Otwarte);
        QCOMPARE(plikBiezacy(), QStringLiteral(R"(R:\Dane\2023\Szczep1401PIW202310.mdb)"));
        QCOMPARE(s.pokazane.size(), 1);
        const UstawieniaOkna u = s.pokazane.first().second;
        QCOMPARE(u.tytul, QStringLiteral("SZCZEPIENIA"));
        QCOMPARE(u.labData, QStringLiteral("15.10.2023"));
        QCOMPARE(u.sqlGlowne, QStringLiteral("SELECT * FROM PARTIA ORDER BY PARTIA DESC"));
        QCOMPARE(u.sqlPusty, QStringLiteral("SELECT * FROM Badanie WHERE PARTIA = 0"));
        // the window's queries run on the new file
        QCOMPARE(g().BazaProgramu.select(u.sqlGlowne).size(), 0);
        QCOMPARE(g().BazaProgramu.select(u.sqlPusty).size(), 0);
    }

    // Until the window is built the entry says the window is not there, and makes no file.
    void aWindowNotBuiltYetIsAnnounced() {
        test::Fixture fx;
        SrodowiskoWejsc s("1401");
        // The result is Otwarte even though no window is registered; only the message and the
        // absent file tell this case from a real opening.
        QCOMPARE(ComSzczep(), Wejscie::Otwarte);
        QCOMPARE(fx.messages.texts().last(),
                 QStringLiteral("Okno ewidencji szczepień nie jest jeszcze dostępne w tej wersji programu."));
        QCOMPARE(fx.messages.titles().last(), QStringLiteral("INFORMACJA"));
        QVERIFY(!g().BazaProgramu.isOpen());
        QVERIFY(!QFileInfo::exists(fx.local(R"(R:\Dane\2023\Szczep1401PIW202310.mdb)")));
    }

    void vaccinationWithoutTheRightOpensNothing() {
        test::Fixture fx;
        SrodowiskoWejsc s("1401", "lab@wiw.pl", {"UprASF"});
        s.zarejestruj(OknoProgramu::PartiaSzczep);
        QCOMPARE(ComSzczep(), Wejscie::Odmowa);
        QCOMPARE(fx.messages.texts(),
                 QStringList{"Brak uprawnień do modułu szczepień!\rW celu nadania uprawnień skontaktuj się z "
                             "administratorem systemu!"});
        QVERIFY(s.pokazane.isEmpty());
        QVERIFY(!g().BazaProgramu.isOpen());
        // Not even the year folder exists, so the right is checked before anything is written to
        // disk.
        QVERIFY(!QDir(fx.local(R"(R:\Dane\2023)")).exists());
    }

    // Missing user data: the message and the institution window, whatever the entry.
    void missingUserDataOpenTheInstitutionWindow_data() {
        QTest::addColumn<QString>("kod");
        QTest::addColumn<QString>("mail");
        QTest::addColumn<int>("wejscie");
        // Five entries with two kinds of missing data give ten rows. The number is an index into
        // the list in the test below, so the loop bound and that list have to change together.
        for (int w = 0; w < 5; ++w) {
            QTest::addRow("no district, entry %d", w) << "" << "lab@wiw.pl" << w;
            QTest::addRow("no laboratory address, entry %d", w) << "3021" << "" << w;
        }
    }
    void missingUserDataOpenTheInstitutionWindow() {
        QFETCH(QString, kod);
        QFETCH(QString, mail);
        QFETCH(int, wejscie);
        test::Fixture fx;
        SrodowiskoWejsc s(kod, mail);
        const QList<std::function<Wejscie()>> wejscia{ComSzczep, ComASF, ComAIV, menRaportPLW,
                                                      menRaportSalmonellaKuryNioski};
        QCOMPARE(wejscia[wejscie](), Wejscie::Odmowa);
        QCOMPARE(fx.messages.texts(), QStringList{DaneUzytkownika});
        // The counter shows that the institution window was opened once, not merely at least once.
        QCOMPARE(s.oknoUzytkownika, 1);
        QVERIFY(!g().BazaProgramu.isOpen());
    }

    // The first two digits of the district code choose the route: 3021 falls under 30 and opens a
    // file at once, 1426 under 14 needs UprASF to reach the sub-buttons, and 0612 reaches them
    // without it.
    void asfRoutesByVoivodeship_data() {
        QTest::addColumn<QString>("kod");
        QTest::addColumn<QStringList>("prawa");
        QTest::addColumn<int>("wynik");
        QTest::newRow("30: first register") << "3021" << QStringList{} << int(Wejscie::Otwarte);
        QTest::newRow("14 with the right") << "1426" << QStringList{"UprASF"} << int(Wejscie::Podprzyciski);
        QTest::newRow("14 without the right") << "1426" << QStringList{} << int(Wejscie::Odmowa);
        QTest::newRow("other voivodeship, no right needed") << "0612" << QStringList{} << int(Wejscie::Podprzyciski);
    }
    void asfRoutesByVoivodeship() {
        QFETCH(QString, kod);
        QFETCH(QStringList, prawa);
        QFETCH(int, wynik);
        test::Fixture fx;
        SrodowiskoWejsc s(kod, "lab@wiw.pl", prawa);
        s.zarejestruj(OknoProgramu::PartiaASF);
        QCOMPARE(int(ComASF()), wynik);
        // Only the 3021 row expects Otwarte, so the file name can be written out here. The
        // sub-buttons result must leave both the window list and the database untouched.
        if (wynik == int(Wejscie::Otwarte)) {
            QCOMPARE(plikBiezacy(), QStringLiteral(R"(R:\Dane\2023\ASF3021PIW202310.mdb)"));
            QCOMPARE(s.pokazane.size(), 1);
            QCOMPARE(s.pokazane.first().second.tytul, QStringLiteral("REDAGOWANIE ZLECENIA - AFRYKAŃSKI POMÓR ŚWIŃ"));
            QCOMPARE(s.pokazane.first().second.sqlPusty, QStringLiteral("SELECT * FROM PARTIAG WHERE PARTIA = 0"));
        } else {
            QVERIFY(s.pokazane.isEmpty());
            QVERIFY(!g().BazaProgramu.isOpen());
        }
    }

    // The sub-buttons and the other entries: which file and which window, set up how.
    void entriesOpenTheirFileAndWindow_data() {
        // The file name shows its period: the ASF batches and AIV use a monthly file (202310), the
        // others a yearly one (2023). ASF DZIKI, Perlustracja and Próbkobranie wywóz share a
        // single yearly file and differ in window and query.
        QTest::addColumn<int>("wejscie");
        QTest::addColumn<int>("okno");
        QTest::addColumn<QString>("plik");
        QTest::addColumn<QString>("tytul");
        QTest::addColumn<QString>("kierunek");
        QTest::addColumn<QString>("sql");
        QTest::newRow("ASF DZIKI") << 0 << int(OknoProgramu::ProbkaASF14) << R"(R:\Dane\2023\ASF0612PIW2023.mdb)" << ""
                                   << "ASFDO" << "SELECT * FROM ASFDO ORDER BY NrProbki DESC";
        QTest::newRow("ASF ŚWINIE") << 1 << int(OknoProgramu::PartiaASF14) << R"(R:\Dane\2023\ASF0612PIW202310.mdb)"
                                    << "REDAGOWANIE ZLECENIA - AFRYKAŃSKI POMÓR ŚWIŃ" << ""
                                    << "SELECT * FROM PARTIA ORDER BY PARTIA DESC";
        QTest::newRow("Perlustracja") << 2 << int(OknoProgramu::ASF14Perlustracja)
                                      << R"(R:\Dane\2023\ASF0612PIW2023.mdb)" << "" << "ASF"
                                      << "SELECT * FROM Perlustracja ORDER BY NrPerlustracji DESC";
        QTest::newRow("Próbkobranie wywóz") << 3 << int(OknoProgramu::ASF14Wywoz) << R"(R:\Dane\2023\ASF0612PIW2023.mdb)"
                                            << "" << "ASF-WYWÓZ" << "SELECT * FROM Wywoz ORDER BY NrWywoz DESC";
        QTest::newRow("AIV") << 4 << int(OknoProgramu::PartiaAIV) << R"(R:\Dane\2023\AIV0612PIW202310.mdb)"
                             << "REDAGOWANIE ZLECENIA - PTASIA GRYPA" << ""
                             << "SELECT * FROM PARTIA ORDER BY PARTIA DESC";
        QTest::newRow("Raport PLW") << 5 << int(OknoProgramu::RaportPLW) << R"(R:\Dane\2023\Raport0612PIW2023.mdb)"
                                    << "" << "" << "SELECT * FROM RaportPLW ORDER BY ID DESC";
    }
    void entriesOpenTheirFileAndWindow() {
        QFETCH(int, wejscie);
        QFETCH(int, okno);
        QFETCH(QString, plik);
        QFETCH(QString, tytul);
        QFETCH(QString, kierunek);
        QFETCH(QString, sql);
        test::Fixture fx;
        SrodowiskoWejsc s("0612");
        // Only the expected window is registered, so an entry that opened a different one would
        // leave the list empty and fail the size check.
        s.zarejestruj(OknoProgramu(okno));
        const QList<std::function<Wejscie()>> wejscia{ComAsfDziki, ComAsfSwinie, ComAsfSwiniePerlustracja,
                                                      ComAsfSwinieWywoz, ComAIV, menRaportPLW};
        QCOMPARE(wejscia[wejscie](), Wejscie::Otwarte);
        QCOMPARE(plikBiezacy(), plik);
        QCOMPARE(s.pokazane.size(), 1);
        const UstawieniaOkna u = s.pokazane.first().second;
        QCOMPARE(u.tytul, tytul);
        QCOMPARE(u.kierunek, kierunek);
        QCOMPARE(u.sqlGlowne, sql);
        QCOMPARE(u.kodPiw, QStringLiteral("0612"));
        QCOMPARE(u.labData, QStringLiteral("15.10.2023"));
        // The rows are not compared; the call is there to run the window's main query against the
        // file just opened.
        g().BazaProgramu.select(sql);  // the window's records are there to read
    }

    void salmonellaCategories_data() {
        QTest::addColumn<int>("wejscie");
        QTest::addColumn<QString>("plik");
        QTest::addColumn<QString>("tytul");
        QTest::addColumn<QString>("klasa");
        QTest::addColumn<QString>("podklasa");
        QTest::newRow("Indyki hodowlane") << 0 << "RaportSalmonellaIH" << "INDYKI HODOWLANE" << "indyki" << "hodowlane";
        QTest::newRow("Indyki rzeźne") << 1 << "RaportSalmonellaIR" << "INDYKI RZEŹNE" << "indyki" << "rzeźne";
        QTest::newRow("Kury hodowlane") << 2 << "RaportSalmonellaKH" << "KURY HODOWLANE" << "kury" << "hodowlane";
        QTest::newRow("Kury nioski") << 3 << "RaportSalmonellaKN" << "KURY NIOSKI" << "kury" << "nioski";
        QTest::newRow("Kury brojlery") << 4 << "RaportSalmonellaKB" << "KURY BROJLERY" << "kury" << "brojlery";
    }
    void salmonellaCategories() {
        QFETCH(int, wejscie);
        QFETCH(QString, plik);
        QFETCH(QString, tytul);
        QFETCH(QString, klasa);
        QFETCH(QString, podklasa);
        test::Fixture fx;
        SrodowiskoWejsc s("1426");
        s.zarejestruj(OknoProgramu::RaportSalmonella);
        const QList<std::function<Wejscie()>> menu{
            menRaportSalmonellaIndykiHodowlane, menRaportSalmonellaIndykiRzezne, menRaportSalmonellaKuryHodowlane,
            menRaportSalmonellaKuryNioski, menRaportSalmonellaKuryBrojlery};
        QCOMPARE(menu[wejscie](), Wejscie::Otwarte);
        // The raw string can end in a backslash, which an ordinary literal could not do unescaped.
        // For "Kury nioski" the parts join into R:\Dane\2023\RaportSalmonellaKN1426PIW2023.mdb.
        QCOMPARE(plikBiezacy(), R"(R:\Dane\2023\)" + plik + "1426PIW2023.mdb");
        const UstawieniaOkna u = s.pokazane.first().second;
        QCOMPARE(u.tytul, "RAPORT - SALMONELLA - " + tytul);
        QCOMPARE(u.klasa, klasa);
        QCOMPARE(u.podklasa, podklasa);
        QCOMPARE(u.sqlGlowne, QStringLiteral("SELECT * FROM Ferma ORDER BY IDFERMA DESC"));
        QCOMPARE(u.sqlPusty, QStringLiteral("SELECT * FROM Stado WHERE IDFERMA = 0"));
    }

    // A chain that fails opens no window, and the previous programme's file stays current.
    void aFailedChainOpensNoWindow_data() {
        QTest::addColumn<int>("wejscie");
        for (int w = 0; w < 7; ++w) QTest::addRow("entry %d", w) << w;
    }
    void aFailedChainOpensNoWindow() {
        QFETCH(int, wejscie);
        test::Fixture fx;
        // The code has to begin with 30: with another voivodeship ComASF would stop at the
        // sub-buttons and never reach the file that is meant to fail. The default rights let
        // ComSzczep get that far too.
        SrodowiskoWejsc s("3021");
        // All windows are registered, so the empty list checked below means that none was opened,
        // not that one went unrecorded.
        for (int o = 0; o <= int(OknoProgramu::RaportPLW); ++o) s.zarejestruj(OknoProgramu(o));
        const sql::Database inna = sql::Database::create(fx.local(R"(R:\Ser3021PIW202310.mdb)"));
        inna.createTable({"Partia", {{"Partia", sql::Typ::Long, 0, false}}});
        g().BazaProgramu = inna;
        // A plain file bearing the folder's name keeps the folder from being created, so every
        // entry fails at its database without any change to permissions. It has to be in place
        // before the entry is called.
        fx.write(R"(R:\Dane\2023)", "a file where the year folder should be");
        const QList<std::function<Wejscie()>> wejscia{ComSzczep,      ComASF,       ComAsfDziki,
                                                      ComAsfSwinie,   ComAIV,       menRaportPLW,
                                                      menRaportSalmonellaIndykiRzezne};
        QCOMPARE(wejscia[wejscie](), Wejscie::BladBazy);
        QVERIFY(s.pokazane.isEmpty());
        // The file set as current before the call is still current, so a failed entry does not
        // leave the program without a database or with a half-made one.
        QCOMPARE(g().BazaProgramu.path(), inna.path());
        QCOMPARE(fx.messages.titles().last(), QStringLiteral("Tworzenie nowej bazy!"));
    }
};

// The moc output is included after this line because the Q_OBJECT class is declared in a source
// file, not in a header.
TAVREL_TEST(ProgramyWejsciaTest)
#include "test_wejscia_programow.moc"
