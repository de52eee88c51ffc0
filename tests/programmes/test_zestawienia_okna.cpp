/*
 * Checks the serology and tuberculosis summaries from two sides. The dispatch tests look an option
 * up by name, run it through Wykonaj with a prepared task, and compare message boxes, header lines
 * and the returned report. The window tests open the real forms, find controls by name and press
 * them as a user would, with printing replaced by a function that records or previews the report.
 * Both sides meet in the working database behind g(), where an option leaves the rows that the
 * report template then prints, so a report is rendered before another option runs.
 */
#include "core/robocze.h"
#include "platform/report/report.h"
#include "programmes/serology/summaries/FormZestawienieSer.h"
#include "programmes/serology/summaries/zestawienia_ser.h"
#include "programmes/summaries/dyspozytor.h"
#include "programmes/tuberculosis/summaries/FormZestawienieGr.h"
#include "programmes/tuberculosis/summaries/zestawienia_gr.h"
#include "support/kontrolki.h"
#include "support/na_ekranie.h"
#include "support/strona.h"
#include "support/testmain.h"
#include "zestawienia_wspolne.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTemporaryDir>

using namespace tavrel;
using namespace tavrel::test;
using zestawienia::Opcja;

namespace {

// Puts the same date into both boxes, so the default period is the single day 15.03.2024. The
// option is clicked rather than set checked, because setChecked does not emit clicked. Dates and
// option are filled in after przygotujOtwarcie and before the window is shown.
template <class O>
void otworz(O& w, const char* opcja, const QString& data = "15.03.2024") {
    w.przygotujOtwarcie(true);
    kontrolka<QLineEdit>(&w, "MebOd")->setText(data);
    kontrolka<QLineEdit>(&w, "MebDo")->setText(data);
    kontrolka<QRadioButton>(&w, opcja)->click();
    w.show();
}

// One sample of a herd seat of a batch of March 2024 in the month's serology database.
void jednaProbka(Okna& s) {
    auto b = s.ser(2024, 3);
    // The date equals the default of otworz, so the sample falls inside the period of a window
    // opened that way.
    Zestawienia::partia(b, 1, QDate(2024, 3, 15), {{"IlProbek", "3"}});
    Zestawienia::siedziba(b, 1, 1, "H1");
    Zestawienia::probka(b, 1, 1, "", {{"BadajEBB", "T"}});
}

void wybierz(QWidget* w, const char* opcja) { kontrolka<QRadioButton>(w, opcja)->click(); }
// isHidden asks for the control's own hidden flag. It works on a window not yet on screen, but it
// does not tell when only a parent frame is hidden.
bool widac(QWidget* w, const char* nazwa) { return !kontrolka<QWidget>(w, nazwa)->isHidden(); }

}  // namespace

