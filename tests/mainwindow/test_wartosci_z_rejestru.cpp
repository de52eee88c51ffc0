// The herd seat picked from the herd-seat register ("&Pobierz" with "Pobierz z planu badań"
// unticked) into the herd-seat frame of every programme whose frame picks from it, each window
// reached from the main window of a fresh installation as the clerk reaches it: the register
// holding one herd seat of the longest values its columns take, its pick fills the frame's
// boxes, and each box shows its value whole, or, only where its line of the frame truly lacks
// the room, from its first character with the whole value as its tooltip. As the window opens
// and maximised, under a real window manager (openbox on virtual displays of 1280×800 and of
// 1024×768, the windows run by a child process of this program) and offscreen on desktops of
// those sizes.
#include "kazde_okno.h"
#include "spacer_wspolne.h"
#include "platform/desktop/geometria/ekran.h"
#include "platform/desktop/geometria/najmniejsze_okno.h"
#include "platform/desktop/okna/messages.h"
#include "platform/desktop/pola/pola_wartosci.h"
#include "support/dziecko.h"
#include "support/na_ekranie.h"
#include "support/pod_menedzerem.h"
#include "support/testmain.h"

#include <QApplication>
#include <QCheckBox>
#include <QGuiApplication>
#include <QGridLayout>
#include <QLineEdit>
#include <QScreen>
#include <QTest>

using namespace tavrel;
using namespace tavrel::test;

namespace wybor_z_rejestru {

// The register's herd seat: each value as long as its column takes (13, 30, 30, 20 and 50
// characters), of the letters a name of a place takes.
const QString NrStada = QStringLiteral("140112345-001");
const QString Wlasciciel = QStringLiteral("Wiśniewska-Krzyżanowska Marian");
const QString Miejscowosc = QStringLiteral("Grodzisk Mazowiecki Zachodni02");
const QString Ulica = QStringLiteral("ul. Śródmiejska 12/4");
const QString Gmina = QStringLiteral("Grodzisk Mazowiecki Zachodni obszar wiejski gm. 02");

// The boxes of a frame a pick fills, by the frame's kind: a herd seat's four (with its
// commune), or a farm's.
struct Pole {
    const char* nazwa;
    const QString* wartosc;
};
const QList<Pole> Czworka{{"TextNrGospodarstwa", &NrStada}, {"TextWlasciciel", &Wlasciciel},
                          {"TextMiejscowoscPobr", &Miejscowosc}, {"TextNrPosesja", &Ulica}};
const QList<Pole> CzworkaGmina = Czworka + QList<Pole>{{"TextGmina", &Gmina}};
const QList<Pole> Ferma{{"TextNrGospod", &NrStada}, {"TextWlascicielNazwisko", &Wlasciciel},
                        {"TextSiedzibaMiejscowosc", &Miejscowosc}, {"TextSiedzibaUlica", &Ulica}};

// One programme: its district, the main window's buttons that open its window, whether the
// window opens on a batch of its period's file (PlikZPartia: the herd seat is one of a batch),
// the buttons that open and cancel its herd-seat frame, and the boxes the register's pick fills.
struct ProgramRejestru {
    const char* powiat;
    QList<const char*> wejscie;
    const char* okno;
    bool zPartia;
    const char* ramka;
    const char* anuluj;
    QList<Pole> pola;
};
const ProgramRejestru Programy[] = {
    {"1426", {"Command1"}, "FormPartia", true, "ComDodajG", "ComAnulujFrNaPIW", Czworka},
    {"1426", {"ComGruzlica"}, "FormPartiaGr", true, "ComDodajG", "ComAnulujFrNaPIW", Czworka},
    {"1426", {"ComAuj"}, "FormPartiaAuj", true, "ComDodajG", "ComAnulujFrNaPIW", CzworkaGmina},
    {"1426", {"ComBTV"}, "FormPartiaBTV", true, "ComDodajG", "ComAnulujFrNaPIW", Czworka},
    {"1426", {"ComSzczep"}, "FormPartiaSzczep", true, "ComDodajPr", "ComAnulujFr", Czworka},
    {"1426", {"ComASF", "ComAsfSwinie"}, "FormPartiaASF14", true, "ComDodajG", "ComAnulujFrNaPIW", CzworkaGmina},
    {"1426", {"ComASF", "ComAsfSwiniePerlustracja"}, "FormASF14Perlustracja", false, "ComDodajPr", "ComAnulujFr", Ferma},
    {"1426", {"ComASF", "ComAsfSwinieWywoz"}, "FormASF14Wywoz", false, "ComDodajPr", "ComAnulujFr", Ferma},
    {"1426", {"ComAIV"}, "FormPartiaAIV", true, "ComDodajG", "ComAnulujFrNaPIW", CzworkaGmina},
    {"3064", {"ComCSF"}, "FormPartiaCSF", true, "ComDodajG", "ComAnulujFrNaPIW", Czworka},
    {"3064", {"ComASF"}, "FormPartiaASF", true, "ComDodajG", "ComAnulujFrNaPIW", Czworka},
};

// Whether the box's grid (when a grid places it) could give it `szerokosc` within the width it
// has with what its window, not maximised, may gain in its working area: its least width with
// the box that wide no more than that.
bool siatkaMaMiejsce(QLineEdit* e, int szerokosc) {
    auto* g = qobject_cast<QGridLayout*>(UkladZ(e->parentWidget()->layout(), e));
    if (!g) return true;
    QWidget* okno = e->window();
    const bool maksymalne = okno->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen);
    const int ma = g->geometry().width() + (maksymalne ? 0 : std::max(0, NajwiekszeNormalne(okno).width() - okno->width()));
    const int byla = e->minimumWidth();
    e->setMinimumWidth(szerokosc);
    g->invalidate();
    const bool miesci = g->minimumSize().width() <= ma;
    e->setMinimumWidth(byla);
    g->invalidate();
    g->activate();
    return miesci;
}

