// The main window's commands that tidy the working files: the compaction of the working
// database and the cleaning of the month's tuberculosis readings. Each asks the clerk first;
// the data layer does the work once the clerk has said yes.
#pragma once

namespace tavrel::glowne {

// "Defragmentacja zbiorów roboczych": asks "Czy na pewno wykonać defragmentację baz danych?"
// (Yes the default), then compacts the working database under the hourglass.
void MenDefrag();

// "Czyszczenie zbiorów (Gruźlica)": asks "Czy na pewno wykonać czyszczenie zbiorów dotyczących
// gruźlicy w m-cu: …?" under "PYTANIE" (No the default), then cleans the working month's readings.
void menCzyszcGr();

}  // namespace tavrel::glowne
