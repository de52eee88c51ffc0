// The month's bill file of the saved Aujeszky bills (its 92 places per bill).
#pragma once
#include "platform/sql/database.h"
#include "programmes/billing/rachunki_zapisane.h"

namespace tavrel::rozliczenia::aujeszky {

// The file's bill line: 87 places of columns (an empty name is a place always empty) and
// five empty places, each closed by "|"; the header names "RACHUNEKAUJ".
const OpisPlikuRachunkow& PlikRachunkowAuj();

}  // namespace tavrel::rozliczenia::aujeszky
