// The first ASF register's batch and sample windows driven through their controls with the
// message boxes answered, over the district's ASF month file: what differs from the
// classical swine fever twin as tables of cases (the "30" materials, purpose and basis and
// their refusals, the animals' refusal in this register's words, the marking not searched
// for "|", the double click's district list, the three result lists closed to an
// "OPERATOR", the sixteen sample checks with the questions naming ASF), the columns written
// and loaded (PCR, the sample's identification number, the production type, the body mass
// kept by an edit), the search, the deletes (No keeps everything) and the protocol staged
// and rendered to PDF.
#include "core/globals.h"
#include "platform/codepage.h"
#include "platform/desktop/okna/desktop.h"
#include "platform/mail.h"
#include "platform/places.h"
#include "platform/report/report.h"
#include "programmes/asf/FormBadanieASF.h"
#include "programmes/asf/FormPartiaASF.h"
#include "programmes/asf/partia_asf.h"
#include "programmes/asf/probki_asf.h"
#include "programmes/asf/wymiana_asf.h"
#include "programmes/common/partie.h"
#include "support/na_ekranie.h"
#include "support/kontrolki.h"
#include "support/strona.h"
#include "support/testmain.h"
#include "test_asf_wspolne.h"
#include "test_csf_wspolne.h"
#include "test_wymiana_wspolne.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>

using namespace tavrel;
using namespace tavrel::test;

