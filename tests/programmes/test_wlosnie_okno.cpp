// The trichinella batch window driven through its controls with the message boxes answered:
// the opening (species, samplers, caption), the states of its buttons, the batch frame (the
// proposed number, the lookup on leaving the number box and the register's pick, the save and
// its refusals as the operator sees them, a number taken meanwhile), the sample frame (the
// proposals, " Następna próbka" for new and edited samples, the refusals), the batch deleted
// sample by sample with a kept sample keeping it, and the three protocols' work-table rows,
// each rendered to PDF.
#include "core/globals.h"
#include "core/slowniki.h"
#include "db/tabele_robocze.h"
#include "dictionaries/menu_slownikow.h"
#include "dictionaries/wybor.h"
#include "platform/desktop/klawisze/fokus_w_ramce.h"
#include "platform/report/report.h"
#include "programmes/common/zrodlo_danych.h"
#include "programmes/common/okna_zewnetrzne.h"
#include "programmes/trichinella/partia_wlosien.h"
#include "programmes/trichinella/protokol_wlosien.h"
#include "support/na_ekranie.h"
#include "support/kontrolki.h"
#include "support/strona.h"
#include "support/podglad_wydruku.h"
#include "support/testmain.h"
#include "test_okna_partii_wspolne.h"
#include "support/wybory.h"
#include "test_wlosnie_wspolne.h"

#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>

using namespace tavrel;
using namespace tavrel::test;
using namespace tavrel::wlosnie;

namespace {

void wypelnijPartieWlosien(Wlosnie& s) {
    s.e("TextZaklad")->setText(QStringLiteral("PL14011234"));
    Wlosnie::wyjdz(s.e("TextZaklad"));
    s.e("TextDataUboju")->setText(QStringLiteral("19.05.2024"));
    s.e("TextDataPobr")->setText(QStringLiteral("20.05.2024"));
    s.e("TextMiejscowoscPobr")->setText(QStringLiteral("Zgierz"));
    s.combo("ComboLekarz")->setEditText(QStringLiteral("Jan Nowak"));
}

}  // namespace

