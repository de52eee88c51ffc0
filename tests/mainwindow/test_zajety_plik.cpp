// A month's file another program holds (a second process in the middle of its write, the
// file's write lock taken whole) while the clerk of a fresh installation, in serology's batch
// window opened from the main window, saves a batch, starts a new one, searches the year's
// batches for a herd seat, or opens the batch window itself: all through the wait the window
// is drawn (asked to be every 50 ms, it is at least once a second), the waiting window names
// the file and says that another workstation saves and what waits for it (the save, the
// search), and what is typed meanwhile is dropped. Held shorter than the wait's bound, the act
// goes through as the lock goes; held longer, the act ends at the bound, however many
// statements it had left, in one box "BAZA ZAJĘTA" naming the file, nothing saved, proposed or
// refused from the read that failed (a search told as a search not made, never as nothing
// saved), the typing kept; the same act once the lock has gone does its work once. The logic on a bound of two
// seconds (the `baza/czekanie` setting as the tests give it); the real thirty seconds by a
// save behind a lock held ten and forty-five seconds; "Przerwij" pressed through the window
// system under a window manager.
#include "platform/sql/czekanie_na_blokade.h"
#include "platform/sql/database.h"
#include "support/dziecko.h"
#include "support/inny_program.h"
#include "support/krotkie_granice.h"
#include "support/pod_menedzerem.h"
#include "support/podczas_czekania.h"
#include "support/testmain.h"
#include "support/zegar_z_watku.h"
#include "zajety_plik_wspolne.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QLineEdit>
#include <QTest>
#include <cstdio>
#include <iterator>

using namespace tavrel;
using namespace tavrel::test;

namespace {

int Partii() { return Wierszy(QStringLiteral("Partia")); }

// Keys typed into the window a second into the wait (a digit, Space on the button pressed):
// dropped, as the clerk's input is while the waiting window stands.
class KlawiszeWCzekaniu {
public:
    KlawiszeWCzekaniu()
        : zegar(100, [this] {
              if (wpisane || czas.elapsed() < 1000 || !OknoCzekania()) return;
              wpisane = true;
              if (QWidget* w = QApplication::focusWidget()) {
                  QTest::keyClick(w, Qt::Key_7);
                  QTest::keyClick(w, Qt::Key_Space);
              }
          }) {
        czas.start();
        zegar.start();
    }
    bool wpisane = false;

private:
    QElapsedTimer czas;
    ZegarZWatku zegar;
};

// One box of the file `plik` held, saying `dalej` too; what is wrong.
QStringList WadyBoxu(const Urzednik& u, const QString& plik, const QString& dalej) {
    const QStringList t = u.fx.messages.texts();
    if (u.fx.messages.titles() != QStringList{TytulBazyZajetej} || !t[0].startsWith(ZajetyPoczatek(plik)) || !t[0].contains(dalej))
        return {QStringLiteral("boxes [%1]").arg(Pudla(u))};
    return {};
}

// What is wrong after the second batch's save behind the file held by `inny`: gone through
// (`przechodzi`), the batch saved and nothing said; given up, one box, nothing saved, the
// frame with its typing, and once the lock has gone (the test's own reads wait for it too) the
// same save saving once.
QStringList WadyZapisu(Urzednik& u, QWidget* partie, InnyProgram& inny, const QString& plik, bool przechodzi) {
    if (przechodzi) {
        if (Partii() != 2 || !u.fx.messages.entries.isEmpty())
            return {QStringLiteral("%1 batches, boxes [%2]").arg(Partii()).arg(Pudla(u))};
        return {};
    }
    QStringList wady = WadyBoxu(u, plik, QStringLiteral("Nic nie zostało zapisane. Wpisane dane zostały zachowane"));
    auto* nr = partie->findChild<QLineEdit*>(QStringLiteral("TextNrPartii"));
    if (!partie->findChild<QGroupBox*>(QStringLiteral("FramePartia"))->isVisible() || nr->text() != QLatin1String("2"))
        wady << QStringLiteral("the frame's number \"%1\"").arg(nr->text());
    inny.pusc();
    if (Partii() != 1) wady << QStringLiteral("%1 batches saved").arg(Partii());
    u.fx.messages.clear();
    KlikNaSrodku(partie, "ComZapiszFr");
    if (Partii() != 2 || !u.fx.messages.entries.isEmpty())
        wady << QStringLiteral("after the lock: %1 batches, boxes [%2]").arg(Partii()).arg(Pudla(u));
    return wady;
}

}  // namespace

class ZajetyPlikTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void anActBehindAHeldFileWaitsDrawnAndEndsOnce_data() {
        QTest::addColumn<QString>("czynnosc");
        QTest::addColumn<int>("trzymanieMs");
        QTest::newRow("a save, held a second") << "zapis" << 1000;
        QTest::newRow("a save, held past the bound") << "zapis" << 6000;
        QTest::newRow("a new batch's number, held a second") << "nowa" << 1000;
        QTest::newRow("a new batch's number, held past the bound") << "nowa" << 6000;
        QTest::newRow("the year's batches searched, held a second") << "szukanie" << 1000;
        QTest::newRow("the year's batches searched, held past the bound") << "szukanie" << 6000;
        QTest::newRow("the batch window opened, held a second") << "otwarcie" << 1000;
        QTest::newRow("the batch window opened, held past the bound") << "otwarcie" << 6000;
    }
    void anActBehindAHeldFileWaitsDrawnAndEndsOnce() {
        QFETCH(QString, czynnosc);
        QFETCH(int, trzymanieMs);
        constexpr int GranicaMs = 2000;
        const bool przechodzi = trzymanieMs < GranicaMs;
        Urzednik u;
        u.pierwszyDzien();
        QVERIFY(!QTest::currentTestFailed());
        const GranicaNaPlikach granica(GranicaMs);
        QString plik;
        QStringList wady;
        // The act, from the click that starts it to its end: how long it took.
        const auto czynnoscZa = [&](QWidget* okno, const std::function<void()>& klik) {
            PodczasCzekania podczas(okno);
            const KlawiszeWCzekaniu klawisze;
            QElapsedTimer czas;
            czas.start();
            podczas.start();
            klik();
            podczas.stop();
            const qint64 trwalo = czas.elapsed();
            // (a search waits as a search, not as a save)
            wady << WadyCzekaniaNaPlik(podczas, plik, czynnosc == QLatin1String("szukanie") ? QStringLiteral("szukanie")
                                                                                          : QStringLiteral("zapis"));
            if (przechodzi && trwalo >= GranicaMs) wady << QStringLiteral("the act took %1 ms").arg(trwalo);
            if (!przechodzi && (trwalo < GranicaMs - 50 || trwalo > GranicaMs + 1000))
                wady << QStringLiteral("the act given up after %1 ms").arg(trwalo);
            if (!przechodzi && !klawisze.wpisane) wady << QStringLiteral("nothing typed during the wait");
            // the box, when one came, right after the act's end: the clerk's next step
            QTest::qWait(0);
        };
        const auto jedenBox = [&](const QString& dalej) { wady << WadyBoxu(u, plik, dalej); };
        QVERIFY(Wejdz(u, {"Command1"}, QStringLiteral("FormPartia"), [&](QWidget* partie) {
            PierwszaPartia(partie);
            plik = g().BazaProgramu.path();
            auto* nr = partie->findChild<QLineEdit*>(QStringLiteral("TextNrPartii"));
            if (czynnosc == QLatin1String("zapis")) NowaPartia(partie);
            if (czynnosc == QLatin1String("szukanie")) {
                KlikNaSrodku(partie, "ComSzukaj");
                Wpisz(partie, "TextNrGosp", NrSiedziby);
            }
            if (czynnosc == QLatin1String("otwarcie")) {
                KlikNaSrodku(partie, "ComZamk");
                return;
            }
            u.fx.messages.clear();
            QTest::qWait(0);
            InnyProgram inny(plik, trzymanieMs);
            QVERIFY(inny.trzyma());
            if (czynnosc == QLatin1String("zapis")) {
                czynnoscZa(partie, [&] { KlikNaSrodku(partie, "ComZapiszFr"); });
                wady << WadyZapisu(u, partie, inny, plik, przechodzi);
            } else if (czynnosc == QLatin1String("nowa")) {
                czynnoscZa(partie, [&] { KlikNaSrodku(partie, "ComDodajPr"); });
                if (przechodzi) {
                    if (nr->text() != QLatin1String("2") || !u.fx.messages.entries.isEmpty())
                        wady << QStringLiteral("\"%1\" proposed, boxes [%2]").arg(nr->text(), Pudla(u));
                    return;
                }
                // nothing proposed from the read that failed: not the number of the batch before
                jedenBox(QStringLiteral("Nic nie zostało zapisane."));
                if (!nr->text().isEmpty()) wady << QStringLiteral("\"%1\" proposed").arg(nr->text());
                inny.pusc();
                KlikNaSrodku(partie, "ComAnulujFr");
                u.fx.messages.clear();
                KlikNaSrodku(partie, "ComDodajPr");
                if (nr->text() != QLatin1String("2") || !u.fx.messages.entries.isEmpty())
                    wady << QStringLiteral("after the lock: \"%1\" proposed, boxes [%2]").arg(nr->text(), Pudla(u));
            } else {
                czynnoscZa(partie, [&] { KlikNaSrodku(partie, "ComSzukFrS"); });
                const auto trafione = [&] {
                    return u.fx.messages.texts().size() == 1 &&
                           u.fx.messages.texts()[0].startsWith(QStringLiteral("Pozycję o zadanym kryterium znaleziono w partii nr:  1"));
                };
                if (przechodzi) {
                    if (!trafione()) wady << QStringLiteral("boxes [%1]").arg(Pudla(u));
                    return;
                }
                // no "not found" from the month that could not be read, nor "nothing saved" of a
                // search: the search told as one
                jedenBox(QStringLiteral("Nie przeszukano bazy danych. Spróbuj wyszukać ponownie za chwilę."));
                if (Pudla(u).contains(QStringLiteral("zapisane"))) wady << QStringLiteral("a search told as a save");
                inny.pusc();
                u.fx.messages.clear();
                KlikNaSrodku(partie, "ComSzukFrS");
                if (!trafione()) wady << QStringLiteral("after the lock: boxes [%1]").arg(Pudla(u));
            }
        }));
        if (czynnosc == QLatin1String("otwarcie")) {
            u.fx.messages.clear();
            QTest::qWait(0);
            InnyProgram inny(plik, trzymanieMs);
            QVERIFY(inny.trzyma());
            const auto otworz = [&] {
                return Wejdz(u, {"Command1"}, QStringLiteral("FormPartia"), [&](QWidget* partie) {
                    const auto* lista = partie->findChild<QAbstractItemView*>(QStringLiteral("DBGridPartia"));
                    if (!lista || lista->model()->rowCount() != 1) wady << QStringLiteral("the window opened without its batch");
                    KlikNaSrodku(partie, "ComZamk");
                });
            };
            if (przechodzi) {
                czynnoscZa(&u.glowne(), [&] { QVERIFY(otworz()); });
                if (!u.fx.messages.entries.isEmpty()) wady << QStringLiteral("boxes [%1]").arg(Pudla(u));
            } else {
                czynnoscZa(&u.glowne(), [&] { KlikNaSrodku(&u.glowne(), "Command1"); });
                jedenBox(QStringLiteral("Nic nie zostało zapisane."));
                for (QWidget* w : QApplication::topLevelWidgets())
                    if (w->objectName() == QLatin1String("FormPartia") && w->isVisible())
                        wady << QStringLiteral("the batch window open over a month not read");
                inny.pusc();
                u.fx.messages.clear();
                QVERIFY(otworz());
                if (!u.fx.messages.entries.isEmpty()) wady << QStringLiteral("after the lock: boxes [%1]").arg(Pudla(u));
            }
        }
        QVERIFY2(wady.isEmpty(), qPrintable(wady.join(u'\n')));
    }
};
TAVREL_TEST(ZajetyPlikTest)

