// The bluetongue batch window's file side driven through its buttons with the file dialogs
// and the mail recorded: the order file equal to a checked-in file and mailed to the
// bluetongue laboratory, the count check's outcomes, the header read into a new batch and
// the rest of the file read after the save into an empty month giving the same bytes
// again, the ear-tag pre-scan, and the laboratory's result file with its refusals, both
// completion outcomes, several batches in one file and voivodeship "24".
#include "core/exchange/linie.h"
#include "platform/codepage.h"
#include "platform/desktop/okna/desktop.h"
#include "platform/mail.h"
#include "platform/places.h"
#include "core/slowniki.h"
#include "programmes/common/siatki_partii.h"
#include "programmes/common/zrodlo_danych.h"
#include "support/testmain.h"
#include "test_btv_wspolne.h"
#include "test_wymiana_wspolne.h"
#include "test_wyniki_wspolne.h"

#include <QDir>
#include <QStandardPaths>
#include <QTest>

using namespace tavrel;
using namespace tavrel::test;

namespace {

// Joins the shared file fixture to the sample batch and the mail recorder used below. The default
// district 1401 is also the default in wyniki(), so a result file built without naming a district
// belongs to the window's own.
struct PlikiBtv : PlikiPartii<Btv> {
    explicit PlikiBtv(const QString& kod = QStringLiteral("1401")) : PlikiPartii(kod) {}
    // Gives a single value as text. NULL comes back as an empty string and compares equal to
    // QString(), so a test that must tell NULL from empty text asks for IS NULL in the SQL itself.
    QString pole(const QString& sql) const { return c.b().scalar(sql).toString(); }
    // Batch 3 with three herd seats (the middle one without samples) and three samples,
    // remarks typed over two lines.
    void partiaTrzy() const {
        // BadanieNr 2 and NaUzdrowieniu T come back as OptionBad2 and CheckNaUzdr when the header
        // is read in again. The remark holds a typed CR LF, which the export must not let through
        // unchanged.
        c.partia(3, {{"LECZNICA", "Lecznica Weterynaryjna"},
                     {"LEKARZ", "Jan Kos"},
                     {"Uwagi", "pilne\r\nważne"},
                     {"NaUzdrowieniu", "T"},
                     {"BadanieNr", "2"}});
        // The line break in the herd seat's remark puts the same strain on the [PartiaG] line that
        // the batch remark puts on the header.
        c.siedziba(11, 3, QStringLiteral("123456789-001"), {{"Uwagi", "stado\r\nmałe"}, {"MiejscowoscPobr1", "Borki"}});
        // This seat has no samples and a NULL Ogolem. The read-back test looks for exactly this
        // row, to see that an absent total does not return as a zero.
        c.siedziba(12, 3, QStringLiteral("123456789-002"), {{"Ogolem", QVariant()}, {"BudynekNr", "A"}});
        // The 7 animals in the building are what the result files quote, through
        // stadoBtv("123456789-003", "1", "7"), to pick this seat when another batch has the same
        // herd number.
        c.siedziba(13, 3, QStringLiteral("123456789-003"), {{"WBudynku", 7}});
        // The richest sample: an age with a fraction, letters outside ASCII, a flag and a remark
        // over two lines, so that the order file has something in most of its sample fields.
        c.probka(11, 1, QStringLiteral("K1"), {{"Wiek", 2.5}, {"WiekTyp", "lat"}, {"Rasa", "HF"}, {"Masc", "czarno-biała"},
                                              {"Ciaza", "3"}, {"PozaPlanem", "T"}, {"Uwagi", "kulawa\r\nlewa"}});
        // This sample already has a Wynik but no Elisa. Tests that want to know whether a result
        // file left a trace must therefore count Elisa, not Wynik.
        c.probka(11, 2, QStringLiteral("K2"), {{"Wiek", 8}, {"WiekTyp", "m-c"}, {"NieBadaj", "T"}, {"Wynik", "ujemny"}});
        // Sample numbers run on through the batch, so the one sample of seat 13 is number 3 and a
        // result line for it has to say 3.
        c.probka(13, 3, QStringLiteral("K3"), {{"Gatunek", "owca"}, {"Plec", "maciorka"}});
    }

