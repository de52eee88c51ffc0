// Entry frames whose typing is guarded, and frames that open at their top. A frame (an entry
// frame over a list, a window's whole form) keeps what it holds when the user first
// touches it after it opened, so that what would drop it (its cancel by Escape, an Escape
// that closes the window, the window's close) can tell typed changes from the values the
// window proposed and ask before they go.
#pragma once
#include <initializer_list>

class QObject;
class QWidget;

namespace tavrel {

// Entry frames whose typed changes are guarded: what a frame holds when the user first
// touches it (a key or a click inside it) after it opened is kept, so that its cancel by
// Escape can tell typed changes from the values the window proposed. Nothing typed is
// dropped without the question of PorzucicZmiany: neither by an Escape that reaches the
// window (a window whose Escape closes it, or cancels the frame) nor by closing the window
// while a guarded frame with changes is open. Nie keeps the window, the frame and what it
// holds; Tak lets the window close or cancel as it does, without asking again.
void PilnujZmian(std::initializer_list<QWidget*> ramki);
// The frame filled anew while it stays open (the next entry of a series): what it held
// before is forgotten.
void ZapomnijZmiany(QWidget* ramka);
// Whether a guarded frame holds changes made since the user first touched it.
bool RamkaZmieniona(QWidget* ramka);
// Whether the frame's content may be dropped: a guarded frame with changes asks "Czy
// porzucić wprowadzone zmiany?" (Nie the default); any other frame may.
bool PorzucicZmiany(QWidget* ramka);

// Every window in which the clerk types guarded alike, with no window asking for it (once
// for the program; false switches it off again): the first key or click on a field (a line,
// masked or date box, a list, a check box, a multi-line box) keeps what the field held, and
// Escape that reaches the window and the window system's close (the title bar's ×, Alt+F4)
// ask PorzucicZmiany's question while a field still shown holds another value. A field the
// clerk never touched, or one hidden again (its frame closed), counts for nothing; a window
// holding no typed change closes at once. A frame's or an editor's "Anuluj" (PrzyciskAnuluj)
// pressed (a click, Space, Enter, its Alt letter) asks the same question while a field of
// what it drops (the frame around it, else its window) holds a typed change: Nie leaves
// everything as it was, Tak lets it cancel.
// The frames PilnujZmian guards are asked for while this guard is on the application.
void PilnujZmianWOknach(bool wlacz = true);
// What the save pressed by `zapis` (a frame's Zapisz, or the window saving) holds is stored:
// the typing in what an "Anuluj" beside it would drop (the frame around it, else its window;
// the whole window when `zapis` is one) counts as no change until the clerk types there
// again, so that closing or cancelling after the save asks nothing; saved from the window's
// own level, a guarded frame open beside the save keeps its typing. Called by the save that
// repeats itself (ZapisPonawiany) once it has written.
void ZapisanoZmiany(const QWidget* zapis);
// The window (or a frame, a field) whose typing is its own business (a register's search
// box): it is not guarded.
void BezPilnowaniaZmian(QWidget* w);
// Whether the field (or a frame or the window holding it) was left unguarded so, or lies in
// a search frame (RamkaSzukania): search criteria are no typing to keep.
bool NiePilnowane(const QWidget* w);
// Whether a field of the window still shown holds a value typed since the clerk touched it.
bool OknoZmienione(QWidget* okno);

// The frame's scrolling content back at its top left, whatever the last record left
// scrolled; the box the window focuses once the frame is filled (after the events now
// pending) is then brought into view.
void RamkaOdPoczatku(QWidget* ramka);

}  // namespace tavrel
