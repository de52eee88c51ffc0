// The fixture of a workstation on a server of the test's own whose server goes mute, whose
// processes serving it are stopped, or whose save waits behind another link's lock: the
// server and the links to it, the batch window's typing, another link holding a table, and
// the save behind a held table with what the clerk meets through its wait.
#pragma once
#include "platform/sql/czekanie_na_blokade.h"
#include "platform/sql/database.h"
#include "platform/sql/lacze_serwera.h"
#include "support/serwer_wlasny.h"
#include "support/stanowisko_serwera.h"
#include "support/zegar_z_watku.h"
#include "test_csf_wspolne.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QProcess>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>
#include <csignal>
#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace tavrel::test {

// The waiting window while it shows.
inline QWidget* oknoCzekania() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("OknoLaczenia") && w->isVisible()) return w;
    return nullptr;
}

// The waiting window's "Przerwij" while it is offered.
inline QPushButton* przerwijWidoczny() {
    for (QWidget* o : QApplication::topLevelWidgets())
        if (auto* b = o->isVisible() ? o->findChild<QPushButton*>(QStringLiteral("ComPrzerwij")) : nullptr; b && b->isVisible())
            return b;
    return nullptr;
}

// "Przerwij" clicked as soon as the waiting window offers it, the clock started as it is made,
// the processes `zatrzymane` let go 40 s on whatever happens; when it was clicked (-1: never).
class PrzerwijGdyOferowane {
public:
    explicit PrzerwijGdyOferowane(const StanowiskoWlasnegoSerwera::Zatrzymane& zatrzymane)
        : zegar_(100, [this, &zatrzymane] {
              if (czas.elapsed() > 40000) zatrzymane.wznow();
              if (nacisniety >= 0) return;
              if (QPushButton* b = przerwijWidoczny()) {
                  nacisniety = czas.elapsed();
                  QTest::mouseClick(b, Qt::LeftButton);
              }
          }) {
        czas.start();
        zegar_.start();
    }
    // The act ended: its time from the clock's start, returned once what its end shows has had
    // its moment, no click after it.
    qint64 poAkcie() {
        const qint64 trwalo = czas.elapsed();
        QTest::qWait(200);
        zegar_.stop();
        return trwalo;
    }

    QElapsedTimer czas;
    qint64 nacisniety = -1;

private:
    ZegarZWatku zegar_;
};

struct StanowiskoNaSerwerze : StanowiskoWlasnegoSerwera {
    // The first batch saved through the window, the second one typed, its remarks focused.
    void drugaPartia(CsfOkna& s) {
        s.otworz();
        s.klik("ComDodajPr");
        s.combo("ComboCSF")->setCurrentIndex(1);
        s.klik("ComZapiszFr");
        QVERIFY2(s.komunikaty().entries.isEmpty(), qPrintable(s.komunikaty().texts().join('\n')));
        QCOMPARE(s.ile(QStringLiteral("Partia")), 1);
        s.klik("ComDodajPr");
        QCOMPARE(s.e("TextNrPartii")->text(), QStringLiteral("2"));
        s.combo("ComboCSF")->setCurrentIndex(1);
        auto* uwagi = s.c<QPlainTextEdit>("TextUwagi");
        uwagi->setPlainText(QStringLiteral("pilne"));
        uwagi->setFocus();
    }

    // The batch's frame as it was typed, the typing during the wait not in it.
    void ramkaZachowana(CsfOkna& s) {
        QVERIFY(s.c<QGroupBox>("FramePartia")->isVisible());
        QCOMPARE(s.e("TextNrPartii")->text(), QStringLiteral("2"));
        QCOMPARE(s.c<QPlainTextEdit>("TextUwagi")->toPlainText(), QStringLiteral("pilne"));
        QCOMPARE(s.combo("ComboCSF")->currentIndex(), 1);
    }

    // The other link ended, its session too (the server notices a client gone only when it
    // next writes to it).
    void zwolnij(QProcess& inny) {
        inny.kill();
        inny.waitForFinished();
        serwer_->sql(QStringLiteral("SELECT pg_terminate_backend(pid) FROM pg_stat_activity WHERE datname = 'biuro' "
                                    "AND application_name = 'psql' AND pid <> pg_backend_pid()"),
                     nullptr, QStringLiteral("biuro"));
    }

