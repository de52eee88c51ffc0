// The Salmonella register window driven through its controls (also on the server): the
// set-up of each category (and of one opened after another), the three linked lists with
// their test rule and captions, the farm frame's refusals, new and corrected farms, the
// window's commands off while a frame is open, and the search by WNI.
#include "support/testmain.h"
#include "test_salmonella_wspolne.h"

#include <QCheckBox>
#include <QScopeGuard>
#include <QGroupBox>
#include <QHeaderView>
#include <QTableView>
#include <QTest>

using namespace tavrel;
using namespace tavrel::test;
using namespace tavrel::salmonella;

using Okno = OknoSalmonelli;

// Each test builds its own Okno, fills the tables, and then opens the window and works it through
// controls found by name. The order matters: rows go in before otworz, so the opening finds them.
// Messages are collected rather than shown, which lets a test compare the texts or prove that none
// came.
class SalmonellaOknoTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void theSetUpOfEachCategory_data() {
        // The category opened first, on the same Okno, before the one being checked.
        QTest::addColumn<QString>("przed");
        QTest::addColumn<QString>("kod");
        QTest::addColumn<int>("wni");
        QTest::addColumn<QStringList>("rodzaje");
        QTest::addColumn<bool>("linia");
        QTest::addColumn<QString>("dorosle");
        QTest::addColumn<bool>("odchow");
        const QString objete = QStringLiteral("Liczba stad objętych programem");
        const QString doroslych = QStringLiteral("Liczba stad dorosłych objętych programem");
        // Both breeding categories offer the same three kinds.
        const QStringList hod{"stada prarodzicielskie", "stada rodzicielskie", "nieokreślone"};
        // Each category opened after a broiler and after a layer window, so that each
        // set-up re-arranges what either of the two left.
        const auto wiersze = [](const char* kod, int wni, const QStringList& rodzaje, bool linia, const QString& dorosle,
                                bool odchow) {
            // A category is not paired with itself, so KB and KN get one row each and KH, IH and
            // IR two, eight in all. The comparison goes by qstrcmp because == on two char pointers
            // would compare addresses.
            for (const char* przed : {"KB", "KN"})
                if (qstrcmp(przed, kod) != 0)
                    QTest::addRow("%s po %s", kod, przed)
                        << przed << kod << wni << rodzaje << linia << dorosle << odchow;
        };
        wiersze("KB", 9, {"stada poniżej 8 tyg.", "stada powyżej 8 tyg.", "stada poniżej/powyżej 8 tyg."}, false, objete,
                false);
        wiersze("KH", 12, hod, true, doroslych, true);
        // Layers have no flock kinds. The empty list also means that the combo and its label must
        // be hidden.
        wiersze("KN", 9, {}, false, doroslych, true);
        wiersze("IH", 12, hod, true, doroslych, true);
        wiersze("IR", 9, {"stada poniżej 11 tyg.", "stada powyżej 11 tyg.", "stada poniżej/powyżej 11 tyg."}, false, objete,
                false);
    }
    void theSetUpOfEachCategory() {
        QFETCH(QString, przed);
        QFETCH(QString, kod);
        QFETCH(int, wni);
        QFETCH(QStringList, rodzaje);
        QFETCH(bool, linia);
        QFETCH(QString, dorosle);
        QFETCH(bool, odchow);
        Okno o(kod);
        // Two openings in a row: whatever the first category hid, renamed or filled and the second
        // fails to set again shows up in the checks below.
        o.otworz(przed);
        o.otworz(kod);
        QCOMPARE(o.podpis("LabEwidencja"), "RAPORT - SALMONELLA - " + KategoriaKodu(kod)->tytul);
        QVERIFY(!o.widoczny("LabKlasa"));
        QCOMPARE(o.e("TextWNI")->maxLength(), wni);
        QCOMPARE(o.lista("ComboRodzajStada"), rodzaje);
        // The expected visibility comes from the list itself, as a combo with nothing to choose is
        // not shown.
        QCOMPARE(o.widoczny("ComboRodzajStada"), !rodzaje.isEmpty());
        QCOMPARE(o.widoczny("LabRodzajStada"), !rodzaje.isEmpty());
        QCOMPARE(o.widoczny("ComboLiniaProdukcyjna"), linia);
        // The label keeps its name in every category and only its caption changes, to all flocks
        // for KB and IR and to adult flocks for the others.
        QCOMPARE(o.podpis("LabStadDoroslychObjetychProgramem"), dorosle);
        QCOMPARE(o.widoczny("TextStadWOdchowieObjetychProgramem"), odchow);
        QCOMPARE(o.widoczny("ComStadWOdchowieObjetychProgramem"), odchow);
        auto* farmy = o.c<QTableView>("DBGridFerma");
        // A column's place in kolumny() is also its number in the grid. Finding it by field name
        // keeps the test independent of the column order.
        const auto& kol = o.okno->DataF->kolumny();
        for (int i = 0; i < kol.size(); ++i) {
            // The categories with rearing boxes are the same ones that count adult flocks, so
            // odchow decides both columns: with it true the column of all flocks is hidden, with
            // it false the column of adult ones. One of the two stays in view.
            if (kol[i].pole == QLatin1String("StadObjetychProgramem")) QCOMPARE(farmy->isColumnHidden(i), odchow);
            if (kol[i].pole == QLatin1String("StadDoroslychObjetychProgramem")) QCOMPARE(farmy->isColumnHidden(i), !odchow);
        }
        // Opening leaves both frames closed and the commands on, the state that the window must
        // also return to after each frame.
        QVERIFY(!o.widoczny("FrameF"));
        QVERIFY(!o.widoczny("FrameSzukaj"));
        QVERIFY(o.wlaczone());
        o.klik("ComZamk");
        // Closing hides the window, and the object is still there to be asked.
        QVERIFY(o.okno->isHidden());
    }

    // Each of the register's three grids shows its columns under these headings, in this
    // order, and no other: neither the farm's, flock's or test's own numbers nor the WNI the
    // lists above show; a column a category leaves out (the adult or all flocks covered by
    // the programme, flocks in rearing) hidden in it.
    void eachGridShowsItsColumnsInOrder_data() {
        QTest::addColumn<QString>("kod");
        QTest::addColumn<QString>("siatka");
        QTest::addColumn<QStringList>("naglowki");
        const QString objete = QStringLiteral("Liczba stad objętych programem");
        const QString doroslych = QStringLiteral("Liczba stad dorosłych objętych programem");
        // the owner, as the farm and the test name him
        const QStringList wlasciciel{"Nazwisko", "Imię", "Miejscowość", "Ulica", "Kod pocztowy", "Poczta"};
        // The full set, holding both flock-count headings; each row below takes away the one its
        // category hides. Not const, because the owner's and address columns are added next.
        QStringList fermy{"WNI",
                          "Rodzaj stada",
                          "Linia produkcyjna",
                          objete,
                          doroslych,
                          "Liczba ptaków w stadach w dniu wstawienia",
                          "Liczba stad w odchowie objętych programem",
                          "Liczba ptaków w stadach w odchowie w dniu wst.",
                          "Liczba stad nie objętych programem",
                          "Liczba ptaków w stadach nie objętych program",
                          "Liczba stad zbadanych w ramach badań właścic.",
                          "Liczba stad zbadanych w ramach badań urzędowych",
                          "Liczba stad zbadanych urzędowych i właściciel."};
        // The owner's columns stand between the totals and the farm's own address. The place
        // counts, since the test compares the lists in order.
        fermy << wlasciciel << QStringList{"Gmina",
                                           "Ferma - Miejscowość",
                                           "Ferma - Ulica",
                                           "Ferma - Kod pocztowy",
                                           "Ferma - Poczta",
                                           "Ferma - Gmina",
                                           "Nr geodezyjny działki",
                                           "Nazwa podmiotu",
                                           "Szerokość geograficzna",
                                           "Długość geograficzna",
                                           "Liczba kurników",
                                           "Uwagi"};
        const QString stadoObjete = QStringLiteral("Stado objęte programem");
        const QString stadoDoroslych = QStringLiteral("Stado dorosłych objętych programem");
        const QString wOdchowie = QStringLiteral("Stado w odchowie objęte programem");
        // All flock columns, again with the headings that a category may hide. Those are named
        // constants so that the rows below can take them out by the same text.
        const QStringList stada{"Kurnik",
                                "Hala produkcyjna",
                                "Kolejne stado",
                                "Rok",
                                "Rodzaj stada",
                                "Data wstawienia stada",
                                "Data likwidacji stada",
                                "Linia produkcyjna",
                                stadoObjete,
                                stadoDoroslych,
                                "Liczba ptaków w stadzie w dniu wstawienia",
                                wOdchowie,
                                "Liczba ptaków w stadach w odchowie w dniu wst.",
                                "Stado nie objęte programem",
                                "Liczba ptaków w stadach nieobjętych programem",
                                "Stado zbadane w ramach badań właścicielskich",
                                "Stado zbadane w ramach badań urzędowych",
                                "Stado zbadane w ramach badań właścic. i urzęd.",
                                "Data Planowanie Badania 1",
                                "Data Planowanie Badania 2",
                                "Data Planowanie Badania 3",
                                "WNI rzeźni, w której ubito stado",
                                "Poprzedni kurnik",
                                "Poprzedni nr stada",
                                "Poprzedni rok",
                                "Szczepienie S.Enteritidis",
                                "Szczepienie S.Typhimurium",
                                "Nazwa szczepionki",
                                "Uwagi"};
        // The test grid starts with the numbers that tie a test to its flock, then the owner, then
        // the sample and its result.
        QStringList badania{"Kurnik",
                            "Hala produkcyjna",
                            "Kolejne stado",
                            "Rok",
                            "Poprzedni kurnik",
                            "Poprzedni nr stada",
                            "Poprzedni rok"};
        badania << wlasciciel << QStringList{"Liczba ptaków w stadzie w dniu wstawienia",
                                             "Etap produkcji",
                                             "Typ utrzymania",
                                             "Szczepienie S.Enteritidis",
                                             "Szczepienie S.Typhimurium",
                                             "Nazwa szczepionki",
                                             "Data ostatniego szczepienia",
                                             "Typ próbki",
                                             "Data pobrania",
                                             "Godzina pobrania",
                                             "Data przyjęcia do lab.",
                                             "Godzina przyjęcia do lab.",
                                             "Data zakończenia badania",
                                             "Wiek ptaków w stadzie w tygodniach",
                                             "Liczba ptaków w stadzie w dniu pobrania próbek",
                                             "Rodzaj materiału do badań",
                                             "Laboratorium",
                                             "Liczba próbek pobranych z jednego stada",
                                             "Wynik",
                                             "Stwierdzony serotyp",
                                             "Inny serotyp",
                                             "Inny wynik",
                                             "Liczba ptaków zniszczonych (z odszkodowaniem)",
                                             "Liczba ptaków poddanych obróbce (z odszkodowaniem)",
                                             "Liczba zniszczonych jaj (z odszkodowaniem)",
                                             "Liczba jaj na produkty (z odszkodowaniem)",
                                             "Liczba ptaków zniszczonych (bez odszkodowania)",
                                             "Liczba ptaków poddanych obróbce (bez odszkodowania)",
                                             "Liczba jaj zniszczonych (bez odszkodowania)",
                                             "Liczba jaj na produkty (bez odszkodowania)",
                                             "Ton pasz zniszczonych (z odszkodowaniem)",
                                             "Ton pasz poddanych obróbce (z odszkodowaniem)",
                                             "Data pobrania prób na skuteczność dezynfekcji",
                                             "Data zak. badania na skuteczność dezynfekcji",
                                             "Wynik badania na skuteczność dezynfekcji",
                                             "Daty kolejnych prób na skuteczność dezynfekcji",
                                             "Szczep",
                                             "Uwagi"};
        // The list is taken by value, so taking headings out for one row leaves the full list
        // whole for the next. removeOne takes out the first match, which is enough as each heading
        // given here stands in its list once.
        const auto bez = [](QStringList l, const QStringList& ukryte) {
            for (const QString& n : ukryte) l.removeOne(n);
            return l;
        };
        // Broilers lose the adult column and breeding hens the column of all flocks, so the two
        // rows together show both ways.
        QTest::newRow("farms KB") << "KB" << "DBGridFerma" << bez(fermy, {doroslych});
        QTest::newRow("farms KH") << "KH" << "DBGridFerma" << bez(fermy, {objete});
        // The flock grid of a meat category also drops the rearing column, which has no use where
        // rearing figures are refused. The column with the rearing bird count stays.
        QTest::newRow("flocks KB") << "KB" << "DBGridStado" << bez(stada, {stadoDoroslych, wOdchowie});
        QTest::newRow("flocks KH") << "KH" << "DBGridStado" << bez(stada, {stadoObjete});
        // No column of the test grid depends on the category, so both rows expect the full list.
        QTest::newRow("tests KB") << "KB" << "DBGridBadanie" << badania;
        QTest::newRow("tests IR") << "IR" << "DBGridBadanie" << badania;
    }
    void eachGridShowsItsColumnsInOrder() {
        QFETCH(QString, kod);
        QFETCH(QString, siatka);
        QFETCH(QStringList, naglowki);
        Okno o(kod);
        // One farm, one flock and one test with the same henhouse and flock numbers, so that
        // whichever grid the row names has exactly one line to show.
        o.ferma(1, "111111111", "Kowalski");
        o.stado(10, 1, 1, 1);
        o.badanie(100, 1, 1, 1);
        o.otworz(kod);
        auto* t = o.c<QTableView>(qPrintable(siatka));
        // Proves that the grid is filled, so the headings are read from a list with data in it.
        QCOMPARE(t->model()->rowCount(), 1);
        const QHeaderView* h = t->horizontalHeader();
        QStringList widoczne;
        // v counts places on the screen and logicalIndex turns each into a model column, so the
        // headings come out in the order the user sees even if sections were moved. Hidden
        // sections are passed over.
        for (int v = 0; v < h->count(); ++v)
            if (const int i = h->logicalIndex(v); !h->isSectionHidden(i))
                widoczne << t->model()->headerData(i, Qt::Horizontal).toString();
        QCOMPARE(widoczne, naglowki);
    }

    void theThreeListsFollowTheFarmAndTheFlock() {
        Okno o;
        o.ferma(1, "111111111", "Kowalski");
        o.ferma(2, "222222222", "Nowak");
        // A flock is given by its key, its farm, the henhouse and the flock number; a test takes
        // the same four. Tests are tied to flocks by those numbers and not by a flock key, so 100
        // and 102 belong to flock 10 and 101 to flock 11.
        o.stado(10, 2, 1, 1);
        o.stado(11, 2, 2, 1);
        o.badanie(100, 2, 1, 1);
        o.badanie(101, 2, 2, 1);
        o.badanie(102, 2, 1, 1);
        o.badanie(103, 2, 3, 1);  // tied to no flock of its farm
        o.badanie(104, 1, 1, 1);  // another farm's
        o.otworz();
        // Farms are listed with the highest number first, so farm 2 is the current one on opening,
        // and the other two lists and the captions follow it.
        QCOMPARE(Okno::idy(o.okno->DataF, "IdFerma"), (QList<qint64>{2, 1}));
        QCOMPARE(o.podpis("LabDBGridFerma"), QStringLiteral("FERMA: Jan Nowak"));
        QCOMPARE(o.podpis("LabDBGridStado"), QStringLiteral("STADA FERMY: 222222222"));
        QCOMPARE(Okno::idy(o.okno->DataS, "IdStado"), (QList<qint64>{10, 11}));
        // The first flock is current too, so its tests alone are listed: 103 is left out for its
        // henhouse and 104 for its farm.
        QCOMPARE(Okno::idy(o.okno->DataB, "IdBadanie"), (QList<qint64>{100, 102}));
        QCOMPARE(o.podpis("LabDBGridBadanie"), QStringLiteral("BADANIA ZAZNACZONEGO STADA"));
        // Positions count from 0, so this moves to flock 11, and the test list has to follow
        // without a reload of the window.
        o.okno->DataS->ustawPozycje(1);
        QCOMPARE(Okno::idy(o.okno->DataB, "IdBadanie"), (QList<qint64>{101}));
        o.c<QCheckBox>("CheckBadaniaAll")->click();
        // With the switch on the flock no longer matters. Test 103 appears although no flock
        // matches it, while 104 stays out because it belongs to farm 1.
        QCOMPARE(Okno::idy(o.okno->DataB, "IdBadanie"), (QList<qint64>{100, 101, 102, 103}));
        QCOMPARE(o.podpis("LabDBGridBadanie"), QStringLiteral("BADANIA FERMY: 222222222"));
        // Switched off again before the move, so that the next checks meet a farm without flocks
        // under the flock rule.
        o.c<QCheckBox>("CheckBadaniaAll")->click();
        // a farm without flocks: no flock and no test unless the whole farm is asked for
        o.okno->DataF->ustawPozycje(1);
        QCOMPARE(o.podpis("LabDBGridFerma"), QStringLiteral("FERMA: Jan Kowalski"));
        QCOMPARE(o.okno->DataS->ile(), 0);
        // Farm 1 does have test 104, but with no flock selected there is nothing to tie it to, so
        // the list is empty until the switch asks for the whole farm.
        QCOMPARE(o.okno->DataB->ile(), 0);
        o.c<QCheckBox>("CheckBadaniaAll")->click();
        QCOMPARE(Okno::idy(o.okno->DataB, "IdBadanie"), (QList<qint64>{104}));
    }

    // The test list's rule, the same for a click on the switch and for a move: the flock's
    // tests by farm, henhouse, flock number and year, or every test of the farm.
    void theSwitchFiltersTheTestList_data() {
        QTest::addColumn<QString>("wni");
        // The number of clicks on the switch: none leaves the flock's tests, one shows the farm's,
        // two come back to the flock's.
        QTest::addColumn<int>("klikniec");
        QTest::addColumn<QList<qint64>>("badania");
        QTest::addColumn<QString>("podpis");
        // Test 105 is put in before 100 yet expected last, so the list is sorted by number and not
        // by the order of entry.
        const QList<qint64> stada{100, 105}, fermy{100, 101, 102, 103, 105};
        QTest::newRow("stado") << "222222222" << 0 << stada << "BADANIA ZAZNACZONEGO STADA";
        QTest::newRow("ferma") << "222222222" << 1 << fermy << "BADANIA FERMY: 222222222";
        // With an empty WNI the caption simply ends after the colon. The tests are still found,
        // which shows that the list goes by IdFerma and not by WNI.
        QTest::newRow("ferma bez WNI") << "" << 1 << fermy << "BADANIA FERMY: ";
        QTest::newRow("z powrotem stado") << "222222222" << 2 << stada << "BADANIA ZAZNACZONEGO STADA";
    }
    void theSwitchFiltersTheTestList() {
        QFETCH(QString, wni);
        QFETCH(int, klikniec);
        Okno o;
        o.ferma(1, "111111111");
        o.ferma(2, wni);
        o.stado(10, 2, 1, 1);
        // Writes the row directly so that the year can be chosen too. Tests 101, 102 and 103 each
        // differ from the flock in one of its three numbers, so a condition missing from the
        // filter would let exactly one of them in.
        const auto badanie = [&](qint64 id, qint64 ferma, int kurnik, int kolejne, const char* rok) {
            o.s.b().insert(QStringLiteral("Badanie"),
                           {{"IdBadanie", id}, {"IdFerma", ferma}, {"Kurnik", kurnik}, {"KolejneStado", kolejne}, {"Rok", rok}});
        };
        badanie(105, 2, 1, 1, "2024");
        badanie(100, 2, 1, 1, "2024");
        badanie(101, 2, 1, 2, "2024");  // another flock number
        badanie(102, 2, 1, 1, "2023");  // another year
        badanie(103, 2, 2, 1, "2024");  // another henhouse
        badanie(104, 1, 1, 1, "2024");  // another farm's flock of the same numbers
        o.otworz();
        // Everything below is expected of farm 2, so the test first makes sure that it is the
        // current one.
        QCOMPARE(o.okno->DataF->pole(QStringLiteral("IdFerma")).toLongLong(), 2);
        for (int i = 0; i < klikniec; ++i) o.c<QCheckBox>("CheckBadaniaAll")->click();
        // QTEST compares with the named column of the current data row, which is why badania and
        // podpis are not fetched above.
        QTEST(Okno::idy(o.okno->DataB, "IdBadanie"), "badania");
        QTEST(o.podpis("LabDBGridBadanie"), "podpis");
        // After the list is filled anew its first row is the current one.
        QCOMPARE(o.okno->DataB->pozycja(), 0);
        // a move to the other farm and back applies the same rule
        o.okno->DataF->ustawPozycje(1);
        o.okno->DataF->ustawPozycje(0);
        // The move does not reset the switch: the rows with one click still show the whole farm,
        // the others the flock.
        QTEST(Okno::idy(o.okno->DataB, "IdBadanie"), "badania");
        QTEST(o.podpis("LabDBGridBadanie"), "podpis");
        // Neither the switch nor the moves may put up a message.
        QCOMPARE(o.s.fx.messages.entries.size(), 0);
    }

    void anEmptyRegisterOpensEmptyLists() {
        Okno o;
        o.otworz();
        QCOMPARE(o.okno->DataF->ile(), 0);
        QCOMPARE(o.okno->DataS->ile(), 0);
        QCOMPARE(o.okno->DataB->ile(), 0);
        // Without a farm the caption is the bare word, with no colon and no name.
        QCOMPARE(o.podpis("LabDBGridFerma"), QStringLiteral("FERMA"));
        o.klik("ComPopraw");  // nothing to correct
        QVERIFY(!o.widoczny("FrameF"));
        QVERIFY(o.wlaczone());
        // the test switch only changes its colour
        o.c<QCheckBox>("CheckBadaniaAll")->click();
        // Even the whole-farm rule finds nothing here, as there is no current farm to take tests
        // from.
        QCOMPARE(o.okno->DataB->ile(), 0);
        QCOMPARE(o.s.fx.messages.entries.size(), 0);
        o.c<QCheckBox>("CheckBadaniaAll")->click();
    }

    void aNewFarmIsCheckedAndSavedWhileNothingElseOpens_data() {
        QTest::addColumn<QString>("rodzaj");
        QTest::newRow("administrator") << "Administrator";
        // Written in small letters with spaces around it, so the frame must behave the same
        // however the kind is spelled.
        QTest::newRow("operator") << " operator ";
    }
    void aNewFarmIsCheckedAndSavedWhileNothingElseOpens() {
        QFETCH(QString, rodzaj);
        // The operator's kind is global and would outlive this test. The guard clears it on every
        // way out, also when a failed QVERIFY returns early.
        g().OperatorRodzaj = rodzaj;
        const auto przywroc = qScopeGuard([] { g().OperatorRodzaj.clear(); });
        Okno o;
        // This farm holds the WNI that the new one will try to take further down.
        o.ferma(1, "111111111");
        o.otworz();
        o.klik("ComDodaj");
        QVERIFY(o.widoczny("FrameF"));
        // nothing opens over the frame, whatever the operator's kind: every other command
        // and the grids are off
        for (const char* n : {"ComDodaj", "ComPopraw", "ComUsun", "ComZnajdz", "ComDodajS", "ComPoprawS", "ComDodajB",
                              "ComPoprawB", "ComZamk", "DBGridFerma", "DBGridStado", "DBGridBadanie"})
            QVERIFY2(!o.c<QWidget>(n)->isEnabled(), n);
        // The WNI is right and no flock kind is chosen, so the first refusal met is that of step
        // 2.
        o.e("TextWNI")->setText(QStringLiteral("123456789"));
        o.klik("ComZapiszFr");
        // One message and no more: the checks stop at the first refusal. The frame stays open with
        // what was typed, and no row is added.
        QCOMPARE(o.s.fx.messages.texts(), QStringList{"Wybierz rodzaj stada!"});
        QVERIFY(o.widoczny("FrameF"));
        QCOMPARE(o.ileFerm(), 1);
        // Messages add up, so they are cleared after each attempt; otherwise the next comparison
        // would still see the old text.
        o.s.fx.messages.clear();
        o.combo("ComboRodzajStada")->setCurrentIndex(0);
        // In the broiler window this box holds the count of all flocks covered, whatever its name
        // says. Its bad figure is caught once the kind is chosen.
        o.e("TextStadDoroslychObjetychProgramem")->setText(QStringLiteral("abc"));
        o.klik("ComZapiszFr");
        QCOMPARE(o.s.fx.messages.texts(), QStringList{"Nieprawidłowa wartość liczbowa!\rPopraw!"});
        QCOMPARE(o.ileFerm(), 1);
        o.s.fx.messages.clear();
        o.e("TextStadDoroslychObjetychProgramem")->clear();
        // With every field now valid the refusal comes from the uniqueness of the WNI, held by
        // farm 1.
        o.e("TextWNI")->setText(QStringLiteral("111111111"));
        o.klik("ComZapiszFr");
        QCOMPARE(o.s.fx.messages.texts(), QStringList{"WNI: 111111111 już istnieje.\r\nPopraw!"});
        QCOMPARE(o.ileFerm(), 1);
        o.s.fx.messages.clear();
        o.e("TextWNI")->setText(QStringLiteral("123456789"));
        // A name longer than its column (put in whole): refused by its caption before the
        // write, the frame open and everything else still off.
        o.e("TextNazwisko")->setText(QString(31, u'n'));
        o.klik("ComZapiszFr");
        QCOMPARE(o.s.fx.messages.texts().size(), 1);
        // The column takes 30 characters and the name has 31, so it is one too long. Just the two
        // ends of the message are compared, leaving the caption between the quotes free to change.
        QVERIFY2(o.s.fx.messages.texts().constFirst().startsWith(QStringLiteral("Pole „")) &&
                     o.s.fx.messages.texts().constFirst().endsWith(QStringLiteral("” mieści najwyżej 30 znaków.")),
                 qPrintable(o.s.fx.messages.texts().constFirst()));
        QVERIFY(o.widoczny("FrameF"));
        // A refusal must not bring the window's commands back while the frame is still open.
        for (const char* n : {"ComDodaj", "ComPopraw", "ComZamk", "DBGridFerma"}) QVERIFY2(!o.c<QWidget>(n)->isEnabled(), n);
        QCOMPARE(o.ileFerm(), 1);
        o.s.fx.messages.clear();
        o.e("TextNazwisko")->setText(QStringLiteral("Wiśniewski"));
        o.klik("ComZapiszFr");
        // A successful save says nothing; the closed frame and the commands turned on again are
        // its signs.
        QCOMPARE(o.s.fx.messages.texts(), QStringList{});
        QVERIFY(!o.widoczny("FrameF"));
        QVERIFY(o.wlaczone());
        QCOMPARE(o.ileFerm(), 2);
        // The values are read from the current row, so this also proves that the list was filled
        // anew and stands on the farm just saved.
        QCOMPARE(o.okno->DataF->tekst(QStringLiteral("WNI")), QStringLiteral("123456789"));
        QCOMPARE(o.okno->DataF->tekst(QStringLiteral("Nazwisko")), QStringLiteral("Wiśniewski"));
        // Index 0 was chosen in the combo, and what is stored is the text of the first broiler
        // kind.
        QCOMPARE(o.okno->DataF->tekst(QStringLiteral("RodzajStada")), QStringLiteral("stada poniżej 8 tyg."));
    }

    void aCorrectedFarmKeepsItsRowAndCancelWritesNothing() {
        Okno o;
        o.ferma(1, "111111111", "Kowalski");
        o.ferma(2, "222222222", "Nowak");
        // Without WHERE both farms get a kind. The one corrected below needs it, since a farm with
        // no flock kind would be refused on saving.
        o.s.b().exec(QStringLiteral("UPDATE Ferma SET RodzajStada = ?"), {QStringLiteral("stada powyżej 8 tyg.")});
        o.otworz();
        // With the highest number first, position 1 is farm 1. Choosing the second row makes the
        // last check worth something, because a list that jumped to its top would show farm 2.
        o.okno->DataF->ustawPozycje(1);
        o.klik("ComPopraw");
        QCOMPARE(o.e("TextWNI")->text(), QStringLiteral("111111111"));
        // The combo has to find the stored kind again, as a correction that lost it could not be
        // saved.
        QCOMPARE(o.combo("ComboRodzajStada")->currentText(), QStringLiteral("stada powyżej 8 tyg."));
        o.e("TextNazwisko")->setText(QStringLiteral("Zmieniony"));
        o.klik("ComAnulujFr");
        QVERIFY(o.wlaczone());
        // The name is read from the table and not from the list, so it shows that cancelling wrote
        // nothing.
        QCOMPARE(o.s.b().scalar(QStringLiteral("SELECT Nazwisko FROM Ferma WHERE IdFerma = 1")).toString(),
                 QStringLiteral("Kowalski"));
        o.klik("ComPopraw");
        o.e("TextNazwisko")->setText(QStringLiteral("Zmieniony"));
        o.klik("ComZapiszFr");  // its own WNI is no duplicate
        QCOMPARE(o.s.fx.messages.texts(), QStringList{});
        // Still two farms: the correction went into the existing row and did not add one.
        QCOMPARE(o.ileFerm(), 2);
        QCOMPARE(o.s.b().scalar(QStringLiteral("SELECT Nazwisko FROM Ferma WHERE IdFerma = 1")).toString(),
                 QStringLiteral("Zmieniony"));
        // After the save the list is again on the corrected farm and not on its first row.
        QCOMPARE(o.okno->DataF->pole(QStringLiteral("IdFerma")).toLongLong(), 1);
    }

    void theSearchMovesToTheNewestFarmOfTheWni() {
        Okno o;
        // Farms 1 and 3 share a WNI, so the search has a choice to make, and the one with the
        // higher number must win.
        o.ferma(1, "333333333", "Stary");
        o.ferma(2, "111111111");
        o.ferma(3, "333333333", "Nowy");
        // A quote in a WNI must reach the search as plain text and find its farm.
        o.ferma(4, "O'Brien");
        // The leading zero is there for the search for 12345678 below.
        o.ferma(5, "012345678");
        o.otworz();
        o.klik("ComZnajdz");
        QVERIFY(o.widoczny("FrameSzukaj"));
        // The search frame turns the window's commands off just as the farm frame does.
        QVERIFY(!o.c<QWidget>("ComDodaj")->isEnabled());
        // The box takes 13 characters, one more than the longest WNI a category allows (12).
        QCOMPARE(o.e("TextNrWNI")->maxLength(), 13);
        o.e("TextNrWNI")->setText(QStringLiteral("333333333"));
        o.klik("ComSzukFrSz");
        // The search starts from farm 5, the first in the list, and moves the list to farm 3. It
        // keeps every farm in the list, as the next search finds farm 4 from there.
        QCOMPARE(o.okno->DataF->pole(QStringLiteral("IdFerma")).toLongLong(), 3);
        o.e("TextNrWNI")->setText(QStringLiteral("O'Brien"));
        o.klik("ComSzukFrSz");
        QCOMPARE(o.okno->DataF->pole(QStringLiteral("IdFerma")).toLongLong(), 4);
        // A search without a match leaves the list on farm 4, found just before, and says nothing.
        // As numbers 12345678 and 012345678 would be equal and the list would go to farm 5.
        for (const char* brak : {"999", "12345678"}) {  // compared as texts, not as numbers
            o.e("TextNrWNI")->setText(QString::fromLatin1(brak));
            o.klik("ComSzukFrSz");
            QCOMPARE(o.okno->DataF->pole(QStringLiteral("IdFerma")).toLongLong(), 4);
        }
        QCOMPARE(o.s.fx.messages.texts(), QStringList{});
        // The frame stays open from one search to the next and is closed by its own button, which
        // also turns the commands on again.
        o.klik("ComAnulujFrSz");
        QVERIFY(!o.widoczny("FrameSzukaj"));
        QVERIFY(o.wlaczone());
    }
};
// The .moc include below belongs to the Q_OBJECT class of this .cpp and has to come after its
// declaration.
TAVREL_TEST(SalmonellaOknoTest)

#include "test_salmonella_okno.moc"
