// The data layer holds no window: its chains return what happened and tell the clerk through
// their view (WidokKomunikatow, db/widok_komunikatow.h), which the program's start fills with
// its boxes; the windows the entries open and their registries stand with the windows above.
// A file under db/ fails here by what its code does, whatever its name: it includes a header of
// Qt's widgets or of the desktop's (platform/desktop/, the message boxes' among them), names a
// widget's class (a class only declared too), or shows one of the program's message boxes.
#include "support/bez_okien.h"
#include "support/strona.h"
#include "support/testmain.h"

#include <QFile>
#include <QTest>

namespace {

QStringList OknaWDb(const QString& korzen) { return tavrel::test::OknaWWarstwie(korzen, QStringLiteral("db/"), true); }

}  // namespace

class DbBezOkienTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The program's data layer shows nothing itself.
    void drzewoProgramu() {
        const QStringList zle = OknaWDb(tavrel::test::KatalogZrodel());
        QVERIFY2(zle.isEmpty(), qPrintable(QStringLiteral("\nWindows in db/ (%1):\n").arg(zle.size()) + zle.join(u'\n')));
        // The view the chains speak through, and the registries of the windows with the windows.
        const QString z = tavrel::test::KatalogZrodel();
        QVERIFY(QFile::exists(z + QStringLiteral("/db/widok_komunikatow.h")));
        QVERIFY(QFile::exists(z + QStringLiteral("/dictionaries/komunikaty_bazy.h")));
        QVERIFY(QFile::exists(z + QStringLiteral("/dictionaries/okna.h")));
        QVERIFY(QFile::exists(z + QStringLiteral("/programmes/common/okna_programow.h")));
    }

    // The rule over a small tree of one file.
    void regula_data() {
        QTest::addColumn<QString>("plik");
        QTest::addColumn<QByteArray>("tresc");
        QTest::addColumn<bool>("wolno");
        QTest::newRow("the message boxes' header") << "db/serologia.cpp"
                                                   << QByteArray("#include \"platform/desktop/okna/messages.h\"\n") << false;
        QTest::newRow("another header of the desktop's") << "db/kolumny.h"
                                                         << QByteArray("#include \"platform/desktop/pola/dlugosc_pola.h\"\n")
                                                         << false;
        QTest::newRow("a widget's header") << "db/programy/ramka.cpp" << QByteArray("#include <QWidget>\n") << false;
        QTest::newRow("a frame looked for") << "db/maszyneria.cpp"
                                            << QByteArray("void f(QObject* o) { o->findChild<QLabel*>(n); }\n") << false;
        QTest::newRow("a registry of widgets") << "db/programy/okna.h"
                                               << QByteArray("class QWidget;\nstd::function<QWidget*()> f;\n") << false;
        QTest::newRow("a notice shown") << "db/gruzlica.cpp" << QByteArray("void f() { PokazInfo(t, n); }\n") << false;
        QTest::newRow("a question asked") << "db/defrag.cpp"
                                          << QByteArray("void f() { if (msg::ask(b) != msg::Answer::Yes) return; }\n") << false;
        QTest::newRow("the view said through") << "db/gruzlica.cpp"
                                               << QByteArray("#include \"db/widok_komunikatow.h\"\n"
                                                             "void f() { powiedz::informacja(t, n); }\n")
                                               << true;
        QTest::newRow("a widget named in a comment") << "db/maszyneria.cpp"
                                                     << QByteArray("// the main window's QWidget FrameCzekaj\nint a;\n") << true;
        QTest::newRow("the pointer of the application") << "db/programy/ramka.cpp"
                                                        << QByteArray("#include <QGuiApplication>\n") << true;
        QTest::newRow("a box above the data layer") << "dictionaries/komunikaty_bazy.cpp"
                                                    << QByteArray("#include \"platform/desktop/okna/messages.h\"\n"
                                                                  "#include <QWidget>\nvoid f() { PokazInfo(t, n); }\n")
                                                    << true;
    }
    void regula() {
        QFETCH(QString, plik);
        QFETCH(QByteArray, tresc);
        QFETCH(bool, wolno);
        const QStringList zle = tavrel::test::OknaWPliku(plik, tresc, QStringLiteral("db/"), true);
        QVERIFY2(zle.isEmpty() == wolno, qPrintable(zle.join(u'\n')));
        if (!wolno) QVERIFY2(zle.constFirst().startsWith(plik + u':'), qPrintable(zle.join(u'\n')));
    }
};

TAVREL_TEST(DbBezOkienTest)
#include "test_db_bez_okien.moc"
