// The tuberculosis animals read from files into the windows: a collector file (*.SER) of
// batches and herd seats whose animals go through the sample window's save, and the animal
// sheet of district "3012" read into an empty herd seat. Each animal is classified as the
// same values typed by hand.
#include "core/wiek.h"
#include "db/stado.h"
#include "platform/codepage.h"
#include "platform/liczby.h"
#include "platform/desktop/okna/desktop.h"
#include "programmes/tuberculosis/arkusz_gr.h"
#include "programmes/tuberculosis/kolektor_gr.h"
#include "programmes/tuberculosis/odczyty.h"
#include "support/sheetwriter.h"
#include "support/testmain.h"
#include "test_gruzlica_wspolne.h"
#include "test_wymiana_wspolne.h"

#include <QDir>

using namespace tavrel;
using namespace tavrel::test;
using namespace tavrel::gruzlica;

namespace {

// A collector animal line: ear tag, species, sex code, breed, colour, birth date, age and
// unit, pregnancy, the tuberculin mark (field 11) and the readings (fields 14 to 18).
QString zwierzeKolektora(const QString& kolczyk, const QString& plec, const QString& dataUr, const QString& bPrzed, const QString& aPrzed,
                const QString& obrzek, const QString& bPo, const QString& aPo, const QString& znak = "T") {
    // Positions are counted from 0 here: the ear tag is 0, the mark is 11, and the oedema code is
    // 16, between the readings before and after injection. The empty strings keep later values in
    // place, so dropping one would shift each reading. The import's error box counts from 1, so
    // the oedema at index 16 is reported there as "pole 17".
    return QStringList{kolczyk, "bydło", plec,   "HO", "czarno-biała", dataUr, "", "", "", "", "", znak, "", "",
                       bPrzed,  aPrzed,  obrzek, bPo,  aPo}
        .join('|');
}

// Sets up what an import needs before its button can be pressed: a vet, two places where a herd
// seat can be looked up, a path for the file and a recorder that answers the file dialog. A test
// builds one Kolektor and may call wczytaj several times on it; what earlier calls or the test
// itself stored in the month stays for the next call.
struct Kolektor {
    explicit Kolektor(const QString& kod = QStringLiteral("1401")) : s(kod) {
        KolumnyZAktualizacji();
        // LekarzNr "L1" is the third field of the first batch line in DwiePartie, and the batch's
        // clinic and vet texts are expected to be built from this row. The second batch names L2,
        // which gets no row here.
        g().BazaStale.insert("Lekarz", {{"NAZWA", "Vet"}, {"Miasto", "Łódź"}, {"Ulica", "Polna"}, {"Imie", "Jan"}, {"Nazwisko", "Kos"},
                                        {"LekarzNr", "L1"}});
        // The herd database belongs to one district and one year, so its path is built from the
        // same code as the window and from 2024, the year of the dates in DwiePartie.
        const QString sciezka = db::SciezkaRoku("Stado", kod, 2024);
        QDir().mkpath(QFileInfo(s.fx.local(sciezka)).absolutePath());
        db::TworzBazeStado(sciezka);
        // The number carries a leading zero that the collector line "12345678-002" lacks, and the
        // name has blanks around it. The test expects the stored herd seat to be "012345678-002"
        // with the owner "Nowak Anna", so both the padding and the trimming are exercised.
        db::OtworzBaze(sciezka).insert("BYDLO", {{"NR_STADA", "012345678-002"}, {"NAZWISKOLUBNAZWA", " Nowak "},
                                                 {"IMIELUBNAZWASKROCONA", "Anna"}, {"MIEJSCOWOSC", "Zgierz"}, {"ULICA", "Polna"},
                                                 {"POSESJA", "7"}, {"LOKAL", ""}});
        // This row answers for the first herd seat of the file, and the BYDLO row above for the
        // second. The third, 987654321-001, is put in neither place, which is what brings up the
        // box naming a missing herd seat.
        g().BazaStale.insert("Gospodarstwo", {{"NrGospod", "123456789-001"}, {"Wlasciciel", "Kowal Jan"},
                                              {"MiejscowoscPobr", "Ozorków"}, {"NrPosesja", "Leśna 2"}});
        plik = s.fx.local(R"(C:\Tavrel\Import\dane.SER)");
        QDir().mkpath(QFileInfo(plik).absolutePath());
        // Boxes raised during the setup are dropped, so a test can compare the whole list of texts
        // with what the import alone said.
        s.fx.messages.clear();
    }
    // The sample window is reached through a static accessor and a successful import leaves it
    // open, so it is hidden here to keep it from showing in the next test. The pointer is checked
    // because a refused import may never have created the window.
    ~Kolektor() {
        if (auto* p = SrodowiskoGr::FormBadanieGrOkno()) p->hide();
    }
    // Writes the lines as cp1250 over the same file, opens the batch window and presses the import
    // button. The path must be given to the recorder before the click, because the click is what
    // asks for a file.
    void wczytaj(const QStringList& linie) {
        cp1250::writeLines(plik, linie);
        s.otworzGr();
        pliki.choose(plik);
        s.klikGr("ComWczytKolektor");
    }
    // Gives nullopt when the ear tag is not stored, and the tests use that to prove an animal was
    // skipped. Dereference it only for an animal that must be there.
    std::optional<sql::Row> badanie(const QString& kolczyk) const {
        return s.gr.first("SELECT * FROM Badanie WHERE NrKolczyka = ?", {kolczyk});
    }
    // Readings share the animal's pair of Partia and NrProbki. In these tables Partia holds the
    // number of the herd seat, not of the batch, so both values are taken from the animal's own
    // row. The table is Klucz1 for a single test and Klucz2 for a comparative one.
    std::optional<sql::Row> odczyt(const QString& tabela, const sql::Row& b) const {
        return s.gr.first("SELECT * FROM " + tabela + " WHERE Partia = ? AND NrProbki = ?", {b.value("Partia"), b.value("NrProbki")});
    }

