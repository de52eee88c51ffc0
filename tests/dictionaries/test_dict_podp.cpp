/*
 * Drives the hint editor window through its buttons and reads back the table, the recorded
 * messages and the controls. Each test builds a Slowniki fixture first and opens the window after
 * it, so rows added in between are there when the window loads, and C++ destroys the window before
 * the fixture. The last test goes through the menu functions instead and checks that closing the
 * editor refills the hint lists of the windows registered in RejestrWyboru.
 */
#include "dictionaries/FormPodp.h"
#include "dictionaries/menu_slownikow.h"
#include "dictionaries/wybor.h"
#include "dict_fixture.h"
#include "support/testmain.h"

#include <QComboBox>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QTableView>

using namespace tavrel;
using namespace tavrel::test;

namespace {

// A batch or sample window with its hint list.
struct OknoZUwagami : QWidget {
    // The member initialiser runs before the constructor body, so the combo already exists as a
    // child when the window is named and registered.
    QComboBox* uwagi = new QComboBox(this);
    explicit OknoZUwagami(const QString& nazwa) {
        uwagi->setObjectName("ComboUwagi");
        slowniki::RejestrWyboru::zarejestruj(nazwa, this);
    }
    // Returns the items in combo order, so a comparison checks the sorting as well as the content.
    QStringList pozycje() const {
        QStringList r;
        for (int i = 0; i < uwagi->count(); ++i) r << uwagi->itemText(i);
        return r;
    }
};

struct OknoPodp {
    FormPodp w;
    // The title stays the batch one whatever table is passed; titles are checked only through the
    // menu functions.
    explicit OknoPodp(const QString& tabela = "UwagiPartia") {
        w.otworz("Uwagi do partii", tabela);
        w.show();
    }
};

}  // namespace

class PodpowiedziTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Correcting and deleting with no row do nothing at all here, not even a beep, unlike in the
    // dictionary windows.
    void emptyTable() {
        Slowniki s;
        OknoPodp o;
        klik(&o.w, "ComPopraw");
        klik(&o.w, "ComUsun");
        QVERIFY(s.komunikaty().entries.isEmpty());
        QCOMPARE(s.komunikaty().beeps, 0);
        QVERIFY(!kontrolka(&o.w, "FrmEdycja")->isVisible());
        klik(&o.w, "ComDodaj");
        QCOMPARE(kontrolka<QGroupBox>(&o.w, "FrmEdycja")->title(), QString("Nowa podpowiedź"));
        QCOMPARE(kontrolka<QLineEdit>(&o.w, "TxtNr")->text(), QString("1"));
        // An open frame locks the closing button but leaves the grid usable; saving unlocks the
        // button.
        QVERIFY(!kontrolka(&o.w, "ComZamk")->isEnabled());
        QVERIFY(kontrolka(&o.w, "DBGridPodp")->isEnabled());
        klik(&o.w, "ComZapisz");  // an empty hint is stored
        QCOMPARE(s.ile("UwagiPartia"), 1);
        QCOMPARE(s.stale().scalar("SELECT PODPOWIEDZ FROM UwagiPartia").toString(), QString(""));
        QVERIFY(kontrolka(&o.w, "ComZamk")->isEnabled());
    }

    void numberProposedAndChecked() {
        Slowniki s;
        // Rows 1, 2 and 5 remain after the deletion. The proposed 4 is the row count plus one; the
        // highest number plus one would be 6.
        for (int n : {1, 2, 5}) s.dodaj("UwagiPartia", {{"IDPODP", n}, {"PODPOWIEDZ", QString("h%1").arg(n)}});
        s.dodaj("UwagiPartia", {{"IDPODP", 4}, {"PODPOWIEDZ", "h4"}});
        s.stale().exec("DELETE FROM UwagiPartia WHERE IDPODP = 4");
        OknoPodp o;
        klik(&o.w, "ComDodaj");
        QCOMPARE(kontrolka<QLineEdit>(&o.w, "TxtNr")->text(), QString("4"));
        kontrolka<QPlainTextEdit>(&o.w, "TxtMet")->setPlainText("  próbka hemolizowana ");
        for (const char* zle : {"x4", "   "}) {
            wpisz(&o.w, "TxtNr", QString::fromLatin1(zle));
            klik(&o.w, "ComZapisz");
        }
        QCOMPARE(s.komunikaty().texts(),
                 (QStringList{"Wartość w polu Numer nie jest cyfrą. Popraw!", "Wpisz kolejny nr uwagi!"}));
        QCOMPARE(s.ile("UwagiPartia"), 3);
        klik(&o.w, "ComAnuluj");
        QCOMPARE(s.ile("UwagiPartia"), 3);
        klik(&o.w, "ComDodaj");
        klik(&o.w, "ComZapisz");
        klik(&o.w, "ComDodaj");  // 4 again: numbers are not tested for uniqueness
        // Four rows now give 5, a number already in use by the third row added above.
        QCOMPARE(kontrolka<QLineEdit>(&o.w, "TxtNr")->text(), QString("5"));
        // Blanks around the digits are accepted, and the row becomes the second one numbered 4.
        wpisz(&o.w, "TxtNr", " 4 ");
        klik(&o.w, "ComZapisz");
        QCOMPARE(s.stale().scalar("SELECT count(*) FROM UwagiPartia WHERE IDPODP = 4").toInt(), 2);
    }

    void correctionGoesToTheOpenedHint() {
        Slowniki s;
        const qint64 a = s.dodaj("UwagiProbka", {{"IDPODP", 1}, {"PODPOWIEDZ", "pierwsza"}});
        const qint64 b = s.dodaj("UwagiProbka", {{"IDPODP", 2}, {"PODPOWIEDZ", "druga"}});
        OknoPodp o("UwagiProbka");
        klik(&o.w, "ComPopraw");
        QCOMPARE(kontrolka<QGroupBox>(&o.w, "FrmEdycja")->title(), QString("Edycja"));
        QCOMPARE(kontrolka<QLineEdit>(&o.w, "TxtNr")->text(), QString("1"));
        kontrolka<QPlainTextEdit>(&o.w, "TxtMet")->setPlainText("poprawiona");
        // The list moves to the other row while the frame is open. The save must still go to the
        // row the frame was opened on, and the list then returns to it.
        o.w.lista().ostatni();
        klik(&o.w, "ComZapisz");
        QCOMPARE(s.wiersz("UwagiProbka", a).text("PODPOWIEDZ"), QString("poprawiona"));
        QCOMPARE(s.wiersz("UwagiProbka", b).text("PODPOWIEDZ"), QString("druga"));
        QCOMPARE(o.w.lista().biezacyId(), std::optional<qint64>(a));
        // Deleting asks nothing; the list goes to its first row.
        o.w.lista().ostatni();
        klik(&o.w, "ComUsun");
        QVERIFY(s.komunikaty().entries.isEmpty());
        QCOMPARE(s.ile("UwagiProbka"), 1);
        QCOMPARE(o.w.lista().pozycja(), 0);
    }

    void hintStaysOneLineOf150() {
        Slowniki s;
        OknoPodp o;
        klik(&o.w, "ComDodaj");
        auto* tresc = kontrolka<QPlainTextEdit>(&o.w, "TxtMet");
        QTest::keyClicks(tresc, "abc");
        QTest::keyClick(tresc, Qt::Key_Return);
        QTest::keyClicks(tresc, "d");
        QCOMPARE(tresc->toPlainText(), QString("abcd"));
        // The limit also holds for text set by code, not only for typed keys: 151 characters
        // become 150.
        tresc->setPlainText(QString(151, 'x'));
        QCOMPARE(tresc->toPlainText(), QString(150, 'x'));
        klik(&o.w, "ComZapisz");
        QCOMPARE(s.stale().scalar("SELECT PODPOWIEDZ FROM UwagiPartia").toString(), QString(150, 'x'));
    }

    void closingRefillsEveryHintList() {
        Slowniki s;
        s.dodaj("UwagiPartia", {{"IDPODP", 1}, {"PODPOWIEDZ", "partia B"}});
        s.dodaj("UwagiPartia", {{"IDPODP", 2}, {"PODPOWIEDZ", "partia A"}});
        s.dodaj("UwagiProbka", {{"IDPODP", 1}, {"PODPOWIEDZ", "próbka"}});
        OknoZUwagami partia("FormPartia"), partiaAuj("FormPartiaAuj"), badanie("FormBadanie"), badanieGr("FormBadanieGr");
        // A leftover item shows that refilling replaces the content and does not append to it.
        partia.uwagi->addItem("stara");
        QString tytul;
        // The handler is set up before the menu function is called, because a modal window holds
        // that call until it is closed.
        gdyModalne([&](QWidget* w) {
            tytul = w->windowTitle();
            auto* f = static_cast<FormPodp*>(w);
            klik(f, "ComDodaj");
            kontrolka<QPlainTextEdit>(f, "TxtMet")->setPlainText("nowa próbka");
            klik(f, "ComZapisz");
            klik(f, "ComZamk");
        });
        PokazUwagiProbka();
        QCOMPARE(tytul, QString("Uwagi do próbek"));
        // The lists are sorted by text, not number: the hint just added comes first, and below
        // "partia A" (2) precedes "partia B" (1).
        QCOMPARE(badanie.pozycje(), (QStringList{"nowa próbka", "próbka"}));
        QCOMPARE(badanieGr.pozycje(), (QStringList{"nowa próbka", "próbka"}));
        // Only the sample hints were edited, yet the batch lists are filled too.
        QCOMPARE(partia.pozycje(), (QStringList{"partia A", "partia B"}));
        QCOMPARE(partiaAuj.pozycje(), (QStringList{"partia A", "partia B"}));
        gdyModalne([&](QWidget* w) {
            tytul = w->windowTitle();
            QCOMPARE(static_cast<FormPodp*>(w)->lista().tabela(), QString("UwagiPartia"));
            w->close();  // the close box refills the lists too
        });
        // Emptied so that the second closing has to fill the list again by itself.
        partia.uwagi->clear();
        PokazUwagiPartia();
        QCOMPARE(tytul, QString("Uwagi do partii"));
        QCOMPARE(partia.pozycje(), (QStringList{"partia A", "partia B"}));
    }
};

// The .moc include that follows is needed because the Q_OBJECT class is defined in a .cpp file.
TAVREL_TEST(PodpowiedziTest)

#include "test_dict_podp.moc"
