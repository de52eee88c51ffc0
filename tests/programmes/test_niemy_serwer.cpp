// A workstation whose server goes mute (every one of its processes stopped: a hung server, a
// network gone quiet while the system still takes the links), whose processes serving it are
// stopped while the server answers, or whose save waits behind another workstation's lock:
// the save ends within a bound with one message, the windows are drawn all through the wait
// (the test's own clock, posted from a thread, turns in it) while the program's timers are
// held until it ends, the waiting window names the server and what is waited for, what the
// clerk types meanwhile is dropped, and once the server answers again the same save works and
// the batch is saved once. The bounds are the tests' short ones (support/krotkie_granice.h)
// but where a case says it keeps the program's figure.
#include "core/globals.h"
#include "platform/sql/czekanie_na_blokade.h"
#include "platform/sql/database.h"
#include "platform/sql/granice_czekania.h"
#include "platform/sql/lacze_serwera.h"
#include "support/krotkie_granice.h"
#include "support/serwer_wlasny.h"
#include "support/testmain.h"
#include "support/zegar_z_watku.h"
#include "test_csf_wspolne.h"
#include "test_niemy_serwer_wspolne.h"
#include "test_rachunki_auj_wspolne.h"
#include "test_rozliczenia_wspolne.h"
#include "test_wlosnie_wspolne.h"
#include "programmes/aujeszky/billing/FormModLiczAujStawki.h"
#include "programmes/aujeszky/billing/rozliczenie_auj.h"
#include "programmes/billing/FormModLiczSGr.h"
#include "programmes/billing/FormModLiczSerGr.h"
#include "programmes/common/szukanie_siedziby.h"
#include "programmes/common/zrodlo_danych.h"
#include "platform/desktop/okna/messages.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>
#include <condition_variable>
#include <csignal>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

using namespace tavrel;
using namespace tavrel::test;

namespace {

// What the clerk meets through one save's wait: how long it took, when the waiting window
// showed and what it said, the longest gap between two turns of the test's 50 ms clock, the
// keys typed into the remarks a second into the wait (the window standing), and when a timer of
// the program due a second into the wait fired.
struct Przebieg {
    qint64 razem = -1, okno = -1, najdluzszaPrzerwa = 0, zegarProgramu = -1;
    int tykniecia = 0;
    QString napis, czego;
    QStringList wszystkieCzego;  // every text of what is waited for, in turn
};

Przebieg zapisz(CsfOkna& s) {
    Przebieg p;
    QElapsedTimer czas;
    qint64 poprzednie = 0;
    bool wpisane = false;
    ZegarZWatku zegar(50, [&] {
        const qint64 teraz = czas.elapsed();
        p.najdluzszaPrzerwa = std::max(p.najdluzszaPrzerwa, teraz - poprzednie);
        poprzednie = teraz;
        ++p.tykniecia;
        if (QWidget* o = oknoCzekania(); o && p.okno < 0) {
            p.okno = teraz;
            p.napis = o->findChild<QLabel*>(QStringLiteral("LabelLaczenie"))->text();
            p.czego = o->findChild<QLabel*>(QStringLiteral("LabelCzekanie"))->text();
        }
        if (QWidget* o = oknoCzekania()) {
            const QString t = o->findChild<QLabel*>(QStringLiteral("LabelCzekanie"))->text();
            if (p.wszystkieCzego.isEmpty() || p.wszystkieCzego.last() != t) p.wszystkieCzego << t;
        }
        if (!wpisane && teraz >= 1000) {
            wpisane = true;
            auto* uwagi = s.c<QPlainTextEdit>("TextUwagi");
            QTest::keyClicks(uwagi, QStringLiteral("xyz"));
            QTest::keyClick(uwagi, Qt::Key_Escape);
        }
    });
    QTimer::singleShot(1000, s.okno, [&] { p.zegarProgramu = czas.elapsed(); });
    czas.start();
    zegar.start();
    s.klik("ComZapiszFr");
    p.razem = czas.elapsed();
    zegar.stop();
    // the program's timer, held by the wait, fires once it has ended
    if (p.zegarProgramu < 0) QTest::qWait(50);
    // The timer's last turn to the end of the wait counts too.
    p.najdluzszaPrzerwa = std::max(p.najdluzszaPrzerwa, p.razem - poprzednie);
    return p;
}

}  // namespace

class NiemySerwerTest : public QObject, StanowiskoNaSerwerze {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { start(); }
    void init() { nowyPrzypadek(); }
    void cleanup() { sprzataj(); }

