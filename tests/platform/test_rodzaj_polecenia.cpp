// What a statement sent to the server is comes from the call that asks it, never from its
// text: each kind says whether the statement goes again over a link opened again, what it
// leaves undone when its link goes, what the waiting window says it waits for, and what it does
// to a transaction's savepoints. And what the clerk is told of a wait and of its failure is
// said in the words of the act under way: a save, a search, a look-up, an act where nothing
// was typed.
#include "platform/sql/akt.h"
#include "platform/sql/bledy_silnika.h"
#include "platform/sql/czekanie_na_serwer.h"
#include "platform/sql/rodzaj_czynnosci.h"
#include "platform/sql/rodzaj_polecenia.h"
#include "platform/sql/slowa_czekania.h"
#include "platform/sql/slowa_utraty.h"
#include "platform/sql/utracone.h"
#include "support/testmain.h"

#include <QScopeGuard>
#include <QTest>
#include <optional>

using namespace tavrel;
using namespace tavrel::sql;

Q_DECLARE_METATYPE(tavrel::sql::RodzajPolecenia)
Q_DECLARE_METATYPE(tavrel::sql::Utracone)
Q_DECLARE_METATYPE(tavrel::sql::Oczekiwanie)
Q_DECLARE_METATYPE(std::optional<tavrel::sql::Czynnosc>)

class RodzajPoleceniaTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() { QTest::qWait(0); }  // no act of a case before under way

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

    // What the clerk reads of another workstation's lock, in the waiting window and in the
    // box of a database held past the wait, and of a call stopped on the server, by what the
    // act under way does (none declared: a save's words without the typing).
    void theWordsAreTheActs_data() {
        QTest::addColumn<std::optional<Czynnosc>>("czynnosc");
        QTest::addColumn<QString>("czeka");    // the waiting window's line
        QTest::addColumn<QString>("zajeta");   // what the box of a held database says became of the work
        QTest::addColumn<QString>("przerwane");  // and of a call stopped by the clerk
        const auto czeka = [](const char* co) {
            return QStringLiteral("Baza danych jest zajęta przez inne stanowisko: %1 czeka, aż tamto stanowisko skończy swój "
                                  "zapis.")
                .arg(QString::fromUtf8(co));
        };
        QTest::newRow("a save of what was typed")
            << std::optional<Czynnosc>(Czynnosc::Zapis) << czeka("zapis")
            << "Nic nie zostało zapisane. Wpisane dane zostały zachowane: spróbuj zapisać je ponownie za chwilę."
            << "Niczego nie zapisano. Wpisane dane zostały zachowane: można zapisać je ponownie, gdy serwer znów odpowie.";
        QTest::newRow("no act declared") << std::optional<Czynnosc>() << czeka("zapis")
                                         << "Nic nie zostało zapisane. Spróbuj ponownie za chwilę."
                                         << "Niczego nie zapisano. Można powtórzyć tę czynność, gdy serwer znów odpowie.";
        QTest::newRow("an act where nothing was typed")
            << std::optional<Czynnosc>(Czynnosc::BezWpisywania) << czeka("zapis")
            << "Nic nie zostało zapisane. Spróbuj ponownie za chwilę."
            << "Niczego nie zapisano. Można powtórzyć tę czynność, gdy serwer znów odpowie.";
        QTest::newRow("a search") << std::optional<Czynnosc>(Czynnosc::Szukanie) << czeka("szukanie")
                                  << "Nie przeszukano bazy danych. Spróbuj wyszukać ponownie za chwilę."
                                  << "Nie przeszukano bazy danych. Można wyszukać ponownie, gdy serwer znów odpowie.";
        QTest::newRow("a look-up") << std::optional<Czynnosc>(Czynnosc::Pobranie) << czeka("pobranie danych")
                                   << "Nie pobrano danych. Spróbuj ponownie za chwilę."
                                   << "Nie pobrano danych. Można powtórzyć tę czynność, gdy serwer znów odpowie.";
    }
    void theWordsAreTheActs() {
        QFETCH(std::optional<Czynnosc>, czynnosc);
        QFETCH(QString, czeka);
        QFETCH(QString, zajeta);
        QFETCH(QString, przerwane);
        std::optional<RodzajCzynnosci> akt;
        if (czynnosc) akt.emplace(*czynnosc);
        QCOMPARE(tekstCzekania(Oczekiwanie::Blokada, false, RodzajCzynnosci::biezaca()), czeka);
        const Blad b = bladZajetejBazy(QStringLiteral("/dane/Ser1426PIW202612.mdb"));
        QCOMPARE(b.numer, int(nr::Zablokowany));
        QCOMPARE(b.opis, QStringLiteral("Inne stanowisko zapisuje teraz dane w tej bazie (/dane/Ser1426PIW202612.mdb).\r") + zajeta);
        oznaczAktPorzucony(KoniecCzekania::Przerwane);
        const Blad p = bladPorzuconegoAktu();
        QVERIFY(nr::laczeUtracone(p.numer));
        QVERIFY2(p.opis.startsWith(QStringLiteral("Przerwano polecenie wysłane do serwera bazy danych")) && p.opis.endsWith(przerwane),
                 qPrintable(p.opis));
    }

    // A part of the act stored before the failure (a save's rates, a herd seat): the box of a
    // held database and of a call stopped by the clerk tell what stands and what is left, in
    // place of nothing saved, then that the act may be repeated, unless the part said how what
    // is left gets done.
    void aPartOfTheActStoredIsTold_data() {
        QTest::addColumn<bool>("powtorzenie");
        QTest::addColumn<QString>("zajeta");
        QTest::addColumn<QString>("przerwane");
        QTest::newRow("the act repeated")
            << true << "Nowe stawki zostały zapisane. Nie przygotowano rozliczenia. Spróbuj ponownie za chwilę."
            << "Nowe stawki zostały zapisane. Nie przygotowano rozliczenia. Można powtórzyć tę czynność, gdy serwer znów "
               "odpowie.";
        QTest::newRow("what is left said by the part")
            << false << "Nowe stawki zostały zapisane. Nie przygotowano rozliczenia."
            << "Nowe stawki zostały zapisane. Nie przygotowano rozliczenia.";
    }
    void aPartOfTheActStoredIsTold() {
        QFETCH(bool, powtorzenie);
        QFETCH(QString, zajeta);
        QFETCH(QString, przerwane);
        // (the act before has ended: this one begins with nothing stored)
        QTest::qWait(0);
        const auto koniec = qScopeGuard([] { QTest::qWait(0); });
        const RodzajCzynnosci akt(Czynnosc::BezWpisywania);
        QVERIFY(!zapisaneWAkcie());
        zapisanoWAkcie(QStringLiteral("Nowe stawki zostały zapisane."), QStringLiteral("Nie przygotowano rozliczenia."), powtorzenie);
        QCOMPARE(bladZajetejBazy(QString()).opis, QStringLiteral("Inne stanowisko zapisuje teraz dane w tej bazie.\r") + zajeta);
        oznaczAktPorzucony(KoniecCzekania::Przerwane);
        const Blad p = bladPorzuconegoAktu();
        QVERIFY2(p.opis.startsWith(QStringLiteral("Przerwano polecenie wysłane do serwera bazy danych")) &&
                     p.opis.endsWith(QStringLiteral(". ") + przerwane) && !p.opis.contains(QStringLiteral("Niczego")),
                 qPrintable(p.opis));
    }
};
TAVREL_TEST(RodzajPoleceniaTest)

#include "test_rodzaj_polecenia.moc"
