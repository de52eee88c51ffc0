// Qt's own dialogs among the program's windows: a message box and the standard dialogs (a
// file's, the print dialog, the page set-up, the print preview, the input, colour and font
// dialogs, the progress and error dialogs), whose boxes, buttons and keys Qt lays out and
// handles itself. The program's rules of its own windows (the focus opening on the first box
// and given back as it closes, the frames inside a window, Enter moving like Tab, the typed
// changes guarded) leave them alone. A wizard is none: its pages are the program's.
#pragma once

class QWidget;

namespace tavrel {

// Whether the window of `w` (or `w` itself when it is one) is one of Qt's own dialogs.
bool OknoQt(const QWidget* w);

}  // namespace tavrel
