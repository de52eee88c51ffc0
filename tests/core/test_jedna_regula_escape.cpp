// Escape has one rule in the program, decided in one file (platform/desktop/klawisze/escape.*):
// what it does in every window, in an open frame, in a drop-down list and before typing is
// dropped; a window says what is its own only through that rule (a further page, its own
// Escape where nothing in it is open, its closing, the keys reaching it), and the guards that
// meet the key too ask the rule what it does (the question before typing is dropped,
// EscapeZamykaOkno; an open list's closing, EscapeWLiscie). Judged by what the code does, not
// by the names of its files or functions: the rule reads the key in one place, no other
// program file reads the key (its code, the
// standard cancel, its character, its key sequence): a window's keyPressEvent or filter
// naming Escape would be a second rule, met or missed by the order the guards were installed
// in; so would a window's own reject() (which a dialog's Escape and close box run) and a key
// handler that takes every key (Escape among them) without asking which it is.
#include "support/strona.h"
#include "support/testmain.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

namespace {

const QStringList MiejscaEscape{QStringLiteral("platform/desktop/klawisze/escape.cpp")};

// Every line of the program's files under `korzen` outside the rule's own that reads the
// Escape key, as "path:line: text" in path order: its code (by its name or its number), the
// standard cancel, or in the line's texts its character or a key sequence of it.
QStringList DrugieRegulyEscape(const QString& korzen) {
    static const QRegularExpression escape(
        QStringLiteral(R"(\bKey_Escape\b|QKeySequence\s*::\s*Cancel\b|\b0x0*1000000\b|\b16777216\b)"));
    static const QRegularExpression znak(QStringLiteral(
        R"re(\\x0*1[bB]\b|\\u001[bB]|\\033|\b(?:char16_t|QChar)\s*\(\s*(?:27|0x1[bB])\s*\)|QKeySequence\s*\([^;]*"Esc(?:ape)?"|\bfromString\s*\([^;]*"Esc(?:ape)?")re"));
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
            if (kod[i].contains(escape) || (!kod[i].trimmed().isEmpty() && wiersze.value(i).contains(znak)))
                znalezione << QStringLiteral("%1:%2: %3").arg(plik).arg(i + 1).arg(wiersze.value(i).trimmed());
    }
    return znalezione;
}

// The lines of the rule's own file that read the key, as "path:line: text", when there are
// more than one: Escape defined twice (with a modifier allowed in one reading and not in the
// other, say) is two rules in one file; the rule reads the key in one place.
QStringList DrugieDefinicjeEscape(const QString& korzen) {
    static const QRegularExpression escape(QStringLiteral(R"(\bKey_Escape\b|QKeySequence\s*::\s*Cancel\b)"));
    QStringList znalezione;
    for (const QString& plik : MiejscaEscape) {
        QFile f(QDir(korzen).filePath(plik));
        if (!f.open(QIODevice::ReadOnly)) continue;
        const QString zrodlo = QString::fromUtf8(f.readAll());
        const QStringList kod = tavrel::test::BezKomentarzyITekstow(zrodlo).split(u'\n');
        const QStringList wiersze = zrodlo.split(u'\n');
        QStringList tu;
        for (qsizetype i = 0; i < kod.size(); ++i)
            if (kod[i].contains(escape)) tu << QStringLiteral("%1:%2: %3").arg(plik).arg(i + 1).arg(wiersze.value(i).trimmed());
        if (tu.size() > 1) znalezione << tu;
    }
    return znalezione;
}

// Whether code asks which key it met (its code, its text, its modifiers, a standard key).
bool PytaOKlawisz(const QString& kod) {
    static const QRegularExpression pyta(QStringLiteral(R"((?:->|\.)\s*(?:key|text|modifiers|matches)\s*\()"));
    return kod.contains(pyta);
}

