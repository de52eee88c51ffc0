// A refusal is one type and one display: platform/desktop/odmowa.h declares the program's Odmowa and
// PokazOdmowe, and no other program file defines a type named Odmowa, a refusal of its own
// shape (whatever its name: a type holding a message and the control to focus), or a free
// function showing one; no check answers a bare message box (a function returning an
// optional box), nor hands back a lambda that shows one; and no check's answer is shown by a
// message box of its own or has its control focused by hand. A window's own member that hands
// its refusal on to PokazOdmowe (the kit's windows' pokazOdmowe) is no second display, and a
// question asked (its answer read) is no refusal.
#include "support/strona.h"
#include "support/testmain.h"

#include <QRegularExpression>
#include <algorithm>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The closing ")" of the "(" at `od`; -1 when unbalanced.
qsizetype NawiasOdmowy(const QString& kod, qsizetype od) {
    int g = 0;
    for (qsizetype i = od; i >= 0 && i < kod.size(); ++i) {
        if (kod[i] == u'(') ++g;
        else if (kod[i] == u')' && --g == 0) return i;
    }
    return -1;
}

// The arguments of each message box the code shows as a statement, its answer not read (a
// question's answer is read: compared, returned, assigned or handed on).
QStringList PudelkaOdmowy(const QString& kod) {
    static const QRegularExpression pudelko(QStringLiteral(
        R"((?<![\w.>:])(?:msg\s*::\s*ask|Pokaz(?:Info|Ostrzezenie|Komunikat)|QMessageBox\s*::\s*(?:information|warning|critical))\s*\()"));
    QStringList argumenty;
    for (auto it = pudelko.globalMatch(kod); it.hasNext();) {
        const auto m = it.next();
        qsizetype p = m.capturedStart() - 1;
        while (p >= 0 && kod[p].isSpace()) --p;
        const bool instrukcja = p < 0 || QStringView(u";{}):").contains(kod[p]) || kod.mid(p - 3, 4) == u"else";
        const qsizetype koniec = NawiasOdmowy(kod, m.capturedEnd() - 1);
        if (instrukcja && koniec > 0) argumenty << kod.mid(m.capturedEnd(), koniec - m.capturedEnd());
    }
    return argumenty;
}

const QString JedynyPlik = QStringLiteral("platform/desktop/odmowa.h");
const QString JegoZrodlo = QStringLiteral("platform/desktop/odmowa.cpp");

