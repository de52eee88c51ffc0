// The vaccination window driven through its controls: a new record's proposals, a draft
// and a fair copy saved (a refusal shown with its focus, the frame left open), "Za&pisz"
// reopening the record, the edit's sampling round, the delete's question, the list's
// header order, the numbers frame refused before a save and its ordinals after, the
// remarks' Enter and the practice's vets; the window maximised or as it opens, with a record
// saved and its frame closed by Escape, keeping its layout and its least size, and opened
// again so, offscreen and under a window manager.
#include "core/FormKalendarz1.h"
#include "dictionaries/gospodarstwo.h"
#include "plans/wybor_planu.h"
#include "programmes/common/okna_zewnetrzne.h"
#include "programmes/vaccination/szczepienia.h"
#include "platform/desktop/pola/dlugosc_pola.h"
#include "support/na_ekranie.h"
#include "support/pod_menedzerem.h"
#include "support/dziecko.h"
#include "support/kontrolki.h"
#include "support/testmain.h"
#include "test_okna_partii_wspolne.h"
#include "test_szczepienia_wspolne.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QClipboard>
#include <QGroupBox>
#include <QHeaderView>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScopeGuard>
#include <QScrollArea>
#include <QStyle>
#include <QTableView>
#include <QTest>
#include <QTimer>

using namespace tavrel;
using namespace tavrel::szczepienia;
using namespace tavrel::test;

namespace {
// The fair copy's boxes of a consistent record: 80 of 100 pigs, all fatteners.
void wypelnijCzystopis(const Szczep& s) {
    s.wpisz("TextDataSzczep", "15.03.2024");
    s.wpisz("ComboLecznica", "Vet-Med — Zgierz — Długa 1");
    s.wpisz("ComboLekarz", "Jan Kos");
    s.wpisz("TextNrGospodarstwa", "123456789-001");
    s.wpisz("TextWlasciciel", "Kowalski Jan");
    s.wpisz("TextMiejscowoscPobr", "Nowa Wieś");
    s.wpisz("TextNrPosesja", "Polna 5");
    s.wpisz("TextGmina", "Zgierz");
    s.wpisz("ComboStatus", "zakażone");
    s.klik("OptionBad2");
    s.wpisz("ComboRodzaj", "o pełnym cyklu produkcji");
    s.wpisz("ComboSzczepienieNr", " 1");
    s.wpisz("TextOgolem", "100");
    s.wpisz("TextZaszczepiono", "80");
    s.wpisz("TextTucznikow1", "80");
    s.wpisz("TextSzczepionkaZuzyto", "80");
    s.c<QRadioButton>("OptionTak")->setChecked(true);
}
// What of the open record frame a clerk cannot see or read: the window beyond the screen
// or scrolling sideways, a control cut or narrower than its text, the "Czystopis" choice or
// the remarks squashed, a vaccine list narrower than its value, a control beyond the frame.
QStringList czytelnyRekord(Szczep& s, const QString& nazwa) {
    QApplication::processEvents();
    QWidget* ramka = s.c<QWidget>("FramePartia");
    QStringList w = test::PozaEkranem(s.okno, nazwa) + test::NieczytelneKontrolki(s.okno);
    const QRect r(ramka->mapTo(s.okno, QPoint(0, 0)), ramka->size());
    if (!s.okno->rect().contains(r))
        w << QStringLiteral("%1: the frame at %2,%3 %4×%5 beyond the window").arg(nazwa).arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
    auto* uwagi = s.c<QPlainTextEdit>("TextUwagi");
    if (uwagi->viewport()->height() < 2 * uwagi->fontMetrics().lineSpacing())
        w << QStringLiteral("%1: TextUwagi %2 px high").arg(nazwa).arg(uwagi->height());
    for (const char* n : {"ComboSzczepionkaNazwa", "ComboSzczepionkaData"}) {
        QComboBox* c = s.combo(n);
        const int trzeba = c->fontMetrics().horizontalAdvance(c->currentText()) +
                           c->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, c) + 8;
        if (c->width() < trzeba) w << QStringLiteral("%1: %2 \"%3\" %4 px of %5").arg(nazwa, n, c->currentText()).arg(c->width()).arg(trzeba);
    }
    // the record's "Zapisz", "Zapisz i zamknij" and "Anuluj" whole in the frame's fixed row
    // under its scrolled part
    if (auto* przewijanie = ramka->findChild<QScrollArea*>(QStringLiteral("PrzewijanieOkna"))) {
        QWidget* widok = przewijanie->viewport();
        for (const char* n : {"ComZapiszOnly", "ComZapiszFr", "ComAnulujFr"}) {
            auto* b = s.c<QWidget>(n);
            if (!widok->isAncestorOf(b)) {
                const QRect rr(b->mapTo(ramka, QPoint(0, 0)), b->size());
                if (!ramka->rect().contains(rr) || rr.top() < przewijanie->geometry().bottom())
                    w << QStringLiteral("%1: %2 at %3,%4 not in the frame's row under its scrolled part").arg(nazwa, n).arg(rr.x()).arg(rr.y());
                continue;
            }
            const QRect rb(b->mapTo(widok, QPoint(0, 0)), b->size());
            if (!widok->rect().contains(rb))
                w << QStringLiteral("%1: %2 at %3,%4 cut by the frame's scrolled part %5×%6")
                         .arg(nazwa, n)
                         .arg(rb.x())
                         .arg(rb.y())
                         .arg(widok->width())
                         .arg(widok->height());
        }
    }
    auto* siatka = s.c<QTableView>("DBGridSz");
    if (siatka->viewport()->height() < siatka->verticalHeader()->defaultSectionSize())
        w << QStringLiteral("%1: DBGridSz %2 px high").arg(nazwa).arg(siatka->height());
    test::ZapiszObraz(s.okno, nazwa);
    for (const QString& t : w) qWarning("%s", qPrintable(t));
    return w;
}

