// What the clerk types at once after clicking a box lands in that box, on a real desktop
// (openbox on a virtual display of 1280×800), with her pointer and keys made by the X server
// (XTEST) and delivered by it and the window manager, which holds a click while it decides
// what the click does to its window (the keys typed after it reach the program first): in the
// user window, in the herd-seat register's frame and in the serology batch window's herd-seat
// frame, each box left for the next by a click at the start of its text and "Pl7" typed at
// once, two or three times over; each frame the first time right as it opens (the first frame after
// the program's start), and, on the server, again right as it opens after every link to the
// server was cut (the first frame after a reconnect). The box left keeps what it held, and the
// box clicked shows what the same keys give it typed once the click has settled. The windows
// run in a child process on the display.
#include "kazde_okno.h"
#include "platform/desktop/klawisze/fokus_odlozony.h"
#include "platform/desktop/klawisze/fokus_w_ramce.h"
#include "platform/desktop/okna/messages.h"
#include "support/dziecko.h"
#include "support/pisanie_po_kliku.h"
#include "support/pod_menedzerem.h"
#include "support/serwer.h"
#include "support/testmain.h"
#include "support/wejscie_x.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPlainTextEdit>
#include <QLineEdit>
#include <QPointer>
#include <QSignalBlocker>
#include <QTest>

using namespace tavrel;
using namespace tavrel::test;

namespace {

void ustawPole(QWidget* pole, const QString& t) {
    const QSignalBlocker cisza(pole);
    if (auto* p = qobject_cast<QPlainTextEdit*>(pole)) p->setPlainText(t);
    else if (auto* e = qobject_cast<QLineEdit*>(CelKlikuPola(pole))) e->setText(t);
}

// The program left to take what the server sent it.
void odczekaj(int ms) { QTest::qWait(ms); }

const QString TekstPoKliku = QStringLiteral("Pl7");

// The clerk at the display: `naraz` strokes handed to the server in one go, `poKolei` a stroke
// at a time, the program taking each.
struct Urzedniczka {
    WejscieX naraz{false};
    WejscieX poKolei;
    QStringList wady;
    int klikniete = 0;
    int poZerwaniach = 0;  // the frames opened after the links were cut

    // What the box `b` shows after a click at the start of its text from `a` and the keys,
    // typed once the click settled (`osiadly`) or at once; whether the box left kept its text
    // and the focus stood in `b`.
    struct Wynik {
        QString wB, wA;
        bool fokus = false;
    };
    Wynik klikIPisz(QWidget* okno, QWidget* a, QWidget* b, bool osiadly, bool odRazu = false) {
        const QString przedA = TekstPola(a), przedB = TekstPola(b);
        if (!odRazu) {
            a->setFocus(Qt::TabFocusReason);
            odczekaj(20);
        }
        if (!PoleNaWidoku(b, okno)) return {przedB, przedA, false};
        WejscieX& x = osiadly ? poKolei : naraz;
        x.kliknij(CelKlikuPola(b), MiejsceKlikuPola(b));
        if (osiadly) odczekaj(50);
        x.pisz(TekstPoKliku);
        (void)QTest::qWaitFor([&] { return TekstPola(b) != przedB && !FokusOdlozonyWToku(okno); }, 2000);
        odczekaj(30);
        Wynik w{TekstPola(b), TekstPola(a), QApplication::focusWidget() && (QApplication::focusWidget() == b || b->isAncestorOf(QApplication::focusWidget()))};
        ustawPole(a, przedA);
        ustawPole(b, przedB);
        return w;
    }

    // Each box of the state left for the next, the keys typed at once, `rundy` times over
    // (the first click right away when `odRazu`: a frame that just opened).
    void wStanie(QWidget* okno, const QString& stan, int rundy, bool odRazu = false) {
        const QList<QWidget*> pola = PolaPisaniaStanu(okno);
        if (pola.size() < 2) {
            wady << stan + QStringLiteral(": no two boxes to type into");
            return;
        }
        QHash<QWidget*, QString> osiadle;
        for (int runda = 0; runda < rundy; ++runda)
            for (qsizetype i = 0; i < pola.size() && okno->isVisible(); ++i) {
                QWidget* a = pola[i];
                QWidget* b = pola[(i + 1) % pola.size()];
                const bool pierwszy = odRazu && runda == 0 && i == 0;
                const QString przedA = TekstPola(a);
                const Wynik w = klikIPisz(okno, pierwszy ? QApplication::focusWidget() : a, b, false, pierwszy);
                if (pierwszy) a = QApplication::focusWidget() ? QApplication::focusWidget() : a;
                if (!osiadle.contains(b)) osiadle.insert(b, klikIPisz(okno, a, b, true).wB);
                ++klikniete;
                QStringList wada;
                if (!pierwszy && w.wA != przedA) wada << QStringLiteral("the box left holds \"%1\", not \"%2\"").arg(w.wA, przedA);
                if (!w.fokus) wada << QStringLiteral("the focus not in the box clicked");
                if (w.wB != osiadle.value(b)) wada << QStringLiteral("it holds \"%1\", once settled \"%2\"").arg(w.wB, osiadle.value(b));
                if (!wada.isEmpty())
                    wady << QStringLiteral("%1, round %2: \"%3\" typed at once after a click on %4 from %5: %6")
                                .arg(stan).arg(runda + 1).arg(TekstPoKliku, b->objectName(), a->objectName(), wada.join(QStringLiteral("; ")));
            }
    }

