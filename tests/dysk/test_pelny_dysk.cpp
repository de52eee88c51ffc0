// A full disk under the batch window's order file, a sheet and a PDF (only the export or
// print folder on a small filesystem), and under the month's database itself (the whole
// installation on one): nothing is reported as done, the earlier file stays as it was, no
// empty or partial file is left, the clerk reads in Polish which file or database could
// not be written and why; once space is freed the same action succeeds.
#include "core/archiwum.h"
#include "core/exchange/arkusz.h"
#include "db/serologia.h"
#include "platform/codepage.h"
#include "platform/desktop/okna/desktop.h"
#include "platform/mail.h"
#include "platform/report/report.h"
#include "pelny_dysk_wspolne.h"
#include "support/maly_dysk.h"
#include "support/testmain.h"
#include "programmes/test_partia_wspolne.h"
#include "programmes/test_wymiana_wspolne.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPrinter>
#include <QStandardPaths>
#include <QSqlError>
#include <QTemporaryDir>

using namespace tavrel;
using namespace tavrel::test;

namespace {

// The serology month of the batch window with batch 5 and one sample to order.
struct PartiaNaDysku {
    // The members are built before this body runs, so the fixture's database is already behind g()
    // when the rows are added. The export folder is made here, ahead of the small filesystem that
    // the tests put at that path.
    PartiaNaDysku() {
        QDir().mkpath(s.fx.local(R"(C:\Tavrel\Eksport)"));
        const sql::Database& b = g().BazaProgramu;
        Srodowisko::partia(b, 5, {{"IlProbek", "1"}, {"LECZNICA", "Vet-Med"}, {"LEKARZ", "Jan Kos"}});
        // The number 11 ties the rows together: premises 11 belong to batch 5, sample 1 belongs to
        // premises 11, and the EBB result row belongs to that sample.
        Srodowisko::siedziba(b, 11, 5, "123456789-001");
        Srodowisko::probka(b, 11, 1, "PL123456789012", {{"BadajEBB", "T"}});
        Srodowisko::wynik(b, "EBB", 11, 1);
        // Replaces the sending of mail with a function that returns a default result, so a click
        // on ComMail sends nothing out.
        mail::setNadawca([](const mail::Wiadomosc&) { return mail::Wynik{}; });
    }
    // The sender is shared by the whole program, so it is cleared here and does not reach the next
    // test.
    ~PartiaNaDysku() { mail::setNadawca({}); }
    Srodowisko s;
    desktop::Recorder wybor;
};

// The message that reports the order file as ready. It must be missing while the disk is full and
// must appear on the retry.
const QString Przygotowany = QStringLiteral("Plik przygotowany do wysłania!");

}  // namespace

// Run in a child of its own, where the small filesystems are mounted.
class PelnyDyskPlikow : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void orderFile() {
        PartiaNaDysku p;
        MalyDysk dysk(p.s.fx.local(R"(C:\Tavrel\Eksport)"), 256);
        const QString folder = dysk.folder() + QStringLiteral("/20240315");
        const QString cel = folder + QStringLiteral("/zamowienie");
        // Has to come before the disk is filled, since afterwards there would be no room for the
        // earlier file either.
        wczesniejszyPlik(dysk, cel);
        QCOMPARE(plikiFolderu(folder), QStringList{"zamowienie"});
        // The window is opened while there is still room, so the failure seen below belongs to the
        // click and not to the opening.
        p.s.otworz();
        dysk.zapelnij();
        QCOMPARE(dysk.wolne(), 0);
        p.wybor.choose(cel);
        p.s.klik("ComMail");
        const QStringList teksty = p.s.fx.messages.texts();
        QVERIFY2(!ktorysZawiera(teksty, Przygotowany), qPrintable(teksty.join(" | ")));
        QVERIFY2(mowiOPelnymDysku(teksty, cel), qPrintable(teksty.join(" | ")));
        QCOMPARE(czytaj(cel), Wczesniejszy);
        // Besides the earlier file only BlednaProbka.txt may be there, and only with nothing in
        // it. Any other name, such as a leftover temporary file, fails the test.
        for (const QString& n : plikiFolderu(folder))
            QVERIFY2(n == "zamowienie" || (n == "BlednaProbka.txt" && czytaj(folder + "/" + n).isEmpty()), qPrintable(n));