// The vaccination window maximised (or left as it opens, filling the smaller desktop without
// being maximised), a record saved by "Za&pisz" and its frame closed by Escape, then the
// window closed and opened again, the same window as the program keeps it: what of its layout
// did not stay as it was before the frame opened (maximised, no scroll bar of its own, the list
// where it was, its least size; what the frame needed goes with it).
QStringList ukladPoZamknieciuRamki(bool maksymalizowane) {
    Szczep s;
    Szczep::rekord(1);
    const auto ustoi = [&s] {
        // (under a window manager: once the manager has framed and maximised it)
        if (QGuiApplication::platformName() == QLatin1String("xcb")) RamkaNaEkranie(s.okno);
        for (int i = 0; i < 5; ++i) {
            QApplication::processEvents();
            QTest::qWait(20);
        }
    };
    const auto maksymalnie = [&] {
        if (maksymalizowane) s.okno->showMaximized();
        ustoi();
    };
    s.otworz();
    ustoi();
    const QSize najmniejszy = s.okno->minimumSize();
    const auto miejsceListy = [&s] {
        auto* lista = s.c<QTableView>("DBGridPartia");
        return QRect(lista->mapTo(s.okno, QPoint(0, 0)), lista->size());
    };
    // the window as it stands maximised, made normal again, and maximised by the clerk with
    // the record's frame open
    maksymalnie();
    const QRect przedtem = miejsceListy();
    const QSize okno = s.okno->size();
    const auto jakPrzedtem = [&](const char* kiedy) {
        ustoi();
        QStringList w;
        if (maksymalizowane && !(s.okno->windowState() & Qt::WindowMaximized)) w << QStringLiteral("no longer maximised");
        // (a few pixels for the least size found again)
        if (const QSize n = s.okno->minimumSize(); n.width() > najmniejszy.width() + 6 || n.height() > najmniejszy.height() + 6)
            w << QStringLiteral("the least size %1×%2 kept, it opened with %3×%4")
                     .arg(n.width()).arg(n.height()).arg(najmniejszy.width()).arg(najmniejszy.height());
        if (s.okno->findChild<QScrollArea*>(QStringLiteral("PrzewijanieOkna"), Qt::FindDirectChildrenOnly))
            w << QStringLiteral("the window's content scrolls");
        // (a window left as it opens may have grown for the frame, or been placed again by the
        // manager: its list where it was, as high as the window lets it)
        if (maksymalizowane && s.okno->size() != okno)
            w << QStringLiteral("the window %1×%2, was %3×%4").arg(s.okno->width()).arg(s.okno->height()).arg(okno.width()).arg(okno.height());
        const QRect r = miejsceListy();
        const int nizej = std::max(0, okno.height() - s.okno->height());
        if (maksymalizowane ? r != przedtem
                            : r.topLeft() != przedtem.topLeft() || r.height() < przedtem.height() - nizej ||
                                  r.width() < przedtem.width() - std::max(0, okno.width() - s.okno->width()))
            w << QStringLiteral("the list at %1,%2 %3×%4, was %5,%6 %7×%8")
                     .arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height())
                     .arg(przedtem.x()).arg(przedtem.y()).arg(przedtem.width()).arg(przedtem.height());
        for (QString& l : w) l.prepend(QString::fromLatin1(kiedy) + QStringLiteral(": "));
        return w;
    };
    if (maksymalizowane) s.okno->showNormal();
    ustoi();
    s.klik("ComDodajPr");
    ustoi();
    maksymalnie();
    wypelnijCzystopis(s);
    s.c<QRadioButton>("OptionNie")->setChecked(true);
    s.klik("ComZapiszOnly");
    ustoi();
    QStringList wady;
    if (!s.fx.messages.entries.isEmpty()) wady << QStringLiteral("the save showed: ") + s.fx.messages.texts().join(QLatin1Char(' '));
    if (!s.c<QWidget>("FramePartia")->isVisible()) wady << QStringLiteral("the frame closed by its save");
    QTest::keyClick(s.okno->focusWidget() ? s.okno->focusWidget() : s.okno, Qt::Key_Escape);
    ustoi();
    if (s.c<QWidget>("FramePartia")->isVisible()) wady << QStringLiteral("the frame still open after Escape");
    wady << jakPrzedtem("after Escape");
    s.okno->hide();
    ustoi();
    s.okno->przygotuj();
    s.okno->show();
    maksymalnie();
    wady << jakPrzedtem("opened again");
    for (QString& l : wady) l.prepend(maksymalizowane ? QStringLiteral("maximised, ") : QStringLiteral("as opened, "));
    return wady;
}

int ukladSzczepieniaPodMenedzerem(const QStringList&) {
    if (!MenedzerDziecka()) return 0;
    return ZglosPodMenedzerem(ukladPoZamknieciuRamki(true) + ukladPoZamknieciuRamki(false), 2);
}

}  // namespace
TAVREL_CHILD(UkladSzczepieniaPodMenedzerem, ukladSzczepieniaPodMenedzerem)

class SzczepieniaOknoTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // A correction acts on the current row of its list (a record, a vaccinated animal's
    // number): the row is marked and in view while the frame is open and again after Escape
    // closes it, however far the list was scrolled away from it.
    void theRowACorrectionActsOnIsMarkedAndInView_data() { WierszePoprawek(QStringLiteral("number")); }
    void theRowACorrectionActsOnIsMarkedAndInView() {
        QFETCH(QString, przycisk);
        QFETCH(QString, siatka);
        QFETCH(QString, ramka);
        QFETCH(QSize, ekran);
        const test::Pulpit pulpit(ekran);
        Szczep s;
        for (int nr = 1; nr <= 40; ++nr) Szczep::rekord(nr, {{"NrGospod", QStringLiteral("%1-001").arg(100000000 + nr)}});
        // (the boars' numbers of the first and of the last record, whichever the list opens on)
        for (const int rekord : {1, 40})
            for (int nr = 1; nr <= 40; ++nr) Szczep::numer(rekord, "Knurow1", nr, QStringLiteral("N%1").arg(nr));
        s.otworz();
        WierszPoprawkiWidoczny(s.okno, przycisk, siatka, ramka);
    }

    // As a clerk opens it on a desktop, with a record loaded and its frame opened: the window
    // with its frame on the screen, every button and box whole ("Wyślij partię", "Wczytaj z
    // pliku", "Zamknij", the sample list's buttons, the frame "NOWE SZCZEPIENIE" with its
    // dates). With TAVREL_ZRZUTY set the pictures are saved there.
    void theWindowFitsADesktop_data() {
        QTest::addColumn<QSize>("ekran");
        QTest::newRow("1280x800") << QSize(1280, 800);
        QTest::newRow("1024x768") << QSize(1024, 768);
    }
    void theWindowFitsADesktop() {
        QFETCH(QSize, ekran);
        const QString rozmiar = QStringLiteral("_%1x%2").arg(ekran.width()).arg(ekran.height());
        Szczep s;
        Szczep::rekord(1);
        Szczep::numer(1, "Knurow1", 1, "A1");
        const test::Pulpit pulpit(ekran);
        s.otworz();
        QApplication::processEvents();
        QStringList wady = test::PozaEkranem(s.okno, "FormPartiaSzczep") + test::NieczytelneKontrolki(s.okno);
        for (const char* n : {"ComMail", "ComWczytPart", "ComZamk", "ComDodajG", "ComPoprawG", "ComUsunG"})
            QVERIFY2(s.c<QWidget>(n)->isVisible(), n);
        test::ZapiszObraz(s.okno, "FormPartiaSzczep" + rozmiar);
        s.klik("ComDodajPr");
        QApplication::processEvents();
        QVERIFY(s.c<QWidget>("FramePartia")->isVisible());
        s.wpisz("TextDataSzczep", "15.03.2024");
        QApplication::processEvents();
        wady << test::PozaEkranem(s.okno, "FramePartia") << test::NieczytelneKontrolki(s.okno);
        test::ZapiszObraz(s.okno, "FormPartiaSzczep_nowe" + rozmiar);
        QVERIFY2(wady.isEmpty(), qPrintable(wady.join('\n')));
    }

    // The window maximised on a desktop (and left as it opens), a record saved by "Za&pisz"
    // (its frame staying open) and the frame closed by Escape: the window stays maximised, its
    // content laid out as before the frame opened (the list where it was and as high, no
    // scroll bar of the window's own, its least size as it opened), and opened again it is as
    // it was; offscreen and under a window manager.
    void aSavedRecordsFrameClosedByEscapeLeavesTheLayout_data() { Pulpity(); }
    void aSavedRecordsFrameClosedByEscapeLeavesTheLayout() {
        QFETCH(QSize, ekran);
        const test::Pulpit pulpit(ekran);
        const QStringList wady = ukladPoZamknieciuRamki(true) + ukladPoZamknieciuRamki(false);
        QVERIFY2(wady.isEmpty(), qPrintable(wady.join(QLatin1Char('\n'))));
    }
    void aSavedRecordsFrameClosedByEscapeLeavesTheLayoutUnderAWindowManager_data() { Pulpity(); }
    void aSavedRecordsFrameClosedByEscapeLeavesTheLayoutUnderAWindowManager() {
        QFETCH(QSize, ekran);
        SprawdzPodMenedzerem(ekran, QStringLiteral("UkladSzczepieniaPodMenedzerem"));
    }

    // The vaccine register opened by "Edytuj" inside the record frame, and its entry frame
    // by "&Popraw", on a desktop: the record frame grows or scrolls so that every control
    // keeps its size ("Czystopis" Tak/Nie whole, two lines of "Uwagi do protokołu", the
    // vaccine's name and expiry date whole in their lists, the register's grid rows shown),
    // nothing beyond the window or scrolling sideways. With TAVREL_ZRZUTY set the pictures
    // are saved there.
    void theVaccineRegisterKeepsTheRecordReadable_data() {
        QTest::addColumn<QSize>("ekran");
        QTest::newRow("1280x800") << QSize(1280, 800);
        QTest::newRow("1024x768") << QSize(1024, 768);
    }
    void theVaccineRegisterKeepsTheRecordReadable() {
        QFETCH(QSize, ekran);
        const QString rozmiar = QStringLiteral("_%1x%2").arg(ekran.width()).arg(ekran.height());
        Szczep s;
        Szczep::rekord(1);
        g().BazaStale.insert("Szczepionka", {{"Nazwa", "Akipor 6.3 liofilizat"}, {"Seria", "S1"}, {"DataWaznosci", "30.06.2027"}});
        const test::Pulpit pulpit(ekran);
        s.otworz();
        s.klik("ComPopraw");
        s.combo("ComboSzczepionkaNazwa")->setCurrentIndex(0);
        s.combo("ComboSzczepionkaData")->setEditText(QStringLiteral("30.06.2027"));
        s.klik("ComSzczepionka");
        QVERIFY(s.c<QWidget>("FrameSz")->isVisible());
        QStringList wady = czytelnyRekord(s, "FormPartiaSzczep_szczepionka" + rozmiar);
        s.c<QTableView>("DBGridSz")->selectRow(0);
        s.klik("ComPoprawSz");
        QVERIFY(s.c<QWidget>("FrameSzEdycja")->isVisible());
        wady << czytelnyRekord(s, "FormPartiaSzczep_szczepionka_edycja" + rozmiar);
        QVERIFY2(wady.isEmpty(), qPrintable(wady.join('\n')));
    }

    void anEmptyMonth() {
        Szczep s;
        s.otworz();
        s.klik("ComPopraw");
        s.klik("ComUsun");
        QVERIFY(s.fx.messages.entries.isEmpty());
        QVERIFY(!s.c<QWidget>("FramePartia")->isVisible());
        s.klik("ComDodajPr");
        QCOMPARE(s.e("TextNrPartii")->text(), QString("1"));
        QCOMPARE(s.c<QTableView>("DBGridPartiaG")->model()->rowCount(), 0);
    }

    void aNewRecordsProposals() {
        Szczep s;
        for (int nr : {1, 2, 7}) Szczep::rekord(nr);
        s.otworz();
        QCOMPARE(s.kolumna("DBGridPartia", 0), QStringList({"7", "2", "1"}));
        s.klik("ComDodajPr");
        QVERIFY(s.c<QWidget>("FramePartia")->isVisible());
        QCOMPARE(s.c<QGroupBox>("FramePartia")->title(), QString("NOWE SZCZEPIENIE"));
        QCOMPARE(s.e("TextNrPartii")->text(), QString("8"));
        QCOMPARE(s.e("TextPowiat")->text(), QString("1401"));
        QCOMPARE(s.e("TextNazPowiat")->text(), QString("Łódź"));
        QVERIFY(s.c<QRadioButton>("OptionNie")->isChecked());
        QCOMPARE(s.combo("ComboLecznica")->itemText(0), QString("Vet-Med — Zgierz — Długa 1"));
        QVERIFY(!s.c<QWidget>("ComDodajPr")->isEnabled());
        QVERIFY(!s.c<QWidget>("LabData")->isEnabled());
        QCOMPARE(s.okno->Tryb, QString("Dodaj"));
        QVERIFY(s.okno->NowaPartia);
        // choosing the practice lists its vets and takes the first
        s.combo("ComboLecznica")->setCurrentIndex(0);
        Q_EMIT s.combo("ComboLecznica")->activated(0);
        QCOMPARE(s.combo("ComboLekarz")->currentText(), QString("Jan Kos"));
        // Enter in the remarks breaks no line
        s.c<QPlainTextEdit>("TextUwagi")->setPlainText("ab");
        QTest::keyClick(s.c<QPlainTextEdit>("TextUwagi"), Qt::Key_Return);
        QCOMPARE(s.c<QPlainTextEdit>("TextUwagi")->toPlainText(), QString("ab"));
        s.klik("ComAnulujFr");
        QVERIFY(s.c<QWidget>("ComDodajPr")->isEnabled());
        QCOMPARE(Szczep::ile("Partia"), 3);
    }

    void aDraftIsSavedAndTheListStandsOnIt() {
        Szczep s;
        Szczep::rekord(1);
        s.otworz();
        s.klik("ComDodajPr");
        s.klik("ComZapiszFr");
        QVERIFY(s.fx.messages.entries.isEmpty());
        QVERIFY(!s.c<QWidget>("FramePartia")->isVisible());
        QVERIFY(s.okno->Zapisano);
        QVERIFY(!s.okno->NowaPartia);
        QCOMPARE(s.okno->Tryb, QString());
        QCOMPARE(Szczep::ile("Partia"), 2);
        QCOMPARE(s.okno->zrodloPartii()->tekst("Partia"), QString("2"));
        QVERIFY(s.c<QWidget>("ComDodajPr")->isEnabled());
    }

    // The record saved and its frame closed ("Zapisz i zamknij", by its key): the focus back on
    // "Dodaj", which opened the frame, shown.
    void theFocusGoesBackToDodajAfterTheSave() {
        Szczep s;
        Szczep::rekord(1);
        s.otworz();
        for (const char* p : {"ComDodajPr", "ComZapiszFr"}) {
            QApplication::processEvents();
            QWidget* b = s.c<QWidget>(p);
            QVERIFY2(b->isVisible() && test::DajFokus(b), p);
            QTest::keyClick(b, Qt::Key_Space);
        }
        QVERIFY(s.fx.messages.entries.isEmpty());
        QVERIFY(!s.c<QWidget>("FramePartia")->isVisible());
        QWidget* dodaj = s.c<QWidget>("ComDodajPr");
        QTest::qWaitFor([&] { return s.okno->focusWidget() == dodaj; }, 1000);
        QCOMPARE(s.okno->focusWidget() ? s.okno->focusWidget()->objectName() : QStringLiteral("nothing"), QStringLiteral("ComDodajPr"));
        QVERIFY(test::FokusNaObrazie(dodaj));
    }

    void aRefusalLeavesTheFrameOpenWithItsFocus() {
        Szczep s;
        s.otworz();
        s.klik("ComDodajPr");
        s.wpisz("TextPowiat", "1401 ");
        s.wpisz("TextGmina", "Zgierz");
        s.klik("ComZapiszFr");
        QCOMPARE(s.fx.messages.titles(), QStringList{"OSTRZEŻENIE"});
        QVERIFY(s.c<QWidget>("FramePartia")->isVisible());
        QCOMPARE(s.okno->focusWidget(), s.c<QWidget>("ComAnulujFr"));
        QCOMPARE(s.e("TextGmina")->text(), QString("Zgierz"));
        QCOMPARE(Szczep::ile("Partia"), 0);
        QCOMPARE(s.okno->Tryb, QString("Dodaj"));
        QVERIFY(s.okno->NowaPartia);
    }

    // Two vaccines told apart by the end of their long names, picked in a new record on a
    // desktop: the expiry date list shows a whole date, and the name list, whose room cannot
    // hold such a name, shows every name whole in its open list and the picked one on hover.
    void aPickedVaccineShowsWhole_data() {
        QTest::addColumn<QSize>("ekran");
        QTest::newRow("1280x800") << QSize(1280, 800);
        QTest::newRow("1024x768") << QSize(1024, 768);
    }
    void aPickedVaccineShowsWhole() {
        QFETCH(QSize, ekran);
        Szczep s;
        g().BazaStale.insert("Szczepionka", {{"Nazwa", "Akipor"}, {"Seria", "S0"}, {"DataWaznosci", "30.06.2026"}});
        const test::Pulpit pulpit(ekran);
        s.otworz();
        QApplication::processEvents();
        s.klik("ComDodajPr");
        // the two added through the register while the record is open
        for (const char* n : {"Akipor 6.3 liofilizat i rozpuszczalnik do sporządzania zawiesiny dla świń, szczepionka żywa",
                              "Akipor 6.3 liofilizat i rozpuszczalnik do sporządzania zawiesiny dla świń, szczepionka martwa"}) {
            s.klik("ComSzczepionka");
            s.klik("ComDodajSz");
            s.wpisz("TextSzNazwa", QString::fromUtf8(n));
            s.wpisz("TextSzSeria", "S1");
            s.wpisz("TextSzData", "31.05.2027");
            s.klik("ComZapiszSz");
            s.klik("ComZamkSz");
        }
        QApplication::processEvents();
        QComboBox* nazwa = s.combo("ComboSzczepionkaNazwa");
        QCOMPARE(nazwa->count(), 3);
        nazwa->setCurrentIndex(nazwa->findText("szczepionka żywa", Qt::MatchEndsWith));
        Q_EMIT nazwa->activated(nazwa->currentIndex());
        QApplication::processEvents();
        QCOMPARE(s.combo("ComboSzczepionkaData")->currentText(), QString("31.05.2027"));
        const QStringList w = test::ListyWezszeNizWpisy(s.okno) + test::NieczytelneKontrolki(s.okno);
        QVERIFY2(w.isEmpty(), qPrintable(w.join('\n')));
    }

    // A herd number of 15 characters in a box whose column holds 13: typed, the 14th key is
    // refused; pasted by the box's menu "Wklej", the paste is refused whole (the box keeps what
    // it had); put in by the herd-seat register's pick it stays whole, and "Zapisz" refuses it
    // in Polish before anything is written, the frame open with the typing, the list's buttons
    // as the frame set them and the focus on the box. Cut to 13 it is written.
    void aValueLongerThanItsColumnIsRefusedBeforeTheSave() {
        Szczep s;
        s.otworz();
        s.klik("ComDodajPr");
        wypelnijCzystopis(s);
        QLineEdit* nr = s.e("TextNrGospodarstwa");
        QCOMPARE(DlugoscPola(nr), 13);
        const QString dlugi = QStringLiteral("PL123456789-001");
        nr->clear();
        QVERIFY(DajFokus(nr));
        QTest::keyClicks(nr, dlugi.left(14));
        QCOMPARE(nr->text(), dlugi.left(13));
        nr->setText(QStringLiteral("PL1"));
        {
            const QString poprzedni = QGuiApplication::clipboard()->text();
            const auto przywroc = qScopeGuard([&] { QGuiApplication::clipboard()->setText(poprzedni); });
            QGuiApplication::clipboard()->setText(dlugi);
            nr->selectAll();
            nr->paste();
        }
        QCOMPARE(nr->text(), QStringLiteral("PL1"));
        QVERIFY(slowniki::PobierzSiedzibe("Szczep", {dlugi, "Kowalski Jan", "Zgierz", "Polna 5", "Zgierz"}));
        QCOMPARE(nr->text(), dlugi);
        s.fx.messages.clear();
        QVERIFY(DajFokus(s.c<QWidget>("ComZapiszFr")));
        s.klik("ComZapiszFr");
        QCOMPARE(s.fx.messages.texts(), QStringList{"Pole „Nr siedziby stada” mieści najwyżej 13 znaków."});
        QCOMPARE(s.fx.messages.titles(), QStringList{"INFORMACJA"});
        QVERIFY(s.c<QWidget>("FramePartia")->isVisible());
        QCOMPARE(s.okno->focusWidget(), static_cast<QWidget*>(nr));
        QCOMPARE(nr->text(), dlugi);
        QCOMPARE(s.e("TextWlasciciel")->text(), QString("Kowalski Jan"));
        for (const char* b : {"ComUsun", "ComPopraw", "ComDodajPr", "ComDrukuj", "ComWczytPart", "ComZamk"})
            QVERIFY2(!s.c<QWidget>(b)->isEnabled(), b);
        QCOMPARE(s.okno->Tryb, QString("Dodaj"));
        QCOMPARE(Szczep::ile("Partia"), 0);
        // The box may be shortened, never lengthened, while it holds the longer value.
        QVERIFY(DajFokus(nr));
        nr->end(false);
        QTest::keyClick(nr, Qt::Key_Backspace);
        QTest::keyClick(nr, Qt::Key_Backspace);
        QCOMPARE(nr->text(), dlugi.left(13));
        QTest::keyClick(nr, Qt::Key_1);
        QCOMPARE(nr->text(), dlugi.left(13));
        s.fx.messages.clear();
        s.klik("ComZapiszFr");
        QVERIFY2(!s.fx.messages.texts().join("").contains("Pole „"), qPrintable(s.fx.messages.texts().join('\n')));
        QCOMPARE(Szczep::ile("Partia", "NrGospod = 'PL123456789-0'"), 1);
    }

    // The numbers need a stored record: refused before "Za&pisz", offered after it, and the
    // fair copy then passes once the count agrees.
    void numbersAfterTheRecordIsStored() {
        Szczep s;
        s.otworz();
        s.klik("ComDodajPr");
        wypelnijCzystopis(s);
        s.wpisz("TextTucznikow1", "79");
        s.wpisz("TextMacior1", "1");
        s.klik("ComMacior1");
        QCOMPARE(s.fx.messages.texts(), QStringList{"Nie można dodać numerów do niezapisanego szczepienia!\n"
                                                    "Kliknij przycisk Zapisz i wykonaj operację ponownie!"});
        QCOMPARE(s.okno->focusWidget(), s.c<QWidget>("ComZapiszOnly"));
        s.fx.messages.clear();
        s.c<QRadioButton>("OptionNie")->setChecked(true);
        s.klik("ComZapiszOnly");
        QVERIFY(s.fx.messages.entries.isEmpty());
        QCOMPARE(s.c<QGroupBox>("FramePartia")->title(), QString("EDYCJA SZCZEPIENIA"));
        QCOMPARE(s.okno->focusWidget(), s.c<QWidget>("ComAnulujFr"));
        QCOMPARE(s.okno->Tryb, QString("Popraw"));
        // the fair copy is refused while the sow has no number
        s.c<QRadioButton>("OptionTak")->setChecked(true);
        s.klik("ComZapiszFr");
        QCOMPARE(s.fx.messages.titles(), QStringList{"KONTROLA POPRAWNOŚCI"});
        s.fx.messages.clear();
        s.klik("ComMacior1");
        QVERIFY(s.c<QWidget>("FramePartiaG")->isVisible());
        QCOMPARE(s.e("TextLp")->text(), QString("1"));
        QCOMPARE(s.c<QLabel>("LabTypD")->text(), QString("macior"));
        s.wpisz("TextNr", " PL77 ");
        s.klik("ComZapiszFrNaPIW");
        QVERIFY(s.fx.messages.entries.isEmpty());
        QVERIFY(!s.c<QWidget>("FramePartiaG")->isVisible());
        QCOMPARE(s.c<QLabel>("DBGridPartiaGCaption")->text(), QString("ILOŚĆ SZTUK: 1"));
        QCOMPARE(s.kolumna("DBGridPartiaG", 3), QStringList{"PL77"});
        s.klik("ComZapiszFr");
        QVERIFY(s.fx.messages.entries.isEmpty());
        QCOMPARE(g().BazaProgramu.scalar("SELECT Czystopis FROM Partia").toString(), QString("T"));
        // the joined numbers of the protocol
        QCOMPARE(s.okno->UstawCiag("Macior1"), QString("PL77"));
    }

    void nextNumberOffersTheFollowingOrdinal() {
        Szczep s;
        Szczep::rekord(1);
        Szczep::numer(1, "Knurow1", 1, "A");
        Szczep::numer(1, "Knurow1", 2, "B");
        Szczep::numer(1, "Knurow1", 5, "C");
        s.otworz();
        QCOMPARE(s.c<QLabel>("DBGridPartiaGCaption")->text(), QString("ILOŚĆ SZTUK: 3"));
        s.c<QCheckBox>("CheckNast")->setChecked(true);
        s.klik("ComDodajG");
        QCOMPARE(s.e("TextLp")->text(), QString("6"));
        s.wpisz("TextLp", "7");
        s.wpisz("TextNr", "D");
        s.klik("ComZapiszFrNaPIW");
        QVERIFY(s.c<QWidget>("FramePartiaG")->isVisible());
        QCOMPARE(s.e("TextLp")->text(), QString("8"));
        QCOMPARE(s.e("TextNr")->text(), QString());
        s.wpisz("TextNr", "A");
        s.klik("ComZapiszFrNaPIW");
        QCOMPARE(s.fx.messages.titles(), QStringList{"KONTROLA POPRAWNOŚCI"});
        s.klik("ComAnulujFrNaPIW");
        QCOMPARE(Szczep::ile("Badanie"), 4);
        // delete one: No keeps it, Yes deletes it
        s.klik("ComUsunG");
        QCOMPARE(Szczep::ile("Badanie"), 4);
        s.fx.messages.answer(msg::Answer::Yes);
        s.klik("ComUsunG");
        QCOMPARE(Szczep::ile("Badanie"), 3);
        QCOMPARE(s.c<QLabel>("DBGridPartiaGCaption")->text(), QString("ILOŚĆ SZTUK: 3"));
    }

    void editShowsTheStoredRound() {
        Szczep s;
        Szczep::rekord(1, {{"BadanieNr", QVariant()}, {"Czystopis", "N"}});
        Szczep::rekord(2, {{"BadanieNr", "2"}});
        s.otworz();
        s.klik("ComPopraw");
        QVERIFY(s.c<QCheckBox>("OptionBad2")->isChecked());
        QVERIFY(s.c<QRadioButton>("OptionTak")->isChecked());
        QCOMPARE(s.okno->focusWidget(), s.c<QWidget>("ComZapiszFr"));
        s.klik("ComAnulujFr");
        s.okno->zrodloPartii()->ustawPozycje(1);
        s.klik("ComPopraw");
        for (const char* o : {"OptionBad1", "OptionBad2", "OptionBad3", "OptionBadM"}) QVERIFY(!s.c<QCheckBox>(o)->isChecked());
        QVERIFY(s.c<QRadioButton>("OptionNie")->isChecked());
        // the status of boars at the mating point clears the three rounds
        s.klik("OptionBad3");
        s.combo("ComboStatus")->setCurrentIndex(2);
        Q_EMIT s.combo("ComboStatus")->activated(2);
        QVERIFY(!s.c<QCheckBox>("OptionBad3")->isChecked());
    }

    void deleteAsksAndTakesTheNumbers() {
        Szczep s;
        Szczep::rekord(1);
        Szczep::rekord(2);
        Szczep::numer(2, "Macior1", 1, "A");
        Szczep::numer(1, "Macior1", 1, "B");
        s.otworz();
        s.klik("ComUsun");
        QCOMPARE(s.fx.messages.texts(), QStringList{"Czy na pewno usunąć zaznaczoną partię?"});
        QCOMPARE(s.fx.messages.entries[0].box.defaultAnswer, msg::Answer::No);
        QCOMPARE(Szczep::ile("Partia"), 2);
        s.fx.messages.answer(msg::Answer::Yes);
        s.klik("ComUsun");
        QCOMPARE(Szczep::ile("Partia"), 1);
        QCOMPARE(Szczep::ile("Badanie"), 1);
        QCOMPARE(s.kolumna("DBGridPartia", 0), QStringList{"1"});
    }

    void headerClicksOrderTheList() {
        Szczep s;
        Szczep::rekord(1, {{"DataSzczep", QDate(2024, 3, 2)}, {"Status", "b"}});
        Szczep::rekord(2, {{"DataSzczep", QDate(2024, 3, 1)}, {"Status", "a"}});
        s.otworz();
        auto* h = s.c<QTableView>("DBGridPartia")->horizontalHeader();
        Q_EMIT h->sectionClicked(3);
        QCOMPARE(s.okno->PorzadekListy, QString("DataSzczep ASC"));
        QCOMPARE(s.kolumna("DBGridPartia", 0), QStringList({"2", "1"}));
        Q_EMIT h->sectionClicked(3);
        QCOMPARE(s.okno->PorzadekListy, QString("DataSzczep DESC"));
        QCOMPARE(s.kolumna("DBGridPartia", 0), QStringList({"1", "2"}));
        Q_EMIT h->sectionClicked(15);
        QCOMPARE(s.okno->PorzadekListy, QString("Status ASC"));
        // an opening returns the list to the newest first
        s.okno->przygotuj();
        QCOMPARE(s.kolumna("DBGridPartia", 0), QStringList({"2", "1"}));
    }

    // At 1024 x 768 the open record frame lies inside the window and over no list.
    void theRecordFrameFitsTheScreen() {
        Szczep s;
        for (int nr : {1, 2, 3}) Szczep::rekord(nr);
        s.otworz();
        s.okno->resize(1024, 768);
        s.klik("ComPopraw");
        QApplication::processEvents();
        QWidget* ramka = s.c<QWidget>("FramePartia");
        QVERIFY(s.okno->rect().contains(ramka->geometry()));
        for (const char* lista : {"DBGridPartia", "DBGridPartiaG"}) {
            QWidget* l = s.c<QWidget>(lista);
            if (l->isVisible()) QVERIFY2(!l->geometry().intersects(ramka->geometry()), lista);
        }
        const QString katalog = qEnvironmentVariable("TAVREL_ZRZUTY");
        if (!katalog.isEmpty()) QVERIFY(s.okno->grab().save(QDir(katalog).filePath("FormPartiaSzczep.png")));
    }

    void theDatePickerKeepsTheWorkingMonth_data() {
        QTest::addColumn<QDate>("wybrana");
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<int>("komunikatow");
        QTest::newRow("working month") << QDate(2024, 3, 2) << "02.03.2024" << 0;
        QTest::newRow("another month") << QDate(2024, 4, 2) << "" << 1;
        QTest::newRow("another year") << QDate(2023, 3, 2) << "" << 1;
    }
    void theDatePickerKeepsTheWorkingMonth() {
        QFETCH(QDate, wybrana);
        QFETCH(QString, tekst);
        QFETCH(int, komunikatow);
        Szczep s;
        s.otworz();
        s.klik("ComDodajPr");
        QTimer::singleShot(0, [wybrana] {
            FormKalendarz1::instancja()->kalendarz()->setSelectedDate(wybrana);
            FormKalendarz1::instancja()->accept();
        });
        s.klik("ComDataSzczep");
        QCOMPARE(s.e("TextDataSzczep")->text(), tekst);
        QCOMPARE(s.fx.messages.entries.size(), komunikatow);
        if (komunikatow)
            QCOMPARE(s.fx.messages.texts().first(),
                     "Wybrany rok i miesiąc: " + wybrana.toString("dd.MM.yyyy") +
                         " są niezgodne z datą ustawioną w programie!\nWybierz datę ponownie w ramach aktualnie ustawionego m-ca!");
    }

    // A fresh installation's first month: the chain that made the month file made the
    // vaccine register too, so the window fills its vaccine lists without a word and
    // "Edytuj" opens the register.
    void aFirstMonthHasTheVaccineRegister() {
        Szczep s;
        QVERIFY(g().BazaStale.hasTable("Szczepionka"));
        g().BazaStale.insert("Szczepionka", {{"Nazwa", "Akipor"}, {"Seria", "S1"}, {"DataWaznosci", "31.12.2025"}});
        s.otworz();
        QCOMPARE(s.fx.messages.texts(), QStringList{});
        s.klik("ComDodajPr");
        QCOMPARE(s.combo("ComboSzczepionkaNazwa")->itemText(0), QString("Akipor"));
        s.klik("ComSzczepionka");
        QCOMPARE(s.fx.messages.texts(), QStringList{});
        QVERIFY(s.c<QWidget>("FrameSz")->isVisible());
        QCOMPARE(s.c<QTableView>("DBGridSz")->model()->rowCount(), 1);
    }

    void theVaccineRegister() {
        Szczep s;
        s.otworz();
        s.klik("ComDodajPr");
        s.klik("ComSzczepionka");
        QVERIFY(s.c<QWidget>("FrameSz")->isVisible());
        // "&Pobierz" and "&Popraw" of an empty register do nothing
        s.klik("ComPobierzSz");
        s.klik("ComPoprawSz");
        QVERIFY(s.c<QWidget>("FrameSz")->isVisible());
        QVERIFY(!s.c<QWidget>("FrameSzEdycja")->isVisible());
        s.klik("ComDodajSz");
        QCOMPARE(s.c<QGroupBox>("FrameSzEdycja")->title(), QString("NOWA SZCZEPIONKA"));
        QVERIFY(!s.c<QWidget>("ComZamkSz")->isEnabled());
        s.wpisz("TextSzNazwa", "   ");
        s.klik("ComZapiszSz");
        QCOMPARE(s.fx.messages.texts(), QStringList{"Wpisz nazwę!"});
        s.fx.messages.clear();
        s.wpisz("TextSzNazwa", " Akipor's ");
        s.wpisz("TextSzSeria", " S7 ");
        s.klik("ComZapiszSz");
        QCOMPARE(s.fx.messages.texts(), QStringList{"Wybierz datę ważności!"});
        QCOMPARE(s.okno->focusWidget(), s.c<QWidget>("ComSzData"));
        s.fx.messages.clear();
        s.wpisz("TextSzData", "31.12.2025");
        s.klik("ComZapiszSz");
        QVERIFY(s.fx.messages.entries.isEmpty());
        QVERIFY(!s.c<QWidget>("FrameSzEdycja")->isVisible());
        QVERIFY(s.c<QWidget>("ComZamkSz")->isEnabled());
        QCOMPARE(g().BazaStale.scalar("SELECT Nazwa FROM Szczepionka").toString(), QString("Akipor's"));
        // the new vaccine is in the hint lists; picking its name fills series and date
        QCOMPARE(s.combo("ComboSzczepionkaNazwa")->itemText(0), QString("Akipor's"));
        QCOMPARE(s.combo("ComboSzczepionkaSeria")->itemText(0), QString("S7"));
        s.combo("ComboSzczepionkaNazwa")->setCurrentIndex(0);
        Q_EMIT s.combo("ComboSzczepionkaNazwa")->activated(0);
        QCOMPARE(s.combo("ComboSzczepionkaData")->currentText(), QString("31.12.2025"));
        // the edit changes that row only
        s.klik("ComPoprawSz");
        QCOMPARE(s.c<QGroupBox>("FrameSzEdycja")->title(), QString("EDYCJA SZCZEPIONKI"));
        s.wpisz("TextSzSeria", "S8");
        s.klik("ComZapiszSz");
        QCOMPARE(g().BazaStale.scalar("SELECT count(*) FROM Szczepionka").toInt(), 1);
        QCOMPARE(g().BazaStale.scalar("SELECT Seria FROM Szczepionka").toString(), QString("S8"));
        // take into the record
        s.wpisz("ComboSzczepionkaSeria", "");
        s.klik("ComPobierzSz");
        QVERIFY(!s.c<QWidget>("FrameSz")->isVisible());
        QCOMPARE(s.combo("ComboSzczepionkaSeria")->currentText(), QString("S8"));
        // the delete asks; Yes deletes and the lists no longer offer it
        s.klik("ComSzczepionka");
        s.fx.messages.answer(msg::Answer::Yes);
        s.klik("ComUsunSz");
        QCOMPARE(s.fx.messages.texts(), QStringList{"Czy na pewno usunąć szczepionkę: Akipor's?"});
        QCOMPARE(g().BazaStale.scalar("SELECT count(*) FROM Szczepionka").toInt(), 0);
        QCOMPARE(s.combo("ComboSzczepionkaNazwa")->count(), 0);
        // the record frame's cancel hides the register with an edit open
        s.klik("ComDodajSz");
        s.klik("ComAnulujFr");
        QVERIFY(!s.c<QWidget>("FrameSz")->isVisible());
        QVERIFY(s.c<QWidget>("ComZamkSz")->isEnabled());
    }

    // The herd seat from the plan (the commune too) and from the register (the commune
    // kept); the focus then to the status list, or to an owner left empty.
    void theHerdSeatLookup() {
        Szczep s;
        s.otworz();
        s.klik("ComDodajPr");
        s.wpisz("TextGmina", "Stara");
        QVERIFY(s.c<QCheckBox>("CheckPobierzPlan")->isChecked());
        QString kod;
        wspolne::UstawPlanBadan([&](const QString& k) {
            kod = k;
            sql::Database b = sql::Database::create(s.fx.local(R"(R:\Dane\plan.mdb)"));
            b.createTable({"SWINIE",
                           {{"NR_STADA", sql::Typ::Text, 13, true}, {"NAZWISKOLUBNAZWA", sql::Typ::Text, 100, true},
                            {"IMIELUBNAZWASKROCONA", sql::Typ::Text, 100, true}, {"MIEJSCOWOSC", sql::Typ::Text, 100, true},
                            {"ULICA", sql::Typ::Text, 100, true}, {"POSESJA", sql::Typ::Text, 20, true},
                            {"LOKAL", sql::Typ::Text, 20, true}, {"GMINA", sql::Typ::Text, 50, true}}});
            b.insert("SWINIE", {{"NR_STADA", "PL123-001"}, {"NAZWISKOLUBNAZWA", "Nowakowska-Wiśniewska Gospodarstwo"},
                                {"IMIELUBNAZWASKROCONA", "Anna"}, {"MIEJSCOWOSC", "Lipno"}, {"ULICA", "Bardzo Długa Ulica"},
                                {"POSESJA", "12"}, {"LOKAL", "3"}, {"GMINA", " Lipno "}});
            plany::WpiszWybor("Szczep", *b.first("SELECT * FROM SWINIE"));
        });
        s.klik("ComPobGosp");
        wspolne::UstawPlanBadan({});
        QCOMPARE(kod, QString("Szczep"));
        QCOMPARE(s.e("TextNrGospodarstwa")->text(), QString("PL123-001"));
        QCOMPARE(s.e("TextWlasciciel")->text(), QString("Nowakowska-Wiśniewska Gospodar"));
        QCOMPARE(s.e("TextNrPosesja")->text(), QString("Bardzo Długa Ulica 1"));
        QCOMPARE(s.e("TextGmina")->text(), QString("Lipno"));
        QCOMPARE(s.okno->focusWidget(), s.c<QWidget>("ComboStatus"));
        // the herd-seat register's pick leaves the commune
        QVERIFY(slowniki::PobierzSiedzibe("Szczep", {"PL9-009", "Kos Jan", "Zgierz", "Polna 9", "Inna"}));
        QCOMPARE(s.e("TextNrGospodarstwa")->text(), QString("PL9-009"));
        QCOMPARE(s.e("TextWlasciciel")->text(), QString("Kos Jan"));
        QCOMPARE(s.e("TextGmina")->text(), QString("Lipno"));
    }
};

TAVREL_TEST(SzczepieniaOknoTest)
#include "test_szczepienia_okno.moc"
