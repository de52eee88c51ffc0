#include "platform/desktop/geometria/miejsce_wyboru.h"
#include "platform/desktop/okna/widzety.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSet>
#include <QTextEdit>
#include <QVariant>
#include <QWidget>

#include <algorithm>
#include <limits>
#include <utility>

namespace tavrel {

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

int powierzchnia(const QRect& r) { return r.isEmpty() ? 0 : r.width() * r.height(); }

}  // namespace

namespace {
constexpr char PrzyciskRamkiWyboru[] = "tavrelPrzyciskWyboru";
// Set while the frame stands at one of its places beside its button (not moved off elsewhere).
constexpr char NaMiejscuWyboru[] = "tavrelWyborPrzyPrzycisku";
}  // namespace

QWidget* PrzyciskWyboru(const QWidget* ramka) {
    return ramka ? qobject_cast<QWidget*>(ramka->property(PrzyciskRamkiWyboru).value<QObject*>()) : nullptr;
}

bool WyborPrzyPrzycisku(const QWidget* ramka) { return !PrzyciskWyboru(ramka) || ramka->property(NaMiejscuWyboru).toBool(); }

void UlozWyborWydruku(QWidget* ramka, QWidget* przycisk) {
    QWidget* pod = ramka->parentWidget();
    if (!pod || !przycisk || pod->width() <= 0 || pod->height() <= 0) return;
    ramka->setProperty(PrzyciskRamkiWyboru, QVariant::fromValue<QObject*>(przycisk));
    // A frame that places its buttons itself keeps its size: the size it was drawn, however
    // small a window made it for a moment (one tried at other sizes for its least size).
    if (!ramka->layout() && !ramka->property("tavrelRozmiarWyboru").isValid()) ramka->setProperty("tavrelRozmiarWyboru", ramka->size());
    const QSize s = (ramka->layout() ? ramka->sizeHint().expandedTo(ramka->minimumSizeHint()) : ramka->property("tavrelRozmiarWyboru").toSize())
                        .boundedTo(pod->size());
    ramka->resize(s);
    // A closed choice is placed as it opens (UkladajWyborWydruku), by what its window shows
    // then: its place among the controls is sought only while it is open.
    if (ramka->isHidden()) return;
    const QRect p(przycisk->mapTo(pod, QPoint(0, 0)), przycisk->size());
    QList<QRect> twarde, miekkie;
    // (and the scroll bars it moves off, found in the same pass over the controls)
    QList<std::pair<QRect, Qt::Orientation>> paski;
    KazdyWidzet(pod, [&](QWidget* k) {
        if (auto* b = qobject_cast<QScrollBar*>(k); b && b->isVisibleTo(pod) && !ramka->isAncestorOf(b))
            paski.append({QRect(b->mapTo(pod, QPoint(0, 0)), b->size()), b->orientation()});
        if (k == ramka || ramka->isAncestorOf(k) || !k->isVisibleTo(pod)) return false;
        if (qobject_cast<QComboBox*>(k->parentWidget())) return false;
        const QRect r(k->mapTo(pod, QPoint(0, 0)), k->size());
        if (kontrolkaDoOminiecia(k)) twarde << r;
        else if (auto* v = qobject_cast<QAbstractItemView*>(k))
            miekkie << QRect(v->viewport()->mapTo(pod, QPoint(0, 0)), v->viewport()->size());
        return false;
    });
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
            for (const auto& [rb, kierunek] : std::as_const(paski)) {
                if (!rb.intersects(r)) continue;
                if (kierunek == Qt::Vertical) m.setX(rb.left() - s.width());
                else m.setY(rb.top() - s.height());
                zmiana = true;
                break;
            }
            if (!zmiana) break;
        }
        miejsca << m;
    }
    // A control the choice lies over in part reads as broken: such a place costs more than
    // any other, one over a control whole less, over a list's rows least.
    // (a couple of pixels clear of the window's edges where the window has the room: a choice
    // against its border reads as cut by it)
    const auto wPrzedziale = [&](QPoint m) {
        constexpr int Brzeg = 2;
        const auto wZakresie = [](int v, int dlugosc, int miejsce) {
            const int brzeg = miejsce >= dlugosc + 2 * Brzeg ? Brzeg : 0;
            return std::clamp(v, brzeg, std::max(brzeg, miejsce - dlugosc - brzeg));
        };
        m.setX(wZakresie(m.x(), s.width(), pod->width()));
        m.setY(wZakresie(m.y(), s.height(), pod->height()));
        return m;
    };
    constexpr qint64 wCzesci = 1000000;
    const auto koszt = [&](const QRect& r) {
        qint64 zakryte = 0;
        for (const QRect& t : twarde) {
            const qint64 p = powierzchnia(t & r);
            if (p > 0) zakryte += r.contains(t) ? p * 1000 : (p + 1) * wCzesci;
        }
        for (const QRect& t : miekkie) zakryte += powierzchnia(t & r);
        return zakryte;
    };
    // Each place once, as it lies within the window (the moves below meet the same places
    // many times over; the first of the cheapest is the one taken).
    QList<QPoint> rozne;
    QSet<QPoint> byly;
    const auto dodaj = [&](QPoint m) {
        m = wPrzedziale(m);
        if (!byly.contains(m)) {
            byly.insert(m);
            rozne << m;
        }
    };
    for (const QPoint& m : std::as_const(miejsca)) dodaj(m);
    const qsizetype przyPrzycisku = rozne.size();
    QPoint najlepsze = rozne.first();
    qint64 najmniej = std::numeric_limits<qint64>::max();
    const auto wybierz = [&](int od) {
        for (int i = od; i < int(rozne.size()); ++i) {
            const QPoint m = rozne[i];
            const qint64 k = koszt(QRect(m, s));
            if (k < najmniej) {
                najmniej = k;
                najlepsze = m;
            }
        }
    };
    wybierz(0);
    // Every place beside the button lies over a control in part: each is tried again moved
    // off those controls, to every side (twice, for a control met by the move).
    for (int runda = 0, od = 0; runda < 2 && najmniej >= wCzesci; ++runda) {
        const int doTeraz = int(rozne.size());
        for (int i = od; i < doTeraz; ++i) {
            const QPoint m = rozne[i];
            const QRect r(m, s);
            for (const QRect& t : twarde)
                if (r.intersects(t) && !r.contains(t)) {
                    dodaj(QPoint(m.x(), t.bottom() + 1));
                    dodaj(QPoint(m.x(), t.top() - s.height()));
                    dodaj(QPoint(t.right() + 1, m.y()));
                    dodaj(QPoint(t.left() - s.width(), m.y()));
                }
        }
        wybierz(doTeraz);
        od = doTeraz;
    }
    // (a place beside the button that the window's edges pushed over the button itself is
    // none: a window that low or narrow is too small for the choice)
    ramka->setProperty(NaMiejscuWyboru, rozne.indexOf(najlepsze) < przyPrzycisku && !QRect(najlepsze, s).intersects(p));
    ramka->move(najlepsze);
}

namespace {

// Each time the choice opens it is placed anew, by what its window shows then, and again
// while it is open as a list of its window gives its rows another room (its scroll bar
// shown or hidden once the window has laid out: a list's columns fitted to a new width show
// or hide it only after the window placed the choice).
class MiejsceWyboru : public QObject {
public:
    MiejsceWyboru(QWidget* ramka, QWidget* przycisk) : QObject(ramka), ramka_(ramka), przycisk_(przycisk) {
        ramka->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (o == ramka_ && e->type() == QEvent::Show) {
            UlozWyborWydruku(ramka_, przycisk_);
            if (QWidget* pod = ramka_->parentWidget())
                for (QAbstractScrollArea* l : pod->findChildren<QAbstractScrollArea*>())
                    if (l->window() == pod->window() && !ramka_->isAncestorOf(l)) l->viewport()->installEventFilter(this);
        } else if (o != ramka_ && e->type() == QEvent::Resize && ramka_->isVisible()) {
            UlozWyborWydruku(ramka_, przycisk_);
        }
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

}  // namespace tavrel
