// No circle of includes between the program's files. A header and the source of the same
// path and name (platform/database.h and platform/database.cpp) are one unit: a unit stands
// on another when one of its files includes the other's header, so that two sources that
// include each other's header (the one calling the other back) stand on each other. The
// program's folders are counted (app/, core/, db/, dictionaries/, exports/, mainwindow/,
// plans/, platform/, programmes/), the tests not; only the quoted includes of the source
// tree ("platform/database.h") are edges, Qt's and the system's headers are not.
//
// A circle is broken as the tree's were: the window that calls its opener back does so
// through a header of its own or hands its answer back, the part both use moves into a
// file of its own.
#include "support/strona.h"
#include "support/testmain.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <functional>

namespace {

const QStringList FolderyProgramu{QStringLiteral("app"),        QStringLiteral("core"),       QStringLiteral("db"),
                                  QStringLiteral("dictionaries"), QStringLiteral("exports"),  QStringLiteral("mainwindow"),
                                  QStringLiteral("plans"),      QStringLiteral("platform"),   QStringLiteral("programmes")};

// The units of the program's folders under `korzen` (a path without its extension) and
// the units each stands on.
QMap<QString, QSet<QString>> Wlaczenia(const QString& korzen) {
    static const QRegularExpression wlaczenie(QStringLiteral("^\\s*#\\s*include\\s*\"([^\"]+)\\.(?:h|cpp)\""));
    const QDir baza(korzen);
    QStringList pliki;
    for (const QString& folder : FolderyProgramu) {
        if (!baza.exists(folder)) continue;
        QDirIterator it(baza.filePath(folder), {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) pliki.append(baza.relativeFilePath(it.next()));
    }
    QMap<QString, QSet<QString>> graf;
    for (const QString& plik : pliki) graf[plik.section(u'.', 0, -2)];
    for (const QString& plik : pliki) {
        const QString jednostka = plik.section(u'.', 0, -2);
        QFile f(baza.filePath(plik));
        if (!f.open(QIODevice::ReadOnly)) continue;
        while (!f.atEnd()) {
            const auto m = wlaczenie.match(QString::fromUtf8(f.readLine()));
            if (!m.hasMatch()) continue;
            const QString cel = m.captured(1);
            if (cel != jednostka && graf.contains(cel)) graf[jednostka].insert(cel);
        }
    }
    return graf;
}

// The circles: each set of two or more units that stand on one another, its units in
// order, the circles in the order of their first units.
QList<QStringList> Kregi(const QMap<QString, QSet<QString>>& graf) {
    // Tarjan's strongly connected components.
    QHash<QString, int> numer, najnizszy;
    QStringList stos;
    QSet<QString> naStosie;
    QList<QStringList> kregi;
    int licznik = 0;
    std::function<void(const QString&)> odwiedz = [&](const QString& v) {
        numer[v] = najnizszy[v] = licznik++;
        stos.append(v);
        naStosie.insert(v);
        QStringList nastepne(graf.value(v).begin(), graf.value(v).end());
        nastepne.sort();
        for (const QString& w : nastepne) {
            if (!numer.contains(w)) {
                odwiedz(w);
                najnizszy[v] = std::min(najnizszy[v], najnizszy[w]);
            } else if (naStosie.contains(w)) {
                najnizszy[v] = std::min(najnizszy[v], numer[w]);
            }
        }
        if (najnizszy[v] != numer[v]) return;
        QStringList krag;
        for (;;) {
            const QString w = stos.takeLast();
            naStosie.remove(w);
            krag.append(w);
            if (w == v) break;
        }
        if (krag.size() < 2) return;
        krag.sort();
        kregi.append(krag);
    };
    for (auto it = graf.cbegin(); it != graf.cend(); ++it)
        if (!numer.contains(it.key())) odwiedz(it.key());
    std::sort(kregi.begin(), kregi.end(), [](const QStringList& a, const QStringList& b) { return a.first() < b.first(); });
    return kregi;
}

QString Opis(const QList<QStringList>& kregi) {
    QStringList l;
    for (const QStringList& k : kregi) l.append(k.join(QStringLiteral(" <-> ")));
    return l.join(u'\n');
}

}  // namespace

class KregiWlaczenTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The program's own tree: no circle at all.
    void drzewoProgramu() {
        const QList<QStringList> kregi = Kregi(Wlaczenia(tavrel::test::KatalogZrodel()));
        QVERIFY2(kregi.isEmpty(), qPrintable(QStringLiteral("\nCircles of includes between the program's files (%1):\n")
                                                 .arg(kregi.size()) + Opis(kregi)));
    }

    // The rule over a small tree: each file of it with the headers it includes.
    void regula_data() {
        QTest::addColumn<QStringList>("pliki");  // "path: included, included ..."
        QTest::addColumn<QString>("kregi");      // the circles found, one a line
        QTest::newRow("a source on its own header and another's") << QStringList{
            "core/a.h:", "core/a.cpp: core/a.h core/b.h", "core/b.h:", "core/b.cpp: core/b.h"} << "";
        QTest::newRow("two sources on each other's headers") << QStringList{
            "mainwindow/a.h:", "mainwindow/a.cpp: mainwindow/b.h", "mainwindow/b.h:", "mainwindow/b.cpp: mainwindow/a.h"}
                                                             << "mainwindow/a <-> mainwindow/b";
        QTest::newRow("three units round, across folders") << QStringList{
            "platform/a.h:", "platform/a.cpp: core/b.h", "core/b.h:", "core/b.cpp: db/c.h", "db/c.h:",
            "db/c.cpp: platform/a.h"} << "core/b <-> db/c <-> platform/a";
        QTest::newRow("a header on the header that includes it") << QStringList{
            "core/a.h: core/b.h", "core/b.h: core/a.h"} << "core/a <-> core/b";
        QTest::newRow("a chain without a way back") << QStringList{
            "core/a.cpp: core/b.h", "core/b.h:", "core/b.cpp: core/c.h", "core/c.h:"} << "";
        QTest::newRow("a test including both is no circle") << QStringList{
            "core/a.h:", "core/b.h:", "tests/core/t.cpp: core/a.h core/b.h", "tests/core/t.h: tests/core/t.cpp"}
                                                            << "";
        QTest::newRow("Qt's and the system's headers are not counted") << QStringList{
            "core/a.cpp: QString", "core/a.h:"} << "";
    }
    void regula() {
        QFETCH(QStringList, pliki);
        QFETCH(QString, kregi);
        QTemporaryDir d;
        for (const QString& p : pliki) {
            QByteArray tresc = "#pragma once\n#include <QString>\n";
            for (const QString& w : p.section(u':', 1).split(u' ', Qt::SkipEmptyParts))
                tresc += "#include \"" + w.toUtf8() + "\"\n";
            QVERIFY(tavrel::test::ZapiszPlikDrzewa(d.filePath(p.section(u':', 0, 0)), tresc));
        }
        QCOMPARE(Opis(Kregi(Wlaczenia(d.path()))), kregi);
    }
};

TAVREL_TEST(KregiWlaczenTest)
#include "test_kregi_wlaczen.moc"
