// The bluetongue batch window driven through its controls with the message boxes answered:
// the opening, the grids, the one sort memory, the recovery line, the button lock, the
// collector buttons, the sample window's set-up by "&Próbki" and by a double click; the
// batch frame's defaults, numbering, recovery question, the armed import run once by a save
// and dropped by "&Anuluj"; the herd-seat frame's id, the month warning, the register row,
// the correction, the one-building fill; the deletes; the lookup from the herd register and
// from Gospodarstwo (a column without a value read as empty); the search over month files
// (an unreadable one passed over); the protocol and the blank protocol rendered to PDF.
#include "core/globals.h"
#include "db/maszyneria.h"
#include "db/stado.h"
#include "platform/mail.h"
#include "platform/report/report.h"
#include "programmes/bluetongue/protokol_btv.h"
#include "programmes/common/okna_zewnetrzne.h"
#include "support/kontrolki.h"
#include "support/strona.h"
#include "support/testmain.h"
#include "test_btv_wspolne.h"

#include <QApplication>
#include <QFile>
#include <QGuiApplication>
#include <QHeaderView>
#include <QMouseEvent>
#include <QTest>
#include <QTextCursor>

using namespace tavrel;
using namespace tavrel::test;

namespace {

void dwuklik(QWidget* w, const QPointF& p) {
    QMouseEvent e(QEvent::MouseButtonDblClick, p, w->mapToGlobal(p), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &e);
}

}  // namespace

class BtvOknaTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // A correction acts on the current row of its list: the row is marked and in view
    // while the frame is open and again after Escape closes it, however far the list was
    // scrolled away from it.
    void theRowACorrectionActsOnIsMarkedAndInView_data() { WierszePoprawek(); }
    void theRowACorrectionActsOnIsMarkedAndInView() {
        QFETCH(QString, przycisk);
        QFETCH(QString, siatka);
        QFETCH(QString, ramka);
        QFETCH(QSize, ekran);
        const Pulpit pulpit(ekran);
        Btv s;
        for (int nr = 1; nr <= 40; ++nr) s.partia(nr);
        for (int nr = 1; nr <= 40; ++nr) s.siedziba(nr, 40, QStringLiteral("%1-001").arg(100000000 + nr));
        s.otworz();
        WierszPoprawkiWidoczny(s.okno, przycisk, siatka, ramka);
    }

    void openingGridsSortAndTheRedLine() {
        Btv s;
        s.partia(10, {{"NaUzdrowieniu", "T"}, {"DataPobr", QDate(2024, 3, 2)}});
        s.partia(11, {{"DataPobr", QDate(2024, 3, 9)}});
        s.partia(12, {{"DataPobr", QDate(2024, 3, 5)}, {"DataWyniki", QDate(2024, 3, 20)}});
        for (int i = 1; i <= 3; ++i) s.siedziba(i, 12, QStringLiteral("12345678%1-001").arg(i));
        s.siedziba(4, 10, QStringLiteral("PL04"));
        s.otworz();
        QCOMPARE(s.kolumna("DBGridPartia", 0), (QStringList{"12", "11", "10"}));
        QCOMPARE(s.naglowekStad(), QStringLiteral("SIEDZIBY STAD NALEŻĄCE DO ZLECENIA NR: 12               ILOŚĆ STAD: 3"));
        QCOMPARE(s.c<QLabel>("LabPartia")->text(), QStringLiteral("12"));
        QCOMPARE(s.c<QLabel>("LabData")->text(), QStringLiteral("15.03.2024"));
        QCOMPARE(s.c<QLabel>("LabiNFO")->text(), QString());
        QCOMPARE(s.okno->windowTitle(), QStringLiteral("PARTIA"));
        QVERIFY(s.c<QPushButton>("ComWczytKolektor")->isHidden());
        QVERIFY(s.c<QPushButton>("ComPlikKolektor")->isHidden());
        // the batch on recovery shows the red line; another clears it
        s.c<QTableView>("DBGridPartia")->selectRow(2);
        QCOMPARE(s.c<QLabel>("LabiNFO")->text(), QStringLiteral("UWAGA: BADANIE STAD NA UZDROWIENIU"));
        QCOMPARE(s.kolumna("DBGridPartiaG", 2), QStringList{"PL04"});
        s.c<QTableView>("DBGridPartia")->selectRow(1);
        QCOMPARE(s.c<QLabel>("LabiNFO")->text(), QString());
        // one sort memory: "Data pobrania" ascending, descending, ascending
        auto* naglowek = s.c<QTableView>("DBGridPartia")->horizontalHeader();
        s.sortujKlikami("DBGridPartia", 7, {{"10", "12", "11"}, {"11", "12", "10"}, {"10", "12", "11"}});
        // "DataWyniki ASC" holds "Wyniki": the first click on "Wyniki" sorts descending
        Q_EMIT naglowek->sectionClicked(13);
        Q_EMIT naglowek->sectionClicked(3);
        QCOMPARE(s.kolumna("DBGridPartia", 0).size(), 3);
        // after a descending sort, the first click on the other grid sorts ascending
        s.c<QTableView>("DBGridPartia")->selectRow(0);
        auto* naglowekG = s.c<QTableView>("DBGridPartiaG")->horizontalHeader();
        s.c<QTableView>("DBGridPartia")->selectRow(s.kolumna("DBGridPartia", 0).indexOf("12"));
        Q_EMIT naglowekG->sectionClicked(2);
        QCOMPARE(s.kolumna("DBGridPartiaG", 2),
                 (QStringList{"123456781-001", "123456782-001", "123456783-001"}));
        Q_EMIT naglowekG->sectionClicked(2);
        QCOMPARE(s.kolumna("DBGridPartiaG", 2).first(), QStringLiteral("123456783-001"));
        // the background double click shows the collector buttons, enabled, and hides them again
        dwuklik(s.okno, QPointF(2, 2));
        QVERIFY(!s.c<QPushButton>("ComWczytKolektor")->isHidden());
        QVERIFY(s.c<QPushButton>("ComPlikKolektor")->isEnabled());
        dwuklik(s.okno, QPointF(2, 2));
        QVERIFY(s.c<QPushButton>("ComWczytKolektor")->isHidden());
        // the sort memory outlives a closing: the batches come back newest first
        s.klik("ComZamk");
        QVERIFY(s.okno->isHidden());
        s.okno->przygotuj();
        s.okno->show();
        QCOMPARE(s.kolumna("DBGridPartia", 0), (QStringList{"12", "11", "10"}));
    }

    void theLockLeavesTheCollectorButtonsAndTheDateLabel() {
        Btv s;
        s.partia(3);
        s.otworz();
        dwuklik(s.okno, QPointF(2, 2));
        s.klik("ComSzukaj");
        for (const char* n : {"ComZamk", "ComDodajPr", "ComPopraw", "ComUsun", "ComWczytPart", "ComMail", "ComDrukuj",
                              "ComPlik", "ComSzukaj", "ComEdytuj", "ComWczytWynik", "ComDrProtokol", "ComDodajG",
                              "ComPoprawG", "ComUsunG", "CheckWczyt", "DBGridPartia", "DBGridPartiaG"})
            QVERIFY2(!s.c<QWidget>(n)->isEnabled(), n);
        QVERIFY(s.c<QLabel>("LabData")->isEnabled());
        QVERIFY(s.c<QPushButton>("ComWczytKolektor")->isEnabled());
        QVERIFY(s.c<QPushButton>("ComPlikKolektor")->isEnabled());
        s.klik("ComAnulujFrS");
        QVERIFY(s.c<QPushButton>("ComZamk")->isEnabled());
        // a frame locks the date label too; Enter in the remarks adds no line
        s.klik("ComDodajPr");
        QVERIFY(!s.c<QLabel>("LabData")->isEnabled());
        auto* uwagi = s.c<QPlainTextEdit>("TextUwagi");
        uwagi->setPlainText(QStringLiteral("pilne"));
        uwagi->moveCursor(QTextCursor::Start);
        QTest::keyClick(uwagi, Qt::Key_Return);
        QCOMPARE(uwagi->toPlainText(), QStringLiteral("pilne"));
        s.klik("ComAnulujFr");
        QVERIFY(s.c<QLabel>("LabData")->isEnabled());
    }

    void anEmptyMonthOpensNothing() {
        Btv s;
        s.otworz();
        QCOMPARE(s.c<QTableView>("DBGridPartiaG")->model()->rowCount(), 0);
        QCOMPARE(s.c<QLabel>("LabiNFO")->text(), QString());
        s.klik("ComEdytuj");
        s.klik("ComDodajG");
        s.klik("ComPoprawG");
        s.klik("ComUsunG");
        s.klik("ComPopraw");
        Q_EMIT s.c<QTableView>("DBGridPartiaG")->horizontalHeader()->sectionClicked(2);
        QVERIFY(s.c<QGroupBox>("FramePartiaG")->isHidden());
        QVERIFY(s.c<QGroupBox>("FramePartia")->isHidden());
        QVERIFY(s.otwarte.isEmpty());
        QVERIFY(s.komunikaty().entries.isEmpty());
    }

    void theSampleWindowIsSetUpForTheCurrentHerdSeat() {
        Btv s;
        s.partia(4, {{"NaUzdrowieniu", "T"}, {"DataPobr", QDate(2024, 3, 7)}});
        s.siedziba(40, 4, QStringLiteral("PL040"), {{"MiejscowoscPobr", QVariant()}});
        s.siedziba(41, 4, QStringLiteral("PL041"));
        s.otworz();
        s.c<QTableView>("DBGridPartiaG")->selectRow(1);
        s.klik("ComEdytuj");
        QCOMPARE(s.otwarte.size(), 1);
        const auto& o = s.otwarte.first();
        QCOMPARE(o.labPartia, QStringLiteral("4"));
        QCOMPARE(o.labPartiaG, QStringLiteral("41"));
        QCOMPARE(o.partiaG, 41);
        QCOMPARE(o.labGosp, QStringLiteral("Siedziba stada: PL041, Nowa Wieś        Właściciel: Kowalski Jan"));
        QCOMPARE(o.labelKod, QStringLiteral("1401"));
        QCOMPARE(o.labData, QStringLiteral("07.03.2024"));
        QVERIFY(o.naUzdrowieniu);
        // a double click on the batch grid opens the same herd seat the same way
        auto* siatka = s.c<QTableView>("DBGridPartia");
        dwuklik(siatka->viewport(), siatka->visualRect(siatka->model()->index(0, 0)).center());
        QCOMPARE(s.otwarte.size(), 2);
        QCOMPARE(s.otwarte.last().labPartiaG, QStringLiteral("41"));
        // an empty field gives empty text
        s.c<QTableView>("DBGridPartiaG")->selectRow(0);
        s.klik("ComEdytuj");
        QCOMPARE(s.otwarte.last().labGosp, QStringLiteral("Siedziba stada: PL040,         Właściciel: Kowalski Jan"));
    }

    void aNewBatchItsDefaultsNumberAndOptions() {
        for (const char* kod : {"1401", "3001"}) {
            Btv s(QString::fromLatin1(kod));
            s.partia(1);
            s.partia(2);
            s.partia(7);
            s.otworz();
            const bool w30 = QByteArray(kod) == "3001";
            s.klik("ComDodajPr");
            QCOMPARE(s.c<QGroupBox>("FramePartia")->title(), QStringLiteral("NOWA PARTIA"));
            QCOMPARE(s.e("TextNrPartii")->text(), QStringLiteral("8"));
            QCOMPARE(s.combo("ComboOznaczenie")->currentText(), QStringLiteral("BTV"));
            QCOMPARE(s.combo("ComboKodKraju")->currentText(), QStringLiteral("PL"));
            QCOMPARE(s.e("TextPowiat")->text(), QString::fromLatin1(kod));
            QCOMPARE(s.e("TextDataPobr")->text(), QStringLiteral("15.03.2024"));
            QCOMPARE(s.combo("ComboTkanka")->currentText(), w30 ? QStringLiteral("surowica krwi bydła") : QStringLiteral("krew"));
            QCOMPARE(s.c<QWidget>("ComboCelBadania")->isVisible(), w30);
            QCOMPARE(s.c<QWidget>("ComboProbkePobrano")->isVisible(), w30);
            if (w30) QCOMPARE(s.combo("ComboCelBadania")->currentText(), QStringLiteral("spełnienie wymagań prawnych"));
            for (const char* o : {"OptionBad1", "OptionBad2", "OptionBad3", "OptionBadM"})
                QVERIFY2(!s.c<QRadioButton>(o)->isChecked(), o);
            QVERIFY(s.check("CheckNast")->isEnabled());
            s.klik("ComAnulujFr");
        }
        // the first batch of an empty month is 1; "Monitoring" is stored as M and chosen again
        Btv s;
        s.otworz();
        s.klik("ComDodajPr");
        QCOMPARE(s.e("TextNrPartii")->text(), QStringLiteral("1"));
        s.c<QRadioButton>("OptionBadM")->setChecked(true);
        QVERIFY(s.c<QRadioButton>("OptionBadM")->palette().color(QPalette::WindowText) == QColor(255, 0, 0));
        s.klik("ComZapiszFr");
        QVERIFY(s.komunikaty().entries.isEmpty());
        const auto r = s.b().first(QStringLiteral("SELECT * FROM Partia"));
        QCOMPARE(r->text("BadanieNr"), QStringLiteral("M"));
        QCOMPARE(r->text("NaUzdrowieniu"), QStringLiteral("N"));
        QVERIFY(r->value("Wyniki").isNull());
        QVERIFY(r->value("DataWyniki").isNull());
        QVERIFY(r->value("CelBadania").isNull());
        QCOMPARE(s.c<QLabel>("LabPartia")->text(), QStringLiteral("1"));
        s.klik("ComPopraw");
        QCOMPARE(s.c<QGroupBox>("FramePartia")->title(), QStringLiteral("EDYCJA PARTII"));
        QVERIFY(!s.e("TextNrPartii")->isEnabled());
        QVERIFY(s.c<QRadioButton>("OptionBadM")->isChecked());
        // an edit never meets the number test; results marked with their date
        s.check("CheckWyniki")->setChecked(true);
        s.e("TextDataWyniki")->setText(QStringLiteral("20.03.2024"));
        s.klik("ComZapiszFr");
        QVERIFY(s.komunikaty().entries.isEmpty());
        QCOMPARE(s.b().scalar(QStringLiteral("SELECT Wyniki FROM Partia")).toString(), QStringLiteral("T"));
        QCOMPARE(s.ile("Partia"), 1);
    }

    void theRecoveryQuestionAndTheArmedImport() {
        Btv s;
        s.partia(2, {{"NaUzdrowieniu", "T"}});
        s.otworz();
        int pliki = 0;
        QObject::connect(s.c<QPushButton>("ComPlik"), &QPushButton::clicked, [&] { ++pliki; });
        // the edit ticks the box without a question; clearing it by hand asks, No keeps it
        s.klik("ComPopraw");
        QVERIFY(s.check("CheckNaUzdr")->isChecked());
        QVERIFY(s.komunikaty().entries.isEmpty());
        s.komunikaty().answer(msg::Answer::No);
        s.check("CheckNaUzdr")->click();
        QVERIFY(s.check("CheckNaUzdr")->isChecked());
        QCOMPARE(s.komunikaty().titles(), QStringList{"Wysyłanie!"});
        QCOMPARE(s.komunikaty().texts().first(),
                 QStringLiteral("Przy wyłączonym badaniu na uzdrowienie będzie obowiązywał wiek od 24 m-ca dla EBB, oraz od "
                                "12 m-ca dla Br!\nCzy na pewno chcesz wyłączyć badanie na uzdrowienie?"));
        s.komunikaty().answer(msg::Answer::Yes);
        s.check("CheckNaUzdr")->click();
        QVERIFY(!s.check("CheckNaUzdr")->isChecked());
        // "&Anuluj" drops an armed import: the next save reads no file
        s.okno->TrybWczytania = QStringLiteral("WczytAuto");
        s.klik("ComAnulujFr");
        QVERIFY(s.okno->TrybWczytania.isEmpty());
        QVERIFY(!s.check("CheckNast")->isChecked());
        s.klik("ComDodajPr");
        s.c<QRadioButton>("OptionBad1")->setChecked(true);
        s.klik("ComZapiszFr");
        QCOMPARE(pliki, 0);
        // armed and saved with the box ticked: the import runs once and the mark is gone
        s.klik("ComDodajPr");
        s.okno->TrybWczytania = QStringLiteral("WczytAuto");
        s.c<QRadioButton>("OptionBad1")->setChecked(true);
        s.klik("ComZapiszFr");
        QCOMPARE(pliki, 1);
        QVERIFY(s.okno->TrybWczytania.isEmpty());
        QCOMPARE(s.ile("Partia"), 3);
        // the collector's mark runs the collector import the same way, once
        int kolektor = 0;
        QObject::connect(s.c<QPushButton>("ComPlikKolektor"), &QPushButton::clicked, [&] { ++kolektor; });
        s.klik("ComDodajPr");
        s.okno->TrybWczytania = QStringLiteral("WczytAutoKolektor");
        s.c<QRadioButton>("OptionBad3")->setChecked(true);
        s.klik("ComZapiszFr");
        QCOMPARE(kolektor, 1);
        QCOMPARE(pliki, 1);
        QVERIFY(s.okno->TrybWczytania.isEmpty());
    }

    void automaticSampleEditingOpensTheSavedBatchsHerdSeat() {
        Btv s;
        s.partia(6);
        s.siedziba(60, 6, QStringLiteral("PL060"));
        s.partia(9);
        s.otworz();
        s.c<QTableView>("DBGridPartia")->selectRow(1);
        s.klik("ComPopraw");
        s.check("CheckNast")->setChecked(true);
        s.klik("ComZapiszFr");
        QCOMPARE(s.otwarte.size(), 1);
        QCOMPARE(s.otwarte.first().labPartiaG, QStringLiteral("60"));
        QCOMPARE(s.c<QLabel>("LabPartia")->text(), QStringLiteral("6"));
        QCOMPARE(s.kolumna("DBGridPartia", 0), (QStringList{"9", "6"}));
    }

    void theHerdSeatIdWarningRegisterAndCorrection() {
        Btv s;
        s.partia(1);
        s.partia(2);
        s.siedziba(7, 1, QStringLiteral("PL777"));
        g().BazaStale.insert(QStringLiteral("Gospodarstwo"), {{"NrGospod", "PL888"}, {"Wlasciciel", "Stary"}});
        s.otworz();
        QCOMPARE(s.c<QLabel>("LabPartia")->text(), QStringLiteral("2"));
        s.klik("ComDodajG");
        QCOMPARE(s.c<QGroupBox>("FramePartiaG")->title(), QStringLiteral("NOWA SIEDZIBA STADA"));
        // the id follows the highest of the whole month, not of the batch
        QCOMPARE(s.e("TextNrPartiiG")->text(), QStringLiteral("8"));
        s.wypelnijSiedzibe(QStringLiteral("PL777"));
        s.klik("ComZapiszFrNaPIW");
        QCOMPARE(s.komunikaty().texts(),
                 QStringList{"Nr siedziby stada: PL777 w aktualnie ustawionym miesiącu już występuje w partii nr: 1."});
        QCOMPARE(s.naglowekStad(), QStringLiteral("SIEDZIBY STAD NALEŻĄCE DO ZLECENIA NR: 2               ILOŚĆ STAD: 1"));
        QCOMPARE(s.b().scalar(QStringLiteral("SELECT PartiaG FROM PartiaG WHERE Partia = 2")).toInt(), 8);
        // the new herd number went into the register with both addresses
        const auto rej = g().BazaStale.first(QStringLiteral("SELECT * FROM Gospodarstwo WHERE NrGospod = 'PL777'"));
        QVERIFY(rej.has_value());
        QCOMPARE(rej->text("Wlasciciel"), QStringLiteral("Nowak Anna"));
        QCOMPARE(rej->text("MiejscowoscPobr1"), QStringLiteral("Borki"));
        // a number the register knows leaves its row as it was
        s.komunikaty().clear();
        s.klik("ComDodajG");
        s.wypelnijSiedzibe(QStringLiteral("PL888"));
        s.klik("ComZapiszFrNaPIW");
        QVERIFY(s.komunikaty().entries.isEmpty());
        QCOMPARE(g().BazaStale.scalar(QStringLiteral("SELECT Wlasciciel FROM Gospodarstwo WHERE NrGospod = 'PL888'")).toString(),
                 QStringLiteral("Stary"));
        // the correction keeps its number: no duplicate test; to the other seat's number: refused
        s.c<QTableView>("DBGridPartiaG")->selectRow(1);
        s.klik("ComPoprawG");
        QCOMPARE(s.c<QGroupBox>("FramePartiaG")->title(), QStringLiteral("EDYCJA SIEDZIBY STADA"));
        QVERIFY(!s.check("CheckWstawG")->isChecked());
        QVERIFY(s.fokus("TextUwagiG"));
        s.e("TextOgolem")->setText(QStringLiteral("12"));
        s.klik("ComZapiszFrNaPIW");
        QVERIFY(s.komunikaty().entries.isEmpty());
        QCOMPARE(s.b().scalar(QStringLiteral("SELECT Ogolem FROM PartiaG WHERE NrGospod = 'PL888'")).toInt(), 12);
        s.klik("ComPoprawG");
        s.e("TextNrGospodarstwa")->setText(QStringLiteral("PL777"));
        s.klik("ComZapiszFrNaPIW");
        QCOMPARE(s.komunikaty().texts(), QStringList{"Nr siedziby stada: PL777 już istnieje. Popraw!"});
        s.klik("ComAnulujFrNaPIW");
        QCOMPARE(s.ile("PartiaG"), 3);
    }

    void anIdTakenMeanwhileGivesTheNextFree() {
        Btv s;
        s.partia(1);
        s.siedziba(3, 1, QStringLiteral("PL003"));
        s.otworz();
        s.klik("ComDodajG");
        QCOMPARE(s.e("TextNrPartiiG")->text(), QStringLiteral("4"));
        // another workstation stores herd seat 4 while the frame is open
        Btv::siedziba(s.b(), 4, 1, QStringLiteral("PL004"));
        s.wypelnijSiedzibe(QStringLiteral("PL005"));
        s.klik("ComZapiszFrNaPIW");
        QVERIFY(s.komunikaty().entries.isEmpty());
        QCOMPARE(s.b().scalar(QStringLiteral("SELECT PartiaG FROM PartiaG WHERE NrGospod = 'PL005'")).toInt(), 5);
        QCOMPARE(s.naglowekStad(), QStringLiteral("SIEDZIBY STAD NALEŻĄCE DO ZLECENIA NR: 1               ILOŚĆ STAD: 3"));
    }

    void theOneBuildingFillAndTheAddressCopy() {
        Btv s;
        s.partia(1);
        s.otworz();
        s.klik("ComDodajG");
        QVERIFY(s.check("CheckWstawG")->isChecked());
        s.e("TextMiejscowoscPobr")->setText(QStringLiteral("Borki"));
        s.e("TextNrPosesja")->setText(QStringLiteral("Leśna 2"));
        QCOMPARE(s.e("TextMiejscowoscPobr1")->text(), QStringLiteral("Borki"));
        QCOMPARE(s.e("TextNrPosesja1")->text(), QStringLiteral("Leśna 2"));
        s.e("TextOgolem")->setText(QStringLiteral("25"));
        s.e("TextBudynkow")->setText(QStringLiteral("1"));
        s.e("TextBudynkow")->setFocus();
        QTest::keyClick(s.e("TextBudynkow"), Qt::Key_Return);
        QCOMPARE(s.e("TextBudynekNr")->text(), QStringLiteral("1"));
        QCOMPARE(s.e("TextWBudynku")->text(), QStringLiteral("25"));
        QVERIFY(s.fokus("TextObserwowane"));
        // with a building number typed nothing is filled
        s.e("TextWBudynku")->clear();
        s.e("TextBudynekNr")->setText(QStringLiteral("B7"));
        s.e("TextBudynkow")->setFocus();
        QTest::keyClick(s.e("TextBudynkow"), Qt::Key_Return);
        QCOMPARE(s.e("TextBudynekNr")->text(), QStringLiteral("B7"));
        QCOMPARE(s.e("TextWBudynku")->text(), QString());
    }

    // Tab walks the addresses of a new herd seat a heading after the other, each under its
    // own captions: the herd seat's address whole, then the keeper's and its copy switch.
    void tabWalksTheHerdSeatsAddressThenTheKeepers() {
        Btv s;
        s.partia(1);
        s.otworz();
        s.klik("ComDodajG");
        QVERIFY(DajFokus(s.e("TextWlasciciel")));
        QStringList droga;
        for (int i = 0; i < 6; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            droga << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(droga, (QStringList{"TextMiejscowoscPobr", "TextNrPosesja", "TextMiejscowoscPobr1", "TextNrPosesja1", "CheckWstawG",
                                     "TextOgolem"}));
    }

    void deletesAskAndFollowTheHerdSeatCount() {
        Btv s;
        s.partia(1);
        s.siedziba(10, 1, QStringLiteral("PL010"));
        s.probka(10, 1, QStringLiteral("K1"));
        s.partia(2);
        s.siedziba(20, 2, QStringLiteral("PL020"));
        s.siedziba(21, 2, QStringLiteral("PL021"));
        s.probka(21, 1, QStringLiteral("K2"));
        s.otworz();
        // batch 2: No at the question keeps everything
        s.komunikaty().answer(msg::Answer::No);
        s.klik("ComUsun");
        QCOMPARE(s.ile("Partia"), 2);
        // Yes, then one herd seat declined: the batch stays with it
        s.komunikaty().clear();
        for (auto a : {msg::Answer::Yes, msg::Answer::Yes, msg::Answer::No}) s.komunikaty().answer(a);
        s.klik("ComUsun");
        QCOMPARE(s.komunikaty().texts(),
                 (QStringList{"Czy na pewno usunąć zaznaczoną partię?", "Czy na pewno usunąć gospodarstwo: PL020 z partii: 2",
                              "Gospodarstwo: PL021 posiada przypisane próbki!\nCzy na pewno usunąć partię wraz z próbkami?"}));
        QCOMPARE(s.ile("Partia"), 2);
        QCOMPARE(s.ile("PartiaG"), 2);
        QCOMPARE(s.naglowekStad(), QStringLiteral("SIEDZIBY STAD NALEŻĄCE DO ZLECENIA NR: 2               ILOŚĆ STAD: 1"));
        // batch 1 of one herd seat with a sample: the herd seat and its sample go, the batch stays
        s.c<QTableView>("DBGridPartia")->selectRow(1);
        for (int i = 0; i < 2; ++i) s.komunikaty().answer(msg::Answer::Yes);
        s.klik("ComUsun");
        QCOMPARE(s.ile("Partia"), 2);
        QCOMPARE(s.b().scalar(QStringLiteral("SELECT count(*) FROM PartiaG WHERE Partia = 1")).toInt(), 0);
        QCOMPARE(s.b().scalar(QStringLiteral("SELECT count(*) FROM Badanie WHERE PartiaG = 10")).toInt(), 0);
        // a further "&Usuń" takes the empty batch
        s.komunikaty().answer(msg::Answer::Yes);
        s.klik("ComUsun");
        QCOMPARE(s.ile("Partia"), 1);
        // batch 2 with herd seats all confirmed goes with them
        s.c<QTableView>("DBGridPartia")->selectRow(0);
        s.siedziba(22, 2, QStringLiteral("PL022"));
        s.okno->przygotuj();
        for (int i = 0; i < 3; ++i) s.komunikaty().answer(msg::Answer::Yes);
        s.klik("ComUsun");
        QCOMPARE(s.ile("Partia"), 0);
        QCOMPARE(s.ile("PartiaG"), 0);
        QCOMPARE(s.ile("Badanie"), 0);
    }

    void theLookUpFromTheHerdRegisterThenGospodarstwo() {
        Btv s;
        s.partia(5);
        QVERIFY(db::ComTworzBazeStado({MarzecBtv, QStringLiteral("1401"), db::MiesiacWielkimi(3)}));
        const sql::Database stado = db::OtworzBaze(db::SciezkaRoku(QStringLiteral("Stado"), QStringLiteral("1401"), 2024));
        stado.insert(QStringLiteral("BYDLO"), {{"NR_STADA", "PL111"}, {"NAZWISKOLUBNAZWA", "Nowak"},
                                               {"MIEJSCOWOSC", "Borki"}, {"ULICA", "Leśna"}});
        g().BazaStale.insert(QStringLiteral("Gospodarstwo"), {{"NrGospod", "PL111"}, {"Wlasciciel", "Inny"}});
        // a register row whose columns hold no value reads as empty text, not an error box
        g().BazaStale.insert(QStringLiteral("Gospodarstwo"), {{"NrGospod", "PL222"}});
        s.otworz();
        s.klik("ComDodajG");
        s.e("TextNrGospodarstwa")->setText(QStringLiteral("PL111"));
        Asf::wyjdz(s.e("TextNrGospodarstwa"));
        QCOMPARE(s.e("TextWlasciciel")->text(), QStringLiteral("Nowak "));
        QCOMPARE(s.e("TextMiejscowoscPobr")->text(), QStringLiteral("Borki"));
        QCOMPARE(s.e("TextNrPosesja")->text(), QStringLiteral("Leśna  "));
        QVERIFY(s.fokus("TextOgolem"));
        s.e("TextWlasciciel")->setText(QStringLiteral("x"));
        s.e("TextNrGospodarstwa")->setText(QStringLiteral("PL222"));
        Asf::wyjdz(s.e("TextNrGospodarstwa"));
        QCOMPARE(s.e("TextWlasciciel")->text(), QString());
        QVERIFY(s.komunikaty().entries.isEmpty());
        // a number known nowhere leaves the boxes
        s.e("TextWlasciciel")->setText(QStringLiteral("Zostaje"));
        s.e("TextNrGospodarstwa")->setText(QStringLiteral("PL999"));
        Asf::wyjdz(s.e("TextNrGospodarstwa"));
        QCOMPARE(s.e("TextWlasciciel")->text(), QStringLiteral("Zostaje"));
        s.klik("ComAnulujFrNaPIW");
        // after a correction opens, the first departure keeps the stored owner
        s.siedziba(1, 5, QStringLiteral("PL111"), {{"Wlasciciel", "Zapisany"}});
        s.okno->przygotuj();
        s.klik("ComPoprawG");
        Asf::wyjdz(s.e("TextNrGospodarstwa"));
        QCOMPARE(s.e("TextWlasciciel")->text(), QStringLiteral("Zapisany"));
    }

    void theMenuTheClinicAndThePicks() {
        Btv s;
        s.partia(5);
        g().BazaStale.insert(QStringLiteral("Lekarz"), {{"Nazwa", "Vet-Med"}, {"Miasto", "Łódź"}, {"Ulica", "Polna 1"},
                                                        {"Imie", "Jan"}, {"Nazwisko", "Kos"}, {"KodPIW", "1401"}});
        g().BazaStale.insert(QStringLiteral("Lekarz"), {{"Nazwa", "Vet-Med"}, {"Miasto", "Łódź"}, {"Ulica", "Polna 1"},
                                                        {"Imie", "Adam"}, {"Nazwisko", "Lis"}, {"KodPIW", "1401"}});
        s.otworz();
        // the blank protocol's vets, by first name
        QCOMPARE(s.combo("ComboLekarzProtokol")->itemText(0), QStringLiteral("Adam Lis"));
        s.klik("ComDodajPr");
        // a right press on the district box: menu1 whose "Ukryj" does nothing
        auto* powiat = s.e("TextPowiat");
        QCOMPARE(WpisyMenuPoPrawymKliku(s.okno, powiat, "menu1"),
                 (QStringList{"Wstaw kod powiatu", "Dopisz lecznicę/lekarza", "-", "Ukryj"}));
        s.okno->findChild<QAction*>(QStringLiteral("menUkryj"))->trigger();
        QVERIFY(s.c<QGroupBox>("FramePartia")->isVisible());
        QCOMPARE(powiat->text(), QStringLiteral("1401"));
        // the clinic chosen: its vets listed, the first chosen
        auto* lecznica = s.combo("ComboLecznica");
        QCOMPARE(lecznica->count(), 1);
        QCOMPARE(lecznica->itemText(0), QStringLiteral("Vet-Med — Łódź — Polna 1"));
        lecznica->setCurrentIndex(0);
        Q_EMIT lecznica->activated(0);
        QCOMPARE(s.c<QLabel>("LabNazwa")->text(), QStringLiteral("Vet-Med"));
        QCOMPARE(s.c<QLabel>("LabMiasto")->text(), QStringLiteral("Łódź"));
        QCOMPARE(s.combo("ComboLekarz")->currentText(), QStringLiteral("Adam Lis"));
        s.klik("ComAnulujFr");
        // "&Pobierz" with the plan option: the plan opened under the caller code "BTV", the
        // focus then on the owner left empty
        QString kod;
        wspolne::UstawPlanBadan([&](const QString& k) { kod = k; });
        s.klik("ComDodajG");
        s.check("CheckPobierzPlan")->setChecked(true);
        s.klik("ComPobGosp");
        wspolne::UstawPlanBadan({});
        QCOMPARE(kod, QStringLiteral("BTV"));
        QVERIFY(s.fokus("TextWlasciciel"));
    }

    // The clinic's list opened on the new batch's empty box and closed by Escape chooses
    // nothing: the box stays empty, no vet is listed; Enter on the list then chooses the
    // clinic and lists its vets.
    void theClinicListClosedByEscapeChoosesNothing() {
        Btv s;
        g().BazaStale.insert(QStringLiteral("Lekarz"), {{"Nazwa", "Gabinet Weterynaryjny Nowak"},
                                                        {"Miasto", "Testowo"},
                                                        {"Ulica", "ul. Leśna 2"},
                                                        {"Imie", "Jan"},
                                                        {"Nazwisko", "Nowak"},
                                                        {"KodPIW", "1401"}});
        s.otworz();
        s.klik("ComDodajPr");
        auto* lecznica = s.combo("ComboLecznica");
        QVERIFY(DajFokus(lecznica));
        QCOMPARE(lecznica->currentText(), QString());
        for (const Qt::Key zamyka : {Qt::Key_Escape, Qt::Key_Return}) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down, Qt::AltModifier);
            QTRY_VERIFY(lecznica->view()->isVisible());
            QTest::keyClick(lecznica->view(), zamyka);
            QTRY_VERIFY(!lecznica->view()->isVisible());
            if (zamyka == Qt::Key_Escape) {
                QCOMPARE(lecznica->currentText(), QString());
                QCOMPARE(s.c<QLabel>("LabNazwa")->text(), QString());
                QCOMPARE(s.combo("ComboLekarz")->count(), 0);
            }
        }
        QCOMPARE(lecznica->currentText(), QStringLiteral("Gabinet Weterynaryjny Nowak — Testowo — ul. Leśna 2"));
        QCOMPARE(s.c<QLabel>("LabNazwa")->text(), QStringLiteral("Gabinet Weterynaryjny Nowak"));
        QCOMPARE(s.combo("ComboLekarz")->currentText(), QStringLiteral("Jan Nowak"));
        QCOMPARE(s.komunikaty().texts(), QStringList{});
    }

    void theSearchWalksTheYearAndPassesOverAnUnreadableMonth() {
        Btv s;
        // January: the bar code; February: a file that is no database; March: the window's month
        const sql::Database styczen = s.miesiac(QStringLiteral("1401"), 1);
        Btv::partia(styczen, 3, {{"DataPobr", QDate(2024, 1, 10)}});
        Btv::siedziba(styczen, 30, 3, QStringLiteral("PL300"));
        Btv::probka(styczen, 30, 1, QStringLiteral("KK123"));
        const QString luty =
            db::SciezkaMiesiaca(QStringLiteral("BTV"), QStringLiteral("1401"), QDate(2024, 2, 1));
        {
            QFile f(s.s.fx.local(luty));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("to nie jest baza danych");
        }
        s.partia(8);
        s.siedziba(80, 8, QStringLiteral("PL800"));
        s.probka(80, 1, QStringLiteral("KK124"));
        s.partia(9);
        s.otworz();
        s.klik("ComSzukaj");
        QVERIFY(s.c<QGroupBox>("FrameSzukaj")->isVisible());
        // nothing entered
        s.klik("ComSzukFrS");
        QCOMPARE(s.komunikaty().texts(), QStringList{"Wprowadź parametr szukania!"});
        // Yes to March's hit, Yes to January's: "more" not found; the frame stays open
        s.komunikaty().clear();
        s.e("TextNrKolczykaS")->setText(QStringLiteral("KK12"));
        for (auto a : {msg::Answer::Ok, msg::Answer::Yes, msg::Answer::Yes}) s.komunikaty().answer(a);
        s.klik("ComSzukFrS");
        const QStringList t = s.komunikaty().texts();
        QCOMPARE(t.size(), 4);
        QVERIFY(t[1].startsWith(QStringLiteral("Kod kreskowy: KK12 znaleziono w partii nr:  8")));
        QVERIFY(t[2].startsWith(QStringLiteral("Kod kreskowy: KK12 znaleziono w partii nr:  3")));
        QCOMPARE(t[3], QStringLiteral("Nie znaleziono więcej pozycji o zadanym kryterium!"));
        QVERIFY(s.c<QGroupBox>("FrameSzukaj")->isVisible());
        // No at March's hit shows it in the window
        s.komunikaty().clear();
        for (auto a : {msg::Answer::Ok, msg::Answer::No}) s.komunikaty().answer(a);
        s.klik("ComSzukFrS");
        QVERIFY(s.c<QGroupBox>("FrameSzukaj")->isHidden());
        QCOMPARE(s.c<QLabel>("LabPartia")->text(), QStringLiteral("8"));
        QCOMPARE(s.naglowekStad(), QStringLiteral("SIEDZIBY STAD NALEŻĄCE DO ZLECENIA 8"));
        QCOMPARE(s.kolumna("DBGridPartiaG", 2), QStringList{"PL800"});
    }

    void theMailRoutineSetsThePointerBackFirst() {
        Btv s;
        s.otworz();
        QList<mail::Wiadomosc> wyslane;
        bool klepsydra = true;
        mail::setNadawca([&](const mail::Wiadomosc& w) {
            wyslane << w;
            klepsydra = QGuiApplication::overrideCursor() != nullptr;
            return mail::Wynik{mail::nr::Anulowano, {}};
        });
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        QVERIFY(!s.okno->Send_Mail(QStringLiteral("lab@example.pl"), QStringLiteral("Partia"), QStringLiteral("treść"),
                                   QString()));
        mail::setNadawca({});
        QCOMPARE(wyslane.size(), 1);
        QCOMPARE(wyslane.first().adresat, QStringLiteral("lab@example.pl"));
        QVERIFY(!klepsydra);
        QVERIFY(QGuiApplication::overrideCursor() == nullptr);
        QCOMPARE(s.komunikaty().texts(), QStringList{"Przerwano wysyłanie pliku na życzenie użytkownika!"});
    }

    void theProtocolRendersToPdf() {
        Btv s;
        s.partia(3, {{"BadanieNr", "1"}, {"DataPobr", QDate(2023, 11, 20)}, {"IlProbek", "40"},
                     {"LECZNICA", "Vet-Med — Łódź — Polna 1"}, {"LEKARZ", "Jan Kos"}, {"CelBadania", "monitoring"},
                     {"ProbkePobrano", "w gospodarstwie"}});
        s.siedziba(31, 3, QStringLiteral("123456789-001"), {{"Obserwowane", 4}});
        for (int i = 1; i <= 4; ++i) s.probka(31, i, QStringLiteral("BT%1").arg(i));
        s.siedziba(32, 3, QStringLiteral("123456789-002"));
        s.siedziba(33, 3, QStringLiteral("123456789-003"));
        for (int i = 5; i <= 6; ++i) s.probka(33, i, QStringLiteral("BT%1").arg(i));
        s.otworz();
        WyborWydruku(s);
        QVERIFY(s.c<QPushButton>("ComZamk")->isEnabled());
        // titles and the cover-letter reference
        QCOMPARE(bluetongue::TytulProtokoluBtv(QStringLiteral("T"), QStringLiteral("2")),
                 QStringLiteral("PROTOKÓŁ POBRANIA PRÓB DO BADAŃ W KIERUNKU CHOROBY NIEBIESKIEGO JĘZYKA, STADO NA UZDROWIENIU"));
        QCOMPARE(bluetongue::TytulProtokoluBtv(QStringLiteral("N"), QString()),
                 QStringLiteral("PROTOKÓŁ POBRANIA PRÓB DO BADAŃ W KIERUNKU CHOROBY NIEBIESKIEGO JĘZYKA ()"));
        const bluetongue::PartiaProtokoluBtv p{QStringLiteral("3"), QStringLiteral("1401"), QStringLiteral("1"),
                                               QStringLiteral("N"), QDate(2023, 11, 20)};
        QCOMPARE(bluetongue::NrPismaPrzewodniegoBtv(p), QStringLiteral("1401/1/2023/BTV"));
        QCOMPARE(bluetongue::NrPismaPrzewodniegoBtv({QStringLiteral("3"), QStringLiteral("1401"), QString(), {}, {}}),
                 QStringLiteral("1401///BTV"));
        const auto r = bluetongue::PrzygotujProtokolBtv(p, QStringLiteral("1401"));
        QVERIFY(r.has_value());
        const sql::Database& robot = g().BazaRobot;
        SprawdzTabeleProtokolu(3, 6);
        QCOMPARE(robot.scalar(QStringLiteral("SELECT Left2PIW FROM Partia")).toString(), QStringLiteral("14"));
        const QString tekst = TekstWydrukuPdf(*r, robot, s.s.fx.program(), QStringLiteral("protokol_btv"));
        QVERIFY(tekst.contains(QStringLiteral("CHOROBY NIEBIESKIEGO JĘZYKA (1)")));
        QVERIFY(tekst.contains(QStringLiteral("1401/1/2023/BTV")));
        QVERIFY(tekst.contains(QStringLiteral("123456789-003")));
        QVERIFY(tekst.contains(QStringLiteral("BT6")));
        QVERIFY(tekst.contains(QStringLiteral("Pieczęć i podpis lekarza weterynarii")));
        // The aim and manner of sampling: boxes the window hides outside voivodeship 30 have
        // no row there (the batch keeps what it holds); in 30 the row prints them.
        QVERIFY2(!tekst.contains(QStringLiteral("Cel badania")) && !tekst.contains(QStringLiteral("monitoring")), qPrintable(tekst));
        QCOMPARE(g().BazaProgramu.scalar(QStringLiteral("SELECT CelBadania FROM Partia")).toString(), QStringLiteral("monitoring"));
        const auto w30 = bluetongue::PrzygotujProtokolBtv(p, QStringLiteral("3064"));
        QVERIFY(w30.has_value());
        const QStringList wiersze30 =
            WierszeWydruku(TekstWydrukuPdf(*w30, robot, s.s.fx.program(), QStringLiteral("protokol_btv_30")));
        QVERIFY2(wiersze30.contains(QStringLiteral("Cel badania / próbkę pobrano")) &&
                     wiersze30.contains(QStringLiteral("monitoring / w gospodarstwie")),
                 qPrintable(wiersze30.join(u'\n')));
        // through the window: the print choice closes after the print
        s.klik("ComDrukuj");
        s.s.fx.messages.clear();
    }

    void theBlankProtocolOf25Lines() {
        Btv s;
        s.partia(3);
        s.siedziba(31, 3, QStringLiteral("123456789-001"), {{"Wlasciciel", QVariant()}});
        s.otworz();
        s.klik("ComDrProtokol");
        QVERIFY(s.c<QGroupBox>("FrameProtokol")->isVisible());
        QVERIFY(!s.c<QPushButton>("ComDrProtokol")->isEnabled());
        QCOMPARE(s.e("TextIlw")->text(), QStringLiteral("10"));
        QVERIFY(s.check("CheckDrStado")->isEnabled());
        // the refusals in their order
        struct Zly {
            const char* wiersze;
            const char* nr;
            const char* tekst;
        };
        for (const Zly& z : {Zly{"", "1", "Wpisz liczbę drukowanych wierszy!"},
                             Zly{"dużo", "1", "Nieprawidłowa liczba ilości drukowanych wierszy. Popraw!"},
                             Zly{"5", "", "Wybierz nr próbkobrania!"},
                             Zly{"5", "12", "Nieprawidłowy nr próbkobrania!\nWybierz ponownie!"}}) {
            s.komunikaty().clear();
            s.e("TextIlw")->setText(QString::fromUtf8(z.wiersze));
            s.combo("ComboBadanieNr")->setEditText(QString::fromLatin1(z.nr));
            s.klik("ComOk");
            QCOMPARE(s.komunikaty().texts(), QStringList{QString::fromUtf8(z.tekst)});
            QVERIFY(s.c<QGroupBox>("FrameProtokol")->isVisible());
        }
        // 25 lines of sampling "M" with the herd seat, without LP and stamp
        bluetongue::PustyProtokolBtv p;
        p.wiersze = QStringLiteral("25");
        p.badanieNr = QStringLiteral("M");
        p.lekarz = QStringLiteral("Jan Kos");
        p.nrGospod = QStringLiteral("123456789-001");
        const report::Report r = bluetongue::PrzygotujPustyProtokolBtv(p, QStringLiteral("1401"));
        QCOMPARE(r.title, QStringLiteral("PROTOKÓŁ POBRANIA PRÓB DO BADAŃ W KIERUNKU CHOROBY NIEBIESKIEGO JĘZYKA (M)"));
        const sql::Database& robot = g().BazaRobot;
        QCOMPARE(robot.scalar(QStringLiteral("SELECT count(*) FROM Badanie")).toInt(), 25);
        QCOMPARE(robot.scalar(QStringLiteral("SELECT CzyLP FROM Partia")).toString(), QStringLiteral("N"));
        QCOMPARE(robot.scalar(QStringLiteral("SELECT CzyPieczatka FROM Partia")).toString(), QStringLiteral("N"));
        QCOMPARE(robot.scalar(QStringLiteral("SELECT PIW FROM Partia")).toString(), QStringLiteral("Łodzi"));
        QCOMPARE(robot.scalar(QStringLiteral("SELECT NrPosesja1 FROM PartiaG")).toString(), QStringLiteral("...   "));
        QVERIFY(robot.scalar(QStringLiteral("SELECT Ogolem FROM PartiaG")).isNull());
        QCOMPARE(robot.scalar(QStringLiteral("SELECT count(*) FROM Badanie WHERE NrProbki IS NULL")).toInt(), 25);
        const report::Reports szablony(tavrel::test::RaportyZrodla());
        const QString plik = qEnvironmentVariable("TAVREL_PDF_DIR", s.s.fx.program()) + QStringLiteral("/pusty_protokol_btv.pdf");
        szablony.toPdf(r, robot, plik);
        QFile f(plik);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QVERIFY(f.read(4).startsWith("%PDF"));
        const QString tekst = szablony.render(r, robot)->pagesText().join(u'\n');
        QVERIFY(tekst.contains(QStringLiteral("123456789-001")));
        QVERIFY(!tekst.contains(QStringLiteral("Pieczęć i podpis")));
        QVERIFY(!tekst.contains(QStringLiteral("\n25\n")));
        // with LP and stamp the numbers and the stamp line are printed
        p.drukujLp = p.drukujPieczatke = true;
        const QString zLp = szablony.render(bluetongue::PrzygotujPustyProtokolBtv(p, QStringLiteral("1401")), robot)
                                ->pagesText()
                                .join(u'\n');
        QVERIFY(zLp.contains(QStringLiteral("Pieczęć i podpis lekarza weterynarii")));
        QVERIFY(zLp.contains(QStringLiteral("25")));
        // a batch without herd seats leaves the herd-seat box off
        s.klik("ComAnuluj");
        QVERIFY(s.c<QGroupBox>("FrameProtokol")->isHidden());
        QVERIFY(s.c<QPushButton>("ComDrProtokol")->isEnabled());
        s.partia(4);
        s.okno->przygotuj();
        s.check("CheckDrStado")->setChecked(true);
        s.klik("ComDrProtokol");
        QVERIFY(!s.check("CheckDrStado")->isChecked());
        QVERIFY(!s.check("CheckDrStado")->isEnabled());
        s.e("TextIlw")->setText(QStringLiteral("12345"));
        s.klik("ComAnuluj");
        s.klik("ComDrProtokol");
        QCOMPARE(s.e("TextIlw")->text(), QStringLiteral("12345"));
    }
};

TAVREL_TEST(BtvOknaTest)
#include "test_btv_okna.moc"