    // Declared first, so the environment exists before the recorder and the path are made and is
    // destroyed after them. The constructor's initialiser list also relies on it.
    SrodowiskoGr s;
    desktop::Recorder pliki;
    QString plik;
};

// Tests replace lines by index, so the order matters: 0 and 7 are the batches, 1, 5 and 8 the herd
// seats, 2 to 4, 6 and 9 the animals. That makes two batches, three herd seats and five animals,
// of which four are stored because the one at index 4 has an empty mark. Adding a line in the
// middle means changing the indexes and the expected counts.
const QStringList DwiePartie{
    "[Partia]|1401|L1|10.03.2024|GrII|13.03.2024|",
    "[PartiaG]|123456789-001|uwagi|",
    zwierzeKolektora("PL123456789012", "XX", "01.01.2020", "10", "10", "7", "11", "10,5"),
    zwierzeKolektora("PL000000000002", "XY", "01.01.2023", "8.5", "9", "", "12", "9.5"),
    zwierzeKolektora("PL000000000009", "XX", "01.01.2020", "5", "5", "", "6", "6", ""),
    "[PartiaG]|12345678-002|",
    zwierzeKolektora("PL000000000003", "XX", "01.06.2023", "6", "6", "6", "6", "6"),
    "[Partia]|1401|L2|12.03.2024|GrI||",
    "[PartiaG]|987654321-001|",
    zwierzeKolektora("PL000000000004", "XX", "01.01.2019", "5", "", "1", "9", ""),
};

}  // namespace

