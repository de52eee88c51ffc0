// A workstation whose server is stopped and started again under it: the batch saved in
// between is refused with the lost link's message, its frame and typing kept; once the
// server answers the same save works without the program being restarted, and the batch is
// saved once; the workstation's session stays one session.
#include "core/globals.h"
#include "mainwindow/sesje.h"
#include "platform/database.h"
#include "platform/lacze_serwera.h"
#include "support/serwer_wlasny.h"
#include "support/testmain.h"
#include "test_csf_wspolne.h"

#include <QFileInfo>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QScopeGuard>
#include <QTest>

using namespace tavrel;
using namespace tavrel::test;

class ZerwaneLaczeTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void aSaveWhileTheServerIsDownIsRefusedAndWorksAfterItsRestart() {
        if (WlasnySerwer::katalogProgramow().isEmpty()) QSKIP("the server's programs are not installed");
        WlasnySerwer serwer;
        QVERIFY2(serwer.ok(), qPrintable(serwer.blad()));
        QVERIFY2(serwer.uruchom(), qPrintable(serwer.blad()));
        QVERIFY(serwer.sql(QStringLiteral("CREATE DATABASE biuro")));
        const auto poprzedni = sql::serwer();
        const auto przywroc = qScopeGuard([&] { sql::ustawSerwer(poprzedni); });
        sql::Serwer w;
        w.host = serwer.gniazdo();
        w.port = serwer.port();
        w.baza = QStringLiteral("biuro");
        w.uzytkownik = WlasnySerwer::superuzytkownik();
        // Every database of the workstation but its working one (and that one's copies).
        sql::ustawSerwer(w, [](const QString& p) {
            return !QFileInfo(p).fileName().contains(QLatin1String("Robot"), Qt::CaseInsensitive);
        });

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
        QVERIFY2(teksty[0].contains(QStringLiteral("Niczego nie zapisano")), qPrintable(teksty[0]));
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
};
TAVREL_TEST(ZerwaneLaczeTest)

#include "test_zerwane_lacze.moc"
