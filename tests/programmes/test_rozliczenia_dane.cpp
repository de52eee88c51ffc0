// The month data of the serology and tuberculosis settlement (the tuberculosis and
// serology scans, the ear-tag lookup, the vets list), the tiers of each herd visit at the
// rates, and the settlement's localities.
#include "platform/dateformat.h"
#include "programmes/billing/rozliczenie_sgr.h"
#include "programmes/billing/znak_progu.h"
#include "platform/sql/lacze_serwera.h"
#include "platform/places.h"
#include "support/testmain.h"
#include "test_rozliczenia_wspolne.h"

#include <QTest>

using namespace tavrel;
using namespace tavrel::test;
using namespace tavrel::rozliczenia;

namespace {

// The six rates are filled by position, so their order counts: headsAreTiered gets the first three
// in the tuberculin tiers (first head, heads 2 to 5, heads from the sixth) and the last three in
// the serology tiers. Each text must parse, because the result is dereferenced without a check.
StawkiRozliczenia stawki() {
    return {*Stawka::z("23,40"), *Stawka::z("11,70"), *Stawka::z("9,36"),
            *Stawka::z("23,40"), *Stawka::z("7,02"),  *Stawka::z("5,304")};
}

// An empty column is shown as "-", so an expected "0" can be met only by a stored value and not by
// a column that was left null.
QString kwota(const sql::Row& w, const char* k) {
    const QVariant v = w.value(QString::fromLatin1(k));
    return v.isNull() ? QStringLiteral("-") : Kwota::zWartosci(v).tekst();
}

// A row's tiers of one part as "mark=amount" triples and its total.
QString progi(const sql::Row& w, const QString& cz) {
    QStringList s;
    // The digits in the column names are the head at which a tier begins: 1 for the first head, 2
    // for heads 2 to 5, 6 for the rest. With `cz` as "Gr" the first pass reads Za1sztGr for the
    // amount and M1sztGr for the mark.
    for (const char* n : {"1", "2", "6"}) {
        const QString z = QStringLiteral("Za%1szt").arg(QLatin1String(n)) + cz;
        const QString m = QStringLiteral("M%1szt").arg(QLatin1String(n)) + cz;
        // Null and empty text are kept apart for the mark: a null mark with a null amount prints
        // "-=-", an empty mark with a null amount prints "=-". The tests of continuations rely on
        // that difference to tell a cleared tier from one that was not written.
        s << (w.value(m).isNull() ? QStringLiteral("-") : w.text(m)) + u'=' +
                 (w.value(z).isNull() ? QStringLiteral("-") : Kwota::zWartosci(w.value(z)).tekst());
    }
    return s.join(u' ') + QStringLiteral(" | ") + Kwota::zWartosci(w.value(QStringLiteral("Razem") + cz)).tekst();
}

}  // namespace

