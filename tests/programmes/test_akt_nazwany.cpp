// The one box of an act names the act the clerk started, in words that fit it. "Zapisz" pressed
// from a box whose look-up runs as the press leaves it (the herd number of the serology and the
// tuberculosis batch's herd seat, the ear tag of a serology sample typed anew), on a workstation
// whose server processes are stopped, the clerk clicking "Przerwij" in the waiting window: the
// press's click completes after the look-up (its release held, whether it came before the
// waiting window or while it stood), and the one box is the save's, saying the typing is kept,
// even when the release never completes the click (the clerk's pointer on the waiting window
// takes nothing of the press the wait began within); from the remarks, with no look-up, the
// same box. A herd seat whose line of the register of farms stands before its own save fails
// (after it, or before its commit) says what stands. The input comes through the window system's
// interface as a platform's does (to each window's QWindow first). And the herd number looked
// up while another connection holds the herd register: the waiting window says a look-up waits,
// not a save, and the one box that the look-up brought nothing.
#include "db/stado.h"
#include "platform/places.h"
#include "support/kontrolki.h"
#include "support/testmain.h"
#include "support/zegar_z_watku.h"
#include "test_asf_wspolne.h"
#include "test_badanie_wspolne.h"
#include "test_btv_wspolne.h"
#include "test_gruzlica_wspolne.h"
#include "test_niemy_serwer_wspolne.h"
#include "test_partia_wspolne.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QScopeGuard>
#include <QWindow>
#include <optional>
#include <utility>

using namespace tavrel;
using namespace tavrel::test;

namespace {

// When the clerk's release of the pressed button reaches the program: a second into the wait
// its press set off (the waiting window standing, the release held past the wait), or a fifth
// of a second into it, before the waiting window shows (the release finds the button not yet
// down: its press still gives the focus, inside which the look-up waits), or in the wait off
// the button (the click never completes: the act the press began is the save all the same).
enum class Puszczenie { WCzekaniu, PrzedOknem, Obok };

// The clerk's pointer through the window system: pressed on `przycisk` of its window, let go
// there as `puszczenie` says, "Przerwij" clicked on its own window once offered; the
// processes serving the workstation let go after 40 s whatever happens. What the clerk reads
// once the act has ended.
QStringList ZapiszZPolaPrzerwane(const StanowiskoNaSerwerze& st, QWidget* okno, QPushButton* przycisk,
                                 const msg::Recorder& komunikaty, Puszczenie puszczenie = Puszczenie::WCzekaniu) {
    const StanowiskoNaSerwerze::Zatrzymane zatrzymane(st.procesyStanowiska());
    if (zatrzymane.procesy.isEmpty()) return {QStringLiteral("no server process of the workstation")};
    QWindow* const okienko = okno->windowHandle();
    const QPoint punkt = przycisk->mapTo(okno, przycisk->rect().center());
    const QPoint puszczenia = puszczenie == Puszczenie::Obok ? punkt - QPoint(0, 2 * przycisk->height()) : punkt;
    QElapsedTimer czas;
    qint64 nacisniety = -1;
    bool puszczony = false;
    ZegarZWatku zegar(100, [&] {
        if (czas.elapsed() > 40000) zatrzymane.wznow();
        const bool pora = puszczenie == Puszczenie::PrzedOknem ? czas.elapsed() > 150 : oknoCzekania() && czas.elapsed() > 1000;
        if (!puszczony && pora) {
            puszczony = true;
            QTest::mouseRelease(okienko, Qt::LeftButton, {}, puszczenia);
        }
        if (nacisniety >= 0) return;
        if (QPushButton* b = przerwijWidoczny()) {
            nacisniety = czas.elapsed();
            QWidget* w = b->window();
            QTest::mouseClick(w->windowHandle(), Qt::LeftButton, {}, b->mapTo(w, b->rect().center()));
        }
    });
    czas.start();
    zegar.start();
    QTest::mousePress(okienko, Qt::LeftButton, {}, punkt);
    // (a save from a box with no look-up waits from the release)
    if (!std::exchange(puszczony, true)) QTest::mouseRelease(okienko, Qt::LeftButton, {}, punkt);
    const qint64 trwalo = czas.elapsed();
    // what the act's end shows has come
    QTest::qWait(300);
    zegar.stop();
    qInfo("the save pressed: %lld ms, Przerwij clicked at %lld ms", trwalo, nacisniety);
    QStringList wady;
    if (nacisniety < 0) wady << QStringLiteral("Przerwij never clicked");
    else if (trwalo - nacisniety > 1500) wady << QStringLiteral("the act ended %1 ms after Przerwij").arg(trwalo - nacisniety);
    if (oknoCzekania()) wady << QStringLiteral("the waiting window stays");
    if (przycisk->isDown()) wady << QStringLiteral("the save's button left drawn pressed");
    const QStringList teksty = komunikaty.texts();
    const QString przerwano = QStringLiteral("Przerwano polecenie wysłane do serwera bazy danych (%1:%2, baza biuro).")
                                  .arg(st.serwer_->gniazdo())
                                  .arg(st.serwer_->port());
    if (teksty.size() != 1 || !teksty[0].startsWith(przerwano) ||
        !teksty[0].contains(QStringLiteral("Wpisane dane zostały zachowane")) ||
        komunikaty.titles() != QStringList{TytulBrakuPolaczenia})
        wady << QStringLiteral("boxes [%1]").arg(teksty.join(QStringLiteral(" | ")));
    zatrzymane.wznow();
    if (!QTest::qWaitFor([&] { return st.nicNieTrwa(); }, 15000)) wady << QStringLiteral("the stopped statement still runs");
    return wady;
}

// The window shown and active, as the clerk has it.
bool Aktywne(QWidget* okno) {
    okno->show();
    okno->activateWindow();
    return QTest::qWaitForWindowActive(okno);
}

}  // namespace

