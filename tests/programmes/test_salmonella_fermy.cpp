// The farms of the Salmonella register (also on the server): the five categories as data,
// the farm save's refusals in order and words per category, the numbering and the WNI's
// uniqueness under two connections, the adult-flock column by category, the deletion
// with its questions (any No deletes nothing) and the flock totals with their Nulls.
#include "programmes/salmonella/ferma.h"
#include "programmes/salmonella/kategorie.h"
#include "programmes/salmonella/kurnik.h"
#include "programmes/salmonella/stado.h"
#include "support/testmain.h"
#include "test_ognisko_wspolne.h"

#include <QSet>
#include <QTest>

using namespace tavrel;
using namespace tavrel::test;
using namespace tavrel::salmonella;

namespace {

// A register for one test, holding the Salmonella file of the category asked for. Its ferma and
// stado write rows straight into the tables, past the checks and numbering of the save functions,
// so a test can lay down gaps in the numbers or any WNI it needs. The wrapped s is public because
// tests also reach its messages and row counts.
class RejestrFerm {
public:
    explicit RejestrFerm(const QString& kod = QStringLiteral("KB")) { s.plikSalmonelli(kod); }
    const sql::Database& b() const { return s.b(); }
    void ferma(qint64 id, const QString& wni = {}) const {
        b().insert(QStringLiteral("Ferma"), {{"IdFerma", id}, {"WNI", wni}});
    }
    // The values in inne are laid over the defaults: QVariantMap::insert replaces a key that is
    // already there, so a caller can change Rok as well as add columns. Rok is text, not a number.
    void stado(qint64 idStado, qint64 idFerma, const QVariantMap& inne = {}) const {
        QVariantMap w{{"IdStado", idStado}, {"IdFerma", idFerma}, {"Rok", "2024"}};
        for (auto it = inne.begin(); it != inne.end(); ++it) w.insert(it.key(), it.value());
        b().insert(QStringLiteral("Stado"), w);
    }
    Ognisko s;
};

// The result of KategoriaKodu is dereferenced without a check, so kod has to be one of the known
// category codes.
const Kategoria& kat(const QString& kod) { return *KategoriaKodu(kod); }

// A farm that passes every check of its category.
PolaFermy dobraFermaKategorii(const Kategoria& k) {
    // The WNI follows the two forms in use: "PL " and nine digits make 12 characters for a
    // breeding category, nine digits alone for the others. These are the lengths kategorie expects
    // of dlugoscWni.
    PolaFermy p{{"WNI", k.hodowlana ? "PL 123456789" : "123456789"}};
    // Layers have no flock kinds, so for KN the key is left out; a value there would be refused at
    // step 2.
    if (!k.rodzajeStada.isEmpty()) p.insert(QStringLiteral("RodzajStada"), k.rodzajeStada.first());
    // A production line is required for breeding flocks and refused for the others, so it is set
    // on this condition and not for every category.
    if (k.hodowlana) p.insert(QStringLiteral("LiniaProdukcyjna"), QStringLiteral("mięsna"));
    return p;
}

}  // namespace

