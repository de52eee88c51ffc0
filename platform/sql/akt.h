// The act under way on the thread of the windows (a frame's opening, a save, a load, a
// look-up, a month's creation: all a press of the clerk sets off) ends when that thread next
// turns its events outside a wait in the event loop the act runs in, no step of it posted to
// run (wDalszymAkcie): at the clerk's next step. A loop the act begins (a modal window's,
// whatever its kind: a message box, a file dialog, a question, one of the program's windows)
// does not end it: what the clerk does in that window are acts of their own, and once its
// loop has ended the act goes on as it stood. A wait's own loop (czekanie_na_serwer.h) is no
// loop of an act: inside a wait the act goes on as it stood (the waits mark themselves so,
// akt_p.h). Once a call of the act has been given up (the server mute, past its bound,
// "Przerwij"), the act sends no further statement: each call ends at once as that one did
// (aktPorzucony; its link cut when a transaction stood on it, so that the server undoes it),
// and the clerk is told once (powiedzianeWAkcie): the first box that tells the failure the
// act was given up with tells it, by the kind of its error, never by its words
// (mowiOPorzuceniu, slowa_utraty.h; the boxes, platform/desktop/okna/messages.h). Elsewhere
// than on the thread of the windows nothing is marked.
#pragma once
#include "platform/errors.h"
#include "platform/sql/rodzaj_czynnosci.h"
#include "platform/sql/wezwanie.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace tavrel::sql {

// How the act under way was given up (the end of the wait of its call given up first), or
// nothing while it stands; marked by the database layer as a call of it is given up.
std::optional<KoniecCzekania> aktPorzucony();
void oznaczAktPorzucony(KoniecCzekania k);
// Whether the clerk has already been told in this act that a call of it was given up; from
// now on told.
bool powiedzianeWAkcie();
// A part of the act under way stored for good (its own transaction, or another link's,
// committed) while the act goes on to parts of its own: `zapisane` says what stands ("Nowe
// stawki zostały zapisane."), `pozostale` what its later parts were to do and, should one of
// them fail, did not ("Nie przygotowano rozliczenia."; a later part stored says its own, the
// last one's `pozostale` standing, none when it is empty). A failure later in the act then tells both, in place of
// "nothing was saved" (slowa_utraty.h, bledy_silnika.h), followed by the words that the act
// may be repeated unless `powtorzenie` is false (`pozostale` says then how what is left gets
// done). Elsewhere than on the thread of the windows nothing is kept.
void zapisanoWAkcie(const QString& zapisane, const QString& pozostale, bool powtorzenie = true);
// What of the act under way stands stored, in its words, and what is left; none while nothing
// of it is (the act's failure then says nothing was saved).
struct ZapisaneWAkcie {
    QStringList zapisane;
    QString pozostale;
    bool powtorzenie = true;
};
std::optional<ZapisaneWAkcie> zapisaneWAkcie();
// The act under way named by what the clerk began it on: a press on a button that takes the
// focus from a box sets off the box's work on leaving it (a look-up, which may wait on the
// server) before the button has the press, that work being part of the button's act (a
// frame's save, `czynnosc`). Once the act is given up, the box its work puts off to the act's
// end (a look-up's error, platform/desktop/okna/messages.h) is `pudlo`, the button's own,
// telling the act's failure in the words of `czynnosc`, however the press's click ends (its
// release held past the wait, or never come): the clerk is told of the act she began. The
// first name stands for the act. Elsewhere than on the thread of the windows nothing is kept.
void nazwijAkt(Czynnosc czynnosc, std::function<void(const Blad&)> pudlo);
// What the act under way was so named with, or none (its box, in the words of the failure as
// it stands, slowa_utraty.h: pudloNazwanegoAktu).
struct NazwanyAkt {
    Czynnosc czynnosc;
    std::function<void(const Blad&)> pudlo;
};
std::optional<NazwanyAkt> nazwanyAkt();
// Runs `f` as the thread of the windows next turns its events outside a wait (a modal window
// of the act standing or not; at once on another thread).
void poKoncuAktu(std::function<void()> f);
// Posts `f` to run on the thread of `kontekst` (while it lives) as the thread next turns its
// events outside a wait: the program's work a zero-delay timer or a queued call would post (a
// focus moved a turn later), which a wait's loop would otherwise take. It is the one way the
// program posts work to the thread of the windows (Qt gives a posted call to whatever loop
// turns next, a wait's too, and lets no loop keep it for later; the tests hold the source tree
// to it). Taken by one (a wait begun before the thread reached it), it waits for that wait's
// end and is posted again then, in its order among the others so kept, before what the act
// posts after the wait. From any thread alike: work another thread posts to a context of the
// thread of the windows is held past its waits the same way; to a context of another thread
// it is a plain post.
void pozaCzekaniem(QObject* kontekst, std::function<void()> f);
// Runs `f` once the act under way has ended (its own steps run, no modal window of it
// standing), given whether the clerk was told in it that a call of it was given up
// (powiedzianeWAkcie); at once, told nothing, on another thread.
void naKoncuAktu(std::function<void(bool powiedziane)> f);
// Posts `f` to run on the thread of `kontekst` (while it lives) once the act under way has
// ended: the program's work that a zero-delay timer or a queued call would post (a question
// asked once a window is on the screen), never inside a wait that follows (pozaCzekaniem).
void poAkcie(QObject* kontekst, std::function<void()> f);
// Posts `f` to run on the thread of `kontekst` (while it lives) as the act's own next step:
// as the thread next turns its events outside a wait, never inside one (a wait's loop takes
// what is posted; a step it takes waits for that wait's end), the act under way not ending
// before the step has run or its context has gone: the click whose release a wait held
// back (platform/desktop/okna/okno_czekania.h) completes in the act its press began.
void wDalszymAkcie(QObject* kontekst, std::function<void()> f);

}  // namespace tavrel::sql
