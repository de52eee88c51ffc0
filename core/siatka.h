// Behaviour shared by the windows' lists and fields: the marked row of a list follows its
// current row, the remarks hint list, and the check that a typed
// value exists in a dictionary of the constants database.
#pragma once
#include <QList>
#include <QObject>
#include <QString>


class QAbstractItemView;
class QTableView;
class QWidget;

namespace tavrel {

// Marks the list's current row: the first marked row loses its mark and the current one
// gains it, so a list marked only through this has exactly one marked row. A list with
// no current row is left alone.
void ZaznaczWiersz(QAbstractItemView* lista);

// Fits a list's columns to their captions and contents, and shares the list's width among
// them again each time it changes: the columns of names and values their longest value
// where the width holds them all, else the longest of them cut to one bound (a longer text
// ends in "…", a heading is never cut); a column of remarks ("Uwagi") given what they leave,
// and the last column taking what is left of the list's width. Called after every filling
// of the list.
void DopasujKolumny(QTableView* lista);

// Fills the window's `ComboUwagi` with `PODPOWIEDZ` of the hints table of BazaStale
// ("UwagiPartia", "UwagiProbka") in alphabetical order. Any error ends it silently,
// keeping what was added.
void WypelnijPodpowiedzi(QWidget* okno, const QString& tabelaPodpowiedzi);

}  // namespace tavrel
