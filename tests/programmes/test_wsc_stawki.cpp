// The rabies billing's rates window driven through its controls with the message boxes
// answered: the first opening (the "StawkiWsc" row made with the new price list, the third
// rate in KOMENT), the vets, the store's refusals as a table, the price-list guard on either
// side of 11.08.2022 as a table, and the vet asked for.
#include "core/globals.h"
#include "core/exchange/linie.h"
#include "db/deklaracje.h"
#include "platform/desktop/okna/desktop.h"
#include "platform/mail.h"
#include "platform/report/report.h"
#include "programmes/billing/okna_rozliczen.h"
#include "programmes/billing/zapis_rachunku.h"
#include "programmes/rabies/billing/FormModLiczWscFaktura.h"
#include "programmes/rabies/billing/FormModLiczWscStawki.h"
#include "programmes/rabies/billing/FormModLiczWscL123.h"
#include "programmes/rabies/billing/rachunek_wsc.h"
#include <QCheckBox>
#include <QPlainTextEdit>
#include "programmes/rabies/billing/rachunki_wsc.h"
#include "support/kontrolki.h"
#include "support/na_ekranie.h"
#include "test_rachunki_wspolne.h"
#include "support/strona.h"
#include "platform/codepage.h"
#include "support/testmain.h"
#include "support/serwer.h"
#include "test_wsc_wspolne.h"
#include "test_wymiana_wspolne.h"

#include <QDialog>
#include <QFile>
#include <QGroupBox>
#include <QTableView>

#include <QTest>

using namespace tavrel;
using namespace tavrel::test;
using namespace tavrel::rozliczenia;
using namespace tavrel::rozliczenia::wscieklizna;

namespace {

const QString Poprzednie = QStringLiteral(
    "Od dnia 11.08.2022 obowiązują nowe stawki odpowiednio: 400,00  ->  200,00  ->  300,00\r"
    "Rachunki przed tym okresem powinny być wystawione wg stawek: 250,00  ->  132,50  ->  200,00\r"
    "Czy przywrócić poprzednie (nieaktualne już) stawki teraz?");
const QString Przywrocone = QStringLiteral("Poprzednie stawki zostały przywrócone!\rJeżeli chcesz je tymczasowo zapisać "
                                           "kliknij przycisk: \r'Zapamiętaj aktualnie ustawione stawki'");
const QString Nowe = QStringLiteral("Od dnia 11.08.2022 obowiązują nowe stawki odpowiednio:\r    400,00 \r    200,00 \r"
                                    "    300,00 \rRachunki przed tym okresem należy wystawić wg poprzednich stawek:\r"
                                    "    250,00 \r    132,50 \r    200,00 \r\rCzy zmienić automatycznie stawki na nowe teraz?");
const QString Ustawione = QStringLiteral("Nowe stawki zostały ustawione!");

// The window opened as the menu entry opens it.
struct OknoStawek {
    explicit OknoStawek(const QDate& data = QDate(2024, 3, 15)) : s(data) {
        QDir().mkpath(s.fx.local(R"(R:\Dane\2024)"));
        g().BazaRachunek = sql::Database::create(s.fx.local(R"(R:\Dane\2024\Rachunek1401PIW2024.mdb)"));
        g().BazaRachunek.createTable({TabelaRachunkowWsc, db::KolumnyFakturaWsc()});
        UstawPokazModalny([this](QDialog* d) { pokazane << d->objectName(); });
        okno = new FormModLiczWscStawki(&s.glowne);
        okno->przygotujOtwarcie(true);
        okno->show();
        s.fx.messages.clear();
    }
    ~OknoStawek() {
        delete okno;
        UstawPokazModalny({});
        g().BazaRachunek = sql::Database();
    }
    QLineEdit* e(const char* n) const { return Kontrolka<QLineEdit>(okno, n); }
    void klik(const char* n) const { Kontrolka<QPushButton>(okno, n)->click(); }
    void ustaw(const QStringList& t) const {
        e("TextStawka1")->setText(t[0]);
        e("TextStawka2")->setText(t[1]);
        e("TextStawka3")->setText(t[2]);
    }
    QStringList pola() const { return {e("TextStawka1")->text(), e("TextStawka2")->text(), e("TextStawka3")->text()}; }
    // The one rates window of the run (whose rates and vet the editor reads) shown with
    // the first vet chosen.
    static FormModLiczWscStawki* stawkiZLekarzem() {
        auto* st = FormModLiczWscStawki::instancja();
        st->przygotujOtwarcie(true);
        st->show();
        Kontrolka<QComboBox>(st, "ComboLekarz")->setCurrentIndex(1);
        return st;
    }
    // "&Dodaj" of the register of saved bills, shown over the year's bills.
    static FormModLiczWscFaktura* dodajZRejestru() {
        auto* r = FormModLiczWscFaktura::instancja();
        r->powiaz();
        r->show();
        Kontrolka<QPushButton>(r, "ComDodaj")->click();
        return r;
    }
    static QStringList wiersz() {
        const auto r = g().BazaStale.first(QStringLiteral("SELECT * FROM PARAMETRY WHERE KLUCZ = 'StawkiWsc'"));
        return r ? QStringList{r->text("PARAM1"), r->text("PARAM2"), r->text("KOMENT")} : QStringList{};
    }
    Wsc s;
    FormModLiczWscStawki* okno;
    QStringList pokazane;  // the windows shown modally
};

// The stored rabies bills.
QList<sql::Row> zapisaneWsc() { return g().BazaRachunek.select("SELECT * FROM " + TabelaRachunkowWsc); }
using ZapisaneWsc = QList<sql::Row> (*)();

// `sprawdz` run over the editor of a bill drafted by "&Dodaj" in district "1201", the vet's
// number and 10 km of travel typed, no engine size remembered.
void wEdytorzeZDodaj(void (*sprawdz)(QWidget*, msg::Recorder&, DrukiRachunkow&, ZapisaneWsc)) {
    OknoStawek w;
    DrukiRachunkow d;
    Wsc::rachunekStale();
    g().BazaStale.insert("Rachunek", {{"Miejscowosc", "Zgierz"}, {"LekarzNr", "77"}});
    w.s.kod->setText(QStringLiteral("1201"));
    auto* st = OknoStawek::stawkiZLekarzem();
    auto* r = OknoStawek::dodajZRejestru();
    auto* e = FormModLiczWscL123::instancja();
    e->show();
    Kontrolka<QLineEdit>(e, "TextDojazdKm")->setText(QStringLiteral("10"));
    Kontrolka<QLineEdit>(e, "TextLekarzNr")->setText(QStringLiteral("77"));
    sprawdz(e, w.s.fx.messages, d, &zapisaneWsc);
    e->hide();
    r->hide();
    st->hide();
}

}  // namespace

class WscStawkiTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void theFirstOpeningMakesTheRow() {
        OknoStawek w;
        QCOMPARE(OknoStawek::wiersz(), (QStringList{"400,00", "200,00", "300,00"}));
        QVERIFY(g().BazaStale.scalar(QStringLiteral("SELECT PARAM5 FROM PARAMETRY WHERE KLUCZ = 'StawkiWsc'")).isNull());
        QCOMPARE(w.pola(), (QStringList{"400,00", "200,00", "300,00"}));
        auto* lekarz = Kontrolka<QComboBox>(w.okno, "ComboLekarz");
        QCOMPARE(lekarz->count(), 2);
        QCOMPARE(lekarz->itemText(0), QStringLiteral("Anna Lis"));
        QCOMPARE(w.okno->windowTitle(), QStringLiteral("RAPORT"));
        // a stored row is read as it stands; typed rates not stored are dropped on reopening
        g().BazaStale.exec(QStringLiteral("UPDATE PARAMETRY SET KOMENT = '310,5' WHERE KLUCZ = 'StawkiWsc'"));
        w.e("TextStawka1")->setText(QStringLiteral("1"));
        w.okno->hide();
        w.okno->przygotujOtwarcie(true);
        w.okno->show();
        QCOMPARE(w.pola(), (QStringList{"400,00", "200,00", "310,5"}));
        QCOMPARE(OknoStawek::wiersz().size(), 3);
        QCOMPARE(g().BazaStale.scalar(QStringLiteral("SELECT count(*) FROM PARAMETRY WHERE KLUCZ = 'StawkiWsc'")).toInt(), 1);
    }

    void storingRefusesARateThatIsNoNumber_data() {
        QTest::addColumn<QStringList>("pola");
        QTest::addColumn<QString>("komunikat");
        QTest::addColumn<QString>("fokus");
        QTest::newRow("first") << QStringList{"4a0,00", "x", "300"} << "Błędna 1 stawka. Popraw!" << "TextStawka1";
        QTest::newRow("second") << QStringList{"410,00", "", "300"} << "Błędna 2 stawka. Popraw!" << "TextStawka2";
        QTest::newRow("third") << QStringList{"410,00", "210", "3OO"} << "Błędna 3 stawka. Popraw!" << "TextStawka3";
        QTest::newRow("stored") << QStringList{"410,5", "210", "0,5"} << "" << "";
    }
    void storingRefusesARateThatIsNoNumber() {
        QFETCH(QStringList, pola);
        QFETCH(QString, komunikat);
        QFETCH(QString, fokus);
        OknoStawek w;
        w.okno->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w.okno));
        w.ustaw(pola);
        w.klik("ComZapiszStawki");
        if (komunikat.isEmpty()) {
            QVERIFY(w.s.fx.messages.entries.isEmpty());
            QCOMPARE(OknoStawek::wiersz(), pola);
            return;
        }
        QCOMPARE(w.s.fx.messages.texts(), QStringList{komunikat});
        QCOMPARE(w.s.fx.messages.titles(), QStringList{"INFORMACJA"});
        QCOMPARE(QApplication::focusWidget(), w.e(qPrintable(fokus)));
        QCOMPARE(OknoStawek::wiersz(), (QStringList{"400,00", "200,00", "300,00"}));
    }

    // The window opens with the focus on the first rate: what the clerk types replaces the
    // rate proposed; a rate refused comes back selected, to be typed over again.
    void aProposedOrRefusedRateIsTypedOver() {
        OknoStawek w;
        NaWierzch(w.okno);
        QLineEdit* pierwsza = w.e("TextStawka1");
        QCOMPARE(QApplication::focusWidget(), pierwsza);
        QTest::keyClicks(pierwsza, "410,00");
        QCOMPARE(pierwsza->text(), QStringLiteral("410,00"));
        QLineEdit* druga = w.e("TextStawka2");
        QVERIFY(DajFokus(druga, Qt::TabFocusReason));
        QTest::keyClick(druga, Qt::Key_End);
        QTest::keyClicks(druga, "x");
        w.klik("ComZapiszStawki");
        QCOMPARE(w.s.fx.messages.texts(), QStringList{QStringLiteral("Błędna 2 stawka. Popraw!")});
        QCOMPARE(QApplication::focusWidget(), druga);
        QCOMPARE(druga->selectedText(), QStringLiteral("200,00x"));
        QTest::keyClicks(druga, "210,00");
        QCOMPARE(druga->text(), QStringLiteral("210,00"));
    }

    // The guard on the working date: the boxes against the list in force, compared as texts.
    void thePriceListGuard_data() {
        QTest::addColumn<QDate>("data");
        QTest::addColumn<QStringList>("pola");
        QTest::addColumn<int>("odpowiedz");
        QTest::addColumn<QStringList>("teksty");
        QTest::addColumn<QStringList>("potem");
        QTest::addColumn<QStringList>("zapisane");
        const int tak = int(msg::Answer::Yes), nie = int(msg::Answer::No);
        const QStringList nowy{"400,00", "200,00", "300,00"}, stary{"250,00", "132,50", "200,00"};
        QTest::newRow("10.08.2022, new rates, No") << QDate(2022, 8, 10) << nowy << nie << QStringList{Poprzednie} << nowy
                                                   << nowy;
        QTest::newRow("10.08.2022, new rates, Yes")
            << QDate(2022, 8, 10) << nowy << tak << QStringList{Poprzednie, Przywrocone} << stary << nowy;
        QTest::newRow("10.08.2022, old rates") << QDate(2022, 8, 10) << stary << nie << QStringList{} << stary
                                               << nowy;
        QTest::newRow("11.08.2022, old rates, Yes")
            << QDate(2022, 8, 11) << stary << tak << QStringList{Nowe, Ustawione} << nowy << nowy;
        QTest::newRow("11.08.2022, old rates, No") << QDate(2022, 8, 11) << stary << nie << QStringList{Nowe} << stary << nowy;
        QTest::newRow("15.09.2022, equal as numbers only")
            << QDate(2022, 9, 15) << QStringList{"400", "200", "300"} << tak << QStringList{Nowe, Ustawione}
            << nowy << nowy;
        QTest::newRow("15.09.2022, new rates") << QDate(2022, 9, 15) << nowy << nie << QStringList{} << nowy
                                               << nowy;
    }
    void thePriceListGuard() {
        QFETCH(QDate, data);
        QFETCH(QStringList, pola);
        QFETCH(int, odpowiedz);
        QFETCH(QStringList, teksty);
        QFETCH(QStringList, potem);
        QFETCH(QStringList, zapisane);
        OknoStawek w(data);
        // the stored row differs from the boxes where the case says so (as the window read it:
        // a row changed after its reading would be another workstation's save, refused)
        g().BazaStale.exec(QStringLiteral("UPDATE PARAMETRY SET PARAM1 = 'x' WHERE KLUCZ = 'StawkiWsc'"));
        w.okno->inicjuj();
        w.ustaw(pola);
        Kontrolka<QComboBox>(w.okno, "ComboLekarz")->setCurrentText(QStringLiteral("Jan Nowak"));
        w.s.fx.messages.answer(msg::Answer(odpowiedz));
        w.klik("ComDrukuj");
        QCOMPARE(w.s.fx.messages.texts(), teksty);
        if (!teksty.isEmpty() && (teksty.first() == Poprzednie || teksty.first() == Nowe)) {
            QCOMPARE(w.s.fx.messages.titles().first(), QStringLiteral("UWAGA - ZMIANA CENNIKA!"));
            QCOMPARE(w.s.fx.messages.entries[0].box.defaultAnswer, msg::Answer::No);
        }
        QCOMPARE(w.pola(), potem);
        // the register is shown once the guard and the checks let "&OK" through
        const bool dalej = !(odpowiedz == int(msg::Answer::No) && !teksty.isEmpty());
        QCOMPARE(w.pokazane, dalej ? QStringList{"FormModLiczWscFaktura"} : QStringList{});
        QCOMPARE(w.okno->isHidden(), dalej);
        const bool zapisano = teksty.contains(Ustawione);
        QCOMPARE(OknoStawek::wiersz(), zapisano ? zapisane : (QStringList{"x", "200,00", "300,00"}));
    }

    // The vet is asked for after the price list and before the rates.
    void theVetIsAskedFor() {
        OknoStawek w;
        w.ustaw({"abc", "200,00", "300,00"});
        Kontrolka<QComboBox>(w.okno, "ComboLekarz")->setCurrentText(QString());
        w.klik("ComDrukuj");
        QCOMPARE(w.s.fx.messages.texts(), (QStringList{Nowe}));
        w.s.fx.messages.clear();
        w.ustaw({"abc", "200,00", "300,00"});
        w.s.fx.messages.answer(msg::Answer::No);
        Kontrolka<QComboBox>(w.okno, "ComboLekarz")->setCurrentText(QString());
        w.klik("ComDrukuj");
        QCOMPARE(w.s.fx.messages.texts(), (QStringList{Nowe}));
        // with the new rates: the vet first, then the rates
        w.s.fx.messages.clear();
        w.ustaw({"400,00", "200,00", "300,00"});
        w.klik("ComDrukuj");
        QCOMPARE(w.s.fx.messages.texts(), QStringList{"Wybierz lekarza!"});
        QCOMPARE(w.s.fx.messages.titles(), QStringList{"INFORMACJA"});
        w.klik("ComAnuluj");
        QVERIFY(w.okno->isHidden());
    }

    // The month's bill file: the header, then every bill of the month of any vet in the
    // table's order, 44 values each closed by "|" and five empty places; a remark's CR a
    // blank and its LF kept; CP1250, CR LF; equal to the checked-in file.
    void theMonthBillFileHasItsBytes() {
        Wsc s;
        QDir().mkpath(s.fx.local(R"(R:\Dane\2023)"));
        sql::Database rachunki = sql::Database::create(s.fx.local(R"(R:\Dane\2023\Rachunek1401PIW2023.mdb)"));
        rachunki.createTable({TabelaRachunkowWsc, db::KolumnyFakturaWsc()});
        rachunki.insert(TabelaRachunkowWsc, {{"RachNr", 4}, {"LabLekarz", "Anna Lis"}, {"Mc", "06"}});
        rachunki.insert(TabelaRachunkowWsc,
                        {{"RachNr", 3},
                         {"LabLekarz", "Jan Nowak"},
                         {"LekarzNr", "12"},
                         {"Mc", "06"},
                         {"Rok", "2023"},
                         {"DniaM", "Zgierz"},
                         {"DniaData", "30.06.2023"},
                         {"Dla", "w"},
                         {"W", "Zgierzu, ul. Leśna 3"},
                         {"Wlasciciel", "Kowalski Piotr, Zgierz"},
                         {"WykonaneDniaL1", "1-10.06.2023"},
                         {"BadanieWKierunku", "Badanie w kierunku RMR i RW 02.08.04 z późn. zm."},
                         {"Stawka1", "400,00"},
                         {"Ilosc1", "1"},
                         {"Kwota1", "400,00"},
                         {"Stawka2", "200,00"},
                         {"Stawka3", "300,00"},
                         {"RazemUslugiL1", "400,00"},
                         {"RazemUslugi", "400,00"},
                         {"NazZuzLek1", "Igłoprobówki"},
                         {"IlZuzLek1", "2"},
                         {"CenaZuzLek1", "1,50"},
                         {"WartZuzLek1", "3,00"},
                         {"RazemZuzyte", "3,00"},
                         {"DojazdKm", "10"},
                         {"DojazdStawka", "0,8358"},
                         {"RazemDojazd", "8,36"},
                         {"Silnik", "powyżej 900 cm3"},
                         {"Razem", "411,36"},
                         {"Slownie", "czterysta jedenaście zł 36/100"},
                         {"Uwagi", "a\r\nb"}});
        rachunki.insert(TabelaRachunkowWsc, {{"RachNr", 5}, {"LabLekarz", "Anna Lis"}, {"Mc", "07"}});
        const QString plik = s.fx.local(R"(C:\Tavrel\Eksport\rachunki.txt)");
        wymiana::ZapiszLinie(plik, LiniePlikuRachunkow(PlikRachunkowWsc(), RachunkiMiesiacaWsc(rachunki, "06"), "2023", "06",
                                                       "Wersja 23.06.30"));
        QFile f(plik), oczekiwany(Dane(QStringLiteral("rachunki_wsc.txt")));
        QVERIFY(f.open(QIODevice::ReadOnly));
        QVERIFY(oczekiwany.open(QIODevice::ReadOnly));
        const QByteArray bajty = f.readAll();
        QCOMPARE(bajty, oczekiwany.readAll());
        QCOMPARE(bajty.split('\n')[1].count('|'), 49);
        QCOMPARE(PlikRachunkowWsc().kolumny.size(), 44);
        QCOMPARE(NazwaPlikuRachunkow("06", QStringLiteral("Jan Nowak"), QDate(2023, 7, 3), ProgramPlikuRachunkowWsc),
                 QStringLiteral("Rachunki_Wscieklizna_Mc06_Jan Nowak_2023-07-03.txt"));
    }

    // The editor drafted by "&Dodaj" on a desktop: on the screen without sideways scrolling,
    // every box and caption whole, the headings over their columns, the number on one line
    // with its "/".
    void theEditorFitsADesktop_data() { rachunki::DwaPulpity(); }
    void theEditorFitsADesktop() {
        TAVREL_UKLAD_NA_PLIKACH();
        QFETCH(QSize, ekran);
        OknoStawek w;
        Wsc::rachunekStale();
        auto* st = OknoStawek::stawkiZLekarzem();
        const Pulpit pulpit(ekran);
        auto* r = OknoStawek::dodajZRejestru();
        auto* e = FormModLiczWscL123::instancja();
        e->show();
        const QStringList wady = rachunki::WadyEdytora(e, QStringLiteral("FormModLiczWscL123"), ekran);
        e->hide();
        r->hide();
        st->hide();
        QVERIFY2(wady.isEmpty(), qPrintable(wady.join('\n')));
    }

    // Letters over the total or over one of its parts of a bill drafted by "&Dodaj", typed and
    // saved by the clerk's keys: never a bill stored or printed without its total (in the
    // districts of voivodeship 14 the computed boxes take no typing).
    void lettersInAnAmountNeverLeaveABillWithoutItsTotal_data() { rachunki::KwotyLiterami(); }
    void lettersInAnAmountNeverLeaveABillWithoutItsTotal() { wEdytorzeZDodaj(&rachunki::KwotaLiteramiIZapis<ZapisaneWsc>); }

    // Three places typed into every box of money of a bill drafted by "&Dodaj": each refused by
    // its caption, nothing stored or printed (the editor no registered window opens, walked as
    // the windows' walk walks the others).
    void everyBoxOfMoneyRefusesAThirdPlace() { wEdytorzeZDodaj(&rachunki::KwotyTrzechMiejsc<ZapisaneWsc>); }

    // No engine size remembered: the first Down on "Pojemność silnika" of a bill drafted by
    // "&Dodaj" takes "do 900 cm3".
    void theFirstDownOnTheEngineSizeTakesItsFirstEntry() { wEdytorzeZDodaj(&rachunki::SilnikPierwszymWpisem<ZapisaneWsc>); }

    // The editor drafted by "&Dodaj" in voivodeship "14" from the keyboard: read as the bill
    // reads, the number's parts first, the computed boxes passed over, "Anuluj" asking.
    void theEditorFromTheKeyboard() {
        TAVREL_UKLAD_NA_PLIKACH();
        OknoStawek w;
        Wsc::rachunekStale();
        auto* st = OknoStawek::stawkiZLekarzem();
        auto* r = OknoStawek::dodajZRejestru();
        auto* e = FormModLiczWscL123::instancja();
        e->show();
        const QStringList wady = rachunki::WadyKlawiaturyEdytora(e, QStringLiteral("FormModLiczWscL123"));
        e->hide();
        r->hide();
        st->hide();
        QVERIFY2(wady.isEmpty(), qPrintable(wady.join('\n')));
    }

    // The editor driven through its boxes: "&Dodaj" drafts bill 5 from the rates and the
    // vet, the amounts follow the count, the save refuses a missing vet number and then
    // stores the bill, the register reloaded on it; "&Edytuj" loads bill 4 with its own preposition and heading, which a
    // save keeps; a heading longer than its column cannot be typed.
    void theEditorDraftsSavesAndReloads() {
        OknoStawek w;
        Wsc::rachunekStale();
        // the editor reads the rates and the vet of the one rates window of the run
        auto* st = OknoStawek::stawkiZLekarzem();
        const sql::Database& b = g().BazaRachunek;
        b.insert(TabelaRachunkowWsc, {{"RachNr", 4}, {"Mc", "02"}, {"Rok", "2024"}, {"LekarzNr", "3"}, {"DniaData", "28.02.2024"},
                                      {"Dla", "we"}, {"BadanieWKierunku", "Inny nagłówek"}, {"LabLekarz", "Anna Lis"},
                                      {"Stawka1", "250,00"}, {"Ilosc1", "1"}, {"Kwota1", "250,00"}, {"RazemUslugiL1", "250,00"},
                                      {"RazemUslugi", "250,00"}, {"Razem", "250,00"}, {"Slownie", "dwieście pięćdziesiąt  00/100  PLN"}});
        auto* r = OknoStawek::dodajZRejestru();
        auto* e = FormModLiczWscL123::instancja();
        QVERIFY(!w.pokazane.isEmpty());
        QCOMPARE(w.pokazane.last(), QStringLiteral("FormModLiczWscL123"));
        auto t = [&](const char* n) { return Kontrolka<QLineEdit>(e, n); };
        QCOMPARE(t("TextRachNr")->text(), QStringLiteral("5"));
        QVERIFY(t("TextRachNr")->isEnabled());
        QCOMPARE(t("TextStawka1")->text(), QStringLiteral("400,00"));
        QCOMPARE(t("TextMc")->text(), QStringLiteral("03"));
        QCOMPARE(t("TextRazem")->text(), QStringLiteral("0,00"));
        QCOMPARE(t("TextSlownie")->text(), QStringLiteral("ZERO  00/100  PLN"));
        QCOMPARE(Kontrolka<QGroupBox>(e, "FramePrzedDr")->title(), QStringLiteral("RACHUNEK WŚCIEKLIZNA"));
        QCOMPARE(t("TextBadanieWkierunku")->maxLength(), 100);
        QCOMPARE(t("TextNazZuzLek2")->maxLength(), 20);
        QCOMPARE(t("TextIlosc1")->maxLength(), 5);
        t("TextIlosc1")->setText(QStringLiteral("2"));
        QCOMPARE(t("TextRazem")->text(), QStringLiteral("800,00"));
        QCOMPARE(t("TextSlownie")->text(), QStringLiteral("osiemset  00/100  PLN"));
        t("TextLekarzNr")->clear();
        w.s.fx.messages.clear();
        Kontrolka<QPushButton>(e, "ComZapisz")->click();
        QCOMPARE(w.s.fx.messages.titles(), QStringList{"INFORMACJA"});
        QVERIFY(w.s.fx.messages.texts()[0].startsWith(QStringLiteral("Wprowadź nr lekarza wykonującego usługę!")));
        QCOMPARE(b.scalar(QStringLiteral("SELECT count(*) FROM RachunekWsc")).toInt(), 1);
        t("TextLekarzNr")->setText(QStringLiteral("7"));
        w.s.fx.messages.clear();
        Kontrolka<QPushButton>(e, "ComZapisz")->click();
        QVERIFY(w.s.fx.messages.texts().isEmpty());
        const auto nowy = b.first(QStringLiteral("SELECT * FROM RachunekWsc WHERE RachNr = 5"));
        QVERIFY(nowy);
        QCOMPARE(nowy->text("Kwota1"), QStringLiteral("800,00"));
        QCOMPARE(nowy->text("LabLekarz"), QStringLiteral("Jan Nowak"));
        QCOMPARE(nowy->text("Dla"), QStringLiteral("w"));
        // not printed, yet the register reads the bills again, highest number first, on the new one
        QVERIFY(!Kontrolka<QCheckBox>(e, "CheckDrukuj")->isChecked());
        QCOMPARE(r->dane()->ile(), 2);
        QCOMPARE(r->dane()->pozycja(), 0);
        QCOMPARE(r->dane()->pole(QStringLiteral("RachNr")).toInt(), 5);
        // bill 4 opened: its own preposition and heading, the number locked; saved again, kept
        r->ustawBiezacy(4);
        Kontrolka<QPushButton>(r, "ComEdytuj")->click();
        QCOMPARE(Kontrolka<QComboBox>(e, "ComboWwe")->currentText(), QStringLiteral("we"));
        QCOMPARE(t("TextBadanieWkierunku")->text(), QStringLiteral("Inny nagłówek"));
        QCOMPARE(t("TextRazem")->text(), QStringLiteral("250,00"));
        QVERIFY(!t("TextRachNr")->isEnabled());
        t("TextWlasciciel")->setText(QStringLiteral("Kowalska Anna"));
        Kontrolka<QPushButton>(e, "ComZapisz")->click();
        const auto stary = b.first(QStringLiteral("SELECT * FROM RachunekWsc WHERE RachNr = 4"));
        QCOMPARE(stary->text("Wlasciciel"), QStringLiteral("Kowalska Anna"));
        QCOMPARE(stary->text("Dla"), QStringLiteral("we"));
        QCOMPARE(stary->text("BadanieWKierunku"), QStringLiteral("Inny nagłówek"));
        QCOMPARE(stary->text("LabLekarz"), QStringLiteral("Anna Lis"));
        QCOMPARE(b.scalar(QStringLiteral("SELECT count(*) FROM RachunekWsc")).toInt(), 2);
        delete e;
        delete r;
        delete st;
    }

    // A drafting that fails on a table the database lacks (the constants' remembered bill,
    // the year's bills) says so in the error box and opens no editor; the program goes on,
    // and once the table is back "&Dodaj" drafts as before.
    void aFailedDraftingSaysSoAndOpensNoEditor_data() {
        QTest::addColumn<bool>("stale");
        QTest::addColumn<QString>("tabela");
        QTest::newRow("no remembered bill") << true << QStringLiteral("Rachunek");
        QTest::newRow("no bills table") << false << QStringLiteral("RachunekWsc");
    }
    void aFailedDraftingSaysSoAndOpensNoEditor() {
        QFETCH(bool, stale);
        QFETCH(QString, tabela);
        OknoStawek w;
        Wsc::rachunekStale();
        const sql::Database& b = stale ? g().BazaStale : g().BazaRachunek;
        b.exec(QStringLiteral("DROP TABLE ") + tabela);
        auto* r = FormModLiczWscFaktura::instancja();
        w.pokazane.clear();
        w.s.fx.messages.clear();
        Kontrolka<QPushButton>(r, "ComDodaj")->click();
        QCOMPARE(w.s.fx.messages.titles(), QStringList{"ComDodaj_Click"});
        QCOMPARE(w.s.fx.messages.entries[0].box.icon, msg::Icon::Warning);
        QVERIFY(!w.s.fx.messages.texts()[0].isEmpty());
        QVERIFY(w.pokazane.isEmpty());
        if (stale) Wsc::rachunekStale();
        else b.createTable({TabelaRachunkowWsc, db::KolumnyFakturaWsc()});
        w.s.fx.messages.clear();
        Kontrolka<QPushButton>(r, "ComDodaj")->click();
        QVERIFY(w.s.fx.messages.entries.isEmpty());
        QCOMPARE(w.pokazane, QStringList{"FormModLiczWscL123"});
        QCOMPARE(Kontrolka<QLineEdit>(FormModLiczWscL123::instancja(), "TextRachNr")->text(), QStringLiteral("1"));
        delete FormModLiczWscL123::instancja();
        delete r;
    }

    // "&Edytuj" on a register with no bills opens no editor and says nothing.
    void editingAnEmptyRegisterDoesNothing() {
        OknoStawek w;
        Wsc::rachunekStale();
        auto* r = FormModLiczWscFaktura::instancja();
        r->powiaz();
        r->show();
        w.pokazane.clear();
        w.s.fx.messages.clear();
        Kontrolka<QPushButton>(r, "ComEdytuj")->click();
        QVERIFY(w.pokazane.isEmpty());
        QVERIFY(w.s.fx.messages.entries.isEmpty());
        QCOMPARE(g().BazaRachunek.scalar(QStringLiteral("SELECT count(*) FROM RachunekWsc")).toInt(), 0);
        delete r;
    }

    void twoConnectionsNeverSaveOneNumberTwice() {
        OknoStawek w;
        const QString sciezka = w.s.fx.local(R"(R:\Dane\2024\Rachunek1401PIW2024.mdb)");
        const sql::Database a = sql::Database::open(sciezka), b = sql::Database::open(sciezka);
        ModelRachunkuWsc m;
        m.ustaw("TextRachNr", "5");
        m.ustaw("TextDniaData", "20.05.2024");
        QVERIFY(ZapiszRachunek(a, TabelaRachunkowWsc, m, KolumnyZapisuWsc(), true));
        QVERIFY(!ZapiszRachunek(b, TabelaRachunkowWsc, m, KolumnyZapisuWsc(), true));
        QCOMPARE(g().BazaRachunek.scalar(QStringLiteral("SELECT count(*) FROM RachunekWsc WHERE RachNr = 5")).toInt(), 1);
    }

    // The district rules of the editor: the engine question only in "30", the computed
    // boxes passing the focus on to "&Anuluj" only in "14".
    void districtRulesOfTheEditor_data() {
        QTest::addColumn<QString>("kod");
        QTest::addColumn<bool>("pyta");
        QTest::addColumn<QString>("fokus");
        QTest::newRow("30") << QStringLiteral("3001") << true << QStringLiteral("TextRazem");
        QTest::newRow("14") << QStringLiteral("1401") << false << QStringLiteral("ComAnuluj");
    }
    void districtRulesOfTheEditor() {
        QFETCH(QString, kod);
        QFETCH(bool, pyta);
        QFETCH(QString, fokus);
        OknoStawek w;
        Wsc::rachunekStale();
        w.s.kod->setText(kod);
        auto* e = FormModLiczWscL123::instancja();
        auto t = [&](const char* n) { return Kontrolka<QLineEdit>(e, n); };
        t("TextDojazdStawka")->setText(QStringLiteral("0,8358"));
        auto* silnik = Kontrolka<QComboBox>(e, "ComboSilnik");
        silnik->setCurrentIndex(0);
        w.s.fx.messages.clear();
        w.s.fx.messages.answer(msg::Answer::Yes);
        Q_EMIT silnik->activated(0);
        if (pyta) {
            QCOMPARE(w.s.fx.messages.texts(),
                     QStringList{QStringLiteral("Nieprawidłowa stawka za km dla pojazdów o pojemności do 900 cm3\rCzy zmienić na 0,5214?")});
            QCOMPARE(t("TextDojazdStawka")->text(), QStringLiteral("0,5214"));
        } else {
            QVERIFY(w.s.fx.messages.entries.isEmpty());
            QCOMPARE(t("TextDojazdStawka")->text(), QStringLiteral("0,8358"));
        }
        e->show();
        QApplication::setActiveWindow(e);
        t("TextRazem")->setFocus();
        const auto obecny = [] { return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(); };
        QTRY_COMPARE(obecny(), fokus);
        t("TextW")->setFocus();
        QTRY_COMPARE(obecny(), QStringLiteral("TextW"));
        delete e;
    }

    // The register: the year's bills highest first, the print choice, a bill printed into
    // the work table and rendered, the month summary per vet, a deletion, the month's file
    // mailed to the district office.
    void theRegisterListsPrintsSummarisesDeletesAndSends() {
        OknoStawek w;
        QList<QPair<report::Report, bool>> druki;
        UstawDrukowanieRachunkow([&](const report::Report& r, bool naDrukarke) { druki.append({r, naDrukarke}); });
        const sql::Database& b = g().BazaRachunek;
        b.insert(TabelaRachunkowWsc, {{"RachNr", 12}, {"Mc", "03"}, {"Rok", "2024"}, {"LabLekarz", "Jan Nowak"},
                                      {"LekarzNr", "7"}, {"Stawka1", "400,00"}, {"Ilosc1", "1"}, {"Kwota1", "400,00"},
                                      {"Razem", "123.50"}, {"Wlasciciel", "Kowalski Piotr, Zgierz"}, {"DniaM", "Zgierz"},
                                      {"DniaData", "29.03.2024"}, {"Dla", "w"}, {"W", "Zgierzu"},
                                      {"WykonaneDniaL1", "1-10.03.2024"},
                                      {"BadanieWKierunku", "Badanie w kierunku RMR i RW 02.08.04 z późn. zm."},
                                      {"RazemUslugi", "400,00"}, {"NazZuzLek1", "Igłoprobówki"}, {"DojazdKm", "10"},
                                      {"DojazdStawka", "0,8358"}, {"RazemDojazd", "8,36"}, {"Silnik", "powyżej 900 cm3"},
                                      {"Slownie", "sto dwadzieścia trzy  50/100  PLN"}});
        b.insert(TabelaRachunkowWsc, {{"RachNr", 13}, {"Mc", "03"}, {"LabLekarz", "Anna Lis"}});
        b.insert(TabelaRachunkowWsc, {{"RachNr", 14}, {"Mc", "04"}, {"LabLekarz", "Anna Lis"}});
        auto* r = new FormModLiczWscFaktura(&w.s.glowne);
        r->powiaz();
        r->show();
        auto kol = [&](int k) {
            QStringList l;
            auto* t = Kontrolka<QTableView>(r, "DBGridPlan");
            for (int i = 0; i < t->model()->rowCount(); ++i) l << t->model()->index(i, k).data().toString();
            return l;
        };
        QCOMPARE(kol(2), (QStringList{"14", "13", "12"}));
        QCOMPARE(Kontrolka<QTableView>(r, "DBGridPlan")->model()->headerData(10, Qt::Horizontal).toString(),
                 QStringLiteral("Usługi wykonane u ..."));
        auto klik = [&](const char* n) { Kontrolka<QPushButton>(r, n)->click(); };
        // the print choice: opened with the six buttons off but "D&rukuj", closed again
        klik("ComDrukuj");
        QVERIFY(Kontrolka<QGroupBox>(r, "FrameDruk")->isVisible());
        QVERIFY(!Kontrolka<QPushButton>(r, "ComDodaj")->isEnabled());
        QVERIFY(!Kontrolka<QPushButton>(r, "ComZamk")->isEnabled());
        klik("ComDrukuj");
        QVERIFY(Kontrolka<QGroupBox>(r, "FrameDruk")->isHidden());
        QVERIFY(Kontrolka<QPushButton>(r, "ComDodaj")->isEnabled());
        // bill 12 into the work table, to the preview, rendered to PDF
        r->ustawBiezacy(12);
        klik("ComDrukuj");
        klik("ComDrRachunek");
        QCOMPARE(druki.size(), 1);
        QCOMPARE(druki[0].first.templateName, QStringLiteral("RachunekL1L2L3Wsc"));
        QVERIFY(!druki[0].second);
        const auto p = g().BazaRobot.first(QStringLiteral("SELECT * FROM RachunekL1L2L3"));
        QCOMPARE(p->text("Stawka1"), QStringLiteral("400,00"));
        QCOMPARE(p->text("Ilosc1"), QStringLiteral("1"));
        const report::Reports szablony(tavrel::test::RaportyZrodla());
        const QString pdf = qEnvironmentVariable("TAVREL_PDF_DIR", w.s.fx.program()) + QStringLiteral("/RachunekL1L2L3Wsc.pdf");
        szablony.toPdf(druki[0].first, g().BazaRobot, pdf);
        QVERIFY(QFile::exists(pdf));
        const auto wydruk = szablony.render(druki[0].first, g().BazaRobot);
        QVERIFY(wydruk->pagesText().join(u'\n').contains(QStringLiteral("Kowalski Piotr, Zgierz")));
        if (const QString docs = qEnvironmentVariable("TAVREL_DOCS"); !docs.isEmpty())
            test::ObrazStrony(*wydruk).save(docs + "/rachunek_wscieklizna.png");
        // the month of bill 12 per vet: two rows, amounts with the comma, "W" as the mark
        klik("ComDrukuj");
        klik("ComDrZestawienie");
        QCOMPARE(druki.size(), 2);
        QCOMPARE(druki[1].first.templateName, QStringLiteral("ZestawRachAuj"));
        QCOMPARE(druki[1].first.title,
                 QStringLiteral("ZESTAWIENIE RACHUNKÓW WŚCIEKLIZNY W PODZIALE NA LEKARZY, MIESIĄC: Marzec"));
        QCOMPARE(g().BazaRobot.scalar(QStringLiteral("SELECT count(*) FROM RachunekL1L2L3")).toInt(), 2);
        QCOMPARE(g().BazaRobot.scalar(QStringLiteral("SELECT Razem FROM RachunekL1L2L3 WHERE RachNr = '12'")).toString(),
                 QStringLiteral("123,50"));
        QCOMPARE(g().BazaRobot.scalar(QStringLiteral("SELECT IlZuzLek2 FROM RachunekL1L2L3 WHERE RachNr = '13'")).toString(),
                 QStringLiteral("0"));
        QCOMPARE(g().BazaRobot.scalar(QStringLiteral("SELECT Naglowek1 FROM OGOLNE")).toString(), QStringLiteral("W"));
        QVERIFY(Kontrolka<QGroupBox>(r, "FrameDruk")->isHidden());
        // the month's file of bill 12's month, to the district office's address
        desktop::Recorder pliki;
        QList<mail::Wiadomosc> wyslane;
        mail::setNadawca([&](const mail::Wiadomosc& m) {
            wyslane << m;
            return mail::Wynik{};
        });
        g().BazaStale.insert(QStringLiteral("PIW"), {{"IDPIW", "1401"}, {"NAZWA", "PIW Zgierz"}, {"Email", " piw@zgierz.pl "}});
        const QString plik = w.s.fx.local(R"(C:\Tavrel\Eksport\rachunki_wsc.txt)");
        pliki.choose(plik);
        w.s.fx.messages.clear();
        w.s.fx.messages.answer(msg::Answer::Yes);
        klik("ComRachunek");
        mail::setNadawca({});
        QVERIFY(pliki.dialogs[0].dir.contains(QStringLiteral("Rachunki_Wscieklizna_Mc03_Jan Nowak_")));
        QCOMPARE(cp1250::readFile(plik).split('\n').size(), 4);  // the header, two bills, the end
        QCOMPARE(wyslane.size(), 1);
        QCOMPARE(wyslane[0].adresat, QStringLiteral("piw@zgierz.pl"));
        QCOMPARE(wyslane[0].temat, QStringLiteral("Rachunki20240315"));
        // "&Dodaj" opens the bill editor on a new bill
        w.s.fx.messages.clear();
        Wsc::rachunekStale();
        klik("ComDodaj");
        QVERIFY(!w.pokazane.isEmpty());
        QCOMPARE(w.pokazane.last(), QStringLiteral("FormModLiczWscL123"));
        QVERIFY(w.s.fx.messages.texts().isEmpty());
        // deleting: No keeps the bill, Yes removes it
        w.s.fx.messages.clear();
        w.s.fx.messages.answer(msg::Answer::No);
        klik("ComUsun");
        QCOMPARE(w.s.fx.messages.texts(), QStringList{"Czy na pewno usunąć rachunek nr 12?"});
        QCOMPARE(kol(2).size(), 3);
        w.s.fx.messages.answer(msg::Answer::Yes);
        klik("ComUsun");
        QCOMPARE(kol(2), (QStringList{"14", "13"}));
        QCOMPARE(b.scalar(QStringLiteral("SELECT count(*) FROM RachunekWsc")).toInt(), 2);
        UstawDrukowanieRachunkow({});
        delete r;
    }
};
TAVREL_TEST(WscStawkiTest)

#include "test_wsc_stawki.moc"
