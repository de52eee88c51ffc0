// The windows' guard: the application-wide filter, in its place among the guards
// (MiejsceStrazy::OknaNaEkranie, filtr_aplikacji.h), that fits every window to the screen as it
// is shown and as it grows (ekran.h), puts its controls in proportion (proporcje.h) after the
// rules given it from above (przed_proporcjami.h), and keeps its least size (najmniejsze_okno.h).
// What it does to a widget lasts only while it is on: switched off, nothing of it runs.
#pragma once

namespace tavrel {

// Every top-level window of the application fitted as it is shown, its date boxes and its
// masked and hour boxes made wide enough first (PelneDaty, PelneMaski), made no smaller than
// its least size (NajmniejszyRozmiar, found as it is first shown and again as a frame opens
// in it, and back to the first as the frame closes, the window then given back the size it had
// before the frame opened; a frame kept over a list shown beyond the window's edge grown into
// at once, before it is first drawn, and the window kept at its least size against a late answer of the
// window manager to an earlier resize; within the working area, a larger least size leaving its content to scroll), and
// fitted again when it grows beyond the screen (a frame or panel opened in it, a line of its own
// shown: looked at again once the window manager has framed it at its new size); every open
// list within the screen (PelnaOtwartaLista); every closed list's value shown
// whole or as its tooltip (PodpowiedzListy, the cut label's, napis_uciety.h, a tooltip of the
// list's own under it) and from its start, now, after each change of its value and as the
// clerk leaves it, as wide as its longest entry where the window
// has the room (NajdluzszyWpisListy), and every line box's long value from its start
// while the clerk is elsewhere, and in the box she is in unless she typed it (PoczatekPola;
// once; later calls do nothing). `wlacz` false
// removes it again (tests), with what it left listening on the lists and the boxes.
void PilnujOkienNaEkranie(bool wlacz = true);

}  // namespace tavrel
