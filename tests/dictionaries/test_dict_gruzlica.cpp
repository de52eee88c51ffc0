/*
 * Runs the window that converts a year's tuberculosis month files, made here in the older layout,
 * and reads the converted tables back. Gr sets up the database fixture, a main window with the
 * code and date, and the dictionary windows; its stary() makes a month file and its uruchom()
 * works the modal window. Both success and cancelling end the program, which in the tests arrives
 * as the exception KoniecProgramu. A month that can't be converted leaves the window open for
 * another attempt.
 */
#include "dictionaries/okna.h"
#include "db/deklaracje.h"
#include "dict_fixture.h"
#include "dictionaries/FormGrTworzPartiaG.h"
#include "dictionaries/menu_slownikow.h"
#include "support/testmain.h"

#include <QFileInfo>
#include <QLabel>

using namespace tavrel;
using namespace tavrel::test;

namespace {

// Stands in for the main window: its code 1401 and the year of its date, 2023, agree with the file
// names stary() makes. It puts itself into the shared g(), so it must outlive the conversion
// window.
struct OknoGlowne : QWidget {
    OknoGlowne() {
        auto* l = new QLabel("1401", this);
        l->setObjectName("LabelKodPiw");
        auto* d = new QLabel("15.03.2023", this);
        d->setObjectName("LabelData");
        g().OknoGlowne = this;
    }
};

// As the base class, Slowniki is set up before `glowne` enters itself in g(), and the dictionary
// windows are registered last.
struct Gr : Slowniki {
    OknoGlowne glowne;
    Gr() { ZarejestrujOknaSlownikow(); }

    // A tuberculosis month file of the older layout: the herd seat in the batch row.
    sql::Database stary(int miesiac) {
        // The month is padded to two digits: 3 gives G1401PIW202303.mdb. The path is written in
        // its Windows form and turned into a local one by the fixture.
        const QString win = QString("R:\\Dane\\2023\\G1401PIW2023%1.mdb").arg(miesiac, 2, 10, QChar('0'));
        QDir().mkpath(QFileInfo(fx.local(win)).absolutePath());
        sql::Database b = sql::Database::create(fx.local(win));
        b.createTable({"PARTIA",
                       {{"Partia", sql::Typ::Long}, {"NRGOSPOD", sql::Typ::Text, 13}, {"Wlasciciel", sql::Typ::Text, 30},
                        {"MIEJSCOWOSCPOBR", sql::Typ::Text, 30}, {"NrPosesja", sql::Typ::Text, 20}, {"IlAmpulekB", sql::Typ::Single},
                        {"IlAmpulekA", sql::Typ::Single}, {"IlAmpulekBU", sql::Typ::Single}, {"IlAmpulekAU", sql::Typ::Single}}});
        return b;
    }
    // Runs the window as the tuberculosis chain shows it; true when the program was ended.
    bool uruchom(const std::function<void(QWidget*)>& dzialanie) {
        // The action has to be in place first, as the next call shows the window modally and holds
        // the test until it is closed.
        gdyModalne(dzialanie);
        try {
            slowniki::PokazOknoRestrukturyzacjiGr();
        } catch (const KoniecProgramu&) {
            return true;
        }
        return false;
    }
};

const QString Koniec =
    "Aktualizacja baz danych modułu gruźlicy zakończona powodzeniem!\rUwaga! Zmiana trybu pracy w module gruźlicy:\r"
    "1) Do jednej partii można przypisać wiele gospodarstw!\r2) Tworzenie pliku na poziomie całej partii!";

}  // namespace

class RestrukturyzacjaTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // March covers a batch with herd-seat rows already present and one without, May a file with no
    // batches at all.
    void convertsTheMonthsOfTheYear() {
        Gr s;
        auto marzec = s.stary(3);
        marzec.insert("PARTIA", {{"Partia", 7}, {"NRGOSPOD", "140112345-001"}, {"Wlasciciel", "Nowak"},
                                 {"MIEJSCOWOSCPOBR", "Wola"}, {"NrPosesja", "1"}, {"IlAmpulekB", 2.5}, {"IlAmpulekA", 1}});
        // Only the batch number is given, so the other columns show what the conversion makes of
        // missing values.
        marzec.insert("PARTIA", {{"Partia", 3}});
        // A batch that already has herd-seat rows: only the first is rewritten.
        marzec.createTable({"PartiaG", db::KolumnyPartiaGGr()});
        marzec.insert("PartiaG", {{"PartiaG", 90}, {"Partia", 7}, {"NrGospod", "stary"}});
        marzec.insert("PartiaG", {{"PartiaG", 91}, {"Partia", 7}, {"NrGospod", "drugi"}});
        auto maj = s.stary(5);  // no batches: only the herd-seat table is made
        QString rok;
        const bool koniec = s.uruchom([&](QWidget* w) {
            rok = kontrolka<QLabel>(w, "LabelRok")->text();
            QCOMPARE(w->windowTitle(), QString("RESTRUKTURYZACJA BAZ DANYCH MODUŁU GRUŹLICY"));
            klik(w, "ComOk");
        });
        QVERIFY(koniec);
        QCOMPARE(rok, QString("2023"));
        QCOMPARE(s.komunikaty().texts(), QStringList{Koniec});
        QCOMPARE(s.komunikaty().titles(), QStringList{"INFORMACJA"});
        const auto rows = marzec.select("SELECT * FROM PartiaG ORDER BY " + marzec.id());
        // Two rows were there and one is added for batch 3; batch 7 gets no third row.
        QCOMPARE(rows.size(), 3);
        // The rewritten row takes the batch's number as its own, 7 in place of 90, while its
        // neighbour of the same batch keeps "drugi".
        QCOMPARE(rows[0].text("PartiaG"), QString("7"));
        QCOMPARE(rows[0].text("NrGospod"), QString("140112345-001"));
        QCOMPARE(rows[0].text("Wlasciciel"), QString("Nowak"));
        QCOMPARE(rows[0].value("IlAmpulekB").toDouble(), 2.5);
        // This amount was not given in the batch and becomes 0, just as a missing owner becomes an
        // empty text and not null further down.
        QCOMPARE(rows[0].value("IlAmpulekAU").toDouble(), 0.0);
        QCOMPARE(rows[1].text("NrGospod"), QString("drugi"));
        QCOMPARE(rows[2].text("PartiaG"), QString("3"));
        QCOMPARE(rows[2].text("Partia"), QString("3"));
        QCOMPARE(rows[2].value("Wlasciciel").toString(), QString(""));
        QVERIFY(!rows[2].value("Wlasciciel").isNull());
        QCOMPARE(rows[2].value("IlAmpulekB").toDouble(), 0.0);
        QVERIFY(maj.hasTable("PartiaG"));
        QCOMPARE(maj.scalar("SELECT count(*) FROM PartiaG").toInt(), 0);
    }

    // With no month file to convert, the same closing message appears and the program still ends.
    void aYearWithoutFilesEndsTheProgramToo() {
        Gr s;
        QVERIFY(s.uruchom([](QWidget* w) { klik(w, "ComOk"); }));
        QCOMPARE(s.komunikaty().texts(), QStringList{Koniec});
    }

    void aMonthOfTheNewLayoutStopsTheConversion() {
        Gr s;
        auto luty = s.stary(2);
        luty.insert("PARTIA", {{"Partia", 1}, {"NRGOSPOD", "A"}});
        const QString win = "R:\\Dane\\2023\\G1401PIW202304.mdb";
        sql::Database nowy = sql::Database::create(s.fx.local(win));
        // April's batch table has none of the herd-seat columns the conversion reads, so it fails
        // there, after February has been converted.
        nowy.createTable({"PARTIA", {{"Partia", sql::Typ::Long}}});
        nowy.createTable({"PartiaG", db::KolumnyPartiaGGr()});
        nowy.insert("PARTIA", {{"Partia", 1}});
        // A failed QVERIFY or QCOMPARE leaves only the lambda it stands in. The flag shows that
        // the steps inside ran to the end.
        bool gotowe = false;
        const bool koniec = s.uruchom([&](QWidget* w) {
            klik(w, "ComOk");
            QVERIFY(w->isVisible());
            QVERIFY(kontrolka(w, "ComOk")->isEnabled());
            QVERIFY(kontrolka(w, "ComAnulujFr")->isEnabled());
            // The label still names the month at which the conversion stopped, April.
            QCOMPARE(kontrolka<QLabel>(w, "LabTab")->text(), QString("Kwiecień"));
            // Again: the month converted before is rewritten, nothing is doubled.
            klik(w, "ComOk");
            gotowe = true;
            klik(w, "ComAnulujFr");
        });
        QVERIFY(gotowe);
        QVERIFY(koniec);
        // Two messages, one for each press of "ComOk", both without a title.
        QCOMPARE(s.komunikaty().titles(), (QStringList{"", ""}));
        QVERIFY(s.komunikaty().texts().first().startsWith("Problemy z przetwarzaniem! Skontaktuj się z programistą!\r3265 "));
        // February was converted in both attempts and still has a single row, so repeating the
        // conversion is harmless to finished months.
        QCOMPARE(luty.scalar("SELECT count(*) FROM PartiaG").toInt(), 1);
    }

    // Cancelling ends the program as well, but without a message and before anything is written:
    // January gets no herd-seat table.
    void cancelEndsTheProgram() {
        Gr s;
        auto styczen = s.stary(1);
        styczen.insert("PARTIA", {{"Partia", 1}});
        QVERIFY(s.uruchom([](QWidget* w) { klik(w, "ComAnulujFr"); }));
        QVERIFY(s.komunikaty().entries.isEmpty());
        QVERIFY(!styczen.hasTable("PartiaG"));
    }
};

TAVREL_TEST(RestrukturyzacjaTest)

#include "test_dict_gruzlica.moc"
