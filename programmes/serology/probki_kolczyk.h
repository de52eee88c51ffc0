// The ear-tag lookups in the month databases of the serology and tuberculosis programmes:
// the description of an animal sampled before (the working year and the three before it,
// the most recent month first), and whether the ear tag already has a sample in the
// working year (in the same herd, for one of the same tests). Both open each month's file
// on a connection of their own and only read it.
#pragma once
#include "platform/database.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>

class QWidget;

namespace tavrel::serologia {

// An animal as a sample row describes it.
struct OpisZwierzecia {
    QString gatunek, rasa, plec, masc, dataUr;
};

// The file prefix of a programme argument: "Ser" for serology, "G" for "Gr" and "G".
QString PrefiksProgramu(const QString& serGr);

// The description in the first `Badanie` row with the ear tag, searching the months of
// `rok` down to January of rok - 3, December first; months without a file are skipped.
// Errors of the engine pass to the caller (3265 for a column a month's file lacks).
std::optional<OpisZwierzecia> SzukajOpisu(const QString& nrKolczyka, const QString& prefiks, const QString& kodPiw,
                                          int rok);

// The answer of the year check: empty when no month of `rok` counts, else " w miesiącu: "
// with the month's name and the year, and for serology (prefix "Ser") " (" with the tests
// of the found row and ")". A month counts when its first row with the ear tag (and, when
// `flagiTestow` is not empty, asking for one of those tests: flag columns of Badanie)
// belongs to the herd `nrGospod` (through the herd-seat column `polePartiaG`), to a herd
// seat that is gone, or when `polePartiaG` is empty. Errors pass to the caller.
QString SzukajWRoku(const QString& nrKolczyka, const QString& prefiks, const QString& kodPiw, int rok,
                    const QStringList& flagiTestow, const QString& polePartiaG, const QString& nrGospod);

// The window operations. `f` is the calling window (FormBadanie or FormBadanieGr); its
// controls are reached by name. The district and the working date are the main window's.
//
// Fills ComboGatunek, ComboRasa, ComboPlec, ComboMasc (texts only) and, when the found
// birth date is a date, TextDataUr and the age (LiczWiek with LabData). When nothing is
// found and `sprDalej` is true, it is set false and the other programme is searched with
// the ear tag now in the window's TextNrKolczyka (serology window: tuberculosis; tuberculin
// window: serology). A missing column ends the search silently; another error is shown
// under "Powiadom programistę!".
void ZnajdzKolczyk(QWidget* f, const QString& nrKolczyka, const QString& serGr, bool& sprDalej);
// The year check for a save; empty after an error too (shown as above, except 3265).
QString RokZnajdzKolczyk(QWidget* f, const QString& nrKolczyka, const QString& serGr, const QStringList& flagiTestow,
                         const QString& polePartiaG, const QString& nrGospod);

}  // namespace tavrel::serologia
