/*
 * Tests the search for a herd-seat number through the monthly programme databases, and its
 * renumbering there and in the register. A renumbering runs in two steps: ZamienNrStada changes
 * the files and leaves a record in ZamianaNrStada, then ZakonczZamiane has the register written
 * and the record is gone. The tests stop this sequence at different points, by a trigger, an
 * unreadable file or a killed child process, and check that everything is either set back or
 * finished later by DokonczZamianyNrStada. The databases, the main window and the report folder
 * are shared through g(), so the fixture has to fill these in before the tested code runs.
 */
#include "db/deklaracje.h"
#include "dictionaries/FormGospodarstwo.h"
#include "dictionaries/gospodarstwo.h"
#include "dict_fixture.h"
#include "platform/report/report.h"
#include "support/dziecko.h"
#include "support/strona.h"
#include "support/testmain.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPrintPreviewDialog>
#include <QProcess>
#include <csignal>

using namespace tavrel;
using namespace tavrel::test;
using namespace tavrel::slowniki;

namespace {

// The labels of the main window the walks read.
struct OknoGlowneZKodem : QWidget {
    // Registers itself in g().OknoGlowne, so it has to live as long as the code under test runs.
    // The labels are given object names because a plain QWidget offers no members to reach them
    // by.
    explicit OknoGlowneZKodem(const QString& kod = "1401") {
        auto* l = new QLabel(kod, this);
        l->setObjectName("LabelKodPiw");
        auto* d = new QLabel("15.03.2024", this);
        d->setObjectName("LabelData");
        g().OknoGlowne = this;
    }
};

// The main window is a member, so it is built after the Slowniki base and before the constructor
// body, and it lives as long as the fixture does.
struct Nr : Slowniki {
    OknoGlowneZKodem glowne;
    Nr() { g().KatalogRaporty = RaportyZrodla(); }

