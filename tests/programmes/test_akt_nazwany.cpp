// The one box of an act names the act the clerk started, in words that fit it: the herd number
// looked up while another connection holds the herd register, the waiting window says a
// look-up waits, not a save, and the one box that the look-up brought nothing.
#include "db/stado.h"
#include "platform/places.h"
#include "support/kontrolki.h"
#include "support/testmain.h"
#include "support/zegar_z_watku.h"
#include "test_badanie_wspolne.h"
#include "test_niemy_serwer_wspolne.h"
#include "test_partia_wspolne.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QScopeGuard>
#include <QWindow>
#include <utility>

using namespace tavrel;
using namespace tavrel::test;

namespace {

// The window shown and active, as the clerk has it.
bool Aktywne(QWidget* okno) {
    okno->show();
    okno->activateWindow();
    return QTest::qWaitForWindowActive(okno);
}

}  // namespace

class PobranieZZajetegoPlikuTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The serology herd seat's number box left by Tab while another connection holds the year's
    // herd register, the look-up's first file, past the wait's bound (the tests' two seconds):
    // the waiting window says the look-up waits, not a save, and the act ends at the bound
    // with the look-up's one box naming the file and saying that no data was brought in,
    // never that nothing was saved.
    void aHerdNumberLookedUpBehindAHeldFileIsToldAsALookUp() {
        sql::Database::setBusyTimeoutMs(2000);
        const auto granica = qScopeGuard([] { sql::Database::setBusyTimeoutMs(0); });
        Srodowisko s;
        QVERIFY(db::ComTworzBazeStado({Marzec, QStringLiteral("1401"), QStringLiteral("MARZEC")}));
        const QString plik = places::local(db::SciezkaRoku(QStringLiteral("Stado"), QStringLiteral("1401"), 2024));
        QVERIFY(QFileInfo(plik).isFile());
        Srodowisko::partia(g().BazaProgramu, 5);
        s.otworz();
        QVERIFY(Aktywne(s.okno));
        s.klik("ComDodajG");
        auto* nr = s.e("TextNrGospodarstwa");
        QVERIFY(DajFokus(nr));
        nr->setText(QStringLiteral("123456789-001"));
        QTest::qWait(100);
        // (another connection to the file holding its write lock whole, as another program's
        // write does)
        const sql::Database inny = sql::Database::openLocal(plik);
        inny.exec(QStringLiteral("BEGIN EXCLUSIVE"));
        const auto pusc = qScopeGuard([&] { inny.exec(QStringLiteral("ROLLBACK")); });
        s.fx.messages.clear();
        QStringList widziane;
        ZegarZWatku zegar(20, [&] {
            if (QWidget* o = oknoCzekania()) {
                const QString t = o->findChild<QLabel*>(QStringLiteral("LabelCzekanie"))->text();
                if (widziane.isEmpty() || widziane.last() != t) widziane << t;
            }
        });
        zegar.start();
        QTest::keyClick(nr, Qt::Key_Tab);
        QTest::qWait(300);
        zegar.stop();
        QVERIFY2(widziane == QStringList{QStringLiteral("Baza danych jest zajęta przez inne stanowisko: pobranie danych czeka, "
                                                        "aż tamto stanowisko skończy swój zapis.")},
                 qPrintable(widziane.join(QStringLiteral(" / "))));
        QCOMPARE(s.fx.messages.titles(), QStringList{QStringLiteral("POBIERANIE DANYCH")});
        const QString tekst = s.fx.messages.texts().value(0);
        QVERIFY2(tekst.contains(QStringLiteral("Inne stanowisko zapisuje teraz dane w tej bazie (%1).").arg(plik)) &&
                     tekst.endsWith(QStringLiteral("Nie pobrano danych. Spróbuj ponownie za chwilę.")),
                 qPrintable(tekst));
        QCOMPARE(nr->text(), QStringLiteral("123456789-001"));
    }
};
TAVREL_TEST(PobranieZZajetegoPlikuTest)

#include "test_akt_nazwany.moc"
