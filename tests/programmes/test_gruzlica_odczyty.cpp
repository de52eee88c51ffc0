// The classification of tuberculin readings as plain functions: differences with their
// rounding and decimal comma, the bovine and avian reactions, and the animal's result of
// the comparative and strict comparative tests with the rules in their order.
#include "programmes/tuberculosis/odczyty.h"
#include "support/testmain.h"

#include <QTest>

using namespace tavrel::gruzlica;

namespace {
// Keeps two outcomes apart that would both print as nothing: no value, meaning the old result is
// to be left alone, and an empty string, meaning the result is to be emptied.
QString tekst(const std::optional<QString>& w) { return w ? (w->isEmpty() ? QStringLiteral("<puste>") : *w) : QStringLiteral("<bez zmian>"); }
}  // namespace

// The functions take and return text, since decimal commas and half-typed values are part of what
// they must handle. No value in return means that the input does not decide anything.
class GruzlicaOdczytyTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void differences_data() {
        QTest::addColumn<QString>("przed");
        QTest::addColumn<QString>("po");
        QTest::addColumn<QString>("roznica");
        QTest::newRow("whole") << "5" << "8" << "3";
        QTest::newRow("half") << "5" << "7,5" << "2,5";
        // 7,5 - 5,25 is 2,25 and goes down to the even 2,2. In the next row 7,5 - 5,15 is 2,35 and
        // goes up to the even 2,4, so plain rounding up of halves would fail the first of the two.
        QTest::newRow("half to even down") << "5,25" << "7,5" << "2,2";
        QTest::newRow("half to even up") << "5,15" << "7,5" << "2,4";
        QTest::newRow("negative") << "6" << "5,5" << "-0,5";
        QTest::newRow("zero") << "4,4" << "4,4" << "0";
        QTest::newRow("blanks around") << " 5 " << " 6,1 " << "1,1";
        QTest::newRow("empty before") << "" << "5" << "<bez zmian>";
        QTest::newRow("letters") << "5" << "5a" << "<bez zmian>";
        // A point is refused and not read as a decimal sign, so text that may hold one has to go
        // through Przecinek first.
        QTest::newRow("point is no decimal") << "5" << "7.5" << "<bez zmian>";
        QTest::newRow("two commas") << "5" << "7,5,1" << "<bez zmian>";
    }
    void differences() {
        QFETCH(QString, przed);
        QFETCH(QString, po);
        QFETCH(QString, roznica);
        QCOMPARE(tekst(Roznica(przed, po)), roznica);
    }

    void pointBecomesComma() { QCOMPARE(Przecinek("5.5"), QStringLiteral("5,5")); }

    // Without a clinical sign the limits are: up to 2 negative, above 2 and below 4 doubtful, from
    // 4 on positive. The rows sit on and next to these limits.
    void bovineReaction_data() {
        QTest::addColumn<QString>("roznica");
        QTest::addColumn<QString>("obrzek");
        QTest::addColumn<QString>("wynik");
        QTest::newRow("2 limited") << "2" << "brak" << "ujemny";
        QTest::newRow("2,1 limited") << "2,1" << "brak" << "wątpliwy";
        QTest::newRow("3,9 hard") << "3,9" << "ograniczony twardy" << "wątpliwy";
        QTest::newRow("4 limited") << "4" << "brak" << "dodatni";
        // Necrosis makes the reaction positive whatever the difference, here even with 0.
        QTest::newRow("0 necrosis") << "0" << "martwica" << "dodatni";
        QTest::newRow("-1 limited") << "-1" << "brak" << "ujemny";
        // With an oedema text that is not known, a difference of 1 or 3 decides nothing, but 5 is
        // positive on its own. The limit of 4 is therefore tested apart from the oedema.
        QTest::newRow("3 unknown oedema") << "3" << "coś innego" << "<bez zmian>";
        QTest::newRow("5 unknown oedema") << "5" << "coś innego" << "dodatni";
        QTest::newRow("1 unknown oedema") << "1" << "coś innego" << "<bez zmian>";
        // Without a number there is no result, even with a sign that would otherwise be positive.
        QTest::newRow("empty difference") << "" << "martwica" << "<bez zmian>";
        QTest::newRow("case matters") << "1" << "Brak" << "<bez zmian>";
    }
    void bovineReaction() {
        QFETCH(QString, roznica);
        QFETCH(QString, obrzek);
        QFETCH(QString, wynik);
        QCOMPARE(tekst(WynikBydlecy(roznica, obrzek)), wynik);
    }

    // The limits are the same as for the bovine reaction, but oedema plays no part.
    void avianReaction_data() {
        QTest::addColumn<QString>("roznica");
        QTest::addColumn<QString>("wynik");
        QTest::newRow("2") << "2" << "ujemny";
        QTest::newRow("2,1") << "2,1" << "wątpliwy";
        QTest::newRow("3,9") << "3,9" << "wątpliwy";
        QTest::newRow("4") << "4" << "dodatni";
        QTest::newRow("not a number") << "x" << "<bez zmian>";
    }
    void avianReaction() {
        QFETCH(QString, roznica);
        QFETCH(QString, wynik);
        QCOMPARE(tekst(WynikPtasi(roznica)), wynik);
    }

    // B and A are the two reactions as words, and BA is the bovine difference less the avian one.
    // Rules may hold together, so several rows test which of them has the last word.
    void animalResult_data() {
        QTest::addColumn<QString>("B");
        QTest::addColumn<QString>("A");
        QTest::addColumn<QString>("BA");
        QTest::addColumn<QString>("obrzek");
        QTest::addColumn<bool>("zaostrzony");
        QTest::addColumn<QString>("wynik");
        QTest::newRow("rule 6: bovine positive, avian negative") << "dodatni" << "ujemny" << "5" << "brak" << false << "dodatni";
        // Both rules hold at exactly 4, and the doubtful result wins. The next row changes only
        // the oedema to a clinical sign, and the result turns positive.
        QTest::newRow("rule 2 overrides rule 1 at 4") << "dodatni" << "dodatni" << "4" << "brak" << false << "wątpliwy";
        QTest::newRow("rule 1 and 7 with a clinical sign") << "dodatni" << "dodatni" << "4" << "wysięk" << false << "dodatni";
        // The function returns an empty string here, not a missing value: an earlier result has to
        // be wiped, unlike in the row where no rule holds.
        QTest::newRow("rule 3 empties") << "wątpliwy" << "ujemny" << "0,5" << "brak" << false << "<puste>";
        QTest::newRow("rule 5") << "dodatni" << "dodatni" << "-1" << "ograniczony twardy" << false << "ujemny";
        QTest::newRow("rule 8") << "dodatni" << "wątpliwy" << "4,5" << "brak" << false << "dodatni";
        QTest::newRow("rule 4") << "ujemny" << "dodatni" << "6" << "brak" << false << "ujemny";
        QTest::newRow("no rule holds") << "wątpliwy" << "dodatni" << "0,95" << "brak" << false << "<bez zmian>";
        // The strict test raises a doubtful bovine reaction to positive. A negative one stays
        // negative even with a clinical sign, and a word outside the known three gives no result.
        QTest::newRow("strict: doubtful bovine is positive") << "wątpliwy" << "dodatni" << "0,5" << "brak" << true << "dodatni";
        QTest::newRow("strict: negative bovine") << "ujemny" << "dodatni" << "5" << "wysięk" << true << "ujemny";
        QTest::newRow("strict: typed bovine text") << "?" << "ujemny" << "0" << "brak" << true << "<bez zmian>";
    }
    void animalResult() {
        QFETCH(QString, B);
        QFETCH(QString, A);
        QFETCH(QString, BA);
        QFETCH(QString, obrzek);
        QFETCH(bool, zaostrzony);
        QFETCH(QString, wynik);
        // The first two values are fixed at 1 and need only be numbers. The reactions are taken
        // from the words given and not worked out again, so "dodatni" beside a 1 is no
        // contradiction.
        const Porownanie p{QStringLiteral("1"), QStringLiteral("1"), BA, B, A, obrzek};
        QCOMPARE(tekst(WynikPorownawczy(p, zaostrzony)), wynik);
    }

    void animalResultNeedsThreeNumbers() {
        // With three numbers these values would be the first row of the table above and give a
        // positive result. An empty first number is enough to leave it undecided, and so is a
        // third one that is not a number.
        QVERIFY(!WynikPorownawczy({QString(), QStringLiteral("1"), QStringLiteral("5"), Dodatni, Ujemny, QStringLiteral("brak")}, false));
        QVERIFY(!WynikPorownawczy({QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("x"), Dodatni, Ujemny, QStringLiteral("brak")}, true));
    }

    void oedemaSets() {
        QCOMPARE(Obrzeki().size(), 10);
        int ograniczone = 0, kliniczne = 0;
        for (const QString& o : Obrzeki()) {
            ograniczone += ObrzekOgraniczony(o);
            kliniczne += ObjawKliniczny(o);
            // Each oedema belongs to exactly one of the two groups. If a new one fell in both or
            // in neither, the classification could contradict itself or stay silent.
            QVERIFY(ObrzekOgraniczony(o) != ObjawKliniczny(o));
        }
        QCOMPARE(ograniczone, 2);
        QCOMPARE(kliniczne, 8);
    }
};

TAVREL_TEST(GruzlicaOdczytyTest)
#include "test_gruzlica_odczyty.moc"
