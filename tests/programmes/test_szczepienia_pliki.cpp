// The vaccination files: a record's file and a day file equal checked-in Windows-1250 CR LF
// files; a day file written, imported into an empty month and written again gives the
// same bytes; the import's refusals (not a header first, another month after stored
// records, an ordinal that is no number: nothing kept), its questions on herd seats held
// (No skips the block, keeping the others), another district only reported, numbering
// after the month's highest; a "|" in any value refuses the file naming record and field.
#include "core/exchange/linie.h"
#include "core/exchange/przebieg.h"
#include "platform/codepage.h"
#include "programmes/common/duplikaty.h"
#include "programmes/vaccination/plik_szczepien.h"
#include "support/testmain.h"
#include "test_szczepienia_wspolne.h"
#include "test_wymiana_wspolne.h"

#include <QTest>

using namespace tavrel;
using namespace tavrel::szczepienia;
using namespace tavrel::test;

namespace {

// Takes the lines out of the writer's result. A refusal ends the whole run through qFatal with the
// place it names, so the std::get below is reached only when the variant holds lines and cannot
// throw.
QStringList linie(const std::variant<wymiana::Linie, wymiana::NiedozwolonySeparator>& w) {
    if (const auto* n = std::get_if<wymiana::NiedozwolonySeparator>(&w)) qFatal("separator: %s", qPrintable(n->miejsce));
    return std::get<wymiana::Linie>(w);
}

// Records 1 to 3 of 15 March: 3, none and 1 numbered sows.
void trzyRekordy() {
    Szczep::rekord(1, {{"Macior1", 3}, {"Tucznikow1", 2}});
    Szczep::numer(1, "Macior1", 1, "PL001");
    // Ordinal 3 goes in before ordinal 2, so a file written in insertion order would read PL001,
    // PL003, PL002 and differ from one sorted by ordinal. Keep this order, or the comparison with
    // the checked-in file loses that distinction.
    Szczep::numer(1, "Macior1", 3, "PL003");
    Szczep::numer(1, "Macior1", 2, "PL002");
    Szczep::rekord(2, {{"Macior1", QVariant()}, {"Tucznikow1", 5}});
    Szczep::rekord(3, {{"Macior1", 1}, {"Tucznikow1", 4}});
    Szczep::numer(3, "Macior1", 1, "PL301");
}

// Builds one header line with the district as its second field, the date as its third and the herd
// number as its sixth. The defaults agree with the district and the month that wczytaj passes on,
// so a plain call gives a record the import accepts, and a test changes only what it is about. The
// fixed 2, 3 and T are read back from the stored row in numberingAfter57AndLinesPassedOver.
QString naglowekSzczep(const QString& nrGospod, const QString& data = "15.03.2024", const QString& powiat = "1401") {
    return "[PartiaSzczepienia]|" + powiat + "|" + data + "|Vet-Med|Jan Kos|" + nrGospod +
           "|Nowak|Lipno|Polna 1|||Zgierz|Łódź|zakażone|2|3|tuczarnia|10|10|||||||||10||||||A|B|C|10|uwagi|T||||";
}

// Runs the import without the window, for district 1401 and the month MarzecSzcz. The first
// callback stands in for the question on a herd number already held: tak keeps the block, false
// skips it. The second only takes note of a foreign district and has no say in the outcome. A null
// list means the caller does not look at those calls.
szczepienia::WynikWczytania wczytaj(const QStringList& l, QStringList* pytania = nullptr, bool tak = true, QStringList* powiaty = nullptr) {
    return WczytajSzczepienia(
        g().BazaProgramu, l, "1401", MarzecSzcz,
        [&](const IstniejacaSiedziba& s) {
            // The herd number is noted before the answer is given, so the list shows what was
            // asked even when the block is then skipped.
            if (pytania) *pytania << s.nrGospod;
            return tak;
        },
        [&](const QString& p) {
            if (powiaty) *powiaty << p;
        });
}

}  // namespace

