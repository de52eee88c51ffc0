// A new sample's ear tag typed in serology's sample window (reached from the main window
// through the batch window, as the clerk reaches it, on one workstation) is looked up in the
// year's twelve month files, read side by side, while another program holds the sixth of
// them the look-up reads (its write lock taken whole); the animal is in an older month.
// All through the wait the window is drawn (asked to be every 50 ms, it is at least once a
// second), the waiting window stands from half a second on naming the held file and saying
// that a read waits, with the hourglass. Held shorter than the act's bound, the look-up goes
// through as the lock goes and proposes the animal from the older month; held longer, it ends
// at the bound in one box "BAZA ZAJĘTA" naming the file in a read's words, nothing proposed
// from the months it could not read, and the same look-up once the lock has gone proposes the
// animal. The logic on a bound of two seconds; the real thirty seconds by a lock held ten and
// forty-five seconds; "Przerwij" pressed through the window system under a window manager
// ends the look-up within a second and a half, in one box saying the wait was stopped.
#include "core/globals.h"
#include "db/maszyneria.h"
#include "platform/places.h"
#include "platform/sql/czekanie_na_blokade.h"
#include "platform/sql/database.h"
#include "support/dziecko.h"
#include "support/inny_program.h"
#include "support/krotkie_granice.h"
#include "support/pod_menedzerem.h"
#include "support/podczas_czekania.h"
#include "support/testmain.h"
#include "zajety_plik_wspolne.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QTest>
#include <cstdio>
#include <functional>
#include <iterator>

using namespace tavrel;
using namespace tavrel::test;