namespace {

// A new batch saved behind the file held `trzymanieMs` at the program's own bound (thirty
// seconds): held shorter, saved as the lock goes; held longer, one box by 31 seconds,
// "Przerwij" offered ten seconds after the waiting window, nothing saved and the typing kept,
// and, the lock gone, the same save saves once. What is wrong.
QStringList ZapisZaTrzymanym(int trzymanieMs) {
    const GranicaNaPlikach granica(0);
    const int GranicaMs = sql::czekanieMs();
    const bool przechodzi = trzymanieMs < GranicaMs;
    QStringList wady;
    Urzednik u;
    u.pierwszyDzien();
    if (QTest::currentTestFailed()) return {QStringLiteral("the first day failed")};
    const bool weszlo = Wejdz(u, {"Command1"}, QStringLiteral("FormPartia"), [&](QWidget* partie) {
        PierwszaPartia(partie);
        const QString plik = g().BazaProgramu.path();
        NowaPartia(partie);
        u.fx.messages.clear();
        QTest::qWait(0);
        InnyProgram inny(plik, trzymanieMs);
        if (!inny.trzyma()) {
            wady << QStringLiteral("the other program did not take the lock");
            return;
        }
        PodczasCzekania podczas(partie);
        QElapsedTimer czas;
        czas.start();
        podczas.start();
        KlikNaSrodku(partie, "ComZapiszFr");
        podczas.stop();
        const qint64 trwalo = czas.elapsed();
        QTest::qWait(0);
        std::fprintf(stderr, "held %d ms: the save took %lld ms, undrawn at most %lld ms, Przerwij from %lld ms\n", trzymanieMs,
                     trwalo, podczas.najdluzszaPrzerwa(), podczas.przerwijOd());
        wady << WadyCzekaniaNaPlik(podczas, plik);
        if (przechodzi && (trwalo < trzymanieMs - 1000 || trwalo > trzymanieMs + 1000))
            wady << QStringLiteral("saved after %1 ms").arg(trwalo);
        if (!przechodzi && (trwalo < GranicaMs - 50 || trwalo > GranicaMs + 1000))
            wady << QStringLiteral("given up after %1 ms").arg(trwalo);
        if (!przechodzi && (podczas.przerwijOd() < podczas.oknoOd() + 9900 || podczas.przerwijOd() > podczas.oknoOd() + 10500))
            wady << QStringLiteral("Przerwij offered at %1 ms").arg(podczas.przerwijOd());
        wady << WadyZapisu(u, partie, inny, plik, przechodzi);
    });
    if (!weszlo) wady << QStringLiteral("the batch window did not open");
    return wady;
}

}  // namespace