    // The one test of a mute server's finding at the program's figures: its ten seconds of
    // silence, then the question whether it lives.
    void aSaveOnAMuteServerIsALostLinkWithinTheBound() {
        wlasneGranice();
        naSerwer();
        CsfOkna s;
        QCOMPARE(s.b().silnik(), sql::Silnik::PostgreSQL);
        drugaPartia(s);
        if (QTest::currentTestFailed()) return;

        QVERIFY(serwer_->wstrzymaj());
        // Let go after half a minute whatever happens here (a save that never ends included),
        // and at the latest when the case ends.
        std::mutex m;
        std::condition_variable cv;
        bool koniec = false;
        std::thread straznik([&] {
            std::unique_lock<std::mutex> l(m);
            cv.wait_for(l, std::chrono::seconds(30), [&] { return koniec; });
            serwer_->wznow();
        });
        const auto wznow = qScopeGuard([&] {
            {
                std::lock_guard<std::mutex> l(m);
                koniec = true;
            }
            cv.notify_all();
            straznik.join();
        });
        const Przebieg p = zapisz(s);
        qInfo("mute save: %lld ms, window after %lld ms, %d timer turns (%.1f a second), longest gap %lld ms", p.razem, p.okno,
              p.tykniecia, p.tykniecia * 1000.0 / std::max<qint64>(p.razem, 1), p.najdluzszaPrzerwa);
        QVERIFY2(p.razem >= sql::granicaMilczeniaMs() && p.razem < 20000, qPrintable(QString::number(p.razem)));
        QVERIFY2(p.zegarProgramu >= p.razem, qPrintable(QString::number(p.zegarProgramu)));
        QVERIFY2(p.najdluzszaPrzerwa < 1000, qPrintable(QString::number(p.najdluzszaPrzerwa)));
        QVERIFY2(p.okno >= 400 && p.okno < 1000, qPrintable(QString::number(p.okno)));
        QCOMPARE(p.napis, QStringLiteral("Oczekiwanie na serwer bazy danych 127.0.0.1, port %1, baza biuro …").arg(serwer_->port()));
        QVERIFY2(!p.czego.isEmpty(), "the window names what is waited for");
        QVERIFY(!oknoCzekania());
        const QStringList teksty = s.komunikaty().texts();
        QCOMPARE(teksty.size(), 1);
        QVERIFY2(teksty[0].startsWith(QStringLiteral("Utracono połączenie z serwerem bazy danych (127.0.0.1:%1, baza biuro).")
                                          .arg(serwer_->port())),
                 qPrintable(teksty[0]));
        ramkaZachowana(s);
        s.komunikaty().clear();

        serwer_->wznow();
        // The cut save's transaction ends with its link: at most the one batch.
        QTRY_COMPARE(partieNaSerwerze(s), 1);
        // The clerk reads the message, then saves again: the link is opened again.
        QTest::qWait(1100);
        s.klik("ComZapiszFr");
        QVERIFY2(s.komunikaty().entries.isEmpty(), qPrintable(s.komunikaty().texts().join('\n')));
        QVERIFY(s.c<QGroupBox>("FramePartia")->isHidden());
        QCOMPARE(partieNaSerwerze(s), 2);
        QCOMPARE(s.pole(QStringLiteral("SELECT Uwagi FROM Partia WHERE Partia = 2")), QStringLiteral("pilne"));
    }

    // The processes serving this workstation stopped while the server goes on taking links
    // (a stuck server process, a statement waiting on what never comes): the save ends at the
    // statement's bound with one message saying that nothing was saved, the typing kept in the
    // frame, or at once when the clerk presses "Przerwij" in the waiting window; once the
    // processes go on the same save works and the batch is saved once. Past the bound is the
    // one test of the statement's margin at the program's figure: the wait behind a lock (set
    // to 9 s) and 5 s more, past the shortest bound (13 s).
    void aSaveTheServerNeverEndsIsStoppedAndSavedOnceAfterwards_data() {
        QTest::addColumn<bool>("siec");
        QTest::addColumn<bool>("przycisk");
        QTest::newRow("past the bound, TCP") << true << false;
        QTest::newRow("by Przerwij, local socket") << false << true;
    }
    void aSaveTheServerNeverEndsIsStoppedAndSavedOnceAfterwards() {
        QFETCH(bool, siec);
        QFETCH(bool, przycisk);
        if (!przycisk) {
            wlasneGranice();
            sql::Database::setBusyTimeoutMs(9000);
        }
        naSerwer(siec);
        CsfOkna s;
        drugaPartia(s);
        if (QTest::currentTestFailed()) return;

        const Zatrzymane zatrzymane(procesyStanowiska());
        QVERIFY(!zatrzymane.procesy.isEmpty());
        QElapsedTimer czas;
        qint64 klikniety = -1;
        ZegarZWatku zegar(100, [&] {
            // Let go after 45 s whatever happens here.
            if (czas.elapsed() > 45000)
                zatrzymane.wznow();
            if (!przycisk || klikniety >= 0) return;
            if (QPushButton* b = przerwijWidoczny()) {
                klikniety = czas.elapsed();
                QTest::mouseClick(b, Qt::LeftButton);
            }
        });
        czas.start();
        zegar.start();
        s.klik("ComZapiszFr");
        const qint64 trwalo = czas.elapsed();
        zegar.stop();
        qInfo("stopped save: %lld ms, Przerwij pressed at %lld ms", trwalo, klikniety);
        if (przycisk)
            QVERIFY2(klikniety > 0 && trwalo - klikniety < 2000, qPrintable(QString::number(trwalo - klikniety)));
        else
            QVERIFY2(sql::granicaPoleceniaMs() == 14000 && trwalo >= 14000 && trwalo <= 14000 + 5000,
                     qPrintable(QString::number(trwalo)));
        const QStringList teksty = s.komunikaty().texts();
        QCOMPARE(teksty.size(), 1);
        QVERIFY2(teksty[0].contains(przycisk ? QStringLiteral("Przerwano polecenie") : QStringLiteral("nie wykonał polecenia")),
                 qPrintable(teksty[0]));
        // Nothing was saved (the statement stopped may be a reading before the save's writes).
        QVERIFY2(teksty[0].contains(QStringLiteral("Zmiany nie zostały zapisane")) ||
                     teksty[0].contains(QStringLiteral("Niczego nie zapisano")),
                 qPrintable(teksty[0]));
        ramkaZachowana(s);
        s.komunikaty().clear();

        zatrzymane.wznow();
        // The stopped process of the save ends with its link cut: nothing of the save was kept.
        QTRY_VERIFY(nicNieTrwa());
        QCOMPARE(partieNaSerwerze(s), 1);
        // the clerk's next step comes from the event loop (the act before has ended)
        QTest::qWait(0);
        s.klik("ComZapiszFr");
        QVERIFY2(s.komunikaty().entries.isEmpty(), qPrintable(s.komunikaty().texts().join('\n')));
        QVERIFY(s.c<QGroupBox>("FramePartia")->isHidden());
        QCOMPARE(partieNaSerwerze(s), 2);
    }
    // Another workstation's save holding the schema's write lock, or a table locked by hand
    // from another link: the waiting window, then the one message of a locked database.
    void aSaveBehindAnotherLockShowsTheWaitAndOneMessage_data() {
        QTest::addColumn<bool>("tabela");
        QTest::newRow("another workstation's save") << false;
        QTest::newRow("a table locked from another link") << true;
    }
    void aSaveBehindAnotherLockShowsTheWaitAndOneMessage() {
        QFETCH(bool, tabela);
        // Past the silence after which the server is asked whether it lives.
        sql::Database::setBusyTimeoutMs(sql::granicaMilczeniaMs() + 1500);
        naSerwer();
        CsfOkna s;
        drugaPartia(s);
        if (QTest::currentTestFailed()) return;
        const QString schemat = sql::nazwaSchematu(s.b().path());
        QProcess inny;
        const auto koniec = qScopeGuard([&] { zwolnij(inny); });
        if (tabela) {
            trzymajTabele(inny, schemat, QStringLiteral("partia"), QStringLiteral("ACCESS EXCLUSIVE"), QStringLiteral("120"));
            if (QTest::currentTestFailed()) return;
        } else {
            QVERIFY(serwer_->trzymajZapis(inny, QStringLiteral("biuro"), schemat));
        }
        const Przebieg p = zapisz(s);
        qInfo("locked save: %lld ms, window after %lld ms, %d timer turns, longest gap %lld ms", p.razem, p.okno, p.tykniecia,
              p.najdluzszaPrzerwa);
        QVERIFY2(p.razem >= sql::czekanieMs() - 1000 && p.razem < sql::czekanieMs() + 8000, qPrintable(QString::number(p.razem)));
        QVERIFY2(p.zegarProgramu >= p.razem, qPrintable(QString::number(p.zegarProgramu)));
        QVERIFY2(p.najdluzszaPrzerwa < 1000, qPrintable(QString::number(p.najdluzszaPrzerwa)));
        QVERIFY2(p.okno >= 400 && p.okno < 1000, qPrintable(QString::number(p.okno)));
        // A table held is known as another workstation's lock as well as the write lock of its
        // save, from the window's first showing to its end, past the server's liveness asked
        // after its silence.
        QVERIFY2(p.wszystkieCzego == QStringList{QStringLiteral("Baza danych jest zajęta przez inne stanowisko: zapis czeka, "
                                                                "aż tamto stanowisko skończy swój zapis.")},
                 qPrintable(p.wszystkieCzego.join(QStringLiteral(" / "))));
        QVERIFY(!oknoCzekania());
        const QStringList teksty = s.komunikaty().texts();
        QCOMPARE(teksty.size(), 1);
        QVERIFY2(teksty[0].startsWith(QStringLiteral("Inne stanowisko zapisuje teraz dane w tej bazie")), qPrintable(teksty[0]));
        QCOMPARE(s.komunikaty().titles(), QStringList{QStringLiteral("BAZA ZAJĘTA")});
        ramkaZachowana(s);
        s.komunikaty().clear();

        zwolnij(inny);
        QTRY_COMPARE(partieNaSerwerze(s), 1);
        s.klik("ComZapiszFr");
        QVERIFY2(s.komunikaty().entries.isEmpty(), qPrintable(s.komunikaty().texts().join('\n')));
        QCOMPARE(partieNaSerwerze(s), 2);
    }

