// Where the focus stands as a window opens: a window opens, the first time and every time
// after, with the focus on the control its opening names, else on its first box in its Tab
// order (a box or a list before a button), never on a button that saves or cancels while it
// holds another control that shows the focus, its pages at their tops. Held by the frames'
// guard (PilnujRamek, fokus_w_ramce.h), which hands it the windows shown and closed.
#include "platform/desktop/klawisze/fokus_otwarcia.h"

#include "platform/desktop/klawisze/escape.h"
#include "platform/desktop/klawisze/fokus_odlozony.h"
#include "platform/desktop/klawisze/fokus_pokazany.h"
#include "platform/desktop/klawisze/fokus_w_ramce.h"
#include "platform/desktop/klawisze/kolejnosc_ramki.h"
#include "platform/sql/czekanie_na_serwer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QHash>
#include <QMessageBox>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QWidget>

namespace tavrel {

namespace {

// The focus each window showing was given by its opening (none: it named none).
QHash<const QWidget*, QPointer<QWidget>>& fokusPrzyPokazaniu() {
    static QHash<const QWidget*, QPointer<QWidget>> f;
    return f;
}

// The control the window system gives the focus to in a window that names none: the first of
// its Tab order.
QWidget* pierwszyStop(QWidget* okno) {
    for (QWidget* n = okno->nextInFocusChain(); n && n != okno; n = n->nextInFocusChain())
        if (n->window() == okno && fokusramek::DoTabu(n, okno)) return n;
    return nullptr;
}

// A window whose opening named no control: its first box, not the first control the window
// system gave the focus to (a button); null where the focus stays as it stands.
QWidget* pierwszeDoFokusu(QWidget* okno) {
    if (!okno->isVisible() || !fokusramek::OknoProgramu(okno) || fokusPrzyPokazaniu().value(okno)) return nullptr;
    QWidget* f = okno->focusWidget();
    if (f && (RamkaWokol(f) || f != pierwszyStop(okno))) return nullptr;
    QWidget* p = fokusramek::PierwszePole(okno, nullptr);
    return p != f ? p : nullptr;
}

void fokusNaPierwszymPolu(QWidget* okno) {
    if (QWidget* p = pierwszeDoFokusu(okno)) p->setFocus(Qt::OtherFocusReason);
}

// The window's first focus, once its opening (and what that left to the events after it) is
// done and the window system has made it active (the focus it gives first, then its first
// box), a few turns at most. The keys typed meanwhile (queued while the window was built) wait
// for it while it is still to come: the window shown by the program, of the program's own,
// not itself a control, its focus nowhere or on what its first box will
// take it from. A window shown inside a wait on the server (the waiting window) holds none:
// its first focus comes only once the wait is over, and its own keys (its "Przerwij" by
// Space or its access key) are for the wait, whatever the clerk pressed before its button
// was offered.
void fokusPoOtwarciu(QWidget* okno, bool sam, int tura) {
    const bool wCzekaniu = sql::czekaniaOkien().trwa.load() > 0;
    const auto czeka = [okno, sam, wCzekaniu] {
        return !sam && !wCzekaniu && fokusramek::OknoProgramu(okno) && !(okno->focusPolicy() & Qt::TabFocus) &&
               (!okno->focusWidget() || pierwszeDoFokusu(okno));
    };
    FokusOdlozony(
        okno,
        [okno, sam, tura] {
            if (tura < 1 || (tura < 8 && !sam && okno->isVisible() && fokusramek::OknoProgramu(okno) && QApplication::activeWindow() != okno))
                return fokusPoOtwarciu(okno, sam, tura + 1);
            fokusNaPierwszymPolu(okno);
            PokazFokus(okno);
        },
        // (Escape acts on the window, or on what it has open, wherever its focus stands)
        czeka, [](const QEvent* e) { return JestEscape(e); });
}

}  // namespace

void fokusramek::OknoPokazane(QWidget* okno, bool sam) {
    if (!sam && !qobject_cast<QMessageBox*>(okno)) {
        if (!fokusPrzyPokazaniu().contains(okno))
            QObject::connect(okno, &QObject::destroyed, qApp, [okno] { fokusPrzyPokazaniu().remove(okno); });
        fokusPrzyPokazaniu().insert(okno, okno->focusWidget());
    }
    okno->setAttribute(Qt::WA_KeyboardFocusChange);
    fokusPoOtwarciu(okno, sam, 0);
}

void fokusramek::OtwieraJakPierwszy(QWidget* okno) {
    // opened again, it opens as the first time: with no focus of its own left from before (its
    // opening places it, else its first box takes it) and its pages at their tops; a frame's
    // further page, hidden and not closed, keeps both
    if (RamkaStrony(okno)) return;
    if (QWidget* f = okno->focusWidget()) f->clearFocus();
    for (QScrollArea* s : okno->findChildren<QScrollArea*>()) {
        s->verticalScrollBar()->setValue(s->verticalScrollBar()->minimum());
        s->horizontalScrollBar()->setValue(s->horizontalScrollBar()->minimum());
    }
}

}  // namespace tavrel
