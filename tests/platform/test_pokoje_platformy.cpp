// The platform layer stands in rooms by concern: the database layer in platform/sql/, the
// printouts' engine in platform/report/, the spreadsheets in platform/sheets/, the desktop's
// widgets in platform/desktop/, and in platform/ itself only the services that need none of
// them (places, code pages, dates, files written whole, mail, 7-Zip, a single instance). What
// a file includes tells its concern: a file reaching the database engines, the workbook
// libraries, the printer or the widgets stands in the room of that concern, so that a new
// file put beside the wrong ones fails here. The desktop is in rooms of its own by concern:
// the keys and the focus (klawisze/), the windows' geometry on the screen and the guard fitting
// them (geometria/), the boxes and what they hold (pola/), the windows the desktop shows
// itself, message boxes and refusals among them (okna/); in platform/desktop/ itself stand only the application-wide
// guards' installation and their order (straze.*, filtr_aplikacji.*), the watcher standing
// in that order (podglad_zdarzen.*), and the marks the guards listen on widgets under
// (znak_strazy.*).
#include "support/strona.h"
#include "support/testmain.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The rooms and what only their files may include (a Qt module, or a library's header).
struct Pokoj {
    QString nazwa;
    QStringList moduly;    // Qt modules whose headers the room may include
    QStringList naglowki;  // other libraries' headers only this room includes
    QStringList pokoje;    // the rooms within it, where its files stand (none: in itself)
    QStringList wlasne;    // with rooms within it, the files that stand in the room itself
};

const QList<Pokoj>& Pokoje() {
    static const QList<Pokoj> p{
        {QStringLiteral("sql"), {QStringLiteral("QtSql")},
         {QStringLiteral("libpq-fe.h"), QStringLiteral("sqlite3.h")}},
        {QStringLiteral("report"), {QStringLiteral("QtPrintSupport"), QStringLiteral("QtWidgets")}, {}},
        {QStringLiteral("sheets"), {}, {QStringLiteral("zip.h"), QStringLiteral("freexl.h")}},
        {QStringLiteral("desktop"),
         {QStringLiteral("QtWidgets")},
         {},
         {QStringLiteral("klawisze"), QStringLiteral("geometria"), QStringLiteral("pola"), QStringLiteral("okna")},
         {QStringLiteral("straze.h"), QStringLiteral("straze.cpp"), QStringLiteral("filtr_aplikacji.h"),
          QStringLiteral("filtr_aplikacji.cpp"), QStringLiteral("podglad_zdarzen.h"), QStringLiteral("podglad_zdarzen.cpp"),
          QStringLiteral("znak_strazy.h"), QStringLiteral("znak_strazy.cpp")}},
    };
    return p;
}

// The Qt module a header named <Name> belongs to, among those the rooms keep to themselves
// (empty for the modules every room may use: Core, Gui, Network, Xml).
QString ModulQt(const QString& naglowek) {
    static const QString katalog = QLibraryInfo::path(QLibraryInfo::HeadersPath);
    for (const QString& m : {QStringLiteral("QtSql"), QStringLiteral("QtPrintSupport"), QStringLiteral("QtWidgets")})
        if (QFileInfo::exists(katalog + u'/' + m + u'/' + naglowek)) return m;
    return {};
}

// Each file of `korzen`'s platform/ standing outside the room its includes ask for, as
// "path: reason", in path order. The precompiled header, which serves every library, is
// left out.
QStringList PozaPokojem(const QString& korzen) {
    static const QRegularExpression wlaczenie(QStringLiteral("^\\s*#\\s*include\\s*<([^>]+)>"));
    const QDir baza(korzen);
    QStringList pliki;
    QDirIterator it(baza.filePath(QStringLiteral("platform")), {QStringLiteral("*.h"), QStringLiteral("*.cpp")},
                    QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) pliki.append(baza.relativeFilePath(it.next()));
    pliki.sort();
    QStringList zle;
    for (const QString& plik : pliki) {
        if (plik == QLatin1String("platform/pch.h")) continue;
        const QStringList czesci = plik.split(u'/');
        const QString pokoj = czesci.size() > 2 ? czesci.at(1) : QString();
        const Pokoj* wlasny = nullptr;
        for (const Pokoj& p : Pokoje())
            if (p.nazwa == pokoj) wlasny = &p;
        if (czesci.size() > 3 + (wlasny && !wlasny->pokoje.isEmpty()) || (!pokoj.isEmpty() && !wlasny)) {
            zle.append(QStringLiteral("%1: not in one of platform's rooms").arg(plik));
            continue;
        }
        // a room in rooms: each file in one of them, else one of the room's own
        if (wlasny && !wlasny->pokoje.isEmpty() &&
            (czesci.size() == 4 ? !wlasny->pokoje.contains(czesci.at(2)) : !wlasny->wlasne.contains(czesci.at(2)))) {
            zle.append(QStringLiteral("%1: not in one of platform/%2/'s rooms (%3)")
                           .arg(plik, pokoj, wlasny->pokoje.join(QStringLiteral(", "))));
            continue;
        }
        QFile f(baza.filePath(plik));
        if (!f.open(QIODevice::ReadOnly)) continue;
        while (!f.atEnd()) {
            const auto m = wlaczenie.match(QString::fromUtf8(f.readLine()));
            if (!m.hasMatch()) continue;
            const QString naglowek = m.captured(1);
            const QString modul = ModulQt(naglowek);
            QStringList gdzie;  // the rooms that may include it
            for (const Pokoj& p : Pokoje())
                if ((!modul.isEmpty() && p.moduly.contains(modul)) || p.naglowki.contains(naglowek))
                    gdzie.append(p.nazwa);
            const bool tylkoPokoje = !modul.isEmpty() || !gdzie.isEmpty();
            if (tylkoPokoje && !gdzie.contains(pokoj))
                zle.append(QStringLiteral("%1: includes <%2>, which belongs in platform/%3/")
                               .arg(plik, naglowek, gdzie.join(QStringLiteral("/ or platform/"))));
        }
    }
    return zle;
}

}  // namespace

class PokojePlatformyTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The program's platform layer keeps every file in the room of its concern.
    void drzewoProgramu() {
        const QStringList zle = PozaPokojem(tavrel::test::KatalogZrodel());
        QVERIFY2(zle.isEmpty(), qPrintable(QStringLiteral("\nPlatform files outside their rooms (%1):\n")
                                               .arg(zle.size()) + zle.join(u'\n')));
        // Each room's interface is where the README sends a reader.
        for (const char* naglowek : {"platform/sql/database.h", "platform/report/report.h",
                                     "platform/sheets/spreadsheet.h", "platform/desktop/straze.h", "platform/desktop/klawisze/fokus_w_ramce.h",
                                     "platform/desktop/geometria/ekran.h", "platform/desktop/geometria/straz_okien.h",
                                     "platform/desktop/pola/pole_daty.h",
                                     "platform/desktop/okna/messages.h"})
            QVERIFY2(QFile::exists(tavrel::test::KatalogZrodel() + u'/' + QLatin1String(naglowek)), naglowek);
    }

    // The rule over a small tree: one file with one include.
    void regula_data() {
        QTest::addColumn<QString>("plik");
        QTest::addColumn<QString>("naglowek");
        QTest::addColumn<bool>("wolno");
        QTest::newRow("the database layer's engine") << "platform/sql/database.cpp" << "QSqlQuery" << true;
        QTest::newRow("an engine outside the database layer") << "platform/places.cpp" << "QSqlQuery" << false;
        QTest::newRow("the client library outside it") << "platform/desktop/geometria/ekran.cpp" << "libpq-fe.h" << false;
        QTest::newRow("a widget on the desktop") << "platform/desktop/geometria/ekran.cpp" << "QWidget" << true;
        QTest::newRow("a widget among the services") << "platform/mail.cpp" << "QDialog" << false;
        QTest::newRow("a widget in the database layer") << "platform/sql/poprawki.cpp" << "QWidget" << false;
        QTest::newRow("a widget among the sheets") << "platform/sheets/spreadsheet.cpp" << "QLabel" << false;
        QTest::newRow("the printer among the printouts") << "platform/report/report_output.cpp" << "QPrinter" << true;
        QTest::newRow("the printer on the desktop") << "platform/desktop/geometria/ekran.cpp" << "QPrinter" << false;
        QTest::newRow("a workbook library among the sheets") << "platform/sheets/spreadsheet_xlsx.cpp" << "zip.h"
                                                             << true;
        QTest::newRow("a workbook library elsewhere") << "platform/zapis_pliku.cpp" << "zip.h" << false;
        QTest::newRow("the core anywhere") << "platform/places.cpp" << "QString" << true;
        QTest::newRow("a room nobody named") << "platform/inne/plik.cpp" << "QString" << false;
        QTest::newRow("a room within a room") << "platform/sql/inne/plik.cpp" << "QString" << false;
    }
    void regula() {
        QFETCH(QString, plik);
        QFETCH(QString, naglowek);
        QFETCH(bool, wolno);
        QTemporaryDir d;
        QVERIFY(tavrel::test::ZapiszPlikDrzewa(d.filePath(plik), "#include <" + naglowek.toUtf8() + ">\n"));
        const QStringList zle = PozaPokojem(d.path());
        QCOMPARE(zle.isEmpty(), wolno);
        if (!wolno) QVERIFY2(zle.constFirst().startsWith(plik + u':'), qPrintable(zle.join(u'\n')));
    }
};

TAVREL_TEST(PokojePlatformyTest)
#include "test_pokoje_platformy.moc"
