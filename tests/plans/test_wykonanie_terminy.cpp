/*
 * Checks how examination dates and young-animal marks are derived from the laboratory files. A
 * test puts herd rows in the register, fills monthly files and yearly registers with batches, herd
 * seats and samples, runs the recalculation for one year, and reads the herd columns back. Old
 * values are planted beforehand to show which columns are emptied, kept or replaced. The month
 * files have to be filled before the run, since the run works from what they hold at that moment.
 */
#include "wykonanie_wspolne.h"
#include "plans/wykonanie.h"
#include "support/testmain.h"

#include <QTest>

using namespace tavrel;
using namespace tavrel::test;
using namespace tavrel::plany;

namespace {
// A day in 2024, the tenth unless another is given, so that a test can speak in months.
QDate d(int m, int day = 10) { return QDate(2024, m, day); }
}  // namespace

class WykonanieTerminyTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cattleDatesComeFromTheEarliestMonthAndTheFirstHerdSeat() {
        Wykonanie p;
        // Two planted dates with different fates: BTV is recalculated and has no source here, so
        // it is emptied, while IBRIPV is not touched by the run.
        const qint64 h1 = p.siedziba("BYDLO", H1, {{"DataZbadaniaBTV", d(1)}, {"DataZbadaniaIBRIPV", d(2)}});
        const qint64 h2 = p.siedziba("BYDLO", H2);
        // serology: Br in March and June, EBB only in June; H2's first herd seat in April
        // has no Br, its second has
        auto mar = p.miesiac("Ser", 3);
        // The pattern used throughout: a batch with its date, then a herd seat in that batch, then
        // a number of samples for that seat with their test flags.
        Wykonanie::partia(mar, 1, d(3));
        Wykonanie::siedz(mar, 1, 1, H1);
        Wykonanie::probki(mar, 1, 2, {"BadajBr"});
        auto cze = p.miesiac("Ser", 6);
        Wykonanie::partia(cze, 1, d(6));
        Wykonanie::siedz(cze, 1, 1, H1);
        // June has Br as well, but March is earlier and wins; EBB first appears here, so it takes
        // 10 June.
        Wykonanie::probki(cze, 1, 1, {"BadajBr", "BadajEBB"});
        auto kwi = p.miesiac("Ser", 4);
        Wykonanie::partia(kwi, 1, d(4));
        Wykonanie::siedz(kwi, 1, 1, H2);
        Wykonanie::siedz(kwi, 2, 1, H2);
        Wykonanie::probki(kwi, 1, 1, {"BadajQ"});
        // Only the first seat of a herd in a month file is looked at. H2 gets its Q date from seat
        // 1, and the Br of seat 2 is ignored.
        Wykonanie::probki(kwi, 2, 1, {"BadajBr"});
        // tuberculosis: a February batch without test date, a May one with
        auto lut = p.miesiac("G", 2);
        // A batch without a test date cannot give one, so the Gr date comes from 20 May although
        // February is the earlier month.
        Wykonanie::partia(lut, 1, QVariant(), true);
        Wykonanie::siedz(lut, 1, 1, H1);
        auto maj = p.miesiac("G", 5);
        Wykonanie::partia(maj, 1, d(5, 20), true);
        Wykonanie::siedz(maj, 1, 1, H1);
        // goats' flag BrOK does not count for cattle
        auto lip = p.miesiac("Ser", 7);
        Wykonanie::partia(lip, 1, d(7));
        Wykonanie::siedz(lip, 1, 1, H2);
        // If this flag counted, H2 would get a Br date of 10 July; the table below expects none.
        Wykonanie::probki(lip, 1, 1, {"BadajBrOK"});
        // FMD register: the earliest sampling; a CSF register is not read for cattle
        auto fmd = p.rejestr("FMD");
        // The later sampling is stored first, so taking the first row would give September instead
        // of the expected August.
        fmd.insert("Probka", {{"NrProbki", 1}, {"WNI", H1}, {"DataPobr", d(9)}});
        fmd.insert("Probka", {{"NrProbki", 2}, {"WNI", H1}, {"DataPobr", d(8)}});
        // another year's file is not read
        auto stary = p.miesiac("Ser", 1, 2023);
        Wykonanie::partia(stary, 1, QDate(2023, 1, 5));
        Wykonanie::siedz(stary, 1, 1, H2);
        // This would give H2 an EBB date if the year were not respected.
        Wykonanie::probki(stary, 1, 1, {"BadajEBB"});

