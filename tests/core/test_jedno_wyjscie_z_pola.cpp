// "Leaving a box" is decided once, by WyjscieZPola (platform/desktop/klawisze/wyjscie_z_pola.h): the
// clerk leaving a field for another control of its window, not the window losing the focus to
// a message box or another program, not a popup, not the "Anuluj" that drops what was typed.
// Every window's work on leaving a box (a lookup, a check, a value derived) goes through it, so
// that a change to what leaving is reaches every window. Judged by what the code does: outside
// the desktop's own rules (platform/), a focus-out met by a condition that does not ask the one
// function, a focusOutEvent of its own not asking it, or a box's editingFinished (which runs
// on Enter and on every focus-out alike) is a second way of deciding it.
#include "support/strona.h"
#include "support/testmain.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The condition of the `if` whose parentheses hold the place `gdzie` of `kod`; empty when the
// place stands in none.
QString Warunek(const QString& kod, qsizetype gdzie) {
    static const QRegularExpression jesli(QStringLiteral(R"(\bif\s*\()"));
    qsizetype od = -1;
    for (auto it = jesli.globalMatch(kod.left(gdzie)); it.hasNext();) od = it.next().capturedEnd() - 1;
    if (od < 0) return {};
    int g = 0;
    for (qsizetype i = od; i < kod.size(); ++i) {
        if (kod[i] == u'(') ++g;
        else if (kod[i] == u')' && --g == 0) return i > gdzie ? kod.mid(od, i - od + 1) : QString();
    }
    return {};
}

// Every place of the program's files under `korzen` outside platform/ where leaving a box is
// decided beside the one function, as "path:line: text" in path order.
QStringList DrugieWyjscia(const QString& korzen) {
    static const QRegularExpression focusOut(QStringLiteral(R"(\bQEvent\s*::\s*FocusOut\b)"));
    static const QRegularExpression handler(QStringLiteral(R"(\bfocusOutEvent\s*\([^;{]*\)\s*(?:override\s*)?\{)"));
    static const QRegularExpression edycja(QStringLiteral(R"(\beditingFinished\b)"));
    static const QRegularExpression jedna(QStringLiteral(R"(\bWyjscieZPola\s*\()"));
    QStringList znalezione;
    for (const auto& [plik, kod] : tavrel::test::KodProgramu(korzen)) {
        if (plik.startsWith(QLatin1String("platform/"))) continue;
        QList<qsizetype> miejsca;
        for (auto it = focusOut.globalMatch(kod); it.hasNext();) {
            const qsizetype g = it.next().capturedStart();
            if (!Warunek(kod, g).contains(jedna)) miejsca << g;
        }
        for (auto it = handler.globalMatch(kod); it.hasNext();) {
            const auto m = it.next();
            if (!tavrel::test::BlokKodu(kod, m.capturedEnd() - 1).contains(jedna)) miejsca << m.capturedStart();
        }
        for (auto it = edycja.globalMatch(kod); it.hasNext();) miejsca << it.next().capturedStart();
        znalezione << tavrel::test::MiejscaWPliku(korzen, plik, kod, miejsca);
    }
    return znalezione;
}

}  // namespace

class JednoWyjscieZPolaTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void drzewoProgramu() {
        const QStringList z = DrugieWyjscia(tavrel::test::KatalogZrodel());
        QVERIFY2(z.isEmpty(), qPrintable(QStringLiteral("\nLeaving a box decided beside WyjscieZPola (%1):\n").arg(z.size()) +
                                         z.join(u'\n')));
    }

    void regula_data() {
        QTest::addColumn<QString>("plik");
        QTest::addColumn<QString>("kod");
        QTest::addColumn<int>("wiersz");  // the line found, 0 none
        QTest::newRow("a focus-out with no test at all")
            << "programmes/a/FormA.cpp"
            << "bool FormA::eventFilter(QObject* o, QEvent* e) {\n    if (o == ui->TextNr && e->type() == QEvent::FocusOut && ui->Frame->isVisible()) {\n"
               "        szukaj();\n    }\n    return false;\n}"
            << 3;
        QTest::newRow("the focus reason checked inline")
            << "programmes/a/FormA.cpp"
            << "bool FormA::eventFilter(QObject* o, QEvent* e) {\n    if (e->type() == QEvent::FocusOut) {\n"
               "        const auto r = static_cast<QFocusEvent*>(e)->reason();\n        if (r != Qt::ActiveWindowFocusReason) sprawdz();\n    }\n"
               "    return false;\n}"
            << 3;
        QTest::newRow("a box's editingFinished") << "programmes/b/FormB.cpp"
                                                 << "    connect(ui->TextDataUr, &QLineEdit::editingFinished, this, [this] { wiek(); });" << 2;
        QTest::newRow("a focusOutEvent of its own")
            << "core/pole.cpp" << "void Pole::focusOutEvent(QFocusEvent* e) {\n    szukaj();\n    QLineEdit::focusOutEvent(e);\n}" << 2;
        QTest::newRow("a helper of the filter's on every focus-out")
            << "programmes/common/k.cpp" << "std::optional<bool> Budynki(QEvent* e) {\n    if (e->type() != QEvent::FocusOut) return std::nullopt;\n    return false;\n}"
            << 3;
        QTest::newRow("through the one function")
            << "programmes/a/FormA.cpp" << "    if (o == ui->TextNr && ui->Frame->isVisible() && WyjscieZPola(e)) szukaj();" << 0;
        QTest::newRow("the kind and the one function")
            << "programmes/a/FormA.cpp" << "    if (o == ui->TextNr && e->type() == QEvent::FocusOut && WyjscieZPola(e)) szukaj();" << 0;
        QTest::newRow("a focusOutEvent asking it")
            << "core/pole.cpp" << "void Pole::focusOutEvent(QFocusEvent* e) {\n    if (WyjscieZPola(e)) szukaj();\n}" << 0;
        QTest::newRow("the desktop's own rules") << "platform/desktop/klawisze/a.cpp" << "    case QEvent::FocusOut:" << 0;
        QTest::newRow("a comment") << "core/a.cpp" << "// QEvent::FocusOut and editingFinished are WyjscieZPola's" << 0;
    }
    void regula() {
        QFETCH(QString, plik);
        QFETCH(QString, kod);
        QFETCH(int, wiersz);
        QTemporaryDir d;
        const QString zle = tavrel::test::MiejsceNaWierszu(d.path(), plik, kod, wiersz, DrugieWyjscia);
        QVERIFY2(zle.isEmpty(), qPrintable(zle));
    }
};

TAVREL_TEST(JednoWyjscieZPolaTest)
#include "test_jedno_wyjscie_z_pola.moc"
