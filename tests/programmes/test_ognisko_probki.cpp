// The single-sample registers (CSF, CSF-D, SVD, FMD) driven through their window's
// controls (also on the server): the set-up per direction, the number proposals, the
// save's refusals and conversions, correction, deletion, the protocol's print copy and
// its printout.
#include "platform/desktop/pola/dlugosc_pola.h"
#include "db/programy/tabele_programow.h"
#include "db/tabele_robocze.h"
#include "platform/desktop/pola/pole_godziny.h"
#include "platform/report/report.h"
#include "programmes/common/zrodlo_danych.h"
#include "programmes/outbreak/FormProbkaCSF14.h"
#include "programmes/outbreak/probka_csf14.h"
#include "support/strona.h"
#include "support/kontrolki.h"
#include "support/godziny_wspolne.h"
#include "support/testmain.h"
#include "support/serwer.h"
#include "test_ognisko_wspolne.h"

#include <QApplication>
#include <QGroupBox>
#include <QFile>
#include <QTest>

using namespace tavrel;
using namespace tavrel::test;
using ognisko::FormProbkaCSF14;

namespace {

// The texts otworz() puts into the window in place of the main window's entry. choroba serves
// twice: it fills the disease combo, and thePrintCopy expects it again in the work row's
// KierunekBadania.
struct RejestrProbek {
    QString ewidencja, choroba, laboratorium;
};
// CSF, CSF-D and SVD are matched by name and any other key gets the FMD texts, so a misspelt
// direction in a data row opens the FMD register instead of failing here.
RejestrProbek rejestr(const QString& k) {
    if (k == QLatin1String("CSF"))
        return {"KLASYCZNY POMÓR ŚWIŃ U ŚWIŃ - CSF", "klasyczny pomór świń u świń", "PIW-PIB w Puławach"};
    if (k == QLatin1String("CSF-D"))
        return {"KLASYCZNY POMÓR ŚWIŃ U DZIKÓW - CSF-D", "klasyczny pomór świń u dzików", "PIW-PIB w Puławach"};
    if (k == QLatin1String("SVD"))
        return {"CHOROBA PĘCHERZYKOWA ŚWIŃ - SVD", "choroba pęcherzykowa świń", "PIW-PIB Zakład Pryszczycy w Zduńskiej Woli"};
    return {"PRYSZCZYCA - FMD", "pryszczyca", "PIW-PIB Zakład Pryszczycy w Zduńskiej Woli"};
}

// The window together with the outbreak fixture it runs on. The window is made by the first
// otworz() and not by the constructor, so a test can insert its samples first and let the opening
// read them.
class ProbkiCsf : public OknoPodTestem<FormProbkaCSF14> {
public:
    // The direction given here goes only to the fixture; otworz() takes its own. A test of a
    // register other than CSF therefore passes the same key to both.
    explicit ProbkiCsf(const QString& kierunek = QStringLiteral("CSF")) { s.plik(kierunek); }
    // Opens the register as the main window's entry does (without its modal loop).
    FormProbkaCSF14* otworz(const QString& kierunek = QStringLiteral("CSF")) {
        // The window is made once and reused by later calls, so a second otworz() meets whatever
        // the first one left in it. The "CSF-D after CSF" row depends on this.
        if (!okno) okno = new FormProbkaCSF14(&s.glowne);
        okno->przygotuj();
        const RejestrProbek r = rejestr(kierunek);
        c<QLabel>("LabEwidencja")->setText(r.ewidencja);
        c<QComboBox>("ComboKierunek")->setEditText(r.choroba);
        c<QComboBox>("ComboLaboratorium")->setEditText(r.laboratorium);
        c<QLabel>("LabKierunek")->setText(kierunek);
        c<QLabel>("LabData")->setText(QStringLiteral("14.05.2024"));
        c<QLabel>("LabelKodPiw")->setText(s.kod->text());
        // show() does nothing on a window that is already visible. Hiding it first gives a
        // repeated otworz() a real show event, and the register's texts are already in place when
        // it comes.
        okno->hide();
        okno->show();
        // Messages raised while opening are dropped, so the counts in the tests cover only what
        // happens afterwards.
        s.fx.messages.clear();
        return okno;
    }
    // Writes a sample straight into the table, past all the checks of the form. The values in inne
    // replace the defaults of the same name: {"DataPobr", QVariant()} turns the default 2 May 2024
    // into a null date. Place, material and tissue stay unset unless given.
    qint64 probka(int nr, const QVariantMap& inne = {}) const {
        QVariantMap w{{"NrProbki", nr}, {"POWIAT", s.kod->text()}, {"DataPobr", QDate(2024, 5, 2)}};
        for (auto it = inne.begin(); it != inne.end(); ++it) w.insert(it.key(), it.value());
        return s.b().insert(QStringLiteral("Probka"), w);
    }
    // Reads the database and not the window's list, so it shows what was really stored. The result
    // is empty when no sample has that number, which the refusal tests rely on.
    std::optional<sql::Row> wiersz(int nr) const {
        return s.b().first(QStringLiteral("SELECT * FROM Probka WHERE NrProbki = ?"), {nr});
    }
    // The numbers in the order the window's own data source holds them, so a comparison checks the
    // sorting as well as the content. It needs an opened window.
    QStringList numery() const {
        QStringList l;
        for (int i = 0; i < okno->zrodlo()->ile(); ++i) l << okno->zrodlo()->wiersz(i).text(QStringLiteral("NrProbki"));
        return l;
    }
    // True only when all five buttons and the grid are enabled. Its negation therefore proves that
    // at least one of them is disabled, not that all are.
    bool wlaczone() const {
        for (const char* n : {"ComZamk", "ComDodajPr", "ComPopraw", "ComUsun", "ComDrukuj", "DBGridProbka"})
            if (!c<QWidget>(n)->isEnabled()) return false;
        return true;
    }
    // Shared by the helpers and the tests: s.b() is the database with the samples, s.kod holds the
    // office code, s.fx.messages records the message boxes and supplies their answers, s.wydruki
    // records the printouts.
    Ognisko s;
};

}  // namespace