    // The batch's, the herd seat's and the sample's save behind a table another link holds
    // (its writes waited for, its reads not), over TCP and over the local socket: all through
    // the wait the waiting window says the database is taken by another workstation; held
    // past the bound, the save ends with one box in the clerk's words naming the server, its
    // database, the schema and the month, nothing is written and the frame keeps the typing;
    // let go within the bound, the save goes through once.
    void aSaveBehindAHeldTableSaysSoAndEndsInTheClerksWords_data() {
        QTest::addColumn<QString>("tabela");
        QTest::addColumn<bool>("siec");
        QTest::addColumn<bool>("dluzej");
        for (const char* t : {"partia", "partiag", "badanie"})
            for (const bool siec : {true, false})
                for (const bool dluzej : {true, false})
                    QTest::newRow(qPrintable(QStringLiteral("%1, %2, %3")
                                                 .arg(QLatin1String(t), siec ? QStringLiteral("TCP") : QStringLiteral("socket"),
                                                      dluzej ? QStringLiteral("held past the bound")
                                                             : QStringLiteral("let go within it"))))
                        << QString::fromLatin1(t) << siec << dluzej;
    }
    void aSaveBehindAHeldTableSaysSoAndEndsInTheClerksWords() {
        QFETCH(QString, tabela);
        QFETCH(bool, siec);
        QFETCH(bool, dluzej);
        zapiszZaTrzymanaTabela(tabela, siec, 60, dluzej ? -1 : 1200, 2000);
    }

    // The batch's save whose commit goes to a server that then goes mute, or whose process is
    // stopped as the commit goes: one box says it is not known whether the batch was saved (of
    // a server that does not answer only when it was found mute); once the server goes on, the
    // batch list shows what the server holds, the clerk doing nothing.
    void aSaveWhoseCommitIsUnansweredShowsWhatTheServerHoldsOnceItAnswers_data() {
        QTest::addColumn<bool>("niemy");
        QTest::newRow("the server mute at the commit") << true;
        QTest::newRow("the workstation's server processes stopped at the commit") << false;
    }
    void aSaveWhoseCommitIsUnansweredShowsWhatTheServerHoldsOnceItAnswers() {
        QFETCH(bool, niemy);
        sql::Database::setBusyTimeoutMs(2000);
        naSerwer();
        CsfOkna s;
        drugaPartia(s);
        if (QTest::currentTestFailed()) return;
        std::optional<Zatrzymane> zatrzymane;
        bool odciete = false;
        sql::ustawPunktyZatwierdzenia(
            [&](const sql::Database&) {
                if (std::exchange(odciete, true)) return;
                if (niemy) serwer_->wstrzymaj();
                else zatrzymane.emplace(procesyStanowiska());
            },
            {});
        const auto bezPunktow = qScopeGuard([] { sql::ustawPunktyZatwierdzenia({}, {}); });
        s.klik("ComZapiszFr");
        sql::ustawPunktyZatwierdzenia({}, {});
        QVERIFY(odciete);
        const QStringList teksty = s.komunikaty().texts();
        QVERIFY2(teksty.size() == 1 && teksty[0].contains(QStringLiteral("nie wiadomo, czy zmiany zostały zapisane")),
                 qPrintable(teksty.join(QStringLiteral(" | "))));
        QCOMPARE(teksty[0].contains(QStringLiteral("Serwer nie odpowiada")), niemy);
        auto* lista = s.okno->findChild<wspolne::ZrodloDanych*>(QStringLiteral("DataPartia"));
        QVERIFY(lista);
        QCOMPARE(lista->ile(), 1);
        serwer_->wznow();
        if (zatrzymane) zatrzymane->wznow();
        QTRY_VERIFY_WITH_TIMEOUT(nicNieTrwa(), 15000);
        const int naSerwerze = partieNaSerwerze(s);
        QVERIFY(naSerwerze == 1 || naSerwerze == 2);
        QTRY_COMPARE_WITH_TIMEOUT(lista->ile(), naSerwerze, 10000);
        QCOMPARE(s.komunikaty().entries.size(), 1);
    }
};
TAVREL_TEST(NiemySerwerTest)

