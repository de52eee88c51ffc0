#include "platform/desktop/geometria/napis_uciety.h"

#include <QHelpEvent>
#include <QLabel>
#include <QPainter>
#include <QStyle>
#include <QToolTip>

namespace tavrel {

namespace {

// The room the label gives its text.
QRect miejsceNapisu(const QLabel* l) {
    const int m = l->margin();
    QRect r = l->contentsRect().adjusted(m, m, -m, -m);
    if (l->indent() > 0) {
        if (l->alignment() & Qt::AlignLeft) r.setLeft(r.left() + l->indent());
        else if (l->alignment() & Qt::AlignRight) r.setRight(r.right() - l->indent());
    }
    return r;
}

}  // namespace

bool NapisUciety(const QLabel* l) {
    if (l->wordWrap() || !l->pixmap().isNull() || l->text().isEmpty() || l->textFormat() == Qt::RichText ||
        (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(l->text())) || l->text().contains(QLatin1Char('\n')))
        return false;
    return l->fontMetrics().horizontalAdvance(l->text()) > miejsceNapisu(l).width();
}

bool RysujUciety(QLabel* l) {
    if (!NapisUciety(l)) return false;
    QPainter p(l);
    const QRect r = miejsceNapisu(l);
    const QString t = l->fontMetrics().elidedText(l->text(), Qt::ElideRight, r.width());
    // (drawn from its start whatever its alignment: the start of a cut text is what reads)
    const int a = int((l->alignment() & Qt::AlignVertical_Mask) | Qt::AlignLeft);
    l->style()->drawItemText(&p, r, a, l->palette(), l->isEnabled(), t, l->foregroundRole());
    return true;
}

bool PodpowiedzUcietego(QLabel* l, const QHelpEvent* e) {
    if (!NapisUciety(l)) return false;
    QToolTip::showText(e->globalPos(), l->toolTip().isEmpty() ? l->text() : l->text() + u'\n' + l->toolTip(), l);
    return true;
}

}  // namespace tavrel
