// The file side of the Aujeszky batch window: the order file (its bytes, its count check,
// its refusals and its mail), the batch header read into a new batch and the order file
// read into it (the round trip into an empty month), and the refusals of both imports.
#include "core/exchange/linie.h"
#include "core/exchange/przebieg.h"
#include "platform/codepage.h"
#include "platform/desktop/okna/desktop.h"
#include "platform/mail.h"
#include "platform/places.h"
#include "db/stado.h"
#include "programmes/aujeszky/kolektor_auj.h"
#include "programmes/aujeszky/plik_partii_auj.h"
#include "programmes/common/zrodlo_danych.h"
#include "support/testmain.h"
#include "test_partia_auj_wspolne.h"
#include "test_wymiana_wspolne.h"

#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTest>

using namespace tavrel;
using namespace tavrel::test;
using aujeszky::KomunikatStarejWersji;

namespace {

// Path of the checked-in order file; the export test compares bytes with it, so a changed
// separator, line end or encoding fails as surely as a changed value.
const QString OczekiwanyAuj = Dane("zamowienie_partii_auj.txt");

// A header line the import tests can feed as it stands. The field after the tag is the district,
// the next one the declared sample count, and 15.03.2024 is the sampling date. Several rows derive
// their faulty header with replace("15.03.2024", ...), so that text has to stay in the line
// exactly once.
const QString NaglowekAuj = QStringLiteral("[PartiaAuj]|1401|2|Vet-Med|Jan Kos|PL|krew|15.03.2024|uwagi|N|1|ChA||||||||");
// A complete herd seat line. Tests make further herds by replacing "-009" or the whole herd
// number, which silently does nothing if the number here is changed without changing those calls.
const QString SiedzibaAuj = QStringLiteral("[PartiaG]|123456789-009|Wola||Lis Jan|||||tuczne|10|1|1||10|||||||||Zgierz|");

}  // namespace

