// The application-wide guards every window of the program meets, installed together by one
// call, and met by every event in the order written in it (filtr_aplikacji.h), whatever is
// switched off and on since: the clerk's input dropped while a wait on the server stands
// (PilnujWejsciaWCzekaniu), the keys typed before a focus given later held for it
// (PilnujKlawiszyDoFokusu), the places of the guards the higher folders hold (MiejsceStrazy),
// the frames that open inside a window holding the focus, and a choice keeping the row it acts
// on marked and in view (PilnujRamek), Escape, closing the innermost open frame first
// (PilnujEscape), the question before typing is
// dropped (PilnujZmianWOknach), the hour and date boxes (PilnujGodzinIDat), the edit boxes'
// masked places and lengths (PilnujPolEdycji), the keys given back to the window beneath a
// window that closes (PilnujOknaPodSpodem), F10 for the menu bar (PilnujKlawiszaMenu), Enter in
// a multi-line box (PilnujEnteraWUwagach: the window's stated rule, else the one default),
// typing kept in what the clerk types into (PilnujWpisywania), and the windows fitted on the
// screen, no smaller than they are whole at, with their values shown from the start
// (PilnujOkienNaEkranie). No filter goes onto
// the application anywhere else (filtr_aplikacji.h). The program's main and the test program
// both call it, so that a test meets the windows as the clerk does.
#pragma once

class QObject;

namespace tavrel {

// The places of the guards a higher folder holds, in the order events meet them, after the
// wait's and the held keys' and before the platform's other guards: each a guard through which
// the filters joined to it (DolaczStraz) meet every event, in the order they joined.
enum class MiejsceStrazy {
    WejscieTestowe,    // a started program driven by a test through its standard input
    Logowanie,         // the main window built once the login window is painted
    ZamykanieWyborow,  // a choice frame closed by a press elsewhere in its window, met before the frame rule
};
// `filtr` meets the application's events in its place, while the guards are on, until it is
// destroyed or leaves (OdlaczStraz); an event it takes goes no further.
void DolaczStraz(MiejsceStrazy miejsce, QObject* filtr);
void OdlaczStraz(QObject* filtr);

// Installs (or with false removes) every application-wide guard, the places above among them.
void PilnujAplikacji(bool wlacz = true);

// The guards of typing in every field (or with false off again), in this order: an open list's
// keys and the keys a field never types (klawisze/klawisze_list.h), Enter as Tab
// (klawisze/enter_jak_tab.h), and the boxes' events handed to their rules
// (klawisze/zdarzenia_pol.h). Installed by PilnujAplikacji in its place among the others.
void PilnujWpisywania(bool wlacz = true);

}  // namespace tavrel
