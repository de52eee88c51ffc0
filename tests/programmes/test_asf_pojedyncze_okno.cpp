// The register window of single ASF samples driven through its controls (also on the
// server): the opening and kind switch, the buttons' states, the frame per kind and the
// material rows, new, save (its conversions and refusals), correction, copy and delete,
// the sample file with its mail, the result file and the two printouts.
#include "core/exchange/linie.h"
#include "platform/report/report.h"
#include "programmes/asf/FormMapa.h"
#include "programmes/asf/pojedyncze_asf14.h"
#include "support/strona.h"
#include "support/kontrolki.h"
#include "support/testmain.h"
#include "support/serwer.h"
#include "test_asf_pojedyncze_wspolne.h"
#include "test_wymiana_wspolne.h"

#include "core/wydruk.h"
#include "platform/places.h"

#include <QApplication>
#include <QGroupBox>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QTest>

using namespace tavrel;
using namespace tavrel::test;

namespace {

// wlaczone checks these nine buttons as one group. The kind list ComboASF and the frame's own save
// and cancel buttons are not among them, so a test that cares about those checks them separately.
// A button added to the window's row stays unchecked until its name is added here.
const QStringList Przyciski{"ComZamk", "ComDodajPr", "ComPopraw", "ComUsun", "ComDrukuj",
                            "ComMail", "ComWczyt",   "ComMapa",   "ComKopiuj"};

// Reads the control's own hidden flag, not isVisible(), which would also turn false when a parent
// is hidden. A control inside a closed frame can therefore still count as visible here; a test
// that needs the real state on screen calls isVisible() itself.
bool widoczny(QWidget* w) { return !w->isHidden(); }

}  // namespace

// Qt Test runs each private slot as a test, and a slot with a partner ending in _data once per row
// of that partner's table. Each test builds its own Pojedyncze, seeds rows, opens the window with
// otworz, and then finds controls by object name, so renaming a control in the window breaks the
// tests that use it. Answers and file choices are queued before the click that needs them, because
// the click runs through to the end of the action.
class AsfPojedynczeOknoTest : public QObject {
    Q_OBJECT

    static bool wlaczone(const Pojedyncze& p, bool w) {
        // The first button in the wrong state settles the result, so true means the whole group
        // agrees. In a mixed state both wlaczone(p, true) and wlaczone(p, false) are false, which
        // is why the tests ask for the state they expect rather than negating the other one.
        for (const QString& n : Przyciski)
            if (p.w(qPrintable(n))->isEnabled() != w) return false;
        // The grid has to follow the buttons: while a frame is open, another row must not be
        // selectable under it.
        return p.w("DBGridProbka")->isEnabled() == w;
    }

private Q_SLOTS:
    // Inserting 1, 41, 7 tells the possible orders apart: newest first by number gives 41, 7, 1,
    // sorting as text would give 7, 41, 1, and the order of insertion something else again. The
    // row 100 in ASFDP would stand at the top if the kinds were mixed in one list.
    void theOpeningListsTheFirstKindNewestFirst() {
        Pojedyncze p;
        for (int nr : {1, 41, 7}) p.probka("ASFDO", nr);
        p.probka("ASFDP", 100);
        p.otworz();
        QCOMPARE(p.numery(), QStringList({"41", "7", "1"}));
        QCOMPARE(p.lab("LabASF")->text(), QStringLiteral("ASF DO"));
        QCOMPARE(p.lab("LabEwidencja")->text(), QStringLiteral("AFRYKAŃSKI POMÓR ŚWIŃ - DZIK"));
        QCOMPARE(p.lab("LabelKodPiw")->text(), QStringLiteral("1415"));
        // The expected date is the working date, not today's; the file and map tests find the same
        // day in their folder name 20150610.
        QCOMPARE(p.lab("LabData")->text(), QStringLiteral("10.06.2015"));
        QCOMPARE(p.combo("ComboASF")->count(), 2);
        QCOMPARE(p.combo("ComboASF")->currentText(), QStringLiteral("ODSTRZELONY"));
        QCOMPARE(p.lab("LabMiejscowosc")->text(), QStringLiteral("Miejscowość /miejsce odstrzału/"));
        QVERIFY(wlaczone(p, true));
        QVERIFY(!widoczny(p.w("FrameProbka")));
        QVERIFY(!widoczny(p.w("FrameDrukuj")));
    }

    // On a 1024x768 screen the frame's two buttons and the window's row of buttons stay
    // inside the window; with TAVREL_ZRZUTY set the picture is saved there.
    void theWindowFitsASmallScreen() {
        TAVREL_UKLAD_NA_PLIKACH();
        Pojedyncze p;
        // The correction opened below needs a row to load, so one filled sample is put in before
        // the window opens.
        p.b().insert("ASFDO", WierszProbkiSz());
        p.otworz();
        // The size given to resize leaves out the window's title bar and borders, so 740 rather
        // than 768 keeps 28 pixels of the screen's height for what lies outside it.
        p.okno->resize(1024, 740);
        p.klik("ComPopraw");
        // The new size and the opened frame are laid out when events are processed; without this
        // the positions read below would still be the old ones.
        QApplication::processEvents();
        const QRect okno = p.okno->rect();
        for (const char* n : {"ComZapiszFr", "ComAnulujFr", "ComZamk", "ComKopiuj"}) {
            const QWidget* b = p.w(n);
            // The buttons sit in nested parents, so their corners are mapped to the window's
            // coordinates first. contains() then asks for the whole rectangle: a button cut off by
            // a single pixel fails, and the message gives its name.
            const QRect r(b->mapTo(p.okno, QPoint(0, 0)), b->size());
            QVERIFY2(okno.contains(r), n);
        }
        const QPixmap obraz = p.okno->grab();
        QVERIFY(!obraz.isNull());
        // An empty or unset variable means no picture is written and the test ends with the checks
        // above.
        if (const QString katalog = qEnvironmentVariable("TAVREL_ZRZUTY"); !katalog.isEmpty())
            QVERIFY(obraz.save(QDir(katalog).filePath("FormProbkaASF14.png")));
    }

    // The numbers expected in the grid are joined by commas, so "2,1" means two rows with 2 on top
    // and an empty string means an empty grid.
    void theKindSwitch_data() {
        QTest::addColumn<QString>("rodzina");
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<QString>("tabela");
        QTest::addColumn<QString>("kod");
        QTest::addColumn<QString>("numery");
        QTest::newRow("PADŁY") << "ASFDO" << "PADŁY" << "ASFDP" << "ASF DP" << "100";
        QTest::newRow("padły") << "ASFDO" << "padły" << "ASFDP" << "ASF DP" << "100";
        QTest::newRow("odstrzelony") << "ASFDO" << "odstrzelony" << "ASFDO" << "ASF DO" << "2,1";
        // ASFSP gets no sample in the test, so this row shows that switching to an empty kind
        // clears the grid instead of leaving sample 5 of ASFSZ in it.
        QTest::newRow("PADŁA") << "ASFSZ" << "PADŁA" << "ASFSP" << "ASF SP" << "";
        QTest::newRow("przyżyciowo") << "ASFSZ" << "przyżyciowo" << "ASFSZ" << "ASF SŻ" << "5";
        // The list accepts the name in capitals or in small letters, as the rows above show, but
        // not a mixture. "Padły" is refused and the window stays on ASFDO with its two samples.
        QTest::newRow("zły tekst") << "ASFDO" << "Padły" << "ASFDO" << "ASF DO" << "2,1";
    }
    void theKindSwitch() {
        QFETCH(QString, rodzina);
        QFETCH(QString, tekst);
        QFETCH(QString, tabela);
        QFETCH(QString, kod);
        QFETCH(QString, numery);
        Pojedyncze p;
        p.probka("ASFDO", 1);
        p.probka("ASFDO", 2);
        p.probka("ASFDP", 100);
        p.probka("ASFSZ", 5);
        p.otworz(rodzina);
        // Both kinds of a family share this heading, so it is remembered before the switch and
        // must read the same afterwards, whether the text was accepted or refused.
        const QString tytul = p.lab("LabEwidencja")->text();
        p.rodzaj(tekst);
        QCOMPARE(p.lab("LabKierunek")->text(), tabela);
        QCOMPARE(p.lab("LabASF")->text(), kod);
        QCOMPARE(p.numery().join(u','), numery);
        QCOMPARE(p.lab("LabEwidencja")->text(), tytul);
        const bool zly = tekst == QStringLiteral("Padły");
        // An accepted text must stay silent. The count is compared before entries[0] is read, so a
        // missing message fails here and not on an empty list.
        QCOMPARE(p.s.fx.messages.entries.size(), zly ? 1 : 0);
        if (zly) {
            QCOMPARE(p.s.fx.messages.entries[0].text(), QStringLiteral("Wybierz prawidłową pozycję!"));
            QCOMPARE(p.s.fx.messages.entries[0].title(), QStringLiteral("INFORMACJA"));
        }
    }

