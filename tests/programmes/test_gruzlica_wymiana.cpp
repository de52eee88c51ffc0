// The file side of the tuberculosis batch window: the batch file and the month file (their
// bytes, their refusals, their mail by the kind of installation, the month without tests),
// and both read back: the header into a new batch chained to its save, the batch file and
// the month file each whole or not at all, with the check of kind and duplicates first.
#include "core/exchange/linie.h"
#include "core/exchange/przebieg.h"
#include "core/slowniki.h"
#include "platform/codepage.h"
#include "platform/desktop/okna/desktop.h"
#include "platform/mail.h"
#include "programmes/tuberculosis/plik_gr.h"
#include "support/testmain.h"
#include "test_gruzlica_wspolne.h"
#include "test_wymiana_wspolne.h"

#include <QCheckBox>
#include <QDir>
#include <QLabel>

using namespace tavrel;
using namespace tavrel::test;
using namespace tavrel::gruzlica;

namespace {

const QString Tak = QStringLiteral("Tak");

// The month of the fixture: batch 1 (comparative, herd on recovery) with herd seat 1 (two
// animals, their comparative readings and one single reading, a remark that is a lone line
// break) and herd seat 2 (no animals, no ampoule counts); batch 2 (single test) with herd
// seat 3 of one animal.
struct WymianaGr {
    // Builds the month straight in the database, before a window exists; a test opens the window
    // later through otworz, so it can still change rows first. The checked-in files
    // gruzlica_partia.txt and gruzlica_miesiac.txt are compared byte for byte with exports of this
    // data, so a value changed here can call for new files there, and the numbers expected in the
    // round trip and duplicate tests follow from it too.
    WymianaGr() {
        QDir().mkpath(s.fx.local(R"(C:\Tavrel\Eksport)"));
        const sql::Database& b = s.gr;
        // The remark, the clinic and the owner set below bring Polish letters, a long dash and a
        // line break into the data behind the exports, not just plain ASCII.
        s.partiaGr(1, "2", {{"NaUzdrowieniu", "T"}, {"SeriaTestB", "B-12"}, {"DataWaznTB", QDate(2025, 1, 31)},
                            {"SeriaTestA", "A-7"}, {"DataWaznTA", QDate(2025, 2, 28)}, {"Uwagi", "pilne\r\nważne — zaraz"},
                            {"LECZNICA", "Vet-Med Łódź"}, {"LEKARZ", "Jan Kos"}});
        s.siedzibaGr(1, 1, "123456789-001");
        // Replaces the remark of herd seat 1 with nothing but a line break, which the batch export
        // is expected to empty in the table itself. The 1.5 ampoules are looked for again in the
        // imported copy, herd seat 4.
        b.exec("UPDATE PartiaG SET Uwagi = ?, IlAmpulekB = 0.1, IlAmpulekBU = 1.5 WHERE PartiaG = 1", {QString("\r\n")});
        s.siedzibaGr(2, 1, "123456789-002");
        b.exec("UPDATE PartiaG SET Wlasciciel = ?, IlAmpulekB = NULL, IlAmpulekA = NULL WHERE PartiaG = 2",
               {QString("Żółć Ęwa")});
        // Here the line break stands between two words, so unlike the herd seat's lone one it must
        // survive in the table after an export.
        s.zwierze(1, 1, "PL123456789012", {{"Wiek", 3.2}, {"Uwagi", "kulawa\r\nlewa"}});
        // The age is NULL while its unit is set; the round trip expects the copy to hold NULL
        // again and not 0.
        s.zwierze(1, 2, "PL000000000002", {{"Plec", "Jałówka"}, {"Wiek", QVariant()}, {"WiekTyp", "m-c"}});
        odczyt2(1, 1, "brak", 10, 12.5, 10, 11, "ujemny");
        odczyt2(1, 2, "ograniczony twardy", 8, 14, 9, 9.5, "dodatni");
        // In Klucz1, Klucz2 and Badanie the column Partia holds the number of the herd seat,
        // whereas in PartiaG it holds the number of the batch. Below, herd seat 3 belongs to batch
        // 2, and its animal and reading are stored under Partia = 3.
        b.insert("Klucz1", {{"Partia", 1}, {"NrProbki", 1}, {"Obrzek", "brak"}, {"PrzedIniekcjaB", 5.0}, {"PoIniekcjaB", 6.0},
                            {"RoznicaB", 1.0}, {"Wynik", "ujemny"}});
        s.partiaGr(2, "1", {{"DataBadania", QDate(2024, 3, 5)}});
        s.siedzibaGr(3, 2, "987654321-001");
        s.zwierze(3, 1, "PL111111111111");
        b.insert("Klucz1", {{"Partia", 3}, {"NrProbki", 1}, {"Obrzek", "brak"}, {"PrzedIniekcjaB", 5.0}, {"PoIniekcjaB", 5.5},
                            {"RoznicaB", 0.5}, {"Wynik", "ujemny"}});
        // Replaces the real sender for the whole test: a message is only recorded, and the default
        // result is handed back to the window. The lambda keeps a pointer to this fixture, so the
        // fixture must stay where it was built and must not be copied or moved.
        mail::setNadawca([this](const mail::Wiadomosc& w) {
            wyslane << w;
            return mail::Wynik{};
        });
    }
    // Runs before the members are destroyed, so the global sender lets go of this fixture while
    // wyslane still exists. Without it, a later send would write into a dead list.
    ~WymianaGr() { mail::setNadawca({}); }

