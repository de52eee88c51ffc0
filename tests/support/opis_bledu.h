// The description of the program's error an act raised, for a test that reads what the clerk
// would read of it.
#pragma once
#include "platform/errors.h"

#include <QString>
#include <functional>

namespace tavrel::test {

// The description of the Blad `f` raised; empty when it raised none.
inline QString OpisBledu(const std::function<void()>& f) {
    try {
        f();
    } catch (const Blad& b) {
        return b.opis;
    }
    return {};
}

}  // namespace tavrel::test