// Qt Test runs each slot once for every row of the slot with the same name and _data at its end.
// Slots that need the database build their own RejestrFerm, so numbering begins afresh and no
// order between the tests matters.
class TestSalmonellaFermy : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void kategorie_data() {
        QTest::addColumn<QString>("klasa");
        QTest::addColumn<QString>("podklasa");
        QTest::addColumn<QString>("kod");
        QTest::addColumn<int>("wni");
        QTest::addColumn<QString>("kolumna");
        // The last column tells which farm field takes the flock count: the two meat categories,
        // KB and IR, count all flocks covered, while KH, KN and IH count the adult ones.
        QTest::newRow("KB") << "kury" << "brojlery" << "KB" << 9 << "StadObjetychProgramem";
        QTest::newRow("KH") << "kury" << "hodowlane" << "KH" << 12 << "StadDoroslychObjetychProgramem";
        QTest::newRow("KN") << "kury" << "nioski" << "KN" << 9 << "StadDoroslychObjetychProgramem";
        QTest::newRow("IH") << "indyki" << "hodowlane" << "IH" << 12 << "StadDoroslychObjetychProgramem";
        QTest::newRow("IR") << "indyki" << "rzeźne" << "IR" << 9 << "StadObjetychProgramem";
    }
    void kategorie() {
        QFETCH(QString, klasa);
        QFETCH(QString, podklasa);
        QFETCH(QString, kod);
        QFETCH(int, wni);
        QFETCH(QString, kolumna);
        const Kategoria* k = KategoriaKlasy(klasa, podklasa);
        // QVERIFY leaves the slot when it fails, so the lines below don't run on a null pointer.
        QVERIFY(k);
        QCOMPARE(k->kod, kod);
        QCOMPARE(k->dlugoscWni, wni);
        QCOMPARE(k->kolumnaStadFermy(), kolumna);
        // Both sides are true for KN alone: layers have an empty list of flock kinds, the other
        // four have something to choose from.
        QCOMPARE(k->rodzajeStada.isEmpty(), kod == QLatin1String("KN"));
        // A known class with an unknown subclass finds no category at all, rather than falling
        // back to another one of that class.
        QVERIFY(!KategoriaKlasy(klasa, QStringLiteral("inne")));
        QCOMPARE(LinieProdukcyjne().size(), 8);
    }

    // Each category's refusals in order: the field changed from a passing farm, the
    // refusal's step, its first line and the control that takes the focus.
    void odmowy_data() {
        QTest::addColumn<QString>("kod");
        QTest::addColumn<QString>("pole");
        QTest::addColumn<QString>("wartosc");
        // The steps as the rows use them: 1 the WNI, 2 the flock kind, 3 the production line, 4
        // the rearing figures, 5 figures that are not numbers.
        QTest::addColumn<int>("krok");
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<QString>("fokus");
        // A breeding WNI has to begin with capital PL and a space: "PL123" fails for want of the
        // space, "pl 123" for its small letters.
        QTest::newRow("KH WNI bez spacji") << "KH" << "WNI" << "PL123" << 1 << "Dla pozycji: indyki hodowlane" << "TextWNI";
        QTest::newRow("IH WNI małe litery") << "IH" << "WNI" << "pl 123" << 1 << "Dla pozycji: indyki hodowlane" << "TextWNI";
        // Outside the breeding categories the rule is turned round and PL itself is refused, even
        // with nothing after it as in the KN row. The expected text has a space before its colon,
        // unlike the breeding one, so the two can't be mistaken for each other.
        QTest::newRow("KB WNI z PL") << "KB" << "WNI" << "PL123" << 1 << "Dla pozycji : indyki rzeźne" << "TextWNI";
        QTest::newRow("KN WNI PL bez spacji") << "KN" << "WNI" << "PL" << 1 << "Dla pozycji : indyki rzeźne" << "TextWNI";
        // Two spaces count as no choice, so a blank value and an empty one are refused alike.
        QTest::newRow("KB rodzaj spacje") << "KB" << "RodzajStada" << "  " << 2 << "Wybierz rodzaj stada!"
                                          << "ComboRodzajStada";
        // For layers the same step works the other way: a flock kind that is filled in is the
        // mistake.
        QTest::newRow("KN rodzaj podany") << "KN" << "RodzajStada" << "x" << 2
                                          << "Wartość listy Rodzaj stada dla kur niosek powinna być pusta!"
                                          << "ComboRodzajStada";
        QTest::newRow("IH bez linii") << "IH" << "LiniaProdukcyjna" << " " << 3 << "Wybierz linię produkcyjną!"
                                      << "ComboLiniaProdukcyjna";
        // Step 3 refuses a missing line for breeding flocks and a given one for the rest. The
        // lines of this message are parted by a bare \r, which the comparison needs exactly.
        QTest::newRow("IR z linią") << "IR" << "LiniaProdukcyjna" << "mięsna" << 3
                                    << "Linię produkcyjną należy uzupełnić tylko dla kur hodowlanych!\r"
                                       "Dla pozostałych wartość pola powinna być pusta!\r"
                                       "Usuń zawartość listy: Linia produkcyjna!"
                                    << "ComboLiniaProdukcyjna";
        // The figure is a good number and is still refused: a broiler farm must leave the rearing
        // boxes empty, and this is checked before the format of numbers.
        QTest::newRow("KB odchów stad") << "KB" << "StadWOdchowieObjetychProgramem" << "1" << 4
                                        << "W przypadku kur brojlerów pole 'Liczba stad w odchowie objętych programem'"
                                        << "TextStadWOdchowieObjetychProgramem";
        // A zero counts as filled in, so the check asks whether the box is empty and not whether
        // its value is zero.
        QTest::newRow("KB odchów ptaków 0") << "KB" << "PtakowWStadachWOdchowieWDniuWstawienia" << "0" << 4
                                            << "W przypadku kur brojlerów pole 'Liczba ptaków w stadach w odchowie"
                                            << "TextPtakowWStadachWOdchowieWDniuWstawienia";
        // The whole text has to be a number; one letter after the digits is enough for a refusal.
        QTest::newRow("KH kurniki 12a") << "KH" << "LiczbaKurnikow" << "12a" << 5 << "Nieprawidłowa wartość liczbowa!"
                                        << "TextLiczbaKurnikow";
        // The field is StadObjetychProgramem but the focus goes to the box named for adult flocks,
        // because that one box serves both columns.
        QTest::newRow("IR stada dorosłe") << "IR" << "StadObjetychProgramem" << "x" << 5
                                          << "Nieprawidłowa wartość liczbowa!" << "TextStadDoroslychObjetychProgramem";
        QTest::newRow("KN zbadane") << "KN" << "StadZbadanychWRamachBadanUrzedowych" << "1x" << 5
                                    << "Nieprawidłowa wartość liczbowa!" << "TextStadZbadanychWRamachBadanUrzedowych";
    }
    void odmowy() {
        QFETCH(QString, kod);
        QFETCH(QString, pole);
        QFETCH(QString, wartosc);
        QFETCH(int, krok);
        QFETCH(QString, tekst);
        QFETCH(QString, fokus);
        const Kategoria& k = kat(kod);
        // The unchanged farm has to pass first. Only then does the refusal below prove something
        // about the one field that was changed.
        QVERIFY(!SprawdzFerme(k, dobraFermaKategorii(k)));
        PolaFermy p = dobraFermaKategorii(k);
        p.insert(pole, wartosc);
        const auto o = SprawdzFerme(k, p);
        QVERIFY(o);
        QCOMPARE(o->numer, krok);
        // The text is compared by its beginning, since rows may give just the first line of a
        // longer message.
        QVERIFY2(o->okno.text.startsWith(tekst), qPrintable(o->okno.text));
        QCOMPARE(o->pole, fokus);
        // The number refusal of step 5 carries an empty title; the refusals of steps 1 to 4 are
        // headed INFORMACJA.
        QCOMPARE(o->okno.title, krok == 5 ? QString() : QStringLiteral("INFORMACJA"));
    }
    void przepuszczane() {
        // In KB, KN and IR the WNI rule checks nothing but "PL": digits, other letters and
        // an empty WNI pass; empty figure boxes pass.
        for (const char* wni : {"123", "AB12", ""}) {
            PolaFermy p = dobraFermaKategorii(kat(QStringLiteral("IR")));
            p.insert(QStringLiteral("WNI"), QString::fromUtf8(wni));
            QVERIFY(!SprawdzFerme(kat(QStringLiteral("IR")), p));
        }
        PolaFermy p = dobraFermaKategorii(kat(QStringLiteral("KH")));
        p.insert(QStringLiteral("LiczbaKurnikow"), QString());
        QVERIFY(!SprawdzFerme(kat(QStringLiteral("KH")), p));
        // The checks keep their order: a KH farm with a bad WNI and no production line
        // hears of the WNI first.
        p.insert(QStringLiteral("WNI"), QStringLiteral("123"));
        // The missing line alone would be refused at step 3, so the 1 expected below shows which
        // check ran first. The empty LiczbaKurnikow still in the map is no obstacle.
        p.insert(QStringLiteral("LiniaProdukcyjna"), QString());
        QCOMPARE(SprawdzFerme(kat(QStringLiteral("KH")), p)->numer, 1);
    }

    // New farms take the highest number plus one. The empty table gives 1; with 2 and 7 put in by
    // hand the next is 8, so the gap from 3 to 6 is not filled; the refused save uses up no
    // number, so the one after it gets 9.
    void numeracjaIWni() {
        RejestrFerm r;
        const Kategoria& k = kat(QStringLiteral("KB"));
        PolaFermy p = dobraFermaKategorii(k);
        QCOMPARE(ZapiszFerme(r.b(), k, p, std::nullopt), std::optional<qint64>(1));
        r.ferma(2, QStringLiteral("2"));
        r.ferma(7, QStringLiteral("7"));
        p.insert(QStringLiteral("WNI"), QStringLiteral("555"));
        QCOMPARE(ZapiszFerme(r.b(), k, p, std::nullopt), std::optional<qint64>(8));
        // A new farm with a WNI another farm holds is refused and nothing is written; a
        // quote in the WNI is only a value.
        QVERIFY(!ZapiszFerme(r.b(), k, p, std::nullopt));
        p.insert(QStringLiteral("WNI"), QStringLiteral("1' OR '1'='1"));
        QCOMPARE(ZapiszFerme(r.b(), k, p, std::nullopt), std::optional<qint64>(9));
        // The five rows are 1, 2, 7, 8 and 9; a row left behind by the refused save would make
        // six.
        QCOMPARE(r.b().scalar(QStringLiteral("SELECT count(*) FROM Ferma")).toInt(), 5);
        // An edited farm given another farm's WNI is saved.
        p.insert(QStringLiteral("WNI"), QStringLiteral("555"));
        // Passing a number instead of nullopt corrects that row and returns the same number. Here
        // the WNI is not tested for uniqueness, so farms 1 and 8 both hold 555 afterwards.
        QCOMPARE(ZapiszFerme(r.b(), k, p, 1), std::optional<qint64>(1));
        QCOMPARE(r.b().scalar(QStringLiteral("SELECT count(*) FROM Ferma WHERE WNI = '555'")).toInt(), 2);
        QCOMPARE(OdmowaWni(QStringLiteral("555")).okno.text, QStringLiteral("WNI: 555 już istnieje.\r\nPopraw!"));
    }

    void dwaPolaczenia() {
        RejestrFerm r;
        const Kategoria& k = kat(QStringLiteral("KN"));
        // A second connection to the same database, playing another workstation.
        const sql::Database druga = sql::Database::open(r.b().path());
        PolaFermy p = dobraFermaKategorii(k);
        const auto a = ZapiszFerme(r.b(), k, p, std::nullopt);
        // The WNI has to change before the second save, or it would be refused as a duplicate and
        // there would be no second number to compare.
        p.insert(QStringLiteral("WNI"), QStringLiteral("987"));
        const auto b = ZapiszFerme(druga, k, p, std::nullopt);
        QVERIFY(a && b);
        QVERIFY(*a != *b);
        // The second station's farm with the first's WNI is refused.
        QVERIFY(!ZapiszFerme(druga, k, dobraFermaKategorii(k), std::nullopt));
    }

    // Two workstations that both saw the same highest number each store their own row:
    // the new number is taken inside the write.
    void dwaPolaczeniaNieDajaJednegoId_data() {
        QTest::addColumn<QString>("tabela");
        QTest::addColumn<QString>("klucz");
        // Both names are also joined into the SQL of the last check, so they must be the real
        // table and its key column.
        QTest::newRow("ferma") << "Ferma" << "IdFerma";
        QTest::newRow("stado") << "Stado" << "IdStado";
        QTest::newRow("kurnik") << "Kurnik" << "IdKurnik";
    }
    void dwaPolaczeniaNieDajaJednegoId() {
        QFETCH(QString, tabela);
        QFETCH(QString, klucz);
        RejestrFerm r;
        const Kategoria& k = kat(QStringLiteral("KB"));
        // The flock and henhouse rows need a farm to belong to, with the WNI they pass. In the
        // farm row it is simply one more number already taken.
        r.ferma(1, QStringLiteral("111111111"));
        const sql::Database druga = sql::Database::open(r.b().path());
        // Saves one row of the table under test. The n keeps the rows apart in everything but the
        // key: flocks by KolejneStado, henhouses by their number, farms by the last digit of the
        // WNI (222222221, 222222222, 222222223). A refusal as a duplicate can't therefore hide a
        // clash of keys.
        const auto zapisz = [&](const sql::Database& b, int n) -> std::optional<qint64> {
            const QString nr = QString::number(n);
            if (tabela == QLatin1String("Stado"))
                return ZapiszStado(b, k, 1, QStringLiteral("111111111"), {{"Kurnik", "1"}, {"KolejneStado", nr}, {"Rok", "2024"}},
                                   std::nullopt);
            if (tabela == QLatin1String("Kurnik"))
                return ZapiszKurnik(b, 1, QStringLiteral("111111111"), nr, {}, {}, std::nullopt);
            PolaFermy p = dobraFermaKategorii(k);
            p.insert(QStringLiteral("WNI"), QStringLiteral("22222222") + nr);
            return ZapiszFerme(b, k, p, std::nullopt);
        };
        const auto a = zapisz(r.b(), 1);
        const auto b = zapisz(druga, 2);
        // Back on the first connection, which must now count in the row the second one wrote. A
        // number remembered from its own last save would clash here.
        const auto c = zapisz(r.b(), 3);
        QVERIFY(a && b && c);
        // A set drops equal values, so its size is 3 only when all three keys differ.
        QCOMPARE((QSet<qint64>{*a, *b, *c}).size(), 3);
        // Distinct keys equal to rows also takes in the farm put in by hand, which the set above
        // doesn't hold.
        QCOMPARE(r.b().scalar(QStringLiteral("SELECT count(DISTINCT ") + klucz + QStringLiteral(") FROM ") + tabela).toInt(),
                 r.s.ile(tabela));
    }

    void kolumnyWgKategorii_data() {
        QTest::addColumn<QString>("kod");
        QTest::newRow("KB") << "KB";
        QTest::newRow("KH") << "KH";
        QTest::newRow("KN") << "KN";
        QTest::newRow("IH") << "IH";
        QTest::newRow("IR") << "IR";
    }
    void kolumnyWgKategorii() {
        QFETCH(QString, kod);
        RejestrFerm r(kod);
        const Kategoria& k = kat(kod);
        // Both count columns start at 11, so a save into the wrong one shows: the category's own
        // column must turn to 4 and the other must still read 11.
        r.b().insert(QStringLiteral("Ferma"), {{"IdFerma", 1}, {"StadObjetychProgramem", 11}, {"StadDoroslychObjetychProgramem", 11}});
        PolaFermy p = dobraFermaKategorii(k);
        p.insert(k.kolumnaStadFermy(), QStringLiteral("4"));
        // An unfilled postcode mask is stored as it stands and not turned into an empty value.
        p.insert(QStringLiteral("KodPocztowy"), QStringLiteral("__-___"));
        QCOMPARE(ZapiszFerme(r.b(), k, p, 1), std::optional<qint64>(1));
        const auto w = r.b().first(QStringLiteral("SELECT * FROM Ferma WHERE IdFerma = 1"));
        const QString inna = k.miesna ? QStringLiteral("StadDoroslychObjetychProgramem") : QStringLiteral("StadObjetychProgramem");
        QCOMPARE(w->value(k.kolumnaStadFermy()).toInt(), 4);
        QCOMPARE(w->value(inna).toInt(), 11);
        // A field missing from the map is written as Null, not as 0.
        QVERIFY(w->value(QStringLiteral("LiczbaKurnikow")).isNull());
        QCOMPARE(w->text(QStringLiteral("Klasa")), k.klasa);
        QCOMPARE(w->text(QStringLiteral("Podklasa")), k.podklasa);
        QCOMPARE(w->text(QStringLiteral("KodPocztowy")), QStringLiteral("__-___"));
    }

    // The questions and what each answer deletes: any No deletes nothing; all Yes deletes
    // the farm with its flocks, tests and henhouses, other farms untouched.
    void usuwanie_data() {
        // One entry for each question in turn, 1 for Yes and 0 for No. The length of the list is
        // also the number of questions expected, so a No has to end the asking.
        QTest::addColumn<QList<int>>("odpowiedzi");
        QTest::addColumn<bool>("usunieta");
        QTest::newRow("nie") << QList<int>{0} << false;
        QTest::newRow("tak nie") << QList<int>{1, 0} << false;
        QTest::newRow("tak tak nie") << QList<int>{1, 1, 0} << false;
        QTest::newRow("tak tak tak") << QList<int>{1, 1, 1} << true;
    }
    void usuwanie() {
        QFETCH(QList<int>, odpowiedzi);
        QFETCH(bool, usunieta);
        RejestrFerm r;
        r.ferma(1);
        r.ferma(2);
        r.stado(1, 1);
        r.stado(2, 2);
        r.b().insert(QStringLiteral("Badanie"), {{"IdBadanie", 1}, {"IdFerma", 1}});
        r.b().insert(QStringLiteral("Kurnik"), {{"IdKurnik", 1}, {"IdFerma", 1}, {"Kurnik", 1}});
        // The answers are queued before the call, as the questions are put while it runs.
        for (int a : odpowiedzi) r.s.fx.messages.answer(a ? msg::Answer::Yes : msg::Answer::No);
        const bool tak = PytaniaUsunieciaFermy(r.b(), 1);
        QCOMPARE(r.s.fx.messages.entries.size(), odpowiedzi.size());
        QCOMPARE(r.s.fx.messages.titles().last(), QStringLiteral("USUWANIE!"));
        QCOMPARE(tak, usunieta);
        // Asking and deleting are separate calls: the first returns the decision and UsunFerme
        // carries it out, so a caller has to ask first and stop on false.
        if (tak) UsunFerme(r.b(), 1);
        // One comparison serves both outcomes: the farm's rows must be gone from all four tables
        // after three Yes answers, and still be there after any No.
        for (const char* t : {"Ferma", "Stado", "Badanie", "Kurnik"})
            QCOMPARE(r.b().scalar(QStringLiteral("SELECT count(*) FROM %1 WHERE IdFerma = 1").arg(QLatin1String(t))).toInt() == 0,
                     usunieta);
        QCOMPARE(r.b().scalar(QStringLiteral("SELECT count(*) FROM Stado WHERE IdFerma = 2")).toInt(), 1);
    }
    // A farm with nothing attached to it gets a single question, against the three put for the
    // farm in usuwanie.
    void usuwanieBezStad() {
        RejestrFerm r;
        r.ferma(3);
        r.s.fx.messages.answer(msg::Answer::Yes);
        QVERIFY(PytaniaUsunieciaFermy(r.b(), 3));
        QCOMPARE(r.s.fx.messages.texts(), QStringList{QStringLiteral("Czy na pewno usunąć zaznaczoną fermę?")});
    }

    void sumy() {
        RejestrFerm r(QStringLiteral("KH"));
        const Kategoria& k = kat(QStringLiteral("KH"));
        r.ferma(1);
        r.ferma(2);
        r.stado(1, 1, {{"PtakowWStadzieWDniuWstawienia", 1000}, {"StadoDoroslychObjetychProgramem", "tak"},
                       {"StadoZbadaneWRamachBadanUrzedowych", "tak"}});
        // This flock has no bird count, and its answers are spelled "Tak" and "TAK". The totals
        // below leave both out: 2 adult flocks (1 and 3) and 1 flock under official tests, so just
        // the small-letter "tak" is counted.
        r.stado(2, 1, {{"StadoDoroslychObjetychProgramem", "Tak"}, {"StadoZbadaneWRamachBadanUrzedowych", "TAK"}});
        r.stado(3, 1, {{"PtakowWStadzieWDniuWstawienia", 2500}, {"StadoDoroslychObjetychProgramem", "tak"}});
        r.stado(4, 2, {{"PtakowWStadzieWDniuWstawienia", 7}});
        // 1000 + 2500, with the missing count of flock 2 adding nothing and the 7 birds of farm 2
        // kept out.
        QCOMPARE(LiczStada(r.b(), 1, QStringLiteral("PtakowWStadzieWDniuWstawienia"), false), 3500);
        // A farm without flocks sums to 0 here, whereas PrzeliczFerme stores Null for it.
        QCOMPARE(LiczStada(r.b(), 3, QStringLiteral("PtakowWStadzieWDniuWstawienia"), false), 0);
        // The totals come back to the caller and are also written to the farm's row, so both
        // places are checked.
        const auto s = PrzeliczFerme(r.b(), k, 1);
        QCOMPARE(s.value(QStringLiteral("PtakowWStadachWDniuWstawienia")), 3500);
        QCOMPARE(s.value(QStringLiteral("StadDoroslychObjetychProgramem")), 2);
        QCOMPARE(s.value(QStringLiteral("StadZbadanychWRamachBadanUrzedowych")), 1);
        auto w = r.b().first(QStringLiteral("SELECT * FROM Ferma WHERE IdFerma = 1"));
        QCOMPARE(w->value(QStringLiteral("PtakowWStadachWDniuWstawienia")).toLongLong(), 3500);
        QCOMPARE(w->value(QStringLiteral("StadDoroslychObjetychProgramem")).toInt(), 2);
        // No flock of the farm has anything in this field, so the total is Null and not 0. The
        // next column is the one KH doesn't use.
        QVERIFY(w->value(QStringLiteral("StadNieObjetychProgramem")).isNull());
        QVERIFY(w->value(QStringLiteral("StadObjetychProgramem")).isNull());
        // The last flock deleted: every total goes back to Null.
        r.b().exec(QStringLiteral("DELETE FROM Stado WHERE IdFerma = 1"));
        PrzeliczFerme(r.b(), k, 1);
        w = r.b().first(QStringLiteral("SELECT * FROM Ferma WHERE IdFerma = 1"));
        // Going through Wskazniki checks every total the category has, also one added there later.
        for (const Wskaznik& x : Wskazniki(k)) QVERIFY2(w->value(x.kolumnaFermy).isNull(), qPrintable(x.kolumnaFermy));
        // The other farm is untouched.
        QVERIFY(r.b().first(QStringLiteral("SELECT * FROM Ferma WHERE IdFerma = 2"))->value(
                    QStringLiteral("PtakowWStadachWDniuWstawienia")).isNull());
    }
    void kurniki() {
        RejestrFerm r;
        r.ferma(1);
        r.ferma(2);
        // A farm without henhouses is offered number 1.
        QCOMPARE(ProponowanyKurnik(r.b(), 1), 1);
        QCOMPARE(ZapiszKurnik(r.b(), 1, QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("A"), QString(), std::nullopt),
                 std::optional<qint64>(1));
        // Number 5 leaves 2 to 4 unused on purpose, to tell the highest plus one from the first
        // free number.
        QCOMPARE(ZapiszKurnik(r.b(), 1, QStringLiteral("1"), QStringLiteral("5"), QStringLiteral("B"), QStringLiteral("900"),
                              std::nullopt),
                 std::optional<qint64>(2));
        // The farm's highest + 1, never a number the farm has; other farms apart.
        QCOMPARE(ProponowanyKurnik(r.b(), 1), 6);
        QCOMPARE(ProponowanyKurnik(r.b(), 2), 1);
        // A number the farm has, typed anew, is refused; another farm may have it.
        QVERIFY(!ZapiszKurnik(r.b(), 1, QStringLiteral("1"), QStringLiteral(" 05"), {}, {}, std::nullopt));
        // The key is 3 although this is farm 2's first henhouse: keys run through the whole table,
        // numbers within a farm. The refused " 05", taken as 5, used up no key.
        QCOMPARE(ZapiszKurnik(r.b(), 2, QStringLiteral("2"), QStringLiteral("5"), {}, {}, std::nullopt),
                 std::optional<qint64>(3));
        QCOMPARE(OdmowaKurnika(QStringLiteral("5")).okno.text, QStringLiteral("Kurnik 5 już istnieje.\rPopraw!"));
        QCOMPARE(SprawdzKurnik(QStringLiteral("x"), {})->pole, QStringLiteral("TextKurnik"));
        QCOMPARE(SprawdzKurnik(QStringLiteral("1"), QStringLiteral("9a"))->pole, QStringLiteral("TextMaksymalnaObsada"));
        // The capacity may be left empty, the henhouse number may not.
        QVERIFY(!SprawdzKurnik(QStringLiteral("1"), QString()));
        QVERIFY(SprawdzKurnik(QString(), QString()));
        const auto w = r.b().first(QStringLiteral("SELECT * FROM Kurnik WHERE IdKurnik = 2"));
        QCOMPARE(w->value(QStringLiteral("MaksymalnaObsada")).toInt(), 900);
        QVERIFY(r.b().first(QStringLiteral("SELECT * FROM Kurnik WHERE IdKurnik = 1"))->value(QStringLiteral("MaksymalnaObsada")).isNull());
        // The argument is the key, not the henhouse number: key 2 is henhouse 5 of farm 1. With it
        // gone the highest number is 1, so 2 is offered again.
        UsunKurnik(r.b(), 2);
        QCOMPARE(ProponowanyKurnik(r.b(), 1), 2);
    }
};

// The class is declared in a .cpp file with Q_OBJECT, so the .moc include has to follow it for its
// slots to be found.
TAVREL_TEST(TestSalmonellaFermy)
#include "test_salmonella_fermy.moc"
