#include "platform/desktop/klawisze/klawisz_menu.h"

#include "platform/desktop/filtr_aplikacji.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOptionMenuItem>

namespace tavrel {

namespace {

// The menu bar of a window: the main window's own, or one the window holds.
QMenuBar* pasekOkna(QWidget* okno) {
    if (!okno) return nullptr;
    if (auto* m = qobject_cast<QMainWindow*>(okno); m && m->menuWidget()) return qobject_cast<QMenuBar*>(m->menuWidget());
    return okno->findChild<QMenuBar*>();
}

// The menu bar an open menu drops from (a menu of a menu from the menu above it).
QMenuBar* pasekMenu(QWidget* menu) {
    for (QWidget* w = menu; w; w = w->parentWidget())
        if (auto* pasek = qobject_cast<QMenuBar*>(w)) return pasek;
    return nullptr;
}

// The bar's title the keys stand on drawn marked as an open title is, while the bar has the
// keys (after Alt let go alone) and no menu is open yet; the styles of the desktop mark only
// a title whose menu is open, and the clerk would not see that Alt did anything.
class ZnaczonyTytul : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter, const QWidget* widget) const override {
        if (element == CE_MenuBarItem && widget && widget->hasFocus() && (option->state & State_Selected) &&
            !(option->state & State_Sunken)) {
            if (const auto* tytul = qstyleoption_cast<const QStyleOptionMenuItem*>(option)) {
                QStyleOptionMenuItem znaczony = *tytul;
                znaczony.state |= State_Sunken;
                QProxyStyle::drawControl(element, &znaczony, painter, widget);
                return;
            }
        }
        QProxyStyle::drawControl(element, option, painter, widget);
    }
};

// Every menu bar draws its titles through the style above, given once as it is first shown.
void znaczTytuly(QMenuBar* pasek) {
    if (dynamic_cast<ZnaczonyTytul*>(pasek->style())) return;
    auto* styl = new ZnaczonyTytul();
    styl->setParent(pasek);
    pasek->setStyle(styl);
}

class KlawiszMenu : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Show) {
            if (auto* pasek = qobject_cast<QMenuBar*>(o)) znaczTytuly(pasek);
            return false;
        }
        if (e->type() != QEvent::KeyPress || !o->isWidgetType()) return false;
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() != Qt::Key_F10 || (k->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
        // F10 in an open menu of a bar closes it (and the menus it dropped from)
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            QMenuBar* pasek = pasekMenu(menu);
            if (!pasek) return false;
            pasek->setActiveAction(nullptr);
            while (auto* m = qobject_cast<QMenu*>(QApplication::activePopupWidget())) m->hide();
            return true;
        }
        QMenuBar* pasek = pasekOkna(static_cast<QWidget*>(o)->window());
        if (!pasek || !pasek->isVisible()) return false;
        for (QAction* a : pasek->actions())
            if (a->isVisible() && a->isEnabled() && !a->isSeparator()) {
                pasek->setActiveAction(a);
                return true;
            }
        return false;
    }
};

}  // namespace

void PilnujKlawiszaMenu(bool wlacz) {
    PrzelaczFiltrAplikacji<KlawiszMenu>(MiejsceStrazy::KlawiszMenu, wlacz);
}

}  // namespace tavrel
