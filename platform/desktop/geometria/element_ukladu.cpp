/*
 * Reparents only a nested layout that has no parent; null arguments and plain widgets change
 * nothing.
 */
#include "platform/desktop/geometria/element_ukladu.h"

#include <QLayout>

namespace tavrel {

void PrzyjetyElement(QLayout* uklad, QLayoutItem* element) {
    if (QLayout* l = element ? element->layout() : nullptr; l && uklad && !l->parent()) l->setParent(uklad);
}

}  // namespace tavrel
