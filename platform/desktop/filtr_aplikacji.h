// The application-wide event filters (the guards) in one written order: the places listed
// below, each event meeting the places switched on in that order, whatever switched one on
// first, and within a place the filters standing in it in the order they joined. One filter
// stands on the application, the one door onto its events, and hands each event to them by
// one dispatch, until one takes it. Every filter goes onto the application here alone: a
// guard of the platform's through its switch (FiltrNaAplikacji, PrzelaczFiltrAplikacji), a
// higher folder's or a test's by joining a place (DolaczStraz), a watcher that takes nothing
// as a PodgladZdarzen (podglad_zdarzen.h). PilnujAplikacji (straze.h) switches the program's
// places on and off; a place switched off meets no event, and a guard switched off leaves it.
#pragma once
#include <QCoreApplication>
#include <QList>
#include <QPointer>

namespace tavrel {

// The places, in the order events meet them: the one list of the guards' order.
enum class MiejsceStrazy {
    ObrazTestu,         // a test's picture of a control: no one hears the focus moved for it, its paint the toolkit's own
    WejscieWCzekaniu,   // the input a wait drops (okno_czekania.h), the wait begun last first
    KlawiszeDoFokusu,   // the keys held for a focus given later (klawisze/fokus_odlozony.h)
    WejscieTestowe,     // a started program driven by a test through its standard input
    Logowanie,          // the main window built once the login window is painted
    ZamykanieWyborow,   // a choice frame closed by a press elsewhere in its window, met before the frame rule
    Ramki,              // the frames that open inside a window (klawisze/fokus_w_ramce.h)
    Escape,             // Escape, the innermost open frame first (klawisze/escape.h)
    ZmianyWOknach,      // the question before typing is dropped (klawisze/zmiany_ramek.h)
    GodzinyIDaty,       // the hour and date boxes (pola/pole_godziny.h)
    PolaEdycji,         // the edit boxes' masked places and lengths (pola/pola_edycji.h)
    OknoPodSpodem,      // the keys given back to the window beneath one that closes (klawisze/okno_pod_spodem.h)
    KlawiszMenu,        // F10 for the menu bar (klawisze/klawisz_menu.h)
    EnterWUwagach,      // Enter in a multi-line box, before the other fields' typing (klawisze/enter_w_uwagach.h)
    KlawiszeList,       // an open list's keys and the keys a field never types (klawisze/klawisze_list.h)
    EnterJakoTab,       // Enter as Tab (klawisze/enter_jak_tab.h)
    ZdarzeniaPol,       // the boxes' events handed to their rules (klawisze/zdarzenia_pol.h)
    OknaNaEkranie,      // the windows fitted on the screen (geometria/straz_okien.h), the program's last
    Podglad,            // the watchers (podglad_zdarzen.h): what the program's guards let through, taken by none
    RysowanieTestu,     // the tests' screen drawing left out, after the watchers have seen each paint
};

// The program's own places, from the first to the last: those PilnujAplikacji switches.
constexpr MiejsceStrazy PierwszeMiejsceProgramu = MiejsceStrazy::WejscieWCzekaniu;
constexpr MiejsceStrazy OstatnieMiejsceProgramu = MiejsceStrazy::OknaNaEkranie;

// The guard `filtr` standing in its place `miejsce`, the place switched on (wlacz); or
// (false) gone from it, the place switched off.
void FiltrNaAplikacji(MiejsceStrazy miejsce, QObject* filtr, bool wlacz);

// The place switched on or off, the filters joined to it staying joined.
void PilnujMiejsca(MiejsceStrazy miejsce, bool wlacz);
// Whether the place is switched on.
bool MiejsceWlaczone(MiejsceStrazy miejsce);

// `filtr` meets the application's events in the place `miejsce` while the place is on, after
// the filters joined to it before (or, `przedInnymi`, before them), until it is destroyed or
// leaves (OdlaczStraz); an event it takes goes no further. Joined once however often.
void DolaczStraz(MiejsceStrazy miejsce, QObject* filtr, bool przedInnymi = false);
void OdlaczStraz(QObject* filtr);

// The filters that meet an event now, in the order they meet it.
QList<QObject*> StrazeWKolejnosci();

// A guard of the platform's that is made as it is switched on and destroyed (with all it
// knew) as it is switched off, in its place.
template <class Filtr>
void PrzelaczFiltrAplikacji(MiejsceStrazy miejsce, bool wlacz) {
    static QPointer<Filtr> filtr;
    if (!wlacz) {
        FiltrNaAplikacji(miejsce, filtr, false);
        delete filtr;
        return;
    }
    if (filtr || !qApp) return;
    filtr = new Filtr(qApp);
    FiltrNaAplikacji(miejsce, filtr, true);
}

}  // namespace tavrel