namespace {

// The month file of the district `kod` with the first register's windows over it.
struct AsfPierwsze : KontrolkiOkien<asf::FormPartiaASF, asf::FormBadanieASF> {
    // The default district lies in voivodeship 30, so a test that names no code gets the window
    // with the purpose and basis fields. Pass a code such as 1401 for the window without them.
    explicit AsfPierwsze(const QString& kod = QStringLiteral("3014")) : s(kod) {}
    // The windows are closed in the destructor body because the member s, which holds the main
    // window they were opened under, is destroyed straight after it.
    ~AsfPierwsze() { zamknij(); }
    // The month's base is looked up in the globals at each call, so a test that assigns another
    // month to g().BazaProgramu moves every helper built on b() to that month at once.
    const sql::Database& b() const { return g().BazaProgramu; }
    QString kod() const { return s.kod->text(); }
    // Writes batch nr with the fixture's district, "świń" and the pig tissue, and lets inne win
    // over these: partiaTrzy passes ASF "dzików" and gets a wild boar batch. A QVariant() in inne
    // stands for a column without a value.
    void partia(int nr, const QVariantMap& inne = {}) const {
        const QVariantMap w{{"POWIAT", kod()}, {"ASF", "świń"}, {"NazTkanka", "próbka tkanki świni"}};
        Asf::partia(b(), nr, MarzecAsf, Nadpisane(w, inne));
    }
    // Here id is the key that samples refer to, and partia ties the seat to its batch. The owner
    // is fixed, and the duplicate bar code message in sampleRefusalsInOrder quotes him, so
    // changing the name here breaks that row.
    void siedziba(int id, int partia, const QString& nr) const {
        b().insert(QStringLiteral("PartiaG"), {{"PartiaG", id}, {"Partia", partia}, {"NrGospod", nr},
                                               {"Wlasciciel", "Kowalski Jan"}, {"MiejscowoscPobr", "Nowa Wieś"}});
    }
    int ile(const QString& t) const { return Asf::ile(b(), t); }
    // Opens the batch window and forgets the messages recorded on the way, so that what a test
    // finds in komunikaty() comes from its own clicks. Call it again after changing rows behind
    // the window's back.
    asf::FormPartiaASF* otworz() {
        otworzOkno(&s.glowne, QStringLiteral("REDAGOWANIE ZLECENIA - AFRYKAŃSKI POMÓR ŚWIŃ"));
        s.fx.messages.clear();
        return okno;
    }
    asf::FormBadanieASF* otworzProbki() { return otworzProbkiOkna(&s.glowne); }
    // Reads the captions from the model, not from the header view, so a column the grid hides
    // would be listed as well.
    static QStringList naglowki(QTableView* t) {
        QStringList w;
        for (int k = 0; k < t->model()->columnCount(); ++k) w << t->model()->headerData(k, Qt::Horizontal).toString();
        return w;
    }
    msg::Recorder& komunikaty() { return s.fx.messages; }
    // Asks the window, not the application, for the focus, which gives the window's own focus
    // child even when another window is active.
    QWidget* fokus() const { return okno->focusWidget(); }
    // Enter in `pole` (focused) ends where Tab would: the next field, never the same one.
    void enterJakTab(const char* pole) const {
        // Tab is pressed first to learn the target, then the focus goes back to the same field and
        // Enter is pressed, so both keys start from one place.
        auto* w = c<QWidget>(pole);
        w->setFocus();
        QTest::keyClick(w, Qt::Key_Tab);
        QWidget* nastepne = fokus();
        // Tab has to leave the field. If the focus stayed on w, the last comparison would also
        // hold for an Enter that does nothing. A failed check returns from this helper only; the
        // failure is recorded and the calling test goes on.
        QVERIFY2(nastepne && nastepne != w, pole);
        w->setFocus();
        QTest::keyClick(w, Qt::Key_Return);
        QVERIFY2(fokus() == nastepne, pole);
    }
    void dwuklik() const {
        // The event is sent straight to the window object, so no child lying at (2, 2) can take
        // it, and it comes without the press and release that a simulated click would add.
        // sendEvent returns after the handler has run, so the effect can be checked at once.
        QMouseEvent e(QEvent::MouseButtonDblClick, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
        QCoreApplication::sendEvent(okno, &e);
    }

    // Batch 3: herd seat 21 with samples 2 and 1 (remarks over two lines, the circumstances
    // holding a carriage return), herd seat 22 without samples.
    void partiaTrzy() const {
        // These values are the source of zamowienie_partii_asf.txt, which the order file tests
        // compare byte for byte. Changing a value here, or in the seats and samples below, means
        // that the checked-in file has to change with it.
        partia(3, {{"IlProbek", "2"}, {"LECZNICA", "Vet-Med — Łódź, Polna 1"}, {"LEKARZ", "Jan Kos"}, {"Uwagi", "pilne\r\nważne"},
                   {"NaUzdrowieniu", "T"}, {"ASF", "dzików"}, {"CelBadania", "spełnienie wymagań prawnych"},
                   {"ProbkePobrano", "poza planem"}});
        // The owner holds a lone carriage return and the batch's remarks a full line break, so the
        // order file has to bring both kinds into one line's fields and still read back to the
        // same bytes.
        b().insert(QStringLiteral("PartiaG"), {{"PartiaG", 21}, {"Partia", 3}, {"NrGospod", "123456789-001"},
                                               {"Wlasciciel", "Koło łowieckie\rDąbrowa"}, {"MiejscowoscPobr", "Nowa Wieś"},
                                               {"NrPosesja", "Polna 5"}, {"MiejscowoscPobr1", "Zgierz"},
                                               {"NrPosesja1", "Długa 1"}, {"Uwagi", "brama"}});
        // After the seat's key come the number in the herd, the sample number and the bar code.
        // Sample 2 goes in before sample 1, so the order of insertion is not the order of the
        // numbers.
        Asf::probka(b(), 21, 2, 2, QStringLiteral("K2"), {{"NrKolczyka", "PL002"}, {"Wiek", 0.5}, {"WiekTyp", "m-c"},
                                                          {"Plec", "Locha"}, {"NrIdentProbki", "ID-2"}});
        Asf::probka(b(), 21, 1, 1, QStringLiteral("K1"),
                    {{"Gatunek", "Dzik"}, {"Plec", "Odyniec"}, {"Wiek", 2.5}, {"WiekTyp", "lat"},
                     {"Uwagi", "uwaga\r\ndruga"}, {"MasaCialaKg", "120"}, {"Uzytkowosc", "tuczna"},
                     {"Stwierdzono", "martwego"}, {"Znalezione", "padłe"}, {"OpisOkolicznosci", "rano\rprzy drodze"},
                     {"NrIdentProbki", "ID-1"}});
        // The seat without samples has to survive the trip through the file: two seats and two
        // samples are expected after an import, so a seat may not be dropped for want of sample
        // lines.
        b().insert(QStringLiteral("PartiaG"), {{"PartiaG", 22}, {"Partia", 3}, {"NrGospod", "PL22"},
                                               {"Wlasciciel", "Nowak"}, {"MiejscowoscPobr", "Borki"}});
    }
    // Gives either the lines of the order file or the place of a forbidden "|"; the caller must
    // ask which one it holds, since std::get throws on the other. Batch nr must exist in the
    // month, because the row is used without a check.
    std::variant<wymiana::Linie, wymiana::NiedozwolonySeparator> linie(int nr) const {
        const auto p = b().first(QStringLiteral("SELECT * FROM Partia WHERE Partia = ?"), {nr});
        return asf::LiniePlikuPartiiAsf(b(), *p, SiedzibyPartii(b(), nr));
    }

    Asf s;
};

// A new batch that passes every check in districts of 30, from which each case spoils one or two
// fields. Number 4 is free beside the batch 3 that the runner writes. The clinic is left empty on
// purpose: that passes in 3014 and 1401 and is refused in 0201.
asf::DanePartiiAsf dobraPartiaAsf(const QString& kod) {
    asf::DanePartiiAsf d;
    d.nr = QStringLiteral("4");
    d.powiat = kod;
    d.iloscProbek = QStringLiteral("3");
    d.oznaczenie = QStringLiteral("ASF");
    d.kodKraju = QStringLiteral("PL");
    d.tkanka = QStringLiteral("próbka tkanki dzika");
    d.dataPobr = QStringLiteral("15.03.2024");
    d.zwierzeta = QStringLiteral("dzików");
    d.celBadania = QStringLiteral("spełnienie wymagań prawnych");
    d.probkePobrano = QStringLiteral("poza planem");
    return d;
}

// A new sample that passes every check against the rows of sampleRefusalsInOrder: number 5, sample
// 9 and the bar code are unused there, the species fits a batch of "świń", and 6 months lies below
// the limit of 23,5.
asf::ProbkaAsf dobraProbkaAsf() {
    asf::ProbkaAsf p;
    p.nrStado = QStringLiteral("5");
    p.nrProbki = QStringLiteral("9");
    p.kodKreskowy = QStringLiteral("AB0000050");
    p.gatunek = QStringLiteral("Świnia");
    p.plec = QStringLiteral("Locha");
    p.wiek = QStringLiteral("6");
    p.wiekTyp = QStringLiteral("m-c");
    return p;
}

}  // namespace

// Each test builds its own fixture with its own month file and windows, so the tests depend
// neither on each other nor on their order. The slots ending in _data supply the rows that the
// test of the same name runs through.
class AsfPierwszeTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The purpose fields follow the voivodeship, the collector buttons a list of districts, and
    // the two are independent: 3003 has the purpose but no enabled collectors, 1603 the reverse.
    // In 30 the material list has five entries more than the single one of 16 and 14.
    void theWindowIn30And14_data() {
        QTest::addColumn<QString>("kod");
        QTest::addColumn<int>("materialy");
        QTest::addColumn<bool>("cel");
        QTest::addColumn<bool>("kolektory");  // enabled by the double click
        QTest::addColumn<bool>("eksport");    // ComCelabT shown by the double click
        QTest::newRow("3014") << "3014" << 6 << true << true << false;
        QTest::newRow("3003 not listed") << "3003" << 6 << true << false << false;
        QTest::newRow("1603 listed, 16") << "1603" << 1 << false << true << true;
        QTest::newRow("1401") << "1401" << 1 << false << false << false;
    }
    void theWindowIn30And14() {
        QFETCH(QString, kod);
        AsfPierwsze s(kod);
        // One material in the constant data, so a list of one entry shows that the districts
        // outside 30 get nothing added to the table's own rows.
        g().BazaStale.insert(QStringLiteral("TKANKA"), {{"NazTkanka", "krew"}});
        s.partia(1);
        s.partia(2);
        s.siedziba(1, 2, QStringLiteral("PL1"));
        s.otworz();
        QCOMPARE(s.okno->objectName(), QStringLiteral("FormPartiaASF"));
        QCOMPARE(s.c<QLabel>("Label9")->text(), QStringLiteral("REDAGOWANIE ZLECENIA - AFRYKAŃSKI POMÓR ŚWIŃ"));
        QCOMPARE(AsfPierwsze::naglowki(s.c<QTableView>("DBGridPartia")),
                 (QStringList{"Partia", "Ilość próbek", "Oznaczenie", "Wyniki", "Data wpisu wyników", "Lecznica",
                              "Lekarz", "Badanie Płatne", "Badanie na uzdrowieniu", "Data pobrania",
                              "Data do laboratorium", "Data rozp. badania", "Data zak. badania", "Nazwa tkanki", "Uwagi"}));
        QCOMPARE(AsfPierwsze::naglowki(s.c<QTableView>("DBGridPartiaG")),
                 (QStringList{"Nr kolejny siedziby", "Partia", "Nr siedziby stada", "Właściciel", "Miejscowość", "Ulica/Nr posesji",
                              "Uwagi"}));
        // Of batches 1 and 2 the window opens on 2, the highest number, and the seat written for
        // batch 2 belongs to the batch shown.
        QCOMPARE(s.c<QLabel>("LabPartia")->text(), QStringLiteral("2"));
        QTEST(s.c<QComboBox>("ComboTkanka")->count(), "materialy");
        QFETCH(bool, cel);
        // Position 5 exists only in the list of six, so the text is asked for in the 30 districts
        // alone; it is the last entry there.
        if (cel) QCOMPARE(s.c<QComboBox>("ComboTkanka")->itemText(5), QStringLiteral("próbka tkanki świni"));
        // isHidden is used and not isVisible, because the batch frame around these controls is
        // still closed: a child of a closed frame is never visible, but it counts as hidden only
        // when it was hidden itself.
        for (const char* n : {"LabCelBadania", "ComboCelBadania", "LabProbkePobrano", "ComboProbkePobrano"})
            QCOMPARE(!s.c<QWidget>(n)->isHidden(), cel);
        QCOMPARE(s.c<QLabel>("LabASF")->text(), QStringLiteral("ASF"));
        QCOMPARE(s.c<QComboBox>("ComboASF")->count(), 2);
        // the double click: the collector buttons shown, enabled for the listed districts
        s.dwuklik();
        QVERIFY(!s.c<QPushButton>("ComWczytKolektor")->isHidden());
        QTEST(s.c<QPushButton>("ComWczytKolektor")->isEnabled(), "kolektory");
        QTEST(s.c<QPushButton>("ComPlikKolektor")->isEnabled(), "kolektory");
        QTEST(!s.c<QPushButton>("ComCelabT")->isHidden(), "eksport");
        // A second double click takes the buttons away again, so the handler has to toggle them
        // and not just show them.
        s.dwuklik();
        QVERIFY(s.c<QPushButton>("ComWczytKolektor")->isHidden());
        // the print frame offers only the protocol it prints; it closes on Escape and on a
        // press elsewhere in the window, and the window's buttons come back
        s.klik("ComDrukuj");
        auto* wybor = s.c<QFrame>("FrameWynik");
        QVERIFY(wybor->isVisible());
        // findChild gives null for a control that does not exist, which proves the print buttons
        // of other registers are absent and not merely hidden.
        for (const char* n : {"ComDrBVDMD", "ComDrAujeszky", "ComDrPar"}) QVERIFY(!s.okno->findChild<QWidget*>(n));
        QCOMPARE(wybor->findChildren<QPushButton*>().size(), 1);
        // The key goes to the button inside the frame. The frame must use it up: the next checks
        // want the frame closed and the window behind it still open.
        QTest::keyClick(wybor->findChildren<QPushButton*>()[0], Qt::Key_Escape);
        QVERIFY(!wybor->isVisible());
        QVERIFY(s.okno->isVisible());
        QVERIFY(s.c<QPushButton>("ComDodajPr")->isEnabled());
        s.klik("ComDrukuj");
        QVERIFY(wybor->isVisible());
        auto* lista = s.c<QTableView>("DBGridPartia");
        // A table view receives its mouse events through the viewport, so the press has to be sent
        // there to count as one on the list.
        QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
        QVERIFY(!wybor->isVisible());
        QVERIFY(s.c<QPushButton>("ComDodajPr")->isEnabled());
        QVERIFY(s.komunikaty().entries.isEmpty());
        QCOMPARE(s.c<QPushButton>("ComDrASF")->text(), QStringLiteral("ASF"));
        // opened beside the print button, it leaves the lists' scroll bars and every control free
        const QStringList zakryte = WyborWydrukuZakrywa(s.okno);
        QVERIFY2(zakryte.isEmpty(), qPrintable(zakryte.join('\n')));
    }