    // Closing and opening again starts on the family's first kind.
    void aNewOpeningStartsOnTheFirstKind() {
        // The same window object is closed, prepared and shown again. PADŁY chosen before the
        // closing would still be in the labels if przygotuj did not set the kind back.
        Pojedyncze p;
        p.otworz();
        p.rodzaj("PADŁY");
        p.klik("ComZamk");
        QVERIFY(p.okno->isHidden());
        p.okno->przygotuj("ASFDO");
        p.okno->show();
        QCOMPARE(p.lab("LabKierunek")->text(), QStringLiteral("ASFDO"));
        QCOMPARE(p.lab("LabASF")->text(), QStringLiteral("ASF DO"));
    }

    // The column widoczne names those of the eight changing controls that the kind shows;
    // whichever of the eight is not named must be hidden. The last column is the number of entries
    // in ComboMiejscePobrania, 0 for the two pig kinds, where that control is hidden.
    void theFramePerKind_data() {
        QTest::addColumn<QString>("rodzina");
        QTest::addColumn<QString>("rodzaj");
        QTest::addColumn<QStringList>("widoczne");
        QTest::addColumn<QString>("adres");
        QTest::addColumn<QString>("zmiany");
        QTest::addColumn<QString>("objawy");
        QTest::addColumn<int>("miejsca");
        // TextZmianySekcyjne is missing from the visible controls here, yet its label text is
        // still compared, since the label is set for the kind even when the box beside it is not
        // shown.
        QTest::newRow("DO") << "ASFDO" << "ODSTRZELONY" << QStringList{"TextObwod", "TextKolo", "ComboMiejscePobrania"}
                            << "Adres myśliwego" << "Zmiany sekcyjne/ pośmiertne"
                            << "Objawy kliniczne /zmiany anatomopatologiczne" << 3;
        QTest::newRow("DP") << "ASFDO" << "PADŁY"
                            << QStringList{"ComboMiejscePobrania", "ComboPadnieciePrzyczyna", "ComboPadnieciePowiat",
                                           "TextZmianySekcyjne"}
                            << "Adres" << "Zmiany sekcyjne/ pośmiertne" << "Objawy kliniczne /zmiany anatomopatologiczne" << 4;
        QTest::newRow("SZ") << "ASFSZ" << "PRZYŻYCIOWO" << QStringList{"TextNrSiedziby", "TextStanPoglowia"}
                            << "Adres siedziby stada" << "Zmiany sekcyjne/ pośmiertne" << "Stan kliniczny/ objawy chorobowe"
                            << 0;
        QTest::newRow("SP") << "ASFSZ" << "PADŁA" << QStringList{"TextNrSiedziby", "TextStanPoglowia", "TextZmianySekcyjne"}
                            << "Adres siedziby stada" << "Zmiany anatomopatologiczne"
                            << "Stan kliniczny/ objawy chorobowe pozostałych sztuk" << 0;
    }
    void theFramePerKind() {
        QFETCH(QString, rodzina);
        QFETCH(QString, rodzaj);
        QFETCH(QStringList, widoczne);
        QFETCH(QString, adres);
        QFETCH(QString, zmiany);
        QFETCH(QString, objawy);
        QFETCH(int, miejsca);
        Pojedyncze p;
        p.otworz(rodzina);
        p.rodzaj(rodzaj);
        p.klik("ComDodajPr");
        // Comparing with == checks both directions: a control shown without being expected fails
        // just as one expected and not shown. The control's name is the failure message, because
        // the loop alone would not tell which one it was.
        for (const char* n : {"TextObwod", "TextKolo", "ComboMiejscePobrania", "ComboPadnieciePrzyczyna",
                              "ComboPadnieciePowiat", "TextNrSiedziby", "TextStanPoglowia", "TextZmianySekcyjne"})
            QVERIFY2(widoczny(p.w(n)) == widoczne.contains(QLatin1String(n)), n);
        QCOMPARE(p.lab("LabAdres")->text(), adres);
        QCOMPARE(p.lab("LabZmianySekcyjne")->text(), zmiany);
        QCOMPARE(p.lab("LabStanObjawy")->text(), objawy);
        QCOMPARE(p.combo("ComboMiejscePobrania")->count(), miejsca);
    }

    // The column pokazane says whether the second and third boxes of the row appear, listaB how
    // many entries the second one offers. For "kość" and "inne" the boxes appear with an empty
    // list, so the text is typed in.
    void theMaterialRows_data() {
        QTest::addColumn<QString>("a");
        QTest::addColumn<bool>("pokazane");
        QTest::addColumn<int>("listaB");
        QTest::newRow("węzły chłonne") << "węzły chłonne" << true << 4;
        QTest::newRow("narządy wewnętrzne") << "narządy wewnętrzne" << true << 5;
        QTest::newRow("kość") << "kość" << true << 0;
        QTest::newRow("inne") << "inne" << true << 0;
        QTest::newRow("surowica krwi") << "surowica krwi" << false << 0;
        // The comparison is case-sensitive: "Kość" with a capital is not the entry "kość", counts
        // as a text typed by hand and leaves the further boxes hidden.
        QTest::newRow("wpisany") << "Kość" << false << 0;
    }
    void theMaterialRows() {
        QFETCH(QString, a);
        QFETCH(bool, pokazane);
        QFETCH(int, listaB);
        Pojedyncze p;
        p.otworz();
        p.klik("ComDodajPr");
        QVERIFY(!widoczny(p.w("ComboMaterialPobrany2B")));
        // A leftover text is planted so that the check below can prove that choosing the first
        // material clears the second box. Without it the box would be empty in any case.
        p.combo("ComboMaterialPobrany2B")->setEditText("stare");
        // In an editable list setCurrentText also takes a text that is not an entry, which lets
        // the row "wpisany" use the same call as the others.
        p.combo("ComboMaterialPobrany2A")->setCurrentText(a);
        QCOMPARE(widoczny(p.w("ComboMaterialPobrany2B")), pokazane);
        QCOMPARE(widoczny(p.w("ComboMaterialPobrany2C")), pokazane);
        QCOMPARE(p.combo("ComboMaterialPobrany2B")->count(), listaB);
        QCOMPARE(p.combo("ComboMaterialPobrany2C")->count(), 0);
        QCOMPARE(p.combo("ComboMaterialPobrany2B")->currentText(), QString());
        // The first material row has the same set of boxes; it must not react to a choice made in
        // the second.
        QVERIFY(!widoczny(p.w("ComboMaterialPobrany1B")));
    }

