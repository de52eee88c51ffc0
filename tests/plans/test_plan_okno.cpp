/*
 * Drives the plan window as an operator would, finding its controls by object name, and checks the
 * outcome in labels, grid rows, message texts, database tables and written files. A test puts
 * herds into the plan through the Okno fixture, opens the window either as a lookup or as the
 * register, then picks combo entries, types and clicks. Replies to message boxes and file dialogs
 * are queued before the click that asks for them. A row added behind an open window is followed by
 * picking the species again, which makes the window read the table anew. The database in use is
 * the global g().BazaStado, so some tests also check which file it points to.
 */
#include "dictionaries/dict_fixture.h"
#include "dictionaries/wybor.h"
#include "plan_wspolne.h"
#include "plans/FormPlanPIW.h"
#include "platform/codepage.h"
#include "platform/desktop/geometria/napis_uciety.h"
#include "platform/desktop/okna/desktop.h"
#include "support/na_ekranie.h"
#include "support/testmain.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTableView>
#include <QTest>

using namespace tavrel;
using namespace tavrel::plany;
using test::klik;
using test::kontrolka;
using test::wpisz;

namespace {

// Joins the plan's databases and the window under test. The helpers that look up controls go
// through w, so otworz() has to run before them.
struct Okno {
    test::Plan p;
    FormPlanPIW* w = nullptr;
    explicit Okno(const QString& kod = QStringLiteral("1401")) : p(kod) {}
    // The destructor body runs before the members are destroyed, so the window goes first, while
    // the plan in p still exists.
    ~Okno() { delete w; }
    // Opens the window as an opener does: with "&Pobierz" as the herd-seat lookup of the
    // caller code, else as the menu entry opens the register.
    void otworz(const QString& kodWywolania, bool pobierz) {
        // One window serves all openings within a test, so whatever an earlier opening left in its
        // labels, combos and buttons is still there at the next one. The tests that open it twice
        // depend on this.
        if (!w) w = new FormPlanPIW;
        if (pobierz) {
            w->przygotujWybor(kodWywolania);
        } else {
            // The register has no caller to write into, so the pick button is hidden here after
            // the window is prepared.
            w->przygotujOtwarcie(true);
            kontrolka<QPushButton>(w, "ComUzyj")->hide();
        }
        w->show();
        // Runs the events that show() has queued, so that a test reads the controls after the
        // window has handled them.
        QCoreApplication::processEvents();
    }
    QString tekst(const char* nazwa) const { return kontrolka<QLabel>(w, nazwa)->text(); }
    QComboBox* combo(const char* nazwa) const { return kontrolka<QComboBox>(w, nazwa); }
    QTableView* siatka() const { return kontrolka<QTableView>(w, "DBGridPlan"); }
    // Plays an operator's choice. Qt emits activated() only for a choice made by the user, not for
    // setCurrentIndex(), so it is emitted by hand. It goes out even when the entry was already
    // current, which the tests use to reload the grid. The text must be in the list, since
    // findText() gives -1 otherwise.
    void wybierz(const char* comboNazwa, const QString& tekst) {
        QComboBox* c = combo(comboNazwa);
        c->setCurrentIndex(c->findText(tekst));
        Q_EMIT c->activated(c->currentIndex());
    }
    // Compares the first column, which holds the herd number, exactly and with case. Returns the
    // first matching row, or -1 when the current filter does not show the number.
    int wiersz(const QString& nr) const {
        for (int i = 0; i < siatka()->model()->rowCount(); ++i)
            if (siatka()->model()->index(i, 0).data().toString() == nr) return i;
        return -1;
    }
    // Makes the row of this number current, which the buttons acting on one herd work from. The
    // number must be among the rows shown, because -1 from wiersz() is no valid row.
    void stan(const QString& nr) { siatka()->setCurrentIndex(siatka()->model()->index(wiersz(nr), 0)); }
    // The sheet of the rows of Lipno saved through "ComZapisz" into the file the dialog is
    // given (its local path).
    QString zapiszArkusz(desktop::Recorder& pliki) {
        // The rows, and any reply to a question asked during saving, must be in place before the
        // call. The recorder belongs to the caller, who can look at the recorded dialogs
        // afterwards.
        otworz(QString(), false);
        wybierz("ComboMiejscowosc", "Lipno");
        const QString plik = p.fx.local("C:\\Tavrel\\Eksport\\20240315\\arkusz");
        pliki.choose(plik);
        klik(w, "ComZapisz");
        return plik;
    }
};

}  // namespace

// Qt Test runs each private slot as a test, and feeds one that has a twin ending in _data once per
// row of that twin. The tests build their own Okno, so no window passes from one to another.
class PlanOknoTest : public QObject {
    Q_OBJECT
private Q_SLOTS:

