// The Salmonella test window driven from the register through its controls (also on the
// server): the refusals of a new test, a new test filled from the flock and the farm (the
// owner completed from the selected test) and saved with its flock question, the
// correction, the reminder, a typed date that is no date named, the cancel, the deletion,
// the category's set-up, the date buttons with the appending list, the continuation panel,
// nothing opened over an open frame, and every field left by Tab with the window settling.
// The cases of the windows' layout and keys alone (the data they show read by the others)
// are not run again on the server.
#include "platform/desktop/pola/dlugosc_pola.h"
#include "core/FormKalendarz1.h"
#include "core/pickers.h"
#include "programmes/common/zrodlo_danych.h"
#include "programmes/salmonella/FormRaportSalmonella.h"
#include "programmes/salmonella/FormRaportSalmonellaB.h"
#include "programmes/salmonella/FormRaportSalmonellaCd.h"
#include "programmes/salmonella/badanie.h"
#include "programmes/salmonella/kategorie.h"
#include "platform/desktop/pola/pole_godziny.h"
#include "platform/desktop/geometria/ekran.h"
#include "support/dziecko.h"
#include "support/kontrolki.h"
#include "support/na_ekranie.h"
#include "support/pod_menedzerem.h"
#include "support/serwer.h"
#include "support/tabulatorem.h"
#include "support/testmain.h"
#include "test_ognisko_wspolne.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableView>
#include <QAbstractItemView>
#include <QApplication>
#include <QPointer>
#include <QTest>
#include <QTimer>

using namespace tavrel;
using namespace tavrel::test;
using namespace tavrel::salmonella;

namespace {

class OknoRaportuSalmonelli : public OknoPodTestem<FormRaportSalmonella> {
public:
    explicit OknoRaportuSalmonelli(const QString& kod = QStringLiteral("KN")) : kod_(kod) { s.plikSalmonelli(kod); }
    // Opened on the file's category, or on another one over the same file.
    FormRaportSalmonella* otworz(const QString& kod = {}) {
        const Kategoria& k = *KategoriaKodu(kod.isEmpty() ? kod_ : kod);
        if (!okno) okno = new FormRaportSalmonella(&s.glowne);
        okno->przygotuj(QStringLiteral("RAPORT - SALMONELLA - ") + k.tytul, k.klasa, k.podklasa);
        okno->hide();
        okno->show();
        s.fx.messages.clear();
        return okno;
    }
    // Farm 1 "123456789" (owner Nowak, no first name, no postcode) with flock 10 (henhouse
    // 3, flock 2, 2024, hall "A1") and its test 5; farm 2's test 9.
    void dane() const {
        s.b().insert(QStringLiteral("Ferma"), {{"IdFerma", 1},
                                               {"WNI", "123456789"},
                                               {"Nazwisko", "Nowak"},
                                               {"Imie", ""},
                                               {"Miejscowosc", "Łowicz"},
                                               {"KodPocztowy", "__-___"}});
        s.b().insert(QStringLiteral("Stado"), {{"IdStado", 10},
                                               {"IdFerma", 1},
                                               {"Kurnik", 3},
                                               {"HalaProdukcyjna", "A1"},
                                               {"KolejneStado", 2},
                                               {"Rok", "2024"}});
        s.b().insert(QStringLiteral("Badanie"), {{"IdBadanie", 5},
                                                 {"IdFerma", 1},
                                                 {"WNI", "stary"},
                                                 {"Kurnik", 3},
                                                 {"KolejneStado", 2},
                                                 {"Rok", "2024"},
                                                 {"Imie", "Ewa"},
                                                 {"Miejscowosc", "Bielawy"},
                                                 {"KodPocztowy", "99-400"},
                                                 {"NazwaSzczepionki", "Nobilis"},
                                                 {"TypProbki", "urzędowa rutynowa"},
                                                 {"Wynik", "dodatni"},
                                                 {"GodzPobrania", "09:30"},
                                                 {"DataPobrania", QDate(2024, 5, 2)},
                                                 {"PtakowWStadzieWDniuWstawienia", 1000},
                                                 {"Laboratorium", "ZHW Łódź"},
                                                 {"StwierdzonySerotyp", "S. Hadar"},
                                                 {"NrRachunkuZaBadaniaSalmonella", "R/1"}});
        s.b().insert(QStringLiteral("Badanie"), {{"IdBadanie", 9}, {"IdFerma", 2}});
        s.b().insert(QStringLiteral("Kurnik"),
                     {{"IdKurnik", 4}, {"IdFerma", 1}, {"WNI", "123456789"}, {"Kurnik", 3}, {"Nazwa", "K3"}, {"MaksymalnaObsada", 12000}});
    }
    // The register as a clerk opens it on the desktop: maximised, that is as large as the
    // working area less the frame the window system puts round it.
    void naPulpicie() const {
        okno->resize(ObszarEkranu(okno).size().shrunkBy(RamkaOkna(okno)));
        QApplication::processEvents();
    }
    FormRaportSalmonellaB* b() const { return okno->oknoBadania(); }
    // The test window's boxes, found in it: the farm frame has boxes of the same names.
    QLineEdit* e(const char* n) const { return Kontrolka<QLineEdit>(b(), n); }
    QComboBox* combo(const char* n) const { return Kontrolka<QComboBox>(b(), n); }
    bool wlaczone() const { return c<QWidget>("ComDodajB")->isEnabled() && c<QWidget>("DBGridBadanie")->isEnabled(); }
    QString tytul() const { return c<QGroupBox>("FrameB")->title(); }
    // What a user completes for the save to pass.
    void uzupelnij() const {
        e("TextB_PtakowWStadzieWDniuWstawienia")->setText(QStringLiteral("1200"));
        combo("ComboLaboratorium")->setCurrentText(QStringLiteral("ZHW Łódź"));
        combo("ComboWynik")->setCurrentText(QStringLiteral("ujemny"));
        combo("ComboTypProbki")->setCurrentText(QStringLiteral("właścicielska"));
    }
    QVariant pole(const char* kol, qint64 id) const {
        return s.b().scalar(QStringLiteral("SELECT ") + QLatin1String(kol) + QStringLiteral(" FROM Badanie WHERE IdBadanie = ?"),
                            {id});
    }
    QString kod_;
    Ognisko s;
};

}  // namespace

class SalmonellaBadanieOknoTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // On a desktop of either size the farm list's headings are whole and the test window
    // opened over the register shows every frame, label and box whole, none beyond the screen; each sample type reads whole in
    // its list (the list as wide as its widest entry, the entry's text as its tooltip). With
    // TAVREL_ZRZUTY set the pictures are saved there.
    void theWindowsReadWholeOnADesktop_data() {
        QTest::addColumn<QSize>("ekran");
        QTest::newRow("1280x800") << QSize(1280, 800);
        QTest::newRow("1024x768") << QSize(1024, 768);
    }
    void theWindowsReadWholeOnADesktop() {
        QFETCH(QSize, ekran);
        TAVREL_UKLAD_NA_PLIKACH();
        const QString rozmiar = QStringLiteral("_%1x%2").arg(ekran.width()).arg(ekran.height());
        OknoRaportuSalmonelli o;
        o.dane();
        const Pulpit pulpit(ekran);
        o.otworz();
        QApplication::processEvents();
        // the farm list's headings whole
        QStringList wady = UcieteNaglowki(o.okno, {QStringLiteral("DBGridFerma")});
        o.klik("ComDodajB");
        QApplication::processEvents();
        wady << PozaEkranem(o.b(), QStringLiteral("FormRaportSalmonellaB")) << NieczytelneKontrolki(o.b());
        ZapiszObraz(o.b(), QStringLiteral("FormRaportSalmonellaB") + rozmiar);
        QComboBox* typ = o.combo("ComboTypProbki");
        QVERIFY(typ->count() > 4);
        for (int i = 0; i < typ->count(); ++i) {
            const QString t = typ->itemText(i);
            QCOMPARE(typ->itemData(i, Qt::ToolTipRole).toString(), t);
            QVERIFY2(typ->view()->minimumWidth() > typ->view()->fontMetrics().horizontalAdvance(t), qPrintable(t));
        }
        QVERIFY2(wady.isEmpty(), qPrintable(wady.join('\n')));
    }

    // On a desktop of either size the switch of the test list covers no caption, heading or
    // button of the register (with the list's title naming the farm when ticked, or the flock),
    // the titles read whole, and the dates of the flock frame's test planning read whole. Each
    // state the register's buttons reach (the farm, flock, henhouse and test frames for a new
    // and the chosen record, the test window) on the screen, nothing scrolling sideways, every
    // caption, button, box and list whole (a closed list its value, or its value as a tooltip).
    void theRegisterShowsTheSwitchAndThePlanDatesWhole_data() { theWindowsReadWholeOnADesktop_data(); }
    void theRegisterShowsTheSwitchAndThePlanDatesWhole() {
        QFETCH(QSize, ekran);
        TAVREL_UKLAD_NA_PLIKACH();
        OknoRaportuSalmonelli o;
        o.dane();
        const Pulpit pulpit(ekran);
        o.otworz();
        o.naPulpicie();
        QCOMPARE(o.okno->size(), ekran.shrunkBy(RamkaOkna(o.okno)));
        QStringList wady;
        for (const bool wszystkie : {false, true}) {
            auto* przelacznik = o.c<QCheckBox>("CheckBadaniaAll");
            if (przelacznik->isChecked() != wszystkie) przelacznik->click();
            QApplication::processEvents();
            wady << Zakryte(o.okno, przelacznik);
            for (const char* n : {"LabDBGridFerma", "LabDBGridStado", "LabDBGridBadanie"})
                wady << NapisyWezszeNizTekst(o.c<QWidget>(n));
        }
        ZapiszObraz(o.okno, QStringLiteral("FormRaportSalmonella_%1x%2").arg(ekran.width()).arg(ekran.height()));
        wady << WadyWStanach(o.okno, QStringLiteral("FormRaportSalmonella"), ekran, 2);
        o.klik("ComPoprawS");
        QApplication::processEvents();
        QVERIFY(o.c<QWidget>("FrameS")->isVisible());
        for (const char* n : {"LabDataPlanBad1", "LabDataPlanBad2", "LabDataPlanBad3"}) {
            QLabel* l = o.c<QLabel>(n);
            QVERIFY(l->isVisible());
            wady << NapisyWezszeNizTekst(l);
        }
        ZapiszObraz(o.okno, QStringLiteral("FormRaportSalmonella_stado_%1x%2").arg(ekran.width()).arg(ekran.height()));
        QVERIFY2(wady.isEmpty(), qPrintable(wady.join('\n')));
    }

    // The register and each state its buttons reach tried from the keyboard (WadyKlawiatury):
    // the farm frame, its henhouse frame (new and edited) and the flock frame among them, each walked by Tab
    // as it is read without leaving it, Enter moving on, "Anuluj" asking.
    void theRegisterFromTheKeyboard() {
        TAVREL_UKLAD_NA_PLIKACH();
        OknoRaportuSalmonelli o;
        o.dane();
        const Pulpit pulpit(QSize(1280, 800));
        o.otworz();
        QStringList stany;
        const QStringList wady = WadyKlawiatury(o.okno, QStringLiteral("FormRaportSalmonella"), 2, nullptr, &stany);
        QVERIFY2(wady.isEmpty(), qPrintable(wady.join('\n')));
        for (const char* s : {"ComDodaj", "ComPopraw/ComDodajK", "ComPopraw/ComPoprawK", "ComDodajS", "ComPoprawS"})
            QVERIFY2(stany.contains(QStringLiteral("FormRaportSalmonella/") + QString::fromLatin1(s)), qPrintable(stany.join(", ")));
    }

    // Every field of the register, in each state its buttons reach (the farm and flock frames
    // among them), left by Tab on both desktops and in a window the clerk made small (its
    // frames' rows wrapped as far as they go): the window answers and settles after each move.
    void everyFieldIsLeftByTabAndTheWindowSettles_data() {
        QTest::addColumn<QSize>("ekran");
        QTest::addColumn<QSize>("okno");
        QTest::newRow("1280x800") << QSize(1280, 800) << QSize();
        QTest::newRow("1024x768") << QSize(1024, 768) << QSize();
        QTest::newRow("1024x768, the window 700x500") << QSize(1024, 768) << QSize(700, 500);
    }
    void everyFieldIsLeftByTabAndTheWindowSettles() {
        QFETCH(QSize, ekran);
        QFETCH(QSize, okno);
        TAVREL_UKLAD_NA_PLIKACH();
        OknoRaportuSalmonelli o;
        o.dane();
        const Pulpit pulpit(ekran);
        o.otworz();
        o.naPulpicie();
        if (!okno.isEmpty()) {
            o.okno->resize(okno);
            QApplication::processEvents();
        }
        const QStringList wady = TabulatoremWStanach(o.okno, QStringLiteral("FormRaportSalmonella"));
        QVERIFY2(wady.isEmpty(), qPrintable(wady.join('\n')));
    }

    // The register maximised as the program opens it, under a window manager on each
    // desktop: each state on the screen and readable (as the programme windows are), and
    // every field of each state left by Tab with the window settling.
    void theRegisterUnderAWindowManager_data() { Pulpity(); }
    void theRegisterUnderAWindowManager() {
        QFETCH(QSize, ekran);
        TAVREL_UKLAD_NA_PLIKACH();
        SprawdzPodMenedzerem(ekran, QStringLiteral("RejestrSalmonellaPodMenedzerem"));
    }

    void aNewTestNeedsAFlockThatLives() {
        OknoRaportuSalmonelli o;
        o.s.b().insert(QStringLiteral("Ferma"), {{"IdFerma", 1}, {"WNI", "123456789"}});
        o.otworz();
        o.klik("ComDodajB");
        QCOMPARE(o.s.fx.messages.texts(), QStringList{"Badanie jest powiązane ze stadem!\rPrzed dodaniem badania wprowadź "
                                                      "informacje dotyczące stada!"});
        QCOMPARE(o.s.fx.messages.titles(), QStringList{"INFORMACJA"});
        QVERIFY(o.b()->isHidden());
        QVERIFY(o.wlaczone());
        o.s.b().insert(QStringLiteral("Stado"), {{"IdStado", 1},
                                                 {"IdFerma", 1},
                                                 {"Kurnik", 1},
                                                 {"KolejneStado", 1},
                                                 {"Rok", "2024"},
                                                 {"DataLikwidacjiStada", QDate(2024, 4, 30)}});
        o.otworz();
        o.klik("ComDodajB");
        QCOMPARE(o.s.fx.messages.texts(),
                 QStringList{"Nie można dodać badania do stada, które ma ustawioną datę likwidacji stada!\r30.04.2024"});
        QVERIFY(o.b()->isHidden());
        QVERIFY(o.wlaczone());
    }

    void aNewTestIsFilledFromItsFlockAndFarmAndSaved() {
        OknoRaportuSalmonelli o;
        o.dane();
        o.otworz();
        QCOMPARE(o.okno->DataB->ile(), 1);
        o.klik("ComDodajB");
        QVERIFY(!o.b()->isHidden());
        QVERIFY(!o.wlaczone());
        QVERIFY(!o.c<QWidget>("ComPoprawB")->isEnabled());
        QCOMPARE(o.tytul(), QStringLiteral("NOWE BADANIE"));
        QCOMPARE(o.e("TextIDBadanie")->text(), QStringLiteral("10"));  // over the whole table
        QVERIFY(o.e("TextIDBadanie")->isHidden());
        QCOMPARE(o.e("TextB_WNI")->text(), QStringLiteral("123456789"));
        QCOMPARE(o.e("TextB_Kurnik")->text(), QStringLiteral("3"));
        QCOMPARE(o.e("TextB_HalaProdukcyjna")->text(), QStringLiteral("A1"));
        QCOMPARE(o.e("TextB_KolejneStado")->text(), QStringLiteral("2"));
        QCOMPARE(o.e("TextB_Rok")->text(), QStringLiteral("2024"));
        QVERIFY(o.e("TextB_Kurnik")->isReadOnly());
        QVERIFY(o.e("TextDataPobrania")->isReadOnly());
        // the farm's owner, its empty first name and postcode from the selected test
        QCOMPARE(o.e("TextNazwisko")->text(), QStringLiteral("Nowak"));
        QCOMPARE(o.e("TextImie")->text(), QStringLiteral("Ewa"));
        QCOMPARE(o.e("TextMiejscowosc")->text(), QStringLiteral("Łowicz"));
        QCOMPARE(o.e("MEBKodPoczt")->displayText(), QStringLiteral("99-400"));
        QCOMPARE(o.e("TextNazwaSzczepionki")->text(), QString());
        QCOMPARE(TekstJakMaska(o.e("MaskEdBoxGodzPobrania")), QStringLiteral("__:__"));
        QCOMPARE(o.combo("ComboWynik")->currentText(), QString());

        o.klik("ComZapiszFrB");
        QCOMPARE(o.s.fx.messages.texts(),
                 QStringList{"Uzupełnij pole:\rLiczba ptaków w stadzie w dniu wstawienia zgodnie z fakturą"});
        QVERIFY(!o.b()->isHidden());
        QCOMPARE(o.s.ile(QStringLiteral("Badanie")), 2);
        o.s.fx.messages.clear();

        o.uzupelnij();
        WybierzDate(QDate(2024, 5, 10));
        o.klik("ComDataPobrania");
        QCOMPARE(o.e("TextDataPobrania")->text(), QStringLiteral("10.05.2024"));
        o.e("MaskEdBoxGodzPobrania")->setText(QStringLiteral("0815"));
        o.klik("ComRozwin");
        QVERIFY(!o.b()->cd()->isHidden());
        o.e("TextNrSprawozdaniaBadanSalmonella")->setText(QStringLiteral("S/12"));
        o.c<QPlainTextEdit>("TextUwagiB")->setPlainText(QStringLiteral("pierwsza\ndruga"));
        o.klik("ComZwin");
        QVERIFY(o.b()->cd()->isHidden());
        // the henhouse has a positive official test: the reminder first, then the flock question
        o.s.fx.messages.answer(msg::Answer::Ok);
        o.s.fx.messages.answer(msg::Answer::Yes);
        o.klik("ComZapiszFrB");
        QCOMPARE(o.s.fx.messages.titles(), (QStringList{"INFORMACJA", "Automatyczne zaznaczenie!"}));
        QVERIFY(o.b()->isHidden());
        QVERIFY(o.wlaczone());
        QCOMPARE(o.s.ile(QStringLiteral("Badanie")), 3);
        QCOMPARE(o.pole("IdFerma", 10).toLongLong(), 1);
        QCOMPARE(o.pole("WNI", 10).toString(), QStringLiteral("123456789"));
        QCOMPARE(o.pole("Kurnik", 10).toInt(), 3);
        QCOMPARE(o.pole("Imie", 10).toString(), QStringLiteral("Ewa"));
        QCOMPARE(o.pole("KodPocztowy", 10).toString(), QStringLiteral("99-400"));
        QCOMPARE(o.pole("GodzPobrania", 10).toString(), QStringLiteral("08:15"));
        QCOMPARE(o.pole("GodzDoLab", 10).toString(), QStringLiteral("__:__"));
        QCOMPARE(o.pole("DataPobrania", 10).toDate(), QDate(2024, 5, 10));
        QVERIFY(o.pole("DataDoLab", 10).isNull());
        QVERIFY(o.pole("WiekTyg", 10).isNull());
        QCOMPARE(o.pole("PtakowWStadzieWDniuWstawienia", 10).toLongLong(), 1200);
        QCOMPARE(o.pole("NazwaSzczepionki", 10).toString(), QString());
        QCOMPARE(o.pole("NrSprawozdaniaBadanSalmonella", 10).toString(), QStringLiteral("S/12"));
        QCOMPARE(o.pole("Uwagi", 10).toString(), QStringLiteral("pierwsza\ndruga"));
        QCOMPARE(o.s.b().scalar(QStringLiteral("SELECT StadoZbadaneWRamachBadanWlascicielskich FROM Stado")).toString(),
                 QStringLiteral("tak"));
        // the flock's list shows the flag, the test list stands on the saved test
        QCOMPARE(o.okno->DataS->tekst(QStringLiteral("StadoZbadaneWRamachBadanWlascicielskich")), QStringLiteral("tak"));
        // the farm's count of flocks tested by the owner is recounted, stored and shown
        QCOMPARE(o.s.b().scalar(QStringLiteral("SELECT StadZbadanychWRamachBadanWlascicielskich FROM Ferma")).toInt(), 1);
        QCOMPARE(o.okno->DataF->tekst(QStringLiteral("StadZbadanychWRamachBadanWlascicielskich")), QStringLiteral("1"));
        QCOMPARE(o.okno->DataB->ile(), 2);
        QCOMPARE(o.okno->DataB->pole(QStringLiteral("IdBadanie")).toLongLong(), 10);
    }

    void aCorrectionKeepsItsRowAndANewTestAfterItStartsEmpty() {
        OknoRaportuSalmonelli o;
        o.dane();
        o.otworz();
        o.klik("ComPoprawB");
        QCOMPARE(o.tytul(), QStringLiteral("EDYCJA BADANIA"));
        QCOMPARE(o.e("TextIDBadanie")->text(), QStringLiteral("5"));
        QCOMPARE(o.e("TextB_WNI")->text(), QStringLiteral("123456789"));  // the farm's, not the stored one
        QCOMPARE(o.e("TextNazwaSzczepionki")->text(), QStringLiteral("Nobilis"));
        QCOMPARE(o.e("TextDataPobrania")->text(), QStringLiteral("02.05.2024"));
        QCOMPARE(o.e("MaskEdBoxGodzPobrania")->displayText(), QStringLiteral("09:30"));
        QCOMPARE(o.e("TextWiekTyg")->text(), QString());
        QCOMPARE(o.combo("ComboTypProbki")->currentText(), QStringLiteral("urzędowa rutynowa"));
        QCOMPARE(o.e("TextNrRachunkuZaBadaniaSalmonella")->text(), QStringLiteral("R/1"));
        o.e("TextWiekTyg")->setText(QStringLiteral("12"));
        o.s.fx.messages.answer(msg::Answer::No);
        o.klik("ComZapiszFrB");
        // a correction never shows the reminder; the official question is asked, No sets nothing
        QCOMPARE(o.s.fx.messages.titles(), QStringList{"Automatyczne zaznaczenie!"});
        QVERIFY(o.b()->isHidden());
        QCOMPARE(o.s.ile(QStringLiteral("Badanie")), 2);
        QCOMPARE(o.pole("WiekTyg", 5).toInt(), 12);
        QCOMPARE(o.pole("WNI", 5).toString(), QStringLiteral("123456789"));
        QVERIFY(o.s.b().scalar(QStringLiteral("SELECT StadoZbadaneWRamachBadanUrzedowych FROM Stado")).isNull());
        QCOMPARE(o.okno->DataB->pole(QStringLiteral("IdBadanie")).toLongLong(), 5);

        o.klik("ComDodajB");
        QCOMPARE(o.tytul(), QStringLiteral("NOWE BADANIE"));
        QCOMPARE(o.e("TextIDBadanie")->text(), QStringLiteral("10"));
        QCOMPARE(o.e("TextNazwaSzczepionki")->text(), QString());
        QCOMPARE(o.e("TextWiekTyg")->text(), QString());
        QCOMPARE(o.e("TextNrRachunkuZaBadaniaSalmonella")->text(), QString());
        QCOMPARE(o.combo("ComboTypProbki")->currentText(), QString());
        // a new test in a henhouse with a positive official test: the reminder, then the save
        o.uzupelnij();
        o.s.fx.messages.clear();
        o.s.fx.messages.answer(msg::Answer::Ok);
        o.s.fx.messages.answer(msg::Answer::No);
        o.klik("ComZapiszFrB");
        QCOMPARE(o.s.fx.messages.texts().value(0),
                 QStringLiteral("Zaplanuj datę pobrania próbek w stadzie w wieku 24 +/- dwa tygodnie!"));
        QCOMPARE(o.s.fx.messages.titles(), (QStringList{"INFORMACJA", "Automatyczne zaznaczenie!"}));
        QCOMPARE(o.s.ile(QStringLiteral("Badanie")), 3);
        QVERIFY(o.s.b().scalar(QStringLiteral("SELECT StadoZbadaneWRamachBadanWlascicielskich FROM Stado")).isNull());
    }

    void everyColumnIsWrittenAndReadBack() {
        OknoRaportuSalmonelli o;
        o.dane();
        o.otworz();
        o.klik("ComPoprawB");
        const QMap<QString, QString> stale{{"TypProbki", "właścicielska"}, {"Wynik", "ujemny"},
                                           {"Laboratorium", "ZHW Opole"},  {"PoprzedniRok", "2023"},
                                           {"KodPocztowy", "99-423"},      {"GodzPobrania", "08:15"},
                                           {"GodzDoLab", "09:45"},         {"McPrzeslaniaInformacjiStwierdzenieSerotypu", "maj"},
                                           {"Uwagi", "pierwsza\ndruga"}};
        const QStringList tozsamosc{"IdBadanie", "IdFerma", "WNI", "Kurnik", "KolejneStado", "Rok"};
        QMap<QString, QString> wpisane;
        int i = 0;
        for (const wspolne::PolePojedynczej& p : PolaBadaniaOkna()) {
            if (tozsamosc.contains(p.kolumna)) continue;
            ++i;
            QString t = stale.value(p.kolumna);
            if (t.isEmpty()) {
                if (p.regula == wspolne::RegulaPola::Data) t = QDate(2024, 5, i / 2).toString(QStringLiteral("dd.MM.yyyy"));
                else if (p.regula == wspolne::RegulaPola::Calkowita) t = QString::number(i);
                else t = QStringLiteral("t") + QString::number(i);
            }
            wspolne::UstawTekstKontrolki(Kontrolka<QWidget>(o.b(), qPrintable(p.kontrolka)), t);
            wpisane.insert(p.kolumna, t);
        }
        QCOMPARE(wpisane.size(), 57);
        o.s.fx.messages.answer(msg::Answer::No);
        o.klik("ComZapiszFrB");
        QCOMPARE(o.s.fx.messages.titles(), QStringList{"Automatyczne zaznaczenie!"});
        QVERIFY(o.b()->isHidden());
        const auto r = o.s.b().first(QStringLiteral("SELECT * FROM Badanie WHERE IdBadanie = 5"));
        for (auto it = wpisane.cbegin(); it != wpisane.cend(); ++it) {
            const QVariant v = r->value(it.key());
            const bool data = KontrolkaBadania(it.key()).startsWith(QLatin1String("TextData"));
            const QString zapisane = data ? v.toDate().toString(QStringLiteral("dd.MM.yyyy")) : v.toString();
            QCOMPARE(zapisane, it.value());
        }
        QCOMPARE(r->value(QStringLiteral("WNI")).toString(), QStringLiteral("123456789"));
        QCOMPARE(r->value(QStringLiteral("IdFerma")).toLongLong(), 1);
        // read back into both windows as written
        o.klik("ComPoprawB");
        for (auto it = wpisane.cbegin(); it != wpisane.cend(); ++it) {
            QWidget* w = Kontrolka<QWidget>(o.b(), qPrintable(KontrolkaBadania(it.key())));
            const auto* e = qobject_cast<QLineEdit*>(w);
            QCOMPARE(e && !e->inputMask().isEmpty() ? e->displayText() : wspolne::TekstKontrolki(w), it.value());
        }
        o.klik("ComAnulujFrB");
    }

    void theFlagGoesToTheTestsOwnFlock() {
        OknoRaportuSalmonelli o;
        o.dane();
        o.s.b().insert(QStringLiteral("Stado"),
                       {{"IdStado", 11}, {"IdFerma", 1}, {"Kurnik", 4}, {"KolejneStado", 1}, {"Rok", "2024"}});
        o.otworz();
        // another flock selected, the farm's tests listed: the test of flock 10 corrected
        o.okno->DataS->ustawPozycje(1);
        QCOMPARE(o.okno->DataS->pole(QStringLiteral("IdStado")).toLongLong(), 11);
        o.c<QCheckBox>("CheckBadaniaAll")->click();
        QCOMPARE(o.okno->DataB->pole(QStringLiteral("IdBadanie")).toLongLong(), 5);
        o.klik("ComPoprawB");
        o.s.fx.messages.answer(msg::Answer::Yes);
        o.klik("ComZapiszFrB");
        QCOMPARE(o.s.fx.messages.titles(), QStringList{"Automatyczne zaznaczenie!"});
        const auto flaga = [&](int id) {
            return o.s.b()
                .scalar(QStringLiteral("SELECT StadoZbadaneWRamachBadanUrzedowych FROM Stado WHERE IdStado = ?"), {id})
                .toString();
        };
        QCOMPARE(flaga(10), QStringLiteral("tak"));
        QCOMPARE(flaga(11), QString());
        // the list keeps the farm's tests and stands on the saved one
        QCOMPARE(o.okno->DataB->ile(), 1);
        QCOMPARE(o.okno->DataB->pole(QStringLiteral("IdBadanie")).toLongLong(), 5);
    }

    void aFieldItsColumnCannotHoldIsNamed_data() {
        QTest::addColumn<QString>("kontrolka");
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<QString>("komunikat");
        QTest::newRow("data") << "TextDataOstatniegoSzczepienia" << "31.02.2024"
                              << "Pole 'Data ostatniego szczepienia' nie zawiera prawidłowej daty! Popraw!";
        QTest::newRow("data dezynfekcji") << "TextDataZakBadNaSkutecznoscDezynfekcji" << "jutro"
                                          << "Pole 'Data zak. badania na skuteczność dezynfekcji' nie zawiera "
                                             "prawidłowej daty! Popraw!";
        QTest::newRow("16 bitów") << "TextPoprzedniNrStada" << "40000"
                                  << "Pole 'Poprzedni nr stada' nie zawiera prawidłowej liczby całkowitej! Popraw!";
        QTest::newRow("ułamek") << "TextWiekTyg" << "1,5"
                                << "Pole 'Wiek ptaków w stadzie w tygodniach' nie zawiera prawidłowej liczby "
                                   "całkowitej! Popraw!";
    }
    void aFieldItsColumnCannotHoldIsNamed() {
        QFETCH(QString, kontrolka);
        QFETCH(QString, tekst);
        QFETCH(QString, komunikat);
        OknoRaportuSalmonelli o;
        o.dane();
        o.otworz();
        o.klik("ComDodajB");
        o.uzupelnij();
        QLineEdit* pole = o.e(qPrintable(kontrolka));
        pole->setText(tekst);
        o.klik("ComZapiszFrB");
        QCOMPARE(o.s.fx.messages.texts(), QStringList{komunikat});
        QCOMPARE(o.s.fx.messages.titles(), QStringList{"INFORMACJA"});
        QVERIFY(!o.b()->isHidden());
        QCOMPARE(o.s.ile(QStringLiteral("Badanie")), 2);
        QCOMPARE(pole->text(), tekst);
    }

    void aFailedWriteIsReportedAndTheWindowStays() {
        OknoRaportuSalmonelli o;
        o.dane();
        o.otworz();
        o.klik("ComPoprawB");
        // deleted meanwhile at another workstation: reported, not added again
        o.s.b().exec(QStringLiteral("DELETE FROM Badanie WHERE IdBadanie = 5"));
        o.klik("ComZapiszFrB");
        // an ordinary event of two workstations, told under the window's own title
        QCOMPARE(o.s.fx.messages.titles(), QStringList{"SALMONELLA -> BADANIE"});
        QVERIFY(o.s.fx.messages.texts()[0].startsWith("Ten zapis zmieniono na innym stanowisku, gdy był otwarty do poprawy."));
        QVERIFY(!o.b()->isHidden());
        QCOMPARE(o.s.ile(QStringLiteral("Badanie")), 1);
        QCOMPARE(o.e("TextNazwaSzczepionki")->text(), QStringLiteral("Nobilis"));
        o.klik("ComAnulujFrB");
        QVERIFY(o.wlaczone());
    }

    void theCancelWritesNothingAndTheDeleteAsks() {
        OknoRaportuSalmonelli o;
        o.dane();
        o.otworz();
        o.klik("ComDodajB");
        o.uzupelnij();
        o.klik("ComAnulujFrB");
        QVERIFY(o.b()->isHidden());
        QVERIFY(o.wlaczone());
        QCOMPARE(o.s.ile(QStringLiteral("Badanie")), 2);
        o.klik("ComDodajB");
        QCOMPARE(o.e("TextIDBadanie")->text(), QStringLiteral("10"));
        o.b()->close();  // the close button (Escape: the frame first)
        QVERIFY(o.b()->isHidden());
        QVERIFY(o.wlaczone());

        o.s.fx.messages.clear();
        o.s.fx.messages.answer(msg::Answer::No);
        o.klik("ComUsunB");
        QCOMPARE(o.s.fx.messages.texts(), QStringList{"Czy na pewno usunąć zaznaczone badanie?"});
        QCOMPARE(o.s.fx.messages.titles(), QStringList{"USUWANIE!"});
        QCOMPARE(o.s.fx.messages.entries[0].box.defaultAnswer, msg::Answer::No);
        QCOMPARE(o.s.ile(QStringLiteral("Badanie")), 2);
        o.s.fx.messages.answer(msg::Answer::Yes);
        o.klik("ComUsunB");
        QCOMPARE(o.s.ile(QStringLiteral("Badanie")), 1);
        QCOMPARE(o.okno->DataB->ile(), 0);
        // an empty list: no question, nothing opens
        o.s.fx.messages.clear();
        o.klik("ComUsunB");
        o.klik("ComPoprawB");
        QCOMPARE(o.s.fx.messages.entries.size(), 0);
        QVERIFY(o.b()->isHidden());
        QVERIFY(o.wlaczone());
    }

    void theCategorySetsUpTheTestWindow_data() {
        QTest::addColumn<QString>("przed");
        QTest::addColumn<QString>("kod");
        QTest::addColumn<bool>("etap");
        QTest::addColumn<bool>("utrzymanie");
        QTest::addColumn<QString>("ramka");
        QTest::addColumn<int>("typow");
        // Each category set up after a broiler and after a layer window.
        const auto wiersze = [](const char* kod, bool etap, bool utrzymanie, const QString& ramka, int typow) {
            for (const char* przed : {"KB", "KN"})
                if (qstrcmp(przed, kod) != 0)
                    QTest::addRow("%s po %s", kod, przed) << przed << kod << etap << utrzymanie << ramka << typow;
        };
        wiersze("KB", false, true, "Kury i jaja z przyznanym odszkodowaniem", 4);
        wiersze("KH", true, true, "Kury i jaja z przyznanym odszkodowaniem", 3);
        wiersze("KN", true, true, "Kury i jaja z przyznanym odszkodowaniem", 7);
        wiersze("IH", true, true, "Indyki i jaja z przyznanym odszkodowaniem", 3);
        wiersze("IR", false, false, "Indyki i jaja z przyznanym odszkodowaniem", 4);
    }
    void theCategorySetsUpTheTestWindow() {
        QFETCH(QString, przed);
        QFETCH(QString, kod);
        QFETCH(bool, etap);
        QFETCH(bool, utrzymanie);
        QFETCH(QString, ramka);
        QFETCH(int, typow);
        OknoRaportuSalmonelli o(kod);
        o.otworz(przed);
        o.otworz();
        for (const char* n : {"ComboEtapProdukcji", "LabEtapProdukcji", "FrameKzO", "FrameKbezO", "FramePzO", "FrameBSO"})
            QCOMPARE(!o.c<QWidget>(n)->isHidden(), etap);
        QCOMPARE(!o.c<QWidget>("ComboTypUtrzymania")->isHidden(), utrzymanie);
        QCOMPARE(!o.c<QWidget>("LabTypUtrzymania")->isHidden(), utrzymanie);
        QCOMPARE(o.c<QGroupBox>("FrameKzO")->title(), ramka);
        QCOMPARE(o.combo("ComboTypProbki")->count(), typow);
        QCOMPARE(o.lista("ComboTypProbki").first(), QStringLiteral("urzędowa rutynowa"));
        QCOMPARE(o.lista("ComboLaboratorium").size(), 16);
        QCOMPARE(o.lista("ComboRodzajMaterialu").size(), 11);
        QCOMPARE(o.lista("ComboMcPrzeslaniaInformacjiStwierdzenieSerotypu").last(), QStringLiteral("grudzień"));
        // the window fits a 1024 x 768 screen, its title bar included
        QVERIFY(o.b()->minimumSizeHint().width() <= 1024);
        QVERIFY(o.b()->minimumSizeHint().height() <= 720);
        QVERIFY(o.b()->cd()->minimumSizeHint().height() <= 720);
        QCOMPARE(o.b()->windowTitle(), QStringLiteral("SALMONELLA -> BADANIE"));
        // the tab order ends on the two previous-identity boxes, after the buttons
        const auto nastepny = [&](const char* n) {
            QWidget* w = o.c<QWidget>(n)->nextInFocusChain();
            while (!(w->focusPolicy() & Qt::TabFocus)) w = w->nextInFocusChain();
            return w->objectName();
        };
        QCOMPARE(nastepny("ComZapiszFrB"), QStringLiteral("ComRozwin"));
        QCOMPARE(nastepny("ComRozwin"), QStringLiteral("TextPoprzedniKurnik"));
        QCOMPARE(nastepny("TextPoprzedniKurnik"), QStringLiteral("TextPoprzedniRok"));
        QCOMPARE(nastepny("TextB_WNI"), QStringLiteral("TextB_Kurnik"));
        QCOMPARE(o.b()->cd()->windowTitle(), QStringLiteral("SALMONELLA -> BADANIE CD..."));
    }

    void theDateButtonsAndTheAppendingList() {
        OknoRaportuSalmonelli o;
        o.dane();
        o.otworz();
        o.klik("ComPoprawB");
        // a field holding a date opens the calendar on it
        WybierzDate(QDate(2024, 5, 3));
        o.klik("ComDataDoLab");
        QCOMPARE(o.e("TextDataDoLab")->text(), QStringLiteral("03.05.2024"));
        for (const char* para : {"DataZakBad", "DataOstatniegoSzczepienia", "DataPobraniaNaSkutecznoscDezynfekcji",
                                 "DataZakBadNaSkutecznoscDezynfekcji"}) {
            WybierzDate(QDate(2024, 5, 4));
            o.klik(qPrintable(QStringLiteral("Com") + QLatin1String(para)));
            QCOMPARE(o.e(qPrintable(QStringLiteral("Text") + QLatin1String(para)))->text(), QStringLiteral("04.05.2024"));
        }
        QLineEdit* lista = o.e("TextDatyKolejnychProbNaSkutecznoscDezynfekcji");
        QCOMPARE(DlugoscPola(lista), 100);
        for (int i = 1; i <= 8; ++i) {
            WybierzDate(QDate(2024, 6, i));
            o.klik("ComDatyKolejnychProbNaSkutecznoscDezynfekcji");
        }
        QVERIFY(lista->text().startsWith(QLatin1String("01.06.2024, 02.06.2024, ")));
        QCOMPARE(lista->text().size(), 94);
        o.s.fx.messages.clear();
        WybierzDate(QDate(2024, 6, 9));
        o.klik("ComDatyKolejnychProbNaSkutecznoscDezynfekcji");
        QCOMPARE(o.s.fx.messages.titles(), QStringList{"INFORMACJA"});
        QCOMPARE(lista->text().size(), 94);
        QVERIFY(lista->text().endsWith(QLatin1String("08.06.2024")));
        o.klik("ComAnulujFrB");
    }

    // The dates only their calendars fill read as display-only, and a click or a typing key
    // in one opens its calendar (the key its first); Tab passes through. The vaccination
    // date, typed as well, keeps the look of a box to type in.
    void theCalendarOnlyDatesOpenTheirCalendar_data() {
        QTest::addColumn<QString>("pole");
        QTest::addColumn<int>("klawisz");  // 0: a click
        QTest::addColumn<bool>("kalendarz");
        for (const char* pole : {"TextDataPobrania", "TextDataDoLab", "TextDataZakBad"}) {
            QTest::addRow("%s click", pole) << pole << 0 << true;
            QTest::addRow("%s digit", pole) << pole << int(Qt::Key_1) << true;
            QTest::addRow("%s Delete", pole) << pole << int(Qt::Key_Delete) << true;
            QTest::addRow("%s Tab", pole) << pole << int(Qt::Key_Tab) << false;
        }
    }
    void theCalendarOnlyDatesOpenTheirCalendar() {
        QFETCH(QString, pole);
        QFETCH(int, klawisz);
        QFETCH(bool, kalendarz);
        OknoRaportuSalmonelli o;
        o.dane();
        o.otworz();
        o.klik("ComPoprawB");
        QLineEdit* e = o.e(qPrintable(pole));
        QVERIFY(e->isReadOnly());
        QVERIFY(JestPolemZKalendarza(e));
        QCOMPARE(e->palette().color(QPalette::Base), e->palette().color(QPalette::Window));
        QLineEdit* wpisywana = o.e("TextDataOstatniegoSzczepienia");
        QVERIFY(!wpisywana->isReadOnly());
        QVERIFY(!JestPolemZKalendarza(wpisywana));
        QVERIFY(wpisywana->palette().color(QPalette::Base) != wpisywana->palette().color(QPalette::Window));
        const QString przed = e->text();
        QVERIFY(DajFokus(e));
        if (klawisz) QTest::keyClick(e, Qt::Key(klawisz));
        else QTest::mouseClick(e, Qt::LeftButton);
        // picked once the calendar is up (after the click or key is over)
        WybierzDate(QDate(2024, 5, 7));
        QApplication::processEvents();
        QApplication::processEvents();
        QCOMPARE(e->text(), kalendarz ? QStringLiteral("07.05.2024") : przed);
        QVERIFY(!FormKalendarz1::instancja()->isVisible());
        o.klik("ComAnulujFrB");
    }

    // The keys typed into a calendar-only date are the calendar's first keys, none dropped: a
    // date typed there key by key and Enter, as the clerk's keys arrive while the calendar
    // comes up, is the date picked, over an empty or a filled box, with the dots or without;
    // the focus then goes on as Tab goes from the date's button.
    void aDateTypedIntoACalendarOnlyBoxIsPicked_data() {
        QTest::addColumn<QString>("pole");
        QTest::addColumn<QString>("bylo");
        QTest::addColumn<QString>("wpisane");
        QTest::addColumn<bool>("naraz");  // every key in the box before the calendar is up
        for (const char* pole : {"TextDataPobrania", "TextDataDoLab", "TextDataZakBad"}) {
            QTest::addRow("%s empty, dots", pole) << pole << "" << "10.06.2026\n" << false;
            QTest::addRow("%s filled, dots", pole) << pole << "29.12.2026" << "10.06.2026\n" << false;
            QTest::addRow("%s filled, no dots", pole) << pole << "29.12.2026" << "10062026\n" << false;
            QTest::addRow("%s empty, all before it is up", pole) << pole << "" << "10062026\n" << true;
        }
    }
    void aDateTypedIntoACalendarOnlyBoxIsPicked() {
        QFETCH(QString, pole);
        QFETCH(QString, bylo);
        QFETCH(QString, wpisane);
        QFETCH(bool, naraz);
        OknoRaportuSalmonelli o;
        o.dane();
        o.otworz();
        o.klik("ComPoprawB");
        QLineEdit* e = o.e(qPrintable(pole));
        e->setText(bylo);
        auto* przycisk = o.c<QPushButton>(qPrintable(QStringLiteral("Com") + pole.mid(4)));
        QVERIFY(DajFokus(przycisk));
        QTest::keyClick(przycisk, Qt::Key_Tab);
        QPointer<QWidget> dalej = QApplication::focusWidget();
        QVERIFY(dalej && dalej != przycisk);
        QTimer straz;  // a calendar left open fails the test rather than hanging it
        straz.setSingleShot(true);
        QObject::connect(&straz, &QTimer::timeout, [] { FormKalendarz1::instancja()->hide(); });
        straz.start(5000);
        QVERIFY(DajFokus(e));
        if (naraz) {
            QVERIFY(PiszDoFokusu(wpisane));
            QTRY_COMPARE(e->text(), QStringLiteral("10.06.2026"));
        } else {
            const auto koniec = PiszPoKolei(wpisane);
            QTRY_VERIFY(*koniec);
        }
        QCOMPARE(e->text(), QStringLiteral("10.06.2026"));
        QVERIFY(!FormKalendarz1::instancja()->isVisible());
        QCOMPARE(o.b()->focusWidget(), dalej.data());
        QVERIFY(o.s.fx.messages.texts().isEmpty());
    }

    // A new test starts at the top of the window's page with the hall box focused and in
    // view, wherever the correction before it was left scrolled.
    void aNewTestStartsAtTheTop() {
        OknoRaportuSalmonelli o;
        o.dane();
        o.otworz();
        o.klik("ComPoprawB");
        o.b()->resize(o.b()->width(), 400);
        QApplication::processEvents();
        auto* przewijanie = Kontrolka<QScrollArea>(o.b(), "PrzewijanieOkna");
        QScrollBar* pasek = przewijanie->verticalScrollBar();
        QVERIFY(pasek->maximum() > 0);
        pasek->setValue(pasek->maximum());
        o.klik("ComAnulujFrB");
        o.klik("ComDodajB");
        QCOMPARE(o.tytul(), QStringLiteral("NOWE BADANIE"));
        QApplication::processEvents();
        QCOMPARE(pasek->value(), 0);
        QLineEdit* hala = o.e("TextB_HalaProdukcyjna");
        QCOMPARE(o.b()->focusWidget(), hala);
        const QRect widac(QPoint(0, 0), przewijanie->viewport()->size());
        QVERIFY(widac.contains(QRect(hala->mapTo(przewijanie->viewport(), QPoint(0, 0)), hala->size())));
        o.klik("ComAnulujFrB");
    }

    // What was typed into the test window or the register's farm frame goes by Escape or the
    // window's close only after the question: Nie keeps the window and the typing, Tak
    // closes without a word more and stores nothing: the test window, or the farm frame
    // alone by Escape (the register stays), the register by its close.
    void typingIsNotDroppedUnasked_data() {
        QTest::addColumn<bool>("test");  // the test window, else the farm frame
        QTest::addColumn<bool>("escape");
        QTest::addColumn<int>("odpowiedz");
        for (const bool test : {true, false})
            for (const bool escape : {true, false})
                for (const msg::Answer a : {msg::Answer::No, msg::Answer::Yes})
                    QTest::addRow("%s, %s, %s", test ? "test" : "farm", escape ? "Escape" : "close",
                                  a == msg::Answer::Yes ? "Tak" : "Nie")
                        << test << escape << int(a);
    }
    void typingIsNotDroppedUnasked() {
        QFETCH(bool, test);
        QFETCH(bool, escape);
        QFETCH(int, odpowiedz);
        OknoRaportuSalmonelli o;
        o.dane();
        o.otworz();
        o.klik(test ? "ComPoprawB" : "ComPopraw");
        QWidget* okno = test ? static_cast<QWidget*>(o.b()) : static_cast<QWidget*>(o.okno);
        QLineEdit* pole = test ? o.e("TextWiekTyg") : o.c<QLineEdit>("TextPoczta");
        QVERIFY(DajFokus(pole));
        QTest::keyClicks(pole, QStringLiteral("12"));
        o.s.fx.messages.clear();
        o.s.fx.messages.answer(msg::Answer(odpowiedz));
        if (escape) QTest::keyClick(pole, Qt::Key_Escape);
        else okno->close();
        QCOMPARE(o.s.fx.messages.texts(), QStringList{"Czy porzucić wprowadzone zmiany?"});
        const bool zostaje = msg::Answer(odpowiedz) == msg::Answer::No;
        const bool ramka = !test && escape;  // the frame inside the register, closed alone
        QCOMPARE(okno->isVisible(), zostaje || ramka);
        QCOMPARE(pole->isVisible(), zostaje);
        if (zostaje) QCOMPARE(pole->text(), QStringLiteral("12"));
        QVERIFY(o.pole("WiekTyg", 5).isNull());
    }

    void thePanelKeepsWhatWasTyped() {
        OknoRaportuSalmonelli o;
        o.dane();
        o.otworz();
        o.klik("ComPoprawB");
        o.klik("ComRozwin");
        QVERIFY(!o.b()->cd()->isHidden());
        o.e("TextNrRachunkuZaBadaniaWodyStadoDodatnie")->setText(QStringLiteral("W/7"));
        o.klik("ComZwin2");
        QVERIFY(o.b()->cd()->isHidden());
        o.klik("ComRozwin");
        QCOMPARE(o.e("TextNrRachunkuZaBadaniaWodyStadoDodatnie")->text(), QStringLiteral("W/7"));
        o.b()->cd()->reject();
        QVERIFY(o.b()->cd()->isHidden());
        QVERIFY(!o.b()->isHidden());
        o.s.fx.messages.answer(msg::Answer::No);
        o.klik("ComZapiszFrB");
        QVERIFY(o.b()->isHidden());
        QCOMPARE(o.pole("NrRachunkuZaBadaniaWodyStadoDodatnie", 5).toString(), QStringLiteral("W/7"));
    }

    // The panel is the test's further page: typed into and left by Escape it hides asking
    // nothing and keeps what was typed; the test's "Anuluj" then asks for it, and its Tak
    // stores nothing.
    void thePanelLeftByEscapeKeepsWhatWasTypedForTheTest() {
        OknoRaportuSalmonelli o;
        o.dane();
        o.otworz();
        o.klik("ComPoprawB");
        o.klik("ComRozwin");
        QWidget* cd = o.b()->cd();
        QVERIFY(!cd->isHidden());
        QLineEdit* pole = o.e("TextNrRachunkuZaBadaniaWodyStadoDodatnie");
        QVERIFY(DajFokus(pole));
        QTest::keyClicks(pole, QStringLiteral("W/8"));
        o.s.fx.messages.clear();
        QTest::keyClick(pole, Qt::Key_Escape);
        QCOMPARE(o.s.fx.messages.texts(), QStringList{});
        QVERIFY(cd->isHidden());
        QVERIFY(!o.b()->isHidden());
        QCOMPARE(pole->text(), QStringLiteral("W/8"));
        o.s.fx.messages.answer(msg::Answer::Yes);
        QTest::mouseClick(o.c<QPushButton>("ComAnulujFrB"), Qt::LeftButton);
        QCOMPARE(o.s.fx.messages.texts(), QStringList{"Czy porzucić wprowadzone zmiany?"});
        QVERIFY(o.pole("NrRachunkuZaBadaniaWodyStadoDodatnie", 5).toString() != QStringLiteral("W/8"));
    }

    void nothingOpensOverAnOpenFrame() {
        OknoRaportuSalmonelli o;
        o.dane();
        o.otworz();
        auto* siatka = o.c<QTableView>("DBGridBadanie");
        o.klik("ComDodaj");  // the farm frame
        QVERIFY(!siatka->isEnabled());
        QVERIFY(!o.c<QWidget>("ComDodajB")->isEnabled());
        Q_EMIT siatka->doubleClicked(siatka->model()->index(0, 0));
        QVERIFY(o.b()->isHidden());
        o.klik("ComAnulujFr");
        Q_EMIT siatka->doubleClicked(siatka->model()->index(0, 0));
        QVERIFY(!o.b()->isHidden());
        QCOMPARE(o.tytul(), QStringLiteral("EDYCJA BADANIA"));
        o.klik("ComAnulujFrB");
    }

};
TAVREL_TEST(SalmonellaBadanieOknoTest)

namespace {
int rejestrSalmonellaPodMenedzerem(const QStringList&) {
    if (!MenedzerDziecka()) return 0;
    OknoRaportuSalmonelli o;
    o.dane();
    o.otworz();
    o.okno->setWindowState(o.okno->windowState() | Qt::WindowMaximized);
    QStringList wady = TabulatoremWStanach(o.okno, QStringLiteral("FormRaportSalmonella")), stany;
    ObejrzyjPodMenedzerem(o.okno, QStringLiteral("FormRaportSalmonella"), wady, stany);
    return ZglosPodMenedzerem(wady, 1, stany);
}
}  // namespace
TAVREL_CHILD(RejestrSalmonellaPodMenedzerem, rejestrSalmonellaPodMenedzerem)

#include "test_salmonella_badanie_okno.moc"