    // "&Dodaj": the next number, the identifier of the active district and working year, the
    // fixed texts and the kind's defaults; the window's buttons off until "&Anuluj".
    void aNewSampleProposesItsNumberAndDefaults() {
        Pojedyncze p;
        // With 41 inserted before 3, the expected 42 can come from nothing but the highest number
        // plus one: counting the rows would give 3, and following the last inserted row would give
        // 4.
        p.probka("ASFDO", 41);
        p.probka("ASFDO", 3);
        // The table is emptied first so that the row for 1415 is the one found, and "Dobra" below
        // can come from nowhere else.
        g().BazaStale.exec("DELETE FROM PIW");
        g().BazaStale.insert("PIW", {{"IDPIW", "1415"}, {"Miasto", "Dobra"}});
        p.otworz();
        p.klik("ComDodajPr");
        QVERIFY(widoczny(p.w("FrameProbka")));
        QCOMPARE(p.c<QGroupBox>("FrameProbka")->title(), QStringLiteral("NOWA PRÓBKA"));
        QVERIFY(wlaczone(p, false));
        QVERIFY(!p.w("ComboASF")->isEnabled());
        QCOMPARE(p.e("TextNrProbki")->text(), QStringLiteral("42"));
        // The new number stands in the frame alone. The grid's source stays on sample 41 until a
        // save, so cancelling has nothing to undo.
        QCOMPARE(p.zrodlo()->tekst("NrProbki"), QStringLiteral("41"));
        QCOMPARE(p.e("TextKodWoj")->text(), QStringLiteral("14"));
        QCOMPARE(p.e("TextKodPIW")->text(), QStringLiteral("1415"));
        QCOMPARE(p.e("TextKodRok")->text(), QStringLiteral("2015"));
        QCOMPARE(p.lab("LabelAsfDPDO")->text(), QStringLiteral("DO"));
        QCOMPARE(p.e("TextNazwaProtokolu")->text(), QStringLiteral("Protokół pobrania próbek"));
        QCOMPARE(p.combo("ComboWoj")->currentText(), QStringLiteral("Mazowieckie"));
        QCOMPARE(p.combo("ComboPIW")->currentText(), QStringLiteral("Dobra"));
        QCOMPARE(p.combo("ComboPobranoOd")->currentText(), QStringLiteral("odstrzelonych/uśmierconych bez objawów choroby"));
        QCOMPARE(p.e("TextLiczbaProbek")->text(), QStringLiteral("1"));
        // A mask with no digits typed must read as an empty text and not as its placeholder
        // characters.
        QCOMPARE(wspolne::TekstKontrolki(p.w("MaskEdBoxGodzPobrania")), QString());
        // QPlainTextEdit has no length limit of its own, unlike QLineEdit, so the window has to
        // cut the text itself: of 120 characters 100 remain.
        p.c<QPlainTextEdit>("TextDanePlatnika")->setPlainText(QString(120, u'x'));
        QCOMPARE(p.c<QPlainTextEdit>("TextDanePlatnika")->toPlainText().size(), 100);
        p.klik("ComAnulujFr");
        QVERIFY(!widoczny(p.w("FrameProbka")));
        QVERIFY(wlaczone(p, true));
        // Cancelling writes nothing, so the two seeded samples are still the whole table.
        QCOMPARE(p.ile("ASFDO"), 2);
        // a wild boar found dead in an empty table
        p.rodzaj("PADŁY");
        // With no highest number to go on, numbering starts at 1. The list of sampled animals,
        // which had a default for a shot boar, starts empty for this kind.
        p.klik("ComDodajPr");
        QCOMPARE(p.e("TextNrProbki")->text(), QStringLiteral("1"));
        QCOMPARE(p.lab("LabelAsfDPDO")->text(), QStringLiteral("DP"));
        QCOMPARE(p.combo("ComboPobranoOd")->currentText(), QString());
    }

    // A new sample's frame starts at its top, its first box focused and in view, wherever
    // the correction before it was left scrolled.
    void aNewSampleStartsAtTheFramesTop() {
        Pojedyncze p;
        p.b().insert("ASFDO", WierszProbkiSz());
        p.otworz();
        // A height of 600 is chosen to be too small for the frame, so that it has to scroll.
        p.okno->resize(1024, 600);
        p.klik("ComPopraw");
        QApplication::processEvents();
        auto* przewijanie = p.c<QScrollArea>("PrzewijanieRamki");
        QScrollBar* pasek = przewijanie->verticalScrollBar();
        // Guards the test itself: if the whole frame fitted, the scroll bar could stand nowhere
        // but at 0 and the check below would pass without proving anything.
        QVERIFY(pasek->maximum() > 0);
        pasek->setValue(pasek->maximum());
        p.klik("ComAnulujFr");
        p.klik("ComDodajPr");
        QApplication::processEvents();
        QCOMPARE(pasek->value(), 0);
        QWidget* strefa = p.w("ComboStrefaProgramu");
        // focusWidget() gives the control holding the focus within this window even when the
        // window is not the active one, so the test does not depend on the desktop it runs on.
        QWidget* fokus = p.okno->focusWidget();
        // The list is editable, so the focus may sit in the line edit inside it rather than on the
        // list itself; either is accepted.
        QVERIFY(fokus == strefa || strefa->isAncestorOf(fokus));
        const QRect widac(QPoint(0, 0), przewijanie->viewport()->size());
        // The position is taken relative to the visible part of the scroll area. A control
        // scrolled off the top would get a negative y and fall outside the rectangle, though it
        // would still have the focus.
        QVERIFY(widac.contains(QRect(strefa->mapTo(przewijanie->viewport(), QPoint(0, 0)), strefa->size())));
    }

