// The batch window's laboratory-system XML export and its data-collector import.
#include "platform/codepage.h"
#include "platform/desktop/okna/desktop.h"
#include "programmes/common/celab.h"
#include "programmes/common/kolektor.h"
#include "db/maszyneria.h"
#include "db/stado.h"
#include "support/testmain.h"
#include "test_partia_wspolne.h"
#include "test_wymiana_wspolne.h"

#include <QFile>
#include <QSettings>
#include <QXmlStreamReader>

using namespace tavrel;
using namespace tavrel::test;
using namespace tavrel::serologia;

// Checks both file exchanges of the batch window: the laboratory XML export and the data-collector
// import. Small table-driven tests cover the code and name helpers. The window tests prepare
// databases and files in a Srodowisko, open the window, queue a file choice in desktop::Recorder
// and click the real button. Results are then read back from the written file, the recorded
// messages and dialogs, and the database rows. Setup has to come before the click, because the
// import or export runs inside it.
class PartiaCelabKolektorTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test pairs a slot ending in _data with the slot of the same name without the suffix and
    // runs that slot once per row. The column names here must match the QFETCH names there.
    void codes_data() {
        QTest::addColumn<QString>("slowo");
        QTest::addColumn<QString>("plec");
        QTest::addColumn<QString>("gatunek");
        QTest::newRow("cattle") << "Bydło" << "271001" << "65001";
        QTest::newRow("heifer word") << "Jałówka" << "272001" << "0";
        QTest::newRow("sheep") << "OWCA" << "272001" << "318001";
        QTest::newRow("goats") << "kozy" << "271001" << "307001";
        // An empty word still gets a sex code, 271001, while its species code is "0", so the
        // fallback of the two lookups differs.
        QTest::newRow("empty") << "" << "271001" << "0";
    }
    void codes() {
        QFETCH(QString, slowo);
        QFETCH(QString, plec);
        QFETCH(QString, gatunek);
        msg::Recorder r;
        QCOMPARE(wspolne::PlecCLab(slowo), plec);
        QCOMPARE(wspolne::GatunekCLab(slowo), gatunek);
        // The recorder is created before both lookups, so the count covers both. A species code of
        // "0" must bring exactly one message and a known species none, which also proves that the
        // sex lookup stays silent, even for "Jałówka" and the empty word.
        QCOMPARE(r.texts().size(), gatunek == "0" ? 1 : 0);
        if (gatunek == "0") QCOMPARE(r.texts()[0], "Próba wysłania do CT gatunku: " + slowo + "\nZgłoś problem do informatyka DAD.");
    }

    void vetNameSplit_data() {
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<QString>("imie");
        QTest::addColumn<QString>("nazwisko");
        QTest::newRow("two") << "Jan Kos" << "Jan" << "Kos";
        QTest::newRow("three") << "Jan Maria Kos" << "Jan Maria" << "Kos";
        // With four words the first two are the given names and the remaining two form the
        // surname. With two or three words only the last is the surname.
        QTest::newRow("four") << "Jan Maria Kos Nowak" << "Jan Maria" << "Kos Nowak";
    }
    void vetNameSplit() {
        QFETCH(QString, tekst);
        QFETCH(QString, imie);
        QFETCH(QString, nazwisko);
        QCOMPARE(wspolne::RozbijLekarza(tekst), std::make_pair(imie, nazwisko));
    }

    void xmlEqualsTheExpectedFile() {
        UstawieniaLab lab;
        Srodowisko s("1601");
        KolumnyZAktualizacji();
        desktop::Recorder pliki;
        const sql::Database& b = g().BazaProgramu;
        g().BazaStale.exec("UPDATE PIW SET NIP = '1234567890'");
        // The "&" in the street, the angle brackets and outer spaces in the owner's name and the
        // line break in the remarks put characters special to XML into several fields, so the
        // expected file also pins how each is written.
        g().BazaStale.insert("Lekarz", {{"Imie", "Jan Maria"}, {"Nazwisko", "Kos"}, {"LekarzNr", "123"}, {"Ulica", "Polna 1 & 2"},
                                        {"KodPocztowy", "00-001"}, {"Miasto", "Łódź"}, {"Email", "a@b.pl"}, {"Telefon", "42 123"}});
        Srodowisko::partia(b, 7, {{"POWIAT", 1601}, {"DataPobr", QDate(2011, 3, 5)}, {"LEKARZ", "Jan Maria Kos"}});
        Srodowisko::siedziba(b, 457, 7, "123456789-001", " Kowalski <Jan> ");
        b.exec("UPDATE PartiaG SET Uwagi = ?", {QString("linia1\r\nlinia2 & <x>")});
        // Two examinations are requested for this sample and one for the next, which gives the
        // three cprobka1 elements counted below: one per sample and examination, not one per
        // sample.
        Srodowisko::probka(b, 457, 5, "PL1", {{"Gatunek", "Bydło"}, {"Plec", "Jałówka"}, {"Wiek", 1.5}, {"WiekTyp", "lat"},
                                              {"Ciaza", "2"}, {"BadajEBB", "T"}, {"BadajQ", "T"}});
        // Null age and age unit must pass through the export without stopping it.
        Srodowisko::probka(b, 457, 2, "PL2", {{"Gatunek", "owca"}, {"Plec", "buhaj"}, {"Wiek", QVariant()}, {"WiekTyp", QVariant()},
                                              {"BadajEBB", "T"}});
        s.otworz();
        const QString cel = s.fx.local(R"(C:\Tavrel\Eksport\20240315\partia.xml)");
        // Only the Eksport folder is made here. The dated folder inside cel is not created by this
        // test, yet the file has to be found there after the click.
        QDir().mkpath(s.fx.local(R"(C:\Tavrel\Eksport)"));
        pliki.choose(cel);
        // The answer is queued before the click because the export asks its question while the
        // click is being handled. After Yes the import page must be opened, which the urls check
        // at the end confirms.
        s.fx.messages.answer(msg::Answer::Yes);
        s.klik("ComCelabT");
        QCOMPARE(pliki.dialogs.size(), 1);
        // The proposed name carries the batch number and sampling date, 7 and 2011-03-05, under a
        // folder for the working day. The file itself goes to the path chosen in the dialog, not
        // to this proposal.
        QVERIFY(pliki.dialogs[0].dir.endsWith("/Eksport/20240315/CT_Serologia_Partia7_DataPobrania2011-03-05"));
        const QByteArray xml = czytaj(cel);
        // Compares raw bytes, so the code page, line ends and element order all count. Any
        // deliberate change of the export format needs a new celab_partia.xml.
        QCOMPARE(xml, czytaj(Dane("celab_partia.xml")));
        QXmlStreamReader r(cp1250::decode(xml));
        int probki = 0;
        while (!r.atEnd())
            if (r.readNext() == QXmlStreamReader::StartElement && r.name() == QLatin1String("cprobka1")) ++probki;
        // atEnd() also becomes true when the parser stops on malformed input, so the loop alone
        // proves nothing about well-formedness.
        QVERIFY2(!r.hasError(), qPrintable(r.errorString()));
        QCOMPARE(probki, 3);
        QCOMPARE(s.fx.messages.titles(), QStringList{"EKSPORT DO PLIKU"});
        QCOMPARE(pliki.urls, QList<QUrl>{QUrl("https://lab.example:8443/serwis/importCelab.jsp")});
    }

    // A letter the file's code page lacks goes in as a character reference, not as "?".
    void xmlLetterOutsideTheCodePage() {
        // U+00F8 becomes 248. U+1F600 takes two UTF-16 units in a QString but must yield the
        // single reference 128512, not one per surrogate. Polish letters exist in the code page
        // and stay as they are, and the tags and the existing &amp; are not escaped again, so the
        // function can run over finished markup.
        QCOMPARE(wspolne::OdwolaniaZnakowCelab("<nazwa>Jørgensen \U0001F600 Łódź &amp;</nazwa>"),
                 QString("<nazwa>J&#248;rgensen &#128512; Łódź &amp;</nazwa>"));
        // The full round trip: references are put in before encoding, and an XML reader turns them
        // back into the original letter.
        QXmlStreamReader r(cp1250::decode(cp1250::encode(wspolne::OdwolaniaZnakowCelab("<a>Jørgensen</a>"))));
        while (!r.atEnd() && r.readNext() != QXmlStreamReader::Characters) {
        }
        QCOMPARE(r.text().toString(), QString("Jørgensen"));
    }

    void xmlOfAOneWordVetWritesNothing() {
        Srodowisko s("1601");
        KolumnyZAktualizacji();
        desktop::Recorder pliki;
        // A single word cannot be split into given name and surname, so the export has to end in
        // its error message.
        Srodowisko::partia(g().BazaProgramu, 7, {{"LEKARZ", "Kos"}});
        Srodowisko::siedziba(g().BazaProgramu, 457, 7, "123456789-001");
        s.otworz();
        QDir().mkpath(s.fx.local(R"(C:\Tavrel\Eksport)"));
        const QString cel = s.fx.local(R"(C:\Tavrel\Eksport\x.xml)");
        pliki.choose(cel);
        s.klik("ComCelabT");
        // Checked before texts()[0] is read: QCOMPARE leaves the test on a mismatch, so the index
        // is used only when one message exists.
        QCOMPARE(s.fx.messages.titles(), QStringList{"EKSPORT DO PLIKU"});
        QVERIFY(s.fx.messages.texts()[0].startsWith("Błąd eksportu! 5"));
        // The failure must come before anything is left at the chosen path, so no empty or partial
        // file remains.
        QVERIFY(!QFile::exists(cel));
    }

    // ------------------------------------------------------------ collector files

    void collectorFileBecomesBatches() {
        Srodowisko s("3001");
        KolumnyZAktualizacji();
        desktop::Recorder pliki;
        rejestr(s);
        g().BazaStale.insert("Lekarz", {{"NAZWA", "Vet"}, {"Miasto", "Łódź"}, {"Ulica", "Polna"}, {"Imie", "Jan"}, {"Nazwisko", "Kos"},
                                        {"LekarzNr", "L1"}});
        const QString plik = s.fx.local(R"(C:\Tavrel\Import\dane.SER)");
        QDir().mkpath(QFileInfo(plik).absolutePath());
        // Each [Partia] line opens a batch, each [PartiaG] line a herd seat in it, and the lines
        // that follow are that seat's samples. The line of spaces does not end the reading, since
        // the seat after it is stored. The empty line does: "po pustej" behind it adds neither a
        // seat nor a warning.
        cp1250::writeLines(plik, {"[Partia]|3001|L1|10.03.2024", "[PartiaG]|12345678-001|uwagi",
                                  linia({"PL1", "bydło", "XX", "HF", "czarna", "01.01.2020", "", "", "2.5", "x", "x", "", "x", "K1"}),
                                  linia({"PL2", "bydło", "XY", "", "", "", "3.5", "m-c", "", "x", "", "", "", "K2"}),
                                  linia({"PL3", "koza", "XX", "", "", "", "", "", "", "", "", "", "x", ""}), "     ",
                                  "[PartiaG]|0999999999|", linia({"PL4", "BYDŁO", "XX", "", "", "", "1.5", "lat", "", "", "x"}),
                                  "[Partia]|3001|L9|11.03.2024", "[PartiaG]|088888888-001|",
                                  linia({"PL5", "owca", "XX", "", "", "31.12.2023", "", "", "", "x"}), "", "[PartiaG]|po pustej|"});
        s.otworz();
        pliki.choose(plik);
        s.klik("ComWczytKolektor");
        // A seat absent from the herd register only causes a warning; the batch, the seat and its
        // samples are stored all the same.
        QCOMPARE(s.fx.messages.texts().value(0), QString("Brak siedziby stada: 0999999999, w planie badań!\nUzupełnij dane samodzielnie!"));
        QCOMPARE(s.fx.messages.texts(), (QStringList{"Brak siedziby stada: 0999999999, w planie badań!\nUzupełnij dane samodzielnie!",
                                                     "Brak siedziby stada: 088888888-001, w planie badań!\nUzupełnij dane samodzielnie!"}));
        const sql::Database& b = g().BazaProgramu;
        const auto p1 = b.first("SELECT * FROM Partia WHERE Partia = 1");
        // The clinic text joins name, town and street of the vet found by number L1. L9 has no
        // such record, so the second batch has an empty vet and no message about it.
        QCOMPARE(p1->text("Lecznica"), QString("Vet—Łódź—Polna"));
        QCOMPARE(p1->text("Lekarz"), QString("Jan Kos"));
        QCOMPARE(p1->text("NazTkanka") + p1->text("KODKRAJ") + p1->text("NaUzdrowieniu"), QString("krewPLN"));
        QVERIFY(p1->value("PoPoronieniu").isNull());
        QCOMPARE(b.first("SELECT * FROM Partia WHERE Partia = 2")->text("Lekarz"), QString());
        const auto g1 = b.first("SELECT * FROM PartiaG WHERE PartiaG = 1");
        // The file's 12345678-001 gets a leading zero, and only in that form does it match the
        // register entry that supplies the owner and address.
        QCOMPARE(g1->text("NrGospod"), QString("012345678-001"));
        QCOMPARE(g1->text("Wlasciciel"), QString("Nowak Anna"));
        // The register's flat number is empty, and the space after the house number is kept.
        QCOMPARE(g1->text("NrPosesja1"), QString("Polna 7 "));
        QCOMPARE(g1->text("Uwagi"), QString("uwagi"));
        QCOMPARE(Srodowisko::ile(b, "PartiaG"), 3);
        auto probka = [&](const char* kolczyk) { return *b.first("SELECT * FROM Badanie WHERE NrKolczyka = ?", {kolczyk}); };
        const sql::Row a1 = probka("PL1");
        QCOMPARE(a1.text("Plec") + a1.text("WiekTyp") + a1.text("Ciaza") + a1.text("DataUr"), QString("Krowalat2,501.01.2020"));
        // The age is derived from the birth date, as the age fields of PL1 are blank: 01.01.2020
        // to 10.03.2024 is about 4.19 years, stored as 4.2. Both sides are compared as float to
        // avoid differences in the last digits of a double.
        QCOMPARE(float(a1.value("Wiek").toDouble()), 4.2f);
        // Of the last fields, the tenth sets BadajEBB, the eleventh BadajBr, the twelfth BadajQ
        // and the thirteenth BadajBrOK. PL1 has "x" in all but the twelfth, hence TTTN in the
        // order read here.
        QCOMPARE(a1.text("BadajEBB") + a1.text("BadajBr") + a1.text("BadajBrOK") + a1.text("BadajQ"), QString("TTTN"));
        const sql::Row a2 = probka("PL2");
        QCOMPARE(a2.text("Plec") + a2.text("Ciaza") + a2.text("BadajBr"), QString("Buhaj0N"));
        // Packs two numbers into one check: 2 * 10 + 2 = 22.
        QCOMPARE(a2.value("NrStado").toInt() * 10 + a2.value("NrProbki").toInt(), 22);
        QCOMPARE(probka("PL4").text("Plec"), QString("XX"));
        // NrProbki runs on through the seats of a batch: PL4 is in the second seat but follows PL1
        // and PL2 as number 3. The skipped PL3 uses up no number, and PL5 starts again at 1 in the
        // next batch.
        QCOMPARE(probka("PL4").value("NrProbki").toInt(), 3);
        QCOMPARE(probka("PL5").value("NrProbki").toInt(), 1);
        // PL3 is marked only in the thirteenth field, without the tenth or eleventh, and such a
        // sample is not stored.
        QCOMPARE(Srodowisko::ile(b, "Badanie", "NrKolczyka = 'PL3'"), 0);
        // EBB holds PL1, PL2 and PL5, Br holds PL1 and PL4, and BrOK holds PL1 alone.
        QCOMPARE(Srodowisko::ile(b, "EBB"), 3);
        QCOMPARE(Srodowisko::ile(b, "Br"), 2);
        QCOMPARE(Srodowisko::ile(b, "BrOK"), 1);
        // After the import the window stands on the last batch read.
        QCOMPARE(s.l("LabPartia")->text(), QString("2"));
        QCOMPARE(s.zrodlo("DataPartia")->tekst("Partia"), QString("2"));
    }

    void collectorRefusalPartWayWritesNothing() {
        Srodowisko s("3001");
        KolumnyZAktualizacji();
        desktop::Recorder pliki;
        rejestr(s);
        const QString plik = s.fx.local(R"(C:\Tavrel\Import\dane.SER)");
        QDir().mkpath(QFileInfo(plik).absolutePath());
        // The first batch is valid and dated in March; the April date of the second stops the
        // import. The zero counts below show that the first is not kept either, so a file is
        // stored whole or not at all.
        cp1250::writeLines(plik, {"[Partia]|3001|L1|10.03.2024", "[PartiaG]|12345678-001|", linia({"PL1", "owca", "", "", "", "", "", "", "", "x"}),
                                  "[Partia]|3001|L1|10.04.2024", "[PartiaG]|12345678-001|"});
        s.otworz();
        pliki.choose(plik);
        s.klik("ComWczytKolektor");
        QCOMPARE(s.fx.messages.texts(), QStringList{"Wczytywany plik zawiera dane z miesiąca 04 (Kwiecień)\nW oknie głównym programu "
                                                    "zmień datę na miesiąc Kwiecień i wczytaj ponownie!"});
        QCOMPARE(Srodowisko::ile(g().BazaProgramu, "Partia"), 0);
        QCOMPARE(Srodowisko::ile(g().BazaProgramu, "Badanie"), 0);
        // A refused import must leave the window usable, with the add button enabled again.
        QVERIFY(s.b("ComDodajPr")->isEnabled());
    }

    // The warnings gathered before a refusal still reach the operator, then the refusal
    // points at the line and field; nothing of the file is stored.
    void collectorRefusalShowsTheWarningsBeforeIt() {
        Srodowisko s("3001");
        KolumnyZAktualizacji();
        desktop::Recorder pliki;
        rejestr(s);
        wczytajKolektor(s, pliki,
                        QStringList{"[Partia]|3001|L1|10.03.2024", "[PartiaG]|12345678-001|",
                                    linia({"PL1", "owca", "", "", "", "", "", "", "", "x"}),
                                    linia({"PL2", "bydło", "XX", "", "", "10.03.2024", "", "", "", "x"})}
                                .join("\r\n"));
        QCOMPARE(s.fx.messages.texts(),
                 (QStringList{"Data urodzenia musi być mniejsza od aktualnie ustawionej daty badania/pobrania!\nPopraw!",
                              "Błąd eksportu! 13 wiersz 4, pole 7: Niezgodność typów"}));
        QCOMPARE(s.fx.messages.titles(), (QStringList{"OSTRZEŻENIE", "EKSPORT DO PLIKU"}));
        QCOMPARE(Srodowisko::ile(g().BazaProgramu, "Partia"), 0);
        QCOMPARE(Srodowisko::ile(g().BazaProgramu, "Badanie"), 0);
        QVERIFY(s.b("ComDodajPr")->isEnabled());
    }

    // A collector file that lost its CRs is read at its LFs: the batch with its herd seat.
    void collectorWithLfLineEndsKeepsItsHerdSeats() {
        Srodowisko s("3001");
        KolumnyZAktualizacji();
        desktop::Recorder pliki;
        rejestr(s);
        // The text is joined with a bare LF and has no line end after the last sample, which must
        // still be read.
        wczytajKolektor(s, pliki,
                        QStringList{"[Partia]|3001|L1|10.03.2024", "[PartiaG]|12345678-001|",
                                    linia({"PL1", "owca", "", "", "", "", "", "", "", "x"})}
                            .join('\n'));
        QCOMPARE(Srodowisko::ile(g().BazaProgramu, "Partia"), 1);
        QCOMPARE(Srodowisko::ile(g().BazaProgramu, "PartiaG"), 1);
        QCOMPARE(Srodowisko::ile(g().BazaProgramu, "Badanie"), 1);
    }

    void collectorDuplicateAppliesTheZeroRuleFirst() {
        Srodowisko s("3001");
        KolumnyZAktualizacji();
        desktop::Recorder pliki;
        rejestr(s);
        Srodowisko::partia(g().BazaProgramu, 1, {{"POWIAT", 3001}});
        // The stored seat has the leading zero and the file's does not. The two are the same herd
        // only once the zero is added, so the duplicate is found only if that happens before the
        // comparison.
        Srodowisko::siedziba(g().BazaProgramu, 1, 1, "012345678-001");
        Srodowisko::probka(g().BazaProgramu, 1, 1, "PL1");
        const QString plik = s.fx.local(R"(C:\Tavrel\Import\dane.SER)");
        QDir().mkpath(QFileInfo(plik).absolutePath());
        cp1250::writeLines(plik, {"[Partia]|3001|L1|10.03.2024", "[PartiaG]|12345678-001|", linia({"PL1", "owca", "", "", "", "", "", "", "", "x"})});
        s.otworz();
        pliki.choose(plik);
        s.klik("ComWczytKolektor");
        QCOMPARE(s.fx.messages.titles(), QStringList{"Kontrola poprawności!"});
        // The count stays at the one batch inserted above, so the duplicate stopped the import
        // before anything was stored.
        QCOMPARE(Srodowisko::ile(g().BazaProgramu, "Partia"), 1);
    }