        // Space freed: the same click writes the file.
        dysk.zwolnij();
        p.s.fx.messages.clear();
        p.wybor.choose(cel);
        p.s.klik("ComMail");
        QVERIFY2(ktorysZawiera(p.s.fx.messages.texts(), Przygotowany), qPrintable(p.s.fx.messages.texts().join(" | ")));
        QVERIFY(czytaj(cel).startsWith("[Partia]"));
        QVERIFY(czytaj(cel).contains("PL123456789012"));
    }

    void sheet() {
        PartiaNaDysku p;
        MalyDysk dysk(p.s.fx.local(R"(C:\Tavrel\Eksport)"), 256);
        const QString folder = dysk.folder() + QStringLiteral("/20240315");
        const QString cel = folder + QStringLiteral("/zestawienie.xls");
        wczesniejszyPlik(dysk, cel);
        // The rows come from a function, so they are made when the sheet asks for them. There are
        // 200, each with two cells to match the two headings.
        const wymiana::Arkusz a{QStringLiteral("zestawienie.xls"), {QStringLiteral("Nr"), QStringLiteral("Właściciel")}, [] {
                                    QList<QStringList> w;
                                    for (int i = 1; i <= 200; ++i) w << QStringList{QString::number(i), QStringLiteral("Kowalski Jan")};
                                    return w;
                                }};
        dysk.zapelnij();
        p.wybor.choose(cel);
        // The result is an optional path: empty when the sheet could not be written, and the
        // chosen path on the retry below.
        QVERIFY(!wymiana::ZapiszArkusz(nullptr, a, Marzec));
        const QStringList teksty = p.s.fx.messages.texts();
        QVERIFY2(!ktorysZawiera(teksty, QStringLiteral("powodzeniem")), qPrintable(teksty.join(" | ")));
        QVERIFY2(mowiOPelnymDysku(teksty, cel), qPrintable(teksty.join(" | ")));
        QCOMPARE(czytaj(cel), Wczesniejszy);
        QCOMPARE(plikiFolderu(folder), QStringList{"zestawienie.xls"});

        dysk.zwolnij();
        p.s.fx.messages.clear();
        p.wybor.choose(cel);
        QCOMPARE(wymiana::ZapiszArkusz(nullptr, a, Marzec), std::optional<QString>(cel));
        QVERIFY(ktorysZawiera(p.s.fx.messages.texts(), QStringLiteral("Zapis do pliku zakończony powodzeniem")));
        QVERIFY(czytaj(cel).contains("Kowalski Jan"));
        // One line for the headings and 200 for the rows, each ended by CR LF, so a sheet cut
        // short would give a smaller count.
        QCOMPARE(czytaj(cel).count("\r\n"), 201);
    }

    // The archive the archiver packs a file into before it is mailed.
    void packedFile() {
        if (QStandardPaths::findExecutable(QStringLiteral("7za")).isEmpty()) QSKIP("7za is not installed");
        PartiaNaDysku p;
        MalyDysk dysk(p.s.fx.local(R"(C:\Tavrel\Eksport)"), 256);
        QVERIFY(dysk.zamontowany());
        const QString plik = dysk.folder() + QStringLiteral("/zamowienie");
        // Bytes without a pattern hardly compress, so the archive stays about as large as the file
        // and cannot slip into a few spare bytes of the full disk.
        QByteArray losowe(48 * 1024, Qt::Uninitialized);
        quint32 x = 12345;
        // The arithmetic wraps at 32 bits, and the top byte is taken because the low bits of such
        // a generator repeat quickly. The fixed start gives the same data in each run: 12345 leads
        // to 87628868, whose top byte is 5.
        for (char& c : losowe) c = char((x = x * 1664525u + 1013904223u) >> 24);
        wpisz(plik, losowe);
        dysk.zapelnij();
        bool odmowa = false;
        try {
            // A refusal is expected twice over: as an exception, which stops the caller from
            // mailing a missing archive, and as a recorded message for the clerk. If nothing is
            // thrown, odmowa stays false and the test fails.
            SzyfrujPlik(plik);
        } catch (const Blad&) {
            odmowa = true;
        }
        QVERIFY(odmowa);
        const QStringList teksty = p.s.fx.messages.texts();
        QVERIFY2(mowiOPelnymDysku(teksty, plik + QStringLiteral(".7z")), qPrintable(teksty.join(" | ")));
        // The file to be packed is still there and no part of an archive lies beside it.
        QCOMPARE(plikiFolderu(dysk.folder()), QStringList{"zamowienie"});

        dysk.zwolnij();
        p.s.fx.messages.clear();
        QCOMPARE(SzyfrujPlik(plik), plik + QStringLiteral(".7z"));
        QVERIFY(QFileInfo(plik + QStringLiteral(".7z")).size() > 0);
        QCOMPARE(plikiFolderu(dysk.folder()), (QStringList{"zamowienie", "zamowienie.7z"}));

        // Unpacked into a full folder: refused for want of room, nothing left.
        QVERIFY(QFile::remove(plik));
        dysk.zapelnij();
        odmowa = false;
        try {
            OdszyfrujPlik(plik + QStringLiteral(".7z"));
        } catch (const Blad&) {
            odmowa = true;
        }
        QVERIFY(odmowa);
        QVERIFY2(ktorysZawiera(p.s.fx.messages.texts(), QLatin1String(BrakMiejsca)), qPrintable(p.s.fx.messages.texts().join(" | ")));
        QCOMPARE(plikiFolderu(dysk.folder()), QStringList{"zamowienie.7z"});
        // Looks for folders as well, since plikiFolderu lists only files and would miss a working
        // folder left by the unpacking.
        QCOMPARE(QDir(dysk.folder()).entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
        dysk.zwolnij();
        QCOMPARE(OdszyfrujPlik(plik + QStringLiteral(".7z")), plik);
        // Packed and unpacked, the file has to come back byte for byte.
        QCOMPARE(czytaj(plik), losowe);
    }

    // The PDF as the program writes it (toPdf) and as the preview's printer does.
    void pdf_data() {
        QTest::addColumn<bool>("zPodgladu");
        QTest::addColumn<int>("zostaw");  // the bytes left free: room for part of the PDF
        QTest::newRow("toPdf") << false << 0;
        // With 8192 bytes free the writing can begin and breaks off midway, which is a different
        // failure from having no room at the first byte.
        QTest::newRow("toPdf, room for part") << false << 8192;
        QTest::newRow("printer") << true << 0;
        QTest::newRow("printer, room for part") << true << 8192;
    }
    void pdf() {
        QFETCH(bool, zPodgladu);
        QFETCH(int, zostaw);
        test::Fixture fx;
        g().BazaRobot = sql::Database::create(fx.local(R"(C:\Tavrel\Robot.mdb)"));
        QString tresc;
        // The 300 paragraphs make the PDF clearly larger than the room left. The check near the
        // end asks for more than 16384 bytes in the rows that leave 8192.
        for (int i = 0; i < 300; ++i) tresc += QStringLiteral("<p>Protokół pobrania próbek, wiersz %1</p>\n").arg(i);
        fx.write(R"(C:\Tavrel\Raporty\Protokol.rpt)", tresc.toUtf8());
        const report::Reports raporty(QStringLiteral("C:\\Tavrel\\Raporty"));
        const report::Report r{QStringLiteral("Protokol"), QStringLiteral("Protokół"), {}, {}};
        MalyDysk dysk(fx.program() + QStringLiteral("/Wydruki"), 128);
        QVERIFY(dysk.zamontowany());
        const QString cel = dysk.folder() + QStringLiteral("/protokol.pdf");
        wpisz(cel, Wczesniejszy);
        // Both ways write the same report to the same path. The first leaves it all to toPdf, the
        // second renders the report and prints it through a QPrinter set to PDF, and both have to
        // report a failure by throwing Blad.
        const auto drukuj = [&] {
            if (!zPodgladu) return raporty.toPdf(r, g().BazaRobot, cel);
            const auto wydruk = raporty.render(r, g().BazaRobot);
            QPrinter drukarka(QPrinter::HighResolution);
            drukarka.setOutputFormat(QPrinter::PdfFormat);
            drukarka.setOutputFileName(cel);
            report::drukuj(*wydruk, &drukarka);
        };
        dysk.zapelnij(zostaw);
        QString opis;
        try {
            drukuj();
        } catch (const Blad& b) {
            // If nothing is thrown, opis stays empty and the check of the message below fails, so
            // a silent failure does not pass.
            QCOMPARE(b.numer, nr::DostepDoPliku);
            opis = b.opis;
        }
        QVERIFY2(mowiOPelnymDysku({opis}, cel), qPrintable(opis));
        QCOMPARE(czytaj(cel), Wczesniejszy);
        QCOMPARE(plikiFolderu(dysk.folder()), QStringList{"protokol.pdf"});

        dysk.zwolnij();
        drukuj();
        QVERIFY(czytaj(cel).startsWith("%PDF"));
        QVERIFY(czytaj(cel).contains("%%EOF"));
        // Larger than the room a row left: part of it was written into that room.
        QVERIFY(czytaj(cel).size() > 2 * zostaw);
        QCOMPARE(plikiFolderu(dysk.folder()), QStringList{"protokol.pdf"});
        // g() outlives this test, so the database is let go here, before the fixture and its
        // folder disappear.
        g().BazaRobot = {};
    }
};
TAVREL_W_MALYM_DYSKU(PelnyDyskPlikow)

