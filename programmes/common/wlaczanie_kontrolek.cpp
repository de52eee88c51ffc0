/*
 * Sets one enabled state on each listed control; null pointers are not allowed.
 */
#include "programmes/common/wlaczanie_kontrolek.h"

#include <QWidget>

namespace tavrel::wspolne {

void WlaczKontrolki(std::initializer_list<QWidget*> kontrolki, bool wlaczone) {
    for (QWidget* w : kontrolki) w->setEnabled(wlaczone);
}

}  // namespace tavrel::wspolne
