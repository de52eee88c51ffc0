// The monthly files for the voivodeship office: each file's bytes from a month the test
// fills, the run's boxes, dialog, packing and mail, and the ends that write nothing; the
// month's lines built alone, without a window.
#include "db/programy/bazy_programow.h"
#include "db/serologia.h"
#include "eksport_wspolne.h"
#include "exports/plik_miesieczny.h"
#include "exports/wysylka_miesieczna.h"
#include "support/serwer.h"
#include "support/testmain.h"

#include <QApplication>
#include <QProcess>
#include <QTemporaryDir>

using namespace tavrel;
using namespace tavrel::test;
using eksport::Eksportuj;

namespace {

// The serology month: batch 5 (remarks over two lines) with herd seat 11 and its two
// samples, results of both in EBB and of the first in Br and BrOK, none in the other
// tables; a herd seat 99 whose batch is gone goes out all the same.
void miesiacSerologii() {
    // ComTworzBazy opens the month's database, and the inserts below go to that open database
    // through g().BazaProgramu, so it has to come first.
    db::ComTworzBazy(OkresMarzec2024);
    // Columns left out here come out as empty fields. The CR LF in the remarks tests the
    // conversion: the CR becomes a space and the LF stays, so "pilne\r\nważne" is expected as
    // "pilne \nważne". Dates are expected as dd.MM.yyyy.
    wstaw("Partia", {{"Partia", 5}, {"Powiat", 1401}, {"IlProbek", "2"}, {"Oznaczenie", "A1"}, {"Lecznica", "Vet-Med"},
                     {"Lekarz", "Jan Kos"}, {"KODKRAJ", "PL"}, {"NazTkanka", "surowica"}, {"DataPobr", Marzec2024},
                     {"NaUzdrowieniu", "N"}, {"Uwagi", "pilne\r\nważne"}, {"DataWyniki", QDate(2024, 3, 20)}});
    wstaw("PartiaG", {{"PartiaG", 11}, {"Partia", 5}, {"NrGospod", "123456789-001"}, {"Wlasciciel", "Żak Jan"},
                      {"MiejscowoscPobr", "Zgierz"}, {"NrPosesja", "Polna 1"}});
    wstaw("PartiaG", {{"PartiaG", 99}, {"Partia", 77}, {"NrGospod", "123456789-099"}});
    // Each sample starts with these eight flags at "N" and overrides the ones it needs; BadajEBB
    // is missing here and is given with each sample. A sample left with no flag filled in would be
    // listed as faulty and stop the export.
    QVariantMap flagi;
    for (const char* t : {"BadajBr", "BadajNZK", "BadajZSt", "BadajNos", "BadajQ", "BadajIBRIPV", "BadajPar", "BadajBrOK"})
        flagi.insert(t, "N");
    QVariantMap p1 = flagi;
    // Inserting a whole map replaces the value of a key that is already there, so BadajBr turns
    // from "N" to "T". The age 3.2 must come out with a decimal comma, as "3,2". The "|" inside
    // the remark is not escaped in the file, so this sample's line holds 25 separators, one more
    // than its 24 fields.
    p1.insert(QVariantMap{{"PartiaG", 11}, {"NrStado", 1}, {"NrProbki", 1}, {"NrKolczyka", "PL123456789012"}, {"Gatunek", "bydło"},
               {"Plec", "krowa"}, {"Wiek", 3.2}, {"WiekTyp", "lat"}, {"BadajEBB", "T"}, {"BadajBr", "T"},
               {"Uwagi", "a|b\r\nc"}});
    wstaw("Badanie", p1);
    QVariantMap p2 = flagi;
    // This sample keeps all eight flags at "N" and has no remarks, which makes its line the one
    // suited to counting separators.
    p2.insert(QVariantMap{{"PartiaG", 11}, {"NrStado", 2}, {"NrProbki", 2}, {"NrKolczyka", "PL000000000002"}, {"Gatunek", "owca"},
               {"Plec", "samica"}, {"Masc", "czarna"}, {"Wiek", 36}, {"WiekTyp", "m-c"}, {"Ciaza", "2"}, {"BadajEBB", "T"}});
    wstaw("Badanie", p2);
    // In the result tables the Partia column holds the number of the herd seat (11), not that of
    // the batch (5); the export finds the results by it.
    wstaw("EBB", {{"Partia", 11}, {"NrProbki", 1}, {"Elisa", "0,5"}, {"ID", "12"}, {"WynikOgolny", "ujemny"}});
    // A result row with its keys and no values must still go out, as "11|2||||".
    wstaw("EBB", {{"Partia", 11}, {"NrProbki", 2}});
    wstaw("Br", {{"Partia", 11}, {"NrProbki", 1}, {"OKAP", "ujemny"}, {"WynikOgolny", "ujemny"}});
    wstaw("BrOK", {{"Partia", 11}, {"NrProbki", 1}, {"OKAP", "u"},
                   {"OWDmiano", "1:5"}, {"WynikOgolny", "ujemny"}});
}

// The expected file as lines without their endings: six table headings and nine rows. Just the
// first heading carries the district, town, month and programme code. Tables without rows get no
// heading, which is why nothing stands here for the other tests. Bajty adds the line endings and
// the code page.
QStringList linieSerologii() {
    // The "N" flags of the second sample. The first sample has seven of them after its two "T"
    // values, because its BadajBr is set.
    const QStringList n8{"N", "N", "N", "N", "N", "N", "N", "N"};
    return {"[Partia]|1401|Łódź|03|SER|",
            L({"5", "1401", "2", "A1", "", "Vet-Med", "Jan Kos", "PL", "surowica", "15.03.2024", "", "", "", "N", "", "",
               "", "pilne \nważne", "", "20.03.2024"}),
            "[PartiaG]",
            L({"5", "11", "123456789-001", "Żak Jan", "Zgierz", "Polna 1", "", ""}),
            L({"77", "99", "123456789-099", "", "", "", "", ""}),
            "[Badanie]",
            L(QStringList{"11", "", "1", "1", "PL123456789012", "bydło", "", "krowa", "", "3,2", "lat", "", "T", "T"} +
              QStringList{"N", "N", "N", "N", "N", "N", "N"} + QStringList{"a|b \nc", "", ""}),
            L(QStringList{"11", "", "2", "2", "PL000000000002", "owca", "", "samica", "czarna", "36", "m-c", "2", "T"} + n8 +
              QStringList{"", "", ""}),
            "[EBB]",
            L({"11", "1", "0,5", "12", "ujemny"}),
            L({"11", "2", "", "", ""}),
            "[Br]",
            L({"11", "1", "ujemny", "", "", "", "", "", "ujemny"}),
            "[BrOK]",
            L({"11", "1", "u", "1:5", "", "ujemny"})};
}

}  // namespace

