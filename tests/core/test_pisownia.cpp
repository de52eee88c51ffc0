/*
 * Checks the spelling of the program's own texts, and checks the checker itself over small files
 * written for the purpose. Sprawdz() takes a root folder, the folders under it and a word list,
 * and answers with entries of the form "word  (file:line)", so an empty list means a pass.
 * tekstyProgramu() runs it over the real sources and sprawdzenie() over a temporary tree, while
 * teksty() and slowa() pin two smaller steps: taking the texts out of a file and cutting a text
 * into words. The test functions share no state, and initTestCase() skips them all when spelling
 * cannot be checked.
 */
#include "support/strona.h"
#include "pisownia.h"
#include "support/testmain.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace tavrel::test::pisownia;

namespace {

// The program's folders whose texts a user reads (the tests and benchmarks aside).
const QStringList Katalogi = {"app",   "core",       "db",       "dictionaries", "exports",
                              "mainwindow", "plans", "platform", "programmes"};

// The list kept with the sources, used for the real texts; sprawdzenie() writes a short list of
// its own instead.
QString ListaSlow() { return (tavrel::test::KatalogZrodel() + QStringLiteral("/tests/core/pisownia_slowa.txt")); }

// Creates the missing folders first, since opening a file for writing does not. A failed QVERIFY
// here marks the test as failed but returns from this helper alone, so the caller still runs on.
void Zapisz(const QString& sciezka, const QString& tekst) {
    QDir().mkpath(QFileInfo(sciezka).path());
    QFile f(sciezka);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(tekst.toUtf8());
}

// Gives each text as "line:text" for one comparison. simplified() folds line breaks and runs of
// spaces, so layout inside a text does not matter. The text is filled in last, so a %1 of its own
// is left as it is.
QStringList Teksty(const QList<Tekst>& l) {
    QStringList w;
    for (const Tekst& t : l) w.append(QStringLiteral("%1:%2").arg(t.wiersz).arg(t.tekst.simplified()));
    return w;
}

}  // namespace

class PisowniaTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        // The reason why checking is impossible, or empty when it can go ahead; a skip here skips
        // the whole class rather than failing it.
        const QString brak = BrakSprawdzania();
        if (!brak.isEmpty()) QSKIP(qPrintable(QStringLiteral("Spelling not checked: ") + brak));
    }

    // Every text of the program a user reads is known to the dictionary or the word list.
    void tekstyProgramu() {
        const QStringList bledy = Sprawdz(tavrel::test::KatalogZrodel(), Katalogi, ListaSlow());
        // All unknown words are printed together, one to a line, so a single run shows everything
        // to be corrected.
        QVERIFY2(bledy.isEmpty(), qPrintable(QStringLiteral("\nWords not known (%1):\n").arg(bledy.size()) +
                                             bledy.join(u'\n')));
    }

    // The check itself over a small tree: a misspelling in a form, a message, a caption, a
    // table of headings or a report template is named with its file and line; what a user
    // does not read is not checked.
    void sprawdzenie_data() {
        QTest::addColumn<QString>("plik");
        QTest::addColumn<QString>("tresc");
        QTest::addColumn<QString>("blad");  // "" when the tree must pass
        const QString ui = QStringLiteral(
            "<ui version=\"4.0\">\n<widget class=\"QDialog\" name=\"Okno\">\n"
            " <property name=\"windowTitle\">\n  <string>Partia</string>\n </property>\n"
            " <widget class=\"QCheckBox\" name=\"CheckPlatne\">\n"
            "  <property name=\"styleSheet\">\n   <string>color: rgb(0, 0, 160);</string>\n  </property>\n"
            "  <property name=\"text\">\n   <string>%1</string>\n  </property>\n </widget>\n</widget>\n</ui>\n");
        QTest::newRow("form right") << "okna/Okno.ui" << ui.arg("&amp;Badanie płatne") << "";
        // The accelerator sign is not part of the word: &amp;Badnie is reported as Badnie.
        QTest::newRow("form misspelt") << "okna/Okno.ui" << ui.arg("&amp;Badnie płatne") << "Badnie  (okna/Okno.ui:11)";
        QTest::newRow("form, missing letters") << "okna/Okno.ui" << ui.arg("Wlasciciel") << "Wlasciciel  (okna/Okno.ui:11)";
        const QString cpp = QStringLiteral(
            "// Wprowadż: a comment is not read by a user\n"
            "void f() {\n"
            "    const QString sql = QStringLiteral(\"SELECT Wlasciciel FROM PartiaG WHERE Platne = ?\");\n"
            "    r.text(QStringLiteral(\"Wlasciciel\"));\n"
            "    if (t.contains(QLatin1String(\"no such column\"))) return;\n"
            "    PokazInfo(QStringLiteral(%1),\n"
            "              QStringLiteral(\"Uwaga\"));\n"
            "}\n");
        QTest::newRow("message right") << "okna/okno.cpp" << cpp.arg("\"Wprowadź ręcznie!\"") << "";
        QTest::newRow("message misspelt") << "okna/okno.cpp" << cpp.arg("\"Wprowadż ręcznie!\"")
                                          << "Wprowadż  (okna/okno.cpp:6)";
        QTest::newRow("message on two lines") << "okna/okno.cpp" << cpp.arg("\"Nie można \"\n\"zapisać juz!\"")
                                              << "juz  (okna/okno.cpp:7)";
        QTest::newRow("caption misspelt") << "okna/okno.cpp"
                                          << "void f() { setWindowTitle(QStringLiteral(\"Aktualizazja baz danych\")); }\n"
                                          << "Aktualizazja  (okna/okno.cpp:1)";
        QTest::newRow("heading table misspelt") << "okna/naglowki.h"
                                                << "constexpr P p[] = {\n    {\"Wlasciciel\", \"Właściciel\"},\n"
                                                   "    {\"Miejscowosc\", \"Miejscowość pobrania\"},\n"
                                                   "    {\"Ogolem\", \"Ogolem sztuk\"},\n};\n"
                                                << "Ogolem  (okna/naglowki.h:4)";
        QTest::newRow("raw literal") << "okna/okno.cpp" << "auto t = QStringLiteral(R\"(\nLista stad zakazonych)\");\n"
                                     << "zakazonych  (okna/okno.cpp:1)";
        // The comment line, the @font line, the tags and the {{...}} fields are passed over, so
        // Wlasciciel and NrProbki inside braces raise nothing.
        QTest::newRow("report right") << "reports/Wykaz.rpt"
                                      << "# Wykaz: a comment\n@font 8\n<p><b>{{Naglowek1}}</b></p>\n"
                                         "<table><tr><th>Nr próbki</th><th>Właściciel</th></tr>\n"
                                         "{{#rows Probka order NrProbki}}<tr><td>{{Wlasciciel}}</td></tr>{{/rows}}\n"
        << "";
        QTest::newRow("report misspelt") << "reports/Wykaz.rpt"
                                         << "# Wykaz\n<p>WYKAZ PRÓBEK</p>\n<table><tr><th>Nr probki</th></tr>\n"
                                         << "probki  (reports/Wykaz.rpt:3)";
        QTest::newRow("word list") << "okna/okno.cpp" << "auto t = QStringLiteral(\"Badanie ELISA w kierunku ASF\");\n"
                                   << "";
        QTest::newRow("hyphenated word of the list") << "okna/okno.cpp" << "auto t = QStringLiteral(\"Dane w m-cu: \");\n"
                                                     << "";
        // A hyphenated word unknown as a whole is judged by its parts, and the wrong part alone is
        // named.
        QTest::newRow("hyphenated, misspelt part") << "okna/okno.cpp"
                                                   << "auto t = QStringLiteral(\"Badanie biało-czerowne\");\n"
                                                   << "czerowne  (okna/okno.cpp:1)";
        // Wałah is misspelt, but the list in sprawdzenie() carries it with a leading =, and no
        // report is expected.
        QTest::newRow("stored value kept") << "okna/okno.cpp"
                                           << "zamien({QStringLiteral(\"Wałach\"), QStringLiteral(\"Wałah\")});\n"
                                           << "";
    }
    void sprawdzenie() {
        QFETCH(QString, plik);
        QFETCH(QString, tresc);
        QFETCH(QString, blad);
        QTemporaryDir d;
        Zapisz(d.filePath(plik), tresc);
        Zapisz(d.filePath("slowa.txt"), "# reviewed words\nELISA  # a test's name\nASF\nm-cu\n=Wałah  # stored\n");
        // Only okna is named, yet "report misspelt" expects an entry from reports/, so that folder
        // has to be read without being asked for. The report rows also have no okna folder, which
        // must not count as an error.
        const QStringList bledy = Sprawdz(d.path(), {"okna"}, d.filePath("slowa.txt"));
        // The whole list is compared, so an additional entry fails as surely as a missing one.
        QCOMPARE(bledy, blad.isEmpty() ? QStringList() : QStringList{blad});
    }

    // The texts taken from each kind of file, with their lines.
    void teksty_data() {
        QTest::addColumn<QString>("rodzaj");
        QTest::addColumn<QString>("tresc");
        QTest::addColumn<QStringList>("teksty");
        QTest::newRow("escapes") << "cpp" << "x = QStringLiteral(\"Plik \\\"%1\\\" nie istnieje!\\n\");\n"
                                 << QStringList{"1:Plik \"%1\" nie istnieje!"};
        // The quote in u'"' and the mark in 1'000 must not open a string; otherwise the reader
        // would take code for text from there on.
        QTest::newRow("char literals") << "cpp" << "c = u'\"'; d = 1'000; e = QStringLiteral(\"Nie ma pliku.\");\n"
                                       << QStringList{"1:Nie ma pliku."};
        // None of these is a text for the user, even where it contains spaces: an include path, a
        // date format, a pattern, a log message and a style sheet.
        QTest::newRow("formats and paths") << "cpp"
                                           << "#include \"core/tekst uwagi.h\"\nd.toString(\"dd.MM.yyyy HH:mm\");\n"
                                              "QRegularExpression(QStringLiteral(\"^Nr (\\\\d+)$\"));\n"
                                              "qWarning(\"cannot listen on %s\");\n"
                                              "s.setStyleSheet(QStringLiteral(\"color: red; font-weight: bold\"));\n"
                                           << QStringList{};
        // Lone words that could be column names are left out, here both halves of the Gmina pair;
        // the heading of several words is kept.
        QTest::newRow("identifiers") << "cpp" << "{\"NrGospod\", \"Nr siedziby stada\"}, {\"Gmina\", \"Gmina\"}\n"
                                     << QStringList{"1:Nr siedziby stada"};
        // An input mask is not a text, while a tab title, stored as an attribute, is. A doubled &&
        // stands for one visible &, and a single one disappears.
        QTest::newRow("form") << "ui"
                              << "<ui><widget name=\"A\">\n<property name=\"toolTip\"><string>Zapisz &amp;&amp; "
                                 "zamknij</string></property>\n<property name=\"inputMask\"><string>99.99.9999</string>"
                                 "</property>\n<item><property name=\"text\"><string>Bydło</string></property></item>\n"
                                 "<attribute name=\"title\"><string>&amp;Próbki</string></attribute></widget></ui>\n"
                              << QStringList{"2:Zapisz & zamknij", "4:Bydło", "5:Próbki"};
        QTest::newRow("report") << "rpt" << "# Komentarz\n@page landscape\n<p>Razem: {{@count}}</p>\n"
                                << QStringList{"3:Razem:"};
    }
    void teksty() {
        QFETCH(QString, rodzaj);
        QFETCH(QString, tresc);
        QFETCH(QStringList, teksty);
        // A kind other than cpp or ui is read as a report.
        const QList<Tekst> t = rodzaj == "cpp" ? TekstyZrodla(tresc)
                               : rodzaj == "ui" ? TekstyFormularza(tresc)
                                                : TekstyRaportu(tresc);
        QCOMPARE(Teksty(t), teksty);
    }

    void slowa_data() {
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<QStringList>("slowa");
        QTest::newRow("sentence") << "Wprowadź datę pobrania!" << QStringList{"Wprowadź", "datę", "pobrania"};
        // A run of letters touching a digit is dropped whole, as are format marks such as %lld,
        // which leaves just nr.
        QTest::newRow("codes glued to digits") << "Plik1 L2L3 %1 %lld nr 5" << QStringList{"nr"};
        // A capital inside the word marks an identifier. Miejscowosc has none, so it stays and is
        // left for the dictionary to judge.
        QTest::newRow("identifiers") << "Kolumna NrProbki, pole Miejscowosc" << QStringList{"Kolumna", "pole", "Miejscowosc"};
        // An apostrophe between letters belongs to the word; one at either end is a quotation mark
        // and is cut off.
        QTest::newRow("apostrophe") << "choroby Aujeszky'ego, 'Zapisz'" << QStringList{"choroby", "Aujeszky'ego", "Zapisz"};
        QTest::newRow("single letters") << "a i w z" << QStringList{};
    }
    void slowa() {
        QFETCH(QString, tekst);
        QFETCH(QStringList, slowa);
        QCOMPARE(Slowa(tekst), slowa);
    }
};

TAVREL_TEST(PisowniaTest)
#include "test_pisownia.moc"
