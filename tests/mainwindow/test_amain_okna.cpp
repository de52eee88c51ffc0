// The windows of the main window's own: the institution window (the record PODATNIK and
// the active district), the options window (PARAMETRY and the protocol type) and the
// window of the users now working with its record of sessions.
#include "mainwindow/FormOpcje.h"
#include "platform/desktop/pola/dlugosc_pola.h"
#include "support/kontrolki.h"
#include "support/na_ekranie.h"
#include "support/testmain.h"
#include "test_amain_pomoc.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTabBar>
#include <QTest>

using namespace tavrel;
using tavrel::test::GlowneZPodatnikiem;

namespace {

// Finds a child control by its type and object name at whatever depth it lies, and ends the whole
// test program, naming the control, when there is none. The result is therefore never null and the
// tests use it without a check. A control of that name but of another type counts as missing:
// asking for a QLineEdit where the window has a QComboBox ends the run.
template <class T>
T* pole(QWidget* w, const char* nazwa) {
    T* p = w->findChild<T*>(nazwa);
    if (!p) qFatal("brak kontrolki %s", nazwa);
    return p;
}

}  // namespace

// Each test builds its own main window with the PODATNIK values it needs, takes the institution
// window from instancja() and shows it, which loads the record. It then works the controls by name
// and compares the database, the labels of the main window and the window itself. The hide at the
// end of a test matters because show() on a window already visible is no new opening.
class FormUzytkownikTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void activationLoadsTheRecord() {
        // The values differ from column to column, so one loaded into the wrong box is noticed.
        // MailLabWlosien is Null on purpose: its box must come up empty.
        GlowneZPodatnikiem m({{"KodPIW1", "1426"}, {"KodPIW2", "1434"}, {"TX2", "PIW w Radomiu"}, {"MailDAD", "wiw@wiw.pl"},
                  {"MailLab", "lab@piw.pl"}, {"MailLabBTV", "btv@lab.pl"}, {"MailLabAIV", "aiv@lab.pl"},
                  {"Uzytkownik", "PIW"}, {"ZhwWlosien", "ZHW"}, {"MailLabWlosien", QVariant()}});
        FormUzytkownik* u = FormUzytkownik::instancja();
        u->show();
        QCOMPARE(pole<QLineEdit>(u, "Text2")->text(), QStringLiteral("PIW w Radomiu"));
        QCOMPARE(pole<QLabel>(u, "Label2")->text(), QStringLiteral("PIW w Radomiu"));
        QCOMPARE(pole<QLineEdit>(u, "TextKodPIW1")->text(), QStringLiteral("1426"));
        QCOMPARE(pole<QLineEdit>(u, "TextKodPIW2")->text(), QStringLiteral("1434"));
        QCOMPARE(pole<QLineEdit>(u, "TextMailDAD")->text(), QStringLiteral("wiw@wiw.pl"));
        QCOMPARE(pole<QLineEdit>(u, "TextMailLabBTV")->text(), QStringLiteral("btv@lab.pl"));
        // This address sits in a combo box, so it is read as the current text and not through a
        // QLineEdit like its neighbours.
        QCOMPARE(pole<QComboBox>(u, "ComboMailLabAIV")->currentText(), QStringLiteral("aiv@lab.pl"));
        QCOMPARE(pole<QLineEdit>(u, "TextMailLabWlosien")->text(), QString());
        QVERIFY(pole<QRadioButton>(u, "OptionUzytkPIW")->isChecked());
        QVERIFY(pole<QRadioButton>(u, "OptionPIW1")->isChecked());
        // every row shown, the trichinella frame too; the box lengths
        QVERIFY(!pole<QGroupBox>(u, "FrameWlosien")->isHidden());
        // The limits belong to the single boxes: two laboratory addresses below differ, 30
        // characters for the trichinella one and 50 for the swine fever one, so one common limit
        // for addresses would fail here.
        QCOMPARE(DlugoscPola(pole<QLineEdit>(u, "TextKodPIW1")), 4);
        QCOMPARE(DlugoscPola(pole<QLineEdit>(u, "TextMiejsc")), 30);
        QCOMPARE(DlugoscPola(pole<QLineEdit>(u, "TextZhwWlosien")), 100);
        QCOMPARE(DlugoscPola(pole<QLineEdit>(u, "TextMailLabWlosien")), 30);
        QCOMPARE(DlugoscPola(pole<QLineEdit>(u, "TextMailLabCSF")), 50);
        QCOMPARE(u->windowTitle(), QStringLiteral("Użytkownik"));
        // typing a header line shows it in the preview at once
        pole<QLineEdit>(u, "Text3")->setText("ul. Długa 1");
        // Nothing was saved and the focus did not move in between: the preview follows the change
        // of the text itself.
        QCOMPARE(pole<QLabel>(u, "Label3")->text(), QStringLiteral("ul. Długa 1"));
        u->hide();
    }

    // The option follows from comparing the active code with the two stored ones. With 1426 in
    // both boxes either would match, and the first has to win.
    void activeCodeSelectsItsOption_data() {
        QTest::addColumn<QString>("kod1");
        QTest::addColumn<QString>("kod2");
        QTest::addColumn<QString>("aktywny");
        QTest::addColumn<QString>("opcja");
        QTest::newRow("code 1") << "1426" << "1434" << "1426" << "OptionPIW1";
        QTest::newRow("code 2") << "1426" << "1434" << "1434" << "OptionPIW2";
        QTest::newRow("both equal: code 1") << "1426" << "1426" << "1426" << "OptionPIW1";
    }
    void activeCodeSelectsItsOption() {
        QFETCH(QString, kod1);
        QFETCH(QString, kod2);
        QFETCH(QString, aktywny);
        QFETCH(QString, opcja);
        GlowneZPodatnikiem m({{"KodPIW1", kod1}, {"KodPIW2", kod2}});
        // The active code is set before the window is shown, because the option is checked right
        // after the opening, with no further step in between.
        m.w->UstawKodPowiatu(aktywny);
        FormUzytkownik* u = FormUzytkownik::instancja();
        u->show();
        QVERIFY(pole<QRadioButton>(u, qPrintable(opcja))->isChecked());
        u->hide();
    }

    // The column naOpcji1 tells where the selection stands after the refusal. With option 2 chosen
    // and code 1 empty it goes back to option 1; with code 1 filled and code 2 empty it stays on
    // option 2, where the missing code belongs. The second row also fixes which text wins when
    // code 1 is empty: the one about code 2, not the plain request for four digits.
    void refusalsStoreNothing_data() {
        QTest::addColumn<QString>("kod1");
        QTest::addColumn<QString>("kod2");
        QTest::addColumn<bool>("opcja2");
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<bool>("naOpcji1");
        QTest::newRow("code 1 empty") << "" << "1434" << false << "Wprowadź 4 cyfrowy kod powiatu!" << true;
        QTest::newRow("option 2, code 1 empty")
            << "" << "1434" << true
            << "Aby wprowadzić kod powiatu nr 2, należy wcześniej uzupełnić podstawowy kod powiatu nr 1!\r"
               "Kod powiatu nr 2 jest alternatywny i może pozostać pusty!\rUzupełnij kod powiatu nr 1!"
            << true;
        QTest::newRow("option 2, code 2 empty")
            << "1426" << "" << true
            << "Jako aktywny został zaznaczony kod powiatu nr 2, który jest pusty.\r"
               "Uzupełnij kod powiatu nr 2 lub uaktywnij kod powiatu nr 1"
            << false;
    }
    void refusalsStoreNothing() {
        QFETCH(QString, kod1);
        QFETCH(QString, kod2);
        QFETCH(bool, opcja2);
        QFETCH(QString, tekst);
        QFETCH(bool, naOpcji1);
        // The stored record is valid and differs from what is typed below, so a save that wrote
        // even part of the form before refusing would show in TX2 or KodPIW1.
        GlowneZPodatnikiem m({{"KodPIW1", "1426"}, {"TX2", "stary"}});
        FormUzytkownik* u = FormUzytkownik::instancja();
        u->show();
        pole<QLineEdit>(u, "Text2")->setText("nowy");
        pole<QLineEdit>(u, "TextKodPIW1")->setText(kod1);
        pole<QLineEdit>(u, "TextKodPIW2")->setText(kod2);
        if (opcja2) pole<QRadioButton>(u, "OptionPIW2")->setChecked(true);
        pole<QPushButton>(u, "ComZapisz")->click();
        // Exactly one box may have come up over the typing, the choice of the option and the save;
        // a second message, or one given twice, fails the comparison.
        QCOMPARE(m.p.fx.messages.titles(), QStringList{"INFORMACJA"});
        QCOMPARE(m.p.fx.messages.texts().first(), tekst);
        QVERIFY(u->isVisible());
        QCOMPARE(m.podatnik("TX2").toString(), QStringLiteral("stary"));
        QCOMPARE(m.podatnik("KodPIW1").toString(), QStringLiteral("1426"));
        QCOMPARE(pole<QRadioButton>(u, "OptionPIW1")->isChecked(), naOpcji1);
        QCOMPARE(test::Etykieta(*m.w, "LabelKodPiw"), QStringLiteral("1426"));
        u->hide();
    }

    // The save hands what was stored back to its opener: the active code and the two
    // addresses, which the main window shows, and, when the main window then shows another
    // district than at the opening, that news (it opens that district's databases). A refused
    // save hands nothing back.
    void theSaveHandsWhatWasStoredBack_data() {
        // In the second row the record holds 1426 and 1434 and option 2 is chosen: code 1 stays as
        // it was, but the label changes from 1426 to 1434, hence one signal of another district.
        // In the first row the label stays at 1426 and the signal must not come, although the save
        // succeeds.
        QTest::addColumn<QString>("kod1");
        QTest::addColumn<bool>("opcja2");
        QTest::addColumn<bool>("zapisane");
        QTest::addColumn<QString>("etykieta");  // LabelKodPiw after the save
        QTest::addColumn<int>("innyPowiat");
        QTest::newRow("the same district") << "1426" << false << true << "1426" << 0;
        QTest::newRow("the second code made active") << "1426" << true << true << "1434" << 1;
        QTest::newRow("a refused code") << "14ab" << false << false << "1426" << 0;
    }
    void theSaveHandsWhatWasStoredBack() {
        QFETCH(QString, kod1);
        QFETCH(bool, opcja2);
        QFETCH(bool, zapisane);
        QFETCH(QString, etykieta);
        QFETCH(int, innyPowiat);
        GlowneZPodatnikiem m({{"KodPIW1", "1426"}, {"KodPIW2", "1434"}, {"MailDAD", "wiw@wiw.pl"}, {"MailLab", "lab@piw.pl"}});
        FormUzytkownik* u = FormUzytkownik::instancja();
        // Both spies are attached before the window is shown, so a signal sent by the mere opening
        // would be counted too and would break the expected 0 or 1.
        QSignalSpy zapisano(u, &FormUzytkownik::zapisano);
        QSignalSpy powiat(u, &FormUzytkownik::zmienionoPowiat);
        u->show();
        pole<QLineEdit>(u, "TextKodPIW1")->setText(kod1);
        pole<QLineEdit>(u, "TextMailDAD")->setText("nowy@wiw.pl");
        if (opcja2) pole<QRadioButton>(u, "OptionPIW2")->setChecked(true);
        pole<QPushButton>(u, "ComZapisz")->click();
        QCOMPARE(zapisano.size(), zapisane ? 1 : 0);
        // The signal carries the active code, not code 1: in the row with option 2 it is 1434. The
        // laboratory address is handed over although it was not edited, so the receiver gets the
        // full set each time.
        if (zapisane) QCOMPARE(zapisano.first(), (QVariantList{etykieta, "nowy@wiw.pl", "lab@piw.pl"}));
        QCOMPARE(powiat.size(), innyPowiat);
        QCOMPARE(test::Etykieta(*m.w, "LabelKodPiw"), etykieta);
        QCOMPARE(test::Etykieta(*m.w, "LabelMailDAD"), zapisane ? QStringLiteral("nowy@wiw.pl") : QString());
        QCOMPARE(u->isVisible(), !zapisane);
        u->hide();
    }

    // Each code box at the save: four digits are a code; anything else is refused under
    // "INFORMACJA" with the focus in its box, and nothing is stored and no file made (the code
    // names the district's files and folders). The second code may stay empty.
    void districtCodesAtTheSave_data() {
        // Several refused codes are four characters long, so a check of the length alone would let
        // them through: "14/2" has a separator of paths in it, and " 141" and "141 " have a blank.
        // The last two also show that the code must not be trimmed first, or the complaint would
        // be about something other than what the box holds.
        QTest::addColumn<QString>("kod1");
        QTest::addColumn<QString>("kod2");
        QTest::addColumn<QString>("odmowa");  // the box refused; empty: saved
        QTest::newRow("1412 saved") << "1412" << "" << "";
        QTest::newRow("1412 saved as the second code") << "1426" << "1412" << "";
        QTest::newRow("letters") << "14ab" << "" << "TextKodPIW1";
        QTest::newRow("three digits") << "141" << "" << "TextKodPIW1";
        QTest::newRow("a slash") << "14/2" << "" << "TextKodPIW1";
        QTest::newRow("a blank before") << " 141" << "" << "TextKodPIW1";
        QTest::newRow("a blank after") << "141 " << "" << "TextKodPIW1";
        QTest::newRow("the second: letters") << "1426" << "14ab" << "TextKodPIW2";
        QTest::newRow("the second: a slash") << "1426" << "14/2" << "TextKodPIW2";
        QTest::newRow("the second: a blank before") << "1426" << " 141" << "TextKodPIW2";
    }
    void districtCodesAtTheSave() {
        QFETCH(QString, kod1);
        QFETCH(QString, kod2);
        QFETCH(QString, odmowa);
        // The record starts without a code, so after a refusal the stored codes and the label must
        // be empty again, and a written code cannot hide behind an equal old one.
        GlowneZPodatnikiem m({{"KodPIW1", ""}, {"TX2", "stary"}});
        // The listing of the data folder is taken before the window opens; the refused rows
        // compare it at the end, when neither the opening nor the save may have added a file.
        const QStringList przed = m.p.fx.under(R"(R:\Dane)");
        FormUzytkownik* u = FormUzytkownik::instancja();
        u->show();
        pole<QLineEdit>(u, "Text2")->setText("nowy");
        pole<QLineEdit>(u, "TextKodPIW1")->setText(kod1);
        pole<QLineEdit>(u, "TextKodPIW2")->setText(kod2);
        pole<QPushButton>(u, "ComZapisz")->click();
        if (odmowa.isEmpty()) {
            QVERIFY(!u->isVisible());
            // Just the title of the refusal is ruled out here; a box under another title does not
            // fail the row.
            QVERIFY(!m.p.fx.messages.titles().contains("INFORMACJA"));
            QCOMPARE(m.podatnik("KodPIW1").toString(), kod1);
            QCOMPARE(m.podatnik("KodPIW2").toString(), kod2);
            QCOMPARE(m.podatnik("TX2").toString(), QStringLiteral("nowy"));
            // The active code is code 1 also in the row that stores 1412 as the second: filling
            // the second box does not make it active, choosing its option does.
            QCOMPARE(test::Etykieta(*m.w, "LabelKodPiw"), kod1);
            return;
        }
        QCOMPARE(m.p.fx.messages.titles(), QStringList{"INFORMACJA"});
        QCOMPARE(m.p.fx.messages.texts(), QStringList{"Wprowadź 4 cyfrowy kod powiatu!"});
        QVERIFY(u->isVisible());
        // The focus is asked of the window, not of the application, so the check holds even when
        // the desktop has not made this window the active one.
        QCOMPARE(u->focusWidget(), pole<QLineEdit>(u, odmowa.toLatin1().constData()));
        QCOMPARE(m.podatnik("TX2").toString(), QStringLiteral("stary"));
        // This must be empty also in the rows where the second code is at fault and the first is a
        // good "1426": both codes are checked before either is written.
        QCOMPARE(m.podatnik("KodPIW1").toString(), QString());
        QCOMPARE(m.podatnik("KodPIW2").toString(), QString());
        QCOMPARE(test::Etykieta(*m.w, "LabelKodPiw"), QString());
        QCOMPARE(g().BazaStale.scalar("SELECT count(*) FROM PIW").toInt(), 0);
        QCOMPARE(m.p.fx.under(R"(R:\Dane)"), przed);
        u->hide();
    }

    void saveStoresTheRecordAndTheLabels() {
        GlowneZPodatnikiem m;
        FormUzytkownik* u = FormUzytkownik::instancja();
        u->show();
        // The blanks around the two values are deliberate. The header line is stored trimmed, the
        // address further down exactly as typed, and the label of the main window shows that
        // address with its blanks as well.
        pole<QLineEdit>(u, "Text2")->setText("  Powiatowy Inspektorat  ");
        pole<QLineEdit>(u, "TextMailDAD")->setText(" wiw@wiw.pl ");
        pole<QLineEdit>(u, "TextMailLab")->setText("lab@piw.pl");
        // setEditText puts in an address that need not be in the list of the combo box, as typing
        // does.
        pole<QComboBox>(u, "ComboMailLabASF")->setEditText("asf@lab.pl");
        pole<QLineEdit>(u, "TextKodPIW1")->setText("1420");  // stored and made active as typed
        pole<QRadioButton>(u, "OptionUzytkLek")->setChecked(true);
        pole<QPushButton>(u, "ComZapisz")->click();
        QVERIFY(!u->isVisible());
        QCOMPARE(m.podatnik("TX2").toString(), QStringLiteral("Powiatowy Inspektorat"));
        QCOMPARE(m.podatnik("MailDAD").toString(), QStringLiteral(" wiw@wiw.pl "));
        QCOMPARE(m.podatnik("MailLabASF").toString(), QStringLiteral("asf@lab.pl"));
        QCOMPARE(m.podatnik("KodPIW1").toString(), QStringLiteral("1420"));
        // The save writes the code twice: into KodPIW1 as the first code and into KodPIW as the
        // one in use. With option 2 chosen the two would differ.
        QCOMPARE(m.podatnik("KodPIW").toString(), QStringLiteral("1420"));
        QCOMPARE(m.podatnik("Uzytkownik").toString(), QStringLiteral("LEKARZ"));
        QCOMPARE(test::Etykieta(*m.w, "LabelKodPiw"), QStringLiteral("1420"));
        QCOMPARE(test::Etykieta(*m.w, "LabelMailDAD"), QStringLiteral(" wiw@wiw.pl "));
        QCOMPARE(test::Etykieta(*m.w, "LabelMailLab"), QStringLiteral("lab@piw.pl"));
        // the next start takes the code
        QCOMPARE(KodPowiatuStartu(m.podatnik("KodPIW1").toString()), QStringLiteral("1420"));
        // a "PIW" institution
        u->show();
        // The record holds LEKARZ from the save before, so finding PIW afterwards proves that the
        // kind of institution is overwritten and not merely set once.
        pole<QRadioButton>(u, "OptionUzytkPIW")->setChecked(true);
        pole<QPushButton>(u, "ComZapisz")->click();
        QCOMPARE(m.podatnik("Uzytkownik").toString(), QStringLiteral("PIW"));
    }

    void cancelKeepsTypedAddressesUntilTheNextActivation() {
        GlowneZPodatnikiem m({{"KodPIW1", "1426"}, {"MailLabAuj", "auj@lab.pl"}, {"TX2", "nagłówek"}});
        FormUzytkownik* u = FormUzytkownik::instancja();
        u->show();
        pole<QLineEdit>(u, "TextMailLabAuj")->setText("inny@lab.pl");
        pole<QPushButton>(u, "ComZamk")->click();
        QVERIFY(!u->isVisible());
        // Cancelling empties the header lines and their previews, while the address boxes keep
        // what was typed, as the next checks show. The two groups are treated differently on
        // purpose, so one common clearing would break the readers of the addresses.
        QCOMPARE(pole<QLineEdit>(u, "Text2")->text(), QString());
        QCOMPARE(pole<QLabel>(u, "Label2")->text(), QString());
        // still the recipient the programme windows read, though not stored
        QCOMPARE(EtykietaGlowna("TextMailLabAuj"), QStringLiteral("inny@lab.pl"));
        QCOMPARE(m.podatnik("MailLabAuj").toString(), QStringLiteral("auj@lab.pl"));
        // Opening the window again reads the record anew, which drops the unsaved address and
        // brings the header line back.
        u->show();
        QCOMPARE(EtykietaGlowna("TextMailLabAuj"), QStringLiteral("auj@lab.pl"));
        QCOMPARE(pole<QLineEdit>(u, "Text2")->text(), QStringLiteral("nagłówek"));
        u->hide();
    }

    // The Salmonella report's recipient, beside the laboratory addresses.
    void salmonellaRecipientLoadedAndStored() {
        GlowneZPodatnikiem m({{"KodPIW1", "1426"}, {"MailRaportSalmonella", "salm@wiw.pl"}});
        FormUzytkownik* u = FormUzytkownik::instancja();
        u->show();
        QCOMPARE(pole<QLineEdit>(u, "TextMailRaportSalmonella")->text(), QStringLiteral("salm@wiw.pl"));
        // The limit has to leave room for an address as long as the column of the laboratory ones
        // beside it; the value typed next replaces the loaded one as a whole.
        QCOMPARE(DlugoscPola(pole<QLineEdit>(u, "TextMailRaportSalmonella")), 50);
        pole<QLineEdit>(u, "TextMailRaportSalmonella")->setText("inna@wiw.pl");
        pole<QPushButton>(u, "ComZapisz")->click();
        QCOMPARE(m.podatnik("MailRaportSalmonella").toString(), QStringLiteral("inna@wiw.pl"));
    }

    void withoutARowNothingIsStored() {
        // The false leaves PODATNIK without a row, as the count at the end confirms. The save
        // therefore has to update an existing row and must not insert one.
        GlowneZPodatnikiem m({{"KodPIW1", "1426"}}, false);
        FormUzytkownik* u = FormUzytkownik::instancja();
        u->show();
        QCOMPARE(pole<QLineEdit>(u, "TextKodPIW1")->text(), QString());
        pole<QLineEdit>(u, "TextKodPIW1")->setText("0201");
        pole<QPushButton>(u, "ComZapisz")->click();
        // The window closes as after a good save and no box explains that nothing was stored. The
        // label keeps 1426 instead of taking the typed 0201, so the active district does not run
        // ahead of the database.
        QVERIFY(!u->isVisible());
        QCOMPARE(m.p.fx.messages.entries.size(), 0);
        QCOMPARE(g().BazaStale.scalar("SELECT count(*) FROM PODATNIK").toInt(), 0);
        QCOMPARE(test::Etykieta(*m.w, "LabelKodPiw"), QStringLiteral("1426"));
    }

    // Its headings stand at one indent: no title of its frames pushed right by a space.
    void itsHeadingsStandAtOneIndent() {
        GlowneZPodatnikiem m({{"KodPIW1", "1426"}});
        FormUzytkownik* u = FormUzytkownik::instancja();
        u->show();
        const QList<QGroupBox*> ramki = u->findChildren<QGroupBox*>();
        // A guard for the loop below: with no frames found it would compare nothing and pass.
        QVERIFY(ramki.size() > 3);
        for (const QGroupBox* r : ramki) QCOMPARE(r->title(), r->title().trimmed());
        u->close();
    }

    // Typing a header line fills its preview on the left, within the preview's own cell: the
    // boxes of the header lines on the right neither move nor narrow, key by key, and a line
    // longer than the cell is cut, whole in the preview's tooltip. No box of the window moves
    // while another is given a long value.
    void theBoxesStandStillWhileAHeaderLineIsTyped() {
        // The desktop size is set before the main window is made, so the windows are laid out for
        // it from the start; being declared first, it is also taken down last.
        const test::Pulpit pulpit(QSize(1024, 768));
        GlowneZPodatnikiem m({{"KodPIW1", "1426"}});
        FormUzytkownik* u = FormUzytkownik::instancja();
        u->show();
        // The pending layout work has to be done before the geometries are noted, or the first key
        // would seem to move boxes that were still settling.
        QApplication::processEvents();
        auto* linia = pole<QLineEdit>(u, "Text2");
        const QRect obok = pole<QLineEdit>(u, "Text3")->geometry();
        const QRect podglad = pole<QLabel>(u, "Label2")->geometry();
        QVERIFY(test::DajFokus(linia));
        const QString tekst = QStringLiteral("Powiatowy Inspektorat Weterynarii w Konstantynowie Łódzkim, ul. Marszałka Piłsudskiego 125");
        // The text is typed key by key and compared after each one, because a box that moves and
        // later returns would escape a single check at the end.
        for (const QChar z : tekst) {
            QVERIFY(test::PiszZKlawiatury(QString(z)));
            QCOMPARE(pole<QLineEdit>(u, "Text3")->geometry(), obok);
        }
        // The label keeps the whole text although its cell shows a part of it: the cut is a matter
        // of drawing, and the geometry compared next must be the one noted before typing.
        QCOMPARE(pole<QLabel>(u, "Label2")->text(), tekst);
        QCOMPARE(pole<QLabel>(u, "Label2")->geometry(), podglad);
        const QStringList wady = test::PolaPrzesuwanePrzyPisaniu(u);
        QVERIFY2(wady.isEmpty(), qPrintable(wady.join('\n')));
        u->close();
    }
};
TAVREL_TEST(FormUzytkownikTest)

