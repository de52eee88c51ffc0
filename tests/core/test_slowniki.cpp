/*
 * Tests lookup and text helpers: month and voivodeship names, a stripped first character, a
 * version suffix, adding a missing value to a dictionary table, and opening the register. Most are
 * driven by data rows that pair an input with its expected result. The message boxes a helper
 * raises are recorded by the shared fixture, and init() empties that record so that a check on it
 * speaks of the current row only. Tests that need a table get a new database from tkanki(). Two
 * tests set program-wide state, the main window pointer and the register opener, and put it back
 * to null for the tests that rely on its absence.
 */
#include "platform/errors.h"
#include "core/slowniki.h"
#include "support/fixture.h"
#include "support/testmain.h"

#include <QLabel>
#include <QTest>

using namespace tavrel;

class SlownikiTest : public QObject {
    Q_OBJECT
    test::Fixture fx;
    // Qt Test runs the test functions and their data rows on one object, so the count carries on
    // and each database gets its own name: s1.mdb, s2.mdb and so on.
    int licznik = 0;

    sql::Database tkanki(const QList<std::pair<int, QString>>& wiersze) {
        auto baza = sql::Database::create(fx.program() + QStringLiteral("/s%1.mdb").arg(++licznik));
        baza.createTable({"Tkanka", {{"IDTkanka", sql::Typ::Integer}, {"NazTkanka", sql::Typ::Text, 50}}});
        for (const auto& [id, nazwa] : wiersze) baza.insert("Tkanka", {{"IDTkanka", id}, {"NazTkanka", nazwa}});
        return baza;
    }

private Q_SLOTS:
    // Called by Qt Test before each test function and each data row; the fixture outlives them, so
    // boxes left by one row would otherwise count in the next.
    void init() { fx.messages.clear(); }

    void nazwaMiesiaca_data() {
        QTest::addColumn<QString>("miesiac");
        QTest::addColumn<QString>("nazwa");  // "" with the box "Nieprawidłowa data!"
        QTest::newRow("1") << "1" << "Styczeń";
        QTest::newRow("03") << "03" << "Marzec";
        // The comma is read as the decimal mark and the fraction is cut: 3,7 gives month 3, while
        // rounding would give 4.
        QTest::newRow("3,7") << "3,7" << "Marzec";
        QTest::newRow("10") << "10" << "Październik";
        QTest::newRow("12") << "12" << "Grudzień";
        // Numbers outside 1 to 12 give an empty name and a box; text that is no number raises an
        // error instead, see nazwaMiesiacaOfTextIsATypeError.
        QTest::newRow("13") << "13" << "";
        QTest::newRow("0") << "0" << "";
        QTest::newRow("-1") << "-1" << "";
    }
    void nazwaMiesiaca() {
        QFETCH(QString, miesiac);
        QFETCH(QString, nazwa);
        QCOMPARE(NazwaMiesiaca(miesiac), nazwa);
        if (nazwa.isEmpty()) {
            // Comparing with a list of one also proves that the box came once.
            QCOMPARE(fx.messages.texts(), QStringList{"Nieprawidłowa data!"});
            QCOMPARE(fx.messages.titles(), QStringList{"INFORMACJA"});
            QCOMPARE(fx.messages.entries[0].box.icon, msg::Icon::Information);
        } else {
            QVERIFY(fx.messages.entries.isEmpty());
        }
    }
    // The whole text has to be a number: "3a" fails in spite of its leading digit, and a null
    // string is not taken as zero. The error goes to the caller as a Blad, with no box.
    void nazwaMiesiacaOfTextIsATypeError() {
        for (const QString& t : {QStringLiteral("marzec"), QString(), QStringLiteral("3a")}) {
            try {
                NazwaMiesiaca(t);
                QFAIL(qPrintable("no error for " + t));
            } catch (const Blad& b) {
                QCOMPARE(b.numer, nr::NiezgodnoscTypow);
            }
        }
        QVERIFY(fx.messages.entries.isEmpty());
    }

    void wojewodztwa_data() {
        QTest::addColumn<QString>("kod");
        QTest::addColumn<QString>("nazwa");
        QTest::newRow("02") << "02" << "Dolnośląskie";
        QTest::newRow("10") << "10" << "Łódzkie";
        QTest::newRow("14") << "14" << "Mazowieckie";
        QTest::newRow("28") << "28" << "Warmińsko-mazurskie";
        QTest::newRow("32") << "32" << "Zachodniopomorskie";
    }
    void wojewodztwa() {
        QFETCH(QString, kod);
        QFETCH(QString, nazwa);
        QCOMPARE(NazwaWojewodztwa(kod), nazwa);
    }
    // Codes are matched as exact text: "2" is not padded to "02" and the spaces around 14 are not
    // trimmed. A null and an empty QString compare equal, so either passes here.
    void wojewodztwaUnknown() {
        for (const QString& k : {"99", "2", "", " 14", "14 "}) QCOMPARE(NazwaWojewodztwa(k), QString());
    }

    void usunPierwszyZnak_data() {
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<QString>("znak");
        QTest::addColumn<QString>("wynik");
        QTest::newRow("apostrophe") << "'0123" << "'" << "0123";
        QTest::newRow("none") << "0123" << "'" << "0123";
        // One call takes off one character, so the second apostrophe stays.
        QTest::newRow("only first") << "''1" << "'" << "'1";
        QTest::newRow("case") << "Abc" << "a" << "Abc";
        QTest::newRow("empty") << "" << "'" << "";
    }
    void usunPierwszyZnak() {
        QFETCH(QString, tekst);
        QFETCH(QString, znak);
        QTEST(UsunPierwszyZnak(tekst, znak), "wynik");
    }

