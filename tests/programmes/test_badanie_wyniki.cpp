// Result rows of a sample: the empty rows the imports create (WpiszDoWynik), the result
// frame's filling, its save down the list, and the read-only view of voivodeship 14.
#include "programmes/common/probki_wyniki.h"
#include "support/testmain.h"
#include "test_badanie_wspolne.h"

#include <QApplication>
#include <QHeaderView>

using namespace tavrel;
using namespace tavrel::test;
using wspolne::TestyProbek;

namespace {

// Pads a short list to the nine flags WpiszDoWynik takes: QStringList::value gives an empty string
// past the end, so {"T"} becomes "T" and eight blanks, and a blank asks for no test.
std::array<QString, 9> flagi(const QStringList& t) {
    std::array<QString, 9> f;
    for (int i = 0; i < 9; ++i) f[size_t(i)] = t.value(i);
    return f;
}

// Reads the Base colour from the widget's palette, not from drawn pixels, so it sees a highlight
// only when that is set through the palette.
QColor tlo(const Probki& p, const QString& n) { return p.c<QWidget>(n)->palette().color(QPalette::Base); }
QColor kolorEtykiety(const Probki& p, const QString& n) {
    return p.c<QLabel>(n)->palette().color(QPalette::WindowText);
}

}  // namespace