    // Recorder of outgoing mail; the tests read its wyslane list after the button has been
    // clicked.
    NagranaPoczta poczta;
};

// A result file of the given herd and sample lines under the header.
QStringList wyniki(const QStringList& dalej, const QString& powiat = QStringLiteral("1401"),
                   const QString& data = QStringLiteral("15.03.2024"), const QString& dataWynikow = {}) {
    // A title line, then the header of 15 fields. Counted from 0, the district is field 2, the
    // sampling date field 8 and the laboratory's results date field 14. In the order file's header
    // the district is field 1 and the date field 7, so the two layouts are one place apart.
    return QStringList{QStringLiteral("Wyniki badań"),
                       LiniaPliku({"[WynikPartiaBTV]", "", powiat, "", "", "", "", "", data, "", "", "", "", "", dataWynikow})} +
           dalej;
}
QString stadoBtv(const QString& nr, const QString& budynek = QStringLiteral("1"), const QString& wBudynku = QStringLiteral("20")) {
    // A herd line of 13 fields: the marker, the herd number in field 1, the building in field 10
    // and the animals in it in field 11. The last two decide between seats that share a herd
    // number.
    return LiniaPliku({"[PartiaG]", nr, "", "", "", "", "", "", "", "", budynek, wBudynku, ""});
}
QString probkaBtv(const QString& nrStado, const QString& nrProbki, const QString& elisa, const QString& wynik) {
    // A sample line of 14 fields without a marker: number in herd, sample number, then Elisa in
    // field 11 and the result in field 12. It belongs to the herd line before it, so the order of
    // lines in a test file matters.
    return LiniaPliku({nrStado, nrProbki, "", "", "", "", "", "", "", "", "", elisa, wynik, ""});
}

}  // namespace

