/*
 * Follows a chosen herd row into the boxes of the window that asked for it. Each test registers a
 * small window under the name a caller code leads to, passes WpiszWybor a row read back from the
 * database, and then reads the boxes. WpisyWyboru is also called directly, to check the composed
 * texts without a window. Windows are found through RejestrWyboru, which outlives a single test,
 * so whatever is registered must be unregistered before it is destroyed.
 */
#include "dictionaries/wybor.h"
#include "plan_wspolne.h"
#include "plans/wybor_planu.h"
#include "support/testmain.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QTest>

using namespace tavrel;
using namespace tavrel::plany;

namespace {

// A calling window that is not built yet: its boxes by objectName.
struct Zastepcze : QWidget {
    // The boxes are children of this window, so Qt deletes them with it and findChild can reach
    // them by name. Registration comes last, when the boxes already exist.
    Zastepcze(const QString& nazwa, const QStringList& pola) {
        setObjectName(nazwa);
        for (const QString& p : pola) (new QLineEdit(this))->setObjectName(p);
        slowniki::RejestrWyboru::zarejestruj(nazwa, this);
    }
    // Without this the registry would keep a pointer to a destroyed window, and the loops that
    // reuse a window name would run into it.
    ~Zastepcze() override { slowniki::RejestrWyboru::wyrejestruj(this); }
    // The name must be among those given to the constructor, because findChild returns null for
    // any other.
    QString pole(const QString& p) const { return findChild<QLineEdit*>(p)->text(); }
};

const QStringList PolaPartii{"TextNrGospodarstwa", "TextWlasciciel", "TextMiejscowoscPobr", "TextNrPosesja", "TextGmina"};
const QStringList PolaRachunku{"TextNrGospod", "TextWlasciciel", "TextMiejscowoscPobr"};
const QStringList PolaPerlustracji{"TextNrGospod",           "TextWlascicielImie",  "TextWlascicielNazwisko",
                                   "TextSiedzibaGmina",      "TextSiedzibaMiejscowosc", "TextSiedzibaUlica",
                                   "TextSiedzibaNrPosesji",  "TextSiedzibaNrBudynku"};

// Inserts the values and reads the row back by its new id, so the tests get a row with the table's
// full set of columns. The herd number is filled in only when the caller gave none.
sql::Row wiersz(const test::Plan& p, QVariantMap m) {
    m.insert("NR_STADA", m.value("NR_STADA", "PL123456789-001"));
    return p.stado.select("SELECT * FROM BYDLO WHERE " + p.stado.id() + " = ?", {p.stado.insert("BYDLO", m)}).first();
}

}  // namespace

class PlanWyborTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void everyCallerCodeFillsItsWindow_data() {
        QTest::addColumn<QString>("kod");
        QTest::addColumn<QString>("okno");
        // The mark "-" is needed because an untouched box reads as empty text. Auj keeps the
        // leading blank of " Lipno", Szczep trims it, and the other codes leave the box alone.
        QTest::addColumn<QString>("gmina");  // what TextGmina gets ("-" untouched)
        QTest::addColumn<QString>("wlasciciel");
        struct P { const char* kod; const char* okno; const char* gmina; };
        const QString partia = "Kowalski Jan";
        for (P x : {P{"Ser", "FormPartia", "-"}, P{"Gr", "FormPartiaGr", "-"}, P{"Auj", "FormPartiaAuj", " Lipno"},
                    P{"AujM", "FormPartiaAuj", " Lipno"}, P{"BTV", "FormPartiaBTV", "-"}, P{"Szczep", "FormPartiaSzczep", "Lipno"},
                    P{"CSF", "FormPartiaCSF", "-"}, P{"ASF", "FormPartiaASF", "-"}, P{"ASF14", "FormPartiaASF14", "-"},
                    P{"Asf14M", "FormPartiaASF14", "-"}, P{"AIV", "FormPartiaAIV", "-"}, P{"AIVM", "FormPartiaAIV", "-"}})
            QTest::newRow(x.kod) << x.kod << x.okno << x.gmina << partia;
        // The bill's owner text is built from pieces: "Kowalski Jan", then two blanks and the
        // number in brackets, then a comma and two blanks, then " Brzoza", a blank and "12 ".
        // Place and house number keep their own blanks, which explains the third blank before
        // Brzoza and the one at the end. No settlement window is registered here, and the herd
        // number is included.
        QTest::newRow("AujRachunek") << "AujRachunek" << "FormModLiczAujL123" << "-"
                                     << "Kowalski Jan  (PL123456789-001),   Brzoza 12 ";
        QTest::newRow("BTVRachunek") << "BTVRachunek" << "FormModLiczBTVL123" << "-"
                                     << "Kowalski Jan  (PL123456789-001),   Brzoza 12 ";
        QTest::newRow("WscRachunek") << "WscRachunek" << "FormModLiczWscL123" << "-" << "Kowalski Jan,   Brzoza 12 ";
    }
    void everyCallerCodeFillsItsWindow() {
        QFETCH(QString, kod);
        QFETCH(QString, okno);
        QFETCH(QString, gmina);
        QFETCH(QString, wlasciciel);
        test::Plan p;
        const bool rachunek = kod.contains("Rachunek");
        // Bill windows name the herd box differently and have no boxes for house number or
        // commune, so the code decides which set is built.
        Zastepcze w(okno, rachunek ? PolaRachunku : PolaPartii);
        const sql::Row r = wiersz(p, {{"NAZWISKOLUBNAZWA", " Kowalski "}, {"IMIELUBNAZWASKROCONA", "Jan"},
                                      {"MIEJSCOWOSC", " Brzoza"}, {"POSESJA", "12 "}, {"GMINA", " Lipno"}});
        QVERIFY(WpiszWybor(kod, r));
        QCOMPARE(w.pole(rachunek ? "TextNrGospod" : "TextNrGospodarstwa"), QStringLiteral("PL123456789-001"));
        QCOMPARE(w.pole("TextWlasciciel"), wlasciciel);
        QCOMPARE(w.pole("TextMiejscowoscPobr"), QStringLiteral(" Brzoza"));
        if (!rachunek) {
            // The stored "12 " and a plain "12" both end up as " 12 ": the value is trimmed and
            // then given one blank on each side.
            QCOMPARE(w.pole("TextNrPosesja"), QStringLiteral(" 12 "));
            QCOMPARE(w.pole("TextGmina"), gmina == "-" ? QString() : gmina);
        }
    }

    void inspectionWindowsTakeTheirEightBoxes() {
        test::Plan p;
        for (const char* kod : {"ASF14Perlustracja", "ASF14PerlustracjaM", "ASF14Wywoz", "ASF14WywozM"}) {
            // Built anew for each code and destroyed at the end of the pass, since two codes share
            // each window name.
            Zastepcze w(QString(kod).startsWith("ASF14Perl") ? "FormASF14Perlustracja" : "FormASF14Wywoz", PolaPerlustracji);
            // The values are longer than some boxes take: 60 letters of surname become 50, house
            // number 123456 becomes 12345, and twelve characters of LOKAL become ten. The place,
            // 46 characters with its blank, stays whole. First name and street lose their outer
            // blanks, while place and commune keep theirs.
            const sql::Row r = wiersz(p, {{"NAZWISKOLUBNAZWA", QString(60, 'N')}, {"IMIELUBNAZWASKROCONA", " Jan "},
                                          {"MIEJSCOWOSC", " " + QString(45, 'M')}, {"ULICA", " Polna "},
                                          {"POSESJA", "123456"}, {"LOKAL", "123456789012"}, {"GMINA", " Gm"}});
            QVERIFY(WpiszWybor(kod, r));
            QCOMPARE(w.pole("TextWlascicielImie"), QStringLiteral("Jan"));
            QCOMPARE(w.pole("TextWlascicielNazwisko"), QString(50, 'N'));
            QCOMPARE(w.pole("TextSiedzibaGmina"), QStringLiteral(" Gm"));
            QCOMPARE(w.pole("TextSiedzibaMiejscowosc"), " " + QString(45, 'M'));
            QCOMPARE(w.pole("TextSiedzibaUlica"), QStringLiteral("Polna"));
            QCOMPARE(w.pole("TextSiedzibaNrPosesji"), QStringLiteral("12345"));
            QCOMPARE(w.pole("TextSiedzibaNrBudynku"), QStringLiteral("1234567890"));
        }
    }

    void composedValues() {
        test::Plan p;
        const PrzypadekWyboru& ser = *PrzypadekKodu("Ser");
        // Gathers the box and text pairs in a map so that a single box can be looked up. Each call
        // inserts a new herd row; the last argument says whether the herd number goes into the
        // owner text.
        auto wpisy = [&](const QVariantMap& m, const PrzypadekWyboru& c, bool nr) {
            QMap<QString, QString> r;
            for (const auto& [pole, tekst] : WpisyWyboru(c, wiersz(p, m), nr)) r.insert(pole, tekst);
            return r;
        };
        // The blank between surname and first name stays even when one of them is missing.
        QCOMPARE(wpisy({{"NAZWISKOLUBNAZWA", "Nowak"}}, ser, false).value("TextWlasciciel"), QStringLiteral("Nowak "));
        QCOMPARE(wpisy({{"IMIELUBNAZWASKROCONA", "Anna"}}, ser, false).value("TextWlasciciel"), QStringLiteral(" Anna"));
        // The cut comes after joining: 40 letters, a blank and "Anna" make 45 characters, and the
        // first 30 are all surname.
        QCOMPARE(wpisy({{"NAZWISKOLUBNAZWA", QString(40, 'x')}, {"IMIELUBNAZWASKROCONA", "Anna"}}, ser, false).value("TextWlasciciel"),
                 QString(30, 'x'));
        QCOMPARE(wpisy({{"POSESJA", "12"}}, ser, false).value("TextNrPosesja"), QStringLiteral(" 12 "));
        QCOMPARE(wpisy({{"MIEJSCOWOSC", QString(45, 'm')}}, ser, false).value("TextMiejscowoscPobr").size(), 30);
        const PrzypadekWyboru& auj = *PrzypadekKodu("AujRachunek");
        const auto bill = wpisy({{"NAZWISKOLUBNAZWA", "A"}, {"MIEJSCOWOSC", QString(45, 'm')}, {"POSESJA", "3"}, {"ULICA", "Polna"}}, auj, false);
        // The bill's owner text is not cut to 30: here it has 5 + 45 + 2 = 52 characters, while
        // the place box beside it still stops at 30. The street is given but does not appear.
        QCOMPARE(bill.value("TextWlasciciel"), "A ,  " + QString(45, 'm') + " 3");
        QCOMPARE(bill.value("TextMiejscowoscPobr").size(), 30);
    }

    void settlementBoxDecidesTheHerdNumber() {
        test::Plan p;
        Zastepcze rachunek("FormModLiczBTVL123", PolaRachunku);
        QWidget rozliczenie;
        auto* box = new QCheckBox(&rozliczenie);
        box->setObjectName("CheckNrGosp");
        // The settlement window is registered under the bill's name without "L123"; that is where
        // the check box is looked up.
        slowniki::RejestrWyboru::zarejestruj("FormModLiczBTV", &rozliczenie);
        const sql::Row r = wiersz(p, {{"NAZWISKOLUBNAZWA", "A"}});
        QVERIFY(WpiszWybor("BTVRachunek", r));
        // Unticked, the number and its brackets drop out and only the separators remain after "A
        // ".
        QCOMPARE(rachunek.pole("TextWlasciciel"), QStringLiteral("A ,   "));
        box->setChecked(true);
        QVERIFY(WpiszWybor("BTVRachunek", r));
        QCOMPARE(rachunek.pole("TextWlasciciel"), QStringLiteral("A   (PL123456789-001),   "));
        slowniki::RejestrWyboru::wyrejestruj(&rozliczenie);
    }

    void unknownCodesWriteNothing() {
        test::Plan p;
        // FormPartia is the window that "Ser" fills, so a match that ignored case would show up as
        // text in its boxes.
        Zastepcze w("FormPartia", PolaPartii);
        const sql::Row r = wiersz(p, {{"NAZWISKOLUBNAZWA", "A"}});
        for (const char* kod : {"", "ser", "SER", "Partia", "Uzyj"}) QVERIFY2(!WpiszWybor(kod, r), kod);
        QCOMPARE(w.pole("TextNrGospodarstwa"), QString());
    }
};

TAVREL_TEST(PlanWyborTest)
#include "test_plan_wybor.moc"