// The whole installation on a small filesystem, the month's database filling it.
class PelnaBaza : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> punkt;
    // Mounted on the folder of punkt, so it has to be released before that folder is removed.
    std::unique_ptr<MalyDysk> dysk;
    // The value of TMPDIR from before the test, which cleanup puts back.
    QByteArray tmp;

private Q_SLOTS:
    void init() {
        punkt = std::make_unique<QTemporaryDir>();
        // Much larger than the 256 used for the single folders, because the fixture's whole
        // installation with its databases has to fit before the disk is filled.
        dysk = std::make_unique<MalyDysk>(punkt->path(), 16 * 1024);
        QVERIFY(dysk->zamontowany());
        // The fixture's installation is made in the temporary folder: on the small filesystem.
        tmp = qgetenv("TMPDIR");
        // Has to be set before a test builds its Srodowisko, because the temporary folder is
        // chosen from TMPDIR at that moment. The folder of punkt was made earlier, so it lies in
        // the usual place.
        qputenv("TMPDIR", QFile::encodeName(dysk->folder()));
    }
    void cleanup() {
        qputenv("TMPDIR", tmp);
        // The filesystem goes first and its folder second, since a folder cannot be removed while
        // something is mounted on it.
        dysk.reset();
        punkt.reset();
    }

    void saveOfABatch() {
        Srodowisko s;
        Srodowisko::partia(g().BazaProgramu, 4);
        s.otworz();
        s.klik("ComDodajPr");
        s.combo("ComboTkanka")->setCurrentText(QStringLiteral("surowica"));
        // Filled only once the new batch has been entered, so that the save is the first step to
        // run out of room.
        dysk->zapelnij();
        s.klik("ComZapiszFr");
        const QStringList teksty = s.fx.messages.texts();
        const QString baza = g().BazaProgramu.path();
        QVERIFY2(ktorysZawiera(teksty, baza) && ktorysZawiera(teksty, QLatin1String(BrakMiejsca)), qPrintable(teksty.join(" | ")));
        QVERIFY2(!ktorysZawiera(teksty, QStringLiteral("disk is full")), qPrintable(teksty.join(" | ")));
        // SQLite answers "ok" only when it finds the file sound, so the broken-off write has not
        // damaged the database. The counts below show that batch 4 is still the only one.
        QCOMPARE(g().BazaProgramu.scalar("PRAGMA integrity_check").toString(), QString("ok"));
        QCOMPARE(Srodowisko::ile(g().BazaProgramu, "Partia"), 1);
        QCOMPARE(Srodowisko::ile(g().BazaProgramu, "Partia", "Partia = 4"), 1);

        dysk->zwolnij();
        s.fx.messages.clear();
        // Nothing is entered again before this click, so the window must have kept the new batch
        // after the failed save.
        s.klik("ComZapiszFr");
        QCOMPARE(Srodowisko::ile(g().BazaProgramu, "Partia"), 2);
        QCOMPARE(Srodowisko::ile(g().BazaProgramu, "Partia", "Partia = 4"), 1);
    }

    void creationOfAMonthFile() {
        Srodowisko s;
        const db::Okres kwiecien{QDate(2024, 4, 1), QStringLiteral("1401"), QStringLiteral("KWIECIEŃ")};
        const QString sciezka = places::local(db::SciezkaMiesiaca(QStringLiteral("Ser"), kwiecien.kodPiw, kwiecien.data));
        // The list is taken before the attempt, so the later comparison finds a leftover of any
        // name without having to know which files were there already.
        const QStringList wczesniej = plikiFolderu(QFileInfo(sciezka).absolutePath());
        dysk->zapelnij();
        s.fx.messages.clear();
        // Has to return false and leave neither a partial month file nor a helper file. After
        // space is freed, the same call has to succeed, which a leftover could prevent.
        QVERIFY(!db::ComTworzBazy(kwiecien));
        const QStringList teksty = s.fx.messages.texts();
        QVERIFY2(ktorysZawiera(teksty, sciezka) && ktorysZawiera(teksty, QLatin1String(BrakMiejsca)), qPrintable(teksty.join(" | ")));
        QVERIFY2(!ktorysZawiera(teksty, QStringLiteral("disk is full")), qPrintable(teksty.join(" | ")));
        QCOMPARE(plikiFolderu(QFileInfo(sciezka).absolutePath()), wczesniej);

        dysk->zwolnij();
        s.fx.messages.clear();
        QVERIFY(db::ComTworzBazy(kwiecien));
        QVERIFY(QFileInfo(sciezka).size() > 0);
        QVERIFY(ktorysZawiera(s.fx.messages.texts(), QStringLiteral("zakończone powodzeniem")));
    }

    void resultImport() {
        Srodowisko s;
        desktop::Recorder wybor;
        const sql::Database& b = g().BazaProgramu;
        Srodowisko::partia(b, 5);
        Srodowisko::siedziba(b, 11, 5, "123456789-001");
        Srodowisko::probka(b, 11, 1, "PL1", {{"BadajEBB", "T"}});
        // The stored result is "dodatni" and the file brings "ujemny", so one look at the row
        // tells whether the import took effect.
        Srodowisko::wynik(b, "EBB", 11, 1, {{"WynikOgolny", "dodatni"}});
        // The fields count by position: 15 in the heading and 44 in the sample line, all empty
        // until set. Each line also ends with a bar, so the heading has 15 bars, 14 between its
        // fields and one after the last.
        QStringList naglowek(15), linia(44);
        naglowek[0] = "[WynikPartia]";
        naglowek[2] = "1401";
        naglowek[8] = "01.03.2024";
        naglowek[14] = "20.03.2024";
        linia[0] = linia[1] = "1";
        linia[3] = "PL1";
        linia[4] = "bydło";
        // Fields 12 to 20 are nine marks, of which only the first is "T" and the other eight are
        // "N".
        for (int i = 12; i < 21; ++i) linia[i] = i == 12 ? "T" : "N";
        linia[23] = "ujemny";
        const QString plik = s.fx.local(R"(C:\Tavrel\Import\wynik.txt)");
        QDir().mkpath(QFileInfo(plik).absolutePath());
        // The premises number and the sample number PL1 repeat those added above, so the line can
        // be matched to a sample already in the database.
        cp1250::writeLines(plik, {naglowek.join('|') + '|', "[PartiaG]|123456789-001|", linia.join('|') + '|'});
        s.otworz();
        // Reads the database anew at each call, so it shows what is stored and not what the window
        // holds.
        const auto wynik = [] {
            return g().BazaProgramu.scalar("SELECT WynikOgolny FROM EBB WHERE Partia = 11 AND NrProbki = 1").toString();
        };
        dysk->zapelnij();
        wybor.choose(plik);
        s.klik("ComWczytWynik");
        const QStringList teksty = s.fx.messages.texts();
        QVERIFY2(ktorysZawiera(teksty, b.path()) && ktorysZawiera(teksty, QLatin1String(BrakMiejsca)), qPrintable(teksty.join(" | ")));
        QVERIFY2(!ktorysZawiera(teksty, QStringLiteral("disk is full")), qPrintable(teksty.join(" | ")));
        QVERIFY2(!ktorysZawiera(teksty, QStringLiteral("Wyniki zostały wczytane")), qPrintable(teksty.join(" | ")));
        QCOMPARE(b.scalar("PRAGMA integrity_check").toString(), QString("ok"));
        // The old result still stands, so nothing of the failed import was kept.
        QCOMPARE(wynik(), QString("dodatni"));
        QCOMPARE(Srodowisko::ile(b, "Partia"), 1);

        dysk->zwolnij();
        s.fx.messages.clear();
        wybor.choose(plik);
        s.klik("ComWczytWynik");
        QVERIFY2(ktorysZawiera(s.fx.messages.texts(), QStringLiteral("Wyniki zostały wczytane")), qPrintable(s.fx.messages.texts().join(" | ")));
        QCOMPARE(wynik(), QString("ujemny"));
    }
};
TAVREL_W_MALYM_DYSKU(PelnaBaza)

