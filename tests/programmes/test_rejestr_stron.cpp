// A batch window takes, as it is made, the file side registered for its class: each window
// of the class gets its own; a window of a class nothing is registered for (or whose side
// was forgotten) gets none and is listed once by its class's name, until the list is taken.
#include "programmes/common/rejestr_stron.h"
#include "support/testmain.h"

#include <QDialog>
#include <QTest>

using namespace tavrel;

namespace {
// Two window classes; a side is registered for a class, whatever its windows are named.
class OknoA : public QDialog {
    Q_OBJECT
};
class OknoB : public QDialog {
    Q_OBJECT
};

const QMetaObject& klasa(const QString& nazwa) {
    return nazwa == u"OknoA" ? OknoA::staticMetaObject : OknoB::staticMetaObject;
}

bool zrob(const QString& nazwa) {
    if (nazwa == u"OknoA") {
        OknoA o;
        o.setObjectName(QStringLiteral("OknoB"));  // a name never chooses the side
        return wspolne::DolaczStronePlikowa(o);
    }
    OknoB o;
    o.setObjectName(QStringLiteral("OknoA"));
    return wspolne::DolaczStronePlikowa(o);
}
}  // namespace

class RejestrStronTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void regula_data() {
        QTest::addColumn<QStringList>("zarejestrowane");  // registered; "-NAME": registered, then forgotten
        QTest::addColumn<QStringList>("okna");            // the windows made, by class
        QTest::addColumn<QStringList>("dolaczone");       // the windows given a side, by class, in order
        QTest::addColumn<QStringList>("bezStrony");       // the windows listed without one
        QTest::newRow("a side for the window's class") << QStringList{"OknoA"} << QStringList{"OknoA"} << QStringList{"OknoA"}
                                                        << QStringList{};
        QTest::newRow("each window of the class gets its own")
            << QStringList{"OknoA"} << QStringList{"OknoA", "OknoA"} << QStringList{"OknoA", "OknoA"} << QStringList{};
        QTest::newRow("a window of another class gets none, listed once")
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
            wspolne::UstawStronePlikowa(klasa(nazwa), [&dane](QDialog& o) {
                dane << QString::fromLatin1(o.metaObject()->className()).section(u':', -1);
            });
            if (zapomniana) wspolne::UstawStronePlikowa(klasa(nazwa), {});
        }
        for (const QString& nazwa : okna) QCOMPARE(zrob(nazwa), zarejestrowane.contains(nazwa));
        for (const QString& nazwa : zarejestrowane) wspolne::UstawStronePlikowa(klasa(nazwa.mid(nazwa.startsWith(u'-'))), {});
        QCOMPARE(dane, dolaczone);
        QCOMPARE(wspolne::ZabierzOknaBezStronyPlikowej(), bezStrony);
        QCOMPARE(wspolne::ZabierzOknaBezStronyPlikowej(), QStringList{});
    }
};

TAVREL_TEST(RejestrStronTest)
#include "test_rejestr_stron.moc"