    // The window opens where work starts: on the list (or the search box when the list
    // cannot take it), never on a button such as "Usuń".
    void openingFocusesTheList_data() {
        // The column names and types must match the QFETCH lines of the test, which look the
        // values up by name.
        QTest::addColumn<QString>("kod");
        QTest::addColumn<bool>("zPlanem");
        QTest::newRow("editing district, plan") << "1401" << true;
        QTest::newRow("editing district, empty plan") << "1401" << false;
        QTest::newRow("other district") << "0201" << true;
    }
    void openingFocusesTheList() {
        QFETCH(QString, kod);
        QFETCH(bool, zPlanem);
        Okno o(kod);
        if (zPlanem) o.p.dodaj("BYDLO", "B-1", "Krowa", "Brzoza");
        o.otworz("Ser", true);
        o.w->activateWindow();
        // QApplication::focusWidget() is null while no window of the program is active, so the
        // check has to wait for activation.
        QVERIFY(QTest::qWaitForWindowActive(o.w));
        QWidget* f = QApplication::focusWidget();
        QVERIFY(f);
        QVERIFY2(QStringList({"DBGridPlan", "TextSzuk", "ComboStado"}).contains(f->objectName()), qPrintable(f->objectName()));
        // No button waits for Enter: Enter in the list deletes nothing.
        for (QPushButton* b : o.w->findChildren<QPushButton*>()) QVERIFY2(!b->isDefault(), qPrintable(b->objectName()));
        // The row count is noted and the message log emptied just before Enter, so a removed row
        // or a question about removing one can only come from that key press.
        const int przed = o.siatka()->model()->rowCount();
        o.p.komunikaty().clear();
        QTest::keyClick(f, Qt::Key_Return);
        QCOMPARE(o.siatka()->model()->rowCount(), przed);
        QCOMPARE(o.p.komunikaty().texts(), QStringList{});
    }

    // Opens one window three times with different caller codes. "AujM" leads to pigs in the
    // monitoring database, which holds one row, and "Ser" to cattle in the year's plan, which
    // holds two.
    void openingFollowsTheCallerCode() {
        Okno o;
        o.p.dodaj("SWINIE", "M-1", "Monitor", "Lipno", {}, &o.p.monitoring);
        o.p.dodaj("BYDLO", "B-1", "Krowa", "Brzoza");
        o.p.dodaj("BYDLO", "B-2", "Byk", "Lipno");
        o.otworz("AujM", true);
        QCOMPARE(o.combo("ComboStado")->currentText(), QStringLiteral("Świnie"));
        QCOMPARE(o.tekst("LabStado"), QStringLiteral("SWINIE"));
        QCOMPARE(o.tekst("LabelTytul"), QStringLiteral("SIEDZIBY STAD (PIW 1401) - MONITORING ChA 2024"));
        QCOMPARE(o.tekst("LabIlosc"), QStringLiteral("1"));
        // The letter M after "Stado" tells the monitoring file from the year's plan. The lookup
        // switches the global database, not just the labels.
        QVERIFY(g().BazaStado.path().endsWith("StadoM1401PIW2024.mdb"));
        o.w->hide();
        o.otworz("Ser", true);
        QCOMPARE(o.tekst("LabStado"), QStringLiteral("BYDLO"));
        QCOMPARE(o.tekst("LabelTytul"), QStringLiteral("SIEDZIBY STAD (PIW 1401) - PODZIAŁ NA ROK 2024"));
        QCOMPARE(o.tekst("LabIlosc"), QStringLiteral("2"));
        // The list starts with the entry for all localities, followed by those of the cattle rows.
        QStringList miejscowosci;
        for (int i = 0; i < o.combo("ComboMiejscowosc")->count(); ++i) miejscowosci << o.combo("ComboMiejscowosc")->itemText(i);
        QCOMPARE(miejscowosci, QStringList({"wszystkie", "Brzoza", "Lipno"}));
        QCOMPARE(o.combo("ComboMiejscowosc")->currentText(), QStringLiteral("wszystkie"));
        // The rabies bill editor keeps what the previous opening showed.
        o.w->hide();
        o.otworz("WscRachunek", true);
        QCOMPARE(o.tekst("LabStado"), QStringLiteral("BYDLO"));
        // Execution-date columns are shown in voivodeship 14 for cattle.
        QVERIFY(!o.siatka()->isColumnHidden(29));
        QVERIFY(o.siatka()->isColumnHidden(36));  // "WYKONANIE Auj"
        // District 1401 may edit its plan, so adding is offered. speciesAndLocalities() checks the
        // opposite for 0201.
        QVERIFY(!kontrolka<QPushButton>(o.w, "ComDodaj")->isHidden());
    }

