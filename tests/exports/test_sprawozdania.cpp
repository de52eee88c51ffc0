// The Aujeszky monthly reports: the rules over month files the tests write (the report
// file's bytes, its completeness check, the carry-over and cumulative sum, the counts from
// the Aujeszky file, the reading of an edit box) and the eradication report window driven
// through its objectNames.
#include "core/slowniki.h"
#include "db/programy/bazy_programow.h"
#include "eksport_wspolne.h"
#include "exports/sprawozdania/FormSzczepBadZwalcz.h"
#include "exports/sprawozdania/FormSzczepSpr.h"
#include "exports/sprawozdania/OknoStatusow.h"
#include "exports/sprawozdania/liczenie.h"
#include "exports/sprawozdania/rozliczenie.h"
#include "exports/sprawozdania/sprawozdania.h"
#include "programmes/common/zrodlo_danych.h"
#include "core/wydruk.h"
#include "support/na_ekranie.h"
#include "support/strona.h"
#include "support/serwer.h"
#include "support/testmain.h"

#include "core/exchange/linie.h"

#include <QComboBox>
#include <QRadioButton>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>

using namespace tavrel;
using namespace tavrel::test;
using namespace tavrel::sprawozdania;

namespace {

// The district of the fixtures. Rows carrying "0201" stand for another district wherever a test
// needs rows the window or the report must leave out.
const QString Kod = QStringLiteral("1401");

// The fixture's working database with its work tables.
void robocze() { db::utworzBrakujaceTabele(g().BazaRobot, db::tabeleRobot()); }

// The 15th serves as a day inside every month, so no month length or year end has to be handled.
// The month's name goes along in capitals, as the windows' messages show it.
db::Okres okres(int rok, int mc) { return {QDate(rok, mc, 15), Kod, db::MiesiacWielkimi(mc)}; }

// The month's vaccination file, made by its chain; the chain leaves it in BazaProgramu.
sql::Database miesiac(int rok, int mc) {
    const bool ok = db::programy::TworzBazySzczep(PlikMiesiaca(Kod, rok, mc), okres(rok, mc));
    // QVERIFY cannot be used in a function that returns a value, as it expands to a bare return. A
    // missing month file therefore ends the whole run, since nothing after it could mean anything.
    if (!ok) qFatal("no month file");
    return g().BazaProgramu;
}

// Gives the report's counts running values in the order of r.liczby, so a value tells its
// position: from 1 the fourth count is 4. A swapped or skipped field then shows up in the expected
// text at once.
QVariantMap liczbyRaportu(const Raport& r, int od) {
    QVariantMap w;
    for (int i = 0; i < r.liczby.size(); ++i) w.insert(r.liczby[i].pole, od + i);
    return w;
}

// The fixed columns come first and `reszta` is inserted over them, so a caller can replace any of
// them: {{"KodPIW", "0201"}} turns the row into another district's. MC is stored as text without a
// leading zero, "3" and not "03".
QVariantMap wiersz(const QString& typ, int mc, const QVariantMap& reszta) {
    QVariantMap w{{"Typ", typ}, {"MC", QString::number(mc)}, {"KodPIW", Kod}, {"NazPowiat", "Łódź"}};
    w.insert(reszta);
    return w;
}

// March 2024 with every table complete: one round of the eradication report, the
// vaccination report at 12.5 %, the herd-status pair and a monitoring pair of examination 2.
void pelnyMiesiac(const sql::Database& b) {
    QVariantMap bz = liczbyRaportu(BadanieZwalczanie(), 1);
    // The round is no count, so liczbyRaportu does not fill it. It has to be added by hand, or the
    // row would belong to no round.
    bz.insert("Probobranie", "1");
    b.insert("BadanieZwalczanie", wiersz(TypMc, 3, bz));
    b.insert("BadanieZwalczanie", wiersz(TypNarastajaco, 3, bz));
    QVariantMap s = liczbyRaportu(Sprawozdanie(), 10);
    // Replaces the running value the percentage got from liczbyRaportu: counts from 10 give 10,
    // 11, 12, 13 and so on, and the third becomes 12.5. The expected line therefore reads 10, 11,
    // 12,5, 13.
    s.insert("ProcentZakazenia", 12.5);
    b.insert("Sprawozdanie", wiersz(TypMc, 3, s));
    // The statuses get a month row and no cumulative one. The completeness check still finds no
    // gap, and the file then holds a single STATUSY line.
    b.insert("Statusy", wiersz(TypMc, 3, liczbyRaportu(Statusy(), 20)));
    QVariantMap m = liczbyRaportu(StalyMonitoring(), 40);
    // The examination number separates the monitoring rows of one month, as Probobranie does for
    // the eradication rows. It is text in both tables.
    m.insert("BadanieNrX", "2");
    b.insert("StalyMonitoring", wiersz(TypMc, 3, m));
    b.insert("StalyMonitoring", wiersz(TypNarastajaco, 3, m));
}

// The file as it must look for pelnyMiesiac, written out apart from the code under test. The
// starting values 1, 10, 20 and 40 must stay in step with that function.
QStringList liniePelnegoMiesiaca() {
    auto od = [](int a, int n) {
        QStringList l;
        for (int i = 0; i < n; ++i) l << QString::number(a + i);
        return l;
    };
    // Six leading fields and fourteen counts: kind of line, type, month, district, town, round,
    // then 1 to 14. The decimal comma and the separator come in later, when the line is put
    // together.
    const QStringList bz = QStringList{"BADANIEZWALCZANIE", "MC", "3", Kod, "Łódź", "1"} + od(1, 14);
    QStringList bzn = bz;
    // A cumulative line differs from its month line in the type field alone, because pelnyMiesiac
    // writes the same figures to both rows.
    bzn[1] = TypNarastajaco;
    // The file's order of fields is not the order of the boxes here. The second count, 41 (the
    // empty herds), moves behind the other counts, so 40 is followed by 42 to 50, then 41, then
    // the examination number.
    const QStringList m = QStringList{"STALYMONITORING", "MC", "3", Kod, "Łódź", "40"} + od(42, 9) + QStringList{"41", "2"};
    QStringList mn = m;
    mn[1] = TypNarastajaco;
    return {L({"SPRAWOZDANIACHA", "PIW", Kod, "MC", "3"}),
            L(bz),
            L(bzn),
            L(QStringList{"SPRAWOZDANIE", "MC", "3", Kod, "Łódź", "10", "11", "12,5", "13", "14", "15"}),
            L(QStringList{"STATUSY", "MC", "3", Kod, "Łódź"} + od(20, 12)),
            L(m),
            L(mn)};
}

// An Aujeszky month: batches 1 and 2 of round "1", 3 of round "2", 4 of the monitoring;
// herd A in both round-1 batches (20 animals first, 99 in the second), herd B with no total.
void miesiacAujeszky(int rok, int mc) {
    db::programy::TworzBazyAuj(PlikAujeszky(Kod, rok, mc), okres(rok, mc));
    const sql::Database b = g().BazaProgramu;
    // The round is kept as text, with "M" for the monitoring. The counting compares this text, so
    // batch 4 appears only when "M" itself is asked for.
    for (auto [p, nr] : {std::pair{1, "1"}, {2, "1"}, {3, "2"}, {4, "M"}})
        b.insert("Partia", {{"Partia", p}, {"BadanieNr", nr}});
    struct S {
        int id, partia;
        const char* gosp;
        QVariant ogolem;
    };
    // Herd A is written "PL-A" in batch 1 and "pl-a" in batch 2 on purpose: the counts must treat
    // both as one herd. The missing total of herd B must add nothing to the animals and still
    // leave B counted as a herd.
    for (const S& s : {S{11, 1, "PL-A", 20}, S{12, 1, "PL-B", QVariant()}, S{21, 2, "pl-a", 99}, S{31, 3, "PL-C", 7},
                       S{41, 4, "PL-D", 5}})
        b.insert("PartiaG", {{"PartiaG", s.id}, {"Partia", s.partia}, {"NrGospod", s.gosp}, {"Ogolem", s.ogolem}});
    struct P {
        int seat, nr;
        const char* wynik;
    };
    // Traced for round 1, seats 11, 12 and 21 hold samples 1 to 5, and 1, 2 and 5 are positive in
    // either letter case. The doubtful sample 4 is tested but not positive. Sample 8 names seat
    // 99, which does not exist, so it must enter no count.
    for (const P& p : {P{11, 1, "dodatni"}, P{11, 2, "Dodatni"}, P{11, 3, "ujemny"}, P{12, 4, "wątpliwy"},
                       P{21, 5, "dodatni"}, P{31, 6, "dodatni"}, P{41, 7, "dodatni"}, P{99, 8, "dodatni"}})
        b.insert("Badanie", {{"PartiaG", p.seat}, {"NrProbki", p.nr}, {"Wynik", p.wynik}});
}

}  // namespace