// The tests build a PlikiBtv of their own, so months, queued dialogs and recorded mail do not pass
// from one to the next.
class BtvPlikiTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // ------------------------------------------------------------ order file out

    void theOrderFileIsTheCheckedInOneAndGoesToTheLaboratory() {
        PlikiBtv w;
        w.partiaTrzy();
        // Clears the table first, so that the address can come from no row but the one inserted
        // next.
        g().BazaStale.exec("DELETE FROM PODATNIK");
        // The blanks round the address are deliberate input: the recorded recipient further down
        // must have none.
        g().BazaStale.insert("PODATNIK", {{"MailLabBTV", " btv@piwet.pl "}});
        w.c.otworz();
        // The answer Yes goes to the question whether to mail the file, the single message
        // expected here.
        const QString cel = w.zapisz(QStringLiteral("zamowienie"), msg::Answer::Yes);
        QCOMPARE(w.pliki.dialogs.size(), 1);
        // The proposed name is built from the batch: district 1401, sampling date 15.03.2024 and
        // batch 3 give the folder 20240315 and the file BTV_1401_20240315-3, followed by the
        // version suffix.
        QCOMPARE(w.pliki.dialogs[0].dir,
                 w.c.s.fx.local(R"(C:\Tavrel\Eksport\20240315\BTV_1401_20240315-3)") + WersjaPliku());
        QCOMPARE(w.c.komunikaty().texts(), QStringList{PytanieOWysylke});
        // The raw bytes are kept undecoded, so the comparison with the checked-in file also covers
        // the code page and the line ends.
        const QByteArray bajty = czytaj(cel);
        QCOMPARE(bajty, czytaj(Dane("zamowienie_partii_btv.txt")));
        // The expected widths by kind of line: 18 for the header, 13 for a herd line and 14 for
        // the unmarked sample lines, the same widths as the line builders and the header list in
        // these tests.
        QVERIFY(SeparatoryLinii(bajty, {{"[PartiaBTV]", 18}, {"[PartiaG]", 13}}, 14));
        // a carriage return typed in a remark is a blank, its line feed stays in the line
        QVERIFY(bajty.contains("pilne \nwa"));
        QCOMPARE(w.poczta.wyslane.size(), 1);
        QCOMPARE(w.poczta.wyslane[0].adresat, QStringLiteral("btv@piwet.pl"));
        // The 3 in the subject is the number of samples in the whole batch, two from seat 11 and
        // one from seat 13.
        QCOMPARE(w.poczta.wyslane[0].temat, QStringLiteral("BTV-Powiat: 1401, data pobrania: 15.03.2024, ilość próbek: 3"));
        QCOMPARE(places::local(w.poczta.wyslane[0].zalacznik), cel);
    }

    void thePackedFileIsMailed() {
        // Packing needs the external 7za program, so without it on the search path the test is
        // skipped, not failed.
        if (QStandardPaths::findExecutable("7za").isEmpty()) QSKIP("7za is not installed");
        PlikiBtv w;
        w.partiaTrzy();
        // This parameter row is what turns packing on. The previous test has no such row and finds
        // the plain file attached.
        g().BazaStale.insert("PARAMETRY", {{"KLUCZ", "Szyfr7z"}, {"PARAM3", true}});
        w.c.otworz();
        const QString cel = w.zapisz(QStringLiteral("zamowienie"), msg::Answer::Yes);
        QCOMPARE(w.poczta.wyslane.size(), 1);
        QVERIFY(w.poczta.wyslane[0].zalacznik.endsWith("zamowienie.7z"));
        // The plain order file must still be there after packing; the archive is an addition, not
        // a replacement.
        QVERIFY(QFile::exists(cel));
    }

    // The columns are the stored number of samples, whether the samples exist, the answer to the
    // first question, the beginnings of the messages in order, the number stored afterwards and
    // whether the file was written.
    void theCountCheck_data() {
        QTest::addColumn<QString>("ilosc");
        QTest::addColumn<bool>("probki");
        QTest::addColumn<int>("odpowiedz");
        QTest::addColumn<QStringList>("poczatki");
        QTest::addColumn<QString>("poIlosc");
        QTest::addColumn<bool>("plik");
        // The texts are matched by their beginnings, so the numbers inside the full messages need
        // not be repeated in the table.
        const QString brak = QStringLiteral("Brak zdefiniowanej"), niezgodnosc = QStringLiteral("Niezgodność"),
                      przerwanie = QStringLiteral("Przerwanie wysyłania"), zero = QStringLiteral("Brak ilości próbek!"),
                      mail = QStringLiteral("Plik przygotowany");
        const int tak = int(msg::Answer::Yes), nie = int(msg::Answer::No);
        // The stored 3 equals the three samples, so the first question to appear is already the
        // one about mailing, and it takes the answer No.
        QTest::newRow("equal") << "3" << true << nie << QStringList{mail} << "3" << true;
        QTest::newRow("empty, Yes stores it") << "" << true << tak << QStringList{brak, mail} << "3" << true;
        // After No the number stays empty, and an empty number then ends in the message about the
        // missing count with no file written.
        QTest::newRow("empty, No") << "" << true << nie << QStringList{brak, zero} << "" << false;
        // Yes replaces the stored 5 by the counted 3 and the export goes on; No in the next row
        // keeps the 5 and stops it.
        QTest::newRow("differs, Yes") << "5" << true << tak << QStringList{niezgodnosc, mail} << "3" << true;
        QTest::newRow("differs, No") << "5" << true << nie << QStringList{niezgodnosc, przerwanie} << "5" << false;
        // Text that is no number is handled as a difference, with the same question as 5 against
        // 3, and No leaves the x as it was.
        QTest::newRow("no number") << "x" << true << nie << QStringList{niezgodnosc, przerwanie} << "x" << false;
        // Yes stores the counted 0 in place of 3, but a count of 0 is itself refused afterwards.
        // The changed number therefore stays although no file is written.
        QTest::newRow("no samples at all") << "3" << false << tak << QStringList{niezgodnosc, zero} << "0" << false;
    }
    void theCountCheck() {
        QFETCH(QString, ilosc);
        QFETCH(bool, probki);
        QFETCH(int, odpowiedz);
        QFETCH(QStringList, poczatki);
        PlikiBtv w;
        w.partiaTrzy();
        // An empty cell in the table stands for NULL in the column, not for an empty text.
        w.c.b().exec("UPDATE Partia SET IlProbek = ?", {ilosc.isEmpty() ? QVariant() : QVariant(ilosc)});
        if (!probki) w.c.b().exec("DELETE FROM Badanie");
        w.c.otworz();
        // The path must be queued before the click, because the dialog is answered while the click
        // is still running.
        w.pliki.choose(w.eksport(QStringLiteral("plik")));
        // Two answers are queued in order. The first goes to the count question, or to the mail
        // question when the counts agree; the second declines the mail after a settled count.
        w.c.komunikaty().answer(msg::Answer(odpowiedz));
        w.c.komunikaty().answer(msg::Answer::No);
        w.c.klik("ComMail");
        const QStringList teksty = w.c.komunikaty().texts();
        // The sizes are compared first, and a mismatch ends the test here, so the loop below
        // cannot index past the shorter list.
        QCOMPARE(teksty.size(), poczatki.size());
        for (int i = 0; i < teksty.size(); ++i) QVERIFY2(teksty[i].startsWith(poczatki[i]), qPrintable(teksty[i]));
        QTEST(w.pole("SELECT IlProbek FROM Partia"), "poIlosc");
        QTEST(QFile::exists(w.eksport(QStringLiteral("plik"))), "plik");
        // The close button must be usable again after a refusal as much as after a written file.
        QVERIFY(w.c.c<QPushButton>("ComZamk")->isEnabled());
    }

    void aBatchWithoutHerdSeatsWritesNothing() {
        PlikiBtv w;
        // Batch 4 is created without a single herd seat, which has to stop the export before any
        // path is asked for.
        w.c.partia(4);
        w.c.otworz();
        w.c.klik("ComMail");
        QCOMPARE(w.c.komunikaty().texts(), QStringList{"Brak wyników badań!"});
        QCOMPARE(w.c.komunikaty().titles(), QStringList{"EKSPORT"});
        QVERIFY(w.pliki.dialogs.isEmpty());
        // Nothing may be left on disk either, not even the dated folder that an export would
        // propose.
        QVERIFY(!QDir(w.eksport(QStringLiteral("20240315"))).exists());
    }

    // ------------------------------------------------------------ order files in

    // A header read, the batch saved and the rest of the same file read into it: the month
    // emptied before, the file written again is the same bytes.
    void aFileReadBackIntoAnEmptyMonthIsWrittenAgainTheSame() {
        PlikiBtv w;
        w.partiaTrzy();
        w.c.otworz();
        const QByteArray pierwszy = czytaj(w.zapisz(QStringLiteral("pierwszy")));
        // The first file is already written and held in memory, so the month can be emptied and
        // filled again from that file alone.
        w.oproznijMiesiac();
        w.c.otworz();
        w.wczytajNaglowekZPlikiem(QStringLiteral("pierwszy"));
        // While the rest of the file waits for the batch to be saved, CheckNast is cleared and
        // locked.
        QVERIFY(!w.c.check("CheckNast")->isChecked());
        QVERIFY(!w.c.check("CheckNast")->isEnabled());
        QVERIFY(w.c.check("CheckNaUzdr")->isChecked());
        QVERIFY(w.c.c<QRadioButton>("OptionBad2")->isChecked());
        QCOMPARE(w.c.combo("ComboLekarz")->currentText(), QStringLiteral("Jan Kos"));
        // The blank that replaced the carriage return is read back as a blank. The text now
        // differs from what was typed, yet exporting it must still give the same bytes.
        QCOMPARE(w.c.c<QPlainTextEdit>("TextUwagi")->toPlainText(), QStringLiteral("pilne \nważne"));
        // Saving the batch triggers the second half of the load: three herd seats and three
        // samples must arrive.
        w.zapiszPartieZPlikiem(3, 3);
        // The comparison with NULL is made in the SQL because pole() would show a NULL and an
        // empty text alike.
        QCOMPARE(w.pole("SELECT count(*) FROM PartiaG WHERE NrGospod = '123456789-002' AND Ogolem IS NULL"), QStringLiteral("1"));
        QCOMPARE(czytaj(w.zapisz(QStringLiteral("drugi"))), pierwszy);
    }

    void cancellingTheHeaderBatchDropsThePendingLoad() {
        PlikiBtv w;
        w.partiaTrzy();
        w.c.otworz();
        w.zapisz(QStringLiteral("plik"));
        // With CheckWczyt ticked, reading a header also arranges for the rest of the file to be
        // read after the save, which shows as WczytAuto in TrybWczytania.
        w.c.check("CheckWczyt")->setChecked(true);
        w.pliki.choose(w.eksport(QStringLiteral("plik")));
        w.c.klik("ComWczytPart");
        QCOMPARE(w.c.okno->TrybWczytania, QStringLiteral("WczytAuto"));
        w.c.klik("ComAnulujFr");
        // Cancelling has to clear the mode. If it stayed, the next batch saved by hand would pull
        // in the herd seats of the abandoned file.
        QCOMPARE(w.c.okno->TrybWczytania, QString());
        // a later batch saved by hand reads no file
        const int dialogi = w.pliki.dialogs.size();
        w.c.klik("ComDodajPr");
        w.c.c<QRadioButton>("OptionBad1")->setChecked(true);
        w.c.klik("ComZapiszFr");
        QCOMPARE(w.pliki.dialogs.size(), dialogi);
        // Still the three seats of the original batch: the new batch received none from the file.
        QCOMPARE(w.c.ile("PartiaG"), 3);
    }

    // The table gives the window's district, the header line, the message titles, whether the
    // batch frame opens, and the expected marking and purpose. The purpose is compared for
    // voivodeship 30 alone.
    void aHeaderIsReadIntoANewBatch_data() {
        QTest::addColumn<QString>("kod");
        QTest::addColumn<QString>("naglowek");
        QTest::addColumn<QStringList>("tytuly");
        QTest::addColumn<bool>("ramka");
        QTest::addColumn<QString>("oznaczenie");
        QTest::addColumn<QString>("cel");
        // A full header of 18 fields. Counted from 0, field 1 is the district, field 7 the
        // sampling date, field 8 the remarks, field 11 the marking and field 13 the purpose; the
        // shortened rows below cut this list.
        const QStringList p{"[PartiaBTV]", "1401", "2", "Vet", "Jan Kos", "PL", "krew", "15.03.2024", "uwagi", "T", "M",
                            "BTV2", "", "cel z pliku", "w oborze", "", "", ""};
        const QString caly = LiniaPliku(p);
        QTest::newRow("whole") << "1401" << caly << QStringList{} << true << "BTV2" << "";
        // The replacement works on a copy, so p keeps 1401 for the rows that follow.
        QTest::newRow("whole, voivodeship 30") << "3001" << LiniaPliku(QStringList(p).replaceInStrings("1401", "3001"))
                                               << QStringList{} << true << "BTV2" << "cel z pliku";
        // A header from another district is announced but still read, in contrast to a result
        // file, which is refused for the same reason.
        QTest::newRow("another district") << "1465" << caly << QStringList{"INFORMACJA"} << true << "BTV2" << "";
        // The first nine fields end with the remarks, so the marking is absent from the line and
        // the box shows BTV instead of BTV2.
        QTest::newRow("older, ends after the remarks") << "1401" << LiniaPliku(p.mid(0, 9)) << QStringList{"INFORMACJA"} << true
                                                       << "BTV" << "";
        // Five fields end with the vet's name. The import reports an error, yet the frame stays
        // open with what was read up to there.
        QTest::newRow("cut after the vet") << "1401" << p.mid(0, 5).join(u'|') << QStringList{"IMPORT"} << true << "BTV"
                                           << "";
        // The header says April while the window stands in March, so no batch is begun at all.
        QTest::newRow("another month") << "1401" << LiniaPliku(QStringList(p).replaceInStrings("15.03.2024", "15.04.2024"))
                                       << QStringList{"INFORMACJA"} << false << "" << "";
        // The marker is matched with its letter case, so a lower-cased header counts as no header.
        QTest::newRow("lower-case marker") << "1401" << caly.toLower() << QStringList{"WCZYTYWANIE"} << false << "" << "";
    }
    void aHeaderIsReadIntoANewBatch() {
        QFETCH(QString, kod);
        QFETCH(QString, naglowek);
        QFETCH(QStringList, tytuly);
        QFETCH(bool, ramka);
        PlikiBtv w(kod);
        w.c.otworz();
        // Unticked, the header is read alone and no load is left pending; TrybWczytania must stay
        // empty in all rows.
        w.c.check("CheckWczyt")->setChecked(false);
        // The header stands on the second line, so the reader has to get past the title line
        // first.
        w.pliki.choose(w.plik(QStringLiteral("naglowek.txt"), {QStringLiteral("tytuł"), naglowek}));
        w.c.klik("ComWczytPart");
        QCOMPARE(w.c.komunikaty().titles(), tytuly);
        QCOMPARE(w.c.c<QGroupBox>("FramePartia")->isVisible(), ramka);
        QCOMPARE(w.c.okno->TrybWczytania, QString());
        // Reading a header merely fills the frame. The batch reaches the database when it is
        // saved, which this test does not do.
        QCOMPARE(w.c.ile("Partia"), 0);
        if (!ramka) return;
        // The month is empty, so the new batch is offered number 1; the header carries no batch
        // number that is taken over.
        QCOMPARE(w.c.e("TextNrPartii")->text(), QStringLiteral("1"));
        QCOMPARE(w.c.combo("ComboLecznica")->currentText(), QStringLiteral("Vet"));
        QTEST(w.c.combo("ComboOznaczenie")->currentText(), "oznaczenie");
        if (kod.startsWith(QLatin1String("30"))) QTEST(w.c.combo("ComboCelBadania")->currentText(), "cel");
    }

    void thePreScanAsksAboutAnEarTagOfTheSameHerdAndNoWritesNothing() {
        PlikiBtv w;
        w.partiaTrzy();
        w.c.otworz();
        w.skanWstrzymujeWczytanie(9, QStringLiteral("Nr kolczyka: PL005000001"), 3, 3);
    }

    // ------------------------------------------------------------ results in

    void theResultFileRefusesAndKeepsNothing_data() {
        // An empty tekst means that the title alone is compared, as for the two rows ending in
        // IMPORT.
        QTest::addColumn<QStringList>("plik");
        QTest::addColumn<QString>("tytul");
        QTest::addColumn<QString>("tekst");
        // A good herd and a good sample come before the faulty line in most rows, so a refusal
        // must also undo what had already been accepted from the same file.
        const QString s1 = stadoBtv(QStringLiteral("123456789-001")), p1 = probkaBtv("1", "1", "0,1", "ujemny");
        QTest::newRow("no header") << QStringList{p1} << "WCZYTYWANIE"
                                   << "Niepoprawny format wczytywanego pliku!\nSprawdź plik i wczytaj ponownie!";
        // Both the district and the month are wrong here and just the district is reported, which
        // fixes the order of the two checks.
        QTest::newRow("another district, another month too")
            << wyniki({s1, p1}, "1465", "15.04.2024") << "OSTRZEŻENIE"
            << "Wczytywany plik zawiera wyniki przeznaczone dla powiatu: 1465\nPrzerywam wczytywanie pliku!";
        // The month is the same and the year differs, so the comparison has to be made on year and
        // month together: 202303 against 202403.
        QTest::newRow("another year") << wyniki({s1, p1}, "1401", "15.03.2023") << "OSTRZEŻENIE"
                                      << "Wczytywany plik zawiera wyniki z miesiąca: 202303\nW oknie głównym programu "
                                         "zmień datę na odpowiedni miesiąc i wczytaj ponownie!";
        QTest::newRow("no date") << wyniki({s1, p1}, "1401", "") << "OSTRZEŻENIE"
                                 << "Wczytywany plik zawiera wyniki z miesiąca: \nW oknie głównym programu zmień datę na "
                                    "odpowiedni miesiąc i wczytaj ponownie!";
        QTest::newRow("a sample after an unknown herd")
            << wyniki({s1, p1, stadoBtv("999999999-001"), probkaBtv("1", "3", "0,2", "ujemny")}) << "OSTRZEŻENIE"
            << "Brak siedziby stada!\nPrzerywam wczytywanie pliku!";
        // Two seats hold this herd number. The building alone is given, without the number of
        // animals, and that is not enough to choose between them.
        QTest::newRow("an ambiguous herd without its count")
            << wyniki({s1, p1, stadoBtv("123456789-003", "1", ""), probkaBtv("1", "3", "0,2", "ujemny")}) << "OSTRZEŻENIE"
            << "Brak siedziby stada!\nPrzerywam wczytywanie pliku!";
        QTest::newRow("a line of separators") << wyniki({s1, p1, QStringLiteral("||||||||||||")}) << "WCZYTYWANIE"
                                              << "Znaleziono pustą linię w pliku, który został zmieniony przez \nręczną "
                                                 "ingerencję lub program antywirusowy!\nPrzerywam dalsze wczytywanie!\n"
                                                 "Sprawdź czy każda siedziba stada w partii nr: 3 ma wczytane wyniki!";
        // The x stands where the number in the herd belongs, so the line fails as data and not as
        // an unknown sample.
        QTest::newRow("a letter for a number") << wyniki({s1, p1, probkaBtv("x", "2", "0,1", "ujemny")}) << "IMPORT" << "";
        QTest::newRow("a second header") << wyniki({s1, p1, LiniaPliku({"[WynikPartiaBTV]", "", "1401"})}) << "IMPORT" << "";
    }
    void theResultFileRefusesAndKeepsNothing() {
        QFETCH(QStringList, plik);
        QFETCH(QString, tytul);
        QFETCH(QString, tekst);
        PlikiBtv w;
        w.partiaTrzy();
        // another batch holds the third herd number too, in another building
        w.c.partia(5);
        w.c.siedziba(21, 5, QStringLiteral("123456789-003"), {{"BudynekNr", "2"}});
        w.c.otworz();
        w.pliki.choose(w.plik(QStringLiteral("wyniki.txt"), plik));
        w.c.klik("ComWczytWynik");
        QCOMPARE(w.c.komunikaty().titles(), QStringList{tytul});
        if (!tekst.isEmpty()) QCOMPARE(w.c.komunikaty().texts().first(), tekst);
        // Elisa is counted because sample K2 has a Wynik from the start, while no sample of the
        // fixture has an Elisa value.
        QCOMPARE(w.pole("SELECT count(*) FROM Badanie WHERE Elisa IS NOT NULL"), QStringLiteral("0"));
        QCOMPARE(w.pole("SELECT count(*) FROM Partia WHERE Wyniki IS NOT NULL"), QStringLiteral("0"));
        QVERIFY(w.c.c<QPushButton>("ComZamk")->isEnabled());
        // The waiting panel has to disappear after a refusal too, or the window would look busy
        // for good.
        QVERIFY(w.c.c<QWidget>("FrameCzekaj")->isHidden());
    }

    // Two batches in one file, both flagged: one complete, one not; the ambiguous herd
    // number found by its building and the animals in it.
    void everyBatchOfTheFileIsFlagged() {
        PlikiBtv w;
        w.partiaTrzy();
        w.c.partia(5);
        w.c.siedziba(21, 5, QStringLiteral("123456789-003"), {{"BudynekNr", "2"}, {"WBudynku", 7}});
        // Batch 5 gets two samples and the file brings a result for K9 alone, which makes this the
        // incomplete batch.
        w.c.probka(21, 1, QStringLiteral("K9"));
        w.c.probka(21, 2, QStringLiteral("K8"));
        w.c.otworz();
        // Sample 7 in the first 123456789-003 seat exists nowhere in the month: its line is passed
        // over and batch 3 still counts as complete. The two seats with that number differ in
        // building, 1 and 2, and both quote 7 animals.
        w.pliki.choose(w.plik(QStringLiteral("wyniki.txt"),
                              wyniki({stadoBtv("123456789-001"), probkaBtv("1", "1", "0,1", "ujemny"),
                                      probkaBtv("2", "2", "0,9", "dodatni"), stadoBtv("123456789-003", "1", "7"),
                                      probkaBtv("3", "3", "0,2", "ujemny"), probkaBtv("7", "7", "0,3", "ujemny"),
                                      stadoBtv("123456789-003", "2", "7"), probkaBtv("1", "1", "1,5", "dodatni")})));
        w.c.klik("ComWczytWynik");
        QCOMPARE(w.c.komunikaty().titles(), (QStringList{"INFORMACJA", "INFORMACJA"}));
        QCOMPARE(w.c.komunikaty().texts(),
                 (QStringList{"Wyniki zostały wczytane do partii nr: 3\nPartia zawiera komplet wyników!\nUstawiam znacznik "
                              "'Wyniki' na Tak!",
                              "Wyniki zostały wczytane do partii nr: 5\nUwaga! Wyniki w partii nie są kompletne!"}));
        // K2 had the result ujemny before. The file's dodatni replaces it, so an imported result
        // overwrites a stored one.
        QCOMPARE(w.pole("SELECT Elisa || ' ' || Wynik FROM Badanie WHERE KodKreskowy = 'K2'"), QStringLiteral("0,9 dodatni"));
        QCOMPARE(w.pole("SELECT Wynik FROM Badanie WHERE KodKreskowy = 'K9'"), QStringLiteral("dodatni"));
        QCOMPARE(w.pole("SELECT Wynik FROM Badanie WHERE KodKreskowy = 'K8'"), QString());
        // the laboratory's remark is not the sample's
        QCOMPARE(w.pole("SELECT Uwagi FROM Badanie WHERE KodKreskowy = 'K3'"), QString());
        QCOMPARE(w.pole("SELECT Wyniki FROM Partia WHERE Partia = 3"), QStringLiteral("T"));
        // For district 1401 the results date is the day of the import. Voivodeship 24, tested
        // below, takes the date from the file instead.
        QCOMPARE(w.c.b().scalar("SELECT DataWyniki FROM Partia WHERE Partia = 3").toDate(), QDate::currentDate());
        QCOMPARE(w.pole("SELECT Wyniki FROM Partia WHERE Partia = 5"), QString());
        // The window ends on batch 3, although the last result line of the file went to batch 5.
        QCOMPARE(w.c.okno->zrodloPartii()->tekst(QStringLiteral("Partia")), QStringLiteral("3"));
    }

    // Read twice: the stored results date is asked about; No keeps it, the flag stays.
    void aStoredResultsDateIsAskedAbout() {
        PlikiBtv w;
        w.partiaTrzy();
        // A results date is stored without the flag, so the question must depend on the date
        // alone.
        w.c.b().exec("UPDATE Partia SET DataWyniki = ?", {QDate(2024, 3, 20)});
        w.c.otworz();
        // The file has no line for K2, which is marked NieBadaj and already has a result. The
        // batch is nevertheless flagged complete at the end of this test.
        w.pliki.choose(w.plik(QStringLiteral("wyniki.txt"),
                              wyniki({stadoBtv("123456789-001"), probkaBtv("1", "1", "0,1", "ujemny"),
                                      stadoBtv("123456789-003", "1", "7"), probkaBtv("3", "3", "0,2", "ujemny")})));
        w.c.komunikaty().answer(msg::Answer::No);
        w.c.klik("ComWczytWynik");
        // Three messages in order: the question about the date, the notice that it was kept, and
        // the report of the loaded results.
        QCOMPARE(w.c.komunikaty().titles(), (QStringList{"OSTRZEŻENIE!", "INFORMACJA", "INFORMACJA"}));
        QVERIFY(w.c.komunikaty().texts()[0].contains("ma już ustawioną datę wpisu wyników: 20.03.2024"));
        QCOMPARE(w.c.komunikaty().texts()[1], QStringLiteral("Zrezygnowano z zamiany daty wpisu wyników!\nSprawdź "));
        QCOMPARE(w.c.b().scalar("SELECT DataWyniki FROM Partia").toDate(), QDate(2024, 3, 20));
        QCOMPARE(w.pole("SELECT Wyniki FROM Partia"), QStringLiteral("T"));
    }

    void voivodeship24TakesTheLaboratorysDate_data() {
        QTest::addColumn<QString>("data");
        QTest::addColumn<bool>("komplet");
        QTest::addColumn<QDate>("poDacie");
        QTest::newRow("complete") << "18.03.2024" << true << QDate(2024, 3, 18);
        QTest::newRow("incomplete") << "18.03.2024" << false << QDate(2024, 3, 18);
        // 31 February cannot be read as a date, so the date already stored, 1 March, stays.
        QTest::newRow("no date") << "31.02.2024" << true << QDate(2024, 3, 1);
    }
    void voivodeship24TakesTheLaboratorysDate() {
        QFETCH(QString, data);
        QFETCH(bool, komplet);
        QFETCH(QDate, poDacie);
        PlikiBtv w(QStringLiteral("2461"));
        // The batch already has a results date, yet a single INFORMACJA is expected below: here
        // the laboratory's date replaces the stored one without the question that district 1401
        // gets.
        Btv::partia(w.c.b(), 3, {{"POWIAT", "2461"}, {"DataWyniki", QDate(2024, 3, 1)}});
        w.c.siedziba(11, 3, QStringLiteral("123456789-001"));
        w.c.probka(11, 1, QStringLiteral("K1"));
        w.c.probka(11, 2, QStringLiteral("K2"));
        w.c.otworz();
        QStringList dalej{stadoBtv("123456789-001"), probkaBtv("1", "1", "0,1", "ujemny")};
        // Without this second line K2 has no result, so the flag must stay empty while the date is
        // still taken over.
        if (komplet) dalej << probkaBtv("2", "2", "0,1", "ujemny");
        w.pliki.choose(w.plik(QStringLiteral("wyniki.txt"), wyniki(dalej, "2461", "15.03.2024", data)));
        w.c.klik("ComWczytWynik");
        QCOMPARE(w.c.komunikaty().titles(), QStringList{"INFORMACJA"});
        QCOMPARE(w.pole("SELECT Wyniki FROM Partia"), komplet ? QStringLiteral("T") : QString());
        QCOMPARE(w.c.b().scalar("SELECT DataWyniki FROM Partia").toDate(), poDacie);
    }

    void noBatchNoDialog() {
        PlikiBtv w;
        w.c.otworz();
        // With no batch in the month there is nothing to load results into, and the button does
        // nothing, without even a message.
        w.c.klik("ComWczytWynik");
        QVERIFY(w.pliki.dialogs.isEmpty());
        QVERIFY(w.c.komunikaty().entries.isEmpty());
    }

    void theCloseButtonHidesTheWindow() {
        PlikiBtv w;
        w.c.otworz();
        w.c.klik("ComZamk");
        // Closing hides the window and does not destroy it, so the pointer may still be asked
        // afterwards.
        QVERIFY(w.c.okno->isHidden());
        QCOMPARE(w.c.ile("Partia"), 0);
    }
};

// The generated moc source is included after this because the Q_OBJECT class is defined in a
// source file and not in a header.
TAVREL_TEST(BtvPlikiTest)
#include "test_btv_pliki.moc"