    // A month file of a programme with its herd-seat (or vaccination) table and batches.
    sql::Database plik(const QString& prefiks, int rok, int miesiac, const QString& kod = "1401") {
        // The first arg call fills both places of %1, the folder and the file name, and the month
        // is padded to two digits: Ser, 2020, 5 gives R:\Dane\2020\Ser1401PIW202005.mdb.
        const QString win = QString("R:\\Dane\\%1\\%2%3PIW%1%4.mdb").arg(rok).arg(prefiks, kod).arg(miesiac, 2, 10, QChar('0'));
        // The year folder may not exist yet, and a database file cannot be created in a missing
        // folder.
        QDir().mkpath(QFileInfo(fx.local(win)).absolutePath());
        sql::Database b = sql::Database::create(fx.local(win));
        // A vaccination row carries its own date in DataSzczep. In the other programmes the date
        // sits in a separate PARTIA row, joined to the herd row by the batch number, so those
        // files need two tables.
        if (prefiks == "Szczep") {
            b.createTable({"Partia",
                           {{"Partia", sql::Typ::Long}, {"NrGospod", sql::Typ::Text, 13}, {"Wlasciciel", sql::Typ::Text, 30},
                            {"MIEJSCOWOSCPOBR", sql::Typ::Text, 30}, {"NrPosesja", sql::Typ::Text, 20},
                            {"DataSzczep", sql::Typ::Date}}});
        } else {
            b.createTable({"PartiaG", db::KolumnyPartiaGSer()});
            b.createTable({"PARTIA", {{"Partia", sql::Typ::Long}, {"DataPobr", sql::Typ::Date}}});
        }
        return b;
    }
    // Adds the herd row alone. Without a matching call of partia the batch has no date, which some
    // tests use on purpose.
    static void gosp(const sql::Database& b, int id, int partia, const QString& nr, const QString& wl = "Nowak") {
        b.insert("PartiaG", {{"PartiaG", id}, {"Partia", partia}, {"NrGospod", nr}, {"Wlasciciel", wl},
                             {"MiejscowoscPobr", "Wola"}, {"NrPosesja", "12"}});
    }
    static void partia(const sql::Database& b, int nr, const QDate& d) { b.insert("PARTIA", {{"Partia", nr}, {"DataPobr", d}}); }
    // Sorting by row id gives the order in which the rows were written, so a comparison also
    // checks the order of the walks.
    QList<sql::Row> wynik() const { return g().BazaRobot.select("SELECT * FROM SerWynik ORDER BY " + g().BazaRobot.id()); }
    // Vaccination files need "Partia" as the table. In the others SQLite, which ignores case in
    // table names, would take that for the batch table PARTIA, which has no NrGospod.
    static QStringList numery(const sql::Database& b, const QString& tabela = "PartiaG") {
        QStringList r;
        for (const sql::Row& w : b.select(QString("SELECT NrGospod FROM %1 ORDER BY %2").arg(tabela, b.id()))) r << w.text("NrGospod");
        return r;
    }
};

const QString Stary = "140112345-001";
const QString Nowy = "140112345-002";

// A register row and a serology file holding Stary, renumbered to Nowy and left there:
// the files changed, the register not, the record kept.
std::pair<qint64, sql::Database> zamianaPrzerwana(Nr& s) {
    const qint64 id = s.dodaj("Gospodarstwo", {{"NRGOSPOD", Stary}});
    auto ser = s.plik("Ser", 2020, 5);
    Nr::gosp(ser, 1, 1, Stary);
    // QVERIFY cannot be used here, since it returns without a value from a function that has to
    // return one. qFatal ends the run instead.
    if (!ZamienNrStada(Stary, Nowy, id)) qFatal("renumbering refused");
    return {id, ser};
}

// The renumberings a program left unfinished.
int zapisyZamian() {
    // The table may not have been created yet, and counting in it would then fail, so a missing
    // table counts as no records.
    if (!g().BazaStale.hasTable("ZamianaNrStada")) return 0;
    return g().BazaStale.scalar("SELECT count(*) FROM ZamianaNrStada").toInt();
}

// The walks examine the months of five programmes, each from the current year down to
// 2008, December to January: the place of a month among them (from 1).
int miesiacWalki(int program, int rok, int miesiac) {
    const int rokDo = QDate::currentDate().year();
    // With 2024 as the current year a programme spans 17 years, or 204 months. April 2019 in
    // programme 0 is 0 + 60 + 8 + 1 = 69, and April 2018 in programme 1 is 204 + 72 + 8 + 1 = 285.
    return program * 12 * (rokDo - 2008 + 1) + (rokDo - rok) * 12 + (12 - miesiac) + 1;
}

// A child process renumbers Stary to Nowy in the installation whose program and data
// folders it is given (register row as the third argument) and is killed (SIGKILL) when
// the walks reach the month numbered by the fourth argument, or, for -1, after the walks
// and before the register is written.
int zamianaZabita(const QStringList& a) {
    // The roots have to be set before the databases are opened, because places::local works out
    // their paths from them.
    places::setRoots(a.value(0), a.value(1));
    msg::Recorder komunikaty;
    g().BazaStale = sql::Database::open(places::local("R:\\Dane\\Stale.mdb"));
    g().BazaRobot = sql::Database::open(places::local("C:\\Tavrel\\Dane\\Robot.mdb"));
    // Globals are not shared between processes, so the child needs a main window of its own.
    OknoGlowneZKodem glowne;
    const qint64 rejestr = a.value(2).toLongLong();
    const int zabij = a.value(3).toInt();
    int miesiac = 0;
    const auto z = ZamienNrStada(Stary, Nowy, rejestr, [&] {
        // The count goes up before the comparison, so the first call is month 1. SIGKILL cannot be
        // caught: no destructor, rollback or clean-up of the program runs. With -1 the comparison
        // never holds and the walks run to their end.
        if (++miesiac == zabij) std::raise(SIGKILL);
    });
    // An ordinary exit, here or with 0 at the end, is not a crash, so the parent's check of the
    // exit status fails when the renumbering is refused or the chosen month is never reached.
    if (!z) return 3;
    if (zabij < 0) std::raise(SIGKILL);
    ZakonczZamiane(*z, [&] { g().BazaStale.update("Gospodarstwo", rejestr, {{"NrGospod", Nowy}}); });
    return 0;
}
// The name given here is the one the parent passes to childArguments to have this function run in
// the child.
TAVREL_CHILD(zamianaZabita, zamianaZabita)

}  // namespace

