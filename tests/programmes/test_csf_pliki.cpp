// The classical swine fever batch window's file side driven through its buttons with the
// file dialogs and the mail recorded: the order file written on the day folder under its
// name and mailed never packed, the header read into a new batch and the rest of the file
// read after the save into an empty month giving the same bytes again, the bar-code
// pre-scan's question (No writes nothing), the header of another month or of an older
// version, and a result file read into the samples.
#include "core/exchange/linie.h"
#include "core/slowniki.h"
#include "platform/codepage.h"
#include "platform/desktop/okna/desktop.h"
#include "platform/mail.h"
#include "platform/places.h"
#include "programmes/csf/wymiana_csf.h"
#include "support/testmain.h"
#include "test_csf_wspolne.h"
#include "test_wymiana_wspolne.h"
#include "test_wyniki_wspolne.h"

#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QTest>

using namespace tavrel;
using namespace tavrel::test;

namespace {

// The fixture joins the shared window fixture with a mail sender that only records, so a test can
// queue a file choice or an answer, click a button and then compare messages, database values and
// file bytes. Header lines come from naglowekCsf, which can change the date or cut the line short
// to imitate other files. The round trip depends on its order: write, empty the month, read the
// header, save the batch, and only then read the remaining lines.
struct PlikiCsf : PlikiPartii<CsfOkna> {
    PlikiCsf() {
        // The sender is set through a free function and captures this, so it writes into the list
        // of this very object. It returns a default result and sends nothing.
        mail::setNadawca([this](const mail::Wiadomosc& w) {
            wyslane << w;
            return mail::Wynik{};
        });
    }
    // The sender must be cleared here, otherwise a later mail call would reach through the
    // captured pointer into a destroyed fixture.
    ~PlikiCsf() { mail::setNadawca({}); }

    QList<mail::Wiadomosc> wyslane;
};

// The full header has 17 fields and pol keeps the first so many: with 9 the line ends at "z
// pliku", and the marking, the on-recovery flag and the animals are absent.
QString naglowekCsf(const QString& data = QStringLiteral("15.03.2024"), int pol = 17) {
    QStringList p{"[PartiaCSF]", "1401", "2", "Vet", "Jan Kos", "PL", "krew", data, "z pliku", "T", "", "PD", "T", "dzików",
                  "", "", ""};
    return LiniaPliku(p.mid(0, pol));
}

}  // namespace

class CsfPlikiTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void theOrderFileIsWrittenAndMailedNeverPacked() {
        PlikiCsf w;
        w.c.partiaTrzy();
        // The table is emptied first so that the inserted row is the only one an address can come
        // from. Its blanks are deliberate: the recorded letter must carry the address trimmed.
        g().BazaStale.exec("DELETE FROM PODATNIK");
        g().BazaStale.insert("PODATNIK", {{"MailLabCSF", " csf@piwet.pl "}});
        // The Szyfr7z parameter is switched on, yet the attachment must still be the plain file
        // just written, which the last comparison in this test checks.
        g().BazaStale.insert("PARAMETRY", {{"KLUCZ", "Szyfr7z"}, {"PARAM3", true}});
        w.c.otworz();
        const QString cel = w.zapisz(QStringLiteral("zamowienie"), msg::Answer::Yes);
        QCOMPARE(w.pliki.dialogs.size(), 1);
        // The proposed name is built from the district, the day and the batch number: 1401,
        // 20240315 and 3 give CSF_1401_20240315-3, followed by the version suffix, inside the
        // folder of that day.
        QCOMPARE(w.pliki.dialogs[0].dir,
                 w.c.s.fx.local(R"(C:\Tavrel\Eksport\20240315\CSF_1401_20240315-3)") + WersjaPliku());
        QCOMPARE(w.c.komunikaty().texts(), QStringList{PytanieOWysylke});
        // The comparison is by bytes with a stored sample, so a change of separator, encoding or
        // line ending fails here even if the text looks the same.
        QCOMPARE(czytaj(cel), czytaj(Dane("zamowienie_partii_csf.txt")));
        QCOMPARE(w.wyslane.size(), 1);
        QCOMPARE(w.wyslane[0].adresat, QStringLiteral("csf@piwet.pl"));
        QVERIFY(w.wyslane[0].temat.startsWith(QStringLiteral("CSF-Powiat: 1401")));
        QCOMPARE(places::local(w.wyslane[0].zalacznik), cel);
    }

    void aDeclaredCountThatIsNoNumberIsAMismatch() {
        PlikiCsf w;
        w.c.partiaTrzy();
        // 40000 consists of digits only but lies above 32767, and the window must treat such a
        // count as a mismatch, not as a number.
        w.c.b().exec("UPDATE Partia SET IlProbek = '40000'");
        w.c.otworz();
        // The answer is queued before the click, because the question is put and answered while
        // the click is still running.
        w.c.komunikaty().answer(msg::Answer::No);
        w.c.klik("ComMail");
        // the real count offered; refused, a warning, and no file
        QCOMPARE(w.c.komunikaty().entries.size(), 2);
        QVERIFY(w.c.komunikaty().texts().first().startsWith(QStringLiteral("Niezgodność")));
        QCOMPARE(w.c.pole("SELECT IlProbek FROM Partia"), QStringLiteral("40000"));
        QVERIFY(w.pliki.dialogs.isEmpty());
    }

    // A header read, the batch saved and the rest of the same file read into it: the month
    // emptied before, the file written again is the same bytes.
    void aFileReadBackIntoAnEmptyMonthIsWrittenAgainTheSame() {
        PlikiCsf w;
        w.c.partiaTrzy();
        w.c.otworz();
        // The bytes are taken into memory before the month is emptied; they are the reference for
        // the second file, so a field lost on reading or saving shows up as a difference.
        const QByteArray pierwszy = czytaj(w.zapisz(QStringLiteral("pierwszy")));
        w.oproznijMiesiac();
        w.c.otworz();
        w.wczytajNaglowekZPlikiem(QStringLiteral("pierwszy"));
        QVERIFY(w.c.c<QCheckBox>("CheckNaUzdr")->isChecked());
        QCOMPARE(w.c.combo("ComboCSF")->currentText(), QStringLiteral("świń"));
        // The remark contains a line break although the header is a single line of the file, so
        // the break has to survive both writing and reading.
        QCOMPARE(w.c.c<QPlainTextEdit>("TextUwagi")->toPlainText(), QStringLiteral("pilne \nważne"));
        w.zapiszPartieZPlikiem(3, 3);
        QCOMPARE(czytaj(w.zapisz(QStringLiteral("drugi"))), pierwszy);
    }

    void thePreScanAsksAboutABarCodeOfTheSameHerdAndNoWritesNothing() {
        PlikiCsf w;
        w.c.partiaTrzy();
        w.c.otworz();
        w.skanWstrzymujeWczytanie(9, QStringLiteral("Kod kreskowy: K1"), 3, 3);
    }

    void aHeaderOfAnotherMonthClosesTheFrame() {
        PlikiCsf w;
        w.c.otworz();
        // Only the month of the sampling date differs from the default header: April against the
        // March the fixture works in.
        w.pliki.choose(w.plik(QStringLiteral("kwiecien.txt"), {naglowekCsf(QStringLiteral("15.04.2024"))}));
        w.c.klik("ComWczytPart");
        QCOMPARE(w.c.komunikaty().texts(), QStringList{"Wczytywany plik zawiera dane z miesiąca 04 (Kwiecień)\nW oknie "
                                                       "głównym programu zmień datę na miesiąc Kwiecień i wczytaj ponownie!"});
        QVERIFY(w.c.c<QGroupBox>("FramePartia")->isHidden());
        // Hiding the frame is not enough; the read mode must be empty too, so that no half-started
        // reading stays behind.
        QCOMPARE(w.c.okno->TrybWczytania, QString());
    }

    void aHeaderIsReadIntoANewBatch_data() {
        QTest::addColumn<QString>("linia");
        QTest::addColumn<bool>("stara");
        QTest::addColumn<bool>("naUzdr");
        QTest::addColumn<QString>("oznaczenie");
        QTest::addColumn<QString>("zwierzeta");
        QTest::newRow("whole") << naglowekCsf() << false << true << "PD" << "dzików";
        QTest::newRow("ends after the remarks") << naglowekCsf("15.03.2024", 9) << true << false << "" << "";
        // The line is cut right after the six letters of "dzików", so the field lacks its closing
        // separator. It then counts as missing and the header as an older one, while the complete
        // fields before it, such as PD, are still taken.
        QTest::newRow("the animals not closed") << naglowekCsf().left(naglowekCsf().indexOf("dzików") + 6) << true << true
                                                << "PD" << "";
    }
    void aHeaderIsReadIntoANewBatch() {
        QFETCH(QString, linia);
        QFETCH(bool, stara);
        PlikiCsf w;
        w.c.otworz();
        w.c.c<QCheckBox>("CheckWczyt")->setChecked(false);
        // The header stands third, after an empty line and a title, so the reader has to search
        // for it and not rely on the first line.
        w.pliki.choose(w.plik(QStringLiteral("naglowek.txt"), {QString(), QStringLiteral("tytuł"), linia}));
        w.c.klik("ComWczytPart");
        // A shortened header is still read, with one information message; a whole one must show no
        // message at all.
        QCOMPARE(w.c.komunikaty().titles(), stara ? QStringList{"INFORMACJA"} : QStringList{});
        QVERIFY(w.c.c<QGroupBox>("FramePartia")->isVisible());
        // This test creates no batch, so the month is empty and the new batch gets number 1.
        QCOMPARE(w.c.e("TextNrPartii")->text(), QStringLiteral("1"));
        QCOMPARE(w.c.combo("ComboLekarz")->currentText(), QStringLiteral("Jan Kos"));
        QCOMPARE(w.c.c<QPlainTextEdit>("TextUwagi")->toPlainText(), QStringLiteral("z pliku"));
        QTEST(w.c.c<QCheckBox>("CheckNaUzdr")->isChecked(), "naUzdr");
        QTEST(w.c.combo("ComboOznaczenie")->currentText(), "oznaczenie");
        QTEST(w.c.combo("ComboCSF")->currentText(), "zwierzeta");
        QCOMPARE(w.c.okno->TrybWczytania, QString());
    }

    void aResultFileGoesIntoTheSamples() {
        PlikiCsf w;
        w.c.partiaTrzy();
        w.c.otworz();
        // The first column restarts at each herd seat while the second runs on through the batch:
        // the second seat's only sample is 1 in its herd but 3 in the batch. A sample line belongs
        // to the [PartiaG] line above it.
        const QStringList wyniki{
            LiniaPliku({"[WynikPartiaCSF]", "", "1401", "", "", "", "", "", "15.03.2024", "16.03.2024", "17.03.2024", ""}),
            LiniaPliku({"[PartiaG]", "123456789-001", "", "", "", "", "", ""}),
            LiniaPliku({"1", "1", "", "", "", "", "", "", "0,12", "ujemny", "", "", ""}),
            LiniaPliku({"2", "2", "", "", "", "", "", "", "0,10", "ujemny", "", "", ""}),
            LiniaPliku({"[PartiaG]", "123456789-003", "", "", "", "", "", ""}),
            LiniaPliku({"1", "3", "", "", "", "", "", "", "0,11", "ujemny", "", "", ""})};
        w.pliki.choose(w.plik(QStringLiteral("wyniki.txt"), wyniki));
        w.c.klik("ComWczytWynik");
        QCOMPARE(w.c.komunikaty().titles().last(), QStringLiteral("INFORMACJA"));
        QCOMPARE(w.c.pole("SELECT count(*) FROM Badanie WHERE Wynik = 'ujemny'"), QStringLiteral("3"));
        // Reading results changes the batch as well as its samples: its results flag becomes "T"
        // once the three samples have theirs.
        QCOMPARE(w.c.pole("SELECT Wyniki FROM Partia"), QStringLiteral("T"));
        QVERIFY(w.c.c<QPushButton>("ComZamk")->isEnabled());
    }
};

TAVREL_TEST(CsfPlikiTest)
#include "test_csf_pliki.moc"
