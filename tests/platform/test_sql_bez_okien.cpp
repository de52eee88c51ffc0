// The database layer holds no widget: what the clerk sees of it (the waiting window, its
// hourglass and the input dropped while it stands; a refused correction's box and the boxes
// that name its fields) lives with the desktop's windows, which the database layer reaches
// only through their views (WidokCzekania, platform/sql/czekanie_na_serwer.h;
// WidokOdmowyPoprawki, platform/sql/poprawki.h).
// A file under platform/sql/ fails here by what its code does, whatever its name: it
// includes a header of Qt's widgets or of the desktop's (platform/desktop/: the hourglass is
// the waiting window's), names a widget's class (a message box, a dialog, the application of
// widgets, a class only declared too), or shows one of the program's message boxes.
#include "support/bez_okien.h"
#include "support/strona.h"
#include "support/testmain.h"

#include <QFile>
#include <QTest>

namespace {

QStringList WidzetyWSql(const QString& korzen) { return tavrel::test::OknaWWarstwie(korzen, QStringLiteral("platform/sql/"), true); }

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

    // The rule over a small tree of one file.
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
