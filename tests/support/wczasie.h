// A reading that could wait for ever (a named pipe waits for a writer, a device gives
// bytes without end), run where a test can stop waiting for it.
#pragma once
#include "platform/errors.h"

#include <QString>
#include <functional>
#include <optional>

namespace tavrel::test {

struct OdczytWCzasie {
    bool wisi = false;          // still reading after the time given (then let go)
    std::optional<Blad> blad;  // the Blad it ended in, nothing when it ended without one
};
// Runs `czytaj` in another thread for at most `sekundy`; one still reading then is let go
// by a writer opened on `potok` (when given) and reported as hanging.
OdczytWCzasie CzytajWCzasie(const std::function<void()>& czytaj, const QString& potok = {}, int sekundy = 5);

}  // namespace tavrel::test
