// Keys typed at once after a button's access key, on a real desktop (openbox on a virtual
// display of 1280×800), made by the X server (XTEST) and queued by it behind the key as the
// clerk's keyboard queues them (Alt and the letter, then "12", handed to the server in one go):
// the tuberculosis samples' "Dodaj", the CSF samples' "Dodaj" and the vaccination report's
// "Edytuj", each opened so seven times over, leave the same box holding the same text as the
// frame opened by a click once settled and "12" typed then, the window otherwise as it was.
// The windows run in a child process on the display.
#include "db/programy/bazy_programow.h"
#include "db/maszyneria.h"
#include "kazde_okno.h"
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
#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QSignalBlocker>
#include <QTest>

using namespace tavrel;
using namespace tavrel::test;

namespace {

constexpr int RazyKlawiszaDostepu = 7;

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
    WejscieX naraz(false), poKolei;
    if (!naraz.blad().isEmpty()) return {naraz.blad()};
    msg::Recorder tak;
    tak.onBox = [](const msg::Box&) { return std::optional<msg::Answer>(msg::Answer::Yes); };
    QList<QPair<QPointer<QLineEdit>, QString>> wartosci;
    for (QLineEdit* e : okno->findChildren<QLineEdit*>()) wartosci.append({e, e->text()});
    // the frame left by its "Anuluj", the boxes given back, the focus back on the button
    const auto zamknij = [&] {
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
        b->setFocus(Qt::TabFocusReason);
        QTest::qWait(50);
    };
    tak.clear();
    poKolei.kliknij(b);
    ramkaOsiadla(okno);
    poKolei.pisz(QStringLiteral("12"));
    QTest::qWait(80);
    const QStringList osiadly = ObrazWpisu(okno) << tak.texts();
    for (int i = 0; i < RazyKlawiszaDostepu && okno->isVisible(); ++i) {
        zamknij();
        tak.clear();
        naraz.klawisz(b->shortcut()[0].key(), Qt::AltModifier);
        naraz.pisz(QStringLiteral("12"));
        ramkaOsiadla(okno);
        (void)QTest::qWaitFor([&] { return (ObrazWpisu(okno) << tak.texts()) == osiadly; }, 1000);
        const QStringList naraz12 = ObrazWpisu(okno) << tak.texts();
        ++otwarcia;
        if (naraz12 != osiadly)
            wady << QStringLiteral("%1/%2, try %3: \"12\" queued behind Alt+%4: %5")
                        .arg(nazwa, QString::fromLatin1(przycisk)).arg(i + 1)
                        .arg(b->shortcut().toString().right(1), RozneObrazy(naraz12, osiadly));
    }
    zamknij();
    return wady;
}

int klawiszeDostepuPrzezSerwerX(const QStringList&) {
    if (!MenedzerDziecka()) return 0;
    QStringList wady;
    int okna = 0, otwarcia = 0;
    okna += KazdeOkno(0, 1, [&](QWidget* w, const QString& nazwa) {
        wady << przyciskDostepu(w, nazwa, "ComDodajPr", otwarcia);
    }, {QStringLiteral("FormBadanieGr"), QStringLiteral("FormProbkaCSF14")});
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
    if (otwarcia < 3 * RazyKlawiszaDostepu) wady << QStringLiteral("only %1 openings by an access key").arg(otwarcia);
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