    // Stores one comparative reading and derives its three differences from the four measurements.
    // The result given goes into both WynikB and Wynik, while WynikA is "ujemny" for every
    // reading.
    void odczyt2(int partiaG, int nr, const QString& obrzek, double bPrzed, double bPo, double aPrzed, double aPo,
                 const QString& wynik) const {
        // For animal 2 of the fixture: B goes from 8 to 14, so rb is 6; A goes from 9 to 9.5, so
        // ra is 0.5; RoznicaBA becomes 5.5, the value the round trip looks for in the copy.
        const double rb = bPo - bPrzed, ra = aPo - aPrzed;
        s.gr.insert("Klucz2", {{"Partia", partiaG}, {"NrProbki", nr}, {"Obrzek", obrzek}, {"PrzedIniekcjaB", bPrzed},
                               {"PoIniekcjaB", bPo}, {"RoznicaB", rb}, {"PrzedIniekcjaA", aPrzed}, {"PoIniekcjaA", aPo},
                               {"RoznicaA", ra}, {"RoznicaBA", rb - ra}, {"WynikB", wynik}, {"WynikA", "ujemny"}, {"Wynik", wynik}});
    }
    QString eksport(const QString& nazwa) const { return s.fx.local(R"(C:\Tavrel\Eksport\)" + nazwa); }
    // The window opened on batch `nr`.
    void otworz(int nr = 1) {
        // The window has to exist before its batch source can be asked for. Some tests call this
        // after wyczysc, when there is no batch `nr` to find, just to get a window on an empty
        // month.
        s.otworzGr();
        auto* p = s.oknoGr->zrodloPartii();
        p->ustawPozycje(p->znajdz("Partia", nr));
    }
    // Exports the whole month and returns the path of the file. The path and both answers are set
    // before the click, because the click runs the export through to its end; the answers must
    // stand in the order in which the boxes come up. The window must already be open, and two
    // messages are left in the recorder, which callers clear before they check an import.
    QString miesiac(const QString& nazwa) {
        const QString cel = eksport(nazwa);
        pliki.choose(cel);
        s.fx.messages.answer(msg::Answer::Yes);  // the month file, yes
        s.fx.messages.answer(msg::Answer::No);   // no mail
        s.klikGr("ComWyslijMc");
        return cel;
    }
    // Empties the month but keeps the files already exported, so an import can start from nothing.
    // The tests open the window after this call, so that it shows the emptied tables.
    void wyczysc() const {
        for (const char* t : {"Partia", "PartiaG", "Badanie", "Klucz1", "Klucz2", "Klucz3"}) s.gr.exec(QString("DELETE FROM ") + t);
    }
    int ile(const QString& tabela) const { return s.gr.scalar("SELECT count(*) FROM " + tabela).toInt(); }
    // The user kind in PODATNIK decides who gets the mail. The old rows go first, so exactly one
    // kind is in force.
    void instalacja(const QString& uzytkownik) const {
        g().BazaStale.exec("DELETE FROM PODATNIK");
        g().BazaStale.insert("PODATNIK", {{"Uzytkownik", uzytkownik}});
    }
    // Puts a named label on the main window, for tests where the exchange code needs a text from
    // there, such as the mail address or the month's name. The parent widget owns the label and
    // deletes it.
    void etykieta(const QString& nazwa, const QString& tekst) {
        auto* l = new QLabel(tekst, &s.glowne);
        l->setObjectName(nazwa);
    }

    SrodowiskoGr s;
    // Stands in for the file dialogs: choose sets the path the next dialog returns, and dialogs
    // keeps what each one was opened with, so an empty list shows that the user was not asked for
    // a file.
    desktop::Recorder pliki;
    QList<mail::Wiadomosc> wyslane;
};

void zapiszPlik(const QString& sciezka, const QStringList& linie) { wymiana::ZapiszLinie(sciezka, linie); }

}  // namespace

