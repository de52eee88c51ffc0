// No circle of includes between the program's files. A header and the source of the same
// path and name (platform/sql/database.h and platform/sql/database.cpp) are one unit: a unit stands
// on another when one of its files includes the other's header, so that two sources that
// include each other's header (the one calling the other back) stand on each other. The
// program's folders are counted (app/, core/, db/, dictionaries/, exports/, mainwindow/,
// plans/, platform/, programmes/), the tests not; only the quoted includes of the source
// tree ("platform/sql/database.h") are edges, Qt's and the system's headers are not.
//
// A circle is broken as the tree's were: the window that calls its opener back does so
// through a header of its own or hands its answer back, the part both use moves into a
// file of its own.
//
// Nor does any unit stand on another at link time only: a free function declared in a
// header, defined in another file that includes that header, and called by the header's
// own source (a window's header declaring what its file side defines, the window calling
// it) ties the two as a circle of includes would. Such a knot is undone as a circle is: the
// lower file offers a registration, a signal or an interface the upper one hands over, or
// the function moves to the file that calls it. Functions are told by their namespaces; a
// file-local function (an unnamed namespace, `static`) is no header's, and the members of a
// class written in several sources are that class's own. A private header with no source of
// its own is each including source's own: two of its sources calling each other through it,
// one standing on the other's public header, are such a knot (Escape's rule and the frames'
// guard were one, until Escape had a guard of its own).
#include "support/strona.h"
#include "support/testmain.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <functional>
#include <optional>

