// A save that waited for another workstation's write longer than the database waits.
#pragma once
#include "platform/errors.h"

#include <QString>

namespace tavrel {

// Such a save (Blad 3260) wrote nothing: the operator is told so and asked to try again,
// the box beginning with `naPoczatku`. True when `b` was that wait (the box shown); false
// for any other error, nothing shown.
bool BazaZajeta(const Blad& b, const QString& naPoczatku = {});

}  // namespace tavrel
