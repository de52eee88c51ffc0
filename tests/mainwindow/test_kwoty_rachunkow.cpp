// Every box of money of every bill window the main window opens by name, in each state its
// own buttons reach (ObejdzStany: the settlements' in-window bills, the bill editors, the
// rates windows), found by what makes a box one of money, in a district where the clerk types
// a bill's amounts: "12,345" typed into each, then the state's save or print pressed
// (WadyKwotWOknie): refused by the box's caption, nothing stored, nothing printed. The bill
// editors no registered window opens (the rabies and vaccination ones) are walked so by their
// programmes' tests.
#include "kazde_okno.h"
#include "support/kwoty_w_oknie.h"
#include "support/na_ekranie.h"
#include "support/testmain.h"

#include "programmes/billing/okna_rozliczen.h"

#include <QTest>

using namespace tavrel;

class KwotyRachunkowTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void everyBoxOfMoneyRefusesAThirdPlaceByItsCaption() {
        const test::Pulpit pulpit(QSize(1280, 800));
        QStringList wady, stany;
        int pol = 0;
        rozliczenia::UstawDrukowanieRachunkow([&wady](const report::Report& r, bool) { wady << QStringLiteral("printed ") + r.templateName; });
        const test::Ogladaj stan = [&](QWidget* w, const QString& s) {
            const int bylo = pol;
            wady << test::WadyKwotWOknie(w, s, &pol);
            if (pol > bylo) stany << s;
        };
        test::KazdeOkno(
            0, 1,
            [&](QWidget* w, const QString& nazwa) {
                stan(w, nazwa);
                test::ObejdzStany(w, nazwa, stan, 2);
            },
            {}, QStringLiteral("1061"));
        rozliczenia::UstawDrukowanieRachunkow({});
        for (const QString& w : std::as_const(wady)) qInfo("%s", qPrintable(w));
        qInfo("%d boxes of money typed into in %lld states: %s", pol, static_cast<long long>(stany.size()),
              qPrintable(stany.join(QStringLiteral(", "))));
        QVERIFY2(wady.isEmpty(), qPrintable(wady.join(u'\n')));
        // the rates windows of four programmes, the editors of four, two in-window bills
        QVERIFY2(stany.size() >= 10, qPrintable(stany.join(u' ')));
        QVERIFY(pol >= 90);
    }
};
TAVREL_TEST(KwotyRachunkowTest)

#include "test_kwoty_rachunkow.moc"
