// The clerk's own keys and pointer on a real desktop (openbox on a virtual display of
// 1280×800), made by the X server and delivered by it and the window manager, never sent to
// a widget by the test: "Dodaj" of the serology sample window pressed by its access key Alt+D,
// by Space or by a click, with "12" typed at once after it, leaves the keys after the ear
// tag's "PL005"; the rabies sample's sex typed with its completions standing open under the
// list, one click on "Zapisz" saves it ("samica") or refuses it ("Samiec") at once. The windows
// run in a child process on the display.
#include "platform/desktop/klawisze/fokus_odlozony.h"
#include "support/dziecko.h"
#include "support/pod_menedzerem.h"
#include "support/testmain.h"
#include "support/wejscie_x.h"
#include "test_badanie_wspolne.h"
#include "test_wsc_wspolne.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QGroupBox>

using namespace tavrel;
using namespace tavrel::test;

namespace {

// The window shown, framed by the manager, active, its first focus landed; empty, else why not.
QString naPulpicie(QWidget* okno) {
    okno->show();
    if (RamkaNaEkranie(okno).isEmpty()) return QStringLiteral("the window not framed");
    okno->activateWindow();
    if (!QTest::qWaitForWindowActive(okno)) return QStringLiteral("the window not active");
    (void)QTest::qWaitFor([okno] { return !FokusOdlozonyWToku(okno); }, 2000);
    return {};
}

// "Dodaj" pressed as `jak` says, "12" typed at once: what is wrong with the ear tag then.
QStringList dodajIPisz(WejscieX& x, const QString& jak) {
    const QString stan = QStringLiteral("Dodaj by %1, \"12\" at once: ").arg(jak);
    Probki p;
    p.otworz();
    if (const QString b = naPulpicie(&p.w); !b.isEmpty()) return {stan + b};
    auto* dodaj = p.w.findChild<QPushButton*>(QStringLiteral("ComDodajPr"));
    if (jak == u"Alt+D") {
        x.klawisz(Qt::Key_D, Qt::AltModifier);
    } else if (jak == u"Space") {
        dodaj->setFocus(Qt::TabFocusReason);
        x.klawisz(Qt::Key_Space);
    } else {
        x.kliknij(dodaj);
    }
    x.pisz(QStringLiteral("12"));
    QLineEdit* kolczyk = p.pole("TextNrKolczyka");
    (void)QTest::qWaitFor([&] { return kolczyk->text() == QLatin1String("PL00512"); }, 3000);
    QTest::qWait(50);
    QStringList wady;
    if (kolczyk->text() != QLatin1String("PL00512"))
        wady << stan + QStringLiteral("the ear tag holds \"%1\"").arg(kolczyk->text());
    if (!p.ramkaOtwarta()) wady << stan + QStringLiteral("no frame open");
    return wady;
}

// The sex typed by the keys, its completions standing open, "Zapisz" clicked once: the save
// or the refusal, at once.
QStringList zapiszPrzyDopelnieniu(WejscieX& x, const QString& plec, const QString& odmowa) {
    const QString stan = QStringLiteral("\"%1\" typed, Zapisz clicked: ").arg(plec);
    Wsc s;
    Wsc::partia(g().BazaProgramu, 4);
    s.otworz();
    if (const QString b = naPulpicie(s.okno); !b.isEmpty()) return {stan + b};
    s.klik("ComDodajG");
    s.wypelnijProbke();
    QComboBox* lista = s.combo("ComboPlec");
    x.kliknij(lista->lineEdit());
    lista->lineEdit()->selectAll();
    x.pisz(plec);
    QAbstractItemView* dopelnienia = lista->lineEdit()->completer()->popup();
    if (!QTest::qWaitFor([&] { return dopelnienia->isVisible(); }, 3000)) return {stan + QStringLiteral("no completions shown")};
    s.fx.messages.clear();
    x.kliknij(s.c<QPushButton>("ComZapiszFrNaPIW"));
    const bool zapisane = QTest::qWaitFor(
        [&] { return !s.fx.messages.texts().isEmpty() || Wsc::ile(g().BazaProgramu, "Badanie") > 0; }, 3000);
    QTest::qWait(50);
    QStringList wady;
    if (!zapisane) wady << stan + QStringLiteral("nothing saved nor refused");
    if (dopelnienia->isVisible()) wady << stan + QStringLiteral("the completions still shown");
    const QStringList teksty = s.fx.messages.texts();
    if (teksty != (odmowa.isEmpty() ? QStringList() : QStringList{odmowa}))
        wady << stan + QStringLiteral("boxes [%1]").arg(teksty.join(QStringLiteral(" | ")));
    if (Wsc::ile(g().BazaProgramu, "Badanie") != (odmowa.isEmpty() ? 1 : 0))
        wady << stan + QStringLiteral("%1 samples saved").arg(Wsc::ile(g().BazaProgramu, "Badanie"));
    if (lista->currentText() != plec && !odmowa.isEmpty()) wady << stan + QStringLiteral("the list holds \"%1\"").arg(lista->currentText());
    return wady;
}

int klawiszePrzezSerwerX(const QStringList&) {
    if (!MenedzerDziecka()) return 0;
    WejscieX x;
    if (!x.blad().isEmpty()) return ZglosPodMenedzerem({x.blad()}, 0);
    QStringList wady;
    int obejrzane = 0;
    for (const char* jak : {"Alt+D", "Space", "a click"}) {
        wady << dodajIPisz(x, QString::fromLatin1(jak));
        ++obejrzane;
    }
    wady << zapiszPrzyDopelnieniu(x, QStringLiteral("samica"), QString());
    wady << zapiszPrzyDopelnieniu(x, QStringLiteral("Samiec"), QStringLiteral("Wybierz płeć: samiec lub samica"));
    obejrzane += 2;
    return ZglosPodMenedzerem(wady, obejrzane);
}
TAVREL_CHILD(KlawiszePrzezSerwerX, klawiszePrzezSerwerX)

}  // namespace

class KlawiszePodMenedzeremTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void keysAndClicksOfTheClerkLandWhereTheyAreMeantOnADesktop() {
        SprawdzPodMenedzerem(QSize(1280, 800), QStringLiteral("KlawiszePrzezSerwerX"), 5);
    }
};
TAVREL_TEST(KlawiszePodMenedzeremTest)

#include "test_klawisze_pod_menedzerem.moc"
