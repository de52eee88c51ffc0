// The PDF documents a record keeps by their full path only (a result report of a batch, a
// farm inspection's statement, a control's protocol scan): the path chosen into its box
// through the Open dialog, and the file opened with the desktop's program for its kind.
// The file itself is neither copied nor looked for.
#pragma once

class QLineEdit;
class QWidget;

namespace tavrel::wspolne {

// The Open dialog ("All Files (*.*)", "PDF (*.pdf)" preselected) starting on the box's
// path; the path chosen into the box. Cancelling changes nothing; a failure of the dialog
// says "Błąd wczytania! Poinformuj dostawcę programu!" with its number and description
// ("WSKAZANIE PLIKU") and keeps the box.
void WybierzPlikPdf(QWidget* okno, QLineEdit* pole);
// The box's file opened by the desktop (as a file name, whatever the box holds; nothing
// for an empty box); a file the desktop cannot open is said ("Podgląd pliku").
void OtworzPlikPdf(QLineEdit* pole);

}  // namespace tavrel::wspolne