Q_DECLARE_METATYPE(Puszczenie)

class ZapisZPolaPrzerwanyTest : public QObject, StanowiskoNaSerwerze {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { start(); }
    void init() {
        nowyPrzypadek();
        sql::Database::setBusyTimeoutMs(2000);
    }
    void cleanup() { sprzataj(); }

    // The serology and the tuberculosis batch's herd seat, its number typed and the focus in its
    // box: "Zapisz" pressed there looks the number up (the herd register, the tuberculosis
    // month) as the press leaves the box; stopped there by "Przerwij", the one box is the
    // save's, whenever the press's release comes (the look-up is part of the save the press
    // began). Nothing is saved, the frame keeps the typing, and the same save goes through once
    // afterwards.
    void aHerdSeatSaveClickedFromTheNumberBoxNamesTheSave_data() {
        QTest::addColumn<bool>("wGruzlicy");
        QTest::addColumn<Puszczenie>("puszczenie");
        QTest::newRow("serology, let go in the wait") << false << Puszczenie::WCzekaniu;
        QTest::newRow("serology, let go before the waiting window") << false << Puszczenie::PrzedOknem;
        QTest::newRow("serology, let go off the button") << false << Puszczenie::Obok;
        QTest::newRow("tuberculosis, let go in the wait") << true << Puszczenie::WCzekaniu;
        QTest::newRow("tuberculosis, let go before the waiting window") << true << Puszczenie::PrzedOknem;
    }
    void aHerdSeatSaveClickedFromTheNumberBoxNamesTheSave() {
        QFETCH(bool, wGruzlicy);
        QFETCH(Puszczenie, puszczenie);
        naSerwer(false);
        SrodowiskoGr s;
        QWidget* okno = s.oknoPartii(wGruzlicy);
        const sql::Database& baza = s.miesiacPartii(wGruzlicy);
        QVERIFY(Aktywne(okno));
        const QString numer = QStringLiteral("123456789-001");
        s.nowaSiedziba(okno, numer);
        auto* nr = s.w<QLineEdit>(okno, QStringLiteral("TextNrGospodarstwa"));
        QVERIFY(DajFokus(nr));
        // (the frame's first focus, posted as it opened, given its turn: the clerk types first)
        QTest::qWait(100);
        QVERIFY(nr->hasFocus());
        const int przed = Srodowisko::ile(baza, QStringLiteral("PartiaG"));
        s.fx.messages.clear();
        auto* zapisz = s.w<QPushButton>(okno, QStringLiteral("ComZapiszFrNaPIW"));
        const QStringList wady = ZapiszZPolaPrzerwane(*this, okno, zapisz, s.fx.messages, puszczenie);
        QVERIFY2(wady.isEmpty(), qPrintable(wady.join(u'\n')));
        QVERIFY(s.w<QGroupBox>(okno, QStringLiteral("FramePartiaG"))->isVisible());
        QCOMPARE(nr->text(), numer);
        QCOMPARE(Srodowisko::ile(baza, QStringLiteral("PartiaG")), przed);
        s.fx.messages.clear();
        QTest::qWait(0);
        zapisz->click();
        QVERIFY2(s.fx.messages.entries.isEmpty(), qPrintable(s.fx.messages.texts().join(QStringLiteral(" | "))));
        QCOMPARE(Srodowisko::ile(baza, QStringLiteral("PartiaG")), przed + 1);
    }

