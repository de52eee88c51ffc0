// The vaccination record's rules: the save's refusals in their order and words (a table of
// cases against the rule), the row a save writes, a number compared as a number and kept
// unique also when an edit changes it (its numbers moving along), the delete of a record
// with its numbers, the number frame's checks and the joined numbers of the protocol.
#include "core/tekst.h"
#include "platform/dateformat.h"
#include "programmes/vaccination/szczepienia.h"
#include "support/testmain.h"
#include "test_szczepienia_wspolne.h"

#include <QTest>

using namespace tavrel;
using namespace tavrel::szczepienia;
using namespace tavrel::test;

namespace {

// A fair copy that passes every check: 80 of 100 pigs, all fatteners.
DaneSzczepienia czystopis() {
    DaneSzczepienia d;
    d.nr = "1";
    d.powiat = "1401";
    d.data = "15.03.2024";
    d.lecznica = "Vet-Med — Zgierz — Długa 1";
    d.lekarz = "Jan Kos";
    d.nrGospod = "123456789-001";
    d.wlasciciel = "Kowalski Jan";
    d.miejscowosc = "Nowa Wieś";
    d.nrPosesja = "Polna 5";
    d.gmina = "Zgierz";
    d.status = "zakażone";
    d.badanieNr = "1";
    d.rodzaj = "o pełnym cyklu produkcji";
    // The leading blank is deliberate: the check must accept it, and aFairCopyIsStoredAsTyped
    // expects the number 2 in the column.
    d.szczepienieNr = " 2";
    d.ogolem = "100";
    d.zaszczepiono = "80";
    // The counts are reached by index, so the list must have its 14 places before one is set;
    // writing to an index of an empty QStringList is not allowed.
    for (int i = 0; i < 14; ++i) d.ilosci << QString();
    // Index 8 is the column Tucznikow1, from which aFairCopyIsStoredAsTyped reads 80 back. It
    // makes the sum of the counts equal to zaszczepiono, so a case that adds another count has to
    // lower this one to keep the sum at 80.
    d.ilosci[8] = "80";
    d.zuzyto = "80";
    d.czystopis = true;
    return d;
}

// Sets one field of the form by its name, so that the case tables can list their changes as text.
// The names of the count columns are looked up first, then the flag and the text fields.
void zmien(DaneSzczepienia& d, const QString& pole, const QString& w) {
    // indexOf gives -1 for a name that is no count column, and the search goes on below.
    const int i = int(KolumnyIlosci().indexOf(pole));
    if (i >= 0) {
        d.ilosci[i] = w;
        return;
    }
    // The pointers lead into the caller's d and are used only within this call, so the map is
    // built anew each time.
    QHash<QString, QString*> p{{"nr", &d.nr},           {"powiat", &d.powiat},         {"data", &d.data},
                               {"lecznica", &d.lecznica}, {"lekarz", &d.lekarz},       {"nrGospod", &d.nrGospod},
                               {"wlasciciel", &d.wlasciciel}, {"miejscowosc", &d.miejscowosc},
                               {"nrPosesja", &d.nrPosesja}, {"gmina", &d.gmina},       {"status", &d.status},
                               {"badanieNr", &d.badanieNr}, {"rodzaj", &d.rodzaj},     {"szczepienieNr", &d.szczepienieNr},
                               {"ogolem", &d.ogolem},     {"zaszczepiono", &d.zaszczepiono}, {"zuzyto", &d.zuzyto},
                               {"uwagi", &d.uwagi}};
    // The flag is a bool and has no place in the map of strings. Only "T" makes a fair copy; the
    // empty string used in the tables makes a draft.
    if (pole == "czystopis") {
        d.czystopis = w == "T";
        return;
    }
    // Without this stop a mistyped name would make operator[] insert a null pointer, which the
    // next line would then write through.
    if (!p.contains(pole)) qFatal("Brak pola %s", qPrintable(pole));
    *p[pole] = w;
}

// A record with nothing but its number and district. The flag keeps its default, which
// aDraftIsStoredWithNulls finds stored as null, so the checks for fair copies do not apply.
DaneSzczepienia szkic(const QString& nr = "1") {
    DaneSzczepienia d;
    d.nr = nr;
    d.powiat = "1401";
    for (int i = 0; i < 14; ++i) d.ilosci << QString();
    return d;
}

using Zmiany = QList<std::pair<QString, QString>>;

}  // namespace

