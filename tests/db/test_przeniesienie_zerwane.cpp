// The move of an installation's files onto a server of this test's own that stops under it:
// the file whose write meets the stop, and the files after it while the server is down, are
// reported in the program's Polish words (never the client library's or Qt's English, never
// "typed data kept": nothing was typed), the files after the server's restart move, and a
// second run moves the rest, nothing twice.
#include "db/przeniesienie.h"
#include "platform/database.h"
#include "platform/lacze_serwera.h"
#include "support/serwer_wlasny.h"
#include "support/testmain.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

using namespace tavrel;
using namespace tavrel::sql;

class PrzeniesienieZerwaneTest : public QObject {
    Q_OBJECT

    std::unique_ptr<test::WlasnySerwer> s;
    std::optional<Serwer> poprzedni;

    Serwer naGniezdzie() const {
        Serwer w;
        w.host = s->gniazdo();
        w.port = s->port();
        w.baza = QStringLiteral("przenoszenie");
        w.uzytkownik = test::WlasnySerwer::superuzytkownik();
        return w;
    }

    // The words of the client library and of Qt's driver that no line may hold.
    static QString angielskie(const QString& linia) {
        static const QRegularExpression slowa(
            QStringLiteral("\\b(connection|server|failed|FATAL|QPSQL|Unable|database system|terminat\\w*|SSL|closed|"
                           "recovery|refused|socket)\\b"),
            QRegularExpression::CaseInsensitiveOption);
        return slowa.match(linia).captured(0);
    }

private Q_SLOTS:
    void initTestCase() {
        if (test::WlasnySerwer::katalogProgramow().isEmpty()) QSKIP("the server's programs are not installed");
        s = std::make_unique<test::WlasnySerwer>();
        QVERIFY2(s->ok(), qPrintable(s->blad()));
        QVERIFY2(s->uruchom(), qPrintable(s->blad()));
        QVERIFY(s->sql(QStringLiteral("CREATE DATABASE przenoszenie")));
        poprzedni = serwer();
    }
    void cleanupTestCase() {
        ustawPunktyZatwierdzenia({}, {});
        ustawSerwer(poprzedni);
    }

    void aMoveBrokenByAServerStopSpeaksPolish() {
        QTemporaryDir dane;
        QDir().mkpath(dane.filePath("2024"));
        // The installation's files, made on this workstation.
        ustawSerwer(std::nullopt);
        {
            Database st = Database::create(dane.filePath("Stale.mdb"));
            st.createTable({"Lekarz", {{"Nazwisko", Typ::Text, 30}, {"Ile", Typ::Integer}}});
            for (int i = 0; i < 50; ++i) st.exec("INSERT INTO Lekarz (Nazwisko, Ile) VALUES (?, ?)", {QStringLiteral("Łoś %1").arg(i), i});
            for (int m = 1; m <= 5; ++m) {
                Database d = Database::create(dane.filePath(QStringLiteral("2024/Ser1426PIW20240%1.mdb").arg(m)));
                d.createTable({"Partia", {{"Partia", Typ::Integer}, {"Uwagi", Typ::Memo}}});
                d.exec("INSERT INTO Partia (Partia, Uwagi) VALUES (1, 'pierwsza'), (2, 'druga')");
            }
        }
        ustawSerwer(naGniezdzie(), [](const QString& p) { return !QFileInfo(p).fileName().startsWith("Robot"); });
        auto start = qScopeGuard([&] {
            ustawPunktyZatwierdzenia({}, {});
            if (!s->dziala()) s->uruchom();
        });
        // The server stops at once as the first file's write is committed; it is started
        // again once two more files have met it stopped.
        bool zatrzymany = false;
        ustawPunktyZatwierdzenia(
            [&](const Database&) {
                if (zatrzymany) return;
                zatrzymany = true;
                QVERIFY(s->zatrzymaj());
            },
            {});
        QStringList linie;
        const auto w = db::PrzeniesNaSerwer(dane.path(), [&](const QString& l) {
            linie << l;
            if (linie.size() == 3) {
                ustawPunktyZatwierdzenia({}, {});
                QVERIFY2(s->uruchom(), qPrintable(s->blad()));
            }
        });
        QVERIFY(zatrzymany);
        QCOMPARE(linie.size(), 6);
        for (const QString& l : linie) {
            QVERIFY2(angielskie(l).isEmpty(), qPrintable(angielskie(l) + " in: " + l));
            QVERIFY2(!l.contains("Wpisane dane"), qPrintable(l));
        }
        // The file under the stop, then two files while the server was down.
        QVERIFY2(linie[0].contains("Stale.mdb: przenoszenie przerwane (3152 Utracono połączenie z serwerem bazy danych"),
                 qPrintable(linie[0]));
        QVERIFY2(linie[0].contains("powtórzysz tę czynność") || linie[0].contains("Można powtórzyć tę czynność"),
                 qPrintable(linie[0]));
        for (int i = 1; i <= 2; ++i)
            QVERIFY2(linie[i].contains(": nie przeniesiono, na serwerze nic nie zmieniono (") &&
                         linie[i].contains("Nie można połączyć się z serwerem bazy danych"),
                     qPrintable(linie[i]));
        for (int i = 3; i < 6; ++i) QVERIFY2(linie[i].contains(": przeniesiono do schematu"), qPrintable(linie[i]));
        QCOMPARE(w.bledy, 3);
        QCOMPARE(w.przeniesione, 3);

        // Once the server answers, a second run moves the rest and nothing twice.
        linie.clear();
        const auto w2 = db::PrzeniesNaSerwer(dane.path(), [&](const QString& l) { linie << l; });
        QVERIFY2(w2.bledy == 0, qPrintable(linie.join('\n')));
        QCOMPARE(w2.przeniesione + w2.uzupelnione, 3);
        QCOMPARE(w2.wczesniej, 3);
        QCOMPARE(Database::open(dane.filePath("Stale.mdb")).scalar("SELECT count(*) FROM Lekarz").toInt(), 50);
        for (int m = 1; m <= 5; ++m)
            QCOMPARE(Database::open(dane.filePath(QStringLiteral("2024/Ser1426PIW20240%1.mdb").arg(m)))
                         .scalar("SELECT count(*) FROM Partia")
                         .toInt(),
                     2);
    }
};
TAVREL_TEST(PrzeniesienieZerwaneTest)

#include "test_przeniesienie_zerwane.moc"
