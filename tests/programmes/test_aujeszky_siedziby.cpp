// The Aujeszky herd seats: the save's refusals in their order and words (as data against
// the rule, and through the window's frame), what the save writes (Null counts, the
// register row, the regional fields), duplicate buildings on add and edit, the id taken in
// the meantime, the sample limit and its table, the sows-and-boars button, the list's
// caption, the single-building shortcut, the herd-number lookup and the due lists' period.
#include "core/FormKalendarz1.h"
#include "db/stado.h"
#include "programmes/aujeszky/FormBadanieAuj.h"
#include "programmes/aujeszky/siedziby_auj.h"
#include "programmes/common/okna_zewnetrzne.h"
#include "programmes/test_aujeszky_wspolne.h"
#include "support/klik_i_klawisze.h"
#include "support/kontrolki.h"
#include "support/testmain.h"

#include <QApplication>
#include <QDialog>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QFocusEvent>
#include <QTest>
#include <QTimer>

using namespace tavrel;
using namespace tavrel::aujeszky;
using namespace tavrel::test;

namespace {

// A herd seat that passes every check in every voivodeship.
DaneSiedzibyAuj poprawnaSiedziba() {
    // The figures agree with each other, since 8 sows and 2 boars make the 10 of lochKnur, which
    // with 50 fatteners gives the 60 pigs of the building, below the herd total of 100. The tests
    // break one value at a time from here, so a change to any of these numbers has to keep those
    // sums or other rules will fire first.
    DaneSiedzibyAuj d;
    d.nrGospod = QStringLiteral("123456789-001");
    d.wlasciciel = QStringLiteral("Kowalski Jan");
    d.gmina = QStringLiteral("Nowa Gmina");
    d.miejscowosc = QStringLiteral("Nowa Wieś");
    d.ogolem = QStringLiteral("100");
    d.budynkow = QStringLiteral("2");
    d.budynekNr = QStringLiteral("1");
    d.wBudynku = QStringLiteral("60");
    d.lochKnur = QStringLiteral("10");
    d.loch = QStringLiteral("8");
    d.knurow = QStringLiteral("2");
    d.tucznikow = QStringLiteral("50");
    // Status and kind come from the program's own lists, so they stay valid choices if the wording
    // of an entry changes. Whatever stands first in RodzajeStada has to be a kind that may hold
    // both sows and fatteners, because this seat has both and must pass in 14.
    d.status = StatusyStadaAuj().first();
    d.rodzaj = RodzajeStada().first();
    d.szczepienie = QStringLiteral("tak");
    return d;
}

void dodajRejestr(const sql::Database& stale) {
    // The commune is added to the shared column list here, as the look-up and the save both use a
    // Gmina column in the register.
    QList<sql::Column> k = db::KolumnyGospodarstwo();
    k << sql::Column{QStringLiteral("Gmina"), sql::Typ::Text, 50};
    stale.createTable({QStringLiteral("Gospodarstwo"), k});
}

// The herd-seat register holding herd PL5, and batch 7 of the month.
void rejestrZPL5() {
    dodajRejestr(g().BazaStale);
    // Owner, locality and commune differ from anything the tests type, so seeing them in the frame
    // proves that they came from the register.
    g().BazaStale.insert(QStringLiteral("Gospodarstwo"), {{"NRGOSPOD", "PL5"}, {"Wlasciciel", "Wiśniewski"},
                                                          {"MiejscowoscPobr", "Dąb"}, {"NrPosesja", "Leśna 2"},
                                                          {"Gmina", "Dębowa"}});
    Auj::partia(g().BazaProgramu, 7);
}

}  // namespace