    void aNewBatchIn30ProposesTheMarkingAndThePurpose() {
        AsfPierwsze s;
        s.partia(1);
        s.partia(2);
        s.partia(5);
        s.otworz();
        // The new batch is proposed in part: the marking and the purpose come filled in, while the
        // material, the basis and the animals stay empty for the user to choose.
        s.klik("ComDodajPr");
        QCOMPARE(s.c<QGroupBox>("FramePartia")->title(), QStringLiteral("NOWA PARTIA"));
        // The proposal is the highest number plus one. Batches 1, 2 and 5 give 6, not the 4 that
        // counting rows would give and not the gap at 3.
        QCOMPARE(s.c<QLineEdit>("TextNrPartii")->text(), QStringLiteral("6"));
        QCOMPARE(s.c<QComboBox>("ComboOznaczenie")->currentText(), QStringLiteral("ASF"));
        QCOMPARE(s.c<QComboBox>("ComboTkanka")->currentText(), QString());
        QCOMPARE(s.c<QComboBox>("ComboCelBadania")->currentText(), QStringLiteral("spełnienie wymagań prawnych"));
        QCOMPARE(s.c<QComboBox>("ComboProbkePobrano")->currentText(), QString());
        QCOMPARE(s.c<QComboBox>("ComboASF")->currentText(), QString());
        // the basis is asked for, then the batch is written with both
        s.c<QComboBox>("ComboTkanka")->setCurrentIndex(4);
        // Position 1 is "dzików" and position 4 of the materials is the wild boar tissue, as the
        // row read at the end shows. The basis is the one field left out, so the refusal can
        // concern nothing else.
        s.c<QComboBox>("ComboASF")->setCurrentIndex(1);
        s.klik("ComZapiszFr");
        QCOMPARE(s.komunikaty().texts(), QStringList{"Wybierz wartość dla pola: Próbkę pobrano!"});
        QCOMPARE(s.komunikaty().titles(), QStringList{"OSTRZEŻENIE"});
        // Still the three batches of the setup: a refused save leaves the table alone and the
        // frame's entries in place for the second try.
        QCOMPARE(s.ile("Partia"), 3);
        // The recorder adds up what was shown, so the first warning has to go before the second
        // save can be checked for silence.
        s.komunikaty().clear();
        s.c<QComboBox>("ComboProbkePobrano")->setCurrentIndex(1);
        s.klik("ComZapiszFr");
        QVERIFY(s.komunikaty().entries.isEmpty());
        QVERIFY(s.c<QGroupBox>("FramePartia")->isHidden());
        const auto r = s.b().first(QStringLiteral("SELECT * FROM Partia WHERE Partia = 6"));
        QCOMPARE(r->text("ASF"), QStringLiteral("dzików"));
        QCOMPARE(r->text("Oznaczenie"), QStringLiteral("ASF"));
        QCOMPARE(r->text("NazTkanka"), QStringLiteral("próbka tkanki dzika"));
        QCOMPARE(r->text("CelBadania"), QStringLiteral("spełnienie wymagań prawnych"));
        // The combo box offers the bases in the order of SposobyPobrania(), so position 1 on the
        // screen and element 1 of the list are the same text.
        QCOMPARE(r->text("ProbkePobrano"), wspolne::SposobyPobrania().at(1));
    }

    void aCorrectionLoadsThePurposeAndANullOpensEmpty() {
        AsfPierwsze s;
        // The marking and the clinic have no value in this row, and the window has to open it all
        // the same.
        s.partia(4, {{"CelBadania", "sprawdzenie stanu zdrowia zwierzęcia/stada"}, {"ProbkePobrano", "poza planem"},
                     {"Oznaczenie", QVariant()}, {"LECZNICA", QVariant()}});
        s.otworz();
        s.klik("ComPopraw");
        QVERIFY(s.komunikaty().entries.isEmpty());
        QCOMPARE(s.c<QGroupBox>("FramePartia")->title(), QStringLiteral("EDYCJA PARTII"));
        // An edit shows what is stored. The "ASF" that a new batch proposes must not appear here,
        // or merely opening and saving an old batch would change its marking.
        QCOMPARE(s.c<QComboBox>("ComboOznaczenie")->currentText(), QString());
        QCOMPARE(s.c<QComboBox>("ComboLecznica")->currentText(), QString());
        QCOMPARE(s.c<QComboBox>("ComboCelBadania")->currentText(),
                 QStringLiteral("sprawdzenie stanu zdrowia zwierzęcia/stada"));
        QCOMPARE(s.c<QComboBox>("ComboProbkePobrano")->currentText(), QStringLiteral("poza planem"));
        QCOMPARE(s.c<QComboBox>("ComboASF")->currentText(), QStringLiteral("świń"));
        // The other purpose is typed as text, and the save must then go through even though the
        // marking and the clinic are still empty.
        s.c<QComboBox>("ComboCelBadania")->setEditText(QStringLiteral("spełnienie wymagań prawnych"));
        s.klik("ComZapiszFr");
        QVERIFY(s.komunikaty().entries.isEmpty());
        QCOMPARE(s.b().scalar(QStringLiteral("SELECT CelBadania FROM Partia")).toString(),
                 QStringLiteral("spełnienie wymagań prawnych"));
    }

    void batchRefusalsInOrder_data() {
        QTest::addColumn<QString>("kod");
        QTest::addColumn<ZmianaPartiiSwin>("zmiana");
        QTest::addColumn<int>("numer");  // 0: passes
        QTest::addColumn<QString>("tekst");
        // A test row accepts only values of the column's exact type, and each lambda has a type of
        // its own, so z wraps them all into ZmianaPartiiSwin.
        auto z = [](auto f) { return ZmianaPartiiSwin(f); };
        const QString zwierzeta = "W polu 'Partia dotyczy afrykańskiego pomoru świń u:'\nWybierz z listy rozwijanej: "
                                  "świń lub dzików!";
        QTest::newRow("valid in 30") << "3014" << z([](auto&) {}) << 0 << "";
        QTest::newRow("valid in 14 without purpose") << "1401" << z([](auto& d) { d.celBadania.clear(); }) << 0 << "";
        QTest::newRow("| in the marking is no refusal") << "3014" << z([](auto& d) { d.oznaczenie = "A|F"; }) << 0 << "";
        // Two fields break the same rule at once. Check 2 reports a single field, and the expected
        // text fixes which one wins: the remarks, not the clinic.
        QTest::newRow("| in clinic and remarks names the remarks")
            << "3014" << z([](auto& d) { d.lecznica = "a|"; d.uwagi = "|"; }) << 2
            << "W polu Uwaga, znajduje się niedozwolony znak: |\nUsuń znak | i zapisz ponownie!";
        QTest::newRow("count abc") << "3014" << z([](auto& d) { d.iloscProbek = "abc"; }) << 3
                                   << "Nieprawidłowa ilość próbek. Popraw!";
        // The data is the unchanged valid batch; only the district differs. In 02 the empty clinic
        // is refused, in 30 and 14 it passes.
        QTest::newRow("02: no clinic") << "0201" << z([](auto&) {}) << 9
                                       << "Wybierz lecznicę!\nDane o lecznicy/lekarzu należy uzupełnić w menu Definicje -> Lekarz";
        QTest::newRow("no material") << "3014" << z([](auto& d) { d.tkanka.clear(); }) << 11 << "Wybierz rodzaj materiału!";
        QTest::newRow("animals typed") << "3014" << z([](auto& d) { d.zwierzeta = "owiec"; }) << 14 << zwierzeta;
        // Checks 15 and 16 exist only where the purpose and basis are asked for, so they shift the
        // numbers of the checks that follow them.
        QTest::newRow("30: no purpose") << "3014" << z([](auto& d) { d.celBadania.clear(); }) << 15
                                        << "Wybierz wartość dla pola: Cel badania!";
        QTest::newRow("30: no basis") << "3014" << z([](auto& d) { d.probkePobrano.clear(); }) << 16
                                      << "Wybierz wartość dla pola: Próbkę pobrano!";
        QTest::newRow("14: neither asked") << "1401" << z([](auto& d) {
            d.celBadania.clear();
            d.probkePobrano.clear();
        }) << 0 << "";
        QTest::newRow("number above 32767") << "3014" << z([](auto& d) { d.nr = "40000"; }) << 17
                                            << "Nieprawidłowy numer partii. Popraw!";
        // The same 40000 is refused as check 15 here and as check 17 in 3014, because 14 has no
        // purpose and basis checks in between. A check added before this point moves the expected
        // numbers of the later cases.
        QTest::newRow("14: number above 32767") << "1401" << z([](auto& d) { d.nr = "40000"; }) << 15
                                                << "Nieprawidłowy numer partii. Popraw!";
        // Batch 3 is written by the runner before the check, so 3 is taken while the valid batch's
        // 4 is free.
        QTest::newRow("a number the month holds") << "3014" << z([](auto& d) { d.nr = "3"; }) << 19
                                                  << "Partia o numerze: 3 już istnieje.\nZwiększ nr partii o 1!";
    }
    void batchRefusalsInOrder() {
        QFETCH(QString, kod);
        QFETCH(ZmianaPartiiSwin, zmiana);
        AsfPierwsze s(kod);
        s.partia(3);
        asf::DanePartiiAsf d = dobraPartiaAsf(kod);
        zmiana(d);
        // The check gets the month's base for the taken numbers and the constant base as well; it
        // gives an empty result when the batch may be saved, or the number of the first failed
        // check together with its box.
        const auto o = asf::SprawdzPartieAsf(d, true, kod, s.b(), g().BazaStale);
        QFETCH(int, numer);
        if (numer == 0) {
            // The message argument is evaluated even when the check holds, and o is empty then,
            // hence the condition before it is used.
            QVERIFY2(!o, o ? qPrintable(o->okno.text) : "");
            // a batch that passes is written, the purpose and basis only in "30"
            const auto w = asf::ZapiszPartieAsf(s.b(), d, std::nullopt, kod);
            const auto r = s.b().first(QStringLiteral("SELECT * FROM Partia WHERE Partia = ?"), {w.nr});
            // With 3014 and a purpose given both sides are false, so the column must hold text.
            // With 1401 both sides are true and the column must be empty.
            QCOMPARE(r->text("CelBadania").isEmpty(), !asf::CelBadaniaAsf(kod) || d.celBadania.isEmpty());
            return;
        }
        QVERIFY(o);
        QCOMPARE(o->numer, numer);
        QTEST(o->okno.text, "tekst");
        // Only the batch from the setup is there: a refused batch leaves no row behind.
        QCOMPARE(s.ile("Partia"), 1);
    }

