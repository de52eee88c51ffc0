/*
 * Describes the Aujeszky bill file once, on first use, and returns that same object on later
 * calls.
 */
#include "programmes/aujeszky/billing/plik_rachunkow_auj.h"

namespace tavrel::rozliczenia::aujeszky {

const OpisPlikuRachunkow& PlikRachunkowAuj() {
    static const OpisPlikuRachunkow o = PlikRachunkowSwin(QStringLiteral("RACHUNEKAUJ"));
    return o;
}

}  // namespace tavrel::rozliczenia::aujeszky
