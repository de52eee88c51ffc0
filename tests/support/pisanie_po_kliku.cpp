#include "support/pisanie_po_kliku.h"

#include "platform/desktop/klawisze/fokus_w_ramce.h"
#include "platform/desktop/okna/messages.h"
#include "support/klik_i_klawisze.h"
#include "support/na_ekranie.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QTimer>

namespace tavrel::test {

namespace {

// The line box of a box the clerk types into (a typed list's own), none for a multi-line box.
QLineEdit* liniaPola(QWidget* w) {
    if (auto* c = qobject_cast<QComboBox*>(w)) return c->isEditable() ? c->lineEdit() : nullptr;
    return qobject_cast<QLineEdit*>(w);
}

// Whether the clerk types into `w`, a control of the state's Tab order, and clicks it.
bool doPisania(QWidget* w) {
    if (auto* p = qobject_cast<QPlainTextEdit*>(w)) return !p->isReadOnly();
    QLineEdit* e = liniaPola(w);
    if (!e || e->isReadOnly() || !e->inputMask().isEmpty()) return false;
    for (const QWidget* p = w->parentWidget(); p && !p->isWindow(); p = p->parentWidget())
        if (qobject_cast<const QAbstractSpinBox*>(p) || qobject_cast<const QAbstractItemView*>(p)) return false;
    return true;
}

QString tekst(QWidget* w) {
    if (auto* p = qobject_cast<QPlainTextEdit*>(w)) return p->toPlainText();
    QLineEdit* e = liniaPola(w);
    return e ? e->text() : QString();
}

// What the window's boxes and lists hold, given back with their signals held (what the typing
// set off meanwhile is the window's own).
struct Wartosci {
    QList<QPair<QPointer<QLineEdit>, QPair<QString, bool>>> linie;
    QList<QPair<QPointer<QPlainTextEdit>, QString>> uwagi;
    QList<QPair<QPointer<QComboBox>, int>> listy;

