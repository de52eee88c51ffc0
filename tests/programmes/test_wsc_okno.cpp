// The rabies batch window driven through its controls with the message boxes answered: the
// opening (lists, grids, caption), the batch frame (numbering, the twelve refusals as a
// table, a number taken, the 16-bit limit, the edit), the sample frame (numbering, the seven
// refusals as a table, the GPS rule, " Następna próbka" for new and edited samples) and the
// deletions with what stays.
#include "core/globals.h"
#include "programmes/common/zrodlo_danych.h"
#include "support/kontrolki.h"
#include "support/testmain.h"
#include "test_okna_partii_wspolne.h"
#include "support/wybory.h"
#include "test_wsc_wspolne.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QCompleter>
#include <QPushButton>
#include <QGroupBox>
#include <QHeaderView>
#include <QPlainTextEdit>
#include <QTest>
#include <functional>

using namespace tavrel;
using namespace tavrel::test;

// What a case of the refusal tables does to a valid frame.
using Zepsuj = std::function<void(Wsc&)>;
Q_DECLARE_METATYPE(Zepsuj)

namespace {

// A batch frame that passes every check.
void wypelnijPartie(Wsc& s) {
    s.e("TextIloscProbek")->setText(QStringLiteral("3"));
    s.e("TextDataOdstrz")->setText(QStringLiteral("10.03.2024"));
    s.combo("ComboNadsylajacy")->setCurrentText(QStringLiteral("Jan Nowak"));
    s.combo("ComboPlanPobierania")->setCurrentIndex(0);
    s.combo("ComboProceduraPobierania")->setCurrentIndex(0);
    s.combo("ComboRodzajBadan")->setCurrentIndex(1);
}

// A new sample of batch 4, the window opened, its frame filled and `plec` typed over the sex
// by the keys; the sex's list.
QComboBox* plecWpisana(Wsc& s, const QString& plec) {
    Wsc::partia(g().BazaProgramu, 4);
    s.otworz();
    s.klik("ComDodajG");
    s.wypelnijProbke();
    QComboBox* lista = s.combo("ComboPlec");
    if (!DajFokus(lista, Qt::TabFocusReason)) return nullptr;
    lista->lineEdit()->selectAll();
    return PiszZKlawiatury(plec) ? lista : nullptr;
}

// Whether the focus is on the control named (or on the line of the combo box named).
bool naPolu(const QString& pole) {
    const QWidget* f = QApplication::focusWidget();
    return f && (f->objectName() == pole || (f->parentWidget() && f->parentWidget()->objectName() == pole));
}

// Batch 1 with its sample 1, the window opened.
void otworzZProbka(Wsc& s) {
    Wsc::partia(g().BazaProgramu, 1);
    Wsc::probka(g().BazaProgramu, 1, 1);
    s.otworz();
}

QStringList naglowki(const Wsc& s, const char* siatka) {
    QStringList h;
    auto* t = s.c<QTableView>(siatka);
    for (int k = 0; k < t->model()->columnCount(); ++k) h << t->model()->headerData(k, Qt::Horizontal).toString();
    return h;
}

}  // namespace

class WscOknoTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // A correction acts on the current row of its list: the row is marked and in view
    // while the frame is open and again after Escape closes it, however far the list was
    // scrolled away from it.
    void theRowACorrectionActsOnIsMarkedAndInView_data() { WierszePoprawek(QStringLiteral("sample")); }
    void theRowACorrectionActsOnIsMarkedAndInView() {
        QFETCH(QString, przycisk);
        QFETCH(QString, siatka);
        QFETCH(QString, ramka);
        QFETCH(QSize, ekran);
        const Pulpit pulpit(ekran);
        Wsc s;
        for (int nr = 1; nr <= 40; ++nr) Wsc::partia(g().BazaProgramu, nr);
        for (int nr = 1; nr <= 40; ++nr) Wsc::probka(g().BazaProgramu, 40, nr);
        s.otworz();
        WierszPoprawkiWidoczny(s.okno, przycisk, siatka, ramka);
    }

    void openingShowsTheNewestBatchItsSamplesAndTheLists() {
        Wsc s;
        Wsc::partia(g().BazaProgramu, 3);
        Wsc::partia(g().BazaProgramu, 12);
        for (int nr : {3, 1, 2}) Wsc::probka(g().BazaProgramu, 12, nr);
        s.otworz();
        QCOMPARE(s.okno->windowTitle(), QStringLiteral("PARTIA"));
        QCOMPARE(s.kolumna("DBGridPartia", 0), (QStringList{"12", "3"}));
        QCOMPARE(s.kolumna("DBGridPartiaG", 0), (QStringList{"1", "2", "3"}));
        QCOMPARE(naglowki(s, "DBGridPartia"),
                 (QStringList{"Partia", "Ilość próbek", "Kod PIW", "Nadsyłający", "Gmina", "Obwód", "Data odstrzału",
                              "Data dostarczenia do PIW", "Rodzaj materiału", "Plan pobierania próbek",
                              "Metoda pobierania próbek", "Rodzaj badań", "Uwagi"}));
        QCOMPARE(naglowki(s, "DBGridPartiaG"), (QStringList{"Nr próbki", "Gatunek", "Płeć", "Wiek", "Szerokość geograficzna",
                                                            "Długość geograficzna", "Uwagi"}));
        QCOMPARE(s.l("LabPartia")->text(), QStringLiteral("12"));
        QCOMPARE(s.l("DBGridPartiaGCaption")->text(),
                 QStringLiteral("PRÓBKI NALEŻĄCE DO PARTII NR: 12               ILOŚĆ POZYCJI: 3"));
        QCOMPARE(s.combo("ComboGatunek")->currentText(), QStringLiteral("Lis"));
        QStringList nadsylajacy;
        for (int i = 0; i < s.combo("ComboNadsylajacy")->count(); ++i) nadsylajacy << s.combo("ComboNadsylajacy")->itemText(i);
        QCOMPARE(nadsylajacy, (QStringList{"Anna Lis", "Jan Nowak"}));
        QCOMPARE(s.combo("ComboUwagi")->itemText(0), QStringLiteral("uszkodzone opakowanie"));
        QCOMPARE(s.combo("ComboWiek")->count(), 4);
        QCOMPARE(s.combo("ComboRodzajMat")->itemText(0), QString());
        // another batch: its samples, the caption with 0
        s.okno->zrodloPartii()->ustawPozycje(1);
        QCOMPARE(s.l("DBGridPartiaGCaption")->text(),
                 QStringLiteral("PRÓBKI NALEŻĄCE DO PARTII NR: 3               ILOŚĆ POZYCJI: 0"));
        if (const QString docs = qEnvironmentVariable("TAVREL_DOCS"); !docs.isEmpty()) {
            s.okno->resize(1100, 760);
            s.klik("ComPopraw");
            s.okno->grab().save(docs + "/FormPartiaWscieklizna.png");
            s.klik("ComAnulujFr");
        }
    }

    // The sender and the kind of tests of a new batch show no choice: the first Down takes
    // the first vet and the first kind, closed or opened by Alt+Down.
    void theListsOfANewBatchTakeTheirFirstEntryAtTheFirstDown_data() {
        QTest::addColumn<QString>("lista");
        QTest::addColumn<bool>("otwarta");
        for (const char* l : {"ComboNadsylajacy", "ComboRodzajBadan", "ComboRodzajMat"}) {
            QTest::addRow("%s, closed", l) << l << false;
            QTest::addRow("%s, opened", l) << l << true;
        }
    }
    void theListsOfANewBatchTakeTheirFirstEntryAtTheFirstDown() {
        QFETCH(QString, lista);
        QFETCH(bool, otwarta);
        Wsc s;
        s.otworz();
        NaWierzch(s.okno);
        s.klik("ComDodajPr");
        auto* c = s.combo(qPrintable(lista));
        QCOMPARE(c->currentText(), QString());
        int pierwszy = 0;
        while (c->itemText(pierwszy).isEmpty()) ++pierwszy;
        QVERIFY(DajFokus(c, Qt::TabFocusReason));
        if (otwarta) {
            QTest::keyClick(c, Qt::Key_Down, Qt::AltModifier);
            QTRY_VERIFY(c->view()->isVisible());
            QTest::keyClick(c->view(), Qt::Key_Down);
            QCOMPARE(c->view()->currentIndex().row(), pierwszy);
            QTest::keyClick(c->view(), Qt::Key_Return);
            QTRY_VERIFY(!c->view()->isVisible());
            QVERIFY(QApplication::focusWidget() != c);  // Enter moved on
        } else {
            QTest::keyClick(c, Qt::Key_Down);
        }
        QCOMPARE(c->currentText(), c->itemText(pierwszy));
    }

    void anEmptyYearProposesOneAndDoesNothingElse() {
        Wsc s;
        s.otworz();
        QCOMPARE(s.l("DBGridPartiaGCaption")->text(), QStringLiteral("PRÓBKI NALEŻĄCE DO ZLECENIA"));
        for (const char* b : {"ComUsun", "ComDodajG", "ComPoprawG", "ComUsunG", "ComPopraw"}) s.klik(b);
        QVERIFY(s.c<QGroupBox>("FramePartia")->isHidden());
        QVERIFY(s.c<QGroupBox>("FramePartiaG")->isHidden());
        QVERIFY(s.fx.messages.entries.isEmpty());
        s.klik("ComDodajPr");
        QCOMPARE(s.e("TextNrPartii")->text(), QStringLiteral("1"));
        QCOMPARE(s.e("TextPowiat")->text(), QStringLiteral("1401"));
        QCOMPARE(s.e("TextDataDoPIW")->text(), QStringLiteral("15.03.2024"));
        QCOMPARE(QApplication::focusWidget(), s.e("TextIloscProbek"));
        // cancelled: nothing written
        s.klik("ComAnulujFr");
        QCOMPARE(Wsc::ile(g().BazaProgramu, "Partia"), 0);
        QVERIFY(s.c<QPushButton>("ComZamk")->isEnabled());
    }

    // Each case spoils a valid frame; the first refusal that applies comes back, in words and
    // with its box and focus.
    void theTwelveBatchRefusals_data() {
        QTest::addColumn<Zepsuj>("zepsuj");
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<QString>("tytul");
        QTest::addColumn<QString>("pole");
        const QString info = QStringLiteral("INFORMACJA"), zwykly = QString();
        auto e = [](const char* n, const char* t) { return [=](Wsc& s) { s.e(n)->setText(QString::fromUtf8(t)); }; };
        auto c = [](const char* n) { return [=](Wsc& s) { s.combo(n)->setCurrentText(QString()); }; };
        QTest::newRow("1 no number, everything empty") << Zepsuj([](Wsc& s) {
            for (QLineEdit* l : s.c<QGroupBox>("FramePartia")->findChildren<QLineEdit*>()) l->clear();
        }) << "Wprowadź numer partii!" << zwykly << "TextNrPartii";
        QTest::newRow("2 number not numeric") << Zepsuj(e("TextNrPartii", "8a"))
                                              << "Nieprawidłowy numer partii. Popraw!" << zwykly << "TextNrPartii";
        QTest::newRow("3 no shooting date") << Zepsuj(e("TextDataOdstrz", ""))
                                            << "Wybierz datę odstrzału!" << info << "TextDataOdstrz";
        QTest::newRow("4 shooting date 31.02") << Zepsuj(e("TextDataOdstrz", "31.02.2024"))
                                               << "Popraw datę odstrzału do formatu dd.mm.rrrr" << info << "TextDataOdstrz";
        QTest::newRow("5 no delivery date") << Zepsuj(e("TextDataDoPIW", ""))
                                            << "Wybierz datę dostarczenia do PIW!" << info << "TextDataDoPIW";
        QTest::newRow("6 delivery date no date") << Zepsuj(e("TextDataDoPIW", "jutro"))
                                                 << "Popraw datę dostarczenia do PIW na format dd.mm.rrrr" << info
                                                 << "TextDataDoPIW";
        QTest::newRow("7 no district") << Zepsuj(e("TextPowiat", ""))
                                       << "Wprowadź 4-cyfrowy kod powiatu!" << zwykly << "TextPowiat";
        QTest::newRow("8 no sender") << Zepsuj(c("ComboNadsylajacy"))
                                     << "Wprowadź nadsyłającego próbki!" << zwykly << "ComboNadsylajacy";
        QTest::newRow("9 no plan") << Zepsuj(c("ComboPlanPobierania"))
                                   << "Wybierz lub wprowadź plan pobierania próbek!" << zwykly << "ComboPlanPobierania";
        QTest::newRow("10 no method") << Zepsuj(c("ComboProceduraPobierania"))
                                      << "Wybierz lub wprowadź metodę pobierania próbek!" << zwykly
                                      << "ComboProceduraPobierania";
        QTest::newRow("11 no kind of test") << Zepsuj(c("ComboRodzajBadan")) << "Wybierz rodzaj badań!"
                                            << zwykly << "ComboRodzajBadan";
        QTest::newRow("12 number taken") << Zepsuj(e("TextNrPartii", "2"))
                                         << "Partia o numerze: 2 już istnieje.\nPopraw nr partii!" << zwykly
                                         << "TextNrPartii";
    }
    void theTwelveBatchRefusals() {
        QFETCH(Zepsuj, zepsuj);
        QFETCH(QString, tekst);
        QFETCH(QString, tytul);
        QFETCH(QString, pole);
        Wsc s;
        for (int nr : {1, 2, 7}) Wsc::partia(g().BazaProgramu, nr);
        s.otworz();
        s.klik("ComDodajPr");
        QCOMPARE(s.e("TextNrPartii")->text(), QStringLiteral("8"));
        wypelnijPartie(s);
        zepsuj(s);
        s.klik("ComZapiszFr");
        QCOMPARE(s.fx.messages.texts(), QStringList{tekst});
        if (!tytul.isEmpty()) QCOMPARE(s.fx.messages.titles(), QStringList{tytul});
        QVERIFY(naPolu(pole));
        QVERIFY(s.c<QGroupBox>("FramePartia")->isVisible());
        QCOMPARE(Wsc::ile(g().BazaProgramu, "Partia"), 3);
    }

    void aNewBatchIsSavedAndEditedInPlace() {
        Wsc s;
        for (int nr : {1, 2, 7}) Wsc::partia(g().BazaProgramu, nr);
        s.otworz();
        s.klik("ComDodajPr");
        QVERIFY(s.e("TextNrPartii")->isEnabled());
        QCOMPARE(s.c<QGroupBox>("FramePartia")->title(), QStringLiteral("NOWA PARTIA"));
        for (const char* b : {"ComZamk", "ComDodajPr", "ComMail", "ComDrukuj", "ComDodajG"})
            QVERIFY2(!s.c<QPushButton>(b)->isEnabled(), b);
        wypelnijPartie(s);
        s.e("TextNrPartii")->setText(QStringLiteral("3"));
        s.e("TextPowiat")->setText(QStringLiteral(" "));  // a blank passes and is stored empty
        s.e("TextDataDoPIW")->setText(QStringLiteral("01.02.2023"));  // before the shooting, another year
        s.klik("ComZapiszFr");
        QVERIFY(s.fx.messages.entries.isEmpty());
        QVERIFY(s.c<QGroupBox>("FramePartia")->isHidden());
        QCOMPARE(s.kolumna("DBGridPartia", 0), (QStringList{"7", "3", "2", "1"}));
        QCOMPARE(s.okno->zrodloPartii()->pozycja(), 1);
        QCOMPARE(s.l("LabPartia")->text(), QStringLiteral("3"));
        QCOMPARE(s.c<QTableView>("DBGridPartiaG")->model()->rowCount(), 0);
        const auto r = g().BazaProgramu.first(QStringLiteral("SELECT * FROM Partia WHERE Partia = 3"));
        QCOMPARE(r->text("POWIAT"), QString());
        QCOMPARE(r->value("DataOdstrz").toDate(), QDate(2024, 3, 10));
        QCOMPARE(r->text("ProceduraPobierania").left(10), QStringLiteral("Podręcznik"));
        QCOMPARE(r->text("RodzajBadan"), QStringLiteral("Badania urzędowe – monitoringowe potwierdzające"));
        QVERIFY(s.c<QPushButton>("ComZamk")->isEnabled());
        // the edit: number disabled, saved unchanged without a duplicate refusal, stays current
        s.klik("ComPopraw");
        QCOMPARE(s.c<QGroupBox>("FramePartia")->title(), QStringLiteral("EDYCJA PARTII"));
        QVERIFY(!s.e("TextNrPartii")->isEnabled());
        QCOMPARE(s.e("TextDataDoPIW")->text(), QStringLiteral("01.02.2023"));
        s.e("TextGmina")->setText(QStringLiteral("Ozorków"));
        // the district stored empty is asked for again
        s.klik("ComZapiszFr");
        QCOMPARE(s.fx.messages.texts(), QStringList{"Wprowadź 4-cyfrowy kod powiatu!"});
        s.fx.messages.clear();
        s.e("TextPowiat")->setText(QStringLiteral("1401"));
        s.klik("ComZapiszFr");
        QVERIFY(s.fx.messages.entries.isEmpty());
        QCOMPARE(s.l("LabPartia")->text(), QStringLiteral("3"));
        QCOMPARE(g().BazaProgramu.scalar(QStringLiteral("SELECT Gmina FROM Partia WHERE Partia = 3")).toString(),
                 QStringLiteral("Ozorków"));
        QCOMPARE(Wsc::ile(g().BazaProgramu, "Partia"), 4);
        // a new batch's number box is enabled again
        s.klik("ComDodajPr");
        QVERIFY(s.e("TextNrPartii")->isEnabled());
        QCOMPARE(s.e("TextNrPartii")->text(), QStringLiteral("8"));
        // 40000 passes the numeric test and fails in the write; 0 is accepted
        wypelnijPartie(s);
        s.e("TextNrPartii")->setText(QStringLiteral("40000"));
        s.klik("ComZapiszFr");
        QCOMPARE(s.fx.messages.titles(), QStringList{"Powiadom programistę!"});
        QVERIFY(s.c<QGroupBox>("FramePartia")->isVisible());
        QCOMPARE(Wsc::ile(g().BazaProgramu, "Partia"), 4);
        s.fx.messages.clear();
        s.e("TextNrPartii")->setText(QStringLiteral("0"));
        s.klik("ComZapiszFr");
        QVERIFY(s.fx.messages.entries.isEmpty());
        QCOMPARE(Wsc::ile(g().BazaProgramu, "Partia", "WHERE Partia = 0"), 1);
    }

    // The two calendars write the date picked and move on.
    void theDatePickersFillTheirBoxes() {
        Wsc s;
        s.otworz();
        s.klik("ComDodajPr");
        OdpowiedzKalendarza(QDate(2023, 12, 30));
        s.klik("ComDataOdstrz");
        QCOMPARE(s.e("TextDataOdstrz")->text(), QStringLiteral("30.12.2023"));
        OdpowiedzKalendarza(QDate(2024, 3, 2));
        s.klik("ComDataDoPIW");
        QCOMPARE(s.e("TextDataDoPIW")->text(), QStringLiteral("02.03.2024"));
        QVERIFY(s.fx.messages.entries.isEmpty());
    }

    void theSevenSampleRefusals_data() {
        QTest::addColumn<Zepsuj>("zepsuj");
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<QString>("pole");
        auto e = [](const char* n, const char* t) { return [=](Wsc& s) { s.e(n)->setText(QString::fromUtf8(t)); }; };
        auto c = [](const char* n, const char* t) { return [=](Wsc& s) { s.combo(n)->setCurrentText(QString::fromUtf8(t)); }; };
        QTest::newRow("1 no number") << Zepsuj(e("TextNrProbki", "")) << "Wprowadź numer próbki!"
                                     << "TextNrProbki";
        for (const char* zly : {"xyz", "2,5", "40000"})
            QTest::addRow("1 a number its column cannot hold: %s", zly)
                << Zepsuj(e("TextNrProbki", zly)) << "Nieprawidłowy numer próbki. Popraw!" << "TextNrProbki";
        QTest::newRow("2 species blank") << Zepsuj(c("ComboGatunek", "  ")) << "Wybierz gatunek!"
                                         << "ComboGatunek";
        QTest::newRow("3 sex with a capital") << Zepsuj(c("ComboPlec", "Samiec"))
                                              << "Wybierz płeć: samiec lub samica" << "ComboPlec";
        QTest::newRow("4 age not in the list")
            << Zepsuj(c("ComboWiek", "1 rok"))
            << "Wybierz wiek: \rponiżej 1 roku\rlub\rpowyżej 1 roku, poniżej 2 lat\rlub\rpowyżej 2 lat, poniżej 3 lat\rlub\r"
               "powyżej 3 lat"
            << "ComboWiek";
        QTest::newRow("5 no latitude") << Zepsuj(e("TextGPSszerokosc", ""))
                                       << "Szerokość geograficzna jest polem obowiązkowym!" << "TextGPSszerokosc";
        QTest::newRow("6 no longitude") << Zepsuj(e("TextGPSdlugosc", ""))
                                        << "Długość geograficzna jest polem obowiązkowym!" << "TextGPSdlugosc";
        QTest::newRow("7 number taken") << Zepsuj(e("TextNrProbki", " 3 "))
                                        << "Próbka o numerze: 3 już istnieje.\nPopraw nr próbki!" << "TextNrProbki";
    }
    void theSevenSampleRefusals() {
        QFETCH(Zepsuj, zepsuj);
        QFETCH(QString, tekst);
        QFETCH(QString, pole);
        Wsc s;
        Wsc::partia(g().BazaProgramu, 4);
        for (int nr : {1, 3}) Wsc::probka(g().BazaProgramu, 4, nr);
        Wsc::partia(g().BazaProgramu, 5);
        Wsc::probka(g().BazaProgramu, 5, 9);
        s.otworz();
        s.okno->zrodloPartii()->ustawPozycje(1);
        s.klik("ComDodajG");
        QCOMPARE(s.c<QGroupBox>("FramePartiaG")->title(), QStringLiteral("NOWA PRÓBKA"));
        QCOMPARE(s.e("TextNrProbki")->text(), QStringLiteral("4"));
        s.wypelnijProbke();
        zepsuj(s);
        s.klik("ComZapiszFrNaPIW");
        QCOMPARE(s.fx.messages.texts(), QStringList{tekst});
        QVERIFY(naPolu(pole));
        QCOMPARE(Wsc::ile(g().BazaProgramu, "Badanie"), 3);
        // the number of another batch's sample is free here
        s.fx.messages.clear();
        s.wypelnijProbke();
        s.e("TextNrProbki")->setText(QStringLiteral("9"));
        s.klik("ComZapiszFrNaPIW");
        QVERIFY(s.fx.messages.entries.isEmpty());
        QCOMPARE(Wsc::ile(g().BazaProgramu, "Badanie", "WHERE Partia = 4 AND NrProbki = 9"), 1);
    }

    // The clerk types "Samiec" into "Płeć" and leaves it by Tab or by a click into
    // "Szerokość geograficzna", then types the coordinates, "Lis" into "Gatunek" and a click on
    // "Płeć": the list keeps "Samiec", the focus goes where the key or the click sent it, the
    // coordinates land where they are typed, and the save refuses the sex naming the list.
    void aSexTypedAndLeftIsKeptAndRefusedAtTheSave_data() {
        QTest::addColumn<bool>("klik");
        QTest::newRow("Tab") << false;
        QTest::newRow("a click on the latitude") << true;
    }
    void aSexTypedAndLeftIsKeptAndRefusedAtTheSave() {
        QFETCH(bool, klik);
        Wsc s;
        QComboBox* plec = plecWpisana(s, QStringLiteral("Samiec"));
        QVERIFY(plec);
        for (QLineEdit* e : {s.e("TextGPSszerokosc"), s.e("TextGPSdlugosc")}) e->clear();
        QLineEdit* szerokosc = s.e("TextGPSszerokosc");
        if (klik) KlikZMyszy(szerokosc, szerokosc->rect().center());
        else KlawiszZKlawiatury(Qt::Key_Tab);
        QCOMPARE(plec->currentText(), QStringLiteral("Samiec"));
        QVERIFY(naPolu(klik ? QStringLiteral("TextGPSszerokosc") : QStringLiteral("ComboWiek")));
        if (!klik) KlikZMyszy(szerokosc, szerokosc->rect().center());
        QVERIFY(PiszZKlawiatury(QStringLiteral("52,121")));
        QCOMPARE(szerokosc->text(), QStringLiteral("52,121"));
        QVERIFY(s.e("TextGPSdlugosc")->text().isEmpty());
        QLineEdit* dlugosc = s.e("TextGPSdlugosc");
        KlikZMyszy(dlugosc, dlugosc->rect().center());
        QVERIFY(PiszZKlawiatury(QStringLiteral("19;45")));
        QCOMPARE(dlugosc->text(), QStringLiteral("19;45"));
        QComboBox* gatunek = s.combo("ComboGatunek");
        QVERIFY(DajFokus(gatunek, Qt::TabFocusReason));
        gatunek->lineEdit()->selectAll();
        QVERIFY(PiszZKlawiatury(QStringLiteral("Lis")));
        KlikZMyszy(plec->lineEdit(), plec->lineEdit()->rect().center());
        QVERIFY(naPolu(QStringLiteral("ComboPlec")));
        QCOMPARE(plec->currentText(), QStringLiteral("Samiec"));
        s.klik("ComZapiszFrNaPIW");
        QCOMPARE(s.fx.messages.texts(), QStringList{QStringLiteral("Wybierz płeć: samiec lub samica")});
        QVERIFY(naPolu(QStringLiteral("ComboPlec")));
        QCOMPARE(Wsc::ile(g().BazaProgramu, "Badanie"), 0);
    }

    // The clerk types the sex and clicks "Zapisz" while the list's completions still stand
    // under it: one click closes the list, keeping what was typed, and saves: "samica" is
    // stored, "Samiec" refused naming the list, at the first click.
    void oneClickOnZapiszWhileTheSexsCompletionsStandSavesOrRefuses_data() {
        QTest::addColumn<QString>("plec");
        QTest::addColumn<QString>("odmowa");
        QTest::newRow("an entry, saved") << "samica" << "";
        QTest::newRow("an entry in another case, refused") << "Samiec" << "Wybierz płeć: samiec lub samica";
    }
    void oneClickOnZapiszWhileTheSexsCompletionsStandSavesOrRefuses() {
        QFETCH(QString, plec);
        QFETCH(QString, odmowa);
        Wsc s;
        QComboBox* lista = plecWpisana(s, plec);
        QVERIFY(lista);
        QAbstractItemView* dopelnienia = lista->lineEdit()->completer()->popup();
        QTRY_VERIFY(dopelnienia->isVisible());
        auto* zapisz = s.c<QPushButton>("ComZapiszFrNaPIW");
        KlikPrzyOtwartejLiscie(zapisz, zapisz->rect().center());
        QVERIFY(!dopelnienia->isVisible());
        QVERIFY(!zapisz->isDown());
        QCOMPARE(s.fx.messages.texts(), odmowa.isEmpty() ? QStringList() : QStringList{odmowa});
        QCOMPARE(Wsc::ile(g().BazaProgramu, "Badanie"), odmowa.isEmpty() ? 1 : 0);
        if (odmowa.isEmpty()) {
            QCOMPARE(g().BazaProgramu.scalar(QStringLiteral("SELECT Plec FROM Badanie")).toString(), plec);
        } else {
            QVERIFY(naPolu(QStringLiteral("ComboPlec")));
            QCOMPARE(lista->currentText(), plec);
        }
    }

    void samplesAreNumberedChainedAndStoreTheirGps() {
        Wsc s;
        Wsc::partia(g().BazaProgramu, 4);
        s.otworz();
        s.klik("ComDodajG");
        QCOMPARE(s.e("TextNrProbki")->text(), QStringLiteral("1"));
        QCOMPARE(QApplication::focusWidget(), s.c<QPushButton>("ComZapiszFrNaPIW"));
        // " Następna próbka": saved, the next one proposed with species, sex and age kept
        s.c<QCheckBox>("CheckNastG")->setChecked(true);
        s.wypelnijProbke();
        s.c<QComboBox>("ComboUwagiG")->setCurrentIndex(2);
        Q_EMIT s.c<QComboBox>("ComboUwagiG")->activated(2);
        s.klik("ComZapiszFrNaPIW");
        QVERIFY(s.fx.messages.entries.isEmpty());
        QVERIFY(s.c<QGroupBox>("FramePartiaG")->isVisible());
        QCOMPARE(s.e("TextNrProbki")->text(), QStringLiteral("2"));
        QCOMPARE(s.combo("ComboPlec")->currentText(), QStringLiteral("samica"));
        QCOMPARE(s.combo("ComboWiek")->currentText(), QStringLiteral("poniżej 1 roku"));
        QCOMPARE(s.e("TextGPSszerokosc")->text(), QString());
        QCOMPARE(s.c<QPlainTextEdit>("TextUwagiG")->toPlainText(), QString());
        const auto r = g().BazaProgramu.first(QStringLiteral("SELECT * FROM Badanie WHERE NrProbki = 1"));
        QCOMPARE(r->text("GPSszerokosc"), QStringLiteral("51.75"));
        QCOMPARE(r->text("GPSdlugosc"), QStringLiteral("19.45"));
        QCOMPARE(r->text("Uwagi"), QStringLiteral("brak próbki nr:"));
        QCOMPARE(r->text("Plec"), QStringLiteral("samica"));
        QCOMPARE(r->value("Partia").toInt(), 4);
        QCOMPARE(s.l("DBGridPartiaGCaption")->text(),
                 QStringLiteral("PRÓBKI NALEŻĄCE DO PARTII NR: 4               ILOŚĆ POZYCJI: 1"));
        // any text is a GPS value
        s.e("TextGPSszerokosc")->setText(QStringLiteral("abc"));
        s.e("TextGPSdlugosc")->setText(QStringLiteral("50,061234"));
        s.klik("ComZapiszFrNaPIW");
        QCOMPARE(g().BazaProgramu.scalar(QStringLiteral("SELECT GPSdlugosc FROM Badanie WHERE NrProbki = 2")).toString(),
                 QStringLiteral("50.061234"));
        s.klik("ComAnulujFrNaPIW");
        QVERIFY(s.c<QCheckBox>("CheckNastG")->isChecked());  // the cancel keeps the tick
        QCOMPARE(Wsc::ile(g().BazaProgramu, "Badanie"), 2);
        // unticked: a new sample empties species, sex and age
        s.c<QCheckBox>("CheckNastG")->setChecked(false);
        s.klik("ComDodajG");
        QCOMPARE(s.e("TextNrProbki")->text(), QStringLiteral("3"));
        QCOMPARE(s.combo("ComboPlec")->currentText(), QString());
        // the box keeps "," where ";" was typed; the row has "."
        s.wypelnijProbke();
        s.klik("ComZapiszFrNaPIW");
        QVERIFY(s.c<QGroupBox>("FramePartiaG")->isHidden());
        QCOMPARE(s.e("TextGPSdlugosc")->text(), QStringLiteral("19,45"));
        QCOMPARE(g().BazaProgramu.scalar(QStringLiteral("SELECT GPSdlugosc FROM Badanie WHERE NrProbki = 3")).toString(),
                 QStringLiteral("19.45"));
        QVERIFY(s.c<QPushButton>("ComZamk")->isEnabled());
        // the edit: its own number passes; "01" for sample 1 is a changed text and is refused
        s.okno->zrodloProbek()->ustawPozycje(0);
        s.klik("ComPoprawG");
        QCOMPARE(s.c<QGroupBox>("FramePartiaG")->title(), QStringLiteral("EDYCJA PRÓBKI"));
        QCOMPARE(QApplication::focusWidget(), s.c<QPushButton>("ComAnulujFrNaPIW"));
        s.e("TextNrProbki")->setText(QStringLiteral("01"));
        s.klik("ComZapiszFrNaPIW");
        QCOMPARE(s.fx.messages.texts(), QStringList{"Próbka o numerze: 01 już istnieje.\nPopraw nr próbki!"});
        QCOMPARE(s.fx.messages.titles(), QStringList{"KONTROLA POPRAWNOŚCI"});
        s.fx.messages.clear();
        // with the tick the edit walks the samples to the end, then clears it
        s.e("TextNrProbki")->setText(QStringLiteral("1"));
        s.c<QCheckBox>("CheckNastG")->setChecked(true);
        s.combo("ComboWiek")->setCurrentText(QStringLiteral("powyżej 3 lat"));
        s.klik("ComZapiszFrNaPIW");
        QCOMPARE(s.e("TextNrProbki")->text(), QStringLiteral("2"));
        s.klik("ComZapiszFrNaPIW");
        QCOMPARE(s.e("TextNrProbki")->text(), QStringLiteral("3"));
        s.klik("ComZapiszFrNaPIW");
        QVERIFY(s.c<QGroupBox>("FramePartiaG")->isHidden());
        QVERIFY(!s.c<QCheckBox>("CheckNastG")->isChecked());
        QVERIFY(s.fx.messages.entries.isEmpty());
        QCOMPARE(g().BazaProgramu.scalar(QStringLiteral("SELECT Wiek FROM Badanie WHERE NrProbki = 1")).toString(),
                 QStringLiteral("powyżej 3 lat"));
        QCOMPARE(s.l("DBGridPartiaGCaption")->text(),
                 QStringLiteral("PRÓBKI NALEŻĄCE DO PARTII NR: 4               ILOŚĆ POZYCJI: 3"));
        // 1, 2, 7 → 8; after deleting 8 the next is 8 again
        Wsc::probka(g().BazaProgramu, 4, 7);
        s.klik("ComDodajG");
        QCOMPARE(s.e("TextNrProbki")->text(), QStringLiteral("8"));
        s.klik("ComAnulujFrNaPIW");
    }

    // Yes to the batch, No to one of three samples: the other two go, the batch stays; a
    // batch without samples goes after one question.
    void aBatchIsDeletedSampleBySampleAndAKeptSampleKeepsIt() {
        Wsc s;
        Wsc::partia(g().BazaProgramu, 1);
        Wsc::partia(g().BazaProgramu, 2);
        for (int nr : {1, 2, 3}) Wsc::probka(g().BazaProgramu, 2, nr);
        s.otworz();
        for (auto a : {msg::Answer::Yes, msg::Answer::Yes, msg::Answer::No, msg::Answer::Yes}) s.fx.messages.answer(a);
        s.klik("ComUsun");
        QCOMPARE(s.fx.messages.texts(), (QStringList{"Czy na pewno usunąć zaznaczoną partię?",
                                                     "Czy na pewno usunąć próbkę nr: 1 z partii: 2",
                                                     "Czy na pewno usunąć próbkę nr: 2 z partii: 2",
                                                     "Czy na pewno usunąć próbkę nr: 3 z partii: 2"}));
        QCOMPARE(s.fx.messages.titles().first(), QStringLiteral("USUWANIE!"));
        QCOMPARE(s.fx.messages.entries[0].box.defaultAnswer, msg::Answer::No);
        QCOMPARE(Wsc::ile(g().BazaProgramu, "Badanie"), 1);
        QCOMPARE(Wsc::ile(g().BazaProgramu, "Partia"), 2);
        QCOMPARE(s.kolumna("DBGridPartiaG", 0), QStringList{"2"});
        // the sample's own delete: No keeps it, Yes deletes it
        s.fx.messages.clear();
        s.fx.messages.answer(msg::Answer::No);
        s.klik("ComUsunG");
        QCOMPARE(Wsc::ile(g().BazaProgramu, "Badanie"), 1);
        s.fx.messages.answer(msg::Answer::Yes);
        s.klik("ComUsunG");
        QCOMPARE(Wsc::ile(g().BazaProgramu, "Badanie"), 0);
        QCOMPARE(s.l("DBGridPartiaGCaption")->text(),
                 QStringLiteral("PRÓBKI NALEŻĄCE DO PARTII NR: 2               ILOŚĆ POZYCJI: 0"));
        // now without samples: one question
        s.fx.messages.clear();
        s.fx.messages.answer(msg::Answer::Yes);
        s.klik("ComUsun");
        QCOMPARE(s.fx.messages.entries.size(), 1);
        QCOMPARE(s.kolumna("DBGridPartia", 0), QStringList{"1"});
        QCOMPARE(s.l("LabPartia")->text(), QStringLiteral("1"));
    }

    // Escape drops a frame (asking when it was changed); Enter breaks no line in the remarks:
    // the batch's keep the focus, the sample's move on.
    void escapeAndEnter() {
        Wsc s;
        otworzZProbka(s);
        s.klik("ComPopraw");
        auto* uwagi = s.c<QPlainTextEdit>("TextUwagi");
        uwagi->setFocus();
        uwagi->moveCursor(QTextCursor::End);
        QTest::keyClick(uwagi, Qt::Key_Return);
        QCOMPARE(uwagi->toPlainText(), QStringLiteral("pilne"));
        QCOMPARE(QApplication::focusWidget(), uwagi);
        QCOMPARE(uwagi->textCursor().position(), 5);
        QTest::keyClick(s.e("TextGmina"), Qt::Key_Escape);
        QVERIFY(s.c<QGroupBox>("FramePartia")->isHidden());
        s.klik("ComPoprawG");
        auto* uwagiG = s.c<QPlainTextEdit>("TextUwagiG");
        uwagiG->setFocus();
        QTest::keyClicks(uwagiG, "x");
        QTest::keyClick(uwagiG, Qt::Key_Return);
        QCOMPARE(uwagiG->toPlainText(), QStringLiteral("x"));
        QVERIFY(QApplication::focusWidget() != uwagiG);
        s.fx.messages.answer(msg::Answer::Yes);
        QTest::keyClick(s.e("TextNrProbki"), Qt::Key_Escape);
        QCOMPARE(s.fx.messages.texts(), QStringList{"Czy porzucić wprowadzone zmiany?"});
        QVERIFY(s.c<QGroupBox>("FramePartiaG")->isHidden());
    }

    // A new sample whose number cannot be proposed (the samples' table gone) is said and
    // leaves its frame closed under the enabled window.
    void aFailedProposalLeavesTheSampleFrameClosed() {
        Wsc s;
        otworzZProbka(s);
        g().BazaProgramu.exec(QStringLiteral("DROP TABLE Badanie"));
        s.klik("ComDodajG");
        QCOMPARE(s.fx.messages.titles(), QStringList{"Powiadom programistę!"});
        QVERIFY(s.c<QGroupBox>("FramePartiaG")->isHidden());
        QVERIFY(s.c<QPushButton>("ComDodajPr")->isEnabled());
    }

    // The print choice opens beside "D&rukuj" (at its left, or where the button, no wider than
    // its caption, leaves the room at its right), level with it, also after a frame under the
    // lists was open and moved the button.
    void thePrintChoiceSitsByThePrintButtonAfterAFrameClosed() {
        Wsc s;
        otworzZProbka(s);
        s.klik("ComDodajPr");
        s.klik("ComAnulujFr");
        QVERIFY(s.c<QGroupBox>("FramePartia")->isHidden());
        s.klik("ComDrukuj");
        auto* wynik = s.c<QWidget>("FrameWynik");
        auto* drukuj = s.c<QPushButton>("ComDrukuj");
        QVERIFY(wynik->isVisible());
        const QRect d(drukuj->mapTo(s.okno, QPoint()), drukuj->size());
        const QRect w(wynik->mapTo(s.okno, QPoint()), wynik->size());
        QVERIFY2(w.right() + 1 == d.left() || w.left() == d.right() + 1,
                 qPrintable(QStringLiteral("%1..%2 beside %3..%4").arg(w.left()).arg(w.right()).arg(d.left()).arg(d.right())));
        QVERIFY(w.bottom() <= d.bottom());
        QVERIFY(w.bottom() >= d.top() - w.height());
    }
};
TAVREL_TEST(WscOknoTest)

#include "test_wsc_okno.moc"
