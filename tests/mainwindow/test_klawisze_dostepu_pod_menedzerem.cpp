// Keys typed at once after a button's access key, on a real desktop (openbox on a virtual
// display of 1280×800), made by the X server (XTEST) and queued by it behind the key as the
// clerk's keyboard queues them (Alt and the letter, then "12", handed to the server in one go):
// the tuberculosis samples' "Dodaj" (the samples of a batch saved with its herd seat and a
// sample), the CSF samples' "Dodaj" (the register opened from the main window) and the
// vaccination report's "Edytuj" (over a row of the month's report), whose work puts the focus
// in its frame itself, each opened so from the button and from the window's lists and grid,
// leave the same box holding the same text as the frame opened by a click once settled and
// "12" typed then, the window otherwise as it was; and so when the clerk clicks the report's
// "Powiat" just before the access key (the click ends with the key). The windows run in a child
// process on the display.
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
#include <QThread>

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

// The values of the window's line boxes, to be given back.
using WartosciPol = QList<QPair<QPointer<QLineEdit>, QString>>;
WartosciPol wartosciPol(QWidget* okno) {
    WartosciPol w;
    for (QLineEdit* e : okno->findChildren<QLineEdit*>()) w.append({e, e->text()});
    return w;
}

// The open frame of `okno` left by its "Anuluj", the boxes given back their `wartosci`, the
// focus on `tu`.
void zamknijRamke(QWidget* okno, const WartosciPol& wartosci, QWidget* tu) {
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
}

// The picture of the frame `b` opens by a click, "12" typed once it settled (with the texts of
// the boxes the window showed).
QStringList obrazOsiadly(QWidget* okno, QAbstractButton* b, WejscieX& poKolei, msg::Recorder& tak) {
    tak.clear();
    poKolei.kliknij(b);
    ramkaOsiadla(okno);
    poKolei.pisz(QStringLiteral("12"));
    QTest::qWait(80);
    return ObrazWpisu(okno) << tak.texts();
}

// The picture once the keys sent at once have settled (the same as `osiadly` as soon as it is).
QStringList obrazNaraz(QWidget* okno, const msg::Recorder& tak, const QStringList& osiadly) {
    ramkaOsiadla(okno);
    (void)QTest::qWaitFor([&] { return (ObrazWpisu(okno) << tak.texts()) == osiadly; }, 1000);
    return ObrazWpisu(okno) << tak.texts();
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
    const WartosciPol wartosci = wartosciPol(okno);
    const auto zamknij = [&](QWidget* tu) { zamknijRamke(okno, wartosci, tu); };
    const QStringList osiadly = obrazOsiadly(okno, b, poKolei, tak);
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
        const QStringList naraz12 = obrazNaraz(okno, tak, osiadly);
        ++otwarcia;
        if (naraz12 != osiadly)
            wady << QStringLiteral("%1/%2 from %3, try %4: \"12\" queued behind Alt+%5: %6")
                        .arg(nazwa, QString::fromLatin1(przycisk), tu->objectName()).arg(i + 1)
                        .arg(b->shortcut().toString().right(1), RozneObrazy(naraz12, osiadly));
    }
    zamknij(b);
    return wady;
}

// (tries of a click at once before the access key, or just after its keys: a fault was seen
// in two of twenty-two)
constexpr int RazyKlikuPrzedKlawiszem = 12;