// Every server process serving the workstation stopped while the server still answers: each
// act the clerk starts (the batch window's "Dodaj", with the new frame's lists and proposed
// number; a batch's, a herd seat's, a sample's, the rates', a bill's save) ends within its one bound (the
// shortest, the wait behind a lock set to 2 s) with one box saying that the statement was stopped, the
// act sending nothing more once one of its statements was given up, and a timer of the
// program due meanwhile fires only after the act; once the processes go on nothing was saved
// twice, and the same save goes through once.
class ZatrzymanyAktTest : public QObject, StanowiskoNaSerwerze {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { start(); }
    void init() { nowyPrzypadek(); }
    void cleanup() { sprzataj(); }
    // The statement's bound in force (the shortest, a lock's wait set short).
    static qint64 granica() { return sql::granicaPoleceniaMs(); }

    void anActOnAStuckServerWaitsOnceAndSaysSoOnce_data() {
        QTest::addColumn<QString>("akt");
        QTest::addColumn<bool>("siec");
        // how the save is pressed from the herd number's box ("": the button pressed, the focus
        // elsewhere): by its access key, or clicked, the box left by the click
        QTest::addColumn<QString>("zPola");
        QTest::newRow("the batch window's Dodaj, TCP") << "dodaj" << true << "";
        QTest::newRow("a batch's save, local socket") << "partia" << false << "";
        QTest::newRow("a herd seat's save, TCP") << "partiag" << true << "";
        QTest::newRow("a herd seat's save by its key from the number box, local socket") << "partiag" << false << "klawisz";
        QTest::newRow("a herd seat's save clicked from the number box, TCP") << "partiag" << true << "mysz";
        QTest::newRow("a sample's save, local socket") << "badanie" << false << "";
    }
    void anActOnAStuckServerWaitsOnceAndSaysSoOnce() {
        QFETCH(QString, akt);
        QFETCH(bool, siec);
        QFETCH(QString, zPola);
        sql::Database::setBusyTimeoutMs(2000);
        naSerwer(siec);
        CsfOkna s;
        const bool dodaj = akt == QLatin1String("dodaj");
        const QString tabela = dodaj ? QStringLiteral("partia") : akt;
        ZapisWOknie z;
        if (dodaj) {
            s.partia(1);
            s.otworz();
            z.zapisz = [&s] { s.klik("ComDodajPr"); };
        } else {
            z = przygotujZapis(s, akt);
        }
        if (!zPola.isEmpty()) {
            // The clerk types the herd number and presses the save from its box: the number's
            // look-up as the box is left, then the save, one act whose box names the save.
            z.zapisz = [&s, zPola] {
                auto* nr = s.e("TextNrGospodarstwa");
                QVERIFY(DajFokus(nr));
                if (zPola == QLatin1String("klawisz")) QTest::keyClick(nr, Qt::Key_Z, Qt::AltModifier);
                else QTest::mouseClick(s.c<QPushButton>("ComZapiszFrNaPIW"), Qt::LeftButton);
                // the key's press lands a moment later
                QTest::qWait(300);
            };
        }
        if (QTest::currentTestFailed()) return;
        const int przed = wierszeNaSerwerze(s, tabela);
        QVERIFY(przed >= 0);
        s.komunikaty().clear();
        const Zatrzymane zatrzymane(procesyStanowiska());
        QVERIFY(!zatrzymane.procesy.isEmpty());
        QElapsedTimer czas;
        qint64 zegarProgramu = -1;
        QTimer::singleShot(1000, s.okno, [&] { zegarProgramu = czas.elapsed(); });
        czas.start();
        z.zapisz();
        const qint64 trwalo = czas.elapsed();
        qInfo("%s on a stuck server: %lld ms", qPrintable(akt), trwalo);
        // not inside the wait (a press from the number box turns the events a moment after it)
        const qint64 poAkcie = zPola.isEmpty() ? trwalo : granica();
        QVERIFY2(zegarProgramu < 0 || zegarProgramu >= poAkcie, qPrintable(QString::number(zegarProgramu)));
        QVERIFY2(trwalo >= granica() && trwalo <= granica() + 3000, qPrintable(QString::number(trwalo)));
        const QStringList teksty = s.komunikaty().texts();
        QVERIFY2(teksty.size() == 1 && teksty[0].contains(slowaGranicyPolecenia()),
                 qPrintable(teksty.join(QStringLiteral(" | "))));
        if (!zPola.isEmpty())
            QVERIFY2(teksty[0].contains(QStringLiteral("Wpisane dane zostały zachowane")), qPrintable(teksty[0]));
        QVERIFY(!oknoCzekania());
        // the clerk's next step comes from the event loop: the program's timer fires then
        QTRY_VERIFY(zegarProgramu >= poAkcie);

        zatrzymane.wznow();
        QTRY_VERIFY_WITH_TIMEOUT(nicNieTrwa(), 15000);
        QCOMPARE(wierszeNaSerwerze(s, tabela), przed);
        if (dodaj) return;
        s.komunikaty().clear();
        QTest::qWait(0);
        z.zapisz();
        QVERIFY2(s.komunikaty().entries.isEmpty(), qPrintable(s.komunikaty().texts().join(QStringLiteral(" | "))));
        QCOMPARE(wierszeNaSerwerze(s, tabela), przed + 1);
    }

