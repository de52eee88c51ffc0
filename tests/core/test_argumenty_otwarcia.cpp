// A window learns how it was opened from its opening's arguments (its constructor or the
// function that opens it), never from the program-wide state of core/globals.h:
//
// - the caller token and the first-activation and new-record flags that openers once set there
//   and windows cleared are gone: no file of the program, its tests or its benchmarks names
//   them, in code or in words;
// - no member of that state but the open databases is written in one file before a window is
//   opened there and read in the file of another window. A write is an assignment, a compound
//   assignment, an increment or a call that changes the member (clear, append, reset ...); it
//   stands before an opening when the function it is in goes on to show a window: a direct
//   exec(), show() or open() of any window, or the program's openers by name or kind
//   (PokazModalnie, OtworzOkno, PokazOknoProgramu), which may open any window, or a call of a
//   function of a window's file that opens a window (so, directly or through another), which
//   opens that one. A window's file sets up a form (setupUi) or handles a window's events
//   (showEvent, event, changeEvent); its header counts with it. The open databases are
//   the connections every window, printout and export of a programme works on while it is open,
//   not what a window is told about its opening.
//
// Not caught: a member read through a helper of a third file, a member written through a
// reference or a pointer taken to it, and a hand-over through state other than core/globals.h
// (a file's static, a property of a widget).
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

// The names that must not come back (built in pieces, so that this file does not name them).
const QStringList& UsunieteNazwyStanu() {
    static const QStringList n{QStringLiteral("Kod") + QStringLiteral("Wywolania"), QStringLiteral("Inicjuj") + QStringLiteral("Okno"),
                               QStringLiteral("Nowy") + QStringLiteral("Rekord")};
    return n;
}

// A member of the program-wide state: its name and the type it is declared with.
struct CzlonStanuProgramu {
    QString nazwa, typ;
};

// The members of struct Globals in the code of core/globals.h.
QList<CzlonStanuProgramu> CzlonyStanuProgramu(const QString& kod) {
    static const QRegularExpression struktura(QStringLiteral(R"(\bstruct\s+Globals\s*\{)"));
    const auto m = struktura.match(kod);
    if (!m.hasMatch()) return {};
    const QString cialo = tavrel::test::BlokKodu(kod, m.capturedEnd() - 1);
    static const QRegularExpression deklaracja(QStringLiteral(R"(^(.*?[\w>*&])\s*\b(\w+)\s*(?:=.*|\{.*\})?$)"),
                                               QRegularExpression::DotMatchesEverythingOption);
    QList<CzlonStanuProgramu> czlony;
    for (QString zdanie : cialo.split(u';')) {
        zdanie = zdanie.simplified();
        if (zdanie.isEmpty() || zdanie.contains(u'(')) continue;  // a function
        const auto d = deklaracja.match(zdanie);
        if (d.hasMatch()) czlony.append({d.captured(2), d.captured(1).simplified()});
    }
    return czlony;
}

// A function's body in a file's code: its braces and the qualifier and name it is defined with.
struct CialoFunkcjiKodu {
    qsizetype od = 0, do_ = 0;  // the "{" and the "}"
    QString klasa, nazwa;
};