// The import is tested through the window's button and the sheet through both its button and its
// plain planning functions. Where a reaction is expected, the test asks the classification
// function itself, so a read animal is held to the same result as a typed one.
class GruzlicaKolektorTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // An empty code, 0 and 1 all mean no oedema worth naming. Codes 2, 6 and 10 give their words,
    // and 11, just past the last word tested, comes back unchanged as text.
    void oedemaCodes_data() {
        QTest::addColumn<QString>("kod");
        QTest::addColumn<QString>("tekst");
        QTest::newRow("empty") << "" << "brak";
        QTest::newRow("0") << "0" << "brak";
        QTest::newRow("1") << "1" << "brak";
        QTest::newRow("2") << "2" << "ból węzłów chłonnych";
        QTest::newRow("6") << "6" << "ograniczony twardy";
        QTest::newRow("10") << "10" << "zapalenie w obrębie naczyń limfatycznych";
        QTest::newRow("11") << "11" << "11";
    }
    void oedemaCodes() {
        QFETCH(QString, kod);
        QFETCH(QString, tekst);
        QCOMPARE(ObrzekZKodu(kod), tekst);
    }
    // Letters are not passed through as 11 is: they throw Blad. An import that meets such a code
    // has to stop and undo its work, which collectorErrorPartWayStoresNothing checks.
    void oedemaCodeNotANumberIsAnError() {
        QVERIFY_THROWS_EXCEPTION(Blad, ObrzekZKodu("x"));
    }

    void collectorFileGivesBatchesHerdSeatsAndClassifiedAnimals() {
        Kolektor k;
        k.wczytaj(DwiePartie);
        // The herd seat found nowhere is named; the import goes on, and the save warns about
        // each positive or doubtful animal.
        QCOMPARE(k.s.fx.messages.texts(),
                 (QStringList{"Brak siedziby stada: 987654321-001, w planie badań!\nUzupełnij dane samodzielnie!",
                              "Uwaga! Wynik dodatni w badaniu porównawczym!", "Uwaga! Wynik wątpliwy w badaniu porównawczym!",
                              "Uwaga! Wynik dodatni w badaniu podstawowym!\rNależy wykonać badanie porównawcze!"}));
        // The month was empty, so the two batches are numbered 1 and 2 in the order of the file.
        // "GrII" is stored as test kind "2" and "GrI" as "1".
        const auto p1 = k.s.gr.first("SELECT * FROM Partia WHERE Partia = 1");
        QVERIFY(p1);
        QCOMPARE(p1->text("Badaj"), QString("2"));
        QCOMPARE(p1->text("Lecznica"), QString("Vet—Łódź—Polna"));
        QCOMPARE(p1->text("Lekarz"), QString("Jan Kos"));
        QCOMPARE(p1->value("DataOdczytu").toDate(), QDate(2024, 3, 13));
        const auto p2 = k.s.gr.first("SELECT * FROM Partia WHERE Partia = 2");
        QCOMPARE(p2->text("Badaj"), QString("1"));
        // The second batch line leaves the reading date empty, and that must be stored as NULL
        // rather than as some default date.
        QVERIFY(p2->value("DataOdczytu").isNull());
        // Herd seats are numbered through the month and not anew in each batch: the first batch
        // has seats 1 and 2, the second has seat 3.
        QCOMPARE(k.s.gr.scalar("SELECT count(*) FROM PartiaG").toInt(), 3);
        const auto g1 = k.s.gr.first("SELECT * FROM PartiaG WHERE PartiaG = 1");
        QCOMPARE(g1->text("Wlasciciel") + "/" + g1->text("MiejscowoscPobr1") + "/" + g1->text("Uwagi"),
                 QString("Kowal Jan/Ozorków/uwagi"));
        const auto g2 = k.s.gr.first("SELECT * FROM PartiaG WHERE PartiaG = 2");
        QCOMPARE(g2->text("NrGospod") + "/" + g2->text("Wlasciciel"), QString("012345678-002/Nowak Anna"));
        // Animals: numbered in their herd seat, ages from the birth date, sexes from the code.
        QCOMPARE(k.s.gr.scalar("SELECT count(*) FROM Badanie").toInt(), 4);
        QVERIFY(!k.badanie("PL000000000009"));  // no tuberculin mark
        const auto a1 = *k.badanie("PL123456789012");
        // Packs two numbers into one comparison: herd seat 1 times 10 plus sample number 1 gives
        // 11.
        QCOMPARE(a1.value("Partia").toInt() * 10 + a1.value("NrProbki").toInt(), 11);
        QCOMPARE(a1.text("Plec"), QString("Krowa"));
        // The age runs from the birth date to the batch date of 10.03.2024, not to the reading
        // date three days later.
        const Wiek w = *ObliczWiek(QDate(2020, 1, 1), QDate(2024, 3, 10));
        QCOMPARE(liczbaSingle(a1.value("Wiek").toDouble()) + " " + a1.text("WiekTyp"), w.liczba + " " + w.jednostka);
        const auto a2 = *k.badanie("PL000000000002");
        QCOMPARE(a2.text("Plec") + "/" + a2.text("NrProbki"), QString("Buhaj/2"));
        // Born on 01.06.2023, the animal is nine months old on the batch date, so the code XX
        // gives a heifer. The first animal has the same code but is four years old and becomes a
        // cow.
        QCOMPARE(k.badanie("PL000000000003")->text("Plec"), QString("Jałówka"));
        // Readings classified as typed by hand, the oedema included.
        const auto o1 = *k.odczyt("Klucz2", a1);
        QCOMPARE(o1.text("Obrzek"), QString("martwica"));
        // The bovine readings are 10 before and 11 after, so the difference is 1. The oedema code
        // 7 of the same line has become the word for necrosis.
        QCOMPARE(o1.value("RoznicaB").toDouble(), 1.0);
        QCOMPARE(o1.text("WynikB"), *WynikBydlecy("1", "martwica"));
        // A difference of 1 without oedema would be negative. This line makes sure the necrosis
        // really decided, since the comparison above would also hold if both sides ignored it.
        QVERIFY(o1.text("WynikB") != "ujemny");
        const auto o2 = *k.odczyt("Klucz2", a2);
        // The file may write decimals with a point or a comma: this animal has "8.5", the first
        // one "10,5".
        QCOMPARE(o2.value("PrzedIniekcjaB").toDouble(), 8.5);
        // The bovine difference is 12 - 8.5 = 3.5 and the avian 9.5 - 9 = 0.5, so the difference
        // between them is 3. At 3.5 the bovine reaction is doubtful, which fits the second warning
        // in the list above.
        QCOMPARE(o2.value("RoznicaBA").toDouble(), 3.0);
        QCOMPARE(o2.text("Obrzek"), QString("brak"));
        const auto a4 = *k.badanie("PL000000000004");
        // The last batch is a single test, so its reading is looked up in Klucz1 and its reaction
        // in the column Wynik instead of WynikB. The difference is 9 - 5 = 4, the lowest value
        // that counts as positive without oedema.
        const auto o4 = *k.odczyt("Klucz1", a4);
        QCOMPARE(o4.value("RoznicaB").toDouble(), 4.0);
        QCOMPARE(o4.text("Wynik"), *WynikBydlecy("4", "brak"));
        // The window stands on the last batch; the last herd seat's window stays open.
        QCOMPARE(k.s.oknoGr->zrodloPartii()->tekst("Partia"), QString("2"));
        QVERIFY(SrodowiskoGr::FormBadanieGrOkno()->isVisible());
    }

    // One Kolektor goes through four refusals in turn. The first three must leave the month empty,
    // as the fourth counts on finding just the batch it adds itself.
    void collectorRefusals() {
        Kolektor k;
        // The first line must be a batch line.
        k.wczytaj({"[PartiaG]|123456789-001|"});
        QCOMPARE(k.s.fx.messages.titles(), QStringList{"WCZYTYWANIE"});
        QVERIFY(k.s.fx.messages.texts()[0].startsWith("Niepoprawny format wczytywanego pliku!\rByć może"));
        // A later batch of another month: nothing is written.
        k.s.fx.messages.clear();
        QStringList inny = DwiePartie;
        // Only the month differs from the original line. The first batch of the file is valid, so
        // a count of 0 shows that the dates are checked before anything is written.
        inny[7] = "[Partia]|1401|L2|12.04.2024|GrI||";
        k.wczytaj(inny);
        QVERIFY(k.s.fx.messages.texts().last().startsWith("Wczytywany plik zawiera dane z miesiąca 04 (Kwiecień)"));
        QCOMPARE(k.s.gr.scalar("SELECT count(*) FROM Partia").toInt(), 0);
        // A batch of another district: told, then refused with its values left in the batch
        // frame for the operator; nothing is written.
        k.s.fx.messages.clear();
        QStringList obcy = DwiePartie;
        obcy[7] = "[Partia]|1402|L2|12.03.2024|GrI||";
        k.wczytaj(obcy);
        // Two boxes come in a fixed order: the notice about the other district's code, then the
        // refusal of the batch.
        QCOMPARE(k.s.fx.messages.titles(), (QStringList{"INFORMACJA", "OSTRZEŻENIE"}));
        QVERIFY(k.s.fx.messages.texts()[0].startsWith("Wczytywany plik zawiera dane z kodem powiatu 1402."));
        QVERIFY(k.s.w<QWidget>(k.s.oknoGr, "FramePartia")->isVisible());
        QCOMPARE(k.s.p("TextPowiat")->text(), QString("1402"));
        QCOMPARE(k.s.gr.scalar("SELECT count(*) FROM Partia").toInt(), 0);
        // An animal already in the month under the same herd number: No writes nothing.
        k.s.partiaGr(1);
        // The herd number and the ear tag repeat the first herd seat and the first animal of
        // DwiePartie, which is what raises the question.
        k.s.siedzibaGr(1, 1, "123456789-001");
        k.s.zwierze(1, 1, "PL123456789012");
        k.s.fx.messages.clear();
        // The answer has to be queued before the import starts, because the question comes up
        // during the click.
        k.s.fx.messages.answer(msg::Answer::No);
        k.wczytaj(DwiePartie);
        QCOMPARE(k.s.fx.messages.titles(), QStringList{"Kontrola poprawności!"});
        // The file holds batches of 10.03 and 12.03, so the date 15.03.2024 can only come from the
        // animal already stored.
        QVERIFY(k.s.fx.messages.texts()[0].contains("z datą pobrania:  15.03.2024"));
        QCOMPARE(k.s.gr.scalar("SELECT count(*) FROM Partia").toInt(), 1);
    }

    // An error in a later batch leaves the month as it was: no batch, herd seat or animal
    // of the file stays, and the box names the line (and the field when one is to blame).
    void collectorErrorPartWayStoresNothing_data() {
        QTest::addColumn<int>("wiersz");
        QTest::addColumn<QString>("linia");
        QTest::addColumn<QString>("blad");
        QTest::newRow("oedema code no number") << 9 << zwierzeKolektora("PL000000000004", "XX", "01.01.2019", "5", "", "x", "9", "")
                                               << "Błąd eksportu! 13 wiersz 10, pole 17: Niezgodność typów";
        // The number has 14 characters, one more than a full number such as 123456789-001. Only
        // the start of the message is compared.
        QTest::newRow("herd number too long") << 8 << "[PartiaG]|98765432100123|"
                                              << "Błąd eksportu! 3163 ";
    }
    void collectorErrorPartWayStoresNothing() {
        QFETCH(int, wiersz);
        QFETCH(QString, linia);
        QFETCH(QString, blad);
        Kolektor k;
        QStringList plik = DwiePartie;
        plik[wiersz] = linia;
        k.wczytaj(plik);
        // The animals of the first batch may raise their own warnings before the error, so the
        // last box is the one to look at.
        const QString ostatni = k.s.fx.messages.texts().last();
        QVERIFY2(ostatni.startsWith(blad), qPrintable(ostatni));
        QCOMPARE(k.s.fx.messages.titles().last(), QString("EKSPORT DO PLIKU"));
        // The first batch had two herd seats and three animals to store before the error came, so
        // zero rows in each table means that those were undone too.
        for (const char* t : {"Partia", "PartiaG", "Badanie", "Klucz1", "Klucz2"})
            QVERIFY2(k.s.gr.scalar(QString("SELECT count(*) FROM ") + t).toInt() == 0, t);
        // The window shows no batch the file left behind.
        QCOMPARE(k.s.oknoGr->zrodloPartii()->ile(), 0);
        // The sample window may never have been created, and that is as good as hidden. What must
        // not happen is that it stays open on a herd seat that no longer exists.
        auto* probki = SrodowiskoGr::FormBadanieGrOkno();
        QVERIFY(!probki || !probki->isVisible());
        // The button must be usable again after a failed import, or the operator could not try a
        // corrected file.
        QVERIFY(k.s.w<QPushButton>(k.s.oknoGr, "ComWczytKolektor")->isEnabled());
    }

    // A collector file that lost its CRs keeps its herd seats and animals.
    void collectorWithLfLineEnds() {
        Kolektor k;
        // The text is written directly instead of through wczytaj, which takes a list of lines and
        // gives no say over the line ends. The last line gets its "\n" as well.
        cp1250::writeText(k.plik, DwiePartie.join('\n') + '\n');
        k.s.otworzGr();
        k.pliki.choose(k.plik);
        k.s.klikGr("ComWczytKolektor");
        // The counts are those of the same file with ordinary line ends: 2, 3 and 4.
        QCOMPARE(k.s.gr.scalar("SELECT count(*) FROM Partia").toInt(), 2);
        QCOMPARE(k.s.gr.scalar("SELECT count(*) FROM PartiaG").toInt(), 3);
        QCOMPARE(k.s.gr.scalar("SELECT count(*) FROM Badanie").toInt(), 4);
    }

    // ------------------------------------------------------------ animal sheet

    void sheetEntersTheTuberculinRows() {
        SrodowiskoGr s("3012");
        desktop::Recorder pliki;
        // The batch is comparative, so both the bovine and the avian columns of the sheet are used
        // and the readings land in Klucz2.
        s.partiaGr(1, "2");
        s.siedzibaGr(1, 1, "123456789-001");
        s.otworzGr();
        gruzlica::FormBadanieGr* okno = s.probki();
        QVERIFY(s.w<QPushButton>(okno, "ComWczyt")->isVisible());
        const QString plik = s.fx.local(R"(C:\Tavrel\Import\zwierzeta.xlsx)");
        QDir().mkpath(QFileInfo(plik).absolutePath());
        TestSheet a;
        // The headings are uneven on purpose: an apostrophe before the ear tag, blanks around the
        // sex, a capital and a space in the tuberculosis mark. The columns must still be found.
        a.rows << QVariantList{"Numer w stadzie", "Nr próbki", "'Nr kolczyka", "Data urodzenia", " Płeć ", "Bad. Gruźl.", "Bad.bruc.",
                               "Tbc.Bovi.grub.I", "Tbc.Bovi.grub.II", "Charakter obrzęku", "Tbc.Avi.grub.I", "Tbc.Avi.grub.II", "Gatunek"};
        a.rows << QVariantList{"1", "1", "PL123456789012", QDate(2020, 1, 1), "XX", "T", "", "10", "11", "martwica", "10", "10,5", "Bydło"};
        // This row carries the mark but no birth date, so the save refuses it with "Wpisz wiek!"
        // and the walk continues.
        a.rows << QVariantList{"2", "2", "PL000000000002", "", "XX", "T", "T", "8", "9", "", "8", "8", "Bydło"};
        // This animal is marked for the other test only, so it is passed over without a box and
        // must not be stored.
        a.rows << QVariantList{"3", "3", "PL000000000003", QDate(2023, 1, 1), "XY", "", "T", "", "", "", "", "", "Bydło"};
        writeXlsx(plik, {a});
        pliki.choose(plik);
        s.fx.messages.clear();
        s.klikB("ComWczyt");
        // The positive animal is warned about by the save, the one without an age refused by
        // it, and the walk goes on to its end.
        QCOMPARE(s.fx.messages.texts(), (QStringList{"Uwaga! Wynik dodatni w badaniu porównawczym!", "Wpisz wiek!",
                                                     "Wczytywanie danych zakończone powodzeniem!"}));
        QCOMPARE(s.gr.scalar("SELECT count(*) FROM Badanie").toInt(), 1);
        const auto a1 = s.gr.first("SELECT * FROM Badanie WHERE NrKolczyka = 'PL123456789012'");
        QCOMPARE(a1->text("Plec"), QString("Krowa"));
        const auto o1 = s.gr.first("SELECT * FROM Klucz2 WHERE NrProbki = ?", {a1->value("NrProbki")});
        // The bovine readings 10 and 11 give a difference of 1, and the necrosis makes the
        // reaction positive, just as in the collector file.
        QCOMPARE(o1->text("WynikB"), *WynikBydlecy("1", "martwica"));
        QVERIFY(!s.gr.first("SELECT * FROM Badanie WHERE NrKolczyka = 'PL000000000003'"));
        // A second run on the herd seat is refused.
        s.fx.messages.clear();
        s.klikB("ComWczyt");
        QVERIFY(s.fx.messages.texts()[0].startsWith("Możesz wczytać dane tylko do pustego protokołu!"));
    }

    // The sex of cattle by the chromosome code; no age gives a heifer, not an error.
    void sheetEntrySex_data() {
        QTest::addColumn<QString>("plec");
        QTest::addColumn<QString>("gatunek");
        QTest::addColumn<QString>("dataUr");
        QTest::addColumn<QString>("wynik");
        // On the date used below, 10.03.2024, an animal born on 01.01.2020 is four years old and a
        // cow, while one born on 01.01.2023 is fourteen months old and still a heifer.
        QTest::newRow("cow") << "XX" << "Bydło" << "01.01.2020" << "Krowa";
        QTest::newRow("young") << "XX" << "Bydło" << "01.01.2023" << "Jałówka";
        QTest::newRow("no age") << "XX" << "Bydło" << "" << "Jałówka";
        // A male needs no age. A species other than cattle, or a missing code, gives an empty sex
        // rather than a guess.
        QTest::newRow("bull") << "XY" << "Bydło" << "" << "Buhaj";
        QTest::newRow("sheep") << "XX" << "Owce" << "" << "";
        QTest::newRow("no code") << "" << "Bydło" << "" << "";
    }
    void sheetEntrySex() {
        QFETCH(QString, plec);
        QFETCH(QString, gatunek);
        QFETCH(QString, dataUr);
        QFETCH(QString, wynik);
        wspolne::WierszArkusza w;
        w.plec = plec;
        w.gatunek = gatunek;
        w.dataUr = dataUr;
        // The date passed in is the day for which the age is worked out, so the expected cow and
        // heifer depend on it.
        const WpisZwierzeciaGr e = WpisZArkusza(w, QDate(2024, 3, 10));
        QCOMPARE(e.dane.plec, wynik);
        QCOMPARE(e.dane.ciaza, QString("0"));
        // An empty oedema in the sheet becomes "brak", because the classification leaves the
        // result undecided for an oedema text it does not know.
        QCOMPARE(e.odczyt.obrzek, QString("brak"));
    }

    void sheetPlanEnds_data() {
        QTest::addColumn<QList<QVariantList>>("wiersze");
        QTest::addColumn<int>("koniec");
        QTest::addColumn<int>("wierszy");
        // The thickness and oedema columns are left out, and the last row of the table is still
        // read, so a sheet may lack them.
        const QVariantList naglowek{"Numer w stadzie", "Nr próbki", "Nr kolczyka", "Data urodzenia", "Płeć", "Bad.gruźl.", "Gatunek"};
        QTest::newRow("no header") << QList<QVariantList>{{"x"}, {"y"}} << int(PlanArkuszaGr::BezNaglowka) << 0;
        QTest::newRow("missing column") << QList<QVariantList>{{"Numer w stadzie", "Nr próbki", "Nr kolczyka"}}
                                        << int(PlanArkuszaGr::NiezgodnyFormat) << 0;
        // The second animal has no sex. Reading ends there as incomplete, but the plan keeps the
        // complete row before it, hence one row.
        QTest::newRow("incomplete row") << QList<QVariantList>{naglowek, {"1", "1", "PL1", "01.01.2020", "XX", "T", "Bydło"},
                                                               {"2", "2", "PL2", "01.01.2020", "", "T", "Bydło"}}
                                        << int(PlanArkuszaGr::Niepelne) << 1;
        QTest::newRow("read") << QList<QVariantList>{naglowek, {"1", "1", "PL1", "01.01.2020", "XX", "T", "Bydło"}}
                              << int(PlanArkuszaGr::Wczytany) << 1;
    }
    void sheetPlanEnds() {
        // The table holds the ending as an int, and the result is cast the same way before it is
        // compared.
        QFETCH(QList<QVariantList>, wiersze);
        QFETCH(int, koniec);
        QFETCH(int, wierszy);
        SrodowiskoGr s;
        const QString plik = s.fx.local(R"(C:\Tavrel\Import\plan.xlsx)");
        QDir().mkpath(QFileInfo(plik).absolutePath());
        TestSheet a;
        a.rows = wiersze;
        writeXlsx(plik, {a});
        // The row count passed in includes the heading row, while the plan's own rows do not: two
        // rows in the sheet give one row in the plan.
        const PlanArkuszaGr p = PlanujArkuszGr(spreadsheet::Workbook::open(plik).sheet(1), int(wiersze.size()));
        QCOMPARE(int(p.koniec), koniec);
        QCOMPARE(int(p.wiersze.size()), wierszy);
    }
};

TAVREL_TEST(GruzlicaKolektorTest)
#include "test_gruzlica_kolektor.moc"
