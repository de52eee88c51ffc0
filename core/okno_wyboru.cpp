/*
 * Closing through the window system is recorded before QDialog handles it.
 */
#include "core/okno_wyboru.h"

#include <QCloseEvent>

namespace tavrel {

void OknoWyboru::closeEvent(QCloseEvent* e) {
    zamkniete_ = true;
    QDialog::closeEvent(e);
}

}  // namespace tavrel