// The class is declared in a source file, so the moc output has to be included at the end for its
// slots to be found. Each test builds its own Nr first.
class NrStadaTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void occurrencesInProgrammeAndTimeOrder() {
        Nr s;
        const int rok = QDate::currentDate().year();
        // January 2008 is the last month a walk reaches and December of the current year the
        // first, so these two files check both ends of the range. December is examined even when
        // it still lies ahead.
        auto ser1 = s.plik("Ser", 2008, 1);
        Nr::gosp(ser1, 1, 5, Stary, "Stary");
        Nr::partia(ser1, 5, QDate(2008, 1, 20));
        auto ser12 = s.plik("Ser", rok, 12);
        Nr::gosp(ser12, 1, 7, Stary.toUpper(), "Nowy");
        Nr::gosp(ser12, 2, 9, Stary, "Bez partii");  // its batch row is missing
        Nr::gosp(ser12, 3, 7, "inny");
        Nr::partia(ser12, 7, QDate(rok, 12, 3));
        auto auj = s.plik("Auj", 2015, 6);
        Nr::gosp(auj, 1, 1, Stary, "Auj");
        Nr::partia(auj, 1, QDate(2015, 6, 1));
        auto szcz = s.plik("Szczep", 2020, 2);
        szcz.insert("Partia", {{"Partia", 3}, {"NrGospod", Stary}, {"Wlasciciel", "Szcz"}, {"MIEJSCOWOSCPOBR", "Lipie"},
                               {"NrPosesja", "1"}, {"DataSzczep", QDate(2020, 2, 11)}});
        // Neither this file nor the next may be found: 2007 lies before the first year examined,
        // and 1402 is not the code shown in the main window.
        auto stary2007 = s.plik("Ser", 2007, 5);
        Nr::gosp(stary2007, 1, 1, Stary);
        auto obcy = s.plik("G", 2010, 5, "1402");
        Nr::gosp(obcy, 1, 1, Stary);