// The rules are called here directly, without a window. Slots ending in _data supply the rows of
// the slot they are named after, and a test that needs databases starts its own Glowne, so no
// month file is carried from one test to the next.
class SprawozdaniaRegulyTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // A report's box read by the one reader of a typed number: a count whole and never below
    // zero, the percentage to two places; an empty box Null; a text the box refuses named by the
    // box's caption, its box focused with its text selected.
    void boxesTakeTheirNumbers_data() {
        QTest::addColumn<int>("raport");  // in the order of Raporty()
        QTest::addColumn<int>("pole");
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<QVariant>("wartosc");  // invalid: refused
        QTest::addColumn<QString>("odmowa");
        const QString zbadano = "Wartość w polu „Zbadano liczba stad” ";
        const QString calkowita = zbadano + "nie jest liczbą całkowitą (same cyfry, np. 12). Popraw!";
        const QString d = "Wartość w polu „AKTUALNY % ZAKAŻENIA STAD W POWIECIE” ";
        // A default-made QVariant is invalid and stands for "refused". It must not be confused
        // with QVariant(QMetaType(Int)), which is valid but Null and stands for an accepted empty
        // box.
        const QVariant odmowa;
        QTest::newRow("count empty") << 0 << 3 << "" << QVariant(QMetaType(QMetaType::Int)) << "";
        QTest::newRow("count blanks") << 0 << 3 << "   " << QVariant(QMetaType(QMetaType::Int)) << "";
        QTest::newRow("count whole") << 0 << 3 << " 42 " << QVariant(42) << "";
        // Zeros after the comma change nothing, so the text is a whole number. "12,5" below has a
        // real fraction and gets a message of its own, different from the one for letters.
        QTest::newRow("count zeros after the comma") << 0 << 3 << "42,00" << QVariant(42) << "";
        QTest::newRow("count leading zeros") << 0 << 3 << "007" << QVariant(7) << "";
        QTest::newRow("count zero") << 0 << 3 << "0" << QVariant(0) << "";
        QTest::newRow("count nine digits") << 0 << 3 << "999999999" << QVariant(999999999) << "";
        QTest::newRow("count letters") << 0 << 3 << "abc" << odmowa << calkowita;
        QTest::newRow("count a point") << 0 << 3 << "2.6" << odmowa << calkowita;
        QTest::newRow("count a plus") << 0 << 3 << "+5" << odmowa << calkowita;
        QTest::newRow("count an exponent") << 0 << 3 << "1e3" << odmowa << calkowita;
        QTest::newRow("count a blank inside") << 0 << 3 << "1 000" << odmowa << calkowita;
        QTest::newRow("count a fraction") << 0 << 3 << "12,5" << odmowa
                                          << zbadano + "musi być liczbą całkowitą, bez miejsc po przecinku. Popraw!";
        QTest::newRow("count below zero") << 0 << 3 << "-3" << odmowa << zbadano + "nie może być ujemna. Popraw!";
        // The limit is on digits, nine at most, and not on what 32 bits hold: 2147483647 would
        // still fit an int and is refused all the same.
        QTest::newRow("count ten digits") << 0 << 3 << "2147483647" << odmowa
                                          << zbadano + "jest zbyt duża lub zbyt długa: najwyżej 999999999. Popraw!";
        QTest::newRow("a count of a group's second column") << 0 << 10 << "x" << odmowa
                                                            << "Wartość w polu „Zaszczepiono liczba zwierząt” nie jest liczbą całkowitą (same cyfry, np. 12). Popraw!";
        QTest::newRow("a count whose caption breaks a word") << 0 << 6 << "x" << odmowa
                                                             << "Wartość w polu „Dodatni wynik badania liczba stad zakażonych” nie jest liczbą całkowitą (same cyfry, np. 12). Popraw!";
        QTest::newRow("a status count") << 2 << 0 << "-1" << odmowa << "Wartość w polu „Do zbadania liczba stad” nie może być ujemna. Popraw!";
        QTest::newRow("the monitoring's empty herds") << 3 << 1 << "1,5" << odmowa
                                                      << "Wartość w polu „Ogólna liczba stad pustych” musi być liczbą całkowitą, bez miejsc po przecinku. Popraw!";
        // The vaccination report's boxes are reached through the letters B to H, used as indexes
        // into its list of counts. A decimal point is refused as not being a number at all, even
        // where only a zero follows it.
        QTest::newRow("a count of the letters' report") << 1 << int(B) << "8.0" << odmowa
                                                        << "Wartość w polu „ILOŚĆ STAD W POWIECIE WG PLW” nie jest liczbą całkowitą (same cyfry, np. 12). Popraw!";
        QTest::newRow("percentage two places") << 1 << int(D) << "33,33" << QVariant(33.33) << "";
        QTest::newRow("percentage one place") << 1 << int(D) << "12,5" << QVariant(12.5) << "";
        QTest::newRow("percentage whole") << 1 << int(D) << "12" << QVariant(12.0) << "";
        QTest::newRow("percentage empty") << 1 << int(D) << "" << QVariant(QMetaType(QMetaType::Int)) << "";
        QTest::newRow("percentage three places") << 1 << int(D) << "12,345" << odmowa
                                                 << d + "może mieć najwyżej 2 miejsca po przecinku. Popraw!";
        // The comma is the only decimal mark. Taking a point too would leave "12.5" and "12,5" as
        // two spellings of one value, so the box refuses it as text.
        QTest::newRow("percentage a point") << 1 << int(D) << "12.5" << odmowa
                                            << d + "nie jest liczbą (cyfry z przecinkiem dziesiętnym, np. 12,50). Popraw!";
        QTest::newRow("percentage a plus") << 1 << int(D) << "+12,5" << odmowa
                                           << d + "nie jest liczbą (cyfry z przecinkiem dziesiętnym, np. 12,50). Popraw!";
        QTest::newRow("percentage below zero") << 1 << int(D) << "-1" << odmowa << d + "nie może być ujemna. Popraw!";
        QTest::newRow("percentage too large") << 1 << int(D) << "100000" << odmowa
                                              << d + "jest zbyt duża lub zbyt długa: najwyżej 99999,99. Popraw!";
    }
    void boxesTakeTheirNumbers() {
        QFETCH(int, raport);
        QFETCH(int, pole);
        QFETCH(QString, tekst);
        QFETCH(QVariant, wartosc);
        QFETCH(QString, odmowa);
        const Raport& r = *Raporty()[raport];
        QStringList pola, nazwy;
        // Only the box under test gets a text, the others stay empty. Empty boxes are accepted, so
        // any refusal must come from this one.
        for (int i = 0; i < r.liczby.size(); ++i) {
            pola << (i == pole ? tekst : QString());
            nazwy << "Text" + r.liczby[i].pole;
        }
        const auto o = SprawdzPola(r, pola, nazwy);
        QCOMPARE(o ? o->okno.text : QString(), odmowa);
        // The single-box reader and the check of the whole frame must agree: one gives no value
        // exactly where the other gives a refusal.
        const auto v = WartoscPola(tekst, r.liczby[pole].miara);
        QCOMPARE(v.has_value(), wartosc.isValid());
        // A refused text has no value to compare, so the branch ends the test here. `zaznacz` asks
        // the window to select the box's text, so that new typing replaces it.
        if (o) {
            QCOMPARE(o->pole, nazwy[pole]);
            QCOMPARE(o->okno.title, QString("INFORMACJA"));
            QVERIFY(o->zaznacz);
            return;
        }
        const QVariant zapisana = WartosciPol(r, pola).value(r.liczby[pole].pole);
        // Null and 0 are different results: an empty box must be stored as Null. The Null state is
        // therefore compared first, and the value only where there is one.
        QCOMPARE(zapisana.isNull(), wartosc.isNull());
        QCOMPARE(*v, zapisana);
        if (!wartosc.isNull()) QCOMPARE(zapisana, wartosc);
    }
    void firstRefusedBoxInTheFramesOrder() {
        const Raport& r = BadanieZwalczanie();
        QStringList pola(r.liczby.size()), nazwy;
        for (const Liczba& l : r.liczby) nazwy << "Text" + l.pole;
        // The later box is filled first and the earlier one after it, to show that the order of
        // the report's list decides and not the order of typing. Box 0 holds a good number and is
        // passed over, so box 2 is named and box 5 is not reached.
        pola[5] = "x";
        pola[2] = "-1";
        pola[0] = "4";
        const auto o = SprawdzPola(r, pola, nazwy);
        QVERIFY(o);
        QCOMPARE(o->pole, QString("TextPrzewidzianoLiZwDoZb"));
        QCOMPARE(o->okno.text, QString("Wartość w polu „Przewidziano do zbadania liczba zwierząt do zbadania” nie może być ujemna. Popraw!"));
    }
    // A stored count read back for a carry-over or a sum: Null, an empty text and letters are
    // none; a whole number as it is, a fraction of an older file half to even.
    void storedCounts() {
        QCOMPARE(LiczbaZapisana(QVariant()), std::nullopt);
        QCOMPARE(LiczbaZapisana(QString()), std::nullopt);
        QCOMPARE(LiczbaZapisana(QString("abc")), std::nullopt);
        QCOMPARE(LiczbaZapisana(17), std::optional<qint64>(17));
        QCOMPARE(LiczbaZapisana(QString("17")), std::optional<qint64>(17));
        QCOMPARE(LiczbaZapisana(12.5), std::optional<qint64>(12));
        QCOMPARE(LiczbaZapisana(13.5), std::optional<qint64>(14));
    }

    void monthNames() {
        QCOMPARE(NumerMiesiaca("PAŹDZIERNIK"), 10);
        QCOMPARE(NumerMiesiaca("styczeń"), 1);
        // "Smarzec" contains a month's name but is none: the whole text must match, whatever its
        // letter case. 0 means no month, and callers test for it.
        QCOMPARE(NumerMiesiaca("Smarzec"), 0);
        // The month before January lies in the year before. Everything that carries figures over
        // relies on this to open the right year's folder.
        QCOMPARE(PoprzedniMiesiac(2024, 1), QDate(2023, 12, 1));
        QVERIFY(PlikMiesiaca(Kod, 2024, 6).endsWith(R"(2024\Szczep1401PIW202406.mdb)"));
        QCOMPARE(NazwaPliku(Kod, "Marzec", 2024, "__wersja23_06_30"),
                 QString("SprawozdaniaChA_PIW1401_Marzec2024__wersja23_06_30.txt"));
    }

    void emptyMonthGetsItsRowsOnce() {
        Glowne m;
        const sql::Database b = miesiac(2024, 3);
        // The result is the number of rows made: three rounds, each with a month row and a
        // cumulative row. The second call finds rows and makes none, so opening the window again
        // cannot double them.
        QCOMPARE(UtworzWiersze(b, BadanieZwalczanie(), 3, Kod, "Łódź"), 6);
        QCOMPARE(UtworzWiersze(b, BadanieZwalczanie(), 3, Kod, "Łódź"), 0);
        const auto w = b.select("SELECT Typ, MC, Probobranie, PrzewidzianoLiSt FROM BadanieZwalczanie ORDER BY " + b.id());
        QCOMPARE(w.size(), 6);
        // The month rows come first and the cumulative rows after them, each in the order of
        // rounds: the first row is MC with round 1, the last NARASTAJĄCO with round 3.
        QCOMPARE(w[0].text("Typ") + w[0].text("Probobranie") + w[5].text("Typ") + w[5].text("Probobranie"),
                 QString("MC1NARASTAJĄCO3"));
        QCOMPARE(w[0].text("MC"), QString("3"));
        // New rows hold Null and not 0, because the completeness check takes 0 as a filled-in
        // figure and Null as a missing one.
        QVERIFY(w[0].value("PrzewidzianoLiSt").isNull());
        // a month holding another district's rows gets none
        b.exec("DELETE FROM Statusy");
        // `wiersz` lets the code be replaced, so this one row belongs to 0201. Any row in the
        // table is enough to stop new ones from being made, even if the district asked for has
        // none.
        b.insert("Statusy", wiersz(TypMc, 3, {{"KodPIW", "0201"}}));
        QCOMPARE(UtworzWiersze(b, Statusy(), 3, Kod, "Łódź"), 0);
        QCOMPARE(UtworzWiersze(b, Sprawozdanie(), 3, Kod, "Łódź"), 1);  // no cumulative row
    }

    void reportFileLines() {
        Glowne m;
        const sql::Database b = miesiac(2024, 3);
        pelnyMiesiac(b);
        QVERIFY(!Luka(b, "Marzec"));
        QList<QStringList> linie = LiniePliku(b, Kod, 3);
        const QString plik = m.fx.local(R"(C:\Tavrel\Eksport\spr.txt)");
        // ZapiszPola returns a refusal or nothing, so the negation reads as "the file was
        // written".
        QVERIFY(!wymiana::ZapiszPola(plik, linie));
        const QByteArray bajty = Glowne::czytaj(plik);
        // The bytes are compared, not the text, so the code page, the line ends and the decimal
        // comma of 12,5 are all checked in one step.
        QCOMPARE(bajty, Bajty(liniePelnegoMiesiaca()));
        const QStringList l = liniePelnegoMiesiaca();
        // Every field is followed by a separator, the last one too, so the number of "|" equals
        // the number of fields: 5 in the heading, 6 + 14 = 20 in an eradication line, 5 + 6 = 11
        // in the vaccination line and 17 in the other two kinds.
        QCOMPARE(l[0].count('|'), 5);
        QCOMPARE(l[1].count('|'), 20);
        QCOMPARE(l[3].count('|'), 11);
        QCOMPARE(l[4].count('|'), 17);
        QCOMPARE(l[5].count('|'), 17);
        // a line break in a value becomes a blank; a "|" refuses the whole file
        b.exec("UPDATE Statusy SET NazPowiat = ?", {"Łódź\r\nWschód"});
        QVERIFY(!wymiana::ZapiszPola(plik, LiniePliku(b, Kod, 3)));
        // The carriage return and the line feed each become one blank, hence two between the
        // words. The literal is split before each "d" because the compiler would otherwise read
        // that letter as one more digit of the hex escape.
        QVERIFY(Glowne::czytaj(plik).contains("STATUSY|MC|3|1401|\xA3\xF3" "d\x9F  Wsch\xF3" "d|"));
        b.exec("UPDATE Statusy SET NazPowiat = ?", {"A|B"});
        const auto odmowa = wymiana::ZapiszPola(plik, LiniePliku(b, Kod, 3));
        QVERIFY(odmowa);
        // The refusal carries the offending value, which lets the caller show the user which text
        // to correct.
        QCOMPARE(odmowa->wartosc, QString("A|B"));
        QVERIFY(Glowne::czytaj(plik).contains("Wsch"));  // the file written before is left whole
    }

    // The code-page question names a report line's value by its report and row, the field
    // by its box's caption (a count) or heading; answered No, nothing is written.
    void reportLinesNameTheirReport_data() {
        // Each change touches the month rows only. In this fixture that is exactly one row, so one
        // value is in question and the message can name one place.
        QTest::addColumn<QString>("zmiana");
        QTest::addColumn<QString>("miejsce");
        QTest::newRow("eradication round") << "UPDATE BadanieZwalczanie SET NazPowiat = ? WHERE Typ = 'MC'"
                                           << "sprawozdanie Badanie/Zwalczanie, MC 1 – Powiat";
        QTest::newRow("statuses") << "UPDATE Statusy SET NazPowiat = ? WHERE Typ = 'MC'" << "sprawozdanie Statusy, MC – Powiat";
    }
    void reportLinesNameTheirReport() {
        QFETCH(QString, zmiana);
        QFETCH(QString, miejsce);
        Glowne m;
        const sql::Database b = miesiac(2024, 3);
        pelnyMiesiac(b);
        // exec returns the number of rows changed. A figure other than 1 would mean that the
        // condition no longer fits the fixture. The letter ø does not exist in code page 1250,
        // which is what raises the question.
        QCOMPARE(b.exec(zmiana, {"Łødź"}), 1);
        const QList<QStringList> linie = LiniePliku(b, Kod, 3);
        const QList<wymiana::OpisLinii> opisy = OpisyLiniiPliku(linie);
        // Lines and descriptions are paired by index, so both lists must have the same length. The
        // heading line has a description too, with an empty record name, because it belongs to no
        // row.
        QCOMPARE(opisy.size(), linie.size());
        QVERIFY(opisy[0].rekord.isEmpty());
        // a count by its box's caption
        const Raport& r = BadanieZwalczanie();
        const Liczba& l = r.liczby.first();
        // Field 0 of a line is the name of its report, so a column's place in polaPliku is moved
        // up by one. A count without a caption of its own takes the heading of its group.
        QCOMPARE(opisy[1].pola.value(r.polaPliku.indexOf(l.pole) + 1), l.podpis.trimmed().isEmpty() ? l.grupa : l.podpis.trimmed());
        const QString plik = m.fx.local(R"(C:\Tavrel\Eksport\spr.txt)");
        m.fx.messages.clear();
        // No answer is scripted, so the question counts as No and the writing ends with a Blad.
        // The description is what puts the report and field into the question's text.
        QVERIFY_THROWS_EXCEPTION(Blad, wymiana::ZapiszPola(plik, linie, wymiana::Separator, opisy));
        QVERIFY2(m.fx.messages.texts().value(0).contains("\n" + miejsce + ": \"Łødź\" (znak: ø)\n"),
                 qPrintable(m.fx.messages.texts().value(0)));
        QVERIFY(!QFile::exists(plik));
    }

    void completenessCheck_data() {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QString>("komunikat");
        QTest::newRow("complete") << "" << "";
        QTest::newRow("no eradication rows") << "DELETE FROM BadanieZwalczanie"
                                             << "Brak danych w Raporty->Szczepienia->Badanie/Zwalczanie\nUzupełnij "
                                                "wszystkie informacje i wyślij ponownie m-c: Marzec";
        QTest::newRow("no status rows") << "DELETE FROM Statusy"
                                        << "Brak danych w Raporty->Szczepienia->Statusy\nUzupełnij wszystkie informacje "
                                           "i wyślij ponownie m-c: Marzec";
        QTest::newRow("all vaccinated missing") << "UPDATE Sprawozdanie SET WszystkieSzczepione = NULL"
                                                << "Brak kompletu danych w Raporty->Szczepienia->Sprawozdanie\nUzupełnij "
                                                   "wszystkie informacje i wyślij ponownie m-c: Marzec";
        // A zero and an empty text are both values. The check looks for Null alone, so a district
        // that had nothing to report can still send its month.
        QTest::newRow("zero and empty text pass") << "UPDATE Statusy SET NazPowiat = '', ZbadaneLiSt = 0" << "";
        QTest::newRow("monitoring cumulative") << "UPDATE StalyMonitoring SET ZbadaneLiSt = NULL WHERE Typ = 'NARASTAJĄCO'"
                                               << "Brak kompletu danych w Raporty->Aujeszky->Stały monitoring\nUzupełnij "
                                                  "wszystkie informacje dotyczące monitoringu 2 (NARASTAJĄCO)\ni wyślij "
                                                  "ponownie m-c: Marzec";
        QTest::newRow("monitoring month") << "UPDATE StalyMonitoring SET OgolnaLiStPustych = NULL WHERE Typ = 'MC'"
                                          << "Brak kompletu danych w Raporty->Aujeszky->Stały monitoring\nUzupełnij "
                                             "wszystkie informacje dotyczące monitoringu 2\ni wyślij ponownie m-c: Marzec";
        // Sprawozdanie is damaged first, yet the message names Badanie/Zwalczanie: the tables are
        // checked in a fixed order and the first gap found ends the check.
        QTest::newRow("first gap in table order")
            << "UPDATE Sprawozdanie SET IloscStad = NULL; UPDATE BadanieZwalczanie SET UbitoZabitoLiSt = NULL"
            << "Brak kompletu danych w Raporty->Szczepienia->Badanie/Zwalczanie\nUzupełnij wszystkie informacje i "
               "wyślij ponownie m-c: Marzec";
    }
    void completenessCheck() {
        QFETCH(QString, sql);
        QFETCH(QString, komunikat);
        Glowne m;
        const sql::Database b = miesiac(2024, 3);
        pelnyMiesiac(b);
        // A row may hold several statements parted by ";", and each is run on its own. The empty
        // text of the "complete" row gives no statement at all.
        for (const QString& s : sql.split(u';', Qt::SkipEmptyParts)) b.exec(s.trimmed());
        const auto luka = Luka(b, "Marzec");
        // No gap is an empty optional, which becomes the empty text that the rows use for
        // "complete".
        QCOMPARE(luka.value_or(QString()), komunikat);
    }
    void completenessCheckOfAMissingTable() {
        Glowne m;
        const sql::Database b = miesiac(2024, 3);
        pelnyMiesiac(b);
        b.dropTable("Statusy");
        // A table that is not there is no gap in the figures: it must come out as an error with
        // its number, and not as a request to fill something in.
        try {
            Luka(b, "Marzec");
            QFAIL("no error");
        } catch (const Blad& e) {
            QCOMPARE(e.numer, 3078);
        }
    }

    void carryOverAcrossTheYear() {
        Glowne m;
        sql::Database grudzien = miesiac(2023, 12);
        // With values from 100, box 11 holds 111 and box 13 holds 113, so the text expected below
        // shows both the round and the positions that were taken.
        QVariantMap w = liczbyRaportu(BadanieZwalczanie(), 100);
        w.insert("Probobranie", "2");
        grudzien.insert("BadanieZwalczanie", wiersz(TypMc, 12, w));
        grudzien.close();
        // The last two arguments are the first box and the number of boxes: 11 and 3 fill boxes 11
        // to 13. Box 0 is outside that range and stays without a value, which means "leave the box
        // as it is".
        const Wypelnienie p = ZPoprzedniegoMiesiaca(BadanieZwalczanie(), Kod, 2024, 1, "2", 11, 3);
        QVERIFY(p.komunikaty.isEmpty());
        QCOMPARE(p.pola[11].value_or("-") + p.pola[13].value_or("-") + p.pola[0].value_or("-"), QString("111113-"));
        // no row of the round: boxes unchanged, nothing said
        const Wypelnienie brak = ZPoprzedniegoMiesiaca(BadanieZwalczanie(), Kod, 2024, 1, "3", 0, 3);
        QVERIFY(brak.komunikaty.isEmpty() && !brak.pola[0]);
        // no file
        const Wypelnienie bezPliku = ZPoprzedniegoMiesiaca(BadanieZwalczanie(), Kod, 2024, 3, "2", 0, 3);
        QCOMPARE(bezPliku.komunikaty, QStringList{"Brak danych z poprzedniego m-ca!"});
        QVERIFY(!bezPliku.pola[0]);
    }

    void cumulativeSum_data() {
        QTest::addColumn<bool>("poprzedniPlik");
        QTest::addColumn<bool>("biezacyPlik");
        QTest::addColumn<QString>("nullPoprzedni");  // a field made Null in the previous cumulative row
        QTest::addColumn<QString>("nullBiezacy");
        QTest::addColumn<QStringList>("komunikaty");
        QTest::addColumn<QString>("pola");  // the boxes joined by ",", "-" unchanged
        // The previous cumulative row holds 1000 to 1013 and the month row 1 to 14. The three
        // planned figures are taken from the month as they are: 1, 2, 3. From the fourth on both
        // are added: 1003 + 4 = 1007, up to 1013 + 14 = 1027.
        const QString ok = "1,2,3,1007,1009,1011,1013,1015,1017,1019,1021,1023,1025,1027";
        QTest::newRow("both rows") << true << true << "" << "" << QStringList{} << ok;
        QTest::newRow("no previous file") << false << true << "" << ""
                                          << QStringList{"Brak danych z poprzedniego m-ca!\nUzupełnij ręcznie!"}
                                          << "-,-,-,-,-,-,-,-,-,-,-,-,-,-";
        QTest::newRow("no file of the month") << true << false << "" << ""
                                              << QStringList{"Brak danych z m-ca 1\nUzupełnij ręcznie!"}
                                              << "-,-,-,-,-,-,-,-,-,-,-,-,-,-";
        const QString wBiezacym = "Stwierdzono nieprawidłowe wartości w m-cu: Styczeń!\nSprawdź i wykonaj operację "
                                  "sumowania ponownie!";
        const QString wPoprzednim = "Stwierdzono nieprawidłowe wartości w poprzednim miesiącu!\nSprawdź i wykonaj "
                                    "operację sumowania ponownie!";
        // The Null counts as 0, so the fourth box gets 0 + 4 = 4. The boxes are filled in spite of
        // the message, which asks the user to check the month and sum again.
        QTest::newRow("previous null") << true << true << "ZbadanoLiSt" << "" << QStringList{wPoprzednim}
                                       << "1,2,3,4,1009,1011,1013,1015,1017,1019,1021,1023,1025,1027";
        // The planned figures are not added up, so a Null among them in the previous month has no
        // effect and causes no message.
        QTest::newRow("planned of the previous never summed") << true << true << "PrzewidzianoLiSt" << ""
                                                              << QStringList{} << ok;
        // The two gaps act separately: the month's first figure is Null and gives 0, and the
        // previous month's twelfth is Null and gives 0 + 12 = 12. The message about the current
        // month comes before the one about the previous month.
        QTest::newRow("both null in order") << true << true << "UbitoZabitoLiSt" << "PrzewidzianoLiSt"
                                            << QStringList{wBiezacym, wPoprzednim}
                                            << "0,2,3,1007,1009,1011,1013,1015,1017,1019,1021,12,1025,1027";
    }
    void cumulativeSum() {
        QFETCH(bool, poprzedniPlik);
        QFETCH(bool, biezacyPlik);
        QFETCH(QString, nullPoprzedni);
        QFETCH(QString, nullBiezacy);
        QFETCH(QStringList, komunikaty);
        QFETCH(QString, pola);
        Glowne m;
        if (poprzedniPlik) {
            sql::Database b = miesiac(2023, 12);
            QVariantMap w = liczbyRaportu(BadanieZwalczanie(), 1000);
            w.insert("Probobranie", "1");
            if (!nullPoprzedni.isEmpty()) w.insert(nullPoprzedni, QVariant());
            b.insert("BadanieZwalczanie", wiersz(TypNarastajaco, 12, w));
            // A month row with values from 5000 lies beside the cumulative one. It must not be
            // used: figures above 5000 in the result would show that the type was not looked at.
            b.insert("BadanieZwalczanie", wiersz(TypMc, 12, liczbyRaportu(BadanieZwalczanie(), 5000)));
            b.close();
        }
        if (biezacyPlik) {
            sql::Database b = miesiac(2024, 1);
            QVariantMap w = liczbyRaportu(BadanieZwalczanie(), 1);
            w.insert("Probobranie", "1");
            if (!nullBiezacy.isEmpty()) w.insert(nullBiezacy, QVariant());
            b.insert("BadanieZwalczanie", wiersz(TypMc, 1, w));
            b.close();
        }
        // The month goes in twice, as a number that finds the files and as a name that appears in
        // the messages.
        const Wypelnienie s = Narastajaco(BadanieZwalczanie(), Kod, 2024, 1, "Styczeń", "1");
        QCOMPARE(s.komunikaty, komunikaty);
        QStringList wynik;
        for (const auto& p : s.pola) wynik << p.value_or("-");
        QCOMPARE(wynik.join(u','), pola);
        QVERIFY(!s.blad);
    }
    void cumulativeSumBeyondRangeStops() {
        Glowne m;
        sql::Database b = miesiac(2023, 12);
        // The largest 32-bit value, in the fifth count. The month adds 5 to it, which no longer
        // fits. The other counts of this row are Null.
        b.insert("BadanieZwalczanie", wiersz(TypNarastajaco, 12, {{"Probobranie", "1"}, {"ZbadanoOgLiZw", 2147483647}}));
        b.close();
        b = miesiac(2024, 1);
        QVariantMap w = liczbyRaportu(BadanieZwalczanie(), 1);
        w.insert("Probobranie", "1");
        b.insert("BadanieZwalczanie", wiersz(TypMc, 1, w));
        b.close();
        const Wypelnienie s = Narastajaco(BadanieZwalczanie(), Kod, 2024, 1, "Styczeń", "1");
        // The overflow ends the summing with an error. Boxes filled before it keep their values,
        // the fourth being 0 + 4 = 4, while the fifth gets none, so no wrapped-round figure
        // reaches the window.
        QVERIFY(s.blad && s.blad->numer == 6);
        QCOMPARE(s.pola[3].value_or("-"), QString("4"));
        QVERIFY(!s.pola[4]);
    }

    void countsFromTheAujeszkyMonth_data() {
        QTest::addColumn<bool>("dodatnie");
        QTest::addColumn<QString>("runda");
        // In the order herds, animals, samples.
        QTest::addColumn<QList<qint64>>("liczby");
        // round 1: herds A (twice, 20 taken) and B (no total), samples of seats 11, 12 and 21
        QTest::newRow("tested round 1") << false << "1" << QList<qint64>{2, 20, 5};
        QTest::newRow("tested round 2") << false << "2" << QList<qint64>{1, 7, 1};
        QTest::newRow("tested round 3 none") << false << "3" << QList<qint64>{0, 0, 0};
        QTest::newRow("monitoring batch is no round") << false << "M" << QList<qint64>{1, 5, 1};
        // positives of round 1: A three times across its two seats, the doubtful one not
        QTest::newRow("positive round 1") << true << "1" << QList<qint64>{1, 20, 3};
        QTest::newRow("positive round 2") << true << "2" << QList<qint64>{1, 7, 1};
        QTest::newRow("positive round 3") << true << "3" << QList<qint64>{0, 0, 0};
    }
    void countsFromTheAujeszkyMonth() {
        QFETCH(bool, dodatnie);
        QFETCH(QString, runda);
        QFETCH(QList<qint64>, liczby);
        Glowne m;
        robocze();
        miesiacAujeszky(2024, 6);
        // The counting gets a path and opens the file itself, so the fixture lets go of its own
        // handle first.
        g().BazaProgramu.close();
        const QString plik = PlikAujeszky(Kod, 2024, 6);
        // The work tables are shared by all counts and keep the rows of the last one. They are
        // emptied first, or herds of an earlier count would be mixed into this one.
        CzyscTabeleLiczenia(g().BazaRobot);
        const Zliczenie z = dodatnie ? PrzeliczDodatnie(plik, runda, g().BazaRobot)
                                     : PrzeliczZbadano(plik, runda, g().BazaRobot);
        QCOMPARE((QList<qint64>{z.stada, z.zwierzeta, z.probki}), liczby);
        // StadoTMP has one row for each herd counted, which is how a herd met in two batches is
        // counted once.
        QCOMPARE(g().BazaRobot.scalar("SELECT COUNT(*) FROM StadoTMP").toLongLong(), z.stada);
        // another month, or a month without its file, counts nothing
        const Zliczenie brak = PrzeliczZbadano(PlikAujeszky(Kod, 2024, 7), runda, g().BazaRobot);
        QCOMPARE(brak.stada + brak.zwierzeta + brak.probki, 0);
        if (dodatnie) QCOMPARE(g().BazaRobot.scalar("SELECT COUNT(*) FROM SerWynik").toLongLong(), z.probki);
    }

    // Here all animals of a herd are added, as each record is a vaccination of its own: 10 + 5 for
    // herd A. The count of tested herds differs from this, as it takes the first total of a herd
    // and ignores the second.
    void vaccinatedCounts_data() {
        QTest::addColumn<QString>("runda");
        QTest::addColumn<QList<qint64>>("liczby");  // herds, animals
        QTest::addColumn<QVariant>("bezNumeru");    // the herd number of a draft record of round 1
        // herd A vaccinated twice in round 1 (10 + 5), herd B once with no number; a draft
        // record of round 1 without a herd number (4 animals) is no herd
        for (const auto& [opis, nr] : {std::pair{"no herd number", QVariant()}, std::pair{"an empty herd number", QVariant(QString())},
                                       std::pair{"blanks", QVariant(QStringLiteral("  "))}}) {
            // Round 1 gives herds A and B, and 10 + 5 + 0 + 4 = 19 animals. The draft's 4 animals
            // count although it adds no herd. Null, an empty text and blanks must all be taken as
            // "no herd number".
            QTest::addRow("round 1, a draft of %s", opis) << "1" << QList<qint64>{2, 19} << nr;
            QTest::addRow("round 2, a draft of %s", opis) << "2" << QList<qint64>{1, 7} << nr;
        }
        QTest::newRow("round 3") << "3" << QList<qint64>{0, 0} << QVariant();
    }
    void vaccinatedCounts() {
        QFETCH(QString, runda);
        QFETCH(QList<qint64>, liczby);
        QFETCH(QVariant, bezNumeru);
        Glowne m;
        robocze();
        sql::Database b = miesiac(2024, 6);
        struct R {
            int partia;
            const char* gosp;
            const char* runda;
            QVariant zaszczepiono;
        };
        // Record 5 belongs to the monitoring, so it enters neither round. It matters for the last
        // count below, which takes the herds of any round and so finds C as well.
        for (const R& r : {R{1, "PL-A", "1", 10}, R{2, "pl-a", "1", 5}, R{3, "PL-B", "1", QVariant()}, R{4, "PL-A", "2", 7},
                           R{5, "PL-C", "M", 3}})
            b.insert("Partia", {{"Partia", r.partia}, {"NrGospod", r.gosp}, {"BadanieNr", r.runda},
                                {"Zaszczepiono", r.zaszczepiono}});
        b.insert("Partia", {{"Partia", 6}, {"NrGospod", bezNumeru}, {"BadanieNr", "1"}, {"Zaszczepiono", 4}});
        b.close();
        const QString plik = PlikMiesiaca(Kod, 2024, 6);
        CzyscTabeleLiczenia(g().BazaRobot);
        const Zliczenie z = PrzeliczZaszczepiono(plik, runda, g().BazaRobot);
        QCOMPARE((QList<qint64>{z.stada, z.zwierzeta}), liczby);
        // "Pobierz": herds of any round once (A, B, C), the draft none
        CzyscTabeleLiczenia(g().BazaRobot);
        QCOMPARE(PrzeliczSzczepieniem(plik, g().BazaRobot), qint64(3));
        // a month without its file
        QCOMPARE(PrzeliczZaszczepiono(PlikMiesiaca(Kod, 2024, 7), runda, g().BazaRobot).stada, qint64(0));
        QCOMPARE(PrzeliczSzczepieniem(PlikMiesiaca(Kod, 2024, 7), g().BazaRobot), qint64(0));
    }
};
TAVREL_TEST(SprawozdaniaRegulyTest)

