// What the ASF farm saves and deletes write: a batch's number checked again in the write
// (taken meanwhile: moved on to the next free one, no message), the farm with its number
// checked again, its duplicate building refused inside the write and its register row
// written with it, a sample's numbers and bar code checked again inside the write, the
// deletes all or nothing (the last farm and its batch together), and the protocol's staging.
#include "core/globals.h"
#include "programmes/asf/partia_asf14.h"
#include "programmes/asf/probki_asf14.h"
#include "programmes/asf/protokol_asf14.h"
#include "programmes/asf/siedziby_asf14.h"
#include "programmes/common/siedziby.h"
#include "support/strona.h"
#include "support/testmain.h"
#include "test_asf_wspolne.h"

#include <QTest>

using namespace tavrel;
using namespace tavrel::asf;
using namespace tavrel::test;

namespace {

DanePartiiAsf14 partia(const QString& nr) {
    DanePartiiAsf14 d;
    d.nr = nr;
    d.powiat = QStringLiteral("1401");
    d.oznaczenie = QStringLiteral("ASF");
    d.kodKraju = QStringLiteral("PL");
    d.dataPobr = QStringLiteral("15.03.2024");
    return d;
}

DaneSiedzibyAsf14 daneFermy(const QString& nr, const QString& budynek) {
    DaneSiedzibyAsf14 d;
    d.nrGospod = nr;
    d.wlasciciel = QStringLiteral(" Kowalski Jan ");
    d.miejscowosc = QStringLiteral("Nowa Wieś");
    d.nrPosesja = QStringLiteral("Polna 5");
    d.gmina = QStringLiteral("Zgierz");
    d.budynkow = QStringLiteral("2");
    d.budynekNr = budynek;
    d.status = QStringLiteral("status nieznany");
    d.rodzaj = QStringLiteral("tuczarnia");
    d.obecnosc = QStringLiteral("Tak");
    d.liczby.ogolem = QStringLiteral("100");
    return d;
}

}  // namespace

class AsfZapisTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void aBatchNumberTakenMeanwhileMovesOnSilently() {
        Asf s;
        const sql::Database& b = g().BazaProgramu;
        for (int nr : {1, 2, 7}) Asf::partia(b, nr);
        QCOMPARE(wspolne::ProponowanyNrPartii(b), 8);
        // another workstation saved 8 after this frame was opened with it
        Asf::partia(b, 8);
        DanePartiiAsf14 d = partia(QStringLiteral("8"));
        d.zlecenie.materialy = QStringList{" kość ", "a", "", "", "", "", "", "", ""};
        d.zlecenie.liczbaPCR = QStringLiteral("12");
        d.zlecenie.warunki = QStringLiteral(" schłodzone ");
        d.godzDoLab = QStringLiteral("10:30");
        const WynikPartiiAsf14 w = ZapiszPartieAsf14(b, d, std::nullopt);
        QCOMPARE(w.nr, 9);
        QVERIFY(s.fx.messages.entries.isEmpty());
        const auto r = b.first(QStringLiteral("SELECT * FROM Partia WHERE Partia = 9"));
        QCOMPARE(r->text("MaterialPobrany1A"), QStringLiteral("kość"));
        QCOMPARE(r->text("Warunki"), QStringLiteral("schłodzone"));
        QCOMPARE(r->value("LiczbaAnalizPCR").toInt(), 12);
        QVERIFY(r->value("LiczbaAnalizELISA").isNull());
        QVERIFY(r->value("Wyniki").isNull());
        QCOMPARE(r->text("GodzDoLab"), QStringLiteral("10:30"));
        QCOMPARE(r->text("POWIAT"), QStringLiteral("1401"));
        // an edit writes neither the number nor the district
        d.nr = QStringLiteral("99");
        d.powiat = QStringLiteral("1402");
        d.wyniki = true;
        QCOMPARE(ZapiszPartieAsf14(b, d, w.id).nr, 9);
        QCOMPARE(b.first(QStringLiteral("SELECT Wyniki FROM Partia WHERE Partia = 9"))->text("Wyniki"), QStringLiteral("T"));
        QCOMPARE(Asf::ile(b, "Partia"), 5);
    }

    void aFarmIsWrittenWithItsRegisterRowAndItsBuildingCheckedInTheWrite() {
        Asf s;
        const sql::Database& b = g().BazaProgramu;
        Asf::partia(b, 3);
        Asf::partia(b, 4);
        Asf::ferma(b, 7, 4, QStringLiteral("PL000"));  // the month's highest farm number, in another batch
        const WynikSiedziby w1 = ZapiszSiedzibeAsf14(b, g().BazaStale, daneFermy("123456789-001", "1"), 3, 8, std::nullopt, true);
        QVERIFY(!w1.odmowa);
        QCOMPARE(w1.partiaG, 8);
        const auto r = b.first(QStringLiteral("SELECT * FROM PartiaG WHERE PartiaG = 8"));
        QCOMPARE(r->text("Wlasciciel"), QStringLiteral("Kowalski Jan"));
        QCOMPARE(r->value("Partia").toInt(), 3);
        QVERIFY(r->value("WBudynku").isNull());
        QCOMPARE(Asf::ile(g().BazaStale, "Gospodarstwo"), 1);
        // the number shown was taken meanwhile: the next one; the register row is not added twice
        const WynikSiedziby w2 = ZapiszSiedzibeAsf14(b, g().BazaStale, daneFermy("123456789-001", "2"), 3, 8, std::nullopt, true);
        QCOMPARE(w2.partiaG, 9);
        QCOMPARE(Asf::ile(g().BazaStale, "Gospodarstwo"), 1);
        // the same herd number and building in the batch: refused inside the write, nothing written
        const WynikSiedziby w3 = ZapiszSiedzibeAsf14(b, g().BazaStale, daneFermy("123456789-001", "2"), 3, 10, std::nullopt, true);
        QVERIFY(w3.odmowa);
        QCOMPARE(w3.odmowa->numer, 30);
        QCOMPARE(w3.odmowa->okno.title, QStringLiteral("KONTROLA POPRAWNOŚCI"));
        QCOMPARE(w3.odmowa->okno.text,
                 QStringLiteral("Budynek nr: 2, w siedzibie stada: 123456789-001 już istnieje!\nPopraw!"));
        QCOMPARE(w3.odmowa->pole, QStringLiteral("TextBudynekNr"));
        QCOMPARE(Asf::ile(b, "PartiaG"), 3);
        // another batch may hold the same building
        QVERIFY(!ZapiszSiedzibeAsf14(b, g().BazaStale, daneFermy("123456789-001", "2"), 4, 10, std::nullopt, true).odmowa);
        // an edit keeping its herd number is not compared (its building moved onto another's)
        QVERIFY(!ZapiszSiedzibeAsf14(b, g().BazaStale, daneFermy("123456789-001", "1"), 3, 0, w2.id, false).odmowa);
    }

    void aSampleNumberTakenMeanwhileIsRefusedInsideTheWrite() {
        Asf s;
        const sql::Database& b = g().BazaProgramu;
        Asf::partia(b, 7);
        Asf::ferma(b, 70, 7, QStringLiteral("123456789-007"));
        Asf::ferma(b, 71, 7, QStringLiteral("123456789-008"));
        for (int i = 1; i <= 12; ++i) Asf::probka(b, 70, i, i, QStringLiteral("AB%1").arg(i, 7, 10, QChar('0')));
        // a fresh sample of the other farm: 1 in the farm, 13 in the batch
        QCOMPARE(wspolne::NastepnyNrStado(b, 71), 1);
        QCOMPARE(wspolne::NastepnyNrProbki(b, 7), 13);
        ProbkaAsf14 p;
        p.nrStado = QStringLiteral("1");
        p.nrProbki = QStringLiteral("13");
        p.kodKreskowy = QStringLiteral("AB0000013");
        p.gatunek = QStringLiteral("Świnia");
        p.plec = QStringLiteral("Knur");
        p.wiek = QStringLiteral("5");
        p.wiekTyp = QStringLiteral("m-c");
        p.badajPCR = true;
        p.pcr = QStringLiteral("ujemny");
        p.wywiad = QStringLiteral("bez objawów");
        const wspolne::KontekstProbki k{b, 7, 71, true, {}, {}, {}};
        const WynikProbki w = ZapiszProbkeAsf14(p, k, std::nullopt);
        QVERIFY(!w.odmowa);
        const auto r = b.first(QStringLiteral("SELECT * FROM Badanie WHERE NrProbki = 13"));
        QCOMPARE(r->value("PartiaG").toInt(), 71);
        QCOMPARE(r->text("BadajPCR"), QStringLiteral("T"));
        QCOMPARE(r->value("BadajElisa"), QVariant(QStringLiteral("N")));
        QCOMPARE(r->text("Wywiad"), QStringLiteral("bez objawów"));
        // the same numbers again (another workstation's save) come back as refusals
        p.kodKreskowy = QStringLiteral("AB0000099");
        QCOMPARE(ZapiszProbkeAsf14(p, k, std::nullopt).odmowa->numer, 14);
        p.nrStado = QStringLiteral("2");
        QCOMPARE(ZapiszProbkeAsf14(p, k, std::nullopt).odmowa->numer, 15);
        QCOMPARE(Asf::ile(b, "Badanie"), 13);
        // the bar code the next one continues from: the farm's highest number in the farm,
        // or, for a farm without samples, the first farm of the batch that has some
        QCOMPARE(wspolne::PoprzedniKodKreskowy(b, 7, 70, true), QStringLiteral("AB0000012"));
        Asf::ferma(b, 72, 7, QStringLiteral("123456789-009"));
        QCOMPARE(wspolne::PoprzedniKodKreskowy(b, 7, 72, false), QStringLiteral("AB0000012"));
    }

    void theLastFarmTakesItsBatchInTheSameStep() {
        Asf s;
        const sql::Database& b = g().BazaProgramu;
        const qint64 idPartii = Asf::partia(b, 5);
        const qint64 f1 = Asf::ferma(b, 50, 5, QStringLiteral("A"));
        const qint64 f2 = Asf::ferma(b, 51, 5, QStringLiteral("B"));
        Asf::probka(b, 50, 1, 1, QStringLiteral("K1"));
        Asf::probka(b, 51, 1, 2, QStringLiteral("K2"));
        QVERIFY(!wspolne::UsunSiedzibe(b, f1, 50, idPartii));  // a farm is left: the batch stays
        QCOMPARE(Asf::ile(b, "Partia"), 1);
        QCOMPARE(Asf::ile(b, "Badanie"), 1);
        QVERIFY(wspolne::UsunSiedzibe(b, f2, 51, idPartii));
        QCOMPARE(Asf::ile(b, "Partia"), 0);
        QCOMPARE(Asf::ile(b, "PartiaG"), 0);
        QCOMPARE(Asf::ile(b, "Badanie"), 0);
        // the farm delete alone never takes the batch
        const qint64 id2 = Asf::partia(b, 6);
        Q_UNUSED(id2);
        const qint64 f3 = Asf::ferma(b, 60, 6, QStringLiteral("C"));
        QVERIFY(!wspolne::UsunSiedzibe(b, f3, 60));
        QCOMPARE(Asf::ile(b, "Partia"), 1);
    }

    void theProtocolIsStagedWithItsComputedColumns() {
        Asf s(QStringLiteral("0201"));
        const sql::Database& b = g().BazaProgramu;
        Asf::partia(b, 12, MarzecAsf, {{"POWIAT", "0201"}, {"IlProbek", "10"}, {"MaterialPobrany1A", "kość"},
                                      {"MaterialPobrany1B", "a"}, {"MaterialPobrany2A", "kość"}, {"MaterialPobrany2B", "b"},
                                      {"MaterialPobrany2C", "c"}});
        Asf::ferma(b, 1, 12, QStringLiteral("123456789-001"), {{"BudynekNr", "3"}});
        Asf::ferma(b, 2, 12, QStringLiteral("123456789-002"), {{"BudynekNr", "4"}});
        Asf::ferma(b, 3, 12, QStringLiteral("123456789-003"), {{"BudynekNr", "5"}});
        for (int i = 7; i <= 12; ++i)
            Asf::probka(b, 1, i - 6, i, QStringLiteral("K%1").arg(i), {{"NrKolczyka", i < 9 ? "PL1" : ""}});
        Asf::probka(b, 2, 1, 5, QStringLiteral("K5"), {{"NrKolczyka", "PL5"}});
        g().BazaStale.exec(QStringLiteral("UPDATE PIW SET IDPIW = '0201'"));
        const auto r = PrzygotujProtokolAsf14(12, QStringLiteral("0201"), QStringLiteral("0201"));
        QVERIFY(r.has_value());
        QCOMPARE(r->templateName, QStringLiteral("PismoProtokolASF14_2019"));
        const sql::Database& robot = g().BazaRobot;
        const auto p = robot.first(QStringLiteral("SELECT * FROM Partia"));
        QCOMPARE(p->text("IlProbek"), QStringLiteral("7"));  // the samples copied, not the count typed
        QCOMPARE(p->text("KodPIW"), QStringLiteral("0201"));
        QCOMPARE(p->text("Left2PIW"), QStringLiteral("02"));
        QCOMPARE(p->text("PIW"), QStringLiteral("Łodzi"));
        QCOMPARE(p->text("Kosc"), QStringLiteral("a b c"));
        QCOMPARE(p->text("WezlyChlonne"), QString());
        QCOMPARE(robot.first(QStringLiteral("SELECT * FROM PartiaG WHERE PartiaG = 1"))->text("BudynekNr"), QStringLiteral("(7-12)"));
        QCOMPARE(robot.first(QStringLiteral("SELECT * FROM PartiaG WHERE PartiaG = 1"))->text("NrKolczyka"), QStringLiteral("PL1"));
        QCOMPARE(robot.first(QStringLiteral("SELECT * FROM PartiaG WHERE PartiaG = 2"))->text("BudynekNr"), QStringLiteral("(5)"));
        QCOMPARE(robot.first(QStringLiteral("SELECT * FROM PartiaG WHERE PartiaG = 3"))->text("BudynekNr"), QStringLiteral("5"));
        QCOMPARE(Asf::ile(robot, "Badanie"), 7);
        // the batch in the month keeps its count
        QCOMPARE(b.first(QStringLiteral("SELECT IlProbek FROM Partia"))->text("IlProbek"), QStringLiteral("10"));
    }

    // "Obszar zagrożenia / obszar w rozumieniu decyzji 2021/605/UE": the answer and the zone
    // with " / " between them, one alone without it (no separator beside an empty value).
    void theProtocolsAreaPrintsAsTwoValues_data() {
        QTest::addColumn<QString>("tn");
        QTest::addColumn<QString>("strefa");
        QTest::addColumn<QString>("linia");  // the value's line, empty for none
        QTest::newRow("both") << "Nie" << "obszar wolny od ASF (biały)" << "Nie / obszar wolny od ASF (biały)";
        QTest::newRow("the answer alone") << "Tak" << "" << "Tak";
        QTest::newRow("the zone alone") << "" << "wolny" << "wolny";
        QTest::newRow("none") << "" << "" << "";
    }
    void theProtocolsAreaPrintsAsTwoValues() {
        QFETCH(QString, tn);
        QFETCH(QString, strefa);
        QFETCH(QString, linia);
        Asf s(QStringLiteral("0201"));
        const sql::Database& b = g().BazaProgramu;
        Asf::partia(b, 12, MarzecAsf, {{"POWIAT", "0201"}, {"ObszarZagrozeniaTN", tn}, {"StrefaProgramu", strefa}});
        Asf::ferma(b, 1, 12, QStringLiteral("123456789-001"), {{"BudynekNr", "3"}});
        Asf::probka(b, 1, 1, 7, QStringLiteral("K7"), {{"NrKolczyka", "PL1"}});
        g().BazaStale.exec(QStringLiteral("UPDATE PIW SET IDPIW = '0201'"));
        const auto r = PrzygotujProtokolAsf14(12, QStringLiteral("0201"), QStringLiteral("0201"));
        QVERIFY(r.has_value());
        const QStringList wiersze = TekstWydrukuPdf(*r, g().BazaRobot, s.fx.program(), QStringLiteral("protokol_asf_obszar")).split(u'\n');
        const qsizetype naglowek = wiersze.indexOf(QStringLiteral("Obszar zagrożenia / obszar w rozumieniu decyzji 2021/605/UE"));
        QVERIFY2(naglowek >= 0, qPrintable(wiersze.join(u'\n')));
        // The value's cell follows its heading's; an empty one leaves an empty line.
        QCOMPARE(wiersze.value(naglowek + 1).trimmed(), linia);
    }
};

TAVREL_TEST(AsfZapisTest)
#include "test_asf_zapis.moc"
