// The print preview from the keyboard: its tool buttons (the page's fit, zoom, orientation,
// pages, set-up and print) in its Tab order, Enter on one pressing it (the typing guard turns
// it into Space); the print button captioned "Drukuj" with its Alt letter, and Ctrl+P printing
// from anywhere in the preview, as the desktop's other programs print.
#pragma once

class QAction;
class QPrintPreviewDialog;

namespace tavrel::report {

// The preview's print action (its last tool button), nullptr when the dialog has none.
QAction* AkcjaDrukowania(const QPrintPreviewDialog* podglad);
// Sets the keys above on a preview before it is shown.
void KlawiszePodgladu(QPrintPreviewDialog* podglad);

}  // namespace tavrel::report