// Each test makes its own Okna fixture, which collects the message boxes and, unless the test sets
// its own printing function, the printed reports in wydruki.
class ZestawieniaOknaTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Each row names a window, an option and what a run over March 2024 with no batches entered
    // must leave. An empty szablon means that no report is returned.
    void dispatchOfEveryOption_data() {
        QTest::addColumn<QString>("okno");
        QTest::addColumn<QString>("opcja");
        QTest::addColumn<QString>("naglowek1");
        QTest::addColumn<QString>("naglowek2");
        QTest::addColumn<QString>("tytul");
        QTest::addColumn<QString>("szablon");
        QTest::addColumn<QString>("zaslepka");  // "table.field=value" of the placeholder row
        QTest::addColumn<QStringList>("komunikaty");
        const QString okres2 = "W OKRESIE OD  01.03.2024  DO  31.03.2024, POWIAT: 1401";
        const QString brak = zestawienia::BrakDanych;
        // The test writes this text into the first header line beforehand, so finding it again
        // shows that the history options leave the headers alone when there is no data.
        const QString stary = "POPRZEDNI";
        QTest::newRow("ser species") << "Ser" << "OptIloscGatunek" << "ILOŚĆ BADAŃ W PODZIALE NA GATUNEK" << ""
                                     << "OKRES OD 01.03.2024 DO 31.03.2024, POWIAT: 1401" << "SerIloscGatunek" << "" << QStringList{};
        // The two age options share a template and differ in the first header line, which is why
        // the header is checked next to the template name.
        QTest::newRow("ser age") << "Ser" << "OptWiek" << "ILOŚĆ PRÓBEK W PODZIALE NA GRUPY WIEKOWE" << ""
                                 << "ZBADANYCH W KIERUNKU EBB, " + okres2 << "SerIloscWiek" << "" << QStringList{};
        QTest::newRow("ser age animals") << "Ser" << "OptWiekZw" << "ILOŚĆ ZWIERZĄT W PODZIALE NA GRUPY WIEKOWE" << ""
                                         << "ZBADANYCH W KIERUNKU EBB, " + okres2 << "SerIloscWiek" << "" << QStringList{};
        QTest::newRow("ser collective") << "Ser" << "OptZbiorczy" << "RAPORT ZBIORCZY WYKONANIA BADAŃ KONTROLNYCH W KIERUNKU EBB"
                                        << "" << okres2 << "SerZbiorczy" << "" << QStringList{};
        QTest::newRow("ser detail") << "Ser" << "OptSzczegolDodWat"
                                    << "RAPORT SZCZEGÓŁOWY WYNIKÓW DODATNICH I WĄTPLIWYCH W KIERUNKU EBB" << "" << okres2
                                    << "SerSzczegolDodWat" << "" << QStringList{};
        // Repeated tags use the template of the detail report. The title speaks of the whole year
        // and so carries neither dates nor district.
        QTest::newRow("ser tags") << "Ser" << "OptPowtKolczyki" << "" << ""
                                  << "RAPORT POWTARZAJĄCYCH SIĘ KOLCZYKÓW W OKRESIE CAŁEGO ROKU" << "SerSzczegolDodWat" << ""
                                  << QStringList{};
        // The header lines are set even though the run ends in the no-data box, and the second
        // holds a single space, not empty text.
        QTest::newRow("ser missing") << "Ser" << "OptWynikBrak" << "RAPORT BRAKUJĄCYCH WYNIKÓW W KIERUNKU EBB" << " " << ""
                                     << "" << "" << QStringList{brak};
        QTest::newRow("ser history") << "Ser" << "OptHistoriaSiedzibaAll" << stary << "" << "" << "" << "" << QStringList{brak};
        QTest::newRow("ser herds") << "Ser" << "OptPowtSiedzibyStad" << "" << "" << "" << "" << "" << QStringList{brak};
        QTest::newRow("gr counts") << "Gr" << "OptIloscStad" << "" << ""
                                   << "OKRES OD 01.03.2024 DO 31.03.2024, POWIAT: 1401" << "GRIloscStad" << "" << QStringList{};
        QTest::newRow("gr age") << "Gr" << "OptWiek" << "ILOŚĆ PRZEPROWADZONYCH BADAŃ GRUŹLICY W PODZIALE NA GRUPY WIEKOWE" << ""
                                << okres2 << "GrIloscWiek" << "" << QStringList{};
        QTest::newRow("gr age animals") << "Gr" << "OptWiekZw"
                                        << "ILOŚĆ ZWIERZĄT ZBADANYCH W KIERUNKU GRUŹLICY W PODZIALE NA GRUPY WIEKOWE" << ""
                                        << okres2 << "GrIloscWiek" << "" << QStringList{};
        // With no batches the table still gets one row, with a dash as the district, so the report
        // prints instead of ending in the no-data box.
        QTest::newRow("gr collective") << "Gr" << "OptZbiorczy" << "RAPORT ZBIORCZY WYKONANIA BADAŃ KONTROLNYCH W KIERUNKU GRUŹLICY"
                                       << "" << okres2 << "GrZbiorczy" << "IloscStadZwBadan.PIW=-" << QStringList{};
        QTest::newRow("gr detail") << "Gr" << "OptSzczegolDodWat"
                                   << "RAPORT SZCZEGÓŁOWY WYNIKÓW DODATNICH I WĄTPLIWYCH W KIERUNKU GRUŹLICY" << "" << "" << ""
                                   << "" << QStringList{brak};
        QTest::newRow("gr tags") << "Gr" << "OptPowtKolczyki" << "" << ""
                                 << "GRUŹLICA - RAPORT POWTARZAJĄCYCH SIĘ KOLCZYKÓW W OKRESIE CAŁEGO ROKU"
                                 << "SerSzczegolDodWat" << "" << QStringList{};
        QTest::newRow("gr history") << "Gr" << "OptHistoriaSiedzibaAll" << stary << "" << "" << "" << "" << QStringList{brak};
        QTest::newRow("gr foreign") << "Gr" << "OptSztukiZagraniczne" << "" << ""
                                    << "GRUŹLICA - RAPORT SZTUK ZAGRANICZNYCH\rBADANYCH W OKRESIE OD  01.03.2024  DO  31.03.2024, POWIAT: 1401"
                                    << "SerSzczegolDodWat" << "" << QStringList{};
        // No herd register of the working year: the builder's box, and a report cut short
        // is not printed.
        QTest::newRow("gr tuberculin") << "Gr" << "OptIloscBoviAvi"
                                       << "RAPORT ILOŚCI BOVI I AVI W ZESTAWIENIU ILOŚCI POBRANYCH PRÓB I STAD" << "" << ""
                                       << "" << "" << QStringList{"Powiadom programistę!"};
        QTest::newRow("gr herds") << "Gr" << "OptPowtSiedzibyStad" << "" << "" << "" << "" << "" << QStringList{brak};
    }
    void dispatchOfEveryOption() {
        QFETCH(QString, okno);
        QFETCH(QString, opcja);
        QFETCH(QString, naglowek1);
        QFETCH(QString, naglowek2);
        QFETCH(QString, tytul);
        QFETCH(QString, szablon);
        QFETCH(QString, zaslepka);
        QFETCH(QStringList, komunikaty);
        Okna s;
        // Headers are seeded so that an option that leaves them alone can be told from one that
        // empties them.
        WpiszNaglowki("POPRZEDNI", "", "", "", "", "", "", "");
        const auto& opcje = okno == "Ser" ? serologia::OpcjeZestawieniaSer() : gruzlica::OpcjeZestawieniaGr();
        const Opcja* o = zestawienia::Znajdz(opcje, opcja);
        QVERIFY(o);
        auto z = s.zadanie(QDate(2024, 3, 1), QDate(2024, 3, 31));
        z.kodBadania = "EBB";
        z.kolumnaWyniku = "WynikOgolny";
        z.rokOdTekst = z.rokDoTekst = "2024";
        zestawienia::Filtry f;
        f.powiat = f.kodAktywny = "1401";
        z.warunki = zestawienia::ZbudujWarunki(f);
        const auto w = zestawienia::Wykonaj(*o, z);
        // an information box by its text, an error box by its title
        QStringList pokazane;
        for (const auto& e : s.fx.messages.entries) pokazane << (e.title() == "INFORMACJA" ? e.text() : e.title());
        // The whole list is compared, so an extra box fails the test just as a missing one does.
        QCOMPARE(pokazane, komunikaty);
        QCOMPARE(Okna::naglowek(1), naglowek1);
        QCOMPARE(Okna::naglowek(2), naglowek2);
        QCOMPARE(w.raport.has_value(), !szablon.isEmpty());
        if (!w.raport) return;
        QCOMPARE(w.raport->templateName, szablon);
        QCOMPARE(w.raport->title, tytul);
        if (!zaslepka.isEmpty()) {
            // The text IloscStadZwBadan.PIW=- splits into the table IloscStadZwBadan, the field
            // PIW and the value -. Comparing with a one-item list also proves that the placeholder
            // is the sole row.
            const QString tabela = zaslepka.section('.', 0, 0), pole = zaslepka.section('.', 1).section('=', 0, 0);
            QCOMPARE(Zestawienia::kolumna(tabela, pole), QStringList{zaslepka.section('=', 1)});
        }
        // the template prints from what the option left
        const auto druk = report::Reports(g().KatalogRaporty).render(*w.raport, g().BazaRobot);
        QVERIFY(druk->pageCount() >= 1);
        // its preview titled with the summary's name the printout heads with, not the period
        // under it; without a name, with the title
        const QString tytulPodgladu = szablon == "GRIloscStad" ? "ILOŚĆ MIEJSCOWOŚCI, STAD I ZWIERZĄT ZBADANYCH W KIERUNKU GRUŹLICY"
                                      : !naglowek1.trimmed().isEmpty() ? naglowek1
                                                                       : report::tytulOkna(tytul);
        QCOMPARE(report::tytulWydruku(*w.raport, *druk), tytulPodgladu);
    }

    // Two of the three options find the batch of 05.03.2024 and print its date. H1 is tested once
    // only, so the option for herds tested more than once returns no report.
    void missingResultsAndHistoryTemplatesPrintTheirRows() {
        Okna s;
        auto b = s.ser(2024, 3);
        Zestawienia::partia(b, 1, QDate(2024, 3, 5), {{"IlProbek", "3"}});
        Zestawienia::siedziba(b, 1, 1, "H1");
        Zestawienia::probka(b, 1, 1, "", {{"BadajEBB", "T"}});
        // The EBB row is entered without a value for WynikOgolny, the result column named in the
        // task below.
        b.insert("EBB", {{"Partia", 1}, {"NrProbki", 1}});
        auto z = s.zadanie(QDate(2024, 3, 1), QDate(2024, 3, 31));
        z.kodBadania = "EBB";
        z.kolumnaWyniku = "WynikOgolny";
        z.rokOdTekst = z.rokDoTekst = "2024";
        for (const char* opcja : {"OptWynikBrak", "OptHistoriaSiedzibaAll", "OptPowtSiedzibyStad"}) {
            const auto w = zestawienia::Wykonaj(*zestawienia::Znajdz(serologia::OpcjeZestawieniaSer(), opcja), z);
            if (QString(opcja) == "OptPowtSiedzibyStad") {
                QVERIFY(!w.raport);
                continue;
            }
            QVERIFY2(w.raport, opcja);
            const QString tekst = report::Reports(g().KatalogRaporty).render(*w.raport, g().BazaRobot)->pagesText().join("\n");
            QVERIFY2(tekst.contains("05.03.2024"), qPrintable(tekst));
        }
        // Depends on OptPowtSiedzibyStad running last, since that option leaves the first header
        // line empty.
        QCOMPARE(Okna::naglowek(1), QString());
    }

    // Checks the state right after opening, then how the labels follow the boxes: the district's
    // town and the result column are worked out from typed text, without a choice from a list.
    void serologyWindowOpensOnTheCollectiveReport() {
        Okna s;
        serologia::FormZestawienieSer w;
        otworz(w, "OptZbiorczy");
        QVERIFY(kontrolka<QRadioButton>(&w, "OptZbiorczy")->isChecked());
        for (const char* n : {"ComboBad", "ComboGatunek", "ComboMiejscowosc", "TextNrGospod", "OptHistoriaSiedzibaAll"})
            QVERIFY2(widac(&w, n), n);
        QCOMPARE(kontrolka<QLineEdit>(&w, "MebOd")->text(), "15.03.2024");
        QCOMPARE(kontrolka<QLabel>(&w, "LabIDPIW")->text(), "1401");
        QCOMPARE(kontrolka<QComboBox>(&w, "ComboPIW")->currentText(), "Ciechanów");
        QCOMPARE(kontrolka<QLabel>(&w, "LabKolZWynik")->text(), "WynikOgolny");
        auto* od = kontrolka<QComboBox>(&w, "ComboRokAllOd");
        // 2024 down to 2008, both included, makes 17 years, newest first.
        QCOMPARE(od->count(), 17);
        QCOMPARE(od->itemText(0), "2024");
        QCOMPARE(od->itemText(16), "2008");
        QCOMPARE(od->currentText(), "2024");
        QCOMPARE(kontrolka<QComboBox>(&w, "ComboBad")->count(), 3);  // from the dictionary
        // setEditText types a code without choosing from the list. Q gives the column OWDmiano,
        // and an unknown code gives brak rather than keeping the column of the code before.
        kontrolka<QComboBox>(&w, "ComboBad")->setEditText("Q");
        QCOMPARE(kontrolka<QLabel>(&w, "LabKolZWynik")->text(), "OWDmiano");
        kontrolka<QComboBox>(&w, "ComboBad")->setEditText("XYZ");
        QCOMPARE(kontrolka<QLabel>(&w, "LabKolZWynik")->text(), "brak");
        // the district box shows a typed code's town
        kontrolka<QLineEdit>(&w, "TextKodPIW")->setText("1402");
        QCOMPARE(kontrolka<QLabel>(&w, "LabelNazPowiat")->text(), "Gostynin");
    }

    // A printout (its preview) leaves the window as it was: the waiting line shown while the
    // report is made (over the window, its size kept meanwhile too) does not leave the window
    // taller, "Drukuj" and "Anuluj" moved down.
    void theWindowKeepsItsSizeAfterAPrintout() {
        Okna s;
        jednaProbka(s);
        const Pulpit pulpit(QSize(1280, 800));
        int wydruki = 0;
        QList<QSize> wTrakcie;
        serologia::FormZestawienieSer w;
        // The printing function belongs to the class, not to one window, and this one refers to
        // locals of the test. It is replaced by an empty function at the end so that it is not
        // called after they are gone.
        zestawienia::OknoZestawienia::UstawDrukarke([&](const report::Report&) {
            ++wydruki;
            // Pending layout work is carried out here so that the size noted is the one the window
            // has with the waiting line shown.
            QApplication::processEvents();
            QVERIFY(kontrolka<QWidget>(&w, "FrameCzekaj")->isVisible());
            wTrakcie << w.size();
        });
        otworz(w, "OptZbiorczy");
        QApplication::processEvents();
        // as low as it may be
        w.resize(w.width(), 1);
        QApplication::processEvents();
        const QSize przed = w.size();
        const QPoint drukuj = kontrolka<QPushButton>(&w, "ComDrukuj")->mapTo(&w, QPoint(0, 0));
        // A second printout catches growth that shows up only when the waiting line appears again.
        for (int raz = 0; raz < 2; ++raz) {
            kontrolka<QPushButton>(&w, "ComDrukuj")->click();
            QApplication::processEvents();
            QCOMPARE(w.size(), przed);
            QCOMPARE(kontrolka<QPushButton>(&w, "ComDrukuj")->mapTo(&w, QPoint(0, 0)), drukuj);
        }
        zestawienia::OknoZestawienia::UstawDrukarke({});
        QCOMPARE(wydruki, 2);
        QCOMPARE(wTrakcie, (QList<QSize>{przed, przed}));
    }

    // "Drukuj" pressed by its key (disabled while the report is made, the focus moved on to
    // "Anuluj" meanwhile) opens the preview; closed by Escape or by its close, the focus is back
    // on "Drukuj", shown, and Space there prints again without asking anything.
    void thePreviewClosedGivesTheFocusBackToDrukuj_data() {
        QTest::addColumn<bool>("escape");
        QTest::newRow("Escape") << true;
        QTest::newRow("its close") << false;
    }
    void thePreviewClosedGivesTheFocusBackToDrukuj() {
        QFETCH(bool, escape);
        Okna s;
        jednaProbka(s);
        const Pulpit pulpit(QSize(1280, 800));
        serologia::FormZestawienieSer w;
        int podgladow = 0;
        zestawienia::OknoZestawienia::UstawDrukarke([&](const report::Report& r) {
            // Set up before preview is called, so that it is already waiting when the modal dialog
            // appears and can close it.
            gdyModalne([&](QWidget* podglad) {
                ++podgladow;
                NaWierzch(podglad);
                // Escape goes to the control that has the focus, as from a keyboard, and to the
                // preview itself if none has.
                if (!escape) podglad->close();
                else QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : podglad, Qt::Key_Escape);
            });
            report::Reports(RaportyZrodla()).preview(r, g().BazaRobot, &w);
        });
        // QVERIFY and QCOMPARE leave the test by return when they fail, so a guard clears the
        // printing function. Declared after w and podgladow, it runs before they are destroyed.
        const auto bezDrukarki = qScopeGuard([] { zestawienia::OknoZestawienia::UstawDrukarke({}); });
        otworz(w, "OptZbiorczy");
        // the window's own opening done (its focus placed as it opens)
        for (int i = 0; i < 3; ++i) QApplication::processEvents();
        auto* drukuj = kontrolka<QPushButton>(&w, "ComDrukuj");
        QVERIFY(DajFokus(drukuj));
        for (int raz = 1; raz <= 2; ++raz) {
            s.fx.messages.clear();
            // Space is sent to whatever has the focus, not to drukuj by name, so the second round
            // prints only if the first gave the focus back.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
            QApplication::processEvents();
            QCOMPARE(podgladow, raz);
            QVERIFY2(s.fx.messages.texts().isEmpty(), qPrintable(s.fx.messages.texts().join(u'|')));
            // The focus may return a few events after the dialog closes, so the check is repeated
            // until it holds or times out.
            QTRY_COMPARE(w.focusWidget(), static_cast<QWidget*>(drukuj));
            QVERIFY(FokusNaObrazie(drukuj));
        }
    }

    // One window goes through a chain of options, and the order counts: what one option hides,
    // shows or unticks can still be there for the next.
    void serologyOptionsShowTheirFilters() {
        Okna s;
        serologia::FormZestawienieSer w;
        otworz(w, "OptZbiorczy");
        wybierz(&w, "OptIloscGatunek");
        QVERIFY(!widac(&w, "ComboBad"));
        QVERIFY(!widac(&w, "ComboGatunek"));
        QVERIFY(widac(&w, "CheckNaUzdr"));
        wybierz(&w, "OptWiek");
        QVERIFY(widac(&w, "ComboBad"));
        QVERIFY(!widac(&w, "ComboMiejscowosc"));
        // Both boxes are ticked before moving to OptWynikBrak to show the difference: that option
        // hides both but unticks CheckNaUzdr alone.
        kontrolka<QCheckBox>(&w, "CheckNaUzdr")->setChecked(true);
        kontrolka<QCheckBox>(&w, "CheckWyjasniajace")->setChecked(true);
        wybierz(&w, "OptWynikBrak");
        QVERIFY(widac(&w, "ComboBad"));
        QVERIFY(!widac(&w, "CheckNaUzdr"));
        QVERIFY(!kontrolka<QCheckBox>(&w, "CheckNaUzdr")->isChecked());
        QVERIFY(!widac(&w, "CheckWyjasniajace"));
        QVERIFY(kontrolka<QCheckBox>(&w, "CheckWyjasniajace")->isChecked());
        wybierz(&w, "OptPowtKolczyki");
        QVERIFY(!widac(&w, "ComboBad"));
        // the history has no handler: the filters stay as the option before left them
        wybierz(&w, "OptZbiorczy");
        wybierz(&w, "OptHistoriaSiedzibaAll");
        QVERIFY(widac(&w, "ComboGatunek"));
        // a hidden explanatory-tests tick still ends the title
        wybierz(&w, "OptPowtSiedzibyStad");
        // The answer is queued before the click, since the box opens during it.
        s.fx.messages.answer(msg::Answer::Ok);
        klik(&w, "ComDrukuj");
        QCOMPARE(s.fx.messages.texts(), QStringList{zestawienia::BrakDanych});
    }

    // The checks stop at the first that fails. At the first click the code Auj and the dates 16.03
    // to 15.03 are both wrong, yet just the Aujeszky text is shown; the date box follows once the
    // code is changed.
    void serologyRefusals() {
        Okna s;
        serologia::FormZestawienieSer w;
        otworz(w, "OptZbiorczy");
        kontrolka<QComboBox>(&w, "ComboBad")->setEditText("Auj");
        kontrolka<QLineEdit>(&w, "MebOd")->setText("16.03.2024");
        klik(&w, "ComDrukuj");
        QCOMPARE(s.fx.messages.texts(),
                 QStringList{"Raporty dotyczące Aujeszky należy wykonać w menu Raporty -> Aujeszky -> Zestawienia!"});
        s.fx.messages.clear();
        kontrolka<QComboBox>(&w, "ComboBad")->setEditText("EBB");
        klik(&w, "ComDrukuj");
        QCOMPARE(s.fx.messages.texts(), QStringList{"Nieprawidłowy zakres dat! Popraw!"});
        QCOMPARE(s.fx.messages.titles(), QStringList{"Data"});
        QCOMPARE(s.fx.messages.entries.first().box.icon, msg::Icon::Warning);
        s.fx.messages.clear();
        // The dates are put right first so that their box does not appear instead of the next one.
        // A single space then counts as no test chosen.
        kontrolka<QLineEdit>(&w, "MebOd")->setText("15.03.2024");
        kontrolka<QComboBox>(&w, "ComboBad")->setEditText(" ");
        klik(&w, "ComDrukuj");
        QCOMPARE(s.fx.messages.texts(), QStringList{"Wybierz z listy badanie!"});
        QVERIFY(s.wydruki.isEmpty());
        s.fx.messages.clear();
        wybierz(&w, "OptHistoriaSiedzibaAll");
        // A year that is not a number is refused, and the waiting frame must be hidden afterwards,
        // or the window would look busy.
        kontrolka<QComboBox>(&w, "ComboRokAllOd")->setEditText("20x4");
        klik(&w, "ComDrukuj");
        QCOMPARE(s.fx.messages.texts(), QStringList{"Wybierz prawidłowy zakres lat, których ma sięgać historia!"});
        QVERIFY(kontrolka<QWidget>(&w, "FrameCzekaj")->isHidden());
        // a print goes to the preview with its template and title
        s.fx.messages.clear();
        wybierz(&w, "OptZbiorczy");
        // ComboBad still holds the space from above, so a valid code is set again before printing.
        kontrolka<QComboBox>(&w, "ComboBad")->setEditText("EBB");
        klik(&w, "ComDrukuj");
        QCOMPARE(s.wydruki.size(), 1);
        QCOMPARE(s.wydruki.first().templateName, "SerZbiorczy");
        QCOMPARE(s.wydruki.first().title, "W OKRESIE OD  15.03.2024  DO  15.03.2024, POWIAT: 1401");
    }

    // The seats are from February and the working date is in March, so the list covers the year
    // rather than the month. O'Brien has an apostrophe, which would break an SQL text built
    // without escaping it.
    void localityListIsRebuiltFromTheWorkingYear() {
        Okna s;
        auto b = s.ser(2024, 2);
        Zestawienia::partia(b, 1, QDate(2024, 2, 2));
        Zestawienia::siedziba(b, 1, 1, "H1", {{"MiejscowoscPobr", "O'Brien"}});
        Zestawienia::siedziba(b, 2, 1, "H2", {{"MiejscowoscPobr", "Abc"}});
        g().DataRobocza = QDate(2024, 3, 15);
        serologia::FormZestawienieSer w;
        otworz(w, "OptZbiorczy");
        auto* lista = kontrolka<QComboBox>(&w, "ComboMiejscowosc");
        // Refusing leaves the list empty; accepting fills it with wszystkie first and then the
        // names in alphabetical order. Two titles for two clicks show that the question is asked
        // each time.
        s.fx.messages.answer(msg::Answer::No);
        klik(&w, "ComUzMiejscowosc");
        QCOMPARE(lista->count(), 0);
        s.fx.messages.answer(msg::Answer::Yes);
        klik(&w, "ComUzMiejscowosc");
        QCOMPARE(s.fx.messages.titles(), (QStringList{"Wysyłanie!", "Wysyłanie!"}));
        QStringList pozycje;
        for (int i = 0; i < lista->count(); ++i) pozycje << lista->itemText(i);
        QCOMPARE(pozycje, (QStringList{"wszystkie", "Abc", "O'Brien"}));
        QCOMPARE(lista->currentText(), "wszystkie");
    }

    // The options shown depend on the district code: 3008 gets the history with its year box, 1415
    // the tuberculin use, and 1430 neither.
    void tuberculosisWindowRegionalOptions_data() {
        QTest::addColumn<QString>("kod");
        QTest::addColumn<bool>("historia");
        QTest::addColumn<bool>("boviAvi");
        QTest::newRow("3008") << "3008" << true << false;
        QTest::newRow("1430") << "1430" << false << false;
        QTest::newRow("1415") << "1415" << false << true;
    }
    void tuberculosisWindowRegionalOptions() {
        QFETCH(QString, kod);
        QFETCH(bool, historia);
        QFETCH(bool, boviAvi);
        Okna s;
        // The code is set in the main window before the form is built, because the form takes it
        // from there.
        s.glowne.kod->setText(kod);
        gruzlica::FormZestawienieGr w;
        otworz(w, "OptIloscStad");
        QCOMPARE(widac(&w, "OptHistoriaSiedzibaAll"), historia);
        QCOMPARE(widac(&w, "ComboRokAllDo"), historia);
        QCOMPARE(widac(&w, "OptIloscBoviAvi"), boviAvi);
        QCOMPARE(kontrolka<QLabel>(&w, "LabIDPIW")->text(), kod);
    }

    void tuberculosisWindowFiltersAndYears() {
        Okna s;
        s.glowne.data->setText("15.03.2007");
        gruzlica::FormZestawienieGr w;
        otworz(w, "OptIloscStad");
        // For 2007 the list is empty, whereas the serology window lists years from 2024 down to
        // 2008, but the box still shows the current year as its text.
        QCOMPARE(kontrolka<QComboBox>(&w, "ComboRokAllOd")->count(), 0);
        QCOMPARE(kontrolka<QComboBox>(&w, "ComboRokAllOd")->currentText(), "2007");
        // Choosing the collective report puts the kind of test back to all, so an earlier OptBad2
        // does not carry over.
        wybierz(&w, "OptBad2");
        wybierz(&w, "OptZbiorczy");
        QVERIFY(kontrolka<QRadioButton>(&w, "OptBadAll")->isChecked());
        wybierz(&w, "OptWiek");
        wybierz(&w, "OptSztukiZagraniczne");
        QVERIFY(!widac(&w, "ComboGatunek"));
        QVERIFY(!widac(&w, "TextNrGospod"));
        wybierz(&w, "OptIloscStad");
        QVERIFY(widac(&w, "ComboGatunek"));
        // the count summary prints under its title alone, over empty header lines
        WpiszNaglowki("STARY", "", "", "", "", "", "", "");
        klik(&w, "ComDrukuj");
        QCOMPARE(s.wydruki.size(), 1);
        QCOMPARE(s.wydruki.first().templateName, "GRIloscStad");
        QCOMPARE(Okna::naglowek(1), QString());
        // MebOd still holds 15.03.2024 from otworz, so this end date lies before the start.
        kontrolka<QLineEdit>(&w, "MebDo")->setText("14.03.2007");
        s.fx.messages.clear();
        klik(&w, "ComDrukuj");
        QCOMPARE(s.fx.messages.texts(), QStringList{"Nieprawidłowy zakres dat! Popraw!"});
        klik(&w, "ComAnuluj");
        QVERIFY(w.isHidden());
    }

    // The collective serology report and the tuberculosis counts as PDF files (written into
    // the folder TAVREL_DOKUMENTY names, when set, for the documentation's page images).
    void collectiveAndCountPrintoutsAsPdf() {
        Okna s;
        auto ser = s.ser(2024, 3);
        auto gr = s.gr(2024, 3);
        // Three batches of four herds with six samples give 72 samples and 12 herds in each
        // database. Serology batch 3 goes to district 1402, which splits its samples into 48 and
        // 24, the numbers checked at the end.
        for (int p = 1; p <= 3; ++p) {
            Zestawienia::partia(ser, p, QDate(2024, 3, p * 5), {{"Powiat", p == 3 ? 1402 : 1401}});
            Zestawienia::partia(gr, p, QDate(2024, 3, p * 5), {{"Badaj", QString::number(p)}});
            for (int h = 0; h < 4; ++h) {
                // Gives 10 to 13, 20 to 23 and 30 to 33, so seat numbers stay unique across
                // batches. For id 12 the herd is 140100012-001, and its third sample has the tag
                // PL005000001203 and the number 2 * 6 + 3 = 15.
                const int id = p * 10 + h;
                Zestawienia::siedziba(ser, id, p, QString("1401%1-001").arg(id, 5, 10, QChar('0')), {{"MiejscowoscPobr", h % 2 ? "Wola" : "Ostrów"}});
                Zestawienia::siedziba(gr, id, p, QString("1401%1-001").arg(id, 5, 10, QChar('0')), {{"MiejscowoscPobr", h % 2 ? "Wola" : "Ostrów"}});
                for (int i = 1; i <= 6; ++i) {
                    const QString tag = QString("PL00500%1%2").arg(id, 5, 10, QChar('0')).arg(i, 2, 10, QChar('0'));
                    Zestawienia::probka(ser, id, h * 6 + i, tag, {{"BadajEBB", "T"}});
                    Zestawienia::probka(gr, id, h * 6 + i, tag);
                    // The table follows the batch's kind, since p serves as both. In each herd
                    // sample 1 is positive, sample 2 doubtful and the other four negative.
                    gr.insert(QString("Klucz%1").arg(p), {{"Partia", id}, {"NrProbki", h * 6 + i}, {"Wynik", i == 1 ? "dodatni" : i == 2 ? "wątpliwy" : "ujemny"}});
                }
            }
        }
        auto z = s.zadanie(QDate(2024, 3, 1), QDate(2024, 3, 31));
        z.kodBadania = "EBB";
        zestawienia::Filtry f;
        // powiat is left unset, so the task is not narrowed to one district and batch 3 of 1402
        // stays in the counts.
        f.kodAktywny = "1401";
        z.warunki = zestawienia::ZbudujWarunki(f);
        QTemporaryDir tmp;
        // The temporary folder is removed together with tmp, so the files stay only when the
        // variable names a folder.
        const QString folder = qEnvironmentVariableIsSet("TAVREL_DOKUMENTY") ? qEnvironmentVariable("TAVREL_DOKUMENTY") : tmp.path();
        const QList<std::pair<QString, QString>> raporty{{"Ser", "OptZbiorczy"}, {"Gr", "OptIloscStad"}};
        for (const auto& [okno, opcja] : raporty) {
            const auto& opcje = okno == "Ser" ? serologia::OpcjeZestawieniaSer() : gruzlica::OpcjeZestawieniaGr();
            const auto w = zestawienia::Wykonaj(*zestawienia::Znajdz(opcje, opcja), z);
            QVERIFY(w.raport);
            const auto druk = report::Reports(g().KatalogRaporty).render(*w.raport, g().BazaRobot);
            QCOMPARE(druk->pageCount(), 1);
            const QString tekst = druk->pagesText().join("\n");
            // Gostynin is the town of 1402, so finding it shows that the second district reached
            // the serology page.
            QVERIFY2(tekst.contains(okno == "Ser" ? "Gostynin" : "ZBADANYCH W KIERUNKU GRUŹLICY"), qPrintable(tekst));
            const QString pdf = QDir(folder).filePath(w.raport->templateName + ".pdf");
            report::Reports(g().KatalogRaporty).toPdf(*w.raport, g().BazaRobot, pdf);
            QVERIFY(QFileInfo(pdf).size() > 1000);
        }
        QCOMPARE(Zestawienia::kolumna("IloscStadZwBadan", "IlProbek"), (QStringList{"48", "24"}));
        QCOMPARE(Zestawienia::kolumna("GRIloscStad", "IloscStad"), QStringList{"12"});
    }
};

// The class with Q_OBJECT is declared in this source file, so its moc code is included here, after
// the class.
TAVREL_TEST(ZestawieniaOknaTest)
#include "test_zestawienia_okna.moc"
