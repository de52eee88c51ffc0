// The ASF and bluetongue settlement lists opened by name through the window register
// before their rates window holds rates: refused with the rates window's own words, and
// no list is shown (an empty rate was once taken as one).
#include "mainwindow/otwieranie.h"
#include "programmes/asf/billing/FormModLiczAsfStawki.h"
#include "programmes/bluetongue/billing/FormModLiczBTVStawki.h"
#include "support/testmain.h"
#include "test_amain_pomoc.h"

#include <QLineEdit>
#include <QTimer>

using namespace tavrel;

class RozliczeniaZNazwyTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void withoutRatesTheListIsRefused_data() {
        QTest::addColumn<QString>("okno");
        QTest::addColumn<QStringList>("stawki");
        QTest::addColumn<QString>("komunikat");
        const QString pierwsza = QStringLiteral("Błędna stawka za pierwszą sztukę w stadzie. Popraw!");
        const QString druga = QStringLiteral("Błędna stawka od 2 do 5 sztuk. Popraw!");
        for (const char* okno : {"FormModLiczAsf", "FormModLiczBTV"}) {
            QTest::addRow("%s, never filled", okno) << okno << QStringList{"", "", ""} << pierwsza;
            QTest::addRow("%s, a bad second", okno) << okno << QStringList{"23,40", "x", "5,304"} << druga;
        }
    }
    void withoutRatesTheListIsRefused() {
        QFETCH(QString, okno);
        QFETCH(QStringList, stawki);
        test::Przebieg p;
        test::Instalacja(p.fx, {{"KodPIW1", "1426"}});
        test::PoZalogowaniu();
        aMain glowne;
        QDialog* oknoStawek = okno == QLatin1String("FormModLiczAsf")
                                  ? static_cast<QDialog*>(rozliczenia::asf::FormModLiczAsfStawki::instancja())
                                  : static_cast<QDialog*>(rozliczenia::btv::FormModLiczBTVStawki::instancja());
        // The boxes carry the programme's suffix after their names.
        const char* pola[3] = {"Text1szt", "Text2szt", "Text6szt"};
        for (int i = 0; i < 3; ++i) {
            QLineEdit* pole = nullptr;
            for (QLineEdit* e : oknoStawek->findChildren<QLineEdit*>())
                if (e->objectName().startsWith(QLatin1String(pola[i]))) pole = e;
            QVERIFY(pole);
            pole->setText(stawki[i]);
        }
        p.fx.messages.clear();
        // A list that shows itself modally is recorded and closed.
        QStringList pokazane;
        QTimer czujka;
        czujka.setInterval(0);
        QObject::connect(&czujka, &QTimer::timeout, [&] {
            if (QWidget* m = QApplication::activeModalWidget()) {
                pokazane << m->objectName();
                m->close();
            }
        });
        czujka.start();
        glowne::UstawieniaOkna u;
        u.okno = okno;
        glowne::OtworzOkno(u);
        czujka.stop();
        QVERIFY2(pokazane.isEmpty(), qPrintable(pokazane.join(", ")));
        QTEST(p.fx.messages.texts().value(0), "komunikat");
        QCOMPARE(p.fx.messages.texts().size(), 1);
    }
};
TAVREL_TEST(RozliczeniaZNazwyTest)

#include "test_rozliczenia_z_nazwy.moc"
