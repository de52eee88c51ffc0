/*
 * Checks the tuberculosis summary builders against small monthly databases. Each test enters
 * batches, herd seats, samples and readings, empties the output tables, runs a builder over a
 * task's period and compares the rows left in the working tables. The link between the tables is
 * by number: a seat names its batch, and samples and readings name their seat. Rows are read back
 * by position, so the order a builder writes them in is checked as well. The clearing call before
 * a run matters, because builders share tables such as SerWynik.
 */
#include "programmes/summaries/dyspozytor.h"
#include "programmes/summaries/wspolne.h"
#include "programmes/tuberculosis/summaries/zestawienia_gr.h"
#include "support/testmain.h"
#include "zestawienia_wspolne.h"

using namespace tavrel;
using namespace tavrel::test;
using namespace tavrel::gruzlica;
using zestawienia::Zadanie;

namespace {

// The reading's Partia field takes the herd seat's number, not the batch's; rodzaj picks the
// table, so 2 writes to Klucz2. The result is a QVariant so that a test can store a reading with a
// Null result.
void odczyt(const sql::Database& b, int rodzaj, int siedziba, int nr, const QVariant& wynik) {
    b.insert(QString("Klucz%1").arg(rodzaj), {{"Partia", siedziba}, {"NrProbki", nr}, {"Wynik", wynik}});
}

// A Null field also comes back as 0 through toInt, so comparing with 0 proves only that nothing
// was counted. The row itself must exist, since at() has no fallback.
int pole(const QString& tabela, int wiersz, const QString& nazwa) {
    return Zestawienia::wiersze(tabela).at(wiersz).value(nazwa).toInt();
}

// Every row's values in stored order.
QList<QVariantList> wartosci(const QString& tabela) {
    QList<QVariantList> r;
    for (const sql::Row& w : Zestawienia::wiersze(tabela)) {
        QVariantList v;
        // Values are taken by column index, so comparing two results covers row and column order,
        // but not column names.
        for (int i = 0; i < w.count(); ++i) v << w.value(i);
        r << v;
    }
    return r;
}

}  // namespace