// Each test builds its own ProbkiCsf, so samples, messages and the open frame do not pass from one
// test or data row to the next. The slots ending in _data supply the rows of the slot they are
// named after.
class ProbkiPojedynczeTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void theSetUpAndDefaultsOfEachDirection_data() {
        QTest::addColumn<QString>("kierunek");
        QTest::addColumn<QString>("poprzedni");
        QTest::addColumn<QStringList>("miejsca");
        QTest::addColumn<QStringList>("tkanki");
        QTest::addColumn<QStringList>("uzytkowanie");
        QTest::addColumn<QStringList>("domyslne");  // place, material, tissue, laboratory
        const QString pulawy = "PIW-PIB w Puławach", zdunska = "PIW-PIB Zakład Pryszczycy w Zduńskiej Woli";
        // The lists are compared entry by entry and character by character, so the blank before
        // the comma in "migdałki , śledziona" is part of what is expected.
        const QStringList dziki{"krew", "migdałki", "węzły chłonne", "śledziona", "migdałki, węzły chłonne",
                                "migdałki , śledziona", "węzły chłonne, śledziona", "migdałki, węzły chłonne, śledziona"};
        QTest::newRow("CSF") << "CSF" << "" << QStringList{"gospodarstwo świń"} << QStringList{"krew przyżyciowo"}
                             << QStringList{"mięsny"}
                             << QStringList{"gospodarstwo świń", "świni", "krew przyżyciowo", pulawy};
        // The wild boar register proposes only the laboratory; place, material and tissue start
        // empty. theWildBoarEmptiesAreRefusedInOrder and anEmptySamplingDateWritesNothing build on
        // that.
        QTest::newRow("CSF-D") << "CSF-D" << "" << QStringList{"obwód łowiecki", "baza dziczyzny", "zbiornica padliny"}
                               << dziki << QStringList{"mięsny"} << QStringList{"", "", "", pulawy};
        QTest::newRow("SVD") << "SVD" << "" << QStringList{"gospodarstwo świń"} << QStringList{"krew przyżyciowo"}
                             << QStringList{"mięsny"}
                             << QStringList{"gospodarstwo świń", "świni", "krew przyżyciowo", zdunska};
        QTest::newRow("FMD") << "FMD" << "" << QStringList{"gospodarstwo bydła"} << QStringList{"krew przyżyciowo"}
                             << QStringList{"mięsny", "mleczny"}
                             << QStringList{"gospodarstwo bydła", "bydła", "krew przyżyciowo", zdunska};
        // The same window is opened for CSF first. The pig farm entries must be gone from the
        // lists, not just followed by the new ones, and the CSF defaults must not survive into the
        // new sample.
        QTest::newRow("CSF-D after CSF") << "CSF-D" << "CSF"
                                         << QStringList{"obwód łowiecki", "baza dziczyzny", "zbiornica padliny"} << dziki
                                         << QStringList{"mięsny"} << QStringList{"", "", "", pulawy};
    }
    // Checks three states in turn: the register just opened, the frame of a new sample with its
    // defaults, and the register again after the frame is cancelled.
    void theSetUpAndDefaultsOfEachDirection() {
        QFETCH(QString, kierunek);
        QFETCH(QString, poprzedni);
        QFETCH(QStringList, miejsca);
        QFETCH(QStringList, tkanki);
        QFETCH(QStringList, uzytkowanie);
        QFETCH(QStringList, domyslne);
        ProbkiCsf p(kierunek);
        if (!poprzedni.isEmpty()) {
            p.otworz(poprzedni);
            p.klik("ComZamk");
            // Closing only hides the window; the object stays in okno and the next otworz() reuses
            // it.
            QVERIFY(p.okno->isHidden());
        }
        p.otworz(kierunek);
        // The lists are read before "ComDodajPr" is pressed, because they must be filled by the
        // opening and not by the new sample.
        QCOMPARE(p.lista("ComboTypWNI"), miejsca);
        QCOMPARE(p.lista("ComboTkanka"), tkanki);
        QCOMPARE(p.lista("ComboKierunekUzytkowania"), uzytkowanie);
        QVERIFY(p.c<QWidget>("FrameProbka")->isHidden());
        QVERIFY(p.wlaczone());
        p.klik("ComDodajPr");
        QVERIFY(!p.c<QWidget>("FrameProbka")->isHidden());
        QCOMPARE(p.c<QGroupBox>("FrameProbka")->title(), QStringLiteral("NOWA PRÓBKA"));
        QVERIFY(!p.wlaczone());
        QCOMPARE(p.combo("ComboTypWNI")->currentText(), domyslne[0]);
        QCOMPARE(p.combo("ComboMaterialPobranyZOd")->currentText(), domyslne[1]);
        QCOMPARE(p.combo("ComboTkanka")->currentText(), domyslne[2]);
        QCOMPARE(p.combo("ComboLaboratorium")->currentText(), domyslne[3]);
        QCOMPARE(p.combo("ComboKraj")->currentText(), QStringLiteral("Polska"));
        QCOMPARE(p.e("TextPismoNr")->text(), QStringLiteral("Roz. MR i RW"));
        QCOMPARE(p.e("TextPismoZDnia")->text(), QStringLiteral("17 grudnia 2004"));
        // The proposed sampling date is the one otworz() wrote into LabData.
        QCOMPARE(p.e("TextDataPobr")->text(), QStringLiteral("14.05.2024"));
        // The two empty boxes are read in different ways. The hour box shows its "__:__" as a
        // placeholder, which is not part of its text, while the postcode's blanks belong to its
        // display text.
        QCOMPARE(TekstJakMaska(p.e("MaskEdBoxGodz")), QStringLiteral("__:__"));
        QCOMPARE(p.e("MEBKodPocztowy")->displayText(), QStringLiteral("__-___"));
        // The letter number and the laboratory are filled although the clerk does not see them.
        // They still matter: theStoredValuesOfAFullSample finds both in the saved row.
        QVERIFY(p.e("TextPismoNr")->isHidden());
        QVERIFY(p.combo("ComboLaboratorium")->isHidden());
        p.klik("ComAnulujFr");
        QVERIFY(p.c<QWidget>("FrameProbka")->isHidden());
        QVERIFY(p.wlaczone());
        QCOMPARE(p.s.ile("Probka"), 0);
    }

    // On a 1024x768 screen the frame's buttons and the row of buttons stay inside the window.
    void theWindowFitsASmallScreen() {
        TAVREL_UKLAD_NA_PLIKACH();
        ProbkiCsf p;
        p.otworz();
        // resize() sets the size without the window's frame, so a height of 740 leaves 28 of the
        // screen's 768 pixels for the title bar and borders.
        p.okno->resize(1024, 740);
        p.klik("ComDodajPr");
        // Showing the frame changes the layout through posted events. They have to be processed
        // before the positions are read, or the old geometry would be measured.
        QApplication::processEvents();
        for (const char* n : {"ComZapiszFr", "ComAnulujFr", "ComZamk", "ComDrukuj"}) {
            const QWidget* b = p.c<QWidget>(n);
            // A widget's own position is relative to its parent, so the button's corner is mapped
            // to the window first. The whole rectangle has to fit, and a failure names the button.
            QVERIFY2(p.okno->rect().contains(QRect(b->mapTo(p.okno, QPoint(0, 0)), b->size())), n);
        }
        // A picture is saved only when TAVREL_ZRZUTY names a directory; an ordinary run writes
        // none.
        if (const QString katalog = qEnvironmentVariable("TAVREL_ZRZUTY"); !katalog.isEmpty())
            QVERIFY(p.okno->grab().save(QDir(katalog).filePath("FormProbkaCSF14.png")));
    }

    // The proposal is the highest number plus one and does not follow the order of insertion: 3,
    // 41, 7 gives 42 and not 8. A row without a number leaves the box empty and asks the clerk to
    // type one.
    void theNumberProposal_data() {
        QTest::addColumn<QList<int>>("numery");
        QTest::addColumn<bool>("bezNumeru");
        QTest::addColumn<QString>("proponowany");
        QTest::newRow("empty register") << QList<int>{} << false << "1";
        QTest::newRow("highest 41") << QList<int>{3, 41, 7} << false << "42";
        QTest::newRow("a row without number") << QList<int>{} << true << "";
    }
    void theNumberProposal() {
        QFETCH(QList<int>, numery);
        QFETCH(bool, bezNumeru);
        QFETCH(QString, proponowany);
        ProbkiCsf p;
        for (int n : numery) p.probka(n);
        if (bezNumeru) p.s.b().insert("Probka", {{"POWIAT", "1426"}, {"Gmina", "Nieborów"}});
        p.otworz();
        // The list runs from the highest number down, so 41 comes first although it was inserted
        // second.
        if (!numery.isEmpty()) QCOMPARE(p.numery().first(), QStringLiteral("41"));
        p.klik("ComDodajPr");
        QCOMPARE(p.e("TextNrProbki")->text(), proponowany);
        QCOMPARE(p.s.fx.messages.entries.size(), bezNumeru ? 1 : 0);
        if (bezNumeru) {
            QCOMPARE(p.s.fx.messages.entries[0].title(), QStringLiteral("INFORMACJA"));
            // Only the beginning and the end of the message are fixed here; the part between them
            // is not compared.
            QVERIFY(p.s.fx.messages.entries[0].text().startsWith(QStringLiteral("Ostatni nr próbki: ")));
            QVERIFY(p.s.fx.messages.entries[0].text().endsWith(QStringLiteral("Wprowadź ręcznie!")));
        }
    }

    // Each row spoils one field of a new sample that would otherwise be accepted, then names the
    // message, the box that gets the focus and the title of the message box.
    void theSaveRefusals_data() {
        QTest::addColumn<QString>("pole");
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<QString>("komunikat");
        QTest::addColumn<QString>("fokus");
        QTest::addColumn<QString>("tytul");
        const QString info = "INFORMACJA";
        QTest::newRow("1 no number") << "TextNrProbki" << "" << "Wprowadź nr próbki!" << "TextNrProbki" << info;
        // Blanks are not the same as an empty box: they pass the check for a missing number and
        // are refused as not being a number.
        QTest::newRow("2 blanks") << "TextNrProbki" << "  " << "Nieprawidłowy nr próbki!\rWpisz cyfrę jako kolejny nr próbki!"
                                  << "TextNrProbki" << info;
        QTest::newRow("2 letters") << "TextNrProbki" << "1a" << "Nieprawidłowy nr próbki!\rWpisz cyfrę jako kolejny nr próbki!"
                                   << "TextNrProbki" << info;
        // 40000 consists of digits only, so this row is about the size of the number and not its
        // characters.
        QTest::newRow("2 past the column") << "TextNrProbki" << "40000"
                                           << "Nieprawidłowy nr próbki!\rWpisz cyfrę jako kolejny nr próbki!"
                                           << "TextNrProbki" << info;
        QTest::newRow("3 place") << "ComboTypWNI" << "" << "Wybierz miejsce pobrania próbki!" << "ComboTypWNI" << info;
        QTest::newRow("4 material") << "ComboMaterialPobranyZOd" << "" << "Wybierz materiał pobrany z/od!"
                                    << "ComboMaterialPobranyZOd" << info;
        QTest::newRow("5 tissue") << "ComboTkanka" << "" << "Wybierz tkankę!" << "ComboTkanka" << info;
        QTest::newRow("6 age") << "TextWiek" << "2a" << "Błędny wiek! Popraw!" << "TextWiek" << info;
        QTest::newRow("7 remarks") << "TextUwagi" << "a;b" << "W polu uwagi nie może znajdować się średnik!\rPopraw!"
                                   << "TextUwagi" << info;
        QTest::newRow("8 owner") << "TextWlasciciel" << "Kowalski; Jan"
                                 << "W polu 'Nazwisko, imię lub nazwa właściciela' nie może znajdować się średnik!\rPopraw!"
                                 << "TextWlasciciel" << info;
        QTest::newRow("9 taken number") << "TextNrProbki" << "5" << "Numer próbki: 5 już istnieje! Popraw!"
                                        << "TextNrProbki" << "KONTROLA POPRAWNOŚCI";
        // Numbers are compared by value, so 05 collides with the stored 5, yet the message quotes
        // the text as typed.
        QTest::newRow("9 taken, typed 05") << "TextNrProbki" << "05" << "Numer próbki: 05 już istnieje! Popraw!"
                                           << "TextNrProbki" << "KONTROLA POPRAWNOŚCI";
    }
    void theSaveRefusals() {
        QFETCH(QString, pole);
        QFETCH(QString, tekst);
        QFETCH(QString, komunikat);
        QFETCH(QString, fokus);
        QFETCH(QString, tytul);
        ProbkiCsf p;
        // With 5 stored the new sample is offered 6, which is free. Only the two rows that type 5
        // or 05 meet a taken number, and the count of 1 at the end proves that nothing was added.
        p.probka(5);
        p.otworz();
        p.okno->activateWindow();
        p.klik("ComDodajPr");
        QWidget* w = p.c<QWidget>(qPrintable(pole));
        // The text is set by code and not typed, so it gets past the key filter that
        // theSemicolonAndEnterKeys checks. The save needs its own test for the semicolon, and this
        // reaches it.
        if (auto* e = qobject_cast<QLineEdit*>(w)) e->setText(tekst);
        else if (auto* c = qobject_cast<QComboBox*>(w)) c->setEditText(tekst);
        else static_cast<QPlainTextEdit*>(w)->setPlainText(tekst);
        p.s.fx.messages.clear();
        p.klik("ComZapiszFr");
        // The whole list is compared: one refusal must end the save, without a second message
        // after it.
        QCOMPARE(p.s.fx.messages.texts(), QStringList{komunikat});
        QCOMPARE(p.s.fx.messages.titles(), QStringList{tytul});
        QCOMPARE(p.s.ile("Probka"), 1);
        QVERIFY(!p.c<QWidget>("FrameProbka")->isHidden());
        // The application has no focus widget while its window is not active, which can happen on
        // a test desktop. The window's own record of the focus is used then.
        QCOMPARE(QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : p.okno->focusWidget()->objectName(),
                 fokus);
    }

    // The place, material and tissue of a wild boar sample are refused in that order.
    void theWildBoarEmptiesAreRefusedInOrder() {
        ProbkiCsf p("CSF-D");
        p.otworz("CSF-D");
        p.klik("ComDodajPr");
        QStringList kolejne;
        // Each pass saves, notes the refusal and then fills the field just refused, so the next
        // save gets one check further. The "x" is in none of the lists checked above, so these
        // combos accept free text too.
        for (const char* pole : {"ComboTypWNI", "ComboMaterialPobranyZOd", "ComboTkanka"}) {
            p.s.fx.messages.clear();
            p.klik("ComZapiszFr");
            kolejne << p.s.fx.messages.texts();
            p.combo(pole)->setEditText(QStringLiteral("x"));
        }
        QCOMPARE(kolejne, QStringList({"Wybierz miejsce pobrania próbki!", "Wybierz materiał pobrany z/od!", "Wybierz tkankę!"}));
    }

    // A full sample: every column as the save's rules give it, the masked boxes' texts as
    // shown, the ";" of the letter, locality, firm and commune a ",", the row selected.
    void theStoredValuesOfAFullSample() {
        ProbkiCsf p;
        p.probka(3);
        p.otworz();
        p.klik("ComDodajPr");
        // The highest stored number is 3, so 4 is proposed and kept. The row is looked up under 4
        // below.
        QCOMPARE(p.e("TextNrProbki")->text(), QStringLiteral("4"));
        p.e("TextPismoNr")->setText(QStringLiteral("Roz.; MR"));
        // Set without the colon; both the box and the stored value have it, so 0830 is saved as
        // 08:30. The postcode goes the same way, from 99416 to 99-416.
        p.e("MaskEdBoxGodz")->setText(QStringLiteral("0830"));
        p.combo("ComboTypWNI")->setEditText(QStringLiteral(" gospodarstwo świń "));
        p.combo("ComboKraj")->setEditText(QStringLiteral(" Polska "));
        p.e("TextWiek")->setText(QStringLiteral(" 2 "));
        p.combo("ComboWiek")->setEditText(QStringLiteral("lat"));
        p.combo("ComboPlec")->setEditText(QStringLiteral("samica"));
        p.e("TextNrKolczyka")->setText(QStringLiteral(" PL123 "));
        p.combo("ComboKierunekUzytkowania")->setEditText(QStringLiteral("mięsny"));
        p.e("TextWielkosc")->setText(QStringLiteral(" 5 "));
        p.combo("ComboWielkosc")->setEditText(QStringLiteral("ml"));
        p.c<QPlainTextEdit>("TextUwagi")->setPlainText(QStringLiteral("  pilne  "));
        p.e("TextMiejscowosc")->setText(QStringLiteral("Bednary; Kolonia"));
        p.e("TextWlasciciel")->setText(QStringLiteral("Nowak Anna"));
        p.e("TextNazwaFirmy")->setText(QStringLiteral("Ferma; sp. j."));
        p.e("TextGmina")->setText(QStringLiteral("Nieborów;"));
        p.e("MEBKodPocztowy")->setText(QStringLiteral("99416"));
        p.e("TextPoczta")->setText(QStringLiteral(" Nieborów "));
        p.e("TextWNI")->setText(QStringLiteral(" 081234567 "));
        p.klik("ComZapiszFr");
        QCOMPARE(p.s.fx.messages.texts(), QStringList{});
        const auto r = p.wiersz(4);
        QVERIFY(r);
        // Blanks at the ends are not treated alike. Place, ear tag and sample size keep them,
        // while country, age, post office, WNI and remarks are trimmed. A change to the save that
        // trims all fields or none would fail here.
        const QList<std::pair<const char*, QVariant>> oczekiwane{
            {"POWIAT", "1426"},          {"PismoNr", "Roz., MR"},      {"PismoZDnia", "17 grudnia 2004"},
            {"DataPobr", QDate(2024, 5, 14)}, {"GodzPobr", "08:30"},  {"Laboratorium", "PIW-PIB w Puławach"},
            {"TypWNI", " gospodarstwo świń "}, {"MaterialPobranyZOd", "świni"}, {"Kraj", "Polska"},
            {"Wiek", "2"},               {"WiekTyp", "lat"},          {"Plec", "samica"},
            {"NrKolczyka", " PL123 "},   {"KierunekUzytkowania", "mięsny"}, {"NazTkanka", "krew przyżyciowo"},
            {"WielkoscProbki", " 5 "},   {"MiaraProbki", "ml"},       {"Miejscowosc", "Bednary, Kolonia"},
            {"Wlasciciel", "Nowak Anna"}, {"NazwaFirmy", "Ferma, sp. j."}, {"Gmina", "Nieborów,"},
            {"KodPocztowy", "99-416"},   {"Poczta", "Nieborów"},      {"WNI", "081234567"},
            {"Uwagi", "pilne"}};
        for (const auto& [k, v] : oczekiwane) {
            const QVariant w = r->value(QString::fromLatin1(k));
            // Dates are compared as dates and the rest as text, so the test does not depend on the
            // type in which the database returns a column.
            if (v.typeId() == QMetaType::QDate) QCOMPARE(w.toDate(), v.toDate());
            else QCOMPARE(w.toString(), v.toString());
        }
        QVERIFY(r->value("IdentyfikacjaZwierzecia").isNull());
        QCOMPARE(p.numery(), QStringList({"4", "3"}));
        // tekst() reads the current row, so this shows that the saved sample is selected and not
        // merely present in the list.
        QCOMPARE(p.okno->zrodlo()->tekst("NrProbki"), QStringLiteral("4"));
        QVERIFY(p.c<QWidget>("FrameProbka")->isHidden());
        QVERIFY(p.wlaczone());
    }

    // Empty hour and postcode boxes are stored as their masks show them.
    void theEmptyMasksAreStoredAsShown() {
        ProbkiCsf p;
        p.otworz();
        p.klik("ComDodajPr");
        // Nothing is typed: the CSF defaults and the proposed number 1 are enough for the save to
        // accept the sample.
        p.klik("ComZapiszFr");
        const auto r = p.wiersz(1);
        QVERIFY(r);
        QCOMPARE(r->text("GodzPobr"), QStringLiteral("__:__"));
        QCOMPARE(r->text("KodPocztowy"), QStringLiteral("__-___"));
        QCOMPARE(r->text("Wiek"), QString());
        // An empty string and a null one compare equal as QString, so the line above cannot tell
        // them apart. This one requires the age to be stored as an empty text and not as null.
        QVERIFY(!r->value("Wiek").isNull());
        // and come back as empty masks
        p.klik("ComPopraw");
        QCOMPARE(TekstJakMaska(p.e("MaskEdBoxGodz")), QStringLiteral("__:__"));
        QCOMPARE(p.e("MEBKodPocztowy")->displayText(), QStringLiteral("__-___"));
    }

    void theDatePicker() {
        ProbkiCsf p;
        p.otworz();
        p.klik("ComDodajPr");
        // The date to be picked is prepared before the click, since the click itself runs the
        // picker.
        WybierzDate(QDate(2024, 4, 30));
        p.klik("ComDataPobr");
        QCOMPARE(p.e("TextDataPobr")->text(), QStringLiteral("30.04.2024"));
    }

    // Here the keys are really typed, unlike in theSaveRefusals. The semicolon is swallowed on the
    // way in, so "a;b" leaves "ab" and the save never sees it.
    void theSemicolonAndEnterKeys() {
        ProbkiCsf p;
        p.otworz();
        p.klik("ComDodajPr");
        for (const char* n : {"TextMiejscowosc", "TextWlasciciel"}) {
            QVERIFY(WpiszZFokusem(p.e(n), QStringLiteral("a;b")));
            QCOMPARE(p.e(n)->text(), QStringLiteral("ab"));
        }
        auto* uwagi = p.c<QPlainTextEdit>("TextUwagi");
        QTest::keyClicks(uwagi, QStringLiteral("x;y"));
        // The Enter key must add no line break, so "x;y" and Enter leave just "xy" in a box that
        // could hold several lines.
        QTest::keyClick(uwagi, Qt::Key_Return);
        QCOMPARE(uwagi->toPlainText(), QStringLiteral("xy"));
    }

    // Each box takes no more than its column: the owner 50, the combo and size boxes theirs.
    void theBoxesTakeNoMoreThanTheirColumns() {
        ProbkiCsf p;
        p.otworz();
        QCOMPARE(DlugoscPola(p.e("TextWlasciciel")), 50);
        QCOMPARE(DlugoscPola(p.e("TextWielkosc")), 5);
        // An editable combo keeps its length limit in its inner line edit, so that is what is
        // measured.
        QCOMPARE(DlugoscPola(p.combo("ComboTkanka")->lineEdit()), 50);
        QCOMPARE(DlugoscPola(p.combo("ComboTypWNI")->lineEdit()), 30);
        QCOMPARE(DlugoscPola(p.combo("ComboWiek")->lineEdit()), 4);
        QCOMPARE(DlugoscPola(p.e("TextWiek")), 3);
    }

    // The sampling date left empty in every direction's register, the SVD's among them: the
    // save refused naming the field, the focus on its box, nothing written; no error box.
    void anEmptySamplingDateWritesNothing_data() {
        QTest::addColumn<QString>("kierunek");
        for (const char* k : {"CSF", "CSF-D", "SVD", "FMD"}) QTest::newRow(k) << QString::fromLatin1(k);
    }
    void anEmptySamplingDateWritesNothing() {
        QFETCH(QString, kierunek);
        ProbkiCsf p(kierunek);
        p.otworz(kierunek);
        p.klik("ComDodajPr");
        // (what the direction needs besides the date)
        for (const char* lista : {"ComboTypWNI", "ComboMaterialPobranyZOd", "ComboTkanka"})
            if (p.combo(lista)->currentText().isEmpty()) p.combo(lista)->setCurrentIndex(0);
        p.e("TextDataPobr")->clear();
        p.klik("ComZapiszFr");
        QCOMPARE(p.s.fx.messages.texts(), QStringList{"Pole 'Data pobrania próbki' nie może być puste! Wpisz datę."});
        QCOMPARE(p.s.fx.messages.titles(), QStringList{"INFORMACJA"});
        // The window's own focus widget is asked, so the check holds even when the window is not
        // the active one.
        QCOMPARE(p.okno->focusWidget(), p.e("TextDataPobr"));
        QCOMPARE(p.s.ile("Probka"), 0);
        // The frame stays open with the list's buttons as it set them, until "Anuluj".
        QVERIFY(!p.wlaczone());
        QVERIFY(!p.c<QWidget>("FrameProbka")->isHidden());
        p.klik("ComAnulujFr");
        QVERIFY(p.c<QWidget>("FrameProbka")->isHidden());
        QVERIFY(p.wlaczone());
    }

    // A correction keeping its number is not checked; one taking another sample's number
    // is refused; "05" for its own 5 is its own number.
    void theCorrection_data() {
        QTest::addColumn<QString>("nr");
        QTest::addColumn<bool>("zapisano");
        QTest::newRow("unchanged") << "5" << true;
        QTest::newRow("typed 05") << "05" << true;
        QTest::newRow("another's") << "7" << false;
        QTest::newRow("a free one") << "9" << true;
    }
    // Two samples are stored, 5 and 7, and 5 is corrected. The row count must stay 2, because a
    // correction rewrites its row even when the number changes and never adds one.
    void theCorrection() {
        QFETCH(QString, nr);
        QFETCH(bool, zapisano);
        ProbkiCsf p;
        p.probka(5, {{"Gmina", "Stara"}, {"GodzPobr", "07:15"}});
        p.probka(7);
        p.otworz();
        // The list starts with the highest number, which is 7. The row is chosen by its number so
        // that the correction really opens 5.
        p.okno->zrodlo()->ustawPozycje(p.okno->zrodlo()->znajdz("NrProbki", 5));
        p.klik("ComPopraw");
        QCOMPARE(p.c<QGroupBox>("FrameProbka")->title(), QStringLiteral("KOREKTA PRÓBKI"));
        QCOMPARE(p.e("TextGmina")->text(), QStringLiteral("Stara"));
        QCOMPARE(p.e("MaskEdBoxGodz")->text(), QStringLiteral("07:15"));
        QCOMPARE(p.e("TextDataPobr")->text(), QStringLiteral("02.05.2024"));
        p.e("TextNrProbki")->setText(nr);
        p.e("TextGmina")->setText(QStringLiteral("Nowa"));
        // probka() stores no place, material or tissue. Without these three the save would refuse
        // the correction for an empty field and never reach the question of the number.
        p.combo("ComboTypWNI")->setEditText(QStringLiteral("gospodarstwo świń"));
        p.combo("ComboMaterialPobranyZOd")->setEditText(QStringLiteral("świni"));
        p.combo("ComboTkanka")->setEditText(QStringLiteral("krew przyżyciowo"));
        p.klik("ComZapiszFr");
        QCOMPARE(p.s.ile("Probka"), 2);
        const int n = nr.toInt();
        // A saved correction is looked up under its new number, for instance 9, or 5 for the typed
        // 05. After the refused 7 the row is still 5 and keeps its old commune.
        QCOMPARE(p.wiersz(zapisano ? n : 5)->text("Gmina"), zapisano ? QStringLiteral("Nowa") : QStringLiteral("Stara"));
        QCOMPARE(p.s.fx.messages.entries.size(), zapisano ? 0 : 1);
    }

    // Goes through four cases in one window: an empty register, a deletion declined, one
    // confirmed, and one whose row is already gone.
    void theDeletion() {
        ProbkiCsf p;
        p.otworz();
        p.klik("ComUsun");  // nothing to delete: no question
        p.klik("ComPopraw");
        QVERIFY(p.c<QWidget>("FrameProbka")->isHidden());
        QCOMPARE(p.s.fx.messages.entries.size(), 0);
        p.probka(1);
        p.probka(2);
        // Opened again so that the list takes in the two samples inserted behind the window's
        // back.
        p.otworz();
        // The answer has to be waiting before the click, because the question is asked and
        // answered within it.
        p.s.fx.messages.answer(msg::Answer::No);
        p.klik("ComUsun");
        QCOMPARE(p.s.ile("Probka"), 2);
        QCOMPARE(p.s.fx.messages.entries[0].box.title, QStringLiteral("USUWANIE!"));
        QCOMPARE(p.s.fx.messages.entries[0].box.text, QStringLiteral("Czy na pewno usunąć próbkę?"));
        QCOMPARE(p.s.fx.messages.entries[0].box.defaultAnswer, msg::Answer::No);
        p.s.fx.messages.answer(msg::Answer::Yes);
        p.klik("ComUsun");
        // The list stands on its first row after opening, which is the highest number, so 2 is
        // deleted and 1 is left.
        QCOMPARE(p.numery(), QStringList{"1"});
        // deleted meanwhile by another workstation: the error box, the window usable
        p.s.b().exec("DELETE FROM Probka");
        p.s.fx.messages.clear();
        p.s.fx.messages.answer(msg::Answer::Yes);
        p.klik("ComUsun");
        // The question still comes first, since the window's list still shows sample 1; the
        // failure shows only when the deletion runs.
        QCOMPARE(p.s.fx.messages.titles(), QStringList({"USUWANIE!", "Powiadom programistę!"}));
        QVERIFY(p.wlaczone());
    }

    // Two workstations saving one number: the second finds it taken within its write.
    void twoConnectionsNeverStoreOneNumberTwice() {
        ProbkiCsf p;
        const sql::Database druga = sql::Database::open(p.s.b().path());
        const QVariantMap w{{"DataPobr", QDate(2024, 5, 2)}, {"POWIAT", "1426"}};
        QVERIFY(!ognisko::ZapiszProbkeCSF14(p.s.b(), w, "8", true, {}, -1).zajety);
        // The blanks around the 8 do not make it another number. The first save must be visible to
        // the second connection by now, or both would store the sample.
        QVERIFY(ognisko::ZapiszProbkeCSF14(druga, w, " 8 ", true, {}, -1).zajety);
        QCOMPARE(p.s.ile("Probka"), 1);
    }

    // The work row of the protocol: the office, the disease and the cover-letter number.
    void thePrintCopy_data() {
        QTest::addColumn<QString>("kierunek");
        QTest::addColumn<bool>("data");
        QTest::addColumn<bool>("piw");
        QTest::addColumn<QString>("pismo");
        QTest::newRow("CSF") << "CSF" << true << true << "1426/7 CSF/2024";
        QTest::newRow("FMD") << "FMD" << true << true << "1426/7 FMD/2024";
        QTest::newRow("no date") << "CSF-D" << false << true << "1426/7 CSF-D/";
        QTest::newRow("no office") << "SVD" << true << false << "1426/7 SVD/2024";
    }
    void thePrintCopy() {
        QFETCH(QString, kierunek);
        QFETCH(bool, data);
        QFETCH(bool, piw);
        QFETCH(QString, pismo);
        ProbkiCsf p(kierunek);
        if (!piw) g().BazaStale.exec("DELETE FROM PIW");
        p.probka(3);
        // A null date is passed on purpose for the "no date" row, as leaving the key out would
        // bring back the default date of probka().
        p.probka(7, {{"DataPobr", data ? QVariant(QDate(2024, 5, 2)) : QVariant()}, {"Gmina", "Nieborów"}});
        p.otworz(kierunek);
        p.okno->zrodlo()->ustawPozycje(p.okno->zrodlo()->znajdz("NrProbki", 7));
        // Printed twice because the copy must replace the earlier one: after two printouts the
        // working table still holds a single row.
        for (int i = 0; i < 2; ++i) p.klik("ComDrukuj");
        QCOMPARE(p.s.fx.messages.entries.size(), 0);
        QCOMPARE(p.s.wydruki.size(), 2);
        QCOMPARE(p.s.wydruki[0].templateName, QStringLiteral("ProtokolCSF14"));
        // The template gets the sample number as its only parameter. Sample 3 is in the register
        // too, so a copy of the wrong row would show.
        QCOMPARE(p.s.wydruki[0].params, QVariantList{7});
        const QList<sql::Row> w = g().BazaRobot.select("SELECT * FROM Probka");
        QCOMPARE(w.size(), 1);
        QCOMPARE(w[0].text("NrPismaPrzewodniego"), pismo);
        QCOMPARE(w[0].text("KierunekBadania"), rejestr(kierunek).choroba);
        // A missing office row does not stop the printout; the town and its inflected form are
        // just left empty.
        QCOMPARE(w[0].text("PIWmiasto"), piw ? QStringLiteral("Łowicz") : QString());
        QCOMPARE(w[0].text("PLWw"), piw ? QStringLiteral("Łowiczu") : QString());
        QCOMPARE(w[0].text("Gmina"), QStringLiteral("Nieborów"));
        // A column that is null in the sample stays null in the copy and does not become an empty
        // text.
        QVERIFY(w[0].value("NrKolczyka").isNull());
    }

    void anEmptyRegisterPrintsNothing() {
        ProbkiCsf p;
        p.otworz();
        p.klik("ComDrukuj");
        QCOMPARE(p.s.fx.messages.texts(), QStringList{"Brak danych do wydruku!"});
        QCOMPARE(p.s.fx.messages.titles(), QStringList{"DRUKOWANIE"});
        QVERIFY(p.s.wydruki.isEmpty());
    }

    // A copy that fails (the working database cannot be written) prints nothing.
    void aFailedCopyPrintsNothing() {
        ProbkiCsf p;
        p.probka(7);
        p.otworz();
        const sql::Database robot = g().BazaRobot;
        g().BazaRobot = sql::Database();
        p.klik("ComDrukuj");
        // Put back before the checks: a failed QCOMPARE leaves the function at once, and the tests
        // after it would run with the unopened database.
        g().BazaRobot = robot;
        // The title differs in case from the "DRUKOWANIE" of an empty register, so the comparison
        // also tells the two messages apart.
        QCOMPARE(p.s.fx.messages.titles(), QStringList{"Drukowanie"});
        QVERIFY(p.s.wydruki.isEmpty());
        QVERIFY(p.wlaczone());
    }

    // The sampling hour "godz." key by key: what the box shows, what "Zapisz" (pressed as a
    // clerk presses it) does, what is stored and what the protocol prints.
    void theSamplingHourKeyByKey_data() {
        // The rows come from the support code shared with other hour boxes. They fill the columns
        // klawisze, widac and zapisane.
        test::WierszeGodzin();
    }
    // An empty zapisane marks a row whose hour must be refused; any other value is what has to be
    // stored and printed.
    void theSamplingHourKeyByKey() {
        QFETCH(QString, klawisze);
        QFETCH(QString, widac);
        QFETCH(QString, zapisane);
        ProbkiCsf p;
        p.otworz();
        p.klik("ComDodajPr");
        QLineEdit* godz = p.e("MaskEdBoxGodz");
        QVERIFY(RegulaGodziny(godz));
        QCOMPARE(godz->placeholderText(), QStringLiteral("__:__"));
        QVERIFY(DajFokus(godz));
        // The keys go in one at a time, so the box's rule acts after each of them as it does for a
        // clerk. A line feed in the row stands for the Enter key.
        for (const QChar k : klawisze) {
            if (k == u'\n') QTest::keyClick(godz, Qt::Key_Return);
            else QTest::keyClicks(godz, QString(k));
        }
        QCOMPARE(godz->text(), widac);
        p.s.fx.messages.clear();
        QTest::mouseClick(p.c<QPushButton>("ComZapiszFr"), Qt::LeftButton);
        const auto r = p.wiersz(1);
        // An unfinished hour is refused as a whole: one message, the focus back in the box, no row
        // written and the frame still open. The printing below is skipped, as there is no sample
        // to print.
        if (zapisane.isEmpty()) {
            QCOMPARE(p.s.fx.messages.texts(),
                     QStringList{"Godzina 'godz.' jest niepełna: wpisz godzinę i minuty, np. 07:30, albo zostaw pole puste."});
            QCOMPARE(godz->window()->focusWidget(), godz);
            QVERIFY(!r);
            QVERIFY(!p.c<QWidget>("FrameProbka")->isHidden());
            return;
        }
        QCOMPARE(p.s.fx.messages.texts(), QStringList{});
        QVERIFY(r);
        QCOMPARE(r->text("GodzPobr"), zapisane);
        // The report is built directly from the sample just saved, number 1, and not through the
        // window's print button.
        const report::Report druk = ognisko::PrzygotujDrukProbkiCSF14(p.s.b(), g().BazaRobot, g().BazaStale, 1,
                                                                      "klasyczny pomór świń u świń", "CSF");
        const QString strony = p.s.wydruk(druk, QStringLiteral("protokol_csf14_godz"));
        QVERIFY2(strony.contains(QStringLiteral("godz. ") + zapisane), qPrintable(strony));
    }

    // A stored sampling hour that is no whole hour (an earlier version's, an import's)
    // prints as stored, never completed into another hour.
    void aStoredPartOfAnHourPrintsAsStored() {
        ProbkiCsf p;
        // The form refuses such hours, so probka() writes them straight into the table: "2" for
        // sample 7 and "07" for sample 8.
        for (const auto& [nr, godz] : {std::pair{7, "2"}, std::pair{8, "07"}}) {
            p.probka(nr, {{"GodzPobr", godz}, {"Laboratorium", "PIW-PIB w Puławach"}});
            const report::Report r = ognisko::PrzygotujDrukProbkiCSF14(p.s.b(), g().BazaRobot, g().BazaStale, nr,
                                                                       "klasyczny pomór świń u świń", "CSF");
            const QString strony = p.s.wydruk(r, QStringLiteral("protokol_csf14_czesc"));
            QVERIFY2(strony.contains(QStringLiteral("godz. ") + QLatin1String(godz)), qPrintable(strony));
            // The search above is not enough, because "godz. 07" is also found inside "godz.
            // 07:00". Ruling out the completed forms proves that the hour was printed as stored.
            QVERIFY2(!strony.contains(QStringLiteral("02:00")) && !strony.contains(QStringLiteral("07:00")), qPrintable(strony));
        }
    }

    // Follows one sample through the working copy and the report to the text of the printed pages.
    void theProtocolAsPdf() {
        ProbkiCsf p;
        p.probka(7, {{"Wlasciciel", "Nowak Anna"}, {"Gmina", "Nieborów"}, {"NazTkanka", "krew przyżyciowo"},
                     {"TypWNI", "gospodarstwo świń"}, {"MaterialPobranyZOd", "świni"}, {"GodzPobr", "08:30"},
                     {"Laboratorium", "PIW-PIB w Puławach"}, {"PismoNr", "Roz. MR i RW"}, {"PismoZDnia", "17 grudnia 2004"}});
        const report::Report r = ognisko::PrzygotujDrukProbkiCSF14(p.s.b(), g().BazaRobot, g().BazaStale, 7,
                                                                   "klasyczny pomór świń u świń", "CSF");
        const QString strony = p.s.wydruk(r, QStringLiteral("protokol_csf14"));
        QVERIFY(!strony.isEmpty());
        // This number is stored in no column of the sample; it is built while the copy is made, so
        // finding it proves that the report reads the working row.
        QVERIFY2(strony.contains(QStringLiteral("1426/7 CSF/2024")), qPrintable(strony));
        // The inflected town name comes from the office's data and not from the sample, which was
        // given no town.
        QVERIFY(strony.contains(QStringLiteral("Łowiczu")));
        QVERIFY(strony.contains(QStringLiteral("Nowak Anna")));
    }
};

// The test class is defined in a .cpp file with Q_OBJECT, so the moc output has to be included at
// the end, after the class is complete.
TAVREL_TEST(ProbkiPojedynczeTest)
#include "test_ognisko_probki.moc"
