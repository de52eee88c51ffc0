#include "programmes/common/ramka_wyboru.h"

#include "platform/fokus_w_ramce.h"
#include "platform/miejsce_wyboru.h"
#include "platform/straze.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextEdit>
#include <QTimer>

#include <algorithm>
#include <limits>

namespace tavrel::wspolne {

namespace {

// The choice closed by a press anywhere else in its window but on its button (its focus,
// Tab and Escape are every open frame's: PilnujRamek).
class ZamykanieWyboru : public QObject {
public:
    ZamykanieWyboru(QWidget* ramka, QWidget* przycisk, std::function<void()> zamknij)
        : QObject(ramka), ramka_(ramka), przycisk_(przycisk), zamknij_(std::move(zamknij)) {
        DolaczStraz(MiejsceStrazy::ZamykanieWyborow, this);
    }

    void zamknij() {
        if (ramka_->isVisible()) zamknij_();
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() != QEvent::MouseButtonPress || !ramka_->isVisible() || !o->isWidgetType()) return false;
        auto* w = static_cast<QWidget*>(o);
        if (w->window() == ramka_->window() && w != ramka_ && !ramka_->isAncestorOf(w) && w != przycisk_ &&
            !(przycisk_ && przycisk_->isAncestorOf(w)))
            zamknij();
        return false;
    }

private:
    QWidget* ramka_;
    QPointer<QWidget> przycisk_;
    std::function<void()> zamknij_;
};

}  // namespace

void ZamykajRamkeWyboru(QWidget* ramka, QWidget* przycisk, std::function<void()> zamknij) {
    auto* z = new ZamykanieWyboru(ramka, przycisk, std::move(zamknij));
    ZamykanieRamki(ramka, [z] { z->zamknij(); });
    UkladajWyborWydruku(ramka, przycisk);
    // Queued: the choice's own action runs first, over the frame as it stood.
    for (QPushButton* b : ramka->findChildren<QPushButton*>())
        QObject::connect(b, &QAbstractButton::clicked, z, [z] { z->zamknij(); }, Qt::QueuedConnection);
}

}  // namespace tavrel::wspolne