// Every body defined at a namespace's or the file's level (a lambda or a local class inside
// one belongs to it), with its name read from what stands before its brace.
QList<CialoFunkcjiKodu> CialaFunkcjiKodu(const QString& kod) {
    static const QRegularExpression zakres(QStringLiteral(R"(\b(?:namespace|class|struct|union|enum)\b[^()]*$|\bextern\s*"\s*"\s*$)"));
    static const QRegularExpression nazwa(QStringLiteral(R"((?:(\w+)\s*::\s*)?(~?\w+)\s*$)"));
    QList<CialoFunkcjiKodu> ciala;
    QList<bool> stos;  // each open block: a namespace's or a class's (true), or code
    qsizetype glowa = 0;
    for (qsizetype i = 0; i < kod.size(); ++i) {
        const QChar c = kod[i];
        const bool wZakresie = std::all_of(stos.cbegin(), stos.cend(), [](bool z) { return z; });
        if (c == u'{') {
            if (!wZakresie) {
                stos.append(false);
                continue;
            }
            const QString przed = kod.mid(glowa, i - glowa);
            const bool jestZakresem = zakres.match(przed).hasMatch() || !przed.contains(u'(');
            stos.append(jestZakresem);
            if (jestZakresem) {
                glowa = i + 1;
                continue;
            }
            CialoFunkcjiKodu f;
            f.od = i;
            const auto n = nazwa.match(przed.left(przed.indexOf(u'(')));
            if (n.hasMatch()) {
                f.klasa = n.captured(1);
                f.nazwa = n.captured(2);
            }
            ciala.append(f);
        } else if (c == u'}' && !stos.isEmpty()) {
            const bool byl = stos.takeLast();
            const bool teraz = std::all_of(stos.cbegin(), stos.cend(), [](bool z) { return z; });
            if (!byl && teraz) {
                // A brace initialiser of a constructor's list goes on to the constructor's body.
                qsizetype j = i + 1;
                while (j < kod.size() && kod[j].isSpace()) ++j;
                if (j < kod.size() && (kod[j] == u',' || kod[j] == u'{')) {
                    ciala.removeLast();
                    continue;
                }
                ciala.last().do_ = i;
            }
            glowa = i + 1;
        } else if (c == u';' && wZakresie) {
            glowa = i + 1;
        }
    }
    if (!ciala.isEmpty() && ciala.last().do_ == 0) ciala.removeLast();
    return ciala;
}

// What the program's state is touched by at `po` (just after "g().Name"): a write or a read.
bool ZapisStanu(const QString& kod, qsizetype przed, qsizetype po) {
    static const QRegularExpression zapis(QStringLiteral(
        R"(\G\s*(?:=(?!=)|[-+*/%|&^]=|<<=|>>=|\+\+|--|\.\s*(?:clear|append|prepend|push_back|push_front|insert|remove\w*|reset|swap|emplace\w*|fill|resize|chop|truncate|replace|squeeze)\s*\())"));
    static const QRegularExpression zamiana(QStringLiteral(R"((?:\+\+|--|\bstd\s*::\s*exchange\s*\()\s*$)"));
    return zapis.match(kod, po).hasMatch() || zamiana.match(kod.left(przed)).hasMatch();
}

// A file and its header: the unit a window, or its opener, is written in.
QString JednostkaPliku(const QString& plik) { return plik.left(plik.lastIndexOf(u'.')); }

struct PlikStanu {
    QString plik, kod;
};