class ZajetyPlikDziesiecSekundTest : public ZaTrzymanymPlikiem<ZapisZaTrzymanym, 10000> {
    Q_OBJECT
private Q_SLOTS:
    void aSaveBehindAFileHeldTenSecondsIsSavedAsTheLockGoes() { sprawdz(); }
};
TAVREL_TEST(ZajetyPlikDziesiecSekundTest)

class ZajetyPlikCzterdziesciPiecSekundTest : public ZaTrzymanymPlikiem<ZapisZaTrzymanym, 45000> {
    Q_OBJECT
private Q_SLOTS:
    void aSaveBehindAFileHeldFortyFiveSecondsEndsInOneBoxByThirtyOneSeconds() { sprawdz(); }
};
TAVREL_TEST(ZajetyPlikCzterdziesciPiecSekundTest)

namespace {

// In a child on the display under the window manager: a new batch's save behind the month's
// file held by another program, "Przerwij" pressed by the X server's pointer or keys once the
// waiting window offers it (a hand's pace after it is drawn): the save ends within a second
// and a half of the press with one box saying the wait was stopped, nothing saved and the
// typing kept; each way in turn, then, the lock gone, the same save saves once.
int przerwijZajetyPlik(const QStringList&) {
    if (!MenedzerDziecka()) return 0;
    QStringList wady;
    int obejrzane = 0;
    Urzednik u;
    u.pierwszyDzien();
    const bool weszlo = Wejdz(u, {"Command1"}, QStringLiteral("FormPartia"), [&](QWidget* partie) {
        PierwszaPartia(partie);
        const QString plik = g().BazaProgramu.path();
        NowaPartia(partie);
        InnyProgram inny(plik, 120000);
        if (!inny.trzyma()) {
            wady << QStringLiteral("the other program did not take the lock");
            return;
        }
        wady << KazdePrzerwanie(
            u, partie, plik, QStringLiteral("Nic nie zostało zapisane. Wpisane dane zostały zachowane"),
            [] {
                QTest::qWait(0);
                return QStringList();
            },
            [&] { KlikNaSrodku(partie, "ComZapiszFr"); },
            [&](PodczasCzekania&) {
                if (partie->findChild<QLineEdit*>(QStringLiteral("TextNrPartii"))->text() != QLatin1String("2"))
                    return QStringList{QStringLiteral("the frame's typing lost")};
                return QStringList();
            },
            obejrzane);
        inny.pusc();
        if (Partii() != 1) wady << QStringLiteral("%1 batches saved by the stopped saves").arg(Partii());
        u.fx.messages.clear();
        QTest::qWait(0);
        KlikNaSrodku(partie, "ComZapiszFr");
        if (Partii() != 2 || !u.fx.messages.entries.isEmpty())
            wady << QStringLiteral("after the lock: %1 batches, boxes [%2]").arg(Partii()).arg(Pudla(u));
    });
    if (!weszlo) wady << QStringLiteral("the batch window did not open");
    return ZglosPodMenedzerem(wady, obejrzane);
}
TAVREL_CHILD(PrzerwijZajetyPlikX, przerwijZajetyPlik)

}  // namespace

class ZajetyPlikPodMenedzeremTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void przerwijPressedThroughTheWindowSystemEndsAWaitOnAHeldFile() {
        SprawdzPodMenedzerem(QSize(1280, 800), QStringLiteral("PrzerwijZajetyPlikX"), int(std::size(SposobyPrzerwania)));
    }
};
TAVREL_TEST(ZajetyPlikPodMenedzeremTest)

#include "test_zajety_plik.moc"
