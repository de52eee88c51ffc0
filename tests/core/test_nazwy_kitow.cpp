// A name a kit gives (programmes/common, billing, summaries and their sub-kits) says what its
// code does, not which programme the code came from: no name a kit declares that ends in a
// programme's suffix (Ser, Gr, Auj, …) is called from two programme folders, where whoever
// reads it in the second would take it for the first one's own and a change made for one
// would reach the other unseen. So a kit's rule that adds to a namesake names what it adds
// (ZapiszProbkeZWynikami stores a sample with its result rows, KontekstKontroliProbki is
// what the sample checks compare with), and one that differs from it only in a value takes
// the value (ZapiszSiedzibe given its duplicate test, PartiaIstnieje the refusal's number).
#include "support/strona.h"
#include "support/testmain.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The endings that name a programme, as the names of the programmes' own folders carry them.
const QRegularExpression& NazwaZSufiksem() {
    static const QRegularExpression r(QStringLiteral(
        R"(\b[A-Za-z_][A-Za-z0-9_]*[a-z0-9](?:Ser|Gr|Auj|Btv|BTV|Asf|ASF|Asf14|ASF14|Csf|CSF|CSF14|Aiv|AIV|)"
        R"(Wlosien|Wsc|WSC|Szczep|PLW|Salmonella)\b)"));
    return r;
}

// The kit folders under programmes/; any other folder there is a programme's.
const QStringList Kity{QStringLiteral("common"), QStringLiteral("billing"), QStringLiteral("summaries")};
// The folders below the programmes: a name a kit uses and one of these holds was declared there.
const QStringList Nizsze{QStringLiteral("platform"), QStringLiteral("core"), QStringLiteral("db"),
                         QStringLiteral("dictionaries"), QStringLiteral("plans")};

// The names under `korzen` that a kit holds, no folder below the programmes holds, and two
// or more programme folders use, each as "name: kit, …; programme, …", in name order;
// comments and texts are not read.
QStringList NazwyProgramowWKitach(const QString& korzen) {
    struct Miejsca {
        QSet<QString> kity, programy;
        bool nizej = false;
    };
    QMap<QString, Miejsca> nazwy;
    const QDir baza(korzen);
    for (const QString& plik : tavrel::test::PlikiProgramu(korzen)) {
        const QStringList czesci = plik.split(u'/');
        const bool wProgramach = czesci.size() > 2 && czesci[0] == QLatin1String("programmes");
        if (!wProgramach && !Nizsze.contains(czesci[0])) continue;
        QFile f(baza.filePath(plik));
        if (!f.open(QIODevice::ReadOnly)) continue;
        const QString kod = tavrel::test::BezKomentarzyITekstow(QString::fromUtf8(f.readAll()));
        for (auto it = NazwaZSufiksem().globalMatch(kod); it.hasNext();) {
            Miejsca& m = nazwy[it.next().captured()];
            if (!wProgramach) m.nizej = true;
            else if (Kity.contains(czesci[1])) m.kity.insert(czesci[1]);
            else m.programy.insert(czesci[1]);
        }
    }
    QStringList znalezione;
    for (auto it = nazwy.cbegin(); it != nazwy.cend(); ++it) {
        const Miejsca& m = it.value();
        if (m.kity.isEmpty() || m.nizej || m.programy.size() < 2) continue;
        QStringList kity = m.kity.values(), programy = m.programy.values();
        kity.sort();
        programy.sort();
        znalezione << it.key() + QStringLiteral(": ") + kity.join(QStringLiteral(", ")) + QStringLiteral("; ") +
                          programy.join(QStringLiteral(", "));
    }
    return znalezione;
}

}  // namespace

class NazwyKitowTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void drzewoProgramu() {
        const QStringList z = NazwyProgramowWKitach(tavrel::test::KatalogZrodel());
        QVERIFY2(z.isEmpty(),
                 qPrintable(QStringLiteral("\nKit names ending in a programme's suffix that two programmes call (%1):\n")
                                .arg(z.size()) +
                            z.join(u'\n')));
    }

    void regula_data() {
        QTest::addColumn<QVariantMap>("pliki");
        QTest::addColumn<QStringList>("znalezione");
        const QByteArray zapis = "void ZapiszProbkeSer();\n";
        const QByteArray wolanie = "void f() { wspolne::ZapiszProbkeSer(); }\n";
        QTest::newRow("a kit's name two programmes call")
            << QVariantMap{{"programmes/common/a.h", zapis},
                           {"programmes/serology/b.cpp", wolanie},
                           {"programmes/tuberculosis/c.cpp", wolanie}}
            << QStringList{QStringLiteral("ZapiszProbkeSer: common; serology, tuberculosis")};
        QTest::newRow("the billing kit's, another programme's suffix")
            << QVariantMap{{"programmes/billing/a.h", "struct StawkiAuj {};\n"},
                           {"programmes/aujeszky/b.cpp", "rozliczenia::StawkiAuj s;\n"},
                           {"programmes/csf/c.cpp", "rozliczenia::StawkiAuj s;\n"}}
            << QStringList{QStringLiteral("StawkiAuj: billing; aujeszky, csf")};
        QTest::newRow("a sub-kit's")
            << QVariantMap{{"programmes/common/bydlo/a.h", "struct KontekstProbkiSer {};\n"},
                           {"programmes/serology/b.cpp", "KontekstProbkiSer k;\n"},
                           {"programmes/tuberculosis/c.cpp", "KontekstProbkiSer k;\n"}}
            << QStringList{QStringLiteral("KontekstProbkiSer: common; serology, tuberculosis")};
        QTest::newRow("one programme calls it")
            << QVariantMap{{"programmes/common/a.h", zapis},
                           {"programmes/serology/b.cpp", wolanie},
                           {"programmes/serology/summaries/c.cpp", wolanie}}
            << QStringList{};
        QTest::newRow("declared below the programmes")
            << QVariantMap{{"db/a.h", "sql::Table KolumnyPartiaSer();\n"},
                           {"programmes/common/b.cpp", "auto t = db::KolumnyPartiaSer();\n"},
                           {"programmes/serology/c.cpp", "auto t = db::KolumnyPartiaSer();\n"},
                           {"programmes/tuberculosis/d.cpp", "auto t = db::KolumnyPartiaSer();\n"}}
            << QStringList{};
        QTest::newRow("named after what it does")
            << QVariantMap{{"programmes/common/a.h", "void ZapiszProbkeZWynikami();\n"},
                           {"programmes/serology/b.cpp", "void f() { wspolne::ZapiszProbkeZWynikami(); }\n"},
                           {"programmes/tuberculosis/c.cpp", "void f() { wspolne::ZapiszProbkeZWynikami(); }\n"}}
            << QStringList{};
        QTest::newRow("in a comment and a text")
            << QVariantMap{{"programmes/common/a.h", zapis},
                           {"programmes/serology/b.cpp", "// as ZapiszProbkeSer writes it\n"},
                           {"programmes/tuberculosis/c.cpp", "const char* t = \"ZapiszProbkeSer\";\n"}}
            << QStringList{};
        QTest::newRow("the letters inside a name")
            << QVariantMap{{"programmes/common/a.h", "void UstawSerie(); void Podgr();\n"},
                           {"programmes/serology/b.cpp", "void f() { UstawSerie(); Podgr(); }\n"},
                           {"programmes/tuberculosis/c.cpp", "void f() { UstawSerie(); Podgr(); }\n"}}
            << QStringList{};
    }
    void regula() {
        QFETCH(QVariantMap, pliki);
        QFETCH(QStringList, znalezione);
        QTemporaryDir d;
        for (auto it = pliki.cbegin(); it != pliki.cend(); ++it)
            QVERIFY(tavrel::test::ZapiszPlikDrzewa(d.filePath(it.key()), it.value().toByteArray()));
        QCOMPARE(NazwyProgramowWKitach(d.path()), znalezione);
    }
};

TAVREL_TEST(NazwyKitowTest)
#include "test_nazwy_kitow.moc"
