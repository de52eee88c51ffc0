/*
 * Tests the window in which herd seats are assigned to vets for their tests. PrzydzialLekarzy
 * fills the databases, diverts printouts, mails and file dialogs into lists, then prepares and
 * shows the window; the tests drive it through its named controls. The left grid holds seats
 * without a vet, the right one those of the chosen vet, and a click on an assign or undo button
 * moves seats between them, which the tests check in the grid, the counters and the table itself.
 */
#include "dictionaries/dict_fixture.h"
#include "core/exchange/przebieg.h"
#include "core/wydruk.h"
#include "wykonanie_wspolne.h"
#include "plans/FormPlanLekarz.h"
#include "plans/wykonanie_okno.h"
#include "platform/codepage.h"
#include "platform/desktop/okna/desktop.h"
#include "platform/mail.h"
#include "support/na_ekranie.h"
#include "support/testmain.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QTableView>
#include <QTest>

using namespace tavrel;
using namespace tavrel::test;
using msg::Answer;

namespace {

// Starting state: seats 1 and 2 lie in Wola, 3 and 4 in Lipno, and only 4 has a vet, number 9. The
// counters and lists expected below all follow from these four.
struct PrzydzialLekarzy : Wykonanie {
    std::unique_ptr<FormPlanLekarz> okno;
    QList<report::Report> wydruki;
    QList<mail::Wiadomosc> poczta;
    desktop::Recorder pulpit;
    // The base's code field is set before the window exists, because the rules for assigning
    // depend on it: see the test with "1401".
    explicit PrzydzialLekarzy(const QString& tabela = "BYDLO", const QString& kod = "0201") {
        glowne.kod->setText(kod);
        kodPiw = kod;
        dodaj("Lekarz", {{"IDLekarz", 2}, {"Nazwisko", "Nowak"}, {"Imie", "Jan"}, {"Email", "jan@x.pl"}});
        dodaj("Lekarz", {{"IDLekarz", 5}, {"Nazwisko", "Nowak"}, {"Imie", "Jan"}});  // a namesake
        dodaj("Lekarz", {{"IDLekarz", 9}, {"Nazwisko", "Adamska"}, {"Imie", "Ewa"}});
        g().BazaRobot.insert("MiejscowoscPIW", {{"Miejscowosc", "Lipno"}});
        g().BazaRobot.insert("MiejscowoscPIW", {{"Miejscowosc", "Wola"}});
        // The names run against the numbers, B for 1 and A for 2, so a list sorted by name can be
        // told from one sorted by number.
        siedziba(tabela, "1", {{"MIEJSCOWOSC", "Wola"}, {"NAZWISKOLUBNAZWA", "B"}});
        siedziba(tabela, "2", {{"MIEJSCOWOSC", "Wola"}, {"NAZWISKOLUBNAZWA", "A"}, {"BadajBr", "T"}});
        siedziba(tabela, "3", {{"MIEJSCOWOSC", "Lipno"}});
        siedziba(tabela, "4", {{"MIEJSCOWOSC", "Lipno"}, {"IDLekarz", "9"}, {"Lekarz", "Adamska Ewa"}});
        QDir().mkpath(fx.local("C:\\Tavrel\\Eksport\\"));
        // Both hooks are global and capture this, so they must not outlive the fixture.
        tavrel::UstawWyjscieWydrukow([this](const report::Report& r) { wydruki << r; });
        mail::setNadawca([this](const mail::Wiadomosc& w) {
            poczta << w;
            return mail::Wynik{};
        });
        okno = std::make_unique<FormPlanLekarz>();
        // The species has to be given before show(), since showing the window fills its lists and
        // counters.
        okno->przygotuj(stado, tabela, "Bydło");
        okno->show();
        // Drops whatever boxes the opening gave, so each test sees only its own messages.
        fx.messages.clear();
    }
    // Resets the hooks while the lists they write to still exist; the members are destroyed only
    // after this body.
    ~PrzydzialLekarzy() {
        tavrel::UstawWyjscieWydrukow({});
        mail::setNadawca({});
    }
    QString etykieta(const char* n) const { return kontrolka<QLabel>(okno.get(), n)->text(); }
    // In Qt setCurrentIndex does not emit activated, which is kept for choices made by the user,
    // so the signal is sent by hand. Index 0 is "wszyscy"; the vets follow, sorted by name.
    void lekarz(int i) {
        auto* c = kontrolka<QComboBox>(okno.get(), "ComboLekarz");
        c->setCurrentIndex(i);
        Q_EMIT c->activated(i);
    }
    void zaznacz(const char* n, bool t = true) { kontrolka<QCheckBox>(okno.get(), n)->setChecked(t); }
    // Gives the right grid's herd numbers in the order shown, so the tests check its sorting too.
    QStringList wPrawej() const {
        QStringList r;
        for (const sql::Row& w : okno->stadaLekarz().model()->wiersze()) r << w.text("NR_STADA");
        return r;
    }
};

}  // namespace

class PlanLekarzTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // On a desktop of 1024×768 and of 1280×800 the window fits without scrolling sideways: its
    // lists, the locality list, the counters and "Zamknij" whole on the screen, and every box
    // as wide as its values (the date "Należy zbadać do dnia" as wide as a date).
    void theWindowFitsASmallDesktop_data() { Pulpity(); }
    void theWindowFitsASmallDesktop() {
        QFETCH(QSize, ekran);
        // The screen must be set up before the window is built on it.
        const Pulpit pulpit(ekran);
        PrzydzialLekarzy p;
        // Lets pending layout and paint events run before anything is measured.
        QApplication::processEvents();
        const QStringList wady =
            WadyStanu(p.okno.get(), QStringLiteral("FormPlanLekarz@%1x%2").arg(ekran.width()).arg(ekran.height()));
        QVERIFY2(wady.isEmpty(), qPrintable(wady.join('\n')));
    }

    void activationFillsTheListsAndCounters() {
        PrzydzialLekarzy p;
        auto* c = kontrolka<QComboBox>(p.okno.get(), "ComboLekarz");
        // "wszyscy" and three vets. The two called Nowak Jan keep an entry each, at 2 and 3.
        QCOMPARE(c->count(), 4);
        QCOMPARE(c->itemText(0), "wszyscy");
        QCOMPARE(c->itemText(1), "Adamska Ewa");
        QCOMPARE(kontrolka<QComboBox>(p.okno.get(), "ComboMiejscowosc")->itemText(0), "wszystkie");
        // Seats 1, 2 and 3 have no vet; seat 4 is the single assigned one.
        QCOMPARE(p.etykieta("LabIlAll"), "3");
        QCOMPARE(p.etykieta("LabIlAllLekarz"), "1");
        QCOMPARE(p.etykieta("LabIlMiejs"), "1");  // Lipno first: one unassigned
        QCOMPARE(p.etykieta("LabelStado"), "Rodzaj stada: Bydło");
        auto* prawa = kontrolka<QTableView>(p.okno.get(), "DBGridStadoLekarz");
        // The visible columns depend on the species: cattle hide column 8, which pigs show.
        QVERIFY(prawa->isColumnHidden(8));
        QVERIFY(!prawa->isColumnHidden(10));
        QVERIFY(!kontrolka<QCheckBox>(p.okno.get(), "CheckBadAuj")->isEnabled());
    }

    // The checks run in a fixed order, date, vet, then kind of test, and each click passes one
    // more of them than the click before. Nothing is written until all three pass.
    void assignmentChecksInOrderThenWritesTheChosenVetsId() {
        PrzydzialLekarzy p;
        klik(p.okno.get(), "ComPrzypisz");
        QCOMPARE(p.fx.messages.texts(), QStringList{"Ustaw datę badania!"});
        wpisz(p.okno.get(), "TextDataBad", "30.06.2024");
        klik(p.okno.get(), "ComPrzypisz");
        QCOMPARE(p.fx.messages.texts().last(), "Wybierz lekarza!");
        p.lekarz(3);  // the second "Nowak Jan": its own id, not the first namesake's
        klik(p.okno.get(), "ComPrzypisz");
        QCOMPARE(p.fx.messages.texts().last(), "Zaznacz kierunek badania");
        // This box alone does not count as a kind of test, so the same message returns; its mark
        // is still written once a real test is ticked.
        p.zaznacz("CheckNaUzdr");
        klik(p.okno.get(), "ComPrzypisz");
        QCOMPARE(p.fx.messages.texts().last(), "Zaznacz kierunek badania");
        p.zaznacz("CheckBadEBB");
        p.fx.messages.clear();
        klik(p.okno.get(), "ComPrzypisz");  // the left grid's first row: Lipno, "3"
        QVERIFY(p.fx.messages.entries.isEmpty());
        QCOMPARE(p.wPrawej(), QStringList{"3"});
        // Both namesakes show the same text, so only the id proves that the right one was stored.
        QCOMPARE(p.stado.scalar("SELECT IDLekarz FROM BYDLO WHERE NR_STADA = '3'").toString(), "5");
        QCOMPARE(p.stado.scalar("SELECT NaUzdrowieniu FROM BYDLO WHERE NR_STADA = '3'").toString(), "T");
        // Of the three unassigned seats two are left, and the chosen vet now has one.
        QCOMPARE(p.etykieta("LabIlAll"), "2");
        QCOMPARE(p.etykieta("LabIlAllLekarz"), "1");
        // a locality: both of Wola; BadajBr of "2" kept
        klik(p.okno.get(), "ComPrzypiszMiejs");
        // With "3" gone the left grid stands on Wola, so both its seats move over. The order is by
        // locality, then by name: Lipno's 3, then A (2) before B (1).
        QCOMPARE(p.wPrawej(), (QStringList{"3", "2", "1"}));
        // Only the EBB box was ticked; a mark set earlier is not wiped by an assignment.
        QCOMPARE(p.stado.scalar("SELECT BadajBr FROM BYDLO WHERE NR_STADA = '2'").toString(), "T");
        QCOMPARE(p.etykieta("LabIlAll"), "0");
        // undo one, then the locality of the current row
        klik(p.okno.get(), "ComOdpisz");
        // The seat taken away is "2", which leaves 3 in Lipno and 1 in Wola. The next click then
        // removes 3, so that "1" remains and seats 2 and 3 are free again.
        QCOMPARE(p.wPrawej().size(), 2);
        klik(p.okno.get(), "ComOdpiszMiejs");  // Lipno of this vet
        QCOMPARE(p.wPrawej(), QStringList{"1"});
        QCOMPARE(p.etykieta("LabIlAll"), "2");
        // "wszyscy" shows every herd seat with a vet
        p.lekarz(0);
        // Seat 4 is in Lipno too, but belongs to another vet, so undoing the locality left it
        // alone.
        QCOMPARE(p.wPrawej(), (QStringList{"4", "1"}));
    }

    // With the code 1401 the click goes through although no test is ticked, where 0201 would ask
    // for one. The vet had seat 4 and now has two.
    void voivodeship14AssignsCattleWithoutATest() {
        PrzydzialLekarzy p("BYDLO", "1401");
        wpisz(p.okno.get(), "TextDataBad", "30.06.2024");
        p.lekarz(1);
        klik(p.okno.get(), "ComPrzypisz");
        QVERIFY(p.fx.messages.entries.isEmpty());
        QCOMPARE(p.wPrawej().size(), 2);
    }

    void printoutAndHerdLists() {
        PrzydzialLekarzy p;
        klik(p.okno.get(), "ComDrukuj");
        // Opens on "wszyscy", and a printout needs one vet. The grid is not empty here; with an
        // empty grid the same button complains about missing data, as the end of this test shows.
        QCOMPARE(p.fx.messages.texts(), QStringList{"Wybierz lekarza dla którego chcesz utworzyć wydruk!"});
        p.lekarz(1);
        klik(p.okno.get(), "ComDrukuj");
        QCOMPARE(p.wydruki.size(), 1);
        QCOMPARE(p.wydruki[0].title, "PLAN BADAŃ - LEKARZ: Adamska Ewa");
        // The printout is fed from the working table Stado, which holds this vet's single seat.
        QCOMPARE(p.robocze("Stado").size(), 1);
        // one vet: the dialog, the file, the mail question
        const QString plik = p.fx.local("C:\\Tavrel\\Eksport\\lista.txt");
        // Dialog path and answer are queued before the click, because the click runs through both
        // without stopping.
        p.pulpit.choose(plik);
        p.fx.messages.clear();
        p.fx.messages.answer(Answer::Yes);
        klik(p.okno.get(), "ComMail");
        QVERIFY(p.pulpit.dialogs[0].dir.endsWith("PlanBadan_Adamska_Ewa_SiedzibyStad_BYDLO_20240315.txt"));
        QCOMPARE(cp1250::readLines(plik).size(), 2);
        QCOMPARE(p.poczta.size(), 1);
        // Vet 9 has no Email in the fixture, so the mail goes to the substitute address.
        QCOMPARE(p.poczta[0].adresat, wymiana::AdresZastepczy);
        QCOMPARE(p.poczta[0].temat, "Siedziby stad");
        // every vet: default names in the day folder, no question, the closing box
        p.lekarz(0);
        p.fx.messages.clear();
        klik(p.okno.get(), "ComMail");
        QCOMPARE(p.fx.messages.entries.size(), 1);
        QVERIFY(p.fx.messages.texts()[0].startsWith("Podział siedzib stad dla lekarzy"));
        QVERIFY(QFile::exists(p.fx.local("C:\\Tavrel\\Eksport\\20240315\\PlanBadan_Adamska_Ewa_SiedzibyStad_BYDLO_20240315.txt")));
        // Still the one mail from before: the export for all vets sends nothing.
        QCOMPARE(p.poczta.size(), 1);
        // an empty right grid refuses both
        p.stado.exec("UPDATE BYDLO SET IDLekarz = NULL");
        p.lekarz(0);
        p.fx.messages.clear();
        klik(p.okno.get(), "ComMail");
        klik(p.okno.get(), "ComDrukuj");
        QCOMPARE(p.fx.messages.texts(), (QStringList{"Brak pozycji do Eksportu!", "Brak danych do wydruku!"}));
    }

    void theOpenerSetsTheTestBoxesBySpecies() {
        PrzydzialLekarzy p("SWINIE");
        QVERIFY(kontrolka<QCheckBox>(p.okno.get(), "CheckBadAuj")->isChecked());
        QVERIFY(!kontrolka<QCheckBox>(p.okno.get(), "CheckBadEBB")->isEnabled());
        auto* prawa = kontrolka<QTableView>(p.okno.get(), "DBGridStadoLekarz");
        QVERIFY(!prawa->isColumnHidden(8));
        QVERIFY(prawa->isColumnHidden(11));
        // The same window is used for another species. In Qt show() does nothing on a visible
        // window, so it is hidden first to make the second show() a real opening.
        p.okno->hide();
        p.okno->przygotuj(p.stado, "OWCE", "Owce");
        p.okno->show();
        auto* br = kontrolka<QCheckBox>(p.okno.get(), "CheckBadBr");
        QVERIFY(br->isEnabled());
        QVERIFY(!br->isChecked());  // unticked again by the activation
        QVERIFY(!kontrolka<QCheckBox>(p.okno.get(), "CheckBadAuj")->isEnabled());
    }
};

TAVREL_TEST(PlanLekarzTest)
#include "test_plan_lekarz.moc"