// Each slot builds its own WymianaGr, so no rows, messages or mails pass from one test to the
// next. A slot ending in _data fills the table for the slot of the same name, which then runs once
// per row with a new fixture.
class GruzlicaWymianaTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // ------------------------------------------------------------ writers

    // The batch, month and collector files are written without an extension: every Open
    // dialog of the window lists them.
    void everyOpenDialogListsAFileWithoutExtension() {
        WymianaGr w;
        w.wyczysc();
        // The one batch has no herd seats, because ComPlik refuses a batch that has some before it
        // shows a dialog.
        w.s.partiaGr(7, "1");
        w.otworz(7);
        KazdeOtwarciePokazuje(w.pliki, [&](const char* k) { w.s.klikGr(k); }, {"ComWczytPart", "ComPlik", "ComWczytajMc", "ComKolektor2011"}, QStringLiteral("G1401032024"));
    }

    void batchFileEqualsTheCheckedInFile() {
        WymianaGr w;
        w.otworz(1);
        const QString cel = w.eksport("partia");
        w.pliki.choose(cel);
        // Declines the mail, the one question of this export; the file is already written by then.
        w.s.fx.messages.answer(msg::Answer::No);
        w.s.klikGr("ComMail");
        QCOMPARE(czytaj(cel), czytaj(Dane("gruzlica_partia.txt")));
        QCOMPARE(w.pliki.dialogs.size(), 1);
        // The dialog gets a full suggested path and not just a folder: a subfolder named after the
        // test date 15.03.2024, then a file name made of the district, the date and the batch
        // number, with the version text at its end.
        QCOMPARE(w.pliki.dialogs[0].dir, w.s.fx.local(R"(C:\Tavrel\Eksport\20240315\1401-20240315-Gruzlica1)") + WersjaPliku());
        QCOMPARE(w.pliki.dialogs[0].filter, QString("All Files (*);;Plik tekstowy (*.txt)"));
        QVERIFY(desktop::filtrPokazuje(w.pliki.dialogs[0].filter, QStringLiteral("P1401032024")));
        // The lone line break of the herd seat's remarks is cleaned in the database too; the
        // animal's remark keeps its line break there.
        QCOMPARE(w.s.gr.scalar("SELECT Uwagi FROM PartiaG WHERE PartiaG = 1").toString(), QString());
        QCOMPARE(w.s.gr.scalar("SELECT Uwagi FROM Badanie WHERE NrProbki = 1 AND Partia = 1").toString(), QString("kulawa\r\nlewa"));
        // Comparing the whole list also proves that no other message came up.
        QCOMPARE(w.s.fx.messages.texts(), QStringList{"Plik został zapisany w katalogu: \r" + cel +
                                                      "\rCzy wysłać plik jako załącznik e-mail teraz?"});
        QVERIFY(w.wyslane.isEmpty());
    }

    void batchFileRefusals() {
        WymianaGr w;
        // A batch without herd seats: no dialog, no file.
        w.s.partiaGr(7, "1");
        w.otworz(7);
        w.s.klikGr("ComMail");
        QCOMPARE(w.s.fx.messages.texts(), QStringList{"Brak wyników badań!"});
        QCOMPARE(w.s.fx.messages.titles(), QStringList{"EKSPORT"});
        QVERIFY(w.pliki.dialogs.isEmpty());
        // A "|" in a value refuses the file, naming the value; nothing is written.
        w.s.fx.messages.clear();
        // "|" separates the fields of a line, so a value holding one would shift all the fields
        // after it when the file is read.
        w.s.gr.exec("UPDATE Badanie SET Rasa = 'H|O' WHERE Partia = 1 AND NrProbki = 2");
        // The window still stands on the empty batch 7 and has to move to the batch with the
        // changed animal.
        w.otworz(1);
        const QString cel = w.eksport("partia");
        w.pliki.choose(cel);
        w.s.klikGr("ComMail");
        // A path was on offer, so the missing file comes from the refusal and not from a cancelled
        // dialog.
        QVERIFY(!QFile::exists(cel));
        QCOMPARE(w.s.fx.messages.titles(), QStringList{"EKSPORT DO PLIKU"});
        QVERIFY(w.s.fx.messages.texts()[0].startsWith("Wartość: H|O\n"));
    }

    // A letter the code page lacks names the herd seat and animal holding it and the field's
    // name; declined, no file is written.
    void batchFileQuestionNamesTheAnimal() {
        WymianaGr w;
        w.s.gr.exec("UPDATE Badanie SET Rasa = 'HØ' WHERE Partia = 1 AND NrProbki = 2");
        // The herd number is read from the table, so the expected text follows whatever the
        // fixture stores.
        const QString stado = w.s.gr.scalar("SELECT NrGospod FROM PartiaG WHERE PartiaG = 1").toString();
        w.otworz(1);
        const QString cel = w.eksport("partia");
        w.pliki.choose(cel);
        w.s.fx.messages.answer(msg::Answer::No);
        w.s.klikGr("ComMail");
        QVERIFY(!QFile::exists(cel));
        QCOMPARE(w.s.fx.messages.titles(), QStringList{"EKSPORT DO PLIKU"});
        // value(0) gives an empty string when no message came up, so the check below fails with
        // its text printed instead of reading past the end of the list.
        const QString t = w.s.fx.messages.texts().value(0);
        QVERIFY2(t.contains("\nsiedziba stada " + stado + ", zwierzę nr 2 – Rasa: \"HØ\" (znak: Ø)\n"), qPrintable(t));
    }

    // Checks the writer against the checked-in file first, then uses that same output as input:
    // clear, import, export again.
    void monthFileEqualsTheCheckedInFile() {
        WymianaGr w;
        w.otworz();
        const QString cel = w.miesiac("miesiac");
        QCOMPARE(czytaj(cel), czytaj(Dane("gruzlica_miesiac.txt")));
        QCOMPARE(w.pliki.dialogs[0].dir,
                 w.s.fx.local(R"(C:\Tavrel\Eksport\20240315\GruzlicaMiesiac2024-03powiat1401)") + WersjaPliku());
        QVERIFY(w.s.w<QWidget>(w.s.oknoGr, "FrameDoDAD")->isHidden());
        // The month file reads back into an empty month and is written again byte for byte.
        w.wyczysc();
        w.otworz();
        w.pliki.choose(cel);
        w.s.fx.messages.clear();
        w.s.klikGr("ComWczytajMc");
        // With the month emptied first, no animal can be a duplicate, so the import must run
        // without a single question.
        QCOMPARE(w.s.fx.messages.texts(), QStringList{});
        QCOMPARE(w.ile("Partia"), 2);
        QCOMPARE(w.ile("Badanie"), 3);
        const QString drugi = w.miesiac("miesiac2");
        // Row counts would miss a lost or altered field; comparing the two exports shows one,
        // provided the writer puts that field into the file.
        QCOMPARE(czytaj(drugi), czytaj(cel));
    }

    // A month file that lost its CRs on the way reads whole: batches, herd seats, animals.
    void monthFileWithLfLineEndsReadsWhole() {
        WymianaGr w;
        w.otworz();
        const QString cel = w.miesiac("miesiac");
        // The totals are taken before the tables are emptied and are the measure for the import
        // below.
        const int partii = w.ile("Partia"), siedzib = w.ile("PartiaG"), zwierzat = w.ile("Badanie");
        QByteArray bajty = czytaj(cel);
        // Without a CR in the file the replacement would change nothing, and the test would pass
        // without having tried LF line ends.
        QVERIFY(bajty.contains("\r\n"));
        bajty.replace("\r\n", "\n");
        QFile f(cel);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bajty);
        // Closing writes out the buffered bytes before the window opens the same file.
        f.close();
        w.wyczysc();
        w.otworz();
        w.pliki.choose(cel);
        w.s.fx.messages.clear();
        w.s.klikGr("ComWczytajMc");
        QCOMPARE(w.s.fx.messages.texts(), QStringList{});
        QCOMPARE(w.ile("Partia"), partii);
        QCOMPARE(w.ile("PartiaG"), siedzib);
        QCOMPARE(w.ile("Badanie"), zwierzat);
    }

    // Exports batch 1 and imports it as a copy beside the original. The highest numbers in use are
    // batch 2 and herd seat 3, so the copy becomes batch 3, and herd seats 1 and 2 come back as 4
    // and 5.
    void batchFileRoundTripThroughHeaderAndSave() {
        WymianaGr w;
        w.otworz(1);
        const QString cel = w.eksport("partia");
        w.pliki.choose(cel);
        w.s.fx.messages.answer(msg::Answer::No);
        w.s.klikGr("ComMail");
        // The header opens batch 3 in the frame; with the box ticked its save reads the rest.
        w.s.w<QCheckBox>(w.s.oknoGr, "CheckWczyt")->setChecked(true);
        w.pliki.choose(cel);
        w.s.klikGr("ComWczytPart");
        QCOMPARE(w.s.p("TextNrPartii")->text(), QString("3"));
        QCOMPARE(w.s.p("TextSeriaTestB")->text(), QString("B-12"));
        // Batch 1 is of kind "2", comparative, so the header must have switched the frame to that
        // option.
        QVERIFY(w.s.w<QRadioButton>(w.s.oknoGr, "OptionBad2")->isChecked());
        QVERIFY(!w.s.w<QCheckBox>(w.s.oknoGr, "CheckNast")->isEnabled());
        w.s.fx.messages.clear();
        // Answers Yes to yes/no boxes only and leaves any other kind undecided, so the handler
        // does not settle a message of another sort.
        w.s.fx.messages.onBox = [](const msg::Box& b) -> std::optional<msg::Answer> {
            return b.buttons == msg::Buttons::YesNo ? std::optional(msg::Answer::Yes) : std::nullopt;
        };
        w.s.klikGr("ComZapiszFr");
        QCOMPARE(w.pliki.dialogs.size(), 2);  // no dialog for the second step
        // Every animal of the file is already in the month under the same herd number.
        QCOMPARE(w.s.fx.messages.titles(), (QStringList{"Kontrola poprawności!", "Kontrola poprawności!"}));
        QVERIFY(w.s.fx.messages.texts()[0].contains("z datą badania:  15.03.2024"));
        QCOMPARE(w.s.gr.scalar("SELECT count(*) FROM PartiaG WHERE Partia = 3").toInt(), 2);
        // Herd seat 2 has no animals, yet it must be copied as number 5; a reader that made herd
        // seats only from animal lines would stop at 4.
        QCOMPARE(w.s.gr.scalar("SELECT max(PartiaG) FROM PartiaG").toInt(), 5);
        QCOMPARE(w.s.gr.scalar("SELECT count(*) FROM Badanie WHERE Partia = 4").toInt(), 2);
        QCOMPARE(w.s.gr.scalar("SELECT count(*) FROM Klucz2 WHERE Partia = 4").toInt(), 2);
        QCOMPARE(w.s.gr.scalar("SELECT IlAmpulekBU FROM PartiaG WHERE PartiaG = 4").toDouble(), 1.5);
        QCOMPARE(w.s.gr.scalar("SELECT IlAmpulekA FROM PartiaG WHERE PartiaG = 5").toDouble(), 0.0);
        QCOMPARE(w.s.gr.scalar("SELECT Wiek FROM Badanie WHERE Partia = 4 AND NrProbki = 2").isNull(), true);
        QCOMPARE(w.s.gr.scalar("SELECT RoznicaBA FROM Klucz2 WHERE Partia = 4 AND NrProbki = 2").toDouble(), 5.5);
        // The batch file written from the copy is the original's, but for its name.
        const QString kopia = w.eksport("kopia");
        // The export takes the batch the window stands on, so the copy is selected explicitly.
        w.s.oknoGr->zrodloPartii()->ustawPozycje(w.s.oknoGr->zrodloPartii()->znajdz("Partia", 3));
        w.pliki.choose(kopia);
        // The handler answers yes/no boxes with Yes, which would send the mail; with it gone, the
        // No set below applies.
        w.s.fx.messages.onBox = {};
        w.s.fx.messages.answer(msg::Answer::No);
        w.s.klikGr("ComMail");
        QCOMPARE(czytaj(kopia), czytaj(cel));
    }

    // The header import's refusals: nothing changes but for the month test, which closes the
    // new batch again; a header without a test date leaves the frame open.
    void headerImportRefusals_data() {
        // linia is the only line of the file, poczatek the start of the expected message, and
        // ramka tells whether the batch frame is still open afterwards.
        QTest::addColumn<QString>("linia");
        QTest::addColumn<QString>("poczatek");
        QTest::addColumn<bool>("ramka");
        // The letter in the second bracket tells the kinds apart: M for a month file, P for a
        // single batch.
        QTest::newRow("month file") << "[PartiaGruzlica][M][202403]|1401|3|15.03.2024|" << "Próba wczytania pliku miesięcznego" << false;
        QTest::newRow("other kind") << "[Partia]|1401|" << "Niepoprawny format wczytywanego pliku!\nPrawdopodobnie" << false;
        // The bracket names the working month 202403, and only the test date lies in February, so
        // this row proves that the date itself is checked.
        QTest::newRow("other month") << "[PartiaGruzlica][P][202403]|1401|3|15.02.2024|"
                                     << "Wczytywany plik zawiera dane z miesiąca 02 (Luty)" << false;
        QTest::newRow("no test date") << "[PartiaGruzlica][P][202403]|1401|3||" << "Błąd wczytania! Poinformuj dostawcę programu! 13 "
                                      << true;
    }
    // Each row must give exactly one message. Only its beginning is compared, so the rest of the
    // text may change without breaking the test.
    void headerImportRefusals() {
        QFETCH(QString, linia);
        QFETCH(QString, poczatek);
        QFETCH(bool, ramka);
        WymianaGr w;
        w.otworz(1);
        const QString plik = w.eksport("naglowek.txt");
        zapiszPlik(plik, {linia});
        w.pliki.choose(plik);
        w.s.klikGr("ComWczytPart");
        QCOMPARE(w.s.fx.messages.entries.size(), 1);
        QVERIFY2(w.s.fx.messages.texts()[0].startsWith(poczatek), qPrintable(w.s.fx.messages.texts()[0]));
        QCOMPARE(w.s.w<QWidget>(w.s.oknoGr, "FramePartia")->isVisible(), ramka);
        // Still the two batches of the fixture: even where the frame stays open, no unsaved batch
        // has reached the table.
        QCOMPARE(w.ile("Partia"), 2);
    }

    // The check's refusals before anything is read, by the button and the file's first line.
    void importRefusals_data() {
        QTest::addColumn<QString>("przycisk");
        QTest::addColumn<QStringList>("linie");
        QTest::addColumn<QString>("poczatek");
        // These two header lines differ only in the letter for the kind and both carry the working
        // month, so a row built on them fails for the one fault it adds.
        const QString m = "[PartiaGruzlica][M][202403]|1401|3||||||||||||||||";
        const QString p = "[PartiaGruzlica][P][202403]|1401|3||||||||||||||||";
        QTest::newRow("month file as a batch") << "ComPlik" << QStringList{m} << "Próba wczytania pliku miesięcznego metodą wczytywania pojedynczej";
        QTest::newRow("batch file as a month") << "ComWczytajMc" << QStringList{p} << "Próba wczytania pliku zawierającego jedną partię";
        // No lines at all: the reader must refuse this as a wrong format, not fail on a missing
        // first line.
        QTest::newRow("empty file") << "ComWczytajMc" << QStringList{} << "Niepoprawny format wczytywanego pliku!\rByć może";
        QTest::newRow("other first line") << "ComPlik" << QStringList{"[Partia]|1401|"} << "Niepoprawny format wczytywanego pliku!\rByć może";
        // The date field is empty here, so the month can only come from the bracket: 202402 gives
        // "Luty 2024" in the message.
        QTest::newRow("other month")
            << "ComWczytajMc" << QStringList{"[PartiaGruzlica][M][202402]|1401|3||||||||||||||||"}
            << "Wczytywany plik nie zawiera danych z aktualnie ustawionego m-ca!\rW oknie głównym programu zmień datę na Luty 2024";
        // Every batch of the file in the working month: one of another refuses the file.
        QTest::newRow("second batch of another month")
            << "ComWczytajMc"
            << QStringList{m, "[PartiaG]|111111111-001|Zgierz||Nowak|Polna|1|0|0|0|", "P123|1|PL999999999999|Bydło|HO|Krowa||3|lat|0||",
                           "[PartiaGruzlica][M][202404]|1401|3||||||||||||||||", "[PartiaG]|111111111-002|Zgierz||Nowak|Polna|1|0|0|0|"}
            << "Wczytywany plik nie zawiera danych z aktualnie ustawionego m-ca!\rW oknie głównym programu zmień datę na Kwiecień 2024";
        QTest::newRow("month without tests")
            << "ComWczytajMc" << QStringList{LiniaNieBadano(Marzec, "1401")} << "Wczytywany plik zawiera jedynie informację o braku badań";
        // The first animal line is good and the second has "x" as its sample number. Since the
        // counts must not change, the batch, herd seat and animal read before the fault have to be
        // gone as well.
        QTest::newRow("bad animal number, all or nothing")
            << "ComWczytajMc"
            << QStringList{m, "[PartiaG]|111111111-001|Zgierz||Nowak|Polna|1|0|0|0|", "P123|1|PL999999999999|Bydło|HO|Krowa||3|lat|0||",
                           "P123|x|PL999999999998|Bydło|HO|Krowa||3|lat|0||"}
            << "Błąd wczytania! Poinformuj dostawcę programu! 13 ";
        // The header is right, but an animal line follows it with no [PartiaG] line between them,
        // so the animal has no herd seat to belong to.
        QTest::newRow("line before a herd seat") << "ComPlik" << QStringList{p, "P123|1|PL999999999999||||||||"}
                                                 << "Błąd wczytania! Poinformuj dostawcę programu! 5 ";
    }
    void importRefusals() {
        QFETCH(QString, przycisk);
        QFETCH(QStringList, linie);
        QFETCH(QString, poczatek);
        WymianaGr w;
        // An added batch without herd seats lets the ComPlik rows get as far as the file; on batch
        // 1 they would be refused earlier, with another message. The counts below are taken after
        // it is added.
        w.s.partiaGr(7, "1");
        w.otworz(7);
        const int partii = w.ile("Partia"), siedzib = w.ile("PartiaG"), zwierzat = w.ile("Badanie");
        const QString plik = w.eksport("wejscie.txt");
        zapiszPlik(plik, linie);
        w.pliki.choose(plik);
        w.s.klikGr(przycisk);
        QCOMPARE(w.s.fx.messages.entries.size(), 1);
        QVERIFY2(w.s.fx.messages.texts()[0].startsWith(poczatek), qPrintable(w.s.fx.messages.texts()[0]));
        QCOMPARE(w.ile("Partia"), partii);
        QCOMPARE(w.ile("PartiaG"), siedzib);
        QCOMPARE(w.ile("Badanie"), zwierzat);
        // The button must be usable again after a refusal, so an import that ends early may not
        // leave the window locked.
        QVERIFY(w.s.w<QPushButton>(w.s.oknoGr, "ComDodajPr")->isEnabled());
    }

    // A file that cannot be read is refused with the error, and the window goes on.
    void unreadableFileIsRefused() {
        WymianaGr w;
        w.otworz(1);
        // This file is never created, so opening it is what fails.
        w.pliki.choose(w.eksport("brak.txt"));
        w.s.klikGr("ComWczytajMc");
        QCOMPARE(w.s.fx.messages.entries.size(), 1);
        QVERIFY(w.s.fx.messages.texts()[0].startsWith("75-"));
        QVERIFY(w.s.fx.messages.texts()[0].endsWith("\r\rPopraw plik i wczytaj ponownie!"));
        QVERIFY(w.s.oknoGr->isVisible());
        QVERIFY(w.s.w<QPushButton>(w.s.oknoGr, "ComDodajPr")->isEnabled());
    }

    // Two refusals that come before any dialog: the current batch already has herd seats, and then
    // there is no batch at all to read into.
    void batchImportNeedsAnEmptyBatch() {
        WymianaGr w;
        w.otworz(1);
        w.s.klikGr("ComPlik");
        QVERIFY(w.s.fx.messages.texts()[0].startsWith("Nie można wczytywać danych z pliku do partii która posiada"));
        QVERIFY(w.pliki.dialogs.isEmpty());
        w.wyczysc();
        w.otworz();
        w.s.fx.messages.clear();
        w.s.klikGr("ComPlik");
        QVERIFY(w.s.fx.messages.texts()[0].startsWith("Przed wczytaniem pliku należy założyć partię ręcznie"));
    }

    // Reads the month's own export back over the same data, so each of its three animals is a
    // duplicate.
    void duplicateNoWritesNothing() {
        WymianaGr w;
        w.otworz();
        const QString cel = w.miesiac("miesiac");
        w.s.fx.messages.clear();
        w.pliki.choose(cel);
        w.s.fx.messages.answer(msg::Answer::No);
        w.s.klikGr("ComWczytajMc");
        // One title only: the first No ends the import, and the other two animals are not asked
        // about.
        QCOMPARE(w.s.fx.messages.titles(), QStringList{"Kontrola poprawności!"});
        QVERIFY(w.s.fx.messages.texts()[0].startsWith("Nr kolczyka: PL123456789012 należący do siedziby stada: 123456789-001"));
        QCOMPARE(w.ile("Partia"), 2);
        // Yes to every question reads the month a second time under new numbers.
        w.s.fx.messages.clear();
        w.pliki.choose(cel);
        w.s.fx.messages.onBox = [](const msg::Box&) { return std::optional(msg::Answer::Yes); };
        w.s.klikGr("ComWczytajMc");
        // One question for each animal: two in herd seat 1, none in herd seat 2 and one in herd
        // seat 3.
        QCOMPARE(w.s.fx.messages.entries.size(), 3);
        // Batches 1 and 2 come in again as 3 and 4, and herd seats 1 to 3 as 4 to 6, so nothing
        // already stored is overwritten.
        QCOMPARE(w.s.gr.scalar("SELECT max(Partia) FROM Partia").toInt(), 4);
        QCOMPARE(w.s.gr.scalar("SELECT max(PartiaG) FROM PartiaG").toInt(), 6);
        QCOMPARE(w.s.gr.scalar("SELECT NaUzdrowieniu FROM Partia WHERE Partia = 3").toString(), QString("T"));
        QCOMPARE(w.s.oknoGr->zrodloPartii()->tekst("Partia"), QString("4"));
    }

    // ------------------------------------------------------------ month refusals

    void monthStopsAtAMissingReadingDate() {
        WymianaGr w;
        w.s.gr.exec("UPDATE Partia SET DataOdczytu = NULL WHERE Partia = 2");
        // The window opens on batch 1, so finding it on batch 2 afterwards shows that the refusal
        // led the user to the batch to be completed.
        w.otworz(1);
        w.s.klikGr("ComWyslijMc");
        QCOMPARE(w.s.fx.messages.texts(), QStringList{"Przerywam wysyłanie z powodu braku daty odczytu w partii nr: 2\r"
                                                      "DataBadania: 05.03.2024\rUzupełnij datę odczytu i wyślij ponownie!"});
        QCOMPARE(w.s.oknoGr->zrodloPartii()->tekst("Partia"), QString("2"));
        QVERIFY(w.pliki.dialogs.isEmpty());
    }

    void monthStopsAtAnIncompleteReading() {
        WymianaGr w;
        // The first incomplete reading's herd seat is gone: the next one is named.
        w.s.gr.insert("Klucz1", {{"Partia", 99}, {"NrProbki", 1}, {"Wynik", ""}});
        // Only the A result is emptied while the final result stays, so a comparative reading
        // counts as incomplete if just one part is missing.
        w.s.gr.exec("UPDATE Klucz2 SET WynikA = '' WHERE Partia = 1 AND NrProbki = 2");
        // Starts away from the faulty batch: the refusal must move both sources, first to batch 1
        // and then to its herd seat 1.
        w.otworz(2);
        w.s.klikGr("ComWyslijMc");
        QCOMPARE(w.s.fx.messages.texts(), QStringList{"Przerywam wysyłanie z powodu braku wyników w partii nr: 1\r"
                                                      "Siedziba stada: 123456789-001\rWłaściciel: Kowalski Jan\r"
                                                      "Nr próbki: 2\rUzupełnij wyniki i wyślij ponownie!"});
        QCOMPARE(w.s.oknoGr->zrodloPartii()->tekst("Partia"), QString("1"));
        QCOMPARE(w.s.oknoGr->zrodloSiedzib()->tekst("PartiaG"), QString("1"));
        QVERIFY(w.pliki.dialogs.isEmpty());
    }

    // ------------------------------------------------------------ mail

    void mailByInstallation_data() {
        QTest::addColumn<QString>("uzytkownik");
        // The column covers three cases: a text is the office's address, a null value is an office
        // row without an address, and "-" means that there is no office row at all.
        QTest::addColumn<QVariant>("email");
        QTest::addColumn<bool>("wyslac");
        QTest::addColumn<QString>("adresat");
        QTest::newRow("district office") << "PIW" << QVariant("piw@x.pl") << true << "wiw@lodz.pl";
        QTest::newRow("vet") << "LEKARZ" << QVariant(" piw@zgierz.pl ") << true << "piw@zgierz.pl";
        // The office exists but its address is null: the mail goes out with an empty recipient and
        // without the extra question, which is kept for a missing office.
        QTest::newRow("vet, office without address") << "LEKARZ" << QVariant() << true << "";
        QTest::newRow("vet, no office, no") << "LEKARZ" << QVariant("-") << false << "";
        QTest::newRow("vet, no office, yes") << "LEKARZ" << QVariant("-") << true << "";
    }
    void mailByInstallation() {
        QFETCH(QString, uzytkownik);
        QFETCH(QVariant, email);
        QFETCH(bool, wyslac);
        QFETCH(QString, adresat);
        WymianaGr w;
        w.instalacja(uzytkownik);
        // The blanks around the address must be gone in the mail, as the expected recipient of the
        // district office row shows. For that kind of installation this label is used and not the
        // address in PIW.
        w.etykieta("LabelMailDAD", " wiw@lodz.pl ");
        g().BazaStale.exec("DELETE FROM PIW");
        if (email != QVariant("-")) g().BazaStale.insert("PIW", {{"IDPIW", "1401"}, {"Email", email}});
        w.otworz(1);
        w.pliki.choose(w.eksport("partia"));
        w.s.fx.messages.answer(msg::Answer::Yes);
        // The second box comes up only when the office row is missing, so an answer is set for it
        // only then.
        if (email == QVariant("-")) w.s.fx.messages.answer(wyslac ? msg::Answer::Yes : msg::Answer::No);
        w.s.klikGr("ComMail");
        if (email == QVariant("-"))
            QCOMPARE(w.s.fx.messages.texts().last(), QString("Brak adresata wiadomości w bazie PIW!\rCzy chcesz wysłać mimo to?"));
        QCOMPARE(w.wyslane.size(), wyslac ? 1 : 0);
        // Nothing was sent in this row, so there is no first mail to look at.
        if (!wyslac) return;
        QCOMPARE(w.wyslane[0].adresat, adresat);
        QCOMPARE(w.wyslane[0].temat, QString("Gruźlica - Powiat: 1401, data badania: 15.03.2024"));
        QCOMPARE(w.wyslane[0].tresc, QString(" "));
        // The attachment is kept as a program path, so it is mapped to a local one before it is
        // compared with the exported file.
        QCOMPARE(places::local(w.wyslane[0].zalacznik), w.eksport("partia"));
    }

    void monthFileMail() {
        WymianaGr w;
        w.instalacja("PIW");
        w.otworz();
        w.pliki.choose(w.eksport("miesiac"));
        // The first Yes is for making the month file, the second for mailing it.
        w.s.fx.messages.answer(msg::Answer::Yes);
        w.s.fx.messages.answer(msg::Answer::Yes);
        w.s.klikGr("ComWyslijMc");
        QCOMPARE(w.wyslane.size(), 1);
        // An empty voivodeship address gives the placeholder.
        QCOMPARE(w.wyslane[0].adresat, wymiana::AdresZastepczy);
        // A month covers several test dates, so the subject says the whole month where the batch
        // mail gives a date.
        QCOMPARE(w.wyslane[0].temat, QString("Gruźlica - Powiat: 1401, (cały m-c)"));
    }

    // An empty month still gives a file: one line saying that nothing was tested, which is saved
    // and mailed like a month file.
    void monthWithoutTests() {
        WymianaGr w;
        w.wyczysc();
        w.instalacja("PIW");
        // The month's name in the question and in the mail subject has to match this label's text,
        // capitals included.
        w.etykieta("LabMonth", "MARZEC");
        w.otworz();
        const QString cel = w.eksport("nie_badano");
        w.pliki.choose(cel);
        w.s.fx.messages.answer(msg::Answer::Yes);
        w.s.fx.messages.answer(msg::Answer::Yes);
        w.s.klikGr("ComWyslijMc");
        QCOMPARE(w.s.fx.messages.titles(), (QStringList{"USUWANIE!", "Wysyłanie!"}));
        QCOMPARE(w.s.fx.messages.texts()[0],
                 QString("Brak danych do eksportu!\rCzy wysłać informację do DAD o braku badań gruźlicy w m-cu: MARZEC 2024?"));
        QVERIFY(w.pliki.dialogs[0].dir.endsWith("GruzlicaMiesiac2024-03powiat1401" + WersjaPliku() + "__NIE_BADANO"));
        // The words "nie badano" stand in the third field, and the empty fields after them are
        // still written. The line ends with CR LF although it is the only one.
        QCOMPARE(czytaj(cel), QByteArray("[PartiaGruzlica][M][202403]|1401|nie badano|||||||||||||||\r\n"));
        QCOMPARE(w.wyslane.size(), 1);
        QCOMPARE(w.wyslane[0].temat, QString("Gruźlica - Powiat: 1401, m-c: MARZEC (nie badano)"));
        QCOMPARE(w.wyslane[0].tresc, QString("nie badano"));
    }
};

// The moc include after this line is needed because the class with Q_OBJECT is defined in this
// source file and not in a header; without it the test would not link.
TAVREL_TEST(GruzlicaWymianaTest)
#include "test_gruzlica_wymiana.moc"
