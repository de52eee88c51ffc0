#include "platform/fokus_w_ramce.h"

#include "platform/kolejnosc_ramki.h"

#include <QAbstractButton>
#include <QWidget>

namespace tavrel {

namespace {

bool doTabu(const QWidget* w, const QWidget* ramka) {
    return w->isVisibleTo(ramka) && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus) && !w->focusProxy();
}

// The control Tab (or Shift+Tab) reaches from `w` in its window: the next one of the focus
// chain that takes Tab.
QWidget* obok(QWidget* w, bool wstecz) {
    QWidget* okno = w->window();
    for (QWidget* n = wstecz ? w->previousInFocusChain() : w->nextInFocusChain(); n && n != w;
         n = wstecz ? n->previousInFocusChain() : n->nextInFocusChain())
        if (n != okno && n->window() == okno && doTabu(n, okno)) return n;
    return nullptr;
}

}  // namespace

bool RamkaOtwartaDoWpisu(const QWidget* ramka) {
    if (!ramka->isVisible()) return false;
    for (const QAbstractButton* b : ramka->findChildren<QAbstractButton*>())
        if (b->isVisibleTo(ramka) && b->isEnabled() && PrzyciskKonczacy(b)) return true;
    return false;
}

QList<QWidget*> PolaRamkiWKolejnosci(const QWidget* ramka) {
    QList<QWidget*> p;
    QWidget* okno = ramka->window();
    for (QWidget* w = okno->nextInFocusChain(); w && w != okno && !p.contains(w); w = w->nextInFocusChain())
        if (ramka->isAncestorOf(w) && doTabu(w, ramka)) p << w;
    return p;
}

void FokusDoRamki(QWidget* ramka) {
    if (!ramka->isVisible()) return;
    QWidget* f = ramka->window()->focusWidget();
    if (f && ramka->isAncestorOf(f) && f->isVisible() && f->isEnabled()) return;
    const QList<QWidget*> p = PolaRamkiWKolejnosci(ramka);
    if (!p.isEmpty()) p.first()->setFocus(Qt::OtherFocusReason);
}

bool TabWRamce(QWidget* ramka, QWidget* w, bool wstecz) {
    if (!ramka->isVisible() || !ramka->isAncestorOf(w)) return false;
    QWidget* dalej = obok(w, wstecz);
    if (dalej && ramka->isAncestorOf(dalej)) return false;
    const QList<QWidget*> p = PolaRamkiWKolejnosci(ramka);
    if (p.isEmpty()) return false;
    QWidget* cel = wstecz ? p.last() : p.first();
    cel->setFocus(wstecz ? Qt::BacktabFocusReason : Qt::TabFocusReason);
    return true;
}

}  // namespace tavrel
