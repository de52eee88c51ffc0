// A guard's mark on a widget (a child object of the widget's that a guard's work hangs on,
// one of a name on the widget) is put, found and taken away by platform/desktop/znak_strazy.h
// alone: found by its name, never by a search for its class, which for a class of no
// meta-object of its own takes any child object for it. Judged by what the code does: a
// search among a widget's own children for a plain object or for an object of the program's
// own class (not a control's, which a window finds by its name) is a mark found by hand.
#include "support/strona.h"
#include "support/testmain.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Every mark found by hand in the program's files under `korzen`, as "path:line: text".
QStringList ZnakiRecznie(const QString& korzen) {
    static const QRegularExpression szukanie(
        QStringLiteral(R"(\bfindChild(?:ren)?\s*<\s*(?:const\s+)?(QObject|(?!Q[A-Z])[A-Z]\w*)\s*\*\s*>\s*\(([^;]*?)\bFindDirectChildrenOnly\b)"));
    QStringList znalezione;
    for (const auto& [plik, kod] : tavrel::test::KodProgramu(korzen)) {
        if (plik.startsWith(QLatin1String("platform/desktop/znak_strazy."))) continue;
        QList<qsizetype> miejsca;
        for (auto it = szukanie.globalMatch(kod); it.hasNext();) miejsca << it.next().capturedStart();
        znalezione << tavrel::test::MiejscaWPliku(korzen, plik, kod, miejsca);
    }
    return znalezione;
}

}  // namespace

class JedenZnakStrazyTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void drzewoProgramu() {
        const QStringList z = ZnakiRecznie(tavrel::test::KatalogZrodel());
        QVERIFY2(z.isEmpty(), qPrintable(QStringLiteral("\nA guard's mark found beside ZnakNa (%1):\n").arg(z.size()) + z.join(u'\n')));
    }

    void regula_data() {
        QTest::addColumn<QString>("plik");
        QTest::addColumn<QString>("kod");
        QTest::addColumn<int>("wiersz");  // the line found, 0 none
        QTest::newRow("a plain object by its name")
            << "platform/desktop/klawisze/a.cpp"
            << "static A* z(QWidget* okno) {\n    auto* w = static_cast<A*>(okno->findChild<QObject*>(Nazwa(), Qt::FindDirectChildrenOnly));\n"
               "    return w ? w : new A(okno);\n}"
            << 3;
        QTest::newRow("an object of the program's class")
            << "platform/desktop/geometria/b.cpp"
            << "void f(QLabel* l) {\n    if (!l->findChild<Wysokosc*>(QString(), Qt::FindDirectChildrenOnly)) l->installEventFilter(new Wysokosc(l));\n}"
            << 3;
        QTest::newRow("over two lines, as a frame's")
            << "programmes/common/c.cpp"
            << "S* z(const QWidget* r) {\n    return r->findChild<StrazZmian*>(QStringLiteral(\"StrazZmian\"),\n"
               "                                     Qt::FindDirectChildrenOnly);\n}"
            << 3;
        QTest::newRow("every such child") << "core/d.cpp" << "for (QObject* o : w->findChildren<QObject*>(QString(), Qt::FindDirectChildrenOnly)) delete o;" << 2;
        QTest::newRow("a control by its name")
            << "platform/desktop/geometria/e.cpp" << "auto* s = okno->findChild<QScrollArea*>(QLatin1String(NazwaPrzewijania), Qt::FindDirectChildrenOnly);" << 0;
        QTest::newRow("a window of the program's anywhere below") << "plans/f.cpp" << "auto* okno = rodzic->findChild<FormPlanLekarz*>();" << 0;
        QTest::newRow("through the one file") << "platform/desktop/pola/g.cpp" << "Obrys* obrys(const QWidget* p) { return ZnakNa<Obrys>(p, NazwaObrysu); }" << 0;
        QTest::newRow("the one file") << "platform/desktop/znak_strazy.cpp"
                                      << "QObject* ZnakNa(const QObject* w, const char* n) { return w->findChild<QObject*>(QLatin1String(n), Qt::FindDirectChildrenOnly); }"
                                      << 0;
    }
    void regula() {
        QFETCH(QString, plik);
        QFETCH(QString, kod);
        QFETCH(int, wiersz);
        QTemporaryDir d;
        const QString zle = tavrel::test::MiejsceNaWierszu(d.path(), plik, kod, wiersz, ZnakiRecznie);
        QVERIFY2(zle.isEmpty(), qPrintable(zle));
    }
};

TAVREL_TEST(JedenZnakStrazyTest)
#include "test_jeden_znak_strazy.moc"
