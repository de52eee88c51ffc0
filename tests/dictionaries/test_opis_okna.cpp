// How a message names a window: a description a person reads, never the window's class.
#include "dictionaries/okna.h"
#include "support/fixture.h"
#include "support/testmain.h"

#include <QTest>

using namespace tavrel;

// Checks the description by itself and then inside the message built from it, so a changed wording
// in OpisOkna shows up in both tests.
class OpisOknaTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void describedNotNamed_data() {
        QTest::addColumn<QString>("nazwa");
        QTest::addColumn<QString>("opis");
        // The description joins two parts of the name: Partia gives "partii badań" and BTV gives
        // the module, "choroby niebieskiego języka".
        QTest::newRow("batch window") << "FormPartiaBTV" << "Okno partii badań modułu choroby niebieskiego języka";
        QTest::newRow("sample window") << "FormBadanieAuj" << "Okno próbek modułu choroby Aujeszky'ego";
        QTest::newRow("summary") << "FormZestawienieASF14dziki" << "Okno zestawienia modułu ASF dzików";
        QTest::newRow("saved bills") << "FormModLiczAujFaktura" << "Okno zapisanych rachunków modułu choroby Aujeszky'ego";
        QTest::newRow("rates") << "FormModLiczWscStawki" << "Okno stawek rozliczeń modułu wścieklizny";
        // One name can carry two modules: Ser and Gr together become "serologii i gruźlicy".
        QTest::newRow("two programmes") << "FormModLiczSerGr" << "Okno rozliczeń modułu serologii i gruźlicy";
        QTest::newRow("vaccination report") << "FormSzczepSpr" << "Okno sprawozdania ze szczepień";
        QTest::newRow("plan") << "FormPrzygPlanMonChA" << "Okno przygotowania planu badań";
        QTest::newRow("dictionary") << "FormGatunek" << "Okno słownika gatunków";
        // A name that matches nothing gets a neutral wording, not the name itself.
        QTest::newRow("unknown") << "FormCokolwiek" << "To okno";
    }
    void describedNotNamed() {
        QFETCH(QString, nazwa);
        QFETCH(QString, opis);
        QCOMPARE(slowniki::OpisOkna(nazwa), opis);
        // Holds for the unknown name too, where falling back to the name would be the easy
        // mistake.
        QVERIFY(!slowniki::OpisOkna(nazwa).contains(QLatin1String("Form")));
    }

    void theBoxSaysItIsNotThere() {
        test::Fixture fx;
        slowniki::PokazNiedostepneOkno(QStringLiteral("FormPartiaBTV"));
        QCOMPARE(fx.messages.titles(), QStringList{"INFORMACJA"});
        // The sentence is the description followed by a fixed ending in the neuter, which agrees
        // with "Okno" and with the fallback "To okno" alike.
        QCOMPARE(fx.messages.texts(),
                 QStringList{"Okno partii badań modułu choroby niebieskiego języka nie jest jeszcze dostępne w tej wersji "
                             "programu."});
    }
};
TAVREL_TEST(OpisOknaTest)

#include "test_opis_okna.moc"
