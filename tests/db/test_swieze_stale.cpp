// The constants database the fixtures take for a fresh installation (also on the server,
// where it is the previous case's, set aside and made again): whatever a case did to its
// own, the next case's is the one the program's first start makes (the same tables and
// columns, no rows, the row numbers from the start).
#include "core/globals.h"
#include "db/deklaracje_tabel.h"
#include "db/tabele.h"
#include "support/fixture.h"
#include "support/swieze_stale.h"
#include "support/testmain.h"

#include <QDir>
#include <QTest>

using namespace tavrel;
using namespace tavrel::test;

namespace {

const char* const StaleSwiezeSciezka = R"(R:\Dane\Stale.mdb)";

// What a case does to its constants: rows, a column added, a table added.
void zmienStale(const sql::Database& b, const QString& zmiana) {
    if (zmiana == QLatin1String("wiersze")) {
        b.insert(QStringLiteral("PIW"), {{"IDPIW", "1401"}, {"NAZWA", "Powiatowy Inspektorat Weterynarii"}});
        b.insert(QStringLiteral("PIW"), {{"IDPIW", "1402"}, {"NAZWA", "Drugi"}});
    } else if (zmiana == QLatin1String("kolumna")) {
        b.addColumn(QStringLiteral("PIW"), {QStringLiteral("W"), sql::Typ::Text, 50, true});
        b.insert(QStringLiteral("PIW"), {{"IDPIW", "1401"}, {"W", "Łodzi"}});
    } else if (zmiana == QLatin1String("tabela")) {
        b.createTable({QStringLiteral("Dodana"), {{QStringLiteral("Nazwa"), sql::Typ::Text, 20, true}}});
    }
}

}  // namespace

class SwiezeStaleTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void theNextCaseStartsFromAFreshInstallation_data() {
        QTest::addColumn<QString>("zmiana");
        QTest::newRow("rows") << QStringLiteral("wiersze");
        QTest::newRow("a column") << QStringLiteral("kolumna");
        QTest::newRow("a table") << QStringLiteral("tabela");
        QTest::newRow("nothing") << QString();
    }
    void theNextCaseStartsFromAFreshInstallation() {
        QFETCH(QString, zmiana);
        {
            Fixture fx;
            QDir().mkpath(fx.local(R"(R:\Dane)"));
            const sql::Database b = SwiezeStale(fx.local(StaleSwiezeSciezka));
            zmienStale(b, zmiana);
        }
        Fixture fx;
        QDir().mkpath(fx.local(R"(R:\Dane)"));
        const sql::Database kopia = SwiezeStale(fx.local(StaleSwiezeSciezka));
        // The program's own installation, beside it.
        const sql::Database wlasna = sql::Database::create(fx.local(R"(R:\Dane\Wlasna.mdb)"));
        db::utworzBrakujaceTabele(wlasna, db::tabeleStale());
        QStringList tabele = kopia.tables(), tabeleWlasnej = wlasna.tables();
        tabele.sort(Qt::CaseInsensitive);
        tabeleWlasnej.sort(Qt::CaseInsensitive);
        QCOMPARE(tabele, tabeleWlasnej);
        for (const QString& t : std::as_const(tabele)) {
            QCOMPARE(kopia.columns(t), wlasna.columns(t));
            QCOMPARE(kopia.scalar(QStringLiteral("SELECT count(*) FROM ") + t).toInt(), 0);
        }
        QCOMPARE(kopia.insert(QStringLiteral("PIW"), {{"IDPIW", "1401"}}),
                 wlasna.insert(QStringLiteral("PIW"), {{"IDPIW", "1401"}}));
    }
};

TAVREL_TEST(SwiezeStaleTest)
#include "test_swieze_stale.moc"
