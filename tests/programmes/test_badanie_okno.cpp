// The sample window: opening and set-up, the header sort, the numbering and defaults of a
// new sample, the aids of the entry frame, the next-sample chain with the bar code, the
// edit of a sample with its tests changed, and the deletion of a sample.
#include "core/siatka.h"
#include "programmes/common/numeracja.h"
#include "support/na_ekranie.h"
#include "support/kontrolki.h"
#include "support/testmain.h"
#include "test_badanie_wspolne.h"

#include <QHeaderView>
#include <QTimer>
#include <QScrollBar>
#include <QScrollArea>

using namespace tavrel;
using namespace tavrel::test;

namespace {

// The text of column 0 ("Numer w stadzie") of every grid row, in order.
QStringList kolumna(const Probki& p, int k) {
    // The caller picks column k, and the rows come in the order the grid shows them, so comparing
    // the result with a fixed list checks the contents and the sorting at once.
    QStringList r;
    for (int i = 0; i < p.wierszeSiatki(); ++i) r << p.komorka(i, k);
    return r;
}

// setCurrentIndex alone does not emit activated, which Qt keeps for a choice made by the user, so
// the signal is emitted by hand to run the window's reaction. A missing text fails the test and
// returns before index -1 could clear the box.
void wybierzTekst(QComboBox* c, const QString& tekst) {
    const int i = c->findText(tekst);
    QVERIFY2(i >= 0, qPrintable(tekst));
    c->setCurrentIndex(i);
    Q_EMIT c->activated(i);
}

// Adds up the result rows of one sample over the tables listed by TestyProbek. A table name cannot
// be a bound parameter, so it is joined into the SQL while the herd seat and number are bound. A
// sample with a row in each table counts 9, as the deletion test expects.
int wierszeWynikow(const Probki& p, qint64 siedziba, int nr) {
    int n = 0;
    for (const auto& t : wspolne::TestyProbek())
        n += p.ile("SELECT count(*) FROM " + t.tabela + " WHERE Partia = ? AND NrProbki = ?", {siedziba, nr});
    return n;
}

}  // namespace

