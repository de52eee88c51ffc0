// Every batch window the program opens takes the file side the program registers under its
// name: after the program's start every window it registers (by name, and the programme
// windows of the programme entries) is made, and none is left without its side. A window
// whose side is not registered is found so, and the test programs fail on it as well.
#include "mainwindow/strony_plikowe.h"
#include "programmes/aiv/FormPartiaAIV.h"
#include "programmes/asf/FormPartiaASF14.h"
#include "programmes/aujeszky/FormPartiaAuj.h"
#include "programmes/common/okna_programow.h"
#include "programmes/common/rejestr_stron.h"
#include "programmes/csf/FormPartiaCSF.h"
#include "programmes/vaccination/FormPartiaSzczep.h"
#include "support/testmain.h"
#include "test_amain_pomoc.h"

#include <QDialog>
#include <QMap>

using namespace tavrel;

namespace {

// The program started for district 1426 with its main window.
struct Program {
    test::Przebieg p;
    std::unique_ptr<aMain> glowne;
    Program() {
        test::Instalacja(p.fx, {{"KodPIW1", "1426"}});
        test::PoZalogowaniu();
        glowne = std::make_unique<aMain>();
        glowne->UstawKodPowiatu(QStringLiteral("1426"));
        wspolne::ZabierzOknaBezStronyPlikowej();
    }
    ~Program() { glowne::ZarejestrujStronyPlikowe(); }
    // Every window the program registers made, by name.
    QMap<QString, QWidget*> zrobWszystkie() const {
        QMap<QString, QWidget*> zrobione;
        for (const QString& nazwa : glowne::ZarejestrowaneOkna())
            if (QWidget* w = glowne::InstancjaOkna(nazwa)) zrobione.insert(w->objectName(), w);
        for (int o = 0; o <= int(wspolne::OknoProgramu::RaportPLW); ++o)
            if (QWidget* w = wspolne::InstancjaOknaProgramu(wspolne::OknoProgramu(o))) zrobione.insert(w->objectName(), w);
        return zrobione;
    }
};

}  // namespace

class StronyPlikoweTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void everyBatchWindowTheProgramOpensHasItsFileSide() {
        Program program;
        const QMap<QString, QWidget*> zrobione = program.zrobWszystkie();
        QCOMPARE(wspolne::ZabierzOknaBezStronyPlikowej(), QStringList{});
        // Every side is registered under the name of a window the program opens.
        const QStringList strony = wspolne::ZarejestrowaneStronyPlikowe();
        QCOMPARE(strony, (QStringList{"FormPartia", "FormPartiaAIV", "FormPartiaASF", "FormPartiaASF14", "FormPartiaAuj",
                                      "FormPartiaBTV", "FormPartiaCSF", "FormPartiaGr", "FormPartiaSzczep"}));
        for (const QString& okno : strony) QVERIFY2(zrobione.contains(okno), qPrintable(okno));
    }

    // A programme whose side the program does not register: its batch window is made
    // without one, and found so.
    void aBatchWindowWithoutItsRegisteredSideIsFound_data() {
        QTest::addColumn<const QMetaObject*>("klasa");
        QTest::addColumn<QString>("okno");
        QTest::newRow("opened by name") << &aujeszky::FormPartiaAuj::staticMetaObject << "FormPartiaAuj";
        QTest::newRow("opened by its programme entry") << &asf::FormPartiaASF14::staticMetaObject << "FormPartiaASF14";
        QTest::newRow("avian influenza, by its programme entry") << &aiv::FormPartiaAIV::staticMetaObject << "FormPartiaAIV";
        QTest::newRow("vaccination, by its programme entry") << &szczepienia::FormPartiaSzczep::staticMetaObject
                                                             << "FormPartiaSzczep";
        QTest::newRow("a swine fever window of the kit") << &csf::FormPartiaCSF::staticMetaObject << "FormPartiaCSF";
    }
    void aBatchWindowWithoutItsRegisteredSideIsFound() {
        QFETCH(const QMetaObject*, klasa);
        QFETCH(QString, okno);
        Program program;
        wspolne::UstawStronePlikowa(*klasa, {});
        program.zrobWszystkie();
        QCOMPARE(wspolne::ZabierzOknaBezStronyPlikowej(), QStringList{okno});
    }

    // A side belongs to its window's class, not to a name: a window named as a batch window
    // but of another class takes none, and is found so under its own class.
    void aWindowNamedAsABatchWindowTakesNoSide() {
        Program program;
        QDialog okno;
        okno.setObjectName(QStringLiteral("FormPartiaAuj"));
        QVERIFY(!wspolne::DolaczStronePlikowa(okno));
        QCOMPARE(wspolne::ZabierzOknaBezStronyPlikowej(), QStringList{"QDialog"});
        QVERIFY(!wspolne::DolaczStronePlikowa(okno, nullptr));
        QCOMPARE(wspolne::ZabierzOknaBezStronyPlikowej(), QStringList{"FormPartiaAuj"});
    }
};

TAVREL_TEST(StronyPlikoweTest)
#include "test_strony_plikowe.moc"
