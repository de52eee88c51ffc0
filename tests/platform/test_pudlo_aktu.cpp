// An act of the clerk's one of whose calls to the server was given up (the server mute, past its
// bound, "Przerwij") tells the clerk one thing: the first box that tells of it shows, any other
// box of the act (a refusal, a question, a box of the act's next step) goes unseen with its
// default answer, a look-up's own box set off on the way comes only when the act told nothing,
// and an act that told nothing at all says its cause in one box as it ends. Whether a box tells
// of it is decided by the kind of the error it tells (its number, given with the box or the
// error being handled as the box is asked), never by its words: the cause's words in a box of
// no error tell nothing, and other words of the error's kind tell it.
#include "platform/desktop/okna/messages.h"
#include "platform/sql/akt.h"
#include "platform/sql/czekanie_na_serwer.h"
#include "platform/sql/lacze_serwera.h"
#include "support/testmain.h"

#include <QList>

#include <QTest>

using namespace tavrel;

namespace {

// What the act shows: a box of the cut's kind in the cut's words, the same box asked in the
// catch block of the cut (its kind not given), the cut's words in a box of no error, other
// words of the cut's kind, a box of the other kind (a file another workstation held) in the
// cut's words, a plain box (a refusal, a question), or a look-up's own box, its error the cut.
enum class Pudlo { OUtracie, WObsludze, SlowaBezRodzaju, RodzajInnymiSlowami, InnyRodzaj, Zwykle, Szukania };

// Each box's text, as the clerk would read it.
const QString InneSlowa = QStringLiteral("Zapis: nie zapisano, spróbuj później.");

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
        const QString zapis = QStringLiteral("Zapis: ") + przerwano;
        QTest::newRow("the cut told, a question after it") << QList<Pudlo>{Pudlo::OUtracie, Pudlo::Zwykle} << zapis << "ZAPIS";
        QTest::newRow("a question, then the cut told") << QList<Pudlo>{Pudlo::Zwykle, Pudlo::OUtracie} << zapis << "ZAPIS";
        QTest::newRow("the cut told twice") << QList<Pudlo>{Pudlo::OUtracie, Pudlo::OUtracie} << zapis << "ZAPIS";
        QTest::newRow("the cut told in its catch block, a question after it")
            << QList<Pudlo>{Pudlo::WObsludze, Pudlo::Zwykle} << zapis << "ZAPIS";
        QTest::newRow("the cut's words in a box of no error tell nothing")
            << QList<Pudlo>{Pudlo::SlowaBezRodzaju} << przerwano << TytulBrakuPolaczenia;
        QTest::newRow("the cut's words of no error, then the cut told in other words")
            << QList<Pudlo>{Pudlo::SlowaBezRodzaju, Pudlo::RodzajInnymiSlowami} << InneSlowa << "ZAPIS";
        QTest::newRow("the cut's kind in other words tells it")
            << QList<Pudlo>{Pudlo::RodzajInnymiSlowami, Pudlo::OUtracie} << InneSlowa << "ZAPIS";
        QTest::newRow("an error of another kind in the cut's words tells nothing")
            << QList<Pudlo>{Pudlo::InnyRodzaj} << przerwano << TytulBrakuPolaczenia;
        QTest::newRow("a look-up's box, the act telling nothing else")
            << QList<Pudlo>{Pudlo::Szukania, Pudlo::Zwykle} << QStringLiteral("Szukanie: ") + przerwano << "POBIERANIE DANYCH";
        QTest::newRow("a look-up's box, the act's save telling the cut")
            << QList<Pudlo>{Pudlo::Szukania, Pudlo::OUtracie} << zapis << "ZAPIS";
        QTest::newRow("nothing told but by a question") << QList<Pudlo>{Pudlo::Zwykle} << przerwano << TytulBrakuPolaczenia;
    }
    void anActGivenUpShowsOneBox() {
        QFETCH(QList<Pudlo>, pudla);
        QFETCH(QString, widziane);
        QFETCH(QString, tytul);
        msg::Recorder komunikaty;
        sql::oznaczAktPorzucony(sql::KoniecCzekania::Przerwane);
        const Blad b = sql::bladPorzuconegoAktu();
        QVERIFY(nr::laczeUtracone(b.numer));
        const auto pudlo = [](const QString& tekst, int numer) {
            msg::ask({QStringLiteral("ZAPIS"), tekst, msg::Icon::Information, msg::Buttons::Ok, msg::Answer::Ok, nullptr, numer});
        };
        for (const Pudlo p : pudla) {
            switch (p) {
            case Pudlo::OUtracie: pudlo(QStringLiteral("Zapis: ") + b.opis, b.numer); break;
            case Pudlo::WObsludze:
                try {
                    throw b;
                } catch (const Blad&) {
                    PokazInfo(QStringLiteral("Zapis: ") + b.opis, QStringLiteral("ZAPIS"));
                }
                break;
            case Pudlo::SlowaBezRodzaju: pudlo(QStringLiteral("Zapis: ") + b.opis, 0); break;
            case Pudlo::RodzajInnymiSlowami: pudlo(InneSlowa, b.numer); break;
            case Pudlo::InnyRodzaj: pudlo(QStringLiteral("Zapis: ") + b.opis, nr::Zablokowany); break;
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

    // Outside an act given up every box shows, whatever it tells.
    void outsideAnActGivenUpEveryBoxShows() {
        msg::Recorder komunikaty;
        const Blad b = sql::bladPorzuconegoAktu();
        QVERIFY(!sql::mowiOPorzuceniu(b.numer));
        msg::ask({QStringLiteral("ZAPIS"), b.opis, msg::Icon::Information, msg::Buttons::Ok, msg::Answer::Ok, nullptr, b.numer});
        msg::ask({QStringLiteral("PYTANIE"), QStringLiteral("Czy zapisać?"), msg::Icon::Question});
        QCOMPARE(komunikaty.entries.size(), 2);
    }
};
TAVREL_TEST(PudloAktuTest)

#include "test_pudlo_aktu.moc"
