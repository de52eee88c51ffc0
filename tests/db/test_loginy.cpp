// Operators' logins kept unique as the login compares them (letter case ignored, Polish
// letters told from their base letters), on the workstation's engine and on the server.
#include "core/globals.h"
#include "core/operatorzy.h"
#include "db/indeksy.h"
#include "db/maszyneria.h"
#include "db/tabele.h"
#include "platform/errors.h"
#include "support/fixture.h"
#include "support/testmain.h"

#include <QDir>
#include <QTest>

using namespace tavrel;

namespace {

const Zapisujacy Admin{.administrator = true};

sql::Database stale(bool nowa) {
    QDir().mkpath(places::local(R"(R:\Dane)"));
    g().BazaStale = sql::Database::create(places::local(R"(R:\Dane\Stale.mdb)"));
    // An older installation's table, as the earlier versions left it: no index at all.
    if (nowa) db::utworzBrakujaceTabele(g().BazaStale, db::tabeleStale());
    else g().BazaStale.createTable(db::tabela(db::tabeleStale(), "OPERATORZY"));
    return g().BazaStale;
}

void dodaj(const sql::Database& b, const QString& numer, const QString& login) {
    b.insert("OPERATORZY", {{"OP_NUMER", numer}, {"OP_NAZWISKO", login}, {"OP_LOGIN", login}, {"OP_RODZAJ", "Operator"}});
}

int blad(const std::function<void()>& f) {
    try {
        f();
    } catch (const Blad& b) {
        return b.numer;
    }
    return 0;
}

}  // namespace

class LoginyTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void sameLoginInAnotherCaseIsRefused_data() {
        QTest::addColumn<QString>("login");
        QTest::addColumn<bool>("zajety");
        QTest::newRow("same") << "bob" << true;
        QTest::newRow("upper case") << "BOB" << true;
        QTest::newRow("mixed case, blanks") << " Bob " << true;
        QTest::newRow("Polish letter in upper case") << "ŁUKASZ" << true;
        QTest::newRow("Polish letter only in upper case") << "Łukasz" << true;
        QTest::newRow("base letter instead of the Polish one") << "lukasz" << false;
        QTest::newRow("Polish letter instead of the base one") << "bób" << false;
        QTest::newRow("another") << "bob2" << false;
    }
    void sameLoginInAnotherCaseIsRefused() {
        QFETCH(QString, login);
        QFETCH(bool, zajety);
        test::Fixture fx;
        const sql::Database b = stale(true);
        QVERIFY(db::IndeksLoginow(b));
        dodaj(b, "001", "bob");
        dodaj(b, "002", "łukasz");
        QCOMPARE(LoginZajety(b, login, std::nullopt), zajety);
        QCOMPARE(SprLogin(b, login), !zajety);
        QCOMPARE(fx.messages.texts(), zajety ? QStringList{"Taki login już istnieje!"} : QStringList{});

        // The save checks again in its transaction ...
        const DaneOperatora d{"003", "Nowy", login, "Operator", {}, QString("abc")};
        if (zajety) {
            try {
                ZapiszOperat(b, std::nullopt, d, Admin);
                QFAIL("written");
            } catch (const Blad& e) {
                QCOMPARE(e.numer, nr::DuplikatKlucza);
                QCOMPARE(e.opis, QStringLiteral("Taki login już istnieje!"));
            }
            // ... and the database's own index refuses what another workstation would
            // write past both.
            QCOMPARE(blad([&] { dodaj(b, "004", login.trimmed()); }), nr::DuplikatKlucza);
            QCOMPARE(b.scalar("SELECT count(*) FROM OPERATORZY").toInt(), 2);
        } else {
            ZapiszOperat(b, std::nullopt, d, Admin);
            QCOMPARE(b.scalar("SELECT count(*) FROM OPERATORZY").toInt(), 3);
        }
        // The row's own login in another case is no clash with itself.
        const qint64 bob = b.scalar("SELECT " + b.id() + " FROM OPERATORZY WHERE OP_NUMER = '001'").toLongLong();
        QVERIFY(!LoginZajety(b, "BOB", bob));
    }

    // An older constants database whose logins already repeat: the index cannot be made,
    // nothing is merged or changed, and the administrator is told which logins repeat.
    void repeatedLoginsOfAnOlderDatabaseAreReported() {
        test::Fixture fx;
        const sql::Database b = stale(false);
        for (const auto& [n, l] : QList<std::pair<QString, QString>>{
                 {"001", "bob"}, {"002", "BOB"}, {"003", "ewa"}, {"004", "łukasz"}, {"005", "Łukasz"}})
            dodaj(b, n, l);
        QVERIFY(!db::IndeksLoginow(b));
        QCOMPARE(b.scalar("SELECT count(*) FROM OPERATORZY").toInt(), 5);
        QStringList powtorzone = PowtorzoneLoginy(b);
        powtorzone.sort();
        QCOMPARE(powtorzone, (QStringList{"BOB", "bob", "Łukasz", "łukasz"}));
        QVERIFY(fx.messages.entries.isEmpty());

        // Nobody but an administrator is told.
        g().OperatorRodzaj = "Operator";
        ZglosPowtorzoneLoginy(b);
        QVERIFY(fx.messages.entries.isEmpty());
        g().OperatorRodzaj = "Administrator";
        ZglosPowtorzoneLoginy(b);
        QCOMPARE(fx.messages.titles(), QStringList{"OPERATORZY"});
        const QString tekst = fx.messages.texts().value(0);
        QVERIFY2(tekst.startsWith("Kilku operatorów ma ten sam login (wielkość liter nie ma znaczenia): "), qPrintable(tekst));
        for (const QString& l : {"\"bob\"", "\"BOB\"", "\"łukasz\"", "\"Łukasz\""}) QVERIFY2(tekst.contains(l), qPrintable(tekst));
        QVERIFY(!tekst.contains("\"ewa\""));

        // Renamed by the administrator, the next opening makes the index.
        b.exec("UPDATE OPERATORZY SET OP_LOGIN = 'bob2' WHERE OP_NUMER = '002'");
        b.exec("UPDATE OPERATORZY SET OP_LOGIN = 'lukasz' WHERE OP_NUMER = '005'");
        QVERIFY(db::IndeksLoginow(b));
        QVERIFY(db::IndeksLoginow(b));  // made once
        QCOMPARE(blad([&] { dodaj(b, "006", "EWA"); }), nr::DuplikatKlucza);
        fx.messages.clear();
        ZglosPowtorzoneLoginy(b);
        QVERIFY(fx.messages.entries.isEmpty());
    }

    // A table without the login column (an installation's own layout) is left alone.
    void tableWithoutLoginsIsLeftAlone() {
        test::Fixture fx;
        const sql::Database b = stale(false);
        b.dropColumn("OPERATORZY", "OP_LOGIN");
        QVERIFY(db::IndeksLoginow(b));
        b.dropTable("OPERATORZY");
        QVERIFY(db::IndeksLoginow(b));
    }
};
TAVREL_TEST(LoginyTest)

#include "test_loginy.moc"