class FormOpcjeTest : public QObject {
    Q_OBJECT

    static bool flaga(const QString& klucz) {
        // A Null PARAM3 turns into false just like a stored false, so this alone does not prove
        // that a row was made; the tests ask wiersze for that.
        return g().BazaStale.scalar("SELECT PARAM3 FROM PARAMETRY WHERE KLUCZ = ?", {klucz}).toBool();
    }
    // Comparing the count with 1 also catches a key written twice, which reading the flag would
    // not.
    static int wiersze(const QString& klucz) {
        return g().BazaStale.scalar("SELECT count(*) FROM PARAMETRY WHERE KLUCZ = ?", {klucz}).toInt();
    }

private Q_SLOTS:
    void firstActivationMakesTheOptionRows() {
        GlowneZPodatnikiem m({{"KodPIW1", "2401"}});
        FormOpcje* o = FormOpcje::instancja();
        auto* szyfr = pole<QCheckBox>(o, "CheckSzyfr7z");
        auto* plan = pole<QCheckBox>(o, "CheckPobierzPlan");
        // These checks describe the boxes before the first Aktywuj of this test: some are ticked
        // but disabled, and the plan box is ticked and usable. They matter because the activation
        // below changes part of them.
        QVERIFY(!szyfr->isChecked() && !szyfr->isEnabled());
        QVERIFY(plan->isChecked() && plan->isEnabled());
        QVERIFY(pole<QCheckBox>(o, "CheckDefragRobo")->isChecked());
        QVERIFY(!pole<QCheckBox>(o, "CheckDefragRobo")->isEnabled());
        QVERIFY(pole<QCheckBox>(o, "CheckTloaMain")->isChecked());
        QVERIFY(!pole<QCheckBox>(o, "CheckTloaMain")->isEnabled());
        // For a key without a row the activation adds one with the flag down and unticks the box.
        // The encryption box stays disabled in this round, and the plan box goes from ticked to
        // unticked.
        o->Aktywuj();
        QCOMPARE(wiersze("PobPlan"), 1);
        QCOMPARE(wiersze("Szyfr7z"), 1);
        QCOMPARE(wiersze("DefragRobo"), 1);
        QVERIFY(!flaga("PobPlan") && !flaga("Szyfr7z") && !flaga("DefragRobo"));
        QVERIFY(!szyfr->isChecked() && !szyfr->isEnabled() && !plan->isChecked());
        // the rows exist now: the boxes are usable from the next activation
        o->Aktywuj();
        QVERIFY(szyfr->isEnabled());
        QVERIFY(pole<QCheckBox>(o, "CheckDefragRobo")->isEnabled());
        // The second activation finds the row and must not add another.
        QCOMPARE(wiersze("PobPlan"), 1);
    }

