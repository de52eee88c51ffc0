#include "support/strona.h"

#include <QPainter>

namespace tavrel::test {

QImage ObrazStrony(report::Printout& wydruk) {
    const QSizeF strona = wydruk.document()->pageSize();
    QImage obraz(strona.toSize(), QImage::Format_RGB32);
    obraz.fill(Qt::white);
    QPainter malarz(&obraz);
    wydruk.document()->drawContents(&malarz, QRectF(QPointF(0, 0), strona));
    malarz.end();
    return obraz;
}

}  // namespace tavrel::test
