#include "platform/desktop/klawisze/okno_pod_spodem.h"

#include "platform/desktop/filtr_aplikacji.h"
#include "platform/desktop/klawisze/fokus_odlozony.h"

#include <QApplication>
#include <QHash>
#include <QPointer>
#include <QWidget>

namespace tavrel {

namespace {

// A window of its own on the screen (a main window, a dialog, a message box): not a
// menu, a list's popup, a tooltip nor a box inside a window.
bool oknoWlasne(const QObject* o) {
    if (!o->isWidgetType()) return false;
    const auto* w = static_cast<const QWidget*>(o);
    if (!w->isWindow()) return false;
    const Qt::WindowType t = w->windowType();
    return t == Qt::Window || t == Qt::Dialog;
}

class OknoPodSpodem : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Show && oknoWlasne(o)) zapamietajSkad(static_cast<QWidget*>(o));
        else if (e->type() == QEvent::Hide && oknoWlasne(o)) oddajKlawisze(static_cast<QWidget*>(o));
        return false;
    }

private:
    // The window it was opened from: the one that held the keys as it came up, else the
    // window of its parent.
    void zapamietajSkad(QWidget* okno) {
        QWidget* skad = QApplication::activeWindow();
        if (!skad || skad == okno || !skad->isVisible()) skad = okno->parentWidget() ? okno->parentWidget()->window() : nullptr;
        if (skad == okno) skad = nullptr;
        if (!skad_.contains(okno)) connect(okno, &QObject::destroyed, this, [this, okno] { skad_.remove(okno); });
        skad_.insert(okno, skad);
    }

    // The nearest window still on the screen along the windows it was opened from (and
    // their parents): never one closed meanwhile, nor the closing one itself.
    QWidget* podSpodem(QWidget* okno) const {
        QWidget* w = okno;
        for (int krok = 0; krok < 32 && w; ++krok) {
            QWidget* dalej = skad_.value(w);
            if (!dalej && w->parentWidget()) dalej = w->parentWidget()->window();
            if (dalej == okno) return nullptr;
            w = dalej;
            if (w && w->isVisible() && !w->isMinimized()) return w;
        }
        return nullptr;
    }

    void oddajKlawisze(QWidget* okno) {
        // only a window that held the keys gives them back (its activity is reset as it hides)
        QWidget* aktywne = QApplication::activeWindow();
        if (aktywne && aktywne != okno && aktywne->isVisible()) return;
        QWidget* cel = podSpodem(okno);
        // a modal window still up is the only one that takes keys
        if (QWidget* modalne = QApplication::activeModalWidget(); modalne && modalne != okno && modalne->isVisible()) cel = modalne;
        if (!cel) return;
        QPointer<QWidget> docelowe = cel;
        // once the hiding is done, and again while the window system is still settling: the
        // window asked to take the keys unless it or another has them meanwhile; taking them
        // it takes its focus where it was (what the window does next, a pick moving on, is
        // left to it)
        for (int po : {0, 150, 400}) {
            FokusPozniej(this, [docelowe] {
                if (!docelowe || !docelowe->isVisible()) return;
                QWidget* teraz = QApplication::activeWindow();
                if (teraz == docelowe) return;
                QWidget* m = QApplication::activeModalWidget();
                if (m && m->isVisible() && m != docelowe) return;
                // another window has them, but one a modal window shuts out
                const bool zamkniete = m == docelowe;
                if (teraz && teraz->isVisible() && !zamkniete) return;
                docelowe->activateWindow();
            }, po);
        }
    }

    QHash<QObject*, QPointer<QWidget>> skad_;
};

}  // namespace

void PilnujOknaPodSpodem(bool wlacz) {
    PrzelaczFiltrAplikacji<OknoPodSpodem>(MiejsceStrazy::OknoPodSpodem, wlacz);
}

}  // namespace tavrel