namespace {

// Opens the eradication window on March 2024 over its own main-form fixture. The destructor's body
// runs before the members are destroyed, so the window is deleted while `m`, with its databases
// and scripted messages, still exists.
struct Okno {
    Glowne m{Kod, QDate(2024, 3, 15)};
    sprawozdania::FormSzczepBadZwalcz* w = nullptr;
    Okno() {
        w = sprawozdania::FormSzczepBadZwalcz::instancja();
        w->przygotujOtwarcie(true);
        w->show();
    }
    ~Okno() { delete w; }
    // A wrong name ends the run and prints the name, instead of crashing later on a null pointer.
    // The type is part of the search: a control of another class under the same name is not found.
    template <class T = QWidget>
    T* c(const QString& n) const {
        T* x = w->findChild<T*>(n);
        if (!x) qFatal("%s", qPrintable(n));
        return x;
    }
    QTableView* siatka(const QString& n) const { return c<QTableView>(n); }
    // Gives the text the grid shows, after its formatting, and not the stored value: a percentage
    // reads "12,5" here.
    QString komorka(const QString& s, int r, int k) const { return siatka(s)->model()->index(r, k).data().toString(); }
    // The edit boxes are named "Text" followed by the column's name, so a count's column leads
    // straight to its box.
    QLineEdit* pole(const QString& p) const { return c<QLineEdit>("Text" + p); }
    void klik(const QString& n) const { c<QPushButton>(n)->click(); }
    // Opens the month file anew, so that a test reads what was really saved and not what the
    // window still holds.
    sql::Database baza() const { return sql::Database::open(m.fx.local(PlikMiesiaca(Kod, 2024, 3))); }
};

}  // namespace

class FormSzczepBadZwalczTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void firstOpeningOnAMissingMonth() {
        Okno o;
        // the month file was missing: announced, created, given its six rows
        QCOMPARE(o.m.fx.messages.titles(), (QStringList{"INFORMACJA", "INFORMACJA"}));
        QVERIFY(o.m.fx.messages.texts()[0].startsWith("Brak bazy danych na m-c MARZEC"));
        QCOMPARE(o.c<QLabel>("LabMc")->text(), QString("MIESIĄC: MARZEC"));
        QCOMPARE(o.c<QLabel>("LabNar")->text(), QString("NARASTAJĄCO: MARZEC"));
        QCOMPARE(o.c<QLabel>("LabIDMc")->text(), QString("3"));
        QCOMPARE(o.c<QLabel>("LabIDPIW")->text(), Kod);
        QCOMPARE(o.c<QComboBox>("ComboPIW")->currentText(), QString("Łódź"));
        QCOMPARE(o.w->property("TytulWydruku").toString(), QString("MIESIĄC: MARZEC, POWIAT: 1401-Łódź"));
        QCOMPARE(o.siatka("DBGridPlan")->model()->rowCount(), 3);
        QCOMPARE(o.siatka("DBGridNar")->model()->rowCount(), 3);
        // Five describing columns and the fourteen counts. The counts therefore start at column 5,
        // with the round in column 4, and the checks further down use these indexes.
        QCOMPARE(o.siatka("DBGridPlan")->model()->columnCount(), 19);
        QCOMPARE(o.komorka("DBGridPlan", 2, 4), QString("3"));
        QCOMPARE(o.komorka("DBGridNar", 0, 0), QString("NARASTAJĄCO"));
        QStringList naglowki;
        for (int i = 0; i < 19; ++i)
            naglowki << o.siatka("DBGridPlan")->model()->headerData(i, Qt::Horizontal).toString();
        // Raw column names must not reach the user as headings, so each of them needs a declared
        // heading of its own.
        for (const char* pole : {"KodPIW", "MC", "Probobranie", "NazPowiat"}) QVERIFY2(!naglowki.contains(pole), pole);
        QCOMPARE(naglowki[1], QString("Miesiąc"));  // the caption "MC" reads as its declared heading
        QCOMPARE(naglowki[4], QString("Próbkobranie"));
    }

    void roundAndMonthChoices() {
        Okno o;
        auto* runda = o.c<QComboBox>("ComboProbobranie");
        // Setting the text from code does not send `activated`, which Qt keeps for a choice made
        // by the user. The signal is therefore sent by hand, and without it the window would not
        // react.
        runda->setCurrentText(" 2");
        Q_EMIT runda->activated(2);
        QCOMPARE(o.siatka("DBGridPlan")->model()->rowCount(), 1);
        // The choice of a round narrows both grids, the cumulative one too.
        QCOMPARE(o.komorka("DBGridNar", 0, 4), QString("2"));
        runda->setCurrentText("wszystkie");
        Q_EMIT runda->activated(0);
        QCOMPARE(o.siatka("DBGridPlan")->model()->rowCount(), 3);
        // January of the working year, missing: made with rows of month "1"
        auto* mc = o.c<QComboBox>("ComboMc");
        mc->setCurrentText("Styczeń");
        Q_EMIT mc->activated(0);
        QCOMPARE(o.w->plikMiesiaca(), PlikMiesiaca(Kod, 2024, 1));
        QCOMPARE(o.komorka("DBGridPlan", 0, 1), QString("1"));
        QCOMPARE(o.c<QLabel>("LabMc")->text(), QString("MIESIĄC: Styczeń"));
        // a name that is no month
        o.m.fx.messages.clear();
        mc->setCurrentText("Smarzec");
        Q_EMIT mc->activated(0);
        QCOMPARE(o.m.fx.messages.texts(), QStringList{"Wybierz prawidłowy m-c z listy!"});
        // The refused name changes nothing: January, chosen before, stays the month of the window.
        QCOMPARE(o.c<QLabel>("LabIDMc")->text(), QString("1"));
    }

    void monthThatCannotBeOpenedShowsNothing() {
        if (naSerwerze()) QSKIP("a file of the local engine that is no database");
        Okno o;
        // Plain text under the name of the May file. It exists, so the window must not announce a
        // missing month and make one, but it cannot be opened as a database.
        o.m.fx.write(PlikMiesiaca(Kod, 2024, 5), "to nie jest baza danych");
        auto* mc = o.c<QComboBox>("ComboMc");
        mc->setCurrentText("Maj");
        Q_EMIT mc->activated(4);
        QCOMPARE(o.siatka("DBGridPlan")->model()->rowCount(), 0);
        // The path is emptied together with the grids. Edit then has no row and no file to work
        // on, so the frame stays closed.
        QVERIFY(o.w->plikMiesiaca().isEmpty());
        o.klik("ComEdytujMc");
        QVERIFY(!o.c("FrameZ")->isVisible());
    }

    // A report's row open in its frame while another workstation saves it (or deletes it): the
    // save here is refused with the message, the frame and the typing kept; a deleted row is
    // never made again, a changed one written over on Tak.
    void aRowSavedOrDeletedMeanwhileIsNeverOverwritten_data() {
        QTest::addColumn<bool>("usuniety");
        QTest::newRow("saved, Tak") << false;
        QTest::newRow("deleted") << true;
    }
    void aRowSavedOrDeletedMeanwhileIsNeverOverwritten() {
        QFETCH(bool, usuniety);
        Okno o;
        o.siatka("DBGridPlan")->selectRow(0);
        // The frame must be open before the other connection writes, because the state of the row
        // at this moment is what the save is compared with.
        o.klik("ComEdytujMc");
        QVERIFY(o.c("FrameZ")->isVisible());
        // A second connection to the same file plays the other workstation.
        const sql::Database a = sql::Database::open(o.baza().path());
        if (usuniety) a.exec("DELETE FROM BadanieZwalczanie WHERE Probobranie = '1'");
        else a.exec("UPDATE BadanieZwalczanie SET PrzewidzianoLiSt = 9 WHERE Probobranie = '1'");
        // Counted after the deletion, so a later figure one higher would mean that the save had
        // made the row again.
        const int ile = o.baza().scalar("SELECT count(*) FROM BadanieZwalczanie").toInt();
        o.pole("PrzewidzianoLiSt")->setText("17");
        o.m.fx.messages.clear();
        // Yes is scripted for both cases. For the deleted row it must have no effect, as there is
        // nothing left to write over.
        o.m.fx.messages.answer(msg::Answer::Yes);
        o.klik("ComZapiszFrZ");
        QCOMPARE(o.m.fx.messages.entries.size(), 1);
        QVERIFY(o.m.fx.messages.texts()[0].startsWith("Ten zapis zmieniono na innym stanowisku, gdy był otwarty do poprawy."));
        if (usuniety) {
            QCOMPARE(o.baza().scalar("SELECT count(*) FROM BadanieZwalczanie").toInt(), ile);
            QVERIFY(o.c("FrameZ")->isVisible());
            QCOMPARE(o.pole("PrzewidzianoLiSt")->text(), QString("17"));
            return;
        }
        QCOMPARE(o.baza().scalar("SELECT count(*) FROM BadanieZwalczanie WHERE PrzewidzianoLiSt = 17").toInt(), 1);
        QVERIFY(!o.c("FrameZ")->isVisible());
    }

    void editingKeepsTheRowItWasOpenedOn() {
        Okno o;
        o.siatka("DBGridPlan")->selectRow(0);
        o.klik("ComEdytujMc");
        QVERIFY(o.c("FrameZ")->isVisible());
        // Closing and the choice of a month are locked while the frame is open, so the file under
        // the row being edited cannot be changed.
        QVERIFY(!o.c("ComZamk")->isEnabled() && !o.c("ComboMc")->isEnabled());
        QVERIFY(!o.c("LabNarastajaco")->isVisible() && !o.c("ComNarastajaco")->isVisible());
        QVERIFY(o.c<QLabel>("LabLegenda")->text().startsWith("* - dane przewidziane na całe pierwsze próbkobranie\n"));
        QCOMPARE(o.pole("PrzewidzianoLiSt")->text(), QString());
        o.pole("PrzewidzianoLiSt")->setText("17");
        // Two bad boxes at once, beside one good figure in PrzewidzianoLiSt. The save must stop at
        // the first and must not write the good figure on its own.
        o.pole("ZbadanoLiSt")->setText("abc");
        o.pole("DodatniOgLiZw")->setText("2,5");
        // another row chosen under the open frame does not take the figures
        o.siatka("DBGridPlan")->selectRow(2);
        // letters and a fraction are refused one after the other, naming the box, the frame and
        // the typing kept and nothing written
        o.m.fx.messages.clear();
        o.klik("ComZapiszFrZ");
        QCOMPARE(o.m.fx.messages.texts(), QStringList{"Wartość w polu „Zbadano liczba stad” nie jest liczbą całkowitą (same cyfry, np. 12). Popraw!"});
        QVERIFY(o.c("FrameZ")->isVisible());
        QCOMPARE(o.pole("DodatniOgLiZw")->text(), QString("2,5"));
        // The row is written whole or not at all: the valid 17 has not been stored either.
        QCOMPARE(o.baza().scalar("SELECT COUNT(*) FROM BadanieZwalczanie WHERE PrzewidzianoLiSt IS NOT NULL").toInt(), 0);
        o.pole("ZbadanoLiSt")->clear();
        o.m.fx.messages.clear();
        o.klik("ComZapiszFrZ");
        QCOMPARE(o.m.fx.messages.texts(),
                 QStringList{"Wartość w polu „Dodatni wynik badania ogólna liczba zwierząt” musi być liczbą całkowitą, bez miejsc po przecinku. Popraw!"});
        QVERIFY(o.c("FrameZ")->isVisible());
        o.pole("DodatniOgLiZw")->setText("2");
        o.klik("ComZapiszFrZ");
        QVERIFY(!o.c("FrameZ")->isVisible());
        QVERIFY(o.c("ComZamk")->isEnabled());
        const auto w = o.baza().select("SELECT Probobranie, PrzewidzianoLiSt, ZbadanoLiSt, DodatniOgLiZw FROM "
                                       "BadanieZwalczanie WHERE PrzewidzianoLiSt IS NOT NULL");
        QCOMPARE(w.size(), 1);
        // Round 1 is the row the frame was opened on. Round 3 was selected later in the grid, and
        // a save that asked the grid for its row would have written there.
        QCOMPARE(w[0].text("Probobranie"), QString("1"));
        QVERIFY(w[0].value("ZbadanoLiSt").isNull());
        QCOMPARE(w[0].value("DodatniOgLiZw").toInt(), 2);
        // The grid is read again after the save. Column 5 is the first count.
        QCOMPARE(o.komorka("DBGridPlan", 0, 5), QString("17"));
        // cleared and saved: all Null; the cumulative row shows its label and summing button
        o.siatka("DBGridPlan")->selectRow(0);
        o.klik("ComEdytujMc");
        o.klik("ComZeruj");
        o.klik("ComZapiszFrZ");
        // Cleared boxes are stored as Null and not as 0, so the month counts as incomplete again.
        QCOMPARE(o.baza().scalar("SELECT COUNT(*) FROM BadanieZwalczanie WHERE PrzewidzianoLiSt IS NOT NULL").toInt(), 0);
        o.klik("ComEdytuj");
        QVERIFY(o.c("LabNarastajaco")->isVisible() && o.c("ComNarastajaco")->isVisible());
        o.pole("UbitoZabitoLiSt")->setText("9");
        o.klik("ComAnulujFrZ");
        QCOMPARE(o.baza().scalar("SELECT COUNT(*) FROM BadanieZwalczanie WHERE UbitoZabitoLiSt IS NOT NULL").toInt(), 0);
    }

    void countButtonsFillTheBoxes() {
        Okno o;
        robocze();
        // Made for March, the month the window shows, because the count buttons take the Aujeszky
        // file of the window's month.
        miesiacAujeszky(2024, 3);
        o.siatka("DBGridPlan")->selectRow(0);
        o.klik("ComEdytuj");  // the cumulative row: the month grid's round decides
        o.klik("ComZbadano");
        // The same figures as in the count of round 1 without a window: herds A and B, the 20
        // animals of A, and samples 1 to 5.
        QCOMPARE(o.pole("ZbadanoLiSt")->text() + "/" + o.pole("ZbadanoOgLiZw")->text() + "/" + o.pole("ZbadanoLiZwZb")->text(),
                 QString("2/20/5"));
        o.klik("ComDodatni");
        QCOMPARE(o.pole("DodatniLiStZakazonych")->text() + "/" + o.pole("DodatniLiZwZWynikiemDod")->text(), QString("1/3"));
        // the vaccination records of the month file the window shows
        o.baza().insert("Partia", {{"Partia", 1}, {"NrGospod", "PL-A"}, {"BadanieNr", "1"}, {"Zaszczepiono", 12}});
        o.klik("ComZaszczepiono");
        QCOMPARE(o.pole("ZaszczepionoLiSt")->text() + "/" + o.pole("ZaszczepionoLiZw")->text(), QString("1/12"));
    }

    void sendingTheMonth() {
        Okno o;
        sql::Database b = o.baza();
        // The blank rows made at the opening are removed first, otherwise the full rows would
        // stand beside them and the blank ones would count as gaps.
        b.exec("DELETE FROM BadanieZwalczanie");
        pelnyMiesiac(b);
        b.close();
        // the month as chosen from the list names the file and the subject
        auto* mc = o.c<QComboBox>("ComboMc");
        // The list starts with January at index 0, so March is 2. The chosen name goes into the
        // file name and the subject as it stands in the list, "Marzec", and not in the capitals
        // the window opens with.
        mc->setCurrentIndex(2);
        Q_EMIT mc->activated(2);
        o.m.fx.messages.clear();
        o.m.mailDad->setText("dad@wiw.pl");
        // No to the first question: nothing happens
        o.klik("ComWyslij");
        QCOMPARE(o.m.fx.messages.titles(), QStringList{"PYTANIE"});
        QVERIFY(o.m.pliki.dialogs.isEmpty());
        o.m.fx.messages.clear();
        // Two questions have to be answered Yes: the first before the file is made, the second
        // before it is sent.
        o.m.tak = {"Zostaną wysłane", "Plik przygotowany"};
        const QString cel = o.m.fx.local(R"(C:\Tavrel\Eksport\)") + "20240315/spr.txt";
        o.m.pliki.choose(cel);
        o.klik("ComWyslij");
        QCOMPARE(o.m.fx.messages.titles(), (QStringList{"PYTANIE", "Wysyłanie!"}));
        // The dialog proposes a folder of the working date and a name with the district, month and
        // version. The test chooses another name, so the attachment checked below must follow the
        // choice and not the proposal.
        QVERIFY2(o.m.pliki.dialogs[0].dir.endsWith("20240315/SprawozdaniaChA_PIW1401_Marzec2024" + WersjaPliku() + ".txt"),
                 qPrintable(o.m.pliki.dialogs[0].dir));
        QCOMPARE(Glowne::czytaj(cel), Bajty(liniePelnegoMiesiaca()));
        QCOMPARE(o.m.wyslane.size(), 1);
        QCOMPARE(o.m.wyslane[0].adresat, QString("dad@wiw.pl"));
        QCOMPARE(o.m.wyslane[0].temat, QString("SprawozdaniaGIW_Powiat: 1401, m-c: Marzec"));
        QCOMPARE(o.m.wyslane[0].zalacznik, cel);
        // complete, but the grid of the district is empty: nothing to export
        o.baza().exec("UPDATE BadanieZwalczanie SET KodPIW = '0201'");
        // Choosing the month again reloads the grids. Without it the window would still show the
        // rows as they were before the change.
        Q_EMIT mc->activated(2);
        o.m.fx.messages.clear();
        o.klik("ComWyslij");
        QCOMPARE(o.m.fx.messages.texts().last(), QString("Brak pozycji do Eksportu!"));
        // Still the one dialog of the successful sending: the empty grid is noticed before a file
        // name is asked for.
        QCOMPARE(o.m.pliki.dialogs.size(), 1);
        // a gap stops before the dialog
        o.baza().exec("UPDATE Statusy SET WolneLiSt = NULL");
        o.m.fx.messages.clear();
        o.klik("ComWyslij");
        QCOMPARE(o.m.fx.messages.titles(), (QStringList{"PYTANIE", "INFORMACJA"}));
        QCOMPARE(o.m.pliki.dialogs.size(), 1);
    }
};
TAVREL_TEST(FormSzczepBadZwalczTest)