    // Escape and the window's close drop a typed sample only after the question: Nie keeps
    // the window, the frame and the typing; Tak to Escape closes the frame alone, Tak to the
    // close the window; a frame nothing was typed into goes at once, as before.
    void aTypedSampleIsNotDroppedUnasked_data() {
        QTest::addColumn<QString>("kierunek");  // the family: wild boar, pigs
        QTest::addColumn<bool>("escape");
        QTest::addColumn<bool>("wpis");
        QTest::addColumn<int>("odpowiedz");
        // Two families, two ways of leaving and three cases for each give twelve rows.
        for (const char* kierunek : {"ASFDO", "ASFSZ"})
            for (const bool escape : {true, false}) {
                const char* jak = escape ? "Escape" : "close";
                // No is queued although no question is expected: were one asked by mistake, that
                // answer would keep the frame open and the checks on visibility would fail as well
                // as the one on the messages.
                QTest::addRow("%s, %s, nothing typed", kierunek, jak) << kierunek << escape << false << int(msg::Answer::No);
                QTest::addRow("%s, %s, Nie", kierunek, jak) << kierunek << escape << true << int(msg::Answer::No);
                QTest::addRow("%s, %s, Tak", kierunek, jak) << kierunek << escape << true << int(msg::Answer::Yes);
            }
    }
    void aTypedSampleIsNotDroppedUnasked() {
        QFETCH(QString, kierunek);
        QFETCH(bool, escape);
        QFETCH(bool, wpis);
        QFETCH(int, odpowiedz);
        Pojedyncze p;
        p.otworz(kierunek);
        p.klik("ComDodajPr");
        QLineEdit* gmina = p.e("TextGmina");
        QVERIFY(DajFokus(gmina));
        // Key events are sent instead of calling setText, because setText neither emits textEdited
        // nor leaves the line edit marked as modified, and so would not look like a user's typing.
        if (wpis) QTest::keyClicks(gmina, QStringLiteral("Dobra"));
        p.s.fx.messages.answer(msg::Answer(odpowiedz));
        // Escape is sent to the box being typed in and not to the window, so the test also covers
        // its way up from the control to the window.
        if (escape) QTest::keyClick(gmina, Qt::Key_Escape);
        else p.okno->close();
        QCOMPARE(p.s.fx.messages.texts(), wpis ? QStringList{"Czy porzucić wprowadzone zmiany?"} : QStringList{});
        // The frame survives in one combination: something was typed and the answer was No. In the
        // other cases it closes, whether or not there was a question.
        const bool zostaje = wpis && msg::Answer(odpowiedz) == msg::Answer::No;
        // Escape leaves the window open in every case, even after Tak; a close leaves it open just
        // when the answer was No.
        QCOMPARE(p.okno->isVisible(), zostaje || escape);
        // isVisible() is used here instead of widoczny because after a close the frame goes out of
        // sight together with its window, without having to be hidden itself.
        QCOMPARE(p.w("FrameProbka")->isVisible(), zostaje);
        if (zostaje) {
            QCOMPARE(gmina->text(), QStringLiteral("Dobra"));
        }
        // Neither way of leaving may store the sample, not even when the question was answered
        // with Tak.
        QCOMPARE(p.ile(kierunek), 0);
    }

    // What each kind of control stores.
    void theSaveConvertsEachControl_data() {
        // Each row types one text into one control and names the column it ends up in. An invalid
        // QVariant in wartosc stands for NULL, which is not the same as an empty text.
        QTest::addColumn<QString>("kontrolka");
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<QString>("kolumna");
        QTest::addColumn<QVariant>("wartosc");
        QTest::newRow("przycięty") << "TextNumerSprawy" << "  ZW 1  " << "NumerSprawy" << QVariant("ZW 1");
        // Unlike the case number above, the weight keeps its spaces, so trimming cannot be applied
        // to all text boxes alike.
        QTest::newRow("jak wpisany") << "TextWaga" << " 80 " << "Waga" << QVariant(" 80 ");
        // A semicolon is stored as a comma, "52;19" as "52,19"; the subject's name in the next row
        // is treated the same way.
        QTest::newRow("średnik w miejscowości") << "TextGPSszerokosc" << "52;19" << "GPSszerokosc" << QVariant("52,19");
        QTest::newRow("podmiot średnik") << "TextPodmiot" << "Koło;Dobra" << "Podmiot" << QVariant("Koło,Dobra");
        QTest::newRow("wiek pusty") << "TextWiekLat" << "" << "WiekLat" << QVariant();
        QTest::newRow("wiek") << "TextWiekLat" << " 3" << "WiekLat" << QVariant("3");
        QTest::newRow("liczba PCR") << "TextLiczbaBadanPCR" << " 2 " << "LiczbaBadanPCR" << QVariant(2);
        // A date that does not exist is stored as NULL and the save goes through without a
        // message, as the common check on the messages in the test demands.
        QTest::newRow("data zła") << "TextDataPadniecia" << "32.01.2015" << "DataPadniecia" << QVariant();
        QTest::newRow("data") << "TextDataPadniecia" << "01.02.2015" << "DataPadniecia" << QVariant(QDate(2015, 2, 1));
        // The four digits go into a masked box, and the text saved includes the mask's colon:
        // "0930" becomes "09:30".
        QTest::newRow("godzina") << "MaskEdBoxGodzPobrania" << "0930" << "GodzPobrania" << QVariant("09:30");
        QTest::newRow("załącznik") << "CheckZalacznikDoWzoru" << "TAK" << "ZalacznikDoWzoru" << QVariant("TAK");
        // An unticked box is stored as NULL and not as a word for no.
        QTest::newRow("bez załącznika") << "CheckZalacznikDoWzoru" << "" << "ZalacznikDoWzoru" << QVariant();
        // The findings box is hidden for a shot boar, yet its text is saved, trimmed, to
        // ZmianySekcyjne. A dead pig uses the same box for another column, which the correction
        // test covers.
        QTest::newRow("zmiany DO") << "TextZmianySekcyjne" << " brak " << "ZmianySekcyjne" << QVariant("brak");
        QTest::newRow("data pobrania") << "TextDataPobr" << "14.03.2015" << "DataPobr" << QVariant(QDate(2015, 3, 14));
    }
    void theSaveConvertsEachControl() {
        QFETCH(QString, kontrolka);
        QFETCH(QString, tekst);
        QFETCH(QString, kolumna);
        QFETCH(QVariant, wartosc);
        Pojedyncze p;
        p.otworz();
        p.klik("ComDodajPr");
        // The required boxes are filled first and the row's own text is set after them; in the
        // other order the filling could overwrite the value under test.
        p.wypelnijWymagane();
        wspolne::UstawTekstKontrolki(p.w(qPrintable(kontrolka)), tekst);
        p.klik("ComZapiszFr");
        // A refusal would also leave the table empty; checking for silence first makes the failure
        // point to the message instead of to a missing row.
        QCOMPARE(p.s.fx.messages.entries.size(), 0);
        QVERIFY(!widoczny(p.w("FrameProbka")));
        // The table was empty, so the saved sample has number 1.
        const auto r = p.wiersz("ASFDO", 1);
        QVERIFY(r);
        const QVariant v = r->value(kolumna);
        // Three ways of comparing: NULL by isNull(), a date as a date, and the rest as text, so
        // that the number 2 and the text "2" match whichever type the database hands back.
        if (!wartosc.isValid()) {
            QVERIFY2(v.isNull(), qPrintable(v.toString()));
        } else if (wartosc.typeId() == QMetaType::QDate) {
            QCOMPARE(v.toDate(), wartosc.toDate());
        } else {
            QCOMPARE(v.toString(), wartosc.toString());
        }
    }

    // A refusal: its box, the focus on its control, the frame open and nothing written.
    void aRefusalKeepsTheFrame() {
        Pojedyncze p;
        p.otworz();
        p.klik("ComDodajPr");
        p.wypelnijWymagane();
        // One required box is emptied after the others have been filled, so exactly one check can
        // object and the message expected is not a matter of their order.
        p.e("TextGmina")->clear();
        p.klik("ComZapiszFr");
        QCOMPARE(p.s.fx.messages.entries.size(), 1);
        QCOMPARE(p.s.fx.messages.entries[0].text(), QStringLiteral("Wpisz gminę!"));
        QCOMPARE(p.s.fx.messages.entries[0].box.icon, msg::Icon::None);
        QCOMPARE(p.okno->focusWidget(), p.w("TextGmina"));
        QVERIFY(widoczny(p.w("FrameProbka")));
        // The frame is still open for another try, so the window's buttons have to stay off as
        // they were before the save.
        QVERIFY(wlaczone(p, false));
        QCOMPARE(p.ile("ASFDO"), 0);
    }