    void wersjaPliku_data() {
        QTest::addColumn<QString>("etykieta");
        QTest::addColumn<QString>("wynik");
        // Seven characters, "Wersja " with its space, are dropped, and the dots of "23.06.30"
        // become underscores after the prefix.
        QTest::newRow("usual") << "Wersja 23.06.30" << "__wersja23_06_30";
        QTest::newRow("short") << "Wersja 1.2" << "__wersja1_2";
        QTest::newRow("first 7 whatever they are") << "ABCDEFG9.9" << "__wersja9_9";
        // Six characters leave nothing after the cut, so the prefix stands alone.
        QTest::newRow("too short") << "Wersja" << "__wersja";
    }
    void wersjaPliku() {
        QFETCH(QString, etykieta);
        QFETCH(QString, wynik);
        QCOMPARE(WersjaPliku(etykieta), wynik);
        QWidget glowne;
        auto* ver = new QLabel(etykieta, &glowne);
        ver->setObjectName("LabelVer");
        // Without an argument the text is taken from the label in the main window. The pointer
        // goes back to null below because glowne is a local, and because
        // wersjaPlikuDefaultsToTheProgramsVersion expects no window.
        g().OknoGlowne = &glowne;
        QCOMPARE(WersjaPliku(), wynik);
        g().OknoGlowne = nullptr;
    }
    void wersjaPlikuDefaultsToTheProgramsVersion() {
        QCOMPARE(WersjaPliku(), "__wersja" + QStringLiteral(TAVREL_VERSION).replace('.', '_'));
    }

    void sprDodajWartosc_data() {
        QTest::addColumn<QList<int>>("idy");
        QTest::addColumn<QString>("wartosc");
        QTest::addColumn<int>("noweId");  // 0: nothing added
        QTest::newRow("empty table") << QList<int>{} << "surowica krwi bydła" << 1;
        // The new id is the highest plus one, 7 + 1 = 8, whatever the order of the rows; neither
        // their count (3) nor the last id (2) decides it.
        QTest::newRow("highest 7") << QList<int>{3, 7, 2} << "surowica krwi bydła" << 8;
        QTest::newRow("present") << QList<int>{1, 2} << "tkanka2" << 0;
        QTest::newRow("present, other case") << QList<int>{1, 2} << "TKANKA2" << 0;
        QTest::newRow("apostrophe") << QList<int>{1} << "d'Arc" << 2;
    }
    void sprDodajWartosc() {
        QFETCH(QList<int>, idy);
        QFETCH(QString, wartosc);
        QFETCH(int, noweId);
        QList<std::pair<int, QString>> wiersze;
        // Names follow the ids, so id 2 is "tkanka2", the value that the two "present" rows look
        // for.
        for (int id : idy) wiersze.append({id, QStringLiteral("tkanka%1").arg(id)});
        const auto baza = tkanki(wiersze);
        SprDodajWartosc(baza, "Tkanka", "IDTkanka", "NazTkanka", wartosc);
        SprDodajWartosc(baza, "Tkanka", "IDTkanka", "NazTkanka", wartosc);  // a second call adds nothing
        QCOMPARE(baza.scalar("SELECT count(*) FROM Tkanka").toInt(), idy.size() + (noweId ? 1 : 0));
        if (noweId) {
            int dodany = 0;  // the row holding the value exactly as given
            // Compared here with ==, which minds case, so only a row stored exactly as given sets
            // dodany.
            for (const auto& r : baza.select("SELECT IDTkanka, NazTkanka FROM Tkanka"))
                if (r.text("NazTkanka") == wartosc) dodany = r.value("IDTkanka").toInt();
            QCOMPARE(dodany, noweId);
        }
        QVERIFY(fx.messages.entries.isEmpty());
    }
    // Each failed call gives one box whose title names its table, lets no exception out and leaves
    // the single row alone.
    void sprDodajWartoscReportsErrors() {
        // With 32767 taken, the next id would be 32768, which the Integer column does not hold.
        const auto pelna = tkanki({{32767, "ostatnia"}});
        SprDodajWartosc(pelna, "Tkanka", "IDTkanka", "NazTkanka", "nowa");
        SprDodajWartosc(pelna, "Brak", "IDTkanka", "NazTkanka", "nowa");
        SprDodajWartosc(pelna, "Tkanka", "IDTkanka", "NazTkanka", QString(51, 'x'));
        QCOMPARE(pelna.scalar("SELECT count(*) FROM Tkanka").toInt(), 1);
        QCOMPARE(fx.messages.titles(), (QStringList{"Procedura SprDodajWartość. Tabela: Tkanka",
                                                   "Procedura SprDodajWartość. Tabela: Brak",
                                                   "Procedura SprDodajWartość. Tabela: Tkanka"}));
        for (const auto& e : fx.messages.entries) QVERIFY(!e.box.text.isEmpty());
    }

    // With no opener set the call ends in an information box.
    void wybierzZakladWithoutTheRegister() {
        WybierzZaklad("W");
        QCOMPARE(fx.messages.titles(), QStringList{"INFORMACJA"});
        QCOMPARE(fx.messages.entries[0].box.icon, msg::Icon::Information);
    }
    void wybierzZakladOpensTheRegister() {
        QStringList tryby;
        UstawOtwieranieRejestruZakladow([&](const QString& tryb) { tryby << tryb; });
        WybierzZaklad("W");
        // The opener holds a reference to the local tryby, so it is taken back before the test
        // returns.
        UstawOtwieranieRejestruZakladow(nullptr);
        QCOMPARE(tryby, QStringList{"W"});
        QVERIFY(fx.messages.entries.isEmpty());
    }
};
TAVREL_TEST(SlownikiTest)

#include "test_slowniki.moc"