namespace {

// The ear tag typed but its last digit, the last digit (typing it starts the look-up), and the
// birth date of the animal the older month holds, which the look-up proposes.
const QString KolczykBezOstatniej = QStringLiteral("PL12345678901");
constexpr char OstatniaCyfra = '2';
const QString DataUrodzenia = QStringLiteral("01.02.2020");

// The serology month file of month `m` of the working year.
QString PlikMiesiaca(int m) {
    const db::Okres o = db::OkresRoboczy();
    return places::local(db::SciezkaMiesiaca(QStringLiteral("Ser"), o.kodPiw, QDate(o.data.year(), m, 1)));
}
// The first month of `kandydaci` that is not the working month.
int InnyNizRoboczy(std::initializer_list<int> kandydaci) {
    const int roboczy = db::OkresRoboczy().data.month();
    for (const int m : kandydaci)
        if (m != roboczy) return m;
    return -1;
}

// The year's twelve month files: the working month's (its batch and herd seat saved) copied
// into the other eleven, the animal put into an older month (the tenth the look-up reads,
// newest first). The held one's path: the sixth the look-up reads; empty when they could not
// be made.
QString RokPlikow() {
    const QString roboczy = g().BazaProgramu.path();
    for (int m = 1; m <= 12; ++m) {
        const QString p = PlikMiesiaca(m);
        if (p == roboczy) continue;
        QDir().mkpath(QFileInfo(p).path());
        QFile::remove(p);
        if (!QFile::copy(roboczy, p)) return {};
    }
    const sql::Database starszy = sql::Database::open(PlikMiesiaca(InnyNizRoboczy({3, 2, 4})));
    starszy.exec(QStringLiteral("INSERT INTO Badanie (PartiaG, NrProbki, NrKolczyka, Gatunek, Rasa, Plec, Masc, DataUr, BadajEBB) "
                                "SELECT PartiaG, 1, ?, 'Bydło', 'HO', 'Krowa', 'czarno-biała', ?, 'T' FROM PartiaG"),
                 {KolczykBezOstatniej + QLatin1Char(OstatniaCyfra), DataUrodzenia});
    return PlikMiesiaca(InnyNizRoboczy({7, 6, 8}));
}

QLineEdit* PoleKolczyka(QWidget* probki) { return probki->findChild<QLineEdit*>(QStringLiteral("TextNrKolczyka")); }
QString DataUr(QWidget* probki) { return probki->findChild<QLineEdit*>(QStringLiteral("TextDataUr"))->text(); }

// The last digit of the ear tag typed: the look-up, as the clerk starts it; and taken off
// again by Backspace where the cursor stands (after that digit, the look-up's wait and its
// box notwithstanding), a turn of the clerk's own: what is wrong.
void OstatniaCyfraKolczyka(QWidget* probki) { QTest::keyClick(PoleKolczyka(probki), OstatniaCyfra); }
QStringList BezOstatniejCyfry(QWidget* probki) {
    QLineEdit* pole = PoleKolczyka(probki);
    const int kursor = pole->cursorPosition();
    if (pole->text().size() > KolczykBezOstatniej.size()) QTest::keyClick(pole, Qt::Key_Backspace);
    QTest::qWait(0);
    if (pole->text() != KolczykBezOstatniej)
        return {QStringLiteral("Backspace with the cursor at %1 left the ear tag \"%2\"").arg(kursor).arg(pole->text())};
    return {};
}

// The clerk's first day, the batch window opened from the main window, the first batch with
// its herd seat saved, the year's month files made, the sample window opened by "Próbki" and
// a new sample's ear tag typed but its last digit; `krok` done there, given the held file.
// False when the walk did not get there.
bool DoKolczyka(Urzednik& u, const std::function<void(QWidget* probki, const QString& trzymany)>& krok) {
    u.pierwszyDzien();
    if (QTest::currentTestFailed()) return false;
    bool doszlo = false;
    const bool weszlo = Wejdz(u, {"Command1"}, QStringLiteral("FormPartia"), [&](QWidget* partie) {
        PierwszaPartia(partie);
        const QString trzymany = RokPlikow();
        if (trzymany.isEmpty()) return;
        WOknie(QStringLiteral("FormBadanie"), [&] { KlikNaSrodku(partie, "ComEdytuj"); }, [&](QWidget* probki) {
            KlikNaSrodku(probki, "ComDodajPr");
            Wpisz(probki, "TextNrKolczyka", KolczykBezOstatniej);
            if (QTest::currentTestFailed()) return;
            u.fx.messages.clear();
            QTest::qWait(0);
            doszlo = true;
            krok(probki, trzymany);
            // the sample given up ("Czy porzucić wprowadzone zmiany?" answered yes), the window closed
            u.fx.messages.onBox = [](const msg::Box&) -> std::optional<msg::Answer> { return msg::Answer::Yes; };
            KlikNaSrodku(probki, "ComAnulujFr");
            u.fx.messages.onBox = {};
            KlikNaSrodku(probki, "ComZamk");
        });
    });
    return weszlo && doszlo;
}

// Once the lock held by `inny` has gone, the same look-up (the last digit typed again)
// proposes the animal, nothing said; what is wrong.
QStringList WadyPoBlokadzie(Urzednik& u, QWidget* probki, InnyProgram& inny) {
    inny.pusc();
    u.fx.messages.clear();
    QStringList wady = BezOstatniejCyfry(probki);
    OstatniaCyfraKolczyka(probki);
    QTest::qWait(0);
    if (DataUr(probki) != DataUrodzenia || !u.fx.messages.entries.isEmpty())
        wady << QStringLiteral("after the lock: born \"%1\" proposed, boxes [%2]").arg(DataUr(probki), Pudla(u));
    return wady;
}

// What is wrong after the look-up behind the held file `trzymany`, the lock held by `inny`:
// gone through (`przechodzi`), the animal proposed and nothing said; given up, one box in a
// read's words beginning with `poczatek`, nothing proposed, and once the lock has gone the same
// look-up (the last digit typed again) proposes the animal.
QStringList WadyKolczyka(Urzednik& u, QWidget* probki, InnyProgram& inny, const QString& poczatek, bool przechodzi) {
    QStringList wady;
    if (przechodzi) {
        if (DataUr(probki) != DataUrodzenia || !u.fx.messages.entries.isEmpty())
            wady << QStringLiteral("born \"%1\" proposed, boxes [%2]").arg(DataUr(probki), Pudla(u));
        return wady;
    }
    const QStringList t = u.fx.messages.texts();
    if (u.fx.messages.titles() != QStringList{TytulBazyZajetej} || !t[0].startsWith(poczatek) ||
        !t[0].contains(QStringLiteral("Nie pobrano danych. Spróbuj ponownie za chwilę.")))
        wady << QStringLiteral("boxes [%1]").arg(Pudla(u));
    // nothing from a month after the one that could not be read
    if (DataUr(probki) == DataUrodzenia) wady << QStringLiteral("the animal proposed from beyond the held month");
    return wady << WadyPoBlokadzie(u, probki, inny);
}

// The look-up behind the sixth month held `trzymanieMs`, the act's bound on files `granicaMs`
// (0: the program's own): what is wrong, the figures on standard error.
QStringList KolczykZaTrzymanym(int trzymanieMs, int granicaMs) {
    const GranicaNaPlikach granica(granicaMs);
    const int GranicaMs = sql::czekanieMs();
    const bool przechodzi = trzymanieMs < GranicaMs;
    QStringList wady;
    Urzednik u;
    const bool doszlo = DoKolczyka(u, [&](QWidget* probki, const QString& trzymany) {
        InnyProgram inny(trzymany, trzymanieMs);
        if (!inny.trzyma()) {
            wady << QStringLiteral("the other program did not take the lock");
            return;
        }
        PodczasCzekania podczas(probki->window());
        QElapsedTimer czas;
        czas.start();
        podczas.start();
        OstatniaCyfraKolczyka(probki);
        podczas.stop();
        const qint64 trwalo = czas.elapsed();
        QTest::qWait(0);  // the box, when one came: the clerk's next step
        std::fprintf(stderr, "held %d ms, bound %d ms: the look-up took %lld ms, undrawn at most %lld ms, the waiting window "
                             "from %lld ms, Przerwij from %lld ms\n",
                     trzymanieMs, GranicaMs, trwalo, podczas.najdluzszaPrzerwa(), podczas.oknoOd(), podczas.przerwijOd());
        wady << WadyCzekaniaNaPlik(podczas, trzymany, QStringLiteral("pobranie danych"));
        if (przechodzi && (trwalo < trzymanieMs - 1000 || trwalo > trzymanieMs + 1000))
            wady << QStringLiteral("the look-up went through after %1 ms").arg(trwalo);
        if (!przechodzi && (trwalo < GranicaMs - 50 || trwalo > GranicaMs + 1000))
            wady << QStringLiteral("the look-up given up after %1 ms").arg(trwalo);
        if (!przechodzi && GranicaMs > 10500 &&
            (podczas.przerwijOd() < podczas.oknoOd() + 9900 || podczas.przerwijOd() > podczas.oknoOd() + 10500))
            wady << QStringLiteral("Przerwij offered at %1 ms").arg(podczas.przerwijOd());
        wady << WadyKolczyka(u, probki, inny, ZajetyPoczatek(trzymany), przechodzi);
    });
    if (!doszlo) wady << QStringLiteral("the walk did not reach the ear tag");
    return wady;
}

}  // namespace

class ZajetyMiesiacTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void anEarTagLookedUpBehindAHeldMonthWaitsDrawnAndEndsOnce_data() {
        QTest::addColumn<int>("trzymanieMs");
        QTest::newRow("held a second") << 1000;
        QTest::newRow("held past the bound") << 6000;
    }
    void anEarTagLookedUpBehindAHeldMonthWaitsDrawnAndEndsOnce() {
        QFETCH(int, trzymanieMs);
        const QStringList wady = KolczykZaTrzymanym(trzymanieMs, 2000);
        QVERIFY2(wady.isEmpty(), qPrintable(wady.join(u'\n')));
    }
};
TAVREL_TEST(ZajetyMiesiacTest)

namespace {
// (at the program's own bound)
QStringList KolczykPrzyGranicyProgramu(int trzymanieMs) { return KolczykZaTrzymanym(trzymanieMs, 0); }
}  // namespace

class ZajetyMiesiacDziesiecSekundTest : public ZaTrzymanymPlikiem<KolczykPrzyGranicyProgramu, 10000> {
    Q_OBJECT
private Q_SLOTS:
    void anEarTagLookedUpBehindAMonthHeldTenSecondsIsFoundAsTheLockGoes() { sprawdz(); }
};
TAVREL_TEST(ZajetyMiesiacDziesiecSekundTest)

