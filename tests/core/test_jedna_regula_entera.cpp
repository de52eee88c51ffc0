// Enter in a multi-line box has one rule in the program (platform/desktop/klawisze/enter_w_uwagach.*): a
// window states what the key does in a box of its own through that rule, or leaves the box to
// its one default. No other program file handles the key in such a box: a window's filter or
// keyPressEvent asking for Enter where it acts on a multi-line box (its kind named, a text
// cursor moved, a box the forms lay out as multi-line named) would be a second rule, met or
// missed by the order the guards meet events in. Judged by what the code does, not by the
// names of its functions: each function (or class) naming the Enter key and a multi-line box.
// Nor does a window decide any other key (Enter on its button, in a box, a key typed in a list)
// in a filter, a key handler or a helper of its own: the application's guards decide the keys
// of every kind of field, and what is a window's own it states through the one place of a
// window's keys (KlawiszeOkna, KlawiszePola, EnterPola), met in the guards' order.
#include "support/strona.h"
#include "support/testmain.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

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
        QList<qsizetype> miejsca;
        for (auto it = enter.globalMatch(kod); it.hasNext();) {
            const qsizetype g = it.next().capturedStart();
            const QString otoczenie = Otoczenie(kod, g);
            bool pole = otoczenie.contains(wieloliniowe);
            for (auto n = identyfikator.globalMatch(otoczenie); !pole && n.hasNext();) pole = nazwy.contains(n.next().captured());
            if (pole) miejsca << g;
        }
        znalezione << tavrel::test::MiejscaWPliku(korzen, plik, kod, miejsca);
    }
    return znalezione;
}

// The files whose key filters are the program's rules of a kind of control rather than a
// window's: the application's guards and their rules (platform/), the typing into every
// calendar and the keys of every date box opening its calendar (joined to the guards).
bool RegulaKlawiszy(const QString& plik) {
    return plik.startsWith(QLatin1String("platform/")) || plik == QLatin1String("core/pisanie_w_kalendarzu.cpp") ||
           plik == QLatin1String("core/pickers.cpp");
}

