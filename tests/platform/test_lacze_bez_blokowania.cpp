// A short question's link beside a connection is made and asked within the deadline its caller
// gives, whatever the server does: a server that takes the link and says nothing fails it by
// the deadline, a statement that runs past the deadline leaves its answer unread by then, and
// a deadline that never expires is refused. Its answer is yes only for one row of one column
// holding the server's own text of true: a text "true", a false, a null, no row, two rows, two
// columns, two statements or a failure answer no, read alike for the lock question and for a
// cancellation.
#include "platform/sql/lacze_bez_blokowania.h"
#include "platform/sql/lacze_serwera.h"
#include "platform/sql/opis_polaczenia.h"
#include "support/serwer.h"
#include "support/testmain.h"

#include <QElapsedTimer>
#include <QTest>
#include <libpq-fe.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

using namespace tavrel;
using namespace tavrel::sql;

namespace {

// A result made by hand: of status `stan`, the columns `kolumn`, and the rows `wiersze`
// (a value each column, null for a missing one).
struct WynikReczny {
    PGresult* r = nullptr;
    WynikReczny(ExecStatusType stan, int kolumn, const QList<QList<std::optional<QByteArray>>>& wiersze)
        : r(PQmakeEmptyPGresult(nullptr, stan)) {
        if (kolumn > 0) {
            std::vector<PGresAttDesc> opisy(static_cast<size_t>(kolumn));
            std::vector<QByteArray> nazwy;
            for (int k = 0; k < kolumn; ++k) nazwy.push_back("k" + QByteArray::number(k));
            for (int k = 0; k < kolumn; ++k) {
                opisy[size_t(k)] = PGresAttDesc{};
                opisy[size_t(k)].name = nazwy[size_t(k)].data();
                opisy[size_t(k)].typid = 16;  // bool
                opisy[size_t(k)].typlen = 1;
                opisy[size_t(k)].atttypmod = -1;
            }
            PQsetResultAttrs(r, kolumn, opisy.data());
        }
        for (int w = 0; w < wiersze.size(); ++w)
            for (int k = 0; k < wiersze[w].size(); ++k) {
                const std::optional<QByteArray>& v = wiersze[w][k];
                QByteArray kopia = v.value_or(QByteArray());
                PQsetvalue(r, w, k, v ? kopia.data() : nullptr, v ? int(kopia.size()) : -1);
            }
    }
    ~WynikReczny() { PQclear(r); }
};

// A TCP port on this machine that takes links (the system's backlog) and answers nothing: no
// one accepts them.
struct NiemyPort {
    int gniazdo = -1;
    int port = 0;
    NiemyPort() {
        gniazdo = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t dl = sizeof a;
        if (gniazdo < 0 || ::bind(gniazdo, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || ::listen(gniazdo, 8) != 0 ||
            ::getsockname(gniazdo, reinterpret_cast<sockaddr*>(&a), &dl) != 0)
            return;
        port = ntohs(a.sin_port);
    }
    ~NiemyPort() {
        if (gniazdo >= 0) ::close(gniazdo);
    }
    QByteArray opis() const {
        return "host=127.0.0.1 port=" + QByteArray::number(port) + " dbname=x user=x sslmode=disable gssencmode=disable";
    }
};

// The bound a test gives, and how much past it the helper may return on a loaded machine.
constexpr int GranicaLacza = 300;
constexpr int ZapasLacza = 700;

}  // namespace

class LaczeBezBlokowaniaTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void theAnswerIsReadAsTheServersTrueAlone_data() {
        QTest::addColumn<int>("stan");
        QTest::addColumn<int>("kolumn");
        QTest::addColumn<QList<QList<std::optional<QByteArray>>>>("wiersze");
        QTest::addColumn<bool>("tak");
        using W = QList<QList<std::optional<QByteArray>>>;
        const std::optional<QByteArray> brak;
        QTest::newRow("true") << int(PGRES_TUPLES_OK) << 1 << W{{QByteArray("t")}} << true;
        QTest::newRow("false") << int(PGRES_TUPLES_OK) << 1 << W{{QByteArray("f")}} << false;
        QTest::newRow("a text 'true'") << int(PGRES_TUPLES_OK) << 1 << W{{QByteArray("true")}} << false;
        QTest::newRow("a text 'T'") << int(PGRES_TUPLES_OK) << 1 << W{{QByteArray("T")}} << false;
        QTest::newRow("a text 'to'") << int(PGRES_TUPLES_OK) << 1 << W{{QByteArray("to")}} << false;
        QTest::newRow("null") << int(PGRES_TUPLES_OK) << 1 << W{{brak}} << false;
        QTest::newRow("no row") << int(PGRES_TUPLES_OK) << 1 << W{} << false;
        QTest::newRow("two rows") << int(PGRES_TUPLES_OK) << 1 << W{{QByteArray("t")}, {QByteArray("t")}} << false;
        QTest::newRow("two columns") << int(PGRES_TUPLES_OK) << 2 << W{{QByteArray("t"), QByteArray("t")}} << false;
        QTest::newRow("a command") << int(PGRES_COMMAND_OK) << 0 << W{} << false;
        QTest::newRow("a failure") << int(PGRES_FATAL_ERROR) << 0 << W{} << false;
    }
    void theAnswerIsReadAsTheServersTrueAlone() {
        QFETCH(int, stan);
        QFETCH(int, kolumn);
        QFETCH(QList<QList<std::optional<QByteArray>>>, wiersze);
        QFETCH(bool, tak);
        const WynikReczny w(ExecStatusType(stan), kolumn, wiersze);
        QVERIFY(w.r);
        QCOMPARE(odpowiedzTak(w.r), tak);
        QVERIFY(!odpowiedzTak(nullptr));
    }

