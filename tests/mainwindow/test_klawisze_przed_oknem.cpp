// The keys a clerk types at once after opening a window from the main window (its entry's
// shortcut, then the first value, while the window is still being built and its lists filled)
// go where the same keys go once the window has settled: into the control its first focus
// lands on, in their order, a Tab among them moving on from there; never into the control the
// window system gave the focus to before the window's own first focus, into the window itself,
// nor lost. Over every window the main window opens by name, each opened twice on a fresh
// installation: the keys once handed to it at the loop's first turn after it showed (as the
// window system hands over the keys it queued while the window was built), once a key at a
// time after it has settled, the two pictures compared.
#include "kazde_okno.h"
#include "platform/desktop/klawisze/fokus_w_ramce.h"
#include "platform/desktop/okna/messages.h"
#include "platform/desktop/podglad_zdarzen.h"
#include "support/na_ekranie.h"
#include "support/testmain.h"

#include <QApplication>
#include <QHash>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <memory>

using namespace tavrel;

namespace {

// Each key through the window as the window system delivers it (to the control with its
// focus, else to the window itself), the loop turning between them where `poKolei` (and not
// at all else, as QTest's keys through a window would turn it).
void przezOkno(QWidget* okno, const QString& klawisze, bool poKolei) {
    for (const QChar c : klawisze) {
        if (!okno || !okno->windowHandle()) return;
        const int k = c == u'\t' ? int(Qt::Key_Tab) : int(c.toUpper().unicode());
        const QString tekst = c == u'\t' ? QString() : QString(c);
        for (const QEvent::Type t : {QEvent::KeyPress, QEvent::KeyRelease}) qt_handleKeyEvent(okno->windowHandle(), t, k, Qt::NoModifier, tekst);
        if (poKolei) QApplication::processEvents();
    }
}

// The window settled: its opening's events done and the focus in it.
void osiadle(QWidget* okno) {
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
    for (int i = 0; i < 50 && okno && !(QApplication::focusWidget() && QApplication::focusWidget()->window() == okno); ++i)
        QTest::qWait(5);
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
}

// Records the messages of the first window of the program shown after it is armed from its
// showing on (both ways alike: what its opening says is in both pictures), and hands it the
// keys at the loop's next turn where `naraz`: seeing the showing as the window does, after the
// program's guards.
class KlawiszePoPokazaniu : public PodgladZdarzen {
public:
    QString klawisze;
    QPointer<QWidget> okno;
    std::unique_ptr<msg::Recorder> komunikaty;
    bool uzbrojony = false;
    bool naraz = false;

protected:
    void zdarzenie(QObject* o, QEvent* e) override {
        if (!uzbrojony || e->type() != QEvent::Show || e->spontaneous() || !o->isWidgetType()) return;
        auto* w = static_cast<QWidget*>(o);
        if (!fokusramek::OknoProgramu(w)) return;
        uzbrojony = false;
        okno = w;
        komunikaty = std::make_unique<msg::Recorder>();
        komunikaty->onBox = [](const msg::Box&) { return std::optional<msg::Answer>(msg::Answer::Yes); };
        if (naraz) QTimer::singleShot(0, this, [this] { przezOkno(okno, klawisze, false); });
    }
};

// What every window shows after the keys, by name: typed at once (`naraz`) or once settled.
QHash<QString, QStringList> obrazy(const QString& klawisze, bool naraz, QStringList& wady) {
    QHash<QString, QStringList> wynik;
    KlawiszePoPokazaniu straz;
    straz.klawisze = klawisze;
    straz.naraz = naraz;
    straz.uzbrojony = true;
    test::KazdeOkno(0, 1, [&](QWidget* w, const QString& nazwa) {
        if (straz.okno != w) wady << QStringLiteral("%1: another window shown first").arg(nazwa);
        if (!naraz) {
            osiadle(w);
            przezOkno(w, klawisze, true);
        }
        osiadle(w);
        QStringList obraz = test::ObrazWpisu(w);
        if (straz.komunikaty) obraz << straz.komunikaty->texts();
        wynik.insert(nazwa, obraz);
        straz.komunikaty.reset();
        straz.uzbrojony = true;
    });
    straz.podgladaj(false);
    return wynik;
}

}  // namespace

class KlawiszePrzedOknemTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void keysTypedAsAWindowOpensGoWhereItsFirstFocusLands_data() {
        QTest::addColumn<QString>("klawisze");
        QTest::newRow("12, Tab, 3") << "12\t3";
    }
    void keysTypedAsAWindowOpensGoWhereItsFirstFocusLands() {
        QFETCH(QString, klawisze);
        QStringList wady;
        const QHash<QString, QStringList> osiadly = obrazy(klawisze, false, wady);
        const QHash<QString, QStringList> naraz = obrazy(klawisze, true, wady);
        for (auto it = osiadly.cbegin(); it != osiadly.cend(); ++it) {
            const QStringList n = naraz.value(it.key());
            if (n == it.value()) continue;
            wady << QStringLiteral("%1: \"%2\" typed as it opened: %3").arg(it.key(), klawisze, test::RozneObrazy(n, it.value()));
        }
        for (const QString& w : std::as_const(wady)) qInfo("%s", qPrintable(w));
        qInfo("%lld windows", static_cast<long long>(osiadly.size()));
        QVERIFY2(wady.isEmpty(), qPrintable(wady.join('\n')));
        QCOMPARE(naraz.size(), osiadly.size());
        QVERIFY(osiadly.size() > 20);
    }
};
TAVREL_TEST(KlawiszePrzedOknemTest)

#include "test_klawisze_przed_oknem.moc"
