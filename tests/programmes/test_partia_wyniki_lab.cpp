// The laboratory's result file read into the month: the checks of its header, the
// matching of each sample line, the results written all or nothing, and the results flag
// and date of every batch the file wrote.
#include "core/exchange/linie.h"
#include "platform/codepage.h"
#include "platform/dateformat.h"
#include "platform/desktop/okna/desktop.h"
#include "programmes/common/import_wynikow.h"
#include "programmes/serology/wyniki_laboratorium.h"
#include "support/kontrolki.h"
#include "support/na_ekranie.h"
#include "support/testmain.h"
#include "test_partia_wspolne.h"

using namespace tavrel;
using namespace tavrel::test;
using namespace tavrel::serologia;

namespace {

// The fifteen fields are joined with '|' and one more '|' closes the line, so unset fields stay as
// empty places and keep the others at their positions. The defaults agree with what Laboratorium
// sets up, district 1401 and a date in March 2024, so a refusal test changes one argument and
// leaves the rest valid.
QString naglowekLab(const QString& powiat = "1401", const QString& data = "01.03.2024", const QString& dataWynikow = "20.03.2024") {
    QStringList p(15);
    p[0] = "[WynikPartia]";
    p[2] = powiat;
    p[8] = data;
    p[14] = dataWynikow;
    return p.join('|') + '|';
}

// A sample line: numbers, ear tag, species, the tests asked ("EBB", "Br") and results by
// field.
QString linia(int nr, const QString& kolczyk, const QStringList& testy, const QMap<int, QString>& wyniki = {},
              const QString& gatunek = "bydło") {
    // Indexes count from 0 here, while the refusal texts count fields from 1: p[1] is the field
    // they call "pole 2".
    QStringList p(44);
    p[0] = p[1] = QString::number(nr);
    p[3] = kolczyk;
    p[4] = gatunek;
    const QStringList nazwy{"EBB", "Br", "NZK", "ZSt", "Nos", "Q", "IBRIPV", "Par", "BrOK"};
    // The nine flags fill indexes 12 to 20 in the order of nazwy: "EBB" sets p[12], "Br" p[13] and
    // "BrOK" p[20]. A test not asked for gets "N", not an empty place.
    for (int i = 0; i < nazwy.size(); ++i) p[12 + i] = testy.contains(nazwy[i]) ? "T" : "N";
    // Written last, so a given value replaces whatever stands at its index. Indexes 21 and 23
    // reach Elisa and WynikOgolny of EBB; 26, 27 and 30 reach OAIU, Elisa and WynikOgolny of Br. A
    // key has to be below 44, the length of the list.
    for (auto it = wyniki.begin(); it != wyniki.end(); ++it) p[it.key()] = it.value();
    return p.join('|') + '|';
}

// Batch 5 has one herd seat, id 11, with two samples: PL1 asked for EBB and Br, PL2 for EBB alone.
// The batch counts as complete once sample 1 has fields 23 and 30 and sample 2 has field 23; most
// tests here leave one of them out or put something in the way.
struct Laboratorium {
    explicit Laboratorium(const QString& kod = "1401") : s(kod) {
        const sql::Database& b = g().BazaProgramu;
        Srodowisko::partia(b, 5, {{"POWIAT", kod.toInt()}});
        Srodowisko::siedziba(b, 11, 5, "123456789-001");
        Srodowisko::probka(b, 11, 1, "PL1", {{"BadajEBB", "T"}, {"BadajBr", "T"}});
        Srodowisko::probka(b, 11, 2, "PL2", {{"BadajEBB", "T"}});
        Srodowisko::wynik(b, "EBB", 11, 1);
        Srodowisko::wynik(b, "Br", 11, 1);
        Srodowisko::wynik(b, "EBB", 11, 2);
        plik = s.fx.local(R"(C:\Tavrel\Import\wynik.txt)");
        // The folder has to exist before the test writes the file into it; mkpath also succeeds
        // when it is already there.
        QDir().mkpath(QFileInfo(plik).absolutePath());
    }
    // The file is written and the choice prepared before the click, because the click asks for the
    // file and reads it at once. The window is opened here only if the test has not done so, which
    // lets a test change the database first.
    void wczytaj(const QStringList& linie) {
        cp1250::writeLines(plik, linie);
        if (!s.okno) s.otworz();
        pliki.choose(plik);
        s.klik("ComWczytWynik");
    }
    // The Partia column of a result table holds the id of the herd seat, 11 here, and not the
    // batch number 5. Null and empty text both come back as an empty string, so a comparison with
    // QString() means "no result" in either case.
    QString wynik(const QString& tabela, int nr, const QString& kolumna = "WynikOgolny") const {
        return g().BazaProgramu.scalar(QString("SELECT %1 FROM %2 WHERE Partia = 11 AND NrProbki = ?").arg(kolumna, tabela), {nr})
            .toString();
    }
    // Handed back as a QVariant so that a test can tell Null from an empty text: an incomplete
    // read leaves Wyniki Null.
    QVariant partia(const QString& kolumna, int nr = 5) const {
        return g().BazaProgramu.scalar(QString("SELECT %1 FROM Partia WHERE Partia = ?").arg(kolumna), {nr});
    }
    // The batch's results date as the window shows it.
    QString data() const { return wspolne::TekstWartosci(partia("DataWyniki"), sql::Typ::Date); }
    // Members are built in the order of their declaration and destroyed in reverse, so this one is
    // ready before the constructor's body writes its rows and outlives the other two.
    Srodowisko s;
    desktop::Recorder pliki;
    QString plik;
};

// The batch number 5 is part of both texts, so they fit the batch of Laboratorium alone; a test
// with a second batch spells out that one's message.
const QString Komplet = "Wyniki zostały wczytane do partii nr: 5\nPartia zawiera komplet wyników!\nUstawiam znacznik 'Wyniki' na Tak!";
const QString Niekomplet = "Wyniki zostały wczytane do partii nr: 5\nUwaga! Wyniki w partii nie są kompletne!";
const QString SiedzibaLab = "[PartiaG]|123456789-001|";

}  // namespace

class PartiaWynikiLabTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Also shows two tolerances of the reader: a line before the header is passed over, and the
    // ear tag "pl1" finds the sample stored as "PL1".
    void completeFileMarksTheBatch() {
        Laboratorium l;
        l.wczytaj({"[Partia]|przed naglowkiem|", naglowekLab(), SiedzibaLab,
                   linia(1, "pl1", {"EBB", "Br"}, {{21, "12"}, {23, "ujemny"}, {26, "12345"}, {27, "E"}, {30, "dodatni"}}),
                   linia(2, "PL2", {"EBB"}, {{23, "ujemny"}})});
        QCOMPARE(l.wynik("EBB", 1), QString("ujemny"));
        QCOMPARE(l.wynik("EBB", 1, "Elisa"), QString("12"));
        QCOMPARE(l.wynik("Br", 1, "OAIU"), QString("12345"));
        QCOMPARE(l.wynik("Br", 1, "Elisa"), QString("E"));
        QCOMPARE(l.wynik("Br", 1), QString("dodatni"));
        QCOMPARE(l.wynik("EBB", 2), QString("ujemny"));
        QCOMPARE(l.partia("Wyniki").toString(), QString("T"));
        QCOMPARE(l.data(), dataTekst(QDate::currentDate()));
        QCOMPARE(l.s.fx.messages.texts(), QStringList{Komplet});
        QVERIFY(l.s.b("ComMail")->isEnabled());
    }

    // Sample 2 brings field 21, its Elisa value, but not field 23, the main result. The value is
    // stored all the same, yet the batch is incomplete. Wyniki is set to 'T' beforehand so that
    // the test sees the mark being taken away and not merely left unset.
    void missingMainResultLeavesTheBatchIncomplete() {
        Laboratorium l;
        g().BazaProgramu.exec("UPDATE Partia SET Wyniki = 'T'");
        l.wczytaj({naglowekLab(), SiedzibaLab, linia(1, "PL1", {"EBB", "Br"}, {{23, "ujemny"}, {30, "ujemny"}}),
                   linia(2, "PL2", {"EBB"}, {{21, "0,5"}})});
        QCOMPARE(l.wynik("EBB", 2, "Elisa"), QString("0,5"));
        QVERIFY(l.partia("Wyniki").isNull());
        QVERIFY(l.partia("DataWyniki").isNull());
        QCOMPARE(l.s.fx.messages.texts(), QStringList{Niekomplet});
    }

    void refusalsWriteNothing_data() {
        QTest::addColumn<QStringList>("linie");
        QTest::addColumn<QString>("tytul");
        QTest::addColumn<QString>("tekst");
        // A line that would be written if the file were accepted. In the rows that fail later it
        // stands before the bad line, so finding no result afterwards proves that the earlier
        // write was undone.
        const QString wiersz = linia(1, "PL1", {"EBB"}, {{23, "ujemny"}});
        QTest::newRow("district") << QStringList{naglowekLab("1402"), SiedzibaLab, wiersz} << "OSTRZEŻENIE"
                                  << "Wczytywany plik zawiera wyniki przeznaczone dla powiatu: 1402\nPrzerywam wczytywanie pliku!";
        // The header's date 01.04.2024 is turned into 202404 and compared with the month the
        // program works in, March 2024. The next row leaves the date empty: the message is the
        // same, with nothing after the colon.
        QTest::newRow("month") << QStringList{naglowekLab("1401", "01.04.2024"), SiedzibaLab, wiersz} << "OSTRZEŻENIE"
                               << "Wczytywany plik zawiera wyniki z miesiąca: 202404\nZmień datę i wczytaj ponownie!";
        QTest::newRow("month not a date") << QStringList{naglowekLab("1401", ""), SiedzibaLab, wiersz} << "OSTRZEŻENIE"
                                          << "Wczytywany plik zawiera wyniki z miesiąca: \nZmień datę i wczytaj ponownie!";
        QTest::newRow("no header") << QStringList{SiedzibaLab, wiersz} << "WCZYTYWANIE"
                                   << "Niepoprawny format wczytywanego pliku!\nSprawdź plik i wczytaj ponownie!";
        // Ear tag PL2 exists, but under seat 123456789-001, while the last seat line read before
        // it names 999999999-001.
        QTest::newRow("herd-seat mismatch after a written line")
            << QStringList{naglowekLab(), "[PartiaG]|123456789-001|", wiersz, "[PartiaG]|999999999-001|",
                           linia(2, "PL2", {"EBB"}, {{23, "ujemny"}})}
            << "INFORMACJA"
            << "Wczytywany wynik dla numeru kolczyka: PL2, nie pasuje do siedziby stada o numerze: 999999999-001\n"
               "Prawdopodobnie występuje ten sam nr kolczyka w różnych siedzibach stad!\nW zestawieniach znajduje się raport "
               "'Kolczyki występujące wielokrotnie', który pozwoli w rozwiązaniu problemu.\nPrzerywam wczytywanie wyników!";
        // Six characters for OAIU are one too many; the five of "12345" pass in
        // completeFileMarksTheBatch. Lines are counted from 1 with the header included, so the bad
        // one is the fourth.
        QTest::newRow("result too long after a written line")
            << QStringList{naglowekLab(), SiedzibaLab, wiersz, linia(1, "PL1", {"Br"}, {{26, "123456"}})} << "IMPORT"
            << "Błąd wczytania! Poinformuj dostawcę programu! 3163 wiersz 4: ";
        // The refusal points at the line and the field to mend.
        QTest::newRow("second header is no sample") << QStringList{naglowekLab(), SiedzibaLab, wiersz, naglowekLab()} << "IMPORT"
                                                    << "Błąd wczytania! Poinformuj dostawcę programu! 13 wiersz 4, pole 1: "
                                                       "Niezgodność typów";
        // linia begins with "1|1|", four characters; mid(4) cuts them off and "1|x|" takes their
        // place, which spoils the second field alone.
        QTest::newRow("sample number no number") << QStringList{naglowekLab(), SiedzibaLab, wiersz, "1|x|" + linia(1, "PL1", {"EBB"}).mid(4)}
                                                 << "IMPORT"
                                                 << "Błąd wczytania! Poinformuj dostawcę programu! 13 wiersz 4, pole 2: "
                                                    "Niezgodność typów";
    }
    // The text is compared by its beginning because some messages go on with details the table
    // leaves out. The button must be enabled again, so that the clerk can choose a corrected file.
    void refusalsWriteNothing() {
        QFETCH(QStringList, linie);
        QFETCH(QString, tytul);
        QFETCH(QString, tekst);
        Laboratorium l;
        l.wczytaj(linie);
        QCOMPARE(l.s.fx.messages.titles(), QStringList{tytul});
        QVERIFY2(l.s.fx.messages.texts()[0].startsWith(tekst), qPrintable(l.s.fx.messages.texts()[0]));
        QCOMPARE(l.wynik("EBB", 1), QString());
        QVERIFY(l.partia("Wyniki").isNull() || l.partia("Wyniki").toString().isEmpty());
        QVERIFY(l.s.b("ComWczytWynik")->isEnabled());
    }

    // An empty line ends the results as the end does: what was read before it decides
    // the batch's completeness.
    void emptyLineKeepsWhatWasRead() {
        // Two spaces count as an empty line. Sample 2 stands behind it and is not read, so the
        // batch is incomplete and the 'T' set beforehand is removed.
        Laboratorium l;
        g().BazaProgramu.exec("UPDATE Partia SET Wyniki = 'T'");
        l.wczytaj({naglowekLab(), SiedzibaLab, linia(1, "PL1", {"EBB"}, {{23, "ujemny"}}), "  ", linia(2, "PL2", {"EBB"}, {{23, "ujemny"}})});
        QCOMPARE(l.wynik("EBB", 1), QString("ujemny"));
        QCOMPARE(l.wynik("EBB", 2), QString());
        QCOMPARE(l.s.fx.messages.texts(), QStringList{Niekomplet});
        QVERIFY(l.partia("Wyniki").isNull());
    }
    void emptyLineAfterTheLastResultCompletesTheBatch() {
        Laboratorium l;
        l.wczytaj({naglowekLab(), SiedzibaLab, linia(1, "PL1", {"EBB", "Br"}, {{23, "ujemny"}, {30, "ujemny"}}),
                   linia(2, "PL2", {"EBB"}, {{23, "ujemny"}}), "", "śmieci po końcu"});
        QCOMPARE(l.partia("Wyniki").toString(), QString("T"));
        QCOMPARE(l.data(), dataTekst(QDate::currentDate()));
        QCOMPARE(l.s.fx.messages.texts(), QStringList{Komplet});
    }

    // A file that lost its CRs on the way is read at its LFs, as it was written.
    void fileWithLfLineEndsIsReadWhole() {
        // The steps of wczytaj are repeated by hand because the lines have to be joined with a
        // bare '\n' instead of being written by writeLines.
        Laboratorium l;
        const QStringList linie{naglowekLab(), SiedzibaLab, linia(1, "PL1", {"EBB", "Br"}, {{23, "ujemny"}, {30, "dodatni"}}),
                                linia(2, "PL2", {"EBB"}, {{23, "ujemny"}})};
        cp1250::writeText(l.plik, linie.join('\n') + '\n');
        l.s.otworz();
        l.pliki.choose(l.plik);
        l.s.klik("ComWczytWynik");
        QCOMPARE(l.wynik("EBB", 1), QString("ujemny"));
        QCOMPARE(l.wynik("Br", 1), QString("dodatni"));
        QCOMPARE(l.wynik("EBB", 2), QString("ujemny"));
        QCOMPARE(l.s.fx.messages.texts(), QStringList{Komplet});
    }

    // Each line fails in another way: a species that differs, a Br test that sample 2 is not
    // marked for, and a sample number 3 that does not exist. Such lines are skipped without a
    // word, and with no result written there is no closing message either.
    void linesWithoutAgreeingCandidateWriteNothing() {
        Laboratorium l;
        l.wczytaj({naglowekLab(), SiedzibaLab, linia(1, "PL1", {"EBB"}, {{23, "ujemny"}}, "owca"),
                   linia(2, "PL2", {"EBB", "Br"}, {{23, "ujemny"}}), linia(3, "PL1", {"EBB"}, {{23, "ujemny"}})});
        QCOMPARE(l.wynik("EBB", 1), QString());
        QCOMPARE(l.wynik("EBB", 2), QString());
        QCOMPARE(l.s.fx.messages.texts(), QStringList{});
    }

    // The answer No is prepared before the read, which asks on its way. Refusing keeps the old
    // date 10.03.2024 but does not stop the read: the results stay written, Wyniki becomes 'T' and
    // the closing message follows.
    void resultsDateQuestion() {
        Laboratorium l;
        g().BazaProgramu.exec("UPDATE Partia SET DataWyniki = ?", {QDate(2024, 3, 10)});
        l.s.fx.messages.answer(msg::Answer::No);
        l.wczytaj({naglowekLab(), SiedzibaLab, linia(1, "PL1", {"EBB", "Br"}, {{23, "u"}, {30, "u"}}), linia(2, "PL2", {"EBB"}, {{23, "u"}})});
        const QString dzis = dataTekst(QDate::currentDate());
        QCOMPARE(l.s.fx.messages.texts(),
                 (QStringList{"Uwaga!\nPartia nr 5 ma już ustawioną datę wpisu wyników: 10.03.2024\nZamiana daty wpisu wyników ma "
                              "wpływ na raporty DAD/GIW w przypadku kiedy zostały już wygenerowane i wysłane!\nCzy zamienić datę "
                              "wpisu wyników na: " + dzis + "?",
                              "Zrezygnowano z zamiany daty wpisu wyników!\nSprawdź ", Komplet}));
        QCOMPARE(l.partia("Wyniki").toString(), QString("T"));
        QCOMPARE(l.data(), QString("10.03.2024"));
    }

    // The date comes from field 14 of the header instead of today's. It is written even though the
    // batch is incomplete, where missingMainResultLeavesTheBatchIncomplete expects Null for
    // district 1401.
    void voivodeship24TakesTheLaboratorysDate() {
        Laboratorium l("2401");
        l.wczytaj({naglowekLab("2401"), SiedzibaLab, linia(1, "PL1", {"EBB"}, {{23, "u"}})});
        QCOMPARE(l.data(), QString("20.03.2024"));
        QCOMPARE(l.s.fx.messages.texts(), QStringList{Niekomplet});
    }

    // Both seats have a sample number 1, so the seat line above a sample decides where its result
    // goes. Batch 6 gets just an Elisa value and loses its 'T', while batch 5 is completed by the
    // same file. Seat id 40000 lies past the signed 16-bit range.
    void everyBatchOfTheFileIsExamined() {
        Laboratorium l;
        const sql::Database& b = g().BazaProgramu;
        Srodowisko::partia(b, 6, {{"Wyniki", "T"}});
        Srodowisko::siedziba(b, 40000, 6, "222222222-001");
        Srodowisko::probka(b, 40000, 1, "PL9", {{"BadajEBB", "T"}});
        Srodowisko::wynik(b, "EBB", 40000, 1);
        l.wczytaj({naglowekLab(), "[PartiaG]|222222222-001|", linia(1, "PL9", {"EBB"}, {{21, "x"}}), SiedzibaLab,
                   linia(1, "PL1", {"EBB", "Br"}, {{23, "u"}, {30, "u"}}), linia(2, "PL2", {"EBB"}, {{23, "u"}})});
        QVERIFY(l.partia("Wyniki", 6).isNull());
        QCOMPARE(l.partia("Wyniki", 5).toString(), QString("T"));
        QCOMPARE(l.s.fx.messages.texts(),
                 (QStringList{"Wyniki zostały wczytane do partii nr: 6\nUwaga! Wyniki w partii nie są kompletne!", Komplet}));
    }

    // "Wczytaj wynik" pressed (a click, Space, Enter), the file chosen and the
    // information box the read ends with on screen, answered by Enter: the focus back on
    // "Wczytaj wynik", where the clerk pressed it, and shown.
    void theFocusIsBackOnWczytajWynikAfterItsInformationBox_data() {
        QTest::addColumn<QString>("jak");
        QTest::newRow("a click") << "klik";
        QTest::newRow("Space") << "spacja";
        QTest::newRow("Enter") << "enter";
    }
    void theFocusIsBackOnWczytajWynikAfterItsInformationBox() {
        QFETCH(QString, jak);
        Laboratorium l;
        cp1250::writeLines(l.plik, {naglowekLab(), SiedzibaLab, linia(1, "PL1", {"EBB", "Br"}, {{23, "ujemny"}, {30, "ujemny"}}),
                                    linia(2, "PL2", {"EBB"}, {{23, "ujemny"}})});
        l.s.otworz();
        NaWierzch(l.s.okno);
        l.pliki.choose(l.plik);
        QWidget* wczytaj = l.s.w("ComWczytWynik");
        // The focus starts on the grid, so it can reach the button only through the click or the
        // key press under test.
        QVERIFY(DajFokus(l.s.w("DBGridPartia"), Qt::TabFocusReason));
        const OdpowiedziEnterem odpowiedzi;
        if (jak == u"klik") {
            KlikZMyszy(wczytaj, wczytaj->rect().center());
        } else {
            QVERIFY(DajFokus(wczytaj, Qt::TabFocusReason));
            QTest::keyClick(wczytaj, jak == u"spacja" ? Qt::Key_Space : Qt::Key_Return);
        }
        // Waits until a box has been shown and no modal window is left; looking earlier could
        // catch the focus while the box still holds it.
        QVERIFY(QTest::qWaitFor([&] { return !odpowiedzi.pokazane().isEmpty() && !QApplication::activeModalWidget(); }));
        QCOMPARE(odpowiedzi.pokazane(), QStringList{Komplet});
        QCOMPARE(l.partia("Wyniki").toString(), QString("T"));
        NaWierzch(l.s.okno);
        // Checked again after the pending events have run, because a queued event could still move
        // the focus away after the first match.
        QTRY_COMPARE(QApplication::focusWidget(), wczytaj);
        QApplication::processEvents();
        QCOMPARE(QApplication::focusWidget(), wczytaj);
        QVERIFY(FokusNaObrazie(wczytaj));
    }

    // Seat id 70000 fits no 16-bit number, signed or unsigned, so a narrowed id would miss the
    // row. Sample 4 has no row and gives an empty text.
    void mainResultOfLargeHerdSeatIds() {
        Laboratorium l;
        Srodowisko::wynik(g().BazaProgramu, "Q", 70000, 3, {{"Wynik", "dodatni"}});
        QCOMPARE(wspolne::PobierzWynikBadania(g().BazaProgramu, "Q", "Wynik", 70000, 3), QString("dodatni"));
        QCOMPARE(wspolne::PobierzWynikBadania(g().BazaProgramu, "Q", "Wynik", 70000, 4), QString());
    }
};

// The .moc include below is needed because the Q_OBJECT class is defined in a .cpp; without it the
// class's meta-object code would not be compiled in.
TAVREL_TEST(PartiaWynikiLabTest)
#include "test_partia_wyniki_lab.moc"
