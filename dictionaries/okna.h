// Windows that the programmes' entries and the data layer's view open, each registered at start
// by what provides it (the tuberculosis batch window and the user window by the windows above,
// the restructuring window by the dictionaries' registration). Until it is, opening one says
// plainly that the window is not available yet.
#pragma once
#include "db/gruzlica.h"

#include <QString>
#include <functional>

namespace tavrel::slowniki {

void UstawOknoPartiaGr(std::function<void(const db::UstawieniaPartiiGr&)> pokaz);
void UstawOknoUzytkownik(std::function<void()> pokaz);
void UstawOknoRestrukturyzacjiGr(std::function<void()> pokaz);

// How a message names a window to a person ("Okno zestawienia choroby niebieskiego
// języka"), from the window's name: never the name itself.
QString OpisOkna(const QString& nazwa);
// The "INFORMACJA" box of a window that is not available yet, naming it as OpisOkna does
// (or by `opis` when given).
void PokazNiedostepneOkno(const QString& nazwa, const QString& opis = {});

// Each shows its window modally and returns when it is closed.
void PokazOknoPartiaGr(const db::UstawieniaPartiiGr& u);
void PokazOknoUzytkownik();
void PokazOknoRestrukturyzacjiGr();

}  // namespace tavrel::slowniki
