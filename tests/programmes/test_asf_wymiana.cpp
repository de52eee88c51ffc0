// The file side of the ASF farm window, outward and inward: the order file (its bytes, its
// count check, its refusals, its mail, packed or not), the batch header read into a new
// batch and the order file read into it (the automatic chain and the round trip into an
// empty month), the refusals and questions of both imports, and the farm pick's plans.
#include "core/exchange/linie.h"
#include "core/slowniki.h"
#include "db/stado.h"
#include "platform/places.h"
#include "programmes/asf/wymiana_asf14.h"
#include "programmes/common/okna_zewnetrzne.h"
#include "support/testmain.h"
#include "test_asf_wymiana_wspolne.h"
#include "test_wymiana_wspolne.h"
#include "test_wyniki_wspolne.h"

#include <QCheckBox>
#include <QPlainTextEdit>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace tavrel;
using namespace tavrel::test;

namespace {

// Path of the checked-in order file, compared byte for byte, so a change to the fixture's rows or
// to the writer's layout needs this file renewed as well.
const QString Oczekiwany = Dane("zamowienie_partii_asf14.txt");
// The ending that an aborted batch load adds to its error message: nothing read from the file was
// kept. batchFileRefusals() expects it after texts that begin with "Błąd" and checks the farm
// count beside it.
const QString Wycofane = QStringLiteral("\nŻadne dane z wczytywanego pliku nie zostały zapisane!");

// A header line: the district, the count, ..., the sampling date, as the writer lays them out.
QString naglowekAsf(const QString& powiat = QStringLiteral("1401"), const QString& data = QStringLiteral("15.03.2024")) {
    // Nine fields, index 0 to 8, with the sampling date at index 7. Padding to 28 then puts the
    // next value at index 28.
    QStringList p{"[PartiaASF]", powiat, "2", "ASF", "Vet-Med — Łódź, Polna 1", "Jan Kos", "PL", data, ""};
    while (p.size() < 28) p << "";
    // "z pliku" lands at index 28, which the header import shows in TextUwagi; three empty fields
    // after it bring the line to the header's 32.
    p << "z pliku" << "" << "" << "";
    return LiniaPliku(p);
}
// A farm line of 31 fields. Both counts are text, so that a test can pass "x" or an empty string
// where a number belongs.
QString ferma(const QString& nr, const QString& ogolem = QStringLiteral("10"), const QString& doPobrania = QStringLiteral("2")) {
    // The herd number stands at index 1 and the owner at index 4; the loops pad up to the index of
    // the next value that matters.
    QStringList p{"[PartiaG]", nr, "Wola", "", "Lis Jan"};
    while (p.size() < 11) p << "";
    // Index 11 is the head count, read into Ogolem. The import tolerates text here and stores
    // null.
    p << ogolem;
    while (p.size() < 21) p << "";
    // Index 21 is the count to take, read into DoPobrania. Text here aborts the load, unlike at
    // index 11.
    p << doPobrania;
    while (p.size() < 31) p << "";
    return LiniaPliku(p);
}
// A sample line names no farm: it belongs to the last farm line above it, so the order of lines in
// a test file matters. The age is text with a decimal comma, as "2,5", which the import stores as
// 2.5.
QString probka(int nrStado, int nr, const QString& kod, const QString& wiek = QStringLiteral("2,5")) {
    // Seventeen fields. The first is empty where header and farm lines carry their marker, and the
    // age stands at index 8.
    return LiniaPliku({"", QString::number(nrStado), QString::number(nr), kod, "PL" + kod, "", "świnia", "locha", wiek, "lat", "",
                  "T", "N", "", "", "", ""});
}

}  // namespace

