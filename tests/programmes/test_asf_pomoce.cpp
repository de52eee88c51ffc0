// The ASF farm batch frame's aids driven through their controls with the message boxes and
// the modal calendar and registers answered: the three date pickers and their month rules,
// the clinic choice, the clinic-and-vet register and the district register with the
// buttons, double clicks and menu items that open them and what the frame keeps of their
// pick; and the sample list's order by a click on a column header.
#include "core/FormKalendarz1.h"
#include "dictionaries/FormLekarz.h"
#include "dictionaries/FormPIW.h"
#include "platform/desktop/geometria/ekran.h"
#include "programmes/common/zrodlo_danych.h"
#include "programmes/common/partia_reguly.h"
#include "support/testmain.h"
#include "support/wybory.h"
#include "test_asf_wspolne.h"
#include "test_lekarze_wspolne.h"

#include <QAction>
#include <QCalendarWidget>
#include <QHeaderView>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>

using namespace tavrel;
using namespace tavrel::test;

namespace {

const QString SepLecznicy = wspolne::SeparatorLecznicy;

// The calendar answered as the operator would: a date chosen, or closed without a choice.
void kalendarzAsf(std::optional<QDate> d) { OdpowiedzKalendarza(d); }

// What was modal while `dzialanie` ran (its objectName), closed by `odpowiedz`.
QString modalne(const std::function<void()>& dzialanie, const std::function<void(QWidget*)>& odpowiedz) {
    QString nazwa;
    // A timer of this call only: one that finds nothing modal does not outlive it.
    QTimer t;
    t.setSingleShot(true);
    QObject::connect(&t, &QTimer::timeout, [&] {
        if (QWidget* w = QApplication::activeModalWidget()) {
            nazwa = w->objectName();
            odpowiedz(w);
            if (w->isVisible()) w->hide();
        }
    });
    t.start(0);
    dzialanie();
    return nazwa;
}

void podwojnie(QWidget* w) { QTest::mouseDClick(w, Qt::LeftButton); }

void prawy(QWidget* w) {
    QMouseEvent e(QEvent::MouseButtonPress, QPointF(2, 2), w->mapToGlobal(QPointF(2, 2)), Qt::RightButton,
                  Qt::RightButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &e);
}

}  // namespace

class AsfPomoceTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // With a working date of 15.03.2024: the sampling date keeps to the month, the dispatch
    // date may not lie in an earlier month, the results date has no rule; a calendar closed
    // without a choice gives the date it shows, tested the same way.
    void theDatePickersKeepTheirMonthRules_data() {
        QTest::addColumn<QString>("przycisk");
        QTest::addColumn<QString>("pole");
        QTest::addColumn<QString>("bylo");
        QTest::addColumn<QDate>("wybrana");  // invalid: closed without a choice
        QTest::addColumn<QString>("jest");
        QTest::addColumn<QString>("komunikat");
        const QString pobr = QStringLiteral(" są niezgodne z datą ustawioną w programie!\n"
                                            "Wybierz datę ponownie w ramach aktualnie ustawionego m-ca!");
        const QString lab = QStringLiteral(" jest nieprawidłowa!\nWybierz ponownie!");
        QTest::newRow("pobranie ostatni dzień") << "ComDataPobr" << "TextDataPobr" << "" << QDate(2024, 3, 31)
                                                << "31.03.2024" << "";
        QTest::newRow("pobranie następny miesiąc") << "ComDataPobr" << "TextDataPobr" << "" << QDate(2024, 4, 1) << ""
                                                   << "Wybrany rok i miesiąc: 01.04.2024" + pobr;
        QTest::newRow("pobranie poprzedni miesiąc") << "ComDataPobr" << "TextDataPobr" << "" << QDate(2024, 2, 29)
                                                    << "" << "Wybrany rok i miesiąc: 29.02.2024" + pobr;
        QTest::newRow("pobranie ten miesiąc innego roku") << "ComDataPobr" << "TextDataPobr" << "" << QDate(2023, 3, 15)
                                                          << "" << "Wybrany rok i miesiąc: 15.03.2023" + pobr;
        QTest::newRow("pobranie bez wyboru") << "ComDataPobr" << "TextDataPobr" << "07.03.2024" << QDate()
                                             << "07.03.2024" << "";
        // closed without a pick: the box as it was, whatever it holds
        QTest::newRow("pobranie bez wyboru z innego miesiąca")
            << "ComDataPobr" << "TextDataPobr" << "07.05.2024" << QDate() << "07.05.2024" << "";
        QTest::newRow("wysłanie w kwietniu") << "ComDataDoLab" << "TextDataDoLab" << "" << QDate(2024, 4, 2)
                                             << "02.04.2024" << "";
        QTest::newRow("wysłanie w marcu") << "ComDataDoLab" << "TextDataDoLab" << "" << QDate(2024, 3, 1)
                                          << "01.03.2024" << "";
        QTest::newRow("wysłanie w przyszłym roku") << "ComDataDoLab" << "TextDataDoLab" << "" << QDate(2025, 1, 10)
                                                   << "10.01.2025" << "";
        QTest::newRow("wysłanie w lutym") << "ComDataDoLab" << "TextDataDoLab" << "" << QDate(2024, 2, 28) << ""
                                          << "Data wysłania do laboratorium: 28.02.2024" + lab;
        QTest::newRow("wysłanie rok wcześniej") << "ComDataDoLab" << "TextDataDoLab" << "" << QDate(2023, 12, 31) << ""
                                                << "Data wysłania do laboratorium: 31.12.2023" + lab;
        QTest::newRow("wyniki dowolne") << "ComDataWyniki" << "TextDataWyniki" << "" << QDate(2020, 1, 2)
                                        << "02.01.2020" << "";
    }
    void theDatePickersKeepTheirMonthRules() {
        QFETCH(QString, przycisk);
        QFETCH(QString, pole);
        QFETCH(QString, bylo);
        QFETCH(QDate, wybrana);
        QFETCH(QString, jest);
        QFETCH(QString, komunikat);
        Asf s;
        s.otworz();
        s.klik("ComDodajPr");
        auto* e = s.e(pole.toLatin1().constData());
        e->setText(bylo);
        s.fx.messages.clear();
        kalendarzAsf(wybrana.isValid() ? std::optional<QDate>(wybrana) : std::nullopt);
        s.klik(przycisk.toLatin1().constData());
        QCOMPARE(e->text(), jest);
        QCOMPARE(s.fx.messages.texts(), komunikat.isEmpty() ? QStringList() : QStringList{komunikat});
        if (!komunikat.isEmpty()) QCOMPARE(s.fx.messages.titles(), QStringList{QStringLiteral("INFORMACJA")});
        // The frame stays open for the next field.
        QVERIFY(s.c<QWidget>("FramePartia")->isVisible());
    }

    // The month rules follow the working date the window was opened with.
    void theMonthRulesFollowTheWorkingDate() {
        Asf s(QStringLiteral("1401"), QDate(2024, 6, 3));
        s.otworz();
        s.klik("ComDodajPr");
        QCOMPARE(s.e("TextDataPobr")->text(), QStringLiteral("03.06.2024"));
        kalendarzAsf(QDate(2024, 6, 30));
        s.klik("ComDataPobr");
        QCOMPARE(s.e("TextDataPobr")->text(), QStringLiteral("30.06.2024"));
        QVERIFY(s.fx.messages.entries.isEmpty());
        kalendarzAsf(QDate(2024, 5, 31));
        s.klik("ComDataDoLab");
        QCOMPARE(s.e("TextDataDoLab")->text(), QString());
        QCOMPARE(s.fx.messages.entries.size(), 1);
    }

    // Choosing a clinic lists its vets (first chosen); an item without its second dash still
    // gives the town; a clinic of no vet keeps the list it had.
    void aClinicChosenListsItsVets() {
        Asf s;
        DopiszLekarzy();
        s.otworz();
        s.klik("ComDodajPr");
        auto* lecznice = s.combo("ComboLecznica");
        QCOMPARE(lecznice->count(), 2);
        lecznice->setCurrentIndex(1);
        Q_EMIT lecznice->activated(1);
        QCOMPARE(s.c<QLabel>("LabNazwa")->text(), QStringLiteral("Vet-Med"));
        QCOMPARE(s.c<QLabel>("LabMiasto")->text(), QStringLiteral("Łódź"));
        QCOMPARE(s.combo("ComboLekarz")->count(), 2);
        QCOMPARE(s.combo("ComboLekarz")->currentText(), QStringLiteral("Anna Bąk"));
        lecznice->setEditText(QStringLiteral("Animal") + SepLecznicy + QStringLiteral("Zgierz"));
        Q_EMIT lecznice->activated(-1);
        QCOMPARE(s.c<QLabel>("LabMiasto")->text(), QStringLiteral("Zgierz"));
        QCOMPARE(s.combo("ComboLekarz")->currentText(), QStringLiteral("Ewa Sowa"));
        lecznice->setEditText(QStringLiteral("Inna"));
        Q_EMIT lecznice->activated(-1);
        QCOMPARE(s.c<QLabel>("LabNazwa")->text(), QStringLiteral("Inna"));
        QCOMPARE(s.combo("ComboLekarz")->currentText(), QStringLiteral("Ewa Sowa"));
    }

    // The clinic register, opened by a double click on the clinic or by the frame's menu:
    // not without a district; with one, as the window's lookup and with the vet list
    // emptied, and its pick fills the clinic list of the district, the clinic and the vet.
    void theClinicRegisterAndItsPick_data() {
        QTest::addColumn<bool>("zMenu");
        QTest::newRow("podwójne kliknięcie") << false;
        QTest::newRow("menu ramki") << true;
    }
    void theClinicRegisterAndItsPick() {
        QFETCH(bool, zMenu);
        Asf s;
        DopiszLekarzy();
        s.otworz();
        s.klik("ComDodajPr");
        const auto otworz = [&] {
            if (zMenu) s.okno->findChild<QAction*>(QStringLiteral("menLecznica"))->trigger();
            else podwojnie(s.combo("ComboLecznica")->lineEdit());
        };
        s.e("TextPowiat")->clear();
        QCOMPARE(modalne(otworz, [](QWidget*) {}), QString());
        QCOMPARE(s.fx.messages.texts(), QStringList{QStringLiteral("Wprowadź kod powiatu przed dopisaniem lekarza!")});
        QCOMPARE(s.fx.messages.titles(), QStringList{QStringLiteral("INFORMACJA")});
        QVERIFY(!FormLekarz::instancja()->isVisible());

        s.fx.messages.clear();
        s.e("TextPowiat")->setText(QStringLiteral("1401"));
        s.combo("ComboLekarz")->addItem(QStringLiteral("Stary Lekarz"));
        int lekarzy = -1;
        const QString okno = modalne(otworz, [&](QWidget* w) {
            lekarzy = s.combo("ComboLekarz")->count();
            auto* f = static_cast<FormLekarz*>(w);
            f->lista().ustawPozycje(2);  // Animal: Sowa; Vet-Med: Bąk, Kos
            f->findChild<QPushButton*>(QStringLiteral("ComLaborZamk"))->click();
        });
        QCOMPARE(okno, QStringLiteral("FormLekarz"));
        QCOMPARE(lekarzy, 0);
        QVERIFY(s.fx.messages.entries.isEmpty());
        QCOMPARE(s.combo("ComboLecznica")->count(), 1);  // the clinics of district 1401
        QCOMPARE(s.combo("ComboLecznica")->currentText(),
                 QStringLiteral("Vet-Med") + SepLecznicy + QStringLiteral("Łódź") + SepLecznicy + QStringLiteral("Polna 2"));
        QCOMPARE(s.c<QLabel>("LabNazwa")->text(), QStringLiteral("Vet-Med"));
        QCOMPARE(s.c<QLabel>("LabMiasto")->text(), QStringLiteral("Łódź"));
        QCOMPARE(s.combo("ComboLekarz")->currentText(), QStringLiteral("Jan Kos"));
        QVERIFY(s.c<QWidget>("FramePartia")->isVisible());
    }

    // The district register, opened by a double click on the district code or by the
    // frame's menu, is shown in code order for consultation: nothing comes back.
    void theDistrictRegisterIsOnlyConsulted_data() {
        QTest::addColumn<bool>("zMenu");
        QTest::newRow("podwójne kliknięcie") << false;
        QTest::newRow("menu ramki") << true;
    }
    void theDistrictRegisterIsOnlyConsulted() {
        QFETCH(bool, zMenu);
        Asf s;
        g().BazaStale.insert(QStringLiteral("PIW"), {{"IDPIW", "1402"}, {"NAZWA", "Inny"}});
        s.otworz();
        s.klik("ComDodajPr");
        s.e("TextPowiat")->setText(QStringLiteral("14"));
        QString kolejnosc;
        bool wgKodow = false;
        const QString okno = modalne(
            [&] {
                if (zMenu) s.okno->findChild<QAction*>(QStringLiteral("menPIW"))->trigger();
                else podwojnie(s.e("TextPowiat"));
            },
            [&](QWidget* w) {
                auto* f = static_cast<FormPIW*>(w);
                kolejnosc = f->lista().kolejnosc();
                wgKodow = f->findChild<QRadioButton*>(QStringLiteral("OptionK"))->isChecked();
                f->lista().ustawPozycje(1);
                f->findChild<QPushButton*>(QStringLiteral("ComZamknij"))->click();
            });
        QCOMPARE(okno, QStringLiteral("FormPIW"));
        QCOMPARE(kolejnosc, QStringLiteral("IDPIW"));
        QVERIFY(wgKodow);
        QCOMPARE(s.e("TextPowiat")->text(), QStringLiteral("14"));
        QVERIFY(s.fx.messages.entries.isEmpty());
    }

    // A right press on the frame, the district code or the district's name opens the menu
    // of the two registers; a left press does not.
    void theFramesMenuOpensOnARightPress() {
        Asf s;
        s.otworz();
        s.klik("ComDodajPr");
        auto* menu = s.okno->findChild<QAction*>(QStringLiteral("menPIW"))->parentWidget();
        QVERIFY(qobject_cast<QMenu*>(menu));
        for (const char* n : {"FramePartia", "TextPowiat", "LabelNazPowiat"}) {
            QVERIFY2(!menu->isVisible(), n);
            prawy(s.c<QWidget>(n));
            QVERIFY2(menu->isVisible(), n);
            menu->hide();
        }
        QTest::mouseClick(s.e("TextPowiat"), Qt::LeftButton);
        QVERIFY(!menu->isVisible());
    }

    // Enter in the batch's or the farm's remarks keeps them on one line with the caret at
    // their end.
    void enterInTheRemarksKeepsOneLine_data() {
        QTest::addColumn<QString>("przycisk");
        QTest::addColumn<QString>("pole");
        QTest::newRow("partia") << "ComDodajPr" << "TextUwagi";
        QTest::newRow("ferma") << "ComDodajG" << "TextUwagiG";
    }
    void enterInTheRemarksKeepsOneLine() {
        QFETCH(QString, przycisk);
        QFETCH(QString, pole);
        Asf s;
        Asf::partia(g().BazaProgramu, 5);
        s.otworz();
        s.klik(przycisk.toLatin1().constData());
        auto* uwagi = s.c<QPlainTextEdit>(pole.toLatin1().constData());
        uwagi->setPlainText(QStringLiteral("stado zdrowe"));
        QTextCursor c = uwagi->textCursor();
        c.setPosition(5);
        uwagi->setTextCursor(c);
        QTest::keyClick(uwagi, Qt::Key_Return);
        QTest::keyClick(uwagi, Qt::Key_Enter);
        // no line break, and the focus moved on (no longer the caret put at the end)
        QCOMPARE(uwagi->toPlainText(), QStringLiteral("stado zdrowe"));
        QVERIFY(uwagi->window()->focusWidget() != uwagi);
    }

    // The sample window's keys and closing: Escape cancels the frame (asking first once
    // something was typed; "Nie" keeps it), and with nothing open closes the window; Enter in the
    // remarks breaks no line (and moves on); the title bar's close asks
    // about what was typed, then drops the frame and the list's commands come back.
    void theSampleWindowsKeysAndClosing() {
        Asf s;
        Asf::partia(g().BazaProgramu, 5);
        Asf::ferma(g().BazaProgramu, 1, 5, QStringLiteral("PL1"));
        s.otworz();
        QVERIFY(s.otworzProbki());
        auto* ramka = s.p<QWidget>("FrameProbka");
        auto* dodaj = s.p<QPushButton>("ComDodajPr");
        dodaj->click();
        QVERIFY(ramka->isVisible());
        QTest::keyClick(s.p<QLineEdit>("TextWiek"), Qt::Key_Escape);
        QVERIFY(!ramka->isVisible());
        QVERIFY(dodaj->isEnabled());
        QTest::keyClick(s.probki, Qt::Key_Escape);
        QVERIFY(!s.probki->isVisible());
        QVERIFY(s.fx.messages.entries.isEmpty());
        s.probki->show();

        dodaj->click();
        QTest::keyClicks(s.p<QLineEdit>("TextWiek"), QStringLiteral("5"));
        s.fx.messages.answer(msg::Answer::No);
        QTest::keyClick(s.p<QLineEdit>("TextWiek"), Qt::Key_Escape);
        QCOMPARE(s.fx.messages.texts(), QStringList{QStringLiteral("Czy porzucić wprowadzone zmiany?")});
        QVERIFY(ramka->isVisible());
        QCOMPARE(s.p<QLineEdit>("TextWiek")->text(), QStringLiteral("5"));

        auto* uwagi = s.p<QPlainTextEdit>("TextUwagi");
        uwagi->setPlainText(QStringLiteral("bez zmian"));
        uwagi->moveCursor(QTextCursor::Start);
        QTest::keyClick(uwagi, Qt::Key_Return);
        QCOMPARE(uwagi->toPlainText(), QStringLiteral("bez zmian"));

        // the close asks about what was typed as Escape does: Nie keeps the window
        s.fx.messages.clear();
        s.fx.messages.answer(msg::Answer::No);
        s.probki->close();
        QCOMPARE(s.fx.messages.texts(), QStringList{QStringLiteral("Czy porzucić wprowadzone zmiany?")});
        QVERIFY(s.probki->isVisible());
        QVERIFY(ramka->isVisible());
        s.fx.messages.answer(msg::Answer::Yes);
        s.probki->close();
        QVERIFY(ramka->isHidden());
        QVERIFY(dodaj->isEnabled());
        QCOMPARE(Asf::ile(g().BazaProgramu, QStringLiteral("Badanie")), 0);
    }

    // In a window too low for it the sample frame scrolls: a new sample starts at the
    // frame's top with its first box in view, wherever the correction before it was left.
    void aNewSampleStartsAtTheFramesTop() {
        Asf s;
        Asf::partia(g().BazaProgramu, 5);
        Asf::ferma(g().BazaProgramu, 1, 5, QStringLiteral("PL1"));
        Asf::probka(g().BazaProgramu, 1, 1, 1, QStringLiteral("10"));
        UstawObszarEkranu(QRect(0, 0, 1024, 440));
        const auto koniec = qScopeGuard([] { UstawObszarEkranu(QRect()); });
        s.otworz();
        QVERIFY(s.otworzProbki());
        s.probki->resize(1000, 400);
        s.p<QPushButton>("ComPopraw")->click();
        QApplication::processEvents();
        auto* ramka = s.p<QWidget>("FrameProbka");
        auto* przewijanie = ramka->findChild<QScrollArea*>();
        QVERIFY(przewijanie);
        QScrollBar* pasek = przewijanie->verticalScrollBar();
        QVERIFY(pasek->maximum() > 0);
        pasek->setValue(pasek->maximum());
        s.klikP("ComAnulujFr");
        s.klikP("ComDodajPr");
        QCOMPARE(ramka->property("title").toString(), QStringLiteral("NOWA PRÓBKA"));
        QApplication::processEvents();
        QCOMPARE(pasek->value(), 0);
        QWidget* fokus = s.probki->focusWidget();
        QVERIFY(fokus && ramka->isAncestorOf(fokus));
        const QRect widac(QPoint(0, 0), przewijanie->viewport()->size());
        QVERIFY(widac.contains(QRect(fokus->mapTo(przewijanie->viewport(), QPoint(0, 0)), fokus->size())));
    }

    // A header click orders the farm's samples by its column, ascending, then descending
    // on the next click; the order clause outlives a closing of the window, while every
    // opening lists the samples by their number.
    void theSampleListSortsByAHeaderClick() {
        Asf s;
        Asf::partia(g().BazaProgramu, 5);
        Asf::ferma(g().BazaProgramu, 1, 5, QStringLiteral("PL1"));
        Asf::probka(g().BazaProgramu, 1, 3, 1, QStringLiteral("30"));
        Asf::probka(g().BazaProgramu, 1, 1, 2, QStringLiteral("10"));
        Asf::probka(g().BazaProgramu, 1, 2, 3, QStringLiteral("20"));
        s.otworz();
        QVERIFY(s.otworzProbki());
        auto* siatka = s.p<QTableView>("DBGridBad");
        const auto kody = [&] {
            QStringList k;
            for (int r = 0; r < siatka->model()->rowCount(); ++r) k << siatka->model()->index(r, 2).data().toString();
            return k;
        };
        const auto klik = [&](int kolumna) {
            QHeaderView* h = siatka->horizontalHeader();
            QTest::mouseClick(h->viewport(), Qt::LeftButton, {},
                              QPoint(h->sectionViewportPosition(kolumna) + h->sectionSize(kolumna) / 2, h->height() / 2));
        };
        QCOMPARE(kody(), (QStringList{"30", "10", "20"}));
        klik(2);
        QCOMPARE(kody(), (QStringList{"10", "20", "30"}));
        klik(2);
        QCOMPARE(kody(), (QStringList{"30", "20", "10"}));
        // After a descending order any column goes ascending.
        klik(0);
        QCOMPARE(kody(), (QStringList{"10", "20", "30"}));
        klik(0);
        QCOMPARE(kody(), (QStringList{"30", "20", "10"}));
        klik(0);
        QCOMPARE(kody(), (QStringList{"10", "20", "30"}));
        QVERIFY(s.fx.messages.entries.isEmpty());

        // Opened again: by number; the clause kept ("NrStado ASC") makes its column descend.
        s.p<QPushButton>("ComZamk")->click();
        QVERIFY(s.probki->przygotuj(*s.okno));
        s.probki->show();
        QCOMPARE(kody(), (QStringList{"30", "10", "20"}));
        klik(0);
        QCOMPARE(kody(), (QStringList{"30", "20", "10"}));
    }
};

TAVREL_TEST(AsfPomoceTest)
#include "test_asf_pomoce.moc"