// What is wrong with the box `e` after the pick, which put `wartosc` in it: the value not the
// register's, or cut although its line has room for it (UcieteMieszczace) and its grid too, or
// cut where it lacks it but not shown from its start with the whole value as its tooltip.
QString wadaPola(QWidget* okno, QLineEdit* e, const QString& wartosc) {
    const QString nazwa = e->objectName();
    if (e->text() != wartosc) return QStringLiteral("%1 holds \"%2\", not \"%3\"").arg(nazwa, e->text(), wartosc);
    if (!e->isVisible()) return QStringLiteral("%1 hidden").arg(nazwa);
    const int trzeba = SzerokoscTekstuPola(e, wartosc);
    if (e->width() >= trzeba) return {};
    const QString opis = OpisKontrolki(e);
    // (a line's room beside a box a grid places is the grid's to give: where the grid's least
    // width with the box showing its value whole is more than the grid has, and than its window
    // may gain, its other rows' columns take that room)
    for (const QString& l : UcieteMieszczace(okno))
        if (l.startsWith(opis) && siatkaMaMiejsce(e, trzeba)) return l;
    if (!e->hasFocus() && e->cursorPosition() != 0)
        return QStringLiteral("%1 %2 px shows \"%3\" from place %4").arg(nazwa).arg(e->width()).arg(wartosc).arg(e->cursorPosition());
    if (const QString p = PodpowiedzW(e, e->rect().center()); p != wartosc && !p.startsWith(wartosc + u'\n'))
        return QStringLiteral("%1 %2 px cuts \"%3\" (%4 px) without it as its tooltip").arg(nazwa).arg(e->width()).arg(wartosc).arg(trzeba);
    return {};
}

