// What the data layer has to tell the clerk while it works, said through a view the desktop
// side fills: the layer holds no window and shows nothing itself. Its chains reach the view at
// the moment they reach a notice, a warning or the error they stopped at (so the boxes come in
// the order the work reaches them, between its steps), and through it ask for the one window the
// work needs before it goes on (the restructuring of a tuberculosis file of the older layout);
// the main window's waiting frame shows and goes through it too. The program's start sets the
// view (every test program's start too); with none set, nothing is said.
#pragma once
#include "platform/errors.h"

#include <QString>

namespace tavrel::db {

class WidokKomunikatow {
public:
    virtual ~WidokKomunikatow() = default;
    // A notice under its title, with the information icon.
    virtual void informacja(const QString& tekst, const QString& tytul) = 0;
    // A warning under its title.
    virtual void ostrzezenie(const QString& tekst, const QString& tytul) = 0;
    // A warning offering Retry (the default) or Cancel; true for Retry.
    virtual bool ponowienie(const QString& tekst) = 0;
    // The error `b` the work stopped at, under the title of the work; a lost link to the
    // server and a database held too long by another workstation under their own titles, and
    // an error its caller tells itself (Blad::pokazujeWywolujacy) not at all.
    virtual void blad(const Blad& b, const QString& tytul) = 0;
    // A plain box without a title or an icon: the creation chains' own words.
    virtual void komunikat(const QString& tekst) = 0;
    // The error `b` of a creation chain, its number before its text (a lost link and a busy
    // database under their own titles, as every box of theirs).
    virtual void bladZNumerem(const Blad& b) = 0;
    // The restructuring window of the tuberculosis files, returning once it is closed.
    virtual void restrukturyzacjaGr() = 0;
    // The main window's waiting frame saying `tekst`, or (`widoczna` false) hidden.
    virtual void ramkaCzekania(const QString& tekst, bool widoczna) = 0;
};

// Sets the view every chain speaks through from now on (null: none; not owned).
void ustawWidokKomunikatow(WidokKomunikatow* widok);

// What the chains call: each passes on to the view set, or does nothing without one.
namespace powiedz {
void informacja(const QString& tekst, const QString& tytul);
void ostrzezenie(const QString& tekst, const QString& tytul);
bool ponowienie(const QString& tekst);  // false without a view
void blad(const Blad& b, const QString& tytul);
void komunikat(const QString& tekst);
void bladZNumerem(const Blad& b);
void restrukturyzacjaGr();
void ramkaCzekania(const QString& tekst, bool widoczna);
}  // namespace powiedz

}  // namespace tavrel::db
