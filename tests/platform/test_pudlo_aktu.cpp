// An act of the clerk's one of whose calls to the server was given up (the server mute, past its
// bound, "Przerwij") tells the clerk one thing: the first box that tells of it shows, any other
// box of the act (a refusal, a question, a box of the act's next step) goes unseen with its
// default answer, a look-up's own box set off on the way comes only when the act told nothing,
// and an act that told nothing at all says its cause in one box as it ends.
#include "platform/desktop/okna/messages.h"
#include "platform/sql/czekanie_na_serwer.h"
#include "platform/sql/lacze_serwera.h"
#include "support/testmain.h"

#include <QList>

#include <QTest>

using namespace tavrel;

namespace {

// What the act shows: a box telling of the cut, a plain box (a refusal, a question), or a
// look-up's own box, its error the cut.
enum class Pudlo { OUtracie, Zwykle, Szukania };

}  // namespace

Q_DECLARE_METATYPE(Pudlo)
Q_DECLARE_METATYPE(QList<Pudlo>)

class PudloAktuTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() { QTest::qWait(0); }  // no act of a case before under way

    void anActGivenUpShowsOneBox_data() {
        QTest::addColumn<QList<Pudlo>>("pudla");
        QTest::addColumn<QString>("widziane");  // how the one box the clerk reads begins, the act ended
        QTest::addColumn<QString>("tytul");
        const QString przerwano = QStringLiteral("Przerwano polecenie wysłane do serwera bazy danych");
        QTest::newRow("the cut told, a question after it")
            << QList<Pudlo>{Pudlo::OUtracie, Pudlo::Zwykle} << QStringLiteral("Zapis: ") + przerwano << "ZAPIS";
        QTest::newRow("a question, then the cut told")
            << QList<Pudlo>{Pudlo::Zwykle, Pudlo::OUtracie} << QStringLiteral("Zapis: ") + przerwano << "ZAPIS";
        QTest::newRow("the cut told twice") << QList<Pudlo>{Pudlo::OUtracie, Pudlo::OUtracie} << QStringLiteral("Zapis: ") + przerwano
                                            << "ZAPIS";
        QTest::newRow("a look-up's box, the act telling nothing else")
            << QList<Pudlo>{Pudlo::Szukania, Pudlo::Zwykle} << QStringLiteral("Szukanie: ") + przerwano << "POBIERANIE DANYCH";
        QTest::newRow("a look-up's box, the act's save telling the cut")
            << QList<Pudlo>{Pudlo::Szukania, Pudlo::OUtracie} << QStringLiteral("Zapis: ") + przerwano << "ZAPIS";
        QTest::newRow("nothing told but by a question") << QList<Pudlo>{Pudlo::Zwykle} << przerwano << TytulBrakuPolaczenia;
    }
    void anActGivenUpShowsOneBox() {
        QFETCH(QList<Pudlo>, pudla);
        QFETCH(QString, widziane);
        QFETCH(QString, tytul);
        msg::Recorder komunikaty;
        sql::oznaczAktPorzucony(sql::KoniecCzekania::Przerwane);
        const Blad b = sql::bladPorzuconegoAktu();
        QVERIFY(sql::mowiOUtracie(b.opis));
        for (const Pudlo p : pudla) {
            switch (p) {
            case Pudlo::OUtracie: PokazInfo(QStringLiteral("Zapis: ") + b.opis, QStringLiteral("ZAPIS")); break;
            case Pudlo::Zwykle:
                QCOMPARE(msg::ask({QStringLiteral("PYTANIE"), QStringLiteral("Czy zapisać?"), msg::Icon::Question,
                                   msg::Buttons::YesNo, msg::Answer::Yes}),
                         msg::Answer::Yes);
                break;
            case Pudlo::Szukania:
                PokazBladWAkcie(b, [b] { PokazInfo(QStringLiteral("Szukanie: ") + b.opis, QStringLiteral("POBIERANIE DANYCH")); });
                break;
            }
        }
        // the act ends as the thread turns its events, what it leaves to its end shown then
        QTest::qWait(50);
        QVERIFY(!sql::aktPorzucony());
        const QStringList teksty = komunikaty.texts();
        QVERIFY2(teksty.size() == 1 && teksty[0].startsWith(widziane), qPrintable(teksty.join(QStringLiteral(" | "))));
        QCOMPARE(komunikaty.titles(), QStringList{tytul});
    }
};
TAVREL_TEST(PudloAktuTest)

#include "test_pudlo_aktu.moc"
