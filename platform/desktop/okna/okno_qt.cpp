#include "platform/desktop/okna/okno_qt.h"

#include <QWidget>

namespace tavrel {

bool OknoQt(const QWidget* w) {
    if (!w) return false;
    const QWidget* okno = w->window();
    // by their class names: the print dialogs live in a library of their own
    for (const char* qt : {"QMessageBox", "QFileDialog", "QAbstractPrintDialog", "QPageSetupDialog", "QPrintPreviewDialog",
                           "QInputDialog", "QColorDialog", "QFontDialog", "QProgressDialog", "QErrorMessage"})
        if (okno->inherits(qt)) return true;
    return false;
}

}  // namespace tavrel