// The engines' disk-full failures as the clerk reads them: in Polish, naming the database,
// under their own number; other failures are not taken for one.
class BladPelnegoDyskuTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void engineCodes_data() {
        QTest::addColumn<QString>("kod");
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<QString>("powod");  // empty: no full disk
        // The codes come as text, in two families: SQLite's result numbers and the five-character
        // SQLSTATE codes of PostgreSQL. The reasons for the second family speak of the server, as
        // it is the server's disk that is full.
        QTest::newRow("SQLITE_FULL") << "13" << "database or disk is full" << "brak miejsca na dysku";
        QTest::newRow("SQLITE_IOERR_WRITE") << "778" << "disk I/O error" << "błąd odczytu lub zapisu dysku";
        QTest::newRow("disk_full") << "53100" << "could not extend file \"base/1/2\": No space left on device"
                                   << "brak miejsca na dysku serwera";
        QTest::newRow("insufficient_resources") << "53000" << "insufficient resources" << "serwer nie ma wolnych zasobów";
        QTest::newRow("io_error") << "58030" << "could not write to file" << "błąd odczytu lub zapisu dysku serwera";
        // The low byte 10 marks an I/O error in SQLite and the rest says which: 778 is 3 * 256 +
        // 10, a write, and 522 is 2 * 256 + 10, a short read. Both carry the same text, so only
        // the code can tell them apart.
        QTest::newRow("SQLITE_IOERR_SHORT_READ") << "522" << "disk I/O error" << "";
        QTest::newRow("unique") << "23505" << "duplicate key value violates unique constraint \"x\"" << "";
        QTest::newRow("SQLITE_CONSTRAINT") << "19" << "UNIQUE constraint failed: T.x" << "";
        QTest::newRow("none") << "" << "some failure" << "";
    }
    void engineCodes() {
        QFETCH(QString, kod);
        QFETCH(QString, tekst);
        QFETCH(QString, powod);
        const QString baza = QStringLiteral("/tmp/R/Dane/2024/Ser1401PIW202403.mdb");
        const Blad b = sql::Database::mapError(QSqlError(tekst, tekst, QSqlError::StatementError, kod), baza);
        if (powod.isEmpty()) {
            QVERIFY(b.numer != nr::BrakMiejsca);
            // BladPelnegoDysku is asked directly too, since it has to give nothing for the codes
            // that do not mean a full disk.
            QVERIFY(!BladPelnegoDysku(kod, baza));
            return;
        }
        QCOMPARE(b.numer, nr::BrakMiejsca);
        QVERIFY2(b.opis.contains(baza) && b.opis.contains(powod), qPrintable(b.opis));
        // The engine's own English text must not reach the clerk, not even beside the Polish
        // reason.
        QVERIFY2(!b.opis.contains(tekst), qPrintable(b.opis));
    }
};
TAVREL_TEST(BladPelnegoDyskuTest)

class PelnyDyskTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The names repeat those of the classes given to TAVREL_W_MALYM_DYSKU above, so renaming a
    // class means changing the text here as well.
    void filesOnAFullDisk() { UruchomWMalymDysku("PelnyDyskPlikow"); }
    void databaseOnAFullDisk() { UruchomWMalymDysku("PelnaBaza"); }
};
TAVREL_TEST(PelnyDyskTest)

#include "test_pelny_dysk.moc"