        // Two rows from the December file and one each from January 2008, Auj and Szczep make 5;
        // the row "inny" is not counted.
        QCOMPARE(SzukajWystapien(Stary), 5);
        const auto w = s.wynik();
        QStringList opis;
        for (const sql::Row& r : w)
            opis << QString("%1|%2|%3|%4|%5|%6").arg(r.text("UwagiPartia"), r.text("UwagiBadanie"), r.text("Partia"), r.text("W2"),
                                                     r.text("W1"), r.text("DataRozpBad").left(10));
        // The programme comes first in the order, then time from the newest month back. The year,
        // month and date come from the batch, so the row for batch 9, which has none, still
        // appears but with these three empty.
        QCOMPARE(opis, (QStringList{
                           QString("Serolog.|Nowy, Wola 12|7|%1|12|%1-12-03").arg(rok),
                           "Serolog.|Bez partii, Wola 12|9|||",
                           "Serolog.|Stary, Wola 12|5|2008|01|2008-01-20",
                           "Aujeszky|Auj, Wola 12|1|2015|06|2015-06-01",
                           "Szczep.|Szcz, Lipie 1|3|2020|02|2020-02-11",
                       }));
        // The search writes nothing to the programme databases.
        QCOMPARE(Nr::numery(ser12), (QStringList{Stary.toUpper(), Stary, "inny"}));
    }

    void occurrenceSearchFromTheWindow() {
        Nr s;
        auto ser = s.plik("Ser", 2012, 3);
        Nr::gosp(ser, 1, 1, Stary);
        Nr::partia(ser, 1, QDate(2012, 3, 3));
        FormGospodarstwo w;
        w.przygotuj(std::nullopt);
        w.show();
        klik(&w, "ComLaborDod");
        wpisz(&w, "TextNRGOSPOD", "140199999-001");
        // The answer has to be queued before the click, because the question is asked and answered
        // while the click is still being handled.
        s.komunikaty().answer(msg::Answer::Yes);
        klik(&w, "ComZnajdz");
        QCOMPARE(s.komunikaty().texts(),
                 (QStringList{"Czy na pewno znaleźć wszystkie wystąpienia nr stada: 140199999-001 (również w poprzednich latach)?",
                              "Brak wystąpień nr stada 140199999-001"}));
        // The waiting text has to be cleared on the path without results too.
        QCOMPARE(kontrolka<QLabel>(&w, "LabelWait")->text(), QString());
        // Found: the report is printed from its template under its title.
        wpisz(&w, "TextNRGOSPOD", Stary);
        s.komunikaty().clear();
        s.komunikaty().answer(msg::Answer::Yes);
        QString podglad;
        // The handler is set before the click, since the modal preview keeps klik from returning
        // until it is closed. The title is copied out because the dialog cannot be relied on after
        // that.
        gdyModalne([&](QWidget* p) {
            podglad = p->windowTitle();
            QVERIFY(qobject_cast<QPrintPreviewDialog*>(p));
            p->close();
        });
        klik(&w, "ComZnajdz");
        QCOMPARE(podglad, "RAPORT WYSTĄPIEŃ NR STADA " + Stary);
        // Only the question was recorded, so the message about no occurrences did not appear.
        QCOMPARE(s.komunikaty().entries.size(), 1);
        QCOMPARE(g().BazaRobot.scalar("SELECT Naglowek1 FROM OGOLNE").toString(), "RAPORT WYSTĄPIEŃ NR STADA " + Stary);
        QCOMPARE(g().BazaRobot.scalar("SELECT Naglowek2 FROM OGOLNE").toString(), QString("Kierunek"));
        // The preview was closed unread, so the template is rendered again from the rows still in
        // BazaRobot to check the printed text.
        const auto druk = report::Reports(g().KatalogRaporty).render({"AujWynikBrak", podglad, {}, {}}, g().BazaRobot);
        const QString tekst = druk->pagesText().join("\n");
        QVERIFY2(tekst.contains("Serolog.") && tekst.contains("Nowak, Wola 12") && tekst.contains("03.03.2012"), qPrintable(tekst));
        // "No" searches nothing.
        s.komunikaty().clear();
        klik(&w, "ComZnajdz");
        // The question is the one entry: no search result is announced after it.
        QCOMPARE(s.komunikaty().entries.size(), 1);
    }

    void renumberingChangesEveryProgrammeAndTheRegister() {
        Nr s;
        const qint64 id = s.dodaj("Gospodarstwo", {{"NRGOSPOD", Stary}, {"Wlasciciel", "Nowak"}});
        auto ser = s.plik("Ser", 2019, 4);
        Nr::gosp(ser, 1, 1, Stary);
        Nr::gosp(ser, 2, 1, "inny");
        Nr::partia(ser, 1, QDate(2019, 4, 2));
        auto btv = s.plik("BTV", 2021, 9);
        // Batch 4 gets no PARTIA row, so this also shows that a herd row is renumbered when its
        // batch is missing.
        Nr::gosp(btv, 1, 4, Stary);
        auto szcz = s.plik("Szczep", 2022, 1);
        szcz.insert("Partia", {{"Partia", 3}, {"NrGospod", Stary}, {"DataSzczep", QDate(2022, 1, 5)}});
        FormGospodarstwo w;
        w.przygotuj(std::nullopt);
        w.show();
        klik(&w, "ComLaborKor");
        wpisz(&w, "TextNRGOSPOD", Nowy);
        s.komunikaty().answer(msg::Answer::Yes);
        QString podglad;
        gdyModalne([&](QWidget* p) {
            podglad = p->windowTitle();
            p->close();
        });
        // One click takes the whole path: question, walks through the files, register and report
        // preview.
        klik(&w, "ComLaborZap");
        QCOMPARE(podglad, "RAPORT ZMIANY NR STADA Z " + Stary + " NA " + Nowy);
        QCOMPARE(Nr::numery(ser), (QStringList{Nowy, "inny"}));
        QCOMPARE(Nr::numery(btv), QStringList{Nowy});
        QCOMPARE(Nr::numery(szcz, "Partia"), QStringList{Nowy});
        QCOMPARE(s.wiersz("Gospodarstwo", id).text("NRGOSPOD"), Nowy);
        // One row for each changed herd row, in Ser, BTV and Szczep; "inny" adds none.
        QCOMPARE(s.wynik().size(), 3);
        QCOMPARE(zapisyZamian(), 0);
        QVERIFY(!kontrolka(&w, "FrameLabor")->isVisible());
        QCOMPARE(kontrolka<QLabel>(&w, "LabelWait")->text(), QString());
    }

    void renumberingOfANumberFoundNowherePrintsThePlaceholder() {
        Nr s;
        s.dodaj("Gospodarstwo", {{"NRGOSPOD", Stary}, {"Wlasciciel", "Nowak"}});
        FormGospodarstwo w;
        w.przygotuj(std::nullopt);
        w.show();
        klik(&w, "ComLaborKor");
        wpisz(&w, "TextNRGOSPOD", Nowy);
        s.komunikaty().answer(msg::Answer::Yes);
        bool wydruk = false;
        gdyModalne([&](QWidget* p) {
            wydruk = true;
            p->close();
        });
        klik(&w, "ComLaborZap");
        QVERIFY(wydruk);
        const auto r = s.wynik();
        // With no occurrences the report still gets one row, with zeros, a dash and a null date,
        // so there is something to print.
        QCOMPARE(r.size(), 1);
        QCOMPARE(r[0].text("Partia"), QString("0"));
        QCOMPARE(r[0].text("PIW"), QString("0"));
        QCOMPARE(r[0].text("NazPIW"), QString("-"));
        QVERIFY(r[0].value("DataRozpBad").isNull());
    }

    void aFileIsRenumberedWholeOrNotAtAll() {
        Nr s;
        auto g2 = s.plik("G", 2016, 8);
        Nr::gosp(g2, 1, 1, Stary);
        Nr::gosp(g2, 2, 2, Stary);
        // Only the second row is refused, so the first may already be changed when the error
        // comes. ABORT in SQLite undoes just the failing statement; row-by-row updates need a
        // transaction around the file to be undone together.
        g2.exec("CREATE TRIGGER blokada BEFORE UPDATE ON PartiaG WHEN old.PartiaG = 2 BEGIN SELECT RAISE(ABORT, 'zablokowany'); END");
        QList<ZmianaPliku> zmiany;
        bool blad = false;
        try {
            WystapieniaNrStada("PartiaG", "G", 2008, 2030, Stary, Nowy, true, &zmiany);
        } catch (const Blad&) {
            blad = true;
        }
        QVERIFY(blad);
        // The list names the files that were changed, so a file that was rolled back must not
        // appear in it.
        QVERIFY(zmiany.isEmpty());
        QCOMPARE(Nr::numery(g2), (QStringList{Stary, Stary}));
    }

    void aFailedRenumberingChangesNothingAnywhere() {
        Nr s;
        const qint64 id = s.dodaj("Gospodarstwo", {{"NRGOSPOD", Stary}, {"Wlasciciel", "Nowak"}});
        auto ser = s.plik("Ser", 2019, 4);
        Nr::gosp(ser, 1, 1, Stary.toUpper());
        auto auj = s.plik("Auj", 2018, 4);
        Nr::gosp(auj, 1, 1, Stary);
        // The tuberculosis file of a later walk cannot be read: it is no database.
        const QString zly = s.fx.local("R:\\Dane\\2017\\G1401PIW201702.mdb");
        QDir().mkpath(QFileInfo(zly).absolutePath());
        QFile f(zly);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // An SQLite file begins with a fixed header. These 4096 letters do not have it, so reading
        // the file as a database fails.
        f.write(QByteArray(4096, 'x'));
        f.close();
        FormGospodarstwo w;
        w.przygotuj(std::nullopt);
        w.show();
        klik(&w, "ComLaborKor");
        wpisz(&w, "TextNRGOSPOD", Nowy);
        s.komunikaty().answer(msg::Answer::Yes);
        klik(&w, "ComLaborZap");
        QCOMPARE(s.komunikaty().titles(), (QStringList{"PYTANIE", "Powiadom programistę!"}));
        QVERIFY(s.komunikaty().texts().last().contains("nie został zmieniony ani w rejestrze, ani w bazach"));
        QCOMPARE(Nr::numery(ser), QStringList{Stary.toUpper()});  // set back exactly as it was
        QCOMPARE(Nr::numery(auj), QStringList{Stary});
        QCOMPARE(s.wiersz("Gospodarstwo", id).text("NRGOSPOD"), Stary);
        QCOMPARE(zapisyZamian(), 0);
        // The form stays in editing after the failure, and cancelling must still lead back to the
        // state where the window can be closed.
        QVERIFY(kontrolka(&w, "FrameLabor")->isVisible());
        QCOMPARE(kontrolka<QLabel>(&w, "LabelWait")->text(), QString());
        klik(&w, "ComLaborRez");
        QVERIFY(kontrolka(&w, "ComLaborZamk")->isEnabled());
    }

    void aRegisterThatCannotBeWrittenSetsTheFilesBack() {
        Nr s;
        const qint64 id = s.dodaj("Gospodarstwo", {{"NRGOSPOD", Stary}, {"Wlasciciel", "Nowak"}});
        auto ser = s.plik("Ser", 2019, 4);
        Nr::gosp(ser, 1, 1, Stary);
        // The register is written after the files, so this trigger lets the whole walk succeed and
        // fails only the last step.
        s.stale().exec("CREATE TRIGGER blokada BEFORE UPDATE ON Gospodarstwo BEGIN SELECT RAISE(ABORT, 'zablokowany'); END");
        FormGospodarstwo w;
        w.przygotuj(std::nullopt);
        w.show();
        klik(&w, "ComLaborKor");
        wpisz(&w, "TextNRGOSPOD", Nowy);
        s.komunikaty().answer(msg::Answer::Yes);
        klik(&w, "ComLaborZap");
        QCOMPARE(s.komunikaty().titles().last(), QString("Zapis pracownik"));
        QCOMPARE(Nr::numery(ser), QStringList{Stary});
        QCOMPARE(s.wiersz("Gospodarstwo", id).text("NRGOSPOD"), Stary);
        QCOMPARE(zapisyZamian(), 0);
        QVERIFY(kontrolka(&w, "FrameLabor")->isVisible());
    }

    // A program killed at any moment of a renumbering: the next start finishes it, and
    // every file and the register carry the new number.
    void aKilledRenumberingIsFinishedAtTheNextStart_data() {
        // The column names and types have to match the QFETCH lines of the test. Each row runs the
        // test once with a new fixture.
        QTest::addColumn<int>("zabij");
        QTest::addColumn<QStringList>("nowePrzedStartem");  // the files renumbered when it died
        QTest::newRow("before the first file") << 1 << QStringList{};
        // The callback comes before the month's file is handled, so a kill at the file's own
        // number leaves it unchanged, and one month later finds it renumbered. With 2024 as the
        // current year these are 69 and 70.
        QTest::newRow("before the serology file") << miesiacWalki(0, 2019, 4) << QStringList{};
        QTest::newRow("after the serology file") << miesiacWalki(0, 2019, 4) + 1 << QStringList{"Ser"};
        QTest::newRow("after the Aujeszky file") << miesiacWalki(1, 2018, 4) + 1 << QStringList{"Ser", "Auj"};
        // The kill comes at the very month of the vaccination file, so the four earlier programmes
        // are done and this one is not.
        QTest::newRow("in the last walk") << miesiacWalki(4, 2022, 1) << QStringList{"Ser", "Auj", "G", "BTV"};
        QTest::newRow("before the register") << -1 << QStringList{"Ser", "Auj", "G", "BTV", "Szczep"};
    }
    void aKilledRenumberingIsFinishedAtTheNextStart() {
        QFETCH(int, zabij);
        QFETCH(QStringList, nowePrzedStartem);
        Nr s;
        const qint64 id = s.dodaj("Gospodarstwo", {{"NRGOSPOD", Stary}, {"Wlasciciel", "Nowak"}});
        const QList<std::pair<QString, sql::Database>> pliki{
            {"Ser", s.plik("Ser", 2019, 4)}, {"Auj", s.plik("Auj", 2018, 4)}, {"G", s.plik("G", 2016, 8)},
            {"BTV", s.plik("BTV", 2021, 9)}, {"Szczep", s.plik("Szczep", 2022, 1)}};
        for (const auto& [prefiks, b] : pliki) {
            if (prefiks == "Szczep") {
                b.insert("Partia", {{"Partia", 1}, {"NrGospod", Stary}});
                b.insert("Partia", {{"Partia", 2}, {"NrGospod", "inny"}});
            } else {
                // Two rows to change with a foreign one between them show that the whole file is
                // renumbered and other numbers are left alone.
                Nr::gosp(b, 1, 1, Stary);
                Nr::gosp(b, 2, 1, "inny");
                Nr::gosp(b, 3, 1, Stary);
            }
        }
        const auto tabela = [](const QString& prefiks) { return prefiks == "Szczep" ? QString("Partia") : QString("PartiaG"); };

        QProcess dziecko;
        dziecko.setProcessChannelMode(QProcess::ForwardedChannels);
        // The kill needs a process of its own, as it would otherwise end the test run. The child
        // gets the same folders, so it works on the files created above.
        dziecko.start(childProgram(), childArguments("zamianaZabita", {s.fx.program(), s.fx.data(), QString::number(id),
                                                                       QString::number(zabij)}));
        QVERIFY(dziecko.waitForFinished(120000));
        // Death by a signal is reported as CrashExit, which proves that the kill took place.
        QCOMPARE(dziecko.exitStatus(), QProcess::CrashExit);

        // As the kill left them: some files renumbered, the others and the register not.
        for (const auto& [prefiks, b] : pliki) {
            const QString numer = nowePrzedStartem.contains(prefiks) ? Nowy : Stary;
            QCOMPARE(Nr::numery(b, tabela(prefiks)).value(0), numer);
        }
        QCOMPARE(s.wiersz("Gospodarstwo", id).text("NRGOSPOD"), Stary);
        // The record is there even when the kill came at month 1, so it is written before any file
        // is touched. Without it the next start would not know of the renumbering.
        QCOMPARE(zapisyZamian(), 1);

        // The next start.
        QCOMPARE(DokonczZamianyNrStada(), 1);
        for (const auto& [prefiks, b] : pliki) {
            const QStringList oczekiwane =
                prefiks == "Szczep" ? QStringList{Nowy, "inny"} : QStringList{Nowy, "inny", Nowy};
            QCOMPARE(Nr::numery(b, tabela(prefiks)), oczekiwane);
        }
        QCOMPARE(s.wiersz("Gospodarstwo", id).text("NRGOSPOD"), Nowy);
        QCOMPARE(zapisyZamian(), 0);
        QCOMPARE(s.komunikaty().texts(),
                 QStringList{"Dokończono przerwaną zamianę nr siedziby stada " + Stary + " na " + Nowy +
                             " w rejestrze i w bazach danych programów."});
        // A second start has nothing left to do.
        QCOMPARE(DokonczZamianyNrStada(), 0);
    }

    // Another workstation's renumbering is left alone while its record is kept fresh, and
    // finished once it is not (its program ended).
    void anotherWorkstationsRecordWaitsUntilItIsStale() {
        Nr s;
        const auto [id, ser] = zamianaPrzerwana(s);
        QCOMPARE(Nr::numery(ser), QStringList{Nowy});
        // The record as "another workstation" keeps it.
        const QString teraz = QDateTime::currentDateTimeUtc().toString("yyyy-MM-ddTHH:mm:ss");
        // Both columns matter: a foreign Stanowisko makes the age of the record count, and Puls,
        // in UTC, makes it look just refreshed.
        s.stale().exec("UPDATE ZamianaNrStada SET Stanowisko = 'inne', Puls = ?", {teraz});
        QCOMPARE(DokonczZamianyNrStada(), 0);
        QCOMPARE(zapisyZamian(), 1);
        QCOMPARE(s.wiersz("Gospodarstwo", id).text("NRGOSPOD"), Stary);
        // Ten minutes back is old enough to count as abandoned. Stanowisko stays foreign, so the
        // age alone changes the outcome.
        const QString dawno = QDateTime::currentDateTimeUtc().addSecs(-600).toString("yyyy-MM-ddTHH:mm:ss");
        s.stale().exec("UPDATE ZamianaNrStada SET Puls = ?", {dawno});
        QCOMPARE(DokonczZamianyNrStada(), 1);
        QCOMPARE(s.wiersz("Gospodarstwo", id).text("NRGOSPOD"), Nowy);
        QCOMPARE(zapisyZamian(), 0);
    }

    // A renumbering that cannot be finished keeps its record and says so; the next start
    // tries again.
    void anUnfinishableRenumberingIsTriedAgain() {
        Nr s;
        const auto [id, ser] = zamianaPrzerwana(s);
        ser.exec("UPDATE PartiaG SET NrGospod = ?", {Stary});  // as if it were never reached
        // The trigger has to come after the reset above, or it would refuse that update as well.
        ser.exec("CREATE TRIGGER blokada BEFORE UPDATE ON PartiaG BEGIN SELECT RAISE(ABORT, 'zablokowany'); END");
        s.komunikaty().clear();
        // The failure is reported in a message and not thrown, and an unfinished renumbering is
        // not counted.
        QCOMPARE(DokonczZamianyNrStada(), 0);
        QCOMPARE(s.komunikaty().titles(), QStringList{"Powiadom programistę!"});
        QVERIFY(s.komunikaty().texts().value(0).contains("ponowiona przy następnym uruchomieniu"));
        QCOMPARE(zapisyZamian(), 1);
        QCOMPARE(s.wiersz("Gospodarstwo", id).text("NRGOSPOD"), Stary);
        // With the obstacle gone, the kept record alone is enough to finish both the file and the
        // register.
        ser.exec("DROP TRIGGER blokada");
        QCOMPARE(DokonczZamianyNrStada(), 1);
        QCOMPARE(Nr::numery(ser), QStringList{Nowy});
        QCOMPARE(s.wiersz("Gospodarstwo", id).text("NRGOSPOD"), Nowy);
    }
};

TAVREL_TEST(NrStadaTest)

#include "test_dict_nrstada.moc"