private:
    // The collector file of the text (line ends as given) read through the window.
    static void wczytajKolektor(Srodowisko& s, desktop::Recorder& pliki, const QString& tekst) {
        const QString plik = s.fx.local(R"(C:\Tavrel\Import\dane.SER)");
        QDir().mkpath(QFileInfo(plik).absolutePath());
        cp1250::writeText(plik, tekst);
        // The file is on disk and the choice queued before the click, since the dialog is answered
        // while the click is handled. Call rejestr first when the herd must be found, and check
        // the results after this returns.
        s.otworz();
        pliki.choose(plik);
        s.klik("ComWczytKolektor");
    }
    // Pads a sample line to 14 fields, so a test lists only the leading ones it needs: PL4 gives
    // 11 and gets three blanks. Longer lists are not cut. The list is taken by value, so padding
    // does not touch the caller's.
    static QString linia(QStringList p) {
        while (p.size() < 14) p << QString();
        return p.join('|');
    }
    // The year's herd register with one cattle herd.
    static void rejestr(Srodowisko& s) {
        // The database functions take the program's own path, while creating the folder needs the
        // local one that s.fx.local returns.
        const QString sciezka = db::SciezkaRoku("Stado", s.kod->text(), 2024);
        QDir().mkpath(QFileInfo(s.fx.local(sciezka)).absolutePath());
        QVERIFY(db::TworzBazeStado(sciezka));
        db::OtworzBaze(sciezka).insert("BYDLO", {{"NR_STADA", "012345678-001"}, {"NAZWISKOLUBNAZWA", " Nowak "}, {"IMIELUBNAZWASKROCONA", "Anna"},
                                                 {"MIEJSCOWOSC", "Zgierz"}, {"ULICA", "Polna"}, {"POSESJA", "7"}, {"LOKAL", ""}});
        // Drops whatever was recorded during setup, so the tests can compare the complete message
        // list. Called after an import, it would erase the warnings under test.
        s.fx.messages.clear();
    }
};

// The .moc include below must stay: the Q_OBJECT class is declared in a .cpp file, so its
// generated code has to be compiled here.
TAVREL_TEST(PartiaCelabKolektorTest)
#include "test_partia_celab_kolektor.moc"
