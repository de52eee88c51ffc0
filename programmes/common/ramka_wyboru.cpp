#include "programmes/common/ramka_wyboru.h"

#include "platform/fokus_w_ramce.h"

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

// What a choice frame may not lie over: the controls a clerk reads or clicks, the scroll bars
// among them; a list's rows (its viewport) it may cover when nothing freer is found.
bool kontrolkaDoOminiecia(const QWidget* k) {
    if (auto* l = qobject_cast<const QLabel*>(k)) return !l->text().trimmed().isEmpty() || !l->pixmap().isNull();
    return qobject_cast<const QAbstractButton*>(k) || qobject_cast<const QLineEdit*>(k) ||
           qobject_cast<const QComboBox*>(k) || qobject_cast<const QHeaderView*>(k) || qobject_cast<const QScrollBar*>(k) ||
           qobject_cast<const QAbstractSpinBox*>(k) || qobject_cast<const QPlainTextEdit*>(k) ||
           qobject_cast<const QTextEdit*>(k);
}

int pole(const QRect& r) { return r.isEmpty() ? 0 : r.width() * r.height(); }

}  // namespace

void UlozWyborWydruku(QWidget* ramka, QWidget* przycisk) {
    QWidget* pod = ramka->parentWidget();
    if (!pod || !przycisk || pod->width() <= 0 || pod->height() <= 0) return;
    // A frame that places its buttons itself keeps its size.
    const QSize s = (ramka->layout() ? ramka->sizeHint().expandedTo(ramka->minimumSizeHint()) : ramka->size()).boundedTo(pod->size());
    ramka->resize(s);
    const QRect p(przycisk->mapTo(pod, QPoint(0, 0)), przycisk->size());
    QList<QRect> twarde, miekkie;
    for (QWidget* k : pod->findChildren<QWidget*>()) {
        if (k == ramka || ramka->isAncestorOf(k) || !k->isVisibleTo(pod)) continue;
        if (qobject_cast<QComboBox*>(k->parentWidget())) continue;
        const QRect r(k->mapTo(pod, QPoint(0, 0)), k->size());
        if (kontrolkaDoOminiecia(k)) twarde << r;
        else if (auto* v = qobject_cast<QAbstractItemView*>(k))
            miekkie << QRect(v->viewport()->mapTo(pod, QPoint(0, 0)), v->viewport()->size());
    }
    // Beside the print button first (at its left, level with its bottom, as it always lay),
    // then the other sides of it.
    QList<QPoint> miejsca{{p.left() - s.width(), p.bottom() + 1 - s.height()},
                          {p.left() - s.width(), p.top()},
                          {p.right() + 1 - s.width(), p.top() - s.height()},
                          {p.left(), p.top() - s.height()},
                          {p.right() + 1 - s.width(), p.bottom() + 1},
                          {p.left(), p.bottom() + 1},
                          {p.right() + 1, p.bottom() + 1 - s.height()},
                          {p.right() + 1, p.top()}};
    // At the left of the button, moved off every scroll bar it would lie over (left off an
    // upright one, up off a level one): over the rows of a list, clear of its scroll bars.
    for (QPoint m : QList<QPoint>{miejsca[0], miejsca[1]}) {
        for (int krok = 0; krok < 8; ++krok) {
            const QRect r(m, s);
            bool zmiana = false;
            for (QScrollBar* b : pod->findChildren<QScrollBar*>()) {
                if (!b->isVisibleTo(pod) || ramka->isAncestorOf(b)) continue;
                const QRect rb(b->mapTo(pod, QPoint(0, 0)), b->size());
                if (!rb.intersects(r)) continue;
                if (b->orientation() == Qt::Vertical) m.setX(rb.left() - s.width());
                else m.setY(rb.top() - s.height());
                zmiana = true;
                break;
            }
            if (!zmiana) break;
        }
        miejsca << m;
    }
    QPoint najlepsze = miejsca[0];
    qint64 najmniej = std::numeric_limits<qint64>::max();
    for (QPoint m : miejsca) {
        m.setX(std::clamp(m.x(), 0, std::max(0, pod->width() - s.width())));
        m.setY(std::clamp(m.y(), 0, std::max(0, pod->height() - s.height())));
        const QRect r(m, s);
        qint64 zakryte = 0;
        for (const QRect& t : twarde) zakryte += qint64(pole(t & r)) * 1000;
        for (const QRect& t : miekkie) zakryte += pole(t & r);
        if (zakryte < najmniej) {
            najmniej = zakryte;
            najlepsze = m;
        }
    }
    ramka->move(najlepsze);
}

namespace {

// Each time the choice opens it is placed anew, by what its window shows then.
class MiejsceWyboru : public QObject {
public:
    MiejsceWyboru(QWidget* ramka, QWidget* przycisk) : QObject(ramka), ramka_(ramka), przycisk_(przycisk) {
        ramka->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (o == ramka_ && e->type() == QEvent::Show) UlozWyborWydruku(ramka_, przycisk_);
        return false;
    }

private:
    QWidget* ramka_;
    QWidget* przycisk_;
};

}  // namespace

void UkladajWyborWydruku(QWidget* ramka, QWidget* przycisk) {
    if (ramka && przycisk) new MiejsceWyboru(ramka, przycisk);
}

namespace {

// The choice closed by a press anywhere else in its window but on its button (its focus,
// Tab and Escape are every open frame's: PilnujRamek).
class ZamykanieWyboru : public QObject {
public:
    ZamykanieWyboru(QWidget* ramka, QWidget* przycisk, std::function<void()> zamknij)
        : QObject(ramka), ramka_(ramka), przycisk_(przycisk), zamknij_(std::move(zamknij)) {
        qApp->installEventFilter(this);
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
