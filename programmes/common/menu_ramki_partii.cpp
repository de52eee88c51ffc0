/*
 * Builds the popup menu of a batch frame and attaches an event filter to the frame's widgets, so
 * that the same two callbacks run from the menu and from double clicks. The dialog owns the menu
 * and the menu owns the filter, so neither is deleted by hand. The callbacks are copied and may
 * run as long as the dialog lives, so whatever they capture must last that long.
 */
#include "programmes/common/menu_ramki_partii.h"

#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QObject>

namespace tavrel::wspolne {

namespace {

// The batch frame's double clicks and right presses that open its registers and menu.
class ZdarzeniaRamkiPartii : public QObject {
public:
    ZdarzeniaRamkiPartii(QMenu* menu, const PolaMenuPartii& p, std::function<void()> powiat,
                         std::function<void()> lekarz)
        : QObject(menu), menu_(menu), p_(p), powiat_(std::move(powiat)), lekarz_(std::move(lekarz)) {
        // The casts give the list one element type. A missing box, or a clinic box that is not
        // editable and so has no line edit, yields null and is skipped.
        for (QObject* w : {static_cast<QObject*>(p.ramka), static_cast<QObject*>(p.powiat),
                           static_cast<QObject*>(p.nazwaPowiatu),
                           static_cast<QObject*>(p.lecznica ? p.lecznica->lineEdit() : nullptr)})
            if (w) w->installEventFilter(this);
    }

protected:
    // Returning true keeps the event from the widget; false lets it work as usual. A null field of
    // `p_` never matches, since the watched object is not null.
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::MouseButtonDblClick) {
            if (p_.lecznica && o == p_.lecznica->lineEdit()) {
                lekarz_();
                return true;
            }
            if (o == p_.powiat) {
                powiat_();
                return true;
            }
        }
        if (e->type() == QEvent::MouseButtonPress && (o == p_.ramka || o == p_.powiat || o == p_.nazwaPowiatu)) {
            auto* m = static_cast<QMouseEvent*>(e);
            if (m->button() == Qt::RightButton) {
                // popup() returns at once, so the chosen action arrives later through its
                // triggered signal.
                menu_->popup(m->globalPosition().toPoint());
                return true;
            }
        }
        return false;
    }

private:
    QMenu* menu_;
    PolaMenuPartii p_;
    std::function<void()> powiat_, lekarz_;
};

}  // namespace

QMenu* MenuRamkiPartii(QDialog* okno, const PolaMenuPartii& p, const std::function<void()>& powiat,
                       const std::function<void()>& lekarz) {
    auto* menu = new QMenu(okno);
    menu->setObjectName(QStringLiteral("menu1"));
    QAction* menPIW = menu->addAction(QStringLiteral("Wstaw kod powiatu"));
    menPIW->setObjectName(QStringLiteral("menPIW"));
    QAction* menLecznica = menu->addAction(QStringLiteral("Dopisz lecznicę/lekarza"));
    menLecznica->setObjectName(QStringLiteral("menLecznica"));
    menu->addSeparator()->setObjectName(QStringLiteral("k"));
    menu->addAction(QStringLiteral("Ukryj"))->setObjectName(QStringLiteral("menUkryj"));
    QObject::connect(menPIW, &QAction::triggered, okno, powiat);
    QObject::connect(menLecznica, &QAction::triggered, okno, lekarz);
    new ZdarzeniaRamkiPartii(menu, p, powiat, lekarz);
    return menu;
}

}  // namespace tavrel::wspolne