class WlosnieOknoTest : public QObject {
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
        Wlosnie s;
        for (int nr = 1; nr <= 40; ++nr) Wlosnie::partia(g().BazaProgramu, nr);
        for (int nr = 1; nr <= 40; ++nr) Wlosnie::probka(g().BazaProgramu, 40, nr);
        s.otworz();
        WierszPoprawkiWidoczny(s.okno, przycisk, siatka, ramka);
    }

    void openingShowsTheNewestBatchItsSamplesAndTheLists() {
        Wlosnie s;
        Wlosnie::partia(g().BazaProgramu, 3);
        Wlosnie::partia(g().BazaProgramu, 12);
        for (int nr : {2, 1}) Wlosnie::probka(g().BazaProgramu, 12, nr);
        s.otworz();
        QCOMPARE(s.okno->windowTitle(), QStringLiteral("PARTIA"));
        QCOMPARE(s.kolumna("DBGridPartia", 0), (QStringList{"12", "3"}));
        QCOMPARE(s.kolumna("DBGridPartiaG", 0), (QStringList{"1", "2"}));
        QCOMPARE(s.l("LabPartia")->text(), QStringLiteral("12"));
        QCOMPARE(s.l("DBGridPartiaGCaption")->text(),
                 QStringLiteral("PRÓBKI NALEŻĄCE DO PARTII NR: 12               ILOŚĆ POZYCJI: 2"));
        QCOMPARE(s.combo("ComboGatunek")->currentText(), QStringLiteral("Świnie"));
        QCOMPARE(s.l("LabIDGatunek")->text(), QStringLiteral("2"));
        QStringList plci, lekarze;
        for (int i = 0; i < s.combo("ComboPlec")->count(); ++i) plci << s.combo("ComboPlec")->itemText(i);
        for (int i = 0; i < s.combo("ComboLekarz")->count(); ++i) lekarze << s.combo("ComboLekarz")->itemText(i);
        QCOMPARE(plci, (QStringList{"knur", "locha"}));
        QCOMPARE(lekarze, (QStringList{"Anna Lis", "Jan Nowak"}));
        QCOMPARE(s.combo("ComboTkanka")->count(), 7);
        QVERIFY(s.c<QCheckBox>("CheckWczyt")->isChecked());
        // another batch: its samples, the caption with 0
        s.okno->zrodloPartii()->ustawPozycje(1);
        QCOMPARE(s.l("DBGridPartiaGCaption")->text(),
                 QStringLiteral("PRÓBKI NALEŻĄCE DO PARTII NR: 3               ILOŚĆ POZYCJI: 0"));
        // With TAVREL_DOCS set, the window as the operator meets it (the batch frame open).
        if (const QString docs = qEnvironmentVariable("TAVREL_DOCS"); !docs.isEmpty()) {
            s.okno->resize(1024, 720);
            s.klik("ComPopraw");
            s.okno->grab().save(docs + "/FormPartiaWlosien.png");
            s.klik("ComAnulujFr");
        }
        // a double click on a batch opens nothing
        auto* siatka = s.c<QTableView>("DBGridPartia");
        QTest::mouseDClick(siatka->viewport(), Qt::LeftButton, {}, siatka->visualRect(siatka->model()->index(0, 0)).center());
        QVERIFY(s.fx.messages.entries.isEmpty());
    }

    void anEmptyMonthDoesNothingOnDeleteAndSamples() {
        Wlosnie s;
        s.otworz();
        QCOMPARE(s.c<QTableView>("DBGridPartiaG")->model()->rowCount(), 0);
        QCOMPARE(s.l("DBGridPartiaGCaption")->text(), QStringLiteral("PRÓBKI NALEŻĄCE DO ZLECENIA"));
        for (const char* b : {"ComUsun", "ComDodajG", "ComPoprawG", "ComUsunG", "ComPopraw"}) s.klik(b);
        QVERIFY(s.c<QGroupBox>("FramePartiaG")->isHidden());
        QVERIFY(s.c<QGroupBox>("FramePartia")->isHidden());
        QVERIFY(s.fx.messages.entries.isEmpty());
        s.klik("ComDrukuj");
        QCOMPARE(s.fx.messages.texts(), QStringList{"Brak danych do wydruku!"});
    }

    void aNewBatchIsProposedLookedUpSavedAndRefusedWhenTaken() {
        Wlosnie s;
        for (int nr : {1, 2, 7}) Wlosnie::partia(g().BazaProgramu, nr);
        s.otworz();
        s.klik("ComDodajPr");
        QCOMPARE(s.c<QGroupBox>("FramePartia")->title(), QStringLiteral("NOWA PARTIA"));
        QCOMPARE(s.e("TextNrPartii")->text(), QStringLiteral("8"));
        QVERIFY(s.e("TextNrPartii")->isReadOnly());
        for (const char* b : {"ComZamk", "ComDodajPr", "ComMail", "ComDrukuj", "ComDodajG"})
            QVERIFY2(!s.c<QPushButton>(b)->isEnabled(), b);
        QVERIFY(!s.l("LabData")->isEnabled());
        // an unknown client: the box, then the register opened for a pick "W" that writes in
        QStringList tryby;
        UstawOtwieranieRejestruZakladow([&](const QString& tryb) {
            tryby << tryb;
            QWidget* w = slowniki::RejestrWyboru::okno(QStringLiteral("FormPartiaWlosien"));
            w->findChild<QLineEdit*>(QStringLiteral("TextZaklad"))->setText(QStringLiteral("PL14011234"));
            w->findChild<QLabel*>(QStringLiteral("LabTypWNI"))->setText(QStringLiteral("zakład ubojowy"));
            w->findChild<QLineEdit*>(QStringLiteral("TextMiejscowoscPobr"))->setText(QStringLiteral("Zgierz"));
        });
        s.e("TextZaklad")->setText(QStringLiteral("PL999"));
        Wlosnie::wyjdz(s.e("TextZaklad"));
        QCOMPARE(s.fx.messages.texts(),
                 QStringList{"Brak klienta o numerze: PL999 w kartotece klientów.\nOtworzę teraz kartotekę klientów: "
                             "dodaj w niej klienta przyciskiem „Dodaj”, zapisz go przyciskiem „Zapisz”, a następnie "
                             "wstaw do partii przyciskiem „Pobierz”.\nDane wpisane w partii pozostaną bez zmian."});
        QCOMPARE(tryby, QStringList{"W"});
        QCOMPARE(s.e("TextMiejscowoscPobr")->text(), QStringLiteral("Zgierz"));
        UstawOtwieranieRejestruZakladow({});
        // the typed lookup describes the client without the locality
        s.fx.messages.clear();
        wypelnijPartieWlosien(s);
        QVERIFY(s.fx.messages.entries.isEmpty());
        QCOMPARE(s.l("LabelNazZak")->text(), QStringLiteral("Rzeźnia Kowalski, Polna 5, 95-100 Zgierz, tel.: 42 1234567"));
        QCOMPARE(s.e("TextKodPiw")->text(), QStringLiteral("1401"));
        // a refusal: the box, the frame stays, the focus on the box named
        s.combo("ComboLekarz")->setEditText(QString());
        s.klik("ComZapiszFr");
        QCOMPARE(s.fx.messages.texts(), QStringList{"Wybierz lekarza pobierającego próbki!"});
        QVERIFY(s.c<QGroupBox>("FramePartia")->isVisible());
        // another workstation stored 8 meanwhile: refused, the next free number proposed
        s.combo("ComboLekarz")->setEditText(QStringLiteral("Jan Nowak"));
        Wlosnie::partia(db::OtworzBaze(s.sciezka), 8);
        s.fx.messages.clear();
        s.klik("ComZapiszFr");
        QCOMPARE(s.fx.messages.texts(), QStringList{"Partia o numerze: 8 już istnieje.\nPopraw nr partii!"});
        QCOMPARE(s.e("TextNrPartii")->text(), QStringLiteral("9"));
        s.fx.messages.clear();
        s.klik("ComZapiszFr");
        QVERIFY(s.fx.messages.entries.isEmpty());
        QVERIFY(s.c<QGroupBox>("FramePartia")->isHidden());
        QCOMPARE(s.kolumna("DBGridPartia", 0).first(), QStringLiteral("9"));
        QCOMPARE(s.l("LabPartia")->text(), QStringLiteral("9"));
        const auto r = g().BazaProgramu.first(QStringLiteral("SELECT * FROM Partia WHERE Partia = 9"));
        QCOMPARE(r->text("TypWNI"), QStringLiteral("zakład ubojowy"));
        QCOMPARE(r->value("DataUboju").toDate(), QDate(2024, 5, 19));
        QVERIFY(s.c<QPushButton>("ComZamk")->isEnabled());
        QVERIFY(s.l("LabData")->isEnabled());
        // the correction shows the register's description with the locality and keeps the number
        s.klik("ComPopraw");
        QCOMPARE(s.c<QGroupBox>("FramePartia")->title(), QStringLiteral("EDYCJA PARTII"));
        QCOMPARE(s.l("LabelNazZak")->text(),
                 QStringLiteral("Rzeźnia Kowalski, Zgierz Polna 5, 95-100 Zgierz, tel.: 42 1234567"));
        QCOMPARE(s.okno->TrybWczytywania, QStringLiteral("Popraw"));
        s.c<QComboBox>("ComboUwagi")->setCurrentIndex(0);
        Q_EMIT s.c<QComboBox>("ComboUwagi")->activated(0);
        QCOMPARE(s.c<QPlainTextEdit>("TextUwagi")->toPlainText(), QStringLiteral("próbki pobrudzone krwią"));
        s.klik("ComZapiszFr");
        QCOMPARE(g().BazaProgramu.scalar(QStringLiteral("SELECT Uwagi FROM Partia WHERE Partia = 9")).toString(),
                 QStringLiteral("próbki pobrudzone krwią"));
        QCOMPARE(Wlosnie::ile(g().BazaProgramu, "Partia"), 5);
    }

    // A new slaughterhouse: leaving its unknown number says why the client register opens
    // and what to do there before it opens; the client added there and taken with
    // "Pobierz" comes into the batch frame, which keeps what was typed, and the batch saves.
    void anUnknownClientIsAddedInTheRegisterAndTheFrameKeepsWhatWasTyped() {
        Wlosnie s;
        ZarejestrujOknaSlownikow();
        s.otworz();
        s.klik("ComDodajPr");
        s.e("TextDataUboju")->setText(QStringLiteral("19.05.2024"));
        s.e("TextNrTac")->setText(QStringLiteral("1-3"));
        s.combo("ComboLekarz")->setEditText(QStringLiteral("Jan Nowak"));
        s.e("TextZaklad")->setText(QStringLiteral("PL14019999"));
        QStringList przedRejestrem;
        bool rejestr = false;
        gdyModalne(
            [&](QWidget* f) {
                rejestr = true;
                przedRejestrem = s.fx.messages.texts();
                // the batch window activated again while the register is up (the desktop may
                // do so) sets nothing up anew
                QEvent aktywacja(QEvent::WindowActivate);
                QCoreApplication::sendEvent(s.okno, &aktywacja);
                Kontrolka<QPushButton>(f, "ComLaborDod")->click();
                Kontrolka<QLineEdit>(f, "TextIDKlient")->setText(QStringLiteral("PL14019999"));
                Kontrolka<QLineEdit>(f, "TextNazwa")->setText(QStringLiteral("Ubojnia Nowa"));
                Kontrolka<QLineEdit>(f, "TextMiejscowosc")->setText(QStringLiteral("Ozorków"));
                auto* poczta = Kontrolka<QLineEdit>(f, "MEBKodPoczt");
                QVERIFY(DajFokus(poczta));
                poczta->setCursorPosition(0);
                QTest::keyClicks(poczta, QStringLiteral("95035"));
                Kontrolka<QLineEdit>(f, "TextMiasto")->setText(QStringLiteral("Ozorków"));
                Kontrolka<QLineEdit>(f, "TextTelefon")->setText(QStringLiteral("42 7654321"));
                Kontrolka<QPushButton>(f, "ComZapisz")->click();
                Kontrolka<QPushButton>(f, "ComUzyj")->click();
            },
            [](QWidget* w) { return w->findChild<QWidget*>(QStringLiteral("ComUzyj")) != nullptr; });
        Wlosnie::wyjdz(s.e("TextZaklad"));
        QVERIFY(rejestr);
        QCOMPARE(przedRejestrem, QStringList{BrakKlientaWlosien(QStringLiteral("PL14019999"))});
        QVERIFY(przedRejestrem.first().contains(QStringLiteral("„Dodaj”")));
        QCOMPARE(s.fx.messages.texts(), przedRejestrem);
        // the client taken in; what was typed before is still there
        QVERIFY(s.c<QGroupBox>("FramePartia")->isVisible());
        QCOMPARE(s.e("TextZaklad")->text(), QStringLiteral("PL14019999"));
        QCOMPARE(s.e("TextMiejscowoscPobr")->text(), QStringLiteral("Ozorków"));
        QCOMPARE(s.e("TextDataUboju")->text(), QStringLiteral("19.05.2024"));
        QCOMPARE(s.e("TextNrTac")->text(), QStringLiteral("1-3"));
        QCOMPARE(s.combo("ComboLekarz")->currentText(), QStringLiteral("Jan Nowak"));
        s.e("TextDataPobr")->setText(QStringLiteral("20.05.2024"));
        s.e("TextKodPiw")->setText(QStringLiteral("1401"));
        s.fx.messages.clear();
        s.klik("ComZapiszFr");
        QCOMPARE(s.fx.messages.texts(), QStringList{});
        QCOMPARE(g().BazaProgramu.scalar(QStringLiteral("SELECT WNI FROM Partia")).toString(), QStringLiteral("PL14019999"));
    }

    // A fresh installation's empty client register refuses the save and says where clients
    // are added.
    void anEmptyRegisterRefusalSaysWhereClientsAreAdded() {
        Wlosnie s;
        g().BazaStale.exec(QStringLiteral("DELETE FROM ZAKLAD"));
        s.otworz();
        s.klik("ComDodajPr");
        s.e("TextZaklad")->setText(QStringLiteral("PL14019999"));
        s.klik("ComZapiszFr");
        QCOMPARE(s.fx.messages.texts(),
                 QStringList{"Brak danych o zakładzie. Uzupełnij dane o zakładach!\n"
                             "Zakład dodasz w menu Definicje → Zakład przyciskiem „Dodaj”."});
        QVERIFY(s.c<QGroupBox>("FramePartia")->isVisible());
        QCOMPARE(s.e("TextZaklad")->text(), QStringLiteral("PL14019999"));
    }

    // The sampling date keeps to the working date's year (any month of it); the slaughter
    // date has no rule; the time picker opens on the current time whatever the box held.
    void theSamplingYearAndTheTimePicker() {
        Wlosnie s;
        s.otworz();
        s.klik("ComDodajPr");
        const QString inny = QStringLiteral(" jest niezgodny z datą ustawioną w programie!\rWybierz datę ponownie w ramach "
                                            "aktualnie ustawionego m-ca!");
        struct Wybor {
            const char* przycisk;
            const char* pole;
            QDate data;
            QString jest;
            QString komunikat;
        };
        const QList<Wybor> wybory{
            {"ComDataPobr", "TextDataPobr", QDate(2024, 12, 31), "31.12.2024", ""},
            {"ComDataPobr", "TextDataPobr", QDate(2024, 1, 1), "01.01.2024", ""},
            {"ComDataPobr", "TextDataPobr", QDate(2023, 5, 20), "", "Wybrany rok: 20.05.2023" + inny},
            {"ComDataPobr", "TextDataPobr", QDate(2025, 5, 20), "", "Wybrany rok: 20.05.2025" + inny},
            {"ComDataUboju", "TextDataUboju", QDate(2019, 2, 3), "03.02.2019", ""},
        };
        for (const Wybor& w : wybory) {
            s.fx.messages.clear();
            OdpowiedzKalendarza(w.data);
            s.klik(w.przycisk);
            QCOMPARE(s.e(w.pole)->text(), w.jest);
            QCOMPARE(s.fx.messages.texts(), w.komunikat.isEmpty() ? QStringList() : QStringList{w.komunikat});
            if (!w.komunikat.isEmpty()) QCOMPARE(s.fx.messages.titles(), QStringList{"INFORMACJA"});
        }
        // the picker opens on the box's hour and changes nothing while it is open; closed
        // with its own hour picked, the box keeps it
        s.e("TextGodzPobr")->setText(QStringLiteral("07:45"));
        QString godzina, minuta, wBoksie;
        OdpowiedzZegara([&](FormZegar* z) {
            godzina = FormZegar::wybrany(z->listaGodzin());
            minuta = FormZegar::wybrany(z->listaMinut());
            wBoksie = s.e("TextGodzPobr")->text();
        });
        s.klik("ComGodzPobr");
        QCOMPARE(godzina + u':' + minuta, QStringLiteral("07:45"));
        QCOMPARE(wBoksie, QStringLiteral("07:45"));
        QCOMPARE(s.e("TextGodzPobr")->text(), QStringLiteral("07:45"));
        // an empty box: the clock opens on the current time, written only when picked
        s.e("TextGodzPobr")->clear();
        const QTime przed = QTime::currentTime();
        OdpowiedzZegara([&](FormZegar* z) {
            godzina = FormZegar::wybrany(z->listaGodzin());
            minuta = FormZegar::wybrany(z->listaMinut());
            wBoksie = s.e("TextGodzPobr")->text();
        });
        s.klik("ComGodzPobr");
        const QTime po = QTime::currentTime();
        const QString teraz = godzina + u':' + minuta;
        QVERIFY2(teraz == przed.toString(QStringLiteral("hh:mm")) || teraz == po.toString(QStringLiteral("hh:mm")),
                 qPrintable(teraz));
        QCOMPARE(wBoksie, QString());
        QCOMPARE(s.e("TextGodzPobr")->text(), teraz);
        // another time picked replaces it
        OdpowiedzZegara([](FormZegar* z) {
            FormZegar::wybierz(z->listaGodzin(), QStringLiteral("06"));
            FormZegar::wybierz(z->listaMinut(), QStringLiteral("15"));
        });
        s.klik("ComGodzPobr");
        QCOMPARE(s.e("TextGodzPobr")->text(), QStringLiteral("06:15"));
        QVERIFY(s.fx.messages.entries.isEmpty());
    }

    // Escape drops an untouched frame, asks before dropping a changed one; Enter moves on in
    // the frames' boxes and breaks no line in the remarks; the batch frame's menu comes up on
    // the right button and its entries do nothing.
    void escapeEnterAndTheFrameMenu() {
        Wlosnie s;
        Wlosnie::partia(g().BazaProgramu, 1);
        Wlosnie::probka(g().BazaProgramu, 1, 1);
        s.otworz();
        s.okno->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(s.okno));
        auto* ramka = s.c<QGroupBox>("FramePartia");
        s.klik("ComDodajPr");
        QTest::keyClick(s.e("TextNrTac"), Qt::Key_Escape);
        QVERIFY(s.fx.messages.entries.isEmpty());
        QVERIFY(ramka->isHidden());
        QVERIFY(s.c<QPushButton>("ComDodajPr")->isEnabled());
        // changed: No keeps the frame and its text, Yes drops it
        s.klik("ComPopraw");
        QVERIFY(Dopisz(s.e("TextNrTac"), "7"));
        s.fx.messages.answer(msg::Answer::No);
        QTest::keyClick(s.e("TextNrTac"), Qt::Key_Escape);
        QCOMPARE(s.fx.messages.texts(), QStringList{"Czy porzucić wprowadzone zmiany?"});
        QVERIFY(ramka->isVisible());
        QCOMPARE(s.e("TextNrTac")->text(), QStringLiteral("1-37"));
        // Enter acts as Tab in the boxes
        QTest::keyClick(s.e("TextNrTac"), Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), s.e("TextIlProbek"));
        // the remarks keep one line
        auto* uwagi = s.c<QPlainTextEdit>("TextUwagi");
        QVERIFY(DajFokus(uwagi));
        uwagi->moveCursor(QTextCursor::End);
        QTest::keyClick(uwagi, Qt::Key_Return);
        QCOMPARE(uwagi->toPlainText(), QStringLiteral("pilne"));
        // the right button on the frame: menu1 with four entries that change nothing
        auto* menu = s.okno->findChild<QMenu*>(QStringLiteral("menu1"));
        QVERIFY(menu);
        QMouseEvent prawy(QEvent::MouseButtonPress, QPointF(2, 2), ramka->mapToGlobal(QPointF(2, 2)), Qt::RightButton,
                          Qt::RightButton, Qt::NoModifier);
        QCoreApplication::sendEvent(ramka, &prawy);
        QVERIFY(menu->isVisible());
        QStringList wpisy;
        for (QAction* a : menu->actions()) wpisy << (a->isSeparator() ? QStringLiteral("-") : a->text());
        QCOMPARE(wpisy, (QStringList{"Wstaw kod powiatu", "Dopisz lecznicę/lekarza", "-", "Ukryj"}));
        menu->hide();
        const QString kod = s.e("TextKodPiw")->text();
        for (QAction* a : menu->actions()) a->trigger();
        QCOMPARE(s.e("TextKodPiw")->text(), kod);
        QVERIFY(ramka->isVisible());
        QVERIFY(s.fx.messages.entries.size() == 1);
        s.fx.messages.answer(msg::Answer::Yes);
        QTest::keyClick(s.e("TextIlProbek"), Qt::Key_Escape);
        QVERIFY(ramka->isHidden());
        QCOMPARE(g().BazaProgramu.scalar(QStringLiteral("SELECT NrTac FROM Partia")).toString(), QStringLiteral("1-3"));
        // the sample frame: Enter in the remarks moves on without a line break, Escape drops it
        s.klik("ComPoprawG");
        auto* ramkaG = s.c<QGroupBox>("FramePartiaG");
        QVERIFY(ramkaG->isVisible());
        auto* uwagiG = s.c<QPlainTextEdit>("TextUwagiG");
        QVERIFY(DajFokus(uwagiG));
        QTest::keyClicks(uwagiG, "uwaga");
        QTest::keyClick(uwagiG, Qt::Key_Return);
        QCOMPARE(uwagiG->toPlainText(), QStringLiteral("uwaga"));
        QVERIFY(QApplication::focusWidget() != uwagiG);
        s.fx.messages.clear();
        s.fx.messages.answer(msg::Answer::Yes);
        QTest::keyClick(s.e("TextNrTacy"), Qt::Key_Escape);
        QCOMPARE(s.fx.messages.texts(), QStringList{"Czy porzucić wprowadzone zmiany?"});
        QVERIFY(ramkaG->isHidden());
        QCOMPARE(g().BazaProgramu.scalar(QStringLiteral("SELECT Uwagi FROM Badanie")).toString(), QString());
    }

    // A register row without a number lets an empty client number past the lookup; the save
    // then refuses it on its own check.
    void anEmptyClientNumberIsRefused() {
        Wlosnie s;
        Wlosnie::klient(g().BazaStale, QString(0, QChar()), {{"Nazwa", "Bez numeru"}});
        s.otworz();
        s.okno->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(s.okno));
        s.klik("ComDodajPr");
        wypelnijPartieWlosien(s);
        s.e("TextZaklad")->clear();
        s.fx.messages.clear();
        s.klik("ComZapiszFr");
        QCOMPARE(s.fx.messages.texts(), QStringList{"Wprowadź poprawny numer zakładu!"});
        QVERIFY(s.c<QGroupBox>("FramePartia")->isVisible());
        QCOMPARE(QApplication::focusWidget(), s.e("TextZaklad"));
        QCOMPARE(Wlosnie::ile(g().BazaProgramu, "Partia"), 0);
    }

    void samplesAreProposedChainedAndRefused() {
        Wlosnie s;
        Wlosnie::partia(g().BazaProgramu, 4);
        s.otworz();
        s.klik("ComDodajG");
        QCOMPARE(s.c<QGroupBox>("FramePartiaG")->title(), QStringLiteral("NOWA PRÓBKA"));
        QCOMPARE(s.e("TextNrProbki")->text(), QStringLiteral("1"));
        QCOMPARE(s.e("TextIDProbkiWNI")->text(), QStringLiteral("PL14011234"));
        QCOMPARE(s.e("TextIDProbkiNr")->text(), QStringLiteral("001"));
        QCOMPARE(s.e("TextIDProbkiData")->text(), QStringLiteral("20052024"));
        QCOMPARE(s.e("TextNrTacy")->text(), QString());
        // the first refusal: no tray
        s.combo("ComboPlec")->setCurrentText(QStringLiteral("locha"));
        s.combo("ComboTkanka")->setCurrentText(QStringLiteral("filary przepony"));
        s.klik("ComZapiszFrNaPIW");
        QCOMPARE(s.fx.messages.texts(), QStringList{"Wprowadź numer Tacy!"});
        // " Następna próbka": saved and the next proposed, the tray kept
        s.c<QCheckBox>("CheckNastG")->setChecked(true);
        s.e("TextNrTacy")->setText(QStringLiteral("3"));
        s.c<QComboBox>("ComboUwagiG")->setCurrentIndex(2);
        Q_EMIT s.c<QComboBox>("ComboUwagiG")->activated(2);
        s.klik("ComZapiszFrNaPIW");
        QVERIFY(s.c<QGroupBox>("FramePartiaG")->isVisible());
        QCOMPARE(s.e("TextNrProbki")->text(), QStringLiteral("2"));
        QCOMPARE(s.e("TextIDProbkiNr")->text(), QStringLiteral("002"));
        QCOMPARE(s.e("TextNrTacy")->text(), QStringLiteral("3"));
        QCOMPARE(s.c<QPlainTextEdit>("TextUwagiG")->toPlainText(), QString());
        s.klik("ComZapiszFrNaPIW");
        s.e("TextNrProbki")->setText(QStringLiteral("02"));
        s.fx.messages.clear();
        s.klik("ComZapiszFrNaPIW");
        QCOMPARE(s.fx.messages.texts(), QStringList{"Próbka o numerze: 02 już istnieje.\nPopraw nr próbki!"});
        QCOMPARE(s.fx.messages.titles(), QStringList{"KONTROLA POPRAWNOŚCI"});
        s.klik("ComAnulujFrNaPIW");
        QVERIFY(s.c<QCheckBox>("CheckNastG")->isChecked());  // the cancel keeps the tick
        QCOMPARE(Wlosnie::ile(g().BazaProgramu, "Badanie"), 2);
        QCOMPARE(g().BazaProgramu.scalar(QStringLiteral("SELECT Uwagi FROM Badanie WHERE NrProbki = 1")).toString(),
                 QStringLiteral("brak próbki nr:"));
        QCOMPARE(s.l("DBGridPartiaGCaption")->text(),
                 QStringLiteral("PRÓBKI NALEŻĄCE DO PARTII NR: 4               ILOŚĆ POZYCJI: 2"));
        // editing with the tick walks the samples to the end, then clears it
        s.okno->zrodloProbek()->ustawPozycje(0);
        s.klik("ComPoprawG");
        QCOMPARE(s.c<QGroupBox>("FramePartiaG")->title(), QStringLiteral("EDYCJA PRÓBKI"));
        s.e("TextNrTacy")->setText(QStringLiteral("5"));
        s.klik("ComZapiszFrNaPIW");
        QCOMPARE(s.e("TextNrProbki")->text(), QStringLiteral("2"));
        s.klik("ComZapiszFrNaPIW");
        QVERIFY(s.c<QGroupBox>("FramePartiaG")->isHidden());
        QVERIFY(!s.c<QCheckBox>("CheckNastG")->isChecked());
        QCOMPARE(s.okno->zrodloProbek()->tekst(QStringLiteral("NrProbki")), QStringLiteral("2"));
        QCOMPARE(g().BazaProgramu.scalar(QStringLiteral("SELECT NrTacy FROM Badanie WHERE NrProbki = 1")).toInt(), 5);
        QVERIFY(s.c<QPushButton>("ComZamk")->isEnabled());
    }

    // Yes to the batch, No to one of three samples: the other two go, the batch stays.
    void aBatchIsDeletedSampleBySampleAndAKeptSampleKeepsIt() {
        Wlosnie s;
        Wlosnie::partia(g().BazaProgramu, 1);
        Wlosnie::partia(g().BazaProgramu, 2);
        for (int nr : {1, 2, 3}) Wlosnie::probka(g().BazaProgramu, 2, nr);
        s.otworz();
        for (msg::Answer a : {msg::Answer::Yes, msg::Answer::Yes, msg::Answer::No, msg::Answer::Yes})
            s.fx.messages.answer(a);
        s.klik("ComUsun");
        QCOMPARE(s.fx.messages.texts(),
                 (QStringList{"Czy na pewno usunąć zaznaczoną partię?", "Czy na pewno usunąć próbkę nr: 1 z partii: 2",
                              "Czy na pewno usunąć próbkę nr: 2 z partii: 2", "Czy na pewno usunąć próbkę nr: 3 z partii: 2"}));
        QCOMPARE(s.fx.messages.entries[0].box.defaultAnswer, msg::Answer::No);
        QCOMPARE(Wlosnie::ile(g().BazaProgramu, "Badanie"), 1);
        QCOMPARE(Wlosnie::ile(g().BazaProgramu, "Partia"), 2);
        // all Yes: the batch goes with its last sample, the next batch shown
        s.fx.messages.clear();
        s.fx.messages.answer(msg::Answer::Yes);
        s.fx.messages.answer(msg::Answer::Yes);
        s.klik("ComUsun");
        QCOMPARE(Wlosnie::ile(g().BazaProgramu, "Partia"), 1);
        QCOMPARE(s.kolumna("DBGridPartia", 0), QStringList{"1"});
        QCOMPARE(s.l("LabPartia")->text(), QStringLiteral("1"));
        // No to the batch question changes nothing; a batch without samples goes at once
        s.fx.messages.clear();
        s.fx.messages.answer(msg::Answer::No);
        s.klik("ComUsun");
        QCOMPARE(Wlosnie::ile(g().BazaProgramu, "Partia"), 1);
        s.fx.messages.answer(msg::Answer::Yes);
        s.klik("ComUsun");
        QCOMPARE(Wlosnie::ile(g().BazaProgramu, "Partia"), 0);
        QCOMPARE(s.c<QTableView>("DBGridPartia")->model()->rowCount(), 0);
    }

    void theProtocolsFillTheWorkTablesAndRenderToPdf_data() {
        QTest::addColumn<int>("rodzaj");
        QTest::addColumn<QString>("przycisk");
        QTest::addColumn<QString>("plik");
        QTest::newRow("sampling") << int(RodzajProtokolu::Pobrania) << "ComProtokol" << "protokol_wlosni";
        QTest::newRow("SARIA together") << int(RodzajProtokolu::SariaRazem) << "ComProtokolSaria1" << "protokol_saria";
        QTest::newRow("SARIA separately") << int(RodzajProtokolu::SariaOsobno) << "ComProtokolSaria2"
                                          << "protokol_saria_osobno";
    }
    void theProtocolsFillTheWorkTablesAndRenderToPdf() {
        QFETCH(int, rodzaj);
        QFETCH(QString, przycisk);
        QFETCH(QString, plik);
        Wlosnie s;
        const sql::Database& b = g().BazaProgramu;
        Wlosnie::partia(b, 6);
        Wlosnie::partia(b, 7);
        for (int nr : {3, 1, 2}) Wlosnie::probka(b, 6, nr);
        Wlosnie::probka(b, 7, 9);
        // a stale row of an earlier printout is emptied
        db::UtworzTabeleRobocze(g().BazaRobot);
        g().BazaRobot.insert(QStringLiteral("Badanie"), {{"Partia", 99}, {"NrProbki", 99}});
        QList<report::Report> uruchomione;
        wspolne::UstawWyjscieRaportow([&](const report::Report& r) { uruchomione << r; });
        s.otworz();
        s.okno->zrodloPartii()->ustawPozycje(s.okno->zrodloPartii()->znajdz("Partia", 6));
        s.klik("ComDrukuj");
        QVERIFY(s.c<QWidget>("FrameWynik")->isVisible());
        QVERIFY(s.c<QPushButton>("ComDrukuj")->isEnabled());
        QVERIFY(!s.c<QPushButton>("ComZamk")->isEnabled());
        s.klik(qPrintable(przycisk));
        wspolne::UstawWyjscieRaportow({});
        QVERIFY(s.c<QWidget>("FrameWynik")->isHidden());
        // opened beside the print button, it leaves the lists' scroll bars and every control free
        const QStringList zakryte = WyborWydrukuZakrywa(s.okno);
        QVERIFY2(zakryte.isEmpty(), qPrintable(zakryte.join('\n')));
        QVERIFY(s.c<QPushButton>("ComZamk")->isEnabled());
        QCOMPARE(uruchomione.size(), 1);
        const report::Report& r = uruchomione[0];
        QCOMPARE(r.params, QVariantList{6});
        const sql::Database& robot = g().BazaRobot;
        QCOMPARE(Wlosnie::ile(robot, "Partia"), 1);
        const QList<sql::Row> probki = robot.select(QStringLiteral("SELECT NrProbki FROM Badanie ORDER BY ") + robot.id());
        QStringList nry;
        for (const sql::Row& p : probki) nry << p.text("NrProbki");
        const auto partia = robot.first(QStringLiteral("SELECT * FROM Partia"));
        if (rodzaj == int(RodzajProtokolu::Pobrania)) {
            QCOMPARE(r.title, QStringLiteral("PROTOKÓŁ POBRANIA PRÓBEK"));
            QCOMPARE(nry, (QStringList{"3", "1", "2"}));
            QCOMPARE(partia->text("MiastoDnia"), QStringLiteral("Łódź, data 20.05.2024"));
            QCOMPARE(partia->text("LECZNICA"), QStringLiteral("ZHW Łódź"));
            QCOMPARE(partia->text("NazwaZakladu"),
                     QStringLiteral("Rzeźnia Kowalski\rZgierz Polna 5\r95-100 Zgierz\rTel.: 42 1234567"));
            QCOMPARE(partia->text("Klient"), QStringLiteral("Rzeźnia Kowalski, Zgierz Polna 5"));
        } else {
            QCOMPARE(r.title, QStringLiteral(" - badania w kierunku włośni Nr 6/2024"));
            QCOMPARE(nry, (QStringList{"1", "2", "3"}));
            QCOMPARE(partia->text("NazwaZakladu"), QStringLiteral("Rzeźnia Kowalski, 95-100 Zgierz"));
            QCOMPARE(partia->text("MiastoDnia"), QString());
        }
        const report::Reports szablony(tavrel::test::RaportyZrodla());
        const QString pdf = qEnvironmentVariable("TAVREL_PDF_DIR", s.fx.program()) + u'/' + plik + QStringLiteral(".pdf");
        szablony.toPdf(r, robot, pdf);
        QFile f(pdf);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QVERIFY(f.read(4).startsWith("%PDF"));
        const auto wydruk = szablony.render(r, robot);
        const QString tekst = wydruk->pagesText().join(u'\n');
        QVERIFY(tekst.contains(QStringLiteral("Rzeźnia Kowalski")));
        QVERIFY(tekst.contains(QStringLiteral("20052024")));
        if (const QString docs = qEnvironmentVariable("TAVREL_DOCS");
            !docs.isEmpty() && rodzaj == int(RodzajProtokolu::Pobrania)) {
            QFile::remove(docs + "/" + plik + ".pdf");
            QFile::copy(pdf, docs + "/" + plik + ".pdf");
            test::ObrazStrony(*wydruk).save(docs + "/" + plik + ".png");
        }
        // every print of the choice made into the preview by the keys: the choice closed after it
        if (rodzaj == int(RodzajProtokolu::Pobrania)) {
            const QStringList wady = WadyDrukowZWyboru(s.okno);
            QVERIFY2(wady.isEmpty(), qPrintable(wady.join(u'\n')));
        }
    }

    // A sample the work table cannot take stops the protocol: nothing is started, the box
    // says why, the window's buttons come back.
    void aFailedCopyStopsTheProtocol() {
        Wlosnie s;
        Wlosnie::partia(g().BazaProgramu, 6);
        Wlosnie::probka(g().BazaProgramu, 6, 1);
        g().BazaProgramu.addColumn(QStringLiteral("Badanie"), {QStringLiteral("Obca"), sql::Typ::Text, 10, true});
        Wlosnie::probka(g().BazaProgramu, 6, 2, {{"Obca", "x"}});
        QList<report::Report> uruchomione;
        wspolne::UstawWyjscieRaportow([&](const report::Report& r) { uruchomione << r; });
        s.otworz();
        s.klik("ComDrukuj");
        s.klik("ComProtokolSaria1");
        wspolne::UstawWyjscieRaportow({});
        QVERIFY(uruchomione.isEmpty());
        QCOMPARE(s.fx.messages.titles(), QStringList{"Drukowanie"});
        QVERIFY(s.c<QPushButton>("ComZamk")->isEnabled());
        QVERIFY(!s.l("LabData")->isEnabled());
    }

    // The protocol's preview printed by the keyboard alone.
    void theProtocolsPreviewPrintsFromTheKeyboard_data() { WierszeDrukuZPodgladu(); }
    void theProtocolsPreviewPrintsFromTheKeyboard() {
        QFETCH(DrukZPodgladu, sposob);
        Wlosnie s;
        Wlosnie::partia(g().BazaProgramu, 6);
        Wlosnie::probka(g().BazaProgramu, 6, 1);
        wspolne::UstawWyjscieRaportow({});
        g().KatalogRaporty = RaportyZrodla();
        s.otworz();
        s.klik("ComDrukuj");
        QTemporaryDir d;
        const QStringList wady =
            DrukujZPodgladu([&] { s.klik("ComProtokolSaria1"); }, sposob, d.filePath(QStringLiteral("protokol.pdf")));
        QVERIFY2(wady.isEmpty(), qPrintable(wady.join(u'\n')));
        QVERIFY(s.fx.messages.entries.isEmpty());
    }

    // A client without a street: the second line is the locality and a blank; no client:
    // empty texts and the protocol still prints.
    void theClientAddressOfTheProtocols() {
        Wlosnie s;
        Wlosnie::klient(g().BazaStale, QStringLiteral("PL2"), {{"Ulica", QVariant()}});
        Wlosnie::partia(g().BazaProgramu, 1, {{"WNI", "PL2"}, {"DataPobr", QVariant(QMetaType(QMetaType::QDate))}});
        Wlosnie::probka(g().BazaProgramu, 1, 1);
        PrzygotujProtokolWlosien(RodzajProtokolu::Pobrania, 1, {QStringLiteral("Łódź"), QStringLiteral("ZHW")}, MajWlosnie);
        auto p = g().BazaRobot.first(QStringLiteral("SELECT * FROM Partia"));
        QCOMPARE(p->text("NazwaZakladu").split(u'\r')[1], QStringLiteral("Zgierz "));
        QCOMPARE(p->text("MiastoDnia"), QString());
        g().BazaProgramu.exec(QStringLiteral("UPDATE Partia SET WNI = 'PL404'"));
        PrzygotujProtokolWlosien(RodzajProtokolu::SariaRazem, 1, {}, MajWlosnie);
        p = g().BazaRobot.first(QStringLiteral("SELECT * FROM Partia"));
        QCOMPARE(p->text("NazwaZakladu"), QString());
        QCOMPARE(Wlosnie::ile(g().BazaRobot, "Badanie"), 1);
    }

    // A frame whose opening fails (the month's batches or samples unreadable) says so; shown,
    // it stays open with the window switched off, as a failed save leaves it: neither "Drukuj"
    // nor the header reader's switch is reached beside it, the focus stays in it, and its
    // "Anuluj" gives the window back; not yet shown, the window is given back at once.
    void aFailedOpeningKeepsTheWindowSwitchedOff_data() {
        QTest::addColumn<QString>("przycisk");
        QTest::addColumn<QString>("tabela");
        QTest::addColumn<QString>("ramka");
        QTest::addColumn<QString>("anuluj");
        QTest::addColumn<bool>("otwarta");
        QTest::newRow("new batch") << "ComDodajPr" << "Partia" << "FramePartia" << "ComAnulujFr" << true;
        QTest::newRow("new sample") << "ComDodajG" << "Badanie" << "FramePartiaG" << "ComAnulujFrNaPIW" << false;
    }
    void aFailedOpeningKeepsTheWindowSwitchedOff() {
        QFETCH(QString, przycisk);
        QFETCH(QString, tabela);
        QFETCH(QString, ramka);
        QFETCH(QString, anuluj);
        QFETCH(bool, otwarta);
        Wlosnie s;
        Wlosnie::partia(g().BazaProgramu, 6);
        Wlosnie::probka(g().BazaProgramu, 6, 1);
        s.otworz();
        g().BazaProgramu.exec(QStringLiteral("ALTER TABLE %1 RENAME TO Nieczytelna").arg(tabela));
        s.klik(qPrintable(przycisk));
        g().BazaProgramu.exec(QStringLiteral("ALTER TABLE Nieczytelna RENAME TO %1").arg(tabela));
        QCOMPARE(s.fx.messages.titles(), QStringList{"Powiadom programistę!"});
        if (!otwarta) {
            QVERIFY(s.c<QWidget>(qPrintable(ramka))->isHidden());
            QVERIFY(s.c<QWidget>("ComDrukuj")->isEnabled());
            return;
        }
        QVERIFY(s.c<QWidget>(qPrintable(ramka))->isVisible());
        for (const char* n : {"ComDrukuj", "ComZamk", "CheckWczyt", "DBGridPartia"})
            QVERIFY2(!s.c<QWidget>(n)->isEnabled(), n);
        const QString stan = QStringLiteral("FormPartiaWlosien/") + przycisk;
        const QStringList wady = WadyFokusuRamki(s.okno, stan) + WadyKlawiszyTab(s.okno, stan);
        QVERIFY2(wady.isEmpty(), qPrintable(wady.join('\n')));
        s.klik(qPrintable(anuluj));
        QVERIFY(s.c<QWidget>(qPrintable(ramka))->isHidden());
        QVERIFY(s.c<QWidget>("ComDrukuj")->isEnabled());
    }

    // "Drukuj" opens its choice with the focus on its first choice, not left on the window's
    // "Wczytuj automatycznie…"; Tab and Shift+Tab go round the choices and never out; Escape
    // closes it, the focus back on "Drukuj".
    void thePrintChoiceHoldsTheFocusUntilItCloses() {
        Wlosnie s;
        Wlosnie::partia(g().BazaProgramu, 6);
        Wlosnie::probka(g().BazaProgramu, 6, 1);
        s.otworz();
        s.okno->activateWindow();
        QApplication::setActiveWindow(s.okno);
        s.c<QWidget>("CheckWczyt")->setFocus(Qt::TabFocusReason);
        s.klik("ComDrukuj");
        QApplication::processEvents();
        QWidget* wybor = s.c<QWidget>("FrameWynik");
        QVERIFY(wybor->isVisible());
        const QList<QWidget*> wybory = PolaRamkiWKolejnosci(wybor);
        QVERIFY(wybory.size() > 1);
        QCOMPARE(QApplication::focusWidget(), wybory.first());
        for (const Qt::Key klawisz : {Qt::Key_Tab, Qt::Key_Backtab})
            for (qsizetype i = 0; i <= wybory.size(); ++i) {
                QTest::keyClick(QApplication::focusWidget(), klawisz, klawisz == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
                QVERIFY2(wybory.contains(QApplication::focusWidget()), qPrintable(QApplication::focusWidget()->objectName()));
            }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(wybor->isHidden());
        QCOMPARE(QApplication::focusWidget(), s.c<QWidget>("ComDrukuj"));
        // and the walk of the window's states opens the choice and finds the focus in it, as in
        // every frame it opens, the frames over the batch with its sample walked by the keys as
        // the other programmes' walks do: Tab round each frame and never out, Enter where Tab goes
        QStringList stany, wady;
        ObejdzStany(s.okno, QStringLiteral("FormPartiaWlosien"), [&](QWidget* w, const QString& stan) {
            stany << stan;
            wady << WadyFokusuRamki(w, stan) << WadyKlawiszyTab(w, stan) << WadyEntera(w, stan);
        }, 2);
        QVERIFY2(wady.isEmpty(), qPrintable(wady.join('\n')));
        for (const char* st : {"ComDrukuj", "ComPopraw", "ComPoprawG"})
            QVERIFY2(stany.contains(QStringLiteral("FormPartiaWlosien/") + QLatin1String(st)),
                     qPrintable(stany.join(", ")));
    }
};

TAVREL_TEST(WlosnieOknoTest)
#include "test_wlosnie_okno.moc"