    // The herd seat of the serology batch and of the tuberculosis batch saved, its line of the
    // register of farms (in the constants' database, over a link of its own) stuck behind the
    // server process of that link alone stopped, "Przerwij" pressed as it is offered: the one
    // box says that the herd seat stands saved and the register's line is still to come, the
    // frame closed with the herd seat saved once.
    void aHerdSeatSavedBeforeItsRegisterLineIsStoppedSaysItStands_data() {
        QTest::addColumn<bool>("wGruzlicy");
        QTest::newRow("serology") << false;
        QTest::newRow("tuberculosis") << true;
    }
    void aHerdSeatSavedBeforeItsRegisterLineIsStoppedSaysItStands() {
        QFETCH(bool, wGruzlicy);
        naSerwer(false);
        SrodowiskoGr s;
        QWidget* okno = s.oknoPartii(wGruzlicy);
        const sql::Database& baza = s.miesiacPartii(wGruzlicy);
        QVERIFY(Aktywne(okno));
        const auto pole = [&](const QString& n) { return s.w<QLineEdit>(okno, n); };
        const QString numer = QStringLiteral("123456789-001");
        s.nowaSiedziba(okno, numer);
        // (the frame's first focus, posted as it opened, given its turn; the number looked up as
        // the focus leaves it, the server answering)
        QTest::qWait(100);
        QVERIFY(DajFokus(pole(QStringLiteral("TextMiejscowoscPobr"))));
        QTest::qWait(0);
        const int przed = Srodowisko::ile(baza, QStringLiteral("PartiaG"));
        const auto wRejestrze = [&] { return Srodowisko::ile(g().BazaStale, QStringLiteral("Gospodarstwo"), QStringLiteral("NRGOSPOD = ?"), {numer}); };
        QCOMPARE(wRejestrze(), 0);
        s.fx.messages.clear();
        const Zatrzymane zatrzymane({g().BazaStale.scalar(QStringLiteral("SELECT pg_backend_pid()")).toInt()});
        PrzerwijGdyOferowane przerwij(zatrzymane);
        QTest::mouseClick(s.w<QPushButton>(okno, QStringLiteral("ComZapiszFrNaPIW")), Qt::LeftButton);
        const qint64 trwalo = przerwij.poAkcie();
        const qint64 nacisniety = przerwij.nacisniety;
        qInfo("the herd seat's save: %lld ms, Przerwij pressed at %lld ms", trwalo, nacisniety);
        QVERIFY2(nacisniety > 0 && trwalo - nacisniety < 2000, qPrintable(QString::number(trwalo - nacisniety)));
        const QStringList teksty = s.fx.messages.texts();
        const QString przerwano = QStringLiteral("Przerwano polecenie wysłane do serwera bazy danych (%1:%2, baza biuro). ")
                                      .arg(serwer_->gniazdo())
                                      .arg(serwer_->port());
        QVERIFY2(teksty.size() == 1 && teksty[0] == przerwano + QStringLiteral("Siedzibę stada 123456789-001 zapisano. Nie dopisano "
                                                                               "jej jeszcze do rejestru gospodarstw: zostanie "
                                                                               "dopisana przy następnym zapisie tej siedziby, gdy "
                                                                               "serwer znów odpowie."),
                 qPrintable(teksty.join(QStringLiteral(" | "))));
        QCOMPARE(s.fx.messages.titles(), QStringList{TytulBrakuPolaczenia});
        QVERIFY(!s.w<QGroupBox>(okno, QStringLiteral("FramePartiaG"))->isVisible());
        QCOMPARE(Srodowisko::ile(baza, QStringLiteral("PartiaG")), przed + 1);
        zatrzymane.wznow();
        QTRY_VERIFY_WITH_TIMEOUT(nicNieTrwa(), 15000);
        QCOMPARE(wRejestrze(), 0);
    }

