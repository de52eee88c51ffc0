// The CSF sample save's checks as a table: each refusal in its order and words, the two
// questions (which are asked and what an answer does), the look-ups over the month with the
// edited row passed over, and the columns written (an edit keeps the import's body mass and
// production type).
#include "programmes/csf/probki_csf.h"
#include "support/testmain.h"
#include "test_csf_wspolne.h"

#include <QTest>

using namespace tavrel;
using namespace tavrel::csf;
using namespace tavrel::test;

namespace {

// One valid sample and its context are altered by a table row and passed to SprawdzProbkeCsf
// together with a callback that answers from a prepared list. An empty return means the sample may
// be saved, otherwise the refusal names the check that stopped it. The context tells the look-ups
// which batch and herd seat are meant and which row is being edited. The writing test calls
// ZapiszProbkeCsf itself and reads the row back, once for a new sample and once for an edit.
ProbkaCsf dobraProbkaCsf() {
    ProbkaCsf p;
    p.nrStado = QStringLiteral("5");
    p.nrProbki = QStringLiteral("9");
    p.kodKreskowy = QStringLiteral("AB0000050");
    p.gatunek = QStringLiteral("Świnia");
    p.plec = QStringLiteral("Locha");
    p.wiek = QStringLiteral("6");
    p.wiekTyp = QStringLiteral("m-c");
    return p;
}

}  // namespace

class CsfProbkiTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void refusalsInOrder_data() {
        QTest::addColumn<ZmianaProbkiOpisowej>("zmiana");
        QTest::addColumn<QStringList>("odpowiedzi");  // "T"/"N" for the questions in turn
        QTest::addColumn<int>("numer");               // 0: saved
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<int>("pytan");
        const QString lata = "Wiek poniżej 2 lat zapisuj w miesiącach (1-23 m-c)\rWiększe wartości zapisuj jako lata!";
        // QTest compares the type of each value with the type of its column, so a bare lambda
        // would not fit; this helper wraps it in the declared function type.
        auto z = [](auto f) { return ZmianaProbkiOpisowej(f); };
        QTest::newRow("valid") << z([](auto&, auto&) {}) << QStringList{} << 0 << "" << 0;
        QTest::newRow("| in sex and remarks names the remarks")
            << z([](auto& p, auto&) { p.plec = "a|"; p.uwagi = "|"; }) << QStringList{} << 1
            << "W polu Uwaga, znajduje się niedozwolony znak: |\nUsuń znak | i zapisz ponownie!" << 0;
        QTest::newRow("number in herd seat not numeric") << z([](auto& p, auto&) { p.nrStado = "x"; }) << QStringList{} << 2
                                                         << "Nieprawidłowy numer w stadzie. Popraw!" << 0;
        // A value out of range shares refusal 2 with a value that is no number, unlike the batch
        // number, where the two cases have separate checks.
        QTest::newRow("number in herd seat above 32767") << z([](auto& p, auto&) { p.nrStado = "40000"; }) << QStringList{}
                                                         << 2 << "Nieprawidłowy numer w stadzie. Popraw!" << 0;
        // 32768 is the first value past the signed 16-bit limit of 32767.
        QTest::newRow("sample number above 32767") << z([](auto& p, auto&) { p.nrProbki = "32768"; }) << QStringList{} << 3
                                                   << "Nieprawidłowy numer próbki. Popraw!" << 0;
        QTest::newRow("age no number") << z([](auto& p, auto&) { p.wiek = "6a"; }) << QStringList{} << 4
                                       << "Nieprawidłowy wiek. Popraw!" << 0;
        // Together with the next row this fixes the limit for months: 23,5 passes, decimal comma
        // included, and 24 is refused.
        QTest::newRow("24 months") << z([](auto& p, auto&) { p.wiek = "24"; }) << QStringList{} << 5
                                   << "Dla typu wieku m-c, możesz max wpisać 23,5 miesiąca.\rWiększe wartości zapisuj jako całe lata!"
                                   << 0;
        QTest::newRow("23,5 months pass") << z([](auto& p, auto&) { p.wiek = "23,5"; }) << QStringList{} << 0 << "" << 0;
        // A species made only of blanks counts as none chosen.
        QTest::newRow("no species") << z([](auto& p, auto&) { p.gatunek = " "; }) << QStringList{} << 6 << "Wybierz gatunek!"
                                    << 0;
        // Refusals 7 and 8 stand for a question answered No. Their text is empty, since the user
        // has already seen the question and needs no further message. Question B is put only after
        // a Yes to A, and two Yes answers let the goat through.
        QTest::newRow("goat: A answered No") << z([](auto& p, auto&) { p.gatunek = "Koza"; }) << QStringList{"N"} << 7 << ""
                                             << 1;
        QTest::newRow("goat: A Yes, B No") << z([](auto& p, auto&) { p.gatunek = "Koza"; }) << QStringList{"T", "N"} << 8
                                           << "" << 2;
        QTest::newRow("goat: both Yes") << z([](auto& p, auto&) { p.gatunek = "Koza"; }) << QStringList{"T", "T"} << 0 << ""
                                        << 2;
        // Question A depends on the species alone and is not put for a wild boar. Question B
        // compares the species with the animals of the batch, here "świń", so the same boar raises
        // no question in a "dzików" batch.
        QTest::newRow("wild boar in a pig batch: B only")
            << z([](auto& p, auto&) { p.gatunek = "Dzik"; p.plec = "Odyniec"; }) << QStringList{"N"} << 8 << "" << 1;
        QTest::newRow("wild boar in a wild boar batch")
            << z([](auto& p, auto& k) { p.gatunek = "Dzik"; k.zwierzeta = "dzików"; }) << QStringList{} << 0 << "" << 0;
        // With no animals given in the batch nothing can match, so B is asked even for the
        // ordinary pig.
        QTest::newRow("a batch without animals asks B") << z([](auto&, auto& k) { k.zwierzeta.clear(); })
                                                        << QStringList{"N"} << 8 << "" << 1;
        QTest::newRow("no sex") << z([](auto& p, auto&) { p.plec = ""; }) << QStringList{} << 9 << "Wybierz płeć!" << 0;
        // An empty age is not treated as a bad number: it passes checks 4 and 5 and is refused
        // only at 10, after the species questions and the sex.
        QTest::newRow("no age") << z([](auto& p, auto&) { p.wiek = ""; }) << QStringList{} << 10 << "Wpisz wiek!" << 0;
        QTest::newRow("no unit") << z([](auto& p, auto&) { p.wiekTyp = ""; }) << QStringList{} << 12 << "Wybierz typ wieku!"
                                 << 0;
        QTest::newRow("8 weeks") << z([](auto& p, auto&) { p.wiek = "8"; p.wiekTyp = "tyg"; }) << QStringList{} << 13
                                 << "Dla typu wieku podawanego w tygodniach, możesz max wpisać 7 tyg.\rWartość 8 tygodni należy "
                                    "zapisać jako 2 m-c.\rWiększe wartości zapisuj jako miesiące lub lata!"
                                 << 0;
        QTest::newRow("7 weeks pass") << z([](auto& p, auto&) { p.wiek = "7"; p.wiekTyp = "tyg"; }) << QStringList{} << 0
                                      << "" << 0;
        // Years are accepted from 2 upwards, so 1 has to be entered as months.
        QTest::newRow("1 year") << z([](auto& p, auto&) { p.wiek = "1"; p.wiekTyp = "lat"; }) << QStringList{} << 14 << lata
                                << 0;
        // The length limit applies to edits only: the same 20 characters pass in the next row,
        // where the sample is new.
        QTest::newRow("an edit's code of 20") << z([](auto& p, auto& k) {
            p.kodKreskowy = QString(20, u'1');
            k.nowa = false;
        }) << QStringList{} << 15 << "Zbyt długi kod kreskowy!\rPopraw!" << 0;
        QTest::newRow("a new sample's code of 20") << z([](auto& p, auto&) { p.kodKreskowy = QString(20, u'1'); })
                                                   << QStringList{} << 0 << "" << 0;
        // K3 is held by a sample of the fixture. The message is put together from that sample's
        // batch, sampling date, herd seat, owner and number, so the user can find the duplicate.
        QTest::newRow("code of another batch") << z([](auto& p, auto&) { p.kodKreskowy = "K3"; }) << QStringList{} << 16
                                               << "Kod kreskowy: K3 już istnieje w partii nr:  3\r     Data pobrania próbek:  "
                                                  "15.03.2024\r     Nr siedziby stada:  123456789-003\r     Właściciel:  "
                                                  "Kowalski Jan\r     Próbka nr:  3\rPopraw!"
                                               << 0;
        // The numbers are compared by value, so 01 collides with the stored 1, while the message
        // repeats the text as typed.
        QTest::newRow("number in the herd seat as 01") << z([](auto& p, auto&) { p.nrStado = "01"; }) << QStringList{} << 17
                                                       << "Nr w stadzie: 01 już istnieje! Popraw!" << 0;
        // The sample number must be unique over the whole batch: 3 is refused although its holder
        // belongs to another herd seat than the one in the context.
        QTest::newRow("number of another herd seat's sample")
            << z([](auto& p, auto&) { p.nrProbki = "3"; }) << QStringList{} << 18
            << "Nr próbki: 3 w edytowanej partii już istnieje! Popraw!" << 0;
        // Each value here is already in the database, but in the row being edited. The look-ups
        // have to pass that row over, even when 1 is retyped as 01.
        QTest::newRow("an edit retyping its own numbers") << z([](auto& p, auto& k) {
            p.nrStado = "01";
            p.nrProbki = "01";
            p.kodKreskowy = "K1";
            k.nowa = false;
            k.staryNrStado = "1";
            k.staryNrProbki = "1";
            k.staryKodKreskowy = "K1";
            // The id can only be looked up when the lambda runs, because the database does not
            // exist yet while the table is being built.
            k.edytowany = k.baza.scalar(QStringLiteral("SELECT ") + k.baza.id() +
                                        QStringLiteral(" FROM Badanie WHERE KodKreskowy = 'K1'")).toLongLong();
        }) << QStringList{} << 0 << "" << 0;
    }
    void refusalsInOrder() {
        QFETCH(ZmianaProbkiOpisowej, zmiana);
        QFETCH(QStringList, odpowiedzi);
        Csf s;
        s.partiaTrzy();
        ProbkaCsf p = dobraProbkaCsf();
        KontekstProbkiCsf k;
        // The context must be filled before the row's change is applied, since one row queries
        // k.baza and several replace the defaults set here.
        k.baza = s.b();
        k.partia = 3;
        k.partiaG = 21;
        k.zwierzeta = QStringLiteral("świń");
        zmiana(p, k);
        QStringList pytania;
        // Every question is recorded. When the prepared answers have run out the reply is No, so
        // an unexpected question turns into a refusal instead of slipping through.
        const Pytaj pytaj = [&](const msg::Box& b) {
            pytania << b.text;
            return !odpowiedzi.isEmpty() && odpowiedzi.takeFirst() == QLatin1String("T");
        };
        const auto o = SprawdzProbkeCsf(p, k, pytaj);
        QFETCH(int, numer);
        // The number of questions is compared before the early return below, so a superfluous
        // question is caught for samples that are saved too.
        QTEST(int(pytania.size()), "pytan");
        if (numer == 0) {
            QVERIFY2(!o, o ? qPrintable(o->okno.text) : "");
            return;
        }
        QVERIFY(o);
        QCOMPARE(o->numer, numer);
        QTEST(o->okno.text, "tekst");
    }

    // Only the total is compared here; the order shows in the table's numbers, where 16 to 18 are
    // the bar code, the number in the herd and the sample number. A new check changes this total.
    void theFifteenChecksComeBeforeTheThreeLookUps() { QCOMPARE(KontroleProbkiCsf().size(), 18); }

    void aNewSampleIsWrittenAndAnEditKeepsTheImportsColumns() {
        Csf s;
        s.partiaTrzy();
        KontekstProbkiCsf k;
        k.baza = s.b();
        k.partia = 3;
        k.partiaG = 22;
        k.zwierzeta = QStringLiteral("świń");
        ProbkaCsf p = dobraProbkaCsf();
        p.elisa = QStringLiteral("ujemny");
        p.nieBadaj = true;
        p.opisOkolicznosci = QStringLiteral("przy drodze");
        // Without an id a new row is inserted, and an empty odmowa means that the write was not
        // refused.
        const WynikProbki w = ZapiszProbkeCsf(p, k, std::nullopt);
        QVERIFY(!w.odmowa);
        auto r = s.b().first(QStringLiteral("SELECT * FROM Badanie WHERE KodKreskowy = 'AB0000050'"));
        QCOMPARE(r->value("PartiaG").toInt(), 22);
        QCOMPARE(r->text("NieBadaj"), QStringLiteral("T"));
        QCOMPARE(r->text("Elisa"), QStringLiteral("ujemny"));
        QCOMPARE(r->text("OpisOkolicznosci"), QStringLiteral("przy drodze"));
        // The age is entered as text but read back as the number 6.
        QCOMPARE(r->value("Wiek").toDouble(), 6.0);
        // an edit of the imported sample 1 keeps its body mass and production type
        const qint64 id = s.b().scalar(QStringLiteral("SELECT ") + s.b().id() +
                                       QStringLiteral(" FROM Badanie WHERE KodKreskowy = 'K1'")).toLongLong();
        // The context is turned from a new sample to an edit: the herd seat becomes the one used
        // for K1, and the row's id goes both into the context and into the call.
        k.nowa = false;
        k.partiaG = 21;
        k.edytowany = id;
        // Starting from a fresh sample drops the ticks and texts of the first part. It sets
        // neither body mass nor production type, so the values checked below can only come from
        // the row as it was before the edit.
        p = dobraProbkaCsf();
        p.kodKreskowy = QStringLiteral("K1");
        p.nrStado = p.nrProbki = QStringLiteral("1");
        QVERIFY(!ZapiszProbkeCsf(p, k, id).odmowa);
        r = s.b().first(QStringLiteral("SELECT * FROM Badanie WHERE KodKreskowy = 'K1'"));
        QCOMPARE(r->text("MasaCialaKg"), QStringLiteral("120"));
        QCOMPARE(r->text("Uzytkowosc"), QStringLiteral("rozpłodowa"));
        // The unticked box must read back as null, the same convention as for the flags of a
        // batch.
        QVERIFY(r->value("NieBadaj").isNull());
    }
};

TAVREL_TEST(CsfProbkiTest)
#include "test_csf_probki.moc"