    // Uses a district that cannot edit, and goats in three rows: one locality with an apostrophe,
    // one plain and one missing.
    void speciesAndLocalities() {
        Okno o("0201");
        o.p.dodaj("KOZY", "K-1", "Koza", "O'Brien");
        o.p.dodaj("KOZY", "K-2", "Koza2", "Lipno");
        o.p.dodaj("KOZY", "K-3", "Bez", QString());
        o.otworz(QString(), false);
        QVERIFY(kontrolka<QPushButton>(o.w, "ComDodaj")->isHidden());
        o.wybierz("ComboStado", "Kozy");
        QCOMPARE(o.tekst("LabStado"), QStringLiteral("KOZY"));
        QCOMPARE(o.tekst("LabIlosc"), QStringLiteral("3"));
        // Three rows, yet the three entries are "wszystkie", "O'Brien" and "Lipno". The row
        // without a locality is counted in the label but adds nothing to the list.
        QCOMPARE(o.combo("ComboMiejscowosc")->count(), 3);
        QVERIFY(o.siatka()->isColumnHidden(29));  // no execution dates outside 14
        QVERIFY(o.siatka()->isColumnHidden(26));  // BadajAuj for goats
        // An apostrophe ends a text literal in SQL, so the filter finds K-1 only if the locality
        // reaches the query escaped or as a parameter.
        o.wybierz("ComboMiejscowosc", "O'Brien");
        QCOMPARE(o.tekst("LabIlosc"), QStringLiteral("1"));
        QCOMPARE(o.siatka()->model()->index(0, 0).data().toString(), QStringLiteral("K-1"));
        o.wybierz("ComboStado", "Bydło");
        QCOMPARE(o.tekst("LabIlosc"), QStringLiteral("0"));
        // With no cattle the list has no entries at all, but the text still reads "wszystkie". A
        // combo box without items can show text only when it is editable, so the two checks do not
        // contradict each other.
        QCOMPARE(o.combo("ComboMiejscowosc")->count(), 0);
        QCOMPARE(o.combo("ComboMiejscowosc")->currentText(), QStringLiteral("wszystkie"));
        // the list shows "wszystkie" whole, with or without the localities under it
        QVERIFY2(test::NieczytelneKontrolki(o.w).filter("ComboMiejscowosc").isEmpty(), qPrintable(test::NieczytelneKontrolki(o.w).join('\n')));
        o.wybierz("ComboStado", "Kozy");
        o.wybierz("ComboMiejscowosc", "wszystkie");
        QVERIFY2(test::NieczytelneKontrolki(o.w).filter("ComboMiejscowosc").isEmpty(), qPrintable(test::NieczytelneKontrolki(o.w).join('\n')));
    }

    // Opened from the menu after a lookup, the register shows the plan its entry opened and
    // the table and title the entry wrote, not the plan of the lookup's caller code.
    void theMenuAfterALookupShowsTheEntrysPlan() {
        Okno o;
        o.p.dodaj("SWINIE", "M-1", "Monitor", "Lipno", {}, &o.p.monitoring);
        o.p.dodaj("BYDLO", "B-1", "Krowa", "Brzoza");
        o.otworz("AujM", true);
        QCOMPARE(o.tekst("LabStado"), QStringLiteral("SWINIE"));
        QVERIFY(g().BazaStado.path().endsWith("StadoM1401PIW2024.mdb"));
        o.w->hide();
        // what the entry of the year's plan does before it opens the register
        g().BazaStado = o.p.stado;
        // Setting the text from code does not emit activated(), unlike wybierz(). The controls are
        // only prepared here, and the opening below has to load the rows that go with them.
        o.combo("ComboStado")->setCurrentText(QStringLiteral("Bydło"));
        kontrolka<QLabel>(o.w, "LabStado")->setText(QStringLiteral("BYDLO"));
        kontrolka<QLabel>(o.w, "LabelTytul")->setText(QStringLiteral("SIEDZIBY STAD (PIW 1401) - PODZIAŁ NA ROK 2024"));
        o.otworz(QString(), false);
        QCOMPARE(o.tekst("LabStado"), QStringLiteral("BYDLO"));
        QCOMPARE(o.tekst("LabelTytul"), QStringLiteral("SIEDZIBY STAD (PIW 1401) - PODZIAŁ NA ROK 2024"));
        // The one row is B-1. This test puts no cattle into the monitoring database, so 0 here
        // would mean that the lookup's database was still in use.
        QCOMPARE(o.tekst("LabIlosc"), QStringLiteral("1"));
        QVERIFY(g().BazaStado.path().endsWith("Stado1401PIW2024.mdb"));
        // otworz() hid the button before show(), so this checks that showing the window does not
        // bring it back after the earlier lookup.
        QVERIFY(kontrolka<QPushButton>(o.w, "ComUzyj")->isHidden());
    }

