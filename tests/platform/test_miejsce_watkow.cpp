// The program's threads are made in one place, platform/watki.cpp, whose header states which
// work runs on which thread and how many threads each kind may hold. No other file of the
// program makes a thread (a QThread, a standard thread, a pthread, a thread of a class of its
// own), a pool (a QThreadPool of its own) or hands work to a pool it does not name (Qt's
// global pool, QtConcurrent, an asynchronous continuation, std::async): a new kind of work
// gets its place there, stated with the others, so that no two pools serve one kind of work
// and no work waits for a thread another kind holds. Each thread's name the program gives is
// in the policy too.
#include "support/strona.h"
#include "support/testmain.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The one place the program makes its threads and pools.
bool MiejsceWatkow(const QString& plik) { return plik == QLatin1String("platform/watki.cpp"); }

// Every thread or pool made, and every piece of work handed to a pool nobody named, in the
// program's code under `korzen` (its comments and texts aside) outside the one place, as
// "path:line: the line", in path order.
QStringList WatkiPozaMiejscem(const QString& korzen) {
    static const QRegularExpression zrobione(QStringLiteral(
        R"(\bnew\s+(?:QThread|QThreadPool)\b)"                          // a thread or a pool made
        R"(|\b(?:QThread|QThreadPool)\s+[A-Za-z_]\w*\s*[;({=[])"        // one held by value
        R"(|\b(?:public|protected|private)\s+(?:QThread|QRunnable)\b)"  // a class of its own
        R"(|\bQThread\s*::\s*create\b|\bQThreadPool\s*::\s*globalInstance\b)"
        R"(|\bQtConcurrent\b|\bLaunch\s*::\s*Async\b)"
        R"(|\bstd\s*::\s*(?:thread|jthread|async)\b|\bpthread_create\b)"));
    QStringList zle;
    for (const auto& [plik, kod] : tavrel::test::KodProgramu(korzen)) {
        if (MiejsceWatkow(plik)) continue;
        QList<qsizetype> miejsca;
        for (auto it = zrobione.globalMatch(kod); it.hasNext();) miejsca.append(it.next().capturedStart());
        zle += tavrel::test::MiejscaWPliku(korzen, plik, kod, miejsca);
    }
    return zle;
}

// The names the program gives its threads ("tavrel:…" in its sources) that the policy
// (platform/watki.h) does not name, as "path: name".
QStringList NazwyPozaPolityka(const QString& korzen) {
    static const QRegularExpression nazwa(QStringLiteral(R"re("(tavrel:[a-z_]+)")re"));
    QFile naglowek(QDir(korzen).filePath(QStringLiteral("platform/watki.h")));
    const QString polityka = naglowek.open(QIODevice::ReadOnly) ? QString::fromUtf8(naglowek.readAll()) : QString();
    QStringList zle;
    for (const QString& plik : tavrel::test::PlikiProgramu(korzen)) {
        QFile f(QDir(korzen).filePath(plik));
        if (!f.open(QIODevice::ReadOnly)) continue;
        const QString tresc = QString::fromUtf8(f.readAll());
        for (auto it = nazwa.globalMatch(tresc); it.hasNext();) {
            const QString n = it.next().captured(1);
            if (!polityka.contains(n)) zle.append(QStringLiteral("%1: %2").arg(plik, n));
        }
    }
    return zle;
}

}  // namespace

class MiejsceWatkowTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The program's tree makes its threads in the one place, each named in the policy.
    void drzewoProgramu() {
        const QString korzen = tavrel::test::KatalogZrodel();
        const QStringList zle = WatkiPozaMiejscem(korzen);
        QVERIFY2(zle.isEmpty(), qPrintable(QStringLiteral("\nThreads or pools made outside platform/watki.cpp (%1): "
                                                          "give the work its place in the policy there\n")
                                               .arg(zle.size()) + zle.join(u'\n')));
        const QStringList nazwy = NazwyPozaPolityka(korzen);
        QVERIFY2(nazwy.isEmpty(), qPrintable(QStringLiteral("\nThreads the policy in platform/watki.h does not "
                                                            "name (%1):\n").arg(nazwy.size()) + nazwy.join(u'\n')));
    }

    // The rule over a small tree of one file.
    void regula_data() {
        QTest::addColumn<QString>("plik");
        QTest::addColumn<QString>("kod");
        QTest::addColumn<int>("wiersz");  // the line found, 0 none
        QTest::newRow("a thread made") << "platform/sql/a.cpp" << "    auto* w = new QThread;\n    w->start();" << 2;
        QTest::newRow("a pool made") << "db/a.cpp" << "    static QThreadPool* p = new QThreadPool;" << 2;
        QTest::newRow("a pool held") << "db/a.cpp" << "QThreadPool pula;" << 2;
        QTest::newRow("a thread of a class of its own") << "mainwindow/a.cpp" << "class W : public QThread {};" << 2;
        QTest::newRow("a thread from a function") << "core/a.cpp" << "    QThread::create([] {})->start();" << 2;
        QTest::newRow("Qt's global pool") << "exports/a.cpp" << "    QThreadPool::globalInstance()->start(f);" << 2;
        QTest::newRow("a concurrent run") << "plans/a.cpp" << "    const auto f = QtConcurrent::run(g);" << 2;
        QTest::newRow("an asynchronous continuation")
            << "plans/a.cpp" << "    f.then(QtFuture::Launch::Async, [] {});" << 2;
        QTest::newRow("a standard thread let go") << "platform/sql/a.cpp" << "    std::thread([] {}).detach();" << 2;
        QTest::newRow("a standard asynchronous call") << "core/a.cpp" << "    auto w = std::async(f);" << 2;
        QTest::newRow("a thread of the system") << "platform/a.cpp" << "    pthread_create(&t, nullptr, f, nullptr);" << 2;
        QTest::newRow("the one place") << "platform/watki.cpp" << "    auto* w = new QThread;" << 0;
        QTest::newRow("a pool used") << "db/a.cpp" << "void f(QThreadPool& pula) { pula.start(g); }" << 0;
        QTest::newRow("a pool declared") << "platform/sql/a.h" << "class QThreadPool;\nclass QThread;" << 0;
        QTest::newRow("a thread asked of") << "core/a.cpp" << "    if (QThread::currentThread() == w) QThread::msleep(5);"
                                           << 0;
        QTest::newRow("a comment") << "core/a.cpp" << "// not std::thread, nor new QThread: the policy's" << 0;
    }
    void regula() {
        QFETCH(QString, plik);
        QFETCH(QString, kod);
        QFETCH(int, wiersz);
        QTemporaryDir d;
        const QString zle = tavrel::test::MiejsceNaWierszu(d.path(), plik, kod, wiersz, WatkiPozaMiejscem);
        QVERIFY2(zle.isEmpty(), qPrintable(zle));
    }

    // A thread's name the policy does not state is found.
    void nazwy() {
        QTemporaryDir d;
        QVERIFY(tavrel::test::ZapiszPlikDrzewa(d.filePath(QStringLiteral("platform/watki.h")),
                                               "// - the pulse (tavrel:puls)\n#pragma once\n"));
        QVERIFY(tavrel::test::ZapiszPlikDrzewa(d.filePath(QStringLiteral("mainwindow/a.cpp")),
                                               "WatekWlasny a(QStringLiteral(\"tavrel:puls\"));\n"
                                               "WatekWlasny b(QStringLiteral(\"tavrel:inny\"));\n"));
        QCOMPARE(NazwyPozaPolityka(d.path()), QStringList{QStringLiteral("mainwindow/a.cpp: tavrel:inny")});
    }
};

TAVREL_TEST(MiejsceWatkowTest)
#include "test_miejsce_watkow.moc"