    // A server that takes the link and says nothing: the link fails by its deadline; a
    // deadline that never expires is refused at once, nothing made.
    void aLinkToAServerThatSaysNothingFailsByItsDeadline() {
        const NiemyPort niemy;
        QVERIFY(niemy.port > 0);
        LaczeBezBlokowania l;
        QElapsedTimer czas;
        czas.start();
        QVERIFY(!l.polacz(niemy.opis(), QDeadlineTimer(GranicaLacza)));
        const qint64 trwalo = czas.elapsed();
        QVERIFY2(trwalo >= GranicaLacza - 5 && trwalo <= GranicaLacza + ZapasLacza, qPrintable(QString::number(trwalo)));
        QVERIFY(!l.stoi());
        czas.restart();
        QVERIFY(!l.polacz(niemy.opis(), QDeadlineTimer(QDeadlineTimer::Forever)));
        QVERIFY(!l.zapytaj("SELECT true", QDeadlineTimer(GranicaLacza)));
        QVERIFY2(czas.elapsed() < 100, qPrintable(QString::number(czas.elapsed())));
    }

    // Over the tests' server: the answers as the server gives them, read as above, and a
    // statement that outlasts the deadline left unread by it.
    void theServersAnswersAndAStatementPastTheDeadline_data() {
        QTest::addColumn<QByteArray>("sql");
        QTest::addColumn<bool>("tak");
        QTest::newRow("true") << QByteArray("SELECT true") << true;
        QTest::newRow("a lock question") << QByteArray("SELECT cardinality(pg_blocking_pids(pg_backend_pid())) = 0") << true;
        QTest::newRow("false") << QByteArray("SELECT false") << false;
        QTest::newRow("a text 'true'") << QByteArray("SELECT 'true'") << false;
        QTest::newRow("null") << QByteArray("SELECT NULL::boolean") << false;
        QTest::newRow("two rows") << QByteArray("SELECT true FROM generate_series(1, 2)") << false;
        QTest::newRow("two statements") << QByteArray("SELECT true; SELECT true") << false;
        QTest::newRow("a failure") << QByteArray("SELECT nie_ma_takiej()") << false;
    }
    void theServersAnswersAndAStatementPastTheDeadline() {
        if (!test::naSerwerze()) QSKIP("needs the tests' server");
        QFETCH(QByteArray, sql);
        QFETCH(bool, tak);
        const QByteArray opis = opisPytania(*serwer(), opcjePolaczenia(*serwer()));
        LaczeBezBlokowania l;
        QVERIFY(l.polacz(opis, QDeadlineTimer(5000)));
        QCOMPARE(l.zapytaj(sql, QDeadlineTimer(5000)), tak);
        QVERIFY(l.stoi());
        QVERIFY(l.zapytaj("SELECT true", QDeadlineTimer(5000)));  // the link serves the next question
        QElapsedTimer czas;
        czas.start();
        QVERIFY(!l.zapytaj("SELECT true FROM pg_sleep(3)", QDeadlineTimer(GranicaLacza)));
        const qint64 trwalo = czas.elapsed();
        QVERIFY2(trwalo >= GranicaLacza - 5 && trwalo <= GranicaLacza + ZapasLacza, qPrintable(QString::number(trwalo)));
    }
};
TAVREL_TEST(LaczeBezBlokowaniaTest)

#include "test_lacze_bez_blokowania.moc"
