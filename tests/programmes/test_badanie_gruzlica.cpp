// Animals of the month's tuberculosis database taken over one at a time into new samples.
#include "support/testmain.h"
#include "test_badanie_wspolne.h"

using namespace tavrel;
using namespace tavrel::test;

namespace {

// The month's tuberculosis file: test batches with their dates, herd seats and animals.
sql::Database bazaGruzlicy(const Probki& p) {
    // The path depends on the working date at the moment of this call, because the month and year
    // in it come from DataRobocza(). A test that moved the working date afterwards would have the
    // window look for another month's file than the one made here.
    const QString plik = p.fx.local(db::SciezkaMiesiaca("G", "0805", DataRobocza()));
    auto b = sql::Database::create(plik);
    b.createTable({"Partia", db::KolumnyPartiaGr("0805")});
    b.createTable({"PartiaG", db::KolumnyPartiaGGr()});
    b.createTable({"Badanie", db::KolumnyBadanieGr()});
    return b;
}

// Makes one batch holding one herd seat. The test date goes to Partia and the herd number to
// PartiaG, and the two rows are joined by the batch number. The default herd is the one the
// window's samples belong to, so a test passes another number only for a seat that must not match.
void partiaGr(const sql::Database& b, qint64 partia, qint64 siedziba, const QDate& data,
              const QString& nrGospod = "123456789-001") {
    b.insert("Partia", {{"Partia", partia}, {"DataBadania", data}});
    b.insert("PartiaG", {{"PartiaG", siedziba}, {"Partia", partia}, {"NrGospod", nrGospod}});
}

// In this database the animal's column "Partia" holds the herd seat number, while the serology
// tables use "PartiaG" for it. The ear tag comes from nr % 6, so numbers 1 to 5 have tags of their
// own, but 6 would share the tag of 0.
void zwierzeGr(const sql::Database& b, qint64 siedziba, int nr, const QString& gatunek = "Bydło",
               const QString& ciaza = "1") {
    b.insert("Badanie", {{"Partia", siedziba},
                         {"NrProbki", nr},
                         {"NrKolczyka", Kolczyk(nr % 6)},
                         {"Gatunek", gatunek},
                         {"Rasa", "RW"},
                         {"Plec", "Jałówka"},
                         {"Masc", "czerwono-biała"},
                         {"DataUr", "01.01.2020"},
                         {"Wiek", 4.5},
                         {"WiekTyp", "lat"},
                         {"Ciaza", ciaza},
                         {"Uwagi", QString("zwierzę %1").arg(nr)}});
}

// Counts the list of animals already taken over, kept in the working database. A successful
// take-over adds one row with the animal's NrProbki, and the next click passes over the numbers
// found there.
int pobrane() { return g().BazaRobot.scalar("SELECT count(*) FROM BadanieGr").toInt(); }

// The click comes while the option is still off, and adding a sample in that state empties the
// list of taken animals. A test that wants rows in BadanieGr beforehand therefore has to insert
// them after this helper, as theFirstAnimalNotTakenOver does.
void wlaczOpcje(Probki& p) {
    p.klik("ComDodajPr");
    p.ustaw("CheckNastSer", "1");
    QVERIFY(p.c<QPushButton>("ComPobierzZser")->isEnabled());
}

}  // namespace

class BadanieGruzlicaTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void animalsComeOneByOne() {
        Probki p;
        auto b = bazaGruzlicy(p);
        partiaGr(b, 1, 11, QDate(2024, 3, 2));  // one herd seat: its date is not compared
        // The empty pregnancy and the empty species are given to different animals, so each
        // replacement value is checked apart from the other.
        zwierzeGr(b, 11, 1, "Bydło", "");
        zwierzeGr(b, 11, 2, "");
        p.otworz();
        wlaczOpcje(p);
        p.klik("ComPobierzZser");
        QVERIFY(p.fx.messages.entries.isEmpty());
        QCOMPARE(p.tekst("TextNrKolczyka"), Kolczyk(1));
        QCOMPARE(p.tekst("ComboGatunek"), "Bydło");
        QCOMPARE(p.tekst("ComboRasa"), "RW");
        QCOMPARE(p.tekst("ComboPlec"), "Jałówka");
        QCOMPARE(p.tekst("ComboMasc"), "czerwono-biała");
        // The stored number 4.5 is shown with a decimal comma.
        QCOMPARE(p.tekst("TextWiek"), "4,5");
        QCOMPARE(p.tekst("ComboWiek"), "lat");
        QCOMPARE(p.tekst("ComboCiaza"), "0");  // empty pregnancy
        QCOMPARE(p.tekst("TextUwagi"), "zwierzę 1");
        // The birth date is not copied; the ear tag's lookup in the month's files brings it.
        QCOMPARE(p.tekst("TextDataUr"), "01.01.2020");
        QCOMPARE(pobrane(), 1);
        // An animal without species keeps the lists and empties the species id.
        p.klik("ComPobierzZser");
        QCOMPARE(p.tekst("TextNrKolczyka"), Kolczyk(2));
        QCOMPARE(p.tekst("ComboGatunek"), "");
        QCOMPARE(p.tekst("LabIDGatunek"), "");
        // The second animal has no species, yet the sex list still has its three entries: only the
        // chosen species was cleared, not the lists that were filled for the first animal.
        QCOMPARE(p.lista("ComboPlec")->count(), 3);
        QCOMPARE(p.tekst("ComboCiaza"), "1");
        // Every animal taken: nothing happens.
        p.ustaw("TextNrKolczyka", "x");
        // The field was overwritten with "x" first, so a click that does nothing can be told apart
        // from one that fills in the last animal again.
        p.klik("ComPobierzZser");
        QCOMPARE(p.tekst("TextNrKolczyka"), "x");
        QVERIFY(p.fx.messages.entries.isEmpty());
        QCOMPARE(pobrane(), 2);
        // Taking over only reads the month's file: both animals are still there, and the note of
        // what was taken is kept in the working database alone.
        QCOMPARE(b.scalar("SELECT count(*) FROM Badanie").toInt(), 2);
    }

    void herdSeatByTheSamplingDate_data() {
        QTest::addColumn<QDate>("dataPobr");
        QTest::addColumn<QString>("kolczyk");
        QTest::newRow("the 17th") << QDate(2024, 3, 17) << Kolczyk(5);
        QTest::newRow("the 10th matches none") << QDate(2024, 3, 10) << "";
    }
    void herdSeatByTheSamplingDate() {
        QFETCH(QDate, dataPobr);
        QFETCH(QString, kolczyk);
        Probki p;
        // There is no WHERE, so every serology batch gets the date under test, and it is set
        // before the window is opened.
        p.baza().exec("UPDATE Partia SET DataPobr = ?", {dataPobr});
        auto b = bazaGruzlicy(p);
        // With several seats of the same herd the date has to decide. Seat 11 has the right herd
        // but the wrong day, seat 12 has both right, and seat 13 has the right day but another
        // herd. Tag 1 in the field would mean that the date was ignored, and tag 3 that the herd
        // was.
        partiaGr(b, 1, 11, QDate(2024, 3, 3));
        partiaGr(b, 2, 12, QDate(2024, 3, 17));
        partiaGr(b, 3, 13, QDate(2024, 3, 17), "555555555-001");
        zwierzeGr(b, 11, 1);
        zwierzeGr(b, 12, 5);
        zwierzeGr(b, 13, 3);
        p.otworz();
        wlaczOpcje(p);
        p.klik("ComPobierzZser");
        if (kolczyk.isEmpty()) {
            QCOMPARE(p.fx.messages.texts(), QStringList{"Brak danych do pobrania z modułu gruźlicy,\ro nr siedziby "
                                                        "stada: 123456789-001 i dacie badania: 10.03.2024"});
            QCOMPARE(p.fx.messages.titles(), QStringList{"INFORMACJA"});
            QCOMPARE(p.tekst("TextNrKolczyka"), "PL005");
        } else {
            QVERIFY(p.fx.messages.entries.isEmpty());
            QCOMPARE(p.tekst("TextNrKolczyka"), kolczyk);
        }
    }

    void theFirstAnimalNotTakenOver() {
        Probki p;
        auto b = bazaGruzlicy(p);
        partiaGr(b, 1, 11, QDate(2024, 3, 10));
        for (int nr : {3, 1, 2}) zwierzeGr(b, 11, nr);
        p.otworz();
        wlaczOpcje(p);
        // Numbers 1 and 3 are marked as taken, so the free one lies between them. Counting the
        // list and adding one would give 3, and going one past the highest would give 4; only a
        // search for a number missing from the list gives 2.
        for (int nr : {1, 3}) g().BazaRobot.insert("BadanieGr", {{"NrProbki", nr}});
        p.klik("ComPobierzZser");
        QCOMPARE(p.tekst("TextNrKolczyka"), Kolczyk(2));
        QCOMPARE(pobrane(), 3);
    }

    void withoutTheMonthsFileTheErrorIsShown() {
        Probki p;
        p.otworz();
        wlaczOpcje(p);
        p.klik("ComPobierzZser");
        QCOMPARE(p.fx.messages.titles(), QStringList{"Powiadom programistę!"});
        // The error does not close the editing frame, so the new sample can still be typed by
        // hand.
        QVERIFY(p.ramkaOtwarta());
    }

    void optionRulesAndTheListEmptied() {
        Probki p;
        g().BazaRobot.insert("BadanieGr", {{"NrProbki", 4}});
        p.otworz();
        p.klik("ComDodajPr");  // option not ticked: the list is emptied
        QCOMPARE(pobrane(), 0);
        QVERIFY(!p.c<QPushButton>("ComPobierzZser")->isEnabled());
        // Not together with copying the species.
        p.ustaw("CheckNast", "1");
        // The species option is ticked first, so it is the tuberculosis option that is refused:
        // the message appears, its tick is taken back and the take-over button stays disabled.
        p.ustaw("CheckGatunek", "1");
        p.ustaw("CheckNastSer", "1");
        QCOMPARE(p.fx.messages.texts(),
                 QStringList{"Nie można zaznaczyć: 'Pobieraj dane z gruźlicy' przy jednoczesnym zaznaczeniu: 'Kopiuj "
                             "gatunek, rasę, maść'!\rAby zaznaczyć: 'Pobieraj dane z gruźlicy' należy wcześniej "
                             "odznaczyć: 'Kopiuj gatunek, rasę, maść'!"});
        QVERIFY(!p.check("CheckNastSer")->isChecked());
        QVERIFY(!p.c<QPushButton>("ComPobierzZser")->isEnabled());
        // Cancelling unticks the option, so the next new sample empties the list again.
        p.ustaw("CheckGatunek", "0");
        p.ustaw("CheckNastSer", "1");
        // A row is planted again because the list is already empty at this point; without it the
        // last comparison would pass even if nothing had been cleared.
        g().BazaRobot.insert("BadanieGr", {{"NrProbki", 4}});
        p.klik("ComAnulujFr");
        QVERIFY(!p.check("CheckNastSer")->isChecked());
        p.klik("ComDodajPr");
        QCOMPARE(pobrane(), 0);
    }

    // A working database without the list: new samples can be added; taking over reports
    // the missing table.
    void withoutTheListInTheWorkingDatabase() {
        Probki p;
        g().BazaRobot.dropTable("BadanieGr");
        auto b = bazaGruzlicy(p);
        partiaGr(b, 1, 11, QDate(2024, 3, 10));
        zwierzeGr(b, 11, 1);
        p.otworz();
        // Adding a sample with the option off would empty the list, so this click meets the
        // missing table too, and has to pass it over without a message.
        p.klik("ComDodajPr");
        QVERIFY(p.fx.messages.entries.isEmpty());
        QVERIFY(p.ramkaOtwarta());
        p.ustaw("CheckNastSer", "1");
        p.klik("ComPobierzZser");
        QCOMPARE(p.fx.messages.titles(), QStringList{"Powiadom programistę!"});
    }

    // With the option and "next sample" ticked, saving one animal brings the next at once.
    void seriesOfAnimals() {
        Probki p;
        auto b = bazaGruzlicy(p);
        partiaGr(b, 1, 11, QDate(2024, 3, 10));
        for (int nr : {1, 2, 3}) zwierzeGr(b, 11, nr);
        p.otworz();
        wlaczOpcje(p);
        p.ustaw("CheckNast", "1");
        p.klik("ComPobierzZser");
        QCOMPARE(p.tekst("TextNrKolczyka"), Kolczyk(1));
        p.ustaw("CheckBadIBRIPV", "1");
        p.klik("ComZapiszFr");
        QCOMPARE(p.fx.messages.texts(), QStringList{});
        // The sex is part of the condition, so the count proves that the description taken over
        // was saved along with the tag.
        QCOMPARE(p.ile("SELECT count(*) FROM Badanie WHERE NrKolczyka = ? AND Plec = 'Jałówka'", {Kolczyk(1)}), 1);
        QCOMPARE(p.tekst("TextNrKolczyka"), Kolczyk(2));
        QCOMPARE(p.tekst("TextNrProbki"), "2");
        QVERIFY(p.check("CheckBadIBRIPV")->isChecked());
        // Two animals are on the list though only one sample was saved: the second was marked as
        // taken when it was put in the frame, not when it is saved.
        QCOMPARE(pobrane(), 2);
    }
};
TAVREL_TEST(BadanieGruzlicaTest)

#include "test_badanie_gruzlica.moc"