    void pickWritesIntoTheCallerAndEndsTheLookup() {
        Okno o;
        o.p.dodaj("BYDLO", "PL1-001", "Kowalski", "Lipno", {{"IMIELUBNAZWASKROCONA", "Jan"}});
        // A plain widget plays the caller's window. The pick finds its fields by object name, so
        // the names given to the line edits matter, and the widget owns them as their parent.
        QWidget partia;
        for (const char* n : {"TextNrGospodarstwa", "TextWlasciciel", "TextMiejscowoscPobr", "TextNrPosesja"})
            (new QLineEdit(&partia))->setObjectName(n);
        // The caller is found through this registry under its name. The widget lives on the stack,
        // so it is taken out again below, before it goes out of scope.
        slowniki::RejestrWyboru::zarejestruj("FormPartia", &partia);
        // In the register a double click writes into no window.
        o.otworz("Ser", false);
        test::podwojnieKliknij(o.siatka(), 0);
        QVERIFY(o.w->isVisible());
        QCOMPARE(kontrolka<QLineEdit>(&partia, "TextNrGospodarstwa")->text(), QString());
        o.w->hide();
        o.otworz("Ser", true);
        o.stan("PL1-001");
        klik(o.w, "ComUzyj");
        QVERIFY(!o.w->isVisible());
        // The pick ends the lookup: the window closes and the button is withdrawn until another
        // opening as a lookup.
        QVERIFY(kontrolka<QPushButton>(o.w, "ComUzyj")->isHidden());
        // The owner is put together from two columns, the surname "Kowalski" and the first name
        // "Jan", with a space between them.
        QCOMPARE(kontrolka<QLineEdit>(&partia, "TextWlasciciel")->text(), QStringLiteral("Kowalski Jan"));
        slowniki::RejestrWyboru::wyrejestruj(&partia);
        // An empty table: the pick does nothing and the window stays.
        o.otworz("Ser", true);
        o.wybierz("ComboStado", "Owce");
        klik(o.w, "ComUzyj");
        QVERIFY(o.w->isVisible());
    }

    // Follows the frames that buttons open and close. A frame's own button works as a switch, and
    // other controls are locked while the frame is open.
    void framesAndButtons() {
        Okno o;
        o.otworz(QString(), false);
        klik(o.w, "ComWykonanie");
        QCOMPARE(o.p.komunikaty().texts(), QStringList{"Brak danych!"});
        QCOMPARE(o.p.komunikaty().titles(), QStringList{"DRUKOWANIE"});
        // isHidden() tells whether the widget itself was hidden, whereas isVisible() would also be
        // false because of a hidden parent.
        QVERIFY(kontrolka(o.w, "FrameWykonanie")->isHidden());
        klik(o.w, "ComDrukuj");
        QVERIFY(!kontrolka(o.w, "FrameSpr")->isHidden());
        QVERIFY(!kontrolka(o.w, "ComDrProtokol")->isEnabled());  // cattle
        QVERIFY(!kontrolka(o.w, "ComZamk")->isEnabled());
        // The button that opened the frame must stay enabled, because the next click on it is what
        // closes the frame and unlocks the rest.
        QVERIFY(kontrolka(o.w, "ComDrukuj")->isEnabled());
        klik(o.w, "ComDrukuj");
        QVERIFY(kontrolka(o.w, "FrameSpr")->isHidden());
        QVERIFY(kontrolka(o.w, "ComZamk")->isEnabled());
        // The row goes straight into the database, so the species already chosen is picked again
        // to make the window load it. Without a row the click on "ComWykonanie" would end in "Brak
        // danych!" as above.
        o.p.dodaj("BYDLO", "B-1", "K", "L");
        o.wybierz("ComboStado", "Bydło");
        klik(o.w, "ComWykonanie");
        QVERIFY(!kontrolka(o.w, "FrameWykonanie")->isHidden());
        QVERIFY(!kontrolka(o.w, "FrameTermin")->isHidden());
        QVERIFY(!o.siatka()->isEnabled());
        klik(o.w, "ComWykonanie");
        QVERIFY(kontrolka(o.w, "FrameTermin")->isHidden());
        QVERIFY(o.siatka()->isEnabled());
    }

    // The execution frame opened over the plan on each desktop: its title ("Wykonanie planu
    // badań"), where its width cuts it (a wider font than the tests', the frame narrowed here
    // to a width that cuts it), ends in an ellipsis with the whole title as its tooltip, as
    // every label of the window cut by its room.
    void theExecutionFramesTitleCutShowsItWhole_data() { test::Pulpity(); }
    void theExecutionFramesTitleCutShowsItWhole() {
        QFETCH(QSize, ekran);
        // Declared before the window so that it is destroyed after it, which keeps the chosen
        // desktop in force for the window's whole life.
        const test::Pulpit pulpit(ekran);
        Okno o;
        o.p.dodaj("BYDLO", "B-1", "K", "L");
        o.otworz(QString(), false);
        o.wybierz("ComboStado", "Bydło");
        klik(o.w, "ComWykonanie");
        auto* ramka = kontrolka<QGroupBox>(o.w, "FrameWykonanie");
        QVERIFY(!ramka->isHidden());
        // Three quarters of the title's own width cuts it in any font: a title 160 px wide gets a
        // frame of 120 px.
        ramka->resize(ramka->fontMetrics().horizontalAdvance(ramka->title()) * 3 / 4, ramka->height());
        // Makes sure the title really is cut. Otherwise the check for missing tooltips could pass
        // without having tested anything.
        QVERIFY2(TytulUciety(ramka), qPrintable(QStringLiteral("the title whole in %1 px").arg(ramka->width())));
        const QStringList wady = test::NapisyUcieteBezPodpowiedzi(o.w);
        QVERIFY2(wady.isEmpty(), qPrintable(wady.join('\n')));
    }