// The box `pole` clicked, at once the access key of `przycisk` and "12" typed, handed to the
// server in one go or a few milliseconds apart (as a hand's keys come, the manager holding the
// click or letting it go before them): the click ends with the access key, and "12" goes
// once into the frame's focus, the box clicked keeping what it held; as the frame opened by a
// click once settled and "12" typed then.
QStringList klikPrzedKlawiszemDostepu(QWidget* okno, const QString& nazwa, const char* przycisk, const char* pole, int& proby) {
    if (const QString b = OknoDoRekiUrzednika(okno); !b.isEmpty()) return {nazwa + QStringLiteral(": ") + b};
    auto* b = okno->findChild<QAbstractButton*>(QString::fromLatin1(przycisk));
    auto* p = okno->findChild<QWidget*>(QString::fromLatin1(pole));
    if (!b || !p || !b->isVisible() || !b->isEnabled() || b->shortcut().isEmpty())
        return {nazwa + QStringLiteral(": no button %1 with an access key, or no %2").arg(QString::fromLatin1(przycisk), QString::fromLatin1(pole))};
    WejscieX naraz(false), poKolei;
    if (!naraz.blad().isEmpty()) return {naraz.blad()};
    msg::Recorder tak;
    tak.onBox = [](const msg::Box&) { return std::optional<msg::Answer>(msg::Answer::Yes); };
    const WartosciPol wartosci = wartosciPol(okno);
    const auto zamknij = [&] { zamknijRamke(okno, wartosci, p); };
    zamknij();
    const QStringList osiadly = obrazOsiadly(okno, b, poKolei, tak);
    QStringList wady;
    for (int i = 0; i < RazyKlikuPrzedKlawiszem && okno->isVisible(); ++i) {
        zamknij();
        tak.clear();
        // (the middle of the box, or its list's arrow)
        const QPoint tam = i % 4 < 2 ? p->rect().center() : QPoint(p->width() - 6, p->height() / 2);
        if (i % 2 == 0) naraz.kliknij(p, tam);
        QThread::msleep(i % 3 * 12);
        naraz.klawisz(b->shortcut()[0].key(), Qt::AltModifier);
        QThread::msleep(i % 2 * 12);
        naraz.pisz(QStringLiteral("1"));
        QThread::msleep(i % 2 * 12);
        naraz.pisz(QStringLiteral("2"));
        if (i % 2) {
            QTest::qWait(10 + i % 4 * 10);
            naraz.kliknij(p, tam);
        }
        const QStringList obraz = obrazNaraz(okno, tak, osiadly);
        ++proby;
        if (obraz != osiadly)
            wady << QStringLiteral("%1/%2, try %3: %4 clicked, \"12\" queued behind Alt+%5: %6")
                        .arg(nazwa, QString::fromLatin1(przycisk)).arg(i + 1).arg(QString::fromLatin1(pole), b->shortcut().toString().right(1),
                                                                                  RozneObrazy(obraz, osiadly));
    }
    zamknij();
    return wady;
}

// The month's vaccination report over a row of it, so that "Edytuj" opens its frame.
bool oknoSprawozdaniaSzczepien(Urzednik& u, const std::function<void(QWidget*)>& praca) {
    u.pierwszyDzien();
    const db::Okres o = db::OkresRoboczy();
    if (!prog::ComTworzBazySzczep(o)) return false;
    db::OtworzBaze(prog::SciezkaPliku(prog::PlikProgramu::Szczep, o))
        .insert(QStringLiteral("Sprawozdanie"), {{"Typ", "MC"}, {"MC", QString::number(o.data.month())}, {"KodPIW", o.kodPiw}});
    return WOknie(QStringLiteral("FormSzczepSpr"),
                  [&] { WybierzZMenu(&u.glowne(), {QStringLiteral("Raporty"), QStringLiteral("Szczepienia"), QStringLiteral("Sprawozdanie")}); },
                  praca);
}

int klikPrzedKlawiszemDostepuPrzezSerwerX(const QStringList&) {
    if (!MenedzerDziecka()) return 0;
    QStringList wady;
    int okna = 0, proby = 0;
    Urzednik u;
    if (oknoSprawozdaniaSzczepien(u, [&](QWidget* w) {
            wady << klikPrzedKlawiszemDostepu(w, QStringLiteral("FormSzczepSpr"), "ComEdytuj", "ComboPIW", proby);
        }))
        ++okna;
    else
        wady << QStringLiteral("FormSzczepSpr did not open");
    if (proby < RazyKlikuPrzedKlawiszem) wady << QStringLiteral("only %1 tries").arg(proby);
    return ZglosPodMenedzerem(wady, okna);
}
TAVREL_CHILD(KlikPrzedKlawiszemDostepuPrzezSerwerX, klikPrzedKlawiszemDostepuPrzezSerwerX)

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
    Urzednik u;
    if (oknoSprawozdaniaSzczepien(u, [&](QWidget* w) { wady << przyciskDostepu(w, QStringLiteral("FormSzczepSpr"), "ComEdytuj", otwarcia); }))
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
    // A box clicked and at once the access key and "12": the keys go once into the frame.
    void keysAfterAnAccessKeyRightAfterAClickLandOnceInTheFramesFocus() {
        SprawdzPodMenedzerem(QSize(1280, 800), QStringLiteral("KlikPrzedKlawiszemDostepuPrzezSerwerX"));
    }
};
TAVREL_TEST(KlawiszeDostepuPodMenedzeremTest)

#include "test_klawisze_dostepu_pod_menedzerem.moc"