    void sampleRefusalsInOrder_data() {
        QTest::addColumn<ZmianaProbkiOpisowej>("zmiana");
        QTest::addColumn<QStringList>("odpowiedzi");  // "T"/"N" for the questions in turn
        QTest::addColumn<int>("numer");               // 0: passes
        QTest::addColumn<QString>("tekst");
        auto z = [](auto f) { return ZmianaProbkiOpisowej(f); };
        QTest::newRow("valid") << z([](auto&, auto&) {}) << QStringList{} << 0 << "";
        QTest::newRow("| in sex and remarks") << z([](auto& p, auto&) { p.plec = "a|"; p.uwagi = "|"; }) << QStringList{}
                                              << 1 << "W polu Uwaga, znajduje się niedozwolony znak: |\nUsuń znak | i zapisz ponownie!";
        QTest::newRow("number in herd seat above 32767") << z([](auto& p, auto&) { p.nrStado = "40000"; }) << QStringList{}
                                                         << 2 << "Nieprawidłowy numer w stadzie. Popraw!";
        QTest::newRow("sample number x") << z([](auto& p, auto&) { p.nrProbki = "x"; }) << QStringList{} << 3
                                         << "Nieprawidłowy numer próbki. Popraw!";
        // Check 4 has two reasons with different texts, no number at all and too many months, so
        // the number alone does not tell them apart and the text is compared too.
        QTest::newRow("age no number: check 4") << z([](auto& p, auto&) { p.wiek = "6a"; }) << QStringList{} << 4
                                                << "Nieprawidłowy wiek. Popraw!";
        QTest::newRow("24 months: check 4 too")
            << z([](auto& p, auto&) { p.wiek = "24"; }) << QStringList{} << 4
            << "Dla typu wieku m-c, możesz max wpisać 23,5 miesiąca.\rWiększe wartości zapisuj jako całe lata!";
        QTest::newRow("no species") << z([](auto& p, auto&) { p.gatunek = " "; }) << QStringList{} << 5 << "Wybierz gatunek!";
        // The refusal comes from a question answered No and brings no text of its own, so the
        // expected text is that of the question.
        QTest::newRow("goat: A No") << z([](auto& p, auto&) { p.gatunek = "Koza"; }) << QStringList{"N"} << 6
                                    << "Wybrano gatunek inny niż świnia!\rCzy na pewno chcesz badać ASF dla gatunku: Koza?";
        // A goat in a batch of "świń" raises two questions in turn: it is no pig, and it is not
        // the species the batch declared. Yes to the first leads to the second, and No there
        // refuses as check 7 instead of 6.
        QTest::newRow("goat: A Yes, B No")
            << z([](auto& p, auto&) { p.gatunek = "Koza"; }) << QStringList{"T", "N"} << 7
            << "Wybrano gatunek inny niż zadeklarowany na poziomie partii!\rCzy na pewno chcesz badać ASF dla gatunku: Koza?";
        // The species and the batch's animals agree, so neither question may come up. One that did
        // would be answered No for want of an answer and would refuse the sample.
        QTest::newRow("wild boar in a wild boar batch") << z([](auto& p, auto& k) {
            p.gatunek = "Dzik";
            k.zwierzeta = "dzików";
        }) << QStringList{} << 0 << "";
        QTest::newRow("no sex") << z([](auto& p, auto&) { p.plec = ""; }) << QStringList{} << 8 << "Wybierz płeć!";
        QTest::newRow("no age") << z([](auto& p, auto&) { p.wiek = ""; }) << QStringList{} << 9 << "Wpisz wiek!";
        QTest::newRow("no unit") << z([](auto& p, auto&) { p.wiekTyp = ""; }) << QStringList{} << 10 << "Wybierz typ wieku!";
        // Eight weeks are to be written as 2 months, so 7 is the highest number of weeks.
        QTest::newRow("8 weeks") << z([](auto& p, auto&) { p.wiek = "8"; p.wiekTyp = "tyg"; }) << QStringList{} << 11
                                 << "Dla typu wieku podawanego w tygodniach, możesz max wpisać 7 tyg.\rWartość 8 tygodni "
                                    "należy zapisać jako 2 m-c.\rWiększe wartości zapisuj jako miesiące lub lata!";
        // Below two years the age is kept in months, so 1 year is refused and 2 is the first whole
        // number of years to pass.
        QTest::newRow("1 year") << z([](auto& p, auto&) { p.wiek = "1"; p.wiekTyp = "lat"; }) << QStringList{} << 12
                                << "Wiek poniżej 2 lat zapisuj w miesiącach (1-23 m-c)\rWiększe wartości zapisuj jako lata!";
        // Twenty characters are too many for a bar code; k.nowa = false makes this the check of an
        // existing sample.
        QTest::newRow("an edit's code of 20") << z([](auto& p, auto& k) {
            p.kodKreskowy = QString(20, u'1');
            k.nowa = false;
        }) << QStringList{} << 13 << "Zbyt długi kod kreskowy!\rPopraw!";
        // K1 belongs to the sample set up in batch 3, and the message leads the user to it: batch,
        // date of sampling, seat PL21, owner and sample number all come from the row found, not
        // from the one being entered.
        QTest::newRow("code of the month") << z([](auto& p, auto&) { p.kodKreskowy = "K1"; }) << QStringList{} << 14
                                           << "Kod kreskowy: K1 już istnieje w partii nr:  3\r     Data pobrania próbek:  "
                                              "15.03.2024\r     Nr siedziby stada:  PL21\r     Właściciel:  "
                                              "Kowalski Jan\r     Próbka nr:  1\rPopraw!";
        // The comparison is by value: "01" equals the stored 1, although the texts differ. The
        // message repeats the number as it was typed.
        QTest::newRow("number in the herd seat as 01") << z([](auto& p, auto&) { p.nrStado = "01"; }) << QStringList{}
                                                       << 15 << "Nr w stadzie: 01 już istnieje! Popraw!";
        // Number 2 belongs to a sample in seat 22 while the edited one is in seat 21. Sample
        // numbers have to be unique in the whole batch, numbers in the herd only within one seat.
        QTest::newRow("number of another herd seat's sample")
            << z([](auto& p, auto&) { p.nrProbki = "2"; }) << QStringList{} << 16
            << "Nr próbki: 2 w edytowanej partii już istnieje! Popraw!";
    }
    void sampleRefusalsInOrder() {
        QFETCH(ZmianaProbkiOpisowej, zmiana);
        QFETCH(QStringList, odpowiedzi);
        AsfPierwsze s;
        s.partia(3);
        s.siedziba(21, 3, QStringLiteral("PL21"));
        s.siedziba(22, 3, QStringLiteral("PL22"));
        // Both seats hold a number 1 in the herd, but the samples are 1 and 2. That is what
        // separates the two uniqueness rules: the first is kept per seat, the second across the
        // batch.
        Asf::probka(s.b(), 21, 1, 1, QStringLiteral("K1"));
        Asf::probka(s.b(), 22, 1, 2, QStringLiteral("K2"));
        asf::ProbkaAsf p = dobraProbkaAsf();
        asf::KontekstProbkiAsf k;
        k.baza = s.b();
        k.partia = 3;
        // The sample being checked belongs to seat 21, so only the numbers of that seat count as
        // taken in the herd.
        k.partiaG = 21;
        k.zwierzeta = QStringLiteral("świń");
        zmiana(p, k);
        QStringList pytania;
        // Stands in for the question box: it notes the question and takes the next prepared
        // answer. With none left it answers No, so an unexpected question ends in a refusal
        // instead of passing unseen.
        const wspolne::Pytaj pytaj = [&](const msg::Box& b) {
            pytania << b.text;
            return !odpowiedzi.isEmpty() && odpowiedzi.takeFirst() == QLatin1String("T");
        };
        const auto o = asf::SprawdzProbkeAsf(p, k, pytaj);
        QFETCH(int, numer);
        if (numer == 0) {
            QVERIFY2(!o, o ? qPrintable(o->okno.text) : "");
            return;
        }
        QVERIFY(o);
        QCOMPARE(o->numer, numer);
        QFETCH(QString, tekst);
        // A refusal that came from a question has an empty box text, and then the last question
        // asked is compared. With the goat answered Yes and No that is the second of the two.
        QCOMPARE(o->okno.text.isEmpty() ? pytania.value(pytania.size() - 1) : o->okno.text, tekst);
    }

