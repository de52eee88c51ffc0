// The CSF batch save: its refusals in their order and words (the first that applies), the
// new batch and the correction as written (the hidden on-recovery box stored), a number
// another workstation took meanwhile moved on to the next free one.
#include "programmes/csf/partia_csf.h"
#include "support/testmain.h"
#include "test_csf_wspolne.h"

#include <QTest>

using namespace tavrel;
using namespace tavrel::csf;
using namespace tavrel::test;

namespace {

// A complete batch is the starting point of both data tables: a row's lambda changes a few of its
// fields, and SprawdzPartieCsf judges the result against the fixture's database. An empty return
// means the batch may be saved; otherwise the refusal carries a check number, a message text and
// the name of a control. The last test leaves the check out and calls ZapiszPartieCsf directly,
// first without an id for a new batch, then with the id it returned for a correction.
DanePartiiCsf dobraPartiaCsf() {
    DanePartiiCsf d;
    d.nr = QStringLiteral("4");
    d.powiat = QStringLiteral("1401");
    d.iloscProbek = QStringLiteral("3");
    d.oznaczenie = QStringLiteral("Monitoring");
    d.kodKraju = QStringLiteral("PL");
    d.tkanka = QStringLiteral("krew");
    d.dataPobr = QStringLiteral("15.03.2024");
    d.zwierzeta = QStringLiteral("świń");
    return d;
}

}  // namespace

class CsfPartiaTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The starting batch has number 4, which the test makes sure is already taken, so an untouched
    // number would end in refusal 17. Every row with a lower number therefore also proves that its
    // own check runs before that look-up.
    void refusalsInOrder_data() {
        QTest::addColumn<QString>("kod");
        QTest::addColumn<ZmianaPartiiSwin>("zmiana");
        QTest::addColumn<int>("numer");
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<QString>("pole");
        const QString lek = "\nDane o lecznicy/lekarzu należy uzupełnić w menu Definicje -> Lekarz";
        // The district is compared without trimming, so " 1401" does not match 1401. The message
        // shows the value as typed, which is why two blanks stand before the code in the expected
        // text.
        QTest::newRow("district with a blank") << "1401" << ZmianaPartiiSwin([](auto& d) { d.powiat = " 1401"; }) << 1
                                               << "Aktualnie program ustawiony jest na pracę z powiatem o kodzie: 1401\n"
                                                  "Próbujesz zapisać dane przeznaczone dla powiatu:  1401\nZmień kod powiatu z "
                                                  "którym aktualnie chcesz pracować\nlub Anuluj proces zapisywania!"
                                               << "ComAnulujFr";
        // Clinic and remarks share refusal 2, and one message is shown for both. The field named
        // is the remarks, so a later offending field wins over an earlier one.
        QTest::newRow("| in clinic and remarks names the later")
            << "1401" << ZmianaPartiiSwin([](auto& d) { d.lecznica = "a|b"; d.uwagi = "c|d"; }) << 2
            << "W polu Uwaga, znajduje się niedozwolony znak: |\nUsuń znak | i zapisz ponownie!" << "";
        QTest::newRow("| in the marking") << "1401" << ZmianaPartiiSwin([](auto& d) { d.oznaczenie = "a|b"; }) << 2
                                          << "W polu Oznaczenie kodowe, znajduje się niedozwolony znak: |\nUsuń znak | i "
                                             "zapisz ponownie!"
                                          << "";
        QTest::newRow("count 12a") << "1401" << ZmianaPartiiSwin([](auto& d) { d.iloscProbek = "12a"; }) << 3
                                   << "Nieprawidłowa ilość próbek. Popraw!" << "TextIloscProbek";
        QTest::newRow("no number") << "1401" << ZmianaPartiiSwin([](auto& d) { d.nr = ""; }) << 4 << "Wprowadź numer partii!"
                                   << "TextNrPartii";
        // An empty number stops at 4 and a non-numeric one at 7. The text here is the same as for
        // 15 below, so only the check number tells those two apart.
        QTest::newRow("number not numeric") << "1401" << ZmianaPartiiSwin([](auto& d) { d.nr = "x"; }) << 7
                                            << "Nieprawidłowy numer partii. Popraw!" << "TextNrPartii";
        // Both the working code and the batch's district become 0201, since a difference between
        // them would stop at refusal 1. The starting batch has neither clinic nor vet, so getting
        // 9 shows that the clinic is asked for first.
        QTest::newRow("02: no clinic before no vet") << "0201" << ZmianaPartiiSwin([](auto& d) { d.powiat = "0201"; }) << 9
                                                     << "Wybierz lecznicę!" + lek << "ComboLecznica";
        QTest::newRow("02: no vet") << "0201" << ZmianaPartiiSwin([](auto& d) { d.powiat = "0201"; d.lecznica = "Vet"; }) << 10
                                    << "Wybierz lekarza!" + lek << "ComboLekarz";
        QTest::newRow("no material") << "1401" << ZmianaPartiiSwin([](auto& d) { d.tkanka = ""; }) << 11 << "Wybierz rodzaj materiału!"
                                     << "ComboTkanka";
        QTest::newRow("no sampling date") << "1401" << ZmianaPartiiSwin([](auto& d) { d.dataPobr = ""; }) << 12
                                          << "Wybierz datę pobrania!" << "ComDataPobr";
        QTest::newRow("results ticked without date")
            << "1401" << ZmianaPartiiSwin([](auto& d) { d.wyniki = true; }) << 13
            << "Przy zaznaczeniu fiszki 'Wszystkie próbki w partii mają przypisane wyniki'\nwybierz datę przypisania wyników!"
            << "ComDataWyniki";
        // Only the capital letter differs from the accepted "świń", so the comparison with the
        // list is case-sensitive.
        QTest::newRow("Świń refused") << "1401" << ZmianaPartiiSwin([](auto& d) { d.zwierzeta = "Świń"; }) << 14
                                      << "W polu 'Partia dotyczy klasycznego pomoru świń u:'\nWybierz z listy rozwijanej: "
                                         "świń lub dzików!"
                                      << "ComboCSF";
        // 40000 is numeric and passes check 7, but exceeds 32767, the largest signed 16-bit value,
        // and is stopped before the look-up of taken numbers.
        QTest::newRow("number above 32767") << "1401" << ZmianaPartiiSwin([](auto& d) { d.nr = "40000"; }) << 15
                                            << "Nieprawidłowy numer partii. Popraw!" << "TextNrPartii";
        // The decimal comma is accepted and 3,5 rounds to 4, the number the fixture already holds.
        // The message gives the rounded 4, not the typed text.
        QTest::newRow("number held, rounded") << "1401" << ZmianaPartiiSwin([](auto& d) { d.nr = "3,5"; }) << 17
                                              << "Partia o numerze: 4 już istnieje.\nZwiększ nr partii o 1!" << "TextNrPartii";
    }
    void refusalsInOrder() {
        QFETCH(QString, kod);
        QFETCH(ZmianaPartiiSwin, zmiana);
        QFETCH(int, numer);
        QFETCH(QString, tekst);
        QFETCH(QString, pole);
        Csf c(kod);
        c.partia(4);
        DanePartiiCsf d = dobraPartiaCsf();
        zmiana(d);
        const auto o = SprawdzPartieCsf(d, true, kod, c.b(), g().BazaStale);
        // QVERIFY leaves the test when the refusal is empty, so the dereferences below it are
        // reached only with a value.
        QVERIFY(o);
        QCOMPARE(o->numer, numer);
        QCOMPARE(o->okno.text, tekst);
        QCOMPARE(o->pole, pole);
    }

    void acceptedAsTheyStand_data() {
        QTest::addColumn<ZmianaPartiiSwin>("zmiana");
        QTest::addColumn<bool>("nowy");
        QTest::newRow("empty count, no clinic outside 02") << ZmianaPartiiSwin([](auto& d) { d.iloscProbek = ""; }) << true;
        QTest::newRow("wild boar, number with blanks") << ZmianaPartiiSwin([](auto& d) { d.zwierzeta = "dzików"; d.nr = " 5 "; }) << true;
        // Number 4 is taken here as well; it passes only because the flag for a new batch is
        // false.
        QTest::newRow("a correction keeps its held number") << ZmianaPartiiSwin([](auto& d) { d.nr = "4"; }) << false;
    }
    void acceptedAsTheyStand() {
        QFETCH(ZmianaPartiiSwin, zmiana);
        QFETCH(bool, nowy);
        Csf c;
        c.partia(4);
        DanePartiiCsf d = dobraPartiaCsf();
        // The free number 5 is set before the row's change runs, so a row that leaves the number
        // alone does not collide with batch 4, while a row that sets its own still overrides it.
        d.nr = "5";
        zmiana(d);
        QVERIFY(!SprawdzPartieCsf(d, nowy, "1401", c.b(), g().BazaStale));
    }

    void newBatchAndCorrectionAsWritten() {
        Csf c;
        c.partia(4);
        DanePartiiCsf d = dobraPartiaCsf();
        d.nr = "4";  // another workstation saved 4 meanwhile: moved on to 5
        d.platne = true;
        d.naUzdrowieniu = true;
        d.zwierzeta = "dzików";
        // No id means a new batch. The result returns the number really used, 5 instead of the
        // typed 4, and the id that the correction below needs.
        const WynikPartiiCsf w = ZapiszPartieCsf(c.b(), d, std::nullopt);
        QCOMPARE(w.nr, qint64(5));
        const auto r = c.b().first("SELECT * FROM Partia WHERE Partia = 5");
        QCOMPARE(r->text("Powiat"), QString("1401"));
        QCOMPARE(r->text("Platne"), QString("T"));
        QCOMPARE(r->text("NaUzdrowieniu"), QString("T"));
        QCOMPARE(r->text("CSF"), QString("dzików"));
        QCOMPARE(r->text("NazTkanka"), QString("krew"));
        // A box left unticked is stored as null and a ticked one as "T", so code reading these
        // columns must not expect a letter for "no".
        QVERIFY(r->value("Wyniki").isNull());
        d.platne = false;
        d.naUzdrowieniu = false;
        // Both values differ from the stored ones so that writing them would show: a row
        // renumbered to 99 would leave the query for number 5 without a result.
        d.nr = "99";
        d.powiat = "9999";
        ZapiszPartieCsf(c.b(), d, w.id);
        const auto p = c.b().first("SELECT * FROM Partia WHERE Partia = 5");
        QVERIFY(p);  // neither number nor district written by a correction
        QCOMPARE(p->text("Powiat"), QString("1401"));
        QVERIFY(p->value("Platne").isNull());
        QVERIFY(p->value("NaUzdrowieniu").isNull());
    }
};

TAVREL_TEST(CsfPartiaTest)
#include "test_csf_partia.moc"
