// The farm inspection and pig movement windows driven through their controls (also on the
// server): numbering, the save's refusals in order, the count rule and the number to take,
// the pig total and the samples-to-take table, correction, cancel, and the delete and
// renumbering that take the record's child rows along.
#include "core/FormKalendarz1.h"
#include "db/programy/bazy_programow.h"
#include "db/stado.h"
#include "plans/wybor_planu.h"
#include "programmes/common/okna_zewnetrzne.h"
#include "programmes/asf/inspections/FormASF14Perlustracja.h"
#include "programmes/asf/inspections/rekordy_asf14.h"
#include "programmes/common/zrodlo_danych.h"
#include "support/kontrolki.h"
#include "support/testmain.h"
#include "test_asf_wspolne.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QApplication>
#include <QCalendarWidget>
#include <QTest>
#include <QTimer>

using namespace tavrel;
using namespace tavrel::test;

namespace {

// Opens a year file and one window for each test that builds it, either the inspection or the
// movement kind, and gives the test short ways to reach both. A test puts rows into the table with
// rekord(), lets otworz() load and show the window, drives the controls by name, then compares the
// list, the frame and the table again. Opening the window clears the message log, so a check on
// messages sees only what the test itself caused. The table and column names come from the kind's
// descriptor, so one test body can serve both kinds.
class Rekordy {
public:
    // The members are built in declaration order: s first, then the kind. Only then does the body
    // open the year file and create the window on it. A missing file ends the program with qFatal,
    // because a constructor cannot fail a single test.
    explicit Rekordy(bool wywoz = false, const QString& kod = QStringLiteral("1415"))
        : s(kod, QDate(2015, 6, 10)), r(wywoz ? asf::RodzajWywozu() : asf::RodzajPerlustracji()) {
        // Date and month name describe the same period: 10 June 2015 and month 6. Tests later
        // expect that date in the label and as the proposed record date.
        const db::Okres o{QDate(2015, 6, 10), kod, db::MiesiacWielkimi(6)};
        if (!db::programy::OtworzBazeASF14_New(QString(), o)) qFatal("Brak pliku roku ASF");
        okno = new asf::FormASF14Perlustracja(r, &s.glowne);
        s.fx.messages.clear();
    }
    // The body runs before the members are destroyed, so the window goes while s.glowne, which was
    // passed to it, still exists.
    ~Rekordy() { delete okno; }
    // Reads the global on each call, so it follows whatever handle BazaProgramu holds at that
    // moment. Tests that open another database must put the year file back before they use the
    // helpers below.
    const sql::Database& b() const { return g().BazaProgramu; }
    // Writes straight to the table, past the window's checks. That is how tests get rows the save
    // would refuse, such as one without a number or two with the same number. Entries in inne
    // replace the defaults of the same name, since QVariantMap::insert overwrites.
    void rekord(const QVariant& nr, const QVariantMap& inne = {}) const {
        QVariantMap w{{r.kolumnaNr, nr}, {r.kolumnaData, QDate(2015, 6, 1)}, {"NRGOSPOD", "PL123"}};
        for (auto it = inne.begin(); it != inne.end(); ++it) w.insert(it.key(), it.value());
        b().insert(r.tabela, w);
    }
    // Call it after the starting rows are in. The window is really shown because the focus and
    // isVisible() checks depend on it, and the log is cleared last so messages from opening are
    // not counted.
    void otworz() {
        okno->przygotuj(QStringLiteral("ASF"));
        okno->show();
        s.fx.messages.clear();
    }
    template <typename T>
    T* c(const QString& n) const {
        return Kontrolka<T>(okno, qPrintable(n));
    }
    QLineEdit* e(const QString& n) const { return c<QLineEdit>(n); }
    void klik(const char* n) const { c<QPushButton>(QString::fromLatin1(n))->click(); }
    // Takes the numbers from the window's own data source in its row order, so it checks sorting
    // and refreshing and not just what the table holds.
    QStringList numery() const {
        QStringList l;
        for (int i = 0; i < okno->zrodlo()->ile(); ++i) l << okno->zrodlo()->wiersz(i).text(r.kolumnaNr);
        return l;
    }
    // Gives the first row with that number, or an empty optional. Table and column names are
    // joined into the text because a placeholder can stand only for a value; the number itself is
    // bound.
    std::optional<sql::Row> wiersz(int nr) const {
        return b().first(QStringLiteral("SELECT * FROM ") + r.tabela + QStringLiteral(" WHERE ") + r.kolumnaNr +
                             QStringLiteral(" = ?"),
                         {nr});
    }
    qint64 ile(const QString& tabela) const {
        return b().scalar(QStringLiteral("SELECT count(*) FROM ") + tabela).toLongLong();
    }
    // isHidden() looks at the frame's own state and not at its parents, so the answer does not
    // depend on whether the window is on screen.
    bool ramka() const { return !c<QGroupBox>("FrameProbka")->isHidden(); }

    // Must stay declared before the other members: it is built first and destroyed last.
    Asf s;
    // The descriptor of the kind: tabela, kolumnaNr and kolumnaData name the database side, poleNr
    // and poleData the matching edit boxes.
    const asf::RodzajRekordu& r;
    asf::FormASF14Perlustracja* okno = nullptr;
};

}  // namespace