// The vaccination report's row: "Przelicz" and the save checks as tables of B..H.
class SprawozdanieSzczepienTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // C is the sum E + F + G, and D is C x 100 : B to two places. With B = 8 and C = 1 that is 100
    // : 8 = 12,5, and with B = 3 it is 33,33. D stays empty where B or C is empty or zero.
    void computeCAndD_data() {
        QTest::addColumn<QStringList>("pola");  // B..H
        QTest::addColumn<QString>("c");
        QTest::addColumn<QString>("d");
        QTest::newRow("C=1 B=8") << QStringList{"8", "1", "", "1", "0", "0", "1"} << "1" << "12,5";
        QTest::newRow("C=1 B=3") << QStringList{"3", "1", "", "", "1", "", ""} << "1" << "33,33";
        QTest::newRow("C=3 B=8") << QStringList{"8", "3", "", "1", "1", "1", ""} << "3" << "37,5";
        QTest::newRow("C=0") << QStringList{"8", "0", "5", "", "", "", ""} << "0" << "";
        QTest::newRow("B empty") << QStringList{"", "2", "5", "2", "", "", ""} << "2" << "";
        QTest::newRow("B zero") << QStringList{"0", "2", "5", "2", "", "", ""} << "2" << "";
        // The two results part here: C is counted anew as 0 + 2 + 3 = 5, while D reads the C box
        // as it stands, and "x" there counts as 0, so D stays empty.
        QTest::newRow("letters count 0") << QStringList{"10", "x", "", "x", "2", "3", ""} << "5" << "";
        // 999999999 x 100 needs more than 32 bits, so the product must be formed in a wider type.
        // The sum is "0" because E, F and G are empty.
        QTest::newRow("C x 100 beyond 32 bits") << QStringList{"999999999", "999999999", "", "", "", "", ""} << "0"
                                                << "100";
        QTest::newRow("refused texts count 0") << QStringList{"8", "1.5", "", "+1", "2,5", "3", ""} << "3" << "";
    }
    void computeCAndD() {
        QFETCH(QStringList, pola);
        QFETCH(QString, c);
        QFETCH(QString, d);
        // Both functions get the same boxes, so D does not see the C just worked out. In the
        // window the user has to recount C first and D after it.
        QCOMPARE(PrzeliczC(pola), c);
        QCOMPARE(PrzeliczD(pola), d);
    }

    void saveChecks_data() {
        QTest::addColumn<QStringList>("pola");
        QTest::addColumn<QString>("komunikat");  // "" saved
        QTest::addColumn<int>("pole");
        const QString wprowadz = "Wprowadź wartość liczbową do pola: ";
        const QString suma = "Suma pól: E, F, G jest różna od C\nPopraw lub kliknij przelicz!";
        const QString dNiezgodne = "Wartość pola D jest niezgodna z wartościami pól: (Cx100):B\nPopraw lub kliknij przelicz!";
        QTest::newRow("complete") << QStringList{"8", "1", "12,5", "1", "0", "0", "4"} << "" << -1;
        // D may also be given as a whole number if it is the exact value rounded half to even:
        // 12,5 allows 12 and refuses 13, while 37,5 allows 38 and refuses 37.
        QTest::newRow("D 12 passes") << QStringList{"8", "1", "12", "1", "0", "0", "4"} << "" << -1;
        QTest::newRow("D 13 refused") << QStringList{"8", "1", "13", "1", "0", "0", "4"} << dNiezgodne << int(D);
        QTest::newRow("D 38 of 37,5") << QStringList{"8", "3", "38", "1", "1", "1", "4"} << "" << -1;
        QTest::newRow("D 37 of 37,5") << QStringList{"8", "3", "37", "1", "1", "1", "4"} << dNiezgodne << int(D);
        QTest::newRow("C 0, D empty") << QStringList{"8", "0", "", "0", "0", "0", "0"} << "" << -1;
        // An empty C counts as 0, so it agrees with E + F + G = 0 and needs no percentage. B and E
        // to H have no such allowance and must be filled in.
        QTest::newRow("C empty as 0") << QStringList{"8", "", "", "0", "0", "0", "0"} << "" << -1;
        QTest::newRow("B missing") << QStringList{"", "1", "12,5", "1", "0", "0", "4"}
                                   << wprowadz + "ILOŚĆ STAD W POWIECIE WG PLW" << int(B);
        QTest::newRow("E missing") << QStringList{"8", "1", "12,5", "", "0", "0", "4"}
                                   << wprowadz + "ILOŚĆ STAD ZWALCZANYCH SZCZEPIENIEM" << int(E);
        QTest::newRow("F letters") << QStringList{"8", "1", "12,5", "1", "x", "0", "4"}
                                   << wprowadz + "ILOŚĆ STAD ZWALCZANYCH PRZEZ NIEZWŁOCZNY UBÓJ" << int(F);
        QTest::newRow("G missing") << QStringList{"8", "1", "12,5", "1", "0", "", "4"}
                                   << wprowadz + "ILOŚĆ STAD ZWALCZANYCH PRZEZ ODROCZONY UBÓJ" << int(G);
        // D would be right, as 2 x 100 : 8 = 25, but E + F + G is 1 and not 2. The refusal names
        // the box C.
        QTest::newRow("sum differs") << QStringList{"8", "2", "25", "1", "0", "0", "4"} << suma << int(C);
        const QString calkowita = " nie jest liczbą całkowitą (same cyfry, np. 12). Popraw!";
        QTest::newRow("C letters") << QStringList{"8", "abc", "", "0", "0", "0", "4"}
                                   << "Wartość w polu „ILOŚĆ STAD ZAKAŻONYCH WG AKTUALNEGO STANU”" + calkowita << int(C);
        QTest::newRow("D letters") << QStringList{"8", "1", "abc", "1", "0", "0", "4"}
                                   << "Wartość w polu „AKTUALNY % ZAKAŻENIA STAD W POWIECIE” nie jest liczbą (cyfry z przecinkiem dziesiętnym, np. 12,50). Popraw!"
                                   << int(D);
        QTest::newRow("D three places") << QStringList{"8", "1", "12,501", "1", "0", "0", "4"}
                                        << "Wartość w polu „AKTUALNY % ZAKAŻENIA STAD W POWIECIE” może mieć najwyżej 2 miejsca po przecinku. Popraw!"
                                        << int(D);
        // A text that is no number is treated like an empty box and gets the same request to enter
        // a value. B comes before the empty E, so B is the one named.
        QTest::newRow("B with a point, before E") << QStringList{"8.0", "1", "12,5", "", "0", "0", "4"}
                                                  << wprowadz + "ILOŚĆ STAD W POWIECIE WG PLW" << int(B);
        QTest::newRow("E a plus") << QStringList{"8", "1", "12,5", "+1", "0", "0", "4"}
                                  << wprowadz + "ILOŚĆ STAD ZWALCZANYCH SZCZEPIENIEM" << int(E);
        QTest::newRow("F an exponent") << QStringList{"8", "1", "12,5", "1", "0e1", "0", "4"}
                                       << wprowadz + "ILOŚĆ STAD ZWALCZANYCH PRZEZ NIEZWŁOCZNY UBÓJ" << int(F);
        // The text is a number, only too long, so the message gives the limit instead of asking
        // for a value. The same holds for the fraction in G and the negative H below.
        QTest::newRow("B too long") << QStringList{"1000000000", "1", "12,5", "1", "0", "0", "4"}
                                    << "Wartość w polu „ILOŚĆ STAD W POWIECIE WG PLW” jest zbyt duża lub zbyt długa: najwyżej 999999999. Popraw!"
                                    << int(B);
        QTest::newRow("G a fraction") << QStringList{"8", "1", "12,5", "1", "0", "0,5", "4"}
                                      << "Wartość w polu „ILOŚĆ STAD ZAKAŻONYCH (ODROCZONY UBÓJ)” musi być liczbą całkowitą, bez miejsc po przecinku. Popraw!"
                                      << int(G);
        QTest::newRow("H below zero") << QStringList{"8", "1", "12,5", "1", "0", "0", "-4"}
                                      << "Wartość w polu „ILOŚĆ WSZYSTKICH STAD SZCZEPIONYCH W POWIECIE (E+STADA POWIĄZANE)” nie może być ujemna. Popraw!"
                                      << int(H);
        QTest::newRow("H missing") << QStringList{"8", "1", "12,5", "1", "0", "0", ""}
                                   << wprowadz + "ILOŚĆ WSZYSTKICH STAD SZCZEPIONYCH W POWIECIE (E+ STADA POWIĄZANE)"
                                   << int(H);
        QTest::newRow("first failing check wins") << QStringList{"", "", "x", "", "", "", ""}
                                                  << wprowadz + "ILOŚĆ STAD W POWIECIE WG PLW" << int(B);
    }
    void saveChecks() {
        QFETCH(QStringList, pola);
        QFETCH(QString, komunikat);
        QFETCH(int, pole);
        const QStringList nazwy{"B", "C", "D", "E", "F", "G", "H"};
        const auto o = SprawdzSprawozdanie(pola, nazwy);
        QCOMPARE(o ? o->okno.text : QString(), komunikat);
        // A row without a refusal has the index -1, for which value() returns an empty text. That
        // matches the empty box name used when the check returns nothing.
        QCOMPARE(o ? o->pole : QString(), nazwy.value(pole));
    }

    void windowEditsTheMonthRow() {
        Glowne m{Kod, QDate(2024, 3, 15)};
        robocze();
        // a row of the older layout: no kind
        sql::Database b = miesiac(2024, 3);
        b.insert("Sprawozdanie", {{"MC", "3"}, {"KodPIW", "0201"}, {"IloscStad", 5}});
        b.close();
        auto* w = FormSzczepSpr::instancja();
        w->przygotujOtwarcie(true);
        w->show();
        auto c = [&](const QString& n) { return w->findChild<QWidget*>(n); };
        auto pole = [&](const QString& n) { return w->findChild<QLineEdit*>("Text" + n); };
        auto* siatka = w->findChild<QTableView*>("DBGridPlan");
        // The window shows the row although its district is not the active one. A second row would
        // make the month's report ambiguous, so none is added.
        QCOMPARE(siatka->model()->rowCount(), 1);  // another district's row: no second one
        QCOMPARE(siatka->model()->index(0, 3).data().toString(), QString("5"));
        sql::Database spr = sql::Database::open(m.fx.local(PlikMiesiaca(Kod, 2024, 3)));
        // Opening the window gave the older row its missing type. The search by type would
        // otherwise not find it.
        QCOMPARE(spr.scalar("SELECT Typ FROM Sprawozdanie").toString(), QString("MC"));
        // a double click opens the frame; Przelicz below C and D
        Q_EMIT siatka->doubleClicked(siatka->model()->index(0, 0));
        QVERIFY(c("FrameZ")->isVisible());
        QVERIFY(!c("ComZamk")->isEnabled());
        QCOMPARE(pole("IloscStad")->text(), QString("5"));
        pole("IloscStad")->setText("8");
        pole("Szczepieniem")->setText("1");
        pole("NiezwlocznyUboj")->setText("0");
        pole("OdroczonyUboj")->setText("0");
        // "Pobierz": the herds vaccinated in the month
        spr.insert("Partia", {{"Partia", 1}, {"NrGospod", "PL-A"}, {"BadanieNr", "2"}});
        qobject_cast<QPushButton*>(c("ComSzczepieniem"))->click();
        QCOMPARE(pole("Szczepieniem")->text(), QString("1"));
        // C has to be recounted before D, because D reads the C box: 1 + 0 + 0 = 1, then 1 x 100 :
        // 8 = 12,5.
        qobject_cast<QPushButton*>(c("ComZakazonych"))->click();
        qobject_cast<QPushButton*>(c("ComProcentZakazenia"))->click();
        QCOMPARE(pole("Zakazonych")->text() + "/" + pole("ProcentZakazenia")->text(), QString("1/12,5"));
        // H missing: refused, focus on H, nothing written
        m.fx.messages.clear();
        qobject_cast<QPushButton*>(c("ComZapiszFrZ"))->click();
        QCOMPARE(m.fx.messages.titles(), QStringList{"INFORMACJA"});
        QVERIFY(c("FrameZ")->isVisible());
        // The file still holds the 5 from before, though the box already says 8: the refused save
        // has written no part of the row.
        QCOMPARE(spr.scalar("SELECT IloscStad FROM Sprawozdanie").toInt(), 5);
        pole("WszystkieSzczepione")->setText("4");
        qobject_cast<QPushButton*>(c("ComZapiszFrZ"))->click();
        QVERIFY(!c("FrameZ")->isVisible());
        const auto r = spr.first("SELECT * FROM Sprawozdanie");
        QCOMPARE(r->value("IloscStad").toInt(), 8);
        QCOMPARE(r->value("ProcentZakazenia").toDouble(), 12.5);
        QCOMPARE(r->value("WszystkieSzczepione").toInt(), 4);
        QCOMPARE(siatka->model()->index(0, 5).data().toString(), QString("12,5"));
        delete w;
    }

    // The month's report window names its district by its office's town in the district list,
    // on each desktop: shown whole where the window has the room ("Nowy Sącz", not "Nowy Sąc").
    void theDistrictListShowsItsTownWhole_data() { Pulpity(); }
    void theDistrictListShowsItsTownWhole() {
        QFETCH(QSize, ekran);
        Glowne m{Kod, QDate(2024, 3, 15)};
        robocze();
        // The long name has to be in the district list before the window is made, since the window
        // fills its list from there.
        g().BazaStale.exec(QStringLiteral("UPDATE PIW SET Miasto = ? WHERE IDPIW = ?"), {QStringLiteral("Grodzisk Wielkopolski"), Kod});
        const Pulpit pulpit(ekran);
        auto* w = FormSzczepSpr::instancja();
        w->przygotujOtwarcie(true);
        w->show();
        // Lets the pending layout and paint events run. Before that the sizes of the controls are
        // not final and measuring them would say nothing.
        QApplication::processEvents();
        QCOMPARE(w->findChild<QComboBox*>(QStringLiteral("ComboPIW"))->currentText(), QStringLiteral("Grodzisk Wielkopolski"));
        const QStringList wady = UcieteMieszczace(w);
        // Deleted before the check, because a failing QVERIFY2 returns at once and would leave the
        // window behind for the next desktop.
        delete w;
        QVERIFY2(wady.isEmpty(), qPrintable(wady.join('\n')));
    }

    void hiddenVaccinationFile() {
        Glowne m{Kod, QDate(2024, 3, 15)};
        sql::Database b = miesiac(2024, 3);
        // C left empty: two adjacent separators
        b.insert("Sprawozdanie", wiersz(TypMc, 3, {{"IloscStad", 8}, {"ProcentZakazenia", 12.5}, {"Szczepieniem", 1},
                                                  {"NiezwlocznyUboj", 0}, {"OdroczonyUboj", 0}, {"WszystkieSzczepione", 4}}));
        b.close();
        auto* w = FormSzczepSpr::instancja();
        w->przygotujOtwarcie(true);
        w->show();
        auto* wyslij = w->findChild<QPushButton*>("ComWyslij");
        // The button is not shown, but click() works on a hidden button as long as it is enabled,
        // so the test can still drive what lies behind it.
        QVERIFY(!wyslij->isVisible());
        auto* mc = w->findChild<QComboBox*>("ComboMc");
        mc->setCurrentIndex(2);
        Q_EMIT mc->activated(2);
        m.mailDad->setText("dad@wiw.pl");
        m.tak = {"Plik przygotowany"};
        const QString cel = m.fx.local(R"(C:\Tavrel\Eksport\)") + "20240315/spr.txt";
        m.pliki.choose(cel);
        m.fx.messages.clear();
        wyslij->click();
        QCOMPARE(m.fx.messages.titles(), QStringList{"Wysyłanie!"});  // no first question, no check
        // This file has a name of its own, without a version, and the older shape: a heading
        // parted by ";" and one line of fields. The empty C keeps its place, so 8 is followed by
        // an empty field and then 12,5.
        QVERIFY(m.pliki.dialogs[0].dir.endsWith("20240315/Sprawozdanie_PIW1401_Marzec2024.txt"));
        QCOMPARE(Glowne::czytaj(cel),
                 Bajty({"SPRAWOZDANIE;PIW;1401;MC;Marzec|", L({"3", "1401", "Łódź", "8", "", "12,5", "1", "0", "0", "4"})}));
        QCOMPARE(m.wyslane.size(), 1);
        QCOMPARE(m.wyslane[0].temat, QString("Szczepienia-BadanieZwalczanie_Powiat: 1401, m-c: Marzec"));
        delete w;
    }
};
TAVREL_TEST(SprawozdanieSzczepienTest)