// The members of the program's state written before a window is opened in one file and read
// in another window's file, as "path:line: g().Name written before a window is opened (and
// read in path)".
QStringList StanJakoArgumentOtwarcia(const QString& korzen) {
    QList<PlikStanu> pliki;
    for (const auto& [plik, kod] : tavrel::test::KodProgramu(korzen)) pliki.append({plik, kod});
    QString kodStanu;
    for (const PlikStanu& p : pliki)
        if (p.plik == u"core/globals.h") kodStanu = p.kod;
    QSet<QString> czlony;
    for (const CzlonStanuProgramu& c : CzlonyStanuProgramu(kodStanu))
        if (!c.typ.endsWith(QLatin1String("Database"))) czlony.insert(c.nazwa);

    static const QRegularExpression stan(QStringLiteral(R"(\bg\s*\(\s*\)\s*\.\s*(\w+)\b)"));
    static const QRegularExpression okienny(
        QStringLiteral(R"(\bsetupUi\s*\(\s*this\s*\)|\b\w+\s*::\s*(?:showEvent|event|changeEvent)\s*\()"));

    static const QRegularExpression bezposrednie(QStringLiteral(
        R"((?:(?:\.|->)\s*|(?<![\w.>:]))(?:exec|show|open|showMaximized|showNormal|showFullScreen)\s*\(\s*\)|\b(?:PokazModalnie|OtworzOkno|PokazOknoProgramu)\s*\()"));
    static const QRegularExpression wywolanie(QStringLiteral(R"(\b(\w+)\s*\()"));

    // The window units, the functions of each that open a window (directly, or through
    // another of them), and the members each unit reads.
    QSet<QString> okna;
    QHash<QString, QSet<QString>> otwierajace, czytane;
    for (const PlikStanu& p : pliki)
        if (okienny.match(p.kod).hasMatch()) okna.insert(JednostkaPliku(p.plik));
    QHash<QString, QList<std::pair<QString, QString>>> cialaOkna;  // unit -> (name, body)
    for (const PlikStanu& p : pliki) {
        const QString j = JednostkaPliku(p.plik);
        if (okna.contains(j))
            for (const CialoFunkcjiKodu& f : CialaFunkcjiKodu(p.kod))
                if (!f.nazwa.isEmpty()) cialaOkna[j].append({f.nazwa, p.kod.mid(f.od, f.do_ - f.od)});
        for (auto it = stan.globalMatch(p.kod); it.hasNext();) {
            const auto m = it.next();
            if (!ZapisStanu(p.kod, m.capturedStart(), m.capturedEnd())) czytane[j].insert(m.captured(1));
        }
    }
    for (auto it = cialaOkna.cbegin(); it != cialaOkna.cend(); ++it) {
        QSet<QString>& o = otwierajace[it.key()];
        for (bool dalej = true; dalej;) {
            dalej = false;
            for (const auto& [nazwa, cialo] : it.value()) {
                if (o.contains(nazwa)) continue;
                bool otwiera = bezposrednie.match(cialo).hasMatch();
                for (auto w = wywolanie.globalMatch(cialo); !otwiera && w.hasNext();) otwiera = o.contains(w.next().captured(1));
                if (otwiera) {
                    o.insert(nazwa);
                    dalej = true;
                }
            }
        }
    }

    QStringList znalezione;
    for (const PlikStanu& p : pliki) {
        const QString a = JednostkaPliku(p.plik);
        const QList<CialoFunkcjiKodu> ciala = CialaFunkcjiKodu(p.kod);
        for (auto it = stan.globalMatch(p.kod); it.hasNext();) {
            const auto m = it.next();
            const QString czlon = m.captured(1);
            if (!czlony.contains(czlon) || !ZapisStanu(p.kod, m.capturedStart(), m.capturedEnd())) continue;
            const CialoFunkcjiKodu* f = nullptr;
            for (const CialoFunkcjiKodu& c : ciala)
                if (c.od < m.capturedStart() && m.capturedStart() < c.do_) f = &c;
            if (!f) continue;
            const QString dalej = p.kod.mid(m.capturedEnd(), f->do_ - m.capturedEnd());
            // The window units the rest of the function opens (any: a direct opening).
            QSet<QString> otwierane;
            const bool dowolne = bezposrednie.match(dalej).hasMatch();
            for (auto w = wywolanie.globalMatch(dalej); w.hasNext();) {
                const QString n = w.next().captured(1);
                for (auto o = otwierajace.cbegin(); o != otwierajace.cend(); ++o)
                    if (o.key() != a && o.value().contains(n)) otwierane.insert(o.key());
            }
            QStringList czytajace;
            for (const QString& b : okna)
                if (b != a && (dowolne || otwierane.contains(b)) && czytane.value(b).contains(czlon)) czytajace << b;
            if (czytajace.isEmpty()) continue;
            czytajace.sort();
            znalezione << QStringLiteral("%1:%2: g().%3 written before a window is opened (and read in %4)")
                              .arg(p.plik)
                              .arg(tavrel::test::WierszKodu(p.kod, m.capturedStart()))
                              .arg(czlon, czytajace.join(QStringLiteral(", ")));
        }
    }
    return znalezione;
}

// The files under `korzen` that name a removed member of the program's state (in code or in
// words): the program's, the tests' (but this one) and the benchmarks', as "path:line: name".
QStringList UsunieteNazwyWDrzewie(const QString& korzen) {
    QStringList pliki = tavrel::test::PlikiProgramu(korzen) +
                        tavrel::test::PlikiFolderow(korzen, {QStringLiteral("tests"), QStringLiteral("bench")});
    pliki.sort();
    const QDir baza(korzen);
    QStringList znalezione;
    for (const QString& plik : pliki) {
        if (plik == u"tests/core/test_argumenty_otwarcia.cpp") continue;
        QFile f(baza.filePath(plik));
        if (!f.open(QIODevice::ReadOnly)) continue;
        const QString tresc = QString::fromUtf8(f.readAll());
        for (const QString& nazwa : UsunieteNazwyStanu()) {
            const QRegularExpression w(QStringLiteral(R"(\b)") + nazwa + QStringLiteral(R"(\b)"));
            for (auto it = w.globalMatch(tresc); it.hasNext();)
                znalezione << QStringLiteral("%1:%2: %3").arg(plik).arg(tavrel::test::WierszKodu(tresc, it.next().capturedStart())).arg(nazwa);
        }
    }
    return znalezione;
}

}  // namespace

class ArgumentyOtwarciaTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void drzewoProgramu() {
        const QStringList z = UsunieteNazwyWDrzewie(tavrel::test::KatalogZrodel()) + StanJakoArgumentOtwarcia(tavrel::test::KatalogZrodel());
        for (const QString& w : z) qWarning("%s", qPrintable(w));  // the failure's message is cut short
        QVERIFY2(z.isEmpty(), qPrintable(QStringLiteral("\nA window's opening handed over through the program's state (%1):\n").arg(z.size()) +
                                         z.join(u'\n')));
    }

    // The program's state read: its members and their types.
    void czlonyStanu() {
        const QString kod = tavrel::test::BezKomentarzyITekstow(QStringLiteral(
            "struct Globals {\n    sql::Database BazaStale;  // x; y\n    QString FormatDaty;\n    QDate DataRobocza;\n"
            "    bool Zalogowany = false;\n    QList<PolskiZnak> PolskieZnaki;\n    std::optional<qint64> OperatorWiersz;\n"
            "    QPointer<QWidget> OknoGlowne;\n    QString nazwa() const;\n};\n"));
        QStringList z;
        for (const CzlonStanuProgramu& c : CzlonyStanuProgramu(kod)) z << c.typ + u' ' + c.nazwa;
        QCOMPARE(z, (QStringList{"sql::Database BazaStale", "QString FormatDaty", "QDate DataRobocza", "bool Zalogowany",
                                 "QList<PolskiZnak> PolskieZnaki", "std::optional<qint64> OperatorWiersz", "QPointer<QWidget> OknoGlowne"}));
    }

    void drugaDroga_data() {
        QTest::addColumn<QString>("opener");  // programmes/a/OknoA.cpp
        QTest::addColumn<QString>("okno");    // plans/OknoB.cpp
        QTest::addColumn<QString>("znalezione");  // empty: nothing
        const QString okno = QStringLiteral(
            "OknoB::OknoB(QWidget* p) : QDialog(p), ui(new Ui::OknoB) {\n    ui->setupUi(this);\n}\n"
            "void OknoB::showEvent(QShowEvent* e) {\n    if (g().Tryb == 1) ustaw();\n}\n");
        QTest::newRow("set, then the window shown")
            << "void OknoA::pobierz() {\n    g().Tryb = 1;\n    OknoB::instancja()->exec();\n}" << okno
            << "programmes/a/OknoA.cpp:2: g().Tryb written before a window is opened (and read in plans/OknoB)";
        QTest::newRow("set, then its opener called")
            << "void pobierz() {\n    if (x) {\n        g().Tryb = 1;\n    }\n    WybierzZPlanu(3);\n}"
            << okno + "void WybierzZPlanu(int k) {\n    OknoB* w = OknoB::instancja();\n    w->exec();\n}\n"
            << "programmes/a/OknoA.cpp:3: g().Tryb written before a window is opened (and read in plans/OknoB)";
        QTest::newRow("set, then the register by name")
            << "void pobierz() {\n    g().Lista.append(3);\n    UstawieniaOkna u;\n    OtworzOkno(u);\n}"
            << "void OknoB::showEvent(QShowEvent* e) {\n    if (g().Lista.isEmpty()) ustaw();\n}\n"
            << "programmes/a/OknoA.cpp:2: g().Lista written before a window is opened (and read in plans/OknoB)";
        QTest::newRow("cleared, then shown modally from a lambda")
            << "OknoA::OknoA() {\n    connect(b, &QPushButton::clicked, this, [this] {\n        g().Tryb = 0;\n        PokazModalnie(okno_);\n    });\n}"
            << okno << "programmes/a/OknoA.cpp:3: g().Tryb written before a window is opened (and read in plans/OknoB)";
        QTest::newRow("the answer written after the window closed")
            << "void zmien() {\n    OknoB::instancja()->exec();\n    g().Tryb = OknoB::instancja()->wynik();\n}" << okno << "";
        QTest::newRow("compared, not written")
            << "void zmien() {\n    if (g().Tryb == 1) OknoB::instancja()->exec();\n}" << okno << "";
        QTest::newRow("set and read in the window's own file")
            << "void OknoA::otworz() {\n    g().Tryb = 1;\n    exec();\n}\nvoid OknoA::showEvent(QShowEvent*) {\n    if (g().Tryb) ustaw();\n}"
            << "void OknoB::showEvent(QShowEvent* e) {}\n" << "";
        QTest::newRow("an open database")
            << "void wejdz() {\n    g().BazaProgramu = OtworzBaze(p);\n    OknoB::instancja()->exec();\n}"
            << "void OknoB::showEvent(QShowEvent* e) {\n    g().BazaProgramu.exec(q);\n}\n" << "";
        QTest::newRow("read by a file that is no window")
            << "void pobierz() {\n    g().Tryb = 1;\n    OknoB::instancja()->exec();\n}"
            << "int OknoB::tryb() {\n    return g().Tryb;\n}\n" << "";
        QTest::newRow("set, then a helper of the window that opens nothing")
            << "void pobierz() {\n    g().Tryb = 1;\n    Policz(2);\n}" << okno + "int Policz(int k) { return k; }\n" << "";
        QTest::newRow("set before a function that opens nothing")
            << "void pobierz() {\n    g().Tryb = 1;\n    Przelicz();\n}" << okno << "";
    }
    void drugaDroga() {
        QFETCH(QString, opener);
        QFETCH(QString, okno);
        QFETCH(QString, znalezione);
        QTemporaryDir d;
        QVERIFY(tavrel::test::ZapiszPlikDrzewa(d.filePath("core/globals.h"),
                                               "struct Globals {\n    sql::Database BazaProgramu;\n    int Tryb = 0;\n    QList<int> Lista;\n};\n"));
        QVERIFY(tavrel::test::ZapiszPlikDrzewa(d.filePath("programmes/a/OknoA.cpp"), opener.toUtf8() + "\n"));
        QVERIFY(tavrel::test::ZapiszPlikDrzewa(d.filePath("plans/OknoB.cpp"), okno.toUtf8()));
        QCOMPARE(StanJakoArgumentOtwarcia(d.path()), znalezione.isEmpty() ? QStringList{} : znalezione.split(u'\n'));
    }

    // The removed names, in code or in words, anywhere but here.
    void usunieteNazwy() {
        QTemporaryDir d;
        const QByteArray token = (QStringLiteral("Kod") + QStringLiteral("Wywolania")).toUtf8();
        const QByteArray flaga = (QStringLiteral("Inicjuj") + QStringLiteral("Okno")).toUtf8();
        QVERIFY(tavrel::test::ZapiszPlikDrzewa(d.filePath("core/a.cpp"), "int x;\n// the caller code in " + token + "\n"));
        QVERIFY(tavrel::test::ZapiszPlikDrzewa(d.filePath("tests/b/t.cpp"), "void f() {\n    g()." + flaga + " = true;\n}\n"));
        QVERIFY(tavrel::test::ZapiszPlikDrzewa(d.filePath("bench/c.cpp"), "int " + token + "Dawny;\n"));
        QVERIFY(tavrel::test::ZapiszPlikDrzewa(d.filePath("tests/core/test_argumenty_otwarcia.cpp"), "// " + token + "\n"));
        QCOMPARE(UsunieteNazwyWDrzewie(d.path()),
                 (QStringList{"core/a.cpp:2: " + QString::fromUtf8(token), "tests/b/t.cpp:2: " + QString::fromUtf8(flaga)}));
    }
};

TAVREL_TEST(ArgumentyOtwarciaTest)
#include "test_argumenty_otwarcia.moc"