// Each test builds its own Glowne, fills the month, lists in tak the openings of the questions to
// be answered Yes, scripts the dialog's path and then runs the whole export. What is not listed in
// tak gets the default answer of its box, which here means that nothing is opened, written or
// sent.
class EksportSerologiiTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void fileIsTheMonthByteForByte() {
        Glowne m;
        miesiacSerologii();
        // This opening matches the first question but not the offer to send, which starts with
        // "Plik przygotowano"; the offer therefore gets its default answer and no mail goes out.
        m.tak = {"Czy wysłać dane"};
        // The folder is named after today's date, while the file name carries the working month,
        // 03-2024. The same path is expected below as the one the dialog proposes.
        const QString cel = m.dzien() + "/PIW1401-Łódź_Serologia_Miesiac_03-2024";
        m.pliki.choose(cel);
        // Creating the month's database shows a box of its own. It is cleared here so that the
        // full list of texts can be compared after the run.
        m.fx.messages.clear();
        Eksportuj(eksport::Serologia());
        const QByteArray bajty = Glowne::czytaj(cel);
        QCOMPARE(bajty, Bajty(linieSerologii()));
        // Windows-1250, the remark's line feed kept alone, every field count fixed.
        QVERIFY(bajty.contains("\xA3\xF3" "d\x9F"));
        // The byte BF is ż in Windows-1250. The letter n after it is not a hexadecimal digit, so
        // the escape ends by itself; in the line above, the d would be read as part of the escape,
        // hence the split literal.
        QVERIFY(bajty.contains("pilne \nwa\xBFne|"));
        // These counts check the expected lines themselves, and the byte comparison above carries
        // them over to the file. Index 1 is the batch, 3 the first herd seat and 7 the second
        // sample; the first sample, at index 6, is unsuitable because of the "|" in its remark.
        QCOMPARE(linieSerologii()[1].count('|'), 20);
        QCOMPARE(linieSerologii()[3].count('|'), 8);
        QCOMPARE(linieSerologii()[7].count('|'), 24);
        // The question, the proposed path and filter, the offer (answered No), nothing sent.
        // Packing is off: the offer says where the unpacked file lies, not that it was packed.
        QCOMPARE(m.fx.messages.texts(),
                 (QStringList{"Czy wysłać dane (Serologia MARZEC 2024) do DAD?",
                              "Plik przygotowano w katalogu: " + cel + "!\nCzy wysłać teraz?"}));
        QCOMPARE(m.fx.messages.titles(), (QStringList{"Wysyłanie!", "Wysyłanie!"}));
        QCOMPARE(m.pliki.dialogs.size(), 1);
        QCOMPARE(m.pliki.dialogs[0].dir, cel);
        QCOMPARE(m.pliki.dialogs[0].filter, QString("All Files (*);;Plik tekstowy (*.txt)"));
        // The proposed name has no extension, so a filter limited to *.txt would hide such files
        // in the dialog.
        QVERIFY(desktop::filtrPokazuje(m.pliki.dialogs[0].filter, QStringLiteral("P1401032024")));
        QVERIFY(m.wyslane.isEmpty());
        QCOMPARE(Glowne::czytaj(m.fx.local(R"(C:\Tavrel\Eksport\BlednaProbka.txt)")), QByteArray());
        // The frames are hidden again and showed the last table.
        QVERIFY(!m.czekaj->isVisible() && !m.doDad->isVisibleTo(&m.okno));
        // The label keeps the heading of the last table written together with its row count; BrOK
        // is the last table of this month that has rows.
        QCOMPARE(m.tab->text(), QString("BrOK (1)"));
    }

    // Glowne leaves the label with the office's address empty, and the run then falls back to
    // AdresZastepczy. The offer is answered Yes through its opening "Plik przygotowano".
    void mailGoesToThePlaceholderWithTheYearFirst() {
        Glowne m;
        miesiacSerologii();
        m.tak = {"Czy wysłać", "Plik przygotowano"};
        const QString cel = m.dzien() + "/serologia";
        m.pliki.choose(cel);
        Eksportuj(eksport::Serologia());
        QCOMPARE(m.wyslane.size(), 1);
        QCOMPARE(m.wyslane[0].adresat, eksport::AdresZastepczy);
        // The subject puts the year first, 2024-03, whereas the file name has 03-2024.
        QCOMPARE(m.wyslane[0].temat, QString("Serologia - Dane za okres 2024-03"));
        QCOMPARE(m.wyslane[0].tresc, QString(" "));
        QCOMPARE(m.wyslane[0].zalacznik, cel);
    }

    // No month is created beforehand, so the export has to create it itself, finds no batch in it
    // and stops before the day folder and the dialog.
    void emptyMonthSaysSoAndMakesNoFolder() {
        Glowne m;
        m.tak = {"Czy wysłać dane"};
        Eksportuj(eksport::Serologia());
        // The chain made the month's file first, with its own box.
        QVERIFY(db::PlikIstnieje(db::SciezkaMiesiaca("Ser", "1401", Marzec2024)));
        QCOMPARE(m.fx.messages.texts().last(), QString("Brak danych do wysyłki z modułu serologii za m-c MARZEC!"));
        QCOMPARE(m.fx.messages.titles().last(), QString("INFORMACJA"));
        QVERIFY(!QFileInfo::exists(m.dzien()));
        QVERIFY(m.pliki.dialogs.isEmpty());
    }

    // With tak empty the question gets its default answer, and the run must end before it opens
    // the month's database.
    void answeringNoOpensNothing() {
        Glowne m;
        Eksportuj(eksport::Serologia());
        QCOMPARE(m.fx.messages.texts(), QStringList{"Czy wysłać dane (Serologia MARZEC 2024) do DAD?"});
        QVERIFY(!g().BazaProgramu.isOpen());
    }

    void samplesWithoutTestsRefuseTheExport() {
        Glowne m;
        miesiacSerologii();
        // An empty flag under an existing herd seat and batch counts; one under a missing
        // herd seat does not.
        wstaw("Badanie", {{"PartiaG", 11}, {"NrStado", 3}, {"NrProbki", 3}, {"BadajEBB", ""}});
        // Herd seat 55 does not exist, so this sample stays out of the list and the count in the
        // box below is 1, not 2.
        wstaw("Badanie", {{"PartiaG", 55}, {"NrStado", 1}, {"NrProbki", 1}});
        m.tak = {"Czy wysłać dane"};
        m.fx.messages.clear();
        Eksportuj(eksport::Serologia());
        QCOMPARE(m.fx.messages.texts().last(),
                 QString("Przerywam eksport danych z powodu błędnych próbek!\n"
                         "Prawdopodobnie próbki takie należy usunąć i wykonać eksport ponownie!\n"
                         "Błędne próbki w ilości: 1\n"
                         "Szczegóły zostały zapisane do pliku ") +
                     m.fx.local(R"(C:\Tavrel\Eksport\BlednaProbka.txt)"));
        QCOMPARE(m.fx.messages.titles().last(), QString("UWAGA!"));
        // The line joins three tables: the batch number 5, the owner of herd seat 11 and the
        // sample number 3.
        QCOMPARE(Glowne::czytaj(m.fx.local(R"(C:\Tavrel\Eksport\BlednaProbka.txt)")),
                 Bajty({"Partia: 5, Właściciel: Żak Jan, Próbka nr: 3"}));
        QVERIFY(m.pliki.dialogs.isEmpty());
        QVERIFY(!QFileInfo::exists(m.dzien()));
    }

    // A value the code page cannot carry is named by its batch, herd seat or sample and the
    // field's heading (in the list of faulty samples written first, by the sample and the
    // owner the line names); answered No, nothing is written.
    void theCodePageQuestionNamesTheRecord_data() {
        // zmiana is an update with one placeholder and wartosc the value bound to it. bledna adds
        // a sample without tests, so that the list of faulty samples is written. miejsce is the
        // wording by which the question must name the record.
        QTest::addColumn<QString>("zmiana");
        QTest::addColumn<QString>("wartosc");
        QTest::addColumn<bool>("bledna");
        QTest::addColumn<QString>("miejsce");
        // The letter ø has no place in Windows-1250, while Ł has one, so the question must name
        // just the ø.
        QTest::newRow("district's town") << "UPDATE PIW SET Miasto = ? WHERE IDPIW = '1401'" << "Łødź" << false
                                         << "powiat 1401 – Miasto";
        QTest::newRow("batch") << "UPDATE Partia SET Lekarz = ? WHERE Partia = 5" << "Jan Køs" << false << "partia 5 – Lekarz";
        QTest::newRow("herd seat") << "UPDATE PartiaG SET Wlasciciel = ? WHERE PartiaG = 11" << "Søren" << false
                                   << "siedziba stada 123456789-001 – Właściciel";
        QTest::newRow("sample") << "UPDATE Badanie SET Masc = ? WHERE NrProbki = 2" << "czarnø" << false
                                << "siedziba stada 123456789-001, próbka nr 2 – Maść";
        // The update is the same as in the "herd seat" row. With a faulty sample present the list
        // of such samples is written before the monthly file, so the question comes from there and
        // names batch 5 and sample 3 instead of the herd seat.
        QTest::newRow("faulty sample") << "UPDATE PartiaG SET Wlasciciel = ? WHERE PartiaG = 11" << "Søren" << true
                                       << "partia 5, próbka nr 3 – Właściciel";
    }
    void theCodePageQuestionNamesTheRecord() {
        QFETCH(QString, zmiana);
        QFETCH(QString, wartosc);
        QFETCH(bool, bledna);
        QFETCH(QString, miejsce);
        Glowne m;
        miesiacSerologii();
        // The town is kept in the constants database and the other tables in the month's database,
        // so the table named in the statement decides where it runs. The result 1 confirms that
        // the statement reached its record.
        QCOMPARE((zmiana.contains(" PIW ") ? g().BazaStale : g().BazaProgramu).exec(zmiana, {wartosc}), 1);
        if (bledna) wstaw("Badanie", {{"PartiaG", 11}, {"NrStado", 3}, {"NrProbki", 3}, {"BadajEBB", ""}});
        m.tak = {"Czy wysłać dane"};
        const QString cel = m.dzien() + "/PIW1401-Łódź_Serologia_Miesiac_03-2024";
        m.pliki.choose(cel);
        m.fx.messages.clear();
        Eksportuj(eksport::Serologia());
        const QStringList t = m.fx.messages.texts();
        QCOMPARE(m.fx.messages.titles().last(), QString("EKSPORT DO PLIKU"));
        // In the list of faulty samples the whole line is quoted as the value, e.g. "Partia: 5,
        // Właściciel: Søren, Próbka nr: 3"; in the monthly file it is the bare field.
        const QString w = bledna ? "Partia: 5, Właściciel: " + wartosc + ", Próbka nr: 3" : wartosc;
        // The line breaks on both sides require the place, the quoted value and the offending
        // character to stand together on a line of their own.
        QVERIFY2(t.last().contains("\n" + miejsce + ": \"" + w + "\" (znak: ø)\n"), qPrintable(t.last()));
        QVERIFY(!QFileInfo::exists(cel));
        QVERIFY(m.wyslane.isEmpty());
    }

    void cancelledDialogEndsSilently() {
        Glowne m;
        miesiacSerologii();
        m.tak = {"Czy wysłać dane"};
        m.fx.messages.clear();
        Eksportuj(eksport::Serologia());  // the recorder cancels: no path scripted
        QCOMPARE(m.fx.messages.texts(), QStringList{"Czy wysłać dane (Serologia MARZEC 2024) do DAD?"});
        QVERIFY(QFileInfo(m.dzien()).isDir());  // made before the dialog, it stays
        // An empty folder also shows that no partial or temporary file was made before the dialog
        // was answered.
        QVERIFY(QDir(m.dzien()).isEmpty());
    }

    void missingExportFolderIsAnErrorBox() {
        Glowne m;
        miesiacSerologii();
        // The constructor of Glowne creates this folder, so it can be removed only after m exists.
        QDir(m.fx.local(R"(C:\Tavrel\Eksport)")).removeRecursively();
        m.tak = {"Czy wysłać dane"};
        m.fx.messages.clear();
        Eksportuj(eksport::Serologia());
        QCOMPARE(m.fx.messages.titles().last(), QString("EKSPORT DO PLIKU"));
        // The list of faulty samples is the first file it cannot write.
        QVERIFY(m.fx.messages.texts().last().startsWith("Błąd dostępu do ścieżki/pliku!"));
        QVERIFY(m.pliki.dialogs.isEmpty());
    }

    void packedFileIsBesideAndAttached() {
        if (!Glowne::jest7za()) QSKIP("7za is not installed");
        Glowne m;
        miesiacSerologii();
        // Switches packing on through the parameter table. The offer then begins with "Plik
        // spakowano", which is why tak lists that opening.
        m.szyfrowanie();
        // A filled label takes the place of the fallback address.
        m.mailDad->setText("dad@wiw.pl");
        m.tak = {"Czy wysłać", "Plik spakowano"};
        const QString cel = m.dzien() + "/PIW1401-Łódź_Serologia_Miesiac_03-2024";
        m.pliki.choose(cel);
        m.fx.messages.clear();
        Eksportuj(eksport::Serologia());
        QCOMPARE(m.fx.messages.texts().last(), "Plik spakowano w katalogu: " + cel + ".7z!\nCzy wysłać teraz?");
        QCOMPARE(m.wyslane.size(), 1);
        QCOMPARE(m.wyslane[0].adresat, QString("dad@wiw.pl"));
        QCOMPARE(m.wyslane[0].zalacznik, cel + ".7z");
        QVERIFY(QFileInfo(cel).isFile());  // the plain file stays beside its archive
        QTemporaryDir rozpakowane;
        QProcess p;
        // The switches -p and -o take their values without a space. -y answers the archiver's
        // questions, so the process does not wait for input.
        p.start("7za", {"x", "-y", "-p14", "-o" + rozpakowane.path(), cel + ".7z"});
        QVERIFY(p.waitForFinished(30000));
        QCOMPARE(p.exitCode(), 0);
        QCOMPARE(Glowne::czytaj(rozpakowane.path() + "/PIW1401-Łódź_Serologia_Miesiac_03-2024"),
                 Bajty(linieSerologii()));
    }

    void missingArchiverStopsBeforeTheOffer() {
        Glowne m;
        miesiacSerologii();
        m.szyfrowanie();
        // Points the archiver's command at a path that does not exist. The destructor of Glowne
        // unsets the variable, also when a failed check leaves the test early.
        qputenv("TAVREL_7ZA_COMMAND", "/nie/ma/7za");
        m.tak = {"Czy wysłać", "Plik spakowano"};
        const QString cel = m.dzien() + "/plik";
        m.pliki.choose(cel);
        m.fx.messages.clear();
        Eksportuj(eksport::Serologia());
        // The full list shows that no offer follows the failure, although tak would have answered
        // it Yes.
        QCOMPARE(m.fx.messages.texts(),
                 (QStringList{"Czy wysłać dane (Serologia MARZEC 2024) do DAD?",
                              "Brak pliku szyfrowania danych!\nSkontaktuj się z programistą!",
                              "Plik nie został spakowany i nie zostanie wysłany:\n" + cel}));
        QVERIFY(m.wyslane.isEmpty());
        QVERIFY(!QFileInfo::exists(cel + ".7z"));
    }

    void aMonthTheChainCannotOpenWritesNothing() {
        if (naSerwerze()) QSKIP("a file in the way of the month's file");
        Glowne m;
        // The current database is another programme's, with batches; the serology month's
        // file cannot be opened (a folder stands in its place).
        db::programy::ComTworzBazyAuj(OkresMarzec2024);
        // The batch gives the database that is still current something to export. If the run went
        // on with it after the failed opening, it would reach the dialog with another programme's
        // rows.
        wstaw("Partia", {{"Partia", 1}});
        // mkpath creates a folder at the very path of the month's file, so that path cannot be
        // opened as a database.
        QDir().mkpath(m.fx.local(db::SciezkaMiesiaca("Ser", "1401", Marzec2024)));
        m.tak = {"Czy wysłać dane"};
        m.fx.messages.clear();
        Eksportuj(eksport::Serologia());
        QVERIFY(!m.fx.messages.texts().isEmpty());
        // A month that could not be opened must not be reported as a month without data.
        QVERIFY(!m.fx.messages.texts().last().startsWith("Brak danych"));
        QVERIFY(m.pliki.dialogs.isEmpty());
        QVERIFY(!QFileInfo::exists(m.dzien()));
    }
};
TAVREL_TEST(EksportSerologiiTest)

class EksportAujBtvTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void aujeszkyFileIsWholeTables() {
        Glowne m;
        db::programy::ComTworzBazyAuj(OkresMarzec2024);
        // The columns go out in the file's own order, not in the order given here: BadanieNr is
        // the 16th field and BadanieNrX the 20th and last.
        wstaw("Partia", {{"Partia", 3}, {"Powiat", 1401}, {"IlProbek", "1"}, {"NazTkanka", "surowica"},
                         {"DataPobr", Marzec2024}, {"BadanieNr", "1"}, {"BadanieNrX", "2"}, {"Uwagi", "x\r\ny"}});
        wstaw("PartiaG", {{"PartiaG", 7}, {"Partia", 3}, {"NrGospod", "123456789-001"}, {"MiejscowoscPobr", "Zgierz"},
                          {"Wlasciciel", "Nowak"}, {"Wolne", "T"}, {"Rodzaj", "tuczarnia"}, {"Ogolem", 120},
                          {"Budynkow", 2}, {"BudynekNr", "B1"}, {"Status", "wolne"}, {"WBudynku", 60}, {"LochKnur", 4},
                          {"Tucznikow", 100}, {"Powtorne", "N"}, {"Loch", 3}, {"Knurow", 1}, {"Prosiat", 10},
                          {"Warchlakow", 6}});
        wstaw("Badanie", {{"PartiaG", 7}, {"NrStado", 1}, {"NrProbki", 1}, {"NrKolczyka", "PL1"}, {"Gatunek", "świnia"},
                          {"Plec", "loch"}, {"Wiek", 1.5}, {"WiekTyp", "lat"}, {"KodKreskowy", "K9"},
                          {"NrIndywidualny", "I1"}, {"Elisa", "0,1"}, {"Wynik", "ujemny"}});
        // The Aujeszky tables are written whole, so this sample is still expected in the file, as
        // the line that starts with "8||1|2|".
        wstaw("Badanie", {{"PartiaG", 8}, {"NrStado", 1}, {"NrProbki", 2}});  // its herd seat is gone
        m.tak = {"Czy wysłać", "Plik przygotowano"};
        const QString cel = m.dzien() + "/auj";
        m.pliki.choose(cel);
        m.fx.messages.clear();
        Eksportuj(eksport::Aujeszky());
        const QStringList linie{
            "[Partia]|1401|Łódź|03|AUJ|",
            L({"3", "1401", "1", "", "", "", "", "", "surowica", "15.03.2024", "", "", "", "", "", "1", "x \ny", "", "",
               "2"}),
            "[PartiaG]",
            L({"3", "7", "123456789-001", "Zgierz", "", "Nowak", "", "", "", "T", "tuczarnia", "120", "2", "B1", "wolne",
               "60", "4", "100", "N", "3", "1", "10", "6"}),
            "[Badanie]",
            L({"7", "", "1", "1", "PL1", "świnia", "loch", "1,5", "lat", "K9", "I1", "", "", "0,1", "ujemny", ""}),
            L({"8", "", "1", "2", "", "", "", "", "", "", "", "", "", "", "", ""})};
        QCOMPARE(Glowne::czytaj(cel), Bajty(linie));
        QCOMPARE(linie[1].count('|'), 20);
        QCOMPARE(linie[3].count('|'), 23);
        QCOMPARE(linie[5].count('|'), 16);
        QCOMPARE(m.fx.messages.texts().first(), QString("Czy wysłać dane (Aujeszky MARZEC 2024) do DAD?"));
        QCOMPARE(m.wyslane.size(), 1);
        QCOMPARE(m.wyslane[0].temat, QString("Aujeszky - Dane za okres 2024-03"));
        QCOMPARE(m.pliki.dialogs[0].dir, m.dzien() + "/PIW1401-Łódź_Aujeszky_Miesiac_03-2024");
    }

    void aujeszkyWithoutATownAndBatchesOnly() {
        Glowne m;
        // Without the district's row the town is empty, and its place stays visible: "1401||03" in
        // the heading and "PIW1401-_Aujeszky" in the file name.
        g().BazaStale.exec("DELETE FROM PIW");
        db::programy::ComTworzBazyAuj(OkresMarzec2024);
        wstaw("Partia", {{"Partia", 1}});
        m.tak = {"Czy wysłać dane"};
        const QString cel = m.dzien() + "/auj";
        m.pliki.choose(cel);
        Eksportuj(eksport::Aujeszky());
        QCOMPARE(m.pliki.dialogs[0].dir, m.dzien() + "/PIW1401-_Aujeszky_Miesiac_03-2024");
        // The month has no herd seats or samples, so neither heading appears. The batch has just
        // its number but keeps all 20 fields.
        QCOMPARE(Glowne::czytaj(cel), Bajty({"[Partia]|1401||03|AUJ|", L({"1", "", "", "", "", "", "", "", "", "", "",
                                                                             "", "", "", "", "", "", "", "", ""})}));
    }

    // Herd seats are written batch by batch and samples seat by seat, each group under its own
    // heading. A group without rows gets no heading: batch 2 has no herd seats and seat 12 no
    // samples. The sample of seat 99 drops out with its seat, and the sample of seat 77 has no
    // seat at all.
    void bluetongueGroupsAndLeavesOrphansOut() {
        Glowne m;
        db::programy::ComTworzBazyBTV(OkresMarzec2024);
        // The batches are inserted as 2, 1, 3 and expected in that same order, so the file does
        // not sort them by number.
        for (int p : {2, 1, 3}) wstaw("Partia", {{"Partia", p}, {"Powiat", 1401}, {"DataWyniki", QDate(2024, 3, p)}});
        auto siedziba = [](int id, int partia) {
            wstaw("PartiaG", {{"PartiaG", id}, {"Partia", partia}, {"NrGospod", "nr" + QString::number(id)},
                              {"Ogolem", 5}, {"Obserwowane", 1}});
        };
        siedziba(12, 1);
        siedziba(11, 1);
        siedziba(31, 3);
        siedziba(99, 50);  // its batch is gone
        auto probka = [](int seat, int nr) {
            wstaw("Badanie", {{"PartiaG", seat}, {"NrStado", nr}, {"NrProbki", nr}, {"Gatunek", "bydło"},
                              {"PozaPlanem", "N"}, {"Wynik", "ujemny"}});
        };
        // Samples 2 and 1 are inserted in reverse and expected as 1, 2: within a herd seat they
        // are sorted by number. Herd seats 12 and 11 of batch 1 keep the order of their insertion.
        probka(11, 2);
        probka(11, 1);
        probka(31, 1);
        probka(99, 1);
        probka(77, 1);
        const QString cel = m.dzien() + "/btv";
        m.pliki.choose(cel);
        m.fx.messages.clear();
        Eksportuj(eksport::Bluetongue());
        auto partia = [](int p) {
            return L({QString::number(p), "1401", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "",
                      QDate(2024, 3, p).toString("dd.MM.yyyy")});
        };
        auto siedz = [](int id, int p) {
            return L({QString::number(p), QString::number(id), "nr" + QString::number(id), "", "", "", "", "", "", "5",
                      "", "", "", "1", ""});
        };
        auto b = [](int seat, int nr) {
            return L({QString::number(seat), "", QString::number(nr), QString::number(nr), "", "bydło", "", "", "", "",
                      "", "", "", "N", "", "", "", "ujemny", ""});
        };
        const QStringList linie{"[Partia]|1401|Łódź|03|BTV|", partia(2), partia(1), partia(3), "[PartiaG]",
                                siedz(12, 1), siedz(11, 1), "[PartiaG]", siedz(31, 3), "[Badanie]", b(11, 1), b(11, 2),
                                "[Badanie]", b(31, 1)};
        QCOMPARE(Glowne::czytaj(cel), Bajty(linie));
        // The arguments do not matter here; the three calls check the number of fields in each
        // kind of line.
        QCOMPARE(partia(1).count('|'), 19);
        QCOMPARE(siedz(1, 1).count('|'), 15);
        QCOMPARE(b(1, 1).count('|'), 19);
        // No question first; the offer's own words; the last progress is one herd seat's samples.
        QCOMPARE(m.fx.messages.texts(), QStringList{"Plik przygotowano w katalogu: " + cel + "!\nCzy wysłać teraz?"});
        QCOMPARE(m.tab->text(), QString("Badanie (1)"));
        QCOMPARE(m.pliki.dialogs[0].dir, m.dzien() + "/PIW1401-Łódź_BTV_Miesiac_03-2024");
    }

    // This export asks nothing before it starts, so tak stays empty and the box about missing data
    // still appears.
    void bluetongueEmptyMonthBoxComesAtOnce() {
        Glowne m;
        Eksportuj(eksport::Bluetongue());
        QCOMPARE(m.fx.messages.texts().last(), QString("Brak danych do wysyłki z modułu BTV za m-c MARZEC!"));
        QVERIFY(m.pliki.dialogs.isEmpty());
    }

    void bluetonguePackedAndMailed() {
        if (!Glowne::jest7za()) QSKIP("7za is not installed");
        Glowne m;
        m.szyfrowanie();
        db::programy::ComTworzBazyBTV(OkresMarzec2024);
        wstaw("Partia", {{"Partia", 1}});
        // For bluetongue the offer keeps the word "przygotowano" even when the file is packed;
        // just the .7z at the end of the name tells the difference. The serology offer changes to
        // "spakowano".
        m.tak = {"Plik przygotowano"};
        const QString cel = m.dzien() + "/btv";
        m.pliki.choose(cel);
        m.fx.messages.clear();
        Eksportuj(eksport::Bluetongue());
        QCOMPARE(m.fx.messages.texts(), QStringList{"Plik przygotowano w katalogu: " + cel + ".7z!\nCzy wysłać teraz?"});
        QCOMPARE(m.wyslane.size(), 1);
        QCOMPARE(m.wyslane[0].temat, QString("BTV - Dane za okres 2024-03"));
        QCOMPARE(m.wyslane[0].zalacznik, cel + ".7z");
    }
};
TAVREL_TEST(EksportAujBtvTest)