    // The herd number's box left by Tab on a stuck server, no save after it: the look-up is
    // an act of its own, with one bound, and its own box comes once, as the act ends.
    void aLookUpAloneOnAStuckServerSaysSoOnceAsItEnds() {
        sql::Database::setBusyTimeoutMs(2000);
        naSerwer(false);
        CsfOkna s;
        przygotujZapis(s, QStringLiteral("partiag"));
        if (QTest::currentTestFailed()) return;
        auto* nr = s.e("TextNrGospodarstwa");
        QVERIFY(DajFokus(nr));
        s.komunikaty().clear();
        const Zatrzymane zatrzymane(procesyStanowiska());
        QVERIFY(!zatrzymane.procesy.isEmpty());
        QElapsedTimer czas;
        czas.start();
        QTest::keyClick(nr, Qt::Key_Tab);
        const qint64 trwalo = czas.elapsed();
        qInfo("the look-up on a stuck server: %lld ms", trwalo);
        QVERIFY2(trwalo >= granica() && trwalo <= granica() + 3000, qPrintable(QString::number(trwalo)));
        QTRY_COMPARE(s.komunikaty().entries.size(), 1);
        QTest::qWait(100);
        const QStringList teksty = s.komunikaty().texts();
        QCOMPARE(teksty.size(), 1);
        QVERIFY2(teksty[0].startsWith(QStringLiteral("Błąd pobierania danych o siedzibie stada!")), qPrintable(teksty[0]));
        QCOMPARE(nr->text(), QStringLiteral("PL9"));
        zatrzymane.wznow();
        QTRY_VERIFY_WITH_TIMEOUT(nicNieTrwa(), 15000);
    }

    // A box whose leaving looks the number up in a register, in a window of its own (the
    // trichinella batch's client number): the save clicked from the box on a stuck server is
    // one act with one bound and one box, the save's, naming the typing kept; the box left by
    // Tab alone is the look-up's act, whose own box comes once, as it ends. Once the server
    // goes on nothing was saved, and the same save goes through once.
    void aLookUpOnLeavingItsBoxOnAStuckServerSaysSoOnce_data() {
        QTest::addColumn<bool>("zapis");  // the save clicked from the box (else the box left by Tab)
        QTest::addColumn<bool>("siec");
        QTest::newRow("the trichinella batch's save clicked from the client's box, TCP") << true << true;
        QTest::newRow("the trichinella client's box left by Tab, local socket") << false << false;
    }
    void aLookUpOnLeavingItsBoxOnAStuckServerSaysSoOnce() {
        QFETCH(bool, zapis);
        QFETCH(bool, siec);
        sql::Database::setBusyTimeoutMs(2000);
        naSerwer(siec);
        Wlosnie s;
        s.otworz();
        s.klik("ComDodajPr");
        auto* zaklad = s.e("TextZaklad");
        zaklad->setText(QStringLiteral("PL14011234"));
        s.e("TextDataUboju")->setText(QStringLiteral("19.05.2024"));
        s.e("TextDataPobr")->setText(QStringLiteral("20.05.2024"));
        s.e("TextMiejscowoscPobr")->setText(QStringLiteral("Zgierz"));
        s.combo("ComboLekarz")->setEditText(QStringLiteral("Jan Nowak"));
        // (what the look-up would write, for the save after the server goes on)
        s.e("TextKodPiw")->setText(QStringLiteral("1401"));
        QVERIFY(DajFokus(zaklad));
        const int przed = Wlosnie::ile(g().BazaProgramu, QStringLiteral("Partia"));
        s.fx.messages.clear();
        const auto zapisz = [&s] { QTest::mouseClick(s.c<QPushButton>("ComZapiszFr"), Qt::LeftButton); };
        const Zatrzymane zatrzymane(procesyStanowiska());
        QVERIFY(!zatrzymane.procesy.isEmpty());
        QElapsedTimer czas;
        czas.start();
        if (zapis) zapisz();
        else QTest::keyClick(zaklad, Qt::Key_Tab);
        const qint64 trwalo = czas.elapsed();
        qInfo("%s on a stuck server: %lld ms", zapis ? "the save from the box" : "the box left", trwalo);
        QVERIFY2(trwalo >= granica() && trwalo <= granica() + 3000, qPrintable(QString::number(trwalo)));
        // what the act's end shows has come
        QTest::qWait(200);
        const QStringList teksty = s.fx.messages.texts();
        QVERIFY2(teksty.size() == 1, qPrintable(teksty.join(QStringLiteral(" | "))));
        // (the save's box telling the bound the look-up met, as any stuck save does)
        if (zapis)
            QVERIFY2(teksty[0].contains(QStringLiteral("Wpisane dane zostały zachowane")) &&
                         teksty[0].contains(slowaGranicyPolecenia()),
                     qPrintable(teksty[0]));
        else
            QVERIFY2(teksty[0].startsWith(QStringLiteral("Błąd pobierania danych o siedzibie stada!")), qPrintable(teksty[0]));
        QCOMPARE(zaklad->text(), QStringLiteral("PL14011234"));
        QVERIFY(s.c<QGroupBox>("FramePartia")->isVisible());
        zatrzymane.wznow();
        QTRY_VERIFY_WITH_TIMEOUT(nicNieTrwa(), 15000);
        QCOMPARE(Wlosnie::ile(g().BazaProgramu, QStringLiteral("Partia")), przed);
        s.fx.messages.clear();
        QTest::qWait(0);
        zapisz();
        QVERIFY2(s.fx.messages.entries.isEmpty(), qPrintable(s.fx.messages.texts().join(QStringLiteral(" | "))));
        QCOMPARE(Wlosnie::ile(g().BazaProgramu, QStringLiteral("Partia")), przed + 1);
    }