// Each private slot is a test, and a slot ending in _data fills the rows for the slot of the same
// name. Windows are not shared between tests, but the databases are reached through the global
// g(), so a test that redirects a handle or sets a hook has to undo it.
class AsfPerlustracjaTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void theListShowsHighestFirstWithItsColumns_data() {
        QTest::addColumn<bool>("wywoz");
        QTest::addColumn<int>("kolumny");
        QTest::addColumn<QString>("nazwa");
        QTest::newRow("inspection") << false << 29 << "FormASF14Perlustracja";
        QTest::newRow("movement") << true << 24 << "FormASF14Wywoz";
    }
    // The numbers go in as 1, 41, 7 on purpose: both reversed insertion order and descending text
    // order would give 7, 41, 1, so only a numeric sort yields 41, 7, 1.
    void theListShowsHighestFirstWithItsColumns() {
        QFETCH(bool, wywoz);
        QFETCH(int, kolumny);
        QFETCH(QString, nazwa);
        Rekordy t(wywoz);
        for (int n : {1, 41, 7}) t.rekord(n);
        t.otworz();
        QCOMPARE(t.okno->objectName(), nazwa);
        QCOMPARE(t.numery(), QStringList({"41", "7", "1"}));
        QCOMPARE(t.okno->zrodlo()->kolumny().size(), kolumny);
        QCOMPARE(t.c<QLabel>("LabelKodPiw")->text(), QStringLiteral("1415"));
        QCOMPARE(t.c<QLabel>("LabData")->text(), QStringLiteral("10.06.2015"));
        QVERIFY(!t.ramka());
        // One window class serves both kinds and hides what does not apply: the home slaughter
        // option shows only for movements, the declaration frame only for inspections.
        QCOMPARE(t.c<QRadioButton>("OptionUbojGospodarczy")->isHidden(), !wywoz);
        QCOMPARE(t.c<QWidget>("FrameOswiadczenie")->isHidden(), wywoz);
        QVERIFY(t.okno->findChild<QLineEdit*>(t.r.poleNr));
    }

    // The proposal is the highest number plus one, so gaps are not filled: 1, 2, 41 gives 42.
    // Nothing remembers deleted numbers, so after 3 is deleted from 1, 2, 3 the number 3 is
    // proposed again. A row with a null number leaves the box empty.
    void addingProposesTheNextNumber_data() {
        QTest::addColumn<QVariantList>("numery");
        QTest::addColumn<bool>("usunNajwyzszy");
        QTest::addColumn<QString>("propozycja");
        QTest::newRow("empty") << QVariantList{} << false << "1";
        QTest::newRow("1") << QVariantList{1} << false << "2";
        QTest::newRow("1, 2") << QVariantList{1, 2} << false << "3";
        QTest::newRow("1, 2, 41") << QVariantList{1, 2, 41} << false << "42";
        QTest::newRow("highest deleted") << QVariantList{1, 2, 3} << true << "3";
        QTest::newRow("no number") << QVariantList{QVariant()} << false << "";
    }
    void addingProposesTheNextNumber() {
        QFETCH(QVariantList, numery);
        QFETCH(bool, usunNajwyzszy);
        QFETCH(QString, propozycja);
        for (bool wywoz : {false, true}) {
            Rekordy t(wywoz);
            for (const QVariant& n : numery) t.rekord(n);
            t.otworz();
            if (usunNajwyzszy) {
                // The answer has to be set before the click, since the question is asked while the
                // click is still running. The deletion hits the current row, which after opening
                // is the top one, the highest number.
                t.s.fx.messages.answer(msg::Answer::Yes);
                t.klik("ComUsun");
            }
            // Drops the delete question from the log so that the count below covers only the Add
            // button.
            t.s.fx.messages.clear();
            t.klik("ComDodajPr");
            QVERIFY(t.ramka());
            QCOMPARE(t.c<QGroupBox>("FrameProbka")->title(),
                     wywoz ? QStringLiteral("NOWY WYWÓZ") : QStringLiteral("NOWA PERLUSTRACJA"));
            QCOMPARE(t.e(t.r.poleNr)->text(), propozycja);
            QCOMPARE(t.e(t.r.poleData)->text(), QStringLiteral("10.06.2015"));
            // While the frame is open, Add and the list are locked, so the record being typed
            // cannot be swapped for another one.
            QVERIFY(!t.c<QPushButton>("ComDodajPr")->isEnabled());
            QVERIFY(!t.c<QWidget>("DBGridProbka")->isEnabled());
            // Only the inspection says why nothing is proposed.
            const bool info = propozycja.isEmpty() && !wywoz;
            QCOMPARE(t.s.fx.messages.entries.size(), info ? 1 : 0);
            if (info) QVERIFY(t.s.fx.messages.entries[0].text().startsWith("Ostatni nr perlustracji: "));
        }
    }

    // Both kinds ask before a typed record is dropped, by Escape or by the window's close:
    // Nie keeps the window, the frame and the typing; Tak to Escape closes the frame alone,
    // Tak to the close the window.
    void aTypedRecordIsNotDroppedUnasked_data() {
        QTest::addColumn<bool>("wywoz");
        QTest::addColumn<bool>("escape");
        QTest::addColumn<int>("odpowiedz");
        for (const bool wywoz : {false, true})
            for (const bool escape : {true, false})
                for (const msg::Answer a : {msg::Answer::No, msg::Answer::Yes})
                    QTest::addRow("%s, %s, %s", wywoz ? "movement" : "inspection", escape ? "Escape" : "close",
                                  a == msg::Answer::Yes ? "Tak" : "Nie")
                        << wywoz << escape << int(a);
    }
    // Covers the eight combinations of kind, way out and answer. The answer travels through the
    // table as an int and is cast back here.
    void aTypedRecordIsNotDroppedUnasked() {
        QFETCH(bool, wywoz);
        QFETCH(bool, escape);
        QFETCH(int, odpowiedz);
        Rekordy t(wywoz);
        t.otworz();
        t.klik("ComDodajPr");
        QLineEdit* nr = t.e("TextNrGospod");
        QVERIFY(DajFokus(nr));
        QTest::keyClicks(nr, QStringLiteral("PL777"));
        t.s.fx.messages.answer(msg::Answer(odpowiedz));
        if (escape) QTest::keyClick(nr, Qt::Key_Escape);
        else t.okno->close();
        QCOMPARE(t.s.fx.messages.texts(), QStringList{"Czy porzucić wprowadzone zmiany?"});
        const bool zostaje = msg::Answer(odpowiedz) == msg::Answer::No;
        // The window disappears in one case only, Tak to the close; Escape with Tak closes just
        // the frame.
        QCOMPARE(t.okno->isVisible(), zostaje || escape);
        // False both when the frame alone was closed and when the whole window went, so one check
        // covers both kinds of Tak.
        QCOMPARE(nr->isVisible(), zostaje);
        if (zostaje) {
            QVERIFY(t.ramka());
            QCOMPARE(nr->text(), QStringLiteral("PL777"));
        }
        // Whatever the answer, leaving the frame must not write a row.
        QCOMPARE(t.ile(t.r.tabela), 0);
    }

    // The first row breaks two rules at once, a semicolon and an unreadable date, and expects the
    // semicolon message, which fixes the order of those two checks. In tekst, NR stands for the
    // kind's number column; in fokus, nr and data stand for the kind's boxes, and anything else is
    // an object name.
    void theSaveRefusesInOrder_data() {
        QTest::addColumn<QString>("nr");
        QTest::addColumn<QString>("data");
        QTest::addColumn<QString>("uwagi");
        QTest::addColumn<QString>("tytul");
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<QString>("fokus");
        QTest::newRow("semicolon before the date") << "5" << "xx" << "a;b" << "INFORMACJA"
                                                  << "W polu uwagi nie może znajdować się średnik!\rPopraw!" << "TextUwagi";
        QTest::newRow("no date") << "5" << "" << "" << "INFORMACJA" << "Wybierz datę!" << "data";
        // Has the right shape but is no real day, so it gets the same refusal as an empty date.
        QTest::newRow("31 February") << "5" << "31.02.2015" << "" << "INFORMACJA" << "Wybierz datę!" << "data";
        QTest::newRow("empty number") << "" << "01.06.2015" << "" << "Powiadom programistę!"
                                      << "Nieprawidłowy numer. Popraw!" << "nr";
        QTest::newRow("letters") << "a1" << "01.06.2015" << "" << "Powiadom programistę!"
                                 << "Nieprawidłowy numer. Popraw!" << "nr";
        QTest::newRow("fraction") << "2,5" << "01.06.2015" << "" << "Powiadom programistę!"
                                  << "Nieprawidłowy numer. Popraw!" << "nr";
        // Clashes with record 3, which the test stores beforehand.
        QTest::newRow("used") << "3" << "01.06.2015" << "" << "KONTROLA POPRAWNOŚCI"
                              << "Numer NR: 3 już istnieje! Popraw!" << "nr";
    }
    void theSaveRefusesInOrder() {
        QFETCH(QString, nr);
        QFETCH(QString, data);
        QFETCH(QString, uwagi);
        QFETCH(QString, tytul);
        QFETCH(QString, tekst);
        QFETCH(QString, fokus);
        for (bool wywoz : {false, true}) {
            Rekordy t(wywoz);
            t.rekord(3);
            t.otworz();
            t.okno->activateWindow();
            t.klik("ComDodajPr");
            t.e(t.r.poleNr)->setText(nr);
            t.e(t.r.poleData)->setText(data);
            t.c<QPlainTextEdit>("TextUwagi")->setPlainText(uwagi);
            t.s.fx.messages.clear();
            t.klik("ComZapiszFr");
            QCOMPARE(t.s.fx.messages.entries.size(), 1);
            QCOMPARE(t.s.fx.messages.entries[0].title(), tytul);
            // For the last data row this turns "Numer NR: 3" into "Numer NrPerlustracji: 3" in the
            // inspection window. The replacement is case sensitive, so the other texts stay as
            // they are.
            QCOMPARE(t.s.fx.messages.entries[0].text(), QString(tekst).replace("NR", t.r.kolumnaNr));
            // Still just the record put in at the start: a refused save writes nothing, and the
            // frame stays open for the correction.
            QCOMPARE(t.ile(t.r.tabela), 1);
            QVERIFY(t.ramka());
            // Turns the symbolic name into the box of the current kind. The refusal should leave
            // the focus on the field that has to be corrected.
            const QString pole = fokus == "nr" ? t.r.poleNr : fokus == "data" ? t.r.poleData : fokus;
            QCOMPARE(t.okno->focusWidget() ? t.okno->focusWidget()->objectName() : QString(), pole);
        }
    }

    void aSavedRecordStoresItsColumns() {
        for (bool wywoz : {false, true}) {
            Rekordy t(wywoz);
            t.otworz();
            t.klik("ComDodajPr");
            // The spaces around the number and around the remarks further down are there to show
            // that the save trims them.
            t.e("TextNrGospod")->setText(" PL123456789 ");
            t.e("TextWlascicielImie")->setText("Jan");
            t.e("TextWlascicielNazwisko")->setText("Kowalski");
            // The pig total counts only the pig boxes, so 5 sows and 3 boars give 8 while cattle,
            // sheep and goats stay out of it. The counts come before the mode, because the number
            // to take is worked out when a mode is chosen.
            t.e("TextLiczbaLoch")->setText("5");
            t.e("TextLiczbaKnurow")->setText("3");
            t.e("TextLiczbaBydla")->setText("0");
            t.e("TextLiczbaOwiec")->setText("abc");
            t.e("TextLiczbaKoz")->setText("-4");
            QCOMPARE(t.e("TextLiczbaSwin")->text(), QStringLiteral("8"));
            t.c<QRadioButton>("OptionNormalne")->setChecked(true);
            // 8 pigs fall in the band from 1 to 10, where "Normalne" takes 4.
            QCOMPARE(t.e("TextDoPobrania")->text(), QStringLiteral("4"));
            if (!wywoz) {
                t.c<QCheckBox>("CheckOswiadczenie")->setChecked(true);
                t.c<QCheckBox>("CheckKontrola")->setChecked(true);
            }
            t.c<QComboBox>("ComboDecyzjaKomisji")->setEditText("obszar chroniony");
            t.c<QPlainTextEdit>("TextUwagi")->setPlainText("  uwaga  ");
            t.klik("ComZapiszFr");
            QVERIFY(t.s.fx.messages.entries.isEmpty());
            QVERIFY(!t.ramka());
            QVERIFY(t.c<QPushButton>("ComDodajPr")->isEnabled());
            const auto w = t.wiersz(1);
            QVERIFY(w);
            QCOMPARE(w->text("NRGOSPOD"), QStringLiteral("PL123456789"));
            QCOMPARE(w->value("LiczbaLoch").toInt(), 5);
            QCOMPARE(w->value("LiczbaSwin").toInt(), 8);
            QCOMPARE(w->value("LiczbaBydla").toInt(), 0);
            // toInt() gives 0 for null as well, so this separate check is what tells a typed 0
            // from an empty box.
            QVERIFY(!w->value("LiczbaBydla").isNull());
            // Text that is not a number is stored as null without a message, the same as a box
            // never filled in. A negative count, by contrast, is stored as typed.
            QVERIFY(w->value("LiczbaOwiec").isNull());
            QVERIFY(w->value("LiczbaKoni").isNull());
            QCOMPARE(w->value("LiczbaKoz").toInt(), -4);
            QCOMPARE(w->text("Probkobranie"), QStringLiteral("Normalne"));
            QCOMPARE(w->value("DoPobrania").toInt(), 4);
            QVERIFY(w->value("LiczbaProbek").isNull());
            QCOMPARE(w->text("Uwagi"), QStringLiteral("uwaga"));
            QCOMPARE(w->text("DecyzjaKomisji"), QStringLiteral("obszar chroniony"));
            // The date box was not touched, so the proposed date is what gets saved.
            QCOMPARE(w->value(t.r.kolumnaData).toDate(), QDate(2015, 6, 10));
            // The movement must leave the declaration and control values null. The inspection
            // stores a ticked box as the word Tak, and its untouched shortcomings field reads as
            // empty text.
            if (wywoz) {
                for (const char* k : {"Oswiadczenie", "PlikOswiadczenie", "Kontrola", "KontrolaUchybienia"})
                    QVERIFY2(w->value(k).isNull(), k);
            } else {
                QCOMPARE(w->text("Oswiadczenie"), QStringLiteral("Tak"));
                QCOMPARE(w->text("Kontrola"), QStringLiteral("Tak"));
                QCOMPARE(w->text("KontrolaUchybienia"), QString());
            }
            QCOMPARE(t.numery(), QStringList({"1"}));
        }
    }

    // Zero and empty both become null, so a stored number to take is always a positive one. 32767,
    // the largest signed 16-bit value, is still accepted.
    void theNumberToTakeIsStoredAboveZeroOnly_data() {
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<QVariant>("zapisane");
        QTest::newRow("empty") << "" << QVariant();
        QTest::newRow("0") << "0" << QVariant();
        QTest::newRow("7") << "7" << QVariant(7);
        QTest::newRow("32767") << "32767" << QVariant(32767);
    }
    void theNumberToTakeIsStoredAboveZeroOnly() {
        QFETCH(QString, tekst);
        QFETCH(QVariant, zapisane);
        QCOMPARE(asf::WartoscDoPobrania(tekst), zapisane);
    }

    // A number to take or a count too large for its column is a fault: nothing is written.
    void tooLargeNumbersAreRefused_data() {
        QTest::addColumn<QString>("pole");
        QTest::addColumn<QString>("tekst");
        QTest::newRow("to take") << "TextDoPobrania" << "32768";
        QTest::newRow("count") << "TextLiczbaBydla" << "2147483648";
    }
    void tooLargeNumbersAreRefused() {
        QFETCH(QString, pole);
        QFETCH(QString, tekst);
        Rekordy t;
        t.otworz();
        t.klik("ComDodajPr");
        t.e(pole)->setText(tekst);
        t.klik("ComZapiszFr");
        QCOMPARE(t.s.fx.messages.titles(), QStringList({"Powiadom programistę!"}));
        QCOMPARE(t.ile("Perlustracja"), 0);
        // The frame stays open, so the typed record is not lost with the refusal.
        QVERIFY(t.ramka());
    }

    // The total is the plain sum of five texts. A sum of 0 is shown as an empty box, not as 0;
    // unreadable text counts as 0; and a negative sum is kept, as in 5 - 10 = -5. The 60000 row
    // makes sure the sum is not cut to 16 bits.
    void thePigTotal_data() {
        QTest::addColumn<QStringList>("piec");
        QTest::addColumn<QString>("ogolem");
        QTest::newRow("all empty") << QStringList{"", "", "", "", ""} << "";
        QTest::newRow("all 0") << QStringList{"0", "0", "0", "0", "0"} << "";
        QTest::newRow("boars 3") << QStringList{"", "", "", "", "3"} << "3";
        QTest::newRow("negative part") << QStringList{"5", "", "", "", "-10"} << "-5";
        QTest::newRow("letters read 0") << QStringList{"ab", "2", "", "", ""} << "2";
        QTest::newRow("beyond 16 bits") << QStringList{"30000", "30000", "", "", ""} << "60000";
    }
    void thePigTotal() {
        QFETCH(QStringList, piec);
        QFETCH(QString, ogolem);
        QCOMPARE(asf::LiczSwinie(piec), ogolem);
    }

    void theSamplesToTake_data() {
        QTest::addColumn<qint64>("ogolem");
        QTest::addColumn<QString>("tryb");
        QTest::addColumn<int>("liczba");  // -1: the box keeps its content
        // Each tuple is the pig total, then the number for "Normalne", then for "Intensywne". The
        // totals come in pairs marking both ends of a band, so a boundary moved by one fails: 25
        // pigs take 8 or 24, 26 pigs already 23 or 45. The last pair starts at 1001, and 20000
        // shows that the band goes on well above it.
        const QList<std::tuple<qint64, int, int>> tabela{{1, 4, 10},     {10, 4, 10},    {11, 8, 24},   {25, 8, 24},
                                                         {26, 23, 45},   {50, 23, 45},   {51, 25, 45},  {75, 25, 45},
                                                         {76, 26, 45},   {100, 26, 45},  {101, 29, 57}, {500, 29, 57},
                                                         {501, 30, 58},  {1000, 30, 58}, {1001, 30, 60}, {20000, 30, 60}};
        for (const auto& [n, norm, int_] : tabela) {
            QTest::addRow("Normalne %lld", n) << n << "Normalne" << norm;
            QTest::addRow("Intensywne %lld", n) << n << "Intensywne" << int_;
        }
        // No pigs gives no result at all, which is different from a result of 0: the caller then
        // leaves the box alone. A negative total and an unknown mode do return 0 and so overwrite
        // it.
        QTest::newRow("0 keeps") << qint64(0) << "Normalne" << -1;
        QTest::newRow("negative") << qint64(-5) << "Normalne" << 0;
        QTest::newRow("other mode") << qint64(5) << "Brak" << 0;
    }
    void theSamplesToTake() {
        QFETCH(qint64, ogolem);
        QFETCH(QString, tryb);
        QFETCH(int, liczba);
        const auto n = asf::LiczDoPobrania(ogolem, tryb);
        // Separates an empty optional, written as -1 in the table, from a real 0.
        QCOMPARE(n.has_value(), liczba >= 0);
        if (n) QCOMPARE(*n, liczba);
    }

    // Goes through the modes in one frame, and the order matters because each step relies on the
    // number left by the one before. Home slaughter takes every pig, so its number is the total
    // itself. The movement window is used because the inspection hides that option.
    void theSamplingOptionsInTheFrame() {
        Rekordy t(true);
        t.otworz();
        t.klik("ComDodajPr");
        t.c<QRadioButton>("OptionUbojGospodarczy")->setChecked(true);
        QCOMPARE(t.e("TextDoPobrania")->text(), QStringLiteral("0"));
        t.e("TextLiczbaTucznikow")->setText("37");
        QCOMPARE(t.e("TextDoPobrania")->text(), QStringLiteral("0"));  // the total does not recompute it
        t.c<QRadioButton>("OptionIntensywne")->setChecked(true);
        // 37 pigs lie in the band from 26 to 50, where "Intensywne" takes 45.
        QCOMPARE(t.e("TextDoPobrania")->text(), QStringLiteral("45"));
        t.c<QRadioButton>("OptionUbojGospodarczy")->setChecked(true);
        QCOMPARE(t.e("TextDoPobrania")->text(), QStringLiteral("37"));
        t.c<QRadioButton>("OptionBrak")->setChecked(true);
        QCOMPARE(t.e("TextDoPobrania")->text(), QString());
        // Emptying the only filled count brings the total back to nothing. "Normalne" then has no
        // result to write, so the 9 typed by hand survives; home slaughter with no pigs wrote 0 at
        // the start of the test.
        t.e("TextLiczbaTucznikow")->clear();
        t.e("TextDoPobrania")->setText("9");
        t.c<QRadioButton>("OptionNormalne")->setChecked(true);
        QCOMPARE(t.e("TextDoPobrania")->text(), QStringLiteral("9"));
    }

    // The number to take is worked out at every click of a mode, the mode already chosen too,
    // from the pig total as it stands: 1,000 pigs "Intensywne" take 58; one sow more (1,001)
    // leaves 58 until "Intensywne" is clicked again, which gives 60 (and 500 pigs "Normalne"
    // 29, 501 then 30). By the mouse and by Space, in the inspection and the movement window.
    void theChosenModeClickedAgainWorksTheNumberOutAgain_data() {
        QTest::addColumn<bool>("wywoz");
        QTest::addColumn<QString>("jak");
        QTest::addColumn<QString>("opcja");
        QTest::addColumn<QString>("sztuk");
        QTest::addColumn<QString>("przed");
        QTest::addColumn<QString>("sztukPo");
        QTest::addColumn<QString>("po");
        for (const bool w : {false, true})
            for (const char* jak : {"mouse", "Space"}) {
                const char* okno = w ? "movement" : "inspection";
                QTest::addRow("%s, Intensywne by %s", okno, jak) << w << jak << "OptionIntensywne" << "1000" << "58" << "1001" << "60";
                QTest::addRow("%s, Normalne by %s", okno, jak) << w << jak << "OptionNormalne" << "500" << "29" << "501" << "30";
            }
    }
    void theChosenModeClickedAgainWorksTheNumberOutAgain() {
        QFETCH(bool, wywoz);
        QFETCH(QString, jak);
        QFETCH(QString, opcja);
        QFETCH(QString, sztuk);
        QFETCH(QString, sztukPo);
        Rekordy t(wywoz);
        t.otworz();
        t.klik("ComDodajPr");
        auto* o = t.c<QRadioButton>(opcja);
        // Clicking a radio button that is already checked does not change its state, so toggled()
        // is not sent, only clicked(). The recalculation must therefore hang on the click.
        const auto kliknij = [&] {
            if (jak == QLatin1String("mouse")) {
                // Aims near the left edge, at the button's round mark, because a radio button
                // reacts to its mark and label and not to the whole width of the widget.
                QTest::mouseClick(o, Qt::LeftButton, {}, QPoint(8, o->height() / 2));
            } else {
                o->setFocus(Qt::TabFocusReason);
                QTest::keyClick(o, Qt::Key_Space);
            }
            QCoreApplication::processEvents();
        };
        t.e("TextLiczbaLoch")->setText(sztuk);
        kliknij();
        QVERIFY(o->isChecked());
        // QTEST looks up the expected value by column name, which is why "przed" and "po" have no
        // QFETCH.
        QTEST(t.e("TextDoPobrania")->text(), "przed");
        // a count's change alone leaves the number as it was
        t.e("TextLiczbaLoch")->setText(sztukPo);
        QCOMPARE(t.e("TextLiczbaSwin")->text(), sztukPo);
        QTEST(t.e("TextDoPobrania")->text(), "przed");
        kliknij();
        QVERIFY(o->isChecked());
        QTEST(t.e("TextDoPobrania")->text(), "po");
    }

    void aCorrectionLoadsTheStoredTotalAndNumber_data() {
        QTest::addColumn<QString>("tryb");
        QTest::newRow("Normalne") << "Normalne";
        QTest::newRow("Intensywne") << "Intensywne";
        QTest::newRow("Ubój gospodarczy") << "Ubój gospodarczy";
        QTest::newRow("Brak") << "";
    }
    // The stored values disagree with each other on purpose: the total is 99 though the only count
    // is 5, and 3 is a number no mode would give for either. If loading the record or choosing its
    // mode recalculated anything, 99 or 3 would be replaced; for example 99 pigs with "Normalne"
    // would give 26.
    void aCorrectionLoadsTheStoredTotalAndNumber() {
        QFETCH(QString, tryb);
        Rekordy t(true);
        t.rekord(4, {{"LiczbaLoch", 5}, {"LiczbaSwin", 99}, {"Probkobranie", tryb}, {"DoPobrania", 3}, {"Uwagi", "u"}});
        t.otworz();
        t.klik("ComPopraw");
        QCOMPARE(t.c<QGroupBox>("FrameProbka")->title(), QStringLiteral("EDYCJA"));
        QCOMPARE(t.e("TextNrWywoz")->text(), QStringLiteral("4"));
        QCOMPARE(t.e("TextDataWywoz")->text(), QStringLiteral("01.06.2015"));
        QCOMPARE(t.e("TextLiczbaSwin")->text(), QStringLiteral("99"));
        QCOMPARE(t.e("TextDoPobrania")->text(), QStringLiteral("3"));
        // "Brak" is stored as empty text, so an empty mode has to select that option.
        const char* opcja = tryb == "Normalne"     ? "OptionNormalne"
                            : tryb == "Intensywne" ? "OptionIntensywne"
                            : tryb.isEmpty()       ? "OptionBrak"
                                                   : "OptionUbojGospodarczy";
        QVERIFY(t.c<QRadioButton>(opcja)->isChecked());
        // Saving without a change keeps its number unchecked and the row in place.
        t.klik("ComZapiszFr");
        QVERIFY(t.s.fx.messages.entries.isEmpty());
        QCOMPARE(t.ile("Wywoz"), 1);
        QCOMPARE(t.wiersz(4)->text("Probkobranie"), tryb);
        QCOMPARE(t.wiersz(4)->value("DoPobrania").toInt(), 3);
    }

    void aCorrectionToAnotherRecordsNumberIsRefused() {
        Rekordy t;
        t.rekord(1);
        t.rekord(2);
        t.otworz();
        t.klik("ComPopraw");  // record 2, the highest
        t.e("TextNrPerlustracji")->setText("1");
        t.klik("ComZapiszFr");
        QCOMPARE(t.s.fx.messages.texts(), QStringList({"Numer NrPerlustracji: 1 już istnieje! Popraw!"}));
        // The refused save must leave record 2 under its own number, and cancelling then closes
        // the frame without storing the edit.
        QVERIFY(t.wiersz(2));
        t.klik("ComAnulujFr");
        QVERIFY(!t.ramka());
        QCOMPARE(t.wiersz(2)->text("NRGOSPOD"), QStringLiteral("PL123"));
    }

    // A record's samples, controls and shortcomings follow its number and go with it.
    void childRowsFollowTheRecord() {
        Rekordy t;
        t.rekord(1);
        t.rekord(2);
        // Both records get the same set of child rows. Those of record 1 are the control: they
        // must survive when the other record is renumbered and then deleted.
        for (int nr : {1, 2}) {
            t.b().insert("PerlustracjaProbkobranie", {{"NrPerlustracji", nr}, {"NrStado", 1}, {"NrProbki", 1}});
            t.b().insert("PerlustracjaKontrola", {{"NrPerlustracji", nr}, {"NrKontroli", 1}});
            t.b().insert("PerlustracjaUchybienia", {{"NrPerlustracji", nr}, {"NrKontroli", 1}, {"NrUchybienia", 1}});
        }
        t.otworz();
        t.klik("ComPopraw");
        // The correction opened on record 2, the top row, so it is 2 that becomes 7, and its rows
        // in the three child tables have to move along.
        t.e("TextNrPerlustracji")->setText("7");
        t.klik("ComZapiszFr");
        QVERIFY(t.s.fx.messages.entries.isEmpty());
        for (const char* tab : {"PerlustracjaProbkobranie", "PerlustracjaKontrola", "PerlustracjaUchybienia"})
            QCOMPARE(t.b().scalar(QStringLiteral("SELECT count(*) FROM ") + tab + " WHERE NrPerlustracji = 7").toInt(), 1);
        QCOMPARE(t.numery(), QStringList({"7", "1"}));
        t.s.fx.messages.answer(msg::Answer::Yes);
        // 7 is now the top row and the current one, so the click deletes the renumbered record.
        t.klik("ComUsun");
        QCOMPARE(t.s.fx.messages.titles(), QStringList({"USUWANIE!"}));
        QCOMPARE(t.numery(), QStringList({"1"}));
        for (const char* tab : {"PerlustracjaProbkobranie", "PerlustracjaKontrola", "PerlustracjaUchybienia"}) {
            QCOMPARE(t.b().scalar(QStringLiteral("SELECT count(*) FROM ") + tab + " WHERE NrPerlustracji = 7").toInt(), 0);
            QCOMPARE(t.b().scalar(QStringLiteral("SELECT count(*) FROM ") + tab + " WHERE NrPerlustracji = 1").toInt(), 1);
        }
        // "No" keeps the record.
        t.s.fx.messages.answer(msg::Answer::No);
        t.klik("ComUsun");
        QCOMPARE(t.numery(), QStringList({"1"}));
    }

    // The movement has a table of samples of its own, so the cascade is checked there separately.
    void theMovementsSamplesGoWithIt() {
        Rekordy t(true);
        t.rekord(3);
        t.b().insert("WywozProbkobranie", {{"NrWywoz", 3}, {"NrStado", 1}, {"NrProbki", 1}});
        t.otworz();
        t.s.fx.messages.answer(msg::Answer::Yes);
        t.klik("ComUsun");
        QCOMPARE(t.ile("Wywoz"), 0);
        QCOMPARE(t.ile("WywozProbkobranie"), 0);
    }

    void theOwnerLine_data() {
        QTest::addColumn<QString>("ulica");
        QTest::addColumn<QString>("linia");
        QTest::newRow("with street") << "Polna" << "Jan Kowalski, Dobra Polna 5";
        // The two spaces are expected: the spaces on both sides of the street stay even when the
        // street is missing.
        QTest::newRow("without street") << "" << "Jan Kowalski, Dobra  5";
    }
    void theOwnerLine() {
        QFETCH(QString, ulica);
        QFETCH(QString, linia);
        Rekordy t;
        t.rekord(1, {{"WlascicielImie", "Jan"}, {"WlascicielNazwisko", "Kowalski"}, {"SiedzibaMiejscowosc", "Dobra"},
                     {"SiedzibaUlica", ulica.isEmpty() ? QVariant() : QVariant(ulica)}, {"SiedzibaNrPosesji", "5"}});
        QCOMPARE(asf::LiniaWlasciciela(*t.wiersz(1)), linia);
    }

    void theRemarksTakeNoSemicolonAndNoLineBreak() {
        Rekordy t;
        t.otworz();
        t.klik("ComDodajPr");
        auto* u = t.c<QPlainTextEdit>("TextUwagi");
        QVERIFY(DajFokus(u));
        // Sent as key presses because the filter works on typing. Text set from code gets past it,
        // as "a;b" does in the refusal test, which is why the save has its own check for the
        // semicolon.
        QTest::keyClicks(u, "ab;c");
        QTest::keyClick(u, Qt::Key_Return);
        QCOMPARE(u->toPlainText(), QStringLiteral("abc"));
    }

    // The herd fetch from the sampling plan: a "14" district looks in the year's monitoring
    // plan first and falls back on the general plan when it holds no farm or is missing.
    void theHerdFetchChoosesThePlan_data() {
        QTest::addColumn<bool>("wywoz");
        QTest::addColumn<QString>("kod");
        QTest::addColumn<int>("monitoring");  // 0 missing, 1 empty, 2 with farms
        QTest::addColumn<QString>("kodPlanu");
        QTest::addColumn<bool>("przelaczam");
        QTest::newRow("other district") << false << "1601" << 2 << "ASF14Perlustracja" << false;
        QTest::newRow("14 with farms") << false << "1415" << 2 << "ASF14PerlustracjaM" << false;
        QTest::newRow("14 empty") << false << "1415" << 1 << "ASF14Perlustracja" << true;
        QTest::newRow("14 missing") << false << "1415" << 0 << "ASF14Perlustracja" << true;
        QTest::newRow("movement 14 with farms") << true << "1415" << 2 << "ASF14WywozM" << false;
        QTest::newRow("movement 14 missing") << true << "1415" << 0 << "ASF14Wywoz" << true;
    }
    void theHerdFetchChoosesThePlan() {
        QFETCH(bool, wywoz);
        QFETCH(QString, kod);
        QFETCH(int, monitoring);
        QFETCH(QString, kodPlanu);
        QFETCH(bool, przelaczam);
        Rekordy t(wywoz, kod);
        // Keeps the year file's handle so it can be put back as BazaProgramu once the plan has
        // been prepared, before the window loads its records from it.
        const sql::Database rok = g().BazaProgramu;
        if (monitoring > 0) {
            // 0 creates no plan, 1 creates one without farms, and 2 adds a single farm, enough for
            // the plan to count as filled.
            QVERIFY(db::ComTworzBazeStadoM());
            if (monitoring == 2)
                g().BazaStado.exec(QStringLiteral("INSERT INTO SWINIE (NR_STADA, NAZWISKOLUBNAZWA) VALUES ('PL1', 'Nowak')"));
        }
        g().BazaProgramu = rok;
        t.otworz();
        t.klik("ComDodajPr");
        t.c<QCheckBox>("CheckPobierzPlan")->setChecked(true);
        QString uzyty;
        // Stands in for the plan window: it notes the code it was called with and fills in the
        // first name as a pick would. With the surname still empty, the focus is expected there
        // afterwards.
        wspolne::UstawPlanBadan([&](const QString& kod) {
            uzyty = kod;
            t.e("TextWlascicielImie")->setText(QStringLiteral("Jan"));
        });
        t.s.fx.messages.clear();
        t.klik("ComPobGosp");
        // The hook holds references to uzyty and t, so it has to be removed before they go out of
        // scope. It is done ahead of the first check because a failed QCOMPARE leaves the function
        // at once.
        wspolne::UstawPlanBadan({});
        QCOMPARE(uzyty, kodPlanu);
        QCOMPARE(t.s.fx.messages.entries.size(), przelaczam ? 1 : 0);
        if (przelaczam)
            QCOMPARE(t.s.fx.messages.entries[0].text(),
                     QStringLiteral("Brak siedzib stad w oddzielnym planie na monitoring ChA.\nPrzełączam na ogólny plan badań!"));
        QCOMPARE(t.okno->focusWidget()->objectName(), QStringLiteral("TextWlascicielNazwisko"));
    }

    // Without the plan tick the herd-seat register opens under the general code.
    void theHerdFetchFromTheRegister() {
        Rekordy t(false, QStringLiteral("1601"));
        t.otworz();
        t.klik("ComDodajPr");
        g().BazaStale.insert(QStringLiteral("Gospodarstwo"), {{"NRGOSPOD", "140100002-001"}, {"Wlasciciel", "Abacki"}});
        QString modalne;
        // The timer is set before the click because the click does not return until the modal
        // register closes; the register's own event loop runs the lambda. If no modal window came
        // up, modalne stays empty and the name check fails.
        QTimer::singleShot(0, [&] {
            if (QWidget* w = QApplication::activeModalWidget()) {
                modalne = w->objectName();
                // its pick goes where the general code names: into this window
                w->findChild<QPushButton*>(QStringLiteral("ComUzyj"))->click();
            }
        });
        t.klik("ComPobGosp");
        QCOMPARE(modalne, QStringLiteral("FormGospodarstwo"));
        QCOMPARE(t.e("TextNrGospod")->text(), QStringLiteral("140100002-001"));
        QCOMPARE(t.e("TextWlascicielNazwisko")->text(), QStringLiteral("Abacki"));
        // The register filled the surname only, so the focus goes to the first name, the reverse
        // of the plan case.
        QCOMPARE(t.okno->focusWidget()->objectName(), QStringLiteral("TextWlascicielImie"));
        QVERIFY(t.ramka());
    }

    void theDatePicker() {
        Rekordy t;
        t.otworz();
        t.klik("ComDodajPr");
        // Set before the click for the same reason as in the register test: the calendar blocks
        // until accepted. The lambda picks a day in the shared calendar instance and closes it as
        // confirmed.
        QTimer::singleShot(0, [] {
            FormKalendarz1* k = FormKalendarz1::instancja();
            k->kalendarz()->setSelectedDate(QDate(2015, 5, 3));
            k->accept();
        });
        t.klik("ComDataPerlustracji");
        QCOMPARE(t.e("TextDataPerlustracji")->text(), QStringLiteral("03.05.2015"));
    }

    // A farm picked in the plan register lands in the twin's frame.
    void aPlanPickFillsTheFrame_data() {
        QTest::addColumn<bool>("wywoz");
        QTest::addColumn<QString>("kod");
        QTest::newRow("inspection") << false << "ASF14PerlustracjaM";
        QTest::newRow("movement") << true << "ASF14Wywoz";
    }
    void aPlanPickFillsTheFrame() {
        QFETCH(bool, wywoz);
        QFETCH(QString, kod);
        Rekordy t(wywoz);
        const sql::Database rok = g().BazaProgramu;
        QVERIFY(db::ComTworzBazeStadoM());
        g().BazaStado.exec(QStringLiteral("INSERT INTO SWINIE (NR_STADA, NAZWISKOLUBNAZWA, IMIELUBNAZWASKROCONA, GMINA, "
                                          "MIEJSCOWOSC, ULICA, POSESJA, LOKAL) VALUES ('PL1', ' Nowak ', 'Jan', 'Gm', "
                                          "'Brzoza', 'Polna', '12', '3')"));
        // Takes the farm's row from the plan database, which BazaStado points to after the call
        // above; the year file is then put back before the window opens.
        const auto r = g().BazaStado.first(QStringLiteral("SELECT * FROM SWINIE"));
        g().BazaProgramu = rok;
        t.otworz();
        t.klik("ComDodajPr");
        t.e("TextLiczbaLoch")->setText("4");
        // Returns true when the pick was taken over. The code alone says which window should
        // receive it, so the window must already be open with its frame showing.
        QVERIFY(plany::WpiszWybor(kod, *r));
        QCOMPARE(t.e("TextNrGospod")->text(), QStringLiteral("PL1"));
        QCOMPARE(t.e("TextWlascicielImie")->text(), QStringLiteral("Jan"));
        // The surname is stored with spaces around it and must arrive trimmed.
        QCOMPARE(t.e("TextWlascicielNazwisko")->text(), QStringLiteral("Nowak"));
        QCOMPARE(t.e("TextSiedzibaGmina")->text(), QStringLiteral("Gm"));
        QCOMPARE(t.e("TextSiedzibaMiejscowosc")->text(), QStringLiteral("Brzoza"));
        QCOMPARE(t.e("TextSiedzibaUlica")->text(), QStringLiteral("Polna"));
        QCOMPARE(t.e("TextSiedzibaNrPosesji")->text(), QStringLiteral("12"));
        // The plan's LOKAL column ends up in the building number box.
        QCOMPARE(t.e("TextSiedzibaNrBudynku")->text(), QStringLiteral("3"));
        // A pick fills in the owner and the address only; the count typed before it must remain.
        QCOMPARE(t.e("TextLiczbaLoch")->text(), QStringLiteral("4"));
    }

    // Two rows of older data under one number: correcting one without renumbering saves.
    void aCorrectionKeepingASharedNumberSaves() {
        Rekordy t;
        t.rekord(5);
        t.rekord(5);
        t.otworz();
        t.klik("ComPopraw");
        t.e("TextNrGospod")->setText("PL9");
        t.klik("ComZapiszFr");
        QVERIFY(t.s.fx.messages.entries.isEmpty());
        // Exactly one row may change. An update that found its row by number alone would write PL9
        // to both and give 2 here.
        QCOMPARE(t.b().scalar("SELECT count(*) FROM Perlustracja WHERE NRGOSPOD = 'PL9'").toInt(), 1);
    }
};

TAVREL_TEST(AsfPerlustracjaTest)
#include "test_asf_perlustracja.moc"
