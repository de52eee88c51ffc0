// The windows of the serology and tuberculosis billing driven through their controls: the
// rates window (rates, price-list change, period and rate checks), the settlement list
// (filter, frames, buttons by district, issuer window), the bills composed in its bill
// frame box by box, their printing and the remembered settings, and both printouts
// rendered to PDF.
#include "platform/desktop/klawisze/fokus_w_ramce.h"
#include "platform/report/report.h"
#include "programmes/billing/FormModLiczSGr.h"
#include "programmes/billing/FormModLiczSGrL123.h"
#include "programmes/billing/FormModLiczSerGr.h"
#include "programmes/billing/FormWystawil.h"
#include "programmes/billing/rozliczenie_sgr.h"
#include "programmes/billing/wydruk_rachunku.h"
#include "programmes/common/zrodlo_danych.h"
#include "programmes/billing/kwota.h"
#include "support/strona.h"
#include "support/kontrolki.h"
#include "support/dziecko.h"
#include "support/na_ekranie.h"
#include "support/pod_menedzerem.h"
#include "support/podglad_wydruku.h"
#include "support/testmain.h"
#include "test_rachunki_wspolne.h"
#include "test_rozliczenia_wspolne.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QTimer>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPdfWriter>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <QRegularExpression>
#include <QSet>

using namespace tavrel;
using namespace tavrel::test;
using namespace tavrel::rozliczenia;

namespace {

// The billing of May 2024 in district 1401: two herd visits in Zgierz (one tuberculin
// and serology, one serology only) and one tuberculin visit in Łódź.
struct Modul : Rozliczenia {
    explicit Modul(const QString& kod = QStringLiteral("1401"), bool dane = true) : Rozliczenia(kod) {
        g().KatalogRaporty = Szablony("RachunekL123.rpt");
        if (!dane) return;
        auto gr = this->gr();
        auto ser = this->ser();
        const QVariant powiat = kod.startsWith('0') ? QVariant(kod) : QVariant(kod.toInt());
        partia(gr, 1, QDate(2024, 5, 6), {{"POWIAT", powiat}});
        siedziba(gr, 1, 1, "PL001", "Zgierz", {{"Wlasciciel", "Kowalski Jan"}, {"IlAmpulekB", 3}, {"IlAmpulekA", 0}});
        siedziba(gr, 2, 1, "PL002", QStringLiteral("Łódź"), {{"IlAmpulekB", 1}, {"IlAmpulekA", 2}});
        zwierzeta(gr, 1, 8);
        zwierzeta(gr, 2, 1, 100);
        partia(ser, 5, QDate(2024, 5, 6), {{"POWIAT", powiat}});
        partia(ser, 6, QDate(2024, 5, 7), {{"POWIAT", powiat}});
        siedziba(ser, 50, 5, "PL001");
        siedziba(ser, 60, 6, "PL009", "Zgierz", {{"Wlasciciel", "Nowak Ewa"}});
        probki(ser, 50, 4, {"EBB", "Br"});
        probki(ser, 60, 7, {"Br"}, 2000);
    }
    FormModLiczSerGr* stawki() {
        auto* w = FormModLiczSerGr::instancja();
        w->przygotujOtwarcie(true);
        w->show();
        e(w, "MebOd")->setText("01.05.2024");
        e(w, "MebDo")->setText("31.05.2024");
        return w;
    }
    // "&OK" of the rates window, the settlement list shown.
    FormModLiczSGr* lista() {
        auto* w = stawki();
        b(w, "ComDrukuj")->click();
        return FormModLiczSGr::instancja();
    }
    static QStringList stawkiOkna(QWidget* w) {
        QStringList s;
        for (const char* n : {"Text1szt", "Text2szt", "Text6szt", "Text1sztS", "Text2sztS", "Text6sztS", "Text1sztGr",
                              "Text2sztGr", "Text6sztGr", "TextNizszeNizS", "TextNizszeNizGr"})
            s << t(w, n);
        return s;
    }
    static void wybierz(QComboBox* c, const QString& tekst) {
        c->setCurrentText(tekst);
        Q_EMIT c->activated(c->currentIndex());
    }
};

void noweStawki() {
    ZapiszStawki(g().BazaStale, KluczStawekSer, {"23,40", "7,02", "5,304", "34,00"});
    ZapiszStawki(g().BazaStale, KluczStawekGr, {"23,40", "11,70", "9,36", "34,00"});
}

}  // namespace

class RozliczeniaOknaTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void ratesComeFromTheirRowsOrTheDefaults() {
        Modul m;
        auto* w = m.stawki();
        QCOMPARE(Modul::stawkiOkna(w), (QStringList{"", "", "", "23,40", "7,02", "5,304", "23,40", "7,02", "5,304", "34,00", "34,00"}));
        QCOMPARE(g().BazaStale.scalar("SELECT count(*) FROM PARAMETRY").toInt(), 2);
        QCOMPARE(WczytajStawki(g().BazaStale, KluczStawekGr), StawkiDomyslne);
        auto* lekarz = Modul::c<QComboBox>(w, "ComboLekarz");
        QCOMPARE(lekarz->currentText(), QStringLiteral("wszyscy..."));
        QCOMPARE(lekarz->count(), 2);  // "wszyscy..." and the month's one vet
        // typed rates are remembered as typed
        Modul::e(w, "Text6sztGr")->setText("9,360");
        Modul::b(w, "ComZapiszStawki")->click();
        QCOMPARE(WczytajStawki(g().BazaStale, KluczStawekGr).za6, QStringLiteral("9,360"));
        QVERIFY(m.fx.messages.entries.isEmpty());
    }

    // The rates window opens on its first box every time, never on the button that stores
    // the rates where the clerk left it.
    void theRatesWindowOpensOnItsFirstBoxEveryTime() {
        Modul m;
        auto* w = m.stawki();
        QTest::qWait(20);
        QCOMPARE(FokusPrzyOtwarciu(w, QStringLiteral("the rates window")), QStringList{});
        const QString pierwsze = w->focusWidget()->objectName();
        QVERIFY(DajFokus(Modul::b(w, "ComZapiszStawki")));
        w->hide();
        QApplication::processEvents();
        m.stawki();
        QTest::qWait(20);
        QCOMPARE(FokusPrzyOtwarciu(w, QStringLiteral("the rates window opened again")), QStringList{});
        QCOMPARE(w->focusWidget()->objectName(), pierwsze);
        w->hide();
    }

    void aPeriodAcrossThePriceChangeIsRefused() {
        Modul m(QStringLiteral("1401"), false);
        auto* w = m.stawki();
        Modul::e(w, "MebOd")->setText("10.08.2022");
        Modul::e(w, "MebDo")->setText("11.08.2022");
        Modul::b(w, "ComDrukuj")->click();
        QCOMPARE(m.fx.messages.entries.size(), 1);
        QVERIFY(m.fx.messages.texts()[0].startsWith("Uwaga!\rPróbujesz wystawić rachunki z przełomu okresów"));
        QCOMPARE(Modul::t(w, "Text1sztS"), QStringLiteral("23,40"));  // nothing changed
        QVERIFY(!FormModLiczSGr::instancja()->isVisible());
    }

    void earlierRatesAreRestoredUnsaved() {
        Modul m(QStringLiteral("1401"), false);
        m.ustawDate(QDate(2022, 8, 1));
        noweStawki();
        auto* w = m.stawki();
        Modul::e(w, "MebOd")->setText("01.08.2022");
        Modul::e(w, "MebDo")->setText("10.08.2022");
        m.fx.messages.answer(msg::Answer::Yes);
        Modul::b(w, "ComDrukuj")->click();
        QCOMPARE(m.fx.messages.titles().first(), QStringLiteral("UWAGA - ZMIANA CENNIKA!"));
        QVERIFY(m.fx.messages.texts().first().endsWith("Czy przywrócić poprzednie (nieaktualne już) stawki?"));
        QVERIFY(m.fx.messages.texts().first().contains("\r   34,00       23,40         23,40\r"));
        QCOMPARE(m.fx.messages.texts()[1], QStringLiteral("Poprzednie stawki zostały przywrócone!\rJeżeli chcesz je zapisać "
                                                          "kliknij przycisk: \r'Zapamiętaj aktualnie ustawione stawki'"));
        QCOMPARE(Modul::stawkiOkna(w), (QStringList{"30,00", "9,75", "7,80", "19,50", "5,85", "4,42", "19,50", "9,75", "7,80",
                                                    "34,00", "34,00"}));
        QCOMPARE(WczytajStawki(g().BazaStale, KluczStawekSer).za1, QStringLiteral("23,40"));
        QVERIFY(FormModLiczSGr::instancja()->isVisible());
        QCOMPARE(Modul::c<QLabel>(FormModLiczSGr::instancja(), "LabOpis")->text(),
                 QStringLiteral("DANE ZA OKRES OD 01.08.2022 DO 10.08.2022"));
    }

    void newRatesAreOfferedAndSaved_data() {
        QTest::addColumn<bool>("tak");
        QTest::newRow("yes") << true;
        QTest::newRow("no") << false;
    }
    void newRatesAreOfferedAndSaved() {
        QFETCH(bool, tak);
        Modul m;
        auto* w = m.stawki();  // the defaults: the tuberculosis rates are not the new ones
        m.fx.messages.answer(tak ? msg::Answer::Yes : msg::Answer::No);
        Modul::b(w, "ComDrukuj")->click();
        QVERIFY(m.fx.messages.texts().first().endsWith("\r\rCzy zmienić automatycznie stawki na nowe teraz?"));
        QCOMPARE(FormModLiczSGr::instancja()->isVisible(), tak);
        QCOMPARE(WczytajStawki(g().BazaStale, KluczStawekGr).za2, tak ? QStringLiteral("11,70") : QStringLiteral("7,02"));
        if (!tak) return;
        QCOMPARE(m.fx.messages.texts()[1], QStringLiteral("Nowe stawki zostały ustawione!"));
        // with the new rates in place nothing is asked again
        FormModLiczSGr::instancja()->hide();
        m.fx.messages.clear();
        Modul::b(w, "ComDrukuj")->click();
        QVERIFY(m.fx.messages.entries.isEmpty());
    }

    void refusalsStopBeforeAnythingIsPrepared_data() {
        QTest::addColumn<QString>("od");
        QTest::addColumn<QString>("do_");
        QTest::addColumn<QString>("pole");
        QTest::addColumn<QStringList>("komunikaty");
        QTest::newRow("start after end") << "20.05.2024" << "10.05.2024" << "" << QStringList{"Nieprawidłowy zakres dat! Popraw!"};
        QTest::newRow("another month") << "20.04.2024" << "10.05.2024" << ""
                                       << QStringList{"Aktualnie ustawiony miesiąc to: MAJ\rMożesz utworzyć zestawienie w "
                                                      "zakresie od 1-go do ostatniego dnia tego miesiąca!\rAby wykonać "
                                                      "zestawienie za inny miesiąc, zmień datę systemową lub miesiąc!"};
        QTest::newRow("bad fee of serology") << "01.05.2024" << "31.05.2024" << "TextNizszeNizS"
                                             << QStringList{"Błędna stawka za wynagrodzenie nie niższe niż. Popraw!"};
        QTest::newRow("bad fee") << "01.05.2024" << "31.05.2024" << "TextNizszeNizGr"
                                 << QStringList{"Błędna stawka za wynagrodzenie nie niższe niż. Popraw!"};
        QTest::newRow("bad date") << "01.05.2024" << "31.13.2024" << "" << QStringList{"Niezgodność typów"};
    }
    void refusalsStopBeforeAnythingIsPrepared() {
        QFETCH(QString, od);
        QFETCH(QString, do_);
        QFETCH(QString, pole);
        Modul m;
        noweStawki();
        Rozliczenia::wizyta({{"NRGOSPOD", "poprzednie"}});
        auto* w = m.stawki();
        Modul::e(w, "MebOd")->setText(od);
        Modul::e(w, "MebDo")->setText(do_);
        if (!pole.isEmpty()) Modul::e(w, pole.toLatin1())->setText("abc");
        Modul::b(w, "ComDrukuj")->click();
        QTEST(m.fx.messages.texts(), "komunikaty");
        if (!pole.isEmpty()) QCOMPARE(w->focusWidget(), Modul::e(w, pole.toLatin1()));
        QCOMPARE(m.wiersze().size(), 1);  // nothing prepared
        QVERIFY(!FormModLiczSGr::instancja()->isVisible());
        QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
    }

    void theListShowsTheTieredVisitsAndFiltersThem() {
        Modul m;
        noweStawki();
        auto* l = m.lista();
        QVERIFY(m.fx.messages.entries.isEmpty());
        QCOMPARE(l->dane()->ile(), 3);
        const auto w = m.wiersze();
        QCOMPARE(w[0].text("NRGOSPOD"), QStringLiteral("PL001"));
        QCOMPARE(Kwota::zWartosci(w[0].value("RazemGr")).tekst(), QStringLiteral("98,28"));  // 8 heads
        QCOMPARE(w[0].value("OgolemS").toInt(), 4);
        QCOMPARE(w[2].text("NRGOSPOD"), QStringLiteral("PL009"));
        auto* miejs = Modul::c<QComboBox>(l, "ComboMiejs");
        QStringList pozycje;
        for (int i = 0; i < miejs->count(); ++i) pozycje << miejs->itemText(i);
        QCOMPARE(pozycje, (QStringList{"wszystkie...", QStringLiteral("Łódź"), "Zgierz"}));
        QCOMPARE(miejs->currentText(), QStringLiteral("wszystkie..."));
        Modul::wybierz(miejs, "Zgierz");
        QCOMPARE(l->dane()->ile(), 2);
        Modul::wybierz(miejs, "wszystkie...");
        QCOMPARE(l->dane()->ile(), 3);
        QVERIFY(Modul::c<QCheckBox>(l, "CheckNrGosp")->isChecked());
        QVERIFY(!Modul::c<QCheckBox>(l, "CheckD")->isChecked());
        QVERIFY(Modul::b(l, "Com2Dojazd")->isHidden());
    }

    // Each print of the settlement's "Drukuj" choice, the preview closed by Escape: the
    // choice closed, the window's buttons enabled again, and Escape on the choice opened again
    // closing the choice only.
    void theSettlementsPrintChoiceClosesAfterEachPrint() {
        Modul m;
        noweStawki();
        auto* l = m.lista();
        const QStringList wady = WadyDrukowZWyboru(l, QStringLiteral("FrameDruk"));
        QVERIFY2(wady.isEmpty(), qPrintable(wady.join('\n')));
    }

    void frameTogglesLockTheMainButtons() {
        Modul m;
        noweStawki();
        auto* l = m.lista();
        auto* druk = Modul::b(l, "ComDrukuj");
        druk->click();
        QVERIFY(Modul::c<QGroupBox>(l, "FrameDruk")->isVisible());
        QVERIFY(druk->isEnabled());
        QVERIFY(!Modul::b(l, "ComZamk")->isEnabled());
        QVERIFY(!Modul::b(l, "ComRachunek")->isEnabled());
        druk->click();
        QVERIFY(!Modul::c<QGroupBox>(l, "FrameDruk")->isVisible());
        for (const char* n : {"ComZamk", "ComDrukuj", "ComRachunek", "ComFaktura"}) QVERIFY(Modul::b(l, n)->isEnabled());
        // the district "14" message comes before the bill buttons
        Modul::b(l, "ComRachunek")->click();
        QVERIFY(m.fx.messages.texts().first().startsWith("Zgodnie z rozporządzeniem Wojewódzkiego Inspektoratu Weterynarii z "
                                                         "siedzibą w Warszawie,\rod dnia 01.03.2008"));
        QVERIFY(Modul::c<QGroupBox>(l, "FrameSpr")->isVisible());
        // saved bills open by name on the year's bills, then the frame closes
        QList<OknoZNazwy> otwarte;
        UstawOtwieranieOkien([&](const OknoZNazwy& o) { otwarte << o; });
        Modul::b(l, "ComRachunek")->click();
        Modul::b(l, "ComFaktura")->click();
        Modul::b(l, "Com2Faktury")->click();
        QCOMPARE(otwarte.size(), 1);
        QCOMPARE(otwarte[0].nazwa, QStringLiteral("FormModLiczSGrFaktura"));
        QCOMPARE(otwarte[0].zrodloRachunkow, QStringLiteral("SELECT * FROM Rachunek ORDER BY RachNr DESC"));
        QVERIFY(!Modul::c<QGroupBox>(l, "FrameSpr2")->isVisible());
        QVERIFY(Modul::b(l, "ComZamk")->isEnabled());
    }

    // Each choice of the list opened from the keyboard holds the focus as the clerk goes on:
    // it opens on its first choice, Tab from its last and Shift+Tab from its first stay in
    // it, and Escape closes it alone, the focus back on its button.
    void aChoiceHoldsTheFocusUntilEscapeClosesIt_data() {
        QTest::addColumn<QString>("przycisk");
        QTest::addColumn<QString>("ramka");
        QTest::newRow("Rachunek L1-L2-L3") << "ComFaktura" << "FrameSpr2";
        QTest::newRow("Rachunek") << "ComRachunek" << "FrameSpr";
        QTest::newRow("Drukuj") << "ComDrukuj" << "FrameDruk";
    }
    void aChoiceHoldsTheFocusUntilEscapeClosesIt() {
        QFETCH(QString, przycisk);
        QFETCH(QString, ramka);
        Modul m(QStringLiteral("1001"));
        noweStawki();
        auto* l = m.lista();
        l->activateWindow();
        QApplication::setActiveWindow(l);
        auto* b = Modul::b(l, przycisk.toLatin1());
        QVERIFY(DajFokus(b));
        QTest::keyClick(b, Qt::Key_Space);
        QApplication::processEvents();
        auto* r = Modul::c<QGroupBox>(l, ramka.toLatin1());
        QVERIFY(r->isVisible());
        const QList<QWidget*> wybory = PolaRamkiWKolejnosci(r);
        QVERIFY(!wybory.isEmpty());
        QCOMPARE(QApplication::focusWidget(), wybory.first());
        wybory.last()->setFocus(Qt::TabFocusReason);
        QTest::keyClick(wybory.last(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), wybory.first());
        QTest::keyClick(wybory.first(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), wybory.last());
        m.fx.messages.clear();
        QTest::keyClick(wybory.last(), Qt::Key_Escape);
        QVERIFY(l->isVisible());
        QVERIFY(!r->isVisible());
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(b));
        QCOMPARE(m.fx.messages.texts(), QStringList{});
        for (const char* n : {"ComZamk", "ComDrukuj", "ComRachunek", "ComFaktura"}) QVERIFY2(Modul::b(l, n)->isEnabled(), n);
    }

    // "Rachunek L1-L2-L3" with the current herd visit scrolled out of the list: as its choice
    // opens, the visit it bills is marked and brought into view; a click on another visit of
    // the list under the choice changes nothing, and "Utwórz Rachunek" bills the visit shown.
    void theBillChoiceShowsTheVisitItBills() {
        Modul m;
        noweStawki();
        auto gr = m.gr();
        for (int i = 3; i <= 40; ++i) {
            Modul::siedziba(gr, i, 1, QStringLiteral("PL%1").arg(100 + i), "Zgierz", {{"Wlasciciel", QStringLiteral("Nowak %1").arg(i)}});
            Modul::zwierzeta(gr, i, 2, 1000 + 10 * i);
        }
        auto* l = m.lista();
        l->resize(1000, 560);
        l->activateWindow();
        QApplication::setActiveWindow(l);
        QApplication::processEvents();
        auto* siatka = Modul::c<QTableView>(l, "DBGridPlan");
        QVERIFY(l->dane()->ile() > 30);
        const int wybrany = l->dane()->ile() - 2;
        l->dane()->ustawPozycje(wybrany);
        const QString stado = l->dane()->tekst("NRGOSPOD");
        siatka->scrollToTop();
        QApplication::processEvents();
        const auto widoczny = [&] {
            const QRect w = siatka->visualRect(siatka->currentIndex());
            return siatka->viewport()->rect().contains(QRect(0, w.top(), 1, w.height()));
        };
        QVERIFY(!widoczny());
        Modul::b(l, "ComFaktura")->click();
        QApplication::processEvents();
        auto* ramka = Modul::c<QGroupBox>(l, "FrameSpr2");
        QVERIFY(ramka->isVisible());
        QCOMPARE(l->dane()->pozycja(), wybrany);
        QVERIFY2(widoczny(), qPrintable(QStringLiteral("row %1 at %2 of %3").arg(wybrany).arg(siatka->visualRect(siatka->currentIndex()).top()).arg(siatka->viewport()->height())));
        QVERIFY(siatka->selectionModel()->isRowSelected(wybrany, {}));
        // a click on the first row shown, under the open choice
        const QModelIndex inny = siatka->indexAt(QPoint(5, 5));
        QVERIFY(inny.isValid() && inny.row() != wybrany);
        QTest::mouseClick(siatka->viewport(), Qt::LeftButton, {}, siatka->visualRect(inny).center());
        QTest::mouseDClick(siatka->viewport(), Qt::LeftButton, {}, siatka->visualRect(inny).center());
        QApplication::processEvents();
        QCOMPARE(l->dane()->pozycja(), wybrany);
        QVERIFY(ramka->isVisible());
        QVERIFY(QApplication::focusWidget() && ramka->isAncestorOf(QApplication::focusWidget()));
        QVERIFY(widoczny());
        BazyRachunkow(m.fx, QStringLiteral("Rachunek"), db::KolumnyFaktura());
        Modul::b(l, "Com2Rachunek")->click();
        auto* edytor = FormModLiczSGrL123::instancja();
        QVERIFY(edytor->isVisible());
        QStringList pola;
        for (QLineEdit* e : edytor->findChildren<QLineEdit*>()) pola << e->text();
        QVERIFY2(pola.join(u'|').contains(stado), qPrintable(stado + QStringLiteral(": ") + pola.join(u'|')));
        edytor->hide();
    }

    void anEmptyPeriodRefusesEveryFrame() {
        Modul m(QStringLiteral("3014"), false);
        noweStawki();
        m.gr();
        m.ser();
        auto* l = m.lista();
        QCOMPARE(l->dane()->ile(), 0);
        QVERIFY(!Modul::b(l, "Com2Dojazd")->isHidden());  // voivodeship "30"
        QVERIFY(!Modul::b(l, "Com2Miejs")->isHidden());
        for (const char* n : {"ComFaktura", "ComRachunek", "ComDrukuj"}) Modul::b(l, n)->click();
        QCOMPARE(m.fx.messages.texts(), QStringList(3, "Brak danych do rachunku!"));
        QCOMPARE(m.fx.messages.titles(), QStringList(3, "DRUKOWANIE"));
    }

    // "&Rachunek" → "Rachunek L1  /1": the settlement window with its bill frame open on a
    // desktop keeps on the screen without scrolling sideways, every box and caption of the
    // bill whole and beside its box (the hours "08:00" and "10:30" whole, an owner longer
    // than its line from its start), the materials' headings over their columns.
    void theInWindowBillFitsADesktop_data() { rachunki::DwaPulpity(); }
    void theInWindowBillFitsADesktop() {
        QFETCH(QSize, ekran);
        Modul m;
        noweStawki();
        const Pulpit pulpit(ekran);
        auto* l = m.lista();
        Modul::b(l, "ComRachunek")->click();
        Modul::b(l, "ComL1")->click();
        QVERIFY(Modul::c<QGroupBox>(l, "FramePrzedDr")->isVisible());
        // the hours whole, and an owner longer than the line shown from its start
        Modul::e(l, "MaskEdBoxGodzOd")->setText("08:00");
        Modul::e(l, "MaskEdBoxGodzDo")->setText("10:30");
        Modul::e(l, "TextWlasciciel")
            ->setText(QStringLiteral("Gospodarstwo Rolne Spółka Cywilna Przybyszewska-Wojciechowska i Wspólnicy, "
                                     "reprezentowana przez Pełnomocnika Kowalską-Zadrożną Małgorzatę (987654321-002)"));
        const QStringList wady = rachunki::WadyEdytora(l, QStringLiteral("FormModLiczSGr_rachunek"), ekran);
        // the one window of the run left as the next test finds it
        Modul::b(l, "ComAnuluj")->click();
        l->hide();
        QVERIFY2(wady.isEmpty(), qPrintable(wady.join('\n')));
    }

    // The in-window bill of "MODUŁ ROZLICZENIOWY" opens with the focus in it, not on the
    // settlement's "Wstaw nr siedziby stada do rachunku"; from its "Anuluj" Tab comes round
    // to its first field, Shift+Tab from that back to "Anuluj", never out to the settlement's
    // locality list, grid or switches.
    void theInWindowBillHoldsTheFocusUntilItCloses() {
        Modul m;
        noweStawki();
        auto* l = m.lista();
        l->activateWindow();
        QApplication::setActiveWindow(l);
        l->findChild<QCheckBox*>(QStringLiteral("CheckNrGosp"))->setFocus(Qt::TabFocusReason);
        Modul::b(l, "ComRachunek")->click();
        Modul::b(l, "ComL1")->click();
        QApplication::processEvents();
        auto* ramka = Modul::c<QGroupBox>(l, "FramePrzedDr");
        QVERIFY(ramka->isVisible());
        const auto zamknij = qScopeGuard([&] {
            Modul::b(l, "ComAnuluj")->click();
            l->hide();
        });
        QVERIFY2(ramka->isAncestorOf(QApplication::focusWidget()), qPrintable(QApplication::focusWidget()->objectName()));
        const QList<QWidget*> pola = PolaRamkiWKolejnosci(ramka);
        QVERIFY(pola.size() > 2);
        QCOMPARE(pola.last()->objectName(), QStringLiteral("ComAnuluj"));
        pola.last()->setFocus(Qt::TabFocusReason);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), pola.first());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), pola.last());
    }

    // On the desktops of 1024×768 and 1280×800 the in-window bill is a few pixels higher than
    // the window the screen allows: its rows are drawn closer together (still apart) rather
    // than its "Drukuj" and "Anuluj" lying under the view's edge or the bill scrolling. With
    // room (a desktop 1024 px high) its rows stand as far apart as laid out, again after it
    // was opened on a lower one.
    void theInWindowBillDrawsItsRowsCloserOnlyWhenShortOfHeight() {
        Modul m;
        noweStawki();
        struct Otwarty {
            int odstep, przewija;
            bool przyciskiWidac;
        };
        int uklad = 0;
        const auto otworz = [&](QSize ekran) {
            const Pulpit pulpit(ekran);
            auto* l = m.lista();
            Modul::b(l, "ComRachunek")->click();
            Modul::b(l, "ComL1")->click();
            QTest::qWait(20);
            auto* ramka = Modul::c<QGroupBox>(l, "FramePrzedDr");
            auto* s = ramka->findChild<QScrollArea*>();
            auto* rzedy = qobject_cast<QGridLayout*>(s->widget()->layout());
            uklad = ramka->style()->pixelMetric(QStyle::PM_LayoutVerticalSpacing);
            const QRect widok(s->viewport()->mapTo(l, QPoint(0, 0)), s->viewport()->size());
            bool widac = true;
            for (const char* n : {"ComZapisz", "ComAnuluj"}) {
                QPushButton* b = Modul::b(l, n);
                widac &= widok.contains(QRect(b->mapTo(l, QPoint(0, 0)), b->size()));
            }
            const Otwarty o{rzedy ? rzedy->verticalSpacing() : -1, s->verticalScrollBar()->maximum(), widac};
            Modul::b(l, "ComAnuluj")->click();
            Modul::b(l, "ComZamk")->click();
            return o;
        };
        const Otwarty wysoki = otworz(QSize(1280, 1024));
        QVERIFY(wysoki.przyciskiWidac);
        QCOMPARE(wysoki.przewija, 0);
        QCOMPARE(wysoki.odstep, uklad);
        for (const QSize& ekran : {QSize(1024, 768), QSize(1280, 800)}) {
            const Otwarty o = otworz(ekran);
            QVERIFY(o.przyciskiWidac);
            QCOMPARE(o.przewija, 0);
            QVERIFY2(o.odstep >= 2 && o.odstep < uklad, qPrintable(QString::number(o.odstep)));
        }
        QCOMPARE(otworz(QSize(1280, 1024)).odstep, uklad);
    }

    // A bill frame typed into and dropped by Escape (its question answered Tak) closes alone,
    // the window staying; a second Escape, nothing typed left, closes the window unasked;
    // opened again by the rates window's "&OK" it starts on its list as at its first
    // opening: no frame or panel open, the same row chosen, every button as then.
    void aSettlementReopenedAfterItsDroppedBillStartsAsAtFirst() {
        Modul m;
        noweStawki();
        auto* l = m.lista();
        const auto stan = [l] {
            QStringList s;
            for (QPushButton* b : l->findChildren<QPushButton*>())
                s << QStringLiteral("%1 %2 %3").arg(b->objectName()).arg(b->isVisibleTo(l)).arg(b->isEnabled());
            for (QGroupBox* f : l->findChildren<QGroupBox*>()) s << QStringLiteral("%1 %2").arg(f->objectName()).arg(f->isVisibleTo(l));
            s << QStringLiteral("row %1").arg(l->findChild<QTableView*>(QStringLiteral("DBGridPlan"))->currentIndex().row());
            return s;
        };
        const QStringList pierwsze = stan();
        auto* lista = l->findChild<QTableView*>(QStringLiteral("DBGridPlan"));
        QVERIFY(lista->model()->rowCount() > 1);
        lista->setCurrentIndex(lista->model()->index(1, 0));
        Modul::b(l, "ComRachunek")->click();
        Modul::b(l, "ComL2L3")->click();
        auto* ramka = Modul::c<QGroupBox>(l, "FramePrzedDr");
        QVERIFY(ramka->isVisible());
        QWidget* pole = PierwszePoleDoWpisania(l);
        QVERIFY(pole && ramka->isAncestorOf(pole));
        QTest::keyClicks(pole, QStringLiteral("1"));
        m.fx.messages.clear();
        m.fx.messages.answer(msg::Answer::Yes);
        QTest::keyClick(pole, Qt::Key_Escape);
        QCOMPARE(m.fx.messages.texts(), QStringList{QStringLiteral("Czy porzucić wprowadzone zmiany?")});
        QVERIFY(l->isVisible());
        QVERIFY(!ramka->isVisible());
        m.fx.messages.clear();
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : l, Qt::Key_Escape);
        QCOMPARE(m.fx.messages.texts(), QStringList{});
        QVERIFY(!l->isVisible());
        QCOMPARE(m.lista(), l);
        QVERIFY(l->isVisible());
        QVERIFY(!ramka->isVisible());
        QCOMPARE(stan(), pierwsze);
        // nothing typed is left to be asked about
        m.fx.messages.clear();
        QTest::keyClick(l, Qt::Key_Escape);
        QCOMPARE(m.fx.messages.texts(), QStringList{});
        QVERIFY(!l->isVisible());
    }

    // Every state of the settlement window (its panels, its bill frame, the bill editor of
    // voivodeship "14" its "Utwórz Rachunek" opens) tried from the keyboard: typing asked
    // about before Escape or the title bar's close drops it, Enter moving on from field to
    // field, each frame and the editor walked by Tab as they read.
    void theSettlementFromTheKeyboard() {
        Modul m;
        BazyRachunkow(m.fx, QStringLiteral("Rachunek"), db::KolumnyFaktura());
        noweStawki();
        auto* l = m.lista();
        int stany = 0;
        QStringList nazwy;
        const QStringList wady = WadyKlawiatury(l, QStringLiteral("FormModLiczSGr"), 2, &stany, &nazwy);
        if (l->isVisible()) l->hide();
        QVERIFY2(wady.isEmpty(), qPrintable(wady.join('\n')));
        QVERIFY(stany >= 5);
        QVERIFY2(nazwy.contains(QStringLiteral("FormModLiczSGr/ComFaktura/Com2Rachunek/FormModLiczSGrL123")), qPrintable(nazwy.join(", ")));
    }

    void theIssuerWindowLeavesTheListAsItWas() {
        Modul m;
        noweStawki();
        ZapiszLinieWystawcy(g().BazaStale, {"Lek. wet. Jan Kos", "ul. Polna 1", "", "", "", "", "NIP 123"});
        auto* l = m.lista();
        auto* miejs = Modul::c<QComboBox>(l, "ComboMiejs");
        Modul::wybierz(miejs, "Zgierz");
        Modul::c<QCheckBox>(l, "CheckD")->setChecked(true);
        Modul::b(l, "ComRachunek")->click();
        Modul::b(l, "ComL1")->click();
        Modul::b(l, "ComWystawil")->click();
        auto* wyst = FormWystawil::instancja();
        QVERIFY(wyst->isVisible());
        QCOMPARE(Modul::t(wyst, "Text1"), QStringLiteral("Lek. wet. Jan Kos"));
        QCOMPARE(Modul::e(wyst, "Text1")->maxLength(), 50);
        Modul::e(wyst, "Text3")->setText("tel. 42 000 00 00");
        Modul::b(wyst, "ComZapisz")->click();
        QVERIFY(!wyst->isVisible());
        QCOMPARE(WczytajUstawieniaRachunku(g().BazaStale)->linie.value(2), QStringLiteral("tel. 42 000 00 00"));
        // the list becomes active again without setting itself up anew
        l->hide();
        l->show();
        QCOMPARE(miejs->currentText(), QStringLiteral("Zgierz"));
        QVERIFY(Modul::c<QCheckBox>(l, "CheckD")->isChecked());
        QVERIFY(Modul::c<QGroupBox>(l, "FramePrzedDr")->isVisible());
        // "&Anuluj" empties the boxes and stores nothing
        Modul::b(l, "ComWystawil")->click();
        Modul::e(wyst, "Text1")->setText("zmiana");
        Modul::b(wyst, "ComZamk")->click();
        QCOMPARE(Modul::t(wyst, "Text1"), QString());
        QCOMPARE(WczytajUstawieniaRachunku(g().BazaStale)->linie.value(0), QStringLiteral("Lek. wet. Jan Kos"));
    }

    // Tab from the bill frame's Anuluj goes on to a field that shows the focus, the page
    // holding the frame taking none itself.
    void theBillFramesTabStopsShowTheFocus() {
        Modul m;
        noweStawki();
        auto* l = m.lista();
        l->activateWindow();
        QApplication::setActiveWindow(l);
        Modul::b(l, "ComRachunek")->click();
        Modul::b(l, "ComL1")->click();
        QCOMPARE(Modul::c<QGroupBox>(l, "FramePrzedDr")->title(), QStringLiteral("RACHUNEK L1/1"));
        QCOMPARE(NiewidoczneStopyTab(l, QStringLiteral("RACHUNEK L1/1")), QStringList{});
        Modul::b(l, "ComAnuluj")->setFocus(Qt::TabFocusReason);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QVERIFY(FokusWidoczny(QApplication::focusWidget()));
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("TextRachNr"));
    }

    // A printout's preview, a bill's frame and a choice, each closed, give the focus back to
    // the button the clerk opened them from, shown: a button hidden with the choice it stood
    // in hands it on to the button that opened the choice ("Drukuj", "Rachunek").
    void theFocusGoesBackToWhatOpenedThePreviewOrTheFrame_data() {
        QTest::addColumn<QString>("przyciski");  // pressed by Space in turn; "Escape" in the focus
        QTest::addColumn<QString>("fokus");
        QTest::newRow("Rozliczenie, its preview closed") << "ComDrukuj ComDrRozlicz" << "ComDrukuj";
        QTest::newRow("Ilości próbek, its preview closed") << "ComDrukuj ComDrIloscPr" << "ComDrukuj";
        QTest::newRow("RACHUNEK L1/1 left by Escape") << "ComRachunek ComL1 Escape" << "ComRachunek";
        QTest::newRow("RACHUNEK L2L3/1 left by Escape") << "ComRachunek ComL2L3 Escape" << "ComRachunek";
        QTest::newRow("RACHUNEK L2L3/1 printed, its preview closed: on its Drukuj") << "ComRachunek ComL2L3 ComZapisz" << "ComZapisz";
        QTest::newRow("the print choice left by Escape") << "ComDrukuj Escape" << "ComDrukuj";
    }
    void theFocusGoesBackToWhatOpenedThePreviewOrTheFrame() {
        QFETCH(QString, przyciski);
        QFETCH(QString, fokus);
        Modul m;
        noweStawki();
        auto* l = m.lista();
        // the preview a window of its own over the list, closed by Escape
        int podgladow = 0;
        wspolne::UstawWyjscieRaportow([&](const report::Report& r) {
            m.raporty.append(r);
            QDialog podglad(l);
            QTimer::singleShot(0, &podglad, [&] {
                ++podgladow;
                QTest::keyClick(&podglad, Qt::Key_Escape);
            });
            podglad.exec();
        });
        for (const QString& p : przyciski.split(u' ')) {
            QApplication::processEvents();
            if (p == QLatin1String("Escape")) {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
                continue;
            }
            if (p == QLatin1String("ComZapisz")) Modul::e(l, "TextRachNr")->setText(QStringLiteral("RACHUNEK Nr 12/2024"));
            QPushButton* b = Modul::b(l, p.toLatin1());
            QVERIFY2(b->isVisible() && DajFokus(b), qPrintable(p));
            QTest::keyClick(b, Qt::Key_Space);
        }
        QCOMPARE(podgladow, m.raporty.size());
        QTest::qWaitFor([&] { return l->focusWidget() && l->focusWidget()->objectName() == fokus; }, 1000);
        QWidget* f = l->focusWidget();
        QCOMPARE(f ? f->objectName() : QStringLiteral("nothing"), fokus);
        NaWierzch(l);
        QVERIFY(FokusNaObrazie(f));
    }

    // A window the list opens ("Rachunki zapisane"), closed by Escape, and the list itself,
    // opened by "OK" of the rates window and closed: the focus back on the button that opened
    // it ("Rachunki zapisane" hidden with its choice: the button that opened the choice).
    void theFocusGoesBackToWhatOpenedAWindow() {
        Modul m;
        noweStawki();
        auto* stawki = m.stawki();
        QVERIFY(DajFokus(Modul::b(stawki, "ComDrukuj")));
        QTest::keyClick(Modul::b(stawki, "ComDrukuj"), Qt::Key_Space);
        auto* l = FormModLiczSGr::instancja();
        QVERIFY(l->isVisible());
        QPointer<QDialog> rejestr;
        rozliczenia::UstawOtwieranieOkien([&](const rozliczenia::OknoZNazwy&) {
            rejestr = new QDialog(l);
            rejestr->setAttribute(Qt::WA_DeleteOnClose);
            rejestr->show();
        });
        for (const char* p : {"ComFaktura", "Com2Faktury"}) {
            QApplication::processEvents();
            QVERIFY2(DajFokus(Modul::b(l, p)), p);
            QTest::keyClick(Modul::b(l, p), Qt::Key_Space);
        }
        QVERIFY(rejestr && rejestr->isVisible());
        NaWierzch(rejestr);
        QTest::keyClick(rejestr, Qt::Key_Escape);
        QVERIFY(!rejestr || !rejestr->isVisible());
        QTest::qWaitFor([&] { return l->focusWidget() == Modul::b(l, "ComFaktura"); }, 1000);
        QCOMPARE(l->focusWidget() ? l->focusWidget()->objectName() : QStringLiteral("nothing"), QStringLiteral("ComFaktura"));
        // the list closed: "OK" of the rates window again
        QVERIFY(DajFokus(Modul::b(l, "ComZamk")));
        QTest::keyClick(Modul::b(l, "ComZamk"), Qt::Key_Space);
        QVERIFY(!l->isVisible());
        QTest::qWaitFor([&] { return stawki->focusWidget() == Modul::b(stawki, "ComDrukuj"); }, 1000);
        QCOMPARE(stawki->focusWidget() ? stawki->focusWidget()->objectName() : QStringLiteral("nothing"), QStringLiteral("ComDrukuj"));
        NaWierzch(stawki);
        QVERIFY(FokusNaObrazie(stawki->focusWidget()));
        stawki->hide();
    }

    // The bill L1/1's preview printed by the keyboard alone.
    void theBillsPreviewPrintsFromTheKeyboard_data() { WierszeDrukuZPodgladu(); }
    void theBillsPreviewPrintsFromTheKeyboard() {
        QFETCH(DrukZPodgladu, sposob);
        Modul m;
        noweStawki();
        wspolne::UstawWyjscieRaportow({});
        g().KatalogRaporty = RaportyZrodla();
        auto* l = m.lista();
        Modul::b(l, "ComRachunek")->click();
        Modul::b(l, "ComL1")->click();
        QCOMPARE(Modul::c<QGroupBox>(l, "FramePrzedDr")->title(), QStringLiteral("RACHUNEK L1/1"));
        QTemporaryDir d;
        const QStringList wady =
            DrukujZPodgladu([&] { Modul::b(l, "ComZapisz")->click(); }, sposob, d.filePath(QStringLiteral("rachunek.pdf")));
        QVERIFY2(wady.isEmpty(), qPrintable(wady.join(u'\n')));
    }

    // The bills composed in the bill frame, box by box.
    // A box of numbers of the in-window bill typed over (clicked, typed, Tab): what was typed
    // stands; "Drukuj" refuses what the box does not take naming the box by its caption, its
    // box focused with its text selected, and prints nothing; the box typed back, it prints
    // with its total. A text the box takes prints, an amount in the money format, the total
    // to pay as the frame showed it.
    void theInWindowBillIsNeverPrintedWithoutItsTotal_data() { rachunki::KwotyLiterami(true); }
    void theInWindowBillIsNeverPrintedWithoutItsTotal() {
        QFETCH(QString, pole);
        QFETCH(QString, wpis);
        QFETCH(QString, odmowa);
        QFETCH(QString, zapis);
        QFETCH(QString, trzyma);
        QFETCH(bool, calosc);
        Modul m;
        noweStawki();
        auto* l = m.lista();
        Modul::b(l, "ComRachunek")->click();
        Modul::b(l, "ComL1")->click();
        auto* ramka = Modul::c<QGroupBox>(l, "FramePrzedDr");
        QVERIFY(ramka->isVisible());
        const auto zamknij = qScopeGuard([&] {
            if (ramka->isVisible()) Modul::b(l, "ComAnuluj")->click();
            l->hide();
        });
        auto* razem = Modul::e(l, "TextRazem");
        // the travel of 12 km at its rate and a material of 3 at 2, so that the boxes typed
        // back form them again (the frame keeps a materials' total that is not above 0)
        Modul::e(l, "TextDojazdKm")->setText(QStringLiteral("12"));
        Modul::e(l, "TextDojazdStawka")->setText(QStringLiteral("0,8358"));
        Modul::e(l, "TextIlZuzLek1")->setText(QStringLiteral("3"));
        Modul::e(l, "TextCenaZuzLek1")->setText(QStringLiteral("2"));
        const QString kwota = razem->text(), dojazd = Modul::e(l, "TextRazemDojazd")->text();
        QVERIFY2(KwotaZTekstu(kwota).has_value(), qPrintable(kwota));
        auto* e = Modul::e(l, pole.toLatin1());
        const QString bylo = e->text();
        const int drukow = m.raporty.size();
        auto wpisz = [&](const QString& tekst, bool whole, const QString& zostaje) {
            rachunki::WpiszKwote(l, e, razem, Modul::e(l, "TextSlownie"), tekst, whole, zostaje);
            if (QTest::currentTestFailed()) return;
            if (!odmowa.isEmpty() && tekst == wpis && (pole == QLatin1String("TextDojazdKm") || pole == QLatin1String("TextDojazdStawka")))
                rachunki::BezDojazdu(l, kwota, dojazd);
            m.fx.messages.clear();
            QTest::mouseClick(Modul::b(l, "ComZapisz"), Qt::LeftButton);
        };
        auto wydrukowane = [&](const QString& kolumna) {
            return g().BazaRobot.scalar(QStringLiteral("SELECT %1 FROM Rachunek").arg(kolumna)).toString();
        };
        wpisz(wpis, calosc, trzyma);
        if (QTest::currentTestFailed()) return;
        if (!odmowa.isEmpty()) {
            QCOMPARE(m.fx.messages.texts(), QStringList{odmowa});
            QCOMPARE(QApplication::focusWidget(), e);
            QCOMPARE(e->selectedText(), e->text());
            QCOMPARE(m.raporty.size(), drukow);
            wpisz(bylo, false, bylo);
            QVERIFY2(m.fx.messages.entries.isEmpty(), qPrintable(m.fx.messages.texts().join('\n')));
            QCOMPARE(m.raporty.size(), drukow + 1);
            QCOMPARE(wydrukowane(QStringLiteral("Razem")), kwota);
            return;
        }
        QVERIFY2(m.fx.messages.entries.isEmpty(), qPrintable(m.fx.messages.texts().join('\n')));
        QCOMPARE(m.raporty.size(), drukow + 1);
        const QString razemPo = razem->text();
        QVERIFY2(QRegularExpression(QStringLiteral("^\\d+,\\d\\d$")).match(razemPo).hasMatch(), qPrintable(razemPo));
        QCOMPARE(wydrukowane(QStringLiteral("Razem")), razemPo);
        QCOMPARE(wydrukowane(QStringLiteral("Slownie")), *SlownieRachunku(razemPo));
        const QString kolumna = pole.mid(4);
        QCOMPARE(e->text(), zapis);
        QCOMPARE(wydrukowane(kolumna), CzyKolumnaKwoty(kolumna) ? KwotaZTekstu(zapis)->format() : zapis);
    }

    // The bill's number box holds "RACHUNEK Nr " before the number the clerk types: however
    // the focus comes into it but by a click (the frame's first focus, Tab from the box
    // before, Shift+Tab from the one after), the cursor stands after those words, nothing
    // selected, and the number typed follows them.
    void theBillNumbersWordsStayBeforeTheNumberTyped_data() {
        QTest::addColumn<QString>("jak");
        QTest::newRow("Tab") << "tab";
        QTest::newRow("Shift+Tab") << "wstecz";
        QTest::newRow("the window's own focus") << "okno";
    }
    void theBillNumbersWordsStayBeforeTheNumberTyped() {
        QFETCH(QString, jak);
        Modul m;
        noweStawki();
        auto* l = m.lista();
        NaWierzch(l);
        Modul::b(l, "ComRachunek")->click();
        Modul::b(l, "ComL1")->click();
        QApplication::processEvents();
        QLineEdit* nr = Modul::e(l, "TextRachNr");
        QCOMPARE(nr->text(), QStringLiteral("RACHUNEK Nr "));
        // the Tab stops beside it
        QWidget *przed = nullptr, *po = nullptr;
        for (QWidget* w = nr->previousInFocusChain(); w && w != nr && !przed; w = w->previousInFocusChain())
            if (w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus)) przed = w;
        for (QWidget* w = nr->nextInFocusChain(); w && w != nr && !po; w = w->nextInFocusChain())
            if (w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus)) po = w;
        QVERIFY(przed && po);
        if (jak == u"tab") {
            QVERIFY(DajFokus(przed, Qt::TabFocusReason));
            QTest::keyClick(przed, Qt::Key_Tab);
        } else if (jak == u"wstecz") {
            QVERIFY(DajFokus(po, Qt::TabFocusReason));
            QTest::keyClick(po, Qt::Key_Backtab, Qt::ShiftModifier);
        } else {
            QVERIFY(DajFokus(nr, Qt::OtherFocusReason));
        }
        QCOMPARE(QApplication::focusWidget(), nr);
        QVERIFY(!nr->hasSelectedText());
        QCOMPARE(nr->cursorPosition(), nr->text().size());
        QVERIFY(PiszZKlawiatury(QStringLiteral("12/2024")));
        QCOMPARE(nr->text(), QStringLiteral("RACHUNEK Nr 12/2024"));
        // a number typed, the box is the clerk's: Tab into it again selects it to be typed over
        QVERIFY(DajFokus(przed, Qt::TabFocusReason));
        QTest::keyClick(przed, Qt::Key_Tab);
        QCOMPARE(nr->selectedText(), QStringLiteral("RACHUNEK Nr 12/2024"));
    }

    void aTuberculinBillOfOneHerd() {
        Modul m;
        noweStawki();
        ZapamietajUstawieniaRachunku(g().BazaStale, "Zgierz", "Zgierzu", "0,8358", {QStringLiteral("Igłoprobówki"), "Lek 2", "Lek 3"});
        auto* l = m.lista();
        Modul::b(l, "ComRachunek")->click();
        Modul::b(l, "ComL1")->click();
        auto* ramka = Modul::c<QGroupBox>(l, "FramePrzedDr");
        QVERIFY(ramka->isVisible());
        QCOMPARE(ramka->title(), QStringLiteral("RACHUNEK L1/1"));
        QVERIFY(!Modul::c<QGroupBox>(l, "FrameSpr")->isVisible());
        for (const char* n : {"ComZamk", "ComDrukuj", "ComRachunek", "ComFaktura"}) QVERIFY(!Modul::b(l, n)->isEnabled());
        const QList<QPair<const char*, QString>> pola{
            {"TextRachNr", "RACHUNEK Nr "},
            {"TextDniaM", "Zgierz"},
            {"TextDniaData", QDate::currentDate().toString("dd.MM.yyyy") + " r."},
            {"TextW", "Zgierzu"},
            {"TextSymbolZ1", "L1"},
            {"TextLiczbaZ1", "8"},
            {"TextSymbolZ2", ""},
            {"TextWykonaneDnia", "06.05.2024"},
            {"TextWlasciciel", "Kowalski Jan  (PL001),  Zgierz Polna 1"},
            {"TextSztuk", QStringLiteral("na gruźlicę 8 szt.")},
            {"Text1szt", "1 x 23,40"},
            {"Text2szt", "4 x 11,70"},
            {"Text6szt", "3 x 9,36"},
            {"TextKwota1", "23,40"},
            {"TextKwota2", "46,80"},
            {"TextKwota6", "28,08"},
            {"TextRazemUslugi", "98,28"},
            {"TextNazZuzLek1", "Bovituberkulina"},
            {"TextIlZuzLek1", "3"},
            {"TextNazZuzLek2", "Lek 2"},
            {"TextIlZuzLek2", ""},
            {"TextDojazdStawka", "0,8358"},
            {"TextDojazdKm", "0"},
            {"TextRazemDojazd", ""},
            {"TextRazem", "98,28"},
            {"TextSlownie", QStringLiteral("dziewięćdziesiąt osiem  28/100  PLN")}};
        for (const auto& [n, w] : pola) QCOMPARE(Modul::t(l, n) + " <" + n + ">", w + " <" + n + ">");
        QVERIFY(!Modul::e(l, "TextSymbolZ2")->isVisibleTo(l));
        QCOMPARE(Modul::c<QLabel>(l, "LabWlasciciel")->text(), QStringLiteral("u Pana (ni) Nazwisko i imię"));
        // a price typed recomputes the line, the drugs and the total
        QVERIFY(WpiszZFokusem(Modul::e(l, "TextCenaZuzLek1"), "1,50"));
        QCOMPARE(Modul::t(l, "TextWartZuzLek1"), QStringLiteral("4,5"));
        QCOMPARE(Modul::t(l, "TextRazemZuzyte"), QStringLiteral("4,50"));
        QCOMPARE(Modul::t(l, "TextRazem"), QStringLiteral("102,78"));
        QVERIFY(m.fx.messages.texts().size() == 1);  // only the district "14" note
        // "&Anuluj" hides the bill and gives the buttons back
        Modul::b(l, "ComAnuluj")->click();
        QVERIFY(!ramka->isVisible());
        QVERIFY(Modul::b(l, "ComZamk")->isEnabled());
    }

    void aSerologyBillAfterTheTuberculinOne() {
        Modul m;
        noweStawki();
        auto* l = m.lista();
        Modul::b(l, "ComRachunek")->click();
        Modul::b(l, "ComL2L3")->click();
        QCOMPARE(Modul::t(l, "TextSymbolZ1"), QStringLiteral("L2"));
        QCOMPARE(Modul::t(l, "TextSymbolZ2"), QStringLiteral("L3"));
        QVERIFY(Modul::e(l, "TextSymbolZ2")->isVisibleTo(l));
        QCOMPARE(Modul::t(l, "TextSztuk"), QStringLiteral("na brucelozę 4 szt., na białaczkę 4 szt."));
        QCOMPARE(Modul::t(l, "Text1szt"), QString());
        QCOMPARE(Modul::t(l, "TextKwota1"), QString());
        QCOMPARE(Modul::t(l, "Text2szt"), QStringLiteral("3 x 7,02"));
        QCOMPARE(Modul::t(l, "TextKwota2"), QStringLiteral("21,06"));
        QCOMPARE(Modul::t(l, "TextRazemUslugi"), QStringLiteral("21,06"));
        QCOMPARE(Modul::c<QLabel>(l, "Lab1PrRoz")->text(), QStringLiteral("Pierwsza szt. rozliczona przy gruźlicy!"));
        QCOMPARE(Modul::t(l, "TextNazZuzLek1"), QString());  // no settings remembered
        // printed: the work table's row and the per-herd template
        Modul::b(l, "ComZapisz")->click();
        const auto r = g().BazaRobot.select("SELECT * FROM Rachunek");
        QCOMPARE(r.size(), 1);
        QCOMPARE(r[0].text("BadanieGatunek"), QStringLiteral("Badanie bydła"));
        QCOMPARE(r[0].text("BadanieNa"), QStringLiteral("Badanie na brucelozę"));
        QCOMPARE(r[0].text("L123"), QStringLiteral("L2L3"));
        QVERIFY(r[0].value("Kwota1").isNull());
        QCOMPARE(r[0].text("Kwota2"), QStringLiteral("21,06"));
        QVERIFY(r[0].value("RazemDojazd").isNull());
        QVERIFY(r[0].value("DojazdKm").isNull());
        QVERIFY(r[0].value("W1").isNull());  // nothing remembered
        QCOMPARE(r[0].text("Slownie"), QStringLiteral("dwadzieścia jeden  06/100  PLN"));
        QCOMPARE(m.raporty.size(), 1);
        QCOMPARE(m.raporty[0].templateName, QStringLiteral("RachunekL123"));
        QVERIFY(Modul::c<QGroupBox>(l, "FramePrzedDr")->isVisible());  // printing leaves it on screen
    }

    void theWordingOfAPrintedBill_data() {
        QTest::addColumn<QString>("rodzaj");
        QTest::addColumn<QString>("z1");
        QTest::addColumn<QString>("z2");
        QTest::addColumn<QString>("badanieNa");
        QTest::addColumn<QString>("szablon");
        QTest::newRow("L1") << "L1" << "3" << "" << QStringLiteral("Badanie na gruźlicę") << "RachunekL123";
        QTest::newRow("leukosis only") << "L2L3" << "0" << "5" << QStringLiteral("Badanie na białaczkę") << "RachunekL123";
        QTest::newRow("both") << "L2L3" << "3" << "5" << QStringLiteral("Badanie na brucelozę") << "RachunekL123";
        QTest::newRow("blank") << "L2L3" << "" << "" << QStringLiteral("Badanie na brucelozę") << "RachunekL123";
        QTest::newRow("travel") << "L1D" << "4" << "" << "" << "RachunekL123";
        QTest::newRow("locality") << "MiejsL1" << "4" << "" << "" << "RachunekL123Miejs";
    }
    void theWordingOfAPrintedBill() {
        QFETCH(QString, rodzaj);
        QFETCH(QString, z1);
        QFETCH(QString, z2);
        Rozliczenia m;
        RamkaRachunku r;
        r.ustaw("RodzajRachunku", rodzaj);
        r.ustaw("TextLiczbaZ1", z1);
        r.ustaw("TextLiczbaZ2", z2);
        r.ustaw("TextRazemDojazd", "abc");
        r.ustaw("TextDojazdKm", "12");
        QVERIFY(PrzygotujWydrukRachunku(g().BazaRobot, g().BazaStale, r, OpisWydrukuSGr()));
        const auto w = g().BazaRobot.select("SELECT * FROM Rachunek");
        QCOMPARE(w.size(), 1);
        QTEST(w[0].text("BadanieNa"), "badanieNa");
        QTEST(SzablonRachunku(rodzaj), "szablon");
        QVERIFY(w[0].value("DojazdKm").isNull());  // a travel amount that is no number leaves all three out
        // a task number that is not whole stops the print of a serology bill
        if (rodzaj == QLatin1String("L2L3")) {
            r.ustaw("TextLiczbaZ1", "1,5");
            QVERIFY_THROWS_EXCEPTION(Blad, PrzygotujWydrukRachunku(g().BazaRobot, g().BazaStale, r, OpisWydrukuSGr()));
        }
    }

    void aLocalityBillAndATravelBill() {
        Modul m;
        noweStawki();
        ZapamietajUstawieniaRachunku(g().BazaStale, "Łask", "Zgierzu", "0,8358", {"A", "B", "C"});
        ZapiszLinieWystawcy(g().BazaStale, {"Jan Kos", "", "", "", "", "", "7"});
        auto* l = m.lista();
        // no locality chosen: said, and the panel closes
        Modul::b(l, "ComRachunek")->click();
        m.fx.messages.clear();
        Modul::b(l, "ComMiejsL1")->click();
        QCOMPARE(m.fx.messages.texts(), QStringList{QStringLiteral("Wybierz miejscowość!")});
        QVERIFY(!Modul::c<QGroupBox>(l, "FrameSpr")->isVisible());
        QVERIFY(!Modul::c<QGroupBox>(l, "FramePrzedDr")->isVisible());
        Modul::wybierz(Modul::c<QComboBox>(l, "ComboMiejs"), "Zgierz");
        Modul::b(l, "ComRachunek")->click();
        Modul::b(l, "ComMiejsL1")->click();
        QCOMPARE(Modul::c<QGroupBox>(l, "FramePrzedDr")->title(), QStringLiteral("RACHUNEK - gruźlica dla miejscowości: Zgierz"));
        QCOMPARE(Modul::t(l, "TextDniaM"), QStringLiteral("Zgierz"));
        QCOMPARE(Modul::t(l, "TextWlasciciel"), QStringLiteral("Zgierz"));
        QCOMPARE(Modul::t(l, "TextWykonaneDnia"), QStringLiteral("01.05.2024-31.05.2024"));
        QCOMPARE(Modul::t(l, "TextLiczbaZ1"), QStringLiteral("8"));
        QCOMPARE(Modul::t(l, "TextSztuk"), QStringLiteral("na gruźlicę, 8 szt."));
        QCOMPARE(Modul::t(l, "Text1szt") + '|' + Modul::t(l, "Text2szt") + '|' + Modul::t(l, "Text6szt"), QStringLiteral("1|4|3"));
        QCOMPARE(Modul::t(l, "TextKwota6"), QStringLiteral("28,08"));
        QCOMPARE(Modul::t(l, "TextRazem"), QStringLiteral("98,28"));
        QCOMPARE(Modul::c<QLabel>(l, "Lab1PrRoz")->text(), QStringLiteral("      Ilość [szt.]"));
        QCOMPARE(Modul::c<QLabel>(l, "LabWlasciciel")->text(), QStringLiteral("w miejscowości"));
        Modul::b(l, "ComZapisz")->click();
        QCOMPARE(m.raporty.last().templateName, QStringLiteral("RachunekL123Miejs"));
        const auto r = g().BazaRobot.select("SELECT * FROM Rachunek");
        QCOMPARE(r[0].text("W1"), QStringLiteral("Jan Kos"));
        QCOMPARE(r[0].text("W7"), QStringLiteral("7"));
        QCOMPARE(r[0].text("Wlasciciel"), QStringLiteral("Zgierz"));
        pdf(m, m.raporty.last(), "rachunek_miejscowosc");
        // no travel, no hours: neither their line nor their labels
        const QString miejscowosc = tekstWydruku(m.raporty.last());
        for (const char* brak : {"Dojazd", "km x", "godz.", " od  do"}) QVERIFY2(!miejscowosc.contains(brak), qPrintable(miejscowosc));
        Modul::b(l, "ComAnuluj")->click();

        // the travel bill of the serology-only visit's locality
        l->dane()->ustawPozycje(1);
        Modul::b(l, "ComRachunek")->click();
        Modul::b(l, "ComLDojazdL2L3")->click();
        QCOMPARE(Modul::c<QGroupBox>(l, "FramePrzedDr")->title(), QStringLiteral("RACHUNEK L2L3/2"));
        QVERIFY(!Modul::e(l, "TextWlasciciel")->isVisibleTo(l));
        QVERIFY(!Modul::c<QLabel>(l, "LabWlasciciel")->isVisibleTo(l));
        QCOMPARE(Modul::t(l, "TextLiczbaZ1") + '/' + Modul::t(l, "TextLiczbaZ2"), QStringLiteral("11/4"));
        QCOMPARE(Modul::t(l, "TextSztuk"), QStringLiteral("na brucelozę  we wsi Zgierz"));
        QCOMPARE(Modul::t(l, "TextDniaM"), QStringLiteral("Łask"));
        QCOMPARE(Modul::t(l, "TextWykonaneDnia"), QStringLiteral("07.05.2024"));
        QCOMPARE(Modul::t(l, "TextRazemUslugi"), QString());
        QCOMPARE(Modul::t(l, "TextNazZuzLek1"), QStringLiteral("A"));
        QCOMPARE(Modul::t(l, "TextNazZuzLek2"), QString());
        // the frame's hour boxes take only "hh:mm"; one typed without its colon gets it
        PolaGodzinJakMaska({l}, 2);
        auto* od = Modul::e(l, "MaskEdBoxGodzOd");
        QVERIFY(DajFokus(od));
        od->selectAll();
        QTest::keyClicks(od, "0800");
        auto* km = Modul::e(l, "TextDojazdKm");
        QVERIFY(DajFokus(km));
        km->selectAll();
        QTest::keyClicks(km, "12");
        QCOMPARE(Modul::t(l, "TextRazemDojazd"), QStringLiteral("10,03"));
        QCOMPARE(Modul::t(l, "TextRazem"), QStringLiteral("10,03"));
        QCOMPARE(Modul::t(l, "TextSlownie"), QStringLiteral("dziesięć  03/100  PLN"));
        Modul::b(l, "ComZapisz")->click();
        QCOMPARE(m.raporty.last().templateName, QStringLiteral("RachunekL123"));
        const auto d = g().BazaRobot.select("SELECT * FROM Rachunek");
        QCOMPARE(d.size(), 1);
        QCOMPARE(d[0].text("DojazdKm"), QStringLiteral("12"));
        QCOMPARE(d[0].text("RazemDojazd"), QStringLiteral("10,03"));
        QCOMPARE(d[0].text("BadanieNa"), QString());
        pdf(m, m.raporty.last(), "rachunek_dojazd");
        const QString dojazd = tekstWydruku(m.raporty.last());
        for (const char* jest : {"Dojazd 12 km x 0,8358 zł 10,03", "w godz. od 08:00"})
            QVERIFY2(dojazd.contains(QString::fromUtf8(jest)), qPrintable(dojazd));
        QVERIFY2(!dojazd.contains("08:00 do"), qPrintable(dojazd));
        // the next per-herd bill shows the owner line again
        Modul::b(l, "ComAnuluj")->click();
        Modul::b(l, "ComRachunek")->click();
        Modul::b(l, "ComL2L3")->click();
        QVERIFY(Modul::e(l, "TextWlasciciel")->isVisibleTo(l));
        QCOMPARE(Modul::t(l, "TextSztuk"), QStringLiteral("na brucelozę 7 szt., na białaczkę 0 szt."));
        QCOMPARE(Modul::t(l, "Text1szt"), QStringLiteral("1 x 23,40"));  // no tuberculin test: first head here
        QCOMPARE(Modul::c<QLabel>(l, "Lab1PrRoz")->text(), QString());
    }

    // "Drukuj" pressed straight from an hour box, by its Alt letter (the focus still in the
    // box) or by the mouse: the save judges the box as the clerk sees it. What she began is
    // completed as leaving completes it and printed so, with no refusal; what leaving leaves
    // as it is (a part of an hour the program put in) is refused with the box showing it, and
    // nothing printed.
    void theHourIsPrintedAsTheBoxShowsIt_data() {
        QTest::addColumn<QString>("wpisane");
        QTest::addColumn<bool>("klawiszami");
        QTest::addColumn<bool>("mysza");
        QTest::addColumn<QString>("widac");
        QTest::addColumn<bool>("drukowane");
        for (const bool mysza : {false, true}) {
            const QString jak = mysza ? QStringLiteral(", clicked") : QStringLiteral(", Alt+D");
            QTest::newRow(qPrintable("07: typed" + jak)) << "07:" << true << mysza << "07:00" << true;
            QTest::newRow(qPrintable("7 typed" + jak)) << "7" << true << mysza << "07:00" << true;
            QTest::newRow(qPrintable("07:3 typed" + jak)) << "07:3" << true << mysza << "07:30" << true;
            QTest::newRow(qPrintable("07 put in" + jak)) << "07" << false << mysza << "07" << false;
        }
    }
    void theHourIsPrintedAsTheBoxShowsIt() {
        QFETCH(QString, wpisane);
        QFETCH(bool, klawiszami);
        QFETCH(bool, mysza);
        QFETCH(QString, widac);
        QFETCH(bool, drukowane);
        Modul m;
        noweStawki();
        ZapamietajUstawieniaRachunku(g().BazaStale, "Zgierz", "Zgierzu", "0,8358", {QStringLiteral("Igłoprobówki"), "", ""});
        auto* l = m.lista();
        Modul::b(l, "ComRachunek")->click();
        Modul::b(l, "ComL1")->click();
        QCOMPARE(Modul::c<QGroupBox>(l, "FramePrzedDr")->title(), QStringLiteral("RACHUNEK L1/1"));
        l->activateWindow();
        QApplication::setActiveWindow(l);
        QLineEdit* od = Modul::e(l, "MaskEdBoxGodzOd");
        od->setFocus();
        if (klawiszami) QTest::keyClicks(od, wpisane);
        else od->setText(wpisane);
        const qsizetype wydrukow = m.raporty.size();
        m.fx.messages.clear();
        if (mysza) QTest::mouseClick(Modul::b(l, "ComZapisz"), Qt::LeftButton);
        else QTest::keyClick(od, Qt::Key_D, Qt::AltModifier);
        QApplication::processEvents();
        QCOMPARE(od->text(), widac);
        const QStringList godziny = m.fx.messages.texts().filter(QStringLiteral("Godzina"));
        if (drukowane) {
            QCOMPARE(godziny, QStringList());
            QTRY_COMPARE(m.raporty.size(), wydrukow + 1);  // an Alt letter clicks its button a moment later
            const QString t = tekstWydruku(m.raporty.last());
            QVERIFY2(t.contains(QStringLiteral("w godz. od ") + widac), qPrintable(t));
        } else {
            QCOMPARE(godziny.size(), 1);
            QVERIFY2(godziny[0].startsWith(QStringLiteral("Godzina 'w godz. od' jest niepełna")), qPrintable(godziny[0]));
            QTest::qWait(150);
            QCOMPARE(m.raporty.size(), wydrukow);
            QCOMPARE(QApplication::focusWidget(), od);
        }
    }

    void theDefaultsAreRemembered() {
        Modul m;
        noweStawki();
        auto* l = m.lista();
        Modul::b(l, "ComRachunek")->click();
        Modul::b(l, "ComL1")->click();
        Modul::e(l, "TextDniaM")->setText("Zgierz");
        Modul::e(l, "TextW")->setText("Zgierzu, ul. Długa 1");
        Modul::e(l, "TextDojazdStawka")->setText("0,90");
        Modul::e(l, "TextNazZuzLek3")->setText("Strzykawki");
        Modul::b(l, "ComZapamietaj")->click();
        QCOMPARE(g().BazaStale.scalar("SELECT count(*) FROM Rachunek").toInt(), 1);  // added to an empty table
        auto u = WczytajUstawieniaRachunku(g().BazaStale);
        QCOMPARE(u->w, QStringLiteral("Zgierzu, ul. Długa 1"));
        QCOMPARE(Kwota::zWartosci(u->dojazdStawka).tekst(), QStringLiteral("0,9"));
        QCOMPARE(u->nazZuzLek[2], QStringLiteral("Strzykawki"));
        // a rate that is no number is not remembered; the rest is
        Modul::e(l, "TextDojazdStawka")->setText("abc");
        Modul::e(l, "TextDniaM")->setText("Łask");
        Modul::b(l, "ComZapamietaj")->click();
        u = WczytajUstawieniaRachunku(g().BazaStale);
        QCOMPARE(u->miejscowosc, QStringLiteral("Łask"));
        QCOMPARE(Kwota::zWartosci(u->dojazdStawka).tekst(), QStringLiteral("0,9"));
        QCOMPARE(g().BazaStale.scalar("SELECT count(*) FROM Rachunek").toInt(), 1);
    }

    void theSettlementPrintouts() {
        Modul m;
        noweStawki();
        auto* l = m.lista();
        Modul::b(l, "ComDrukuj")->click();
        Modul::b(l, "ComDrIloscPr")->click();
        QVERIFY(m.fx.messages.entries.isEmpty());
        QCOMPARE(m.raporty.last().templateName, QStringLiteral("RozliczIlosc"));
        QCOMPARE(m.raporty.last().title, QStringLiteral("ILOŚCI POBRANYCH PRÓBEK OKRES OD 01.05.2024 DO 31.05.2024"));
        QVERIFY(m.raporty.last().selection.isEmpty());
        QVERIFY(!Modul::c<QGroupBox>(l, "FrameDruk")->isVisible());
        pdf(m, m.raporty.last(), "ilosci_probek");
        Modul::wybierz(Modul::c<QComboBox>(l, "ComboMiejs"), "Zgierz");
        Modul::b(l, "ComDrukuj")->click();
        Modul::b(l, "ComDrRozlicz")->click();
        QCOMPARE(m.fx.messages.texts().size(), 1);
        QVERIFY(m.fx.messages.texts()[0].startsWith("Uwaga!\rZestawienie zawiera symulację rozliczenia"));
        const report::Report r = m.raporty.last();
        QCOMPARE(r.templateName, QStringLiteral("WyliczeniowySGr"));
        QCOMPARE(r.title, QStringLiteral("ROZLICZENIE ILOŚCI WYKONANYCH BADAŃ OKRES OD 01.05.2024 DO 31.05.2024, MIEJSCOWOŚĆ: Zgierz"));
        QCOMPARE(r.selection, QStringLiteral("MIEJSCOWOSCPOBR = ?"));
        QCOMPARE(r.params, QVariantList{"Zgierz"});
        const auto wydruk = report::Reports(g().KatalogRaporty).render(r, g().BazaRobot);
        const QString tekst = wydruk->pagesText().join('\n');
        QVERIFY(tekst.contains("PL009"));
        QVERIFY(!tekst.contains("PL002"));  // Łódź is not selected
        QVERIFY(tekst.contains("4*11,70"));
        pdf(m, r, "rozliczenie", true);
    }

    // The settlement's print ("Drukuj" → "Rozliczenie") with rows in every tier of both
    // sections: on the laid-out page each mark ("3*9,36") and each amount ("28,08") stands
    // in a cell of its own, every amount right-aligned as its neighbours are.
    void theSettlementPrintsEachAmountInItsOwnCell() {
        Modul m;
        noweStawki();
        auto* l = m.lista();
        Modul::b(l, "ComDrukuj")->click();
        Modul::b(l, "ComDrRozlicz")->click();
        const report::Report r = m.raporty.last();
        QCOMPARE(r.templateName, QStringLiteral("WyliczeniowySGr"));
        const auto wydruk = report::Reports(g().KatalogRaporty).render(r, g().BazaRobot);
        QTextDocument* doc = wydruk->document();
        QTextTable* tabela = nullptr;
        for (QTextFrame* f : doc->rootFrame()->childFrames())
            if ((tabela = qobject_cast<QTextTable*>(f))) break;
        QVERIFY(tabela);
        static const QRegularExpression kwota(QStringLiteral("^\\d+,\\d\\d$"));
        static const QRegularExpression wartosc(QStringLiteral("^[\\d*,]+$"));
        QStringList wady;
        QSet<QString> znaki;
        const auto tekstKomorki = [](const QTextTableCell& c) {
            QTextCursor kursor = c.firstCursorPosition();
            kursor.setPosition(c.lastPosition(), QTextCursor::KeepAnchor);
            return kursor.selectedText().simplified();
        };
        static const QRegularExpression lp(QStringLiteral("^\\d+$"));
        int wierszy = 0;
        for (int w = 0; w < tabela->rows(); ++w) {
            // the rows of the herd visits, numbered in their first cell
            if (!lp.match(tekstKomorki(tabela->cellAt(w, 0))).hasMatch()) continue;
            ++wierszy;
            for (int k = 0; k < tabela->columns(); ++k) {
                const QTextTableCell c = tabela->cellAt(w, k);
                if (c.row() != w || c.column() != k) continue;
                const QString tekst = tekstKomorki(c);
                const QStringList slowa = tekst.split(u' ', Qt::SkipEmptyParts);
                const qsizetype liczb = std::count_if(slowa.cbegin(), slowa.cend(), [](const QString& s) { return wartosc.match(s).hasMatch(); });
                if (liczb > 1) wady << QStringLiteral("row %1: \"%2\" holds two values").arg(w).arg(tekst);
                if (kwota.match(tekst).hasMatch() && !(c.firstCursorPosition().blockFormat().alignment() & Qt::AlignRight))
                    wady << QStringLiteral("row %1: the amount \"%2\" is not right-aligned").arg(w).arg(tekst);
                if (tekst.contains(u'*')) znaki << tekst;
            }
        }
        QCOMPARE(wierszy, 3);
        QVERIFY2(wady.isEmpty(), qPrintable(wady.join(u'\n')));
        // every tier printed: the first head, two to five, over five, of both sections
        for (const char* z : {"1*23,40", "4*11,70", "3*9,36", "4*7,02", "2*5,304"})
            QVERIFY2(znaki.contains(QString::fromLatin1(z)), qPrintable(QStringList(znaki.cbegin(), znaki.cend()).join(u' ')));
    }

    // Each printout of the settlement window opens its preview under its own title: the
    // bills (which print no title) under the number they print, the lists under theirs.
    void eachPreviewIsTitledWithItsPrintoutsTitle_data() {
        QTest::addColumn<QString>("przyciski");
        QTest::addColumn<QString>("miejscowosc");
        QTest::addColumn<QString>("tytul");
        QTest::newRow("Rachunek L1 /1") << "ComRachunek ComL1 ComZapisz" << QString() << "RACHUNEK Nr 12/2024";
        QTest::newRow("Rachunek L2-L3 /1") << "ComRachunek ComL2L3 ComZapisz" << QString() << "RACHUNEK Nr 12/2024";
        QTest::newRow("Miejscowość L1") << "ComRachunek ComMiejsL1 ComZapisz" << "Zgierz" << "RACHUNEK Nr 12/2024";
        QTest::newRow("Rachunek L1 /2") << "ComRachunek ComLDojazdL1 ComZapisz" << QString() << "RACHUNEK Nr 12/2024";
        QTest::newRow("Ilości próbek") << "ComDrukuj ComDrIloscPr" << QString()
                                       << QStringLiteral("ILOŚCI POBRANYCH PRÓBEK OKRES OD 01.05.2024 DO 31.05.2024");
        QTest::newRow("Rozliczenie") << "ComDrukuj ComDrRozlicz" << QString()
                                     << QStringLiteral("ROZLICZENIE ILOŚCI WYKONANYCH BADAŃ OKRES OD 01.05.2024 DO 31.05.2024");
    }
    void eachPreviewIsTitledWithItsPrintoutsTitle() {
        QFETCH(QString, przyciski);
        QFETCH(QString, miejscowosc);
        QFETCH(QString, tytul);
        Modul m;
        noweStawki();
        auto* l = m.lista();
        if (!miejscowosc.isEmpty()) Modul::wybierz(Modul::c<QComboBox>(l, "ComboMiejs"), miejscowosc);
        for (const QString& p : przyciski.split(u' ')) {
            if (p == QLatin1String("ComZapisz")) Modul::e(l, "TextRachNr")->setText(QStringLiteral("RACHUNEK Nr 12/2024"));
            Modul::b(l, p.toLatin1())->click();
        }
        QVERIFY(!m.raporty.isEmpty());
        const report::Report r = m.raporty.last();
        QCOMPARE(report::tytulWydruku(r, *report::Reports(g().KatalogRaporty).render(r, g().BazaRobot)), tytul);
    }

    void aBillRendersToPdf() {
        Modul m;
        noweStawki();
        ZapamietajUstawieniaRachunku(g().BazaStale, "Zgierz", "Zgierzu", "0,8358", {QStringLiteral("Igłoprobówki"), "", ""});
        ZapiszLinieWystawcy(g().BazaStale, {"lek. wet. Jan Kos", "Gabinet Weterynaryjny", "ul. Polna 1, 95-100 Zgierz",
                                            "NIP 732-000-00-00", "", "", ""});
        auto* l = m.lista();
        Modul::b(l, "ComRachunek")->click();
        Modul::b(l, "ComL1")->click();
        Modul::e(l, "TextRachNr")->setText("RACHUNEK Nr 12/2024");
        Modul::e(l, "MaskEdBoxGodzOd")->setText("08:00");
        Modul::e(l, "MaskEdBoxGodzDo")->setText("10:30");
        Modul::e(l, "TextCenaZuzLek1")->setText("2,10");
        Modul::e(l, "TextDojazdKm")->setText("14");
        Modul::b(l, "ComZapisz")->click();
        const auto wydruk = report::Reports(g().KatalogRaporty).render(m.raporty.last(), g().BazaRobot);
        const QString tekst = wydruk->pagesText().join('\n');
        QVERIFY(tekst.contains("RACHUNEK Nr 12/2024"));
        QVERIFY(tekst.contains("lek. wet. Jan Kos"));
        QVERIFY(tekst.contains("Badanie bydła na gruźlicę"));
        QVERIFY(tekst.contains("08:00"));
        // services 98,28, travel 14 x 0,8358 = 11,70, drugs 3 x 2,10 = 6,30
        QVERIFY(tekst.contains(QStringLiteral("sto szesnaście  28/100  PLN")));
        pdf(m, m.raporty.last(), "rachunek", true);
        obraz(l, "FormModLiczSGr_rachunek");
    }