    void theSampleWindowRecordsPcrIdentificationAndUse_data() {
        QTest::addColumn<QString>("rodzaj");
        QTest::addColumn<bool>("wyniki");
        QTest::newRow("administrator") << "ADMINISTRATOR" << true;
        // The role is lower case with blanks around it and still has to count as an operator, so
        // the comparison must ignore both.
        QTest::newRow("operator in blanks") << " operator " << false;
    }
    void theSampleWindowRecordsPcrIdentificationAndUse() {
        QFETCH(QString, rodzaj);
        AsfPierwsze s;
        s.partia(3);
        s.siedziba(21, 3, QStringLiteral("PL21"));
        // The body mass is written here directly. No step below touches it in the window, so the
        // 120 can survive the edit only if the save carries it over.
        Asf::probka(s.b(), 21, 1, 1, QStringLiteral("K1"),
                    {{"PCR", "dodatni"}, {"NrIdentProbki", "ID-7"}, {"Uzytkowosc", "tuczna"}, {"MasaCialaKg", "120"},
                     {"Plec", "Locha"}, {"Wiek", 6.0}, {"WiekTyp", "m-c"}});
        // The role is set before either window is opened, so both open under it.
        g().OperatorRodzaj = rodzaj;
        s.otworz();
        QVERIFY(s.otworzProbki());
        QCOMPARE(s.probki->windowTitle(), QStringLiteral("AFRYKAŃSKI POMÓR ŚWIŃ - PRÓBKI"));
        QCOMPARE(AsfPierwsze::naglowki(s.p<QTableView>("DBGridBad")),
                 (QStringList{"Numer stada", "Numer próbki", "Kod kreskowy", "Numer kolczyka", "Numer indywidualny",
                              "Gatunek", "Płeć", "Wiek", "Typ", "Wynik Elisa", "Wynik PCR", "Wynik ogólny",
                              "Nr Identyfikacyjny próbki", "Uwagi"}));
        QFETCH(bool, wyniki);
        for (const char* n : {"ComboElisa", "ComboPCR", "ComboWynik"}) QCOMPARE(s.p<QComboBox>(n)->isEnabled(), wyniki);
        QCOMPARE(s.p<QComboBox>("ComboUzytkowosc")->count(), 2);
        // an edit loads the three and keeps the body mass
        s.klikP("ComPopraw");
        QCOMPARE(s.p<QComboBox>("ComboPCR")->currentText(), QStringLiteral("dodatni"));
        QCOMPARE(s.p<QLineEdit>("TextNrIdentProbki")->text(), QStringLiteral("ID-7"));
        QCOMPARE(s.p<QComboBox>("ComboUzytkowosc")->currentText(), QStringLiteral("tuczna"));
        s.p<QLineEdit>("TextNrIdentProbki")->setText(QStringLiteral("ID-8"));
        s.p<QComboBox>("ComboUzytkowosc")->setEditText(QStringLiteral("rozrodowa"));
        // "not for testing" with Yes empties the three results
        s.komunikaty().answer(msg::Answer::Yes);
        s.p<QCheckBox>("CheckNieBadaj")->setChecked(true);
        // This holds in both rows: for an operator the lists are closed to typing, but a Yes to
        // "not for testing" still empties them.
        QCOMPARE(s.p<QComboBox>("ComboPCR")->currentText(), QString());
        s.klikP("ComZapiszFr");
        // The closed frame is the sign of a successful save. If it stays open, the recorded
        // messages are printed to show which check refused.
        QVERIFY2(s.p<QGroupBox>("FrameProbka")->isHidden(), qPrintable(s.komunikaty().texts().join('|')));
        auto r = s.b().first(QStringLiteral("SELECT * FROM Badanie"));
        QCOMPARE(r->text("NrIdentProbki"), QStringLiteral("ID-8"));
        QCOMPARE(r->text("Uzytkowosc"), QStringLiteral("rozrodowa"));
        QCOMPARE(r->text("PCR"), QString());
        QCOMPARE(r->text("NieBadaj"), QStringLiteral("T"));
        QCOMPARE(r->text("MasaCialaKg"), QStringLiteral("120"));
        // a new sample: the numbers proposed, the three emptied, the body mass empty
        s.klikP("ComDodajPr");
        // The seat holds a sample numbered 1, so 2 is proposed. The fields checked next must not
        // carry over ID-8 and "rozrodowa" from the sample just edited.
        QCOMPARE(s.p<QLineEdit>("TextNrStado")->text(), QStringLiteral("2"));
        QCOMPARE(s.p<QLineEdit>("TextNrIdentProbki")->text(), QString());
        QCOMPARE(s.p<QComboBox>("ComboUzytkowosc")->currentText(), QString());
        s.p<QLineEdit>("TextKodKreskowy")->setText(QStringLiteral("K9"));
        s.p<QComboBox>("ComboPlec")->setEditText(QStringLiteral("Locha"));
        s.p<QLineEdit>("TextWiek")->setText(QStringLiteral("6"));
        s.p<QComboBox>("ComboWiek")->setEditText(QStringLiteral("m-c"));
        s.p<QLineEdit>("TextNrIdentProbki")->setText(QStringLiteral("ID-9"));
        // A disabled combo box still takes a text set by code, so the result is entered only where
        // a user could have typed it; otherwise the operator's row would test something impossible
        // on the screen.
        if (wyniki) s.p<QComboBox>("ComboPCR")->setEditText(QStringLiteral("ujemny"));
        s.klikP("ComZapiszFr");
        r = s.b().first(QStringLiteral("SELECT * FROM Badanie WHERE KodKreskowy = 'K9'"));
        QVERIFY(r);
        QCOMPARE(r->text("NrIdentProbki"), QStringLiteral("ID-9"));
        QCOMPARE(r->text("PCR"), wyniki ? QStringLiteral("ujemny") : QString());
        // The 120 of the sample edited before must not leak into the new one.
        QCOMPARE(r->text("MasaCialaKg"), QString());
    }

    void searchAndDeletes() {
        AsfPierwsze s;
        s.partia(2);
        s.siedziba(11, 2, QStringLiteral("PL11"));
        s.partia(3);
        s.siedziba(21, 3, QStringLiteral("PL21"));
        s.siedziba(22, 3, QStringLiteral("PL22"));
        Asf::probka(s.b(), 22, 1, 1, QStringLiteral("K22"));
        s.otworz();
        // The highest number stands first, so row 1 of batches 3 and 2 is batch 2. Starting there
        // means the search has to change the batch to find K22.
        s.c<QTableView>("DBGridPartia")->selectRow(1);
        QCOMPARE(s.c<QLabel>("LabPartia")->text(), QStringLiteral("2"));
        // the bar code of the month's batch 3, second herd seat
        s.klik("ComSzukaj");
        s.c<QLineEdit>("TextNrKolczykaS")->setText(QStringLiteral("K22"));
        s.klik("ComSzukFrS");
        QCOMPARE(s.c<QLabel>("LabPartia")->text(), QStringLiteral("3"));
        // K22 hangs on the second seat of batch 3, so the search must move both lists, the batches
        // to 3 and the seats to row 1.
        QCOMPARE(s.c<QTableView>("DBGridPartiaG")->currentIndex().row(), 1);
        // No to the batch question keeps everything
        s.komunikaty().clear();
        // Answers are taken in the order they are queued. One No is enough here, because refusing
        // the batch question must end the delete before the seats are asked about.
        s.komunikaty().answer(msg::Answer::No);
        s.klik("ComUsun");
        QCOMPARE(s.ile("Partia"), 2);
        QCOMPARE(s.ile("PartiaG"), 3);
        // Yes, then No for one herd seat and Yes for the other: the one kept stays with its
        // batch
        s.komunikaty().answer(msg::Answer::Yes);
        s.komunikaty().answer(msg::Answer::No);
        s.komunikaty().answer(msg::Answer::Yes);
        // The batch found by the search, number 3, is still the current one, so the questions
        // concern it and its two seats.
        s.klik("ComUsun");
        QCOMPARE(s.ile("Partia"), 2);
        // Three seats less the one confirmed: PL11 of batch 2 and one seat of batch 3. Since a
        // seat remains, its batch has to remain too, although the batch question was answered Yes.
        QCOMPARE(s.ile("PartiaG"), 2);
        QCOMPARE(s.b().scalar(QStringLiteral("SELECT count(*) FROM PartiaG WHERE Partia = 3")).toInt(), 1);
    }