    // The options open here while another workstation saves one of them: the save is refused
    // with the message and writes none of them; Tak writes all of them as shown here.
    void optionsSavedMeanwhileAreRefusedThenSavedOver_data() {
        QTest::addColumn<bool>("tak");
        QTest::newRow("Tak") << true;
        QTest::newRow("Nie") << false;
    }
    void optionsSavedMeanwhileAreRefusedThenSavedOver() {
        QFETCH(bool, tak);
        GlowneZPodatnikiem m({{"KodPIW1", "2401"}});
        FormOpcje* o = FormOpcje::instancja();
        // One activation makes the rows and the showing that follows reads them, so the window
        // knows the stored values it later compares with and its boxes can be used.
        o->Aktywuj();  // the option rows made
        o->show();
        QVERIFY(!flaga("PobPlan") && !flaga("DefragRobo"));
        // A second connection to the same database file plays the other workstation. It raises
        // PobPlan from 0 to 1 after the window has read 0, which is the conflict the save has to
        // notice.
        sql::Database::open(g().BazaStale.path()).exec("UPDATE PARAMETRY SET PARAM3 = 1 WHERE KLUCZ = 'PobPlan'");
        pole<QCheckBox>(o, "CheckDefragRobo")->setChecked(true);
        m.p.fx.messages.clear();
        // The answer is prepared before the click, because the question comes up and is answered
        // while the click is still running.
        m.p.fx.messages.answer(tak ? msg::Answer::Yes : msg::Answer::No);
        pole<QPushButton>(o, "ComZapisz")->click();
        QVERIFY(!m.p.fx.messages.texts().isEmpty());
        QVERIFY(m.p.fx.messages.texts()[0].startsWith("Ten zapis zmieniono na innym stanowisku, gdy był otwarty do poprawy."));
        // Nothing, or all as this window shows them.
        QCOMPARE(flaga("PobPlan"), !tak);
        // With Tak the window's view wins: PobPlan goes back to 0 and DefragRobo becomes 1. With
        // Nie the other workstation's 1 stays in PobPlan and DefragRobo stays 0, so the two sets
        // are not mixed.
        QCOMPARE(flaga("DefragRobo"), tak);
        QCOMPARE(o->isVisible(), !tak);
        // After Nie the window stays open with the tick still in place, so the clerk's change is
        // not lost and can be saved again.
        if (!tak) QVERIFY(pole<QCheckBox>(o, "CheckDefragRobo")->isChecked());
        o->hide();
    }

