// The farm, henhouse and flock frames of the Salmonella register driven through their
// controls (also on the server): every farm column through the frame and back, the farm
// refusals in order and words per category, the deletion asking every question before
// anything goes, the nine recounts, the henhouse proposals and refusals, the flock's new,
// correction, refusals, totals and deletion, and no frame opening over another.
#include "support/testmain.h"
#include "programmes/salmonella/FormRaportSalmonellaB.h"
#include "programmes/salmonella/ferma.h"
#include "platform/desktop/geometria/ekran.h"
#include "programmes/salmonella/uklad.h"
#include "support/wybory.h"
#include "support/serwer.h"
#include "test_salmonella_wspolne.h"

#include <QCheckBox>
#include <QMenu>
#include <QMouseEvent>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QTableView>
#include <QScopeGuard>
#include <QTest>
#include <cmath>

using namespace tavrel;
using namespace tavrel::test;

namespace {

using OknoSalm = OknoSalmonelli;

// The single value of a query as text. A Null comes out as an empty string, so the tests that must
// tell a Null from an empty text ask the scalar itself with isNull.
QString tekstBazy(const OknoSalm& o, const QString& sql) { return o.s.b().scalar(sql).toString(); }

// An edited farm with three flocks (1000, none and 2500 birds placed) and henhouses
// numbered 1, 5 and 2 (ids 10, 11, 12), the window opened on it.
void fermaZeStadami(OknoSalm& o, const QString& kod) {
    // The rows go straight into the tables and pass none of the window's checks, so the callers
    // run this before otworz and the window then reads what is already there.
    o.ferma(1, QStringLiteral("111111111"), QStringLiteral("Kowalski"));
    const sql::Database& b = o.s.b();
    const Kategoria& k = *KategoriaKodu(kod);
    // The column for a flock covered by the programme depends on the category; for KB it is
    // StadoObjeteProgramem. The pointer from KategoriaKodu is dereferenced unchecked, so kod has
    // to be a known category code.
    const QString objete = k.kolumnaStadaObjetego();
    // Flock 1 carries the owner's test flag and no official one, which makes the owner's count 1
    // and the official counts 0 in the recounts. Its henhouse 1, flock 1, year 2024 is also the
    // key that the duplicate check of a new flock runs into.
    b.insert(QStringLiteral("Stado"), {{"IdStado", 1}, {"IdFerma", 1}, {"Kurnik", 1}, {"KolejneStado", 1}, {"Rok", "2024"},
                                       {"PtakowWStadzieWDniuWstawienia", 1000}, {objete, "tak"},
                                       {"StadoZbadaneWRamachBadanWlascicielskich", "tak"}});
    // Flock 2 has no birds placed, so a sum has to pass over a Null. Its covered flag is written
    // with a capital letter, and it alone brings the 300 birds not covered by the programme.
    b.insert(QStringLiteral("Stado"), {{"IdStado", 2}, {"IdFerma", 1}, {"Kurnik", 2}, {"KolejneStado", 1}, {"Rok", "2024"},
                                       {objete, "Tak"}, {"StadoNieObjeteProgramem", "tak"},
                                       {"PtakowWStadzieNieObjetychProgramem", 300}});
    b.insert(QStringLiteral("Stado"), {{"IdStado", 3}, {"IdFerma", 1}, {"Kurnik", 3}, {"KolejneStado", 1}, {"Rok", "2024"},
                                       {"PtakowWStadzieWDniuWstawienia", 2500}, {objete, "tak"}});
    // Ids rise 10, 11, 12 while the numbers go 1, 5, 2, so that order by number differs from order
    // of making, and the highest number, 5, is not that of the henhouse made last.
    int id = 10;
    for (int nr : {1, 5, 2})
        b.insert(QStringLiteral("Kurnik"), {{"IdKurnik", id++}, {"IdFerma", 1}, {"WNI", "111111111"}, {"Kurnik", nr}});
}

}  // namespace

