// Where the exchange files go and how the operator picks them: the day folder of an
// export under the program folder, and the Open and Save dialogs with the filters the
// exchange windows offer ("All Files (*.*)|*.*|Plik tekstowy (*.txt)|*.txt": pairs of a
// caption and a pattern, one entry preselected).
#pragma once
#include <QDate>
#include <QString>
#include <optional>

class QWidget;

namespace tavrel::wymiana {

// "C:\Tavrel\Eksport\<yyyymmdd>\" (Windows form) of the working date.
QString FolderDnia(const QDate& robocza);
// Creates the day folder's last level when it is missing (the export folder above it
// must exist: Blad 76 otherwise) and returns its Windows form.
QString UtworzFolderDnia(const QDate& robocza);
// "C:\Tavrel\Eksport\<nazwa>" (Windows form): the fixed files of the export folder.
QString PlikEksportu(const QString& nazwa);

// A filter list in the pairs form and the entry (from 1) preselected.
struct Filtr {
    QString pary;
    int wybrany = 1;
};
// The Save dialog on the proposed path (Windows form); the local path chosen, nothing when
// the operator cancels. No extension is added.
std::optional<QString> WybierzZapis(QWidget* okno, const QString& proponowana, const Filtr& f);
// The Open dialog, starting on `start` (may be empty); the local path chosen, nothing on
// cancel.
std::optional<QString> WybierzOdczyt(QWidget* okno, const Filtr& f, const QString& start = {});

}  // namespace tavrel::wymiana
