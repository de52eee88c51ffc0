// A private header (its name ends in "_p.h", as Qt's private headers do) holds a layer's
// internals: only the sources of its own folder include it, and never a header but another
// private one of that folder, so that the internals never travel with a public header.
#include "support/strona.h"
#include "support/testmain.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QStringList FolderyDrzewa{QStringLiteral("app"),        QStringLiteral("bench"),   QStringLiteral("core"),
                                QStringLiteral("db"),         QStringLiteral("dictionaries"), QStringLiteral("exports"),
                                QStringLiteral("mainwindow"), QStringLiteral("plans"),   QStringLiteral("platform"),
                                QStringLiteral("programmes"), QStringLiteral("tests")};

// Whether `plik` may include the private header `naglowek` (both relative to the tree's root).
bool WolnoWlaczyc(const QString& plik, const QString& naglowek) {
    const auto folder = [](const QString& p) { return p.section(u'/', 0, -2); };
    if (folder(plik) != folder(naglowek)) return false;
    return plik.endsWith(QLatin1String(".cpp")) || plik.endsWith(QLatin1String("_p.h"));
}

// Every include of a private header under `korzen` that the rule forbids, as
// "path:line: #include ...", in path order.
QStringList ZleWlaczenia(const QString& korzen) {
    static const QRegularExpression wlaczenie(QStringLiteral("^\\s*#\\s*include\\s*\"([^\"]+_p\\.h)\""));
    const QDir baza(korzen);
    QStringList pliki;
    for (const QString& folder : FolderyDrzewa) {
        if (!baza.exists(folder)) continue;
        QDirIterator it(baza.filePath(folder), {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) pliki.append(baza.relativeFilePath(it.next()));
    }
    pliki.sort();
    QStringList zle;
    for (const QString& plik : pliki) {
        QFile f(baza.filePath(plik));
        if (!f.open(QIODevice::ReadOnly)) continue;
        int nr = 0;
        while (!f.atEnd()) {
            const QString wiersz = QString::fromUtf8(f.readLine()).trimmed();
            ++nr;
            const auto m = wlaczenie.match(wiersz);
            if (m.hasMatch() && !WolnoWlaczyc(plik, m.captured(1)))
                zle.append(QStringLiteral("%1:%2: %3").arg(plik).arg(nr).arg(wiersz));
        }
    }
    return zle;
}

}  // namespace

class NaglowkiPrywatneTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The program's tree keeps its private headers to their folders' sources.
    void drzewoProgramu() {
        const QStringList zle = ZleWlaczenia(tavrel::test::KatalogZrodel());
        QVERIFY2(zle.isEmpty(), qPrintable(QStringLiteral("\nPrivate headers included outside their layer (%1):\n")
                                               .arg(zle.size()) + zle.join(u'\n')));
        // The database layer's server link is one of them.
        QVERIFY(QFile::exists(tavrel::test::KatalogZrodel() + QStringLiteral("/platform/sql/lacze_serwera_p.h")));
    }

    // The rule over a small tree: one file including one private header.
    void regula_data() {
        QTest::addColumn<QString>("plik");
        QTest::addColumn<bool>("wolno");
        QTest::newRow("a source of its folder") << "platform/sql/database.cpp" << true;
        QTest::newRow("another private header of its folder") << "platform/sql/inne_p.h" << true;
        QTest::newRow("a public header of its folder") << "platform/sql/database.h" << false;
        QTest::newRow("a source of another folder") << "db/maszyneria.cpp" << false;
        QTest::newRow("a test") << "tests/platform/test_database.cpp" << false;
    }
    void regula() {
        QFETCH(QString, plik);
        QFETCH(bool, wolno);
        QTemporaryDir d;
        const QByteArray linia = "#include \"platform/sql/lacze_serwera_p.h\"";
        QVERIFY(tavrel::test::ZapiszPlikDrzewa(d.filePath(plik), "#pragma once\n" + linia + "\n"));
        QVERIFY(tavrel::test::ZapiszPlikDrzewa(d.filePath("platform/sql/lacze_serwera_p.h"), "#pragma once\n"));
        const QStringList oczekiwane =
            wolno ? QStringList() : QStringList{QStringLiteral("%1:2: %2").arg(plik, QString::fromUtf8(linia))};
        QCOMPARE(ZleWlaczenia(d.path()), oczekiwane);
    }
};

TAVREL_TEST(NaglowkiPrywatneTest)
#include "test_naglowki_prywatne.moc"