    // The first two digits of the code decide: 24 and 12 show the frame, 14 hides it, and so does
    // an empty code, which has no voivodeship.
    void encryptionFrameByVoivodeship_data() {
        QTest::addColumn<QString>("kod");
        QTest::addColumn<bool>("widoczna");
        QTest::newRow("14") << "1410" << false;
        QTest::newRow("24") << "2401" << true;
        QTest::newRow("12") << "1201" << true;
        QTest::newRow("none") << "" << false;
    }
    void encryptionFrameByVoivodeship() {
        QFETCH(QString, kod);
        QFETCH(bool, widoczna);
        GlowneZPodatnikiem m({{"KodPIW1", kod}});
        FormOpcje::instancja()->Aktywuj();
        // The window is activated here but not shown, so isVisible would be false in each row;
        // isHidden tells whether the frame itself was put away.
        QCOMPARE(!pole<QGroupBox>(FormOpcje::instancja(), "FrameSzyfr7z")->isHidden(), widoczna);
    }

    void protocolTypeIsSelectedAndColoured_data() {
        QTest::addColumn<QString>("typ");
        QTest::addColumn<QString>("opcja");
        QTest::newRow("1") << "1" << "OptionSzer1";
        QTest::newRow("2") << "2" << "OptionSzer2";
        QTest::newRow("3") << "3" << "OptionSzer3";
        // A value outside 1 to 3 falls back to the first option instead of leaving none selected.
        QTest::newRow("other") << "T" << "OptionSzer1";
    }
    void protocolTypeIsSelectedAndColoured() {
        QFETCH(QString, typ);
        QFETCH(QString, opcja);
        GlowneZPodatnikiem m({{"KodPIW1", "1426"}, {"DrukSzerokiAuj", typ}});
        FormOpcje* o = FormOpcje::instancja();
        o->Aktywuj();
        // The three buttons are checked together, so a second one ticked, or one left red from an
        // earlier selection, fails as well.
        for (const char* n : {"OptionSzer1", "OptionSzer2", "OptionSzer3"}) {
            auto* r = pole<QRadioButton>(o, n);
            QCOMPARE(r->isChecked(), opcja == n);
            QCOMPARE(r->styleSheet(), opcja == n ? QStringLiteral("color: red;") : QStringLiteral("color: black;"));
        }
    }

