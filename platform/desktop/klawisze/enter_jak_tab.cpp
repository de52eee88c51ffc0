#include "platform/desktop/klawisze/enter_jak_tab.h"

#include "platform/desktop/filtr_aplikacji.h"
#include "platform/desktop/klawisze/escape.h"
#include "platform/desktop/klawisze/fokus_odlozony.h"
#include "platform/desktop/klawisze/nastepne_pole.h"
#include "platform/desktop/okna/okno_qt.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

namespace tavrel {

namespace {

// The property of a field (or of a frame or window holding it) whose Enter is its own.
constexpr char WlasnyEnter[] = "tavrelWlasnyEnter";

// A push or tool button whose Enter is not its own.
bool przyciskZEnterem(const QWidget* w) {
    if (!(qobject_cast<const QPushButton*>(w) || qobject_cast<const QToolButton*>(w)) || !w->isEnabled()) return false;
    for (const QWidget* p = w; p; p = p->isWindow() ? nullptr : p->parentWidget())
        if (p->property(WlasnyEnter).toBool()) return false;
    return true;
}

// Enter as Tab: the key goes to the field first; when the field leaves it (it reaches the
// field's parent, the focus still on the field), it moves the focus on instead of going to
// the window, whose default button or closing it would otherwise be.
class EnterJakoTab : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() != QEvent::KeyPress || !o->isWidgetType()) return false;
        auto* k = static_cast<QKeyEvent*>(e);
        auto* w = static_cast<QWidget*>(o);
        const bool enter = JestEnter(*k);
        // Enter on a button presses it, as Space does (a dialog would press its default one).
        if (enter && przyciskZEnterem(w)) {
            WpiszKlawisz(w, Qt::Key_Space);
            return true;
        }
        // (a multi-line box is none of these fields: its Enter is its own rule's, enter_w_uwagach.h)
        if (EnterPrzechodzi(w)) {
            pole_ = nullptr;
            if (enter) {
                // An open drop-down list takes Enter as the choice of its item.
                auto* c = qobject_cast<QComboBox*>(w);
                if (!c && qobject_cast<QLineEdit*>(w)) c = qobject_cast<QComboBox*>(w->parentWidget());
                if (c && c->view() && c->view()->isVisible()) return false;
                // A typed list would take Enter as the choice of what is typed (running what
                // a choice runs): it moves on at once instead.
                if (c && c->isEditable()) {
                    NastepnePole();
                    return true;
                }
                pole_ = w;
                fokus_ = QApplication::focusWidget();
                return false;
            }
            return false;
        }
        if (!enter || !pole_ || !w->isAncestorOf(pole_)) return false;
        const bool tenSam = QApplication::focusWidget() == fokus_;
        pole_ = nullptr;
        if (!tenSam) return false;  // the field's own Enter moved the focus already
        NastepnePole();
        e->accept();
        return true;
    }

private:
    QPointer<QWidget> pole_;   // took the Enter now going up to its parents
    QPointer<QWidget> fokus_;  // had the focus when it did
};

}  // namespace

bool JestEnter(const QKeyEvent& k) {
    return (k.key() == Qt::Key_Return || k.key() == Qt::Key_Enter) &&
           !(k.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier));
}

void EnterPola(QWidget* pole, std::function<void()> enter) {
    KlawiszePola(pole, [enter = std::move(enter)](const QKeyEvent& k) {
        if (!JestEnter(k)) return false;
        enter();
        return true;
    });
}

void ZachowajEnter(const QList<QWidget*>& pola) {
    for (QWidget* w : pola)
        if (w) w->setProperty(WlasnyEnter, true);
}

bool EnterPrzechodzi(const QWidget* pole) {
    if (!pole) return false;
    // the text of a list or a number box is the list's or the box's
    if (qobject_cast<const QLineEdit*>(pole) &&
        (qobject_cast<const QComboBox*>(pole->parentWidget()) || qobject_cast<const QAbstractSpinBox*>(pole->parentWidget())))
        pole = pole->parentWidget();
    const bool rodzaj = qobject_cast<const QLineEdit*>(pole) || qobject_cast<const QComboBox*>(pole) ||
                        qobject_cast<const QAbstractSpinBox*>(pole) || qobject_cast<const QCheckBox*>(pole) ||
                        qobject_cast<const QRadioButton*>(pole);
    if (!rodzaj) return false;
    // the standard dialogs' boxes end the dialog by Enter (a file name, the print dialog's
    // printer: Enter prints), and the print preview's page and zoom boxes take it themselves
    if (OknoQt(pole)) return false;
    for (const QWidget* w = pole; w; w = w->isWindow() ? nullptr : w->parentWidget()) {
        if (w->property(WlasnyEnter).toBool()) return false;
        // a cell's editor in a list of rows: Enter ends the editing
        if (w != pole && qobject_cast<const QAbstractItemView*>(w)) return false;
    }
    return true;
}

void PilnujEnteraJakoTab(bool wlacz) { PrzelaczFiltrAplikacji<EnterJakoTab>(MiejsceStrazy::EnterJakoTab, wlacz); }

}  // namespace tavrel
