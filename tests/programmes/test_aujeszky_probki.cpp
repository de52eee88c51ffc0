// The Aujeszky sample window: the save's sixteen checks in their order and words (as data
// against the rule), the numbers "&Dodaj" proposes and its two limits, the save of a new
// and of an edited sample, both series (new samples with copied fields and the next bar
// code; edits down the list as a reader saves them), the delete, the renumbering (all or
// nothing), the ear tag, the next bar code and the regional and operator rules.
#include "programmes/aujeszky/FormBadanieAuj.h"
#include "programmes/aujeszky/probki_auj.h"
#include "programmes/test_aujeszky_wspolne.h"
#include "support/testmain.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QPlainTextEdit>
#include <QTest>

using namespace tavrel;
using namespace tavrel::aujeszky;
using namespace tavrel::test;

namespace {

// A batch 7 with herd seat 1 (and herd seat 2 of an older batch, 6) and the species dictionary.
struct ProbkiAuj {
    // Seeds everything before any window opens. The district code goes both to the session and to
    // POWIAT of the two batches, so the regional rules see one district throughout; the siedziba
    // map overrides columns of herd seat 1 only.
    explicit ProbkiAuj(const QString& kod = QStringLiteral("1601"), const QVariantMap& siedziba = {}) : s(kod) {
        g().BazaStale.insert(QStringLiteral("GATUNEK"), {{"IDGatunek", 4}, {"NazGatunek", "Świnie"}});
        g().BazaStale.insert(QStringLiteral("GATUNEK"), {{"IDGatunek", 1}, {"NazGatunek", "Bydło"}});
        // Sexes hang on IDGatunek: two for the pigs (4) and one for the cattle (1). The cow is
        // there so that a sex list not filtered by species would show three entries instead of
        // two.
        for (const char* p : {"żeńska", "męska"}) g().BazaStale.insert(QStringLiteral("PLEC"), {{"IDGatunek", 4}, {"NazPlec", p}});
        g().BazaStale.insert(QStringLiteral("PLEC"), {{"IDGatunek", 1}, {"NazPlec", "krowa"}});
        Auj::partia(g().BazaProgramu, 7, Marzec, {{"POWIAT", kod}});
        Auj::partia(g().BazaProgramu, 6, Marzec, {{"POWIAT", kod}});
        const qint64 id = Auj::siedziba(g().BazaProgramu, 1, 7, QStringLiteral("123456789-001"));
        // Applied by row id after the insert, so a test can set Ogolem, Prosiat or Powtorne
        // without repeating the seat's other columns.
        if (!siedziba.isEmpty()) g().BazaProgramu.update(QStringLiteral("PartiaG"), id, siedziba);
        Auj::siedziba(g().BazaProgramu, 2, 6, QStringLiteral("PL2"), QStringLiteral("Zieliński"));
    }
    // Writes straight to the table, past the window's checks, so a test can lay down any numbers,
    // gaps included. No signs are stored, hence the tests that edit such a row set ComboObjawy
    // before they save.
    void probka(int partiaG, int nrStado, int nrProbki, const QString& kod = {}) {
        g().BazaProgramu.insert(QStringLiteral("Badanie"), {{"PartiaG", partiaG}, {"NrStado", nrStado}, {"NrProbki", nrProbki},
                                                            {"KodKreskowy", kod}, {"Gatunek", "Świnie"}, {"Plec", "męska"},
                                                            {"Wiek", 4}, {"WiekTyp", "m-c"}});
    }
    // Opens the batch window first, because the sample window is prepared from it. Messages raised
    // up to this point are dropped, so a test's later texts() and titles() hold only what its own
    // clicks caused.
    FormBadanieAuj* otworz() {
        s.otworz();
        w = FormBadanieAuj::instancja();
        if (!w->przygotuj(*s.okno)) qFatal("nie przygotowano");
        w->show();
        s.fx.messages.clear();  // the batch window's regional question
        return w;
    }
    template <typename T>
    T* c(const char* n) const {
        // findChild matches the object name and the type, subclasses included, so c<QWidget> finds
        // any control when only its visibility matters. A misspelt name stops the run here with
        // the name printed instead of crashing on a null pointer.
        T* x = w->findChild<T*>(QString::fromLatin1(n));
        if (!x) qFatal("Brak kontrolki %s", n);
        return x;
    }
    QLineEdit* e(const char* n) const { return c<QLineEdit>(n); }
    QCheckBox* check(const char* n) const { return c<QCheckBox>(n); }
    void klik(const char* n) const { c<QPushButton>(n)->click(); }
    // isHidden() reads the frame's own hidden state, whereas isVisible() would also depend on its
    // parents being shown.
    bool ramka() const { return !c<QWidget>("FrameProbka")->isHidden(); }
    // Fills what the window does not propose itself: the numbers and the species are left as they
    // stand. An age of 4 m-c lies above the three months required of pigs. Called without an
    // argument it empties the bar code.
    void wypelnij(const QString& kod = {}) {
        e("TextKodKreskowy")->setText(kod);
        c<QComboBox>("ComboPlec")->setEditText(QStringLiteral("męska"));
        e("TextWiek")->setText(QStringLiteral("4"));
        c<QComboBox>("ComboWiek")->setEditText(QStringLiteral("m-c"));
        c<QComboBox>("ComboObjawy")->setEditText(QStringLiteral("brak"));
    }
    // Reads the saved rows of herd seat 1 from the database, not from the grid, as number in the
    // herd, number in the batch, bar code: "2/2/AB0000009". A sample without a bar code ends in a
    // bare slash, "1/1/".
    QStringList numery() const {
        QStringList r;
        for (const sql::Row& x : g().BazaProgramu.select(
                 QStringLiteral("SELECT NrStado, NrProbki, KodKreskowy FROM Badanie WHERE PartiaG = 1 ORDER BY NrStado")))
            r << x.text(QStringLiteral("NrStado")) + u'/' + x.text(QStringLiteral("NrProbki")) + u'/' +
                     x.text(QStringLiteral("KodKreskowy"));
        return r;
    }
    Auj s;
    // Null until otworz(); the tests that only call the check function never open the window. The
    // pointer comes from instancja() and is not deleted here.
    FormBadanieAuj* w = nullptr;
};

// The sample each faulty case starts from. Its 5 and 5 stay clear of the numbers the tests seed,
// so a refusal comes from the field a case spoils and not from a clash of numbers.
ProbkaAuj dobraProbkaAuj() {
    ProbkaAuj p;
    p.nrStado = QStringLiteral("5");
    p.nrProbki = QStringLiteral("5");
    p.gatunek = QStringLiteral("Świnie");
    p.plec = QStringLiteral("męska");
    p.wiek = QStringLiteral("4");
    p.wiekTyp = QStringLiteral("m-c");
    return p;
}

}  // namespace