    void orderFileEqualsTheCheckedInFileAndReadsBack() {
        AsfPierwsze s;
        s.partiaTrzy();
        const auto l = s.linie(3);
        QVERIFY(std::holds_alternative<wymiana::Linie>(l));
        QTemporaryDir d;
        // The name is made from the marking, the district, the date turned round and the batch
        // number: 3014, 15.03.2024 and 3 give ASF_3014_20240315-3.
        const QString cel = d.filePath(asf::NazwaPlikuPartiiAsf("3014", MarzecAsf, "3", QString()));
        QVERIFY(cel.endsWith("ASF_3014_20240315-3"));
        cp1250::writeLines(cel, std::get<wymiana::Linie>(l));
        const QByteArray bajty = czytaj(cel);
        const QString oczekiwany = Dane("zamowienie_partii_asf.txt");
        // With this variable set the run first overwrites the expected file with its own bytes, so
        // the comparison that follows then holds whatever was written. Set it only to accept an
        // intended change of the format.
        if (qEnvironmentVariableIsSet("TAVREL_NOWE_WZORCE")) {
            QFile f(oczekiwany);
            f.open(QIODevice::WriteOnly);
            f.write(bajty);
        }
        QCOMPARE(bajty, czytaj(oczekiwany));
        // 19 fields in the header, 8 in a herd line, 19 in a sample line, each closed by "|"
        QVERIFY(SeparatoryLinii(bajty, {{"[PartiaASF]|", 19}, {"[PartiaG]|", 8}}, 19));
        // The bytes are the Windows-1250 codes of ó, ł and ń. After "poza planem" come four
        // separators: its own and those of three empty fields. A hex escape swallows any hex
        // digits behind it; the characters that follow here are none.
        QVERIFY(bajty.contains("|dzik\xf3w|spe\xb3nienie wymaga\xf1 prawnych|poza planem||||\r\n"));
        QCOMPARE(asf::TematPlikuPartiiAsf(*s.b().first("SELECT * FROM Partia")),
                 QString("ASF-Powiat: 3014, data pobrania: 15.03.2024, ilość próbek: 2"));
        // read back into an empty batch of another month and written again: the same bytes
        const QStringList wczytane = cp1250::readLines(oczekiwany, cp1250::LoneLf::InLine);
        // From here on s.b() and the helpers work on April, which has none of the March seats and
        // samples, so the counts below are those of the import alone.
        g().BazaProgramu = s.s.miesiac(4);
        // The batch row is prepared with the values of the March one so that the two files can be
        // equal. Its remarks hold a blank and a line feed where March had a full line break, and
        // both must come out as the same bytes.
        s.partia(3, {{"IlProbek", "2"}, {"LECZNICA", "Vet-Med — Łódź, Polna 1"}, {"LEKARZ", "Jan Kos"}, {"Uwagi", "pilne \nważne"},
                     {"NaUzdrowieniu", "T"}, {"ASF", "dzików"}, {"CelBadania", "spełnienie wymagań prawnych"},
                     {"ProbkePobrano", "poza planem"}});
        const auto w = asf::WczytajPlikPartiiAsf(s.b(), wczytane, 3);
        QVERIFY(w.naglowek);
        QCOMPARE(s.ile("PartiaG"), 2);
        QCOMPARE(s.ile("Badanie"), 2);
        QCOMPARE(s.b().scalar(QStringLiteral("SELECT NrIdentProbki FROM Badanie WHERE NrProbki = 1")).toString(),
                 QStringLiteral("ID-1"));
        const auto znow = s.linie(3);
        cp1250::writeLines(d.filePath("x"), std::get<wymiana::Linie>(znow));
        // Equal bytes mean that nothing the format carries was lost or changed between writing,
        // reading and writing again, the seat without samples included.
        QCOMPARE(czytaj(d.filePath("x")), bajty);
    }

    void orderFileRefusals() {
        AsfPierwsze s;
        s.partiaTrzy();
        // a "|" refuses the file naming the row and the column
        s.b().exec(QStringLiteral("UPDATE Badanie SET NrIdentProbki = 'a|b' WHERE NrProbki = 2"));
        const auto l = s.linie(3);
        QVERIFY(std::holds_alternative<wymiana::NiedozwolonySeparator>(l));
        QVERIFY(std::get<wymiana::NiedozwolonySeparator>(l).miejsce.contains(QStringLiteral("NrIdentProbki")));
        // sample lines before the first herd line refuse the import; nothing is written
        s.partia(7);
        // The second line is a sample line, and no herd line has named the seat it belongs to. The
        // reader must stop with Blad.
        QVERIFY_THROWS_EXCEPTION(Blad, asf::WczytajPlikPartiiAsf(s.b(), {"[PartiaASF]|", "1|1|PL|"}, 7));
        QCOMPARE(s.b().scalar(QStringLiteral("SELECT count(*) FROM PartiaG WHERE Partia = 7")).toInt(), 0);
        // The pre-scan for duplicates has to recognise the same header mark as the reader; with
        // another mark it would not find the header of this register's files.
        QCOMPARE(asf::UkladDuplikatowAsf().znacznikNaglowka, asf::ZnacznikPartiiAsf);
    }

    // The order file through "P&lik/Mail" (mailed, never packed), then the month emptied, the
    // header read into a new batch with its purpose and basis, the batch saved and the rest of
    // the same file read into it: written again, the same bytes.
    // Enter moves on in the batch frame, the herd frame and the search frame as Tab does.
    void enterMovesToTheNextField_data() {
        // The first column names the button that opens a frame, not the frame itself; the second
        // names the field the keys are pressed in.
        QTest::addColumn<QString>("ramka");
        QTest::addColumn<QString>("pole");
        QTest::newRow("batch number") << "ComDodajPr" << "TextNrPartii";
        QTest::newRow("district") << "ComDodajPr" << "TextPowiat";
        QTest::newRow("herd number") << "ComDodajG" << "TextNrGospodarstwa";
        QTest::newRow("seat's place") << "ComDodajG" << "TextMiejscowoscPobr";
        QTest::newRow("search by bar code") << "ComSzukaj" << "TextNrKolczykaS";
    }
    void enterMovesToTheNextField() {
        QFETCH(QString, ramka);
        QFETCH(QString, pole);
        AsfPierwsze s;
        s.partia(2);
        s.otworz();
        QApplication::setActiveWindow(s.okno);
        // The window has to be the active one before the keys are sent, because keyboard focus is
        // given only inside an active window.
        QVERIFY(QTest::qWaitForWindowActive(s.okno));
        s.klik(qPrintable(ramka));
        s.enterJakTab(qPrintable(pole));
        QVERIFY(s.komunikaty().entries.isEmpty());
    }

    // A right press on the batch frame's district box opens menu1; its "Ukryj" leaves the
    // frame open and the district as it was.
    void theDistrictBoxOpensMenu1() {
        AsfPierwsze s;
        s.partia(2);
        s.otworz();
        s.klik("ComDodajPr");
        auto* powiat = s.c<QLineEdit>("TextPowiat");
        const QString przed = powiat->text();
        QCOMPARE(WpisyMenuPoPrawymKliku(s.okno, powiat, "menu1"),
                 (QStringList{"Wstaw kod powiatu", "Dopisz lecznicę/lekarza", "-", "Ukryj"}));
        s.okno->findChild<QAction*>(QStringLiteral("menUkryj"))->trigger();
        QVERIFY(s.c<QGroupBox>("FramePartia")->isVisible());
        QCOMPARE(powiat->text(), przed);
    }

    // The order file of batch 3 read into batch 9 of the same month: its bar codes are the
    // month's under the same herd number, so the pre-scan asks; No reads nothing, Yes (to
    // each question) reads every herd seat and sample.
    void thePreScanQuestionDecidesTheReading_data() {
        QTest::addColumn<bool>("tak");
        QTest::newRow("No reads nothing") << false;
        QTest::newRow("Yes reads the file") << true;
    }
    void thePreScanQuestionDecidesTheReading() {
        QFETCH(bool, tak);
        PlikiPartii<AsfPierwsze> w;
        w.c.partiaTrzy();
        w.c.otworz();
        // The window stands on batch 3 now, so that is the batch written to the file.
        const QString plik = w.zapisz(QStringLiteral("plik"));
        // Batch 9 is added behind the window, which has to be opened again to see it. The check
        // that follows matters because the file is read into the batch shown, and that must be 9.
        w.c.partia(9);
        w.c.otworz();
        QCOMPARE(w.c.c<QLabel>("LabPartia")->text(), QStringLiteral("9"));
        w.pliki.choose(plik);
        // Four equal answers are queued, so the outcome does not depend on how many questions the
        // two known bar codes raise.
        for (int i = 0; i < 4; ++i) w.c.komunikaty().answer(tak ? msg::Answer::Yes : msg::Answer::No);
        w.c.klik("ComPlik");
        QVERIFY(!w.c.komunikaty().entries.isEmpty());
        QCOMPARE(w.c.komunikaty().titles().first(), QStringLiteral("Kontrola poprawności!"));
        QVERIFY(w.c.komunikaty().texts().first().startsWith(QStringLiteral("Kod kreskowy: K1")));
        // Counts the rows of one table that belong to batch 9. Both the seats and the samples have
        // a PartiaG column, so one query serves both; the table name is put in as text because a
        // placeholder can stand only for a value.
        const auto wPartii9 = [&](const char* t) {
            return w.c.b()
                .scalar(QStringLiteral("SELECT count(*) FROM %1 WHERE PartiaG IN (SELECT PartiaG FROM PartiaG "
                                       "WHERE Partia = 9)")
                            .arg(QString::fromLatin1(t)))
                .toInt();
        };
        QCOMPARE(wPartii9("PartiaG"), tak ? 2 : 0);
        QCOMPARE(wPartii9("Badanie"), tak ? 2 : 0);
        // Yes adds copies to batch 9 and leaves batch 3 as it was: two seats and two more make 4.
        // After No the two of batch 3 are all there is.
        QCOMPARE(w.c.ile("PartiaG"), tak ? 4 : 2);
        QCOMPARE(w.c.ile("Badanie"), tak ? 4 : 2);
        // The Close button must be usable after either answer; a No may not leave the window
        // locked.
        QVERIFY(w.c.c<QPushButton>("ComZamk")->isEnabled());
    }