    // A taken number moves past the highest and stands first; a tag another row holds warns.
    void aTakenNumberIsRenumberedAndATagWarns() {
        Pojedyncze p;
        p.probka("ASFDO", 41);
        // This row serves both halves of the test: its number 5 is the one taken and its tag PL7
        // the one repeated.
        p.probka("ASFDO", 5, {{"NrKolczykaTatuazu", "PL7"}});
        p.otworz();
        p.klik("ComDodajPr");
        p.wypelnijWymagane();
        // Number 5 is free to type but already used. The highest number is 41, so the sample
        // becomes 42, not 6, the next free one after 5.
        p.e("TextNrProbki")->setText("5");
        p.e("TextNrKolczykaTatuazu")->setText("PL7");
        p.klik("ComZapiszFr");
        // The tag's warning is the one message: the renumbering itself is silent, and the warning
        // does not stop the save, as the three numbers in the grid show.
        QCOMPARE(p.s.fx.messages.entries.size(), 1);
        QCOMPARE(p.s.fx.messages.entries[0].title(), QStringLiteral("UWAGA!"));
        QCOMPARE(p.s.fx.messages.entries[0].text(),
                 QStringLiteral("Wartość pola 'Nr Kolczyka/tatuażu/plomby': PL7\rjuż istnieje w próbce nr: 5"));
        QCOMPARE(p.numery(), QStringList({"42", "41", "5"}));
        // After the save the grid's source stands on the new number and not on the one typed.
        QCOMPARE(p.zrodlo()->tekst("NrProbki"), QStringLiteral("42"));
    }

    // "&Popraw" loads the row; the save writes over it. A dead pig's findings go to their own column.
    void aCorrectionWritesOverItsRow() {
        Pojedyncze p;
        // Both findings columns are seeded with different texts, so the test can tell which of
        // them the box loads from and which one it writes to. The remaining values let the
        // corrected row pass the save's checks.
        p.probka("ASFSP", 3, {{"ZmianySekcyjne", "stare"}, {"ZmianyAnatomopatologiczne", "z1"}, {"DataPobr", QDate(2015, 3, 1)},
                              {"Podmiot", "Gmina"}, {"RodzajBadania", "inna"}, {"StopienRozkladu", "kości"},
                              {"ZalacznikDoWzoru", "TAK"}, {"MaterialPobrany1A", "kość"}, {"MaterialPobrany1B", "udowa"}});
        p.otworz("ASFSZ");
        p.rodzaj("PADŁA");
        p.klik("ComPopraw");
        QCOMPARE(p.c<QGroupBox>("FrameProbka")->title(), QStringLiteral("KOREKTA PRÓBKI"));
        QCOMPARE(p.e("TextNrProbki")->text(), QStringLiteral("3"));
        QCOMPARE(p.e("TextDataPobr")->text(), QStringLiteral("01.03.2015"));
        QCOMPARE(p.e("TextZmianySekcyjne")->text(), QStringLiteral("z1"));
        QVERIFY(p.c<QCheckBox>("CheckZalacznikDoWzoru")->isChecked());
        QCOMPARE(p.combo("ComboMaterialPobrany1B")->currentText(), QStringLiteral("udowa"));
        // Loading goes through the same rule as choosing by hand: "kość" in the first box brings
        // up the second, which then shows the stored "udowa".
        QVERIFY(widoczny(p.w("ComboMaterialPobrany1B")));
        p.e("TextZmianySekcyjne")->setText("z2");
        // "03" is the row's own number written differently. It must be read as 3 and not taken for
        // a new or an occupied number, so the table still holds a single row afterwards.
        p.e("TextNrProbki")->setText("03");
        p.klik("ComZapiszFr");
        QCOMPARE(p.s.fx.messages.entries.size(), 0);
        QCOMPARE(p.ile("ASFSP"), 1);
        const auto r = p.wiersz("ASFSP", 3);
        QCOMPARE(r->text("ZmianyAnatomopatologiczne"), QStringLiteral("z2"));
        // The column that belongs to the other kinds keeps its old text; a save that wrote the box
        // to both would lose it.
        QCOMPARE(r->text("ZmianySekcyjne"), QStringLiteral("stare"));
        QCOMPARE(r->text("MaterialPobrany1B"), QStringLiteral("udowa"));
    }

    // "&Dodaj/Kopiuj": a new number with the selected sample's values; a source deleted
    // meanwhile stops with a message, the frame left as "&Dodaj" made it.
    void aCopyTakesANewNumber() {
        Pojedyncze p;
        // The source row holds enough values for the copy to be saved at once, with nothing typed
        // in between.
        p.probka("ASFDO", 7, {{"Gmina", "Lipno"}, {"DataPobr", QDate(2015, 3, 1)}, {"Podmiot", "Koło"},
                              {"RodzajBadania", "inna"}, {"StopienRozkladu", "kości"}});
        p.otworz();
        p.klik("ComKopiuj");
        QCOMPARE(p.e("TextNrProbki")->text(), QStringLiteral("8"));
        QCOMPARE(p.e("TextGmina")->text(), QStringLiteral("Lipno"));
        p.klik("ComZapiszFr");
        QCOMPARE(p.numery(), QStringList({"8", "7"}));
        QCOMPARE(p.wiersz("ASFDO", 8)->text("Gmina"), QStringLiteral("Lipno"));
        // the source gone meanwhile
        p.b().exec("DELETE FROM ASFDO WHERE NrProbki = 8");
        // The row was deleted behind the window's back, so the grid still has sample 8 selected
        // and the copy looks for a row that is gone.
        p.klik("ComKopiuj");
        QCOMPARE(p.s.fx.messages.entries.size(), 1);
        QCOMPARE(p.s.fx.messages.entries[0].title(), QStringLiteral("INFORMACJA"));
        // An empty box shows that the new frame was cleared and that "Lipno" from the copy before
        // did not stay in it.
        QCOMPARE(p.e("TextGmina")->text(), QString());
        QVERIFY(widoczny(p.w("FrameProbka")));
    }

    void deletionAsksFirst() {
        Pojedyncze p;
        p.otworz();
        // With no sample selected the button does nothing, not even ask.
        p.klik("ComUsun");
        QVERIFY(p.s.fx.messages.entries.isEmpty());
        p.probka("ASFDO", 1);
        p.probka("ASFDO", 2);
        // The rows were added directly to the table, so the window is opened again to list them.
        p.otworz();
        p.s.fx.messages.answer(msg::Answer::No);
        p.klik("ComUsun");
        QCOMPARE(p.s.fx.messages.entries[0].text(), QStringLiteral("Czy na pewno usunąć próbkę?"));
        QCOMPARE(p.s.fx.messages.entries[0].title(), QStringLiteral("USUWANIE!"));
        QCOMPARE(p.ile("ASFDO"), 2);
        p.s.fx.messages.answer(msg::Answer::Yes);
        p.klik("ComUsun");
        // The selected row is the newest one, so Tak removes 2 and leaves 1.
        QCOMPARE(p.numery(), QStringList({"1"}));
    }

