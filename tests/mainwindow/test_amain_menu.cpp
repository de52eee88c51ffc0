// The main window's face and menus: what is shown, hidden and disabled, the sub-buttons and
// the frames; the summary, monthly report, plan, saved-bills, billing, dictionary and
// settings entries with the databases they prepare and what their windows are handed.
#include "db/maszyneria.h"
#include "dictionaries/FormPodp.h"
#include "mainwindow/wpisy_menu.h"
#include "platform/desktop/okna/desktop.h"
#include "mainwindow/pierwszystart.h"
#include "platform/report/report.h"
#include "programmes/serology/FormBadanie.h"
#include "support/testmain.h"
#include "test_amain_pomoc.h"

#include <QComboBox>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QSet>
#include <QSettings>
#include <QTemporaryDir>

using namespace tavrel;

namespace {

// Window names handed to test::Okna when the fixture is built. Each window that a GlowneZMenu test
// expects to see opened stands here, so a new entry tested through the fixture needs its window
// name added. Some serve two entries: FormPlanPIW opens for both plan registers and FormPodp for
// both kinds of remarks.
const QStringList OknaMenu{
    "FormZestawienieSer",   "FormZestawienieGr",     "FormZestawienieAuj",       "FormZestawienieBTV",
    "FormZestawienieAsf",   "FormZestawienieWsc",    "FormSzczepBadZwalcz",      "FormSzczepSpr",
    "FormSzczepStatusy",    "FormSzczepStalyM",      "FormPlanPIW",              "FormPrzygPlanMonChA",
    "FormPrzygPlanChA",     "FormPustyProtokol",     "FormModLiczSGrFaktura",    "FormModLiczAujFaktura",
    "FormModLiczBTVFaktura", "FormModLiczSzczepFaktura", "FormModLiczAsfFaktura", "FormModLiczWscStawki",
    "FormModLiczSerGr",     "FormModLiczAujStawki",  "FormModLiczBTVStawki",     "FormModLiczSzczepStawki",
    "FormModLiczAsfStawki", "FormGatunek",           "FormMasc",                 "FormTkanka",
    "FormPlec",             "FormRasa",              "FormUzytkownik",           "FormOperat",
    "FormLabor",            "FormLekarz",            "FormDAD",                  "FormPIW",
    "FormChoroba",          "FormPodp",              "FormGospodarstwo",         "FormZaklad",
    "FormOpcje",            "FormRoboczy",           "FormZestawienieASF14dziki"};

// Common start of the tests that click an entry and look at what opened. Members are destroyed in
// reverse order of declaration: first the window recorder, then the main window, last the run p,
// whose files and messages the other two work with. Keep p first.
struct GlowneZMenu {
    test::Przebieg p;
    std::unique_ptr<aMain> w;
    std::unique_ptr<test::Okna> okna;
    // The district code goes both into the installation's KodPIW1 and into the window; an empty
    // kod gives the tests a program without a district. The date is set before the code here. The
    // serology summary test sets them the other way round and gets month files, while several
    // tests count on finding the year's folder empty after this constructor.
    GlowneZMenu(const QString& kod, const QDate& data) {
        test::Instalacja(p.fx, {{"KodPIW1", kod}, {"MailLab", "lab@piw.pl"}});
        test::PoZalogowaniu();
        w = std::make_unique<aMain>();
        okna = std::make_unique<test::Okna>(OknaMenu);
        w->UstawDateRobocza(data);
        w->UstawKodPowiatu(kod);
        w->UstawMaile(QString(), "lab@piw.pl");
        // Drops whatever database the start left current, so an open BazaProgramu seen later in a
        // test was opened by the click under test.
        g().BazaProgramu = sql::Database();
        // Messages from the start are thrown away; the tests compare the whole list of texts with
        // what one click should say.
        p.fx.messages.clear();
    }
    // Names of the .mdb files in the year's folder, sorted by name, without their paths. A folder
    // that does not exist gives an empty list, so "nothing was made" can be checked without making
    // it first. Only files count: a directory called something.mdb is left out.
    QStringList pliki(int rok) const {
        return QDir(p.fx.local("R:\\Dane\\" + QString::number(rok))).entryList({"*.mdb"}, QDir::Files, QDir::Name);
    }
    // Needs at least one opened window, as last() may not be called on an empty list. The
    // reference points into the recorder's list, so take it again after another click instead of
    // keeping it.
    const test::Okna::Otwarcie& ostatnie() const { return okna->otwarte.last(); }
    void kliknij(const QString& n) { test::Kliknij(*w, n); }
};

// Finds a menu entry by object name, not by its text. A missing one ends the whole test program
// with the name printed, where a null pointer would crash at the caller without saying which entry
// was asked for.
QAction* pozycja(const aMain& w, const char* n) {
    QAction* a = w.findChild<QAction*>(n);
    if (!a) qFatal("brak pozycji %s", n);
    return a;
}

}  // namespace