    // The bluetongue batch's and a pig batch's (ASF) herd seat saved: its line of the register
    // of farms, over the constants' own link, is written and committed inside the herd seat's
    // transaction, whose commit then stands on the workstation's stopped server process (the
    // register's process stopped first, let go on as the waiting window shows, the herd seat's
    // stopped then), and "Przerwij" is pressed as it is offered: the one box says that the line
    // stands in the register and that the herd seat was not saved, never that nothing was saved;
    // the frame keeps the typing, and the same save goes through once the server answers.
    void aHerdSeatWhoseCommitIsStoppedAfterItsRegisterLineSaysTheLineStands_data() {
        QTest::addColumn<bool>("swinie");
        QTest::newRow("bluetongue") << false;
        QTest::newRow("pigs (ASF)") << true;
    }
    void aHerdSeatWhoseCommitIsStoppedAfterItsRegisterLineSaysTheLineStands() {
        QFETCH(bool, swinie);
        naSerwer(false);
        std::optional<Btv> btv;
        std::optional<Asf> asf;
        QWidget* okno = nullptr;
        msg::Recorder* komunikaty = nullptr;
        const QString numer = QStringLiteral("123456789-001");
        if (swinie) {
            asf.emplace();
            Asf::partia(g().BazaProgramu, 5);
            okno = asf->otworz();
            komunikaty = &asf->fx.messages;
        } else {
            btv.emplace();
            btv->partia(1);
            okno = btv->otworz();
            komunikaty = &btv->komunikaty();
        }
        QVERIFY(Aktywne(okno));
        const auto w = [&](const QString& n) { return okno->findChild<QWidget*>(n); };
        qobject_cast<QPushButton*>(w(QStringLiteral("ComDodajG")))->click();
        if (swinie) wypelnijFermeAsf(*asf, numer, QStringLiteral("1"));
        else btv->wypelnijSiedzibe(numer);
        // (the frame's first focus, posted as it opened, given its turn; the number looked up as
        // the focus leaves it, the server answering)
        QTest::qWait(100);
        QVERIFY(DajFokus(w(QStringLiteral("TextOgolem"))));
        QTest::qWait(0);
        const sql::Database& program = g().BazaProgramu;
        const auto wRejestrze = [&] {
            return Srodowisko::ile(g().BazaStale, QStringLiteral("Gospodarstwo"), QStringLiteral("NRGOSPOD = ?"), {numer});
        };
        const auto siedzib = [&] { return Srodowisko::ile(program, QStringLiteral("PartiaG")); };
        QCOMPARE(wRejestrze(), 0);
        QCOMPARE(siedzib(), 0);
        const int stale = g().BazaStale.scalar(QStringLiteral("SELECT pg_backend_pid()")).toInt();
        const int procesProgramu = program.scalar(QStringLiteral("SELECT pg_backend_pid()")).toInt();
        QVERIFY(stale != procesProgramu);
        komunikaty->clear();
        const Zatrzymane rejestr({stale});
        std::optional<Zatrzymane> siedziba;
        const auto wznow = qScopeGuard([&] {
            if (siedziba) siedziba->wznow();
        });
        // the register's wait seen, the herd seat's process stopped and the register's let go;
        // "Przerwij" pressed in the herd seat's own wait once offered
        enum class Etap { Rejestr, Przelaczone, Siedziba, Nacisniety } etap = Etap::Rejestr;
        QElapsedTimer czas;
        qint64 nacisniety = -1;
        ZegarZWatku zegar(100, [&] {
            if (czas.elapsed() > 40000) {
                rejestr.wznow();
                if (siedziba) siedziba->wznow();
            }
            switch (etap) {
            case Etap::Rejestr:
                if (!oknoCzekania()) return;
                siedziba.emplace(QList<int>{procesProgramu});
                rejestr.wznow();
                etap = Etap::Przelaczone;
                return;
            case Etap::Przelaczone:
                if (!oknoCzekania()) etap = Etap::Siedziba;
                return;
            case Etap::Siedziba:
                if (QPushButton* b = przerwijWidoczny()) {
                    nacisniety = czas.elapsed();
                    etap = Etap::Nacisniety;
                    QTest::mouseClick(b, Qt::LeftButton);
                }
                return;
            case Etap::Nacisniety: return;
            }
        });
        auto* zapisz = qobject_cast<QPushButton*>(w(QStringLiteral("ComZapiszFrNaPIW")));
        czas.start();
        zegar.start();
        QTest::mouseClick(zapisz, Qt::LeftButton);
        const qint64 trwalo = czas.elapsed();
        QTest::qWait(200);
        zegar.stop();
        qInfo("the herd seat's save: %lld ms, Przerwij pressed at %lld ms", trwalo, nacisniety);
        QVERIFY2(nacisniety > 0 && trwalo - nacisniety < 2000, qPrintable(QString::number(trwalo - nacisniety)));
        const QStringList teksty = komunikaty->texts();
        const QString przerwano = QStringLiteral("Przerwano polecenie wysłane do serwera bazy danych (%1:%2, baza biuro). ")
                                      .arg(serwer_->gniazdo())
                                      .arg(serwer_->port());
        QVERIFY2(teksty.size() == 1 &&
                     teksty[0] == przerwano + QStringLiteral("Siedzibę stada 123456789-001 dopisano do rejestru gospodarstw. "
                                                             "Nie zapisano jej w partii. Wpisane dane zostały zachowane: "
                                                             "można zapisać je ponownie, gdy serwer znów odpowie."),
                 qPrintable(teksty.join(QStringLiteral(" | "))));
        QCOMPARE(komunikaty->titles(), QStringList{TytulBrakuPolaczenia});
        QVERIFY(w(QStringLiteral("FramePartiaG"))->isVisible());
        QCOMPARE(qobject_cast<QLineEdit*>(w(QStringLiteral("TextNrGospodarstwa")))->text(), numer);
        if (siedziba) siedziba->wznow();
        QTRY_VERIFY_WITH_TIMEOUT(nicNieTrwa(), 15000);
        QCOMPARE(wRejestrze(), 1);
        QCOMPARE(siedzib(), 0);
        // the same save once the server answers: the herd seat saved, the register's line once
        komunikaty->clear();
        QTest::qWait(0);
        zapisz->click();
        QVERIFY2(komunikaty->entries.isEmpty(), qPrintable(komunikaty->texts().join(QStringLiteral(" | "))));
        QCOMPARE(siedzib(), 1);
        QCOMPARE(wRejestrze(), 1);
    }

