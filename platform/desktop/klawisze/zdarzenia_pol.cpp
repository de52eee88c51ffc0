#include "platform/desktop/klawisze/zdarzenia_pol.h"

#include "platform/desktop/filtr_aplikacji.h"
#include "platform/desktop/klawisze/dopelnianie_listy.h"
#include "platform/desktop/klawisze/lista_bez_wyboru.h"
#include "platform/desktop/klawisze/pole_w_widoku.h"
#include "platform/desktop/klawisze/przewijanie_bez_fokusu.h"
#include "platform/desktop/klawisze/tab_przechodzi.h"
#include "platform/desktop/pola/kolko_myszy.h"
#include "platform/desktop/pola/rodzaje_pol.h"
#include "platform/desktop/pola/wartosc_do_nadpisania.h"
#include "platform/sql/akt.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>

namespace tavrel {

namespace {

// The boxes' events handed to their rules, in the order written here.
class ZdarzeniaPol : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* o, QEvent* e) override {
        switch (e->type()) {
        case QEvent::Polish:
            TabPrzechodzi(o);
            DopelnianieListy(o);
            BezWyboruPustej(o);
            PrzewijanieBezFokusu(o);
            KolkoBezFokusu(o);
            break;
        case QEvent::Wheel:
            if (KolkoPominiete(o, e)) return true;
            break;
        case QEvent::FocusIn: {
            // (a list made editable since it was first shown completes inline again)
            DopelnianieListy(o);
            DopelnianieWKazdejWielkosci(o);
            // A click puts the cursor where it points, whatever the box holds: the clerk
            // clicked there to put it there. Only the keyboard (Tab) or the window's own
            // focus on a value it proposes selects the whole value.
            const Qt::FocusReason powod = static_cast<QFocusEvent*>(e)->reason();
            if (powod != Qt::MouseFocusReason && o->isWidgetType()) {
                // Reached by anything but a click (Tab, Enter, a refusal sending the clerk
                // back, the window's own jump, a frame opening, the window coming back after
                // a message or a look-up): shown whole with its caption, once the scroll area
                // has done its own (which shows an edge of it only, and only for Tab). The
                // next keys go where the clerk sees them.
                QWidget* pole = static_cast<QWidget*>(o);
                if (ZmienianyKolkiem(pole->parentWidget())) pole = pole->parentWidget();  // a list's text
                QPointer<QWidget> w = pole;
                const bool tabem = powod == Qt::TabFocusReason;
                sql::pozaCzekaniem(this, [w, tabem] {
                    if (w && MaFokus(w)) PokazZPodpisem(w, tabem);
                });
                if (powod == Qt::OtherFocusReason || powod == Qt::ActiveWindowFocusReason) DoNadpisania(pole);
                if (powod != Qt::PopupFocusReason) PrzedrostekPoWejsciu(static_cast<QWidget*>(o));
            }
            break;
        }
        case QEvent::FocusOut:
            // (not for the completion list itself taking the focus a moment)
            if (static_cast<QFocusEvent*>(e)->reason() != Qt::PopupFocusReason) ZamknijDopelnienie(o);
            BezWyboruPrzyWyjsciu(qobject_cast<QComboBox*>(o), static_cast<QFocusEvent*>(e)->reason());
            break;
        case QEvent::Hide:
            if (!qobject_cast<QAbstractItemView*>(o)) ZamknijDopelnienie(o);
            break;
        case QEvent::MouseButtonPress:
            return KlikObokDopelnienia(o, static_cast<QMouseEvent*>(e));
        case QEvent::MouseButtonRelease:
            return PuszczenieObokDopelnienia(o, static_cast<QMouseEvent*>(e));
        default:
            break;
        }
        return false;
    }
};

}  // namespace

void PilnujZdarzenPol(bool wlacz) { PrzelaczFiltrAplikacji<ZdarzeniaPol>(MiejsceStrazy::ZdarzeniaPol, wlacz); }

}  // namespace tavrel