// Qt Test runs the private slots as test cases and finds a case's rows through the slot of the
// same name ending in _data, so the two have to be renamed together.
class SiedzibaAujTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // A correction acts on the current row of its list: the row is marked and in view
    // while the frame is open and again after Escape closes it, however far the list was
    // scrolled away from it.
    void theRowACorrectionActsOnIsMarkedAndInView_data() { WierszePoprawek(); }
    void theRowACorrectionActsOnIsMarkedAndInView() {
        QFETCH(QString, przycisk);
        QFETCH(QString, siatka);
        QFETCH(QString, ramka);
        QFETCH(QSize, ekran);
        // The desktop of the given size is set up before the window exists and lives to the end of
        // the test, so the window opens and is measured on that screen.
        const Pulpit pulpit(ekran);
        Auj s(QStringLiteral("1601"));
        for (int nr = 1; nr <= 40; ++nr) Auj::partia(g().BazaProgramu, nr);
        // All 40 herd seats belong to batch 40, while the loop above gives 40 batches, so both
        // lists are long enough to scroll. The herd numbers run from 100000001-001 to
        // 100000040-001 and are all different.
        for (int nr = 1; nr <= 40; ++nr) Auj::siedziba(g().BazaProgramu, nr, 40, QStringLiteral("%1-001").arg(100000000 + nr));
        s.otworz();
        WierszPoprawkiWidoczny(s.okno, przycisk, siatka, ramka);
    }

    void refusalsInTheirOrder_data() {
        // kod is the voivodeship code, whose first two digits choose the regional rules. wady
        // lists the faults to put into a correct seat, numer is the rule expected to refuse, and
        // fokus is the object name of the control to return to, empty where none is named.
        QTest::addColumn<QString>("kod");
        QTest::addColumn<QString>("wady");
        QTest::addColumn<int>("numer");
        QTest::addColumn<QString>("tytul");
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<QString>("fokus");
        const QString ow = QStringLiteral("OSTRZEŻENIE"), in = QStringLiteral("INFORMACJA");
        // Two faults where the order matters: the earlier refusal wins.
        QTest::newRow("1 no herd number") << "1401" << "nr,wl" << 1 << in << "Wpisz numer siedziby stada!" << "TextNrGospodarstwa";
        // The missing owner would be refusal 3, so getting 2 shows that the form of the herd
        // number is judged first.
        QTest::newRow("2 no dash in 02") << "0201" << "bezkreski,wl" << 2 << in
                                         << "Wpisz prawidłowy numer siedziby stada np: 123456789-001" << "TextNrGospodarstwa";
        // The same two faults as in the row above, but in 16 a number without a dash is accepted,
        // and the missing owner becomes the first refusal.
        QTest::newRow("2 not outside 02") << "1601" << "bezkreski,wl" << 3 << in << "Wpisz imię i nazwisko właściciela!"
                                          << "TextWlasciciel";
        QTest::newRow("4 commune in 14") << "1401" << "gm,mc" << 4 << in << "Wpisz gminę!" << "TextGmina";
        // The faults are those of the commune row, but 16 does not require the commune, so the
        // check goes on to the locality. The empty title is the expected one for this message.
        QTest::newRow("5 locality, plain box") << "1601" << "gm,mc" << 5 << "" << "Wpisz miejscowość!" << "TextMiejscowoscPobr";
        QTest::newRow("6 no total") << "1601" << "og" << 6 << ow << "Wprowadź liczbę pogłowia świń w stadzie ogółem!" << "TextOgolem";
        // A value that is present but not a number has its own wording, different from the one for
        // an empty box.
        QTest::newRow("6 total a letter") << "1601" << "oglit" << 6 << ow
                                          << "Nieprawidłowa liczba pogłowia świń w stadzie ogółem. Popraw!" << "TextOgolem";
        // 40000 is a well-formed number and is still refused, in the words used for a wrong value,
        // because it does not fit the column.
        QTest::newRow("7 buildings beyond the column") << "1601" << "bud40000" << 7 << ow
                                                       << "Nieprawidłowa liczba budynków, w których są świnie. Popraw!" << "TextBudynkow";
        QTest::newRow("8 building number") << "1601" << "bnr,st" << 8 << ow << "Wprowadź pobrano z budynku nr!" << "TextBudynekNr";
        QTest::newRow("9 status") << "1601" << "st,rodz" << 9 << ow << "Wybierz status stada!" << "ComboStatus";
        QTest::newRow("10 kind") << "1601" << "rodz" << 10 << ow << "Wybierz rodzaj stada!" << "ComboRodzaj";
        // lk3 would break rule 12, but the letter in the boars is refused first, since no sum can
        // be formed from it.
        QTest::newRow("11 a letter in boars, before any sum") << "1601" << "knlit,lk3" << 11 << ow
                                                              << "Nieprawidłowa liczba knurów. Popraw!" << "TextKnurow";
        // 8 sows and 2 boars make 10, above the 3 in their common field.
        QTest::newRow("12 sows and boars above their field") << "1601" << "lk3" << 12 << ow
            << "Suma pól (liczba loch i liczba knurów) nie może być większa od pola liczby loch i knurów!\nPopraw!"
            << "TextLochKnur";
        // 45 piglets, 50 fatteners and the 10 sows and boars make 105, above the herd's 100. The
        // 45 piglets alone still fit in the building's 60, so only the sum over the whole herd is
        // at fault.
        QTest::newRow("13 classes above the herd") << "1601" << "ponad" << 13 << ow
            << "Suma prosiąt, warchlaków, tuczników, loch i knurów nie może być większa od liczby świń w stadzie ogółem!\nPopraw!"
            << "TextLochKnur";
        // 200 pigs in the building against 100 in the herd. The classes do not add up to 200
        // either, which rule 17 would refuse, but this comparison comes first.
        QTest::newRow("14 building above the herd") << "1601" << "wb200" << 14 << ow
            << "Liczba świń w badanym budynku nie może być większa od liczby świń w stadzie ogółem!\nPopraw!" << "TextWBudynku";
        // An empty building count is allowed in 16 but counts as zero in this comparison, so 5
        // piglets are already too many.
        QTest::newRow("15 piglets with no building count") << "1601" << "wbpusty,pr5" << 15 << ow
            << "Liczba prosiąt nie może być większa od liczby świń w badanym budynku!\nPopraw!" << "TextProsiat";
        // The common field is empty while 8 and 2 stand in its parts. Empty is not taken as "not
        // given" once a part is filled, and the message points to the button that works out the
        // sum.
        QTest::newRow("16 sows without their sum") << "1601" << "lkpusty" << 16 << ow
            << "'Liczba loch i knurów w budynku' nie może być różna od sumy pól: 'Liczba loch w budynku' i 'Liczba knurów "
               "w budynku'!\nPopraw lub kliknij przycisk kalkulatora na poziomie pola: 'Liczba loch i knurów w budynku'"
            << "TextLochKnur";
        // 50 fatteners, 8 sows and 2 boars make 60, one more than the 59 entered. The building
        // count has to equal the sum exactly, not merely cover it.
        QTest::newRow("17 building not the sum of classes") << "1601" << "wb59" << 17 << ow
            << "'Liczba świń w badanym budynku' nie może być różna od sumy pól:\n    'Liczba tuczników w budynku'\n"
               "    'Liczba loch w budynku'\n    'Liczba knurów w budynku'\n    'Liczba prosiąt w budynku'\n"
               "    'Liczba warchlaków w budynku'!\nPopraw!"
            << "TextTucznikow";
        // The seat also has 10 sows and boars, which a fattening farm may not have, so the row
        // shows that the round is judged before the contents of the fields. The focus goes to the
        // kind, not to a count.
        QTest::newRow("18 fattening farm in round 3") << "1401" << "tucz,runda3" << 18 << in
                                                      << "W trzecim próbkobraniu nie należy badać tuczarni!\nPopraw!" << "ComboRodzaj";
        QTest::newRow("18 fattening farm with sows") << "0201" << "tucz" << 18 << in
            << "W przypadku tuczarni nie możesz wpisać wartości do pola:\n'Liczba loch i knurów w budynku'\nPole to powinno być puste!"
            << "TextLochKnur";
        // The 50 fatteners of the correct seat are the fault here. The kind alone is changed, and
        // the sums still agree.
        QTest::newRow("18 breeding herd with fatteners") << "1401" << "zar" << 18 << in
            << "W przypadku stad zarodowych nie możesz wpisać wartości do pola:\n'Liczba tuczników w budynku'\nPole to powinno być puste!"
            << "TextTucznikow";
        // The same emptied counts pass in 16, as validHerdSeatsPass shows; 14 insists on the
        // building count.
        QTest::newRow("18 no building count in 14") << "1401" << "pustybudynek" << 18 << ow
                                                    << "Wpisz liczbę świń w badanym budynku!" << "TextWBudynku";
        // The building holds 10 pigs and all 10 are piglets, so the sum of rule 17 agrees and the
        // check gets as far as asking for sows and boars or fatteners.
        QTest::newRow("18 neither sows nor fatteners") << "1401" << "bezklas" << 18 << ow
                                                       << "Wpisz liczbę loch i knurów i/lub liczbę tuczników!" << "TextLochKnur";
        // The separator is in the herd number as well as in the remarks, and the message names the
        // remarks. No control is named for the focus.
        QTest::newRow("19 separator names the remarks") << "1601" << "znak" << 19 << ow
            << "W polu Uwagi, znajduje się niedozwolony znak: |\nUsuń znak | i zapisz ponownie!" << "";
        // The carriage return is in miejscowosc1, not in the locality of rule 5, though the
        // message calls it Miejscowość. The remarks hold a line feed at the same time, and it is
        // not what gets reported. The expected text contains the raw character itself, twice.
        QTest::newRow("19 line break in the keeper's locality") << "1601" << "cr" << 19 << ow
            << "W polu Miejscowość, znajduje się niedozwolony znak: \r\nUsuń znak \r i zapisz ponownie!" << "";
        // The list's entry is "tak" in small letters, so "Tak" matches no entry. The comparison is
        // sensitive to case.
        QTest::newRow("20 vaccination in 16") << "1601" << "szcz" << 20 << ow
                                              << "Wybierz pozycję z listy rozwijanej dla pola: Szczepienie" << "ComboSzczepienie";
    }
    void refusalsInTheirOrder() {
        QFETCH(QString, kod);
        QFETCH(QString, wady);
        QFETCH(int, numer);
        QFETCH(QString, tytul);
        QFETCH(QString, tekst);
        QFETCH(QString, fokus);
        DaneSiedzibyAuj d = poprawnaSiedziba();
        // The vaccination field belongs to 16 only, so its rule is switched on from the first two
        // digits of the code.
        d.pokazSzczepienie = kod.startsWith(QLatin1String("16"));
        QString runda = QStringLiteral("1");
        // The faults are applied from left to right on one seat, so a later one builds on an
        // earlier one: in "wbpusty,pr5" the counts are emptied first and the piglets then put in.
        for (const QString& w : wady.split(u',')) {
            if (w == "nr") d.nrGospod.clear();
            if (w == "bezkreski") d.nrGospod = QStringLiteral("123456789001");
            if (w == "wl") d.wlasciciel.clear();
            if (w == "gm") d.gmina.clear();
            if (w == "mc") d.miejscowosc.clear();
            if (w == "og") d.ogolem.clear();
            if (w == "oglit") d.ogolem = QStringLiteral("1a");
            if (w == "bud40000") d.budynkow = QStringLiteral("40000");
            if (w == "bnr") d.budynekNr.clear();
            if (w == "st") d.status.clear();
            if (w == "rodz") d.rodzaj.clear();
            if (w == "knlit") d.knurow = QStringLiteral("x");
            if (w == "lk3") d.lochKnur = QStringLiteral("3");
            if (w == "ponad") d.prosiat = QStringLiteral("45");
            if (w == "wb200") d.wBudynku = QStringLiteral("200");
            if (w == "wbpusty") {
                // The classes go together with the building count, leaving the piglets as the
                // single count that can be compared with it.
                for (QString* p : {&d.wBudynku, &d.lochKnur, &d.loch, &d.knurow, &d.tucznikow}) p->clear();
            }
            if (w == "pr5") d.prosiat = QStringLiteral("5");
            if (w == "lkpusty") d.lochKnur.clear();
            if (w == "wb59") d.wBudynku = QStringLiteral("59");
            if (w == "tucz") d.rodzaj = QStringLiteral("tuczarnia");
            if (w == "runda3") runda = QStringLiteral("3");
            if (w == "zar") d.rodzaj = QStringLiteral("zarodowe");
            if (w == "pustybudynek") {
                for (QString* p : {&d.wBudynku, &d.lochKnur, &d.loch, &d.knurow, &d.tucznikow}) p->clear();
            }
            if (w == "bezklas") {
                // The building count and the piglets are set to the same 10 so that the seat
                // passes the sum check without any sows, boars or fatteners.
                d.wBudynku = QStringLiteral("10");
                d.lochKnur.clear();
                d.tucznikow.clear();
                d.loch.clear();
                d.knurow.clear();
                d.prosiat = QStringLiteral("10");
            }
            if (w == "znak") {
                d.nrGospod += u'|';
                d.uwagi = QStringLiteral("a|b");
            }
            if (w == "cr") {
                d.miejscowosc1 = QStringLiteral("Nowa\rWieś");
                d.uwagi = QStringLiteral("dwa\nwiersze");
            }
            if (w == "szcz") d.szczepienie = QStringLiteral("Tak");
        }
        const auto o = SprawdzSiedzibeAuj(d, kod, runda);
        // An empty result means that nothing was refused. The check has to come before the lines
        // below, which read the refusal; QVERIFY leaves the function when it fails.
        QVERIFY(o);
        QCOMPARE(o->numer, numer);
        QCOMPARE(o->okno.title, tytul);
        QCOMPARE(o->okno.text, tekst);
        QCOMPARE(o->pole, fokus);
    }

    void validHerdSeatsPass() {
        QVERIFY(!SprawdzSiedzibeAuj(poprawnaSiedziba(), QStringLiteral("1401"), QStringLiteral("1")));
        // Outside 14 and 02 every building count may stay empty.
        DaneSiedzibyAuj d = poprawnaSiedziba();
        for (QString* p : {&d.wBudynku, &d.lochKnur, &d.loch, &d.knurow, &d.tucznikow}) p->clear();
        QVERIFY(!SprawdzSiedzibeAuj(d, QStringLiteral("1601"), QStringLiteral("1")));
        // A count left empty is written as Null, not as zero, and so is the repeat mark when it is
        // not set. Szczepienie and StatusPowod are missing from the map altogether, so a save with
        // it leaves those columns alone when the region has no such field.
        const QVariantMap k = KolumnySiedzibyAuj(d);
        QVERIFY(k.value(QStringLiteral("LochKnur")).isNull());
        QVERIFY(k.value(QStringLiteral("Powtorne")).isNull());
        QVERIFY(!k.contains(QStringLiteral("Szczepienie")));
        QVERIFY(!k.contains(QStringLiteral("StatusPowod")));
        QCOMPARE(k.value(QStringLiteral("Wolne")).toString(), QStringLiteral("U"));
    }

    void sampleLimitIsWorkedOutInFourteenAndTwo() {
        // The last argument of the check is a callback that receives the number of pigs on which
        // the sample limit is based. The list collects the numbers in the order of the calls.
        QList<qint64> wolane;
        DaneSiedzibyAuj d = poprawnaSiedziba();
        d.ogolem = QStringLiteral("120");
        d.prosiat = QStringLiteral("0");
        QVERIFY(!SprawdzSiedzibeAuj(d, QStringLiteral("1401"), QStringLiteral("1"), [&](qint64 n) { wolane << n; }));
        // 30 fatteners, 10 sows and boars and 20 piglets again make the building's 60, so the seat
        // stays valid with piglets in it.
        d.tucznikow = QStringLiteral("30");
        d.prosiat = QStringLiteral("20");
        QVERIFY(!SprawdzSiedzibeAuj(d, QStringLiteral("0201"), QStringLiteral("1"), [&](qint64 n) { wolane << n; }));
        // The number handed over is the herd total less the piglets: 120 - 0 = 120 in the first
        // call and 120 - 20 = 100 in the second.
        QCOMPARE(wolane, (QList<qint64>{120, 100}));
        // With the repeat mark set the seat still passes, but no limit is worked out. The 16 call
        // adds nothing either, so the list stays at two entries.
        d.powtorne = true;
        QVERIFY(!SprawdzSiedzibeAuj(d, QStringLiteral("1401"), QStringLiteral("1"), [&](qint64 n) { wolane << n; }));
        QVERIFY(!SprawdzSiedzibeAuj(d, QStringLiteral("1601"), QStringLiteral("1"), [&](qint64 n) { wolane << n; }));
        QCOMPARE(wolane.size(), 2);
    }

    void limitTable_data() {
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("limit");
        // The pairs sit on both sides of each step: up to 0 gives 0, 1 to 10 gives 3, 11 to 25
        // gives 6, 26 to 100 gives 12, and from 101 the limit stays at 13. Negative numbers count
        // as none.
        for (auto [n, l] : QList<std::pair<int, int>>{{-5, 0}, {0, 0}, {1, 3}, {10, 3}, {11, 6}, {25, 6}, {26, 12},
                                                        {100, 12}, {101, 13}, {1000, 13}})
            QTest::newRow(qPrintable(QString::number(n))) << n << l;
    }
    void limitTable() {
        QFETCH(int, n);
        QFETCH(int, limit);
        QCOMPARE(LimitProbek(n), limit);
    }

    void sowsAndBoarsButtonAndCaption() {
        QCOMPARE(SumaLochKnur(QStringLiteral("3"), QString()), QStringLiteral("3"));
        // Two empty boxes give an empty sum, not "0", so pressing the button leaves an unknown
        // count unknown. A single empty box counts as zero, as in the line above.
        QCOMPARE(SumaLochKnur(QString(), QString()), QString());
        QCOMPARE(SumaLochKnur(QStringLiteral("2"), QStringLiteral("5")), QStringLiteral("7"));
        QCOMPARE(NaglowekStad(QStringLiteral("7"), 0), QStringLiteral("SIEDZIBY STAD NALEŻĄCE DO ZLECENIA NR: 7               ILOŚĆ STAD: 0"));
    }

    // The window: add, save with the register, the duplicate building, the edit and the caption.
    void frameSavesAndChecksDuplicates() {
        Auj s(QStringLiteral("1601"));
        dodajRejestr(g().BazaStale);
        Auj::partia(g().BazaProgramu, 7);
        Auj::siedziba(g().BazaProgramu, 40, 3, QStringLiteral("PL9"));  // another batch's, the month's highest id
        s.otworz();
        s.klik("ComDodajG");
        QVERIFY(s.widoczny("FramePartiaG"));
        QCOMPARE(s.c<QGroupBox>("FramePartiaG")->title(), QStringLiteral("NOWA SIEDZIBA STADA"));
        // The proposed id is the highest in the whole table plus one, 40 + 1, even though row 40
        // belongs to batch 3 and batch 7 has no seats yet.
        QCOMPARE(s.e("TextNrPartiiG")->text(), QStringLiteral("41"));
        QVERIFY(s.c<QRadioButton>("OptionU")->isChecked());
        // Adding is blocked while the frame is open, so a second new seat cannot be started over
        // the one being typed.
        QVERIFY(!s.c<QPushButton>("ComDodajG")->isEnabled());
        // Commune and building counts are left out on purpose, as 16 does not require them. The
        // building number is the one thing that varies, so every call describes the same herd
        // seat.
        auto wypelnij = [&](const QString& budynek) {
            s.e("TextNrGospodarstwa")->setText(QStringLiteral("123456789-001"));
            s.e("TextWlasciciel")->setText(QStringLiteral("Nowak Anna"));
            s.e("TextMiejscowoscPobr")->setText(QStringLiteral("Lipa"));
            s.e("TextOgolem")->setText(QStringLiteral("20"));
            s.e("TextBudynkow")->setText(QStringLiteral("2"));
            s.e("TextBudynekNr")->setText(budynek);
            s.combo("ComboStatus")->setCurrentIndex(0);
            s.combo("ComboRodzaj")->setCurrentIndex(0);
            s.combo("ComboSzczepienie")->setCurrentText(QStringLiteral("tak"));
        };
        wypelnij(QStringLiteral("1"));
        // Someone else took id 41 meanwhile: the row gets the highest + 1.
        Auj::siedziba(g().BazaProgramu, 41, 3, QStringLiteral("PL8"));
        s.klik("ComZapiszFrNaPIW");
        QCOMPARE(s.fx.messages.texts(), QStringList());
        QVERIFY(!s.widoczny("FramePartiaG"));
        const auto r = g().BazaProgramu.first(QStringLiteral("SELECT * FROM PartiaG WHERE Partia = 7"));
        QVERIFY(r);
        // The frame showed 41, but the id is settled when saving: 41 is taken by then, so the row
        // gets 41 + 1 = 42 with no message to the user.
        QCOMPARE(r->value(QStringLiteral("PartiaG")).toInt(), 42);
        QVERIFY(r->value(QStringLiteral("WBudynku")).isNull());
        QCOMPARE(r->text(QStringLiteral("Szczepienie")), QStringLiteral("tak"));
        QCOMPARE(r->text(QStringLiteral("Wolne")), QStringLiteral("U"));
        // Only the seats of batch 7 are counted; the two rows of batch 3 do not show in the
        // number.
        QCOMPARE(s.c<QLabel>("DBGridPartiaGCaption")->text(),
                 QStringLiteral("SIEDZIBY STAD NALEŻĄCE DO ZLECENIA NR: 7               ILOŚĆ STAD: 1"));
        // The register started empty, so this one row was written by the save itself.
        QCOMPARE(Auj::ile(g().BazaStale, QStringLiteral("Gospodarstwo")), 1);

        // The same building again: refused, nothing written.
        s.klik("ComDodajG");
        wypelnij(QStringLiteral("1"));
        s.klik("ComZapiszFrNaPIW");
        QCOMPARE(s.fx.messages.titles(), QStringList{QStringLiteral("KONTROLA POPRAWNOŚCI")});
        QCOMPARE(s.fx.messages.texts().first(),
                 QStringLiteral("Budynek nr: 1, w siedzibie stada: 123456789-001 już istnieje!\nPopraw!"));
        // After a refusal the frame stays open with what was typed, which is why changing the
        // building number alone is enough for the next save.
        QVERIFY(s.widoczny("FramePartiaG"));
        // Another building of the herd seat is saved; the register keeps its one row.
        s.fx.messages.clear();
        s.e("TextBudynekNr")->setText(QStringLiteral("2"));
        s.klik("ComZapiszFrNaPIW");
        QCOMPARE(s.fx.messages.texts(), QStringList());
        QCOMPARE(Auj::ile(g().BazaProgramu, QStringLiteral("PartiaG WHERE Partia = 7")), 2);
        QCOMPARE(Auj::ile(g().BazaStale, QStringLiteral("Gospodarstwo")), 1);

        // An edit keeping both is saved; moving it onto the other building is refused.
        s.klik("ComPoprawG");
        QCOMPARE(s.c<QGroupBox>("FramePartiaG")->title(), QStringLiteral("EDYCJA SIEDZIBY STADA"));
        // The building is read from the frame, so the test does not depend on which of the two
        // rows is current.
        const QString budynek = s.e("TextBudynekNr")->text();
        s.e("TextWlasciciel")->setText(QStringLiteral("Nowak Ewa"));
        s.klik("ComZapiszFrNaPIW");
        // The edited row already holds this herd number and building, so the duplicate check must
        // leave it out of the search; otherwise no edit could be saved.
        QCOMPARE(s.fx.messages.texts(), QStringList());
        s.klik("ComPoprawG");
        // Whichever building is being edited, the other one is entered, so the pair clashes with
        // the second row.
        s.e("TextBudynekNr")->setText(budynek == QLatin1String("1") ? QStringLiteral("2") : QStringLiteral("1"));
        s.klik("ComZapiszFrNaPIW");
        QCOMPARE(s.fx.messages.titles(), QStringList{QStringLiteral("KONTROLA POPRAWNOŚCI")});
        s.klik("ComAnulujFrNaPIW");
        // One row has the new owner: the first edit reached a single row, and the refused one
        // wrote nothing.
        QCOMPARE(Auj::ile(g().BazaProgramu, QStringLiteral("PartiaG WHERE Wlasciciel = 'Nowak Ewa'")), 1);
    }

    void registerErrorKeepsTheRowOut() {
        Auj s(QStringLiteral("1601"));
        // No register table: its write fails, and the herd seat is not stored without it.
        Auj::partia(g().BazaProgramu, 7);
        DaneSiedzibyAuj d = poprawnaSiedziba();
        d.pokazSzczepienie = true;
        // The error of the register write reaches the caller as an exception, and the count below
        // shows that no herd seat remains in the month's database.
        QVERIFY_THROWS_EXCEPTION(Blad, ZapiszSiedzibeAuj(g().BazaProgramu, g().BazaStale, d, 7, 1, std::nullopt, true));
        QCOMPARE(Auj::ile(g().BazaProgramu, QStringLiteral("PartiaG")), 0);
        dodajRejestr(g().BazaStale);
        // The same arguments succeed once the table exists, so the failed attempt left nothing
        // behind that blocks the id or looks like a duplicate.
        const auto w = ZapiszSiedzibeAuj(g().BazaProgramu, g().BazaStale, d, 7, 1, std::nullopt, true);
        QVERIFY(!w.odmowa);
        QCOMPARE(Auj::ile(g().BazaProgramu, QStringLiteral("PartiaG")), 1);
        QCOMPARE(g().BazaStale.scalar(QStringLiteral("SELECT Gmina FROM Gospodarstwo")).toString(), QStringLiteral("Nowa Gmina"));
    }

    void limitReachesTheSampleWindow() {
        Auj s(QStringLiteral("1401"));
        dodajRejestr(g().BazaStale);
        Auj::partia(g().BazaProgramu, 7);
        s.otworz();
        s.fx.messages.clear();  // the regional question
        s.klik("ComDodajG");
        // A number without a dash is enough in 14, but the commune below is required there.
        s.e("TextNrGospodarstwa")->setText(QStringLiteral("123"));
        s.e("TextWlasciciel")->setText(QStringLiteral("Nowak Anna"));
        s.e("TextGmina")->setText(QStringLiteral("Gm"));
        s.e("TextMiejscowoscPobr")->setText(QStringLiteral("Lipa"));
        // The total has to be in place before Return is pressed in the buildings box, because the
        // shortcut copies it into the building count.
        s.e("TextOgolem")->setText(QStringLiteral("120"));
        s.e("TextBudynkow")->setText(QStringLiteral("1"));
        // The single-building shortcut: building 1 holds the herd.
        s.e("TextBudynkow")->setFocus();
        QTest::keyClick(s.e("TextBudynkow"), Qt::Key_Return);
        QCOMPARE(s.e("TextBudynekNr")->text(), QStringLiteral("1"));
        QCOMPARE(s.e("TextWBudynku")->text(), QStringLiteral("120"));
        s.e("TextLoch")->setText(QStringLiteral("15"));
        s.e("TextKnurow")->setText(QStringLiteral("5"));
        s.klik("ComLochKnur");
        QCOMPARE(s.e("TextLochKnur")->text(), QStringLiteral("20"));
        // 20 sows and boars, 20 piglets and 80 fatteners make exactly the building's 120, as the
        // sum check demands.
        s.e("TextProsiat")->setText(QStringLiteral("20"));
        s.e("TextTucznikow")->setText(QStringLiteral("80"));
        s.combo("ComboStatus")->setCurrentIndex(0);
        s.combo("ComboRodzaj")->setCurrentIndex(0);
        s.klik("ComZapiszFrNaPIW");
        QCOMPARE(s.fx.messages.texts(), QStringList());
        // The limit is taken from 120 - 20 = 100 pigs, which gives 12; the full 120 would give 13,
        // so the value also proves that the piglets were left out. The save sets it in the shared
        // sample window before that window is opened.
        QCOMPARE(FormBadanieAuj::instancja()->findChild<QLabel*>(QStringLiteral("LabMaxIlPr"))->text(), QStringLiteral("12"));

        // "&Próbki" opens the sample window, modal, on the herd seat shown.
        QString okno, siedziba;
        // The click below does not return while the modal window is open, so the timer has to be
        // set first; it fires inside the window's own event loop. Without a modal window the names
        // stay empty and the comparisons after the click fail.
        QTimer::singleShot(0, [&] {
            if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                okno = d->objectName();
                siedziba = d->findChild<QLabel*>(QStringLiteral("LabPartiaG"))->text().trimmed();
                // Closing the window ends its event loop and lets the click return.
                d->reject();
            }
        });
        s.klik("ComEdytuj");
        QCOMPARE(okno, QStringLiteral("FormBadanieAuj"));
        QVERIFY(siedziba.toLongLong() > 0);
    }

    void duePeriodAndItsClosing() {
        Auj s(QStringLiteral("1401"));
        // The regional question comes up while the window opens in 14, so the answer has to be
        // waiting before otworz is called.
        s.fx.messages.answer(msg::Answer::Yes);
        s.otworz();
        QVERIFY(s.widoczny("FrameTermin"));
        QCOMPARE(s.e("TextDataTerminDo")->text(), QStringLiteral("15.03.2024"));
        // The period starts 90 days before its end: 15 days left in December, 31 in January, 29 in
        // February of a leap year and 15 in March.
        QCOMPARE(s.e("TextDataTerminOd")->text(), QStringLiteral("16.12.2023"));
        QVERIFY(!s.c<QPushButton>("ComDodajPr")->isEnabled());
        // The calendar is modal too, so its date is chosen and accepted from a timer set before
        // the button is clicked.
        QTimer::singleShot(0, [] {
            FormKalendarz1::instancja()->kalendarz()->setSelectedDate(QDate(2024, 1, 2));
            FormKalendarz1::instancja()->accept();
        });
        s.klik("ComDataTerminOd");
        QCOMPARE(s.e("TextDataTerminOd")->text(), QStringLiteral("02.01.2024"));
        s.klik("CommZamkTermin");
        QVERIFY(!s.widoczny("FrameTermin"));
        QVERIFY(s.c<QPushButton>("ComDodajPr")->isEnabled());
    }

    void lookupFillsFromTheRegister() {
        Auj s(QStringLiteral("1601"));
        rejestrZPL5();
        // The stored owner differs from the register's for the same herd number, so the text in
        // the frame tells which of the two sources was used last.
        Auj::siedziba(g().BazaProgramu, 1, 7, QStringLiteral("PL5"), QStringLiteral("Stary"));
        s.otworz();
        // An edit's first departure keeps the loaded values, the next looks up.
        s.klik("ComPoprawG");
        QFocusEvent wyjscie(QEvent::FocusOut, Qt::TabFocusReason);
        // The event is sent straight to the box, so its handler has finished when the next line
        // reads the owner and no real change of focus is needed.
        QCoreApplication::sendEvent(s.e("TextNrGospodarstwa"), &wyjscie);
        QCOMPARE(s.e("TextWlasciciel")->text(), QStringLiteral("Stary"));
        QCoreApplication::sendEvent(s.e("TextNrGospodarstwa"), &wyjscie);
        QCOMPARE(s.e("TextWlasciciel")->text(), QStringLiteral("Wiśniewski"));
        QCOMPARE(s.e("TextGmina")->text(), QStringLiteral("Dębowa"));
    }

    // The herd number typed and the locality clicked at its end, the keys typed at once (in their
    // order, or before the click as a window manager holding it hands them): the look-up fills
    // the frame, and the keys go after the locality it wrote, the focus staying there, not on
    // to the pig count.
    void aLookupOnAClickLeavesTheFocusInTheBoxClicked_data() {
        QTest::addColumn<bool>("wstrzymany");
        QTest::newRow("in their order") << false;
        QTest::newRow("the click held by the manager") << true;
    }
    void aLookupOnAClickLeavesTheFocusInTheBoxClicked() {
        QFETCH(bool, wstrzymany);
        Auj s(QStringLiteral("1601"));
        rejestrZPL5();
        s.otworz();
        s.klik("ComDodajG");
        QLineEdit* nr = s.e("TextNrGospodarstwa");
        QVERIFY(DajFokus(nr, Qt::TabFocusReason));
        Osiadz();
        KlawiszePrzezOkno(KlawiszeTekstu(QStringLiteral("PL5")));
        Osiadz();
        QLineEdit* m = s.e("TextMiejscowoscPobr");
        // The click lands 3 pixels from the right edge, beyond the text, so the cursor goes to the
        // end. The look-up writes "Dąb" and the typed "ek" has to follow it, giving "Dąbek" in
        // both orders of events.
        KlikIKlawisze(m, KlawiszeTekstu(QStringLiteral("ek")), wstrzymany ? KolejnoscKliku::KlikWstrzymany : KolejnoscKliku::PoKolei,
                      QPoint(m->width() - 3, m->height() / 2));
        Osiadz();
        QCOMPARE(nr->text(), QStringLiteral("PL5"));
        QCOMPARE(s.e("TextWlasciciel")->text(), QStringLiteral("Wiśniewski"));
        QCOMPARE(m->text(), QStringLiteral("Dąbek"));
        QCOMPARE(QApplication::focusWidget(), m);
        // An empty pig count shows that none of the keys ran on into the next box.
        QCOMPARE(s.e("TextOgolem")->text(), QString());
    }

    // "&Pobierz" in a monitoring round of 14 with no monitoring plan on disk: the message,
    // then the general plan; the window goes on.
    void takeFromTheMonitoringPlanOrTheGeneral() {
        Auj s(QStringLiteral("1401"));
        Auj::partia(g().BazaProgramu, 7, Marzec, {{"BadanieNr", "M"}});
        QString kodPlanu;
        // The handler stands in for the plan window: it records which plan was asked for and fills
        // in the owner as a pick would.
        wspolne::UstawPlanBadan([&](const QString& kod) {
            kodPlanu = kod;
            s.e("TextWlasciciel")->setText(QStringLiteral("Z planu"));
        });
        s.otworz();
        s.fx.messages.clear();
        s.klik("ComDodajG");
        s.c<QCheckBox>("CheckPobierzPlan")->setChecked(true);
        s.klik("ComPobGosp");
        // The handler holds references to local variables of this test, so it has to be removed
        // before they go out of scope, or a later pick would call into dead objects.
        wspolne::UstawPlanBadan({});
        QCOMPARE(s.fx.messages.texts(),
                 QStringList{"Brak siedzib stad w oddzielnym planie na monitoring ChA.\nPrzełączam na ogólny plan badań!"});
        QCOMPARE(kodPlanu, QStringLiteral("Auj"));
        QCOMPARE(s.e("TextWlasciciel")->text(), QStringLiteral("Z planu"));
        QVERIFY(s.widoczny("FramePartiaG"));

        // With herd seats in the monitoring plan, the pick goes there without a word.
        QVERIFY(db::ComTworzBazeStadoM());
        // One herd seat in the monitoring plan is enough to change the choice from "Auj" to "AujM"
        // and to stop the message.
        g().BazaStado.exec(QStringLiteral("INSERT INTO SWINIE (NR_STADA, NAZWISKOLUBNAZWA) VALUES ('123456789-001', 'Nowak')"));
        s.fx.messages.clear();
        wspolne::UstawPlanBadan([&](const QString& kod) { kodPlanu = kod; });
        s.klik("ComPobGosp");
        wspolne::UstawPlanBadan({});
        QVERIFY(s.fx.messages.texts().isEmpty());
        QCOMPARE(kodPlanu, QStringLiteral("AujM"));
    }

    void duplicateCopiesTheHerdSeat() {
        Auj s(QStringLiteral("1601"));
        dodajRejestr(g().BazaStale);
        Auj::partia(g().BazaProgramu, 7);
        const qint64 id = Auj::siedziba(g().BazaProgramu, 5, 7, QStringLiteral("PL77"));
        // The values are chosen to tell copied fields from cleared ones: total and the W option
        // should carry over, while the building count and the repeat mark should not.
        g().BazaProgramu.update(QStringLiteral("PartiaG"), id, {{"Ogolem", 40}, {"Wolne", "W"}, {"WBudynku", 20}, {"Powtorne", "T"}});
        s.otworz();
        s.klik("ComDuplikujG");
        QCOMPARE(s.c<QGroupBox>("FramePartiaG")->title(), QStringLiteral("NOWA SIEDZIBA STADA"));
        QCOMPARE(s.e("TextNrPartiiG")->text(), QStringLiteral("6"));
        QCOMPARE(s.e("TextNrGospodarstwa")->text(), QStringLiteral("PL77"));
        QCOMPARE(s.e("TextOgolem")->text(), QStringLiteral("40"));
        QVERIFY(s.c<QRadioButton>("OptionW")->isChecked());
        // A copy is meant for another building of the same herd, so the building number and its
        // count start empty; a copied number would be refused as a duplicate on saving.
        QCOMPARE(s.e("TextBudynekNr")->text(), QString());
        QCOMPARE(s.e("TextWBudynku")->text(), QString());
        QVERIFY(!s.c<QCheckBox>("CheckPowtorne")->isChecked());
        QCOMPARE(s.fx.messages.texts(), QStringList());
    }
};

TAVREL_TEST(SiedzibaAujTest)
#include "test_aujeszky_siedziby.moc"