// Each slot makes its own Zestawienia object and fills it anew, so no test builds on rows entered
// by another.
class ZestawieniaGrTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // January and March go into one quarter. H1 is tested in both months but counted once, so the
    // herds are H1, H2 and H4, and the per-kind counts share them out without overlap: 1 + 2 + 0 =
    // 3. Tag1 and its lower-case form are one animal, so five samples give 4 animals.
    void countsOfLocalitiesHerdsAnimalsAndReadings() {
        Zestawienia s;
        auto mar = s.gr(2024, 3);
        Zestawienia::partia(mar, 1, QDate(2024, 3, 1), {{"Badaj", "2"}});
        Zestawienia::siedziba(mar, 1, 1, "H1", {{"MiejscowoscPobr", "Wola"}});
        Zestawienia::siedziba(mar, 2, 1, "H2", {{"MiejscowoscPobr", "wola"}});
        Zestawienia::siedziba(mar, 3, 1, "H3");  // no animals: nothing
        Zestawienia::probka(mar, 1, 1, Tag1);
        Zestawienia::probka(mar, 1, 2, "");
        Zestawienia::probka(mar, 2, 1, Tag1.toLower());
        odczyt(mar, 1, 1, 1, "dodatni");
        odczyt(mar, 1, 1, 1, "ujemny");  // the first reading counts
        odczyt(mar, 2, 1, 1, "Wątpliwy");
        odczyt(mar, 2, 1, 2, "wątpliwy");
        auto sty = s.gr(2024, 1);
        Zestawienia::partia(sty, 1, QDate(2024, 1, 5), {{"Badaj", "1"}, {"Powiat", 1402}});
        Zestawienia::siedziba(sty, 1, 1, "H1", {{"MiejscowoscPobr", "Wola"}});
        Zestawienia::siedziba(sty, 2, 1, "H4", {{"MiejscowoscPobr", "Wola"}});
        Zestawienia::probka(sty, 1, 1, "PL005000000000");
        Zestawienia::probka(sty, 2, 1, Tag2);
        // No batch here has kind 3, so this reading in Klucz3 is the only data behind the 1
        // expected in IloscZwierzat3 and Kl3Ujem.
        odczyt(sty, 3, 2, 1, "ujemny");
        gruzlica::CzyscTabeleIloscStad();
        gruzlica::PrzedDrIloscStad(s.zadanie(QDate(2024, 1, 1), QDate(2024, 3, 31)));
        QCOMPARE(Zestawienia::ile("GRIloscStad"), 1);
        const QList<std::pair<const char*, int>> oczekiwane{
            {"IloscMiejscowosci", 2}, {"IloscStad", 3}, {"IloscStad1", 1}, {"IloscStad2", 2}, {"IloscStad3", 0},
            {"IloscZwierzat", 4}, {"IloscZwierzat1", 1}, {"IloscZwierzat2", 2}, {"IloscZwierzat3", 1}, {"Kl1Dod", 1},
            {"Kl1Ujem", 0}, {"Kl2DodUjem", 1}, {"Kl3Ujem", 1}};
        // Comparing name and value as a pair puts the column's name into the failure text.
        for (const auto& [n, v] : oczekiwane) QCOMPARE(std::pair(QString(n), pole("GRIloscStad", 0, n)), std::pair(QString(n), v));
        // no file at all: one row of zeros
        gruzlica::CzyscTabeleIloscStad();
        gruzlica::PrzedDrIloscStad(s.zadanie(QDate(2020, 1, 1), QDate(2020, 3, 31)));
        QCOMPARE(pole("GRIloscStad", 0, "IloscStad"), 0);
    }

    // The kinds run in the order 1, 2, 3 because each later one reads what the one before left in
    // the TMP tables: columns ending in w1 relate kind 2 to kind 1, and those ending in w2 relate
    // kind 3 to kind 2.
    void collectivePerTestKindReadsThePreviousKindsSets() {
        Zestawienia s;
        auto b = s.gr(2024, 5);
        Zestawienia::partia(b, 1, QDate(2024, 5, 2), {{"Badaj", "1"}});
        Zestawienia::siedziba(b, 1, 1, "H1");
        Zestawienia::probka(b, 1, 1, Tag1);
        Zestawienia::probka(b, 1, 2, "");
        odczyt(b, 1, 1, 1, "dodatni");
        Zestawienia::partia(b, 2, QDate(2024, 5, 20), {{"Badaj", "2"}, {"Powiat", 1402}});
        Zestawienia::siedziba(b, 2, 2, "H1");
        // Sample 1 repeats Tag1 and the others get tags ending in 102 to 105. So one animal of
        // kind 2 was already seen in kind 1, and the tag ending in 102 comes back under kind 3.
        for (int i = 1; i <= 5; ++i) Zestawienia::probka(b, 2, i, i == 1 ? Tag1 : QString("PL00500000010%1").arg(i));
        odczyt(b, 2, 2, 1, "wątpliwy");
        // A stored reading with a Null result counts in IlInne2; samples 3 to 5 have no reading at
        // all and do not, hence 1 and not 4.
        odczyt(b, 2, 2, 2, QVariant());
        Zestawienia::partia(b, 3, QDate(2024, 5, 21), {{"Badaj", "3"}});
        Zestawienia::siedziba(b, 3, 3, "H1");
        Zestawienia::probka(b, 3, 1, "PL005000000102");
        gruzlica::CzyscTabeleZbiorczy();
        const auto z = s.zadanie(QDate(2024, 5, 1), QDate(2024, 5, 31));
        for (const char* r : {"1", "2", "3"}) gruzlica::PrzedDrZbiorczy(r, z);
        QVERIFY2(s.fx.messages.entries.isEmpty(), qPrintable(s.fx.messages.texts().join("|")));
        QCOMPARE(Zestawienia::kolumna("IloscStadZwBadan", "PIW"), (QStringList{"1401", "1402"}));
        QCOMPARE(pole("IloscStadZwBadan", 0, "IlProbek"), 2);
        QCOMPARE(pole("IloscStadZwBadan", 0, "IlZwierzat"), 2);
        QCOMPARE(pole("IloscStadZwBadan", 0, "IlDod"), 1);
        QCOMPARE(pole("IloscStadZwBadan", 1, "IlProbek2"), 5);
        QCOMPARE(pole("IloscStadZwBadan", 1, "IlStad2"), 1);
        // The batch has a single herd, yet this is 5: it follows the five samples of a herd known
        // from kind 1, unlike IlStad2, which counts the herd once.
        QCOMPARE(pole("IloscStadZwBadan", 1, "IlStad2w1"), 5);
        QCOMPARE(pole("IloscStadZwBadan", 1, "IlZwierzat2w1"), 1);
        QCOMPARE(pole("IloscStadZwBadan", 1, "IlWat2"), 1);
        QCOMPARE(pole("IloscStadZwBadan", 1, "IlInne2"), 1);
        QCOMPARE(pole("IloscStadZwBadan", 0, "IlProbek3"), 1);
        QCOMPARE(pole("IloscStadZwBadan", 0, "IlStad3w2"), 1);
        QCOMPARE(pole("IloscStadZwBadan", 0, "IlZwierzat3w2"), 1);
        QCOMPARE(Zestawienia::ile("Stado2TMP"), 1);
        QCOMPARE(Zestawienia::ile("Zwierze3TMP"), 1);
        // The option's single walk for the three kinds leaves the same rows in every table.
        const QStringList tabele{"IloscStadZwBadan", "StadoTMP", "Stado2TMP", "Stado3TMP", "ZwierzeTMP", "Zwierze2TMP", "Zwierze3TMP"};
        QList<QList<QVariantList>> przed;
        for (const QString& t : tabele) przed << wartosci(t);
        // Emptied again so that the single walk has to build the sets itself instead of finding
        // those of the first run.
        gruzlica::CzyscTabeleZbiorczy();
        gruzlica::PrzedDrZbiorczyRodzaje(z);
        QVERIFY2(s.fx.messages.entries.isEmpty(), qPrintable(s.fx.messages.texts().join("|")));
        for (int i = 0; i < tabele.size(); ++i) QVERIFY2(wartosci(tabele[i]) == przed[i], qPrintable(tabele[i]));
    }

    // Species rows come from the dictionary, not from the samples: horses have no row and fall
    // into Inne, and owce in lower case still finds Owce. Two years lands in the third age range
    // and five weeks in the first.
    void ageRowsFollowTheDictionary() {
        Zestawienia s;
        auto b = s.gr(2024, 2);
        Zestawienia::partia(b, 1, QDate(2024, 2, 2));
        Zestawienia::siedziba(b, 1, 1, "H1");
        Zestawienia::probka(b, 1, 1, "", {{"Gatunek", "Konie"}, {"Wiek", 2}, {"WiekTyp", "lat"}});
        Zestawienia::probka(b, 1, 2, "", {{"Gatunek", "owce"}, {"Wiek", 5}, {"WiekTyp", "tyg"}});
        gruzlica::CzyscTabeleWiek();
        gruzlica::PrzedDrIloscWiek(s.zadanie(QDate(2024, 2, 1), QDate(2024, 2, 29)));
        QCOMPARE(Zestawienia::kolumna("ZbadanoWiek", "Gatunek"), (QStringList{"Bydło", "Owce", "Kozy", "Inne"}));
        QCOMPARE(pole("ZbadanoWiek", 1, "Przedzial1"), 1);
        QCOMPARE(pole("ZbadanoWiek", 3, "Przedzial3"), 1);
        QCOMPARE(Zestawienia::kolumna("GRIloscStad", "IloscStad"), QStringList{"1"});
    }

    // The filter on kind 1 goes by the batch, not by the table of the reading, so the doubtful
    // reading in Klucz2 is still listed. The period starts on batch 1's own date, which must count
    // as inside, and runs over the year's end.
    void detailOfPositiveAndDoubtfulReadingsByKind() {
        Zestawienia s;
        auto b = s.gr(2023, 12);
        Zestawienia::partia(b, 1, QDate(2023, 12, 15), {{"Badaj", "1"}, {"DataOdczytu", QDate(2023, 12, 18)}});
        Zestawienia::partia(b, 2, QDate(2023, 12, 14), {{"Badaj", "1"}});
        Zestawienia::siedziba(b, 1, 1, "H1");
        Zestawienia::siedziba(b, 2, 2, "H2");
        Zestawienia::probka(b, 1, 1, Tag1);
        Zestawienia::probka(b, 2, 1, Tag2);
        odczyt(b, 1, 1, 1, "dodatni");
        odczyt(b, 2, 1, 1, "wątpliwy");
        odczyt(b, 1, 1, 1, "ujemny");
        odczyt(b, 1, 2, 1, "dodatni");  // tested before the period
        auto z = s.zadanie(QDate(2023, 12, 15), QDate(2024, 1, 10));
        zestawienia::Filtry f;
        f.rodzajBadania = "1";
        z.warunki = zestawienia::ZbudujWarunki(f);
        zestawienia::CzyscTabeleRaportu();
        // The table is emptied once before the loop, so the three kinds add their lines to the
        // same SerWynik in call order.
        for (const char* r : {"1", "2", "3"}) gruzlica::PrzedDrSzczegolDodWat(r, z);
        QCOMPARE(Zestawienia::kolumna("SerWynik", "UwagiPartia"), (QStringList{"pojedyncze", "porównawcze"}));
        QCOMPARE(Zestawienia::kolumna("SerWynik", "Wynik"), (QStringList{"dodatni", "wątpliwy"}));
        const auto w = Zestawienia::wiersze("SerWynik").first();
        QCOMPARE(w.value("DataZakBad").toDate(), QDate(2023, 12, 18));
        QCOMPARE(w.value("DataRozpBad").toDate(), QDate(2023, 12, 15));
    }

    // Tags are matched without regard to case but listed as they were entered. A tag starting with
    // a lower-case pl is not taken as foreign, and of the empty and the Null tag only one gives a
    // line.
    void repeatedEarTagsAndForeignAnimals() {
        Zestawienia s;
        auto b = s.gr(2024, 6);
        Zestawienia::partia(b, 1, QDate(2024, 6, 3), {{"Badaj", "2"}, {"NaUzdrowieniu", "T"}, {"Uwagi", "U"}});
        Zestawienia::siedziba(b, 1, 1, "H1");
        Zestawienia::probka(b, 1, 1, "DE0001");
        Zestawienia::probka(b, 1, 2, "de0001");
        Zestawienia::probka(b, 1, 3, "pl005000000003");
        Zestawienia::probka(b, 1, 4, "");
        Zestawienia::probka(b, 1, 5, QVariant());
        Zestawienia::probka(b, 9, 1, "DE0001");  // herd seat gone: counts, no line
        zestawienia::CzyscTabeleRaportu();
        // The period is the single day 01.01.2024, yet the June samples are found, since repeated
        // tags are looked for across the whole year.
        gruzlica::PrzedDrPowtKolczyki(s.zadanie(QDate(2024, 1, 1), QDate(2024, 1, 1)));
        QCOMPARE(Zestawienia::kolumna("SerWynik", "NrKolczyka"), (QStringList{"DE0001", "de0001"}));
        QCOMPARE(Zestawienia::kolumna("SerWynik", "UwagiPartia"), (QStringList{"U", "U"}));
        zestawienia::CzyscTabeleRaportu();
        gruzlica::PrzedDrSztukiZagraniczne(s.zadanie(QDate(2024, 6, 1), QDate(2024, 6, 30)));
        QCOMPARE(Zestawienia::kolumna("SerWynik", "NrKolczyka"), (QStringList{"DE0001", "de0001", ""}));
        QCOMPARE(Zestawienia::kolumna("SerWynik", "NrPosesja").first(), "stado na uzdrowieniu");
        QCOMPARE(Zestawienia::kolumna("SerWynik", "UwagiBadanie").first(), "BADANIE PORÓWNAWCZE");
    }

    // The dates of one herd share a field, joined by a carriage return with the later month first.
    // H2's batch has an empty kind, so the herd gets its line but no date in these columns.
    void historyByTestKind() {
        Zestawienia s;
        auto lis = s.gr(2012, 11);
        Zestawienia::partia(lis, 1, QDate(2012, 11, 20), {{"Badaj", "1"}});
        Zestawienia::partia(lis, 2, QDate(2012, 11, 21), {{"Badaj", ""}});
        Zestawienia::siedziba(lis, 1, 1, "H1");
        Zestawienia::siedziba(lis, 2, 2, "H2");
        auto mar = s.gr(2012, 3);
        Zestawienia::partia(mar, 1, QDate(2012, 3, 14), {{"Badaj", "1"}});
        Zestawienia::siedziba(mar, 1, 1, "H1");
        auto z = s.zadanie(QDate(2024, 1, 1), QDate(2024, 1, 1));
        // The years given as text decide the span here, not the 2024 period of the same task.
        z.rokOdTekst = z.rokDoTekst = "2012";
        zestawienia::CzyscTabeleRaportu();
        gruzlica::PrzedDrHistoriaSiedzibaAll(z);
        QCOMPARE(Zestawienia::kolumna("SerWynik", "NrGospod"), (QStringList{"H1", "H2"}));
        QCOMPARE(Zestawienia::kolumna("SerWynik", "DataPobr11"), (QStringList{"20.11.2012\r14.03.2012", ""}));
        QCOMPARE(Zestawienia::kolumna("SerWynik", "DataPobr22"), (QStringList{"", ""}));
        // The empty slots hold the empty text, not Null.
        QCOMPARE(g().BazaRobot.scalar("SELECT count(*) FROM SerWynik WHERE DataPobr22 IS NULL OR DataPobr66 IS NULL").toInt(), 0);
        QCOMPARE(g().BazaRobot.scalar("SELECT count(*) FROM SerWynik WHERE DataPobr11 IS NULL").toInt(), 0);
    }

    // Rows go by locality. Wola joins H1 and H2, although H2 has no samples: 2 herds, 2 samples
    // and 1.5 + 1 = 2.5 ampoules B. Serology of the same day is set beside it, so h1 on 5 March
    // brings 5 samples while batch 8 of 6 March is left out.
    void tuberculinUseBesideSerologyAndEmptyHerds() {
        Zestawienia s;
        auto b = s.gr(2024, 3);
        Zestawienia::partia(b, 1, QDate(2024, 3, 5), {{"LEKARZ", "Lek"}, {"SeriaTestB", "B1"}});
        Zestawienia::siedziba(b, 1, 1, "H1", {{"IlAmpulekB", 1.5}, {"IlAmpulekA", 0.5}});
        Zestawienia::siedziba(b, 2, 1, "H2", {{"IlAmpulekB", 1}});
        Zestawienia::siedziba(b, 3, 1, "H3", {{"MiejscowoscPobr", "Inna"}});
        Zestawienia::probka(b, 1, 1, "");
        Zestawienia::probka(b, 1, 2, "");
        auto ser = s.ser(2024, 3);
        Zestawienia::partia(ser, 7, QDate(2024, 3, 5));
        Zestawienia::partia(ser, 8, QDate(2024, 3, 6));
        Zestawienia::siedziba(ser, 70, 7, "h1");
        Zestawienia::siedziba(ser, 80, 8, "H1");
        // Only the capital T counts: samples 4 and 5 carry a small t, so SztBr is 3 while SztEBB
        // is 5.
        for (int i = 1; i <= 5; ++i) Zestawienia::probka(ser, 70, i, "", {{"BadajEBB", "T"}, {"BadajBr", i <= 3 ? "T" : "t"}});
        Zestawienia::probka(ser, 80, 1, "", {{"BadajEBB", "T"}});
        // the herd register of the working year, with the columns the summary reads
        auto stado = sql::Database::create(s.fx.local(db::SciezkaRoku("Stado", "1401", 2024)));
        stado.createTable({"BYDLO",
                           {{"MIEJSCOWOSC", sql::Typ::Text, 50}, {"Lekarz", sql::Typ::Text, 50}, {"Puste", sql::Typ::Text, 1},
                            {"PusteData", sql::Typ::Date}}});
        // A register row counts as an empty herd when Puste is T. This one joins batch 1's row
        // although the vet is written in lower case; the Las rows match no batch and give a row of
        // their own, with 1 empty herd since the N row is skipped.
        stado.insert("BYDLO", {{"MIEJSCOWOSC", "Wola"}, {"Lekarz", "lek"}, {"Puste", "T"}, {"PusteData", QDate(2024, 3, 5)}});
        stado.insert("BYDLO", {{"MIEJSCOWOSC", "Las"}, {"Lekarz", "Lek"}, {"Puste", "T"}, {"PusteData", QDate(2024, 3, 9)}});
        stado.insert("BYDLO", {{"MIEJSCOWOSC", "Las"}, {"Lekarz", "Lek"}, {"Puste", "N"}, {"PusteData", QDate(2024, 3, 9)}});
        zestawienia::Oproznij({{"IloscBoviAvi"}});
        gruzlica::PrzedDrIloscBoviAvi(s.zadanie(QDate(2024, 3, 1), QDate(2024, 3, 31)));
        QVERIFY2(s.fx.messages.entries.isEmpty(), qPrintable(s.fx.messages.texts().join("|")));
        QCOMPARE(Zestawienia::kolumna("IloscBoviAvi", "MIEJSCOWOSCPOBR"), (QStringList{"Wola", "Inna", "Las"}));
        const auto w = Zestawienia::wiersze("IloscBoviAvi");
        QCOMPARE(w[0].value("StadGr").toInt(), 2);
        QCOMPARE(w[0].value("SztGr").toInt(), 2);
        QCOMPARE(w[0].value("IlAmpulekB").toDouble(), 2.5);
        QCOMPARE(w[0].value("IlAmpulekA").toDouble(), 0.5);
        QCOMPARE(w[0].value("SztEBB").toInt(), 5);
        QCOMPARE(w[0].value("StadEBB").toInt(), 1);
        QCOMPARE(w[0].value("SztBr").toInt(), 3);
        QCOMPARE(w[0].value("IlStadPustych").toInt(), 1);
        QCOMPARE(w[2].value("IlStadPustych").toInt(), 1);
        QCOMPARE(w[2].text("SeriaTestB"), "");
    }

    // H1 appears in two batches of the year, so both are listed. The remark holds vet, programme
    // and species between carriage returns; the goat is shown as 1 szt. and the horse is left out,
    // while the second batch, without vet or samples, leaves just the separators.
    void herdSeatsTestedMoreThanOnce() {
        Zestawienia s;
        auto b = s.gr(2024, 2);
        Zestawienia::partia(b, 1, QDate(2024, 2, 1), {{"LEKARZ", "Lek"}});
        Zestawienia::partia(b, 2, QDate(2024, 2, 2));
        Zestawienia::siedziba(b, 1, 1, "H1");
        Zestawienia::siedziba(b, 2, 2, "H1");
        Zestawienia::probka(b, 1, 1, "", {{"Gatunek", "Konie"}});
        Zestawienia::probka(b, 1, 2, "", {{"Gatunek", "Kozy"}});
        zestawienia::CzyscTabeleRaportu();
        gruzlica::PrzedDrStadoWielokrotnie(s.zadanie(QDate(2024, 1, 1), QDate(2024, 12, 31)));
        QCOMPARE(Zestawienia::kolumna("SerWynik", "UwagiPartiaG"),
                 (QStringList{"Lek, \rGruźlica, \rOwce i kozy: 1 szt.", ", \r\r"}));
    }
};

TAVREL_TEST(ZestawieniaGrTest)
#include "test_zestawienia_gr.moc"
