// The bluetongue batch window's two entry frames driven through their controls, as tables
// in the words the operator reads: the 16 refusals of the batch save in their order (with a
// number beyond the 16-bit column refused in check 8's words) and the 12 steps of the
// herd-seat save over the five counts (with a number of buildings beyond the 16-bit column
// refused in step 7's words). Each refusal writes nothing and leaves its frame open with the
// focus on the box to mend.
#include "support/testmain.h"
#include "test_btv_wspolne.h"

#include <QTest>
#include <functional>

using namespace tavrel;
using namespace tavrel::test;

namespace {

// One row of a refusal table. The drivers below build a fresh Btv for the district, fill the form
// so that it would pass, apply zmien as the departure under test, press save and compare what came
// back. Rows are brace-initialised by position, so a new member has to go into both tables in the
// same place.
struct Przypadek {
    const char* nazwa;
    const char* kod;  // the active district
    // Runs after the frame is open and prefilled, just before the save. It may change controls
    // through its argument or, as rows 6 and 7 of the batch table do, the database through g().
    std::function<void(Btv&)> zmien;
    // QString() stands for a message without a title. QString equality treats null and empty as
    // the same, so either one matches.
    QString tytul;
    QString tekst;
    const char* pole;  // the control focused after it (empty: not checked)
};

const QString TytulOstrzezenia = QStringLiteral("OSTRZEŻENIE");
const QString TytulInformacji = QStringLiteral("INFORMACJA");
// Tail shared by the clinic and vet refusals. It starts with its own line break, so it is appended
// straight to the sentence.
const QString Lekarze = QStringLiteral("\nDane o lecznicy/lekarzu należy uzupełnić w menu Definicje -> Lekarz");

// Checking one radio button unchecks its auto-exclusive siblings, so the sampling choice is
// replaced rather than added to.
void opcja(Btv& s, const char* n) { s.c<QRadioButton>(n)->setChecked(true); }

}  // namespace