    // Runs five imports one after another in the same window. The recorder keeps counting dialogs
    // across them, and the rows read earlier stay in the table, so the later numbers build on the
    // earlier ones.
    void importThroughTheWindow() {
        Okno o;
        o.p.dodaj("BYDLO", "B-1", "Stary", "Inna");
        o.otworz(QString(), false);
        o.wybierz("ComboMiejscowosc", "Inna");
        const QString plik = o.p.fx.local("C:\\Tavrel\\Import\\plan.txt");
        QDir().mkpath(QFileInfo(plik).absolutePath());
        // The file is written in code page 1250, where letters such as "Ł" and "ą" take one byte
        // each.
        cp1250::writeLines(plik, {"NR_STADA;IMIELUBNAZWASKROCONA;NAZWISKOLUBNAZWA;MIEJSCOWOSC;LICZBA_SWIN",
                                  "B-1;Jan;Nowy;Lipno;3", "B-2;Ewa;Łąka;Lipno;4"});
        desktop::Recorder pliki;
        pliki.choose(plik);
        // Two questions come before the file dialog and take their replies in this order, so each
        // import that is to go ahead needs two.
        o.p.komunikaty().answer(msg::Answer::Yes);
        o.p.komunikaty().answer(msg::Answer::Yes);
        klik(o.w, "ComWczytaj");
        QCOMPARE(o.p.komunikaty().titles(), QStringList({"Wysyłanie!", "Wysyłanie!", "INFORMACJA"}));
        QCOMPARE(o.p.komunikaty().texts().first(),
                 QStringLiteral("Aktualnie ustawiony plan dotyczy rodzaju stada: Bydło!\nCzy na pewno chcesz wczytać plik "
                                "zawierający dane dotyczące stad z gatunkiem: Bydło?"));
        QCOMPARE(o.p.komunikaty().texts().last(), QStringLiteral("Wczytywanie danych zakończone powodzeniem!"));
        QCOMPARE(pliki.dialogs.size(), 1);
        QCOMPARE(o.tekst("LabTab"), QStringLiteral("SWINIE"));
        // B-1 was in the plan and B-2 is new. Two rows and not three mean that a number already
        // present is not added a second time.
        QCOMPARE(o.p.wiersze("BYDLO").size(), 2);
        // "Inna" was chosen before the import and B-2 lies in Lipno, so a count of 2 shows that
        // the locality filter no longer applies.
        QCOMPARE(o.tekst("LabIlosc"), QStringLiteral("2"));
        QVERIFY(kontrolka(o.w, "ComZamk")->isEnabled());
        QVERIFY(kontrolka(o.w, "FrameCzekaj")->isHidden());
        // An empty line above lines that are not read: where it stopped and how many were read.
        o.p.komunikaty().clear();
        cp1250::writeLines(plik, {"NR_STADA;IMIELUBNAZWASKROCONA;NAZWISKOLUBNAZWA;MIEJSCOWOSC", "B-4;Jan;Nowy;Lipno", "",
                                  "B-5;Ewa;Łąka;Lipno"});
        pliki.choose(plik);
        o.p.komunikaty().answer(msg::Answer::Yes);
        o.p.komunikaty().answer(msg::Answer::Yes);
        klik(o.w, "ComWczytaj");
        QCOMPARE(o.p.komunikaty().titles().last(), QStringLiteral("INFORMACJA"));
        QCOMPARE(o.p.komunikaty().texts().last(),
                 QStringLiteral("Zidentyfikowano naruszoną strukturę pliku!\nUpewnij się czy wszystkie dane zostały wczytane!\n"
                                "Wczytywanie zatrzymał pusty wiersz 3; wiersze poniżej niego nie zostały wczytane.\n"
                                "Wczytano wierszy: 1."));
        QCOMPARE(o.p.wiersze("BYDLO").size(), 3);
        // A file without a required column.
        o.p.komunikaty().clear();
        // IMIELUBNAZWASKROCONA is missing from the heading. The file is refused as a whole, so B-3
        // does not get in and the table stays at three rows.
        cp1250::writeLines(plik, {"NR_STADA;NAZWISKOLUBNAZWA;MIEJSCOWOSC", "B-3;X;Y"});
        pliki.choose(plik);
        o.p.komunikaty().answer(msg::Answer::Yes);
        o.p.komunikaty().answer(msg::Answer::Yes);
        klik(o.w, "ComWczytaj");
        QCOMPARE(o.p.komunikaty().titles().last(), QStringLiteral("WCZYTYWANIE"));
        QVERIFY(o.p.komunikaty().texts().last().startsWith("Wczytywany plik jest niezgodny z prawidłowym formatem!"));
        QCOMPARE(o.p.wiersze("BYDLO").size(), 3);
        // No to the first question: nothing at all.
        o.p.komunikaty().clear();
        o.p.komunikaty().answer(msg::Answer::No);
        klik(o.w, "ComWczytaj");
        // The only message is the first question, and the dialog count stays at the three of the
        // imports above, so no file was asked for.
        QCOMPARE(o.p.komunikaty().entries.size(), 1);
        QCOMPARE(pliki.dialogs.size(), 3);
        // A cancelled dialog shows nothing.
        o.p.komunikaty().clear();
        // No path is given to the recorder this time, which makes the dialog end as cancelled. The
        // two messages counted below are the two questions.
        o.p.komunikaty().answer(msg::Answer::Yes);
        o.p.komunikaty().answer(msg::Answer::Yes);
        klik(o.w, "ComWczytaj");
        QCOMPARE(o.p.komunikaty().entries.size(), 2);
        QVERIFY(kontrolka(o.w, "ComZamk")->isEnabled());
    }