namespace {

// Monitoring batches of the year 2024: results dates decide the month, not the file.
void monitoringRoku() {
    // `mc` is the month of the file a batch is stored in, `wyniki` the date of its results. The
    // two differ for some batches, as the count must go by the date. A null `badanieNrX` stands
    // for a batch without an examination number.
    struct P {
        int mc, partia;
        const char* nr;
        const char* badanieNrX;
        QVariant wyniki;
    };
    struct S {
        int mc, id, partia;
        const char* gosp;
        int probek;
    };
    // batch 1 (file 2, results in March), 2 (file 3, March, number empty), 3 (file 3,
    // April), 4 (file 3, March, examination 2), 5 (file 3, March, no monitoring), 6 (no date)
    const QList<P> partie{{2, 1, "M", "1", QDate(2024, 3, 2)}, {3, 2, "m", nullptr, QDate(2023, 3, 30)},
                          {3, 3, "M", "1", QDate(2024, 4, 1)}, {3, 4, "M", "2", QDate(2024, 3, 5)},
                          {3, 5, "1", "1", QDate(2024, 3, 5)}, {3, 6, "M", "1", QVariant()}};
    // Herd A appears in two files and in two spellings, "PL-A" and "pl-a". It must still be one
    // herd, so the herds are gathered over the whole year before they are counted.
    const QList<S> siedziby{{2, 10, 1, "PL-A", 3}, {3, 20, 2, "pl-a", 2}, {3, 21, 2, "PL-B", 1}, {3, 30, 3, "PL-C", 4},
                            {3, 40, 4, "PL-D", 5}, {3, 50, 5, "PL-E", 6}, {3, 60, 6, "PL-F", 7}};
    for (int mc : {2, 3}) {
        db::programy::TworzBazyAuj(PlikAujeszky(Kod, 2024, mc), okres(2024, mc));
        const sql::Database b = g().BazaProgramu;
        for (const P& p : partie)
            if (p.mc == mc)
                b.insert("Partia", {{"Partia", p.partia}, {"BadanieNr", p.nr},
                                    {"BadanieNrX", p.badanieNrX ? QVariant(p.badanieNrX) : QVariant()}, {"DataWyniki", p.wyniki}});
        // Sample numbers run on through all seats of one file and start again in the next, so a
        // number alone does not identify a sample across the year.
        int nr = 0;
        for (const S& s : siedziby)
            if (s.mc == mc) {
                b.insert("PartiaG", {{"PartiaG", s.id}, {"Partia", s.partia}, {"NrGospod", s.gosp}});
                for (int i = 0; i < s.probek; ++i) b.insert("Badanie", {{"PartiaG", s.id}, {"NrProbki", ++nr}});
            }
    }
    // The handle still points to the March file. It is closed because the count opens the files of
    // the year itself.
    g().BazaProgramu.close();
}

}  // namespace

class StatusyMonitoringTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void examinedHerdsOfTheMonitoring_data() {
        QTest::addColumn<int>("miesiac");
        QTest::addColumn<QString>("badanie");
        QTest::addColumn<qint64>("stada");
        QTest::addColumn<qint64>("zwierzeta");
        // March, examination 1: batch 1 (A, 3) and batch 2 without a number (A again, B): 2 herds, 6 samples
        QTest::newRow("March 1") << 3 << "1" << qint64(2) << qint64(6);
        // Batch 4 alone has number 2: herd D with 5 samples. Batch 2, which has no number, belongs
        // to examination 1 and must not appear here.
        QTest::newRow("March 2") << 3 << "2" << qint64(1) << qint64(5);
        // Batch 3 lies in the March file but has results of 1 April, so herd C and its 4 samples
        // count for April.
        QTest::newRow("April 1") << 4 << "1" << qint64(1) << qint64(4);
        QTest::newRow("May none") << 5 << "1" << qint64(0) << qint64(0);
    }
    void examinedHerdsOfTheMonitoring() {
        QFETCH(int, miesiac);
        QFETCH(QString, badanie);
        QFETCH(qint64, stada);
        QFETCH(qint64, zwierzeta);
        Glowne m;
        robocze();
        monitoringRoku();
        int miesiace = 0;
        // The callback is called once for each month of the year, whether or not that month has a
        // file: twelve calls here with only two files present. A window can use it to show
        // progress.
        const Zliczenie z = LiczZbadaneStada(Kod, 2024, miesiac, badanie, g().BazaRobot, [&] { ++miesiace; });
        QCOMPARE(z.stada, stada);
        QCOMPARE(z.zwierzeta, zwierzeta);
        QCOMPARE(miesiace, 12);
        QCOMPARE(g().BazaRobot.scalar("SELECT COUNT(*) FROM StadoTMP").toLongLong(), stada);
    }
    void examinedHerdsOfAYearWithoutFiles() {
        Glowne m;
        robocze();
        const Zliczenie z = LiczZbadaneStada(Kod, 2020, 3, "1", g().BazaRobot);
        QCOMPARE(z.stada + z.zwierzeta, 0);
        try {
            // An examination that is not a number is an error and not a count of zero, so a wrong
            // choice in the list cannot pass for a month without tests.
            LiczZbadaneStada(Kod, 2024, 3, "x", g().BazaRobot);
            QFAIL("no error");
        } catch (const Blad& b) {
            QCOMPARE(b.numer, 13);
        }
    }

    void statusWindowRowsEditingAndSum() {
        Glowne m{Kod, QDate(2024, 1, 10)};
        // December of the year before holds the running totals
        sql::Database grudzien = miesiac(2023, 12);
        // The totals run from 100 to 111 over the twelve status counts, so the third is 102 and
        // the last 111.
        grudzien.insert("Statusy", wiersz(TypNarastajaco, 12, liczbyRaportu(Statusy(), 100)));
        grudzien.close();
        m.fx.messages.clear();
        auto* w = FormSzczepStatusy::instancja();
        w->przygotujOtwarcie(true);
        w->show();
        auto siatka = [&](const char* n) { return w->findChild<QTableView*>(n); };
        auto pole = [&](const QString& n) { return w->findChild<QLineEdit*>("Text" + n); };
        auto klik = [&](const char* n) { w->findChild<QPushButton*>(n)->click(); };
        QCOMPARE(w->objectName(), QString("FormSzczepStatusy"));
        QCOMPARE(siatka("DBGridMc")->model()->rowCount(), 1);
        QCOMPARE(siatka("DBGridNar")->model()->rowCount(), 1);
        QCOMPARE(siatka("DBGridMc")->model()->columnCount(), 14);
        QCOMPARE(siatka("DBGridMc")->model()->headerData(1, Qt::Horizontal).toString(), QString("Powiat"));
        QCOMPARE(w->findChild<QLabel*>("LabMc")->text(), QString("MIESIĄC: STYCZEŃ"));
        // the month row saved, then the cumulative row summed with December
        klik("ComEdytujMc");
        QVERIFY(!w->findChild<QWidget*>("ComNarastajaco")->isVisible());
        for (int i = 0; i < Statusy().liczby.size(); ++i) pole(Statusy().liczby[i].pole)->setText(QString::number(i + 1));
        siatka("DBGridNar")->selectRow(0);  // another grid clicked under the open frame
        klik("ComZapiszFrZ");
        klik("ComEdytuj");
        QVERIFY(w->findChild<QWidget*>("ComNarastajaco")->isVisible());
        // Saving the month row has not touched the cumulative one. Its figures appear only when
        // the summing button is pressed.
        QVERIFY(pole("DoZbadaniaLiSt")->text().isEmpty());
        klik("ComNarastajaco");
        // The two planned counts are copied from the month, 1 and 2. From the third on the totals
        // of December are added: 3 + 102 = 105, and for the last 12 + 111 = 123.
        QCOMPARE(pole("DoZbadaniaLiSt")->text() + "," + pole("DoZbadaniaLiZw")->text() + "," + pole("ZbadaneLiSt")->text() +
                     "," + pole("PonownieWynikDodOgLiZw")->text(),
                 QString("1,2,105,123"));
        QVERIFY(m.fx.messages.texts().filter("Stwierdzono").isEmpty());
        klik("ComZapiszFrZ");
        const sql::Database b = sql::Database::open(m.fx.local(PlikMiesiaca(Kod, 2024, 1)));
        QCOMPARE(b.scalar("SELECT ZbadaneLiSt FROM Statusy WHERE Typ = 'MC'").toInt(), 3);
        QCOMPARE(b.scalar("SELECT ZbadaneLiSt FROM Statusy WHERE Typ = 'NARASTAJĄCO'").toInt(), 105);
        delete w;
    }

    void monitoringAsksForAnExaminationAndUpgradesOldFiles() {
        Glowne m{Kod, QDate(2024, 3, 10)};
        // February made before examination numbers: its cumulative row becomes examination 1
        sql::Database luty = miesiac(2024, 2);
        // Rebuilds the older layout by removing the column, and the row inserted next therefore
        // has no examination number at all.
        luty.dropColumn("StalyMonitoring", "BadanieNrX");
        luty.insert("StalyMonitoring", wiersz(TypNarastajaco, 2, liczbyRaportu(StalyMonitoring(), 10)));
        luty.close();
        m.fx.messages.clear();
        auto* w = FormSzczepStalyM::instancja();
        w->przygotujOtwarcie(true);
        w->show();
        auto siatka = [&](const char* n) { return w->findChild<QTableView*>(n); };
        auto pole = [&](const QString& n) { return w->findChild<QLineEdit*>("Text" + n); };
        auto klik = [&](const char* n) { w->findChild<QPushButton*>(n)->click(); };
        // examination 1 of March: asked, answered No, nothing made
        QVERIFY(m.fx.messages.texts().last().startsWith("Brak pól do uzupełnienia monitoringu 1\n"));
        QCOMPARE(m.fx.messages.titles().last(), QString("PYTANIE"));
        QCOMPARE(siatka("DBGridMc")->model()->rowCount(), 0);
        // examination 1 again with Yes
        m.tak = {"Brak pól"};
        // Choosing the examination again repeats the question, so an earlier No is not final and
        // the rows can still be made.
        auto* nr = w->findChild<QComboBox*>("ComboBadanieNrX");
        nr->setCurrentIndex(0);
        Q_EMIT nr->activated(0);
        QCOMPARE(siatka("DBGridMc")->model()->rowCount(), 1);
        QCOMPARE(siatka("DBGridMc")->model()->index(0, 0).data().toString(), QString("1"));
        // the month row saved, the cumulative row summed with February's (now examination 1)
        klik("ComEdytujMc");
        QVERIFY(w->findChild<QWidget*>("ComZbadano")->isVisible());
        QCOMPARE(w->findChild<QLabel*>("LabNarastajaco")->text(), QString("MONITORING  1"));
        for (int i = 0; i < StalyMonitoring().liczby.size(); ++i)
            pole(StalyMonitoring().liczby[i].pole)->setText(QString::number(i + 1));
        klik("ComZapiszFrZ");
        klik("ComEdytuj");
        klik("ComNarastajaco");
        // copied: OgolnaLiSt 1, DoZbadaniaLiZw 5; summed: ZbadaneLiSt 6 + 15
        QCOMPARE(pole("OgolnaLiSt")->text() + "," + pole("DoZbadaniaLiZw")->text() + "," + pole("ZbadaneLiSt")->text(),
                 QString("1,5,21"));
        // The number was written into the file of February itself and not just assumed while
        // summing, so the file no longer has the old layout.
        QCOMPARE(sql::Database::open(m.fx.local(PlikMiesiaca(Kod, 2024, 2)))
                     .scalar("SELECT BadanieNrX FROM StalyMonitoring")
                     .toString(),
                 QString("1"));
        klik("ComAnulujFrZ");
        // deleting the examination: No keeps it, Yes removes both rows
        m.tak = {};
        klik("ComUsun");
        QCOMPARE(siatka("DBGridMc")->model()->rowCount(), 1);
        m.tak = {"Czy na pewno usunąć"};
        klik("ComUsun");
        QCOMPARE(m.fx.messages.texts().last(), QString("Czy na pewno usunąć monitoring 1 z m-ca: MARZEC?"));
        QCOMPARE(siatka("DBGridMc")->model()->rowCount() + siatka("DBGridNar")->model()->rowCount(), 0);
        delete w;
    }

    void statusWindowOnAFileWithoutItsTable() {
        Glowne m{Kod, QDate(2024, 3, 10)};
        sql::Database b = miesiac(2024, 3);
        b.dropTable("Statusy");
        b.close();
        m.fx.messages.clear();
        auto* w = FormSzczepStatusy::instancja();
        w->przygotujOtwarcie(true);
        w->show();
        QCOMPARE(m.fx.messages.texts(),
                 QStringList{"Niepełny zestaw tabel!\nW oknie głównym programu zmień m-c na MARZEC i uruchom moduł "
                             "szczepień!\nZostaną automatycznie uzupełnione wymagane pola!"});
        // The window tells the user what to do and stays hidden, as it would have no rows to show
        // or to save.
        QVERIFY(w->isHidden());
        delete w;
    }

    void monitoringSaveKeepsTheExaminationItWasOpenedOn() {
        Glowne m{Kod, QDate(2024, 3, 10)};
        m.tak = {"Brak pól"};
        auto* w = FormSzczepStalyM::instancja();
        w->przygotujOtwarcie(true);
        w->show();
        w->findChild<QPushButton*>("ComEdytujMc")->click();
        w->findChild<QLineEdit*>("TextOgolnaLiSt")->setText("77");
        // another examination chosen under the open frame: its rows are made and shown
        auto* nr = w->findChild<QComboBox*>("ComboBadanieNrX");
        // Unlike the month in the eradication window, the examination can be changed while the
        // frame is open. The save must therefore remember the row it was opened on.
        QVERIFY(nr->isEnabled());
        nr->setCurrentIndex(1);
        Q_EMIT nr->activated(1);
        QCOMPARE(w->findChild<QTableView*>("DBGridMc")->model()->index(0, 0).data().toString(), QString("2"));
        w->findChild<QPushButton*>("ComZapiszFrZ")->click();
        const sql::Database b = sql::Database::open(m.fx.local(PlikMiesiaca(Kod, 2024, 3)));
        // The 77 went to examination 1, although the grids showed examination 2 at the time of
        // saving. The count in the next line shows that no other row received figures.
        QCOMPARE(b.scalar("SELECT BadanieNrX FROM StalyMonitoring WHERE OgolnaLiSt = 77").toString(), QString("1"));
        QCOMPARE(b.scalar("SELECT COUNT(*) FROM StalyMonitoring WHERE OgolnaLiSt IS NOT NULL").toInt(), 1);
        delete w;
    }
};
TAVREL_TEST(StatusyMonitoringTest)

// The printouts of the four windows: the shown rows copied into the work tables, the title,
// and each template rendered as a PDF over them.
class SprawozdaniaWydrukiTest : public QObject {
    Q_OBJECT
    QList<report::Report> wydruki;

    // The report rendered from the source templates, written as PDF, its pages' text.
    static QString tekst(const report::Report& r, const QString& pdf) {
        const report::Reports szablony(tavrel::test::RaportyZrodla());
        szablony.toPdf(r, g().BazaRobot, pdf);
        QFile f(pdf);
        // A real PDF starts with these four bytes. If the file is missing or is something else,
        // the empty text returned makes the caller's search for a word fail.
        if (!f.open(QIODevice::ReadOnly) || !f.read(4).startsWith("%PDF")) return {};
        return szablony.render(r, g().BazaRobot)->pagesText().join(u'\n');
    }

private Q_SLOTS:
    // Qt Test calls init before each test slot and cleanup after it, also when the slot has
    // failed. Printouts are caught in `wydruki` in the meantime instead of going to a printer or a
    // preview.
    void init() {
        wydruki.clear();
        UstawWyjscieWydrukow([this](const report::Report& r) { wydruki << r; });
    }
    // The handler holds a pointer to this object, so it is taken out again before the object can
    // be destroyed.
    void cleanup() { UstawWyjscieWydrukow({}); }

    void eradicationReport() {
        Okno o;
        robocze();
        sql::Database b = o.baza();
        // Changes both rows of round 2, the month row and the cumulative one. The 7 is looked up
        // in the work table afterwards.
        b.exec("UPDATE BadanieZwalczanie SET ZbadanoLiSt = 7, DodatniOgLiZw = 12 WHERE Probobranie = '2'");
        b.close();
        auto* runda = o.c<QComboBox>("ComboProbobranie");
        runda->setCurrentText(" 2");
        Q_EMIT runda->activated(2);
        o.klik("ComDrukuj");
        QCOMPARE(wydruki.size(), 1);
        QCOMPARE(wydruki[0].templateName, QString("SzczepBadZwalcz"));
        QCOMPARE(wydruki[0].title, QString("CHOROBA AUJESZKYEGO BADANIE/ZWALCZANIE\rMIESIĄC: MARZEC, POWIAT: 1401-Łódź"));
        const sql::Database robot = g().BazaRobot;
        // The month grid goes to the first work table and the cumulative grid to the one ending in
        // 2. With one round chosen each gets a single row: what is shown is printed, not the whole
        // month.
        QCOMPARE(robot.scalar("SELECT COUNT(*) FROM BADANIEZWALCZANIE").toInt(), 1);
        QCOMPARE(robot.scalar("SELECT Typ FROM BADANIEZWALCZANIE2").toString(), TypNarastajaco);
        QCOMPARE(robot.scalar("SELECT ZbadanoLiSt FROM BADANIEZWALCZANIE").toInt(), 7);
        QVERIFY(robot.scalar("SELECT PrzewidzianoLiSt FROM BADANIEZWALCZANIE").isNull());  // Null stays Null
        // a second printout holds only its own rows
        runda->setCurrentText("wszystkie");
        Q_EMIT runda->activated(0);
        o.klik("ComDrukuj");
        // Three and not four: the work table is emptied before each printout, or the row of the
        // first would be printed again.
        QCOMPARE(robot.scalar("SELECT COUNT(*) FROM BADANIEZWALCZANIE").toInt(), 3);
        // after the printout the grid stands on its last row
        QCOMPARE(o.siatka("DBGridPlan")->currentIndex().row(), 2);
        const QString pdf = o.m.fx.program() + "/SzczepBadZwalcz.pdf";
        const QString t = tekst(wydruki.last(), pdf);
        QVERIFY2(t.contains("CHOROBA AUJESZKYEGO BADANIE/ZWALCZANIE") && t.contains("Zbadano"), qPrintable(t));
        // The picture of the page is made only when TAVREL_DOCS names a folder. An ordinary run
        // skips this step.
        if (const QString docs = qEnvironmentVariable("TAVREL_DOCS"); !docs.isEmpty()) {
            report::Reports szablony(tavrel::test::RaportyZrodla());
            QVERIFY(test::ObrazStrony(*szablony.render(wydruki.last(), g().BazaRobot)).save(docs + "/sprawozdanie_badanie_zwalczanie.png"));
        }
        // a month whose rows are another district's: nothing to print
        o.baza().exec("UPDATE BadanieZwalczanie SET KodPIW = '0201'");
        Q_EMIT runda->activated(0);
        o.m.fx.messages.clear();
        o.klik("ComDrukuj");
        QCOMPARE(o.m.fx.messages.texts(), QStringList{"Brak danych do wydruku!"});
        QCOMPARE(wydruki.size(), 2);
    }