    // A new herd seat saved through this window: the owner's label in this register's words,
    // the seat and its register row written together, the grid's caption counting it.
    void aHerdSeatIsSavedUnderTheHuntersLabel() {
        AsfPierwsze s;
        s.partia(5);
        s.otworz();
        // The register may hold rows already, so the count before the save is kept and the end is
        // compared with one more.
        const int wRejestrze = Asf::ile(g().BazaStale, QStringLiteral("Gospodarstwo"));
        s.klik("ComDodajG");
        QCOMPARE(s.c<QLabel>("LabWlasciciel")->text(), QStringLiteral("Właściciel/ Myśliwy/Koło łow."));
        QCOMPARE(s.c<QGroupBox>("FramePartiaG")->title(), QStringLiteral("NOWA SIEDZIBA STADA"));
        wypelnijSiedzibe(s, QStringLiteral("123456789-001"));
        // The helper has filled the whole frame; the owner alone is replaced, so the row read back
        // shows the text typed here.
        s.c<QLineEdit>("TextWlasciciel")->setText(QStringLiteral("Koło łowieckie Dąbrowa"));
        s.klik("ComZapiszFrNaPIW");
        QCOMPARE(s.komunikaty().texts(), QStringList{});
        QVERIFY(s.c<QGroupBox>("FramePartiaG")->isHidden());
        // The caption is compared with its blanks, which are part of the text. It must count the
        // new seat without the window being opened again.
        QCOMPARE(s.c<QLabel>("DBGridPartiaGCaption")->text(),
                 QStringLiteral("SIEDZIBY STAD NALEŻĄCE DO ZLECENIA NR: 5               ILOŚĆ STAD: 1"));
        const auto r = s.b().first(QStringLiteral("SELECT * FROM PartiaG"));
        QVERIFY(r);
        QCOMPARE(r->value("Partia").toInt(), 5);
        QCOMPARE(r->text("NrGospod"), QStringLiteral("123456789-001"));
        QCOMPARE(r->text("Wlasciciel"), QStringLiteral("Koło łowieckie Dąbrowa"));
        QCOMPARE(r->text("NrPosesja1"), QStringLiteral("Polna 5"));
        QCOMPARE(Asf::ile(g().BazaStale, QStringLiteral("Gospodarstwo")), wRejestrze + 1);
    }

    void theWindowWritesMailsAndReadsItsOrderFileBack() {
        AsfPierwsze s;
        QDir().mkpath(s.s.fx.local(R"(C:\Tavrel\Eksport)"));
        QList<mail::Wiadomosc> wyslane;
        // The sender is replaced by one that only notes the message, so nothing leaves the machine
        // during the test.
        mail::setNadawca([&](const mail::Wiadomosc& w) {
            wyslane << w;
            return mail::Wynik{};
        });
        desktop::Recorder pliki;
        s.partiaTrzy();
        g().BazaStale.exec("DELETE FROM PODATNIK");
        // The table is emptied first so that this row is the only one. The address has blanks on
        // both sides, and the message must go out without them.
        g().BazaStale.insert("PODATNIK", {{"MailLabASF", " asf@piwet.pl "}});
        // With this parameter set the file still has to be the plain order file: its bytes are
        // compared below, and the attachment must be that very file.
        g().BazaStale.insert("PARAMETRY", {{"KLUCZ", "Szyfr7z"}, {"PARAM3", true}});
        s.otworz();
        const QString cel = s.s.fx.local(R"(C:\Tavrel\Eksport\pierwszy)");
        pliki.choose(cel);
        s.komunikaty().answer(msg::Answer::Yes);
        s.klik("ComMail");
        // The sender refers to a local list, so it must not outlive the test. It is taken back
        // before the first check, because a failed check returns at once and would skip this line.
        mail::setNadawca({});
        QCOMPARE(czytaj(cel), czytaj(Dane("zamowienie_partii_asf.txt")));
        QCOMPARE(wyslane.size(), 1);
        QCOMPARE(wyslane[0].adresat, QStringLiteral("asf@piwet.pl"));
        QVERIFY(wyslane[0].temat.startsWith(QStringLiteral("ASF-Powiat: 3014")));
        QCOMPARE(places::local(wyslane[0].zalacznik), cel);
        // Samples, then seats, then batches: the rows that refer to others go before the ones they
        // refer to.
        for (const char* t : {"Badanie", "PartiaG", "Partia"}) s.b().exec(QStringLiteral("DELETE FROM ") + QString::fromLatin1(t));
        s.otworz();
        // With this box ticked the file's header fills the batch frame first, and the rest waits
        // until the batch is saved.
        s.c<QCheckBox>("CheckWczyt")->setChecked(true);
        pliki.choose(cel);
        s.klik("ComWczytPart");
        QCOMPARE(s.komunikaty().texts(), QStringList{});
        QVERIFY(s.c<QGroupBox>("FramePartia")->isVisible());
        // The window remembers in TrybWczytania that a file is still to be read. It must be empty
        // again after the save, or the next batch saved would be taken for part of an import.
        QCOMPARE(s.okno->TrybWczytania, QStringLiteral("WczytAuto"));
        QCOMPARE(s.c<QComboBox>("ComboASF")->currentText(), QStringLiteral("dzików"));
        QCOMPARE(s.c<QComboBox>("ComboCelBadania")->currentText(), QStringLiteral("spełnienie wymagań prawnych"));
        QCOMPARE(s.c<QComboBox>("ComboProbkePobrano")->currentText(), QStringLiteral("poza planem"));
        s.c<QLineEdit>("TextNrPartii")->setText(QStringLiteral("3"));
        s.klik("ComZapiszFr");
        QCOMPARE(s.komunikaty().texts(), QStringList{});
        QCOMPARE(s.okno->TrybWczytania, QString());
        // No button but Save was pressed since the header was read, so the save itself has to
        // bring in the seats and the samples of the file.
        QCOMPARE(s.ile("PartiaG"), 2);
        QCOMPARE(s.ile("Badanie"), 2);
        const QString drugi = s.s.fx.local(R"(C:\Tavrel\Eksport\drugi)");
        pliki.choose(drugi);
        // The answer is No this time, and the file still has to be written: the question decides
        // about the mailing only.
        s.komunikaty().answer(msg::Answer::No);
        s.klik("ComMail");
        QCOMPARE(czytaj(drugi), czytaj(cel));
    }

    // A header closed after the remarks is of an older version: said, the frame kept; one
    // closed after the recovery mark is read without a word.
    void anOlderHeader_data() {
        QTest::addColumn<int>("pol");
        QTest::addColumn<bool>("stara");
        QTest::newRow("ends with the remarks") << 9 << true;
        QTest::newRow("ends with the recovery mark") << 10 << false;
    }
    void anOlderHeader() {
        QFETCH(int, pol);
        AsfPierwsze s;
        QDir().mkpath(s.s.fx.local(R"(C:\Tavrel\Eksport)"));
        const QString p = s.s.fx.local(R"(C:\Tavrel\Eksport\naglowek)");
        const QStringList pola{"[PartiaASF]", "3014", "2", "Vet", "Jan Kos", "PL", "krew", "15.03.2024", "z pliku", "T"};
        // pol is the number of fields kept. Nine end with "z pliku", ten also keep the "T" of the
        // recovery mark, and the last separator closes the line in both cases.
        cp1250::writeLines(p, {pola.mid(0, pol).join(u'|') + u'|'});
        desktop::Recorder pliki;
        s.otworz();
        pliki.choose(p);
        s.klik("ComWczytPart");
        QVERIFY(s.c<QGroupBox>("FramePartia")->isVisible());
        QCOMPARE(s.c<QPlainTextEdit>("TextUwagi")->toPlainText(), QStringLiteral("z pliku"));
        QFETCH(bool, stara);
        // The shorter header brings exactly one message, yet the remarks before the break have
        // been read. The recovery box stays unticked, as the file says nothing about it.
        QCOMPARE(s.komunikaty().texts().size(), stara ? 1 : 0);
        QCOMPARE(s.c<QCheckBox>("CheckNaUzdr")->isChecked(), !stara);
    }