// Each test makes its own OknoSalm, fills the tables, opens the window and works it through named
// controls, then reads both the boxes and the database. The exact row counts rest on the tables
// being empty when an OknoSalm is made. A slot ending in _data supplies the rows for the slot of
// the same name, which Qt Test runs once per row.
class SalmonellaRamkiTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The operator's kind sits in state shared by the whole program and one test below sets it. Qt
    // Test calls init before every test and every data row, so a kind left by one run does not
    // reach the next.
    void init() { g().OperatorRodzaj.clear(); }

    // ------------------------------------------------------------------ the farm frame

    void aNewFarmOpensEmptyWithTheNextNumberAndItsCategorysWni_data() {
        // wni is the text a new farm's number starts with; the three flags say whether the flock
        // kind list, the production line list and the rearing boxes are shown. KN is the one row
        // without a kind list, yet it has the rearing boxes.
        QTest::addColumn<QString>("kod");
        QTest::addColumn<QString>("wni");
        QTest::addColumn<bool>("rodzaj");
        QTest::addColumn<bool>("linia");
        QTest::addColumn<bool>("odchow");
        QTest::newRow("KB") << "KB" << "" << true << false << false;
        QTest::newRow("KH") << "KH" << "PL " << true << true << true;
        QTest::newRow("KN") << "KN" << "" << false << false << true;
        QTest::newRow("IH") << "IH" << "PL " << true << true << true;
        QTest::newRow("IR") << "IR" << "" << true << false << false;
    }
    void aNewFarmOpensEmptyWithTheNextNumberAndItsCategorysWni() {
        QFETCH(QString, kod);
        QFETCH(QString, wni);
        OknoSalm o(kod);
        // With ids 1, 2 and 7 the next number must be 8, the highest plus one. Counting the rows
        // would give 4 and filling the first gap would give 3.
        for (qint64 id : {1, 2, 7}) o.ferma(id, QString::number(id));
        o.otworz(kod);
        // Qt gives keyboard focus to a box only in an active window, so the test waits for
        // activation before it looks at where the new farm's cursor stands.
        o.okno->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(o.okno));
        o.klik("ComPopraw");  // a farm's values left in the boxes must not reach the new one
        o.klik("ComAnulujFr");
        o.klik("ComDodaj");
        QCOMPARE(o.c<QGroupBox>("FrameF")->title(), QStringLiteral("NOWA FERMA"));
        QCOMPARE(o.e("TextIdFerma")->text(), QStringLiteral("8"));
        QCOMPARE(o.e("TextWNI")->text(), wni);
        // The cursor stands behind the proposed prefix, ready for the digits: position 3 after "PL
        // ", position 0 in an empty box.
        QCOMPARE(o.e("TextWNI")->cursorPosition(), wni.size());
        QCOMPARE(o.e("TextNazwisko")->text(), QString());
        // The postcode box has an input mask, and text() leaves the mask's blanks out.
        // displayText() shows them, so an empty box can be compared in full.
        QCOMPARE(o.e("MEBKodPoczt")->displayText(), QStringLiteral("__-___"));
        QCOMPARE(o.combo("ComboZezwolenieZintegrowane")->currentText(), QString());
        // QTEST compares with the named column of the current data row, which is why these flags
        // are not fetched with QFETCH like kod and wni.
        QTEST(o.widoczny("ComboRodzajStada"), "rodzaj");
        QTEST(o.widoczny("ComboLiniaProdukcyjna"), "linia");
        QTEST(o.widoczny("TextStadWOdchowieObjetychProgramem"), "odchow");
        QTEST(o.widoczny("ComStadWOdchowieObjetychProgramem"), "odchow");
        // a new farm keeps no henhouse until it is stored
        QCOMPARE(o.okno->DataK->ile(), 0);
        QVERIFY(!o.c<QWidget>("ComDodajK")->isEnabled());
        o.klik("ComAnulujFr");
        QVERIFY(o.wlaczone());
        // The number 8 was only proposed: after the cancel there are still the three farms put in
        // at the start.
        QCOMPARE(o.ileFerm(), 3);
    }

    void everyFarmColumnGoesThroughTheFrameAndBack_data() {
        // Two categories are enough to take both sides of the branches below: KB is of the miesna
        // kind, without rearing figures, and KH of the hodowlana kind, with rearing figures and a
        // production line.
        QTest::addColumn<QString>("kod");
        QTest::newRow("KB") << "KB";
        QTest::newRow("KH") << "KH";
    }
    void everyFarmColumnGoesThroughTheFrameAndBack() {
        QFETCH(QString, kod);
        const Kategoria& k = *KategoriaKodu(kod);
        OknoSalm o(kod);
        o.otworz(kod);
        o.klik("ComDodaj");
        // The number has to fit the category or the save is refused: a breeding category wants "PL
        // " in front, while KB refuses a number that begins with PL.
        const QString wni = k.hodowlana ? QStringLiteral("PL 12345678") : QStringLiteral("12345678");
        o.e("TextWNI")->setText(wni);
        // One table of box and text serves three times: to fill the frame, to clear it and to
        // check what is read back. The texts are compared exactly, so figures are written just as
        // the frame shows them, 4000 without a separator and the coordinates with their closing
        // zeros.
        const QList<std::pair<const char*, QString>> teksty{
            {"TextNazwisko", "Nowak"},          {"TextImie", "Anna"},           {"TextMiejscowosc", "Łowicz"},
            {"TextUlica", "Polna 1"},           {"TextPoczta", "Łowicz"},       {"TextGmina", "Łowicz"},
            {"TextNazwaPodmiotu", "Ferma Sp."}, {"TextFermaMiejscowosc", "Bocheń"}, {"TextFermaUlica", "Leśna 2"},
            {"TextFermaPoczta", "Łowicz"},      {"TextFermaGmina", "Łowicz"},   {"TextNrGeodezyjnyDzialki", "12/3"},
            {"TextGPSszerokosc", "52.10000"},   {"TextGPSdlugosc", "19.90000"}, {"TextLiczbaKurnikow", "4"},
            {"TextStadDoroslychObjetychProgramem", "3"}, {"TextPtakowWStadachWDniuWstawienia", "4000"},
            {"TextStadNieObjetychProgramem", "1"},       {"TextPtakowWStadachNieObjetychProgramem", "200"},
            {"TextStadZbadanychWRamachBadanWlascicielskich", "2"}, {"TextStadZbadanychWRamachBadanUrzedowych", "1"},
            {"TextStadZbadanychWRamachBadanWlascicielskichIUrzedowych", "1"}};
        for (const auto& [n, t] : teksty) o.e(n)->setText(t);
        // The rearing boxes and the production line are filled for KH alone. A rearing figure
        // typed for KB would be refused on saving, even a 0.
        if (!k.miesna) {
            o.e("TextStadWOdchowieObjetychProgramem")->setText(QStringLiteral("5"));
            o.e("TextPtakowWStadachWOdchowieWDniuWstawienia")->setText(QStringLiteral("600"));
            o.combo("ComboLiniaProdukcyjna")->setCurrentIndex(2);
        }
        o.e("MEBKodPoczt")->setText(QStringLiteral("99-400"));
        o.combo("ComboRodzajStada")->setCurrentIndex(1);
        o.combo("ComboJednorazowaObsadaPowyzej40000Ptakow")->setCurrentIndex(0);
        o.combo("ComboZezwolenieZintegrowane")->setCurrentIndex(2);
        o.c<QPlainTextEdit>("TextUwagi")->setPlainText(QStringLiteral("uwaga"));
        o.klik("ComZapiszFr");
        // An accepted save says nothing. A refusal would leave its message here, which tells more
        // than the absent row would a few lines further down.
        QCOMPARE(o.s.fx.messages.texts(), QStringList{});
        const auto r = o.s.b().first(QStringLiteral("SELECT * FROM Ferma"));
        QVERIFY(r);
        // The first farm of an empty table gets number 1.
        QCOMPARE(r->value("IdFerma").toLongLong(), 1);
        QCOMPARE(r->text("Klasa"), k.klasa);
        QCOMPARE(r->text("Podklasa"), k.podklasa);
        QCOMPARE(r->text("WNI"), wni);
        QCOMPARE(r->text("KodPocztowy"), QStringLiteral("99-400"));
        // An empty postcode is stored as the bare mask, neither Null nor an empty text. Code that
        // asks whether a farm has a postcode must count "__-___" as empty.
        QCOMPARE(r->text("FermaKodPocztowy"), QStringLiteral("__-___"));  // a box left empty
        // The list was set to entry 1, so the stored kind must be entry 1 of the category's own
        // list. This holds only while the list on the frame keeps the order of rodzajeStada.
        QCOMPARE(r->text("RodzajStada"), k.rodzajeStada.at(1));
        QCOMPARE(r->text("JednorazowaObsadaPowyzej40000Ptakow"), QStringLiteral("tak"));
        QCOMPARE(r->text("ZezwolenieZintegrowane"), QStringLiteral("status nieznany"));
        QCOMPARE(r->text("Uwagi"), QStringLiteral("uwaga"));
        QCOMPARE(r->text("NazwaPodmiotu"), QStringLiteral("Ferma Sp."));
        QCOMPARE(r->value("LiczbaKurnikow").toLongLong(), 4);
        // The box TextStadDoroslychObjetychProgramem is the same in both categories, but its 3
        // lands in a column the category chooses: StadObjetychProgramem for KB,
        // StadDoroslychObjetychProgramem for KH.
        QCOMPARE(r->value(k.kolumnaStadFermy()).toLongLong(), 3);
        // the other adult-flock column is not the category's
        const QString inna = k.miesna ? QStringLiteral("StadDoroslychObjetychProgramem") : QStringLiteral("StadObjetychProgramem");
        QVERIFY(r->value(inna).isNull());
        QCOMPARE(r->value("PtakowWStadachWDniuWstawienia").toLongLong(), 4000);
        // The Null itself is compared with the category's flag: KB must have left the rearing
        // column Null, and KH must have stored the 5 typed above.
        QCOMPARE(r->value("StadWOdchowieObjetychProgramem").isNull(), k.miesna);
        QCOMPARE(r->text("LiniaProdukcyjna"), k.hodowlana ? salmonella::LinieProdukcyjne().at(2) : QString());
        // The boxes are emptied first, so that the comparison after the reload cannot pass on
        // texts still standing there from the typing.
        for (const auto& nt : teksty) o.e(nt.first)->clear();
        // the stored farm read back into the frame, each box from its column
        o.klik("ComPopraw");
        QCOMPARE(o.c<QGroupBox>("FrameF")->title(), QStringLiteral("EDYCJA FERMY"));
        QVERIFY(!o.e("TextIdFerma")->isEnabled());
        for (const auto& [n, t] : teksty) QCOMPARE(o.e(n)->text(), t);
        QCOMPARE(o.e("MEBKodPoczt")->displayText(), QStringLiteral("99-400"));
        QCOMPARE(o.e("MEBFermaKodPoczt")->displayText(), QStringLiteral("__-___"));
        QCOMPARE(o.combo("ComboZezwolenieZintegrowane")->currentText(), QStringLiteral("status nieznany"));
        QCOMPARE(o.c<QPlainTextEdit>("TextUwagi")->toPlainText(), QStringLiteral("uwaga"));
        // saved again unchanged: the row stays as it was
        o.klik("ComZapiszFr");
        // Still one row: saving under the title for an edit updates the farm and adds none. The
        // longitude keeps its closing zeros, which it would lose if it went through a number on
        // its way.
        QCOMPARE(o.ileFerm(), 1);
        QCOMPARE(tekstBazy(o, QStringLiteral("SELECT FermaKodPocztowy FROM Ferma")), QStringLiteral("__-___"));
        QCOMPARE(tekstBazy(o, QStringLiteral("SELECT GPSdlugosc FROM Ferma")), QStringLiteral("19.90000"));
    }

    void theFarmRefusalsComeInOrderAndWords_data() {
        QTest::addColumn<QString>("kod");
        QTest::addColumn<QString>("wni");
        QTest::addColumn<int>("rodzaj");  // the list's entry chosen, -1 none
        QTest::addColumn<QString>("rodzajTekst");
        QTest::addColumn<int>("linia");
        QTest::addColumn<QString>("pole");  // a box given a text
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<QString>("komunikat");
        QTest::addColumn<QString>("fokus");
        // These hold only the opening of the longer messages, and the test compares with
        // startsWith. The line breaks in them are a bare carriage return and belong to the
        // compared text.
        const QString hod = QStringLiteral("Dla pozycji: indyki hodowlane oraz kury hodowlane\r");
        const QString mies = QStringLiteral("Dla pozycji : indyki rzeźne, kury nioski oraz kury brojlery\r");
        const QString liczba = QStringLiteral("Nieprawidłowa wartość liczbowa!\rPopraw!");
        // The blank after PL is part of the required form: "PL12345678" is refused where the round
        // trip above saves "PL 12345678". The next row shows that small letters do not pass
        // either.
        QTest::newRow("KH no PL") << "KH" << "PL12345678" << 0 << "" << 1 << "" << "" << hod << "TextWNI";
        QTest::newRow("KH small pl") << "KH" << "pl 1234567" << 0 << "" << 1 << "" << "" << hod << "TextWNI";
        QTest::newRow("KB PL") << "KB" << "PL1234567" << 0 << "" << -1 << "" << "" << mies << "TextWNI";
        // Two things are wrong here, the number beginning with PL and no flock kind chosen. The
        // message about the number must come, which fixes the order of the two checks.
        QTest::newRow("IR PL before the list") << "IR" << "PL" << -1 << "" << -1 << "" << "" << mies << "TextWNI";
        QTest::newRow("KB no kind") << "KB" << "" << -1 << "" << -1 << "" << "" << "Wybierz rodzaj stada!"
                                    << "ComboRodzajStada";
        // The kind list takes typed text, and three blanks typed into it count as no choice.
        QTest::newRow("IH kind of blanks") << "IH" << "PL 1" << -1 << "   " << 1 << "" << ""
                                           << "Wybierz rodzaj stada!" << "ComboRodzajStada";
        // KN does not show the kind list, but the list can still hold a text, and for KN that text
        // must be empty. A hidden control cannot take the focus, so the focus is expected in the
        // number box.
        QTest::newRow("KN kind given") << "KN" << "1" << -1 << "x" << -1 << "" << ""
                                       << "Wartość listy Rodzaj stada dla kur niosek powinna być pusta!\r"
                                       << "TextWNI";  // the hidden list takes no focus
        // Entry 0 of the production line list counts as no line chosen. The rows that have to get
        // past this check choose entry 1.
        QTest::newRow("IH no line") << "IH" << "PL 1" << 0 << "" << 0 << "" << "" << "Wybierz linię produkcyjną!"
                                    << "ComboLiniaProdukcyjna";
        // Even a 0 is refused, because for broilers the rearing figure has to be left empty and
        // not merely be zero.
        QTest::newRow("KB rearing birds 0") << "KB" << "1" << 0 << "" << -1 << "TextPtakowWStadachWOdchowieWDniuWstawienia"
                                            << "0" << "W przypadku kur brojlerów pole 'Liczba ptaków w stadach w odchowie"
                                            << "TextPtakowWStadachWOdchowieWDniuWstawienia";
        QTest::newRow("KN henhouses 3a") << "KN" << "1" << -1 << "" << -1 << "TextLiczbaKurnikow" << "3a" << liczba
                                         << "TextLiczbaKurnikow";
        QTest::newRow("KH figure 9") << "KH" << "PL 1" << 0 << "" << 1
                                     << "TextStadZbadanychWRamachBadanWlascicielskichIUrzedowych" << "x" << liczba
                                     << "TextStadZbadanychWRamachBadanWlascicielskichIUrzedowych";
    }
    void theFarmRefusalsComeInOrderAndWords() {
        QFETCH(QString, kod);
        QFETCH(int, rodzaj);
        QFETCH(QString, rodzajTekst);
        QFETCH(int, linia);
        QFETCH(QString, pole);
        QFETCH(QString, komunikat);
        QFETCH(QString, fokus);
        OknoSalm o(kod);
        o.otworz(kod);
        o.klik("ComDodaj");
        QFETCH(QString, wni);
        o.e("TextWNI")->setText(wni);
        // Index -1 clears the choice. The typed text must come after it, because setCurrentIndex
        // rewrites the list's edit field and would wipe a text set earlier.
        o.combo("ComboRodzajStada")->setCurrentIndex(rodzaj);
        if (!rodzajTekst.isEmpty()) o.combo("ComboRodzajStada")->setEditText(rodzajTekst);
        if (linia >= 0) o.combo("ComboLiniaProdukcyjna")->setCurrentIndex(linia);
        QFETCH(QString, tekst);
        if (!pole.isEmpty()) o.c<QLineEdit>(pole.toLatin1().constData())->setText(tekst);
        o.klik("ComZapiszFr");
        // Exactly one message: the save stops at the first check that fails and does not gather
        // the rest.
        QCOMPARE(o.s.fx.messages.texts().size(), 1);
        QVERIFY2(o.s.fx.messages.texts().first().startsWith(komunikat), qPrintable(o.s.fx.messages.texts().first()));
        QCOMPARE(o.ileFerm(), 0);
        QVERIFY(o.widoczny("FrameF"));
        // A refusal leaves the farm frame open with what was typed and the window's commands still
        // off, so the entry can be corrected on the spot.
        QVERIFY(!o.c<QWidget>("ComDodaj")->isEnabled());
        QVERIFY(o.okno->focusWidget());
        // The window's focusWidget() names the child that has the focus or would get it once the
        // window becomes active, so this holds even when the test window is not in front.
        QCOMPARE(o.okno->focusWidget()->objectName(), fokus);
    }

    void aDeletionAsksEveryQuestionFirstAndDeletesAllOrNothing_data() {
        QTest::addColumn<QList<int>>("odpowiedzi");  // 1 Yes, 0 No
        QTest::addColumn<int>("pytan");
        QTest::addColumn<bool>("usunieta");
        // pytan is the number of questions that must appear. A No ends the asking, so {1, 0} gives
        // two questions and nothing deleted, and only three times Yes deletes the farm.
        QTest::newRow("No") << QList<int>{0} << 1 << false;
        QTest::newRow("Yes No") << QList<int>{1, 0} << 2 << false;
        QTest::newRow("Yes Yes No") << QList<int>{1, 1, 0} << 3 << false;
        QTest::newRow("Yes Yes Yes") << QList<int>{1, 1, 1} << 3 << true;
    }
    void aDeletionAsksEveryQuestionFirstAndDeletesAllOrNothing() {
        QFETCH(QList<int>, odpowiedzi);
        QFETCH(int, pytan);
        QFETCH(bool, usunieta);
        OknoSalm o;
        fermaZeStadami(o, QStringLiteral("KB"));
        // Farm 2 with its own test is the control: it shows that the deletion keeps to the farm
        // chosen, and it makes position and farm number differ in the list.
        o.ferma(2, QStringLiteral("222222222"));
        o.badanie(1, 1, 1, 1);
        o.badanie(2, 2, 1, 1);
        o.otworz();
        // The list runs from the highest number down, 2 and then 1, so farm 1 stands at position
        // 1.
        o.okno->DataF->ustawPozycje(1);  // farm 1
        // The answers are queued before the click, because the questions come up one after another
        // inside it and each takes the next answer.
        for (int a : odpowiedzi) o.s.fx.messages.answer(a ? msg::Answer::Yes : msg::Answer::No);
        o.klik("ComUsun");
        QCOMPARE(o.s.fx.messages.texts().size(), pytan);
        // QStringList(pytan, text) is pytan copies of one title, so this checks both the number of
        // the questions and that each of them bears the same title.
        QCOMPARE(o.s.fx.messages.titles(), QStringList(pytan, QStringLiteral("USUWANIE!")));
        QCOMPARE(o.s.fx.messages.texts().first(), QStringLiteral("Czy na pewno usunąć zaznaczoną fermę?"));
        if (pytan > 1)
            QVERIFY(o.s.fx.messages.texts().at(1).startsWith(QStringLiteral("Ferma nr: 1 posiada przypisane stada!")));
        const int zostaje = usunieta ? 0 : 1;
        // The expected count is zostaje times the rows the farm had: three flocks, chosen by the
        // table's first letter S, or one row for the farm and for its test. After a No that is 1,
        // 3 and 1, after the last Yes it is 0 throughout.
        for (const char* t : {"Ferma", "Stado", "Badanie"})
            QCOMPARE(o.s.ile(QStringLiteral("%1 WHERE IdFerma = 1").arg(QLatin1String(t))), zostaje * (t[0] == 'S' ? 3 : 1));
        QCOMPARE(o.s.ile(QStringLiteral("Kurnik WHERE IdFerma = 1")), zostaje * 3);
        QCOMPARE(o.s.ile(QStringLiteral("Badanie WHERE IdFerma = 2")), 1);
        QCOMPARE(OknoSalm::idy(o.okno->DataF, "IdFerma"), usunieta ? QList<qint64>{2} : (QList<qint64>{2, 1}));
    }

    void theNineRecountsFillTheBoxesOnly_data() {
        QTest::addColumn<QString>("kod");
        QTest::newRow("KB") << "KB";
        QTest::newRow("KN") << "KN";
    }
    void theNineRecountsFillTheBoxesOnly() {
        QFETCH(QString, kod);
        OknoSalm o(kod);
        fermaZeStadami(o, kod);
        o.otworz(kod);
        o.klik("ComPopraw");
        // One stem names both the button, with Com before it, and the box, with Text. The birds
        // placed are 1000 + 2500 = 3500, flock 2 adding nothing; the covered flocks are 1 and 3;
        // the 300 comes from flock 2 and the one owner's test from flock 1.
        const QList<std::pair<const char*, const char*>> wyniki{
            {"StadDoroslychObjetychProgramem", "2"},  // "Tak" not counted
            {"PtakowWStadachWDniuWstawienia", "3500"},
            {"StadWOdchowieObjetychProgramem", "0"},
            {"PtakowWStadachWOdchowieWDniuWstawienia", "0"},
            {"StadNieObjetychProgramem", "1"},
            {"PtakowWStadachNieObjetychProgramem", "300"},
            {"StadZbadanychWRamachBadanWlascicielskich", "1"},
            {"StadZbadanychWRamachBadanUrzedowych", "0"},
            {"StadZbadanychWRamachBadanWlascicielskichIUrzedowych", "0"}};
        for (const auto& [stem, w] : wyniki) {
            // The pointer from qPrintable is good only to the end of the statement, so the name is
            // built inside the call and not kept in a variable.
            o.klik(qPrintable(QStringLiteral("Com") + QLatin1String(stem)));
            QCOMPARE(o.e(qPrintable(QStringLiteral("Text") + QLatin1String(stem)))->text(), QString::fromLatin1(w));
        }
        // the farm row changes only when the farm is saved
        QVERIFY(o.s.b().scalar(QStringLiteral("SELECT PtakowWStadachWDniuWstawienia FROM Ferma")).isNull());
        // The first frame has to be closed before a new farm can be opened, since no frame opens
        // over another.
        o.klik("ComAnulujFr");
        // a new farm has no flocks: 0, not the flocks of the farm the list stands on
        o.klik("ComDodaj");
        o.klik("ComPtakowWStadachWDniuWstawienia");
        QCOMPARE(o.e("TextPtakowWStadachWDniuWstawienia")->text(), QStringLiteral("0"));
    }

    void theOwnersAddressIsCopiedIntoTheFarmsOnYesOnly() {
        OknoSalm o;
        o.ferma(1, QStringLiteral("1"), QStringLiteral("Nowak"));
        o.otworz();
        o.klik("ComPopraw");
        o.e("TextMiejscowosc")->setText(QStringLiteral("Łowicz"));
        o.e("TextUlica")->setText(QStringLiteral("Polna 1"));
        o.e("TextGmina")->setText(QStringLiteral("Nieborów"));
        o.e("TextPoczta")->setText(QStringLiteral("Łowicz"));
        // Typed without the dash. The mask puts the digits on both sides of its own separator, and
        // the copy must show 99-400.
        o.e("MEBKodPoczt")->setText(QStringLiteral("99400"));
        // The plot number belongs to the farm and has no counterpart in the owner's address, so
        // the copy must leave the 7/1 alone.
        o.e("TextNrGeodezyjnyDzialki")->setText(QStringLiteral("7/1"));
        o.s.fx.messages.answer(msg::Answer::No);
        o.klik("ComKopiuj");
        QCOMPARE(o.s.fx.messages.texts(), QStringList{"Czy na pewno skopiować dane z ramki Właściciel do ramki Adres fermy?"});
        // titled by what it does: nothing is deleted
        QCOMPARE(o.s.fx.messages.titles(), QStringList{"KOPIOWANIE ADRESU"});
        // After No the farm's boxes are as empty as before, and the same click answered with Yes
        // then fills them.
        QCOMPARE(o.e("TextFermaMiejscowosc")->text(), QString());
        o.s.fx.messages.answer(msg::Answer::Yes);
        o.klik("ComKopiuj");
        QCOMPARE(o.e("TextFermaMiejscowosc")->text(), QStringLiteral("Łowicz"));
        QCOMPARE(o.e("TextFermaUlica")->text(), QStringLiteral("Polna 1"));
        QCOMPARE(o.e("TextFermaGmina")->text(), QStringLiteral("Nieborów"));
        QCOMPARE(o.e("TextFermaPoczta")->text(), QStringLiteral("Łowicz"));
        QCOMPARE(o.e("MEBFermaKodPoczt")->displayText(), QStringLiteral("99-400"));
        QCOMPARE(o.e("TextNrGeodezyjnyDzialki")->text(), QStringLiteral("7/1"));
        // nothing reaches the farm until it is saved
        o.klik("ComAnulujFr");
        QVERIFY(o.s.b().scalar(QStringLiteral("SELECT FermaMiejscowosc FROM Ferma")).toString().isEmpty());
    }

    void theOwnersDataAreCompletedFromEachFarmsFirstTest() {
        OknoSalm o;
        o.ferma(1, QStringLiteral("1"), QStringLiteral("Nowak"));
        o.ferma(2, QStringLiteral("2"));
        o.ferma(3, QStringLiteral("3"));  // no test: not touched
        const sql::Database& b = o.s.b();
        // The three farms start with the same old address and no first name, so any column that
        // changes later was changed by the completion. Only farm 1 has been given a surname.
        b.exec(QStringLiteral("UPDATE Ferma SET Imie = NULL, Miejscowosc = 'Stara', Ulica = 'Stara 1', "
                              "KodPocztowy = '11-111', Poczta = 'Stara'"));
        // Writes one test row. First name, street and post office are the same in each, the street
        // empty, so the differences between the farms come from the arguments.
        const auto test = [&b](int id, int ferma, const char* nazwisko, const char* miejscowosc, const char* kod) {
            b.insert(QStringLiteral("Badanie"), {{"IdBadanie", id}, {"IdFerma", ferma}, {"Nazwisko", nazwisko},
                                                 {"Imie", "Ewa"}, {"Miejscowosc", miejscowosc}, {"Ulica", ""},
                                                 {"KodPocztowy", kod}, {"Poczta", "Nowa"}});
        };
        test(7, 1, "Kowalska", "Nowa", "22-222");
        test(5, 2, "Zielińska", "", "__-___");  // the first of farm 2, its address empty
        // Test 6 has a full address but a higher number than test 5 of the same farm. None of its
        // values may turn up, even where test 5 has an empty one.
        test(6, 2, "Inna", "Inna", "33-333");
        o.otworz();
        // The list is moved off its first farm, so that the check at the end shows a real return
        // to position 0.
        o.okno->DataF->ustawPozycje(2);
        auto* menu = o.okno->findChild<QMenu*>(QStringLiteral("menu1"));
        QVERIFY(menu);
        QStringList pozycje;
        for (QAction* a : menu->actions()) pozycje << a->text();
        QCOMPARE(pozycje, (QStringList{"Uzupełnij dane adresowe", "", "Ukryj"}));
        auto* uzupelnij = menu->findChild<QAction*>(QStringLiteral("menUzupelnijAdres"));
        // No comes first while the old address is still there to be seen. Both runs ask, which is
        // why two titles are expected below.
        o.s.fx.messages.answer(msg::Answer::No);
        uzupelnij->trigger();
        QCOMPARE(tekstBazy(o, QStringLiteral("SELECT Miejscowosc FROM Ferma WHERE IdFerma = 1")), QStringLiteral("Stara"));
        o.s.fx.messages.answer(msg::Answer::Yes);
        uzupelnij->trigger();
        QCOMPARE(o.s.fx.messages.titles(), (QStringList{"UZUPEŁNIANIE ADRESÓW", "UZUPEŁNIANIE ADRESÓW"}));
        // Reads the farm afresh at each call. The result is dereferenced at once, so the farm must
        // exist.
        const auto f = [&b](int id) { return *b.first(QStringLiteral("SELECT * FROM Ferma WHERE IdFerma = ?"), {id}); };
        // The surname is filled in only where the farm has none: farm 1 keeps Nowak, farm 2 gets
        // Zielińska. The address works the other way round, a test's value replacing the old one,
        // so Stara becomes Nowa.
        QCOMPARE(f(1).text("Nazwisko"), QStringLiteral("Nowak"));  // kept
        QCOMPARE(f(1).text("Imie"), QStringLiteral("Ewa"));
        QCOMPARE(f(1).text("Miejscowosc"), QStringLiteral("Nowa"));
        QCOMPARE(f(1).text("KodPocztowy"), QStringLiteral("22-222"));
        QCOMPARE(f(1).text("Ulica"), QStringLiteral("Stara 1"));  // an empty test value leaves the farm's
        QCOMPARE(f(2).text("Nazwisko"), QStringLiteral("Zielińska"));
        QCOMPARE(f(2).text("Miejscowosc"), QStringLiteral("Stara"));
        // The bare mask "__-___" in the test counts as no postcode and leaves the farm's 11-111,
        // while the post office of the same test is taken over. Each column is decided on its own.
        QCOMPARE(f(2).text("KodPocztowy"), QStringLiteral("11-111"));
        QCOMPARE(f(2).text("Poczta"), QStringLiteral("Nowa"));
        QCOMPARE(f(3).text("Miejscowosc"), QStringLiteral("Stara"));
        QVERIFY(f(3).value("Imie").isNull());
        QCOMPARE(o.okno->DataF->pozycja(), 0);  // the list back on its first farm
    }

    void theSearchFrameIsDraggedByItsSurfaceAndTheTestSwitchIsColoured() {
        OknoSalm o;
        o.otworz();
        o.klik("ComZnajdz");
        auto* ramka = o.c<QWidget>("FrameSzukaj");
        const QPoint przed = ramka->pos();
        QTest::mousePress(ramka, Qt::LeftButton, {}, QPoint(5, 5));
        // The move is built by hand so that it carries the left button as held down, which is what
        // makes it a drag. From (5, 5) to (45, 25) the pointer goes 40 across and 20 down, and the
        // frame has to follow by just that.
        QMouseEvent ruch(QEvent::MouseMove, QPointF(45, 25), ramka->mapToGlobal(QPointF(45, 25)), Qt::NoButton,
                         Qt::LeftButton, {});
        QCoreApplication::sendEvent(ramka, &ruch);
        QTest::mouseRelease(ramka, Qt::LeftButton, {}, QPoint(45, 25));
        QCOMPARE(ramka->pos(), przed + QPoint(40, 20));
        o.klik("ComAnulujFrSz");
        auto* wszystkie = o.c<QCheckBox>("CheckBadaniaAll");
        wszystkie->click();
        QCOMPARE(wszystkie->palette().color(QPalette::WindowText), QColor(Qt::red));
        wszystkie->click();
        QCOMPARE(wszystkie->palette().color(QPalette::WindowText), QColor(Qt::black));
    }

    // ------------------------------------------------------------------ henhouses

    void henhousesAreProposedTheFarmsHighestPlusOneAndRefusedTwice() {
        OknoSalm o(QStringLiteral("KH"));
        fermaZeStadami(o, QStringLiteral("KH"));
        // Number 30 of another farm must not reach the proposal, which stays at 5 + 1 = 6. Its id
        // 20 does count, as ids run over the whole table, so the new henhouse gets 21.
        o.s.b().insert(QStringLiteral("Kurnik"), {{"IdKurnik", 20}, {"IdFerma", 9}, {"Kurnik", 30}});  // another farm's
        o.otworz(QStringLiteral("KH"));
        o.klik("ComPopraw");
        // The list is ordered by henhouse number, 1, 2, 5, though they were put in as 1, 5, 2.
        QCOMPARE(OknoSalm::idy(o.okno->DataK, "Kurnik"), (QList<qint64>{1, 2, 5}));
        QVERIFY(o.c<QWidget>("ComDodajK")->isEnabled());
        o.klik("ComDodajK");
        QCOMPARE(o.c<QGroupBox>("FrameK")->title(), QStringLiteral("NOWY KURNIK"));
        QCOMPARE(o.e("TextKurnik")->text(), QStringLiteral("6"));  // the farm's highest + 1, not the last made + 1
        QCOMPARE(o.e("TextIdKurnik")->text(), QStringLiteral("21"));
        // nothing opens over the henhouse frame, and the farm frame does not close under it
        for (const char* n : {"ComDodajK", "ComPoprawK", "ComUsunK", "DBGridK", "ComZapiszFr", "ComAnulujFr"})
            QVERIFY2(!o.c<QWidget>(n)->isEnabled(), n);
        // a number taken carries the exclamation icon
        const QList<std::tuple<QString, QString, QString, msg::Icon>> odmowy{
            {QString(), QString(), QStringLiteral("Nieprawidłowa wartość liczbowa!\rPopraw!"), msg::Icon::None},
            {QStringLiteral("5"), QString(), QStringLiteral("Kurnik 5 już istnieje.\rPopraw!"), msg::Icon::Warning},
            {QStringLiteral(" 5,0"), QString(), QStringLiteral("Kurnik 5,0 już istnieje.\rPopraw!"), msg::Icon::Warning},
            {QStringLiteral("7"), QStringLiteral("dużo"), QStringLiteral("Nieprawidłowa wartość liczbowa!\rPopraw!"), msg::Icon::None}};
        // The second and third cases name the same henhouse: " 5,0" is compared as the number 5,
        // with its blank dropped and the comma taken as the decimal mark, while the message
        // repeats the typed text. The messages are cleared in each round because entries.first()
        // must be this round's.
        for (const auto& [nr, obsada, komunikat, ikona] : odmowy) {
            o.s.fx.messages.clear();
            o.e("TextKurnik")->setText(nr);
            o.e("TextMaksymalnaObsada")->setText(obsada);
            o.klik("ComZapiszK");
            QCOMPARE(o.s.fx.messages.texts(), QStringList{komunikat});
            QCOMPARE(o.s.fx.messages.entries.first().box.icon, ikona);
            QVERIFY(o.widoczny("FrameK"));
        }
        // The three of farm 1 and the one of farm 9: no refused save left a row behind.
        QCOMPARE(o.s.ile(QStringLiteral("Kurnik")), 4);
        o.s.fx.messages.clear();
        o.e("TextKurnik")->setText(QStringLiteral("7"));
        o.e("TextNazwa")->setText(QStringLiteral("Nowy"));
        o.e("TextMaksymalnaObsada")->setText(QStringLiteral("1500"));
        o.klik("ComZapiszK");
        QCOMPARE(o.s.fx.messages.texts(), QStringList{});
        QVERIFY(!o.widoczny("FrameK"));
        QVERIFY(o.c<QWidget>("ComZapiszFr")->isEnabled());
        // The henhouse just stored becomes the current one in the list, so the correction that
        // follows opens on it without a search.
        QCOMPARE(o.okno->DataK->pole("IdKurnik").toLongLong(), 21);
        auto r = o.s.b().first(QStringLiteral("SELECT * FROM Kurnik WHERE IdKurnik = 21"));
        QCOMPARE(r->value("IdFerma").toLongLong(), 1);
        QCOMPARE(r->text("WNI"), QStringLiteral("111111111"));
        QCOMPARE(r->value("MaksymalnaObsada").toLongLong(), 1500);
        // an edit may take another henhouse's number; an empty capacity is Null
        o.klik("ComPoprawK");
        QCOMPARE(o.c<QGroupBox>("FrameK")->title(), QStringLiteral("EDYCJA KURNIKA"));
        QCOMPARE(o.e("TextNazwa")->text(), QStringLiteral("Nowy"));
        o.e("TextKurnik")->setText(QStringLiteral("5"));
        o.e("TextMaksymalnaObsada")->clear();
        o.klik("ComZapiszK");
        r = o.s.b().first(QStringLiteral("SELECT * FROM Kurnik WHERE IdKurnik = 21"));
        QCOMPARE(r->value("Kurnik").toInt(), 5);
        QVERIFY(r->value("MaksymalnaObsada").isNull());
        // Three from the start, one of farm 9 and one new. The correction changed its row and
        // added none, so farm 1 now has number 5 twice.
        QCOMPARE(o.s.ile(QStringLiteral("Kurnik")), 5);
        // the henhouse's cancel leaves the farm frame open and the window's commands off
        o.klik("ComDodajK");
        o.klik("ComAnulujK");
        QVERIFY(o.widoczny("FrameF"));
        QVERIFY(!o.c<QWidget>("ComDodaj")->isEnabled());
        // deleted after its question, No deleting nothing
        o.okno->DataK->ustawPozycje(o.okno->DataK->znajdz(QStringLiteral("IdKurnik"), 21));
        o.s.fx.messages.clear();
        o.s.fx.messages.answer(msg::Answer::No);
        o.klik("ComUsunK");
        QCOMPARE(o.s.fx.messages.texts(), QStringList{"Czy na pewno usunąć zaznaczony kurnik?"});
        QCOMPARE(o.s.ile(QStringLiteral("Kurnik")), 5);
        o.s.fx.messages.answer(msg::Answer::Yes);
        o.klik("ComUsunK");
        QCOMPARE(o.s.ile(QStringLiteral("Kurnik WHERE IdKurnik = 21")), 0);
        // The list holds only this farm's henhouses, so it goes back to 3 while the table still
        // keeps the one of farm 9 as well.
        QCOMPARE(o.okno->DataK->ile(), 3);
        QCOMPARE(o.s.ile(QStringLiteral("Stado")), 3);  // flocks of that number stay
    }

    // ------------------------------------------------------------------ the flock frame

    void theFlockFrameIsSetUpByCategory_data() {
        QTest::addColumn<QString>("kod");
        QTest::addColumn<QString>("podpis");
        QTest::addColumn<bool>("odchow");
        QTest::newRow("KB") << "KB" << "stado objęte programem" << false;
        QTest::newRow("KH") << "KH" << "stado dorosłych objętych programem" << true;
        QTest::newRow("KN") << "KN" << "stado dorosłych objętych programem" << true;
        QTest::newRow("IH") << "IH" << "stado dorosłych objętych programem" << true;
        QTest::newRow("IR") << "IR" << "stado objęte programem" << false;
    }
    void theFlockFrameIsSetUpByCategory() {
        QFETCH(QString, kod);
        const Kategoria& k = *KategoriaKodu(kod);
        OknoSalm o(kod);
        o.ferma(1, QStringLiteral("111"));
        // The window is opened on a different category first, so that captions, lists and hidden
        // boxes left from it have to be replaced when the wanted one opens. KN starts from KB and
        // the others start from KN.
        o.otworz(kod == QLatin1String("KN") ? QStringLiteral("KB") : QStringLiteral("KN"));
        o.otworz(kod);
        o.klik("ComDodajS");
        QCOMPARE(o.c<QGroupBox>("FrameS")->title(), QStringLiteral("NOWE STADO"));
        QCOMPARE(o.lista("ComboS_RodzajStada"), k.rodzajeStada);
        // KN has an empty list of kinds. An empty list is hidden together with its label instead
        // of being shown with nothing to choose.
        QCOMPARE(o.widoczny("ComboS_RodzajStada"), !k.rodzajeStada.isEmpty());
        QCOMPARE(o.widoczny("LabS_RodzajStada"), !k.rodzajeStada.isEmpty());
        QCOMPARE(o.widoczny("ComboS_LiniaProdukcyjna"), k.hodowlana);
        QTEST(o.c<QCheckBox>("CheckStadoDoroslychObjetychProgramem")->text(), "podpis");
        QTEST(o.widoczny("CheckStadoWOdchowieObjeteProgramem"), "odchow");
        QTEST(o.widoczny("TextPtakowWStadzieWOdchowieWDniuWstawienia"), "odchow");
        // The box with the flock's number is hidden but still filled: the next test reads the
        // number of a new flock from it.
        QVERIFY(!o.widoczny("TextIDStado"));
        QCOMPARE(o.lista("ComboS_SzczepienieEnteritidis"), (QStringList{"tak", "nie", "status nieznany"}));
        QCOMPARE(o.combo("ComboS_SzczepienieEnteritidis")->currentText(), QString());
    }

    void aNewFlockIsCheckedSavedAndCountedIntoItsFarm() {
        OknoSalm o;
        fermaZeStadami(o, QStringLiteral("KB"));
        o.s.b().insert(QStringLiteral("Stado"), {{"IdStado", 40}, {"IdFerma", 9}});  // numbered over the whole table
        o.otworz();
        o.klik("ComDodajS");
        QCOMPARE(o.e("TextIDStado")->text(), QStringLiteral("41"));
        QCOMPARE(o.e("TextS_WNI")->text(), QStringLiteral("111111111"));
        QCOMPARE(o.e("TextS_Rok")->text(), QStringLiteral("2024"));  // the working date's year
        for (const char* n : {"ComDodaj", "ComPopraw", "ComUsun", "ComDodajS", "ComPoprawS", "ComUsunS", "ComDodajB",
                              "ComPoprawB", "DBGridFerma", "DBGridStado", "DBGridBadanie"})
            QVERIFY2(!o.c<QWidget>(n)->isEnabled(), n);
        // refusals, each through the frame, in the order of the checks
        o.e("TextDataWstawieniaStada")->setText(QStringLiteral("15.05.2024"));
        // Two things are wrong at once, no henhouse number and a placing date one day after the
        // working date. The henhouse message comes first, and once a number is entered the date is
        // refused.
        o.e("TextS_Kurnik")->clear();
        o.klik("ComZapiszFrS");
        QCOMPARE(o.s.fx.messages.texts(), QStringList{"Wprowadź nr kurnika!"});
        o.e("TextS_Kurnik")->setText(QStringLiteral("1"));
        o.e("TextS_KolejneStado")->setText(QStringLiteral("1"));
        o.s.fx.messages.clear();
        o.klik("ComZapiszFrS");
        QCOMPARE(o.s.fx.messages.texts(),
                 QStringList{"Data wstawienia stada nie może być późniejsza od daty aktualnej!\rWybierz prawidłową datę z kalendarza!"});
        o.e("TextDataWstawieniaStada")->setText(QStringLiteral("14.05.2024"));  // the working date passes
        // The official flag follows from official tests, and a new flock has none, so ticking it
        // by hand is refused.
        o.c<QCheckBox>("CheckStadoZbadaneWRamachBadanUrzedowych")->setChecked(true);
        o.s.fx.messages.clear();
        o.klik("ComZapiszFrS");
        // value(0) gives an empty string when there was no message, so the check fails in the
        // ordinary way, where first() on an empty list would be an error in itself.
        QVERIFY(o.s.fx.messages.texts().value(0).startsWith(QStringLiteral("Nie możesz zaznaczyć ręcznie")));
        // the message says it cannot be ticked by hand: it is unticked again
        QVERIFY(!o.c<QCheckBox>("CheckStadoZbadaneWRamachBadanUrzedowych")->isChecked());
        o.s.fx.messages.clear();
        // Henhouse 1, flock 1 and year 2024 stood in the frame all along, but the clash with flock
        // 1 is reported only now, after the date and the official flag have been put right. The
        // duplicate check therefore comes last of these.
        o.klik("ComZapiszFrS");
        QCOMPARE(o.s.fx.messages.texts(),
                 QStringList{"Kurnik nr: 1,   kolejne stado: 1,   rok wstawienia: 2024   już istnieje.\r\nPopraw!"});
        QCOMPARE(o.s.ile(QStringLiteral("Stado")), 4);
        QVERIFY(o.widoczny("FrameS"));
        o.e("TextS_KolejneStado")->setText(QStringLiteral("2"));
        // These 500 birds bring the farm's total to 1000 + 2500 + 500 = 4000, and the covered flag
        // raises the covered flocks from 2 to 3. Both are checked after the save.
        o.e("TextPtakowWStadzieWDniuWstawienia")->setText(QStringLiteral("500"));
        auto* objete = o.c<QCheckBox>("CheckStadoDoroslychObjetychProgramem");
        objete->setChecked(true);
        QCOMPARE(objete->palette().color(QPalette::WindowText), QColor(0, 0, 255));
        o.combo("ComboS_SzczepienieTyphimurium")->setCurrentIndex(1);
        o.s.fx.messages.clear();
        o.klik("ComZapiszFrS");
        QCOMPARE(o.s.fx.messages.texts(), QStringList{});
        QVERIFY(!o.widoczny("FrameS"));
        QVERIFY(o.wlaczone());
        const auto r = o.s.b().first(QStringLiteral("SELECT * FROM Stado WHERE IdStado = 41"));
        QVERIFY(r);
        QCOMPARE(r->value("IdFerma").toLongLong(), 1);
        QCOMPARE(r->text("WNI"), QStringLiteral("111111111"));
        QCOMPARE(r->text("StadoObjeteProgramem"), QStringLiteral("tak"));
        // An unticked box is stored as Null and not as "nie", which is kept for the lists with an
        // explicit choice.
        QVERIFY(r->value("StadoZbadaneWRamachBadanUrzedowych").isNull());
        QCOMPARE(r->text("SzczepienieTyphimurium"), QStringLiteral("nie"));
        QCOMPARE(r->value("DataWstawieniaStada").toDate(), QDate(2024, 5, 14));
        // the farm's totals stored and shown in the farm list; the new flock current
        QCOMPARE(o.s.b().scalar(QStringLiteral("SELECT PtakowWStadachWDniuWstawienia FROM Ferma WHERE IdFerma = 1")).toLongLong(),
                 4000);
        QCOMPARE(o.s.b().scalar(QStringLiteral("SELECT StadObjetychProgramem FROM Ferma WHERE IdFerma = 1")).toLongLong(), 3);
        // The farm list must show the new total too. With only the table updated it would go on
        // showing the old figure until it was read again.
        QCOMPARE(o.okno->DataF->tekst("PtakowWStadachWDniuWstawienia"), QStringLiteral("4000"));
        QCOMPARE(o.okno->DataS->pole("IdStado").toLongLong(), 41);
    }

    void aCorrectedFlockKeepsItsOfficialFlagWhileItsTestsNeedIt() {
        OknoSalm o(QStringLiteral("KH"));
        fermaZeStadami(o, QStringLiteral("KH"));
        // The flag and the planned date are set in the table directly, because the frame would not
        // let the flag be ticked by hand.
        o.s.b().exec(QStringLiteral("UPDATE Stado SET StadoZbadaneWRamachBadanUrzedowych = 'tak', "
                                    "DataPlanowanieBadania2 = ? WHERE IdStado = 1"),
                     {QDate(2024, 6, 1)});
        // A test row points to its flock by farm, henhouse, flock number and year, not by IdStado.
        // These four match flock 1, and it is this official test that keeps the flag from being
        // switched off.
        o.s.b().insert(QStringLiteral("Badanie"), {{"IdBadanie", 1}, {"IdFerma", 1}, {"Kurnik", 1}, {"KolejneStado", 1},
                                                   {"Rok", "2024"}, {"TypProbki", "urzędowa rutynowa"}});
        o.otworz(QStringLiteral("KH"));
        o.okno->DataS->ustawPozycje(0);
        o.klik("ComPoprawS");
        QCOMPARE(o.c<QGroupBox>("FrameS")->title(), QStringLiteral("EDYCJA STADA"));
        QCOMPARE(o.e("TextS_Kurnik")->text(), QStringLiteral("1"));
        QCOMPARE(o.e("TextDataPlanBad2")->text(), QStringLiteral("01.06.2024"));
        QCOMPARE(o.e("TextPtakowWStadzieWDniuWstawienia")->text(), QStringLiteral("1000"));
        auto* urz = o.c<QCheckBox>("CheckStadoZbadaneWRamachBadanUrzedowych");
        QVERIFY(urz->isChecked());
        QCOMPARE(urz->palette().color(QPalette::WindowText), QColor(0, 0, 255));
        // The tick can be taken away in the frame and its colour follows at once; it is the save
        // that refuses and puts it back.
        urz->setChecked(false);
        QCOMPARE(urz->palette().color(QPalette::WindowText), QColor(Qt::black));
        o.klik("ComZapiszFrS");
        QVERIFY(o.s.fx.messages.texts().value(0).startsWith(QStringLiteral("Nie możesz wyłączyć zaznaczenia")));
        QVERIFY(urz->isChecked());  // ticked again
        // a date typed that is no date is refused by name
        o.s.fx.messages.clear();
        // The text has the right shape but February has no 31st, so a check of the shape alone
        // would let it through. The message names the box, as the frame has several dates.
        o.e("TextDataPlanBad2")->setText(QStringLiteral("31.02.2024"));
        o.klik("ComZapiszFrS");
        QCOMPARE(o.s.fx.messages.texts(),
                 QStringList{"Nieprawidłowa data w polu 'Planowana data badania 2'!\rWybierz prawidłową datę z kalendarza!"});
        // the date button writes the picked date
        OdpowiedzKalendarza(QDate(2024, 6, 3));
        // The calendar's answer was set just before the click, because the button asks for the
        // date inside it.
        o.klik("ComDataPlanBad2");
        QCOMPARE(o.e("TextDataPlanBad2")->text(), QStringLiteral("03.06.2024"));
        o.s.fx.messages.clear();
        // A change that has nothing to do with the flag goes through once the flag is ticked again
        // and the date is valid, which shows that a refusal leaves nothing behind to block a later
        // save.
        o.e("TextS_HalaProdukcyjna")->setText(QStringLiteral("A1"));
        o.klik("ComZapiszFrS");
        QCOMPARE(o.s.fx.messages.texts(), QStringList{});
        QCOMPARE(o.s.ile(QStringLiteral("Stado")), 3);
        const auto r = o.s.b().first(QStringLiteral("SELECT * FROM Stado WHERE IdStado = 1"));
        QCOMPARE(r->text("HalaProdukcyjna"), QStringLiteral("A1"));
        QCOMPARE(r->text("StadoZbadaneWRamachBadanUrzedowych"), QStringLiteral("tak"));
        QCOMPARE(r->value("DataPlanowanieBadania2").toDate(), QDate(2024, 6, 3));
        QCOMPARE(o.okno->DataS->pole("IdStado").toLongLong(), 1);
    }

    void aBroilerFlocksRearingCountWrittenElsewhereIsShownToBeEmptied() {
        OknoSalm o;
        fermaZeStadami(o, QStringLiteral("KB"));
        // Put in by SQL, since the frame refuses a rearing count for broilers. The box is normally
        // hidden for KB and is shown here only because it holds something the user has to remove
        // before the flock can be saved.
        o.s.b().exec(QStringLiteral("UPDATE Stado SET PtakowWStadzieWOdchowieWDniuWstawienia = 70 WHERE IdStado = 1"));
        o.otworz();
        o.klik("ComPoprawS");
        QVERIFY(o.widoczny("TextPtakowWStadzieWOdchowieWDniuWstawienia"));
        QCOMPARE(o.e("TextPtakowWStadzieWOdchowieWDniuWstawienia")->text(), QStringLiteral("70"));
        o.klik("ComZapiszFrS");
        QVERIFY(o.s.fx.messages.texts().value(0).startsWith(QStringLiteral("W przypadku kur brojlerów pole")));
        o.e("TextPtakowWStadzieWOdchowieWDniuWstawienia")->clear();
        o.s.fx.messages.clear();
        o.klik("ComZapiszFrS");
        QCOMPARE(o.s.fx.messages.texts(), QStringList{});
        // An emptied box must store Null. A 0 would be a value again and would be refused at the
        // next correction.
        QVERIFY(o.s.b().scalar(QStringLiteral("SELECT PtakowWStadzieWOdchowieWDniuWstawienia FROM Stado WHERE IdStado = 1"))
                    .isNull());
        o.klik("ComPoprawS");  // emptied, the box is hidden again
        QVERIFY(!o.widoczny("TextPtakowWStadzieWOdchowieWDniuWstawienia"));
        o.klik("ComAnulujFrS");
    }

    void deletingTheLastFlockLeavesTheFarmsTotalsEmpty() {
        OknoSalm o;
        fermaZeStadami(o, QStringLiteral("KB"));
        o.otworz();
        o.s.fx.messages.answer(msg::Answer::No);
        o.klik("ComUsunS");
        QCOMPARE(o.s.fx.messages.texts(), QStringList{"Czy na pewno usunąć zaznaczone stado?"});
        QCOMPARE(o.s.ile(QStringLiteral("Stado")), 3);
        // The list is not moved between the clicks: after each deletion another flock has to
        // become the current one, or the second click would find nothing to delete.
        for (int i = 0; i < 3; ++i) {
            o.s.fx.messages.answer(msg::Answer::Yes);
            o.klik("ComUsunS");
        }
        QCOMPARE(o.s.ile(QStringLiteral("Stado")), 0);
        QCOMPARE(o.okno->DataS->ile(), 0);
        const auto f = o.s.b().first(QStringLiteral("SELECT * FROM Ferma WHERE IdFerma = 1"));
        // Walks every farm column that KB's flocks are counted into. With no flock left they must
        // be Null and not 0, unlike the recount button on a new farm, which writes 0 into its box.
        for (const salmonella::Wskaznik& w : salmonella::Wskazniki(*KategoriaKodu(QStringLiteral("KB"))))
            QVERIFY2(f->value(w.kolumnaFermy).isNull(), qPrintable(w.kolumnaFermy));
    }

    // ------------------------------------------------------------------ one frame at a time

    void eachFrameKeepsItsOwnModeAndNothingOpensOverIt_data() {
        // The second kind is written with a leading blank and in capitals, a form in which a kind
        // may be stored; the frames must behave the same for both.
        QTest::addColumn<QString>("rodzaj");
        QTest::newRow("administrator") << "Administrator";
        QTest::newRow("operator") << " OPERATOR";
    }
    void eachFrameKeepsItsOwnModeAndNothingOpensOverIt() {
        QFETCH(QString, rodzaj);
        g().OperatorRodzaj = rodzaj;
        OknoSalm o;
        fermaZeStadami(o, QStringLiteral("KB"));
        o.badanie(1, 1, 1, 1);
        o.otworz();
        o.klik("ComPopraw");
        o.e("TextNazwisko")->setText(QStringLiteral("Zmieniony"));
        // KB refuses a save without a flock kind, so one is chosen here to let the save below go
        // through without a message.
        o.combo("ComboRodzajStada")->setCurrentIndex(0);
        // whatever the operator's kind, a second frame does not open over the first, nor
        // the test grid's double click, nor the farm grid's
        for (const char* n : {"ComDodaj", "ComDodajS", "ComPoprawS", "ComZnajdz", "ComDodajB", "ComPoprawB"})
            o.klik(n);
        // The signals are emitted directly because a disabled grid would not receive a real double
        // click, and here the window's own handling has to hold back. One index from the farm grid
        // serves for the three of them.
        const QModelIndex test = o.c<QTableView>("DBGridFerma")->model()->index(0, 0);
        Q_EMIT o.c<QTableView>("DBGridFerma")->doubleClicked(test);
        Q_EMIT o.c<QTableView>("DBGridStado")->doubleClicked(test);
        Q_EMIT o.c<QTableView>("DBGridBadanie")->doubleClicked(test);
        QVERIFY(!o.okno->oknoBadania()->isVisible());
        QVERIFY(o.widoczny("FrameF"));
        QVERIFY(!o.widoczny("FrameS"));
        QVERIFY(!o.widoczny("FrameSzukaj"));
        QCOMPARE(o.c<QGroupBox>("FrameF")->title(), QStringLiteral("EDYCJA FERMY"));
        QVERIFY(!o.c<QWidget>("DBGridBadanie")->isEnabled());
        o.klik("ComZapiszFr");  // still the correction of farm 1
        QCOMPARE(o.s.fx.messages.texts(), QStringList{});
        QCOMPARE(o.ileFerm(), 1);
        QCOMPARE(tekstBazy(o, QStringLiteral("SELECT Nazwisko FROM Ferma WHERE IdFerma = 1")), QStringLiteral("Zmieniony"));
        // a flock frame opened for a correction, then cancelled; a new farm is then new
        o.klik("ComPoprawS");
        QVERIFY(o.widoczny("FrameS"));
        // The click comes while the flock frame is open and must do nothing. Only after the cancel
        // does the same button open the farm frame.
        o.klik("ComDodaj");
        QVERIFY(!o.widoczny("FrameF"));
        o.klik("ComAnulujFrS");
        o.klik("ComDodaj");
        o.e("TextWNI")->setText(QStringLiteral("222"));
        o.combo("ComboRodzajStada")->setCurrentIndex(0);
        o.klik("ComZapiszFr");
        // A second row appears, so the correction of farm 1 and the cancelled one of its flock
        // left no edit mode behind. Otherwise the 222 would have gone into farm 1.
        QCOMPARE(o.ileFerm(), 2);
        QCOMPARE(tekstBazy(o, QStringLiteral("SELECT WNI FROM Ferma WHERE IdFerma = 1")), QStringLiteral("111111111"));
        QCOMPARE(o.okno->DataF->pole("IdFerma").toLongLong(), 2);
        // a new flock after a corrected farm is new
        o.klik("ComDodajS");
        // Farm 1 already has henhouse 1, flock 1 in 2024. The same numbers are accepted for farm
        // 2, so the duplicate check keeps to one farm.
        o.e("TextS_Kurnik")->setText(QStringLiteral("1"));
        o.e("TextS_KolejneStado")->setText(QStringLiteral("1"));
        o.klik("ComZapiszFrS");
        QCOMPARE(o.s.ile(QStringLiteral("Stado")), 4);
        QCOMPARE(o.s.ile(QStringLiteral("Stado WHERE IdFerma = 2")), 1);
        QVERIFY(o.wlaczone());
    }

    // ------------------------------------------------------------------ the layout
    void theWindowsPlacesFollowItsSizeAndNothingOverlaps() {
        TAVREL_UKLAD_NA_PLIKACH();
        OknoSalm o;
        o.ferma(1, QStringLiteral("1"));
        o.stado(1, 1, 1, 1);
        o.otworz();
        o.okno->resize(1280, 960);
        QCoreApplication::processEvents();
        // the window's own places are the arithmetic's for its inside, in pixels of fifteen
        // twips
        const QSize zew = o.okno->size();
        // The arithmetic works in twips, fifteen to a pixel. The size is read back from the
        // window, as it need not be just what was asked for. At 1280 x 960 it gets 19200 x 14400,
        // and the farm list at 135, 630 comes to pixel 9, 42. lround takes 6112.5 / 15 = 407.5 up
        // to 408.
        const auto u = salmonella::UkladOkna(zew.width() * 15, zew.height() * 15);
        for (const char* n : {"DBGridFerma", "DBGridStado", "ComZamk", "ComDodaj", "ComDodajS", "ComUsunB"}) {
            const salmonella::Miejsce m = u.value(QString::fromLatin1(n));
            QCOMPARE(o.c<QWidget>(n)->geometry(), QRect(int(std::lround(m.lewo / 15)), int(std::lround(m.gora / 15)),
                                                        int(std::lround(m.szerokosc / 15)),
                                                        int(std::lround(m.wysokosc / 15))));
        }
        // The bottom row and the lists above it, compared pair by pair. Their geometries can be
        // set against each other only because they are measured from the same parent.
        const QList<QWidget*> rzad{o.c<QWidget>("CheckBadaniaAll"), o.c<QWidget>("ComUsunB"), o.c<QWidget>("ComPoprawB"),
                                   o.c<QWidget>("ComDodajB"), o.c<QWidget>("ComZamk"), o.c<QWidget>("LabDBGridBadanie"),
                                   o.c<QWidget>("DBGridBadanie"), o.c<QWidget>("DBGridStado"), o.c<QWidget>("ComDodajS")};
        for (QWidget* a : rzad)
            for (QWidget* b : rzad)
                if (a != b) QVERIFY2(!a->geometry().intersects(b->geometry()), qPrintable(a->objectName() + " " + b->objectName()));
        // each frame at the foot of a window on a screen of 1024 x 768, under the lists and
        // inside the window
        UstawObszarEkranu(QRect(0, 0, 1024, 768));
        // Puts the screen area back on leaving the test, also when a check below returns early.
        // Without it the later tests would be laid out for a screen of 1024 x 768.
        const auto ekran = qScopeGuard([] { UstawObszarEkranu(QRect()); });
        o.okno->resize(1000, 700);
        for (const char* otworz : {"ComDodaj", "ComPoprawS", "ComZnajdz"}) {
            o.klik(otworz);
            QCoreApplication::processEvents();
            // The frame is found by what is visible and not by the button pressed, so a button
            // that opened nothing is reported under its name.
            QWidget* ramka = nullptr;
            for (const char* n : {"FrameF", "FrameS", "FrameSzukaj"})
                if (o.widoczny(n)) ramka = o.c<QWidget>(n);
            QVERIFY2(ramka, otworz);
            QVERIFY2(o.okno->rect().contains(ramka->geometry()), otworz);
            // (the flock and test lists given up to a frame higher than they leave room for
            // are hidden under it; the farm list stays in view)
            QVERIFY2(o.widoczny("DBGridFerma"), otworz);
            for (const char* n : {"DBGridFerma", "DBGridStado", "DBGridBadanie", "LabDBGridFerma"})
                QVERIFY2(!o.widoczny(n) || !ramka->geometry().intersects(o.c<QWidget>(n)->geometry()),
                         qPrintable(QStringLiteral("%1 %2").arg(QLatin1String(otworz), QLatin1String(n))));
            if (QTest::currentTestFailed()) return;
            // The frame is closed by whichever cancel button is in view. Left open, it would keep
            // the next button of the loop from opening its own.
            for (const char* n : {"ComAnulujFr", "ComAnulujFrS", "ComAnulujFrSz"})
                if (o.c<QWidget>(n)->isVisible()) o.klik(n);
        }
        // a window made very small is laid out without failing
        o.okno->resize(40, 30);
        QCoreApplication::processEvents();
        QVERIFY(o.c<QWidget>("DBGridFerma")->width() >= 0);
    }

    void enterInTheFarmsRemarksChangesNothing() {
        OknoSalm o;
        o.ferma(1, QStringLiteral("1"));
        o.otworz();
        o.klik("ComPopraw");
        auto* uwagi = o.c<QPlainTextEdit>("TextUwagi");
        uwagi->setPlainText(QStringLiteral("abcdef"));
        QTextCursor k = uwagi->textCursor();
        // The cursor is put in the middle, where a Return that got through would split the text
        // into abc and def and could not be missed.
        k.setPosition(3);
        uwagi->setTextCursor(k);
        QTest::keyClick(uwagi, Qt::Key_Return);
        QCOMPARE(uwagi->toPlainText(), QStringLiteral("abcdef"));
        QVERIFY(o.widoczny("FrameF"));  // no button took the Enter either
    }

    void theLayoutOfAWindowFollowsItsSize_data() {
        QTest::addColumn<QString>("nazwa");
        QTest::addColumn<double>("lewo");
        QTest::addColumn<double>("gora");
        QTest::addColumn<double>("szerokosc");  // -1: not compared
        QTest::addColumn<double>("wysokosc");
        // The row is named after the control it looks up. Sizes left at -1 are not compared, so a
        // row may give the place alone.
        const auto w = [](const char* n, double l, double t, double sz = -1, double wy = -1) {
            QTest::newRow(n) << QString::fromLatin1(n) << l << t << sz << wy;
        };
        // The buttons stand 1520 apart, 1425 of width and 95 of gap: 17125, 15605, 14085 and so on
        // from the right, and 135, 1655, 3175 from the left.
        w("ComDodaj", 17125, 6225, 1425, 375);
        w("ComPopraw", 15605, 6225);
        w("ComUsun", 14085, 6225);
        w("ComWyslij", 12565, 6225);
        w("PustePole", 11045, 6225);
        w("ComXlsGIW", 9525, 6225);
        w("ComPobierzOldRok", 135, 6225);
        w("ComZnajdz", 1655, 6225);
        w("ComPobierzFermy", 3175, 6225);
        w("DBGridFerma", 135, 630, 18600, 5325);
        w("ComZamk", 17125, 13275);
        // The two lower lists share the width with the divider: 135 + 9110 = 9245, where Line2
        // begins, and 9245 + 380 = 9625, where the test list begins. A change to one of these
        // figures moves the others.
        w("DBGridStado", 135, 6900, 9110, 6112.5);
        w("DBGridBadanie", 9625, 6900, 9110, 6112.5);
        w("ComDodajS", 7820, 13275);
        w("ComPoprawS", 6300, 13275);
        w("ComUsunS", 4780, 13275);
        w("ComDodajB", 15605, 13275);
        w("ComPoprawB", 14085, 13275);
        w("ComUsunB", 12565, 13275);
        w("CheckBadaniaAll", 9625, 13275);
        w("FrameSzukaj", 7050, 5955);
        // The farm frame is centred both ways: 2 x 682.5 + 17835 = 19200 across and 2 x 2602.5 +
        // 9195 = 14400 down.
        w("FrameF", 682.5, 2602.5, 17835, 9195);
        w("FrameS", 982.5, 2970);
        w("FrameK", 5034.17, 2887.5);
        // the dividers' rooms: under the farm row down to the lists, between the flock and
        // the test lists down to the foot
        w("Line1", 0, 6600, 19200, 300);
        // Line1 starts where the button row ends, 6225 + 375 = 6600, and its 300 reach down to the
        // lists at 6900. Line2 starts at the same height and runs 7800 down to the foot at 14400.
        w("Line2", 9245, 6600, 380, 7800);
    }
    void theLayoutOfAWindowFollowsItsSize() {
        TAVREL_UKLAD_NA_PLIKACH();
        QFETCH(QString, nazwa);
        QFETCH(double, lewo);
        QFETCH(double, gora);
        QFETCH(double, szerokosc);
        QFETCH(double, wysokosc);
        // The same size as the window test above uses, 1280 x 960 pixels in twips. Here no window
        // is made and the arithmetic is called directly.
        const auto u = salmonella::UkladOkna(19200, 14400);
        QVERIFY(u.contains(nazwa));
        const salmonella::Miejsce m = u.value(nazwa);
        // The left edge is rounded to two places, because a centred frame can fall on an endless
        // fraction, as FrameK does with 5034.17 in the table.
        QCOMPARE(std::round(m.lewo * 100) / 100, lewo);
        QCOMPARE(m.gora, gora);
        if (szerokosc >= 0) QCOMPARE(m.szerokosc, szerokosc);
        if (wysokosc >= 0) QCOMPARE(m.wysokosc, wysokosc);
        // a window too small for the design still gets no negative place or size
        for (const salmonella::Miejsce& z : salmonella::UkladOkna(300, 200))
            QVERIFY(z.lewo >= 0 && z.gora >= 0 && z.szerokosc >= 0 && z.wysokosc >= 0);
    }
};
// The class with Q_OBJECT is declared in a source file, so its moc output has to be included in
// this same file and after the class.
TAVREL_TEST(SalmonellaRamkiTest)

#include "test_salmonella_ramki.moc"