// Tests that need data build their own ProbkiAuj, so samples do not pass from one to the next.
// Settings kept in g() are not part of that fixture's members and are put back by the test that
// changes them.
class ProbkiAujTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // wada is a key that checksInOrder turns into a spoiled field, not a value to be saved. A
    // check with several messages has several rows with the same number, and an empty fokus means
    // that the refusal points to no field.
    void checksInOrder_data() {
        QTest::addColumn<QString>("wada");
        QTest::addColumn<bool>("nowa");
        QTest::addColumn<int>("numer");
        QTest::addColumn<QString>("tytul");
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<QString>("fokus");
        const QString in = QStringLiteral("INFORMACJA"), ow = QStringLiteral("OSTRZEŻENIE"),
                      kp = QStringLiteral("KONTROLA POPRAWNOŚCI");
        // Texts are compared whole, including the line breaks: this one breaks with \n, while the
        // other broken texts in the table use \r.
        QTest::newRow("1 separator names the remarks") << "znak" << true << 1 << ow
            << "W polu Uwaga, znajduje się niedozwolony znak: |\nUsuń znak | i zapisz ponownie!" << "";
        // The only refusal in the table with an empty title.
        QTest::newRow("2 herd number, plain box") << "nrstado" << true << 2 << "" << "Nieprawidłowy numer w stadzie. Popraw!"
                                                  << "TextNrStado";
        QTest::newRow("3 sample number") << "nrprobki" << true << 3 << in << "Nieprawidłowy numer próbki. Popraw!" << "TextNrProbki";
        QTest::newRow("4 age a letter, before the species") << "wieklit" << true << 4 << in << "Nieprawidłowy wiek. Popraw!" << "TextWiek";
        // The key carries the age after its first letter, with a decimal comma: "m23,6" becomes
        // 23,6 m-c, just over the limit of 23,5.
        QTest::newRow("4 months above 23,5") << "m23,6" << true << 4 << in
            << "Dla typu wieku m-c, możesz max wpisać 23,5 miesiąca.\rWiększe wartości zapisuj jako całe lata!" << "TextWiek";
        QTest::newRow("5 no species") << "gatpusty" << true << 5 << in << "Wybierz gatunek!" << "ComboGatunek";
        QTest::newRow("5 unknown species") << "gatzly" << true << 5 << in << "Wybierz prawidłowy gatunek!" << "ComboGatunek";
        QTest::newRow("6 no sex") << "plecpusta" << true << 6 << in << "Wybierz płeć!" << "ComboPlec";
        QTest::newRow("6 unknown sex") << "plecz" << true << 6 << in << "Wybierz prawidłową płeć!" << "ComboPlec";
        QTest::newRow("7 no age") << "wiekpusty" << true << 7 << in << "Wpisz wiek!" << "TextWiek";
        QTest::newRow("8 no unit") << "typpusty" << true << 8 << in << "Wybierz typ wieku!" << "ComboWiek";
        // Eight weeks are also below the pigs' twelve, so getting 9 here shows that the unit's own
        // limit is tested before check 11.
        QTest::newRow("9 eight weeks") << "t8" << true << 9 << in
            << "Dla typu wieku podawanego w tygodniach, możesz max wpisać 7 tyg.\rWartość 8 tygodni należy zapisać jako 2 m-c.\r"
               "Większe wartości zapisuj jako miesiące lub lata!" << "TextWiek";
        QTest::newRow("10 one and a half years") << "l1,5" << true << 10 << in
            << "Wiek poniżej 2 lat zapisuj w miesiącach (1-23 m-c)\rWiększe wartości zapisuj jako lata!" << "TextWiek";
        // Five weeks pass check 9, which allows up to 7, and are then refused because the species
        // is pigs.
        QTest::newRow("11 five weeks") << "t5" << true << 11 << in
            << "Świnie poniżej 12 tygodnia życia nie  podlegają badaniu!\rPopraw wiek!" << "TextWiek";
        QTest::newRow("11 2,9 months") << "m2,9" << true << 11 << in
            << "Świnie poniżej 12 tygodnia życia nie  podlegają badaniu!\rPopraw wiek!" << "TextWiek";
        // Marked as an edit on purpose: acceptedSamples passes a bar code of the same 20
        // characters for a new sample.
        QTest::newRow("12 full bar code of an edit") << "kod20" << false << 12 << ow << "Zbyt długi kod kreskowy!\rPopraw!"
                                                     << "TextKodKreskowy";
        // The expected text is put together from the seeded rows: code 555 sits on sample 9 of
        // herd seat 2 (PL2, Zieliński) in batch 6, while the sample being checked belongs to batch
        // 7.
        QTest::newRow("13 bar code of another batch") << "kodzajety" << true << 13 << kp
            << "Kod kreskowy: 555 już istnieje w partii nr:  6\r     Data pobrania próbek:  15.03.2024\r"
               "     Nr siedziby stada:  PL2\r     Właściciel:  Zieliński\r     Próbka nr:  9\rPopraw!" << "TextKodKreskowy";
        QTest::newRow("14 number in the herd seat") << "nrstadozajety" << true << 14 << kp << "Nr w stadzie: 1 już istnieje! Popraw!"
                                                    << "TextNrStado";
        // Number 3 in the batch is held by the sample with herd number 2. The checked sample keeps
        // herd number 5, so check 14 lets it through to this one.
        QTest::newRow("15 number in the batch") << "nrprobkizajety" << true << 15 << kp
            << "Nr próbki: 3 w edytowanej partii już istnieje! Popraw!" << "TextNrProbki";
        // "Brak" differs from the listed "brak" only in its capital, and that is enough to refuse
        // it; the species, by contrast, is matched without regard to case.
        QTest::newRow("16 signs, exact") << "objawy" << true << 16 << ow
            << "Wybierz pozycję z listy rozwijanej dla pola: Objawy chorobowe" << "ComboObjawy";
    }
    // Starts from a good sample, applies the one branch its key selects and expects the first
    // refusal. Since the function returns a single refusal, a case that spoils two fields shows
    // which check comes first.
    void checksInOrder() {
        QFETCH(QString, wada);
        QFETCH(bool, nowa);
        QFETCH(int, numer);
        QFETCH(QString, tytul);
        QFETCH(QString, tekst);
        QFETCH(QString, fokus);
        ProbkiAuj t;
        // These three rows serve the duplicate checks: herd number 1 for 14, batch number 3 for 15
        // and bar code 555 in the other batch for 13.
        t.probka(1, 1, 1);
        t.probka(1, 2, 3);
        t.probka(2, 1, 9, QStringLiteral("555"));
        ProbkaAuj p = dobraProbkaAuj();
        // Switches the signs check on for every case; the valid "brak" keeps it quiet except where
        // the case spoils it.
        p.pokazObjawy = true;
        p.objawy = QStringLiteral("brak");
        // Batch 7, herd seat 1. The three empty values at the end are the old numbers and bar
        // code, which matter only when a sample keeps its own.
        KontekstProbkiAuj k{g().BazaProgramu, g().BazaStale, 7, 1, nowa, {}, {}, {}};
        // Three faults at once: a separator in the species, one in the remarks and a letter as
        // herd number. The expected answer is check 1 naming Uwaga, so it comes before check 2 and
        // the species is not the field named.
        if (wada == "znak") {
            p.gatunek += u'|';
            p.uwagi = QStringLiteral("|");
            p.nrStado = QStringLiteral("x");
        }
        if (wada == "nrstado") p.nrStado = QStringLiteral("1a");
        // All digits, so it is the size of the number that is refused and not its form.
        if (wada == "nrprobki") p.nrProbki = QStringLiteral("40000");
        // The species is emptied as well, so number 4 in the result proves that a malformed age is
        // reported before a missing species.
        if (wada == "wieklit") {
            p.wiek = QStringLiteral("x");
            p.gatunek.clear();
        }
        if (wada.startsWith(u'm') && wada != "m") {
            p.wiekTyp = QStringLiteral("m-c");
            p.wiek = wada.mid(1);
        }
        // The length test keeps "typpusty" out of this branch; "t8" gives 8 and "t5" gives 5
        // weeks.
        if (wada.startsWith(u't') && wada.size() == 2) {
            p.wiekTyp = QStringLiteral("tyg");
            p.wiek = wada.mid(1);
        }
        // The size is tested before wada[1] is read, since the index must lie inside the string.
        // "l1,5" gives 1,5 years.
        if (wada.startsWith(u'l') && wada.size() > 1 && wada[1].isDigit()) {
            p.wiekTyp = QStringLiteral("lat");
            p.wiek = wada.mid(1);
        }
        // A lone space has to count as no species, giving "Wybierz gatunek!" and not the message
        // for an unknown one.
        if (wada == "gatpusty") p.gatunek = QStringLiteral(" ");
        if (wada == "gatzly") p.gatunek = QStringLiteral("Kozy");
        if (wada == "plecpusta") p.plec.clear();
        if (wada == "plecz") p.plec = QStringLiteral("nijaka");
        if (wada == "wiekpusty") p.wiek.clear();
        if (wada == "typpusty") p.wiekTyp.clear();
        if (wada == "kod20") p.kodKreskowy = QString(20, u'1');
        if (wada == "kodzajety") p.kodKreskowy = QStringLiteral("555");
        if (wada == "nrstadozajety") p.nrStado = QStringLiteral("1");
        if (wada == "nrprobkizajety") p.nrProbki = QStringLiteral("3");
        if (wada == "objawy") p.objawy = QStringLiteral("Brak");
        const auto o = SprawdzProbkeAuj(p, k);
        // QVERIFY leaves the test when there is no refusal, so the lines below never dereference
        // an empty optional.
        QVERIFY(o);
        QCOMPARE(o->numer, numer);
        QCOMPARE(o->okno.title, tytul);
        QCOMPARE(o->okno.text, tekst);
        QCOMPARE(o->pole, fokus);
    }

    // The other side of the limits, values that must pass, then an edit that keeps its own
    // numbers.
    void acceptedSamples() {
        ProbkiAuj t;
        t.probka(1, 1, 1, QStringLiteral("777"));
        KontekstProbkiAuj k{g().BazaProgramu, g().BazaStale, 7, 1, true, {}, {}, {}};
        ProbkaAuj p = dobraProbkaAuj();
        // 23,5 and 3 are the highest and lowest ages in months accepted for pigs, and 2 the lowest
        // in years. The unit "xx" passes too: check 8 asks only that a unit is given.
        for (const auto& [wiek, typ] : QList<std::pair<QString, QString>>{{"23,5", "m-c"}, {"3", "m-c"}, {"2", "lat"}, {"4", "xx"}}) {
            p.wiek = wiek;
            p.wiekTyp = typ;
            QVERIFY2(!SprawdzProbkeAuj(p, k), qPrintable(wiek + typ));
        }
        p.gatunek = QStringLiteral("świnie");  // letter case ignored
        p.kodKreskowy = QString(20, u'2');     // a new sample's full bar code
        QVERIFY(!SprawdzProbkeAuj(p, k));
        // An edit keeping its own numbers and bar code.
        k.nowa = false;
        // The seeded sample is 1/1/777 and the edit carries the same values. Without the old ones
        // in the context it would clash with its own row in checks 13 to 15.
        k.staryNrStado = k.staryNrProbki = QStringLiteral("1");
        k.staryKodKreskowy = QStringLiteral("777");
        p.nrStado = p.nrProbki = QStringLiteral("1");
        p.kodKreskowy = QStringLiteral("777");
        QVERIFY(!SprawdzProbkeAuj(p, k));
    }

    // An empty nastepny stands for no successor. The rows cover the carry (129 to 130), a code
    // that grows by a digit (99 to 100) and leading zeros that keep their width (099 to 100).
    void successorAndEarTag_data() {
        QTest::addColumn<QString>("kod");
        QTest::addColumn<QString>("nastepny");
        QTest::newRow("ends in 0") << "12345678901234567890" << "12345678901234567891";
        QTest::newRow("six zeros and 9") << "1234567890120000009" << "1234567890120000010";
        QTest::newRow("letters kept") << "ABC0000129" << "ABC0000130";
        QTest::newRow("129") << "129" << "130";
        QTest::newRow("099") << "099" << "100";
        QTest::newRow("99") << "99" << "100";
        QTest::newRow("letters in the tail") << "12345AB" << "";
        QTest::newRow("empty") << "" << "";
    }
    // value_or folds a missing result into an empty string to match the table. The ear tag is the
    // herd number without its hyphen and with PL in front, unless it already begins with those
    // letters in either case: "pl123456789" stays as it is.
    void successorAndEarTag() {
        QFETCH(QString, kod);
        QFETCH(QString, nastepny);
        QCOMPARE(NastepnyKodKreskowy(kod).value_or(QString()), nastepny);
        QCOMPARE(KolczykZNrGospod(QStringLiteral("PL123456789-001")), QStringLiteral("PL123456789001"));
        QCOMPARE(KolczykZNrGospod(QStringLiteral("pl123456789")), QStringLiteral("pl123456789"));
        QCOMPARE(KolczykZNrGospod(QStringLiteral("123456789-001")), QStringLiteral("PL123456789001"));
    }

    // District 1601 shows the signs list and hides the button for the next bar code;
    // earTagAndNextBarCode opens district 1201 and finds that button shown.
    void openingAndRegionalRules() {
        ProbkiAuj t(QStringLiteral("1601"));
        // Set before the window opens, with its leading space kept; for this kind of operator the
        // ELISA result must come up disabled.
        g().OperatorRodzaj = QStringLiteral(" operator");
        t.otworz();
        QCOMPARE(t.c<QLabel>("LabPartia")->text(), QStringLiteral("7"));
        QCOMPARE(t.c<QLabel>("LabGosp")->text(), QStringLiteral("Siedziba stada: 123456789-001-Nowa Wieś"));
        QCOMPARE(t.c<QLabel>("LabZaklad")->text(), QStringLiteral(" - Powiatowy Inspektorat Weterynarii, 90-001 Łódź, Polna 1"));
        QCOMPARE(t.c<QComboBox>("ComboGatunek")->currentText(), QStringLiteral("Świnie"));
        // Two of the three seeded sexes: the cow belongs to the other species.
        QCOMPARE(t.c<QComboBox>("ComboPlec")->count(), 2);
        QVERIFY(!t.c<QComboBox>("ComboElisa")->isEnabled());
        QVERIFY(!t.c<QWidget>("ComboObjawy")->isHidden());
        QCOMPARE(t.e("TextNrKolczyka")->maxLength(), 17);
        QVERIFY(t.c<QWidget>("ComUtworzKodKr")->isHidden());
        // g() outlives the fixture, so the operator kind is emptied here and not left for the
        // tests that follow.
        g().OperatorRodzaj.clear();
    }

    // Runs a series of three saves from one "&Dodaj". Numbers continue from sample 1/1, giving
    // 2/2, 3/3 and 4/4, and the bar code runs from AB0000009 to AB0000011.
    void addSaveAndSeries() {
        ProbkiAuj t;
        t.probka(1, 1, 1);
        // Were this sample counted, the proposed number in the batch would be 16 and not 2.
        t.probka(2, 1, 15);  // another batch: no part of this batch's numbers
        t.otworz();
        t.klik("ComDodajPr");
        QVERIFY(t.ramka());
        QCOMPARE(t.c<QGroupBox>("FrameProbka")->title(), QStringLiteral("NOWA PRÓBKA"));
        QCOMPARE(t.e("TextNrStado")->text(), QStringLiteral("2"));
        QCOMPARE(t.e("TextNrProbki")->text(), QStringLiteral("2"));
        QVERIFY(!t.c<QPushButton>("ComZmienNr")->isEnabled());  // no renumbering under an open sample
        t.wypelnij(QStringLiteral("AB0000009"));
        // A series with every copy: ear tag, age and the next bar code carry over.
        t.check("CheckAll")->setChecked(true);
        // Ticking CheckAll has to tick the series box and the bar code box with it; the rest of
        // the test relies on both.
        QVERIFY(t.check("CheckNast")->isChecked());
        QVERIFY(t.check("CheckKodKresk")->isChecked());
        t.e("TextNrKolczyka")->setText(QStringLiteral("PL1"));
        // Saves 2/2 and leaves the frame open on the next sample, already filled from the one just
        // saved.
        t.klik("ComZapiszFr");
        QCOMPARE(t.s.fx.messages.texts(), QStringList());
        QVERIFY(t.ramka());
        QCOMPARE(t.e("TextNrStado")->text(), QStringLiteral("3"));
        QCOMPARE(t.e("TextNrProbki")->text(), QStringLiteral("3"));
        QCOMPARE(t.e("TextKodKreskowy")->text(), QStringLiteral("AB0000010"));
        QCOMPARE(t.e("TextNrKolczyka")->text(), QStringLiteral("PL1"));
        QCOMPARE(t.e("TextWiek")->text(), QStringLiteral("4"));
        // Saved without filling anything in again, so the copied sex, age and signs must pass the
        // checks by themselves.
        t.klik("ComZapiszFr");
        // The field already holds AB0000011 and unticking does not clear it, so the save below
        // still writes that code.
        t.check("CheckKodKresk")->setChecked(false);
        t.klik("ComZapiszFr");  // the next one starts with an empty bar code
        // Cancelling drops the fifth sample, which was only proposed, and ends the series by
        // unticking CheckNast.
        t.klik("ComAnulujFr");
        QVERIFY(!t.ramka());
        QVERIFY(!t.check("CheckNast")->isChecked());
        QCOMPARE(t.numery(), (QStringList{"1/1/", "2/2/AB0000009", "3/3/AB0000010", "4/4/AB0000011"}));
        QCOMPARE(t.c<QTableView>("DBGridBad")->model()->rowCount(), 4);
    }

    // Two samples exist and the maximum is 3, so "&Dodaj" still opens the frame. The third is
    // saved, and the message comes when the series tries to go on to a fourth; the herd size of 30
    // is not reached.
    void seriesStopsAtTheLimits() {
        // District 14: the herd seat's maximum (not a repeat test), then its herd size.
        ProbkiAuj t(QStringLiteral("1401"), {{"Ogolem", 30}, {"Prosiat", 26}});
        t.probka(1, 1, 1);
        t.probka(1, 2, 2);
        t.otworz();
        QCOMPARE(t.c<QLabel>("LabMaxIlPr")->text(), QStringLiteral("3"));
        t.klik("ComDodajPr");
        t.wypelnij();
        t.check("CheckNast")->setChecked(true);
        t.klik("ComZapiszFr");
        QCOMPARE(t.s.fx.messages.texts(),
                 QStringList{"Maksymalna ilość próbek do pobrania w edytowanej siedzibie stada wynosi: 3\rPrzerywam dodawanie!"});
        QVERIFY(!t.ramka());
        QVERIFY(!t.check("CheckNast")->isChecked());
        // The series has to hand the window back usable: frame closed, box unticked and "&Dodaj"
        // enabled again.
        QVERIFY(t.c<QPushButton>("ComDodajPr")->isEnabled());
        QCOMPARE(t.numery().size(), 3);
    }

    // Ogolem is 2 and two samples exist, so the limit is met on the click itself and the frame
    // never opens, unlike the maximum above, which was met after a save.
    void herdSizeLimitAndRepeatTest() {
        ProbkiAuj t(QStringLiteral("0201"), {{"Ogolem", 2}, {"Powtorne", "T"}});
        t.probka(1, 1, 1);
        t.probka(1, 2, 2);
        t.otworz();
        t.w->ustawMaxIlPr(QStringLiteral("0"));  // a repeat test has no maximum; the herd size still counts
        t.klik("ComDodajPr");
        QCOMPARE(t.s.fx.messages.texts(),
                 QStringList{"Nie można pobrać więcej próbek niż stan pogłowia świń w stadzie ogółem: 2\rPrzerywam dodawanie!"});
        QVERIFY(!t.ramka());
    }

    // Editing starts at the first row and every save moves on to the next one. After the third
    // there is none left, so the frame closes without a message.
    void editSeriesAsAReaderSavesThem() {
        ProbkiAuj t;
        for (int i = 1; i <= 3; ++i) t.probka(1, i, i);
        t.otworz();
        t.klik("ComPopraw");
        QCOMPARE(t.c<QGroupBox>("FrameProbka")->title(), QStringLiteral("EDYCJA PRÓBKI"));
        QVERIFY(!t.check("CheckAutoKodKr")->isHidden());
        t.check("CheckAutoKodKr")->setChecked(true);
        QVERIFY(t.check("CheckNast")->isChecked());
        for (const char* kod : {"K1", "K2", "K3"}) {
            t.e("TextKodKreskowy")->setText(QString::fromLatin1(kod));
            t.c<QComboBox>("ComboObjawy")->setEditText(QStringLiteral("brak"));
            // Return in the bar code field does the saving; no button is clicked in this loop,
            // just as a reader types a code and ends it with Return.
            QTest::keyClick(t.e("TextKodKreskowy"), Qt::Key_Return);
        }
        QCOMPARE(t.s.fx.messages.texts(), QStringList());
        QVERIFY(!t.ramka());
        QCOMPARE(t.numery(), (QStringList{"1/1/K1", "2/2/K2", "3/3/K3"}));
        // Unticked again so that the automatic mode is not left switched on in a window obtained
        // through instancja().
        t.check("CheckAutoKodKr")->setChecked(false);
    }

    // A sample marked NieBadaj raises a message when opened for editing; after the answer No the
    // edit still goes on, with its stored result shown.
    void flaggedSampleAndDelete() {
        ProbkiAuj t;
        t.probka(1, 1, 1);
        // No WHERE is needed, as the table holds a single sample.
        g().BazaProgramu.exec(QStringLiteral("UPDATE Badanie SET NieBadaj = 'T', Elisa = 'dodatni'"));
        t.otworz();
        // Answers are queued before the click because the message appears while the click is being
        // handled.
        t.s.fx.messages.answer(msg::Answer::No);
        t.klik("ComPopraw");
        QCOMPARE(t.s.fx.messages.titles(), QStringList{"Kontrola poprawności!"});
        QCOMPARE(t.c<QComboBox>("ComboElisa")->currentText(), QStringLiteral("dodatni"));
        t.check("CheckNieBadaj")->setChecked(false);
        t.c<QComboBox>("ComboObjawy")->setEditText(QStringLiteral("brak"));
        t.klik("ComZapiszFr");
        // A cleared mark is stored as NULL, not as "N".
        QVERIFY(g().BazaProgramu.scalar(QStringLiteral("SELECT NieBadaj FROM Badanie")).isNull());
        // "&Usuń": No keeps the sample, Yes deletes it.
        t.s.fx.messages.clear();
        t.s.fx.messages.answer(msg::Answer::No);
        t.klik("ComUsun");
        QCOMPARE(t.numery().size(), 1);
        t.s.fx.messages.answer(msg::Answer::Yes);
        t.klik("ComUsun");
        // Two titles for two clicks: the question is asked each time, and the first No is not
        // remembered.
        QCOMPARE(t.s.fx.messages.titles(), (QStringList{"USUWANIE!", "USUWANIE!"}));
        QCOMPARE(t.numery().size(), 0);
    }

    void renumberingFromTheSelectedSample() {
        ProbkiAuj t;
        // The two numbers of a pair always differ by 10, so a renumbering that mixed up the two
        // series would show at once.
        const QList<std::pair<int, int>> n{{1, 11}, {2, 12}, {7, 17}, {9, 19}, {12, 22}};
        for (auto [a, b] : n) t.probka(1, a, b);
        t.otworz();
        t.s.fx.messages.answer(msg::Answer::No);
        t.klik("ComZmienNr");
        QCOMPARE(t.numery(), (QStringList{"1/11/", "2/12/", "7/17/", "9/19/", "12/22/"}));
        auto* siatka = t.c<QTableView>("DBGridBad");
        // Row 2 of the grid is sample 7/17. It keeps its numbers and those after it close up: 9/19
        // becomes 8/18, then 12/22 becomes 9/19. The gap before it, from 2 to 7, stays.
        siatka->setCurrentIndex(siatka->model()->index(2, 0));
        t.s.fx.messages.answer(msg::Answer::Yes);
        t.klik("ComZmienNr");
        QCOMPARE(t.numery(), (QStringList{"1/11/", "2/12/", "7/17/", "8/18/", "9/19/"}));
        // Only the last title is looked at, since the questions come before it in the list.
        QCOMPARE(t.s.fx.messages.titles().last(), QStringLiteral("INFORMACJA"));
    }

    // The only bar code seeded at first lies in batch 6, which must not serve as the starting
    // point for batch 7.
    void earTagAndNextBarCode() {
        ProbkiAuj t(QStringLiteral("1201"));
        t.probka(2, 1, 1, QStringLiteral("PL0000099"));
        t.otworz();
        QVERIFY(!t.c<QWidget>("ComUtworzKodKr")->isHidden());
        t.klik("ComDodajPr");
        t.klik("ComUtworz");
        QCOMPARE(t.e("TextNrKolczyka")->text(), QStringLiteral("PL123456789001"));
        // No sample in this herd seat and none in its batch: empty, refused.
        t.klik("ComUtworzKodKr");
        QCOMPARE(t.s.fx.messages.texts(), QStringList{KodNieNumeryczny().text});
        t.s.fx.messages.clear();
        t.probka(1, 4, 4, QStringLiteral("X0000129"));
        // Inserted last and with the higher code, yet not the one continued from: the sample with
        // the highest herd number counts, so number 4 with X0000129 leads to X0000130.
        t.probka(1, 2, 2, QStringLiteral("X0000500"));
        t.klik("ComUtworzKodKr");
        QCOMPARE(t.e("TextKodKreskowy")->text(), QStringLiteral("X0000130"));
        // Herd seat 3 has no samples, so the code comes from another seat of batch 6, here seat 2.
        QCOMPARE(PoprzedniKodKreskowy(g().BazaProgramu, 6, 3, false), QStringLiteral("PL0000099"));
    }

    // Header clicks: ascending, descending, ascending again; after a descending sort any
    // column ascending; the order lasts to the next opening's first click.
    void headerSorting() {
        // The sample numbers run 3, 1, 2 against herd numbers 1, 2, 3, so the two sort columns
        // give different orders and cannot be confused.
        ProbkiAuj t;
        t.probka(1, 1, 3);
        t.probka(1, 2, 1);
        t.probka(1, 3, 2);
        t.otworz();
        auto* siatka = t.c<QTableView>("DBGridBad");
        // Reads column 1, the sample number, in the order the grid currently shows, whichever
        // column was clicked.
        auto kolumna = [&] {
            QStringList r;
            for (int i = 0; i < siatka->model()->rowCount(); ++i) r << siatka->model()->index(i, 1).data().toString();
            return r;
        };
        // The window opens ordered by sample number, so the first click on that header changes
        // nothing visible: it sorts ascending and does not toggle.
        QCOMPARE(kolumna(), (QStringList{"1", "2", "3"}));
        // Emits the header's signal directly, so the test does not depend on column widths or
        // mouse positions.
        auto klik = [&](int k) { Q_EMIT siatka->horizontalHeader()->sectionClicked(k); };
        klik(1);
        QCOMPARE(kolumna(), (QStringList{"1", "2", "3"}));
        klik(1);
        QCOMPARE(kolumna(), (QStringList{"3", "2", "1"}));
        // The previous sort was descending, and the new column still starts ascending: herd
        // numbers 1, 2, 3 show as samples 3, 1, 2. The next click reverses them.
        klik(0);
        QCOMPARE(kolumna(), (QStringList{"3", "1", "2"}));
        klik(0);
        QCOMPARE(kolumna(), (QStringList{"2", "1", "3"}));
    }
};

// The class with Q_OBJECT is defined in this source file, so its generated moc code has to be
// included below, after the definition.
TAVREL_TEST(ProbkiAujTest)
#include "test_aujeszky_probki.moc"