    // The laboratory's results: the general reader takes the PCR result from field 13 and
    // completes the batch; voivodeship "16" reads two blocks without it; a refusal or a bad
    // line mid-file changes nothing.
    void theResultFile_data() {
        QTest::addColumn<QString>("kod");
        QTest::addColumn<QStringList>("linie");
        QTest::addColumn<QString>("flaga");
        QTest::addColumn<QString>("pcr");  // of sample 1
        QTest::addColumn<int>("zWynikiem");
        const auto l = [](const QStringList& p) { return p.join(u'|') + u'|'; };
        // Counted from 0, the district is field 2, the date of sampling field 8, and three later
        // dates follow in 9 to 11.
        const auto nagl = [&](const QString& kod, const QString& data) {
            return l({"[WynikPartiaASF]", "", kod, "", "", "", "", "", data, "16.03.2024", "17.03.2024", "18.03.2024"});
        };
        // Counted from 0, the result is field 9, the remarks field 10 and the PCR result field 13.
        // The empty strings hold the places between them, so adding or dropping one shifts the PCR
        // result.
        const auto probka = [&](int nrStado, int nr, const QString& wynik, const QString& pcr) {
            return l({QString::number(nrStado), QString::number(nr), "", "", "", "", "", "", "0,1", wynik, "z pliku", "",
                      "", pcr});
        };
        QTest::newRow("general: complete, PCR from 13")
            << "3014"
            << QStringList{nagl("3014", "15.03.2024"), l({"[PartiaG]", "123456789-001"}), probka(1, 1, "ujemny", "dodatni"),
                           probka(2, 2, "ujemny", "ujemny")}
            << "T" << "dodatni" << 2;
        // The header's district 3015 is not the batch's 3014, so the flag, the PCR result and both
        // samples must stay as they were.
        QTest::newRow("general: another district refuses")
            << "3014" << QStringList{nagl("3015", "15.03.2024"), l({"[PartiaG]", "123456789-001"}), probka(1, 1, "x", "y")}
            << "" << "" << 0;
        // The bad line comes after a good one for sample 1. Zero results are expected, so what was
        // read before the bad line may not stay behind either.
        QTest::newRow("general: a bad number mid-file changes nothing")
            << "3014"
            << QStringList{nagl("3014", "15.03.2024"), l({"[PartiaG]", "123456789-001"}), probka(1, 1, "ujemny", "dodatni"),
                           "x|y|", probka(2, 2, "ujemny", "ujemny")}
            << "" << "" << 0;
        // The second block gives sample number 0, and two results are still expected, so the
        // sample has to be found by its number 2 in the herd. Field 13 of the first block says
        // "dodatni", which this reader must leave out. The flag is due once both blocks are in.
        QTest::newRow("16: two blocks, no PCR")
            << "1601"
            << QStringList{nagl("1601", "15.03.2024"), l({"[PartiaG]", "123456789-001"}), probka(1, 1, "ujemny", "dodatni"),
                           "", nagl("1601", "15.03.2024"), l({"[PartiaG]", "123456789-001"}), probka(2, 0, "ujemny", "")}
            << "T" << "" << 2;
    }
    void theResultFile() {
        QFETCH(QString, kod);
        QFETCH(QStringList, linie);
        AsfPierwsze s(kod);
        s.partiaTrzy();
        s.b().exec(QStringLiteral("UPDATE Partia SET POWIAT = ?"), {kod});
        // Only Blad is caught, so an exception of another kind fails the test. Whether the import
        // was refused or broke off is judged by the tables alone.
        try {
            wspolne::WczytajWynikiSwin(asf::OpisWynikowAsf(), s.b(), linie, kod, MarzecAsf, 3, QDate(2024, 3, 20));
        } catch (const Blad&) {
            // a bad line ends the import with its error; nothing was written
        }
        // An unset column reads as an empty text, so the expected "" covers a batch that was never
        // completed.
        QTEST(s.b().scalar(QStringLiteral("SELECT Wyniki FROM Partia WHERE Partia = 3")).toString(), "flaga");
        QTEST(s.b().scalar(QStringLiteral("SELECT PCR FROM Badanie WHERE NrProbki = 1")).toString(), "pcr");
        // A comparison with NULL is not true in SQL, so samples without a result are left out
        // whether the column is NULL or empty.
        QTEST(s.b().scalar(QStringLiteral("SELECT count(*) FROM Badanie WHERE Wynik <> ''")).toInt(), "zWynikiem");
    }

    void theProtocolRendersToPdf() {
        AsfPierwsze s;
        s.partia(3, {{"Platne", "T"}, {"CelBadania", "spełnienie wymagań prawnych"}});
        s.siedziba(21, 3, QStringLiteral("PL21"));
        Asf::probka(s.b(), 21, 1, 1, QStringLiteral("K1"), {{"PCR", "ujemny"}, {"NrIdentProbki", "ID-1"}});
        // The "T" marks the batch as paid and must add "BADANIE PŁATNE" to the title. The letter's
        // number is built from the district, the year of the date and ASF: 3014/2024/ASF.
        const wspolne::PartiaProtokoluSwin p{QStringLiteral("3"), QStringLiteral("3014"), QStringLiteral("T"), MarzecAsf};
        QCOMPARE(wspolne::NrPismaPrzewodniegoSwin(asf::OpisProtokoluAsf(), p), QStringLiteral("3014/2024/ASF"));
        QCOMPARE(wspolne::TytulProtokoluSwin(asf::OpisProtokoluAsf(), p),
                 QStringLiteral("PROTOKÓŁ POBRANIA PRÓB DO BADAŃ W KIERUNKU AFRYKAŃSKIEGO POMORU ŚWIŃ     BADANIE PŁATNE"));
        // The protocol is staged first: the batch, its seats and its samples are put into the
        // working base, and the report is printed from there and not from the month file. An empty
        // result would mean there is nothing to print.
        const auto r = wspolne::PrzygotujProtokolSwin(asf::OpisProtokoluAsf(), p, QStringLiteral("3014"));
        QVERIFY(r.has_value());
        const sql::Database& robot = g().BazaRobot;
        QCOMPARE(robot.scalar(QStringLiteral("SELECT NazTkanka FROM Partia")).toString(),
                 QStringLiteral("próbka tkanki świni"));
        QCOMPARE(robot.scalar(QStringLiteral("SELECT CelBadania FROM Partia")).toString(),
                 QStringLiteral("spełnienie wymagań prawnych"));
        QCOMPARE(robot.scalar(QStringLiteral("SELECT NrIdentProbki FROM Badanie")).toString(), QStringLiteral("ID-1"));
        QCOMPARE(robot.scalar(QStringLiteral("SELECT PCR FROM Badanie")).toString(), QStringLiteral("ujemny"));
        const report::Reports szablony(tavrel::test::RaportyZrodla());
        // The PDF goes to the fixture's program folder unless TAVREL_PDF_DIR names another place,
        // which lets the file be kept and looked at.
        const QString plik = qEnvironmentVariable("TAVREL_PDF_DIR", s.s.fx.program()) + QStringLiteral("/protokol_asf.pdf");
        szablony.toPdf(*r, robot, plik);
        QFile f(plik);
        QVERIFY(f.open(QIODevice::ReadOnly));
        // The first four bytes only prove that the file is a PDF. What is on the page is checked
        // below on the rendered report.
        QVERIFY(f.read(4).startsWith("%PDF"));
        const auto wydruk = szablony.render(*r, robot);
        if (const QString docs = qEnvironmentVariable("TAVREL_DOCS"); !docs.isEmpty())
            test::ObrazStrony(*wydruk).save(docs + "/protokol_asf.png");
        const QString tekst = wydruk->pagesText().join(u'\n');
        QVERIFY(tekst.contains(QStringLiteral("AFRYKAŃSKIEGO POMORU ŚWIŃ")));
        QVERIFY(tekst.contains(QStringLiteral("3014/2024/ASF")));
        // The search minds the case, so the capitals of the title do not satisfy it: the
        // lower-case word has to come from the batch's own data.
        QVERIFY(tekst.contains(QStringLiteral("świń")));
        QVERIFY(tekst.contains(QStringLiteral("PL21")));
    }
};

// The moc file is included below because the class with Q_OBJECT is defined in this source file;
// without the include its meta-object code would be missing at link time.
TAVREL_TEST(AsfPierwszeTest)
#include "test_asf_pierwsze.moc"
