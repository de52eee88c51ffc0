#include "platform/desktop/klawisze/lista_bez_wyboru.h"

#include <QApplication>
#include <QComboBox>
#include <QCompleter>
#include <QLineEdit>
#include <QSignalBlocker>

namespace tavrel {

namespace {

// The property of a completer whose list matches what is typed in any case, made to match
// the exact case alone while its box is left (BezWyboruPrzyWyjsciu).
constexpr char WKazdejWielkosci[] = "tavrelWKazdejWielkosci";

// A typed list whose text is blank (the window cleared it, the clerk erased it) holds no
// choice: its index goes too, quietly (nothing was chosen), so that the first Down picks its
// first entry and the list opens with nothing marked, as a list never chosen from does. Qt
// keeps the index of the entry last shown, and Down would go on from there to the next. A
// blank entry of its own stays chosen: it is what the list shows.
void bezWyboru(QComboBox* c) {
    if (!c->isEditable() || c->currentIndex() < 0 || !c->currentText().isEmpty() || c->itemText(c->currentIndex()).isEmpty()) return;
    const QSignalBlocker cicho(c);
    c->setCurrentIndex(-1);
}

// The property of a list already watched for a blank text.
constexpr char PilnowanaLista[] = "tavrelBezWyboru";

}  // namespace

// A typed list being left (Tab, a click elsewhere, a save by its key, a window coming up over
// it, its own drop-down opening) keeps its text as typed and makes no choice. Qt takes the
// leaving for a choice of the entry its text names in any case ("Samiec" becomes the entry
// "samiec") and emits it, and what a choice runs (the lists it fills, the focus it sends on)
// would run on a mere pass through the list: the focus one box past the one clicked, a list
// whose text must be one of its entries given the entry for another text. So, before Qt sees
// the leaving: a text that is an entry as it stands stands on that entry, quietly; a text
// that is none holds no choice (the entry last chosen no longer shows), quietly too, and Qt
// matches it in its exact case alone until the box has the focus again (its completer's case,
// which the matching follows). Only the clerk's own pick (Down onto an entry, Enter in the
// open list, a click on an entry) chooses.
void BezWyboruPrzyWyjsciu(QComboBox* c, Qt::FocusReason powod) {
    if (!c || !c->isEditable() || !c->lineEdit()) return;
    QLineEdit* e = c->lineEdit();
    // (its own completion list coming up as the clerk types leaves nothing: the box types on)
    if (powod == Qt::PopupFocusReason && e->completer() && QApplication::activePopupWidget() == e->completer()->popup()) return;
    if (QCompleter* d = e->completer(); d && d->caseSensitivity() == Qt::CaseInsensitive) {
        d->setProperty(WKazdejWielkosci, true);
        d->setCaseSensitivity(Qt::CaseSensitive);
    }
    const QString tekst = e->text();
    if (tekst.isEmpty() || c->itemText(c->currentIndex()) == tekst) return;
    const int i = c->findText(tekst, Qt::MatchExactly | Qt::MatchCaseSensitive);
    const int kursor = e->cursorPosition();
    const bool zmienione = e->isModified();
    const QSignalBlocker cicho(c);
    const QSignalBlocker cichoPole(e);
    c->setCurrentIndex(i);
    // (no choice empties the box: its text goes back as it stood)
    if (e->text() != tekst) e->setText(tekst);
    e->setModified(zmienione);
    e->setCursorPosition(kursor);
}

void DopelnianieWKazdejWielkosci(QObject* o) {
    QLineEdit* e = qobject_cast<QLineEdit*>(o);
    if (auto* c = qobject_cast<QComboBox*>(o)) e = c->lineEdit();
    QCompleter* d = e ? e->completer() : nullptr;
    if (!d || !d->property(WKazdejWielkosci).toBool()) return;
    d->setProperty(WKazdejWielkosci, QVariant());
    d->setCaseSensitivity(Qt::CaseInsensitive);
}

void BezWyboruPustej(QObject* o) {
    if (auto* c = qobject_cast<QComboBox*>(o); c && !c->property(PilnowanaLista).toBool()) {
        c->setProperty(PilnowanaLista, true);
        QObject::connect(c, &QComboBox::editTextChanged, c, [c] { bezWyboru(c); });
        bezWyboru(c);
    }
}

}  // namespace tavrel