// Each test that touches data builds its own Probki, so rows, recorded messages and the window
// never carry over from one test or data row to the next.
class BadanieWynikiTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void importsCreateTheEmptyRows_data() {
        QTest::addColumn<QStringList>("flagi");
        QTest::addColumn<QStringList>("tabele");
        QTest::newRow("EBB and Br") << QStringList{"T", "T"} << QStringList{"EBB", "Br"};
        // The flags count by position: the sixth is the only exact "T", and the sixth test is Q.
        // Lower case, a trailing blank, an empty string and other letters all leave their table
        // without a row.
        QTest::newRow("only exact T asks") << QStringList{"t", "N", "T ", "", "X", "T"} << QStringList{"Q"};
        QTest::newRow("none") << QStringList{"N", "N", "N", "N", "N", "N", "N", "N", "N"} << QStringList{};
        QTest::newRow("all nine") << QStringList{"T", "T", "T", "T", "T", "T", "T", "T", "T"}
                                  << QStringList{"EBB", "Br", "NZK", "ZSt", "Nos", "Q", "IBRIPV", "Par", "BrOK"};
    }
    void importsCreateTheEmptyRows() {
        QFETCH(QStringList, flagi);
        QFETCH(QStringList, tabele);
        Probki p;
        // The leading :: is needed because QFETCH has just declared a local list named flagi,
        // which hides the helper function.
        wspolne::WpiszDoWynik("101", "123456789-001", 4, ::flagi(flagi));
        QVERIFY(p.fx.messages.entries.isEmpty());
        QStringList sa;
        // Names are gathered in the order of TestyProbek, so the expected lists must be written in
        // that order too. The filter also proves that the text "101" ended up as the row's Partia
        // and 4 as its NrProbki.
        for (const auto& t : TestyProbek())
            if (p.ile("SELECT count(*) FROM " + t.tabela + " WHERE Partia = 101 AND NrProbki = 4")) sa << t.nazwa;
        QCOMPARE(sa, tabele);
        // Called again: nothing new, one box per test, in the order of the work.
        wspolne::WpiszDoWynik("101", "123456789-001", 4, ::flagi(flagi));
        // Each row left by the first call now gives one message, so the count equals the number of
        // tests asked, and is zero when none was.
        QCOMPARE(p.fx.messages.entries.size(), tabele.size());
        // The messages do not follow the order of TestyProbek: IBRIPV is seventh there but reports
        // fourth, and ZSt is fourth there but reports sixth. The IBRIPV text also lacks the word
        // "stada", so the wordings can't be merged into one pattern.
        if (tabele.size() == 9) {
            QCOMPARE(p.fx.messages.texts()[0], "Próbka: 4 w siedzibie stada: 123456789-001  w tabeli: EBB istnieje!");
            QCOMPARE(p.fx.messages.texts()[3], "Próbka: 4 w siedzibie: 123456789-001  w tabeli: IBRIPV istnieje!");
            QCOMPARE(p.fx.messages.texts()[5], "Próbka: 4 w siedzibie stada: 123456789-001  w tabeli: ZSt istnieje!");
            QCOMPARE(p.fx.messages.titles()[0], "INFORMACJA");
        }
        // Counts whole tables without a filter, so a duplicate from the second call fails here
        // even if it was stored under another Partia or NrProbki.
        for (const auto& t : TestyProbek()) QVERIFY(p.ile("SELECT count(*) FROM " + t.tabela) <= 1);
    }

    void importWithoutAHerdSeatIdShowsTheErrorAndGoesOn() {
        Probki p;
        int klawisze = 0;
        // The empty first argument makes the EBB row impossible to store. The counter shows that
        // the callback still runs once, so one failed row does not stop the caller's import.
        wspolne::WpiszDoWynik("", "x", 1, flagi({"T"}), [&] { ++klawisze; });
        QCOMPARE(klawisze, 1);
        QCOMPARE(p.fx.messages.titles(), QStringList{"Powiadom programistę!"});
        QCOMPARE(p.ile("SELECT count(*) FROM EBB"), 0);
    }

    void frameShowsTheSampleAndItsTests() {
        Probki p;
        p.dodajProbke(p.siedziba1, 3, 8, Kolczyk(1), {"EBB", "Br"}, "Owce");
        // There is no WHERE, which works only while this sample is the single row of Badanie. The
        // lower-case 't' in BadajQ prepares the case of a test that looks asked but is not.
        p.baza().exec("UPDATE Badanie SET Plec = 'Owca', Rasa = 'MER', Masc = 'biała', Uwagi = 'u1', Ciaza = '2', "
                      "BadajQ = 't'");
        p.baza().insert("EBB", {{"Partia", p.siedziba1}, {"NrProbki", 8}, {"Elisa", "ujemny"}, {"ID", "Dodatni?"}});
        p.baza().insert("Q", {{"Partia", p.siedziba1}, {"NrProbki", 8}, {"Wynik", "dodatni"}});  // not asked
        p.otworz();
        // Ticked before the frame opens: opening must keep the tick, while cancelling further down
        // must clear it.
        p.ustaw("CheckNastW", "1");
        p.klik("ComWynik");
        QVERIFY(p.ramkaWynikuOtwarta());
        QCOMPARE(p.c<QGroupBox>("FrameProbkaW")->title(), " WYNIK BADANIA ");
        // each test's caption beside its box: "Q:" ends close to its first box as "Nos.:" does
        QApplication::processEvents();
        for (const auto& [napis, pole] : {std::pair{"LabelQ", "TextQOWDmiano"}, std::pair{"LabelNos", "TextNosOWDmiano"}}) {
            auto* l = p.c<QLabel>(napis);
            // Right-aligned text ends at the label's right edge, other text at its left edge plus
            // the text width. With x 10 and a width of 14 the caption ends at 24, so the box may
            // start at 40 at the latest. Both positions are relative to the parent, so label and
            // box must share one.
            const int koniec = l->alignment() & Qt::AlignRight ? l->geometry().right() : l->x() + l->fontMetrics().horizontalAdvance(l->text());
            QVERIFY2(p.c<QLineEdit>(pole)->x() - koniec <= 16, napis);
        }
        QVERIFY(!p.komendyWlaczone());
        QVERIFY(p.check("CheckNastW")->isChecked());
        QVERIFY(!p.c<QPushButton>("ComZamknijFrW")->isVisible());
        QCOMPARE(p.tekst("TextNrStadoW"), "3");
        QCOMPARE(p.tekst("TextNrProbkiW"), "8");
        QCOMPARE(p.tekst("TextNrKolczykaW"), Kolczyk(1));
        QCOMPARE(p.tekst("ComboGatunekW"), "Owce");
        QCOMPARE(p.tekst("LabIDGatunekW"), "2");
        QCOMPARE(p.lista("ComboPlecW")->count(), 2);
        QCOMPARE(p.tekst("ComboPlecW"), "Owca");
        QCOMPARE(p.tekst("TextRasaW"), "MER");
        QCOMPARE(p.tekst("TextMascW"), "biała");
        QCOMPARE(p.tekst("TextWiekW"), "3");
        QCOMPARE(p.tekst("ComboWiekW"), "lat");
        QCOMPARE(p.tekst("ComboCiazaW"), "2");
        QCOMPARE(p.tekst("TextUwagiW"), "u1");
        QVERIFY(!p.pole("TextNrKolczykaW")->isEnabled());

        // The plain background comes from the application palette instead of a fixed white, so the
        // comparison holds under any desktop theme.
        const QColor zolty(255, 255, 192), bialy = QApplication::palette().color(QPalette::Base);
        for (const auto& t : TestyProbek()) {
            const bool zlecony = t.nazwa == "EBB" || t.nazwa == "Br";
            QCOMPARE(p.check(t.checkWyniku)->isChecked(), zlecony);
            // The box is disabled for asked and unasked tests alike: this frame shows which tests
            // were ordered but does not let the user change that.
            QVERIFY(!p.check(t.checkWyniku)->isEnabled());
            QCOMPARE(kolorEtykiety(p, t.etykietaWyniku) == QColor(Qt::red), zlecony);
            for (const auto& w : t.wyniki) {
                QCOMPARE(p.c<QWidget>(w.kontrolka)->isEnabled(), zlecony);
                QCOMPARE(tlo(p, w.kontrolka), zlecony ? zolty : bialy);
            }
        }
        QCOMPARE(p.tekst("ComboEBBElisa"), "ujemny");
        QCOMPARE(p.tekst("ComboEBBID"), "Dodatni?");  // a value outside the list shows as it is
        QCOMPARE(p.tekst("ComboEBBWynikOgolny"), "");
        QCOMPARE(p.tekst("TextBrOAmiano"), "");         // asked, no row: empty
        QCOMPARE(p.tekst("ComboQWynik"), "");           // "t" is not asked: not shown

        // Another sample leaves nothing of this one.
        p.klik("ComAnulujFrW");
        QVERIFY(!p.ramkaWynikuOtwarta());
        QVERIFY(!p.check("CheckNastW")->isChecked());
        QVERIFY(p.komendyWlaczone());
        p.dodajProbke(p.siedziba1, 4, 9, Kolczyk(2), {"Q"});
        p.otworz();
        // Row 1 is the sample just added, number 9. It asks only for Q, so EBB values, yellow
        // fields or ticks seen below could only be left over from sample 8.
        p.siatka()->setCurrentIndex(p.siatka()->model()->index(1, 0));
        p.klik("ComWynik");
        QCOMPARE(p.tekst("TextNrProbkiW"), "9");
        QCOMPARE(p.tekst("ComboEBBElisa"), "");
        QCOMPARE(tlo(p, "ComboEBBElisa"), bialy);
        QCOMPARE(tlo(p, "TextQOWDmiano"), zolty);
        QVERIFY(!p.check("CheckBadEBBW")->isChecked());
    }

    void emptyListShowsNothing() {
        Probki p;
        p.otworz();
        p.klik("ComWynik");
        QVERIFY(!p.ramkaWynikuOtwarta());
        QVERIFY(p.fx.messages.entries.isEmpty());
        QVERIFY(p.komendyWlaczone());
    }

    void saveWritesTheTestsAsked() {
        Probki p;
        p.dodajProbke(p.siedziba1, 1, 1, Kolczyk(1), {"EBB", "Br", "ZSt"});
        p.baza().insert("EBB", {{"Partia", p.siedziba1}, {"NrProbki", 1}, {"Elisa", "dodatni"}, {"ID", "dodatni"}});
        // A second EBB row for the same sample: the save must pick one row by its id and not
        // update everything that matches Partia and NrProbki.
        p.baza().insert("EBB", {{"Partia", p.siedziba1}, {"NrProbki", 1}, {"Elisa", "drugi"}});
        p.otworz();
        p.klik("ComWynik");
        p.ustaw("ComboEBBElisa", "Ujemny");  // typed: stored exactly
        p.ustaw("ComboEBBID", "");
        p.ustaw("ComboEBBWynikOgolny", "ujemny");
        p.ustaw("ComboBrOKAP", "ujemny");
        p.ustaw("TextBrOAIU", "12,5");
        p.ustaw("TextZStOWDmiano", "1:10");
        p.klik("ComZapiszFrW");
        QVERIFY(p.fx.messages.entries.isEmpty());
        QVERIFY(!p.ramkaWynikuOtwarta());
        QVERIFY(p.komendyWlaczone());
        // The first row is updated, the second left; an emptied control stores "" (not Null).
        const auto ebb = p.baza().select("SELECT Elisa, ID, WynikOgolny FROM EBB ORDER BY " + p.baza().id());
        QCOMPARE(ebb[0].text("Elisa"), "Ujemny");
        QVERIFY(!ebb[0].value("ID").isNull() && ebb[0].text("ID").isEmpty());
        QCOMPARE(ebb[0].text("WynikOgolny"), "ujemny");
        QCOMPARE(ebb[1].text("Elisa"), "drugi");
        // A missing row is created with the sample's herd seat and number.
        const auto br = *p.baza().first("SELECT * FROM Br");
        QCOMPARE(br.value("Partia").toLongLong(), p.siedziba1);
        QCOMPARE(br.value("NrProbki").toInt(), 1);
        QCOMPARE(br.text("OKAP"), "ujemny");
        QCOMPARE(br.text("OAIU"), "12,5");
        // OAmiano was never typed into, yet it is stored as an empty string: a new row takes the
        // text of all the test's controls, not just the changed ones.
        QVERIFY(!br.value("OAmiano").isNull());
        QCOMPARE(p.baza().scalar("SELECT OWDmiano FROM ZST").toString(), "1:10");
        // These are the tests the sample does not ask for. Their controls are in the frame too,
        // but saving must not create rows for them.
        for (const char* t : {"NZK", "Nos", "Q", "IBRIPV", "Par", "BrOK"})
            QCOMPARE(p.ile(QString("SELECT count(*) FROM ") + t), 0);
    }

    // A value the database refuses: nothing of the save is written, the frame stays on the
    // same sample and the save can be repeated.
    void refusedValueWritesNothing() {
        Probki p;
        p.dodajProbke(p.siedziba1, 1, 1, Kolczyk(1), {"EBB", "Br"});
        p.dodajProbke(p.siedziba1, 2, 2, Kolczyk(2), {"EBB"});
        p.otworz();
        p.ustaw("CheckNastW", "1");
        p.klik("ComWynik");
        // A valid value for another test, so that a save which writes table by table without
        // undoing would leave an EBB row behind and fail the count below.
        p.ustaw("ComboEBBElisa", "ujemny");
        p.ustaw("ComboBrWynikOgolny", "wątpliwyy");  // 9 characters
        p.klik("ComZapiszFrW");
        QCOMPARE(p.fx.messages.titles(), QStringList{"Powiadom programistę!"});
        QCOMPARE(p.ile("SELECT count(*) FROM EBB"), 0);
        QCOMPARE(p.ile("SELECT count(*) FROM Br"), 0);
        QVERIFY(p.ramkaWynikuOtwarta());
        QVERIFY(!p.komendyWlaczone());
        // With CheckNastW ticked a successful save moves on, so staying on row 0 shows that the
        // step to the next sample waits for the write to succeed.
        QCOMPARE(p.biezacyWiersz(), 0);
        QVERIFY(p.check("CheckNastW")->isChecked());
        // Eight characters fit where nine were refused. The repeated save then stores EBB as well,
        // and the frame moves on to sample 2.
        p.ustaw("ComboBrWynikOgolny", "wątpliwy");
        p.klik("ComZapiszFrW");
        QCOMPARE(p.ile("SELECT count(*) FROM EBB WHERE Elisa = 'ujemny' AND NrProbki = 1"), 1);
        QCOMPARE(p.tekst("TextNrProbkiW"), "2");
    }

    void nextSampleWalksTheListInItsOrder() {
        Probki p;
        p.dodajProbke(p.siedziba1, 3, 1, Kolczyk(1), {"EBB"});
        p.dodajProbke(p.siedziba1, 1, 2, Kolczyk(2), {});
        p.dodajProbke(p.siedziba1, 2, 3, Kolczyk(3), {"Q"});
        p.otworz();
        // Samples 1, 2 and 3 have herd numbers 3, 1 and 2, so after sorting the walk visits
        // samples 2, 3 and 1. Walking in the order of entry would show herd number 3 first.
        Q_EMIT p.siatka()->horizontalHeader()->sectionClicked(0);  // by number in the herd
        // Sorting may leave another row current, and the walk starts from the current one, so the
        // first row is chosen explicitly.
        p.siatka()->setCurrentIndex(p.siatka()->model()->index(0, 0));
        p.ustaw("CheckNastW", "1");
        p.klik("ComWynik");
        QCOMPARE(p.tekst("TextNrStadoW"), "1");
        p.klik("ComZapiszFrW");  // no test asked: nothing written, next sample
        QCOMPARE(p.tekst("TextNrStadoW"), "2");
        QVERIFY(p.ramkaWynikuOtwarta());
        QVERIFY(!p.komendyWlaczone());
        p.ustaw("ComboQWynik", "dodatni");
        p.klik("ComZapiszFrW");
        QCOMPARE(p.tekst("TextNrStadoW"), "3");
        QVERIFY(p.check("CheckNastW")->isChecked());
        // The last sample asks for EBB but nothing was typed; the save still creates its row, as
        // the count below shows. With no next sample the frame closes, the tick is cleared and the
        // last row stays current.
        p.klik("ComZapiszFrW");
        QVERIFY(!p.ramkaWynikuOtwarta());
        QVERIFY(!p.check("CheckNastW")->isChecked());
        QVERIFY(p.komendyWlaczone());
        QCOMPARE(p.biezacyWiersz(), 2);
        QCOMPARE(p.ile("SELECT count(*) FROM Q WHERE Wynik = 'dodatni' AND NrProbki = 3"), 1);
        QCOMPARE(p.ile("SELECT count(*) FROM EBB WHERE NrProbki = 1"), 1);
        QVERIFY(p.fx.messages.entries.isEmpty());
    }

    void voivodeship14ShowsResultsReadOnly() {
        Probki p("1401");
        p.dodajProbke(p.siedziba1, 1, 1, Kolczyk(1), {"EBB"});
        p.otworz();
        p.klik("ComWynik");
        QVERIFY(p.ramkaWynikuOtwarta());
        QVERIFY(!p.c<QGroupBox>("FrameProbkaW")->isEnabled());
        QVERIFY(!p.check("CheckNastW")->isVisible());
        QPushButton* zamknij = p.c<QPushButton>("ComZamknijFrW");
        QVERIFY(zamknij->isVisible());
        // Adding the two positions gives the cancel button's place in the coordinates of the
        // frame's parent. The close button has to live outside the frame, since disabling a group
        // box disables its children and click() on a disabled button does nothing.
        const QPoint anuluj = p.c<QGroupBox>("FrameProbkaW")->pos() + p.c<QPushButton>("ComAnulujFrW")->pos();
        QCOMPARE(zamknij->pos(), anuluj);
        zamknij->click();
        QVERIFY(!p.ramkaWynikuOtwarta());
        QVERIFY(!zamknij->isVisible());
        QVERIFY(p.komendyWlaczone());
        // Elsewhere the frame is editable again.
        p.kod->setText("0805");
        // The same window is used with a changed code, so the district must be read at each
        // opening, and the disabled frame and the close button from the read-only view must be
        // undone.
        p.klik("ComWynik");
        QVERIFY(p.c<QGroupBox>("FrameProbkaW")->isEnabled());
        QVERIFY(p.check("CheckNastW")->isVisible());
        QVERIFY(!zamknij->isVisible());
    }
};
TAVREL_TEST(BadanieWynikiTest)

#include "test_badanie_wyniki.moc"