    // "&Plik/Mail": the file in the working date's day folder under the proposed name, then
    // the mail with the kind's subject.
    void theSampleFileAndItsMail() {
        Pojedyncze p;
        p.b().insert("ASFSZ", WierszProbkiSz());
        g().BazaStale.exec("DELETE FROM PODATNIK");
        // The address is stored with spaces around it on purpose; the mail further down must carry
        // it trimmed.
        g().BazaStale.insert("PODATNIK", {{"MailLabASF", " lab@asf.pl "}});
        p.otworz("ASFSZ");
        const QString cel = p.eksport(R"(20150610\ASF-1415-2015-SŻ-27)");
        // Queues the path that the file dialog will return; nothing opens on screen.
        p.pliki.choose(cel);
        p.s.fx.messages.answer(msg::Answer::Yes);
        p.klik("ComMail");
        QCOMPARE(p.pliki.dialogs.size(), 1);
        // The part of the path before the day folder depends on where the test runs, so the end
        // alone is compared.
        QVERIFY(p.pliki.dialogs[0].dir.endsWith(QStringLiteral("20150610/ASF-1415-2015-SŻ-27")));
        // The whole file is compared with a stored sample file, so any change in the order of
        // fields, separators or encoding shows up here.
        QCOMPARE(czytaj(cel), czytaj(Dane("probka_asf_sz.txt")));
        QCOMPARE(p.s.fx.messages.entries[0].text(), QStringLiteral("Plik przygotowany do wysłania!\rCzy wysłać teraz?"));
        QCOMPARE(p.wyslane.size(), 1);
        QCOMPARE(p.wyslane[0].adresat, QStringLiteral("lab@asf.pl"));
        QCOMPARE(p.wyslane[0].temat, QStringLiteral("ASF-DZIKI, Powiat: Łódź, data pobrania: 14.03.2015, nr próbki: 27"));
        // Without packing the file itself is attached, under the path that was chosen.
        QCOMPARE(p.wyslane[0].zalacznik, cel);
        // No: the file stays, nothing is mailed
        p.pliki.choose(cel);
        p.s.fx.messages.answer(msg::Answer::No);
        p.klik("ComMail");
        // The list still holds the first mail alone, so the second click added none.
        QCOMPARE(p.wyslane.size(), 1);
        // a "|" refuses the file before anything is written
        p.b().exec("UPDATE ASFSZ SET Wlasciciel = 'a|b'");
        // The window is opened again to read the changed row. The two earlier questions are no
        // longer in the message list after that, so the refusal is counted as the first.
        p.otworz("ASFSZ");
        p.klik("ComMail");
        QCOMPARE(p.s.fx.messages.entries.size(), 1);
        QVERIFY(p.s.fx.messages.entries[0].text().contains(QStringLiteral("Wlasciciel")));
        // Still the two dialogs of the earlier clicks: the row is checked before a file name is
        // even asked for.
        QCOMPARE(p.pliki.dialogs.size(), 2);
    }

    // Packing ticked: the archive (the voivodeship's password) is mailed; an archiver that
    // fails stops the mail, so the unpacked file never goes out.
    void packingThroughTheArchiver() {
        Pojedyncze p;
        p.b().insert("ASFSZ", WierszProbkiSz());
        // Seeded before the window opens; this row switches packing on.
        g().BazaStale.insert("PARAMETRY", {{"KLUCZ", "Szyfr7z"}, {"PARAM3", true}});
        p.otworz("ASFSZ");
        const QString cel = p.eksport(R"(20150610\ASF-1415-2015-SŻ-27)");
        {
            // The old value is kept because the variable belongs to the whole process, and later
            // tests would otherwise run with the replaced archiver.
            const QByteArray stary = qgetenv("TAVREL_7ZA_COMMAND");
            // "false" is a command that does nothing and exits with an error, a failing archiver
            // that needs no special set-up. The variable has to be in place during the click, so
            // it is set just before and put back right after.
            qputenv("TAVREL_7ZA_COMMAND", "false");
            p.pliki.choose(cel);
            p.s.fx.messages.answer(msg::Answer::Yes);
            p.klik("ComMail");
            // An empty old value is treated as unset and the variable is removed, rather than
            // being left behind as an empty command.
            if (stary.isEmpty()) qunsetenv("TAVREL_7ZA_COMMAND");
            else qputenv("TAVREL_7ZA_COMMAND", stary);
        }
        QVERIFY(p.wyslane.isEmpty());
        // The question about sending comes first and the archiver's failure after it, so the last
        // message is the one examined.
        QVERIFY(p.s.fx.messages.entries.size() >= 2);
        QCOMPARE(p.s.fx.messages.entries.last().title(), QStringLiteral("EKSPORT DO PLIKU"));
        // The skip stands after the failing case, which needs no real archiver and so runs on
        // every machine.
        if (QStandardPaths::findExecutable("7za").isEmpty()) QSKIP("7za is not installed");
        p.s.fx.messages.clear();
        p.pliki.choose(cel);
        p.s.fx.messages.answer(msg::Answer::Yes);
        p.klik("ComMail");
        QCOMPARE(p.wyslane.size(), 1);
        QVERIFY(p.wyslane[0].zalacznik.endsWith(QStringLiteral("ASF-1415-2015-SŻ-27.7z")));
        // The temporary folder is deleted together with its contents when the test ends.
        QTemporaryDir rozpakowane;
        QProcess z;
        // The archive is opened with the real program and the expected password, so the test
        // covers the password as well as the contents. -y answers the program's questions, which
        // would otherwise leave it waiting.
        z.start("7za", {"x", "-y", "-p14", "-o" + rozpakowane.path(), places::local(p.wyslane[0].zalacznik)});
        QVERIFY(z.waitForFinished(30000));
        QCOMPARE(z.exitCode(), 0);
        // Once unpacked, the file must equal the same stored sample file as in the mail test
        // without packing.
        QCOMPARE(czytaj(rozpakowane.path() + QStringLiteral("/ASF-1415-2015-SŻ-27")), czytaj(Dane("probka_asf_sz.txt")));
    }

    // The print buttons: the template and the selection of the current sample, the print
    // choice closed afterwards; a copy that fails prints nothing and leaves the choice open.
    void printingFromTheWindow() {
        Pojedyncze p;
        QList<report::Report> wydruki;
        // Reports are collected in a list instead of going to a printer, so the test can look at
        // the template and the parameters chosen.
        UstawWyjscieWydrukow([&](const report::Report& r) { wydruki << r; });
        p.probka("ASFDP", 4);
        p.otworz();
        p.rodzaj("PADŁY");
        p.klik("ComDrukuj");
        p.klik("ComDrukujPismo");
        QCOMPARE(wydruki.size(), 1);
        QCOMPARE(wydruki[0].templateName, QStringLiteral("PismoProtokolASF14"));
        // The report's parameter is the number of the selected sample, 4.
        QCOMPARE(wydruki[0].params, QVariantList{4});
        QVERIFY(!widoczny(p.w("FrameDrukuj")));
        QVERIFY(wlaczone(p, true));
        // The report reads its data from a copy of the sample in the working database, which has
        // to hold that one row and no leftovers.
        QCOMPARE(Asf::ile(g().BazaRobot, "ProbkaASF14"), 1);
        const sql::Database robot = g().BazaRobot;
        // An empty database object makes the copying fail. The real one is put back before the
        // first check, so a failed check does not leave the other tests without it.
        g().BazaRobot = sql::Database();
        p.klik("ComDrukuj");
        p.klik("ComDrukujProtokol");
        g().BazaRobot = robot;
        // The recorder refers to the local list wydruki, so it is removed while that list still
        // exists.
        UstawWyjscieWydrukow({});
        // Still the one report of the first print; the failed copy sent nothing.
        QCOMPARE(wydruki.size(), 1);
        QCOMPARE(p.s.fx.messages.entries.size(), 1);
        QCOMPARE(p.s.fx.messages.entries[0].title(), QStringLiteral("Drukowanie"));
        QVERIFY(widoczny(p.w("FrameDrukuj")));
        // an empty kind: nothing to print
        p.s.fx.messages.clear();
        p.rodzaj("ODSTRZELONY");
        // The print choice was left open by the failure before, so the button can be pressed
        // without opening it again.
        p.klik("ComDrukujProtokol");
        QCOMPARE(p.s.fx.messages.entries[0].text(), QStringLiteral("Brak danych do wydruku!"));
    }