    // Another link (psql in `inny`) holding the table `tabela` of the schema in the lock
    // mode `tryb` ("EXCLUSIVE", "ACCESS EXCLUSIVE", as LOCK TABLE names it) for `sekundy`
    // seconds, once the server has granted it.
    void trzymajTabele(QProcess& inny, const QString& schemat, const QString& tabela, const QString& tryb,
                       const QString& sekundy) {
        inny.start(WlasnySerwer::psql(),
                   {QStringLiteral("-X"), QStringLiteral("-q"), QStringLiteral("-h"), serwer_->gniazdo(), QStringLiteral("-p"),
                    QString::number(serwer_->port()), QStringLiteral("-U"), WlasnySerwer::superuzytkownik(),
                    QStringLiteral("-d"), QStringLiteral("biuro"), QStringLiteral("-c"),
                    QStringLiteral("BEGIN; LOCK TABLE %1.%2 IN %3 MODE; SELECT pg_sleep(%4); COMMIT")
                        .arg(schemat, tabela, tryb, sekundy)});
        QVERIFY(inny.waitForStarted());
        // pg_locks names the mode in one word each part capitalised: "AccessExclusiveLock".
        QString nazwa;
        for (const QString& czesc : tryb.toLower().split(u' ')) nazwa += czesc.left(1).toUpper() + czesc.mid(1);
        QString w;
        QTRY_VERIFY(serwer_->sql(QStringLiteral("SELECT count(*) FROM pg_locks WHERE locktype = 'relation' AND "
                                                "mode = '%3Lock' AND granted AND relation = '%1.%2'::regclass")
                                     .arg(schemat, tabela, nazwa),
                                 &w, QStringLiteral("biuro")) &&
                    w.trimmed().toInt() > 0);
    }

    // The batches on the server, asked of it by another link.
    int partieNaSerwerze(const CsfOkna& s) {
        QString w;
        if (!serwer_->sql(QStringLiteral("SELECT count(*) FROM %1.partia").arg(sql::nazwaSchematu(s.b().path())), &w,
                          QStringLiteral("biuro")))
            return -1;
        return w.trimmed().toInt();
    }

    // The typing of a save of `tabela` ("partia", "partiag", "badanie") in the CSF windows,
    // its frame open: the frame, a box of it with what was typed (none: the batch's frame,
    // looked at whole by ramkaZachowana), and the save's press.
    struct ZapisWOknie {
        QString ramka, pole, wpisane;
        std::function<void()> zapisz;
    };
    ZapisWOknie przygotujZapis(CsfOkna& s, const QString& tabela) {
        ZapisWOknie z{QStringLiteral("FramePartiaG"), QStringLiteral("TextNrGospodarstwa"), QStringLiteral("PL9"),
                      [&s] { s.klik("ComZapiszFrNaPIW"); }};
        if (tabela == QLatin1String("partia")) {
            drugaPartia(s);
            z = {QStringLiteral("FramePartia"), QString(), QString(), [&s] { s.klik("ComZapiszFr"); }};
        } else if (tabela == QLatin1String("partiag")) {
            s.partia(1);
            s.otworz();
            s.klik("ComDodajG");
            wypelnijSiedzibe(s, QStringLiteral("PL9"));
        } else {
            s.partia(1);
            s.siedziba(1, 1, QStringLiteral("PL9"));
            s.otworz();
            if (!s.otworzProbki()) {
                QTest::qFail("the samples' window did not open", __FILE__, __LINE__);
                return z;
            }
            s.klikP("ComDodajPr");
            s.p<QLineEdit>("TextKodKreskowy")->setText(QStringLiteral("AB0000001"));
            s.p<QComboBox>("ComboPlec")->setEditText(QStringLiteral("Locha"));
            s.p<QLineEdit>("TextWiek")->setText(QStringLiteral("6"));
            s.p<QComboBox>("ComboWiek")->setEditText(QStringLiteral("m-c"));
            z = {QStringLiteral("FrameProbka"), QStringLiteral("TextKodKreskowy"), QStringLiteral("AB0000001"),
                 [&s] { s.klikP("ComZapiszFr"); }};
        }
        return z;
    }
    // The rows of `tabela` of the CSF month on the server, asked of it by another link.
    int wierszeNaSerwerze(const CsfOkna& s, const QString& tabela) {
        QString w;
        if (!serwer_->sql(QStringLiteral("SELECT count(*) FROM %1.%2").arg(sql::nazwaSchematu(s.b().path()), tabela), &w,
                          QStringLiteral("biuro")))
            return -1;
        return w.trimmed().toInt();
    }

