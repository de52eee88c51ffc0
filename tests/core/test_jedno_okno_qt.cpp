// "One of Qt's own dialogs, not a window of the program's" is decided once, by OknoQt
// (platform/desktop/okna/okno_qt.h), so that a dialog type added there reaches every rule that
// leaves Qt's dialogs alone: the focus of the program's windows, the frames inside them, Enter
// as Tab and the guard of typed changes. Judged by what the code does: a function (or a list
// at a file's level) that tests a window for two or more of Qt's dialog types, by their class
// names, a cast to them or their meta-objects, is a second list.
#include "support/strona.h"
#include "support/testmain.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Qt's dialog types a window may be tested for.
const QString& NazwyDialogow() {
    static const QString n = QStringLiteral(
        "QMessageBox|QFileDialog|QAbstractPrintDialog|QPrintDialog|QPageSetupDialog|QPrintPreviewDialog|QInputDialog|QColorDialog|"
        "QFontDialog|QProgressDialog|QErrorMessage");
    return n;
}

// The block a test at `gdzie` of `kod` belongs to: its outermost brace that opens no
// namespace, class or linkage (a function's body, a list's braces at a file's level); -1 at a
// file's level.
qsizetype BlokTestu(const QString& kod, qsizetype gdzie) {
    static const QRegularExpression zakres(
        QStringLiteral(R"((?:\bnamespace(?:\s+[\w:]+)?|\b(?:class|struct|union)\s+\w+[^;{}()]*|\bextern\s+"[^"]*")\s*$)"));
    QList<qsizetype> otwarte;
    for (qsizetype i = 0; i < gdzie; ++i) {
        if (kod[i] == u'{') otwarte << i;
        else if (kod[i] == u'}' && !otwarte.isEmpty()) otwarte.removeLast();
    }
    for (const qsizetype o : otwarte) {
        qsizetype p = o;
        while (p > 0 && kod[p - 1] != u';' && kod[p - 1] != u'{' && kod[p - 1] != u'}') --p;
        if (!zakres.match(kod.mid(p, o - p)).hasMatch()) return o;
    }
    return -1;
}

// Every function or list of the program's files under `korzen` that tests a window for two or
// more of Qt's dialog types beside OknoQt, as "path:line: text" of its first test.
QStringList DrugieListy(const QString& korzen) {
    // a class's name as a text ("inherits", a list of names), a cast to the class, its meta-object
    static const QRegularExpression tekst(QStringLiteral("\"(") + NazwyDialogow() + QStringLiteral(")\""));
    static const QRegularExpression rzut(QStringLiteral(R"(\b(?:qobject_cast|dynamic_cast)\s*<\s*(?:const\s+)?()") + NazwyDialogow() +
                                         QStringLiteral(R"()\s*\*)"));
    static const QRegularExpression meta(QStringLiteral(R"(\b()") + NazwyDialogow() + QStringLiteral(R"()\s*::\s*staticMetaObject\b)"));
    QStringList znalezione;
    const QDir baza(korzen);
    for (const auto& [plik, kod] : tavrel::test::KodProgramu(korzen)) {
        if (plik.startsWith(QLatin1String("platform/desktop/okna/okno_qt."))) continue;
        QFile f(baza.filePath(plik));
        const QString zrodlo = f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
        QHash<qsizetype, QSet<QString>> typy;  // by their blocks
        QHash<qsizetype, qsizetype> pierwszy;
        const auto test = [&](qsizetype g, const QString& typ) {
            const qsizetype b = BlokTestu(kod, g);
            typy[b].insert(typ);
            if (!pierwszy.contains(b) || g < pierwszy[b]) pierwszy[b] = g;
        };
        // a text's quotes stay in the code where a comment's do not
        for (auto it = tekst.globalMatch(zrodlo); it.hasNext();)
            if (const auto m = it.next(); m.capturedStart() < kod.size() && kod[m.capturedStart()] == u'"') test(m.capturedStart(), m.captured(1));
        for (const auto* w : {&rzut, &meta})
            for (auto it = w->globalMatch(kod); it.hasNext();) {
                const auto m = it.next();
                test(m.capturedStart(), m.captured(1));
            }
        QList<qsizetype> miejsca;
        for (auto it = typy.cbegin(); it != typy.cend(); ++it)
            if (it.value().size() >= 2) miejsca << pierwszy.value(it.key());
        znalezione << tavrel::test::MiejscaWPliku(korzen, plik, kod, miejsca);
    }
    return znalezione;
}

}  // namespace

class JednoOknoQtTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void drzewoProgramu() {
        const QStringList z = DrugieListy(tavrel::test::KatalogZrodel());
        QVERIFY2(z.isEmpty(), qPrintable(QStringLiteral("\nQt's own dialogs listed beside OknoQt (%1):\n").arg(z.size()) + z.join(u'\n')));
    }

    void regula_data() {
        QTest::addColumn<QString>("plik");
        QTest::addColumn<QString>("kod");
        QTest::addColumn<int>("wiersz");  // the line found, 0 none
        QTest::newRow("a chain of class names")
            << "platform/desktop/klawisze/a.cpp"
            << "bool wlasne(const QWidget* okno) {\n    return !qobject_cast<const QMessageBox*>(okno) && !okno->inherits(\"QFileDialog\") &&\n"
               "           !okno->inherits(\"QInputDialog\");\n}"
            << 3;
        QTest::newRow("a loop over a list of names")
            << "platform/desktop/klawisze/b.cpp"
            << "bool f(const QWidget* w) {\n    for (const char* n : {\"QFileDialog\", \"QPageSetupDialog\"})\n        if (w->inherits(n)) return false;\n"
               "    return true;\n}"
            << 3;
        QTest::newRow("tests one after another")
            << "mainwindow/c.cpp"
            << "void f(QWidget* w) {\n    if (qobject_cast<QMessageBox*>(w)) return;\n    if (qobject_cast<QColorDialog*>(w)) return;\n    g(w);\n}" << 3;
        QTest::newRow("a list at the file's level")
            << "platform/d.cpp" << "namespace tavrel {\nconst char* const Qt[] = {\"QPrintPreviewDialog\", \"QAbstractPrintDialog\"};\n}" << 3;
        QTest::newRow("a class's member")
            << "platform/e.h"
            << "class S {\n    bool qt(const QWidget* w) const { return w->metaObject() == &QFontDialog::staticMetaObject || w->inherits(\"QProgressDialog\"); }\n};"
            << 3;
        QTest::newRow("one type alone: a message box") << "platform/f.cpp" << "void f(QWidget* w) {\n    if (qobject_cast<QMessageBox*>(w)) pokaz(w);\n}" << 0;
        QTest::newRow("two functions of one type each")
            << "platform/g.cpp" << "bool a(QObject* o) { return qobject_cast<QMessageBox*>(o); }\nbool b(QObject* o) { return o->inherits(\"QFileDialog\"); }"
            << 0;
        QTest::newRow("a dialog used, not tested for")
            << "platform/h.cpp" << "void f() {\n    QMessageBox::information(nullptr, t, t);\n    QFileDialog::getOpenFileName(nullptr);\n}" << 0;
        QTest::newRow("a comment") << "platform/i.cpp" << "// not a \"QMessageBox\" nor a \"QFileDialog\"\nint x;" << 0;
        QTest::newRow("the one function") << "platform/desktop/okna/okno_qt.cpp" << "bool OknoQt(const QWidget* w) { return w->inherits(\"QMessageBox\") || w->inherits(\"QFileDialog\"); }" << 0;
    }
    void regula() {
        QFETCH(QString, plik);
        QFETCH(QString, kod);
        QFETCH(int, wiersz);
        QTemporaryDir d;
        const QString zle = tavrel::test::MiejsceNaWierszu(d.path(), plik, kod, wiersz, DrugieListy);
        QVERIFY2(zle.isEmpty(), qPrintable(zle));
    }
};

TAVREL_TEST(JednoOknoQtTest)
#include "test_jedno_okno_qt.moc"