    // The Aujeszky rates window's "Zapamiętaj aktualnie ustawione stawki" on a stuck server:
    // one bound, one box, the rates kept in their boxes, and saved once the server goes on.
    void aRatesSaveOnAStuckServerWaitsOnceAndSaysSoOnce() {
        sql::Database::setBusyTimeoutMs(2000);
        naSerwer(false);
        Rozliczenia m;
        m.auj();
        auto* w = rozliczenia::aujeszky::FormModLiczAujStawki::instancja();
        w->przygotujOtwarcie(true);
        w->show();
        const auto ukryj = qScopeGuard([w] { w->hide(); });
        m.fx.messages.clear();
        auto* stawka = Rozliczenia::e(w, "Text1sztAuj");
        stawka->setText(QStringLiteral("12,00"));
        const auto zapamietaj = [w] { QTest::mouseClick(Rozliczenia::b(w, "ComZapiszStawki"), Qt::LeftButton); };
        const Zatrzymane zatrzymane(procesyStanowiska());
        QVERIFY(!zatrzymane.procesy.isEmpty());
        QElapsedTimer czas;
        czas.start();
        zapamietaj();
        const qint64 trwalo = czas.elapsed();
        qInfo("the rates' save on a stuck server: %lld ms", trwalo);
        QVERIFY2(trwalo >= granica() && trwalo <= granica() + 3000, qPrintable(QString::number(trwalo)));
        const QStringList teksty = m.fx.messages.texts();
        QVERIFY2(teksty.size() == 1 && teksty[0].contains(slowaGranicyPolecenia()),
                 qPrintable(teksty.join(QStringLiteral(" | "))));
        QCOMPARE(stawka->text(), QStringLiteral("12,00"));
        zatrzymane.wznow();
        QTRY_VERIFY_WITH_TIMEOUT(nicNieTrwa(), 15000);
        m.fx.messages.clear();
        QTest::qWait(0);
        zapamietaj();
        QVERIFY2(m.fx.messages.entries.isEmpty(), qPrintable(m.fx.messages.texts().join(QStringLiteral(" | "))));
        QCOMPARE(g().BazaStale.scalar(QStringLiteral("SELECT PARAM1 FROM PARAMETRY WHERE KLUCZ = ? ORDER BY %1")
                                          .arg(g().BazaStale.id()),
                                      {rozliczenia::aujeszky::KluczStawekAuj})
                     .toString(),
                 QStringLiteral("12,00"));
    }

    // The Aujeszky bill editor's "Zapisz" on a stuck server, its bills in the year's database
    // there: one bound, one box, the editor kept open with its bill, and saved once after.
    void aBillSaveOnAStuckServerWaitsOnceAndSaysSoOnce() {
        sql::Database::setBusyTimeoutMs(2000);
        naSerwer(true);
        RachunkiAuj r;
        auto* w = r.nowy(4);
        QVERIFY(w && w->isVisible());
        QVERIFY(RachunkiAuj::zapisane().isEmpty());
        const QString razem = Rozliczenia::t(w, "TextRazem");
        const auto zapisz = [w] { QTest::mouseClick(Rozliczenia::b(w, "ComZapisz"), Qt::LeftButton); };
        r.fx.messages.clear();
        const Zatrzymane zatrzymane(procesyStanowiska());
        QVERIFY(!zatrzymane.procesy.isEmpty());
        QElapsedTimer czas;
        qint64 zegarProgramu = -1;
        QTimer::singleShot(1000, w, [&] { zegarProgramu = czas.elapsed(); });
        czas.start();
        zapisz();
        const qint64 trwalo = czas.elapsed();
        qInfo("the bill's save on a stuck server: %lld ms", trwalo);
        QCOMPARE(zegarProgramu, qint64(-1));
        QVERIFY2(trwalo >= granica() && trwalo <= granica() + 3000, qPrintable(QString::number(trwalo)));
        const QStringList teksty = r.fx.messages.texts();
        QVERIFY2(teksty.size() == 1 && teksty[0].contains(slowaGranicyPolecenia()),
                 qPrintable(teksty.join(QStringLiteral(" | "))));
        QVERIFY(!oknoCzekania());
        QVERIFY(w->isVisible());
        QCOMPARE(Rozliczenia::t(w, "TextRazem"), razem);
        QTRY_VERIFY(zegarProgramu >= trwalo);

        zatrzymane.wznow();
        QTRY_VERIFY_WITH_TIMEOUT(nicNieTrwa(), 15000);
        QVERIFY(RachunkiAuj::zapisane().isEmpty());
        r.fx.messages.clear();
        QTest::qWait(0);
        zapisz();
        QVERIFY2(r.fx.messages.entries.isEmpty(), qPrintable(r.fx.messages.texts().join(QStringLiteral(" | "))));
        const QList<sql::Row> z = RachunkiAuj::zapisane();
        QCOMPARE(z.size(), 1);
        QCOMPARE(z[0].text("Razem"), razem);
    }
};
TAVREL_TEST(ZatrzymanyAktTest)

// Every server process serving the workstation stopped while the server still answers, and the
// clerk pressing "Przerwij" as the waiting window offers it: the act ends at once with one box
// in the words of what happened, naming the act the clerk started, nothing of the act going on
// after it; once the processes go on nothing was saved, and the same act goes through once.
class PrzerwanyAktTest : public QObject, StanowiskoNaSerwerze {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { start(); }
    void init() { nowyPrzypadek(); }
    void cleanup() { sprzataj(); }