    // The batch's, the herd seat's or the sample's save (`tabela` "partia", "partiag",
    // "badanie") behind that table held by another link for `trzymanieS` seconds (let go
    // `puscMs` into the save, -1: not sooner), the program's lock bound `granicaMs` (0: its
    // own): all through the wait the waiting window says the database is taken by another
    // workstation; held past the bound, the save ends at the bound with one box in the
    // clerk's words naming the server, its database, the schema and the month, nothing is
    // written and the frame keeps the typing, and once the other link lets go the same save
    // goes through; let go within the bound, the save goes through once.
    void zapiszZaTrzymanaTabela(const QString& tabela, bool siec, int trzymanieS, int puscMs, int granicaMs) {
        sql::Database::setBusyTimeoutMs(granicaMs);
        const int Granica = sql::czekanieMs();
        const bool dluzej = (puscMs >= 0 ? puscMs : trzymanieS * 1000) > Granica;
        naSerwer(siec);
        CsfOkna s;
        const QString schemat = sql::nazwaSchematu(s.b().path());
        const auto ileNaSerwerze = [&] { return wierszeNaSerwerze(s, tabela); };
        const ZapisWOknie z = przygotujZapis(s, tabela);
        const QString& ramka = z.ramka;
        const QString& pole = z.pole;
        const QString& wpisane = z.wpisane;
        const std::function<void()>& zapisz = z.zapisz;
        if (QTest::currentTestFailed()) return;
        const int przed = ileNaSerwerze();
        s.komunikaty().clear();

        QProcess inny;
        const auto koniec = qScopeGuard([&] { zwolnij(inny); });
        trzymajTabele(inny, schemat, tabela, QStringLiteral("EXCLUSIVE"), QString::number(trzymanieS));
        if (QTest::currentTestFailed()) return;
        // A lock let go sooner is let go so far into the save, however long the lock took to
        // be granted on a busy machine (by the test's clock, which turns inside the wait).
        bool puszczone = false;
        ZegarZWatku pusc(std::max(puscMs, 1), [&] {
            if (!std::exchange(puszczone, true)) zwolnij(inny);
        });
        if (puscMs >= 0) pusc.start();

        // Every text the waiting window shows while the save waits.
        QStringList widziane;
        ZegarZWatku zegar(20, [&] {
            if (QWidget* o = oknoCzekania()) {
                const QString t = o->findChild<QLabel*>(QStringLiteral("LabelCzekanie"))->text();
                if (widziane.isEmpty() || widziane.last() != t) widziane << t;
            }
        });
        QElapsedTimer czas;
        czas.start();
        zegar.start();
        zapisz();
        const qint64 trwalo = czas.elapsed();
        zegar.stop();
        qInfo("save behind the held table: %lld ms (held %d s, the bound %d ms)", trwalo, trzymanieS, Granica);
        // (the server is asked whether the save waits for another's lock well before the window
        // is due; on a machine busy enough the answer comes only after the window is up, which
        // says what any wait says until then)
        if (widziane.size() > 1 && widziane.first() == QLatin1String("Serwer wykonuje polecenie.")) widziane.removeFirst();
        QVERIFY2(widziane == QStringList{QStringLiteral("Baza danych jest zajęta przez inne stanowisko: zapis czeka, aż tamto "
                                                        "stanowisko skończy swój zapis.")},
                 qPrintable(widziane.join(QStringLiteral(" / "))));
        QVERIFY(!oknoCzekania());
        if (dluzej) {
            QVERIFY2(trwalo >= Granica - 100 && trwalo < Granica + 3000, qPrintable(QString::number(trwalo)));
            QCOMPARE(s.komunikaty().titles(), QStringList{QStringLiteral("BAZA ZAJĘTA")});
            const QString gdzie = QStringLiteral("serwer bazy danych %1, port %2, baza biuro, schemat %3, miesiąc MARZEC 2024")
                                      .arg(siec ? QStringLiteral("127.0.0.1") : serwer_->gniazdo())
                                      .arg(serwer_->port())
                                      .arg(schemat);
            QCOMPARE(s.komunikaty().texts(),
                     QStringList{QStringLiteral("Inne stanowisko zapisuje teraz dane w tej bazie (%1).\rNic nie zostało "
                                                "zapisane. Wpisane dane zostały zachowane: spróbuj zapisać je ponownie za "
                                                "chwilę.")
                                     .arg(gdzie)});
            QCOMPARE(ileNaSerwerze(), przed);
            // The frame stays open with what was typed.
            const QGroupBox* otwarta = s.okno->findChild<QGroupBox*>(ramka);
            if (!otwarta && s.probki) otwarta = s.probki->findChild<QGroupBox*>(ramka);
            QVERIFY(otwarta && otwarta->isVisible());
            if (pole.isEmpty()) {
                ramkaZachowana(s);
            } else {
                const QLineEdit* e = s.okno->findChild<QLineEdit*>(pole);
                if (!e && s.probki) e = s.probki->findChild<QLineEdit*>(pole);
                QVERIFY(e);
                QCOMPARE(e->text(), wpisane);
            }
            // Once the other link lets go (of itself, when its hold ends within a few seconds),
            // the same save goes through.
            if (trzymanieS * 1000 - trwalo < 10000) QVERIFY(inny.waitForFinished(15000));
            zwolnij(inny);
            s.komunikaty().clear();
            zapisz();
        }
        if (!dluzej) QVERIFY2(trwalo < Granica, qPrintable(QString::number(trwalo)));
        QVERIFY2(s.komunikaty().entries.isEmpty(), qPrintable(s.komunikaty().texts().join(QStringLiteral(" / "))));
        QCOMPARE(ileNaSerwerze(), przed + 1);
    }
};

}  // namespace tavrel::test
