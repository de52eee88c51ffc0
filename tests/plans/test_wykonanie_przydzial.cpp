/*
 * Covers giving herd seats to a vet: the checks made before an assignment, the assignment and its
 * undo for one seat or a whole locality, the list of vets, and the file a vet receives. An
 * assignment writes the vet, the due date and the ticked tests into the herd row, and the later
 * counts and undo steps work from those columns. The last test closes the loop by loading an
 * exported list back through the plan import.
 */
#include "core/exchange/linie.h"
#include "wykonanie_wspolne.h"
#include "plans/wykonanie.h"
#include "plans/import_planu.h"
#include "plans/wykonanie_przydzial.h"
#include "platform/codepage.h"
#include "support/testmain.h"

#include <QTest>

using namespace tavrel;
using namespace tavrel::test;
using namespace tavrel::plany;

namespace {
// Builds the eight test ticks with at most one set; -1 leaves them all off.
QList<bool> tylko(int i) {
    QList<bool> t(8, false);
    if (i >= 0) t[i] = true;
    return t;
}
}  // namespace

class WykonaniePrzydzialTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void checksInOrder_data() {
        QTest::addColumn<QString>("data");
        QTest::addColumn<bool>("lekarz");
        QTest::addColumn<QString>("kod");
        QTest::addColumn<QString>("tabela");
        // Index of the single ticked test, or -1 for none.
        QTest::addColumn<int>("test");
        QTest::addColumn<QString>("odmowa");
        // Both the date and the vet are missing, and only the date is reported: the first failed
        // check wins.
        QTest::newRow("no date first") << "" << false << "1401" << "BYDLO" << -1 << "Ustaw datę badania!";
        // The text has the form of a date but names a day that does not exist, so it counts as no
        // date.
        QTest::newRow("bad date") << "31.02.2024" << true << "1401" << "BYDLO" << 0 << "Ustaw datę badania!";
        QTest::newRow("no vet") << "01.06.2024" << false << "1401" << "BYDLO" << -1 << "Wybierz lekarza!";
        QTest::newRow("no test") << "01.06.2024" << true << "0201" << "BYDLO" << -1 << "Zaznacz kierunek badania";
        QTest::newRow("one test") << "01.06.2024" << true << "0201" << "OWCE" << 7 << "";
        // For a code beginning with 14, cattle and pigs pass without a tick, while the same cattle
        // under 0201 are refused above.
        QTest::newRow("14 cattle none") << "01.06.2024" << true << "1401" << "BYDLO" << -1 << "";
        QTest::newRow("14 pigs none") << "01.06.2024" << true << "1401" << "SWINIE" << -1 << "";
        // Sheep and goats under 14 still need a tick, and EBB alone is not enough for goats. The
        // next row shows Br being accepted for sheep.
        QTest::newRow("14 goats EBB") << "01.06.2024" << true << "1401" << "KOZY" << 0 << "Zaznacz kierunek badania";
        QTest::newRow("14 sheep Br") << "01.06.2024" << true << "1401" << "OWCE" << 1 << "";
    }
    void checksInOrder() {
        QFETCH(QString, data);
        QFETCH(bool, lekarz);
        QFETCH(QString, kod);
        QFETCH(QString, tabela);
        QFETCH(int, test);
        QFETCH(QString, odmowa);
        const auto o = SprawdzPrzydzial(data, lekarz, kod, tabela, tylko(test));
        // An empty optional means the assignment may go on; it is mapped to an empty text so that
        // one column describes both results.
        QCOMPARE(o ? o->okno.text : QString(), odmowa);
        if (o) QCOMPARE(o->okno.title, QStringLiteral("INFORMACJA"));
    }

    void assignAndUnassignOneAndByLocality() {
        Wykonanie p;
        const Lekarz kowal{"7", "Kowalski", "Jan", ""};
        // Four cases: a and b differ only in the case of the locality, c already has a due date
        // but no vet, and d lies elsewhere.
        const qint64 a = p.siedziba("BYDLO", "1", {{"MIEJSCOWOSC", "Wola"}, {"BadajBr", "T"}});
        const qint64 b = p.siedziba("BYDLO", "2", {{"MIEJSCOWOSC", "wola"}, {"BadajBr", "T"}});
        const qint64 c = p.siedziba("BYDLO", "3", {{"MIEJSCOWOSC", "Wola"}, {"DataBad", QDate(2024, 1, 1)}, {"BadajGr", "T"}});
        const qint64 d = p.siedziba("BYDLO", "4", {{"MIEJSCOWOSC", "Lipno"}});
        // The last value becomes the NaUzdrowieniu mark, checked below.
        const Przydzial pr{kowal, QDate(2024, 6, 1), tylko(0), true};
        PrzypiszStado(p.stado, "BYDLO", a, pr);
        QCOMPARE(p.pole("BYDLO", a, "IDLekarz").toString(), "7");
        QCOMPARE(p.pole("BYDLO", a, "Lekarz").toString(), "Kowalski Jan");
        QVERIFY(p.pole("BYDLO", a, "BadajBr").isNull());  // unticked: cleared
        QCOMPARE(p.pole("BYDLO", a, "BadajEBB").toString(), "T");
        QCOMPARE(p.pole("BYDLO", a, "NaUzdrowieniu").toString(), "T");
        // by locality: only those without a due date; unticked tests keep their values
        QCOMPARE(PrzypiszMiejscowosc(p.stado, "BYDLO", "WOLA", {kowal, QDate(2024, 7, 1), tylko(0), false}), "2");
        // The call above returned the number of the herd seat it filled, "2", and not a count: a
        // had its date from the single assignment and c had one from the start.
        QCOMPARE(p.pole("BYDLO", b, "BadajBr").toString(), "T");
        QCOMPARE(p.pole("BYDLO", b, "BadajEBB").toString(), "T");
        // The existing due date kept c out of the locality assignment, so it has no vet.
        QVERIFY(p.pole("BYDLO", c, "IDLekarz").isNull());
        // The date of the first assignment stands; the later one of 1 July did not replace it.
        QCOMPARE(DataZWartosci(p.pole("BYDLO", a, "DataBad")), QDate(2024, 6, 1));
        // With true the seats that have a vet are counted, here a and b; with false those without
        // one, here c, even though it has a date. The last argument narrows the count to one vet.
        QCOMPARE(IleWMiejscowosci(p.stado, "BYDLO", "Wola", true, std::nullopt), 2);
        QCOMPARE(IleWMiejscowosci(p.stado, "BYDLO", "Wola", false, std::nullopt), 1);
        QCOMPARE(IleWMiejscowosci(p.stado, "BYDLO", "Wola", true, QString("8")), 0);
        // another vet's locality undo leaves Kowalski's herd seats
        QCOMPARE(OdpiszMiejscowosc(p.stado, "BYDLO", "Wola", QString("8")), 0);
        // under all vets: only the herd seats that have a vet are cleared
        QCOMPARE(OdpiszMiejscowosc(p.stado, "BYDLO", "Wola", std::nullopt), 2);
        // Undo clears the test ticks as well, even this one, which was there before the
        // assignment.
        QVERIFY(p.pole("BYDLO", b, "BadajBr").isNull());
        // c has no vet, so its tick and its date survive the undo of the whole locality.
        QCOMPARE(p.pole("BYDLO", c, "BadajGr").toString(), "T");
        QCOMPARE(DataZWartosci(p.pole("BYDLO", c, "DataBad")), QDate(2024, 1, 1));
        PrzypiszStado(p.stado, "BYDLO", d, pr);
        OdpiszStado(p.stado, "BYDLO", d);
        for (const char* k : {"IDLekarz", "Lekarz", "DataBad", "BadajEBB", "NaUzdrowieniu"})
            QVERIFY(p.pole("BYDLO", d, k).isNull());
        // a herd seat gone meanwhile
        p.stado.exec("DELETE FROM BYDLO WHERE NR_STADA = '4'");
        // Assigning to a row that no longer exists must fail loudly, or the user would believe it
        // was saved.
        QVERIFY_THROWS_EXCEPTION(Blad, PrzypiszStado(p.stado, "BYDLO", d, pr));
    }

    void vetsCarryTheirIds() {
        Wykonanie p;
        // Inserted in reverse, so the order checked below has to come from the query and not from
        // insertion.
        p.dodaj("Lekarz", {{"IDLekarz", 3}, {"Nazwisko", "Nowak"}, {"Imie", "Anna Maria"}, {"Email", " a@x.pl "}});
        p.dodaj("Lekarz", {{"IDLekarz", 1}, {"Nazwisko", "Kowalska"}, {"Imie", "Ewa"}});
        const auto l = Lekarze(p.stale());
        QCOMPARE(l.size(), 2);
        // The id is stored as a number but carried as text, the form in which the herd rows hold
        // it.
        QCOMPARE(l[0].id, "1");
        QCOMPARE(l[1].wpis(), "Nowak Anna Maria");
        QCOMPARE(l[1].email, "a@x.pl");
        QCOMPARE(LekarzOId(p.stale(), "3")->nazwisko, "Nowak");
        // An unknown id and an empty one both give no vet, so a herd without a vet needs no
        // special case in the caller.
        QVERIFY(!LekarzOId(p.stale(), "9"));
        QVERIFY(!LekarzOId(p.stale(), ""));
    }

    void herdListIsLoadableByThePlanImport() {
        Wykonanie p;
        p.siedziba("OWCE", "123456789-001", {{"IDLekarz", "7"}, {"LICZBA", 30}, {"NAZWISKOLUBNAZWA", "Żółć"},
                                             {"IMIELUBNAZWASKROCONA", "Jan"}, {"MIEJSCOWOSC", "Kępno"},
                                             {"DataBad", QDate(2024, 9, 30)}, {"BadajBr", "T"}, {"NaUzdrowieniu", "T"}});
        // Belongs to another vet and must stay out of the list, which leaves a header and two
        // herds.
        p.siedziba("OWCE", "123456789-002", {{"IDLekarz", "8"}});
        p.siedziba("OWCE", "123456789-003", {{"IDLekarz", "7"}, {"IMIELUBNAZWASKROCONA", "Ewa"},
                                             {"NAZWISKOLUBNAZWA", "Nowak"}, {"MIEJSCOWOSC", "Baranów"}});
        const Lekarz l{"7", "Nowak", "Jan", ""};
        QCOMPARE(NazwaListy(l, "OWCE", QDate(2024, 3, 15)), "PlanBadan_Nowak_Jan_SiedzibyStad_OWCE_20240315.txt");
        const QString plik = p.fx.local("C:\\Tavrel\\lista.txt");
        QVERIFY(!wymiana::ZapiszPola(plik, LinieListy(p.stado, "OWCE", "7"), u';'));
        const QStringList linie = cp1250::readLines(plik);
        QCOMPARE(linie.size(), 3);
        // LICZBA is exported under a name that depends on the species, and the import has to map
        // it back to the plain column.
        QCOMPARE(linie[0], "NR_STADA;LICZBA_OWIEC;IMIELUBNAZWASKROCONA;NAZWISKOLUBNAZWA;WOJEWODZTWO;POWIAT;GMINA;MIEJSCOWOSC;"
                           "ULICA;POSESJA;LOKAL;KOD_POCZTOWY;POCZTA;STATUS_EPIZOOTYCZNY;WIEK_6T_12M;WIEK_12_24M;"
                           "WIEK_POW_24M;BadajEBB;BadajBR;BadajGR;BadajAuj;DataBad;NaUzdrowieniu;");
        QCOMPARE(linie[1], "123456789-001;30;Jan;Żółć;;;;Kępno;;;;;;;;;;;T;;;30.09.2024;T;");
        // One separator after each of the 23 columns, even when the herd has few values.
        QCOMPARE(linie[2].count(';'), 23);

        // A vet's list loads back through the plan import into an empty table.
        p.stado.exec("DELETE FROM OWCE");
        const WynikImportu w = ImportujPlikTekstowy(p.stado, "OWCE", plik);
        QCOMPARE(int(w.koniec), int(WynikImportu::Koniec::Sukces));
        // The header line is not counted as a saved herd.
        QCOMPARE(w.zapisane, 2);
        // The sort by herd number fixes which row is 0 and which is 1 in the checks below.
        const auto wiersze = p.stado.select("SELECT NR_STADA, LICZBA, NAZWISKOLUBNAZWA, MIEJSCOWOSC, DataBad, BadajBr, "
                                            "BadajEBB, NaUzdrowieniu FROM OWCE ORDER BY NR_STADA");
        QCOMPARE(wiersze.size(), 2);
        QCOMPARE(wiersze[0].value("NR_STADA").toString(), "123456789-001");
        QCOMPARE(wiersze[0].value("LICZBA").toInt(), 30);
        QCOMPARE(wiersze[0].value("NAZWISKOLUBNAZWA").toString(), "Żółć");
        QCOMPARE(wiersze[0].value("MIEJSCOWOSC").toString(), "Kępno");
        QCOMPARE(DataZWartosci(wiersze[0].value("DataBad")), QDate(2024, 9, 30));
        QCOMPARE(wiersze[0].value("BadajBr").toString(), "T");
        QCOMPARE(wiersze[0].value("NaUzdrowieniu").toString(), "T");
        QCOMPARE(wiersze[1].value("NR_STADA").toString(), "123456789-003");
        // The test was not ticked for this herd; an empty or blank value is accepted as well as
        // null.
        QVERIFY(wiersze[1].value("BadajEBB").toString().trimmed().isEmpty());
    }
};

TAVREL_TEST(WykonaniePrzydzialTest)
#include "test_wykonanie_przydzial.moc"