    // The herd number's box of a herd seat's frame on a stuck server, "Przerwij" pressed as
    // the window offers it: left by Tab, the look-up's own box says that the statement was
    // stopped, in those words, nothing glued between its text and the cause; "Zapisz" clicked
    // from the box with the owner not typed yet, the press leaving the box, the one box is the
    // save's (the typing kept), no check of the save refusing anything after the act was
    // given up; the processes going on between "Przerwij" offered (not pressed) and the
    // statement's bound, the save clicked from the box runs once after the look-up, no box.
    // Nothing is saved twice.
    void aHerdNumbersLookUpStoppedByTheClerkSaysOneThing_data() {
        QTest::addColumn<bool>("zapis");     // "Zapisz" clicked from the box (else Tab)
        QTest::addColumn<bool>("wczesniej");  // the processes let go before the bound (else "Przerwij" pressed)
        QTest::newRow("the box left by Tab, Przerwij") << false << false;
        QTest::newRow("Zapisz clicked from the box, the owner not typed, Przerwij") << true << false;
        QTest::newRow("Zapisz clicked from the box, the processes going on with Przerwij offered") << true << true;
    }
    void aHerdNumbersLookUpStoppedByTheClerkSaysOneThing() {
        QFETCH(bool, zapis);
        QFETCH(bool, wczesniej);
        sql::Database::setBusyTimeoutMs(2000);
        // (midway from "Przerwij" offered to the statement's bound)
        const qint64 przerwijOd = sql::progOknaLaczeniaMs() + sql::progPrzerwaniaMs();
        const int wznowMs = wczesniej ? int(przerwijOd + sql::granicaPoleceniaMs()) / 2 : 0;
        QVERIFY(!wczesniej || (wznowMs > przerwijOd + 500 && wznowMs < sql::granicaPoleceniaMs() - 500));
        naSerwer(false);
        CsfOkna s;
        przygotujZapis(s, QStringLiteral("partiag"));
        if (QTest::currentTestFailed()) return;
        auto* wlasciciel = s.e("TextWlasciciel");
        if (wznowMs == 0) wlasciciel->clear();
        auto* nr = s.e("TextNrGospodarstwa");
        QVERIFY(DajFokus(nr));
        const int przed = wierszeNaSerwerze(s, QStringLiteral("partiag"));
        s.komunikaty().clear();
        const Zatrzymane zatrzymane(procesyStanowiska());
        QVERIFY(!zatrzymane.procesy.isEmpty());
        QElapsedTimer czas;
        qint64 nacisniety = -1;
        bool puszczone = false;
        ZegarZWatku zegar(100, [&] {
            if (!puszczone && czas.elapsed() > (wznowMs > 0 ? wznowMs : 40000)) {
                puszczone = true;
                zatrzymane.wznow();
            }
            if (wznowMs > 0 || nacisniety >= 0) return;
            if (QPushButton* b = przerwijWidoczny()) {
                nacisniety = czas.elapsed();
                QTest::mouseClick(b, Qt::LeftButton);
            }
        });
        czas.start();
        zegar.start();
        if (zapis) QTest::mouseClick(s.c<QPushButton>("ComZapiszFrNaPIW"), Qt::LeftButton);
        else QTest::keyClick(nr, Qt::Key_Tab);
        const qint64 trwalo = czas.elapsed();
        // what the act's end shows has come
        QTest::qWait(200);
        zegar.stop();
        qInfo("the herd number's look-up: %lld ms, Przerwij pressed at %lld ms", trwalo, nacisniety);
        const QStringList teksty = s.komunikaty().texts();
        if (wznowMs > 0) {
            QVERIFY2(teksty.isEmpty(), qPrintable(teksty.join(QStringLiteral(" | "))));
            QCOMPARE(wierszeNaSerwerze(s, QStringLiteral("partiag")), przed + 1);
            QVERIFY(s.c<QGroupBox>("FramePartiaG")->isHidden());
            return;
        }
        QVERIFY2(nacisniety > 0 && trwalo - nacisniety < 2000, qPrintable(QString::number(trwalo - nacisniety)));
        QVERIFY2(teksty.size() == 1, qPrintable(teksty.join(QStringLiteral(" | "))));
        const QString przerwano = QStringLiteral("Przerwano polecenie wysłane do serwera bazy danych (%1:%2, baza biuro).")
                                      .arg(serwer_->gniazdo())
                                      .arg(serwer_->port());
        if (zapis) {
            QCOMPARE(s.komunikaty().titles(), QStringList{TytulBrakuPolaczenia});
            QVERIFY2(teksty[0].startsWith(przerwano) && teksty[0].contains(QStringLiteral("Wpisane dane zostały zachowane")),
                     qPrintable(teksty[0]));
        } else {
            QCOMPARE(s.komunikaty().titles(), QStringList{QStringLiteral("POBIERANIE DANYCH")});
            QVERIFY2(teksty[0].startsWith(wspolne::BladPobraniaSiedziby + przerwano), qPrintable(teksty[0]));
        }
        QVERIFY(s.c<QGroupBox>("FramePartiaG")->isVisible());
        QCOMPARE(nr->text(), QStringLiteral("PL9"));
        QVERIFY(!oknoCzekania());

        zatrzymane.wznow();
        QTRY_VERIFY_WITH_TIMEOUT(nicNieTrwa(), 15000);
        QCOMPARE(wierszeNaSerwerze(s, QStringLiteral("partiag")), przed);
        // the owner typed, the same save goes through once
        s.komunikaty().clear();
        QTest::qWait(0);
        wlasciciel->setText(QStringLiteral("Kowalski Jan"));
        s.klik("ComZapiszFrNaPIW");
        QVERIFY2(s.komunikaty().entries.isEmpty(), qPrintable(s.komunikaty().texts().join(QStringLiteral(" | "))));
        QCOMPARE(wierszeNaSerwerze(s, QStringLiteral("partiag")), przed + 1);
    }