// Qt Test runs each private slot as a test of its own, so declaring a new slot is enough to add
// one.
class BtvPartiaTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Most rows break one thing and so pin one refusal. The order shows where a form is wrong in
    // two ways: row 10 opens 02 with neither clinic nor vet and must hear about the clinic, and
    // row 11 fills in the clinic and only then hears about the vet.
    void theBatchSaveRefusesInItsOrder() {
        const QList<Przypadek> przypadki{
            {"1 another district", "1401", [](Btv& s) { s.e("TextPowiat")->setText(QStringLiteral("1402")); }, TytulOstrzezenia,
             QStringLiteral("Aktualnie program ustawiony jest na pracę z powiatem o kodzie: 1401\nPróbujesz zapisać dane "
                            "przeznaczone dla powiatu: 1402\nZmień kod powiatu z którym aktualnie chcesz pracować\nlub "
                            "Anuluj proces zapisywania!"),
             "ComAnulujFr"},
            {"2 no sampling option", "1401",
             [](Btv& s) {
                 // Qt ignores setChecked(false) on the checked button of an auto-exclusive group.
                 // Exclusivity is therefore lifted for the moment it takes to clear the choice the
                 // driver made with opcja(), then restored.
                 auto* o = s.c<QRadioButton>("OptionBad1");
                 o->setAutoExclusive(false);
                 o->setChecked(false);
                 o->setAutoExclusive(true);
             },
             TytulInformacji, QStringLiteral("Zaznacz próbkobranie: pierwsze, drugie lub trzecie!"), ""},
            {"3 separator: the last field named", "1401",
             [](Btv& s) {
                 // Two fields carry the bar on purpose. The expected text names the notes and not
                 // the clinic, which pins that the last offending field is reported, not the
                 // first.
                 s.combo("ComboLecznica")->setEditText(QStringLiteral("Vet|Med"));
                 s.c<QPlainTextEdit>("TextUwagi")->setPlainText(QStringLiteral("a|b"));
             },
             TytulOstrzezenia, QStringLiteral("W polu Uwaga, znajduje się niedozwolony znak: |\nUsuń znak | i zapisz ponownie!"), ""},
            {"4 count", "1401", [](Btv& s) { s.e("TextIloscProbek")->setText(QStringLiteral("dwa")); }, QString(),
             QStringLiteral("Nieprawidłowa ilość próbek. Popraw!"), "TextIloscProbek"},
            {"5 no number", "1401", [](Btv& s) { s.e("TextNrPartii")->clear(); }, QString(),
             QStringLiteral("Wprowadź numer partii!"), "TextNrPartii"},
            {"6 no offices", "1401", [](Btv&) { g().BazaStale.exec(QStringLiteral("DELETE FROM PIW")); }, QString(),
             QStringLiteral("Brak danych. Uzupełnij informacje o powiatach!"), ""},
            {"7 office unknown", "1401",
             [](Btv&) {
                 // With no WHERE clause each row gets 1499, so the table still has offices but
                 // none for 1401. Deleting them instead would give the refusal of row 6.
                 g().BazaStale.exec(QStringLiteral("UPDATE PIW SET IDPIW = '1499'"));
             },
             QString(),
             QStringLiteral("Brak zdefiniowanego powiatu o numerze 1401\nDopisz powiat w menu Definicje -> PIW i spróbuj "
                            "ponownie!"),
             "TextPowiat"},
            {"8 number not numeric", "1401", [](Btv& s) { s.e("TextNrPartii")->setText(QStringLiteral("1a")); }, QString(),
             QStringLiteral("Nieprawidłowy numer partii. Popraw!"), "TextNrPartii"},
            {"10 no clinic in 02", "0201", [](Btv&) {}, TytulOstrzezenia, QStringLiteral("Wybierz lecznicę!") + Lekarze,
             "ComboLecznica"},
            {"11 no vet in 02", "0201",
             [](Btv& s) { s.combo("ComboLecznica")->setEditText(QStringLiteral("Vet — Łódź — Polna 1")); }, TytulOstrzezenia,
             QStringLiteral("Wybierz lekarza!") + Lekarze, "ComboLekarz"},
            {"12 no material", "1401", [](Btv& s) { s.combo("ComboTkanka")->setEditText(QString()); }, QString(),
             QStringLiteral("Wybierz rodzaj materiału!"), "ComboTkanka"},
            {"13 no sampling date", "1401", [](Btv& s) { s.e("TextDataPobr")->clear(); }, QString(),
             QStringLiteral("Wybierz datę pobrania!"), "ComDataPobr"},
            {"14 results without their date", "1401", [](Btv& s) { s.check("CheckWyniki")->setChecked(true); }, TytulInformacji,
             QStringLiteral("Przy zaznaczeniu fiszki 'Wszystkie próbki w partii mają przypisane wyniki'\nwybierz datę "
                            "przypisania wyników!"),
             "ComDataWyniki"},
            {"15 how the sample was taken in 30", "3001", [](Btv&) {}, TytulOstrzezenia,
             QStringLiteral("Wybierz wartość dla pola: Próbkę pobrano!"), "ComboProbkePobrano"},
            {"16 number taken", "1401", [](Btv& s) { s.e("TextNrPartii")->setText(QStringLiteral("5")); }, QString(),
             QStringLiteral("Partia o numerze: 5 już istnieje.\nZwiększ nr partii o 1!"), "TextNrPartii"},
            {"a number beyond the column", "1401", [](Btv& s) { s.e("TextNrPartii")->setText(QStringLiteral("40000")); },
             QString(), QStringLiteral("Nieprawidłowy numer partii. Popraw!"), "TextNrPartii"},
        };
        // The QtTest macros return from the slot on failure, so the first bad row hides those
        // after it. QVERIFY2 prints the row's name, while QCOMPARE shows only the two differing
        // values.
        for (const Przypadek& p : przypadki) {
            Btv s(QString::fromLatin1(p.kod));
            // Batch 5 exists before the window opens. Row 16 needs it to collide with the 5 it
            // types, and the row count further down relies on it being the only one.
            s.partia(5, {{"POWIAT", p.kod}});
            s.otworz();
            s.klik("ComDodajPr");
            // Has to come before zmien: it gets the other rows past the sampling check, and row 2
            // undoes it.
            opcja(s, "OptionBad1");
            p.zmien(s);
            // Cleared after zmien, so that only messages raised by the save itself are counted.
            s.komunikaty().clear();
            s.klik("ComZapiszFr");
            // Exactly one message means the save stopped at its first refusal. The check also
            // guards the first() calls below, which need a non-empty list.
            QVERIFY2(s.komunikaty().entries.size() == 1, p.nazwa);
            QCOMPARE(s.komunikaty().texts().first(), p.tekst);
            QCOMPARE(s.komunikaty().titles().first(), p.tytul);
            QVERIFY2(s.c<QGroupBox>("FramePartia")->isVisible(), p.nazwa);
            // The seeded batch is still the only one, so the refused save wrote no row.
            QVERIFY2(s.ile(QStringLiteral("Partia")) == 1, p.nazwa);
            // Tests the first character, so "" skips the focus check. The pointer must never be
            // null.
            if (*p.pole) QVERIFY2(s.fokus(p.pole), p.nazwa);
        }
    }

    // The same entries are made in all three districts. What differs is what gets stored, which
    // the w30 comparisons below separate.
    void aValidBatchIsSavedEverywhere() {
        // In 02 with clinic and vet, in 30 with the way of taking chosen, elsewhere without.
        for (const char* kod : {"1401", "0201", "3001"}) {
            Btv s(QString::fromLatin1(kod));
            s.otworz();
            s.klik("ComDodajPr");
            opcja(s, "OptionBad2");
            s.combo("ComboLecznica")->setEditText(QStringLiteral("Vet — Łódź — Polna 1"));
            s.combo("ComboLekarz")->setEditText(QStringLiteral("Jan Kos"));
            // Chosen in each district, yet the column must stay Null outside 30.
            s.combo("ComboProbkePobrano")->setCurrentIndex(1);
            s.klik("ComZapiszFr");
            // The message log is not cleared beforehand here, so a message raised while opening or
            // filling the frame fails the test too.
            QVERIFY2(s.komunikaty().entries.isEmpty(), kod);
            // No batch is seeded and no number is typed, so finding number 1 also checks the
            // number the window proposes for an empty table.
            const auto r = s.b().first(QStringLiteral("SELECT * FROM Partia WHERE Partia = 1"));
            QVERIFY2(r.has_value(), kod);
            QCOMPARE(r->text("BadanieNr"), QStringLiteral("2"));
            // Padding accepts a district stored without its leading zero: "201" becomes "0201",
            // while "1401" is left alone.
            QCOMPARE(r->text("POWIAT").rightJustified(4, u'0'), QString::fromLatin1(kod));
            // Wrapped in QByteArray to compare the characters; a bare == between two char pointers
            // would compare addresses.
            const bool w30 = QByteArray(kod) == "3001";
            QCOMPARE(r->value("ProbkePobrano").isNull(), !w30);
            QCOMPARE(r->text("CelBadania"), w30 ? QStringLiteral("spełnienie wymagań prawnych") : QString());
            QCOMPARE(r->text("NazTkanka"), w30 ? QStringLiteral("surowica krwi bydła") : QStringLiteral("krew"));
        }
    }

    // Each row spoils a form that wypelnijSiedzibe has filled in with a herd of 10. Rows 9 and 10
    // type 11, the smallest count over that limit. The form of the herd number depends on the
    // district: 123456789001 without a dash is refused in 02, while a dashless number passes in
    // 1401 in theCountsThatPass.
    void theHerdSeatSaveRefusesInItsOrder() {
        const QString popraw = QStringLiteral("\nPopraw!");
        const QList<Przypadek> przypadki{
            {"1 separator: the last field named", "1401",
             [](Btv& s) {
                 // Three fields carry the bar, but the message must name the notes. The bar in
                 // TextNrPosesja1 must not be the one reported.
                 s.e("TextWlasciciel")->setText(QStringLiteral("Nowak|Anna"));
                 s.c<QPlainTextEdit>("TextUwagiG")->setPlainText(QStringLiteral("x|y"));
                 s.e("TextNrPosesja1")->setText(QStringLiteral("keeper|s street, not searched"));
             },
             TytulOstrzezenia, QStringLiteral("W polu Uwagi, znajduje się niedozwolony znak: |\nUsuń znak | i zapisz ponownie!"), ""},
            {"2 no herd number", "1401", [](Btv& s) { s.e("TextNrGospodarstwa")->clear(); }, TytulInformacji,
             QStringLiteral("Wpisz numer siedziby stada!"), "TextNrGospodarstwa"},
            {"3 the form of 02", "0201", [](Btv& s) { s.e("TextNrGospodarstwa")->setText(QStringLiteral("123456789001")); },
             TytulInformacji, QStringLiteral("Wpisz prawidłowy numer siedziby stada np: 123456789-001"), "TextNrGospodarstwa"},
            {"4 no owner", "1401", [](Btv& s) { s.e("TextWlasciciel")->clear(); }, TytulInformacji,
             QStringLiteral("Wpisz imię i nazwisko właściciela!"), "TextWlasciciel"},
            {"5 no locality", "1401", [](Btv& s) { s.e("TextMiejscowoscPobr")->clear(); }, QString(),
             QStringLiteral("Wpisz miejscowość!"), "TextMiejscowoscPobr"},
            {"6 total stock", "1401", [](Btv& s) { s.e("TextOgolem")->setText(QStringLiteral("dużo")); }, TytulOstrzezenia,
             QStringLiteral("Nieprawidłowa liczba pogłowia w stadzie ogółem. Popraw!"), "TextOgolem"},
            {"7 no buildings", "1401", [](Btv& s) { s.e("TextBudynkow")->clear(); }, TytulOstrzezenia,
             QStringLiteral("Wprowadź liczbę budynków w których są zwierzęta!"), "TextBudynkow"},
            {"7 buildings not a number", "1401", [](Btv& s) { s.e("TextBudynkow")->setText(QStringLiteral("dwa")); },
             TytulOstrzezenia, QStringLiteral("Nieprawidłowa liczba budynków w których są zwierzęta. Popraw!"), "TextBudynkow"},
            {"7 buildings beyond the column", "1401", [](Btv& s) { s.e("TextBudynkow")->setText(QStringLiteral("40000")); },
             TytulOstrzezenia, QStringLiteral("Nieprawidłowa liczba budynków w których są zwierzęta. Popraw!"), "TextBudynkow"},
            {"8 no building number", "1401", [](Btv& s) { s.e("TextBudynekNr")->clear(); }, TytulOstrzezenia,
             QStringLiteral("Wprowadź pobrano z budynku nr!"), "TextBudynekNr"},
            {"9 more observed than the herd", "1401", [](Btv& s) { s.e("TextObserwowane")->setText(QStringLiteral("11")); },
             TytulOstrzezenia,
             QStringLiteral("Liczba zwierząt obserwowanych nie może być większa od liczby zwierząt w stadzie ogółem!") + popraw,
             "TextObserwowane"},
            {"10 animals in the building not a number", "1401",
             [](Btv& s) { s.e("TextWBudynku")->setText(QStringLiteral("sześć")); }, TytulOstrzezenia,
             QStringLiteral("Nieprawidłowa liczba zwierząt w badanym budynku. Popraw!"), "TextWBudynku"},
            {"10 more in the building than the herd", "1401",
             [](Btv& s) { s.e("TextWBudynku")->setText(QStringLiteral("11")); }, TytulOstrzezenia,
             QStringLiteral("Liczba zwierząt w badanym budynku nie może być większa od liczby zwierząt w stadzie ogółem!") +
                 popraw,
             "TextWBudynku"},
            {"11 no observed count", "1401", [](Btv& s) { s.e("TextObserwowane")->clear(); }, TytulOstrzezenia,
             QStringLiteral("Nieprawidłowa liczba zwierząt podlegających biernej kontroli klinicznej (obserwowane)!\nJeśli "
                            "PLW nie obserwuje sztuk należy wpisać 0\nPopraw!"),
             "TextObserwowane"},
            {"11 observed count not a number", "1401",
             [](Btv& s) { s.e("TextObserwowane")->setText(QStringLiteral("kilka")); }, TytulOstrzezenia,
             QStringLiteral("Nieprawidłowa liczba zwierząt podlegających biernej kontroli klinicznej (obserwowane)!\nJeśli "
                            "PLW nie obserwuje sztuk należy wpisać 0\nPopraw!"),
             "TextObserwowane"},
            {"12 the herd number in the batch", "1401",
             [](Btv& s) { s.e("TextNrGospodarstwa")->setText(QStringLiteral("123456789-001")); },
             QStringLiteral("KONTROLA POPRAWNOŚCI"), QStringLiteral("Nr siedziby stada: 123456789-001 już istnieje. Popraw!"),
             "TextNrGospodarstwa"},
        };
        for (const Przypadek& p : przypadki) {
            Btv s(QString::fromLatin1(p.kod));
            s.partia(5, {{"POWIAT", p.kod}});
            // Puts 123456789-001 into batch 5 so that row 12 can collide with it.
            s.siedziba(1, 5, QStringLiteral("123456789-001"));
            s.otworz();
            s.klik("ComDodajG");
            // Differs from the seeded number, so the duplicate check passes unless a row changes
            // it, and has the dash that 02 asks for.
            s.wypelnijSiedzibe(QStringLiteral("123456789-002"));
            p.zmien(s);
            s.komunikaty().clear();
            s.klik("ComZapiszFrNaPIW");
            QVERIFY2(s.komunikaty().entries.size() == 1, p.nazwa);
            QCOMPARE(s.komunikaty().texts().first(), p.tekst);
            QCOMPARE(s.komunikaty().titles().first(), p.tytul);
            QVERIFY2(s.c<QGroupBox>("FramePartiaG")->isVisible(), p.nazwa);
            // Only the seeded herd seat may be there after a refusal.
            QVERIFY2(s.ile(QStringLiteral("PartiaG")) == 1, p.nazwa);
            if (*p.pole) QVERIFY2(s.fokus(p.pole), p.nazwa);
        }
    }

    void theCountsThatPass() {
        // An empty building count is stored as Null; 0 observed is accepted; the form of "02"
        // takes the dash; a herd seat elsewhere needs none.
        struct Dobry {
            const char* kod;
            const char* nr;
            const char* wBudynku;
            const char* obserwowane;
        };
        // The second row sits on the limit: 10 in the building and 10 observed out of a herd of 10
        // are accepted, where 11 is refused above.
        for (const Dobry& d : {Dobry{"1401", "123456789002", "", "0"}, Dobry{"0201", "123456789-002", "10", "10"}}) {
            Btv s(QString::fromLatin1(d.kod));
            s.partia(5, {{"POWIAT", d.kod}});
            s.otworz();
            s.klik("ComDodajG");
            s.wypelnijSiedzibe(QString::fromLatin1(d.nr));
            // Set after wypelnijSiedzibe so that these values replace the ones it typed.
            s.e("TextWBudynku")->setText(QString::fromLatin1(d.wBudynku));
            s.e("TextObserwowane")->setText(QString::fromLatin1(d.obserwowane));
            s.klik("ComZapiszFrNaPIW");
            QVERIFY2(s.komunikaty().entries.isEmpty(), d.kod);
            // Needs no WHERE clause, since no herd seat was seeded and the saved one is the only
            // row.
            const auto r = s.b().first(QStringLiteral("SELECT * FROM PartiaG"));
            QCOMPARE(r->text("NrGospod"), QString::fromLatin1(d.nr));
            // Asks for Null itself, because toInt() would give 0 for Null and for a stored 0
            // alike.
            QCOMPARE(r->value("WBudynku").isNull(), QByteArray(d.wBudynku).isEmpty());
            QCOMPARE(r->value("Obserwowane").toInt(), QByteArray(d.obserwowane).toInt());
            // The herd of 10, the 2 buildings and B1 come from wypelnijSiedzibe, so changing that
            // helper means changing these lines and the limits used above.
            QCOMPARE(r->value("Ogolem").toInt(), 10);
            QCOMPARE(r->value("Budynkow").toInt(), 2);
            QCOMPARE(r->text("BudynekNr"), QStringLiteral("B1"));
            // A successful save closes the frame, unlike the refusals, which leave it open.
            QVERIFY(s.c<QGroupBox>("FramePartiaG")->isHidden());
        }
    }
};

// The .moc include that follows is needed because the Q_OBJECT class is defined in a .cpp file.
TAVREL_TEST(BtvPartiaTest)
#include "test_btv_partia.moc"