// Every place of the program's files under `korzen` outside the rule's own where a window
// decides Escape without naming it, as "path:line: text" in path order: a reject() of its
// own, a keyPressEvent that takes every key (it never asks which, or accepts each first),
// a filter's branch on a key press that takes it without asking which key it is.
QStringList WlasneZamkniecia(const QString& korzen) {
    static const QRegularExpression odrzuc(QStringLiteral(R"(\breject\s*\(\s*\)\s*(?:override\b|\{))"));
    static const QRegularExpression klawisze(QStringLiteral(R"(\bkeyPressEvent\s*\(\s*QKeyEvent\s*\*\s*(\w+)\s*\)\s*(?:override\s*)?\{)"));
    static const QRegularExpression filtr(QStringLiteral(R"(\bif\s*\(([^;{]*type\s*\(\s*\)\s*==\s*QEvent\s*::\s*KeyPress\b[^;{]*)\)\s*(\{|return\s+true\s*;))"));
    QStringList znalezione;
    for (const auto& [plik, kod] : tavrel::test::KodProgramu(korzen)) {
        if (MiejscaEscape.contains(plik)) continue;
        QList<qsizetype> miejsca;
        for (auto it = odrzuc.globalMatch(kod); it.hasNext();) miejsca << it.next().capturedStart();
        for (auto it = klawisze.globalMatch(kod); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            const QString cialo = tavrel::test::BlokKodu(kod, m.capturedEnd() - 1);
            const QRegularExpression najpierw(QStringLiteral(R"(^\s*%1\s*->\s*accept\s*\(\s*\)\s*;)").arg(m.captured(1)));
            if (!PytaOKlawisz(cialo) || cialo.contains(najpierw)) miejsca << m.capturedStart();
        }
        for (auto it = filtr.globalMatch(kod); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            if (PytaOKlawisz(m.captured(1))) continue;
            const QString cialo = m.captured(2) == u'{' ? tavrel::test::BlokKodu(kod, m.capturedStart(2)) : m.captured(2);
            if (cialo.contains(QRegularExpression(QStringLiteral(R"(\breturn\s+true\b)"))) && !PytaOKlawisz(cialo))
                miejsca << m.capturedStart();
        }
        znalezione << tavrel::test::MiejscaWPliku(korzen, plik, kod, miejsca);
    }
    return znalezione;
}

}  // namespace

class JednaRegulaEscapeTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void drzewoProgramu() {
        const QStringList z = DrugieRegulyEscape(tavrel::test::KatalogZrodel());
        QVERIFY2(z.isEmpty(), qPrintable(QStringLiteral("\nEscape read outside its rule, platform/desktop/klawisze/escape.cpp (%1):\n").arg(z.size()) +
                                         z.join(u'\n')));
    }

    void jednaDefinicja() {
        const QStringList z = DrugieDefinicjeEscape(tavrel::test::KatalogZrodel());
        QVERIFY2(z.isEmpty(), qPrintable(QStringLiteral("\nEscape read in more than one place of its rule (%1):\n").arg(z.size()) +
                                         z.join(u'\n')));
    }

    void definicja_data() {
        QTest::addColumn<QString>("kod");
        QTest::addColumn<int>("znalezione");
        QTest::newRow("read once") << "bool jestEscape(const QKeyEvent* k) { return k->matches(QKeySequence::Cancel); }\n"
                                      "bool a(const QKeyEvent* k) { return jestEscape(k); }" << 0;
        QTest::newRow("read twice, a modifier allowed once")
            << "bool samEscape(const QKeyEvent* k) { return k->key() == Qt::Key_Escape && !k->modifiers(); }\n"
               "bool wLiscie(const QKeyEvent* k) { return k->key() == Qt::Key_Escape && !(k->modifiers() & Qt::AltModifier); }"
            << 2;
        QTest::newRow("a comment beside the one reading")
            << "// Qt::Key_Escape alone\nbool jestEscape(const QKeyEvent* k) { return k->key() == Qt::Key_Escape; }" << 0;
    }
    void definicja() {
        QFETCH(QString, kod);
        QFETCH(int, znalezione);
        QTemporaryDir d;
        QVERIFY(tavrel::test::ZapiszPlikDrzewa(d.filePath(MiejscaEscape.first()), "#include \"x.h\"\n" + kod.toUtf8() + "\n"));
        QCOMPARE(DrugieDefinicjeEscape(d.path()).size(), znalezione);
    }

    void wlasneZamkniecia() {
        const QStringList z = WlasneZamkniecia(tavrel::test::KatalogZrodel());
        QVERIFY2(z.isEmpty(), qPrintable(QStringLiteral("\nA window deciding Escape beside its rule (%1):\n").arg(z.size()) +
                                         z.join(u'\n')));
    }

    void wlasne_data() {
        QTest::addColumn<QString>("plik");
        QTest::addColumn<QString>("kod");
        QTest::addColumn<bool>("zly");
        QTest::newRow("a reject of its own") << "dictionaries/FormA.h" << "public Q_SLOTS:\n    void reject() override;" << true;
        QTest::newRow("a reject defined inline") << "programmes/a/FormA.h" << "    void reject() override { anuluj(); }" << true;
        QTest::newRow("a reject defined") << "core/FormA.cpp" << "void FormA::reject() {\n    hide();\n}" << true;
        QTest::newRow("a reject called") << "core/FormA.cpp" << "void FormA::zamknij() {\n    reject();\n}" << false;
        QTest::newRow("through the rule") << "core/FormA.cpp" << "    ZamykanieOkna(this, [this] { anuluj(); });" << false;
        QTest::newRow("every key taken") << "core/FormA.cpp" << "void FormA::keyPressEvent(QKeyEvent* e) {\n    e->accept();\n    zamknij();\n}" << true;
        QTest::newRow("every key accepted first") << "core/FormA.cpp"
            << "void FormA::keyPressEvent(QKeyEvent* e) {\n    e->accept();\n    switch (e->key()) {\n    case Qt::Key_Up:\n        return;\n    default:\n        accept();\n    }\n}" << true;
        QTest::newRow("one key taken") << "core/FormA.cpp"
            << "void FormA::keyPressEvent(QKeyEvent* e) {\n    if (e->key() == Qt::Key_F2) return zmien();\n    QDialog::keyPressEvent(e);\n}" << false;
        QTest::newRow("a filter taking every key") << "core/FormA.cpp"
            << "bool FormA::eventFilter(QObject* o, QEvent* e) {\n    if (e->type() == QEvent::KeyPress) {\n        zamknij();\n        return true;\n    }\n    return false;\n}" << true;
        QTest::newRow("a filter taking one key") << "core/FormA.cpp"
            << "bool FormA::eventFilter(QObject* o, QEvent* e) {\n    if (o == pole && e->type() == QEvent::KeyPress) {\n        const auto* k = static_cast<QKeyEvent*>(e);\n        if (k->key() == Qt::Key_F4) return true;\n    }\n    return false;\n}" << false;
        QTest::newRow("a filter passing keys on") << "core/FormA.cpp"
            << "bool FormA::eventFilter(QObject* o, QEvent* e) {\n    if (e->type() == QEvent::KeyPress) licz();\n    return false;\n}" << false;
        QTest::newRow("the rule's own") << "platform/desktop/klawisze/escape.cpp" << "void FormA::reject() {\n    hide();\n}" << false;
        QTest::newRow("a frame rule beside it") << "platform/desktop/klawisze/fokus_w_ramce.cpp" << "void FormA::reject() {\n    hide();\n}" << true;
    }
    void wlasne() {
        QFETCH(QString, plik);
        QFETCH(QString, kod);
        QFETCH(bool, zly);
        QTemporaryDir d;
        QVERIFY(tavrel::test::ZapiszPlikDrzewa(d.filePath(plik), "#include \"x.h\"\n" + kod.toUtf8() + "\n"));
        const QStringList z = WlasneZamkniecia(d.path());
        QCOMPARE(z.size(), zly ? 1 : 0);
        if (zly) QVERIFY2(z.first().startsWith(plik + QStringLiteral(":2: ")) || z.first().startsWith(plik + QStringLiteral(":3: ")), qPrintable(z.first()));
    }

    void regula_data() {
        QTest::addColumn<QString>("plik");
        QTest::addColumn<QString>("wiersz");
        QTest::addColumn<bool>("zly");
        QTest::newRow("a window's own Escape") << "programmes/a/FormA.cpp" << "if (e->key() == Qt::Key_Escape) anuluj();" << true;
        QTest::newRow("the standard cancel") << "core/b.cpp" << "if (e->matches(QKeySequence::Cancel)) reject();" << true;
        QTest::newRow("a comment") << "core/b.cpp" << "// Qt::Key_Escape is the rule's" << false;
        QTest::newRow("a text") << "core/b.cpp" << R"(const char* n = "Key_Escape";)" << false;
        QTest::newRow("its number") << "core/b.cpp" << "if (e->key() == 0x01000000) anuluj();" << true;
        QTest::newRow("its character") << "core/b.cpp" << R"(if (e->text() == QLatin1String("\x1b")) anuluj();)" << true;
        QTest::newRow("its character by its code") << "core/b.cpp" << "if (e->text() == QChar(27)) anuluj();" << true;
        QTest::newRow("a key sequence of it") << "core/b.cpp" << R"(new QShortcut(QKeySequence(QStringLiteral("Esc")), this, [this] { reject(); });)" << true;
        QTest::newRow("a guard beside the rule") << "platform/desktop/klawisze/zmiany_ramek.cpp"
                                                 << "if (k->key() != Qt::Key_Escape) return false;" << true;
        QTest::newRow("a list's guard") << "platform/desktop/klawisze/klawisze_list.cpp" << "if (k->key() == Qt::Key_Escape) return zamknij();"
                                        << true;
        QTest::newRow("the rule") << "platform/desktop/klawisze/escape.cpp" << "if (k->key() == Qt::Key_Escape) return escape(w);" << false;
        QTest::newRow("the guards asking the rule") << "platform/desktop/klawisze/zmiany_ramek.cpp"
                                                    << "if (typ == QEvent::KeyPress && !EscapeZamykaOkno(okno, e)) return false;" << false;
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
