#include "programmes/common/ramka_wyboru.h"

#include "platform/desktop/klawisze/escape.h"
#include "platform/desktop/klawisze/fokus_w_ramce.h"
#include "platform/desktop/geometria/miejsce_wyboru.h"
#include "platform/desktop/filtr_aplikacji.h"
#include "platform/desktop/znak_strazy.h"
#include "platform/sql/akt.h"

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

// The name of a choice's closing among its frame's children.
constexpr char NazwaZamykania[] = "tavrelZamykanieWyboru";

namespace {

// The choice closed by a press anywhere else in its window but on its button (its focus,
// Tab and Escape are every open frame's: PilnujRamek), and as its window is shown.
class ZamykanieWyboru : public QObject {
public:
    ZamykanieWyboru(QWidget* ramka, QWidget* przycisk, std::function<void()> zamknij)
        : QObject(ramka), ramka_(ramka), przycisk_(przycisk), zamknij_(std::move(zamknij)) {
        setObjectName(QString::fromLatin1(NazwaZamykania));
        DolaczStraz(MiejsceStrazy::ZamykanieWyborow, this);
    }

    void zamknij() {
        if (ramka_->isVisible()) zamknij_();
    }
    // Also while its window is hidden: the choice not hidden itself.
    void zamknijZostawiony() {
        if (!ramka_->isHidden()) zamknij_();
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        // a window hidden with its choice open (closed by its title bar's ×, by the program)
        // opens without it
        if (e->type() == QEvent::Show && !e->spontaneous() && o == ramka_->window()) {
            zamknijZostawiony();
            return false;
        }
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
    // Posted: the choice's own action runs first, over the frame as it stood (and a wait on the
    // server in it ends before the frame closes).
    for (QPushButton* b : ramka->findChildren<QPushButton*>())
        QObject::connect(b, &QAbstractButton::clicked, z, [z] { sql::pozaCzekaniem(z, [z] { z->zamknij(); }); });
}

void ZamknijWybor(QWidget* ramka) {
    if (auto* z = ZnakNa<ZamykanieWyboru>(ramka, NazwaZamykania))
        z->zamknijZostawiony();
    else
        ramka->hide();
}

}  // namespace tavrel::wspolne
