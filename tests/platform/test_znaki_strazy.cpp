// A guard's mark on a widget is found by its name alone: another guard's mark (or any child
// object) on the same widget is none of it, a mark of the guard's own class is the one object
// of its name on the widget, and taken away it goes with everything that hung on it.
#include "platform/desktop/geometria/etykieta_zawijana.h"
#include "platform/desktop/znak_strazy.h"
#include "support/testmain.h"

#include <QLabel>
#include <QPointer>
#include <QTest>

using namespace tavrel;

namespace {

// A guard's own object on a widget, of no meta-object of its own.
class Pamiec : public QObject {
public:
    explicit Pamiec(QObject* w) : QObject(w) {}
    int ile = 0;
};

}  // namespace

class ZnakiStrazyTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void aMarkOfItsOwnClassIsOneByItsName() {
        QWidget w;
        auto* inny = ZnakStrazy(&w, "tavrelInnyZnak");
        QVERIFY(inny);
        QVERIFY(!ZnakStrazy(&w, "tavrelInnyZnak"));  // borne already
        QCOMPARE(ZnakNa<Pamiec>(&w, "tavrelPamiec"), nullptr);
        int nowe = 0;
        const auto nowa = [&] {
            ++nowe;
            return new Pamiec(&w);
        };
        Pamiec* p = ZnakStrazy<Pamiec>(&w, "tavrelPamiec", nowa);
        p->ile = 3;
        QCOMPARE(ZnakStrazy<Pamiec>(&w, "tavrelPamiec", nowa), p);
        QCOMPARE(nowe, 1);
        QCOMPARE(ZnakNa<Pamiec>(&w, "tavrelPamiec")->ile, 3);
        QCOMPARE(ZnakNa(&w, "tavrelInnyZnak"), inny);
        const QPointer<QObject> zostaje(inny);
        ZdejmijZnakiStrazy("tavrelPamiec");
        QCOMPARE(ZnakNa(&w, "tavrelPamiec"), nullptr);
        QVERIFY(zostaje);
    }

    // A wrapped label keeps the height of all its lines when it already bears another guard's
    // mark: the other object is not taken for its own.
    void aWrappedLabelBesideAnotherMark_data() {
        QTest::addColumn<bool>("innyZnak");
        QTest::newRow("no other mark") << false;
        QTest::newRow("another guard's mark first") << true;
    }
    void aWrappedLabelBesideAnotherMark() {
        QFETCH(bool, innyZnak);
        QWidget okno;
        auto* l = new QLabel(QStringLiteral("Powiatowy Inspektorat Weterynaryjny w Zgierzu, ul. Długa 12, 95-100 Zgierz"), &okno);
        l->setGeometry(0, 0, 600, 20);
        if (innyZnak) QVERIFY(ZnakStrazy(l, "tavrelInnyZnak"));
        WysokoscWszystkichWierszy(l);
        WysokoscWszystkichWierszy(l);  // (asked twice, listens once)
        okno.resize(700, 300);
        okno.show();
        QVERIFY(QTest::qWaitForWindowExposed(&okno));
        const int jedna = l->heightForWidth(600);
        l->resize(80, l->height());
        QVERIFY2(l->heightForWidth(80) > jedna, qPrintable(QStringLiteral("%1 %2").arg(l->heightForWidth(80)).arg(jedna)));
        QCOMPARE(l->minimumHeight(), l->heightForWidth(80));
    }
};

TAVREL_TEST(ZnakiStrazyTest)
#include "test_znaki_strazy.moc"
