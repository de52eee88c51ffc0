// The file a print to a file proposes: the printout's title made a name a file can bear, in
// the program's export folder, so that the print dialog's first offer can be written as it
// stands (a bill's number "1/12/2026" would otherwise name folders that do not exist).
#pragma once
#include <QString>

class QPrintDialog;
class QPrintPreviewDialog;

namespace tavrel::report {

// The title as a file's name: each character a file name cannot hold on the workstations
// (the folder separators "/" and "\", ":", "*", "?", '"', "<", ">", "|", a control character)
// made "-", the spaces and dots at either end left off, no longer than a file system keeps;
// "wydruk" for a title that leaves nothing.
QString NazwaPlikuWydruku(const QString& tytul);

// The whole local path proposed for the printout titled `tytul`: the export folder, the name
// above and ".pdf".
QString PlikWydruku(const QString& tytul);

// The print dialog proposes PlikWydruku(tytul) for a print to a file, unless its printer
// already names a file, and opens wide enough to show the file's path whole.
void ProponujPlikWydruku(QPrintDialog* dialog, const QString& tytul);
// Likewise for the print dialog the preview's "Drukuj" opens.
void ProponujPlikWydruku(QPrintPreviewDialog* podglad, const QString& tytul);

}  // namespace tavrel::report