    // A serology sample whose ear tag the clerk typed anew (all of it chosen, a new number
    // typed: looked up as it is complete, and again as the press leaves the box), or whose
    // remarks hold the focus (no look-up): "Zapisz" stopped by "Przerwij", the one box is the
    // save's, the typing kept, nothing saved.
    void aSampleSaveClickedFromItsBoxNamesTheSave_data() {
        QTest::addColumn<bool>("zKolczyka");
        QTest::newRow("from the ear tag typed anew") << true;
        QTest::newRow("from the remarks") << false;
    }
    void aSampleSaveClickedFromItsBoxNamesTheSave() {
        QFETCH(bool, zKolczyka);
        naSerwer(false);
        Probki p;
        p.otworz();
        QVERIFY(Aktywne(&p.w));
        p.dobraProbka(Kolczyk(1));
        auto* kolczyk = p.pole("TextNrKolczyka");
        if (zKolczyka) {
            QVERIFY(DajFokus(kolczyk));
            QTest::keyClick(kolczyk, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(kolczyk, Kolczyk(2));
        } else {
            QVERIFY(DajFokus(p.c<QPlainTextEdit>("TextUwagi")));
        }
        QCOMPARE(kolczyk->text(), zKolczyka ? Kolczyk(2) : Kolczyk(1));
        // (the frame's first focus, posted as it opened, given its turn: the clerk types first)
        QTest::qWait(100);
        if (!zKolczyka) QVERIFY(DajFokus(p.c<QPlainTextEdit>("TextUwagi")));
        const int przed = p.ile("SELECT count(*) FROM Badanie");
        p.fx.messages.clear();
        const QStringList wady = ZapiszZPolaPrzerwane(*this, &p.w, p.c<QPushButton>("ComZapiszFr"), p.fx.messages);
        QVERIFY2(wady.isEmpty(), qPrintable(wady.join(u'\n')));
        QVERIFY(p.ramkaOtwarta());
        QCOMPARE(kolczyk->text(), zKolczyka ? Kolczyk(2) : Kolczyk(1));
        QCOMPARE(p.ile("SELECT count(*) FROM Badanie"), przed);
    }
};
TAVREL_TEST(ZapisZPolaPrzerwanyTest)

class PobranieZZajetegoPlikuTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The serology herd seat's number box left by Tab while another connection holds the year's
    // herd register, the look-up's first file, past the wait's bound (the tests' two seconds):
    // the waiting window says the look-up waits, not a save, and the act ends at the bound
    // with the look-up's one box naming the file and saying that no data was brought in,
    // never that nothing was saved.
    void aHerdNumberLookedUpBehindAHeldFileIsToldAsALookUp() {
        sql::Database::setBusyTimeoutMs(2000);
        const auto granica = qScopeGuard([] { sql::Database::setBusyTimeoutMs(0); });
        Srodowisko s;
        QVERIFY(db::ComTworzBazeStado({Marzec, QStringLiteral("1401"), QStringLiteral("MARZEC")}));
        const QString plik = places::local(db::SciezkaRoku(QStringLiteral("Stado"), QStringLiteral("1401"), 2024));
        QVERIFY(QFileInfo(plik).isFile());
        Srodowisko::partia(g().BazaProgramu, 5);
        s.otworz();
        QVERIFY(Aktywne(s.okno));
        s.klik("ComDodajG");
        auto* nr = s.e("TextNrGospodarstwa");
        QVERIFY(DajFokus(nr));
        nr->setText(QStringLiteral("123456789-001"));
        QTest::qWait(100);
        // (another connection to the file holding its write lock whole, as another program's
        // write does)
        const sql::Database inny = sql::Database::openLocal(plik);
        inny.exec(QStringLiteral("BEGIN EXCLUSIVE"));
        const auto pusc = qScopeGuard([&] { inny.exec(QStringLiteral("ROLLBACK")); });
        s.fx.messages.clear();
        QStringList widziane;
        ZegarZWatku zegar(20, [&] {
            if (QWidget* o = oknoCzekania()) {
                const QString t = o->findChild<QLabel*>(QStringLiteral("LabelCzekanie"))->text();
                if (widziane.isEmpty() || widziane.last() != t) widziane << t;
            }
        });
        zegar.start();
        QTest::keyClick(nr, Qt::Key_Tab);
        QTest::qWait(300);
        zegar.stop();
        QVERIFY2(widziane == QStringList{QStringLiteral("Baza danych jest zajęta przez inne stanowisko: pobranie danych czeka, "
                                                        "aż tamto stanowisko skończy swój zapis.")},
                 qPrintable(widziane.join(QStringLiteral(" / "))));
        QCOMPARE(s.fx.messages.titles(), QStringList{QStringLiteral("POBIERANIE DANYCH")});
        const QString tekst = s.fx.messages.texts().value(0);
        QVERIFY2(tekst.contains(QStringLiteral("Inne stanowisko zapisuje teraz dane w tej bazie (%1).").arg(plik)) &&
                     tekst.endsWith(QStringLiteral("Nie pobrano danych. Spróbuj ponownie za chwilę.")),
                 qPrintable(tekst));
        QCOMPARE(nr->text(), QStringLiteral("123456789-001"));
    }
};
TAVREL_TEST(PobranieZZajetegoPlikuTest)

#include "test_akt_nazwany.moc"