namespace {

// The units of the program's folders under `korzen` (a path without its extension) and
// the units each stands on.
QMap<QString, QSet<QString>> Wlaczenia(const QString& korzen) {
    static const QRegularExpression wlaczenie(QStringLiteral("^\\s*#\\s*include\\s*\"([^\"]+)\\.(?:h|cpp)\""));
    const QDir baza(korzen);
    const QStringList pliki = tavrel::test::PlikiProgramu(korzen);
    QMap<QString, QSet<QString>> graf;
    for (const QString& plik : pliki) graf[plik.section(u'.', 0, -2)];
    for (const QString& plik : pliki) {
        const QString jednostka = plik.section(u'.', 0, -2);
        QFile f(baza.filePath(plik));
        if (!f.open(QIODevice::ReadOnly)) continue;
        while (!f.atEnd()) {
            const auto m = wlaczenie.match(QString::fromUtf8(f.readLine()));
            if (!m.hasMatch()) continue;
            const QString cel = m.captured(1);
            if (cel != jednostka && graf.contains(cel)) graf[jednostka].insert(cel);
        }
    }
    return graf;
}

// The circles: each set of two or more units that stand on one another, its units in
// order, the circles in the order of their first units.
QList<QStringList> Kregi(const QMap<QString, QSet<QString>>& graf) {
    // Tarjan's strongly connected components.
    QHash<QString, int> numer, najnizszy;
    QStringList stos;
    QSet<QString> naStosie;
    QList<QStringList> kregi;
    int licznik = 0;
    std::function<void(const QString&)> odwiedz = [&](const QString& v) {
        numer[v] = najnizszy[v] = licznik++;
        stos.append(v);
        naStosie.insert(v);
        QStringList nastepne(graf.value(v).begin(), graf.value(v).end());
        nastepne.sort();
        for (const QString& w : nastepne) {
            if (!numer.contains(w)) {
                odwiedz(w);
                najnizszy[v] = std::min(najnizszy[v], najnizszy[w]);
            } else if (naStosie.contains(w)) {
                najnizszy[v] = std::min(najnizszy[v], numer[w]);
            }
        }
        if (najnizszy[v] != numer[v]) return;
        QStringList krag;
        for (;;) {
            const QString w = stos.takeLast();
            naStosie.remove(w);
            krag.append(w);
            if (w == v) break;
        }
        if (krag.size() < 2) return;
        krag.sort();
        kregi.append(krag);
    };
    for (auto it = graf.cbegin(); it != graf.cend(); ++it)
        if (!numer.contains(it.key())) odwiedz(it.key());
    std::sort(kregi.begin(), kregi.end(), [](const QStringList& a, const QStringList& b) { return a.first() < b.first(); });
    return kregi;
}

// The free functions a file declares and those it defines, each by its namespaces
// ("tavrel::plany::PodlaczWykonanie"); those of unnamed namespaces and `static` ones left out.
struct Funkcje {
    QSet<QString> deklarowane, zdefiniowane;
};
Funkcje FunkcjePliku(const QString& tekst) {
    static const QRegularExpression przestrzen(QStringLiteral("^(?:inline\\s+)?namespace\\b\\s*([\\w:]*)\\s*$"));
    static const QRegularExpression zewnetrzne(QStringLiteral("^extern\\s*\"\\s*\"\\s*$"));
    // A name with its parameters closing the statement: after a space, `*`, `&` or nothing,
    // never after `::` (a member, or a name qualified from outside).
    static const QRegularExpression funkcja(
        QStringLiteral("(?:^|[\\s*&])([A-Za-z_]\\w*)\\s*\\((.*)\\)\\s*(?:const\\s*)?(?:noexcept\\s*)?(?:->[^{;]*)?$"),
        QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression nieFunkcja(
        QStringLiteral("^(?:class|struct|enum|union|static|using|typedef|friend|return|template\\s*<.*>\\s*(?:class|struct))\\b"),
        QRegularExpression::DotMatchesEverythingOption);
    static const QSet<QString> slowa{"void", "bool", "char", "int", "long", "short", "unsigned", "double", "float", "auto",
                                      "decltype", "sizeof", "alignof", "operator", "if", "for", "while", "switch", "catch"};
    struct Poziom {
        bool przestrzen;  // a named namespace
        QString nazwa;
    };
    QList<Poziom> stos;
    Funkcje f;
    QString zdanie;
    const auto nazwa = [&](const QString& n) -> std::optional<QString> {
        QStringList l;
        for (const Poziom& p : stos) {
            if (!p.przestrzen) return std::nullopt;
            if (!p.nazwa.isEmpty()) l << p.nazwa;
        }
        if (slowa.contains(n)) return std::nullopt;
        l << n;
        return l.join(QStringLiteral("::"));
    };
    const auto funkcjaZdania = [&](const QString& s) -> std::optional<QString> {
        if (nieFunkcja.match(s).hasMatch() || s.section(u'(', 0, 0).contains(u'=')) return std::nullopt;
        const auto m = funkcja.match(s);
        return m.hasMatch() ? nazwa(m.captured(1)) : std::nullopt;
    };
    int nawiasy = 0;  // a default argument's or an initializer's braces inside parameters are no block
    for (const QChar c : tavrel::test::BezKomentarzyITekstow(tekst)) {
        if (c == u'(' || c == u')') nawiasy = std::max(0, nawiasy + (c == u'(' ? 1 : -1));
        if (nawiasy > 0 && c != u'(') {
            zdanie += c;
            continue;
        }
        if (c == u'{') {
            const QString s = zdanie.trimmed();
            zdanie.clear();
            if (const auto m = przestrzen.match(s); m.hasMatch()) {
                stos.append(Poziom{!m.captured(1).isEmpty(), m.captured(1)});
                continue;
            }
            if (zewnetrzne.match(s).hasMatch()) {
                stos.append(Poziom{true, {}});
                continue;
            }
            if (const auto n = funkcjaZdania(s)) f.zdefiniowane.insert(*n);
            stos.append(Poziom{false, {}});
        } else if (c == u'}') {
            if (!stos.isEmpty()) stos.removeLast();
            zdanie.clear();
        } else if (c == u';') {
            if (const auto n = funkcjaZdania(zdanie.trimmed())) f.deklarowane.insert(*n);
            zdanie.clear();
        } else {
            zdanie += c;
        }
    }
    return f;
}

// The knots through a private header (a name ending in "_p.h", a source of its own none): the
// header is every including source's own, so that a function it declares, defined in one of
// them that stands on another by that one's public header, and called by that other, ties the
// two as a circle of includes would, where the include graph cannot see it ("header: function
// defined in source, called by source"). A lower file that needs the higher one offers a
// registration, a signal or an interface, or the higher one is a guard of its own.
QStringList WezlyPrywatne(const QString& korzen) {
    static const QRegularExpression wlaczenie(QStringLiteral("^\\s*#\\s*include\\s*\"([^\"]+)\""),
                                              QRegularExpression::MultilineOption);
    static const QRegularExpression deklaracja(QStringLiteral("\\b([A-Za-z_]\\w*)\\s*\\([^;{}]*\\)\\s*(?:const\\s*)?;"));
    const QDir baza(korzen);
    QMap<QString, std::pair<QString, QSet<QString>>> pliki;  // code, included
    for (const QString& sciezka : tavrel::test::PlikiProgramu(korzen)) {
        QFile f(baza.filePath(sciezka));
        if (!f.open(QIODevice::ReadOnly)) continue;
        const QString tekst = QString::fromUtf8(f.readAll());
        QSet<QString> w;
        for (auto m = wlaczenie.globalMatch(tekst); m.hasNext();) w.insert(m.next().captured(1));
        pliki.insert(sciezka, {tavrel::test::BezKomentarzyITekstow(tekst), w});
    }
    QStringList wezly;
    for (auto h = pliki.cbegin(); h != pliki.cend(); ++h) {
        if (!h.key().endsWith(QLatin1String("_p.h")) || pliki.contains(h.key().chopped(2) + QStringLiteral(".cpp"))) continue;
        QSet<QString> nazwy;
        for (auto m = deklaracja.globalMatch(h->first); m.hasNext();) nazwy.insert(m.next().captured(1));
        QStringList zrodla;
        for (auto x = pliki.cbegin(); x != pliki.cend(); ++x)
            if (x.key().endsWith(QLatin1String(".cpp")) && x->second.contains(h.key())) zrodla << x.key();
        for (const QString& d : zrodla)
            for (const QString& n : nazwy) {
                // written from the line's start, its type before it
                const QRegularExpression definicja(
                    QStringLiteral("^(?:[\\w:<>,*&]+\\s+)+[*&]?(?:\\w+::)*%1\\s*\\([^;{}]*\\)\\s*(?:const\\s*)?\\{").arg(n),
                    QRegularExpression::MultilineOption);
                if (!pliki[d].first.contains(definicja)) continue;
                const QRegularExpression wywolanie(QStringLiteral("(?<![\\w.>])(?:\\w+::)*%1\\s*\\(").arg(n));
                for (const QString& c : zrodla) {
                    const QString jegoNaglowek = c.chopped(4) + QStringLiteral(".h");
                    if (c == d || !pliki[d].second.contains(jegoNaglowek) || !pliki[c].first.contains(wywolanie)) continue;
                    wezly << QStringLiteral("%1: %2 defined in %3, called by %4").arg(h.key(), n, d, c);
                }
            }
    }
    wezly.sort();
    return wezly;
}

// The knots under `korzen`: "header: function defined in source", one a line, in order.
QStringList Wezly(const QString& korzen) {
    static const QRegularExpression wlaczenie(QStringLiteral("^\\s*#\\s*include\\s*\"([^\"]+)\""),
                                              QRegularExpression::MultilineOption);
    const QDir baza(korzen);
    struct Plik {
        QString tekst;
        Funkcje funkcje;
        QSet<QString> wlaczone;
    };
    QMap<QString, Plik> pliki;
    for (const QString& sciezka : tavrel::test::PlikiProgramu(korzen)) {
        QFile f(baza.filePath(sciezka));
        if (!f.open(QIODevice::ReadOnly)) continue;
        Plik p;
        p.tekst = QString::fromUtf8(f.readAll());
        p.funkcje = FunkcjePliku(p.tekst);
        for (auto m = wlaczenie.globalMatch(p.tekst); m.hasNext();) p.wlaczone.insert(m.next().captured(1));
        pliki.insert(sciezka, p);
    }
    QStringList wezly;
    for (auto h = pliki.cbegin(); h != pliki.cend(); ++h) {
        if (!h.key().endsWith(QLatin1String(".h")) || h->funkcje.deklarowane.isEmpty()) continue;
        const QString wlasne = h.key().chopped(2) + QStringLiteral(".cpp");
        if (!pliki.contains(wlasne)) continue;
        const QString wywolujace = tavrel::test::BezKomentarzyITekstow(pliki[wlasne].tekst);
        for (auto x = pliki.cbegin(); x != pliki.cend(); ++x) {
            if (x.key() == wlasne || !x->wlaczone.contains(h.key())) continue;
            for (const QString& fn : x->funkcje.zdefiniowane) {
                if (!h->funkcje.deklarowane.contains(fn)) continue;
                const QRegularExpression wywolanie(QStringLiteral("(?<![\\w.>])") + fn.section(QStringLiteral("::"), -1) +
                                                   QStringLiteral("\\s*\\("));
                if (wywolujace.contains(wywolanie))
                    wezly << h.key() + QStringLiteral(": ") + fn + QStringLiteral(" defined in ") + x.key();
            }
        }
    }
    wezly << WezlyPrywatne(korzen);
    wezly.sort();
    return wezly;
}

QString Opis(const QList<QStringList>& kregi) {
    QStringList l;
    for (const QStringList& k : kregi) l.append(k.join(QStringLiteral(" <-> ")));
    return l.join(u'\n');
}

}  // namespace

class KregiWlaczenTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The program's own tree: no circle at all.
    void drzewoProgramu() {
        const QList<QStringList> kregi = Kregi(Wlaczenia(tavrel::test::KatalogZrodel()));
        QVERIFY2(kregi.isEmpty(), qPrintable(QStringLiteral("\nCircles of includes between the program's files (%1):\n")
                                                 .arg(kregi.size()) + Opis(kregi)));
    }

