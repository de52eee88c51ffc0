// The search for batches across the months of the working year and the deletion of a
// batch with its herd seats.
#include "core/FormKalendarz1.h"
#include "programmes/common/siedziby_reguly.h"
#include "programmes/common/cattle/szukanie_serologii.h"
#include "support/kontrolki.h"
#include "support/na_ekranie.h"
#include "support/testmain.h"
#include "test_partia_wspolne.h"

#include <QCalendarWidget>
#include <QPointer>
#include <QTimer>

using namespace tavrel;
using namespace tavrel::test;
using namespace tavrel::wspolne;

namespace {

// December, March (the working month) and February hold herd 123456789-001.
void rok(Srodowisko& s) {
    // Arguments run herd seat number, batch number, herd number, owner. Batch 11 is stored ahead
    // of 10, and seat 2 ahead of 1, so an expected hit order can tell stored order from numeric
    // order. Seat and batch numbers count separately in each month: seat 1 exists in both March
    // and December.
    const auto& marzec = g().BazaProgramu;
    Srodowisko::partia(marzec, 11);
    Srodowisko::siedziba(marzec, 2, 11, "555555555-001", "kowalczyk Ewa");
    Srodowisko::siedziba(marzec, 4, 11, "888888888-001", "Łukasiewicz Ola");
    Srodowisko::partia(marzec, 10);
    Srodowisko::siedziba(marzec, 1, 10, "123456789-001", "Kowalski Jan");
    Srodowisko::siedziba(marzec, 3, 10, "777777777-001", "O'Brien Tom");
    // Herd seat 1 gets two samples whose tags differ in letter case, so a search for "pl000" has
    // to give two hits for the one seat. December gets no samples and so cannot turn up in a
    // search by ear tag.
    Srodowisko::probka(marzec, 1, 1, "PL0001");
    Srodowisko::probka(marzec, 1, 2, "pl0002");
    const auto luty = s.miesiac(2);
    Srodowisko::partia(luty, 3, {{"DataPobr", QDate(2024, 2, 10)}});
    Srodowisko::siedziba(luty, 7, 3, "123456789-001", "Kowalski Jan");
    Srodowisko::probka(luty, 7, 1, "PL0003");
    const auto grudzien = s.miesiac(12);
    Srodowisko::partia(grudzien, 1, {{"DataPobr", QDate(2024, 12, 1)}});
    Srodowisko::siedziba(grudzien, 1, 1, "123456789-001", "Kowalski Jan");
}

// Opens the search frame, fills in the criteria and starts the search. All three fields are
// written even when empty, so nothing from an earlier search in the same window carries over.
// Answers to the hit questions must be set up beforehand, since the boxes come up during the last
// click.
void szukaj(Srodowisko& s, const QString& nr, const QString& wlasciciel = {}, const QString& kolczyk = {}) {
    s.klik("ComSzukaj");
    s.e("TextNrGosp")->setText(nr);
    s.e("TextWlascicielS")->setText(wlasciciel);
    s.e("TextNrKolczykaS")->setText(kolczyk);
    s.klik("ComSzukFrS");
}

// The batch numbers of the hit questions asked, in order.
QStringList trafienia(const Srodowisko& s) {
    QStringList t;
    // Only Yes/No boxes are hit questions; notices such as "nothing more found" are passed over.
    // The number is cut out between "nr:  " (two blanks) and the end of that line: "... w partii
    // nr:  10\n     Data ..." gives "10".
    for (const auto& e : s.fx.messages.entries)
        if (e.box.buttons == msg::Buttons::YesNo) t << e.box.text.section(QStringLiteral("nr:  "), 1).section(u'\n', 0, 0);
    return t;
}

}  // namespace

