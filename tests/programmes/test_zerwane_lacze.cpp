// A workstation whose server is stopped and started again under it: the batch saved in
// between, or waiting for another workstation's save as the server stops, is refused with
// the lost link's message, its frame and typing kept; once the server answers the same save
// works without the program being restarted, and the batch is saved once; the
// workstation's session stays one session.
#include "core/globals.h"
#include "mainwindow/sesje.h"
#include "platform/sql/database.h"
#include "platform/sql/lacze_serwera.h"
#include "support/serwer_wlasny.h"
#include "support/testmain.h"
#include "test_csf_wspolne.h"

#include <QFileInfo>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QProcess>
#include <QScopeGuard>
#include <QTest>
#include <thread>

using namespace tavrel;
using namespace tavrel::test;

class ZerwaneLaczeTest : public QObject {
    Q_OBJECT

    std::unique_ptr<WlasnySerwer> serwer_;
    std::optional<sql::Serwer> poprzedni;

    // The workstation on the server over its local socket, or over TCP with encryption as
    // an office's network link is: every database but its working one (and that one's copies).
    void naSerwer(bool siec) {
        sql::Serwer w;
        w.host = siec ? QStringLiteral("127.0.0.1") : serwer_->gniazdo();
        w.port = serwer_->port();
        w.baza = QStringLiteral("biuro");
        w.uzytkownik = WlasnySerwer::superuzytkownik();
        sql::ustawSerwer(w, [](const QString& p) {
            return !QFileInfo(p).fileName().contains(QLatin1String("Robot"), Qt::CaseInsensitive);
        });
    }

private Q_SLOTS:
    void initTestCase() {
        if (WlasnySerwer::katalogProgramow().isEmpty()) QSKIP("the server's programs are not installed");
        serwer_ = std::make_unique<WlasnySerwer>();
        QVERIFY2(serwer_->ok(), qPrintable(serwer_->blad()));
        const QStringList szyfrowanie = serwer_->opcjeSzyfrowania();
        QVERIFY2(!szyfrowanie.isEmpty(), qPrintable(serwer_->blad()));
        QVERIFY2(serwer_->uruchom(szyfrowanie), qPrintable(serwer_->blad()));
        QVERIFY(serwer_->sql(QStringLiteral("CREATE DATABASE biuro")));
        poprzedni = sql::serwer();
    }
    // Each case on a server database without the databases of the case before (the
    // program's collation stays, made once a run).
    void init() {
        if (!serwer_->dziala()) QVERIFY2(serwer_->uruchom(), qPrintable(serwer_->blad()));
        QVERIFY(serwer_->sql(QStringLiteral("DO $$ DECLARE n name; BEGIN FOR n IN SELECT nspname FROM pg_namespace WHERE "
                                            "nspname NOT LIKE 'pg\\_%' AND nspname NOT IN ('public', 'information_schema') "
                                            "LOOP EXECUTE format('DROP SCHEMA %I CASCADE', n); END LOOP; END $$"),
                             nullptr, QStringLiteral("biuro")));
    }
    void cleanup() { sql::ustawSerwer(poprzedni); }

    void aSaveWhileTheServerIsDownIsRefusedAndWorksAfterItsRestart_data() {
        QTest::addColumn<bool>("siec");
        QTest::newRow("local socket") << false;
        QTest::newRow("encrypted TCP") << true;
    }
    void aSaveWhileTheServerIsDownIsRefusedAndWorksAfterItsRestart() {
        QFETCH(bool, siec);
        WlasnySerwer& serwer = *serwer_;
        naSerwer(siec);

        CsfOkna s;
        QCOMPARE(s.b().silnik(), sql::Silnik::PostgreSQL);
        g().OperatorLogin = QStringLiteral("jan");
        glowne::RozpocznijSesje();
        const auto koniecSesji = qScopeGuard([] { glowne::ZakonczSesje(); });
        s.partia(1);
        s.otworz();
        s.klik("ComDodajPr");
        QCOMPARE(s.e("TextNrPartii")->text(), QStringLiteral("2"));
        s.combo("ComboCSF")->setCurrentIndex(1);
        s.c<QPlainTextEdit>("TextUwagi")->setPlainText(QStringLiteral("pilne"));

        QVERIFY(serwer.zatrzymaj());
        s.klik("ComZapiszFr");
        const QStringList teksty = s.komunikaty().texts();
        QCOMPARE(teksty.size(), 1);
        QVERIFY2(teksty[0].startsWith(QStringLiteral("Utracono połączenie z serwerem bazy danych")), qPrintable(teksty[0]));
        // Nothing was written, and what was typed is kept for the next save.
        QVERIFY2(teksty[0].endsWith(QStringLiteral("Niczego nie zapisano. Wpisane dane zostały zachowane: można zapisać je "
                                                   "ponownie, gdy serwer znów odpowie.")),
                 qPrintable(teksty[0]));
        QCOMPARE(s.komunikaty().titles(), QStringList{QStringLiteral("BRAK POŁĄCZENIA Z SERWEREM")});
        // The frame stays with what was typed.
        QVERIFY(s.c<QGroupBox>("FramePartia")->isVisible());
        QCOMPARE(s.e("TextNrPartii")->text(), QStringLiteral("2"));
        QCOMPARE(s.c<QPlainTextEdit>("TextUwagi")->toPlainText(), QStringLiteral("pilne"));
        QCOMPARE(s.combo("ComboCSF")->currentIndex(), 1);
        s.komunikaty().clear();

        QVERIFY2(serwer.uruchom(), qPrintable(serwer.blad()));
        s.klik("ComZapiszFr");
        QVERIFY2(s.komunikaty().entries.isEmpty(), qPrintable(s.komunikaty().texts().join('\n')));
        QVERIFY(s.c<QGroupBox>("FramePartia")->isHidden());
        QCOMPARE(s.b().scalar(QStringLiteral("SELECT count(*) FROM Partia WHERE Partia = 2")).toInt(), 1);
        QCOMPARE(s.pole(QStringLiteral("SELECT Uwagi FROM Partia WHERE Partia = 2")), QStringLiteral("pilne"));
        QCOMPARE(s.ile(QStringLiteral("Partia")), 2);

        // The session record is the one written at login, its heartbeat renewed over the new link.
        glowne::OdswiezSesje();
        const auto sesje = glowne::AktywneSesje();
        QCOMPARE(sesje.size(), 1);
        QCOMPARE(sesje.first().login, QStringLiteral("jan"));
    }

