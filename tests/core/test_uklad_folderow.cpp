// The programmes' folders stand on the kits: the kit folders (common, billing, summaries)
// include no programme's folder, and no programme includes another programme's folder.
#include "support/strona.h"
#include "support/testmain.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The kits and the kits each may include besides itself: billing and summaries stand on
// common, common on none of them.
const QMap<QString, QStringList>& KitFolderow() {
    static const QMap<QString, QStringList> kity = {
        {QStringLiteral("common"), {}},
        {QStringLiteral("billing"), {QStringLiteral("common")}},
        {QStringLiteral("summaries"), {QStringLiteral("common")}},
    };
    return kity;
}

// Whether a file of folder `z` (the first folder under programmes/) may include one of `do_`.
bool WolnoWlaczyc(const QString& z, const QString& do_) {
    if (z == do_) return true;
    const auto& kity = KitFolderow();
    if (kity.contains(z)) return kity.value(z).contains(do_);
    return kity.contains(do_);
}

// Every include of `korzen`/programmes/ that breaks the folders' order, as
// "path:line: #include ..." (paths relative to `korzen`), in path order.
QStringList ZleWlaczenia(const QString& korzen) {
    static const QRegularExpression wlaczenie(QStringLiteral(R"(^\s*#\s*include\s*"programmes/([^/"]+)/)"));
    const QDir baza(korzen);
    QStringList pliki;
    QDirIterator it(baza.filePath(QStringLiteral("programmes")), {QStringLiteral("*.h"), QStringLiteral("*.cpp")},
                    QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) pliki.append(baza.relativeFilePath(it.next()));
    pliki.sort();
    QStringList zle;
    for (const QString& plik : pliki) {
        const QString folder = plik.section(u'/', 1, 1);
        QFile f(baza.filePath(plik));
        if (!f.open(QIODevice::ReadOnly)) {
            zle.append(plik + QStringLiteral(": not readable"));
            continue;
        }
        int nr = 0;
        while (!f.atEnd()) {
            const QString wiersz = QString::fromUtf8(f.readLine()).trimmed();
            ++nr;
            const auto m = wlaczenie.match(wiersz);
            if (m.hasMatch() && !WolnoWlaczyc(folder, m.captured(1)))
                zle.append(QStringLiteral("%1:%2: %3").arg(plik).arg(nr).arg(wiersz));
        }
    }
    return zle;
}

}  // namespace

class UkladFolderowTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The program's own tree keeps the order.
    void drzewoProgramu() {
        const QStringList zle = ZleWlaczenia(tavrel::test::KatalogZrodel());
        QVERIFY2(zle.isEmpty(), qPrintable(QStringLiteral("\nIncludes across the programmes' folders (%1):\n")
                                               .arg(zle.size()) + zle.join(u'\n')));
    }

    // The rule over a small tree: one file including one header.
    void regula_data() {
        QTest::addColumn<QString>("plik");
        QTest::addColumn<QString>("wlacza");
        QTest::addColumn<bool>("wolno");
        QTest::newRow("programme on common") << "serology/a.cpp" << "common/b.h" << true;
        QTest::newRow("programme on billing") << "rabies/a.cpp" << "billing/b.h" << true;
        QTest::newRow("programme on summaries") << "asf/a.h" << "summaries/b.h" << true;
        QTest::newRow("programme on itself") << "tuberculosis/a.cpp" << "tuberculosis/b.h" << true;
        QTest::newRow("programme's subfolder on its programme") << "vaccination/billing/a.cpp" << "vaccination/b.h"
                                                                << true;
        QTest::newRow("programme's subfolder on the kit") << "serology/summaries/a.cpp" << "summaries/b.h" << true;
        QTest::newRow("billing on common") << "billing/a.cpp" << "common/b.h" << true;
        QTest::newRow("summaries on common") << "summaries/a.cpp" << "common/b.h" << true;
        QTest::newRow("programme on another") << "tuberculosis/a.h" << "serology/b.h" << false;
        QTest::newRow("programme's subfolder on another") << "asf/inspections/a.cpp" << "serology/b.h" << false;
        QTest::newRow("common on a programme") << "common/a.cpp" << "serology/b.h" << false;
        QTest::newRow("billing on a programme") << "billing/a.cpp" << "serology/b.h" << false;
        QTest::newRow("summaries on a programme") << "summaries/a.cpp" << "aujeszky/b.h" << false;
        QTest::newRow("common on billing") << "common/a.cpp" << "billing/b.h" << false;
        QTest::newRow("common on summaries") << "common/a.h" << "summaries/b.h" << false;
        QTest::newRow("billing on summaries") << "billing/a.cpp" << "summaries/b.h" << false;
        QTest::newRow("summaries on billing") << "summaries/a.cpp" << "billing/b.h" << false;
    }
    void regula() {
        QFETCH(QString, plik);
        QFETCH(QString, wlacza);
        QFETCH(bool, wolno);
        QTemporaryDir d;
        const QByteArray linia = "#include \"programmes/" + wlacza.toUtf8() + "\"";
        QVERIFY(tavrel::test::ZapiszPlikDrzewa(d.filePath("programmes/" + plik),
                                               "#pragma once\n#include <QString>\n" + linia + "\n"));
        QVERIFY(tavrel::test::ZapiszPlikDrzewa(d.filePath("programmes/" + wlacza), "#pragma once\n"));
        const QStringList oczekiwane =
            wolno ? QStringList() : QStringList{QStringLiteral("programmes/%1:3: %2").arg(plik, QString::fromUtf8(linia))};
        QCOMPARE(ZleWlaczenia(d.path()), oczekiwane);
    }
};

TAVREL_TEST(UkladFolderowTest)
#include "test_uklad_folderow.moc"