class ZajetyMiesiacCzterdziesciPiecSekundTest : public ZaTrzymanymPlikiem<KolczykPrzyGranicyProgramu, 45000> {
    Q_OBJECT
private Q_SLOTS:
    void anEarTagLookedUpBehindAMonthHeldFortyFiveSecondsEndsInOneBoxByThirtyOneSeconds() { sprawdz(); }
};
TAVREL_TEST(ZajetyMiesiacCzterdziesciPiecSekundTest)

namespace {

// In a child on the display under the window manager, "Przerwij" offered two seconds into
// the wait (the act's bound the program's own): the look-up behind the held month, "Przerwij"
// pressed by the X server's pointer or keys once the waiting window offers it (WadyPrzerwania):
// the look-up ends within a second and a half of the press, the window drawn meanwhile, with
// the waiting window naming the file and one box saying the wait was stopped, nothing
// proposed; each way in turn, then, the lock gone, the same look-up proposes the animal.
int przerwijKolczyk(const QStringList&) {
    if (!MenedzerDziecka()) return 0;
    const KrotkieGranice krotkie;
    const GranicaNaPlikach granica(0);
    QStringList wady;
    int obejrzane = 0;
    Urzednik u;
    const bool doszlo = DoKolczyka(u, [&](QWidget* probki, const QString& trzymany) {
        InnyProgram inny(trzymany, 120000);
        if (!inny.trzyma()) {
            wady << QStringLiteral("the other program did not take the lock");
            return;
        }
        wady << KazdePrzerwanie(
            u, probki->window(), trzymany, QStringLiteral("Nie pobrano danych."), [&] { return BezOstatniejCyfry(probki); },
            [&] { OstatniaCyfraKolczyka(probki); },
            [&](PodczasCzekania& podczas) {
                QStringList w;
                if (podczas.naglowek() != QStringLiteral("Oczekiwanie na bazę danych %1 …").arg(trzymany))
                    w << QStringLiteral("the waiting window said \"%1\"").arg(podczas.naglowek());
                if (DataUr(probki) == DataUrodzenia) w << QStringLiteral("the animal proposed from beyond the held month");
                return w;
            },
            obejrzane);
        wady << WadyPoBlokadzie(u, probki, inny);
    });
    if (!doszlo) wady << QStringLiteral("the walk did not reach the ear tag");
    return ZglosPodMenedzerem(wady, obejrzane);
}
TAVREL_CHILD(PrzerwijKolczykX, przerwijKolczyk)

}  // namespace

class ZajetyMiesiacPodMenedzeremTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void przerwijPressedThroughTheWindowSystemEndsAnEarTagsLookUpBehindAHeldMonth() {
        SprawdzPodMenedzerem(QSize(1280, 800), QStringLiteral("PrzerwijKolczykX"), int(std::size(SposobyPrzerwania)));
    }
};
TAVREL_TEST(ZajetyMiesiacPodMenedzeremTest)

#include "test_zajety_miesiac.moc"
