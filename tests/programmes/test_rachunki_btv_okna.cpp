// The bluetongue settlement, bill editor and saved bills driven through their controls:
// the settlement window shown by the rates window's "&OK" with the examination number
// column and the bluetongue buttons (no in-window bill nor empty-herd draft, the locality
// draft only in "0611", travel everywhere), the drafts into the editor as a table with the
// species box emptied or kept, the species refusal among the save's checks in order, the
// bluetongue columns written (species, no fourth consumable), a saved bill reopened with
// its species, the saved bills' fifty columns and one number never saved twice.
#include "db/deklaracje.h"
#include "platform/codepage.h"
#include "platform/desktop/okna/desktop.h"
#include "programmes/billing/okna_rozliczen.h"
#include "programmes/billing/rachunek_swin.h"
#include "programmes/bluetongue/billing/FormModLiczBTV.h"
#include "programmes/bluetongue/billing/FormModLiczBTVStawki.h"
#include "programmes/bluetongue/billing/rozliczenie_btv.h"
#include "programmes/common/zrodlo_danych.h"
#include "support/na_ekranie.h"
#include "support/testmain.h"
#include "support/na_ekranie.h"
#include "support/serwer.h"
#include "test_rachunki_wspolne.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QTest>

using namespace tavrel;
using namespace tavrel::test;
using namespace tavrel::rozliczenia;
using namespace tavrel::rozliczenia::btv;

namespace {

// The bluetongue billing of May 2024 with the year's bills and the bill defaults; the
// windows asked for by name open as the main window opens them.
struct RachunkiBTV : ModulSwin<FormModLiczBTVStawki>,
                     OknaRachunkow<FormModLiczBTVL123, FormModLiczBTVFaktura, FormModLiczBTV, FormModLiczBTVStawki> {
    explicit RachunkiBTV(const QString& kod = QStringLiteral("1401"))
        : ModulSwin(kod, &Rozliczenia::btv, QStringLiteral("Auj"), {{"BadanieNr", "1"}}) {
        g().KatalogRaporty = Szablony("RachunekL1L2L3BTV.rpt");
        BazyRachunkow(fx, TabelaRachunkowBTV, db::KolumnyFakturaBTV());
        UstawOtwieranieOkien([this](const OknoZNazwy& o) {
            otwarte << o.nazwa;
            if (o.nazwa == QLatin1String("FormModLiczBTV")) FormModLiczBTV::pokazZeStawek();
            if (o.nazwa == QLatin1String("FormModLiczBTVFaktura")) rejestr();
        });
    }
    // A herd seat sampled on 6 May (its own batch) with `probek` samples.
    void wizyta(int nr, const QString& stado, int probek, const QString& miejscowosc = QStringLiteral("Zgierz")) {
        partia(nr, 6);
        siedziba(nr, nr, stado, probek, {{"MiejscowoscPobr", miejscowosc}});
    }
    // "&OK" of the rates window over May: the settlement window it shows.
    FormModLiczBTV* lista() {
        b(stawki(), "ComDrukuj")->click();
        return FormModLiczBTV::instancja();
    }
    // "Utwórz Rachunek" over one herd seat with `probek` samples.
    FormModLiczBTVL123* nowy(int probek = 4) {
        wizyta(1, QStringLiteral("PL001"), probek);
        auto* l = lista();
        b(l, "ComFaktura")->click();
        b(l, "Com2Rachunek")->click();
        return FormModLiczBTVL123::instancja();
    }
    static QList<sql::Row> zapisane() { return g().BazaRachunek.select("SELECT * FROM RachunekBTV ORDER BY RachNr"); }
};

}  // namespace

class RachunkiBTVOknaTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The editor drafted from the settlement on a desktop, its empty-herd frame open too:
    // on the screen without sideways scrolling, every box and caption whole ("do" beside its
    // hour), the headings over their columns, the number on one line with its "/".
    void theEditorFitsADesktop_data() { rachunki::DwaPulpity(); }
    void theEditorFitsADesktop() {
        TAVREL_UKLAD_NA_PLIKACH();
        QFETCH(QSize, ekran);
        RachunkiBTV r;
        const Pulpit pulpit(ekran);
        auto* w = r.nowy(1);
        QVERIFY(w->isVisible());
        const QStringList wady = rachunki::WadyEdytoraSwin(w, QStringLiteral("FormModLiczBTVL123"), ekran);
        QVERIFY2(wady.isEmpty(), qPrintable(wady.join('\n')));
    }

    // "&OK" shows the settlement window with the bluetongue caption, columns and buttons.
    void theSettlementWindowIsTheBluetongueOne() {
        RachunkiBTV r;
        r.wizyta(1, "A", 12);
        auto* l = r.lista();
        QVERIFY2(l->isVisible(), qPrintable(r.fx.messages.texts().join('|')));
        QCOMPARE(l->objectName(), QStringLiteral("FormModLiczBTV"));
        QCOMPARE(l->windowTitle(), QStringLiteral("MODUŁ ROZLICZENIOWY - BTV"));
        // over the main window whole, its status line too, as the ASF settlement list
        QVERIFY(l->windowState() & Qt::WindowMaximized);
        QCOMPARE(RachunkiBTV::b(l, "ComFaktura")->text(), QStringLiteral("&Rachunek BTV"));
        QCOMPARE(Rozliczenia::naglowki(l, true), (QStringList{"Nr siedziby stada", "Właściciel", "Miejscowość pobrania", "Nr posesji", "Data pobrania",
                                        "Nr badania", "Ilość BTV", "Lekarz", "Kwota BTV", "Razem [PLN]"}));
        const auto a = l->dane()->wiersz(l->dane()->znajdz("NRGOSPOD", "A"));
        QCOMPARE(a.text("NaUzdrowieniu"), QStringLiteral("1"));
        QCOMPARE(a.value("Razem").toDouble(), 88.608);
        // no in-window bill, no empty-herd draft; outside "0611" travel but no locality
        QVERIFY(RachunkiBTV::b(l, "ComRachunek")->isHidden());
        RachunkiBTV::b(l, "ComFaktura")->click();
        QVERIFY(RachunkiBTV::b(l, "Com2Rachunek")->isVisible());
        QVERIFY(RachunkiBTV::b(l, "Com2Faktury")->isVisible());
        QVERIFY(RachunkiBTV::b(l, "Com2Dojazd")->isVisible());
        QVERIFY(!RachunkiBTV::b(l, "Com2Miejs")->isVisible());
        QVERIFY(!RachunkiBTV::b(l, "Com2StadoPuste")->isVisible());
        RachunkiBTV::b(l, "Com2Faktury")->click();
        QVERIFY(r.otwarte.contains("FormModLiczBTVFaktura"));
        auto* rej = FormModLiczBTVFaktura::instancja();
        QCOMPARE(RachunkiBTV::c<QLabel>(rej, "LabOpis")->text(), QStringLiteral("BTV - RACHUNKI ZAPISANE PRZEZ UŻYTKOWNIKA"));
        const QStringList naglowki = Rozliczenia::naglowki(rej);
        Rozliczenia::mieszczaSie({l, rej, FormModLiczBTVL123::instancja()});
        PolaGodzinJakMaska({l, FormModLiczBTVL123::instancja()}, 4);
        QCOMPARE(naglowki.size(), 50);
        QCOMPARE(naglowki.mid(19, 4), (QStringList{"Godz. od", "Godz. do", "Gatunek", "Sztuk"}));
        QCOMPARE(naglowki.last(), QStringLiteral("Uwagi"));
        QVERIFY(!naglowki.contains("WartZuzLek3"));
    }

    void inDistrict0611TheLocalityDraftShows() {
        RachunkiBTV r(QStringLiteral("0611"));
        r.wizyta(1, "A", 2);
        auto* l = r.lista();
        RachunkiBTV::b(l, "ComFaktura")->click();
        QVERIFY(RachunkiBTV::b(l, "Com2Miejs")->isVisible());
        QVERIFY(RachunkiBTV::b(l, "Com2Dojazd")->isVisible());
    }

    // "Dojazd" over an empty list says so; a locality's dates too long for the bill are
    // said at the draft, the editor still opening.
    void draftsOverNothingOrTooManyDates() {
        {
            RachunkiBTV r(QStringLiteral("0611"));
            auto* l = r.lista();
            RachunkiBTV::b(l, "ComFaktura")->click();
            RachunkiBTV::b(l, "Com2Dojazd")->click();
            QCOMPARE(r.fx.messages.texts(), QStringList{"Brak danych do rachunku!"});
            QVERIFY(!FormModLiczBTVL123::instancja()->isVisible());
        }
        RachunkiBTV r(QStringLiteral("0611"));
        for (int dzien = 1; dzien <= 25; ++dzien) {
            r.partia(dzien, dzien);
            r.siedziba(dzien, dzien, QStringLiteral("S%1").arg(dzien), 1);
        }
        auto* l = r.lista();
        RachunkiBTV::wybierz(RachunkiBTV::combo(l, "ComboMiejs"), "Zgierz");
        RachunkiBTV::b(l, "ComFaktura")->click();
        RachunkiBTV::b(l, "Com2Miejs")->click();
        QVERIFY(FormModLiczBTVL123::instancja()->isVisible());
        QCOMPARE(r.fx.messages.texts().size(), 1);
        QVERIFY2(r.fx.messages.texts()[0].startsWith(QStringLiteral("Daty pobrania próbek w tej miejscowości nie mieszczą się")),
                 qPrintable(r.fx.messages.texts().join('|')));
        QVERIFY(RachunkiBTV::t(FormModLiczBTVL123::instancja(), "TextWykonaneDniaL1").size() > 255);
    }

    // Each draft: what the editor shows; the herd seat's draft empties the species, the
    // locality's keeps the one chosen before.
    void theDraftsFillTheEditor_data() {
        QTest::addColumn<QString>("przycisk");
        QTest::addColumn<QStringList>("oczekiwane");
        QTest::newRow("per herd seat") << "Com2Rachunek"
                                       << QStringList{"1", "Nowak Jan  (A),  Zgierz Polna 1", "1", " w kierunku BTV 1 szt.", ""};
        QTest::newRow("per locality") << "Com2Miejs"
                                      << QStringList{"1", "Zgierz", "13", " w kierunku BTV, 13 szt.", "Owce-import"};
        QTest::newRow("travel") << "Com2Dojazd" << QStringList{"1", "", "", "", "Owce-import"};
    }
    void theDraftsFillTheEditor() {
        QFETCH(QString, przycisk);
        RachunkiBTV r(QStringLiteral("0611"));
        r.wizyta(1, "A", 1);
        r.wizyta(2, "B", 12);
        auto* l = r.lista();
        auto* w = FormModLiczBTVL123::instancja();
        RachunkiBTV::combo(w, "ComboGatunek")->setEditText("Owce-import");
        RachunkiBTV::wybierz(RachunkiBTV::combo(l, "ComboMiejs"), "Zgierz");
        l->dane()->ustawPozycje(l->dane()->znajdz("NRGOSPOD", "A"));
        RachunkiBTV::b(l, "ComFaktura")->click();
        RachunkiBTV::b(l, przycisk.toLatin1().constData())->click();
        QVERIFY2(w->isVisible(), qPrintable(r.fx.messages.texts().join('|')));
        QStringList jest;
        for (const char* p : {"TextRachNr", "TextWlasciciel", "TextLiczbaZ1", "TextSztuk"}) jest << RachunkiBTV::t(w, p);
        jest << RachunkiBTV::combo(w, "ComboGatunek")->currentText();
        QTEST(jest, "oczekiwane");
        QCOMPARE(RachunkiBTV::t(w, "TextSpr"), QStringLiteral("BTV"));
        QVERIFY(RachunkiBTV::combo(w, "ComboGatunek")->isVisible());
        QVERIFY(!RachunkiBTV::combo(w, "ComboNazZuzLek4")->isVisible());
        QVERIFY(RachunkiBTV::e(w, "TextIlZuzLek3")->isVisible());
        QVERIFY(!RachunkiBTV::e(w, "TextIlZuzLek4")->isVisible());
    }

    // The species is refused after the boxes and before the number; the bill is saved with
    // it, without the fourth consumable, printed with the bluetongue template and reopens
    // with its species.
    // Every box of numbers typed over, saved and printed by the clerk's keys, the species
    // chosen: refused naming the box, or stored and printed as an amount
    // (rachunki::KwotyLiterami).
    void typedAmountsAreRefusedOrStoredAsAmounts_data() { rachunki::KwotyLiterami(); }
    void typedAmountsAreRefusedOrStoredAsAmounts() {
        // (in the districts of voivodeship 14 the computed boxes take no typing)
        RachunkiBTV r(QStringLiteral("1201"));
        auto* w = r.nowy(4);
        QVERIFY2(w->isVisible(), qPrintable(r.fx.messages.texts().join('\n')));
        RachunkiBTV::wybierz(RachunkiBTV::combo(w, "ComboGatunek"), QStringLiteral("Bydło-monitoring"));
        RachunkiBTV::e(w, "TextDniaData")->setText("20.05.2024");
        rachunki::KwotaLiteramiIZapis(w, r.fx.messages, r, &RachunkiBTV::zapisane);
    }

    void aBillIsSavedWithItsSpeciesAndReopens() {
        RachunkiBTV r;
        msg::Recorder& rec = r.fx.messages;
        auto* w = r.nowy(4);
        auto* gatunek = RachunkiBTV::combo(w, "ComboGatunek");
        QCOMPARE(gatunek->count(), 4);
        QCOMPARE(gatunek->currentText(), QString());
        // the sampling heading says what the printed bill says, never "Badanie świń"
        auto* naglowek = w->findChild<QLabel*>(QStringLiteral("LabBadanieSwin"));
        QCOMPARE(naglowek->text(), QStringLiteral("Pobranie próbek"));
        gatunek->setEditText(QStringLiteral("Bydło-monitoring"));
        QCOMPARE(naglowek->text(), QStringLiteral("Pobranie próbek (Bydło-monitoring)"));
        gatunek->setEditText(QString());
        RachunkiBTV::e(w, "TextDniaData")->setText("20.05.2024");
        g().BazaRachunek.insert(TabelaRachunkowBTV, {{"RachNr", 1}, {"Mc", "04"}});
        RachunkiBTV::e(w, "TextIlPomoc")->setText("x");
        RachunkiBTV::b(w, "ComZapisz")->click();
        QCOMPARE(rec.texts().last(), QStringLiteral("Wartość we wskazanym polu nie jest numeryczna! Popraw!"));
        RachunkiBTV::e(w, "TextIlPomoc")->setText("");
        for (const QString& zly : {QString(), QStringLiteral("owce-import")}) {
            gatunek->setEditText(zly);
            RachunkiBTV::b(w, "ComZapisz")->click();
            QCOMPARE(rec.texts().last(), QStringLiteral("Wybierz gatunek którego dotyczy wystawiany rachunek!"));
            QCOMPARE(rec.entries.last().box.title, QStringLiteral("OSTRZEŻENIE"));
        }
        RachunkiBTV::wybierz(gatunek, QStringLiteral("Bydło-monitoring"));
        RachunkiBTV::b(w, "ComZapisz")->click();
        QCOMPARE(rec.texts().last(), QStringLiteral("Rachunek o numerze: 1 już istnieje.\r\nPopraw nr rachunku!"));
        RachunkiBTV::e(w, "TextRachNr")->setText("2");
        RachunkiBTV::c<QCheckBox>(w, "CheckDrukuj")->setChecked(true);
        RachunkiBTV::b(w, "ComZapisz")->click();
        QVERIFY2(!w->isVisible(), qPrintable(rec.texts().join('|')));
        RachunkiBTV::c<QCheckBox>(w, "CheckDrukuj")->setChecked(false);
        const sql::Row s = RachunkiBTV::zapisane().last();
        QCOMPARE(s.value("RachNr").toInt(), 2);
        QCOMPARE(s.text("Gatunek"), QStringLiteral("Bydło-monitoring"));
        QCOMPARE(s.text("Sztuk"), QStringLiteral(" w kierunku BTV 4 szt."));
        QCOMPARE(s.text("Dla"), QStringLiteral("we"));
        QCOMPARE(r.wydrukowane(), QStringList{"RachunekL1L2L3BTV"});

        // reopened: the species comes back into its box
        gatunek->setEditText(QString());
        WczytajRachunekSwin(*w->model(), s);
        QCOMPARE(gatunek->currentText(), QStringLiteral("Bydło-monitoring"));
    }

    // The bluetongue columns: the species before the due date, no fourth to sixth consumable.
    void theSaveWritesTheBluetongueColumns() {
        QStringList kolumny;
        for (const KolumnaZapisu& k : KolumnyZapisuBTV()) kolumny << k.kolumna;
        QCOMPARE(kolumny.size(), KolumnyZapisuSwin().size() - 12 + 1);
        QCOMPARE(kolumny.mid(kolumny.size() - 2), (QStringList{"Gatunek", "DataKosztu"}));
        QVERIFY(!kolumny.contains("NazZuzLek4"));
        QVERIFY(!kolumny.contains("WartZuzLek6"));
        QVERIFY(kolumny.contains("WartZuzLek3"));
        QCOMPARE(&KolumnyZapisu(OpisRozliczeniaBTV()), &OpisRozliczeniaBTV().kolumnyZapisu);
    }

    // A saved bill reopens from the register with its species, preposition and surcharge;
    // unticking "Stado puste" on a saved empty-herd bill and saving clears its empty-herd
    // columns; the month's summary per vet is bluetongue's; deleting asks, No the default.
    void aSavedBillReopensFromTheRegister() {
        RachunkiBTV r;
        g().BazaRachunek.insert(TabelaRachunkowBTV,
                                {{"RachNr", 3}, {"Mc", "05"}, {"Rok", "2024"}, {"Dla", "we"}, {"RazemUslugiL1", "100,00"},
                                 {"UslugiPlus20", "20,00"}, {"RazemUslugi", "120,00"}, {"Razem", "120,00"},
                                 {"Slownie", "słowa zapisane"}, {"LekarzNr", "77"}, {"DniaData", "20.05.2024"},
                                 {"LabLekarz", "Kos Jan"}, {"StadoPusteTN", "T"}, {"WykonaneDniaL1", "07.05.2024"},
                                 {"MinutStadoPuste", 30}, {"CenaStadoPuste", "68"}, {"WartStadoPuste", "34,00"},
                                 {"Gatunek", "Owce-import"}});
        g().BazaRachunek.insert(TabelaRachunkowBTV, {{"RachNr", 4}, {"Mc", "06"}, {"LabLekarz", "Kos Jan"}});
        auto* rej = RachunkiBTV::rejestr();
        auto* w = FormModLiczBTVL123::instancja();
        RachunkiBTV::combo(w, "ComboWwe")->setEditText("w");
        RachunkiBTV::combo(w, "ComboGatunek")->setEditText("");
        rej->ustawBiezacy(3);
        RachunkiBTV::b(rej, "ComEdytuj")->click();
        QVERIFY(w->isVisible());
        QVERIFY(!RachunkiBTV::e(w, "TextRachNr")->isEnabled());
        QCOMPARE(RachunkiBTV::combo(w, "ComboGatunek")->currentText(), QStringLiteral("Owce-import"));
        QCOMPARE(RachunkiBTV::combo(w, "ComboWwe")->currentText(), QStringLiteral("we"));
        QVERIFY(RachunkiBTV::c<QCheckBox>(w, "CheckPlus20")->isChecked());
        QVERIFY(RachunkiBTV::c<QCheckBox>(w, "CheckStadoPuste")->isChecked());
        QCOMPARE(RachunkiBTV::t(w, "TextRazem"), QStringLiteral("120,00"));
        RachunkiBTV::c<QCheckBox>(w, "CheckStadoPuste")->setChecked(false);
        RachunkiBTV::c<QCheckBox>(w, "CheckNast")->setChecked(false);
        RachunkiBTV::b(w, "ComZapisz")->click();
        QVERIFY2(!w->isVisible(), qPrintable(r.fx.messages.texts().join('|')));
        const auto s = g().BazaRachunek.first("SELECT * FROM RachunekBTV WHERE RachNr = 3");
        for (const char* k : {"StadoPusteTN", "MinutStadoPuste", "CenaStadoPuste", "WartStadoPuste"})
            QVERIFY2(s->text(k).isEmpty(), k);
        QCOMPARE(s->text("Gatunek"), QStringLiteral("Owce-import"));
        QCOMPARE(s->text("Dla"), QStringLiteral("we"));

        RachunkiBTV::b(rej, "ComDrukuj")->click();
        RachunkiBTV::b(rej, "ComDrZestawienie")->click();
        QCOMPARE(r.wydrukowane().last(), QStringLiteral("ZestawRachAuj"));
        QCOMPARE(g().BazaRobot.scalar("SELECT count(*) FROM RachunekL1L2L3").toInt(), 1);  // of that month only
        QCOMPARE(g().BazaRobot.scalar("SELECT Naglowek1 FROM OGOLNE").toString(), QStringLiteral("BTV"));

        rej->ustawBiezacy(3);
        UsuwaniePyta(r, rej, 3);
        QCOMPARE(RachunkiBTV::zapisane().size(), 2);
        r.fx.messages.answer(msg::Answer::Yes);
        RachunkiBTV::b(rej, "ComUsun")->click();
        QCOMPARE(RachunkiBTV::zapisane().size(), 1);
    }

    // "&Wyślij": the month's bill file with the species at place 71, and its mail.
    void theMonthsBillFileIsWrittenAndMailed() {
        RachunkiBTV r;
        desktop::Recorder pliki;
        PocztaRachunkow poczta(r, QStringLiteral("piw@zgierz.pl"));
        const QList<mail::Wiadomosc>& wyslane = poczta.wyslane;
        g().BazaRachunek.insert(TabelaRachunkowBTV, {{"RachNr", 7}, {"Mc", "03"}, {"LabLekarz", "Kos Jan"},
                                                     {"Gatunek", "Bydło-import"}, {"Razem", "12,50"}});
        auto* rej = RachunkiBTV::rejestr();
        rej->ustawBiezacy(7);
        const QString plik = r.fx.local(R"(C:\Tavrel\Eksport\rachunki.txt)");
        pliki.choose(plik);
        r.fx.messages.answer(msg::Answer::Yes);
        RachunkiBTV::b(rej, "ComRachunek")->click();
        QCOMPARE(pliki.dialogs.size(), 1);
        QVERIFY2(pliki.dialogs[0].dir.contains(QStringLiteral("Rachunki_BTV_Mc03_Kos Jan_")), qPrintable(pliki.dialogs[0].dir));
        QFile f(plik);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QList<QByteArray> linie = f.readAll().split('\n');
        QVERIFY(linie[0].startsWith("RACHUNEKBTV;ROK;2024;MC;03|"));
        const QList<QByteArray> miejsca = linie[1].chopped(1).split('|');
        QCOMPARE(miejsca.size(), 93);
        // the vet, number, total and species (CP1250) where the bill line's columns put them
        const QStringList kolumny = PlikRachunkowBTV().kolumny;
        QCOMPARE(miejsca[kolumny.indexOf("LabLekarz")], QByteArray("Kos Jan"));
        QCOMPARE(miejsca[kolumny.indexOf("RachNr")], QByteArray("7"));
        QCOMPARE(miejsca[kolumny.indexOf("Razem")], QByteArray("12,50"));
        QCOMPARE(kolumny.indexOf("Gatunek"), 70);
        QCOMPARE(miejsca[70], cp1250::encode(QStringLiteral("Bydło-import")));
        QCOMPARE(wyslane.size(), 1);
        QCOMPARE(wyslane[0].adresat, QStringLiteral("piw@zgierz.pl"));
    }

    void twoConnectionsNeverSaveOneNumberTwice() {
        RachunkiBTV r;
        std::unique_ptr<ModelRachunku> m(NowyModelSwin(nullptr));
        m->ustaw("ComboGatunek", "Owce-monitoring");
        JedenNumerDwaPolaczenia(r, TabelaRachunkowBTV, *m, KolumnyZapisuBTV());
        QCOMPARE(g().BazaRachunek.scalar("SELECT Gatunek FROM RachunekBTV").toString(), QStringLiteral("Owce-monitoring"));
    }

    // The editor as its settlement opens it ("Utwórz Rachunek"), on both desktops, and each
    // state its buttons reach: on the screen, nothing scrolling sideways, every caption whole.
    void theEditorFitsTheDesktop_data() { Pulpity(); }
    void theEditorFitsTheDesktop() {
        TAVREL_UKLAD_NA_PLIKACH();
        QFETCH(QSize, ekran);
        const QStringList wady = WadyEdytoraZRozliczenia<RachunkiBTV>(ekran, QStringLiteral("FormModLiczBTV/Com2Rachunek/FormModLiczBTVL123"));
        QVERIFY2(wady.isEmpty(), qPrintable(wady.join('\n')));
    }
};

TAVREL_TEST(RachunkiBTVOknaTest)
#include "test_rachunki_btv_okna.moc"
