// Qt's own dialogs as the program opens them, made wide enough before they are shown for what
// the clerk reads in them: a file's path whole, and a file dialog's columns whole.
#pragma once

class QComboBox;
class QFileDialog;
class QLineEdit;
class QWidget;

namespace tavrel {

// What the box lacks, in pixels, to show its whole text (0 when it holds it).
int BrakDoTekstu(const QLineEdit* pole);
int BrakDoTekstu(const QComboBox* lista);

// The dialog (not yet shown) widened as it is shown by what `pole` lacks then to show its
// text whole, within the working area.
void DialogNaTekstPola(QWidget* dialog, const QLineEdit* pole);

// The file dialog (not yet shown; Qt's own, not the desktop's) widened as it is shown for the folder it
// opens in: the folder's path whole in its list of places, and the columns of its detailed
// list (a file's size, type and date) as wide as their values and headings, now and as it
// goes through folders; the names' column takes the rest, every name whole where the working
// area holds the widest.
void CalyDialogPliku(QFileDialog* dialog);

}  // namespace tavrel
