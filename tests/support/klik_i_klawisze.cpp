#include "support/klik_i_klawisze.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QSpontaneKeyEvent>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <iterator>
#include <utility>

namespace tavrel::test {

namespace {

// The window system's clock: ahead of QTest's own stamps of its clicks, which are moved past
// it again, so that no click of either is read as the second of a double click.
ulong zegar() {
    static ulong czas = 0;
    czas = std::max<ulong>(czas, ulong(QTest::lastMouseTimestamp)) + 1000;
    QTest::lastMouseTimestamp = int(czas + 1000);
    return czas;
}

// The key through the window with the focus now (the active popup's, else the focus
// window's), as the window system's keys go: first looked for among the shortcuts (an access
// key presses its button), else to the control with the focus.
void klawisz(int kod, Qt::KeyboardModifiers mod, const QString& tekst, QEvent::Type typ, ulong czas) {
    QWindow* okno = QGuiApplication::focusWindow();
    if (QWidget* p = QApplication::activePopupWidget()) okno = p->windowHandle();
    if (!okno) return;
    if (typ == QEvent::KeyPress)
        if (QObject* f = okno->focusObject(); f && qt_sendShortcutOverrideEvent(f, czas, kod, mod, tekst)) return;
    // (a scan code of the keyboard's, as every key of the window system carries)
    const quint32 skan = 8 + quint32(kod & 0x7f);
    QKeyEvent e(typ, kod, mod, skan, quint32(kod), 0, tekst);
    e.setTimestamp(czas);
    QSpontaneKeyEvent::setSpontaneous(&e);
    QApplication::instance()->notify(okno, &e);
}

// The keys pressed and let go in turn, each modifier it is typed with pressed before it and
// let go after it, stamped from `od` on.
void przezOkno(const QList<KlawiszOkna>& klawisze, ulong od) {
    static const std::pair<Qt::KeyboardModifier, int> modyfikatory[] = {
        {Qt::ShiftModifier, Qt::Key_Shift}, {Qt::ControlModifier, Qt::Key_Control}, {Qt::AltModifier, Qt::Key_Alt}};
    for (const KlawiszOkna& k : klawisze) {
        Qt::KeyboardModifiers wcisniete;
        for (const auto& [m, kod] : modyfikatory)
            if (k.modyfikatory & m) {
                klawisz(kod, wcisniete, QString(), QEvent::KeyPress, od++);
                wcisniete |= m;
            }
        klawisz(k.kod, k.modyfikatory, k.tekst, QEvent::KeyPress, od++);
        klawisz(k.kod, k.modyfikatory, k.tekst, QEvent::KeyRelease, od++);
        for (auto m = std::rbegin(modyfikatory); m != std::rend(modyfikatory); ++m)
            if (k.modyfikatory & m->first) klawisz(m->second, wcisniete, QString(), QEvent::KeyRelease, od++), wcisniete &= ~m->first;
    }
}

}  // namespace

QList<KlawiszOkna> KlawiszeTekstu(const QString& tekst) {
    QList<KlawiszOkna> k;
    for (const QChar c : tekst) {
        const char16_t u = c.toUpper().unicode();
        int kod = Qt::Key_unknown;
        if ((u >= u'A' && u <= u'Z') || (u >= u'0' && u <= u'9') || u == u' ') kod = int(u);
        k << KlawiszOkna{kod, c.isUpper() && kod != Qt::Key_unknown ? Qt::ShiftModifier : Qt::NoModifier, QString(c)};
    }
    return k;
}

void KlikIKlawisze(QWidget* cel, const QList<KlawiszOkna>& klawisze, KolejnoscKliku kolejnosc, QPoint gdzie,
                   const std::function<void()>& wstrzymanie) {
    const QPointer<QWidget> w = cel;
    QWidget* oknoCelu = cel->window();
    QWindow* okno = oknoCelu->windowHandle();
    if (!okno) return;
    if (gdzie == QPoint(-1, -1)) gdzie = cel->rect().center();
    const QPoint wOknie = cel->mapTo(oknoCelu, gdzie);
    const QPoint naEkranie = cel->mapToGlobal(gdzie);
    const ulong czas = zegar();
    const auto kliknij = [&] {
        qt_handleMouseEvent(okno, wOknie, naEkranie, Qt::LeftButton, Qt::LeftButton, QEvent::MouseButtonPress, Qt::NoModifier,
                            int(czas));
        qt_handleMouseEvent(okno, wOknie, naEkranie, Qt::NoButton, Qt::LeftButton, QEvent::MouseButtonRelease, Qt::NoModifier,
                            int(czas + 1));
    };
    if (kolejnosc == KolejnoscKliku::PoKolei) kliknij();
    // (stamped after the click either way)
    przezOkno(klawisze, czas + 2);
    if (kolejnosc != KolejnoscKliku::KlikWstrzymany) return;
    if (wstrzymanie) wstrzymanie();
    kliknij();
}

void KlawiszePrzezOkno(const QList<KlawiszOkna>& klawisze) { przezOkno(klawisze, zegar()); }

void Osiadz() {
    for (int i = 0; i < 4; ++i) QApplication::processEvents();
}

}  // namespace tavrel::test
