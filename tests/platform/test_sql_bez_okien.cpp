// The database layer holds no widget: what the clerk sees of it (the waiting window, its
// hourglass and the input dropped while it stands; a refused correction's box and the boxes
// that name its fields) lives with the desktop's windows, which the database layer reaches
// only through their views (WidokCzekania, platform/sql/czekanie_na_serwer.h;
// WidokOdmowyPoprawki, platform/sql/poprawki.h).
// A file under platform/sql/ fails here by what its code does, whatever its name: it
// includes a header of Qt's widgets or of the desktop's (platform/desktop/: the hourglass is
// the waiting window's), names a widget's class (a message box, a dialog, the application of
// widgets, a class only declared too), or shows one of the program's message boxes.
// Nor does the layer keep a file over 800 lines: its files are of one subject each (the
// server's settings, where a database is, the link's state, its statements, a mute server,
// a link opened again, the words of a lost link, each engine's side of the Database class).
#include "support/bez_okien.h"
#include "support/strona.h"
#include "support/testmain.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

QStringList WidzetyWSql(const QString& korzen) { return tavrel::test::OknaWWarstwie(korzen, QStringLiteral("platform/sql/"), true); }

constexpr int NajwiecejWierszy = 800;

// The files of platform/sql/ under `korzen` longer than NajwiecejWierszy lines (a last line
// without its line break counted too), as "path: lines", in path order.
QStringList DlugiePlikiSql(const QString& korzen) {
    const QDir baza(korzen);
    QStringList dlugie;
    for (const QString& plik : tavrel::test::PlikiProgramu(korzen)) {
        if (!plik.startsWith(QLatin1String("platform/sql/"))) continue;
        QFile f(baza.filePath(plik));
        if (!f.open(QIODevice::ReadOnly)) {
            dlugie << plik + QStringLiteral(": not readable");
            continue;
        }
        const QByteArray tresc = f.readAll();
        const qsizetype wiersze = tresc.count('\n') + (tresc.isEmpty() || tresc.endsWith('\n') ? 0 : 1);
        if (wiersze > NajwiecejWierszy) dlugie << QStringLiteral("%1: %2").arg(plik).arg(wiersze);
    }
    return dlugie;
}

}  // namespace

class SqlBezOkienTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The program's database layer shows nothing itself.
    void drzewoProgramu() {
        const QStringList zle = WidzetyWSql(tavrel::test::KatalogZrodel());
        QVERIFY2(zle.isEmpty(), qPrintable(QStringLiteral("\nWidgets in platform/sql/ (%1):\n").arg(zle.size()) + zle.join(u'\n')));
        // The waiting window and the corrections' refusal box stand with the desktop's windows.
        QVERIFY(QFile::exists(tavrel::test::KatalogZrodel() + QStringLiteral("/platform/desktop/okna/okno_czekania.h")));
        QVERIFY(QFile::exists(tavrel::test::KatalogZrodel() + QStringLiteral("/platform/desktop/okna/zapis_ponawiany.h")));
    }

    // No file of the program's database layer is over 800 lines.
    void plikiKrotkie() {
        const QStringList dlugie = DlugiePlikiSql(tavrel::test::KatalogZrodel());
        QVERIFY2(dlugie.isEmpty(), qPrintable(QStringLiteral("\nFiles of platform/sql/ over %1 lines (%2):\n")
                                                  .arg(NajwiecejWierszy)
                                                  .arg(dlugie.size()) + dlugie.join(u'\n')));
    }

    // That rule over a small tree of one file.
    void dlugosc_data() {
        QTest::addColumn<QString>("plik");
        QTest::addColumn<int>("wierszy");
        QTest::addColumn<bool>("konczySieNowymWierszem");
        QTest::addColumn<bool>("wolno");
        QTest::newRow("a header of 800 lines") << "platform/sql/baza.h" << 800 << true << true;
        QTest::newRow("a source of 801 lines") << "platform/sql/baza.cpp" << 801 << true << false;
        QTest::newRow("its last line without a line break") << "platform/sql/baza.cpp" << 801 << false << false;
        QTest::newRow("a private header in a folder below") << "platform/sql/pod/lacze_p.h" << 801 << true << false;
        QTest::newRow("a long file of another folder") << "platform/desktop/okno.cpp" << 2000 << true << true;
    }
    void dlugosc() {
        QFETCH(QString, plik);
        QFETCH(int, wierszy);
        QFETCH(bool, konczySieNowymWierszem);
        QFETCH(bool, wolno);
        QTemporaryDir d;
        QByteArray tresc = QByteArray("int a;\n").repeated(wierszy);
        if (!konczySieNowymWierszem) tresc.chop(1);
        QVERIFY(tavrel::test::ZapiszPlikDrzewa(d.filePath(plik), tresc));
        const QStringList oczekiwane = wolno ? QStringList() : QStringList{QStringLiteral("%1: %2").arg(plik).arg(wierszy)};
        QCOMPARE(DlugiePlikiSql(d.path()), oczekiwane);
    }

    // The rule of widgets over a small tree of one file.
    void regula_data() {
        QTest::addColumn<QString>("plik");
        QTest::addColumn<QByteArray>("tresc");
        QTest::addColumn<bool>("wolno");
        QTest::newRow("a widget's header") << "platform/sql/czekanie.cpp" << QByteArray("#include <QWidget>\n") << false;
        QTest::newRow("a desktop header (the hourglass)") << "platform/sql/czekanie.cpp"
                                                          << QByteArray("#include \"platform/desktop/okna/desktop.h\"\n") << false;
        QTest::newRow("the widgets' module") << "platform/sql/czekanie.cpp" << QByteArray("#include <QtWidgets>\n") << false;
        QTest::newRow("a message box of Qt's") << "platform/sql/blad.cpp"
                                               << QByteArray("void f() { QMessageBox::warning(nullptr, {}, {}); }\n") << false;
        QTest::newRow("a dialog only declared") << "platform/sql/blad.h" << QByteArray("class QDialog;\nvoid f(QDialog*);\n")
                                                << false;
        QTest::newRow("the application of widgets") << "platform/sql/watek.cpp"
                                                    << QByteArray("bool f() { return qobject_cast<QApplication*>(a); }\n")
                                                    << false;
        QTest::newRow("the program's message box") << "platform/sql/blad.cpp" << QByteArray("void f() { msg::ask(b); }\n")
                                                   << false;
        QTest::newRow("a warning shown") << "platform/sql/blad.cpp"
                                         << QByteArray("void f() { PokazOstrzezenie(t, QString()); }\n") << false;
        QTest::newRow("a widget named in a comment") << "platform/sql/czekanie.cpp"
                                                     << QByteArray("// the waiting QWidget is the desktop's\nint a;\n") << true;
        QTest::newRow("a widget named in a text") << "platform/sql/czekanie.cpp"
                                                  << QByteArray("const char* t = \"QLabel\";\n") << true;
        QTest::newRow("the core and the engines") << "platform/sql/baza.cpp"
                                                  << QByteArray("#include <QString>\n#include <QSqlQuery>\nQString f(QSqlQuery& q);\n")
                                                  << true;
        QTest::newRow("the waits' view") << "platform/sql/czekanie.h"
                                         << QByteArray("class WidokCzekania;\nvoid ustawWidokCzekania(WidokCzekania*);\n") << true;
        QTest::newRow("a widget on the desktop") << "platform/desktop/okno.cpp"
                                                 << QByteArray("#include <QWidget>\nQWidget* w;\n") << true;
    }
    void regula() {
        QFETCH(QString, plik);
        QFETCH(QByteArray, tresc);
        QFETCH(bool, wolno);
        const QStringList zle = tavrel::test::OknaWPliku(plik, tresc, QStringLiteral("platform/sql/"), true);
        QVERIFY2(zle.isEmpty() == wolno, qPrintable(zle.join(u'\n')));
        if (!wolno) QVERIFY2(zle.constFirst().startsWith(plik + u':'), qPrintable(zle.join(u'\n')));
    }
};

TAVREL_TEST(SqlBezOkienTest)
#include "test_sql_bez_okien.moc"