    // Nor a link-time knot.
    void wezlyProgramu() {
        QStringList wezly = Wezly(tavrel::test::KatalogZrodel());
        // One a line before the verdict, which the test library cuts short.
        for (const QString& w : wezly) qInfo().noquote() << w;
        QVERIFY2(wezly.isEmpty(), qPrintable(QStringLiteral("%1 functions declared in a header, defined in a file that includes "
                                                            "it and called by the header's own source, or through a private "
                                                            "header (listed above)")
                                                 .arg(wezly.size())));
    }

    // The rule over a small tree: each file of it with the headers it includes.
    void regula_data() {
        QTest::addColumn<QStringList>("pliki");  // "path: included, included ..."
        QTest::addColumn<QString>("kregi");      // the circles found, one a line
        QTest::newRow("a source on its own header and another's") << QStringList{
            "core/a.h:", "core/a.cpp: core/a.h core/b.h", "core/b.h:", "core/b.cpp: core/b.h"} << "";
        QTest::newRow("two sources on each other's headers") << QStringList{
            "mainwindow/a.h:", "mainwindow/a.cpp: mainwindow/b.h", "mainwindow/b.h:", "mainwindow/b.cpp: mainwindow/a.h"}
                                                             << "mainwindow/a <-> mainwindow/b";
        QTest::newRow("three units round, across folders") << QStringList{
            "platform/a.h:", "platform/a.cpp: core/b.h", "core/b.h:", "core/b.cpp: db/c.h", "db/c.h:",
            "db/c.cpp: platform/a.h"} << "core/b <-> db/c <-> platform/a";
        QTest::newRow("a header on the header that includes it") << QStringList{
            "core/a.h: core/b.h", "core/b.h: core/a.h"} << "core/a <-> core/b";
        QTest::newRow("a chain without a way back") << QStringList{
            "core/a.cpp: core/b.h", "core/b.h:", "core/b.cpp: core/c.h", "core/c.h:"} << "";
        QTest::newRow("a test including both is no circle") << QStringList{
            "core/a.h:", "core/b.h:", "tests/core/t.cpp: core/a.h core/b.h", "tests/core/t.h: tests/core/t.cpp"}
                                                            << "";
        QTest::newRow("Qt's and the system's headers are not counted") << QStringList{
            "core/a.cpp: QString", "core/a.h:"} << "";
    }
    void regula() {
        QFETCH(QStringList, pliki);
        QFETCH(QString, kregi);
        QTemporaryDir d;
        for (const QString& p : pliki) {
            QByteArray tresc = "#pragma once\n#include <QString>\n";
            for (const QString& w : p.section(u':', 1).split(u' ', Qt::SkipEmptyParts))
                tresc += "#include \"" + w.toUtf8() + "\"\n";
            QVERIFY(tavrel::test::ZapiszPlikDrzewa(d.filePath(p.section(u':', 0, 0)), tresc));
        }
        QCOMPARE(Opis(Kregi(Wlaczenia(d.path()))), kregi);
    }

