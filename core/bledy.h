// Run-time errors that the program's helpers raise in the way the callers' error handlers
// expect them (the same numbers and descriptions as the language run time gives).
#pragma once
#include "platform/errors.h"

namespace tavrel {

namespace nr {
constexpr int ZleWywolanie = 5;        // invalid procedure call or argument
constexpr int NiezgodnoscTypow = 13;   // type mismatch
constexpr int UzycieNull = 94;         // invalid use of Null
constexpr int BrakBiezacegoRekordu = 3021;
}  // namespace nr

inline Blad BladWywolania() {
    return Blad(nr::ZleWywolanie, QStringLiteral("Nieprawidłowe wywołanie procedury lub argument"));
}
inline Blad BladTypu() { return Blad(nr::NiezgodnoscTypow, QStringLiteral("Niezgodność typów")); }
inline Blad BladNull() {
    return Blad(nr::UzycieNull, QStringLiteral("Nieprawidłowe użycie wartości Null"));
}

}  // namespace tavrel
