// A refusal is one type and one display: platform/desktop/okna/odmowa.h declares the program's Odmowa and
// PokazOdmowe, and no other program file defines a type named Odmowa, a refusal of its own
// shape (whatever its name: a type holding a message and the control to focus), or a free
// function showing one; no check answers a bare message box (a function returning an
// optional box), nor hands back a lambda that shows one; and no check's answer is shown by a
// message box of its own or has its control focused by hand; and no message box shown is
// followed, on the same path, by a control focused by hand (setFocus, PokazKontrolke, a signal
// that moves the focus): a box then a focus is a refusal, made as one and shown by the one display. A window's own member that hands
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

// A message box the code shows as a statement: where it begins, where its arguments begin and
// where its closing ")" stands.
struct PudelkoOdmowy {
    qsizetype poczatek, argumenty, koniec;
};

const QRegularExpression& WzorPudelka() {
    static const QRegularExpression pudelko(QStringLiteral(
        R"((?<![\w.>:])(?:msg\s*::\s*ask|Pokaz(?:Info|Ostrzezenie|Komunikat)|QMessageBox\s*::\s*(?:information|warning|critical))\s*\()"));
    return pudelko;
}

// Each message box the code shows as a statement, its answer not read (a question's answer
// is read: compared, returned, assigned or handed on).
QList<PudelkoOdmowy> PudelkaWKodzie(const QString& kod) {
    QList<PudelkoOdmowy> pudelka;
    for (auto it = WzorPudelka().globalMatch(kod); it.hasNext();) {
        const auto m = it.next();
        qsizetype p = m.capturedStart() - 1;
        while (p >= 0 && kod[p].isSpace()) --p;
        const bool instrukcja = p < 0 || QStringView(u";{}):").contains(kod[p]) || kod.mid(p - 3, 4) == u"else";
        const qsizetype koniec = NawiasOdmowy(kod, m.capturedEnd() - 1);
        if (instrukcja && koniec > 0) pudelka.append({m.capturedStart(), m.capturedEnd(), koniec});
    }
    return pudelka;
}

// The arguments of each message box the code shows as a statement.
QStringList PudelkaOdmowy(const QString& kod) {
    QStringList argumenty;
    for (const PudelkoOdmowy& b : PudelkaWKodzie(kod)) argumenty << kod.mid(b.argumenty, b.koniec - b.argumenty);
    return argumenty;
}

// What runs after the box ending at `po` on the same path: the rest of the block the box stands
// in, up to the statement leaving it (return, break, continue, throw) or the next box shown.
QString DalszaDroga(const QString& kod, qsizetype po) {
    static const QRegularExpression wyjscie(QStringLiteral(R"(\G(?:return|break|continue|throw)\b)"));
    int glebokosc = 0;
    for (qsizetype i = po; i < kod.size(); ++i) {
        const QChar c = kod[i];
        if (c == u'{') ++glebokosc;
        else if (c == u'}' && --glebokosc < 0) return kod.mid(po, i - po);
        else if (i > 0 && (kod[i - 1].isLetterOrNumber() || kod[i - 1] == u'_')) continue;
        else if (glebokosc == 0 && wyjscie.match(kod, i).hasMatch()) return kod.mid(po, kod.indexOf(u';', i) + 1 - po);
        else if (WzorPudelka().match(kod, i, QRegularExpression::NormalMatch, QRegularExpression::AnchorAtOffsetMatchOption).hasMatch())
            return kod.mid(po, i - po);
    }
    return kod.mid(po);
}