    // The knots over a small tree: each file of it (a path, then its text) as written.
    void wezly_data() {
        QTest::addColumn<QStringList>("pliki");  // path, text, path, text ...
        QTest::addColumn<QString>("wezly");      // the knots found, one a line
        const QString okno = QStringLiteral("#include \"core/okno.h\"\n");
        QTest::newRow("a window's function defined by its side, called by the window")
            << QStringList{"core/okno.h", "class Okno;\nvoid Podlacz(Okno& o);\n",
                           "core/okno.cpp", okno + "void Zbuduj(Okno& o) { Podlacz(o); }\n",
                           "core/okno_pliki.cpp", okno + "void Podlacz(Okno& o) {\n    (void)o;\n}\n"}
            << "core/okno.h: Podlacz defined in core/okno_pliki.cpp";
        QTest::newRow("in namespaces, across folders, the call qualified")
            << QStringList{"programmes/a/okno.h", "namespace t::a {\nQString Podlacz(const QString& s = {});\n}\n",
                           "programmes/a/okno.cpp",
                           "#include \"programmes/a/okno.h\"\nnamespace t::a {\nvoid Zbuduj() {\n    t::a::Podlacz();\n}\n}\n",
                           "mainwindow/pliki.cpp",
                           "#include \"programmes/a/okno.h\"\nnamespace t {\nnamespace a {\nQString Podlacz(const QString& s) { return s; }\n}\n}\n"}
            << "programmes/a/okno.h: t::a::Podlacz defined in mainwindow/pliki.cpp";
        QTest::newRow("the side registers itself, the window calls the registry")
            << QStringList{"core/okno.h", "class Okno;\nvoid PodlaczPliki();\n",
                           "core/okno.cpp", okno + "#include \"core/rejestr.h\"\nvoid Zbuduj(Okno& o) { Dolacz(o); }\n",
                           "core/rejestr.h", "class Okno;\nvoid Dolacz(Okno& o);\n",
                           "core/okno_pliki.cpp", okno + "void PodlaczPliki() {}\n"}
            << "";
        QTest::newRow("defined in the header's own source")
            << QStringList{"core/okno.h", "void Podlacz();\n", "core/okno.cpp", okno + "void Podlacz() {}\nvoid Zbuduj() { Podlacz(); }\n"}
            << "";
        QTest::newRow("a header of declarations its own source calls none of")
            << QStringList{"core/menu.h", "void PokazA();\nvoid PokazB();\n", "core/menu.cpp", "#include \"core/menu.h\"\n",
                           "core/a.cpp", "#include \"core/menu.h\"\nvoid PokazA() {}\n"}
            << "";
        QTest::newRow("a function of the same name in another namespace, or file-local")
            << QStringList{"core/okno.h", "namespace t {\nvoid Podlacz();\nvoid Wypelnij();\n}\n",
                           "core/okno.cpp", okno + "namespace t {\nvoid Zbuduj() { Podlacz(); Wypelnij(); }\n}\n",
                           "core/inne.cpp", okno + "namespace u {\nvoid Podlacz() {}\n}\nnamespace t {\nnamespace {\nvoid Wypelnij() {}\n}\n"
                                                   "static void Podlacz() {}\n}\n"}
            << "";
        QTest::newRow("the members of a class written in two sources")
            << QStringList{"core/okno.h", "class Okno {\npublic:\n    void drukuj();\n    void zbuduj();\n};\n",
                           "core/okno.cpp", okno + "void Okno::zbuduj() { drukuj(); }\n",
                           "core/okno_druki.cpp", okno + "void Okno::drukuj() {}\n"}
            << "";
        QTest::newRow("a comment or a text naming the function is no call")
            << QStringList{"core/okno.h", "void Podlacz();\n",
                           "core/okno.cpp", okno + "// Podlacz() is the side's\nconst char* opis = \"Podlacz()\";\n",
                           "core/okno_pliki.cpp", okno + "void Podlacz() {}\n"}
            << "";
        const QString p = QStringLiteral("#include \"platform/k/ramki_p.h\"\n");
        const QString naglowek = QStringLiteral("namespace t::f {\nbool Pilnowane();\nbool EscapeWRamkach(QWidget* w, QEvent* e);\n}\n");
        QTest::newRow("a rule and the guard calling each other through it")
            << QStringList{"platform/k/ramki_p.h", naglowek, "platform/k/ramki.h", "void PilnujRamek();\n",
                           "platform/k/ramki.cpp", "#include \"platform/k/ramki.h\"\n" + p +
                               "namespace t {\nbool f::Pilnowane() { return true; }\nvoid filtr() {\n    if (f::EscapeWRamkach(w, e)) return;\n}\n}\n",
                           "platform/k/escape.h", "void EscapeOkna();\n",
                           "platform/k/escape.cpp", "#include \"platform/k/escape.h\"\n#include \"platform/k/ramki.h\"\n" + p +
                               "namespace t {\nbool f::EscapeWRamkach(QWidget* w, QEvent* e) {\n    return f::Pilnowane();\n}\n}\n"}
            << "platform/k/ramki_p.h: EscapeWRamkach defined in platform/k/escape.cpp, called by platform/k/ramki.cpp";
        QTest::newRow("the rule a guard of its own, the private header the guard's alone")
            << QStringList{"platform/k/ramki_p.h", QStringLiteral("namespace t::f {\nbool Pilnowane();\n}\n"), "platform/k/ramki.h",
                           "void PilnujRamek();\n", "platform/k/ramki.cpp",
                           "#include \"platform/k/ramki.h\"\n" + p + "namespace t {\nbool f::Pilnowane() { return true; }\n}\n",
                           "platform/k/escape.h", "void PilnujEscape();\n",
                           "platform/k/escape.cpp", "#include \"platform/k/escape.h\"\n#include \"platform/k/ramki.h\"\n"
                                                    "namespace t {\nvoid PilnujEscape() {\n    if (true) PilnujRamek();\n}\n}\n"}
            << "";
        QTest::newRow("a rule of the guard's own unit, standing on no other's header")
            << QStringList{"platform/k/ramki_p.h", naglowek, "platform/k/ramki.h", "void PilnujRamek();\n",
                           "platform/k/ramki.cpp", "#include \"platform/k/ramki.h\"\n" + p +
                               "namespace t {\nbool f::Pilnowane() { return true; }\nvoid filtr() {\n    if (f::EscapeWRamkach(w, e)) return;\n}\n}\n",
                           "platform/k/escape.cpp", p + "namespace t {\nbool f::EscapeWRamkach(QWidget* w, QEvent* e) {\n    return f::Pilnowane();\n}\n}\n"}
            << "";
    }
    void wezly() {
        QFETCH(QStringList, pliki);
        QFETCH(QString, wezly);
        QTemporaryDir d;
        for (qsizetype i = 0; i + 1 < pliki.size(); i += 2)
            QVERIFY(tavrel::test::ZapiszPlikDrzewa(d.filePath(pliki[i]), "#pragma once\n" + pliki[i + 1].toUtf8()));
        QCOMPARE(Wezly(d.path()).join(u'\n'), wezly);
    }
};

TAVREL_TEST(KregiWlaczenTest)
#include "test_kregi_wlaczen.moc"
