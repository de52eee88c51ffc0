// The programmes' folders stand on the kits: the kit folders (common, billing, summaries)
// include no programme's folder, and no programme includes another programme's folder.
// Common's sub-kits (cattle, pigs, farms) hold what only some programmes share: each is
// included only by its programmes, and stands on common as common stands on none of them.
// Their namespaces keep the same order: each folder under programmes/ keeps its code in
// namespaces of its own (the kit common all of its code in tavrel::wspolne), a programme's
// namespace is opened only in that programme's folder, and a kit's only in the folders
// that may include the kit (a programme forward-declaring what a kit declares).
#include "support/strona.h"
#include "support/testmain.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <utility>
#include <QTest>

namespace {

// The kits and the kits each may include besides itself: billing and summaries stand on
// common, common on none of them.
const QMap<QString, QStringList>& KitFolderow() {
    static const QMap<QString, QStringList> kity = {
        {QStringLiteral("common"), {}},
        {QStringLiteral("billing"), {QStringLiteral("common")}},
        {QStringLiteral("summaries"), {QStringLiteral("common")}},
    };
    return kity;
}

// Common's sub-kits and the programmes that share each, the only folders that may include it
// (besides the sub-kit itself).
const QMap<QString, QStringList>& PodkityWspolnego() {
    static const QMap<QString, QStringList> podkity = {
        {QStringLiteral("common/cattle"), {QStringLiteral("serology"), QStringLiteral("tuberculosis")}},
        {QStringLiteral("common/farms"), {QStringLiteral("aiv"), QStringLiteral("asf")}},
        {QStringLiteral("common/pigs"), {QStringLiteral("asf"), QStringLiteral("csf")}},
    };
    return podkity;
}

// The folder whose place in the order a path under programmes/ takes: a sub-kit's
// ("common/pigs") for the files in it, otherwise the first folder ("asf" for asf/inspections/).
QString FolderUkladu(const QString& sciezka) {
    const QString podkit = sciezka.section(u'/', 0, 1);
    if (sciezka.count(u'/') > 1 && PodkityWspolnego().contains(podkit)) return podkit;
    return sciezka.section(u'/', 0, 0);
}

// Whether a file of folder `z` may include one of `do_` (both as FolderUkladu names them).
bool WolnoWlaczyc(const QString& z, const QString& do_) {
    if (z == do_) return true;
    const auto& podkity = PodkityWspolnego();
    if (podkity.contains(do_)) return podkity.value(do_).contains(z);
    if (podkity.contains(z)) return WolnoWlaczyc(QStringLiteral("common"), do_);
    const auto& kity = KitFolderow();
    if (kity.contains(z)) return kity.value(z).contains(do_);
    return kity.contains(do_);
}

// Every include of `korzen`/programmes/ that breaks the folders' order, as
// "path:line: #include ..." (paths relative to `korzen`), in path order.
QStringList ZleWlaczenia(const QString& korzen) {
    static const QRegularExpression wlaczenie(QStringLiteral(R"re(^\s*#\s*include\s*"programmes/([^/"]+/[^"]*)")re"));
    const QDir baza(korzen);
    QStringList pliki;
    QDirIterator it(baza.filePath(QStringLiteral("programmes")), {QStringLiteral("*.h"), QStringLiteral("*.cpp")},
                    QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) pliki.append(baza.relativeFilePath(it.next()));
    pliki.sort();
    QStringList zle;
    for (const QString& plik : pliki) {
        const QString folder = FolderUkladu(plik.section(u'/', 1));
        QFile f(baza.filePath(plik));
        if (!f.open(QIODevice::ReadOnly)) {
            zle.append(plik + QStringLiteral(": not readable"));
            continue;
        }
        int nr = 0;
        while (!f.atEnd()) {
            const QString wiersz = QString::fromUtf8(f.readLine()).trimmed();
            ++nr;
            const auto m = wlaczenie.match(wiersz);
            if (m.hasMatch() && !WolnoWlaczyc(folder, FolderUkladu(m.captured(1))))
                zle.append(QStringLiteral("%1:%2: %3").arg(plik).arg(nr).arg(wiersz));
        }
    }
    return zle;
}

// The namespaces each folder under programmes/ keeps its code in, as its files open them; a
// programme's billing is nested in the billing kit's namespace and is that programme's own.
// A namespace nested in one of these (tavrel::wspolne::detail) is that folder's too.
const QMap<QString, QStringList>& PrzestrzenieFolderow() {
    static const QMap<QString, QStringList> przestrzenie = {
        {QStringLiteral("common"), {QStringLiteral("tavrel::wspolne")}},
        {QStringLiteral("billing"), {QStringLiteral("tavrel::rozliczenia")}},
        {QStringLiteral("summaries"), {QStringLiteral("tavrel::zestawienia")}},
        {QStringLiteral("aiv"), {QStringLiteral("tavrel::aiv")}},
        {QStringLiteral("asf"), {QStringLiteral("tavrel::asf"), QStringLiteral("tavrel::rozliczenia::asf")}},
        {QStringLiteral("aujeszky"), {QStringLiteral("tavrel::aujeszky"), QStringLiteral("tavrel::rozliczenia::aujeszky")}},
        {QStringLiteral("bluetongue"), {QStringLiteral("tavrel::bluetongue"), QStringLiteral("tavrel::rozliczenia::btv")}},
        {QStringLiteral("csf"), {QStringLiteral("tavrel::csf")}},
        {QStringLiteral("outbreak"), {QStringLiteral("tavrel::ognisko")}},
        {QStringLiteral("rabies"), {QStringLiteral("tavrel::wscieklizna"), QStringLiteral("tavrel::rozliczenia::wscieklizna")}},
        {QStringLiteral("salmonella"), {QStringLiteral("tavrel::salmonella")}},
        {QStringLiteral("serology"), {QStringLiteral("tavrel::serologia")}},
        {QStringLiteral("trichinella"), {QStringLiteral("tavrel::wlosnie")}},
        {QStringLiteral("tuberculosis"), {QStringLiteral("tavrel::gruzlica")}},
        {QStringLiteral("vaccination"), {QStringLiteral("tavrel::szczepienia"), QStringLiteral("tavrel::rozliczenia::szczep")}},
    };
    return przestrzenie;
}

// The folder whose namespace `nazwa` is (the longest of the folders' namespaces it is or
// is nested in); empty for a namespace of none of them (the lower folders', Qt's forms').
QString WlascicielPrzestrzeni(const QString& nazwa) {
    QString wlasciciel;
    qsizetype najdluzsza = 0;
    const auto& przestrzenie = PrzestrzenieFolderow();
    for (auto it = przestrzenie.cbegin(); it != przestrzenie.cend(); ++it)
        for (const QString& p : it.value())
            if ((nazwa == p || nazwa.startsWith(p + QStringLiteral("::"))) && p.size() > najdluzsza) {
                wlasciciel = it.key();
                najdluzsza = p.size();
            }
    return wlasciciel;
}

// The named namespaces a source opens, each by its full name (those it stands in joined by
// "::", "inline" left out) with the line it is opened on, in their order. A using-directive
// and an alias open none; an unnamed namespace is not listed.
QList<std::pair<QString, int>> OtwartePrzestrzenie(const QString& zrodlo) {
    static const QRegularExpression otwarcie(QStringLiteral(
        R"(\b(using\s+)?namespace\b\s*((?:inline\s+)?[A-Za-z_]\w*(?:\s*::\s*(?:inline\s+)?[A-Za-z_]\w*)*)?\s*([{=;]?))"));
    static const QRegularExpression bezInline(QStringLiteral(R"(\binline\s+|\s+)"));
    const QString t = tavrel::test::BezKomentarzyITekstow(zrodlo);
    QList<std::pair<QString, int>> otwarte;
    QList<std::pair<int, QString>> stos;  // the open namespaces: the depth of their braces, their names
    int glebokosc = 0;
    auto m = otwarcie.globalMatch(t);
    auto nastepne = m.hasNext() ? m.next() : QRegularExpressionMatch();
    for (qsizetype i = 0; i < t.size(); ++i) {
        if (nastepne.hasMatch() && i == nastepne.capturedStart()) {
            i = nastepne.capturedEnd() - 1;
            if (nastepne.captured(1).isEmpty() && nastepne.captured(3) == QStringLiteral("{")) {
                ++glebokosc;
                const QString nazwa = nastepne.captured(2).remove(bezInline);
                QStringList pelna;
                for (const auto& poziom : std::as_const(stos))
                    if (!poziom.second.isEmpty()) pelna << poziom.second;
                if (!nazwa.isEmpty()) {
                    pelna << nazwa;
                    otwarte.append({pelna.join(QStringLiteral("::")), int(t.left(nastepne.capturedStart()).count(u'\n')) + 1});
                }
                stos.append({glebokosc, nazwa});
            }
            nastepne = m.hasNext() ? m.next() : QRegularExpressionMatch();
            continue;
        }
        if (t[i] == u'{') {
            ++glebokosc;
        } else if (t[i] == u'}') {
            if (!stos.isEmpty() && stos.last().first == glebokosc) stos.removeLast();
            --glebokosc;
        }
    }
    return otwarte;
}

// Every namespace of a folder under programmes/ that a file of the program's folders under
// `korzen` opens where it does not belong, as "path:line: namespace name" (paths relative to
// `korzen`), in path order: a programme's outside its own folder, a kit's in a folder under
// programmes/ that may not include that kit.
QStringList ZlePrzestrzenie(const QString& korzen) {
    const QDir baza(korzen);
    QStringList zle;
    for (const QString& plik : tavrel::test::PlikiProgramu(korzen)) {
        const QString folder =
            plik.startsWith(QStringLiteral("programmes/")) && plik.count(u'/') > 1 ? plik.section(u'/', 1, 1) : QString();
        QFile f(baza.filePath(plik));
        if (!f.open(QIODevice::ReadOnly)) {
            zle.append(plik + QStringLiteral(": not readable"));
            continue;
        }
        for (const auto& [nazwa, linia] : OtwartePrzestrzenie(QString::fromUtf8(f.readAll()))) {
            const QString wlasciciel = WlascicielPrzestrzeni(nazwa);
            if (wlasciciel.isEmpty()) continue;
            const bool wolno = folder.isEmpty() ? KitFolderow().contains(wlasciciel) : WolnoWlaczyc(folder, wlasciciel);
            if (!wolno) zle.append(QStringLiteral("%1:%2: namespace %3").arg(plik).arg(linia).arg(nazwa));
        }
    }
    return zle;
}

}  // namespace

class UkladFolderowTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The program's own tree keeps the order.
    void drzewoProgramu() {
        const QStringList zle = ZleWlaczenia(tavrel::test::KatalogZrodel());
        QVERIFY2(zle.isEmpty(), qPrintable(QStringLiteral("\nIncludes across the programmes' folders (%1):\n")
                                               .arg(zle.size()) + zle.join(u'\n')));
    }

    // Every folder under programmes/common/ is a sub-kit named here, with the programmes that
    // share it: a new sub-kit names its programmes, and a programme named here is a folder.
    void podkityWspolnego() {
        const QDir programy(QDir(tavrel::test::KatalogZrodel()).filePath(QStringLiteral("programmes")));
        QStringList foldery;
        for (const QString& f : QDir(programy.filePath(QStringLiteral("common"))).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
            foldery << QStringLiteral("common/") + f;
        foldery.sort();
        QCOMPARE(foldery, PodkityWspolnego().keys());
        for (const QStringList& uzytkownicy : PodkityWspolnego())
            for (const QString& p : uzytkownicy) QVERIFY2(programy.exists(p), qPrintable(p));
    }

    // The rule over a small tree: one file including one header.
    void regula_data() {
        QTest::addColumn<QString>("plik");
        QTest::addColumn<QString>("wlacza");
        QTest::addColumn<bool>("wolno");
        QTest::newRow("programme on common") << "serology/a.cpp" << "common/b.h" << true;
        QTest::newRow("programme on billing") << "rabies/a.cpp" << "billing/b.h" << true;
        QTest::newRow("programme on summaries") << "asf/a.h" << "summaries/b.h" << true;
        QTest::newRow("programme on itself") << "tuberculosis/a.cpp" << "tuberculosis/b.h" << true;
        QTest::newRow("programme's subfolder on its programme") << "vaccination/billing/a.cpp" << "vaccination/b.h"
                                                                << true;
        QTest::newRow("programme's subfolder on the kit") << "serology/summaries/a.cpp" << "summaries/b.h" << true;
        QTest::newRow("billing on common") << "billing/a.cpp" << "common/b.h" << true;
        QTest::newRow("summaries on common") << "summaries/a.cpp" << "common/b.h" << true;
        QTest::newRow("programme on another") << "tuberculosis/a.h" << "serology/b.h" << false;
        QTest::newRow("programme's subfolder on another") << "asf/inspections/a.cpp" << "serology/b.h" << false;
        QTest::newRow("common on a programme") << "common/a.cpp" << "serology/b.h" << false;
        QTest::newRow("billing on a programme") << "billing/a.cpp" << "serology/b.h" << false;
        QTest::newRow("summaries on a programme") << "summaries/a.cpp" << "aujeszky/b.h" << false;
        QTest::newRow("common on billing") << "common/a.cpp" << "billing/b.h" << false;
        QTest::newRow("common on summaries") << "common/a.h" << "summaries/b.h" << false;
        QTest::newRow("billing on summaries") << "billing/a.cpp" << "summaries/b.h" << false;
        QTest::newRow("summaries on billing") << "summaries/a.cpp" << "billing/b.h" << false;
        QTest::newRow("cattle programme on cattle") << "tuberculosis/a.cpp" << "common/cattle/b.h" << true;
        QTest::newRow("pig programme on pigs") << "csf/a.h" << "common/pigs/b.h" << true;
        QTest::newRow("farm programme on farms") << "aiv/a.cpp" << "common/farms/b.h" << true;
        QTest::newRow("programme's subfolder on its sub-kit") << "asf/inspection_samples/a.cpp" << "common/farms/b.h"
                                                              << true;
        QTest::newRow("sub-kit on itself") << "common/cattle/a.cpp" << "common/cattle/b.h" << true;
        QTest::newRow("sub-kit on common") << "common/pigs/a.cpp" << "common/b.h" << true;
        QTest::newRow("common's other folder is common") << "common/x/a.cpp" << "common/b.h" << true;
        QTest::newRow("programme on another's sub-kit") << "aujeszky/a.cpp" << "common/cattle/b.h" << false;
        QTest::newRow("cattle programme on pigs") << "serology/a.cpp" << "common/pigs/b.h" << false;
        QTest::newRow("pig programme on farms") << "csf/a.cpp" << "common/farms/b.h" << false;
        QTest::newRow("farm programme on cattle") << "asf/a.h" << "common/cattle/b.h" << false;
        QTest::newRow("programme's subfolder on another's sub-kit") << "vaccination/billing/a.cpp"
                                                                    << "common/pigs/b.h" << false;
        QTest::newRow("common on a sub-kit") << "common/a.cpp" << "common/farms/b.h" << false;
        QTest::newRow("common's other folder on a sub-kit") << "common/x/a.h" << "common/pigs/b.h" << false;
        QTest::newRow("billing on a sub-kit") << "billing/a.cpp" << "common/cattle/b.h" << false;
        QTest::newRow("summaries on a sub-kit") << "summaries/a.cpp" << "common/pigs/b.h" << false;
        QTest::newRow("sub-kit on another") << "common/pigs/a.cpp" << "common/farms/b.h" << false;
        QTest::newRow("sub-kit on a programme it serves") << "common/farms/a.cpp" << "asf/b.h" << false;
        QTest::newRow("sub-kit on billing") << "common/cattle/a.h" << "billing/b.h" << false;
    }
    void regula() {
        QFETCH(QString, plik);
        QFETCH(QString, wlacza);
        QFETCH(bool, wolno);
        QTemporaryDir d;
        const QByteArray linia = "#include \"programmes/" + wlacza.toUtf8() + "\"";
        QVERIFY(tavrel::test::ZapiszPlikDrzewa(d.filePath("programmes/" + plik),
                                               "#pragma once\n#include <QString>\n" + linia + "\n"));
        QVERIFY(tavrel::test::ZapiszPlikDrzewa(d.filePath("programmes/" + wlacza), "#pragma once\n"));
        const QStringList oczekiwane =
            wolno ? QStringList() : QStringList{QStringLiteral("programmes/%1:3: %2").arg(plik, QString::fromUtf8(linia))};
        QCOMPARE(ZleWlaczenia(d.path()), oczekiwane);
    }

    // The program's own tree opens every folder's namespaces where they belong.
    void przestrzenieDrzewa() {
        const QStringList zle = ZlePrzestrzenie(tavrel::test::KatalogZrodel());
        QVERIFY2(zle.isEmpty(), qPrintable(QStringLiteral("\nNamespaces opened outside their folders (%1):\n")
                                               .arg(zle.size()) + zle.join(u'\n')));
    }

    // Every folder under programmes/ has its namespaces named here, each opened in that
    // folder: a new programme's folder names its own, and a name here is the one its code uses.
    void przestrzenieFolderow() {
        const QDir programy(QDir(tavrel::test::KatalogZrodel()).filePath(QStringLiteral("programmes")));
        QStringList foldery = programy.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        foldery.sort();
        QCOMPARE(foldery, PrzestrzenieFolderow().keys());
        QMap<QString, QSet<QString>> otwierane;
        for (const QString& plik : tavrel::test::PlikiProgramu(tavrel::test::KatalogZrodel())) {
            if (!plik.startsWith(QStringLiteral("programmes/"))) continue;
            QFile f(QDir(tavrel::test::KatalogZrodel()).filePath(plik));
            QVERIFY2(f.open(QIODevice::ReadOnly), qPrintable(plik));
            for (const auto& otwarta : OtwartePrzestrzenie(QString::fromUtf8(f.readAll())))
                otwierane[plik.section(u'/', 1, 1)].insert(otwarta.first);
        }
        QStringList nieotwierane;
        const auto& przestrzenie = PrzestrzenieFolderow();
        for (auto it = przestrzenie.cbegin(); it != przestrzenie.cend(); ++it)
            for (const QString& p : it.value())
                if (!otwierane.value(it.key()).contains(p)) nieotwierane << it.key() + QStringLiteral(": ") + p;
        QVERIFY2(nieotwierane.isEmpty(), qPrintable(nieotwierane.join(u'\n')));
    }

    // The namespace rule over a small tree: one file; `linia` is the line of the namespace
    // refused (0: none is), `nazwa` its full name.
    void przestrzen_data() {
        QTest::addColumn<QString>("plik");
        QTest::addColumn<QByteArray>("tresc");
        QTest::addColumn<int>("linia");
        QTest::addColumn<QString>("nazwa");
        const QString brak;
        QTest::newRow("common in its own") << "programmes/common/a.h" << QByteArray("namespace tavrel::wspolne {\n}\n")
                                           << 0 << brak;
        QTest::newRow("sub-kit in common's") << "programmes/common/pigs/a.h"
                                             << QByteArray("namespace tavrel::wspolne {\n}\n") << 0 << brak;
        QTest::newRow("common nested in its own") << "programmes/common/a.cpp"
                                                  << QByteArray("namespace tavrel::wspolne::detail {\n}\n") << 0 << brak;
        QTest::newRow("programme in its own") << "programmes/serology/a.cpp"
                                              << QByteArray("namespace tavrel::serologia {\n}\n") << 0 << brak;
        QTest::newRow("programme's billing in its own") << "programmes/vaccination/billing/a.cpp"
                                                        << QByteArray("namespace tavrel::rozliczenia::szczep {\n}\n")
                                                        << 0 << brak;
        QTest::newRow("programme forward-declaring common's") << "programmes/tuberculosis/a.h"
                                                              << QByteArray("namespace tavrel::wspolne {\nclass A;\n}\n")
                                                              << 0 << brak;
        QTest::newRow("programme in billing's") << "programmes/rabies/a.cpp"
                                                << QByteArray("namespace tavrel::rozliczenia {\nclass A;\n}\n") << 0
                                                << brak;
        QTest::newRow("billing forward-declaring common's") << "programmes/billing/a.h"
                                                            << QByteArray("namespace tavrel::wspolne {\nclass A;\n}\n")
                                                            << 0 << brak;
        QTest::newRow("common forward-declaring a lower folder's") << "programmes/common/a.h"
                                                                   << QByteArray("namespace tavrel::report {\nstruct R;\n}\n"
                                                                                 "namespace Ui {\nclass F;\n}\n")
                                                                   << 0 << brak;
        QTest::newRow("unnamed in common") << "programmes/common/a.cpp"
                                           << QByteArray("namespace tavrel::wspolne {\nnamespace {\n}\n}\n") << 0
                                           << brak;
        QTest::newRow("using-directive and alias") << "programmes/common/a.cpp"
                                                   << QByteArray("using namespace tavrel::serologia;\n"
                                                                 "namespace s = tavrel::gruzlica;\n")
                                                   << 0 << brak;
        QTest::newRow("in comments, strings and directives")
            << "programmes/common/a.cpp"
            << QByteArray("// namespace tavrel::serologia {\n/* namespace tavrel::gruzlica { */\n"
                          "const char* a = \"namespace tavrel::asf {\";\nconst char* b = R\"x(namespace tavrel::csf {)x\";\n"
                          "#define N namespace tavrel::aiv {\nconst char c = '{';\nint d = 1'000;\n")
            << 0 << brak;
        QTest::newRow("kit's outside programmes") << "mainwindow/a.cpp"
                                                  << QByteArray("namespace tavrel::wspolne {\nclass A;\n}\n") << 0 << brak;
        QTest::newRow("common in a programme's") << "programmes/common/a.h"
                                                 << QByteArray("#pragma once\nnamespace tavrel::serologia {\n}\n") << 2
                                                 << "tavrel::serologia";
        QTest::newRow("common in a programme's, nested")
            << "programmes/common/a.h" << QByteArray("namespace tavrel {\nnamespace serologia {\n}\n}\n") << 2
            << "tavrel::serologia";
        QTest::newRow("common in one nested in a programme's")
            << "programmes/common/a.cpp" << QByteArray("namespace tavrel::serologia::detail {\n}\n") << 1
            << "tavrel::serologia::detail";
        QTest::newRow("common in a programme's after its own")
            << "programmes/common/a.cpp"
            << QByteArray("namespace tavrel::wspolne {\nnamespace {\nvoid f() { if (true) { } }\n}\n}\n"
                          "namespace tavrel::gruzlica {\n}\n")
            << 6 << "tavrel::gruzlica";
        QTest::newRow("common in an inline one of a programme's")
            << "programmes/common/a.h" << QByteArray("namespace tavrel::inline serologia {\n}\n") << 1
            << "tavrel::serologia";
        QTest::newRow("sub-kit in a programme's it serves") << "programmes/common/farms/a.cpp"
                                                            << QByteArray("namespace tavrel::aiv {\n}\n") << 1
                                                            << "tavrel::aiv";
        QTest::newRow("common in billing's") << "programmes/common/a.cpp"
                                             << QByteArray("namespace tavrel::rozliczenia {\n}\n") << 1
                                             << "tavrel::rozliczenia";
        QTest::newRow("common in summaries'") << "programmes/common/a.cpp"
                                              << QByteArray("namespace tavrel::zestawienia {\n}\n") << 1
                                              << "tavrel::zestawienia";
        QTest::newRow("billing in a programme's") << "programmes/billing/a.cpp"
                                                  << QByteArray("namespace tavrel::gruzlica {\n}\n") << 1
                                                  << "tavrel::gruzlica";
        QTest::newRow("billing in summaries'") << "programmes/billing/a.cpp"
                                               << QByteArray("namespace tavrel::zestawienia {\n}\n") << 1
                                               << "tavrel::zestawienia";
        QTest::newRow("summaries in a programme's billing") << "programmes/summaries/a.cpp"
                                                            << QByteArray("namespace tavrel::rozliczenia::asf {\n}\n")
                                                            << 1 << "tavrel::rozliczenia::asf";
        QTest::newRow("programme in another's") << "programmes/tuberculosis/a.h"
                                                << QByteArray("namespace tavrel::serologia {\nstruct A;\n}\n") << 1
                                                << "tavrel::serologia";
        QTest::newRow("programme's subfolder in another's") << "programmes/asf/inspections/a.cpp"
                                                            << QByteArray("namespace tavrel::rozliczenia::btv {\n}\n")
                                                            << 1 << "tavrel::rozliczenia::btv";
        QTest::newRow("a programme's outside programmes") << "exports/a.cpp"
                                                          << QByteArray("namespace tavrel::gruzlica {\n}\n") << 1
                                                          << "tavrel::gruzlica";
    }
    void przestrzen() {
        QFETCH(QString, plik);
        QFETCH(QByteArray, tresc);
        QFETCH(int, linia);
        QFETCH(QString, nazwa);
        QTemporaryDir d;
        QVERIFY(tavrel::test::ZapiszPlikDrzewa(d.filePath(plik), tresc));
        const QStringList oczekiwane =
            linia == 0 ? QStringList() : QStringList{QStringLiteral("%1:%2: namespace %3").arg(plik).arg(linia).arg(nazwa)};
        QCOMPARE(ZlePrzestrzenie(d.path()), oczekiwane);
    }
};

TAVREL_TEST(UkladFolderowTest)
#include "test_uklad_folderow.moc"
