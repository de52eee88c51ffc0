// The file side of the serology batch window: the order file written for the laboratory
// (its checks, its bytes, its mail, packed or not), the batch header and order file read
// back into a new batch, and the laboratory's result file with the batch's completeness.
#include "core/exchange/linie.h"
#include "platform/codepage.h"
#include "platform/desktop/okna/desktop.h"
#include "core/slowniki.h"
#include "platform/mail.h"
#include "support/testmain.h"
#include "test_partia_wspolne.h"
#include "test_wymiana_wspolne.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

using namespace tavrel;
using namespace tavrel::test;
using namespace tavrel::serologia;

namespace {

// The month of the fixture: batch 5 with two herd seats, the first with two samples and
// remarks that are a lone line break, the second without samples.
struct Wymiana {
    // `kod` goes both to the environment and to the batch's POWIAT, so the program's district and
    // the batch's district agree in a test that passes another code.
    explicit Wymiana(const QString& kod = QStringLiteral("1401")) : s(kod) {
        // The tests write their input files straight into this folder and the export saves into
        // it, so it has to exist before either happens.
        QDir().mkpath(s.fx.local(R"(C:\Tavrel\Eksport)"));
        const sql::Database& b = g().BazaProgramu;
        // IlProbek "2" matches the two samples stored below, so an export from the unchanged
        // fixture asks nothing about the count. The line break inside Uwagi, unlike the lone one
        // of the herd seat, has text on both sides.
        Srodowisko::partia(b, 5, {{"IlProbek", "2"}, {"LECZNICA", "Vet-Med"}, {"LEKARZ", "Jan Kos"}, {"Uwagi", "pilne\r\nważne"},
                                  {"Oznaczenie", "A1"}, {"POWIAT", kod.toInt()}});
        Srodowisko::siedziba(b, 11, 5, "123456789-001");
        b.exec("UPDATE PartiaG SET Uwagi = ? WHERE PartiaG = 11", {QString("\r\n")});
        Srodowisko::siedziba(b, 12, 5, "123456789-002", "Nowak Ewa");
        b.exec("UPDATE PartiaG SET NrPosesja = ? WHERE PartiaG = 12", {QString("Leśna 3")});
        Srodowisko::probka(b, 11, 1, "PL123456789012",
                           {{"Wiek", 3.2}, {"WiekTyp", "lat"}, {"BadajEBB", "T"}, {"BadajBr", "T"}, {"BadajNZK", "N"},
                            {"BadajZSt", "N"}, {"BadajNos", "N"}, {"BadajQ", "N"}, {"BadajIBRIPV", "N"}, {"BadajPar", "N"},
                            {"BadajBrOK", "N"}, {"KodKreskowy", "K1"}});
        // The second sample differs from the first on purpose: it fills species, sex, coat,
        // pregnancy and remarks, and asks for EBB alone. Between them the two samples exercise
        // filled and empty fields of the order line.
        Srodowisko::probka(b, 11, 2, "PL000000000002",
                           {{"Gatunek", "owca"}, {"Plec", "samica"}, {"Masc", "czarna"}, {"Ciaza", "2"}, {"Uwagi", "uwagi\r\npróbki"},
                            {"BadajEBB", "T"}, {"BadajBr", "N"}, {"BadajNZK", "N"}, {"BadajZSt", "N"}, {"BadajNos", "N"},
                            {"BadajQ", "N"}, {"BadajIBRIPV", "N"}, {"BadajPar", "N"}, {"BadajBrOK", "N"}});
        // One result row for each test marked "T" above: EBB for both samples, Br for sample 1.
        // The read-back test expects the same numbers, two EBB and one Br, for the new batch.
        for (auto [t, n] : {std::pair{"EBB", 1}, {"Br", 1}, {"EBB", 2}}) Srodowisko::wynik(b, t, 11, n);
        // Messages are caught in `wyslane` instead of being sent. The sender keeps a pointer to
        // this object, so a Wymiana must stay where it was built for as long as the sender is set.
        mail::setNadawca([this](const mail::Wiadomosc& w) {
            wyslane << w;
            return mail::Wynik{};
        });
    }
    // The sender is global and would outlive the object it points to; clearing it keeps a later
    // test from writing into a destroyed list.
    ~Wymiana() { mail::setNadawca({}); }
    // Takes a name relative to the export folder, subfolders included, and gives the path on this
    // machine.
    QString eksport(const QString& nazwa) const { return s.fx.local(R"(C:\Tavrel\Eksport\)" + nazwa); }
    // The fixture's batch current in the opened window.
    void partiaPiec() { s.zrodlo("DataPartia")->ustawPozycje(s.zrodlo("DataPartia")->znajdz("Partia", 5)); }
    // Batch 6, without herd seats, current in the opened window.
    void nowaPustaPartia() {
        // The batch is stored before the window opens, so the window already finds it when it
        // loads its list.
        Srodowisko::partia(g().BazaProgramu, 6);
        s.otworz();
        s.zrodlo("DataPartia")->ustawPozycje(0);
        // Row 0 is expected to be batch 6 although batch 5 was stored first. The tests that use
        // this helper count rows under Partia = 6, so a changed order of the list has to show
        // here.
        QCOMPARE(s.zrodlo("DataPartia")->tekst("Partia"), QString("6"));
    }
    // Switches on packing of the mailed file. Call it before the export is started; without it the
    // fixture has no such parameter row.
    void szyfrowanie() const {
        g().BazaStale.insert("PARAMETRY", {{"KLUCZ", "Szyfr7z"}, {"PARAM3", true}});
    }

