// The screen fitting's internals shared by the fitting itself (ekran.cpp), the windows' guard
// that runs it for every window (straz_okien.cpp) and the rules given to that guard from above
// (przed_proporcjami.cpp), for those sources alone: what the fitting leaves on a window that
// the guard reads again, and the other way round.
#pragma once
#include <QSize>
#include <QVariant>
#include <QWidget>

class QLineEdit;

namespace tavrel {

// The name of the scroll area a window's content is moved into (PrzewijajZawartosc).
inline constexpr char NazwaPrzewijania[] = "PrzewijanieOkna";

// The window's least size, as its first showing found it (NajmniejszyRozmiar), grown while a
// frame is open in it: the guard finds it, the fitting keeps a window whose placement is
// whole at it from scrolling.
inline constexpr char Najmniejszy[] = "tavrelNajmniejszy";
inline QSize najmniejszy(const QWidget* okno) { return okno->property(Najmniejszy).toSize(); }

// The date box made as wide as a whole date (PelneDaty; the guard for a box shown later).
void pelnaData(QLineEdit* pole);

// The rules given to the guard (PrzedProporcjami) applied to the window, in the order given.
void regulyPrzedProporcjami(QWidget* okno);

}  // namespace tavrel
