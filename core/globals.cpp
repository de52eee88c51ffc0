#include "core/globals.h"

namespace tavrel {

Globals& g() {
    static Globals globals;
    return globals;
}

void resetGlobals() { g() = Globals(); }

void ZakonczProgram() { throw KoniecProgramu(); }

}  // namespace tavrel
