// Keys typed at once after a button's access key, on a real desktop (openbox on a virtual
// display of 1280×800), made by the X server (XTEST) and queued by it behind the key as the
// clerk's keyboard queues them (Alt and the letter, then "12", handed to the server in one go):
// the tuberculosis samples' "Dodaj" (the samples of a batch saved with its herd seat and a
// sample), the CSF samples' "Dodaj" (the register opened from the main window) and the
// vaccination report's "Edytuj" (over a row of the month's report), whose work puts the focus
// in its frame itself, each opened so from the button and from the window's lists and grid,
// leave the same box holding the same text as the frame opened by a click once settled and
// "12" typed then, the window otherwise as it was. The windows run in a child process on the
// display.
#include "db/programy/bazy_programow.h"
#include "db/maszyneria.h"
#include "kazde_okno.h"
#include "spacer_wspolne.h"
#include "platform/desktop/klawisze/fokus_odlozony.h"
#include "platform/desktop/klawisze/fokus_w_ramce.h"
#include "platform/desktop/okna/messages.h"
#include "support/dziecko.h"
#include "support/na_ekranie.h"
#include "support/pod_menedzerem.h"
#include "support/testmain.h"
#include "support/urzednik.h"
#include "support/wejscie_x.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QSignalBlocker>
#include <QTest>

using namespace tavrel;
using namespace tavrel::test;

namespace {

// (from the button, and from each list and grid of the window)
constexpr int RazyKlawiszaDostepu = 3;

// The window settled: the frame open, its focus landed, the keys the server sent it taken.
void ramkaOsiadla(QWidget* okno) {
    (void)QTest::qWaitFor([okno] { return OtwartaRamkaOkna(okno) && !FokusOdlozonyWToku(okno); }, 3000);
    QTest::qWait(80);
}

// The frame the button `przycisk` opens, opened by a click and the keys typed once it settled,
// then `RazyKlawiszaDostepu` times by its access key with "12" queued behind it: the same picture every time.
QStringList przyciskDostepu(QWidget* okno, const QString& nazwa, const char* przycisk, int& otwarcia) {
    QStringList wady;
    if (const QString b = OknoDoRekiUrzednika(okno); !b.isEmpty()) return {nazwa + QStringLiteral(": ") + b};
    auto* b = okno->findChild<QAbstractButton*>(QString::fromLatin1(przycisk));
    if (!b || !b->isVisible() || !b->isEnabled() || b->shortcut().isEmpty())
        return {nazwa + QStringLiteral(": no button %1 with an access key").arg(QString::fromLatin1(przycisk))};
    // where the clerk stands as she presses the access key: the button, the window's lists
    // and its grid
    QList<QPointer<QWidget>> skad{b};
    for (QWidget* w : okno->findChildren<QWidget*>())
        if ((qobject_cast<QComboBox*>(w) || qobject_cast<QAbstractItemView*>(w)) && !qobject_cast<QComboBox*>(w->parentWidget()) &&
            w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus))
            skad << w;
    WejscieX naraz(false), poKolei;
    if (!naraz.blad().isEmpty()) return {naraz.blad()};
    msg::Recorder tak;
    tak.onBox = [](const msg::Box&) { return std::optional<msg::Answer>(msg::Answer::Yes); };
    QList<QPair<QPointer<QLineEdit>, QString>> wartosci;
    for (QLineEdit* e : okno->findChildren<QLineEdit*>()) wartosci.append({e, e->text()});
    // the frame left by its "Anuluj", the boxes given back, the focus on `tu`
    const auto zamknij = [&](QWidget* tu) {
        if (QWidget* r = OtwartaRamkaOkna(okno))
            for (QAbstractButton* a : r->findChildren<QAbstractButton*>())
                if (a->isVisible() && a->isEnabled() && a->objectName().startsWith(QStringLiteral("ComAnuluj"))) {
                    a->click();
                    break;
                }
        (void)QTest::qWaitFor([&] { return !OtwartaRamkaOkna(okno); }, 2000);
        for (const auto& [e, t] : std::as_const(wartosci))
            if (e && e->text() != t) {
                const QSignalBlocker cisza(e.data());
                e->setText(t);
                e->setModified(false);
            }
        // (once the frame's leaving has given the focus back)
        QTest::qWait(150);
        if (tu) {
            tu->setFocus(Qt::TabFocusReason);
            (void)QTest::qWaitFor([tu] { return tu->hasFocus(); }, 1000);
        }
        QTest::qWait(50);
    };
    tak.clear();
    poKolei.kliknij(b);
    ramkaOsiadla(okno);
    poKolei.pisz(QStringLiteral("12"));
    QTest::qWait(80);
    const QStringList osiadly = ObrazWpisu(okno) << tak.texts();
    for (const QPointer<QWidget>& tu : std::as_const(skad))
    for (int i = 0; i < RazyKlawiszaDostepu && okno->isVisible() && tu; ++i) {
        zamknij(tu);
        if (!tu->hasFocus()) {
            wady << QStringLiteral("%1: the focus not on %2").arg(nazwa, tu->objectName());
            break;
        }
        tak.clear();
        naraz.klawisz(b->shortcut()[0].key(), Qt::AltModifier);
        naraz.pisz(QStringLiteral("12"));
        ramkaOsiadla(okno);
        (void)QTest::qWaitFor([&] { return (ObrazWpisu(okno) << tak.texts()) == osiadly; }, 1000);
        const QStringList naraz12 = ObrazWpisu(okno) << tak.texts();
        ++otwarcia;
        if (naraz12 != osiadly)
            wady << QStringLiteral("%1/%2 from %3, try %4: \"12\" queued behind Alt+%5: %6")
                        .arg(nazwa, QString::fromLatin1(przycisk), tu->objectName()).arg(i + 1)
                        .arg(b->shortcut().toString().right(1), RozneObrazy(naraz12, osiadly));
    }
    zamknij(b);
    return wady;
}