    // Declared first, therefore destroyed last: the dialog recorder and the caught mails go while
    // the environment still stands.
    Srodowisko s;
    desktop::Recorder pliki;
    QList<mail::Wiadomosc> wyslane;
};

// A sample line of an order file: numbers, ear tag, age and pregnancy, EBB asked.
QString probkaSer(const QString& nr, const QString& kolczyk, const QString& wiek = {}, const QString& ciaza = {}) {
    // `nr` fills the first two fields. The list starts with 13 fields (0 to 12), the last being
    // the "T" that asks for EBB; the loop adds "N" up to 22 fields, and field 21 is then emptied,
    // which leaves "N" in fields 13 to 20.
    QStringList p{nr, nr, "", kolczyk, "bydło", "", "", "", wiek, "lat", ciaza, "", "T"};
    while (p.size() < 22) p << "N";
    p[21] = "";
    return wymiana::ZlozLinie(p);
}

// Serves in both directions: the bytes an export of batch 5 must produce, and the input for the
// reading tests. A change to the fixture's data therefore needs the same change in this file.
const QString OczekiwanySer = Dane("zamowienie_partii.txt");

}  // namespace

// Every test builds its own Wymiana, so none depends on rows, files or answers left by another.
// The usual order is: change the database, open the window, queue the file choice and the answers,
// then click, because dialogs and questions come up during the click itself.
class PartiaWymianaTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // An order, result or collector file is written without an extension: every Open
    // dialog of the window lists it.
    void everyOpenDialogListsAFileWithoutExtension() {
        Wymiana w;
        // An empty batch is needed because ComPlik refuses a missing batch, or one with herd
        // seats, before it opens a dialog.
        w.nowaPustaPartia();
        KazdeOtwarciePokazuje(w.pliki, [&](const char* k) { w.s.klik(k); }, {"ComWczytPart", "ComPlik", "ComWczytWynik", "ComKolektor2011"}, QStringLiteral("S1401032024"));
    }

    // Exports the unchanged batch 5 and compares bytes, so code page, field order and line ends
    // are all held fixed, not just the text.
    void orderFileEqualsTheCheckedInFile() {
        Wymiana w;
        w.s.otworz();
        const QString cel = w.eksport("zamowienie");
        w.pliki.choose(cel);
        w.s.klik("ComMail");
        QCOMPARE(czytaj(cel), czytaj(OczekiwanySer));
        // The proposed place and name, the filter of the dialog.
        QCOMPARE(w.pliki.dialogs.size(), 1);
        // The proposal is built from the batch: a folder named by the sampling date, then district
        // 1401, date 20240315 and batch number 5, followed by the file version. The test saves
        // elsewhere, which shows that the chosen path wins over the proposed one.
        QCOMPARE(w.pliki.dialogs[0].dir, w.s.fx.local(R"(C:\Tavrel\Eksport\20240315\1401-20240315-5)") + WersjaPliku());
        QCOMPARE(w.pliki.dialogs[0].filter, QString("All Files (*);;Plik tekstowy (*.txt)"));
        QVERIFY(desktop::filtrPokazuje(w.pliki.dialogs[0].filter, QStringLiteral("P1401032024")));
        // The lone line break of the herd seat's remarks is cleaned in the database too.
        QCOMPARE(g().BazaProgramu.scalar("SELECT Uwagi FROM PartiaG WHERE PartiaG = 11").toString(), QString());
        // With no faulty sample in the database, the list of faulty samples has no content.
        QCOMPARE(czytaj(w.eksport("BlednaProbka.txt")), QByteArray());
        // The mail was offered and refused (No is the default).
        QCOMPARE(w.s.fx.messages.texts(), QStringList{"Plik przygotowany do wysłania!\nCzy wysłać jako załącznik e-mail teraz?"});
        QVERIFY(w.wyslane.isEmpty());
    }

    // A herd seat's remark an older version stored with Enter typed as tabs goes into the
    // order file with blanks in their place: its line keeps its fields, the file its lines.
    void aTabbedHerdSeatRemarkGoesOutWithBlanks() {
        Wymiana w;
        g().BazaProgramu.exec("UPDATE PartiaG SET Uwagi = ? WHERE PartiaG = 11", {QString("h5\th6\th7")});
        w.s.otworz();
        const QString cel = w.eksport("zamowienie");
        w.pliki.choose(cel);
        w.s.klik("ComMail");
        const QByteArray bajty = czytaj(cel);
        QVERIFY(!bajty.contains('\t'));
        // The expected bytes come from the checked-in file with one field changed, so a difference
        // anywhere else also fails. Each tab becomes one blank: "h5\th6\th7" gives "h5 h6 h7" in
        // the formerly empty fourth field.
        QByteArray oczekiwane = czytaj(OczekiwanySer);
        oczekiwane.replace("[PartiaG]|123456789-001|Zgierz||", "[PartiaG]|123456789-001|Zgierz|h5 h6 h7|");
        QCOMPARE(bajty, oczekiwane);
    }

    // Follows the answer Yes from the saved file through packing to the caught message, then
    // unpacks the attachment to prove that its content is the plain order file.
    void mailCarriesThePackedFile() {
        if (QStandardPaths::findExecutable("7za").isEmpty()) QSKIP("7za is not installed");
        Wymiana w;
        w.szyfrowanie();
        // The address is taken from this label, found by its object name. Its trailing blank is
        // deliberate: the recipient compared below has none. The main window, as parent, owns the
        // label.
        auto* lab = new QLabel("lab@zhw.pl ", &w.s.glowne);
        lab->setObjectName("LabelMailLab");
        w.s.otworz();
        const QString cel = w.eksport("20240315/zamowienie");
        // The fixture creates only the export folder itself, so the dated subfolder of the chosen
        // path is made here.
        QDir().mkpath(w.eksport("20240315"));
        w.pliki.choose(cel);
        w.s.fx.messages.answer(msg::Answer::Yes);
        w.s.klik("ComMail");
        QCOMPARE(w.wyslane.size(), 1);
        const mail::Wiadomosc& m = w.wyslane[0];
        QCOMPARE(m.adresat, QString("lab@zhw.pl"));
        QCOMPARE(m.temat, QString("Powiat: 1401, data pobrania: 15.03.2024, ilość próbek: 2"));
        QCOMPARE(m.tresc, QString(" "));
        QVERIFY(m.zalacznik.endsWith("zamowienie.7z"));
        // The archive opens with the voivodeship's password and holds the file.
        QTemporaryDir rozpakowane;
        QProcess p;
        // "-y" answers prompts, so the process cannot wait for input nobody gives, and "-o" takes
        // its folder without a blank between. The attachment's path is first turned into one valid
        // on this machine.
        p.start("7za", {"x", "-y", "-p14", "-o" + rozpakowane.path(), places::local(m.zalacznik)});
        QVERIFY(p.waitForFinished(30000));
        QCOMPARE(p.exitCode(), 0);
        // Inside the archive the file keeps its name without extension.
        QCOMPARE(czytaj(rozpakowane.path() + "/zamowienie"), czytaj(OczekiwanySer));
    }

    // Each row gives the declared count, the answer, the full list of questions, the count left in
    // the database and whether a file appears. The samples really stored number two throughout.
    void declaredCountChecks_data() {
        QTest::addColumn<QVariant>("deklarowana");
        QTest::addColumn<int>("odpowiedz");
        QTest::addColumn<QStringList>("teksty");
        QTest::addColumn<QString>("zapisana");
        QTest::addColumn<bool>("plik");
        const int tak = int(msg::Answer::Yes), nie = int(msg::Answer::No);
        const QString pytaniePuste = PytanieIlosciPustej(2);
        const QString pytanieInna = PytanieIlosciInnej(2);
        const QString brak = "Brak ilości próbek!\nPozwól zliczyć automatycznie lub uzupełnij przed wysłaniem pliku!";
        const QString mailPytanie = "Plik przygotowany do wysłania!\nCzy wysłać jako załącznik e-mail teraz?";
        // Yes lets the program store the counted 2 and go on to the mail question; No leaves the
        // declared value as it was and ends without a file.
        QTest::newRow("empty, yes") << QVariant("") << tak << QStringList{pytaniePuste, mailPytanie} << "2" << true;
        QTest::newRow("empty, no") << QVariant("") << nie << QStringList{pytaniePuste, brak} << "" << false;
        QTest::newRow("other, yes") << QVariant("7") << tak << QStringList{pytanieInna, mailPytanie} << "2" << true;
        QTest::newRow("other, no") << QVariant("7") << nie
                                   << QStringList{pytanieInna, PrzerwanieIlosci}
                                   << "7" << false;
        // "2,4" with a decimal comma rounds to 2, equal to the stored samples, so no count
        // question comes up and the value is not rewritten. The queued Yes then meets the mail
        // question.
        QTest::newRow("fraction rounding to the count") << QVariant("2,4") << tak << QStringList{mailPytanie} << "2,4" << true;
    }
    void declaredCountChecks() {
        QFETCH(QVariant, deklarowana);
        QFETCH(int, odpowiedz);
        QFETCH(QStringList, teksty);
        QFETCH(QString, zapisana);
        QFETCH(bool, plik);
        Wymiana w;
        // No WHERE is needed while batch 5 is the only batch.
        g().BazaProgramu.exec("UPDATE Partia SET IlProbek = ?", {deklarowana});
        w.s.otworz();
        w.pliki.choose(w.eksport("zamowienie"));
        w.s.fx.messages.answer(msg::Answer(odpowiedz));
        w.s.klik("ComMail");
        // The whole list is compared, so a missing, additional or reordered question fails too.
        QCOMPARE(w.s.fx.messages.texts(), teksty);
        QCOMPARE(g().BazaProgramu.scalar("SELECT IlProbek FROM Partia").toString(), zapisana);
        QCOMPARE(QFile::exists(w.eksport("zamowienie")), plik);
    }

    // A count that is no number cannot be settled by a question. The export stops, shows the
    // batch's frame with the focus in the count field, and never gets as far as the file dialog.
    void declaredCountNotANumberOpensTheBatch() {
        Wymiana w;
        g().BazaProgramu.exec("UPDATE Partia SET IlProbek = 'dwa'");
        w.s.otworz();
        w.s.klik("ComMail");
        QCOMPARE(w.s.fx.messages.titles(), QStringList{"OSTRZEŻENIE"});
        QVERIFY(w.s.fx.messages.texts()[0].startsWith("Przerywam wysyłanie z powodu nieprawidłowego wpisu ilości próbek"));
        QVERIFY(w.s.w("FramePartia")->isVisible());
        QVERIFY(w.s.maFokus("TextIloscProbek"));
        QVERIFY(w.pliki.dialogs.isEmpty());
    }

    void refusalsWriteNoFile_data() {
        QTest::addColumn<QString>("zmiana");
        QTest::addColumn<QString>("tytul");
        QTest::addColumn<QString>("tekst");
        // The separator has no escape in the exchange format, so a value containing it would split
        // into two fields; the export names the value and stops.
        QTest::newRow("separator in a value")
            << "UPDATE PartiaG SET Wlasciciel = 'Kowal|ski' WHERE PartiaG = 12" << "EKSPORT DO PLIKU"
            << "Wartość: Kowal|ski\nzawiera znak \"|\", niedozwolony w pliku wymiany!\nPopraw dane i wykonaj eksport ponownie!";
        // The faulty sample belongs to herd seat 21 of batch 6, yet it stops the export of batch
        // 5: the check covers all batches. "<lista>" stands for a path known only once the fixture
        // exists.
        QTest::newRow("faulty sample of another batch")
            << "INSERT INTO Badanie (PartiaG, NrStado, NrProbki, BadajEBB) VALUES (21, 1, 7, '')" << "UWAGA!"
            << "Przerywam eksport danych z powodu błędnych próbek!\nPrawdopodobnie próbki takie należy usunąć i wykonać eksport "
               "ponownie!\nBłędne próbki w ilości: 1\nSzczegóły zostały zapisane do pliku <lista>";
    }
    void refusalsWriteNoFile() {
        QFETCH(QString, zmiana);
        QFETCH(QString, tytul);
        QFETCH(QString, tekst);
        Wymiana w;
        // Both rows get batch 6 and herd seat 21. The faulty sample needs that herd seat, since a
        // sample without one is not counted.
        Srodowisko::partia(g().BazaProgramu, 6);
        Srodowisko::siedziba(g().BazaProgramu, 21, 6, "999999999-001", "Sowa Jan");
        g().BazaProgramu.exec(zmiana);
        w.s.otworz();
        // With two batches in the window, batch 5 has to be made current explicitly.
        w.partiaPiec();
        w.pliki.choose(w.eksport("zamowienie"));
        w.s.klik("ComMail");
        QCOMPARE(w.s.fx.messages.titles(), QStringList{tytul});
        // The list of faulty samples is named by its path on this machine.
        QCOMPARE(w.s.fx.messages.texts(), QStringList{QString(tekst).replace("<lista>", w.eksport("BlednaProbka.txt"))});
        QVERIFY(!QFile::exists(w.eksport("zamowienie")));
    }

    // Letters the code page lacks: the question names each value by the herd seat and sample
    // it belongs to and the field by its name in the window; declined, no file is written.
    void theCodePageQuestionNamesTheRecords() {
        // One unsupported letter is put in a sample and one in a herd seat. The question lists
        // them in file order: the sample of the first herd seat comes before the owner of the
        // second.
        Wymiana w;
        g().BazaProgramu.exec("UPDATE PartiaG SET Wlasciciel = 'Nowak Søren' WHERE PartiaG = 12");
        g().BazaProgramu.exec("UPDATE Badanie SET NrKolczyka = 'PLØ0000000002' WHERE NrProbki = 2");
        w.s.otworz();
        w.partiaPiec();
        w.pliki.choose(w.eksport("zamowienie"));
        w.s.fx.messages.answer(msg::Answer::No);
        w.s.klik("ComMail");
        // `value(0)` yields an empty string when no message came, so the comparison fails cleanly
        // instead of indexing past the end of the list.
        QCOMPARE(w.s.fx.messages.titles().value(0), QStringLiteral("EKSPORT DO PLIKU"));
        QCOMPARE(w.s.fx.messages.texts().value(0),
                 QStringLiteral("Tych znaków nie można zapisać w pliku (strona kodowa Windows-1250):\n"
                                "siedziba stada 123456789-001, próbka nr 2 – Numer kolczyka: \"PLØ0000000002\" (znak: Ø)\n"
                                "siedziba stada 123456789-002 – Właściciel: \"Nowak Søren\" (znak: ø)\n"
                                "Czy zapisać plik ze znakiem \"?\" w ich miejscu?\n"
                                "Nie: plik nie zostanie zapisany; popraw dane i wykonaj eksport ponownie."));
        QVERIFY(!QFile::exists(w.eksport("zamowienie")));
    }

    // The list names batch, owner and sample number, because the faulty sample may lie in a batch
    // other than the one being exported. Sample 7 has no value for BadajEBB.
    void faultySampleListNamesItsBatch() {
        Wymiana w;
        Srodowisko::partia(g().BazaProgramu, 6);
        Srodowisko::siedziba(g().BazaProgramu, 21, 6, "999999999-001", "Sowa Jan");
        Srodowisko::probka(g().BazaProgramu, 21, 7, "PL1", {{"BadajEBB", QVariant()}});
        // A faulty sample whose herd seat is gone is not counted.
        Srodowisko::probka(g().BazaProgramu, 99, 8, "PL2", {{"BadajEBB", ""}});
        w.s.otworz();
        w.partiaPiec();
        w.s.klik("ComMail");
        // The list is a Windows-1250 file with CR LF line ends, hence the encoded comparison. No
        // file choice was queued, as the export stops before the dialog.
        QCOMPARE(czytaj(w.eksport("BlednaProbka.txt")), cp1250::encode("Partia: 6, Właściciel: Sowa Jan, Próbka nr: 7\r\n"));
        QVERIFY(w.pliki.dialogs.isEmpty());
    }

    // Full round trip: the header fills the frame, the save reads the rest of the same file, and
    // the new batch is exported again.
    void headerAndAutomaticReadGiveTheSameFileAgain() {
        Wymiana w;
        w.s.otworz();
        // Ticked before the header is read, this makes the later save go on to the herd seats and
        // samples without a separate click on ComPlik.
        w.s.check("CheckWczyt")->setChecked(true);
        w.pliki.choose(OczekiwanySer);
        w.s.klik("ComWczytPart");
        QVERIFY(w.s.w("FramePartia")->isVisible());
        // The new batch takes the next free number after 5; date and vet come from the file's
        // header.
        QCOMPARE(w.s.e("TextNrPartii")->text(), QString("6"));
        QCOMPARE(w.s.e("TextDataPobr")->text(), QString("15.03.2024"));
        QCOMPARE(w.s.combo("ComboLekarz")->currentText(), QString("Jan Kos"));
        QVERIFY(!w.s.check("CheckNast")->isEnabled());
        // The save reads the file's herd seats and samples; the duplicates of batch 5 are
        // named and let through.
        for (int i = 0; i < 4; ++i) w.s.fx.messages.answer(msg::Answer::Yes);
        w.s.klik("ComZapiszFr");
        const QStringList pytania = w.s.fx.messages.texts();
        // Both ear tags already exist in batch 5, which gives one question per sample. The loop
        // above queues more answers than are needed.
        QCOMPARE(pytania.size(), 2);
        QVERIFY(pytania[0].startsWith("Nr kolczyka: PL123456789012 należący do siedziby stada: 123456789-001 (Kowalski Jan, "
                                      "Zgierz Polna 1)\njuż istnieje w partii nr:  5, z datą pobrania:  15.03.2024\n"));
        QCOMPARE(Srodowisko::ile(g().BazaProgramu, "PartiaG", "Partia = 6"), 2);
        // Herd seats 11 and 12 exist, so the new ones get 13 and 14. Both samples belong to the
        // first.
        QCOMPARE(Srodowisko::ile(g().BazaProgramu, "Badanie", "PartiaG IN (13, 14)"), 2);
        // In the result tables the column Partia holds the herd seat's number, here 13, not the
        // batch number 6.
        QCOMPARE(Srodowisko::ile(g().BazaProgramu, "EBB", "Partia = 13"), 2);
        QCOMPARE(Srodowisko::ile(g().BazaProgramu, "Br", "Partia = 13"), 1);
        // The reading mode must be over after the save, or the next save would be treated as part
        // of this import.
        QVERIFY(w.s.okno->trybWczytania().isEmpty());
        // Written again, the new batch gives the same bytes.
        w.s.fx.messages.clear();
        const QString cel = w.eksport("ponownie");
        w.pliki.choose(cel);
        w.s.klik("ComMail");
        // Equal bytes although the batch is now 6 instead of 5: the batch number appears in the
        // proposed file name, not in the content.
        QCOMPARE(czytaj(cel), czytaj(OczekiwanySer));
    }

    void headerRefusals_data() {
        QTest::addColumn<QString>("naglowek");
        QTest::addColumn<QString>("tytul");
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<bool>("ramka");
        // A foreign district still opens the frame, since the message leaves the user the choice
        // of changing the district or cancelling.
        QTest::newRow("another district") << "[Partia]|1402|2|||PL|krew|15.03.2024|" << "OSTRZEŻENIE"
                                          << "Aktualnie program ustawiony jest na pracę z powiatem o kodzie: 1401\nPróbujesz "
                                             "zapisać dane przeznaczone dla powiatu: 1402\nZmień kod powiatu z którym aktualnie "
                                             "chcesz pracować\nlub Anuluj proces zapisywania!"
                                          << true;
        // The fixture works in March 2024, so a sampling date of 15.04.2024 is turned away before
        // the frame opens.
        QTest::newRow("another month") << "[Partia]|1401|2|||PL|krew|15.04.2024|" << "INFORMACJA"
                                       << "Wczytywany plik zawiera dane z miesiąca 04 (Kwiecień)\nW oknie głównym programu zmień "
                                          "datę na miesiąc Kwiecień i wczytaj ponownie!"
                                       << false;
        QTest::newRow("no header") << "[PartiaG]|1|" << "WCZYTYWANIE"
                                   << "Niepoprawny format wczytywanego pliku!\nSprawdź plik i wczytaj ponownie!" << false;
    }
    void headerRefusals() {
        QFETCH(QString, naglowek);
        QFETCH(QString, tytul);
        QFETCH(QString, tekst);
        QFETCH(bool, ramka);
        Wymiana w;
        w.s.otworz();
        const QString plik = w.eksport("naglowek.txt");
        // The header sits on the second line, which shows that lines before it are skipped. In the
        // last row no line is a [Partia] line, so the search ends without a header.
        cp1250::writeLines(plik, {"linia przed", naglowek});
        w.pliki.choose(plik);
        w.s.klik("ComWczytPart");
        QCOMPARE(w.s.fx.messages.titles(), QStringList{tytul});
        QCOMPARE(w.s.fx.messages.texts(), QStringList{tekst});
        QCOMPARE(w.s.w("FramePartia")->isVisible(), ramka);
        // Only batch 5 remains: neither a refusal nor an opened frame stores a batch.
        QCOMPARE(Srodowisko::ile(g().BazaProgramu, "Partia"), 1);
    }

    // The import is all or nothing. The first herd seat and its sample PL9 are valid, but the
    // sample number "x" under the second raises an error, and afterwards nothing of either is in
    // the database.
    void orderImportErrorChangesNothing() {
        Wymiana w;
        w.nowaPustaPartia();
        const QString plik = w.eksport("zly.txt");
        cp1250::writeLines(plik, {"[Partia]|1401|", "[PartiaG]|111111111-001|A|", probkaSer("1", "PL9"), "[PartiaG]|111111111-002|B|",
                                  probkaSer("x", "PL8")});
        w.pliki.choose(plik);
        w.s.klik("ComPlik");
        QCOMPARE(w.s.fx.messages.titles(), QStringList{"EKSPORT DO PLIKU"});
        QVERIFY(w.s.fx.messages.texts()[0].startsWith("Błąd eksportu! 13"));
        QCOMPARE(Srodowisko::ile(g().BazaProgramu, "PartiaG", "Partia = 6"), 0);
        QCOMPARE(Srodowisko::ile(g().BazaProgramu, "Badanie", "NrKolczyka IN ('PL9', 'PL8')"), 0);
        // The button has to be usable again after the failure, so that a corrected file can be
        // read.
        QVERIFY(w.s.b("ComPlik")->isEnabled());
    }

    // An empty line ends the reading without a message: PL9 before it is stored, PL8 after it is
    // not, so one of the two tags is found.
    void orderImportStopsAtAnEmptyLine() {
        Wymiana w;
        w.nowaPustaPartia();
        const QString plik = w.eksport("pusta.txt");
        cp1250::writeLines(plik, {"[Partia]|1401|", "[PartiaG]|111111111-001|A|", probkaSer("1", "PL9", "2,5", "abc"), "", probkaSer("2", "PL8")});
        w.pliki.choose(plik);
        w.s.klik("ComPlik");
        QCOMPARE(w.s.fx.messages.texts(), QStringList{});
        QCOMPARE(Srodowisko::ile(g().BazaProgramu, "Badanie", "NrKolczyka IN ('PL9', 'PL8')"), 1);
        const auto p = g().BazaProgramu.first("SELECT Wiek, Ciaza, BadajEBB FROM Badanie WHERE NrKolczyka = 'PL9'");
        // The age "2,5" is read with its decimal comma as 2.5, while the pregnancy "abc", which is
        // no number, becomes NULL instead of failing the import.
        QCOMPARE(p->value(0).toDouble(), 2.5);
        QVERIFY(p->value(1).isNull());
        // The "T" in the sample line also creates the EBB result row, under the new herd seat 13.
        QCOMPARE(Srodowisko::ile(g().BazaProgramu, "EBB", "Partia = 13"), 1);
    }

    void orderImportRefusals_data() {
        QTest::addColumn<bool>("bezPartii");
        QTest::addColumn<QString>("tekst");
        QTest::newRow("no batch") << true
                                  << "Przed wczytaniem pliku należy założyć partię ręcznie lub kliknąć przycisk: 'Wczytaj nagłówek "
                                     "partii z pliku'\na następnie po zaznaczeniu partii kliknąć 'Wczytaj plik'!\nPozostałe metody "
                                     "wczytywania danych - patrz instrukcja!";
        QTest::newRow("batch with herd seats") << false
                                               << "Nie można wczytywać danych do partii która posiada przypisane siedziby stad!\n"
                                                  "Aby wczytać nowy plik kliknij przycisk 'Wczytaj nagłówek partii z pliku'";
    }
    // Both refusals come before the file dialog. The unchanged fixture already supplies the second
    // case, batch 5 with its two herd seats.
    void orderImportRefusals() {
        QFETCH(bool, bezPartii);
        QFETCH(QString, tekst);
        Wymiana w;
        if (bezPartii) g().BazaProgramu.exec("DELETE FROM Partia");
        w.s.otworz();
        w.s.klik("ComPlik");
        QCOMPARE(w.s.fx.messages.texts(), QStringList{tekst});
        QVERIFY(w.pliki.dialogs.isEmpty());
    }

    // The checked-in file carries the ear tags of batch 5, so the scan finds duplicates. No answer
    // is queued and the default No ends it at the first question, before any herd seat is stored.
    void duplicateScanStopsOnNo() {
        Wymiana w;
        w.nowaPustaPartia();
        w.pliki.choose(OczekiwanySer);
        w.s.klik("ComPlik");
        QCOMPARE(w.s.fx.messages.titles(), QStringList{"Kontrola poprawności!"});
        QCOMPARE(Srodowisko::ile(g().BazaProgramu, "PartiaG", "Partia = 6"), 0);
    }

    // The scan needs a [Partia] line. A file that starts directly with a herd seat is refused with
    // a text of its own, different from the one the header button gives.
    void duplicateScanRefusesAFileWithoutHeader() {
        Wymiana w;
        w.nowaPustaPartia();
        const QString plik = w.eksport("bez.txt");
        cp1250::writeLines(plik, {"[PartiaG]|111111111-001|A|"});
        w.pliki.choose(plik);
        w.s.klik("ComPlik");
        QCOMPARE(w.s.fx.messages.texts(),
                 QStringList{"Niepoprawny format wczytywanego pliku!\nByć może plik został stworzony w starszej nieaktualnej już "
                             "wersji programu! \nSprawdź plik i wczytaj ponownie!"});
    }
};

// The moc output is included below because the Q_OBJECT class is defined in this source file and
// not in a header.
TAVREL_TEST(PartiaWymianaTest)
#include "test_partia_wymiana.moc"
