// The print preview a window opens, printed from the keyboard as a clerk without a mouse
// prints it: Tab from the preview's first control to its print button, then Enter; or Ctrl+P;
// or the print button's Alt letter. The print dialog that follows is answered by Enter, its
// printer being a PDF file.
#pragma once
#include <QString>
#include <QStringList>
#include <QMetaType>
#include <functional>

namespace tavrel::test {

enum class DrukZPodgladu { TabIEnter, CtrlP, LiteraAlt };

// Runs `otworz` (the window's print), which opens the preview; prints from it by `sposob` into
// the PDF file `pdf`. What went wrong: empty when the preview printed the file and closed.
QStringList DrukujZPodgladu(const std::function<void()>& otworz, DrukZPodgladu sposob, const QString& pdf);
// The rows of a test of each way (column "sposob").
void WierszeDrukuZPodgladu();

}  // namespace tavrel::test

Q_DECLARE_METATYPE(tavrel::test::DrukZPodgladu)