private:
    // The printout written as PDF (and, with `doDokumentacji` when TAVREL_DOCS names a
    // folder, its first page as a picture there).
    // The printout's text, its lines joined by blanks.
    static QString tekstWydruku(const report::Report& r) {
        return report::Reports(g().KatalogRaporty).render(r, g().BazaRobot)->pagesText().join(u'\n').replace(u'\n', u' ');
    }
    static void pdf(Rozliczenia& m, const report::Report& r, const char* nazwa, bool doDokumentacji = false) {
        const QString plik = m.fx.local(R"(C:\Tavrel\)") + QString::fromLatin1(nazwa) + ".pdf";
        report::Reports(g().KatalogRaporty).toPdf(r, g().BazaRobot, plik);
        QVERIFY(QFileInfo(plik).size() > 1000);
        const QString docs = qEnvironmentVariable("TAVREL_DOCS");
        if (docs.isEmpty() || !doDokumentacji) return;
        test::ObrazStrony(*report::Reports(g().KatalogRaporty).render(r, g().BazaRobot))
            .save(docs + "/" + QString::fromLatin1(nazwa) + ".png");
    }
    static void obraz(QWidget* w, const char* nazwa) {
        const QString docs = qEnvironmentVariable("TAVREL_DOCS");
        if (!docs.isEmpty()) w->grab().save(docs + "/" + QString::fromLatin1(nazwa) + ".png");
    }