    // "&Wczytaj wynik": the closing box names the last sample, which the grid selects; a
    // refusal changes nothing.
    void aResultFileThroughTheWindow() {
        Pojedyncze p;
        for (int nr : {1, 2, 3}) p.probka("ASFDO", nr);
        p.otworz();
        // Writes the lines to a file and queues that file as the user's choice, so it has to be
        // called before the click on ComWczyt.
        auto plik = [&](const QString& nazwa, const QStringList& linie) {
            const QString sciezka = p.eksport(nazwa);
            wymiana::ZapiszLinie(sciezka, linie);
            p.pliki.choose(sciezka);
        };
        const QString naglowek = QStringLiteral("[WynikPartiaASF]|2015-03-20|1415|||||||||20.03.2015|||SPR/7|");
        // The third field identifies the sample: 14/1415/2/2015/DO leads to sample 2 of the kind
        // DO. The two lines carry different results, so a mix-up between the rows would show.
        plik("w1.txt", {naglowek, "1|1|14/1415/1/2015/DO||||||||||||ujemny|ujemny|", "1|1|14/1415/2/2015/DO||||||||||||dodatni||"});
        p.klik("ComWczyt");
        QCOMPARE(p.s.fx.messages.entries.size(), 1);
        QCOMPARE(p.s.fx.messages.entries[0].text(), QStringLiteral("Wynik został wczytany do próbki nr: 2"));
        // The grid was on 3, the newest, when the window opened; reading the file moves it to 2,
        // the last sample in the file.
        QCOMPARE(p.zrodlo()->tekst("NrProbki"), QStringLiteral("2"));
        QCOMPARE(p.zrodlo()->tekst("WynikPCR"), QStringLiteral("dodatni"));
        QVERIFY(wlaczone(p, true));
        p.s.fx.messages.clear();
        // The first line fits sample 3, while the second names sample 9, which the table does not
        // hold.
        plik("w2.txt", {naglowek, "1|1|14/1415/3/2015/DO||||||||||||ujemny|ujemny|", "1|1|14/1415/9/2015/DO||"});
        p.klik("ComWczyt");
        QCOMPARE(p.s.fx.messages.entries[0].title(), QStringLiteral("WCZYTYWANIE"));
        // The file is taken as a whole or not at all: the good first line must not leave a result
        // in sample 3 when a later line is refused.
        QCOMPARE(p.wiersz("ASFDO", 3)->text("WynikPCR"), QString());
        QVERIFY(wlaczone(p, true));
        // a shot boar's result read among the dead ones: the kind's box, before any lookup
        p.probka("ASFDP", 1);
        p.rodzaj("PADŁY");
        p.s.fx.messages.clear();
        plik("w3.txt", {naglowek, "1|1|14/1415/1/2015/DO||||||||||||ujemny|ujemny|"});
        p.klik("ComWczyt");
        QCOMPARE(p.s.fx.messages.texts(),
                 QStringList{"Wynik przeznaczony jest dla próbki o identyfikatorze: 14/1415/1/2015/DO\rZmień moduł na DO i "
                             "wczytaj ponownie!\rPrzerywam wczytywanie!"});
        QCOMPARE(p.wiersz("ASFDP", 1)->text("WynikPCR"), QString());
    }

    // The window opened straight on a kind's table (as the register's opener may do, with no
    // kind chosen from the list): the kind shown and checked is the table's own, so a result
    // of another kind gets the kind's box before any lookup and one of this kind is read.
    void aResultFileOnTheTableTheWindowIsOpenedOn_data() {
        // The rows pair a table with an identifier of its own or of another kind. For the latter
        // the result column is expected empty and the message names the kind to switch to.
        QTest::addColumn<QString>("tabela");
        QTest::addColumn<QString>("pozycja");
        QTest::addColumn<QString>("kodAsf");
        QTest::addColumn<QString>("identyfikator");
        QTest::addColumn<QStringList>("komunikaty");
        QTest::addColumn<QString>("wynik");
        const QStringList wczytany{"Wynik został wczytany do próbki nr: 1"};
        // Builds the expected refusal from the identifier in the file and the kind named in it, so
        // a DO line read under DP asks for DO.
        auto rodzaju = [](const QString& id, const QString& kod) {
            return QStringList{"Wynik przeznaczony jest dla próbki o identyfikatorze: " + id + "\rZmień moduł na " + kod +
                               " i wczytaj ponownie!\rPrzerywam wczytywanie!"};
        };
        QTest::newRow("DP, a DO line") << "ASFDP" << "PADŁY" << "ASF DP" << "14/1415/1/2015/DO"
                                       << rodzaju("14/1415/1/2015/DO", "DO") << "";
        QTest::newRow("DP, a DP line") << "ASFDP" << "PADŁY" << "ASF DP" << "14/1415/1/2015/DP" << wczytany << "ujemny";
        // The kind's code in an identifier is not the table's name: samples from ASFSZ carry SŻ,
        // with the Polish letter.
        QTest::newRow("SP, an SŻ line") << "ASFSP" << "PADŁA" << "ASF SP" << "14/1415/1/2015/SŻ"
                                        << rodzaju("14/1415/1/2015/SŻ", "SŻ") << "";
        QTest::newRow("DO, a DP line") << "ASFDO" << "ODSTRZELONY" << "ASF DO" << "14/1415/1/2015/DP"
                                       << rodzaju("14/1415/1/2015/DP", "DP") << "";
    }
    void aResultFileOnTheTableTheWindowIsOpenedOn() {
        QFETCH(QString, tabela);
        QFETCH(QString, pozycja);
        QFETCH(QString, kodAsf);
        QFETCH(QString, identyfikator);
        QFETCH(QStringList, komunikaty);
        QFETCH(QString, wynik);
        Pojedyncze p;
        p.probka(tabela, 1);
        // otworz gets the table itself here, not the family's first kind, so the window starts on
        // ASFDP or ASFSP without ComboASF having been used.
        p.otworz(tabela);
        QCOMPARE(p.lab("LabKierunek")->text(), tabela);
        QCOMPARE(p.lab("LabASF")->text(), kodAsf);
        // The table label, the kind's code and the list have to agree; a list left on the family's
        // first entry would show a kind other than the one being checked.
        QCOMPARE(p.combo("ComboASF")->currentText(), pozycja);
        const QString sciezka = p.eksport("w.txt");
        wymiana::ZapiszLinie(sciezka, {QStringLiteral("[WynikPartiaASF]|2015-03-20|1415|||||||||20.03.2015|||SPR/7|"),
                                       "1|1|" + identyfikator + "||||||||||||ujemny|ujemny|"});
        p.pliki.choose(sciezka);
        p.klik("ComWczyt");
        // The whole list is compared, so a second message after the expected one fails too.
        QCOMPARE(p.s.fx.messages.texts(), komunikaty);
        QCOMPARE(p.wiersz(tabela, 1)->text("WynikPCR"), wynik);
    }