    // Fills the form one field at a time and saves after each, which pins the order of the
    // refusals: number, name, locality, duplicate number, date.
    void addingAndCorrectingRefusalsInOrder() {
        Okno o;
        o.p.dodaj("BYDLO", "PL-1", "Pierwszy", "Lipno");
        o.p.dodaj("BYDLO", "PL-2", "Drugi", "Inna");
        o.otworz(QString(), false);
        o.wybierz("ComboMiejscowosc", "Lipno");
        klik(o.w, "ComDodaj");
        QVERIFY(!kontrolka(o.w, "FrameStado")->isHidden());
        QVERIFY(!kontrolka(o.w, "ComZamk")->isEnabled());
        // Presses save and returns the first message it caused. The log is cleared beforehand, and
        // value(0) on an empty list gives an empty string, so an empty result means the form was
        // accepted.
        auto zapisz = [&] {
            o.p.komunikaty().clear();
            klik(o.w, "ComZapiszFrStado");
            return o.p.komunikaty().texts().value(0);
        };
        QCOMPARE(zapisz(), QStringLiteral("Wpisz numer siedziby stada!"));
        // The number differs from PL-2 in case only, and PL-2 lies in "Inna" while the grid shows
        // "Lipno". The later refusal therefore shows that duplicates are sought in the whole table
        // and without regard to case.
        wpisz(o.w, "TextNR_STADA", "pl-2");
        QCOMPARE(zapisz(), QStringLiteral("Wpisz nazwisko lub nazwę!"));
        wpisz(o.w, "TextNAZWISKOLUBNAZWA", "Nowy");
        QCOMPARE(zapisz(), QStringLiteral("Wpisz miejscowość!"));
        wpisz(o.w, "TextMIEJSCOWOSC", "Lipno");
        QCOMPARE(zapisz(), QStringLiteral("Nr siedziby stada: pl-2 już istnieje w bazie danych. Popraw!"));
        QCOMPARE(o.p.komunikaty().titles().value(0), QStringLiteral("KONTROLA POPRAWNOŚCI"));
        wpisz(o.w, "TextNR_STADA", "PL-3");
        QCOMPARE(zapisz(), QStringLiteral("Wybierz datę dodania siedziby stada do planu!"));
        wpisz(o.w, "TextDataDodania", "15.03.2024");
        QCOMPARE(zapisz(), QString());
        QVERIFY(kontrolka(o.w, "FrameStado")->isHidden());
        QVERIFY(kontrolka(o.w, "ComZamk")->isEnabled());
        QCOMPARE(o.p.wiersze("BYDLO").size(), 3);
        // After saving, the new herd is the current row. PL-3 was given the locality "Lipno", so
        // the filter in force shows it.
        QCOMPARE(o.siatka()->model()->index(o.siatka()->currentIndex().row(), 0).data().toString(), QStringLiteral("PL-3"));
        // A correction may keep its number but not take another row's.
        o.stan("PL-1");
        klik(o.w, "ComPopraw");
        QCOMPARE(kontrolka<QLineEdit>(o.w, "TextNAZWISKOLUBNAZWA")->text(), QStringLiteral("Pierwszy"));
        // The row being corrected does not count as a duplicate of itself, so saving it unchanged
        // raises no message.
        QCOMPARE(zapisz(), QString());
        o.stan("PL-1");
        klik(o.w, "ComPopraw");
        wpisz(o.w, "TextNR_STADA", "PL-2");
        QCOMPARE(zapisz(), QStringLiteral("Nr siedziby stada: PL-2 już istnieje w bazie danych. Popraw!"));
        klik(o.w, "ComAnulujFrStado");
        // The refused correction was then cancelled, so the table must still hold the old number.
        QVERIFY(o.p.stado.first("SELECT 1 FROM BYDLO WHERE NR_STADA = 'PL-1'").has_value());
    }