// The tests that touch the database construct a Szczep first and only then call its static helpers
// or the import. Export tests queue the file choice and the answers before the click, because the
// click runs straight through its dialogs. Import tests either call wczytaj with their own
// callbacks or write a file and go through ComWczytPart, where the pre-analysis runs as well.
class SzczepieniaPlikiTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void recordFileEqualsTheCheckedInFile() {
        Szczep s;
        // The owner and the remarks hold a bare CR and a bare LF. In a file where a line break
        // ends a record, the checked-in bytes therefore also fix what becomes of breaks inside a
        // value.
        const qint64 id = Szczep::rekord(1, {{"Wlasciciel", "Kowalski\rJan"}, {"Uwagi", "pilne\nważne\ri pilne"}, {"Macior1", 3}});
        Szczep::numer(1, "Macior1", 1, "PL001");
        Szczep::numer(1, "Macior1", 3, "PL003");
        Szczep::numer(1, "Macior1", 2, "PL002");
        // through the window: the save dialog on the day folder's proposed name, then No to mailing
        s.otworz();
        const QString cel = s.fx.local(R"(C:\Tavrel\Eksport\20240315\plik)");
        // The choice has to be queued before the click, since the save dialog is answered while
        // klik is still running.
        s.pliki.choose(cel);
        s.klik("ComMail");
        QCOMPARE(s.pliki.dialogs.size(), 1);
        QVERIFY(s.pliki.dialogs[0].dir.endsWith("Szczepienia_Partia1_20240315_PIW1401__wersja23_06_30"));
        // No answer was queued for this question, yet nothing is sent below: a question left
        // unanswered must not count as Yes.
        QCOMPARE(s.fx.messages.texts(), QStringList{"Plik przygotowany do wysłania!\nCzy wysłać teraz?"});
        QCOMPARE(czytaj(cel), czytaj(Dane("szczepienie_partia1.txt")));
        QVERIFY(s.wyslane.isEmpty());
        Q_UNUSED(id);
    }

    void recordFileRefusals() {
        Szczep s;
        s.otworz();
        s.klik("ComMail");
        QCOMPARE(s.fx.messages.texts(), QStringList{"Brak danych do wysłania!"});
        Szczep::rekord(1, {{"Czystopis", "N"}});
        // The window is opened again so that its list holds the new record. The comparison below
        // expects a single text, so the box from the first click must be gone by then.
        s.otworz();
        s.klik("ComMail");
        QCOMPARE(s.fx.messages.texts(),
                 QStringList{"Próba wysłania partii która nie jest czystopisem!\nUstaw czystopis i wyślij ponownie!"});
        // Both refusals come before the save dialog; no file name is asked for when there is
        // nothing to write or the record is not a fair copy.
        QVERIFY(s.pliki.dialogs.isEmpty());
    }

    void recordFileIsMailedToTheAujeszkyAddress() {
        Szczep s;
        // The address is stored with a blank on either side and expected without them in the mail,
        // so the sender has to trim it.
        g().BazaStale.insert("PODATNIK", {{"MailLabAuj", " auj@lab.pl "}});
        Szczep::rekord(1, {{"Macior1", QVariant()}, {"Tucznikow1", 5}});
        s.otworz();
        s.pliki.choose(s.fx.local(R"(C:\Tavrel\Eksport\x.txt)"));
        s.fx.messages.answer(msg::Answer::Yes);
        s.klik("ComMail");
        QCOMPARE(s.wyslane.size(), 1);
        QCOMPARE(s.wyslane[0].adresat, QString("auj@lab.pl"));
        QCOMPARE(s.wyslane[0].temat, QString("Szczepienia-Powiat: 1401, data szczepienia: 15.03.2024"));
        QCOMPARE(s.wyslane[0].tresc, QString(" "));
        // without an address: the box, then the placeholder recipient
        g().BazaStale.exec("DELETE FROM PODATNIK");
        s.fx.messages.clear();
        s.pliki.choose(s.fx.local(R"(C:\Tavrel\Eksport\x.txt)"));
        s.fx.messages.answer(msg::Answer::Yes);
        s.klik("ComMail");
        // The question whether to send comes first in this log, hence last(). The box does not
        // stop the mail: a second one is still handed over, with the placeholder as its recipient.
        QCOMPARE(s.fx.messages.texts().last(),
                 QString("Brak adresata wiadomości w bazie danych!\nWpisz adres email ręcznie przed wysłaniem wiadomości\n"
                         "lub w oknie użytkownik uzupełnij adres Laboratorium/PIW Aujeszky!"));
        QCOMPARE(s.wyslane.size(), 2);
        QCOMPARE(s.wyslane[1].adresat, wymiana::AdresZastepczy);
    }

    void aSeparatorInAnyValueRefusesNamingRecordAndField() {
        Szczep s;
        Szczep::rekord(4, {{"Gmina", "Zgierz|Łódź"}});
        const auto w = LinieSzczepien(CzytajSzczepienia(g().BazaProgramu), ZnacznikSzczepien);
        // The pointer leads into the variant, so w has to outlive it; the same holds for m and w2
        // below.
        const auto* n = std::get_if<wymiana::NiedozwolonySeparator>(&w);
        QVERIFY(n);
        QCOMPARE(n->miejsce, QString("partia nr 4, pole Gmina"));
        // The number goes in before its record exists. The two are tied by the record's number 5,
        // not by a row id, so the order does not matter here.
        Szczep::numer(5, "Macior1", 1, "A|B");
        Szczep::rekord(5, {{"Macior1", 1}});
        // Record 4 still has its own bar in Gmina. Left in the table, it could be refused first
        // and hide the refusal for the number of record 5.
        g().BazaProgramu.exec("DELETE FROM Partia WHERE Partia = 4");
        const auto w2 = LinieSzczepien(CzytajSzczepienia(g().BazaProgramu), ZnacznikSzczepien);
        const auto* m = std::get_if<wymiana::NiedozwolonySeparator>(&w2);
        QVERIFY(m);
        QCOMPARE(m->miejsce, QString("partia nr 5, numer, pole Nr"));
    }

    // The day file through the window; imported into an empty month and written again, the same bytes.
    void dayFileEqualsTheCheckedInFileAndRoundTrips() {
        // Declared outside the block because the bytes must outlive the first fixture. That
        // fixture is gone before the second is made, which gives the import its empty month.
        QByteArray dzien;
        {
            Szczep s;
            trzyRekordy();
            // Record 9 would spoil the file in two ways: it belongs to 16 March and it is a draft.
            // The day file must neither contain it nor be refused because of it.
            Szczep::rekord(9, {{"DataSzczep", QDate(2024, 3, 16)}, {"Czystopis", QVariant()}});
            s.otworz();
            // the list stands on the newest record (9, another day): choose record 2
            s.okno->zrodloPartii()->ustawPozycje(s.okno->zrodloPartii()->znajdz("Partia", 2));
            const QString cel = s.fx.local(R"(C:\Tavrel\Eksport\dzien.txt)");
            s.pliki.choose(cel);
            // Answers are used up in the order queued: Yes to creating the file, then No to
            // mailing it.
            s.fx.messages.answer(msg::Answer::Yes);
            s.fx.messages.answer(msg::Answer::No);
            s.klik("ComWyslijDzien");
            QCOMPARE(s.fx.messages.titles(), QStringList({"PYTANIE!", "Wysyłanie!"}));
            QCOMPARE(s.fx.messages.texts().first(),
                     QString("Czy na pewno utworzyć plik z siedzib stad szczepionych dnia: 15.03.2024?"));
            QVERIFY(s.pliki.dialogs[0].dir.endsWith("SzczepieniaDzien15_03_2024PIW1401__wersja23_06_30"));
            dzien = czytaj(cel);
            QCOMPARE(dzien, czytaj(Dane("szczepienia_dzien.txt")));
        }
        Szczep s;
        QStringList pytania;
        const auto w = wczytaj(wymiana::CzytajLinie(Dane("szczepienia_dzien.txt")), &pytania);
        QCOMPARE(w.zapisane, 3);
        // An empty month holds no herd numbers and the three records do not share one, so the
        // import has nothing to ask.
        QVERIFY(pytania.isEmpty());
        // The day file is rebuilt here with the month's marker and in order of Partia. Equal bytes
        // thus show that the headers of a day file carry the month's marker too.
        const QStringList znowu =
            linie(LinieSzczepien(CzytajSzczepienia(g().BazaProgramu, {}, {}, "Partia"), ZnacznikMiesiaca(MarzecSzcz)));
        // join puts CR LF only between lines, so the last one is added by hand; without it the
        // comparison would miss by two bytes.
        QCOMPARE(cp1250::encode(znowu.join("\r\n") + "\r\n"), dzien);
    }

    void dayFileRefusedAtTheFirstDraftOfTheDay() {
        Szczep s;
        Szczep::rekord(4);
        // Draft 9 is inserted before draft 6, yet the refusal must name 6: drafts are met by
        // record number, not in the order they were stored.
        Szczep::rekord(9, {{"Czystopis", QVariant()}});
        Szczep::rekord(6, {{"Czystopis", "N"}});
        s.otworz();
        s.klik("ComWyslijDzien");
        QCOMPARE(s.fx.messages.texts(), QStringList{"Przerywam wysyłanie z powodu braku kompletu danych w partii nr: 6\n"
                                                    "Ustaw czystopis i wyślij ponownie!"});
        // The refusal also moves the list to the draft it names and puts the focus on the edit
        // button, so the user can correct that record at once.
        QCOMPARE(s.okno->zrodloPartii()->tekst("Partia"), QString("6"));
        QCOMPARE(s.okno->focusWidget(), s.c<QWidget>("ComPopraw"));
        QVERIFY(s.pliki.dialogs.isEmpty());
    }

    void monthFileThroughTheWindow() {
        Szczep s;
        Szczep::rekord(3);
        // Record 1 is stored after record 3 and has the later date. The header for 15 March is
        // expected first, so this file is not sorted by record number as the round trip's lines
        // are.
        Szczep::rekord(1, {{"DataSzczep", QDate(2024, 3, 20)}});
        s.otworz();
        const QString cel = s.fx.local(R"(C:\Tavrel\Eksport\mc.txt)");
        s.pliki.choose(cel);
        s.fx.messages.answer(msg::Answer::Yes);
        s.fx.messages.answer(msg::Answer::No);
        s.klik("ComWyslijMC");
        QCOMPARE(s.fx.messages.texts().first(),
                 QString("Czy na pewno utworzyć plik ze wszystkich danych aktualnie ustawionego miesiąca?"));
        QVERIFY(s.pliki.dialogs[0].dir.endsWith("SzczepieniaMiesiac03_2024PIW1401__wersja23_06_30"));
        const QStringList l = wymiana::CzytajLinie(cel);
        // Neither record has numbers, so the file is just two headers, one line each.
        QCOMPARE(l.size(), 2);
        // the table's order, each header opened by the working month's marker
        QVERIFY(l[0].startsWith("[PartiaSzczepienia][M][202403]|1401|15.03.2024|"));
        QVERIFY(l[1].startsWith("[PartiaSzczepienia][M][202403]|1401|20.03.2024|"));
        // a draft anywhere in the month refuses the file
        Szczep::rekord(5, {{"Czystopis", QVariant()}});
        s.otworz();
        s.klik("ComWyslijMC");
        QCOMPARE(s.fx.messages.texts(), QStringList{"Przerywam wysyłanie z powodu braku kompletu danych w partii nr: 5\n"
                                                    "Ustaw czystopis i wyślij ponownie!"});
    }

    void importThroughTheWindow() {
        Szczep s;
        // The first record is of district 1402 but the right month, the second of the right
        // district but April. The import has therefore taken the first one before it meets the
        // reason to refuse.
        s.fx.write(R"(C:\Tavrel\imp.txt)",
                   (naglowekSzczep("1-001", "15.03.2024", "1402") + "\r\n1|Macior1|1|A|\r\n" + naglowekSzczep("2-002", "01.04.2024") + "\r\n")
                       .toUtf8());
        s.otworz();
        s.pliki.choose(s.fx.local(R"(C:\Tavrel\imp.txt)"));
        s.klik("ComWczytPart");
        QCOMPARE(s.fx.messages.texts(),
                 QStringList({"Wczytywany plik zawiera dane z kodem powiatu 1402.\nZmień kod powiatu z którym aktualnie chcesz "
                              "pracować!",
                              "Wczytywany plik zawiera dane z miesiąca 04 (Kwiecień)\nW oknie głównym programu zmień datę na miesiąc "
                              "Kwiecień i wczytaj ponownie!"}));
        // The record accepted before the April one is taken back as well; a file is imported as a
        // whole or not at all.
        QCOMPARE(Szczep::ile("Partia"), 0);
        QVERIFY(s.c<QWidget>("ComDodajPr")->isEnabled());
        QVERIFY(!s.c<QWidget>("LabData")->isEnabled());
        // the same file without its April record: stored, the list on it
        s.fx.write(R"(C:\Tavrel\imp.txt)", (naglowekSzczep("1-001", "15.03.2024", "1402") + "\r\n1|Macior1|1|A|\r\n").toUtf8());
        s.fx.messages.clear();
        s.pliki.choose(s.fx.local(R"(C:\Tavrel\imp.txt)"));
        s.klik("ComWczytPart");
        // Only the district's box is left. It informs and does not stop the import, so the record
        // is stored.
        QCOMPARE(s.fx.messages.entries.size(), 1);
        QCOMPARE(Szczep::ile("Partia"), 1);
        QCOMPARE(s.okno->zrodloPartii()->tekst("NrGospod"), QString("1-001"));
        QCOMPARE(s.c<QLabel>("LabPartia")->text(), QString("1"));
        QCOMPARE(s.c<QLabel>("DBGridPartiaGCaption")->text(), QString("ILOŚĆ SZTUK: 0"));
    }

    void monthFileName() {
        QCOMPARE(NazwaPlikuMiesiaca(MarzecSzcz, "1426", "__wersja23_06_30"), QString("SzczepieniaMiesiac03_2024PIW1426__wersja23_06_30"));
        // Day and month are padded to two digits: 5 March 2021 becomes 05_03_2021. The names put
        // the month before the year, while the marker below joins year and month as 202403.
        QCOMPARE(NazwaPlikuDnia(QDate(2021, 3, 5), "1426", "__wersja23_06_30"), QString("SzczepieniaDzien05_03_2021PIW1426__wersja23_06_30"));
        QCOMPARE(ZnacznikMiesiaca(MarzecSzcz), QString("[PartiaSzczepienia][M][202403]"));
    }

    void preAnalysisRefusesAFileNotOpeningWithAHeader() {
        Szczep s;
        // Two ways of not opening with a header: a number line standing before the first header,
        // and a file with no lines. The callback agrees to any question, so the result can come
        // only from the format.
        for (const QStringList& l : {QStringList{"1|Macior1|1|PL1|", naglowekSzczep("1-001")}, QStringList{}}) {
            const auto w = wspolne::SzukajNaglowkow(g().BazaProgramu, l, {ZnacznikSzczepien}, [](const sql::Row&) { return true; });
            QCOMPARE(w, wspolne::WynikSkanu::ZlyFormat);
        }
        // through the window: the format box, nothing imported
        s.fx.write(R"(C:\Tavrel\zly.txt)", "1|Macior1|1|PL1|\r\n");
        s.otworz();
        s.pliki.choose(s.fx.local(R"(C:\Tavrel\zly.txt)"));
        s.klik("ComWczytPart");
        QCOMPARE(s.fx.messages.texts(),
                 QStringList{"Niepoprawny format wczytywanego pliku!\nByć może plik został stworzony w starszej nieaktualnej już "
                             "wersji programu! \nSprawdź plik i wczytaj ponownie!"});
        QCOMPARE(Szczep::ile("Partia"), 0);
        QVERIFY(s.c<QWidget>("ComDodajPr")->isEnabled());
    }

    void herdSeatQuestionsNoInEach() {
        Szczep s;
        Szczep::rekord(1, {{"NrGospod", "1-001"}});
        // The 7 and 8 that open the number lines are not the records' numbers after the import;
        // the numbers follow the header above them.
        const QStringList l{naglowekSzczep("1-001"), "7|Knurow1|1|A|", naglowekSzczep("2-002"), "8|Knurow1|1|B|"};
        // the pre-analysis: No stops everything
        s.fx.write(R"(C:\Tavrel\plik.txt)", (l.join("\r\n") + "\r\n").toUtf8());
        s.otworz();
        s.pliki.choose(s.fx.local(R"(C:\Tavrel\plik.txt)"));
        s.klik("ComWczytPart");
        QCOMPARE(s.fx.messages.titles(), QStringList{"Wstępna analiza pliku!"});
        QVERIFY(s.fx.messages.texts().first().startsWith("Nr siedziby stada: 1-001 (Kowalski Jan, Nowa Wieś Polna 5)\n"
                                                          "już istnieje w partii nr:  1, z datą szczepienia:  15.03.2024\n"));
        QCOMPARE(Szczep::ile("Partia"), 1);
        // the import's question: No skips that block with its numbers and keeps the other
        QStringList pytania;
        const auto w = wczytaj(l, &pytania, false);
        QCOMPARE(pytania, QStringList{"1-001"});
        QCOMPARE(w.zapisane, 1);
        QCOMPARE(Szczep::ile("Partia"), 2);
        QCOMPARE(Szczep::ile("Badanie"), 1);
        // The skipped block uses up no number. With record 1 in the table the block of 2-002
        // becomes record 2, and its B is the only number stored.
        QCOMPARE(g().BazaProgramu.scalar("SELECT Nr FROM Badanie WHERE Partia = 2").toString(), QString("B"));
    }

    void theSameHerdSeatTwiceIsAskedAtTheSecond() {
        Szczep s;
        QStringList pytania;
        // The table is empty at the start, so the first header passes unasked. The second finds
        // the record just stored by the same import and asks; the answer Yes keeps both.
        wczytaj({naglowekSzczep("5-005"), naglowekSzczep("5-005")}, &pytania, true);
        QCOMPARE(pytania, QStringList{"5-005"});
        QCOMPARE(Szczep::ile("Partia"), 2);
    }

    void anotherDistrictIsReportedAndStored() {
        Szczep s;
        QStringList powiaty;
        const auto w = wczytaj({naglowekSzczep("1-001", "15.03.2024", "1402")}, nullptr, true, &powiaty);
        QCOMPARE(w.zapisane, 1);
        QCOMPARE(powiaty, QStringList{"1402"});
        QCOMPARE(g().BazaProgramu.scalar("SELECT POWIAT FROM Partia").toString(), QString("1402"));
    }

    void anotherMonthAfterStoredRecordsKeepsNothing() {
        Szczep s;
        // Two records and a number are accepted before the April header is met. The result must
        // then report 0 stored, and both tables must be empty again.
        const auto w =
            wczytaj({naglowekSzczep("1-001"), "1|Knurow1|1|A|", naglowekSzczep("2-002"), naglowekSzczep("3-003", "02.04.2024")});
        QCOMPARE(w.innyMiesiac, QString("04"));
        QCOMPARE(w.zapisane, 0);
        QCOMPARE(Szczep::ile("Partia"), 0);
        QCOMPARE(Szczep::ile("Badanie"), 0);
        // the same month of another year passes the month test
        QCOMPARE(wczytaj({naglowekSzczep("1-001", "15.03.2023")}).zapisane, 1);
    }

    // A record of another district and another month: refused for its month before the
    // district is looked at while nothing is stored; after a stored record the district's
    // box comes first.
    void theDistrictAndTheMonthInTheirOrder_data() {
        QTest::addColumn<QStringList>("linie");
        QTest::addColumn<QStringList>("powiaty");
        QTest::newRow("the first record") << QStringList{naglowekSzczep("1-001", "01.04.2024", "1402")} << QStringList{};
        QTest::newRow("after a stored record")
            << QStringList{naglowekSzczep("1-001"), naglowekSzczep("2-002", "01.04.2024", "1403")} << QStringList{"1403"};
    }
    void theDistrictAndTheMonthInTheirOrder() {
        // Inside this function the fetched variable hides the helper function linie declared at
        // the top.
        QFETCH(QStringList, linie);
        QFETCH(QStringList, powiaty);
        Szczep s;
        QStringList zgloszone;
        const auto w = wczytaj(linie, nullptr, true, &zgloszone);
        QCOMPARE(zgloszone, powiaty);
        QCOMPARE(w.innyMiesiac, QString("04"));
        QCOMPARE(Szczep::ile("Partia"), 0);
    }

    void anOrdinalThatIsNoNumberKeepsNothing() {
        Szczep s;
        try {
            wczytaj({naglowekSzczep("1-001"), "1|Knurow1|1|A|", naglowekSzczep("2-002"), "1|Knurow1|x|B|"});
            QFAIL("no error");
        } catch (const Blad& b) {
            // Lines and fields are counted from 1: the x is the third field of the fourth line. An
            // error of another type is not caught here and fails the test.
            QVERIFY2(b.opis.startsWith("wiersz 4, pole 3"), qPrintable(b.opis));
        }
        QCOMPARE(Szczep::ile("Partia"), 0);
        QCOMPARE(Szczep::ile("Badanie"), 0);
        // through the window: the import box says nothing was stored
        s.fx.write(R"(C:\Tavrel\lp.txt)", (naglowekSzczep("1-001") + "\r\n1|Knurow1||A|\r\n").toUtf8());
        s.otworz();
        s.pliki.choose(s.fx.local(R"(C:\Tavrel\lp.txt)"));
        s.klik("ComWczytPart");
        QCOMPARE(s.fx.messages.titles(), QStringList{"IMPORT"});
        QVERIFY(s.fx.messages.texts().first().contains("wiersz 2, pole 3"));
        QCOMPARE(Szczep::ile("Partia"), 0);
    }

    void numberingAfter57AndLinesPassedOver() {
        Szczep s;
        Szczep::rekord(57, {{"NrGospod", "57"}});
        Szczep::rekord(3, {{"NrGospod", "3"}});
        // Blank lines are passed over even before the first header, and one between a header and
        // its number does not part them: X still belongs to 1-001.
        const auto w = wczytaj({"   ", naglowekSzczep("1-001"), "", "9|Macior1|1|X|", "  ", "[PartiaSzczepienia]|1401|15.03.2024"});
        QCOMPARE(w.zapisane, 2);
        // Record 57 was stored before record 3, so 58 and 59 show that numbering goes on from the
        // highest number, not from the last row.
        QCOMPARE(g().BazaProgramu.scalar("SELECT count(*) FROM Partia WHERE Partia IN (58, 59)").toInt(), 2);
        QCOMPARE(g().BazaProgramu.scalar("SELECT Partia FROM Badanie").toInt(), 58);
        const auto r = g().BazaProgramu.first("SELECT * FROM Partia WHERE Partia = 58");
        QCOMPARE(r->text("BadanieNr"), QString("2"));
        QCOMPARE(r->value("SzczepienieNr").toInt(), 3);
        // An empty field in the header is stored as null, not as 0, so a count not given stays
        // distinct from a count of none.
        QVERIFY(r->value("Knurow1").isNull());
        QCOMPARE(r->text("Czystopis"), QString("T"));
        // a short header: the missing fields empty, no counts, not a fair copy
        const auto k = g().BazaProgramu.first("SELECT * FROM Partia WHERE Partia = 59");
        QVERIFY(k->value("Ogolem").isNull());
        QVERIFY(k->value("Czystopis").isNull());
        QVERIFY(k->value("BadanieNr").isNull());
    }

    void everyHerdSeatDeclinedShowsTheFormatBox() {
        Szczep s;
        Szczep::rekord(1, {{"NrGospod", "1-001"}});
        s.fx.write(R"(C:\Tavrel\p.txt)", (naglowekSzczep("1-001") + "\r\n").toUtf8());
        s.otworz();
        s.pliki.choose(s.fx.local(R"(C:\Tavrel\p.txt)"));
        // The same herd is asked about twice, by the pre-analysis and by the import. Yes lets the
        // file through the first, No then skips its only block, and with nothing stored the third
        // box appears.
        s.fx.messages.answer(msg::Answer::Yes);
        s.fx.messages.answer(msg::Answer::No);
        s.klik("ComWczytPart");
        QCOMPARE(s.fx.messages.titles(), QStringList({"Wstępna analiza pliku!", "Wczytywanie danych z pliku!", "WCZYTYWANIE"}));
        QCOMPARE(Szczep::ile("Partia"), 1);
    }
};

// The Q_OBJECT class is defined in this source file, so moc's output has to be included here,
// after the class; without it the class's meta-object would be missing at linking.
TAVREL_TEST(SzczepieniaPlikiTest)
#include "test_szczepienia_pliki.moc"
