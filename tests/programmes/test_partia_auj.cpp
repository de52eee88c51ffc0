// The Aujeszky batch window: the seventeen refusals of the batch save in their order (as
// data against the rule), what a save writes, the window's opening, lists, sorting and
// regional rules, the cancelled automatic load, the search over month files the test
// writes, the deletions with samples and the map address.
#include "core/globals.h"
#include "core/slowniki.h"
#include "db/deklaracje.h"
#include "db/maszyneria.h"
#include "db/programy/bazy_programow.h"
#include "db/tabele.h"
#include "platform/desktop/okna/desktop.h"
#include "programmes/aujeszky/FormPartiaAuj.h"
#include "programmes/aujeszky/partia_auj.h"
#include "programmes/common/zrodlo_danych.h"
#include "support/fixture.h"
#include "programmes/test_aujeszky_wspolne.h"
#include "programmes/test_odmowy_partii_wspolne.h"
#include "support/testmain.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>
#include <QTest>

using namespace tavrel;
using namespace tavrel::aujeszky;
using namespace tavrel::test;

namespace {

// A batch frame that passes every check.
DanePartiiAuj poprawna() {
    // The fields left unset stay empty: clinic, vet, remarks, sample count and the basis for
    // taking the sample. That is enough in district 1401. In the tests below, 02 also needs a
    // clinic and 30 needs a basis before the later refusals can be reached.
    DanePartiiAuj d;
    d.nr = QStringLiteral("1");
    d.powiat = QStringLiteral("1401");
    d.oznaczenie = QStringLiteral("ChA");
    d.kodKraju = QStringLiteral("PL");
    d.tkanka = QStringLiteral("krew");
    d.dataPobr = QStringLiteral("15.03.2024");
    d.badanieNr = QStringLiteral("1");
    return d;
}

}  // namespace

