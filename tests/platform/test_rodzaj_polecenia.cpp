// What a statement sent to the server is comes from the call that asks it, never from its
// text: each kind says whether the statement goes again over a link opened again, what it
// leaves undone when its link goes, what the waiting window says it waits for, and what it does
// to a transaction's savepoints.
#include "platform/sql/czekanie_na_serwer.h"
#include "platform/sql/rodzaj_polecenia.h"
#include "support/testmain.h"

#include <QTest>

using namespace tavrel;
using namespace tavrel::sql;

Q_DECLARE_METATYPE(tavrel::sql::RodzajPolecenia)
Q_DECLARE_METATYPE(tavrel::sql::Utracone)
Q_DECLARE_METATYPE(tavrel::sql::Oczekiwanie)

class RodzajPoleceniaTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void eachKindDecidesWhatItsStatementDoes_data() {
        QTest::addColumn<RodzajPolecenia>("rodzaj");
        QTest::addColumn<bool>("ponowialne");
        QTest::addColumn<Utracone>("utracone");
        QTest::addColumn<Oczekiwanie>("oczekiwanie");
        QTest::addColumn<QString>("transakcja");  // "zaczyna", "konczy" or ""
        QTest::addColumn<bool>("cofa");
        QTest::addColumn<bool>("punkt");
        using R = RodzajPolecenia;
        using U = Utracone;
        using O = Oczekiwanie;
        QTest::newRow("a read") << R::Odczyt << true << U::NicDoZapisu << O::Polecenie << "" << false << false;
        QTest::newRow("a setting") << R::Ustawienie << true << U::NicDoZapisu << O::Polecenie << "" << false << false;
        QTest::newRow("a write") << R::Zapis << false << U::Niezapisane << O::Polecenie << "" << false << false;
        QTest::newRow("a transaction's start") << R::Poczatek << true << U::Niezapisane << O::Polecenie << "zaczyna" << false << false;
        QTest::newRow("a snapshot's start")
            << R::PoczatekOdczytu << true << U::NicDoZapisu << O::Polecenie << "zaczyna" << false << false;
        QTest::newRow("a savepoint") << R::Punkt << false << U::Niezapisane << O::Polecenie << "" << false << true;
        QTest::newRow("back to a savepoint") << R::PowrotDoPunktu << false << U::Niezapisane << O::Polecenie << "" << true << true;
        QTest::newRow("a commit") << R::Zatwierdzenie << false << U::Niezapisane << O::Zatwierdzenie << "konczy" << false << false;
        QTest::newRow("an undoing") << R::Wycofanie << false << U::Niezapisane << O::Polecenie << "konczy" << true << false;
        QTest::newRow("a wait for another's save") << R::Blokada << true << U::NicDoZapisu << O::Blokada << "" << false << false;
    }
    void eachKindDecidesWhatItsStatementDoes() {
        QFETCH(RodzajPolecenia, rodzaj);
        QFETCH(bool, ponowialne);
        QFETCH(Utracone, utracone);
        QFETCH(Oczekiwanie, oczekiwanie);
        QFETCH(QString, transakcja);
        QFETCH(bool, cofa);
        QFETCH(bool, punkt);
        QCOMPARE(sql::ponowialne(rodzaj), ponowialne);
        QCOMPARE(sql::coUtracone(rodzaj), utracone);
        QCOMPARE(sql::oczekiwanie(rodzaj), oczekiwanie);
        QCOMPARE(zaczynaTransakcje(rodzaj), transakcja == QLatin1String("zaczyna"));
        QCOMPARE(konczyTransakcje(rodzaj), transakcja == QLatin1String("konczy"));
        QCOMPARE(sql::cofa(rodzaj), cofa);
        QCOMPARE(oPunkcie(rodzaj), punkt);
    }
};
TAVREL_TEST(RodzajPoleceniaTest)

#include "test_rodzaj_polecenia.moc"
