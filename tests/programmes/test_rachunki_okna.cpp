// The bill editor and the saved-bills register of the serology and tuberculosis billing
// driven through their controls: a new bill filled as the settlement list fills it, saved
// past every refusal; a saved bill reopened, deleted, printed, summarised per vet and
// written with the month's other bills into the bill file that is mailed; two connections
// saving one number; a saved bill another workstation saved or deleted while it was open
// here; both printouts rendered to PDF.
#include "core/exchange/linie.h"
#include "db/deklaracje.h"
#include "platform/codepage.h"
#include "platform/desktop/okna/desktop.h"
#include "platform/desktop/pola/podpis_pola.h"
#include "platform/sql/lacze_serwera.h"
#include "platform/sql/poprawki.h"
#include "platform/desktop/pola/pole_godziny.h"
#include "programmes/billing/FormModLiczSGrFaktura.h"
#include "programmes/billing/FormModLiczSGrL123.h"
#include "programmes/billing/rachunki_zapisane.h"
#include "programmes/billing/ustawienia_rachunku.h"
#include "programmes/billing/wypelnij_edytor.h"
#include "programmes/billing/zapis_rachunku.h"
#include "programmes/common/zrodlo_danych.h"
#include "support/godziny_wspolne.h"
#include "support/kontrolki.h"
#include "support/podglad_wydruku.h"
#include "support/testmain.h"
#include "support/na_ekranie.h"
#include "support/serwer.h"
#include "test_rachunki_wspolne.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollBar>
#include <QTableView>
#include <QTest>

using namespace tavrel;
using namespace tavrel::test;
using namespace tavrel::rozliczenia;

namespace {

// The billing of May 2024 with the year's bills database and the bill defaults.
struct Rachunki : Rozliczenia, DrukiRachunkow {
    explicit Rachunki(const QString& kod = QStringLiteral("1401")) : Rozliczenia(kod) {
        g().KatalogRaporty = Szablony("RachunekL1L2L3.rpt");
        g().BazaRachunek = sql::Database::create(fx.local(R"(R:\Dane\2024\Rachunek1401PIW2024.mdb)"));
        g().BazaRachunek.createTable({QStringLiteral("Rachunek"), db::KolumnyFaktura()});
        QList<sql::Column> stale = db::KolumnyRachunekStale();
        stale << sql::Column{"LekarzNr", sql::Typ::Text, 10} << sql::Column{"Uwagi", sql::Typ::Memo}
              << sql::Column{"CenaZuzLek1", sql::Typ::Text, 7} << sql::Column{"CenaZuzLek2", sql::Typ::Text, 7}
              << sql::Column{"CenaZuzLek3", sql::Typ::Text, 7};
        g().BazaStale.exec(QStringLiteral("DROP TABLE Rachunek"));
        g().BazaStale.createTable({QStringLiteral("Rachunek"), stale});
        g().BazaStale.insert("Rachunek", {{"Miejscowosc", "Zgierz"}, {"W", "Zgierzu"}, {"DojazdStawka", 0.8358},
                                          {"Silnik", "powyżej 900 cm3"}, {"LekarzNr", "77"}, {"Uwagi", "uwagi stałe"},
                                          {"CenaZuzLek1", "0,50"}, {"CenaZuzLek2", "0,125"}, {"CenaZuzLek3", "1,20"}});
    }

    // A settlement row of one herd visit: 8 tuberculin heads, 4 EBB and Br samples.
    static sql::Row wizyta() {
        wizyta({{"DataPobr", QDate(2024, 5, 6)}, {"DataBadania", QDate(2024, 5, 3)}, {"DataOdczytu", QDate(2024, 5, 6)},
                {"NaUzdrowieniu", "T"}, {"NRGOSPOD", "PL001"}, {"Wlasciciel", "Kowalski Jan"}, {"MIEJSCOWOSCPOBR", "Zgierz"},
                {"NrPosesja", "Polna 1"}, {"Lekarz", "Kos Jan"}, {"OgolemGr", 8}, {"OgolemS", 4}, {"IloscEBB", 4},
                {"IloscBr", 4}, {"IlAmpulekB", 3}, {"M1sztGr", "1*23,40"}, {"Za1sztGr", 23.4}, {"M2sztGr", "4*7,02"},
                {"Za2sztGr", 28.08}, {"M6sztGr", "3*5,304"}, {"Za6sztGr", 15.912}, {"RazemGr", 67.39}, {"M1sztS", "1*10"},
                {"Za1sztS", 10.0}, {"M2sztS", "3*5"}, {"Za2sztS", 15.0}, {"RazemS", 25.0}});
        return *g().BazaRobot.first("SELECT * FROM WyliczeniowySGr");
    }
    using Rozliczenia::wizyta;

    DaneWypelnienia dane() const {
        DaneWypelnienia d;
        d.robocza = data;
        d.dzis = QDate(2024, 5, 20);
        d.kodPiw = kodPiw;
        d.ustawienia = g().BazaStale.first("SELECT * FROM Rachunek");
        d.numer = NastepnyNumerRachunku(g().BazaRachunek);
        d.nizszeNizGr = "34,00";
        d.nizszeNizS = "34,00";
        return d;
    }

    // The editor with a new bill of the visit, shown as the settlement list shows it.
    FormModLiczSGrL123* nowy() {
        auto* e = FormModLiczSGrL123::instancja();
        WypelnijRachunekStado(*e->model(), wizyta(), dane());
        e->przygotujOtwarcie(OtwarcieEdytora::Nowy);
        e->show();
        return e;
    }
    // A stored bill with the values given.
    static void rachunek(const QVariantMap& w) { g().BazaRachunek.insert("Rachunek", w); }
    static QList<sql::Row> zapisane() { return g().BazaRachunek.select("SELECT * FROM Rachunek ORDER BY RachNr"); }

    static FormModLiczSGrFaktura* rejestr() { return PokazRejestr<FormModLiczSGrFaktura>(); }
};

}  // namespace

namespace {
// Bill 2 of May stored with its vet's number 5 and opened from the register by "Edytuj": its
// row, the register, the editor.
struct RachunekWEdytorze {
    qint64 id;
    FormModLiczSGrFaktura* rejestr;
    FormModLiczSGrL123* edytor;
};
RachunekWEdytorze rachunekWEdytorze(Rachunki& r) {
    Rachunki::rachunek({{"RachNr", 2}, {"Mc", "05"}, {"Razem", "7,00"}, {"DniaData", "21.05.2024"}, {"LekarzNr", "5"}});
    RachunekWEdytorze w{g().BazaRachunek.scalar(QStringLiteral("SELECT %1 FROM Rachunek").arg(g().BazaRachunek.id())).toLongLong(),
                        r.rejestr(), FormModLiczSGrL123::instancja()};
    Rachunki::b(w.rejestr, "ComEdytuj")->click();
    return w;
}
QString lekarzRachunku() { return g().BazaRachunek.scalar(QStringLiteral("SELECT LekarzNr FROM Rachunek")).toString(); }
}  // namespace

class RachunkiOknaTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Letters over the total or over one of its parts, typed and saved by the clerk's keys:
    // never a bill stored or printed without its total (in the districts of voivodeship 14
    // the computed boxes take no typing).
    // No engine size remembered: the first Down on "Pojemność silnika" takes "do 900 cm3".
    void theFirstDownOnTheEngineSizeTakesItsFirstEntry() {
        Rachunki r;
        g().BazaStale.exec(QStringLiteral("UPDATE Rachunek SET Silnik = NULL"));
        auto* w = r.nowy();
        FormModLiczSGrFaktura::instancja()->powiaz();
        rachunki::SilnikPierwszymWpisem(w, r.fx.messages, r, &Rachunki::zapisane);
    }

    void lettersInAnAmountNeverLeaveABillWithoutItsTotal_data() { rachunki::KwotyLiterami(); }
    void lettersInAnAmountNeverLeaveABillWithoutItsTotal() {
        Rachunki r(QStringLiteral("1201"));
        auto* w = r.nowy();
        FormModLiczSGrFaktura::instancja()->powiaz();
        rachunki::KwotaLiteramiIZapis(w, r.fx.messages, r, &Rachunki::zapisane);
    }

    // The editor of a herd visit's bill on a desktop: on the screen without sideways
    // scrolling, every box and caption whole, the headings over their columns, the number
    // on one line with its "/".
    void theEditorFitsADesktop_data() { rachunki::DwaPulpity(); }
    void theEditorFitsADesktop() {
        TAVREL_UKLAD_NA_PLIKACH();
        QFETCH(QSize, ekran);
        Rachunki r;
        const Pulpit pulpit(ekran);
        auto* w = r.nowy();
        QVERIFY(w->isVisible());
        const QStringList wady = rachunki::WadyEdytora(w, QStringLiteral("FormModLiczSGrL123"), ekran);
        w->hide();
        QVERIFY2(wady.isEmpty(), qPrintable(wady.join('\n')));
    }

    // The editor of a herd visit's bill in voivodeship "14" from the keyboard: read as the
    // bill reads, the number's parts first, the computed boxes passed over, "Anuluj" asking.
    void theEditorFromTheKeyboard() {
        TAVREL_UKLAD_NA_PLIKACH();
        Rachunki r;
        auto* w = r.nowy();
        const QStringList wady = rachunki::WadyKlawiaturyEdytora(w, QStringLiteral("FormModLiczSGrL123"));
        w->hide();
        QVERIFY2(wady.isEmpty(), qPrintable(wady.join('\n')));
    }

    // The editor opens on its first box, its page at its top, every time: a new bill again
    // after the last was left with the focus on "Zapisz" and the page at its foot, and a saved
    // bill opened by "Edytuj" (its number locked: on the box after it). Its empty "Uwagi"
    // shows the focus given to it.
    void theEditorOpensOnItsFirstBoxEveryTime_data() {
        QTest::addColumn<bool>("zapisany");
        QTest::newRow("a new bill again") << false;
        QTest::newRow("a saved bill by Edytuj") << true;
    }
    void theEditorOpensOnItsFirstBoxEveryTime() {
        QFETCH(bool, zapisany);
        Rachunki r;
        const Pulpit pulpit(QSize(1024, 768));
        auto* w = r.nowy();
        QTest::qWait(20);
        QCOMPARE(FokusPrzyOtwarciu(w, QStringLiteral("the editor")), QStringList{});
        QWidget* pierwsze = w->focusWidget();
        QVERIFY(pierwsze);
        QCOMPARE(pierwsze->objectName(), QStringLiteral("TextRachNr"));
        auto* uwagi = Rachunki::c<QPlainTextEdit>(w, "TextUwagi");
        uwagi->clear();
        QVERIFY(DajFokus(uwagi));
        QVERIFY2(FokusNaObrazie(uwagi), "the empty Uwagi shows no focus");
        // left on "Zapisz", the page at its foot
        auto* zapisz = Rachunki::b(w, "ComZapisz");
        QVERIFY(DajFokus(zapisz));
        QScrollBar* strona = PrzewinietaNaDol(zapisz);
        w->hide();
        QApplication::processEvents();
        if (zapisany) rachunekWEdytorze(r);
        else r.nowy();
        QVERIFY(w->isVisible());
        QTest::qWait(20);
        QCOMPARE(FokusPrzyOtwarciu(w, QStringLiteral("the editor opened again")), QStringList{});
        QWidget* f = w->focusWidget();
        QVERIFY(f);
        // the first box of its Tab order that takes the focus
        QWidget* oczekiwane = nullptr;
        for (QWidget* n = w->nextInFocusChain(); n && n != w && !oczekiwane; n = n->nextInFocusChain())
            if (n->window() == w && n->isVisible() && n->isEnabled() && (n->focusPolicy() & Qt::TabFocus) && !n->focusProxy() &&
                !qobject_cast<QAbstractButton*>(n))
                oczekiwane = n;
        QVERIFY(oczekiwane);
        QCOMPARE(f->objectName(), oczekiwane->objectName());
        QCOMPARE(f->objectName() == QLatin1String("TextRachNr"), !zapisany);
        if (strona) QCOMPARE(strona->value(), strona->minimum());
        w->hide();
    }

    void aNewBillIsFilledAndSavedPastEveryRefusal() {
        Rachunki r;
        msg::Recorder rec;
        auto* w = r.nowy();
        // As the herd filler left it.
        QCOMPARE(Rachunki::t(w, "TextRachNr"), QStringLiteral("1"));
        QCOMPARE(Rachunki::t(w, "TextWlasciciel"), QStringLiteral("Kowalski Jan  (PL001),  Zgierz Polna 1"));
        QCOMPARE(Rachunki::t(w, "TextSztuk"), QStringLiteral("na gruźlicę 8 szt., na brucelozę 4 szt., na białaczkę 4 szt."));
        QCOMPARE(Rachunki::t(w, "TextKwota6L1"), QStringLiteral("15,91"));
        QCOMPARE(Rachunki::t(w, "TextUslugiL1"), QStringLiteral("67,39"));
        QCOMPARE(Rachunki::t(w, "TextUslugiL2L3"), QStringLiteral("34,00"));  // below the minimum fee
        QCOMPARE(Rachunki::t(w, "TextNizszeNizL2L3"), QStringLiteral("34,00"));
        QCOMPARE(Rachunki::c<QLabel>(w, "LabelNizszeNizL2L3")->text(), QStringLiteral("25,00 <"));
        QCOMPARE(Rachunki::t(w, "TextIlZuzLek2"), QStringLiteral("3"));
        QCOMPARE(Rachunki::t(w, "TextWartZuzLek2"), QStringLiteral("0,38"));
        QCOMPARE(Rachunki::t(w, "TextRazemZuzyte"), QStringLiteral("0,38"));
        QCOMPARE(Rachunki::t(w, "TextRazem"), QStringLiteral("101,77"));
        QCOMPARE(Rachunki::t(w, "TextSlownie"), QStringLiteral("sto jeden  77/100  PLN"));
        QCOMPARE(Rachunki::t(w, "TextBrEBB"), QStringLiteral("Bruceloza,EBB"));
        QCOMPARE(Rachunki::t(w, "TextWykonaneDniaL1"), QStringLiteral("data iniekcji: 03.05.2024"));
        QVERIFY(Rachunki::c<QCheckBox>(w, "CheckNaUzdr")->isChecked());
        QVERIFY(Rachunki::c<QCheckBox>(w, "CheckNast")->isHidden());

        // The refusals in their order; nothing is written by any of them.
        Rachunki::e(w, "TextDniaData")->setText("abc");
        Rachunki::e(w, "TextLekarzNr")->setText("");
        Rachunki::e(w, "TextCenaZuzLek2")->setText("abc");
        Rachunki::b(w, "ComZapisz")->click();
        QCOMPARE(rec.texts().last(), QStringLiteral("Wybierz datę wystawienia rachunku"));
        Rachunki::e(w, "TextDniaData")->setText("20.05.2024");
        Rachunki::b(w, "ComZapisz")->click();
        QVERIFY(rec.texts().last().startsWith(QStringLiteral("Wprowadź nr lekarza wykonującego usługę!\r")));
        Rachunki::e(w, "TextLekarzNr")->setText("77");
        Rachunki::b(w, "ComZapisz")->click();
        QCOMPARE(rec.texts().last(), QStringLiteral("Wartość we wskazanym polu nie jest numeryczna! Popraw!"));
        QCOMPARE(rec.titles().last(), QStringLiteral("OSTRZEŻENIE"));
        Rachunki::e(w, "TextCenaZuzLek2")->setText("0,125");
        Rachunki::rachunek({{"RachNr", 1}, {"Mc", "04"}});
        Rachunki::b(w, "ComZapisz")->click();
        QCOMPARE(rec.texts().last(), QStringLiteral("Rachunek o numerze: 1 już istnieje.\r\nPopraw nr rachunku!"));
        QCOMPARE(rec.titles().last(), QString());
        // Bill 17 of the same herd, counts and month: the question names it; No saves nothing.
        Rachunki::rachunek({{"RachNr", 17}, {"Mc", "05"}, {"LabNRGOSPOD", "PL001"}, {"LabMIEJSCOWOSCPOBR", "Zgierz"}, {"LiczbaZ1", 8},
                            {"LiczbaZ2", 4}, {"LiczbaZ3", 4}, {"LabDataPobr", QDate(2024, 5, 6)}, {"LabDataBadania", QDate(2024, 5, 3)},
                            {"Razem", "1,00"}});
        Rachunki::e(w, "TextRachNr")->setText("18");
        Rachunki::b(w, "ComZapisz")->click();
        QCOMPARE(rec.texts().last(), QStringLiteral("Dane zostały już zapisane wcześniej w rachunku nr 17\rCzy zapisać pomimo to?"));
        QCOMPARE(rec.entries.last().box.defaultAnswer, msg::Answer::No);
        QCOMPARE(Rachunki::zapisane().size(), 2);
        QVERIFY(w->isVisible());
        rec.answer(msg::Answer::Yes);
        Rachunki::b(w, "ComZapisz")->click();
        QVERIFY(!w->isVisible());
        const QList<sql::Row> z = Rachunki::zapisane();
        QCOMPARE(z.size(), 3);
        const sql::Row& s = z.last();
        QCOMPARE(s.value("RachNr").toInt(), 18);
        QCOMPARE(s.text("Razem"), QStringLiteral("101,77"));
        QCOMPARE(s.text("UslugiL2L3"), QStringLiteral("34,00"));
        QCOMPARE(s.text("NaUzdrowieniu"), QStringLiteral("T"));
        QCOMPARE(s.value("LiczbaZ3").toInt(), 4);
        QVERIFY(s.value("Dla").isNull());
        QVERIFY(s.value("DataKosztu").isNull());
        QCOMPARE(s.text("Mc"), QStringLiteral("05"));
        QCOMPARE(s.text("LekarzNr"), QStringLiteral("77"));
        QCOMPARE(s.text("Slownie"), QStringLiteral("sto jeden  77/100  PLN"));
    }

    // A bill saved while another workstation writes the year's bills longer than the
    // program waits: the editor's error box, the clerk's words after the number, the
    // database named as the clerk knows it; nothing stored, the editor open, and the same
    // save goes through once the other is done.
    void aBillSavedBehindAnotherWorkstationsSaveIsToldInTheClerksWords() {
        Rachunki r;
        msg::Recorder rec;
        auto* w = r.nowy();
        Rachunki::e(w, "TextDniaData")->setText("20.05.2024");
        Rachunki::e(w, "TextLekarzNr")->setText("77");
        Rachunki::e(w, "TextCenaZuzLek2")->setText("0,125");
        sql::Database::setBusyTimeoutMs(200);
        const auto czekanie = qScopeGuard([] { sql::Database::setBusyTimeoutMs(3000); });
        const sql::Database inna = sql::Database::open(g().BazaRachunek.path());
        inna.transaction([&] {
            inna.exec(QStringLiteral("UPDATE Rachunek SET Mc = Mc WHERE 1 = 0"));
            Rachunki::b(w, "ComZapisz")->click();
            QTest::qWait(0);  // the clerk's next step: the act given up sends nothing more
        });
        QCOMPARE(rec.titles(), QStringList{QStringLiteral("EKSPORT DO PLIKU")});
        QCOMPARE(rec.texts(), QStringList{QStringLiteral("Błąd eksportu! 3260Inne stanowisko zapisuje teraz dane w tej bazie "
                                                         "(%1).\rNic nie zostało zapisane. Wpisane dane zostały zachowane: "
                                                         "spróbuj zapisać je ponownie za chwilę.")
                                              .arg(sql::opisBazy(g().BazaRachunek.path()))});
        QVERIFY(w->isVisible());
        QVERIFY(Rachunki::zapisane().isEmpty());
        rec.clear();
        Rachunki::b(w, "ComZapisz")->click();
        QVERIFY2(rec.entries.isEmpty(), qPrintable(rec.texts().join(" / ")));
        QCOMPARE(Rachunki::zapisane().size(), 1);
    }

    void theDefaultsAreRemembered() {
        Rachunki r;
        msg::Recorder rec;
        auto* w = r.nowy();
        Rachunki::e(w, "TextDojazdStawka")->setText("");
        Rachunki::e(w, "TextLekarzNr")->setText("12");
        Rachunki::b(w, "ComZapamietaj")->click();
        auto u = *g().BazaStale.first("SELECT * FROM Rachunek");
        QCOMPARE(u.text("LekarzNr"), QStringLiteral("12"));
        QCOMPARE(u.value("DojazdStawka").toFloat(), 0.8358f);  // an empty rate keeps the stored one
        Rachunki::e(w, "TextDojazdStawka")->setText("0,5214");
        Rachunki::b(w, "ComZapamietaj")->click();
        u = *g().BazaStale.first("SELECT * FROM Rachunek");
        QCOMPARE(u.value("DojazdStawka").toFloat(), 0.5214f);
        QVERIFY(u.value("Dla").isNull());
        QCOMPARE(g().BazaStale.scalar("SELECT count(*) FROM Rachunek").toInt(), 1);
        QVERIFY(rec.entries.isEmpty());
        // A price that is no price is refused naming its box, and nothing is remembered
        // (forty digits never reach the column of seven characters).
        const QString cena = u.text("CenaZuzLek2");
        Rachunki::e(w, "TextLekarzNr")->setText("13");
        Rachunki::e(w, "TextCenaZuzLek2")->setText(QString(40, u'7'));
        Rachunki::b(w, "ComZapamietaj")->click();
        QCOMPARE(rec.texts(), QStringList{QStringLiteral("Wartość w polu „Cena materiału 2” jest zbyt długa: najwyżej 7 znaków. Popraw!")});
        QCOMPARE(w->focusWidget(), Rachunki::e(w, "TextCenaZuzLek2"));
        u = *g().BazaStale.first("SELECT * FROM Rachunek");
        QCOMPARE(u.text("LekarzNr"), QStringLiteral("12"));
        QCOMPARE(u.text("CenaZuzLek2"), cena);
    }

    void twoConnectionsCannotSaveOneNumberTwice() {
        Rachunki r;
        msg::Recorder rec;
        ModelRachunku m({"L1", "L2L3"}, 6);
        JedenNumerDwaPolaczenia(r, "Rachunek", m, KolumnyZapisuSGr());
        // A saved bill that is no longer there cannot be changed.
        const sql::Database a = sql::Database::open(r.fx.local(R"(R:\Dane\2024\Rachunek1401PIW2024.mdb)"));
        m.ustaw("TextRachNr", "6");
        QVERIFY_THROWS_EXCEPTION(Blad, ZapiszRachunek(a, "Rachunek", m, KolumnyZapisuSGr(), false));
    }

    void theRegisterReopensABillWithItsStoredTotals() {
        Rachunki r;
        msg::Recorder rec;
        Rachunki::rachunek({{"RachNr", 3}, {"Mc", "05"}, {"UslugiL2L3", "100,00"}, {"UslugiPlus20L2L3", "20,00"},
                            {"RazemUslugiL2L3", "120,00"}, {"RazemUslugi", "120,00"}, {"Razem", "120,00"}, {"Slownie", "słowa zapisane"},
                            {"LiczbaZ1", 0}, {"LiczbaZ3", 2}, {"WykonaneDniaL1", "03.05.2024"}, {"NaUzdrowieniu", "T"},
                            {"GodzOdL1odczyt", ""}, {"LabDataPobr", QDate(2024, 5, 6)}, {"DataKosztu", QDate(2024, 6, 5)},
                            {"DniaData", "20.05.2024"}});
        Rachunki::rachunek({{"RachNr", 2}, {"Mc", "05"}, {"Razem", "7,00"}, {"DniaData", "21.05.2024"}, {"LekarzNr", "5"}});
        auto* rej = r.rejestr();
        QCOMPARE(rej->dane()->tekst("RachNr"), QStringLiteral("3"));
        auto* ed = FormModLiczSGrL123::instancja();
        Rachunki::e(ed, "MaskEdBoxGodzOdL1odczyt")->setText("07:00");
        Rachunki::b(rej, "ComEdytuj")->click();
        QVERIFY(ed->isVisible());
        QVERIFY(!Rachunki::e(ed, "TextRachNr")->isEnabled());
        // opened with its number locked, the focus shows where it stands
        QCOMPARE(FokusPrzyOtwarciu(ed, QStringLiteral("the saved bill")), QStringList{});
        QVERIFY(Rachunki::c<QCheckBox>(ed, "CheckPlus20L2L3")->isChecked());
        QVERIFY(!Rachunki::c<QCheckBox>(ed, "CheckPlus15L2L3")->isChecked());
        QCOMPARE(Rachunki::t(ed, "TextUslugiPlus20L2L3"), QStringLiteral("20,00"));
        QCOMPARE(Rachunki::t(ed, "TextRazemUslugiL2L3"), QStringLiteral("120,00"));
        QCOMPARE(Rachunki::t(ed, "TextSlownie"), QStringLiteral("słowa zapisane"));
        QCOMPARE(Rachunki::t(ed, "TextWykonaneDniaL1"), QString());  // no tuberculin count
        QCOMPARE(Rachunki::t(ed, "TextBrEBB"), QStringLiteral("EBB"));
        QCOMPARE(Rachunki::t(ed, "MaskEdBoxGodzOdL1odczyt"), QStringLiteral("07:00"));
        QCOMPARE(Rachunki::t(ed, "TextDataKosztu"), QStringLiteral("05.06.2024"));
        QCOMPARE(Rachunki::c<QLabel>(ed, "LabDataPobr")->text(), QStringLiteral("06.05.2024"));
        QVERIFY(Rachunki::c<QCheckBox>(ed, "CheckNaUzdr")->isChecked());
        QVERIFY(!Rachunki::c<QCheckBox>(ed, "CheckNast")->isHidden());

        // The next-bill chain: saving bill 3 opens bill 2; saving bill 2, the last, opens nothing.
        Rachunki::c<QCheckBox>(ed, "CheckNast")->setChecked(true);
        Rachunki::e(ed, "TextLekarzNr")->setText("9");
        Rachunki::c<QCheckBox>(ed, "CheckNaUzdr")->setChecked(false);
        Rachunki::e(ed, "TextDataKosztu")->setText("");
        Rachunki::b(ed, "ComZapisz")->click();
        QVERIFY(ed->isVisible());
        QCOMPARE(Rachunki::t(ed, "TextRachNr"), QStringLiteral("2"));
        const sql::Row trzeci = *g().BazaRachunek.first("SELECT * FROM Rachunek WHERE RachNr = 3");
        QCOMPARE(trzeci.text("LekarzNr"), QStringLiteral("9"));
        QVERIFY(trzeci.value("NaUzdrowieniu").isNull());
        QVERIFY(trzeci.value("DataKosztu").isNull());
        QCOMPARE(trzeci.text("Slownie"), QStringLiteral("słowa zapisane"));
        Rachunki::b(ed, "ComZapisz")->click();
        QVERIFY(!ed->isVisible());
        QCOMPARE(rej->dane()->tekst("RachNr"), QStringLiteral("2"));
        const sql::Row drugi = *g().BazaRachunek.first("SELECT * FROM Rachunek WHERE RachNr = 2");
        QCOMPARE(drugi.text("LekarzNr"), QStringLiteral("5"));
        QCOMPARE(drugi.text("Razem"), QStringLiteral("7,00"));
        QCOMPARE(drugi.text("Slownie"), QString());
    }

    // A saved bill open in the editor here while another workstation saves it: this save is
    // refused with the stored value named, the editor keeps what was typed, and Tak writes it
    // over; a bill deleted meanwhile is refused and never made again.
    void aBillSavedOrDeletedMeanwhileIsNeverOverwritten() {
        Rachunki r;
        msg::Recorder rec;
        const auto [id, rej, ed] = rachunekWEdytorze(r);
        const auto lekarz = lekarzRachunku;
        QVERIFY(ed->isVisible());
        const sql::Database inne = sql::Database::open(g().BazaRachunek.path());
        sql::ZapiszPoprawke(inne, QStringLiteral("Rachunek"), id, {{QStringLiteral("LekarzNr"), QStringLiteral("6")}});
        Rachunki::e(ed, "TextLekarzNr")->setText("9");
        rec.answer(msg::Answer::No);
        Rachunki::b(ed, "ComZapisz")->click();
        QCOMPARE(rec.entries.size(), 1);
        QVERIFY(rec.texts()[0].startsWith(QStringLiteral("Ten zapis zmieniono na innym stanowisku, gdy był otwarty do poprawy.")));
        QVERIFY(rec.texts()[0].contains(QStringLiteral("zapisano „6”, wpisano „9”")));
        QCOMPARE(lekarz(), QStringLiteral("6"));
        QVERIFY(ed->isVisible());
        QCOMPARE(Rachunki::t(ed, "TextLekarzNr"), QStringLiteral("9"));
        // Saved there once more: refused again, and Tak writes the typing over it.
        sql::ZapiszPoprawke(inne, QStringLiteral("Rachunek"), id, {{QStringLiteral("LekarzNr"), QStringLiteral("7")}});
        rec.clear();
        rec.answer(msg::Answer::Yes);
        Rachunki::b(ed, "ComZapisz")->click();
        QCOMPARE(rec.entries.size(), 1);
        QVERIFY(rec.texts()[0].contains(QStringLiteral("zapisano „7”, wpisano „9”")));
        QTRY_COMPARE(lekarz(), QStringLiteral("9"));
        QTRY_VERIFY(!ed->isVisible());

        // Deleted at the other workstation while open here.
        Rachunki::b(rej, "ComEdytuj")->click();
        QVERIFY(ed->isVisible());
        inne.exec(QStringLiteral("DELETE FROM Rachunek"));
        Rachunki::e(ed, "TextLekarzNr")->setText("11");
        rec.clear();
        Rachunki::b(ed, "ComZapisz")->click();
        QCOMPARE(rec.entries.size(), 1);
        QCOMPARE(rec.entries[0].box.buttons, msg::Buttons::Ok);
        QCOMPARE(g().BazaRachunek.scalar(QStringLiteral("SELECT count(*) FROM Rachunek")).toInt(), 0);
        QVERIFY(ed->isVisible());
        QCOMPARE(Rachunki::t(ed, "TextLekarzNr"), QStringLiteral("11"));
        ed->hide();
    }

    // A saved bill edited twice: opened again after its save, the editor shows what that save
    // stored, so that a second save untouched neither puts back what the register read first
    // nor writes over what another workstation saved between unseen.
    void aBillEditedAgainAfterItsSaveShowsWhatWasStored_data() {
        QTest::addColumn<bool>("inne");
        QTest::newRow("alone") << false;
        QTest::newRow("another workstation's save between") << true;
    }
    void aBillEditedAgainAfterItsSaveShowsWhatWasStored() {
        QFETCH(bool, inne);
        Rachunki r;
        msg::Recorder rec;
        const auto [id, rej, ed] = rachunekWEdytorze(r);
        const auto lekarz = lekarzRachunku;
        QVERIFY(ed->isVisible());
        Rachunki::e(ed, "TextLekarzNr")->setText("9");
        Rachunki::b(ed, "ComZapisz")->click();
        QTRY_VERIFY(!ed->isVisible());
        QCOMPARE(lekarz(), QStringLiteral("9"));
        if (inne) {
            const sql::Database a = sql::Database::open(g().BazaRachunek.path());
            sql::ZapiszPoprawke(a, QStringLiteral("Rachunek"), id, {{QStringLiteral("LekarzNr"), QStringLiteral("6")}});
        }
        Rachunki::b(rej, "ComEdytuj")->click();
        QVERIFY(ed->isVisible());
        QCOMPARE(Rachunki::t(ed, "TextLekarzNr"), QStringLiteral("9"));
        rec.clear();
        rec.answer(msg::Answer::No);
        Rachunki::b(ed, "ComZapisz")->click();
        if (inne) {
            QCOMPARE(rec.entries.size(), 1);
            QVERIFY2(rec.texts()[0].contains(QStringLiteral("zapisano „6”, wpisano „9”")), qPrintable(rec.texts()[0]));
            QCOMPARE(lekarz(), QStringLiteral("6"));
            ed->hide();
        } else {
            QVERIFY2(rec.entries.isEmpty(), qPrintable(rec.texts().join(" / ")));
            QCOMPARE(lekarz(), QStringLiteral("9"));
        }
    }

    void deletingAsksWithNoAsTheDefault() {
        Rachunki r;
        msg::Recorder rec;
        Rachunki::rachunek({{"RachNr", 4}, {"Mc", "05"}});
        Rachunki::rachunek({{"RachNr", 5}, {"Mc", "05"}});
        auto* rej = r.rejestr();
        Rachunki::b(rej, "ComUsun")->click();
        QCOMPARE(rec.texts().last(), QStringLiteral("Czy na pewno usunąć rachunek nr 5?"));
        QCOMPARE(rec.titles().last(), QStringLiteral("USUWANIE!"));
        QCOMPARE(rec.entries.last().box.defaultAnswer, msg::Answer::No);
        QCOMPARE(Rachunki::zapisane().size(), 2);
        rec.answer(msg::Answer::Yes);
        Rachunki::b(rej, "ComUsun")->click();
        QCOMPARE(Rachunki::zapisane().size(), 1);
        QCOMPARE(rej->dane()->tekst("RachNr"), QStringLiteral("4"));
    }

    // Each print of the saved bills' "Drukuj" choice, the preview closed by Escape: the
    // choice closed, the window's buttons enabled again, and Escape on the choice opened again
    // closing the choice only.
    void theSavedBillsPrintChoiceClosesAfterEachPrint() {
        Rachunki r;
        for (int nr = 1; nr <= 2; ++nr)
            Rachunki::rachunek({{"RachNr", nr}, {"Mc", "05"}, {"LabLekarz", "Kos Jan"}, {"Razem", "7,00"}, {"DniaData", "21.05.2024"}});
        auto* rej = r.rejestr();
        rej->powiaz();
        rej->ustawBiezacy(1);
        UstawDrukowanieRachunkow({});
        const QStringList wady = WadyDrukowZWyboru(rej, QStringLiteral("FrameDruk"));
        QVERIFY2(wady.isEmpty(), qPrintable(wady.join('\n')));
        rej->hide();
    }

    // While the print choice is open the list keeps the bill it prints: a click on another
    // bill, or a key that moves through the list, leaves the current one marked and the focus
    // in the choice, and "Rachunek" prints that one.
    void thePrintChoiceKeepsTheBillItPrints() {
        Rachunki r;
        for (int nr = 1; nr <= 3; ++nr) Rachunki::rachunek({{"RachNr", nr}, {"Mc", "03"}, {"LabLekarz", "Kos Jan"}});
        auto* rej = r.rejestr();
        rej->powiaz();
        rej->ustawBiezacy(2);
        rej->activateWindow();
        QApplication::setActiveWindow(rej);
        auto* lista = Rachunki::c<QTableView>(rej, "DBGridPlan");
        const int biezacy = lista->currentIndex().row();
        Rachunki::b(rej, "ComDrukuj")->click();
        QApplication::processEvents();
        auto* ramka = Rachunki::c<QGroupBox>(rej, "FrameDruk");
        QVERIFY(ramka->isVisible());
        const int inny = biezacy == 0 ? 1 : 0;
        QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, lista->visualRect(lista->model()->index(inny, 0)).center());
        QApplication::processEvents();
        QCOMPARE(rej->dane()->tekst("RachNr"), QStringLiteral("2"));
        QCOMPARE(lista->currentIndex().row(), biezacy);
        QVERIFY(lista->selectionModel()->isRowSelected(biezacy, {}));
        QVERIFY(ramka->isVisible());
        QVERIFY(QApplication::focusWidget() && ramka->isAncestorOf(QApplication::focusWidget()));
        QTest::keyClick(lista, Qt::Key_Down);
        QCOMPARE(rej->dane()->tekst("RachNr"), QStringLiteral("2"));
        Rachunki::b(rej, "ComDrRachunek")->click();
        QCOMPARE(r.druki.size(), 1);
        QCOMPARE(g().BazaRobot.first("SELECT RachNr FROM RachunekL1L2L3")->text("RachNr"), QStringLiteral("2"));
        // the choice closed, the list takes clicks again
        QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, lista->visualRect(lista->model()->index(inny, 0)).center());
        QCOMPARE(lista->currentIndex().row(), inny);
    }

    // "Drukuj" opens its choice over the window beside it: no other button of the row moves or
    // changes its size, nor the list, and each is back as it was once the choice closes.
    void thePrintChoiceLeavesTheButtonRowAsItIs() {
        Rachunki r;
        Rachunki::rachunek({{"RachNr", 1}, {"Mc", "03"}, {"LabLekarz", "Kos Jan"}});
        auto* rej = r.rejestr();
        rej->powiaz();
        QApplication::processEvents();
        const QStringList nazwy{"ComEdytuj", "ComUsun", "ComRachunek", "ComDrukuj", "ComZamk", "DBGridPlan"};
        const auto miejsca = [&] {
            QStringList m;
            for (const QString& n : nazwy) {
                auto* k = rej->findChild<QWidget*>(n);
                const QRect g(k->mapTo(rej, QPoint(0, 0)), k->size());
                m << QStringLiteral("%1 (%2, %3) %4×%5").arg(n).arg(g.x()).arg(g.y()).arg(g.width()).arg(g.height());
            }
            return m;
        };
        const QStringList przed = miejsca();
        Rachunki::b(rej, "ComDrukuj")->click();
        QApplication::processEvents();
        auto* ramka = Rachunki::c<QGroupBox>(rej, "FrameDruk");
        QVERIFY(ramka->isVisible());
        QCOMPARE(miejsca(), przed);
        // the choice whole inside the window, over none of the row's buttons
        QVERIFY(rej->rect().contains(QRect(ramka->mapTo(rej, QPoint(0, 0)), ramka->size())));
        for (const QString& n : nazwy.mid(0, 5)) {
            auto* b = rej->findChild<QWidget*>(n);
            QVERIFY2(!ramka->geometry().intersects(QRect(b->mapTo(ramka->parentWidget(), QPoint(0, 0)), b->size())), qPrintable(n));
        }
        Rachunki::b(rej, "ComDrukuj")->click();
        QApplication::processEvents();
        QVERIFY(!ramka->isVisible());
        QCOMPARE(miejsca(), przed);
    }

    void printChoiceAndPrintouts() {
        Rachunki r;
        msg::Recorder rec;
        auto* rej = r.rejestr();
        Rachunki::b(rej, "ComDrukuj")->click();
        QCOMPARE(rec.texts(), QStringList{"Brak danych do rachunku!"});
        Rachunki::rachunek({{"RachNr", 1}, {"Mc", "03"}, {"LabLekarz", "Kos Jan"}, {"LiczbaZ2", 12}, {"LiczbaZ3", 12},
                            {"WykonaneDniaL1", "03.02.2008"}, {"GodzOdL1", "08:00"}, {"GodzDoL1", "12:00"},
                            {"WykonaneDniaL1odczyt", "06.02.2008"}, {"GodzOdL1odczyt", "09:00"}, {"GodzDoL1odczyt", "10:00"},
                            {"Razem", "12.50"}, {"IlZuzLek5", "2.5"}});
        Rachunki::rachunek({{"RachNr", 2}, {"Mc", "03"}, {"LabLekarz", "Nowak Ewa"}, {"Razem", "30,00"}});
        Rachunki::rachunek({{"RachNr", 3}, {"Mc", "11"}, {"LabLekarz", "Kos Jan"}, {"Razem", "5,00"}});
        rej->powiaz();
        rej->ustawBiezacy(1);
        // Pressed twice, the choice opens and closes and every button works again.
        Rachunki::b(rej, "ComDrukuj")->click();
        QVERIFY(Rachunki::c<QGroupBox>(rej, "FrameDruk")->isVisible());
        QVERIFY(!Rachunki::b(rej, "ComEdytuj")->isEnabled());
        QVERIFY(Rachunki::b(rej, "ComDrukuj")->isEnabled());
        Rachunki::b(rej, "ComDrukuj")->click();
        QVERIFY(!Rachunki::c<QGroupBox>(rej, "FrameDruk")->isVisible());
        QVERIFY(Rachunki::b(rej, "ComEdytuj")->isEnabled());

        Rachunki::b(rej, "ComDrukuj")->click();
        Rachunki::b(rej, "ComDrRachunek")->click();
        QVERIFY(!Rachunki::c<QGroupBox>(rej, "FrameDruk")->isVisible());
        QCOMPARE(r.druki.size(), 1);
        QCOMPARE(r.druki[0].raport.templateName, QStringLiteral("RachunekL1L2L3"));
        QVERIFY(!r.druki[0].naDrukarke);
        const auto wiersz = *g().BazaRobot.first("SELECT * FROM RachunekL1L2L3");
        QCOMPARE(g().BazaRobot.scalar("SELECT count(*) FROM RachunekL1L2L3").toInt(), 1);
        QCOMPARE(wiersz.text("DoBadanWkierunku"), QStringLiteral("Pobranie próbek do badań w kierunku Brucelozy, EBB"));
        QCOMPARE(wiersz.text("DrukWykonaneDniaL1"), QStringLiteral("Badanie bydła w kierunku gruźlicy w dniach 03.02.2008 w godz. od "
                                                                   "08:00 do 12:00\r06.02.2008 w godz. od 09:00 do 10:00"));
        QVERIFY(wiersz.value("DataKosztu").isNull());
        const auto druk = report::Reports(g().KatalogRaporty).render(r.druki[0].raport, g().BazaRobot);
        QCOMPARE(druk->pageCount(), 1);
        QVERIFY(druk->pagesText().join("\n").contains("Kos Jan"));
        // its preview titled with the bill's number as it prints it
        QVERIFY2(report::tytulWydruku(r.druki[0].raport, *druk).startsWith(QStringLiteral("RACHUNEK L1-L2-L3 nr 1/03/")),
                 qPrintable(report::tytulWydruku(r.druki[0].raport, *druk)));

        // The month summary per vet: every bill of March, a point turned into a comma.
        Rachunki::b(rej, "ComDrukuj")->click();
        Rachunki::b(rej, "ComDrZestawienie")->click();
        QVERIFY(!Rachunki::c<QGroupBox>(rej, "FrameDruk")->isVisible());
        QVERIFY(Rachunki::b(rej, "ComEdytuj")->isEnabled());
        QCOMPARE(r.druki.size(), 2);
        QCOMPARE(r.druki[1].raport.templateName, QStringLiteral("ZestawRach"));
        QCOMPARE(r.druki[1].raport.title, QStringLiteral("ZESTAWIENIE RACHUNKÓW W PODZIALE NA LEKARZY, MIESIĄC: Marzec"));
        const auto zest = g().BazaRobot.select("SELECT * FROM RachunekL1L2L3 ORDER BY RachNr");
        QCOMPARE(zest.size(), 2);
        QCOMPARE(zest[0].text("Razem"), QStringLiteral("12,50"));
        QCOMPARE(zest[0].text("IlZuzLek5"), QStringLiteral("2,5"));
        QCOMPARE(zest[0].text("IlZuzLek1"), QStringLiteral("0"));
        QCOMPARE(zest[1].text("LabLekarz"), QStringLiteral("Nowak Ewa"));
        QCOMPARE(zest[1].value("LiczbaZ2").toInt(), 0);

        // Printing after saving goes to the printer and leaves the closed choice closed.
        auto* ed = FormModLiczSGrL123::instancja();
        Rachunki::b(rej, "ComEdytuj")->click();
        Rachunki::e(ed, "TextDniaData")->setText("01.04.2024");
        Rachunki::e(ed, "TextLekarzNr")->setText("3");
        Rachunki::c<QCheckBox>(ed, "CheckDrukuj")->setChecked(true);
        Rachunki::b(ed, "ComZapisz")->click();
        QCOMPARE(r.druki.size(), 3);
        QVERIFY(r.druki[2].naDrukarke);
        QCOMPARE(g().BazaRobot.first("SELECT RachNr FROM RachunekL1L2L3")->value("RachNr").toInt(), 1);
        QVERIFY(!Rachunki::c<QGroupBox>(rej, "FrameDruk")->isVisible());
    }

    // A saved bill prints its travel line whole with its amount or not at all, an hour stored
    // without its colon as "hh:mm" and any other hour as stored, and no label without its
    // value.
    void aStoredBillPrintsWhole_data() {
        QTest::addColumn<QVariantMap>("pola");
        QTest::addColumn<QStringList>("jest");
        QTest::addColumn<QStringList>("brak");
        const QVariantMap l2l3{{"LiczbaZ2", 4}, {"WykonaneDniaL2L3", "03.05.2024"}};
        auto z = [&](QVariantMap w) {
            for (auto it = l2l3.begin(); it != l2l3.end(); ++it) w.insert(it.key(), it.value());
            return w;
        };
        QTest::newRow("no travel, hours without their colon")
            << z({{"DojazdKm", "0"}, {"DojazdStawka", "0,8358"}, {"GodzOdL2L3", "0800"}, {"GodzDoL2L3", "1000"},
                  {"WykonaneDniaL1", "02.05.2024"}, {"GodzOdL1", "700"}, {"GodzDoL1", "9:30"}})
            << QStringList{"w dniu 03.05.2024 w godz. od 08:00 do 10:00", "02.05.2024 w godz. od 700 do 09:30"}
            << QStringList{"Dojazd", "0800", "()", "km", "07:00"};
        // what is not a whole hour (a refused "25" left as "2", a refused "0761" as "07")
        // prints as it was stored, never completed into another hour
        QTest::newRow("parts of hours as stored")
            << z({{"GodzOdL2L3", "2"}, {"GodzDoL2L3", "07"}, {"WykonaneDniaL1", "02.05.2024"}, {"GodzOdL1", "07"},
                  {"GodzDoL1", "2"}})
            << QStringList{"w dniu 03.05.2024 w godz. od 2 do 07", "02.05.2024 w godz. od 07 do 2"}
            << QStringList{"02:00", "07:00"};
        QTest::newRow("travel")
            << z({{"DojazdKm", "12"}, {"DojazdStawka", "0,8358"}, {"RazemDojazd", "10,03"}, {"Silnik", "powyżej 900 cm3"}})
            << QStringList{"Dojazd: 12 km x 0,8358 zł (powyżej 900 cm3) = 10,03"} << QStringList{"godz."};
        QTest::newRow("travel without the engine")
            << z({{"DojazdKm", "12"}, {"DojazdStawka", "0,8358"}, {"RazemDojazd", "10,03"}})
            << QStringList{"Dojazd: 12 km x 0,8358 zł = 10,03"} << QStringList{"()"};
        QTest::newRow("the first hour alone") << z({{"GodzOdL2L3", "08:00"}}) << QStringList{"w dniu 03.05.2024 w godz. od 08:00"}
                                              << QStringList{"08:00 do", "Dojazd"};
        QTest::newRow("the last hour alone") << z({{"GodzDoL2L3", "0930"}}) << QStringList{"w dniu 03.05.2024 w godz. do 09:30"}
                                             << QStringList{"od 09:30", "godz. od"};
        QTest::newRow("surcharges and the lowest fee")
            << z({{"NizszeNizL1", "34,00"}, {"UslugiPlus20L1", "6,80"}})
            << QStringList{"Usługi (nie niższe niż 34,00)", "+20%: 6,80", "Usługi"} << QStringList{"+15%", "niższe niż )"};
    }
    void aStoredBillPrintsWhole() {
        QFETCH(QVariantMap, pola);
        QFETCH(QStringList, jest);
        QFETCH(QStringList, brak);
        Rachunki r;
        msg::Recorder rec;
        QVariantMap w{{"RachNr", 1}, {"Mc", "05"}, {"LabLekarz", "Kos Jan"}, {"Razem", "12,50"}};
        for (auto it = pola.begin(); it != pola.end(); ++it) w.insert(it.key(), it.value());
        Rachunki::rachunek(w);
        auto* rej = r.rejestr();
        rej->powiaz();
        rej->ustawBiezacy(1);
        Rachunki::b(rej, "ComDrukuj")->click();
        Rachunki::b(rej, "ComDrRachunek")->click();
        QCOMPARE(r.druki.size(), 1);
        const QString tekst =
            TekstWydrukuPdf(r.druki[0].raport, g().BazaRobot, r.fx.program(), QStringLiteral("rachunek_sgr_pusty"));
        for (const QString& t : jest) QVERIFY2(tekst.contains(t), qPrintable(t + QStringLiteral("\n\n") + tekst));
        for (const QString& t : brak) QVERIFY2(!tekst.contains(t), qPrintable(t + QStringLiteral("\n\n") + tekst));
        QVERIFY2(tekst.contains(QStringLiteral("Razem do zapłaty: 12,50 zł")), qPrintable(tekst));
        // no date of issue: its "dnia" neither
        QVERIFY2(!tekst.contains(QStringLiteral(", dnia")), qPrintable(tekst));
    }

    // An hour box of the editor key by key: what it shows, what "Zapisz" (pressed as a clerk
    // presses it) does, what the bill stores and what its printout says.
    void anHourKeyByKeyThroughTheSave_data() {
        test::WierszeGodzin();
    }
    void anHourKeyByKeyThroughTheSave() {
        QFETCH(QString, klawisze);
        QFETCH(QString, widac);
        QFETCH(QString, zapisane);
        Rachunki r;
        msg::Recorder rec;
        auto* w = r.nowy();
        Rachunki::e(w, "TextDniaData")->setText("20.05.2024");
        Rachunki::e(w, "TextLekarzNr")->setText("77");
        QLineEdit* od = Rachunki::e(w, "MaskEdBoxGodzOdL2L3");
        QVERIFY(DajFokus(od));
        for (const QChar k : klawisze) {
            if (k == u'\n') QTest::keyClick(od, Qt::Key_Return);
            else QTest::keyClicks(od, QString(k));
        }
        QCOMPARE(od->text(), widac);
        const int przed = int(rec.entries.size());
        QTest::mouseClick(Rachunki::b(w, "ComZapisz"), Qt::LeftButton);
        if (zapisane.isEmpty()) {
            QCOMPARE(rec.texts().mid(przed), QStringList{"Godzina '" + PodpisPola(od) +
                                                         "' jest niepełna: wpisz godzinę i minuty, np. 07:30, albo zostaw "
                                                         "pole puste."});
            QCOMPARE(w->focusWidget(), od);
            QVERIFY(w->isVisible());
            QVERIFY(Rachunki::zapisane().isEmpty());
            // what the program's own save call is told is the same
            QVERIFY(!GodzinyDoZapisu(w));
            return;
        }
        const QList<sql::Row> z = Rachunki::zapisane();
        QCOMPARE(z.size(), 1);
        QCOMPARE(z.last().text("GodzOdL2L3"), zapisane);
        // (the print row names the columns as the engine spells them)
        const QVariantMap druk = WierszWydrukuRachunku(z.last());
        QString wydrukowana;
        for (auto it = druk.begin(); it != druk.end(); ++it)
            if (it.key().compare(QLatin1String("GodzOdL2L3"), Qt::CaseInsensitive) == 0) wydrukowana = it.value().toString();
        QCOMPARE(wydrukowana, zapisane);
    }

    // The editor's six hour boxes take only "hh:mm".
    void theEditorsHoursKeepToTheirMask() {
        Rachunki r;
        msg::Recorder rec;
        PolaGodzinJakMaska({r.nowy()}, 6);
    }

    void theMonthsBillFileIsWrittenAndMailed() {
        Rachunki r;
        msg::Recorder rec;
        desktop::Recorder pliki;
        PocztaRachunkow poczta(r);
        const QList<mail::Wiadomosc>& wyslane = poczta.wyslane;
        Rachunki::rachunek({{"RachNr", 7}, {"Mc", "03"}});
        Rachunki::rachunek({{"RachNr", 8}, {"Mc", "03"}, {"LabLekarz", "Kos/Jan"}, {"Uwagi", "a\r\nb"}, {"LiczbaZ4", 2}});
        Rachunki::rachunek({{"RachNr", 9}, {"Mc", "3"}});
        auto* rej = r.rejestr();
        rej->ustawBiezacy(8);
        const QString plik = r.fx.local(R"(C:\Tavrel\Eksport\rachunki.txt)");
        pliki.choose(plik);
        rec.answer(msg::Answer::Yes);
        Rachunki::b(rej, "ComRachunek")->click();
        QCOMPARE(pliki.dialogs.size(), 1);
        QVERIFY(pliki.dialogs[0].dir.endsWith(QStringLiteral("Rachunki_Mc03_Kos_Jan_") + QDate::currentDate().toString("yyyy-MM-dd") +
                                              ".txt"));
        QFile f(plik);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray bajty = f.readAll();
        QByteArray oczekiwane = "RACHUNEK;ROK;2024;MC;03|Wersja 24.05.01||||\r\n";
        oczekiwane += "||||||7||03|" + QByteArray(86, '|') + "\r\n";
        QByteArray osmy = "||Kos/Jan||||8||03|" + QByteArray(52, '|') + "a \nb|2|" + QByteArray(32, '|');
        oczekiwane += osmy + "\r\n";
        QCOMPARE(bajty, oczekiwane);
        QCOMPARE(osmy.count('|'), 95);
        QCOMPARE(wyslane.size(), 1);
        QCOMPARE(wyslane[0].temat, QStringLiteral("Rachunki20240515"));
        QCOMPARE(wyslane[0].adresat, QStringLiteral("piw@zgierz.pl"));
        QCOMPARE(wyslane[0].zalacznik, plik);

        // A cancelled dialog writes nothing and shows nothing.
        rec.clear();
        Rachunki::b(rej, "ComRachunek")->click();
        QVERIFY(rec.entries.isEmpty());
    }

    void printoutsAsPdf() {
        Rachunki r;
        msg::Recorder rec;
        auto* w = r.nowy();
        Rachunki::e(w, "TextDojazdKm")->setText("12");
        Rachunki::e(w, "MaskEdBoxGodzOdL1")->setText("08:00");
        Rachunki::e(w, "MaskEdBoxGodzDoL1")->setText("12:00");
        Rachunki::c<QCheckBox>(w, "CheckPlus15L1")->setChecked(true);
        Rachunki::b(w, "ComZapisz")->click();
        QVERIFY(!w->isVisible());
        auto* rej = r.rejestr();
        rej->Drukuj(0, false);
        QTemporaryDir tmp;
        const QString folder = qEnvironmentVariableIsSet("TAVREL_DOKUMENTY") ? qEnvironmentVariable("TAVREL_DOKUMENTY") : tmp.path();
        const report::Reports raporty(g().KatalogRaporty);
        const auto druk = raporty.render(r.druki.last().raport, g().BazaRobot);
        QCOMPARE(druk->pageCount(), 1);
        const QString tekst = druk->pagesText().join("\n");
        QVERIFY2(tekst.contains("Kowalski Jan") && tekst.contains("121,91") && tekst.contains("sto dwadzieścia jeden"), qPrintable(tekst));
        raporty.toPdf(r.druki.last().raport, g().BazaRobot, QDir(folder).filePath("RachunekL1L2L3.pdf"));
        QVERIFY(QFileInfo(QDir(folder).filePath("RachunekL1L2L3.pdf")).size() > 1000);
        Rachunki::b(rej, "ComDrukuj")->click();
        Rachunki::b(rej, "ComDrZestawienie")->click();
        raporty.toPdf(r.druki.last().raport, g().BazaRobot, QDir(folder).filePath("ZestawRach.pdf"));
        QVERIFY(QFileInfo(QDir(folder).filePath("ZestawRach.pdf")).size() > 1000);
        QVERIFY(raporty.render(r.druki.last().raport, g().BazaRobot)->pagesText().join("\n").contains("Kos Jan"));
    }
};

TAVREL_TEST(RachunkiOknaTest)
#include "test_rachunki_okna.moc"
