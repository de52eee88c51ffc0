#include "platform/desktop/geometria/podglad_w_komorce.h"

#include <QLabel>

namespace tavrel {

namespace {

constexpr char Podglad[] = "tavrelPodgladWKomorce";

}  // namespace

void PodgladWKomorce(QLabel* etykieta) {
    if (etykieta->property(Podglad).toBool()) return;
    etykieta->setProperty(Podglad, true);
    // (a label holding a text as its window lays it out keeps the width of that text; an empty
    // one takes what its cell is given by the rest; a longer text is cut as every label is,
    // napis_uciety.h)
    if (!etykieta->text().isEmpty()) {
        etykieta->setFixedWidth(etykieta->sizeHint().width());
    } else {
        QSizePolicy p = etykieta->sizePolicy();
        p.setHorizontalPolicy(QSizePolicy::Ignored);
        etykieta->setSizePolicy(p);
        etykieta->setMinimumWidth(0);
    }
}

}  // namespace tavrel