    explicit Wartosci(QWidget* okno) {
        for (QLineEdit* e : okno->findChildren<QLineEdit*>()) linie.append({e, {e->text(), e->isModified()}});
        for (QPlainTextEdit* p : okno->findChildren<QPlainTextEdit*>()) uwagi.append({p, p->toPlainText()});
        for (QComboBox* c : okno->findChildren<QComboBox*>()) listy.append({c, c->currentIndex()});
    }
    void oddaj() const {
        for (const auto& [c, i] : listy)
            if (c && c->currentIndex() != i) {
                const QSignalBlocker cisza(c.data());
                c->setCurrentIndex(i);
            }
        for (const auto& [e, w] : linie)
            if (e && (e->text() != w.first || e->isModified() != w.second)) {
                const QSignalBlocker cisza(e.data());
                e->setText(w.first);
                e->setModified(w.second);
            }
        for (const auto& [p, t] : uwagi)
            if (p && p->toPlainText() != t) {
                const QSignalBlocker cisza(p.data());
                p->setPlainText(t);
            }
    }
};

// Where a click puts the cursor at the start of the box's text: the line box's left end (a
// multi-line box's viewport's corner), so that the keys make a value the box takes ("12" at
// the end of an amount would give it four places).
QWidget* celKliku(QWidget* w) {
    if (auto* p = qobject_cast<QPlainTextEdit*>(w)) return p->viewport();
    QLineEdit* e = liniaPola(w);
    return e ? static_cast<QWidget*>(e) : w;
}
QPoint miejsceKliku(QWidget* w) {
    QWidget* c = celKliku(w);
    if (qobject_cast<QPlainTextEdit*>(w)) return {2, 2};
    return {2, c->height() / 2};
}

// The box `w` brought into view in its scroll area, as the clerk scrolls to it before she
// clicks it; whether the click lands on it there.
bool naWidoku(QWidget* w, QWidget* okno) {
    for (QWidget* p = w->parentWidget(); p && p != okno; p = p->parentWidget())
        if (auto* s = qobject_cast<QScrollArea*>(p)) s->ensureWidgetVisible(w);
    Osiadz();
    QWidget* c = celKliku(w);
    const QWidget* pod = okno->childAt(c->mapTo(okno, miejsceKliku(w)));
    return pod && (pod == c || c->isAncestorOf(pod));
}

// The box given back what it held, with its signals, as the program puts a value in.
void oddajPole(QWidget* w, const Wartosci& wartosci) {
    if (auto* p = qobject_cast<QPlainTextEdit*>(w)) {
        for (const auto& [u, t] : wartosci.uwagi)
            if (u == p) p->setPlainText(t);
        return;
    }
    QLineEdit* e = liniaPola(w);
    for (const auto& [l, t] : wartosci.linie)
        if (l == e) {
            e->setText(t.first);
            e->setModified(t.second);
        }
}

// Whether the focus stands in the box `w` (a typed list's own line box counts).
bool fokusWPolu(const QWidget* w) {
    const QWidget* f = QApplication::focusWidget();
    return f && (f == w || w->isAncestorOf(f));
}

}  // namespace

QList<QWidget*> PolaPisaniaStanu(QWidget* okno) {
    QWidget* ramka = OtwartaRamkaOkna(okno);
    QList<QWidget*> pisane;
    for (QWidget* w : PolaRamkiWKolejnosci(ramka ? ramka : okno))
        if (doPisania(w)) pisane << w;
    return pisane;
}

QWidget* CelKlikuPola(QWidget* pole) { return celKliku(pole); }
QPoint MiejsceKlikuPola(QWidget* pole) { return miejsceKliku(pole); }
bool PoleNaWidoku(QWidget* pole, QWidget* okno) { return naWidoku(pole, okno); }
QString TekstPola(QWidget* pole) { return tekst(pole); }

QStringList WadyPisaniaPoKliku(QWidget* okno, const QString& stan, int* pola) {
    QStringList wady;
    Osiadz();
    if (!okno->isVisible()) return wady;
    const QList<QWidget*> pisane = PolaPisaniaStanu(okno);
    if (pisane.size() < 2) return wady;
    msg::Recorder cicho;
    // (a window the leaving of a box opens, a register to choose from, closed at once)
    QTimer zamykanie;
    zamykanie.setInterval(10);
    QObject::connect(&zamykanie, &QTimer::timeout, [okno] {
        QWidget* m = QApplication::activeModalWidget();
        if (!m || m == okno) return;
        if (auto* d = qobject_cast<QDialog*>(m)) d->reject();
        else m->close();
    });
    zamykanie.start();
    const Wartosci wartosci(okno);
    QWidget* przed = okno->focusWidget();
    const QList<KlawiszOkna> dwanascie = KlawiszeTekstu(QStringLiteral("12"));
    const auto odPola = [&](QWidget* a) {
        wartosci.oddaj();
        okno->activateWindow();
        QApplication::setActiveWindow(okno);
        a->setFocus(Qt::TabFocusReason);
        Osiadz();
    };
    for (qsizetype i = 0; i < pisane.size() && okno->isVisible(); ++i) {
        QWidget* a = pisane[i];
        QWidget* b = pisane[(i + 1) % pisane.size()];
        if (!a->isVisible() || !b->isVisible() || !a->isEnabled() || !b->isEnabled()) continue;
        odPola(a);
        if (!fokusWPolu(a) || !naWidoku(b, okno)) continue;
        const QString wA = tekst(a);
        cicho.clear();
        KlikIKlawisze(celKliku(b), dwanascie, KolejnoscKliku::KlikWstrzymany, miejsceKliku(b));
        Osiadz();
        const QString naraz = tekst(b);
        const bool wB = fokusWPolu(b);
        const QString poA = tekst(a);
        bool odmowa = !cicho.entries.isEmpty();
        // once settled, from the same steps of the window: the keys into the box left and
        // taken back from it (as the program takes back keys that overtook a click), then the
        // click alone, the keys a key at a time as the loop turns
        odPola(a);
        cicho.clear();
        const QString bPrzed = tekst(b);
        for (const KlawiszOkna& k : dwanascie) {
            KlawiszePrzezOkno({k});
            Osiadz();
        }
        oddajPole(a, wartosci);
        Osiadz();
        // (a box the window fills from the one left, as a total from its parts: what it
        // holds as the keys come depends on when the window formed it)
        const bool pochodne = tekst(b) != bPrzed;
        if (!naWidoku(b, okno)) continue;
        KlikIKlawisze(celKliku(b), {}, KolejnoscKliku::PoKolei, miejsceKliku(b));
        Osiadz();
        for (const KlawiszOkna& k : dwanascie) {
            KlawiszePrzezOkno({k});
            Osiadz();
        }
        const QString osiadly = tekst(b);
        const bool osiadlyWB = fokusWPolu(b);
        // (a value the window refused sends the focus and the keys to the box it names)
        odmowa |= !cicho.entries.isEmpty();
        if (pola) ++*pola;
        QStringList wada;
        if (poA != wA) wada << QStringLiteral("%1 left holds \"%2\", not \"%3\"").arg(OpisKontrolki(a), poA, wA);
        if (wB != osiadlyWB && !odmowa) wada << QStringLiteral("the focus on %1").arg(QApplication::focusWidget() ? OpisKontrolki(QApplication::focusWidget()) : QStringLiteral("nothing"));
        if (naraz != osiadly && !odmowa && !pochodne) wada << QStringLiteral("%1 holds \"%2\", once settled \"%3\"").arg(OpisKontrolki(b), naraz, osiadly);
        if (!wada.isEmpty())
            wady << QStringLiteral("%1: \"12\" typed at once after a click on %2 from %3: %4")
                        .arg(stan, OpisKontrolki(b), OpisKontrolki(a), wada.join(QStringLiteral("; ")));
    }
    wartosci.oddaj();
    if (przed && okno->isVisible()) przed->setFocus(Qt::OtherFocusReason);
    Osiadz();
    return wady;
}

}  // namespace tavrel::test