    void saveStoresFlagsAndType() {
        GlowneZPodatnikiem m({{"KodPIW1", "2401"}, {"DrukSzerokiAuj", "1"}});
        FormOpcje* o = FormOpcje::instancja();
        o->show();
        // The showing before this makes the missing rows, and this further activation enables
        // their boxes; with one activation alone the encryption box would still be disabled.
        o->Aktywuj();  // the rows exist: every box usable
        pole<QCheckBox>(o, "CheckSzyfr7z")->setChecked(true);
        pole<QCheckBox>(o, "CheckPobierzPlan")->setChecked(true);
        pole<QRadioButton>(o, "OptionSzer3")->setChecked(true);
        pole<QPushButton>(o, "ComZapisz")->click();
        QVERIFY(!o->isVisible());
        QVERIFY(flaga("Szyfr7z") && flaga("PobPlan"));
        QCOMPARE(m.podatnik("DrukSzerokiAuj").toString(), QStringLiteral("3"));
        // no "TloaMain" row: none is made, and the box, ticked, brings the notice
        QCOMPARE(wiersze("TloaMain"), 0);
        QCOMPARE(m.p.fx.messages.texts(),
                 QStringList{"Wyłączenie cieniowania w oknie głównym będzie obowiązywać po ponownym uruchomieniu programu!"});
        // with the row and the box cleared: stored, no notice
        g().BazaStale.insert("PARAMETRY", {{"KLUCZ", "TloaMain"}, {"PARAM3", true}});
        m.p.fx.messages.clear();
        o->show();
        // The showing has read the new row with its flag up, so clearing the box is a real change
        // that the save must write.
        pole<QCheckBox>(o, "CheckTloaMain")->setChecked(false);
        pole<QPushButton>(o, "ComZapisz")->click();
        QVERIFY(!flaga("TloaMain"));
        QCOMPARE(m.p.fx.messages.entries.size(), 0);
    }