    // The serology and tuberculosis settlement's "OK" on a stuck server, "Przerwij" pressed as
    // the window offers it: one box saying that the statement was stopped, nothing glued
    // before the cause, no list shown; once the processes go on, the same "OK" shows the list.
    // The rates stored those of the earlier price list, the "OK" asks whether to take the new
    // one: "Tak" stores them over a link of its own, and the box of the settlement stopped
    // after that says the rates stand saved and the settlement was not prepared, not that
    // nothing was saved.
    void theSettlementsOkStoppedByTheClerkSaysOneThing_data() {
        QTest::addColumn<bool>("nowyCennik");
        QTest::newRow("the rates in force") << false;
        QTest::newRow("the new price list taken first") << true;
    }
    void theSettlementsOkStoppedByTheClerkSaysOneThing() {
        QFETCH(bool, nowyCennik);
        sql::Database::setBusyTimeoutMs(2000);
        naSerwer(true);
        Rozliczenia m;
        m.gr();
        m.ser();
        const rozliczenia::Cennik& cennik = nowyCennik ? rozliczenia::CennikPoprzedni() : rozliczenia::CennikNowy();
        rozliczenia::ZapiszStawki(g().BazaStale, rozliczenia::KluczStawekSer, {cennik.ser.za1, cennik.ser.za2, cennik.ser.za6, "34,00"});
        rozliczenia::ZapiszStawki(g().BazaStale, rozliczenia::KluczStawekGr, {cennik.gr.za1, cennik.gr.za2, cennik.gr.za6, "34,00"});
        auto* w = rozliczenia::FormModLiczSerGr::instancja();
        w->przygotujOtwarcie(true);
        w->show();
        auto* lista = rozliczenia::FormModLiczSGr::instancja();
        const auto ukryj = qScopeGuard([w, lista] {
            lista->hide();
            w->hide();
        });
        Rozliczenia::e(w, "MebOd")->setText(QStringLiteral("01.05.2024"));
        Rozliczenia::e(w, "MebDo")->setText(QStringLiteral("31.05.2024"));
        m.fx.messages.clear();
        // "Tak" to the new price list
        if (nowyCennik) m.fx.messages.answer(msg::Answer::Yes);
        const auto ok = [w] { QTest::mouseClick(Rozliczenia::b(w, "ComDrukuj"), Qt::LeftButton); };
        QList<int> procesy = procesyStanowiska();
        // (the rates' link standing as one opened anew would: the rates are stored, the
        // settlement's next statement stands)
        if (nowyCennik) procesy.removeAll(g().BazaStale.scalar(QStringLiteral("SELECT pg_backend_pid()")).toInt());
        const Zatrzymane zatrzymane(procesy);
        QVERIFY(!zatrzymane.procesy.isEmpty());
        PrzerwijGdyOferowane przerwij(zatrzymane);
        ok();
        const qint64 trwalo = przerwij.poAkcie();
        const qint64 nacisniety = przerwij.nacisniety;
        qInfo("the settlement's OK on a stuck server: %lld ms, Przerwij pressed at %lld ms", trwalo, nacisniety);
        QVERIFY2(nacisniety > 0 && trwalo - nacisniety < 2000, qPrintable(QString::number(trwalo - nacisniety)));
        QStringList teksty = m.fx.messages.texts();
        QStringList tytuly = m.fx.messages.titles();
        if (nowyCennik) {
            // the question, and the rates told set
            QVERIFY2(teksty.size() == 3 && teksty[1] == QStringLiteral("Nowe stawki zostały ustawione!"),
                     qPrintable(teksty.join(QStringLiteral(" | "))));
            teksty = teksty.mid(2);
            tytuly = tytuly.mid(2);
        }
        const QString przerwano = QStringLiteral("Przerwano polecenie wysłane do serwera bazy danych (127.0.0.1:%1, baza biuro).")
                                      .arg(serwer_->port());
        const QString skutek = nowyCennik ? QStringLiteral(" Nowe stawki zostały zapisane. Nie przygotowano rozliczenia. Można "
                                                           "powtórzyć tę czynność, gdy serwer znów odpowie.")
                                          : QString();
        QVERIFY2(teksty.size() == 1 && teksty[0].startsWith(przerwano + skutek), qPrintable(teksty.join(QStringLiteral(" | "))));
        QCOMPARE(tytuly, QStringList{TytulBrakuPolaczenia});
        QVERIFY(!lista->isVisible());
        QVERIFY(!oknoCzekania());

        zatrzymane.wznow();
        QTRY_VERIFY_WITH_TIMEOUT(nicNieTrwa(), 15000);
        // the rates stored are the new list's, asked of another link
        if (nowyCennik) {
            QString zapisane;
            QVERIFY(serwer_->sql(QStringLiteral("SELECT param1 FROM %1.parametry WHERE klucz = '%2'")
                                     .arg(sql::nazwaSchematu(g().BazaStale.path()), rozliczenia::KluczStawekSer),
                                 &zapisane, QStringLiteral("biuro")));
            QCOMPARE(zapisane.trimmed(), rozliczenia::CennikNowy().ser.za1);
        }
        m.fx.messages.clear();
        QTest::qWait(0);
        ok();
        QVERIFY2(m.fx.messages.entries.isEmpty(), qPrintable(m.fx.messages.texts().join(QStringLiteral(" | "))));
        QVERIFY(lista->isVisible());
    }
};
TAVREL_TEST(PrzerwanyAktTest)

// A save behind a table another link holds for 5, 35 or 60 seconds, with the program's own
// 30-second bound on a wait behind a lock (the one test of that figure; for the 60 s hold the
// bound is 2 s): the waiting window says all through the wait that
// the database is taken by another workstation, and the save ends with at most one box, the
// clerk's "BAZA ZAJĘTA" naming the server, its database, the schema and the month. Held 5 s,
// the batch's save goes through once; held 35 s (the herd seat's save) or 60 s (the sample's),
// the box comes at the bound, nothing is written, the typing stays, and once the other link
// lets go (of itself at 35 s, ended sooner after 60 s) the same save goes through. Each hold
// is a test class of its own (they differ in the hold alone), so that their waits run side by
// side.
template <int TrzymanieS>
class ZajetaBaza : public QObject, protected StanowiskoNaSerwerze {
protected:
    void zapisz(const char* tabela, bool siec, int granicaMs = 0) {
        zapiszZaTrzymanaTabela(QString::fromLatin1(tabela), siec, TrzymanieS, -1, granicaMs);
    }
};

class ZajetaBazaPiecSekundTest : public ZajetaBaza<5> {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { start(); }
    void cleanup() { sprzataj(); }
    void aBatchSaveBehindATableHeldFiveSecondsGoesThroughOnce() { zapisz("partia", true); }
};
TAVREL_TEST(ZajetaBazaPiecSekundTest)

class ZajetaBazaTrzydziesciPiecSekundTest : public ZajetaBaza<35> {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { start(); }
    void cleanup() { sprzataj(); }
    void aHerdSeatSaveBehindATableHeldThirtyFiveSecondsEndsInOneBoxAtTheBound() { zapisz("partiag", false); }
};
TAVREL_TEST(ZajetaBazaTrzydziesciPiecSekundTest)

class ZajetaBazaSzescdziesiatSekundTest : public ZajetaBaza<60> {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { start(); }
    void cleanup() { sprzataj(); }
    void aSampleSaveBehindATableHeldSixtySecondsEndsInOneBoxAtTheBound() {
        krotkieGranice();
        zapisz("badanie", true, 2000);
    }
};
TAVREL_TEST(ZajetaBazaSzescdziesiatSekundTest)

#include "test_niemy_serwer.moc"
