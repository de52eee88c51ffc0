// Nothing of the program runs inside a wait but the wait: its timers are held by the wait's
// loop, and what it posts to run a turn later goes through the one way that holds it too
// (sql::pozaCzekaniem, platform/sql/akt.h). A posted call is one that no loop can hold: Qt
// delivers it wherever its thread turns its events next, a wait's loop too, and lets nobody
// keep it for later. The rule is stated by what the code does, not by one spelling: every
// post of the program's code is found, whatever its target and its spelling (a single shot
// whose delay is not a literal above zero: zero, or a name that may be zero; a call of
// QMetaObject::invokeMethod not made direct; a connection queued; an event posted), and the
// places that may post stand in one list below, each with its reason and how many posts it
// holds: the one post of the program's work (akt.cpp, through which pozaCzekaniem, poAkcie and
// wDalszymAkcie post, holding it past a wait), the waits' own machinery, whose posts must
// run inside a wait, posts to threads of their own (never the thread of the windows), and the
// windows' fitting, which serves every window, the waiting window too. A post added anywhere
// else, or one more in a listed file, is found.
#include "support/strona.h"
#include "support/testmain.h"

#include <QHash>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A place that may post: its file, how many posts it holds, and why.
struct MiejscePostu {
    const char* plik;
    int postow;
    const char* dlaczego;
};
const MiejscePostu MiejscaPostow[] = {
    {"platform/sql/akt.cpp", 1,
     "the one post of the program's work to run a turn later (wyslij): pozaCzekaniem, poAkcie and wDalszymAkcie post "
     "through it, from any thread, and hold on the thread of the windows what comes inside a wait"},
    {"platform/sql/czekanie_na_plik.cpp", 1, "a held file's tries, posted into the wait that waits for them: they run inside it"},
    {"platform/sql/czuwanie.cpp", 4,
     "the waits' watch: its timer started and made on its own thread, a question's answer taken there, and its tidings "
     "(the window due, \"Przerwij\", the call left) to the loop of the wait they are for, which run inside it"},
    {"platform/sql/watek_polaczenia.cpp", 2, "a server connection's calls and its closing, to the connection's own thread"},
    {"platform/watek_wlasny.cpp", 1, "work handed to a thread of its own, armed there as a timer"},
    {"platform/desktop/geometria/straz_okien.cpp", 3,
     "the windows' fitting a turn after a window is shown or changed, which serves every window, the waiting window too"},
    {"platform/desktop/geometria/ekran.cpp", 1, "a window's scroll bar kept where the fitting left it, for every window alike"},
    {"platform/desktop/klawisze/fokus_odlozony.cpp", 1,
     "a focus moved later by a delay tested above zero on its line (none: pozaCzekaniem): a timer, which a wait holds"},
};

// The place of the bracket that closes the one at `od` of `kod` (the code's end when none).
qsizetype KoniecArgumentow(const QString& kod, qsizetype od) {
    int g = 0;
    for (qsizetype i = od; i < kod.size(); ++i) {
        if (kod[i] == u'(') ++g;
        else if (kod[i] == u')' && --g == 0) return i;
    }
    return kod.size();
}

// Every post in the program's code under `korzen` (its comments and texts aside) as
// "path:line", and, for a listed file, "path: n posts, the list gives m" when the counts differ,
// in path order.
QStringList PostyWDrzewie(const QString& korzen) {
    // a single shot, an invoked method, a queued connection, a posted event
    static const QRegularExpression post(QStringLiteral(
        R"(\bsingleShot\s*\(|\binvokeMethod\s*\(|\bQt\s*::\s*(?:Blocking)?QueuedConnection\b|\bpostEvent\s*\()"));
    // a delay that a timer keeps: a literal above zero
    static const QRegularExpression zwloka(QStringLiteral(R"(^\s*(?:[1-9][0-9']*|std::chrono::milliseconds\s*\(\s*[1-9][0-9']*\s*\))\s*(?:ms)?\s*,)"));
    QHash<QString, int> dozwolone;
    for (const MiejscePostu& m : MiejscaPostow) dozwolone.insert(QString::fromLatin1(m.plik), m.postow);
    QStringList znalezione;
    for (const auto& [plik, kod] : tavrel::test::KodProgramu(korzen)) {
        QStringList wPliku;
        qsizetype wywolanieDo = -1;  // the end of the invoked method's arguments, whose connection type is its own
        for (auto it = post.globalMatch(kod); it.hasNext();) {
            const auto m = it.next();
            const QString co = m.captured(0);
            if (co.contains(QLatin1String("QueuedConnection")) && m.capturedStart() < wywolanieDo) continue;
            if (co.startsWith(QLatin1String("singleShot")) && zwloka.match(QStringView(kod).mid(m.capturedEnd(), 200)).hasMatch())
                continue;  // a timer
            if (co.startsWith(QLatin1String("invokeMethod"))) {
                wywolanieDo = KoniecArgumentow(kod, m.capturedEnd() - 1);
                if (kod.mid(m.capturedEnd(), wywolanieDo - m.capturedEnd()).contains(QLatin1String("DirectConnection")))
                    continue;  // a call made at once
            }
            wPliku.append(QStringLiteral("%1:%2").arg(plik).arg(tavrel::test::WierszKodu(kod, m.capturedStart())));
        }
        if (!dozwolone.contains(plik)) {
            znalezione += wPliku;
        } else if (wPliku.size() != dozwolone.value(plik)) {
            znalezione.append(QStringLiteral("%1: %2 posts, the list gives %3 (%4)")
                                  .arg(plik)
                                  .arg(wPliku.size())
                                  .arg(dozwolone.value(plik))
                                  .arg(wPliku.join(QStringLiteral(", "))));
        }
    }
    znalezione.sort();
    return znalezione;
}

}  // namespace

class PostyPozaCzekaniemTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The program's tree posts its work a turn later the one way only, and the list of the
    // places that may post is whole and holds no more than they do.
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
        QTest::newRow("a single shot whose delay is a name") << "platform/desktop/klawisze/ramki.cpp"
                                                             << QByteArray("QTimer::singleShot(po, this, [this] { f(); });") << false;
        QTest::newRow("a single shot of zero milliseconds") << "programmes/common/ramka.cpp"
                                                            << QByteArray("QTimer::singleShot(std::chrono::milliseconds(0), this, f);") << false;
        QTest::newRow("a queued call") << "programmes/common/ramka.cpp"
                                       << QByteArray("QMetaObject::invokeMethod(o, f, Qt::QueuedConnection);") << false;
        QTest::newRow("a call of no type given (queued across threads)") << "programmes/common/ramka.cpp"
                                                                         << QByteArray("QMetaObject::invokeMethod(app, [] { f(); });") << false;
        QTest::newRow("a queued connection") << "mainwindow/okno.cpp"
                                             << QByteArray("connect(a, &A::s, this, &B::f, Qt::QueuedConnection);") << false;
        QTest::newRow("a posted event") << "mainwindow/okno.cpp"
                                        << QByteArray("QCoreApplication::postEvent(okno, new QEvent(QEvent::User));") << false;
        QTest::newRow("the waits' layer outside its list") << "platform/sql/czekanie.cpp"
                                                           << QByteArray("QMetaObject::invokeMethod(o, f, Qt::QueuedConnection);") << false;
        QTest::newRow("a timer with a delay") << "programmes/common/ramka.cpp"
                                              << QByteArray("QTimer::singleShot(300, this, [] {});") << true;
        QTest::newRow("a timer of a literal in milliseconds") << "programmes/common/ramka.cpp"
                                                              << QByteArray("QTimer::singleShot(std::chrono::milliseconds(50), this, f);") << true;
        QTest::newRow("a direct call") << "programmes/common/ramka.cpp"
                                       << QByteArray("QMetaObject::invokeMethod(o, \"f\", Qt::DirectConnection);") << true;
        QTest::newRow("the one way") << "mainwindow/okno.cpp" << QByteArray("sql::pozaCzekaniem(this, [] {});") << true;
        QTest::newRow("words in a comment") << "mainwindow/okno.cpp"
                                            << QByteArray("f();  // not QTimer::singleShot(0, this, f)") << true;
        QTest::newRow("a listed place, its one post") << "platform/watek_wlasny.cpp"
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

    // A listed place holding more posts than the list gives, or fewer, is found: the list
    // says what the code does.
    void miejsceZListy_data() {
        QTest::addColumn<QByteArray>("tekst");
        QTest::addColumn<QString>("znalezione");
        QTest::newRow("one more") << QByteArray("QMetaObject::invokeMethod(o, f, Qt::QueuedConnection);\nQTimer::singleShot(0, o, f);")
                                  << "platform/watek_wlasny.cpp: 2 posts, the list gives 1 (platform/watek_wlasny.cpp:2, platform/watek_wlasny.cpp:3)";
        QTest::newRow("none") << QByteArray("QTimer::singleShot(10, o, f);") << "platform/watek_wlasny.cpp: 0 posts, the list gives 1 ()";
    }
    void miejsceZListy() {
        QFETCH(QByteArray, tekst);
        QFETCH(QString, znalezione);
        QTemporaryDir d;
        QVERIFY(tavrel::test::ZapiszPlikDrzewa(d.filePath("platform/watek_wlasny.cpp"), "#include <QTimer>\n" + tekst + "\n"));
        QCOMPARE(PostyWDrzewie(d.path()), QStringList{znalezione});
    }
};

TAVREL_TEST(PostyPozaCzekaniemTest)
#include "test_posty_poza_czekaniem.moc"