    // The server stopped at once (a crash, "pg_ctl restart -m immediate") while the batch's
    // save waits for another workstation's save: over the local socket and over an encrypted
    // link (whose client library speaks of an SSL EOF) the clerk reads the lost link's
    // message saying the changes were not saved, the frame keeps the typing, nothing is on
    // the server, and the same save works once the server answers.
    void aSaveWaitingWhenTheServerStopsAtOnceIsALostLink_data() {
        QTest::addColumn<bool>("siec");
        QTest::newRow("local socket") << false;
        QTest::newRow("encrypted TCP") << true;
    }
    void aSaveWaitingWhenTheServerStopsAtOnceIsALostLink() {
        QFETCH(bool, siec);
        WlasnySerwer& serwer = *serwer_;
        naSerwer(siec);
        CsfOkna s;
        if (siec) QCOMPARE(s.b().scalar(QStringLiteral("SELECT ssl::int FROM pg_stat_ssl WHERE pid = pg_backend_pid()")).toInt(), 1);
        s.partia(1);
        s.otworz();
        s.klik("ComDodajPr");
        s.combo("ComboCSF")->setCurrentIndex(1);
        s.c<QPlainTextEdit>("TextUwagi")->setPlainText(QStringLiteral("pilne"));
        QProcess inny;
        QVERIFY(serwer.trzymajZapis(inny, QStringLiteral("biuro"), sql::nazwaSchematu(s.b().path())));
        std::thread tnij = serwer.zatrzymajGdy(QStringLiteral("biuro"), QStringLiteral("wait_event_type = 'Lock'"));
        auto start = qScopeGuard([&] {
            if (tnij.joinable()) tnij.join();
            serwer.uruchom();
        });
        s.klik("ComZapiszFr");
        tnij.join();
        const QStringList teksty = s.komunikaty().texts();
        QCOMPARE(teksty.size(), 1);
        QVERIFY2(teksty[0].startsWith(QStringLiteral("Utracono połączenie z serwerem bazy danych")), qPrintable(teksty[0]));
        QVERIFY2(teksty[0].contains(QStringLiteral("Zmiany nie zostały zapisane")), qPrintable(teksty[0]));
        QCOMPARE(s.komunikaty().titles(), QStringList{QStringLiteral("BRAK POŁĄCZENIA Z SERWEREM")});
        QVERIFY(s.c<QGroupBox>("FramePartia")->isVisible());
        QCOMPARE(s.c<QPlainTextEdit>("TextUwagi")->toPlainText(), QStringLiteral("pilne"));
        s.komunikaty().clear();

        start.dismiss();
        QVERIFY2(serwer.uruchom(), qPrintable(serwer.blad()));
        QCOMPARE(s.ile(QStringLiteral("Partia")), 1);
        s.klik("ComZapiszFr");
        QVERIFY2(s.komunikaty().entries.isEmpty(), qPrintable(s.komunikaty().texts().join('\n')));
        QVERIFY(s.c<QGroupBox>("FramePartia")->isHidden());
        QCOMPARE(s.pole(QStringLiteral("SELECT Uwagi FROM Partia WHERE Partia = 2")), QStringLiteral("pilne"));
        QCOMPARE(s.ile(QStringLiteral("Partia")), 2);
    }
};
TAVREL_TEST(ZerwaneLaczeTest)

#include "test_zerwane_lacze.moc"