// Most tests drive the real window: they store rows, open it, click widgets by name and then read
// the recorded message boxes. Boxes are answered either from a queue filled with answer(), used up
// in order, or by an onBox function that decides from the box itself. Both have to be in place
// before the click that raises the box. A few checks call SzukajPartiiSer directly, where the hits
// themselves matter and not the window.
class PartiaSzukanieTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Two different refusals are told apart: one text when nothing at all is filled in, another
    // when something is there but gives nothing to search by. A date alone falls in the second
    // group, and so do fields holding only blanks.
    void criteriaThatSearchNothing_data() {
        QTest::addColumn<QString>("nr");
        QTest::addColumn<QString>("wlasciciel");
        QTest::addColumn<QString>("data");
        QTest::addColumn<QString>("tekst");
        QTest::newRow("all empty") << "" << "" << "" << "Wprowadź parametr szukania!";
        QTest::newRow("only a date") << "" << "" << "15.03.2024" << "Wpisz parametry szukania!";
        QTest::newRow("only blanks") << "  " << " " << "" << "Wpisz parametry szukania!";
    }
    void criteriaThatSearchNothing() {
        QFETCH(QString, nr);
        QFETCH(QString, wlasciciel);
        QFETCH(QString, data);
        QFETCH(QString, tekst);
        Srodowisko s;
        s.otworz();
        s.klik("ComSzukaj");
        QVERIFY(s.w("FrameSzukaj")->isVisible());
        // The open frame locks ComZamk; the tests that close the frame check that it is enabled
        // again.
        QVERIFY(!s.w("ComZamk")->isEnabled());
        QVERIFY(s.w("LabData")->isEnabled());
        s.e("TextNrGosp")->setText(nr);
        s.e("TextWlascicielS")->setText(wlasciciel);
        // The date is written straight to the label here; the way through the calendar is covered
        // by aChosenDateLimitsTheHerdSeatSearchAndDecidesTheMonth.
        s.l("LabelDataPobrFrS")->setText(data);
        // Focus is moved away first, so finding it on TextNrGosp afterwards proves that the
        // refused search put it there.
        s.w("ComSzukFrS")->setFocus();
        s.klik("ComSzukFrS");
        QCOMPARE(s.fx.messages.texts(), QStringList{tekst});
        QCOMPARE(s.fx.messages.titles(), QStringList{"INFORMACJA"});
        QVERIFY(s.maFokus("TextNrGosp"));
        QVERIFY(s.w("FrameSzukaj")->isVisible());
    }

    void hitsComeFromDecemberBackToJanuaryAndYesToAllEnds() {
        Srodowisko s;
        rok(s);
        s.otworz();
        // Yes to a hit question means search on, so this run passes through every month. Other
        // boxes get nullopt, which leaves them without an answer from this function.
        s.fx.messages.onBox = [](const msg::Box& b) -> std::optional<msg::Answer> {
            if (b.buttons == msg::Buttons::YesNo) return msg::Answer::Yes;
            return std::nullopt;
        };
        szukaj(s, QStringLiteral("123456789-001"));
        // Batch 1 is December's, 10 is March's and 3 is February's. The sequence follows the
        // months backwards and not the batch numbers.
        QCOMPARE(trafienia(s), (QStringList{"1", "10", "3"}));
        const msg::Box& pierwsze = s.fx.messages.entries[0].box;
        QCOMPARE(pierwsze.title, QStringLiteral("SZUKANIE!"));
        QCOMPARE(pierwsze.text, QStringLiteral("Pozycję o zadanym kryterium znaleziono w partii nr:  1\n"
                                               "     Data pobrania próbek:  01.12.2024\n"
                                               "     Nr siedziby stada:  123456789-001\n"
                                               "     Właściciel:  Kowalski Jan\n\nCzy szukać dalej?"));
        QCOMPARE(pierwsze.icon, msg::Icon::Information);
        QCOMPARE(pierwsze.defaultAnswer, msg::Answer::No);
        // The closing text says "więcej" because hits were shown before it; a search without any
        // hit ends with a different text, checked in the next test.
        QCOMPARE(s.fx.messages.texts().last(), QStringLiteral("Nie znaleziono więcej pozycji o zadanym kryterium!"));
        QVERIFY(s.w("FrameSzukaj")->isVisible());
    }

    void nothingFoundSaysSoAndKeepsTheCriteria() {
        Srodowisko s;
        rok(s);
        s.otworz();
        szukaj(s, QStringLiteral("000000000-001"));
        QCOMPARE(s.fx.messages.texts(), QStringList{"Nie znaleziono pozycji o zadanym kryterium!"});
        QVERIFY(s.w("FrameSzukaj")->isVisible());
        QCOMPARE(s.e("TextNrGosp")->text(), QStringLiteral("000000000-001"));
        // A leading blank is part of the number; letter case is not.
        KryteriaSzukania k;
        // Called without the window, so the number reaches the search exactly as written, blank
        // included. pokazano tells whether a hit was handed to the callback.
        k.nrGosp = QStringLiteral(" 123456789-001");
        QVERIFY(!SzukajPartiiSer(k, QStringLiteral("1401"), 2024, [](const Trafienie&) { return true; }).pokazano);
        // Seat 3 of March is given a lower-case number and then looked for in capitals, which must
        // still match.
        g().BazaProgramu.exec(QStringLiteral("UPDATE PartiaG SET NrGospod = 'abc-001' WHERE PartiaG = 3"));
        k.nrGosp = QStringLiteral("ABC-001");
        QVERIFY(SzukajPartiiSer(k, QStringLiteral("1401"), 2024, [](const Trafienie&) { return true; }).pokazano);
    }

    void ownerMatchesByItsBeginningInAnyCaseAndQuotesAreText_data() {
        QTest::addColumn<QString>("wlasciciel");
        QTest::addColumn<QStringList>("partie");
        // "KOWAL" takes in both Kowalski and the lower-case kowalczyk of batch 11. The lists name
        // batches from all three months, and their order here does not matter because the test
        // sorts both sides.
        QTest::newRow("prefix, any case") << "KOWAL" << QStringList{"1", "11", "10", "3"};
        // Matching "łUKAS" to "Łukasiewicz" needs case folding that goes beyond the ASCII letters.
        QTest::newRow("Polish letters in any case") << "łUKAS" << QStringList{"11"};
        QTest::newRow("only further in") << "alski" << QStringList{};
        QTest::newRow("a quote") << "O'Brien" << QStringList{"10"};
        // Taken as an SQL pattern, "%" would match every owner; taken as text it matches none,
        // since no stored name begins with it.
        QTest::newRow("a wildcard means itself") << "%" << QStringList{};
    }
    void ownerMatchesByItsBeginningInAnyCaseAndQuotesAreText() {
        QFETCH(QString, wlasciciel);
        QFETCH(QStringList, partie);
        Srodowisko s;
        rok(s);
        s.otworz();
        s.fx.messages.onBox = [](const msg::Box& b) -> std::optional<msg::Answer> {
            if (b.buttons == msg::Buttons::YesNo) return msg::Answer::Yes;
            return std::nullopt;
        };
        szukaj(s, QString(), wlasciciel);
        QStringList t = trafienia(s);
        QStringList oczekiwane = partie;
        // Both lists are sorted as text ("1", "10", "11", "3"), so only the set of hits and their
        // count are compared; the order is checked in other tests.
        t.sort();
        oczekiwane.sort();
        QCOMPARE(t, oczekiwane);
    }

    void stoppingAtAHitOfTheWorkingMonthSelectsIt() {
        Srodowisko s;
        rok(s);
        s.otworz();
        // The window opens on batch 11, the highest number, so a later 10 in this label can only
        // come from the search.
        QCOMPARE(s.l("LabPartia")->text(), QStringLiteral("11"));
        s.fx.messages.onBox = [](const msg::Box& b) -> std::optional<msg::Answer> {
            if (b.buttons != msg::Buttons::YesNo) return std::nullopt;
            // The line break after the number makes the match cover the whole number, not just its
            // first digits.
            return b.text.contains(QStringLiteral("nr:  10\n")) ? msg::Answer::No : msg::Answer::Yes;
        };
        szukaj(s, QStringLiteral("123456789-001"));
        // February's batch 3 also holds this herd, but the No at batch 10 ends the search before
        // it is reached.
        QCOMPARE(trafienia(s), (QStringList{"1", "10"}));
        QCOMPARE(s.zrodlo("DataPartia")->tekst("Partia"), QStringLiteral("10"));
        QCOMPARE(s.l("LabPartia")->text(), QStringLiteral("10"));
        QCOMPARE(s.podpisSiedzib(), QStringLiteral("SIEDZIBY STAD NALEŻĄCE DO ZLECENIA 10"));
        // Batch 10 has seats 1 and 3. The list must be reloaded for that batch and stand on seat
        // 1, the one that was hit, with the same row selected in the grid.
        QCOMPARE(s.zrodlo("DataPartiaG")->ile(), 2);
        QCOMPARE(s.zrodlo("DataPartiaG")->tekst("PartiaG"), QStringLiteral("1"));
        QVERIFY(s.c<QTableView>("DBGridPartiaG")->selectionModel()->isRowSelected(s.zrodlo("DataPartiaG")->pozycja(), {}));
        QVERIFY(!s.w("FrameSzukaj")->isVisible());
        QVERIFY(s.w("ComZamk")->isEnabled());
    }

    void stoppingAtAHitOfAnotherMonth() {
        Srodowisko s;
        rok(s);
        s.otworz();
        s.fx.messages.answer(msg::Answer::No);  // the December hit
        szukaj(s, QStringLiteral("123456789-001"));
        QVERIFY(!s.w("FrameSzukaj")->isVisible());
        // A hit outside the working month closes the frame but leaves the selected batch alone.
        // The single recorded box shows that stopping brings no closing notice in a search by herd
        // number.
        QCOMPARE(s.l("LabPartia")->text(), QStringLiteral("11"));
        QCOMPARE(s.fx.messages.entries.size(), 1);
        // By the ear tag the stop says so and the frame stays.
        s.fx.messages.clear();
        s.fx.messages.onBox = [](const msg::Box& b) -> std::optional<msg::Answer> {
            if (b.buttons != msg::Buttons::YesNo) return std::nullopt;
            return b.text.contains(QStringLiteral("nr:  3\n")) ? msg::Answer::No : msg::Answer::Yes;
        };
        // Number and owner are filled in as well, to show that the ear tag sets them aside. The
        // notice saying so comes first, which is why the hit questions start at entry 1.
        szukaj(s, QStringLiteral("123456789-001"), QStringLiteral("Kowalski"), QStringLiteral("pl000"));
        QCOMPARE(s.fx.messages.entries[0].box.text,
                 QStringLiteral("W przypadku szukania nr kolczyka, pozostałe kryteria zostaną pominięte!\n"
                                "Aby szukać wg pozostałych kryteriów, należy pole nr kolczyka pozostawić puste!"));
        QCOMPARE(s.fx.messages.entries[0].box.title, QStringLiteral("SZUKANIE!"));
        // One hit per sample, whatever the letter case of the tag.
        QCOMPARE(trafienia(s), (QStringList{"10", "10", "3"}));
        QVERIFY(s.fx.messages.entries[1].box.text.startsWith(QStringLiteral("Nr kolczyka: pl000 znaleziono w partii nr:  10\n")));
        QCOMPARE(s.fx.messages.texts().last(), QStringLiteral("Nie znaleziono więcej pozycji o zadanym kryterium!"));
        QVERIFY(s.w("FrameSzukaj")->isVisible());
        QCOMPARE(s.l("LabPartia")->text(), QStringLiteral("11"));
    }

    // Hits come in the order the samples (or herd seats) were stored; a sample whose herd
    // seat is gone, or a herd seat whose batch is gone, gives none; a herd seat number
    // stored twice stands for its first row.
    void hitsFollowTheStoredRowsAndPassOverWhatIsGone() {
        Srodowisko s;
        rok(s);
        s.otworz();
        const auto& marzec = g().BazaProgramu;
        // No herd seat 99 exists, so this sample leads nowhere.
        Srodowisko::probka(marzec, 99, 1, "PL0004");
        // Batch 77 was never stored. The seat matches "kowal" and its sample matches "pl000", yet
        // neither search may report it.
        Srodowisko::siedziba(marzec, 5, 77, "999999999-001", "Kowalski Piotr");
        Srodowisko::probka(marzec, 5, 1, "PL0005");
        // Seat number 2 now stands in two rows, first under batch 11 and then under batch 10.
        Srodowisko::siedziba(marzec, 2, 10, "222222222-001", "Kowalski Adam");
        Srodowisko::probka(marzec, 2, 1, "PL0006");
        // Writes each hit as month/batch/seat/herd number. Returning true asks for the next hit,
        // so the list is complete.
        const auto zbierz = [](const KryteriaSzukania& k) {
            QStringList r;
            SzukajPartiiSer(k, QStringLiteral("1401"), 2024, [&](const Trafienie& t) {
                r << QStringLiteral("%1/%2/%3/%4").arg(t.miesiac).arg(t.partia).arg(t.partiaG).arg(t.nrGospod);
                return true;
            });
            return r;
        };
        KryteriaSzukania poKolczyku;
        poKolczyku.nrKolczyka = QStringLiteral("pl000");
        // PL0001 and pl0002 give the two equal entries for seat 1. PL0006 belongs to seat 2 and
        // resolves to its first row, hence batch 11 and 555555555-001, not the row added under
        // batch 10.
        QCOMPARE(zbierz(poKolczyku), (QStringList{"3/10/1/123456789-001", "3/10/1/123456789-001", "3/11/2/555555555-001",
                                                  "2/3/7/123456789-001"}));
        KryteriaSzukania poWlascicielu;
        poWlascicielu.wlasciciel = QStringLiteral("kowal");
        // A search by owner goes through the seat rows themselves, so both rows of seat 2 appear,
        // each with its own batch. In March, 11/2 precedes 10/1 because it was stored earlier.
        QCOMPARE(zbierz(poWlascicielu), (QStringList{"12/1/1/123456789-001", "3/11/2/555555555-001", "3/10/1/123456789-001",
                                                     "3/10/2/222222222-001", "2/3/7/123456789-001"}));
    }

    void aChosenDateLimitsTheHerdSeatSearchAndDecidesTheMonth() {
        Srodowisko s;
        rok(s);
        s.otworz();
        s.klik("ComSzukaj");
        s.e("TextNrKolczykaS")->setText(QStringLiteral("PL"));
        // Has to be set before the click: the timer fires from the event loop once the calendar is
        // up, picks the date and accepts, which lets the click return.
        QTimer::singleShot(0, [] {
            FormKalendarz1::instancja()->kalendarz()->setSelectedDate(QDate(2024, 2, 10));
            FormKalendarz1::instancja()->accept();
        });
        s.klik("ComDataPobrFrS");
        QCOMPARE(s.e("TextNrKolczykaS")->text(), QString());  // the date empties the ear tag
        QCOMPARE(s.l("LabelDataPobrFrS")->text(), QStringLiteral("10.02.2024"));
        s.e("TextNrGosp")->setText(QStringLiteral("123456789-001"));
        s.fx.messages.answer(msg::Answer::No);
        s.klik("ComSzukFrS");
        // The herd also has hits in December and March, but only February's batch 3 carries the
        // chosen date of 10.02.2024.
        QCOMPARE(trafienia(s), QStringList{"3"});
        QVERIFY(!s.w("FrameSzukaj")->isVisible());  // February: another month
    }

    void cancellingTheSearchUnlocksTheWindow() {
        Srodowisko s;
        s.otworz();
        s.klik("ComSzukaj");
        s.klik("ComAnulujFrS");
        QVERIFY(!s.w("FrameSzukaj")->isVisible());
        QVERIFY(s.w("ComZamk")->isEnabled());
    }

    // What is typed into the search is a search, not typing to keep: the frame closed by
    // Escape or its "Anuluj", or the window by its title bar's ×, asks nothing.
    void typedCriteriaAreDroppedUnasked_data() {
        QTest::addColumn<QString>("jak");
        QTest::newRow("Escape") << "Escape";
        QTest::newRow("Anuluj") << "Anuluj";
        QTest::newRow("the title bar's close") << "x";
    }
    void typedCriteriaAreDroppedUnasked() {
        QFETCH(QString, jak);
        Srodowisko s;
        s.otworz();
        s.klik("ComSzukaj");
        // The text is typed with the focus in the field, as a user would do it, so that it counts
        // as typing and not as a value set by the program.
        QVERIFY(WpiszZFokusem(s.e("TextNrGosp"), QStringLiteral("999")));
        s.fx.messages.clear();
        // Had a question come up, this No would answer it and the test would go on to the check
        // that no text was recorded.
        s.fx.messages.answer(msg::Answer::No);
        // The closed window may delete itself, and a QPointer then turns null instead of pointing
        // to freed memory.
        QPointer<QWidget> okno = s.okno;
        if (jak == QLatin1String("Escape")) QTest::keyClick(s.e("TextNrGosp"), Qt::Key_Escape);
        else if (jak == QLatin1String("Anuluj")) QTest::mouseClick(s.b("ComAnulujFrS"), Qt::LeftButton);
        else ZamknijZPaskaTytulu(s.okno);
        QCOMPARE(s.fx.messages.texts(), QStringList{});
        if (jak == QLatin1String("x")) {
            // the window closed (and unloads itself)
            QVERIFY(!okno || !okno->isVisible());
            // The fixture must not keep hold of a window that no longer exists.
            if (!okno) s.okno = nullptr;
            return;
        }
        QVERIFY(s.okno->isVisible());
        QVERIFY(!s.w("FrameSzukaj")->isVisible());
    }

    void deletingWithAnEmptyListAsksNothing() {
        Srodowisko s;
        s.otworz();
        s.klik("ComUsun");
        QVERIFY(s.fx.messages.entries.isEmpty());
    }

    void deletingABatchWithoutHerdSeats() {
        Srodowisko s;
        Srodowisko::partia(g().BazaProgramu, 1);
        Srodowisko::partia(g().BazaProgramu, 2);
        s.otworz();
        // The same deletion is first refused, which must leave both rows in place, and then
        // confirmed. A batch without herd seats takes just the one question.
        s.fx.messages.answer(msg::Answer::No);
        s.klik("ComUsun");
        QCOMPARE(s.fx.messages.texts(), QStringList{"Czy na pewno usunąć zaznaczoną partię?"});
        QCOMPARE(s.fx.messages.entries[0].box.title, QStringLiteral("USUWANIE!"));
        QCOMPARE(Srodowisko::ile(g().BazaProgramu, "Partia"), 2);
        s.fx.messages.answer(msg::Answer::Yes);
        s.klik("ComUsun");
        // Batch 2 was the selected one, and after its deletion the selection moves on to the
        // remaining batch 1.
        QCOMPARE(Srodowisko::ile(g().BazaProgramu, "Partia", "Partia = 2"), 0);
        QCOMPARE(s.kolumna("DBGridPartia", 0), QStringList{"1"});
        QCOMPARE(s.l("LabPartia")->text(), QStringLiteral("1"));
    }

    void deletingABatchWithOneHerdSeatAndItsSamples() {
        Srodowisko s;
        const auto& b = g().BazaProgramu;
        Srodowisko::partia(b, 1);
        Srodowisko::siedziba(b, 4, 1, "123456789-001");
        Srodowisko::probka(b, 4, 1, "PL1");
        // One row goes into each result table for the sample, so a table left out of the deletion
        // shows up by name in the loop below.
        for (const QString& t : TabeleWynikow()) Srodowisko::wynik(b, t, 4, 1);
        s.otworz();
        // The first Yes is for the batch, the second for its only herd seat; the samples and
        // results go along without a question of their own.
        s.fx.messages.answer(msg::Answer::Yes);
        s.fx.messages.answer(msg::Answer::Yes);
        s.klik("ComUsun");
        QCOMPARE(s.fx.messages.entries.size(), 2);
        for (const QString& t : QStringList{"Partia", "PartiaG", "Badanie"} + TabeleWynikow())
            QVERIFY2(Srodowisko::ile(b, t) == 0, qPrintable(t));
        QCOMPARE(s.zrodlo("DataPartia")->ile(), 0);
        QCOMPARE(s.zrodlo("DataPartiaG")->ile(), 0);
    }

    void aHerdSeatKeptKeepsTheBatch() {
        Srodowisko s;
        const auto& b = g().BazaProgramu;
        Srodowisko::partia(b, 1);
        Srodowisko::siedziba(b, 1, 1, "111111111-001");
        Srodowisko::siedziba(b, 2, 1, "222222222-001");
        Srodowisko::siedziba(b, 3, 1, "333333333-001");
        s.otworz();
        // In order: the batch, then seats 1, 2 and 3. The No for seat 2 does not end the round, as
        // seat 3 is still asked about and deleted.
        for (msg::Answer a : {msg::Answer::Yes, msg::Answer::Yes, msg::Answer::No, msg::Answer::Yes}) s.fx.messages.answer(a);
        s.klik("ComUsun");
        QCOMPARE(s.fx.messages.entries.size(), 4);  // each herd seat asked about once
        QCOMPARE(s.kolumna("DBGridPartiaG", 2), QStringList{"222222222-001"});
        QCOMPARE(Srodowisko::ile(b, "PartiaG"), 1);
        // One seat is left, so the batch stays although its own question was answered with Yes.
        QCOMPARE(Srodowisko::ile(b, "Partia"), 1);
    }
};

TAVREL_TEST(PartiaSzukanieTest)
#include "test_partia_szukanie.moc"
