#include "platform/desktop/geometria/podglad_w_komorce.h"

#include <QEvent>
#include <QHelpEvent>
#include <QLabel>
#include <QPainter>
#include <QStyle>
#include <QToolTip>

namespace tavrel {

namespace {

constexpr char Podglad[] = "tavrelPodgladWKomorce";

// Draws the label's text cut at the cell's end and shows the whole as its tooltip while cut.
class StrazPodgladu : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* o, QEvent* e) override {
        auto* l = static_cast<QLabel*>(o);
        if (e->type() == QEvent::ToolTip) {
            if (!l->toolTip().isEmpty() || !uciety(l)) return false;
            QToolTip::showText(static_cast<QHelpEvent*>(e)->globalPos(), l->text(), l);
            return true;
        }
        if (e->type() != QEvent::Paint || !uciety(l)) return false;
        QPainter p(l);
        const QRect r = l->contentsRect().marginsRemoved(QMargins(l->margin(), l->margin(), l->margin(), l->margin()));
        const QString t = l->fontMetrics().elidedText(l->text(), Qt::ElideRight, r.width());
        l->style()->drawItemText(&p, r, int(l->alignment()), l->palette(), l->isEnabled(), t, l->foregroundRole());
        return true;
    }

private:
    static bool uciety(const QLabel* l) {
        if (l->textFormat() == Qt::RichText || l->wordWrap()) return false;
        return l->fontMetrics().horizontalAdvance(l->text()) > l->contentsRect().width() - 2 * l->margin();
    }
};

}  // namespace

void PodgladWKomorce(QLabel* etykieta) {
    if (etykieta->property(Podglad).toBool()) return;
    etykieta->setProperty(Podglad, true);
    // (a label holding a text as its window lays it out keeps the width of that text; an empty
    // one takes what its cell is given by the rest)
    if (!etykieta->text().isEmpty()) {
        etykieta->setFixedWidth(etykieta->sizeHint().width());
    } else {
        QSizePolicy p = etykieta->sizePolicy();
        p.setHorizontalPolicy(QSizePolicy::Ignored);
        etykieta->setSizePolicy(p);
        etykieta->setMinimumWidth(0);
    }
    etykieta->installEventFilter(new StrazPodgladu(etykieta));
}

}  // namespace tavrel