// Tests that need data build a Rozliczenia first, fill the month's tuberculosis database through
// gr() and the serology one through ser(), run the function under test and read the result with
// wiersze(). A test that asks for neither gr() nor ser() has no month database, which is what
// missingMonthsAreSaid depends on.
class RozliczeniaDaneTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Herd seats become rows when their batch falls in the period and district and they have
    // animals. Of the five seats, 12 has no animals and 30 belongs to a batch of another district
    // dated 31 May, which leaves three.
    void tuberculosisHerdSeatsOfThePeriodMakeRows() {
        Rozliczenia r;
        auto gr = r.gr();
        // The blanks around the vet's name are deliberate: the row must come out with "Kos Jan",
        // so the scan has to trim it.
        Rozliczenia::partia(gr, 1, QDate(2024, 5, 6), {{"LEKARZ", "  Kos Jan  "}, {"NaUzdrowieniu", "T"}});
        Rozliczenia::partia(gr, 2, QDate(2024, 5, 20));
        Rozliczenia::partia(gr, 3, QDate(2024, 5, 31), {{"POWIAT", 1402}});  // another district
        // Seat 11 is inserted before seat 10, so the order of insertion would put PL001 first. The
        // expected order, PL002 and then PL001, can only come from sorting by the seat's number.
        Rozliczenia::siedziba(gr, 11, 1, "PL001", "Zgierz", {{"IlAmpulekB", 3}, {"IlAmpulekA", 2}});
        Rozliczenia::siedziba(gr, 10, 1, "PL002");
        Rozliczenia::siedziba(gr, 12, 1, "PL003");  // no animals
        Rozliczenia::siedziba(gr, 20, 2, "PL004", "Łódź", {{"IlAmpulekBU", 1}});
        Rozliczenia::siedziba(gr, 30, 3, "PL005");
        Rozliczenia::zwierzeta(gr, 10, 2);
        Rozliczenia::zwierzeta(gr, 11, 7, 100);
        Rozliczenia::zwierzeta(gr, 20, 1, 200);
        Rozliczenia::zwierzeta(gr, 30, 1, 300);
        QVERIFY(PrzygotujDaneGr(g().BazaRobot, r.okresRozliczenia(6, 20)));
        QVERIFY(r.fx.messages.entries.isEmpty());
        // After a successful scan the program's current database is the month's tuberculosis
        // database, not the one the scan was started from.
        QCOMPARE(g().BazaProgramu.path(), gr.path());
        const auto w = r.wiersze();
        QCOMPARE(w.size(), 3);
        // batches in order, herd seats by PartiaG; both days of the period included
        QCOMPARE(w[0].text("NRGOSPOD"), QStringLiteral("PL002"));
        QCOMPARE(w[1].text("NRGOSPOD"), QStringLiteral("PL001"));
        QCOMPARE(w[2].text("NRGOSPOD"), QStringLiteral("PL004"));
        QCOMPARE(w[1].value("OgolemGr").toInt(), 7);
        QCOMPARE(w[1].value("PartiaGr").toInt(), 1);
        QCOMPARE(tavrel::DataZWartosci(w[1].value("DataPobr")), QDate(2024, 5, 6));
        // The test passes no reading date of its own; the one expected lies three days after the
        // sampling, 6 May giving 9 May.
        QCOMPARE(tavrel::DataZWartosci(w[1].value("DataOdczytu")), QDate(2024, 5, 9));
        QCOMPARE(w[1].text("Lekarz"), QStringLiteral("Kos Jan"));
        QCOMPARE(w[1].text("NaUzdrowieniu"), QStringLiteral("T"));
        QCOMPARE(w[1].value("IlAmpulekB").toInt(), 3);
        QCOMPARE(w[1].value("IlAmpulekBU").toInt(), 0);  // empty disposal ampoules become 0
        QVERIFY(w[0].value("IlAmpulekB").isNull());        // used ones stay empty
        QCOMPARE(w[2].value("IlAmpulekBU").toInt(), 1);
        // A row made from tuberculosis carries its batch in PartiaGr and leaves PartiaG empty. The
        // serology test below finds PartiaG filled, with the herd seat's number, in a row that
        // serology made for itself.
        QVERIFY(w[0].value("PartiaG").isNull());
    }

    void aVetNarrowsTheBatches() {
        Rozliczenia r;
        auto gr = r.gr();
        Rozliczenia::partia(gr, 1, QDate(2024, 5, 6), {{"LEKARZ", "Kos Jan"}});
        // The name is longer than the column is filled: the row keeps its first 30 characters,
        // which end in the middle of "Zofia".
        Rozliczenia::partia(gr, 2, QDate(2024, 5, 6), {{"LEKARZ", QStringLiteral("Wróbel Anna Maria Katarzyna Zofia Teresa")}});
        Rozliczenia::siedziba(gr, 1, 1, "PL001");
        Rozliczenia::siedziba(gr, 2, 2, "PL002");
        Rozliczenia::zwierzeta(gr, 1, 1);
        Rozliczenia::zwierzeta(gr, 2, 1, 50);
        QVERIFY(PrzygotujDaneGr(g().BazaRobot, r.okresRozliczenia(1, 31, "Kos Jan")));
        QCOMPARE(r.wiersze().size(), 1);
        // The second scan names no vet and so takes both batches. Had the row of the first scan
        // stayed in the table, there would be 1 + 2 = 3 rows instead of 2.
        QVERIFY(PrzygotujDaneGr(g().BazaRobot, r.okresRozliczenia()));
        const auto w = r.wiersze();
        QCOMPARE(w.size(), 2);  // emptied first, then both vets
        QCOMPARE(w[1].text("Lekarz"), QStringLiteral("Wróbel Anna Maria Katarzyna Zo"));
    }

    // A district such as "0201" has to be stored and compared as text, since as a number it would
    // shrink to 201. The two districts differ only in their last digit, so a comparison of the
    // beginning alone would let both batches in.
    void aDistrictBeginningWithZeroComparesAsText() {
        Rozliczenia r(QStringLiteral("0201"));
        auto gr = r.gr();
        Rozliczenia::partia(gr, 1, QDate(2024, 5, 6), {{"POWIAT", "0201"}});
        Rozliczenia::partia(gr, 2, QDate(2024, 5, 6), {{"POWIAT", "0202"}});
        Rozliczenia::siedziba(gr, 1, 1, "PL001");
        Rozliczenia::siedziba(gr, 2, 2, "PL002");
        Rozliczenia::zwierzeta(gr, 1, 1);
        Rozliczenia::zwierzeta(gr, 2, 1);
        QVERIFY(PrzygotujDaneGr(g().BazaRobot, r.okresRozliczenia()));
        QCOMPARE(r.wiersze().size(), 1);
    }

    void missingMonthsAreSaid() {
        Rozliczenia r;
        // A leftover row is planted to show that the tuberculosis step empties the work table even
        // when it finds no month database to read.
        Rozliczenia::wizyta({{"NRGOSPOD", "stary"}});
        // A missing month is reported by a message and not by the result: both calls still return
        // true, and the settlement can go on with whatever the other module has.
        QVERIFY(PrzygotujDaneGr(g().BazaRobot, r.okresRozliczenia()));
        QCOMPARE(r.wiersze().size(), 0);
        QVERIFY(PrzygotujDaneSer(g().BazaRobot, r.okresRozliczenia()));
        // The texts are compared in the order of the calls, tuberculosis first. Only the
        // tuberculosis text offers a report for the other module alone. The path in each is built
        // by the same functions the program uses, so the test does not depend on where the R:
        // drive is mapped.
        QCOMPARE(r.fx.messages.texts(),
                 (QStringList{"Brak bazy danych w module gruźlicy, dla powiatu: 1401, na m-c MAJ, " +
                                  sql::miejsceBazy(places::local("R:\\Dane\\2024\\G1401PIW202405.mdb")) +
                                  "\rWprowadź dane do modułu gruźlicy i spróbuj ponownie "
                                  "lub wykonaj raport tylko dla modułu serologii!",
                              "Brak bazy danych w module serologii, dla powiatu: 1401, na m-c MAJ, " +
                                  sql::miejsceBazy(places::local("R:\\Dane\\2024\\Ser1401PIW202405.mdb")) +
                                  "\rWprowadź dane do modułu serologii i spróbuj ponownie!"}));
    }

    // A serology herd seat joins an existing row of the same herd and sampling day, and otherwise
    // starts a new row. District 1001 is used because its voivodeship, "10", is not one of those
    // where the tests made on the samples narrow the joining.
    void serologyJoinsTheVisitOrMakesItsOwnRow() {
        Rozliczenia r(QStringLiteral("1001"));
        auto gr = r.gr();
        auto ser = r.ser();
        const QDate d(2024, 5, 6);
        Rozliczenia::partia(gr, 1, d, {{"POWIAT", 1001}, {"LEKARZ", "Kos Jan"}});
        Rozliczenia::siedziba(gr, 1, 1, "PL001");
        Rozliczenia::zwierzeta(gr, 1, 4);
        Rozliczenia::partia(ser, 7, d, {{"POWIAT", 1001}, {"LEKARZ", "Inny"}});
        Rozliczenia::partia(ser, 8, d, {{"POWIAT", 1001}});
        Rozliczenia::partia(ser, 9, d.addDays(1), {{"POWIAT", 1001}, {"LEKARZ", "Nowy"}});
        Rozliczenia::siedziba(ser, 70, 7, "PL001");
        Rozliczenia::siedziba(ser, 71, 7, "PL009");  // no samples
        // The herd number is written in small letters on purpose: it must still match PL001, so
        // herds are compared without regard to case.
        Rozliczenia::siedziba(ser, 80, 8, "pl001");  // the same herd in another batch, same day
        Rozliczenia::siedziba(ser, 90, 9, "PL001");  // another day: a row of its own
        Rozliczenia::probki(ser, 70, 3, {"EBB", "Br"});
        Rozliczenia::probki(ser, 80, 2, {"Q"}, 2000);
        Rozliczenia::probki(ser, 90, 1, {"IBRIPV", "BrOK"}, 3000);
        // The order of the two calls matters. The tuberculosis step empties the table and writes
        // its rows; the serology step keeps them and looks among them for a visit to join. Run the
        // other way round, the serology rows would be wiped out.
        QVERIFY(PrzygotujDaneGr(g().BazaRobot, r.okresRozliczenia()));
        QVERIFY(PrzygotujDaneSer(g().BazaRobot, r.okresRozliczenia()));
        QVERIFY(r.fx.messages.entries.isEmpty());
        const auto w = r.wiersze();
        QCOMPARE(w.size(), 2);
        QCOMPARE(w[0].value("PartiaGr").toInt(), 1);
        QCOMPARE(w[0].value("PartiaS").toInt(), 8);  // the batch scanned later
        QVERIFY(w[0].value("PartiaG").isNull());
        QCOMPARE(w[0].value("OgolemGr").toInt(), 4);
        // Samples of the seats that join are added up: 3 from seat 70 and 2 from seat 80 make 5.
        // The counts by test grow only by the seats that had the test, hence 3 for EBB and Br but
        // 2 for Q.
        QCOMPARE(w[0].value("OgolemS").toInt(), 5);
        QCOMPARE(w[0].value("IloscEBB").toInt(), 3);
        QCOMPARE(w[0].value("IloscBr").toInt(), 3);
        QCOMPARE(w[0].value("IloscQ").toInt(), 2);
        QCOMPARE(w[0].text("Lekarz"), QStringLiteral("Kos Jan"));  // a row with a vet keeps it
        // In a row that serology made itself, PartiaG holds the herd seat (90) and PartiaS the
        // batch (9), while the tuberculosis count stays null instead of becoming 0.
        QCOMPARE(w[1].value("PartiaG").toInt(), 90);
        QCOMPARE(w[1].value("PartiaS").toInt(), 9);
        QCOMPARE(w[1].text("Lekarz"), QStringLiteral("Nowy"));
        QCOMPARE(w[1].value("IloscBrOK").toInt(), 1);
        QCOMPARE(w[1].value("IloscIBRIPV").toInt(), 1);
        QVERIFY(w[1].value("OgolemGr").isNull());
        QCOMPARE(tavrel::DataZWartosci(w[1].value("DataPobr")), d.addDays(1));
    }

    // In the voivodeships "14" and "02" the tests narrow the row a herd seat may join.
    void regionalRowsOfTheirOwn_data() {
        QTest::addColumn<QString>("kod");
        QTest::addColumn<QStringList>("testy");
        QTest::addColumn<int>("wierszy");
        QTest::newRow("14 EBB joins tuberculosis") << "1401" << QStringList{"EBB"} << 1;
        // One test that may not join is enough to split the visit: EBB alone joins in "14", but
        // EBB together with Q gets a row of its own. The same pair joins in "12", so the
        // voivodeship decides and not the tests alone.
        QTest::newRow("14 EBB and Q own row") << "1401" << QStringList{"EBB", "Q"} << 2;
        QTest::newRow("14 BrOK own row") << "1401" << QStringList{"BrOK"} << 2;
        QTest::newRow("14 no test joins") << "1401" << QStringList{} << 1;
        QTest::newRow("02 IBR own row") << "0201" << QStringList{"IBRIPV"} << 2;
        QTest::newRow("12 anything joins") << "1201" << QStringList{"EBB", "Q"} << 1;
    }
    void regionalRowsOfTheirOwn() {
        QFETCH(QString, kod);
        QFETCH(QStringList, testy);
        Rozliczenia r(kod);
        // A code with a leading zero goes in as text and the others as numbers, as the other tests
        // store them; toInt() would turn "0201" into 201 and the district would no longer match.
        const QVariant powiat = kod.startsWith('0') ? QVariant(kod) : QVariant(kod.toInt());
        auto gr = r.gr();
        auto ser = r.ser();
        const QDate d(2024, 5, 6);
        Rozliczenia::partia(gr, 1, d, {{"POWIAT", powiat}});
        Rozliczenia::siedziba(gr, 1, 1, "PL001");
        Rozliczenia::zwierzeta(gr, 1, 2);
        Rozliczenia::partia(ser, 5, d, {{"POWIAT", powiat}});
        Rozliczenia::siedziba(ser, 50, 5, "PL001");
        // Both samples carry all the tests of the data row. Herd and day equal those of the
        // tuberculosis row, so one row in the result means the seat joined and two mean it was
        // given its own.
        Rozliczenia::probki(ser, 50, 2, testy);
        QVERIFY(PrzygotujDaneGr(g().BazaRobot, r.okresRozliczenia()));
        QVERIFY(PrzygotujDaneSer(g().BazaRobot, r.okresRozliczenia()));
        QTEST(int(r.wiersze().size()), "wierszy");
    }

    // The ear tags of the serology samples are looked up among the tuberculosis animals of the
    // same herd, and Kolczyki gets the number found. A tag that stands in two tuberculosis seats
    // still counts once.
    void earTagsFoundAmongTheTuberculinTested() {
        Rozliczenia r;
        auto gr = r.gr();
        auto ser = r.ser();
        const QDate d(2024, 5, 6);
        Rozliczenia::partia(gr, 1, d);
        Rozliczenia::siedziba(gr, 1, 1, "PL001");
        Rozliczenia::siedziba(gr, 2, 1, "PL001");
        Rozliczenia::siedziba(gr, 3, 1, "PL777");
        Rozliczenia::zwierzeta(gr, 1, 3, 10);  // ear tags 10, 11, 12
        Rozliczenia::zwierzeta(gr, 2, 2, 11);  // 11, 12
        Rozliczenia::zwierzeta(gr, 3, 1, 5);
        // Sampling two and three days after the tuberculosis visit keeps these seats from joining
        // its rows, so that each count can be read on a serology row. The tags are found all the
        // same, which shows that the lookup does not ask for the same day.
        Rozliczenia::partia(ser, 5, d.addDays(2));
        Rozliczenia::partia(ser, 6, d.addDays(3));
        Rozliczenia::siedziba(ser, 50, 5, "PL001");
        Rozliczenia::siedziba(ser, 51, 5, "PL001");
        Rozliczenia::siedziba(ser, 52, 5, "PL777");
        Rozliczenia::siedziba(ser, 53, 5, QVariant());  // no herd number
        Rozliczenia::siedziba(ser, 54, 5, "PL003");
        Rozliczenia::siedziba(ser, 60, 6, "PL001");
        Rozliczenia::probki(ser, 50, 3, {}, 9);   // 9 is in none, 10 in one herd seat
        Rozliczenia::probki(ser, 51, 2, {}, 11);  // 11 is in two
        Rozliczenia::probki(ser, 52, 1, {}, 10);  // another herd's animals
        Rozliczenia::probki(ser, 53, 1, {}, 10);
        Rozliczenia::probki(ser, 54, 1, {}, 1, QVariant(QMetaType::fromType<QString>()));  // no ear tag
        Rozliczenia::probki(ser, 60, 2, {}, 9);
        QVERIFY(PrzygotujDaneGr(g().BazaRobot, r.okresRozliczenia()));
        QVERIFY(PrzygotujDaneSer(g().BazaRobot, r.okresRozliczenia()));
        QVERIFY(r.fx.messages.entries.isEmpty());  // neither a missing number nor ear tag ends the scan
        QStringList k;
        // Each row is put as "herd=tags found/samples". The three tuberculosis rows have neither
        // figure and print as "=/". Seat 60 has tags 9 and 10, of which only 10 is found: 1/2.
        // Seats 50 and 51 find two tags each, yet their common row says 2/5: samples are added,
        // found tags are not.
        for (const auto& w : r.wiersze()) k << w.text("NRGOSPOD") + u'=' + w.text("Kolczyki") + u'/' + w.text("OgolemS");
        // 50 and 51 are one visit: the herd seat added later gives the count
        QCOMPARE(k, (QStringList{"PL001=/", "PL001=/", "PL777=/", "PL001=2/5", "PL777=0/1", "=0/1", "PL003=0/1", "PL001=1/2"}));
    }

    void vetsOfTheMonthOnceEach() {
        Rozliczenia r;
        auto ser = r.ser();
        auto gr = r.gr();
        Rozliczenia::partia(ser, 1, Maj, {{"LEKARZ", "Kos Jan"}});
        Rozliczenia::partia(ser, 2, Maj, {{"LEKARZ", QVariant()}});
        // The same vet in capitals is not listed again, and the spelling met first stays. Serology
        // is named first in the call below, so that is "Kos Jan". A batch without a vet gives one
        // empty entry, and the planted "stary" must be gone.
        Rozliczenia::partia(gr, 1, Maj, {{"LEKARZ", "KOS JAN"}});
        Rozliczenia::partia(gr, 2, Maj, {{"LEKARZ", QStringLiteral("Żak Ewa")}});
        g().BazaRobot.insert("LekarzTMP", {{"Lekarz", "stary"}});
        PrzygotujLekarzy(g().BazaRobot, r.okres(), {"Ser", "G"});
        QStringList l;
        for (const auto& w : g().BazaRobot.select("SELECT Lekarz FROM LekarzTMP ORDER BY " + g().BazaRobot.id())) l << w.text("Lekarz");
        QCOMPARE(l, (QStringList{"Kos Jan", "", QStringLiteral("Żak Ewa")}));
    }

    // Tiers of one part by the number of heads.
    void headsAreTiered_data() {
        QTest::addColumn<int>("gr");
        QTest::addColumn<int>("ser");
        QTest::addColumn<QString>("tiersGr");
        QTest::addColumn<QString>("tiersS");
        QTest::addColumn<QString>("razem");
        QTest::newRow("1 tuberculin") << 1 << 0 << "1*23,40=23,4 -=- -=- | 23,4" << "-=- -=- -=- | 0" << "23,4";
        QTest::newRow("5 tuberculin") << 5 << 0 << "1*23,40=23,4 4*11,70=46,8 -=- | 70,2" << "-=- -=- -=- | 0" << "70,2";
        QTest::newRow("6 tuberculin") << 6 << 0 << "1*23,40=23,4 4*11,70=46,8 1*9,36=9,36 | 79,56" << "-=- -=- -=- | 0"
                                      << "79,56";
        // Worked through: head 1 at 23,40, heads 2 to 5 as 4 * 7,02 = 28,08, heads 6 to 8 as 3 *
        // 5,304 = 15,912, together 67,392. Amounts keep their third decimal place here and are not
        // rounded to hundredths.
        QTest::newRow("8 serology") << 0 << 8 << "-=- -=- -=- | 0" << "1*23,40=23,4 4*7,02=28,08 3*5,304=15,912 | 67,392"
                                    << "67,392";
        QTest::newRow("both") << 2 << 1 << "1*23,40=23,4 1*11,70=11,7 -=- | 35,1" << "1*23,40=23,4 -=- -=- | 23,4" << "58,5";
        QTest::newRow("none") << 0 << 0 << "-=- -=- -=- | 0" << "-=- -=- -=- | 0" << "0";
    }
    void headsAreTiered() {
        QFETCH(int, gr);
        QFETCH(int, ser);
        Rozliczenia r;
        // No heads are stored as null and not as 0, the way the scans leave the part a visit did
        // not have. The part's total is still expected to be 0, with its three tiers left null.
        Rozliczenia::wizyta({{"NRGOSPOD", "PL1"}, {"OgolemGr", gr ? QVariant(gr) : QVariant()}, {"OgolemS", ser ? QVariant(ser) : QVariant()}});
        LiczKwotyStad(g().BazaRobot, stawki(), r.kodPiw);
        LiczKwotyStad(g().BazaRobot, stawki(), r.kodPiw);  // twice gives the same
        const auto w = r.wiersze().first();
        QTEST(progi(w, "Gr"), "tiersGr");
        QTEST(progi(w, "S"), "tiersS");
        QTEST(kwota(w, "Razem"), "razem");
    }

    // Voivodeship "02": IBR/IPV and Q rows are settled as continuations of their visit
    // (the tiers the rule clears keep an empty mark, "=-").
    void continuationsOfTheVisit_data() {
        QTest::addColumn<QString>("kod");
        QTest::addColumn<int>("przed");      // serology heads of an earlier row of another batch (0: none)
        QTest::addColumn<int>("ogolem");
        QTest::addColumn<QStringList>("testy");
        QTest::addColumn<QString>("tiers");
        // Three heads were settled on the earlier row, so these four are heads 4 to 7 of the
        // visit. Heads 4 and 5 fill the second tier (2 * 7,02 = 14,04), heads 6 and 7 go above
        // five (2 * 5,304 = 10,608), and no first head is charged again.
        QTest::newRow("02 after 3") << "0201" << 3 << 4 << QStringList{"IloscIBRIPV"} << "=- 2*7,02=14,04 2*5,304=10,608 | 24,648";
        QTest::newRow("02 after 5") << "0201" << 5 << 2 << QStringList{"IloscQ"} << "=- =- 2*5,304=10,608 | 10,608";
        QTest::newRow("02 after 1") << "0201" << 1 << 1 << QStringList{"IloscQ"} << "=- 1*7,02=7,02 =- | 7,02";
        QTest::newRow("02 first") << "0201" << 0 << 3 << QStringList{"IloscIBRIPV"} << "1*23,40=23,4 2*7,02=14,04 =- | 37,44";
        // EBB on the same row takes it out of the ordinary reckoning for continuations: the marks
        // are cleared and the row's serology total is 0.
        QTest::newRow("02 with EBB") << "0201" << 0 << 3 << QStringList{"IloscIBRIPV", "IloscEBB"} << "=- =- =- | 0";
        // Outside "02" the earlier row does not count. The four heads start anew with a first head
        // of their own, 23,40 + 3 * 7,02 = 44,46.
        QTest::newRow("14 own first head") << "1426" << 3 << 4 << QStringList{"IloscIBRIPV"}
                                           << "1*23,40=23,4 3*7,02=21,06 -=- | 44,46";
    }
    void continuationsOfTheVisit() {
        QFETCH(QString, kod);
        QFETCH(int, przed);
        QFETCH(int, ogolem);
        QFETCH(QStringList, testy);
        Rozliczenia r(kod);
        const QDate d(2024, 5, 6);
        if (przed) Rozliczenia::wizyta({{"NRGOSPOD", "PL1"}, {"DataPobr", d}, {"PartiaS", 1}, {"OgolemS", przed}, {"IloscEBB", przed}});
        // The other herd shares day and batch with the earlier row. If its 9 heads were counted,
        // even "02 first" would begin at the tenth head and lose its first two tiers.
        Rozliczenia::wizyta({{"NRGOSPOD", "PL2"}, {"DataPobr", d}, {"PartiaS", 1}, {"OgolemS", 9}});  // another herd
        QVariantMap w{{"NRGOSPOD", "PL1"}, {"DataPobr", d}, {"PartiaS", 2}, {"OgolemS", ogolem}};
        for (const QString& t : testy) w.insert(t, ogolem);
        Rozliczenia::wizyta(w);
        LiczKwotyStad(g().BazaRobot, stawki(), kod);
        // The row under test is written after the others, so it is read back as the last one.
        QTEST(progi(r.wiersze().last(), "S"), "tiers");
    }

    // A tier's mark as the settlement writes it, as a bill shows it, and the heads a bill
    // counts from it: the first character, or (`caly`) everything before the "*".
    void theTierMarkAndItsHeads_data() {
        QTest::addColumn<QString>("znak");
        QTest::addColumn<bool>("caly");
        QTest::addColumn<qint64>("sztuk");
        QTest::addColumn<QString>("naRachunku");
        QTest::newRow("the first head") << "1*23,40" << false << qint64(1) << "1 x 23,40";
        QTest::newRow("heads above five") << "12*5,304" << true << qint64(12) << "12 x 5,304";
        // With `caly` false only the first character is read, so twelve heads count as 1. A mark
        // of two or more digits needs `caly` to give its full number.
        QTest::newRow("their first character") << "12*5,304" << false << qint64(1) << "12 x 5,304";
        QTest::newRow("no mark") << "" << true << qint64(0) << "";
        QTest::newRow("no star") << "4" << true << qint64(0) << "4";
        // Blanks are ignored for the count but kept on the bill. The star alone is replaced, by an
        // x with a blank on either side, which is why two blanks stand before it here.
        QTest::newRow("blanks before the star") << " 3 *7,02" << true << qint64(3) << " 3  x 7,02";
        QTest::newRow("no whole number before it") << "4,5*7,02" << true << qint64(0) << "4,5 x 7,02";
        QTest::newRow("an exponent is none") << "1e2*7,02" << true << qint64(0) << "1e2 x 7,02";
    }
    void theTierMarkAndItsHeads() {
        QFETCH(QString, znak);
        QFETCH(bool, caly);
        QTEST(rozliczenia::SztukiProgu(znak, caly), "sztuk");
        QTEST(rozliczenia::ZnakProguNaRachunku(znak), "naRachunku");
        // A mark that yields heads must also be what ZnakProgu writes from those heads and the
        // rate after the star, as 12 and "5,304" give "12*5,304". Marks with outer blanks are left
        // out, since the blanks would not be written back.
        if (const qint64 n = rozliczenia::SztukiProgu(znak, true); n > 0 && znak == znak.trimmed())
            QCOMPARE(rozliczenia::ZnakProgu(n, znak.section(u'*', 1)), znak);
    }

    void localitiesOnceEachWithoutTheEmpty() {
        Rozliczenia r;
        // "zgierz" repeats "Zgierz" in another case and the null stands for a visit without a
        // locality; neither may appear. The vets list differs here, as it keeps an entry for the
        // empty name.
        for (const QVariant& m : {QVariant("Zgierz"), QVariant("Łódź"), QVariant("zgierz"), QVariant(), QVariant("Aleksandrów")})
            Rozliczenia::wizyta({{"MIEJSCOWOSCPOBR", m}});
        g().BazaRobot.insert("MiejscowoscTMP", {{"MIEJSCOWOSCPOBR", "stara"}});
        PrzygotujMiejscowosci(g().BazaRobot);
        QStringList m;
        // Reading by the id gives the order in which the entries were written, so the test also
        // fixes that localities follow the visits and are not sorted by name.
        for (const auto& w : g().BazaRobot.select("SELECT MIEJSCOWOSCPOBR FROM MiejscowoscTMP ORDER BY " + g().BazaRobot.id()))
            m << w.text("MIEJSCOWOSCPOBR");
        QCOMPARE(m, (QStringList{"Zgierz", QStringLiteral("Łódź"), QStringLiteral("Aleksandrów")}));
    }
};

// The class has Q_OBJECT inside a .cpp file, so the moc output has to be included below, after the
// class is complete.
TAVREL_TEST(RozliczeniaDaneTest)
#include "test_rozliczenia_dane.moc"
