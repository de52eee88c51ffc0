// Enter in a multi-line box has one rule in the program (platform/desktop/klawisze/enter_w_uwagach.*): a
// window states what the key does in a box of its own through that rule, or leaves the box to
// its one default. No other program file handles the key in such a box: a window's filter or
// keyPressEvent asking for Enter where it acts on a multi-line box (its kind named, a text
// cursor moved, a box the forms lay out as multi-line named) would be a second rule, met or
// missed by the order the guards meet events in. Judged by what the code does, not by the
// names of its functions: each function (or class) naming the Enter key and a multi-line box.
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

const QString RegulaEntera = QStringLiteral("platform/desktop/klawisze/enter_w_uwagach.cpp");

// The names of the controls the program's forms under `korzen` lay out as multi-line boxes.
QSet<QString> PolaWieloliniowe(const QString& korzen) {
    static const QRegularExpression pole(QStringLiteral(R"re(<widget\s+class="Q(?:Plain)?TextEdit"\s+name="(\w+)")re"));
    QSet<QString> nazwy;
    for (const QString& folder : {QStringLiteral("core"), QStringLiteral("dictionaries"), QStringLiteral("plans"),
                                  QStringLiteral("programmes"), QStringLiteral("exports"), QStringLiteral("mainwindow")}) {
        QDirIterator it(QDir(korzen).filePath(folder), {QStringLiteral("*.ui")}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile f(it.next());
            if (!f.open(QIODevice::ReadOnly)) continue;
            const QString ui = QString::fromUtf8(f.readAll());
            for (auto m = pole.globalMatch(ui); m.hasNext();) nazwy.insert(m.next().captured(1));
        }
    }
    return nazwy;
}

// The function or class (written from the line's start) holding the place `gdzie` of `kod`:
// its text, or the line itself outside any.
QString Otoczenie(const QString& kod, qsizetype gdzie) {
    static const QRegularExpression poczatek(QStringLiteral(R"(^(?!namespace\b|extern\b)[A-Za-z_~][^;\n]*$)"),
                                             QRegularExpression::MultilineOption);
    qsizetype najblizszy = -1;
    for (auto it = poczatek.globalMatch(kod.left(gdzie)); it.hasNext();) najblizszy = it.next().capturedStart();
    if (najblizszy >= 0) {
        const qsizetype klamra = kod.indexOf(u'{', najblizszy);
        if (klamra >= 0 && klamra < gdzie) {
            const QString blok = tavrel::test::BlokKodu(kod, klamra);
            if (klamra + 1 + blok.size() >= gdzie) return kod.mid(najblizszy, klamra + 1 + blok.size() - najblizszy);
        }
    }
    const qsizetype od = kod.lastIndexOf(u'\n', gdzie) + 1;
    const qsizetype doKonca = kod.indexOf(u'\n', gdzie);
    return kod.mid(od, doKonca < 0 ? -1 : doKonca - od);
}

// Every place of the program's files under `korzen` outside the rule's own where code asks for
// Enter where it acts on a multi-line box, as "path:line: text" in path order.
QStringList DrugieRegulyEntera(const QString& korzen) {
    static const QRegularExpression enter(QStringLiteral(R"(\bKey_(?:Return|Enter)\b)"));
    static const QRegularExpression wieloliniowe(QStringLiteral(
        R"(\bQ(?:Plain)?TextEdit\b|\bPoleWieloliniowe\b|\bQTextCursor\b|(?:\.|->)\s*(?:moveCursor|textCursor|setTextCursor|insertPlainText|toPlainText|setPlainText)\s*\()"));
    const QSet<QString> nazwy = PolaWieloliniowe(korzen);
    static const QRegularExpression identyfikator(QStringLiteral(R"(\b[A-Za-z_]\w*\b)"));
    QStringList znalezione;
    for (const auto& [plik, kod] : tavrel::test::KodProgramu(korzen)) {
        if (plik == RegulaEntera) continue;
        const QStringList wiersze = [&] {
            QFile f(QDir(korzen).filePath(plik));
            return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()).split(u'\n') : QStringList{};
        }();
        QSet<int> juz;
        for (auto it = enter.globalMatch(kod); it.hasNext();) {
            const qsizetype g = it.next().capturedStart();
            const QString otoczenie = Otoczenie(kod, g);
            bool pole = otoczenie.contains(wieloliniowe);
            for (auto n = identyfikator.globalMatch(otoczenie); !pole && n.hasNext();) pole = nazwy.contains(n.next().captured());
            const int w = tavrel::test::WierszKodu(kod, g);
            if (!pole || juz.contains(w)) continue;
            juz.insert(w);
            znalezione << QStringLiteral("%1:%2: %3").arg(plik).arg(w).arg(wiersze.value(w - 1).trimmed());
        }
    }
    return znalezione;
}

}  // namespace

class JednaRegulaEnteraTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void drzewoProgramu() {
        const QStringList z = DrugieRegulyEntera(tavrel::test::KatalogZrodel());
        QVERIFY2(z.isEmpty(), qPrintable(QStringLiteral("\nEnter in a multi-line box handled outside its one rule (%1):\n").arg(z.size()) +
                                         z.join(u'\n')));
    }

    void regula_data() {
        QTest::addColumn<QString>("plik");
        QTest::addColumn<QString>("kod");
        QTest::addColumn<int>("wiersz");  // the line found, 0 none
        QTest::newRow("a window's filter on its remarks")
            << "programmes/a/FormA.cpp"
            << "bool FormA::eventFilter(QObject* o, QEvent* e) {\n    if (o == ui->TextUwagi && e->type() == QEvent::KeyPress) {\n"
               "        const int k = static_cast<QKeyEvent*>(e)->key();\n        if (k == Qt::Key_Return) return true;\n    }\n    return false;\n}"
            << 5;
        QTest::newRow("the caret moved at Enter")
            << "dictionaries/FormA.cpp"
            << "void FormA::klawisz(QKeyEvent* k) {\n    if (k->key() == Qt::Key_Enter) pole->moveCursor(QTextCursor::End);\n}" << 3;
        QTest::newRow("a box of its own kind")
            << "core/a.cpp"
            << "class Uwagi : public QPlainTextEdit {\n    void keyPressEvent(QKeyEvent* k) override {\n        if (k->key() == Qt::Key_Return) return;\n    }\n};"
            << 4;
        QTest::newRow("Enter in a line box") << "programmes/a/FormA.cpp"
                                             << "bool FormA::eventFilter(QObject* o, QEvent* e) {\n    if (o == ui->TextNr && enter(e, Qt::Key_Return)) szukaj();\n    return false;\n}"
                                             << 0;
        QTest::newRow("another function's box") << "programmes/a/FormA.cpp"
                                                 << "void FormA::a() {\n    ui->TextUwagi->clear();\n}\nvoid FormA::b(QKeyEvent* k) {\n    if (k->key() == Qt::Key_Return) zapisz();\n}"
                                                 << 0;
        QTest::newRow("the rule's own") << "platform/desktop/klawisze/enter_w_uwagach.cpp"
                                        << "bool f(QPlainTextEdit* p, QKeyEvent* k) {\n    return k->key() == Qt::Key_Return;\n}" << 0;
        QTest::newRow("through the rule") << "programmes/a/FormA.cpp" << "    PilnujUwag(ui->TextUwagi, {PoEnterze::Nic});" << 0;
        QTest::newRow("a comment") << "programmes/a/FormA.cpp" << "// Qt::Key_Return in ui->TextUwagi is the rule's" << 0;
    }
    void regula() {
        QFETCH(QString, plik);
        QFETCH(QString, kod);
        QFETCH(int, wiersz);
        QTemporaryDir d;
        QVERIFY(tavrel::test::ZapiszPlikDrzewa(d.filePath(plik), "#include \"x.h\"\n" + kod.toUtf8() + "\n"));
        QVERIFY(tavrel::test::ZapiszPlikDrzewa(d.filePath(QStringLiteral("programmes/a/FormA.ui")),
                                               R"re(<widget class="QPlainTextEdit" name="TextUwagi"/><widget class="QLineEdit" name="TextNr"/>)re"));
        const QStringList z = DrugieRegulyEntera(d.path());
        QCOMPARE(z.size(), wiersz ? 1 : 0);
        if (wiersz) QVERIFY2(z.first().startsWith(QStringLiteral("%1:%2: ").arg(plik).arg(wiersz)), qPrintable(z.first()));
    }
};

TAVREL_TEST(JednaRegulaEnteraTest)
#include "test_jedna_regula_entera.moc"
