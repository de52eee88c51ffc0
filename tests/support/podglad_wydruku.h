// The print preview a window opens, printed from the keyboard as a clerk without a mouse
// prints it: Tab from the preview's first control to its print button, then Enter; or Ctrl+P;
// or the print button's Alt letter. The print dialog that follows is answered by Enter, its
// printer being a PDF file.
#pragma once
#include <QString>
#include <QStringList>
#include <QMetaType>
#include <functional>

class QWidget;

namespace tavrel::test {

enum class DrukZPodgladu { TabIEnter, CtrlP, LiteraAlt };

// Runs `otworz` (the window's print), which opens the preview; prints from it by `sposob` into
// the PDF file `pdf`. What went wrong: empty when the preview printed the file and closed.
QStringList DrukujZPodgladu(const std::function<void()>& otworz, DrukZPodgladu sposob, const QString& pdf);
// The rows of a test of each way (column "sposob").
void WierszeDrukuZPodgladu();

// A print of the window's print choice `ramka` (opened by `drukuj`) by its button `przycisk`,
// as the clerk makes it by the keys: the choice opened by Space on `drukuj`, the button
// pressed by Space, the preview it opens closed by Escape (or, with `pdf`, printed into that
// file by Ctrl+P). Afterwards the choice must be closed, every button of the window enabled
// before it opened enabled again, and, opened again, the choice must be what Escape closes,
// the window staying open; the choice is then closed. One line per fault.
QStringList WadyPoWydrukuZWyboru(QWidget* okno, QWidget* drukuj, QWidget* ramka, QWidget* przycisk, const QString& pdf = {});
// Every button of a batch window's print choice (`FrameWynik`, opened by `ComDrukuj`) so
// tried (WadyPoWydrukuZWyboru), each printed into the real preview from the program's report
// templates (the reports' folder given back after).
QStringList WadyDrukowZWyboru(QWidget* okno);

}  // namespace tavrel::test

Q_DECLARE_METATYPE(tavrel::test::DrukZPodgladu)