// In the tests that use g(), the Auj object comes first, because it sets up the district and the
// databases that g() then hands out. Keep that order when adding a test. A slot whose name ends in
// _data feeds rows to the slot of the same name without the ending.
class PartiaAujTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // A row holds the district code, the faults to put into the good frame, and then the expected
    // refusal: number, title, text and the field that takes the focus. The faults are plain words
    // which the test body turns into changes, so a new word here needs its own branch there.
    void refusalsInTheirOrder_data() {
        QTest::addColumn<QString>("kod");
        QTest::addColumn<QStringList>("wady");
        // Adds the expected columns numer, tytul, tekst and fokus. It has to follow the two
        // columns above, since the values streamed into a row are matched to columns by position.
        KolumnyOdmowy();
        // Where two faults are made, the earlier refusal in the order wins.
        const auto w = Wady;
        // The frame carries 1402 while the check runs for 1401, so refusal 1 applies. The missing
        // round alone would have given refusal 2.
        QTest::newRow("1 another district, before the round") << "1401" << w({"powiat", "runda"}) << 1 << "OSTRZEŻENIE"
            << OdmowaInnegoPowiatu("1401", "1402")
            << "ComAnulujFr";
        QTest::newRow("2 no round, before the separator") << "1401" << w({"runda", "znak"}) << 2 << "INFORMACJA"
            << "Zaznacz próbkobranie: pierwsze, drugie, trzecie lub monitoring!\n"
               "W przypadku 'monitoringu' wybierz z listy nr badania monitoringowego!" << "";
        // The fault is the same as in the row before, but in 30 the text also offers the recovery
        // rounds, so the wording depends on the region while the refusal number stays 2.
        QTest::newRow("2 no round in 30") << "3001" << w({"runda"}) << 2 << "INFORMACJA"
            << "Zaznacz próbkobranie: pierwsze, drugie, trzecie, monitoring, uzdrawiające (po szczepieniu 1 lub 2)!\n"
               "W przypadku 'drugiego monitoringu' i kolejnych wybierz z listy nr badania monitoringowego!" << "";
        // The monitoring number here is 123. One digit after a space, as in " 5", is accepted by
        // the save test below.
        QTest::newRow("3 monitoring of three digits") << "1401" << w({"monitoring", "znak"}) << 3 << "INFORMACJA"
            << "Wybierz z listy prawidłowy nr badania monitoringowego!" << "ComboBadanieNrX";
        // Both the clinic and the remarks contain the separator, yet the text names the remarks.
        // With several offending fields, the last one checked is reported, and the focus column
        // stays empty.
        QTest::newRow("4 separator names the last") << "1401" << w({"znak", "ilosc"}) << 4 << "OSTRZEŻENIE"
            << OdmowaSeparatora("Uwaga") << "";
        QTest::newRow("5 sample count with a letter") << "1401" << w({"ilosc", "bez-nr"}) << 5 << ""
            << OdmowaIlosciProbek << "TextIloscProbek";
        QTest::newRow("6 empty number") << "1401" << w({"bez-nr", "bez-piw"}) << 6 << "" << OdmowaBrakuNumeru
                                        << "TextNrPartii";
        // The district table is emptied, so the missing offices are reported ahead of the number
        // "x", which would otherwise give refusal 9.
        QTest::newRow("7 no district offices") << "1401" << w({"bez-piw", "zly-nr"}) << 7 << ""
            << OdmowaBrakuPowiatow << "";
        // Frame and check both use 1499, so refusal 1 does not apply and the lookup of the
        // district is what fails.
        QTest::newRow("8 unknown district") << "1499" << w({"zly-nr"}) << 8 << ""
            << OdmowaNieznanegoPowiatu("1499")
            << "TextPowiat";
        QTest::newRow("9 number not a number") << "1401" << w({"zly-nr", "tkanka"}) << 9 << ""
            << OdmowaNumeru << "TextNrPartii";
        QTest::newRow("11 clinic in 02") << "0201" << w({"lecznica", "lekarz"}) << 11 << "OSTRZEŻENIE"
            << "Wybierz lecznicę!\nDane o lecznicy/lekarzu należy uzupełnić w menu Definicje -> Lekarz" << "ComboLecznica";
        QTest::newRow("12 vet in 02") << "0201" << w({"lekarz", "tkanka"}) << 12 << "OSTRZEŻENIE"
            << "Wybierz lekarza!\nDane o lecznicy/lekarzu należy uzupełnić w menu Definicje -> Lekarz" << "ComboLekarz";
        QTest::newRow("13 no material") << "1401" << w({"tkanka", "data"}) << 13 << "" << "Wybierz rodzaj materiału!"
                                        << "ComboTkanka";
        // The date put in is 32.13.2024, so text that is no real date is refused as well, not just
        // an empty field.
        QTest::newRow("14 no sampling date") << "1401" << w({"data", "wyniki"}) << 14 << "" << OdmowaDatyPobrania
                                             << "ComDataPobr";
        QTest::newRow("15 results without their date") << "3001" << w({"wyniki", "pobrano"}) << 15 << "INFORMACJA"
            << OdmowaWynikowBezDaty << "ComDataWyniki";
        // Batch 7 exists and the frame asks for number 7, but the missing basis is reported first:
        // 16 comes before 17.
        QTest::newRow("16 basis in 30, before the taken number") << "3001" << w({"pobrano", "zajety"}) << 16
            << "OSTRZEŻENIE" << "Wybierz wartość dla pola: Próbkę pobrano!" << "ComboProbkePobrano";
        // 40000 is a valid number yet lies above 32767, so it gets past refusal 9 and is stopped
        // at 17, the same number as for a taken one but with another text.
        QTest::newRow("17 number above the 16-bit range") << "1401" << w({"za-duzy"}) << 17 << ""
            << "Numer partii musi być liczbą od -32768 do 32767. Popraw!" << "TextNrPartii";
        QTest::newRow("17 number taken") << "1401" << w({"zajety"}) << 17 << ""
            << "Partia o numerze: 7 już istnieje.\nZwiększ nr partii o 1!" << "TextNrPartii";
    }
    void refusalsInTheirOrder() {
        QFETCH(QString, kod);
        QFETCH(QStringList, wady);
        // 1499 is a district the lookup must not find, so the fixture is set up for 1401 in that
        // row and the unknown code goes just to the frame and the check.
        Auj s(kod == QLatin1String("1499") ? QStringLiteral("1401") : kod);
        // Gives the "zajety" fault something to collide with. The good frame asks for number 1, so
        // the other rows are not affected by this batch.
        Auj::partia(g().BazaProgramu, 7);
        DanePartiiAuj d = poprawna();
        d.powiat = kod;
        // The faults are independent changes and can be combined, which is how a row proves that
        // one refusal comes before another. Three words overwrite the number with text and one
        // clears it, so a row should use one of these four at most.
        if (wady.contains("powiat")) d.powiat = QStringLiteral("1402");
        if (wady.contains("runda")) d.badanieNr.clear();
        if (wady.contains("monitoring")) d.badanieNr = QStringLiteral("M"), d.badanieNrX = QStringLiteral("123");
        if (wady.contains("znak")) d.lecznica = QStringLiteral("a|b"), d.uwagi = QStringLiteral("x|y");
        if (wady.contains("ilosc")) d.iloscProbek = QStringLiteral("1a");
        if (wady.contains("bez-nr")) d.nr.clear();
        // This fault sits in the reference data rather than in the frame.
        if (wady.contains("bez-piw")) g().BazaStale.exec(QStringLiteral("DELETE FROM PIW"));
        if (wady.contains("zly-nr")) d.nr = QStringLiteral("x");
        if (wady.contains("lecznica")) d.lecznica.clear();
        if (wady.contains("lekarz")) d.lekarz.clear();
        // In 02 the clinic is checked before the vet. Filling it in lets the vet row get past
        // refusal 11 and reach 12, as the vet is already empty in the good frame.
        if (kod == QLatin1String("0201") && !wady.contains("lecznica")) d.lecznica = QStringLiteral("Vet");
        if (wady.contains("tkanka")) d.tkanka.clear();
        if (wady.contains("data")) d.dataPobr = QStringLiteral("32.13.2024");
        if (wady.contains("wyniki")) d.wyniki = true;
        // In 30 the basis is required, so it is supplied unless its absence is the fault being
        // tested.
        if (kod == QLatin1String("3001") && !wady.contains("pobrano")) d.probkePobrano = QStringLiteral("podstawa");
        if (wady.contains("za-duzy")) d.nr = QStringLiteral("40000");
        if (wady.contains("zajety")) d.nr = QStringLiteral("7");
        // The flag true stands for a new batch, which turns on the check for a taken number.
        const auto o = SprawdzPartieAuj(d, kod, true, g().BazaProgramu, g().BazaStale);
        QVERIFY(o.has_value());
        // QTEST compares the value with the column of the given name in the current row, so these
        // names must match those added by KolumnyOdmowy.
        QTEST(o->numer, "numer");
        QTEST(o->okno.title, "tytul");
        QTEST(o->okno.text, "tekst");
        QTEST(o->pole, "fokus");
    }

    // The good frame asks for number 1, which already exists in the working month. The same data
    // must pass as an edit and be refused as a new batch.
    void aGoodBatchPassesAndAnEditSkipsTheNumber() {
        Auj s;
        Auj::partia(g().BazaProgramu, 1);
        QVERIFY(!SprawdzPartieAuj(poprawna(), "1401", false, g().BazaProgramu, g().BazaStale));
        QVERIFY(SprawdzPartieAuj(poprawna(), "1401", true, g().BazaProgramu, g().BazaStale));
        // a number of another month is free here
        Auj::partia(s.miesiac(2), 5);
        // Number 5 exists in the February file alone, so numbers are unique within one month's
        // database and not across the year.
        DanePartiiAuj d = poprawna();
        d.nr = QStringLiteral("5");
        QVERIFY(!SprawdzPartieAuj(d, "1401", true, g().BazaProgramu, g().BazaStale));
    }

    void theSaveWritesWhatTheFrameHolds() {
        Auj s(QStringLiteral("3001"));
        DanePartiiAuj d = poprawna();
        d.powiat = QStringLiteral("3001");
        // The comma is read as the decimal sign. 12.5 lies halfway between 12 and 13 and goes to
        // the even 12; rounding halves up would store 13.
        d.nr = QStringLiteral("12,5");  // rounded half to even
        d.badanieNr = QStringLiteral("M");
        // The leading space is dropped on saving, so the column holds "5".
        d.badanieNrX = QStringLiteral(" 5");
        d.celBadania = QStringLiteral("cel");
        d.probkePobrano = QStringLiteral("podstawa");
        d.naUzdrowieniu = false;
        // Without an id the call inserts a new row and returns its id, which the edit further down
        // passes back to update the same row.
        const auto w = ZapiszPartieAuj(g().BazaProgramu, d, QStringLiteral("3001"), std::nullopt);
        QVERIFY(!w.odmowa);
        auto r = g().BazaProgramu.first(QStringLiteral("SELECT * FROM Partia"));
        QCOMPARE(r->value("Partia").toInt(), 12);
        QCOMPARE(r->text("BadanieNrX"), QStringLiteral("5"));
        QCOMPARE(r->text("NaUzdrowieniu"), QStringLiteral("N"));
        // Fields the frame left unset are stored as null, not as an empty text or a false flag. By
        // contrast naUzdrowieniu was set to false explicitly, and that is stored as "N".
        QVERIFY(r->value("Platne").isNull());
        QVERIFY(r->value("Wyniki").isNull());
        QVERIFY(r->value("DataWyniki").isNull());
        QCOMPARE(r->text("CelBadania"), QStringLiteral("cel"));
        // an edit to another round clears the monitoring number and keeps the number
        d.badanieNr = QStringLiteral("2");
        d.nr = QStringLiteral("99");
        ZapiszPartieAuj(g().BazaProgramu, d, QStringLiteral("3001"), w.id);
        r = g().BazaProgramu.first(QStringLiteral("SELECT * FROM Partia"));
        QCOMPARE(r->value("Partia").toInt(), 12);
        QVERIFY(r->value("BadanieNrX").isNull());
        // a number taken meanwhile is refused inside the write
        d.nr = QStringLiteral("12");
        // The write makes the check for a taken number itself, without SprawdzPartieAuj being
        // called first. The count after it shows that the refused write left no row behind.
        QCOMPARE(ZapiszPartieAuj(g().BazaProgramu, d, QStringLiteral("3001"), std::nullopt).odmowa->numer, 17);
        QCOMPARE(Auj::ile(g().BazaProgramu, "Partia"), 1);
    }

    void openingShowsTheNewestBatchAndItsHerdSeats() {
        Auj s(QStringLiteral("2401"));
        Auj::partia(g().BazaProgramu, 3);
        // The flag "T" brings up the recovery notice for batch 12. Batch 3 lacks it, so moving
        // between the two must show and then clear the text.
        Auj::partia(g().BazaProgramu, 12, Marzec, {{"NaUzdrowieniu", "T"}});
        // The seats belong to batch 12 alone. They give the count of 3 in the caption, and the
        // list must be empty once batch 3 is current.
        for (int i = 1; i <= 3; ++i) Auj::siedziba(g().BazaProgramu, i, 12, QStringLiteral("PL0%1").arg(i));
        s.otworz();
        QVERIFY(s.fx.messages.entries.isEmpty());  // no question outside 14, 02, 30
        QCOMPARE(s.kolumna("DBGridPartia", 0), (QStringList{"12", "3"}));
        QCOMPARE(s.c<QLabel>("DBGridPartiaGCaption")->text(),
                 QStringLiteral("SIEDZIBY STAD NALEŻĄCE DO ZLECENIA NR: 12               ILOŚĆ STAD: 3"));
        QCOMPARE(s.c<QLabel>("LabPartia")->text(), QStringLiteral("12"));
        QCOMPARE(s.c<QLabel>("LabiNFO")->text(), QStringLiteral("UWAGA: BADANIE STAD NA UZDROWIENIU"));
        s.c<QTableView>("DBGridPartia")->selectRow(1);
        // Moving the source is what refreshes the notice and the herd-seat list, so the position
        // is set here explicitly along with the selection in the grid.
        s.okno->zrodloPartii()->ustawPozycje(1);
        QCOMPARE(s.c<QLabel>("LabiNFO")->text(), QString());
        QCOMPARE(s.kolumna("DBGridPartiaG", 0), QStringList());
        QVERIFY(!s.widoczny("FrameTermin"));
        QVERIFY(s.c<QPushButton>("ComDodajPr")->isEnabled());
    }

    void anEmptyMonthKeepsTheDesignedCaption() {
        Auj s(QStringLiteral("2401"));
        s.otworz();
        QCOMPARE(s.c<QLabel>("DBGridPartiaGCaption")->text(), QStringLiteral("SIEDZIBY STAD NALEŻĄCE DO ZLECENIA"));
        // Sorting with no rows in either grid must not raise a message box. The signal is emitted
        // directly, so no mouse event or visible header is needed.
        s.c<QTableView>("DBGridPartiaG")->horizontalHeader()->sectionClicked(0);
        s.c<QTableView>("DBGridPartia")->horizontalHeader()->sectionClicked(0);
        QVERIFY(s.fx.messages.entries.isEmpty());
    }

    void headerClicksShareOneClause() {
        Auj s(QStringLiteral("2401"));
        // Numbers and vets are chosen so that the orders differ: by number the batches run 3, 4,
        // 5, and by vet they run 5, 3, 4. The wrong sort column would therefore show up.
        Auj::partia(g().BazaProgramu, 3, Marzec, {{"LEKARZ", "B"}});
        Auj::partia(g().BazaProgramu, 5, Marzec, {{"LEKARZ", "A"}});
        Auj::partia(g().BazaProgramu, 4, Marzec, {{"LEKARZ", "C"}});
        Auj::siedziba(g().BazaProgramu, 1, 5, "X");
        s.otworz();
        auto* h = s.c<QTableView>("DBGridPartia")->horizontalHeader();
        // The window opens with the highest number first, so the first click has to turn the list
        // to ascending and the second one turns it back.
        h->sectionClicked(0);
        QCOMPARE(s.kolumna("DBGridPartia", 0), (QStringList{"3", "4", "5"}));
        h->sectionClicked(0);
        QCOMPARE(s.kolumna("DBGridPartia", 0), (QStringList{"5", "4", "3"}));
        // Another column starts ascending again, whatever the direction of the previous one.
        h->sectionClicked(7);
        QCOMPARE(s.kolumna("DBGridPartia", 7), (QStringList{"A", "B", "C"}));
        // the herd-seat grid's "PartiaG ASC" contains "Partia": the batch grid sorts descending at once
        s.c<QTableView>("DBGridPartiaG")->horizontalHeader()->sectionClicked(0);
        // The batches were last sorted by vet, so a clause kept separately for this grid would
        // start ascending and give 3, 4, 5. The click on the other grid in between is what makes
        // it 5, 4, 3.
        h->sectionClicked(0);
        QCOMPARE(s.kolumna("DBGridPartia", 0), (QStringList{"5", "4", "3"}));
    }

    // The rules follow the first two digits of the code. 12 and 24 stand for regions with none of
    // the extras, which proves the controls are hidden there and not merely shown elsewhere.
    void regionalRules_data() {
        QTest::addColumn<QString>("kod");
        QTest::addColumn<bool>("pytanie");
        QTest::addColumn<bool>("u");        // recovery options and the two lists of 30
        QTest::addColumn<bool>("powtorne"); // 14
        QTest::addColumn<bool>("szczep");   // 16
        QTest::newRow("14") << "1401" << true << false << true << false;
        QTest::newRow("02") << "0201" << true << false << false << false;
        QTest::newRow("30") << "3001" << true << true << false << false;
        QTest::newRow("16") << "1601" << false << false << false << true;
        QTest::newRow("12") << "1201" << false << false << false << false;
        QTest::newRow("24") << "2401" << false << false << false << false;
    }
    void regionalRules() {
        QFETCH(QString, kod);
        QFETCH(bool, pytanie);
        Auj s(kod);
        s.otworz();
        QCOMPARE(s.fx.messages.texts().contains(
                     QStringLiteral("Czy pokazać siedziby stad w których należy wykonać kolejne próbkobranie?")),
                 pytanie);
        QTEST(s.widoczny("OptionBadU1"), "u");
        QTEST(s.widoczny("OptionBadU2"), "u");
        QTEST(s.widoczny("ComboProbkePobrano"), "u");
        QTEST(s.widoczny("ComboCelBadania"), "u");
        QTEST(s.widoczny("CheckPowtorne"), "powtorne");
        QTEST(s.widoczny("ComboStatusPowod"), "powtorne");
        QTEST(s.widoczny("ComboSzczepienie"), "szczep");
        QFETCH(bool, szczep);
        // Column 13 of the herd-seat grid follows the same rule as the vaccination list: it is
        // shown in 16 and hidden in the other districts tested.
        QCOMPARE(s.c<QTableView>("DBGridPartiaG")->isColumnHidden(13), !szczep);
        QVERIFY(!s.widoczny("FrameTermin"));  // answered No
    }

    // The question asked as the window opens stands over the window, not over the main
    // window that was active when it was opened: asked once the window is shown.
    void theEntryQuestionStandsOverTheWindow() {
        Auj s(QStringLiteral("1401"));
        // the main window in a corner of the screen, the batch window over the rest of it
        s.glowne.setGeometry(QGuiApplication::primaryScreen()->availableGeometry().right() - 300, 0, 300, 200);
        s.glowne.show();
        s.glowne.activateWindow();
        QApplication::setActiveWindow(&s.glowne);
        msg::Service* przedtem = &msg::service();
        // Takes away the recording service so that a real QMessageBox appears, whose parent and
        // position can be measured. The previous service is kept and put back after the wait,
        // since later checks and tests count on recorded boxes.
        msg::setService(nullptr);
        QWidget* nad = nullptr;
        QPoint srodek;
        QTimer czujka;
        czujka.setInterval(10);
        // The box is modal and runs its own event loop, so the test body cannot act while it is
        // open. The timer still fires inside that loop, notes the window the box belongs to and
        // its centre, and then answers No to let the opening go on.
        QObject::connect(&czujka, &QTimer::timeout, [&] {
            for (QWidget* t : QApplication::topLevelWidgets())
                if (auto* m = qobject_cast<QMessageBox*>(t); m && m->isVisible()) {
                    nad = m->parentWidget() ? m->parentWidget()->window() : nullptr;
                    srodek = m->frameGeometry().center();
                    m->done(QMessageBox::No);
                }
        });
        czujka.start();
        s.otworzOkno(&s.glowne);
        // The main window sits at the right edge of the screen and this one at the top left, so a
        // box centred over the wrong window would miss the tolerance below.
        s.okno->move(0, 0);
        // The pointer is set when a visible box with a parent is found. A box without a parent
        // leaves it null, and the wait then fails after two seconds.
        QVERIFY(QTest::qWaitFor([&] { return nad != nullptr; }, 2000));
        czujka.stop();
        msg::setService(przedtem);
        QCOMPARE(nad, static_cast<QWidget*>(s.okno));
        const QPoint d = srodek - s.okno->frameGeometry().center();
        QVERIFY2(std::abs(d.x()) <= 24 && std::abs(d.y()) <= 24,
                 qPrintable(QStringLiteral("%1,%2 off the window at %3,%4 %5×%6")
                                .arg(d.x()).arg(d.y()).arg(s.okno->x()).arg(s.okno->y()).arg(s.okno->width()).arg(s.okno->height())));
        QVERIFY(!s.widoczny("FrameTermin"));  // answered No
        s.glowne.hide();
    }

    void yesOpensTheDueListsPeriod() {
        // The period starts 90 days before the working date. From 15.03.2023 that gives
        // 15.12.2022; in 2024 the 29th of February uses up one day, so it gives 16.12.2023. A step
        // of three calendar months would give the 15th in both years.
        for (const auto& [data, od] : {std::pair{QDate(2023, 3, 15), QStringLiteral("15.12.2022")},
                                       std::pair{QDate(2024, 3, 15), QStringLiteral("16.12.2023")}}) {
            Auj s(QStringLiteral("0201"), data);
            // Answers are queued and used up in the order of the questions, so this one must be
            // set before the window opens and asks.
            s.fx.messages.answer(msg::Answer::Yes);
            s.otworz();
            QVERIFY(s.widoczny("FrameTermin"));
            QCOMPARE(s.e("TextDataTerminOd")->text(), od);
            QCOMPARE(s.e("TextDataTerminDo")->text(), data.toString("dd.MM.yyyy"));
            QVERIFY(!s.c<QPushButton>("ComDodajPr")->isEnabled());
            QVERIFY(!s.c<QTableView>("DBGridPartia")->isEnabled());
            // The due-list frame locks the buttons and the batch grid but leaves the date label
            // enabled, unlike the new-batch frame, which disables it too.
            QVERIFY(s.c<QLabel>("LabData")->isEnabled());
            // a later activation asks nothing
            s.fx.messages.clear();
            // A made-up activation event stands in for the user coming back to the window. The
            // question belongs to the opening and must not be repeated.
            QEvent a(QEvent::WindowActivate);
            QCoreApplication::sendEvent(s.okno, &a);
            QVERIFY(s.fx.messages.entries.isEmpty());
            s.klik("CommZamkTermin");
            QVERIFY(s.c<QPushButton>("ComDodajPr")->isEnabled());
        }
    }

    void aNewBatchThroughTheFrame() {
        Auj s(QStringLiteral("2401"));
        Auj::partia(g().BazaProgramu, 3);
        Auj::partia(g().BazaProgramu, 10);
        s.otworz();
        s.klik("ComDodajPr");
        QVERIFY(s.widoczny("FramePartia"));
        QCOMPARE(s.c<QGroupBox>("FramePartia")->title(), QStringLiteral("NOWA PARTIA"));
        // The proposed number is the highest one plus one, 10 + 1 = 11. The gap between 3 and 10
        // is not filled.
        QCOMPARE(s.e("TextNrPartii")->text(), QStringLiteral("11"));
        QCOMPARE(s.e("TextPowiat")->text(), QStringLiteral("2401"));
        QCOMPARE(s.combo("ComboOznaczenie")->currentText(), QStringLiteral("ChA"));
        QCOMPARE(s.combo("ComboTkanka")->currentText(), QStringLiteral("krew"));
        QCOMPARE(s.e("TextDataPobr")->text(), QStringLiteral("15.03.2024"));
        QVERIFY(!s.c<QPushButton>("ComDodajPr")->isEnabled());
        QVERIFY(!s.c<QLabel>("LabData")->isEnabled());
        // no round: refused, the frame stays open
        s.klik("ComZapiszFr");
        QCOMPARE(s.fx.messages.entries.last().box.title, QStringLiteral("INFORMACJA"));
        QVERIFY(s.widoczny("FramePartia"));
        QCOMPARE(Auj::ile(g().BazaProgramu, "Partia"), 2);
        s.c<QRadioButton>("OptionBadM")->click();
        QCOMPARE(s.c<QRadioButton>("OptionBadM")->palette().color(QPalette::WindowText), QColor(255, 0, 0));
        s.combo("ComboBadanieNrX")->setCurrentText(QStringLiteral(" 2"));
        s.klik("ComZapiszFr");
        QVERIFY(!s.widoczny("FramePartia"));
        QCOMPARE(s.kolumna("DBGridPartia", 0), (QStringList{"11", "10", "3"}));
        // After the save the new batch is also the current row, which the edit below relies on.
        QCOMPARE(s.okno->zrodloPartii()->tekst("Partia"), QStringLiteral("11"));
        QCOMPARE(s.okno->zrodloPartii()->tekst("BadanieNrX"), QStringLiteral("2"));
        QVERIFY(s.c<QPushButton>("ComDodajPr")->isEnabled());
        // the edit loads the round and writes neither number nor district
        s.klik("ComPopraw");
        QCOMPARE(s.c<QGroupBox>("FramePartia")->title(), QStringLiteral("EDYCJA PARTII"));
        QVERIFY(s.c<QRadioButton>("OptionBadM")->isChecked());
        QVERIFY(!s.e("TextNrPartii")->isEnabled());
        QCOMPARE(s.c<QLabel>("LabelNazPowiat")->text(), QStringLiteral("Powiatowy Inspektorat Weterynarii, 90-001 Łódź, Polna 1"));
        // Changing from monitoring to the second round must empty the monitoring number that was
        // saved as 2.
        s.c<QRadioButton>("OptionBad2")->click();
        s.klik("ComZapiszFr");
        QVERIFY(s.okno->zrodloPartii()->pole("BadanieNrX").isNull());
        QCOMPARE(s.okno->zrodloPartii()->tekst("BadanieNr"), QStringLiteral("2"));
    }

    void cancellingTheFrameDropsAPendingAutomaticLoad() {
        Auj s(QStringLiteral("2401"));
        s.otworz();
        // Plays the part of an automatic load waiting for a batch. Cancelling must clear the code,
        // or the load would stay pending after its frame was closed.
        s.okno->ustawKodAutoWczytania(QStringLiteral("WczytAuto"));
        s.klik("ComDodajPr");
        s.klik("ComAnulujFr");
        QVERIFY(!s.widoczny("FramePartia"));
        QCOMPARE(s.okno->kodAutoWczytania(), QString());
        QVERIFY(s.c<QPushButton>("ComDodajPr")->isEnabled());
    }

    void theDistrictOfficeLabel() {
        Auj s;
        // Spaces around the code are ignored, and an unknown code gives an empty label rather than
        // an error.
        QCOMPARE(NazwaPowiatu(g().BazaStale, QStringLiteral(" 1401 ")),
                 QStringLiteral("Powiatowy Inspektorat Weterynarii, 90-001 Łódź, Polna 1"));
        QCOMPARE(NazwaPowiatu(g().BazaStale, QStringLiteral("9999")), QString());
    }

    void searchByBarCodeAndByHerd() {
        Auj s(QStringLiteral("2401"));
        // January: the bar code; March (the working month): the herd
        const sql::Database styczen = s.miesiac(1);
        Auj::partia(styczen, 1, QDate(2024, 1, 10));
        Auj::siedziba(styczen, 1, 1, QStringLiteral("PL111"));
        Auj::probka(styczen, 1, 1, QStringLiteral("AB0001"));
        Auj::partia(g().BazaProgramu, 4);
        Auj::partia(g().BazaProgramu, 7);
        Auj::siedziba(g().BazaProgramu, 1, 4, QStringLiteral("PL222"));
        Auj::siedziba(g().BazaProgramu, 2, 4, QStringLiteral("PL333"));
        // an orphan sample (its herd seat gone) is passed over
        Auj::probka(g().BazaProgramu, 99, 1, QStringLiteral("AB0002"));
        s.otworz();

        s.klik("ComSzukaj");
        QVERIFY(!s.c<QPushButton>("ComDodajPr")->isEnabled());
        // With both search fields empty the search stops at a message and reads no parameters into
        // a query result.
        s.klik("ComSzukFrS");
        QCOMPARE(s.fx.messages.texts().last(), QStringLiteral("Wprowadź parametr szukania!"));
        // a bar-code hit of another month: the note, the question, then "not found more"
        s.fx.messages.clear();
        // Part of the code in lower case is enough to find AB0001, so the match ignores case and
        // does not need the whole code.
        s.e("TextNrKolczykaS")->setText(QStringLiteral("ab"));
        // Two answers for three boxes: Ok goes to the note and No to the question whether to
        // search on. The closing message still follows the No, and the search frame stays open
        // because the hit lies in another month.
        s.fx.messages.answer(msg::Answer::Ok);
        s.fx.messages.answer(msg::Answer::No);
        s.klik("ComSzukFrS");
        const QStringList t = s.fx.messages.texts();
        QCOMPARE(t.size(), 3);
        QVERIFY(t[0].startsWith(QStringLiteral("W przypadku szukania nr kolczyka")));
        QCOMPARE(t[1], QStringLiteral("Kod kreskowy: ab znaleziono w partii nr:  1\n     Data pobrania próbek:  10.01.2024\n"
                                      "     Nr siedziby stada:  PL111\n     Właściciel:  Kowalski Jan\n\nCzy szukać dalej?"));
        QCOMPARE(t[2], QStringLiteral("Nie znaleziono więcej pozycji o zadanym kryterium!"));
        QVERIFY(s.widoczny("FrameSzukaj"));
        // a herd hit of the working month is shown
        s.fx.messages.clear();
        // PL333 is the second seat of batch 4, while batch 7 is the one shown first. Both the
        // batch list and the seat list must move for the hit to be current.
        s.e("TextNrGosp")->setText(QStringLiteral("PL333"));
        s.e("TextNrKolczykaS")->clear();
        s.fx.messages.answer(msg::Answer::No);
        s.klik("ComSzukFrS");
        QVERIFY(!s.widoczny("FrameSzukaj"));
        QCOMPARE(s.okno->zrodloPartii()->tekst("Partia"), QStringLiteral("4"));
        QCOMPARE(s.okno->zrodloSiedzib()->tekst("NrGospod"), QStringLiteral("PL333"));
        // After a hit the caption has a shorter form, without "NR:" and without the number of
        // seats shown at opening.
        QCOMPARE(s.c<QLabel>("DBGridPartiaGCaption")->text(), QStringLiteral("SIEDZIBY STAD NALEŻĄCE DO ZLECENIA 4"));
        QVERIFY(s.c<QPushButton>("ComDodajPr")->isEnabled());
        // a herd number found nowhere
        s.klik("ComSzukaj");
        s.fx.messages.clear();
        s.e("TextNrGosp")->setText(QStringLiteral("PL999"));
        s.klik("ComSzukFrS");
        QCOMPARE(s.fx.messages.texts(), QStringList{"Nie znaleziono pozycji o zadanym kryterium!"});
    }

    void deletionsTakeTheSamplesAlong() {
        Auj s(QStringLiteral("2401"));
        Auj::partia(g().BazaProgramu, 4);
        Auj::siedziba(g().BazaProgramu, 1, 4, QStringLiteral("PL1"));
        Auj::siedziba(g().BazaProgramu, 2, 4, QStringLiteral("PL2"));
        Auj::probka(g().BazaProgramu, 1, 1, QStringLiteral("K1"));
        Auj::probka(g().BazaProgramu, 1, 2, QStringLiteral("K2"));
        s.otworz();
        // the batch: Yes; the first herd seat (with samples): Yes; the second: No
        s.fx.messages.answer(msg::Answer::Yes);
        s.fx.messages.answer(msg::Answer::Yes);
        s.fx.messages.answer(msg::Answer::No);
        s.klik("ComUsun");
        const QStringList t = s.fx.messages.texts();
        QCOMPARE(t[0], QStringLiteral("Czy na pewno usunąć zaznaczoną partię?"));
        QCOMPARE(t[1], QStringLiteral("Gospodarstwo: PL1 posiada przypisane próbki!\nCzy na pewno usunąć partię wraz z próbkami?"));
        QCOMPARE(t[2], QStringLiteral("Czy na pewno usunąć gospodarstwo: PL2 z partii: 4"));
        // Both samples hang on PL1 and go with it. PL2 was refused, so one seat remains, and the
        // batch must stay with it.
        QCOMPARE(Auj::ile(g().BazaProgramu, "Badanie"), 0);
        QCOMPARE(Auj::ile(g().BazaProgramu, "PartiaG"), 1);
        QCOMPARE(Auj::ile(g().BazaProgramu, "Partia"), 1);  // kept with its herd seat
        // Two answers are enough this time, one for the batch and one for PL2. With the last seat
        // gone, the batch itself is deleted.
        s.fx.messages.answer(msg::Answer::Yes);
        s.fx.messages.answer(msg::Answer::Yes);
        s.klik("ComUsun");
        QCOMPARE(Auj::ile(g().BazaProgramu, "Partia"), 0);
        QCOMPARE(s.kolumna("DBGridPartia", 0), QStringList());
    }

    void theMapAddress() {
        // Spaces inside a part become plus signs, and the parts are joined with a plus as well. An
        // empty part keeps its place, which is why a missing locality gives two plus signs in a
        // row.
        QCOMPARE(AdresMapy(QStringLiteral("mazowieckie"), QStringLiteral("Nowa Wieś"), QStringLiteral("Polna 5")),
                 PrefiksMapy + QStringLiteral("mazowieckie+Nowa+Wieś+Polna+5"));
        QCOMPARE(AdresMapy(QStringLiteral("łódzkie"), QString(), QStringLiteral("Polna")),
                 PrefiksMapy + QStringLiteral("łódzkie++Polna"));
        QCOMPARE(AdresMapy(QString(), QStringLiteral("A"), QString()), PrefiksMapy + QStringLiteral("+A+"));
        Auj s(QStringLiteral("1001"));
        // Catches the addresses handed to the desktop, so no browser opens during the test. It
        // must exist before the first click on the map button.
        desktop::Recorder przegladarka;
        Auj::partia(g().BazaProgramu, 4);
        s.otworz();
        s.klik("ComMapa");  // no herd seat: nothing
        QVERIFY(przegladarka.urls.isEmpty());
        Auj::siedziba(g().BazaProgramu, 1, 4, QStringLiteral("PL1"));
        // The seat was inserted straight into the database after the window opened, so the list
        // has to be read again before the map button can find it.
        s.okno->PokazSiedzibyPartii();
        s.klik("ComMapa");
        QCOMPARE(przegladarka.urls.size(), 1);
        QCOMPARE(przegladarka.urls[0].toString(),
                 PrefiksMapy + NazwaWojewodztwa(QStringLiteral("10")) + QStringLiteral("+Nowa+Wieś+Polna+5"));
    }
};

// The class with Q_OBJECT is defined in a .cpp, so the moc output must be included after it;
// without that its meta-object code is missing when linking.
TAVREL_TEST(PartiaAujTest)
#include "test_partia_auj.moc"
