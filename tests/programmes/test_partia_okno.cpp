// The serology batch window as a whole: opening, the two grids in step, the button states,
// the column-header sorts, the sample window, the regional controls, the key filters and
// the popup menu.
#include "platform/desktop/klawisze/kolejnosc_ramki.h"
#include "support/testmain.h"
#include "support/na_ekranie.h"
#include "support/kontrolki.h"
#include "test_okna_partii_wspolne.h"
#include "test_partia_wspolne.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QMenu>

using namespace tavrel;
using namespace tavrel::test;
using serologia::FormPartia;

namespace {

// Three batches: 5 on recovery with two herd seats, 7 (the newest) with one, 6 with none.
void trzyPartie(Srodowisko& s) {
    const auto& b = g().BazaProgramu;
    Srodowisko::partia(b, 5, {{"NaUzdrowieniu", "T"}, {"IlProbek", "20"}});
    Srodowisko::partia(b, 7, {{"IlProbek", "4"}});
    Srodowisko::partia(b, 6);
    Srodowisko::siedziba(b, 1, 5, "111111111-001", "Nowak Adam", "Bełchatów");
    Srodowisko::siedziba(b, 2, 5, "222222222-001", "Adamczyk Ewa", "Aleksandrów");
    Srodowisko::siedziba(b, 3, 7, "333333333-001", "Zieliński Piotr", "Zgierz");
}

}  // namespace

class PartiaOknoTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void openingShowsTheNewestBatchAndItsHerdSeats() {
        Srodowisko s;
        trzyPartie(s);
        s.otworz();
        QCOMPARE(s.kolumna("DBGridPartia", 0), (QStringList{"7", "6", "5"}));
        QCOMPARE(s.kolumna("DBGridPartiaG", 2), QStringList{"333333333-001"});
        QCOMPARE(s.l("LabPartia")->text(), QStringLiteral("7"));
        QCOMPARE(s.podpisSiedzib(), QStringLiteral("GOSPODARSTWA NALEŻĄCE DO ZLECENIA 7"));
        QCOMPARE(s.l("LabiNFO")->text(), QString());
        QCOMPARE(s.l("LabelKodPiw")->text(), QStringLiteral("1401"));
        QCOMPARE(s.l("LabData")->text(), QStringLiteral("15.03.2024"));
        QCOMPARE(s.e("TextNrGospodarstwa")->text(), QStringLiteral("333333333-001"));
        // The grid shows dates in the program's format.
        QCOMPARE(s.kolumna("DBGridPartia", 8).first(), QStringLiteral("15.03.2024"));
        // The first activation ran and lowered the flag.
        for (const char* f : {"FramePartia", "FramePartiaG", "FrameSzukaj", "FrameWynik", "FrameCzekaj"})
            QVERIFY2(!s.w(f)->isVisible(), f);
    }

    void emptyMonthOpensEmptyAndTheSamplesButtonDoesNothing() {
        Srodowisko s;
        bool otwarte = false;
        wspolne::UstawPokazOknaProbek([&](const wspolne::UstawieniaProbek&) { otwarte = true; });
        s.otworz();
        QCOMPARE(s.zrodlo("DataPartia")->ile(), 0);
        QCOMPARE(s.zrodlo("DataPartiaG")->ile(), 0);
        s.klik("ComEdytuj");
        QVERIFY(!otwarte);
        QVERIFY(s.fx.messages.entries.isEmpty());
        // Nor does that press set the batch window up anew when it is active again (the
        // collector button the set-up hides stays as the clerk showed it).
        s.w("ComWczytKolektor")->show();
        QEvent aktywacja(QEvent::WindowActivate);
        QCoreApplication::sendEvent(s.okno, &aktywacja);
        QVERIFY(s.w("ComWczytKolektor")->isVisible());
    }

    void choosingABatchFollowsWithItsHerdSeatsCaptionAndNotice() {
        Srodowisko s;
        trzyPartie(s);
        s.otworz();
        auto* partie = s.zrodlo("DataPartia");
        partie->ustawPozycje(2);  // batch 5
        QCOMPARE(s.l("LabPartia")->text(), QStringLiteral("5"));
        QCOMPARE(s.kolumna("DBGridPartiaG", 2), (QStringList{"111111111-001", "222222222-001"}));
        QCOMPARE(s.podpisSiedzib(), QStringLiteral("SIEDZIBY STAD NALEŻĄCE DO ZLECENIA NR: 5               ILOŚĆ STAD: 2"));
        QCOMPARE(s.l("LabiNFO")->text(), QStringLiteral("UWAGA: BADANIE STAD NA UZDROWIENIU"));
        QCOMPARE(s.e("TextNrGospodarstwa")->text(), QStringLiteral("111111111-001"));
        // The grid's own current row drives the same.
        auto* siatka = s.c<QTableView>("DBGridPartia");
        siatka->setCurrentIndex(siatka->model()->index(1, 0));  // batch 6, no herd seats
        QCOMPARE(s.l("LabPartia")->text(), QStringLiteral("6"));
        QCOMPARE(s.podpisSiedzib(), QStringLiteral("SIEDZIBY STAD NALEŻĄCE DO ZLECENIA NR: 6               ILOŚĆ STAD: 0"));
        QCOMPARE(s.l("LabiNFO")->text(), QString());
        QVERIFY(siatka->selectionModel()->isRowSelected(1, {}));
        QCOMPARE(siatka->selectionModel()->selectedRows().size(), 1);
    }

    void klawiszeSetsEveryControlOfItsList_data() {
        QTest::addColumn<bool>("funk");
        QTest::addColumn<bool>("funk1");
        QTest::newRow("frame opened") << false << false;
        QTest::newRow("search opened") << false << true;
        QTest::newRow("file read ended") << true << false;
        QTest::newRow("frame closed") << true << true;
    }
    void klawiszeSetsEveryControlOfItsList() {
        QFETCH(bool, funk);
        QFETCH(bool, funk1);
        Srodowisko s;
        s.otworz();
        s.okno->Klawisze(funk, funk1);
        for (const char* n : {"ComZamk", "ComDodajPr", "ComPopraw", "ComUsun", "ComWczytPart", "ComMail", "ComDrukuj",
                              "ComPlik", "ComSzukaj", "ComEdytuj", "DBGridPartia", "DBGridPartiaG", "ComDodajG",
                              "ComPoprawG", "ComUsunG", "CheckWczyt", "ComWczytWynik", "ComCelabT"})
            QVERIFY2(s.w(n)->isEnabled() == funk, n);
        QVERIFY(!s.w("ComWczytKolektor")->isEnabled());  // district 1401 reads no collector files
        QCOMPARE(s.zrodlo("DataPartia")->isEnabled(), funk);
        QCOMPARE(s.w("LabData")->isEnabled(), funk1);
        // Nothing inside the frames.
        QVERIFY(s.w("ComZapiszFr")->isEnabled());
        QVERIFY(s.w("ComDrBr")->isEnabled());
    }

    void headerClicksAlternateAndShareOneSortText() {
        Srodowisko s;
        trzyPartie(s);
        s.otworz();
        auto* naglowek = s.c<QTableView>("DBGridPartia")->horizontalHeader();
        auto* naglowekG = s.c<QTableView>("DBGridPartiaG")->horizontalHeader();
        Q_EMIT naglowek->sectionClicked(0);  // Partia ascending
        QCOMPARE(s.kolumna("DBGridPartia", 0), (QStringList{"5", "6", "7"}));
        // The first batch of the new order is current, with its herd seats and notice.
        QCOMPARE(s.l("LabPartia")->text(), QStringLiteral("5"));
        QCOMPARE(s.zrodlo("DataPartiaG")->ile(), 2);
        QCOMPARE(s.l("LabiNFO")->text(), QStringLiteral("UWAGA: BADANIE STAD NA UZDROWIENIU"));
        Q_EMIT naglowek->sectionClicked(0);  // descending
        QCOMPARE(s.kolumna("DBGridPartia", 0), (QStringList{"7", "6", "5"}));
        Q_EMIT naglowek->sectionClicked(0);  // ascending again
        QCOMPARE(s.kolumna("DBGridPartia", 0), (QStringList{"5", "6", "7"}));
        Q_EMIT naglowek->sectionClicked(1);  // another column: ascending
        QCOMPARE(s.kolumna("DBGridPartia", 1), (QStringList{"20", "3", "4"}));  // text order
        Q_EMIT naglowek->sectionClicked(1);  // descending
        QCOMPARE(s.kolumna("DBGridPartia", 1), (QStringList{"4", "3", "20"}));
        s.zrodlo("DataPartia")->ustawPozycje(2);  // batch 5
        // After a descending sort any column of the other grid sorts ascending.
        Q_EMIT naglowekG->sectionClicked(4);  // MIEJSCOWOSCPOBR of batch 5's herd seats
        QCOMPARE(s.kolumna("DBGridPartiaG", 4), (QStringList{"Aleksandrów", "Bełchatów"}));
        // The herd-seat grid's caption is left as it was.
        QVERIFY(s.podpisSiedzib().startsWith(QStringLiteral("SIEDZIBY STAD NALEŻĄCE DO ZLECENIA NR: ")));
        // One sort text for both grids: "Partia" occurs in the herd grid's "PartiaG ASC".
        Q_EMIT naglowekG->sectionClicked(0);  // PartiaG: ascending
        QCOMPARE(s.kolumna("DBGridPartiaG", 0), (QStringList{"1", "2"}));
        Q_EMIT naglowek->sectionClicked(0);  // Partia: descending
        QCOMPARE(s.kolumna("DBGridPartia", 0), (QStringList{"7", "6", "5"}));
        Q_EMIT naglowek->sectionClicked(0);  // after a descending sort: ascending
        QCOMPARE(s.kolumna("DBGridPartia", 0), (QStringList{"5", "6", "7"}));
    }

    void closingKeepsTheSortTextForTheNextOpening() {
        Srodowisko s;
        trzyPartie(s);
        s.otworz();
        Q_EMIT s.c<QTableView>("DBGridPartia")->horizontalHeader()->sectionClicked(0);
        s.klik("ComZamk");
        QVERIFY(!s.okno->isVisible());
        s.okno->przygotuj();
        s.okno->show();
        QCOMPARE(s.kolumna("DBGridPartia", 0), (QStringList{"7", "6", "5"}));  // opening binds afresh
        Q_EMIT s.c<QTableView>("DBGridPartia")->horizontalHeader()->sectionClicked(0);
        QCOMPARE(s.kolumna("DBGridPartia", 0), (QStringList{"7", "6", "5"}));  // "Partia ASC" remembered: descending
    }

    void samplesButtonAndDoubleClickHandOverTheSameHerdSeat() {
        Srodowisko s;
        trzyPartie(s);
        s.otworz();
        s.zrodlo("DataPartia")->ustawPozycje(2);  // batch 5
        s.zrodlo("DataPartiaG")->ustawPozycje(1);  // herd seat 2
        QList<wspolne::UstawieniaProbek> przekazane;
        QList<bool> flagi;
        wspolne::UstawPokazOknaProbek([&](const wspolne::UstawieniaProbek& u) {
            przekazane << u;
            flagi << u.ustawienie;
        });
        s.klik("ComEdytuj");
        auto* siatka = s.c<QTableView>("DBGridPartia");
        const QRect r = siatka->visualRect(siatka->model()->index(2, 0));
        QTest::mouseDClick(siatka->viewport(), Qt::LeftButton, {}, r.center());
        QCOMPARE(przekazane.size(), 2);
        QCOMPARE(flagi, (QList<bool>{true, false}));
        for (const auto& u : przekazane) {
            QCOMPARE(u.labPartia, QStringLiteral("5"));
            QCOMPARE(u.labPartiaG, QStringLiteral("2"));
            QCOMPARE(u.labGosp, QStringLiteral("Siedziba stada: 222222222-001, Aleksandrów        Właściciel: Adamczyk Ewa"));
            QCOMPARE(u.labelKod, QStringLiteral("1401"));
            QCOMPARE(u.labData, QStringLiteral("15.03.2024"));
            QVERIFY(u.naUzdrowieniu);
            QCOMPARE(u.parametryBadania, QVariantList{2});
        }
        QCOMPARE(s.e("TextNrPartiiG")->text(), QStringLiteral("2"));
    }

    void samplesWindowNotThereYetSaysSo() {
        Srodowisko s;
        trzyPartie(s);
        s.otworz();
        s.klik("ComEdytuj");
        QCOMPARE(s.fx.messages.texts(),
                 QStringList{"Okno próbek serologicznych nie jest jeszcze dostępne w tej wersji programu."});
        QCOMPARE(s.fx.messages.entries[0].box.icon, msg::Icon::Information);
    }

    void regionalControlsFollowTheVoivodeship_data() {
        QTest::addColumn<QString>("kod");
        QTest::addColumn<bool>("widoczne");
        QTest::newRow("30") << "3012" << true;
        QTest::newRow("14") << "1401" << false;
    }
    void regionalControlsFollowTheVoivodeship() {
        QFETCH(QString, kod);
        QFETCH(bool, widoczne);
        Srodowisko s(kod);
        s.otworz();
        for (const char* n : {"ComboStatus", "LabStatus", "LabCelBadania", "ComboCelBadania", "LabProbkePobrano",
                              "ComboProbkePobrano"})
            QVERIFY2(s.w(n)->isHidden() != widoczne, n);
        QCOMPARE(s.combo("ComboStatus")->currentText(),
                 QStringLiteral("stado objęte badaniem monitoringowym w kierunku brucelozy (po usunięciu sztuki podejrzanej)"));
    }

    void doubleClickOnTheBackgroundTogglesTheHiddenButtons_data() {
        QTest::addColumn<QString>("kod");
        QTest::addColumn<bool>("eksport");
        QTest::addColumn<bool>("kolektor");
        QTest::newRow("16") << "1601" << true << false;
        QTest::newRow("14") << "1401" << false << false;
        QTest::newRow("16 with collectors") << "1609" << true << true;
        QTest::newRow("30 with collectors") << "3064" << false << true;
    }
    void doubleClickOnTheBackgroundTogglesTheHiddenButtons() {
        QFETCH(QString, kod);
        QFETCH(bool, eksport);
        QFETCH(bool, kolektor);
        Srodowisko s(kod);
        s.otworz();
        const QPoint tlo(s.okno->width() - 5, 3);
        QVERIFY(!s.okno->childAt(tlo));
        QVERIFY(!s.w("ComWczytKolektor")->isVisibleTo(s.okno));
        QTest::mouseDClick(s.okno, Qt::LeftButton, {}, tlo);
        QVERIFY(s.w("ComWczytKolektor")->isVisibleTo(s.okno));
        QCOMPARE(s.w("ComWczytKolektor")->isEnabled(), kolektor);
        QCOMPARE(s.w("ComCelabT")->isVisibleTo(s.okno), eksport);
        QTest::mouseDClick(s.okno, Qt::LeftButton, {}, tlo);
        QVERIFY(!s.w("ComWczytKolektor")->isVisibleTo(s.okno));
        QVERIFY(!s.w("ComCelabT")->isVisibleTo(s.okno));
        // A new opening hides the collector button again, not the export button.
        QTest::mouseDClick(s.okno, Qt::LeftButton, {}, tlo);
        s.klik("ComZamk");
        s.okno->przygotuj();
        s.okno->show();
        QVERIFY(!s.w("ComWczytKolektor")->isVisibleTo(s.okno));
        QCOMPARE(s.w("ComCelabT")->isVisibleTo(s.okno), eksport);
    }

    void enterInTheRemarksBreaksNoLine() {
        Srodowisko s;
        trzyPartie(s);
        s.otworz();
        s.klik("ComDodajPr");
        auto* uwagi = s.c<QPlainTextEdit>("TextUwagi");
        uwagi->setPlainText(QStringLiteral("ab"));
        uwagi->moveCursor(QTextCursor::End);
        QTest::keyClick(uwagi, Qt::Key_Return);
        QCOMPARE(uwagi->toPlainText(), QStringLiteral("ab"));
        s.klik("ComAnulujFr");

        s.klik("ComDodajG");
        s.okno->activateWindow();
        auto* uwagiG = s.c<QPlainTextEdit>("TextUwagiG");
        uwagiG->setPlainText(QStringLiteral("abcd"));
        uwagiG->setFocus();
        QTextCursor k = uwagiG->textCursor();
        k.setPosition(2);
        uwagiG->setTextCursor(k);
        QTest::keyClick(uwagiG, Qt::Key_Enter);
        QCOMPARE(uwagiG->toPlainText(), QStringLiteral("abcd"));
        if (QApplication::focusWidget()) QVERIFY(QApplication::focusWidget() != uwagiG);
    }

    // The batch frame read down its column of boxes, then down the switches beside it: Tab
    // from "Kod powiatu" reaches "Ilość próbek", "Data pobrania" comes before the switches,
    // and "Data wprowadzenia wyników" after them.
    void theBatchFrameIsReadColumnByColumn() {
        Srodowisko s;
        s.otworz();
        s.okno->resize(1280, 760);
        s.klik("ComDodajPr");
        QApplication::processEvents();
        QStringList czytane;
        for (QWidget* w : PolaWKolejnosciCzytania(s.w("FramePartia")))
            if (w->isVisibleTo(s.okno)) czytane << w->objectName();
        const QStringList przed{"TextNrPartii", "TextPowiat",   "TextIloscProbek", "TextOznKod",  "ComboLecznica", "ComboLekarz",
                                "ComboKodKraju", "ComboTkanka", "TextDataPobr",    "ComDataPobr", "CheckNaUzdr"};
        QCOMPARE(czytane.mid(0, przed.size()), przed);
        QVERIFY(czytane.indexOf("TextDataWyniki") > czytane.indexOf("CheckWyniki"));
        QVERIFY(czytane.indexOf("ComboUwagi") > czytane.indexOf("TextDataWyniki"));
        QCOMPARE(czytane.mid(czytane.size() - 2), (QStringList{"ComZapiszFr", "ComAnulujFr"}));
        s.okno->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(s.okno));
        s.e("TextPowiat")->setFocus(Qt::TabFocusReason);
        QTest::keyClick(s.e("TextPowiat"), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), s.w("TextIloscProbek"));
    }

    // "NOWA PARTIA": a clinic picked in "Lecznica" by the clerk in the box shows from its start
    // ("Gabinet …"), not its end ("… Sikorskiego"), in the box she is in and once she
    // leaves it (a clinic whose name, town and street are longer than the list's room).
    void aPickedClinicShowsItsStart() {
        Srodowisko s;
        g().BazaStale.insert(QStringLiteral("Lekarz"), {{"Nazwa", QStringLiteral("Gabinet Weterynaryjny Animal Zwierząt Hodowlanych")},
                                                        {"Miasto", QStringLiteral("Konstantynów Łódzki-Zgierz Południowy Przedmieście")},
                                                        {"Ulica", QStringLiteral("ul. Marszałka Piłsudskiego i Generała Sikorskiego")},
                                                        {"Imie", "Jan"}, {"Nazwisko", "Kos"}});
        g().BazaStale.insert(QStringLiteral("Lekarz"), {{"Nazwa", QStringLiteral("Centrum")}, {"Miasto", QStringLiteral("Żywiec")},
                                                        {"Ulica", QStringLiteral("ul. Polna 1")}, {"Imie", "Anna"}, {"Nazwisko", "Lis"}});
        s.otworz();
        s.klik("ComDodajPr");
        s.okno->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(s.okno));
        auto* lecznica = s.okno->findChild<QComboBox*>(QStringLiteral("ComboLecznica"));
        QVERIFY(lecznica && lecznica->lineEdit());
        QVERIFY(DajFokus(lecznica));
        // the second clinic of the list, chosen by the arrow key as the clerk goes through it
        QCOMPARE(lecznica->count(), 2);
        lecznica->setCurrentIndex(0);
        QTest::keyClick(lecznica, Qt::Key_Down);
        QApplication::processEvents();
        const QString pelna = QStringLiteral(
            "Gabinet Weterynaryjny Animal Zwierząt Hodowlanych — Konstantynów Łódzki-Zgierz Południowy Przedmieście — "
            "ul. Marszałka Piłsudskiego i Generała Sikorskiego");
        QCOMPARE(lecznica->currentText(), pelna);
        QVERIFY(lecznica->hasFocus());
        QVERIFY2(lecznica->lineEdit()->width() < lecznica->fontMetrics().horizontalAdvance(pelna), "the box shows the value whole");
        QCOMPARE(lecznica->lineEdit()->cursorPosition(), 0);
        QCOMPARE(WartosciBezFokusuNieOdPoczatku(s.okno) + WartoscWPoluNieOdPoczatku(s.okno), QStringList{});
        QTest::keyClick(lecznica, Qt::Key_Tab);
        QCOMPARE(lecznica->lineEdit()->cursorPosition(), 0);
    }

    void enterMovesOnInTheNumberBoxesAndPressesNoButton() {
        Srodowisko s;
        s.otworz();
        s.klik("ComDodajPr");
        s.okno->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(s.okno));
        s.e("TextNrPartii")->setFocus();
        QTest::keyClick(s.e("TextNrPartii"), Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), s.w("TextPowiat"));
        QVERIFY(s.w("FramePartia")->isVisible());  // no button pressed
        QCOMPARE(Srodowisko::ile(g().BazaProgramu, "Partia"), 0);
    }

    void rightClickOnTheBatchFrameOpensTheMenu() {
        Srodowisko s;
        s.otworz();
        s.klik("ComDodajPr");
        auto* ramka = s.w("FramePartia");
        QTest::mousePress(ramka, Qt::RightButton, {}, QPoint(5, ramka->height() - 5));
        auto* menu = s.c<QMenu>("menu1");
        QVERIFY(menu->isVisible());
        const QStringList pozycje{menu->actions()[0]->text(), menu->actions()[2]->text()};
        QCOMPARE(pozycje, (QStringList{"Dopisz lecznicę/lekarza", "Ukryj"}));
        QVERIFY(menu->actions()[1]->isSeparator());
        s.okno->findChild<QAction*>("menUkryj")->trigger();
        menu->hide();
        QVERIFY(s.fx.messages.entries.isEmpty());
        // The first item is the vet lookup: without a district it asks for one.
        s.e("TextPowiat")->clear();
        s.okno->findChild<QAction*>("menLecznica")->trigger();
        QCOMPARE(s.fx.messages.texts(), QStringList{"Wprowadź kod powiatu przed dopisaniem lekarza!"});
    }

    // A correction frame acts on the current row of its list: the row is marked and in view
    // while the frame is open, the list squeezed beside it, and again after Escape closes
    // it, however far the list was scrolled away from it.
    void theRowACorrectionActsOnIsMarkedAndInView_data() {
        QTest::addColumn<QString>("przycisk");
        QTest::addColumn<QString>("siatka");
        QTest::addColumn<QString>("ramka");
        QTest::addColumn<QString>("tytul");
        QTest::addColumn<QSize>("ekran");
        for (const QSize ekran : {QSize(1280, 800), QSize(1024, 768)}) {
            const QString przy = QStringLiteral("@%1x%2").arg(ekran.width()).arg(ekran.height());
            QTest::newRow(qPrintable("herd seat" + przy)) << "ComPoprawG" << "DBGridPartiaG" << "FramePartiaG" << "EDYCJA SIEDZIBY STADA" << ekran;
            QTest::newRow(qPrintable("batch" + przy)) << "ComPopraw" << "DBGridPartia" << "FramePartia" << "" << ekran;
        }
    }
    void theRowACorrectionActsOnIsMarkedAndInView() {
        QFETCH(QString, przycisk);
        QFETCH(QString, siatka);
        QFETCH(QString, ramka);
        QFETCH(QString, tytul);
        QFETCH(QSize, ekran);
        const Pulpit pulpit(ekran);
        Srodowisko s;
        const auto& b = g().BazaProgramu;
        // batches 1…40 (the newest first in the list), batch 40 with herd seats 1…40
        for (int nr = 1; nr <= 40; ++nr) Srodowisko::partia(b, nr);
        for (int nr = 1; nr <= 40; ++nr) Srodowisko::siedziba(b, nr, 40, QStringLiteral("%1-001").arg(100000000 + nr), QStringLiteral("Nowak %1").arg(nr));
        s.otworz();
        WierszPoprawkiWidoczny(s.okno, przycisk, siatka, ramka);
        if (!tytul.isEmpty()) QCOMPARE(s.c<QGroupBox>(qPrintable(ramka))->title(), tytul);
    }

    void layoutKeepsTheButtonsInsideTheWindow() {
        Srodowisko s;
        s.otworz();
        for (const QSize rozmiar : {QSize(1280, 800), QSize(1920, 1050)}) {
            s.okno->resize(rozmiar);
            QCoreApplication::processEvents();
            for (const char* n : {"ComDodajPr", "ComPopraw", "ComUsun", "ComZamk", "ComDrukuj", "ComEdytuj", "ComDodajG",
                                  "ComUsunG", "DBGridPartia", "DBGridPartiaG"}) {
                const QRect r = s.w(n)->geometry();
                QVERIFY2(QRect(QPoint(0, 0), rozmiar).contains(r), n);
            }
            // The batch buttons in a row from the right, the general column above "&Zamknij".
            QVERIFY(s.w("ComPopraw")->x() < s.w("ComDodajPr")->x());
            QVERIFY(s.w("ComUsun")->x() < s.w("ComPopraw")->x());
            QCOMPARE(s.w("ComDrukuj")->x(), s.w("ComZamk")->x());
            QVERIFY(s.w("ComEdytuj")->y() < s.w("ComDrukuj")->y());
            QVERIFY(s.w("DBGridPartiaG")->geometry().bottom() < s.w("ComZamk")->y());
        }
    }
};

TAVREL_TEST(PartiaOknoTest)
#include "test_partia_okno.moc"