    void noOptionSelectedLeavesTheTypeAlone() {
        GlowneZPodatnikiem m({{"KodPIW1", "1426"}, {"DrukSzerokiAuj", "2"}});
        FormOpcje* o = FormOpcje::instancja();
        o->show();
        for (const char* n : {"OptionSzer1", "OptionSzer2", "OptionSzer3"}) {
            auto* r = pole<QRadioButton>(o, n);
            // An auto-exclusive radio button that is checked cannot be unchecked by
            // setChecked(false); the exclusion has to be lifted first to reach the state with no
            // option chosen.
            r->setAutoExclusive(false);
            r->setChecked(false);
        }
        pole<QPushButton>(o, "ComZapisz")->click();
        // With nothing selected the save must leave the stored 2 alone, rather than write an empty
        // value or the default 1.
        QCOMPARE(m.podatnik("DrukSzerokiAuj").toString(), QStringLiteral("2"));
    }

    void cancelKeepsTheBoxUntilTheNextActivation() {
        GlowneZPodatnikiem m({{"KodPIW1", "2401"}});
        FormOpcje* o = FormOpcje::instancja();
        o->Aktywuj();
        o->show();
        auto* szyfr = pole<QCheckBox>(o, "CheckSzyfr7z");
        szyfr->setChecked(true);
        pole<QPushButton>(o, "ComZamk")->click();
        QVERIFY(!o->isVisible());
        // the exchange windows read the box as it was left
        auto* zGlownego = m.w->findChild<QCheckBox*>("CheckSzyfr7z");
        // The search starts at the main window, so the options window has to be among its
        // descendants; other windows that look the box up this way depend on that.
        QVERIFY(zGlownego && zGlownego->isChecked());
        QVERIFY(!flaga("Szyfr7z"));
        o->show();
        // The opening reads the stored flag again, so a tick that was cancelled does not outlive
        // it and cannot slip into a later save.
        QVERIFY(!szyfr->isChecked());
        o->hide();
    }

    void tabsShowAndHideTheSettings() {
        GlowneZPodatnikiem m;
        FormOpcje* o = FormOpcje::instancja();
        o->show();
        auto* tab = pole<QTabBar>(o, "TabStrip1");
        QCOMPARE(tab->count(), 2);
        QCOMPARE(tab->tabText(0), QStringLiteral("&Parametry"));
        // The signal is sent by hand with the index of the tab, without a real click, so the page
        // must follow the index it carries and not the bar's current tab, which this does not
        // change.
        Q_EMIT tab->tabBarClicked(1);
        QVERIFY(pole<QWidget>(o, "FrameParametry")->isHidden());
        QVERIFY(!pole<QWidget>(o, "FrameOgolne")->isHidden());
        Q_EMIT tab->tabBarClicked(0);
        QVERIFY(!pole<QWidget>(o, "FrameParametry")->isHidden());
        o->hide();
    }