        PrzeliczTerminy(p.stado, "BYDLO", p.kodPiw, 2024);
        // An empty QVariant stands for a column that must be empty: it turns into an invalid date,
        // which equals what an empty column gives. The column name is paired with the date so that
        // a failure shows which one was wrong.
        const QList<std::tuple<qint64, const char*, QVariant>> oczekiwane{
            {h1, "DataZbadaniaBr", d(3)},   {h1, "DataZbadaniaEBB", d(6)}, {h1, "DataZbadaniaQ", QVariant()},
            {h1, "DataZbadaniaGr", d(5, 20)}, {h1, "DataZbadaniaFMD", d(8)}, {h1, "DataZbadaniaBTV", QVariant()},
            {h1, "DataZbadaniaIBRIPV", d(2)}, {h2, "DataZbadaniaBr", QVariant()}, {h2, "DataZbadaniaQ", d(4)},
            {h2, "DataZbadaniaEBB", QVariant()}};
        for (const auto& [id, kol, v] : oczekiwane)
            QCOMPARE(std::pair(QString(kol), DataZWartosci(p.pole("BYDLO", id, kol))),
                     std::pair(QString(kol), v.toDate()));
    }

    void speciesReadTheirOwnDirections_data() {
        QTest::addColumn<QString>("tabela");
        QTest::addColumn<QString>("prefiks");
        QTest::addColumn<QStringList>("flagi");
        QTest::addColumn<QString>("kolumna");
        // Whether the date of 10 August must appear in the named column.
        QTest::addColumn<bool>("data");
        QTest::newRow("goats BrOK") << "KOZY" << "Ser" << QStringList{"BadajBrOK"} << "DataZbadaniaBr" << true;
        // Goats and sheep do not share the cattle flag: BadajBrOK counts for goats, and the next
        // row shows plain BadajBr giving sheep nothing.
        QTest::newRow("sheep not Br") << "OWCE" << "Ser" << QStringList{"BadajBr"} << "DataZbadaniaBr" << false;
        // No flags are set, so the sample alone is enough in a file made for one disease.
        QTest::newRow("pigs Auj any sample") << "SWINIE" << "Auj" << QStringList{} << "DataZbadaniaAuj" << true;
        QTest::newRow("cattle BTV any sample") << "BYDLO" << "BTV" << QStringList{} << "DataZbadaniaBTV" << true;
        QTest::newRow("pigs not from serology") << "SWINIE" << "Ser" << QStringList{"BadajBr"} << "DataZbadaniaAuj" << false;
    }
    void speciesReadTheirOwnDirections() {
        QFETCH(QString, tabela);
        QFETCH(QString, prefiks);
        QFETCH(QStringList, flagi);
        QFETCH(QString, kolumna);
        QFETCH(bool, data);
        Wykonanie p;
        // The Gr date has no laboratory file behind it, so it shows whether the run empties that
        // column for the species.
        const qint64 h = p.siedziba(tabela, H1, {{"DataZbadaniaGr", d(1)}});
        auto b = p.miesiac(prefiks, 8);
        Wykonanie::partia(b, 1, d(8));
        Wykonanie::siedz(b, 1, 1, H1);
        Wykonanie::probki(b, 1, 1, flagi);
        PrzeliczTerminy(p.stado, tabela, p.kodPiw, 2024);
        QCOMPARE(DataZWartosci(p.pole(tabela, h, kolumna)), data ? d(8) : QDate());
        // pigs keep the cattle columns; the others empty them
        QCOMPARE(DataZWartosci(p.pole(tabela, h, "DataZbadaniaGr")), tabela == "SWINIE" ? d(1) : QDate());
    }

    void pigsCsfRegisterAndAFileWithoutProbkaIsPassedOver() {
        Wykonanie p;
        const qint64 h = p.siedziba("SWINIE", H1, {{"DataZbadaniaCSF", d(1)}});
        // A register without the Probka table is skipped without an error, yet the old CSF date is
        // still emptied.
        p.rejestr("CSF", false);
        PrzeliczTerminy(p.stado, "SWINIE", p.kodPiw, 2024);
        QVERIFY(p.pole("SWINIE", h, "DataZbadaniaCSF").isNull());
        // The incomplete register is removed first, so that the next one is built fresh for the
        // same year.
        QDir().remove(p.fx.local(db::SciezkaRoku("CSF", p.kodPiw, 2024)));
        auto csf = p.rejestr("CSF");
        csf.insert("Probka", {{"NrProbki", 1}, {"WNI", H1}, {"DataPobr", d(11)}});
        // A sample without a date must not hide the dated one or empty the result.
        csf.insert("Probka", {{"NrProbki", 2}, {"WNI", H1}, {"DataPobr", QVariant()}});
        PrzeliczTerminy(p.stado, "SWINIE", p.kodPiw, 2024);
        QCOMPARE(DataZWartosci(p.pole("SWINIE", h, "DataZbadaniaCSF")), d(11));
    }

    void aDeletedBatchEmptiesItsDateAndAFailedRunKeepsThePreviousOnes() {
        Wykonanie p;
        const qint64 h = p.siedziba("BYDLO", H1, {{"DataZbadaniaBTV", d(2)}, {"DataZbadaniaBr", d(3)}});
        // With no laboratory files at all the run still succeeds and empties the dates it is
        // responsible for.
        PrzeliczTerminy(p.stado, "BYDLO", p.kodPiw, 2024);
        QVERIFY(p.pole("BYDLO", h, "DataZbadaniaBTV").isNull());
        // Put back so that the failed run below has something to lose.
        p.stado.update("BYDLO", h, {{"DataZbadaniaBr", d(3)}});
        // a month file without BADANIE fails the run: nothing changes
        auto zly = p.miesiac("Ser", 5);
        zly.dropTable("BADANIE");
        zly.close();
        QVERIFY_THROWS_EXCEPTION(Blad, PrzeliczTerminy(p.stado, "BYDLO", p.kodPiw, 2024));
        // Had the old dates been cleared for good before the files were read, this would be empty
        // now.
        QCOMPARE(DataZWartosci(p.pole("BYDLO", h, "DataZbadaniaBr")), d(3));
    }

    // Br is marked when fewer animals were tested for it than for tuberculosis. EBB is marked when
    // either blood count is lower. With 12, 9 and 12 both marks are set although the EBB count is
    // equal, while 12, 12 and 9 marks EBB alone.
    void youngAnimalRules_data() {
        QTest::addColumn<int>("tb");
        QTest::addColumn<int>("br");
        QTest::addColumn<int>("ebb");
        QTest::addColumn<bool>("mlodeBr");
        QTest::addColumn<bool>("mlodeEbb");
        QTest::newRow("tuberculin only") << 12 << 0 << 0 << true << true;
        QTest::newRow("Br no EBB") << 12 << 12 << 0 << false << true;
        QTest::newRow("both below") << 12 << 9 << 9 << true << true;
        QTest::newRow("EBB below") << 12 << 12 << 9 << false << true;
        QTest::newRow("Br below EBB equal") << 12 << 9 << 12 << true << true;
        QTest::newRow("all equal") << 12 << 12 << 12 << false << false;
        QTest::newRow("Br above") << 12 << 15 << 15 << false << false;
        // With no tuberculin tests there is nothing to fall short of, so zero counts give no
        // marks.
        QTest::newRow("nothing") << 0 << 0 << 0 << false << false;
    }
    void youngAnimalRules() {
        QFETCH(int, tb);
        QFETCH(int, br);
        QFETCH(int, ebb);
        QFETCH(bool, mlodeBr);
        QFETCH(bool, mlodeEbb);
        // The two leading values stay at 1 in all rows, so only the three animal counts decide.
        QCOMPARE(OcenMlode({1, 1, tb, br, ebb}), (Mlode{mlodeBr, mlodeEbb}));
    }

    void youngAnimalUpdateJudgesTheTuberculinMonthAndListsRepeatedHerds() {
        Wykonanie p;
        const QString H3 = "333333333-001", H4 = "444444444-001", H5 = "555555555-001";
        const qint64 h1 = p.siedziba("BYDLO", H1);  // tuberculin March, blood May: both marks
        const qint64 h2 = p.siedziba("BYDLO", H2, {{"MlodeEBB", "T"}});  // equal counts: the mark stays
        const qint64 h3 = p.siedziba("BYDLO", H3);  // two tuberculosis herd seats in March and December
        const qint64 h4 = p.siedziba("BYDLO", H4);  // tuberculosis herd seat without animals: nothing
        const qint64 h5 = p.siedziba("BYDLO", H5);  // two serology herd seats in the tuberculin month
        auto gMar = p.miesiac("G", 3);
        Wykonanie::partia(gMar, 1, d(3), true);
        Wykonanie::siedz(gMar, 1, 1, H1);
        // Four animals for H1 in March. Its blood samples are from May and do not count for the
        // tuberculin month, so it is judged as 4, 0 and 0 and gets both marks.
        Wykonanie::probki(gMar, 1, 4, {}, true);
        Wykonanie::siedz(gMar, 2, 1, H2);
        Wykonanie::probki(gMar, 2, 3, {}, true);
        Wykonanie::siedz(gMar, 3, 1, H3);
        Wykonanie::siedz(gMar, 4, 1, H4);
        Wykonanie::siedz(gMar, 5, 1, H5);
        Wykonanie::probki(gMar, 5, 2, {}, true);
        auto gGru = p.miesiac("G", 12);
        Wykonanie::partia(gGru, 1, d(12), true);
        Wykonanie::siedz(gGru, 1, 1, H3);
        // H5 has two seats in this file, so its blood count is ambiguous; it is listed as repeated
        // and not judged.
        auto sMar = p.miesiac("Ser", 3);
        Wykonanie::partia(sMar, 1, d(3));
        Wykonanie::siedz(sMar, 1, 1, H2);
        // Three samples against three tuberculin tests for H2: nothing falls short, and the EBB
        // mark it had is not removed.
        Wykonanie::probki(sMar, 1, 3, {"BadajBr", "BadajEBB"});
        Wykonanie::siedz(sMar, 2, 1, H5);
        Wykonanie::siedz(sMar, 3, 1, H5);
        auto sMaj = p.miesiac("Ser", 5);
        Wykonanie::partia(sMaj, 1, d(5));
        Wykonanie::siedz(sMaj, 1, 1, H1);
        Wykonanie::probki(sMaj, 1, 4, {"BadajBr", "BadajEBB"});
        // A leftover of an earlier run. It must be gone from the final list, which shows that the
        // working table is emptied first.
        g().BazaRobot.insert("Stado", {{"NR_STADA", "stary"}});

        const WynikMlodych w = AktualizujMlode(p.stado, g().BazaRobot, "BYDLO", p.kodPiw, 2024);
        // The repeated herds are H3, with seats in two months, and H5, with two blood seats in one
        // month.
        QCOMPARE(w.wielokrotnych, 2);
        // Only H1 was newly marked; the mark H2 already had is not counted.
        QCOMPARE(w.oznaczonych, 1);
        const QList<std::tuple<qint64, QString, QString>> oczekiwane{
            {h1, "T", "T"}, {h2, "", "T"}, {h3, "", ""}, {h4, "", ""}, {h5, "", ""}};
        for (const auto& [id, br, ebb] : oczekiwane) {
            QCOMPARE(p.pole("BYDLO", id, "MlodeBr").toString(), br);
            QCOMPARE(p.pole("BYDLO", id, "MlodeEBB").toString(), ebb);
        }
        QStringList wStado;
        for (const sql::Row& r : p.robocze("Stado")) wStado << r.text("NR_STADA");
        // The working table holds just the herds left for the user to settle, H3 and H5, and not
        // H4, which merely has no animals.
        QCOMPARE(wStado, (QStringList{H3, H5}));
    }
};

TAVREL_TEST(WykonanieTerminyTest)
#include "test_wykonanie_terminy.moc"
