// The controls window of a farm inspection driven through its controls (also on the
// server): its opening from the inspection window and the refusals there, the numbering of
// controls and shortcomings, the number refusals, the deletes and renumbering that take the
// shortcomings along, the frames holding the other half, the PDF paths and the list of
// typical shortcomings read from the workbook.
#include "perlustracja_wspolne.h"
#include "programmes/asf/inspections/kontrole_asf14.h"
#include "support/sheetwriter.h"
#include "support/testmain.h"

#include <QGroupBox>
#include <QTest>

using namespace tavrel;
using namespace tavrel::test;

namespace {

using asf::FormASF14PerlustracjaKontrola;

// An inspection window with inspection 7 (a control declared) and its controls window open.
class KontroleAsf : public OknoPerlustracji {
public:
    explicit KontroleAsf(bool arkusz = true, bool perlustracja = true) {
        if (arkusz) zapiszArkusz({{"Brak mat dezynfekcyjnych"}, {"Brak ogrodzenia"}, {"Brak spisu świń"}});
        if (perlustracja) rekord(7, {{"Kontrola", "Tak"}});
    }
    void zapiszArkusz(const QList<QVariantList>& wiersze) {
        QDir().mkpath(s.fx.local(R"(C:\Tavrel\Import)"));
        writeXls(s.fx.local(R"(C:\Tavrel\Import\Uchybienia.xls)"), {TestSheet{QStringLiteral("Arkusz1"), wiersze}});
    }
    void kontrola(int nr, const QVariantMap& inne = {}) const {
        QVariantMap w{{"NrPerlustracji", 7}, {"NrKontroli", nr}};
        for (auto it = inne.begin(); it != inne.end(); ++it) w.insert(it.key(), it.value());
        b().insert("PerlustracjaKontrola", w);
    }
    void uchybienie(int kontrola, int nr, const QString& tekst = QStringLiteral("u")) const {
        b().insert("PerlustracjaUchybienia",
                   {{"NrPerlustracji", 7}, {"NrKontroli", kontrola}, {"NrUchybienia", nr}, {"Uchybienia", tekst}});
    }
    FormASF14PerlustracjaKontrola* otworzK() {
        otworz();
        k = otworzKontrole();
        if (!k) qFatal("Okno kontroli się nie otworzyło");
        s.fx.messages.clear();
        return k;
    }
    template <typename T>
    T* kc(const char* n) const {
        return Kontrolka<T>(k, n);
    }
    QLineEdit* ke(const char* n) const { return kc<QLineEdit>(n); }
    void kk(const char* n) const { kc<QPushButton>(n)->click(); }
    QStringList numery(bool uchybienia = false) const {
        wspolne::ZrodloDanych* z = uchybienia ? k->uchybienia() : k->kontrole();
        QStringList l;
        for (int i = 0; i < z->ile(); ++i) l << z->wiersz(i).text(uchybienia ? "NrUchybienia" : "NrKontroli");
        return l;
    }
    QStringList wBazie(const QString& sql) const {
        QStringList l;
        for (const sql::Row& w : b().select(sql)) l << w.value(0).toString();
        return l;
    }
    bool ramka(const char* n) const { return !kc<QGroupBox>(n)->isHidden(); }

    QPointer<FormASF14PerlustracjaKontrola> k;
};

}  // namespace

class AsfKontrolaTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // "Kontrola" of the inspection window: nothing for an empty list, a notice for an
    // inspection without a declared control; else the window with the inspection's header.
    void theOpeningRefusesAsTheInspectionSays_data() {
        QTest::addColumn<QVariant>("kontrola");
        QTest::addColumn<bool>("rekord");
        QTest::addColumn<QString>("tekst");
        QTest::newRow("empty list") << QVariant("Tak") << false << "";
        QTest::newRow("no control declared") << QVariant() << true
                                             << "Brak zadeklarowanej kontroli!\rKliknij przycisk Popraw i zaznacz kontrola!";
        QTest::newRow("declared") << QVariant("Tak") << true << "";
    }
    void theOpeningRefusesAsTheInspectionSays() {
        QFETCH(QVariant, kontrola);
        QFETCH(bool, rekord);
        QFETCH(QString, tekst);
        KontroleAsf t(true, false);
        if (rekord) t.rekord(7, {{"Kontrola", kontrola}, {"SiedzibaUlica", QVariant()}});
        t.otworz();
        QVERIFY(t.c<QPushButton>("ComKontrola")->isVisible());
        auto* k = t.otworzKontrole();
        const bool otwarte = rekord && !kontrola.isNull();
        QCOMPARE(k != nullptr, otwarte);
        QCOMPARE(t.s.fx.messages.texts(), tekst.isEmpty() ? QStringList{} : QStringList{tekst});
        if (!tekst.isEmpty()) QCOMPARE(t.s.fx.messages.titles(), QStringList{"INFORMACJA"});
        if (!otwarte) return;
        QCOMPARE(k->windowTitle(), QStringLiteral("ASF - PERLUSTRACJA - PRÓBKOBRANIE"));
        QCOMPARE(Kontrolka<QLabel>(k, "LabelTitle")->text(), QStringLiteral("ASF - PERLUSTRACJA - KONTROLA"));
        QCOMPARE(Kontrolka<QLabel>(k, "LabPartia")->text(), QStringLiteral("7"));
        QCOMPARE(Kontrolka<QLabel>(k, "LabGosp")->text(), QStringLiteral("PL123456789"));
        // no street: two blanks between the locality and the house number
        QCOMPARE(Kontrolka<QLabel>(k, "LabWlasciciel")->text(), QStringLiteral("Jan Kowalski, Dobra  12"));
        QCOMPARE(Kontrolka<QLabel>(k, "LabData")->text(), QStringLiteral("01.06.2015"));
    }

    // Controls numbered within the inspection, shortcomings within their control.
    void newRowsAreProposedTheNextNumber_data() {
        QTest::addColumn<QList<int>>("kontrole");
        QTest::addColumn<QString>("kontrola");
        QTest::addColumn<QString>("uchybienie");
        QTest::newRow("first") << QList<int>{} << "1" << "";
        QTest::newRow("1, 2, 5") << QList<int>{1, 2, 5} << "6" << "1";
        QTest::newRow("41") << QList<int>{41} << "42" << "1";
    }
    void newRowsAreProposedTheNextNumber() {
        QFETCH(QList<int>, kontrole);
        QFETCH(QString, kontrola);
        QFETCH(QString, uchybienie);
        KontroleAsf t;
        for (int n : kontrole) t.kontrola(n);
        // another inspection's and another control's rows count for nothing
        t.b().insert("PerlustracjaKontrola", {{"NrPerlustracji", 8}, {"NrKontroli", 90}});
        t.uchybienie(1, 4);
        t.uchybienie(90, 9);
        t.otworzK();
        QStringList oczekiwane;
        for (int n : kontrole) oczekiwane << QString::number(n);
        QCOMPARE(t.numery(), oczekiwane);
        t.kk("ComDodajK");
        QVERIFY(t.ramka("FrameK"));
        QCOMPARE(t.kc<QGroupBox>("FrameK")->title(), QStringLiteral("NOWA POZYCJA"));
        QCOMPARE(t.ke("TextNrKontroli")->text(), kontrola);
        t.kk("ComAnulujFr");
        // the shortcomings of the current control (the first): none under 1 but 4, else 1
        t.kk("ComDodajU");
        QCOMPARE(t.ramka("FrameU"), !kontrole.isEmpty());
        if (kontrole.isEmpty()) return;
        QCOMPARE(t.ke("TextNrUchybienia")->text(), kontrole.first() == 1 ? QStringLiteral("5") : uchybienie);
    }

    // The control's number refusals in order, a table; nothing stored, the frame open.
    void theControlSaveRefuses_data() {
        QTest::addColumn<bool>("edycja");
        QTest::addColumn<QString>("nr");
        QTest::addColumn<QString>("tytul");
        QTest::addColumn<QString>("tekst");
        QTest::newRow("empty") << false << "" << "" << "Nieprawidłowy numer kontroli. Popraw!";
        QTest::newRow("letters") << false << "abc" << "" << "Nieprawidłowy numer kontroli. Popraw!";
        QTest::newRow("fraction") << false << "2,5" << "" << "Nieprawidłowy numer kontroli. Popraw!";
        QTest::newRow("used") << false << "2" << "KONTROLA POPRAWNOŚCI" << "Nr kontroli: 2 już istnieje! Popraw!";
        QTest::newRow("01 against 1") << false << "01" << "KONTROLA POPRAWNOŚCI" << "Nr kontroli: 01 już istnieje! Popraw!";
        QTest::newRow("edited 2 to 01") << true << " 01" << "KONTROLA POPRAWNOŚCI" << "Nr kontroli:  01 już istnieje! Popraw!";
    }
    void theControlSaveRefuses() {
        QFETCH(bool, edycja);
        QFETCH(QString, nr);
        QFETCH(QString, tytul);
        QFETCH(QString, tekst);
        KontroleAsf t;
        t.kontrola(1);
        t.kontrola(2, {{"Decyzja", "stara"}});
        t.otworzK();
        if (edycja) t.k->kontrole()->ustawPozycje(1);
        t.kk(edycja ? "ComPopraw" : "ComDodajK");
        t.ke("TextNrKontroli")->setText(nr);
        t.kc<QComboBox>("ComboDecyzja")->setEditText("nowa");
        t.kk("ComZapiszFr");
        QCOMPARE(t.s.fx.messages.texts(), QStringList{tekst});
        QCOMPARE(t.s.fx.messages.titles(), QStringList{tytul});
        QCOMPARE(t.s.fx.messages.entries[0].box.icon, tytul.isEmpty() ? msg::Icon::None : msg::Icon::Warning);
        QCOMPARE(t.k->focusWidget(), t.ke("TextNrKontroli"));
        QVERIFY(t.ramka("FrameK"));
        QCOMPARE(t.ile("PerlustracjaKontrola"), 2);
        QCOMPARE(t.wBazie("SELECT Decyzja FROM PerlustracjaKontrola ORDER BY NrKontroli"), QStringList({"", "stara"}));
    }

    // The shortcoming's refusals: the same rules within its control only.
    void theShortcomingSaveRefuses_data() {
        QTest::addColumn<QString>("nr");
        QTest::addColumn<QString>("tekst");
        QTest::newRow("empty") << "" << "Nieprawidłowy numer uchybienia. Popraw!";
        QTest::newRow("letters") << "x1" << "Nieprawidłowy numer uchybienia. Popraw!";
        QTest::newRow("used") << "1" << "Nr uchybienia: 1 już istnieje! Popraw!";
        QTest::newRow("01") << "01" << "Nr uchybienia: 01 już istnieje! Popraw!";
        QTest::newRow("another control's number") << "3" << "";
    }
    void theShortcomingSaveRefuses() {
        QFETCH(QString, nr);
        QFETCH(QString, tekst);
        KontroleAsf t;
        t.kontrola(1);
        t.kontrola(2);
        t.uchybienie(1, 1);
        t.uchybienie(2, 3);
        t.otworzK();
        t.kk("ComDodajU");
        QCOMPARE(t.ke("TextNrUchybienia")->text(), QStringLiteral("2"));
        t.ke("TextNrUchybienia")->setText(nr);
        t.kc<QPlainTextEdit>("TextUchybienia")->setPlainText("Brak\nogrodzenia");
        t.kk("ComZapiszFrU");
        QCOMPARE(t.s.fx.messages.texts(), tekst.isEmpty() ? QStringList{} : QStringList{tekst});
        QCOMPARE(t.ramka("FrameU"), !tekst.isEmpty());
        QCOMPARE(t.ile("PerlustracjaUchybienia"), tekst.isEmpty() ? 3 : 2);
        if (!tekst.isEmpty()) return;
        QCOMPARE(t.numery(true), QStringList({"1", "3"}));
        QCOMPARE(t.k->uchybienia()->tekst("Uchybienia"), QStringLiteral("Brak\nogrodzenia"));
        QCOMPARE(t.kc<QLabel>("DBGridUCaption")->text(),
                 QStringLiteral("UCHYBIENIA DO KONTROLI NR: 1               ILOŚĆ UCHYBIEŃ: 2"));
    }

    // A new control with every field; edited with its own number (also typed "01") it is
    // saved in place; a control number outside 16 bits is a fault said, nothing stored.
    void aControlIsSavedAndEdited() {
        KontroleAsf t;
        t.otworzK();
        t.kk("ComDodajK");
        // the window with its open frame fits a 1024x768 screen
        QVERIFY(t.k->minimumSizeHint().width() <= 1024);
        QVERIFY(t.k->minimumSizeHint().height() <= 740);
        QVERIFY(!t.kc<QPushButton>("ComZamk")->isEnabled());
        QVERIFY(!t.kc<QPushButton>("ComDodajU")->isEnabled());
        QVERIFY(!t.kc<QWidget>("DBGridU")->isEnabled());
        t.kc<QCheckBox>("CheckUchybienia")->setChecked(true);
        t.ke("TextPlikSkanProtokoluASF")->setText("/dok/skan.pdf");
        t.ke("TextPlikWszczeciePostepowania")->setText("/dok/wszczecie.pdf");
        t.kc<QComboBox>("ComboDecyzja")->setCurrentIndex(1);
        auto* uwagi = t.kc<QPlainTextEdit>("TextUwagi");
        uwagi->setPlainText("uwagi");
        uwagi->moveCursor(QTextCursor::End);
        QTest::keyClick(uwagi, Qt::Key_Return);  // at the end: no new line
        QCOMPARE(uwagi->toPlainText(), QStringLiteral("uwagi"));
        t.kk("ComZapiszFr");
        QVERIFY(t.s.fx.messages.entries.isEmpty());
        QVERIFY(!t.ramka("FrameK"));
        QVERIFY(t.kc<QPushButton>("ComDodajU")->isEnabled());
        auto w = t.b().first("SELECT * FROM PerlustracjaKontrola");
        QCOMPARE(w->value("NrPerlustracji").toInt(), 7);
        QCOMPARE(w->value("NrKontroli").toInt(), 1);
        QCOMPARE(w->text("Uchybienia"), QStringLiteral("Tak"));
        QCOMPARE(w->text("PlikSkanProtokoluASF"), QStringLiteral("/dok/skan.pdf"));
        QCOMPARE(w->text("PlikWszczeciePostepowania"), QStringLiteral("/dok/wszczecie.pdf"));
        QCOMPARE(w->text("Decyzja"), QStringLiteral("Decyzja na usunięcie uchybień"));
        QCOMPARE(w->text("Uwagi"), QStringLiteral("uwagi"));
        QCOMPARE(t.kc<QLabel>("DBGridUCaption")->text(),
                 QStringLiteral("UCHYBIENIA DO KONTROLI NR: 1               ILOŚĆ UCHYBIEŃ: 0"));
        // edited: unticked stores the empty text; "01" for itself is its own number
        t.kk("ComPopraw");
        QCOMPARE(t.kc<QGroupBox>("FrameK")->title(), QStringLiteral("EDYCJA"));
        QVERIFY(t.kc<QCheckBox>("CheckUchybienia")->isChecked());
        QCOMPARE(t.kc<QComboBox>("ComboDecyzja")->currentText(), QStringLiteral("Decyzja na usunięcie uchybień"));
        t.kc<QCheckBox>("CheckUchybienia")->setChecked(false);
        t.ke("TextNrKontroli")->setText("01");
        t.kk("ComZapiszFr");
        QVERIFY(t.s.fx.messages.entries.isEmpty());
        QCOMPARE(t.ile("PerlustracjaKontrola"), 1);
        w = t.b().first("SELECT * FROM PerlustracjaKontrola");
        QCOMPARE(w->text("Uchybienia"), QString());
        QCOMPARE(w->value("NrKontroli").toInt(), 1);
        // a number past 16 bits
        t.kk("ComDodajK");
        t.ke("TextNrKontroli")->setText("40000");
        t.kk("ComZapiszFr");
        QCOMPARE(t.s.fx.messages.titles(), QStringList{"Powiadom programistę!"});
        QVERIFY(t.ramka("FrameK"));
        QCOMPARE(t.ile("PerlustracjaKontrola"), 1);
        t.kk("ComAnulujFr");
        QVERIFY(t.kc<QPushButton>("ComZamk")->isEnabled());
        QVERIFY(t.kc<QPushButton>("ComDodajU")->isEnabled());
        // Escape cancels an open frame and keeps the window
        t.kk("ComDodajU");
        QVERIFY(t.k->minimumSizeHint().height() <= 740);
        QVERIFY(!t.kc<QPushButton>("ComDodajK")->isEnabled());
        QTest::keyClick(t.k, Qt::Key_Escape);
        QVERIFY(!t.ramka("FrameU"));
        QVERIFY(t.k->isVisible());
        QVERIFY(t.kc<QPushButton>("ComDodajK")->isEnabled());
        QCOMPARE(t.ile("PerlustracjaUchybienia"), 0);
    }

    // A renumbered control takes its shortcomings along; a deleted one takes them with it;
    // a deleted shortcoming goes alone; "No" keeps everything.
    void deletesAndRenumberingTakeTheShortcomingsAlong() {
        KontroleAsf t;
        t.kontrola(1);
        t.kontrola(2);
        t.uchybienie(1, 1);
        t.uchybienie(1, 2);
        t.uchybienie(2, 1);
        t.b().insert("PerlustracjaUchybienia", {{"NrPerlustracji", 8}, {"NrKontroli", 1}, {"NrUchybienia", 1}});
        t.otworzK();
        QCOMPARE(t.numery(true), QStringList({"1", "2"}));
        t.kk("ComPopraw");
        t.ke("TextNrKontroli")->setText("5");
        t.kk("ComZapiszFr");
        QCOMPARE(t.numery(), QStringList({"2", "5"}));
        QCOMPARE(t.k->kontrole()->tekst("NrKontroli"), QStringLiteral("5"));
        QCOMPARE(t.numery(true), QStringList({"1", "2"}));
        QCOMPARE(t.wBazie("SELECT NrKontroli FROM PerlustracjaUchybienia WHERE NrPerlustracji = 7 ORDER BY NrKontroli, "
                          "NrUchybienia"),
                 QStringList({"2", "5", "5"}));
        // "No" keeps the control
        t.s.fx.messages.answer(msg::Answer::No);
        t.kk("ComUsun");
        QCOMPARE(t.s.fx.messages.texts(), QStringList{"Czy na pewno usunąć zaznaczoną pozycję?"});
        QCOMPARE(t.s.fx.messages.entries[0].box.defaultAnswer, msg::Answer::No);
        QCOMPARE(t.ile("PerlustracjaKontrola"), 2);
        // one shortcoming of control 5
        t.s.fx.messages.answer(msg::Answer::Yes);
        t.kk("ComUsunU");
        QCOMPARE(t.numery(true), QStringList({"2"}));
        QCOMPARE(t.kc<QLabel>("DBGridUCaption")->text(),
                 QStringLiteral("UCHYBIENIA DO KONTROLI NR: 5               ILOŚĆ UCHYBIEŃ: 1"));
        // control 5 with its shortcoming; control 2's and inspection 8's stay
        t.s.fx.messages.answer(msg::Answer::Yes);
        t.kk("ComUsun");
        QCOMPARE(t.numery(), QStringList({"2"}));
        QCOMPARE(t.wBazie("SELECT NrPerlustracji FROM PerlustracjaUchybienia ORDER BY NrPerlustracji"),
                 QStringList({"7", "8"}));
        // the last control: no shortcomings shown
        t.s.fx.messages.answer(msg::Answer::Yes);
        t.kk("ComUsun");
        QVERIFY(t.k->kontrole()->pusty());
        QVERIFY(t.k->uchybienia()->pusty());
        // nothing to edit, delete or add a shortcoming to
        t.s.fx.messages.clear();
        for (const char* n : {"ComPopraw", "ComUsun", "ComDodajU", "ComPoprawU", "ComUsunU"}) t.kk(n);
        QVERIFY(t.s.fx.messages.entries.isEmpty());
        QVERIFY(!t.ramka("FrameK"));
        QVERIFY(!t.ramka("FrameU"));
    }

    // The choice list: the workbook's entries; a choice replaces the text; "&Zamknij" keeps
    // the window (and the list), a close box lets it go and the next opening reads anew.
    void theChoiceListComesFromTheWorkbook() {
        KontroleAsf t(false);
        t.zapiszArkusz({{"Brak mat"}, {" Brak ogrodzenia ", "kolumna B"}, {12.5}, {QVariant()}, {"za pustym"}});
        t.kontrola(1);
        t.otworzK();
        auto* lista = t.kc<QComboBox>("ComboUchybienia");
        QStringList wpisy;
        for (int i = 0; i < lista->count(); ++i) wpisy << lista->itemText(i);
        QCOMPARE(wpisy, QStringList({"Brak mat", "Brak ogrodzenia", "12,5"}));
        t.kk("ComDodajU");
        t.kc<QPlainTextEdit>("TextUchybienia")->setPlainText("wpisane");
        Q_EMIT lista->activated(1);
        QCOMPARE(t.kc<QPlainTextEdit>("TextUchybienia")->toPlainText(), QStringLiteral("Brak ogrodzenia"));
        QCOMPARE(lista->currentText(), QString());
        t.kk("ComZapiszFrU");
        QCOMPARE(t.b().first("SELECT Uchybienia FROM PerlustracjaUchybienia")->text("Uchybienia"),
                 QStringLiteral("Brak ogrodzenia"));
        // closed by its button: the same window next time, the sheet not read again
        FormASF14PerlustracjaKontrola* pierwsze = t.k;
        t.zapiszArkusz({{"nowy"}});
        t.kk("ComZamk");
        QVERIFY(!t.k->isVisible());
        QCOMPARE(t.otworzKontrole(), pierwsze);
        QCOMPARE(lista->count(), 3);
        // closed by its close box: gone; the next opening reads the sheet
        t.k->reject();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!t.k);
        t.k = t.otworzKontrole();
        QVERIFY(t.k);
        QCOMPARE(t.kc<QComboBox>("ComboUchybienia")->count(), 1);
    }

    // The workbook read: column A of the first sheet from row 1 to the first empty value.
    void theWorkbookIsReadDownToTheFirstEmptyCell_data() {
        QTest::addColumn<QList<QVariantList>>("wiersze");
        QTest::addColumn<QStringList>("wpisy");
        QTest::newRow("rows 1-3, empty 4, filled 5") << QList<QVariantList>{{"a"}, {"b"}, {"c"}, {QVariant()}, {"e"}}
                                                      << QStringList({"a", "b", "c"});
        QTest::newRow("A1 empty") << QList<QVariantList>{{QVariant(), "b"}, {"x"}} << QStringList{};
        QTest::newRow("blanks only end it") << QList<QVariantList>{{" a "}, {"   "}, {"c"}} << QStringList({"a"});
        QTest::newRow("a number and duplicates") << QList<QVariantList>{{7}, {"d"}, {"d"}} << QStringList({"7", "d", "d"});
    }
    void theWorkbookIsReadDownToTheFirstEmptyCell() {
        QFETCH(QList<QVariantList>, wiersze);
        QFETCH(QStringList, wpisy);
        QTemporaryDir d;
        const QString plik = d.path() + QStringLiteral("/Uchybienia.xls");
        writeXls(plik, {TestSheet{QStringLiteral("Arkusz1"), wiersze}, TestSheet{QStringLiteral("Arkusz2"), {{"drugi"}}}});
        const asf::ListaUchybien l = asf::CzytajUchybienia(plik);
        QVERIFY(!l.blad);
        QCOMPARE(l.wpisy, wpisy);
    }

    // Without the workbook (or with a damaged one) the window opens with an empty list after
    // one box.
    void aMissingOrDamagedWorkbookIsSaidOnce_data() {
        QTest::addColumn<bool>("uszkodzony");
        QTest::newRow("missing") << false;
        QTest::newRow("damaged") << true;
    }
    void aMissingOrDamagedWorkbookIsSaidOnce() {
        QFETCH(bool, uszkodzony);
        KontroleAsf t(false);
        if (uszkodzony) {
            QDir().mkpath(t.s.fx.local(R"(C:\Tavrel\Import)"));
            QFile f(t.s.fx.local(R"(C:\Tavrel\Import\Uchybienia.xls)"));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("to nie jest skoroszyt");
        }
        t.otworz();
        t.k = t.otworzKontrole();
        QVERIFY(t.k);
        QCOMPARE(t.s.fx.messages.titles(), QStringList{"IMPORT"});
        QVERIFY(t.s.fx.messages.texts()[0].startsWith(
            QStringLiteral("Błąd wczytania!\rDane niekompletne!\rPoinformuj dostawcę programu!")));
        QCOMPARE(t.kc<QComboBox>("ComboUchybienia")->count(), 0);
    }

    // The two PDF paths: chosen through the Open dialog (PDF preselected), a cancel keeps
    // the box, "Podgląd pliku" opens the file through the desktop, nothing for an empty box.
    void thePdfPathsAreChosenAndOpened() {
        KontroleAsf t;
        t.otworzK();
        t.kk("ComDodajK");
        t.ke("TextPlikSkanProtokoluASF")->setText("/stary.pdf");
        t.pulpit.choose("/dok/skan protokołu.pdf");
        t.kk("ComPlikSkanProtokoluASF");
        QCOMPARE(t.ke("TextPlikSkanProtokoluASF")->text(), QStringLiteral("/dok/skan protokołu.pdf"));
        QCOMPARE(t.pulpit.dialogs.size(), 1);
        QVERIFY(t.pulpit.dialogs[0].filter.contains(QStringLiteral("PDF (*.pdf)")));
        t.kk("ComPlikSkanProtokoluASF");  // cancelled
        QCOMPARE(t.ke("TextPlikSkanProtokoluASF")->text(), QStringLiteral("/dok/skan protokołu.pdf"));
        t.kk("ComOtworzPlikSkanProtokoluASF");
        t.kk("ComOtworzPlikWszczeciePostepowania");
        QCOMPARE(t.pulpit.urls, QList<QUrl>{QUrl::fromLocalFile("/dok/skan protokołu.pdf")});
        t.pulpit.choose("/dok/w.pdf");
        t.kk("ComPlikWszczeciePostepowania");
        t.kk("ComZapiszFr");
        QCOMPARE(t.b().first("SELECT PlikWszczeciePostepowania FROM PerlustracjaKontrola")->text("PlikWszczeciePostepowania"),
                 QStringLiteral("/dok/w.pdf"));
        QVERIFY(t.s.fx.messages.entries.isEmpty());
    }
};

TAVREL_TEST(AsfKontrolaTest)
#include "test_asf_kontrola.moc"