    // Covers the herd information form, then deleting one row and deleting all of them.
    void herdInformationAndDeletion() {
        Okno o;
        o.p.dodaj("BYDLO", "PL-1", "Pierwszy", "Lipno", {{"Puste", "T"}, {"PusteData", QDate(2024, 2, 1)}});
        o.p.dodaj("BYDLO", "PL-2", "Drugi", "Inna");
        o.otworz(QString(), false);
        o.stan("PL-1");
        klik(o.w, "ComEdytuj");
        QVERIFY(kontrolka<QCheckBox>(o.w, "CheckPuste")->isChecked());
        QCOMPARE(kontrolka<QLineEdit>(o.w, "TextPusteData")->text(), QStringLiteral("01.02.2024"));
        kontrolka<QCheckBox>(o.w, "CheckPuste")->setChecked(false);
        kontrolka<QCheckBox>(o.w, "CheckMlodeBr")->setChecked(true);
        kontrolka<QPlainTextEdit>(o.w, "TextUwagi")->setPlainText("  uwaga  ");
        klik(o.w, "ComZapiszFrZ");
        const sql::Row r = *o.p.stado.first("SELECT * FROM BYDLO WHERE NR_STADA = 'PL-1'");
        // A cleared box is stored as NULL and a ticked one as "T". Clearing it leaves the date
        // beside it as it was.
        QVERIFY(r.value("Puste").isNull());
        QCOMPARE(r.value("PusteData").toDate(), QDate(2024, 2, 1));
        QCOMPARE(r.text("MlodeBr"), QStringLiteral("T"));
        // Spaces around the remarks are trimmed before they are stored.
        QCOMPARE(r.text("Uwagi"), QStringLiteral("uwaga"));
        // Deleting the shown row; deleting all with a locality chosen empties the table.
        o.p.komunikaty().answer(msg::Answer::Yes);
        o.stan("PL-1");
        klik(o.w, "ComUsun");
        QCOMPARE(o.p.wiersze("BYDLO").size(), 1);
        QCOMPARE(o.tekst("LabIlosc"), QStringLiteral("1"));
        o.p.dodaj("BYDLO", "PL-3", "Trzeci", "Lipno");
        // PL-1 was the only herd in Lipno and is gone, so the species is picked again to load PL-3
        // and have "Lipno" in the list for the next step.
        o.wybierz("ComboStado", "Bydło");
        o.wybierz("ComboMiejscowosc", "Lipno");
        o.p.komunikaty().answer(msg::Answer::Yes);
        klik(o.w, "ComUsunAll");
        // PL-3 was shown and PL-2 in "Inna" was not, yet both rows are deleted.
        QCOMPARE(o.p.wiersze("BYDLO").size(), 0);
        QCOMPARE(o.tekst("LabIlosc"), QStringLiteral("0"));
    }

    void searchSplitAndSwap() {
        Okno o;
        o.p.dodaj("BYDLO", "PL-100", "Kowalski Jan Maria", "Lipno");
        o.p.dodaj("BYDLO", "PL-200", "Nowak", "Inna", {{"IMIELUBNAZWASKROCONA", "Ewa"}});
        o.otworz(QString(), false);
        o.wybierz("ComboMiejscowosc", "Lipno");
        // "wak" is found inside "Nowak", whose locality is not the one chosen. The search matches
        // any part of the name and looks beyond the locality filter.
        wpisz(o.w, "TextSzuk", "wak");
        QCOMPARE(o.siatka()->model()->rowCount(), 1);
        // The shown heading or the field's own name, typed, searches by number; any other
        // text searches by name.
        const struct {
            // "PL-1" is part of PL-100 but not of PL-200, so by number it gives one row and by
            // name none. "00" is part of both numbers and gives two.
            const char *tryb, *tekst;
            int wierszy;
        } wyszukania[]{{"nr_stada", "PL-1", 1}, {"cokolwiek", "PL-1", 0}, {"Nr stada", "00", 2}};
        for (const auto& w : wyszukania) {
            o.combo("ComboSzukajWg")->setEditText(w.tryb);
            wpisz(o.w, "TextSzuk", w.tekst);
            QCOMPARE(o.siatka()->model()->rowCount(), w.wierszy);
        }
        // Under an open edit frame the grid keeps its rows.
        o.stan("PL-200");
        klik(o.w, "ComPopraw");
        wpisz(o.w, "TextSzuk", "1");
        // The search box is still set to numbers, where "1" would leave PL-100 alone. Both rows
        // staying shows that typing is ignored while the form is open.
        QCOMPARE(o.siatka()->model()->rowCount(), 2);
        klik(o.w, "ComAnulujFrStado");
        wpisz(o.w, "TextSzuk", "");

        // Triggers the menu action by name without opening a menu. trigger() does nothing on a
        // disabled action, so the checks that follow also show that it was available.
        auto menu = [&](const char* nazwa) { o.w->findChild<QAction*>(nazwa)->trigger(); };
        o.stan("PL-100");
        menu("menRozdzielNI");
        const sql::Row a = *o.p.stado.first("SELECT * FROM BYDLO WHERE NR_STADA = 'PL-100'");
        // The split falls at the first space: the first word stays as the surname, and everything
        // after it becomes the first name.
        QCOMPARE(a.text("NAZWISKOLUBNAZWA"), QStringLiteral("Kowalski"));
        QCOMPARE(a.text("IMIELUBNAZWASKROCONA"), QStringLiteral("Jan Maria"));
        QCOMPARE(o.p.komunikaty().texts().size(), 1);  // the notice after the first split
        QCOMPARE(o.tekst("LabelRozdziel"), QStringLiteral("N"));
        o.stan("PL-200");
        menu("menRozdzielIN");
        // The first name already holds "Ewa", so the split is refused rather than overwriting it.
        QVERIFY(o.p.komunikaty().texts().last().startsWith("Pole IMIELUBNAZWASKROCONA nie jest puste!"));
        // An odd number of swaps leaves the names exchanged: Nowak/Ewa becomes Ewa/Nowak, then
        // Nowak/Ewa, then Ewa/Nowak. It also shows that the same herd stays current after each
        // swap.
        menu("menZamien");
        menu("menZamien");
        menu("menZamien");
        const sql::Row b = *o.p.stado.first("SELECT * FROM BYDLO WHERE NR_STADA = 'PL-200'");
        QCOMPARE(b.text("NAZWISKOLUBNAZWA"), QStringLiteral("Ewa"));
        QCOMPARE(b.text("IMIELUBNAZWASKROCONA"), QStringLiteral("Nowak"));
    }

