/*
 * Passes OtworzWyborZakladu and PokazRestrukturyzacjeGr, uncalled, to two setters, so that code
 * elsewhere can open these windows.
 */
#include "core/slowniki.h"
#include "dictionaries/FormGrTworzPartiaG.h"
#include "dictionaries/FormZaklad.h"
#include "dictionaries/menu_slownikow.h"
#include "dictionaries/okna.h"

void ZarejestrujOknaSlownikow() {
    tavrel::UstawOtwieranieRejestruZakladow(OtworzWyborZakladu);
    tavrel::slowniki::UstawOknoRestrukturyzacjiGr(PokazRestrukturyzacjeGr);
}
