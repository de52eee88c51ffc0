// Nothing of the program runs inside a wait but the wait: its timers are held by the wait's
// loop, and what it posts to run a turn later goes through the one way that holds it too
// (sql::pozaCzekaniem, platform/sql/akt.h). A zero-delay single shot or a queued call is a
// posted call that no loop can hold (Qt delivers it wherever its thread turns its events next,
// a wait's loop too, and lets nobody keep it for later), so the program's tree posts none to
// the thread of the windows but in the waits' own machinery (which posts across threads) and
// the windows' fitting (which serves every window, the waiting window too).
#include "support/strona.h"
#include "support/testmain.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Where a posted call is the file's own business: the waits and the links (their calls cross
// threads), a thread of its own, the windows' fitting and its guard.
bool WolnoPostowac(const QString& plik) {
    return plik.startsWith(QLatin1String("platform/sql/")) || plik == QLatin1String("platform/watek_wlasny.cpp") ||
           plik == QLatin1String("platform/desktop/geometria/ekran.cpp") || plik == QLatin1String("platform/desktop/geometria/straz_okien.cpp");
}

// Every zero-delay single shot and queued call in the program's code under `korzen` (its
// comments and texts aside) outside the files allowed them, as "path:line", in path order.
QStringList PostyWDrzewie(const QString& korzen) {
    static const QRegularExpression post(QStringLiteral("singleShot\\s*\\(\\s*0\\s*[,)]|Qt::QueuedConnection"));
    QStringList znalezione;
    for (const auto& [plik, kod] : tavrel::test::KodProgramu(korzen)) {
        if (WolnoPostowac(plik)) continue;
        for (auto it = post.globalMatch(kod); it.hasNext();)
            znalezione.append(QStringLiteral("%1:%2").arg(plik).arg(tavrel::test::WierszKodu(kod, it.next().capturedStart())));
    }
    return znalezione;
}

}  // namespace

class PostyPozaCzekaniemTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The program's tree posts its work a turn later the one way only.
    void drzewoProgramu() {
        const QStringList zle = PostyWDrzewie(tavrel::test::KatalogZrodel());
        QVERIFY2(zle.isEmpty(), qPrintable(QStringLiteral("\nWork posted around the waits (%1), post it with "
                                                          "sql::pozaCzekaniem:\n")
                                               .arg(zle.size()) + zle.join(u'\n')));
    }

    // The rule over a small tree of one file.
    void regula_data() {
        QTest::addColumn<QString>("plik");
        QTest::addColumn<QByteArray>("tekst");
        QTest::addColumn<bool>("wolno");
        QTest::newRow("a zero-delay single shot") << "platform/desktop/pola/pole.cpp"
                                                  << QByteArray("QTimer::singleShot(0, this, [] {});") << false;
        QTest::newRow("a queued call") << "programmes/common/ramka.cpp"
                                       << QByteArray("QMetaObject::invokeMethod(o, f, Qt::QueuedConnection);") << false;
        QTest::newRow("a timer with a delay") << "programmes/common/ramka.cpp"
                                              << QByteArray("QTimer::singleShot(300, this, [] {});") << true;
        QTest::newRow("the one way") << "mainwindow/okno.cpp" << QByteArray("sql::pozaCzekaniem(this, [] {});") << true;
        QTest::newRow("words in a comment") << "mainwindow/okno.cpp"
                                            << QByteArray("f();  // not QTimer::singleShot(0, this, f)") << true;
        QTest::newRow("the waits' machinery") << "platform/sql/czekanie.cpp"
                                              << QByteArray("QMetaObject::invokeMethod(o, f, Qt::QueuedConnection);") << true;
    }
    void regula() {
        QFETCH(QString, plik);
        QFETCH(QByteArray, tekst);
        QFETCH(bool, wolno);
        QTemporaryDir d;
        QVERIFY(tavrel::test::ZapiszPlikDrzewa(d.filePath(plik), "#include <QTimer>\n" + tekst + "\n"));
        const QStringList oczekiwane = wolno ? QStringList() : QStringList{plik + QStringLiteral(":2")};
        QCOMPARE(PostyWDrzewie(d.path()), oczekiwane);
    }
};

TAVREL_TEST(PostyPozaCzekaniemTest)
#include "test_posty_poza_czekaniem.moc"