    void sheetOfTheRowsShown() {
        Okno o;
        // The name holds a tab, which is also the character that separates the sheet's columns.
        o.p.dodaj("BYDLO", "PL-1", "Żak\tZ", "Lipno", {{"LICZBA", 5}, {"DataBad", QDate(2024, 5, 6)}});
        o.p.dodaj("BYDLO", "PL-2", "Inny", "Inna");
        desktop::Recorder pliki;
        const QString plik = o.zapiszArkusz(pliki);
        QCOMPARE(pliki.dialogs.size(), 1);
        QVERIFY(pliki.dialogs[0].dir.endsWith("Eksport/20240315/PlanBydło20240315"));
        QCOMPARE(o.p.komunikaty().titles(), QStringList{"EKSPORT DO PLIKU"});
        QFile f(plik);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray b = f.readAll();
        const QList<QByteArray> linie = b.split('\n');
        // The heading and PL-1 each end in a line feed, so splitting gives those two and an empty
        // third part. PL-2 is not in Lipno and is left out.
        QCOMPARE(linie.size(), 3);  // two lines and nothing after the last CR LF
        QVERIFY(linie[0].startsWith("NR_STADA\tLICZBA\tLICZBAz\t"));
        QVERIFY(linie[0].endsWith("Uwagi\t\r"));
        // A tab follows even the last column, so 48 tabs mean 48 columns. The tab inside the name
        // would make it 49 if it were not replaced by a space.
        QCOMPARE(linie[1].count('\t'), 48);
        // The name is encoded before comparing because the file holds code page 1250 bytes. The
        // two columns between the count 5 and the name are empty but keep their tabs.
        QVERIFY(linie[1].startsWith("PL-1\t5\t\t\t" + cp1250::encode("Żak Z") + "\t"));
        QVERIFY(linie[1].contains("\t06.05.2024\t"));
    }

    // A letter the sheet's code page lacks is put to the operator before the sheet is
    // written: Yes writes it as "?", No writes nothing.
    void sheetWithALetterTheCodePageLacks_data() {
        QTest::addColumn<bool>("tak");
        QTest::newRow("written with ?") << true;
        QTest::newRow("left to correct") << false;
    }
    // The reply is queued before zapiszArkusz(), since the question comes up during the save
    // inside it.
    void sheetWithALetterTheCodePageLacks() {
        QFETCH(bool, tak);
        Okno o;
        o.p.dodaj("BYDLO", "PL-1", "Søren Jørgensen", "Lipno");
        o.p.komunikaty().answer(tak ? msg::Answer::Yes : msg::Answer::No);
        desktop::Recorder pliki;
        const QString plik = o.zapiszArkusz(pliki);
        const QStringList teksty = o.p.komunikaty().texts();
        QCOMPARE(o.p.komunikaty().titles().value(0), QStringLiteral("EKSPORT DO PLIKU"));
        // The question points to the herd, the column and the full value, and names the letter
        // once although "ø" occurs twice in it.
        QVERIFY2(teksty.value(0).contains("siedziba stada PL-1 – NAZWISKOLUBNAZWA: \"Søren Jørgensen\" (znak: ø)"),
                 qPrintable(teksty.value(0)));
        QCOMPARE(QFile::exists(plik), tak);
        if (!tak) {
            QCOMPARE(teksty.size(), 1);
            return;
        }
        // The first text was checked above and is compared with itself here, so this pins the
        // number of messages and the closing one.
        QCOMPARE(teksty, (QStringList{teksty[0], "Zapis do pliku zakończony powodzeniem!"}));
        QFile f(plik);
        QVERIFY(f.open(QIODevice::ReadOnly));
        // Each letter that cannot be encoded becomes its own question mark, so the two in this
        // name give two.
        QVERIFY(f.readAll().contains("\tS?ren J?rgensen\t"));
    }
};

// The generated .moc file is included at the end because the Q_OBJECT class is declared in this
// source file and not in a header, and its generated code needs the full class above it.
TAVREL_TEST(PlanOknoTest)
#include "test_plan_okno.moc"