    // A tab's letter (Alt+O, Alt+P) and the arrow keys on the tabs show its page, as a click does.
    void aTabsLetterShowsItsPage() {
        GlowneZPodatnikiem m;
        FormOpcje* o = FormOpcje::instancja();
        o->show();
        auto* tab = pole<QTabBar>(o, "TabStrip1");
        auto* parametry = pole<QWidget>(o, "FrameParametry");
        auto* ogolne = pole<QWidget>(o, "FrameOgolne");
        test::NaWierzch(o);
        // The key goes to the window and not to the tab bar: the letter works as a shortcut of the
        // whole window, which is why the window was brought to the front first.
        QTest::keyClick(o, Qt::Key_O, Qt::AltModifier);
        QCOMPARE(tab->currentIndex(), 1);
        QVERIFY(parametry->isHidden());
        QVERIFY(!ogolne->isHidden());
        QTest::keyClick(o, Qt::Key_P, Qt::AltModifier);
        QCOMPARE(tab->currentIndex(), 0);
        QVERIFY(!parametry->isHidden());
        QVERIFY(ogolne->isHidden());
        // The arrow keys, unlike the letters, reach the tabs when the bar itself has the focus.
        QVERIFY(test::DajFokus(tab));
        QTest::keyClick(tab, Qt::Key_Right);
        QCOMPARE(tab->currentIndex(), 1);
        QVERIFY(!ogolne->isHidden());
        QTest::keyClick(tab, Qt::Key_Left);
        QVERIFY(!parametry->isHidden());
        o->hide();
    }

    // A tab chosen while the focus stands on the page it hides (a tick box of "Parametry",
    // ticked), by its letter or a click: the focus goes onto the page shown, or stays on the tabs
    // ("Ogólne" holds nothing to focus), never on to "Zapisz"; shown as it is drawn.
    void aTabChosenFromItsPageTakesTheFocusOntoThePageShown_data() {
        QTest::addColumn<bool>("litera");
        QTest::addColumn<QString>("skad");  // on the page of "Parametry"
        // Four starting controls with two ways each give eight rows; they include both tick boxes
        // and radio buttons, so the result does not depend on the kind of control that loses the
        // focus.
        for (const char* skad : {"CheckPobierzPlan", "OptionSzer1", "OptionSzer3", "CheckTloaMain"}) {
            QTest::addRow("Alt+O from %s", skad) << true << QString::fromLatin1(skad);
            QTest::addRow("a click from %s", skad) << false << QString::fromLatin1(skad);
        }
    }
    void aTabChosenFromItsPageTakesTheFocusOntoThePageShown() {
        QFETCH(bool, litera);
        QFETCH(QString, skad);
        GlowneZPodatnikiem m;
        FormOpcje* o = FormOpcje::instancja();
        o->show();
        test::NaWierzch(o);
        // the window's own opening done (its focus placed as it opens)
        for (int i = 0; i < 3; ++i) QApplication::processEvents();
        auto* tab = pole<QTabBar>(o, "TabStrip1");
        auto* przed = o->findChild<QWidget*>(skad);
        // A box whose option has no row yet comes up disabled, as CheckTloaMain does, and a
        // disabled control cannot take the focus.
        przed->setEnabled(true);
        QVERIFY(test::DajFokus(przed));
        // ticked as the clerk ticks it: something to save
        QTest::keyClick(przed, Qt::Key_Space);
        if (litera) QTest::keyClick(QApplication::focusWidget(), Qt::Key_O, Qt::AltModifier);
        else QTest::mouseClick(tab, Qt::LeftButton, {}, tab->tabRect(1).center());
        QApplication::processEvents();
        QCOMPARE(tab->currentIndex(), 1);
        QWidget* f = QApplication::focusWidget();
        // Hiding the page that holds the focus makes Qt pass it to another control; without
        // special care that could be the next one in the tab order. It has to be the tab bar, and
        // the text names whatever got it instead.
        QVERIFY2(f == tab, qPrintable(f ? f->objectName() : QStringLiteral("nothing")));
        QVERIFY(test::FokusNaObrazie(tab));
        // and back by its letter: the tick boxes' page again, the focus still on the tabs
        QTest::keyClick(tab, Qt::Key_P, Qt::AltModifier);
        QCOMPARE(tab->currentIndex(), 0);
        QCOMPARE(QApplication::focusWidget(), tab);
        // a space there presses nothing
        m.p.fx.messages.clear();
        // Had the focus slipped to a button, this space would press it, and the window would close
        // or a message would appear.
        QTest::keyClick(tab, Qt::Key_Space);
        QVERIFY(o->isVisible());
        QVERIFY(m.p.fx.messages.texts().isEmpty());
        o->hide();
    }

    void ustawCheckLoadsAStoredFlag() {
        GlowneZPodatnikiem m;
        // The table is emptied so that the three cases are exact: a row with its flag up, a row
        // with Null, and a key with no row.
        g().BazaStale.exec("DELETE FROM PARAMETRY");
        g().BazaStale.insert("PARAMETRY", {{"KLUCZ", "PobPlan"}, {"PARAM3", true}});
        g().BazaStale.insert("PARAMETRY", {{"KLUCZ", "Pusty"}, {"PARAM3", QVariant()}});
        QCheckBox box;
        // The box starts disabled before each call, so finding it enabled proves that the call did
        // it after finding the row.
        box.setEnabled(false);
        UstawCheck(&box, "PobPlan");
        QVERIFY(box.isChecked() && box.isEnabled());
        box.setEnabled(false);
        UstawCheck(&box, "Pusty");  // Null counts as false
        QVERIFY(!box.isChecked() && box.isEnabled());
        QCheckBox nowy;
        nowy.setChecked(true);
        nowy.setEnabled(false);
        // Without a row the call makes one, clears the tick and leaves the box disabled; it
        // becomes usable at the next call, when the row is found.
        UstawCheck(&nowy, "Nowy");
        QVERIFY(!nowy.isChecked() && !nowy.isEnabled());
        QCOMPARE(wiersze("Nowy"), 1);
        nowy.setChecked(true);
        // The box is still disabled here, and its tick is stored all the same: saving looks at the
        // tick and the row, not at whether the box can be used.
        ZapiszCheck(&nowy, "Nowy");
        QVERIFY(flaga("Nowy"));
        ZapiszCheck(&nowy, "Brak");  // saving never makes a row
        QCOMPARE(wiersze("Brak"), 0);
    }
};
TAVREL_TEST(FormOpcjeTest)