    // "&Mapa": the dialog's answer; the page in the working date's day folder, the samples
    // left off named, the page handed to the browser (the recorder: nothing opens).
    void theMapThroughTheWindow() {
        Pojedyncze p;
        p.otworz();
        p.klik("ComMapa");  // an empty list: no dialog
        QVERIFY(!p.okno->oknoMapy()->isVisible());
        // 52 degrees, 30 minutes and 0 seconds north make 52 + 30/60 + 0/3600 = 52.5, and the east
        // part is exactly 19; the page is searched for both numbers further down.
        p.probka("ASFDO", 1, {{"NStopnie", "52"}, {"NMinuty", "30"}, {"NSekundy", "0"}, {"EStopnie", "19"},
                              {"EMinuty", "0"}, {"ESekundy", "0"}, {"Miejscowosc", "Łódź"}, {"Wynik", "dodatni"}});
        // Degrees north alone do not give a position, so this sample is the one left off the map
        // and named in the message.
        p.probka("ASFDO", 2, {{"NStopnie", "52"}});
        p.otworz();
        // The click on ComMapa does not return until the dialog is closed, so the press inside the
        // dialog is arranged beforehand. The timer fires once the dialog's event loop is running.
        QTimer::singleShot(0, [&] { p.okno->oknoMapy()->findChild<QPushButton*>("ComAnuluj")->click(); });
        p.klik("ComMapa");
        QVERIFY(p.pliki.urls.isEmpty());
        // a radius that is no whole number is refused in the dialog
        auto* d = p.okno->oknoMapy();
        d->findChild<QComboBox*>("ComboPromien1")->setCurrentText("2,5");
        // Shown directly and not through ComMapa, the dialog does not hold up the test, so its
        // state after the refusal can be checked line by line.
        d->show();
        d->findChild<QPushButton*>("ComOK")->click();
        QCOMPARE(p.s.fx.messages.entries.size(), 1);
        // After a refused radius the dialog stays open for a correction instead of handing the bad
        // value on.
        QVERIFY(d->isVisible());
        d->findChild<QComboBox*>("ComboPromien1")->setCurrentText("2");
        d->findChild<QRadioButton*>("OptionAll")->setChecked(true);
        d->findChild<QPushButton*>("ComOK")->click();
        QVERIFY(!d->isVisible());
        // "OK" through the window: the dialog keeps its choice and the page is made from it
        p.s.fx.messages.clear();
        // Nothing is set again before this press: the radius 2 and the choice of all samples come
        // from the dialog's previous use.
        QTimer::singleShot(0, [&] { p.okno->oknoMapy()->findChild<QPushButton*>("ComOK")->click(); });
        p.klik("ComMapa");
        QCOMPARE(p.s.fx.messages.entries.size(), 1);
        QCOMPARE(p.s.fx.messages.entries[0].text(),
                 QStringLiteral("Stwierdzono nieprawidłowe współrzędne GPS w próbkach nr: \r2, "));
        QCOMPARE(p.pliki.urls.size(), 1);
        const QString strona = p.pliki.urls[0].toLocalFile();
        QVERIFY2(strona.contains(QStringLiteral("/20150610/Mapa-20150610-")), qPrintable(strona));
        const QString html = QString::fromUtf8(czytaj(strona));
        // The coordinates are written with a decimal point, because a comma would split the number
        // into two arguments in the page's script.
        QVERIFY(html.contains(QStringLiteral("LatLng(52.5, 19)")));
        // The radius typed as 2 reaches the page as 2000, a thousand times as much.
        QVERIFY(html.contains(QStringLiteral("radius: 2000,")));
    }

    // The protocol and the cover letter of a shot wild boar and a dead pig as PDFs.
    void thePrintouts_data() {
        // The column pismo chooses between the two documents, true for the cover letter and false
        // for the protocol. tekst is a phrase that has to appear in the text of the finished
        // pages.
        QTest::addColumn<QString>("rodzina");
        QTest::addColumn<QString>("rodzaj");
        QTest::addColumn<bool>("pismo");
        QTest::addColumn<QString>("plik");
        QTest::addColumn<QString>("tekst");
        QTest::newRow("protokół dzika") << "ASFDO" << "ODSTRZELONY" << false << "protokol_asf_dzik" << "dzik odstrzelony";
        QTest::newRow("pismo dzika") << "ASFDO" << "ODSTRZELONY" << true << "pismo_asf_dzik" << "NIE DOTYCZY";
        QTest::newRow("protokół świni") << "ASFSZ" << "PADŁA" << false << "protokol_asf_swinia" << "świnia padła";
        QTest::newRow("pismo świni") << "ASFSZ" << "PADŁA" << true << "pismo_asf_swinia" << "3. Wywiad lekarski /data padnięcia/";
    }
    void thePrintouts() {
        QFETCH(QString, rodzina);
        QFETCH(QString, rodzaj);
        QFETCH(bool, pismo);
        QFETCH(QString, plik);
        QFETCH(QString, tekst);
        Pojedyncze p;
        // The office's row is replaced by one with known details, so that "Dobrej" in the printout
        // can be traced to its column W.
        g().BazaStale.exec("DELETE FROM PIW");
        g().BazaStale.insert("PIW", {{"IDPIW", "1415"}, {"Miasto", "Dobra"}, {"W", "Dobrej"}, {"Ulica", "Polna 1"},
                                     {"KodPocztowy", "00-001"}});
        QVariantMap w = WierszProbkiSz();
        // The kind's name leads to its table, for example PADŁA to ASFSP. The result is used
        // without a check, so the names in the data rows have to be ones the list knows.
        const QString tabela = asf::RodzajZPozycji(rodzaj)->tabela;
        p.b().insert(tabela, w);
        p.otworz(rodzina);
        p.rodzaj(rodzaj);
        // the print choice: "D&rukuj" alone usable
        p.klik("ComDrukuj");
        QVERIFY(widoczny(p.w("FrameDrukuj")));
        QVERIFY(p.w("ComDrukuj")->isEnabled());
        QVERIFY(!p.w("ComZamk")->isEnabled());
        // The same button that opened the print choice closes it, which is why it has to stay
        // enabled while ComZamk is off.
        p.klik("ComDrukuj");
        QVERIFY(!widoczny(p.w("FrameDrukuj")));
        // The report is prepared by a direct call with the sample's number 27, not through the
        // window's buttons. The call fills the working database, which the rendering below reads,
        // so it has to come first.
        const report::Report r = asf::PrzygotujDrukProbkiAsf(p.b(), g().BazaRobot, g().BazaStale, tabela, 27, pismo);
        const report::Reports szablony(tavrel::test::RaportyZrodla());
        // Without the variable the PDF goes into the test's own program folder; with it the files
        // are kept where someone can look at them.
        const QString pdf = qEnvironmentVariable("TAVREL_PDF_DIR", p.s.fx.program()) + u'/' + plik + QStringLiteral(".pdf");
        szablony.toPdf(r, g().BazaRobot, pdf);
        QFile f(pdf);
        QVERIFY(f.open(QIODevice::ReadOnly));
        // This proves that a PDF was written at all; its contents are checked through the rendered
        // pages below.
        QVERIFY(f.read(4).startsWith("%PDF"));
        // The report is rendered a second time to get at the text of its pages directly, without
        // having to take it out of the PDF.
        const auto wydruk = szablony.render(r, g().BazaRobot);
        const QString strony = wydruk->pagesText().join(u'\n');
        if (const QString docs = qEnvironmentVariable("TAVREL_DOCS"); !docs.isEmpty())
            test::ObrazStrony(*wydruk).save(docs + u'/' + plik + QStringLiteral(".png"));
        QVERIFY2(strony.contains(tekst), qPrintable(strony));
        // The kind's ending is left off the identifier, so the same check serves the boar and the
        // pig.
        QVERIFY(strony.contains(QStringLiteral("14/1415/27/2015")));
        QVERIFY(strony.contains(QStringLiteral("Dobrej")));
    }
};

TAVREL_TEST(AsfPojedynczeOknoTest)
#include "test_asf_pojedyncze_okno.moc"