// The walk: each programme's window opened, its herd-seat frame opened, the register picked
// from, the boxes looked at as the window opened and maximised; the faults, one line each,
// headed by the window and the state. `obejrzane` counts the windows whose pick was looked at.
QStringList wartosciZRejestru(QSize ekran, int& obejrzane) {
    QStringList wady;
    const QString przy = QStringLiteral("@%1x%2").arg(ekran.width()).arg(ekran.height());
    for (const char* powiat : {"1426", "3064"}) {
        Urzednik u{QString::fromLatin1(powiat)};
        u.pierwszyDzien();
        if (QTest::currentTestFailed()) return wady << QStringLiteral("the first day in %1 failed").arg(powiat);
        g().BazaStale.insert(QStringLiteral("Gospodarstwo"), {{"NRGOSPOD", NrStada},
                                                              {"Wlasciciel", Wlasciciel},
                                                              {"MIEJSCOWOSCPOBR", Miejscowosc},
                                                              {"NrPosesja", Ulica},
                                                              {"Gmina", Gmina}});
        for (const ProgramRejestru& p : Programy) {
            if (qstrcmp(p.powiat, powiat) != 0) continue;
            const QString okno = QString::fromLatin1(p.okno);
            if (p.zPartia) PlikZPartia(okno);
            msg::Recorder rec;
            const bool bylo = Wejdz(u, p.wejscie, okno, [&](QWidget* w) {
                const QString stan = okno + QStringLiteral("/") + QString::fromLatin1(p.ramka) + QStringLiteral("/Pobierz") + przy;
                if (!KlikNaSrodku(w, p.ramka)) return;
                auto* plan = w->findChild<QCheckBox*>(QStringLiteral("CheckPobierzPlan"));
                if (plan && plan->isChecked()) KlikNaSrodku(plan);
                const bool rejestr = WOknie(QStringLiteral("FormGospodarstwo"), [&] { KlikNaSrodku(w, "ComPobGosp"); },
                                            [&](QWidget* r) { KlikNaSrodku(r, "ComUzyj"); });
                if (!rejestr) {
                    wady << stan + QStringLiteral(": the register did not open");
                    return;
                }
                ++obejrzane;
                const auto obejrzyj = [&](const QString& s) {
                    QApplication::processEvents();
                    for (const Pole& pole : p.pola) {
                        auto* e = w->findChild<QLineEdit*>(QString::fromLatin1(pole.nazwa));
                        if (!e) wady << s + QStringLiteral(": no box ") + QString::fromLatin1(pole.nazwa);
                        else if (const QString wada = wadaPola(w, e, *pole.wartosc); !wada.isEmpty()) wady << s + QStringLiteral(": ") + wada;
                    }
                };
                obejrzyj(stan);
                w->setWindowState(w->windowState() | Qt::WindowMaximized);
                QTest::qWait(300);
                obejrzyj(stan + QStringLiteral(", maximised"));
                w->setWindowState(w->windowState() & ~Qt::WindowMaximized);
                QApplication::processEvents();
                // (what the pick wrote dropped as the frame is left)
                rec.answer(msg::Answer::Yes);
                KlikNaSrodku(w, p.anuluj);
                KlikNaSrodku(w, "ComZamk");
            });
            if (!bylo) wady << okno + QStringLiteral(" did not open") + przy;
        }
    }
    return wady;
}

int wartosciZRejestruPodMenedzerem(const QStringList&) {
    if (!MenedzerDziecka()) return 0;
    int obejrzane = 0;
    const QStringList wady = wartosciZRejestru(QGuiApplication::primaryScreen()->size(), obejrzane);
    return ZglosPodMenedzerem(wady, obejrzane);
}
TAVREL_CHILD(WartosciZRejestruPodMenedzerem, wartosciZRejestruPodMenedzerem)

constexpr int Programow = int(std::size(Programy));

}  // namespace wybor_z_rejestru

using namespace wybor_z_rejestru;

class WartosciZRejestruTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void thePicksValuesReadWholeInEveryHerdSeatFrame_data() {
        QTest::addColumn<QSize>("ekran");
        QTest::addColumn<bool>("podMenedzerem");
        QTest::newRow("1280x800 under openbox") << QSize(1280, 800) << true;
        QTest::newRow("1024x768 under openbox") << QSize(1024, 768) << true;
        QTest::newRow("1280x800 offscreen") << QSize(1280, 800) << false;
        QTest::newRow("1024x768 offscreen") << QSize(1024, 768) << false;
    }
    void thePicksValuesReadWholeInEveryHerdSeatFrame() {
        QFETCH(QSize, ekran);
        QFETCH(bool, podMenedzerem);
        int obejrzane = 0;
        QStringList wady;
        if (podMenedzerem) {
            wady = WadyWDzieckuPodMenedzerem(ekran, QStringLiteral("WartosciZRejestruPodMenedzerem"), obejrzane);
        } else {
            const Pulpit pulpit(ekran);
            wady = wartosciZRejestru(ekran, obejrzane);
        }
        for (const QString& l : wady) qWarning("%s", qPrintable(l));
        QVERIFY2(wady.isEmpty(), qPrintable(wady.join(QLatin1Char('\n'))));
        QCOMPARE(obejrzane, Programow);
    }
};
TAVREL_TEST(WartosciZRejestruTest)

#include "test_wartosci_z_rejestru.moc"