    // The frame the button `przycisk` opens, clicked by the pointer, walked as it opens, then
    // left by its "Anuluj"; on the server once more after every link was cut.
    void ramka(QWidget* okno, const QString& nazwa, const char* przycisk) {
        auto* b = okno->findChild<QAbstractButton*>(QString::fromLatin1(przycisk));
        if (!b || !b->isVisible() || !b->isEnabled()) {
            wady << nazwa + QStringLiteral(": no button %1 to open its frame").arg(QString::fromLatin1(przycisk));
            return;
        }
        for (const bool poZerwaniu : {false, true}) {
            if (poZerwaniu && !naSerwerze()) break;
            if (poZerwaniu && !zerwijPolaczeniaSerwera()) {
                wady << nazwa + QStringLiteral(": the links to the server not cut");
                break;
            }
            if (poZerwaniu) ++poZerwaniach;
            const QString stan = nazwa + u'/' + QString::fromLatin1(przycisk) +
                                 (poZerwaniu ? QStringLiteral(" after the links to the server were cut") : QString());
            naraz.kliknij(b);
            // (the clerk clicks the box as soon as she sees the frame)
            if (!QTest::qWaitFor([&] { return OtwartaRamkaOkna(okno) && PolaPisaniaStanu(okno).size() >= 2; }, 5000)) {
                wady << stan + QStringLiteral(": no frame opened");
                return;
            }
            wStanie(okno, stan, poZerwaniu ? 1 : 3, true);
            // (the frame's "Anuluj", the register's "Rezygnuj")
            QWidget* r = OtwartaRamkaOkna(okno);
            for (QAbstractButton* a : r ? r->findChildren<QAbstractButton*>() : QList<QAbstractButton*>())
                if (a->isVisible() && a->isEnabled() &&
                    (a->objectName().contains(QStringLiteral("Anuluj")) || a->objectName() == QLatin1String("ComLaborRez"))) {
                    a->click();
                    break;
                }
            (void)QTest::qWaitFor([&] { return !OtwartaRamkaOkna(okno); }, 2000);
            odczekaj(50);
        }
    }
};

int pisaniePoKlikuPrzezSerwerX(const QStringList&) {
    if (!MenedzerDziecka()) return 0;
    Urzedniczka u;
    if (!u.naraz.blad().isEmpty()) return ZglosPodMenedzerem({u.naraz.blad()}, 0);
    msg::Recorder cicho;
    int okna = 0;
    KazdeOkno(0, 1, [&](QWidget* w, const QString& nazwa) {
        if (const QString b = OknoDoRekiUrzednika(w); !b.isEmpty()) {
            u.wady << nazwa + QStringLiteral(": ") + b;
            return;
        }
        ++okna;
        if (nazwa == u"FormGospodarstwo") u.ramka(w, nazwa, "ComLaborDod");
        else u.wStanie(w, nazwa, 2);
    }, {QStringLiteral("FormUzytkownik"), QStringLiteral("FormGospodarstwo")});
    okna += KazdeOknoPartii([&](QWidget* w, const QString& nazwa) {
        if (const QString b = OknoDoRekiUrzednika(w); !b.isEmpty()) {
            u.wady << nazwa + QStringLiteral(": ") + b;
            return;
        }
        u.ramka(w, nazwa, "ComDodajG");
    }, PlikZPartia, {QStringLiteral("FormPartia")});
    if (u.klikniete < 30) u.wady << QStringLiteral("only %1 boxes clicked").arg(u.klikniete);
    if (naSerwerze() && u.poZerwaniach < 2) u.wady << QStringLiteral("only %1 frames opened after a reconnect").arg(u.poZerwaniach);
    return ZglosPodMenedzerem(u.wady, okna);
}
TAVREL_CHILD(PisaniePoKlikuPrzezSerwerX, pisaniePoKlikuPrzezSerwerX)

}  // namespace

class PisaniePoKlikuPodMenedzeremTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void keysTypedRightAfterAClickLandInTheBoxClickedOnADesktop() {
        SprawdzPodMenedzerem(QSize(1280, 800), QStringLiteral("PisaniePoKlikuPrzezSerwerX"), 3);
    }
};
TAVREL_TEST(PisaniePoKlikuPodMenedzeremTest)

#include "test_pisanie_po_kliku_pod_menedzerem.moc"