private Q_SLOTS:
    // The settlement list of serology and tuberculosis on both desktops, and each state its
    // buttons reach: the bill frames ("Rachunek" → "Rachunek L1 /1" …), the invoice frame and
    // the editor it opens. On the screen, nothing scrolling sideways, every caption whole.
    void everyBillFrameFitsTheDesktop_data() { Pulpity(); }
    void everyBillFrameFitsTheDesktop() {
        QFETCH(QSize, ekran);
        Modul m;
        noweStawki();
        ZapamietajUstawieniaRachunku(g().BazaStale, "Zgierz", "Zgierzu", "0,8358", {QStringLiteral("Igłoprobówki"), "Lek 2", "Lek 3"});
        const Pulpit pulpit(ekran);
        auto* l = m.lista();
        const QStringList wady = WadyWStanach(l, QStringLiteral("FormModLiczSGr"), ekran, 2);
        QVERIFY2(wady.isEmpty(), qPrintable(wady.join('\n')));
    }

    // The same list and states under a window manager: frames with their title bars on the
    // screen, masked boxes (the bill's hours) as wide as their masks, boxes showing the start
    // of their values, nothing scrolling sideways, message boxes over the window.
    void everyBillFrameUnderAWindowManager_data() { Pulpity(); }
    void everyBillFrameUnderAWindowManager() {
        QFETCH(QSize, ekran);
        SprawdzPodMenedzerem(ekran, QStringLiteral("RozliczeniePodMenedzerem"));
    }
};

namespace {
int rozliczeniePodMenedzerem(const QStringList&) {
    if (!MenedzerDziecka()) return 0;
    Modul m;
    noweStawki();
    ZapamietajUstawieniaRachunku(g().BazaStale, "Zgierz", "Zgierzu", "0,8358", {QStringLiteral("Igłoprobówki"), "Lek 2", "Lek 3"});
    QStringList wady, stany;
    ObejrzyjPodMenedzerem(m.lista(), QStringLiteral("FormModLiczSGr"), wady, stany);
    return ZglosPodMenedzerem(wady, 1, stany);
}
}  // namespace
TAVREL_CHILD(RozliczeniePodMenedzerem, rozliczeniePodMenedzerem)

TAVREL_TEST(RozliczeniaOknaTest)
#include "test_rozliczenia_okna.moc"