// Every place of the program's files under `korzen` outside the rules of the keys where code
// compares a key itself (a key's code, a standard key): a window's filter, key handler or a
// helper of them deciding a key beside the application's guards, where the window's rule is
// stated through KlawiszeOkna or KlawiszePola (escape.h, whose arguments may name the keys
// they take) or EnterPola (enter_jak_tab.h). Escape is the Escape rule's check's.
QStringList WlasneKlawiszeOkien(const QString& korzen) {
    static const QRegularExpression klawisz(QStringLiteral(R"(\bKey_(?!Escape\b)\w+\b|\bQKeySequence\s*::\s*(?!Cancel\b)\w+)"));
    static const QRegularExpression regula(QStringLiteral(R"(\bKlawisze(?:Okna|Pola)\s*\()"));
    QStringList znalezione;
    for (const auto& [plik, kod] : tavrel::test::KodProgramu(korzen)) {
        if (RegulaKlawiszy(plik)) continue;
        // the spans of the rules stated: the arguments of each call
        QList<std::pair<qsizetype, qsizetype>> stwierdzone;
        for (auto it = regula.globalMatch(kod); it.hasNext();) {
            const qsizetype od = it.next().capturedEnd() - 1;
            int g = 0;
            for (qsizetype i = od; i < kod.size(); ++i) {
                if (kod[i] == u'(') ++g;
                else if (kod[i] == u')' && --g == 0) {
                    stwierdzone.append({od, i});
                    break;
                }
            }
        }
        QList<qsizetype> miejsca;
        for (auto it = klawisz.globalMatch(kod); it.hasNext();) {
            const qsizetype g = it.next().capturedStart();
            if (std::none_of(stwierdzone.cbegin(), stwierdzone.cend(), [g](const auto& s) { return g > s.first && g < s.second; }))
                miejsca << g;
        }
        znalezione << tavrel::test::MiejscaWPliku(korzen, plik, kod, miejsca);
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

    void klawiszeOkien() {
        const QStringList z = WlasneKlawiszeOkien(tavrel::test::KatalogZrodel());
        QVERIFY2(z.isEmpty(), qPrintable(QStringLiteral("\nA key decided in a window's own filter or handler, beside the guards "
                                                        "and the window's stated rule (%1):\n").arg(z.size()) + z.join(u'\n')));
    }

    void klawisze_data() {
        QTest::addColumn<QString>("plik");
        QTest::addColumn<QString>("kod");
        QTest::addColumn<int>("wiersz");  // the line found, 0 none
        QTest::newRow("Enter on a button of a window's filter")
            << "dictionaries/FormA.cpp"
            << "bool FormA::eventFilter(QObject* o, QEvent* e) {\n    if (o == zamknij_ && e->type() == QEvent::KeyPress) {\n"
               "        const int k = static_cast<QKeyEvent*>(e)->key();\n        if (k == Qt::Key_Return) zamknij_->click();\n    }\n    return false;\n}"
            << 5;
        QTest::newRow("Enter in a line box, by a helper of the filter")
            << "programmes/common/a.cpp"
            << "bool enter(QEvent* e) {\n    return e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Enter;\n}" << 3;
        QTest::newRow("a key of a list in a key handler")
            << "core/FormA.cpp" << "void FormA::keyPressEvent(QKeyEvent* k) {\n    if (k->key() == Qt::Key_F2) zmien();\n}" << 3;
        QTest::newRow("a standard key") << "core/FormA.cpp" << "    if (k->matches(QKeySequence::Copy)) kopiuj();" << 2;
        QTest::newRow("the window's rule stated")
            << "core/FormA.cpp"
            << "    KlawiszePola(ui->ListMin, [this](const QKeyEvent& k) {\n        return k.key() == Qt::Key_Space && zamknij();\n    });" << 0;
        QTest::newRow("the window's keys stated")
            << "core/FormA.cpp" << "    KlawiszeOkna(this, [this](const QKeyEvent& k) { return k.key() == Qt::Key_Left; });" << 0;
        QTest::newRow("Enter in a field stated") << "programmes/a/FormA.cpp" << "    EnterPola(ui->TextKod, [this] { zapisz(); });" << 0;
        QTest::newRow("a guard") << "platform/desktop/klawisze/a.cpp" << "    if (k->key() == Qt::Key_Down) return pierwszy();" << 0;
        QTest::newRow("a calendar's typing") << "core/pisanie_w_kalendarzu.cpp" << "    case Qt::Key_Backspace:" << 0;
        QTest::newRow("Escape, the other check's") << "core/FormA.cpp" << "    if (k->key() == Qt::Key_Escape) anuluj();" << 0;
        QTest::newRow("a comment") << "core/FormA.cpp" << "// Qt::Key_Return on the button is the guards'" << 0;
    }
    void klawisze() {
        QFETCH(QString, plik);
        QFETCH(QString, kod);
        QFETCH(int, wiersz);
        QTemporaryDir d;
        const QString zle = tavrel::test::MiejsceNaWierszu(d.path(), plik, kod, wiersz, WlasneKlawiszeOkien);
        QVERIFY2(zle.isEmpty(), qPrintable(zle));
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
        QVERIFY(tavrel::test::ZapiszPlikDrzewa(d.filePath(QStringLiteral("programmes/a/FormA.ui")),
                                               R"re(<widget class="QPlainTextEdit" name="TextUwagi"/><widget class="QLineEdit" name="TextNr"/>)re"));
        const QString zle = tavrel::test::MiejsceNaWierszu(d.path(), plik, kod, wiersz, DrugieRegulyEntera);
        QVERIFY2(zle.isEmpty(), qPrintable(zle));
    }
};

TAVREL_TEST(JednaRegulaEnteraTest)
#include "test_jedna_regula_entera.moc"