class PracujaTest : public QObject {
    Q_OBJECT

    // The list of the window opened from the menu, as shown.
    static QString lista(aMain& w) {
        QString tekst;
        // The timer is set before the menu entry is chosen because the window is modal and holds
        // the click until it closes. The timer fires inside the window's own event loop, reads the
        // list and presses the button, and that lets the click return. The captured text outlives
        // this, since the function is still waiting.
        QTimer::singleShot(0, [&] {
            QWidget* okno = QApplication::activeModalWidget();
            QVERIFY(okno && okno->objectName() == "FormPracuja");
            QCOMPARE(okno->windowTitle(), QStringLiteral("PRACUJĄ"));
            tekst = okno->findChild<QPlainTextEdit*>("TextPracuja")->toPlainText();
            okno->findChild<QPushButton*>("ComOk")->click();
        });
        test::Kliknij(w, "menPracuja");
        return tekst;
    }

private Q_SLOTS:
    void listsTheFreshSessions() {
        GlowneZPodatnikiem m;
        const QDateTime teraz = QDateTime::currentDateTimeUtc();
        // This makes the program's own session, the one listed below under "jan"; the other two
        // are written by hand as if by other workstations.
        glowne::RozpocznijSesje(teraz);
        {
            // The block ends the second connection before the sessions are read.
            sql::Database b = sql::Database::open(glowne::PlikSesji());
            const QString f = "yyyy-MM-ddTHH:mm:ss";
            b.insert("SESJE", {{"Id", "inny"}, {"Login", "ewa"}, {"Nazwisko", "Nowak Ewa"}, {"Stanowisko", "PIW-02"},
                               {"Od", teraz.addSecs(-3600).toString(f)}, {"Puls", teraz.addSecs(-60).toString(f)}});
            // The last sign of life of this session is one minute older than the limit, so it is
            // just stale. It started two hours ago, but that does not count: the session "ewa" is
            // an hour old and listed, because its sign of life is a minute old.
            b.insert("SESJE", {{"Id", "stary"}, {"Login", "adam"}, {"Nazwisko", "Adam"}, {"Stanowisko", "PIW-03"},
                               {"Od", teraz.addSecs(-7200).toString(f)},
                               {"Puls", teraz.addSecs(-60 * (glowne::MinutyWaznosciSesji + 1)).toString(f)}});
        }
        const auto sesje = glowne::AktywneSesje(teraz);
        // Three rows are stored and two come back: the stale one is left out while reading, but it
        // is still in the table at this point.
        QCOMPARE(sesje.size(), 2);
        QCOMPARE(sesje[0].login, QStringLiteral("ewa"));
        QCOMPARE(sesje[1].login, QStringLiteral("jan"));
        const QStringList linie = lista(*m.w).split('\n', Qt::SkipEmptyParts);
        QCOMPARE(linie.size(), 2);
        QVERIFY(linie[0].startsWith("ewa (Nowak Ewa), stanowisko PIW-02, od "));
        QVERIFY(linie[1].startsWith("jan (Kowalski Jan), stanowisko "));
        // a new session clears the stale record; a session that ends goes from the list
        glowne::ZakonczSesje();
        glowne::RozpocznijSesje(teraz);
        // The rows are counted directly, because AktywneSesje leaves stale ones out anyway and
        // could not show that one was deleted. What remains is "ewa" and the newly started
        // session.
        QCOMPARE(sql::Database::open(glowne::PlikSesji()).scalar("SELECT count(*) FROM SESJE").toInt(), 2);
        glowne::ZakonczSesje();
        const QString druga = lista(*m.w);
        // Ending the session removes its own row alone, so the other workstation stays on the
        // list.
        QVERIFY(druga.startsWith("ewa"));
        QCOMPARE(druga.split('\n', Qt::SkipEmptyParts).size(), 1);
    }

    void heartbeatKeepsTheSession() {
        GlowneZPodatnikiem m;
        // The start lies an hour back and serves as the first sign of life as well, so the session
        // is stale at once until it is refreshed.
        const QDateTime start = QDateTime::currentDateTimeUtc().addSecs(-3600);
        glowne::RozpocznijSesje(start);
        QCOMPARE(glowne::AktywneSesje().size(), 0);  // no heartbeat for an hour
        glowne::OdswiezSesje();
        QCOMPARE(glowne::AktywneSesje().size(), 1);
        // cleared by another copy meanwhile: the heartbeat writes it again
        sql::Database::open(glowne::PlikSesji()).exec("DELETE FROM SESJE");
        // An update alone would find no row here; the refresh has to insert the session again, or
        // a running program would stay off the list for good.
        glowne::OdswiezSesje();
        QCOMPARE(glowne::AktywneSesje().size(), 1);
    }

    void flagDownLeavesTheList() {
        GlowneZPodatnikiem m;
        FormPracuja* o = FormPracuja::instancja();
        o->findChild<QPlainTextEdit*>("TextPracuja")->setPlainText("poprzednia");
        // Activating the window directly, without the menu entry, must not rebuild the list: the
        // old text stays. The list is filled when the window is opened from the menu, as lista
        // does.
        o->Aktywuj();
        QCOMPARE(o->findChild<QPlainTextEdit*>("TextPracuja")->toPlainText(), QStringLiteral("poprzednia"));
    }

    void anUnreadableRecordIsExplained() {
        GlowneZPodatnikiem m;
        // The file is overwritten with plain text, so opening it as a database fails when the list
        // is read.
        m.p.fx.write("R:\\Dane\\Pracuja.db", "to nie jest baza");
        const QString t = lista(*m.w);
        // The reason goes into the list itself and no message box may appear. Just the beginning
        // is compared, because what follows it is the detail of the failure.
        QVERIFY(t.startsWith("Nie można odczytać listy pracujących: "));
        QCOMPARE(m.p.fx.messages.entries.size(), 0);
    }
};
TAVREL_TEST(PracujaTest)

#include "test_amain_okna.moc"
