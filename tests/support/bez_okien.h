// The rule that a layer under the windows holds no window, read from the program's files by
// what their code does, whatever their names: a file of the layer fails when it includes a
// header of Qt's widgets, names a widget's class (a message box, a dialog, the application of
// widgets, a class only declared too), shows one of the program's message boxes, or (for a
// layer that stands above the desktop's, as db/ does) includes a header of platform/desktop/.
#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>

namespace tavrel::test {

// Each such place in the files of `korzen` under `folder` ("platform/sql/", "db/"), as
// "path:line: reason", in path order; `bezPulpitu` adds the desktop's headers to the rule.
QStringList OknaWWarstwie(const QString& korzen, const QString& folder, bool bezPulpitu);
// The same over a tree of one file, `plik` holding `tresc`; a file that could not be written
// is one place saying so.
QStringList OknaWPliku(const QString& plik, const QByteArray& tresc, const QString& folder, bool bezPulpitu);

}  // namespace tavrel::test