// Qt Test runs each private slot as a test, and a slot ending in _data supplies the rows for the
// slot of the same name. Each window test builds its own Probki on the stack, so samples, queued
// answers and open frames do not pass from one test to the next through it. The class is declared
// in a .cpp file, hence the .moc include at the end.
class BadanieOknoTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Sample 3 is stored before sample 1 and has the lower herd number, so the expected order 1, 3
    // can come neither from the order of insertion nor from the number in the herd. Sample 2
    // belongs to the other herd seat and must not be listed.
    void openingFillsTheLabelsAndListsBySampleNumber() {
        Probki p("0805", true);
        p.dodajProbke(p.siedziba1, 1, 3, Kolczyk(1));
        p.dodajProbke(p.siedziba1, 2, 1, Kolczyk(2));
        p.dodajProbke(p.siedziba2, 1, 2, Kolczyk(3));
        p.otworz();
        QCOMPARE(p.w.windowTitle(), "PRÓBKI");
        QCOMPARE(p.tekst("LabPartia"), "7");
        QCOMPARE(p.tekst("LabPartiaG"), "101");
        QCOMPARE(p.tekst("LabGosp"), "Siedziba stada: 123456789-001, Lipno        Właściciel: Kowalski Jan");
        QCOMPARE(p.tekst("LabelKod"), "0805");
        QCOMPARE(p.tekst("LabData"), "10.03.2024");
        QVERIFY(p.check("CheckNaUzdr")->isChecked());
        QCOMPARE(kolumna(p, 1), (QStringList{"1", "3"}));
        QCOMPARE(p.siatka()->model()->headerData(0, Qt::Horizontal).toString(), "Numer w stadzie");
        QCOMPARE(p.siatka()->model()->headerData(20, Qt::Horizontal).toString(), "Uwagi");
        QCOMPARE(p.biezacyWiersz(), 0);
        QVERIFY(!p.ramkaOtwarta());
        QVERIFY(p.komendyWlaczone());
    }

    // ComWczyt needs two things together, the code 3012 and the set-up flag. The second row takes
    // away the code and the third the flag, and without the flag the species list stays empty as
    // well.
    void activationSetsUpOnlyWhenRaised_data() {
        QTest::addColumn<QString>("kod");
        QTest::addColumn<bool>("inicjuj");
        QTest::addColumn<int>("gatunki");
        QTest::addColumn<bool>("wczytaj");
        QTest::newRow("3012 through Próbki") << "3012" << true << 4 << true;
        QTest::newRow("other district") << "0805" << true << 4 << false;
        QTest::newRow("3012 by the double click") << "3012" << false << 0 << false;
    }
    void activationSetsUpOnlyWhenRaised() {
        QFETCH(QString, kod);
        QFETCH(bool, inicjuj);
        QFETCH(int, gatunki);
        QFETCH(bool, wczytaj);
        Probki p(kod);
        p.otworz(-1, inicjuj);
        QCOMPARE(p.lista("ComboGatunek")->count(), gatunki);
        QCOMPARE(p.c<QPushButton>("ComWczyt")->isVisible(), wczytaj);
    }

    void headerClicksSortAscendingDescending() {
        Probki p;
        // The samples are stored so that the opening order by sample number reads 2, 3, 1 in the
        // herd column. That is neither ascending nor descending, so a click that did nothing would
        // show.
        p.dodajProbke(p.siedziba1, 2, 1, Kolczyk(1));
        p.dodajProbke(p.siedziba1, 3, 2, Kolczyk(2));
        p.dodajProbke(p.siedziba1, 1, 3, Kolczyk(3));
        // Gives one sample an age and unit unlike the other two. With equal ages the direction of
        // the later sort by age could not be told.
        p.baza().exec("UPDATE Badanie SET WiekTyp = 'm-c', Wiek = 5 WHERE NrStado = 1");
        p.otworz();
        QHeaderView* h = p.siatka()->horizontalHeader();
        // The signal is emitted directly in place of a mouse click, so the test does not depend on
        // where a section lies or whether it is scrolled into view.
        Q_EMIT h->sectionClicked(0);
        QCOMPARE(kolumna(p, 0), (QStringList{"1", "2", "3"}));
        Q_EMIT h->sectionClicked(0);
        QCOMPARE(kolumna(p, 0), (QStringList{"3", "2", "1"}));
        Q_EMIT h->sectionClicked(0);
        QCOMPARE(kolumna(p, 0), (QStringList{"1", "2", "3"}));
        // After a descending sort any column's first click sorts ascending.
        Q_EMIT h->sectionClicked(0);
        Q_EMIT h->sectionClicked(1);
        QCOMPARE(kolumna(p, 1), (QStringList{"1", "2", "3"}));
        // "Wiek" is contained in the last clause "WiekTyp ASC": its first click sorts descending.
        Q_EMIT h->sectionClicked(9);
        // The click on column 9 has just left "WiekTyp ASC" as the last clause, and the text
        // "Wiek" is found in it, so this click counts as a second one. The ages read 5, 3, 3,
        // where an ascending sort would give 3, 3, 5.
        Q_EMIT h->sectionClicked(8);
        QCOMPARE(kolumna(p, 8), (QStringList{"5", "3", "3"}));
        // Reopening lists by sample number; the next click goes on from the last clause.
        p.klik("ComZamk");
        QVERIFY(!p.w.isVisible());
        Q_EMIT h->sectionClicked(0);  // NrStado ASC
        p.klik("ComZamk");
        p.otworz();
        QCOMPARE(kolumna(p, 1), (QStringList{"1", "2", "3"}));
        // The click two steps back left "NrStado ASC", and closing and reopening did not clear it
        // although the list itself came back by sample number. The same column therefore sorts
        // descending now.
        Q_EMIT h->sectionClicked(0);
        QCOMPARE(kolumna(p, 0), (QStringList{"3", "2", "1"}));
    }

    // The number in the herd goes on within one herd seat, the sample number across both seats of
    // the batch. In the second row the highest herd number is 5, so the next is 6 and the gap at 3
    // and 4 stays. In the third row seat 2 has no samples and starts at 1, while the sample number
    // follows 9 with 10.
    void numbering_data() {
        QTest::addColumn<QList<QList<int>>>("probki");  // herd seat (1 or 2), number in herd, sample number
        QTest::addColumn<int>("siedziba");
        QTest::addColumn<QString>("nrStado");
        QTest::addColumn<QString>("nrProbki");
        QTest::newRow("first of the batch") << QList<QList<int>>{} << 1 << "1" << "1";
        QTest::newRow("gaps in the herd seat")
            << QList<QList<int>>{{1, 1, 1}, {1, 2, 2}, {1, 5, 3}} << 1 << "6" << "4";
        QTest::newRow("first of another herd seat") << QList<QList<int>>{{1, 1, 1}, {1, 2, 9}} << 2 << "1" << "10";
        // The highest sample number here is 0, and the next one is 1. The value -2 in the other
        // seat does not pull it lower.
        QTest::newRow("numbers below 1") << QList<QList<int>>{{1, 1, 0}, {2, 1, -2}} << 1 << "2" << "1";
    }
    void numbering() {
        QFETCH(QList<QList<int>>, probki);
        QFETCH(int, siedziba);
        QFETCH(QString, nrStado);
        QFETCH(QString, nrProbki);
        Probki p;
        int i = 0;
        // The first figure of each triple selects the herd seat, the other two are the number in
        // the herd and the sample number. The index of the ear tag cycles from 0 to 5 whatever the
        // length of the list.
        for (const auto& s : probki) p.dodajProbke(s[0] == 1 ? p.siedziba1 : p.siedziba2, s[1], s[2], Kolczyk(i++ % 6));
        p.otworz(siedziba == 1 ? p.siedziba1 : p.siedziba2);
        p.klik("ComDodajPr");
        QCOMPARE(p.tekst("TextNrStado"), nrStado);
        QCOMPARE(p.tekst("TextNrProbki"), nrProbki);
    }

    void newSampleDefaultsAndSpeciesAids() {
        Probki p;
        p.otworz();
        p.w.activateWindow();
        // Qt gives the keyboard focus to a widget only in the active window, so without this wait
        // the focus check further down could fail on a slow desktop.
        QVERIFY(QTest::qWaitForWindowActive(&p.w));
        // Both boxes are ticked before the frame opens, so finding them clear afterwards proves
        // that a new sample resets them and does not merely start from an untouched form.
        p.ustaw("CheckBadQ", "1");
        p.ustaw("CheckNieBadaj", "1");
        p.klik("ComDodajPr");
        QVERIFY(p.ramkaOtwarta());
        QCOMPARE(p.c<QGroupBox>("FrameProbka")->title(), "NOWA PRÓBKA");
        QVERIFY(!p.komendyWlaczone());
        QVERIFY(!p.siatka()->isEnabled());
        QCOMPARE(p.tekst("TextNrKolczyka"), "PL005");
        QCOMPARE(p.tekst("ComboGatunek"), "Bydło");
        QCOMPARE(p.tekst("ComboRasa"), "HO");
        QCOMPARE(p.tekst("ComboPlec"), "Krowa");
        QCOMPARE(p.tekst("ComboMasc"), "czarno-biała");
        QCOMPARE(p.tekst("ComboWiek"), "lat");
        QCOMPARE(p.tekst("ComboCiaza"), "0");
        QCOMPARE(p.tekst("LabNrKolczyka"), "Nr kolczyka");
        QCOMPARE(p.lista("ComboPlec")->count(), 3);
        QVERIFY(!p.check("CheckBadQ")->isChecked());
        QVERIFY(!p.check("CheckNieBadaj")->isChecked());
        // Copying the species serves a following sample, and CheckNast has not been ticked here.
        // nextSampleChain ticks it and finds this box enabled.
        QVERIFY(!p.check("CheckGatunek")->isEnabled());
        // The two switches change places with the kind of entry: a new sample shows CheckNastSer
        // and hides CheckAutoKodKr, and editLoadsTheRow checks the reverse for an edit.
        QVERIFY(!p.check("CheckAutoKodKr")->isVisible());
        QVERIFY(p.check("CheckNastSer")->isVisible());
        QCOMPARE(p.fokus(), "TextNrKolczyka");
        // Position 5 is the end of the preset "PL005", so the clerk types the rest of the number
        // without moving the cursor or overwriting the prefix.
        QCOMPARE(p.pole("TextNrKolczyka")->cursorPosition(), 5);

        // Choosing a species reloads the lists that depend on it and clears what belonged to the
        // one before. The sexes drop from 3 to 2, breed and sex become empty, and the colour takes
        // the default of the new species, "biała" for sheep and nothing for horses.
        wybierzTekst(p.lista("ComboGatunek"), "Owce");
        QCOMPARE(p.tekst("ComboMasc"), "biała");
        QCOMPARE(p.tekst("ComboRasa"), "");
        QCOMPARE(p.tekst("ComboPlec"), "");
        QCOMPARE(p.lista("ComboPlec")->count(), 2);
        wybierzTekst(p.lista("ComboGatunek"), "Koniowate");
        QCOMPARE(p.tekst("LabNrKolczyka"), "Nr paszportu");
        QCOMPARE(p.tekst("ComboMasc"), "");
        // A species outside the dictionary keeps the previous species' lists.
        p.lista("ComboGatunek")->setEditText("Lamy");
        // Setting the edit text does not emit activated, so the signal is sent with -1, the index
        // of a text that is not in the list. The species number stays 4 and "Klacz" stays the
        // first sex, both left from "Koniowate".
        Q_EMIT p.lista("ComboGatunek")->activated(-1);
        QCOMPARE(p.tekst("LabIDGatunek"), "4");
        QCOMPARE(p.lista("ComboPlec")->itemText(0), "Klacz");

        // The caption of "not to be tested" is red while ticked.
        p.ustaw("CheckNieBadaj", "1");
        QCOMPARE(p.check("CheckNieBadaj")->palette().color(QPalette::WindowText), QColor(Qt::red));
        p.ustaw("CheckNieBadaj", "0");
        QVERIFY(p.check("CheckNieBadaj")->palette().color(QPalette::WindowText) != QColor(Qt::red));

        p.klik("ComAnulujFr");
        QVERIFY(!p.ramkaOtwarta());
        QVERIFY(p.komendyWlaczone());
    }

    // A new sample starts as "czarno-biała". Under 1201 the breed "PI" replaces that colour, while
    // under 0805 the same choice leaves it, so the second row shows that the change depends on the
    // code and not on the breed alone.
    void breedSetsTheColourIn12_data() {
        QTest::addColumn<QString>("kod");
        QTest::addColumn<QString>("masc");
        QTest::newRow("12") << "1201" << "siwo-biała";
        QTest::newRow("elsewhere") << "0805" << "czarno-biała";
    }
    void breedSetsTheColourIn12() {
        QFETCH(QString, kod);
        QFETCH(QString, masc);
        Probki p(kod);
        p.otworz();
        p.klik("ComDodajPr");
        wybierzTekst(p.lista("ComboRasa"), "PI");
        QCOMPARE(p.tekst("ComboMasc"), masc);
    }

    void earTagVerdictRemarkHintAndAge() {
        Probki p;
        p.otworz();
        // The hints must be in ComboUwagi before a remark is chosen below, because wybierzTekst
        // fails on a text that the list does not hold.
        WypelnijPodpowiedzi(&p.w, "UwagiProbka");
        p.klik("ComDodajPr");
        // The text has 13 characters, PL and 11 digits, and is too short for a verdict, so the
        // label stays empty. The digit added next makes it 14 and brings "Poprawny".
        p.ustaw("TextNrKolczyka", "PL12345678901");
        QCOMPARE(p.tekst("LabSprK"), "");
        QVERIFY(Dopisz(p.pole("TextNrKolczyka"), "2"));
        QCOMPARE(p.tekst("LabSprK"), "Poprawny");
        QCOMPARE(p.c<QLabel>("LabSprK")->palette().color(QPalette::WindowText), QColor(Qt::blue));
        // Differs from the accepted number in the last digit alone, 3 in place of 2, so the
        // verdict must take that digit into account and not just the length and the prefix.
        p.ustaw("TextNrKolczyka", "PL123456789013");
        QCOMPARE(p.tekst("LabSprK"), "Niepoprawny!");
        QCOMPARE(p.c<QLabel>("LabSprK")->palette().color(QPalette::WindowText), QColor(Qt::red));
        p.ustaw("TextNrKolczyka", "DE3456789xxxxx");
        QCOMPARE(p.tekst("LabSprK"), "Brak identyfikacji!");

        p.ustaw("TextUwagi", "stara uwaga");
        // The chosen hint replaces the old remark and is not added to it. The combo box then goes
        // back to empty, so the same hint can be picked again.
        wybierzTekst(p.lista("ComboUwagi"), "Sztuka chora");
        QCOMPARE(p.tekst("TextUwagi"), "Sztuka chora");
        QCOMPARE(p.tekst("ComboUwagi"), "");

        // Leaving the typed birth date computes the age against the sampling date (10.03.2024).
        QVERIFY(DajFokus(p.pole("TextDataUr")));
        p.pole("TextDataUr")->selectAll();
        QTest::keyClicks(p.pole("TextDataUr"), "05.03.2021");
        // Sending the event straight to the field runs its reaction to losing the focus without
        // moving the focus. The same event object is sent twice, once for each date.
        QFocusEvent wyjscie(QEvent::FocusOut);
        QCoreApplication::sendEvent(p.pole("TextDataUr"), &wyjscie);
        // From 05.03.2021 to 10.03.2024 is three years and five days, so three full years are
        // entered with the unit "lat".
        QCOMPARE(p.tekst("TextWiek"), "3");
        QCOMPARE(p.tekst("ComboWiek"), "lat");
        p.pole("TextDataUr")->selectAll();
        // One day after the sampling date, so no age can be formed. The field is emptied, which
        // also removes the 3 left by the earlier date, and one warning is shown.
        QTest::keyClicks(p.pole("TextDataUr"), "11.03.2024");
        QCoreApplication::sendEvent(p.pole("TextDataUr"), &wyjscie);
        QCOMPARE(p.tekst("TextWiek"), "");
        QCOMPARE(p.fx.messages.titles(), QStringList{"OSTRZEŻENIE"});
    }

    // Leading zeros keep their places: 0000099 becomes 0000100. A carry runs as far left as it
    // must, so 10999999 gives 11000000, and with nothing but nines left over the code grows by a
    // character, 19999999 to 110000000. An empty code, or one with a letter or a sign among the
    // closing digits, gives no value.
    void barCodeOfTheNextSample_data() {
        QTest::addColumn<QString>("kod");
        QTest::addColumn<QString>("nastepny");
        QTest::newRow("long") << "PL000123456789" << "PL000123456790";
        QTest::newRow("last 0") << "PL00005550" << "PL00005551";
        QTest::newRow("leading zeros") << "ABC0000099" << "ABC0000100";
        QTest::newRow("carry into the head") << "PL10999999" << "PL11000000";
        QTest::newRow("grows") << "PL19999999" << "PL110000000";
        QTest::newRow("eight characters") << "A1234567" << "A1234568";
        QTest::newRow("short") << "41" << "42";
        QTest::newRow("empty") << "" << "<none>";
        QTest::newRow("letters in the tail") << "PL1234A67" << "<none>";
        QTest::newRow("blank in the tail") << "PL 1234567" << "PL 1234568";
        QTest::newRow("sign in the tail") << "X-123456" << "<none>";
    }
    void barCodeOfTheNextSample() {
        QFETCH(QString, kod);
        QFETCH(QString, nastepny);
        const auto r = wspolne::NastepnyKodKreskowy(kod);
        QCOMPARE(r.value_or("<none>"), nastepny);
    }

    // "Następna próbka" with "Kopiuj gatunek, rasę, maść": the next frame opens with the birth
    // date and the age empty, and a date typed there (that of the sample before too) forms the
    // age as Tab leaves it, so that the save takes it; an age typed over it stays.
    void anAgeIsFormedFromADateTypedAnewInTheNextSample_data() {
        QTest::addColumn<QString>("data");
        QTest::addColumn<bool>("nadpisany");  // the age typed over, the date passed again
        QTest::newRow("the date of the sample before") << "22.01.2021" << false;
        QTest::newRow("another date") << "05.03.2019" << false;
        QTest::newRow("the same date, the age typed over") << "22.01.2021" << true;
    }
    void anAgeIsFormedFromADateTypedAnewInTheNextSample() {
        QFETCH(QString, data);
        QFETCH(bool, nadpisany);
        Probki p;
        p.otworz();
        p.dobraProbka(Kolczyk(0));
        // Emptied so that an age found later can only have been formed from the date typed below.
        p.ustaw("TextWiek", "");
        p.ustaw("CheckNast", "1");
        p.ustaw("CheckGatunek", "1");
        QVERIFY(QTest::qWaitForWindowExposed(&p.w));
        // Enters a value as a clerk would: focus by Tab, the old text selected so that typing
        // replaces it, and Tab to leave. The age is thus formed by a real change of focus, unlike
        // the event sent by hand in earTagVerdictRemarkHintAndAge. A failed check inside returns
        // from the lambda alone.
        const auto wpisz = [&](const char* pole, const QString& tekst) {
            QLineEdit* e = p.pole(QString::fromLatin1(pole));
            QVERIFY(DajFokus(e, Qt::TabFocusReason));
            e->selectAll();
            QVERIFY(PiszZKlawiatury(tekst));
            KlawiszZKlawiatury(Qt::Key_Tab);
        };
        wpisz("TextDataUr", QStringLiteral("22.01.2021"));
        const QString pierwszy = p.tekst("TextWiek");
        // From 22.01.2021 to the sampling date 10.03.2024 is a little over three years. Only the
        // first character is compared, so an age with decimals passes too.
        QVERIFY(pierwszy.startsWith(u'3'));
        p.klik("ComZapiszFr");
        QCOMPARE(p.fx.messages.texts(), QStringList{});
        QVERIFY(p.ramkaOtwarta());
        QCOMPARE(p.tekst("TextDataUr"), QString());
        QCOMPARE(p.tekst("TextWiek"), QString());
        p.ustaw("TextNrKolczyka", Kolczyk(1));
        // With "next" off the second save closes the frame, which the check after it relies on.
        p.ustaw("CheckNast", "0");
        wpisz("TextDataUr", data);
        // The same date must give the same age again. This would fail if the window compared the
        // date with that of the sample before and took it as unchanged. The other date,
        // 05.03.2019, lies five years and five days before the sampling.
        if (data == QLatin1String("22.01.2021")) QCOMPARE(p.tekst("TextWiek"), pierwszy);
        else QVERIFY2(p.tekst("TextWiek").startsWith(u'5'), qPrintable(p.tekst("TextWiek")));
        if (nadpisany) {
            wpisz("TextWiek", QStringLiteral("7"));
            // Goes back into the date and leaves it again without typing. The date has not
            // changed, so the age must not be formed anew over the 7.
            QVERIFY(DajFokus(p.pole("TextDataUr"), Qt::BacktabFocusReason));
            KlawiszZKlawiatury(Qt::Key_Tab);
            QCOMPARE(p.tekst("TextWiek"), QStringLiteral("7"));
        }
        p.klik("ComZapiszFr");
        QCOMPARE(p.fx.messages.texts(), QStringList{});
        QVERIFY(!p.ramkaOtwarta());
        QCOMPARE(p.ile("SELECT count(*) FROM Badanie WHERE NrKolczyka = ? AND Wiek IS NOT NULL", {Kolczyk(1)}), 1);
        if (nadpisany) QCOMPARE(p.ile("SELECT count(*) FROM Badanie WHERE NrKolczyka = ? AND Wiek = 7", {Kolczyk(1)}), 1);
    }

    // An empty code does not stop the chain: the sample is saved, the clerk is told that the code
    // could not be increased, and the next frame opens without one. With the increase switched off
    // the code is left empty too, but no message appears.
    void nextSampleChain_data() {
        QTest::addColumn<QString>("kod");
        QTest::addColumn<bool>("zwieksz");
        QTest::addColumn<QString>("nastepny");
        QTest::addColumn<QStringList>("komunikaty");
        QTest::newRow("increased") << "PL000123456789" << true << "PL000123456790" << QStringList{};
        QTest::newRow("empty code")
            << "" << true << ""
            << QStringList{"Pole 'Kod kreskowy' w zapisanej poprzednio próbce nie jest wartością numeryczną!\rNie "
                           "mogę automatycznie zwiększyć o 1!"};
        QTest::newRow("not increased") << "PL000123456789" << false << "" << QStringList{};
    }
    void nextSampleChain() {
        QFETCH(QString, kod);
        QFETCH(bool, zwieksz);
        QFETCH(QString, nastepny);
        QFETCH(QStringList, komunikaty);
        Probki p;
        p.otworz();
        p.dobraProbka(Kolczyk(0));
        p.ustaw("CheckNast", "1");
        QVERIFY(p.check("CheckKodKresk")->isEnabled());
        QVERIFY(p.check("CheckGatunek")->isEnabled());
        p.ustaw("CheckKodKresk", zwieksz ? "1" : "0");
        p.ustaw("CheckGatunek", "1");
        p.ustaw("TextKodKreskowy", kod);
        wybierzTekst(p.lista("ComboGatunek"), "Owce");
        wybierzTekst(p.lista("ComboPlec"), "Owca");
        p.ustaw("CheckBadBr", "1");
        p.klik("ComZapiszFr");
        QCOMPARE(p.fx.messages.texts(), komunikaty);
        // The row is looked up by its code even when that is empty. In SQL a NULL never equals a
        // parameter, so the match also shows that an empty code is stored as an empty string.
        QCOMPARE(p.ile("SELECT count(*) FROM Badanie WHERE KodKreskowy = ? AND NrKolczyka = ?", {kod, Kolczyk(0)}), 1);
        QVERIFY(p.ramkaOtwarta());
        QCOMPARE(p.c<QGroupBox>("FrameProbka")->title(), "NOWA PRÓBKA");
        // Both numbers are already 2, so the sample just saved was counted before the new frame
        // was filled.
        QCOMPARE(p.tekst("TextNrStado"), "2");
        QCOMPARE(p.tekst("TextNrProbki"), "2");
        QCOMPARE(p.tekst("TextKodKreskowy"), nastepny);
        QCOMPARE(p.tekst("TextNrKolczyka"), "PL005");
        // Species, breed, colour and sex are copied; the tests stay ticked.
        QCOMPARE(p.tekst("ComboGatunek"), "Owce");
        QCOMPARE(p.tekst("ComboPlec"), "Owca");
        QVERIFY(p.check("CheckBadBr")->isChecked());
        QCOMPARE(p.tekst("TextWiek"), "");
        QCOMPARE(p.wierszeSiatki(), 1);
        QVERIFY(!p.komendyWlaczone());
        // The second sample of the series is saved the same way.
        p.ustaw("TextNrKolczyka", Kolczyk(1));
        p.ustaw("TextWiek", "4");
        p.ustaw("CheckNast", "0");
        // The message about the empty code from the first save would otherwise be counted against
        // the second.
        p.fx.messages.clear();
        p.klik("ComZapiszFr");
        QCOMPARE(p.fx.messages.texts(), QStringList{});
        QVERIFY(!p.ramkaOtwarta());
        QCOMPARE(p.ile("SELECT count(*) FROM Badanie WHERE NrStado = 2 AND NrProbki = 2 AND Gatunek = 'Owce'"), 1);
        // One row for each of the two samples, because the tick for Br was carried into the second
        // frame without being set again.
        QCOMPARE(p.ile("SELECT count(*) FROM Br"), 2);
    }

    // The frame filled again for the next sample of a series: the box the window gives the
    // focus to is shown in the page's view, so the clerk types the next sample where she sees
    // it and needs no scroll.
    void theNextSampleKeepsTheFramesScroll() {
        // Declared before Probki, so the low screen is in place when the window is built and, as
        // locals are destroyed in reverse order, is released after the window is gone.
        const Pulpit pulpit(QSize(1024, 480));
        Probki p;
        p.otworz();
        p.dobraProbka(Kolczyk(0));
        p.ustaw("CheckNast", "1");
        // Pending layout and resize events have to be handled first, since the range of the scroll
        // bar depends on the final sizes.
        QApplication::processEvents();
        QScrollBar* pasek = PrzewinietaNaDol(p.c<QPushButton>("ComZapiszFr"));
        QVERIFY2(pasek, "the frame scrolls on a low screen");
        const int bylo = pasek->value();
        p.klik("ComZapiszFr");
        QApplication::processEvents();
        QVERIFY(p.ramkaOtwarta());
        QCOMPARE(p.tekst("TextNrProbki"), "2");
        // Qt puts the scroll bar of a scroll area into a small container widget, so the area is
        // its grandparent and two steps up are needed.
        auto* przewijanie = qobject_cast<QScrollArea*>(pasek->parentWidget()->parentWidget());
        QVERIFY(przewijanie);
        const QRect widac(QPoint(0, 0), przewijanie->viewport()->size());
        // The field's rectangle is moved into the coordinates of the viewport and must lie in it
        // whole, so a half hidden field does not pass. mapTo requires the viewport to be an
        // ancestor of the widget, which is checked below before the first use.
        const auto wWidoku = [&](QWidget* w) {
            return widac.contains(QRect(w->mapTo(przewijanie->viewport(), QPoint(0, 0)), w->size()));
        };
        QWidget* pole = QApplication::focusWidget();
        QVERIFY(pole && przewijanie->widget()->isAncestorOf(pole));
        // Leaves time for scrolling that is carried out by later events rather than during the
        // save itself.
        QTest::qWait(20);
        QVERIFY2(wWidoku(pole), qPrintable(pole->objectName()));
        // the page moved only as far as the box needs: up from where the clerk left it
        QVERIFY(pasek->value() <= bylo);
    }

    void newSampleWithoutNextClosesTheFrame() {
        Probki p;
        p.dodajProbke(p.siedziba1, 1, 1, Kolczyk(1));
        p.otworz();
        p.dobraProbka(Kolczyk(0));
        p.ustaw("TextDataUr", "");  // a birth date is optional (one that is no date is refused: BadanieKontroleTest)
        p.ustaw("TextWiek", "2,5");
        // EBB is switched off and two other tests are switched on, so the save must create exactly
        // two result rows, as counted at the end.
        p.ustaw("CheckBadEBB", "0");
        p.ustaw("CheckBadIBRIPV", "1");
        p.ustaw("CheckBadQ", "1");
        p.klik("ComZapiszFr");
        QCOMPARE(p.fx.messages.texts(), QStringList{});
        QVERIFY(!p.ramkaOtwarta());
        QVERIFY(p.komendyWlaczone());
        QCOMPARE(p.wierszeSiatki(), 2);
        QCOMPARE(p.biezacyWiersz(), 1);
        QCOMPARE(p.komorka(1, 2), Kolczyk(0));
        // Dereferencing the result needs the row to exist. The grid check just above has already
        // found this ear tag.
        const auto r = *p.baza().first("SELECT * FROM Badanie WHERE NrKolczyka = ?", {Kolczyk(0)});
        QCOMPARE(r.value("PartiaG").toLongLong(), p.siedziba1);
        QCOMPARE(r.value("NrStado").toInt(), 2);
        QCOMPARE(r.value("NrProbki").toInt(), 2);
        // A date or bar code left empty is stored as an empty string and not as NULL, while an
        // unticked "not to be tested" is stored as NULL. Queries on these columns have to respect
        // that difference.
        QVERIFY(r.value("DataUr").toString().isEmpty() && !r.value("DataUr").isNull());
        QVERIFY(r.value("KodKreskowy").toString().isEmpty() && !r.value("KodKreskowy").isNull());
        QVERIFY(r.value("NieBadaj").isNull());
        QCOMPARE(r.value("Wiek").toDouble(), 2.5);
        QCOMPARE(r.value("BadajIBRIPV").toString(), "T");
        QCOMPARE(r.value("BadajQ").toString(), "T");
        QCOMPARE(r.value("BadajEBB").toString(), "N");
        QCOMPARE(wierszeWynikow(p, p.siedziba1, 2), 2);
        QCOMPARE(p.ile("SELECT count(*) FROM IBRIPV WHERE Partia = 101 AND NrProbki = 2 AND Wynik IS NULL"), 1);
    }

    // The list's columns fit every row after an added sample, an edit and a delete, as on
    // opening: the first rows hold short texts, the one added the longest.
    void columnsFitAfterEveryChange() {
        Probki p;
        // Stored directly and not through the frame, so the texts can be shorter than the frame
        // would be given and the columns start narrow.
        for (int i = 0; i < 3; ++i) p.baza().insert("Badanie", {{"PartiaG", p.siedziba1}, {"NrStado", i + 1}, {"NrProbki", i + 1},
                                                                {"NrKolczyka", "PL"}, {"Gatunek", "B"}, {"Plec", "K"}});
        p.otworz();
        // Returns the texts that are wider than their column, so a failed comparison with the
        // empty list names the cells. The last column is left out of the check.
        auto niemieszczace = [&p] {
            QStringList w;
            QTableView* t = p.siatka();
            for (int r = 0; r < t->model()->rowCount(); ++r)
                for (int k = 0; k + 1 < t->model()->columnCount(); ++k) {
                    const QString tekst = t->model()->index(r, k).data().toString();
                    if (t->columnWidth(k) < t->fontMetrics().horizontalAdvance(tekst)) w << tekst;
                }
            return w;
        };
        QCOMPARE(niemieszczace(), QStringList{});
        p.dobraProbka(Kolczyk(0));
        p.klik("ComZapiszFr");
        QCOMPARE(p.wierszeSiatki(), 4);
        QCOMPARE(niemieszczace(), QStringList{});
        p.klik("ComPopraw");
        p.ustaw("TextUwagi", "uwaga dłuższa niż nagłówek kolumny");
        p.klik("ComZapiszFr");
        QCOMPARE(niemieszczace(), QStringList{});
        p.fx.messages.answer(msg::Answer::Yes);
        p.klik("ComUsun");
        QCOMPARE(niemieszczace(), QStringList{});
    }

    // A sample and its result rows are stored together: when a result row cannot be made,
    // the sample is not stored either.
    void aFailedSaveStoresNothing() {
        Probki p;
        p.otworz();
        p.dobraProbka();
        // The good sample asks for EBB, so without that table its result row cannot be made and
        // the save breaks off with part of its work still to do. The frame stays open afterwards,
        // keeping what the clerk typed, until it is cancelled.
        p.baza().exec("DROP TABLE EBB");
        p.klik("ComZapiszFr");
        QCOMPARE(p.fx.messages.titles(), QStringList{"Powiadom programistę!"});
        QCOMPARE(p.ile("SELECT count(*) FROM Badanie"), 0);
        QVERIFY(p.ramkaOtwarta());
        QVERIFY(!p.komendyWlaczone());
        p.klik("ComAnulujFr");
        QVERIFY(p.komendyWlaczone());
    }

    void existingResultRowIsReported() {
        Probki p;
        // A result row is already there for number 1, the number the first sample will get. Unlike
        // a failed insert this does not undo the save: the clerk is told, the old row is kept
        // without a second one, and the sample is stored.
        p.baza().insert("EBB", {{"Partia", p.siedziba1}, {"NrProbki", 1}, {"Elisa", "ujemny"}});
        p.otworz();
        p.dobraProbka();
        p.klik("ComZapiszFr");
        QCOMPARE(p.fx.messages.texts(), QStringList{"Próbka: 1 i partia: 101  w tabeli: EBB istnieje!"});
        QCOMPARE(p.ile("SELECT count(*) FROM EBB"), 1);
        QCOMPARE(p.ile("SELECT count(*) FROM Badanie"), 1);
    }

    void editLoadsTheRow() {
        Probki p;
        p.dodajProbke(p.siedziba1, 4, 9, Kolczyk(1), {"Br", "Q"}, "Koniowate", "KK");
        // The values differ from the defaults of a new sample, so a field that was not loaded
        // would show. The exception is the empty Ciaza, which has to appear in its box as "0".
        p.baza().exec("UPDATE Badanie SET Uwagi = 'u', Ciaza = '', Plec = 'Ogier', Masc = 'kara', Wiek = 2.5, "
                      "WiekTyp = 'm-c', NieBadaj = 'T', DataUr = '01.01.2020'");
        p.otworz();
        p.klik("ComPopraw");
        QCOMPARE(p.c<QGroupBox>("FrameProbka")->title(), "EDYCJA PRÓBKI");
        QVERIFY(!p.pole("TextNrStado")->isEnabled());
        QVERIFY(p.check("CheckAutoKodKr")->isVisible());
        // every caption and switch of the frame shows its text whole (the bar-code mode's too)
        const QStringList uciete = NieczytelneKontrolki(p.c<QGroupBox>("FrameProbka"));
        QVERIFY2(uciete.isEmpty(), qPrintable(uciete.join('\n')));
        QVERIFY(!p.check("CheckNastSer")->isVisible());
        QCOMPARE(p.tekst("TextNrStado"), "4");
        QCOMPARE(p.tekst("TextNrProbki"), "9");
        QCOMPARE(p.tekst("TextKodKreskowy"), "KK");
        QCOMPARE(p.tekst("TextNrKolczyka"), Kolczyk(1));
        QCOMPARE(p.tekst("LabSprK"), "Poprawny");
        QCOMPARE(p.tekst("LabNrKolczyka"), "Nr paszportu");
        QCOMPARE(p.tekst("ComboPlec"), "Ogier");
        QCOMPARE(p.tekst("ComboMasc"), "kara");
        // The number 2.5 from the table is shown with a decimal comma.
        // newSampleWithoutNextClosesTheFrame checks the way back, from "2,5" to 2.5.
        QCOMPARE(p.tekst("TextWiek"), "2,5");
        QCOMPARE(p.tekst("ComboWiek"), "m-c");
        QCOMPARE(p.tekst("ComboCiaza"), "0");
        QCOMPARE(p.tekst("TextDataUr"), "01.01.2020");
        QCOMPARE(p.tekst("TextUwagi"), "u");
        QVERIFY(p.check("CheckNieBadaj")->isChecked());
        QVERIFY(p.check("CheckBadBr")->isChecked() && p.check("CheckBadQ")->isChecked());
        QVERIFY(!p.check("CheckBadEBB")->isChecked());
        p.klik("ComAnulujFr");
        // An empty list opens nothing.
        p.baza().exec("DELETE FROM Badanie");
        p.otworz();
        p.klik("ComPopraw");
        QVERIFY(!p.ramkaOtwarta());
        QVERIFY(p.komendyWlaczone());
    }

    // Editing: a changed number moves the rows of all nine tables; a test no longer asked
    // loses its row only on Yes (No leaves everything as it was); a test newly asked gets
    // its empty row.
    void editWithTestChanges_data() {
        QTest::addColumn<QString>("nrProbki");
        QTest::addColumn<QStringList>("odznacz");
        QTest::addColumn<QStringList>("zaznacz");
        QTest::addColumn<QList<msg::Answer>>("odpowiedzi");
        QTest::addColumn<QStringList>("pytania");
        QTest::addColumn<QStringList>("zostaja");  // result tables with a row of the sample afterwards
        QTest::addColumn<int>("nr");               // the sample's number afterwards
        const QStringList wszystkie{"EBB", "Br", "NZK", "ZSt", "Nos", "Q", "IBRIPV", "Par", "BrOK"};
        QTest::newRow("number moves every row") << "7" << QStringList{} << QStringList{} << QList<msg::Answer>{}
                                                << QStringList{} << wszystkie << 7;
        QTest::newRow("untick EBB, yes") << "5" << QStringList{"EBB"} << QStringList{}
                                         << QList<msg::Answer>{msg::Answer::Yes} << QStringList{"EBB"}
                                         << wszystkie.mid(1) << 5;
        // The number is changed to 7 as well, so the answer No must also hold back the
        // renumbering: the sample and its rows are still found under 5.
        QTest::newRow("untick EBB, no keeps everything")
            << "7" << QStringList{"EBB"} << QStringList{} << QList<msg::Answer>{msg::Answer::No}
            << QStringList{"EBB"} << wszystkie << 5;
        // The questions come as Br and then PAR although Par is unticked first, so their order is
        // the window's own. The row of Br, already agreed to with Yes, must still be there after
        // the No to the second question.
        QTest::newRow("untick two, yes then no")
            << "5" << QStringList{"Par", "Br"} << QStringList{}
            << QList<msg::Answer>{msg::Answer::Yes, msg::Answer::No} << QStringList{"Br", "PAR"} << wszystkie << 5;
        QTest::newRow("number and untick") << "7" << QStringList{"EBB"} << QStringList{}
                                           << QList<msg::Answer>{msg::Answer::Yes} << QStringList{"EBB"}
                                           << wszystkie.mid(1) << 7;
    }
    void editWithTestChanges() {
        QFETCH(QString, nrProbki);
        QFETCH(QStringList, odznacz);
        QFETCH(QStringList, zaznacz);
        QFETCH(QList<msg::Answer>, odpowiedzi);
        QFETCH(QStringList, pytania);
        QFETCH(QStringList, zostaja);
        QFETCH(int, nr);
        Probki p;
        p.dodajProbke(p.siedziba1, 1, 5, Kolczyk(1), {"EBB", "Br", "Par"});
        // Rows in every table, asked or not.
        for (const auto& t : wspolne::TestyProbek())
            p.baza().insert(t.tabela, {{"Partia", p.siedziba1}, {"NrProbki", 5}});
        // Marks the EBB row with a result, so that after a change of number a row that was moved
        // can be told from one that was deleted and made again empty.
        p.baza().exec("UPDATE EBB SET Elisa = 'dodatni'");
        p.otworz();
        p.klik("ComPopraw");
        p.ustaw("TextNrProbki", nrProbki);
        for (const QString& t : odznacz) p.ustaw("CheckBad" + t, "0");
        for (const QString& t : zaznacz) p.ustaw("CheckBad" + t, "1");
        // The answers are queued before the click because the questions are asked and answered
        // while the click is still being handled.
        for (auto a : odpowiedzi) p.fx.messages.answer(a);
        p.klik("ComZapiszFr");
        QStringList zadane;
        for (const auto& e : p.fx.messages.entries) {
            QCOMPARE(e.box.title, "Wysyłanie!");
            QCOMPARE(e.box.defaultAnswer, msg::Answer::No);
            QVERIFY(e.box.text.endsWith("!\rCzy na pewno usunąć dane dotyczące tego badania?"));
            // Takes the name of the test out of the question: from "Odznaczono badanie EBB!" the
            // part before the first exclamation mark is kept and the leading words are cut off,
            // which leaves "EBB".
            zadane << e.box.text.section('!', 0, 0).mid(QString("Odznaczono badanie ").size());
        }
        QCOMPARE(zadane, pytania);
        QStringList sa;
        for (const auto& t : wspolne::TestyProbek())
            if (p.ile("SELECT count(*) FROM " + t.tabela + " WHERE Partia = 101 AND NrProbki = ?", {nr})) sa << t.nazwa;
        QCOMPARE(sa, zostaja);
        QCOMPARE(p.ile("SELECT count(*) FROM Badanie WHERE NrProbki = ?", {nr}), 1);
        // One No is enough to refuse the whole save, and the frame then stays open with the
        // commands of the list switched off.
        const bool odmowa = odpowiedzi.contains(msg::Answer::No);
        QCOMPARE(p.ramkaOtwarta(), odmowa);
        QCOMPARE(p.komendyWlaczone(), !odmowa);
        // The three flags are joined into one text, so "TTT" holds only if none of them was stored
        // as unticked. A NULL among them would make the whole result NULL.
        if (odmowa) QCOMPARE(p.baza().scalar("SELECT BadajEBB || BadajBr || BadajPar FROM Badanie").toString(), "TTT");
        if (!odmowa && zostaja.contains("EBB"))
            QCOMPARE(p.baza().scalar("SELECT Elisa FROM EBB").toString(), "dodatni");
    }

    void newlyTickedTestGetsItsRow() {
        Probki p;
        p.dodajProbke(p.siedziba1, 1, 5, Kolczyk(1), {"EBB"});
        p.baza().insert("EBB", {{"Partia", p.siedziba1}, {"NrProbki", 5}});
        p.baza().insert("Br", {{"Partia", p.siedziba1}, {"NrProbki", 5}});  // there already
        p.otworz();
        p.klik("ComPopraw");
        p.ustaw("CheckBadBr", "1");
        p.ustaw("CheckBadPar", "1");
        p.klik("ComZapiszFr");
        // The row of Br that was there already is reported and left single, and this does not stop
        // the rest: Par still gets its row and both flags are stored.
        QCOMPARE(p.fx.messages.texts(), QStringList{"Próbka: 5 i partia: 101  w tabeli: BR istnieje!"});
        QCOMPARE(p.ile("SELECT count(*) FROM Br"), 1);
        QCOMPARE(p.ile("SELECT count(*) FROM Par WHERE Partia = 101 AND NrProbki = 5"), 1);
        QCOMPARE(p.baza().scalar("SELECT BadajBr || BadajPar FROM Badanie").toString(), "TT");
    }

    void editWithNextGoesDownTheList() {
        Probki p;
        p.dodajProbke(p.siedziba1, 1, 1, Kolczyk(1));
        p.dodajProbke(p.siedziba1, 2, 2, Kolczyk(2));
        p.otworz();
        p.ustaw("CheckAutoKodKr", "1");  // the automatic bar-code mode ticks "next" as it is ticked
        p.klik("ComPopraw");
        QVERIFY(p.check("CheckNast")->isChecked());
        // Enter in the bar code saves and loads the next row.
        p.ustaw("TextKodKreskowy", "A1");
        QTest::keyClick(p.pole("TextKodKreskowy"), Qt::Key_Return);
        QCOMPARE(p.fx.messages.texts(), QStringList{});
        QCOMPARE(p.baza().scalar("SELECT KodKreskowy FROM Badanie WHERE NrProbki = 1").toString(), "A1");
        QVERIFY(p.ramkaOtwarta());
        QCOMPARE(p.tekst("TextNrProbki"), "2");
        QCOMPARE(p.biezacyWiersz(), 1);
        p.ustaw("TextKodKreskowy", "A2");
        // This was the last row, so there is nothing to load. The frame closes, "next" is unticked
        // and the grid stays on the row just saved.
        QTest::keyClick(p.pole("TextKodKreskowy"), Qt::Key_Return);
        QVERIFY(!p.ramkaOtwarta());
        QVERIFY(!p.check("CheckNast")->isChecked());
        QVERIFY(p.komendyWlaczone());
        QCOMPARE(p.biezacyWiersz(), 1);
        QCOMPARE(p.komorka(1, 3), "A2");
        // Without the automatic mode Enter only moves to "&Zapisz".
        p.ustaw("CheckAutoKodKr", "0");
        // The grid still stands on the second row, so this edit concerns sample 2. Its code must
        // remain "A2" in the table, since Enter has saved nothing.
        p.klik("ComPopraw");
        p.ustaw("TextKodKreskowy", "A3");
        QTest::keyClick(p.pole("TextKodKreskowy"), Qt::Key_Return);
        QVERIFY(p.ramkaOtwarta());
        QCOMPARE(p.baza().scalar("SELECT KodKreskowy FROM Badanie WHERE NrProbki = 2").toString(), "A2");
    }

    void deletionTakesTheResultRows() {
        Probki p;
        p.dodajProbke(p.siedziba1, 1, 1, Kolczyk(1), {"EBB"});
        p.dodajProbke(p.siedziba1, 2, 2, Kolczyk(2), {"EBB"});
        // Both samples get a row in each result table although only EBB was asked for, so the
        // deletion must clear the tables whatever the flags say and must leave the rows of the
        // other sample.
        for (const auto& t : wspolne::TestyProbek())
            for (int nr : {1, 2}) p.baza().insert(t.tabela, {{"Partia", p.siedziba1}, {"NrProbki", nr}});
        p.otworz();
        p.klik("ComUsun");  // No by default
        QCOMPARE(p.fx.messages.texts(), QStringList{"Czy na pewno usunąć próbkę?"});
        QCOMPARE(p.fx.messages.titles(), QStringList{"USUWANIE!"});
        QCOMPARE(p.ile("SELECT count(*) FROM Badanie"), 2);
        p.fx.messages.answer(msg::Answer::Yes);
        p.klik("ComUsun");
        QCOMPARE(p.ile("SELECT count(*) FROM Badanie"), 1);
        QCOMPARE(wierszeWynikow(p, p.siedziba1, 1), 0);
        QCOMPARE(wierszeWynikow(p, p.siedziba1, 2), 9);
        QCOMPARE(p.wierszeSiatki(), 1);
        QCOMPARE(p.komorka(0, 1), "2");
        // An empty list asks nothing.
        p.fx.messages.answer(msg::Answer::Yes);
        // Removes the last sample with the queued Yes. The messages are then cleared, so an entry
        // found after the following click could only come from the empty list.
        p.klik("ComUsun");
        p.fx.messages.clear();
        p.klik("ComUsun");
        QCOMPARE(p.fx.messages.entries.size(), 0);
    }

    // A failure while preparing a new sample is reported and the window stays usable.
    void addFailureDoesNotEndTheProgram() {
        Probki p;
        p.otworz();
        // With this database closed the preparation of the new sample fails before the frame is
        // shown, and the checks below expect the commands to be on again.
        g().BazaRobot.close();
        p.klik("ComDodajPr");
        QCOMPARE(p.fx.messages.titles(), QStringList{"Dodawanie próbki"});
        // The message is compared at its beginning and its end, and the error text between them is
        // left open.
        QVERIFY(p.fx.messages.texts()[0].startsWith("Sprawdź czy istnieje plik " + p.fx.local("C:\\Tavrel\\Dane\\Robot.mdb") + "\r\r91-"));
        QVERIFY(p.fx.messages.texts()[0].endsWith("\r\rPowiadom programistę!"));
        QVERIFY(!p.ramkaOtwarta());
        QVERIFY(p.komendyWlaczone());
        QVERIFY(p.w.isVisible());
    }

    // Escape cancels an open frame without hiding the window, and with nothing open closes
    // the window as every window's does; closing it through its title bar leaves no frame
    // open for the next herd seat, whose first sample a save would otherwise overwrite with
    // the edited one.
    void leavingTheWindowLeavesNoFrameForTheNextHerdSeat() {
        Probki p;
        p.dodajProbke(p.siedziba1, 1, 1, Kolczyk(1));
        p.dodajProbke(p.siedziba2, 1, 2, Kolczyk(2));
        p.otworz();
        p.klik("ComPopraw");
        QVERIFY(p.ramkaOtwarta());
        // The same key does two things in turn. With the frame open it is used up by cancelling
        // the edit, and only the next press, with no frame left, hides the window.
        QTest::keyClick(&p.w, Qt::Key_Escape);
        QVERIFY(p.w.isVisible());
        QVERIFY(!p.ramkaOtwarta());
        QVERIFY(p.komendyWlaczone());
        QTest::keyClick(&p.w, Qt::Key_Escape);
        QVERIFY(!p.w.isVisible());
        p.otworz();
        p.klik("ComPopraw");
        QVERIFY(p.ramkaOtwarta());

        // Closes the window with the edit frame still open, a way out that uses neither
        // ComAnulujFr nor ComZamk.
        p.w.close();
        QVERIFY(!p.w.isVisible());
        p.otworz(p.siedziba2);
        QVERIFY(!p.ramkaOtwarta());
        QVERIFY(p.komendyWlaczone());
        // isHidden tells the frame's own state, whereas isVisible would be false as well if merely
        // a parent were hidden.
        QCOMPARE(p.c<QGroupBox>("FrameProbka")->isHidden(), true);
    }

    // Once prepared at start, the batch window's opening shows this window modally for the
    // herd seat it hands over, with its remark hints.
    void batchWindowOpensTheSampleWindow() {
        Probki p;
        p.dodajProbke(p.siedziba2, 1, 1, Kolczyk(1));
        serologia::PrzygotujOknoProbek();
        FormBadanie* f = FormBadanie::instancja();
        QCOMPARE(f->findChild<QComboBox*>("ComboUwagi")->count(), 2);
        wspolne::UstawieniaProbek u;
        u.labPartia = "7";
        u.labPartiaG = "102";
        u.labGosp = "Siedziba stada: 987654321-001, Lipno        Właściciel: Nowak Ewa";
        u.labelKod = "0805";
        u.labData = "10.03.2024";
        QStringList widziane;
        // PokazOknoProbek does not return until the window is closed, so the checks are queued
        // beforehand and run in its event loop. The click on ComZamk at the end is what lets the
        // call return, and without it the test would hang.
        QTimer::singleShot(0, f, [&] {
            widziane << f->findChild<QLabel*>("LabPartiaG")->text() << f->findChild<QLabel*>("LabGosp")->text()
                     << QString::number(f->findChild<QTableView*>("DBGridBad")->model()->rowCount())
                     << (f->isModal() ? "modal" : "");
            f->findChild<QPushButton*>("ComZamk")->click();
        });
        u.ustawienie = true;
        wspolne::PokazOknoProbek(u);
        // The single grid row is the sample of the second herd seat, 102. The values were gathered
        // while the window was open and are compared only after it has closed.
        QCOMPARE(widziane, (QStringList{"102", u.labGosp, "1", "modal"}));
        QVERIFY(!f->isVisible());
        // The four species show that the set-up was carried out, which u.ustawienie asked for.
        // activationSetsUpOnlyWhenRaised finds the list empty when it is not asked for.
        QCOMPARE(f->findChild<QComboBox*>("ComboGatunek")->count(), 4);
        wspolne::UstawPokazOknaProbek({});
    }
};
TAVREL_TEST(BadanieOknoTest)

#include "test_badanie_okno.moc"
