// Escape has one rule in the program: the frame rule (platform/fokus_w_ramce.*) decides what
// it does in every window, and a window says what is its own only through that rule (a
// further page, its own Escape where nothing in it is open). No other program file handles
// the key itself: a window's keyPressEvent or filter naming Escape would be a second rule,
// met or missed by the order the guards were installed in. Besides the rule, only the guards
// it stands on name the key: the question before typing is dropped (zmiany_ramek.cpp) and
// an open drop-down list closed first (wpisywanie.cpp).
#include "support/strona.h"
#include "support/testmain.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QStringList MiejscaEscape{QStringLiteral("platform/fokus_w_ramce.cpp"), QStringLiteral("platform/zmiany_ramek.cpp"),
                                QStringLiteral("platform/wpisywanie.cpp")};

// Every line of the program's files under `korzen` outside the rule's own that names the
// Escape key, as "path:line: text" in path order.
QStringList DrugieRegulyEscape(const QString& korzen) {
    static const QRegularExpression escape(QStringLiteral(R"(\bKey_Escape\b|QKeySequence\s*::\s*Cancel\b)"));
    const QDir baza(korzen);
    QStringList znalezione;
    for (const QString& plik : tavrel::test::PlikiProgramu(korzen)) {
        if (MiejscaEscape.contains(plik)) continue;
        QFile f(baza.filePath(plik));
        if (!f.open(QIODevice::ReadOnly)) continue;
        const QString zrodlo = QString::fromUtf8(f.readAll());
        const QStringList kod = tavrel::test::BezKomentarzyITekstow(zrodlo).split(u'\n');
        const QStringList wiersze = zrodlo.split(u'\n');
        for (qsizetype i = 0; i < kod.size(); ++i)
            if (kod[i].contains(escape)) znalezione << QStringLiteral("%1:%2: %3").arg(plik).arg(i + 1).arg(wiersze.value(i).trimmed());
    }
    return znalezione;
}

}  // namespace

class JednaRegulaEscapeTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void drzewoProgramu() {
        const QStringList z = DrugieRegulyEscape(tavrel::test::KatalogZrodel());
        QVERIFY2(z.isEmpty(), qPrintable(QStringLiteral("\nEscape handled outside the frame rule (%1):\n").arg(z.size()) +
                                         z.join(u'\n')));
    }

    void regula_data() {
        QTest::addColumn<QString>("plik");
        QTest::addColumn<QString>("wiersz");
        QTest::addColumn<bool>("zly");
        QTest::newRow("a window's own Escape") << "programmes/a/FormA.cpp" << "if (e->key() == Qt::Key_Escape) anuluj();" << true;
        QTest::newRow("the standard cancel") << "core/b.cpp" << "if (e->matches(QKeySequence::Cancel)) reject();" << true;
        QTest::newRow("a comment") << "core/b.cpp" << "// Qt::Key_Escape is the rule's" << false;
        QTest::newRow("a text") << "core/b.cpp" << R"(const char* n = "Key_Escape";)" << false;
        QTest::newRow("the rule") << "platform/fokus_w_ramce.cpp" << "if (k->key() == Qt::Key_Escape) return escape(w);" << false;
        QTest::newRow("through the rule") << "core/b.cpp" << "EscapeOkna(this, [this] { reject(); });" << false;
    }
    void regula() {
        QFETCH(QString, plik);
        QFETCH(QString, wiersz);
        QFETCH(bool, zly);
        QTemporaryDir d;
        QVERIFY(tavrel::test::ZapiszPlikDrzewa(d.filePath(plik), "#include \"x.h\"\n" + wiersz.toUtf8() + "\n"));
        QCOMPARE(DrugieRegulyEscape(d.path()), zly ? QStringList{plik + QStringLiteral(":2: ") + wiersz} : QStringList{});
    }
};

TAVREL_TEST(JednaRegulaEscapeTest)
#include "test_jedna_regula_escape.moc"