// The month's lines as a caller without a window builds them: no window made and no box
// shown, the tables told with their row counts as the progress frames would show them, the
// file's name and mail subject from the district's town in the constants database.
class PlikMiesiecznyTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void theMonthIsBuiltWithoutAWindow_data() {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QStringList>("linie");
        QTest::addColumn<QStringList>("tabele");
        QTest::addColumn<int>("wierszy");
        QTest::addColumn<QString>("nazwa");
        QTest::addColumn<QString>("temat");
        QTest::newRow("serology month") << "Serologia" << linieSerologii()
                                        << QStringList{"Partia (1)", "PartiaG (2)", "Badanie (2)", "EBB (2)", "Br (1)",
                                                       "BrOK (1)"}
                                        << 9 << "PIW1401-Łódź_Serologia_Miesiac_03-2024"
                                        << "Serologia - Dane za okres 2024-03";
        // A month without rows gives no lines at all, not even the first heading, while the file
        // name and the subject are still built.
        QTest::newRow("empty Aujeszky month") << "Aujeszky" << QStringList{} << QStringList{} << 0
                                              << "PIW1401-Łódź_Aujeszky_Miesiac_03-2024"
                                              << "Aujeszky - Dane za okres 2024-03";
    }
    void theMonthIsBuiltWithoutAWindow() {
        QFETCH(QString, program);
        QFETCH(QStringList, linie);
        QFETCH(QStringList, tabele);
        QFETCH(int, wierszy);
        QFETCH(QString, nazwa);
        QFETCH(QString, temat);
        // Instalacja sets up the databases without the main window of Glowne, so any widget found
        // at the end would come from the code under test.
        Instalacja inst;
        const bool serologia = program == QLatin1String("Serologia");
        if (serologia)
            miesiacSerologii();
        else
            db::programy::ComTworzBazyAuj(OkresMarzec2024);
        inst.fx.messages.clear();
        const eksport::Deklaracja& d = serologia ? eksport::Serologia() : eksport::Aujeszky();
        QStringList powiedziane;
        int napisane = 0;
        // The first callback receives a table's name and its row count, and calls with a negative
        // count are left out of the record. The second is counted as one call for each row
        // written: 1 + 2 + 2 + 2 + 1 + 1 = 9 for the serology month.
        const eksport::Postep postep{[&](const QString& t, int n) {
                                         if (n >= 0) powiedziane << t + " (" + QString::number(n) + ")";
                                     },
                                     [&](int) { ++napisane; }};
        const QString miasto = eksport::Miasto(g().BazaStale, "1401");
        // The conversion gives both sides of the comparison the same type, which QCOMPARE needs.
        QCOMPARE(QStringList(eksport::Linie(g().BazaProgramu, d, "1401", miasto, Marzec2024, postep)), linie);
        QCOMPARE(powiedziane, tabele);
        QCOMPARE(napisane, wierszy);
        QCOMPARE(eksport::NazwaPliku(d, "1401", miasto, Marzec2024), nazwa);
        QCOMPARE(eksport::Temat(d, Marzec2024), temat);
        QVERIFY(QApplication::allWidgets().isEmpty());
        QVERIFY(inst.fx.messages.texts().isEmpty());
    }
};
TAVREL_TEST(PlikMiesiecznyTest)

#include "test_eksport_miesieczny.moc"
