// The ASF farm settlement, bill editor and saved bills driven through their controls: the
// settlement window shown by the rates window's "&OK" with the ASF columns and tiers, the
// four drafts into the editor as a table, a bill saved past its refusals and printed, the
// same work asked about, a saved bill reopened with its preposition and surcharge, the
// month summary per vet, the month's bill file byte for byte and its mail, the in-window
// bills with the ASF wording, and the ASF bill printout rendered to PDF.
#include "db/deklaracje.h"
#include "plans/wybor_planu.h"
#include "platform/desktop/okna/desktop.h"
#include "programmes/asf/billing/FormModLiczAsf.h"
#include "programmes/asf/billing/FormModLiczAsfStawki.h"
#include "programmes/asf/billing/rozliczenie_asf.h"
#include "programmes/billing/okna_rozliczen.h"
#include "programmes/billing/rachunek_swin.h"
#include "programmes/common/zrodlo_danych.h"
#include "support/kontrolki.h"
#include "support/dziecko.h"
#include "support/na_ekranie.h"
#include "support/pod_menedzerem.h"
#include "support/testmain.h"
#include "support/serwer.h"
#include "test_rachunki_wspolne.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QTest>

using namespace tavrel;
using namespace tavrel::test;
using namespace tavrel::rozliczenia;
using namespace tavrel::rozliczenia::asf;

namespace {

// The ASF farm billing of May 2024 with the year's bills, the bill defaults and the
// windows asked for by name opened as the main window opens them.
struct RachunkiAsf : Rozliczenia, OknaRachunkow<FormModLiczAsfL123, FormModLiczAsfFaktura, FormModLiczAsf, FormModLiczAsfStawki> {
    explicit RachunkiAsf(const QString& kod = QStringLiteral("1401")) : Rozliczenia(kod) {
        g().KatalogRaporty = Szablony("RachunekL1L2L3Asf.rpt");
        BazyRachunkow(fx, TabelaRachunkowAsf, db::KolumnyFakturaAsf());
        UstawOtwieranieOkien([this](const OknoZNazwy& o) {
            otwarte << o.nazwa;
            if (o.nazwa == QLatin1String("FormModLiczAsf")) FormModLiczAsf::pokazZeStawek();
            if (o.nazwa == QLatin1String("FormModLiczAsfFaktura")) rejestr();
        });
        miesiac = asf();
        fx.messages.clear();
    }
    // A farm visit of 6 May with `probek` samples (batch `partia`, herd seat `partiaG`).
    void wizytaAsf(int partia, int partiaG, const QString& nr, int probek, const QString& miejscowosc = QStringLiteral("Zgierz")) {
        miesiac.insert("Partia", {{"Partia", partia}, {"DataPobr", QDate(2024, 5, 6)}, {"LEKARZ", "Kos Jan"}, {"POWIAT", powiat()}});
        miesiac.insert("PartiaG", {{"PartiaG", partiaG}, {"Partia", partia}, {"NrGospod", nr}, {"Wlasciciel", "Kowalski Jan"},
                                   {"MiejscowoscPobr", miejscowosc}, {"NrPosesja", "Polna 1"}, {"Ogolem", 30}});
        miesiac.transaction([&] {
            for (int i = 0; i < probek; ++i) miesiac.insert("Badanie", {{"PartiaG", partiaG}, {"NrStado", i + 1}, {"NrProbki", i + 1}});
        });
    }
    // "&OK" of the rates window over May: the settlement window it shows.
    FormModLiczAsf* lista() {
        auto* s = FormModLiczAsfStawki::instancja();
        s->przygotujOtwarcie(true);
        s->show();
        e(s, "MebOd")->setText("01.05.2024");
        e(s, "MebDo")->setText("31.05.2024");
        b(s, "ComDrukuj")->click();
        return FormModLiczAsf::instancja();
    }
    // "Utwórz Rachunek" over one visit with `probek` samples.
    FormModLiczAsfL123* nowy(int probek = 4) {
        wizytaAsf(1, 1, "PL001", probek);
        auto* l = lista();
        b(l, "ComFaktura")->click();
        b(l, "Com2Rachunek")->click();
        return FormModLiczAsfL123::instancja();
    }
    static void rachunek(const QVariantMap& w) { g().BazaRachunek.insert(TabelaRachunkowAsf, w); }
    static QList<sql::Row> zapisane() { return g().BazaRachunek.select("SELECT * FROM RachunekASF ORDER BY RachNr"); }

    sql::Database miesiac;
    QStringList otwarte;
};

// In the child on the display under the window manager: the editor drafted from the
// settlement as the editors' walk looks at it (WadyEdytoraSwin, the display's size for the
// desktop), as the manager frames it, and its page's last box reached by Tab with what lies
// under it (FokusPozaWidokiem).
int edytorAsfPodMenedzerem(const QStringList&) {
    if (!MenedzerDziecka()) return 0;
    RachunkiAsf r;
    auto* w = r.nowy(1);
    const QString nazwa = QStringLiteral("FormModLiczAsfL123");
    QStringList wady = WadyPodMenedzerem(w, nazwa);
    for (const QString& l : FokusPozaWidokiem(w)) wady << nazwa + QStringLiteral(": ") + l;
    wady << rachunki::WadyEdytoraSwin(w, nazwa, w->screen()->size());
    return ZglosPodMenedzerem(wady, 1);
}
TAVREL_CHILD(EdytorAsfPodMenedzerem, edytorAsfPodMenedzerem)

}  // namespace

class RachunkiAsfOknaTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The editor drafted from the settlement on a desktop, its empty-herd frame open too:
    // on the screen without sideways scrolling, every box and caption whole, the headings
    // over their columns, the number on one line with its "/".
    void theEditorFitsADesktop_data() { rachunki::DwaPulpity(); }
    void theEditorFitsADesktop() {
        TAVREL_UKLAD_NA_PLIKACH();
        QFETCH(QSize, ekran);
        RachunkiAsf r;
        const Pulpit pulpit(ekran);
        auto* w = r.nowy(1);
        QVERIFY(w->isVisible());
        const QStringList wady = rachunki::WadyEdytoraSwin(w, QStringLiteral("FormModLiczAsfL123"), ekran);
        QVERIFY2(wady.isEmpty(), qPrintable(wady.join('\n')));
    }
    // The same under a real window manager on each desktop, and the page's last box reached by
    // Tab shows the note under it.
    void theEditorFitsADesktopUnderAWindowManager_data() { Pulpity(); }
    void theEditorFitsADesktopUnderAWindowManager() {
        TAVREL_UKLAD_NA_PLIKACH();
        QFETCH(QSize, ekran);
        SprawdzPodMenedzerem(ekran, QStringLiteral("EdytorAsfPodMenedzerem"));
    }

    // "&OK" shows the settlement window with the ASF caption, period, columns and tiers.
    void theSettlementWindowIsTheAsfOne() {
        RachunkiAsf r;
        r.wizytaAsf(1, 1, "A", 12);
        r.wizytaAsf(2, 2, "B", 1, QStringLiteral("Łódź"));
        auto* l = r.lista();
        QVERIFY(l->isVisible());
        QVERIFY2(r.fx.messages.entries.isEmpty(), qPrintable(r.fx.messages.texts().join('|')));
        QCOMPARE(l->objectName(), QStringLiteral("FormModLiczAsf"));
        QCOMPARE(l->windowTitle(), QStringLiteral("MODUŁ ROZLICZENIOWY - ASF"));
        QVERIFY(l->windowState() & Qt::WindowMaximized);
        QCOMPARE(RachunkiAsf::c<QLabel>(l, "LabOpis")->text(), QStringLiteral("DANE ZA OKRES OD 01.05.2024 DO 31.05.2024"));
        QCOMPARE(RachunkiAsf::b(l, "ComFaktura")->text(), QStringLiteral("&Rachunek ASF"));
        QCOMPARE(Rozliczenia::naglowki(l, true), (QStringList{"Nr siedziby stada", "Właściciel", "Miejscowość pobrania", "Nr posesji", "Data pobrania",
                                        "Ilość ASF", "Lekarz", "Kwota ASF", "Razem [PLN]"}));
        const auto a = l->dane()->wiersz(l->dane()->znajdz("NRGOSPOD", "A"));
        QCOMPARE(a.value("Razem").toDouble(), 88.608);  // 23,40 + 4 x 7,02 + 7 x 5,304
        QCOMPARE(a.text("M6sztS"), QStringLiteral("7*5,304"));
        const auto b = l->dane()->wiersz(l->dane()->znajdz("NRGOSPOD", "B"));
        QCOMPARE(b.text("M1sztS"), QStringLiteral("1*23,40"));
        QVERIFY(b.value("Za2sztS").isNull());

        // the printouts over the ASF titles; the saved bills over RachunekASF
        RachunkiAsf::b(l, "ComDrukuj")->click();
        RachunkiAsf::b(l, "ComDrIloscPr")->click();
        QCOMPARE(r.raporty.last().title, QStringLiteral("ILOŚCI POBRANYCH PRÓBEK W KIERUNKU ASF, OKRES OD 01.05.2024 DO 31.05.2024"));
        QCOMPARE(g().BazaRobot.scalar("SELECT Naglowek1 FROM OGOLNE").toString(), QStringLiteral("ASF"));
        RachunkiAsf::b(l, "ComDrukuj")->click();
        RachunkiAsf::b(l, "ComDrRozlicz")->click();
        QCOMPARE(r.raporty.last().title,
                 QStringLiteral("ROZLICZENIE ILOŚCI WYKONANYCH BADAŃ W KIERUNKU ASF, OKRES OD 01.05.2024 DO 31.05.2024"));
        QCOMPARE(r.raporty.last().templateName, QStringLiteral("WyliczeniowySGrAuj"));
        RachunkiAsf::b(l, "ComFaktura")->click();
        RachunkiAsf::b(l, "Com2Faktury")->click();
        QCOMPARE(r.otwarte, (QStringList{"FormModLiczAsf", "FormModLiczAsfFaktura"}));
        auto* rej = FormModLiczAsfFaktura::instancja();
        QVERIFY(rej->isVisible());
        QCOMPARE(RachunkiAsf::c<QLabel>(rej, "LabOpis")->text(), QStringLiteral("ASF - RACHUNKI ZAPISANE PRZEZ UŻYTKOWNIKA"));
        Rozliczenia::mieszczaSie({l, rej, FormModLiczAsfL123::instancja()});
        PolaGodzinJakMaska({l, FormModLiczAsfL123::instancja()}, 4);
        // the seventeen columns; a caption that would only repeat a field's name shows its heading
        QCOMPARE(Rozliczenia::naglowki(rej), (QStringList{"Nr rachunku", "Nr lekarza", "Miesiąc", "Ilość stad", "Ilość próbek", "Miejsce badania", "Dnia",
                                        "Godz. od", "Godz. do", "Razem usługi", "Personel techniczny", "Materiały zużyte", "Dojazd km",
                                        "Razem dojazd", "Razem", "Stado puste", "Uwagi"}));
    }

    // Each of the four drafts of the bills frame: what the editor shows.
    void theDraftsFillTheEditor_data() {
        QTest::addColumn<QString>("przycisk");
        QTest::addColumn<QStringList>("pola");
        QTest::addColumn<QStringList>("oczekiwane");
        const QStringList pola{"TextRachNr", "TextWlasciciel", "TextLiczbaZ1", "TextSztuk", "TextRazemUslugiL1", "TextNizszeNiz",
                               "TextCenaStadoPuste", "TextIloscStad"};
        QTest::newRow("per owner, 1 sample under the lowest fee")
            << "Com2Rachunek" << pola
            << QStringList{"1", "Kowalski Jan  (A),  Zgierz Polna 1", "1", " w kierunku ASF 1 szt.", "34,00", "34,00", "", "1"};
        QTest::newRow("per locality") << "Com2Miejs" << pola
                                      << QStringList{"1", "Zgierz", "13", " w kierunku ASF, 13 szt.", "112,01", "", "", "2"};
        QTest::newRow("travel") << "Com2Dojazd" << pola << QStringList{"1", "", "", "", "", "", "", ""};
        QTest::newRow("empty herd") << "Com2StadoPuste" << pola
                                    << QStringList{"1", "", "0", " w kierunku ASF 0 szt.", "", "", "68", "1"};
    }
    void theDraftsFillTheEditor() {
        QFETCH(QString, przycisk);
        QFETCH(QStringList, pola);
        RachunkiAsf r(QStringLiteral("0611"));  // the district with the travel bill
        r.wizytaAsf(1, 1, "A", 1);
        r.wizytaAsf(2, 2, "B", 12);
        auto* l = r.lista();
        l->dane()->ustawPozycje(l->dane()->znajdz("NRGOSPOD", "A"));
        RachunkiAsf::wybierz(RachunkiAsf::combo(l, "ComboMiejs"), "Zgierz");
        l->dane()->ustawPozycje(l->dane()->znajdz("NRGOSPOD", "A"));
        RachunkiAsf::b(l, "ComFaktura")->click();
        RachunkiAsf::b(l, przycisk.toLatin1().constData())->click();
        auto* w = FormModLiczAsfL123::instancja();
        QVERIFY2(w->isVisible(), qPrintable(r.fx.messages.texts().join('|')));
        QStringList jest;
        for (const QString& p : pola) jest << RachunkiAsf::t(w, p.toLatin1().constData());
        QTEST(jest, "oczekiwane");
        QCOMPARE(RachunkiAsf::t(w, "TextSpr"), QStringLiteral("ASF"));
        QCOMPARE(RachunkiAsf::t(w, "TextChA"), QStringLiteral("ASF"));
        QCOMPARE(RachunkiAsf::c<QGroupBox>(w, "FramePrzedDr")->title(),
                 przycisk == "Com2Dojazd" ? QStringLiteral("RACHUNEK L1-L2-L3") : QStringLiteral("RACHUNEK ASF"));
        QVERIFY(RachunkiAsf::c<QLabel>(w, "LabBadanieL2L3")->text().contains(QStringLiteral("kierunku ASF")));
    }

    // A bill saved past its refusals into RachunekASF and printed with the ASF template;
    // the same work billed again is asked about.
    // Every box of numbers typed over, saved and printed by the clerk's keys: refused naming
    // the box, or stored and printed as an amount (rachunki::KwotyLiterami).
    void typedAmountsAreRefusedOrStoredAsAmounts_data() { rachunki::KwotyLiterami(); }
    void typedAmountsAreRefusedOrStoredAsAmounts() {
        RachunkiAsf r(QStringLiteral("1201"));
        auto* w = r.nowy(4);
        QVERIFY2(w->isVisible(), qPrintable(r.fx.messages.texts().join('\n')));
        rachunki::KwotaLiteramiIZapis(w, r.fx.messages, r, &RachunkiAsf::zapisane);
    }

    void aBillIsSavedPrintedAndItsTwinAskedAbout() {
        RachunkiAsf r;
        msg::Recorder& rec = r.fx.messages;
        auto* w = r.nowy(4);
        QCOMPARE(RachunkiAsf::t(w, "TextRazem"), QStringLiteral("44,46"));
        RachunkiAsf::e(w, "TextDniaData")->setText("abc");
        RachunkiAsf::b(w, "ComZapisz")->click();
        QCOMPARE(rec.texts().last(), QStringLiteral("Wybierz datę wystawienia rachunku"));
        RachunkiAsf::e(w, "TextDniaData")->setText("20.05.2024");
        RachunkiAsf::rachunek({{"RachNr", 1}, {"Mc", "04"}});
        RachunkiAsf::b(w, "ComZapisz")->click();
        QCOMPARE(rec.texts().last(), QStringLiteral("Rachunek o numerze: 1 już istnieje.\r\nPopraw nr rachunku!"));
        RachunkiAsf::e(w, "TextRachNr")->setText("2");
        RachunkiAsf::k(w, "CheckDrukuj")->setChecked(true);
        RachunkiAsf::b(w, "ComZapisz")->click();
        QVERIFY(!w->isVisible());
        const sql::Row s = RachunkiAsf::zapisane().last();
        QCOMPARE(s.value("RachNr").toInt(), 2);
        QCOMPARE(s.text("Sztuk"), QStringLiteral(" w kierunku ASF 4 szt."));
        QCOMPARE(s.text("Dla"), QStringLiteral("we"));
        QCOMPARE(s.text("Razem"), QStringLiteral("44,46"));
        QCOMPARE(r.druki.size(), 1);
        QCOMPARE(r.druki[0].raport.templateName, QStringLiteral("RachunekL1L2L3Asf"));
        QCOMPARE(g().BazaRobot.scalar("SELECT RachNr FROM RachunekL1L2L3").toInt(), 2);
        RachunkiAsf::k(w, "CheckDrukuj")->setChecked(false);

        // the same herd, locality, count and month again: asked, No by default
        auto* l = FormModLiczAsf::instancja();
        RachunkiAsf::b(l, "ComFaktura")->click();
        RachunkiAsf::b(l, "Com2Rachunek")->click();
        QCOMPARE(RachunkiAsf::t(w, "TextRachNr"), QStringLiteral("3"));
        RachunkiAsf::e(w, "TextDniaData")->setText("20.05.2024");
        RachunkiAsf::b(w, "ComZapisz")->click();
        QCOMPARE(rec.texts().last(), QStringLiteral("Dane zostały już zapisane wcześniej w rachunku nr 2\rCzy zapisać pomimo to?"));
        QCOMPARE(rec.entries.last().box.defaultAnswer, msg::Answer::No);
        QCOMPARE(RachunkiAsf::zapisane().size(), 2);
    }

    // On a 1280×800 desktop: each required box (place, vet number, engine capacity) has its
    // label, every amount box is wide enough for a whole amount, the pigs' heading stands over
    // the sampling lines, and a refusal puts the focus in its box. With TAVREL_ZRZUTY set the
    // picture is saved there.
    void theEditorsBoxesAreLabelledAndWhole() {
        TAVREL_UKLAD_NA_PLIKACH();
        RachunkiAsf r;
        const Pulpit pulpit(QSize(1280, 800));
        auto* w = r.nowy(4);
        QApplication::processEvents();
        for (const char* pole : {"TextDniaM", "TextLekarzNr", "ComboSilnik"}) {
            QWidget* pudelko = Kontrolka<QWidget>(w, pole);
            bool opisane = false;
            for (QLabel* l : w->findChildren<QLabel*>())
                opisane |= l->buddy() == pudelko && l->isVisible() && !l->text().trimmed().isEmpty();
            QVERIFY2(opisane, pole);
        }
        const int kwota = w->fontMetrics().horizontalAdvance(QStringLiteral("99 999,99"));
        int kwot = 0;
        for (QLineEdit* e : w->findChildren<QLineEdit*>())
            if (CzyPoleKwoty(e->objectName()) && e->isVisible()) {
                ++kwot;
                QVERIFY2(e->width() > kwota, qPrintable(e->objectName()));
            }
        QVERIFY(kwot > 10);
        QCOMPARE(Kontrolka<QLabel>(w, "LabBadanieSwin")->text(), QStringLiteral("Badanie świń"));
        QStringList wady = PozaEkranem(w, QStringLiteral("FormModLiczAsfL123"));
        QVERIFY2(wady.isEmpty(), qPrintable(wady.join('\n')));
        ZapiszObraz(w, QStringLiteral("FormModLiczAsfL123"));
        // the vet number refused: the focus waits in its box
        RachunkiAsf::e(w, "TextLekarzNr")->setText(QString());
        RachunkiAsf::b(w, "ComZapisz")->click();
        QVERIFY(r.fx.messages.texts().last().startsWith(QStringLiteral("Wprowadź nr lekarza")));
        QCOMPARE(w->focusWidget(), Kontrolka<QWidget>(w, "TextLekarzNr"));
    }

    void twoConnectionsNeverSaveOneNumberTwice() {
        RachunkiAsf r;
        std::unique_ptr<ModelRachunku> m(NowyModelSwin(nullptr));
        JedenNumerDwaPolaczenia(r, TabelaRachunkowAsf, *m, KolumnyZapisuSwin());
    }

    // The plan's pick for "AsfRachunek" fills the ASF editor.
    void thePlansPickFillsTheEditor() {
        RachunkiAsf r;
        auto* w = r.nowy(1);
        QVERIFY(plany::WpiszWybor("AsfRachunek", WierszPlanu({{"NR_STADA", "PL123"}, {"NAZWISKOLUBNAZWA", "Nowak"},
                                                              {"IMIELUBNAZWASKROCONA", "Ewa"}, {"MIEJSCOWOSC", "Ozorków"},
                                                              {"POSESJA", "5"}})));
        QCOMPARE(RachunkiAsf::t(w, "TextNrGospod"), QStringLiteral("PL123"));
        QVERIFY(RachunkiAsf::t(w, "TextWlasciciel").startsWith(QStringLiteral("Nowak Ewa  (PL123),  Ozorków")));
    }

    // A saved bill reopens with its preposition, surcharge and stored totals; deleting asks
    // with No the default; the month's summary per vet is ASF's.
    void aSavedBillReopensAndTheRegisterWorks() {
        RachunkiAsf r;
        RachunkiAsf::rachunek({{"RachNr", 3}, {"Mc", "05"}, {"Dla", "we"}, {"RazemUslugiL1", "100,00"}, {"UslugiPlus20", "20,00"},
                               {"RazemUslugi", "120,00"}, {"Razem", "120,00"}, {"Slownie", "słowa zapisane"}, {"LekarzNr", "77"},
                               {"DniaData", "20.05.2024"}, {"LabLekarz", "Kos Jan"}, {"StadoPusteTN", "T"},
                               {"WykonaneDniaL1", "07.05.2024"}, {"MinutStadoPuste", 30}, {"CenaStadoPuste", "68"}});
        RachunkiAsf::rachunek({{"RachNr", 4}, {"Mc", "06"}, {"LabLekarz", "Kos Jan"}});
        auto* rej = RachunkiAsf::rejestr();
        auto* w = FormModLiczAsfL123::instancja();
        RachunkiAsf::combo(w, "ComboWwe")->setEditText("w");
        rej->ustawBiezacy(3);
        RachunkiAsf::b(rej, "ComEdytuj")->click();
        QVERIFY(w->isVisible());
        // opened with its number locked, the focus shows where it stands
        QCOMPARE(FokusPrzyOtwarciu(w, QStringLiteral("the saved bill")), QStringList{});
        QCOMPARE(RachunkiAsf::combo(w, "ComboWwe")->currentText(), QStringLiteral("we"));
        QVERIFY(RachunkiAsf::k(w, "CheckPlus20")->isChecked());
        QVERIFY(RachunkiAsf::k(w, "CheckStadoPuste")->isChecked());
        QVERIFY(!RachunkiAsf::c<QGroupBox>(w, "FrameStadoPuste")->isHidden());
        QCOMPARE(RachunkiAsf::t(w, "TextDataStadoPuste"), QStringLiteral("07.05.2024"));
        QCOMPARE(RachunkiAsf::t(w, "TextRazem"), QStringLiteral("120,00"));
        QCOMPARE(RachunkiAsf::t(w, "TextSlownie"), QStringLiteral("słowa zapisane"));
        RachunkiAsf::b(w, "ComAnuluj")->click();

        RachunkiAsf::b(rej, "ComDrukuj")->click();
        RachunkiAsf::b(rej, "ComDrZestawienie")->click();
        QCOMPARE(r.druki.last().raport.templateName, QStringLiteral("ZestawRachAuj"));
        QCOMPARE(r.druki.last().raport.title, QStringLiteral("ZESTAWIENIE RACHUNKÓW ASF W PODZIALE NA LEKARZY, MIESIĄC: Maj"));
        QCOMPARE(g().BazaRobot.scalar("SELECT count(*) FROM RachunekL1L2L3").toInt(), 1);  // of that month only
        QCOMPARE(g().BazaRobot.scalar("SELECT Naglowek1 FROM OGOLNE").toString(), QStringLiteral("ASF"));

        UsuwaniePyta(r, rej, 3);
        QCOMPARE(RachunkiAsf::zapisane().size(), 2);
    }

    // A saved bill edited twice: opened again after its save, the editor shows what that save
    // stored, never what the register read first.
    void aBillEditedAgainAfterItsSaveShowsWhatWasStored() {
        RachunkiAsf r;
        RachunkiAsf::rachunek({{"RachNr", 3}, {"Mc", "05"}, {"Dla", "we"}, {"RazemUslugiL1", "100,00"}, {"RazemUslugi", "100,00"},
                               {"Razem", "100,00"}, {"LekarzNr", "77"}, {"DniaData", "20.05.2024"}, {"LabLekarz", "Kos Jan"},
                               {"WykonaneDniaL1", "07.05.2024"}});
        auto* rej = RachunkiAsf::rejestr();
        auto* w = FormModLiczAsfL123::instancja();
        rej->ustawBiezacy(3);
        RachunkiAsf::b(rej, "ComEdytuj")->click();
        QVERIFY(w->isVisible());
        RachunkiAsf::e(w, "TextLekarzNr")->setText("78");
        RachunkiAsf::b(w, "ComZapisz")->click();
        QVERIFY2(r.fx.messages.entries.isEmpty(), qPrintable(r.fx.messages.texts().join(" / ")));
        QTRY_VERIFY(!w->isVisible());
        QCOMPARE(RachunkiAsf::zapisane()[0].text("LekarzNr"), QStringLiteral("78"));
        RachunkiAsf::b(rej, "ComEdytuj")->click();
        QVERIFY(w->isVisible());
        QCOMPARE(RachunkiAsf::t(w, "TextLekarzNr"), QStringLiteral("78"));
        RachunkiAsf::b(w, "ComZapisz")->click();
        QCOMPARE(RachunkiAsf::zapisane()[0].text("LekarzNr"), QStringLiteral("78"));
        w->hide();
    }

    void theMonthsBillFileIsWrittenAndMailed() {
        RachunkiAsf r;
        msg::Recorder& rec = r.fx.messages;
        desktop::Recorder pliki;
        PocztaRachunkow poczta(r);
        const QList<mail::Wiadomosc>& wyslane = poczta.wyslane;
        RachunkiAsf::rachunek({{"RachNr", 7}, {"Mc", "03"}, {"LabLekarz", "Kos:Jan"}, {"Uwagi", "a\r\nb"}, {"Razem", "12,50"}});
        RachunkiAsf::rachunek({{"RachNr", 9}, {"Mc", "04"}});
        auto* rej = RachunkiAsf::rejestr();
        rej->ustawBiezacy(7);
        const QString plik = r.fx.local(R"(C:\Tavrel\Eksport\rachunki.txt)");
        pliki.choose(plik);
        rec.answer(msg::Answer::Yes);
        RachunkiAsf::b(rej, "ComRachunek")->click();
        QCOMPARE(pliki.dialogs.size(), 1);
        QVERIFY2(pliki.dialogs[0].dir.endsWith(QStringLiteral("Rachunki_ASF_Mc03_Kos_Jan_") +
                                               QDate::currentDate().toString("yyyy-MM-dd") + ".txt"),
                 qPrintable(pliki.dialogs[0].dir));
        QFile f(plik);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray bajty = f.readAll();
        // places 3 vet, 7 number, 9 month, 59 total, 62 remarks (its CR a blank, its LF kept)
        QByteArray linia = "||Kos:Jan||||7||03|" + QByteArray(50, '|') + "12,50||a \nb|" + QByteArray(30, '|');
        const QByteArray oczekiwane = "RACHUNEKASF;ROK;2024;MC;03|Wersja 24.05.01||||\r\n" + linia + "\r\n";
        QCOMPARE(bajty, oczekiwane);
        QCOMPARE(linia.count('|'), 92);
        QCOMPARE(wyslane.size(), 1);
        QCOMPARE(wyslane[0].temat, QStringLiteral("Rachunki20240515"));
        QCOMPARE(wyslane[0].adresat, QStringLiteral("piw@zgierz.pl"));
    }

    // The window's own bill frame with the ASF wording; the notices of the voivodeships
    // "14" and "02", none elsewhere.
    void inWindowBills_data() {
        QTest::addColumn<QString>("kod");
        QTest::addColumn<QString>("komunikat");
        QTest::newRow("1401") << "1401" << "Zgodnie z rozporządzeniem Wojewódzkiego Inspektoratu Weterynarii z siedzibą w ";
        QTest::newRow("0201") << "0201" << "Zgodnie z rozporządzeniem Wojewódzkiego Inspektoratu Weterynarii\robowiązuje wystawianie "
                                           "rachunków z poziomu przycisku 'Rachunek ASF'\r";
        QTest::newRow("1001") << "1001" << "";
    }
    void inWindowBills() {
        QFETCH(QString, kod);
        QFETCH(QString, komunikat);
        RachunkiAsf r(kod);
        r.wizytaAsf(1, 1, "A", 1);
        r.wizytaAsf(2, 2, "B", 12);
        auto* l = r.lista();
        RachunkiAsf::b(l, "ComRachunek")->click();
        const QStringList teksty = r.fx.messages.texts();
        if (komunikat.isEmpty()) QVERIFY2(teksty.isEmpty(), qPrintable(teksty.join('|')));
        else QVERIFY2(teksty.size() == 1 && teksty[0].startsWith(komunikat) && teksty[0].contains("'Rachunek ASF'"), qPrintable(teksty.join('|')));
        l->dane()->ustawPozycje(l->dane()->znajdz("NRGOSPOD", "A"));
        RachunkiAsf::b(l, "ComL1")->click();
        QCOMPARE(RachunkiAsf::t(l, "TextSymbolZ1"), QStringLiteral("ASF"));
        QCOMPARE(RachunkiAsf::t(l, "TextSztuk"), QStringLiteral("w kierunku ASF, 1 szt."));
        RachunkiAsf::b(l, "ComZapisz")->click();
        QCOMPARE(r.raporty.last().templateName, QStringLiteral("RachunekL123"));
        QCOMPARE(g().BazaRobot.first("SELECT * FROM Rachunek")->text("BadanieNa"), QStringLiteral("Badanie ASF"));
        RachunkiAsf::b(l, "ComAnuluj")->click();
        RachunkiAsf::wybierz(RachunkiAsf::combo(l, "ComboMiejs"), "Zgierz");
        RachunkiAsf::b(l, "ComRachunek")->click();
        RachunkiAsf::b(l, "ComMiejsL1")->click();
        QCOMPARE(RachunkiAsf::c<QGroupBox>(l, "FramePrzedDr")->title(), QStringLiteral("RACHUNEK - ASF dla miejscowości: Zgierz"));
        QCOMPARE(RachunkiAsf::t(l, "TextSztuk"), QStringLiteral("w kierunku ASF 13 szt."));
        RachunkiAsf::b(l, "ComZapisz")->click();
        QCOMPARE(r.raporty.last().templateName, QStringLiteral("RachunekL123Miejs"));
        QCOMPARE(g().BazaRobot.scalar("SELECT count(*) FROM Rachunek").toInt(), 1);
        RachunkiAsf::b(l, "ComAnuluj")->click();
    }

    // The in-window bill of a farm's visit (10 km at 12 a km): a total of three places typed
    // takes no third place and prints with the words of what stands; put in whole, or with a
    // letter, or of forty digits, it has no words and the print is refused by its caption; a rate
    // per km with a point or of forty digits leaves no travel, the total and its words without
    // it, and the print is refused by the rate's caption.
    void theInWindowBillFormsNothingOfWhatItRefuses_data() {
        QTest::addColumn<QString>("pole");
        QTest::addColumn<QString>("wpis");
        QTest::addColumn<bool>("calosc");
        QTest::addColumn<QString>("trzyma");
        QTest::addColumn<QString>("odmowa");
        const QString czterdziesci(40, u'7');
        const auto w = [](const char* p, const QString& s) { return QStringLiteral("Wartość w polu „%1” %2").arg(QString::fromUtf8(p), s); };
        const QString liczba = QStringLiteral("nie jest liczbą (cyfry z przecinkiem dziesiętnym, np. 12,50). Popraw!");
        QTest::newRow("total 170,805 typed") << "TextRazem" << "170,805" << false << "170,80" << "";
        QTest::newRow("total 170,805 put whole") << "TextRazem" << "170,805" << true << "170,805"
                                                 << w("Razem do zapłaty", QStringLiteral("może mieć najwyżej 2 miejsca po przecinku. Popraw!"));
        QTest::newRow("total with a letter") << "TextRazem" << "12a" << false << "12a" << w("Razem do zapłaty", liczba);
        QTest::newRow("total of forty digits") << "TextRazem" << czterdziesci << false << czterdziesci
                                               << w("Razem do zapłaty", QStringLiteral("jest zbyt duża lub zbyt długa: najwyżej 999999,99. Popraw!"));
        QTest::newRow("rate with a point") << "TextDojazdStawka" << "12.5" << false << "12.5" << w("Stawka za km", liczba);
        QTest::newRow("rate of forty digits") << "TextDojazdStawka" << czterdziesci << false << czterdziesci
                                              << w("Stawka za km", QStringLiteral("jest zbyt duża lub zbyt długa: najwyżej 99,9999. Popraw!"));
    }
    void theInWindowBillFormsNothingOfWhatItRefuses() {
        QFETCH(QString, pole);
        QFETCH(QString, wpis);
        QFETCH(bool, calosc);
        QFETCH(QString, trzyma);
        QFETCH(QString, odmowa);
        RachunkiAsf r(QStringLiteral("1001"));
        r.wizytaAsf(1, 1, "A", 1);
        auto* l = r.lista();
        l->dane()->ustawPozycje(l->dane()->znajdz("NRGOSPOD", "A"));
        RachunkiAsf::b(l, "ComRachunek")->click();
        RachunkiAsf::b(l, "ComL1")->click();
        const auto zamknij = qScopeGuard([&] {
            if (RachunkiAsf::c<QGroupBox>(l, "FramePrzedDr")->isVisible()) RachunkiAsf::b(l, "ComAnuluj")->click();
            l->hide();
        });
        RachunkiAsf::e(l, "TextDojazdKm")->setText(QStringLiteral("10"));
        RachunkiAsf::e(l, "TextDojazdStawka")->setText(QStringLiteral("12"));
        QCOMPARE(RachunkiAsf::t(l, "TextRazemDojazd"), QStringLiteral("120,00"));
        const QString kwota = RachunkiAsf::t(l, "TextRazem");
        auto* e = RachunkiAsf::e(l, qPrintable(pole));
        rachunki::WpiszKwote(l, e, RachunkiAsf::e(l, "TextRazem"), RachunkiAsf::e(l, "TextSlownie"), wpis, calosc, trzyma);
        if (QTest::currentTestFailed()) return;
        if (pole == QLatin1String("TextDojazdStawka")) rachunki::BezDojazdu(l, kwota, QStringLiteral("120,00"));
        if (QTest::currentTestFailed()) return;
        const qsizetype drukow = r.raporty.size();
        r.fx.messages.clear();
        RachunkiAsf::b(l, "ComZapisz")->click();
        if (odmowa.isEmpty()) {
            QVERIFY2(r.fx.messages.entries.isEmpty(), qPrintable(r.fx.messages.texts().join('\n')));
            QCOMPARE(r.raporty.size(), drukow + 1);
            QCOMPARE(g().BazaRobot.first("SELECT * FROM Rachunek")->text("Slownie"), *SlownieRachunku(trzyma));
            return;
        }
        QCOMPARE(r.fx.messages.texts(), QStringList{odmowa});
        QCOMPARE(r.raporty.size(), drukow);
        QCOMPARE(QApplication::focusWidget(), e);
    }

    // The bill frame "RACHUNEK L1/1" left by Escape: the focus back on "Rachunek", whose choice
    // opened it (its button "L1" hidden with the choice), not on the list's sort box.
    void theBillFrameLeftByEscapeGivesTheFocusBackToRachunek() {
        RachunkiAsf r(QStringLiteral("1001"));
        r.wizytaAsf(1, 1, "A", 1);
        auto* l = r.lista();
        l->dane()->ustawPozycje(l->dane()->znajdz("NRGOSPOD", "A"));
        for (const char* p : {"ComRachunek", "ComL1"}) {
            QApplication::processEvents();
            QPushButton* b = RachunkiAsf::b(l, p);
            QVERIFY2(b->isVisible() && DajFokus(b), p);
            QTest::keyClick(b, Qt::Key_Space);
        }
        QApplication::processEvents();
        QVERIFY(RachunkiAsf::c<QGroupBox>(l, "FramePrzedDr")->isVisible());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(!RachunkiAsf::c<QGroupBox>(l, "FramePrzedDr")->isVisible());
        QTest::qWaitFor([&] { return l->focusWidget() == RachunkiAsf::b(l, "ComRachunek"); }, 1000);
        QCOMPARE(l->focusWidget() ? l->focusWidget()->objectName() : QStringLiteral("nothing"), QStringLiteral("ComRachunek"));
        QVERIFY(FokusNaObrazie(l->focusWidget()));
        l->hide();
    }

    void theBillPrintsToPdf() {
        RachunkiAsf r;
        RachunkiAsf::rachunek({{"RachNr", 12}, {"Mc", "05"}, {"Rok", "2024"}, {"LabLekarz", "Kos Jan"}, {"Dla", "we"}, {"W", "Zgierzu"},
                               {"LekarzNr", "77"}, {"DniaM", "Zgierz"}, {"DniaData", "31.05.2024"},
                               {"LabWlasciciel", "Za usługi wykonane u Pana (ni) Nazwisko i imię"}, {"WykonaneDniaL1", "06.05.2024"},
                               {"GodzOdL1", "08:00"}, {"GodzDoL1", "09:30"}, {"IloscStad", 1}, {"LiczbaZ1", 7},
                               {"Sztuk", " w kierunku ASF 7 szt."}, {"Wlasciciel", "Kowalski Jan  (PL001),  Zgierz Polna 1"},
                               {"1sztL1", "1 x 23,40"}, {"Kwota1L1", "23,40"}, {"2sztL1", "4 x 7,02"}, {"Kwota2L1", "28,08"},
                               {"6sztL1", "2 x 5,304"}, {"Kwota6L1", "10,61"}, {"RazemUslugiL1", "62,09"}, {"RazemUslugi", "62,09"},
                               {"DojazdKm", "12"}, {"DojazdStawka", "0,8358"}, {"RazemDojazd", "10,03"}, {"Razem", "72,12"},
                               {"Slownie", "siedemdziesiąt dwa  12/100  PLN"}});
        auto* rej = RachunkiAsf::rejestr();
        RachunkiAsf::b(rej, "ComDrukuj")->click();
        RachunkiAsf::b(rej, "ComDrRachunek")->click();
        QCOMPARE(r.druki.size(), 1);
        QCOMPARE(r.druki[0].raport.templateName, QStringLiteral("RachunekL1L2L3Asf"));
        WydrukRachunku(r, r.druki[0], {"RACHUNEK ASF nr 12/05/2024", QStringLiteral("siedemdziesiąt dwa  12/100  PLN")});
    }
};

TAVREL_TEST(RachunkiAsfOknaTest)
#include "test_rachunki_asf_okna.moc"
