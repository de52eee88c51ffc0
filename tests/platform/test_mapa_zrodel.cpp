// The README's Layout is the map of the sources: it names every room of platform/ and every
// file in them with its subject, so that a reader looking for where a rule is decided finds
// the file from it, and a file added to platform/ without its line on the map fails here. A
// file is named by its own name ("akt_p.h"), by its unit's ("akt.*": the header, its source
// and the private header of that name), or, for a source, by its header's ("errors.h" names
// errors.cpp), each with as much of its path before it as the line needs. Nor does the map
// name a file the tree no longer holds.
#include "support/strona.h"
#include "support/testmain.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The Layout of the README under `korzen`: from its heading to the next of its rank.
QString Uklad(const QString& korzen) {
    QFile f(QDir(korzen).filePath(QStringLiteral("README.md")));
    if (!f.open(QIODevice::ReadOnly)) return {};
    const QString tekst = QString::fromUtf8(f.readAll());
    const qsizetype od = tekst.indexOf(QLatin1String("\n## Layout\n"));
    if (od < 0) return {};
    const qsizetype doKonca = tekst.indexOf(QLatin1String("\n## "), od + 1);
    return tekst.mid(od, doKonca < 0 ? -1 : doKonca - od);
}

// The names the Layout gives between backticks.
QSet<QString> Nazwy(const QString& uklad) {
    static const QRegularExpression nazwa(QStringLiteral("`([^`\\n]+)`"));
    QSet<QString> n;
    for (auto it = nazwa.globalMatch(uklad); it.hasNext();) n.insert(it.next().captured(1));
    return n;
}

// Whether `sciezka` (from the tree's root) is `nazwa` or ends in it after a "/".
bool KonczySieNa(const QString& sciezka, const QString& nazwa) {
    return sciezka == nazwa || sciezka.endsWith(u'/' + nazwa);
}

// Whether one of `nazwy` names the file `plik` of the tree (see above).
bool Nazwany(const QString& plik, const QSet<QString>& nazwy) {
    const QString folder = plik.section(u'/', 0, -2) + u'/';
    const QString nazwaPliku = plik.section(u'/', -1);
    const QString rdzen = nazwaPliku.section(u'.', 0, -2);
    QStringList jak{nazwaPliku, rdzen + QStringLiteral(".*")};
    if (nazwaPliku.endsWith(QLatin1String("_p.h"))) jak << rdzen.chopped(2) + QStringLiteral(".*");
    if (nazwaPliku.endsWith(QLatin1String(".cpp"))) jak << rdzen + QStringLiteral(".h");
    for (const QString& n : nazwy)
        for (const QString& j : std::as_const(jak))
            if (KonczySieNa(folder + j, n)) return true;
    return false;
}

// Every room (a folder) and every header and source of `korzen`'s platform/ that the Layout
// does not name, as its path (a room's with its "/"), in path order.
QStringList Nienazwane(const QString& korzen) {
    const QSet<QString> nazwy = Nazwy(Uklad(korzen));
    const QDir baza(korzen);
    QStringList zle;
    QDirIterator it(baza.filePath(QStringLiteral("platform")), QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString pelna = it.next();
        const QString sciezka = baza.relativeFilePath(pelna);
        if (it.fileInfo().isDir()) {
            const QString pokoj = sciezka + u'/';
            bool jest = false;
            for (const QString& n : nazwy) jest = jest || (n.endsWith(u'/') && KonczySieNa(pokoj, n));
            if (!jest) zle << pokoj;
        } else if ((sciezka.endsWith(QLatin1String(".h")) || sciezka.endsWith(QLatin1String(".cpp"))) &&
                   !Nazwany(sciezka, nazwy)) {
            zle << sciezka;
        }
    }
    zle.sort();
    return zle;
}

// Every file name of the Layout (a name ending in .h, .cpp, .txt, .sh or, for a unit, .*)
// that no file of `korzen`'s tree answers (its build folders aside), in order.
QStringList NazwyBezPlikow(const QString& korzen) {
    static const QRegularExpression plikowa(QStringLiteral(R"(^[\w/.\-]+\.(?:h|cpp|txt|sh|\*)$)"));
    const QDir baza(korzen);
    QStringList pliki = baza.entryList(QDir::Files);
    for (const QString& folder : baza.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (folder.startsWith(QLatin1String("build"))) continue;
        QDirIterator it(baza.filePath(folder), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) pliki << baza.relativeFilePath(it.next());
    }
    QStringList zle;
    for (const QString& n : Nazwy(Uklad(korzen))) {
        if (!plikowa.match(n).hasMatch()) continue;
        bool jest = false;
        for (const QString& p : std::as_const(pliki)) {
            if (n.endsWith(QLatin1String(".*"))) {
                const QString rdzen = n.chopped(2);
                const QString nazwaPliku = p.section(u'/', -1);
                jest = KonczySieNa(p.section(u'/', 0, -2) + u'/' + nazwaPliku.section(u'.', 0, -2), rdzen) ||
                       KonczySieNa(p, rdzen + QStringLiteral("_p.h"));
            } else {
                jest = KonczySieNa(p, n);
            }
            if (jest) break;
        }
        if (!jest) zle << n;
    }
    zle.sort();
    return zle;
}