// Looks at the main window itself: texts, visibility, keys, geometry and the routing of entries to
// operations. Qt Test runs the private slots as separate tests, and each builds its own run and
// window, so none depends on the one before. Q_OBJECT in a .cpp file is why the .moc file is
// included at the very end.
class UkladTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The window is never shown here, so isVisible() would be false for every button and prove
    // nothing. isHidden() reads the widget's own flag, and isVisibleTo(&w) tells whether it would
    // appear if the window were shown.
    void shownAndHidden() {
        test::Przebieg p;
        aMain w;
        QCOMPARE(w.windowTitle(), QStringLiteral("Tavrel"));
        for (const char* b : {"Command1", "ComGruzlica", "ComAuj", "ComWczytaj", "ComArchiwizacja", "ComEnd", "ComBTV",
                              "ComWlosien", "ComSzczep", "ComCSF", "ComWscieklizna", "ComASF", "ComAIV"})
            QVERIFY2(!w.findChild<QPushButton*>(b)->isHidden(), b);
        // isVisibleTo() also counts hidden parents between the button and the window, so a button
        // passes when it is hidden itself or sits in a hidden container.
        for (const char* b : {"ComAsfSwinie", "ComAsfDziki", "ComAsfSwiniePerlustracja", "ComAsfSwinieWywoz",
                              "ComAsfSwinieInne", "ComAivFermowe", "ComAivDzikie", "Command5", "ComTworzBazy",
                              "ComTworzBazeStado", "ComTworzBazeStadoM", "ComRachunek", "ComTworzBazyAuj",
                              "ComTworzBazyWlosien", "ComTworzBazyBTV", "ComTworzBazySzczep", "ComTworzBazyCSF",
                              "ComTworzBazyWscieklizna", "ComTworzBazyASF", "ComTworzBazyASF14_2019",
                              "ComTworzBazySalmonella14", "Command4", "ComDodKol"})
            QVERIFY2(!w.findChild<QPushButton*>(b)->isVisibleTo(&w), b);
        for (const char* l : {"LabelMailDAD", "LabelMailLab"}) QVERIFY(!w.findChild<QLabel*>(l)->isVisibleTo(&w));
        for (const char* f : {"FrameCzekaj", "FrameDoDAD"}) QVERIFY(w.findChild<QWidget*>(f)->isHidden());
        QCOMPARE(test::Etykieta(w, "LabelAktywPIW"), QStringLiteral("Aktywny powiat:"));
        QCOMPARE(test::Etykieta(w, "LabelPrCz"), QStringLiteral("Czyszczenie zbiorów. Proszę czekać ..."));
        QCOMPARE(w.findChild<QLabel*>("LabelData")->toolTip(),
                 QStringLiteral("Kliknij dwukrotnie aby zmienić datę obowiązującą w programie!"));
        QCOMPARE(w.findChild<QPushButton*>("ComBTV")->text(), QStringLiteral("&Niebieski język"));
        QCOMPARE(w.findChild<QPushButton*>("ComWlosien")->text(), QStringLiteral("&Badanie na włośnie"));

        QStringList menu;
        // The whole list is compared, so an added, missing or moved menu fails as well as a
        // changed name.
        for (QAction* a : w.menuBar()->actions()) menu << a->text();
        QCOMPARE(menu, (QStringList{"Operacje dnia", "Definicje", "Archiwum", "Raporty", "Narzędzia", "Eksport", "Koniec"}));
        for (const char* n : {"KodKraj", "MPobrania", "labor", "ModLiczSer", "ModLiczGr", "menSzczepZestaw",
                              "FunkcjeTechniczne"})
            QVERIFY2(!pozycja(w, n)->isVisible(), n);
        for (const char* n : {"KodKraj", "menSzczepZestaw", "FunkcjeTechniczne"}) QVERIFY2(!pozycja(w, n)->isEnabled(), n);
        QStringList koniec;
        // A separator has no text of its own to compare; the "-" put in its place lets the
        // comparison check where it stands too.
        for (QAction* a : w.findChild<QMenu*>("MenKoniec")->actions()) koniec << (a->isSeparator() ? "-" : a->text());
        QCOMPARE(koniec, (QStringList{"Zakończenie pracy", "-", "O programie"}));
        QStringList salmonella;
        for (QAction* a : w.findChild<QMenu*>("menRaportSalmonella")->actions()) salmonella << a->text();
        QCOMPARE(salmonella,
                 (QStringList{"Indyki hodowlane", "Indyki rzeźne", "Kury hodowlane", "Kury nioski", "Kury brojlery"}));
    }

    // Each billing module's entry names its programme, and no menu shows two entries that
    // read alike.
    void billingEntriesNameTheirProgramme() {
        test::Przebieg p;
        aMain w;
        const QList<QPair<const char*, QString>> wpisy{
            {"ModLiczSGr", "Moduł rozliczeniowy – serologia i gruźlica"},
            {"ModLiczAuj", "Moduł rozliczeniowy – choroba Aujeszky'ego"},
            {"ModLiczBTV", "Moduł rozliczeniowy – choroba niebieskiego języka"},
            {"ModLiczSzczep", "Moduł rozliczeniowy – szczepienia"},
            {"ModLiczASF", "Moduł rozliczeniowy – ASF u świń"}};
        for (const auto& [n, tekst] : wpisy) QCOMPARE(pozycja(w, n)->text(), tekst);
        // findChildren() goes down the whole tree, so submenus below the bar's menus are checked
        // as well, each for itself: the same text in two different menus is allowed.
        for (QMenu* m : w.menuBar()->findChildren<QMenu*>()) {
            QStringList teksty;
            // Separators are skipped because their empty texts would count as entries that read
            // alike. Hidden entries are skipped because the user never sees them beside the
            // others.
            for (QAction* a : m->actions())
                if (a->isVisible() && !a->isSeparator()) teksty << a->text();
            // The set keeps one copy of each text, so its size falls below the list's when
            // something repeats: five entries with one text used twice give 4 against 5. The
            // failure message prints the menu's title and all its texts.
            QVERIFY2(QSet<QString>(teksty.cbegin(), teksty.cend()).size() == teksty.size(),
                     qPrintable(m->title() + ": " + teksty.join(" / ")));
        }
    }

    // F10 as Alt let go alone: the first menu opens, the arrows go along the bar and down the
    // menu, F10 again (from a menu below it too) closes them; and opens again.
    void f10OpensTheFirstMenuAndClosesIt() {
        test::Przebieg p;
        aMain w;
        w.show();
        // Focus and popups depend on an active window; keys sent earlier could find no focus
        // widget.
        QVERIFY(QTest::qWaitForWindowActive(&w));
        // the keys where the window system gives them: to the open menu, else the focus
        const auto klawisz = [&](Qt::Key k) {
            // The popup has to be asked first: while a menu is open the focus widget may still be
            // one in the window behind it, and the key would miss the menu. With neither a popup
            // nor a focus the key goes to the main window.
            QWidget* cel = QApplication::activePopupWidget();
            if (!cel) cel = QApplication::focusWidget();
            QTest::keyClick(cel ? cel : &w, k);
        };
        // Object name of the open popup, or an empty string when none is open. It is read anew at
        // each call, since every key may change it.
        const auto otwarte = [] { return QApplication::activePopupWidget() ? QApplication::activePopupWidget()->objectName() : QString(); };
        // The second round starts from the state the first one left. It fails if closing the menu
        // leaves something behind that makes the next F10 act as another close.
        for (int raz = 0; raz < 2; ++raz) {
            klawisz(Qt::Key_F10);
            QCOMPARE(otwarte(), QStringLiteral("MenOperacje"));
            QCOMPARE(w.menuBar()->activeAction(), w.findChild<QMenu*>("MenOperacje")->menuAction());
            klawisz(Qt::Key_F10);
            QCOMPARE(otwarte(), QString());
            // The closed menu must also leave no title highlighted on the bar; otherwise the arrow
            // keys would still be taken by it.
            QCOMPARE(w.menuBar()->activeAction(), nullptr);
        }
        // From the first menu, Right moves to the neighbour on the bar and Down highlights an
        // entry inside it. F10 must close from there as well, not only from the menu it opened.
        klawisz(Qt::Key_F10);
        klawisz(Qt::Key_Right);
        QCOMPARE(otwarte(), QStringLiteral("MenDefinicje"));
        klawisz(Qt::Key_Down);
        QVERIFY(w.findChild<QMenu*>("MenDefinicje")->activeAction());
        klawisz(Qt::Key_F10);
        QCOMPARE(otwarte(), QString());
        // F10 only closed the menu: the window is still there and no question or error was raised
        // on the way.
        QVERIFY(w.isVisible());
        QCOMPARE(p.fx.messages.texts(), QStringList{});
    }

    // Clicks the ASF button and then the empty background, and reads after each step whether the
    // sub-buttons would show. The district is 0201, so its first two digits are not the "30" for
    // which the button behaves differently.
    void subButtonsShowOnAsfAndHideOnABackgroundClick() {
        GlowneZMenu m("0201", QDate(2023, 10, 15));
        auto* dziki = m.w->findChild<QPushButton*>("ComAsfDziki");
        auto* swinie = m.w->findChild<QPushButton*>("ComAsfSwinie");
        m.kliknij("ComASF");  // outside voivodeship "30": the two sub-buttons, nothing opened
        QVERIFY(dziki->isVisibleTo(m.w.get()) && swinie->isVisibleTo(m.w.get()));
        QVERIFY(!g().BazaProgramu.isOpen());
        // Without a position QTest clicks the middle of the widget, and it hands the event to the
        // central widget itself. The click therefore counts as one on the background whatever
        // button happens to lie at that point.
        QTest::mouseClick(m.w->centralWidget(), Qt::LeftButton);
        QVERIFY(!dziki->isVisibleTo(m.w.get()) && !swinie->isVisibleTo(m.w.get()));
        // nothing shown: a click changes nothing
        QTest::mouseClick(m.w->centralWidget(), Qt::LeftButton);
        QVERIFY(!dziki->isVisibleTo(m.w.get()));
        // the hidden sub-buttons keep their places: the buttons do not move
        const QPoint przed = m.w->findChild<QPushButton*>("ComASF")->pos();
        // Shows the sub-buttons again and compares the position taken while they were hidden. A
        // layout that gave hidden buttons no room would shift ComASF at this moment, under the
        // user's pointer.
        m.kliknij("ComASF");
        QCOMPARE(m.w->findChild<QPushButton*>("ComASF")->pos(), przed);
    }

    // Measures real geometry, so the window is given a size, shown and waited for; before that the
    // layouts need not have placed anything.
    void framesAreCentred() {
        test::Przebieg p;
        aMain w;
        w.resize(1200, 800);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.PokazCzekaj("Proszę czekać ...");
        auto* ramka = w.findChild<QWidget*>("FrameCzekaj");
        auto* dad = w.findChild<QWidget*>("FrameDoDAD");
        // The centre is in the central widget's own coordinates, while geometry() is relative to
        // the frame's parent. Comparing the two takes it that both start from the same origin.
        const QPoint srodek = w.centralWidget()->rect().center();
        // Centres are whole pixels: a width of 1200 spans 0 to 1199 and gives 599, and halving the
        // free space may round once more. The two pixels of tolerance cover this and nothing
        // larger.
        QVERIFY(qAbs(ramka->geometry().center().x() - srodek.x()) <= 2);
        QVERIFY(qAbs(ramka->geometry().center().y() - srodek.y()) <= 2);
        QCOMPARE(dad->x(), ramka->x());
        // The second frame starts at the first row below the waiting frame: with y 350 and height
        // 100 the latter fills rows 350 to 449 and the former begins at 450, without gap or
        // overlap.
        QCOMPARE(dad->y(), ramka->y() + ramka->height());
        w.UkryjCzekaj();
        // the buttons keep their order and columns at another size
        w.resize(900, 650);
        // The layout reacts to the new size through events, so they are delivered before any
        // position is read; otherwise the checks could see the old places.
        QApplication::processEvents();
        // Despite its name it returns the button's whole rectangle, not one coordinate.
        auto x = [&](const char* b) { return w.findChild<QPushButton*>(b)->geometry(); };
        // QRect's right() and bottom() are the last pixel inside, so "less than" also accepts
        // neighbours that touch: a button at 10 with width 100 ends at 109 and the next may start
        // at 110. Only order and shared rows are checked, never exact positions, which change with
        // the font and style.
        QVERIFY(x("ComBTV").right() < x("Command1").left());
        QCOMPARE(x("ComBTV").top(), x("Command1").top());
        QCOMPARE(x("ComCSF").top(), x("ComWczytaj").top());
        QVERIFY(x("ComGruzlica").top() > x("Command1").bottom());
        QVERIFY(x("ComAIV").top() > x("ComASF").bottom());
        QCOMPARE(x("ComEnd").top(), x("ComASF").top());
        w.close();
    }

    // Clicks each entry by name and compares what was asked or opened. The date of 15.10.2023
    // supplies the month and year in the questions.
    void operationEntriesRunTheirOperations() {
        GlowneZMenu m("0201", QDate(2023, 10, 15));
        // Each entry asks its first question (answered No) before it touches anything.
        const QList<QPair<const char*, QString>> pytania{
            {"menEksportDADSer", "Czy wysłać dane (Serologia PAŹDZIERNIK 2023) do DAD?"},
            {"menEksportDADAuj", "Czy wysłać dane (Aujeszky PAŹDZIERNIK 2023) do DAD?"},
            {"ComArchiwizacja", "Czy na pewno wykonać archiwum aktualnych baz danych?"},
            {"Archiwizacja", "Czy na pewno wykonać archiwum aktualnych baz danych?"},
            {"menCzyszc", "Czy na pewno wykonać czyszczenie zbiorów w m-cu: PAŹDZIERNIK?"}};
        for (const auto& [n, pytanie] : pytania) {
            // Cleared in each round, so the comparison with a single question also shows that
            // nothing more was asked or reported after the refusal. The button ComArchiwizacja and
            // the menu entry Archiwizacja must ask the same thing.
            m.p.fx.messages.clear();
            m.kliknij(n);
            QCOMPARE(m.p.fx.messages.texts(), QStringList{pytanie});
        }
        QVERIFY(!g().BazaProgramu.isOpen());
        // The wild-boar summaries: outside voivodeship "14" no register is opened; the
        // window is asked for by name.
        m.p.fx.messages.clear();
        m.kliknij("ASFdzikiZestaw");
        QCOMPARE(m.p.fx.messages.texts(), QStringList{});
        QCOMPARE(m.okna->nazwy().last(), QStringLiteral("FormZestawienieASF14dziki"));
        QVERIFY(!g().BazaProgramu.isOpen());
        // A name nobody registered says so.
        m.p.fx.messages.clear();
        // Run directly by name, since no entry with this name exists to click.
        glowne::WykonajCzynnosc("menNieznana");
        QCOMPARE(m.p.fx.messages.texts(), QStringList{"Ta funkcja nie jest jeszcze dostępna w tej wersji programu."});
        // a registered one runs
        int ile = 0;
        // Registering under an existing name replaces the operation behind it. The count of 2
        // shows that the menu entry Archiwizacja runs what is registered as ComArchiwizacja, and
        // not an operation of its own.
        glowne::UstawCzynnosc("ComArchiwizacja", [&] { ++ile; });
        m.kliknij("Archiwizacja");
        m.kliknij("ComArchiwizacja");
        QCOMPARE(ile, 2);
        // This button is among those shownAndHidden() finds not visible; the click by object name
        // reaches it all the same.
        m.kliknij("Command4");
        QCOMPARE(m.okna->nazwy().last(), QStringLiteral("FormRoboczy"));
    }

    // The same entry as in operationEntriesRunTheirOperations(), but the code 1426 begins with 14,
    // and there the click also makes the year's register and opens it as the program's database.
    void wildBoarSummariesMakeTheRegisterCurrentInVoivodeship14() {
        GlowneZMenu m("1426", QDate(2023, 10, 15));
        // The register is made current, then the window opens on it.
        QVERIFY(!db::PlikIstnieje(db::SciezkaRoku("ASF", "1426", 2023)));
        // The file is checked before and after the click, so it is the click that makes it. Its
        // name carries only the year, ASF1426PIW2023.mdb, unlike the month files, which end in
        // year and month.
        m.kliknij("ASFdzikiZestaw");
        QVERIFY(db::PlikIstnieje(db::SciezkaRoku("ASF", "1426", 2023)));
        QCOMPARE(m.okna->nazwy().last(), QStringLiteral("FormZestawienieASF14dziki"));
        QCOMPARE(m.ostatnie().bazaProgramu, QStringLiteral("ASF1426PIW2023.mdb"));
    }
};
TAVREL_TEST(UkladTest)

class ZestawieniaTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test runs the method of the same name without _data once for each row. Columns are
    // fetched by name, and their type has to match the one in QFETCH. The module's name is given
    // in the case in which it stands in the message, "w module serologii".
    void serologyAndTuberculosisOnlyLookForTheMonth_data() {
        QTest::addColumn<QString>("pozycja");
        QTest::addColumn<QString>("prefiks");
        QTest::addColumn<QString>("modul");
        QTest::addColumn<QString>("okno");
        QTest::addColumn<QString>("opcja");
        QTest::newRow("serology") << "Zestawienie" << "Ser" << "serologii" << "FormZestawienieSer" << "OptZbiorczy";
        QTest::newRow("tuberculosis") << "menGrZestaw" << "G" << "gruźlicy" << "FormZestawienieGr" << "OptIloscStad";
    }
    // Two halves: first without the month's file, where the entry only reports it and still opens
    // its window, then with the file there, where it becomes current silently.
    void serologyAndTuberculosisOnlyLookForTheMonth() {
        QFETCH(QString, pozycja);
        QFETCH(QString, prefiks);
        QFETCH(QString, modul);
        QFETCH(QString, okno);
        QFETCH(QString, opcja);
        GlowneZMenu m("0201", QDate(2023, 10, 15));
        // A known database is made current before the click. Finding Robot.mdb again afterwards
        // shows that the entry left the current database alone; a closed one could not be told
        // from one that was reset.
        g().BazaProgramu = sql::Database::open(m.p.fx.local("C:\\Tavrel\\Dane\\Robot.mdb"));
        m.kliknij(pozycja);
        QCOMPARE(m.p.fx.messages.texts(),
                 QStringList{"Brak bazy danych w module " + modul + ", dla powiatu: 0201, na m-c PAŹDZIERNIK!"});
        QCOMPARE(m.pliki(2023), QStringList{});
        QCOMPARE(m.okna->nazwy(), QStringList{okno});
        const auto& o = m.ostatnie();
        QCOMPARE(o.bazaProgramu, QStringLiteral("Robot.mdb"));
        QVERIFY(o.inicjuj);
        // Both ends of the period start at the working date, so the range first covers that one
        // day. Fields are recorded as strings: "1" is a chosen option and "0" an unticked box.
        QCOMPARE(o.u.pole("MebOd"), QStringLiteral("15.10.2023"));
        QCOMPARE(o.u.pole("MebDo"), QStringLiteral("15.10.2023"));
        QCOMPARE(o.u.pole("CheckNaUzdr"), QStringLiteral("0"));
        QCOMPARE(o.u.pole(opcja), QStringLiteral("1"));
        // the month's file there: no message, it becomes current
        m.p.fx.messages.clear();
        // The answer is set before the date changes, because the change may raise a message of its
        // own; line by line, the clearing further down then removes what was said before the entry
        // is clicked again.
        m.p.fx.messages.answer(msg::Answer::Ok);
        m.w->UstawKodPowiatu("0201");
        // Another day of the same month is enough: the file's name holds year and month but no
        // day, so 16 October gives the 202310 that the entry looks for.
        m.w->UstawDateRobocza(QDate(2023, 10, 16));  // makes both month files
        // Closed again, so the name compared below can only come from the click and not from the
        // change of date.
        g().BazaProgramu = sql::Database();
        m.p.fx.messages.clear();
        m.kliknij(pozycja);
        QCOMPARE(m.p.fx.messages.entries.size(), 0);
        QCOMPARE(m.ostatnie().bazaProgramu, prefiks + "0201PIW202310.mdb");
    }

    // Unlike serology and tuberculosis, these entries make the file when it is missing. Rabies
    // keeps one file for a year, so its name ends in 2023 where the others end in 202310.
    void otherSummariesCreateTheirFile_data() {
        QTest::addColumn<QString>("pozycja");
        QTest::addColumn<QString>("plik");
        QTest::addColumn<QString>("okno");
        QTest::addColumn<QString>("opcja");
        QTest::newRow("Aujeszky") << "menAujZestaw" << "Auj0201PIW202310.mdb" << "FormZestawienieAuj" << "OptIloscStad";
        QTest::newRow("BTV") << "menBTVZestaw" << "BTV0201PIW202310.mdb" << "FormZestawienieBTV" << "OptIloscStad";
        QTest::newRow("ASF") << "menASFswinieZestaw" << "ASF0201PIW202310.mdb" << "FormZestawienieAsf"
                             << "OptIloscStad";
        QTest::newRow("rabies") << "menWscZestawienia" << "Wscieklizna0201PIW2023.mdb" << "FormZestawienieWsc"
                                << "OptDataOdstrzalu";
    }
    void otherSummariesCreateTheirFile() {
        QFETCH(QString, pozycja);
        QFETCH(QString, plik);
        QFETCH(QString, okno);
        QFETCH(QString, opcja);
        GlowneZMenu m("0201", QDate(2023, 10, 15));
        m.kliknij(pozycja);
        // Compared as the full list: the entry makes its own file and none of another module's.
        QCOMPARE(m.pliki(2023), QStringList{plik});
        QCOMPARE(m.okna->nazwy(), QStringList{okno});
        QCOMPARE(m.ostatnie().bazaProgramu, plik);
        QCOMPARE(m.ostatnie().u.pole(opcja), QStringLiteral("1"));
        QCOMPARE(m.ostatnie().u.pole("MebOd"), QStringLiteral("15.10.2023"));
        QVERIFY(m.ostatnie().inicjuj);
    }

    // Here the refusal is silent: no window and no message, unlike the billing entries, which ask
    // for the code.
    void rabiesWithoutADistrictDoesNothing() {
        GlowneZMenu m("", QDate(2023, 10, 15));
        m.kliknij("menWscZestawienia");
        QCOMPARE(m.p.fx.messages.entries.size(), 0);
        QVERIFY(m.okna->otwarte.isEmpty());
    }

    void monthlyReportsOnTheVaccinationMonth_data() {
        QTest::addColumn<QString>("pozycja");
        QTest::addColumn<QString>("okno");
        QTest::addColumn<QString>("sql");
        QTest::newRow("Badanie/Zwalczanie") << "menSzczepBadZwalcz" << "FormSzczepBadZwalcz"
                                            << "SELECT * FROM BadanieZwalczanie Order By Probobranie";
        QTest::newRow("Sprawozdanie") << "menSpr" << "FormSzczepSpr" << "SELECT * FROM Sprawozdanie";
        QTest::newRow("Statusy") << "menStatusy" << "FormSzczepStatusy" << "SELECT * FROM Statusy";
        QTest::newRow("Stały monitoring") << "menStalyMon" << "FormSzczepStalyM" << "SELECT * FROM StalyMonitoring";
    }
    // All four reports work on the same month file of vaccinations and differ in the table they
    // read.
    void monthlyReportsOnTheVaccinationMonth() {
        QFETCH(QString, pozycja);
        QFETCH(QString, okno);
        QFETCH(QString, sql);
        GlowneZMenu m("0201", QDate(2023, 10, 15));
        m.kliknij(pozycja);
        // The first click makes the file and the second finds it there; both must open the window,
        // so making the tables may not fail on a file that has them already.
        m.kliknij(pozycja);  // the second time on the same file
        QCOMPARE(m.okna->nazwy(), (QStringList{okno, okno}));
        const auto& o = m.ostatnie();
        // One file serves as both databases. The report's source is bound to Stado, so that one
        // has to be set along with the program's own.
        QCOMPARE(o.bazaProgramu, QStringLiteral("Szczep0201PIW202310.mdb"));
        QCOMPARE(o.bazaStado, QStringLiteral("Szczep0201PIW202310.mdb"));
        QCOMPARE(o.u.zrodla, (QList<glowne::Zrodlo>{{"DataDane", glowne::Baza::Stado, sql, {}}}));
        QVERIFY(o.inicjuj);
        // the table the report binds is there
        QVERIFY(g().BazaStado.hasTable(sql.section(' ', 3, 3)));
    }

    void monthlyReportOnAnUnreadableFile() {
        GlowneZMenu m("0201", QDate(2023, 10, 15));
        // Plain text under the name of the month's file: the file exists, so a check for existence
        // alone would pass, yet it cannot be opened as a database. The entry must report that and
        // open no window on it.
        m.p.fx.write("R:\\Dane\\2023\\Szczep0201PIW202310.mdb", "to nie jest baza danych");
        m.kliknij("menSpr");
        QVERIFY(m.okna->otwarte.isEmpty());
        QCOMPARE(m.p.fx.messages.titles().last(), QStringLiteral("Tworzenie nowej bazy na rok 2023"));
    }

    void updatePageOpensInTheBrowser() {
        test::Przebieg p;
        QTemporaryDir ustawienia;
        // Sends the user's settings to a temporary folder where native settings are kept in files,
        // so the test neither reads nor changes the real ones. It has to come before the window is
        // built, because setPath() does not affect QSettings objects that already exist.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, ustawienia.path());
        // Catches the addresses passed to the desktop, so the test can count them and no browser
        // is started.
        desktop::Recorder pulpit;
        aMain w;
        test::Kliknij(w, "menAktualizacja");
        QVERIFY(pulpit.urls.isEmpty());
        QCOMPARE(p.fx.messages.texts(),
                 QStringList{"Adres aktualizacji programu nie jest ustawiony w konfiguracji stanowiska."});
        // The object lives only for this statement, and its destructor writes the value out. The
        // next click reads the new address without the window being built again.
        QSettings(QStringLiteral("Tavrel"), QStringLiteral("tavrel"))
            .setValue("instalacja/adres_aktualizacji", "https://aktualizacje.example.pl/tavrel/");
        test::Kliknij(w, "menAktualizacja");
        // The archive's name is appended to the configured address, which here ends with a slash.
        QCOMPARE(pulpit.urls, QList<QUrl>{QUrl("https://aktualizacje.example.pl/tavrel/AktualizacjaTAV-REL.zip")});
        // anything but a web address is not handed to the desktop
        QSettings(QStringLiteral("Tavrel"), QStringLiteral("tavrel")).setValue("instalacja/adres_aktualizacji", "/bin/sh");
        test::Kliknij(w, "menAktualizacja");
        // Still the one address from before: the path was refused and not added to the list.
        QCOMPARE(pulpit.urls.size(), 1);
    }

    void reportZwiazekGoesToThePreview() {
        GlowneZMenu m("0201", QDate(2023, 10, 15));
        // Points the reports at a folder without templates, so the click takes the path of a
        // missing file. The message must name zwiazek.rpt, so that the user knows what is lacking.
        g().KatalogRaporty = "C:\\Tavrel\\Raporty\\";
        m.kliknij("MenZwiazek");  // no template in this installation: reported, the program goes on
        QCOMPARE(m.p.fx.messages.titles(), QStringList{"Związek"});
        QVERIFY(m.p.fx.messages.texts().first().contains("zwiazek.rpt"));
        // the template the program ships prints without any work table filled
        const QString pdf = m.p.fx.local("C:\\Tavrel\\zwiazek.pdf");
        // Goes round the menu and uses the templates folder of the program itself, with both lists
        // in the request empty. This shows that the report needs no parameters or prepared data.
        report::Reports(KatalogWzorcowRaportow()).toPdf({"zwiazek", "Związek", {}, {}}, g().BazaRobot, pdf);
        QFile f(pdf);
        QVERIFY(f.open(QIODevice::ReadOnly));
        // A PDF file begins with these four characters. An empty or cut-off file gives fewer bytes
        // and fails the comparison too.
        QVERIFY(f.read(4) == "%PDF");
    }
};
TAVREL_TEST(ZestawieniaTest)

class PlanyRachunkiTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The two registers differ by one letter in the file's name, Stado and StadoM, and each starts
    // on another species, table and title, so a mix-up of the two entries shows in every column.
    void planRegisters_data() {
        QTest::addColumn<QString>("pozycja");
        QTest::addColumn<QString>("plik");
        QTest::addColumn<QString>("tabela");
        QTest::addColumn<QString>("stado");
        QTest::addColumn<QString>("tytul");
        QTest::newRow("cattle") << "menPlanBadan" << "Stado0201PIW2024.mdb" << "BYDLO" << "Bydło"
                                << "SIEDZIBY STAD (PIW 0201) - PODZIAŁ NA ROK 2024";
        QTest::newRow("monitoring") << "menPlanBadanMonCha" << "StadoM0201PIW2024.mdb" << "SWINIE" << "Świnie"
                                    << "SIEDZIBY STAD (PIW 0201) - MONITORING ChA 2024";
    }
    void planRegisters() {
        QFETCH(QString, pozycja);
        QFETCH(QString, plik);
        QFETCH(QString, tabela);
        QFETCH(QString, stado);
        QFETCH(QString, tytul);
        GlowneZMenu m("0201", QDate(2024, 7, 1));
        m.kliknij(pozycja);
        // Only asks that the register is among the files; others made along with it are not this
        // test's concern.
        QVERIFY(m.pliki(2024).contains(plik));
        const auto& o = m.ostatnie();
        QCOMPARE(o.u.okno, QStringLiteral("FormPlanPIW"));
        QCOMPARE(o.bazaStado, plik);
        QVERIFY(o.inicjuj);
        // The table in the query, the name in ComboStado and the one in LabStado have to agree; a
        // window that showed "Świnie" over the table BYDLO would mislead the user.
        QCOMPARE(o.u.zrodla.first().sql,
                 "SELECT * FROM " + tabela + " Order By Miejscowosc, NAZWISKOLUBNAZWA, IMIELUBNAZWASKROCONA");
        QCOMPARE(o.u.zrodla.first().baza, glowne::Baza::Stado);
        QCOMPARE(o.u.pole("ComboStado"), stado);
        QCOMPARE(o.u.pole("LabStado"), tabela);
        QCOMPARE(o.u.pole("LabelTytul"), tytul);
        // The recorder keeps hiding as the value "hide" of the control's field. The same is
        // expected of the holding and establishment windows opened from the dictionary menu.
        QCOMPARE(o.u.pole("ComUzyj"), QStringLiteral("hide"));
    }

    // These three entries just open their window: no field, no source, no initialisation, and no
    // database is made in the year's folder. The order of clicks is the order of names expected
    // below.
    void planWindowsWithNothingSet() {
        GlowneZMenu m("0201", QDate(2024, 7, 1));
        for (const char* n : {"menPrzygPlanMonChA", "menPrzygPlanChA", "menPustyProtokol"}) m.kliknij(n);
        QCOMPARE(m.okna->nazwy(), (QStringList{"FormPrzygPlanMonChA", "FormPrzygPlanChA", "FormPustyProtokol"}));
        for (const auto& o : m.okna->otwarte) {
            QVERIFY(o.u.pola.isEmpty() && o.u.zrodla.isEmpty() && !o.inicjuj);
        }
        QCOMPARE(m.pliki(2024), QStringList{});
    }

    // The five entries share one bills file for the year and differ only in the table read and the
    // window opened.
    void savedBills_data() {
        QTest::addColumn<QString>("pozycja");
        QTest::addColumn<QString>("tabela");
        QTest::addColumn<QString>("okno");
        QTest::newRow("serology") << "menRachZap" << "Rachunek" << "FormModLiczSGrFaktura";
        QTest::newRow("Aujeszky") << "menRachZapAuj" << "RachunekAuj" << "FormModLiczAujFaktura";
        QTest::newRow("BTV") << "menRachZapBTV" << "RachunekBTV" << "FormModLiczBTVFaktura";
        QTest::newRow("vaccination") << "menRachZapSzczep" << "RachunekSzczep" << "FormModLiczSzczepFaktura";
        QTest::newRow("ASF") << "menRachZapASF" << "RachunekASF" << "FormModLiczAsfFaktura";
    }
    void savedBills() {
        QFETCH(QString, pozycja);
        QFETCH(QString, tabela);
        QFETCH(QString, okno);
        GlowneZMenu m("0201", QDate(2024, 7, 1));
        m.kliknij(pozycja);
        QCOMPARE(m.pliki(2024), QStringList{"Rachunek0201PIW2024.mdb"});
        const auto& o = m.ostatnie();
        QCOMPARE(o.u.okno, okno);
        QCOMPARE(o.bazaRachunek, QStringLiteral("Rachunek0201PIW2024.mdb"));
        // Sorted by bill number downwards, so the latest bill comes first. The source is bound to
        // Rachunek, not to the program's or the herds' database.
        QCOMPARE(o.u.zrodla, (QList<glowne::Zrodlo>{
                                 {"DataDane", glowne::Baza::Rachunek, "SELECT * FROM " + tabela + " ORDER BY RachNr Desc", {}}}));
        QVERIFY(!o.inicjuj);
        // The table must exist even though the file was only just made by this click; otherwise
        // the window's query would fail on a year without bills.
        QVERIFY(g().BazaRachunek.hasTable(tabela));
        QCOMPARE(m.p.fx.messages.entries.size(), 0);
    }

    void rabiesRatesWindow() {
        GlowneZMenu m("1426", QDate(2024, 7, 1));  // every district code
        m.kliknij("menRachWsc");
        QCOMPARE(m.okna->nazwy(), QStringList{"FormModLiczWscStawki"});
        QVERIFY(m.ostatnie().inicjuj);
        QCOMPARE(m.ostatnie().bazaRachunek, QStringLiteral("Rachunek1426PIW2024.mdb"));
    }

    // Without a district the rabies rates and every register of saved bills ask for it, and
    // no year's bills database is made without it in its name.
    void billsWithoutADistrictAskForIt_data() {
        QTest::addColumn<QString>("pozycja");
        // The entry's own name serves as the row's name too, so a failure says at once which entry
        // did not ask.
        for (const char* p : {"menRachWsc", "menRachZap", "menRachZapAuj", "menRachZapBTV", "menRachZapSzczep", "menRachZapASF"})
            QTest::newRow(p) << p;
    }
    void billsWithoutADistrictAskForIt() {
        QFETCH(QString, pozycja);
        GlowneZMenu m("", QDate(2024, 7, 1));
        m.kliknij(pozycja);
        QVERIFY(m.okna->otwarte.isEmpty());
        QCOMPARE(m.p.fx.messages.texts(),
                 QStringList{QStringLiteral("Aby wejść do modułu rozliczeniowego musisz wcześniej uzupełnić 4-cyfrowy kod "
                                            "powiatu w danych użytkownika!")});
        QCOMPARE(m.pliki(2024), QStringList());
    }

    void billingModules_data() {
        QTest::addColumn<QString>("pozycja");
        QTest::addColumn<QString>("plik");
        QTest::addColumn<QString>("okno");
        QTest::newRow("Aujeszky") << "ModLiczAuj" << "Auj0201PIW202407.mdb" << "FormModLiczAujStawki";
        QTest::newRow("BTV") << "ModLiczBTV" << "BTV0201PIW202407.mdb" << "FormModLiczBTVStawki";
        QTest::newRow("vaccination") << "ModLiczSzczep" << "Szczep0201PIW202407.mdb" << "FormModLiczSzczepStawki";
        QTest::newRow("ASF") << "ModLiczASF" << "ASF0201PIW202407.mdb" << "FormModLiczAsfStawki";
    }
    // A rates window needs two databases: the module's for the month and the bills for the year.
    // The date 1.07.2024 gives 202407 in the first name and 2024 in the second.
    void billingModules() {
        QFETCH(QString, pozycja);
        QFETCH(QString, plik);
        QFETCH(QString, okno);
        GlowneZMenu m("0201", QDate(2024, 7, 1));
        m.kliknij(pozycja);
        QStringList oczekiwane{plik, "Rachunek0201PIW2024.mdb"};
        // The list from the folder is sorted by name, so the expected one is sorted as well. Auj,
        // BTV and ASF come before Rachunek, but Szczep comes after it.
        oczekiwane.sort();
        QCOMPARE(m.pliki(2024), oczekiwane);
        const auto& o = m.ostatnie();
        QCOMPARE(o.u.okno, okno);
        QCOMPARE(o.bazaProgramu, plik);
        QCOMPARE(o.bazaRachunek, QStringLiteral("Rachunek0201PIW2024.mdb"));
        QCOMPARE(o.u.pole("MebOd"), QStringLiteral("01.07.2024"));
        QCOMPARE(o.u.pole("MebDo"), QStringLiteral("01.07.2024"));
        QVERIFY(o.inicjuj);
    }

    void billingWithoutADistrict() {
        GlowneZMenu m("", QDate(2024, 7, 1));
        m.kliknij("ModLiczAuj");
        // the refusal before anything is made: no database named for no district
        QCOMPARE(m.pliki(2024), QStringList());
        QCOMPARE(m.p.fx.messages.texts().last(),
                 QStringLiteral("Aby wejść do modułu rozliczeniowego musisz wcześniej uzupełnić 4-cyfrowy kod powiatu w "
                                "danych użytkownika!"));
        QVERIFY(m.okna->otwarte.isEmpty());
    }

    void billingWhenTheMonthCannotBeMade() {
        GlowneZMenu m("0201", QDate(2024, 7, 1));
        // a folder in the way of the month's file: the chain fails, the file is missing
        QDir().mkpath(m.p.fx.local("R:\\Dane\\2024\\BTV0201PIW202407.mdb"));
        m.kliknij("ModLiczBTV");
        QVERIFY(m.okna->otwarte.isEmpty());
        // Only the last message is compared, as the failed attempt to make the file may report
        // something first. The path in it is the one after the drive letter has been mapped to the
        // test's folder.
        QCOMPARE(m.p.fx.messages.texts().last(),
                 "Brak bazy danych w module BTV, dla powiatu: 0201, na m-c LIPIEC, w katalogu: " +
                     m.p.fx.local("R:\\Dane\\2024\\BTV0201PIW202407.mdb") +
                     "\rWprowadź dane do modułu BTV i spróbuj ponownie!");
    }

    void serologyAndTuberculosisBilling() {
        GlowneZMenu m("0201", QDate(2024, 7, 1));
        m.kliknij("ModLiczSGr");
        // the serology chain makes its month; no tuberculosis month: said, and the window
        // opens on serology
        QCOMPARE(m.p.fx.messages.texts().last(),
                 "Brak bazy danych w module gruźlicy, dla powiatu: 0201, na m-c LIPIEC, w katalogu: " +
                     m.p.fx.local("R:\\Dane\\2024\\G0201PIW202407.mdb") +
                     "\rWprowadź dane do modułu gruźlicy i spróbuj ponownie lub wykonaj raport tylko dla modułu serologii!");
        QCOMPARE(m.okna->nazwy(), QStringList{"FormModLiczSerGr"});
        QCOMPARE(m.ostatnie().bazaProgramu, QStringLiteral("Ser0201PIW202407.mdb"));
        // with both months: tuberculosis is current
        m.w->UstawDateRobocza(QDate(2024, 7, 2));
        m.w->UstawDateRobocza(QDate(2024, 7, 1));
        m.p.fx.messages.clear();
        m.kliknij("ModLiczSGr");
        QCOMPARE(m.p.fx.messages.entries.size(), 0);
        // With both months present the current database is the tuberculosis one, while above, with
        // serology alone, it was Ser0201PIW202407.mdb. Code that relies on BazaProgramu in this
        // window has to reckon with either.
        QCOMPARE(m.ostatnie().bazaProgramu, QStringLiteral("G0201PIW202407.mdb"));
    }
};
TAVREL_TEST(PlanyRachunkiTest)

class SlownikiTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // An empty source means the window gets none, and an empty field name means there is no field
    // to check. The coat, sex and breed windows are all handed the list of species. The two kinds
    // of remarks share a window and are told apart by the table and the window's title.
    void dictionaryMenus_data() {
        QTest::addColumn<QString>("pozycja");
        QTest::addColumn<QString>("okno");
        QTest::addColumn<QString>("zrodlo");
        QTest::addColumn<QString>("sql");
        QTest::addColumn<bool>("inicjuj");
        QTest::addColumn<QString>("pole");
        QTest::addColumn<QString>("wartosc");
        QTest::newRow("Gatunek") << "gatunek" << "FormGatunek" << "DataGatunek"
                                 << "SELECT * FROM GATUNEK ORDER BY IDGatunek" << false << "" << "";
        QTest::newRow("Maść") << "Masc" << "FormMasc" << "DataGatunek" << "SELECT * FROM GATUNEK ORDER BY IDGatunek"
                              << false << "" << "";
        QTest::newRow("Rodzaj materiału") << "tkanka" << "FormTkanka" << "DataTkanka"
                                          << "SELECT * FROM TKANKA ORDER BY IDTkanka" << false << "" << "";
        QTest::newRow("Płeć") << "Plec" << "FormPlec" << "DataGatunek" << "SELECT * FROM GATUNEK ORDER BY IDGatunek"
                              << false << "" << "";
        QTest::newRow("Rasa") << "Rasa" << "FormRasa" << "DataGatunek" << "SELECT * FROM GATUNEK ORDER BY IDGatunek"
                              << false << "" << "";
        QTest::newRow("Użytkownik") << "Men2Uzytkownik" << "FormUzytkownik" << "" << "" << false << "" << "";
        QTest::newRow("Operatorzy") << "Operatorzy" << "FormOperat" << "" << "" << false << "" << "";
        QTest::newRow("Laboratorium") << "labor" << "FormLabor" << "DataLabor"
                                      << "SELECT * FROM LABORATORIUM ORDER BY IDLabor" << false << "" << "";
        QTest::newRow("Lekarz") << "lekarz" << "FormLekarz" << "DataLekarz"
                                << "SELECT * FROM Lekarz ORDER BY Nazwisko, Imie" << false << "" << "";
        QTest::newRow("DAD") << "MenDAD" << "FormDAD" << "DataZlew" << "SELECT * FROM DAD ORDER BY Idwiw" << false
                             << "OptionK" << "1";
        QTest::newRow("PIW") << "piwety" << "FormPIW" << "DataZlew" << "SELECT * FROM PIW ORDER BY IdPiw" << false
                             << "OptionK" << "1";
        QTest::newRow("Choroba") << "MenChoroba" << "FormChoroba" << "DataChoroba" << "SELECT * FROM CHOROBA" << true
                                 << "" << "";
        QTest::newRow("Uwagi do partii") << "MenUwagiP" << "FormPodp" << "DataPodp"
                                         << "SELECT * FROM UwagiPartia ORDER BY IdPodp" << false << "windowTitle"
                                         << "Uwagi do partii";
        QTest::newRow("Uwagi do próbek") << "MenUwagiB" << "FormPodp" << "DataPodp"
                                         << "SELECT * FROM UwagiProbka ORDER BY IdPodp" << false << "windowTitle"
                                         << "Uwagi do próbek";
        QTest::newRow("Siedziba stada") << "menSiedzibaSt" << "FormGospodarstwo" << "" << "" << true << "ComUzyj"
                                        << "hide";
        QTest::newRow("Zakład") << "menZaklad" << "FormZaklad" << "" << "" << true << "ComUzyj" << "hide";
        QTest::newRow("Opcje programu") << "Opcje" << "FormOpcje" << "" << "" << false << "" << "";
    }
    void dictionaryMenus() {
        QFETCH(QString, pozycja);
        QFETCH(QString, okno);
        QFETCH(QString, zrodlo);
        QFETCH(QString, sql);
        QFETCH(bool, inicjuj);
        QFETCH(QString, pole);
        QFETCH(QString, wartosc);
        GlowneZMenu m("0201", QDate(2024, 7, 1));
        m.kliknij(pozycja);
        QCOMPARE(m.okna->nazwy(), QStringList{okno});
        const auto& o = m.ostatnie();
        QCOMPARE(o.inicjuj, inicjuj);
        // The macros can stand in if and else without braces because Qt writes each as a single
        // do-while statement. Every source expected here is bound to Stale, the database that does
        // not change with district or month.
        if (zrodlo.isEmpty()) QVERIFY(o.u.zrodla.isEmpty());
        else QCOMPARE(o.u.zrodla, (QList<glowne::Zrodlo>{{zrodlo, glowne::Baza::Stale, sql, {}}}));
        if (!pole.isEmpty()) QCOMPARE(o.u.pole(pole), wartosc);
        QCOMPARE(m.p.fx.messages.entries.size(), 0);
    }

    // Builds the window without the fixture's recorder, so the names asked about are those the
    // program registers itself.
    void windowsOfThisBuildAreRegistered() {
        test::Przebieg p;
        aMain w;
        for (const char* n : {"FormUzytkownik", "FormOpcje", "FormPracuja", "FormOperat", "FormGatunek", "FormTkanka",
                              "FormChoroba", "FormPlec", "FormMasc", "FormRasa", "FormLekarz", "FormPIW", "FormDAD",
                              "FormLabor", "FormGospodarstwo", "FormZaklad", "FormPodp",
                              "FormPartia", "FormBadanie", "FormPlanPIW", "FormPustyProtokol", "FormPrzygPlanChA",
                              "FormPrzygPlanMonChA"})
            QVERIFY2(glowne::OknoDostepne(n), n);
        // A registered name could still lead to the wrong class: the cast gives null for anything
        // that is not a FormBadanie and the check fails.
        QVERIFY(qobject_cast<FormBadanie*>(glowne::InstancjaOkna("FormBadanie")));
    }

    void closingTheHintsWindowRefillsTheSampleWindowsHints() {
        GlowneZMenu m("0201", QDate(2024, 7, 1));
        // The remark is written straight into the table, so the list can learn of it only through
        // the refill in the next step.
        g().BazaStale.insert("UwagiProbka", {{"IDPODP", 1}, {"PODPOWIEDZ", "hemoliza"}});
        OdswiezPodpowiedzi();  // what closing the hints window runs
        auto* uwagi = FormBadanie::instancja()->findChild<QComboBox*>("ComboUwagi");
        QVERIFY(uwagi);
        // Exactly one item: the refill has to give the table's single row, with no blank or
        // repeated entry beside it.
        QCOMPARE(uwagi->count(), 1);
        QCOMPARE(uwagi->itemText(0), QString("hemoliza"));
    }

    void dictionaryWindowNotYetAvailable() {
        GlowneZMenu m("0201", QDate(2024, 7, 1));
        // Has to come after the fixture, whose constructor sets up its windows; cleared earlier,
        // they would be there again. The entry must then name the window it lacks instead of
        // giving the general message for an unknown operation.
        glowne::WyczyscOkna();
        m.kliknij("gatunek");
        QCOMPARE(m.p.fx.messages.texts(),
                 QStringList{"Okno słownika gatunków nie jest jeszcze dostępne w tej wersji programu."});
    }
};
TAVREL_TEST(SlownikiTest)

#include "test_amain_menu.moc"