int klawiszeDostepuPrzezSerwerX(const QStringList&) {
    if (!MenedzerDziecka()) return 0;
    QStringList wady;
    int okna = 0, otwarcia = 0;
    // the tuberculosis samples of a batch, the classical swine fever register
    for (const QString& nazwa : {QStringLiteral("FormBadanieGr"), QStringLiteral("FormProbkaCSF14")}) {
        Urzednik u;
        if (OknoProbekZeSwojaRamka(u, nazwa, [&](QWidget* w) {
                wady << przyciskDostepu(w, nazwa, "ComDodajPr", otwarcia);
                KlikNaSrodku(w, "ComZamk");
            }))
            ++okna;
        else
            wady << nazwa + QStringLiteral(" not reached");
    }
    // the month's vaccination report over a row of it, so that "Edytuj" opens its frame
    Urzednik u;
    u.pierwszyDzien();
    const db::Okres o = db::OkresRoboczy();
    if (!prog::ComTworzBazySzczep(o)) return ZglosPodMenedzerem({QStringLiteral("no vaccination file made")}, okna);
    db::OtworzBaze(prog::SciezkaPliku(prog::PlikProgramu::Szczep, o))
        .insert(QStringLiteral("Sprawozdanie"), {{"Typ", "MC"}, {"MC", QString::number(o.data.month())}, {"KodPIW", o.kodPiw}});
    if (WOknie(QStringLiteral("FormSzczepSpr"),
               [&] { WybierzZMenu(&u.glowne(), {QStringLiteral("Raporty"), QStringLiteral("Szczepienia"), QStringLiteral("Sprawozdanie")}); },
               [&](QWidget* w) { wady << przyciskDostepu(w, QStringLiteral("FormSzczepSpr"), "ComEdytuj", otwarcia); }))
        ++okna;
    else
        wady << QStringLiteral("FormSzczepSpr did not open");
    if (otwarcia < 8 * RazyKlawiszaDostepu) wady << QStringLiteral("only %1 openings by an access key").arg(otwarcia);
    return ZglosPodMenedzerem(wady, okna);
}
TAVREL_CHILD(KlawiszeDostepuPrzezSerwerX, klawiszeDostepuPrzezSerwerX)

}  // namespace

class KlawiszeDostepuPodMenedzeremTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void keysQueuedBehindAnAccessKeyLandOnceInTheFramesFocus() {
        SprawdzPodMenedzerem(QSize(1280, 800), QStringLiteral("KlawiszeDostepuPrzezSerwerX"), 3);
    }
};
TAVREL_TEST(KlawiszeDostepuPodMenedzeremTest)

#include "test_klawisze_dostepu_pod_menedzerem.moc"
