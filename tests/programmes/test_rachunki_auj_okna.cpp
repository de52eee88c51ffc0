// The Aujeszky bill editor and saved bills driven through their controls: a bill drafted
// from the settlement list and saved past every refusal in order, two connections saving
// one number, the bill printed after its save, an empty-herd bill, a saved bill reopened
// with its preposition and stored totals and the next one after it, deleting, the month
// summary per vet, the month's bill file byte for byte and its mail, and the bill printout
// rendered to PDF.
#include "db/deklaracje.h"
#include "db/naglowki.h"
#include "plans/wybor_planu.h"
#include "platform/desktop/okna/desktop.h"
#include "programmes/aujeszky/billing/FormModLiczAuj.h"
#include "programmes/aujeszky/billing/FormModLiczAujStawki.h"
#include "programmes/aujeszky/billing/rachunek_auj.h"
#include "programmes/billing/okna_rozliczen.h"
#include "programmes/common/zrodlo_danych.h"
#include "support/na_ekranie.h"
#include "support/testmain.h"
#include "support/serwer.h"
#include "test_rachunki_auj_wspolne.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QTest>

using namespace tavrel;
using namespace tavrel::test;
using namespace tavrel::rozliczenia;
using namespace tavrel::rozliczenia::aujeszky;

class RachunkiAujOknaTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The editor drafted from the settlement on a desktop, its empty-herd frame open too: on
    // the screen without sideways scrolling, every box and caption whole ("do" beside its
    // hour), the materials' headings over their columns, the number on one line. With
    // TAVREL_ZRZUTY set the pictures are saved there.
    void theEditorFitsADesktop_data() { rachunki::DwaPulpity(); }
    void theEditorFitsADesktop() {
        TAVREL_UKLAD_NA_PLIKACH();
        QFETCH(QSize, ekran);
        RachunkiAuj r;
        const Pulpit pulpit(ekran);
        auto* w = r.nowy(1);
        QVERIFY(w->isVisible());
        if (ekran.width() == 1280) {
            // the picture of the documentation: the editor as large as the desktop holds
            const QSize rozmiar = w->size();
            w->resize(ekran - QSize(16, 40));
            ZapiszObraz(w, QStringLiteral("FormModLiczAujL123"));
            w->resize(rozmiar);
        }
        const QStringList wady = rachunki::WadyEdytoraSwin(w, QStringLiteral("FormModLiczAujL123"), ekran);
        QVERIFY2(wady.isEmpty(), qPrintable(wady.join('\n')));
    }

    // Letters over the total or over one of its parts, typed and saved by the clerk's keys:
    // never a bill stored or printed without its total (in the districts of voivodeship 14
    // the computed boxes take no typing). The ASF and bluetongue bills are the same editor.
    void lettersInAnAmountNeverLeaveABillWithoutItsTotal_data() { rachunki::KwotyLiterami(); }
    void lettersInAnAmountNeverLeaveABillWithoutItsTotal() {
        RachunkiAuj r(QStringLiteral("1201"));
        auto* w = r.nowy(4);
        QVERIFY2(w->isVisible(), qPrintable(r.fx.messages.texts().join('\n')));
        rachunki::KwotaLiteramiIZapis(w, r.fx.messages, r, &RachunkiAuj::zapisane);
    }

    // No engine size remembered: the first Down on "Pojemność silnika" takes "do 900 cm3".
    void theFirstDownOnTheEngineSizeTakesItsFirstEntry() {
        RachunkiAuj r;
        g().BazaStale.exec(QStringLiteral("UPDATE Rachunek SET Silnik = NULL"));
        rachunki::SilnikPierwszymWpisem(r.nowy(4), r.fx.messages, r, &RachunkiAuj::zapisane);
    }

    void aBillIsDraftedAndSavedPastEveryRefusal() {
        RachunkiAuj r;
        msg::Recorder& rec = r.fx.messages;
        auto* w = r.nowy(4);
        QVERIFY(w->isVisible());
        QVERIFY(rec.entries.isEmpty());
        QCOMPARE(RachunkiAuj::t(w, "TextRachNr"), QStringLiteral("1"));
        QCOMPARE(RachunkiAuj::t(w, "TextWlasciciel"), QStringLiteral("Kowalski Jan  (PL001),  Zgierz Polna 1"));
        QCOMPARE(RachunkiAuj::t(w, "Text2sztL1"), QStringLiteral("3 x 7,02"));
        QCOMPARE(RachunkiAuj::t(w, "TextRazem"), QStringLiteral("44,46"));
        QCOMPARE(RachunkiAuj::t(w, "TextSlownie"), QStringLiteral("czterdzieści cztery  46/100  PLN"));
        QCOMPARE(RachunkiAuj::combo(w, "ComboWwe")->currentText(), QStringLiteral("we"));
        QCOMPARE(RachunkiAuj::c<QGroupBox>(w, "FramePrzedDr")->title(), QStringLiteral("RACHUNEK AUJESZKY"));
        QVERIFY(RachunkiAuj::k(w, "CheckNast")->isHidden());
        QVERIFY(!RachunkiAuj::c<QGroupBox>(FormModLiczAuj::instancja(), "FrameSpr2")->isVisible());

        // The refusals in their order; nothing is written by any of them.
        RachunkiAuj::e(w, "TextDniaData")->setText("abc");
        RachunkiAuj::e(w, "TextLekarzNr")->setText("");
        RachunkiAuj::e(w, "TextIlPomoc")->setText("dwóch");
        RachunkiAuj::b(w, "ComZapisz")->click();
        QCOMPARE(rec.texts().last(), QStringLiteral("Wybierz datę wystawienia rachunku"));
        RachunkiAuj::e(w, "TextDniaData")->setText("20.05.2024");
        RachunkiAuj::b(w, "ComZapisz")->click();
        QVERIFY(rec.texts().last().startsWith(QStringLiteral("Wprowadź nr lekarza wykonującego usługę!\r")));
        RachunkiAuj::e(w, "TextLekarzNr")->setText(" ");  // a blank passes
        RachunkiAuj::b(w, "ComZapisz")->click();
        QCOMPARE(rec.texts().last(), QStringLiteral("Wartość we wskazanym polu nie jest numeryczna! Popraw!"));
        RachunkiAuj::e(w, "TextIlPomoc")->setText("");
        RachunkiAuj::rachunek({{"RachNr", 1}, {"Mc", "04"}});
        RachunkiAuj::e(w, "TextRachNr")->setText("001");
        RachunkiAuj::b(w, "ComZapisz")->click();
        QCOMPARE(rec.texts().last(), QStringLiteral("Rachunek o numerze: 1 już istnieje.\r\nPopraw nr rachunku!"));
        // Bill 17 of the same herd, locality, count, month and sampling date: asked, No by default.
        RachunkiAuj::rachunek({{"RachNr", 17}, {"Mc", "05"}, {"LabNRGOSPOD", "PL001"}, {"LabMIEJSCOWOSCPOBR", "Zgierz"},
                               {"LiczbaZ1", 4}, {"LabDataPobr", QDate(2024, 5, 6)}});
        RachunkiAuj::e(w, "TextRachNr")->setText("18");
        RachunkiAuj::b(w, "ComZapisz")->click();
        QCOMPARE(rec.texts().last(), QStringLiteral("Dane zostały już zapisane wcześniej w rachunku nr 17\rCzy zapisać pomimo to?"));
        QCOMPARE(rec.entries.last().box.defaultAnswer, msg::Answer::No);
        QCOMPARE(RachunkiAuj::zapisane().size(), 2);
        QVERIFY(w->isVisible());
        // Saved with printing: the bill just saved goes to the printer.
        RachunkiAuj::k(w, "CheckDrukuj")->setChecked(true);
        rec.answer(msg::Answer::Yes);
        RachunkiAuj::b(w, "ComZapisz")->click();
        QVERIFY(!w->isVisible());
        const QList<sql::Row> z = RachunkiAuj::zapisane();
        QCOMPARE(z.size(), 3);
        const sql::Row& s = z.last();
        QCOMPARE(s.value("RachNr").toInt(), 18);
        QCOMPARE(s.text("Dla"), QStringLiteral("we"));
        QCOMPARE(s.text("Razem"), QStringLiteral("44,46"));
        QCOMPARE(s.text("LekarzNr"), QStringLiteral(" "));
        QCOMPARE(s.value("LiczbaZ1").toInt(), 4);
        QCOMPARE(s.value("LabDataPobr").toDate(), QDate(2024, 5, 6));
        QVERIFY(s.value("StadoPusteTN").isNull());
        QCOMPARE(r.druki.size(), 1);
        QVERIFY(r.druki[0].naDrukarke);
        QCOMPARE(r.druki[0].raport.templateName, QStringLiteral("RachunekL1L2L3Auj"));
        QCOMPARE(g().BazaRobot.scalar("SELECT RachNr FROM RachunekL1L2L3").toInt(), 18);
        RachunkiAuj::k(w, "CheckDrukuj")->setChecked(false);
    }

    // Drafts that are refused or fail leave the editor unshown.
    void refusedDrafts() {
        RachunkiAuj r;
        msg::Recorder& rec = r.fx.messages;
        auto* w = r.nowy(2);
        w->hide();
        auto* l = FormModLiczAuj::instancja();
        RachunkiAuj::b(l, "ComFaktura")->click();
        RachunkiAuj::b(l, "Com2Miejs")->click();
        QCOMPARE(rec.texts().last(), QStringLiteral("Wybierz miejscowość!"));
        QVERIFY(!w->isVisible());
        QVERIFY(!RachunkiAuj::c<QGroupBox>(l, "FrameSpr2")->isVisible());
        // a lowest fee that is no number: the rates window's message, no editor
        auto kontekst = l->kontekstListy();
        kontekst.nizszeNiz = "x";
        l->ustawKontekst(kontekst);
        RachunkiAuj::b(l, "ComFaktura")->click();
        RachunkiAuj::b(l, "Com2Rachunek")->click();
        QCOMPARE(rec.texts().last(), QStringLiteral("Błędna stawka za wynagrodzenie nie niższe niż. Popraw!"));
        QVERIFY(!w->isVisible());
        // the empty herd's bill needs no line
        RachunkiAuj::b(l, "Com2StadoPuste")->click();
        QVERIFY(w->isVisible());
        QVERIFY(RachunkiAuj::k(w, "CheckStadoPuste")->isChecked());
        QVERIFY(!RachunkiAuj::c<QGroupBox>(w, "FrameStadoPuste")->isHidden());
        QCOMPARE(RachunkiAuj::t(w, "TextCenaStadoPuste"), QStringLiteral("68"));
    }

    // The sampling plan's pick for "AujRachunek" fills the editor's empty-herd frame; the
    // owner line carries the herd number as the settlement window's option says.
    void thePlansPickFillsTheEditor() {
        RachunkiAuj r;
        auto* w = r.nowy(1);
        auto* l = FormModLiczAuj::instancja();
        const sql::Row wybor = WierszPlanu({{"NR_STADA", "PL123"}, {"NAZWISKOLUBNAZWA", " Nowak "}, {"IMIELUBNAZWASKROCONA", "Ewa"},
                                            {"MIEJSCOWOSC", "Ozorków"}, {"POSESJA", "5"}});
        QVERIFY(plany::WpiszWybor("AujRachunek", wybor));
        QCOMPARE(RachunkiAuj::t(w, "TextNrGospod"), QStringLiteral("PL123"));
        QCOMPARE(w->model()->tekst("LabNRGOSPOD"), QStringLiteral("PL123"));
        QCOMPARE(w->model()->tekst("LabMIEJSCOWOSCPOBR"), QStringLiteral("Ozorków"));
        QVERIFY(RachunkiAuj::t(w, "TextWlasciciel").startsWith(QStringLiteral("Nowak Ewa  (PL123),  Ozorków")));
        RachunkiAuj::k(l, "CheckNrGosp")->setChecked(false);
        QVERIFY(plany::WpiszWybor("AujRachunek", wybor));
        QVERIFY(RachunkiAuj::t(w, "TextWlasciciel").startsWith(QStringLiteral("Nowak Ewa,  Ozorków")));
    }

    void twoConnectionsNeverSaveOneNumberTwice() {
        RachunkiAuj r;
        std::unique_ptr<ModelRachunku> m(NowyModelAuj(nullptr));
        JedenNumerDwaPolaczenia(r, TabelaRachunkowAuj, *m, KolumnyZapisuAuj());
    }

    // An empty-herd bill: its checks after the number's, its herd from its own frame.
    void anEmptyHerdBill() {
        RachunkiAuj r;
        msg::Recorder& rec = r.fx.messages;
        auto* w = r.nowy(1);
        ModelRachunku* m = w->model();
        m->ustawWidoczne("FrameStadoPuste", true);
        RachunkiAuj::k(w, "CheckStadoPuste")->setChecked(true);
        RachunkiAuj::e(w, "TextLekarzNr")->setText("77");
        RachunkiAuj::e(w, "TextCenaStadoPuste")->setText("68");
        RachunkiAuj::combo(w, "ComboMinutStadoPuste")->setEditText("x");
        RachunkiAuj::b(w, "ComZapisz")->click();
        QCOMPARE(rec.texts().last(), QStringLiteral("Wartość we wskazanym polu nie jest numeryczna! Popraw!"));
        RachunkiAuj::combo(w, "ComboMinutStadoPuste")->setEditText("");
        RachunkiAuj::b(w, "ComZapisz")->click();
        QCOMPARE(rec.texts().last(), QStringLiteral("Wprowadź ilość!"));
        RachunkiAuj::combo(w, "ComboMinutStadoPuste")->setEditText("45");
        QCOMPARE(RachunkiAuj::t(w, "TextWartStadoPuste"), QStringLiteral("51,00"));
        QCOMPARE(RachunkiAuj::t(w, "TextRazem"), QStringLiteral("51,00"));
        RachunkiAuj::b(w, "ComZapisz")->click();
        QCOMPARE(rec.texts().last(), QStringLiteral("Wybierz datę wizyty!"));
        RachunkiAuj::e(w, "TextDataStadoPuste")->setText("07.05.2024");
        RachunkiAuj::b(w, "ComZapisz")->click();
        QCOMPARE(rec.texts().last(), QStringLiteral("Wprowadź nr siedziby stada!"));
        RachunkiAuj::e(w, "TextNrGospod")->setText("PL77");
        RachunkiAuj::e(w, "TextMiejscowoscPobr")->setText(QStringLiteral("Ozorków"));
        RachunkiAuj::combo(w, "ComboLekarz")->setEditText("Ewa Bąk");
        QCOMPARE(RachunkiAuj::zapisane().size(), 0);
        RachunkiAuj::b(w, "ComZapisz")->click();
        const auto z = RachunkiAuj::zapisane();
        QCOMPARE(z.size(), 1);
        QCOMPARE(z[0].text("StadoPusteTN"), QStringLiteral("T"));
        QCOMPARE(z[0].value("MinutStadoPuste").toInt(), 45);
        QCOMPARE(z[0].text("WartStadoPuste"), QStringLiteral("51,00"));
        QCOMPARE(z[0].text("LabNRGOSPOD"), QStringLiteral("PL77"));
        QCOMPARE(z[0].text("LabMIEJSCOWOSCPOBR"), QStringLiteral("Ozorków"));
        QCOMPARE(z[0].text("LabLekarz"), QStringLiteral("Ewa Bąk"));

        // Reopened, it is an empty-herd bill again; unticked and saved, its four columns go.
        auto* rej = r.rejestr();
        rej->ustawBiezacy(1);
        RachunkiAuj::b(rej, "ComEdytuj")->click();
        QVERIFY(RachunkiAuj::k(w, "CheckStadoPuste")->isChecked());
        QVERIFY(!RachunkiAuj::c<QGroupBox>(w, "FrameStadoPuste")->isHidden());
        QCOMPARE(RachunkiAuj::t(w, "TextDataStadoPuste"), QStringLiteral("06.05.2024"));  // the stored service date
        RachunkiAuj::k(w, "CheckStadoPuste")->setChecked(false);
        RachunkiAuj::b(w, "ComZapisz")->click();
        const auto po = RachunkiAuj::zapisane();
        QCOMPARE(po.size(), 1);
        for (const char* kol : {"StadoPusteTN", "MinutStadoPuste", "CenaStadoPuste", "WartStadoPuste"}) QVERIFY(po[0].value(kol).isNull());
    }

    void aSavedBillReopensWithItsStoredValuesThenTheNext() {
        RachunkiAuj r;
        RachunkiAuj::rachunek({{"RachNr", 3}, {"Mc", "05"}, {"Dla", "we"}, {"RazemUslugiL1", "100,00"}, {"UslugiPlus20", "20,00"},
                               {"RazemUslugi", "120,00"}, {"IlPomoc", "1"}, {"CenaPomoc", "10"}, {"WartPomoc", "10,00"},
                               {"Razem", "130,00"}, {"Slownie", "słowa zapisane"}, {"LekarzNr", "77"}, {"DniaData", "20.05.2024"},
                               {"LabDataPobr", QDate(2024, 5, 6)}});
        RachunkiAuj::rachunek({{"RachNr", 2}, {"Mc", "05"}, {"Dla", "w"}, {"LekarzNr", "77"}, {"DniaData", "21.05.2024"}});
        auto* rej = r.rejestr();
        auto* w = FormModLiczAujL123::instancja();
        RachunkiAuj::combo(w, "ComboWwe")->setEditText("w");
        rej->ustawBiezacy(3);
        RachunkiAuj::b(rej, "ComEdytuj")->click();
        QVERIFY(w->isVisible());
        QVERIFY(!RachunkiAuj::e(w, "TextRachNr")->isEnabled());
        // opened with its number locked, the focus shows where it stands
        QCOMPARE(FokusPrzyOtwarciu(w, QStringLiteral("the saved bill")), QStringList{});
        QVERIFY(!RachunkiAuj::k(w, "CheckNast")->isHidden());
        QCOMPARE(RachunkiAuj::combo(w, "ComboWwe")->currentText(), QStringLiteral("we"));
        QVERIFY(RachunkiAuj::k(w, "CheckPlus20")->isChecked());
        QCOMPARE(RachunkiAuj::t(w, "TextRazem"), QStringLiteral("130,00"));
        QCOMPARE(RachunkiAuj::t(w, "TextSlownie"), QStringLiteral("słowa zapisane"));
        QCOMPARE(RachunkiAuj::c<QLabel>(w, "LabDataPobr")->text(), QStringLiteral("06.05.2024"));
        // Saved with "Edytuj następny rachunek po zapisaniu": bill 2 opens next.
        RachunkiAuj::k(w, "CheckNast")->setChecked(true);
        RachunkiAuj::b(w, "ComZapisz")->click();
        QCOMPARE(RachunkiAuj::t(w, "TextRachNr"), QStringLiteral("2"));
        QVERIFY(w->isVisible());
        QCOMPARE(RachunkiAuj::zapisane().last().text("Dla"), QStringLiteral("we"));
        QCOMPARE(RachunkiAuj::zapisane().last().text("Slownie"), QStringLiteral("słowa zapisane"));
        RachunkiAuj::b(w, "ComZapisz")->click();  // the last one: nothing follows
        QVERIFY(!w->isVisible());
        QCOMPARE(rej->dane()->tekst("RachNr"), QStringLiteral("2"));
        RachunkiAuj::k(w, "CheckNast")->setChecked(false);
    }

    // The windows as a user meets them: Polish headings, inside a 1024x768 screen.
    void windowsFitAndSpeakPolish() {
        RachunkiAuj r;
        auto* rej = r.rejestr();
        NaglowkiIRozmiary(rej, 49, {FormModLiczAujL123::instancja(), FormModLiczAujStawki::instancja(), FormModLiczAuj::instancja(), rej});
        PolaGodzinJakMaska({FormModLiczAujL123::instancja(), FormModLiczAuj::instancja()}, 4);
    }

    void deletingAsksWithNoAsTheDefault() {
        RachunkiAuj r;
        RachunkiAuj::rachunek({{"RachNr", 4}, {"Mc", "05"}});
        auto* rej = r.rejestr();
        UsuwaniePyta(r, rej, 4);
        QCOMPARE(RachunkiAuj::zapisane().size(), 1);
        r.fx.messages.answer(msg::Answer::Yes);
        RachunkiAuj::b(rej, "ComUsun")->click();
        QCOMPARE(RachunkiAuj::zapisane().size(), 0);
        QVERIFY(rej->dane()->pusty());
    }

    void theMonthsSummaryPerVet() {
        RachunkiAuj r;
        RachunkiAuj::rachunek({{"RachNr", 7}, {"Mc", "07"}, {"LabLekarz", "Kos Jan"}, {"Razem", "12.50"}, {"LiczbaZ1", 3}});
        RachunkiAuj::rachunek({{"RachNr", 8}, {"Mc", "07"}, {"LabLekarz", QStringLiteral("Bąk Ewa")}});
        RachunkiAuj::rachunek({{"RachNr", 9}, {"Mc", "06"}});
        auto* rej = r.rejestr();
        rej->ustawBiezacy(8);
        RachunkiAuj::b(rej, "ComDrukuj")->click();
        // the choice opens with its first entry marked
        QCOMPARE(FokusPrzyOtwarciu(rej, QStringLiteral("the print choice")), QStringList{});
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(RachunkiAuj::b(rej, "ComDrRachunek")));
        RachunkiAuj::b(rej, "ComDrZestawienie")->click();
        QCOMPARE(r.druki.size(), 1);
        QCOMPARE(r.druki[0].raport.templateName, QStringLiteral("ZestawRachAuj"));
        QCOMPARE(r.druki[0].raport.title, QStringLiteral("ZESTAWIENIE RACHUNKÓW AUJESZKY W PODZIALE NA LEKARZY, MIESIĄC: Lipiec"));
        QVERIFY(!r.druki[0].naDrukarke);
        const auto wiersze = g().BazaRobot.select("SELECT * FROM RachunekL1L2L3 ORDER BY RachNr");
        QCOMPARE(wiersze.size(), 2);
        QCOMPARE(wiersze[0].text("Razem"), QStringLiteral("12,50"));
        QCOMPARE(wiersze[1].text("Razem"), QStringLiteral("0"));
        QCOMPARE(wiersze[0].value("LiczbaZ1").toInt(), 3);
        QCOMPARE(g().BazaRobot.scalar("SELECT Naglowek1 FROM OGOLNE").toString(), QStringLiteral("ChA"));
        QVERIFY(!RachunkiAuj::c<QGroupBox>(rej, "FrameDruk")->isVisible());
        const QString tekst = report::Reports(g().KatalogRaporty).render(r.druki[0].raport, g().BazaRobot)->pagesText().join('\n');
        QVERIFY(tekst.contains(QStringLiteral("Bąk Ewa")));
    }

    void theMonthsBillFileIsWrittenAndMailed() {
        RachunkiAuj r;
        msg::Recorder& rec = r.fx.messages;
        desktop::Recorder pliki;
        PocztaRachunkow poczta(r);
        const QList<mail::Wiadomosc>& wyslane = poczta.wyslane;
        RachunkiAuj::rachunek({{"RachNr", 7}, {"Mc", "03"}});
        RachunkiAuj::rachunek({{"RachNr", 8}, {"Mc", "03"}, {"LabLekarz", "Kos/Jan"}, {"Uwagi", "a\r\nb|c"}, {"StadoPusteTN", "T"},
                               {"CenaStadoPuste", "68"}, {"WartStadoPuste", "51,00"}, {"MinutStadoPuste", 45},
                               {"NazZuzLek4", QStringLiteral("igły")}, {"UslugiPlus20", "6,67"}, {"DataKosztu", QDate(2024, 4, 2)}});
        RachunkiAuj::rachunek({{"RachNr", 9}, {"Mc", "3"}});
        auto* rej = r.rejestr();
        rej->ustawBiezacy(8);
        const QString plik = r.fx.local(R"(C:\Tavrel\Eksport\rachunki.txt)");
        pliki.choose(plik);
        rec.answer(msg::Answer::Yes);
        RachunkiAuj::b(rej, "ComRachunek")->click();
        QCOMPARE(pliki.dialogs.size(), 1);
        QVERIFY(pliki.dialogs[0].dir.endsWith(QStringLiteral("Rachunki_Aujeszky_Mc03_Kos_Jan_") +
                                              QDate::currentDate().toString("yyyy-MM-dd") + ".txt"));
        QFile f(plik);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray bajty = f.readAll();
        QByteArray oczekiwane = "RACHUNEKAUJ;ROK;2024;MC;03|Wersja 24.05.01||||\r\n";
        oczekiwane += "||||||7||03|" + QByteArray(83, '|') + "\r\n";
        // places 62 remarks, 66 "T", 68-70 price, value, minutes, 72 name 4, 84 due date, 87 +20 %
        QByteArray osmy = "||Kos/Jan||||8||03|" + QByteArray(52, '|') + "a \nb|c|" + QByteArray(3, '|') + "T||68|51,00|45||" +
                          QByteArray("ig\xb3y|") + QByteArray(11, '|') + "02.04.2024|||6,67|" + QByteArray(5, '|');
        oczekiwane += osmy + "\r\n";
        QCOMPARE(bajty, oczekiwane);
        QCOMPARE(osmy.count('|'), 93);  // 92 places and the "|" inside the remark
        QCOMPARE(oczekiwane.split('\n').first().count('|'), 5);
        QCOMPARE(wyslane.size(), 1);
        QCOMPARE(wyslane[0].temat, QStringLiteral("Rachunki20240515"));
        QCOMPARE(wyslane[0].adresat, QStringLiteral("piw@zgierz.pl"));
        QCOMPARE(wyslane[0].zalacznik, plik);

        // No district office row: asked whether to send without an addressee; No sends nothing.
        g().BazaStale.exec("DELETE FROM PIW");
        pliki.choose(plik);
        rec.clear();
        rec.answer(msg::Answer::Yes);
        rec.answer(msg::Answer::No);
        RachunkiAuj::b(rej, "ComRachunek")->click();
        QCOMPARE(rec.texts().last(), QStringLiteral("Brak adresata wiadomości w bazie PIW!\rCzy chcesz wysłać mimo to?"));
        QCOMPARE(wyslane.size(), 1);
        // A file that cannot be written: the access error's class.
        pliki.choose(r.fx.local(R"(C:\Tavrel\Brak\rachunki.txt)"));
        rec.clear();
        RachunkiAuj::b(rej, "ComRachunek")->click();
        QVERIFY(rec.texts().last().startsWith(QStringLiteral("Błąd dostępu do ścieżki/pliku!\rSpróbuj ponownie!\r")));
        QCOMPARE(rec.titles().last(), QStringLiteral("EKSPORT DO PLIKU"));
    }

    void theBillPrintsToPdf() {
        RachunkiAuj r;
        RachunkiAuj::rachunek({{"RachNr", 12}, {"Mc", "05"}, {"Rok", "2024"}, {"LabLekarz", "Kos Jan"}, {"Dla", "we"}, {"W", "Zgierzu"},
                               {"LekarzNr", "77"}, {"DniaM", "Zgierz"}, {"DniaData", "31.05.2024"},
                               {"LabWlasciciel", "Za usługi wykonane u Pana (ni) Nazwisko i imię"}, {"WykonaneDniaL1", "06.05.2024"},
                               {"GodzOdL1", "08:00"}, {"GodzDoL1", "09:30"}, {"IloscStad", 1}, {"LiczbaZ1", 7},
                               {"Sztuk", " w kierunku ChA 7 szt."}, {"NizszeNiz", ""}, {"NazZuzLek1", QStringLiteral("igłoprobówki")},
                               {"IlZuzLek1", "7"}, {"CenaZuzLek1", "0,50"}, {"WartZuzLek1", "3,5"}, {"RazemZuzyte", "3,50"},
                               {"DojazdKm", "12"}, {"DojazdStawka", "0,8358"}, {"RazemDojazd", "10,03"}, {"Silnik", "powyżej 900 cm3"},
                               {"DataKosztu", QDate(2024, 6, 30)},
                               {"Wlasciciel", "Kowalski Jan  (PL001),  Zgierz Polna 1"}, {"1sztL1", "1 x 23,40"}, {"Kwota1L1", "23,40"},
                               {"2sztL1", "4 x 7,02"}, {"Kwota2L1", "28,08"}, {"6sztL1", "2 x 5,304"}, {"Kwota6L1", "10,61"},
                               {"RazemUslugiL1", "62,09"}, {"RazemUslugi", "62,09"}, {"Razem", "75,62"},
                               {"Slownie", "siedemdziesiąt pięć  62/100  PLN"}});
        auto* rej = r.rejestr();
        RachunkiAuj::b(rej, "ComDrukuj")->click();
        RachunkiAuj::b(rej, "ComDrRachunek")->click();
        QCOMPARE(r.druki.size(), 1);
        QVERIFY(!r.druki[0].naDrukarke);
        QCOMPARE(r.druki[0].raport.templateName, QStringLiteral("RachunekL1L2L3Auj"));
        WydrukRachunku(r, r.druki[0], {"RACHUNEK AUJESZKY (ChA) nr 12/05/2024", QStringLiteral("siedemdziesiąt pięć  62/100  PLN")});
    }

    // The editor as its settlement opens it ("Utwórz Rachunek"), on both desktops, and each
    // state its buttons reach: on the screen, nothing scrolling sideways, every caption whole.
    void theEditorFitsTheDesktop_data() { Pulpity(); }
    void theEditorFitsTheDesktop() {
        TAVREL_UKLAD_NA_PLIKACH();
        QFETCH(QSize, ekran);
        const QStringList wady = WadyEdytoraZRozliczenia<RachunkiAuj>(ekran, QStringLiteral("FormModLiczAuj/Com2Rachunek/FormModLiczAujL123"));
        QVERIFY2(wady.isEmpty(), qPrintable(wady.join('\n')));
    }
};

TAVREL_TEST(RachunkiAujOknaTest)
#include "test_rachunki_auj_okna.moc"