    void vaccinationStatusAndMonitoringReports() {
        Glowne m{Kod, QDate(2024, 10, 15)};
        robocze();
        sql::Database b = miesiac(2024, 10);
        pelnyMiesiac(b);
        // pelnyMiesiac writes the month as "3" whatever file it is given, so the rows are moved to
        // October by hand.
        b.exec("UPDATE Sprawozdanie SET MC = '10'");
        b.exec("UPDATE Statusy SET MC = '10'");
        b.insert("Statusy", wiersz(TypNarastajaco, 10, liczbyRaportu(Statusy(), 60)));
        // The fixture's monitoring rows belong to examination 2. They are moved to 1, the
        // examination named in the expected title.
        b.exec("UPDATE StalyMonitoring SET MC = '10', BadanieNrX = '1'");
        b.close();
        struct Przypadek {
            // `wartosc` is a figure that must be readable on the printed page: 12,5 is the
            // percentage, 71 the last of the status counts that start at 60, and 50 the last
            // monitoring count that starts at 40.
            OknoMiesiaca* okno;
            QString szablon, tytul, tabela, wartosc;
        };
        auto* spr = FormSzczepSpr::instancja();
        spr->przygotujOtwarcie(true);
        spr->show();
        auto* st = FormSzczepStatusy::instancja();
        st->przygotujOtwarcie(true);
        st->show();
        auto* sm = FormSzczepStalyM::instancja();
        sm->przygotujOtwarcie(true);
        sm->show();
        const QList<Przypadek> przypadki{
            {spr, "SzczepSpr", "CHOROBA AUJESZKYEGO SPRAWOZDANIE DLA DAD: PAŹDZIERNIK 2024", "SprSzczep", "12,5"},
            {st, "SzczepStatusy", "CHOROBA AUJESZKYEGO - STATUSY\rMIESIĄC: PAŹDZIERNIK, POWIAT: 1401-Łódź", "Statusy2", "71"},
            {sm, "SzczepStalyM",
             "CHOROBA AUJESZKYEGO - STAŁY MONITORING\rMIESIĄC: PAŹDZIERNIK, MONITORING: 1, POWIAT: 1401-Łódź",
             "StalyMonitoring2", "50"}};
        for (const Przypadek& p : przypadki) {
            // Each window is judged by its own printout, so the list is emptied before the click
            // and must then hold exactly one.
            wydruki.clear();
            p.okno->findChild<QPushButton*>("ComDrukuj")->click();
            QCOMPARE(wydruki.size(), 1);
            QCOMPARE(wydruki[0].templateName, p.szablon);
            QCOMPARE(wydruki[0].title, p.tytul);
            QVERIFY(g().BazaRobot.scalar("SELECT COUNT(*) FROM " + p.tabela).toInt() >= 1);
            const QString t = tekst(wydruki[0], m.fx.program() + "/" + p.szablon + ".pdf");
            QVERIFY2(t.contains(p.wartosc), qPrintable(p.szablon + ": " + t));
        }
        delete spr;
        delete st;
        delete sm;
    }
};
TAVREL_TEST(SprawozdaniaWydrukiTest)

namespace {

// The first line stands before the heading and must be skipped, and so must the blank lines. Both
// AUJ lines share the code AUJ and paragraph 4300, which makes them one row. The first has a field
// too many, which is ignored. The table names come in lower and mixed case.
const QStringList PlikRozliczenia{
    "linia przed nagłówkiem|",
    "ROZLICZENIEKSIEGOWE;PIW;1401;2024;",
    "",
    "[TABELA]|koszty|",
    "AUJ|K1|Badania|szt|10|2,5|25|4300|20|0|uwaga|nadmiarowe|",
    "AUJ|K2|Badania|szt|5|||4300|||druga linia tego klucza|",
    "",
    "[TABELA]|Wydatki|",
    "SER|W|Paliwo|l|100|6|600|4210|480|0||",
};

// Gives "brak" for a table that does not exist and an empty text for one without rows, so the two
// cases can be told apart. The fixed order of rows keeps the text the same from run to run.
QString kosztyWiersze(const sql::Database& b, const QString& t) {
    QStringList r;
    if (!b.hasTable(t)) return "brak";
    for (const sql::Row& w : b.select("SELECT * FROM " + t + " ORDER BY KodParagraf, KodChoroba"))
        r << QStringList{w.text("KodPIW"), w.text("KodChoroba"), w.text("Koszty"), w.text("KodParagraf"),
                         w.text("IloscJednostek"), w.text("KosztJedBrutto"), w.text("Uwagi")}
                 .join(u'/');
    return r.join(u';');
}

}  // namespace

// The accounting settlement file read into the cost tables, as a table of files.
class RozliczenieTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void readsTheFile() {
        Glowne m;
        const sql::Database b = miesiac(2024, 3);
        // The result is the district code taken from the heading of the file, not from the data
        // lines, which do not have one.
        QCOMPARE(WczytajRozliczenie(b, PlikRozliczenia).value_or("-"), QString("1401"));
        // the repeated key keeps its last line; a table named in lower case; empty amounts Null
        QCOMPARE(kosztyWiersze(b, "KOSZTY"), QString("1401/AUJ/K2/4300/5//druga linia tego klucza"));
        QCOMPARE(kosztyWiersze(b, "WYDATKI"), QString("1401/SER/W/4210/100/6/"));
        // The file has no section for this table, so reading it must not have made the table.
        QCOMPARE(kosztyWiersze(b, "FAKTYCZNE"), QString("brak"));
        // read again: updated, not added
        WczytajRozliczenie(b, PlikRozliczenia);
        QCOMPARE(b.scalar("SELECT COUNT(*) FROM KOSZTY").toInt(), 1);
        // the district's rows deleted from every table, a missing one reported on its own
        QStringList bledy;
        // A deletion that fails is handed to the callback, and the next table is still dealt with.
        // One missing table therefore does not leave the rows of the others behind.
        UsunDanePIW(b, "1401", [&](const QString& t) { bledy << t; });
        QCOMPARE(bledy, (QStringList{"Usuwanie WYDATKIP Where KodPIW = '1401'", "Usuwanie FAKTYCZNE Where KodPIW = '1401'"}));
        QCOMPARE(b.scalar("SELECT COUNT(*) FROM KOSZTY").toInt() + b.scalar("SELECT COUNT(*) FROM WYDATKI").toInt(), 0);
    }

    void failingLineLeavesTheTables_data() {
        QTest::addColumn<QStringList>("linie");
        QTest::addColumn<int>("numer");
        QTest::addColumn<QString>("miejsce");
        const QString h = "ROZLICZENIEKSIEGOWE;PIW;1401";
        const QString t = "[TABELA]|KOSZTY|";
        // A good line with the same disease code and paragraph as a row already stored. If the
        // lines before the faulty one were kept, the stored K2 would turn into K and the
        // comparison at the end would fail.
        const QString dobry = "AUJ|K|Nowy|szt|1|1|1|4300|1|1||";
        QTest::newRow("no table line") << QStringList{h, dobry} << 5 << "wiersz 2";
        QTest::newRow("table without its name") << QStringList{h, "[TABELA]|KOSZTY"} << 5 << "wiersz 2";
        QTest::newRow("unknown table") << QStringList{h, "[TABELA]|INNE|", dobry} << 3078 << "wiersz 2";
        // Lines are counted from 1 with the heading included, so the faulty one after heading,
        // table and good line is "wiersz 4".
        QTest::newRow("ten fields") << QStringList{h, t, dobry, "AUJ|K|N|szt|1|1|1|4300|1|1|"} << 5 << "wiersz 4";
        // Where a single field is at fault its position is given too, also counted from 1: the
        // paragraph is field 8, the quantity field 5.
        QTest::newRow("paragraph no number") << QStringList{h, t, dobry, "AUJ|K|N|szt|1|1|1|abc|1|1||"} << 13
                                             << "wiersz 4, pole 8";
        QTest::newRow("amount no number") << QStringList{h, t, dobry, "AUJ|K|N|szt|x|1|1|4300|1|1||"} << 13
                                          << "wiersz 4, pole 5";
    }
    void failingLineLeavesTheTables() {
        QFETCH(QStringList, linie);
        QFETCH(int, numer);
        QFETCH(QString, miejsce);
        Glowne m;
        const sql::Database b = miesiac(2024, 3);
        // Fills the tables from a good file first, so that "unchanged" means rows that are still
        // there and not just empty tables.
        WczytajRozliczenie(b, PlikRozliczenia);
        const QString przed = kosztyWiersze(b, "KOSZTY") + kosztyWiersze(b, "WYDATKI");
        try {
            WczytajRozliczenie(b, linie);
            QFAIL("no refusal");
        } catch (const Blad& e) {
            QCOMPARE(e.numer, numer);
            QVERIFY2(e.opis.startsWith(miejsce), qPrintable(e.opis));
        }
        // All lines of a file count together: after the refusal both tables read as before,
        // although one good line may already have been taken in.
        QCOMPARE(kosztyWiersze(b, "KOSZTY") + kosztyWiersze(b, "WYDATKI"), przed);
    }

    void fileWithoutHeaderWritesNothing() {
        Glowne m;
        const sql::Database b = miesiac(2024, 3);
        // Without the heading there is no district to write the rows for, so the result is empty
        // and the cost table is not even created.
        QVERIFY(!WczytajRozliczenie(b, {"[TABELA]|KOSZTY|", "AUJ|K|N|szt|1|1|1|4300|1|1||"}));
        QVERIFY(!b.hasTable("KOSZTY"));
    }

    void hiddenControlsOfTheWindow() {
        Okno o;
        // The second district must be in the list before its file is read, because the window then
        // switches to the town that belongs to the file's code.
        g().BazaStale.insert("PIW", {{"IDPIW", "0201"}, {"Miasto", "Ciechanów"}});
        auto* wczytaj = o.c<QPushButton>("ComWczytaj");
        QVERIFY(!wczytaj->isVisible() && !o.c("OptionKoszty")->isVisible());
        const QString plik = o.m.fx.local(R"(C:\Tavrel\rozliczenie.txt)");
        QStringList linie = PlikRozliczenia;
        // Only the code in the heading changes. The data lines stay the same, which shows that the
        // heading alone decides the district of the rows.
        linie[1] = "ROZLICZENIEKSIEGOWE;PIW;0201;2024;";
        wymiana::ZapiszLinie(plik, linie);
        o.m.pliki.choose(plik);
        wczytaj->click();
        // the file's district is shown afterwards
        QCOMPARE(o.c<QComboBox>("ComboPIW")->currentText(), QString("Ciechanów"));
        QCOMPARE(o.c<QLabel>("LabIDPIW")->text(), QString("0201"));
        QCOMPARE(g().BazaProgramu.scalar("SELECT KodPIW FROM KOSZTY").toString(), QString("0201"));
        // a file without its header: the format box, nothing written
        wymiana::ZapiszLinie(plik, {"[TABELA]|KOSZTY|"});
        o.m.pliki.choose(plik);
        o.m.fx.messages.clear();
        wczytaj->click();
        QCOMPARE(o.m.fx.messages.titles(), QStringList{"WCZYTYWANIE"});
        // "wszystkie": no dialog
        o.c<QComboBox>("ComboPIW")->setCurrentText("wszystkie");
        // Remembered so that the check below can show that no file dialog was opened: the refusal
        // has to come before the choice of a file.
        const auto dialogi = o.m.pliki.dialogs.size();
        o.m.fx.messages.clear();
        wczytaj->click();
        QCOMPARE(o.m.fx.messages.texts(), QStringList{"Aby wczytać plik należy wybrać dowolny powiat, różny od 'wszystkie'!"});
        QCOMPARE(o.m.pliki.dialogs.size(), dialogi);
        // the grid of 0201 is empty: deleting only beeps
        o.c<QComboBox>("ComboPIW")->setCurrentText("Ciechanów");
        o.m.fx.messages.clear();
        o.klik("ComUsun");
        QVERIFY(o.m.fx.messages.texts().isEmpty());
        // back on the active district, its file read, its cost rows deleted after the question
        auto* powiat = o.c<QComboBox>("ComboPIW");
        powiat->setCurrentText("Łódź");
        Q_EMIT powiat->activated(0);
        wymiana::ZapiszLinie(plik, PlikRozliczenia);
        o.m.pliki.choose(plik);
        wczytaj->click();
        // One row for each district: the code is part of what makes a row distinct, so reading the
        // file of 1401 has not written over the row of 0201.
        QCOMPARE(g().BazaProgramu.scalar("SELECT COUNT(*) FROM KOSZTY").toInt(), 2);
        o.m.tak = {"Próba usunięcia"};
        o.klik("ComUsun");
        // Deleting is limited to the district shown. The row of the other one remains.
        QCOMPARE(g().BazaProgramu.scalar("SELECT KodPIW FROM KOSZTY").toString(), QString("0201"));
        QCOMPARE(g().BazaProgramu.scalar("SELECT COUNT(*) FROM KOSZTY").toInt(), 1);
        // an option marks itself only
        auto* koszty = o.c<QRadioButton>("OptionKoszty");
        auto* wydatki = o.c<QRadioButton>("OptionWydatki");
        wydatki->click();
        koszty->click();
        // The chosen option is shown in a larger font, and the one chosen before must go back to
        // the small size.
        QCOMPARE(koszty->font().pointSize(), 10);
        QCOMPARE(wydatki->font().pointSize(), 8);
    }
};
TAVREL_TEST(RozliczenieTest)

// Each report window, its edit frame open, fits a 1024x768 screen.
class SprawozdaniaUkladTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void windowsFitTheScreen() {
        Glowne m{Kod, QDate(2024, 3, 15)};
        QList<QDialog*> okna;
        okna << FormSzczepBadZwalcz::instancja();
        // instancja() gives the same window on each call, so this prepares the one just put into
        // the list.
        FormSzczepBadZwalcz::instancja()->przygotujOtwarcie(true);
        okna.last()->show();
        okna << FormSzczepSpr::instancja();
        FormSzczepSpr::instancja()->przygotujOtwarcie(true);
        okna.last()->show();
        okna << FormSzczepStatusy::instancja();
        FormSzczepStatusy::instancja()->przygotujOtwarcie(true);
        okna.last()->show();
        // The monitoring window asks before it makes its rows. Without this Yes its grid would be
        // empty and there would be no row to open the frame on.
        m.tak = {"Brak pól"};
        okna << FormSzczepStalyM::instancja();
        FormSzczepStalyM::instancja()->przygotujOtwarcie(true);
        okna.last()->show();
        for (QDialog* w : okna) {
            // The windows do not all have a separate button for the month row. Where it is
            // missing, the general edit button opens the frame.
            w->findChild<QPushButton*>(w->findChild<QWidget*>("ComEdytujMc") ? "ComEdytujMc" : "ComEdytuj")->click();
            QVERIFY2(w->findChild<QWidget*>("FrameZ")->isVisible(), qPrintable(w->objectName()));
            // Two sizes are checked: the smallest the layout allows, which the user cannot go
            // below, and further down the size the window really has with its frame open.
            const QSize r = w->minimumSizeHint();
            QVERIFY2(r.width() <= 1024 && r.height() <= 768,
                     qPrintable(QStringLiteral("%1 %2x%3").arg(w->objectName()).arg(r.width()).arg(r.height())));
            QVERIFY2(w->width() <= 1024 && w->height() <= 768,
                     qPrintable(QStringLiteral("%1 %2x%3").arg(w->objectName()).arg(w->width()).arg(w->height())));
        }
        qDeleteAll(okna);
    }
};
TAVREL_TEST(SprawozdaniaUkladTest)

#include "test_sprawozdania.moc"