const QString JedynyPlik = QStringLiteral("platform/desktop/okna/odmowa.h");
const QString JegoZrodlo = QStringLiteral("platform/desktop/okna/odmowa.cpp");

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
    // The focus set by hand: a control's setFocus, PokazKontrolke (which the one display calls),
    // or a signal that moves it (a model's "focus this box" to its window).
    static const QRegularExpression fokusRecznie(
        QStringLiteral(R"(\b(?:setFocus|PokazKontrolke)\s*\(|\b(?:Q_EMIT|emit)\s+\w*[Ff]okus\w*\s*\()"));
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
        // A box then a control focused by hand on the same path: the refusal made and shown
        // apart from the one display (which alone focuses after its box).
        if (plik != JegoZrodlo)
            for (const PudelkoOdmowy& b : PudelkaWKodzie(kod))
                if (fokusRecznie.match(DalszaDroga(kod, b.koniec + 1)).hasMatch())
                    znalezione << QStringLiteral("%1:%2: a box then the focus set by hand").arg(plik).arg(wiersz(b.poczatek));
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
        for (const QString& w : z) qWarning("%s", qPrintable(w));  // the failure's message is cut short
        QVERIFY2(z.isEmpty(), qPrintable(QStringLiteral("\nA second refusal (%1):\n").arg(z.size()) + z.join(u'\n')));
    }

    void regula_data() {
        QTest::addColumn<QString>("plik");
        QTest::addColumn<QString>("kod");
        QTest::addColumn<QString>("znalezione");  // empty: nothing
        QTest::newRow("the one type in its file") << "platform/desktop/okna/odmowa.h" << "struct Odmowa {\n int numer = 0;\n};" << "";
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
        QTest::newRow("the one display in its file") << "platform/desktop/okna/odmowa.cpp" << "void PokazOdmowe(QWidget* okno, const Odmowa& o) {\n}"
                                                     << "";
        QTest::newRow("a window handing its refusal on")
            << "programmes/x/F.cpp" << "void F::pokazOdmowe(const Odmowa& o) { PokazOdmowe(this, o); }" << "";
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
            << "programmes/b/F.cpp:2: a box then the focus set by hand\nprogrammes/b/F.cpp:1: a check's answer shown apart";
        QTest::newRow("a box then the focus by hand")
            << "dictionaries/F.cpp" << "void F::z() {\n    if (jest) {\n        PokazInfo(t, QStringLiteral(\"INFORMACJA\"));\n        ui->TextNazwa->setFocus();\n        return;\n    }\n}"
            << "dictionaries/F.cpp:3: a box then the focus set by hand";
        QTest::newRow("a box, a choice made, then the focus")
            << "mainwindow/F.cpp" << "if (a) {\n    msg::ask({T, t, msg::Icon::Information});\n    ui->OptionPIW1->setChecked(true);\n    ui->TextKodPIW1->setFocus();\n    return false;\n}"
            << "mainwindow/F.cpp:2: a box then the focus set by hand";
        QTest::newRow("a show function of its own, the control found")
            << "programmes/common/p.cpp" << "void PokazPole(const P& p, const QWidget* r) {\n    PokazKomunikat(p.podpis, T);\n    if (QWidget* w = znajdz(r, p.k)) PokazKontrolke(w);\n}"
            << "programmes/common/p.cpp:2: a box then the focus set by hand";
        QTest::newRow("a model's box, then the focus by its signal")
            << "programmes/billing/e.cpp"
            << "void M::suma() {\n    if (!kwota(p)) {\n        PokazInfo(QStringLiteral(\"B\"), Info);\n        Q_EMIT fokus(p);\n    }\n}"
            << "programmes/billing/e.cpp:3: a box then the focus set by hand";
        QTest::newRow("a model's refusal given to its window")
            << "programmes/billing/e.cpp" << "void M::suma() {\n    if (!kwota(p)) Q_EMIT odmowa(odmowaKroku(t, p));\n}" << "";
        QTest::newRow("a box, then a signal of another kind")
            << "programmes/billing/model.cpp" << "void Model::sumuj() {\n    PokazInfo(t, Info);\n    emit zmiana();\n}" << "";
        QTest::newRow("a box, the path left, the focus after")
            << "plans/F.cpp" << "void F::f() {\n    if (pusta) {\n        PokazInfo(t, Info);\n        return;\n    }\n    ui->ComboLekarz->setFocus();\n}" << "";
        QTest::newRow("a box in one branch, the focus in the other")
            << "plans/F.cpp" << "if (a) {\n    PokazInfo(t, Info);\n} else {\n    ui->ComboLekarz->setFocus();\n}" << "";
        QTest::newRow("a question, then the focus")
            << "plans/F.cpp" << "if (Pytanie(t, T)) ui->ComboLekarz->setFocus();\nif (msg::ask(b) == msg::Answer::Yes) w->setFocus();" << "";
        QTest::newRow("the one display focusing after its box")
            << "platform/desktop/okna/odmowa.cpp" << "void PokazOdmowe(QWidget* okno, const Odmowa& o) {\n    msg::ask(o.okno);\n    PokazKontrolke(w);\n}" << "";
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
        QCOMPARE(DrugieOdmowy(d.path()), znalezione.isEmpty() ? QStringList{} : znalezione.split(u'\n'));
    }
};

TAVREL_TEST(JednaOdmowaTest)
#include "test_jedna_odmowa.moc"