// The second refusals of the program's files under `korzen`, as "path:line: what".
QStringList DrugieOdmowy(const QString& korzen) {
    // A type named Odmowa, or any type whose body holds a message and a control.
    static const QRegularExpression typ(
        QStringLiteral(R"(\b(?:struct|class|enum\s+class|enum)\s+(\w+)\s*(?::[^{;]*)?\{)"));
    static const QRegularExpression komunikatIPole(
        QStringLiteral(R"(\bQString\s+(?:tekst|komunikat)\s*[;={][\s\S]*\bQString\s+(?:pole|kontrolka|fokus)\s*[;={]|)"
                       R"(\bQString\s+(?:pole|kontrolka|fokus)\s*[;={][\s\S]*\bQString\s+(?:tekst|komunikat)\s*[;={])"));
    // A free function showing a refusal: PokazOdmowe defined anywhere but its own file.
    static const QRegularExpression pokaz(QStringLiteral(R"((?:^|[;{}]\s*)(?:void|bool)\s+PokazOdmowe\w*\s*\([^)]*\)\s*\{)"));
    // A check answering a bare box: a function declared to return an optional message box.
    static const QRegularExpression golePudelko(
        QStringLiteral(R"(\bstd\s*::\s*optional\s*<\s*(?:(?:tavrel\s*::\s*)?msg\s*::\s*)?(?:Box|QMessageBox\s*\*?)\s*>\s*(?:\w+\s*::\s*)*(\w+)\s*\()"));
    // A lambda handed back that shows a box.
    static const QRegularExpression zwracanaLambda(QStringLiteral(R"(\breturn\s*\[[^\]]*\]\s*(?:\([^)]*\))?[^{;]*\{)"));
    // A check's answer, held by the condition that found it, shown by a box of its own or its
    // control focused by hand: `if (auto x = Check(...)) PokazInfo(*x, ...)`, `msg::ask(*x)`
    // as a statement, `x->tekst` into a box, `findChild<…>(x->pole)`.
    static const QRegularExpression warunek(
        QStringLiteral(R"(\bif\s*\(\s*(?:const\s+)?auto\s*&?\s*(\w+)\s*=\s*[\w:]+\s*\()"));
    QStringList znalezione;
    for (const auto& [plik, kod] : tavrel::test::KodProgramu(korzen)) {
        const auto wiersz = [&](qsizetype gdzie) { return tavrel::test::WierszKodu(kod, gdzie); };
        for (auto it = typ.globalMatch(kod); it.hasNext();) {
            const auto m = it.next();
            const bool drugi = m.captured(1) == u"Odmowa" ? plik != JedynyPlik
                                                           : komunikatIPole.match(tavrel::test::BlokKodu(kod, m.capturedEnd() - 1)).hasMatch();
            if (drugi) znalezione << QStringLiteral("%1:%2: a refusal type %3").arg(plik).arg(wiersz(m.capturedStart())).arg(m.captured(1));
        }
        if (plik != JegoZrodlo)
            for (auto it = pokaz.globalMatch(kod); it.hasNext();) {
                const auto m = it.next();
                znalezione << QStringLiteral("%1:%2: a refusal shown apart").arg(plik).arg(wiersz(m.capturedEnd()));
            }
        for (auto it = golePudelko.globalMatch(kod); it.hasNext();) {
            const auto m = it.next();
            znalezione << QStringLiteral("%1:%2: a check answering a bare box %3").arg(plik).arg(wiersz(m.capturedStart())).arg(m.captured(1));
        }
        for (auto it = zwracanaLambda.globalMatch(kod); it.hasNext();) {
            const auto m = it.next();
            if (!PudelkaOdmowy(tavrel::test::BlokKodu(kod, m.capturedEnd() - 1)).isEmpty())
                znalezione << QStringLiteral("%1:%2: a lambda handed back showing a box").arg(plik).arg(wiersz(m.capturedStart()));
        }
        for (auto it = warunek.globalMatch(kod); it.hasNext();) {
            const auto m = it.next();
            const QString x = QRegularExpression::escape(m.captured(1));
            // What runs on the condition: its block, or its one statement.
            const qsizetype koniecWarunku = NawiasOdmowy(kod, kod.indexOf(u'(', m.capturedStart()));
            if (koniecWarunku < 0) continue;
            qsizetype i = koniecWarunku + 1;
            while (i < kod.size() && kod[i].isSpace()) ++i;
            const QString dalej = i < kod.size() && kod[i] == u'{' ? tavrel::test::BlokKodu(kod, i) : kod.mid(i, kod.indexOf(u';', i) - i);
            const QRegularExpression odpowiedz(QStringLiteral(R"(\*\s*%1\b|\b%1\s*->)").arg(x));
            const QRegularExpression fokus(QStringLiteral(R"(findChild\s*<[^>]*>\s*\(\s*%1\s*(?:->|\.)\s*\w+)").arg(x));
            const QStringList pudelka = PudelkaOdmowy(dalej);
            if (fokus.match(dalej).hasMatch() ||
                std::any_of(pudelka.begin(), pudelka.end(), [&](const QString& a) { return odpowiedz.match(a).hasMatch(); }))
                znalezione << QStringLiteral("%1:%2: a check's answer shown apart").arg(plik).arg(wiersz(m.capturedStart()));
        }
    }
    return znalezione;
}

}  // namespace

class JednaOdmowaTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void drzewoProgramu() {
        const QStringList z = DrugieOdmowy(tavrel::test::KatalogZrodel());
        QVERIFY2(z.isEmpty(), qPrintable(QStringLiteral("\nA second refusal (%1):\n").arg(z.size()) + z.join(u'\n')));
    }

    void regula_data() {
        QTest::addColumn<QString>("plik");
        QTest::addColumn<QString>("kod");
        QTest::addColumn<QString>("znalezione");  // empty: nothing
        QTest::newRow("the one type in its file") << "platform/desktop/odmowa.h" << "struct Odmowa {\n int numer = 0;\n};" << "";
        QTest::newRow("a second type of the name")
            << "plans/edycja_planu.h" << "namespace p {\nstruct Odmowa {\n QString tekst;\n};\n}" << "plans/edycja_planu.h:2: a refusal type Odmowa";
        QTest::newRow("an enum of the name")
            << "programmes/summaries/d.h" << "enum class Odmowa { Brak, Lata };" << "programmes/summaries/d.h:1: a refusal type Odmowa";
        QTest::newRow("a refusal of its own shape")
            << "programmes/asf/p.h" << "struct OdmowaProbki {\n    QString komunikat;\n    QString kontrolka;\n};"
            << "programmes/asf/p.h:1: a refusal type OdmowaProbki";
        QTest::newRow("another thing named so: a correction's rows")
            << "platform/sql/poprawki.h" << "struct OdmowaWiersza {\n    QString tabela;\n    qint64 id = -1;\n};" << "";
        QTest::newRow("an exception named so") << "core/k.h" << "struct OdmowaPoOstrzezeniach : Blad {\n    QList<int> o;\n};" << "";
        QTest::newRow("a display of its own")
            << "programmes/billing/okno_edytora.cpp" << "void PokazOdmowe(const Odmowa& o, QWidget* okno) {\n}"
            << "programmes/billing/okno_edytora.cpp:1: a refusal shown apart";
        QTest::newRow("the one display in its file") << "platform/desktop/odmowa.cpp" << "void PokazOdmowe(QWidget* okno, const Odmowa& o) {\n}"
                                                     << "";
        QTest::newRow("a window handing its refusal on")
            << "programmes/x/F.cpp" << "void F::pokazOdmowe(const Odmowa& o) { wspolne::PokazOdmowe(this, o); }" << "";
        QTest::newRow("a refusal of its own shape under another name")
            << "programmes/billing/e.h" << "struct BladGodzin {\n    QString tekst;\n    QString pole;\n};"
            << "programmes/billing/e.h:1: a refusal type BladGodzin";
        QTest::newRow("a sample check's message and control")
            << "programmes/common/k.h"
            << "struct Komunikat {\n    enum Rodzaj { A, B };\n    QString tekst;\n    QString pole;\n};"
            << "programmes/common/k.h:1: a refusal type Komunikat";
        QTest::newRow("a check answering a bare box")
            << "programmes/aujeszky/p.h" << "std::optional<msg::Box> LimitDodania(const QString& k, int ile);"
            << "programmes/aujeszky/p.h:1: a check answering a bare box LimitDodania";
        QTest::newRow("its definition in a namespace")
            << "programmes/common/s.cpp" << "std::optional<Box> wspolne::SiedzibaWMiesiacu(const sql::Database& b) {\n}"
            << "programmes/common/s.cpp:1: a check answering a bare box SiedzibaWMiesiacu";
        QTest::newRow("a check answering the one refusal")
            << "programmes/aujeszky/p.h" << "std::optional<Odmowa> LimitDodania(const QString& k, int ile);" << "";
        QTest::newRow("a lambda handed back showing a box")
            << "programmes/x/k.cpp" << "Kontrola k() {\n    return [](const P& p) { if (p.x) msg::ask({QString(), t}); return false; };\n}"
            << "programmes/x/k.cpp:2: a lambda handed back showing a box";
        QTest::newRow("a lambda handed back asking")
            << "programmes/x/k.cpp" << "Pytaj k() {\n    return [](const msg::Box& b) { return msg::ask(b) == msg::Answer::Yes; };\n}" << "";
        QTest::newRow("a check's text shown by a box of its own")
            << "plans/F.cpp" << "void F::f() {\n    if (const auto odmowa = SprawdzPrzydzial(d, l)) {\n        PokazInfo(*odmowa, Info);\n        return;\n    }\n}"
            << "plans/F.cpp:2: a check's answer shown apart";
        QTest::newRow("a check's box shown by ask")
            << "programmes/t/F.cpp" << "if (const auto w = OstrzezenieWyniku(b, o.wynik)) msg::ask(*w);"
            << "programmes/t/F.cpp:1: a check's answer shown apart";
        QTest::newRow("a check's control focused by hand")
            << "programmes/b/F.cpp"
            << "if (const auto b = SprawdzGodziny(m, z)) {\n    PokazOstrzezenie(b->tekst, T);\n    if (QWidget* w = findChild<QWidget*>(b->pole)) w->setFocus();\n}"
            << "programmes/b/F.cpp:1: a check's answer shown apart";
        QTest::newRow("a check's refusal shown by the one display")
            << "programmes/b/F.cpp" << "if (const auto o = SprawdzGodziny(m, z)) PokazOdmowe(this, *o);" << "";
        QTest::newRow("a question's answer read")
            << "programmes/b/F.cpp" << "if (const auto p = SprawdzStawke(k, s)) {\n    if (msg::ask(p->pytanie) == msg::Answer::Yes) zmien();\n}" << "";
    }
    void regula() {
        QFETCH(QString, plik);
        QFETCH(QString, kod);
        QFETCH(QString, znalezione);
        QTemporaryDir d;
        QVERIFY(tavrel::test::ZapiszPlikDrzewa(d.filePath(plik), kod.toUtf8() + "\n"));
        QCOMPARE(DrugieOdmowy(d.path()), znalezione.isEmpty() ? QStringList{} : QStringList{znalezione});
    }
};

TAVREL_TEST(JednaOdmowaTest)
#include "test_jedna_odmowa.moc"
