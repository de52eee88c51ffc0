// The archive of the year's databases, the cleaning of the serology results whose sample is
// gone, and the packing and unpacking of a chosen file.
#include "db/serologia.h"
#include "eksport_wspolne.h"
#include "exports/konserwacja.h"
#include "support/serwer.h"
#include "support/testmain.h"

using namespace tavrel;
using namespace tavrel::test;

namespace {

// QVERIFY here returns from this helper alone: a failed open marks the running test as failed, but
// the caller goes on. WriteOnly cuts an existing file to nothing, so a call without `tresc` leaves
// an empty file. The QFile closes at the end of the scope, so the bytes are on disk before the
// caller reads or copies them.
void zapisz(const QString& sciezka, const QByteArray& tresc = {}) {
    QFile f(sciezka);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(tresc);
}

}  // namespace

// Two ways lead to an archive here: Archiwizuj with a period and a time given by the test, which
// makes the folder name predictable, and ComArchiwizacja, the menu entry, which asks first and
// takes the time itself.
class ArchiwizacjaTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void folderNameIsTheWorkingDateAndTimeOfDay() {
        Glowne m;
        // Each part of the time is padded to two digits: 9:05:07 gives 090507. Without the
        // padding, folders of one day would not sort by time.
        QCOMPARE(eksport::FolderArchiwum(QDate(2024, 3, 5), QTime(9, 5, 7)), QString("C:\\Tavrel\\Archiwum\\20240305g090507"));
        QCOMPARE(eksport::FolderArchiwum(QDate(2023, 12, 31), QTime(23, 59, 0)),
                 QString("C:\\Tavrel\\Archiwum\\20231231g235900"));
    }

    void archiveHoldsCopiesThatOpen() {
        if (naSerwerze()) QSKIP("files of the local engine");
        Glowne m;
        db::ComTworzBazy(OkresMarzec2024);
        wstaw("Partia", {{"Partia", 5}});
        const QString rok = m.fx.local(R"(R:\Dane\2024)");
        zapisz(rok + "/notatka.txt", "abc");
        // An empty journal beside the database. The folder listing below does not hold it, so the
        // copy must leave such files out while still taking a foreign file like notatka.txt.
        zapisz(rok + "/Ser1401PIW202403.mdb-journal");
        m.fx.messages.clear();
        m.tak = {"Czy na pewno wykonać archiwum"};
        // A fixed second: the name is known, and a second archive in it is refused.
        const auto folder = eksport::Archiwizuj(Marzec2024, QTime(10, 11, 12));
        QCOMPARE(folder.value_or(QString()), QString("C:\\Tavrel\\Archiwum\\20240315g101112"));
        // The dereference is covered by the QCOMPARE above: an empty result becomes an empty
        // string there, fails the comparison and leaves the test before this line.
        const QString lok = m.fx.local(*folder);
        QCOMPARE(QDir(lok).entryList(QDir::Files, QDir::Name),
                 (QStringList{"Ser1401PIW202403.mdb", "Stale.mdb", "notatka.txt"}));
        QCOMPARE(Glowne::czytaj(lok + "/notatka.txt"), QByteArray("abc"));
        sql::Database stale = sql::Database::openLocal(lok + "/Stale.mdb", true);
        QCOMPARE(stale.scalar("SELECT Miasto FROM PIW").toString(), QString("Łódź"));
        sql::Database ser = sql::Database::openLocal(lok + "/Ser1401PIW202403.mdb", true);
        QCOMPARE(ser.scalar("SELECT COUNT(*) FROM Partia").toInt(), 1);
        // The databases stay open and usable.
        QVERIFY(g().BazaStale.isOpen() && g().BazaProgramu.isOpen() && g().BazaRobot.isOpen());
        QCOMPARE(g().BazaProgramu.scalar("SELECT COUNT(*) FROM Partia").toInt(), 1);
        bool odmowa = false;
        try {
            eksport::Archiwizuj(Marzec2024, QTime(10, 11, 12));
        } catch (const Blad&) {
            odmowa = true;
        }
        QVERIFY(odmowa);
    }

    void entryAsksAndNamesTheFolder() {
        Glowne m;
        db::ComTworzBazy(OkresMarzec2024);
        m.tak = {"Czy na pewno wykonać archiwum"};
        m.fx.messages.clear();
        eksport::ComArchiwizacja();
        QCOMPARE(m.fx.messages.texts().size(), 2);
        // Compared only as far as the "g", because the time after it comes from the run itself.
        QVERIFY(m.fx.messages.texts()[1].startsWith(
            "Archiwizacja baz danych zakończona powodzeniem!\nBazy zostały skopiowane do katalogu: \n" +
            m.fx.local("C:\\Tavrel\\Archiwum\\20240315g")));
        // The box names the folder by its path on this machine.
        const QString folder = m.fx.messages.texts()[1].section('\n', 2);
        // The text has two line breaks before the path, so section 2 is everything from the third
        // line on.
        QVERIFY(QFileInfo(folder).isDir());
        if (naSerwerze()) {
            // The shared data on the server: one dump of the year's schemas and how to restore it.
            QVERIFY(QFileInfo(m.fx.local(folder) + "/Dane2024.sql").size() > 0);
            const QString readme = QString::fromLatin1(Glowne::czytaj(m.fx.local(folder) + "/README.txt"));
            QVERIFY(readme.contains("psql"));
            QVERIFY(readme.contains("ser1401piw202403"));
        }
    }

    void answeringNoAndEmptyYearCopyNothing() {
        if (naSerwerze()) QSKIP("files of the local engine");
        Glowne m;
        // No answer is scripted yet, so the question counts as answered No, and not even the
        // Archiwum folder may appear.
        eksport::ComArchiwizacja();
        QVERIFY(!QFileInfo::exists(m.fx.local(R"(C:\Tavrel\Archiwum)")));
        QDir().mkpath(m.fx.local(R"(R:\Dane\2024)"));
        m.tak = {"Czy na pewno wykonać archiwum"};
        m.fx.messages.clear();
        eksport::ComArchiwizacja();
        QCOMPARE(m.fx.messages.texts().last(), "Brak baz danych do archiwizacji w katalogu: " + m.fx.local("R:\\Dane\\2024\\"));
        QVERIFY(!QFileInfo::exists(m.fx.local(R"(C:\Tavrel\Archiwum)")));
        // A missing year folder is an error box.
        QDir(m.fx.local(R"(R:\Dane\2024)")).removeRecursively();
        m.fx.messages.clear();
        eksport::ComArchiwizacja();
        QVERIFY(m.fx.messages.texts().last().startsWith("76 "));
        QVERIFY(g().BazaStale.isOpen());
    }
};
TAVREL_TEST(ArchiwizacjaTest)

class CzyszczenieTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The Partia column of the result tables holds the herd seat's number (PartiaG), not the
    // batch's: EBB 11/1 matches the sample of seat 11, though the batch is 5. Of three EBB rows
    // the two for sample 5 go, the Br row goes because seat 12 has no sample, and the BrOK row for
    // 11/1 stays.
    void onlyOrphanResultsGo() {
        Glowne m;
        db::ComTworzBazy(OkresMarzec2024);
        wstaw("Partia", {{"Partia", 5}});
        wstaw("Partia", {{"Partia", 6}});  // no samples: stays
        wstaw("PartiaG", {{"PartiaG", 11}, {"Partia", 5}});
        wstaw("Badanie", {{"PartiaG", 11}, {"NrStado", 1}, {"NrProbki", 1}});
        wstaw("EBB", {{"Partia", 11}, {"NrProbki", 1}});  // its sample exists, no result: stays
        wstaw("EBB", {{"Partia", 11}, {"NrProbki", 5}});
        wstaw("EBB", {{"Partia", 11}, {"NrProbki", 5}});
        wstaw("Br", {{"Partia", 12}, {"NrProbki", 1}});
        wstaw("BrOK", {{"Partia", 11}, {"NrProbki", 1}, {"WynikOgolny", "ujemny"}});
        m.tak = {"Czy na pewno wykonać czyszczenie"};
        m.fx.messages.clear();
        eksport::menCzyszc();
        QCOMPARE(m.fx.messages.texts(), (QStringList{"Czy na pewno wykonać czyszczenie zbiorów w m-cu: MARZEC?",
                                                     "Czyszczenie zbiorów zakończone powodzeniem!"}));
        const sql::Database& b = g().BazaProgramu;
        QCOMPARE(b.scalar("SELECT COUNT(*) FROM EBB").toInt(), 1);
        QCOMPARE(b.scalar("SELECT COUNT(*) FROM EBB WHERE NrProbki = 1").toInt(), 1);
        QCOMPARE(b.scalar("SELECT COUNT(*) FROM Br").toInt(), 0);
        QCOMPARE(b.scalar("SELECT COUNT(*) FROM BrOK").toInt(), 1);
        QCOMPARE(b.scalar("SELECT COUNT(*) FROM Partia").toInt(), 2);
        QCOMPARE(b.scalar("SELECT COUNT(*) FROM PartiaG").toInt(), 1);
    }

    // The question comes before any opening, so a No leaves the month's database closed and does
    // not create its file as a side effect.
    void answeringNoOpensNothing() {
        Glowne m;
        eksport::menCzyszc();
        QVERIFY(!g().BazaProgramu.isOpen());
        QVERIFY(!db::PlikIstnieje(db::SciezkaMiesiaca("Ser", "1401", Marzec2024)));
    }
};
TAVREL_TEST(CzyszczenieTest)

class SzyfrowanieTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The source file is removed between the two steps, so the file found at the end can only have
    // come out of the archive. The comparison is by bytes, which also catches a changed line
    // ending or a recoded letter.
    void packAndUnpackRoundTrip() {
        if (!Glowne::jest7za()) QSKIP("7za is not installed");
        Glowne m;
        const QString plik = m.fx.local(R"(C:\Tavrel\Eksport\dane)");
        zapisz(plik, "zawarto\xC5\x9B\xC4\x87\r\n");
        m.pliki.choose(plik);
        eksport::menSzyfruj();
        QCOMPARE(m.fx.messages.texts(), QStringList{"Plik został zaszyfrowany do:\n" + plik + ".7z"});
        QCOMPARE(m.pliki.dialogs[0].filter, QString("All Files (*);;Tekst (*.txt)"));
        // Batch files such as this one have no extension. The first filter must list them, or the
        // user could not pick them in the dialog.
        QVERIFY(desktop::filtrPokazuje(m.pliki.dialogs[0].filter, QStringLiteral("P1401032024")));
        QVERIFY(QFileInfo(plik).isFile());
        QFile::remove(plik);
        m.fx.messages.clear();
        m.pliki.choose(plik + ".7z");
        eksport::menOdszyfruj();
        QCOMPARE(m.fx.messages.texts(), QStringList{"Plik został odszyfrowany do katalogu:\n" + plik});
        QCOMPARE(Glowne::czytaj(plik), QByteArray("zawarto\xC5\x9B\xC4\x87\r\n"));
    }

    void anotherVoivodeshipsArchiveIsNotUnpacked() {
        if (!Glowne::jest7za()) QSKIP("7za is not installed");
        Glowne m;
        const QString plik = m.fx.local(R"(C:\Tavrel\Eksport\obcy)");
        zapisz(plik, "x");
        m.pliki.choose(plik);
        eksport::menSzyfruj();
        QFile::remove(plik);
        // The archive was packed under the code the label showed before. Changing the label makes
        // the unpacking fail as with a wrong password, so the password depends on this text.
        m.okno.findChild<QLabel*>("LabelKodPiw")->setText("0201");
        m.fx.messages.clear();
        m.pliki.choose(plik + ".7z");
        eksport::menOdszyfruj();
        QVERIFY(!QFileInfo::exists(plik));
        for (const QString& t : m.fx.messages.texts()) QVERIFY(!t.startsWith("Plik został odszyfrowany"));
        // The unpacking says so, in Polish, naming the archive.
        QCOMPARE(m.fx.messages.titles(), QStringList{"ROZPAKOWANIE PLIKU"});
        QCOMPARE(m.fx.messages.texts()[0],
                 "Błąd rozpakowania archiwum!\nNieprawidłowe hasło archiwum albo uszkodzony plik: " + plik + ".7z");
    }

    void textFileAndCancelDoNothing() {
        Glowne m;
        const QString txt = m.fx.local(R"(C:\Tavrel\Eksport\lista.txt)");
        zapisz(txt);
        m.pliki.choose(txt);
        // The one scripted choice is used up here, by a file that is no archive. The two calls
        // after it find nothing scripted and act as cancelled dialogs.
        eksport::menOdszyfruj();
        eksport::menSzyfruj();  // cancelled: nothing scripted
        eksport::menOdszyfruj();
        QVERIFY(m.fx.messages.texts().isEmpty());
    }

    void missingArchiverReportsNoSuccessOverAnOldArchive() {
        Glowne m;
        qputenv("TAVREL_7ZA_COMMAND", "/nie/ma/7za");
        const QString plik = m.fx.local(R"(C:\Tavrel\Eksport\dane)");
        zapisz(plik);
        // An archive left from before. Its presence must not be taken for the result of this run:
        // the archiver could not be started, so the message has to be the one about the missing
        // program.
        zapisz(plik + ".7z");
        m.pliki.choose(plik);
        eksport::menSzyfruj();
        QCOMPARE(m.fx.messages.texts(), QStringList{"Brak pliku szyfrowania danych!\nSkontaktuj się z programistą!"});
    }
};
TAVREL_TEST(SzyfrowanieTest)

#include "test_konserwacja.moc"