// Drives the farm window through its own buttons and compares messages, files and rows. WymianaAsf
// without arguments starts from a filled month: batch 5 with three farms and four samples. With
// false as second argument the month has no batch, and the test inserts what it needs. The class
// has no fields, so slots pass nothing to each other; a slot ending in _data supplies the rows of
// its namesake, and QFETCH finds their columns by name.
class AsfWymianaTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // ------------------------------------------------------------ order file out

    void orderFileEqualsTheCheckedInFile() {
        // The file is saved through the window, then checked three ways: against the stored bytes,
        // by the number of separators in each line, and by the shared check of how a batch file is
        // saved.
        WymianaAsf w;
        w.otworz();
        const QString cel = w.zapisz("zamowienie");
        const QByteArray bajty = czytaj(cel);
        // With this variable set, the stored file is replaced by the bytes just written. The
        // comparison below then matches the file with itself, so such a run tells something only
        // through the separator counts and the checks after them; look at the file's difference
        // before keeping it.
        if (qEnvironmentVariableIsSet("TAVREL_NOWE_WZORCE")) {
            QFile f(Oczekiwany);
            f.open(QIODevice::WriteOnly);
            f.write(bajty);
        }
        QCOMPARE(bajty, czytaj(Oczekiwany));
        // 32 fields in the header, 31 in a farm line, 17 in a sample line, each closed by "|".
        const QList<QByteArray> linie = bajty.split('\r');
        // The last line must be closed too, by "|" and CR LF. The loop below relies on that: its
        // final piece is a lone LF, which mid() drops.
        QVERIFY(bajty.endsWith("|\r\n"));
        for (const QByteArray& l : linie.mid(0, linie.size() - 1)) {
            // Splitting at CR leaves the LF at the front of the following piece: "a|\r\nb|\r\n"
            // gives "a|", "\nb|" and "\n". Without removing it, a farm line would not be
            // recognised by its marker and would be measured as a sample.
            const QByteArray t = l.startsWith('\n') ? l.mid(1) : l;
            const int separatory = t.count('|');
            // A line with neither marker counts as a sample, so a stray blank line fails here with
            // 0 separators instead of 17.
            QVERIFY2(t.startsWith("[PartiaASF]|") ? separatory == 32 : t.startsWith("[PartiaG]|") ? separatory == 31
                                                                                                   : separatory == 17,
                     t.constData());
        }
        // The name is made of the district 1401, the sampling date 15 March 2024 and batch number
        // 5, in the pattern that proposedName() checks directly.
        SprawdzZapisPlikuPartii(w, "ASF_1401_20240315-5");
    }

    void mailGoesToTheLaboratory_data() { WierszeMailaDoLaboratorium("asf@zhw.pl", "ASF"); }
    void mailGoesToTheLaboratory() {
        // The 4 in the expected text is the number of samples in the fixture's batch.
        SprawdzMailDoLaboratorium<WymianaAsf>("ASF-Powiat: 1401, data pobrania: 15.03.2024, ilość próbek: 4");
    }

    // Packed for the mail by the real archiver; the header import reads the archive back.
    void packedFileTravelsAndReadsBack() {
        // A machine without the archiver skips the test rather than failing it.
        if (QStandardPaths::findExecutable("7za").isEmpty()) QSKIP("7za is not installed");
        WymianaAsf w;
        w.szyfrowanie();
        w.adresLaboratorium("asf@zhw.pl");
        w.otworz();
        // Yes agrees to the sending question, without which no mail would be there to inspect.
        w.s.fx.messages.answer(msg::Answer::Yes);
        const QString cel = w.zapisz("zamowienie");
        QCOMPARE(w.wyslane.size(), 1);
        QVERIFY(w.wyslane[0].zalacznik.endsWith("zamowienie.7z"));
        // Packing leaves the plain text file where the user saved it; the archive is a second
        // file, used as the attachment.
        QVERIFY(QFile::exists(cel));
        // Drops the messages of the export, so that the empty list expected below speaks for the
        // import alone.
        w.s.fx.messages.clear();
        // The attachment of the captured mail becomes the file picked for the header import, which
        // closes the circle from export to import.
        w.pliki.choose(places::local(w.wyslane[0].zalacznik));
        w.s.klik("ComWczytPart");
        QCOMPARE(w.s.fx.messages.texts(), QStringList{});
        QVERIFY(w.widoczny("FramePartia"));
        // This date reached the frame from inside the archive, which proves that the header was
        // unpacked and read and not just that a frame opened.
        QCOMPARE(w.s.e("TextDataDoLab")->text(), QString("16.03.2024"));
        QCOMPARE(w.pliki.dialogs.last().filter, QString("All Files (*);;Tekst (*.txt)"));
    }

    void declaredCountChecks_data() {
        // The declared count goes into the database as it is given, so the rows can hold empty,
        // textual and negative values. "zapisana" is the count stored after the export, "plik"
        // whether the file exists.
        QTest::addColumn<QVariant>("deklarowana");
        QTest::addColumn<int>("odpowiedz");
        QTest::addColumn<QStringList>("teksty");
        QTest::addColumn<QString>("zapisana");
        QTest::addColumn<bool>("plik");
        const int tak = int(msg::Answer::Yes), nie = int(msg::Answer::No);
        // Both questions are built with 4, the number of samples really in the batch, against
        // which the declared count is measured.
        const QString puste = PytanieIlosciPustej(4);
        const QString inna = PytanieIlosciInnej(4);
        const QString stop = PrzerwanieIlosci;
        // 4 equals 4, so the count raises no question and the one message left is the sending
        // question. Answering No to that one still leaves the file on disk.
        QTest::newRow("agree") << QVariant("4") << nie << QStringList{PytanieOWysylke} << "4" << true;
        // Yes to the question about an empty count stores 4 in the batch and lets the export go
        // on.
        QTest::newRow("empty, yes") << QVariant("") << tak << QStringList{puste, PytanieOWysylke} << "4" << true;
        // No keeps the count empty and stops the export with a second message, before a file is
        // made.
        QTest::newRow("empty, no")
            << QVariant("") << nie << QStringList{puste, "Brak ilości próbek!\nUzupełnij przed wysłaniem pliku!"} << "" << false;
        // 10 against 4 samples: No keeps the 10 and writes no file, so the user can correct the
        // batch first.
        QTest::newRow("other, no") << QVariant("10") << nie << QStringList{inna, stop} << "10" << false;
        // Text that is no whole number from 0 to 32767 differs like any other count.
        QTest::newRow("not a number differs") << QVariant("dwa") << tak << QStringList{inna, PytanieOWysylke} << "4" << true;
        // 40000 is a whole number but lies above 32767; it gets the same question as 10 and stays
        // stored when the answer is No.
        QTest::newRow("beyond 32767 differs") << QVariant("40000") << nie << QStringList{inna, stop} << "40000" << false;
        QTest::newRow("negative differs") << QVariant("-4") << nie << QStringList{inna, stop} << "-4" << false;
    }
    void declaredCountChecks() {
        QFETCH(QVariant, deklarowana);
        QFETCH(int, odpowiedz);
        QFETCH(QStringList, teksty);
        QFETCH(QString, zapisana);
        QFETCH(bool, plik);
        WymianaAsf w;
        // The count is changed before the window opens, so that the window loads the altered
        // batch.
        g().BazaProgramu.exec("UPDATE Partia SET IlProbek = ?", {deklarowana});
        w.otworz();
        w.s.fx.messages.answer(msg::Answer(odpowiedz));
        const QString cel = w.zapisz("zamowienie");
        QCOMPARE(w.s.fx.messages.texts(), teksty);
        // Read from the database and not from the window: a Yes has to be saved with the batch,
        // not merely shown.
        QCOMPARE(g().BazaProgramu.scalar("SELECT IlProbek FROM Partia").toString(), zapisana);
        QCOMPARE(QFile::exists(cel), plik);
    }

    void refusalsWriteNoFile_data() {
        // "zmiana" is an SQL statement that spoils the fixture's batch; "tytul" and "tekst" are
        // the title and text of the expected box. The slot hands nothing on, so the shared helper
        // has to take these columns from the current row, and their names must stay in step with
        // it.
        QTest::addColumn<QString>("zmiana");
        QTest::addColumn<QString>("tytul");
        QTest::addColumn<QString>("tekst");
        // A "|" inside a value would shift the fields after it when the file is read back, so the
        // export refuses it. The message gives value, herd number and field, because the value may
        // stand in a farm other than the one on screen.
        QTest::newRow("separator in a farm names it")
            << "UPDATE PartiaG SET Gmina = 'Zgierz|Ozorków' WHERE PartiaG = 13" << "EKSPORT DO PLIKU"
            << "Wartość: Zgierz|Ozorków (siedziba stada 123456789-003, pole Gmina)\nzawiera znak \"|\", niedozwolony w pliku "
               "wymiany!\nPopraw dane i wykonaj eksport ponownie!";
        // For a value in a sample the message adds the sample number to the herd number, here
        // number 2 of 123456789-001.
        QTest::newRow("separator in an interview")
            << "UPDATE Badanie SET Wywiad = 'a|b' WHERE NrProbki = 2" << "EKSPORT DO PLIKU"
            << "Wartość: a|b (siedziba stada 123456789-001, próbka nr 2, pole Wywiad)\nzawiera znak \"|\", niedozwolony w "
               "pliku wymiany!\nPopraw dane i wykonaj eksport ponownie!";
        // With no farms there is nothing to write; this refusal has the shorter title "EKSPORT".
        QTest::newRow("batch without farms") << "DELETE FROM PartiaG" << "EKSPORT" << "Brak wyników badań!";
    }
    void refusalsWriteNoFile() { SprawdzOdmoweBezPliku<WymianaAsf>(); }

    void proposedName() {
        // The last argument is appended as it stands, so it brings its own leading underscores;
        // the date is written as year, month, day without separators.
        QCOMPARE(asf::NazwaPlikuPartiiAsf14("1426", QDate(2023, 6, 15), "12", "__wersja23_06_30"),
                 QString("ASF_1426_20230615-12__wersja23_06_30"));
    }

    // ------------------------------------------------------------ the chain

    // Header import with the automatic load into an empty month, then a new export: the
    // same bytes; the marker is empty afterwards.
    void roundTripThroughAnEmptyMonth() {
        QByteArray zapisany;
        {
            // The inner block ends the first fixture before the second is built: both work through
            // the global g(), where the month's database is kept. Only the bytes are carried over.
            WymianaAsf w;
            w.otworz();
            zapisany = czytaj(w.zapisz("zamowienie"));
        }
        WymianaAsf w(QStringLiteral("1401"), false);
        QFile f(w.eksport("przyslany.txt"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(zapisany);
        f.close();
        w.otworz();
        // Ticked before the header is read, this makes the header import leave a pending load
        // behind.
        w.s.c<QCheckBox>("CheckWczyt")->setChecked(true);
        w.pliki.choose(w.eksport("przyslany.txt"));
        w.s.klik("ComWczytPart");
        QCOMPARE(w.s.fx.messages.texts(), QStringList{});
        QVERIFY(w.widoczny("FramePartia"));
        // The pending load is marked by this text. It waits for the frame to be saved, because the
        // farms need a stored batch to belong to.
        QCOMPARE(w.s.okno->TrybWczytania, QString("WczytAuto"));
        QVERIFY(!w.s.c<QCheckBox>("CheckNast")->isEnabled());
        // The line break in the remarks survives the journey, although a line of the file ends
        // with CR LF.
        QCOMPARE(w.s.c<QPlainTextEdit>("TextUwagi")->toPlainText(), QString("pilne \nważne"));
        QCOMPARE(w.s.combo("ComboMaterialPobrany1B")->currentText(), QString("EDTA"));
        const int dialogi = w.pliki.dialogs.size();
        // One click saves the new batch and then loads farms and samples from the file already
        // chosen.
        w.s.klik("ComZapiszFr");
        QCOMPARE(w.pliki.dialogs.size(), dialogi);  // the remembered file, no second dialog
        // The second farm has no head count in all, as an older version wrote it.
        QCOMPARE(w.s.fx.messages.texts(), QStringList{wspolne::KomunikatStarejWersji});
        QCOMPARE(w.s.okno->TrybWczytania, QString());
        QCOMPARE(w.ile("PartiaG"), 3);
        QCOMPARE(w.ile("Badanie"), 4);
        QCOMPARE(w.zrodlo("DataPartiaG")->ile(), 3);
        // Farms are numbered afresh in the empty month, so the third and last one read is 3 and is
        // the one shown. The fixture's own numbers, such as 13, are not in the file, which is why
        // the bytes can still agree.
        QCOMPARE(w.s.e("TextNrPartiiG")->text(), QString("3"));
        w.s.fx.messages.clear();
        const QString cel = w.zapisz("ponownie");
        QCOMPARE(czytaj(cel), zapisany);
    }

    // A header read and its frame cancelled: the pending load is dropped, "&Wczytaj plik"
    // asks for a file again.
    void cancelDropsThePendingLoad() {
        WymianaAsf w(QStringLiteral("1401"), false);
        // Batch 7 exists before the header is read, so that after the cancel there is an empty
        // batch for "ComPlik" to load into.
        Asf::partia(g().BazaProgramu, 7);
        w.otworz(7);
        w.s.c<QCheckBox>("CheckWczyt")->setChecked(true);
        w.pliki.choose(w.plik("naglowek.txt", {naglowekAsf(), ferma("123456789-009"), probka(1, 1, "X1")}));
        w.s.klik("ComWczytPart");
        QCOMPARE(w.s.okno->TrybWczytania, QString("WczytAuto"));
        w.s.klik("ComAnulujFr");
        QCOMPARE(w.s.okno->TrybWczytania, QString());
        const int dialogi = w.pliki.dialogs.size();
        w.s.klik("ComPlik");
        // One dialog more shows that the cancelled file was forgotten; in the round trip the
        // number of dialogs stays the same across the save.
        QCOMPARE(w.pliki.dialogs.size(), dialogi + 1);
        QCOMPARE(w.ile("PartiaG"), 0);
    }

    // Without "Wczytuj automatycznie ..." the save reads nothing.
    void withoutTheOptionTheSaveReadsNothing() {
        WymianaAsf w(QStringLiteral("1401"), false);
        w.otworz();
        w.s.c<QCheckBox>("CheckWczyt")->setChecked(false);
        w.pliki.choose(w.plik("naglowek.txt", {naglowekAsf(), ferma("123456789-009"), probka(1, 1, "X1")}));
        w.s.klik("ComWczytPart");
        QCOMPARE(w.s.okno->TrybWczytania, QString());
        w.s.klik("ComZapiszFr");
        // The batch itself is saved from the header, while the farm and the sample in the same
        // file stay unread.
        QCOMPARE(w.ile("Partia"), 1);
        QCOMPARE(w.ile("PartiaG"), 0);
    }

    void headerImportChecks_data() {
        // "kod" is the district the window works in, "ramka" whether the batch frame is open
        // afterwards. "teksty" holds the beginnings of the messages, since the check uses
        // startsWith.
        QTest::addColumn<QString>("kod");
        QTest::addColumn<QStringList>("linie");
        QTest::addColumn<QStringList>("teksty");
        QTest::addColumn<bool>("ramka");
        QTest::addColumn<QString>("uwagi");
        // Lines before the header are passed over and blanks around it do no harm. The second
        // header has other remarks, "drugi", so finding "z pliku" proves that the first one was
        // taken.
        QTest::newRow("lines before, the first header read")
            << "1401" << QStringList{"", "cokolwiek", "  " + naglowekAsf() + "  ", naglowekAsf("1401", "01.03.2024").replace("z pliku", "drugi")}
            << QStringList{} << true << "z pliku";
        QTest::newRow("other district informs and goes on")
            << "1402" << QStringList{naglowekAsf()}
            << QStringList{"Wczytywany plik zawiera dane z kodem powiatu 1401.\nZmień kod powiatu z którym aktualnie chcesz "
                           "pracować!"}
            << true << "z pliku";
        // April in the file against March as the working date: the batch would belong to another
        // month's database, so the import stops.
        QTest::newRow("other month closes the frame")
            << "1401" << QStringList{naglowekAsf("1401", "15.04.2024")}
            << QStringList{"Wczytywany plik zawiera dane z miesiąca 04 (Kwiecień)\nW oknie głównym programu zmień datę na "
                           "miesiąc Kwiecień i wczytaj ponownie!"}
            << false << "";
        // March 2023 passes against March 2024, as the check compares the month and not the year.
        QTest::newRow("same month of another year passes") << "1401" << QStringList{naglowekAsf("1401", "15.03.2023")}
                                                           << QStringList{} << true << "z pliku";
        // The marker is field 0, so eight closing separators cover it and fields 1 to 7, up to the
        // sampling date. The line may end there: the later fields, remarks included, stay empty
        // without a message.
        QTest::newRow("eight separators fill fields 1 to 7")
            << "1401" << QStringList{"[PartiaASF]|1401|2|ASF|Vet-Med|Jan Kos|PL|15.03.2024|"} << QStringList{} << true << "";
        // "krew" is field 11 and no "|" follows it. Such an open field is an error, yet the frame
        // stays up with what was read before it, as the district and the doctor checked below
        // show.
        QTest::newRow("a field the last separator leaves open fails")
            << "1401" << QStringList{"[PartiaASF]|1401|2|ASF|Vet-Med|Jan Kos|PL|15.03.2024||16.03.2024|08:30|krew"}
            << QStringList{"Błąd wczytania! Poinformuj dostawcę programu! 5 "} << true << "";
        QTest::newRow("no header") << "1401" << QStringList{"[PartiaAuj]|1401|"} << QStringList{ZlyFormatWynikow} << false << "";
        // The date fails with error 13, but the remarks, which stand far behind it in the line,
        // are still filled in.
        QTest::newRow("sampling date no date")
            << "1401" << QStringList{naglowekAsf("1401", "jutro")}
            << QStringList{"Błąd wczytania! Poinformuj dostawcę programu! 13 Niezgodność typów"} << true << "z pliku";
    }
    void headerImportChecks() {
        QFETCH(QString, kod);
        QFETCH(QStringList, linie);
        QFETCH(QStringList, teksty);
        QFETCH(bool, ramka);
        QFETCH(QString, uwagi);
        WymianaAsf w(kod, false);
        w.otworz();
        w.pliki.choose(w.plik("naglowek.txt", linie));
        w.s.klik("ComWczytPart");
        const QStringList t = w.s.fx.messages.texts();
        QCOMPARE(t.size(), teksty.size());
        for (int i = 0; i < t.size(); ++i) QVERIFY2(t[i].startsWith(teksty[i]), qPrintable(t[i]));
        QCOMPARE(w.widoczny("FramePartia"), ramka);
        if (ramka) {
            // The district comes from the file even when the window works in 1402.
            QCOMPARE(w.s.e("TextPowiat")->text(), QString("1401"));
            QCOMPARE(w.s.combo("ComboLekarz")->currentText(), QString("Jan Kos"));
            QCOMPARE(w.s.c<QPlainTextEdit>("TextUwagi")->toPlainText(), uwagi);
        }
        // Reading a header fills the frame and stores nothing; a batch row comes into being when
        // the frame is saved.
        QCOMPARE(w.ile("Partia"), 0);
    }

    // ------------------------------------------------------------ order file into a batch

    // Two farms of three samples into an empty batch of a month whose highest farm is 41.
    void batchFileIntoAnEmptyBatch() {
        WymianaAsf w(QStringLiteral("1401"), false);
        const sql::Database& b = g().BazaProgramu;
        Asf::partia(b, 1);
        // Farm 41 belongs to another batch of the same month. Farm numbers run through the whole
        // month, so the farms loaded into batch 7 must start at 42.
        Asf::ferma(b, 41, 1, "111111111-001");
        Asf::partia(b, 7);
        w.otworz(7);
        // The first farm becomes 42 with three samples, the second 43. Its "x" and empty count
        // test the lenient fields, and of its three sample lines the last two share herd 2 and
        // sample 5, which leaves two rows.
        w.pliki.choose(w.plik("plik.txt", {naglowekAsf(), ferma("123456789-008"), probka(1, 1, "A1"), probka(2, 2, "A2"),
                                             probka(3, 3, "A3", ""), ferma("123456789-009", "x", ""), probka(1, 4, "B1"),
                                             probka(2, 5, "B2", "dużo"), probka(2, 5, "B2bis")}));
        w.s.klik("ComPlik");
        // A head count that is no number is the older layout's: said, the farm kept without it.
        QCOMPARE(w.s.fx.messages.texts(), QStringList{wspolne::KomunikatStarejWersji});
        QCOMPARE(b.scalar("SELECT count(*) FROM PartiaG WHERE Partia = 7").toInt(), 2);
        QCOMPARE(b.scalar("SELECT min(PartiaG) FROM PartiaG WHERE Partia = 7").toInt(), 42);
        // After the load the window stands on the last farm read, in the text field as well as in
        // the data source.
        QCOMPARE(w.s.e("TextNrPartiiG")->text(), QString("43"));
        QCOMPARE(w.zrodlo("DataPartiaG")->tekst("PartiaG"), QString("43"));
        QVERIFY(b.first("SELECT Ogolem, DoPobrania FROM PartiaG WHERE PartiaG = 43")->value(0).isNull());
        QCOMPARE(b.scalar("SELECT count(*) FROM Badanie WHERE PartiaG = 42").toInt(), 3);
        // Two lines of the same numbers: the second overwrites the first.
        QCOMPARE(b.scalar("SELECT count(*) FROM Badanie WHERE PartiaG = 43").toInt(), 2);
        QCOMPARE(b.scalar("SELECT KodKreskowy FROM Badanie WHERE PartiaG = 43 AND NrProbki = 5").toString(), QString("B2bis"));
        QCOMPARE(b.scalar("SELECT Wiek FROM Badanie WHERE KodKreskowy = 'A1'").toDouble(), 2.5);
        // An empty age is stored as null and not as 0, which would read as a real age.
        QVERIFY(b.scalar("SELECT Wiek FROM Badanie WHERE KodKreskowy = 'A3'").isNull());
        QVERIFY(w.s.c<QPushButton>("ComPlik")->isEnabled());
        QVERIFY(!w.widoczny("FrameCzekaj"));
    }

    void batchFileRefusals_data() {
        // An empty "tekst" means that no message is expected; "siedzib" is the number of farms
        // left in the month after the attempt.
        QTest::addColumn<QStringList>("linie");
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<int>("siedzib");
        const QString poprzednia = "Niepoprawny format wczytywanego pliku!\nByć może plik został stworzony w starszej "
                                   "nieaktualnej już wersji programu! \nSprawdź plik i wczytaj ponownie!";
        // The header must be the very first line here, while the header import searches for it
        // further down.
        QTest::newRow("first line not the header") << QStringList{"", naglowekAsf()} << poprzednia << 0;
        QTest::newRow("empty file") << QStringList{} << poprzednia << 0;
        // Reading ends at the empty line without a message: the farm before it is kept, the one
        // after it is not loaded.
        QTest::newRow("an empty line ends the data")
            << QStringList{naglowekAsf(), ferma("123456789-008"), probka(1, 1, "A1"), "", ferma("123456789-009")} << "" << 1;
        // A sample takes its farm from the line above, so one that comes first has nowhere to go
        // and the load is given up.
        QTest::newRow("sample before the first farm")
            << QStringList{naglowekAsf(), probka(1, 1, "A1"), ferma("123456789-008")}
            << "Błąd wczytania! Poinformuj dostawcę programu! 5 Wiersz próbki przed pierwszą siedzibą stada: " << 0;
        // The fault is in the second farm, yet the first one, valid and with its sample, is gone
        // as well: the load is kept whole or not at all.
        QTest::newRow("a count to take that is no number loses nothing")
            << QStringList{naglowekAsf(), ferma("123456789-008"), probka(1, 1, "A1"), ferma("123456789-009", "10", "x")}
            << "Błąd wczytania! Poinformuj dostawcę programu! 13 " << 0;
        // An order file whose herd-seat line lost its herd number writes nothing.
        QTest::newRow("a farm without its herd number")
            << QStringList{naglowekAsf(), ferma("123456789-008"), probka(1, 1, "A1"), ferma(" "), probka(1, 2, "A2")}
            << "Błąd wczytania! Poinformuj dostawcę programu! 5 Wiersz siedziby stada bez numeru siedziby stada: [PartiaG]| |"
            << 0;
        // The field after the empty first one, where probka() puts nrStado, is empty. An empty
        // number is refused like text, with error 13, and the farm read before it is withdrawn.
        QTest::newRow("a sample number that is empty")
            << QStringList{naglowekAsf(), ferma("123456789-008"), "||1|A1|" } << "Błąd wczytania! Poinformuj dostawcę programu! 13 "
            << 0;
    }
    void batchFileRefusals() {
        QFETCH(QStringList, linie);
        QFETCH(QString, tekst);
        QFETCH(int, siedzib);
        WymianaAsf w(QStringLiteral("1401"), false);
        Asf::partia(g().BazaProgramu, 7);
        w.otworz(7);
        w.s.okno->TrybWczytania = QStringLiteral("WczytAuto");
        w.s.c<QCheckBox>("CheckWczyt")->setChecked(false);
        w.pliki.choose(w.plik("plik.txt", linie));
        w.s.okno->TrybWczytania.clear();
        w.s.klik("ComPlik");
        const QStringList t = w.s.fx.messages.texts();
        QCOMPARE(t.size(), tekst.isEmpty() ? 0 : 1);
        if (!tekst.isEmpty()) QVERIFY2(t[0].startsWith(tekst), qPrintable(t[0]));
        // The promise that nothing was saved belongs to loads broken off midway; the format
        // refusal comes before any data line is read.
        if (tekst.startsWith("Błąd")) QVERIFY(t[0].endsWith(Wycofane));
        QCOMPARE(w.ile("PartiaG"), siedzib);
        // The button must come back after a refusal too, or the user could not try another file.
        QVERIFY(w.s.c<QPushButton>("ComPlik")->isEnabled());
    }

    void batchFileNeedsAnEmptyBatch() {
        WymianaAsf w;
        w.otworz();
        w.s.klik("ComPlik");
        QCOMPARE(w.s.fx.messages.texts(),
                 QStringList{"Nie można wczytywać danych do partii która posiada przypisane siedziby stad!\nAby wczytać nowy "
                             "plik kliknij przycisk 'Wczytaj nagłówek partii z pliku'"});
        // The refusal comes before the file dialog, so the user is not asked for a file that could
        // not be used.
        QVERIFY(w.pliki.dialogs.isEmpty());
    }

    // A bar code the month holds under the same herd number asks; Yes imports it anyway.
    void duplicateBarCodeQuestion_data() {
        // The fixture holds four samples. Yes adds both from the file and gives 6; No leaves 4, so
        // K4, which raised no question, is not imported either.
        QTest::addColumn<int>("odpowiedz");
        QTest::addColumn<int>("probek");
        QTest::newRow("yes imports") << int(msg::Answer::Yes) << 6;
        QTest::newRow("no stops") << int(msg::Answer::No) << 4;
    }
    void duplicateBarCodeQuestion() {
        QFETCH(int, odpowiedz);
        QFETCH(int, probek);
        WymianaAsf w;
        Asf::partia(g().BazaProgramu, 7);
        w.otworz(7);
        w.s.fx.messages.answer(msg::Answer(odpowiedz));
        // While the question is up the waiting frame shows and the buttons are off.
        bool czekanie = false, przyciski = true;
        // The state of the window is noted while the box is up. Returning nullopt gives no answer
        // from here, so the one set above by answer() holds.
        w.s.fx.messages.onBox = [&](const msg::Box&) -> std::optional<msg::Answer> {
            czekanie = w.widoczny("FrameCzekaj");
            przyciski = w.s.c<QPushButton>("ComPlik")->isEnabled();
            return std::nullopt;
        };
        // K1 stands under the same herd number, K4 under another: only K1 asks.
        w.pliki.choose(w.plik("plik.txt", {naglowekAsf(), ferma("123456789-001"), probka(1, 1, "K1"), ferma("999999999-001"),
                                             probka(1, 2, "K4")}));
        w.s.klik("ComPlik");
        const QStringList t = w.s.fx.messages.texts();
        QCOMPARE(t.size(), 1);
        QVERIFY2(t[0].startsWith("Kod kreskowy: K1 przypisany do próbki pochodzącej z siedziby stada: 123456789-001 "
                                 "(Kowalski\rJan, Nowa Wieś Polna 5)\njuż istnieje w partii nr:  5"),
                 qPrintable(t[0]));
        QCOMPARE(w.ile("Badanie"), probek);
        // The handler refers to local variables of this test, so it is removed before they go out
        // of scope.
        w.s.fx.messages.onBox = {};
        // The variables start with the opposite values, so these two checks fail as well if the
        // question never came up.
        QVERIFY(czekanie);
        QVERIFY(!przyciski);
        QVERIFY(!w.widoczny("FrameCzekaj"));
        QVERIFY(w.s.c<QPushButton>("ComPlik")->isEnabled());
    }

    // ------------------------------------------------------------ the farm pick

    // "&Pobierz" with the monitoring plan ticked: in voivodeship "14" the monitoring plan
    // when it holds pig herds, else the general plan after the message; elsewhere the
    // general plan without a word.
    void farmPickPlans_data() {
        // "planM" says whether the monitoring database is made with a herd in it; "kodPlanu" is
        // the plan code the window should ask for.
        QTest::addColumn<QString>("kod");
        QTest::addColumn<bool>("planM");
        QTest::addColumn<QStringList>("teksty");
        QTest::addColumn<QString>("kodPlanu");
        const QStringList ogolny{"Brak siedzib stad w oddzielnym planie na monitoring ChA.\nPrzełączam na ogólny plan badań!"};
        QTest::newRow("14 without the file") << "1426" << false << ogolny << "ASF14";
        QTest::newRow("14 with monitored herds") << "1426" << true << QStringList{} << "Asf14M";
        // The monitoring database is there with a herd, but district 0201 lies outside voivodeship
        // 14, so the general plan is taken and nothing is said.
        QTest::newRow("02 does not look") << "0201" << true << QStringList{} << "ASF14";
    }
    void farmPickPlans() {
        QFETCH(QString, kod);
        QFETCH(bool, planM);
        QFETCH(QStringList, teksty);
        QFETCH(QString, kodPlanu);
        WymianaAsf w(kod);
        if (planM) {
            QVERIFY(db::ComTworzBazeStadoM());
            // One pig herd is enough for the monitoring plan to be chosen.
            g().BazaStado.exec(QStringLiteral("INSERT INTO SWINIE (NR_STADA, NAZWISKOLUBNAZWA) VALUES ('123456789-001', 'Nowak')"));
        }
        QString wywolanie;
        // Stands in for the plan window: it notes the plan code asked for and fills in the owner,
        // as a pick would. The code in its parameter is the plan's and hides the district code of
        // the same name outside.
        wspolne::UstawPlanBadan([&](const QString& kod) {
            wywolanie = kod;
            w.s.e("TextWlasciciel")->setText(QStringLiteral("Z planu"));
        });
        w.otworz();
        w.s.klik("ComDodajG");
        w.s.c<QCheckBox>("CheckPobierzPlanM")->setChecked(true);
        w.s.c<QCheckBox>("CheckPobierzPlan")->setChecked(true);
        w.s.klik("ComPobGosp");
        // Taken out again before the checks, because it refers to local variables and a failing
        // QCOMPARE leaves the function at once.
        wspolne::UstawPlanBadan({});
        QCOMPARE(w.s.fx.messages.texts(), teksty);
        QCOMPARE(wywolanie, kodPlanu);
        QCOMPARE(w.s.e("TextWlasciciel")->text(), QStringLiteral("Z planu"));
    }
};

// The class with Q_OBJECT is defined in a .cpp, so the .moc file has to be included below, after
// the class; otherwise its meta-object code would be missing at link time.
TAVREL_TEST(AsfWymianaTest)
#include "test_asf_wymiana.moc"