// The tests share one course: build WymianaAuj, prepare g().BazaProgramu with SQL, open the
// window, queue a message answer or a file choice, click a button, then compare message texts and
// row counts. Data is changed before otworz so that the window opens on it, and pliki.choose comes
// before the click because the dialog takes its answer during the click. Passing false as the
// second fixture argument leaves the month without a batch; otherwise batch 5 stands there with
// three herd seats and four samples.
class PartiaAujWymianaTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The order, result and collector files are written without an extension: every Open
    // dialog of the window lists them.
    void everyOpenDialogListsAFileWithoutExtension() {
        WymianaAuj w;
        // ComPlik refuses a batch that has herd seats before it opens a dialog, so the seats have
        // to go or that button would have no filter to check.
        g().BazaProgramu.exec("DELETE FROM PartiaG");
        w.otworz();
        // Four buttons are clicked in turn through the callback, and the sample name has no dot or
        // suffix, so a filter made only of patterns such as *.txt would fail here.
        KazdeOtwarciePokazuje(w.pliki, [&](const char* k) { w.s.klik(k); }, {"ComWczytPart", "ComPlik", "ComWczytWynik", "ComWczytKolektor"}, QStringLiteral("A1401032024"));
    }

    // Pins the export byte for byte. A deliberate change of the file layout needs the checked-in
    // file to change with it, and the round trip test below then has to hold for the new layout
    // too.
    void orderFileEqualsTheCheckedInFile() {
        WymianaAuj w;
        w.otworz();
        const QString cel = w.zapisz("zamowienie");
        QCOMPARE(czytaj(cel), czytaj(OczekiwanyAuj));
        // The expected name is put together from the district 1401, the sampling date written as
        // 20240315 and the batch number 5.
        SprawdzZapisPlikuPartii(w, "Aujeszky_1401_20240315-5");
        // dialogs[0] is the first dialog recorded, the one the export above opened; its filter
        // must also let a name without an extension through.
        QVERIFY(desktop::filtrPokazuje(w.pliki.dialogs[0].filter, QStringLiteral("P1401032024")));
    }

    void mailGoesToTheLaboratory_data() { WierszeMailaDoLaboratorium("lab@zhw.pl", "Aujeszky"); }
    void mailGoesToTheLaboratory() {
        // The subject carries values of the fixture batch: its district, its sampling date and the
        // number of its samples, 4. Changing the fixture data means changing this text.
        SprawdzMailDoLaboratorium<WymianaAuj>("Aujeszky-Powiat: 1401, data pobrania: 15.03.2024, ilość próbek: 4");
    }

    // The declared count (IlProbek) is compared with the 4 samples of the fixture before the file
    // is written. Each row gives the declared text, whether the samples are deleted, the queued
    // answer, the boxes expected in order, the text stored afterwards and whether a file appears.
    void declaredCountChecks_data() {
        QTest::addColumn<QVariant>("deklarowana");
        QTest::addColumn<bool>("bezProbek");
        QTest::addColumn<int>("odpowiedz");
        QTest::addColumn<QStringList>("teksty");
        QTest::addColumn<QString>("zapisana");
        QTest::addColumn<bool>("plik");
        // The answers travel through the int column of the table and are cast back to msg::Answer
        // in the test body.
        const int tak = int(msg::Answer::Yes), nie = int(msg::Answer::No);
        // The question about an empty count depends on the number of samples found, so it is
        // called with 4 or 0, while the text for a differing count is needed for 4 alone.
        const auto& puste = PytanieIlosciPustej;
        const QString inna = PytanieIlosciInnej(4);
        const QString brak = BrakIlosci;
        // Yes stores the counted 4 in place of the empty text, and the export then goes on to the
        // mail question.
        QTest::newRow("empty, yes") << QVariant("") << false << tak << QStringList{puste(4), PytanieOWysylke} << "4" << true;
        // No leaves the count empty, and an empty count ends the export with its own message and
        // without a file.
        QTest::newRow("empty, no") << QVariant("") << false << nie << QStringList{puste(4), brak} << "" << false;
        // 10 is declared and 4 are found: yes overwrites 10 with 4 and writes the file, while in
        // the next row no keeps the 10 and breaks off.
        QTest::newRow("other, yes") << QVariant("10") << false << tak << QStringList{inna, PytanieOWysylke} << "4" << true;
        QTest::newRow("other, no")
            << QVariant("10") << false << nie
            << QStringList{inna, PrzerwanieIlosci}
            << "10" << false;
        // The comparison is by number and not by text: 004 equals 4, so no count question appears
        // and the stored text keeps its zeros. The queued no therefore meets the mail question,
        // which comes once the file is written.
        QTest::newRow("leading zero asks nothing") << QVariant("004") << false << nie << QStringList{PytanieOWysylke} << "004" << true;
        // Text that is no number is refused outright; the queued yes has no question to answer and
        // the stored text stays as it was.
        QTest::newRow("not a number") << QVariant("dwa") << false << tak
                                      << QStringList{"Nieprawidłowa ilość próbek. Popraw!"} << "dwa" << false;
        // Accepting the counted 0 does store it, yet a batch of 0 samples still ends with the
        // refusal for a missing count, so no file is written.
        QTest::newRow("no samples, yes stores 0") << QVariant("") << true << tak << QStringList{puste(0), brak} << "0" << false;
    }
    void declaredCountChecks() {
        QFETCH(QVariant, deklarowana);
        QFETCH(bool, bezProbek);
        QFETCH(int, odpowiedz);
        QFETCH(QStringList, teksty);
        QFETCH(QString, zapisana);
        QFETCH(bool, plik);
        WymianaAuj w;
        g().BazaProgramu.exec("UPDATE Partia SET IlProbek = ?", {deklarowana});
        // Deleting the samples before the window opens makes the counted number 0 while the herd
        // seats stay, so the count check is reached and not the refusal for a batch without seats.
        if (bezProbek) g().BazaProgramu.exec("DELETE FROM Badanie");
        w.otworz();
        w.s.fx.messages.answer(msg::Answer(odpowiedz));
        const QString cel = w.zapisz("zamowienie");
        QCOMPARE(w.s.fx.messages.texts(), teksty);
        QCOMPARE(g().BazaProgramu.scalar("SELECT IlProbek FROM Partia").toString(), zapisana);
        // The path is known even when the export was refused, so the same check covers both the
        // written file and its absence.
        QCOMPARE(QFile::exists(cel), plik);
        // The count goes into the file as the declared text, 004, and is not rewritten from the
        // number 4.
        if (plik && zapisana == "004") QVERIFY(czytaj(cel).startsWith("[PartiaAuj]|1401|004|"));
    }

    // Each row names an SQL change to the fixture batch, then the title and the text of the box
    // that must appear in place of a file.
    void refusalsWriteNoFile_data() {
        QTest::addColumn<QString>("zmiana");
        QTest::addColumn<QString>("tytul");
        QTest::addColumn<QString>("tekst");
        // The bar separates the fields, so a value holding one would shift the fields behind it
        // when the file is read back. The message gives the value, the herd number of seat 13 and
        // the field, which is enough for the operator to find the entry.
        QTest::newRow("separator names its row and field")
            << "UPDATE PartiaG SET Gmina = 'Zgierz|Ozorków' WHERE PartiaG = 13" << "EKSPORT DO PLIKU"
            << "Wartość: Zgierz|Ozorków (siedziba stada 123456789-003, pole Gmina)\nzawiera znak \"|\", niedozwolony w pliku "
               "wymiany!\nPopraw dane i wykonaj eksport ponownie!";
        // A fault in a sample is also located by its sample number, because a herd seat can hold
        // several samples and the field name alone would not tell them apart.
        QTest::newRow("separator in a sample")
            << "UPDATE Badanie SET Uwagi = 'a|b' WHERE NrProbki = 2" << "EKSPORT DO PLIKU"
            << "Wartość: a|b (siedziba stada 123456789-001, próbka nr 2, pole Uwagi)\nzawiera znak \"|\", niedozwolony w "
               "pliku wymiany!\nPopraw dane i wykonaj eksport ponownie!";
        // Without herd seats the refusal has the title EKSPORT, not EKSPORT DO PLIKU as in the
        // rows above, so the title column is needed to tell the two paths apart.
        QTest::newRow("batch without herd seats") << "DELETE FROM PartiaG" << "EKSPORT" << "Brak wyników badań!";
    }
    void refusalsWriteNoFile() { SprawdzOdmoweBezPliku<WymianaAuj>(); }

    // Header import with the automatic read into an empty month, then a new export: the
    // same bytes.
    void roundTripThroughAnEmptyMonth() {
        // Declared outside the block because the bytes have to outlive the first fixture. That
        // fixture is destroyed at the end of the block, before the second one is built, since both
        // work through the shared g() databases.
        QByteArray zapisany;
        {
            WymianaAuj w;
            w.otworz();
            zapisany = czytaj(w.zapisz("zamowienie"));
        }
        // The second fixture has no batch, so whatever is found later can only have come from the
        // file.
        WymianaAuj w(QStringLiteral("1401"), false);
        // The bytes are written raw, without a text layer, so the import meets exactly the
        // encoding and line ends the export produced.
        QFile f(w.eksport("przyslany.txt"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(zapisany);
        f.close();
        w.otworz();
        // With this box ticked, saving the frame goes straight on to read the herd seats and
        // samples from the file chosen for the header. That is why one choice is queued and
        // ComPlik is never clicked.
        w.s.c<QCheckBox>("CheckWczyt")->setChecked(true);
        w.pliki.choose(w.eksport("przyslany.txt"));
        w.s.klik("ComWczytPart");
        QVERIFY(w.s.widoczny("FramePartia"));
        // The new batch is number 1 because the month is empty, while the exported one was number
        // 5. The two exports are still equal, so the batch number is not part of the bytes.
        QCOMPARE(w.s.e("TextNrPartii")->text(), QString("1"));
        // The notes hold a line break and a space before it; both must survive a format in which
        // one record is one line.
        QCOMPARE(w.s.c<QPlainTextEdit>("TextUwagi")->toPlainText(), QString("pilne \nważne"));
        QVERIFY(w.s.c<QRadioButton>("OptionBadM")->isChecked());
        QVERIFY(w.s.c<QCheckBox>("CheckPlatne")->isChecked());
        // Until this click the header is only shown in the frame; saving it creates the batch and,
        // with the box ticked, fills it.
        w.s.klik("ComZapiszFr");
        // The second herd seat has no head count in all, as an older version wrote it.
        QCOMPARE(w.s.fx.messages.texts(), QStringList{KomunikatStarejWersji});
        QCOMPARE(w.ile("PartiaG"), 3);
        QCOMPARE(w.ile("Badanie"), 4);
        // The rows in the database are not enough: the list bound to the window has to be read
        // again as well, or it would stay empty after the import.
        QCOMPARE(w.zrodlo("DataPartiaG")->ile(), 3);
        const QString cel = w.zapisz("ponownie");
        QCOMPARE(czytaj(cel), zapisany);
    }

    // Rows for the import that reads the header alone. The first column is the district the window
    // works with, the last one whether the frame with the header's values opens.
    void headerImportChecks_data() {
        QTest::addColumn<QString>("kod");
        QTest::addColumn<QStringList>("linie");
        QTest::addColumn<QStringList>("teksty");
        QTest::addColumn<bool>("ramka");
        const QString format = "Niepoprawny format wczytywanego pliku!\nSprawdź plik i wczytaj ponownie!";
        // The header is searched for: an empty line and a foreign line before it are passed over,
        // blanks around it are trimmed, and a further header line behind it raises no message.
        QTest::newRow("lines before the header") << "1401" << QStringList{"", "cokolwiek", "  " + NaglowekAuj + "  ", NaglowekAuj}
                                                 << QStringList{} << true;
        // The tag is compared with its case here. The collector's tag has the same letters in
        // capitals and counts as no header at all.
        QTest::newRow("collector header is no header") << "1401" << QStringList{"[PARTIAAUJ]|1401|"} << QStringList{format}
                                                       << false;
        // A differing district is a warning and not a refusal: the frame opens and shows 1401 from
        // the file although the window works with 1402.
        QTest::newRow("other district warns and goes on")
            << "1402" << QStringList{NaglowekAuj}
            << QStringList{"Wczytywany plik zawiera dane z kodem powiatu 1401.\nZmień kod powiatu z którym aktualnie chcesz "
                           "pracować!"}
            << true;
        // A differing month does stop the import, since the batches are kept in a database for
        // each month; April data has no place in the one for March.
        QTest::newRow("other month stops")
            << "1401" << QStringList{QString(NaglowekAuj).replace("15.03.2024", "15.04.2024")}
            << QStringList{"Wczytywany plik zawiera dane z miesiąca 04 (Kwiecień)\nW oknie głównym programu zmień datę na "
                           "miesiąc Kwiecień i wczytaj ponownie!"}
            << false;
        // This header ends after the notes. The fields behind them are reported as missing, but
        // the values that are there still fill the frame.
        QTest::newRow("older layout keeps the frame")
            << "1401" << QStringList{"[PartiaAuj]|1401|2|Vet-Med|Jan Kos|PL|krew|15.03.2024|uwagi|"}
            << QStringList{"Przysłany plik został stworzony w starszej, nieaktualnej wersji programu!\nNie została wczytana "
                           "informacja o badaniu na uzdrowienie!\nPoinformuj PIW oraz informatyka DAD aby zaktualizowano "
                           "wersję do najnowszej!"}
            << true;
        // A text that is no date ends in the general error box with number 13, and the frame is
        // open all the same.
        QTest::newRow("sampling date not a date") << "1401" << QStringList{QString(NaglowekAuj).replace("15.03.2024", "jutro")}
                                                  << QStringList{"Błąd wczytania! Poinformuj dostawcę programu! 13 Niezgodność typów"}
                                                  << true;
    }
    void headerImportChecks() {
        QFETCH(QString, kod);
        QFETCH(QStringList, linie);
        QFETCH(QStringList, teksty);
        QFETCH(bool, ramka);
        WymianaAuj w(kod, false);
        w.otworz();
        w.pliki.choose(plik(w.s, "naglowek.txt", linie));
        w.s.klik("ComWczytPart");
        // The whole list is compared, so an additional or missing box fails the row as well.
        QCOMPARE(w.s.fx.messages.texts(), teksty);
        QCOMPARE(w.s.widoczny("FramePartia"), ramka);
        // The district shown comes from the file and not from the window, which the row with 1402
        // proves.
        if (ramka) QCOMPARE(w.s.e("TextPowiat")->text(), QString("1401"));
        // Reading the header must not create a batch by itself; that is left to the save button of
        // the frame.
        QCOMPARE(w.ile("Partia"), 0);
    }

    // Rows for reading the order file into an existing empty batch. The two numbers are the herd
    // seats and samples found afterwards; a refusal has to leave both at 0.
    void batchFileRefusals_data() {
        QTest::addColumn<QStringList>("linie");
        QTest::addColumn<QStringList>("teksty");
        QTest::addColumn<int>("siedzib");
        QTest::addColumn<int>("probek");
        const QString poprzednia = "Niepoprawny format wczytywanego pliku!\nByć może plik został stworzony w starszej "
                                   "nieaktualnej już wersji programu! \nSprawdź plik i wczytaj ponownie!";
        // Stricter than the header import: here the header has to be the very first line, and one
        // empty line before it is enough for a refusal.
        QTest::newRow("first line not the header") << QStringList{"", NaglowekAuj} << QStringList{poprzednia} << 0 << 0;
        QTest::newRow("empty file") << QStringList{} << QStringList{poprzednia} << 0 << 0;
        // A sample line belongs to the herd seat line read last. With none read yet there is
        // nothing to attach it to, and the seat that follows is not stored either.
        QTest::newRow("sample before the first herd seat")
            << QStringList{NaglowekAuj, "1|1|PL1|świnia||||||||", SiedzibaAuj}
            << QStringList{"Błąd wczytania! Poinformuj dostawcę programu! 5 Wiersz próbki przed pierwszą siedzibą stada: "
                           "1|1|PL1|świnia||||||||\nŻadne dane z wczytywanego pliku nie zostały zapisane!"}
            << 0 << 0;
        // The third data line fails because its first field, x, is no number. The seat and the
        // sample read before it were fine, and both still have to disappear.
        QTest::newRow("a faulty line rolls the whole file back")
            << QStringList{NaglowekAuj, SiedzibaAuj, "1|1|PL1|świnia||||||||", "x|2|PL2|świnia||||||||"}
            << QStringList{"Błąd wczytania! Poinformuj dostawcę programu! 13 Niezgodność typów\nŻadne dane z wczytywanego "
                           "pliku nie zostały zapisane!"}
            << 0 << 0;
        // Reading stops at the empty line without a message, so the second herd seat behind it is
        // not stored: one seat and one sample remain.
        QTest::newRow("empty line ends the file")
            << QStringList{NaglowekAuj, SiedzibaAuj, "1|1|PL1|świnia||||||||", "", SiedzibaAuj} << QStringList{} << 1 << 1;
        // The seat line ends before the head count, which gives a warning but keeps the data. The
        // row shows two more things: an age of x is accepted, unlike an x in the first field, and
        // two sample lines with the same pair 1|1 end as one sample.
        QTest::newRow("head count missing: old version")
            << QStringList{NaglowekAuj, "[PartiaG]|123456789-009|Wola||Lis Jan|", "1|1|PL1|świnia|locha|x||||||",
                           "1|1|PL1|świnia|||||K1||"}
            << QStringList{"Wczytywany plik został utworzony w starej, nieaktualnej już wersji programu!\nBrak aktualnie "
                           "wymaganych informacji np.: Stan pogłowia świń w stadzie ogółem!\nUżytkownik powinien jak "
                           "najszybciej wgrać najnowszą aktualizację programu!"}
            << 1 << 1;
    }
    void batchFileRefusals() {
        QFETCH(QStringList, linie);
        QFETCH(QStringList, teksty);
        QFETCH(int, siedzib);
        QFETCH(int, probek);
        WymianaAuj w(QStringLiteral("1401"), false);
        // The batch is added without herd seats, the one state in which ComPlik agrees to read a
        // file.
        Auj::partia(g().BazaProgramu, 1);
        w.otworz(1);
        w.pliki.choose(plik(w.s, "partia.txt", linie));
        w.s.klik("ComPlik");
        QCOMPARE(w.s.fx.messages.texts(), teksty);
        QCOMPARE(w.ile("PartiaG"), siedzib);
        QCOMPARE(w.ile("Badanie"), probek);
        // The button must be usable again and the waiting frame gone after a refusal too, not just
        // after a successful read; otherwise the window would stay blocked.
        QVERIFY(w.s.c<QPushButton>("ComPlik")->isEnabled());
        QVERIFY(w.s.c<QWidget>("FrameCzekaj")->isHidden());
    }

    // Two sample lines carry the same seat and sample number, 1|1. The later one replaces the ear
    // number PL1 with PL9, but its empty fields do not erase what the earlier one brought, so the
    // age and the signs stay.
    void batchFileKeepsTheLaterSampleAndItsNumbers() {
        WymianaAuj w(QStringLiteral("1401"), false);
        Auj::partia(g().BazaProgramu, 1);
        w.otworz(1);
        w.pliki.choose(plik(w.s, "partia.txt",
                            {NaglowekAuj, SiedzibaAuj, "1|1|PL1|świnia|locha|2,5|lat||K1||kaszel|", "1|1|PL9|świnia||||||||",
                             SiedzibaAuj, QString(SiedzibaAuj).replace("-009", "-010")}));
        w.s.klik("ComPlik");
        QCOMPARE(w.s.fx.messages.texts(), QStringList{});
        const auto r = g().BazaProgramu.select("SELECT NrKolczyka, Wiek, ObjawyChorobowe, PartiaG FROM Badanie");
        QCOMPARE(r.size(), 1);
        QCOMPARE(r[0].text("NrKolczyka"), QString("PL9"));
        // The file writes the age with a decimal comma, 2,5, and it has to arrive as the number
        // 2.5.
        QCOMPARE(r[0].value("Wiek").toDouble(), 2.5);
        QCOMPARE(r[0].text("ObjawyChorobowe"), QString("kaszel"));
        // Herd seats are not merged the way samples are: the line repeated with the same herd
        // number makes a second row. Three lines give three rows, and with a highest PartiaG of 3
        // they are numbered from 1 without a gap.
        QCOMPARE(g().BazaProgramu.select("SELECT PartiaG FROM PartiaG ORDER BY PartiaG").size(), 3);
        QCOMPARE(g().BazaProgramu.scalar("SELECT MAX(PartiaG) FROM PartiaG").toInt(), 3);
        QCOMPARE(w.zrodlo("DataPartiaG")->ile(), 3);
    }

    // Both refusals have to come before a file is asked for: one because there is no batch to read
    // into, the other because the batch already has herd seats.
    void batchFileNeedsAnEmptyBatch_data() {
        QTest::addColumn<bool>("partia");
        QTest::addColumn<QString>("tekst");
        QTest::newRow("no batch") << false
                                  << "Przed wczytaniem pliku należy założyć partię ręcznie lub kliknąć przycisk: 'Wczytaj "
                                     "nagłówek partii z pliku'\na następnie po zaznaczeniu partii kliknąć 'Wczytaj plik'!\n"
                                     "Pozostałe metody wczytywania danych - patrz instrukcja!";
        QTest::newRow("batch with herd seats") << true
                                               << "Nie można wczytywać danych do partii która posiada przypisane siedziby "
                                                  "stad!\nAby wczytać nowy plik kliknij przycisk 'Wczytaj nagłówek partii z "
                                                  "pliku'";
    }
    void batchFileNeedsAnEmptyBatch() {
        QFETCH(bool, partia);
        QFETCH(QString, tekst);
        // The flag decides whether the fixture has its batch 5, which comes with herd seats;
        // without it the window has no batch at all.
        WymianaAuj w(QStringLiteral("1401"), partia);
        w.otworz();
        w.s.klik("ComPlik");
        QCOMPARE(w.s.fx.messages.texts(), QStringList{tekst});
        // No dialog may have been opened, so the operator does not pick a file in vain.
        QVERIFY(w.pliki.dialogs.isEmpty());
    }

    // The fixture batch 5 already holds the bar code K1 in herd 123456789-001, and the file brings
    // K1 again for batch 6 of the same month. No stops the read and leaves 4 samples, yes stores a
    // fifth. Under another herd number the same code asks nothing, so the check looks at herd and
    // code together.
    void barCodeOfTheMonthAsks_data() {
        QTest::addColumn<QString>("nrGospod");
        QTest::addColumn<int>("odpowiedz");
        QTest::addColumn<int>("pytan");
        QTest::addColumn<int>("probek");
        QTest::newRow("same herd, no") << "123456789-001" << int(msg::Answer::No) << 1 << 4;
        QTest::newRow("same herd, yes") << "123456789-001" << int(msg::Answer::Yes) << 1 << 5;
        QTest::newRow("other herd asks nothing") << "123456789-777" << int(msg::Answer::No) << 0 << 5;
    }
    void barCodeOfTheMonthAsks() {
        QFETCH(QString, nrGospod);
        QFETCH(int, odpowiedz);
        QFETCH(int, pytan);
        QFETCH(int, probek);
        WymianaAuj w;
        // Batch 6 is a second batch beside number 5, empty, so that the file can be read into it.
        Auj::partia(g().BazaProgramu, 6);
        w.otworz(6);
        w.s.fx.messages.answer(msg::Answer(odpowiedz));
        w.pliki.choose(plik(w.s, "partia.txt",
                            {NaglowekAuj, QString(SiedzibaAuj).replace("123456789-009", nrGospod), "1|1|PL1|świnia|||||K1||"}));
        w.s.klik("ComPlik");
        QCOMPARE(w.s.fx.messages.entries.size(), pytan);
        // The text is looked at only when a question is expected, because texts()[0] does not
        // exist in the row without one.
        if (pytan)
            QCOMPARE(w.s.fx.messages.texts()[0],
                     QString("Kod kreskowy: K1 przypisany do próbki pochodzącej z siedziby stada: 123456789-001 (Kowalski\rJan, "
                             "Nowa Wieś Polna 5)\njuż istnieje w partii nr:  5, z datą pobrania:  15.03.2024\nCzy szukać "
                             "dalej istniejących pozycji?\nWciśnięcie TAK pozwoli na zapisanie danych pomimo wcześniejszego "
                             "ich wystąpienia oraz rozpocznie szukanie następnej istniejącej pozycji! \nWciśnięcie NIE "
                             "spowoduje przerwanie procesu wczytywania pliku!"));
        QCOMPARE(w.ile("Badanie"), probek);
    }

    // ------------------------------------------------------------ collector files

    void collectorFileBecomesBatches() {
        WymianaAuj w(QStringLiteral("1401"), false);
        // The yearly herd database for 1401 has to exist before a herd can be put in; the import
        // takes the owner and the commune of the first herd from it.
        QVERIFY(db::ComTworzBazeStado({QDate(2024, 3, 15), QStringLiteral("1401"), QStringLiteral("MARZEC")}));
        db::OtworzBaze(db::SciezkaRoku("Stado", "1401", 2024))
            .insert("SWINIE", {{"NR_STADA", "123456789-001"}, {"NAZWISKOLUBNAZWA", "Kowalski"}, {"IMIELUBNAZWASKROCONA", "Jan"},
                               {"MIEJSCOWOSC", "Wola"}, {"ULICA", "Polna"}, {"POSESJA", "5"}, {"LOKAL", ""}, {"GMINA", "Zgierz"}});
        KolumnyZAktualizacji();
        g().BazaStale.createTable({"Gospodarstwo", db::KolumnyGospodarstwo()});
        // The header of the first batch carries 77, the number of this vet, from which the names
        // of clinic and vet are filled in.
        g().BazaStale.insert("Lekarz", {{"Imie", "Jan"}, {"Nazwisko", "Kos"}, {"LekarzNr", "77"}, {"Nazwa", "Vet"},
                                        {"Miasto", "Łódź"}, {"Ulica", "Polna 1"}});
        w.otworz();
        // The lines mix what the reader must accept: tags in small letters and capitals, both
        // forms of the herd seat tag, and an empty line in the middle. Unlike in the order file
        // that line does not end the reading: K2 behind it is stored.
        w.pliki.choose(plik(w.s, "dane.AUJ",
                            {"[partiaauj]|1401|77|14.03.2024|P2|", "[PARTIAG]|123456789-001|07|tuczarnia|120|2|1|60|5|50|",
                             "K1|locha||1.5|m-c|IND1|", "", "K2|knur|01.01.2024|||", "[PARTIAAUJ]|1402|99|15.03.2024|M7|",
                             "[PARTIAGAUJ]|23456789-002|11|Tuczarnia||||||", "K3|locha||2|lat||"}));
        w.s.klik("ComWczytKolektor");
        // The order is fixed: the differing district of the second batch, its herd missing from
        // the plan, and then the old version notice, since its seat line has no head count.
        QCOMPARE(w.s.fx.messages.texts(),
                 QStringList({"Wczytywany plik zawiera dane z kodem powiatu 1402.\nZmień kod powiatu z którym aktualnie chcesz "
                              "pracować!",
                              "Brak siedziby stada: 023456789-002, w planie badań!\nUzupełnij dane samodzielnie!",
                              KomunikatStarejWersji}));
        const sql::Database& b = g().BazaProgramu;
        const auto p = b.select("SELECT Partia, Powiat, Lecznica, Lekarz, BadanieNr, BadanieNrX FROM Partia ORDER BY Partia");
        QCOMPARE(p.size(), 2);
        // The clinic is one text made of name, town and street, joined by the long dash U+2014
        // without blanks.
        QCOMPARE(p[0].text("Lecznica"), QString("Vet") + QChar(0x2014) + "Łódź" + QChar(0x2014) + "Polna 1");
        QCOMPARE(p[0].text("Lekarz"), QString("Jan Kos"));
        // The code P2 becomes stage 2 with nothing behind it, while M7 in the second header is
        // split into M and 7.
        QCOMPARE(p[0].text("BadanieNr") + "/" + p[0].text("BadanieNrX"), QString("2/"));
        // The second batch keeps the district 1402 from its own header although the window works
        // with 1401.
        QCOMPARE(p[1].text("Powiat") + "/" + p[1].text("BadanieNr") + "/" + p[1].text("BadanieNrX"), QString("1402/M/7"));
        const auto g1 = *b.first("SELECT * FROM PartiaG WHERE Partia = 1");
        QCOMPARE(g1.text("Wlasciciel"), QString("Kowalski Jan"));
        QCOMPARE(g1.text("Gmina"), QString("Zgierz"));
        // The status is sent as a number and stored as a text: 07 gives this one, 11 gives the
        // unknown status checked below.
        QCOMPARE(g1.text("Status"), QString("stado potencjalnie wolne od wirusa choroby Aujeszkyego"));
        QCOMPARE(g1.text("Rodzaj"), QString("tuczarnia"));
        QCOMPARE(g1.value("LochKnur").toInt(), 5);
        const auto g2 = *b.first("SELECT * FROM PartiaG WHERE Partia = 2");
        // The file has 23456789-002, eight digits before the dash; a zero in front fills them up
        // to nine.
        QCOMPARE(g2.text("NrGospod"), QString("023456789-002"));
        QCOMPARE(g2.text("Status"), QString("status nieznany"));
        // The line says Tuczarnia with a capital letter and does not give the same kind as
        // tuczarnia in the first batch, so the case of the word matters here.
        QCOMPARE(g2.text("Rodzaj"), QString("o pełnym cyklu produkcji"));
        // An empty head count is stored as null and not as 0, so a missing number stays
        // distinguishable from an empty herd.
        QVERIFY(g2.value("Ogolem").isNull());
        // The bar code is the first field of a sample line, so sorting by it returns the samples
        // in the order K1, K2, K3 that the indexes below rely on.
        const auto pr = b.select("SELECT NrStado, NrProbki, NrKolczyka, Gatunek, Wiek, WiekTyp, KodKreskowy FROM Badanie ORDER BY "
                                 "KodKreskowy");
        QCOMPARE(pr.size(), 3);
        // The ear number is PL followed by the digits of the herd number 123456789-001, not the
        // IND1 that ends the line.
        QCOMPARE(pr[0].text("NrKolczyka"), QString("PL123456789001"));
        QCOMPARE(pr[0].value("Wiek").toDouble(), 1.5);
        // K2 is the second sample of its herd and of its batch. K3 opens a new batch, so both of
        // its counters start at 1 again.
        QCOMPARE(pr[1].text("NrStado") + "/" + pr[1].text("NrProbki"), QString("2/2"));
        QCOMPARE(pr[1].text("WiekTyp"), QString("m-c"));  // from the birth date
        QCOMPARE(pr[2].text("NrStado") + "/" + pr[2].text("NrProbki") + "/" + pr[2].text("Gatunek"), QString("1/1/Świnie"));
        // After the import the list stands on the batch created last, number 2.
        QCOMPARE(w.zrodlo("DataPartia")->tekst("Partia"), QString("2"));
    }

    // The last column is the number of batches left. Errors in a line undo the whole file and
    // leave 0, while the last two rows stop or complain after a batch is stored and leave 1.
    void collectorRefusals_data() {
        QTest::addColumn<QStringList>("linie");
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<int>("partii");
        QTest::newRow("blank lines only") << QStringList{"", "  "}
                                          << "Niepoprawny format wczytywanego pliku!\nSprawdź plik i wczytaj ponownie!" << 0;
        QTest::newRow("a sample before any herd seat")
            << QStringList{"[PARTIAAUJ]|1401|77|14.03.2024|1|", "K1|locha||1|lat||"}
            << "Błąd wczytania! Poinformuj dostawcę programu! 5 wiersz 2: Wiersz próbki przed pierwszą siedzibą stada: K1|locha||1|lat||"
               "\nŻadne dane z wczytywanego pliku nie zostały zapisane!"
            << 0;
        // Two boxes, joined with the separator used in the test body. The tag counts as field 1
        // and the herd number as field 2, so the faulty status x is field 3.
        QTest::newRow("a status that is no number rolls everything back")
            << QStringList{"[PARTIAAUJ]|1401|77|14.03.2024|1|", "[PARTIAG]|123456789-001|x|||"}
            << "Brak siedziby stada: 123456789-001, w planie badań!\nUzupełnij dane samodzielnie!\n--\n"
               "Błąd wczytania! Poinformuj dostawcę programu! 13 wiersz 2, pole 3: Niezgodność typów\nŻadne dane z wczytywanego "
               "pliku nie zostały zapisane!"
            << 0;
        // The first header belongs to March and is stored; the second one, for April, stops the
        // reading without undoing it.
        QTest::newRow("another month keeps the batches before it")
            << QStringList{"[PARTIAAUJ]|1401|77|14.03.2024|1|", "[PARTIAAUJ]|1401|77|14.04.2024|1|"}
            << "Wczytywany plik zawiera dane z miesiąca 04 (Kwiecień)\nW oknie głównym programu zmień datę na miesiąc Kwiecień "
               "i wczytaj ponownie!"
            << 1;
        // M11 is outside the known stage codes. The operator is asked to mark the stage, and the
        // batch exists without it.
        QTest::newRow("an unknown stage") << QStringList{"[PARTIAAUJ]|1401|77|14.03.2024|M11|"} << "Zaznacz nr badania!" << 1;
    }
    void collectorRefusals() {
        QFETCH(QStringList, linie);
        QFETCH(QString, tekst);
        QFETCH(int, partii);
        WymianaAuj w(QStringLiteral("1401"), false);
        KolumnyZAktualizacji();
        g().BazaStale.createTable({"Gospodarstwo", db::KolumnyGospodarstwo()});
        // The yearly herd database is created but gets no herds, so a herd seat line in these rows
        // leads to the missing herd warning.
        QVERIFY(db::ComTworzBazeStado({QDate(2024, 3, 15), QStringLiteral("1401"), QStringLiteral("MARZEC")}));
        w.otworz();
        w.pliki.choose(plik(w.s, "dane.AUJ", linie));
        w.s.klik("ComWczytKolektor");
        // The warnings gathered before a refusal come first, each box apart.
        QCOMPARE(w.s.fx.messages.texts().join("\n--\n"), tekst);
        QCOMPARE(w.ile("Partia"), partii);
        QCOMPARE(w.ile("PartiaG"), 0);
    }

    // The warnings gathered before a refusal still reach the operator, then the refusal
    // naming the line and field; nothing of the file is stored.
    void collectorRefusalShowsTheWarningsBeforeIt() {
        WymianaAuj w(QStringLiteral("1401"), false);
        KolumnyZAktualizacji();
        g().BazaStale.createTable({"Gospodarstwo", db::KolumnyGospodarstwo()});
        QVERIFY(db::ComTworzBazeStado({QDate(2024, 3, 15), QStringLiteral("1401"), QStringLiteral("MARZEC")}));
        w.otworz();
        w.pliki.choose(plik(w.s, "dane.AUJ",
                            {"[PARTIAAUJ]|1401|77|14.03.2024|1|", "[PARTIAG]|123456789-001|1|tuczarnia|20|1|1|20|0|20|",
                             "K1|locha|14.03.2024|||", "[PARTIAG]|123456789-002|x|||"}));
        w.s.klik("ComWczytKolektor");
        const QStringList teksty = w.s.fx.messages.texts();
        // Guards the last() below and prints the boxes that did come when there are too few.
        QVERIFY2(teksty.size() >= 2, qPrintable(teksty.join(" / ")));
        // Searched for and not compared by position, as the herd missing from the plan may add
        // warnings of its own.
        QVERIFY(teksty.contains("Data urodzenia musi być mniejsza od aktualnie ustawionej daty badania/pobrania!\nPopraw!"));
        QCOMPARE(teksty.last(), QString("Błąd wczytania! Poinformuj dostawcę programu! 13 wiersz 4, pole 3: Niezgodność typów\n"
                                        "Żadne dane z wczytywanego pliku nie zostały zapisane!"));
        QCOMPARE(w.ile("Partia"), 0);
        QCOMPARE(w.ile("PartiaG"), 0);
        // The sample with the birth date warning had been read before the refusal and must be gone
        // like the batch and its seat.
        QCOMPARE(w.ile("Badanie"), 0);
    }

    // The digit alone and the digit with P mean the same stage, and M takes a number from 1 to 10.
    // Near misses give no stage: M11, a small letter, a blank in front and a zero in front, so the
    // code is neither trimmed nor normalised.
    void collectorStageCodes_data() {
        QTest::addColumn<QString>("kod");
        QTest::addColumn<QString>("etap");
        // The keys stay const char* because QTest::newRow takes one; each code thus also serves as
        // the name of its row.
        for (const auto& [k, e] : QList<std::pair<const char*, const char*>>{
                 {"1", "1/"}, {"P1", "1/"}, {"P2", "2/"}, {"3", "3/"}, {"M", "M/"}, {"M1", "M/1"}, {"M10", "M/10"},
                 {"U1", "U1/"}, {"U2", "U2/"}, {"M11", "-"}, {"p1", "-"}, {" P1", "-"}, {"M01", "-"}})
            QTest::newRow(k) << QString(k) << QString(e);
    }
    void collectorStageCodes() {
        QFETCH(QString, kod);
        QFETCH(QString, etap);
        const auto e = aujeszky::EtapZKodu(kod);
        // EtapZKodu returns an empty result for an unknown code, shown here as a dash. A stage
        // without a second part ends with the slash, as in 1/.
        QCOMPARE(e ? e->badanieNr + "/" + e->badanieNrX.toString() : QString("-"), etap);
    }
};

// The moc file is included after the class because Q_OBJECT stands in a source file and not in a
// header; without it the meta-object code would not be linked.
TAVREL_TEST(PartiaAujWymianaTest)
#include "test_partia_auj_wymiana.moc"
