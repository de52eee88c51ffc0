#include "core/slowniki.h"
#include "db/okna.h"
#include "dictionaries/FormGrTworzPartiaG.h"
#include "dictionaries/FormZaklad.h"
#include "dictionaries/menu_slownikow.h"

void ZarejestrujOknaSlownikow() {
    tavrel::UstawOtwieranieRejestruZakladow(OtworzWyborZakladu);
    tavrel::db::UstawOknoRestrukturyzacjiGr(PokazRestrukturyzacjeGr);
}
