// A batch window takes, as it is made, the file side registered under its name: each window
// of the name gets its own; a window of a name nothing is registered under (or whose side
// was forgotten) gets none and is listed once, until the list is taken.
#include "programmes/common/rejestr_stron.h"
#include "support/testmain.h"

#include <QDialog>
#include <QTest>

using namespace tavrel;

class RejestrStronTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void regula_data() {
        QTest::addColumn<QStringList>("zarejestrowane");  // registered; "-NAME": registered, then forgotten
        QTest::addColumn<QStringList>("okna");            // the windows made, by name
        QTest::addColumn<QStringList>("dolaczone");       // the windows given a side, in order
        QTest::addColumn<QStringList>("bezStrony");       // the windows listed without one
        QTest::newRow("a side under the window's name") << QStringList{"OknoA"} << QStringList{"OknoA"} << QStringList{"OknoA"}
                                                        << QStringList{};
        QTest::newRow("each window of the name gets its own")
            << QStringList{"OknoA"} << QStringList{"OknoA", "OknoA"} << QStringList{"OknoA", "OknoA"} << QStringList{};
        QTest::newRow("a window of another name gets none, listed once")
            << QStringList{"OknoA"} << QStringList{"OknoB", "OknoA", "OknoB"} << QStringList{"OknoA"} << QStringList{"OknoB"};
        QTest::newRow("a forgotten side") << QStringList{"-OknoA"} << QStringList{"OknoA"} << QStringList{}
                                          << QStringList{"OknoA"};
    }
    void regula() {
        QFETCH(QStringList, zarejestrowane);
        QFETCH(QStringList, okna);
        QFETCH(QStringList, dolaczone);
        QFETCH(QStringList, bezStrony);
        wspolne::ZabierzOknaBezStronyPlikowej();
        QStringList dane;
        for (QString nazwa : zarejestrowane) {
            const bool zapomniana = nazwa.startsWith(u'-');
            if (zapomniana) nazwa.remove(0, 1);
            wspolne::UstawStronePlikowa(nazwa, [&dane](QDialog& o) { dane << o.objectName(); });
            if (zapomniana) wspolne::UstawStronePlikowa(nazwa, {});
        }
        for (const QString& nazwa : okna) {
            QDialog o;
            o.setObjectName(nazwa);
            QCOMPARE(wspolne::DolaczStronePlikowa(o), zarejestrowane.contains(nazwa));
        }
        for (const QString& nazwa : zarejestrowane) wspolne::UstawStronePlikowa(nazwa.mid(nazwa.startsWith(u'-')), {});
        QCOMPARE(dane, dolaczone);
        QCOMPARE(wspolne::ZabierzOknaBezStronyPlikowej(), bezStrony);
        QCOMPARE(wspolne::ZabierzOknaBezStronyPlikowej(), QStringList{});
    }
};

TAVREL_TEST(RejestrStronTest)
#include "test_rejestr_stron.moc"