// Writes a small tree: its README with the Layout `uklad` and the files `pliki`, empty.
bool Drzewo(const QString& korzen, const QByteArray& uklad, const QStringList& pliki) {
    bool ok = tavrel::test::ZapiszPlikDrzewa(korzen + QStringLiteral("/README.md"),
                                             "# Tavrel\n\n## Layout\n" + uklad + "\n## Next\n- `inny.h`\n");
    for (const QString& p : pliki) ok = ok && tavrel::test::ZapiszPlikDrzewa(korzen + u'/' + p, "\n");
    return ok;
}

}  // namespace

class MapaZrodelTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The program's Layout names every room and file of platform/, and no file the tree lacks.
    void drzewoProgramu() {
        const QString korzen = tavrel::test::KatalogZrodel();
        QVERIFY(!Uklad(korzen).isEmpty());
        const QStringList zle = Nienazwane(korzen);
        // (the whole list, which a failure's message would cut)
        for (const QString& z : zle) qWarning("unnamed: %s", qPrintable(z));
        QVERIFY2(zle.isEmpty(), qPrintable(QStringLiteral("\nRooms and files of platform/ the README's Layout does not "
                                                          "name (%1):\n").arg(zle.size()) + zle.join(u'\n')));
        const QStringList bez = NazwyBezPlikow(korzen);
        QVERIFY2(bez.isEmpty(), qPrintable(QStringLiteral("\nNames in the README's Layout no file answers (%1):\n")
                                               .arg(bez.size()) + bez.join(u'\n')));
    }

    // The rule over a small tree: a Layout line and the files it leaves unnamed.
    void regula_data() {
        QTest::addColumn<QByteArray>("uklad");
        QTest::addColumn<QStringList>("pliki");
        QTest::addColumn<QStringList>("nienazwane");
        const QStringList jeden{QStringLiteral("platform/sql/akt.h"), QStringLiteral("platform/sql/akt.cpp"),
                                QStringLiteral("platform/sql/akt_p.h")};
        QTest::newRow("the unit") << QByteArray("- `platform/sql/` the layer: the act `akt.*`") << jeden << QStringList();
        QTest::newRow("the unit by its path")
            << QByteArray("- `sql/`: `platform/sql/akt.*`") << jeden << QStringList();
        QTest::newRow("the header and its source, not the private one")
            << QByteArray("- `platform/sql/`: `akt.h`") << jeden << QStringList{QStringLiteral("platform/sql/akt_p.h")};
        QTest::newRow("each file by its name")
            << QByteArray("- `platform/sql/`: `akt_p.h`, `akt.cpp`") << jeden << QStringList{QStringLiteral("platform/sql/akt.h")};
        QTest::newRow("a source does not name its header")
            << QByteArray("- `platform/sql/`: `akt.cpp`, `akt_p.h`") << jeden << QStringList{QStringLiteral("platform/sql/akt.h")};
        QTest::newRow("another folder's file of that name")
            << QByteArray("- `platform/sql/`: `core/akt.*`") << jeden << jeden;
        QTest::newRow("a room unnamed") << QByteArray("- the act `akt.*`") << jeden << QStringList{QStringLiteral("platform/sql/")};
        QTest::newRow("a name outside the Layout")
            << QByteArray("- `platform/sql/`") << QStringList{QStringLiteral("platform/sql/inny.h")}
            << QStringList{QStringLiteral("platform/sql/inny.h")};
        QTest::newRow("a file of another folder") << QByteArray("- `platform/`") << QStringList{QStringLiteral("core/a.h")}
                                                  << QStringList();
    }
    void regula() {
        QFETCH(QByteArray, uklad);
        QFETCH(QStringList, pliki);
        QFETCH(QStringList, nienazwane);
        QTemporaryDir d;
        QVERIFY(Drzewo(d.path(), "- `platform/` the services\n" + uklad + "\n", pliki));
        nienazwane.sort();
        QCOMPARE(Nienazwane(d.path()), nienazwane);
    }

    // A name of the Layout no file answers is found; a unit, a path's end and a room are answered.
    void nazwyBezPlikow() {
        QTemporaryDir d;
        QVERIFY(Drzewo(d.path(),
                       "- `platform/sql/`: `akt.*`, `sql/stan_p.h`, `stan.*`, `brak.cpp`, `tests/x.sh`, `msg::ask`, "
                       "`KregiWlaczenTest`\n",
                       {QStringLiteral("platform/sql/akt.h"), QStringLiteral("platform/sql/stan_p.h"),
                        QStringLiteral("tests/x.sh")}));
        QCOMPARE(NazwyBezPlikow(d.path()), QStringList{QStringLiteral("brak.cpp")});
    }
};

TAVREL_TEST(MapaZrodelTest)
#include "test_mapa_zrodel.moc"