// SprawdzSzczepienie judges the form as typed and returns nothing when it passes, or a refusal
// with its number, box and field. ZapiszSzczepienie writes the row and can itself refuse a number
// that is held. Both take nullopt for a new record, or the row id paired with the number stored so
// far for an edit. The tests call them separately, so a write here is not preceded by a check
// unless the test makes one.
class SzczepieniaRegulyTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void saveRefusalsInTheirOrder_data() {
        // Each row is a list of changes to the passing fair copy. A numer of 0 means no refusal.
        // An empty tekst leaves the wording unchecked, but fokus is compared for each refusal, so
        // an empty one means that no field is named.
        QTest::addColumn<Zmiany>("zmiany");
        QTest::addColumn<QString>("kodAktywny");
        QTest::addColumn<int>("numer");
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<QString>("fokus");
        const QString ok;
        QTest::newRow("fair copy passes") << Zmiany{} << "1401" << 0 << ok << ok;
        // The codes are compared as typed: "1401 " is not "1401". The blank also shows in the
        // expected text, before the line break.
        QTest::newRow("district with a trailing blank")
            << Zmiany{{"powiat", "1401 "}} << "1401" << 30
            << "Aktualnie program ustawiony jest na pracę z powiatem o kodzie: 1401\nPróbujesz zapisać dane przeznaczone dla "
               "powiatu: 1401 \nZmień kod powiatu z którym aktualnie chcesz pracować\nlub Anuluj proces zapisywania!"
            << "ComAnulujFr";
        // The district is compared for drafts too, unlike the checks of the fair copy.
        QTest::newRow("draft of another district")
            << Zmiany{{"czystopis", ""}, {"powiat", "1402"}} << "1401" << 30 << ok << "ComAnulujFr";
        // Date and vet are both missing, and only the date is reported: the first refusal in order
        // ends the check.
        QTest::newRow("F1 date before vet") << Zmiany{{"data", ""}, {"lekarz", ""}} << "1401" << 1 << "Wybierz datę szczepienia!"
                                            << "ComDataSzczep";
        // 31 February has the form of a date but does not exist, and is refused like a missing
        // one.
        QTest::newRow("F1 no date") << Zmiany{{"data", "31.02.2024"}} << "1401" << 1 << ok << "ComDataSzczep";
        QTest::newRow("F2") << Zmiany{{"lekarz", ""}} << "1401" << 2 << "Wybierz lecznicę i lekarza!" << "ComboLecznica";
        QTest::newRow("F3") << Zmiany{{"nrGospod", ""}} << "1401" << 3 << "Wpisz numer siedziby stada!" << "TextNrGospodarstwa";
        QTest::newRow("F4") << Zmiany{{"wlasciciel", ""}} << "1401" << 4 << "Wpisz imię i nazwisko właściciela!" << "TextWlasciciel";
        QTest::newRow("F5") << Zmiany{{"miejscowosc", ""}} << "1401" << 5 << "Wpisz miejscowość!" << "TextMiejscowoscPobr";
        QTest::newRow("F6") << Zmiany{{"nrPosesja", ""}} << "1401" << 6 << "Wpisz nr posesji!" << "TextNrPosesja";
        QTest::newRow("F7") << Zmiany{{"gmina", ""}} << "1401" << 7 << "Wpisz gminę!" << "TextGmina";
        QTest::newRow("F7 blanks are not empty") << Zmiany{{"gmina", " "}} << "1401" << 0 << ok << ok;
        QTest::newRow("F8") << Zmiany{{"status", ""}} << "1401" << 8 << "Wybierz status stada!" << "ComboStatus";
        QTest::newRow("F9") << Zmiany{{"badanieNr", ""}} << "1401" << 9
                            << "Zaznacz którego pobrania prób dotyczy szczepienie: pierwszego, drugiego lub trzeciego!" << "";
        // This status lifts the need for a round of sampling, so the same empty badanieNr that
        // gives 9 above passes here.
        QTest::newRow("F9 boars at the mating point")
            << Zmiany{{"badanieNr", ""}, {"status", "knury w punkcie kopulacyjnym"}} << "1401" << 0 << ok << ok;
        QTest::newRow("F10") << Zmiany{{"rodzaj", ""}} << "1401" << 10 << "Wybierz rodzaj stada!" << "ComboRodzaj";
        QTest::newRow("F11") << Zmiany{{"szczepienieNr", ""}} << "1401" << 11 << "Wybierz nr szczepienia!" << "ComboSzczepienieNr";
        QTest::newRow("F12") << Zmiany{{"szczepienieNr", "x"}} << "1401" << 12 << "Nieprawidłowy nr szczepienia. Popraw!"
                             << "ComboSzczepienieNr";
        QTest::newRow("F13") << Zmiany{{"ogolem", ""}} << "1401" << 13 << "Wprowadź liczbę pogłowia świń w stadzie ogółem!"
                             << "TextOgolem";
        QTest::newRow("F14") << Zmiany{{"ogolem", "sto"}} << "1401" << 14
                             << "Nieprawidłowa liczba pogłowia świń w stadzie ogółem. Popraw!" << "TextOgolem";
        QTest::newRow("F15") << Zmiany{{"zaszczepiono", "120"}} << "1401" << 15
                             << "Ilość łącznie zaszczepionych świń nie może być większa od stanu pogłowia w stadzie ogółem!\nPopraw!"
                             << "TextZaszczepiono";
        // An empty or lettered count gets past the comparison with the head count, which has the
        // lower number 15, and is refused by 16 or 17. The comparison must therefore let a value
        // that is no number through.
        QTest::newRow("F16") << Zmiany{{"zaszczepiono", ""}} << "1401" << 16 << "Wprowadź ilość zaszczepionych świń łącznie!"
                             << "TextZaszczepiono";
        QTest::newRow("F17") << Zmiany{{"zaszczepiono", "osiem"}} << "1401" << 17
                             << "Nieprawidłowa liczba łącznie zaszczepionych świń. Popraw!" << "TextZaszczepiono";
        // The fatteners' 80 is replaced by 50, and with 40 weaners the sum is 90, more than the 80
        // declared.
        QTest::newRow("F18 sum 90 of 80")
            << Zmiany{{"Tucznikow1", "50"}, {"Warchlakow2", "40"}} << "1401" << 18
            << "Suma szczepionych knurów, knurków hodowlanych, macior, loszek hodowlanych, tuczników, warchlaków oraz prosiąt\n"
               "nie może być większa od zadeklarowanej liczby łącznie zaszczepionych świń!\nPopraw!"
            << "TextZaszczepiono";
        // Here 70 of the 80 declared are accounted for. Too small a sum has a refusal of its own,
        // separate from too large a one.
        QTest::newRow("F19 sum 70 of 80")
            << Zmiany{{"Tucznikow1", "70"}} << "1401" << 19
            << "Suma szczepionych knurów, knurków hodowlanych, macior, loszek hodowlanych, tuczników, warchlaków oraz prosiąt\n"
               "jest różna od zadeklarowanej liczby łącznie zaszczepionych świń!\nWprowadź prawidłowe wartości!"
            << "TextZaszczepiono";
        QTest::newRow("F20") << Zmiany{{"zuzyto", ""}} << "1401" << 20 << "Wprowadź ilość zużytej szczepionki!" << "TextSzczepionkaZuzyto";
        QTest::newRow("doses as letters pass") << Zmiany{{"zuzyto", "dużo"}} << "1401" << 0 << ok << ok;
        // Clinic and remarks both hold a bar, but the text names the remarks: the fields are gone
        // through to the end and the last one found is reported.
        QTest::newRow("F21 the last field named")
            << Zmiany{{"lecznica", "a|b"}, {"uwagi", "x|y"}} << "1401" << 21
            << "W polu Uwaga, znajduje się niedozwolony znak: |\nUsuń znak | i zapisz ponownie!" << "";
        QTest::newRow("F21 owner not examined") << Zmiany{{"wlasciciel", "Jan|Kos"}} << "1401" << 0 << ok << ok;
        // 3 and 77 make 80, so the sums pass and the check reaches the listed numbers, of which
        // this new record has none.
        QTest::newRow("F22 sows without numbers")
            << Zmiany{{"Macior1", "3"}, {"Tucznikow1", "77"}} << "1401" << 22
            << "Stwierdzono niezgodność pomiędzy zadeklarowaną (3) a wprowadzoną (0) ilością \nmacior szczepionych po raz "
               "pierwszy\nPopraw!"
            << "";
        // With 12a there is no record number to look numbers up by, so the count check gives way
        // and the number itself is refused.
        QTest::newRow("F22 skipped, C5 for a number with a letter")
            << Zmiany{{"nr", "12a"}, {"Macior1", "3"}, {"Tucznikow1", "77"}} << "1401" << 35
            << "Nieprawidłowy numer partii. Popraw!" << "TextNrPartii";
        QTest::newRow("C1 draft") << Zmiany{{"czystopis", ""}, {"nr", ""}} << "1401" << 31 << "Wprowadź numer kolejny!"
                                  << "TextNrPartii";
        // The active district is 9999 as well. Otherwise refusal 30 would come first and the
        // search for the code would not be reached; the next row makes both codes empty for the
        // same reason.
        QTest::newRow("C3 unknown district")
            << Zmiany{{"czystopis", ""}, {"powiat", "9999"}} << "9999" << 33
            << "Brak zdefiniowanego powiatu o numerze 9999\nDopisz powiat w menu Definicje -> PIW i spróbuj ponownie!"
            << "TextPowiat";
        QTest::newRow("C4 no district") << Zmiany{{"czystopis", ""}, {"powiat", ""}} << "" << 34 << "Wprowadź kod powiatu!"
                                        << "TextPowiat";
        QTest::newRow("C5 draft") << Zmiany{{"czystopis", ""}, {"nr", "1,5"}} << "1401" << 35 << ok << "TextNrPartii";
        // The farm's kind is compared without regard to case, and a typed 0 already counts as an
        // entry in a forbidden field. Only an empty one passes.
        QTest::newRow("C7 fattening farm in any case")
            << Zmiany{{"czystopis", ""}, {"rodzaj", "TuCzArNiA"}, {"Knurow1", "0"}} << "1401" << 37
            << "W przypadku tuczarni nie można szczepić:\nKnurów,  Knurków hodowlanych, Macior, Loszek hodowlanych\n"
               "Usuń wprowadzone wartości z powyższych pól!"
            << "TextKnurow1";
        // Head count, vaccinated and fatteners are raised together to 500. Changing just one would
        // bring in refusal 15, 18 or 19 instead of showing that fatteners are allowed.
        QTest::newRow("C7 fattening farm of fatteners")
            << Zmiany{{"rodzaj", "tuczarnia"}, {"ogolem", "500"}, {"zaszczepiono", "500"}, {"Tucznikow1", "500"}} << "1401" << 0
            << ok << ok;
        QTest::newRow("C8 number held") << Zmiany{{"czystopis", ""}, {"nr", " 7 "}} << "1401" << 38
                                        << "Partia o numerze: 7 już istnieje.\nPopraw nr kolejny!" << "TextNrPartii";
        // 007 and 7 differ as text but are the same record number. Compared as text, the form
        // would pass and two records would share a number.
        QTest::newRow("C8 compared as a number") << Zmiany{{"czystopis", ""}, {"nr", "007"}} << "1401" << 38 << ok << "TextNrPartii";
    }
    void saveRefusalsInTheirOrder() {
        QFETCH(Zmiany, zmiany);
        QFETCH(QString, kodAktywny);
        QFETCH(int, numer);
        QFETCH(QString, tekst);
        QFETCH(QString, fokus);
        Szczep s;
        // Record 7 is there for the two C8 rows; the other rows use numbers that do not meet it.
        Szczep::rekord(7);
        DaneSzczepienia d = czystopis();
        for (const auto& [pole, w] : zmiany) zmien(d, pole, w);
        const auto o = SprawdzSzczepienie(d, kodAktywny, g().BazaStale, g().BazaProgramu, std::nullopt);
        QCOMPARE(o ? o->numer : 0, numer);
        // A row that passes ends here, since the lines below read a refusal that does not exist.
        if (!o) return;
        if (!tekst.isEmpty()) QCOMPARE(o->okno.text, tekst);
        QCOMPARE(o->pole, fokus);
        if (numer == 22) {
            QCOMPARE(o->okno.title, QString("KONTROLA POPRAWNOŚCI"));
            QCOMPARE(o->okno.icon, msg::Icon::Warning);
        }
        if (numer == 38) QCOMPARE(o->okno.title, QString());
        // For a wrong district code the refusal also asks for the field's text to be selected.
        if (numer == 33 || numer == 34) QVERIFY(o->zaznacz);
    }

    void noDistrictOfficesRefused() {
        Szczep s;
        // With the table of districts empty the check has its own text, different from the one for
        // a single unknown code.
        g().BazaStale.exec("DELETE FROM PIW");
        const auto o = SprawdzSzczepienie(szkic(), "1401", g().BazaStale, g().BazaProgramu, std::nullopt);
        QVERIFY(o);
        QCOMPARE(o->okno.text, QString("Brak danych. Uzupełnij informacje o powiatach!"));
    }

    // The count check reads the record's numbers: once they agree the fair copy passes.
    void countCheckFollowsTheNumbers() {
        Szczep s;
        DaneSzczepienia d = czystopis();
        // 2 and 78 keep the sum at 80, so nothing but the count of listed numbers can refuse this
        // form.
        zmien(d, "Macior1", "2");
        zmien(d, "Tucznikow1", "78");
        const qint64 id = Szczep::rekord(1);
        Szczep::numer(1, "Macior1", 1, "PL1");
        // The number 1 in the pair and in the form leads to the numbers: one is listed against two
        // declared, which gives 22. After PL2 is added the same form passes, so the check reads
        // the table afresh on each call.
        QCOMPARE(SprawdzSzczepienie(d, "1401", g().BazaStale, g().BazaProgramu, std::pair{id, 1LL})->numer, 22);
        Szczep::numer(1, "Macior1", 2, "PL2");
        QVERIFY(!SprawdzSzczepienie(d, "1401", g().BazaStale, g().BazaProgramu, std::pair{id, 1LL}));
    }

    // A count, a head count or a batch number its column cannot hold (letters, beyond its
    // bits) is refused naming its box, never left to the save's conversion.
    void aNumberItsColumnCannotHoldIsRefusedNamingItsBox_data() {
        QTest::addColumn<Zmiany>("zmiany");
        QTest::addColumn<int>("numer");
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<QString>("fokus");
        QTest::newRow("a count of letters") << Zmiany{{"Prosiat2", "dwa"}} << 17
                                            << "Nieprawidłowa liczba w polu 'Prosiąt po raz kolejny'. Popraw!" << "TextProsiat2";
        // 40000 is above 32767, the highest signed 16-bit value. It would also push the sum past
        // 80, so the expected 17 shows that the column's range is checked before the sums.
        QTest::newRow("a count beyond 16 bits") << Zmiany{{"Macior1", "40000"}} << 17
                                                << "Nieprawidłowa liczba w polu 'Macior po raz 1'. Popraw!" << "TextMacior1";
        QTest::newRow("a head count beyond 32 bits") << Zmiany{{"ogolem", "99999999999"}} << 14
                                                     << "Nieprawidłowa liczba pogłowia świń w stadzie ogółem. Popraw!" << "TextOgolem";
        // The value is far above the head count of 100, yet the refusal is 17 and not 15: a number
        // beyond 2147483647 does not count as one in the comparison.
        QTest::newRow("vaccinated beyond 32 bits") << Zmiany{{"zaszczepiono", "99999999999"}} << 17
                                                   << "Nieprawidłowa liczba łącznie zaszczepionych świń. Popraw!" << "TextZaszczepiono";
        QTest::newRow("a draft's number beyond 16 bits") << Zmiany{{"czystopis", ""}, {"nr", "70000"}} << 35
                                                         << "Nieprawidłowy numer partii. Popraw!" << "TextNrPartii";
        // The active district is 1401 here, so an empty code also differs from it. The expected 34
        // shows that emptiness is looked at before the mismatch that gives 30.
        QTest::newRow("an empty district") << Zmiany{{"powiat", ""}} << 34 << "Wprowadź kod powiatu!" << "TextPowiat";
    }
    void aNumberItsColumnCannotHoldIsRefusedNamingItsBox() {
        QFETCH(Zmiany, zmiany);
        QFETCH(int, numer);
        QFETCH(QString, fokus);
        Szczep s;
        DaneSzczepienia d = czystopis();
        for (const auto& [pole, w] : zmiany) zmien(d, pole, w);
        const auto o = SprawdzSzczepienie(d, "1401", g().BazaStale, g().BazaProgramu, std::nullopt);
        QVERIFY(o);
        QCOMPARE(o->numer, numer);
        // QTEST fetches the column by its name, which is why tekst has no QFETCH above.
        QTEST(o->okno.text, "tekst");
        QCOMPARE(o->pole, fokus);
    }

    void aDraftIsStoredWithNulls() {
        Szczep s;
        // The blanks around the 3 must not stop the write; the row holds the number 3.
        const auto w = ZapiszSzczepienie(g().BazaProgramu, szkic(" 3 "), std::nullopt);
        QVERIFY(!w.odmowa);
        const auto r = g().BazaProgramu.first("SELECT * FROM Partia");
        QCOMPARE(r->value("Partia").toInt(), 3);
        QCOMPARE(r->text("POWIAT"), QString("1401"));
        // Empty fields of the form become null, in the number and date columns as well, so a
        // draft's missing count is not mistaken for 0. The column's name is the message when one
        // fails.
        for (const char* k : {"Czystopis", "DataSzczep", "SzczepienieNr", "Ogolem", "Zaszczepiono", "Knurow1", "Prosiat2",
                              "SzczepionkaZuzyto", "BadanieNr"})
            QVERIFY2(r->value(k).isNull(), k);
    }

    void aFairCopyIsStoredAsTyped() {
        Szczep s;
        DaneSzczepienia d = czystopis();
        d.badanieNr = "M";
        d.wlasciciel = " Kowalski Jan ";
        // The check lets letters through in the doses, but the column holds a number. The write
        // stores null for them instead of failing.
        d.zuzyto = "dużo";
        const auto w = ZapiszSzczepienie(g().BazaProgramu, d, std::nullopt);
        const auto r = g().BazaProgramu.first("SELECT * FROM Partia");
        QCOMPARE(r->text("BadanieNr"), QString("M"));
        QCOMPARE(r->text("Czystopis"), QString("T"));
        QCOMPARE(r->text("Wlasciciel"), QString("Kowalski Jan"));
        QCOMPARE(r->value("SzczepienieNr").toInt(), 2);
        QCOMPARE(r->value("Tucznikow1").toInt(), 80);
        QCOMPARE(DataZWartosci(r->value("DataSzczep")), QDate(2024, 3, 15));
        QVERIFY(r->value("SzczepionkaZuzyto").isNull());
        // An edit with no round chosen keeps the stored one; "Nie" makes it a draft again.
        d.badanieNr.clear();
        d.czystopis = false;
        // The edit finds its row by the id the first write returned, with 1 as the number stored
        // so far.
        ZapiszSzczepienie(g().BazaProgramu, d, std::pair{w.id, 1LL});
        const auto e = g().BazaProgramu.first("SELECT * FROM Partia");
        QCOMPARE(e->text("BadanieNr"), QString("M"));
        QVERIFY(e->value("Czystopis").isNull());
    }

    // A changed number is checked like a new one and takes the record's numbers along.
    void anEditedNumberIsCheckedAndTakesItsNumbers() {
        Szczep s;
        const qint64 id = Szczep::rekord(1);
        Szczep::rekord(2);
        Szczep::numer(1, "Macior1", 1, "PL1");
        Szczep::numer(2, "Macior1", 1, "PL9");
        DaneSzczepienia d = szkic("2");
        // The form asks for number 2, which another record holds. The id in the pair marks the
        // record being edited, so only a clash with a different one counts.
        QCOMPARE(SprawdzSzczepienie(d, "1401", g().BazaStale, g().BazaProgramu, std::pair{id, 1LL})->numer, 38);
        // another workstation took the number meanwhile: refused inside the write
        const auto zajety = ZapiszSzczepienie(g().BazaProgramu, d, std::pair{id, 1LL});
        QVERIFY(zajety.odmowa);
        QCOMPARE(Szczep::ile("Badanie", "Partia = 1"), 1);
        d.nr = "5";
        QVERIFY(!SprawdzSzczepienie(d, "1401", g().BazaStale, g().BazaProgramu, std::pair{id, 1LL}));
        QVERIFY(!ZapiszSzczepienie(g().BazaProgramu, d, std::pair{id, 1LL}).odmowa);
        // Numbers are tied to the record's number, so the write has to carry PL1 from 1 to 5. PL9
        // stays with record 2, and nothing is left under 1, where a later record with that number
        // would pick it up.
        QCOMPARE(Szczep::ile("Badanie", "Partia = 5"), 1);
        QCOMPARE(Szczep::ile("Badanie", "Partia = 2"), 1);
        QCOMPARE(Szczep::ile("Badanie", "Partia = 1"), 0);
        // its own number unchanged is no clash
        QVERIFY(!SprawdzSzczepienie(d, "1401", g().BazaStale, g().BazaProgramu, std::pair{id, 5LL}));
    }

    void aNewNumberTakenMeanwhileIsRefusedInTheWrite() {
        Szczep s;
        Szczep::rekord(4);
        // No check comes before this write, so the refusal can only be its own. It gives the same
        // text as the check, and the table keeps its single record.
        const auto w = ZapiszSzczepienie(g().BazaProgramu, szkic("4"), std::nullopt);
        QVERIFY(w.odmowa);
        QCOMPARE(w.odmowa->okno.text, QString("Partia o numerze: 4 już istnieje.\nPopraw nr kolejny!"));
        QCOMPARE(Szczep::ile("Partia"), 1);
    }

    void deleteTakesOnlyTheRecordsNumbers() {
        Szczep s;
        const qint64 id = Szczep::rekord(1);
        Szczep::rekord(2);
        Szczep::numer(1, "Macior1", 1, "A");
        Szczep::numer(1, "Knurow2", 1, "B");
        Szczep::numer(2, "Macior1", 1, "C");
        // Both keys are needed: the id for the row in Partia, the record number for its rows in
        // Badanie. A and B lie in different categories and both go, while C of record 2 stays.
        UsunSzczepienie(g().BazaProgramu, id, 1);
        QCOMPARE(Szczep::ile("Partia"), 1);
        QCOMPARE(Szczep::ile("Badanie"), 1);
        QCOMPARE(Szczep::ile("Badanie", "Partia = 2"), 1);
    }

    void numberFrameChecks_data() {
        // A null przed stands for a new number, a filled one for an edit of that number. The value
        // of numer is the refusal expected, 0 for none.
        QTest::addColumn<QString>("nr");
        QTest::addColumn<QString>("lp");
        QTest::addColumn<QString>("przed");
        QTest::addColumn<int>("numer");
        QTest::newRow("new") << "PL5" << "3" << QString() << 0;
        QTest::newRow("only blanks") << "   " << "3" << QString() << 1;
        QTest::newRow("no ordinal") << "PL5" << "" << QString() << 2;
        QTest::newRow("ordinal not a number") << "PL5" << "x" << QString() << 3;
        QTest::newRow("ordinal beyond its column") << "PL5" << "99999999999" << QString() << 3;
        // SprawdzNumer is given no category, so a number is unique within the whole record. The
        // blanks around PL1 must not hide that it is held.
        QTest::newRow("held in another category") << " PL1 " << "3" << QString() << 4;
        QTest::newRow("edit keeping its number") << "PL1" << "9" << "PL1" << 0;
        // Going from PL1 to PL2 meets a number held by another row of the record, while the row
        // above keeps its own PL1 and passes.
        QTest::newRow("edit to a held number") << "PL2" << "9" << "PL1" << 4;
        // PL9 belongs to record 2, and record 1 is the one asked about; the same number may stand
        // in two records.
        QTest::newRow("held by another record only") << "PL9" << "1" << QString() << 0;
    }
    void numberFrameChecks() {
        QFETCH(QString, nr);
        QFETCH(QString, lp);
        QFETCH(QString, przed);
        QFETCH(int, numer);
        Szczep s;
        Szczep::numer(1, "Knurow1", 1, "PL1");
        Szczep::numer(1, "Knurow1", 2, "PL2");
        Szczep::numer(2, "Knurow1", 1, "PL9");
        // isNull, not isEmpty, decides between new and edit, which is why the rows for a new
        // number use QString() and not "".
        const auto o = SprawdzNumer(g().BazaProgramu, 1, nr, lp, przed.isNull() ? std::nullopt : std::optional(przed));
        QCOMPARE(o ? o->numer : 0, numer);
        if (numer == 4) QCOMPARE(o->okno.text, QString("Nr: ") + nr.trimmed() + " już istnieje w edytowanej partii!\nPopraw!");
    }

    void ordinalsAndJoinedNumbers() {
        Szczep s;
        QCOMPARE(NastepnyLp(g().BazaProgramu, 1, "Macior1"), 1);
        Szczep::numer(1, "Macior1", 5, "22");
        Szczep::numer(1, "Macior1", 1, "12");
        Szczep::numer(1, "Macior1", 2, "15");
        Szczep::numer(1, "Macior2", 9, "99");
        // The next ordinal is the highest plus one: 5 gives 6. The gap at 3 is not filled, and the
        // 9 of Macior2 does not count, since each category has its own series.
        QCOMPARE(NastepnyLp(g().BazaProgramu, 1, "Macior1"), 6);
        // The numbers were stored as 22, 12, 15 and are joined as 12, 15, 22, in step with their
        // ordinals 5, 1, 2. A category without numbers gives an empty string.
        QCOMPARE(UstawCiag(g().BazaProgramu, 1, "Macior1"), QString("12, 15, 22"));
        QCOMPARE(UstawCiag(g().BazaProgramu, 1, "Knurow1"), QString());
        // Without an id this stores a new row and returns its id. Number and ordinal arrive as
        // typed; the row read back holds PL7 without its blanks.
        const qint64 id = ZapiszNumer(g().BazaProgramu, std::nullopt, 1, "Knurow1", " PL7 ", " 4 ");
        QCOMPARE(g().BazaProgramu.first("SELECT Nr, Lp FROM Badanie WHERE " + g().BazaProgramu.id() + " = ?", {id})->text("Nr"),
                 QString("PL7"));
    }

    void vaccineHintListsAreDistinct() {
        Szczep s;
        // The last row repeats the first name and series in other letter cases, and two rows have
        // no date. The lists must drop both kinds: case does not make a new entry, and an empty
        // value is not offered.
        for (auto [n, sr, d] : {std::tuple{"Akipor", "S1", "31.12.2025"}, {"Akipor", "S2", "31.12.2025"}, {"Suvaxyn", "S1", ""}, {"AKIPOR", "s1", ""}})
            g().BazaStale.insert("Szczepionka", {{"Nazwa", n}, {"Seria", sr}, {"DataWaznosci", d}});
        const ListySzczepionek l = CzytajListySzczepionek(g().BazaStale);
        QCOMPARE(l.nazwy, QStringList({"Akipor", "Suvaxyn"}));
        QCOMPARE(l.serie, QStringList({"S1", "S2"}));
        QCOMPARE(l.daty, QStringList({"31.12.2025"}));
        // Akipor has the series S1 and S2, and a lookup by name must give the first stored. An
        // unknown name gives no value, not an empty series.
        QCOMPARE(SzczepionkaONazwie(g().BazaStale, "Akipor")->first, QString("S1"));
        QVERIFY(!SzczepionkaONazwie(g().BazaStale, "Inna"));
    }
};

TAVREL_TEST(SzczepieniaRegulyTest)
#include "test_szczepienia_reguly.moc"
